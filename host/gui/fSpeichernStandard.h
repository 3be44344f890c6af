#pragma once
// The dialog that asks for the name and target version under which the set
// is saved as a standard parametrization.

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
namespace kit { class TModernBitBtn; }

namespace host {

class TFmSpeichernStandard : public QDialog {
    Q_OBJECT
public:
    explicit TFmSpeichernStandard(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* cBezeichnung;
    QLabel* Label2;
    QComboBox* cLVersion;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    // The selected version, empty when none.
    std::string Version() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace host
