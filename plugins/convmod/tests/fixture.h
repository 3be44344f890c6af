#pragma once
// A volume-conversion deliverable loaded as the host loads it, started from a
// parameter file of the test's text.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace convmodtest {

// Reads a parameter file of that text into p, as the host opens a set.
inline void Oeffnen(const fwtest::TPlugin& p, const std::string& text, bool geladenMelden = true) {
    const std::string datei = fwtest::TempDatei("para.kvp");
    fwtest::DateiSchreiben(datei, text);
    p.lesen(datei);
    if (geladenMelden) p.E().ModuleLoaded();
}

class ConvmodTest : public ::testing::Test {
protected:
    explicit ConvmodTest(const char* name = "convmod1_205") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    void Oeffnen(const std::string& text) { convmodtest::Oeffnen(p, text); }
    // The module's parameter file, written into an empty file.
    std::string Gespeichert() {
        const std::string datei = fwtest::TempDatei("neu.kvp");
        fwtest::DateiSchreiben(datei, "");
        p.speichern(datei);
        return datei;
    }
    int P(const std::string& pfad) const {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n;
    }
    std::string Setzen(const std::string& pfad, const std::string& text) {
        const int n = P(pfad);
        p.setInhalt(n, text);
        return p.inhalt(n);
    }

    fwtest::TPlugin p;
};

} // namespace convmodtest
