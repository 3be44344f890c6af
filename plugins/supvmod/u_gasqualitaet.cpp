/*
 * Picks the gas-quality layout for an edition, sets its texts in the wanted language and returns a
 * factory that builds the record and the parameter block from that layout. Module creation goes
 * through the same preparation and hands the factory on. Factories are kept for the whole run, but
 * texts are set again on every call, so the last language asked for counts.
 */
#include "u_gasqualitaet.h"

#include "u_umw_betrieblich.h"

#include "qalink/strings.h"
#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_pb_gasqua.h"
#include "plugins/qalink/u_po_gasqua.h"

#include <map>
#include <stdexcept>

namespace supvmod {

namespace {

struct TStand {
    TEdition Edition;
    qalink::TGasquaStand Stand;
};
constexpr TStand kStaende[] = {
    {TEdition::supvmod_202, qalink::TGasquaStand::supvmod_202},
    {TEdition::supvmod_201_e, qalink::TGasquaStand::supvmod_201_e},
    {TEdition::supvmod_200_e, qalink::TGasquaStand::supvmod_200_e},
    {TEdition::supvmod_101, qalink::TGasquaStand::supvmod_101},
    {TEdition::supvmod, qalink::TGasquaStand::supvmod},
};

// An edition missing from the table throws, so callers must ask only for editions that have a gas
// quality.
qalink::TGasquaStand standVon(TEdition Edition) {
    for (const TStand& s : kStaende)
        if (s.Edition == Edition) return s.Stand;
    throw std::logic_error("supvmod: edition without gas quality");
}

} // namespace

const TGasquaFabrik& GasquaVorbereiten(TEdition Edition, fw::TSprache Sprache) {
    // The classes' texts from the layout and the gas-quality table, the
    // monitoring table numbering its own otherwise; the factory hands the
    // layout to the classes.
    const qalink::TGasquaLayout& layout = qalink::LayoutVon(standVon(Edition));
    if (Sprache == fw::TSprache::Deutsch)
        qalink::TexteSetzen(layout, fw::TSprache::Deutsch, {qalink::StringsDeutsch, qalink::StringsDeutschAnzahl});
    else
        qalink::TexteSetzen(layout, fw::TSprache::Englisch, {qalink::StringsEnglisch, qalink::StringsEnglischAnzahl});
    // Keyed by the layout's address. Map entries do not move, so the returned reference stays
    // valid as others are added.
    static std::map<const qalink::TGasquaLayout*, TGasquaFabrik> fabriken;
    // The lambdas hold a reference to the layout, not a copy, so it must live as long as the
    // stored factory.
    const auto neu = [&layout] {
        return TGasquaFabrik{[&layout] { return std::make_unique<qalink::TPO_Gasqua>(layout); },
                             [&layout] { return std::make_unique<qalink::TPB_Gasqua>(layout); }};
    };
    return fabriken.try_emplace(&layout, neu()).first->second;
}

std::unique_ptr<fw::TModul> GasquaErzeugen(const TSupvEdition& Edition, const fw::TDeliverable& Deliverable) {
    const TGasquaFabrik& fabrik = GasquaVorbereiten(static_cast<TEdition>(Deliverable.Edition), Deliverable.Sprache);
    return DeliverableErzeugen(Edition, Deliverable, &fabrik);
}

} // namespace supvmod
