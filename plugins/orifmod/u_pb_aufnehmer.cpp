#include "plugins/orifmod/u_pb_aufnehmer.h"

#include "plugins/orifmod/edition.h"

#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace orifmod {
namespace {

using A = TParamArt;

constexpr const char* kDruckKriterien[] = {"Datentyp=7", "Art=4", "Einheit=1,2"};
constexpr const char* kTempKriterien[] = {"Datentyp=7", "Art=4", "Einheit=3"};

constexpr TParamZeile kDruck[] = {
    {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 29, .Item = "ImpGruppe", .Hilfe = 23,
     .Kriterien = kDruckKriterien},
    {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 23},
    {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 23},
    {.Name = ".AUFNEHMERTYP", .Art = A::Feld, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 23},
    {.Name = ".FABRIKNR", .Art = A::Feld, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 23},
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Hilfe = 16, .Einheit = 1},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 108, .Item = "ObererHinweis", .Hilfe = 5, .Einheit = 1},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 104, .Item = "UntererHinweis", .Hilfe = 5,
     .Einheit = 1},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Hilfe = 16, .Einheit = 1},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Hilfe = 17, .Einheit = 1},
    {.Name = ".UMGEBUNG", .Art = A::Einheit, .Bezeichnung = 241, .Item = "Umgebungsdruck", .Hilfe = 32, .Einheit = 1},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 29, .Werte = StrategieWerte},
};
constexpr const char* kDruckKinder[] = {".IMP_GRUPPE",   ".HERSTELLER",  ".BAUJAHR",    ".AUFNEHMERTYP",
                                        ".FABRIKNR",     ".ALARM_OBEN",  ".HINWEIS_OBEN", ".HYSTERESE",
                                        ".HINWEIS_UNTEN", ".ALARM_UNTEN", ".ERSATZWERT", ".UMGEBUNG",
                                        ".ERSATZWERT_STRATEGIE"};

bool erweitert() { return Edition().TempBereich != TTempBereich::Keiner; }

constexpr TParamZeile kTemp[] = {
    {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 51, .Item = "ImpGruppe", .Hilfe = 100,
     .Kriterien = kTempKriterien},
    {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 100},
    {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 100},
    {.Name = ".AUFNEHMERTYP", .Art = A::Aufzaehl, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 100},
    {.Name = ".FABRIKNR", .Art = A::Feld, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 100},
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Hilfe = 13, .Einheit = 3},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 110, .Item = "ObererHinweis", .Hilfe = 5, .Einheit = 3},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 109, .Item = "UntererHinweis", .Hilfe = 5,
     .Einheit = 3},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Hilfe = 13, .Einheit = 3},
    {.Name = ".ERWEITERTE_TEMP", .Art = A::JaNein, .Bezeichnung = 254, .Item = "ErweiterteTemp", .Hilfe = 10,
     .Vorhanden = erweitert},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Hilfe = 101, .Einheit = 3},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "Ersatzwertstrategie",
     .Hilfe = 28, .Werte = StrategieWerte},
};
constexpr const char* kTempKinder[] = {".IMP_GRUPPE",   ".HERSTELLER",  ".BAUJAHR",       ".AUFNEHMERTYP",
                                       ".FABRIKNR",     ".ALARM_OBEN",  ".HINWEIS_OBEN",  ".HYSTERESE",
                                       ".HINWEIS_UNTEN", ".ALARM_UNTEN", ".ERWEITERTE_TEMP", ".ERSATZWERT",
                                       ".ERSATZWERT_STRATEGIE"};

// The transmitter types are texts, each shown as itself.
constexpr int kTypen[] = {75, 76, 77};

void paare(const TPB_Zeilen& b) {
    convmod::GrenzenPaar(b.P(".ALARM_UNTEN"), b.P(".ALARM_OBEN"));
    convmod::GrenzenPaar(b.P(".HINWEIS_UNTEN"), b.P(".HINWEIS_OBEN"));
}

} // namespace

TPB_Druck::TPB_Druck() : TPB_Zeilen("DRUCKAUFNEHMER", Text(28), "Druck", kDruck, kDruckKinder) { paare(*this); }

TPB_Temp::TPB_Temp() : TPB_Zeilen("TEMPERATURAUFNEHMER", Text(50), "Temperatur", kTemp, kTempKinder) {
    paare(*this);
    if (auto* typ = dynamic_cast<fw::TAufzaehlParameter*>(P(".AUFNEHMERTYP"))) {
        typ->WertHinzufuegen("=" + Text(64));
        for (int t : kTypen) typ->WertHinzufuegen(Text(t) + "=" + Text(t));
    }
    if (fw::TParameter* e = P(".ERWEITERTE_TEMP"))
        e->OnInhaltGesetzt = [this](const std::string& t) { TemperaturbereichSetzen(t); };
}

void TPB_Temp::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    const std::string weit = eintraege_.Inhalt(Name + ".ERWEITERTE_TEMP");
    if (weit != "0" && !weit.empty()) TemperaturbereichSetzen(weit);
}

void TPB_Temp::TemperaturbereichSetzen(const std::string& Erweitert) {
    const bool weit = Erweitert != "0";
    P(".ALARM_UNTEN")->SetMin(weit ? -30 : -10);
    if (Edition().TempBereich == TTempBereich::NurAlarmUnten) return;
    P(".HINWEIS_UNTEN")->SetMin(weit ? -30 : -10);
    for (const char* n : {".ALARM_OBEN", ".HINWEIS_OBEN"}) P(n)->SetMax(weit ? 80 : 60);
}

} // namespace orifmod
