#pragma once
// The parts every dialog of the family shares: texts, the red warning line,
// the radio buttons and the row of OK, cancel and delete.

#include <QDialog>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kit {
class TModernBitBtn;
class TModernGroupBox;
class TModernPanel;
class TModernSpeedBtn;
} // namespace kit

namespace linkmod {

// What a register check ran into, with the caption of that block; for an
// import value also its register number text and register type.
struct TKonflikt {
    enum TArt { Keiner, Basisbreite, Importwert, Exportwert, Anderes };
    TArt Art = Keiner;
    std::string Bezeichnung;
    std::string RegisterDW = {};
    int Registertyp = 0;
};

QString T(int Nummer);
// The dialog at a fixed size with the panel filling it.
kit::TModernPanel* PanelAnlegen(QDialog& Dialog, int Breite, int Hoehe);
// A row caption at the left margin.
QLabel* BeschriftungAnlegen(QWidget* Panel, int y, const QString& Text);
// An edit field of the row at height y that runs Aenderung on every change.
QLineEdit* FeldAnlegen(QWidget* Panel, int y, int Breite, const char* Name, const QString& Text,
                       const std::function<void()>& Aenderung);
// The warning line, bold red and hidden.
QLabel* WarnungAnlegen(QWidget* Panel, const QRect& Ort);
// A radio button of group 1 with that caption.
kit::TModernSpeedBtn* WahlknopfAnlegen(QWidget* Eltern, const QString& Name, int Text, const QRect& Ort);
// OK (default, result 1), cancel (result 2) and delete (result 3) at that height.
void KnoepfeAnlegen(QWidget* Panel, int y, kit::TModernBitBtn*& Ok, kit::TModernBitBtn*& Abbrechen,
                    kit::TModernBitBtn*& Loeschen);

// A name and one of several kinds, OK and cancel: the plain value dialog of
// the older layout and the conversion dialog. The caller reads the name and
// the kind after OK.
class TFmNameArt : public QDialog {
public:
    // Texts by string number; Arten names the kinds' buttons, the first pressed.
    TFmNameArt(int Breite, int Hoehe, int Titel, int Beschriftung, int Box, std::initializer_list<int> Arten,
               QWidget* parent = nullptr);

    // The pressed kind; the last when none of the others is pressed.
    int Art() const;

    kit::TModernPanel* Panel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* cBezeichnung = nullptr;
    kit::TModernGroupBox* cTyp = nullptr;
    std::vector<kit::TModernSpeedBtn*> optTyp;
    kit::TModernBitBtn *cPbOk = nullptr, *cPbAbbrechen = nullptr, *cPbDelete = nullptr;
};

// What the value and the group dialog share: name, DB or slave id, register
// number and register type with their rows by protocol, the warning line and
// the buttons.
class TFmRegisterDialog : public QDialog {
public:
    using QDialog::QDialog;

    // The code of the chosen register type; 0 without one.
    int GetRegisterTyp() const;

    kit::TModernPanel* Panel = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *UeberLabel = nullptr;
    QLineEdit *cBezeichnung = nullptr, *cDB_Slave = nullptr, *cRegNummer = nullptr;
    QComboBox* cRegTyp = nullptr;
    kit::TModernBitBtn *cPbOk = nullptr, *cPbAbbrechen = nullptr, *cPbDelete = nullptr;

protected:
    // Shows and names the DB and register rows for the protocol code.
    void zeilen(int Protokoll, bool Master);
    // DB and register number as typed, when both are numbers the records take
    // (DB 0 to 255, register up to the protocol's maximum).
    bool adresse(int& DB, int& Nr) const;

private:
    int maxRegister_ = 65535;
};

} // namespace linkmod
