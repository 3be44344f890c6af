/*
 * Runs the dialog for a group: a name and, behind a checkbox, an optional trigger register.
 * NeuVorbereiten or BearbeitenVorbereiten comes first, lays out the rows for the protocol and
 * hands over to TriggerBoxClick. That either empties and disables the register rows or ends in
 * WertChange. WertChange also runs on edits of the register rows; it sets the warning line and the
 * OK button and asks the callback UeberlappungSuchen, if one is set, for conflicts.
 */
#include "plugins/linkmod/fdlg_neuegruppe.h"

#include "plugins/linkmod/u_register.h"

#include "framework/u_hilfe.h"
#include "framework/ustrings.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace linkmod {
namespace {


constexpr const char* kRot = "color: red; font-weight: bold;";
constexpr const char* kSchrift = "font-weight: bold;";

} // namespace

TFmNeueGruppe::TFmNeueGruppe(const TLinkEdition& Edition, QWidget* parent)
    : TFmRegisterDialog(parent), edition_(Edition) {
    Panel = PanelAnlegen(*this, 477, 242);
    setWindowTitle(T(100));
    const auto feld = [&](int y, const char* Name, bool Pruefen) {
        QLineEdit* e = FeldAnlegen(Panel, y, 290, Name, Pruefen ? "0" : "", [this, Pruefen] {
            if (Pruefen) WertChange();
        });
        return e;
    };
    Label1 = BeschriftungAnlegen(Panel, 12, T(111));
    cBezeichnung = feld(12, "cBezeichnung", false);
    cBezeichnung->setMaxLength(24);
    TriggerBox = new kit::TModernSpeedBtn(Panel);
    TriggerBox->setObjectName("TriggerBox");
    TriggerBox->SetTyp(kit::btCheckbox);
    // A group of its own that may be all up: the box toggles.
    TriggerBox->SetGroupIndex(2);
    TriggerBox->SetAllowAllUp(true);
    TriggerBox->setGeometry(16, 44, 24, 24);
    connect(TriggerBox, &kit::TModernSpeedBtn::clicked, this, [this] { TriggerBoxClick(); });
    lblTriggerbox = new QLabel(T(238), Panel);
    lblTriggerbox->setGeometry(48, 46, 400, 21);
    Label2 = BeschriftungAnlegen(Panel, 76, T(68));
    cDB_Slave = feld(76, "cDB_Slave", true);
    Label3 = BeschriftungAnlegen(Panel, 104, T(69));
    cRegNummer = feld(104, "cRegNummer", true);
    Label4 = BeschriftungAnlegen(Panel, 132, T(53));
    cRegTyp = new QComboBox(Panel);
    cRegTyp->setObjectName("cRegTyp");
    cRegTyp->setGeometry(160, 132, 290, 21);
    for (const auto& [code, text] : {std::pair{1, 55}, {2, 57}, {3, 59}, {4, 60}, {5, 61}, {6, 62}, {7, 63}, {8, 259}})
        if (RegistertypVorhanden(edition_, code)) cRegTyp->addItem(T(text), code);
    // Connected only once the items are in: the first addItem moves the index from -1 to 0, and
    // WertChange would then use UeberLabel and cPbOk before they exist.
    connect(cRegTyp, &QComboBox::currentIndexChanged, this, [this] { WertChange(); });
    UeberLabel = WarnungAnlegen(Panel, QRect(16, 162, 444, 24));
    KnoepfeAnlegen(Panel, 198, cPbOk, cPbAbbrechen, cPbDelete);
    fw::HilfeTasteEinrichten(*this);
}

void TFmNeueGruppe::NeuVorbereiten(int Protokoll, bool Master) {
    setWindowTitle(T(110));
    zeilen(Protokoll, Master);
    {
        const QSignalBlocker s(cRegTyp);
        cRegTyp->setCurrentIndex(0);
    }
    cPbDelete->hide();
    TriggerBox->SetDown(false);
    TriggerBoxClick();
}

void TFmNeueGruppe::BearbeitenVorbereiten(int Protokoll, bool Master, int Registertyp, const std::string& RegisterNr,
                                          const std::string& DB, const std::string& Name, bool TriggerAn) {
    setWindowTitle(T(231));
    {
        // setText and setCurrentIndex signal like typing does, so without the blockers WertChange
        // would judge a half-filled dialog. The check runs once, from TriggerBoxClick below, if
        // the trigger is on.
        const QSignalBlocker s1(cDB_Slave), s2(cRegNummer), s3(cRegTyp);
        cBezeichnung->setText(QString::fromStdString(Name));
        zeilen(Protokoll, Master);
        cDB_Slave->setText(QString::fromStdString(DB));
        cRegNummer->setText(QString::fromStdString(RegisterNr));
        // findData gives -1 for a type the edition does not offer. The row is then empty, and with
        // the trigger on WertChange keeps OK disabled until a type is chosen.
        cRegTyp->setCurrentIndex(cRegTyp->findData(Registertyp));
    }
    cPbDelete->show();
    // Must come before TriggerBoxClick, which resets the register rows to their defaults whenever
    // the box is enabled and would overwrite the values just filled in. It also fixes the trigger
    // setting while editing.
    TriggerBox->setEnabled(false);
    TriggerBox->SetDown(TriggerAn);
    TriggerBoxClick();
}

void TFmNeueGruppe::TriggerBoxClick() {
    const bool an = TriggerBox->Down();
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Label4, cDB_Slave, cRegNummer, cRegTyp})
        w->setEnabled(an);
    if (an) {
        // An enabled box means a new group, whose rows start at DB 0, register 0 and the first
        // type. A disabled one means an edited group, whose stored values stay.
        if (TriggerBox->isEnabled()) {
            const QSignalBlocker s1(cDB_Slave), s2(cRegNummer), s3(cRegTyp);
            cDB_Slave->setText("0");
            cRegNummer->setText("0");
            cRegTyp->setCurrentIndex(0);
        }
        WertChange();
        return;
    }
    // The blockers last to the end of the method: emptying the rows would otherwise run
    // WertChange, which could disable OK again although no register is needed.
    const QSignalBlocker s1(cDB_Slave), s2(cRegNummer), s3(cRegTyp);
    cDB_Slave->clear();
    cRegNummer->clear();
    cRegTyp->setCurrentIndex(-1);
    UeberLabel->hide();
    cPbOk->setEnabled(true);
    cPbDelete->setEnabled(true);
}

// Starts from the refused state, OK off and the general warning shown, so each early return for
// incomplete or unusable input simply leaves it standing. Only the paths that accept the input
// undo it.
void TFmNeueGruppe::WertChange() {
    cPbOk->setEnabled(false);
    UeberLabel->setText(T(233));
    UeberLabel->setStyleSheet(kRot);
    UeberLabel->show();
    if (cBezeichnung->text().isEmpty()) {
        UeberLabel->setText(T(236));
        return;
    }
    if (!TriggerBox->Down()) {
        cPbOk->setEnabled(true);
        UeberLabel->hide();
        return;
    }
    // An earlier run may have locked the type to that of an import value; the lock is lifted here
    // and set again below only if it still applies.
    cRegTyp->setEnabled(true);
    // A hidden DB field counts as well: its text must still be a number that adresse accepts.
    if (cDB_Slave->text().isEmpty() || cRegNummer->text().isEmpty() || cRegTyp->currentText().isEmpty()) return;
    int db = 0, nr = 0;
    if (!adresse(db, nr)) return;
    if (!UeberlappungSuchen) {
        cPbOk->setEnabled(true);
        UeberLabel->hide();
        return;
    }
    const TKonflikt k = UeberlappungSuchen(db, nr, GetRegisterTyp());
    UeberLabel->setVisible(k.Art != TKonflikt::Keiner);
    cPbOk->setEnabled(k.Art == TKonflikt::Keiner);
    if (k.Art == TKonflikt::Keiner) return;
    // A trigger may share a register with an import value only at that value's own number. If the
    // callback reports an import value at "10", the trigger "10" is accepted, while "11" inside
    // the same value goes on to the conflict text.
    if (k.Art == TKonflikt::Importwert && QString::fromStdString(k.RegisterDW) == cRegNummer->text()) {
        // The trigger is that import value: its register type is taken over.
        {
            // Without the blocker the new index would call WertChange again from within itself.
            const QSignalBlocker s(cRegTyp);
            cRegTyp->setCurrentIndex(cRegTyp->findData(k.Registertyp));
        }
        cRegTyp->setEnabled(false);
        cPbOk->setEnabled(true);
        UeberLabel->setStyleSheet(kSchrift);
        UeberLabel->setText("= " + T(234) + " " + QString::fromStdString(k.Bezeichnung));
        return;
    }
    // Keiner has already returned, so 0 is left for Anderes, which has no kind word: the message
    // then carries an empty string and the caption.
    const int art = k.Art == TKonflikt::Basisbreite ? 216
                    : k.Art == TKonflikt::Importwert ? 234
                    : k.Art == TKonflikt::Exportwert ? 235
                                                     : 0;
    UeberLabel->setText(
        QString::fromStdString(fw::TextFormatiert(232, {art ? fw::LadeString(art) : std::string(), k.Bezeichnung})));
}

} // namespace linkmod
