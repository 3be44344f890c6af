#pragma once
// A block's parameters and export data points as rows. A parameter row holds
// its name, edit kind, caption string, item, unit, help context, creation
// rank and the exports created right after it; a row is present in the
// editions whose descriptor has its Nur flag set and its Ohne flag cleared
// (the form of the feature rows). TEintraege builds the present rows of a
// table for one block: parameters in creation rank (equal ranks keep the row
// order), children in row order, so the table is the block's display order.
// A family that takes another family's table applies its differences as
// changes (Ueberlagern), the way an edition row changes the newest descriptor;
// the table's captions come from the other family's strings, the changed
// ones from the family's own.

#include "framework/uparabasis.h"
#include "framework/uparamblock.h"
#include "framework/ustrings.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw {

class TParameter;
class TAufzaehlParameter;
class TEinheitParameter;
class TExportwert;

// IP: an IPv4 address; Pin: a PIN of digits; Passwort: a password of any
// characters (both masked, edited in their dialog); Kennwort: the numeric
// user lock; Eigen: the family's own parameter class, made by the row's
// Macher.
enum class TZeilenArt : std::uint8_t {
    Param, Einheit, Aufzaehl, JaNein, Import, Ref, Unterblock, IP, Pin, Passwort, Kennwort, Eigen
};

// What a row hands the maker of its family's own parameter class.
struct TParameterAngaben {
    std::string Name, Bezeichnung, Objekt, Item, Attribut;
    const void* Zusatz;  // the row's Zusatz
};
using TParameterMacher = std::unique_ptr<TParameter> (*)(TParameterAngaben Angaben);

// The edit kind of a row that keeps its parameter kind's own (edit for plain
// and unit parameters).
inline constexpr std::uint8_t BearbeitungDerArt = 0xFF;

// A choice of an enumeration, "value=text": the caption is Literal when set,
// else string Text, else the value itself.
struct TWertZeile {
    std::int64_t Wert;
    int Text = 0;
    const char* Literal = nullptr;
};

// Whether a row is present in the edition of descriptor D.
template <class D>
constexpr bool ZeileVorhanden(const D& Edition, bool D::*Nur, bool D::*Ohne) {
    return (!Nur || Edition.*Nur) && (!Ohne || !(Edition.*Ohne));
}

// An export data point. Its display name is string Name (0: empty), which the
// block's naming rule formats; Item with "%d" over Pfade > 0 is a run over
// the path numbers 1..Pfade, and Verbund rows run together, path by path.
template <class D>
struct TExportZeile {
    const char* Item;
    int Name = 0;
    int Datentyp = 0;                 // criterion "Datentyp" (0: none)
    int Groesse = 0;                  // criterion "Groesse" (0: none)
    bool Archiv = false;              // criterion "Art" 1
    const char* Kriterien = nullptr;  // further criteria "name=value|..."
    const char* Objekt = nullptr;     // null: the block's object
    // Format string of the naming rule (0: none); with Namensparameter the
    // format the parameter's content is put into: in a run its second
    // placeholder takes the path number, else string Richtung when set.
    int Format = 0;
    std::uint8_t Pfade = 0;
    std::uint8_t Verbund = 1;
    std::uint8_t Gruppe = 0;          // the family's grouping of exports
    std::uint8_t Richtung = 0;        // a second argument of the name (0: none)
    // The row name of a parameter of the block whose content names it (with
    // string Format). It must be a row of the block made before the export;
    // a row the edition lacks names nothing.
    const char* Namensparameter = nullptr;
    bool D::*Nur = nullptr;
    bool D::*Ohne = nullptr;
    // The export's instance number (0: the block's): fills "%d" of its name.
    int Nummer = 0;
};

// A parameter (or, with Unterblock, a child block the family makes). A name
// starting with "." follows the block's name; any other is whole.
template <class D>
struct TParamZeile {
    const char* Name;
    TZeilenArt Art;
    int Bezeichnung;                   // caption string
    const char* Item = nullptr;        // null: bound to no object and no item
    const char* Objekt = nullptr;      // null: the block's object
    int Einheit = 0;                   // of a unit parameter
    int Hilfe = 0;                     // help context; 0: the block's, else the framework's
    std::uint8_t Bearbeitung = BearbeitungDerArt;
    bool Sichtbar = true;
    bool Referenzierbar = false;       // entered in the list of referable parameters
    std::int16_t Rang = 0;             // creation rank
    std::span<const TWertZeile> Werte = {};
    std::span<const char* const> Kriterien = {};  // possible contents, "name=values" lines
    const char* Attribut = "Inhalt";
    bool D::*Nur = nullptr;
    bool D::*Ohne = nullptr;
    // Created right after the row, also when the row itself is absent.
    std::span<const TExportZeile<D>> Exporte = {};
    // The family's own data for the row, read by its rules.
    const void* Zusatz = nullptr;
    // Makes the parameter of an Eigen row.
    TParameterMacher Macher = nullptr;
    // The row's instance number (0: none): fills "%d" of its caption and item.
    int Nummer = 0;
    // The choices of an enumeration row are the units offered now (the
    // family lists them again on a unit change); Werte is then unused.
    bool Einheiten = false;
    // The strings of its caption and of its choices' captions (null: the plan's).
    std::string (*Texte)(int) = nullptr;
    std::string (*Wertetexte)(int) = nullptr;
};

// A change of one row of another family's table (rows of descriptor D) made
// by a family of descriptor F in its editions whose Nur flag is set and Ohne
// flag cleared: the rows of that name dropped, or given the fields set here
// (unset ones keep the row's: edit kind, visibility and choices too), and
// Davor, a row of the family's own, put once, before the first of them. Its
// caption and choices are the family's strings.
template <class D, class F>
struct TZeilenAenderung {
    const char* Name;
    bool Weg = false;
    const TParamZeile<D>* Davor = nullptr;
    std::optional<TZeilenArt> Art = std::nullopt;
    int Bezeichnung = 0;
    int Hilfe = 0;
    std::span<const char* const> Kriterien = {};
    bool F::*Nur = nullptr;
    bool F::*Ohne = nullptr;
    std::optional<std::uint8_t> Bearbeitung = std::nullopt;
    std::optional<bool> Sichtbar = std::nullopt;
    std::span<const TWertZeile> Werte = {};
};

// The rows of a table with the changes the edition has, in row order; every
// row no change names stays as it is. InReihe: the rows are created in row
// order (their ranks cleared), else by their ranks. Eigene: the family's
// strings, those of a changed caption or choice list and of the Davor rows
// (null: the plan's, like the table's). A change naming no row of the table
// throws std::invalid_argument.
template <class D, class F>
std::vector<TParamZeile<D>> Ueberlagern(std::span<const TParamZeile<D>> Zeilen, const F& Edition,
                                        std::type_identity_t<std::span<const TZeilenAenderung<D, F>>> Aenderungen,
                                        bool InReihe, std::string (*Eigene)(int) = nullptr);
// Throws std::invalid_argument: a change names a row the table lacks.
[[noreturn]] void ZeileFehlt(const char* Name);

// How one block is built from rows.
struct TBauplan {
    std::string Block;   // the block's name, prefix of "." names
    std::string Objekt;  // the block's object
    int Hilfe = 0;       // help context of rows that give none
    // Caption strings; LadeString when null.
    std::string (*Text)(int) = nullptr;
    // A row without item keeps the block's object name (false: bound to no
    // object either).
    bool ObjektOhneItem = true;
    // The block's instance number: fills "%d" of the items of the rows and
    // the names of the exports that have no number of their own.
    std::optional<int> Nummer = std::nullopt;
    // A second number of the block (its channel on a board, for example):
    // fills the second "%d" of those export names, after Nummer.
    std::optional<int> Zweitnummer = std::nullopt;
    // A value set the plan's exports belong to, when several sets share one
    // export table: Vorsatz goes before their items, and Satztext is the
    // second argument of their naming formats (as a row's Richtung).
    std::string Vorsatz = {};
    std::optional<std::string> Satztext = std::nullopt;
};

// One created export and the row it comes from (type-erased: the family
// casts Zeile back to its TExportZeile<D>).
struct TEintragExport {
    const void* Zeile;
    std::string Item;
    int Pfad;  // 0 outside a path run
    std::unique_ptr<TExportwert> Wert;
};

class TEintraege {
public:
    TEintraege();
    ~TEintraege();
    TEintraege(const TEintraege&) = delete;
    TEintraege& operator=(const TEintraege&) = delete;

    // Family rules applied while building; empty ones do nothing.
    // A sub-block row: the family's block (null: the edition has none).
    std::function<std::unique_ptr<TBasisParam>(const void* Zeile)> Unterblock;
    // After a parameter is made from its row.
    std::function<void(const void* Zeile, TParameter& Parameter)> Parameterregel;
    // The display name of an export (default: the row's Name string).
    std::function<std::string(const void* Zeile, int Pfad)> Exportname;
    // After an export is made, its criteria set.
    std::function<void(const void* Zeile, int Pfad, TExportwert& Wert)> Exportregel;

    // Creates the present rows of the edition, parameters by rank, each
    // followed by its present exports.
    template <class D, std::size_t N>
    void Bauen(const D& Edition, const TBauplan& Plan, std::span<const TParamZeile<D>, N> Zeilen);
    // Creates the present exports of a table, runs expanded.
    template <class D, std::size_t N>
    void ExporteBauen(const D& Edition, const TBauplan& Plan, std::span<const TExportZeile<D>, N> Zeilen);
    // Appends a child the block makes itself (a sub-block, for example).
    void Anhaengen(std::unique_ptr<TBasisParam> Kind);

    // The children in row order.
    TParamListe Liste() const;
    // By name as written in the rows ("." names after the block) or whole;
    // null when the edition lacks it.
    TBasisParam* Eintrag(std::string_view Name) const;
    TParameter* P(std::string_view Name) const;
    TAufzaehlParameter* Aufzaehl(std::string_view Name) const;
    TEinheitParameter* Einheit(std::string_view Name) const;
    // The content of a parameter; empty when the edition has none.
    std::string Inhalt(std::string_view Name) const;
    void Sichtbar(std::string_view Name, bool Wert) const;
    bool IstSichtbar(std::string_view Name) const;
    // Visibility of several; names the edition lacks are skipped.
    void Zeigen(std::initializer_list<const char*> Namen, bool Wert) const;

    const std::vector<TEintragExport>& Exporte() const { return exporte_; }
    // By item (a run's item with its path number); null when absent.
    TExportwert* Export(std::string_view Item) const;

private:
    struct TRohzeile {
        const void* Zeile;
        const char* Name;
        TZeilenArt Art;
        int Bezeichnung;
        const char* Item;
        const char* Objekt;
        int Einheit, Hilfe;
        std::uint8_t Bearbeitung;
        bool Sichtbar, Referenzierbar;
        std::span<const TWertZeile> Werte;
        std::span<const char* const> Kriterien;
        const char* Attribut;
        const void* Zusatz;
        TParameterMacher Macher;
        int Nummer;
        bool Einheiten;
        std::string (*Texte)(int);
        std::string (*Wertetexte)(int);
    };
    struct TRohexport {
        const void* Zeile;
        const char* Item;
        int Name, Datentyp, Groesse;
        bool Archiv;
        const char* Kriterien;
        const char* Objekt;
        int Format;
        std::uint8_t Pfade, Verbund, Richtung;
        const char* Namensparameter;
        bool Vorhanden;
        int Nummer;
    };
    template <class D>
    static TRohexport roh(const D& Edition, const TExportZeile<D>& z) {
        return {&z,       z.Item,  z.Name,    z.Datentyp, z.Groesse,         z.Archiv,
                z.Kriterien, z.Objekt, z.Format, z.Pfade, z.Verbund, z.Richtung, z.Namensparameter,
                ZeileVorhanden(Edition, z.Nur, z.Ohne), z.Nummer};
    }
    // Rows in row order with their rank and the exports after each.
    struct TGeplant {
        TRohzeile Zeile;
        bool Vorhanden;
        std::int16_t Rang;
        std::vector<TRohexport> Exporte;
    };
    void bauen(const TBauplan& Plan, std::vector<TGeplant>& Zeilen);
    void exporteBauen(const TBauplan& Plan, std::span<const TRohexport> Zeilen);
    std::unique_ptr<TParameter> parameter(const TBauplan& Plan, const TRohzeile& z) const;
    TParameter* namensparameter(const char* Name) const;
    // The format an export's naming parameter is put into.
    static std::string namensformat(const TBauplan& Plan, const TRohexport& x, int Pfad);
    static std::string text(const TBauplan& Plan, int Nummer);
    std::string voll(std::string_view Name) const;

    TBauplan plan_;
    std::vector<std::pair<std::string, std::unique_ptr<TBasisParam>>> eintraege_;
    std::vector<TEintragExport> exporte_;
    // Full names of the rows built so far, present or not.
    std::vector<std::string> zeilennamen_;
    // While Bauen runs: its rows in row order, and what is made of them.
    struct TImBau {
        std::string Name;
        bool Vorhanden;
        TBasisParam* Gemacht;
        bool Fertig = false;
    };
    std::vector<TImBau> im_bau_;
};

template <class D, std::size_t N>
void TEintraege::Bauen(const D& Edition, const TBauplan& Plan, std::span<const TParamZeile<D>, N> Zeilen) {
    std::vector<TGeplant> geplant;
    geplant.reserve(Zeilen.size());
    for (const TParamZeile<D>& z : Zeilen) {
        TGeplant g{{&z, z.Name, z.Art, z.Bezeichnung, z.Item, z.Objekt, z.Einheit, z.Hilfe, z.Bearbeitung, z.Sichtbar,
                    z.Referenzierbar, z.Werte, z.Kriterien, z.Attribut, z.Zusatz, z.Macher, z.Nummer, z.Einheiten,
                    z.Texte, z.Wertetexte},
                   ZeileVorhanden(Edition, z.Nur, z.Ohne),
                   z.Rang,
                   {}};
        for (const TExportZeile<D>& x : z.Exporte) g.Exporte.push_back(roh(Edition, x));
        geplant.push_back(std::move(g));
    }
    bauen(Plan, geplant);
}

template <class D, std::size_t N>
void TEintraege::ExporteBauen(const D& Edition, const TBauplan& Plan, std::span<const TExportZeile<D>, N> Zeilen) {
    std::vector<TRohexport> r;
    r.reserve(Zeilen.size());
    for (const TExportZeile<D>& x : Zeilen) r.push_back(roh(Edition, x));
    exporteBauen(Plan, r);
}

template <class D, class F>
std::vector<TParamZeile<D>> Ueberlagern(std::span<const TParamZeile<D>> Zeilen, const F& Edition,
                                        std::type_identity_t<std::span<const TZeilenAenderung<D, F>>> Aenderungen,
                                        bool InReihe, std::string (*Eigene)(int)) {
    const auto gleich = [](const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; };
    for (const TZeilenAenderung<D, F>& a : Aenderungen) {
        bool gefunden = false;
        for (const TParamZeile<D>& z : Zeilen) gefunden = gefunden || gleich(z.Name, a.Name);
        if (!gefunden) ZeileFehlt(a.Name);
    }
    std::vector<TParamZeile<D>> out;
    out.reserve(Zeilen.size() + Aenderungen.size());
    std::vector<bool> eingefuegt(Aenderungen.size());
    for (const TParamZeile<D>& z : Zeilen) {
        TParamZeile<D> neu = z;
        bool weg = false;
        for (std::size_t i = 0; i < Aenderungen.size(); ++i) {
            const TZeilenAenderung<D, F>& a = Aenderungen[i];
            if (!gleich(z.Name, a.Name) || !ZeileVorhanden(Edition, a.Nur, a.Ohne)) continue;
            if (a.Davor && !eingefuegt[i]) {
                TParamZeile<D> davor = *a.Davor;
                if (!davor.Texte) davor.Texte = Eigene;
                if (!davor.Wertetexte) davor.Wertetexte = Eigene;
                out.push_back(davor);
            }
            eingefuegt[i] = true;
            weg = weg || a.Weg;
            if (a.Art) neu.Art = *a.Art;
            if (a.Bezeichnung) {
                neu.Bezeichnung = a.Bezeichnung;
                neu.Texte = Eigene;
            }
            if (a.Hilfe) neu.Hilfe = a.Hilfe;
            if (!a.Kriterien.empty()) neu.Kriterien = a.Kriterien;
            if (a.Bearbeitung) neu.Bearbeitung = *a.Bearbeitung;
            if (a.Sichtbar) neu.Sichtbar = *a.Sichtbar;
            if (!a.Werte.empty()) {
                neu.Werte = a.Werte;
                neu.Wertetexte = Eigene;
            }
        }
        if (!weg) out.push_back(neu);
    }
    if (InReihe)
        for (TParamZeile<D>& z : out) z.Rang = 0;
    return out;
}

// A block whose children are its rows, in row order.
class TZeilenBlock : public TParameterBlock {
public:
    TZeilenBlock(std::string Name, std::string Bezeichnung, std::uint8_t Bearbeitungsart = BearbeitungKeine)
        : TParameterBlock(std::move(Name), std::move(Bezeichnung), Bearbeitungsart) {}
    TParamListe GetKinder() override { return Eintraege.Liste(); }
    TEintraege Eintraege;
};

// Value lines "value=caption" of a choice list.
void WerteSetzen(TAufzaehlParameter& Parameter, std::span<const TWertZeile> Werte, std::string (*Text)(int) = nullptr);

// Fills "%d" with the path number and leaves every other placeholder alone.
std::string PfadEinsetzen(std::string_view Format, int Pfad);

} // namespace fw
