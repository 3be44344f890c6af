/*
 * Builds the hidden COM2 block from one parameter row that carries two exports, and keeps direct
 * pointers to the name and the reference export. The entries stay in Eintraege, so these pointers
 * are valid only as long as the block. Whether COM2 counts as present is told through the export's
 * "vorhanden" criterion, not through the block's visibility.
 */
#include "plugins/basis/u_pb_com2.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/uexportwert.h"
#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;

// Made after the name, which names the first.
constexpr fw::TExportZeile<E> kNachName[] = {
    {.Item = "ExpRefCOM2", .Name = 222, .Datentyp = 7, .Kriterien = "Art=6|Prot=DFUE", .Namensparameter = ".NAME"},
    {.Item = "ExpRelZeit", .Name = 223, .Datentyp = 5},
};

constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".NAME", .Art = Param, .Bezeichnung = 222, .Item = "Com2Name", .Sichtbar = false, .Exporte = kNachName},
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> Com2Zeilen() { return kZeilen; }

TPB_COM2::TPB_COM2(const TBasisEdition& Edition) : fw::TZeilenBlock("ALLGEMEIN", Text(221), fw::BearbeitungKeine) {
    SetSichtbar(false);
    const fw::TBauplan plan{.Block = Name, .Objekt = "COM2", .Text = Text};
    Eintraege.Bauen(Edition, plan, std::span(kZeilen));
    Name_ = Eintraege.P(".NAME");
    ExpRefCOM2 = Eintraege.Export("ExpRefCOM2");
    // Starts as not present; Anzeigen switches the criterion later.
    ExpRefCOM2->Kriterien.WertSetzen("vorhanden", "0");
}

TPB_COM2::~TPB_COM2() = default;

void TPB_COM2::Anzeigen(bool Vorhanden) { ExpRefCOM2->Kriterien.WertSetzen("vorhanden", Vorhanden ? "1" : "0"); }

} // namespace basis
