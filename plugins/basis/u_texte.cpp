#include "plugins/basis/u_texte.h"

#include "framework/uparamitem.h"
#include "framework/ustrings.h"

#include <vector>

namespace basis {

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

std::string Formatieren(std::string_view Format, std::initializer_list<TFormatArg> Argumente) {
    std::vector<TFormatArg> args(Argumente);
    std::size_t naechstes = 0;
    std::string out;
    for (std::size_t i = 0; i < Format.size(); ++i) {
        const char c = Format[i];
        if (c != '%' || i + 1 >= Format.size()) {
            out += c;
            continue;
        }
        const char f = Format[i + 1];
        if (f == '%') {
            out += '%';
            ++i;
        } else if ((f == 'd' || f == 's') && naechstes < args.size()) {
            const TFormatArg& a = args[naechstes++];
            if (const int* n = std::get_if<int>(&a)) out += std::to_string(*n);
            else out += std::get<std::string>(a);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string TextFormatiert(int Nummer, std::initializer_list<TFormatArg> Argumente) {
    return Formatieren(Text(Nummer), Argumente);
}

int Zahl(const std::string& Text) {
    std::int32_t wert = 0;
    return fw::TextZuInteger(Text, wert) ? wert : 0;
}

bool Unverknuepft(const std::string& Link) { return Link.rfind("0.0", 0) == 0; }

} // namespace basis
