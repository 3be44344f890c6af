#pragma once
// One printed line: an entry of the parameter tree, or a caption and content of
// its own.

#include "framework/ulisten.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class TBasisParam;
class TModul;

// An entry of a print block: a nested print block or a print line.
class TDruckEintrag {
public:
    TDruckEintrag();
    virtual ~TDruckEintrag() = default;

    // The module the entry was made for, whose entries it prints (null: made
    // outside a module).
    TModul* Modul() const { return modul_; }

private:
    TModul* modul_;
};
using TDruckEintraege = std::vector<std::unique_ptr<TDruckEintrag>>;

class TDruckParameter : public TDruckEintrag {
public:
    // Bound to the entry of exactly that name (searched through the blocks);
    // an empty name binds nothing.
    explicit TDruckParameter(const std::string& ParameterName);

    TBasisParam* Parameter = nullptr;
    std::string Bezeichnung;
    std::string Inhalt;

    virtual std::string GetBezeichnung();
    // The display content; links are written as placeholders that the host resolves.
    virtual std::string GetInhalt();

    // Appends "<Pfad>;<caption>;<content>", cut to 255 characters.
    void ZeileAnhaengen(const std::string& Pfad, TStringListe& Liste);
    // Whether the printed entry's name is Schluessel or ends in "." + Schluessel
    // at the first occurrence of "." + Schluessel.
    bool IstParameter(const std::string& Schluessel) const;
};

} // namespace fw
