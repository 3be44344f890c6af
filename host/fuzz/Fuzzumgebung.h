#pragma once
// A program folder for the host's fuzz targets: the build's catalogue, standards
// and archive-memory library, and the base-system deliverable of device KIVO-B
// 4.10, so that real modules bind. Messages are answered with their default.

#include <string>

namespace hostfuzz {

// Made once per process; the folder ends in "/".
const std::string& Programmordner();

} // namespace hostfuzz
