/*
 * Describes one meter record as tables of rows and derives units and visibility from a few leading
 * contents. Unit type and target quantity meet in EinheitenAnpassen: the type sets what the inputs
 * accept, the target sets what the exports deliver. SichtbarkeitAnpassen reads links, target, time
 * limit and DSfG type together and can run at any time once the constructor has bound the
 * pointers. A change of unit type resets the inputs before the new content is stored, and the new
 * criteria follow after it.
 */
#include "plugins/gaszaehler/u_pb_gaszaehler.h"

#include "plugins/gaszaehler/u_texte.h"

#include "framework/data.h"

namespace gaszaehler {

namespace {

using enum fw::TZeilenArt;

// Units 9 and 4 here and below are those of unit type 0; EinheitenAnpassen replaces these lines
// for the other types.
constexpr const char* kVolumen[] = {"Datentyp=1", "Einheit=9"};
constexpr const char* kDurchfluss[] = {"Datentyp=3", "Einheit=4"};
constexpr const char* kMeldung[] = {"Datentyp=4"};
// Art=13 matches the group export of the conversion factor block, so that is the kind of export
// this input takes.
constexpr const char* kFaktor[] = {"Datentyp=7", "Art=13"};
constexpr fw::TWertZeile kZiel[] = {{0, 41}, {1, 42}, {2, 43}, {3, 44}};
constexpr fw::TWertZeile kBildung[] = {{0, 46}, {1, 47}};

// .EINHEITENTYP lists no values because EinheitentypBinden fills them at run time with the current
// unit texts. .QMAX starts in the flow unit of type 0 and later follows the type.
constexpr TZeile kZeilen[] = {
    {".BEZEICHNUNG", Param, 7, "Bezeichnung"},
    {.Name = ".EINHEITENTYP", .Art = Aufzaehl, .Bezeichnung = 73, .Item = "Einheitentyp", .Hilfe = 4},
    {.Name = ".IMP_VK", .Art = Import, .Bezeichnung = 33, .Item = "Vk", .Kriterien = kVolumen},
    {.Name = ".IMP_NK", .Art = Import, .Bezeichnung = 34, .Item = "Nk", .Kriterien = kVolumen},
    {.Name = ".IMP_Q", .Art = Import, .Bezeichnung = 38, .Item = "Q", .Kriterien = kDurchfluss},
    {.Name = ".IMP_GESTOERT", .Art = Import, .Bezeichnung = 39, .Item = "Gestoert", .Kriterien = kMeldung},
    {.Name = ".TYP_UMWERTUNG", .Art = Aufzaehl, .Bezeichnung = 40, .Item = "TypUmwertung", .Werte = kZiel},
    {.Name = ".IMP_GASBESCHAFFENHEIT", .Art = Import, .Bezeichnung = 65, .Item = "ImpGasbeschaffenheit",
     .Kriterien = kFaktor},
    {.Name = ".MAXTIME", .Art = Einheit, .Bezeichnung = 35, .Item = "MaxTime", .Einheit = 30},
    {.Name = ".QMAX", .Art = Einheit, .Bezeichnung = 36, .Item = "Qmax", .Einheit = 4},
    {.Name = ".STELLEN", .Art = Aufzaehl, .Bezeichnung = 32, .Item = "Stellen", .Werte = kStellen},
    {.Name = ".ZAEHLER_BILDUNG", .Art = Aufzaehl, .Bezeichnung = 45, .Item = "Zaehlerbildung", .Werte = kBildung},
    {".INTERPOLIEREN", JaNein, 48, "Interpolieren"},
    {.Name = ".DSFG_TYP", .Art = Aufzaehl, .Bezeichnung = 86, .Item = "DSfGTyp", .Werte = kDSfGTyp},
    {.Name = ".DSFG_REPRAESENTATION", .Art = Param, .Bezeichnung = 72, .Item = "DSfGRepraesentation",
     .Sichtbar = false},
};

// The group export carries Art=12, the criterion that the member inputs of a sum meter ask for.
// The counter and flow exports start in units 9 and 4 until a target quantity sets others.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpGruppe", .Name = 37, .Datentyp = 7, .Kriterien = "Art=12", .Format = 37,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpZaehlerOrig", .Name = 68, .Datentyp = 1, .Kriterien = "Einheit=9", .Format = 26,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpZaehlerKont", .Name = 69, .Datentyp = 1, .Kriterien = "Einheit=9", .Format = 27,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpDurchfluss", .Name = 70, .Datentyp = 3, .Kriterien = "Einheit=4", .Format = 28,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpGestoert", .Name = 71, .Datentyp = 4, .Format = 67, .Namensparameter = ".BEZEICHNUNG"},
};

} // namespace

TPB_Gaszaehler::TPB_Gaszaehler(int n, const TGaszaehlerEdition& Edition) : TPB_Zaehler(TArt::Gaszaehler, n) {
    Bauen(Edition, kZeilen, kExporte);
    const fw::TEintraege& e = Eintraege;
    const auto sichtbarkeit = [this](const std::string&) { SichtbarkeitAnpassen(); };

    // Fills the value list and sets the hook that runs after a change; the hook set next is a
    // different one and runs before it.
    EinheitentypBinden();
    Einheitentyp->OnSetInhalt = [this](const std::string& text, bool& abgelehnt) {
        // The check comes first because a rejected text must leave the three inputs untouched.
        Einheitentyp->UngueltigPruefen(text, abgelehnt);
        // The links go only for a kind the item will really take.
        if (!abgelehnt) EinheitentypPruefen(Einheitentyp->InhaltNachSetzen(text));
    };

    ImpVk = static_cast<fw::TImportParameter*>(e.P(".IMP_VK"));
    ImpNk = static_cast<fw::TImportParameter*>(e.P(".IMP_NK"));
    ImpQ = static_cast<fw::TImportParameter*>(e.P(".IMP_Q"));
    // Only these two inputs decide whether the meter counts as linked; .IMP_Q has no say in
    // visibility and gets no hook.
    ImpVk->OnInhaltGesetzt = sichtbarkeit;
    ImpNk->OnInhaltGesetzt = sichtbarkeit;
    ImpGestoert = static_cast<fw::TImportParameter*>(e.P(".IMP_GESTOERT"));

    TypUmwertung = e.Aufzaehl(".TYP_UMWERTUNG");
    TypUmwertung->OnInhaltGesetzt = [this](const std::string&) { ZielgroesseGeaendert(); };
    ImpGasbeschaffenheit = static_cast<fw::TImportParameter*>(e.P(".IMP_GASBESCHAFFENHEIT"));

    MaxTime = e.Einheit(".MAXTIME");
    MaxTime->OnInhaltGesetzt = sichtbarkeit;
    Qmax = e.Einheit(".QMAX");
    Stellen = e.Aufzaehl(".STELLEN");
    Zaehlerbildung = e.Aufzaehl(".ZAEHLER_BILDUNG");
    Interpolieren = static_cast<fw::TJaNeinParameter*>(e.P(".INTERPOLIEREN"));
    DSfGTyp = e.Aufzaehl(".DSFG_TYP");
    DSfGTyp->OnInhaltGesetzt = sichtbarkeit;
    DSfGRepraesentation = e.P(".DSFG_REPRAESENTATION");

    ExpGruppe = e.Export("ExpGruppe");
    ExpZaehlerOrig = e.Export("ExpZaehlerOrig");
    ExpZaehlerKont = e.Export("ExpZaehlerKont");
    ExpDurchfluss = e.Export("ExpDurchfluss");
    ExpGestoert = e.Export("ExpGestoert");
}

// Units and visibility are derived contents, so both are worked out again from the stored ones
// after the base has updated.
void TPB_Gaszaehler::Aktualisieren() {
    TPB_Zaehler::Aktualisieren();
    EinheitenAnpassen();
    SichtbarkeitAnpassen();
}

// Runs while the old type is still stored, which makes the comparison possible; setting the same
// type again keeps the links. Going from "0" to "1" puts "0.0.48" into .IMP_Q and "0.0.47" into
// .IMP_VK and .IMP_NK.
void TPB_Gaszaehler::EinheitentypPruefen(const std::string& Neu) {
    if (Neu == Einheitentyp->GetInhalt()) return;
    // Unlinked, the inputs expect the units of the new type (none outside 0 to 3).
    int zaehler = 0, fluss = 0;
    EingangsEinheiten(Neu, zaehler, fluss);
    ImpQ->SetInhalt("0.0." + std::to_string(fluss));
    ImpVk->SetInhalt("0.0." + std::to_string(zaehler));
    ImpNk->SetInhalt("0.0." + std::to_string(zaehler));
}

// With type "1" the inputs accept units 47 and 48. Target "0" or "1" gives the exports the same
// pair, target "3" gives them 37 and 38, while .QMAX stays at 48 because it limits the input side.
// An unknown type changes no unit.
void TPB_Gaszaehler::EinheitenAnpassen() {
    int zaehler = 0, fluss = 0;
    if (EingangsEinheiten(Einheitentyp->GetInhalt(), zaehler, fluss)) {
        const std::string z = "Einheit=" + std::to_string(zaehler);
        KriterienSetzen(*ImpVk, {"Datentyp=1", z});
        KriterienSetzen(*ImpNk, {"Datentyp=1", z});
        KriterienSetzen(*ImpQ, {"Datentyp=3", "Einheit=" + std::to_string(fluss)});

        const std::string ziel = TypUmwertung->GetInhalt();
        // Starts from the input units, which targets "0" and "1" keep.
        int zielZaehler = zaehler, zielFluss = fluss;
        bool zielBekannt = ziel == "0" || ziel == "1";
        if (ziel == "2") {
            zielZaehler = fw::Daten().AktuelleEnergieEinheit;
            zielFluss = fw::Daten().AktuelleLeistungsEinheit;
            zielBekannt = true;
        } else if (ziel == "3") {
            zielZaehler = 37;
            zielFluss = 38;
            zielBekannt = true;
        }
        // An unknown target leaves the export units as they were.
        if (zielBekannt) {
            ExportEinheitSetzen(*ExpDurchfluss, zielFluss);
            ExportEinheitSetzen(*ExpZaehlerOrig, zielZaehler);
            ExportEinheitSetzen(*ExpZaehlerKont, zielZaehler);
        }
        Qmax->SetEinheit(fluss);
    }
    // Set even when no unit was changed, so callers need not report it themselves.
    StrukturGeaendertSetzen(*this);
}

// Take target "0", .IMP_VK linked and .MAXTIME "0": the factor input is hidden, .ZAEHLER_BILDUNG
// and .QMAX are shown, and .INTERPOLIEREN stays hidden until .MAXTIME differs from "0". With
// neither counter input linked, the last three are all hidden.
void TPB_Gaszaehler::SichtbarkeitAnpassen() {
    const bool verknuepft = Verknuepft(ImpVk) || Verknuepft(ImpNk);
    const std::string ziel = TypUmwertung->GetInhalt();
    ImpGasbeschaffenheit->SetSichtbar(ziel != "0");
    Zaehlerbildung->SetSichtbar(ziel == "0" && verknuepft);
    Qmax->SetSichtbar(verknuepft);
    Interpolieren->SetSichtbar(verknuepft && MaxTime->GetInhalt() != "0");
    DSfGRepraesentation->SetSichtbar(DSfGTyp->GetInhalt() != "0");
}

// The target decides both the export units and which fields apply, so both steps are needed.
void TPB_Gaszaehler::ZielgroesseGeaendert() {
    EinheitenAnpassen();
    SichtbarkeitAnpassen();
}

} // namespace gaszaehler
