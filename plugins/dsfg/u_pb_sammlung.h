#pragma once
// The blocks of the dynamic pairs: a numbered block (key stem and number,
// caption from its .BEZEICHNUNG, delete dialog) and the collection block that
// owns the pairs of one kind (object and numbered block) in creation order.

#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/u_dynamisch.h"
#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dsfg {

struct TDSfGEdition;

struct TBlockTexte {
    int Caption;   // "... %d"
    int Inhalt;    // the delete entry
    int Frage;     // the delete question
};

// What tells the kinds of a data-element class apart.
struct TElementArt {
    std::int32_t Bedeutung;
    const char* Stamm;          // block key stem
    TBlockTexte Texte;
    int GehoertZuCaption;
    const char* GehoertZuArt;   // "Art" of the group export
    int Hilfe;
    int TypCaption = 0;         // of the type parameter, where there is one
};

class TPB_Nummeriert : public fw::TParameterBlock {
public:
    TPB_Nummeriert(const std::string& Stamm, int Nummer, const TBlockTexte& Texte);
    ~TPB_Nummeriert() override;

    const int Nummer;
    // Deletes the pair through the module; set by the collection.
    std::function<void(TPB_Nummeriert&)> Loeschen;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    bool LoeschenDialog(bool NurLesen);

    fw::TParameter* Parameter(const std::string& Suffix) const;
    // The export bound to that item; null when there is none.
    fw::TExportwert* Export(const std::string& Item) const;
    // The DPId of the ExpGruppe export as 16-bit unsigned; 0 without one.
    int GetTelegrammId() const;
    // The group export id (16 bits) the element's .IMP_GEHOERTZU links; none
    // without one bound.
    std::optional<int> TelegrammVon() const;

protected:
    template <class P, class... Args>
    P* neu(const std::string& Suffix, Args&&... args) {
        auto p = std::make_unique<P>(Name + Suffix, std::forward<Args>(args)...);
        P* r = p.get();
        parameter_.push_back(std::move(p));
        return r;
    }
    fw::TExportwert* exportNeu(int NameString, const std::string& Item, int FormatString,
                               std::initializer_list<std::pair<const char*, const char*>> Kriterien);
    // A data element's first four parameters: name, group link, DEL, format.
    void elementKopf(const TElementArt& Art, int Nummer);
    // Every parameter takes that help context.
    void hilfeSetzen(int Kontext);

    std::string objekt_;
    fw::TParameter* bezeichnung_ = nullptr;
    bool bezeichnungFormat_ = true;  // the caption goes through "%s"

private:
    TBlockTexte texte_;
    std::vector<std::unique_ptr<fw::TParameter>> parameter_;
    std::vector<std::unique_ptr<fw::TExportwert>> exporte_;
};

class TPB_Sammlung : public fw::TParameterBlock {
public:
    using TNeu = std::function<std::unique_ptr<TPB_Nummeriert>(int Nummer)>;
    TPB_Sammlung(int Caption, int Seite, int Hilfe, int Inhalt, TNeu Neu);
    ~TPB_Sammlung() override;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;

    // Appends a pair: the object NeuesObjekt makes, then the block of its number.
    TPB_Nummeriert& SatzAnlegen(const std::function<std::unique_ptr<TPO_Dynamisch>()>& NeuesObjekt);
    std::vector<TPB_Nummeriert*> Bloecke() const { return Saetze.Bloecke(); }

    std::function<void(TPB_Nummeriert&)> Loeschen;
    // Object and numbered block, index for index.
    fw::TDynamischeSammlung<TPO_Dynamisch, TPB_Nummeriert> Saetze;

private:
    int inhalt_;
    int seite_;
    TNeu neu_;
};

} // namespace dsfg
