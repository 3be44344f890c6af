#pragma once
// The base class of the one module object of a plug-in library, and the global
// reference to it. A module family derives its class, creates its objects,
// parameters, blocks and export data points in its constructor and overrides
// the few operations that describe the family.

#include "framework/u_objektindex.h"
#include "framework/data.h"
#include "framework/u_druckblock.h"
#include "framework/ulisten.h"
#include "framework/uidverwaltung.h"
#include "framework/uparabasis.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {
class IniFile;
}

namespace fw {

class TExportwert;
class TImportParameter;
class TParameterBlock;
class TParamObjekt;
class TStream;

using TObjektListe = std::vector<TParamObjekt*>;

class TModul {
public:
    explicit TModul(Word ModulId);
    virtual ~TModul();
    TModul(const TModul&) = delete;
    TModul& operator=(const TModul&) = delete;

    Word ModulId = 0;
    bool StrukturGeaendert = false;
    std::optional<TStringListe> SubListeCache;
    std::optional<TStringListe> EichListeCache;
    bool Geladen = false;
    QImage ThemenBild;
    bool LesenKonvertiert = false;

    // Loads the theme picture modern.bmp from the host's folder and gives the
    // kit its theme on it, once per module object.
    void ThemenBildLaden();

    // Top-level parameters and blocks in display order (the caller does not own them).
    virtual TParamListe GetParameterListe();
    // Parameter objects in ini and binary order.
    virtual TObjektListe GetObjektListe();
    // New print blocks of the print kind Modus; the caller owns them.
    // The print blocks of the mode, made as parts of this module.
    TDruckbloecke GetDruckbloecke(int Modus);
    // Makes them (the family's print); none by default.
    virtual TDruckbloecke DruckbloeckeBauen(int Modus);
    // A record no object claimed, at the stream position; true when an object
    // was created and read it.
    virtual bool NeuesObjektAusBinaer(TStream& Stream);
    virtual bool GetOnlineGeaendert();
    virtual void SetOnlineGeaendert(bool Wert);
    virtual void SetGeladen(bool Wert);
    virtual std::string GetSektionsPrefix() = 0;
    // False when a value of the file could not be read (the message is shown).
    virtual bool LeseIni(platform::IniFile& IniDatei, int Modus);
    virtual void SchreibeIni(platform::IniFile& IniDatei, int Modus);
    virtual std::string GetModulBezeichnung() = 0;
    virtual void Aktualisieren();
    virtual void RefNrVergeben();
    virtual bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge);
    virtual void GetBinaerdaten(void* Puffer, std::int64_t Laenge, bool Online);
    virtual std::int32_t GetBinaerLaenge(bool Online);
    virtual void GetEAKarten(std::uint8_t* Puffer, std::int32_t Anzahl);
    virtual void GetDSfGAdressen(std::uint8_t* Puffer, std::int32_t Anzahl);
    // The object text: "[<name>]" lines and item names, two blanks per level.
    virtual std::string GetObjText();
    // Builds the calibration list into EichListeCache; the length of its text
    // in bytes at the boundary.
    virtual std::int32_t GetEichListeLaenge();
    // Writes the kept calibration list with its terminating zero and drops it;
    // nothing without one.
    virtual void GetEichListe(char* Puffer);
    virtual void WritePrintDataToFile(const std::string& Dateiname, int Modus);
    virtual void DPIdsKorrigieren();
    virtual void ChangeExportDPId(Word ModulId, Word AlteId, Word NeueId);
    virtual void GetSchnittstellenInfo(bool& A, bool& B, bool& C);
    virtual bool IstAbgeschaltet();
    virtual std::int32_t GetIECInfo(std::int32_t Art, std::int32_t Id);

    // Binds every entry of the parameter list and every export data point.
    void Aufloesen();
    std::string GetModulPListe();
    std::string GetImportPListe();
    void SetImport(std::uint16_t DPId, const std::string& Text);
    bool ImportMagEinheit(std::uint16_t DPId, int Einheit);
    // The export values for the criteria lines plus "vorhanden=1".
    std::string GetExportWerte(const TStringListe& Kriterien);
    std::string GetParameterRef();
    std::string GetExportDPBezeichnung(std::uint16_t DPId);
    std::string GetImportDPBezeichnung(std::uint16_t DPId);
    std::string GetParameterDPBezeichnung(std::int32_t RefNr);
    std::int32_t GetExportEinheit(std::int32_t DPId);
    // A module with many objects may look them up by an index of its own.
    virtual TParamObjekt* SucheObjekt(const std::string& Name);
    // Objekt.SucheItem(Name), through the index while the module binds its entries.
    TParamItem* SucheItem(TParamObjekt& Objekt, std::string_view Name);
    TBasisParam* SucheParameter(const std::string& Name);
    // Builds the sub list of that id into SubListeCache (replacing one still
    // kept, so that the fill call writes what was measured); its length.
    std::int32_t GetLaengeSubPListe(int SubListeId);
    // Writes the kept sub list with its terminating zero and drops it; nothing
    // without one. The id is not used.
    void GetSubPListe(int SubListeId, char* Puffer);
    bool IstNichtGeladen() const { return !Geladen; }
    void ChangeEinheit(int AlteEinheit, int NeueEinheit);
    void EinheitAenderungMelden(int AlteEinheit, int NeueEinheit);
    void ChangeExportDPIdFesteImports(Word ModulId, Word AlteId, Word NeueId);
    void GeaenderteExportDPidsAbarbeiten();

private:
    // A part made for another module of the process (the lists of exports
    // and referable parameters hold those of every module).
    template <class T>
    bool fremd(const T& Teil) const {
        return Teil.Modul() && Teil.Modul() != this;
    }
    // Every import and export item of the module, in the order of its object list.
    TDPIdItemWalk DPIdItemsWalk();
    // The first export data point of the list with that id (16 bits); null
    // for none. The table is made again after ids or exports changed.
    TExportwert* exportMitId(std::uint16_t DPId);

    // The import parameters of the tree with that own id (16 bits), in tree
    // order, each with the innermost block that holds it (-1: top level). The
    // table is made again after ids, bindings or entries changed (an entry
    // takes its place in the tree when it is made), or when an import it names
    // no longer has that id. Several imports of one id are asked through the
    // tree as it stands, in its order.
    struct TImportTreffer {
        TImportParameter* Import;
        int Block;
    };
    const std::vector<TImportTreffer>& importeMitId(std::uint16_t DPId);
    void importTabelleAufbauen();

    // While Aufloesen runs: the module's objects by name, first in tree order.
    TObjektIndex* aufloeseIndex_ = nullptr;
    bool themenBildGeladen_ = false;
    std::unordered_map<std::uint16_t, TExportwert*> exportNachId_;
    std::optional<std::uint64_t> exportNachIdStand_;
    struct TImportBlock {
        TParameterBlock* Block;
        int Eltern;
    };
    std::unordered_map<std::uint16_t, std::vector<TImportTreffer>> importNachId_;
    std::vector<TImportBlock> importBloecke_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> importNachIdStand_;
};

// Appends the parts (unique_ptrs) that exist to a list of the module, in
// the order given.
template <class L, class... T>
void Anhaengen(L& Liste, const T&... Teile) {
    ((Teile ? Liste.push_back(Teile.get()) : void()), ...);
}

// The module that parts made now belong to: set by a module's constructor
// for the parts it makes and by TModulRahmen for parts made later. Entries,
// records, export data points and print lines take it when they are made
// (their Modul()) and reach their module through that; only the export
// boundary reads it otherwise (the library's one module).
extern TModul* AktuellesModul;

// While it lives, parts made belong to Modul (nothing changes for null);
// the module of before afterwards.
class TModulRahmen {
public:
    explicit TModulRahmen(TModul* Modul);
    ~TModulRahmen();
    TModulRahmen(const TModulRahmen&) = delete;
    TModulRahmen& operator=(const TModulRahmen&) = delete;

private:
    bool gesetzt_;
    TModul* vorher_;
};

// The interface I of Modul, found by a checked cast; null when there is no
// module or it does not offer I. Blocks that several families use reach
// their module (their Modul()) this way, never by a cast to one module class.
template <class I>
I* ModulSchnittstelle(TModul* Modul) {
    return dynamic_cast<I*>(Modul);
}

// Defined by every plug-in: creates its module object (and sets the string
// table and framework profile of its edition first). Called once at load.
std::unique_ptr<TModul> ModulErzeugen();

} // namespace fw
