#pragma once
// A legal-metrology converter deliverable loaded as the host loads it, started
// from an empty parameter file.
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace legalconvtest {

class LegalconvTest : public ::testing::Test {
protected:
    explicit LegalconvTest(const char* name = "legalconv_210") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    // Reads a parameter file of that text, as the host opens a set.
    void Oeffnen(const std::string& text) { fwtest::SetOeffnen(p, text); }
    // The module's parameter file, written into an empty file.
    std::string Gespeichert() { return fwtest::SetSpeichern(p); }
    int P(const std::string& pfad) const {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n;
    }
    // Sets a display text by caption path; the display text afterwards.
    std::string Setzen(const std::string& pfad, const std::string& text) {
        const int n = P(pfad);
        p.setInhalt(n, text);
        return p.inhalt(n);
    }

    fwtest::TPlugin p;
};

} // namespace legalconvtest
