/*
 * Presents two separate item attributes, module id and reference number, as one editable text
 * joined by a point.
 */
#include "framework/urefparameter.h"

namespace fw {

TRefParameter::TRefParameter(std::string Name_, std::string Bezeichnung_, std::string ObjektName_,
                             std::string ItemName_, std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), BearbeitungReferenz,
                 std::move(ObjektName_), std::move(ItemName_), std::move(Attribut_)) {}

std::int32_t TRefParameter::GetExpModulId() const { return ItemZahl("ExpModulId"); }
std::int32_t TRefParameter::GetExpRefId() const { return ItemZahl("ExpRefId"); }

std::string TRefParameter::GetInhalt() {
    if (!Item) return {};
    return ItemAttribut("ExpModulId") + "." + ItemAttribut("ExpRefId");
}

void TRefParameter::SetInhalt(const std::string& Text) {
    if (!Item) return;
    // Splits at the first point: "12.345" stores "12" as ExpModulId and "345" as ExpRefId. A text
    // without a point leaves both attributes as they were.
    const std::size_t p = Text.find('.');
    if (p == std::string::npos) return;
    ItemAttributSetzen("ExpModulId", Text.substr(0, p));
    ItemAttributSetzen("ExpRefId", Text.substr(p + 1));
}

} // namespace fw
