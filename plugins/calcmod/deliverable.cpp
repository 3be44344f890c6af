// The calculation module deliverable.
#include "plugins/calcmod/u_calcmodul.h"

KIVO_FAMILIE(calcmod, DeliverableErzeugen)
