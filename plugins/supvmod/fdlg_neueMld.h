#pragma once
// The dialog of a new single message: its kind and the message it goes before.
#include <QDialog>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace fw {
class TModul;
}

namespace kit {
class TModernBitBtn;
class TModernPanel;
} // namespace kit

namespace supvmod {

class TFmNeueMldDlg : public QDialog {
public:
    // Modul: the module whose message display the hidden button shows.
    explicit TFmNeueMldDlg(fw::TModul* Modul, QWidget* parent = nullptr);
    // Offers only the first Anzahl kinds.
    void ArtenBegrenzen(std::size_t Anzahl);
    // Appends a line and selects it.
    void EintragHinzufuegen(const std::string& Text);
    // Selected line + 1.
    int Position() const;
    // 11, 12, 15 or 16 for the second to fifth kind button, else 10.
    int Art() const;

    kit::TModernPanel* Panel;
    QGroupBox* TypSelektor;
    std::array<QRadioButton*, 5> optTyp{};
    std::array<QLabel*, 5> lblTyp{};
    QGroupBox* GroupBox1;
    QListWidget* PrioList;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
    kit::TModernBitBtn* Button1;  // hidden: shows the message display

protected:
    void showEvent(QShowEvent* Ereignis) override;

private:
    void texteSetzen();
    bool gezeigt_ = false;
};

} // namespace supvmod
