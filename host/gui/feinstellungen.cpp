/*
 * Builds the settings dialog with a page for user profile and option flags and a page that picks a
 * device, one of its versions and a parameter set. The three lists form a chain: choosing a device
 * refills the versions, and choosing a version refills the parameter sets and preselects one. Only
 * a choice the user makes in the last list is written back as the new preselection. Each handler
 * reads the current texts of the lists above it, so they must be filled from top to bottom.
 */
#include "host/gui/feinstellungen.h"

#include "host/gui/Modal.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Listenhilfe.h"

#include "ModernButtons.h"
#include "NewCtrls.h"

#include <QComboBox>
#include <QLabel>

namespace host {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Replaces the whole list in sorted order, so an entry's index need not match its place in the
// vector passed in. Selections are therefore read back as text.
void Fuellen(QComboBox* c, const std::vector<std::string>& zeilen) {
    c->clear();
    for (const auto& z : NachTextSortiert(zeilen)) c->addItem(Q(z));
}

// Yields an empty string when nothing is selected, which the click handlers take as a reason to
// stop.
std::string Gewaehlt(const QComboBox* c) {
    return c->currentIndex() >= 0 ? c->currentText().toStdString() : std::string();
}

} // namespace

TFmEinstellungen::TFmEinstellungen(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmEinstellungen"));
    // Custom hints replace the default title bar buttons, which leaves minimise and maximise but
    // no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinMaxButtonsHint);
    setFixedSize(515, 308);
    PageControl1 = new kit::TModernPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 393, 308);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QText(56));
    PageControl1->addTab(TabSheet2, QText(57));

    cGrpAnzeigen = new kit::TModernGroupBox(QText(58), TabSheet1);
    cGrpAnzeigen->setGeometry(8, 8, 369, 56);
    cLUserprofil = new QComboBox(cGrpAnzeigen);
    cLUserprofil->setObjectName(QStringLiteral("cLUserprofil"));
    cLUserprofil->setGeometry(16, 22, 200, 24);
    cLUserprofil->addItem(QText(46));
    cLUserprofil->addItem(QText(47));
    // The third profile exists only with developer access, so code that uses index 2 must allow
    // for a list of two entries.
    if (EntwicklerZugang) cLUserprofil->addItem(QText(48));
    GroupBox1 = new kit::TModernGroupBox(QText(59), TabSheet1);
    GroupBox1->setGeometry(8, 72, 369, 190);
    for (int i = 0; i < 5; ++i) {
        auto* b = new kit::TModernSpeedBtn(GroupBox1);
        b->setObjectName(QStringLiteral("cOptFlag%1").arg(i));
        b->SetTyp(kit::btCheckbox);
        // A separate group for each box, together with AllowAllUp, is meant to let the flags be
        // switched independently, down to none set.
        b->SetGroupIndex(i + 1);
        b->SetAllowAllUp(true);
        b->setGeometry(16, 26 + 32 * i, 16, 16);
        cOptFlag[static_cast<std::size_t>(i)] = b;
        // The captions are texts 60 to 64, so these numbers must stay consecutive and in the order
        // of the flags.
        auto* l = new QLabel(QText(60 + i), GroupBox1);
        l->setObjectName(QStringLiteral("lblFlag%1").arg(i));
        l->setGeometry(40, 24 + 32 * i, 320, 20);
        lblFlag[static_cast<std::size_t>(i)] = l;
    }

    // Takes the label and box members by reference and fills them in. The rows are 56 pixels
    // apart, with the box 20 pixels below the top of its label.
    auto zeile = [this](QLabel*& label, int text, QComboBox*& box, const char* name, int y) {
        label = new QLabel(QText(text), TabSheet2);
        label->setGeometry(16, y, 360, 18);
        box = new QComboBox(TabSheet2);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(16, y + 20, 240, 24);
    };
    zeile(Label1, 65, cLGeraete, "cLGeraete", 12);
    zeile(Label2, 66, cLVersionen, "cLVersionen", 68);
    zeile(Label3, 67, cLParametrierungen, "cLParametrierungen", 124);
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. Filling
    // the lists therefore triggers no handler, and the code calls the next one itself where
    // needed.
    connect(cLGeraete, &QComboBox::activated, this, [this] { cLGeraeteClick(); });
    connect(cLVersionen, &QComboBox::activated, this, [this] { cLVersionenClick(); });
    connect(cLParametrierungen, &QComboBox::activated, this, [this] { cLParametrierungenClick(); });

    cPbOk = new kit::TModernBitBtn(this);
    cPbOk->setObjectName(QStringLiteral("cPbOk"));
    cPbOk->setGeometry(408, 28, 96, 30);
    cPbOk->SetCaption(QText(3));
    cPbOk->SetDefault(true);
    cPbOk->SetModalResult(1);

    setWindowTitle(QText(55));
    std::vector<std::string> geraete;
    GeraeteLesen(geraete);
    Fuellen(cLGeraete, geraete);
    if (cLGeraete->count() > 0) {
        cLGeraete->setCurrentIndex(0);
        cLGeraeteClick();
    }
}

void TFmEinstellungen::cLGeraeteClick() {
    const std::string g = Gewaehlt(cLGeraete);
    if (g.empty()) return;
    std::vector<std::string> v;
    try {
        VersionenLesen(g, {}, v);
    } catch (const std::exception& x) {
        // After a failed read the message is shown and the method goes on with what v holds; with
        // no entries the chain ends here.
        MeldungZeigen(x.what());
    }
    Fuellen(cLVersionen, v);
    if (cLVersionen->count() > 0) {
        cLVersionen->setCurrentIndex(0);
        cLVersionenClick();
    }
}

void TFmEinstellungen::cLVersionenClick() {
    const std::string g = Gewaehlt(cLGeraete), v = Gewaehlt(cLVersionen);
    if (g.empty() || v.empty()) return;
    std::vector<std::string> s;
    StandardsLesen(g, v, s);
    // StandardVorwahl returns a position in s, so s must have the same order as the combo box.
    // Fuellen sorts its own copy and would leave s unsorted.
    s = NachTextSortiert(s);
    Fuellen(cLParametrierungen, s);
    cLParametrierungen->setCurrentIndex(StandardVorwahl(s, g, v));
}

void TFmEinstellungen::cLParametrierungenClick() {
    const std::string g = Gewaehlt(cLGeraete), v = Gewaehlt(cLVersionen),
                      s = Gewaehlt(cLParametrierungen);
    // Nothing is written unless all three levels are selected, since the preselection is stored
    // for a device and version together.
    if (g.empty() || v.empty() || s.empty()) return;
    try {
        StandardVorwahlSchreiben(g, v, s);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
}

} // namespace host
