// One deliverable of the chromatograph front end: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/gcfrnt/edition.h"
#include "gcfrnt/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(gcfrnt, DeliverableErzeugen)
