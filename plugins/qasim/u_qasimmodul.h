#pragma once
// The gas-quality simulation: up to four gas-quality instances whose values
// are taken over by import from other modules when a trigger fires.
#include "plugins/qasim/edition.h"

#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/umodul.h"
#include "framework/uparamblock.h"

#include <memory>
#include <span>
#include <vector>

namespace fw {
class TParameter;
class TImportParameter;
} // namespace fw

namespace qasim {

// The record of instance n: "Allgemein" for the first, "Allgemein <n>" for the others.
class TPO_Allgemein : public fw::TPO_Datensatz {
public:
    TPO_Allgemein(const TQaSimEdition& Edition, int Instanz);
};

// The rows of an instance block, in display order.
std::span<const fw::TParamZeile<TQaSimEdition>> AllgemeinZeilen();

class TPB_Allgemein : public fw::TParameterBlock {
public:
    TPB_Allgemein(const TQaSimEdition& Edition, int Instanz, const std::string& Objekt);
    ~TPB_Allgemein() override;
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    void Aktualisieren() override;

    // Shows the take-over value while the trigger is linked.
    void CommitGesetzt();
    // By row name (".NAME", ...); null when the edition has none.
    fw::TParameter* Parameter(std::string_view Name) const;

private:
    fw::TEintraege eintraege_;
};

class TQaSimModul : public fw::TModul {
public:
    explicit TQaSimModul(const TQaSimEdition& Edition);
    ~TQaSimModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    std::string GetSektionsPrefix() override;
    std::string GetModulBezeichnung() override;

    std::vector<std::unique_ptr<TPO_Allgemein>> Instanzen;
    std::vector<std::unique_ptr<TPB_Allgemein>> Bloecke;

private:
    const TQaSimEdition& edition_;
};

} // namespace qasim
