/*
 * Builds the analysis dialog in code and judges its texts while they are typed. The text change of
 * an edit leads to KompChange, which reads the components through WertLesen, colours the bad ones
 * red, shows their sum and decides whether OK can be pressed. A Rest button writes the missing
 * share into its own edit and so runs the same check. Captions are fetched once, in the
 * constructor, so the string table has to be in place before a dialog is made. Nothing is stored
 * here: the edits keep the texts as typed, even those that count as 0.
 */
#include "plugins/qlvmod/fdlg_analyse.h"

#include "plugins/qlvmod/u_pb_tabelle.h"

#include "framework/u_fctools.h"
#include "platform/decimal.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace qlvmod {
namespace {

// A function-local static is built on first use, so a caller does not depend on the initialisation
// order of other globals. The reference lets SignaltonSetzen assign to the one hook the whole
// process shares.
std::function<void()>& signaltonHook() {
    static std::function<void()> hook;
    return hook;
}

QString q(int nummer) { return QString::fromStdString(Text(nummer)); }

// Rows from top to bottom: the ten others, a rule, then CH4.
constexpr int kZeilen[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
// Indexed by component, not by row. These become the object names of the edits, by which the tests
// find them with findChild, so renaming one breaks the lookup.
constexpr const char* kNamen[] = {"CH4",    "N2",     "CO2",    "C2H6",     "C3H8",  "nC4H10",
                                  "iC4H10", "nC5H12", "iC5H12", "neoC5H12", "nC6H14"};

// Clearing the red takes the application's colour for the role, not the one the widget had before.
void farbeSetzen(QWidget* w, QPalette::ColorRole rolle, bool rot) {
    QPalette p = w->palette();
    p.setColor(rolle, rot ? QColor(Qt::red) : QApplication::palette().color(rolle));
    w->setPalette(p);
}

} // namespace

void SignaltonSetzen(std::function<void()> Signalton_) { signaltonHook() = std::move(Signalton_); }

void Signalton() {
    if (signaltonHook()) signaltonHook()();
    else QApplication::beep();
}

double WertLesen(const QString& Text_, bool* Zahl) {
    std::string t = Text_.toStdString();
    const char sep = platform::decimalSeparator();
    // Only the first of each sign is replaced. With "," as separator "1.2" becomes "1,2"; with "."
    // as separator "75,5" becomes "75.5".
    for (char c : {'.', ','}) {
        const auto p = t.find(c);
        if (p != std::string::npos) t[p] = sep;
    }
    double v = 0;
    const bool ok = platform::parseReal(t, v);
    if (Zahl) *Zahl = ok;
    return ok ? v : 0;
}

TFmAnalyse::TFmAnalyse(int RestText, QWidget* parent) : QDialog(parent) {
    setFixedSize(340, 520);
    Panel = new kit::TModernPanel(this);
    Panel->setObjectName("Panel");
    Panel->setGeometry(0, 0, width(), height());

    FlascheLabel = new QLabel(q(341), Panel);
    FlascheLabel->setGeometry(16, 14, 110, 21);
    Flasche = new QLineEdit(Panel);
    Flasche->setObjectName("Flasche");
    Flasche->setGeometry(130, 14, 190, 21);
    ZertLabel = new QLabel(q(342), Panel);
    ZertLabel->setGeometry(16, 42, 110, 21);
    Zertifikat = new QLineEdit(Panel);
    Zertifikat->setObjectName("Zertifikat");
    Zertifikat->setGeometry(130, 42, 190, 21);

    Analysebox = new kit::TModernGroupBox(q(368), Panel);
    Analysebox->setObjectName("Analysebox");
    Analysebox->setGeometry(10, 74, 320, 380);
    int y = 22;
    // i is the component index and y the row position. Ten rows of 27 take y from 22 to 292, the
    // rule adds 10, and CH4 stands at 302 as the last row.
    for (int i : kZeilen) {
        if (i == 0) {
            auto* linie = new QFrame(Analysebox);
            linie->setFrameShape(QFrame::HLine);
            linie->setGeometry(10, y + 2, 300, 4);
            y += 10;
        }
        KompLabel[i] = new QLabel(q(21 + i), Analysebox);
        KompLabel[i]->setGeometry(14, y, 100, 21);
        Komp[i] = new QLineEdit(Analysebox);
        Komp[i]->setObjectName(kNamen[i]);
        Komp[i]->setProperty("Tag", i);
        Komp[i]->setGeometry(120, y, 120, 21);
        Rest[i] = new kit::TModernSpeedBtn(Analysebox);
        Rest[i]->setObjectName(QString("Rest") + kNamen[i]);
        Rest[i]->SetTyp(kit::btButton);
        Rest[i]->SetTag(i);
        Rest[i]->SetCaption(q(RestText));
        Rest[i]->setGeometry(248, y, 60, 21);
        QObject::connect(Rest[i], &kit::TModernSpeedBtn::clicked, this, [this, i] { RestClick(i); });
        y += 27;
    }
    SummeLabel = new QLabel(q(367), Analysebox);
    SummeLabel->setGeometry(14, y + 6, 100, 21);
    Summe = new QLabel(Analysebox);
    Summe->setObjectName("Summe");
    QFont fett = Summe->font();
    fett.setBold(true);
    Summe->setFont(fett);
    Summe->setGeometry(120, y + 6, 120, 21);

    OK = new kit::TModernBitBtn(Panel);
    OK->setObjectName("OK");
    OK->SetCaption(q(431));
    OK->SetDefault(true);
    OK->SetModalResult(1);
    OK->setGeometry(70, 474, 90, 28);
    Abbrechen = new kit::TModernBitBtn(Panel);
    Abbrechen->setObjectName("Abbrechen");
    Abbrechen->SetCaption(q(432));
    Abbrechen->SetCancel(true);
    Abbrechen->SetModalResult(2);
    Abbrechen->setGeometry(180, 474, 90, 28);

    // Connected last because KompChange touches the eleven component edits, Summe and OK, which
    // must exist by then.
    for (QLineEdit* e : {Flasche, Zertifikat})
        QObject::connect(e, &QLineEdit::textChanged, this, [this] { KompChange(); });
    for (QLineEdit* e : Komp) QObject::connect(e, &QLineEdit::textChanged, this, [this] { KompChange(); });
    NurLesen = false;
}

// NurLesen is a plain field that sends no signal, and untouched edits have sent none either, so
// the check has to run once here. Otherwise an empty dialog would open with OK enabled.
void TFmAnalyse::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    KompChange();
}

void TFmAnalyse::KompChange() {
    bool gueltig = !Flasche->text().isEmpty() && !Zertifikat->text().isEmpty();
    double summe = 0;
    for (int i = 0; i < AnzahlKomponenten; ++i) {
        const double v = WertLesen(Komp[i]->text());
        bool rot;
        // CH4 needs 75 and CO2 0.05, each with a small tolerance: 74.99999999995 passes,
        // 74.9999999998 is red. The others must stay below 25, and exactly 25 is red. An empty
        // text reads 0, which is red for CH4 and CO2 only.
        if (v < 0) rot = true;
        else if (i == 0) rot = v < 74.9999999999;
        else if (i == 2) rot = v < 0.04999999999;
        else rot = v >= 25;
        if (rot) gueltig = false;
        farbeSetzen(Komp[i], QPalette::Text, rot);
        summe += v;
    }
    Summe->setText(QString::fromStdString(fw::GleitkommaText(summe)));
    // The tolerance of 1e-9 absorbs the rounding of eleven added doubles: 100.0000000005 passes,
    // 100.000000002 does not.
    const bool summeRot = summe < 99.999999999 || summe > 100.000000001;
    if (summeRot) gueltig = false;
    farbeSetzen(Summe, QPalette::WindowText, summeRot);
    OK->setEnabled(gueltig && !NurLesen);
}

void TFmAnalyse::RestClick(int Index) {
    if (Index < 0 || Index >= AnzahlKomponenten) return;
    double s = 0;
    for (int i = 0; i < AnzahlKomponenten; ++i)
        if (i != Index) s += WertLesen(Komp[i]->text());
    // The row's own text is left out of s, so its old content does not matter. Exactly 100 is no
    // refusal and gives 0.
    if (s > 100) Signalton();
    else Komp[Index]->setText(QString::fromStdString(fw::GleitkommaText(100 - s)));
    // A changed text has already run the check through its signal; this call covers a refused Rest
    // and a text that stayed the same.
    KompChange();
}

} // namespace qlvmod
