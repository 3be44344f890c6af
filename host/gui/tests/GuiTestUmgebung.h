#pragma once
// Shared pieces of the window tests: one QApplication on the offscreen
// platform, a private folder per test (user settings, temp and runtime folder),
// the core's messages answered from a list and recorded.

#include "host/core/Meldungen.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace guitest {

// A private folder; XDG_CONFIG_HOME, TMPDIR and XDG_RUNTIME_DIR point into it.
class Ordner {
public:
    Ordner();
    ~Ordner();
    std::string Pfad(const std::string& name = {}) const;
    std::string Konfiguration() const { return Pfad("config"); }

private:
    std::string pfad_;
};

// Answers the core's messages from a list (then each one's default) and records them.
class Meldungen {
public:
    explicit Meldungen(std::initializer_list<int> antworten = {});
    ~Meldungen();
    void Antwort(int a) { antworten_.push_back(a); }
    const std::vector<host::MeldungsAnfrage>& Alle() const { return alle_; }
    bool Gezeigt(int nummer) const;
    std::string Texte() const;

private:
    std::deque<int> antworten_;
    std::vector<host::MeldungsAnfrage> alle_;
    host::MeldungsResponder vorher_;
};

std::string DateiLesen(const std::string& pfad);
void DateiSchreiben(const std::string& pfad, const std::string& inhalt);
// Where the screenshots of the test run go.
std::string ArtefaktVerzeichnis();

} // namespace guitest
