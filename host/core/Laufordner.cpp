/*
 * Keeps the folder's path in one process-wide string, where empty means none exists: the first
 * LaufDatei creates it, LaufordnerEntfernen returns to that state.
 */
#include "host/core/Laufordner.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "platform/fileio.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {
std::string gOrdner;
}

std::string LaufDatei(const std::string& name) {
    if (gOrdner.empty()) {
        std::string vorlage = TempVerzeichnis() + "kivopara-XXXXXX";
        if (!::mkdtemp(vorlage.data()))
            throw platform::FileError(Formatieren(platform::fileReasonText(platform::FileReason::Folder),
                                                  {platform::errorText(errno), TempVerzeichnis()}));
        // mkdtemp fills in the X characters in place; storing the path only after success lets a
        // later call try again.
        gOrdner = vorlage;
    }
    return gOrdner + "/" + name;
}

void LaufordnerEntfernen() {
    if (gOrdner.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(gOrdner, ec);
    gOrdner.clear();
}

} // namespace host
