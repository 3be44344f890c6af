#include "plugins/gaszaehler/u_pb_allgemein.h"

#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_texte.h"

namespace gaszaehler {

TPB_Allgemein::TPB_Allgemein() : fw::TParameterBlock("ALLGEMEIN", Text(74), fw::BearbeitungKeine) {
    Aktiv = std::make_unique<fw::TJaNeinParameter>(Name + ".AKTIV", Text(76), "Allgemein", "Aktiv", "Inhalt");
    Aktiv->OnInhaltGesetzt = [this](const std::string&) { AktivGeaendert(); };
    Instanz = std::make_unique<fw::TRefParameter>(Name + ".INSTANZ", Text(75), "Allgemein", "InstanzRef", "Inhalt");
    Instanz->SetSichtbar(false);
}

fw::TParamListe TPB_Allgemein::GetKinder() { return {Aktiv.get(), Instanz.get()}; }

bool TPB_Allgemein::GetSichtbar() { return Aktiv->GetInhalt() == "0"; }

void TPB_Allgemein::Aktualisieren() { AktivGeaendert(); }

void TPB_Allgemein::AktivGeaendert() { GaszaehlerModul(Modul()).SammlungenSichtbarSetzen(Aktiv->GetInhalt() == "1"); }

} // namespace gaszaehler
