#include "plugins/orifmod/u_pb_blende.h"

#include "plugins/orifmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/uimportpara.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace orifmod {
namespace {

using A = TParamArt;

constexpr TWertText kNorm[] = {{0, 228}, {1, 229}, {2, 255}};
constexpr TWertText kTaps[] = {{1, 231}, {2, 232}, {3, 253}};
constexpr const char* kMeldung[] = {"Datentyp=4"};

bool sutherland() { return Edition().Sutherland; }
bool typenschild() { return Edition().Typenschild; }
bool einImport() { return !Edition().SchalterJeRichtung; }
bool unten() { return !Edition().DiffDruckOben; }
constexpr const char* kFahrtrichtung = "BLENDE.ImpFahrtrichtung";

constexpr TParamZeile kZeilen[] = {
    {.Name = ".HERSTELLER", .Art = A::Feld, .Bezeichnung = 65, .Item = "Hersteller", .Vorhanden = typenschild},
    {.Name = ".BAUJAHR", .Art = A::Feld, .Bezeichnung = 66, .Item = "Baujahr", .Vorhanden = typenschild},
    {.Name = ".FABRIKNUMMER", .Art = A::Feld, .Bezeichnung = 271, .Item = "Fabriknummer", .Vorhanden = typenschild},
    {.Name = ".ISOxx91", .Art = A::Aufzaehl, .Bezeichnung = 227, .Item = "ISOxx91", .Hilfe = 35},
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
    {.Name = kFahrtrichtung, .Art = A::Import, .Bezeichnung = 240, .Item = "ImpFahrtrichtung", .Hilfe = 39,
     .Kriterien = kMeldung, .Vorhanden = einImport},
    {.Name = ".IMPREVISION", .Art = A::Import, .Bezeichnung = 112, .Item = "ImpRevision", .Kriterien = kMeldung},
    {.Name = ".DPMAX", .Art = A::Einheit, .Bezeichnung = 251, .Item = "dpMax", .Hilfe = 40, .Einheit = 2},
    {.Name = "DiffDruck1", .Art = A::Unterblock, .Bezeichnung = 222, .Vorhanden = unten},
    {.Name = "DiffDruck2", .Art = A::Unterblock, .Bezeichnung = 222, .Vorhanden = unten},
    {.Name = "DiffDruck3", .Art = A::Unterblock, .Bezeichnung = 222, .Vorhanden = unten},
};
constexpr const char* kKinder[] = {".HERSTELLER", ".BAUJAHR", ".FABRIKNUMMER", ".ISOxx91", ".TAPS", ".DBLENDE",
                                   ".DROHR", ".DELTA_BLENDE", ".DELTA_ROHR", ".ETA", ".ETA_PT", ".SUTHERLAND",
                                   ".KI", ".RADIZIERT_MITTELN", kFahrtrichtung, ".IMPREVISION", ".DPMAX",
                                   "DiffDruck1", "DiffDruck2", "DiffDruck3"};

// A transmitter inside BLENDE: its number is the row name's last digit.
std::unique_ptr<fw::TBasisParam> diffDruck(const TParamZeile& z) {
    return std::make_unique<TPB_DiffDruck>(std::string_view(z.Name).back() - '0');
}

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

TPB_blende::TPB_blende() : TPB_Zeilen("BLENDE", Text(226), "Blende", kZeilen, kKinder, diffDruck) {
    // d20 never above D20.
    convmod::GrenzenPaar(P(".DBLENDE"), P(".DROHR"));
    if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(P(".ISOxx91")))
        for (const TWertText& w : kNorm)
            if (w.Wert < 2 || Edition().Iso2003) a->WertHinzufuegen(std::to_string(w.Wert) + "=" + Text(w.Text));
}

void TPB_blende::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    if (!eintraege_.Eintrag(kFahrtrichtung) || !fw::AktuellesModul) return;
    if (fw::TBasisParam* z = fw::AktuellesModul->SucheParameter("BLENDE.ZWEIFAHRTRICHTUNGEN"))
        FahrtrichtungsimportZeigen(z->GetInhalt() != "0");
}

void TPB_blende::FahrtrichtungsimportZeigen(bool Wert) { Zeigen(kFahrtrichtung, Wert); }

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
