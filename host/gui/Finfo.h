#pragma once
// The about box: program name, product version, rights notice and the maker's address.

#include <QDialog>

class QLabel;

namespace kit {
class TModernBitBtn;
class TModernPanel;
}

namespace host {

class TFmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFmInfo(QWidget* parent = nullptr);

    kit::TModernPanel* Panel1;
    QLabel *Image1, *ProgNameLabel, *VersNameLabel, *Text, *Hinweis;
    kit::TModernBitBtn* InfoOK;

    void ProgrammnameSetzen(const QString& text);
    void VersionSetzen(const QString& text);
    void HinweisSetzen(const QString& jahre);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace host
