/*
 * Represents one channel of a board slot: shows its kind as text, offers the kinds its board
 * allows in a dialog, and builds the block class that fits a kind number. The dialog leaves the
 * block's own kind as it was and passes the choice to the slot's board block, which replaces this
 * block later. Kind texts and object names come from the edition's tables.
 */
#include "plugins/basis/u_pb_eakanal.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/fdlg_kanaleinstellen.h"
#include "plugins/basis/u_pb_eakarte.h"
#include "plugins/basis/u_kanalarten.h"
#include "plugins/basis/u_pb_impulseingang.h"
#include "plugins/basis/u_po_eakanal.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "ModernButtons.h"

#include "framework/u_dynamisch.h"

namespace basis {

// Kanal counts from 0 in the block name and in Kanalnummer, but from 1 in the caption: slot 2,
// channel 0 is named "EAKANAL_2_0" and its caption gets 1.
TPB_EAKanal::TPB_EAKanal(const TBasisEdition& Edition, TPB_EAKarte* Karte_, int Kanal, int Platz, int Art)
    : fw::TParameterBlock("EAKANAL_" + std::to_string(Platz) + "_" + std::to_string(Kanal),
                          TextFormatiert(46, {Kanal + 1}), fw::BearbeitungDialog),
      Karte(Karte_), Kartenplatz(Platz), Kanalnummer(Kanal), Kanaltyp(Art), edition_(Edition) {
    if (Karte) Registerseite = Karte->Registerseite;
    OnDialog = [this](bool NurLesen) { return DialogAusfuehren(NurLesen); };
}

std::string TPB_EAKanal::GetInhalt() { return KanaltypText(Kanaltyp); }

std::string TPB_EAKanal::KanaltypText(int Art) const {
    const int nummer = KanaltypTextnummer(edition_, Art);
    return nummer ? Text(nummer) : std::string();
}

void TPB_EAKanal::KanaltypAusText(const std::string& Text_) {
    // The lowest kind with this text wins. Kinds without a text are passed over, so an empty Text_
    // matches nothing, and an unknown text leaves Kanaltyp unchanged.
    for (int art = 0; art <= 14; ++art) {
        const std::string t = KanaltypText(art);
        if (!t.empty() && t == Text_) {
            Kanaltyp = art;
            return;
        }
    }
}

std::string TPB_EAKanal::ObjektName() const {
    const TKanalartDef* art = KanalartNachTyp(edition_, Kanaltyp);
    return art ? Formatieren(art->ObjektFormat, {Kartenplatz, Kanalnummer}) : std::string();
}

bool TPB_EAKanal::GetZugriffsflag(int Bit) {
    // The fixed flag is the channel object's to answer; a channel without an object, and the other
    // flags, use the block's own.
    if (Bit == fw::ZugriffFest)
        if (TPO_EAKanal* objekt = SystemModul(Modul()).KanalObjektSuchen(Kartenplatz, Kanalnummer))
            return objekt->GetZugriffsflag(Bit);
    return fw::TParameterBlock::GetZugriffsflag(Bit);
}

void TPB_EAKanal::EichListeSammeln(fw::TStringListe& Liste, int SubListeId) {
    if (edition_.KanalEichzeile) {
        const std::string karte = Karte ? Karte->GetInhalt() : std::string();
        Liste.push_back(Text(10114) + "\t" + TextFormatiert(10115, {karte, Kartenplatz, Kanalnummer + 1}));
    }
    fw::TParameterBlock::EichListeSammeln(Liste, SubListeId);
}

bool TPB_EAKanal::DialogAusfuehren(bool NurLesen) {
    TSystemModul& m = SystemModul(Modul());
    const fw::TDialogLauf lauf;
    TFmKanalEinstellen dlg;
    dlg.cpbOk->setEnabled(!NurLesen);
    std::vector<std::string> texte;
    // Without a board, or past the end of its kind lists, the dialog gets an empty list.
    if (Karte && Kanalnummer < static_cast<int>(Karte->Kanaltypen.size()))
        for (int art : Karte->Kanaltypen[Kanalnummer]) texte.push_back(KanaltypText(art));
    dlg.Fuellen(texte, GetKanaltypText());
    if (dlg.exec() != 1) return false;

    const int alt = Kanaltyp;
    // KanaltypAusText stores its result in Kanaltyp, hence the saved value and the restore below.
    KanaltypAusText(dlg.Gewaehlt());
    const int art = Kanaltyp;
    // The block keeps its kind until it is replaced.
    Kanaltyp = alt;
    // Texts are compared, so two kinds shown alike count as no change.
    if (KanaltypText(art) != KanaltypText(alt)) {
        // KanalSetzen frees this block: it runs once the dialog has returned.
        const int platz = Kartenplatz, kanal = Kanalnummer;
        // Only plain values are captured, and the board is looked up again by slot, because it may
        // be gone by then.
        fw::NachDemDialog([platz, kanal, art, modul = Modul()] {
            if (TPB_EAKarte* karte = SystemModul(modul).Karte(platz)) karte->KanalSetzen(kanal, art);
        });
        m.StrukturGeaendert = true;
    }
    return true;
}

std::unique_ptr<TPB_EAKanal> KanalblockErzeugen(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanal, int Platz,
                                                int Art) {
    if (Art == 1) return std::make_unique<TPB_Impulseingang>(Edition, Karte, Kanal, Platz);
    // The blocks of the other kinds (u_kanalarten).
    if (auto block = KanalartBlockErzeugen(Edition, Karte, Kanal, Platz, Art)) return block;
    return std::make_unique<TPB_EAKanal>(Edition, Karte, Kanal, Platz, Art);
}

} // namespace basis
