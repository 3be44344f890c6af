// One deliverable of the monitoring family; the editions with the older gas
// quality are made with it.
#ifdef KIVO_SUPVMOD_GASQUA
#include "u_gasqualitaet.h"

KIVO_DELIVERABLE(supvmod, GasquaErzeugen)
#else
#include "edition.h"

KIVO_DELIVERABLE(supvmod, DeliverableErzeugen)
#endif
