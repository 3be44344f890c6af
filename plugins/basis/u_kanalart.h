#pragma once
// The parameters and exports of a channel kind as rows: one table of
// parameters per kind in display order (Rang the creation order) and one of
// exports in creation order, with what the editions leave out; TPB_Kanalart is
// the channel block of a kind built from its tables, its rows shown in table
// order.

#include "plugins/basis/edition_kanaele.h"
#include "plugins/basis/u_pb_eakanal.h"

#include "framework/u_zeilen.h"
#include "framework/ulisten.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace basis {

// The parameters and exports of a channel kind as rows; the channel features
// decide which an edition has.
using TMerkmal = bool TKanalMerkmale::*;
using TKanalZeile = fw::TParamZeile<TKanalMerkmale>;
using TKanalExport = fw::TExportZeile<TKanalMerkmale>;

// A choice whose value is a decimal number ("0,01"), with its caption string.
struct TDezimalwert {
    const char* Wert;
    int Text;
};

// The family's data of a parameter row (its Zusatz).
struct TKanalZusatz {
    // Shown only on these board codes ("48,55"), decided at creation.
    const char* Karten = nullptr;
    // Fallback caption string (formatted with the name arguments) and the
    // format with which the channel's name replaces it (0: "%s").
    int Ersatz = 0;
    int Format = 0;
    // Choices with decimal values, after the row's own.
    std::span<const TDezimalwert> Dezimalwerte = {};
};

// The channel's name: it names every export of a kind (Namensparameter of
// its rows, with their Format; a run's "%d" the path number).
inline constexpr const char* Kanalname = ".REFSTRING";

// The groups of exports a Plivex path rule switches (Gruppe of an export row).
inline constexpr std::uint8_t GruppeDiagnose = 1;
inline constexpr std::uint8_t GruppePfad = 2;

// Value lists and criteria several kinds share.
inline constexpr fw::TWertZeile WerteKennlinie[] = {{0, 12}, {1, 13}};
inline constexpr fw::TWertZeile WerteSample[] = {{1, 23}, {0, 24}};
inline constexpr const char* KriterienMeldung[] = {"Datentyp=4"};

// Makes the rows the channel features carry into Elemente, by rank. The
// numbers A, B fill the fallback captions and the exports' base names;
// Kartencode decides the board-dependent visibility. Every fallback caption
// takes the channel's name as name parameter.
void KanalBauen(const TKanalMerkmale& Merkmale, fw::TEintraege& Elemente, const std::string& Block,
                const std::string& Objekt, int A, int B, const std::string& Kartencode,
                std::span<const TKanalZeile> Parameter, std::span<const TKanalExport> Exporte);
// Whether Id is the data-point id (16 bits) of the bound export of Item.
bool IstDatenpunkt(const fw::TEintraege& Elemente, std::string_view Item, int Id);
// The row of a created export.
inline const TKanalExport& ExportZeile(const fw::TEintragExport& Export) {
    return *static_cast<const TKanalExport*>(Export.Zeile);
}

// How a kind's block is made: its kind index, tables and shared rules.
struct TKanalblockDef {
    int Kanaltyp;
    std::span<const TKanalZeile> Parameter;
    std::span<const TKanalExport> Exporte;
    // Default name string set when .REFSTRING is emptied (0: no reset).
    int NamensReset = 0;
    // The group export that answers the sub-list question; null: none.
    const char* Gruppe = nullptr;
    // The edition flag without which there is no such group.
    TMerkmal GruppeNur = nullptr;
};

class TPB_Kanalart : public TPB_EAKanal {
public:
    TPB_Kanalart(const TBasisEdition& Edition, TPB_EAKarte* Karte, int Kanalnummer, int Kartenplatz,
                 const TKanalblockDef& Def);
    ~TPB_Kanalart() override;

    fw::TParamListe GetKinder() override;
    bool IstSubListe(int SubListeId) override;

    // The kind's parameter rows.
    std::span<const TKanalZeile> Zeilen() const { return Def.Parameter; }

    fw::TEintraege Elemente;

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
    const TKanalMerkmale& merkmale_;
};

// The unit code after the last dot of a link text; false when there is none.
bool LinkEinheit(const std::string& Link, int& Einheit);

} // namespace basis
