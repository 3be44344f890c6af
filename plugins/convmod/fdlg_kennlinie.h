#pragma once
// The dialog of one characteristic curve: the test pressure and ten points of
// flow and deviation, with a copy to the partner curve.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
class TModernSpeedBtn;
} // namespace kit

namespace convmod {

class TFmKennlinie : public QDialog {
public:
    explicit TFmKennlinie(QWidget* parent = nullptr);

    void ZugriffAnzeigen(bool Fest, bool Eich, bool Benutzer);
    void cPbOkClick();
    void cPbLoeschenClick();

    kit::TModernPanel* Panel1;
    QLabel *Label1, *EnhLabel, *Label4, *Label5, *lblTo2FR;
    QLabel *FestFlag, *EichFlag, *BenutzerFlag;
    QLineEdit* cPruefdruck;
    std::array<QLabel*, 10> Messpunkt{};
    std::array<QLineEdit*, 10> cQ{};
    std::array<QLineEdit*, 10> cFehler{};
    kit::TModernSpeedBtn* cbTo2FR;
    kit::TModernBitBtn *cPbOk, *cPbAbbrechen, *cPbLoeschen;
};

} // namespace convmod
