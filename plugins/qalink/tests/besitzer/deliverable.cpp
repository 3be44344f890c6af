// The test-only owner of the gas-quality classes.
#include "besitzer.h"

KIVO_DELIVERABLE(gqbesitzer, Erzeugen)
