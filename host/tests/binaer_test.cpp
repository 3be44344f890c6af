// The binary module container and the command-line modes -prepare and -bin.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <cstdlib>
#include <cstring>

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
    // Only the header: no module, read successfully (the empty module list is reported).
    Schreiben(c, Kopf("KIVO-T", "1.00", "1"));
    Datei->Dateiname = c;
    EXPECT_TRUE(Datei->BinaerLesen());
    EXPECT_EQ(Nummern(), std::vector<int>{160});
    EXPECT_EQ(Datei->Revision, "1");

    // A record name in other case is matched; the image goes through SetBinaer.
    Starten(hosttest::Katalog());
    const std::string bild = std::string("\x01\x00\x03" "abc", 6);
    Schreiben(c, Kopf("KIVO-T", "1.00", "1") + Satz("tbasis", "1.00", 6, bild));
    Datei->Dateiname = c;
    meldungen_.clear();
    EXPECT_FALSE(Datei->BinaerLesen());  // the image lacks values: refused
    EXPECT_EQ(Texte(), std::vector<std::string>{"Fehler in SetBinaerdaten: tbasis"});
    EXPECT_EQ(Datei->ModulMitName("TBASIS")->ParamInhaltVonName("EMPFANGEN"), "SetBinaer 6");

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
