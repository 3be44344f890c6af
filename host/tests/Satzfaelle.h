#pragma once
// The sets of the walk tests: every shipped standard parametrization and the new set
// of every device version of the catalogue, in the program folder of the build.

#include "Testumgebung.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace hosttest {

struct Fall {
    std::string Sprache, Geraet, Version;
    std::string Standard;  // path below the program folder; empty: the new set without a standard
};

// Short names in the test's messages.
void PrintTo(const Fall& f, std::ostream* os);

// The shipped standards, found in data/<language>/<device>/<version>/, then the new
// set of each version the catalogue's language section lists; language by language.
std::vector<Fall> Faelle();
// The standards alone.
std::vector<Fall> Standards();
std::string FallName(const ::testing::TestParamInfo<Fall>& info);

// The program folder of the build, the host core started on it in the test's language.
class Programmordner : public HostTest {
protected:
    // Settings of the user beside the language (lines of the settings section).
    void Einrichten(const std::string& sprache, const std::string& einstellungen = "");
    void StartenImProgrammordner();
    // Opens the file as the user's set, its links checked, announced.
    void Oeffnen(const std::string& datei);
    // Opens the file as the user's set and saves it again.
    void OeffnenUndSpeichern(const std::string& datei);
    // Runs the console program on the file; its exit code, its messages in fehler.
    int Konsole(const std::string& datei, const std::string& schalter, std::string& fehler);
};

} // namespace hosttest
