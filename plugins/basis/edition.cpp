/*
 * Looks up the boards and channel kinds of an edition and turns a board's channel string into kind
 * lists. The look-ups scan the descriptor's tables in order and return a pointer into them, or
 * null when no row matches.
 */
#include "plugins/basis/edition.h"

#include <sstream>

namespace basis {

const TKarteDef* KarteDef(const TBasisEdition& Edition, const std::string& Code) {
    for (const TKarteDef& k : Edition.Karten)
        if (Code == k.Code) return &k;
    return nullptr;
}

const TKanalartDef* KanalartNachTyp(const TBasisEdition& Edition, int Kanaltyp) {
    for (const TKanalartDef& k : Edition.Kanalarten)
        if (k.Kanaltyp == Kanaltyp) return &k;
    return nullptr;
}

const TKanalartDef* KanalartNachCode(const TBasisEdition& Edition, int Code) {
    for (const TKanalartDef& k : Edition.Kanalarten)
        if (k.Code == Code) return &k;
    return nullptr;
}

std::vector<std::vector<int>> KanaltabelleVon(const TKarteDef& Karte) {
    std::vector<std::vector<int>> tabelle;
    // Null marks a code without a class, which yields no channels.
    if (!Karte.Kanaele) return tabelle;
    std::stringstream kanaele(Karte.Kanaele);
    std::string kanal;
    // "0,4|0,4,2" gives {0,4} and {0,4,2}; a non-numeric part makes stoi throw.
    while (std::getline(kanaele, kanal, '|')) {
        std::vector<int> arten;
        std::stringstream s(kanal);
        std::string art;
        while (std::getline(s, art, ',')) arten.push_back(std::stoi(art));
        tabelle.push_back(std::move(arten));
    }
    return tabelle;
}

int KanaltypTextnummer(const TBasisEdition& Edition, int Kanaltyp) {
    if (Kanaltyp == 0) return 47;
    const TKanalartDef* art = KanalartNachTyp(Edition, Kanaltyp);
    return art ? art->Textnummer : 0;
}

} // namespace basis
