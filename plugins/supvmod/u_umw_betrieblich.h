#pragma once
// The monitoring module object: creates the records and blocks, gives the
// orders of the tree, the binary image and the print, and offers the switches.
#include "edition.h"
#include "u_pb_DIN19235.h"
#include "u_pb_DINmld.h"
#include "u_pb_allgemein.h"
#include "u_pb_zvergleich.h"
#include "fMldObjAnzeige.h"

#include "framework/umodul.h"

#include <memory>
#include <vector>

namespace supvmod {

class TPB_dummy : public fw::TParameterBlock {
public:
    TPB_dummy();
    void ErweiterteSetzen(bool Wert);
    void UmwerterAbfrageSetzen(bool Wert);
    bool Erweitert = false, UmwerterAbfrage = false;
};

class TUmwertungBetrieblichModul : public fw::TModul {
public:
    explicit TUmwertungBetrieblichModul(const TSupvEdition& Edition);
    ~TUmwertungBetrieblichModul() override;

    std::string GetSektionsPrefix() override { return "S-UPV"; }
    std::string GetModulBezeichnung() override;
    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    void Aktualisieren() override;
    fw::TDruckbloecke GetDruckbloecke(int Modus) override;

    // Services of the blocks.
    void UmwerterAbfrageSetzen(bool Wert);
    void ErweiterteFunktionenSetzen(bool Wert);
    void MeldungsartSetzen(int Nummer, int Art);
    void PrioritaetVerschieben(int Neu, int Alt);
    std::string AnzahlMeldungenText();
    // The message display: refreshed while it exists, made on first showing.
    void MeldungsAnzeigeAktualisieren();
    void MeldungsAnzeigeZeigen();
    TFmMldObjAnzeige* MeldungsAnzeige() { return anzeige_.get(); }
    bool NeuesObjektAusBinaer(fw::TStream& Stream) override;
    // "0=<name of group 1>" .. one line per group.
    fw::TStringListe GruppenNamenListe();
    bool PrioVerschiebungLaeuft = false;

    TPB_DINmeldungen& Meldungen() { return *meldungen_; }
    TPB_DINGruppen& Gruppen() { return *gruppen_; }
    TPB_Schiene2& Schiene(int Nummer) { return *schienenBloecke_.at(static_cast<std::size_t>(Nummer - 1)); }
    TPB_ZusatzDPs& Zusatz() { return *zusatzBlock_; }
    TPB_DSfG& DSfG() { return *dsfgBlock_; }
    TPB_Allgemein& Allgemein() { return *allgemeinBlock_; }

private:
    const TSupvEdition& edition_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> schienen_;
    std::unique_ptr<TPO_ZusatzDPs> zusatz_;
    std::unique_ptr<fw::TPO_Datensatz> dsfg_, allgemein_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> gruppenObj_;
    std::vector<std::unique_ptr<TPO_DINmld>> meldungObj_;
    std::vector<std::unique_ptr<TPB_Schiene2>> schienenBloecke_;
    std::unique_ptr<TPB_ZusatzDPs> zusatzBlock_;
    std::unique_ptr<TPB_DSfG> dsfgBlock_;
    std::unique_ptr<TPB_Allgemein> allgemeinBlock_;
    std::unique_ptr<TPB_dummy> dummy_;
    std::unique_ptr<TPB_DINGruppen> gruppen_;
    std::unique_ptr<TPB_DINmeldungen> meldungen_;
    std::unique_ptr<TFmMldObjAnzeige> anzeige_;
};

// The module of the plug-in; null while none exists.
TUmwertungBetrieblichModul* Modul();

} // namespace supvmod
