#include "plugins/orifmod/u_pb_aufnehmer.h"

#include "plugins/orifmod/edition.h"

#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace orifmod {
namespace {

using A = fw::TZeilenArt;

constexpr const char* kDruckKriterien[] = {"Datentyp=7", "Art=4", "Einheit=1,2"};
constexpr const char* kTempKriterien[] = {"Datentyp=7", "Art=4", "Einheit=3"};

constexpr TParamZeile kDruck[] = {
    {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 29, .Item = "ImpGruppe", .Hilfe = 23,
     .Kriterien = kDruckKriterien},
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 23},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 23},
    {.Name = ".AUFNEHMERTYP", .Art = A::Param, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 23},
    {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 23},
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Einheit = 1, .Hilfe = 16},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 108, .Item = "ObererHinweis", .Einheit = 1, .Hilfe = 5},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 104, .Item = "UntererHinweis", .Einheit = 1,
     .Hilfe = 5},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Einheit = 1, .Hilfe = 16},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Einheit = 1, .Hilfe = 17},
    {.Name = ".UMGEBUNG", .Art = A::Einheit, .Bezeichnung = 241, .Item = "Umgebungsdruck", .Einheit = 1, .Hilfe = 32},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "ErsatzwertStrategie",
     .Hilfe = 29, .Werte = StrategieWerte},
};


constexpr TParamZeile kTemp[] = {
    {.Name = ".IMP_GRUPPE", .Art = A::Import, .Bezeichnung = 51, .Item = "ImpGruppe", .Hilfe = 100,
     .Kriterien = kTempKriterien},
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Hilfe = 100},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Hilfe = 100},
    {.Name = ".AUFNEHMERTYP", .Art = A::Aufzaehl, .Bezeichnung = 67, .Item = "Aufnehmertyp", .Hilfe = 100},
    {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr", .Hilfe = 100},
    {.Name = ".ALARM_OBEN", .Art = A::Einheit, .Bezeichnung = 31, .Item = "ObererAlarm", .Einheit = 3, .Hilfe = 13},
    {.Name = ".HINWEIS_OBEN", .Art = A::Einheit, .Bezeichnung = 110, .Item = "ObererHinweis", .Einheit = 3, .Hilfe = 5},
    {.Name = ".HYSTERESE", .Art = A::Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
    {.Name = ".HINWEIS_UNTEN", .Art = A::Einheit, .Bezeichnung = 109, .Item = "UntererHinweis", .Einheit = 3,
     .Hilfe = 5},
    {.Name = ".ALARM_UNTEN", .Art = A::Einheit, .Bezeichnung = 30, .Item = "UntererAlarm", .Einheit = 3, .Hilfe = 13},
    {.Name = ".ERWEITERTE_TEMP", .Art = A::JaNein, .Bezeichnung = 254, .Item = "ErweiterteTemp", .Hilfe = 10,
     .Nur = &TOrifmodEdition::ErweiterterBereich},
    {.Name = ".ERSATZWERT", .Art = A::Einheit, .Bezeichnung = 34, .Item = "Ersatzwert", .Einheit = 3, .Hilfe = 101},
    {.Name = ".ERSATZWERT_STRATEGIE", .Art = A::Aufzaehl, .Bezeichnung = 156, .Item = "Ersatzwertstrategie",
     .Hilfe = 28, .Werte = StrategieWerte},
};

// The transmitter types are texts, each shown as itself.
constexpr int kTypen[] = {75, 76, 77};

void paare(const TPB_Zeilen& b) {
    convmod::GrenzenPaar(b.P(".ALARM_UNTEN"), b.P(".ALARM_OBEN"));
    convmod::GrenzenPaar(b.P(".HINWEIS_UNTEN"), b.P(".HINWEIS_OBEN"));
}

} // namespace

TPB_Druck::TPB_Druck(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, "DRUCKAUFNEHMER", Text(28), "Druck", kDruck) { paare(*this); }

TPB_Temp::TPB_Temp(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, "TEMPERATURAUFNEHMER", Text(50), "Temperatur", kTemp) {
    paare(*this);
    if (auto* typ = dynamic_cast<fw::TAufzaehlParameter*>(P(".AUFNEHMERTYP"))) {
        typ->WertHinzufuegen("=" + Text(64));
        for (int t : kTypen) typ->WertHinzufuegen(Text(t) + "=" + Text(t));
    }
    if (fw::TParameter* e = P(".ERWEITERTE_TEMP"))
        e->OnInhaltGesetzt = [this](const std::string& t) { TemperaturbereichSetzen(t, true); };
}

void TPB_Temp::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    const std::string weit = eintraege_.Inhalt(Name + ".ERWEITERTE_TEMP");
    if (weit != "0" && !weit.empty()) TemperaturbereichSetzen(weit, false);
}

void TPB_Temp::TemperaturbereichSetzen(const std::string& Erweitert, bool Ziehen) {
    const bool weit = Erweitert != "0";
    auto unten = [&](const char* n) { Ziehen ? P(n)->SetMin(weit ? -30 : -10) : P(n)->SetGrenzen(weit ? -30 : -10, std::nullopt); };
    unten(".ALARM_UNTEN");
    if (edition_.TempBereich == TTempBereich::NurAlarmUnten) return;
    unten(".HINWEIS_UNTEN");
    for (const char* n : {".ALARM_OBEN", ".HINWEIS_OBEN"})
        Ziehen ? P(n)->SetMax(weit ? 80 : 60) : P(n)->SetGrenzen(std::nullopt, weit ? 80 : 60);
}

} // namespace orifmod
