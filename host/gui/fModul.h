#pragma once
// The module parameter editor: a module's parameters as an indented tree in a
// three-column grid, one register page per tab, edited in place through the
// plug-in's exports with a floating edit field, choice list or "..." button.
//
// The grid keeps only the row structure (proxy, depth, tree state); the texts
// of a row are fetched from the plug-in when the row is drawn and kept until
// the next change notice, so a window with thousands of parameters asks the
// plug-in only for the rows it shows.

#include "host/gui/Kindfenster.h"
#include "host/gui/ModulZeilen.h"

#include <QImage>
#include <QList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPainter;
class QTabBar;

namespace kit {
class TKivoStringgrid;
class TTabEdit;
class TTabCombobox;
class TModernBitBtn;
} // namespace kit

namespace host {

class TDLLModul;
class TDLLParameter;

class TFmModul : public THostKindfenster {
    Q_OBJECT
public:
    explicit TFmModul(QWidget* parent = nullptr);
    ~TFmModul() override;

    // Components named as the window definition names them.
    QWidget* cSeiten = nullptr;      // the tab control: tabs above, grid below
    QTabBar* cSeitenTabs = nullptr;
    kit::TKivoStringgrid* cGridParameter = nullptr;
    kit::TTabEdit* cEdit = nullptr;
    kit::TTabCombobox* cLCombo = nullptr;
    kit::TModernBitBtn* cPbButton = nullptr;
    QWidget* cSplitter = nullptr;
    QMenu* mAnzeige = nullptr;
    QAction *mAnzeigeAuf, *mAnzeigeAlleAuf, *mAnzeigeZu, *mAnzeigeAlleZu, *mStrichSpeicher,
        *mAnzeigeSpeicher;
    QMenu* mZusatzfunktionen = nullptr;
    QAction *mZusatzModulSpeichern, *mZusatzModulLaden;
    TDLLModul* Modul = nullptr;
    QWidget* AktivesControl = nullptr;
    bool NeuAufbau = false;
    bool Beschaeftigt = false;
    std::vector<QImage> Bilder;  // access symbols of flags 0 to 4
    int KomboIndex = -1;
    std::int32_t Speichergrenze = 0;
    std::array<std::int32_t, 101> Pfad{};

    // Asks for a file ("Modul speichern..." and "Modul laden..."); empty when
    // cancelled. The default shows the file dialogs.
    std::function<std::string(bool speichern)> DateiWaehlen;

    // Called by the main window.
    void ModulSetzen(TDLLModul* modul) override;
    void AnzeigeAktualisieren(int code, TDLLModul* modul);
    void Aktualisieren(int code, TDLLModul* modul) override { AnzeigeAktualisieren(code, modul); }
    void LetzteEingabenUebernehmen() override;
    void ParameterHilfe(int kontext) override;

    void SeitenAufbauen();
    void AnzeigeNeuAufbauen();
    void StrukturNeuAnzeigen(bool voll);
    void SichtbaresControlVerbergen();
    void cSeitenChange();
    // The cell selection for column c and row r, as the grid runs it before
    // it moves its selection there; the grid then moves it.
    void ZelleWaehlen(int c, int r);
    void ControlAusrichten(QWidget* control, int r);
    void EnterImGrid();
    void ParameterGeaendert(TDLLParameter* parameter);
    void PfadMerken(int r);
    void AuswahlWiederherstellen();
    void Spaltenbreiten();
    bool Editierbar(const TDLLParameter& parameter) const;
    void SpeicherbelegungPruefen();
    void ZusatzfunktionenPruefen();
    void mAnzeigeSpeicherClick();
    void mZusatzModulSpeichernClick();
    void mZusatzModulLadenClick();
    void ZweigSetzen(bool auf);
    void AlleZweigeSetzen(bool auf);

    // The rows as drawn.
    int ZeilenAnzahl() const { return zeilen_.Anzahl(); }
    TDLLParameter* Zeilenparameter(int r) const;
    int Zeilentiefe(int r) const;
    int Zeilenzustand(int r) const;
    // Column 0 or 1 of a row as the plug-in gives it (column 1 resolved).
    QString ZellText(int c, int r);
    int AktuelleZeile() const;
    int AktuelleSpalte() const;
    QString SeiteAktuell() const;

    // Text shortening of the cell drawing.
    static QString TextKuerzen(const QString& text, int raum, const QFontMetrics& fm);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seitenGebaut_ = false;  // the tabs are the module's pages, not the design's
    friend class TModulZellmaler;

    void FormCreate();
    void FormResize();
    void SeitenSammeln(TDLLParameter& p, std::vector<std::string>& seiten) const;
    TModulZeilen::TZeile& ZeileGeladen(int r);
    void ZeilenVerwerfen();
    void ZeileAuffrischen(int r);
    bool ZeilenGueltig() const;
    void ZelleZeichnen(QPainter& p, const QRect& rect, int c, int r);
    void ZelleWaehlenIntern(int c, int r, int vorher);
    void AktuelleZelleSetzen(int c, int r);
    void GridTaste(int key, Qt::KeyboardModifiers mods);
    void EditiercontrolKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers mods);
    void EditEnter(Qt::KeyboardModifiers mods);
    void cEditExit();
    void cLComboClick();
    void cPbButtonClick();
    void KomboFuellen(TDLLParameter& p, int art);
    int FindIndex(const QString& key) const;
    QString GetKomboText(const QString& text, int tag) const;
    int SichtbareZeilen() const;
    void Melden(int code);
    void StrukturPruefen(TDLLParameter* parameter, bool wertGeaendert);
    bool ModulBereit() const;
    QString Inhalt(TDLLParameter& p) const;

    TModulZeilen zeilen_;
    bool auswahlIntern_ = false;
    bool fuellen_ = false;
    int aktZeile_ = 0, aktSpalte_ = 0;
    int kontrollZeile_ = -1;
    QString maskiert_;          // the masked content shown in the edit field, if any
    int splitterZiehen_ = -1;   // x offset of a splitter drag, -1 when none
};

} // namespace host
