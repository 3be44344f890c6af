/*
 * Builds blocks whose value is imported and whose type is not stored on its own but derived from
 * that import. Reading the type parameter goes through TypLesen, setting it through TypSetzen, and
 * both work on the DPTyp of .IMPWERT. One class serves two element kinds, which differ in names,
 * texts and criteria.
 */
#include "plugins/dsfg/u_pb_dp2dsfg.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/uimportpara.h"

namespace dsfg {
namespace {

// The cast is unchecked: the suffix has to name a row of the Import kind.
fw::TImportParameter& import(const TPB_Nummeriert& b, const char* suffix) {
    return *static_cast<fw::TImportParameter*>(b.Parameter(suffix));
}

} // namespace

namespace {

using enum fw::TZeilenArt;

constexpr const char* kAbfrage[] = {"Datentyp=7", "Art=3"};
constexpr const char* kEinstellung[] = {"Datentyp=7", "Art=5"};
constexpr const char* kMesswert[] = {"Datentyp=3"};
constexpr fw::TWertZeile kTypen[] = {{0, S_TypText}, {1, S_TypText + 1}, {2, S_TypText + 2}, {3, S_TypText + 3}};

// After the head: the value's type (named by nothing, bound to nothing: it shows
// the import's data type) and the value.
constexpr std::array<TZeile, 2> wert(int TypText) {
    return {{
        {.Name = "", .Art = Aufzaehl, .Bezeichnung = TypText, .Werte = kTypen, .Attribut = ""},
        {.Name = ".IMPWERT", .Art = Import, .Bezeichnung = S_ZuUebertragen, .Item = "ImpWert", .Hilfe = 8,
         .Kriterien = kMesswert, .Attribut = ""},
    }};
}
constexpr auto kStandardabfrageZeilen = ElementZeilen(S_Standardabfrage, kAbfrage, wert(S_TypDatenelement));
constexpr auto kEinstellZeilen = ElementZeilen(20, kEinstellung, wert(S_TypEinstellwert));

} // namespace

const TElementArt kStandardabfrageDEL{B_DP2DSfG, "DP2DSfG", {S_StdDEL, S_StdDELLoeschen, S_FrageStdDEL}, 10,
                                      kStandardabfrageZeilen};
const TElementArt kEinstellDEL{B_DP2Einstell, "DP2EINSTELL", {S_EinstellAuftrag, S_WertLoeschen, S_FrageWert}, 7,
                               kEinstellZeilen};

TPB_DP2DSfG::TPB_DP2DSfG(int n, const TDSfGEdition& Edition, const TElementArt& Art)
    : TPB_Nummeriert(Art.Stamm, n, Art.Texte) {
    // Must be set before elementBauen, which makes the parameters. The type row has an empty name
    // and can't be fetched by suffix later, so it is caught here while being built.
    Eintraege.Parameterregel = [this](const void* Zeile, fw::TParameter& p) {
        if (!*static_cast<const TZeile*>(Zeile)->Name) typ_ = static_cast<fw::TAufzaehlParameter*>(&p);
    };
    elementBauen(Edition, Art, n);
    typ_->OnGetInhalt = [this](std::string& t) { t = TypLesen(); };
    typ_->OnInhaltGesetzt = [this](const std::string& t) { TypSetzen(t); };
}

TPB_DP2DSfG::~TPB_DP2DSfG() = default;

// A DPTyp other than 5, 1 or 4, such as 3 or an empty one, reads as type 0.
std::string TPB_DP2DSfG::TypLesen() const {
    const std::string d = import(*this, ".IMPWERT").GetDPTyp();
    if (d == "5") return "3";
    if (d == "1") return "1";
    if (d == "4") return "2";
    return "0";
}

void TPB_DP2DSfG::TypSetzen(const std::string& Typ) {
    fw::TImportParameter& wert = import(*this, ".IMPWERT");
    // The comparison has to come before SetDPTyp, since TypLesen reads that very field. With DPTyp
    // "3" the type is "0"; setting "2" differs, so the link becomes "0.0.0" and DPTyp "4".
    if (Typ != TypLesen()) wert.SetInhalt("0.0.0");
    const char* d = Typ == "3" ? "5" : Typ == "2" ? "4" : Typ == "1" ? "1" : "3";
    wert.MoeglicheInhalte = {std::string("Datentyp=") + d};
    wert.SetDPTyp(d);
}

void TPB_DP2DSfG::Aktualisieren() {
    TPB_Nummeriert::Aktualisieren();
    // Sets the type to itself: the criteria are restored and the link stays, because the type
    // doesn't change.
    TypSetzen(TypLesen());
}


} // namespace dsfg
