/*
 * Supplies a parameter's caption and content by calling the owner's functions anew on each read.
 * Each function fills a string that starts empty, so a function left unset yields empty text.
 */
#include "plugins/linkmod/uanzeigeparam.h"

namespace linkmod {

TAnzeigeParameter::TAnzeigeParameter(std::string Name, TTextHolen BezeichnungHolen_, TTextHolen InhaltHolen_)
    : fw::TParameter(std::move(Name), "", fw::BearbeitungKeine, "", "", ""),
      BezeichnungHolen(std::move(BezeichnungHolen_)), InhaltHolen(std::move(InhaltHolen_)) {}

std::string TAnzeigeParameter::GetBezeichnung() {
    std::string text;
    if (BezeichnungHolen) BezeichnungHolen(text);
    return text;
}

std::string TAnzeigeParameter::GetInhalt() {
    std::string text;
    if (InhaltHolen) InhaltHolen(text);
    return text;
}

} // namespace linkmod
