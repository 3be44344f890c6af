/*
 * Shows and edits one calibration gas through a dialog instead of through single rows. The
 * constructor creates thirteen parameters, two texts and eleven hidden fractions, and ties the
 * dialog to AnalyseBearbeiten. That method copies the contents into the dialog's fields, waits for
 * the user and writes them back when the dialog is confirmed. Fields and parameters are paired by
 * position alone, so the row table and the field order of the dialog have to match.
 */
#include "plugins/qlvmod/u_pb_kalibriergas.h"

#include "plugins/qlvmod/edition.h"
#include "plugins/qlvmod/fdlg_analyse.h"

#include "framework/u_hilfe.h"
#include "framework/umeldung.h"
#include "framework/uparameter.h"
#include "framework/uparamitem_festpunkt.h"

#include <QLineEdit>

#include <memory>

namespace qlvmod {
namespace {

using enum fw::TZeilenArt;

// The components in index order (CH4 first), after the two texts.
constexpr TZeile kKalibriergas[] = {
    {.Name = ".Flasche", .Art = Param, .Bezeichnung = 341, .Item = "Flasche", .Hilfe = 3},
    {.Name = ".Zertifikat", .Art = Param, .Bezeichnung = 342, .Item = "Zertifikat", .Hilfe = 3},
    {.Name = ".CH4", .Art = Einheit, .Bezeichnung = 21, .Item = "CH4", .Einheit = 8, .Sichtbar = false},
    {.Name = ".N2", .Art = Einheit, .Bezeichnung = 22, .Item = "N2", .Einheit = 8, .Sichtbar = false},
    {.Name = ".CO2", .Art = Einheit, .Bezeichnung = 23, .Item = "CO2", .Einheit = 8, .Sichtbar = false},
    {.Name = ".C2H6", .Art = Einheit, .Bezeichnung = 24, .Item = "C2H6", .Einheit = 8, .Sichtbar = false},
    {.Name = ".C3H8", .Art = Einheit, .Bezeichnung = 25, .Item = "C3H8", .Einheit = 8, .Sichtbar = false},
    {.Name = ".NC4H10", .Art = Einheit, .Bezeichnung = 26, .Item = "nC4H10", .Einheit = 8, .Sichtbar = false},
    {.Name = ".IC4H10", .Art = Einheit, .Bezeichnung = 27, .Item = "iC4H10", .Einheit = 8, .Sichtbar = false},
    {.Name = ".NC5H12", .Art = Einheit, .Bezeichnung = 28, .Item = "nC5H12", .Einheit = 8, .Sichtbar = false},
    {.Name = ".IC5H12", .Art = Einheit, .Bezeichnung = 29, .Item = "iC5H12", .Einheit = 8, .Sichtbar = false},
    {.Name = ".NEOC5H12", .Art = Einheit, .Bezeichnung = 30, .Item = "neoC5H12", .Einheit = 8, .Sichtbar = false},
    {.Name = ".NC6H14", .Art = Einheit, .Bezeichnung = 31, .Item = "nC6H14", .Einheit = 8, .Sichtbar = false},
};

// The edition's own name for its first gas is compared first and therefore wins over the fixed
// name below. Any other record, such as "Pruefgas", gets 20.
int captionNummer(const TQlvEdition& e, const std::string& objekt) {
    if (objekt == e.ErstesKalibriergas) return 19;
    if (objekt == "KalibriergasL18K") return 419;
    return 20;
}

// Whether the fixed-point item would take the text, tried on a copy with its limits.
bool itemNimmt(const fw::TParameter& p, const std::string& text) {
    const auto* item = dynamic_cast<const fw::TParamItemFestpunkt*>(p.Item);
    // An item of another kind, or none, cannot be tried here and counts as accepting the text.
    if (!item) return true;
    fw::TParamItemFestpunkt probe(item->Name);
    probe.Min = item->Min;
    probe.Max = item->Max;
    probe.MaxNachkommastellen = item->MaxNachkommastellen;
    // The trial goes to the copy, so the real item keeps its content. The copy knows just the
    // limits taken over above; a further limit that matters would have to be copied as well.
    return probe.SetAttribut("Inhalt", text) == fw::TSetzErgebnis::Gesetzt;
}

} // namespace

// The object name selects both the record and the caption. The block name is "Kalibriergas" for
// every gas, so it does not tell two of these blocks apart.
TPB_Kalibriergas::TPB_Kalibriergas(const TQlvEdition& Edition_, const std::string& ObjektName)
    : TPB_Tabelle(Edition_, "Kalibriergas", captionNummer(Edition_, ObjektName), fw::BearbeitungDialog) {
    SeiteSetzen(369);
    HilfeKontext = 3;
    ParameterErzeugen(kKalibriergas, ObjektName);
    OnDialog = [this](bool NurLesen) { return AnalyseBearbeiten(NurLesen); };
}

// The block has no single value of its own, so a fixed text stands in the place of the content.
std::string TPB_Kalibriergas::GetInhalt() { return Text(371); }

bool TPB_Kalibriergas::AnalyseBearbeiten(bool NurLesen) {
    const fw::TParamListe kinder = GetKinder();
    auto form = std::make_unique<TFmAnalyse>(Edition.RestText);
    form->NurLesen = NurLesen;
    form->setWindowTitle(QString::fromStdString(GetBezeichnung()));
    form->setProperty("HelpContext", 3);
    fw::HilfeTasteEinrichten(*form);
    // Positions 0 and 1 are the texts and the fractions start at 2, as in kKalibriergas: 2 is CH4
    // and 12 is nC6H14.
    std::vector<QLineEdit*> edits = {form->Flasche, form->Zertifikat};
    edits.insert(edits.end(), form->Komp.begin(), form->Komp.end());
    for (std::size_t i = 0; i < edits.size() && i < kinder.size(); ++i)
        edits[i]->setText(QString::fromStdString(kinder[i]->GetInhalt()));
    // Nothing has been written up to here, so leaving the dialog without confirming keeps the old
    // values.
    if (form->exec() != 1) return false;

    // A component that is no number was checked as 0 and is stored as 0; a
    // value the record still refuses is named afterwards.
    std::string abgelehnt;
    for (std::size_t i = 0; i < edits.size() && i < kinder.size(); ++i) {
        std::string text = edits[i]->text().toStdString();
        // Bottle number and certificate are free text and skip the number check.
        if (i >= 2) {
            bool zahl = false;
            WertLesen(edits[i]->text(), &zahl);
            if (!zahl) text = "0";
            // The text is tried before it is handed over, so the message can quote exactly what
            // was refused. SetInhalt is called in either case.
            if (auto* p = dynamic_cast<fw::TParameter*>(kinder[i]); p && !itemNimmt(*p, text))
                abgelehnt += "\n" + p->GetBezeichnung() + ": " + text;
        }
        kinder[i]->SetInhalt(text);
    }
    if (!abgelehnt.empty()) fw::MeldungZeigen(Text(500) + abgelehnt);
    // The result tells that the dialog was confirmed, also when the message named refused values.
    return true;
}

} // namespace qlvmod
