#include "framework/umeldung.h"

#include <cstdio>

namespace fw {
namespace {

TMeldungsAnzeige& anzeige() {
    static TMeldungsAnzeige a;
    return a;
}

} // namespace

void MeldungsAnzeigeSetzen(TMeldungsAnzeige a) { anzeige() = std::move(a); }

int MeldungZeigen(const std::string& Text, bool MitAbbrechen) {
    if (const auto& a = anzeige()) return a(Text, MitAbbrechen);
    std::fprintf(stderr, "%s\n", Text.c_str());
    return MeldungOk;
}

} // namespace fw
