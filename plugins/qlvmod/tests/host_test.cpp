// The sample device KIVO-Q (base system and analyser controller 3.01) in the
// host core: its standard opened, edited (also in the analysis dialog), saved
// and opened again.
#include "framework/testing/modal.h"

#include "host/tests/Mustergeraet.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using hosttest::P;

class QlvImHost : public hosttest::MustergeraetTest {
protected:
    // All tests in this fixture start from the same set-up: device KIVO-Q with both plugin
    // editions and the standard analysator.kvp.
    QlvImHost() : MustergeraetTest({"KIVO-Q", "4.10", {"basis_410", "qlvmod_301"}, "QLV", "analysator.kvp"}) {}
};

TEST_F(QlvImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 13);
    hosttest::InhalteErwarten(m, {{"Kalibriergas.CH4", "89,5 Mol %"},
                                  {"AUTOKAL.KAL_ZYKLUS", "jede Woche"},
                                  {"ARCHIV.INTERVALL", "alle 60 Minuten"},
                                  {"Modell.Rhon_CH4", "0,7175 kg/m³"}});
    ASSERT_NE(host::Datei->ModulMitName("BASIS"), nullptr);

    // The value is set through the visible captions here and read back under its dotted name
    // Zuordnung.PruefgasMaxZeit after reopening.
    P(m, {"Gasmanagement", "Max.zeit Prüfgasaufschaltung"}).SetInhalt("40 Min.");
    host::TDLLParameter& gas = P(m, {"internes Prüfgas"});
    // The answer has to be registered before DialogAusfuehren opens the dialog, because the test
    // cannot go on while that call is running.
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("CH4")->setText("94,5");
        w->findChild<QLineEdit*>("N2")->setText("2,5");
        w->findChild<QPushButton*>("OK")->click();
    });
    ASSERT_TRUE(gas.DialogAusfuehren(false));
    ASSERT_TRUE(hosttest::Speichern());

    // Storage differs from display: "40 Min." is written without its unit, and 94,5 as the
    // mantissa 945.
    hosttest::GespeichertErwarten(Datei_, {{"QLV_CTR_Archiv", "PruefgasMaxZeit_Inhalt", "40"},
                                           {"QLV_CTR_Pruefgas", "CH4_Mantisse", "945"}});

    host::TDLLModul& wieder = Oeffnen();
    // The calibration gas still reads 89,5, which shows that the dialog changed the internal test
    // gas alone.
    hosttest::InhalteErwarten(wieder, {{"Zuordnung.PruefgasMaxZeit", "40 Min."}, {"Kalibriergas.CH4", "89,5 Mol %"}});
    EXPECT_EQ(P(wieder, {"internes Prüfgas", "Flaschen-Nr."}).Inhalt(), "P-0001");
}

} // namespace
