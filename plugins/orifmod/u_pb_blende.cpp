#include "plugins/orifmod/u_pb_blende.h"

#include "plugins/orifmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/uimportpara.h"

namespace orifmod {
namespace {

using A = TParamArt;

constexpr TWertText kNorm[] = {{0, 228}, {1, 229}, {2, 255}};
constexpr TWertText kTaps[] = {{1, 231}, {2, 232}, {3, 253}};
constexpr const char* kMeldung[] = {"Datentyp=4"};

bool sutherland() { return Edition().Sutherland; }

constexpr TParamZeile kZeilen[] = {
    {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller"},
    {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr"},
    {.Name = ".FABRIKNUMMER", .Art = A::Feld, .Bezeichnung = 271, .Item = "Fabriknummer"},
    {.Name = ".ISOxx91", .Art = A::Aufzaehl, .Bezeichnung = 227, .Item = "ISOxx91", .Hilfe = 35, .Werte = kNorm},
    {.Name = ".TAPS", .Art = A::Aufzaehl, .Bezeichnung = 230, .Item = "Taps", .Hilfe = 36, .Werte = kTaps},
    {.Name = ".DBLENDE", .Art = A::Einheit, .Bezeichnung = 233, .Item = "dBlende", .Hilfe = 36, .Einheit = 11},
    {.Name = ".DROHR", .Art = A::Einheit, .Bezeichnung = 234, .Item = "dRohr", .Hilfe = 36, .Einheit = 11},
    {.Name = ".DELTA_BLENDE", .Art = A::Feld, .Bezeichnung = 235, .Item = "deltaBlende", .Hilfe = 36},
    {.Name = ".DELTA_ROHR", .Art = A::Feld, .Bezeichnung = 236, .Item = "deltaRohr", .Hilfe = 36},
    {.Name = ".ETA", .Art = A::Feld, .Bezeichnung = 237, .Item = "Eta", .Hilfe = 37},
    {.Name = ".ETA_PT", .Art = A::Feld, .Bezeichnung = 294, .Item = "EtaPT", .Hilfe = 37, .Vorhanden = sutherland},
    {.Name = ".SUTHERLAND", .Art = A::Feld, .Bezeichnung = 293, .Item = "Sutherland", .Hilfe = 37,
     .Vorhanden = sutherland},
    {.Name = ".KI", .Art = A::Feld, .Bezeichnung = 238, .Item = "Ki", .Hilfe = 37},
    {.Name = ".RADIZIERT_MITTELN", .Art = A::JaNein, .Bezeichnung = 239, .Item = "radiziertMitteln", .Hilfe = 38},
    {.Name = ".IMPREVISION", .Art = A::Import, .Bezeichnung = 112, .Item = "ImpRevision", .Kriterien = kMeldung},
    {.Name = ".DPMAX", .Art = A::Einheit, .Bezeichnung = 251, .Item = "dpMax", .Hilfe = 40, .Einheit = 2},
};
constexpr const char* kKinder[] = {".HERSTELLER", ".BAUJAHR", ".FABRIKNUMMER", ".ISOxx91", ".TAPS", ".DBLENDE",
                                   ".DROHR", ".DELTA_BLENDE", ".DELTA_ROHR", ".ETA", ".ETA_PT", ".SUTHERLAND",
                                   ".KI", ".RADIZIERT_MITTELN", ".IMPREVISION", ".DPMAX"};

constexpr const char* kDiffKriterien[] = {"Datentyp=7", "Art=4", "Einheit=1,2"};

// The rows of transmitter n bind the items "<name>_<n>".
#define ORIFMOD_DIFFDRUCK(n)                                                                                       \
    {{.Name = ".ImpEA", .Art = A::Import, .Bezeichnung = 223, .Item = "ImpEA_" #n, .Hilfe = 41,                  \
      .Kriterien = kDiffKriterien},                                                                                \
     {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller_" #n, .Hilfe = 41},           \
     {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr_" #n, .Hilfe = 41},                 \
     {.Name = ".TYP", .Art = A::Feld, .Bezeichnung = 67, .Item = "Typ_" #n, .Hilfe = 41},                         \
     {.Name = ".FABRIKNR", .Art = A::Feld, .Bezeichnung = 106, .Item = "Fabriknr_" #n, .Hilfe = 41},              \
     {.Name = ".RUECKSCHALTPKT", .Art = A::Einheit, .Bezeichnung = 224, .Item = "Rueckschaltpkt_" #n, .Hilfe = 42, \
      .Einheit = 2},                                                                                               \
     {.Name = ".BAGATELL", .Art = A::Einheit, .Bezeichnung = 225, .Item = "Bagatell_" #n, .Hilfe = 42, .Einheit = 2}}
constexpr TParamZeile kDiffDruck[3][7] = {ORIFMOD_DIFFDRUCK(1), ORIFMOD_DIFFDRUCK(2), ORIFMOD_DIFFDRUCK(3)};
#undef ORIFMOD_DIFFDRUCK
constexpr const char* kDiffKinder[] = {".ImpEA", ".HERSTELLER", ".BAUJAHR", ".TYP", ".FABRIKNR", ".RUECKSCHALTPKT",
                                       ".BAGATELL"};

} // namespace

TPB_blende::TPB_blende() : TPB_Zeilen("BLENDE", Text(226), "Blende", kZeilen, kKinder) {
    // d20 never above D20.
    convmod::GrenzenPaar(P(".DBLENDE"), P(".DROHR"));
}

TPB_DiffDruck::TPB_DiffDruck(int Nummer)
    : TPB_Zeilen("DiffDruck" + std::to_string(Nummer), fw::TextFormatiert(222, {Nummer}), "Blende",
                 kDiffDruck[Nummer - 1], kDiffKinder) {
    P(".ImpEA")->OnInhaltGesetzt = [this](const std::string&) { importGesetzt(); };
}

void TPB_DiffDruck::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    importGesetzt();
}

void TPB_DiffDruck::importGesetzt() {
    auto* i = dynamic_cast<fw::TImportParameter*>(P(".ImpEA"));
    const bool verbunden = i && i->IstVerknuepft();
    for (const char* k : kDiffKinder)
        if (std::string_view(k) != ".ImpEA") eintraege_.Sichtbar(Name + k, verbunden);
}

} // namespace orifmod
