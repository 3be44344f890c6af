#pragma once
// The module object of the gas meter plug-in: the general record and block,
// and the three collections of meters, sum meters and conversion factors that
// the user adds and removes at run time.

#include "plugins/gaszaehler/u_arten.h"

#include "framework/u_dynamischesmodul.h"
#include "framework/u_editionen.h"
#include "framework/ustrings.h"
#include "platform/inifile.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>


namespace gaszaehler {

class TPO_Allgemein;
class TPO_Zaehlersatz;
class TPB_Allgemein;
class TPB_Eintrag;
class TPB_Sammlung;
struct TGaszaehlerEdition;

class TGaszaehlerModul : public fw::TDynamischesModul {
public:
    explicit TGaszaehlerModul(const TGaszaehlerEdition& Edition);
    ~TGaszaehlerModul() override;

    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge) override;
    std::string GetModulBezeichnung() override;
    bool IstAbgeschaltet() override;

    // One record of the kind: its object, its block, the template's defaults;
    // new reference numbers when the user creates it. The new block.
    TPB_Eintrag& Anlegen(TArt Art, bool MitVorgaben);
    // Removes the record of that block: gone from every list at once, freed
    // once the running dialog has returned.
    void Loeschen(TArt Art, TPB_Eintrag* Block);
    // False below the limit; otherwise shows the limit message.
    bool GrenzeErreicht(TArt Art);
    void SammlungenSichtbarSetzen(bool Wert);

    TPB_Eintrag& GaszaehlerAnlegen(bool MitVorgaben) { return Anlegen(TArt::Gaszaehler, MitVorgaben); }
    TPB_Eintrag& SummenzaehlerAnlegen(bool MitVorgaben) { return Anlegen(TArt::Summenzaehler, MitVorgaben); }
    TPB_Eintrag& GasbeschaffenheitAnlegen(bool MitVorgaben) { return Anlegen(TArt::Gasbeschaffenheit, MitVorgaben); }

    int Grenze(TArt Art) const;
    // The collection block of the kind; it holds the kind's records.
    TPB_Sammlung& Sammlung(TArt Art) const { return *sammlungen_[static_cast<std::size_t>(Art)]; }

    const TGaszaehlerEdition& Edition;
    int Laufnummer = 1;
    std::unique_ptr<TPO_Allgemein> Allgemein;
    std::unique_ptr<TPB_Allgemein> AllgemeinBlock;

private:
    // A read starts from a module without dynamic records.
    void dynamischeEntfernen();
    // The defaults file is parsed once while a file or image is read.
    void vorgabenOeffnen();

    std::array<std::unique_ptr<TPB_Sammlung>, ArtAnzahl> sammlungen_;
    // The defaults file, parsed once while a file or image is read.
    std::optional<platform::IniFile> vorgaben_;
};

// The gas meter module Modul (a part's Modul()); throws for none or another kind.
TGaszaehlerModul& GaszaehlerModul(fw::TModul* Modul);

// The module of a deliverable (KIVO_FAMILIE), its edition current and its
// string table set: the family's framework profile first.
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TGaszaehlerEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace gaszaehler
