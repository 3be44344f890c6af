#pragma once
// A loaded deliverable driven through parameter files in the test's own
// temporary folder, as the host opens and saves a set.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include "platform/ansi.h"
#include "platform/crc32.h"
#include "platform/fileio.h"

#include <cstdint>
#include <string>

namespace fwtest {

// Reads a parameter file of that text; then, unless told otherwise, reports
// the module loaded (which runs the first full refresh).
inline void ParameterdateiOeffnen(const TPlugin& p, const std::string& Text, bool GeladenMelden = true) {
    const std::string datei = TempDatei("para.kvp");
    DateiSchreiben(datei, Text);
    p.lesen(datei);
    if (GeladenMelden) p.E().ModuleLoaded();
}

// The module's parameter file written into an empty file; its path.
inline std::string ParameterdateiGespeichert(const TPlugin& p) {
    const std::string datei = TempDatei("gespeichert.kvp");
    DateiSchreiben(datei, "");
    p.speichern(datei);
    return datei;
}

// A file of that text as the host saves it: CP1252, then 06 CR LF and the CRC
// over all before it (a device's defaults file "variabel.kvp").
inline void GesichertSchreiben(const std::string& Pfad, const std::string& Text) {
    std::string bytes = platform::utf8ToAnsi(Text) + "\x06\r\n";
    std::uint8_t crc[4];
    platform::crc32StoreLE(platform::crc32Update(platform::Crc32Start, bytes.data(), bytes.size()), crc);
    bytes.append(reinterpret_cast<const char*>(crc), 4);
    platform::writeFileAtomic(Pfad, bytes);
}

} // namespace fwtest
