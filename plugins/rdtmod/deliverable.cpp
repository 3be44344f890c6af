// One deliverable of the remote data transmission: its edition row and the
// string table of its language, as kivo_add_family sets them.
#include "plugins/rdtmod/edition_tabellen.h"
#include "rdtmod/strings.h"

KIVO_FAMILIE(rdtmod, DeliverableErzeugen)
