// What a number item does with a number of a file that lies outside its limits,
// one rule for every family: a fixed-point item keeps the file's number (its
// mantissa and exponent are read as they are; the limits refuse only what is
// typed), an integer item refuses it and keeps what it held. No refresh after
// the read, neither a range rule nor a unit a link gives, moves a number read.
#include "framework/testing/parameterdatei.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Schluessel {
    const char* Name;
    const char* Wert;
};

struct Fall {
    const char* Plugin;
    const char* Sektion;
    std::vector<Schluessel> Gegeben;  // read; the fixed-point ones come back as given
    std::vector<Schluessel> Gespeichert;  // what else is saved
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.Plugin << " " << f.Sektion; }

const Fall kFaelle[] = {
    // The normal temperature range (-25 to 60) set at the refresh.
    {"convmod1_205",
     "CV-M1_Temperatur",
     {{"ErwTempBereich_Inhalt", "0"},
      {"ObererAlarm_Mantisse", "999999999"}, {"ObererAlarm_Exponent", "9"},
      {"UntererAlarm_Mantisse", "-999999999"}, {"UntererAlarm_Exponent", "9"},
      {"ObererHinweis_Mantisse", "1"}, {"ObererHinweis_Exponent", "3"},
      {"UntererHinweis_Mantisse", "-5"}, {"UntererHinweis_Exponent", "2"}},
     {}},
    // The extended range (-30 to 80).
    {"orifmod1_204",
     "O-RF1_Temperatur",
     {{"ErweiterteTemp_Inhalt", "1"},
      {"ObererAlarm_Mantisse", "999999999"}, {"ObererAlarm_Exponent", "9"},
      {"UntererAlarm_Mantisse", "-999999999"}, {"UntererAlarm_Exponent", "9"}},
     {}},
    // A limit message on a temperature: the hysteresis (minimum 0) takes the link's unit.
    {"supvmod_311",
     "S-UPV_Meldung1",
     {{"Bedeutung", "11"},
      {"Quelle_ExpModulId", "1"}, {"Quelle_ExpDPId", "29"}, {"Quelle_Einheit", "3"},
      {"Hysterese_Mantisse", "-5"}, {"Hysterese_Exponent", "1"},
      {"Grenzwert_Mantisse", "999999999"}, {"Grenzwert_Exponent", "9"}},
     {}},
    // An integer item (2000 to 50000) keeps its value.
    {"supvmod_311", "S-UPV_Meldung1", {{"LogbuchNr_Inhalt", "1"}}, {{"LogbuchNr_Inhalt", "2000"}}},
};

class Dateigrenzen : public ::testing::TestWithParam<Fall> {};

TEST_P(Dateigrenzen, EinGelesenerWertBleibt) {
    const Fall& f = GetParam();
    fwtest::TPlugin p(f.Plugin);
    ASSERT_TRUE(p.geladen()) << p.fehler();
    std::string text = std::string("[") + f.Sektion + "]\r\n";
    for (const Schluessel& k : f.Gegeben) text += std::string(k.Name) + "=" + k.Wert + "\r\n";
    fwtest::ParameterdateiOeffnen(p, text);
    const platform::IniFile ini(fwtest::ParameterdateiGespeichert(p));
    for (const Schluessel& k : f.Gegeben)
        if (std::string(k.Name).ends_with("_Mantisse") || std::string(k.Name).ends_with("_Exponent"))
            EXPECT_EQ(ini.readString(f.Sektion, k.Name, "<fehlt>"), k.Wert) << k.Name;
    for (const Schluessel& k : f.Gespeichert) EXPECT_EQ(ini.readString(f.Sektion, k.Name, "<fehlt>"), k.Wert) << k.Name;
}

INSTANTIATE_TEST_SUITE_P(Familien, Dateigrenzen, ::testing::ValuesIn(kFaelle));

} // namespace
