#pragma once
// The one formatter of the program's texts, for host and plug-ins: "%s" and
// "%d" take the next argument in turn (a number in decimal, a text as it
// stands), "%%" gives "%". Arguments are only inserted, never read as a format,
// so a user's text may hold "%". A placeholder without an argument left stays
// as it is, so a missing argument shows in the text instead of vanishing.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FormatArg {
public:
    FormatArg(int n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(long n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(long long n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(unsigned n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(unsigned long n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(unsigned long long n) : v_(static_cast<std::int64_t>(n)) {}
    FormatArg(std::string_view t) : v_(t) {}
    FormatArg(const std::string& t) : v_(std::string_view(t)) {}
    FormatArg(const char* t) : v_(std::string_view(t ? t : "")) {}

    void appendTo(std::string& out) const;

private:
    std::variant<std::int64_t, std::string_view> v_;
};

std::string formatText(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace platform
