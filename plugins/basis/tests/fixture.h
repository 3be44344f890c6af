#pragma once
// The fixture of the export tests: a fresh basis_411_e read from an empty file,
// with helpers for files and the choice dialogs.
#include "plugin.h"

#include "framework/testing/fakehost.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace basistest {


inline std::string tmpDatei(const std::string& name) {
    // One folder per process: CTest may run the cases side by side.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("basis_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pfad = (dir / name).string();
    std::filesystem::remove(pfad);
    return pfad;
}

inline std::string dateiText(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void dateiSchreiben(const std::string& pfad, const std::string& text) {
    std::ofstream out(pfad, std::ios::binary);
    out << text;
}

// The first line where two trees differ, for a readable failure.
inline std::string ersterUnterschied(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string za, zb;
    for (int n = 1;; ++n) {
        const bool ea = !std::getline(sa, za), eb = !std::getline(sb, zb);
        if (ea && eb) return {};
        if (za != zb || ea != eb) return "line " + std::to_string(n) + ": '" + za + "' vs '" + zb + "'";
    }
}

class BasisEnglisch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        // As in the host: a new parameter set starts with a read.
        const std::string leer = tmpDatei("leer.kvp");
        dateiSchreiben(leer, "");
        p.lesen(leer);
    }

    // Chooses a board for a slot through the board dialog.
    void karteWaehlen(int platz, const std::string& text) {
        AuswahlTreffen(text);
        ASSERT_TRUE(p.dialog(p.pnr("Board location " + std::to_string(platz))));
        // As the host does after a dialog: a changed structure is fetched anew.
        if (p.strukturGeaendert()) p.modulPListe();
    }
    void kanalWaehlen(int platz, int kanal, const std::string& text) {
        AuswahlTreffen(text);
        ASSERT_TRUE(p.dialog(p.pnr("Board location " + std::to_string(platz) + "/Channel " + std::to_string(kanal + 1))));
        if (p.strukturGeaendert()) p.modulPListe();
    }

    TPlugin p{"basis_411_e"};
};

} // namespace basistest
