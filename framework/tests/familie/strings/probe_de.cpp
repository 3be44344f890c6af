/*
 * The German string table: numbered texts and their count, taken from the array itself.
 */
#include "../probe.h"

#include <iterator>

namespace probe {

const fw::TStringEintrag StringsDeutsch[] = {
    {1, "Probe"}, {2, "Allgemein"}, {3, "Modus"}, {4, "Grenze"}, {5, "Messwert"}, {6, "Archiv"}, {7, "Modus ändern?"},
};
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

} // namespace probe
