#pragma once
// The dialog of a new information object: the framework's name dialog with one
// of four data types below the name. The caller sets the captions and reads the
// field and the buttons.

#include "framework/fdlg_neu.h"

class QGroupBox;
class QLabel;

namespace kit {
class TModernSpeedBtn;
} // namespace kit

namespace iec870 {

class TfrmDlgNeu : public fw::TfrmDlgNeu {
public:
    explicit TfrmDlgNeu(QWidget* parent);

    QGroupBox* cTyp;
    kit::TModernSpeedBtn* optTyp[4];
    QLabel* lblTyp[4];
};

} // namespace iec870
