// One deliverable of the legal-metrology converter: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/legalconv/edition.h"
#include "legalconv/strings.h"

#include "framework/umodul.h"

KIVO_FAMILIE(legalconv, DeliverableErzeugen)
