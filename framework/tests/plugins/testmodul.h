#pragma once
// A small but real module for the tests of the framework and of the host: one
// object with an item of every kind and a nested object, a block with a
// sub-block, parameters of the main kinds, two export data points with
// criteria, imports, a reference and print blocks.

#include "framework/umodul.h"
#include "framework/uparamobjekt.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>

namespace testmodul {

struct TEdition {
    fw::TSprache Sprache;
    std::span<const fw::TStringEintrag> Strings;
};

// The German and the English string tables of the module.
std::span<const fw::TStringEintrag> StringsDeutsch();
std::span<const fw::TStringEintrag> StringsEnglisch();

constexpr fw::Word ModulId = 42;

std::unique_ptr<fw::TModul> Erzeugen(const TEdition& Edition);

} // namespace testmodul
