#pragma once
// An archive group: the assignment to another module's archive-group export,
// the depth and the entry length, which books FLASH_2 memory with the host. A
// refused booking puts back the depth or assignment that caused it.

#include "framework/u_druckblock.h"
#include "framework/u_zeilen.h"
#include "framework/uimportpara.h"

#include <string>

namespace archiv {

struct TArchivEdition;

// Books device memory on every content change; never shown.
class TArchivParameter : public fw::TParameter {
public:
    TArchivParameter(std::string Name, std::string Bezeichnung, std::string ObjektName, std::string ItemName);
    bool GetSichtbar() override { return false; }
};

class TPB_Archivgruppe : public fw::TZeilenBlock {
public:
    TPB_Archivgruppe(const TArchivEdition& Edition, int Nummer);

    void Aktualisieren() override;
    void EichListeSammeln(fw::TStringListe& Liste, int SubListeId) override;
    bool IstZugeordnet() const { return Gruppe->IstVerknuepft(); }

    void ZuordnungMerken(bool& Abgelehnt);
    void ZuordnungGeaendert();
    void TiefePruefen(bool& Abgelehnt);
    void TiefeGeaendert();
    void SpeicherbedarfErmitteln(const std::string& Inhalt, fw::TRessourcen& Bedarf);
    void BuchungAbgelehnt();

    fw::TImportParameter* Gruppe = nullptr;
    fw::TParameter* Tiefe = nullptr;
    TArchivParameter* LaengeEintrag = nullptr;

private:
    void merken(fw::TParameter* p);
    // The parameter whose change is being booked, and its content before it.
    fw::TParameter* undo_ = nullptr;
    std::string undoInhalt_;
};

// Print block of an assigned group: the link in the caption, no assignment line.
class TPD_Archivgruppe : public fw::TDruckblock {
public:
    using fw::TDruckblock::TDruckblock;
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
};

} // namespace archiv
