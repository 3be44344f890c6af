#include "plugins/convmod/u_pb_temp.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_umwerter.h"

#include "framework/umodul.h"
#include "framework/uparameter.h"

namespace convmod {
namespace {

using A = TParamArt;

bool erweiterung() { return Edition().ErwTempBereich; }

constexpr TWertText kStrategie[] = {{0, 64}, {1, 157}, {2, 158}};
constexpr const char* kKriterien[] = {"Datentyp=7", "Art=4", "Einheit=3"};

// Creation order.
constexpr TParamZeile kZeilen[] = {
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Hilfe = 13, .Einheit = 3},
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Hilfe = 13, .Einheit = 3},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Hilfe = 101, .Einheit = 3},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 109, .Item = "UntererHinweis", .Hilfe = 5,
     .Einheit = 3},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 110, .Item = "ObererHinweis", .Hilfe = 5, .Einheit = 3},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
    {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 100},
    {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 100},
    {.Name = ".AUFNEHMERTYP", .Art = A::Feld, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 100},
    {.Name = ".FABRIKNR", .Art = A::Feld, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 100},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 28, .Werte = kStrategie},
    {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 51, .Item = "ImpGruppe", .Hilfe = 100,
     .Kriterien = kKriterien},
    {.Name = ".ERWTEMPBEREICH", .Art = A::JaNein, .Bezeichnung = 269, .Item = "ErwTempBereich", .Hilfe = 37,
     .Vorhanden = erweiterung},
};
constexpr const char* kKinder[] = {".IMP_GRUPPE",   ".HERSTELLER", ".BAUJAHR",       ".AUFNEHMERTYP",
                                   ".FABRIKNR",     ".ALARM_OBEN", ".HINWEIS_OBEN",  ".HYSTERESE",
                                   ".HINWEIS_UNTEN", ".ALARM_UNTEN", ".ERSATZWERT",  ".ERSATZWERT_STRATEGIE",
                                   ".ERWTEMPBEREICH"};

} // namespace

TPB_Temp::TPB_Temp() : TPB_Aufnehmer("TEMPERATURAUFNEHMER", 50, "Temperatur", kZeilen, kKinder) {
    if (fw::TParameter* p = eintraege_.P(Name + ".ERWTEMPBEREICH"))
        p->OnInhaltGesetzt = [this](const std::string& t) { BereichSetzen(t); };
}

void TPB_Temp::Aktualisieren() {
    TPB_Aufnehmer::Aktualisieren();
    BereichSetzen(eintraege_.Inhalt(Name + ".ERWTEMPBEREICH"));
}

void TPB_Temp::BereichSetzen(const std::string& Erweitert) {
    // Without the switch the limits keep their items' ranges.
    if (!erweiterung()) return;
    const bool erweitert = Erweitert != "0";
    if (!Edition().Temperaturbereich) {
        // The older rule moves only the lower limits' minimum.
        for (const char* n : {".ALARM_UNTEN", ".HINWEIS_UNTEN"})
            if (fw::TParameter* p = eintraege_.P(Name + n)) p->SetMin(erweitert ? -30 : -10);
        return;
    }
    const long double min = erweitert ? -999999999.0L : -25;
    const long double max = erweitert ? 999999999.0L : 60;
    for (const char* n : {".ALARM_UNTEN", ".HINWEIS_UNTEN", ".ERSATZWERT"})
        if (fw::TParameter* p = eintraege_.P(Name + n)) p->SetMin(min);
    for (const char* n : {".ALARM_OBEN", ".HINWEIS_OBEN", ".ERSATZWERT"})
        if (fw::TParameter* p = eintraege_.P(Name + n)) p->SetMax(max);
}

void TPB_Temp::Melden(bool Verbunden) {
    if (auto* m = fw::ModulSchnittstelle<IUmwerterModul>()) m->TemperaturaufnehmerMelden(Verbunden);
}

} // namespace convmod
