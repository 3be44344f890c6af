/*
 * Copies the keys and lines of one ini section at construction and answers lookups from that copy.
 * The constructor indexes the keys in upper-case ANSI form. wert folds the key asked for in the
 * same way, finds its line and cuts out the value, which both Read methods build on.
 */
#include "framework/uSection.h"

#include "platform/ansi.h"
#include "platform/inifile.h"

namespace fw {
namespace {

std::string upperKey(std::string_view utf8) { return platform::ansiUpper(platform::utf8ToAnsi(utf8)); }

} // namespace

TSection::TSection(const platform::IniFile* IniFile, std::string_view SectionName) {
    if (!IniFile) return;
    schluessel_ = IniFile->sectionKeys(SectionName);
    werte_ = IniFile->sectionLines(SectionName);
    // try_emplace keeps the first of duplicate keys: after A=1 and a=2, either spelling reads 1.
    for (std::size_t i = 0; i < schluessel_.size(); ++i) index_.try_emplace(upperKey(schluessel_[i]), i);
}

bool TSection::wert(std::string_view key, std::string& out) const {
    const auto it = index_.find(upperKey(key));
    if (it == index_.end() || it->second >= werte_.size()) return false;
    const std::string& zeile = werte_[it->second];
    // A line without '=' counts as found with an empty value, so ReadString then ignores its
    // default.
    const auto eq = zeile.find('=');
    out = platform::ansiTruncate(eq == std::string::npos ? std::string_view() : std::string_view(zeile).substr(eq + 1),
                                 platform::ShortStringMax);
    return true;
}

std::int32_t TSection::ReadInteger(std::string_view Key, std::int32_t Default) const {
    std::string text;
    if (!wert(Key, text)) return Default;
    // Decimal, "$hex" and "0xhex" as the ini reader reads them.
    std::int32_t v;
    return platform::IniFile::parseInteger(text, v) ? v : Default;
}

std::string TSection::ReadString(std::string_view Key, std::string_view Default) const {
    std::string text;
    return wert(Key, text) ? text : std::string(Default);
}

} // namespace fw
