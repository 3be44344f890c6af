#pragma once
// The RMG9000 protocol's block with its value list: the row "Werte" and one
// block per value (name, data type, unit, column, row, priority) with the
// value's export data point, index for index with the protocol's records.

#include "plugins/fxlink/u_pb_protokoll.h"

#include "framework/u_dynamisch.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"

#include <memory>
#include <vector>

namespace fxlink {

struct TFxlinkEdition;
class TPB_ProtRMG;
class TPB_RMGWerteListe;

class TPB_RMGWert : public fw::TParameterBlock {
public:
    TPB_RMGWert(int Nummer, TPB_RMGWerteListe& Liste, const TFxlinkEdition& Edition);
    ~TPB_RMGWert() override;

    const int Nummer;
    TPB_RMGWerteListe& Liste;
    // What the making of the value (record and block) entered into the
    // registries, which its delete takes out at once.
    fw::TRegisterSpur Spur;

    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;
    // The name when one is entered, else the caption with the number.
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;

    bool LoeschenDialog(bool NurLesen);
    // The unit row shown for measured values and counter readings; the
    // export's criteria follow the data type and the shown unit.
    void DatentypGesetzt(const std::string& Inhalt);
    void EinheitGesetzt(const std::string& Inhalt);

    fw::TParameter& Bezeichnung_() const { return *bezeichnung_; }
    fw::TAufzaehlParameter& Datentyp() const { return *datentyp_; }
    fw::TAufzaehlParameter& Einheit() const { return *einheit_; }
    fw::TAufzaehlParameter& Spalte() const { return *spalte_; }
    fw::TParameter& Zeile() const { return *zeile_; }
    fw::TExportwert& Export() const { return *export_; }

private:
    fw::TEintraege eintraege_;
    fw::TParameter* bezeichnung_ = nullptr;
    fw::TAufzaehlParameter* datentyp_ = nullptr;
    fw::TAufzaehlParameter* einheit_ = nullptr;
    fw::TAufzaehlParameter* spalte_ = nullptr;
    fw::TParameter* zeile_ = nullptr;
    std::unique_ptr<fw::TExportwert> export_;
};

class TPB_RMGWerteListe : public fw::TParameterBlock {
public:
    TPB_RMGWerteListe(TPB_ProtRMG& Protokoll, const TFxlinkEdition& Edition);
    ~TPB_RMGWerteListe() override;

    TPB_ProtRMG& Protokoll;

    fw::TParamListe GetKinder() override;
    std::string GetInhalt() override;

    TPB_RMGWert& WertBlockAnlegen(int Nummer);
    // Deletes the block (freed once the running dialog has returned) and lets
    // the module drop the value of the same index; the index, -1 (nothing
    // done) for a block of another list.
    int WertBlockEntfernen(const fw::TBasisParam* Block);
    int WertBlockEntfernenNachIndex(int Index);
    const std::vector<std::unique_ptr<TPB_RMGWert>>& Bloecke() const { return bloecke_; }

    // The name dialog; on OK a new value with the typed name.
    bool NeuDialog(bool NurLesen);

private:
    const TFxlinkEdition& edition_;
    std::vector<std::unique_ptr<TPB_RMGWert>> bloecke_;  // creation order
};

class TPB_ProtRMG : public TPB_Protokoll {
public:
    TPB_ProtRMG(const TProtokollArt& Art, int Nummer, const TFxlinkEdition& Edition);
    ~TPB_ProtRMG() override;

    // The protocol's rows, then "Werte".
    fw::TParamListe GetKinder() override;
    TPB_RMGWerteListe& Werte() const { return *werte_; }
    // Every value, the last first, with its record.
    void AlleWerteEntfernen();

private:
    std::unique_ptr<TPB_RMGWerteListe> werte_;
};

} // namespace fxlink
