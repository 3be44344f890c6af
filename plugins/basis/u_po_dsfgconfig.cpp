/*
 * Extends the record's children by the items of eight numbered signature entities, listed entity
 * by entity behind the record's own.
 */
#include "plugins/basis/u_po_dsfgconfig.h"

namespace basis {

TPO_DSfGConfig::TPO_DSfGConfig(std::string_view Name, fw::Word Bedeutung, TItemTabelle Items,
                               TItemTabelle Signaturinstanz)
    : TPO_Datensatz(Name, Bedeutung, Items) {
    // Without a table all eight pointers stay null, and GetKinder passes over them.
    if (Signaturinstanz.empty()) return;
    for (int n = 1; n <= 8; ++n) signaturen_[n - 1] = std::make_unique<TSignaturinstanz>(n, Signaturinstanz);
}

fw::TParamKinder TPO_DSfGConfig::GetKinder() {
    fw::TParamKinder kinder = TPO_Datensatz::GetKinder();
    for (const auto& s : signaturen_)
        if (s) s->Items.KinderAnhaengen(kinder);
    return kinder;
}

} // namespace basis
