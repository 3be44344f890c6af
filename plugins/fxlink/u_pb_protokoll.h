#pragma once
// The block of a protocol (its parameters and export data points, built from
// its kind's rows) and the collection block of one kind.

#include "plugins/fxlink/u_po_protokoll.h"
#include "plugins/fxlink/u_protokollart.h"

#include "framework/u_druckblock.h"
#include "framework/u_dynamisch.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fxlink {

// The entries of an owned list, in its order.
template <class T>
fw::TParamListe KinderListe(const std::vector<std::unique_ptr<T>>& Liste) {
    fw::TParamListe l;
    l.reserve(Liste.size());
    for (const auto& e : Liste) l.push_back(e.get());
    return l;
}
// The index of an entry of an owned list; -1 when it is none of it.
template <class T>
int IndexVon(const std::vector<std::unique_ptr<T>>& Liste, const fw::TBasisParam* Eintrag) {
    for (std::size_t i = 0; i < Liste.size(); ++i)
        if (Liste[i].get() == Eintrag) return static_cast<int>(i);
    return -1;
}

// The name dialog titled with string Titel; the typed name on OK, nothing on
// cancel.
std::optional<std::string> NameErfragen(int Titel);
// Not read-only and the question (string Frage) answered yes.
bool LoeschenBestaetigt(bool NurLesen, int Frage);

class TPB_Protokoll : public fw::TParameterBlock {
public:
    TPB_Protokoll(const TProtokollArt& Art, int Nummer, const TFxlinkEdition& Edition);
    ~TPB_Protokoll() override;

    const TProtokollArt& Art;
    const int Nummer;

    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;
    // The Bezeichnung when one is entered, else the caption with the number.
    std::string GetBezeichnung() override;
    fw::TParameter* BezeichnungsParameter() const { return bezeichnung_; }
    // The export data points in creation order.
    const std::vector<fw::TExportwert*>& Exporte() const { return exporte_; }

    bool LoeschenDialog(bool NurLesen);

private:
    // The exports of a value set's rows under the item prefix Vorsatz, its
    // caption Text the second argument of their names.
    void satzBauen(const TFxlinkEdition& Edition, const fw::TBauplan& Plan, const std::string& Vorsatz,
                   const std::string& Text, std::span<const TExportZeile> Zeilen);

    fw::TEintraege eintraege_;
    // While a value set's exports are made: its caption.
    std::optional<std::string> satzText_;
    std::vector<fw::TExportwert*> exporte_;
    fw::TParameter* bezeichnung_ = nullptr;
};

class TPB_Protokolle : public fw::TParameterBlock {
public:
    explicit TPB_Protokolle(const TProtokollArt& Art);
    ~TPB_Protokolle() override;

    const TProtokollArt& Art;

    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;

    // Protocol object and block, index for index.
    fw::TDynamischeSammlung<TPO_Protokoll, TPB_Protokoll> Saetze;

    // Appends a protocol: the object NeuesObjekt makes, then its block.
    TPB_Protokoll& SatzAnlegen(int Nummer, const TFxlinkEdition& Edition,
                               const std::function<std::unique_ptr<TPO_Protokoll>()>& NeuesObjekt);
    // Deletes the protocol of that block, its values first; its former index,
    // -1 when it is none of this collection.
    int SatzLoeschen(const fw::TBasisParam* Block);
    void DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste);
    std::vector<TPB_Protokoll*> Bloecke() const { return Saetze.Bloecke(); }

    // The name dialog; on OK a new protocol with the typed Bezeichnung.
    bool NeuDialog(bool NurLesen);
};

} // namespace fxlink
