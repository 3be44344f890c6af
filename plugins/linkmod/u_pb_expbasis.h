#pragma once
// Export values: taken from another module through the source link and
// written into the partner's registers.

#include "plugins/linkmod/u_pb_wertbasis.h"

namespace fw {
class TImportParameter;
}

namespace linkmod {

class TPB_ExpBasis : public TPB_WertBasis {
public:
    TPB_ExpBasis(TPB_Werte& Liste, int Nummer, int Wertart, std::span<const TLinkZeile> Typ);

    bool RegisterPruefen() override;
    // The action after the source link was set.
    virtual void QuelleGeaendert();

    fw::TImportParameter* ImpWert = nullptr;

protected:
    bool alteRegel() const override;
};

class TPB_ExpMeldung : public TPB_ExpBasis {
public:
    TPB_ExpMeldung(TPB_Werte& Liste, int Nummer);
    bool RegisterPruefen() override;
    fw::TParameter* Bitposition = nullptr;
};

class TPB_ExpDWordInt : public TPB_ExpBasis {
public:
    TPB_ExpDWordInt(TPB_Werte& Liste, int Nummer);
};

class TPB_ExpMesswert : public TPB_ExpBasis {
public:
    TPB_ExpMesswert(TPB_Werte& Liste, int Nummer);
    void Aktualisieren() override;
    // Converts the clip bounds to the unit at the end of the link text.
    void QuelleGeaendert() override;
};

class TPB_ExpZaehler : public TPB_ExpBasis {
public:
    TPB_ExpZaehler(TPB_Werte& Liste, int Nummer);
};

inline bool ExpWertVergleich(const TPB_ExpBasis& A, const TPB_ExpBasis& B) { return WertVergleich(A, B); }

class TPB_Exporte : public TPB_Werte {
public:
    explicit TPB_Exporte(TPB_Kanal& Kanal);
    std::unique_ptr<TPB_WertBasis> BlockErzeugen(int Nummer, int Wertart) override;
};

} // namespace linkmod
