// The sample device KIVO-GQ in the host core: the base system, the gas-quality
// link module and the monitoring 1.1 opened from their standard, both
// gas-quality modules edited, saved and opened again.
#include "host/tests/Mustergeraet.h"

namespace {

using hosttest::P;

// The link module is the one under test, opened by its prefix QA-LINK; the base system and the
// monitoring module are opened with it and fetched by their own prefixes.
class QaLinkImHost : public hosttest::MustergeraetTest {
protected:
    QaLinkImHost() : MustergeraetTest({"KIVO-GQ", "2.00", {"basis_410", "qalink200", "supvmod_101"}, "QA-LINK"}) {}
};

// Follows edits through three views: the parameters in the open modules, the raw values in the
// saved file, and the parameters after reopening.
TEST_F(QaLinkImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 18);
    hosttest::InhalteErwarten(m, {{"Gasqualitaet.EADR1", "A"},
                                  {"GASQUA_ID1TYP", "Prozess-GC"},
                                  {"GASQUA_HON1.HONALARMUNTEN", "8,4 kWh/m³"}});
    // Source 1 has address A from the standard and so counts as used; source 2 is switched off
    // until it gets an address below.
    EXPECT_EQ(P(m, {"Gasbeschaffenheit 1"}).Inhalt(), "verwendet");
    EXPECT_EQ(P(m, {"Gasbeschaffenheit 2"}).Inhalt(), "abgeschaltet");

    P(m, {"Gasbeschaffenheit 2", "EADR"}).SetInhalt("C");
    // The upper limit is set first, so the 14 tried next is measured against 13,5.
    P(m, {"Gasbeschaffenheit 1", "Brennwert", "obere Alarmgrenze Hon"}).SetInhalt("13,5");
    // Refused: below the lower limit.
    P(m, {"Gasbeschaffenheit 1", "Brennwert", "untere Alarmgrenze Hon"}).SetInhalt("14");
    host::TDLLModul& s = hosttest::Modul("S-UPV");
    hosttest::InhalteErwarten(s, {{"GASQUA.EADR1", "B"}, {"GASQUA.EADR2", "<unbelegt>"}});
    P(s, {"Gasqualität", "EADR 1"}).SetInhalt("E");
    P(s, {"Gasqualität", "EADR 2"}).SetInhalt("D");
    ASSERT_TRUE(hosttest::Speichern());
    // Addresses are stored as character codes: C is 67, E is 69, D is 68. Limits are stored as a
    // mantissa without the decimal comma, so 13,5 becomes 135. The 84 is the untouched 8,4, which
    // shows that the refused 14 left no trace.
    hosttest::GespeichertErwarten(Datei_, {{"QA-LINK_Gasqualitaet2", "EADR1_Inhalt", "67"},
                                           {"QA-LINK_Gasqualitaet", "HonAlarmOben_Mantisse", "135"},
                                           {"QA-LINK_Gasqualitaet", "HonAlarmUnten_Mantisse", "84"},
                                           {"S-UPV_Gasqualitaet", "EADR1_Inhalt", "69"},
                                           {"S-UPV_Gasqualitaet", "EADR2_Inhalt", "68"}});

    // Source 2 now reads as used purely from its saved address. The year of construction was never
    // edited and must survive the save as well.
    host::TDLLModul& wieder = Oeffnen();
    EXPECT_EQ(P(wieder, {"Gasbeschaffenheit 2"}).Inhalt(), "verwendet");
    hosttest::InhalteErwarten(wieder, {{"Gasqualitaet2.EADR1", "C"},
                                       {"GASQUA_HON1.HONALARMOBEN", "13,5 kWh/m³"},
                                       {"GASQUA_ID1BAUJAHR", "2019"}});
    hosttest::InhalteErwarten(hosttest::Modul("S-UPV"), {{"GASQUA.EADR1", "E"}, {"GASQUA.EADR2", "D"}});
}

} // namespace

namespace {

class QaLinkEinheiten : public hosttest::MustergeraetTest {
protected:
    QaLinkEinheiten() : MustergeraetTest({"KIVO-GQ", "2.00", {"basis_410", "qalink200", "supvmod_101"}, "QA-LINK"}) {}
    // The unit is chosen in the base system, not in the modules that show the limits, so the tests
    // below depend on the change reaching the other modules.
    void Waehlen(const std::string& Wahl, const std::string& Einheit) {
        P(hosttest::Modul("BASIS"), {"Allgemeine Parameter", Wahl}).SetInhalt(Einheit);
    }
};

// The heating value's unit there and back, the density's too: both gas-quality
// modules hold their limits as before, also saved and opened again.
TEST_F(QaLinkEinheiten, LimitsComeBackAfterAUnitChangeThereAndBack) {
    Oeffnen();
    host::Datei->Bekanntgeben();
    host::Datei->AlleVerknuepfungenPruefen();
    Waehlen("Einheit für Brennwert", "MJ/m³");
    // 13,1 kWh/m³ times 3,6 is 47,16 MJ/m³. Checking the converted value midway proves that the
    // limits really changed, so the comparison at the end can't pass merely because nothing
    // happened.
    EXPECT_EQ(hosttest::Modul("QA-LINK").ParamInhaltVonName("GASQUA_HON1.HONALARMOBEN"), "47,16 MJ/m³");
    Waehlen("Einheit für Brennwert", "kWh/m³");
    // The factor between these density units is not a round decimal number, so a rounding loss on
    // the way there and back would show in the 0,7 kg/m³ checked below.
    Waehlen("Einheit für Dichte", "lb/scf");
    Waehlen("Einheit für Dichte", "kg/m³");
    ASSERT_TRUE(hosttest::Speichern());
    Oeffnen();
    for (const auto& [modul, block] : {std::pair{"QA-LINK", "Gasbeschaffenheit 1"}, std::pair{"S-UPV", "Gasqualität"}}) {
        // Both modules use the same limit captions, so the trace tells which one failed.
        SCOPED_TRACE(modul);
        const host::TDLLModul& m = hosttest::Modul(modul);
        for (const auto& [grenze, inhalt] :
             {std::pair{"untere Alarmgrenze Hon", "8,4 kWh/m³"}, std::pair{"obere Alarmgrenze Hon", "13,1 kWh/m³"},
              std::pair{"untere Hinweisgrenze Hon", "9 kWh/m³"}, std::pair{"obere Hinweisgrenze Hon", "12,5 kWh/m³"}})
            EXPECT_EQ(P(m, {block, "Brennwert", grenze}).Inhalt(), inhalt) << grenze;
        EXPECT_EQ(P(m, {block, "Normdichte", "untere Alarmgrenze Rhon"}).Inhalt(), "0,7 kg/m³");
    }
}

} // namespace
