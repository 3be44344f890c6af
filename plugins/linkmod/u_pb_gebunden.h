#pragma once
// A block whose parameters are rows bound to the items of one record of the
// same running number, shown in row order, each with the block's help
// context; the family's own kinds (the display line, the hexadecimal mask)
// are Unterblock rows its rule makes.

#include "plugins/linkmod/edition.h"

#include "framework/u_dynamisch.h"
#include "framework/u_zeilen.h"
#include "framework/umeldung.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/ustrings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace linkmod {

// Whether the user answers the delete question Frage (a string number that
// takes the block's caption) with OK or Yes.
inline bool LoeschenBestaetigt(fw::TBasisParam& Block, int Frage) {
    const int antwort = fw::FrageZeigen(fw::TextFormatiert(Frage, {Block.GetBezeichnung()}));
    return antwort == fw::MeldungOk || antwort == fw::FrageJa;
}

class TPB_Gebunden : public fw::TZeilenBlock {
public:
    TPB_Gebunden(std::string Name, std::string Bezeichnung, std::string Satz, int Hilfe)
        : fw::TZeilenBlock(std::move(Name), std::move(Bezeichnung), fw::BearbeitungDialog),
          satz_(std::move(Satz)), hilfe_(Hilfe) {
        HilfeKontext = Hilfe;
    }

    // Of a data point's block: what the making of its data point (record and
    // block) entered into the registries, which its delete takes out at once.
    fw::TRegisterSpur Spur;

protected:
    // The name of the bound record, "ImportMesswert 12".
    const std::string& satzName() const { return satz_; }
    // The edition's rows and exports, after those made before.
    void bauen(const TLinkEdition& Edition, std::span<const TLinkZeile> Zeilen) {
        Eintraege.Bauen(Edition, plan(), Zeilen);
    }
    void exporteBauen(const TLinkEdition& Edition, std::span<const TLinkExportZeile> Zeilen) {
        Eintraege.ExporteBauen(Edition, plan(), Zeilen);
    }
    int hilfe() const { return hilfe_; }

private:
    fw::TBauplan plan() const { return {.Block = Name, .Objekt = satz_, .Hilfe = hilfe_}; }
    std::string satz_;
    int hilfe_;
};

} // namespace linkmod
