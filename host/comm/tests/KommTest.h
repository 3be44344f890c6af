#pragma once
// The frame of the client tests: one QApplication on the offscreen platform,
// a private folder per test (sockets, user settings), shared-memory names of
// their own, and a responder that records every message.

#include "FakeServer.h"

#include "host/core/Meldungen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kommtest {

class KommTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A transport on the test folder, like the one the fake server uses.
    std::unique_ptr<ProbeTransport> Transport() const;
    std::string Pfad(const std::string& name) const { return verzeichnis_ + "/" + name; }
    static void Schreiben(const std::string& pfad, const std::string& inhalt);

    std::vector<std::string> Texte() const;
    std::vector<int> Nummern() const;

    std::string verzeichnis_;
    std::string namensraum_;
    std::unique_ptr<host::TLokalerTransport> serverTransport_;
    std::vector<host::MeldungsAnfrage> meldungen_;
    host::MeldungsResponder vorher_;
    std::string configVorher_;
};

// Saves a picture under the artefact folder of the test run.
void Bildschirmfoto(const class QImage& bild, const std::string& name);

} // namespace kommtest
