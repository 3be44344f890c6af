/*
 * Builds two parameter pages from constant tables: one for process-value imports and their limits,
 * one for archive names, the archive interval and the archive exports. Each constructor sets its
 * page and help context and then passes its rows to ParameterErzeugen; the archive page goes on to
 * fill the interval choices, attach handlers to the name parameters and create the exports. The
 * edition flag Archive3Punkt selects between two alternative sets of calibration archives, for the
 * names and the exports alike. Later, when a name is emptied, its handler calls NamenVorgabe,
 * which writes the default text back into the same parameter.
 */
#include "plugins/qlvmod/u_pb_archiv.h"

#include "plugins/qlvmod/edition.h"

#include "framework/uparaaufzaehl.h"

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;
using E = TQlvEdition;

// The three criteria lists narrow what an Import row accepts. kDruck and kTemperatur share
// Datentyp=3 and differ only in Groesse, so both entries are needed to keep pressures and
// temperatures apart.
const char* const kMeldung[] = {"Datentyp=4"};
const char* const kDruck[] = {"Datentyp=3", "Groesse=1000"};
const char* const kTemperatur[] = {"Datentyp=3", "Groesse=1001"};

// The limit pairs are created minimum first.
constexpr TZeile kProzesswerte[] = {
    {.Name = ".IMP_SBV_HD", .Art = Import, .Bezeichnung = 111, .Item = "Imp_SBV_HD", .Rang = 1, .Kriterien = kMeldung},
    {.Name = ".IMP_SBV_MD", .Art = Import, .Bezeichnung = 338, .Item = "Imp_SBV_MD", .Rang = 2, .Kriterien = kMeldung},
    {.Name = ".IMP_SBV_ND", .Art = Import, .Bezeichnung = 339, .Item = "Imp_SBV_ND", .Rang = 3, .Kriterien = kMeldung},
    {.Name = ".IMP_pHD", .Art = Import, .Bezeichnung = 340, .Item = "Imp_pHD", .Rang = 4, .Kriterien = kDruck},
    {.Name = ".PMAX_HD", .Art = Einheit, .Bezeichnung = 114, .Item = "PMAX_HD", .Einheit = 1, .Rang = 5},
    {.Name = ".IMP_RAUMTEMP", .Art = Import, .Bezeichnung = 112, .Item = "Imp_RaumTemp", .Rang = 6,
     .Kriterien = kTemperatur},
    {.Name = ".RAUMTEMPMAX", .Art = Einheit, .Bezeichnung = 114, .Item = "RaumTempMax", .Einheit = 3, .Rang = 8},
    {.Name = ".RAUMTEMPMIN", .Art = Einheit, .Bezeichnung = 113, .Item = "RaumTempMin", .Einheit = 3, .Rang = 7},
    {.Name = ".Imp_RaumTempMax", .Art = Import, .Bezeichnung = 116, .Item = "Imp_RaumTempMax", .Rang = 10,
     .Kriterien = kMeldung},
    {.Name = ".Imp_RaumTempMin", .Art = Import, .Bezeichnung = 115, .Item = "Imp_RaumTempMin", .Rang = 9,
     .Kriterien = kMeldung},
    {.Name = ".IMP_CH4", .Art = Import, .Bezeichnung = 117, .Item = "ImpDruckCH4", .Rang = 11, .Kriterien = kDruck},
    {.Name = ".CH4_MIN_H", .Art = Einheit, .Bezeichnung = 227, .Item = "CH4MinHinweis", .Einheit = 1, .Rang = 12},
    {.Name = ".ImpCH4Hinweis", .Art = Import, .Bezeichnung = 229, .Item = "ImpCH4Hinweis", .Rang = 13,
     .Kriterien = kMeldung},
    {.Name = ".ImpDruckPruef", .Art = Import, .Bezeichnung = 118, .Item = "ImpDruckPruef", .Rang = 14,
     .Kriterien = kDruck},
    {.Name = ".PRUEF_MIN_H", .Art = Einheit, .Bezeichnung = 227, .Item = "PruefMinHinweis", .Einheit = 1, .Rang = 15},
    {.Name = ".ImpPruefHinweis", .Art = Import, .Bezeichnung = 229, .Item = "ImpPruefHinweis", .Rang = 16,
     .Kriterien = kMeldung},
    {.Name = ".Imp_PruefTemp", .Art = Import, .Bezeichnung = 366, .Item = "Imp_PruefTemp", .Rang = 17,
     .Kriterien = kTemperatur},
    {.Name = ".PruefTempMin", .Art = Einheit, .Bezeichnung = 113, .Item = "PruefTempMin", .Einheit = 3, .Rang = 18},
    {.Name = ".Imp_PruefTempMin", .Art = Import, .Bezeichnung = 115, .Item = "Imp_PruefTempMin", .Rang = 19,
     .Kriterien = kMeldung},
};

// The rows are compile-time constants while the edition is known only at construction, so a row
// carries a pointer to the flag instead of its value. Nur and Ohne with this same pointer make two
// rows exclude each other: .NameKalEnde_CH4 occurs twice in kArchiv, with caption 43 and Rang 4
// when the flag is set, and with caption 45 and Rang 6 when it is not.
constexpr bool E::*k3P = &E::Archive3Punkt;

// Created: the recording interval, the names (logbook first), then the interval.
constexpr TZeile kArchiv[] = {
    {.Name = ".NameMessende", .Art = Param, .Bezeichnung = 41, .Item = "NameMessende", .Rang = 2},
    {.Name = ".AUFZ_INTERVALL", .Art = Einheit, .Bezeichnung = 40, .Item = "AufzeichnungsIntervall", .Einheit = 30},
    {.Name = ".NameInterval", .Art = Param, .Bezeichnung = 361, .Item = "NameInterval", .Rang = 8},
    {.Name = ".INTERVALL", .Art = Aufzaehl, .Bezeichnung = 300, .Item = "ArchivIntervall", .Rang = 16},
    {.Name = ".NameLogbuch", .Art = Param, .Bezeichnung = 46, .Item = "NameLogbuch", .Rang = 1},
    {.Name = ".NameKalEnde_CH4", .Art = Param, .Bezeichnung = 43, .Item = "NameKalEnde_CH4", .Rang = 4, .Nur = k3P},
    {.Name = ".NameKalEnde_N2", .Art = Param, .Bezeichnung = 42, .Item = "NameKalEnde_N2", .Rang = 3, .Nur = k3P},
    {.Name = ".NameKalEnde_3P_CH4", .Art = Param, .Bezeichnung = 44, .Item = "NameKalEnde_3P_CH4", .Rang = 5,
     .Nur = k3P},
    {.Name = ".NameKalEnde_3P_H2_11k", .Art = Param, .Bezeichnung = 45, .Item = "NameKalEnde_3P_H2_11k", .Rang = 6,
     .Nur = k3P},
    {.Name = ".NameKalEnde_3P_L1_8k", .Art = Param, .Bezeichnung = 382, .Item = "NameKalEnde_3P_L1_8k", .Rang = 7,
     .Nur = k3P},
    {.Name = ".NameKalEnde_Null", .Art = Param, .Bezeichnung = 42, .Item = "NameKalEnde_Null", .Rang = 3, .Ohne = k3P},
    {.Name = ".NameKalEnde_P2", .Art = Param, .Bezeichnung = 43, .Item = "NameKalEnde_P2", .Rang = 4, .Ohne = k3P},
    {.Name = ".NameKalEnde_P1", .Art = Param, .Bezeichnung = 44, .Item = "NameKalEnde_P1", .Rang = 5, .Ohne = k3P},
    {.Name = ".NameKalEnde_CH4", .Art = Param, .Bezeichnung = 45, .Item = "NameKalEnde_CH4", .Rang = 6, .Ohne = k3P},
    {.Name = ".NameIntervallKorr", .Art = Param, .Bezeichnung = 362, .Item = "NameIntervallKorr", .Rang = 9},
    {.Name = ".NameIntervallKomp", .Art = Param, .Bezeichnung = 429, .Item = "NameIntervallKomp", .Rang = 10,
     .Nur = k3P},
    {.Name = ".NamePTB", .Art = Param, .Bezeichnung = 355, .Item = "NamePTB", .Rang = 11},
    {.Name = ".NameGuete", .Art = Param, .Bezeichnung = 356, .Item = "NameGuete", .Rang = 12},
    {.Name = ".NameTag", .Art = Param, .Bezeichnung = 357, .Item = "NameTag", .Rang = 13},
    {.Name = ".NameMonat", .Art = Param, .Bezeichnung = 358, .Item = "NameMonat", .Rang = 14},
    {.Name = ".NamePruefgas", .Art = Param, .Bezeichnung = 359, .Item = "NamePruefgas", .Rang = 15},
};

// Suffix must equal the Name of a row in kArchiv, since it is used both to find the parameter and
// to find the default again. Text is a string number that is looked up only when the default is
// applied.
struct TNamenVorgabe {
    const char* Suffix;
    int Text;
};
// The order is free because the table is searched by suffix. A name without an entry here, such as
// .NameKalEnde_P1, gets no handler and may stay empty.
const TNamenVorgabe kVorgaben[] = {
    {".NameMessende", 469},      {".NameInterval", 462},          {".NameLogbuch", 468},
    {".NameKalEnde_CH4", 466},   {".NameKalEnde_N2", 467},        {".NameKalEnde_3P_CH4", 463},
    {".NameKalEnde_3P_H2_11k", 464}, {".NameKalEnde_3P_L1_8k", 465}, {".NameIntervallKorr", 461},
    {".NameIntervallKomp", 460}, {".NamePTB", 472},               {".NameGuete", 459},
    {".NameTag", 473},           {".NameMonat", 470},             {".NamePruefgas", 471},
};

// The archive groups are offered (their name parameters name them).
constexpr const char* kVorhanden = "vorhanden=1";
// Namensparameter refers to a row of kArchiv, and each export has the same Nur or Ohne condition
// as that row; change both together, or an export would refer to a name parameter its edition does
// not have. The caption usually matches that of the name parameter as well (41 for Exp_Messende),
// but the three interval exports have their own, for example 305 against 361.
constexpr TExportZeile kArchivExporte[] = {
    {.Item = "Exp_Messende", .Name = 41, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameMessende"},
    {.Item = "Exp_KalEnde_N2", .Name = 42, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_N2", .Nur = k3P},
    {.Item = "Exp_KalEnde_CH4", .Name = 43, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_CH4", .Nur = k3P},
    {.Item = "Exp_KalEnde_3P_CH4", .Name = 44, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_3P_CH4", .Nur = k3P},
    {.Item = "Exp_KalEnde_3P_H2_11k", .Name = 45, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_3P_H2_11k", .Nur = k3P},
    {.Item = "Exp_KalEnde_3P_L1_8k", .Name = 382, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_3P_L1_8k", .Nur = k3P},
    {.Item = "Exp_KalEnde_Null", .Name = 42, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_Null", .Ohne = k3P},
    {.Item = "Exp_KalEnde_P2", .Name = 43, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_P2", .Ohne = k3P},
    {.Item = "Exp_KalEnde_P1", .Name = 44, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_P1", .Ohne = k3P},
    {.Item = "Exp_KalEnde_CH4", .Name = 45, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameKalEnde_CH4", .Ohne = k3P},
    {.Item = "Exp_Logbuch", .Name = 46, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameLogbuch"},
    {.Item = "Exp_ItvEnde", .Name = 305, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameInterval"},
    {.Item = "Exp_ItvEndeKorr", .Name = 17, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameIntervallKorr"},
    {.Item = "Exp_ItvEndeKomp", .Name = 430, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameIntervallKomp", .Nur = k3P},
    {.Item = "Exp_PTB", .Name = 355, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NamePTB"},
    {.Item = "Exp_Guete", .Name = 356, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameGuete"},
    {.Item = "Exp_Tag", .Name = 357, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameTag"},
    {.Item = "Exp_Monat", .Name = 358, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NameMonat"},
    {.Item = "Exp_Pruefgas", .Name = 359, .Datentyp = 7, .Archiv = true, .Kriterien = kVorhanden,
     .Namensparameter = ".NamePruefgas"},
};

// The interval choices: single bits of the item, shown as "alle <n> <unit>".
struct TIntervall {
    // Decimal text of the stored bit value, kept as text because it is only joined into a choice
    // string. The bits are not consecutive: 32768 is bit 15 and 131072 is bit 17, so a value
    // cannot be worked out from its position in the table.
    const char* Wert;
    // Counted in the unit that Einheit selects, so the steps go from 60 minutes straight to 2
    // hours.
    int Anzahl;
    int Einheit;  // string 303 minutes, 304 hours
};
const TIntervall kIntervalle[] = {
    {"32768", 5, 303},      {"131072", 10, 303},    {"524288", 15, 303},    {"1048576", 20, 303},
    {"2097152", 30, 303},   {"4194304", 60, 303},   {"8388608", 2, 304},    {"16777216", 3, 304},
    {"33554432", 4, 304},   {"67108864", 6, 304},   {"134217728", 8, 304},  {"268435456", 12, 304},
};

} // namespace

TPB_Prozesswerte::TPB_Prozesswerte(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "Prozesswerte", 110) {
    SeiteSetzen(369);
    HilfeKontext = 2;
    // In the tables Rang gives the order of creation and the position in the array the order of
    // listing. The maximum room temperature is therefore listed before the minimum, yet is created
    // after it (Rang 8 against 7).
    ParameterErzeugen(kProzesswerte, "Prozesswerte", 2);
}

// The interval choices and name handlers can be added only after ParameterErzeugen, because both
// look up parameters which that call creates.
TPB_Archiv::TPB_Archiv(const TQlvEdition& Edition_) : TPB_Tabelle(Edition_, "ARCHIV", 16) {
    SeiteSetzen(364);
    HilfeKontext = 8;
    ParameterErzeugen(kArchiv, "Archiv", 8);
    // The .INTERVALL row brings no Werte of its own, as its captions are put together from several
    // strings; the choices are therefore added here, and skipped if the lookup finds no such
    // entry.
    if (auto* intervall = Eintraege.Aufzaehl(".INTERVALL")) {
        // Zero means that no interval bit is set, so it is not part of kIntervalle and is offered
        // ahead of the table.
        intervall->WertHinzufuegen("0=" + Text(301));
        // The entry {4194304, 60, 303} becomes "4194304=alle 60 Minuten": the part before the
        // equals sign is the stored value, the rest is the caption.
        for (const TIntervall& i : kIntervalle)
            intervall->WertHinzufuegen(std::string(i.Wert) + "=" + Text(302) + " " + std::to_string(i.Anzahl) + " " +
                                       Text(i.Einheit));
    }
    // Editions without this flag attach no handler, so an emptied name stays empty there. The null
    // check in the loop matters because rows for the other Archive3Punkt setting were not created,
    // for example .NameKalEnde_N2 when the flag is off.
    if (Edition.ArchivNamenVorgabe)
        for (const TNamenVorgabe& v : kVorgaben)
            if (fw::TParameter* p = Param(v.Suffix)) {
                const std::string suffix = v.Suffix;
                // The handler is called long after the loop has ended, so it holds its own copy of
                // the suffix. It also holds this, so it must not be called once the page is
                // destroyed.
                p->OnInhaltGesetzt = [this, suffix](const std::string& Inhalt) { NamenVorgabe(suffix, Inhalt); };
            }
    ExporteErzeugen(kArchivExporte, "Archiv");
}

// Called with the content just set. Anything but an empty text is left alone, which also ends the
// chain at once if SetInhalt below triggers the handler again with a non-empty default.
void TPB_Archiv::NamenVorgabe(const std::string& Suffix, const std::string& Inhalt) {
    if (!Inhalt.empty()) return;
    // The handler passes only the suffix, so the parameter is looked up anew instead of keeping a
    // pointer to it.
    fw::TParameter* p = Param(Suffix);
    if (!p) return;
    // A suffix missing from kVorgaben matches nothing, and the parameter keeps its empty content.
    for (const TNamenVorgabe& v : kVorgaben)
        if (Suffix == v.Suffix) p->SetInhalt(Text(v.Text));
}

} // namespace qlvmod
