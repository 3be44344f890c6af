// One deliverable of the monitoring family.
#include "edition.h"

KIVO_DELIVERABLE(supvmod, DeliverableErzeugen)
