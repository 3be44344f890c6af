/*
 * Converts between doubles and number texts with std::from_chars and std::to_chars, which know
 * only '.', so the separator, one atomic shared by the whole process, is swapped in before parsing
 * and out after formatting.
 */
#include "decimal.h"

#include <atomic>
#include <charconv>
#include <cmath>

namespace platform {
namespace {
std::atomic<char> gSeparator{','};
}

char decimalSeparator() { return gSeparator.load(std::memory_order_relaxed); }
void setDecimalSeparator(char separator) { gSeparator.store(separator, std::memory_order_relaxed); }

bool parseReal(std::string_view text, double& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return false;
    std::string t(text);
    const char sep = decimalSeparator();
    if (sep != '.')
        for (auto& c : t)
            if (c == sep) c = '.';
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars takes a leading '-' but no '+', so the plus is stepped over here.
    if (*b == '+') ++b;
    double v = 0;
    const auto r = std::from_chars(b, e, v);
    // A leftover character fails the whole text: with ',' set, "1.234,5" becomes "1.234.5" and
    // parsing stops at the second '.'. out keeps its old value on failure.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string formatReal(double value) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, r.ptr);
    const char sep = decimalSeparator();
    if (sep != '.')
        for (auto& c : s)
            if (c == '.') c = sep;
    return s;
}

} // namespace platform
