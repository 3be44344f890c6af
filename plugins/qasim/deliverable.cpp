// One deliverable of the gas-quality simulation: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/qasim/edition.h"
#include "qasim/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(qasim, DeliverableErzeugen)
