#pragma once
// The DSfG requester module: the general record and block, and one list of
// object-and-block pairs per dynamic kind with its collection block.

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/u_pb_sammlung.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/u_dynamischesmodul.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dsfg {

class TPB_Allgemein;

class TDSfGModul : public fw::TDynamischesModul {
public:
    explicit TDSfGModul(const TDSfGEdition& Edition);
    ~TDSfGModul() override;

    std::string GetModulBezeichnung() override;
    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    std::int32_t GetIECInfo(std::int32_t Art, std::int32_t Id) override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;

    // A new pair of that kind; its object, or null for a kind not built here.
    fw::TParamObjekt* Anlegen(std::int32_t Bedeutung, bool Interaktiv);
    // Deletes the pair of that block (gone from every list at once, freed once
    // the running dialog has returned); nothing when no collection holds it.
    void Loeschen(std::int32_t Bedeutung, const fw::TBasisParam* Block);
    int StationsadresseSuchen(std::int32_t Id);
    void RepraesentationZeigen(bool Sichtbar);

    // The collection of a kind; null for a kind not built here.
    TPB_Sammlung* Sammlung(std::int32_t Bedeutung);
    std::size_t Anzahl(std::int32_t Bedeutung) const;

private:
    struct TArt {
        std::int32_t Bedeutung;
        fw::TItemTabelle Items;
        // Holds the kind's pairs.
        TPB_Sammlung* Sammlung = nullptr;
    };
    // The blocks of a collection by an id of theirs (in 16 bits), the first in
    // collection order: made again after ids, exports or blocks changed.
    struct TIdTabelle {
        std::optional<std::pair<std::uint64_t, std::uint64_t>> Stand;
        std::unordered_map<std::int32_t, TPB_Nummeriert*> Bloecke;
    };
    // The first block of the kind's collection with that id; null for none.
    // Id answers a block's id, nothing for a block that has none.
    TPB_Nummeriert* nachId(TIdTabelle& Tabelle, std::int32_t Bedeutung,
                           const std::function<std::optional<std::int32_t>(const TPB_Nummeriert&)>& IdVon,
                           std::int32_t Id);
    TArt* art(std::int32_t Bedeutung);
    const TArt* art(std::int32_t Bedeutung) const;
    // Every dynamic record with its block; the kinds' numbers start again at 1.
    void alleEntfernen();
    bool neuDialog(std::int32_t Bedeutung, int Caption, int Label);
    void sammlungAnlegen(std::int32_t Bedeutung, int Caption, int Seite, int Hilfe, int Inhalt,
                         TPB_Sammlung::TNeu Neu, int DialogCaption);

    const TDSfGEdition& edition_;
    int nummer_ = 1;
    fw::TPO_Datensatz allgemein_;
    // Kinds in object-list order.
    std::vector<TArt> arten_;
    std::unique_ptr<TPB_Allgemein> allgemeinBlock_;
    // In creation order (P-numbers).
    std::vector<std::unique_ptr<TPB_Sammlung>> sammlungen_;
    // Grows with every pair made or deleted.
    std::uint64_t paare_ = 0;
    TIdTabelle elemente_, telegramme_;
};

} // namespace dsfg
