/*
 * Creates, owns and orders the records and blocks that an edition asks for, and passes switches on
 * to them. The constructor makes the records first and then the blocks; GetParameterListe() and
 * GetObjektListe() hand out borrowed pointers in two different orders. The record and block for
 * the second rail's sums form a pair that can also appear later, by request, from an ini section
 * or from a binary record. Code that adds or removes such parts calls Aufloesen() and sets
 * StrukturGeaendert. The message records feed both the message blocks and the optional display
 * window.
 */
#include "u_umw_betrieblich.h"

#include "u_pd_meldungen.h"

#include "framework/uSection.h"
#include "framework/ustrings.h"
#include "platform/inifile.h"

#include <algorithm>

namespace supvmod {

TUmwertungBetrieblichModul* Betrieblich(fw::TModul* Modul) {
    return fw::ModulSchnittstelle<TUmwertungBetrieblichModul>(Modul);
}

TPB_dummy::TPB_dummy(bool NachAbfrage)
    : fw::TParameterBlock("ALLGEMEIN", fw::LadeString(296), fw::BearbeitungKeine), nachAbfrage_(NachAbfrage) {}

// With nachAbfrage_ false this hides the block whatever the query flag says. With it true, the
// block shows until UmwerterAbfrage becomes true. IstAbgeschaltet() reads the resulting
// visibility.
void TPB_dummy::sichtbarkeit() { SetSichtbar(nachAbfrage_ && !UmwerterAbfrage); }

void TPB_dummy::ErweiterteSetzen(bool Wert) {
    Erweitert = Wert;
    sichtbarkeit();
}

void TPB_dummy::UmwerterAbfrageSetzen(bool Wert) {
    UmwerterAbfrage = Wert;
    sichtbarkeit();
}

// The edition is kept by reference, so it must outlive the module.
TUmwertungBetrieblichModul::TUmwertungBetrieblichModul(const TSupvEdition& Edition, const TGasquaFabrik* Gasqua)
    : fw::TModul(9), edition_(Edition) {
    // Clearing the pointer once covers both later uses of the factory, for the record and for the
    // block.
    if (!Edition.MitGasqualitaet) Gasqua = nullptr;
    const auto nr = [](const char* Basis, int n) { return Basis + std::to_string(n); };
    // The names start at 2: i = 1 gives "Schiene2", because these are the rails after the first.
    for (int i = 1; i <= Edition.Schienen; ++i)
        schienen_.push_back(std::make_unique<fw::TPO_Datensatz>(nr("Schiene", i + 1), 1, Edition.Schiene));
    // Editions with sums on demand start without this record. The block further down depends on
    // zusatz_, so the two exist together or not at all.
    if (!Edition.ZusatzAufAnforderung) zusatz_ = std::make_unique<TPO_ZusatzDPs>(Edition.ZusatzDPs);
    dsfg_ = std::make_unique<fw::TPO_Datensatz>("DSfG-Referenzen", 3, Edition.DSfG);
    if (Edition.MitRevision) revision_ = std::make_unique<fw::TPO_Datensatz>("Revision", 4, Edition.Revision);
    schalter_ = std::make_unique<fw::TPO_Datensatz>("Schalter", 6, Edition.Schalter);
    if (Gasqua) gasqualitaet_ = Gasqua->Objekt();
    if (Edition.MitAllgemein) allgemein_ = std::make_unique<fw::TPO_Datensatz>("Allgemein", 8, Edition.Allgemein);
    for (int n = 1; n <= Edition.Archivgruppen; ++n) archive_.push_back(std::make_unique<TPO_Archiv>(n, Edition));
    for (int n = 1; n <= Edition.Schleppzeiger; ++n)
        schleppObj_.push_back(std::make_unique<fw::TPO_Datensatz>(nr("Schleppzeiger", n), 13, Edition.Schlepp));
    for (int n = 1; n <= Edition.Gruppen; ++n)
        gruppenObj_.push_back(std::make_unique<fw::TPO_Datensatz>(nr("DIN19235", n), 9, Edition.Gruppe));
    for (int n = 1; n <= Edition.Meldungen; ++n)
        meldungObj_.push_back(std::make_unique<TPO_DINmld>(nr("Meldung", n), Edition));
    for (int n = 1; n <= Edition.Schmierungen; ++n)
        schmierObj_.push_back(std::make_unique<fw::TPO_Datensatz>(nr("Schmierung", n), 18, Edition.Schmierung));
    // This name has a space before the number, unlike the names joined by nr(), such as
    // "Schmierung1".
    for (int k = 1; k <= Edition.Summenzaehler; ++k)
        summenObj_.push_back(
            std::make_unique<fw::TPO_Datensatz>(fw::Formatieren("Summenzaehler %d", {k}), 17, Edition.Sumzaehler));

    // Sums on demand take precedence over the simple rules; an edition with neither flag gets
    // TSchienenRegeln::Neu.
    for (int i = 1; i <= Edition.Schienen; ++i)
        schienenBloecke_.push_back(std::make_unique<TPB_Schiene2>(
            i, Edition, Edition.ZusatzAufAnforderung   ? TSchienenRegeln::AufAnforderung
               : Edition.SchieneEinfacheRegeln ? TSchienenRegeln::Einfach
                                               : TSchienenRegeln::Neu));
    if (Edition.MitRevision) revisionBlock_ = std::make_unique<TPB_Revision>(Edition);
    if (zusatz_) zusatzBlock_ = std::make_unique<TPB_ZusatzDPs>(Edition);
    dsfgBlock_ = std::make_unique<TPB_DSfG>(Edition);
    // Two or more switch blocks are numbered from 1. A count of 1 or less gives the single
    // TPB_SchalterAlt instead, so only one of the two members is ever filled.
    if (Edition.Schalterbloecke > 1)
        for (int n = 1; n <= Edition.Schalterbloecke; ++n) schalterBloecke_.push_back(std::make_unique<TPB_Schalter>(n, Edition));
    else
        schalterAlt_ = std::make_unique<TPB_SchalterAlt>(Edition);
    if (Gasqua) gasquaBlock_ = Gasqua->Block();
    if (Edition.MitAllgemein) allgemeinBlock_ = std::make_unique<TPB_Allgemein>(Edition);
    for (int n = 1; n <= Edition.Archivgruppen; ++n)
        archivBloecke_.push_back(std::make_unique<TPB_ArchivGruppe>(n, Edition));
    // Groups and messages are created together or not at all. Meldungen() and Gruppen()
    // dereference these pointers, so they may be called only in editions with messages.
    if (Edition.Meldungen > 0) {
        gruppen_ = std::make_unique<TPB_DINGruppen>(Edition);
        meldungen_ = std::make_unique<TPB_DINmeldungen>(Edition);
        MeldungsAnzeigeAktualisieren();
    }
    if (Edition.SchleppAllgemein) schleppAllgemein_ = std::make_unique<TPB_SchleppAllgemein>(Edition);
    for (int n = 1; n <= Edition.Schleppzeiger; ++n)
        schleppBloecke_.push_back(std::make_unique<TPB_Schlepp>(n, Edition));
    for (int n = 1; n <= Edition.Schmierungen; ++n)
        schmierBloecke_.push_back(std::make_unique<TPB_Schmierung>(n, Edition));
    for (int k = 1; k <= Edition.Summenzaehler; ++k) summenBloecke_.push_back(std::make_unique<TPB_Sumzaehler>(k, Edition));
    if (Edition.MitPlatzhalter) dummy_ = std::make_unique<TPB_dummy>(Edition.PlatzhalterNachAbfrage);
}

// Blocks go before the records they are bound to.
TUmwertungBetrieblichModul::~TUmwertungBetrieblichModul() {
    // The display goes first, then the blocks in the exact reverse of their creation. A new kind
    // of block belongs at the mirrored place here. The records are destroyed afterwards as
    // ordinary members.
    anzeige_.reset();
    dummy_.reset();
    summenBloecke_.clear();
    schmierBloecke_.clear();
    schleppBloecke_.clear();
    schleppAllgemein_.reset();
    meldungen_.reset();
    gruppen_.reset();
    archivBloecke_.clear();
    allgemeinBlock_.reset();
    gasquaBlock_.reset();
    schalterAlt_.reset();
    schalterBloecke_.clear();
    dsfgBlock_.reset();
    zusatzBlock_.reset();
    revisionBlock_.reset();
    schienenBloecke_.clear();
}

std::string TUmwertungBetrieblichModul::GetModulBezeichnung() { return fw::LadeString(1); }

// Optional blocks are left out when absent. Messages come before groups here although they are
// created after them. The pointers are borrowed and go stale when ZusatzAnfordern() or
// GasqualitaetEinsetzen() replaces or frees a block, so fetch the list again after a change of
// structure.
fw::TParamListe TUmwertungBetrieblichModul::GetParameterListe() {
    fw::TParamListe l;
    for (auto& s : schienenBloecke_) l.push_back(s.get());
    if (revisionBlock_) l.push_back(revisionBlock_.get());
    if (zusatzBlock_) l.push_back(zusatzBlock_.get());
    l.push_back(dsfgBlock_.get());
    for (auto& s : schalterBloecke_) l.push_back(s.get());
    if (schalterAlt_) l.push_back(schalterAlt_.get());
    if (gasquaBlock_) l.push_back(gasquaBlock_.get());
    if (allgemeinBlock_) l.push_back(allgemeinBlock_.get());
    if (dummy_) l.push_back(dummy_.get());
    for (auto& a : archivBloecke_) l.push_back(a.get());
    if (meldungen_) l.push_back(meldungen_.get());
    if (gruppen_) l.push_back(gruppen_.get());
    if (schleppAllgemein_) l.push_back(schleppAllgemein_.get());
    for (auto& s : schleppBloecke_) l.push_back(s.get());
    for (auto& s : schmierBloecke_) l.push_back(s.get());
    for (auto& s : summenBloecke_) l.push_back(s.get());
    return l;
}

// This order is independent of the tree: the DSfG record stands before the revision, and the
// second rail's sums come only after the messages. Moving a line changes the order of the binary
// image.
fw::TObjektListe TUmwertungBetrieblichModul::GetObjektListe() {
    fw::TObjektListe l;
    for (auto& s : schienen_) l.push_back(s.get());
    l.push_back(dsfg_.get());
    if (revision_) l.push_back(revision_.get());
    l.push_back(schalter_.get());
    if (gasqualitaet_) l.push_back(gasqualitaet_.get());
    for (auto& a : archive_) l.push_back(a.get());
    if (allgemein_) l.push_back(allgemein_.get());
    for (auto& s : schleppObj_) l.push_back(s.get());
    for (auto& g : gruppenObj_) l.push_back(g.get());
    for (auto& m : meldungObj_) l.push_back(m.get());
    if (zusatz_) l.push_back(zusatz_.get());
    for (auto& s : schmierObj_) l.push_back(s.get());
    for (auto& s : summenObj_) l.push_back(s.get());
    return l;
}

// Shared by the request, ini and binary paths. Aufloesen() runs once record and block are both in
// place. Filling the record and setting StrukturGeaendert is left to the caller.
void TUmwertungBetrieblichModul::zusatzErzeugen() {
    zusatz_ = std::make_unique<TPO_ZusatzDPs>(edition_.ZusatzDPs);
    zusatzBlock_ = std::make_unique<TPB_ZusatzDPs>(edition_, true);
    Aufloesen();
}

void TUmwertungBetrieblichModul::GasqualitaetEinsetzen(std::unique_ptr<fw::TParamObjekt> Objekt,
                                                       std::unique_ptr<fw::TParameterBlock> Block) {
    // In an edition without gas quality nothing changes, and the objects handed over are destroyed
    // with the parameters.
    if (!edition_.MitGasqualitaet) return;
    // The block is replaced before the record, so the old block is gone before the record it was
    // bound to.
    gasquaBlock_ = std::move(Block);
    gasqualitaet_ = std::move(Objekt);
    Aufloesen();
    StrukturGeaendert = true;
}

void TUmwertungBetrieblichModul::ZusatzAnfordern(bool Wert) {
    // Does nothing when the wanted state already holds. A second request with true therefore does
    // not overwrite existing sums with defaults.
    if (!edition_.ZusatzAufAnforderung || Wert == (zusatz_ != nullptr)) return;
    if (Wert) {
        zusatzErzeugen();
        // The defaults go into the fresh record first, and the block is refreshed last, when the
        // record is filled and the reference numbers are assigned.
        zusatz_->VorgabenLesen();
        RefNrVergeben();
        zusatzBlock_->Aktualisieren();
    } else {
        // The block goes before its record, as in the destructor.
        zusatzBlock_.reset();
        zusatz_.reset();
        Aufloesen();
    }
    StrukturGeaendert = true;
}

bool TUmwertungBetrieblichModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    // In this mode the kinds of the messages are set before the base class reads the contents. For
    // n = 1 the section is "S-UPV_Meldung1"; without a "Bedeutung" entry the kind read is 0, which
    // must pass the same check as any other.
    if (Modus == 4) {
        for (int n = 1; n <= static_cast<int>(meldungObj_.size()); ++n) {
            const fw::TSection s(&IniDatei, GetSektionsPrefix() + "_Meldung" + std::to_string(n));
            const int art = s.ReadInteger("Bedeutung", 0);
            // Only the kinds the edition knows.
            if (meldungObj_[static_cast<std::size_t>(n - 1)]->BedeutungMoeglich(art)) MeldungsartSetzen(n, art);
        }
    }
    bool ok = fw::TModul::LeseIni(IniDatei, Modus);
    // The 1.1 sums come with their section.
    if (edition_.ZusatzAufAnforderung && !zusatz_) {
        const fw::TSection s(&IniDatei, GetSektionsPrefix() + "_Datenpunkte zweite Schiene");
        // The base class has already read its records, and this one did not exist then, so it is
        // created and read separately. A missing section yields 0 and creates nothing.
        if (s.ReadInteger("Bedeutung", 0) == 5) {
            zusatzErzeugen();
            // The read stands to the left of &&, so it runs even when the base class reported a
            // failure.
            ok = zusatz_->LeseIniSektion(GetSektionsPrefix(), IniDatei, Modus) && ok;
            StrukturGeaendert = true;
        }
    }
    MeldungsAnzeigeAktualisieren();
    return ok;
}

bool TUmwertungBetrieblichModul::NeuesObjektAusBinaer(fw::TStream& Stream) {
    bool ergebnis = fw::TModul::NeuesObjektAusBinaer(Stream);
    // Looks ahead at the next 8 bytes and then restores the position, so that LeseBinaer() below
    // starts at the beginning of the record and not behind its head.
    const std::int64_t position = Stream.GetPosition();
    std::uint8_t kopf[8];
    const bool gelesen = Stream.Read(kopf, 8) == 8;
    Stream.SetPosition(position);
    if (!gelesen) return ergebnis;
    // An unclaimed record of meaning 5 brings the 1.1 sums.
    const std::uint32_t bedeutung = kopf[4] | kopf[5] << 8 | kopf[6] << 16 | static_cast<std::uint32_t>(kopf[7]) << 24;
    // The base class has the first say. The sums are created once only; with zusatz_ present, a
    // record the base class refused stays refused.
    if (!ergebnis && edition_.ZusatzAufAnforderung && !zusatz_ && bedeutung == 5) {
        zusatzErzeugen();
        ergebnis = zusatz_->LeseBinaer(Stream);
        StrukturGeaendert = true;
    }
    MeldungsAnzeigeAktualisieren();
    return ergebnis;
}

void TUmwertungBetrieblichModul::MeldungsAnzeigeAktualisieren() {
    // Record r fills row r + 1, so row 0 is not touched, and no more than 64 rows are written.
    // Without a window the whole method does nothing, so callers need not check.
    if (anzeige_)
        for (std::size_t r = 0; r < meldungObj_.size() && r < 64; ++r) {
            auto& o = *meldungObj_[r];
            anzeige_->Zelle(static_cast<int>(r) + 1, 0, o.PrioText());
            anzeige_->Zelle(static_cast<int>(r) + 1, 1, std::to_string(o.Bedeutung));
            anzeige_->Zelle(static_cast<int>(r) + 1, 2, o.NameText());
        }
    // The last column: the source of each used message.
    if (anzeige_ && meldungen_)
        for (int n = 1; n <= static_cast<int>(meldungObj_.size()) && n <= 64; ++n) {
            auto* m = meldungen_->Meldung(n);
            // An unused message writes an empty text, which clears a source shown earlier.
            anzeige_->Zelle(n, 3, m && m->IstBelegt() ? m->Quelle.GetInhalt() : std::string());
        }
}

void TUmwertungBetrieblichModul::MeldungsAnzeigeZeigen() {
    // The window has to exist before the refresh, which would otherwise skip it and show an empty
    // table. It is kept for later calls.
    if (!anzeige_) anzeige_ = std::make_unique<TFmMldObjAnzeige>();
    MeldungsAnzeigeAktualisieren();
    anzeige_->show();
}

void TUmwertungBetrieblichModul::Aktualisieren() {
    fw::TModul::Aktualisieren();
    // MeldungsartSetzen() changes only the record; here the kind reaches the message block. Record
    // n - 1 belongs to message n. Testing meldungen_ in the condition skips the loop in editions
    // without messages.
    for (int n = 1; meldungen_ && n <= static_cast<int>(meldungObj_.size()); ++n)
        meldungen_->ArtAnzeigen(n, meldungObj_[static_cast<std::size_t>(n - 1)]->Bedeutung);
}

// The same list for every print mode.
fw::TDruckbloecke TUmwertungBetrieblichModul::DruckbloeckeBauen(int) {
    fw::TDruckbloecke l;
    l.push_back(std::make_unique<TPD_Parameter>());
    l.push_back(std::make_unique<fw::TDruckblock>("ALLGEMEIN", true));
    l.push_back(std::make_unique<TPD_Meldegruppen>());
    l.push_back(std::make_unique<TPD_Meldungen>());
    for (int n = 1; n <= static_cast<int>(archivBloecke_.size()); ++n) {
        auto a = std::make_unique<TPD_Archivgruppe>(n);
        // Archive groups are tested while the list is built; the fixed blocks around them are
        // added without a test.
        if (a->IstDruckbar()) l.push_back(std::move(a));
    }
    l.push_back(std::make_unique<fw::TDruckblock>("SCHLEPPZEIGER_ALLGEMEIN", true));
    l.push_back(std::make_unique<TPD_AlleSchleppzeiger>());
    l.push_back(std::make_unique<TPD_AlleSchmierungen>());
    if (!summenBloecke_.empty()) l.push_back(std::make_unique<TPD_AlleSummenzaehler>());
    return l;
}

// True only if the edition allows it, the placeholder is visible, and both the general block and
// the sum counters are hidden. Looking at the first sum counter is enough, since
// SummenzaehlerSetzen() gives all of them the same value.
bool TUmwertungBetrieblichModul::IstAbgeschaltet() {
    if (!edition_.AbschaltbarOhneAllgemein || !dummy_ || !allgemeinBlock_) return false;
    if (!dummy_->GetSichtbar() || allgemeinBlock_->GetSichtbar()) return false;
    return summenBloecke_.empty() || !summenBloecke_.front()->GetSichtbar();
}

void TUmwertungBetrieblichModul::UmwerterAbfrageSetzen(bool Wert) {
    // In editions with sums on demand the rails ignore this switch, and only the placeholder
    // follows it.
    if (!edition_.ZusatzAufAnforderung) {
        for (auto& s : schienenBloecke_) s->SichtbarSetzen(Wert);
        if (zusatzBlock_) zusatzBlock_->SichtbarSetzen(Wert);
    }
    if (dummy_) dummy_->UmwerterAbfrageSetzen(Wert);
}

// Reaches just the blocks listed here; rails, revision, DSfG, switches, lubrication and sum
// counters keep their visibility. Most members are tested or looped over because an edition may
// lack them.
void TUmwertungBetrieblichModul::ErweiterteFunktionenSetzen(bool Wert) {
    if (allgemeinBlock_) allgemeinBlock_->SetSichtbar(Wert);
    for (auto& a : archivBloecke_) a->SetSichtbar(Wert);
    if (meldungen_) meldungen_->SetSichtbar(Wert);
    if (gruppen_) {
        gruppen_->SetSichtbar(Wert);
        gruppen_->ExporteAnbieten(Wert);
    }
    for (auto& s : schleppBloecke_) s->SetSichtbar(Wert);
    if (schleppAllgemein_) schleppAllgemein_->SetSichtbar(Wert);
    for (auto& a : archivBloecke_) a->ExportVorhandenSetzen(Wert);
    if (dummy_) dummy_->ErweiterteSetzen(Wert);
}

void TUmwertungBetrieblichModul::SchmierungSetzen(bool Wert) {
    for (auto& s : schmierBloecke_) s->Einblenden(Wert);
    StrukturGeaendert = true;
}

void TUmwertungBetrieblichModul::SummenzaehlerSetzen(bool Wert) {
    for (auto& s : summenBloecke_) s->SetSichtbar(Wert);
}

// Numbers start at 1, so message 1 is index 0. A number outside the list is ignored.
void TUmwertungBetrieblichModul::MeldungsartSetzen(int Nummer, int Art) {
    if (Nummer >= 1 && Nummer <= static_cast<int>(meldungObj_.size()))
        meldungObj_[static_cast<std::size_t>(Nummer - 1)]->SetMeldungsart(Art);
}

// Needs an edition with messages, as do the next two methods: the pointers are used without a
// test.
void TUmwertungBetrieblichModul::PrioritaetVerschieben(int Neu, int Alt) { meldungen_->PrioritaetVerschieben(Neu, Alt); }

std::string TUmwertungBetrieblichModul::AnzahlMeldungenText() { return std::to_string(meldungen_->AnzahlSichtbar()); }

// The index before "=" is zero-based and serves as the bit number in TDINGruppenParameter: group 1
// is bit 0, group 4 is bit 3.
fw::TStringListe TUmwertungBetrieblichModul::GruppenNamenListe() {
    fw::TStringListe l;
    int i = 0;
    for (const auto& n : gruppen_->NamenListe()) l.push_back(std::to_string(i++) + "=" + n);
    return l;
}

} // namespace supvmod
