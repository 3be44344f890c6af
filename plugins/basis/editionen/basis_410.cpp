// Deliverable basis_410: the newest editions' tables, German texts.
#include "plugins/basis/edition_tabellen.h"
#include "plugins/basis/strings/basis_strings.h"
#include "plugins/basis/usystemmodul.h"

std::unique_ptr<fw::TModul> fw::ModulErzeugen() {
    // Built on the first call, not at program start, and kept in static storage, so the descriptor
    // handed on stays valid after this function returns.
    static const basis::TBasisEdition edition = [] {
        basis::TBasisEdition e = basis::EditionNeueste;
        e.Name = "basis_410";
        return e;
    }();
    return basis::SystemModulErzeugen(edition, fw::TSprache::Deutsch,
                                      {basis::StringsDeutsch, basis::StringsDeutschAnzahl});
}
