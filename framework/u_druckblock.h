#pragma once
// A print block: stands for a block of the parameter tree or a freely captioned
// group and collects the print lines of its entries.

#include "framework/u_druckparameter.h"

#include <functional>
#include <memory>

namespace fw {

class TDruckblock;
using TDruckbloecke = std::vector<std::unique_ptr<TDruckblock>>;
// Makes the print blocks for child blocks: an empty block name, with sub-blocks.
using TDruckblockKlasse = std::function<std::unique_ptr<TDruckblock>()>;

class TDruckblock : public TDruckEintrag {
public:
    TDruckblock(const std::string& BlockName, bool MitUnterbloecken);

    std::string Bezeichnung;
    TBasisParam* Block = nullptr;
    bool MitUnterbloecken = false;
    // Null: TDruckblock itself.
    TDruckblockKlasse UnterblockKlasse;

    virtual std::string GetBezeichnung();
    virtual TDruckEintraege GetEintraege();
    virtual void SetBlock(TBasisParam* Block);
    virtual bool IstDruckbar();

    void ZeilenSammeln(const std::string& Pfad, TStringListe& Liste);
};

// Drops the print lines of the entry with that key (TDruckParameter::IstParameter).
inline void EintraegeOhne(TDruckEintraege& Eintraege, const std::string& Schluessel) {
    std::erase_if(Eintraege, [&](const std::unique_ptr<TDruckEintrag>& e) {
        auto* p = dynamic_cast<const TDruckParameter*>(e.get());
        return p && p->IstParameter(Schluessel);
    });
}

} // namespace fw
