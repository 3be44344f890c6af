#pragma once
// The monitoring module object: creates the records and blocks, gives the
// orders of the tree, the binary image and the print, and offers the switches.
#include "edition.h"
#include "u_pb_DIN19235.h"
#include "u_pb_DINmld.h"
#include "u_pb_allgemein.h"
#include "u_pb_archiv.h"
#include "u_pb_revision.h"
#include "u_pb_schalter.h"
#include "u_pb_schlepp.h"
#include "u_pb_schmierung.h"
#include "u_pb_sumzaehler.h"
#include "u_pb_zvergleich.h"
#include "fMldObjAnzeige.h"

#include "framework/u_blockbesitzer.h"
#include "framework/umodul.h"

#include <functional>

#include <memory>
#include <vector>

namespace supvmod {

class TPB_dummy : public fw::TParameterBlock {
public:
    // NachAbfrage: shown exactly while the converters are not queried.
    explicit TPB_dummy(bool NachAbfrage);
    void ErweiterteSetzen(bool Wert);
    void UmwerterAbfrageSetzen(bool Wert);
    bool Erweitert = false, UmwerterAbfrage = false;

private:
    void sichtbarkeit();
    bool nachAbfrage_;
};

// What an edition with gas quality makes in its place: the record after the
// switches, the block after the switch block.
struct TGasquaFabrik {
    std::function<std::unique_ptr<fw::TParamObjekt>()> Objekt;
    std::function<std::unique_ptr<fw::TParameterBlock>()> Block;
};

class TUmwertungBetrieblichModul : public fw::TModul, public fw::IBlockBesitzer {
public:
    explicit TUmwertungBetrieblichModul(const TSupvEdition& Edition, const TGasquaFabrik* Gasqua = nullptr);
    ~TUmwertungBetrieblichModul() override;

    std::string GetSektionsPrefix() override { return "S-UPV"; }
    std::string GetModulBezeichnung() override;
    fw::TParamListe GetParameterListe() override;
    fw::TObjektListe GetObjektListe() override;
    bool LeseIni(platform::IniFile& IniDatei, int Modus) override;
    void Aktualisieren() override;
    fw::TDruckbloecke DruckbloeckeBauen(int Modus) override;
    bool IstAbgeschaltet() override;
    const TSupvEdition& Edition() const { return edition_; }

    // Owner of the gas-quality block: always shown (its children follow the
    // addresses), no single-component switch.
    bool BlockZeigen(fw::TBasisParam&) override { return true; }
    bool SchalterEin(std::string_view) override { return false; }
    void StrukturGeaendertMelden() override { StrukturGeaendert = true; }

    // Services of the blocks.
    void UmwerterAbfrageSetzen(bool Wert);
    void ErweiterteFunktionenSetzen(bool Wert);
    void SchmierungSetzen(bool Wert);
    void SummenzaehlerSetzen(bool Wert);
    // The 1.1 editions: makes (with defaults) or removes the second rail's sums.
    void ZusatzAnfordern(bool Wert);
    // The editions with gas quality: its record joins after the switches in
    // the image, its block after the switch block in the tree.
    void GasqualitaetEinsetzen(std::unique_ptr<fw::TParamObjekt> Objekt, std::unique_ptr<fw::TParameterBlock> Block);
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
    bool HatZusatz() const { return zusatzBlock_ != nullptr; }
    TPB_DSfG& DSfG() { return *dsfgBlock_; }
    TPB_Allgemein* Allgemein() { return allgemeinBlock_.get(); }
    TPB_dummy* Platzhalter() { return dummy_.get(); }
    TPB_Schalter* Schalter(int n) { return nter(schalterBloecke_, n); }
    TPB_SchalterAlt* SchalterAlt() { return schalterAlt_.get(); }
    TPB_ArchivGruppe* Archiv(int n) { return nter(archivBloecke_, n); }
    TPB_SchleppAllgemein* SchleppAllgemein() { return schleppAllgemein_.get(); }
    TPB_Schlepp* Schlepp(int n) { return nter(schleppBloecke_, n); }
    TPB_Schmierung* Schmierung(int n) { return nter(schmierBloecke_, n); }
    TPB_Sumzaehler* Sumzaehler(int n) { return nter(summenBloecke_, n); }
    TPB_Revision* Revision() { return revisionBlock_.get(); }

private:
    void zusatzErzeugen();
    template <class T>
    static T* nter(std::vector<std::unique_ptr<T>>& Liste, int n) {
        return n >= 1 && n <= static_cast<int>(Liste.size()) ? Liste[static_cast<std::size_t>(n - 1)].get() : nullptr;
    }
    const TSupvEdition& edition_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> schienen_;
    std::unique_ptr<TPO_ZusatzDPs> zusatz_;
    std::unique_ptr<fw::TPO_Datensatz> dsfg_, allgemein_, schalter_, revision_;
    std::unique_ptr<fw::TParamObjekt> gasqualitaet_;
    std::vector<std::unique_ptr<TPO_Archiv>> archive_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> schleppObj_, schmierObj_, summenObj_;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> gruppenObj_;
    std::vector<std::unique_ptr<TPO_DINmld>> meldungObj_;
    std::vector<std::unique_ptr<TPB_Schiene2>> schienenBloecke_;
    std::unique_ptr<TPB_ZusatzDPs> zusatzBlock_;
    std::unique_ptr<TPB_DSfG> dsfgBlock_;
    std::unique_ptr<TPB_Allgemein> allgemeinBlock_;
    std::vector<std::unique_ptr<TPB_Schalter>> schalterBloecke_;
    std::unique_ptr<TPB_SchalterAlt> schalterAlt_;
    std::unique_ptr<fw::TParameterBlock> gasquaBlock_;
    std::unique_ptr<TPB_Revision> revisionBlock_;
    std::vector<std::unique_ptr<TPB_ArchivGruppe>> archivBloecke_;
    std::unique_ptr<TPB_SchleppAllgemein> schleppAllgemein_;
    std::vector<std::unique_ptr<TPB_Schlepp>> schleppBloecke_;
    std::vector<std::unique_ptr<TPB_Schmierung>> schmierBloecke_;
    std::vector<std::unique_ptr<TPB_Sumzaehler>> summenBloecke_;
    std::unique_ptr<TPB_dummy> dummy_;
    std::unique_ptr<TPB_DINGruppen> gruppen_;
    std::unique_ptr<TPB_DINmeldungen> meldungen_;
    std::unique_ptr<TFmMldObjAnzeige> anzeige_;
};

// The supervision module Modul (a part's Modul()); null for none or another kind.
TUmwertungBetrieblichModul* Betrieblich(fw::TModul* Modul);

} // namespace supvmod
