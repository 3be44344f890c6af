/*
 * Builds the print of the conversion block from the base entries and up to three further blocks.
 * TPD_Umwertung strips the activation switch and the gas-quality block, then appends the limits
 * and the fixed values, each only if its parameter block exists and is visible. The strategy text
 * is read once and handed to TPD_GBHWerte, which works it into the caption.
 */
#include "plugins/convmod/u_pd_umwertung.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"

#include "framework/u_druckparameter.h"
#include "framework/uparabasis.h"

#include <algorithm>

namespace convmod {
namespace {

template <class T>
void anhaengenWennDruckbar(fw::TDruckEintraege& e, std::unique_ptr<T> b) {
    if (b->IstDruckbar()) e.push_back(std::move(b));
}

bool sichtbar(fw::TBasisParam* Block) { return Block && Block->GetSichtbar(); }

constexpr const char* kAga8 = "GASBESCHAFFENHEIT.AGA8GRENZEN";

} // namespace

// A parameter entry is judged by its name alone and never reaches IstWeg; a block entry without a
// Block stays in the list. IstWeg is a plain function pointer, so a lambda passed here cannot
// capture.
void SchalterUndBloeckeEntfernen(fw::TDruckEintraege& Eintraege, bool (*IstWeg)(const fw::TBasisParam& Block)) {
    std::erase_if(Eintraege, [IstWeg](const std::unique_ptr<fw::TDruckEintrag>& x) {
        if (auto* p = dynamic_cast<fw::TDruckParameter*>(x.get())) return p->IstParameter("UMWERTUNG_AKTIV");
        auto* b = dynamic_cast<fw::TDruckblock*>(x.get());
        return b && b->Block && IstWeg(*b->Block);
    });
}

TPD_Umwertung::TPD_Umwertung(int Format) : fw::TDruckblock("UMWERTUNG", true), format_(Format) {}

fw::TDruckEintraege TPD_Umwertung::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // The gas quality is printed by its values below.
    SchalterUndBloeckeEntfernen(e, [](const fw::TBasisParam& b) { return b.Name == "UMWERTUNG.GASBESCHAFFENHEIT"; });
    anhaengenWennDruckbar(e, std::make_unique<TPD_AGA8Grenzwerte>());
    std::string strategie;
    // Read only for its text and not added to the list. While the parameter is missing or hidden,
    // strategie stays empty and the caption prints without it.
    fw::TDruckParameter s("UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE");
    if (sichtbar(s.Parameter)) strategie = s.GetInhalt();
    anhaengenWennDruckbar(e,
                          std::make_unique<TPD_GBHWerte>("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE", strategie, format_));
    anhaengenWennDruckbar(e, std::make_unique<TPD_GBHWerte>("UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2", ""));
    return e;
}

TPD_GBHWerte::TPD_GBHWerte(const std::string& BlockName, std::string Strategie_, int Format_)
    : fw::TDruckblock(BlockName, true), Strategie(std::move(Strategie_)), Format(Format_) {}

std::string TPD_GBHWerte::GetBezeichnung() {
    const std::string b = fw::TDruckblock::GetBezeichnung();
    if (Strategie.empty()) return b;
    return fw::TextFormatiert(Format, {b, Strategie});
}

bool TPD_GBHWerte::IstDruckbar() { return sichtbar(Block); }

TPD_AGA8Grenzwerte::TPD_AGA8Grenzwerte() : fw::TDruckblock(kAga8, false) {}

bool TPD_AGA8Grenzwerte::IstDruckbar() { return sichtbar(Block); }

fw::TDruckEintraege TPD_AGA8Grenzwerte::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    e.clear();
    // One line per component, captioned by its rows: the maximum, then the minimum.
    const std::span<const TParamZeile> zeilen = Aga8Zeilen();
    // Row i is the maximum and row i + 1 the minimum, so another row order in Aga8Zeilen would
    // swap the limits. Four rows give i = 0 and 2; a last row without a partner is left out.
    for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
        fw::TDruckParameter min(kAga8 + std::string(zeilen[i + 1].Name)), max(kAga8 + std::string(zeilen[i].Name));
        if (!min.Parameter || !max.Parameter) continue;
        auto zeile = std::make_unique<fw::TDruckParameter>("");
        // The Zusatz of the maximum row has to point to a TAga8Zusatz, as the cast does not check
        // it.
        zeile->Bezeichnung = Text(static_cast<const TAga8Zusatz*>(zeilen[i].Zusatz)->Druckzeile);
        zeile->Inhalt = fw::TextFormatiert(TextAga8Bis, {min.GetInhalt(), max.GetInhalt()});
        e.push_back(std::move(zeile));
    }
    return e;
}

} // namespace convmod
