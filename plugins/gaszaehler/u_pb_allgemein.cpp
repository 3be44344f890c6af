/*
 * Builds the general block with its on/off switch, which decides what the user sees: "1" shows the
 * three collections and hides this block, "0" does the reverse. The same rule runs on every change
 * of the switch and on a refresh.
 */
#include "plugins/gaszaehler/u_pb_allgemein.h"

#include "plugins/gaszaehler/edition.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_texte.h"

namespace gaszaehler {
namespace {

using enum fw::TZeilenArt;

constexpr fw::TParamZeile<TGaszaehlerEdition> kZeilen[] = {
    {".AKTIV", JaNein, 76, "Aktiv"},
    {.Name = ".INSTANZ", .Art = Ref, .Bezeichnung = 75, .Item = "InstanzRef", .Sichtbar = false},
};

} // namespace

TPB_Allgemein::TPB_Allgemein(const TGaszaehlerEdition& Edition)
    : fw::TZeilenBlock("ALLGEMEIN", Text(74), fw::BearbeitungKeine) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Allgemein"}, std::span(kZeilen));
    Aktiv = static_cast<fw::TJaNeinParameter*>(Eintraege.P(".AKTIV"));
    Aktiv->OnInhaltGesetzt = [this](const std::string&) { AktivGeaendert(); };
    Instanz = static_cast<fw::TRefParameter*>(Eintraege.P(".INSTANZ"));
}

// Content other than "0" or "1" would hide both the block and the collections.
bool TPB_Allgemein::GetSichtbar() { return Aktiv->GetInhalt() == "0"; }

void TPB_Allgemein::Aktualisieren() { AktivGeaendert(); }

void TPB_Allgemein::AktivGeaendert() { GaszaehlerModul(Modul()).SammlungenSichtbarSetzen(Aktiv->GetInhalt() == "1"); }

} // namespace gaszaehler
