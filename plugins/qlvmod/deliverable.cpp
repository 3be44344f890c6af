// One deliverable of the analyser controller: its edition row and the German
// string table, as kivo_add_family sets them.
#include "plugins/qlvmod/edition_tabellen.h"
#include "qlvmod/strings.h"

KIVO_FAMILIE(qlvmod, DeliverableErzeugen)
