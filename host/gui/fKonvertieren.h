#pragma once
// The dialog that picks one standard parametrization of the device and
// version (kinds 1 and 3) or one country specification (kind 4).

#include <QDialog>

#include <string>

class QLabel;
class QListWidget;
namespace kit { class TModernBitBtn; }

namespace host {

class TFmKonvertieren : public QDialog {
    Q_OBJECT
public:
    explicit TFmKonvertieren(QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* cL;
    kit::TModernBitBtn* cPbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    int Art = 1;
    std::string Version;

    void ArtSetzen(int art);
    // Fills the list for the kind and version (done when shown).
    void ListeFuellen();
    void cPbOkClick();
    // The selected line, empty when none.
    std::string Auswahl() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace host
