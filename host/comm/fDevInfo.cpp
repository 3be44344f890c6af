/*
 * Shows which boards and interfaces a device has and warns when a parameter set expects others.
 * The Set methods turn raw records into grid texts, Anzeigen opens the plain device view, and
 * AusstattungPruefen compares the texts already in the grids and switches to a warning view.
 * Device data must go in before parameter data, because filling the device side clears the
 * parameter columns. Column widths live in ioBreiten_ and sBreiten_, where zero hides a column,
 * and Anordnen stacks the panels again after they are shown or hidden.
 */
#include "host/comm/fDevInfo.h"

#include "host/core/HostTexte.h"
#include "platform/ansi.h"

#include "ModernButtons.h"
#include "NewCtrls.h"
#include "uKivoStringgrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include <cstdio>
#include <map>

namespace host {

TfmDevInfo* fmDevInfo = nullptr;

namespace {

constexpr int Breite = 540;
constexpr int Hoehe = 560;
constexpr int ZeilenHoehe = 18;
constexpr int Rand = 4;
constexpr int KopfHoehe = 32, WarnHoehe = 66, SchnittstellenHoehe = 84;
// One heading row plus one row for each slot.
constexpr int EAZeilen = 1 + TfmDevInfo::Steckplaetze;
// The I/O grid stays this much shorter than its panel; the OK button sits in the gap.
constexpr int EAUnten = 53;
constexpr int StandardSpalte = 180;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The mask keeps the result at two digits, so it fits the buffer with its closing zero; 10 becomes
// "0A".
std::string Hex2(unsigned b) {
    char t[4];
    std::snprintf(t, sizeof t, "%02X", b & 0xFF);
    return t;
}

// Applied to both board columns, so that AusstattungPruefen compares texts cut in the same way.
std::string BisTab(std::string s) {
    const auto tab = s.find('\t');
    if (tab != std::string::npos) s.erase(tab);
    return s;
}

// A zero-terminated text of at most 16 characters at von.
std::string FeldText(const std::uint8_t* satz, std::size_t laenge, std::size_t von) {
    // The length is tested before the byte is read, so a null record with length 0 gives an empty
    // text.
    std::string s;
    for (std::size_t i = von; i < laenge && i < von + 16 && satz[i] != 0; ++i)
        s += static_cast<char>(satz[i]);
    return platform::ansiToUtf8(s);
}

QFont Schrift(int pixel, bool fett) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Takes columns before rows, the reverse of the Qt constructor. An item is put into every cell,
// because Setzen and Faerben skip cells without one.
kit::TKivoStringgrid* Gitter(QWidget* eltern, const char* name, int spalten, int zeilen) {
    auto* g = new kit::TKivoStringgrid(zeilen, spalten, eltern);
    g->setObjectName(QLatin1String(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    g->horizontalHeader()->setMinimumSectionSize(0);
    g->setShowGrid(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFocusPolicy(Qt::NoFocus);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < zeilen; ++r) {
        g->setRowHeight(r, ZeilenHoehe);
        for (int c = 0; c < spalten; ++c) g->setItem(r, c, new QTableWidgetItem);
    }
    return g;
}

// Cell colours: the fixed row and column, and the other cells.
void Faerben(kit::TKivoStringgrid* g, const QColor& zellen, const QColor& fest) {
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (QTableWidgetItem* it = g->item(r, c)) it->setBackground(r == 0 || c == 0 ? fest : zellen);
}

} // namespace

TfmDevInfo::TfmDevInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fmDevInfo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The window is still hidden, so Qt holds the resize event back until it is shown; by then the
    // child widgets that Anordnen places exist.
    setFixedSize(Breite, Hoehe);
    setFont(Schrift(14, false));
    setWindowTitle(QStringLiteral("kal-dor"));

    Panel1 = new kit::TModernPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    DeviceLabel = new QLabel(Panel1);
    DeviceLabel->setObjectName(QStringLiteral("DeviceLabel"));
    DeviceLabel->setAlignment(Qt::AlignCenter);
    DeviceLabel->setFont(Schrift(17, true));

    WarnPanel = new kit::TModernPanel(this);
    WarnPanel->setObjectName(QStringLiteral("WarnPanel"));
    WarnLabel = new QLabel(WarnPanel);
    WarnLabel->setObjectName(QStringLiteral("WarnLabel"));
    WarnLabel->setAlignment(Qt::AlignCenter);
    WarnLabel->setWordWrap(true);
    WarnLabel->setFont(Schrift(17, true));
    WarnLabel->setStyleSheet(QStringLiteral("color: red"));

    SchnittstellenPanel = new kit::TModernPanel(this);
    SchnittstellenPanel->setObjectName(QStringLiteral("SchnittstellenPanel"));
    SchnittstellenGrid = Gitter(SchnittstellenPanel, "SchnittstellenGrid", 3, 4);

    EAPanel = new kit::TModernPanel(this);
    EAPanel->setObjectName(QStringLiteral("EAPanel"));
    IOgrid = Gitter(EAPanel, "IOgrid", 5, EAZeilen);
    // Starting values; FormCreate sets column 4 to zero and works out columns 2 and 3 from the
    // grid's width.
    ioBreiten_ = {35, 188, 112, 112, 64};

    BitBtn1 = new kit::TModernBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetCaption(Q(Text(TxtOk)));
    BitBtn1->SetDefault(true);
    BitBtn1->SetModalResult(QDialog::Accepted);
    connect(BitBtn1, &QPushButton::clicked, this, &TfmDevInfo::BitBtn1Click);

    // Comes last, because it fills and lays out the widgets created above.
    FormCreate();
}

// Clears the global pointer only if it refers to this window, so another instance stays reachable.
TfmDevInfo::~TfmDevInfo() {
    if (fmDevInfo == this) fmDevInfo = nullptr;
}

void TfmDevInfo::FormCreate() {
    DeviceLabel->setText(QStringLiteral("kal-dor"));
    GeraeteText.clear();
    SeriennummerText.clear();
    SchnittstellenBeschriften();
    SchnittstellenSpalten(false);
    // This also runs Anordnen, which gives the grids their final width before EAGeraetZeigen
    // divides it.
    SetSchnittstellenVorhanden(false);
    GitterVorbereiten();
    EAGeraetZeigen();
    WarnPanel->hide();
    Anordnen();
}

void TfmDevInfo::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for example after restoring a minimised
    // window; the window then stays where the user put it.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TfmDevInfo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Anordnen();
}

void TfmDevInfo::FormShow() {
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    else if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // The colours are read again at every FormShow, so a changed background image or palette takes
    // effect the next time the window opens.
    if (kit::ModernImage && !kit::ModernImage->OhneBild()) {
        const QColor grund = kit::ModernImage->GetGrundfarbe();
        const QColor mitte = kit::ModernImage->GetMittelfarbe();
        Faerben(IOgrid, grund, mitte);
        Faerben(SchnittstellenGrid, grund, mitte);
    } else {
        const QColor fest = palette().color(QPalette::Button);
        Faerben(IOgrid, palette().color(QPalette::Base), fest);
        Faerben(SchnittstellenGrid, palette().color(QPalette::Base), fest);
    }
    // A child that was not yet shown counts as hidden in Anordnen. Qt shows the children before it
    // sends the show event, so this pass gives them their places.
    Anordnen();
}

// ------------------------------------------------------------------ cells and columns

void TfmDevInfo::Setzen(kit::TKivoStringgrid* grid, int spalte, int zeile, const std::string& text) {
    // Callers give column then row, while Qt's item takes row then column. A cell outside the grid
    // is ignored, and Zelle reads it as empty.
    if (QTableWidgetItem* it = grid->item(zeile, spalte)) it->setText(Q(text));
}

std::string TfmDevInfo::Zelle(const kit::TKivoStringgrid* grid, int spalte, int zeile) {
    const QTableWidgetItem* it = grid->item(zeile, spalte);
    return it ? it->text().toStdString() : std::string();
}

// Brings both grids in line with the width arrays. A width of zero or less hides the column
// instead of setting it, and a later positive width shows it again.
void TfmDevInfo::BreitenAnwenden() {
    for (int c = 0; c < 5; ++c) {
        const int b = ioBreiten_[static_cast<std::size_t>(c)];
        IOgrid->setColumnHidden(c, b <= 0);
        if (b > 0) IOgrid->setColumnWidth(c, b);
    }
    for (int c = 0; c < 3; ++c) {
        const int b = sBreiten_[static_cast<std::size_t>(c)];
        SchnittstellenGrid->setColumnHidden(c, b <= 0);
        if (b > 0) SchnittstellenGrid->setColumnWidth(c, b);
    }
}

// Gives the room of columns 2 and 3 to column 4, for example 152 + 150 = 302. On a second call the
// sum is zero, so column 4 keeps its width.
void TfmDevInfo::EAParametrierungZeigen() {
    if (ioBreiten_[2] + ioBreiten_[3] > 0) {
        ioBreiten_[4] = ioBreiten_[2] + ioBreiten_[3];
        ioBreiten_[2] = ioBreiten_[3] = 0;
    }
    BreitenAnwenden();
}

// Shares what columns 0 and 1 leave between columns 2 and 3. At a grid width of 532 this is (532 -
// 35 - 188) / 2 - 2 = 152 and then 150. Column 4 at zero also marks this view for Anordnen.
void TfmDevInfo::EAGeraetZeigen() {
    ioBreiten_[4] = 0;
    ioBreiten_[2] = (IOgrid->width() - ioBreiten_[0] - ioBreiten_[1]) / 2 - 2;
    ioBreiten_[3] = ioBreiten_[2] - 2;
    BreitenAnwenden();
}

// The 10 in column 2 just marks it as wanted until the real width is known. At a grid width of
// 532, 348 pixels remain: all for column 1, or 174 for each of the two.
void TfmDevInfo::SchnittstellenSpalten(bool mitParametrierung) {
    sBreiten_[0] = StandardSpalte;
    sBreiten_[1] = 10;
    sBreiten_[2] = mitParametrierung ? 10 : 0;
    const int rest = SchnittstellenGrid->width() - sBreiten_[0] - 4;
    if (sBreiten_[2] > 0) sBreiten_[1] = sBreiten_[2] = rest / 2;
    else sBreiten_[1] = rest;
    BreitenAnwenden();
}

// Places the panels top to bottom; hidden panels take no room, the I/O panel fills the rest.
void TfmDevInfo::Anordnen() {
    const int w = width();
    int y = 0;
    auto oben = [&](QWidget* p, int h) {
        // isHidden is used because isVisible would be false for all panels as long as the window
        // itself is not shown.
        if (p->isHidden()) return;
        p->setGeometry(0, y, w, h);
        y += h;
    };
    oben(Panel1, KopfHoehe);
    oben(WarnPanel, WarnHoehe);
    oben(SchnittstellenPanel, SchnittstellenHoehe);
    EAPanel->setGeometry(0, y, w, std::max(0, height() - y));
    DeviceLabel->setGeometry(Rand, Rand, w - 2 * Rand, KopfHoehe - 2 * Rand);
    WarnLabel->setGeometry(Rand, 2, w - 2 * Rand, WarnHoehe - 4);
    const int gitterBreite = w - 2 * Rand;
    // Compared before setGeometry, since afterwards the old width is gone. Columns are worked out
    // again only when the width has changed, and the interface grid keeps its current number of
    // columns.
    const bool sBreiteNeu = SchnittstellenGrid->width() != gitterBreite;
    const bool eaBreiteNeu = IOgrid->width() != gitterBreite;
    SchnittstellenGrid->setGeometry(Rand, Rand, gitterBreite, 4 * ZeilenHoehe + 2);
    // The height stops at what the panel leaves. With just the head panel above, the I/O panel is
    // 560 - 32 = 528 high and the grid at most 475; it then ends at 511, above the button at 518.
    IOgrid->setGeometry(Rand, Rand, gitterBreite,
                        std::min(EAZeilen * ZeilenHoehe + 2, std::max(0, EAPanel->height() - EAUnten)));
    if (sBreiteNeu) SchnittstellenSpalten(sBreiten_[2] > 0);
    // In the parameter view column 4 is not zero and the widths stay as they are.
    if (eaBreiteNeu && ioBreiten_[4] == 0) EAGeraetZeigen();
    BitBtn1->setGeometry((w - 105) / 2, height() - 42, 105, 33);
    // The button is a sibling of the I/O panel and overlaps it, so it has to lie on top.
    BitBtn1->raise();
}

// ------------------------------------------------------------------ contents

std::string TfmDevInfo::KartenBezeichnung(int code) {
    static const std::map<int, int> nummern = {
        {0, 9300},  {16, 9301}, {17, 9302}, {18, 9303}, {32, 9304}, {33, 9305}, {34, 9306},
        {48, 9307}, {49, 9308}, {50, 9309}, {51, 9310}, {52, 9311}, {53, 9312}, {54, 9313},
        {55, 9314}, {56, 9315}, {57, 9316}, {64, 9317}, {66, 9318}};
    // A code outside the table gets text 9319: 66 leads to 9318, but 65 is not listed.
    const auto it = nummern.find(code);
    return Text(it == nummern.end() ? TxtKartenBasis + 19 : it->second);
}

// Empties the whole I/O grid, including column 4, and writes the headings 9015 to 9018. Slots are
// numbered from zero, so row 1 is labelled "0".
void TfmDevInfo::GitterVorbereiten() {
    WarnLabel->setText(Q(Text(9019)));
    for (int r = 0; r < IOgrid->rowCount(); ++r)
        for (int c = 0; c < IOgrid->columnCount(); ++c) Setzen(IOgrid, c, r, {});
    for (int c = 1; c <= 4; ++c) Setzen(IOgrid, c, 0, Text(9014 + c));
    for (int r = 1; r < IOgrid->rowCount(); ++r) Setzen(IOgrid, 0, r, std::to_string(r - 1));
    IOgrid->setCurrentCell(1, 1);
    // After the parameter view, columns 2 and 3 are zero as well; they return with the next
    // EAGeraetZeigen, which Anzeigen calls.
    ioBreiten_[4] = 0;
    BreitenAnwenden();
}

void TfmDevInfo::LabelZeichnen() { DeviceLabel->setText(Q(GeraeteText + "   " + SeriennummerText)); }

// The text at offset 16 comes before the "V", the one at offset 0 after it: "X5" and "1.2" end in
// "X5 V1.2". A null record leaves both parts empty. The result is cut to 42.
void TfmDevInfo::SetGeraetekennung(const std::uint8_t* satz, std::size_t laenge) {
    if (!satz) laenge = 0;
    GeraeteText = platform::ansiTruncate("kal-dor " + FeldText(satz, laenge, 16) + " V" + FeldText(satz, laenge, 0), 42);
    LabelZeichnen();
}

// Drops the part between the first and second space and joins the rest without a gap: "123 x 45"
// gives label 9017 followed by "12345", and "123 x" gives "123". A text without a space clears the
// number.
void TfmDevInfo::SetSeriennummer(const std::string& text) {
    const auto erster = text.find(' ');
    if (erster == std::string::npos) {
        SeriennummerText.clear();
    } else {
        const auto zweiter = text.find(' ', erster + 1);
        SeriennummerText = Text(9017) + text.substr(0, erster) +
                           (zweiter == std::string::npos ? std::string() : text.substr(zweiter + 1));
    }
    LabelZeichnen();
}

// Call this before SetEAParametrierung, since preparing the grid clears column 4. A record with
// bytes 16 at offset 2, 0x0A at 3, 0x01 at 6 and 0x2F at 7 shows text 9301, "0A" and "012F".
void TfmDevInfo::SetEAAusstattung(const std::uint8_t* saetze, std::size_t laenge) {
    GitterVorbereiten();
    if (!saetze) return;
    // Only complete records count.
    const std::size_t n = std::min<std::size_t>(Steckplaetze, laenge / EASatzLaenge);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* s = saetze + i * EASatzLaenge;
        const int zeile = static_cast<int>(i) + 1;
        Setzen(IOgrid, 1, zeile, BisTab(KartenBezeichnung(s[2])));
        // Code 0 is an empty slot, so its other columns stay blank. Rows beyond the last complete
        // record have no board text at all.
        if (s[2] != 0) {
            Setzen(IOgrid, 2, zeile, Hex2(s[3]));
            Setzen(IOgrid, 3, zeile, Hex2(s[6]) + Hex2(s[7]));
        }
    }
}

// Uses the same code-to-text route as column 1, because the later check compares texts. Two
// different unlisted codes therefore count as equal.
void TfmDevInfo::SetEAParametrierung(const std::array<std::uint8_t, Steckplaetze>& codes) {
    for (int i = 0; i < Steckplaetze; ++i)
        Setzen(IOgrid, 4, i + 1, BisTab(KartenBezeichnung(codes[static_cast<std::size_t>(i)])));
}

void TfmDevInfo::SchnittstellenBeschriften() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) Setzen(SchnittstellenGrid, c, r, {});
    Setzen(SchnittstellenGrid, 1, 0, Text(9028));
    Setzen(SchnittstellenGrid, 2, 0, Text(9029));
    for (int r = 1; r <= 3; ++r) Setzen(SchnittstellenGrid, 0, r, Text(9029 + r));
}

// Fills the grid for version 0x0200; any other value hides the interface panel. The labelling
// clears column 2, so SetSchnittstellenParametrierung has to follow.
void TfmDevInfo::SetSchnittstellenGeraet(std::uint8_t flags, std::uint16_t version) {
    SchnittstellenVorhanden = false;
    if (version == 0x0200) {
        SchnittstellenVorhanden = true;
        SchnittstellenBeschriften();
        // In row order, matching the labels 9030 to 9032. Flags 0x12 give 9033, 9033 and 9034.
        const std::uint8_t bits[] = {0x10, 0x02, 0x40};
        for (int r = 1; r <= 3; ++r)
            Setzen(SchnittstellenGrid, 1, r, Text((flags & bits[r - 1]) ? 9033 : 9034));
    }
    SetSchnittstellenVorhanden(SchnittstellenVorhanden);
}

// Does nothing unless SetSchnittstellenGeraet has accepted the device's version before.
void TfmDevInfo::SetSchnittstellenParametrierung(bool dsfg, bool seriell, bool tcpIp) {
    if (!SchnittstellenVorhanden) return;
    const bool werte[] = {dsfg, seriell, tcpIp};
    for (int r = 1; r <= 3; ++r) Setzen(SchnittstellenGrid, 2, r, Text(werte[r - 1] ? 9033 : 9034));
}

void TfmDevInfo::SetSchnittstellenVorhanden(bool wert) {
    SchnittstellenVorhanden = wert;
    SchnittstellenPanel->setVisible(wert);
    Anordnen();
}

// Undoes what an earlier AusstattungPruefen changed: the warning goes, hidden panels return and
// the parameter columns close. It opens the window without waiting for the user.
void TfmDevInfo::Anzeigen() {
    WarnPanel->hide();
    if (SchnittstellenVorhanden) {
        SchnittstellenSpalten(false);
        SchnittstellenPanel->show();
    } else {
        SchnittstellenPanel->hide();
    }
    EAPanel->show();
    Anordnen();
    EAGeraetZeigen();
    show();
}

// Needs device and parameter columns filled beforehand. Returns true without touching the view
// when they match; otherwise it shows the warning and just the grids that differ, and returns
// false. It does not open the window itself.
bool TfmDevInfo::AusstattungPruefen() {
    bool eaGleich = true;
    for (int r = 1; r <= Steckplaetze; ++r)
        if (Zelle(IOgrid, 1, r) != Zelle(IOgrid, 4, r)) eaGleich = false;
    bool sGleich = true;
    if (SchnittstellenVorhanden) {
        // Only an interface that is wanted (9033) but missing in the device (9034) counts as a
        // difference; one the device has in addition is accepted.
        for (int r = 1; r <= 3; ++r)
            if (Zelle(SchnittstellenGrid, 1, r) == Text(9034) && Zelle(SchnittstellenGrid, 2, r) == Text(9033))
                sGleich = false;
    }
    if (eaGleich && sGleich) return true;
    WarnPanel->show();
    if (eaGleich) {
        WarnLabel->setText(Q(Text(9035)));
        SchnittstellenPanel->show();
        SchnittstellenSpalten(true);
        EAPanel->hide();
    } else if (sGleich) {
        WarnLabel->setText(Q(Text(9019)));
        EAPanel->show();
        // This hides the panel but leaves SchnittstellenVorhanden set, so Anzeigen can bring it
        // back.
        SchnittstellenPanel->hide();
        EAParametrierungZeigen();
    } else {
        WarnLabel->setText(Q(Text(9036)));
        SchnittstellenPanel->show();
        EAPanel->show();
        SchnittstellenSpalten(true);
        EAParametrierungZeigen();
    }
    Anordnen();
    return false;
}

void TfmDevInfo::BitBtn1Click() { done(QDialog::Accepted); }

} // namespace host
