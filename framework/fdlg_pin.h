#pragma once
// The dialog that enters a PIN or password twice.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace fw {

class TFmPINDlg : public QDialog {
public:
    explicit TFmPINDlg(QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* cPIN;
    QLineEdit* cKontrolle;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
    // Only the digits 0 to 9 are accepted.
    bool NurZiffern = true;

    void cPbOkClick();
};

} // namespace fw
