#include "plugins/orifmod/u_pb_aufnehmer.h"

#include "plugins/convmod/u_pb_druck.h"
#include "plugins/convmod/u_pb_temp.h"
#include "plugins/orifmod/edition.h"

#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

namespace orifmod {
namespace {

using A = fw::TZeilenArt;

using TAenderung = fw::TZeilenAenderung<convmod::TConvmodEdition, TOrifmodEdition>;

// The captions that differ from the converter's (the orifice's strings):
// the hint limits name their quantity, the offset is "Druck-Offset", and in
// English the year and the substitute-value strategy with its choices are
// spelt the orifice's way.
#define ORIFMOD_AUFNEHMER_TEXTE(unten, oben)                                                   \
    {.Name = ".BAUJAHR", .Bezeichnung = 66}, {.Name = ".HINWEIS_OBEN", .Bezeichnung = oben},   \
        {.Name = ".HINWEIS_UNTEN", .Bezeichnung = unten},                                      \
        {.Name = ".ERSATZWERT_STRATEGIE", .Bezeichnung = 156, .Werte = StrategieWerte}

// The pressure import takes either pressure unit; the offset has a caption of its own.
constexpr const char* kDruckKriterien[] = {"Datentyp=7", "Art=4", "Einheit=1,2"};
constexpr TAenderung kDruck[] = {
    {.Name = ".IMP_GRUPPE", .Kriterien = kDruckKriterien},
    {.Name = ".UMGEBUNG", .Bezeichnung = 241},
    ORIFMOD_AUFNEHMER_TEXTE(104, 108),
};

// The transmitter type is a choice; the extended range has the record's own
// switch, before the substitute value.
constexpr convmod::TParamZeile kErweitert = {.Name = ".ERWEITERTE_TEMP", .Art = A::JaNein, .Bezeichnung = 254,
                                             .Item = "ErweiterteTemp", .Hilfe = 10};
constexpr TAenderung kTemp[] = {
    {.Name = ".AUFNEHMERTYP", .Art = A::Aufzaehl},
    {.Name = ".ERSATZWERT", .Davor = &kErweitert, .Nur = &TOrifmodEdition::ErweiterterBereich},
    {.Name = ".ERWTEMPBEREICH", .Weg = true},
    ORIFMOD_AUFNEHMER_TEXTE(109, 110),
};
#undef ORIFMOD_AUFNEHMER_TEXTE

// The transmitter types are texts, each shown as itself.
constexpr int kTypen[] = {75, 76, 77};

void paare(const TPB_Zeilen& b) {
    convmod::GrenzenPaar(b.P(".ALARM_UNTEN"), b.P(".ALARM_OBEN"));
    convmod::GrenzenPaar(b.P(".HINWEIS_UNTEN"), b.P(".HINWEIS_OBEN"));
}

} // namespace

std::vector<convmod::TParamZeile> DruckZeilen(const TOrifmodEdition& Edition,
                                              std::span<const convmod::TParamZeile> Umwerter) {
    return fw::Ueberlagern(Umwerter, Edition, kDruck, true, &fw::LadeString);
}

std::vector<convmod::TParamZeile> TempZeilen(const TOrifmodEdition& Edition,
                                             std::span<const convmod::TParamZeile> Umwerter) {
    return fw::Ueberlagern(Umwerter, Edition, kTemp, true, &fw::LadeString);
}

TPB_Druck::TPB_Druck(const TOrifmodEdition& Edition) : TPB_Zeilen(Edition, "DRUCKAUFNEHMER", Text(28)) {
    UmwerterBauen(UmwerterEdition(), "Druck", DruckZeilen(Edition, convmod::DruckZeilen()));
    paare(*this);
}

TPB_Temp::TPB_Temp(const TOrifmodEdition& Edition) : TPB_Zeilen(Edition, "TEMPERATURAUFNEHMER", Text(50)) {
    UmwerterBauen(UmwerterEdition(), "Temperatur", TempZeilen(Edition, convmod::TempZeilen()));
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
