#pragma once
// The dialog that defines or removes the numeric user lock.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernSpeedBtn;
class TModernBitBtn;
} // namespace kit

namespace fw {

class TFmKennwortDlg : public QDialog {
public:
    explicit TFmKennwortDlg(QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    kit::TModernSpeedBtn* coptKennwortDefiniert;
    QLabel* lblKennwortDefiniert;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* cKennwort;
    QLineEdit* cKontrolle;
    kit::TModernBitBtn* cpbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    // Down enables both edits; up clears and disables them.
    void coptKennwortDefiniertClick();
    // Checks the entries and closes with OK when they are good.
    void cpbOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace fw
