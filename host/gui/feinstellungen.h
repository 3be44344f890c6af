#pragma once
// The settings dialog: user profile and the access symbols of the module editor,
// and the default standard parametrization of each device and version.

#include <QDialog>

#include <array>
#include <string>

class QComboBox;
class QLabel;

namespace kit {
class TModernBitBtn;
class TModernGroupBox;
class TModernPageControl;
class TModernSpeedBtn;
}

namespace host {

class TFmEinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit TFmEinstellungen(QWidget* parent = nullptr);

    kit::TModernPageControl* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    kit::TModernGroupBox *cGrpAnzeigen, *GroupBox1;
    QComboBox* cLUserprofil;
    std::array<kit::TModernSpeedBtn*, 5> cOptFlag{};
    std::array<QLabel*, 5> lblFlag{};
    QLabel *Label1, *Label2, *Label3;
    QComboBox *cLGeraete, *cLVersionen, *cLParametrierungen;
    kit::TModernBitBtn* cPbOk;

    void cLGeraeteClick();
    void cLVersionenClick();
    void cLParametrierungenClick();

public slots:
    // Only OK closes the dialog.
    void reject() override {}
};

} // namespace host
