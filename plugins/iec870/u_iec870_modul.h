#pragma once
// The module object of the IEC 60870-5-104 plug-in: the general record and
// block, and the information objects the user adds and removes at run time.

#include "framework/u_dynamischesmodul.h"
#include "framework/u_editionen.h"
#include "framework/ustrings.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace iec870 {

class TPO_Allgemein;
class TPO_Export;
class TPB_Allgemein;
class TPB_AlleExports;
class TPB_Export;

inline constexpr const char* kPrefix = "IEC870";

struct TIEC870Edition;

class TIEC870Modul : public fw::TDynamischesModul {
public:
    explicit TIEC870Modul(const TIEC870Edition& Edition);
    ~TIEC870Modul() override;

    fw::TParamListe GetParameterListe() override;
    // Allgemein, then the information objects in stored order (TPB_AlleExports::Reihenfolge).
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    // Each information object under the number a read gives it, its place in
    // the stored order: what is written reads back as the same objects.
    void SchreibeIni(platform::IniFile& IniDatei, int Modus) override;
    bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge) override;
    std::string GetModulBezeichnung() override;

    // A new information object of that type and its block, with the template's
    // defaults; new reference numbers when the user creates it. Made by the
    // user it goes before the objects of its key; made by a read, after them.
    TPB_Export& ExportAnlegen(bool Interaktiv, int Objekttyp);
    // Gone from every list at once, freed once the running dialog has returned.
    void ExportLoeschen(TPB_Export* Block);

    std::string TKMesswert();
    void SichtbarkeitAktualisieren();
    void ObjektAdressLaengeSetzen(int Anzahl);
    void StationsAdressLaengeSetzen(int Anzahl);

    int NaechsteNummer = 1;
    std::unique_ptr<TPO_Allgemein> Allgemein;
    std::unique_ptr<TPB_Allgemein> AllgemeinBlock;
    // Holds the information objects and their blocks.
    std::unique_ptr<TPB_AlleExports> AlleExports;

private:
    // A read starts from no information objects.
    void exporteEntfernen();

    std::int64_t neuester_ = 0;  // rank of the newest object made by the user
    std::int64_t gelesen_ = 0;   // rank of the last object read
};

// The module Modul (a part's Modul()); throws for none or another kind.
TIEC870Modul& IEC870Modul(fw::TModul* Modul);

// Creates the module of the edition (its strings already set), the family's
// framework profile first.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TIEC870Edition& Edition, const fw::TDeliverable& Deliverable);

} // namespace iec870
