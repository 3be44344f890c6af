/*
 * Names the dynamic objects and numbers them with one running counter per meaning. Creating an
 * object without a given number takes the next one, which then goes into its name, its Nummer and
 * the caller's variable.
 */
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/ustrings.h"

#include <array>

namespace dsfg {
namespace {

// Object names by meaning; the names of kinds 2 and 3 are the other way
// round from their classes, as the parameter files hold them.
constexpr std::array<const char*, 10> kNamen = {
    "",      "Gruppe %d",      "DSfG2DP %d",      "DP2DSfG %d",          "Allgemein",
    "EINSTELL %d", "DP2EINSTELL %d", "AuftragExtern %d", "EinstellungExtern %d", "Einstell2DP %d",
};

std::array<int, 10>& zaehler() {
    static std::array<int, 10> z = [] {
        std::array<int, 10> a{};
        a.fill(1);
        return a;
    }();
    return z;
}

// A meaning outside 0 to 9 falls back to entry 0, which has an empty name and its own counter.
std::size_t index(std::int32_t b) { return b >= 0 && b < 10 ? static_cast<std::size_t>(b) : 0; }

} // namespace

std::string ObjektName(std::int32_t Bedeutung, int Nummer) {
    return fw::Formatieren(kNamen[index(Bedeutung)], {Nummer});
}

// After a reset the first call returns 1 and NaechsteNummer then reports 2.
int NummerNehmen(std::int32_t Bedeutung) { return zaehler()[index(Bedeutung)]++; }
int NaechsteNummer(std::int32_t Bedeutung) { return zaehler()[index(Bedeutung)]; }
void NummernZuruecksetzen() { zaehler().fill(1); }

TPO_Dynamisch::TPO_Dynamisch(std::int32_t Bedeutung, fw::TItemTabelle Items, int& Nummer_)
    : TPO_Dynamisch(Bedeutung, Items, NummerNehmen(Bedeutung), Nummer_) {}

// A number given by the caller does not advance the counter.
TPO_Dynamisch::TPO_Dynamisch(std::int32_t Bedeutung, fw::TItemTabelle Items, int n, int& Nummer_)
    : fw::TPO_Datensatz(ObjektName(Bedeutung, n), static_cast<fw::Word>(Bedeutung), Items), Nummer(n) {
    Nummer_ = n;
}

} // namespace dsfg
