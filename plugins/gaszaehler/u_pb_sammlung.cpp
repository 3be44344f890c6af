#include "plugins/gaszaehler/u_pb_sammlung.h"

#include "plugins/gaszaehler/fdlgneu.h"
#include "plugins/gaszaehler/u_gaszaehler_modul.h"
#include "plugins/gaszaehler/u_pb_gasbeschaffenheit.h"
#include "plugins/gaszaehler/u_pb_gaszaehler.h"
#include "plugins/gaszaehler/u_pb_summenzaehler.h"
#include "plugins/gaszaehler/u_pd_eintrag.h"
#include "plugins/gaszaehler/u_texte.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace gaszaehler {

TPB_Sammlung::TPB_Sammlung(TArt Art_)
    : fw::TParameterBlock("", Text(ArtDef(Art_).SammlungText), fw::BearbeitungDialog), Art(Art_) {
    HilfeKontext = 5;
    OnDialog = [this](bool NurLesen) { return NeuDialog(NurLesen); };
}

std::string TPB_Sammlung::GetInhalt() { return Text(ArtDef(Art).SammlungInhalt); }

fw::TParamListe TPB_Sammlung::GetKinder() {
    fw::TParamListe kinder;
    kinder.reserve(Bloecke.size());
    for (const auto& b : Bloecke) kinder.push_back(b.get());
    return kinder;
}

TPB_Eintrag* TPB_Sammlung::BlockAnlegen(int Nummer) {
    switch (Art) {
    case TArt::Gaszaehler: Bloecke.push_back(std::make_unique<TPB_Gaszaehler>(Nummer)); break;
    case TArt::Summenzaehler: Bloecke.push_back(std::make_unique<TPB_Summenzaehler>(Nummer)); break;
    case TArt::Gasbeschaffenheit: Bloecke.push_back(std::make_unique<TPB_Gasbeschaffenheit>(Nummer)); break;
    }
    return Bloecke.back().get();
}

int TPB_Sammlung::BlockEntfernen(TPB_Eintrag* Block, std::unique_ptr<TPB_Eintrag>& Entfernt) {
    const auto it = std::find_if(Bloecke.begin(), Bloecke.end(), [&](const auto& b) { return b.get() == Block; });
    if (it == Bloecke.end()) return -1;
    const int index = static_cast<int>(it - Bloecke.begin());
    Entfernt = std::move(*it);
    Bloecke.erase(it);
    return index;
}

void TPB_Sammlung::DruckbloeckeAnhaengen(fw::TDruckbloecke& Liste) {
    for (const auto& b : Bloecke) {
        std::unique_ptr<fw::TDruckblock> druck;
        switch (Art) {
        case TArt::Gaszaehler: druck = std::make_unique<TPD_Gaszaehler>(); break;
        case TArt::Summenzaehler: druck = std::make_unique<TPD_Summenzaehler>(); break;
        case TArt::Gasbeschaffenheit: druck = std::make_unique<TPD_Gasbeschaffenheit>(); break;
        }
        druck->SetBlock(b.get());
        Liste.push_back(std::move(druck));
    }
}

bool TPB_Sammlung::NeuDialog(bool) {
    TGaszaehlerModul& modul = GaszaehlerModul();
    if (modul.GrenzeErreicht(Art)) return false;
    TfrmDlgNeu dlg(nullptr);
    dlg.txtBezeichnung->setMaxLength(15);
    dlg.setWindowTitle(QString::fromStdString(Text(ArtDef(Art).DialogTitel)));
    dlg.Label1->setText(QString::fromStdString(Text(11)));
    if (dlg.exec() != 1) return false;
    TPB_Eintrag* block = modul.Anlegen(Art, true);
    modul.Aufloesen();
    fw::InhaltAusTextSetzen(*block->Bezeichnung_, dlg.txtBezeichnung->text().toStdString());
    block->Aktualisieren();
    return true;
}

} // namespace gaszaehler
