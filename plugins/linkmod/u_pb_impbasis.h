#pragma once
// The import values of a channel as the user sees them: one block per value
// (four kinds, each bound to the import record of the same number and owning
// the export data point other modules link to), and the channel's list
// "Import-Werte" that holds them, index for index with the records.

#include "plugins/linkmod/u_register.h"

#include "framework/uparamblock.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {
class TAufzaehlParameter;
class TEinheitParameter;
class TExportwert;
class TImportParameter;
class TParameter;
} // namespace fw

namespace linkmod {

class TPB_Importe;
class TPB_Kanal;

// Kind index of a value: 0 Meldung, 1 DWordInt (Bitleiste), 2 Messwert, 3 Zaehler.
constexpr int WertartAnzahl = 4;

class TPB_ImpBasis : public fw::TParameterBlock, public TRegisterWert {
public:
    TPB_ImpBasis(TPB_Importe& Liste, int Nummer, int Wertart);
    ~TPB_ImpBasis() override;

    const int Nummer;
    const int Wertart;
    std::uint16_t MaxRegisterNr = 255;
    int Basisbreite = 0;
    bool Gueltig = false;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;

    virtual bool RegisterPruefen();
    void ProtokollAnwenden(int Protokoll);
    int RegisterAnzahl() const;
    std::string RegisterText() const;
    bool WertLoeschen(bool NurLesen);
    bool GehoertZuGruppe(std::int32_t DPId) const;

    // TRegisterWert
    std::string WertName() const override { return Name; }
    int RegisterDB() const override;
    int RegisterDW() const override;
    int Registeranzahl() const override { return RegisterAnzahl(); }
    int Registertyp() const;

    fw::TParameter* Bezeichnung_ = nullptr;
    fw::TParameter* DB = nullptr;
    fw::TParameter* DW = nullptr;
    fw::TAufzaehlParameter* Typ = nullptr;
    fw::TImportParameter* Gruppe = nullptr;
    std::unique_ptr<fw::TExportwert> Export;

protected:
    // The name of the bound record, "ImportMesswert 12".
    std::string satzName() const;
    fw::TParameter* neu(std::unique_ptr<fw::TParameter> P);
    fw::TParameter* edit(const char* Suffix, int Text, const char* Item);
    fw::TAufzaehlParameter* wahl(const char* Suffix, int Text, const char* Item, const char* Attribut);
    TPB_Importe& liste_;
    std::vector<std::unique_ptr<fw::TParameter>> kinder_;
};

class TPB_ImpMeldung : public TPB_ImpBasis {
public:
    TPB_ImpMeldung(TPB_Importe& Liste, int Nummer);
    bool RegisterPruefen() override;
    fw::TParameter* Maske = nullptr;
};

class TPB_ImpDWordInt : public TPB_ImpBasis {
public:
    TPB_ImpDWordInt(TPB_Importe& Liste, int Nummer);
};

class TPB_ImpMesswert : public TPB_ImpBasis {
public:
    TPB_ImpMesswert(TPB_Importe& Liste, int Nummer);
    void Aktualisieren() override;
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    fw::TAufzaehlParameter* Einheit = nullptr;
    fw::TEinheitParameter* ClipUnten = nullptr;
    fw::TEinheitParameter* ClipOben = nullptr;

private:
    void einheitGesetzt(const std::string& Inhalt);
};

class TPB_ImpZaehler : public TPB_ImpBasis {
public:
    TPB_ImpZaehler(TPB_Importe& Liste, int Nummer);
    void ChangeEinheit(int AlteEinheit, int NeueEinheit) override;
    fw::TAufzaehlParameter* Einheit = nullptr;
};

// Order of the sorted list: DB, then DW, as numbers; not a number: equal.
bool ImpWertVergleich(const TPB_ImpBasis& A, const TPB_ImpBasis& B);

// A new import value block of that kind; null for another kind.
std::unique_ptr<TPB_ImpBasis> ImportBlockErzeugen(TPB_Importe& Liste, int Nummer, int Wertart);

class TPB_Importe : public fw::TParameterBlock {
public:
    explicit TPB_Importe(TPB_Kanal& Kanal);
    ~TPB_Importe() override;

    TPB_Kanal& Kanal;
    std::vector<std::unique_ptr<TPB_ImpBasis>> Werte;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    int WertHinzufuegen(std::unique_ptr<TPB_ImpBasis> Block);
    void WertEntfernen(TPB_ImpBasis* Block);
    // Drops the block of that index without touching the records.
    void BlockEntfernen(std::size_t Index);
    void ProtokollAnwenden(int Protokoll);
    void AlleLoeschen();
};

} // namespace linkmod
