/*
 * Lists the items of the meter record in a table and passes it to the base constructor, which
 * builds the record from it. No row names an edition flag, so the record is the same in each
 * edition.
 */
#include "plugins/gaszaehler/u_po_gaszaehler.h"

namespace gaszaehler {
namespace {

using namespace fw::tabelle;

// DSfGRepraesentation is the one row with limits, 0 to 25. An item for some editions only would
// take a flag as second value of its row.
const TMerkmalItem kItems[] = {
    {MitLaenge(I("Bezeichnung", A::String), 15)},
    {I("Einheitentyp", A::Byte)},
    {Imp("Vk", 1, 9)},
    {Imp("Nk", 1, 9)},
    {Imp("Q", 3, 4)},
    {Imp("Gestoert", 4, 0)},
    {I("TypUmwertung", A::Byte)},
    {Imp("ImpGasbeschaffenheit", 7, 0)},
    {I("Zaehlerbildung", A::Byte)},
    {I("Interpolieren", A::Bool)},
    {I("Stellen", A::Byte)},
    {I("MaxTime", A::DWord)},
    {I("Qmax", A::Festpunkt)},
    {Grenzen(I("DSfGRepraesentation", A::Byte), 0, 25)},
    {I("DSfGTyp", A::Byte)},
    {Exp("ExpGruppe", 7, 0)},
    {Exp("ExpZaehlerOrig", 1, 9)},
    {Exp("ExpZaehlerKont", 1, 9)},
    {Exp("ExpDurchfluss", 3, 4)},
    {Exp("ExpGestoert", 4, 0)},
};

} // namespace

TPO_Gaszaehler::TPO_Gaszaehler(int Nummer, const TGaszaehlerEdition& Edition)
    : TPO_Zaehlersatz(TArt::Gaszaehler, Nummer, kItems, Edition) {}

} // namespace gaszaehler
