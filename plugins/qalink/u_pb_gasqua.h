#pragma once
// The source block of the gas quality with its identification, its six limit
// blocks and its linkage block. The current layout decides the shape: two
// source blocks of one address each, or one "GASQUA" block with two addresses
// and two linkages; the module hands its layout to the blocks. The blocks reach their owner through fw::IBlockBesitzer.
#include "plugins/qalink/u_pb_gasqua_exports.h"

#include "framework/u_zeilen.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class TParameter;
class TImportParameter;
class TAufzaehlParameter;
} // namespace fw

namespace qalink {

struct TGasquaLayout;
class TPB_Gasqua;

// A block of rows.
class TGasquaBlock : public fw::TZeilenBlock {
public:
    using fw::TZeilenBlock::TZeilenBlock;
    ~TGasquaBlock() override;
    // The row's parameter (Name + Schluessel); null when the layout has none.
    fw::TParameter* Parameter(std::string_view Schluessel) const;
};

// The quantities of the limit blocks.
enum class TGrenzGroesse { Hon, Rhon, DV, CO2, N2, H2 };

// The limits of one quantity: alarm and hint limits, each pair ordered, and a
// free hysteresis. n = 0 (the single-block layout) names no source.
class TPB_GasquaGrenzen : public TGasquaBlock {
public:
    TPB_GasquaGrenzen(const TGasquaLayout& Layout, TGrenzGroesse Groesse, int Quelle, const std::string& Objekt);
};

template <TGrenzGroesse G>
class TPB_GasquaGrenzblock : public TPB_GasquaGrenzen {
public:
    TPB_GasquaGrenzblock(const TGasquaLayout& Layout, int Quelle, const std::string& Objekt)
        : TPB_GasquaGrenzen(Layout, G, Quelle, Objekt) {}
};
using TPB_Gasqua_Hon = TPB_GasquaGrenzblock<TGrenzGroesse::Hon>;
using TPB_Gasqua_Rhon = TPB_GasquaGrenzblock<TGrenzGroesse::Rhon>;
using TPB_Gasqua_DV = TPB_GasquaGrenzblock<TGrenzGroesse::DV>;
using TPB_Gasqua_CO2 = TPB_GasquaGrenzblock<TGrenzGroesse::CO2>;
using TPB_Gasqua_N2 = TPB_GasquaGrenzblock<TGrenzGroesse::N2>;
using TPB_Gasqua_H2 = TPB_GasquaGrenzblock<TGrenzGroesse::H2>;

// The identification of the gas-quality device ("GASQUA_ID<n>").
class TPB_GasquaIdent : public TGasquaBlock {
public:
    TPB_GasquaIdent(const TGasquaLayout& Layout, int Quelle, const std::string& Objekt);
};

// The linkage of one source (or one feed of the single block): imports of the
// values, status and ordinal number, masks and inversion. In use exactly while
// the ordinal number is linked.
class TPB_GasQuaImpEGO : public TGasquaBlock {
public:
    // Verknuepfung: the number of the linkage items (1 in the two-source
    // records); Name: the block's name; Quelle: the owning source block, which
    // is told of changes (null in the single-block layout, which has none).
    TPB_GasQuaImpEGO(const TGasquaLayout& Layout, int Nummer, int Verknuepfung, std::string Name,
                     const std::string& Objekt, TPB_Gasqua* Quelle);
    std::string GetInhalt() override;
    void Aktualisieren() override;
    bool InBenutzung() const;

    void OrdNrGeaendert();
    void ZustandGeaendert();
    void RevisionGeaendert();

private:
    const TGasquaLayout& layout_;
    TPB_Gasqua* quelle_;
    bool gekoppelt(const char* Schluessel) const;
    void maskenZeigen(const char* Import, const char* Maske, const char* Invertiert, bool Verknuepft);
};

class TPB_Gasqua : public TGasquaBlock {
public:
    // Source n of the two-source layouts; the single-block layout ignores it.
    explicit TPB_Gasqua(const TGasquaLayout& Layout, int Quelle = 1);
    ~TPB_Gasqua() override;
    std::string GetInhalt() override;
    void Aktualisieren() override;

    void QuelleAuswerten(bool NichtVerknuepft);
    void Eadr1Geaendert();
    void EadrGeaendert(int Adresse);

    // Shows or hides the block and offers its exports accordingly.
    void Anzeigen(bool Sichtbar);
    // The exports of the older layouts: offered while the block is shown, the
    // single components only while the owner's switch is on as well.
    void ExporteAnbieten();

    int Quelle = 1;
    bool Abgeschaltet = false;
    std::array<TPB_GasQuaImpEGO*, 2> Verknuepfung{};
    std::vector<TGasquaExport> Exportwerte;

private:
    const TGasquaLayout& layout_;
    bool verknuepfungInBenutzung() const;
    void unabhaengigAuswerten(bool WarAbgeschaltet);
    std::vector<fw::TBasisParam*> zustandsKinder_;  // timeout, identification and limits
    fw::TParameter* unabhaengig_ = nullptr;
    TExporte exporte_;
    bool aktualisiert_ = false;
};

} // namespace qalink
