#pragma once
// A snapshot of one section of an ini file, from which parameter objects and
// their items read their keys: taken once per object, looked up key by key.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class IniFile;
}

namespace fw {

class TSection {
public:
    // Reads the key names and the "key=value" lines of SectionName (file order).
    // Without an ini file both lists stay empty.
    TSection(const platform::IniFile* IniFile, std::string_view SectionName);

    // The integer of the key's value text (decimal, "$hex", "0xhex"); Default when
    // the key is missing or the text is no integer.
    std::int32_t ReadInteger(std::string_view Key, std::int32_t Default) const;
    // The key's value text, cut to 255 characters; Default when the key is missing.
    std::string ReadString(std::string_view Key, std::string_view Default) const;

    const std::vector<std::string>& Schluessel() const { return schluessel_; }
    const std::vector<std::string>& Werte() const { return werte_; }

private:
    // The value text of a key (after its '=', cut to 255 characters); false when missing.
    bool wert(std::string_view key, std::string& out) const;

    std::vector<std::string> schluessel_;
    std::vector<std::string> werte_;
    std::unordered_map<std::string, std::size_t> index_;  // upper-case key -> first line
};

} // namespace fw
