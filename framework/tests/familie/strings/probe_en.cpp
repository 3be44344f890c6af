/*
 * The English texts under the same numbers 1 to 7 as the German table, with their count.
 */
#include "../probe.h"

#include <iterator>

namespace probe {

const fw::TStringEintrag StringsEnglisch[] = {
    {1, "Probe"}, {2, "General"}, {3, "Mode"}, {4, "Limit"}, {5, "Measured value"}, {6, "Archive"}, {7, "Change the mode?"},
};
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

} // namespace probe
