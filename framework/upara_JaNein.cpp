/*
 * Fills a choice in its constructor with two fixed lines, value 1 first and value 0 second, and
 * leaves everything else to its base class.
 */
#include "framework/upara_JaNein.h"

#include "framework/ustrings.h"

namespace fw {

TJaNeinParameter::TJaNeinParameter(std::string Name_, std::string Bezeichnung_,
                                   std::string ObjektName_, std::string ItemName_,
                                   std::string Attribut_)
    : TAufzaehlParameter(std::move(Name_), std::move(Bezeichnung_), std::move(ObjektName_),
                         std::move(ItemName_), std::move(Attribut_)) {
    WertHinzufuegen("1=" + LadeString(10033));
    WertHinzufuegen("0=" + LadeString(10034));
}

} // namespace fw
