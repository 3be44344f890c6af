/*
 * Prints the family's name, or a question mark for null, and aborts.
 */
#include "framework/u_editionen.h"

#include <cstdio>
#include <cstdlib>

namespace fw {

void EditionFehlt(const char* Familie) {
    std::fprintf(stderr, "%s: no edition set before its first use\n", Familie ? Familie : "?");
    std::abort();
}

} // namespace fw
