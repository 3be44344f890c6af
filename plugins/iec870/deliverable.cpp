// One deliverable of the IEC 60870-5-104 plug-in: its edition row and the
// German string table, as kivo_add_family sets them.
#include "plugins/iec870/edition.h"
#include "iec870/strings.h"
#include "plugins/iec870/u_iec870_modul.h"

KIVO_FAMILIE(iec870, DeliverableErzeugen)
