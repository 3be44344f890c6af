/*
 * Builds the parameter pages of the automatic calibration from constant tables, with edition flags
 * deciding which rows exist. TPB_T9Kal creates and owns four of the pages and hands them out
 * through GetKinder; the run-up page TPB_Hochlauf stands apart from it. Two pages also control
 * visibility: TPB_2Punkt shows the CO2 factors depending on a yes/no parameter, and TPB_1Punkt
 * shows time and weekday depending on the cycle. Both work this out when the controlling parameter
 * is set and again in Aktualisieren, so a freshly loaded state and an edited one follow the same
 * rule.
 */
#include "plugins/qlvmod/u_pb_autokal.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparameter.h"

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;
using E = TQlvEdition;
// All six pages use this name, so their rows share one prefix: .KAL_ZYKLUS is addressed as
// AUTOKAL.KAL_ZYKLUS. Keep suffixes distinct across the pages, as the P1, P2 and Null prefixes do.
constexpr const char* kName = "AUTOKAL";
constexpr const char* kObjekt = "Autokal";

// Listing follows the array and creation follows Rang: .HOCH_TEMPMINTO comes last in the list but
// is created before .HOCH_TEMPMIN (Rang 3 against 4).
constexpr TZeile kHochlauf[] = {
    {.Name = ".HOCH_STABTO", .Art = Einheit, .Bezeichnung = 247, .Item = "Hoch_StabTO", .Einheit = 30,
     .Nur = &E::HochlaufTimeout},
    {.Name = ".HOCH_STAB_TIEFE", .Art = Einheit, .Bezeichnung = 13, .Item = "Hoch_StabTiefe", .Einheit = 33, .Rang = 1},
    {.Name = ".HOCH_STABTEMP", .Art = Einheit, .Bezeichnung = 248, .Item = "Hoch_StabTemp", .Einheit = 3, .Rang = 2},
    {.Name = ".HOCH_TEMPMIN", .Art = Einheit, .Bezeichnung = 314, .Item = "Hoch_TempMin", .Einheit = 3, .Rang = 4},
    {.Name = ".HOCH_TEMPMINTO", .Art = Einheit, .Bezeichnung = 313, .Item = "Hoch_TempMinTO", .Einheit = 33, .Rang = 3},
};

// These rows carry no edition condition of their own; TPB_AutoKal checks Annahmegrenzen once for
// the whole table.
constexpr TZeile kAnnahme[] = {
    {.Name = ".N2_IOFFMAX", .Art = Einheit, .Bezeichnung = 230, .Item = "N2_IOFFMAX", .Einheit = 33},
    {.Name = ".N2_CO2MAX", .Art = Einheit, .Bezeichnung = 231, .Item = "N2_CO2MAX", .Einheit = 33},
    {.Name = ".N2_WLFMAX", .Art = Einheit, .Bezeichnung = 232, .Item = "N2_WLFMAX", .Einheit = 33},
    {.Name = ".CH4_AMAX", .Art = Einheit, .Bezeichnung = 233, .Item = "CH4_AMAX", .Einheit = 33},
    {.Name = ".CH4_CO2MAX", .Art = Einheit, .Bezeichnung = 234, .Item = "CH4_CO2MAX", .Einheit = 33},
    {.Name = ".CH4_WLFMIN", .Art = Einheit, .Bezeichnung = 235, .Item = "CH4_WLFMIN", .Einheit = 33},
    {.Name = ".KG_AMIN", .Art = Einheit, .Bezeichnung = 236, .Item = "KG_AMIN", .Einheit = 33},
    {.Name = ".KG_CO2MIN", .Art = Einheit, .Bezeichnung = 237, .Item = "KG_CO2MIN", .Einheit = 33},
    {.Name = ".KG_WLFMAX", .Art = Einheit, .Bezeichnung = 238, .Item = "KG_WLFMAX", .Einheit = 33},
};

constexpr TExportZeile kMeldung[] = {
    {.Item = "Exp_Kalibrierung", .Name = 14, .Datentyp = 4},
};

constexpr TZeile kNullung[] = {
    {.Name = ".NULL_STABTO", .Art = Einheit, .Bezeichnung = 247, .Item = "Null_StabTO", .Einheit = 30,
     .Nur = &E::StabilitaetsTimeouts},
    {.Name = ".Null_STAB_TIEFE", .Art = Einheit, .Bezeichnung = 13, .Item = "Null_StabTiefe", .Einheit = 33},
    {.Name = ".Null_STABEINLAUF", .Art = Einheit, .Bezeichnung = 80, .Item = "Null_StabEinlauf", .Einheit = 30},
    {.Name = ".Null_STABALPHA", .Art = Einheit, .Bezeichnung = 318, .Item = "Null_StabAlpha", .Einheit = 33},
};

// The three factors start hidden and are shown by CO2FaktorenZeigen. They depend on the same flag
// as .CO2_KAL_KONSTANT, so the switch and the factors exist together or not at all.
constexpr TZeile kZweiPunkt[] = {
    {.Name = ".P2_STABTO", .Art = Einheit, .Bezeichnung = 247, .Item = "P2_StabTO", .Einheit = 30,
     .Nur = &E::StabilitaetsTimeouts},
    {.Name = ".CO2_KAL_KONSTANT", .Art = JaNein, .Bezeichnung = 455, .Item = "CO2_KalKonstant", .Hilfe = 13, .Rang = 4,
     .Nur = &E::CO2Faktoren},
    {.Name = ".CO2_F1", .Art = Param, .Bezeichnung = 456, .Item = "CO2_F1", .Hilfe = 13, .Sichtbar = false, .Rang = 5,
     .Nur = &E::CO2Faktoren},
    {.Name = ".CO2_F2", .Art = Param, .Bezeichnung = 457, .Item = "CO2_F2", .Hilfe = 13, .Sichtbar = false, .Rang = 6,
     .Nur = &E::CO2Faktoren},
    {.Name = ".CO2_F3", .Art = Param, .Bezeichnung = 458, .Item = "CO2_F3", .Hilfe = 13, .Sichtbar = false, .Rang = 7,
     .Nur = &E::CO2Faktoren},
    {.Name = ".P2_STAB_TIEFE", .Art = Einheit, .Bezeichnung = 13, .Item = "P2_StabTiefe", .Einheit = 33, .Rang = 1},
    {.Name = ".P2_STABEINLAUF", .Art = Einheit, .Bezeichnung = 80, .Item = "P2_StabEinlauf", .Einheit = 30, .Rang = 2},
    {.Name = ".P2_STABALPHA", .Art = Einheit, .Bezeichnung = 318, .Item = "P2_StabAlpha", .Einheit = 33, .Rang = 3},
};

const char* const kMeldungKriterium[] = {"Datentyp=4"};

// Pairs of stored value and caption string number. ZyklusGeaendert calculates with the stored
// value: a multiple of 7 other than 0 also asks for a weekday, so a new entry has to fit that
// rule.
constexpr fw::TWertZeile kZyklen[] = {{0, 433}, {1, 434}, {2, 435},   {3, 436},   {4, 437},   {5, 438},
                                      {6, 439}, {7, 440}, {14, 441}, {28, 442}, {56, 443}, {84, 444}};
constexpr fw::TWertZeile kWochentage[] = {{0, 374}, {1, 375}, {2, 376}, {3, 377}, {4, 378}, {5, 379}, {6, 380}};

// The quality figures of CO2 are created before those of CH; editions with
// GueteCO2 also list them first.
constexpr TZeile kEinPunkt[] = {
    {.Name = ".P1_STABTO", .Art = Einheit, .Bezeichnung = 247, .Item = "P1_StabTO", .Einheit = 30,
     .Nur = &E::StabilitaetsTimeouts},
    {.Name = ".P1_STAB_TIEFE", .Art = Einheit, .Bezeichnung = 13, .Item = "P1_StabTiefe", .Einheit = 33, .Rang = 1},
    {.Name = ".P1_STABEINLAUF", .Art = Einheit, .Bezeichnung = 80, .Item = "P1_StabEinlauf", .Einheit = 30, .Rang = 2},
    {.Name = ".P1_STABALPHA", .Art = Einheit, .Bezeichnung = 318, .Item = "P1_StabAlpha", .Einheit = 33, .Rang = 3},
    {.Name = ".IMP_STARTKAL", .Art = Import, .Bezeichnung = 244, .Item = "Imp_StartKal", .Hilfe = 4, .Rang = 4,
     .Kriterien = kMeldungKriterium, .Nur = &E::ZyklusAuswahl},
    {.Name = ".IMP_STARTKAL", .Art = Import, .Bezeichnung = 244, .Item = "Imp_StartKal", .Hilfe = 4, .Rang = 4,
     .Ohne = &E::ZyklusAuswahl},
    {.Name = ".KAL_NACH_SONDER", .Art = Einheit, .Bezeichnung = 319, .Item = "KalNachSonder", .Einheit = 204, .Rang = 5,
     .Nur = &E::ZyklusAuswahl},
    {.Name = ".KAL_NACH_SONDER", .Art = Einheit, .Bezeichnung = 319, .Item = "KalNachSonder", .Einheit = 33, .Rang = 5,
     .Ohne = &E::ZyklusAuswahl},
    {.Name = ".KAL_ZYKLUS", .Art = Aufzaehl, .Bezeichnung = 245, .Item = "KalZyklus", .Hilfe = 4, .Rang = 6,
     .Werte = kZyklen, .Nur = &E::ZyklusAuswahl},
    {.Name = ".KAL_ZYKLUS", .Art = Einheit, .Bezeichnung = 245, .Item = "KalZyklus", .Einheit = 33, .Hilfe = 4,
     .Rang = 6, .Ohne = &E::ZyklusAuswahl},
    {.Name = ".KAL_WOCHENTAG", .Art = Aufzaehl, .Bezeichnung = 372, .Item = "KalWochentag", .Hilfe = 4, .Rang = 7,
     .Werte = kWochentage, .Nur = &E::ZyklusAuswahl},
    {.Name = ".KAL_UHRZEIT", .Art = Einheit, .Bezeichnung = 351, .Item = "KalUhrzeit", .Einheit = 24, .Hilfe = 4,
     .Rang = 8},
    {.Name = ".GUETE_CO2_IREF", .Art = Einheit, .Bezeichnung = 320, .Item = "GueteCO2_Iref", .Einheit = 33, .Rang = 9,
     .Nur = &E::GueteCO2},
    {.Name = ".GUETE_CO2_IMESS", .Art = Einheit, .Bezeichnung = 321, .Item = "GueteCO2_Imess", .Einheit = 33,
     .Rang = 10, .Nur = &E::GueteCO2},
    {.Name = ".GUETE_CO2_CO2", .Art = Einheit, .Bezeichnung = 322, .Item = "GueteCO2_CO2", .Einheit = 8, .Rang = 10,
     .Nur = &E::GueteCO2},
    {.Name = ".GUETE_CH_IREF", .Art = Einheit, .Bezeichnung = 323, .Item = "GueteCH_Iref", .Einheit = 33, .Rang = 11},
    {.Name = ".GUETE_CH_A", .Art = Einheit, .Bezeichnung = 324, .Item = "GueteCH_A", .Einheit = 33, .Rang = 12},
    {.Name = ".GUETE_CO2_IREF", .Art = Einheit, .Bezeichnung = 320, .Item = "GueteCO2_Iref", .Einheit = 33, .Rang = 9,
     .Ohne = &E::GueteCO2},
    {.Name = ".GUETE_CO2_IMESS", .Art = Einheit, .Bezeichnung = 321, .Item = "GueteCO2_Imess", .Einheit = 33,
     .Rang = 10, .Ohne = &E::GueteCO2},
    {.Name = ".GUETE_UWLD", .Art = Einheit, .Bezeichnung = 325, .Item = "GueteUWLD", .Einheit = 33, .Rang = 13},
    {.Name = ".GUETE_HON", .Art = Einheit, .Bezeichnung = 426, .Item = "GueteHon", .Einheit = 33, .Rang = 14,
     .Nur = &E::GueteHon},
};

} // namespace

TPB_Hochlauf::TPB_Hochlauf(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 51) {
    SeiteSetzen(363);
    ParameterErzeugen(kHochlauf, kObjekt);
}

// The acceptance limits depend on the edition, but the export is created in every case. The object
// is therefore needed even where GetKinder does not list it.
TPB_AutoKal::TPB_AutoKal(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 15) {
    SeiteSetzen(363);
    if (Edition.Annahmegrenzen) ParameterErzeugen(kAnnahme, kObjekt);
    ExporteErzeugen(kMeldung, kObjekt);
}

TPB_Nullung::TPB_Nullung(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 315) {
    ParameterErzeugen(kNullung, kObjekt);
}

TPB_2Punkt::TPB_2Punkt(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 316) {
    ParameterErzeugen(kZweiPunkt, kObjekt);
    // Editions without CO2Faktoren have no such parameter, so the lookup gives null and no handler
    // is attached.
    if (fw::TParameter* p = Param(".CO2_KAL_KONSTANT"))
        p->OnInhaltGesetzt = [this](const std::string&) { CO2FaktorenZeigen(); };
}

// The factors are set after the base class has refreshed the page, so their visibility is decided
// last.
void TPB_2Punkt::Aktualisieren() {
    TPB_Tabelle::Aktualisieren();
    CO2FaktorenZeigen();
}

// Only the content "1" shows the factors; any other content, including an empty one, hides them.
// The first check leaves editions without the switch untouched.
void TPB_2Punkt::CO2FaktorenZeigen() {
    const fw::TEintraege& e = Eintraege;
    if (!e.Eintrag(".CO2_KAL_KONSTANT")) return;
    e.Sichtbar(".CO2_F1", e.Inhalt(".CO2_KAL_KONSTANT") == "1");
    // .CO2_F2 and .CO2_F3 take over the state read back from .CO2_F1 instead of testing the switch
    // again, so the line above has to run first.
    e.Zeigen({".CO2_F2", ".CO2_F3"}, e.IstSichtbar(".CO2_F1"));
}

TPB_1Punkt::TPB_1Punkt(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 317) {
    // Some names occur twice in the table, once with Nur and once with Ohne on the same flag, so
    // one variant is created. With ZyklusAuswahl, .KAL_ZYKLUS is a choice from kZyklen; without
    // it, a value with a unit.
    ParameterErzeugen(kEinPunkt, kObjekt);
    // The flag has to be tested as well as the pointer, because .KAL_ZYKLUS exists in the other
    // editions too, where no weekday parameter goes with it.
    if (Edition.ZyklusAuswahl)
        if (fw::TParameter* p = Param(".KAL_ZYKLUS"))
            p->OnInhaltGesetzt = [this](const std::string&) { ZyklusGeaendert(); };
}

// Here the visibility is settled before the base class refreshes the page, the reverse of the
// order in TPB_2Punkt.
void TPB_1Punkt::Aktualisieren() {
    ZyklusGeaendert();
    TPB_Tabelle::Aktualisieren();
}

// Cycle "0" hides both time and weekday, "3" shows the time only, and "14" shows both because 14 %
// 7 is 0.
void TPB_1Punkt::ZyklusGeaendert() {
    if (!Edition.ZyklusAuswahl) return;
    const fw::TEintraege& e = Eintraege;
    const std::string zyklus = e.Inhalt(".KAL_ZYKLUS");
    // Zero needs its own branch: 0 % 7 is also 0, so the test below would show the weekday.
    if (zyklus == "0") {
        e.Zeigen({".KAL_UHRZEIT", ".KAL_WOCHENTAG"}, false);
        return;
    }
    e.Sichtbar(".KAL_UHRZEIT", true);
    std::int32_t n = 0;
    // If the text is not a number, the conversion fails and the weekday is hidden without n being
    // used; the time stays visible.
    e.Sichtbar(".KAL_WOCHENTAG", fw::TextZuInteger(zyklus, n) && n % 7 == 0);
}

// The four pages are created in every edition; which of them appear is decided in GetKinder.
TPB_T9Kal::TPB_T9Kal(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, kName, 15) {
    SeiteSetzen(363);
    AutoKal = std::make_unique<TPB_AutoKal>(Edition_);
    Nullung = std::make_unique<TPB_Nullung>(Edition_);
    ZweiPunkt = std::make_unique<TPB_2Punkt>(Edition_);
    EinPunkt = std::make_unique<TPB_1Punkt>(Edition_);
}

// Defined here, where the page types held by the unique_ptr members are complete, as their
// deletion requires.
TPB_T9Kal::~TPB_T9Kal() = default;

// The list holds plain pointers; ownership stays with this page, so they are valid only as long as
// it lives. Without Annahmegrenzen the first page has no parameters and is left out, and the list
// starts with Nullung.
fw::TParamListe TPB_T9Kal::GetKinder() {
    fw::TParamListe liste;
    if (Edition.Annahmegrenzen) liste.push_back(AutoKal.get());
    liste.insert(liste.end(), {Nullung.get(), ZweiPunkt.get(), EinPunkt.get()});
    return liste;
}

} // namespace qlvmod
