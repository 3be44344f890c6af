#pragma once
// The built-in parameter list: TDruck collects one row per shown parameter of
// every module, TFmDruck3 lays the rows out in bands on A4 pages (module and
// block headings, continuation headings after a page break, page header and
// footer) and shows them in a print preview, from which the user prints or
// exports them as text or comma-separated values.

#include "host/core/Startdaten.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace host {

class TFmDruck3;

class TDruck {
public:
    TDruck();
    ~TDruck();
    TDruck(const TDruck&) = delete;
    TDruck& operator=(const TDruck&) = delete;

    std::vector<TDatensatz> Zeilen;
    int Position = 0;
    int Seitenzahl = 0;
    TFmDruck3* Form = nullptr;

    void DatenSammeln();
    // Lays the report out once for the page count, then shows the preview;
    // returns when the preview is closed.
    void Vorbereiten(QWidget* eltern);
    void Anfang() { Position = 0; }
    bool NochDaten() const { return Position <= static_cast<int>(Zeilen.size()) - 1; }
    void Weiter() { ++Position; }
    // A field of the previous (zeile 1) or current row (zeile 2).
    std::string Feld(const std::string& name, int zeile) const;
};

// The TDruck in use while the report runs.
extern TDruck* AktuellerDruck;

class TFmDruck3 : public QObject {
    Q_OBJECT
public:
    enum class Band { Kopfzeile, Kopfzeile2, RepeatModul, RepeatParablock, Modulzeile,
                      Paramblockzeile, Detailzeile, Fusszeile };
    struct Eintrag {
        Band Art;
        double Oben = 0;    // mm from the top of the printable area
        double Hoehe = 0;   // mm
        QString Text1, Text2;
    };
    struct Seite {
        std::vector<Eintrag> Baender;
    };
    enum class Exportart { Text, Komma };

    explicit TFmDruck3(TDruck& druck);
    ~TFmDruck3() override;

    // Page in mm: A4 portrait with the margins top 10, bottom 10, left 10, right 25.
    static constexpr double SeiteBreite = 210, SeiteHoehe = 297;
    static constexpr double RandOben = 10, RandUnten = 10, RandLinks = 10, RandRechts = 25;

    bool Modulwechsel = true;
    bool Blockwechsel = true;
    // Whether the left-hand copy of the data-set name prints in the next page header.
    bool TLFile2An = true;

    // The report run: the bands of every page. Exports have no page header,
    // repeat headers and page footer, and one long page.
    std::vector<Seite> Aufbereiten(bool exportieren);
    void SeitenZeichnen(QPrinter& drucker);
    void Drucken(QPrinter& drucker);
    bool Exportieren(const QString& datei, Exportart art);
    // The preview (owned by the caller of Vorschau); null while none shows.
    QPointer<QPrintPreviewDialog> Vorschau;
    int VorschauAusfuehren(QWidget* eltern);

    static void DruckerEinrichten(QPrinter& drucker);

private:
    double Hoehe(Band art, const QString& t1, const QString& t2) const;
    void BandZeichnen(QPainter& p, const Eintrag& e, double mm, int seite) const;
    TDruck& druck_;
    std::vector<Seite> seiten_;
};

} // namespace host
