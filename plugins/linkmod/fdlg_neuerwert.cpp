/*
 * Runs the dialog for an import or export value: name, kind, address and register type.
 * NeuVorbereiten or BearbeitenVorbereiten sets it up for the protocol, and cTypClick fills the
 * type list from the pressed kind, limited to what the edition has. Edits of the name, the address
 * or the type run WertChange, which alone switches OK on, after asking the callback
 * UeberlappungSuchen if one is set.
 */
#include "plugins/linkmod/fdlg_neuerwert.h"

#include "plugins/linkmod/fdlg_teile.h"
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

// Register types offered per kind: code and string.
const std::vector<std::pair<int, int>>& typen(int Art) {
    // Indexed by kind in the order of the optTyp buttons, so Art must be 0 to 3. The first type
    // the edition has becomes the preselected one, which makes the order within a row matter.
    // Being static, the table outlives the reference returned.
    static const std::vector<std::pair<int, int>> t[] = {
        {{1, 55}, {2, 57}},
        {{1, 55}, {2, 57}},
        {{1, 55}, {2, 57}, {3, 59}, {4, 60}, {8, 259}},
        {{5, 61}, {6, 62}, {7, 63}, {2, 57}, {4, 60}},
    };
    return t[Art];
}


} // namespace

TFmNeuerWert::TFmNeuerWert(const TLinkEdition& Edition, QWidget* parent)
    : TFmRegisterDialog(parent), edition_(Edition) {
    Panel = PanelAnlegen(*this, 482, 382);
    setWindowTitle("Neuen Wert anlegen");
    const auto label = [&](int y, const QString& Text) { return BeschriftungAnlegen(Panel, y, Text); };
    const auto feld = [&](int y, const char* Name, const QString& Text) {
        return FeldAnlegen(Panel, y, 300, Name, Text, [this] { WertChange(); });
    };
    Label1 = label(16, T(111));
    cBezeichnung = feld(16, "cBezeichnung", "");
    cBezeichnung->setMaxLength(24);
    cTyp = new kit::TModernGroupBox(Panel);
    cTyp->setTitle(T(112));
    cTyp->setGeometry(16, 48, 444, 90);
    for (int i = 0; i < 4; ++i) {
        optTyp[i] = WahlknopfAnlegen(cTyp, QString("optTyp%1").arg(i), 113 + i, QRect(16 + 105 * i, 30, 100, 40));
        connect(optTyp[i], &kit::TModernSpeedBtn::clicked, this, [this] { cTypClick(); });
    }
    // cTypClick lists types only for a pressed button, so one must be down before the dialog is
    // prepared.
    optTyp[0]->SetDown(true);
    Label2 = label(152, T(68));
    cDB_Slave = feld(152, "cDB_Slave", "0");
    Label3 = label(184, T(69));
    cRegNummer = feld(184, "cRegNummer", "0");
    Label4 = label(216, T(53));
    cRegTyp = new QComboBox(Panel);
    cRegTyp->setObjectName("cRegTyp");
    cRegTyp->setGeometry(160, 216, 300, 21);
    connect(cRegTyp, &QComboBox::currentIndexChanged, this, [this] { WertChange(); });
    UeberLabel = WarnungAnlegen(Panel, QRect(16, 256, 444, 40));
    KnoepfeAnlegen(Panel, 330, cPbOk, cPbAbbrechen, cPbDelete);
    fw::HilfeTasteEinrichten(*this);
}

void TFmNeuerWert::NeuVorbereiten(int Protokoll, bool Master) {
    setWindowTitle(T(110));
    zeilen(Protokoll, Master);
    const QSignalBlocker sperre(cRegTyp);
    cTypClick();
    cPbDelete->hide();
}

void TFmNeuerWert::BearbeitenVorbereiten(int Protokoll, bool Master, int Registertyp, const std::string& RegisterNr,
                                         const std::string& DB, const std::string& Name, int Art_) {
    setWindowTitle(T(227));
    {
        const QSignalBlocker s1(cBezeichnung), s2(cDB_Slave), s3(cRegNummer), s4(cRegTyp);
        cBezeichnung->setText(QString::fromStdString(Name));
        zeilen(Protokoll, Master);
        // A kind outside 0 to 3 leaves the pressed button as it was.
        if (Art_ >= 0 && Art_ < 4)
            for (int i = 0; i < 4; ++i) optTyp[i]->SetDown(i == Art_);
        // Has to run after the kind is set and before the type is chosen: it rebuilds the list
        // that findData searches below. Its own blocker restores the blocked state it found, so
        // cRegTyp stays silent until s4 ends.
        cTypClick();
        cDB_Slave->setText(QString::fromStdString(DB));
        cRegNummer->setText(QString::fromStdString(RegisterNr));
        // A type not in the list gives -1, an empty row, and the WertChange call below then leaves
        // OK disabled.
        cRegTyp->setCurrentIndex(cRegTyp->findData(Registertyp));
    }
    cTyp->setEnabled(false);
    cPbDelete->show();
    WertChange();
}

int TFmNeuerWert::Art() const {
    for (int i = 0; i < 3; ++i)
        if (optTyp[i]->Down()) return i;
    return 3;
}

void TFmNeuerWert::cTypClick() {
    // clear and the first addItem both move the index, and each would run WertChange on a list
    // still being built.
    const QSignalBlocker sperre(cRegTyp);
    cRegTyp->clear();
    for (int i = 0; i < 4; ++i)
        if (optTyp[i]->Down())
            for (const auto& [code, text] : typen(i))
                if (RegistertypVorhanden(edition_, code)) cRegTyp->addItem(T(text), code);
    // With no type to offer the index is -1, GetRegisterTyp returns 0 and WertChange does not
    // accept the input.
    cRegTyp->setCurrentIndex(cRegTyp->count() > 0 ? 0 : -1);
}

void TFmNeuerWert::WertChange() {
    // Refused until proven good: the early returns below keep OK off and the warning visible.
    cPbOk->setEnabled(false);
    UeberLabel->setText(T(233));
    UeberLabel->show();
    if (cBezeichnung->text().isEmpty()) {
        UeberLabel->setText(T(236));
        return;
    }
    if (cDB_Slave->text().isEmpty() || cRegNummer->text().isEmpty() || cRegTyp->currentText().isEmpty()) return;
    int db = 0, nr = 0;
    if (!adresse(db, nr)) return;
    // Stays empty without a callback, so an address within the limits is then accepted unchecked
    // for overlaps. A hit carries the kind word and caption that fill string 232.
    std::optional<std::pair<std::string, std::string>> treffer;
    if (UeberlappungSuchen) treffer = UeberlappungSuchen(db, nr, GetRegisterTyp());
    UeberLabel->setVisible(treffer.has_value());
    cPbOk->setEnabled(!treffer);
    if (treffer)
        UeberLabel->setText(QString::fromStdString(fw::TextFormatiert(232, {treffer->first, treffer->second})));
}

} // namespace linkmod
