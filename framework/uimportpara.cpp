/*
 * Keeps an import's link as one text of three dot-separated item attributes, and tests whether a
 * unit fits the import's query. The getters read the bound item on each call, so no copy of the
 * link is held here. SetInhalt lets OnSetInhalt refuse the text, writes it, then tells
 * OnInhaltGesetzt; SetInhaltDirekt writes without either handler.
 */
#include "framework/uimportpara.h"

#include "framework/ueinheiten.h"
#include "framework/ukriterien.h"

namespace fw {

TImportParameter::TImportParameter(std::string Name_, std::string Bezeichnung_,
                                   std::string ObjektName_, std::string ItemName_,
                                   std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), BearbeitungImport, std::move(ObjektName_),
                 std::move(ItemName_), std::move(Attribut_)) {}

std::int32_t TImportParameter::GetExpModulId() const { return ItemZahl("ExpModulId"); }
std::int32_t TImportParameter::GetExpDPId() const { return ItemZahl("ExpDPId"); }
std::int32_t TImportParameter::GetDPId() const { return ItemZahl("DPId"); }
std::int32_t TImportParameter::GetImportEinheit() const { return ItemZahl("Einheit"); }
std::string TImportParameter::GetDPTyp() const { return ItemAttribut("DPTyp"); }
void TImportParameter::SetDPTyp(const std::string& Text) { ItemAttributSetzen("DPTyp", Text); }

std::string TImportParameter::GetInhalt() {
    if (!Item) return {};
    return ItemAttribut("ExpModulId") + "." + ItemAttribut("ExpDPId") + "." + ItemAttribut("Einheit");
}

// Each part is written as soon as it is split off, so a short text leaves a partial change: "7"
// writes nothing, "7.12" writes only ExpModulId 7, "7.12.3" writes all three.
bool TImportParameter::linkSchreiben(const std::string& Text) {
    // No bound item counts as success, so SetInhalt still reaches its handler and hands it the raw
    // text.
    if (!Item) return true;
    const std::size_t p1 = Text.find('.');
    if (p1 == std::string::npos) return false;
    ItemAttributSetzen("ExpModulId", Text.substr(0, p1));
    const std::size_t p2 = Text.find('.', p1 + 1);
    if (p2 == std::string::npos) return false;
    ItemAttributSetzen("ExpDPId", Text.substr(p1 + 1, p2 - p1 - 1));
    ItemAttributSetzen("Einheit", Text.substr(p2 + 1));
    return true;
}

void TImportParameter::SetInhalt(const std::string& Text) {
    bool abgelehnt = false;
    if (OnSetInhalt) OnSetInhalt(Text, abgelehnt);
    if (abgelehnt) return;
    // A text with one dot still takes the module id; the handler must see that
    // change too, or what depends on the link stays as it was.
    const std::string vorher = GetInhalt();
    // With "7.5.1" in the item, the text "7.12" changes nothing and ends here; with "3.5.1" the
    // item becomes "7.5.1" and the handler receives that.
    if (!linkSchreiben(Text) && GetInhalt() == vorher) return;
    // As for every parameter, the handler sees the link the item holds.
    if (OnInhaltGesetzt) OnInhaltGesetzt(Item ? GetInhalt() : Text);
}

void TImportParameter::SetInhaltDirekt(const std::string& Text) { linkSchreiben(Text); }

std::string TImportParameter::GetDPBezeichnung(std::uint16_t DPId) {
    // Both ids are compared as 16-bit values. The empty text tells the caller to go on searching.
    if (static_cast<std::uint16_t>(GetDPId()) != DPId) return {};
    return GetBezeichnungFormatiert();
}

bool TImportParameter::MagEinheit(int Einheit) {
    TKriterien kriterien;
    // The unit is offered both by its number and by its group, and a query that names both must
    // accept both.
    kriterien.SetKriterium("Einheit", std::to_string(Einheit));
    kriterien.SetKriterium("Groesse", GruppeVonEinheitText(std::to_string(Einheit)));
    return kriterien.Erfuellt(MoeglicheInhalte);
}

} // namespace fw
