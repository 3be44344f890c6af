// One deliverable of the data exchange: its edition row and the string table
// of its language, as kivo_add_family sets them.
#include "plugins/linkmod/edition_tabellen.h"
#include "linkmod/strings.h"

KIVO_DELIVERABLE(linkmod, DeliverableErzeugen)
