/*
 * Gives each test a temporary folder with linked plug-ins, its own settings and a responder that
 * records messages and answers them without a user. SetUp builds this, Starten writes the
 * catalogue and then initialises the start-up data from it, and TearDown undoes both, since
 * environment, responder and host state belong to the whole process. The free functions supply
 * sample texts, split containers, find parameters in a module's tree and save a set module by
 * module for comparison.
 */
#include "Testumgebung.h"

#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hosttest {

// The language section comes last, so extra lands in it without a header; both arguments must end
// their lines with CR LF themselves.
std::string Katalog(const std::string& global, const std::string& extra) {
    return "[Global]\r\n" + global +
           "[DE]\r\n"
           "KIVO-T_V1=1.00\r\n"
           "KIVO-T_1.00_INFO=90C8\r\n"
           "KIVO-T_1.00_M1=TBASIS_1.00\r\n"
           "KIVO-T_1.00_M2=TUMW_1.00\r\n"
           "KIVO-T_1.00_RAM=2000\r\n"
           "KIVO-T_1.00_FLASH=10000\r\n"
           "TBASIS_1.00=kivotest_basis.dll\r\n"
           "TUMW_1.00=kivotest_umwerter.dll\r\n"
           "TDEFEKT_1.00=kivotest_defekt.dll\r\n" +
           extra;
}

Dateigrenze::Dateigrenze(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    // By default SIGXFSZ ends the process; ignored, it lets a write beyond the limit fail with an
    // error the code under test can handle.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. Keeping the hard limit lets the destructor raise it again without
    // privileges.
    const rlimit neu{bytes, alt_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &neu);
}

Dateigrenze::~Dateigrenze() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    // Restored after the limit, so the old signal handling never meets the lowered limit.
    std::signal(SIGXFSZ, signal_);
}

// Tests replace lines by index, such as 1 for the device, 11 for [TUMW_Werte] and 14 for IMP_WEG;
// inserting a line shifts them.
std::vector<std::string> StandardZeilen() {
    return {"[Inhalt]", "Geraet=KIVO-T", "Version=1.00", "Revision=3",
            "[Basissystem_SysManager]", "ALLGEMEIN.NAME=Station Nord", "ALLGEMEIN.EINHEIT=7",
            "Spec_Inhalt=", "ALLGEMEIN.SERIE=4711", "ARCHIV.ANZAHL=0", "ARCHIV.GROESSE=20",
            "[TUMW_Werte]", "IMP_DRUCK=1.10.3", "IMP_TEMP=1.11.5", "IMP_WEG=0.0.0",
            "IMP_ZAEHLER=0.0.0", "IMP_FREMD=0.0.0", "IMP_FREI=0.0.0", "FAKTOR=2,5"};
}

std::vector<std::string> ContainerSaetze(const std::string& container) {
    std::vector<std::string> saetze;
    // A record has a 4-byte tag, 48 bytes of name and version, and at offset 52 a little-endian
    // image length. Length bytes 06 00 00 00 make a record of 62 bytes, so after the one at 32 the
    // next starts at 94. The tag is not checked, and a rest shorter than 56 bytes is dropped.
    for (std::size_t pos = 32; pos + 56 <= container.size();) {
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(container[pos + 52 + i])) << (8 * i);
        saetze.push_back(container.substr(pos, 56 + n));
        pos += 56 + n;
    }
    return saetze;
}

void HostTest::SetUp() {
    std::string vorlage = (fs::temp_directory_path() / "hosttest_XXXXXX").string();
    ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
    verzeichnis_ = vorlage;
    fs::create_directories(Programm());
    fs::create_directories(Pfad("cfg"));
    for (const char* so : {"kivotest_basis.so", "kivotest_umwerter.so", "kivotest_defekt.so", "kivotest_fremd.so",
                           "KivoArchivDLL.so"})
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
    ::setenv("XDG_CONFIG_HOME", Pfad("cfg").c_str(), 1);
    ::unsetenv("KIVO_TEXTVERARBEITUNG");
    // Answers are used up in the order the test queued them; with none left, the message's own
    // default is returned. The lambda holds this, so TearDown must put the old responder back.
    vorher_ = host::SetMeldungsResponder([this](const host::MeldungsAnfrage& a) {
        meldungen_.push_back(a);
        if (antworten_.empty()) return a.Standard;
        const int r = antworten_.front();
        antworten_.pop_front();
        return r;
    });
    host::NachrichtenRegistrieren(false);
    host::HauptfensterAnmelden();
}

void HostTest::ProgrammHierher() { ::setenv("KIVO_TEST_PROGRAMMPFAD", (Programm() + "KIVOPARA").c_str(), 1); }

void HostTest::TearDown() {
    ::unsetenv("KIVO_TEST_PROGRAMMPFAD");
    // Freed while the recording responder is still in place, so a message raised here does not
    // reach the previous one.
    Beenden();
    host::NachrichtenFreigeben();
    host::SetMeldungsResponder(vorher_);
    host::UI() = host::Oberflaeche{};
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the teardown.
    fs::remove_all(verzeichnis_, ec);
}

void HostTest::Starten(const std::string& katalog, std::vector<std::string> parameter) {
    // Lets a test start several times. Recorded messages stay, so tests clear meldungen_
    // themselves where they count them.
    Beenden();
    Schreiben(Programm() + "kaldor.ini", katalog);
    host::StartdatenInitialisieren({Programm(), std::move(parameter)});
    gestartet_ = true;
}

void HostTest::Beenden() {
    // The flag allows repeated calls: the start-up data is freed once per start. A test that
    // initialises it directly must set the flag too.
    if (gestartet_) host::StartdatenFreigeben();
    gestartet_ = false;
}

std::string HostTest::KvpSchreiben(const std::string& name, const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    const std::string ziel = fs::path(name).is_absolute() ? name : Pfad(name);
    // The raw text stays beside the result, so a listing of the folder shows p.kvp.txt next to
    // p.kvp.
    const std::string roh = ziel + ".txt";
    Schreiben(roh, text);
    const std::string befehl = std::string(KIVO_KVP_SCHREIBEN) + " '" + roh + "' '" + ziel + "'";
    EXPECT_EQ(std::system(befehl.c_str()), 0);
    return ziel;
}

std::string HostTest::Lesen(const std::string& pfad) { return platform::readFile(pfad); }

void HostTest::Schreiben(const std::string& pfad, const std::string& inhalt) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // anything reads the file.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

std::vector<std::string> HostTest::Texte() const {
    std::vector<std::string> t;
    for (const auto& m : meldungen_) t.push_back(m.Text);
    return t;
}

std::vector<int> HostTest::Nummern() const {
    std::vector<int> n;
    for (const auto& m : meldungen_) n.push_back(m.Nummer);
    return n;
}

bool HostTest::Gezeigt(int nummer) const {
    for (const auto& m : meldungen_)
        if (m.Nummer == nummer) return true;
    return false;
}

host::TDLLParameter* ParameterNachPfad(const std::vector<std::unique_ptr<host::TDLLParameter>>& Liste,
                                       const std::vector<std::string>& Pfad) {
    auto suchen = [](const auto& ebene, const std::string& bezeichnung) -> host::TDLLParameter* {
        for (const auto& p : ebene)
            if (p->Bezeichnung() == bezeichnung) return p.get();
        return nullptr;
    };
    host::TDLLParameter* gefunden = nullptr;
    for (const std::string& bezeichnung : Pfad) {
        // The first step searches the list, later ones the children of the last hit. Among
        // siblings with equal captions the first wins, and an empty path gives null.
        gefunden = gefunden ? suchen(gefunden->Kinder, bezeichnung) : suchen(Liste, bezeichnung);
        if (!gefunden) return nullptr;
    }
    return gefunden;
}

host::TDLLParameter* ParameterNachWeg(const host::TDLLModul& Modul, const std::vector<std::string>& Weg) {
    std::vector<host::TDLLParameter*> ebene;
    for (const auto& p : Modul.Parameter) ebene.push_back(p.get());
    host::TDLLParameter* gefunden = nullptr;
    for (const std::string& schritt : Weg) {
        gefunden = nullptr;
        std::map<std::string, int> gesehen;
        for (host::TDLLParameter* p : ebene) {
            const std::string b = p->Bezeichnung();
            // Counting starts at 0 for each caption and anew on each level: siblings Kanal, Name,
            // Kanal are Kanal#0, Name#0 and Kanal#1. This reaches twins that ParameterNachPfad
            // cannot.
            if (b + "#" + std::to_string(gesehen[b]++) == schritt) gefunden = p;
        }
        if (!gefunden) return nullptr;
        ebene.clear();
        for (const auto& k : gefunden->Kinder) ebene.push_back(k.get());
    }
    return gefunden;
}

std::string SpeichernUeberDiePlatte(host::TDatei& datei, const std::string& pfad, int modus) {
    platform::IniFile kopf = platform::IniFile::emptyOn(pfad);
    kopf.writeString("Inhalt", "Geraet", datei.Geraet);
    kopf.writeString("Inhalt", "Version", datei.Version);
    kopf.writeString("Inhalt", "Revision", datei.Revision);
    // The header has to be on disk before the modules, which work on the file by its name.
    kopf.updateFile();
    for (auto& m : datei.Module) m->Speichern(pfad, modus);
    // The trailer is added only to the returned bytes; the file itself is not written again here.
    return host::MitPruefsumme(platform::readFile(pfad));
}

} // namespace hosttest
