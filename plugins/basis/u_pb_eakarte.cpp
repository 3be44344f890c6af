/*
 * Manages one board slot: its board type is a row in Eintraege, while KanalBloecke owns one block
 * per channel and Kanaltypen lists the kinds each channel offers. Choosing another board replaces
 * the whole slot block through the system module; choosing another channel kind swaps a single
 * entry of KanalBloecke. The board models fill both vectors from the edition's table and clear
 * away the channel objects when they are destroyed.
 */
#include "plugins/basis/u_pb_eakarte.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/fdlg_karteeinstellen.h"
#include "plugins/basis/u_pb_eakanal.h"
#include "plugins/basis/u_po_eakanal.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "ModernButtons.h"

#include "framework/u_dynamisch.h"

namespace basis {
namespace {

std::string wert(const std::string& code, int text) { return code + "=" + Text(text); }

// The board type shows in the slot's dialog; the values are the edition's boards.
constexpr fw::TParamZeile<TBasisEdition> kZeilen[] = {
    {.Name = ".KARTENTYP", .Art = fw::TZeilenArt::Aufzaehl, .Bezeichnung = 58, .Item = "KartenIdentNr%d",
     .Bearbeitung = fw::BearbeitungKeine, .Sichtbar = false},
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> EAKarteZeilen() { return kZeilen; }

TPB_EAKarte::TPB_EAKarte(const TBasisEdition& Edition, int Platz)
    : fw::TZeilenBlock("EAKARTE" + std::to_string(Platz), TextFormatiert(56, {Platz}), fw::BearbeitungDialog),
      Kartenplatz(Platz), edition_(Edition) {
    Registerseite = Text(57);
    OnDialog = [this](bool NurLesen) { return DialogAusfuehren(NurLesen); };

    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "SysManager", .Text = Text, .Nummer = Platz},
                    std::span(kZeilen));
    // Kartentyp points into Eintraege, so the rows must have been built before this lookup.
    Kartentyp = Eintraege.Aufzaehl(".KARTENTYP");
    Kartentyp->WertHinzufuegen(wert("0", 59));
    // Slot 0 has a board list of its own. Codes the edition does not define are left out of the
    // value list.
    for (const char* code : Platz == 0 ? edition_.KartenSlot0 : edition_.KartenSlots)
        if (const TKarteDef* k = KarteDef(edition_, code)) Kartentyp->WertHinzufuegen(wert(k->Code, k->Textnummer));
    Kartentyp->Registerseite = Registerseite;
}

TPB_EAKarte::~TPB_EAKarte() = default;

std::string TPB_EAKarte::KartentypCode() { return Kartentyp->GetInhalt(); }

std::string TPB_EAKarte::GetInhalt() {
    const std::string code = KartentypCode();
    // The "=" is part of the comparison, so code "5" does not match an entry such as "52=...".
    for (const std::string& zeile : Kartentyp->Werte)
        if (zeile.compare(0, code.size() + 1, code + "=") == 0) return fw::InhaltAlsText(*Kartentyp);
    const TKarteDef* k = KarteDef(edition_, code);
    return Text(k ? k->Textnummer : 59);
}

fw::TParamListe TPB_EAKarte::GetKinder() {
    // The channel blocks follow the rows; the board sets them.
    fw::TParamListe kinder = Eintraege.Liste();
    for (const auto& k : KanalBloecke) kinder.push_back(k.get());
    return kinder;
}

void TPB_EAKarte::Aktualisieren() {
    TSystemModul& m = SystemModul(Modul());
    for (int kanal = 0; kanal < Kanalanzahl(); ++kanal) {
        const int art = m.KanaltypIndex(Kartenplatz, kanal);
        // A channel for which the module reports kind 0 keeps the block it has.
        if (art == 0) continue;
        KanalBlockSetzen(kanal, art);
        m.StrukturGeaendert = true;
    }
    fw::TZeilenBlock::Aktualisieren();
}

// Limits what the dialog offers, not the value list: where KartendialogOhneQA is set, codes 64 and
// 66 cannot be picked, but a slot already holding one still shows its text.
bool TPB_EAKarte::KarteWaehlbar(const std::string& Code) const {
    if (!edition_.KartendialogOhneQA) return true;
    return Code != "64" && Code != "66";
}

bool TPB_EAKarte::DialogAusfuehren(bool NurLesen) {
    TSystemModul& m = SystemModul(Modul());
    const fw::TDialogLauf lauf;
    TFmKarteEinstellen dlg;
    dlg.cpbOk->setEnabled(!NurLesen);
    std::vector<std::string> texte;
    for (const std::string& zeile : Kartentyp->Werte) {
        // An entry has the form code=text; the part before "=" is the code.
        const std::string code = zeile.substr(0, zeile.find('='));
        if (KarteWaehlbar(code)) texte.push_back(Kartentyp->InhaltZuText(code));
    }
    dlg.Fuellen(texte, fw::InhaltAlsText(*Kartentyp));
    if (dlg.exec() != 1) return false;

    const std::string alt = KartentypCode();
    // The row takes the new code at once, while the block and its channels stay those of the old
    // board until KarteSetzen runs. Choosing the same board again changes nothing.
    fw::InhaltAusTextSetzen(*Kartentyp, dlg.Gewaehlt());
    const std::string neu = KartentypCode();
    if (neu != alt) {
        // KarteSetzen frees this block: it runs once the dialog has returned.
        const int platz = Kartenplatz;
        // Slot, code and module are captured by value, since this block no longer exists once
        // KarteSetzen has replaced it.
        fw::NachDemDialog([platz, neu, modul = Modul()] { SystemModul(modul).KarteSetzen(platz, neu); });
        m.StrukturGeaendert = true;
    }
    return true;
}

// Rebuilds a channel together with its object, unlike KanalBlockSetzen, which swaps the block
// alone. Numbers outside the board's channels are ignored.
void TPB_EAKarte::KanalSetzen(int Kanal, int Art) {
    if (Kanal < 0 || Kanal >= Kanalanzahl()) return;
    const fw::TModulRahmen rahmen(Modul());
    TSystemModul& m = SystemModul(Modul());
    // The old block goes first: a plain assignment would build the new one while the old still
    // lived, and both would carry the same block name.
    KanalBloecke[Kanal].reset();
    m.KanalObjektLoeschen(Kartenplatz, Kanal);
    TPO_EAKanal* objekt = nullptr;
    if (Art != 0) {
        if (const TKanalartDef* def = KanalartNachTyp(edition_, Art))
            objekt = m.KanalObjektErzeugen(def->Code, Kartenplatz, Kanal);
    }
    // If no object came about, because Art is 0, the edition lacks the kind or creation returned
    // null, the channel becomes an empty one of kind 0.
    KanalBloecke[Kanal] = KanalblockErzeugen(edition_, this, Kanal, Kartenplatz, objekt ? Art : 0);
    // References are resolved once the new object and block are both in place; only then does the
    // object read its defaults and get its reference number, and the block refreshes last so that
    // it can show them.
    m.Aufloesen();
    if (objekt) {
        objekt->VorgabenLesen();
        objekt->RefNrVergeben();
        KanalBloecke[Kanal]->Aktualisieren();
    }
}

void TPB_EAKarte::KanalBlockSetzen(int Kanal, int Art) {
    if (Kanal < 0 || Kanal >= Kanalanzahl()) return;
    const fw::TModulRahmen rahmen(Modul());
    // A block already of this kind stays, so repeated refreshes do not rebuild it and pointers to
    // it remain valid.
    if (KanalBloecke[Kanal] && KanalBloecke[Kanal]->Kanaltyp == Art) return;
    KanalBloecke[Kanal].reset();
    KanalBloecke[Kanal] = KanalblockErzeugen(edition_, this, Kanal, Kartenplatz, Art);
    KanalBloecke[Kanal]->Aufloesen();
    KanalBloecke[Kanal]->Aktualisieren();
}

// The base constructor has already built the Kartentyp row set here. KanalBloecke gets as many
// entries as Kanaltypen, each an empty channel at first; a code the edition does not define leaves
// the board without channels.
TPB_Kartenmodell::TPB_Kartenmodell(const TBasisEdition& Edition, int Platz, const char* Code)
    : TPB_EAKarte(Edition, Platz), code_(Code) {
    Kartentyp->SetInhalt(code_);
    const TKarteDef* def = KarteDef(edition_, code_);
    if (!def) return;
    Kanaltypen = KanaltabelleVon(*def);
    for (int kanal = 0; kanal < static_cast<int>(Kanaltypen.size()); ++kanal)
        KanalBloecke.push_back(std::make_unique<TPB_EAKanal>(edition_, this, kanal, Platz));
}

TPB_Kartenmodell::~TPB_Kartenmodell() {
    for (int kanal = 0; kanal < Kanalanzahl(); ++kanal) {
        // Each block is freed before its channel object is removed. The reset leaves a null entry
        // behind, so Kanalanzahl() holds steady during the loop and the vector is cleared only
        // afterwards.
        KanalBloecke[kanal].reset();
        SystemModul(Modul()).KanalObjektLoeschen(Kartenplatz, kanal);
    }
    KanalBloecke.clear();
    Kanaltypen.clear();
}

std::unique_ptr<TPB_EAKarte> KartenblockErzeugen(const TBasisEdition& Edition, int Platz, const std::string& Code) {
    const TKarteDef* def = KarteDef(Edition, Code);
    // A model class needs a code that the edition defines with channels: "52" then gives
    // TPB_Pellaq. Other codes, including ones with channels but no case below, end as a plain slot
    // block.
    if (def && def->Kanaele) {
        const int c = Zahl(Code);
        switch (c) {
        case 48: return std::make_unique<TPB_Quorla>(Edition, Platz);
        case 49: return std::make_unique<TPB_Bressin>(Edition, Platz);
        case 50: return std::make_unique<TPB_Dalvet>(Edition, Platz);
        case 51: return std::make_unique<TPB_Kirrow>(Edition, Platz);
        case 52: return std::make_unique<TPB_Pellaq>(Edition, Platz);
        case 53: return std::make_unique<TPB_Sundik>(Edition, Platz);
        case 54: return std::make_unique<TPB_Wavren>(Edition, Platz);
        case 55: return std::make_unique<TPB_Ostrel>(Edition, Platz);
        case 56: return std::make_unique<TPB_Yarrim>(Edition, Platz);
        case 57: return std::make_unique<TPB_Tebbon>(Edition, Platz);
        default: break;
        }
    }
    return std::make_unique<TPB_EAKarte>(Edition, Platz);
}

} // namespace basis
