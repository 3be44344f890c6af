// The sample device KIVO-X (base system and linkmod_403) in the host core: its
// standard opened with the device's defaults file, a channel and values of
// every kind created, saved and opened again. KIVO-XA: each of its three
// editions opened, edited and reopened, and a set of 3.02 converted onto 4.03.
#include "fixture.h"

#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

namespace {

using hosttest::ParameterNachPfad;

host::TDLLParameter* kind(host::TDLLParameter* Eltern, const std::string& Anfang) {
    if (!Eltern) return nullptr;
    for (const auto& k : Eltern->Kinder)
        if (k->Bezeichnung().rfind(Anfang, 0) == 0) return k.get();
    return nullptr;
}

class LinkImHost : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Bereitstellen("KIVO-X", "1.00", {"basis_410", "linkmod_403"});
    }
};

TEST_F(LinkImHost, TheSampleDeviceOpensGetsAChannelSavesAndReopens) {
    host::TDLLModul& m = Oeffnen("HX-LNK");
    EXPECT_EQ(m.ModulId, 10);
    EXPECT_EQ(m.ParamInhaltVonName("K1.BEZEICHNUNG"), "Leitsystem");
    EXPECT_EQ(m.ParamInhaltVonName("K1.RK512"), "Modbus RTU");
    host::TDLLParameter* kanaele = ParameterNachPfad(m.Parameter, {"Kanäle"});
    ASSERT_NE(kanaele, nullptr);
    ASSERT_TRUE(kanaele->DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // The new channel takes the defaults section of the device's defaults file.
    EXPECT_EQ(m.ParamInhaltVonName("K2.SERBAUDRATE"), "19200 Baud");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    EXPECT_EQ(ini.readString("HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt"), "-3");
    EXPECT_EQ(ini.readString("HX-LNK_K2", "Bedeutung"), "14");
    EXPECT_EQ(ini.readString("HX-LNK_K2", "ExportRegGap_Inhalt"), "4");

    host::TDLLModul& wieder = Oeffnen("HX-LNK");
    EXPECT_EQ(wieder.ParamInhaltVonName("K1.BEZEICHNUNG"), "Leitsystem");
    EXPECT_EQ(wieder.ParamInhaltVonName("K2.RK512"), "Modbus RTU");
    EXPECT_EQ(wieder.ParamInhaltVonName("K2.MASTER_SLAVE"), "Ja");
}

TEST_F(LinkImHost, TheSampleDeviceGainsValuesOfEveryKindSavesAndReopens) {
    host::TDLLModul& m = Oeffnen("HX-LNK");
    struct Wert {
        const char* Liste;
        const char* Name;
        int Art;
        const char* DW;
        int Typ;
        const char* Sektion;
    };
    // Beside the standard's group at 100, Meldung at 100 and exports at 200 to 203.
    const Wert werte[] = {
        {"Import-Werte", "Status", 1, "110", 2, "HX-LNK_K1_ImportDWordInt 5"},
        {"Import-Werte", "Druck", 2, "112", 3, "HX-LNK_K1_ImportMesswert 6"},
        {"Import-Werte", "Menge", 3, "120", 5, "HX-LNK_K1_ImportZaehler 7"},
        {"Export-Werte", "Alarm", 0, "210", 1, "HX-LNK_K1_ExportMeldung 8"},
        {"Export-Werte", "Bits", 1, "212", 2, "HX-LNK_K1_ExportDWordInt 9"},
    };
    for (const Wert& w : werte) {
        SCOPED_TRACE(w.Name);
        host::TDLLParameter* liste = kind(kind(ParameterNachPfad(m.Parameter, {"Kanäle"}), "Leitsystem"), w.Liste);
        ASSERT_NE(liste, nullptr);
        linktest::WertEintragen(w.Art, w.Name, "1", w.DW, w.Typ);
        ASSERT_TRUE(liste->DialogAusfuehren(false));
        m.StrukturGeaendertPruefen();
    }
    // The new import values are export data points of the module.
    EXPECT_EQ(m.ParamInhaltVonName("IMP_MESSWERT6.REGISTERTYP"), "Float");
    EXPECT_EQ(m.ParamInhaltVonName("EXP_DWORDINT9.REGISTER_DW"), "212");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    for (const Wert& w : werte) {
        EXPECT_EQ(ini.readString(w.Sektion, "Bezeichnung_Inhalt"), w.Name) << w.Sektion;
        EXPECT_EQ(ini.readString(w.Sektion, "RegisterDW_Inhalt"), w.DW) << w.Sektion;
        EXPECT_EQ(ini.readInteger(w.Sektion, "Registertyp_Inhalt", -1), w.Typ) << w.Sektion;
    }
    host::TDLLModul& wieder = Oeffnen("HX-LNK");
    host::TDLLParameter* kanal = kind(ParameterNachPfad(wieder.Parameter, {"Kanäle"}), "Leitsystem");
    ASSERT_NE(kanal, nullptr);
    std::vector<std::string> importe, exporte;
    for (const auto& k : kind(kanal, "Import-Werte")->Kinder) importe.push_back(k->Bezeichnung());
    for (const auto& k : kind(kanal, "Export-Werte")->Kinder) exporte.push_back(k->Bezeichnung());
    EXPECT_EQ(importe, (std::vector<std::string>{"Stoerung", "Status", "Druck", "Menge"}));
    // Export values without a source stay invalid.
    EXPECT_EQ(exporte, (std::vector<std::string>{" <UNGÜLTIG> Durchfluss", " <UNGÜLTIG> Volumen",
                                                 " <UNGÜLTIG> Alarm", " <UNGÜLTIG> Bits"}));
    // Read back in file order (group, exports, imports), the counter is number 9.
    EXPECT_EQ(wieder.ParamInhaltVonName("IMP_ZAEHLER9.REGISTERTYP"), "BCD (8 Stellen)");
}

TEST_F(LinkImHost, TheSampleDeviceGainsABaseWidthAndATriggeredGroup) {
    host::TDLLModul& m = Oeffnen("HX-LNK");
    const auto liste = [&](host::TDLLModul& Modul, const char* Name) {
        return kind(kind(ParameterNachPfad(Modul.Parameter, {"Kanäle"}), "Leitsystem"), Name);
    };
    host::TDLLParameter* breiten = liste(m, "Basisbreiten");
    ASSERT_NE(breiten, nullptr);
    // A 32-bit range beside the standard's values.
    linktest::BasisbreiteEintragen("1", "300", "319", true);
    ASSERT_TRUE(breiten->DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // A group triggered by the standard's import value at DB 1, register 100:
    // it takes over that value's register type.
    host::TDLLParameter* gruppen = liste(m, "Importgruppen");
    ASSERT_NE(gruppen, nullptr);
    linktest::GruppeEintragen("Zyklus", true, "1", "100", 3, true);
    ASSERT_TRUE(gruppen->DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    const platform::IniFile ini(Datei_);
    EXPECT_EQ(ini.readString("HX-LNK_K1_Basisbreite 5", "RangeDW_Inhalt"), "300");
    EXPECT_EQ(ini.readString("HX-LNK_K1_Basisbreite 5", "RangeWidth_Inhalt"), "20");
    EXPECT_EQ(ini.readString("HX-LNK_K1_ImportGruppe 6", "Bezeichnung_Inhalt"), "Zyklus");
    EXPECT_EQ(ini.readString("HX-LNK_K1_ImportGruppe 6", "TriggerOn_Inhalt"), "1");
    EXPECT_EQ(ini.readString("HX-LNK_K1_ImportGruppe 6", "RegisterTyp_Inhalt"), "1");

    host::TDLLModul& wieder = Oeffnen("HX-LNK");
    std::vector<std::string> b, g;
    for (const auto& k : liste(wieder, "Basisbreiten")->Kinder) b.push_back(k->Bezeichnung());
    for (const auto& k : liste(wieder, "Importgruppen")->Kinder) g.push_back(k->Bezeichnung() + " = " + k->Inhalt());
    EXPECT_EQ(b, (std::vector<std::string>{"32 Bit [ 1 : 300-319 ]"}));
    EXPECT_EQ(g, (std::vector<std::string>{"Sollwerte = bearbeiten / löschen... [ 1 : 100 ]",
                                           "Zyklus = bearbeiten / löschen... [ 1 : 100 ]"}));
}

class LinkVersionen : public hosttest::MustergeraetTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Bereitstellen("KIVO-XA", "3.02", {"basis_410", "linkmod_302", "linkmod_400", "linkmod_403"});
    }
    static std::string standard(const std::string& Version) {
        return std::string(KIVO_DATA_DIR) + "/DE/KIVO-XA/" + Version + "/Standard.KVP";
    }
    host::TDLLModul* oeffnen(const std::string& Datei) {
        Starten(hosttest::MusterKatalog());
        host::Datei->Dateiname = Datei;
        EXPECT_TRUE(host::Datei->Oeffnen());
        return host::Datei->ModulMitName("HX-LNK");
    }
    // A protocol parameter of the channel whose caption begins with Kanal.
    static host::TDLLParameter* protokoll(host::TDLLModul& m, const char* Kanal, const char* Name) {
        return kind(kind(kind(ParameterNachPfad(m.Parameter, {"Kanäle"}), Kanal), "Protokoll"), Name);
    }
};

TEST_F(LinkVersionen, EachEditionOpensGetsAChannelSavesAndReopens) {
    for (const char* v : {"3.02", "4.00", "4.03"}) {
        SCOPED_TRACE(v);
        const std::string datei = Pfad(std::string("xa_") + v + ".kvp");
        std::filesystem::copy_file(standard(v), datei);
        host::TDLLModul* m = oeffnen(datei);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParamInhaltVonName("K1.RK512"), "Modbus RTU");
        host::TDLLParameter* kanaele = ParameterNachPfad(m->Parameter, {"Kanäle"});
        ASSERT_NE(kanaele, nullptr);
        ASSERT_TRUE(kanaele->DialogAusfuehren(false));
        m->StrukturGeaendertPruefen();
        host::TDLLParameter* p = protokoll(*m, "Kanal 2", "Protokoll");
        ASSERT_NE(p, nullptr);
        p->SetInhalt("3");
        host::Datei->Geaendert = true;
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

        const platform::IniFile ini(datei);
        EXPECT_EQ(ini.readString("HX-LNK_K2", "RK512_Inhalt"), "3");
        EXPECT_EQ(ini.readString("HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt"), "-3");
        // Only 3.02 keeps the general object.
        EXPECT_EQ(ini.sectionExists("HX-LNK_Allgemein"), std::string(v) == "3.02");
        host::TDLLModul* wieder = oeffnen(datei);
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->ParamInhaltVonName("K2.RK512"), "Modbus ASCII");
        EXPECT_EQ(wieder->ParamInhaltVonName("K1.SERBAUDRATE"), "19200 Baud");
    }
}

TEST_F(LinkVersionen, ASetOf302ConvertsOntoTheStandardOf403) {
    const std::string alt = Pfad("xa_302.kvp");
    std::filesystem::copy_file(standard("3.02"), alt);
    host::TDLLModul* m = oeffnen(alt);
    ASSERT_NE(m, nullptr);
    host::TDLLParameter* baud = protokoll(*m, "Kanal 1", "Baudrate");
    ASSERT_NE(baud, nullptr);
    baud->SetInhalt("9600");
    host::Datei->Geaendert = true;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));

    host::Datei = std::make_unique<host::TDatei>();
    host::Datei->Geraet = "KIVO-XA";
    host::Datei->Version = "4.03";
    ASSERT_TRUE(host::Datei->StandardOeffnen(standard("4.03")));
    host::TDLLModul* neu = host::Datei->ModulMitName("HX-LNK");
    ASSERT_NE(neu, nullptr);
    host::Datei->Dateiname = alt;
    host::Datei->KonvertiertLesen();
    const std::string ziel = Pfad("xa_403.kvp");
    host::Datei->Dateiname = ziel;
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    const platform::IniFile ini(ziel);
    EXPECT_EQ(ini.readString("Inhalt", "Version"), "4.03");
    // The old channel comes over; the general object has no place in 4.03.
    EXPECT_EQ(ini.readString("HX-LNK_K1", "SerBaudrate_Inhalt"), "9600");
    EXPECT_FALSE(ini.sectionExists("HX-LNK_Allgemein"));
}

} // namespace
