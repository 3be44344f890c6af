/*
 * Supplies the description of the temperature transducer and leaves all the building to
 * TPB_Aufnehmer.
 */
#include "plugins/legalconv/u_pb_temp.h"

#include "plugins/legalconv/edition.h"

namespace legalconv {
namespace {

// This list has entries, so the type is an enumeration in every edition, while the manufacturer
// depends on the edition's list. The array has static storage, which keeps the description's span
// valid.
constexpr const char* kTypen[] = {"", "EBL 50", "EBL 160", "EBL 250"};

TAufnehmerDef def(const TLegalconvEdition& e) {
    return {.Block = "TEMPERATURAUFNEHMER",
            .Bezeichnung = 50,
            .Objekt = "Temperatur",
            .Einheit = 3,
            .MessSchluessel = ".MESSTEMPERATUR",
            .MessItem = "Imp_Messtemp",
            .MessBezeichnung = 51,
            .HinweisUnten = 109,
            .HinweisOben = 110,
            .HilfeTypschild = 100,
            .HilfeAlarm = 13,
            .HilfeErsatz = 101,
            .Messbereich = false,
            .Hersteller = e.TempHersteller,
            .Typen = kTypen};
}

} // namespace

TPB_Temp::TPB_Temp(const TLegalconvEdition& Edition_) : TPB_Aufnehmer(Edition_, def(Edition_)) {}

} // namespace legalconv
