#pragma once
// One channel: its record TPO_Protokoll (Bedeutung 14, the protocol settings
// and, nested in it, the channel's data-point records), the protocol block
// with its rules, and the channel block "Kanal <n>" above it.

#include "plugins/linkmod/u_po_datenpunkte.h"
#include "plugins/linkmod/u_register.h"

#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"
#include "framework/uparamblock.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {
class TAufzaehlParameter;
class TExportwert;
class TImportParameter;
class TParameter;
class TStream;
} // namespace fw

namespace linkmod {

class TPB_Basisbreiten;
class TPB_ExpBasis;
class TPB_Exporte;
class TPB_ImpGruppen;
class TPB_Importe;
class TPB_Werte;
class TPB_Gebunden;
class TPB_WertBasis;
class TPB_Kanal;
struct TLinkEdition;

class TPO_Protokoll : public fw::TPO_Datensatz {
public:
    TPO_Protokoll(const TLinkEdition& Edition, int Nummer);

    // In the order of the children: base widths, groups, exports, imports.
    std::vector<std::unique_ptr<TPO_Datenpunkt>> Basisbreiten, Gruppen, Exporte, Importe;

    fw::TParamKinder GetKinder() override;
    // The defaults of every item from section "HX-LNK_K" of the defaults file.
    bool LeseVorgaben(const platform::IniFile& IniFile) override;
    // The channel's keys and items, then its data-point sections in file order.
    bool LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                 int Modus) override;
    // Data points write and read their sections under "<Prefix>_<Name>".
    void SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) override;
    bool AusSektionLesen(std::string_view Sektion, const platform::IniFile& IniFile, int Modus);

    // A new data point of that meaning and number, appended to its list; null
    // for a meaning that is no data point.
    TPO_Datenpunkt* Hinzufuegen(std::int32_t Bedeutung, int Nummer, bool Interaktiv);
    // Removes the data point of that index from the list of its meaning.
    void Entfernen(std::int32_t Bedeutung, std::size_t Index);
    void ProtokollSetzen(int Protokoll);
    // A data-point record at the stream position; false when it is none.
    bool DatenpunktAusBinaer(fw::TStream& Stream);
    // Sections read while reading the last file.
    std::vector<std::string> GeleseneSektionen;

private:
    std::vector<std::unique_ptr<TPO_Datenpunkt>>* liste(std::int32_t Bedeutung);
    const TLinkEdition& edition_;
    // While set, the children are the items only.
    bool nurItems_ = false;
};

// Its parameters are the edition's protocol rows.
class TPB_Protokoll : public fw::TZeilenBlock {
public:
    TPB_Protokoll(TPB_Kanal& Kanal, int Nummer);
    ~TPB_Protokoll() override;

    std::string GetBezeichnung() override;
    void Aktualisieren() override;
    bool IstMaster();
    void AuswahlEinschraenken(bool HatDatenpunkte, bool MehrereSlaves);
    void ProtokollGeaendert(const std::string& Inhalt);

    fw::TParameter* Bezeichnung_ = nullptr;
    fw::TAufzaehlParameter* Protokoll = nullptr;
    fw::TAufzaehlParameter* MasterSlave = nullptr;
    fw::TImportParameter* SerKanal = nullptr;
    fw::TExportwert* KommGestoert = nullptr;

private:
    fw::TParameter* param(const std::string& Schluessel) const;
    void sichtbar(const std::string& Schluessel, bool Wert) const;
    // The protocol row's choices; with NurModbus only the Modbus ones.
    void protokollWahl(bool NurModbus);
    void protokollPruefen(const std::string& Neu);
    void masterGeaendert();
    void kanalGewaehlt(const std::string& Neu);

    TPB_Kanal& kanal_;
    const TLinkEdition& edition_;
    std::string name_;
    // The choices of the edition's protocol row.
    std::span<const fw::TWertZeile> protokolle_;
};

class TPB_Kanal : public fw::TParameterBlock {
public:
    TPB_Kanal(const TLinkEdition& Edition, int Nummer);
    ~TPB_Kanal() override;

    // The edition of the module, for the channel's blocks and lists.
    const TLinkEdition& Edition;

    std::unique_ptr<TPB_Protokoll> Protokoll;
    std::unique_ptr<TPB_Basisbreiten> Basisbreiten;
    std::unique_ptr<TPB_ImpGruppen> Gruppen;
    std::unique_ptr<TPB_Importe> Importe;
    std::unique_ptr<TPB_Exporte> Exporte;
    // The channel's data points as the register searches see them; filled by
    // the blocks of the data points.
    TRegisterBelegung Belegung;
    // The data-point block the next overlap search skips.
    std::string AusschlussName;

    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    std::string GetBezeichnung() override;
    bool Loeschen(bool NurLesen);

    fw::TImportParameter* GetKanalImport() const;
    int GetProtokoll() const;
    bool IstMaster() const;
    bool MitDB() const;
    bool HatDatenpunkte() const { return !Belegung.Leer(); }
    bool MehrereSlaves() const;
    int BasisbreiteAn(int DB, int Register) const;
    TRegisterTreffer UeberlappungSuchen(int DB, int Start, int Registertyp) const;
    // Whether a value runs out of or into a base width or collides with another
    // value of the channel (UeberlappungSuchen skipping the value itself).
    bool WertKollidiert(const TPB_WertBasis& Wert);
    // A value applying the channel's protocol: while the channel applies it to
    // all its values, their ranges are kept apart so that each check looks at
    // the values near it only; the value's own range is taken out for its
    // check and taken again as it is afterwards.
    void BereichAustragen(const TPB_WertBasis& Wert);
    void BereichEintragen(const TPB_WertBasis& Wert);
    TRegisterTreffer BelegungSuchen(int DB, int Von, int Bis) const;
    // The register rule of the older layout: a register type, the last
    // register within the limit, no value created before it sharing a
    // register (other DBs apart, except under 3964R); an export value also
    // needs its source link.
    bool ImportPruefen(const TPB_WertBasis& Wert) const;
    bool ExportPruefen(const TPB_ExpBasis& Wert) const;
    // Whether a value created before Wert shares a register with it. Outside a
    // protocol pass the answers for all values are found at once and kept
    // while the item values, the tree and the values' ranges stay.
    bool AelterKollidiert(const TPB_WertBasis& Wert, bool ExporteZuerst) const;
    // What the register rule of the older layout depends on besides the
    // value's own fields: it stays while nothing that rule reads changed.
    TRegisterStand RegisterStand() const;
    // Whether an import value starts exactly at (DB, DW): the trigger rule of
    // the older layout.
    bool ImportAnRegister(int DB, int DW) const;
    void ProtokollAnwenden(int Protokoll);
    // The value list of a record meaning; null for a meaning that is no value.
    TPB_Werte* WerteVon(std::int32_t Bedeutung) const;
    // The value block of kind Art and that number, added to its list.
    void ImportBlockAnlegen(int Nummer, int Art, bool Interaktiv);
    void ExportBlockAnlegen(int Nummer, int Art, bool Interaktiv);
    void BasisbreiteBlockAnlegen(int Nummer, bool Interaktiv);
    void GruppeBlockAnlegen(int Nummer, bool Interaktiv);
    // Drops the block of that meaning and index without touching the records.
    // The last block of the list of that meaning; null when it has none.
    TPB_Gebunden* LetzterBlock(std::int32_t Bedeutung) const;
    void BlockEntfernen(std::int32_t Bedeutung, std::size_t Index);

private:
    std::string bezeichnung_;
    std::optional<TRegisterBereiche> bereiche_;
    const TPB_WertBasis* pruefend_ = nullptr;
    int anwendend_ = 0;
    // Grows whenever a value took its range under the protocol (its base width).
    std::uint64_t bereicheStand_ = 0;
    struct TAeltere {
        TRegisterStand Stand;
        bool MitDB;
        std::unordered_set<const TRegisterWert*> Kollidierend;
    };
    mutable std::optional<TAeltere> aeltere_;
};

} // namespace linkmod
