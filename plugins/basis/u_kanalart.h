#pragma once
// The parameters and exports of a channel kind as data: one table of
// parameters and one of exports per kind, in creation order, with what the
// editions leave out. TKanalElemente builds them for a block; TPB_Kanalart is
// the channel block of a kind built from its tables.

#include "plugins/basis/edition_kanaele.h"
#include "plugins/basis/u_pb_eakanal.h"

#include "framework/ulisten.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TParameter;
class TAufzaehlParameter;
class TEinheitParameter;
class TImportParameter;
class TExportwert;
} // namespace fw

namespace basis {

// A row exists in the editions whose flag is set (Nur) or not set (Ohne).
using TMerkmal = bool TKanalMerkmale::*;

enum class TParamArt : std::uint8_t { Param, Aufzaehl, JaNein, Einheit, Import };

struct TKanalParamDef {
    const char* Schluessel;  // suffix after the block name, ".REFSTRING"
    TParamArt Art;
    int Bezeichnung;         // caption string
    const char* Item;        // null: bound to no object and no item
    std::uint8_t Bearbeitung;
    int Hilfe = 0;           // help context; 0 keeps the framework's
    int Einheit = 0;         // unit of a TEinheitParameter
    // Value lines "value=text|...": "@n" is the text of string n.
    const char* Werte = nullptr;
    // Criteria lines of an import, "|"-separated.
    const char* Kriterien = nullptr;
    bool Sichtbar = true;
    // Shown only on these board codes ("48,55"), decided at creation.
    const char* Karten = nullptr;
    // Fallback caption string (formatted with the name arguments) and the
    // format with which the channel's name replaces it (0: "%s").
    int Ersatz = 0;
    int Format = 0;
    const char* Attribut = "Inhalt";
    TMerkmal Nur = nullptr;
    TMerkmal Ohne = nullptr;
};

// Which exports a Plivex path rule switches.
enum class TExportGruppe : std::uint8_t { Immer, Diagnose, Pfad };

struct TKanalExportDef {
    const char* Item;       // "%d" is the path number
    int Name;               // base name string (name arguments); 0: empty
    int Format;             // name format string (0: "%s"); its "%d" is the path number
    const char* Kriterien;  // "Datentyp=7|Art=4"
    // Run over the paths 1..Pfade; Verbund rows run together, path by path.
    std::uint8_t Pfade = 0;
    std::uint8_t Verbund = 1;
    TExportGruppe Gruppe = TExportGruppe::Immer;
    TMerkmal Nur = nullptr;
    TMerkmal Ohne = nullptr;
};

const TKanalMerkmale& Kanalmerkmale();
bool ZeileVorhanden(TMerkmal Nur, TMerkmal Ohne);

// The parameters and exports of one block, made from its tables.
class TKanalElemente {
public:
    struct TExport {
        std::unique_ptr<fw::TExportwert> Wert;
        std::string Item;
        const TKanalExportDef* Def;
        int Pfad;  // 0 outside a path run
    };

    TKanalElemente();
    ~TKanalElemente();

    // Makes the rows the edition carries, in table order. The name arguments
    // A, B fill the fallback captions and the exports' base names; Kartencode
    // decides the board-dependent visibility. Every export and every fallback
    // caption takes .REFSTRING as name parameter.
    void Bauen(const std::string& BlockName, const std::string& Objekt, int A, int B,
               const std::string& Kartencode, std::span<const TKanalParamDef> Parameter,
               std::span<const TKanalExportDef> Exporte);

    std::vector<std::unique_ptr<fw::TParameter>> Parameter;
    std::vector<std::string> Schluessel;
    std::vector<TExport> Exporte;

    // By suffix or export item; null when the edition lacks it.
    fw::TParameter* P(std::string_view Schluessel) const;
    fw::TAufzaehlParameter* Aufzaehl(std::string_view Schluessel) const;
    fw::TEinheitParameter* Einheit(std::string_view Schluessel) const;
    fw::TExportwert* E(std::string_view Item) const;

    // The parameters in creation order, or in the order of the keys given.
    fw::TParamListe Liste(std::span<const char* const> Reihenfolge = {}) const;
    // Whether Id is the data-point id (16 bits) of the bound export of Item.
    bool IstDatenpunkt(std::string_view Item, int Id) const;
    // Visibility of a list of parameters; keys the edition lacks are skipped.
    void Zeigen(std::initializer_list<const char*> Schluessel, bool Sichtbar) const;
};

// How a kind's block is made: its kind index, tables and shared rules.
struct TKanalblockDef {
    int Kanaltyp;
    std::span<const TKanalParamDef> Parameter;
    std::span<const TKanalExportDef> Exporte;
    // Default name string set when .REFSTRING is emptied (0: no reset).
    int NamensReset = 0;
    // Child order by key; empty: creation order.
    std::span<const char* const> Kinder = {};
    // The group export that answers the sub-list question; null: none.
    const char* Gruppe = nullptr;
    // The edition flag without which there is no such group.
    TMerkmal GruppeNur = nullptr;
};

class TPB_Kanalart : public TPB_EAKanal {
public:
    TPB_Kanalart(TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz, const TKanalblockDef& Def);
    ~TPB_Kanalart() override;

    fw::TParamListe GetKinder() override;
    bool IstSubListe(int SubListeId) override;

    TKanalElemente Elemente;

protected:
    // "connected to" TAB the board, slot and channel.
    std::string Anschlusszeile() const;
    // The sub list of a group: the "connected to" line, when the edition has
    // it the "Operating mode" line with Betriebsart, then the visible
    // parameters under the calibration switch.
    void GruppenZeilen(fw::TStringListe& Liste, const std::string& Betriebsart, bool MitBetriebsart);
    // The base's lines: "connected to" (when the edition has it), then the
    // visible parameters under the calibration switch.
    void BasisZeilen(fw::TStringListe& Liste, int SubListeId) { TPB_EAKanal::EichListeSammeln(Liste, SubListeId); }
    // The meter channels' lines: for the group the base's lines and, when the
    // edition has it, the "Operating mode" line; for the flow-direction group
    // one line " " TAB the card text; nothing for any other id.
    void ZaehlerZeilen(fw::TStringListe& Liste, int SubListeId, const std::string& Betriebsart, bool MitBetriebsart);
    void RefStringGesetzt(const std::string& Text);
    // The curve rule: "1" (quadratic) shows the third support point
    // (.STUETZPUNKT3_WERT, .STUETZPUNKT3_STROM), "0" hides it, others leave it.
    void DritterStuetzpunkt(const std::string& Kennlinie);

    const TKanalblockDef& Def;
};

// The unit code after the last dot of a link text; false when there is none.
bool LinkEinheit(const std::string& Link, int& Einheit);

// Fills "%d" with the path number and leaves "%s" (a user's name later) alone.
std::string PfadEinsetzen(std::string_view Format, int Pfad);

} // namespace basis
