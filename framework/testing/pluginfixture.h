#pragma once
// A deliverable loaded as the host loads it and opened from an empty
// parameter file, with the module reported loaded.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace fwtest {

class TPluginTest : public ::testing::Test {
protected:
    explicit TPluginTest(const std::string& Name, const std::string& Ordner = {}) : p(Name, Ordner) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    // Reads a parameter file of that text, as the host opens a set.
    void Oeffnen(const std::string& Text) {
        const std::string datei = TempDatei("para.kvp");
        DateiSchreiben(datei, Text);
        p.lesen(datei);
        p.E().ModuleLoaded();
    }
    // The P-number of a caption path; fails the test when there is none.
    int P(const std::string& Pfad) const {
        const int n = p.pnr(Pfad);
        EXPECT_GE(n, 0) << Pfad;
        return n;
    }

    TPlugin p;
};

} // namespace fwtest
