/*
 * Lists the modules of the current Datei on one tab and its flash and RAM use on a second tab,
 * which stays hidden until RessourcenZeigen is called. Showing the window and most change notices
 * rebuild both from Datei, so nothing is cached here except the module pointer in each row. Memory
 * figures pass through Rechnen, which derives used bytes and percentage, and then Zeigen, which
 * fills the labels and the bar. A double click hands the row's module to ModulOeffnen.
 */
#include "host/gui/fUebersicht.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"
#include "platform/decimal.h"

#include "NewCtrls.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace host {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, int x, int y, int w = 180) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, 18);
    return l;
}

QProgressBar* Anzeige(QWidget* eltern, const char* name, int y) {
    auto* g = new QProgressBar(eltern);
    g->setObjectName(QLatin1String(name));
    // The bar counts whole percent, so Zeigen has to round and clamp its value to this range.
    g->setRange(0, 100);
    g->setValue(0);
    g->setTextVisible(false);
    g->setGeometry(16, y, 300, 18);
    QPalette p = g->palette();
    // setColor without a colour group writes all groups, so the current highlight colour also
    // applies to the inactive and disabled states.
    p.setColor(QPalette::Highlight, p.color(QPalette::Highlight));
    g->setPalette(p);
    return g;
}

// "(%.2f %%)" with the process's decimal separator.
QString Prozent(long double p) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.2Lf", p);
    QString t = QString::fromLatin1(puffer);
    // With a comma as separator, 12.5 is printed as 12.50, becomes 12,50 here and is returned as
    // (12,50 %).
    t.replace(u'.', QChar::fromLatin1(platform::decimalSeparator()));
    return QStringLiteral("(") + t + QStringLiteral(" %)");
}

struct Belegung {
    std::uint32_t Gesamt = 0, Frei = 0, Belegt = 0;
    long double P = 0;
};

// Budget 1000 with 250 free gives 750 used and P = 75. The unsigned subtraction wraps, so an
// overdrawn budget still yields the right used size: 1000 with -200 free gives 1200 and P = 120. A
// budget of zero or less counts as fully used, which also avoids dividing by zero.
Belegung Rechnen(std::int32_t budget, std::int32_t frei) {
    Belegung b;
    b.Gesamt = static_cast<std::uint32_t>(budget);
    b.Frei = static_cast<std::uint32_t>(frei);
    b.Belegt = static_cast<std::uint32_t>(budget) - static_cast<std::uint32_t>(frei);
    b.P = budget <= 0 ? 100.0L : 100.0L / budget * b.Belegt;
    return b;
}

void Zeigen(const Belegung& b, QProgressBar* g, QLabel* gesamt, QLabel* belegt, QLabel* frei, QLabel* pb,
            QLabel* pf) {
    gesamt->setText(QString::number(b.Gesamt) + QStringLiteral(" Byte"));
    belegt->setText(QString::number(b.Belegt) + QStringLiteral(" Byte"));
    frei->setText(QString::number(b.Frei) + QStringLiteral(" Byte"));
    pb->setText(Prozent(b.P));
    pf->setText(Prozent(100.0L - b.P));
    // nearbyint follows the thread's rounding mode, so the mode is set for this one call and then
    // restored for the rest of the program. 12.5 becomes 12 and 13.5 becomes 14.
    const int vorher = std::fegetround();
    std::fesetround(FE_TONEAREST);  // halves to even
    const long double r = std::nearbyint(b.P);
    std::fesetround(vorher);
    // Only the bar is clamped: at P = 120 it stands at 100, while the labels read 120.00 and
    // -20.00 percent.
    g->setValue(static_cast<int>(std::clamp<long double>(r, 0, 100)));
}

} // namespace

TfrmUebersicht::TfrmUebersicht(QWidget* parent) : THostKindfenster(KindArt::Uebersicht, parent) {
    setObjectName(QStringLiteral("frmUebersicht"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new kit::TModernPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->SetOwnerDraw(true);
    l->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    lstModule = new QTreeWidget(TabSheet1);
    lstModule->setObjectName(QStringLiteral("lstModule"));
    lstModule->setColumnCount(3);
    lstModule->setHeaderHidden(true);
    lstModule->setRootIsDecorated(false);
    lstModule->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstModule->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstModule->setIconSize(QSize(32, 32));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(15);
    lstModule->setFont(f);
    // Otherwise the last column would take the spare width. Columns 0 and 2 keep their fixed
    // widths and the name column in the middle gets the rest.
    lstModule->header()->setStretchLastSection(false);
    lstModule->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    lstModule->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstModule->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    lstModule->setColumnWidth(0, 41);
    lstModule->setColumnWidth(2, 81);
    l1->addWidget(lstModule);
    connect(lstModule, &QTreeWidget::itemDoubleClicked, this, [this] { lstModuleDblClick(); });

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    QWidget* s = TabSheet2;
    Label1 = Beschriftung(s, "Label1", QText(96), 16, 12);
    cAnzFlash = Anzeige(s, "cAnzFlash", 34);
    Label3 = Beschriftung(s, "Label3", QText(98), 324, 34, 60);
    Label5 = Beschriftung(s, "Label5", QText(99), 16, 62);
    Label6 = Beschriftung(s, "Label6", QText(100), 16, 82);
    Label7 = Beschriftung(s, "Label7", QText(101), 16, 102);
    cLabelGesamtFlash = Beschriftung(s, "cLabelGesamtFlash", QStringLiteral("0 Byte"), 200, 62, 120);
    cLabelBelegtFlash = Beschriftung(s, "cLabelBelegtFlash", QStringLiteral("0 Byte"), 200, 82, 120);
    cLabelFreiFlash = Beschriftung(s, "cLabelFreiFlash", QStringLiteral("0 Byte"), 200, 102, 120);
    cLabelBelegtFlashProzent = Beschriftung(s, "cLabelBelegtFlashProzent", QStringLiteral("(0 %)"), 324, 82, 100);
    cLabelFreiFlashProzent = Beschriftung(s, "cLabelFreiFlashProzent", QStringLiteral("(0 %)"), 324, 102, 100);
    auto* bevel = new QFrame(s);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(8, 132, 420, 4);
    Label2 = Beschriftung(s, "Label2", QText(97), 16, 148);
    cAnzRAM = Anzeige(s, "cAnzRAM", 170);
    Label4 = Beschriftung(s, "Label4", QText(98), 324, 170, 60);
    Label8 = Beschriftung(s, "Label8", QText(99), 16, 198);
    Label9 = Beschriftung(s, "Label9", QText(100), 16, 218);
    Label10 = Beschriftung(s, "Label10", QText(101), 16, 238);
    cLabelGesamtRAM = Beschriftung(s, "cLabelGesamtRAM", QStringLiteral("0 Byte"), 200, 198, 120);
    cLabelBelegtRAM = Beschriftung(s, "cLabelBelegtRAM", QStringLiteral("0 Byte"), 200, 218, 120);
    cLabelFreiRAM = Beschriftung(s, "cLabelFreiRAM", QStringLiteral("0 Byte"), 200, 238, 120);
    cLabelBelegtRAMProzent = Beschriftung(s, "cLabelBelegtRAMProzent", QStringLiteral("(0 %)"), 324, 218, 100);
    cLabelFreiRAMProzent = Beschriftung(s, "cLabelFreiRAMProzent", QStringLiteral("(0 %)"), 324, 238, 100);

    PageControl1->addTab(TabSheet1, QText(212));
    PageControl1->addTab(TabSheet2, QText(92));
    // Index 1 follows from the order of the two addTab calls; RessourcenZeigen and
    // RessourcenSichtbar rely on the same number.
    PageControl1->setTabVisible(1, false);
    CaptionSetzen();
    resize(450, 400);
}

void TfrmUebersicht::Einrichten() {
    move(0, 0);
    resize(450, 400);
}

void TfrmUebersicht::RessourcenZeigen() { PageControl1->setTabVisible(1, true); }

bool TfrmUebersicht::RessourcenSichtbar() const { return PageControl1->isTabVisible(1); }

void TfrmUebersicht::showEvent(QShowEvent* event) {
    THostKindfenster::showEvent(event);
    // The module list keeps its bold Arial, because font attributes set on a widget itself win
    // over those inherited from its parent.
    setFont(QApplication::font());
    ModuleAnzeigen();
    RessourcenAnzeigen();
}

void TfrmUebersicht::CaptionSetzen() {
    if (!Datei) return;
    QString t = Q(Datei->Geraet) + u' ' + Q(Datei->Version);
    if (!LandSpec.empty()) t += QStringLiteral(" - ") + Q(LandSpec);
    setWindowTitle(t);
}

void TfrmUebersicht::UebersichtAktualisieren(int code, TDLLModul*) {
    // These two codes leave the window untouched. Any other code causes a full rebuild, whichever
    // module it concerns, and that drops the current row of the list.
    if (code == 9 || code == 10) return;
    RessourcenAnzeigen();
    ModuleAnzeigen();
    CaptionSetzen();
}

void TfrmUebersicht::ModuleAnzeigen() {
    // Painting is held back while the rows are replaced. It must be switched on again at the end,
    // so an early return must not be added in between.
    lstModule->setUpdatesEnabled(false);
    lstModule->clear();
    if (Datei) {
        const int profil = Einstellungen ? Einstellungen->UserProfil : 0;
        for (std::size_t i = 0; i < Datei->Module.size(); ++i) {
            TDLLModul* m = Datei->Module[i].get();
            // The switched-off state is asked only of loaded modules; one that is not loaded is
            // listed as a normal module.
            const bool aus = m->Geladen && m->IstAbgeschaltet();
            // Profile 2 sees switched-off modules with their names in parentheses, every other
            // profile does not see them. Missing Einstellungen count as profile 0.
            if (profil != 2 && aus) continue;
            auto* it = new QTreeWidgetItem(lstModule);
            it->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(m)));
            // Icons go by the position in Datei->Module, not by the row. If module 0 is skipped,
            // module 1 sits in the first row but still gets Bilder[1]. Modules beyond the end of
            // Bilder have no icon.
            if (static_cast<int>(i) < Bilder.size()) it->setIcon(0, Bilder[static_cast<int>(i)]);
            const QString name = Q(m->Bezeichnung);
            it->setText(1, aus ? QStringLiteral("(") + name + QStringLiteral(")") : name);
            it->setText(2, Q(m->Version));
        }
    }
    lstModule->setUpdatesEnabled(true);
}

void TfrmUebersicht::RessourcenAnzeigen() {
    // Without resource data the labels and bars keep what they showed last.
    if (!Datei || !Datei->Ressourcen) return;
    const TRessourcen& r = *Datei->Ressourcen;
    // The second flash is shown only if the first has a budget of exactly 0 and the second a
    // positive one. Budget and free size must come from the same flash, hence the shared switch.
    // If both budgets are 0, the first is used and shows as 100 percent.
    const bool zweiter = r.BudgetFlash == 0 && r.BudgetFlash2 > 0;
    Zeigen(Rechnen(zweiter ? r.BudgetFlash2 : r.BudgetFlash, zweiter ? r.FreiFlash2 : r.FreiFlash), cAnzFlash,
           cLabelGesamtFlash, cLabelBelegtFlash, cLabelFreiFlash, cLabelBelegtFlashProzent, cLabelFreiFlashProzent);
    Zeigen(Rechnen(r.BudgetRam, r.FreiRam), cAnzRAM, cLabelGesamtRAM, cLabelBelegtRAM, cLabelFreiRAM,
           cLabelBelegtRAMProzent, cLabelFreiRAMProzent);
}

void TfrmUebersicht::lstModuleDblClick() {
    QTreeWidgetItem* it = lstModule->currentItem();
    if (!it || !Datei || !ModulOeffnen) return;
    auto* m = static_cast<TDLLModul*>(it->data(0, Qt::UserRole).value<void*>());
    // The stored pointer is only compared, never dereferenced, until it is found among the current
    // modules. A row whose module is no longer in Datei therefore does nothing.
    for (const auto& x : Datei->Module)
        if (x.get() == m) return ModulOeffnen(m);
}

} // namespace host
