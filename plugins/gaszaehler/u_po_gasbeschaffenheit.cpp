/*
 * Describes the conversion factor record as a table in which some rows depend on an edition flag.
 * The base constructor keeps the rows the edition carries and builds the items, and the
 * constructor here then limits some of them to five decimals.
 */
#include "plugins/gaszaehler/u_po_gasbeschaffenheit.h"

#include "plugins/gaszaehler/edition.h"

#include "framework/uparamitem_festpunkt.h"

namespace gaszaehler {
namespace {

using namespace fw::tabelle;

// A row with a flag is left out where that flag is false: with HonLebend and DruckOffset both off,
// 9 of the 14 rows remain.
const TMerkmalItem kItems[] = {
    {MitLaenge(I("Bezeichnung", A::String), 15)},
    {Imp("ImpDruck", 3, 0)},
    {Imp("ImpTemp", 3, 3)},
    {I("KTyp", A::Byte)},
    {Grenzen(I("KKonst", A::Festpunkt), 0.1L, 2.0L)},
    {I("HonLebend", A::Bool), &TGaszaehlerEdition::HonLebend},
    {Imp("ImpHon", 3, 6), &TGaszaehlerEdition::HonLebend},
    {Minimum(I("Hon", A::Festpunkt), 0)},
    {Minimum(I("Rhon", A::Festpunkt), 0)},
    {Grenzen(I("CO2", A::Festpunkt), 0, 100)},
    {Exp("ExpGruppe", 7, 0)},
    {I("DruckOffset", A::Festpunkt), &TGaszaehlerEdition::DruckOffset},
    {Exp("Exp_k", 3, 0), &TGaszaehlerEdition::HonLebend},
    {Exp("Exp_Z", 3, 0), &TGaszaehlerEdition::HonLebend},
};

// Items with at most five decimals.
constexpr const char* kFuenfStellen[] = {"KKonst", "Hon", "Rhon", "CO2"};

} // namespace

TPO_Gasbeschaffenheit::TPO_Gasbeschaffenheit(int Nummer, const TGaszaehlerEdition& Edition)
    : TPO_Zaehlersatz(TArt::Gasbeschaffenheit, Nummer, kItems, Edition) {
    // Items exists only once the base is built. A name that is not found, or is no fixed-point
    // item, is passed over silently.
    for (const char* name : kFuenfStellen)
        if (auto* f = dynamic_cast<fw::TParamItemFestpunkt*>(Items.Suche(name))) f->MaxNachkommastellen = 5;
}

} // namespace gaszaehler
