#pragma once
// The name dialog of a new record: one text field, OK and cancel. The caller
// sets the captions (and a longest length) and reads the field; a family that
// asks more adds its controls below the field in a taller dialog.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace fw {

class TfrmDlgNeu : public QDialog {
public:
    explicit TfrmDlgNeu(QWidget* parent = nullptr, int Hoehe = 88);

    kit::TModernPanel* ModernPanel1;
    QLabel* Label1;
    QLineEdit* txtBezeichnung;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
};

} // namespace fw
