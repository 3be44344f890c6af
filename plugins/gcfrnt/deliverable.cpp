// One deliverable of the chromatograph front end: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/gcfrnt/edition.h"
#include "plugins/gcfrnt/strings/gcfrnt_strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(gcfrnt, DeliverableErzeugen)
