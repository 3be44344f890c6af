/*
 * Builds the switch blocks from constexpr tables: one block per named switch, or a single block
 * that holds the older set. In both, a bauen method makes the rows and exports first, and the
 * members then pick up references to them. All of them use the object "Schalter", so the numbered
 * switches differ there by their item names. An edition flag decides whether the older block's
 * protection is tied to an item.
 */
#include "u_pb_schalter.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

constexpr const char* kObjekt = "Schalter";

std::string nr(const char* Text, int n) { return Text + std::to_string(n); }

using enum fw::TZeilenArt;
using E = TSupvEdition;

// 0 independent, 1 user lock, 2 calibration lock.
constexpr fw::TWertZeile kSchutz[] = {{0, 287}, {1, 288}, {2, 289}};

// A named switch: its name and protection, then its export listed under the name.
#define SUPV_SCHALTER(n)                                                                                    \
    constexpr TExportZeile kSchalterExport##n[] = {                                                        \
        {.Item = "Exp_Schalter" #n, .Datentyp = 4, .Namensparameter = ".NAME"}};                            \
    constexpr TZeile kSchalter##n[] = {                                                                     \
        {.Name = ".NAME", .Art = Param, .Bezeichnung = 341, .Item = "Name" #n, .Hilfe = 18},               \
        {.Name = ".SCHUTZREVISION", .Art = Aufzaehl, .Bezeichnung = 342, .Item = "Zugriffsschutz" #n,       \
         .Hilfe = 18, .Werte = kSchutz},                                                                    \
    };
// Each use makes an export table and a row table for one switch. Number 2 gives the items "Name2",
// "Zugriffsschutz2" and "Exp_Schalter2", while the row names stay without a number because every
// switch has its own block.
SUPV_SCHALTER(1)
SUPV_SCHALTER(2)
SUPV_SCHALTER(3)
SUPV_SCHALTER(4)
SUPV_SCHALTER(5)
#undef SUPV_SCHALTER

constexpr std::span<const TZeile> kSchalter[] = {kSchalter1, kSchalter2, kSchalter3, kSchalter4, kSchalter5};
// Must keep the same order as kSchalter, since one index picks the entry from both.
constexpr std::span<const TExportZeile> kSchalterExporte[] = {kSchalterExport1, kSchalterExport2, kSchalterExport3,
                                                              kSchalterExport4, kSchalterExport5};

// The older block: the protection bound to its item and listed from 1.2 on.
constexpr TZeile kSchalterAlt[] = {
    {.Name = ".SCHUTZREVISION", .Art = Aufzaehl, .Bezeichnung = 286, .Item = "SchutzRevision", .Werte = kSchutz,
     .Nur = &E::SchalterMitSchutz},
    {.Name = ".SCHUTZREVISION", .Art = Aufzaehl, .Bezeichnung = 286, .Werte = kSchutz, .Ohne = &E::SchalterMitSchutz,
     .Zusatz = &kUngelistet},
};
// These exports have fixed text numbers for their names and no name parameter, so no Exportname
// callback is needed when they are made.
constexpr TExportZeile kSchalterAltExporte[] = {
    {.Item = "Exp_RevSchalter1", .Name = 41, .Datentyp = 4}, {.Item = "Exp_RevSchalter2", .Name = 42, .Datentyp = 4},
    {.Item = "Exp_Schalter1", .Name = 38, .Datentyp = 4},    {.Item = "Exp_Schalter2", .Name = 39, .Datentyp = 4},
    {.Item = "Exp_Schalter3", .Name = 40, .Datentyp = 4},
};

} // namespace

// NameP has to be initialised first: its initialiser calls bauen, and Schutz and Exporte then look
// up what that call made.
TPB_Schalter::TPB_Schalter(int Nummer, const TSupvEdition& Edition)
    : fw::TZeilenBlock(nr("SCHALTER", Nummer), fw::TextFormatiert(340, {Nummer}), fw::BearbeitungKeine),
      NameP(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".NAME")),
      Schutz(Zeile<fw::TAufzaehlParameter>(Eintraege, ".SCHUTZREVISION")), Exporte(ExportListe(Eintraege)),
      nummer_(Nummer) {}

fw::TEintraege& TPB_Schalter::bauen(int Nummer, const TSupvEdition& Edition) {
    // Switch 1 uses index 0 and switch 5 index 4. The index is not checked, so the caller must
    // pass a number from 1 to 5.
    const auto i = static_cast<std::size_t>(Nummer - 1);
    const fw::TBauplan plan{.Block = Name, .Objekt = kObjekt};
    Eintraege.Bauen(Edition, plan, kSchalter[i]);
    // Names the export "switch n" by text 340 while it is made. The callback must be in place
    // before ExporteBauen and is removed afterwards, so it does not affect later use of Eintraege.
    Eintraege.Exportname = [Nummer](const void*, int) { return fw::TextFormatiert(340, {Nummer}); };
    Eintraege.ExporteBauen(Edition, plan, kSchalterExporte[i]);
    Eintraege.Exportname = nullptr;
    return Eintraege;
}

// Hands over the name parameter together with the numbered text, the same one the constructor uses
// as caption.
std::string TPB_Schalter::GetBezeichnung() {
    return NamensBezeichnung(NameP, fw::TextFormatiert(340, {nummer_}));
}

void TPB_Schalter::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Works out the caption again once the base update is done; the result itself is not needed.
    GetBezeichnung();
}

// Schutz can be bound in every edition, because the table has one variant of the row with an item
// and one without.
TPB_SchalterAlt::TPB_SchalterAlt(const TSupvEdition& Edition)
    : TSupvZeilenBlock("SCHALTER", fw::LadeString(37), fw::BearbeitungKeine),
      Schutz(Zeile<fw::TAufzaehlParameter>(bauen(Edition), ".SCHUTZREVISION")), Exporte(ExportListe(Eintraege)) {}

fw::TEintraege& TPB_SchalterAlt::bauen(const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = kObjekt};
    ZeilenBauen(Edition, plan, kSchalterAlt);
    // The exports come after the rows and before ExportListe in the constructor, which would
    // otherwise find none.
    Eintraege.ExporteBauen(Edition, plan, std::span(kSchalterAltExporte));
    return Eintraege;
}

} // namespace supvmod
