// The test-only archive source.
#include "quelle.h"

KIVO_DELIVERABLE(archivquelle, Erzeugen)
