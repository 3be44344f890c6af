#include "plugins/dsfg/u_pb_dp2dsfg.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uimportpara.h"

namespace dsfg {
namespace {

fw::TImportParameter& import(const TPB_Nummeriert& b, const char* suffix) {
    return *static_cast<fw::TImportParameter*>(b.Parameter(suffix));
}

} // namespace

const TElementArt kStandardabfrageDEL{B_DP2DSfG, "DP2DSfG", {S_StdDEL, S_StdDELLoeschen, S_FrageStdDEL},
                                      S_Standardabfrage, "Art=3", 10, S_TypDatenelement};
const TElementArt kEinstellDEL{B_DP2Einstell, "DP2EINSTELL", {S_EinstellAuftrag, S_WertLoeschen, S_FrageWert},
                               20, "Art=5", 7, S_TypEinstellwert};

TPB_DP2DSfG::TPB_DP2DSfG(int n, const TElementArt& Art) : TPB_Nummeriert(Art.Stamm, n, Art.Texte) {
    elementKopf(Art, n);
    typ_ = std::make_unique<fw::TAufzaehlParameter>("", Text(Art.TypCaption), "", "", "");
    for (int t = 0; t < 4; ++t) typ_->WertHinzufuegen(std::to_string(t) + "=" + Text(S_TypText + t));
    typ_->OnGetInhalt = [this](std::string& t) { t = TypLesen(); };
    typ_->OnInhaltGesetzt = [this](const std::string& t) { TypSetzen(t); };
    hilfeSetzen(Art.Hilfe);
    typ_->HilfeKontext = Art.Hilfe;
    auto* wert = neu<fw::TImportParameter>(".IMPWERT", Text(S_ZuUebertragen), objekt_, "ImpWert", "");
    wert->MoeglicheInhalte = {"Datentyp=3"};
    wert->HilfeKontext = 8;
}

TPB_DP2DSfG::~TPB_DP2DSfG() = default;

fw::TParamListe TPB_DP2DSfG::GetKinder() {
    fw::TParamListe l = TPB_Nummeriert::GetKinder();
    // The type sits before the value it types.
    l.insert(l.end() - 1, typ_.get());
    return l;
}

std::string TPB_DP2DSfG::TypLesen() const {
    const std::string d = import(*this, ".IMPWERT").GetDPTyp();
    if (d == "5") return "3";
    if (d == "1") return "1";
    if (d == "4") return "2";
    return "0";
}

void TPB_DP2DSfG::TypSetzen(const std::string& Typ) {
    fw::TImportParameter& wert = import(*this, ".IMPWERT");
    if (Typ != TypLesen()) wert.SetInhalt("0.0.0");
    const char* d = Typ == "3" ? "5" : Typ == "2" ? "4" : Typ == "1" ? "1" : "3";
    wert.MoeglicheInhalte = {std::string("Datentyp=") + d};
    wert.SetDPTyp(d);
}

void TPB_DP2DSfG::Aktualisieren() {
    TPB_Nummeriert::Aktualisieren();
    TypSetzen(TypLesen());
}


} // namespace dsfg
