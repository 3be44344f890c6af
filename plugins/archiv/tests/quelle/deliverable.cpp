// The test-only archive source.
#include "quelle.h"

KIVO_FAMILIE(archivquelle, Erzeugen)
