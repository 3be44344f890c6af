/*
 * Supplies the description of the pressure transducer and leaves all the building to
 * TPB_Aufnehmer.
 */
#include "plugins/legalconv/u_pb_druck.h"

#include "plugins/legalconv/edition.h"

namespace legalconv {
namespace {

// Manufacturer and type lists both come from the edition; an empty one makes its row free text.
// Unit 1 has to agree with Imp_Messdruck in u_po_druck.cpp.
TAufnehmerDef def(const TLegalconvEdition& e) {
    return {.Block = "DRUCKAUFNEHMER",
            .Bezeichnung = 28,
            .Objekt = "Druck",
            .Einheit = 1,
            .MessSchluessel = ".MESSDRUCK",
            .MessItem = "Imp_Messdruck",
            .MessBezeichnung = 29,
            .HinweisUnten = 104,
            .HinweisOben = 108,
            .HilfeTypschild = 23,
            .HilfeAlarm = 16,
            .HilfeErsatz = 17,
            .Messbereich = true,
            .Hersteller = e.DruckHersteller,
            .Typen = e.DruckAufnehmertyp};
}

} // namespace

TPB_Druck::TPB_Druck(const TLegalconvEdition& Edition_) : TPB_Aufnehmer(Edition_, def(Edition_)) {}

} // namespace legalconv
