/*
 * Builds a fixed-size choice dialog whose measures, string numbers and list name come from a
 * TAuswahlMasse, so a derived form supplies only numbers. A caller fills the list with Fuellen,
 * shows the dialog and reads the choice with Gewaehlt. Every widget has the dialog or its panel as
 * parent, so Qt deletes them with it.
 */
#include "plugins/basis/fdlg_auswahl.h"

#include "plugins/basis/u_texte.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>

namespace basis {
namespace {

QString qtext(int nummer) { return QString::fromStdString(Text(nummer)); }

} // namespace

TFmAuswahl::TFmAuswahl(const TAuswahlMasse& m, QWidget* parent) : QDialog(parent) {
    setFont(QApplication::font());
    setFixedSize(m.Breite, m.Hoehe);
    setWindowTitle(qtext(m.Titel));

    ModernPanel1 = new kit::TModernPanel(this);
    ModernPanel1->setObjectName("ModernPanel1");
    ModernPanel1->SetBevelOuter(kit::bvNone);
    // The panel covers the whole client area from (0, 0), so the coordinates of its children below
    // are dialog coordinates too.
    ModernPanel1->setGeometry(0, 0, m.Breite, m.Hoehe);

    Label1 = new QLabel(qtext(m.Hinweis), ModernPanel1);
    Label1->setObjectName("Label1");
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setGeometry(8, 8, m.ListeBreite, 20);

    Liste = new QListWidget(ModernPanel1);
    Liste->setObjectName(m.ListenName);
    Liste->setGeometry(8, 32, m.ListeBreite, 145);

    cpbOk = new kit::TModernBitBtn(ModernPanel1);
    cpbOk->setObjectName("cpbOk");
    cpbOk->SetCaption(qtext(3));
    cpbOk->SetDefault(true);
    cpbOk->SetModalResult(1);
    cpbOk->SetNumGlyphs(2);
    cpbOk->setGeometry(m.KnopfX, 7, 82, 25);

    cPbAbbrechen = new kit::TModernBitBtn(ModernPanel1);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCaption(qtext(4));
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(m.KnopfX, 39, 82, 25);
}

void TFmAuswahl::Fuellen(const std::vector<std::string>& Texte, const std::string& Aktuell) {
    Liste->clear();
    for (const std::string& t : Texte) {
        Liste->addItem(QString::fromStdString(t));
        QListWidgetItem* zeile = Liste->item(Liste->count() - 1);
        zeile->setSizeHint(QSize(zeile->sizeHint().width(), 13));
        // With equal texts the last match ends up current; without a match this loop selects
        // nothing.
        if (t == Aktuell) Liste->setCurrentItem(zeile);
    }
}

std::string TFmAuswahl::Gewaehlt() const {
    const QListWidgetItem* zeile = Liste->currentItem();
    return zeile ? zeile->text().toStdString() : std::string();
}

void TFmAuswahl::showEvent(QShowEvent* event) {
    // Starting from the button's own font changes only the weight; repeating it on a later show
    // does no harm.
    for (kit::TModernBitBtn* b : {cpbOk, cPbAbbrechen}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    QDialog::showEvent(event);
}

} // namespace basis
