/*
 * Keeps track of the current file and its name in the data-management program, and runs both ways
 * of saving. A plain save writes to the known file; when no name can be found it turns into a save
 * under a new name. That path asks the user through the dialog, creates a new file and lets the
 * OnSpeichern callback write it, putting the old state back if anything fails. Init must run
 * before OnSpeichern is assigned, because it clears the callback.
 */
#include "host/gui/Fsavetl.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Meldungen.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Modal.h"
#include "host/gui/tool_dde.h"
#include "host/gui/udde.h"
#include "platform/ansi.h"
#include "platform/inifile.h"

#include "FmModernDlg.h"
#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>

namespace host {

// ------------------------------------------------------------------ dialog

TFmSpeichernUnter::TFmSpeichernUnter(TTLSpeichern& speichern, QWidget* parent)
    : QDialog(parent), cDDEClientConv(std::make_unique<TDDEClientConv>()), speichern_(speichern) {
    setObjectName(QStringLiteral("FmSpeichernUnter"));
    BildschirmMitte(*this);
    setFixedSize(412, 133);
    Panel = new kit::TModernPanel(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setGeometry(0, 0, 412, 133);
    Panel->SetBevelOuter(kit::bvLowered);
    Label1 = new QLabel(Panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 12, 265, 16);
    cBezeichnung = new QLineEdit(Panel);
    cBezeichnung->setObjectName(QStringLiteral("cBezeichnung"));
    cBezeichnung->setGeometry(12, 32, 265, 24);
    cBezeichnung->setMaxLength(MaxBezeichnung);
    Label2 = new QLabel(Panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(12, 68, 265, 16);
    cLVersion = new QComboBox(Panel);
    cLVersion->setObjectName(QStringLiteral("cLVersion"));
    cLVersion->setGeometry(12, 88, 265, 24);
    auto knopf = [this](const char* name, int y) {
        auto* b = new kit::TModernBitBtn(Panel);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(300, y, 100, 28);
        return b;
    };
    cPbOK = knopf("cPbOK", 12);
    cPbAbbrechen = knopf("cPbAbbrechen", 50);
    cPbHilfe = knopf("cPbHilfe", 88);
    // OK gets no modal result here, unlike Cancel with 2: cPbOkClick checks the name first and
    // closes the dialog itself.
    cPbOK->SetDefault(true);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);
    cPbHilfe->hide();
    connect(cPbOK, &QPushButton::clicked, this, [this] { cPbOkClick(); });

    setWindowTitle(QText(12801));
    Label1->setText(QText(12802));
    Label2->setText(QText(12803));
    cPbOK->SetCaption(QText(12804));
    cPbAbbrechen->SetCaption(QText(12805));
    cPbHilfe->SetCaption(QText(12806));
}

// Defined here because the header only forward-declares TDDEClientConv, and unique_ptr needs the
// full type to delete it.
TFmSpeichernUnter::~TFmSpeichernUnter() = default;

void TFmSpeichernUnter::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    setFont(QApplication::font("QMessageBox"));
    if (cBezeichnung->isEnabled()) cBezeichnung->setFocus();
    // The list is filled on showing, not in the constructor, since the dialog is reused and
    // Versionen may have changed in between.
    const bool versionen = !speichern_.Versionen.empty();
    cLVersion->setVisible(versionen);
    Label2->setVisible(versionen);
    if (!versionen) return;
    cLVersion->clear();
    int index = 0;
    for (const std::string& v : speichern_.Versionen) {
        // The count before adding is the index this entry will get: with versions 1.0 and 2.0 and
        // Version 2.0, index becomes 1. Without a match the first entry is selected.
        if (v == speichern_.Version) index = cLVersion->count();
        cLVersion->addItem(QString::fromStdString(v));
    }
    cLVersion->setCurrentIndex(index);
}

void TFmSpeichernUnter::cPbOkClick() {
    const QString name = cBezeichnung->text().trimmed();
    // The trimmed name is written back because DateiSpeichernUnter reads the field after the
    // dialog has closed.
    cBezeichnung->setText(name);
    if (name.isEmpty()) {
        kit::MeldungZeigenNichtModal(QText(12807));
        return;
    }
    // A name such as "A,B" is refused and the dialog stays open. Comma and round brackets also
    // separate the parts of the macro text that later carries this name.
    for (const QChar c : QString::fromStdString(speichern_.VerboteneZeichen))
        if (name.contains(c)) {
            kit::MeldungZeigenNichtModal(
                QString::fromStdString(TextFormat(12808, {speichern_.VerboteneZeichen})));
            return;
        }
    done(1);
}

// ------------------------------------------------------------------ service

TTLSpeichern::TTLSpeichern() = default;
TTLSpeichern::~TTLSpeichern() = default;

// Dateiname and Versionen are not touched. An unreadable settings file is no error: TempDir stays
// empty and AblageVerzeichnis picks the folder when saving.
void TTLSpeichern::Init() {
    Bezeichnung.clear();
    Version.clear();
    Gespeichert = false;
    NeueDatei.clear();
    AlteDatei.clear();
    OnSpeichern = nullptr;
    Praefix = "XXX";
    VerboteneZeichen = "()[],";
    try {
        const platform::IniFile ini(EinstellungenDatei());
        TempDir = ini.readString("Telvaro", "TempDir");
    } catch (const std::exception&) {
        TempDir.clear();
    }
    dialog_ = std::make_unique<TFmSpeichernUnter>(*this);
}

void TTLSpeichern::Freigeben() { dialog_.reset(); }

bool TTLSpeichern::MakroSenden(const std::string& text) {
    // The result false does not affect saving, as both callers ignore it.
    LetztesMakro = text;
    return false;
}

std::string TTLSpeichern::NameHolen() {
    TDDEClientConv eigene;
    // Uses the dialog's conversation while there is a dialog, and a temporary one after Freigeben.
    TDDEClientConv& k = dialog_ ? *dialog_->cDDEClientConv : eigene;
    return platform::ansiTruncate(NameErfragen(k, Dateiname), 255);
}

bool TTLSpeichern::DateiSpeichern() {
    if (Bezeichnung.empty() && !Dateiname.empty()) Bezeichnung = NameHolen();
    if (Bezeichnung.empty()) return DateiSpeichernUnter();
    // The empty argument means that no target version is passed, whereas saving under a new name
    // passes Version. Without a callback the save counts as failed.
    if (OnSpeichern && OnSpeichern({})) {
        MakroSenden("Speichern(" + Dateiname + ")");
        return true;
    }
    return false;
}

bool TTLSpeichern::DateiSpeichernUnter() {
    // Taken before NameHolen can fill in a name, so that a cancelled dialog also undoes that.
    const std::string altB = Bezeichnung, altD = Dateiname, altV = Version;
    if (Bezeichnung.empty() && !Dateiname.empty()) Bezeichnung = NameHolen();
    if (!dialog_) dialog_ = std::make_unique<TFmSpeichernUnter>(*this);
    dialog_->cBezeichnung->setText(QString::fromStdString(Bezeichnung));
    if (dialog_->exec() != 1) {
        Bezeichnung = altB;
        return false;
    }
    Bezeichnung = platform::ansiTruncate(dialog_->cBezeichnung->text().toStdString(), 255);
    // The dialog is hidden by now: its version choice counts whenever it was offered.
    if (!Versionen.empty() && dialog_->cLVersion->currentIndex() >= 0)
        Version = dialog_->cLVersion->currentText().toStdString();
    const std::string praefix = platform::ansiTruncate(Praefix, 3);
    try {
        // Without the data-management program the set stays in the user's own folder.
        bool eigener = false;
        const std::string ordner = AblageVerzeichnis(TempDir, eigener);
        // In the user's own folder the file is readable and writable for its owner alone; in the
        // shared one, mode 0666 asks for access for everybody. Dateiname is assigned only on
        // success, so the handler below need not restore it.
        Dateiname = TempDateiAnlegenKurz(ordner, praefix, praefix, eigener ? 0600 : 0666);
    } catch (const std::exception& e) {
        Bezeichnung = altB;
        Version = altV;
        MeldungZeigen(e.what());
        return false;
    }
    // Dateiname already names the new file here, and that is where the callback has to write.
    if (OnSpeichern && OnSpeichern(Version)) {
        Gespeichert = true;
        NeueDatei = Dateiname;
        AlteDatei = altD;
        MakroSenden("Neu(" + NeueDatei + "," + Bezeichnung + "," + Praefix + ")");
        return true;
    }
    // The new file must be removed before Dateiname is set back, otherwise the user's previous
    // file would be deleted.
    std::remove(Dateiname.c_str());
    Bezeichnung = altB;
    Dateiname = altD;
    Version = altV;
    return false;
}

} // namespace host
