#pragma once
// The layouts of the gas-quality classes: one row per stand (the link module's
// editions and the monitoring editions that carry the gas quality), each a set
// of named flags, the source record's items built from them, and the texts
// that differ. The module that owns the classes hands its layout to each (and,
// when its own string table is another family's, sets the texts first).

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/ustrings.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace qalink {

enum class TGasquaStand {
    qalink200,
    qalink102,
    qalink101_e,
    qalink,
    supvmod_202,
    supvmod_201_e,
    supvmod_200_e,
    supvmod_101,
    supvmod,
};
inline constexpr std::size_t GasquaStandAnzahl = 9;

struct TGasquaLayout {
    TGasquaStand Stand = TGasquaStand::qalink200;
    int Bedeutung = 2;              // record code of the source record
    bool ZweiQuellen = true;        // two source blocks; else one "GASQUA" block with two addresses
    bool ExportGruppen = true;      // three export records and blocks; else exports in the source block
    bool Identifikation = true;     // device identification items and block
    bool Invertierung = true;       // alarm and revision inversion switches
    bool Einzelkomponenten = true;  // the twelve single components
    bool KomponentenSchalter = false;  // the single components follow the owner's switch
    bool Revision = true;           // revision import and the two masks
    bool N2DV = true;               // N2 and relative density
    bool Verknuepfung = true;       // linkage items and blocks
    bool Unabhaengig = false;       // source 2's ".UNABHAENGIG" choice and its question
    bool Druck = true;              // print blocks of the sources
    fw::TTextAenderungen Texte = {};
    // Items of the source record and of "DSfG-Referenzen", in device order.
    std::vector<fw::TItemDef> Quelle;
    std::vector<fw::TItemDef> DSfG;
};

const TGasquaLayout& LayoutVon(TGasquaStand Stand);

// The texts of the gas-quality classes: the layout's differences, then the
// table given here, then the plug-in's own table. A monitoring edition, whose
// own table numbers its texts otherwise, sets its layout and the gas-quality
// table here.
void TexteSetzen(const TGasquaLayout& Layout, fw::TSprache Sprache, std::span<const fw::TStringEintrag> Tabelle);
std::string Text(int Nummer);
std::string TextFormatiert(int Nummer, std::initializer_list<fw::TFormatArg> Argumente);

// "Gasqualitaet" for source 1, "Gasqualitaet" followed by n for the others.
std::string QuellName(int Quelle);

} // namespace qalink
