/*
 * Describes the temperature transmitter as a table of rows and lets the base class build the
 * parameters from it. What it adds is the range rule: the extended-range switch sets the bounds of
 * the alarm and notice limits and, in some editions, of the substitute value. The rule runs when
 * the switch is set, where it may move values, and after each refresh, where it only stores the
 * bounds.
 */
#include "plugins/convmod/u_pb_temp.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/umodul.h"
#include "framework/uparameter.h"

namespace convmod {
namespace {

using A = fw::TZeilenArt;


constexpr fw::TWertZeile kStrategie[] = {{0, 64}, {1, 157}, {2, 158}};
constexpr const char* kKriterien[] = {"Datentyp=7", "Art=4", "Einheit=3"};

// The import heads the block; without the link rule it follows the four data fields.
constexpr TParamZeile importZeile(bool TConvmodEdition::*Nur, bool TConvmodEdition::*Ohne = nullptr) {
    // Both uses in the table give the same row with the same Rang. They name the same edition
    // feature, once under Nur and once under Ohne, so that the import appears at one of the two
    // places and not at both.
    return {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 51, .Item = "ImpGruppe", .Hilfe = 100, .Rang = 12,
            .Kriterien = kKriterien, .Nur = Nur, .Ohne = Ohne};
}

// Display order; Rang gives the creation order.
constexpr TParamZeile kZeilen[] = {
    importZeile(&TConvmodEdition::Aufnehmerverknuepfung),
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 100, .Rang = 7},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 100, .Rang = 8},
    {.Name = ".AUFNEHMERTYP", .Art = A::Param, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 100, .Rang = 9},
    {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 100, .Rang = 10},
    importZeile(nullptr, &TConvmodEdition::Aufnehmerverknuepfung),
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Einheit = 3, .Hilfe = 13,
     .Rang = 2},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 110, .Item = "ObererHinweis", .Einheit = 3, .Hilfe = 5,
     .Rang = 5},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5,
     .Rang = 6},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 109, .Item = "UntererHinweis", .Einheit = 3,
     .Hilfe = 5, .Rang = 4},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Einheit = 3, .Hilfe = 13,
     .Rang = 1},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Einheit = 3, .Hilfe = 101,
     .Rang = 3},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 28, .Rang = 11, .Werte = kStrategie},
    {.Name = ".ERWTEMPBEREICH", .Art = A::JaNein, .Bezeichnung = 269, .Item = "ErwTempBereich", .Hilfe = 37,
     .Rang = 13, .Nur = &TConvmodEdition::ErwTempBereich},
};

} // namespace

std::span<const TParamZeile> TempZeilen() { return kZeilen; }

TPB_Temp::TPB_Temp(const TConvmodEdition& Edition)
    : TPB_Aufnehmer(Edition, "TEMPERATURAUFNEHMER", 50, "Temperatur", kZeilen) {
    // The base constructor has already filled eintraege_, so the row can be looked up here. It is
    // null in an edition without the switch.
    if (fw::TParameter* p = eintraege_.P(Name + ".ERWTEMPBEREICH"))
        p->OnInhaltGesetzt = [this](const std::string& t) { BereichSetzen(t, true); };
}

void TPB_Temp::Aktualisieren() {
    // The base refresh comes first, so that the bounds are set from the switch's refreshed content
    // and are not overwritten afterwards.
    TPB_Aufnehmer::Aktualisieren();
    BereichSetzen(eintraege_.Inhalt(Name + ".ERWTEMPBEREICH"), false);
}

void TPB_Temp::BereichSetzen(const std::string& Erweitert, bool Ziehen) {
    // Without the switch the limits keep their items' ranges.
    if (!edition_.ErwTempBereich) return;
    // Any content but "0" counts as extended, an empty one included.
    const bool erweitert = Erweitert != "0";
    auto unten = [&](const char* n, long double min) {
        if (fw::TParameter* p = eintraege_.P(Name + n)) Ziehen ? p->SetMin(min) : p->SetGrenzen(min, std::nullopt);
    };
    auto oben = [&](const char* n, long double max) {
        if (fw::TParameter* p = eintraege_.P(Name + n)) Ziehen ? p->SetMax(max) : p->SetGrenzen(std::nullopt, max);
    };
    // Here the upper limits and the substitute value are left alone.
    if (!edition_.Temperaturbereich) {
        // The older rule moves only the lower limits' minimum.
        for (const char* n : {".ALARM_UNTEN", ".HINWEIS_UNTEN"}) unten(n, erweitert ? -30 : -10);
        return;
    }
    // The normal range is -25 to 60, the extended one is in effect open. If the user goes back to
    // normal, a lower alarm of -28 is moved to -25; on a refresh it stays -28. The substitute
    // value is in both lists because it needs both bounds, while the hysteresis is a difference
    // and takes none.
    for (const char* n : {".ALARM_UNTEN", ".HINWEIS_UNTEN", ".ERSATZWERT"}) unten(n, erweitert ? -999999999.0L : -25);
    for (const char* n : {".ALARM_OBEN", ".HINWEIS_OBEN", ".ERSATZWERT"}) oben(n, erweitert ? 999999999.0L : 60);
}

void TPB_Temp::Melden(bool Verbunden) {
    // Without a converter module behind the block the notice is dropped.
    if (auto* m = fw::ModulSchnittstelle<IUmwerterModul>(Modul())) m->TemperaturaufnehmerMelden(Verbunden);
}

} // namespace convmod
