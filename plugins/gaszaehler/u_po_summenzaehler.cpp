/*
 * Supplies the item table of the sum meter record, in which two rows stand for a run of numbered
 * items and one row depends on the edition. The base constructor drops that row where its flag is
 * false.
 */
#include "plugins/gaszaehler/u_po_summenzaehler.h"

#include "plugins/gaszaehler/edition.h"

namespace gaszaehler {
namespace {

using namespace fw::tabelle;

// The numbered rows run from 1 to kMitglieder, so Vorzeichen%d stands for Vorzeichen1 to
// Vorzeichen10. The print block looks the members up by these numbers.
const TMerkmalItem kItems[] = {
    {MitLaenge(I("RefString", A::String), 15)},
    {I("Einheitentyp", A::Byte)},
    {I("Anhalten", A::Bool)},
    {I("Stellen", A::Byte)},
    {L("Vorzeichen%d", A::Byte, 1, kMitglieder)},
    {Lauf(Imp("ImpGaszaehler%d", 7, 0), 1, kMitglieder)},
    {Grenzen(I("DSfGRepraesentation", A::Byte), 0, 25)},
    {I("DSfGTyp", A::Byte)},
    {I("ZaehlerstaendeAddieren", A::Bool), &TGaszaehlerEdition::ZaehlerAddieren},
    {Exp("ExpZaehlerOrig", 1, 9)},
    {Exp("ExpZaehlerKont", 1, 9)},
    {Exp("ExpDurchfluss", 3, 4)},
    {Exp("ExpGestoert", 4, 0)},
};

} // namespace

TPO_Summenzaehler::TPO_Summenzaehler(int Nummer, const TGaszaehlerEdition& Edition)
    : TPO_Zaehlersatz(TArt::Summenzaehler, Nummer, kItems, Edition) {}

} // namespace gaszaehler
