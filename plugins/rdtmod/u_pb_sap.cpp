/*
 * Builds the parameters of one participant and edits its masks through two dialogs. The
 * participant mask says who takes part, and nine hidden parameters hold the attention masks. The
 * two are tied together: accepting the mask dialog also removes each unticked participant from the
 * attention masks. Which phone and TCP fields are shown follows the link module's connection type
 * in editions that use that rule.
 */
#include "plugins/rdtmod/u_pb_sap.h"

#include "plugins/rdtmod/edition.h"
#include "plugins/rdtmod/fdlg_attention.h"
#include "plugins/rdtmod/fdlg_maske.h"
#include "plugins/rdtmod/u_dfue_modul.h"
#include "plugins/rdtmod/u_texte.h"
#include "plugins/rdtmod/upara_maske.h"

#include "framework/u_ipparameter.h"
#include "framework/urefparameter.h"

#include "ModernButtons.h"

#include <QString>

namespace rdtmod {

// The number forms the block name and the record name alike, so participant 2 works on "SAP2". It
// appears in the title only if the edition has more than one participant.
TPB_SAP::TPB_SAP(const TRdtEdition& Edition, int Nummer_)
    : fw::TParameterBlock("SAP" + std::to_string(Nummer_),
                          Edition.Teilnehmer > 1 ? TextMitZahl(116, Nummer_) : Text(13), fw::BearbeitungKeine),
      Nummer(Nummer_), edition_(Edition) {
    const TRdtEdition& e = edition_;
    const std::string objekt = "SAP" + std::to_string(Nummer);
    const auto neu = [&](std::unique_ptr<fw::TParameter> p, int hilfe) {
        p->HilfeKontext = hilfe;
        kinder_.push_back(std::move(p));
        return kinder_.back().get();
    };
    const auto edit = [&](const std::string& suffix, const std::string& text, const std::string& item, int hilfe) {
        return neu(std::make_unique<fw::TParameter>(Name + suffix, text, fw::BearbeitungEdit, objekt, item, "Inhalt"),
                   hilfe);
    };
    // Both centre identifiers share this check; it runs when a content is about to be set and can
    // refuse it.
    const auto pruefen = [this](fw::TParameter* p) {
        p->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) { ZentralePruefen(t, abgelehnt); };
    };

    neu(std::make_unique<fw::TRefParameter>(Name + ".EADR_REF", Text(14), objekt, "EADR_Referenz", "Inhalt"), 5)
        ->SetSichtbar(false);
    Zentrale = edit(".ZENTRALE", Text(15), "Zentralekennung", 2);
    pruefen(Zentrale);
    if (HatItem(e.Sap, "Zentralekennung2")) {
        Zentrale2 = edit(".ZENTRALE2", Text(93), "Zentralekennung2", 2);
        pruefen(Zentrale2);
    }
    Telefonnr = edit(".TELEFONNR", Text(16), "Telefonnr", 10);
    if (HatItem(e.Sap, "Telefonnr2")) Telefonnr2 = edit(".TELEFONNR_2", Text(91), "Telefonnr2", 10);
    auto maske = std::make_unique<TMaskeParameter>(Name + ".MASKE", Text(67), objekt, "TeilnehmerMaske", "Inhalt");
    maske->OnDialog = [this](bool nurLesen) { return MaskeBearbeiten(nurLesen); };
    // The pointer has to be taken before the next line moves the parameter away; afterwards maske
    // is null.
    Maske = maske.get();
    neu(std::move(maske), 11);
    // This entry is bound to "Attention1" but stands for all nine masks: its text comes from
    // AttentionText and its dialog edits the whole set.
    AttEinstellung = neu(std::make_unique<fw::TParameter>(Name + ".ATT_EINSTELLUNG", Text(68), fw::BearbeitungDialog,
                                                          objekt, "Attention1", "Inhalt"),
                         11);
    AttEinstellung->OnGetInhalt = [this](std::string& t) { AttentionText(t); };
    AttEinstellung->OnDialog = [this](bool nurLesen) { return AttentionsBearbeiten(nurLesen); };
    // The masks count from 1 in names and items but from 0 in the array, so "Attention1" is
    // Attentions[0].
    for (int k = 1; k <= 9; ++k) {
        fw::TParameter* a = neu(std::make_unique<fw::TParameter>(Name + ".ATTENTIONS" + std::to_string(k),
                                                                 TextMitZahl(17, k), fw::BearbeitungKeine, objekt,
                                                                 "Attention" + std::to_string(k), "Inhalt"),
                                5);
        a->SetSichtbar(false);
        Attentions[k - 1] = a;
    }
    if (HatItem(e.Sap, "TcpDestPort")) TcpDestPort = edit(".TCPDESTPORT", Text(111), "TcpDestPort", 21);
    if (HatItem(e.Sap, "TcpDestAddress"))
        TcpDestAddress = neu(std::make_unique<fw::TIPParameter>(Name + ".TCP_DEST_ADDRESS", Text(112), objekt,
                                                                "TcpDestAddress", "Inhalt"),
                             21);
}

TPB_SAP::~TPB_SAP() = default;

fw::TParamListe TPB_SAP::GetKinder() {
    fw::TParamListe kinder;
    for (const auto& p : kinder_) kinder.push_back(p.get());
    return kinder;
}

// Surrounding blanks and case are ignored, so " tx_is_better " is refused too. The flag is only
// ever set here, so a refusal made earlier stands.
void TPB_SAP::ZentralePruefen(const std::string& Text_, bool& Abgelehnt) {
    const QString t = QString::fromStdString(Text_).trimmed().toUpper();
    if (t == QStringLiteral("TX_IS_BETTER")) Abgelehnt = true;
}

// Replaces whatever content comes in with one fixed text, so the entry does not show the number of
// the first mask.
void TPB_SAP::AttentionText(std::string& Text_) { Text_ = Text(74); }

void TPB_SAP::AttentionBitEntfernen(std::uint32_t Bit) {
    for (fw::TParameter* a : Attentions) {
        const std::uint32_t wert = MaskeWert(a->GetInhalt());
        // Only masks that hold the bit are written: removing bit 2 (value 2) from 7 gives 5, while
        // 4 is left alone. A content that is no valid number counts as 0 and is not touched.
        if (wert & Bit) a->SetInhalt(std::to_string(wert & ~Bit));
    }
}

// Ticks the stored participants, for example A and C for 5, and returns true only after the dialog
// was accepted. A cancel leaves before anything is written. For read-only use the OK button is
// disabled.
bool TPB_SAP::MaskeBearbeiten(bool NurLesen) {
    TFmDlgMaske dlg(edition_.Nummern);
    dlg.cPbOk->setEnabled(!NurLesen);
    const std::uint32_t alt = MaskeWert(Maske->GetInhalt());
    for (int i = 0; i < MaskeBits; ++i) dlg.SetAngehakt(i, alt & (1u << i));
    if (dlg.exec() != QDialog::Accepted) return false;
    // Bit 31 has no participant to tick; it stays as stored.
    std::uint32_t neu = alt & MaskeBit31;
    for (int i = 0; i < MaskeBits; ++i) {
        // This runs for each unticked participant, not just for those unticked now, so an
        // attention mask cannot keep someone the participant mask lacks.
        if (dlg.Angehakt(i)) neu |= 1u << i;
        else AttentionBitEntfernen(1u << i);
    }
    Maske->SetInhalt(std::to_string(neu));
    return true;
}

bool TPB_SAP::AttentionsBearbeiten(bool NurLesen) {
    TFmDlgAttention dlg;
    dlg.cPbOk->setEnabled(!NurLesen);
    // Slot 0 hands the participant mask to the dialog and slots 1 to 9 the attention masks. Only 1
    // to 9 are written back, so this dialog cannot change who takes part.
    dlg.Werte[0] = MaskeWert(Maske->GetInhalt());
    for (int k = 1; k <= 9; ++k) dlg.Werte[k] = MaskeWert(Attentions[k - 1]->GetInhalt());
    if (dlg.exec() != QDialog::Accepted) return false;
    for (int k = 1; k <= 9; ++k) Attentions[k - 1]->SetInhalt(std::to_string(dlg.Werte[k]));
    return true;
}

// Type "1" shows the telephone numbers and hides the TCP fields, type "3" does the reverse, and
// any other type hides both. Editions with another rule keep the visibility they have. The null
// checks cover items the edition lacks.
void TPB_SAP::SichtbarkeitAktualisieren() {
    if (edition_.Aktiv != TAktivRegel::Anschlusstyp) return;
    const std::string typ = DfueModul(Modul()).GetAnschlusstyp();
    for (fw::TParameter* p : {Telefonnr, Telefonnr2})
        if (p) p->SetSichtbar(typ == "1");
    for (fw::TParameter* p : {TcpDestPort, TcpDestAddress})
        if (p) p->SetSichtbar(typ == "3");
}

} // namespace rdtmod
