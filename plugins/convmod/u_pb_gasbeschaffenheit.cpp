/*
 * Turns constant row tables into the gas quality entries and decides which of them show. The
 * blocks filter their table by the edition's Nur and Ohne flags while they are built; flow
 * direction 2 gets the same table with FR2 added to names and items. Two rules then steer
 * visibility: VerfahrenAnwenden looks the method number up in kVerfahren, and LebendeGBHGesetzt
 * swaps constant and live blocks when the live switch changes. They read the public flags Coriolis
 * and ZweiFahrtrichtungen, so a caller sets these first and then runs the rule again.
 */
#include "plugins/convmod/u_pb_gasbeschaffenheit.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/u_fctools.h"
#include "framework/ueinheitparameter.h"
#include "framework/umodul.h"

#include <array>
#include <charconv>
#include <initializer_list>

namespace convmod {
namespace {

constexpr const char* kGBH = "UMWERTUNG.GASBESCHAFFENHEIT";


// ---- fixed and live values ---------------------------------------------------

using E = TConvmodEdition;
using A = fw::TZeilenArt;

// What a value row carries for the block's rules.
struct TGbhZeile {
    bool Haupt = false;      // the main composition (live: every composition import)
    bool Zusatz = false;     // the extra components, shown with live values only
    int BezeichnungFR2 = 0;  // the caption in flow direction 2 (0: the row's)
};
// The rows store the address of this object and of kZusatz, so both must have static storage.
constexpr TGbhZeile kHaupt{.Haupt = true};
constexpr TGbhZeile kZusatz{.Zusatz = true};
// The cast is unchecked: pass only rows whose Zusatz is null or points to a TGbhZeile. The AGA8
// rows carry a TAga8Zusatz and must not come here. Null stays null, so callers test the result.
const TGbhZeile* gbh(const TParamZeile& z) { return static_cast<const TGbhZeile*>(z.Zusatz); }

// In display order, Rang the creation order. Without the mole fractions a
// block holds the first six values (without nitrogen and the density ratio
// the first four), shown in creation order: nitrogen and the density ratio
// then follow the hydrogen.
constexpr TParamZeile kWerte[] = {
    {.Name = ".HO", .Art = A::Einheit, .Bezeichnung = 37, .Item = "Ho", .Einheit = 6, .Rang = 1},
    {.Name = ".RHON", .Art = A::Einheit, .Bezeichnung = 38, .Item = "Rhon", .Einheit = 5, .Rang = 2},
    {.Name = ".DV", .Art = A::Einheit, .Bezeichnung = 221, .Item = "DV", .Einheit = 33, .Rang = 6,
     .Nur = &E::Zusammensetzung},
    {.Name = ".xCH4", .Art = A::Einheit, .Bezeichnung = 271, .Item = "xCH4", .Einheit = 8, .Rang = 7,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".N2", .Art = A::Einheit, .Bezeichnung = 219, .Item = "N2", .Einheit = 8, .Rang = 5,
     .Nur = &E::Zusammensetzung},
    {.Name = ".CO2", .Art = A::Einheit, .Bezeichnung = 39, .Item = "CO2", .Einheit = 8, .Rang = 3},
    {.Name = ".xC2H6", .Art = A::Einheit, .Bezeichnung = 272, .Item = "xC2H6", .Einheit = 8, .Rang = 8,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xC3H8", .Art = A::Einheit, .Bezeichnung = 273, .Item = "xC3H8", .Einheit = 8, .Rang = 9,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xnC4H10", .Art = A::Einheit, .Bezeichnung = 274, .Item = "xnC4H10", .Einheit = 8, .Rang = 10,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xiC4H10", .Art = A::Einheit, .Bezeichnung = 275, .Item = "xiC4H10", .Einheit = 8, .Rang = 11,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".neoC5H12", .Art = A::Einheit, .Bezeichnung = 292, .Item = "neoC5H12", .Einheit = 8, .Rang = 18,
     .Nur = &E::Zusammensetzung, .Zusatz = &kZusatz},
    {.Name = ".xnC5H12", .Art = A::Einheit, .Bezeichnung = 276, .Item = "xnC5H12", .Einheit = 8, .Rang = 12,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xiC5H12", .Art = A::Einheit, .Bezeichnung = 277, .Item = "xiC5H12", .Einheit = 8, .Rang = 13,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xnC6H14", .Art = A::Einheit, .Bezeichnung = 278, .Item = "xnC6H14", .Einheit = 8, .Rang = 14,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".H2", .Art = A::Einheit, .Bezeichnung = 40, .Item = "H2", .Einheit = 8, .Rang = 4},
    {.Name = ".N2", .Art = A::Einheit, .Bezeichnung = 219, .Item = "N2", .Einheit = 8, .Rang = 5,
     .Nur = &E::N2UndDV, .Ohne = &E::Zusammensetzung},
    {.Name = ".DV", .Art = A::Einheit, .Bezeichnung = 221, .Item = "DV", .Einheit = 33, .Rang = 6,
     .Nur = &E::N2UndDV, .Ohne = &E::Zusammensetzung},
    {.Name = ".xO2", .Art = A::Einheit, .Bezeichnung = 279, .Item = "xO2", .Einheit = 8, .Rang = 15,
     .Nur = &E::Zusammensetzung, .Zusatz = &kHaupt},
    {.Name = ".xEthen", .Art = A::Einheit, .Bezeichnung = 290, .Item = "xEthen", .Einheit = 8, .Rang = 16,
     .Nur = &E::Zusammensetzung, .Zusatz = &kZusatz},
    {.Name = ".xPropen", .Art = A::Einheit, .Bezeichnung = 291, .Item = "xPropen", .Einheit = 8, .Rang = 17,
     .Nur = &E::Zusammensetzung, .Zusatz = &kZusatz},
};

// ---- the method table --------------------------------------------------------

// How a value shows under a method.
enum class TZeigen : std::uint8_t { Nein, Ja, Energie, Masse, NurFR2Energie, NurFR2Masse };
// What a method does to the live switch: Zeigen shows it, Aus stores "0" and hides it,
// AusOhneCoriolis does the same unless a mass meter is set.
enum class TLebend : std::uint8_t { Zeigen, Aus, AusOhneCoriolis };
// One row per method, filled by position in kVerfahren, so the order of the fields is part of the
// table.
struct TVerfahren {
    int Nummer;
    bool Aga8;
    TLebend Lebend;
    TZeigen Ho, Rhon, CO2, H2, N2, DV;
    bool Zusammensetzung;  // main composition; the extra one only with live values
};
using Z = TZeigen;
// Searched by Nummer, so the order of the rows is free, but a number may occur only once, as the
// last match would win. Read across, method 4 shows Ho, CO2, N2 and DV and hides Rhon and H2.
constexpr TVerfahren kVerfahren[] = {
    {1, false, TLebend::AusOhneCoriolis, Z::Energie, Z::Masse, Z::Nein, Z::Nein, Z::Nein, Z::Nein, false},
    {9, false, TLebend::Aus, Z::NurFR2Energie, Z::NurFR2Masse, Z::Nein, Z::Nein, Z::Nein, Z::Nein, false},
    {2, false, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Nein, Z::Nein, false},
    {3, false, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Nein, Z::Nein, Z::Nein, false},
    {4, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Ja, Z::Ja, false},
    {8, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Ja, Z::Ja, false},
    {5, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Ja, Z::Nein, Z::Ja, false},
    {6, false, TLebend::Zeigen, Z::Ja, Z::Nein, Z::Ja, Z::Nein, Z::Nein, Z::Ja, false},
    {7, true, TLebend::Zeigen, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Ja, Z::Nein, true},
};

// Resolves a table cell for one flow direction. With method 9 the cell of Ho is NurFR2Energie:
// false in direction 1, and in direction 2 true only while the energy calculation is active.
bool zeigen(TZeigen z, int Richtung, bool Energie, bool Masse) {
    switch (z) {
    case Z::Nein: return false;
    case Z::Ja: return true;
    case Z::Energie: return Energie;
    case Z::Masse: return Masse;
    case Z::NurFR2Energie: return Richtung == 2 && Energie;
    case Z::NurFR2Masse: return Richtung == 2 && Masse;
    }
    // Reached only by a value outside the enumeration; such a cell hides its entry.
    return false;
}

// The full name of the row ".LEBENDE_GBH" behind the block name kGBH; the two spellings must
// change together, as the row is looked up by this one. The same holds for kStrategie.
constexpr const char* kLebend = "UMWERTUNG.GASBESCHAFFENHEIT.LEBENDE_GBH";
constexpr const char* kStrategie = "UMWERTUNG.GASBESCHAFFENHEIT.ERSATZWERT_STRATEGIE";
constexpr const char* kAga8 = "GASBESCHAFFENHEIT.AGA8GRENZEN";
// Serves twice, as the name the block gives itself and as the key under which Feste finds it.
constexpr const char* kFeste1 = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE";
constexpr const char* kFeste2 = "UMWERTUNG.GASBESCHAFFENHEIT.FESTE_WERTE_FR2";
// The live blocks carry their parent's name; their rows are found by these keys.
constexpr const char* kLebende1 = "#LEBENDE_1";
constexpr const char* kLebende2 = "#LEBENDE_2";

constexpr fw::TWertZeile kStrategien[] = {{0, TextUngueltig}, {1, 157}, {2, 158}};

// In the rows of the constant and live blocks Bezeichnung is no caption but the flow direction, 1
// or 2, which the factory in the constructor hands on. The AGA8 row's 0 is not used there.
constexpr TParamZeile kZeilen[] = {
    {.Name = kAga8, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 0, .Nur = &TConvmodEdition::Aga8Grenzwertblock},
    {.Name = ".LEBENDE_GBH", .Art = fw::TZeilenArt::JaNein, .Bezeichnung = 155, .Item = "LebendeGBH", .Hilfe = 27},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = fw::TZeilenArt::Aufzaehl, .Bezeichnung = 156,
     .Item = "ErsatzwertStrategie",
     .Hilfe = 30, .Werte = kStrategien},
    {.Name = kFeste1, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 1},
    {.Name = kFeste2, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 2,
     .Nur = &TConvmodEdition::ZweiFahrtrichtungen},
    {.Name = kLebende1, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 1},
    {.Name = kLebende2, .Art = fw::TZeilenArt::Unterblock, .Bezeichnung = 2, .Nur = &TConvmodEdition::LebendeWerteFR2},
};


} // namespace

// ---- the AGA8 limits -----------------------------------------------------------

namespace {

// The AGA8-92DC components; per component the captions of the minimum, the
// maximum and the print line follow each other from kAga8Erste.
constexpr const char* kAga8Komponenten[] = {"CH4",   "N2",    "CO2",       "C2H6", "C3H8",
                                            "C4H10", "C5H12", "C6H14plus", "O2",   "H2"};
constexpr int kAga8Erste = 30010;
// The derived tables take their size from this count. A component inserted in the middle shifts
// the caption numbers of those behind it.
constexpr std::size_t kAga8Anzahl = std::size(kAga8Komponenten);

// A limit row's name ".<component>_MAX" and item "x<component>_max".
struct TGrenzName {
    // The longest component, C6H14plus, gives ".C6H14plus_MAX" with 14 characters, which leaves
    // room for the terminator. A component may have at most 10 characters.
    char Name[16] = {};
    char Item[16] = {};
};
// Writes the parts one after the other from the start of Ziel and adds no terminator, so the
// target must be zero-filled and used once. It runs in constant initialisers here, where a write
// past the buffer does not compile.
constexpr void anhaengen(char* Ziel, std::initializer_list<const char*> Teile) {
    for (const char* t : Teile)
        while (*t) *Ziel++ = *t++;
}
// The even index 2 * i holds the maximum of component i, the odd one its minimum. The array is
// static because kAga8Zeilen keeps pointers into it.
constexpr auto kAga8Namen = [] {
    std::array<TGrenzName, 2 * kAga8Anzahl> n{};
    for (std::size_t i = 0; i < kAga8Anzahl; ++i) {
        anhaengen(n[2 * i].Name, {".", kAga8Komponenten[i], "_MAX"});
        anhaengen(n[2 * i].Item, {"x", kAga8Komponenten[i], "_max"});
        anhaengen(n[2 * i + 1].Name, {".", kAga8Komponenten[i], "_MIN"});
        anhaengen(n[2 * i + 1].Item, {"x", kAga8Komponenten[i], "_min"});
    }
    return n;
}();
constexpr auto kAga8Druck = [] {
    std::array<TAga8Zusatz, kAga8Anzahl> d{};
    for (std::size_t i = 0; i < kAga8Anzahl; ++i) d[i].Druckzeile = kAga8Erste + 3 * static_cast<int>(i) + 2;
    return d;
}();
// Two rows per component in the index order of kAga8Namen; the constructor of TPB_Aga8Grenzwerte
// relies on this pairing.
constexpr auto kAga8Zeilen = [] {
    std::array<TParamZeile, 2 * kAga8Anzahl> z{};
    for (std::size_t i = 0; i < 2 * kAga8Anzahl; ++i) {
        const int komponente = static_cast<int>(i / 2);
        const bool min = i % 2 == 1;
        // Adding !min puts the maximum one caption and one rank behind the minimum. For i = 4, the
        // CO2 maximum, that gives caption 30017 and rank 5; for i = 5, its minimum, 30016 and rank
        // 4.
        z[i] = {.Name = kAga8Namen[i].Name, .Art = A::Einheit, .Bezeichnung = kAga8Erste + 3 * komponente + !min,
                .Item = kAga8Namen[i].Item, .Einheit = 8, .Hilfe = 14,
                .Rang = static_cast<std::int16_t>(2 * komponente + !min), .Zusatz = &kAga8Druck[i / 2]};
    }
    return z;
}();

} // namespace

std::span<const TParamZeile> Aga8Zeilen() { return kAga8Zeilen; }

TPB_Aga8Grenzwerte::TPB_Aga8Grenzwerte(const TConvmodEdition& Edition)
    : fw::TZeilenBlock(kAga8, Text(TextAga8Titel)) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "SGerg88"}, Aga8Zeilen());
    // The minimum of a component never above its maximum.
    for (std::size_t i = 0; i < kAga8Zeilen.size(); i += 2) {
        // The even row is the maximum and the next one its minimum, hence the step of two.
        fw::TParameter* max = Eintraege.P(kAga8Zeilen[i].Name);
        fw::TParameter* min = Eintraege.P(kAga8Zeilen[i + 1].Name);
        // Each handler checks the incoming text against the stored value of its partner and sets
        // ab when the pair does not fit. To move a range from 1 to 5 up to 7 to 9, set the maximum
        // first, since 7 would be checked against the stored 5.
        min->OnSetInhalt = [max](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(t, max->GetInhalt()); };
        max->OnSetInhalt = [min](const std::string& t, bool& ab) { ab = !fw::MinMaxPruefen(min->GetInhalt(), t); };
    }
}

// ---- TRichtungsZeilen ---------------------------------------------------------

TRichtungsZeilen::TRichtungsZeilen(std::span<const TParamZeile> Zeilen, int Richtung) {
    // Copies the rows but not their strings; in direction 1 they go on pointing to the constant
    // table.
    zeilen_.assign(Zeilen.begin(), Zeilen.end());
    if (Richtung != 2) return;
    // A deque never moves its elements on emplace_back, so the c_str pointers already given to
    // rows stay valid; a vector would break them as it grows. A null name or item stays null.
    const auto fr2 = [this](const char* t) { return t ? texte_.emplace_back(std::string(t) + "FR2").c_str() : t; };
    for (TParamZeile& z : zeilen_) {
        // ".HO" becomes ".HOFR2" and its item "Ho" becomes "HoFR2", which keeps both directions
        // apart within the object "SGerg88".
        z.Name = fr2(z.Name);
        z.Item = fr2(z.Item);
        // Only the group import carries a caption of its own for direction 2, number 372; the
        // other rows keep theirs.
        if (const TGbhZeile* g = gbh(z); g && g->BezeichnungFR2) z.Bezeichnung = g->BezeichnungFR2;
    }
}

// ---- TPB_GBHFesteWerte -------------------------------------------------------

TPB_GBHFesteWerte::TPB_GBHFesteWerte(const TConvmodEdition& Edition, int Richtung)
    : fw::TParameterBlock(Richtung == 2 ? kFeste2 : kFeste1,
                          Edition.ZweiFahrtrichtungen
                              ? fw::TextFormatiert(175, {Richtung == 2 ? Text(247) : std::string()})
                              : Text(175),
                          fw::BearbeitungKeine),
      suffix_(Richtung == 2 ? "FR2" : ""), zeilen_(kWerte, Richtung) {
    // The rows point into zeilen_, which is declared before werte_ and so is built earlier and
    // destroyed later than the entries made from it.
    werte_.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "SGerg88", .Hilfe = 102}, zeilen_.Zeilen());
}

fw::TParamListe TPB_GBHFesteWerte::GetKinder() { return werte_.Liste(); }

// Adds the direction's suffix, so callers use the plain name in both directions: ".HO" finds
// ".HOFR2" in block 2. The result is null for a value the edition does not have.
fw::TParameter* TPB_GBHFesteWerte::Wert(std::string_view Suffix) const {
    return werte_.P(std::string(Suffix) + suffix_);
}

// Touches the tagged rows only; the six basic values are left to VerfahrenAnwenden. It walks the
// whole table, so Sichtbar also gets names that the edition left out.
void TPB_GBHFesteWerte::ZusammensetzungZeigen(bool Haupt, bool Zusatz) {
    for (const TParamZeile& z : zeilen_.Zeilen())
        if (const TGbhZeile* g = gbh(z); g && (g->Haupt || g->Zusatz)) werte_.Sichtbar(z.Name, g->Haupt ? Haupt : Zusatz);
}

void TPB_GBHFesteWerte::ErsatzwerteAnzeigen(bool Lebend) {
    // Does nothing while the main composition is absent or hidden, so ZusammensetzungZeigen has to
    // come first. ".xCH4" stands for the whole group.
    if (!Wert(".xCH4") || !Wert(".xCH4")->GetSichtbar()) return;
    for (const TParamZeile& z : zeilen_.Zeilen())
        if (const TGbhZeile* g = gbh(z); g && g->Zusatz) werte_.Sichtbar(z.Name, Lebend);
    // Needs no null test: these rows depend on the same edition flag as ".xCH4", which was found
    // above. The second caption names the merged pair entered as one constant.
    Wert(".xnC5H12")->Bezeichnung = Text(Lebend ? 276 : 296);
    Wert(".xC2H6")->Bezeichnung = Text(Lebend ? 272 : 344);
    Wert(".xC3H8")->Bezeichnung = Text(Lebend ? 273 : 345);
}

// ---- TPB_GBHLebendeWerte -----------------------------------------------------

namespace {

constexpr const char* kGruppe[] = {"Datentyp=7", "Art=11"};
constexpr const char* kHon[] = {"Datentyp=7", "Groesse=1004", "Art=4"};
constexpr const char* kRhon[] = {"Datentyp=7", "Groesse=1003", "Art=4"};
// For builds without the mole fractions: the source is chosen by Einheit instead of Groesse.
constexpr const char* kRhonAlt[] = {"Datentyp=7", "Einheit=5", "Art=4"};
constexpr const char* kWert[] = {"Datentyp=7", "Groesse=1006", "Art=4"};
constexpr const char* kDV[] = {"Datentyp=7", "Groesse=0", "Art=4"};
constexpr const char* kAnteil[] = {"Datentyp=3", "Groesse=1006"};
constexpr const char* kStatus[] = {"Datentyp=5"};
constexpr const char* kStatusAlt[] = {"Datentyp=5", "Einheit=0"};
// Neither Haupt nor Zusatz is set, so ZusammensetzungZeigen leaves the group import alone.
constexpr TGbhZeile kGruppeZeile{.BezeichnungFR2 = 372};

// The group import, or in the older builds one import per value: in display
// order, Rang the creation order. Without the mole fractions the first seven
// (without nitrogen and the density ratio five), shown in creation order.
constexpr TParamZeile kImporte[] = {
    {.Name = ".GRUPPE", .Art = A::Import, .Bezeichnung = 360, .Item = "ImpGruppe", .Hilfe = 102,
     .Kriterien = kGruppe, .Nur = &E::Gruppenimport, .Zusatz = &kGruppeZeile},
    {.Name = ".HON", .Art = A::Import, .Bezeichnung = 159, .Item = "ImpHon", .Rang = 1, .Kriterien = kHon,
     .Ohne = &E::Gruppenimport},
    {.Name = ".RHON", .Art = A::Import, .Bezeichnung = 160, .Item = "ImpRhon", .Rang = 2, .Kriterien = kRhon,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport},
    {.Name = ".RHON", .Art = A::Import, .Bezeichnung = 160, .Item = "ImpRhon", .Rang = 2, .Kriterien = kRhonAlt,
     .Ohne = &E::Zusammensetzung},
    {.Name = ".DV", .Art = A::Import, .Bezeichnung = 220, .Item = "ImpDV", .Rang = 6, .Kriterien = kDV,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport},
    {.Name = ".IMP_CH4", .Art = A::Import, .Bezeichnung = 280, .Item = "ImpCH4", .Rang = 8, .Kriterien = kAnteil,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".N2", .Art = A::Import, .Bezeichnung = 218, .Item = "ImpN2", .Rang = 5, .Kriterien = kWert,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport},
    {.Name = ".CO2", .Art = A::Import, .Bezeichnung = 161, .Item = "ImpCO2", .Rang = 3, .Kriterien = kWert,
     .Ohne = &E::Gruppenimport},
    {.Name = ".IMP_C2H6", .Art = A::Import, .Bezeichnung = 281, .Item = "ImpC2H6", .Rang = 9, .Kriterien = kAnteil,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_C3H8", .Art = A::Import, .Bezeichnung = 282, .Item = "ImpC3H8", .Rang = 10, .Kriterien = kAnteil,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_nC4H10", .Art = A::Import, .Bezeichnung = 283, .Item = "ImpnC4H10", .Rang = 11,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_iC4H10", .Art = A::Import, .Bezeichnung = 284, .Item = "ImpiC4H10", .Rang = 12,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_NEOC5H12", .Art = A::Import, .Bezeichnung = 295, .Item = "ImpneoC5H12", .Rang = 19,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_nC5H12", .Art = A::Import, .Bezeichnung = 285, .Item = "ImpnC5H12", .Rang = 13,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_iC5H12", .Art = A::Import, .Bezeichnung = 286, .Item = "ImpiC5H12", .Rang = 14,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_nC6H14", .Art = A::Import, .Bezeichnung = 287, .Item = "ImpnC6H14", .Rang = 15,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".H2", .Art = A::Import, .Bezeichnung = 162, .Item = "ImpH2", .Rang = 4, .Kriterien = kWert,
     .Ohne = &E::Gruppenimport},
    {.Name = ".N2", .Art = A::Import, .Bezeichnung = 218, .Item = "ImpN2", .Rang = 5, .Kriterien = kWert,
     .Nur = &E::N2UndDV, .Ohne = &E::Zusammensetzung},
    {.Name = ".DV", .Art = A::Import, .Bezeichnung = 220, .Item = "ImpDV", .Rang = 6, .Kriterien = kDV,
     .Nur = &E::N2UndDV, .Ohne = &E::Zusammensetzung},
    {.Name = ".IMP_O2", .Art = A::Import, .Bezeichnung = 288, .Item = "ImpO2", .Rang = 16, .Kriterien = kAnteil,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_ETHEN", .Art = A::Import, .Bezeichnung = 293, .Item = "ImpEthen", .Rang = 17, .Kriterien = kAnteil,
     .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".IMP_PROPEN", .Art = A::Import, .Bezeichnung = 294, .Item = "ImpPropen", .Rang = 18,
     .Kriterien = kAnteil, .Nur = &E::Zusammensetzung, .Ohne = &E::Gruppenimport, .Zusatz = &kHaupt},
    {.Name = ".STATUS", .Art = A::Import, .Bezeichnung = 196, .Item = "ImpStatus", .Rang = 7, .Kriterien = kStatus,
     .Nur = &E::N2UndDV, .Ohne = &E::Gruppenimport},
    {.Name = ".STATUS", .Art = A::Import, .Bezeichnung = 196, .Item = "ImpStatus", .Rang = 7,
     .Kriterien = kStatusAlt, .Ohne = &E::N2UndDV},
};

} // namespace

// The span covers the rows of all editions, so ".N2" and ".DV" occur twice under conditions that
// exclude each other. A reader has to apply Nur and Ohne before searching by name.
std::span<const TParamZeile> GbhWerteZeilen() { return kWerte; }
std::span<const TParamZeile> GbhImportZeilen() { return kImporte; }

TPB_GBHLebendeWerte::TPB_GBHLebendeWerte(const TConvmodEdition& Edition, int Richtung)
    : fw::TParameterBlock(kGBH, Richtung == 2 ? Text(247) + " " + Text(176) : Text(176), fw::BearbeitungKeine),
      zeilen_(kImporte, Richtung) {
    // Both live blocks take the name kGBH, so only the FR2 suffix of the rows tells their entries
    // apart.
    werte_.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "SGerg88"}, zeilen_.Zeilen());
}

void TPB_GBHLebendeWerte::ZusammensetzungZeigen(bool Wert) {
    for (const TParamZeile& z : zeilen_.Zeilen())
        if (const TGbhZeile* g = gbh(z); g && g->Haupt) werte_.Sichtbar(z.Name, Wert);
}

fw::TParamListe TPB_GBHLebendeWerte::GetKinder() { return werte_.Liste(); }

// ---- TPB_Gasbeschaffenheit ---------------------------------------------------

TPB_Gasbeschaffenheit::TPB_Gasbeschaffenheit(const TConvmodEdition& Edition)
    : fw::TParameterBlock(kGBH, Text(36), fw::BearbeitungKeine), edition_(Edition) {
    // The factory makes the sub-blocks and picks the class by the row's name. edition_ is a
    // reference, so the edition must outlive this block.
    Bauen<TConvmodEdition>(eintraege_, edition_, Name, "SGerg88", kZeilen,
                           [this](const TParamZeile& z) -> std::unique_ptr<fw::TBasisParam> {
                               // A string_view compares the characters; comparing the bare
                               // pointers would compare addresses.
                               const std::string_view n = z.Name;
                               if (n == kAga8) return std::make_unique<TPB_Aga8Grenzwerte>(edition_);
                               if (n == kFeste1 || n == kFeste2)
                                   return std::make_unique<TPB_GBHFesteWerte>(edition_, z.Bezeichnung);
                               // The rest are the live blocks. A new sub-block row with another
                               // class needs its own branch above, or it would become a live
                               // block.
                               return std::make_unique<TPB_GBHLebendeWerte>(edition_, z.Bezeichnung);
                           });
    // The switch row has no edition condition, so the lookup finds it in every build.
    eintraege_.P(kLebend)->OnInhaltGesetzt = [this](const std::string&) { LebendeGBHGesetzt(); };
}

fw::TParamListe TPB_Gasbeschaffenheit::GetKinder() { return eintraege_.Liste(); }

// The cast relies on the factory, which puts this class under these two keys. Null passes through,
// so callers test direction 2.
TPB_GBHFesteWerte* TPB_Gasbeschaffenheit::Feste(int Richtung) const {
    return static_cast<TPB_GBHFesteWerte*>(eintraege_.Eintrag(Richtung == 2 ? kFeste2 : kFeste1));
}

TPB_GBHLebendeWerte* TPB_Gasbeschaffenheit::Lebende(int Richtung) const {
    return static_cast<TPB_GBHLebendeWerte*>(eintraege_.Eintrag(Richtung == 2 ? kLebende2 : kLebende1));
}

// Dereferences the entry, so call it only in an edition with Aga8Grenzwertblock. VerfahrenAnwenden
// looks the block up itself, as it also runs without one.
TPB_Aga8Grenzwerte& TPB_Gasbeschaffenheit::Aga8() const {
    return *static_cast<TPB_Aga8Grenzwerte*>(eintraege_.Eintrag(kAga8));
}

void TPB_Gasbeschaffenheit::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // Derives the visibility again from the stored switch, after the base class has done its
    // refresh.
    LebendeGBHGesetzt();
}

void TPB_Gasbeschaffenheit::LebendeGBHGesetzt() {
    const bool lebend = eintraege_.Inhalt(kLebend) == "1";
    eintraege_.Sichtbar(kStrategie, lebend);
    // Both are null in builds without a second direction, hence the tests below.
    TPB_GBHFesteWerte* f2 = Feste(2);
    TPB_GBHLebendeWerte* l2 = Lebende(2);
    // With one flow direction the constant caption is the string as it stands.
    Feste(1)->Bezeichnung = lebend ? Text(178) : f2 ? fw::TextFormatiert(175, {std::string()}) : Text(175);
    // The constants of direction 1 are not hidden with live values; they only change caption and
    // show the extra components on their own.
    Feste(1)->ErsatzwerteAnzeigen(lebend);
    if (lebend) {
        Lebende(1)->SetSichtbar(true);
        // ErsatzwerteAnzeigen acts only where ".xCH4" reports itself visible; the call stands
        // before the block is hidden here and after it is shown in the other branch.
        if (f2) f2->ErsatzwerteAnzeigen(true);
        if (l2) l2->SetSichtbar(ZweiFahrtrichtungen);
        if (f2) f2->SetSichtbar(false);
    } else {
        Lebende(1)->SetSichtbar(false);
        if (l2) l2->SetSichtbar(false);
        // The edition decides whether the second block exists, this flag whether it shows.
        if (f2) f2->SetSichtbar(ZweiFahrtrichtungen);
        if (f2) f2->ErsatzwerteAnzeigen(false);
    }
}

void TPB_Gasbeschaffenheit::SetMassezaehler(bool Coriolis_, const std::string& Verfahren) {
    // The flag must be stored first, because VerfahrenAnwenden reads it for the live switch.
    Coriolis = Coriolis_;
    VerfahrenAnwenden(Verfahren);
}

void TPB_Gasbeschaffenheit::VerfahrenAnwenden(const std::string& Verfahren) {
    int nummer = 0;
    const auto [ende, fehler] = std::from_chars(Verfahren.data(), Verfahren.data() + Verfahren.size(), nummer);
    // The whole text must be a number. "7" passes; an empty text, "7a" or " 7" leaves everything
    // as it was.
    if (fehler != std::errc() || ende != Verfahren.data() + Verfahren.size()) return;
    // Stays null for a number that is not in the table. The table's rules are then skipped, but
    // the steps after this block still run.
    const TVerfahren* v = nullptr;
    for (const TVerfahren& z : kVerfahren)
        if (z.Nummer == nummer) v = &z;
    if (v) {
        // Without a module both calculations count as inactive, so method 1 hides Ho and Rhon.
        IUmwerterModul* modul = fw::ModulSchnittstelle<IUmwerterModul>(Modul());
        const bool energie = modul && modul->IstVeBerechnungAktiv();
        const bool masse = modul && modul->IstVmBerechnungAktiv();
        if (auto* a = dynamic_cast<TPB_Aga8Grenzwerte*>(eintraege_.Eintrag(kAga8))) a->SetSichtbar(v->Aga8);
        // Method 1 with a mass meter takes neither branch: the switch keeps its value here and is
        // shown by the last line.
        if (v->Lebend == TLebend::Zeigen) {
            eintraege_.Sichtbar(kLebend, true);
        } else if (v->Lebend == TLebend::Aus || !Coriolis) {
            // Stores "0" before lebend is read below, so the composition is not shown by a switch
            // that has just been turned off.
            eintraege_.P(kLebend)->SetInhalt("0");
            eintraege_.Sichtbar(kLebend, false);
        }
        const bool lebend = eintraege_.Inhalt(kLebend) == "1";
        for (int r = 1; r <= 2; ++r) {
            if (!Feste(r)) continue;
            TPB_GBHFesteWerte& f = *Feste(r);
            const std::pair<const char*, TZeigen> werte[] = {{".HO", v->Ho},  {".RHON", v->Rhon}, {".CO2", v->CO2},
                                                             {".H2", v->H2},  {".N2", v->N2},     {".DV", v->DV}};
            // Values the edition lacks, such as ".N2" without N2UndDV, come back null and are
            // passed over.
            for (const auto& [suffix, z] : werte)
                if (fw::TParameter* p = f.Wert(suffix)) p->SetSichtbar(zeigen(z, r, energie, masse));
            // Must precede ErsatzwerteAnzeigen, which looks at the visibility set here.
            f.ZusammensetzungZeigen(v->Zusammensetzung, v->Zusammensetzung && lebend);
            // The captions of the merged pairs follow the composition shown.
            if (v->Zusammensetzung) f.ErsatzwerteAnzeigen(lebend);
        }
    }
    // In these builds the composition imports show with method 7 only, the one row of kVerfahren
    // with Zusammensetzung set. An unknown number hides them too.
    if (!edition_.LebendeZusammensetzung)
        for (int r = 1; r <= 2; ++r)
            if (TPB_GBHLebendeWerte* l = Lebende(r)) l->ZusammensetzungZeigen(nummer == 7);
    TPB_GBHFesteWerte& f1 = *Feste(1);
    // The block shows as long as one of the six basic values of direction 1 does. Method 1 with
    // only the energy calculation active shows ".HO", and that keeps the block visible.
    bool sichtbar = false;
    for (const char* s : {".HO", ".RHON", ".CO2", ".H2", ".N2", ".DV"})
        if (fw::TParameter* p = f1.Wert(s)) sichtbar = sichtbar || p->GetSichtbar();
    SetSichtbar(sichtbar);
    // Comes last to override the hiding above: a mass meter offers live values with every method
    // but 9.
    if (Coriolis && nummer != 9) eintraege_.Sichtbar(kLebend, true);
}

} // namespace convmod
