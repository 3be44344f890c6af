/*
 * Builds a fixed-size dialog with five radio buttons for the kind and a list for the position, and
 * turns the user's choice into two numbers, Art and Position. The constructor makes the widgets
 * and then sets their texts from the numbered string table. Lines added before the first show
 * stand above the closing line that showEvent appends, so the list should be filled before the
 * dialog is shown.
 */
#include "fdlg_neueMld.h"

#include "u_umw_betrieblich.h"

#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace supvmod {

TFmNeueMldDlg::TFmNeueMldDlg(fw::TModul* Modul, QWidget* parent) : QDialog(parent) {
    setFont(QApplication::font());
    setFixedSize(420, 330);
    Panel = new kit::TModernPanel(this);
    Panel->SetBevelOuter(kit::bvNone);
    Panel->setGeometry(0, 0, 420, 330);

    TypSelektor = new QGroupBox(Panel);
    TypSelektor->setObjectName("TypSelektor");
    TypSelektor->setGeometry(8, 8, 190, 170);
    auto* gruppe = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        optTyp[i] = new QRadioButton(TypSelektor);
        optTyp[i]->setObjectName(QStringLiteral("optTyp%1").arg(i));
        optTyp[i]->setGeometry(12, 24 + 28 * i, 20, 20);
        gruppe->addButton(optTyp[i]);
        lblTyp[i] = new QLabel(TypSelektor);
        lblTyp[i]->setObjectName(QStringLiteral("lblTyp%1").arg(i));
        lblTyp[i]->setGeometry(36, 24 + 28 * i, 150, 20);
    }
    optTyp[0]->setChecked(true);

    GroupBox1 = new QGroupBox(Panel);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(206, 8, 206, 314);
    PrioList = new QListWidget(GroupBox1);
    PrioList->setObjectName("PrioList");
    PrioList->setGeometry(8, 22, 190, 284);

    cPbOk = new kit::TModernBitBtn(Panel);
    cPbOk->setObjectName("cPbOk");
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);
    cPbOk->setGeometry(8, 250, 101, 31);
    cPbAbbrechen = new kit::TModernBitBtn(Panel);
    cPbAbbrechen->setObjectName("cPbAbbrechen");
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbAbbrechen->setGeometry(8, 290, 101, 31);
    Button1 = new kit::TModernBitBtn(Panel);
    Button1->setObjectName("Button1");
    Button1->SetCaption(QStringLiteral("Objekt-Info"));
    Button1->setGeometry(8, 200, 101, 31);
    Button1->hide();
    // The lambda keeps the bare Modul pointer, so the module must outlive the dialog's last click;
    // if Betrieblich returns null, the click does nothing.
    connect(Button1, &QAbstractButton::clicked, this, [Modul] {
        if (auto* m = Betrieblich(Modul)) m->MeldungsAnzeigeZeigen();
    });
    // Comes last because it writes to widgets made above.
    texteSetzen();
}

void TFmNeueMldDlg::texteSetzen() {
    auto t = [](int n) { return QString::fromStdString(fw::LadeString(n)); };
    setWindowTitle(t(10102));
    TypSelektor->setTitle(t(10103));
    // Same order as kArten in Art: index 3 shows text 297 and yields kind 15.
    const int texte[] = {10104, 10105, 10106, 297, 298};
    for (int i = 0; i < 5; ++i) lblTyp[i]->setText(t(texte[i]));
    GroupBox1->setTitle(t(10107));
    cPbOk->SetCaption(t(10100));
    cPbAbbrechen->SetCaption(t(10101));
}

void TFmNeueMldDlg::showEvent(QShowEvent* Ereignis) {
    QDialog::showEvent(Ereignis);
    // The dialog can be shown repeatedly, but the closing line may be added only once. Adding it
    // also selects it, so the end is the preset position.
    if (gezeigt_) return;
    gezeigt_ = true;
    if (kit::ModernImage) {
        QPalette p = PrioList->palette();
        p.setColor(QPalette::Base, kit::ModernImage->GetGrundfarbe());
        PrioList->setPalette(p);
    }
    EintragHinzufuegen(fw::LadeString(10108));
}

void TFmNeueMldDlg::EintragHinzufuegen(const std::string& Text) {
    PrioList->addItem(QString::fromStdString(Text));
    PrioList->setCurrentRow(PrioList->count() - 1);
}

// With three messages and the closing line selected the result is 4; with no current row, as in an
// empty list, currentRow is -1 and the result 0.
int TFmNeueMldDlg::Position() const { return PrioList->currentRow() + 1; }

// An Anzahl of 3 hides indexes 3 and 4; 5 or more hides nothing. Only visibility changes, so a
// button already checked stays checked and still counts in Art.
void TFmNeueMldDlg::ArtenBegrenzen(std::size_t Anzahl) {
    for (std::size_t i = Anzahl; i < optTyp.size(); ++i) {
        optTyp[i]->hide();
        lblTyp[i]->hide();
    }
}

int TFmNeueMldDlg::Art() const {
    constexpr int kArten[] = {10, 11, 12, 15, 16};
    for (int i = 1; i < 5; ++i)
        if (optTyp[i]->isChecked()) return kArten[i];
    return 10;
}

} // namespace supvmod
