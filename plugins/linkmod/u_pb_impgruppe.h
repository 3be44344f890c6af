#pragma once
// Import groups of a channel: a named set of import values, fetched together,
// optionally when the value of a trigger register changes. Each group offers
// its number as an export data point to the group links of its channel's
// import values.

#include "plugins/linkmod/u_pb_datenpunktliste.h"
#include "plugins/linkmod/u_pb_gebunden.h"
#include "plugins/linkmod/u_register.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {
class TExportwert;
}

namespace linkmod {

class TPB_ImpGruppen;
class TPB_Kanal;
struct TLinkEdition;

class TPB_ImpGruppe : public TPB_Gebunden, public TTriggerGruppe {
public:
    TPB_ImpGruppe(TPB_ImpGruppen& Liste, int Nummer);
    ~TPB_ImpGruppe() override;

    const int Nummer;
    std::uint16_t MaxRegisterNr = 255;
    int Basisbreite = 0;
    bool Gueltig = false;

    std::string GetInhalt() override;
    std::string GetBezeichnung() override;
    bool GruppeBearbeiten(bool NurLesen);
    bool Loeschen(bool NurLesen);
    void ProtokollAnwenden(int Protokoll);
    bool TriggerPruefen();
    std::string RegisterText() const;
    int RegisterAnzahl() const;
    std::string TriggerText() const;
    std::int32_t GetExportDPId() const;
    TPB_Kanal& Kanal() const;

    // TTriggerGruppe
    bool TriggerAn() const override;
    int TriggerDB() const override { return ZahlOder0(DB->GetInhalt()); }
    int TriggerDW() const override { return ZahlOder0(DW->GetInhalt()); }
    int TriggerRegisteranzahl() const override { return RegisterAnzahl(); }

    fw::TParameter* Bezeichnung_ = nullptr;
    fw::TAufzaehlParameter* Typ = nullptr;
    fw::TAufzaehlParameter* TriggerOn = nullptr;
    fw::TParameter* DB = nullptr;
    fw::TParameter* DW = nullptr;
    fw::TExportwert* Export = nullptr;

private:
    const TLinkEdition& edition_;
    TPB_ImpGruppen& liste_;
};

// Order of the list: by name, the letters a to z taken as upper case.
int GruppenVergleich(const TPB_ImpGruppe& A, const TPB_ImpGruppe& B);

// "Importgruppen" of a channel, index for index with the group records.
class TPB_ImpGruppen : public TPB_Datenpunktliste<TPB_ImpGruppe, TTriggerGruppe> {
public:
    explicit TPB_ImpGruppen(TPB_Kanal& Kanal);
    ~TPB_ImpGruppen() override;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    int GruppeHinzufuegen(int Nummer, bool Interaktiv);
    // Removes a group with its record.
    void GruppeEntfernen(TPB_ImpGruppe* Gruppe);
    void ProtokollAnwenden(int Protokoll);
    void AlleLoeschen();
    bool NeueGruppe(bool NurLesen);

private:
    // A new group of that name through the module; null when none was made.
    TPB_ImpGruppe* gruppeAnlegen(const std::string& Name);
};

} // namespace linkmod
