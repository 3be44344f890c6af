/*
 * Builds the text in one pass over the format; the argument position moves only when a placeholder
 * uses one, and arguments left over are ignored.
 */
#include "platform/textformat.h"

namespace platform {

void FormatArg::appendTo(std::string& out) const {
    if (const auto* n = std::get_if<std::int64_t>(&v_)) out += std::to_string(*n);
    else out += std::get<std::string_view>(v_);
}

std::string formatText(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    auto arg = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A "%" at the very end is copied as it is. So is the one in "%x", whose "x" follows in
        // the next round.
        if (c == '%' && i + 1 < format.size()) {
            const char n = format[i + 1];
            if (n == '%') {
                out += '%';
                ++i;
                continue;
            }
            if ((n == 's' || n == 'd') && arg != args.end()) {
                (arg++)->appendTo(out);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace platform
