#include "plugins/linkmod/u_po_pb_umsetzung.h"

#include "plugins/linkmod/u_hxlnkmodul.h"
#include "plugins/linkmod/uhexparameter.h"

#include "framework/uimportpara.h"
#include "framework/umeldung.h"

#include <string>

namespace linkmod {
namespace {

using namespace fw::tabelle;

#define LINKMOD_UMSETZUNG(ein, aus) MitLaenge(I("Bezeichnung", A::String), 25), Imp("ImpWert", ein, 0), Exp("ExpWert", aus, 0)
constexpr fw::TItemDef kMeldungToDword[] = {LINKMOD_UMSETZUNG(4, 5), I("OderMaske", A::DWord)};
constexpr fw::TItemDef kDWordToDword[] = {LINKMOD_UMSETZUNG(5, 5), I("LinksRotieren", A::Byte), I("UndMaske", A::DWord)};
constexpr fw::TItemDef kDWordToMeldung[] = {LINKMOD_UMSETZUNG(5, 4), I("Maske", A::DWord)};
#undef LINKMOD_UMSETZUNG

struct TArt {
    fw::TItemTabelle Tabelle;
    const char* Satz;     // record name before the number
    const char* Block;    // block name before the number
    int Titel, TitelMitName;
    const char* Ein;      // data type of the link and of the export
    const char* Aus;
};
const TArt kArten[UmsetzungArten] = {
    {kMeldungToDword, "MeldungToDword ", "MeldungToDword", 136, 146, "4", "5"},
    {kDWordToDword, "DWordToDword ", "DWordToDword", 137, 145, "5", "5"},
    {kDWordToMeldung, "DWordToMeldung ", "DwordToMeldung", 138, 144, "5", "4"},
};

constexpr int kHilfe = 8;

} // namespace

bool IstUmsetzung(std::int32_t b) { return b >= BedeutungUmsetzung && b < BedeutungUmsetzung + UmsetzungArten; }

std::unique_ptr<fw::TPO_Datensatz> UmsetzungSatzErzeugen(int Art, int Nummer) {
    if (Art < 0 || Art >= UmsetzungArten) return nullptr;
    const TArt& a = kArten[Art];
    return std::make_unique<fw::TPO_Datensatz>(a.Satz + std::to_string(Nummer),
                                               static_cast<fw::Word>(BedeutungUmsetzung + Art), a.Tabelle);
}

TPB_Umsetzung::TPB_Umsetzung(int Art_, int Nummer)
    : TPB_Gebunden(kArten[Art_].Block + std::to_string(Nummer),
                   fw::TextFormatiert(kArten[Art_].Titel, {Nummer}), kArten[Art_].Satz + std::to_string(Nummer), kHilfe),
      Art(Art_) {
    const TArt& a = kArten[Art];
    OnDialog = [this](bool NurLesen) { return Loeschen(NurLesen); };
    Bezeichnung_ = edit(".BEZEICHNUNG", 93, "Bezeichnung", fw::BearbeitungEdit);
    auto* imp = static_cast<fw::TImportParameter*>(
        neu(std::make_unique<fw::TImportParameter>("ImpWert", fw::LadeString(126), satzName(), "ImpWert", "Inhalt")));
    imp->MoeglicheInhalte = {std::string("Datentyp=") + a.Ein};
    const auto maske = [&](int Text, const char* Item) {
        neu(std::make_unique<THexParameter>(Name + ".MASKE", fw::LadeString(Text), satzName(), Item));
    };
    if (Art == 0) maske(139, "OderMaske");
    if (Art == 1) {
        edit(".LINKS_ROTIEREN", 74, "LinksRotieren", fw::BearbeitungEdit);
        maske(140, "UndMaske");
    }
    if (Art == 2) maske(89, "Maske");
    Erzeugt = std::make_unique<fw::TExportwert>(fw::LadeString(127), satzName(), "ExpWert");
    Erzeugt->Kriterien.SetKriterium("Datentyp", a.Aus);
    Erzeugt->SetBezeichnungsParameter(Bezeichnung_, "%s");
    SetRegisterseite(fw::LadeString(143));
}

TPB_Umsetzung::~TPB_Umsetzung() = default;

std::string TPB_Umsetzung::GetInhalt() { return fw::LadeString(148); }

std::string TPB_Umsetzung::GetBezeichnung() {
    const std::string name = Bezeichnung_->GetInhalt();
    if (name.empty()) return TPB_Gebunden::GetBezeichnung();
    return fw::TextFormatiert(kArten[Art].TitelMitName, {name});
}

bool TPB_Umsetzung::Loeschen(bool NurLesen) {
    if (NurLesen) return false;
    const int antwort = fw::FrageZeigen(fw::LadeString(149));
    if (antwort != fw::FrageJa && antwort != fw::MeldungOk) return false;
    HxLnkModul(Modul()).UmsetzungLoeschen(this);
    return true;
}

std::unique_ptr<TPB_Umsetzung> UmsetzungBlockErzeugen(int Art, int Nummer) {
    if (Art < 0 || Art >= UmsetzungArten) return nullptr;
    return std::make_unique<TPB_Umsetzung>(Art, Nummer);
}

} // namespace linkmod
