/*
 * Passes messages and questions to one replaceable responder each, kept in function-local statics
 * so that a setter can already run during static initialisation.
 */
#include "framework/umeldung.h"

#include <cstdio>

namespace fw {
namespace {

TMeldungsAnzeige& anzeige() {
    static TMeldungsAnzeige a;
    return a;
}

TFrageAnzeige& frage() {
    static TFrageAnzeige f;
    return f;
}

} // namespace

void MeldungsAnzeigeSetzen(TMeldungsAnzeige a) { anzeige() = std::move(a); }

int MeldungZeigen(const std::string& Text, bool MitAbbrechen) {
    if (const auto& a = anzeige()) return a(Text, MitAbbrechen);
    std::fprintf(stderr, "%s\n", Text.c_str());
    return MeldungOk;
}

void FrageAnzeigeSetzen(TFrageAnzeige f) { frage() = std::move(f); }

int FrageZeigen(const std::string& Text) {
    if (const auto& f = frage()) return f(Text);
    std::fprintf(stderr, "%s\n", Text.c_str());
    // An unanswered question counts as No, so without a responder nothing is confirmed.
    return FrageNein;
}

} // namespace fw
