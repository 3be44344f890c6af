// The sample device KIVO-S in the host core: the base system and
// supvmod_311 opened from their standard, a message added and linked, saved
// and opened again.
#include "framework/testing/modal.h"
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QWidget>

namespace {

using hosttest::P;
using hosttest::ParameterNachPfad;

class SupvmodImHost : public hosttest::MustergeraetTest {
protected:
    SupvmodImHost() : MustergeraetTest({"KIVO-S", "3.11", {"basis_410", "supvmod_311"}, "S-UPV"}) {}
};

TEST_F(SupvmodImHost, TheSampleDeviceOpensAddsAMessageSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 9);
    hosttest::InhalteErwarten(m, {{"BED_MELDUNG1.REFSTRING", "Druck hoch"}, {"DINGRUPPE1.REFSTRING", "Druck"}});
    host::TDLLParameter& liste = P(m, {"Einzelmeldungen"});
    fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QAbstractButton*>("cPbOk")->click(); });
    ASSERT_TRUE(liste.DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // The standard's limit watches the pressure input, so it is in use: the
    // new message takes the free place behind it.
    hosttest::InhalteErwarten(m, {{"BED_MELDUNG1.REFSTRING", "Druck hoch"}, {"BED_MELDUNG1.LOGBUCHNR", "2101"}});
    host::TDLLParameter& quelle = P(m, {"Einzelmeldungen", "Meldung Nr.2", "Quelle"});
    std::vector<std::string> angebot;
    quelle.MoeglicheInhalte(angebot);
    ASSERT_GE(angebot.size(), 2u);
    quelle.SetInhalt(angebot[1]);
    std::uint16_t mod = 0, dp = 0, einheit = 0;
    quelle.VerknuepfterExport(mod, dp, einheit);
    EXPECT_NE(mod, 0);
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"S-UPV_Meldung1", "Bedeutung", "11"},
                                           {"S-UPV_Meldung2", "Bedeutung", "10"},
                                           {"S-UPV_DIN192351", "RefString_Inhalt", "Druck"}});
    host::TDLLModul& wieder = Oeffnen();
    std::uint16_t mod2 = 0, dp2 = 0, e2 = 0;
    P(wieder, {"Einzelmeldungen", "Meldung Nr.2", "Quelle"}).VerknuepfterExport(mod2, dp2, e2);
    EXPECT_EQ(mod2 * 100000 + dp2, mod * 100000 + dp);
    EXPECT_EQ(wieder.ParamInhaltVonName("DINGRUPPE1.REFSTRING"), "Druck");
}

// Each version of KIVO-S opened from its standard, a name of a record of its
// own changed, saved and opened again.
class SupvmodVersionen : public hosttest::MustergeraetTest {
protected:
    void Einrichten_(const char* Version) {
        Bereitstellen("KIVO-S", Version, {"basis_410", "supvmod_311", "supvmod_303", "supvmod_302"});
    }
    // Block captions follow their names: the block of that name gets a new one.
    void umbenennen(const char* Version, const char* Name, const char* Wert, const char* Neu) {
        Einrichten_(Version);
        host::TDLLModul& m = Oeffnen("S-UPV");
        EXPECT_EQ(m.ParamInhaltVonName(Name), Wert);
        P(m, {Wert, "Name"}).SetInhalt(Neu);
        ASSERT_TRUE(hosttest::Speichern());
        host::TDLLModul& wieder = Oeffnen("S-UPV");
        EXPECT_EQ(wieder.ParamInhaltVonName(Name), Neu);
        EXPECT_NE(ParameterNachPfad(wieder.Parameter, {Neu, "Name"}), nullptr);
        EXPECT_EQ(wieder.ParamInhaltVonName("DINGRUPPE1.REFSTRING"), "Druck");
    }
};

TEST_F(SupvmodVersionen, Version311KeepsItsLubricationUnit) {
    umbenennen("3.11", "Schmierung1.REFSTRING", "Turbine Nord", "Turbine Sued");
}
TEST_F(SupvmodVersionen, Version311KeepsItsArchiveGroup) { umbenennen("3.11", "Archiv1.REFSTRING", "Druecke", "Drucke neu"); }
TEST_F(SupvmodVersionen, Version303KeepsItsSwitch) { umbenennen("3.03", "SCHALTER2.NAME", "Tor offen", "Tor zu"); }
TEST_F(SupvmodVersionen, Version303KeepsItsDragPointer) {
    umbenennen("3.03", "SCHLEPPZEIGER3.RefString", "Druck Spitze", "Druck Tal");
}
TEST_F(SupvmodVersionen, Version302KeepsItsSummationCounter) {
    umbenennen("3.02", "SUMZAEHLER1.RefString", "Station gesamt", "Station Nord");
}

// The kind of a message in the binary image: the record head (RefNr,
// Bedeutung, flags) and its name item's head (RefNr, flags) come before the
// name's text.
int ArtImBild(const std::vector<std::uint8_t>& Bild, const std::string& Name) {
    const std::string text = Name + '\0';
    const auto it = std::search(Bild.begin(), Bild.end(), text.begin(), text.end());
    if (it == Bild.end() || it - Bild.begin() < 12) return -1;
    const std::size_t von = static_cast<std::size_t>(it - Bild.begin()) - 12;
    return Bild[von] | Bild[von + 1] << 8 | Bild[von + 2] << 16 | Bild[von + 3] << 24;
}

// The link of the first offer whose text ends so; empty when there is none.
std::string Angebot(host::TDLLParameter& Quelle, const std::string& Ende) {
    std::vector<std::string> angebot;
    Quelle.MoeglicheInhalte(angebot);
    for (const std::string& a : angebot)
        if (a != "0.0.0" && a.size() >= Ende.size() && a.compare(a.size() - Ende.size(), Ende.size(), Ende) == 0)
            return a;
    return {};
}

// Whether the parameter at that caption path is there and shown.
bool ParameterGezeigt(const host::TDLLModul& Modul, const std::vector<std::string>& Pfad) {
    const host::TDLLParameter* p = ParameterNachPfad(Modul.Parameter, Pfad);
    return p && p->Sichtbar();
}

class SupvmodArten : public SupvmodVersionen, public ::testing::WithParamInterface<const char*> {};

// Every version's standard: its limit keeps its kind; messages of the other
// kinds take the free places behind it, which hold no values. Kinds and
// values stay through save, image and reopening.
TEST_P(SupvmodArten, TheStandardsMessagesKeepTheirKinds) {
    Einrichten_(GetParam());
    host::TDLLModul& m = Oeffnen("S-UPV");
    EXPECT_TRUE(ParameterGezeigt(m, {"Einzelmeldungen", "Druck hoch", "oberer Grenzwert"}));
    // In the unit of its linked source.
    EXPECT_EQ(m.ParamInhaltVonName("BED_MELDUNG1.GRENZWERT"), "70 kPa");
    const struct {
        const char* Knopf;
        const char* Bezeichnung;
        const char* Quelle;  // how the text of the source to link ends
        int Art;
    } neue[] = {
        {"optTyp2", "Gradient Nr.2", ".40", 12},
        {"optTyp3", "Stundengrenze Nr.3", "", 15},
        {"optTyp4", "Bereichsgrenze Nr.4", ".40", 16},
    };
    for (const auto& n : neue) {
        host::TDLLParameter& liste = P(m, {"Einzelmeldungen"});
        fwtest::ModalBeantworten([&](QWidget* w) {
            w->findChild<QAbstractButton*>(n.Knopf)->click();
            w->findChild<QAbstractButton*>("cPbOk")->click();
        });
        ASSERT_TRUE(liste.DialogAusfuehren(false)) << n.Bezeichnung;
        m.StrukturGeaendertPruefen();
        host::TDLLParameter& quelle = P(m, {"Einzelmeldungen", n.Bezeichnung, "Quelle"});
        const std::string link = Angebot(quelle, n.Quelle);
        ASSERT_FALSE(link.empty()) << n.Bezeichnung;
        quelle.SetInhalt(link);
        m.StrukturGeaendertPruefen();
    }
    hosttest::InhalteErwarten(m, {{"BED_MELDUNG1.REFSTRING", "Druck hoch"}, {"BED_MELDUNG2.LOGBUCHNR", "2000"}});
    ASSERT_TRUE(hosttest::Speichern());

    const std::pair<const char*, int> arten[] = {
        {"Druck hoch", 11}, {"Gradient Nr.2", 12}, {"Stundengrenze Nr.3", 15}, {"Bereichsgrenze Nr.4", 16}};
    const platform::IniFile ini(Datei_);
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(m.BildLaenge()));
    ASSERT_TRUE(m.BildLesen(bild.data(), static_cast<std::int32_t>(bild.size())));
    for (int i = 0; i < 4; ++i) {
        const auto& [name, art] = arten[i];
        EXPECT_EQ(ini.readString("S-UPV_Meldung" + std::to_string(i + 1), "Bedeutung", ""), std::to_string(art)) << name;
        EXPECT_EQ(ArtImBild(bild, name), art) << name;
    }
    host::TDLLModul& wieder = Oeffnen("S-UPV");
    EXPECT_EQ(wieder.ParamInhaltVonName("BED_MELDUNG1.LOGBUCHNR"), "2101");
    EXPECT_TRUE(ParameterGezeigt(wieder, {"Einzelmeldungen", "Druck hoch", "oberer Grenzwert"}));
    EXPECT_TRUE(ParameterGezeigt(wieder, {"Einzelmeldungen", "Gradient Nr.2", "Betrachtungszeitraum"}));
    EXPECT_TRUE(ParameterGezeigt(wieder, {"Einzelmeldungen", "Stundengrenze Nr.3", "Durchfluss (alternativ)"}));
    EXPECT_TRUE(ParameterGezeigt(wieder, {"Einzelmeldungen", "Bereichsgrenze Nr.4", "oberer Grenzwert"}));
    std::vector<std::uint8_t> wiederBild(static_cast<std::size_t>(wieder.BildLaenge()));
    ASSERT_TRUE(wieder.BildLesen(wiederBild.data(), static_cast<std::int32_t>(wiederBild.size())));
    for (const auto& [name, art] : arten) EXPECT_EQ(ArtImBild(wiederBild, name), art) << name;
}

INSTANTIATE_TEST_SUITE_P(Versionen, SupvmodArten, ::testing::Values("3.02", "3.03", "3.11"),
                         [](const auto& info) { return "V" + std::to_string(info.index); });

// A set of 3.03 converted onto the standard of 3.11 keeps what both have.
TEST_F(SupvmodVersionen, ASetOf303ConvertsOntoTheStandardOf311) {
    Einrichten_("3.03");
    host::TDLLModul& m = Oeffnen("S-UPV");
    P(m, {"Druck Spitze", "Nachkommastellen für Anzeige"}).SetInhalt("4");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(Datei_, "KIVO-S", "3.11"));
    hosttest::InhalteErwarten(hosttest::Modul("S-UPV"), {{"SCHALTER2.NAME", "Tor offen"},
                                                         {"Archiv2.REFSTRING", "Mengen"},
                                                         {"SCHLEPPZEIGER3.RefString", "Druck Spitze"},
                                                         {"SCHLEPPZEIGER3.AnzNachStellen", "4"},
                                                         {"BED_MELDUNG1.REFSTRING", "Druck hoch"},
                                                         // What 3.03 lacks comes from the standard of 3.11.
                                                         {"Schmierung1.REFSTRING", "Turbine Nord"}});
    const std::string ziel = Pfad("station_311.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "3.11"}, {"S-UPV_Schalter", "Name2_Inhalt", "Tor offen"}});
}

} // namespace
