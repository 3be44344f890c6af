#pragma once
// A private program folder per test: links to the test plug-ins and the
// archive-memory library, a catalogue written by the test, user settings in a
// folder of its own, and a responder that records every message.

#include "host/core/Meldungen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace host {
class TDLLModul;
class TDLLParameter;
class TDatei;
} // namespace host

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
    // Host and plug-ins of this process run as if the program were in Programm()
    // (defaults files beside the program), until the test ends.
    void ProgrammHierher();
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

// Files of this process may grow to a number of bytes only while it lives, as
// on a full disk; also when run as root.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes);
    ~Dateigrenze();
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit alt_{};
    void (*signal_)(int) = SIG_DFL;
};

// The standard parameter file of the test device.
std::vector<std::string> StandardZeilen();

// The records of a binary container after its 32-byte header, each as its bytes.
std::vector<std::string> ContainerSaetze(const std::string& container);

// The parameter of a module's tree reached by its caption path; null when there is none.
host::TDLLParameter* ParameterNachPfad(const std::vector<std::unique_ptr<host::TDLLParameter>>& Liste,
                                       const std::vector<std::string>& Pfad);

// The parameter of a module's tree by the captions from the top, each followed by
// "#" and its place among the siblings of that caption; null when there is none.
host::TDLLParameter* ParameterNachWeg(const host::TDLLModul& Modul, const std::vector<std::string>& Weg);

// The bytes of a save the way every module once wrote the file itself: the header
// section on disk, then each module's Speichern on the file by name, then the trailer.
std::string SpeichernUeberDiePlatte(host::TDatei& datei, const std::string& pfad, int modus);

} // namespace hosttest
