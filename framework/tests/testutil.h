#pragma once
// Shared set-up of the framework tests: fresh globals, the German decimal
// separator and string table, and a recorder in place of the message box.

#include "framework/data.h"
#include "framework/umeldung.h"
#include "framework/ustrings.h"
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::Daten() = fw::TDaten{};
        platform::setDecimalSeparator(',');
        fw::StringTabelleSetzen(fw::TSprache::Deutsch);
        fw::MeldungsAnzeigeSetzen([this](const std::string& text, bool mitAbbrechen) {
            meldungen.push_back(text);
            return fw::MeldungOk;
        });
    }
    void TearDown() override {
        fw::MeldungsAnzeigeSetzen({});
        platform::setDecimalSeparator(',');
        fw::StringTabelleSetzen(fw::TSprache::Deutsch);
    }

    std::vector<std::string> meldungen;
};
