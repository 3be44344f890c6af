#include "plugins/dsfg/u_pb_gruppe.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/fdlg_trigger.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "framework/ueinheitparameter.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "ModernButtons.h"

#include <QLineEdit>

namespace dsfg {
namespace {

int zahl(const std::string& t, int ersatz = 0) {
    try {
        std::size_t pos = 0;
        const long v = std::stol(t, &pos);
        return pos == t.size() ? static_cast<int>(v) : ersatz;
    } catch (...) {
        return ersatz;
    }
}

} // namespace

void EadrAuflisten(fw::TAufzaehlParameter& p) {
    p.WertHinzufuegen("0=" + Text(12));
    for (int c = 'A'; c <= 'Z'; ++c) p.WertHinzufuegen(std::to_string(c) + "=" + std::string(1, static_cast<char>(c)));
    p.WertHinzufuegen("91=" + Text(10117));
    p.WertHinzufuegen("92=" + Text(10118));
    p.WertHinzufuegen("93=" + Text(10119));
    p.WertHinzufuegen("94=^");
    p.WertHinzufuegen("95=" + Text(13));
}

std::string TriggerText(const std::string& Maske, const std::string& Zyklus) {
    if (Maske == "0") return TextFormatiert(56, {Zyklus});
    const int m = zahl(Maske);
    std::string t = Text(57);
    for (int i = 0; i < 9; ++i)
        if (m & (1 << i)) {
            t += kAttentionBuchstaben[i];
            t += ',';
        }
    if (!t.empty()) t.pop_back();
    return t;
}

TPB_Gruppe::TPB_Gruppe(int n, const TDSfGEdition& Edition)
    : TPB_Nummeriert("GRUPPE", n, {9, 23, 22}), edition_(Edition) {
    objekt_ = ObjektName(B_Gruppe, n);
    bezeichnung_ = neu<fw::TParameter>(".BEZEICHNUNG", Text(10), fw::BearbeitungEdit, objekt_, "Bezeichnung", "Inhalt");
    neu<fw::TJaNeinParameter>(".GESPERRT", Text(68), objekt_, "Gesperrt", "Inhalt");
    EadrAuflisten(*neu<fw::TAufzaehlParameter>(".EADR", Text(11), objekt_, "Eadr", "Inhalt"));
    auto* trigger = neu<fw::TParameter>(".TRIGGER", Text(49), fw::BearbeitungDialog, "", "", "");
    trigger->OnGetInhalt = [this](std::string& t) { t = TriggerText(); };
    trigger->OnDialog = [this](bool NurLesen) { return TriggerDialog(NurLesen); };
    neu<fw::TEinheitParameter>(".ZYKLUS", Text(14), 30, fw::BearbeitungKeine, objekt_, "Zyklus", "Inhalt")
        ->SetSichtbar(false);
    neu<fw::TParameter>(".ATT_MASKE", Text(15), fw::BearbeitungKeine, objekt_, "AttentionMaske", "Inhalt")
        ->SetSichtbar(false);
    neu<fw::TParameter>(".DEL_ANFRAGE", Text(16), fw::BearbeitungEdit, objekt_, "AnfrageDEL", "Inhalt");
    neu<fw::TParameter>(".DEL_FUELLSTAND", Text(17), fw::BearbeitungEdit, objekt_, "FuellstandDEL", "Inhalt");
    neu<fw::TParameter>(".CRC_STARTWERT", Text(65), fw::BearbeitungEdit, objekt_, "CRCStartwert", "Inhalt");
    hilfeSetzen(2);
    exportNeu(18, "ExpOrdNrBis", 19, {{"Datentyp", "5"}});
    exportNeu(20, "ExpGruppe", 21, {{"Datentyp", "7"}, {"Art", "3"}});
    if (edition_.Zeitstempel) exportNeu(90, "ExpZeitstempel", 91, {{"Datentyp", "5"}});
}

std::string TPB_Gruppe::TriggerText() {
    return dsfg::TriggerText(Parameter(".ATT_MASKE")->GetInhalt(), Parameter(".ZYKLUS")->GetInhalt());
}

bool TPB_Gruppe::TriggerDialog(bool NurLesen) {
    fw::TParameter* maske = Parameter(".ATT_MASKE");
    fw::TParameter* zyklus = Parameter(".ZYKLUS");
    TFmTrigger form(edition_.AttentionMehrfach);
    form.cPbOk->setEnabled(!NurLesen);
    const bool attention = maske->GetInhalt() != "0";
    form.Option(attention);
    form.cSekunden->setText(QString::fromStdString(zyklus->GetInhalt()));
    form.SetMaske(zahl(maske->GetInhalt()));
    if (form.exec() != 1) return false;
    if (form.cOptZyklus->Down()) {
        maske->SetInhalt("0");
        zyklus->SetInhalt(form.cSekunden->text().toStdString());
    } else {
        zyklus->SetInhalt("0");
        maske->SetInhalt(std::to_string(form.Maske()));
    }
    return true;
}

int TPB_Gruppe::Stationsadresse() {
    int code = zahl(Parameter(".EADR")->GetInhalt());
    if (code > 0) code -= 64;
    return code;
}

} // namespace dsfg
