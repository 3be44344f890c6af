/*
 * Turns rows of item tables into the typed items of a record. ItemsAusrollen expands runs into
 * single named rows, ItemErzeugen makes one item from each, and TItemListe owns the items together
 * with their binary lengths, which TPO_Datensatz hands out as children. The other functions derive
 * new tables from existing ones or fill the items from an ini section. Two process-wide stores,
 * each behind its own mutex, keep the reduced tables and the shared length arrays.
 */
#include "framework/u_itemtabelle.h"

#include "framework/uSection.h"
#include "framework/uparamitem.h"
#include "framework/uparamitem_bool.h"
#include "framework/uparamitem_byte.h"
#include "framework/uparamitem_dword.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamitem_string.h"
#include "framework/uparamitem_word.h"
#include "framework/uparamitem_word_special.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <optional>

namespace fw {
namespace {

std::string nameMit(const char* Format, int a) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, Format, a);
    return puffer;
}

std::string nameMit(const char* Format, int a, int b) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, Format, a, b);
    return puffer;
}

} // namespace

TItemTabelle OhneZeilen(TItemTabelle Tabelle, std::span<const char* const> Namen) {
    if (Namen.empty()) return Tabelle;
    std::string schluessel;
    // The line break keeps the joined names apart, so the lists AB, C and A, BC get different
    // keys. The order of the names counts as well.
    for (const char* n : Namen) schluessel += std::string(n) + '\n';
    static std::mutex sperre;
    static std::map<std::pair<const TItemDef*, std::string>, std::vector<TItemDef>> tabellen;
    const std::lock_guard<std::mutex> halten(sperre);
    // A std::map never moves its entries, so a span handed out earlier stays valid when further
    // tables are added. The lock is held until a new entry is filled, so no other thread gets it
    // half built.
    auto [it, neu] = tabellen.try_emplace({Tabelle.data(), schluessel});
    if (neu)
        for (const TItemDef& d : Tabelle)
            if (std::none_of(Namen.begin(), Namen.end(), [&d](const char* n) { return std::string_view(n) == d.Name; }))
                it->second.push_back(d);
    return it->second;
}

std::vector<TItemDef> MitErsetztenZeilen(TItemTabelle Tabelle, TItemTabelle Ersatz) {
    std::vector<TItemDef> v(Tabelle.begin(), Tabelle.end());
    for (const TItemDef& e : Ersatz) {
        // Only the first row of that name is replaced; a later row with the same name stays.
        const auto d = std::find_if(v.begin(), v.end(), [&](const TItemDef& x) { return std::string_view(x.Name) == e.Name; });
        if (d == v.end()) throw std::invalid_argument(std::string("the table has no item ") + e.Name);
        *d = e;
    }
    return v;
}

// Each result points back to its row through Def, so the table must outlive the returned rows.
std::vector<TItemZeile> ItemsAusrollen(TItemTabelle Tabelle, int Nummer) {
    std::vector<TItemZeile> zeilen;
    for (const TItemDef& d : Tabelle) {
        if (d.Bis < d.Von) {
            const std::string name(d.Name);
            // A name without "%d" is taken over directly and so is not bound by the 96-byte buffer
            // of nameMit, which cuts longer names.
            zeilen.push_back({name.find("%d") == std::string::npos ? name : nameMit(d.Name, Nummer), &d});
            continue;
        }
        for (int a = d.Von; a <= d.Bis; ++a) {
            if (d.Bis2 < d.Von2) {
                zeilen.push_back({nameMit(d.Name, a), &d});
                continue;
            }
            // The inner number runs fastest: Von 1, Bis 2, Von2 1, Bis2 3 with the name X%d%d
            // gives X11, X12, X13, X21, X22, X23.
            for (int b = d.Von2; b <= d.Bis2; ++b) zeilen.push_back({nameMit(d.Name, a, b), &d});
        }
    }
    return zeilen;
}

std::unique_ptr<TParamItem> ItemErzeugen(const TItemZeile& Zeile, TItemFabrik Fabrik) {
    const TItemDef& d = *Zeile.Def;
    const std::string& n = Zeile.Name;
    // The family's factory is asked first; the table kind is used only when it returns null. The
    // settings below apply to items from either source.
    std::unique_ptr<TParamItem> item = Fabrik ? Fabrik(Zeile) : nullptr;
    if (!item) switch (d.Art) {
    case TItemArt::Byte: item = std::make_unique<TParamItemByte>(n); break;
    case TItemArt::Word: item = std::make_unique<TParamItemWord>(n); break;
    case TItemArt::WordSpecial: item = std::make_unique<TParamItemWordSpecial>(n); break;
    case TItemArt::DWord: item = std::make_unique<TParamItemDWord>(n); break;
    case TItemArt::Int: item = std::make_unique<TParamItemInt>(n); break;
    case TItemArt::Bool: item = std::make_unique<TParamItemBool>(n); break;
    case TItemArt::String: item = std::make_unique<TParamItemString>(n); break;
    case TItemArt::LongString: item = std::make_unique<TParamItemLongString>(n); break;
    case TItemArt::Festpunkt: item = std::make_unique<TParamItemFestpunkt>(n); break;
    case TItemArt::Export: item = std::make_unique<TParamItemExport>(n, d.Einheit, d.DPTyp); break;
    case TItemArt::Import: item = std::make_unique<TParamItemImport>(n, d.Einheit, d.DPTyp); break;
    case TItemArt::Ref: item = std::make_unique<TParamItemRef>(n); break;
    }
    // These casts test the item actually made, since a factory may return another kind than the
    // row names. A field that does not fit the item's class is ignored.
    if (d.MaxLaenge)
        if (auto* text = dynamic_cast<TParamItemTextFeld*>(item.get())) text->MaxLaenge = d.MaxLaenge;
    if (d.Nachkommastellen >= 0)
        if (auto* fest = dynamic_cast<TParamItemFestpunkt*>(item.get())) fest->MaxNachkommastellen = d.Nachkommastellen;
    if (d.Eintragslaenge)
        if (auto* dp = dynamic_cast<TParamItemDatenpunkt*>(item.get())) dp->Eintragslaenge = true;
    if (d.GrenzenOhneWert) {
        item->SetGrenzen(d.MitMin ? std::optional<long double>(d.Min) : std::nullopt,
                         d.MitMax ? std::optional<long double>(d.Max) : std::nullopt);
    } else {
        if (d.MitMin) item->SetMin(d.Min);
        if (d.MitMax) item->SetMax(d.Max);
    }
    // The content is set after field length, decimals and limits are in place. Null leaves what
    // the item holds by itself, while an empty string is still set.
    if (d.Inhalt) item->SetAttribut("Inhalt", d.Inhalt);
    return item;
}

namespace {

// The one array of these lengths in the library: few shapes of records, each
// array read by all records of its shape, so it stays in the cache while the
// length of a large image is summed. Every list holds its array, so a record
// freed after the table, while the library unloads, still finds it.
struct TNachInhalt {
    using is_transparent = void;
    using TZeiger = std::shared_ptr<const std::vector<std::int32_t>>;
    // Orders the arrays by their numbers, not by address, so equal arrays count as one entry. The
    // mixed overloads let find take a plain vector without first making a shared one.
    bool operator()(const TZeiger& a, const TZeiger& b) const { return *a < *b; }
    bool operator()(const TZeiger& a, const std::vector<std::int32_t>& b) const { return *a < b; }
    bool operator()(const std::vector<std::int32_t>& a, const TZeiger& b) const { return a < *b; }
};

std::shared_ptr<const std::vector<std::int32_t>> laengenGeteilt(std::vector<std::int32_t> Laengen) {
    static std::mutex sperre;
    static std::set<TNachInhalt::TZeiger, TNachInhalt> alle;
    const std::lock_guard<std::mutex> gesperrt(sperre);
    // Two records with lengths 2, 4, 4 get the same pointer. The arrays are const because a change
    // would reach each list that shares them.
    if (auto da = alle.find(Laengen); da != alle.end()) return *da;
    return *alle.insert(std::make_shared<const std::vector<std::int32_t>>(std::move(Laengen))).first;
}

} // namespace

void TItemListe::Erzeugen(TItemTabelle Tabelle, int Nummer, TItemFabrik Fabrik) {
    // A further call appends to the list. The present lengths are copied first because the shared
    // array may belong to other lists too.
    std::vector<std::int32_t> laengen = binaerLaengen_ ? *binaerLaengen_ : std::vector<std::int32_t>{};
    const std::vector<TItemZeile> zeilen = ItemsAusrollen(Tabelle, Nummer);
    // The list made at its full size before its items, so it lies beside them.
    items_.reserve(items_.size() + zeilen.size());
    for (const TItemZeile& z : zeilen) {
        items_.push_back(ItemErzeugen(z, Fabrik));
        // Pushed in step with the item, so index k means the same item in both lists;
        // KinderAnhaengen relies on this.
        laengen.push_back(items_.back()->GetBinaerLaenge(false));
    }
    binaerLaengen_ = laengenGeteilt(std::move(laengen));
}

void TItemListe::KinderAnhaengen(TParamKinder& Kinder) const {
    // An empty list never enters the loop, so the length pointer, still null before Erzeugen, is
    // not followed. The children get plain pointers; the items stay owned by this list.
    for (std::size_t k = 0; k < items_.size(); ++k) Kinder.emplace_back(items_[k].get(), (*binaerLaengen_)[k]);
}

void TItemListe::Vorab(int Stufe) const {
    if (items_.empty()) return;
    // Stage 0 fetches only the array of pointers. Other stages read that array to fetch the start
    // of each item and the bytes from offset 64, so they gain when stage 0 ran earlier.
    // Prefetching is a hint and changes no state.
    if (Stufe == 0) {
        __builtin_prefetch(items_.data());
        return;
    }
    for (const auto& i : items_) {
        __builtin_prefetch(i.get());
        __builtin_prefetch(reinterpret_cast<const char*>(i.get()) + 64);
    }
}

// Searches in table order and returns the first match or null. The item remains owned by the list.
TParamItem* TItemListe::Suche(std::string_view Name) const {
    for (const auto& i : items_)
        if (NameGleich(i->Name, Name)) return i.get();
    return nullptr;
}

TPO_Datensatz::TPO_Datensatz(std::string_view Name, Word Bedeutung, TItemTabelle Tabelle, TItemFabrik Fabrik)
    : TParamObjekt(Name, Bedeutung), Items(Tabelle, 0, Fabrik) {}

TParamKinder TPO_Datensatz::GetKinder() {
    TParamKinder kinder = TParamObjekt::GetKinder();
    Items.KinderAnhaengen(kinder);
    return kinder;
}

bool VorlageLesen(const TItemListe& Items, const platform::IniFile& IniFile, const std::string& Sektion) {
    const TSection sektion(&IniFile, Sektion);
    for (const std::unique_ptr<TParamItem>& item : Items.Liste()) {
        // Stops at the first item that fails; items before it keep what they have read.
        if (!item->LeseIni(sektion, &IniFile, ModusVorgaben)) {
            LeseFehlerSektionSetzen(Sektion);
            return false;
        }
    }
    return true;
}

TItemTabelle Abschnitt(TItemTabelle Tabelle, std::string_view Von, std::string_view Bis) {
    std::size_t von = Tabelle.size();
    for (std::size_t i = 0; i < Tabelle.size(); ++i) {
        // The start is fixed at the first row named Von, and a Bis before it is passed over. In A,
        // B, C, D the call with B and C gives von 1 and i 2, so two rows; equal names give one
        // row. The result is a view into the given table, not a copy.
        if (von == Tabelle.size() && Von == Tabelle[i].Name) von = i;
        if (von < Tabelle.size() && Bis == Tabelle[i].Name) return Tabelle.subspan(von, i - von + 1);
    }
    return {};
}

std::vector<TItemDef> Verketten(std::initializer_list<TItemTabelle> Teile) {
    std::vector<TItemDef> v;
    // Rows are copied, but their name and content pointers still refer to the original strings.
    for (TItemTabelle t : Teile) v.insert(v.end(), t.begin(), t.end());
    return v;
}

} // namespace fw
