/*
 * Keeps the records of one kind and turns the kind into concrete classes for objects, item blocks
 * and print blocks. SatzAnlegen is the low-level step that appends a record under a given number.
 * NeuDialog does not call it directly but goes through the module, which also knows the limit for
 * each kind. The edition is held by reference and must outlive the collection.
 */
#include "plugins/gaszaehler/u_pb_sammlung.h"

#include "plugins/gaszaehler/fdlgneu.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_pb_gasbeschaffenheit.h"
#include "plugins/gaszaehler/u_pb_gaszaehler.h"
#include "plugins/gaszaehler/u_pb_summenzaehler.h"
#include "plugins/gaszaehler/u_po_gasbeschaffenheit.h"
#include "plugins/gaszaehler/u_po_gaszaehler.h"
#include "plugins/gaszaehler/u_po_summenzaehler.h"
#include "plugins/gaszaehler/u_pd_eintrag.h"
#include "plugins/gaszaehler/u_texte.h"

#include <QLabel>
#include <QLineEdit>

namespace gaszaehler {

TPB_Sammlung::TPB_Sammlung(TArt Art_, const TGaszaehlerEdition& Edition_)
    : fw::TParameterBlock("", Text(ArtDef(Art_).SammlungText), fw::BearbeitungDialog), Art(Art_), Edition(Edition_) {
    HilfeKontext = 5;
    OnDialog = [this](bool NurLesen) { return NeuDialog(NurLesen); };
}

std::string TPB_Sammlung::GetInhalt() { return Text(ArtDef(Art).SammlungInhalt); }

fw::TParamListe TPB_Sammlung::GetKinder() { return Saetze.Kinder(); }

// Passes two factories, one for the object and one for the item block, both with the same number,
// so the pair belongs together.
TPB_Eintrag& TPB_Sammlung::SatzAnlegen(int n) {
    const TGaszaehlerEdition& e = Edition;
    switch (Art) {
    case TArt::Gaszaehler:
        return Saetze.Anlegen([n, &e] { return std::make_unique<TPO_Gaszaehler>(n, e); },
                              [n, &e] { return std::make_unique<TPB_Gaszaehler>(n, e); });
    case TArt::Summenzaehler:
        return Saetze.Anlegen([n, &e] { return std::make_unique<TPO_Summenzaehler>(n, e); },
                              [n, &e] { return std::make_unique<TPB_Summenzaehler>(n, e); });
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case TArt::Gasbeschaffenheit: break;
    }
    return Saetze.Anlegen([n, &e] { return std::make_unique<TPO_Gasbeschaffenheit>(n, e); },
                          [n, &e] { return std::make_unique<TPB_Gasbeschaffenheit>(n, e); });
}

// Creates a new print block for each item block, in record order. The list takes ownership of the
// print block, which merely refers to the item block.
void TPB_Sammlung::DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste) {
    for (TPB_Eintrag* b : Saetze.Bloecke()) {
        std::unique_ptr<fw::TDruckblock> druck;
        switch (Art) {
        case TArt::Gaszaehler: druck = std::make_unique<TPD_Gaszaehler>(); break;
        case TArt::Summenzaehler: druck = std::make_unique<TPD_Summenzaehler>(); break;
        case TArt::Gasbeschaffenheit: druck = std::make_unique<TPD_Gasbeschaffenheit>(); break;
        }
        druck->SetBlock(b);
        Liste.push_back(std::move(druck));
    }
}

bool TPB_Sammlung::NeuDialog(bool) {
    TGaszaehlerModul& modul = GaszaehlerModul(Modul());
    // Checked before the dialog opens, so nobody types a name that could not be used.
    if (modul.GrenzeErreicht(Art)) return false;
    TfrmDlgNeu dlg(nullptr);
    dlg.txtBezeichnung->setMaxLength(15);
    dlg.setWindowTitle(QString::fromStdString(Text(ArtDef(Art).DialogTitel)));
    dlg.Label1->setText(QString::fromStdString(Text(11)));
    // The value 1 is QDialog::Accepted. Nothing has been created up to here, so cancelling leaves
    // no trace.
    if (dlg.exec() != 1) return false;
    TPB_Eintrag& block = modul.Anlegen(Art, true);
    modul.Aufloesen();
    // .BEZEICHNUNG is already bound, because the block's constructor builds its rows. The update
    // follows last so that it works on the named record.
    fw::InhaltAusTextSetzen(*block.Bezeichnung_, dlg.txtBezeichnung->text().toStdString());
    block.Aktualisieren();
    return true;
}

} // namespace gaszaehler
