#pragma once
// The common form of the board and the channel choice: a label, a list box and
// the OK and cancel buttons on a themed panel.

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace kit {
class TModernPanel;
class TModernBitBtn;
} // namespace kit

namespace basis {

struct TAuswahlMasse {
    int Breite, Hoehe;          // client size
    int ListeBreite;            // list box at (8, 32), height 145
    int KnopfX;                 // buttons at (KnopfX, 7) and (KnopfX, 39), 82 x 25
    int Titel, Hinweis;         // string numbers of caption and label
    const char* ListenName;     // object name of the list box
};

class TFmAuswahl : public QDialog {
public:
    TFmAuswahl(const TAuswahlMasse& Masse, QWidget* parent);

    kit::TModernPanel* ModernPanel1;
    QLabel* Label1;
    QListWidget* Liste;
    kit::TModernBitBtn* cpbOk;
    kit::TModernBitBtn* cPbAbbrechen;

    // Fills the list, preselects the line equal to Aktuell.
    void Fuellen(const std::vector<std::string>& Texte, const std::string& Aktuell);
    // The text of the selected line; empty without one.
    std::string Gewaehlt() const;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace basis
