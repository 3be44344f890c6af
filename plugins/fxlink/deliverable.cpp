// One deliverable of the foreign-protocol plug-in.
#include "plugins/fxlink/edition.h"

#include "framework/umodul.h"

KIVO_FAMILIE(fxlink, DeliverableErzeugen)
