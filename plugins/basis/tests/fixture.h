#pragma once
// The fixture of the export tests: a fresh basis_411_e read from an empty file,
// with helpers for files and the choice dialogs.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "framework/testing/fakehost.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace basistest {


using fwtest::AuswahlTreffen;
using fwtest::MeldungBestaetigen;
using fwtest::TPlugin;
inline std::string tmpDatei(const std::string& name) { return fwtest::TempDatei(name); }
using fwtest::DateiSchreiben;
using fwtest::DateiText;
inline std::string dateiText(const std::string& pfad) { return fwtest::DateiText(pfad); }
inline void dateiSchreiben(const std::string& pfad, const std::string& text) { fwtest::DateiSchreiben(pfad, text); }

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
