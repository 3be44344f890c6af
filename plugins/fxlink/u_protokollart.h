#pragma once
// A protocol kind as data: its names and texts, its item table in device
// order, its block parameters and export data points as rows, and its value
// sets. One object, block and print class serve
// every kind described this way.

#include "plugins/fxlink/edition.h"

#include "framework/u_itemtabelle.h"
#include "framework/u_zeilen.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fxlink {

// The rows of a protocol block: parameters (row order is host order, Rang
// the creation order) and export data points. An export's Format is its
// name format with the block caption as first argument; Richtung (a string
// number) or the path number of a run is the second. The exports are named
// by the parameter kNamensparameter in that format and carry the data type
// of their item in the record.
using TParamZeile = fw::TParamZeile<TFxlinkEdition>;
using TExportZeile = fw::TExportZeile<TFxlinkEdition>;
// Exports named by the channel number alone (Gruppe).
inline constexpr std::uint8_t kGruppeKanal = 1;

// One row of a value set: a plain export item, or (Komponenten) a components
// set whose suffix is Stamm and whose caption word is Text.
struct TSatzZeile {
    const char* Stamm;
    int DPTyp;
    int Einheit;
    int Text;
    bool Komponenten = false;
};

// In the export rows of a value set, the row of a components set: Item is
// its suffix and Format its caption word; the components' rows follow under
// the suffix (KomponentenExporte).
inline constexpr std::uint8_t kGruppeKomponenten = 2;

// A value set of a protocol: its name, rows and caption (string Text,
// formatted with Nummer when that is not 0), and its rows as export rows
// (item after the set's name, named by kNamensparameter in the format Text
// with the set's caption as second argument).
// Strom: the measured-gas stream the set belongs to (0: every edition).
struct TSatzDef {
    const char* Name;
    std::span<const TSatzZeile> Zeilen;
    int Text;
    int Nummer = 0;
    int Strom = 0;
    std::span<const TExportZeile> Exporte = {};
};
// The export rows of the components set.
std::span<const TExportZeile> KomponentenExporte();

struct TProtokollArt {
    const char* Art;            // EGO, Fe09, Uniform, RMG, Fe09ERZ
    std::int32_t Bedeutung;
    const char* ObjektName;     // with "%d"
    const char* BlockName;      // followed by the number
    const char* VorgabeName;    // defaults section behind the prefix and "_"
    int Bezeichnung;            // block caption with "%d"
    int Sammlung;               // collection caption
    int NeuInhalt;              // the collection's row content
    int NeuTitel;               // caption of the name dialog
    int LoeschenInhalt;         // the protocol block's row content
    int LoeschenFrage;
    int Druckkopf;              // print heading with "%s"
    int HilfeKontext;
    // The record: the head items, the value sets, then the tail items.
    fw::TItemTabelle Kopf = {};
    std::span<const TSatzDef> Saetze = {};
    fw::TItemTabelle Schluss = {};
    std::span<const TParamZeile> Parameter = {};
    // Exports before the value sets' data points.
    std::span<const TExportZeile> Exporte = {};

    bool Gebaut() const { return !Kopf.empty(); }
};

// The five kinds in collection order.
enum TArtIndex : std::uint8_t { ArtEGO, ArtFe09, ArtUniform, ArtRMG, ArtFe09ERZ, ArtAnzahl };
const TProtokollArt& Art(int Index);
int ArtIndex(const TProtokollArt& Art);
// The kind of a meaning; null for one that is no protocol kind of the
// edition built here.
const TProtokollArt* ArtVonBedeutung(std::int32_t Bedeutung, const TFxlinkEdition& Edition);

inline constexpr const char* kPrefix = "FX-LINK";
inline constexpr const char* kKommGestoert = "ExpKommGestoert";
inline constexpr int kKommGestoertTyp = 4;
inline constexpr const char* kNamensparameter = ".BEZEICHNUNG";

// One export item of a value set, expanded: item name, data type, unit.
struct TSatzPunkt {
    std::string Item;
    int DPTyp;
    int Einheit;
};
// The export items of a kind's value sets in device order, the object's
// items; the block makes its data points from the sets' export rows in the
// same order. Sets of a stream above Stroeme are left out.
std::vector<TSatzPunkt> SaetzeAusrollen(const TProtokollArt& Art, int Stroeme);

} // namespace fxlink
