#pragma once
// The dialog of the counter display: the order of the counters the device
// shows and how many of them in large print.
#include <QDialog>

class QLabel;
class QListWidget;
class QSpinBox;

namespace kit {
class TModernPanel;
class TModernBitBtn;
class TModernSpeedBtn;
} // namespace kit

namespace convmod {

class TFmReihenfolge : public QDialog {
public:
    explicit TFmReihenfolge(QWidget* parent = nullptr);

    void TexteSetzen();
    void FlagsAnzeigen(bool Fest, bool Eich, bool Benutzer);
    void UpBtnClick();
    void DownBtnClick();
    // Appends an entry with its counter code.
    void Hinzufuegen(const QString& Text, int Code);
    // The codes of the entries, in list order.
    std::vector<int> Codes() const;

    kit::TModernPanel* Panel1;
    QListWidget* Zaehlerliste;
    kit::TModernSpeedBtn *UpBtn, *DownBtn;
    QSpinBox* bigEdit;
    QLabel *Label1, *FestFlag, *EichFlag, *BenutzerFlag;
    kit::TModernBitBtn *cPbOk, *cPbAbbrechen;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void verschieben(int Von, int Nach);
};

} // namespace convmod
