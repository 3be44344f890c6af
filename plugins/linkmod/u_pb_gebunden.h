#pragma once
// A block whose parameters are bound to the items of one record of the same
// running number: it owns them in child order, each with the block's help
// context.

#include "framework/u_dynamisch.h"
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

class TPB_Gebunden : public fw::TParameterBlock {
public:
    TPB_Gebunden(std::string Name, std::string Bezeichnung, std::string Satz, int Hilfe)
        : fw::TParameterBlock(std::move(Name), std::move(Bezeichnung), fw::BearbeitungDialog),
          satz_(std::move(Satz)), hilfe_(Hilfe) {
        HilfeKontext = Hilfe;
    }

    fw::TParamListe GetKinder() override {
        fw::TParamListe l;
        for (const auto& p : kinder_) l.push_back(p.get());
        return l;
    }

    // Of a data point's block: what the making of its data point (record and
    // block) entered into the registries, which its delete takes out at once.
    fw::TRegisterSpur Spur;

protected:
    // The name of the bound record, "ImportMesswert 12".
    const std::string& satzName() const { return satz_; }
    fw::TParameter* neu(std::unique_ptr<fw::TParameter> P) {
        P->HilfeKontext = hilfe_;
        kinder_.push_back(std::move(P));
        return kinder_.back().get();
    }
    fw::TParameter* edit(const char* Suffix, int Text, const char* Item, std::uint8_t Bearbeitung) {
        return neu(std::make_unique<fw::TParameter>(Name + Suffix, fw::LadeString(Text), Bearbeitung, satz_, Item,
                                                    "Inhalt"));
    }
    fw::TAufzaehlParameter* wahl(const char* Suffix, int Text, const char* Item, const char* Attribut = "Inhalt") {
        return static_cast<fw::TAufzaehlParameter*>(
            neu(std::make_unique<fw::TAufzaehlParameter>(Name + Suffix, fw::LadeString(Text), satz_, Item, Attribut)));
    }
    // Keeps a parameter built elsewhere (the display line) in child order.
    fw::TParameter* behalten(std::unique_ptr<fw::TParameter> P) {
        kinder_.push_back(std::move(P));
        return kinder_.back().get();
    }

    std::vector<std::unique_ptr<fw::TParameter>> kinder_;

private:
    std::string satz_;
    int hilfe_;
};

} // namespace linkmod
