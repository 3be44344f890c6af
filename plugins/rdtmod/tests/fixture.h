#pragma once
// The fixture of the remote-transmission tests: a deliverable loaded as the
// host loads it, running as if from a program folder in the test's temporary
// folder, announced to a device whose defaults file (when a test gives one)
// lies there, read from an empty file and marked loaded.

#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"
#include "platform/ansi.h"
#include "platform/fileio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace rdttest {

namespace fs = std::filesystem;

// Sections of a defaults file with the two modems of most tests.
inline const char* kModemVorgaben =
    "[RDTMOD_M20]\r\nModemBezeichnung=Siemens M20\r\nModemtyp_Inhalt=6\r\nHangUp_Inhalt=ATH\r\n"
    "Reset_Inhalt=AT$\\Z\r\nTimeoutOnline_Inhalt=45\r\n"
    "[RDTMOD_WAHL]\r\nModemtyp_Inhalt=5\r\nReset_Inhalt=ATZ\r\n"
    "[RDTMOD_NULLMODEM]\r\nModemtyp_Inhalt=1\r\n"
    "[rdtmod_KLEIN]\r\nModemtyp_Inhalt=5\r\n";

class RdtTest : public ::testing::Test {
protected:
    // Loads the deliverable; with Vorgaben, a defaults file of that text (CRC
    // trailer added) is found for the announced device.
    void laden(const std::string& Name, const std::string& Vorgaben = {}) {
        const fs::path programm = fs::path(fwtest::TempOrdner()) / "bin";
        fs::create_directories(programm);
        ::setenv("KIVO_TEST_PROGRAMMPFAD", (programm / "KIVOPARA").c_str(), 1);
        p_ = std::make_unique<fwtest::TPlugin>(Name);
        ASSERT_TRUE(p_->geladen()) << p_->fehler();
        if (!Vorgaben.empty()) {
            const fs::path ordner = programm / geraet_;
            fs::create_directories(ordner / "1.00");
            fwtest::GesichertSchreiben((ordner / "1.00" / "variabel.kvp").string(), Vorgaben);
        }
        std::uint8_t g[256], v[256];
        platform::toShortString(g, geraet_);
        platform::toShortString(v, "1.00");
        p_->E().GeraetUndVersionBekanntgeben(g, v, 0);
        p_->lesen(fwtest::TempDatei("leer.kvp"));
        p_->E().ModuleLoaded();
    }
    void TearDown() override {
        p_.reset();
        ::unsetenv("KIVO_TEST_PROGRAMMPFAD");
    }

    fwtest::TPlugin& p() { return *p_; }
    // The P-number of a caption path; fails the test when there is none.
    int pnr(const std::string& Pfad) {
        const int n = p_->pnr(Pfad);
        EXPECT_GE(n, 0) << Pfad;
        return n;
    }
    void setzen(const std::string& Pfad, const std::string& Text) { p_->setInhalt(pnr(Pfad), Text); }
    std::string inhalt(const std::string& Pfad) { return p_->inhalt(pnr(Pfad)); }
    bool sichtbar(const std::string& Pfad) { return p_->sichtbar(pnr(Pfad)); }
    std::string wert(const std::string& Name) { return p_->inhaltVonName(Name); }

    // Writes the module to a new file and answers its text.
    std::string speichern() {
        const std::string datei = fwtest::TempDatei("rdt.kvp");
        p_->speichern(datei);
        return platform::ansiToUtf8(platform::readFile(datei));
    }
    // Reads a parameter file of that text.
    void lesenAus(const std::string& Text) {
        const std::string datei = fwtest::TempDatei("eingabe.kvp");
        platform::writeFileAtomic(datei, platform::utf8ToAnsi(Text));
        p_->lesen(datei);
    }

    std::unique_ptr<fwtest::TPlugin> p_;
    std::string geraet_ = "RDTTEST";
};

} // namespace rdttest
