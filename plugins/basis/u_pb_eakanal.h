#pragma once
// The channel block: a channel's slot, number and kind, the dialog that
// chooses its kind, its calibration line. The plain block is the empty channel
// and the base of every kind's block; a kind whose own block is still to come
// shows as a plain block carrying its kind.

#include "framework/uparamblock.h"

#include <memory>
#include <string>

namespace basis {

class TPB_EAKarte;
class TPO_EAKanal;
struct TBasisEdition;

class TPB_EAKanal : public fw::TParameterBlock {
public:
    TPB_EAKanal(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz, int Kanaltyp = 0);

    TPB_EAKarte* const Karte;
    const int Kartenplatz;
    const int Kanalnummer;
    int Kanaltyp;

    std::string GetInhalt() override;
    bool GetZugriffsflag(int Bit) override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;

    bool DialogAusfuehren(bool NurLesen);
    std::string KanaltypText(int Kanaltyp) const;
    void KanaltypAusText(const std::string& Text);
    std::string GetKanaltypText() const { return KanaltypText(Kanaltyp); }

    // The name of the channel object of this slot and channel for the block's kind.
    std::string ObjektName() const;

protected:
    const TBasisEdition& edition_;
};

// The block of a channel kind.
std::unique_ptr<TPB_EAKanal> KanalblockErzeugen(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanal,
                                                int Kartenplatz, int Kanaltyp);

} // namespace basis
