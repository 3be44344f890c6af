#pragma once
// A deliverable loaded as the host loads it and opened from an empty
// parameter file, with the module reported loaded.
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fwtest {

class TPluginTest : public ::testing::Test {
protected:
    explicit TPluginTest(const std::string& Name, const std::string& Ordner = {}) : p(Name, Ordner) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    // Reads a parameter file of that text, as the host opens a set.
    void Oeffnen(const std::string& Text) { ParameterdateiOeffnen(p, Text); }
    // The P-number of a caption path; fails the test when there is none.
    int P(const std::string& Pfad) const {
        const int n = p.pnr(Pfad);
        EXPECT_GE(n, 0) << Pfad;
        return n;
    }

    // The binary image and the saved parameter file each read back into a fresh
    // library give the same image; a truncated image is refused with the
    // framework's message. Leaves a library that read the file; the file's text.
    std::string RundreiseBildUndDatei() {
        const std::vector<std::uint8_t> bild = p.binaer();
        const std::string datei = TempDatei("rundreise.kvp");
        DateiSchreiben(datei, "");
        p.speichern(datei);
        EXPECT_TRUE(p.neuLaden()) << p.fehler();
        std::string meldung;
        MeldungBestaetigen(&meldung);
        EXPECT_FALSE(p.setBinaer(std::vector<std::uint8_t>(bild.begin(), bild.begin() + bild.size() / 2)));
        EXPECT_NE(meldung.find("SetBinaer"), std::string::npos) << meldung;
        EXPECT_TRUE(p.neuLaden()) << p.fehler();
        EXPECT_TRUE(p.setBinaer(bild));
        EXPECT_EQ(p.binaer(), bild);
        EXPECT_TRUE(p.neuLaden()) << p.fehler();
        p.lesen(datei);
        EXPECT_EQ(p.binaer(), bild);
        return DateiText(datei);
    }

    TPlugin p;
};

} // namespace fwtest
