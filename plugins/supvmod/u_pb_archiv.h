#pragma once
// Process-value archive groups with their eight channels: the record, the
// group and channel blocks and their print blocks.
#include "edition.h"
#include "uparabitliste.h"

#include "framework/u_druckblock.h"
#include "framework/u_itemtabelle.h"
#include "framework/ueinheitparameter.h"
#include "framework/uimportpara.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/u_zeilen.h"

#include <array>
#include <memory>

namespace supvmod {

// The items of one channel, made by the archive record.
struct TArchivKanal {
    fw::TItemListe Items;
};

class TPO_Archiv : public fw::TPO_Datensatz {
public:
    TPO_Archiv(int Nummer, const TSupvEdition& Edition);
    fw::TParamKinder GetKinder() override;

private:
    std::array<TArchivKanal, 8> kanaele_;
};

class TPB_ArchivKanal : public TSupvZeilenBlock {
public:
    TPB_ArchivKanal(const std::string& Gruppe, int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    // "0" measured values, "1" counter readings, "2" messages: from the
    // value link's data type.
    std::string ArchivtypAbleiten();

    // Rows of Eintraege; the switch without decimals made but not listed in
    // the builds without it.
    fw::TParameter& RefString;
    fw::TAufzaehlParameter& Archivtyp;
    fw::TImportParameter& Messwert;
    fw::TAufzaehlParameter& Mitteln;
    fw::TEinheitParameter& MaxAenderung;
    fw::TParameter& Del;
    fw::TJaNeinParameter& OhneNK;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    void typRegel(const std::string& Typ);
    void einheitRegel(const std::string& Link);
    int nummer_;
    bool mitOhneNK_, mitMeldung_;
};

class TPB_ArchivGruppe : public TSupvZeilenBlock {
public:
    TPB_ArchivGruppe(int Nummer, const TSupvEdition& Edition);
    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    void ExportVorhandenSetzen(bool Wert);
    TPB_ArchivKanal& Kanal(int k) { return *kanaele_.at(static_cast<std::size_t>(k - 1)); }

    // Rows of Eintraege; address and start made but not listed in the builds
    // without them.
    fw::TParameter& RefString;
    fw::TAufzaehlParameter& Intervall;
    TDINGruppenParameter& Trigger;
    fw::TParameter& Einfriertiefe;
    fw::TAufzaehlParameter& Eadr;
    fw::TImportParameter &Einfrieren, &StartenBei;
    TExporte Exporte;

private:
    fw::TEintraege& bauen(int Nummer, const TSupvEdition& Edition);
    int nummer_;
    // The channels, children after the rows.
    std::vector<TPB_ArchivKanal*> kanaele_;
};

class TPD_Archivgruppe : public fw::TDruckblock {
public:
    explicit TPD_Archivgruppe(int Nummer);
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

class TPD_Archivkanal : public fw::TDruckblock {
public:
    TPD_Archivkanal() : fw::TDruckblock("", true) {}
    std::string GetBezeichnung() override;
    fw::TDruckEintraege GetEintraege() override;
    bool IstDruckbar() override;
};

} // namespace supvmod
