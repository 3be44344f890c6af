/*
 * Assembles the printout of the general block. It starts from the inherited entries, thins them
 * out and, if the display is adjustable, appends one line with the whole counter order and one
 * with the large-print count.
 */
#include "plugins/convmod/u_pd_allgemein.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pb_muanzeige.h"
#include "plugins/convmod/u_pd_umwertung.h"

#include "framework/u_druckparameter.h"
#include "framework/uparameter.h"

namespace convmod {
namespace {

TPB_Archiv* allgemein(fw::TBasisParam* Block) { return dynamic_cast<TPB_Archiv*>(Block); }

} // namespace

TPD_Allgemein::TPD_Allgemein() : fw::TDruckblock("ALLGEMEIN", true) {}

bool TPD_Allgemein::IstDruckbar() {
    // Null if the print block is bound to nothing or to another kind of block; it is then not
    // printable and adds no display lines.
    TPB_Archiv* a = allgemein(Block);
    return a && a->IstAktiv();
}

fw::TDruckEintraege TPD_Allgemein::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    SchalterUndBloeckeEntfernen(e, [](const fw::TBasisParam& b) { return b.Name == "ARCHIV"; });
    TPB_Archiv* a = allgemein(Block);
    if (!a || !a->AnzeigeEinstellbar()) return e;
    // The order parameters are invisible children of the display block, so
    // they are printed through lines of their own.
    TPB_MUAnzeige* anzeige = a->Anzeige();  // there when the order is adjustable
    const auto zeile = [](fw::TParameter* Parameter) {
        auto z = std::make_unique<fw::TDruckParameter>("");
        z->Parameter = Parameter;
        return z;
    };
    // Each position is printed through a temporary line to get its display text, and the texts are
    // joined: codes 1 and 6 give text 1, a comma and text 6.
    std::string reihenfolge;
    for (int i = 0; i <= 5; ++i)
        if (fw::TParameter* r = anzeige->P(("REIHENFOLGE" + std::to_string(i)).c_str()))
            reihenfolge += (reihenfolge.empty() ? "" : ", ") + zeile(r)->GetInhalt();
    auto ordnung = std::make_unique<fw::TDruckParameter>("");
    ordnung->Bezeichnung = Text(343);
    // A fixed text, as no single parameter holds the joined order.
    ordnung->Inhalt = reihenfolge;
    e.push_back(std::move(ordnung));
    if (fw::TParameter* gross = anzeige->P("ANZAHLGROSS")) e.push_back(zeile(gross));
    return e;
}

} // namespace convmod
