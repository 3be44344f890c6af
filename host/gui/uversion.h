#pragma once
// The version strings of the running program, compiled in by the build.

#include <string>

namespace host {

// 0 company name, 1 file description, 2 "FileVersion", 3 internal name,
// 4 legal rights notice, 5 original file name, 6 product name,
// 7 "ProductVersion"; empty for what the build does not set.
std::string VersionsInfo(int index);
std::string ProduktVersion();

} // namespace host
