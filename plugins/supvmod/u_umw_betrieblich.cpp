#include "u_umw_betrieblich.h"

#include "u_pd_meldungen.h"

#include "framework/uSection.h"
#include "framework/ustrings.h"
#include "platform/inifile.h"

namespace supvmod {

TUmwertungBetrieblichModul* Modul() { return fw::ModulSchnittstelle<TUmwertungBetrieblichModul>(); }

TPB_dummy::TPB_dummy() : fw::TParameterBlock("ALLGEMEIN", fw::LadeString(296), fw::BearbeitungKeine) {}

void TPB_dummy::ErweiterteSetzen(bool Wert) {
    Erweitert = Wert;
    SetSichtbar(false);
}

void TPB_dummy::UmwerterAbfrageSetzen(bool Wert) {
    UmwerterAbfrage = Wert;
    SetSichtbar(false);
}

TUmwertungBetrieblichModul::TUmwertungBetrieblichModul(const TSupvEdition& Edition)
    : fw::TModul(9), edition_(Edition) {
    for (int i = 1; i <= Edition.Schienen; ++i)
        schienen_.push_back(std::make_unique<fw::TPO_Datensatz>("Schiene" + std::to_string(i + 1), 1, Edition.Schiene));
    zusatz_ = std::make_unique<TPO_ZusatzDPs>(Edition.ZusatzDPs);
    dsfg_ = std::make_unique<fw::TPO_Datensatz>("DSfG-Referenzen", 3, Edition.DSfG);
    allgemein_ = std::make_unique<fw::TPO_Datensatz>("Allgemein", 8, Edition.Allgemein);
    for (int n = 1; n <= Edition.Gruppen; ++n)
        gruppenObj_.push_back(std::make_unique<fw::TPO_Datensatz>("DIN19235" + std::to_string(n), 9, Edition.Gruppe));
    for (int n = 1; n <= Edition.Meldungen; ++n)
        meldungObj_.push_back(std::make_unique<TPO_DINmld>("Meldung" + std::to_string(n), Edition));

    for (int i = 1; i <= Edition.Schienen; ++i) schienenBloecke_.push_back(std::make_unique<TPB_Schiene2>(i));
    zusatzBlock_ = std::make_unique<TPB_ZusatzDPs>();
    dsfgBlock_ = std::make_unique<TPB_DSfG>();
    allgemeinBlock_ = std::make_unique<TPB_Allgemein>();
    gruppen_ = std::make_unique<TPB_DINGruppen>(Edition.Gruppen, Edition.MitFreeze);
    meldungen_ = std::make_unique<TPB_DINmeldungen>(Edition.Meldungen);
    MeldungsAnzeigeAktualisieren();
    if (Edition.MitPlatzhalter) dummy_ = std::make_unique<TPB_dummy>();
}

// Blocks go before the records they are bound to.
TUmwertungBetrieblichModul::~TUmwertungBetrieblichModul() {
    anzeige_.reset();
    dummy_.reset();
    meldungen_.reset();
    gruppen_.reset();
    allgemeinBlock_.reset();
    dsfgBlock_.reset();
    zusatzBlock_.reset();
    schienenBloecke_.clear();
}

std::string TUmwertungBetrieblichModul::GetModulBezeichnung() { return fw::LadeString(1); }

fw::TParamListe TUmwertungBetrieblichModul::GetParameterListe() {
    fw::TParamListe l;
    for (auto& s : schienenBloecke_) l.push_back(s.get());
    l.push_back(zusatzBlock_.get());
    l.push_back(dsfgBlock_.get());
    l.push_back(allgemeinBlock_.get());
    if (dummy_) l.push_back(dummy_.get());
    l.push_back(meldungen_.get());
    l.push_back(gruppen_.get());
    return l;
}

fw::TObjektListe TUmwertungBetrieblichModul::GetObjektListe() {
    fw::TObjektListe l;
    for (auto& s : schienen_) l.push_back(s.get());
    l.push_back(dsfg_.get());
    l.push_back(allgemein_.get());
    for (auto& g : gruppenObj_) l.push_back(g.get());
    for (auto& m : meldungObj_) l.push_back(m.get());
    l.push_back(zusatz_.get());
    return l;
}

bool TUmwertungBetrieblichModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    if (Modus == 4) {
        for (int n = 1; n <= static_cast<int>(meldungObj_.size()); ++n) {
            const fw::TSection s(&IniDatei, GetSektionsPrefix() + "_Meldung" + std::to_string(n));
            const int art = s.ReadInteger("Bedeutung", 0);
            if (art == 10 || art == 11 || art == 12 || art == 15 || art == 16) MeldungsartSetzen(n, art);
        }
    }
    const bool ok = fw::TModul::LeseIni(IniDatei, Modus);
    MeldungsAnzeigeAktualisieren();
    return ok;
}

bool TUmwertungBetrieblichModul::NeuesObjektAusBinaer(fw::TStream& Stream) {
    const bool ergebnis = fw::TModul::NeuesObjektAusBinaer(Stream);
    const std::int64_t position = Stream.GetPosition();
    char kopf[8];
    if (Stream.Read(kopf, 8) == 8) {
        Stream.SetPosition(position);
        MeldungsAnzeigeAktualisieren();
    } else {
        Stream.SetPosition(position);
    }
    return ergebnis;
}

void TUmwertungBetrieblichModul::MeldungsAnzeigeAktualisieren() {
    if (anzeige_)
        for (std::size_t r = 0; r < meldungObj_.size() && r < 64; ++r) {
            auto& o = *meldungObj_[r];
            anzeige_->Zelle(static_cast<int>(r) + 1, 0, o.PrioText());
            anzeige_->Zelle(static_cast<int>(r) + 1, 1, std::to_string(o.Bedeutung));
            anzeige_->Zelle(static_cast<int>(r) + 1, 2, o.NameText());
        }
    // The last column: the source of each used message.
    if (anzeige_)
        for (int n = 1; n <= static_cast<int>(meldungObj_.size()) && n <= 64; ++n) {
            auto* m = meldungen_->Meldung(n);
            anzeige_->Zelle(n, 3, m && m->IstBelegt() ? m->Quelle.GetInhalt() : std::string());
        }
}

void TUmwertungBetrieblichModul::MeldungsAnzeigeZeigen() {
    if (!anzeige_) anzeige_ = std::make_unique<TFmMldObjAnzeige>();
    MeldungsAnzeigeAktualisieren();
    anzeige_->show();
}

void TUmwertungBetrieblichModul::Aktualisieren() {
    fw::TModul::Aktualisieren();
    for (int n = 1; n <= static_cast<int>(meldungObj_.size()); ++n)
        meldungen_->ArtAnzeigen(n, meldungObj_[static_cast<std::size_t>(n - 1)]->Bedeutung);
}

// The same list for every print mode.
fw::TDruckbloecke TUmwertungBetrieblichModul::GetDruckbloecke(int) {
    fw::TDruckbloecke l;
    l.push_back(std::make_unique<TPD_Parameter>());
    l.push_back(std::make_unique<fw::TDruckblock>("ALLGEMEIN", true));
    l.push_back(std::make_unique<TPD_Meldegruppen>());
    l.push_back(std::make_unique<TPD_Meldungen>());
    return l;
}

void TUmwertungBetrieblichModul::UmwerterAbfrageSetzen(bool Wert) {
    for (auto& s : schienenBloecke_) s->SichtbarSetzen(Wert);
    zusatzBlock_->SichtbarSetzen(Wert);
    if (dummy_) dummy_->UmwerterAbfrageSetzen(Wert);
}

void TUmwertungBetrieblichModul::ErweiterteFunktionenSetzen(bool Wert) {
    allgemeinBlock_->SetSichtbar(Wert);
    meldungen_->SetSichtbar(Wert);
    gruppen_->SetSichtbar(Wert);
    gruppen_->ExporteAnbieten(Wert);
    if (dummy_) dummy_->ErweiterteSetzen(Wert);
}

void TUmwertungBetrieblichModul::MeldungsartSetzen(int Nummer, int Art) {
    if (Nummer >= 1 && Nummer <= static_cast<int>(meldungObj_.size()))
        meldungObj_[static_cast<std::size_t>(Nummer - 1)]->SetMeldungsart(Art);
}

void TUmwertungBetrieblichModul::PrioritaetVerschieben(int Neu, int Alt) { meldungen_->PrioritaetVerschieben(Neu, Alt); }

std::string TUmwertungBetrieblichModul::AnzahlMeldungenText() { return std::to_string(meldungen_->AnzahlSichtbar()); }

fw::TStringListe TUmwertungBetrieblichModul::GruppenNamenListe() {
    fw::TStringListe l;
    int i = 0;
    for (const auto& n : gruppen_->NamenListe()) l.push_back(std::to_string(i++) + "=" + n);
    return l;
}

} // namespace supvmod
