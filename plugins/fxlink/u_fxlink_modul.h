#pragma once
// The module object of the foreign-protocol plug-in: protocols of five kinds,
// each an object and a block with one running number shared by all kinds.

#include "plugins/fxlink/edition.h"
#include "plugins/fxlink/u_pb_protokoll.h"
#include "plugins/fxlink/u_po_protokoll.h"
#include "plugins/fxlink/u_po_protrmg.h"

#include "framework/u_dynamischesmodul.h"

#include <array>
#include <memory>
#include <vector>

namespace fxlink {

class TFxLinkModul : public fw::TDynamischesModul {
public:
    explicit TFxLinkModul(const TFxlinkEdition& Edition);
    ~TFxLinkModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool NeuesObjektAusBinaer(fw::TStream& Stream) override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    // An image replaces the protocols there, as a file does.
    bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge) override;
    std::string GetModulBezeichnung() override;

    // A new protocol of the kind (an index of the collection order); null for
    // a kind this edition does not build.
    TPO_Protokoll* ProtokollAnlegen(int Art, bool Interaktiv);
    // Deletes the protocol of that block (gone from every list at once, freed
    // once the running dialog has returned); nothing for a block the kind's
    // collection does not hold.
    void ProtokollLoeschen(int Art, const fw::TBasisParam* Block);

    // A new value with the next running number on the RMG9000 protocol of
    // that block (null: the last one): its record and its block. Null when
    // there is no such protocol.
    TPO_RMGWert* RMGWertAnlegen(const TPB_Protokoll* Block, bool Interaktiv);
    // Drops the record of that index of the protocol of that block (its block
    // is already gone).
    void RMGWertLoeschen(const TPB_Protokoll& Block, int Index);

    int Laufnummer() const { return laufnummer_; }
    std::vector<TPO_Protokoll*> Objekte(int Art) const {
        return sammlungen_[Art] ? sammlungen_[Art]->Saetze.Objekte() : std::vector<TPO_Protokoll*>{};
    }
    // The collection block of a kind; it holds the kind's protocols.
    TPB_Protokolle& Sammlung(int Art) const { return *sammlungen_[Art]; }

private:
    void alleEntfernen();
    // Frees the protocol of that block with its values; false for none.
    bool entfernen(int Art, const fw::TBasisParam* Block);
    // The index of an RMG9000 protocol's block; -1 for none.
    int rmgIndex(const TPB_Protokoll* Block) const;

    const TFxlinkEdition& edition_;
    int laufnummer_ = 1;
    std::array<std::unique_ptr<TPB_Protokolle>, ArtAnzahl> sammlungen_;
};

} // namespace fxlink
