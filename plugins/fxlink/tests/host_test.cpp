// The sample device KIVO-F in the host core: the base system and fxlink_105
// opened from their standard, an EGO protocol added through its collection,
// saved and opened again.
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

#include "framework/testing/modal.h"

#include <QDialog>
#include <QLineEdit>

namespace {

using hosttest::P;
using hosttest::ParameterNachPfad;

class FxlinkImHost : public hosttest::MustergeraetTest {
protected:
    FxlinkImHost() : MustergeraetTest({"KIVO-F", "1.05", {"basis_410", "fxlink_105"}, "FXLINK"}) {}
};

TEST_F(FxlinkImHost, TheSampleDeviceOpensGetsAnEGOProtocolSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 19);
    EXPECT_NE(host::Datei->ModulMitName("BASIS"), nullptr);
    hosttest::InhalteErwarten(m, {{"EGO_PROTOKOLL1.SERBAUDRATE", "9600 Baud"},
                                  {"FE09_PROTOKOLL2.BEZEICHNUNG", "GC Station"}});

    host::TDLLParameter& sammlung = P(m, {"EGO-Protokolle"});
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("txtBezeichnung")->setText("EGO West");
        qobject_cast<QDialog*>(w)->done(1);
    });
    ASSERT_TRUE(sammlung.DialogAusfuehren(false));
    EXPECT_TRUE(m.StrukturGeaendert());
    m.StrukturGeaendertPruefen();
    // The new protocol has the next number and the kind's defaults.
    hosttest::InhalteErwarten(m, {{"EGO_PROTOKOLL3.BEZEICHNUNG", "EGO West"},
                                  {"EGO_PROTOKOLL3.TELEGRAMM_VERZOEGERUNG", "100 ms"}});
    EXPECT_NE(ParameterNachPfad(m.Parameter, {"EGO-Protokolle", "EGO West"}), nullptr);
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"FX-LINK_EGOProtokoll 3", "SerBaudrate_Inhalt", "9600"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"EGO_PROTOKOLL1.BEZEICHNUNG", "EGO Nord"},
                                          {"EGO_PROTOKOLL2.BEZEICHNUNG", "EGO West"},
                                          {"EGO_PROTOKOLL2.TELEGRAMM_VERZOEGERUNG", "100 ms"},
                                          {"FE09_PROTOKOLL3.SERPARITY", "ungerade"}});
}

// New protocols of the other kinds take their defaults sections (the
// FE09-ERZ section is spelled "Fe09_ERZ"), and a new RMG9000 value those of
// the values; all survive a save and reopen.
TEST_F(FxlinkImHost, NewUniformRMGAndFe09ERZProtocolsTakeTheirDefaults) {
    host::TDLLModul& m = Oeffnen();
    for (const char* sammlung : {"Uniform-Protokolle", "RMG9000-Protokolle", "FE09-ERZ-Protokolle"}) {
        host::TDLLParameter& s = P(m, {sammlung});
        fwtest::ModalBeantworten([](QWidget* w) { qobject_cast<QDialog*>(w)->done(1); });
        ASSERT_TRUE(s.DialogAusfuehren(false)) << sammlung;
        m.StrukturGeaendertPruefen();
    }
    hosttest::InhalteErwarten(m, {{"UNIFORM_PROTOKOLL3.SERBAUDRATE", "4800 Baud"},
                                  {"RMG_PROTOKOLL4.TELEGRAMM_TIMEOUT", "250 ms"},
                                  {"FE09ERZ_PROTOKOLL5.SERBAUDRATE", "2400 Baud"}});
    // A value of the RMG9000 protocol takes the values' defaults (row 1).
    host::TDLLParameter& werte = P(m, {"RMG9000-Protokolle", "RMG9000-Protokoll 4", "Werte"});
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("txtBezeichnung")->setText("Druck");
        qobject_cast<QDialog*>(w)->done(1);
    });
    ASSERT_TRUE(werte.DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    EXPECT_EQ(m.ParamInhaltVonName("RMG_WERT6.ZEILE"), "1");
    P(m, {"RMG9000-Protokolle", "RMG9000-Protokoll 4", "Werte", "Druck", "Spalte"}).SetInhalt("C");
    ASSERT_TRUE(hosttest::Speichern());
    hosttest::GespeichertErwarten(Datei_, {{"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Spalte_Inhalt", "C"}});
    // Reopened in file order: the value (written behind its protocol) takes 5.
    host::TDLLModul& wieder = Oeffnen();
    hosttest::InhalteErwarten(wieder, {{"UNIFORM_PROTOKOLL3.SERBAUDRATE", "4800 Baud"},
                                       {"RMG_PROTOKOLL4.TELEGRAMM_TIMEOUT", "250 ms"},
                                       {"FE09ERZ_PROTOKOLL6.SERBAUDRATE", "2400 Baud"}});
    EXPECT_NE(ParameterNachPfad(wieder.Parameter, {"RMG9000-Protokolle", "RMG9000-Protokoll 4", "Werte", "Druck"}), nullptr);
    EXPECT_EQ(wieder.ParamInhaltVonName("RMG_WERT5.SPALTE"), "C");
}

// Version 1.01 (fxlink_101: no FE09-ERZ, no communication-disturbed export,
// no priority of RMG9000 values) opened from its standard, edited, saved, and converted onto the standard of
// 1.05 as the main window converts.
class FxlinkKonvertierung : public hosttest::MustergeraetTest {
protected:
    FxlinkKonvertierung() : MustergeraetTest({"KIVO-F", "1.01", {"basis_410", "fxlink_101", "fxlink_105"}, "FXLINK"}) {}
};

TEST_F(FxlinkKonvertierung, ASetOf101ConvertsOntoTheStandardOf105) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(ParameterNachPfad(m.Parameter, {"FE09-ERZ-Protokolle"}), nullptr);
    EXPECT_NE(ParameterNachPfad(m.Parameter, {"Fe09-Protokolle", "GC Station"}), nullptr);
    EXPECT_EQ(m.ParamInhaltVonName("UNIFORM_PROTOKOLL3.SERBAUDRATE"), "4800 Baud");
    // The standard's RMG9000 values, in file order (column, then row); 1.01 has no priority row.
    hosttest::InhalteErwarten(m, {{"RMG_WERT5.ZEILE", "12"}, {"RMG_WERT6.BEZEICHNUNG", "Druck"}});
    EXPECT_EQ(ParameterNachPfad(m.Parameter, {"RMG9000-Protokolle", "RMG Eingang", "Werte", "Druck", "Priorisiert"}),
              nullptr);
    EXPECT_NE(ParameterNachPfad(m.Parameter, {"RMG9000-Protokolle", "RMG Eingang", "Werte", "Druck", "Einheit"}),
              nullptr);
    P(m, {"Uniform-Protokolle", "USZ Sued", "Bezeichnung"}).SetInhalt("USZ Umbau");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(Datei_, "KIVO-F", "1.05"));
    host::TDLLModul& neu = hosttest::Modul("FXLINK");
    EXPECT_NE(ParameterNachPfad(neu.Parameter, {"FE09-ERZ-Protokolle"}), nullptr);
    EXPECT_NE(ParameterNachPfad(neu.Parameter, {"Uniform-Protokolle", "USZ Umbau"}), nullptr);
    EXPECT_NE(ParameterNachPfad(neu.Parameter, {"FE09-GC-Protokolle", "GC Station"}), nullptr);
    const std::string ziel = Pfad("station_105.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    const platform::IniFile ini(ziel);
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "1.05");
    std::string sektionen;
    for (const std::string& s : ini.sections())
        if (s.starts_with("FX-LINK")) sektionen += s + ";";
    // The set's protocols replace those of the standard. The 1.01 set was
    // saved in key order (column A before B), so its values are numbered
    // in that order now.
    EXPECT_EQ(sektionen, "FX-LINK_EGOProtokoll 1;FX-LINK_FE09Protokoll 2;FX-LINK_UniformProtokoll 3;"
                         "FX-LINK_RMG9000Protokoll 4;FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5;"
                         "FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6;");
    hosttest::GespeichertErwarten(ziel, {{"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 5", "Zeile_Inhalt", "12"},
                                         {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "Bezeichnung_Inhalt", "Druck"},
                                         {"FX-LINK_RMG9000Protokoll 4_RMG9000Wert 6", "ExpWert_DPTyp", "3"}});
}

} // namespace
