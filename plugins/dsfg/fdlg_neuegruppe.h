#pragma once
// The name dialog of new telegrams, jobs and data elements.

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace dsfg {

class TFmNeueGruppe : public QDialog {
public:
    explicit TFmNeueGruppe(QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    QLabel* Label1;
    QLineEdit* cBezeichnung;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;
};

} // namespace dsfg
