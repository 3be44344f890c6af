#pragma once
// A loaded deliverable driven through parameter files in the test's own
// temporary folder, as the host opens and saves a set.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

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

} // namespace fwtest
