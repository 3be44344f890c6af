/*
 * Maps an index to one of the program's fixed strings; an index without one, such as 0 or 4, gives
 * an empty string.
 */
#include "host/gui/uversion.h"

#include "platform/version.h"

namespace host {

std::string VersionsInfo(int index) {
    switch (index) {
    case 1: return "kal-dor Parametrierprogramm";
    case 2: return platform::ProgramVersion;
    case 7: return KIVO_PRODUKTVERSION;
    case 3:
    case 5:
    case 6: return "KIVOPARA";
    default: return {};
    }
}

std::string ProduktVersion() { return VersionsInfo(7); }

} // namespace host
