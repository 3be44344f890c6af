#include "plugins/legalconv/u_pb_druck.h"

#include "plugins/legalconv/edition.h"

namespace legalconv {
namespace {

TAufnehmerDef def() {
    return {.Block = "DRUCKAUFNEHMER",
            .Bezeichnung = 28,
            .Objekt = "Druck",
            .Einheit = 1,
            .MessSchluessel = "MESSDRUCK",
            .MessItem = "Imp_Messdruck",
            .MessBezeichnung = 29,
            .HinweisUnten = 104,
            .HinweisOben = 108,
            .HilfeTypschild = 23,
            .HilfeAlarm = 16,
            .HilfeErsatz = 17,
            .Messbereich = true,
            .Hersteller = Edition().DruckHersteller,
            .Typen = Edition().DruckAufnehmertyp};
}

} // namespace

TPB_Druck::TPB_Druck() : TPB_Aufnehmer(def()) {}

} // namespace legalconv
