#pragma once
// The dialog that ticks the DSfG bus participants of a mask.

#include <QDialog>

#include <cstdint>

class QListWidget;

namespace kit {
class TModernPanel;
class TModernGroupBox;
class TModernBitBtn;
} // namespace kit

namespace rdtmod {

struct TTextNummern;

class TFmDlgMaske : public QDialog {
public:
    // The captions of the all/none buttons are the edition's string numbers.
    explicit TFmDlgMaske(const TTextNummern& Nummern, QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    kit::TModernGroupBox* GroupBox1;
    QListWidget* cOptEadrs;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
    kit::TModernBitBtn* cPbAlleAn;
    kit::TModernBitBtn* cPbAlleAus;

    bool Angehakt(int Bit) const;
    void SetAngehakt(int Bit, bool Wert);
    void cPbAlleAnClick();
    void cPbAlleAusClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace rdtmod
