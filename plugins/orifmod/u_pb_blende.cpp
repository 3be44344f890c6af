/*
 * Builds the orifice parameter block from a table of rows and, through a callback, one nested
 * block per differential-pressure transmitter. The edition flags in the rows decide which entries
 * exist, so code that touches a conditional entry looks for it first. After construction the code
 * here changes visibility alone: Aktualisieren runs the base refresh and then reapplies it. The
 * flow-direction import follows a switch found through the module; a transmitter's entries follow
 * its own import, which also triggers the update when its content is set.
 */
#include "plugins/orifmod/u_pb_blende.h"

#include "plugins/orifmod/edition.h"

#include "framework/u_fctools.h"
#include "framework/uimportpara.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace orifmod {
namespace {

using E = TOrifmodEdition;
using A = fw::TZeilenArt;

// Pairs of stored value and caption number. The row does not take them through Werte, as it does
// kTaps, because the constructor adds the value 2 for some editions only.
constexpr fw::TWertZeile kNorm[] = {{0, 228}, {1, 229}, {2, 255}};
constexpr fw::TWertZeile kTaps[] = {{1, 231}, {2, 232}, {3, 253}};
constexpr const char* kMeldung[] = {"Datentyp=4"};

constexpr const char* kFahrtrichtung = "BLENDE.ImpFahrtrichtung";

// Nur ties a row to an edition flag that must be set, Ohne to one that must be clear. Rows with
// neither exist in every edition, so the constructor can use .DBLENDE and .DROHR unchecked. The
// Unterblock rows bind no item; the constructor's callback makes their blocks.
constexpr TParamZeile kZeilen[] = {
    {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller", .Nur = &E::Typenschild},
    {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr", .Nur = &E::Typenschild},
    {.Name = ".FABRIKNUMMER", .Art = A::Param, .Bezeichnung = 271, .Item = "Fabriknummer", .Nur = &E::Typenschild},
    {.Name = ".ISOxx91", .Art = A::Aufzaehl, .Bezeichnung = 227, .Item = "ISOxx91", .Hilfe = 35},
    {.Name = ".TAPS", .Art = A::Aufzaehl, .Bezeichnung = 230, .Item = "Taps", .Hilfe = 36, .Werte = kTaps},
    {.Name = ".DBLENDE", .Art = A::Einheit, .Bezeichnung = 233, .Item = "dBlende", .Einheit = 11, .Hilfe = 36},
    {.Name = ".DROHR", .Art = A::Einheit, .Bezeichnung = 234, .Item = "dRohr", .Einheit = 11, .Hilfe = 36},
    {.Name = ".DELTA_BLENDE", .Art = A::Param, .Bezeichnung = 235, .Item = "deltaBlende", .Hilfe = 36},
    {.Name = ".DELTA_ROHR", .Art = A::Param, .Bezeichnung = 236, .Item = "deltaRohr", .Hilfe = 36},
    {.Name = ".ETA", .Art = A::Param, .Bezeichnung = 237, .Item = "Eta", .Hilfe = 37},
    {.Name = ".ETA_PT", .Art = A::Param, .Bezeichnung = 294, .Item = "EtaPT", .Hilfe = 37, .Nur = &E::Sutherland},
    {.Name = ".SUTHERLAND", .Art = A::Param, .Bezeichnung = 293, .Item = "Sutherland", .Hilfe = 37,
     .Nur = &E::Sutherland},
    {.Name = ".KI", .Art = A::Param, .Bezeichnung = 238, .Item = "Ki", .Hilfe = 37},
    {.Name = ".RADIZIERT_MITTELN", .Art = A::JaNein, .Bezeichnung = 239, .Item = "radiziertMitteln", .Hilfe = 38},
    {.Name = kFahrtrichtung, .Art = A::Import, .Bezeichnung = 240, .Item = "ImpFahrtrichtung", .Hilfe = 39,
     .Kriterien = kMeldung, .Ohne = &E::SchalterJeRichtung},
    {.Name = ".IMPREVISION", .Art = A::Import, .Bezeichnung = 112, .Item = "ImpRevision", .Kriterien = kMeldung},
    {.Name = ".DPMAX", .Art = A::Einheit, .Bezeichnung = 251, .Item = "dpMax", .Einheit = 2, .Hilfe = 40},
    {.Name = "DiffDruck1", .Art = A::Unterblock, .Bezeichnung = 222, .Ohne = &E::DiffDruckOben},
    {.Name = "DiffDruck2", .Art = A::Unterblock, .Bezeichnung = 222, .Ohne = &E::DiffDruckOben},
    {.Name = "DiffDruck3", .Art = A::Unterblock, .Bezeichnung = 222, .Ohne = &E::DiffDruckOben},
};

constexpr const char* kDiffKriterien[] = {"Datentyp=7", "Art=4", "Einheit=1,2"};

// The rows of transmitter n bind the items "<name>_<n>".
#define ORIFMOD_DIFFDRUCK(n)                                                                                       \
    {{.Name = ".ImpEA", .Art = A::Import, .Bezeichnung = 223, .Item = "ImpEA_" #n, .Hilfe = 41,                  \
      .Kriterien = kDiffKriterien},                                                                                \
     {.Name = ".HERSTELLER", .Art = A::Param, .Bezeichnung = 65, .Item = "Hersteller_" #n, .Hilfe = 41},           \
     {.Name = ".BAUJAHR", .Art = A::Param, .Bezeichnung = 66, .Item = "Baujahr_" #n, .Hilfe = 41},                 \
     {.Name = ".TYP", .Art = A::Param, .Bezeichnung = 67, .Item = "Typ_" #n, .Hilfe = 41},                         \
     {.Name = ".FABRIKNR", .Art = A::Param, .Bezeichnung = 106, .Item = "Fabriknr_" #n, .Hilfe = 41},              \
     {.Name = ".RUECKSCHALTPKT", .Art = A::Einheit, .Bezeichnung = 224, .Item = "Rueckschaltpkt_" #n, .Einheit = 2, \
      .Hilfe = 42},                                                                                               \
     {.Name = ".BAGATELL", .Art = A::Einheit, .Bezeichnung = 225, .Item = "Bagatell_" #n, .Einheit = 2, .Hilfe = 42}}
// The first index is the transmitter number minus one: kDiffDruck[1] binds "ImpEA_2" to
// "Bagatell_2". The row names are the same in the three sets; the block name put before them keeps
// the keys apart, as in "DiffDruck2.TYP".
constexpr TParamZeile kDiffDruck[3][7] = {ORIFMOD_DIFFDRUCK(1), ORIFMOD_DIFFDRUCK(2), ORIFMOD_DIFFDRUCK(3)};
#undef ORIFMOD_DIFFDRUCK

} // namespace

TPB_blende::TPB_blende(const TOrifmodEdition& Edition)
    : TPB_Zeilen(Edition, "BLENDE", Text(226), "Blende", kZeilen,
                 // A transmitter inside BLENDE: its number is the row name's last digit.
                 [e = &Edition](const TParamZeile& z) {
                     // Works for one-digit numbers: "DiffDruck2" ends in '2', and '2' - '0' gives
                     // 2.
                     return std::make_unique<TPB_DiffDruck>(*e, std::string_view(z.Name).back() - '0');
                 }) {
    // d20 never above D20.
    convmod::GrenzenPaar(P(".DBLENDE"), P(".DROHR"));
    // A choice is added as "value=caption", for example "0=" followed by text 228. Value 2 needs
    // Iso2003.
    if (auto* a = dynamic_cast<fw::TAufzaehlParameter*>(P(".ISOxx91")))
        for (const fw::TWertZeile& w : kNorm)
            if (w.Wert < 2 || edition_.Iso2003) a->WertHinzufuegen(std::to_string(w.Wert) + "=" + Text(w.Text));
}

void TPB_blende::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    // Editions with SchalterJeRichtung have no such import, and without a module there is nowhere
    // to look for the switch.
    if (!eintraege_.Eintrag(kFahrtrichtung) || !Modul()) return;
    // The switch is not a row of this block, hence the search by full key. Content other than "0",
    // even empty, shows the import.
    if (fw::TBasisParam* z = Modul()->SucheParameter("BLENDE.ZWEIFAHRTRICHTUNGEN"))
        FahrtrichtungsimportZeigen(z->GetInhalt() != "0");
}

void TPB_blende::FahrtrichtungsimportZeigen(bool Wert) { Zeigen(kFahrtrichtung, Wert); }

// Nummer must be 1 to 3, as Nummer - 1 indexes kDiffDruck.
TPB_DiffDruck::TPB_DiffDruck(const TOrifmodEdition& Edition, int Nummer)
    : TPB_Zeilen(Edition, "DiffDruck" + std::to_string(Nummer), fw::TextFormatiert(222, {Nummer}), "Blende",
                 kDiffDruck[Nummer - 1]) {
    P(".ImpEA")->OnInhaltGesetzt = [this](const std::string&) { importGesetzt(); };
}

void TPB_DiffDruck::Aktualisieren() {
    TPB_Zeilen::Aktualisieren();
    // Applied again after the refresh, so that visibility matches the link even if no content was
    // set.
    importGesetzt();
}

void TPB_DiffDruck::importGesetzt() {
    auto* i = dynamic_cast<fw::TImportParameter*>(P(".ImpEA"));
    // An entry that is not an import counts as not linked, which hides the others.
    const bool verbunden = i && i->IstVerknuepft();
    const fw::TBasisParam* import = P(".ImpEA");
    // The import itself is left out: hidden with the rest, it could no longer be used to link a
    // transmitter.
    for (fw::TBasisParam* k : eintraege_.Liste())
        if (k != import) k->SetSichtbar(verbunden);
}

} // namespace orifmod
