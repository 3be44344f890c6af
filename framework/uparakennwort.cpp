/*
 * Shows and edits a numeric lock that is kept as ordinary parameter content. InhaltZuText prepares
 * that content for display, while DialogAusfuehren works on the raw text and stores it through
 * SetInhalt, so the handlers and checks of a normal set still apply.
 */
#include "framework/uparakennwort.h"

#include "framework/fdlg_kennwort.h"
#include "framework/upara_pin.h"
#include "framework/uprofil.h"
#include "framework/ustrings.h"

#include "ModernButtons.h"

#include <QLineEdit>

namespace fw {

TKennwortParameter::TKennwortParameter(std::string Name_, std::string Bezeichnung_,
                                       std::string ObjektName_, std::string ItemName_,
                                       std::string Attribut_)
    : TParameter(std::move(Name_), std::move(Bezeichnung_), Profil().KennwortBearbeitungsart,
                 std::move(ObjektName_), std::move(ItemName_), std::move(Attribut_)) {
    // The profile chooses the edit kind, so the handler is installed only for BearbeitungDialog;
    // capturing this holds because entries cannot be copied.
    if (Bearbeitungsart == BearbeitungDialog)
        OnDialog = [this](bool nurLesen) { return DialogAusfuehren(nurLesen); };
}

std::string TKennwortParameter::InhaltZuText(const std::string& Inhalt) {
    if (Inhalt == "0") return LadeString(Profil().KennwortTexte.NichtDefiniert);
    return Maskiert(Inhalt);
}

bool TKennwortParameter::DialogAusfuehren(bool NurLesen) {
    TFmKennwortDlg dlg;
    dlg.cpbOk->setEnabled(!NurLesen);
    const std::string inhalt = GetInhalt();
    const bool definiert = inhalt != "0";
    dlg.coptKennwortDefiniert->SetDown(definiert);
    if (definiert) {
        dlg.cKennwort->setText(QString::fromStdString(inhalt));
        dlg.cKontrolle->setText(QString::fromStdString(inhalt));
    }
    if (dlg.exec() != QDialog::Accepted) return false;
    // The option outranks the field: when it is off, "0" is stored whatever is typed.
    SetInhalt(dlg.coptKennwortDefiniert->Down() ? dlg.cKennwort->text().toStdString() : "0");
    return true;
}

} // namespace fw
