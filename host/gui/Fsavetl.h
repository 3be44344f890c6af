#pragma once
// Saving through the data-management program: TTLSpeichern knows the current
// file, its name there and the target version, asks the program for the name
// of a file, asks the user for a name (and a version) in TFmSpeichernUnter,
// makes a new file name in the program's temporary folder (without the program,
// in a folder of the user's own) for a save under a new name, and calls the
// main window back to write the file.

#include "host/gui/Speicherdienst.h"

#include <QDialog>

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kit {
class TModernBitBtn;
class TModernPanel;
}

namespace host {

class TDDEClientConv;
class TTLSpeichern;

class TFmSpeichernUnter : public QDialog {
    Q_OBJECT
public:
    explicit TFmSpeichernUnter(TTLSpeichern& speichern, QWidget* parent = nullptr);
    ~TFmSpeichernUnter() override;

    static constexpr int MaxBezeichnung = 50;

    kit::TModernPanel* Panel;
    QLabel *Label1, *Label2;
    QLineEdit* cBezeichnung;
    QComboBox* cLVersion;
    kit::TModernBitBtn *cPbOK, *cPbAbbrechen, *cPbHilfe;
    std::unique_ptr<TDDEClientConv> cDDEClientConv;

    void cPbOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TTLSpeichern& speichern_;
};

class TTLSpeichern : public TSpeicherDienst {
public:
    TTLSpeichern();
    ~TTLSpeichern() override;

    std::string VerboteneZeichen = "()[],";
    std::string TempDir;
    bool Gespeichert = false;
    std::string NeueDatei, AlteDatei;
    // The last macro text built for the data-management program.
    std::string LetztesMakro;

    void Init() override;
    bool DateiSpeichern() override;
    bool DateiSpeichernUnter() override;
    void Freigeben() override;

    TFmSpeichernUnter* Dialog() const { return dialog_.get(); }
    // Hands a macro to the data-management program: the transport does
    // nothing; the answer is false.
    bool MakroSenden(const std::string& text);

private:
    std::string NameHolen();
    std::unique_ptr<TFmSpeichernUnter> dialog_;
};

} // namespace host
