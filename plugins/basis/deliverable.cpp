// One deliverable of the base system: its edition row and the string table of
// its language, as kivo_add_family sets them.
#include "plugins/basis/edition_tabellen.h"
#include "basis/strings.h"
#include "plugins/basis/usystemmodul.h"

KIVO_DELIVERABLE(basis, DeliverableErzeugen)
