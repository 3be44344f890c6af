// The binary module container and the command-line modes -prepare and -bin.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

using namespace host;
using hosttest::HostTest;

namespace {

std::string Kopf(const char* g, const char* v, const char* r) {
    std::string k(32, '\0');
    std::memcpy(k.data(), g, std::strlen(g));
    std::memcpy(k.data() + 16, v, std::strlen(v));
    std::memcpy(k.data() + 24, r, std::strlen(r));
    return k;
}

std::string Satz(const char* name, const char* version, std::int32_t n, const std::string& bild) {
    std::string s = "kivo";
    std::string f(48, '\0');
    std::memcpy(f.data(), name, std::strlen(name));
    std::memcpy(f.data() + 32, version, std::strlen(version));
    s += f;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
    return s + bild;
}

} // namespace

TEST_F(HostTest, PrepareUndBinGebenDieGleichenWerte) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    Starten(hosttest::Katalog(), {p, "-prepare"});
    auto e = KommandozeileBearbeiten({p, "-prepare"});
    EXPECT_TRUE(e.Erfolg);
    const std::string container = Lesen(p);
    // Golden bytes of the container of the standard file.
    const std::string goldenPfad = std::string(KIVO_HOST_TESTDATEN) + "/container.golden";
    if (std::getenv("KIVO_GOLDEN_NEU")) Schreiben(goldenPfad, container);  // regenerate on purpose
    const std::string golden = Lesen(goldenPfad);
    EXPECT_EQ(container, golden);
    EXPECT_EQ(container.substr(0, 32), Kopf("KIVO-T", "1.00", "3"));
    EXPECT_EQ(container.substr(32, 4), "kivo");

    Starten(hosttest::Katalog(), {p, "-nProbe", "-bin"});
    e = KommandozeileBearbeiten({p, "-nProbe", "-bin"});
    EXPECT_TRUE(e.Erfolg);
    EXPECT_EQ(e.Bezeichnung, "Probe");
    EXPECT_EQ(e.Version, "1.00");
    const std::string kvp = Lesen(p);
    EXPECT_EQ(platform::crc32Update(platform::Crc32Start, kvp.data(), kvp.size()), 0u);
    const platform::IniFile ini(p);
    EXPECT_EQ(ini.readString("Inhalt", "Revision"), "3");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "ALLGEMEIN.NAME"), "Station Nord");
    EXPECT_EQ(ini.readString("Basissystem_SysManager", "ALLGEMEIN.SERIE"), "4711");
    EXPECT_EQ(ini.readString("TUMW_Werte", "IMP_DRUCK"), "1.10.3");
    EXPECT_EQ(ini.readString("TUMW_Werte", "FAKTOR"), "2,5");
}

TEST_F(HostTest, ContainerLesenRandfaelle) {
    Starten(hosttest::Katalog());
    const std::string c = Pfad("c.bin");
    // Only the header: the device's modules are bound and named as missing, not read.
    Schreiben(c, Kopf("KIVO-T", "1.00", "1"));
    Datei->Dateiname = c;
    EXPECT_FALSE(Datei->BinaerLesen());
    EXPECT_EQ(Nummern(), std::vector<int>{TxtContainerModulFehlt});
    EXPECT_NE(Texte().back().find("(TBASIS, TUMW)"), std::string::npos) << Texte().back();
    EXPECT_EQ(Datei->Revision, "1");

    // A record name in other case is matched; the image goes through SetBinaer.
    Starten(hosttest::Katalog());
    meldungen_.clear();
    const std::string bild = std::string("\x01\x00\x03" "abc", 6);
    const std::string umw = Satz("TUMW", "1.00", 1, std::string(1, '\0'));
    Schreiben(c, Kopf("KIVO-T", "1.00", "1") + Satz("tbasis", "1.00", 6, bild) + umw);
    Datei->Dateiname = c;
    meldungen_.clear();
    EXPECT_FALSE(Datei->BinaerLesen());  // the image lacks values: refused
    EXPECT_EQ(Texte(), std::vector<std::string>{"Error in SetBinaerdaten: tbasis"});
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("EMPFANGEN"), "SetBinaer 6");

    // One zero byte stands for an empty image only for a module whose image can be empty:
    // this one's never is, so it gets the byte.
    Starten(hosttest::Katalog());
    Schreiben(c, Kopf("KIVO-T", "1.00", "1") + Satz("TBASIS", "1.00", 1, std::string(1, '\0')) + umw);
    Datei->Dateiname = c;
    meldungen_.clear();
    EXPECT_FALSE(Datei->BinaerLesen());
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("EMPFANGEN"), "SetBinaer 1");

    // A wrong tag: both passes say so, nothing is bound.
    Starten(hosttest::Katalog());
    Schreiben(c, Kopf("KIVO-T", "1.00", "1") + "kiwo" + std::string(60, '\0'));
    Datei->Dateiname = c;
    meldungen_.clear();
    EXPECT_FALSE(Datei->BinaerLesen());
    EXPECT_EQ(Texte(), (std::vector<std::string>{"kivo nicht gefunden: 00000020", "kivo nicht gefunden: 00000020"}));
    EXPECT_TRUE(Datei->Module.empty());
}

TEST_F(HostTest, BeschaedigterContainerEndetOhneSchleife) {
    const std::string k = Kopf("KIVO-T", "1.00", "1");
    const std::string gut = Satz("TBASIS", "1.00", 1, std::string(1, '\0'));
    const std::string faelle[] = {
        k + Satz("TBASIS", "1.00", -56, ""),          // negative length would step back
        k + Satz("TBASIS", "1.00", 0x7FFFFFFF, "x"),  // longer than the file
        k + gut + Satz("TUMW", "1.00", 10, "kurz"),   // ends inside a record
        k + "kivo" + std::string(20, '\0'),           // ends inside a record header
        std::string("KIVO"),                          // no header
    };
    for (const std::string& f : faelle) {
        Starten(hosttest::Katalog());
        Schreiben(Pfad("c.bin"), f);
        Datei->Dateiname = Pfad("c.bin");
        EXPECT_THROW(Datei->BinaerLesen(), platform::FileError);
    }
    // On the command line the error is reported and the file kept.
    Schreiben(Pfad("c.bin"), faelle[0]);
    Starten(hosttest::Katalog());
    meldungen_.clear();
    const auto e = KommandozeileBearbeiten({Pfad("c.bin"), "-bin"});
    EXPECT_FALSE(e.Erfolg);
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_NE(meldungen_[0].Text.find("beschädigt"), std::string::npos);
    EXPECT_EQ(Lesen(Pfad("c.bin")), faelle[0]);
}

TEST_F(HostTest, ModulOhneIdUndLeeresAbbild) {
    Starten(hosttest::Katalog());
    Datei->Dateiname = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    ASSERT_TRUE(Datei->Oeffnen());
    Datei->ModulMitName("TUMW")->ModulId = 0;
    Datei->BinaerSchreiben();
    const std::string c = Lesen(Datei->Dateiname);
    EXPECT_EQ(c.find("TUMW"), std::string::npos);
    EXPECT_EQ(c.substr(32 + 4, 6), "TBASIS");
}

// -bin leaves a container alone that would give a set the catalogue cannot open, or a
// module nothing: the header's device and version and every record's module must be
// the catalogue's, and every record must hold an image. Every module of the device
// needs its record once: a record missing (the container cut short, one taken out, a
// header alone) or repeated is named; a repeated one before any module is loaded.
TEST_F(HostTest, BinLaesstFremdeOderLeereContainerStehen) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    Starten(hosttest::Katalog(), {p, "-prepare"});
    ASSERT_TRUE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    const std::string gut = Lesen(p);
    const std::string saetze = gut.substr(32);
    const std::string kopf = gut.substr(0, 32);
    const std::vector<std::string> s = hosttest::ContainerSaetze(gut);
    ASSERT_EQ(s.size(), 2u);
    std::string tausendmal = kopf;
    for (int i = 0; i < 1000; ++i) tausendmal += s[0];
    struct Fall {
        const char* was;
        std::string container;
        int meldung;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"device unknown", Kopf("KIVO-Q9", "1.00", "3") + saetze, TxtContainerGeraetUnbekannt, "KIVO-Q9"},
        {"version unknown", Kopf("KIVO-T", "1.07", "3") + saetze, TxtContainerGeraetUnbekannt, "1.07"},
        {"module of another device", gut + Satz("TDEFEKT", "1.00", 1, std::string(1, '\0')), TxtContainerModulFremd,
         "TDEFEKT_1.00"},
        {"record without image", kopf + s[0] + Satz("TUMW", "1.00", 0, ""), TxtContainerOhneDaten, "TUMW"},
        {"header alone", kopf, TxtContainerModulFehlt, "(TBASIS, TUMW)"},
        {"cut after the first record", kopf + s[0], TxtContainerModulFehlt, "(TUMW)"},
        {"first record taken out", kopf + s[1], TxtContainerModulFehlt, "(TBASIS)"},
        {"a record twice", kopf + s[0] + s[1] + s[1], TxtContainerModulDoppelt, "TUMW"},
        {"a record 1000 times", tausendmal, TxtContainerModulDoppelt, "TBASIS"},
    };
    for (const Fall& f : faelle) {
        Schreiben(p, f.container);
        Starten(hosttest::Katalog(), {p, "-bin"});
        meldungen_.clear();
        EXPECT_FALSE(KommandozeileBearbeiten({p, "-bin"}).Erfolg) << f.was;
        EXPECT_EQ(Lesen(p), f.container) << f.was;
        ASSERT_EQ(meldungen_.size(), 1u) << f.was << ": " << ::testing::PrintToString(Texte());
        EXPECT_EQ(meldungen_.back().Nummer, f.meldung) << f.was;
        EXPECT_NE(meldungen_.back().Text.find(f.genannt), std::string::npos) << f.was << ": " << meldungen_.back().Text;
        if (f.meldung == TxtContainerModulDoppelt) EXPECT_TRUE(Datei->Module.empty()) << f.was;
    }
}

// -prepare replaces the set only by a container that a freshly loaded set reads back:
// a device name longer than the header's 16 characters would come back as another device.
TEST_F(HostTest, PrepareLaesstDenSatzWennDerContainerNichtWiederLesbarIst) {
    const std::string lang = "KIVO-T-ANLAGE-NORD";  // 18 characters
    const std::string katalog = hosttest::Katalog("", lang + "_V1=1.00\r\n" + lang + "_1.00_M1=TBASIS_1.00\r\n" + lang +
                                                          "_1.00_M2=TUMW_1.00\r\n");
    std::vector<std::string> zeilen = hosttest::StandardZeilen();
    zeilen[1] = "Geraet=" + lang;
    const std::string p = KvpSchreiben("p.kvp", zeilen);
    const std::string vorher = Lesen(p);
    Starten(katalog, {p, "-prepare"});
    EXPECT_FALSE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    EXPECT_EQ(Lesen(p), vorher);
    EXPECT_TRUE(Gezeigt(TxtContainerGeraetUnbekannt));
    EXPECT_TRUE(Gezeigt(TxtContainerNichtLesbar));
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(Pfad(""))) dateien.push_back(e.path().filename());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"bin", "cfg", "p.kvp", "p.kvp.txt"})) << "no new file left";
}

// The read-back hands each record to a module that has read nothing else, although the
// set's libraries stay loaded: here the link check deletes a link, which makes the
// converter grow a parameter; its image then holds a value that the module as its
// library makes it has no room for, so the container is refused and the set stays.
TEST_F(HostTest, PrepareLiestDenContainerMitModulenOhneDenSatz) {
    auto z = hosttest::StandardZeilen();
    z[14] = "IMP_WEG=1.99.3";  // an export that is not there
    const std::string p = KvpSchreiben("p.kvp", z);
    const std::string vorher = Lesen(p);
    Starten(hosttest::Katalog(), {p, "-prepare"});
    EXPECT_FALSE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    EXPECT_EQ(Lesen(p), vorher);
    EXPECT_TRUE(Gezeigt(TxtSetBinaerdatenFehler)) << ::testing::PrintToString(Texte());
    EXPECT_TRUE(Gezeigt(TxtContainerNichtLesbar)) << ::testing::PrintToString(Texte());
    // Without that link the same set becomes a container.
    z[14] = "IMP_WEG=0.0.0";
    const std::string q = KvpSchreiben("q.kvp", z);
    Starten(hosttest::Katalog(), {q, "-prepare"});
    EXPECT_TRUE(KommandozeileBearbeiten({q, "-prepare"}).Erfolg) << ::testing::PrintToString(Texte());
}

// A catalogue that lists one module twice for a device is refused, naming the catalogue:
// the module would read the set twice and the container would hold it twice.
TEST_F(HostTest, KatalogMitEinemModulZweimalWirdAbgelehnt) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    const std::string vorher = Lesen(p);
    const std::string katalog = hosttest::Katalog("", "KIVO-T_1.00_M3=tumw_1.00\r\n");
    Starten(katalog, {p, "-prepare"});
    EXPECT_FALSE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    EXPECT_EQ(Lesen(p), vorher);
    ASSERT_EQ(meldungen_.size(), 1u) << ::testing::PrintToString(Texte());
    EXPECT_EQ(meldungen_[0].Nummer, TxtKatalogModulDoppelt);
    EXPECT_NE(meldungen_[0].Text.find(Programm() + "kaldor.ini"), std::string::npos) << meldungen_[0].Text;
    EXPECT_NE(meldungen_[0].Text.find("TUMW_1.00, tumw_1.00"), std::string::npos) << meldungen_[0].Text;
    EXPECT_TRUE(Datei->Module.empty());
}

// -prepare writes a container only of a set whose every module section a module of the
// device took: sections of another device's modules would be lost with the set.
TEST_F(HostTest, PrepareLaesstEinenSatzMitFremdenAbschnitten) {
    std::vector<std::string> zeilen = hosttest::StandardZeilen();
    for (const char* z : {"[CV-M1_Archiv]", "MitE_Inhalt=1", "[cv-m1_Druck]", "A=1", "[QLV_CTR_Master]", "B=2"})
        zeilen.push_back(z);
    const std::string p = KvpSchreiben("p.kvp", zeilen);
    const std::string vorher = Lesen(p);
    Starten(hosttest::Katalog(), {p, "-prepare"});
    meldungen_.clear();
    EXPECT_FALSE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    EXPECT_EQ(Lesen(p), vorher);
    ASSERT_EQ(meldungen_.size(), 1u) << ::testing::PrintToString(Texte());
    EXPECT_EQ(meldungen_[0].Nummer, TxtSatzFremdeSektionen);
    EXPECT_NE(meldungen_[0].Text.find("(CV-M1, QLV)"), std::string::npos) << meldungen_[0].Text;
    std::vector<std::string> dateien;
    for (const auto& e : fs::directory_iterator(Pfad(""))) dateien.push_back(e.path().filename());
    std::sort(dateien.begin(), dateien.end());
    EXPECT_EQ(dateien, (std::vector<std::string>{"bin", "cfg", "p.kvp", "p.kvp.txt"})) << "no new file left";
}

namespace {

std::string SatzText(const std::vector<std::string>& zeilen) {
    std::string t;
    for (const std::string& z : zeilen) t += z + "\r\n";
    return t;
}

} // namespace

// A file that is no readable set's text is named as such by the open, -prepare and -bin,
// and left as it is; -fix signs only a set's text.
TEST_F(HostTest, UnlesbareDateienWerdenBenannt) {
    std::vector<std::string> mitNull = hosttest::StandardZeilen();
    mitNull[11] = std::string(1, '\0') + mitNull[11];  // before [TUMW_Werte]
    const std::string satz = SatzText(hosttest::StandardZeilen());
    struct Fall {
        const char* was;
        std::string bytes;
        int grund;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"NUL before a section header", MitPruefsumme(SatzText(mitNull)), TxtGrundNullbyte, "12"},
        {"UTF-8 byte-order mark", MitPruefsumme("\xEF\xBB\xBF" + satz), TxtGrundBom, ""},
        {"empty", "", TxtGrundLeer, ""},
        {"only blanks, signed", MitPruefsumme("\r\n \r\n"), TxtGrundLeer, ""},
        {"four zero bytes", std::string(4, '\0'), TxtGrundNullen, ""},
        {"1000 zero bytes", std::string(1000, '\0'), TxtGrundNullen, ""},
        {"no device", MitPruefsumme("[Basissystem_SysManager]\r\nA=1\r\n"), TxtGrundKeinGeraet, ""},
    };
    const std::string p = Pfad("p.kvp");
    for (const Fall& f : faelle) {
        Schreiben(p, f.bytes);
        Starten(hosttest::Katalog(), {p, "-prepare"});
        meldungen_.clear();
        EXPECT_FALSE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg) << f.was;
        EXPECT_EQ(Lesen(p), f.bytes) << f.was;
        ASSERT_EQ(meldungen_.size(), 1u) << f.was << ": " << ::testing::PrintToString(Texte());
        EXPECT_EQ(meldungen_[0].Nummer, TxtSatzUnlesbar) << f.was;
        const std::string grund = Formatieren(Text(f.grund), {f.genannt});
        EXPECT_EQ(meldungen_[0].Text, TextFormat(TxtSatzUnlesbar, {p, grund})) << f.was;
    }

    // An old trailer left inside the text may hold zero bytes: that is no fault.
    const std::string alt = satz + std::string("\x06\x0D\0\x01\0\x02", 6) + "[Zusatz]\r\nA=1\r\n";
    Schreiben(p, MitPruefsumme(alt));
    Starten(hosttest::Katalog());
    Datei->Dateiname = p;
    meldungen_.clear();
    EXPECT_TRUE(Datei->Oeffnen()) << ::testing::PrintToString(Texte());

    // A set is no container.
    Schreiben(p, MitPruefsumme(satz));
    Starten(hosttest::Katalog(), {p, "-bin"});
    meldungen_.clear();
    EXPECT_FALSE(KommandozeileBearbeiten({p, "-bin"}).Erfolg);
    EXPECT_EQ(Lesen(p), MitPruefsumme(satz));
    EXPECT_EQ(Nummern(), std::vector<int>{TxtKeinContainer});

    // -fix with developer access: a container, an empty file or a text with a zero
    // byte stays; a set whose text was changed is signed, its old trailer kept inside.
    Starten(hosttest::Katalog("BERECHTIGUNG=KivoTrivalux\r\n"), {p, "-prepare"});
    Schreiben(p, MitPruefsumme(satz));
    ASSERT_TRUE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    const std::string container = Lesen(p);
    for (const auto& [bytes, grund] : {std::pair{container, TxtGrundContainer},
                                       {container.substr(0, 32), TxtGrundNullbyte},
                                       {std::string(), TxtGrundLeer},
                                       {SatzText(mitNull), TxtGrundNullbyte}}) {
        Schreiben(p, bytes);
        Starten(hosttest::Katalog("BERECHTIGUNG=KivoTrivalux\r\n"), {p, "-fix"});
        meldungen_.clear();
        EXPECT_FALSE(KommandozeileBearbeiten({p, "-fix"}).Erfolg) << grund;
        EXPECT_EQ(Lesen(p), bytes) << grund;
        EXPECT_EQ(Nummern(), std::vector<int>{TxtKeinSatz}) << grund;
        const std::string text = Text(grund);
        EXPECT_NE(meldungen_.back().Text.find(text.substr(0, text.find('%'))), std::string::npos)
            << meldungen_.back().Text;
    }
    const std::string geaendert = MitPruefsumme(satz) + "[Zusatz]\r\nA=1\r\n";
    Schreiben(p, geaendert);
    Starten(hosttest::Katalog("BERECHTIGUNG=KivoTrivalux\r\n"), {p, "-fix"});
    EXPECT_TRUE(KommandozeileBearbeiten({p, "-fix"}).Erfolg);
    EXPECT_EQ(Lesen(p), MitPruefsumme(geaendert));
}

// A catalogue missing, empty or damaged is named when a set is opened or a container
// read, not the device as unsupported.
TEST_F(HostTest, UnbrauchbarerKatalogWirdBenannt) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    Starten(hosttest::Katalog(), {p, "-prepare"});
    ASSERT_TRUE(KommandozeileBearbeiten({p, "-prepare"}).Erfolg);
    const std::string container = Lesen(p);
    const std::string c = Pfad("c.bin");
    Schreiben(c, container);
    const std::string satz = KvpSchreiben("q.kvp", hosttest::StandardZeilen());
    std::string mitNull = hosttest::Katalog();
    mitNull.insert(mitNull.find("KIVO-T_1.00_M2"), 1, '\0');
    struct Fall {
        const char* was;
        const char* katalog;  // null: none
        std::string text;
        int grund;
    };
    const Fall faelle[] = {
        {"missing", nullptr, "", TxtGrundFehlt},
        {"empty", "", "", TxtGrundLeer},
        {"NUL byte", "x", mitNull, TxtGrundNullbyte},
        {"UTF-8 byte-order mark", "x", "\xEF\xBB\xBF" + hosttest::Katalog(), TxtGrundBom},
    };
    for (const Fall& f : faelle) {
        Starten(hosttest::Katalog());
        Beenden();
        fs::remove(Programm() + "kaldor.ini");
        if (f.katalog) Schreiben(Programm() + "kaldor.ini", f.text);
        StartdatenInitialisieren({Programm(), {}});
        gestartet_ = true;
        meldungen_.clear();
        Datei->Dateiname = satz;
        EXPECT_FALSE(Datei->Oeffnen()) << f.was;
        Datei = std::make_unique<TDatei>();
        Datei->Dateiname = c;
        EXPECT_FALSE(Datei->BinaerLesen()) << f.was;
        ASSERT_EQ(Nummern(), (std::vector<int>{TxtKatalogUnbrauchbar, TxtKatalogUnbrauchbar})) << f.was;
        const std::string text = Text(f.grund);
        for (const auto& m : meldungen_) {
            EXPECT_NE(m.Text.find(Programm() + "kaldor.ini"), std::string::npos) << f.was << ": " << m.Text;
            EXPECT_NE(m.Text.find(text.substr(0, text.find('%'))), std::string::npos) << f.was << ": " << m.Text;
        }
        EXPECT_EQ(Lesen(c), container);
    }
}
