/*
 * Keeps the value records of an RMG protocol and moves them to and from the INI file and the
 * binary stream. The protocol owns the records in creation order but hands them out sorted by
 * column and row, from a cached order. Reading makes each value through the callback WertNeu,
 * while writing goes through the sorted children. During the base class's own INI pass the values
 * are hidden by a flag, since their sections are named after the protocol's section.
 */
#include "plugins/fxlink/u_po_protrmg.h"

#include "plugins/fxlink/edition.h"
#include "plugins/fxlink/uparamitem_char2.h"

#include "framework/uSection.h"
#include "framework/u_dynamisch.h"
#include "framework/uparamitem.h"
#include "framework/ustrings.h"

#include <algorithm>

namespace fxlink {
namespace {

using namespace fw::tabelle;

// Spalte is a character item (the row's kind only gives its size); Zeile
// keeps its first content 0 below its limits.
constexpr fw::TItemDef kWertItems[] = {
    I("Bezeichnung", A::String),
    MitInhalt(I("Spalte", A::Byte), "A"),
    FeldGrenzen(I("Zeile", A::Byte), 1, 47),
    I("Priorisiert", A::Bool),
    Exp("ExpWert", 4, 0),
};
// Picks the rows by position, so a row inserted above must be followed up here; the assertion
// stops the build when index 3 is no longer Priorisiert.
constexpr fw::TItemDef kWertItemsOhnePrio[] = {kWertItems[0], kWertItems[1], kWertItems[2], kWertItems[4]};
static_assert(std::string_view(kWertItems[3].Name) == "Priorisiert");

std::unique_ptr<fw::TParamItem> wertItem(const fw::TItemZeile& Zeile) {
    if (Zeile.Name == "Spalte") return std::make_unique<TParamItemChar2>(Zeile.Name);
    // Null leaves the making of the item to the framework's usual way.
    return nullptr;
}

fw::TItemTabelle wertTabelle(const TFxlinkEdition& e) {
    if (ItemVorhanden(e, "Priorisiert")) return kWertItems;
    return kWertItemsOhnePrio;
}

} // namespace

TPO_RMGWert::TPO_RMGWert(int Nummer, const TFxlinkEdition& Edition)
    : fw::TPO_Datensatz("RMG9000Wert " + std::to_string(Nummer), static_cast<fw::Word>(kWertBedeutung),
                        wertTabelle(Edition), wertItem),
      edition_(Edition) {}

// The key is compared as text, so the row gets a leading zero: Wert 65 with row 7 gives "6507" and
// sorts before row 12 with "6512", where "657" would sort after it. A missing column or row counts
// as 0.
std::string TPO_RMGWert::SortierSchluessel() {
    const auto* spalte = dynamic_cast<const TParamItemChar2*>(Items.Suche("Spalte"));
    std::int32_t zeile = 0;
    if (const fw::TParamItem* z = Items.Suche("Zeile")) fw::TextZuInteger(z->AttributText("Inhalt"), zeile);
    std::string s = std::to_string(spalte ? spalte->Wert : 0);
    if (zeile >= 0 && zeile < 10) s += '0';
    return s + std::to_string(zeile);
}

bool TPO_RMGWert::LeseVorgaben(const platform::IniFile& IniFile) {
    // An edition without value defaults reports success, not a failed read.
    if (!edition_.MitWertVorgaben) return true;
    return fw::VorlageLesen(Items, IniFile, std::string(kPrefix) + "_RMGWert");
}

TPO_ProtRMG::TPO_ProtRMG(const TProtokollArt& Art_, int Nummer, const TFxlinkEdition& Edition)
    : TPO_Protokoll(Art_, Nummer, Edition), edition_(Edition) {}

TPO_ProtRMG::~TPO_ProtRMG() = default;

fw::TParamKinder TPO_ProtRMG::GetKinder() {
    fw::TParamKinder kinder = TPO_Protokoll::GetKinder();
    if (nurItems_ || werte_.empty()) return kinder;
    // The cached order depends on the item contents, which form the keys, and on the set of
    // values; each has its own counter. The cache holds plain pointers into werte_, so a change to
    // that list has to raise werteStand_, or deleted values would be handed out.
    const std::uint64_t itemWerte = fw::ItemWertStand();
    if (!reihe_ || reihe_->ItemWerte != itemWerte || reihe_->Werte != werteStand_) {
        // Later values first, then a stable sort by key.
        std::vector<std::pair<std::string, TPO_RMGWert*>> reihe;
        reihe.reserve(werte_.size());
        // Of two values with the same column and row, the one created later comes first.
        for (auto it = werte_.rbegin(); it != werte_.rend(); ++it)
            reihe.emplace_back((*it)->SortierSchluessel(), it->get());
        std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        TReihe neu{itemWerte, werteStand_, {}};
        neu.Folge.reserve(reihe.size());
        for (const auto& r : reihe) neu.Folge.push_back(r.second);
        reihe_ = std::move(neu);
    }
    kinder.reserve(kinder.size() + reihe_->Folge.size());
    for (TPO_RMGWert* w : reihe_->Folge) kinder.emplace_back(w);
    return kinder;
}

bool TPO_ProtRMG::LeseIni(std::string_view Prefix, const fw::TSection& Sektion, const platform::IniFile* IniFile,
                          int Modus) {
    // The values have sections named after the protocol's, not after the
    // prefix alone: the framework reads the items only.
    nurItems_ = true;
    const bool ok = TPO_Protokoll::LeseIni(Prefix, Sektion, IniFile, Modus);
    nurItems_ = false;
    // Without a file or a callback the items alone count as a complete read.
    if (!ok || !IniFile || !WertNeu) return ok;
    const std::string eigene = SektionsName(Prefix);
    for (const fw::TDynamischeSektion& s :
         fw::DynamischeSektionen(*IniFile, eigene, [](std::int32_t b) { return b == kWertBedeutung; })) {
        TPO_RMGWert* w = WertNeu();
        // A section for which no value could be made is skipped. A failed read stops the loop, and
        // the values made up to then stay in the protocol.
        if (w && !fw::AusSektionLesen(*w, eigene, s, *IniFile, Modus)) return false;
    }
    return true;
}

void TPO_ProtRMG::SchreibeIni(std::string_view Prefix, platform::IniFile& IniFile, int Modus) {
    nurItems_ = true;
    TPO_Protokoll::SchreibeIni(Prefix, IniFile, Modus);
    nurItems_ = false;
    const std::string eigene = SektionsName(Prefix);
    // With the flag down again GetKinder also returns the values; the items among the children are
    // passed over because they are not objects. The value sections are therefore written in sorted
    // order, not in creation order.
    for (const fw::TParamKind& k : GetKinder())
        if (fw::TParamObjekt* o = k.Objekt()) o->SchreibeIni(eigene, IniFile, Modus);
}

// The defaults are read before the reference number is assigned, and just for an interactively
// made value; otherwise the number is left to the caller.
TPO_RMGWert& TPO_ProtRMG::WertAnlegen(int Nummer, bool Interaktiv) {
    werte_.push_back(std::make_unique<TPO_RMGWert>(Nummer, edition_));
    ++werteStand_;
    TPO_RMGWert& w = *werte_.back();
    w.VorgabenLesen();
    if (Interaktiv) w.RefNrVergeben();
    return w;
}

// An index out of range is ignored. The counter makes the next GetKinder rebuild its order without
// the deleted value.
void TPO_ProtRMG::WertLoeschen(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= werte_.size()) return;
    werte_.erase(werte_.begin() + Index);
    ++werteStand_;
}

// The head is read and checked before a value is made, so a wrong kind adds nothing. A failure
// after that returns false but leaves the new value in the list.
bool TPO_ProtRMG::WertLesenBinaer(fw::TStream& Stream) {
    const std::optional<fw::TBinaerKopf> kopf = fw::BinaerKopfLesen(Stream);
    if (!kopf || kopf->Bedeutung != kWertBedeutung || !WertNeu) return false;
    TPO_RMGWert* w = WertNeu();
    return w && w->LeseBinaer(Stream) && w->Gefuellt;
}

} // namespace fxlink
