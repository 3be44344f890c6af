#pragma once
// The value dialog: name, kind, DB or slave id, register number and register
// type of a new or an edited import or export value, checked while typing.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kit {
class TModernBitBtn;
class TModernGroupBox;
class TModernPanel;
class TModernSpeedBtn;
} // namespace kit

namespace linkmod {

class TFmNeuerWert : public QDialog {
public:
    // The kind word and caption of the block a value at (DB, register, type) collides with.
    using TSuche = std::function<std::optional<std::pair<std::string, std::string>>(int DB, int Nr, int Typ)>;

    explicit TFmNeuerWert(QWidget* parent = nullptr);

    void NeuVorbereiten(int Protokoll, bool Master);
    void BearbeitenVorbereiten(int Protokoll, bool Master, int Registertyp, const std::string& RegisterNr,
                               const std::string& DB, const std::string& Name, int Art);
    void cTypClick();
    void WertChange();
    int GetRegisterTyp() const;
    // The pressed kind: 0 to 2, else 3.
    int Art() const;

    TSuche UeberlappungSuchen;

    kit::TModernPanel* Panel;
    QLabel *Label1, *Label2, *Label3, *Label4, *UeberLabel;
    QLineEdit *cBezeichnung, *cDB_Slave, *cRegNummer;
    kit::TModernGroupBox* cTyp;
    kit::TModernSpeedBtn* optTyp[4];
    QComboBox* cRegTyp;
    kit::TModernBitBtn *cPbOk, *cPbAbbrechen, *cPbDelete;

private:
    void zeilen(int Protokoll, bool Master);
    int maxRegister_ = 65535;
};

} // namespace linkmod
