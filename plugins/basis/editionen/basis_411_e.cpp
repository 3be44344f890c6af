// Deliverable basis_411_e: the newest editions' tables, English texts.
#include "plugins/basis/edition_tabellen.h"
#include "plugins/basis/strings/basis_strings.h"
#include "plugins/basis/usystemmodul.h"

// basis_410.cpp defines the same function, so one binary can link only one of the two; here the
// name, the language and the string table differ.
std::unique_ptr<fw::TModul> fw::ModulErzeugen() {
    static const basis::TBasisEdition edition = [] {
        basis::TBasisEdition e = basis::EditionNeueste;
        e.Name = "basis_411_e";
        return e;
    }();
    return basis::SystemModulErzeugen(edition, fw::TSprache::Englisch,
                                      {basis::StringsEnglisch, basis::StringsEnglischAnzahl});
}
