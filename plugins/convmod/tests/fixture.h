#pragma once
// A volume-conversion deliverable loaded as the host loads it, started from an
// empty parameter file; entries are found by their caption path.
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"

#include <gtest/gtest.h>

#include <string>

namespace convmodtest {

using fwtest::ParameterdateiOeffnen;

class ConvmodTest : public ::testing::Test {
protected:
    explicit ConvmodTest(const char* name = "convmod1_205") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    void Oeffnen(const std::string& text) { ParameterdateiOeffnen(p, text); }
    std::string Gespeichert() { return fwtest::ParameterdateiGespeichert(p); }
    int P(const std::string& pfad) const {
        const int n = p.pnr(pfad);
        EXPECT_GE(n, 0) << pfad;
        return n;
    }
    // The display text after setting one.
    std::string Setzen(const std::string& pfad, const std::string& text) {
        p.setInhalt(P(pfad), text);
        return p.inhalt(P(pfad));
    }

    fwtest::TPlugin p;
};

} // namespace convmodtest
