#pragma once
// The module object of the data-exchange plug-in: its channels (record and
// block, index for index), the two running numbers, the readers of files and
// binary images, and the entry "Kanäle" whose dialog creates a channel.

#include "framework/u_dynamisch.h"
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_objektindex.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/umodul.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/ustrings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace linkmod {

struct TLinkEdition;
class TPB_Kanal;
class TPO_Datenpunkt;
class TPB_Allgemein;
class TPB_Umsetzung;
class TPO_Protokoll;

class TPB_NeuerKanal : public fw::TParameterBlock {
public:
    explicit TPB_NeuerKanal(const TLinkEdition& Edition);
    std::string GetInhalt() override;
    fw::TParamListe GetKinder() override;
    bool KanalEinrichten(bool NurLesen);

    // The host exports of the general object, in the editions that have one.
    fw::TEintraege HostExporte;

private:
    const TLinkEdition& edition_;
};

class THxLnkModul : public fw::TModul {
public:
    explicit THxLnkModul(const TLinkEdition& Edition);
    ~THxLnkModul() override;

    // The number of the next data point of any kind and of the next channel;
    // both only grow while the library is loaded.
    std::int32_t Laufnummer = 1;
    std::int32_t Kanalnummer = 1;
    // The general object before the channels, in the editions that keep one.
    std::unique_ptr<fw::TPO_Datensatz> Allgemein;
    // The channels: record and block, index for index.
    fw::TDynamischeSammlung<TPO_Protokoll, TPB_Kanal> Kanaele;
    std::unique_ptr<TPB_NeuerKanal> NeuerKanal;
    // The general block of the edition without channels, in place of "Kanäle".
    std::unique_ptr<TPB_Allgemein> AllgemeinBlock;
    // The value conversions of that edition, record and block index for index.
    fw::TDynamischeSammlung<fw::TPO_Datensatz, TPB_Umsetzung> Umsetzungen;
    // "Verwaltung" of the conversions, whose dialog creates one.
    std::unique_ptr<fw::TParameter> UmsetzungEintrag;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    // The framework's blocks, then one print block per channel.
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool NeuesObjektAusBinaer(fw::TStream& Stream) override;
    std::string GetSektionsPrefix() override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    std::string GetModulBezeichnung() override;
    // The tree state of "Kanäle" and a line feed, then the framework's text.
    std::string GetObjText() override;
    // Channels by their own names first, then the data points inside them.
    fw::TParamObjekt* SucheObjekt(const std::string& Name) override;
    // After objects were made or removed: the names are looked up anew.
    void NamenVerwerfen() { namen_.reset(); }
    // The data-point sections of the file below the section of a channel
    // ("<Sektion>_<name>", a data point's meaning), in file order.
    std::vector<fw::TDynamischeSektion> DatenpunktSektionen(const platform::IniFile& IniDatei,
                                                           const std::string& Sektion) const;

    bool KanalAnlegen(bool Interaktiv);
    // Gone from every list at once, freed once the running dialog has
    // returned; its data points are deleted before.
    void KanalLoeschen(TPB_Kanal* Block);
    // Every channel with its data points; both numbers start again at 1.
    void KanaeleLeeren();
    // The edition without channels: its groups, values and conversions.
    void ModulListenLeeren();
    // A data point of that meaning: into the channel of Block when interactive,
    // otherwise into the last channel; null without one.
    TPO_Datenpunkt* DatenpunktAnlegen(TPB_Kanal* Block, std::int32_t Bedeutung, bool Interaktiv);
    void DatenpunktLoeschen(TPB_Kanal* Block, std::int32_t Bedeutung, std::size_t Index);
    void ProtokollAnObjekte(TPB_Kanal* Block, int Protokoll);
    // How many channels use that interface link; 0 for an unlinked one.
    int ZaehleKanalReferenzen(const std::string& Text);
    // The channel record of a block; null for a block that is no channel.
    TPO_Protokoll* KanalVon(const TPB_Kanal* Block);
    // The edition without channels keeps its groups and values in one channel
    // that is not shown: made at first use, its protocol the RK512 flag.
    TPB_Kanal& Verbindung();
    // The RK512 flag: 1 with the DB of groups and values, 0 without.
    int IstRK512();
    void RK512Anwenden(int RK512);
    // Record and block of conversion kind Art (0 to 2); null for another kind.
    fw::TPO_Datensatz* UmsetzungAnlegen(int Art, bool Interaktiv);
    void UmsetzungLoeschen(TPB_Umsetzung* Block);
    bool NeueUmsetzung(bool NurLesen);

private:
    struct TSektionsIndex;
    bool leseModulListen(platform::IniFile& IniDatei, int Modus);
    const TLinkEdition& edition_;
    // The objects by name, made at the first look-up after a change.
    std::optional<fw::TObjektIndex> namen_;
    // While a file is read: its data-point sections by the sections they lie below.
    std::unique_ptr<TSektionsIndex> lesend_;
};

// The module Modul (a part's Modul()) as the blocks reach it; throws for none
// or another kind.
THxLnkModul& HxLnkModul(fw::TModul* Modul);

// The module of a deliverable (KIVO_FAMILIE), its edition current and its
// string table set: the family's framework profile first.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TLinkEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace linkmod
