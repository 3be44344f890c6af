/*
 * Asks another program for the name it keeps for a file, in one conversation that is opened and
 * closed within the call. TelvaroPfad picks the socket and returns an empty path when its folder
 * is not private; OpenLink then fails at once and the name stays empty.
 */
#include "host/gui/tool_dde.h"

#include "host/core/Hilfsroutinen.h"
#include "host/gui/udde.h"
#include "platform/paths.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

// The folder belongs to the user and nobody else may enter or write it.
bool OrdnerPrivat(const std::string& ordner) {
    struct stat s{};
    if (::stat(ordner.c_str(), &s) != 0 || !S_ISDIR(s.st_mode)) return false;
    // The mask covers all rights of group and others: mode 0700 passes, 0750 does not.
    return s.st_uid == ::geteuid() && (s.st_mode & 077) == 0;
}

} // namespace

std::string TelvaroPfad() {
    std::string pfad;
    // A variable that is set but empty counts as not set.
    if (const char* e = std::getenv(UmgebungTelvaro); e && *e)
        pfad = e;
    else
        pfad = platform::joinPath(platform::joinPath(platform::runtimeDir(), "kivo-dde"), TelvaroDienst);
    std::string ordner = platform::dirNameOf(pfad);
    if (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    return OrdnerPrivat(ordner.empty() ? std::string(".") : ordner) ? pfad : std::string();
}

std::string NameErfragen(TDDEClientConv& k, const std::string& datei) {
    std::string name;
    k.SetLink(TelvaroDienst, TelvaroThema, TelvaroPfad());
    if (k.OpenLink(2000)) {
        if (const auto antwort = k.RequestData(TelvaroItem, 10000))
            for (const std::string& z : Zeilen(*antwort)) {
                const auto gleich = z.find('=');
                // Only the first "=" separates: "a=b=c" is file "a" with the name "b=c".
                if (gleich != std::string::npos && z.substr(0, gleich) == datei) {
                    name = z.substr(gleich + 1);
                    break;
                }
            }
    }
    k.CloseLink();
    return name;
}

} // namespace host
