/*
 * Creates the parameter object of an I/O channel from a kind code and reads its defaults.
 * KanalObjektNeu finds the kind in the edition, formats the object name and picks the class. The
 * common constructor then writes the channel's position into three fixed items, which are listed
 * ahead of the items from the kind's table. Reading the defaults is a separate later step that
 * walks the children GetKinder reports.
 */
#include "plugins/basis/u_po_eakanal.h"

#include "plugins/basis/u_po_harteingang.h"
#include "plugins/basis/u_texte.h"

#include "framework/uidverwaltung.h"
#include "framework/umodul.h"
#include "framework/uparamitem.h"
#include "platform/inifile.h"

namespace basis {
namespace {

// The constructor and the getters look these three names up and use the result without a null
// check, so a renamed row must be changed there too.
constexpr TItemDef kBasisItems[] = {
    {.Name = "RefString", .Art = TItemArt::String},
    {.Name = "Busadresse", .Art = TItemArt::Byte},
    {.Name = "Kanal", .Art = TItemArt::Byte},
};

std::string objektName(const char* Format, int Karte, int Kanal) {
    return Formatieren(Format, {Karte, Kanal});
}

} // namespace

TPO_EAKanal::TPO_EAKanal(const TBasisEdition& Edition, std::string_view Name, fw::Word Bedeutung, int Karte,
                         int Kanal, const std::string& RefFormat, TItemTabelle Tabelle)
    : fw::TParamObjekt(Name, Bedeutung), edition_(Edition), Karte_(Karte), Kanal_(Kanal), Basis(kBasisItems),
      Items(Tabelle) {
    // The default name counts channels from 1, while the object name and the item Kanal count from
    // 0: for slot 2, channel 0 it is filled with 2 and 1, but Kanal gets "0".
    Basis.Suche("RefString")->SetAttribut("Inhalt", Formatieren(RefFormat, {Karte, Kanal + 1}));
    Basis.Suche("Busadresse")->SetAttribut("Inhalt", std::to_string(Karte));
    Basis.Suche("Kanal")->SetAttribut("Inhalt", std::to_string(Kanal));
}

fw::TParamKinder TPO_EAKanal::GetKinder() {
    fw::TParamKinder kinder = fw::TParamObjekt::GetKinder();
    Basis.KinderAnhaengen(kinder);
    Items.KinderAnhaengen(kinder);
    return kinder;
}

bool TPO_EAKanal::LeseVorgaben(const platform::IniFile& IniFile) {
    // Without a module there is no section prefix; nothing is read, and this does not count as a
    // failure.
    if (!Modul()) return true;
    // The section depends on the name stem and not on the position, so all channels of a kind
    // under one module share it: prefix P and stem Impulseingang give "P_Impulseingang".
    const std::string sektion = Modul()->GetSektionsPrefix() + "_" + NamensStamm();
    bool ok = true;
    // Children without an item are skipped here. The read stands before "&& ok", so one failed
    // item does not keep the following ones from being read, yet it still makes the result false.
    for (const fw::TParamKind& kind : GetKinder())
        if (fw::TParamItem* item = kind.Item())
            ok = item->LeseIniSektion(sektion, IniFile, fw::ModusVorgaben) && ok;
    return ok;
}

// Reads the item's present content instead of Karte_, so a value loaded into the item later shows
// up here; text that is no integer gives 0.
int TPO_EAKanal::GetBusadresse() const { return Zahl(Basis.Suche("Busadresse")->AttributText("Inhalt")); }
int TPO_EAKanal::GetKanal() const { return Zahl(Basis.Suche("Kanal")->AttributText("Inhalt")); }

// In a name without a blank, find returns npos and substr then yields the whole name.
std::string TPO_EAKanal::NamensStamm() const { return Name.substr(0, Name.find(' ')); }

bool TPO_EZWEingang::LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                             int Modus) {
    // Has to run before the assignment below, or a reference number read from the section would
    // overwrite the 104.
    const bool ok = TPO_EAKanal::LeseIni(Prefix, Sektion, IniFile, Modus);
    if (edition_.Kanalmerkmale.EzwCpRefNr104)
        if (fw::TParamItem* cp = Items.Suche("CP")) {
            cp->RefNr = 104;
            fw::ItemRefNrGelesen(cp->RefNr);
        }
    return ok;
}

std::unique_ptr<TPO_EAKanal> KanalObjektNeu(const TBasisEdition& Edition, int Code, int Karte, int Kanal) {
    // Two numbers are at work: Code selects the edition's row and becomes the object's Bedeutung,
    // while the row's Kanaltyp selects the class in the switch.
    const TKanalartDef* art = KanalartNachCode(Edition, Code);
    if (!art) return nullptr;
    const std::string name = objektName(art->ObjektFormat, Karte, Kanal);
    const std::string ref = Text(art->RefTextNummer);
    const auto b = static_cast<fw::Word>(Code);
    switch (art->Kanaltyp) {
    case 1: return std::make_unique<TPO_Impulseingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 2: return std::make_unique<TPO_Impulsausgang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 3: return std::make_unique<TPO_Meldeeingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 4: return std::make_unique<TPO_Meldeausgang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 5: return std::make_unique<TPO_Stromeingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 6: return std::make_unique<TPO_Stromausgang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 7: return std::make_unique<TPO_Widerstandseingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 8: return std::make_unique<TPO_Pulsbreitenausgang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 9: return std::make_unique<TPO_EZWEingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 10: return std::make_unique<TPO_Harteingang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 11: return std::make_unique<TPO_Hartausgang>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 12: return std::make_unique<TPO_Protokoll>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 13: return std::make_unique<TPO_Plivex>(Edition, name, b, Karte, Kanal, ref, art->Items);
    case 14: return std::make_unique<TPO_Sick>(Edition, name, b, Karte, Kanal, ref, art->Items);
    // A row whose Kanaltyp lies outside 1 to 14 ends in null just like an unknown code, so the
    // caller has to check the result.
    default: return nullptr;
    }
}

} // namespace basis
