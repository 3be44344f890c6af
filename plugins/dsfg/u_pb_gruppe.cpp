/*
 * Builds the query telegram block and edits its trigger, which is either a cycle or a mask of
 * attention letters. Mask and cycle are held in two hidden parameters; the visible .TRIGGER row
 * has no item of its own, composes its text from both when read and opens the dialog that writes
 * them back. A mask of "0" selects the cycle, both for the text and for the dialog.
 */
#include "plugins/dsfg/u_pb_gruppe.h"

#include "plugins/dsfg/edition.h"
#include "plugins/dsfg/fdlg_trigger.h"
#include "plugins/dsfg/u_po_dsfg.h"

#include "ModernButtons.h"

#include <QLineEdit>

namespace dsfg {
namespace {

// Accepts a number only if it reaches the end of the text: "12" gives 12, while "12x", an empty
// text or one too large for long gives ersatz.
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

std::string TriggerText(const std::string& Maske, const std::string& Zyklus) {
    if (Maske == "0") return TextFormatiert(56, {Zyklus});
    const int m = zahl(Maske);
    std::string t = Text(57);
    // Mask 5 has bits 0 and 2 set, so Y and L are added with a comma each, and the last comma is
    // dropped below: string 57 followed by "Y,L".
    for (int i = 0; i < 9; ++i)
        if (m & (1 << i)) {
            t += kAttentionBuchstaben[i];
            t += ',';
        }
    if (!t.empty()) t.pop_back();
    return t;
}

namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {".BEZEICHNUNG", Param, 10, "Bezeichnung"},
    {".GESPERRT", JaNein, 68, "Gesperrt"},
    {.Name = ".EADR", .Art = Aufzaehl, .Bezeichnung = 11, .Item = "Eadr", .Werte = kEadr},
    {.Name = ".TRIGGER", .Art = Param, .Bezeichnung = 49, .Bearbeitung = fw::BearbeitungDialog, .Attribut = ""},
    {.Name = ".ZYKLUS", .Art = Einheit, .Bezeichnung = 14, .Item = "Zyklus", .Einheit = 30,
     .Bearbeitung = fw::BearbeitungKeine, .Sichtbar = false},
    {.Name = ".ATT_MASKE", .Art = Param, .Bezeichnung = 15, .Item = "AttentionMaske",
     .Bearbeitung = fw::BearbeitungKeine, .Sichtbar = false},
    {".DEL_ANFRAGE", Param, 16, "AnfrageDEL"},
    {".DEL_FUELLSTAND", Param, 17, "FuellstandDEL"},
    {".CRC_STARTWERT", Param, 65, "CRCStartwert"},
};

constexpr TExportZeile kExporte[] = {
    {.Item = "ExpOrdNrBis", .Name = 18, .Datentyp = 5, .Format = 19, .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpGruppe", .Name = 20, .Datentyp = 7, .Kriterien = "Art=3", .Format = 21,
     .Namensparameter = ".BEZEICHNUNG"},
    {.Item = "ExpZeitstempel", .Name = 90, .Datentyp = 5, .Format = 91,
     .Namensparameter = ".BEZEICHNUNG", .Nur = &TDSfGEdition::Zeitstempel},
};

} // namespace

TPB_Gruppe::TPB_Gruppe(int n, const TDSfGEdition& Edition)
    : TPB_Nummeriert("GRUPPE", n, {9, 23, 22}), edition_(Edition) {
    objekt_ = ObjektName(B_Gruppe, n);
    bauen(Edition, kZeilen, 2, kExporte);
    // The parameter exists only after bauen, so its handlers are attached here and not earlier.
    fw::TParameter* trigger = Parameter(".TRIGGER");
    trigger->OnGetInhalt = [this](std::string& t) { t = TriggerText(); };
    trigger->OnDialog = [this](bool NurLesen) { return TriggerDialog(NurLesen); };
}

std::string TPB_Gruppe::TriggerText() {
    return dsfg::TriggerText(Parameter(".ATT_MASKE")->GetInhalt(), Parameter(".ZYKLUS")->GetInhalt());
}

// A read-only call still shows the trigger but disables OK. A dialog result other than 1 leaves
// both parameters as they were.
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
    // The kind not chosen is set to "0", so a cycle and a mask never stay in force together.
    if (form.cOptZyklus->Down()) {
        maske->SetInhalt("0");
        zyklus->SetInhalt(form.cSekunden->text().toStdString());
    } else {
        zyklus->SetInhalt("0");
        maske->SetInhalt(std::to_string(form.Maske()));
    }
    return true;
}

// Code 65 gives 1 and code 95 gives 31; a text that is no number counts as 0.
int TPB_Gruppe::Stationsadresse() {
    int code = zahl(Parameter(".EADR")->GetInhalt());
    if (code > 0) code -= 64;
    return code;
}

} // namespace dsfg
