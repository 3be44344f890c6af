#pragma once
// The dialog of a new information object: its name and one of four data types.
// The caller sets the captions and reads the field and the buttons.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
class TModernSpeedBtn;
} // namespace kit

namespace iec870 {

class TfrmDlgNeu : public QDialog {
public:
    explicit TfrmDlgNeu(QWidget* parent);

    kit::TModernPanel* ModernPanel1;
    QLabel* Label1;
    QLineEdit* txtBezeichnung;
    QGroupBox* cTyp;
    kit::TModernSpeedBtn* optTyp[4];
    QLabel* lblTyp[4];
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
};

} // namespace iec870
