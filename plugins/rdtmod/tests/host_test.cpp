// The sample device KIVO-R (base system and rdtmod_403) in the host core: its
// standard opened with the device's defaults file, edited, saved and opened
// again.
#include "host/tests/Mustergeraet.h"

namespace {

using hosttest::P;

class RdtImHost : public hosttest::MustergeraetTest {
protected:
    // "RDTMOD" is also what TDfueModul::GetSektionsPrefix returns, and the sections checked after
    // saving start with it.
    RdtImHost() : MustergeraetTest({"KIVO-R", "1.00", {"basis_410", "rdtmod_403"}, "RDTMOD"}) {}
};

TEST_F(RdtImHost, TheSampleDeviceOpensEditsSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    // The number the TDfueModul constructor hands to fw::TModul.
    EXPECT_EQ(m.ModulId, 5);
    hosttest::InhalteErwarten(m, {{"ALLGEMEIN.ANSCHLUSSTYP", "Modem"},
                                  {"SAP1.ZENTRALE", "ZENTRALE"},
                                  {"SAP1.MASKE", "AB"},
                                  // The modem items come from the defaults file.
                                  {"MODEM.MODEMNAME", "Standard-Wahlmodem"},
                                  {"MODEM.MODEMTYP", "Wahlmodem"},
                                  {"MODEM.HANGUP", "ATH0"}});

    // Choosing the name also brings in its modem type, so the saved file is expected to hold type
    // 6 although the test sets no type.
    P(m, {"Modem", "Modemname"}).SetInhalt("Siemens M20");
    P(m, {"Teilnehmer 2", "Zentralekennung"}).SetInhalt("LEITSTELLE");
    P(m, {"DFÜ-Parameter", "PIN"}).SetInhalt("2468");
    ASSERT_TRUE(hosttest::Speichern());

    // The file holds other texts than the ones entered: "Siemens M20" is stored as "M20", and the
    // PIN "2468" as "1357", each digit one lower.
    hosttest::GespeichertErwarten(Datei_, {{"RDTMOD_MODEM", "Modemname_Inhalt", "M20"},
                                           {"RDTMOD_MODEM", "Modemtyp_Inhalt", "6"},
                                           {"RDTMOD_SAP2", "Zentralekennung_Inhalt", "LEITSTELLE"},
                                           {"RDTMOD_DFUE", "PIN_Inhalt", "1357"}});

    // The values are read from a second Oeffnen(), not from m. The PIN comes back masked as
    // "****", so its digits can be checked in the saved file but not here.
    hosttest::InhalteErwarten(Oeffnen(), {{"SAP2.ZENTRALE", "LEITSTELLE"},
                                                  {"MODEM.MODEMNAME", "Siemens M20"},
                                                  {"DFUE.PIN", "****"},
                                                  {"MODEM.INIT_SINGLE_NUMBERING", "AT+CBST=71,0,1"}});
}

} // namespace
