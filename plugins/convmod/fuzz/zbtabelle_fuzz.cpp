// The zb table reader over any bytes: never a crash, and a table it accepts
// is whole: 1 to 20 rising temperatures and pressures, each pressure row with
// a value for every temperature and at most 20 values.
#include "plugins/convmod/u_zbdatei.h"

#include "platform/decimal.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

double zahl(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    double d = 0;
    if (!platform::parseReal(t, d)) std::abort();
    return d;
}

void steigend(const std::vector<std::string>& punkte) {
    if (punkte.empty() || punkte.size() > convmod::ZbPunkteMax) std::abort();
    for (std::size_t i = 1; i < punkte.size(); ++i)
        if (!(zahl(punkte[i]) > zahl(punkte[i - 1]))) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    convmod::TZbTabelle t;
    const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
    if (convmod::ZbTabelleLesen(bytes, {}, t) != 0) return 0;
    steigend(t.Temperaturen);
    steigend(t.Druecke);
    if (t.Werte.size() != t.Druecke.size()) std::abort();
    for (const auto& zeile : t.Werte) {
        if (zeile.size() < t.Temperaturen.size() || zeile.size() > convmod::ZbPunkteMax) std::abort();
        for (const std::string& w : zeile) zahl(w);
    }
    return 0;
}
