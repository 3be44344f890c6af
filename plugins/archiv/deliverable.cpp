// One archive module deliverable: its edition row and the English strings.
#include "plugins/archiv/u_registrierung_modul.h"

KIVO_FAMILIE(archiv, DeliverableErzeugen)
