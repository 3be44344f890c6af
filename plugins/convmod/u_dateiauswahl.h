#pragma once
// The file-open chooser of the plug-ins, replaceable so that tests pick the
// file. Filter is the "caption|patterns|caption|patterns" form; the answer is
// the chosen file's full name, empty when the user cancelled.
#include <functional>
#include <string>

namespace convmod {

using TDateiAuswahl =
    std::function<std::string(const std::string& Titel, const std::string& Ordner, const std::string& Filter)>;

// Installs a chooser; an empty one restores the platform dialog. Answers the
// one installed before.
TDateiAuswahl DateiAuswahlSetzen(TDateiAuswahl Auswahl);

std::string DateiOeffnenWaehlen(const std::string& Titel, const std::string& Ordner, const std::string& Filter);

} // namespace convmod
