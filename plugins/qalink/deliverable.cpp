// One deliverable of the gas-quality link plug-in: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/qalink/edition.h"
#include "qalink/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(qalink, DeliverableErzeugen)
