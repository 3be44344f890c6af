// The recording module deliverable.
#include "plugins/registrierung/u_registrierung_modul.h"

KIVO_FAMILIE(registrierung, DeliverableErzeugen)
