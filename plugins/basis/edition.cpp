#include "plugins/basis/edition.h"


#include <cstdio>
#include <sstream>

namespace basis {
namespace {

const TBasisEdition* aktuelleEdition = nullptr;

std::string nameMit(const char* Format, int a) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, Format, a);
    return puffer;
}

std::string nameMit(const char* Format, int a, int b) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, Format, a, b);
    return puffer;
}

} // namespace

std::vector<TItemZeile> ItemsAusrollen(TItemTabelle Tabelle, int Nummer) {
    std::vector<TItemZeile> zeilen;
    for (const TItemDef& d : Tabelle) {
        if (d.Bis < d.Von) {
            const std::string name(d.Name);
            zeilen.push_back({name.find("%d") == std::string::npos ? name : nameMit(d.Name, Nummer), &d});
            continue;
        }
        for (int a = d.Von; a <= d.Bis; ++a) {
            if (d.Bis2 < d.Von2) {
                zeilen.push_back({nameMit(d.Name, a), &d});
                continue;
            }
            for (int b = d.Von2; b <= d.Bis2; ++b) zeilen.push_back({nameMit(d.Name, a, b), &d});
        }
    }
    return zeilen;
}

const TBasisEdition& Edition() { return *aktuelleEdition; }
void EditionSetzen(const TBasisEdition& Edition) { aktuelleEdition = &Edition; }

const TKarteDef* KarteDef(const std::string& Code) {
    for (const TKarteDef& k : Edition().Karten)
        if (Code == k.Code) return &k;
    return nullptr;
}

const TKanalartDef* KanalartNachTyp(int Kanaltyp) {
    for (const TKanalartDef& k : Edition().Kanalarten)
        if (k.Kanaltyp == Kanaltyp) return &k;
    return nullptr;
}

const TKanalartDef* KanalartNachCode(int Code) {
    for (const TKanalartDef& k : Edition().Kanalarten)
        if (k.Code == Code) return &k;
    return nullptr;
}

std::vector<std::vector<int>> KanaltabelleVon(const TKarteDef& Karte) {
    std::vector<std::vector<int>> tabelle;
    if (!Karte.Kanaele) return tabelle;
    std::stringstream kanaele(Karte.Kanaele);
    std::string kanal;
    while (std::getline(kanaele, kanal, '|')) {
        std::vector<int> arten;
        std::stringstream s(kanal);
        std::string art;
        while (std::getline(s, art, ',')) arten.push_back(std::stoi(art));
        tabelle.push_back(std::move(arten));
    }
    return tabelle;
}

int KanaltypTextnummer(int Kanaltyp) {
    if (Kanaltyp == 0) return 47;
    const TKanalartDef* art = KanalartNachTyp(Kanaltyp);
    return art ? art->Textnummer : 0;
}

} // namespace basis
