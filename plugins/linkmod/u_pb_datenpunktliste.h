#pragma once
// What the channel's lists of base widths, import groups and values share:
// their blocks, index for index with the records of their meaning, each also
// entered in the channel's register occupation.

#include "framework/u_dynamisch.h"
#include "framework/uparamblock.h"
#include "framework/uparamitem.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace linkmod {

class TPB_Kanal;
struct TLinkEdition;

// A new data point of that meaning in the channel, record and block, as the
// user makes it; false when none was made.
bool DatenpunktAnlegen(TPB_Kanal& Kanal, std::int32_t Bedeutung);
// Deletes the channel's data point of that meaning and index: record and block.
void DatenpunktLoeschen(TPB_Kanal& Kanal, std::int32_t Bedeutung, std::size_t Index);

// The DB and DW of a block as numbers, each with whether its text is one.
struct TAdresse {
    bool DBZahl = false;
    std::int32_t DB = 0;
    bool DWZahl = false;
    std::int32_t DW = 0;
    bool operator==(const TAdresse&) const = default;
};

template <class TBlock>
TAdresse AdresseVon(const TBlock& B) {
    TAdresse a;
    a.DBZahl = fw::TextZuInteger(B.DB->GetInhalt(), a.DB);
    a.DWZahl = fw::TextZuInteger(B.DW->GetInhalt(), a.DW);
    return a;
}

// Order of addresses: DB, then DW, as numbers; not a number: equal.
inline bool AdresseVor(const TAdresse& A, const TAdresse& B) {
    if (!A.DBZahl || !B.DBZahl) return false;
    if (A.DB != B.DB) return A.DB < B.DB;
    if (!A.DWZahl || !B.DWZahl) return false;
    return A.DW < B.DW;
}

// Order of blocks with a DB and a DW (AdresseVor).
template <class TBlock>
bool AdressVergleich(const TBlock& A, const TBlock& B) {
    return AdresseVor(AdresseVon(A), AdresseVon(B));
}

// TBelegt: a block as the occupation holds it.
template <class TBlock, class TBelegt>
class TPB_Datenpunktliste : public fw::TParameterBlock {
public:
    // Edition_: the channel's.
    TPB_Datenpunktliste(const TLinkEdition& Edition_, TPB_Kanal& Kanal_, std::vector<const TBelegt*>& Belegung,
                        std::string Name, std::string Bezeichnung)
        : fw::TParameterBlock(std::move(Name), std::move(Bezeichnung), fw::BearbeitungDialog), Edition(Edition_),
          Kanal(Kanal_), belegung_(Belegung) {}

    const TLinkEdition& Edition;
    TPB_Kanal& Kanal;
    std::vector<std::unique_ptr<TBlock>> Bloecke;

    // Drops the block of that index without touching the records.
    void BlockEntfernen(std::size_t Index) {
        if (Index >= Bloecke.size()) return;
        std::erase(belegung_, static_cast<const TBelegt*>(Bloecke[Index].get()));
        fw::BlockEntsorgen(Bloecke, Index);
    }

protected:
    // Appends a block and enters it in the occupation.
    TBlock& anhaengen(std::unique_ptr<TBlock> Block) {
        belegung_.push_back(Block.get());
        Bloecke.push_back(std::move(Block));
        return *Bloecke.back();
    }
    // A new data point of that meaning, its block the last; null when none was made.
    TBlock* neuerDatenpunkt(std::int32_t Bedeutung) {
        if (!DatenpunktAnlegen(Kanal, Bedeutung) || Bloecke.empty()) return nullptr;
        return Bloecke.back().get();
    }
    // Deletes a block of the list with its record of that meaning.
    void entfernen(const TBlock* Block, std::int32_t Bedeutung) {
        const auto it = std::find_if(Bloecke.begin(), Bloecke.end(), [&](const auto& b) { return b.get() == Block; });
        if (it != Bloecke.end()) DatenpunktLoeschen(Kanal, Bedeutung, static_cast<std::size_t>(it - Bloecke.begin()));
    }
    // Deletes every block with its record of that meaning.
    void alleEntfernen(std::int32_t Bedeutung) {
        while (!Bloecke.empty()) DatenpunktLoeschen(Kanal, Bedeutung, 0);
    }
    // The blocks as children: in the order Vor gives (stable) when Sortieren,
    // else as made.
    template <class TVor>
    fw::TParamListe kinder(bool Sortieren, TVor Vor) const {
        std::vector<TBlock*> s;
        for (const auto& b : Bloecke) s.push_back(b.get());
        if (Sortieren) std::stable_sort(s.begin(), s.end(), [&Vor](const TBlock* a, const TBlock* b) { return Vor(*a, *b); });
        return fw::TParamListe(s.begin(), s.end());
    }
    // The blocks as children: by address (AdressVergleich, stable) when
    // Sortieren, else as made. Each address is read once per call; the order
    // is sorted again only when a block or an address changed since.
    fw::TParamListe kinderNachAdresse(bool Sortieren) const {
        if (!Sortieren) return kinder(false, [](const TBlock&, const TBlock&) { return false; });
        std::vector<std::pair<TAdresse, TBlock*>> jetzt;
        jetzt.reserve(Bloecke.size());
        for (const auto& b : Bloecke) jetzt.emplace_back(AdresseVon(*b), b.get());
        if (jetzt != sortiertNach_) {
            std::vector<std::pair<TAdresse, TBlock*>> reihe = jetzt;
            std::stable_sort(reihe.begin(), reihe.end(),
                             [](const auto& a, const auto& b) { return AdresseVor(a.first, b.first); });
            sortiert_.clear();
            for (const auto& r : reihe) sortiert_.push_back(r.second);
            sortiertNach_ = std::move(jetzt);
        }
        return sortiert_;
    }

private:
    std::vector<const TBelegt*>& belegung_;
    // The blocks and addresses the kept order was sorted from.
    mutable std::vector<std::pair<TAdresse, TBlock*>> sortiertNach_;
    mutable fw::TParamListe sortiert_;
};

} // namespace linkmod
