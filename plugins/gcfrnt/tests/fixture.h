#pragma once
// A front-end deliverable loaded as the host loads it, started from an empty
// parameter file.
#include "framework/testing/modal.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace gcfrnttest {

class GcfrntTest : public ::testing::Test {
protected:
    explicit GcfrntTest(const char* name = "gcfrnt_106_e") : p(name) {}
    void SetUp() override {
        ASSERT_TRUE(p.geladen()) << p.fehler();
        Oeffnen("");
    }
    void Oeffnen(const std::string& text) { fwtest::ParameterdateiOeffnen(p, text); }
    int N(const std::string& name) const {
        const int n = p.pnr(name);
        EXPECT_GE(n, 0) << name;
        return n;
    }
    // Sets a content by parameter name; the content afterwards.
    std::string Setzen(const std::string& name, const std::string& text) {
        p.setInhalt(N(name), text);
        return p.inhalt(N(name));
    }

    fwtest::TPlugin p;
};

} // namespace gcfrnttest
