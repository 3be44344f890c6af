// One deliverable of the DSfG requester: its edition row and string table, as
// kivo_add_family sets them.
#include "plugins/dsfg/edition.h"

KIVO_FAMILIE(dsfg, DeliverableErzeugen)
