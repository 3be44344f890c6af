/*
 * Turns the collected parameter rows into bands with positions in millimetres, then paints these
 * bands or writes them out as text. Aufbereiten walks the rows with the cursor in TDruck and
 * compares neighbours to find a change of module or block, so rows that belong together must be
 * adjacent. SeitenZeichnen paints the layout last stored in seiten_ and the footer takes its total
 * from TDruck::Seitenzahl, so both must be current before painting, which Drucken ensures.
 * Measuring and painting share fonts, column positions and wrap flags; change them together or
 * text will no longer fit its band.
 */
#include "host/gui/fdruck3.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/FensterTexte.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <ctime>

namespace host {

TDruck* AktuellerDruck = nullptr;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr double PxMm = 25.4 / 96;  // form units (pixels at 96 dpi) in mm
// With the margins of TFmDruck3 this gives 210 - 10 - 25 = 175 mm of width and, below, 297 - 10 -
// 10 = 277 mm of height.
constexpr double Breite = TFmDruck3::SeiteBreite - TFmDruck3::RandLinks - TFmDruck3::RandRechts;
constexpr double Nutzhoehe = TFmDruck3::SeiteHoehe - TFmDruck3::RandOben - TFmDruck3::RandUnten;
// Left edges of block headings, parameter names and contents: 20, 40 and 344 form pixels, about
// 5.3, 10.6 and 91 mm.
constexpr double XBlock = 20 * PxMm, XBezeichnung = 40 * PxMm, XInhalt = 344 * PxMm;
constexpr double HKopf = 9, HKopf2 = 7, HKopf2Leer = 2, HRepeatModul = 7, HRepeatBlock = 6;
constexpr double HModul = 8, HBlock = 6.5, HDetail = 16 * PxMm, HFuss = 8;

QFont Schrift(double punkte, bool fett = false, bool kursiv = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}

QFont ModulSchrift() { return Schrift(12, true, true); }
QFont BlockSchrift() { return Schrift(11, true); }
QFont TitelSchrift() { return Schrift(12, true); }
QFont ZeilenSchrift() { return Schrift(9); }

// Text measures on a fine reference device, in mm.
const QPaintDevice& Referenz() {
    // Built on first use and then kept, since font metrics need a paint device only for its
    // resolution. 1200 dpi keeps rounding small and makes the layout independent of the printer's
    // resolution, so page breaks do not depend on the device that paints.
    static QImage bild = [] {
        QImage b(1, 1, QImage::Format_RGB32);
        b.setDotsPerMeterX(static_cast<int>(1200 / 0.0254));
        b.setDotsPerMeterY(static_cast<int>(1200 / 0.0254));
        return b;
    }();
    return bild;
}
constexpr double RefMm = 25.4 / 1200;

double TextBreite(const QFont& f, const QString& t) {
    return QFontMetricsF(f, &Referenz()).horizontalAdvance(t) * RefMm;
}

// The width is converted to reference pixels and the height of 1e7 is practically unlimited, so
// only the width forces line breaks. WrapAnywhere also breaks a long word without spaces, which
// would otherwise run into the next column.
double UmbruchHoehe(const QFont& f, const QString& t, double breite) {
    const QFontMetricsF m(f, &Referenz());
    const QRectF r = m.boundingRect(QRectF(0, 0, breite / RefMm, 1e7), Qt::TextWordWrap | Qt::TextWrapAnywhere, t);
    return r.height() * RefMm;
}

// Quotes a field only if it contains a comma, a quote or a line feed, and doubles inner quotes:
// a"b,c becomes "a""b,c".
QString Csv(const QString& t) {
    if (!t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\n')))
        return t;
    QString q = t;
    q.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

// ------------------------------------------------------------------ TDruck

TDruck::TDruck() {
    DatenSammeln();
    // The form keeps a reference to this object and has no Qt parent, so the destructor must
    // delete it; this ownership is also why TDruck cannot be copied.
    Form = new TFmDruck3(*this);
}

TDruck::~TDruck() {
    if (AktuellerDruck == this) AktuellerDruck = nullptr;
    delete Form;
}

void TDruck::DatenSammeln() {
    Zeilen.clear();
    // Without an open parameter set the list stays empty, and the report is then one page with
    // just header and footer.
    if (!Datei) return;
    for (const auto& m : Datei->Module)
        for (const auto& p : m->Parameter) p->DruckZeilenSammeln(m->Bezeichnung, {}, Zeilen);
}

void TDruck::Vorbereiten(QWidget* eltern) {
    AktuellerDruck = this;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Seitenzahl = static_cast<int>(Form->Aufbereiten(false).size());
    // The normal cursor must be back before the preview opens, because that call blocks until the
    // user closes the dialog.
    QApplication::restoreOverrideCursor();
    Form->VorschauAusfuehren(eltern);
    AktuellerDruck = nullptr;
}

// Row 1 is the one before the cursor and row 2 the one at it. An index outside the list, such as
// the previous row at Position 0 or the current row after the last Weiter, yields an empty string,
// as does an unknown field name.
std::string TDruck::Feld(const std::string& name, int zeile) const {
    const int i = zeile == 1 ? Position - 1 : zeile == 2 ? Position : -1;
    if (i < 0 || i >= static_cast<int>(Zeilen.size())) return {};
    const TDatensatz& d = Zeilen[static_cast<std::size_t>(i)];
    if (name == "BEZEICHNUNG") return d.Bezeichnung;
    if (name == "INHALT") return d.Inhalt;
    if (name == "MODULBEZEICHNUNG") return d.Modul;
    // Rows without a group get a substitute heading. The change test in Aufbereiten sees the same
    // text, so neighbouring rows without a group share one block.
    if (name == "PARAMBLOCK") return d.Gruppe.empty() ? Text(5) : d.Gruppe;
    return {};
}

// ------------------------------------------------------------------ TFmDruck3

TFmDruck3::TFmDruck3(TDruck& druck) : druck_(druck) { setObjectName(QStringLiteral("FmDruck3")); }

TFmDruck3::~TFmDruck3() = default;

double TFmDruck3::Hoehe(Band art, const QString& t1, const QString& t2) const {
    switch (art) {
    case Band::Kopfzeile: return HKopf;
    case Band::Kopfzeile2: return t1.isEmpty() ? HKopf2Leer : HKopf2;
    case Band::RepeatModul: return HRepeatModul;
    case Band::RepeatParablock: return HRepeatBlock;
    case Band::Modulzeile: return HModul;
    case Band::Paramblockzeile: return HBlock;
    case Band::Fusszeile: return HFuss;
    case Band::Detailzeile: {
        // The taller of the two wrapped columns decides, but a row never gets less than HDetail.
        // The column widths must equal those in BandZeichnen; the extra 0.8 mm leaves room for the
        // 0.4 mm by which the text is lowered there.
        const double h = std::max(UmbruchHoehe(ZeilenSchrift(), t1, XInhalt - XBezeichnung - 1),
                                  UmbruchHoehe(ZeilenSchrift(), t2, Breite - XInhalt));
        return std::max(HDetail, h + 0.8);
    }
    }
    return 0;
}

// Control breaks on two levels: the outer loop handles a module, the middle one a block, the inner
// one the rows. The result is returned and also stored in seiten_, so an export replaces the
// layout that SeitenZeichnen would paint.
std::vector<TFmDruck3::Seite> TFmDruck3::Aufbereiten(bool exportieren) {
    TDruck& d = druck_;
    d.Anfang();
    // Lets the first page of an export carry the title as its Kopfzeile2 band. A printed page has
    // the title in Kopfzeile instead and clears the flag before it is tested, so its Kopfzeile2 is
    // just a 2 mm gap.
    if (exportieren) TLFile2An = true;
    Modulwechsel = true;
    Blockwechsel = true;
    const QString titel = Q(TextFormat(182, {DatensatzName}));
    QString modulRepeat, blockRepeat;
    std::vector<Seite> seiten;
    double y = 0;
    auto setzen = [&](Band art, const QString& t1 = {}, const QString& t2 = {}) {
        const double h = Hoehe(art, t1, t2);
        seiten.back().Baender.push_back({art, y, h, t1, t2});
        y += h;
    };
    // Reads the two change flags as they stand at the break. Before a module heading both are true
    // and nothing is repeated; before a block heading only the module is repeated; before a detail
    // row both headings are.
    auto neueSeite = [&] {
        seiten.emplace_back();
        y = 0;
        if (!exportieren) {
            setzen(Band::Kopfzeile, titel);
            TLFile2An = false;
        }
        if (TLFile2An) {
            setzen(Band::Kopfzeile2, titel);
            TLFile2An = false;
        } else if (!exportieren) {
            setzen(Band::Kopfzeile2);
        }
        if (exportieren) return;
        if (!Modulwechsel) setzen(Band::RepeatModul, modulRepeat, Q(Text(8)));
        if (!Blockwechsel) setzen(Band::RepeatParablock, blockRepeat, Q(Text(8)));
    };
    auto band = [&](Band art, const QString& t1, const QString& t2 = {}) {
        // A band must end above the footer, at 277 - 8 = 269 mm at the latest: a module heading of
        // 8 mm still fits at y = 261 but moves to a new page at y = 262. Exports never break.
        if (!exportieren && y + Hoehe(art, t1, t2) > Nutzhoehe - HFuss && y > 0) {
            // Added directly and not through setzen, because the footer has a fixed position and
            // must not depend on y.
            seiten.back().Baender.push_back({Band::Fusszeile, Nutzhoehe - HFuss, HFuss, {}, {}});
            neueSeite();
        }
        setzen(art, t1, t2);
    };

    neueSeite();
    while (d.NochDaten()) {
        modulRepeat = Q(d.Feld("MODULBEZEICHNUNG", 2));
        band(Band::Modulzeile, modulRepeat);
        // Cleared only after the heading is placed; if it were cleared before, a page break at
        // this heading would print it twice, once as a continuation.
        Modulwechsel = false;
        while (!Modulwechsel && d.NochDaten()) {
            blockRepeat = Q(d.Feld("PARAMBLOCK", 2));
            band(Band::Paramblockzeile, blockRepeat);
            Blockwechsel = false;
            while (!Blockwechsel && d.NochDaten()) {
                band(Band::Detailzeile, Q(d.Feld("BEZEICHNUNG", 2)), Q(d.Feld("INHALT", 2)));
                d.Weiter();
                // Must follow Weiter, so that row 1 is the row just printed and row 2 the next
                // one. A module change also counts as a block change, since two modules may have
                // blocks of the same name.
                Modulwechsel = d.Feld("MODULBEZEICHNUNG", 1) != d.Feld("MODULBEZEICHNUNG", 2);
                Blockwechsel = Modulwechsel || d.Feld("PARAMBLOCK", 1) != d.Feld("PARAMBLOCK", 2);
            }
        }
    }
    if (!exportieren) seiten.back().Baender.push_back({Band::Fusszeile, Nutzhoehe - HFuss, HFuss, {}, {}});
    seiten_ = seiten;
    return seiten;
}

void TFmDruck3::DruckerEinrichten(QPrinter& drucker) {
    drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(RandLinks, RandOben, RandRechts, RandUnten),
                                      QPageLayout::Millimeter));
    // Puts the painter's origin at the corner of the margins, which is where the band positions
    // start.
    drucker.setFullPage(false);
    drucker.setDocName(QText(6));
    drucker.setCreator(QText(168));
}

// The factor mm is device pixels per millimetre; positions stay in millimetres until r or the line
// points convert them.
void TFmDruck3::BandZeichnen(QPainter& p, const Eintrag& e, double mm, int seite) const {
    auto r = [&](double x, double y, double w, double h) { return QRectF(x * mm, y * mm, w * mm, h * mm); };
    const double y = e.Oben;
    switch (e.Art) {
    case Band::Kopfzeile:
        p.setFont(TitelSchrift());
        p.drawText(r(0, y, Breite, e.Hoehe - 1), Qt::AlignRight | Qt::AlignVCenter, e.Text1);
        p.drawLine(QPointF(0, (y + e.Hoehe - 0.5) * mm), QPointF(Breite * mm, (y + e.Hoehe - 0.5) * mm));
        break;
    case Band::Kopfzeile2:
        if (e.Text1.isEmpty()) break;
        p.setFont(TitelSchrift());
        p.drawText(r(0, y, Breite, e.Hoehe), Qt::AlignLeft | Qt::AlignVCenter, e.Text1);
        break;
    case Band::RepeatModul:
    case Band::Modulzeile: {
        p.setFont(ModulSchrift());
        p.drawText(r(0, y, Breite, e.Hoehe), Qt::AlignLeft | Qt::AlignVCenter, e.Text1);
        if (e.Art == Band::RepeatModul) {
            // The continuation note starts 5 mm after the measured end of the heading, so its
            // place varies with the name.
            const double x = TextBreite(ModulSchrift(), e.Text1) + 5;
            p.setFont(ZeilenSchrift());
            p.drawText(r(x, y, Breite - x, e.Hoehe), Qt::AlignLeft | Qt::AlignVCenter, e.Text2);
        }
        break;
    }
    case Band::RepeatParablock:
    case Band::Paramblockzeile: {
        p.setFont(BlockSchrift());
        p.drawText(r(XBlock, y, Breite - XBlock, e.Hoehe), Qt::AlignLeft | Qt::AlignVCenter, e.Text1);
        if (e.Art == Band::RepeatParablock) {
            const double x = XBlock + TextBreite(BlockSchrift(), e.Text1) + 1;
            p.setFont(ZeilenSchrift());
            p.drawText(r(x, y, Breite - x, e.Hoehe), Qt::AlignLeft | Qt::AlignVCenter, e.Text2);
        }
        break;
    }
    case Band::Detailzeile:
        p.setFont(ZeilenSchrift());
        p.drawText(r(XBezeichnung, y + 0.4, XInhalt - XBezeichnung - 1, e.Hoehe),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, e.Text1);
        p.drawText(r(XInhalt, y + 0.4, Breite - XInhalt, e.Hoehe),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere, e.Text2);
        break;
    case Band::Fusszeile: {
        p.drawLine(QPointF(0, (y + 0.5) * mm), QPointF(Breite * mm, (y + 0.5) * mm));
        p.setFont(ZeilenSchrift());
        // Keeps just the first ten characters of the date and time text.
        const std::string datum = DatumZeitText(std::time(nullptr)).substr(0, 10);
        p.drawText(r(0, y + 1, Breite / 2, e.Hoehe - 1), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(Text(7) + datum));
        const std::string nummer = Text(197) + " " + std::to_string(seite);
        p.drawText(r(Breite / 2, y + 1, Breite / 2, e.Hoehe - 1), Qt::AlignRight | Qt::AlignVCenter,
                   Q(TextFormat(1, {nummer, std::to_string(druck_.Seitenzahl)})));
        break;
    }
    }
}

void TFmDruck3::SeitenZeichnen(QPrinter& drucker) {
    QPainter p;
    if (!p.begin(&drucker)) return;
    const double mm = drucker.resolution() / 25.4;
    for (std::size_t i = 0; i < seiten_.size(); ++i) {
        // Starting the painter already opens the first page, so a new one is requested only from
        // the second on.
        if (i > 0) drucker.newPage();
        for (const Eintrag& e : seiten_[i].Baender) BandZeichnen(p, e, mm, static_cast<int>(i) + 1);
    }
    p.end();
}

void TFmDruck3::Drucken(QPrinter& drucker) {
    // Lays out afresh on each call, as an export may have replaced seiten_, and sets the total
    // before the footers are drawn.
    druck_.Seitenzahl = static_cast<int>(Aufbereiten(false).size());
    SeitenZeichnen(drucker);
}

bool TFmDruck3::Exportieren(const QString& datei, Exportart art) {
    const std::vector<Seite> seiten = Aufbereiten(true);
    QString text;
    for (const Seite& s : seiten)
        for (const Eintrag& e : s.Baender) {
            // Skips bands without text, so they leave no blank lines in the output.
            if (e.Text1.isEmpty() && e.Text2.isEmpty()) continue;
            if (art == Exportart::Komma) {
                text += Csv(e.Text1);
                if (e.Art == Band::Detailzeile) text += QLatin1Char(',') + Csv(e.Text2);
            } else {
                // Columns of the bands in characters of about 8 pixels.
                const int einzug = e.Art == Band::Paramblockzeile ? 2 : e.Art == Band::Detailzeile ? 5 : 0;
                QString z = QString(einzug, QLatin1Char(' ')) + e.Text1;
                // Pads name and indent to 42 characters, so contents start after 43. A longer name
                // is not cut but pushes its content to the right.
                if (e.Art == Band::Detailzeile) z = z.leftJustified(42) + QLatin1Char(' ') + e.Text2;
                text += z;
            }
            text += QLatin1String("\r\n");
        }
    QFile f(datei);
    // Opened without text mode, so the CR LF pairs are written unchanged. The old content is gone
    // from here on, even if writing then fails.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray b = text.toUtf8();
    return f.write(b) == b.size() && f.flush();
}

int TFmDruck3::VorschauAusfuehren(QWidget* eltern) {
    QPrinter drucker(QPrinter::HighResolution);
    DruckerEinrichten(drucker);
    QPrintPreviewDialog v(&drucker, eltern);
    v.setObjectName(QStringLiteral("cVorschau"));
    v.setWindowTitle(QText(6));
    // The preview emits this signal whenever it needs the pages, so Drucken can run several times
    // while the dialog is open.
    connect(&v, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* d) { Drucken(*d); });
    Vorschau = &v;
    const int r = v.exec();
    Vorschau = nullptr;
    return r;
}

} // namespace host
