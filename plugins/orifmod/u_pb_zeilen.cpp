/*
 * Lets orifice blocks reuse the converter's rows: UmwerterBauen creates the entries under the
 * block's own name, and UmwerterText supplies their captions from the converter's strings.
 */
#include "plugins/orifmod/u_pb_zeilen.h"

#include "convmod/strings.h"

#include <algorithm>

namespace orifmod {

// Languages other than German use the English table.
std::string UmwerterText(int Nummer) {
    const fw::TSprache s = fw::Sprache();
    const std::span<const fw::TStringEintrag> t =
        s == fw::TSprache::Deutsch ? std::span(convmod::StringsDeutsch, convmod::StringsDeutschAnzahl)
                                   : std::span(convmod::StringsEnglisch, convmod::StringsEnglischAnzahl);
    // The edition's changed texts come first, so they win over the general table when both hold
    // the number.
    for (const std::span<const fw::TStringEintrag> tabelle : {UmwerterEdition().Texte.Von(s), t}) {
        const auto e = std::find_if(tabelle.begin(), tabelle.end(),
                                    [Nummer](const fw::TStringEintrag& x) { return x.Nummer == Nummer; });
        if (e != tabelle.end()) return e->Text;
    }
    // The framework's own numbers.
    return Nummer >= 10000 && Nummer < 20000 ? fw::LadeString(Nummer) : std::string();
}

void TPB_Zeilen::UmwerterBauen(const convmod::TConvmodEdition& Umwerter, const char* Objekt,
                               const std::vector<convmod::TParamZeile>& Zeilen, int Hilfe) {
    // The block's Name becomes the key prefix.
    eintraege_.Bauen(Umwerter, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Hilfe = Hilfe, .Text = &UmwerterText},
                     std::span<const convmod::TParamZeile>(Zeilen));
}

} // namespace orifmod
