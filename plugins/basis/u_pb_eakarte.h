#pragma once
// The board-slot block: the slot's board type, the channel blocks of its board
// and the channel kinds offered per channel. A plain TPB_EAKarte has no
// channels; each board model is a subclass (TPB_Kartenmodell).

#include "framework/u_zeilen.h"
#include "framework/uparaaufzaehl.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace basis {

class TPB_EAKanal;
struct TBasisEdition;
struct TKarteDef;

class TPB_EAKarte : public fw::TZeilenBlock {
public:
    TPB_EAKarte(const TBasisEdition& Edition, int Kartenplatz);
    ~TPB_EAKarte() override;

    const int Kartenplatz;
    fw::TAufzaehlParameter* Kartentyp = nullptr;
    std::vector<std::unique_ptr<TPB_EAKanal>> KanalBloecke;
    std::vector<std::vector<int>> Kanaltypen;

    // The board code of the block's class; "0" for the plain slot block.
    virtual std::string KlassenCode() const { return "0"; }
    // The content of .KARTENTYP.
    std::string KartentypCode();

    // The display text of the board type. A stored code that the value list
    // lacks shows the board's own text (or "<leer>" for an unknown code); the
    // item keeps what it holds.
    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    bool DialogAusfuehren(bool NurLesen);
    bool KarteWaehlbar(const std::string& Code) const;
    // Gives a channel a new kind with its channel object (kind 0 empties it).
    void KanalSetzen(int Kanal, int Kanaltyp);
    // Gives a channel the block of a kind; channel objects stay as they are.
    void KanalBlockSetzen(int Kanal, int Kanaltyp);
    int Kanalanzahl() const { return static_cast<int>(KanalBloecke.size()); }

protected:
    const TBasisEdition& edition_;
};

// The slot block's rows, in display order.
std::span<const fw::TParamZeile<TBasisEdition>> EAKarteZeilen();

// A board model: code, channel count and kind lists from the edition's table.
class TPB_Kartenmodell : public TPB_EAKarte {
public:
    TPB_Kartenmodell(const TBasisEdition& Edition, int Kartenplatz, const char* Code);
    // Frees the channel blocks and removes the channel objects of the slot.
    ~TPB_Kartenmodell() override;
    std::string KlassenCode() const override { return code_; }

private:
    std::string code_;
};

#define BASIS_KARTENMODELL(Klasse, Code)                                   \
    class Klasse : public TPB_Kartenmodell {                               \
    public:                                                                \
        Klasse(const TBasisEdition& Edition, int Kartenplatz)              \
            : TPB_Kartenmodell(Edition, Kartenplatz, Code) {}              \
    }

BASIS_KARTENMODELL(TPB_Quorla, "48");
BASIS_KARTENMODELL(TPB_Bressin, "49");
BASIS_KARTENMODELL(TPB_Dalvet, "50");
BASIS_KARTENMODELL(TPB_Kirrow, "51");
BASIS_KARTENMODELL(TPB_Pellaq, "52");
BASIS_KARTENMODELL(TPB_Sundik, "53");
BASIS_KARTENMODELL(TPB_Wavren, "54");
BASIS_KARTENMODELL(TPB_Ostrel, "55");
BASIS_KARTENMODELL(TPB_Yarrim, "56");
BASIS_KARTENMODELL(TPB_Tebbon, "57");

#undef BASIS_KARTENMODELL

// The block of a board code for a slot: the model's class when the edition
// carries it, a plain slot block otherwise.
std::unique_ptr<TPB_EAKarte> KartenblockErzeugen(const TBasisEdition& Edition, int Kartenplatz,
                                                 const std::string& Code);

} // namespace basis
