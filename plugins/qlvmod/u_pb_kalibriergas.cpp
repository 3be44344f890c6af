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

using A = TParamArt;

// The components in index order (CH4 first), after the two texts.
const TParamDef kKalibriergas[] = {
    {".Flasche", A::Parameter, 341, "Flasche", 0, 3},
    {".Zertifikat", A::Parameter, 342, "Zertifikat", 0, 3},
    {".CH4", A::Einheit, 21, "CH4", 8, 0, 0, {}, {}, nullptr, true},
    {".N2", A::Einheit, 22, "N2", 8, 0, 0, {}, {}, nullptr, true},
    {".CO2", A::Einheit, 23, "CO2", 8, 0, 0, {}, {}, nullptr, true},
    {".C2H6", A::Einheit, 24, "C2H6", 8, 0, 0, {}, {}, nullptr, true},
    {".C3H8", A::Einheit, 25, "C3H8", 8, 0, 0, {}, {}, nullptr, true},
    {".NC4H10", A::Einheit, 26, "nC4H10", 8, 0, 0, {}, {}, nullptr, true},
    {".IC4H10", A::Einheit, 27, "iC4H10", 8, 0, 0, {}, {}, nullptr, true},
    {".NC5H12", A::Einheit, 28, "nC5H12", 8, 0, 0, {}, {}, nullptr, true},
    {".IC5H12", A::Einheit, 29, "iC5H12", 8, 0, 0, {}, {}, nullptr, true},
    {".NEOC5H12", A::Einheit, 30, "neoC5H12", 8, 0, 0, {}, {}, nullptr, true},
    {".NC6H14", A::Einheit, 31, "nC6H14", 8, 0, 0, {}, {}, nullptr, true},
};

int captionNummer(const std::string& objekt) {
    if (objekt == Edition().ErstesKalibriergas) return 19;
    if (objekt == "KalibriergasL18K") return 419;
    return 20;
}

// Whether the fixed-point item would take the text, tried on a copy with its limits.
bool itemNimmt(const fw::TParameter& p, const std::string& text) {
    const auto* item = dynamic_cast<const fw::TParamItemFestpunkt*>(p.Item);
    if (!item) return true;
    fw::TParamItemFestpunkt probe(item->Name);
    probe.Min = item->Min;
    probe.Max = item->Max;
    probe.MaxNachkommastellen = item->MaxNachkommastellen;
    return probe.SetAttribut("Inhalt", text) == fw::TSetzErgebnis::Gesetzt;
}

} // namespace

TPB_Kalibriergas::TPB_Kalibriergas(const std::string& ObjektName)
    : TPB_Tabelle("Kalibriergas", captionNummer(ObjektName), fw::BearbeitungDialog) {
    SeiteSetzen(369);
    HilfeKontext = 3;
    ParameterErzeugen(kKalibriergas, ObjektName);
    OnDialog = [this](bool NurLesen) { return AnalyseBearbeiten(NurLesen); };
}

std::string TPB_Kalibriergas::GetInhalt() { return Text(371); }

bool TPB_Kalibriergas::AnalyseBearbeiten(bool NurLesen) {
    const fw::TParamListe kinder = GetKinder();
    auto form = std::make_unique<TFmAnalyse>();
    form->NurLesen = NurLesen;
    form->setWindowTitle(QString::fromStdString(GetBezeichnung()));
    form->setProperty("HelpContext", 3);
    fw::HilfeTasteEinrichten(*form);
    std::vector<QLineEdit*> edits = {form->Flasche, form->Zertifikat};
    edits.insert(edits.end(), form->Komp.begin(), form->Komp.end());
    for (std::size_t i = 0; i < edits.size() && i < kinder.size(); ++i)
        edits[i]->setText(QString::fromStdString(kinder[i]->GetInhalt()));
    if (form->exec() != 1) return false;

    // A component that is no number was checked as 0 and is stored as 0; a
    // value the record still refuses is named afterwards.
    std::string abgelehnt;
    for (std::size_t i = 0; i < edits.size() && i < kinder.size(); ++i) {
        std::string text = edits[i]->text().toStdString();
        if (i >= 2) {
            bool zahl = false;
            WertLesen(edits[i]->text(), &zahl);
            if (!zahl) text = "0";
            if (auto* p = dynamic_cast<fw::TParameter*>(kinder[i]); p && !itemNimmt(*p, text))
                abgelehnt += "\n" + p->GetBezeichnung() + ": " + text;
        }
        kinder[i]->SetInhalt(text);
    }
    if (!abgelehnt.empty()) fw::MeldungZeigen(Text(500) + abgelehnt);
    return true;
}

} // namespace qlvmod
