/*
 * Binds two attribute names to their fields, while the base class moves them to and from the
 * binary field; a name listed in kFelder must also be known to Feld, because WertSchreiben and
 * WertLesen dereference what Feld returns.
 */
#include "framework/uparamitem_ref.h"

namespace fw {
namespace {
constexpr const char* kFelder[] = {"ExpModulId", "ExpRefId"};
}

std::int32_t* TParamItemRef::Feld(std::string_view Attribut) {
    if (Attribut == "ExpModulId") return &ExpModulId;
    if (Attribut == "ExpRefId") return &ExpRefId;
    return nullptr;
}

std::span<const char* const> TParamItemRef::BinaerFolge() const { return kFelder; }

bool TParamItemRef::WerteLesen(const TSection& Sektion, const platform::IniFile*, int) {
    return AttributLesen(Sektion, "ExpModulId") && AttributLesen(Sektion, "ExpRefId");
}

void TParamItemRef::WerteSchreiben(std::string_view SectionName, platform::IniFile& IniFile, int) const {
    for (const char* name : kFelder) SchreibeAttribut(SectionName, name, IniFile);
}

} // namespace fw
