// One deliverable of the test family.
#include "probe.h"

KIVO_DELIVERABLE(probe, DeliverableErzeugen)
