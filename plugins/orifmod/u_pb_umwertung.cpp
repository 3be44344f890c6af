/*
 * Builds the conversion block with its nested gas-quality and k-number table blocks, and shows or
 * hides entries according to the chosen method. Setting .KZAHL_TYP runs KZahlTypGesetzt, which
 * switches the block's own entries and passes the method down to the gas-quality block, where a
 * table says which constant values show and whether live values are possible. The live switch and
 * the factor switch have handlers of the same kind. The Aktualisieren methods run the base refresh
 * first and these handlers after it, so that visibility follows the current contents. Edition
 * flags decide which rows exist and which converter rows are taken over.
 */
#include "plugins/orifmod/u_pb_umwertung.h"

#include "plugins/convmod/u_pb_gasbeschaffenheit.h"
#include "plugins/convmod/u_pb_umwertung.h"
#include "plugins/orifmod/edition.h"

#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

#include <charconv>

namespace orifmod {
namespace {

using E = TOrifmodEdition;
using A = fw::TZeilenArt;

// Full keys, used both as row names and to find the nested blocks again. They do not start with
// ".", so no block name is put before them.
constexpr const char* kGBH = "UMWERTUNG.GASBESCHAFFENHEIT";
constexpr const char* kFeste = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE";
constexpr const char* kLebende = "UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE";  // a row name only: the block takes its parent's
constexpr const char* kTabelle = "UMWERTUNG.KTABELLE";

// --- gas quality ---

// The converter's gas-quality rows as its builds before the mole fractions
// and the group import have them (the orifice computes without the mole
// fractions): the constant values, and the live ones of the editions
// without the group import (one import per value).
const convmod::TConvmodEdition& ohneZusammensetzung() {
    // Made on the first call and kept for the program's life, so the returned reference stays
    // valid. The lambda changes a copy; UmwerterEdition() itself keeps both flags.
    static const convmod::TConvmodEdition u = [] {
        convmod::TConvmodEdition d = UmwerterEdition();
        d.Zusammensetzung = false;
        d.Gruppenimport = false;
        return d;
    }();
    return u;
}
using TAenderung = fw::TZeilenAenderung<convmod::TConvmodEdition, TOrifmodEdition>;

// The orifice's captions of the values (the orifice's strings).
constexpr TAenderung kFesteAenderungen[] = {
    {.Name = ".RHON", .Bezeichnung = 38}, {.Name = ".CO2", .Bezeichnung = 39}, {.Name = ".H2", .Bezeichnung = 40},
    {.Name = ".N2", .Bezeichnung = 219},  {.Name = ".DV", .Bezeichnung = 221},
};
// The order is that of TVerfahrenZeile::Werte, and KZahlVerfahrenGesetzt treats index 0 (.HO)
// specially. Reordering one list without the other would show the wrong values.
constexpr const char* kWerte[] = {".HO", ".RHON", ".CO2", ".H2", ".N2", ".DV"};

// The group import has a name and caption of its own; the density ratio and
// the status are offered by their unit, the other captions are the orifice's.
constexpr const char* kGruppe[] = {"Datentyp=7", "Art=11"};
constexpr const char* kDV[] = {"Datentyp=7", "Einheit=0", "Art=4"};
constexpr const char* kStatus[] = {"Datentyp=5", "Einheit=0"};
// Stands at namespace scope because kLebendeAenderungen holds its address in a constant
// expression, which needs static storage.
constexpr convmod::TParamZeile kGruppenimport = {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 263,
                                                 .Item = "ImpGruppe", .Kriterien = kGruppe};
// The .GRUPPE change is tied to GbhGruppe, the same flag by which GbhUmwerterEdition picks the
// converter edition with the group import. The two must stay in step.
constexpr TAenderung kLebendeAenderungen[] = {
    {.Name = ".GRUPPE", .Weg = true, .Davor = &kGruppenimport, .Nur = &E::GbhGruppe},
    {.Name = ".HON", .Bezeichnung = 159},
    {.Name = ".CO2", .Bezeichnung = 161},
    {.Name = ".H2", .Bezeichnung = 162},
    {.Name = ".N2", .Bezeichnung = 218},
    {.Name = ".DV", .Bezeichnung = 220, .Kriterien = kDV},
    {.Name = ".STATUS", .Kriterien = kStatus},
};
// The value imports that take the visibility of their constant value.
constexpr const char* kFolgen[] = {".RHON", ".H2", ".N2", ".DV"};

constexpr TParamZeile kGBHZeilen[] = {
    {.Name = ".LEBENDE_GBH", .Art = A::JaNein, .Bezeichnung = 155, .Item = "LebendeGBH", .Hilfe = 27},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 30, .Werte = StrategieWerte},
    {.Name = kFeste, .Art = A::Unterblock, .Bezeichnung = 175},
    {.Name = kLebende, .Art = A::Unterblock, .Bezeichnung = 176},
};

// Compares the text, not the pointer. Whatever is not kFeste becomes the live block, so a third
// Unterblock row in kGBHZeilen would need a branch here.
std::unique_ptr<fw::TBasisParam> gbhUnterblock(const TOrifmodEdition& e, const TParamZeile& z) {
    if (std::string_view(z.Name) == kFeste) return std::make_unique<TPB_GBHFesteWerte>(e);
    return std::make_unique<TPB_GBHLebendeWerte>(e);
}

// Per method: what becomes of the live switch (L: set to "0" and hidden,
// V: shown) and which of HO, RHON, CO2, H2, N2, DV show.
struct TVerfahrenZeile {
    // The number stored by .KZAHL_TYP, as listed in kKZahlTyp.
    int Verfahren;
    char Lebend;
    // Indexed like kWerte.
    bool Werte[6];
};
// Method 5, for example, offers the live switch and shows HO, CO2, H2 and DV. A number may appear
// in one row only, as the loop over this table does not stop at a match. Method 0 has no row, so
// choosing it leaves the live switch and the values as they were.
constexpr TVerfahrenZeile kVerfahren[] = {
    {1, 'L', {true, true, false, false, false, false}},  {9, 'L', {false, false, false, false, false, false}},
    {2, 'V', {true, true, true, true, false, false}},    {3, 'V', {true, true, true, false, false, false}},
    {4, 'V', {true, false, true, false, true, true}},    {8, 'V', {true, false, true, false, true, true}},
    {5, 'V', {true, false, true, true, false, true}},    {6, 'V', {true, false, true, false, false, true}},
};

// --- conversion ---

constexpr fw::TWertZeile kKZahlTyp[] = {{0, 64},  {1, 56},  {2, 57},  {3, 61}, {5, 242},
                                        {6, 243}, {4, 217}, {8, 295}, {9, 274}};

// The switch and its temperatures with their captions; older editions read
// them one string lower.
constexpr fw::TWertZeile kAutomatischTexte[] = {{0, 264}, {1, 265}, {2, 266}, {3, 267}};
// Indexed by the Wert of kAutomatischTexte, so both lists must keep the same order.
constexpr const char* kAutomatisch[] = {".FAKTOREN_BERECHNEN", ".TEMP_VOLUMENMESSUNG", ".TEMP_VERBRENNUNG_PGC",
                                        ".TEMP_VERBRENNUNG_E"};
// Whether the edition offers that method.
bool verfahren(const TOrifmodEdition& e, int v) { return (v != 8 || e.Verfahren8) && (v != 9 || e.KZahlTabelle); }

// Rows with Nur are missing where their flag is clear: reach them through Zeigen, which tolerates
// that, or after checking the flag or the pointer. The unflagged ones, such as .KZAHL_TYP and
// .KZAHL_KONST, can be used directly. UMWERTUNGHON_TABELLE and UMWERTUNGRHON_TABELLE have no
// leading "." and are therefore complete keys.
constexpr TParamZeile kZeilen[] = {
    {.Name = ".PNORM", .Art = A::Einheit, .Bezeichnung = 53, .Item = "PNorm", .Einheit = 1, .Hilfe = 18},
    {.Name = ".TNORM", .Art = A::Einheit, .Bezeichnung = 54, .Item = "TNorm", .Einheit = 31, .Hilfe = 18},
    {.Name = ".FAKTOREN_BERECHNEN", .Art = A::JaNein, .Bezeichnung = 264, .Item = "FaktorenBerechnen", .Hilfe = 44,
     .Nur = &E::FaktorenBerechnen},
    {.Name = ".HON_U_FAKTOR", .Art = A::Param, .Bezeichnung = 258, .Item = "HonUFaktor", .Hilfe = 44,
     .Nur = &E::Faktoren},
    {.Name = ".RHON_U_FAKTOR", .Art = A::Param, .Bezeichnung = 259, .Item = "RhonUFaktor", .Hilfe = 44,
     .Nur = &E::Faktoren},
    {.Name = ".HON_E_FAKTOR", .Art = A::Param, .Bezeichnung = 260, .Item = "HonEFaktor", .Hilfe = 44,
     .Nur = &E::Faktoren},
    {.Name = ".RHON_M_FAKTOR", .Art = A::Param, .Bezeichnung = 261, .Item = "RhonMFaktor", .Hilfe = 44,
     .Nur = &E::Faktoren},
    {.Name = ".TEMP_VOLUMENMESSUNG", .Art = A::Einheit, .Bezeichnung = 265, .Item = "TempVolumenmessung", .Einheit = 3,
     .Hilfe = 44, .Nur = &E::FaktorenBerechnen},
    {.Name = ".TEMP_VERBRENNUNG_PGC", .Art = A::Einheit, .Bezeichnung = 266, .Item = "TempVerbrennungPGC",
     .Einheit = 3, .Hilfe = 44, .Nur = &E::FaktorenBerechnen},
    {.Name = ".TEMP_VERBRENNUNG_E", .Art = A::Einheit, .Bezeichnung = 267, .Item = "TempVerbrennungE", .Einheit = 3,
     .Hilfe = 44, .Nur = &E::FaktorenBerechnen},
    {.Name = ".KZAHL_TYP", .Art = A::Aufzaehl, .Bezeichnung = 55, .Item = "KTyp", .Hilfe = 19},
    {.Name = ".DATEINAME_GASART", .Art = A::Param, .Bezeichnung = 284, .Item = "DateinameGasart",
     .Nur = &E::KZahlTabelle},
    {.Name = ".PRUEFSUMME", .Art = A::Param, .Bezeichnung = 285, .Item = "Pruefsumme", .Nur = &E::KZahlTabelle},
    {.Name = "UMWERTUNGHON_TABELLE", .Art = A::Einheit, .Bezeichnung = 286, .Item = "HonTabelle", .Einheit = 6,
     .Nur = &E::KZahlTabelle},
    {.Name = "UMWERTUNGRHON_TABELLE", .Art = A::Einheit, .Bezeichnung = 287, .Item = "RhonTabelle", .Einheit = 5,
     .Nur = &E::KZahlTabelle},
    {.Name = kTabelle, .Art = A::Unterblock, .Bezeichnung = 275, .Nur = &E::KZahlTabelle},
    {.Name = ".KZAHL_KONST", .Art = A::Param, .Bezeichnung = 100, .Item = "KKonst", .Hilfe = 19},
    {.Name = ".KZAHL_ERSATZ", .Art = A::Param, .Bezeichnung = 101, .Item = "KErsatzwert", .Hilfe = 19},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 60, .Item = "ObererHinweis", .Einheit = 4, .Hilfe = 5},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 59, .Item = "UntererHinweis", .Einheit = 4,
     .Hilfe = 5},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
    {.Name = kGBH, .Art = A::Unterblock, .Bezeichnung = 36},
};

constexpr convmod::TZbMeldungen kMeldungen{.Zeilen = 288, .Spalten = 289, .Temperatur = 290, .Druck = 291,
                                           .KZahl = 292, .ZuGross = 32001, .NichtLesbar = 32002};
constexpr convmod::TZbTexte kTabellenTexte{.Tabelle = 275, .AnzahlT = 276, .AnzahlP = 277, .StuetzstellenP = 278,
                                           .StuetzstellenT = 279, .Stuetzstelle = 280, .KZahlen = 281, .KZahl = 282};
constexpr convmod::TZbDialog kDialog{.Titel = 296, .FilterText = 298, .FilterAlle = 297, .Ordner = "gastables"};

// The row that is not kGBH is kTabelle, present with KZahlTabelle. Its block starts hidden, and
// the handlers for method 9 show the file name, checksum and two table values but leave this block
// alone.
std::unique_ptr<fw::TBasisParam> unterblock(const TOrifmodEdition& e, const TParamZeile& z) {
    if (std::string_view(z.Name) == kGBH) return std::make_unique<TPB_Gasbeschaffenheit>(e);
    auto t = std::make_unique<convmod::TPB_kZahlTabelle>(kMeldungen, kTabellenTexte);
    t->SetSichtbar(false);
    return t;
}

} // namespace

// Captions changed by kFesteAenderungen are loaded with fw::LadeString here; the unchanged ones
// get theirs from UmwerterText when UmwerterBauen creates the entries.
std::vector<convmod::TParamZeile> FesteWerteZeilen(const TOrifmodEdition& Edition) {
    return fw::Ueberlagern(convmod::GbhWerteZeilen(), Edition, kFesteAenderungen, true, &fw::LadeString);
}

std::vector<convmod::TParamZeile> LebendeWerteZeilen(const TOrifmodEdition& Edition) {
    return fw::Ueberlagern(convmod::GbhImportZeilen(), Edition, kLebendeAenderungen, true, &fw::LadeString);
}

// For the live values. The constant values use ohneZusammensetzung() in every edition.
const convmod::TConvmodEdition& GbhUmwerterEdition(const TOrifmodEdition& Edition) {
    return Edition.GbhGruppe ? UmwerterEdition() : ohneZusammensetzung();
}

// Older editions name the constant values like the gas-quality block.
TPB_GBHFesteWerte::TPB_GBHFesteWerte(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, Edition.FesteWerteBlock ? kFeste : kGBH, Text(175)) {
    // The block name sets the keys: with FesteWerteBlock ".HO" becomes
    // "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE.HO", without it "UMWERTUNG.GASBESCHAFFENHEIT.HO".
    UmwerterBauen(ohneZusammensetzung(), "SGerg88", FesteWerteZeilen(Edition), 102);
}

TPB_GBHLebendeWerte::TPB_GBHLebendeWerte(const TOrifmodEdition& Edition) : TPB_Zeilen(Edition, kGBH, Text(176)) {
    UmwerterBauen(GbhUmwerterEdition(Edition), "SGerg88", LebendeWerteZeilen(Edition));
}

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, kGBH, Text(36), "SGerg88", kGBHZeilen,
                 [e = &Edition](const TParamZeile& z) { return gbhUnterblock(*e, z); }) {
    P(".LEBENDE_GBH")->OnInhaltGesetzt = [this](const std::string&) { LebendeWerteGesetzt(); };
}

// Found by row name, which holds even where the block itself is named kGBH. The row has no edition
// condition, and the cast relies on gbhUnterblock making this type for it. The same goes for
// Lebende().
TPB_GBHFesteWerte& TPB_Gasbeschaffenheit::Feste() const {
    return *static_cast<TPB_GBHFesteWerte*>(eintraege_.Eintrag(kFeste));
}

TPB_GBHLebendeWerte& TPB_Gasbeschaffenheit::Lebende() const {
    return *static_cast<TPB_GBHLebendeWerte*>(eintraege_.Eintrag(kLebende));
}

void TPB_Gasbeschaffenheit::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    LebendeWerteGesetzt();
}

// Content other than "1" counts as off. The constant values stay in place either way; while live
// values are on, they get caption 178 instead of 175 and the substitute strategy appears.
void TPB_Gasbeschaffenheit::LebendeWerteGesetzt() {
    const bool lebend = P(".LEBENDE_GBH")->GetInhalt() == "1";
    eintraege_.Sichtbar(Name + ".ERSATZWERT_STRATEGIE", lebend);
    Feste().Bezeichnung = Text(lebend ? 178 : 175);
    Lebende().SetSichtbar(lebend);
}

void TPB_Gasbeschaffenheit::KZahlVerfahrenGesetzt(const std::string& Verfahren) {
    int v = 0;
    const char* ende = Verfahren.data() + Verfahren.size();
    const auto [p, fehler] = std::from_chars(Verfahren.data(), ende, v);
    // The whole text must be a number: "2" passes, while "2x", " 2", an empty text or one too
    // large for int returns before anything is touched.
    if (fehler != std::errc() || p != ende || Verfahren.empty()) return;
    const bool verbergen = edition_.GasbeschaffenheitVerbergen;
    // A method the edition does not offer is skipped like an unknown one, even though the table
    // lists it.
    for (const TVerfahrenZeile& z : kVerfahren) {
        if (z.Verfahren != v || !verfahren(edition_, v)) continue;
        fw::TParameter* lebend = P(".LEBENDE_GBH");
        // Cleared before it is hidden; otherwise live values could stay on with no visible switch
        // to turn them off.
        if (z.Lebend == 'L') lebend->SetInhalt("0");
        lebend->SetSichtbar(z.Lebend != 'L');
        // Older editions always show the heating value.
        for (std::size_t i = 0; i < std::size(kWerte); ++i)
            Feste().P(kWerte[i])->SetSichtbar(z.Werte[i] || (i == 0 && !verbergen));
        // HO and CO2 need no following: each method that allows live values shows both. The import
        // may be missing, for instance in editions with the group import, and Zeigen then does
        // nothing.
        for (const char* n : kFolgen) Lebende().Zeigen(n, Feste().P(n)->GetSichtbar());
    }
    // Without GasbeschaffenheitVerbergen this starts true and the block always shows. With it, one
    // visible value is enough; method 9, where offered, shows none of the six, so the whole block
    // disappears.
    bool eines = !verbergen;
    for (const char* w : kWerte) eines = eines || Feste().P(w)->GetSichtbar();
    SetSichtbar(eines);
}

TPB_Umwertung::TPB_Umwertung(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, "UMWERTUNG", Text(52), "Mengenumwerter", kZeilen,
                 [e = &Edition](const TParamZeile& z) { return unterblock(*e, z); }) {
    // Fills in the methods the edition offers, as "value=caption": "1=" followed by text 56.
    // Method 8 takes its caption number from the edition instead of the table.
    if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(P(".KZAHL_TYP")))
        for (const fw::TWertZeile& w : kKZahlTyp)
            if (verfahren(edition_, static_cast<int>(w.Wert)))
                a->WertHinzufuegen(std::to_string(w.Wert) + "=" + Text(w.Wert == 8 ? edition_.TextVerfahren8 : w.Text));
    // The switch, for example, gets text 264 - 1 = 263. P gives null for rows the edition lacks,
    // hence the test.
    if (!edition_.FaktorTexteAb264)
        for (const fw::TWertZeile& t : kAutomatischTexte)
            if (fw::TParameter* p = P(kAutomatisch[t.Wert])) p->Bezeichnung = Text(t.Text - 1);
    // These rows exist only with this flag. The file name is chosen in a dialog and the checksum
    // cannot be edited; TabelleOeffnen hands both to the table import.
    if (edition_.KZahlTabelle) {
        P(".DATEINAME_GASART")->Bearbeitungsart = fw::BearbeitungDialog;
        P(".PRUEFSUMME")->Bearbeitungsart = fw::BearbeitungKeine;
        P(".DATEINAME_GASART")->OnDialog = [this](bool NurLesen) { return TabelleOeffnen(NurLesen); };
    }
    P(".KZAHL_TYP")->OnInhaltGesetzt = [this](const std::string& t) { KZahlTypGesetzt(t); };
    // The row is tied to the same flag, so P must not be dereferenced without this test.
    if (edition_.FaktorenBerechnen)
        P(".FAKTOREN_BERECHNEN")->OnInhaltGesetzt = [this](const std::string&) { FaktorenGesetzt(); };
    // Lower limit first, as with .DBLENDE and .DROHR in the orifice block.
    convmod::GrenzenPaar(P(".HINWEIS_UNTEN"), P(".HINWEIS_OBEN"));
}

// Call only in editions with KZahlTabelle; elsewhere there is no such entry to dereference.
convmod::TPB_kZahlTabelle& TPB_Umwertung::KTabelle() const {
    return *static_cast<convmod::TPB_kZahlTabelle*>(eintraege_.Eintrag(kTabelle));
}

// Valid in every edition, since the kGBH row has no condition.
TPB_Gasbeschaffenheit& TPB_Umwertung::Gasbeschaffenheit() const {
    return *static_cast<TPB_Gasbeschaffenheit*>(eintraege_.Eintrag(kGBH));
}

void TPB_Umwertung::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    KZahlTypGesetzt(P(".KZAHL_TYP")->GetInhalt());
    FaktorenGesetzt();
}

// Method "1" shows the constant k-number and hides the substitute; most others do the reverse.
// With the zb table, "9" hides both and shows the file name, checksum and table values instead.
void TPB_Umwertung::KZahlTypGesetzt(const std::string& v) {
    P(".KZAHL_KONST")->SetSichtbar(v == "1");
    P(".KZAHL_ERSATZ")->SetSichtbar(v != "1" && (v != "9" || !edition_.KZahlTabelle));
    // Taken from the stored content, not from v, so callers pass the current content to keep both
    // in agreement.
    const bool mitTabelle = P(".KZAHL_TYP")->GetInhalt() == "9";
    for (const char* n : {".DATEINAME_GASART", ".PRUEFSUMME", "UMWERTUNGHON_TABELLE", "UMWERTUNGRHON_TABELLE"})
        Zeigen(n, mitTabelle);
    // Hands on the raw text; the gas-quality block does the number check itself.
    Gasbeschaffenheit().KZahlVerfahrenGesetzt(v);
}

// Factors and temperatures exclude each other: with the switch at "1" the three temperatures show,
// otherwise the four factors. The switch is read through eintraege_ because it may not exist, and
// Zeigen skips factor rows the edition lacks.
void TPB_Umwertung::FaktorenGesetzt() {
    // Without the switch the factors always show.
    const bool an = eintraege_.Inhalt(Name + ".FAKTOREN_BERECHNEN") == "1";
    for (const char* n : {".HON_U_FAKTOR", ".RHON_U_FAKTOR", ".HON_E_FAKTOR", ".RHON_M_FAKTOR"}) Zeigen(n, !an);
    for (const char* n : {".TEMP_VOLUMENMESSUNG", ".TEMP_VERBRENNUNG_PGC", ".TEMP_VERBRENNUNG_E"}) Zeigen(n, an);
    // Older editions without the table change only the factors and temperatures.
    if (!edition_.KZahlTabelle) return;
    // Repeats the rules of KZahlTypGesetzt for the k-number entries, so a change to one of the two
    // methods belongs in both.
    const std::string v = P(".KZAHL_TYP")->GetInhalt();
    P(".KZAHL_TYP")->SetSichtbar(true);
    P(".KZAHL_KONST")->SetSichtbar(v == "1");
    P(".KZAHL_ERSATZ")->SetSichtbar(v != "1" && v != "9");
    for (const char* n : {"UMWERTUNGHON_TABELLE", "UMWERTUNGRHON_TABELLE"}) Zeigen(n, v == "9");
}

// Connected as the dialog of .DATEINAME_GASART only with KZahlTabelle, which KTabelle() requires.
// The import receives the file name and checksum parameters by reference.
bool TPB_Umwertung::TabelleOeffnen(bool NurLesen) {
    return KTabelle().Importieren(NurLesen, kDialog, *P(".DATEINAME_GASART"), *P(".PRUEFSUMME"));
}

} // namespace orifmod
