#pragma once
// The base-width dialog: DB or slave id, first and last register and the
// width of a register range, checked while typing against the channel's other
// ranges and data points.

#include "plugins/linkmod/fdlg_teile.h"

#include <QDialog>

#include <functional>
#include <string>

namespace linkmod {

class TFmNeueBasisbreite : public QDialog {
public:
    using TPruefen = std::function<TKonflikt(int DB, int Von, int Bis)>;

    explicit TFmNeueBasisbreite(QWidget* parent = nullptr);

    void FuerNeu(bool MitDB);
    void FuerBearbeiten(bool MitDB, const std::string& Breite, const std::string& Anzahl, const std::string& DW,
                        const std::string& DB);
    void Sperren();
    void BB_Change();
    // 2 when 64 bit is pressed, otherwise 1.
    int GetBreite() const;
    // Last minus first register plus one, at least 0; 0 when either is no number.
    int GetAnzahl() const;

    TPruefen OnPruefen;

    kit::TModernPanel* Panel;
    QLabel *Label2, *Label3, *Label4, *UeberLabel;
    QLineEdit *cDB_Slave, *cRegNummer, *cRegBis;
    kit::TModernGroupBox* cTyp;
    kit::TModernSpeedBtn *optTyp0, *optTyp1;
    kit::TModernBitBtn *cPbOk, *cPbAbbrechen, *cPbDelete;

private:
    void felderAn(bool An);
};

} // namespace linkmod
