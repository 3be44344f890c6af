#pragma once
// Each test writes under a folder of its own in the temporary folder: made on
// first use, removed when the test ends (by the test kit's main) and at the
// latest when the process ends.

#include <string>

namespace fwtest {

// The current test's folder.
std::string TempOrdner();
// A file name in it (an old file of that name is removed).
std::string TempDatei(const std::string& Name);
// Removes the current folder; the next TempOrdner makes a new one.
void TempOrdnerEntfernen();

std::string DateiText(const std::string& Pfad);
void DateiSchreiben(const std::string& Pfad, const std::string& Text);

} // namespace fwtest
