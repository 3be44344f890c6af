/*
 * Declares the parameter blocks of one meter: four leaf blocks and an I/O block that gives access
 * to a TPB_SR, gathered by a folder block that owns its five sub-blocks through unique pointers.
 * Every block hands its entries to the framework through GetKinder. The folder repeats several
 * sub-block operations, such as SetMassezaehler and GetQbMax, so that a caller can address the
 * meter as a whole.
 */
#pragma once
// The gas meter folder "GASZAEHLER" (object "Gaszaehler"): general data, the
// I/O link with its synchronism monitoring, and the flow limits. The module
// reaches the meter blocks only through the folder's operations.
#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_regeln.h"

#include "framework/uparamblock.h"

#include <memory>
#include <string>

namespace convmod {

class TPB_GZAllgemein : public fw::TParameterBlock {
public:
    explicit TPB_GZAllgemein(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;

private:
    fw::TEintraege eintraege_;
};

class TPB_SR : public fw::TParameterBlock {
public:
    explicit TPB_SR(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    void SetMassezaehler(bool Wert);
    const fw::TEintraege& Eintraege() const { return eintraege_; }

private:
    fw::TEintraege eintraege_;
};

class TPB_GZEA : public fw::TParameterBlock {
public:
    explicit TPB_GZEA(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;

    void GebertypGesetzt(const std::string& Typ);
    void GleichlaufWerteVorschlagen(const std::string& QbMax);
    void SetMassezaehler(bool Wert);
    const fw::TEintraege& Eintraege() const { return eintraege_; }
    // Gives a mutable reference even from a const block, so constness of TPB_GZEA does not protect
    // the synchronism values.
    TPB_SR& Gleichlauf() const;

private:
    void gebertypPruefen(const std::string& Neu);
    void abrechnungsrelevantGesetzt();
    void gleichlaufSichtbarkeit();
    void importGesetzt();
    void zweiterGeberGesetzt();
    // Held by reference, so the edition object must outlive the block.
    const TConvmodEdition& edition_;
    fw::TEintraege eintraege_;
};

class TPB_Alarmgrenzen : public fw::TParameterBlock {
public:
    explicit TPB_Alarmgrenzen(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    void Aktualisieren() override;
    std::string GetQbMax() const;
    void SetMassezaehler(bool Wert);
    const fw::TEintraege& Eintraege() const { return eintraege_; }

private:
    void minUeberwachungGesetzt(const std::string& Inhalt);
    fw::TEintraege eintraege_;
};

class TPB_Hinweisgrenzen : public fw::TParameterBlock {
public:
    explicit TPB_Hinweisgrenzen(const TConvmodEdition& Edition);
    fw::TParamListe GetKinder() override;
    void SetMassezaehler(bool Wert);

private:
    fw::TEintraege eintraege_;
};

// Forward declared only, so code that calls into Kennlinien must include the header that defines
// the class.
class TPB_GZKennlinien;

class TPB_Gaszaehler : public fw::TParameterBlock {
public:
    explicit TPB_Gaszaehler(const TConvmodEdition& Edition);
    // Must be defined where TPB_GZKennlinien is complete, because the unique pointer below needs
    // the full type to delete it.
    ~TPB_Gaszaehler() override;
    fw::TParamListe GetKinder() override;

    void SetZweiFahrtrichtungen(bool Wert);
    void SetDruckEinheit(int Einheit);
    void GleichlaufWerteVorschlagen(const std::string& QbMax);
    std::string GetQbMax() const;
    void SetMassezaehler(bool Wert);

    // Public but owning: resetting or moving one of these pointers takes the block away from the
    // folder.
    std::unique_ptr<TPB_GZAllgemein> Allgemein;
    std::unique_ptr<TPB_GZEA> EA;
    std::unique_ptr<TPB_Alarmgrenzen> Alarmgrenzen;
    std::unique_ptr<TPB_Hinweisgrenzen> Hinweisgrenzen;
    std::unique_ptr<TPB_GZKennlinien> Kennlinien;
};

} // namespace convmod
