// The sample device KIVO-S in the host core: the base system and
// supvmod_311 opened from their standard, a message added and linked, saved
// and opened again.
#include "framework/testing/modal.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/tests/Testumgebung.h"
#include "platform/inifile.h"

#include <QAbstractButton>
#include <QWidget>

namespace {

using hosttest::ParameterNachPfad;

class SupvmodImHost : public hosttest::MusterGeraetTest {
protected:
    void SetUp() override {
        MusterGeraetTest::SetUp();
        Einrichten(KIVO_BIN_DIR, KIVO_DATA_DIR, {"basis_410.so", "supvmod_311.so"}, "KIVO-S", "3.11");
    }
    host::TDLLModul& oeffnen() { return Oeffnen("S-UPV"); }
};

TEST_F(SupvmodImHost, TheSampleDeviceOpensAddsAMessageSavesAndReopens) {
    host::TDLLModul& m = oeffnen();
    EXPECT_EQ(m.ModulId, 9);
    EXPECT_EQ(m.ParamInhaltVonName("BED_MELDUNG1.REFSTRING"), "Druck hoch");
    EXPECT_EQ(m.ParamInhaltVonName("DINGRUPPE1.REFSTRING"), "Druck");
    host::TDLLParameter* liste = ParameterNachPfad(m.Parameter, {"Einzelmeldungen"});
    ASSERT_NE(liste, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QAbstractButton*>("cPbOk")->click(); });
    ASSERT_TRUE(liste->DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // The standard's limit has no source, so it is not in use and hidden: the
    // new message takes its place and kind.
    host::TDLLParameter* quelle = ParameterNachPfad(m.Parameter, {"Einzelmeldungen", "Meldung Nr.1", "Quelle"});
    ASSERT_NE(quelle, nullptr);
    std::vector<std::string> angebot;
    quelle->MoeglicheInhalte(angebot);
    ASSERT_GE(angebot.size(), 2u);
    quelle->SetInhalt(angebot[1]);
    std::uint16_t mod = 0, dp = 0, einheit = 0;
    quelle->VerknuepfterExport(mod, dp, einheit);
    EXPECT_NE(mod, 0);
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    {
        const platform::IniFile ini(datei_);
        EXPECT_EQ(ini.readString("S-UPV_Meldung1", "Bedeutung", ""), "10");
        EXPECT_EQ(ini.readString("S-UPV_DIN192351", "RefString_Inhalt", ""), "Druck");
    }
    host::TDLLModul& wieder = oeffnen();
    host::TDLLParameter* q2 = ParameterNachPfad(wieder.Parameter, {"Einzelmeldungen", "Meldung Nr.1", "Quelle"});
    ASSERT_NE(q2, nullptr);
    std::uint16_t mod2 = 0, dp2 = 0, e2 = 0;
    q2->VerknuepfterExport(mod2, dp2, e2);
    EXPECT_EQ(mod2 * 100000 + dp2, mod * 100000 + dp);
    EXPECT_EQ(wieder.ParamInhaltVonName("DINGRUPPE1.REFSTRING"), "Druck");
}

} // namespace
