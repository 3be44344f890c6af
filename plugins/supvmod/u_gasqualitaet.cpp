#include "u_gasqualitaet.h"

#include "u_umw_betrieblich.h"

#include "qalink/strings.h"
#include "plugins/qalink/u_gasqua_layout.h"
#include "plugins/qalink/u_pb_gasqua.h"
#include "plugins/qalink/u_po_gasqua.h"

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

qalink::TGasquaStand standVon(TEdition Edition) {
    for (const TStand& s : kStaende)
        if (s.Edition == Edition) return s.Stand;
    throw std::logic_error("supvmod: edition without gas quality");
}

} // namespace

const TGasquaFabrik& GasquaVorbereiten(TEdition Edition, fw::TSprache Sprache) {
    // The layout before the classes are made; their texts from the gas-quality
    // table, the monitoring table numbering its own otherwise.
    qalink::LayoutSetzen(qalink::LayoutVon(standVon(Edition)));
    if (Sprache == fw::TSprache::Deutsch)
        qalink::TexteSetzen(fw::TSprache::Deutsch, {qalink::StringsDeutsch, qalink::StringsDeutschAnzahl});
    else
        qalink::TexteSetzen(fw::TSprache::Englisch, {qalink::StringsEnglisch, qalink::StringsEnglischAnzahl});
    static const TGasquaFabrik fabrik{[] { return std::make_unique<qalink::TPO_Gasqua>(); },
                                      [] { return std::make_unique<qalink::TPB_Gasqua>(); }};
    return fabrik;
}

std::unique_ptr<fw::TModul> GasquaErzeugen(const TSupvEdition& Edition, const fw::TDeliverable& Deliverable) {
    const TGasquaFabrik& fabrik = GasquaVorbereiten(static_cast<TEdition>(Deliverable.Edition), Deliverable.Sprache);
    return DeliverableErzeugen(Edition, Deliverable, &fabrik);
}

} // namespace supvmod
