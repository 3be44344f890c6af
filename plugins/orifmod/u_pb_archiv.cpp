/*
 * Turns the contents of two switches, measurement on/off and two flow directions, into what the
 * user sees and which exports are offered. The tables describe the rows, exports and archive
 * names; the constructors build parameters from them, tie each archive export to the parameter
 * that names it, and attach the change handlers. A changed switch and a refresh both end in
 * FahrtrichtungSetzen, which sets visibility and then has verfuegbarkeit work out the offered
 * exports again. The direction switch takes a detour through the module, because the orifice block
 * must react to it as well.
 */
#include "plugins/orifmod/u_pb_archiv.h"

#include "plugins/convmod/u_umwerter.h"
#include "plugins/orifmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparameter.h"

namespace orifmod {
namespace {

using E = TOrifmodEdition;
using A = fw::TZeilenArt;

// Availability of an export: the on/off switch (A) or flow direction 1 or 2.
enum TGruppe : std::uint8_t { Aktiv, FR1, FR2 };


// An export of the block's object: item, name string and data type.
constexpr TExportZeile x(const char* item, int name, int typ) { return {.Item = item, .Name = name, .Datentyp = typ}; }

// FR1 and FR2 have the values 1 and 2, so one argument serves as both the availability group and
// the direction number.
constexpr TExportZeile archiv(const char* item, int name, std::uint8_t richtung) {
    return {.Item = item, .Name = name, .Datentyp = 7, .Archiv = true, .Gruppe = richtung, .Richtung = richtung};
}

// Creation order: the module's export list.
constexpr TExportZeile kExporte[] = {
    x("Exp_Vb", 20004, 1),         x("Exp_Vbs", 20005, 1),       x("Exp_Vbg", 20006, 1),
    x("Exp_Qb", 20007, 3),         x("Exp_Vn", 20008, 1),        x("Exp_Vns", 20009, 1),
    x("Exp_Vng", 20010, 1),        x("Exp_Qn", 20011, 3),        x("Exp_Umwdruck", 20012, 3),
    x("Exp_Umwtemp", 20013, 3),    x("Exp_Bitleiste", 20014, 5), x("Exp_k", 20015, 3),
    x("Exp_Zn", 20016, 3),         x("Exp_Vm", 20017, 1),        x("Exp_Vms", 20018, 1),
    x("Exp_Vmg", 20019, 1),        x("Exp_Qm", 20020, 3),        x("Exp_Ve", 20021, 1),
    x("Exp_Ves", 20022, 1),        x("Exp_Veg", 20023, 1),       x("Exp_Qe", 20024, 3),
    x("Exp_Hon", 20025, 3),        x("Exp_Rhon", 20026, 3),      x("Exp_CO2", 20027, 3),
    x("Exp_H2", 20028, 3),         x("Exp_N2", 20037, 3),        x("Exp_DV", 20038, 3),
    archiv("Exp_Intervall_1", 244, FR1), archiv("Exp_Stoermengen_1", 245, FR1),
    archiv("Exp_Tagesmengen_1", 246, FR1), archiv("Exp_Intervall_2", 244, FR2),
    archiv("Exp_Stoermengen_2", 245, FR2), archiv("Exp_Tagesmengen_2", 246, FR2),
    {.Item = "Exp_PTB", .Name = 273, .Datentyp = 7, .Archiv = true, .Nur = &E::Abrechnungsarchiv},
    {.Item = "Exp_Logbuch", .Name = 20034, .Datentyp = 7, .Archiv = true},
    x("Exp_Alarm", 20041, 4),      x("Exp_Qng_rev", 20045, 3),   x("Exp_Qmg_rev", 20046, 3),
    x("Exp_Qeg_rev", 20047, 3),    x("Exp_Umwdp", 20048, 3),
};

// The nonzero contents are single bits from 32768 (2^15) to 4194304 (2^22); 262144 (2^18) is not
// among them, so the values can't be computed from the row position.
constexpr fw::TWertZeile kIntervalle[] = {{0, 64},       {32768, 11},   {65536, 130},   {131072, 131},
                                          {524288, 132}, {1048576, 133}, {2097152, 134}, {4194304, 12}};
constexpr fw::TWertZeile kHauptzaehlwerke[] = {{0, 64}, {1, 136}, {2, 138}};
constexpr fw::TWertZeile kGrosserWert[] = {{0, 64}, {1, 140}, {2, 141}, {3, 142}};
constexpr const char* kMeldung[] = {"Datentyp=7", "Art=8"};

constexpr const char* kAktiv = "ALLGEMEIN.UMWERTUNG_AKTIV";
// The key and the object belong to the orifice, though the row sits in this block; hence the full
// name here and the object of its own in the table.
constexpr const char* kZwei = "BLENDE.ZWEIFAHRTRICHTUNGEN";
constexpr const char* kImpFR = "ALLGEMEIN.IMP_FR";
constexpr const char* kImpFR1 = "ALLGEMEIN.IMP_FR1";
constexpr const char* kNamen = "ALLGEMEIN.ARCHIVNAMEN";  // a row name only: the block takes its parent's

constexpr TParamZeile kZeilen[] = {
    {.Name = kAktiv, .Art = A::JaNein, .Bezeichnung = 121, .Item = "UmwertungAktiv", .Hilfe = 20,
     .Exporte = kExporte},
    {.Name = kZwei, .Art = A::JaNein, .Bezeichnung = 252, .Item = "zweiFahrtrichtungen", .Objekt = "Blende"},
    {.Name = kImpFR, .Art = A::Import, .Bezeichnung = 268, .Item = "Imp_FR", .Objekt = "Blende", .Hilfe = 39,
     .Kriterien = kMeldung, .Nur = &E::SchalterJeRichtung},
    {.Name = kImpFR1, .Art = A::Import, .Bezeichnung = 269, .Item = "Imp_FR1", .Objekt = "Blende", .Hilfe = 39,
     .Kriterien = kMeldung, .Nur = &E::SchalterJeRichtung},
    {.Name = ".AUFZ_INTERVALL", .Art = A::Aufzaehl, .Bezeichnung = 9, .Item = "AufzeichnungsIntervall", .Hilfe = 8,
     .Werte = kIntervalle},
    {.Name = ".HAUPTZAEHLWERKE", .Art = A::Aufzaehl, .Bezeichnung = 105, .Item = "Hauptzaehlwerke", .Hilfe = 21,
     .Werte = kHauptzaehlwerke},
    {.Name = ".GROSSER_WERT", .Art = A::Aufzaehl, .Bezeichnung = 139, .Item = "GrosserWert", .Hilfe = 22,
     .Werte = kGrosserWert},
    {.Name = ".LED_NICHT", .Art = A::JaNein, .Bezeichnung = 20039, .Item = "LEDnichtAnsteuern"},
    {.Name = ".GLOB_STOER_NICHT", .Art = A::JaNein, .Bezeichnung = 20040, .Item = "keineGlobaleStoerListe"},
    {.Name = ".ARCHIV_MIT_E", .Art = A::JaNein, .Bezeichnung = 256, .Item = "Archiv_Mit_E", .Hilfe = 43,
     .Nur = &E::ArchivMit},
    {.Name = ".ARCHIV_MIT_m", .Art = A::JaNein, .Bezeichnung = 257, .Item = "Archiv_Mit_m", .Hilfe = 43,
     .Nur = &E::ArchivMit},
    {.Name = kNamen, .Art = A::Unterblock, .Bezeichnung = 250},
};

// Name parameters: key stem, caption, item, direction (0: none), the export they name.
struct TNamenZeile {
    const char* Stamm;
    int Bezeichnung;
    const char* Item;
    int Richtung;
    // Must match an Item in kExporte: the constructor of TPB_Archiv looks the export up by it and
    // uses the result without a test.
    const char* Export;
};
// RichtungSichtbar finds the direction names by position, so the first six rows must stay in
// place. The row that an edition may lack comes after them and cannot shift them.
constexpr TNamenZeile kNamenZeilen[] = {
    {"INTERVNAME", 244, "IntervName1", 1, "Exp_Intervall_1"}, {"STOERNAME", 245, "StoerName1", 1, "Exp_Stoermengen_1"},
    {"TAGNAME", 246, "TagName1", 1, "Exp_Tagesmengen_1"},     {"INTERVNAME", 244, "IntervName2", 2, "Exp_Intervall_2"},
    {"STOERNAME", 245, "StoerName2", 2, "Exp_Stoermengen_2"}, {"TAGNAME", 246, "TagName2", 2, "Exp_Tagesmengen_2"},
    {"PTBNAME", 272, "PTBName", 0, "Exp_PTB"},                {"LOGNAME", 247, "LogName", 0, "Exp_Logbuch"},
};

// May give null, so callers test the result before they use it.
convmod::IUmwerterModul* modul(const fw::TBasisParam& Block) {
    return fw::ModulSchnittstelle<convmod::IUmwerterModul>(Block.Modul());
}

// Looks at the first three characters only: "0.0.0" counts as unconnected, "1.0.0" does not.
bool unverbunden(const std::string& Inhalt) { return Inhalt.compare(0, 3, "0.0") == 0; }

} // namespace

TPB_Archivnamen::TPB_Archivnamen(const TOrifmodEdition& Edition, const TInstanz& Instanz)
    : fw::TParameterBlock("ALLGEMEIN", Text(250), fw::BearbeitungKeine) {
    const std::string ziffer = Ziffer(Instanz);
    for (const TNamenZeile& z : kNamenZeilen) {
        // Matches the PTBNAME row alone. Its export Exp_PTB depends on the same edition feature,
        // so name and export are present or absent together.
        if (z.Richtung == 0 && z.Bezeichnung == 272 && !Edition.Abrechnungsarchiv) continue;
        std::string key = "ALLGEMEIN." + std::string(z.Stamm) + ziffer;
        std::string caption = z.Richtung ? fw::TextFormatiert(z.Bezeichnung, {ziffer, z.Richtung})
                                         : fw::TextFormatiert(z.Bezeichnung, {ziffer});
        // With the digit "1", the second interval name gets the key ALLGEMEIN.INTERVNAME1_2, while
        // the logbook name stays ALLGEMEIN.LOGNAME1. Without the suffix both directions would
        // share a key.
        if (z.Richtung) key += "_" + std::to_string(z.Richtung);
        auto p = std::make_unique<fw::TParameter>(key, caption, fw::BearbeitungEdit, "Archiv", z.Item, "Inhalt");
        p->HilfeKontext = 34;
        namen_.Anhaengen(std::move(p));
        // Filled in step with namen_, so an index means the same row in both, also when the
        // billing name was skipped: the logbook is then 6 instead of 7.
        exporte_.push_back(z.Export);
    }
}

fw::TParamListe TPB_Archivnamen::GetKinder() { return namen_.Liste(); }

// Richtung must be 1 or 2: 1 reaches the indices 0 to 2, 2 reaches 3 to 5, and 3 would already run
// into the names without a direction.
void TPB_Archivnamen::RichtungSichtbar(int Richtung, bool Wert) {
    // The direction names are the first six in every edition.
    for (std::size_t i = 0; i < 3; ++i) namen_[static_cast<std::size_t>(Richtung - 1) * 3 + i]->SetSichtbar(Wert);
}

TPB_Archiv::TPB_Archiv(const TOrifmodEdition& Edition, const TInstanz& Instanz)
    : TPB_Zeilen(
          Edition, "ALLGEMEIN", Text(99), "Archiv", kZeilen,
          [e = &Edition, i = &Instanz](const TParamZeile&) { return std::make_unique<TPB_Archivnamen>(*e, *i); },
          Ziffer(Instanz)) {
    // The base constructor has built the rows and the names block by now, so both sides of the
    // link exist.
    for (std::size_t i = 0; i < Archivnamen().Anzahl(); ++i)
        eintraege_.Export(Archivnamen().Export(i))->SetBezeichnungsParameter(Archivnamen().Name(i), "");
    P(kAktiv)->OnInhaltGesetzt = [this](const std::string& t) { umwertungAktivGesetzt(t); };
    // The module informs the orifice block and then calls FahrtrichtungSetzen here, so this
    // handler need not do it itself.
    P(kZwei)->OnInhaltGesetzt = [this](const std::string& t) {
        if (convmod::IUmwerterModul* m = modul(*this)) m->ZweiFahrtrichtungenMelden(t);
    };
    // One message may not switch both directions.
    const auto pruefen = [this](const char* Andere) {
        // v is the new content and w the present one of the other import. Setting Abbruch refuses
        // the change; two unconnected imports may be equal.
        return [this, Andere](const std::string& v, bool& Abbruch) {
            const std::string w = P(Andere)->GetInhalt();
            if (unverbunden(v) || unverbunden(w) || v != w) return;
            fw::MeldungZeigen(Text(270));
            Abbruch = true;
        };
    };
    // The two import rows exist only in these editions.
    if (edition_.SchalterJeRichtung) {
        P(kImpFR)->OnSetInhalt = pruefen(kImpFR1);
        P(kImpFR1)->OnSetInhalt = pruefen(kImpFR);
    }
}

// The cast holds because kNamen is the table's only sub-block row and the constructor's lambda
// makes a TPB_Archivnamen for it.
TPB_Archivnamen& TPB_Archiv::Archivnamen() const {
    return *static_cast<TPB_Archivnamen*>(eintraege_.Eintrag(kNamen));
}

// Only the content "1" counts as on; a missing parameter counts as off.
bool TPB_Archiv::IstAktiv() const { return P(kAktiv) && P(kAktiv)->GetInhalt() == "1"; }

// An empty content counts as one direction.
bool TPB_Archiv::zweiRichtungen() const {
    const std::string z = P(kZwei)->GetInhalt();
    return !z.empty() && z != "0";
}

void TPB_Archiv::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    umwertungAktivGesetzt(P(kAktiv)->GetInhalt());
    FahrtrichtungSetzen(2, zweiRichtungen());
}

// Runs on a change of the switch and on each refresh, so it must give the same result when
// repeated.
void TPB_Archiv::umwertungAktivGesetzt(const std::string& Inhalt) {
    const bool a = Inhalt != "0";
    for (const char* n : {".AUFZ_INTERVALL", ".HAUPTZAEHLWERKE", ".GROSSER_WERT"}) P(n)->SetSichtbar(a);
    if (convmod::IUmwerterModul* m = modul(*this)) a ? m->BloeckeZeigen() : m->BloeckeVerbergen();
    for (const char* n : {".LED_NICHT", ".GLOB_STOER_NICHT"}) P(n)->SetSichtbar(a);
    Archivnamen().SetSichtbar(a);
    FahrtrichtungSetzen(1, a);
    // Must follow the call for direction 1, since both set the two import rows and the last one
    // wins. With the measurement on and one direction, the first call shows them and this one
    // hides them again.
    FahrtrichtungSetzen(2, a && zweiRichtungen());
}

void TPB_Archiv::FahrtrichtungSetzen(int Richtung, bool Aktiv) {
    Archivnamen().RichtungSichtbar(Richtung, Aktiv);
    // Goes through Zeigen because this runs in editions without the import rows too, where P would
    // have no parameter to call.
    Zeigen(kImpFR, Aktiv);
    Zeigen(kImpFR1, Aktiv);
    verfuegbarkeit();
}

void TPB_Archiv::verfuegbarkeit() {
    // Offered follows from the contents alone, whichever way led here.
    const bool aktiv = IstAktiv();
    // Switched off, neither direction is offered, whatever the direction switch says. With the
    // measurement on and one direction, the FR2 exports get "0" and the others "1".
    const bool zwei = aktiv && zweiRichtungen();
    bool geaendert = false;
    for (const fw::TEintragExport& x : eintraege_.Exporte()) {
        const std::string wert = (convmod::ZeileVon<TOrifmodEdition>(x).Gruppe == FR2 ? zwei : aktiv) ? "1" : "0";
        // The old value must be compared before the next line overwrites it. Once a change is
        // found the comparison is skipped, but the writing goes on for the remaining exports.
        geaendert = geaendert || x.Wert->Kriterien.GetWert("vorhanden") != wert;
        x.Wert->Kriterien.WertSetzen("vorhanden", wert);
    }
    // Set only on a real difference; otherwise each refresh would report a changed structure.
    if (geaendert && Modul()) Modul()->StrukturGeaendert = true;
}

} // namespace orifmod
