// One deliverable of the volume-conversion plug-in: its edition row, instance
// and the string table of its language, as kivo_add_family sets them.
#include "plugins/convmod/edition.h"
#include "convmod/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(convmod, DeliverableErzeugen)
