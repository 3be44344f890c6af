// The sample device KIVO-X (base system and linkmod_403) in the host core: its
// standard opened with the device's defaults file, a channel and values of
// every kind created, saved and opened again. KIVO-XA: each of its three
// editions opened, edited and reopened, and a set of 3.02 converted onto 4.03.
// KIVO-XR and KIVO-XE: the edition without channels and the English ones
// alike, and their older sets converted onto channel editions.
#include "fixture.h"

#include "host/core/Katalog.h"
#include "host/tests/Mustergeraet.h"
#include "platform/inifile.h"

namespace {

using hosttest::P;
using hosttest::ParameterNachPfad;

host::TDLLParameter* kind(host::TDLLParameter* Eltern, const std::string& Anfang) {
    if (!Eltern) return nullptr;
    for (const auto& k : Eltern->Kinder)
        if (k->Bezeichnung().rfind(Anfang, 0) == 0) return k.get();
    return nullptr;
}

class LinkImHost : public hosttest::MustergeraetTest {
protected:
    LinkImHost() : MustergeraetTest({"KIVO-X", "1.00", {"basis_410", "linkmod_403"}, "HX-LNK"}) {}
};

TEST_F(LinkImHost, TheSampleDeviceOpensGetsAChannelSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
    EXPECT_EQ(m.ModulId, 10);
    hosttest::InhalteErwarten(m, {{"K1.BEZEICHNUNG", "Leitsystem"}, {"K1.RK512", "Modbus RTU"}});
    ASSERT_TRUE(P(m, {"Kanäle"}).DialogAusfuehren(false));
    m.StrukturGeaendertPruefen();
    // The new channel takes the defaults section of the device's defaults file.
    EXPECT_EQ(m.ParamInhaltVonName("K2.SERBAUDRATE"), "19200 Baud");
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt", "-3"},
                                           {"HX-LNK_K2", "Bedeutung", "14"},
                                           {"HX-LNK_K2", "ExportRegGap_Inhalt", "4"}});

    hosttest::InhalteErwarten(Oeffnen(), {{"K1.BEZEICHNUNG", "Leitsystem"},
                                                  {"K2.RK512", "Modbus RTU"},
                                                  {"K2.MASTER_SLAVE", "Ja"}});
}

TEST_F(LinkImHost, TheSampleDeviceGainsValuesOfEveryKindSavesAndReopens) {
    host::TDLLModul& m = Oeffnen();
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
    hosttest::InhalteErwarten(m, {{"IMP_MESSWERT6.REGISTERTYP", "Float"}, {"EXP_DWORDINT9.REGISTER_DW", "212"}});
    ASSERT_TRUE(hosttest::Speichern());

    const platform::IniFile ini(Datei_);
    for (const Wert& w : werte) {
        EXPECT_EQ(ini.readString(w.Sektion, "Bezeichnung_Inhalt"), w.Name) << w.Sektion;
        EXPECT_EQ(ini.readString(w.Sektion, "RegisterDW_Inhalt"), w.DW) << w.Sektion;
        EXPECT_EQ(ini.readInteger(w.Sektion, "Registertyp_Inhalt", -1), w.Typ) << w.Sektion;
    }
    host::TDLLModul& wieder = Oeffnen();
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
    host::TDLLModul& m = Oeffnen();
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
    ASSERT_TRUE(hosttest::Speichern());

    hosttest::GespeichertErwarten(Datei_, {{"HX-LNK_K1_Basisbreite 5", "RangeDW_Inhalt", "300"},
                                           {"HX-LNK_K1_Basisbreite 5", "RangeWidth_Inhalt", "20"},
                                           {"HX-LNK_K1_ImportGruppe 6", "Bezeichnung_Inhalt", "Zyklus"},
                                           {"HX-LNK_K1_ImportGruppe 6", "TriggerOn_Inhalt", "1"},
                                           {"HX-LNK_K1_ImportGruppe 6", "RegisterTyp_Inhalt", "1"}});

    host::TDLLModul& wieder = Oeffnen();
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
    host::TDLLModul* oeffnen(const std::string& Datei) { return SatzOeffnen(Datei, "HX-LNK"); }
    // A protocol parameter of the channel whose caption begins with Kanal.
    static host::TDLLParameter* protokoll(host::TDLLModul& m, const char* Kanal, const char* Name) {
        return kind(kind(kind(ParameterNachPfad(m.Parameter, {"Kanäle"}), Kanal), "Protokoll"), Name);
    }
};

TEST_F(LinkVersionen, EachEditionOpensGetsAChannelSavesAndReopens) {
    for (const char* v : {"3.02", "4.00", "4.03"}) {
        SCOPED_TRACE(v);
        const std::string datei = StandardKopieren("KIVO-XA", v, std::string("xa_") + v + ".kvp");
        host::TDLLModul* m = oeffnen(datei);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParamInhaltVonName("K1.RK512"), "Modbus RTU");
        ASSERT_TRUE(P(*m, {"Kanäle"}).DialogAusfuehren(false));
        m->StrukturGeaendertPruefen();
        host::TDLLParameter* p = protokoll(*m, "Kanal 2", "Protokoll");
        ASSERT_NE(p, nullptr);
        p->SetInhalt("3");
        ASSERT_TRUE(hosttest::Speichern());

        hosttest::GespeichertErwarten(datei, {{"HX-LNK_K2", "RK512_Inhalt", "3"},
                                              {"HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt", "-3"}});
        // Only 3.02 keeps the general object.
        EXPECT_EQ(platform::IniFile(datei).sectionExists("HX-LNK_Allgemein"), std::string(v) == "3.02");
        host::TDLLModul* wieder = oeffnen(datei);
        ASSERT_NE(wieder, nullptr);
        hosttest::InhalteErwarten(*wieder, {{"K2.RK512", "Modbus ASCII"}, {"K1.SERBAUDRATE", "19200 Baud"}});
    }
}

TEST_F(LinkVersionen, ASetOf302ConvertsOntoTheStandardOf403) {
    const std::string alt = StandardKopieren("KIVO-XA", "3.02", "xa_302.kvp");
    host::TDLLModul* m = oeffnen(alt);
    ASSERT_NE(m, nullptr);
    host::TDLLParameter* baud = protokoll(*m, "Kanal 1", "Baudrate");
    ASSERT_NE(baud, nullptr);
    baud->SetInhalt("9600");
    ASSERT_TRUE(hosttest::Speichern());

    ASSERT_TRUE(hosttest::Konvertiert(alt, "KIVO-XA", "4.03"));
    ASSERT_NE(host::Datei->ModulMitName("HX-LNK"), nullptr);
    const std::string ziel = Pfad("xa_403.kvp");
    ASSERT_TRUE(hosttest::Speichern(ziel));
    // The old channel comes over; the general object has no place in 4.03.
    hosttest::GespeichertErwarten(ziel, {{"Inhalt", "Version", "4.03"}, {"HX-LNK_K1", "SerBaudrate_Inhalt", "9600"}});
    const platform::IniFile ini(ziel);
    EXPECT_FALSE(ini.sectionExists("HX-LNK_Allgemein"));
    // The set's channel replaces the standard's.
    EXPECT_FALSE(ini.sectionExists("HX-LNK_K2"));
}

} // namespace

// The sample devices of the oldest editions: KIVO-XR (the edition without
// channels, 1.10, and 4.03) and the English KIVO-XE (3.01 and 4.02).
class LinkAeltere : public hosttest::MustergeraetTest {
protected:
    // The plug-ins of both devices, the defaults of every version beside the
    // program; English when the device is.
    void einrichten(const std::string& Geraet, const std::string& Sprache,
                    std::initializer_list<const char*> Versionen) {
        PluginsBereitstellen({"basis_410", "basis_411_e", "hxlnk", "linkmod_403", "linkmod_301_e", "linkmod_402_e"});
        for (const char* v : Versionen) VorgabenBereitstellen(Geraet, v);
        sprache(Sprache);
        geraet_ = Geraet;
    }
    // The host's language from the user settings, read at every start.
    void sprache(const std::string& Sprache) {
        sprache_ = Sprache;
        Schreiben(Pfad("cfg/trivalux.ini"), "[TL-Kivo Einstellungen]\r\nSprache=" + Sprache + "\r\n");
    }
    // A copy of that version's standard opened as the test's own set.
    host::TDLLModul* kopieOeffnen(const std::string& Version) {
        return oeffnen(StandardKopieren(geraet_, Version, geraet_ + "_" + Version + ".kvp", sprache_));
    }
    host::TDLLModul* oeffnen(const std::string& Datei) {
        host::TDLLModul* m = SatzOeffnen(Datei, "HX-LNK");
        EXPECT_EQ(Texte(), std::vector<std::string>{}) << "the host reported nothing";
        return m;
    }
    // The old set read onto the standard of that device and version, saved as Ziel.
    void konvertieren(const std::string& Alt, const std::string& Geraet, const std::string& Version,
                      const std::string& Ziel) {
        Starten(hosttest::MusterKatalog());
        ASSERT_TRUE(hosttest::Konvertiert(Alt, Geraet, Version, hosttest::MusterStandard(Geraet, Version, sprache_)));
        ASSERT_NE(host::Datei->ModulMitName("HX-LNK"), nullptr);
        host::Datei->Dateiname = Ziel;
        ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    }
    std::string geraet_;
    std::string sprache_ = "DE";
};

// An entry of the module's top level by its content.
host::TDLLParameter* eintragMitInhalt(host::TDLLModul& m, const std::string& Inhalt) {
    for (const auto& p : m.Parameter)
        if (p->Inhalt() == Inhalt) return p.get();
    return nullptr;
}

TEST_F(LinkAeltere, Rk512EditionOpensGetsAConversionSavesAndReopens) {
    einrichten("KIVO-XR", "DE", {"1.10"});
    host::TDLLModul* m = kopieOeffnen("1.10");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ModulId, 10);
    EXPECT_EQ(m->ParamInhaltVonName("ALLGEMEIN.SERBAUDRATE"), "19200 Baud");
    EXPECT_EQ(m->ParamInhaltVonName("ALLGEMEIN.SERKANAL"), "Kirrow Kanal 1");
    host::TDLLParameter* baud = kind(ParameterNachPfad(m->Parameter, {"Allgemein"}), "Baudrate");
    ASSERT_NE(baud, nullptr);
    baud->SetInhalt("38400");
    host::TDLLParameter* neu = eintragMitInhalt(*m, "neue Umsetzung...");
    ASSERT_NE(neu, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        linktest::klicken(w, "optTyp1");
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Lage");
        linktest::klicken(w, "cPbOk");
    });
    ASSERT_TRUE(neu->DialogAusfuehren(false));
    m->StrukturGeaendertPruefen();
    ASSERT_TRUE(hosttest::Speichern());

    const std::string datei = host::Datei->Dateiname;
    const platform::IniFile ini(datei);
    EXPECT_EQ(ini.readString("HX-LNK_Allgemein", "SerBaudrate_Inhalt"), "38400");
    // Read in file order the standard's data points are 1 to 5; the new conversion is 6.
    EXPECT_EQ(ini.readString("HX-LNK_DWordToDword 6", "Bezeichnung_Inhalt"), "Lage");
    EXPECT_EQ(ini.readString("HX-LNK_DWordToMeldung 5", "Maske_Inhalt"), "4");
    EXPECT_EQ(ini.readString("HX-LNK_ExportZaehler 3", "ExpShift_Inhalt"), "-3");
    EXPECT_FALSE(ini.sectionExists("HX-LNK_K1")) << "the edition has no channels";

    host::TDLLModul* wieder = oeffnen(datei);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->ParamInhaltVonName("ALLGEMEIN.SERBAUDRATE"), "38400 Baud");
    EXPECT_EQ(wieder->ParamInhaltVonName("DWordToDword6.BEZEICHNUNG"), "Lage");
    EXPECT_EQ(wieder->ParamInhaltVonName("DwordToMeldung5.MASKE"), "00000004 (hex)");
}

// The channel editions of both devices: a channel added through the entry
// (in 3.01 after its question), its protocol changed, saved and reopened.
TEST_F(LinkAeltere, EachChannelEditionOpensGetsAChannelSavesAndReopens) {
    struct Fall {
        const char* Geraet;
        const char* Sprache;
        const char* Version;
        const char* Kanaele;  // the entry and the captions of its language
        const char* Kanal;
        const char* Protokoll;
        const char* RK512;  // the standard's first channel
        bool Allgemein;     // the general object is kept
        bool Luecken;       // the channel has register gaps
        const char* Baud;   // of a new channel, from the defaults file
    };
    const Fall faelle[] = {
        {"KIVO-XR", "DE", "4.03", "Kanäle", "Kanal 2", "Protokoll", "RK512", false, true, "9600 Baud"},
        {"KIVO-XE", "EN", "3.01", "Channels", "Channel 2", "Protocol", "Modbus RTU", true, false, "19200 baud"},
        {"KIVO-XE", "EN", "4.02", "Channels", "Channel 2", "Protocol", "Modbus RTU", false, true, "19200 baud"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Geraet) + " " + f.Version);
        TearDown();
        SetUp();
        einrichten(f.Geraet, f.Sprache, {f.Version});
        host::TDLLModul* m = kopieOeffnen(f.Version);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->ParamInhaltVonName("K1.RK512"), f.RK512);
        host::TDLLParameter* kanaele = ParameterNachPfad(m->Parameter, {f.Kanaele});
        ASSERT_NE(kanaele, nullptr);
        // 3.01 asks first (answered Yes); the others ask nothing.
        const bool frage = std::string(f.Version) == "3.01";
        std::string gefragt;
        if (frage) fwtest::MeldungBestaetigen(&gefragt);
        ASSERT_TRUE(kanaele->DialogAusfuehren(false));
        m->StrukturGeaendertPruefen();
        EXPECT_EQ(gefragt, frage ? "Create a new communications channel?" : "");
        EXPECT_EQ(fwtest::AntwortenZuruecksetzen(), 0);
        // The new channel takes the defaults of the version's defaults file.
        EXPECT_EQ(m->ParamInhaltVonName("K2.SERBAUDRATE"), f.Baud);
        host::TDLLParameter* p = kind(kind(kind(ParameterNachPfad(m->Parameter, {f.Kanaele}), f.Kanal), f.Protokoll),
                                      f.Protokoll);
        ASSERT_NE(p, nullptr);
        p->SetInhalt("3");
        ASSERT_TRUE(hosttest::Speichern());

        const std::string datei = host::Datei->Dateiname;
        const platform::IniFile ini(datei);
        EXPECT_EQ(ini.readString("HX-LNK_K2", "RK512_Inhalt"), "3");
        EXPECT_EQ(ini.readString("HX-LNK_K1_ExportZaehler 3", "ExpShift_Inhalt"), "-3");
        EXPECT_EQ(ini.sectionExists("HX-LNK_Allgemein"), f.Allgemein);
        EXPECT_EQ(ini.readString("HX-LNK_K2", "ExportRegGap_Inhalt"), f.Luecken ? "4" : "");
        host::TDLLModul* wieder = oeffnen(datei);
        ASSERT_NE(wieder, nullptr);
        EXPECT_EQ(wieder->ParamInhaltVonName("K2.RK512"), "Modbus ASCII");
        EXPECT_EQ(wieder->ParamInhaltVonName("K1.RK512"), f.RK512);
    }
}

// The module's sections of a saved set, in file order.
std::vector<std::string> linkSektionen(const std::string& Datei) {
    std::vector<std::string> l;
    for (const std::string& s : platform::IniFile(Datei).sections())
        if (s.rfind("HX-LNK_", 0) == 0) l.push_back(s);
    return l;
}

// A set of an older edition read onto the standard of a channel edition: the
// set's channels replace the standard's. The general object of the edition
// without channels becomes the one channel, and its groups, values and
// conversions are reported as left behind.
TEST_F(LinkAeltere, OlderSetsConvertOntoAStandardOfAChannelEdition) {
    struct Fall {
        const char* Geraet;
        const char* Version;
        const char* Ziel;  // device and version of the standard
        const char* ZielVersion;
        const char* Sprache;  // of the host while converting
        std::vector<std::string> Sektionen;
        std::vector<std::pair<const char*, const char*>> Kanal;  // keys of the first channel
        const char* Meldung;  // of the reader; empty when none
    };
    const std::vector<std::string> kanal = {"HX-LNK_K1", "HX-LNK_K1_ImportGruppe 1", "HX-LNK_K1_ExportMesswert 2",
                                            "HX-LNK_K1_ExportZaehler 3", "HX-LNK_K1_ImportMeldung 4"};
    const Fall faelle[] = {
        // The general settings; the channel's other items keep the defaults.
        {"KIVO-XR", "1.10", "KIVO-XR", "4.03", "DE", {"HX-LNK_K1"},
         {{"SerBaudrate_Inhalt", "19200"}, {"ByteLage_Inhalt", "1"}, {"Telegrammverzoegerung_Inhalt", "50"},
          {"RK512_Inhalt", "1"}, {"MasterSlave_Inhalt", "1"}, {"Bezeichnung_Inhalt", ""}, {"ExportRegGap_Inhalt", "4"}},
         "5 Abschnitte der Datei gehören zu keinem Kanal und wurden nicht übernommen."},
        {"KIVO-XE", "3.01", "KIVO-XR", "4.03", "DE", kanal,
         {{"SerBaudrate_Inhalt", "19200"}, {"RK512_Inhalt", "2"}, {"Bezeichnung_Inhalt", ""}}, ""},
        {"KIVO-XE", "3.01", "KIVO-XE", "4.02", "EN", kanal,
         {{"SerBaudrate_Inhalt", "19200"}, {"RK512_Inhalt", "2"}, {"Bezeichnung_Inhalt", ""}}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Geraet) + " " + f.Version + " onto " + f.Ziel + " " + f.ZielVersion);
        TearDown();
        SetUp();
        einrichten(f.Geraet, std::string(f.Geraet) == "KIVO-XE" ? "EN" : "DE", {f.Version});
        VorgabenBereitstellen(f.Ziel, f.ZielVersion);
        const std::string alt = StandardKopieren(geraet_, f.Version, "alt.kvp", sprache_);
        const std::string ziel = Pfad("neu.kvp");
        sprache(f.Sprache);
        std::string meldung;
        fwtest::MeldungBestaetigen(&meldung);
        konvertieren(alt, f.Ziel, f.ZielVersion, ziel);
        fwtest::AntwortenZuruecksetzen();
        EXPECT_EQ(meldung, f.Meldung);
        if (std::string(f.Ziel) == f.Geraet) {
            // The catalogue offers the conversion.
            EXPECT_TRUE(host::KonvertierungMoeglich(f.Geraet));
            std::vector<std::string> versionen;
            host::VersionenLesen(f.Geraet, f.Version, versionen);
            EXPECT_EQ(versionen, (std::vector<std::string>{f.Version, f.ZielVersion}));
        }
        EXPECT_EQ(linkSektionen(ziel), f.Sektionen);
        const platform::IniFile ini(ziel);
        EXPECT_EQ(ini.readString("Inhalt", "Version"), f.ZielVersion);
        // Not the standard's channel: its designation is gone.
        for (const auto& [schluessel, wert] : f.Kanal) EXPECT_EQ(ini.readString("HX-LNK_K1", schluessel), wert) << schluessel;
        // Saved and opened again it is the same set.
        host::TDLLModul* wieder = oeffnen(ziel);
        ASSERT_NE(wieder, nullptr);
        ASSERT_TRUE(hosttest::Speichern());
        EXPECT_EQ(linkSektionen(ziel), f.Sektionen);
    }
}

// The edition without channels converted onto its own standard: the set's
// groups, values and conversions replace the standard's, none doubled.
TEST_F(LinkAeltere, TheEditionWithoutChannelsConvertsOntoItsStandardWithTheSetsRecordsOnce) {
    einrichten("KIVO-XR", "DE", {"1.10"});
    host::TDLLModul* m = kopieOeffnen("1.10");
    ASSERT_NE(m, nullptr);
    host::TDLLParameter* neu = eintragMitInhalt(*m, "neue Umsetzung...");
    ASSERT_NE(neu, nullptr);
    fwtest::ModalBeantworten([](QWidget* w) {
        w->findChild<QLineEdit*>("cBezeichnung")->setText("Lage");
        linktest::klicken(w, "cPbOk");
    });
    ASSERT_TRUE(neu->DialogAusfuehren(false));
    m->StrukturGeaendertPruefen();
    ASSERT_TRUE(hosttest::Speichern());
    const std::string alt = host::Datei->Dateiname;
    const std::vector<std::string> quelle = linkSektionen(alt);
    ASSERT_EQ(quelle.size(), 7u);  // the general section, the standard's five data points, the new conversion
    const std::string ziel = Pfad("neu.kvp");
    konvertieren(alt, "KIVO-XR", "1.10", ziel);
    EXPECT_EQ(linkSektionen(ziel), quelle);
    EXPECT_EQ(platform::IniFile(ziel).readString(quelle.back(), "Bezeichnung_Inhalt"), "Lage");
}
