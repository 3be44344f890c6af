#pragma once
// The name dialog of a new record: one text field, OK and cancel. The caller
// sets the captions and reads the field.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace gaszaehler {

class TfrmDlgNeu : public QDialog {
public:
    explicit TfrmDlgNeu(QWidget* parent);

    kit::TModernPanel* ModernPanel1;
    QLabel* Label1;
    QLineEdit* txtBezeichnung;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
};

} // namespace gaszaehler
