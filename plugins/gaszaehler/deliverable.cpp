// One deliverable of the gas meter plug-in: its edition row and the German
// string table, as kivo_add_family sets them.
#include "plugins/gaszaehler/edition.h"
#include "gaszaehler/strings.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"

KIVO_DELIVERABLE(gaszaehler, DeliverableErzeugen)
