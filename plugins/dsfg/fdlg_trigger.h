#pragma once
// The trigger dialog of a query telegram: a cycle in seconds or a choice of
// attention letters.

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernSpeedBtn;
class TModernBitBtn;
} // namespace kit

namespace dsfg {

class TFmTrigger : public QDialog {
public:
    // AttentionMehrfach: the letters are independent buttons (else one group).
    explicit TFmTrigger(bool AttentionMehrfach, QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    kit::TModernSpeedBtn* cOptZyklus;
    kit::TModernSpeedBtn* cOptAttention;
    kit::TModernPanel* PanelZyklus;
    QLabel* LabelAlle;
    QLineEdit* cSekunden;
    QLabel* LabelSek;
    kit::TModernPanel* PanelAttention;
    // Y I L W H P M F B, by bit.
    std::array<kit::TModernSpeedBtn*, 9> optAttention{};
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    // Presses the attention option (true) or the cycle option.
    void Option(bool Attention);
    void SetMaske(int Maske);
    // The sum of the bit values of the pressed letters.
    int Maske() const;
    void OptionenClick();
    // Closes with OK when the entry is sound, else shows why and stays open.
    void cPbOkClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace dsfg
