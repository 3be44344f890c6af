/*
 * Flattens a module's parameter tree into a list of rows and can tell later whether that list
 * still fits. The rows and stand_ hold raw pointers to proxies the module owns, so Gueltig has to
 * be asked before old rows are used again.
 */
#include "host/gui/ModulZeilen.h"

#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"

namespace host {

void TModulZeilen::Aufbauen(TDLLModul* modul, const QString& seite) {
    Leeren();
    seite_ = seite;
    if (!modul) return;
    // Takes the top-level proxies of every page, so that Gueltig can compare the whole list.
    for (auto& p : modul->Parameter) stand_.push_back(p.get());
    for (auto& p : modul->Parameter)
        if (QString::fromStdString(p->Registerseite()) == seite) Sammeln(*p, 0);
}

void TModulZeilen::Leeren() {
    zeilen_.clear();
    stand_.clear();
    seite_.clear();
}

void TModulZeilen::Sammeln(TDLLParameter& p, int tiefe) {
    // A skipped parameter takes its whole subtree with it.
    if (p.Uebersprungen()) return;
    p.Tiefe = tiefe;
    // A parameter without children has nothing to open: no need to ask.
    const int zustand = p.Kinder.empty() ? 2 : p.BaumZustand();
    TZeile z;
    z.P = &p;
    z.Tiefe = tiefe;
    z.Zustand = zustand;
    zeilen_.push_back(std::move(z));
    if (zustand == 0)
        for (auto& k : p.Kinder) Sammeln(*k, tiefe + 1);
}

bool TModulZeilen::Gueltig(const TDLLModul* modul) const {
    if (!modul) return zeilen_.empty();
    if (stand_.size() != modul->Parameter.size()) return false;
    // Compares addresses only; the stored pointers may dangle and must not be followed here.
    for (std::size_t i = 0; i < stand_.size(); ++i)
        if (stand_[i] != modul->Parameter[i].get()) return false;
    return true;
}

void TModulZeilen::Verwerfen() {
    for (TZeile& z : zeilen_) z.Geladen = false;
}

int TModulZeilen::ZeileMitKennung(std::int32_t kennung) const {
    for (std::size_t i = 0; i < zeilen_.size(); ++i)
        if (zeilen_[i].P->Kennung == kennung) return static_cast<int>(i);
    return -1;
}

} // namespace host
