/*
 * Turns an item table and an edition into a record: rows whose flag is false are filtered out, the
 * number is put into the object's name, and both go to the framework's constructor. LeseVorgaben
 * later fills the items with the defaults of their kind.
 */
#include "plugins/gaszaehler/u_po_zaehlersatz.h"

#include "plugins/gaszaehler/edition.h"

#include "framework/uSection.h"
#include "framework/uparamitem.h"

namespace gaszaehler {

std::vector<fw::TItemDef> TabelleDerEdition(std::span<const TMerkmalItem> Zeilen, const TGaszaehlerEdition& Edition) {
    std::vector<fw::TItemDef> tabelle;
    for (const TMerkmalItem& z : Zeilen)
        if (!z.Nur || Edition.*z.Nur) tabelle.push_back(z.Def);
    return tabelle;
}

// "Gaszaehler %d" with 3 gives "Gaszaehler 3". Only the first %d is replaced, and a format without
// one comes back unchanged.
std::string NameMitNummer(std::string_view Format, int Nummer) {
    std::string s(Format);
    const std::size_t p = s.find("%d");
    if (p != std::string::npos) s.replace(p, 2, std::to_string(Nummer));
    return s;
}

// The base is built before Art and Nummer, so its arguments must use the parameters with the
// underscore.
TPO_Zaehlersatz::TPO_Zaehlersatz(TArt Art_, int Nummer_, std::span<const TMerkmalItem> Zeilen,
                                 const TGaszaehlerEdition& Edition)
    : fw::TPO_Datensatz(NameMitNummer(ArtDef(Art_).ObjektFormat, Nummer_),
                        static_cast<fw::Word>(ArtDef(Art_).Bedeutung), TabelleDerEdition(Zeilen, Edition)),
      Art(Art_), Nummer(Nummer_) {}

// The base reads first, then the items in list order. The first failure ends the loop, and items
// read before it are not rolled back here.
bool TPO_Zaehlersatz::LeseVorgaben(const platform::IniFile& IniFile) {
    if (!fw::TPO_Datensatz::LeseVorgaben(IniFile)) return false;
    const std::string vorlage = ArtDef(Art).Vorlage;
    const fw::TSection sektion(&IniFile, vorlage);
    for (const std::unique_ptr<fw::TParamItem>& item : Items.Liste()) {
        if (!item->LeseIni(sektion, &IniFile, fw::ModusVorgaben)) {
            fw::LeseFehlerSektionSetzen(vorlage);
            return false;
        }
    }
    return true;
}

} // namespace gaszaehler
