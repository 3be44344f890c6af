/*
 * Builds the meter's correction curves and the parameter that selects the correction type, and
 * keeps the curves' visibility in step with that type and the number of flow directions. Each
 * curve stores its values in one flat parameter row that its getters address by computed index. A
 * modal dialog reads from and writes to those parameters and can write the same input to a partner
 * curve. The owning block passes changes of unit on to every curve that exists, and the edition
 * decides whether there are two curves or four.
 */
#include "plugins/convmod/u_pb_kennlinien.h"

#include "plugins/convmod/edition.h"
#include "plugins/convmod/fdlg_kennlinie.h"

#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"
#include "platform/decimal.h"
#include "kit/ModernButtons.h"

#include <QLabel>
#include <QLineEdit>

#include <span>
#include <utility>

namespace convmod {
namespace {

constexpr const char* kObjekt = "Gaszaehler";
constexpr int kHilfe = 26;

std::string kurvenname(bool Paare, int Nr) {
    // Older builds: two curves named by their number.
    if (!Paare) return fw::TextFormatiert(31100, {Nr});
    // Curves 1 and 2 take the first direction text, 3 and 4 the second, and the number restarts
    // within each direction: Nr 4 gives text 31066 with "2".
    return Text(Nr <= 2 ? 31065 : 31066) + " " + fw::TextFormatiert(31067, {std::to_string(Nr <= 2 ? Nr : Nr - 2)});
}

// The points are edited in the curve's dialog; in older builds in the tree.
std::unique_ptr<fw::TEinheitParameter> punkt(bool Paare, const std::string& Name, const std::string& Bezeichnung,
                                             const std::string& Item, int Einheit) {
    auto p = std::make_unique<fw::TEinheitParameter>(Name, Bezeichnung, Einheit,
                                                     Paare ? fw::BearbeitungKeine : fw::BearbeitungEdit, kObjekt,
                                                     Item, "Inhalt");
    p->HilfeKontext = kHilfe;
    return p;
}

// Text that cannot be parsed as a number counts as zero, so such a point is treated as unused.
bool nichtNull(const std::string& Text) {
    double x = 0;
    return platform::parseReal(Text, x) && x != 0;
}

} // namespace

TPB_Zaehlerkorrektur::TPB_Zaehlerkorrektur(const TConvmodEdition& Edition, int Nr, TPB_Zaehlerkorrektur* Partner)
    : fw::TParameterBlock("GASZAEHLER.ZAEHLERKORREKTUR" + std::to_string(Nr),
                          kurvenname(Edition.Kennlinienpaare, Nr), fw::BearbeitungDialog),
      edition_(Edition), nr_(Nr), partner_(Partner) {
    const bool paare = edition_.Kennlinienpaare;
    HilfeKontext = kHilfe;
    // The callback captures this, so the curve must stay at its address; the owner keeps each one
    // behind a unique pointer.
    OnDialog = [this](bool NurLesen) { return DialogAusfuehren(NurLesen); };
    // The label shows the number within the direction, while names and items use the overall
    // number, which keeps the curves' items apart: for Nr 4, d is 2 but the item is "Pruefdruck4".
    const int d = Nr <= 2 ? Nr : Nr - 2;
    const std::string n = std::to_string(Nr);
    parameter_.Anhaengen(punkt(paare, Name + ".PRUEFDRUCK" + n, fw::TextFormatiert(31069, {d}), "Pruefdruck" + n, 1));
    // The append order is fixed by the getters: after the test pressure at 0, point i has its flow
    // at 2i-1 and its deviation at 2i, so point 10 sits at 19 and 20. They cast without a check,
    // so every entry must stay a TEinheitParameter.
    for (int i = 1; i <= 10; ++i) {
        const std::string s = std::to_string(i);
        parameter_.Anhaengen(
            punkt(paare, Name + ".QO" + s, fw::TextFormatiert(31070, {i}), "Korrektur" + n + "_Qo" + s, 4));
        parameter_.Anhaengen(
            punkt(paare, Name + ".FEHLER" + s, fw::TextFormatiert(31071, {i}), "Korrektur" + n + "_Fehler" + s, 12));
    }
}

TPB_Zaehlerkorrektur::~TPB_Zaehlerkorrektur() = default;

fw::TParamListe TPB_Zaehlerkorrektur::GetKinder() { return parameter_.Liste(); }

std::string TPB_Zaehlerkorrektur::GetInhalt() {
    return edition_.Kennlinienpaare ? Text(31068) : fw::TParameterBlock::GetInhalt();
}

fw::TEinheitParameter* TPB_Zaehlerkorrektur::GetPruefdruck() const {
    return static_cast<fw::TEinheitParameter*>(parameter_[0]);
}

fw::TEinheitParameter* TPB_Zaehlerkorrektur::GetDurchfluss(int Index) const {
    if (Index < 1 || Index > 10) return nullptr;
    return static_cast<fw::TEinheitParameter*>(parameter_[2 * Index - 1]);
}

fw::TEinheitParameter* TPB_Zaehlerkorrektur::GetAbweichung(int Index) const {
    if (Index < 1 || Index > 10) return nullptr;
    return static_cast<fw::TEinheitParameter*>(parameter_[2 * Index]);
}

// Appends nothing when all ten flows are zero. Otherwise the test pressure comes first, then two
// lines for each point with a non-zero flow; a deviation alone does not get a point listed. Flows
// of 100, 0 and 50 with the rest zero give five lines.
void TPB_Zaehlerkorrektur::EichListeSammeln(fw::TStringListe& Liste, int) {
    bool punkte = false;
    for (int i = 1; i <= 10; ++i) punkte = punkte || nichtNull(GetDurchfluss(i)->GetInhalt());
    if (!punkte) return;
    auto zeile = [&](fw::TParameter* p) { Liste.push_back(Bezeichnung + " " + p->Bezeichnung + "\t" + fw::InhaltAlsText(*p)); };
    zeile(GetPruefdruck());
    for (int i = 1; i <= 10; ++i) {
        if (!nichtNull(GetDurchfluss(i)->GetInhalt())) continue;
        zeile(GetDurchfluss(i));
        zeile(GetAbweichung(i));
    }
}

bool TPB_Zaehlerkorrektur::DialogAusfuehren(bool NurLesen) {
    TFmKennlinie form;
    form.setWindowTitle(QString::fromStdString(Bezeichnung));
    form.cPbOk->setEnabled(!NurLesen);
    auto text = [](fw::TParameter* p) { return QString::fromStdString(p->GetInhalt()); };
    form.cPruefdruck->setText(text(GetPruefdruck()));
    for (int i = 1; i <= 10; ++i) {
        // The form's arrays count from 0 and the points from 1, so cQ[0] shows point 1.
        form.cQ[i - 1]->setText(text(GetDurchfluss(i)));
        form.cFehler[i - 1]->setText(text(GetAbweichung(i)));
    }
    form.EnhLabel->setText(QString::fromStdString(fw::EinheitText(GetPruefdruck()->Einheit)));
    form.EnhLabel->adjustSize();
    // Point 1 can stand for all ten, because SetMassezaehler gives every flow the same unit,
    // either 4 or 38.
    form.Label4->setText(QString::fromStdString(Text(GetDurchfluss(1)->Einheit == 4 ? 31082 : 31083)));
    form.Label4->adjustSize();
    // Copying is offered only while the partner is visible. Curves 3 and 4 are built without a
    // partner, so a copy never runs back to curves 1 and 2.
    form.cbTo2FR->setEnabled(partner_ && partner_->GetSichtbar());
    form.cbTo2FR->SetDown(false);
    form.ZugriffAnzeigen(GetPruefdruck()->GetZugriffsflag(0), GetPruefdruck()->GetZugriffsflag(1),
                         GetPruefdruck()->GetZugriffsflag(2));
    // exec returns 1 when the dialog is accepted; any other result leaves the parameters
    // untouched.
    if (form.exec() != 1) return false;
    // The curve can be const because its getters return pointers to mutable parameters. Both calls
    // read the form, so the partner receives exactly the same texts.
    auto schreiben = [&](const TPB_Zaehlerkorrektur& k) {
        k.GetPruefdruck()->SetInhalt(form.cPruefdruck->text().toStdString());
        for (int i = 1; i <= 10; ++i) {
            k.GetDurchfluss(i)->SetInhalt(form.cQ[i - 1]->text().toStdString());
            k.GetAbweichung(i)->SetInhalt(form.cFehler[i - 1]->text().toStdString());
        }
    };
    schreiben(*this);
    if (form.cbTo2FR->Down() && partner_) schreiben(*partner_);
    return true;
}

void TPB_Zaehlerkorrektur::SetDruckEinheit(int Einheit) { GetPruefdruck()->SetEinheit(Einheit); }

void TPB_Zaehlerkorrektur::SetMassezaehler(bool Wert) {
    for (int i = 1; i <= 10; ++i) GetDurchfluss(i)->SetEinheit(Wert ? 38 : 4);
}

TPB_GZKennlinien::TPB_GZKennlinien(const TConvmodEdition& Edition)
    : fw::TParameterBlock("GASZAEHLER", Text(31060), fw::BearbeitungKeine), edition_(Edition) {
    HilfeKontext = kHilfe;
    // Curves 3 and 4 first: they are the partners of 1 and 2.
    if (edition_.Kennlinienpaare) {
        kurven_[2] = std::make_unique<TPB_Zaehlerkorrektur>(edition_, 3, nullptr);
        kurven_[3] = std::make_unique<TPB_Zaehlerkorrektur>(edition_, 4, nullptr);
    }
    // Without curve pairs, slots 2 and 3 stay empty and get() passes null as the partner. This is
    // also why the loops over kurven_ test each pointer.
    kurven_[0] = std::make_unique<TPB_Zaehlerkorrektur>(edition_, 1, kurven_[2].get());
    kurven_[1] = std::make_unique<TPB_Zaehlerkorrektur>(edition_, 2, kurven_[3].get());
    auto art = std::make_unique<fw::TAufzaehlParameter>("GASZAEHLER.KORREKTURART", Text(31061), kObjekt, "Korrekturart",
                                                        "Inhalt");
    // Older builds list the values in their order.
    static constexpr std::pair<int, int> kArten[] = {{0, TextUngueltig}, {1, 31062}, {3, 31063}, {2, 31064}};
    static constexpr std::pair<int, int> kArtenAlt[] = {{0, TextUngueltig}, {1, 31062}, {2, 31064}, {3, 31063}};
    // The array length is part of each span's type, so both lists must keep the same number of
    // entries for this conditional to compile.
    for (auto [wert, text] : edition_.Kennlinienpaare ? std::span(kArten) : std::span(kArtenAlt))
        art->WertHinzufuegen(std::to_string(wert) + "=" + Text(text));
    art->HilfeKontext = kHilfe;
    // The handler dereferences the first two curves, so they must exist before it can run.
    if (edition_.Kennlinienpaare) art->OnInhaltGesetzt = [this](const std::string& t) { korrekturartGesetzt(t); };
    art_ = std::move(art);
}

TPB_GZKennlinien::~TPB_GZKennlinien() = default;

fw::TParamListe TPB_GZKennlinien::GetKinder() {
    fw::TParamListe l{art_.get()};
    for (const auto& k : kurven_)
        if (k) l.push_back(k.get());
    return l;
}

// Derives the visibility again from the current type once the base class has refreshed.
void TPB_GZKennlinien::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    if (edition_.Kennlinienpaare) korrekturartGesetzt(art_->GetInhalt());
}

// Only the text "1" hides everything; any other value, "0" included, shows curves 1 and 2. Curves
// 3 and 4 also need two flow directions: "2" with one direction shows just the first pair.
void TPB_GZKennlinien::korrekturartGesetzt(const std::string& Inhalt) {
    const bool an = Inhalt != "1";
    kurven_[0]->SetSichtbar(an);
    kurven_[1]->SetSichtbar(an);
    for (std::size_t i : {2u, 3u})
        if (kurven_[i]) kurven_[i]->SetSichtbar(an && zweiFahrtrichtungen_);
}

void TPB_GZKennlinien::SetZweiFahrtrichtungen(bool Wert) {
    // Stored first, because korrekturartGesetzt reads the flag.
    zweiFahrtrichtungen_ = Wert;
    korrekturartGesetzt(art_->GetInhalt());
}

void TPB_GZKennlinien::SetDruckEinheit(int Einheit) {
    for (auto& k : kurven_)
        if (k) k->SetDruckEinheit(Einheit);
}

void TPB_GZKennlinien::SetMassezaehler(bool Wert) {
    for (auto& k : kurven_)
        if (k) k->SetMassezaehler(Wert);
}

} // namespace convmod
