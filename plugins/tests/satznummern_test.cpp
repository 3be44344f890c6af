// Every module of every device version of the sample catalogue, loaded as the
// host loads it: announced to its device, with the device version's defaults
// beside the program, reading the version's standard of each language. Its
// binary image, as long as announced, read into a fresh library and written
// to a file, must give every record a number of its own: the device tells
// records apart by it.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TModul {
    std::string Sprache, Geraet, Version, Plugin;
};

// The modules of the catalogue's device versions, per language section.
std::vector<TModul> Module() {
    const platform::IniFile katalog(std::string(KIVO_DATA_DIR) + "/kaldor.ini");
    std::vector<TModul> module;
    for (const char* sprache : {"DE", "EN"})
        for (const std::string& geraet : katalog.sectionRawLines("Typen"))
            // The host's test device is made of stand-ins that keep no records.
            for (int v = 1; geraet != "KIVO-T"; ++v) {
                const std::string version = katalog.readString(sprache, geraet + "_V" + std::to_string(v), "");
                if (version.empty()) break;
                for (int m = 1;; ++m) {
                    const std::string schluessel =
                        katalog.readString(sprache, geraet + "_" + version + "_M" + std::to_string(m), "");
                    if (schluessel.empty()) break;
                    std::string dll = katalog.readString(sprache, schluessel, "");
                    EXPECT_TRUE(dll.ends_with(".dll")) << schluessel;
                    module.push_back({sprache, geraet, version, dll.substr(0, dll.size() - 4)});
                }
            }
    return module;
}

// The record number of every object section of a parameter file, by section.
std::map<std::string, std::string> Satznummern(const std::string& Datei) {
    const platform::IniFile ini(Datei);
    std::map<std::string, std::string> nummern;
    for (const std::string& s : ini.sections())
        if (ini.valueExists(s, "Bedeutung")) nummern[s] = ini.readString(s, "RefNr", "");
    return nummern;
}

void Bekanntgeben(const fwtest::TPlugin& p, const TModul& m) {
    std::uint8_t g[256], v[256];
    platform::toShortString(g, m.Geraet);
    platform::toShortString(v, m.Version);
    p.E().GeraetUndVersionBekanntgeben(g, v, 0);
}

TEST(Standards, EveryRecordOfAModulesImageHasItsOwnNumber) {
    const std::vector<TModul> module = Module();
    ASSERT_FALSE(module.empty());
    const fs::path programm = fs::path(fwtest::TempOrdner()) / "bin";
    fs::create_directories(programm);
    ::setenv("KIVO_TEST_PROGRAMMPFAD", (programm / "KIVOPARA").c_str(), 1);
    for (const TModul& m : module) {
        SCOPED_TRACE(m.Sprache + " " + m.Geraet + " " + m.Version + " " + m.Plugin);
        const fs::path vorgaben = programm / m.Geraet / m.Version;
        const fs::path quelle = fs::path(KIVO_DATA_DIR) / m.Geraet / m.Version / "variabel.kvp";
        fs::create_directories(vorgaben);
        if (fs::exists(quelle)) fs::copy_file(quelle, vorgaben / "variabel.kvp", fs::copy_options::overwrite_existing);
        fwtest::TPlugin p(m.Plugin);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Bekanntgeben(p, m);
        // A version without a shipped standard starts from its defaults alone.
        fs::path standard = fs::path(KIVO_DATA_DIR) / m.Sprache / m.Geraet / m.Version / "Standard.KVP";
        if (!fs::exists(standard)) {
            standard = fwtest::TempDatei("leer.kvp");
            fwtest::DateiSchreiben(standard.string(), "");
        }
        p.lesen(standard.string());
        p.E().ModuleLoaded();
        // The image length is summed apart from the write: it must be the
        // write's exactly, or the host's buffer holds a cut or torn image.
        const std::optional<std::vector<std::uint8_t>> geprueft = p.binaerGeprueft();
        ASSERT_TRUE(geprueft) << "the image written does not cover its announced length";
        const std::vector<std::uint8_t>& bild = *geprueft;
        ASSERT_TRUE(p.neuLaden());
        Bekanntgeben(p, m);
        ASSERT_TRUE(p.setBinaer(bild));
        const std::string datei = fwtest::TempDatei("bild.kvp");
        fs::remove(datei);
        p.speichern(datei, 3);
        std::map<std::string, std::string> vergeben;
        for (const auto& [sektion, nummer] : Satznummern(datei)) {
            const auto [wo, neu] = vergeben.emplace(nummer, sektion);
            EXPECT_TRUE(neu) << sektion << " and " << wo->second << " both have record number " << nummer;
        }
        EXPECT_FALSE(vergeben.empty());
    }
    ::unsetenv("KIVO_TEST_PROGRAMMPFAD");
}

} // namespace
