#pragma once
// The name dialog of a new protocol: one edit field, OK and cancel. The
// caller sets the form's and the label's captions.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace fxlink {

class TfrmDlgNeu : public QDialog {
public:
    explicit TfrmDlgNeu(QWidget* parent = nullptr);

    kit::TModernPanel* ModernPanel1;
    QLabel* Label1;
    QLineEdit* txtBezeichnung;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
};

} // namespace fxlink
