#include "plugins/linkmod/fdlg_neueumsetzung.h"

#include "plugins/linkmod/fdlg_teile.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QLabel>
#include <QLineEdit>

namespace linkmod {

TFmNeueUmsetzung::TFmNeueUmsetzung(QWidget* parent) : QDialog(parent) {
    Panel = PanelAnlegen(*this, 479, 236);
    setWindowTitle(T(130));
    Label1 = BeschriftungAnlegen(Panel, 16, T(131));
    cBezeichnung = FeldAnlegen(Panel, 16, 300, "cBezeichnung", "", [] {});
    cBezeichnung->setMaxLength(24);
    cTyp = new kit::TModernGroupBox(Panel);
    cTyp->setObjectName("cTyp");
    cTyp->setTitle(T(132));
    cTyp->setGeometry(16, 48, 444, 90);
    for (int i = 0; i < 3; ++i)
        optTyp[i] = WahlknopfAnlegen(cTyp, QString("optTyp%1").arg(i), 133 + i, QRect(16 + 140 * i, 30, 135, 40));
    optTyp[0]->SetDown(true);
    KnoepfeAnlegen(Panel, 184, cPbOk, cPbAbbrechen, cPbDelete);
    cPbDelete->hide();
}

int TFmNeueUmsetzung::Art() const {
    for (int i = 0; i < 2; ++i)
        if (optTyp[i]->Down()) return i;
    return 2;
}

} // namespace linkmod
