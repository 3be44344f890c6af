#pragma once
// The analysis dialog: bottle number, certificate and the eleven component
// fractions of a calibration gas, checked on every change.

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernGroupBox;
class TModernSpeedBtn;
class TModernBitBtn;
} // namespace kit

namespace qlvmod {

// The component indexes: CH4, N2, CO2, C2H6, C3H8, nC4H10, iC4H10, nC5H12,
// iC5H12, neoC5H12, nC6H14.
constexpr int AnzahlKomponenten = 11;

// The beep of a refused Rest; replaceable so that tests can hear it (an empty
// function restores the system beep).
void SignaltonSetzen(std::function<void()> Signalton);
void Signalton();

// The number of a component text: the first "." and the first "," read as the
// decimal separator; a text that is no number reads as 0 (Zahl false).
double WertLesen(const QString& Text, bool* Zahl = nullptr);

class TFmAnalyse : public QDialog {
public:
    // RestText: the string of the Rest buttons' caption.
    explicit TFmAnalyse(int RestText, QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    QLabel* FlascheLabel;
    QLineEdit* Flasche;
    QLabel* ZertLabel;
    QLineEdit* Zertifikat;
    kit::TModernGroupBox* Analysebox;
    // By component index.
    std::array<QLabel*, AnzahlKomponenten> KompLabel{};
    std::array<QLineEdit*, AnzahlKomponenten> Komp{};
    std::array<kit::TModernSpeedBtn*, AnzahlKomponenten> Rest{};
    QLabel* SummeLabel;
    QLabel* Summe;
    kit::TModernBitBtn* OK;
    kit::TModernBitBtn* Abbrechen;
    bool NurLesen = false;

    void KompChange();
    void RestClick(int Index);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace qlvmod
