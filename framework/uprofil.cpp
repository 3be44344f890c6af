/*
 * Holds the framework's profile in a function-local static, created with its defaults on first
 * use.
 */
#include "framework/uprofil.h"

namespace fw {
namespace {

TFrameworkProfil& profil() {
    static TFrameworkProfil p;
    return p;
}

} // namespace

const TFrameworkProfil& Profil() { return profil(); }
void ProfilSetzen(const TFrameworkProfil& p) { profil() = p; }

} // namespace fw
