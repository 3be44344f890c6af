#pragma once
// The private temporary folder of one run of the host (mode 0700, created
// exclusively on first use, removed at program end): working files such as
// "konvert.kvp" live there, out of reach of other users.

#include <string>

namespace host {

// Path of a file in the run's folder; throws platform::FileError when the
// folder cannot be made.
std::string LaufDatei(const std::string& name);
void LaufordnerEntfernen();

} // namespace host
