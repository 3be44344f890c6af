#pragma once
// The dialog that sets, per kind of attention telegram, the bus participants
// whose telegrams are forwarded: a grid of the nine kinds by the participants
// of the mask.

#include <QDialog>

#include <array>
#include <cstdint>

class QTableWidget;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace rdtmod {

class TFmDlgAttention : public QDialog {
public:
    explicit TFmDlgAttention(QWidget* parent = nullptr);

    // The grid's fixed row (the participant letters) and fixed column (the
    // attention kinds) are its headers; cell (k, j) is attention kind k + 1
    // and participant bit j.
    static constexpr int Spalten = 31;
    static constexpr int Zeilen = 9;
    static constexpr int StandardBreite = 22;

    kit::TModernPanel* Panel;
    QTableWidget* cGrid;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
    // 0 the participant mask, 1-9 the attention masks.
    std::array<std::uint32_t, Zeilen + 1> Werte{};

    void cGridDblClick(int Zeile, int Spalte);
    void cPbOkClick();
    // Whether the participant column of a bit is shown.
    bool SpalteSichtbar(int Bit) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void spaltenVerbergen();
    void letzteSpalteAnpassen();
    void zellenFuellen();
    void obenLinksGeaendert();
};

} // namespace rdtmod
