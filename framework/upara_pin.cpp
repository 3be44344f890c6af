/*
 * Shows the content as asterisks, built from its length alone, while the dialog edits the plain
 * content and hands it back through SetInhalt on OK.
 */
#include "framework/upara_pin.h"

#include "framework/fdlg_pin.h"
#include "platform/ansi.h"

#include "ModernButtons.h"

#include <QLineEdit>

namespace fw {

std::string Maskiert(const std::string& Text) { return std::string(platform::ansiLength(Text), '*'); }

TPinParameter::TPinParameter(std::string Name_, std::string Bezeichnung_, std::string ObjektName_,
                             std::string ItemName_, std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), BearbeitungDialog, std::move(ObjektName_),
                 std::move(ItemName_), std::move(Attribut_)) {
    OnDialog = [this](bool nurLesen) { return DialogAusfuehren(nurLesen); };
}

std::string TPinParameter::InhaltZuText(const std::string& Inhalt) { return Maskiert(Inhalt); }

bool TPinParameter::DialogAusfuehren(bool NurLesen) {
    TFmPINDlg dlg;
    // A read-only entry can still be opened, but its OK button stays disabled.
    dlg.cPbOk->setEnabled(!NurLesen);
    const QString inhalt = QString::fromStdString(GetInhalt());
    dlg.cPIN->setText(inhalt);
    // Both fields start with the same text, so an untouched dialog holds a matching pair.
    dlg.cKontrolle->setText(inhalt);
    dlg.NurZiffern = NurZiffern;
    // Any other way out leaves the content as it was.
    if (dlg.exec() != QDialog::Accepted) return false;
    SetInhalt(dlg.cPIN->text().toStdString());
    return true;
}

} // namespace fw
