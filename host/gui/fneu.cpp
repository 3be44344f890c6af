/*
 * A dialog with five stacked pages narrows the catalogue down to one template, whose path ends up
 * in StandardDatei. The lists form a cascade: a device loads its versions, a version its
 * countries, a country the standard parametrizations, and each list gets a preset so that the path
 * follows at once. The Next and Back handlers move between the pages and press their own button
 * again to pass over pages that leave no choice. LandSpec and EntwicklerZugang lie outside the
 * class; the cascade settles LandSpec before it loads the templates.
 */
#include "host/gui/fneu.h"

#include "host/gui/Modal.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/Hilfe.h"
#include "host/gui/Listenhilfe.h"

#include "ModernButtons.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>


namespace host {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A current row counts as a choice only while it is also selected; otherwise the result is empty,
// which the callers take as nothing chosen. The row text itself is the key passed on to the
// catalogue, so rows must show the names unchanged.
std::string Gewaehlt(const QListWidget* l) {
    const QListWidgetItem* it = l->currentItem();
    return it && it->isSelected() ? it->text().toStdString() : std::string();
}

// Refills a list sorted as text, without regard to case.
void SortiertFuellen(QListWidget* l, const std::vector<std::string>& zeilen) {
    l->clear();
    for (const auto& z : NachTextSortiert(zeilen)) l->addItem(Q(z));
}

// Selecting from code sends no itemClicked, so a caller that wants the following lists refilled
// has to run the click handler itself. A row outside the list gives a null item and selects
// nothing.
void Waehlen(QListWidget* l, int zeile) {
    l->setCurrentRow(zeile);
    if (QListWidgetItem* it = l->item(zeile)) it->setSelected(true);
}

// The order of the calls fixes the page numbers tested throughout the class: the first page added
// is 0, the fifth is 4. The label comes back through the reference, and the stack owns page, label
// and content as their Qt ancestor.
QWidget* SeiteAnlegen(QStackedWidget* seiten, const char* name, QLabel*& label, QWidget* inhalt) {
    auto* w = new QWidget(seiten);
    w->setObjectName(QLatin1String(name));
    auto* l = new QVBoxLayout(w);
    label = new QLabel(w);
    label->setWordWrap(true);
    l->addWidget(label);
    if (inhalt) {
        inhalt->setParent(w);
        l->addWidget(inhalt, 1);
    }
    seiten->addWidget(w);
    return w;
}

// Created without a parent; SeiteAnlegen hands the list to its page, which then owns it.
QListWidget* Liste(const char* name) {
    auto* l = new QListWidget;
    l->setObjectName(QLatin1String(name));
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

} // namespace

TFmNeu::TFmNeu(QWidget* parent) : QDialog(parent) {
    BildschirmMitte(*this);
    setObjectName(QStringLiteral("FmNeu"));
    setFixedSize(406, 480);
    cSeiten = new QStackedWidget(this);
    cSeiten->setObjectName(QStringLiteral("cSeiten"));
    cSeiten->setGeometry(8, 8, 390, 420);

    // Page 0: the kind of parametrization.
    auto* art = new QWidget;
    cOptTXUser = new kit::TModernSpeedBtn(art);
    cOptTXUser->setObjectName(QStringLiteral("cOptTXUser"));
    cOptAnwender = new kit::TModernSpeedBtn(art);
    cOptAnwender->setObjectName(QStringLiteral("cOptAnwender"));
    for (kit::TModernSpeedBtn* b : {cOptTXUser, cOptAnwender}) {
        b->SetTyp(kit::btRadiobutton);
        b->SetGroupIndex(1);
        b->setFixedSize(16, 16);
    }
    // This preset stays in force without EntwicklerZugang, because page 0 with both buttons is
    // then left on the first show and Back stops at page 1.
    cOptAnwender->SetDown(true);
    lblTXUser = new QLabel(art);
    lblAnwender = new QLabel(art);
    cOptTXUser->move(24, 16);
    lblTXUser->move(48, 16);
    cOptAnwender->move(24, 48);
    lblAnwender->move(48, 48);
    SeiteAnlegen(cSeiten, "Parametrierart", Label4, art);
    cLGeraete = Liste("cLGeraete");
    SeiteAnlegen(cSeiten, "Geraet", Label1, cLGeraete);
    cLVersionen = Liste("cLVersionen");
    SeiteAnlegen(cSeiten, "Version", Label3, cLVersionen);
    cLLandSpec = Liste("cLLandSpec");
    SeiteAnlegen(cSeiten, "LandSpec", Label5, cLLandSpec);
    cLParametrierungen = Liste("cLParametrierungen");
    SeiteAnlegen(cSeiten, "Standardparametrierung", Label2, cLParametrierungen);

    auto knopf = [this](const char* name, int x) {
        auto* b = new kit::TModernBitBtn(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 440, 90, 30);
        return b;
    };
    cPbZurueck = knopf("cPbZurueck", 8);
    cPbWeiter = knopf("cPbWeiter", 106);
    cPbAbbrechen = knopf("cPbAbbrechen", 210);
    cPbHilfe = knopf("cPbHilfe", 308);
    cPbWeiter->SetDefault(true);
    cPbAbbrechen->SetCancel(true);
    cPbAbbrechen->SetModalResult(2);

    connect(cPbWeiter, &QPushButton::clicked, this, [this] { cPbWeiterClick(); });
    connect(cPbZurueck, &QPushButton::clicked, this, [this] { cPbZurueckClick(); });
    connect(cPbHilfe, &QPushButton::clicked, this, [this] { cPbHilfeClick(); });
    connect(cLGeraete, &QListWidget::itemClicked, this, [this] { cLGeraeteClick(); });
    connect(cLVersionen, &QListWidget::itemClicked, this, [this] { cLVersionenClick(); });
    connect(cLLandSpec, &QListWidget::itemClicked, this, [this] { cLLandSpecClick(); });
    connect(cLParametrierungen, &QListWidget::itemClicked, this, [this] { cLParametrierungenClick(); });
    // A double click begins with a single click, so the row's own handler has already run when
    // Next is pressed.
    for (QListWidget* l : {cLGeraete, cLVersionen, cLLandSpec, cLParametrierungen})
        connect(l, &QListWidget::itemDoubleClicked, this, [this] { cPbWeiter->click(); });
    connect(cSeiten, &QStackedWidget::currentChanged, this, [this] { cSeitenPageChanged(); });

    TexteSetzen();
    StandardDatei.clear();
}

TFmNeu::~TFmNeu() = default;

// Gives cPbWeiter its opening caption, so it belongs before the last page is reached, where
// cPbWeiterClick puts in text 3.
void TFmNeu::TexteSetzen() {
    setWindowTitle(QText(34));
    Label4->setText(QText(88));
    lblTXUser->setText(QText(89));
    lblAnwender->setText(QText(90));
    Label1->setText(QText(31));
    Label3->setText(QText(32));
    Label5->setText(QText(191));
    Label2->setText(QText(33));
    cPbWeiter->SetCaption(QText(4));
    cPbZurueck->SetCaption(QText(28));
    cPbAbbrechen->SetCaption(QText(29));
    cPbHilfe->SetCaption(QText(30));
}

std::string TFmNeu::Geraet() const { return Gewaehlt(cLGeraete); }
std::string TFmNeu::Version() const { return Gewaehlt(cLVersionen); }
int TFmNeu::Seite() const { return cSeiten->currentIndex(); }

void TFmNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A later show keeps the page and the choices already made.
    if (gezeigt_) return;
    gezeigt_ = true;
    for (kit::TModernBitBtn* b : {cPbWeiter, cPbZurueck, cPbAbbrechen, cPbHilfe}) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    // The stack starts on page 0, so for developers the call changes nothing. Others go to page 1,
    // and the page change loads the devices; if page 1 is current already, no signal comes and the
    // handler is called directly.
    if (EntwicklerZugang) {
        SeiteSetzen(0);
    } else if (cSeiten->currentIndex() == 1) {
        cSeitenPageChanged();
    } else {
        SeiteSetzen(1);
    }
    ZurueckFreigeben();
    TitelSetzen();
}

void TFmNeu::SeiteSetzen(int seite) {
    if (cSeiten->currentIndex() == seite) return;
    cSeiten->setCurrentIndex(seite);  // runs cSeitenPageChanged
}

// Entering page 1 from either side starts the choice afresh. LandSpec is cleared before
// GeraeteLaden because the cascade started there can set it again, and the first device is preset
// even when the user comes back from page 2.
void TFmNeu::cSeitenPageChanged() {
    if (cSeiten->currentIndex() == 1) {
        LandSpec.clear();
        GeraeteLaden();
    }
}

// Fills the device list and, through cLGeraeteClick, the lists that depend on it down to
// StandardDatei. With no device left the cascade does not start.
void TFmNeu::GeraeteLaden() {
    std::vector<std::string> g;
    GeraeteLesen(g);
    // A type without a version in the catalogue's language has nothing to offer.
    std::erase_if(g, [](const std::string& geraet) {
        // An error while probing a device stays silent, and the device drops out if nothing was
        // read; VersionenLaden reports such errors for the chosen device.
        std::vector<std::string> v;
        try {
            VersionenLesen(geraet, {}, v);
        } catch (const std::exception&) {
        }
        return v.empty();
    });
    SortiertFuellen(cLGeraete, g);
    if (cLGeraete->count() > 0) {
        Waehlen(cLGeraete, 0);
        cLGeraeteClick();
    }
}

void TFmNeu::cLGeraeteClick() {
    if (const std::string g = Geraet(); !g.empty()) VersionenLaden(g);
}

// A read error is reported, and whatever was read before it is still listed. The last row is
// preset, so with three versions row 2 is taken, and the cascade goes on from there.
void TFmNeu::VersionenLaden(const std::string& geraet) {
    std::vector<std::string> v;
    try {
        VersionenLesen(geraet, {}, v);
    } catch (const std::exception& x) {
        MeldungZeigen(x.what());
    }
    SortiertFuellen(cLVersionen, v);
    if (cLVersionen->count() > 0) {
        Waehlen(cLVersionen, cLVersionen->count() - 1);
        cLVersionenClick();
    }
}

void TFmNeu::cLVersionenClick() {
    const std::string g = Geraet(), v = Version();
    if (!v.empty()) LaenderLaden(g, v);
}

// Countries are optional: an empty list clears LandSpec and loads the templates directly,
// otherwise row 0 is preset and cLLandSpecClick does both steps.
void TFmNeu::LaenderLaden(const std::string& geraet, const std::string& version) {
    std::vector<std::string> l;
    LandSpecsLesen(geraet, version, l);
    SortiertFuellen(cLLandSpec, l);
    if (cLLandSpec->count() == 0) {
        LandSpec.clear();
        StandardsLaden(geraet, version);
    } else {
        Waehlen(cLLandSpec, 0);
        cLLandSpecClick();
    }
}

// LandSpec is assigned first so that it is current when the templates are read. Without a selected
// row it keeps its value, and the templates are loaded all the same.
void TFmNeu::cLLandSpecClick() {
    if (const std::string l = Gewaehlt(cLLandSpec); !l.empty()) LandSpec = l;
    StandardsLaden(Geraet(), Version());
}

void TFmNeu::StandardsLaden(const std::string& geraet, const std::string& version) {
    // Emptied first, so that a device and version without templates leave no path from an earlier
    // choice behind.
    StandardDatei.clear();
    std::vector<std::string> s;
    StandardsLesen(geraet, version, s);
    // This extra row also keeps the list from being empty, so in this mode a version without
    // templates brings no message.
    if (EntwicklerZugang && cOptTXUser->Down()) s.push_back(Text(38));
    SortiertFuellen(cLParametrierungen, s);
    // StandardVorwahl answers with an index that is used as a row, so it gets the names in the
    // sorted order of the list and not in the order they were read.
    std::vector<std::string> liste;
    for (int i = 0; i < cLParametrierungen->count(); ++i)
        liste.push_back(cLParametrierungen->item(i)->text().toStdString());
    const int vorwahl = StandardVorwahl(liste, geraet, version);
    if (vorwahl >= 0) {
        Waehlen(cLParametrierungen, vorwahl);
    } else if (liste.empty()) {
        // The cascade loads the same device and version several times: one
        // message for each of them is enough.
        const std::string paar = geraet + "\n" + version;
        // Next on page 0 runs GeraeteLaden directly and again through the page change; the second
        // pass finds the same pair in gemeldet_ and stays quiet. A pair with templates clears
        // gemeldet_, so a later return to the one without is reported again.
        if (paar != gemeldet_) MeldungZeigen(Text(105) + "\n" + geraet + " " + version, 105);
        gemeldet_ = paar;
        return;
    } else {
        Waehlen(cLParametrierungen, 0);
    }
    gemeldet_.clear();
    StandardDatei = StandardPfad(geraet, version, Gewaehlt(cLParametrierungen));
}

// The path is replaced only when all three names are present; otherwise the earlier one stays.
void TFmNeu::cLParametrierungenClick() {
    const std::string s = Gewaehlt(cLParametrierungen), g = Geraet(), v = Version();
    if (!s.empty() && !g.empty() && !v.empty()) StandardDatei = StandardPfad(g, v, s);
}

// Each step reloads the list of the page it opens from the current selection, then presses Next
// again where that page offers no choice. Example: a device with one version, no countries and two
// templates goes from page 1 over 2 and 3 to 4 in nested calls and stops there; with a single
// template the last nested click accepts the dialog.
void TFmNeu::cPbWeiterClick() {
    if (WeiterSchliesst) {
        accept();
        return;
    }
    switch (cSeiten->currentIndex()) {
    case 0:
        GeraeteLaden();
        SeiteSetzen(1);
        break;
    case 1:
        // Nothing to go on with while no device is chosen.
        if (Geraet().empty()) return;
        VersionenLaden(Geraet());
        SeiteSetzen(2);
        break;
    case 2:
        if (Version().empty()) return;
        LaenderLaden(Geraet(), Version());
        SeiteSetzen(3);
        break;
    case 3:
        StandardsLaden(Geraet(), Version());
        SeiteSetzen(4);
        break;
    default: break;
    }
    const int seite = cSeiten->currentIndex();
    // Must come before the single-template test below, because the nested click relies on the flag
    // to close the dialog.
    if (seite == 4 && !WeiterSchliesst) {
        cPbWeiter->SetCaption(QText(3));
        WeiterSchliesst = true;
    }
    ZurueckFreigeben();
    if (seite == 2 && cLVersionen->count() == 1) {
        // Selected again because case 2 turns back while no version is chosen.
        Waehlen(cLVersionen, 0);
        cPbWeiter->click();
    } else if (seite == 3 && cLLandSpec->count() <= 1) {
        if (cLLandSpec->count() == 1) Waehlen(cLLandSpec, 0);
        cPbWeiter->click();
    } else if (seite == 4 && cLParametrierungen->count() == 1) {
        Waehlen(cLParametrierungen, 0);
        cPbWeiter->click();
    }
    TitelSetzen();
}

// Pages that Next passed over are passed over here too: with one version and no countries, Back on
// page 4 runs through 3 and 2 to 1, where the devices are loaded anew.
void TFmNeu::cPbZurueckClick() {
    const int seite = cSeiten->currentIndex();
    if (seite > 1 || (seite > 0 && EntwicklerZugang)) {
        SeiteSetzen(seite - 1);
        // Leaving the last page ends the closing state; otherwise Next would accept the dialog
        // from an earlier page.
        cPbWeiter->SetCaption(QText(4));
        WeiterSchliesst = false;
    }
    ZurueckFreigeben();
    const int neu = cSeiten->currentIndex();
    if (neu == 2 && cLVersionen->count() == 1) {
        Waehlen(cLVersionen, 0);
        cPbZurueck->click();
    } else if (neu == 3 && cLLandSpec->count() <= 1) {
        if (cLLandSpec->count() == 1) Waehlen(cLLandSpec, 0);
        cPbZurueck->click();
    }
    TitelSetzen();
}

// Uses the same condition as cPbZurueckClick; the two have to change together.
void TFmNeu::ZurueckFreigeben() {
    const int s = cSeiten->currentIndex();
    cPbZurueck->setEnabled(s > 1 || (s > 0 && EntwicklerZugang));
}

// The title grows with the choices: the device is added from page 2 on, the version on page 4
// alone.
void TFmNeu::TitelSetzen() {
    const int s = cSeiten->currentIndex();
    QString t = s > 0 && cOptTXUser->Down() ? QText(186) : QText(34);
    if (s >= 2) t += QStringLiteral(" ") + Q(Geraet());
    if (s == 4) t += QStringLiteral(" ") + QText(187) + Q(Version());
    setWindowTitle(t);
}

// Page 4 passes 14 and the pages before it share 13; a language other than DE gets the kivopara_e
// file.
void TFmNeu::cPbHilfeClick() {
    AnwendungsHilfeDatei = ProgrammVerzeichnis + (Sprache != "DE" ? "kivopara_e.hlp" : "kivopara.hlp");
    HilfeZeigen(AnwendungsHilfeDatei, cSeiten->currentIndex() == 4 ? 14 : 13);
}

} // namespace host
