// One deliverable of the orifice plug-in: its edition row, instance and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/orifmod/edition.h"
#include "orifmod/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(orifmod, DeliverableErzeugen)
