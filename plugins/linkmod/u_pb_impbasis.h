#pragma once
// Import values: read from the partner's registers and offered to the other
// modules as export data points of their kind.

#include "plugins/linkmod/u_pb_wertbasis.h"

#include <memory>

namespace fw {
class TExportwert;
class TImportParameter;
} // namespace fw

namespace linkmod {

class TPB_ImpBasis : public TPB_WertBasis {
public:
    TPB_ImpBasis(TPB_Werte& Liste, int Nummer, int Wertart, std::span<const TLinkZeile> Typ);
    ~TPB_ImpBasis() override;

    bool GehoertZuGruppe(std::int32_t DPId) const;

    fw::TImportParameter* Gruppe = nullptr;
    fw::TExportwert* Export = nullptr;

protected:
    bool alteRegel() const override;
    // Binds the export to its record again, unless it is bound and its
    // criteria already carry its item's unit (a refresh passes every value).
    void exportBinden();
};

class TPB_ImpMeldung : public TPB_ImpBasis {
public:
    TPB_ImpMeldung(TPB_Werte& Liste, int Nummer);
    bool RegisterPruefen() override;
    fw::TParameter* Maske = nullptr;
};

class TPB_ImpDWordInt : public TPB_ImpBasis {
public:
    TPB_ImpDWordInt(TPB_Werte& Liste, int Nummer);
};

class TPB_ImpMesswert : public TPB_ImpBasis {
public:
    TPB_ImpMesswert(TPB_Werte& Liste, int Nummer);
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    fw::TAufzaehlParameter* Einheit = nullptr;

private:
    void einheitGesetzt(const std::string& Inhalt);
};

class TPB_ImpZaehler : public TPB_ImpBasis {
public:
    TPB_ImpZaehler(TPB_Werte& Liste, int Nummer);
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    fw::TAufzaehlParameter* Einheit = nullptr;
};

inline bool ImpWertVergleich(const TPB_ImpBasis& A, const TPB_ImpBasis& B) { return WertVergleich(A, B); }

class TPB_Importe : public TPB_Werte {
public:
    explicit TPB_Importe(TPB_Kanal& Kanal);
    std::unique_ptr<TPB_WertBasis> BlockErzeugen(int Nummer, int Wertart) override;
};

} // namespace linkmod
