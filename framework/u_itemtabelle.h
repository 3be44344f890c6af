#pragma once
// Records from tables: a record's typed items as rows of data (name, kind,
// limits, text length, unit and data type, first content), expanded in device
// order and created in that order. Every family writes its records this way.

#include "framework/data.h"
#include "framework/uparamobjekt.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class TParamItem;

// Kinds of typed items of the records.
enum class TItemArt : std::uint8_t {
    Byte,
    Word,
    WordSpecial,
    DWord,
    Int,
    Bool,
    String,
    LongString,
    Festpunkt,
    Export,
    Import,
    Ref,
};

// One item of a record, or a run of items. "%d" in the name stands for the
// run's number; a nested run has two numbers, the outer first. The rows of a
// record are in device order: that of GetKinder, of the binary record and of
// the keys in the object's section.
struct TItemDef {
    const char* Name;
    TItemArt Art;
    std::int16_t Von = 0, Bis = -1;    // run of the first number; none when Bis < Von
    std::int16_t Von2 = 0, Bis2 = -1;  // run of the second number inside the first
    bool MitMin = false;
    long double Min = 0;
    bool MitMax = false;
    long double Max = 0;
    // The limits are only stored: the first content stays even outside them.
    // Otherwise a limit moves a content outside it onto the limit.
    bool GrenzenOhneWert = false;
    std::uint16_t Einheit = 0;  // export and import items: unit code as created
    std::uint16_t DPTyp = 0;    // export and import items: data type as created
    // Export and import items: the unit field holds an entry length, which a
    // module-wide unit change leaves alone.
    bool Eintragslaenge = false;
    std::uint8_t MaxLaenge = 0;    // text items: most characters; 0 = the kind's own
    const char* Inhalt = nullptr;  // content at creation
    // Fixed-point items: most decimals of a content; -1 = the kind's own.
    std::int8_t Nachkommastellen = -1;
};

using TItemTabelle = std::span<const TItemDef>;

// A fixed record: its object name, meaning and items.
struct TRecordDef {
    const char* Name;
    std::int32_t Bedeutung;
    TItemTabelle Items;
};

// One item as created: the run expanded, the name filled in.
struct TItemZeile {
    std::string Name;
    const TItemDef* Def;
};
// The rows of a table expanded in device order; Nummer fills a "%d" of rows
// that are not runs (per-entity holders, for example).
std::vector<TItemZeile> ItemsAusrollen(TItemTabelle Tabelle, int Nummer = 0);

// Makes the bare item of a row whose kind is the family's own (a text item
// kept in another form, for example); null leaves the row to its table kind.
using TItemFabrik = std::unique_ptr<TParamItem> (*)(const TItemZeile& Zeile);

// A new item for one row: its kind (or the family's, from Fabrik), limits,
// field length and first content.
std::unique_ptr<TParamItem> ItemErzeugen(const TItemZeile& Zeile, TItemFabrik Fabrik = nullptr);

// A table without the rows of these names (row names as written, "%d"
// included), in the table's order. Older editions that lack items of the
// newest record take the newest table this way; the result lives as long as
// the process, one per table and list of names.
TItemTabelle OhneZeilen(TItemTabelle Tabelle, std::span<const char* const> Namen);

// A table with its rows of the names in Ersatz replaced by those rows, in the
// table's order: a family's differences to another family's record (other
// limits, say). A name the table lacks throws std::invalid_argument.
std::vector<TItemDef> MitErsetztenZeilen(TItemTabelle Tabelle, TItemTabelle Ersatz);

// The items of one table, created in its order; "%d" of a row that is no run
// takes Nummer.
class TItemListe {
public:
    TItemListe() = default;
    TItemListe(TItemTabelle Tabelle, int Nummer = 0, TItemFabrik Fabrik = nullptr) { Erzeugen(Tabelle, Nummer, Fabrik); }
    void Erzeugen(TItemTabelle Tabelle, int Nummer = 0, TItemFabrik Fabrik = nullptr);
    void KinderAnhaengen(TParamKinder& Kinder) const;
    // TParamObjekt::KinderVorab for these items.
    void Vorab(int Stufe) const;
    TParamItem* Suche(std::string_view Name) const;
    const std::vector<std::unique_ptr<TParamItem>>& Liste() const { return items_; }

private:
    std::vector<std::unique_ptr<TParamItem>> items_;
    // The binary length of each item, as made: an item's kind and field size
    // fix it, and the list neither replaces nor removes its items. Lists of
    // the same lengths share one array (the records of one kind, say).
    std::shared_ptr<const std::vector<std::int32_t>> binaerLaengen_;
};

// Every item reads its keys from a template section of the defaults file
// (defaults mode: access flags and RefNr); false, with the section named as
// the read error, when one cannot be read.
bool VorlageLesen(const TItemListe& Items, const platform::IniFile& IniFile, const std::string& Sektion);

// A record whose items come from a table: created, owned and listed in the
// table's order after the object's own children.
class TPO_Datensatz : public TParamObjekt {
public:
    TPO_Datensatz(std::string_view Name, Word Bedeutung, TItemTabelle Items, TItemFabrik Fabrik = nullptr);
    explicit TPO_Datensatz(const TRecordDef& Def, TItemFabrik Fabrik = nullptr)
        : TPO_Datensatz(Def.Name, static_cast<Word>(Def.Bedeutung), Def.Items, Fabrik) {}
    TParamKinder GetKinder() override;
    void KinderVorab(int Stufe) const override { Items.Vorab(Stufe); }

protected:
    TItemListe Items;
};

// Tables made of parts of others: the rows from the one named Von to the one
// named Bis, both included (empty when either is missing), and several
// tables joined in order (the caller keeps the vector as long as its records).
TItemTabelle Abschnitt(TItemTabelle Tabelle, std::string_view Von, std::string_view Bis);
std::vector<TItemDef> Verketten(std::initializer_list<TItemTabelle> Teile);

// Short forms for writing item tables.
namespace tabelle {

using A = TItemArt;

constexpr TItemDef I(const char* n, A a) { return {.Name = n, .Art = a}; }
// A run "%d" = von..bis.
constexpr TItemDef L(const char* n, A a, int von, int bis) {
    return {.Name = n, .Art = a, .Von = static_cast<std::int16_t>(von), .Bis = static_cast<std::int16_t>(bis)};
}
// A nested run "%d%d": the outer number von..bis, the inner von2..bis2.
constexpr TItemDef L2(const char* n, A a, int von, int bis, int von2, int bis2) {
    TItemDef d = L(n, a, von, bis);
    d.Von2 = static_cast<std::int16_t>(von2);
    d.Bis2 = static_cast<std::int16_t>(bis2);
    return d;
}
constexpr TItemDef Lauf(TItemDef d, int von, int bis) {
    d.Von = static_cast<std::int16_t>(von);
    d.Bis = static_cast<std::int16_t>(bis);
    return d;
}
constexpr TItemDef Minimum(TItemDef d, long double min) {
    d.MitMin = true;
    d.Min = min;
    return d;
}
constexpr TItemDef Maximum(TItemDef d, long double max) {
    d.MitMax = true;
    d.Max = max;
    return d;
}
constexpr TItemDef Grenzen(TItemDef d, long double min, long double max) { return Maximum(Minimum(d, min), max); }
// Limits that are only stored; the first content stays.
constexpr TItemDef FeldGrenzen(TItemDef d, long double min, long double max) {
    d = Grenzen(d, min, max);
    d.GrenzenOhneWert = true;
    return d;
}
constexpr TItemDef MitInhalt(TItemDef d, const char* inhalt) {
    d.Inhalt = inhalt;
    return d;
}
constexpr TItemDef MitLaenge(TItemDef d, int maxLaenge) {
    d.MaxLaenge = static_cast<std::uint8_t>(maxLaenge);
    return d;
}
// A fixed-point item with at most that many decimals.
constexpr TItemDef MitNachkommastellen(TItemDef d, int stellen) {
    d.Nachkommastellen = static_cast<std::int8_t>(stellen);
    return d;
}
// Export and import items: data type first, then unit.
constexpr TItemDef Exp(const char* n, int typ, int einheit) {
    return {.Name = n, .Art = A::Export, .Einheit = static_cast<std::uint16_t>(einheit),
            .DPTyp = static_cast<std::uint16_t>(typ)};
}
constexpr TItemDef Imp(const char* n, int typ, int einheit) {
    TItemDef d = Exp(n, typ, einheit);
    d.Art = A::Import;
    return d;
}
// An export item whose unit field holds the entry length of what it exports.
constexpr TItemDef ExpEintragslaenge(const char* n, int typ, int laenge) {
    TItemDef d = Exp(n, typ, laenge);
    d.Eintragslaenge = true;
    return d;
}

} // namespace tabelle

} // namespace fw
