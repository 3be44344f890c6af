#pragma once
// "Neue Umsetzung anlegen": the name and one of the three conversion kinds.

#include "plugins/linkmod/fdlg_teile.h"

namespace kit {
class TModernGroupBox;
}

namespace linkmod {

class TFmNeueUmsetzung : public QDialog {
public:
    explicit TFmNeueUmsetzung(QWidget* parent = nullptr);

    // 0 or 1 by the pressed button, 2 otherwise.
    int Art() const;

    kit::TModernPanel* Panel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* cBezeichnung = nullptr;
    kit::TModernGroupBox* cTyp = nullptr;
    kit::TModernSpeedBtn* optTyp[3] = {};
    kit::TModernBitBtn *cPbOk = nullptr, *cPbAbbrechen = nullptr, *cPbDelete = nullptr;
};

} // namespace linkmod
