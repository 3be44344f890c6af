// One deliverable of the test family.
#include "probe.h"

KIVO_FAMILIE(probe, DeliverableErzeugen)
