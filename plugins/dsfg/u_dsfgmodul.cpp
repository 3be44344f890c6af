/*
 * Builds the record kinds an edition offers and keeps their object-and-block pairs. The
 * constructor first lists the kinds in arten_, then gives each one a collection that owns its
 * pairs. Reading an ini file and the dialog for a new entry both add pairs through Anlegen, and
 * Loeschen takes single ones away. Each such change grows paare_, which makes the id tables behind
 * GetIECInfo stale, so they are built again at the next question. The parameter, object and print
 * lists are put together from the collections on request.
 */
#include "plugins/dsfg/u_dsfgmodul.h"

#include "plugins/dsfg/fdlg_neuegruppe.h"
#include "plugins/dsfg/u_pb_allgemein.h"
#include "plugins/dsfg/u_pb_dp2dsfg.h"
#include "plugins/dsfg/u_pb_dsfg2dp.h"
#include "plugins/dsfg/u_pb_einstell.h"
#include "plugins/dsfg/u_pb_extern.h"
#include "plugins/dsfg/u_pb_gruppe.h"
#include "plugins/dsfg/u_pd_dsfg.h"

#include "framework/uidverwaltung.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace dsfg {
namespace {

// Register pages.
constexpr int kSeiteAbfragen = 2;
constexpr int kSeiteRepraesentation = 105;

// Factory for block classes that can be built from a number and the edition alone. The lambda
// keeps a reference to the edition, which therefore has to outlive the collection. Kinds that need
// a different TElementArt than the class's default write their own lambda.
template <class B>
TPB_Sammlung::TNeu bloecke(const TDSfGEdition& Edition) {
    return [&Edition](int n) -> std::unique_ptr<TPB_Nummeriert> { return std::make_unique<B>(n, Edition); };
}

} // namespace

// The three callbacks reach arten_ and the collections, which don't exist yet while the base is
// constructed, so the base may only store them at this point.
TDSfGModul::TDSfGModul(const TDSfGEdition& Edition_)
    : fw::TDynamischesModul(11, fw::TDynamischeRecords(
                                    "DSfG", fw::TDynamischLesen::Ersetzen,
                                    [this](std::int32_t b) { return art(b) != nullptr; },
                                    [this](std::int32_t b) { return Anlegen(b, false); },
                                    [this] { alleEntfernen(); }),
                            true),
      edition_(Edition_), allgemein_("Allgemein", B_Allgemein, Edition_.Allgemein) {
    Namen.Eintragen(allgemein_);
    // Kinds in object-list order.
    arten_.push_back({B_Gruppe, edition_.Gruppe});
    arten_.push_back({B_DSfG2DP, edition_.DSfG2DP});
    // Without external orders just the two kinds above exist. For the other six art() then returns
    // null, so Anlegen makes nothing, Anzahl is 0 and the lists leave them out.
    if (edition_.ExterneAuftraege) {
        arten_.push_back({B_DP2Einstell, edition_.DP2DSfG});
        arten_.push_back({B_Einstellung, edition_.Einstellung});
        // Shares the record table of B_DSfG2DP, just as B_DP2Einstell and B_DP2DSfG share theirs:
        // the kinds differ in their block and object names, not in their items.
        arten_.push_back({B_Einstell2DP, edition_.DSfG2DP});
        arten_.push_back({B_GruppeExtern, edition_.GruppeExtern});
        arten_.push_back({B_EinstellungExtern, edition_.EinstellungExtern});
        arten_.push_back({B_DP2DSfG, edition_.DP2DSfG});
    }

    // The kinds must all be in arten_ from here on, because sammlungAnlegen enters its collection
    // there without checking. The callback may come before the collections exist, as
    // RepraesentationZeigen skips missing ones.
    allgemeinBlock_ = std::make_unique<TPB_Allgemein>(edition_, [this](bool s) { RepraesentationZeigen(s); });
    sammlungAnlegen(
        B_Gruppe, 6, kSeiteAbfragen, 3, 4,
        [this](int n) -> std::unique_ptr<TPB_Nummeriert> { return std::make_unique<TPB_Gruppe>(n, edition_); }, 45);
    sammlungAnlegen(
        B_DSfG2DP, S_Datenelemente, kSeiteAbfragen, 3, S_NeuerWert,
        [this](int n) -> std::unique_ptr<TPB_Nummeriert> { return std::make_unique<TPB_DSfG2DP>(n, edition_); },
        S_NeuesDatenelement);
    if (edition_.ExterneAuftraege) {
        sammlungAnlegen(B_Einstellung, S_EinstellTelegramme, S_EinstellTelegramme, 3, 4, bloecke<TPB_Einstell>(edition_),
                        S_NeuesEinstellTelegramm);
        sammlungAnlegen(
            B_DP2Einstell, S_Datenelemente, S_EinstellTelegramme, 3, S_NeuerWert,
            [this](int n) -> std::unique_ptr<TPB_Nummeriert> {
                // The same class serves B_DP2DSfG, where its default kStandardabfrageDEL applies;
                // here the element kind has to be passed.
                return std::make_unique<TPB_DP2DSfG>(n, edition_, kEinstellDEL);
            },
            S_NeuerEinstellAuftrag);
        sammlungAnlegen(
            B_Einstell2DP, S_EinstellbareDELs, kSeiteRepraesentation, 12, 97,
            [this](int n) -> std::unique_ptr<TPB_Nummeriert> {
                return std::make_unique<TPB_DSfG2DP>(n, edition_, kEinstellDatenelement);
            },
            S_NeuesEinstellDEL);
        sammlungAnlegen(B_GruppeExtern, 108, kSeiteRepraesentation, 9, 97, bloecke<TPB_GruppeExtern>(edition_), 98);
        sammlungAnlegen(B_EinstellungExtern, 110, kSeiteRepraesentation, 11, 115, bloecke<TPB_EinstellExtern>(edition_),
                        110);
        sammlungAnlegen(B_DP2DSfG, S_StdDELs, kSeiteRepraesentation, 10, 97, bloecke<TPB_DP2DSfG>(edition_), 108);
    }
}

// The general block goes first because its callback leads into the collections; left to the member
// order, the collections would go before it. arten_ goes last, as it only holds plain pointers to
// them.
TDSfGModul::~TDSfGModul() {
    allgemeinBlock_.reset();
    sammlungen_.clear();
    arten_.clear();
}

// Makes the collection of one kind and ties it to the module: its dialog request ends in neuDialog
// and its delete request in Loeschen, both with this Bedeutung. The kind must already be in
// arten_, since the result of art() is used unchecked. sammlungen_ owns the collection and arten_
// only points to it.
void TDSfGModul::sammlungAnlegen(std::int32_t Bedeutung, int Caption, int Seite, int Hilfe, int Inhalt,
                                 TPB_Sammlung::TNeu Neu, int DialogCaption) {
    auto s = std::make_unique<TPB_Sammlung>(Caption, Seite, Hilfe, Inhalt, std::move(Neu));
    s->OnDialog = [this, Bedeutung, DialogCaption](bool) { return neuDialog(Bedeutung, DialogCaption, 46); };
    s->Loeschen = [this, Bedeutung](TPB_Nummeriert& b) { Loeschen(Bedeutung, &b); };
    art(Bedeutung)->Sammlung = s.get();
    sammlungen_.push_back(std::move(s));
}

std::string TDSfGModul::GetModulBezeichnung() { return Text(1); }

fw::TParamListe TDSfGModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    l.push_back(allgemeinBlock_.get());
    // The host's order, not the creation order of the collections.
    for (std::int32_t b : {B_Gruppe, B_DSfG2DP, B_Einstellung, B_DP2Einstell, B_GruppeExtern, B_DP2DSfG,
                           B_EinstellungExtern, B_Einstell2DP})
        if (TPB_Sammlung* s = Sammlung(b)) l.push_back(s);
    return l;
}

// Follows arten_, which is a different order from that of GetParameterListe: here B_DP2Einstell
// comes before B_Einstellung, there after it.
fw::TObjektListe TDSfGModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    l.push_back(&allgemein_);
    for (auto& a : arten_)
        if (a.Sammlung)
            for (TPO_Dynamisch* o : a.Sammlung->Saetze.Objekte()) l.push_back(o);
    return l;
}

bool TDSfGModul::LeseIni(platform::IniFile& IniDatei, int Modus) {
    Dynamisch.LesenBeginnen(IniDatei, Modus);
    bool ok = fw::TModul::LeseIni(IniDatei, Modus);
    // IniLesen stands on the left of && so that the dynamic records are read even when the base
    // reported a failure. Aufloesen comes last, when the records that links can point to have been
    // made.
    ok = Dynamisch.IniLesen(IniDatei, Modus) && ok;
    Aufloesen();
    return ok;
}

// Looks the id up in a table that is rebuilt only when its stamp differs. The stamp covers the id
// state and paare_, but not the kind or IdVon, so each table must be used with one kind and one
// IdVon only. This is why elemente_ and telegramme_ are separate.
TPB_Nummeriert* TDSfGModul::nachId(TIdTabelle& Tabelle, std::int32_t Bedeutung,
                                   const std::function<std::optional<std::int32_t>(const TPB_Nummeriert&)>& IdVon,
                                   std::int32_t Id) {
    // The IEC module asks for each of its values: one table for all questions.
    const std::pair<std::uint64_t, std::uint64_t> stand{fw::DPIdStand(), paare_};
    // Stand is empty before the first question, so the first call always fills the table. The
    // table holds plain block pointers; the growth of paare_ on deletion is what keeps a removed
    // block from being returned.
    if (Tabelle.Stand != stand) {
        Tabelle.Bloecke.clear();
        // emplace leaves an existing key alone: if two blocks answer id 7, the earlier one in the
        // collection is found.
        if (const TPB_Sammlung* s = Sammlung(Bedeutung))
            for (const auto& b : s->Bloecke())
                if (const std::optional<std::int32_t> id = IdVon(*b)) Tabelle.Bloecke.emplace(*id, b);
        Tabelle.Stand = stand;
    }
    const auto it = Tabelle.Bloecke.find(Id);
    return it == Tabelle.Bloecke.end() ? nullptr : it->second;
}

std::int32_t TDSfGModul::GetIECInfo(std::int32_t Art, std::int32_t Id) {
    if (!edition_.IECAntwort || !Sammlung(B_DSfG2DP)) return 0;
    // The element whose export has the id.
    const auto exportId = [](const TPB_Nummeriert& b) -> std::optional<std::int32_t> {
        const fw::TExportwert* e = b.Export("ExpWert");
        if (!e) return std::nullopt;
        // Only the low 16 bits count, so an export with id 0x10005 is found by asking for 5. Id
        // itself is not masked; one with higher bits set finds nothing.
        return e->GetDPId() & 0xFFFF;
    };
    const TPB_Nummeriert* element = nachId(elemente_, B_DSfG2DP, exportId, Id);
    if (!element) return 0;
    return IECAntwort(*element, Art, [this](std::int32_t id) { return StationsadresseSuchen(id); });
}

// The table is shared with the print list, which uses it to find blocks by name. If a name occurs
// twice, the block from the earlier collection stays.
fw::TDruckbloecke TDSfGModul::DruckbloeckeBauen(int) {
    if (!edition_.Druck) return {};
    // One table by key for the whole list keeps the lookups linear.
    auto tabelle = std::make_shared<TBlockTabelle>();
    for (auto& s : sammlungen_)
        for (TPB_Nummeriert* b : s->Bloecke()) tabelle->emplace(b->Name, b);
    return Druckliste(std::move(tabelle));
}

// The pointer leads into arten_, which is no longer resized once the constructor has filled it.
TDSfGModul::TArt* TDSfGModul::art(std::int32_t Bedeutung) {
    auto it = std::find_if(arten_.begin(), arten_.end(), [&](const TArt& a) { return a.Bedeutung == Bedeutung; });
    return it == arten_.end() ? nullptr : &*it;
}

const TDSfGModul::TArt* TDSfGModul::art(std::int32_t Bedeutung) const {
    return const_cast<TDSfGModul*>(this)->art(Bedeutung);
}

TPB_Sammlung* TDSfGModul::Sammlung(std::int32_t Bedeutung) {
    TArt* a = art(Bedeutung);
    return a ? a->Sammlung : nullptr;
}

std::size_t TDSfGModul::Anzahl(std::int32_t Bedeutung) const {
    const TArt* a = art(Bedeutung);
    return a && a->Sammlung ? a->Sammlung->Saetze.Anzahl() : 0;
}

// Appends a pair to the kind's collection and enters its object in Namen. nummer_ counts across
// the kinds: a B_Gruppe record made first gets 1 and a B_DSfG2DP record made next gets 2. It may
// only be raised after SatzAnlegen, whose lambda reads it.
fw::TParamObjekt* TDSfGModul::Anlegen(std::int32_t Bedeutung, bool Interaktiv) {
    TArt* a = art(Bedeutung);
    if (!a || !a->Sammlung) return nullptr;
    a->Sammlung->SatzAnlegen([&] { return std::make_unique<TPO_Dynamisch>(Bedeutung, a->Items, nummer_); });
    TPO_Dynamisch* objekt = &a->Sammlung->Saetze.LetztesObjekt();
    Namen.Eintragen(*objekt);
    ++paare_;
    StrukturGeaendert = true;
    ++nummer_;
    // Records read from an ini file come in with false and are given no new reference number here.
    if (Interaktiv) objekt->RefNrVergeben();
    return objekt;
}

void TDSfGModul::Loeschen(std::int32_t Bedeutung, const fw::TBasisParam* Block) {
    TArt* a = art(Bedeutung);
    if (!a || !a->Sammlung) return;
    auto& saetze = a->Sammlung->Saetze;
    const int index = saetze.IndexVon(Block);
    if (index < 0) return;
    // The object must leave Namen while the pair still exists, because the next line removes it
    // from the collection. Aufloesen then runs without the deleted block.
    Namen.Austragen(saetze.Objekt(static_cast<std::size_t>(index)));
    saetze.Loeschen(static_cast<std::size_t>(index));
    ++paare_;
    Aufloesen();
    StrukturGeaendert = true;
}

// Takes the objects out of Namen before Leeren gives them up, kind by kind. The kinds and their
// collections stay, so Anlegen can fill them again at once.
void TDSfGModul::alleEntfernen() {
    for (TArt& a : arten_) {
        if (!a.Sammlung) continue;
        for (TPO_Dynamisch* o : a.Sammlung->Saetze.Objekte()) Namen.Austragen(*o);
        a.Sammlung->Saetze.Leeren();
    }
    ++paare_;
    // No record is left that holds a number.
    NummernZuruecksetzen();
    Aufloesen();
    StrukturGeaendert = true;
}

// Returns true only when a pair was made; 1 is Qt's result for an accepted dialog. The pair is
// appended and links are resolved before the name is set, so LetzterBlock is the new one.
bool TDSfGModul::neuDialog(std::int32_t Bedeutung, int Caption, int Label) {
    TFmNeueGruppe form;
    form.setWindowTitle(QString::fromStdString(Text(Caption)));
    form.Label1->setText(QString::fromStdString(Text(Label)));
    if (form.exec() != 1) return false;
    if (!Anlegen(Bedeutung, true)) return false;
    Aufloesen();
    TPB_Sammlung* s = Sammlung(Bedeutung);
    s->Saetze.LetzterBlock().Parameter(".BEZEICHNUNG")->SetInhalt(form.cBezeichnung->text().toStdString());
    return true;
}

int TDSfGModul::StationsadresseSuchen(std::int32_t Id) {
    // The first query telegram whose group export has the id.
    const auto telegrammId = [](const TPB_Nummeriert& b) -> std::optional<std::int32_t> { return b.GetTelegrammId(); };
    // nachId's null passes through the cast, so an unknown id gives station address 0, the same
    // answer as for an element without a link.
    auto* g = dynamic_cast<TPB_Gruppe*>(nachId(telegramme_, B_Gruppe, telegrammId, Id));
    return g ? g->Stationsadresse() : 0;
}

// Switches the four collections on the representation page. B_Einstellung and B_DP2Einstell also
// depend on external orders but stay as they are.
void TDSfGModul::RepraesentationZeigen(bool Sichtbar) {
    for (std::int32_t b : {B_Einstell2DP, B_GruppeExtern, B_DP2DSfG, B_EinstellungExtern})
        if (TPB_Sammlung* s = Sammlung(b)) s->SetSichtbar(Sichtbar);
}

} // namespace dsfg
