#pragma once
// The entries of a converter block as data: parameter rows in creation order
// (which fixes the P-numbers), each followed by the export data points created
// right after it, and the order of the children as a list of keys. Shared with
// the orifice converters, whose blocks are other rows.
#include "framework/uparabasis.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TExportwert;
class TParameter;
} // namespace fw

namespace convmod {

enum class TParamArt : std::uint8_t { Feld, Einheit, Aufzaehl, JaNein, Import, Ref, Unterblock };

// A value line "value=text of string n".
struct TWertText {
    std::int64_t Wert;
    int Text;
};

// An export data point: display name string, formatted with the instance
// digit (and with Richtung as a second, number argument when it is not 0).
struct TExportZeile {
    const char* Item;
    int Name;
    int Datentyp;
    std::uint8_t Gruppe = 0;  // the block's availability group
    std::uint8_t Richtung = 0;
    bool Archiv = false;      // criterion Art 1
    const char* Objekt = nullptr;  // null: the block's object
    bool (*Vorhanden)() = nullptr; // null: in every edition
};

struct TParamZeile {
    // A name starting with "." follows the block's name; any other is whole.
    const char* Name;
    TParamArt Art;
    int Bezeichnung;
    const char* Item = nullptr;
    const char* Objekt = nullptr;  // null: the block's object
    int Hilfe = 0;                 // 0: the profile's
    int Einheit = 0;               // of a unit parameter
    bool Sichtbar = true;
    std::span<const TWertText> Werte = {};
    std::span<const char* const> Kriterien = {};  // of an import: "name=values" lines
    bool (*Vorhanden)() = nullptr;                // null: in every edition
    // Created right after the entry (also when the entry itself is absent).
    std::span<const TExportZeile> Exporte = {};
};

class TEintraege {
public:
    TEintraege();
    ~TEintraege();
    TEintraege(const TEintraege&) = delete;
    TEintraege& operator=(const TEintraege&) = delete;

    // Creates the rows; a sub-block row asks Unterblock (which may answer
    // null: the edition has no such block).
    using TUnterblock = std::unique_ptr<fw::TBasisParam> (*)(const TParamZeile& Zeile);
    void Bauen(const std::string& Block, const std::string& Objekt, std::span<const TParamZeile> Zeilen,
               TUnterblock Unterblock = nullptr);

    // The entries of these names (full names) that exist, in that order.
    fw::TParamListe Liste(std::span<const char* const> Namen) const;
    fw::TBasisParam* Eintrag(std::string_view Name) const;
    fw::TParameter* P(std::string_view Name) const;
    // The content of a parameter; empty when the edition has none.
    std::string Inhalt(std::string_view Name) const;
    void Sichtbar(std::string_view Name, bool Wert) const;
    bool IstSichtbar(std::string_view Name) const;

    // The export data points in creation order with the row of each.
    struct TExport {
        const TExportZeile* Zeile;
        std::unique_ptr<fw::TExportwert> Wert;
    };
    const std::vector<TExport>& Exporte() const { return exporte_; }
    fw::TExportwert* Export(std::string_view Item) const;

private:
    std::string block_;
    std::vector<std::pair<std::string, std::unique_ptr<fw::TBasisParam>>> eintraege_;
    std::vector<TExport> exporte_;
};

// A lower and an upper limit that refuse, silently, a content putting the
// lower one above the upper one (a non-number is refused too).
void GrenzenPaar(fw::TParameter* Unten, fw::TParameter* Oben);

// A parameter whose caption and unit differ for a mass meter; a caption 0
// stays, a unit 0 is none.
struct TMasseZeile {
    const char* Name;
    int Volumen, Masse;
    int EinheitVolumen = 0, EinheitMasse = 0;
};
void MasseUmschalten(const TEintraege& Eintraege, const std::string& Block, std::span<const TMasseZeile> Zeilen,
                     bool Masse);

// The display name of an export row for this instance.
std::string ExportName(const TExportZeile& Zeile);

} // namespace convmod
