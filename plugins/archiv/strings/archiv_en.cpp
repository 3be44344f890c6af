// The English string table of the archive module.
#include "archiv/strings.h"

namespace archiv {

const fw::TStringEintrag StringsEnglisch[] = {
    {1, "Data logging"},
    {11, "Archive depth"},
    {27, "DSfG"},
    {28, "Entity to be used"},
    {34, "Assignment"},
    {35, "Length of an entry"},
    {36, "Archive group "},
    {37, "Name"},
    {38, "MRG mode"},
};
const std::size_t StringsEnglischAnzahl = std::size(StringsEnglisch);

} // namespace archiv
