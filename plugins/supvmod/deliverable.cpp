// One deliverable of the monitoring family; the editions with the older gas
// quality are made with it.
#ifdef KIVO_SUPVMOD_GASQUA
#include "u_gasqualitaet.h"

KIVO_FAMILIE(supvmod, GasquaErzeugen)
#else
#include "edition.h"

KIVO_FAMILIE(supvmod, DeliverableErzeugen)
#endif
