#pragma once
// The base system's deliverables in the edition order of their notes, oldest
// first, and sets of them named the way the notes name them ("from basis_400
// on", "up to basissystem_3").
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace basistest {

inline const std::vector<std::string> kFolge = {
    "basissystem_2", "basissystem_3", "basis_302", "basis_303",   "basis_304_e", "basis_305",
    "basis_306_e",   "basis_307_e",   "basis_308", "basis_310",   "basis_311",   "basis_313",
    "basis_400",     "basis_400_e",   "basis_401", "basis_402_e", "basis_403_e", "basis_404",
    "basis_405",     "basis_407_e",   "basis_408", "basis_409",   "basis_410",   "basis_411_e"};

using TNamen = std::set<std::string>;

// From that edition on (in the order of the notes).
inline TNamen ab(const std::string& erste) {
    const auto it = std::find(kFolge.begin(), kFolge.end(), erste);
    EXPECT_NE(it, kFolge.end()) << erste;
    return TNamen(it, kFolge.end());
}
// Up to and including that edition.
inline TNamen bis(const std::string& letzte) {
    const auto it = std::find(kFolge.begin(), kFolge.end(), letzte);
    EXPECT_NE(it, kFolge.end()) << letzte;
    return TNamen(kFolge.begin(), it == kFolge.end() ? it : it + 1);
}
inline TNamen ohne(const TNamen& alle, const TNamen& weg) {
    TNamen r;
    std::set_difference(alle.begin(), alle.end(), weg.begin(), weg.end(), std::inserter(r, r.end()));
    return r;
}
inline TNamen alle() { return TNamen(kFolge.begin(), kFolge.end()); }

// The highest channel kind index an edition knows (kinds 1 to it).
inline int HoechsteKanalart(const std::string& Edition) {
    if (bis("basis_304_e").count(Edition)) return 11;
    if (TNamen{"basis_305", "basis_306_e"}.count(Edition)) return 12;
    if (ab("basis_401").count(Edition) || Edition == "basis_313") return 14;
    return 13;
}

} // namespace basistest
