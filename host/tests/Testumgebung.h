#pragma once
// A private program folder per test: links to the test plug-ins and the
// archive-memory library, a catalogue written by the test, user settings in a
// folder of its own, and a responder that records every message.

#include "host/core/Meldungen.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace host { class TDatei; }

namespace hosttest {

// The catalogue of device KIVO-T 1.00 made of the two test modules; extra lines
// are appended to the language section.
std::string Katalog(const std::string& global = "", const std::string& extra = "");

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the start-up data on the folder (catalogue text, command line).
    void Starten(const std::string& katalog, std::vector<std::string> parameter = {});
    void Beenden();

    std::string Pfad(const std::string& name) const { return verzeichnis_ + "/" + name; }
    std::string Programm() const { return verzeichnis_ + "/bin/"; }
    // Writes a parameter file with the independent writer (text gets CR LF lines).
    std::string KvpSchreiben(const std::string& name, const std::vector<std::string>& zeilen);
    static std::string Lesen(const std::string& pfad);
    static void Schreiben(const std::string& pfad, const std::string& inhalt);

    // Texts of the messages shown, and their string numbers.
    std::vector<std::string> Texte() const;
    std::vector<int> Nummern() const;
    bool Gezeigt(int nummer) const;

    std::vector<host::MeldungsAnfrage> meldungen_;
    std::deque<int> antworten_;
    std::string verzeichnis_;
    bool gestartet_ = false;
    host::MeldungsResponder vorher_;
};

// The standard parameter file of the test device.
std::vector<std::string> StandardZeilen();

// The bytes of a save the way every module once wrote the file itself: the header
// section on disk, then each module's Speichern on the file by name, then the trailer.
std::string SpeichernUeberDiePlatte(host::TDatei& datei, const std::string& pfad, int modus);

} // namespace hosttest
