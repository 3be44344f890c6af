#pragma once
// The host's main window: the multiple-document frame of the module overview,
// the module windows and the object windows of the open parameter set, with its
// menus and tool bars; it handles the command line on its first activation,
// runs the new-parametrization wizard when no file is given and asks before
// closing with unsaved changes.

#include "host/comm/ug1formsk.h"
#include "host/core/Satzwechsel.h"

#include <QMargins>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace kit { class TModernMenu; }

namespace host {

class TDLLModul;
class THostKindfenster;
class TSpeicherDienst;
class TfmProtokoll;

class TFmKivoParaMain : public TFmG1_SK {
    Q_OBJECT
public:
    explicit TFmKivoParaMain(QWidget* parent = nullptr);
    ~TFmKivoParaMain() override;

    // Run mode: 0 normal, 1 editing a standard parametrization.
    int Laufmodus = 0;
    bool ErsteAktivierung = true;
    QPointer<THostKindfenster> MenueKind;
    // True once the window has closed (the program ends).
    bool Geschlossen = false;
    // The program's exit code: 1 when an ending switch failed.
    int Exitcode = 0;

    // The print of the print-and-close mode; true when it is done at once.
    std::function<bool()> DruckAusfuehren;

    // Components named as the window definition names them.
    QMdiArea* Mdi = nullptr;
    QMenu *mDatei, *mModule, *mLaufzeit, *mOptionen, *mFenster, *mHilfe;
    QAction *mDateiSpeichern, *mDateiSpeichernStandard, *mDateiSpeichernUnterStandard,
        *mDateiKonvertieren, *mDateiBeenden;
    QAction* mLaufzeitExportDPs;
    QAction *mOptionenEinstellungen, *mOptionenAktualisieren, *mOptionenStrich, *mOptionenProtokoll;
    QAction *mFensterStandard, *mFensterNebeneinander, *mFensterUntereinander, *mFensterUeberlappend;
    QAction *mHilfeInhalt, *mHilfeParameter, *mHilfeInfo;
    QMenu* mPopupBenutzerprofil;
    QAction *mProfilNormal, *mProfilErweitert, *mProfilTrivalux;
    QToolBar *cToolbarAllgemein, *cToolbarModule, *cToolbarFlags, *cToolbarPObjekte;
    QAction* cPbSpeichern;
    std::vector<QAction*> cPbModul, cPbPObjekt;  // 16 each
    QAction *cPbFest, *cPbEichschalter, *cPbKennwort, *cPbOnline, *cPbErweitert;
    QAction* cTrenner;
    QToolButton* cPbProfil;
    QAction* cPbProfilAktion;
    kit::TModernMenu* Menubar = nullptr;

    TSpeicherDienst& Speicherdienst() { return *speichern_; }

    // Operations of the window.
    void SetMDIChild(THostKindfenster* form);
    void AlleFensterAktualisieren(int art, TDLLModul* modul);
    void EingabenUebernehmen();
    bool NeueParametrierung();
    void ParametrierungAnzeigen();
    void TexteSetzen();
    void BilderLaden();
    void ModulMenueAufbauen();
    void ToolbarsAnordnen();
    void MenuesEinstellen();
    void ProfilAnzeigen();
    QAction* ModulButton(int nummer) const;
    // The module at place i of the open set, null when there is none.
    TDLLModul* ModulNummer(std::size_t i) const;
    QAction* ObjektButton(int nummer) const;
    // The first activation: the command line, the wizard, the set shown.
    void ErsteAktivierungBearbeiten();

    // Commands.
    void mDateiSpeichernClick();
    void cPbSpeichernClick();
    void mDateiSpeichernStandardClick();
    void mDateiSpeichernUnterStandardClick();
    void mDateiKonvertierenClick();
    void mOptionenEinstellungenClick();
    void mOptionenProtokollClick();
    void mFensterStandardClick();
    void mFensterNebeneinanderClick();
    void mFensterUntereinanderClick();
    void mFensterUeberlappendClick();
    void mHilfeInfoClick();
    void ProfilSetzen(int profil);
    void FlagSetzen(int nummer, bool an);
    bool SpeichernAusfuehren(const std::string& version);
    void ModulHilfe(int kontext);
    void ModulFensterOeffnen(TDLLModul* modul);
    THostKindfenster* ObjektFensterOeffnen(TDLLModul* modul);
    void KinderSchliessen();
    std::string KonvertierZielWaehlen(int art, const std::string& version);
    bool Konvertieren(std::string standard, std::string version);
    bool VersionWechseln(std::string version);

    // The child windows in window-list order.
    std::vector<THostKindfenster*> Kinder() const;
    THostKindfenster* Uebersicht() const;
    QMdiSubWindow* Rahmen(QWidget* kind) const;
    TfmProtokoll* Protokollfenster() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* o, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void CaptionSetzen();
    void MenueLeisteAufbauen();
    void FensterlisteAufbauen();
    void Nebeneinander(bool senkrecht);
    void KindAnzeigen(THostKindfenster* kind, const QRect& geometrie);
    int KaskadenAbstandMessen() const;
    int ModulFensterHoehe(int top) const;
    // The hooks of the set replacement in the core.
    Satzwechsel Wechsel();
    void UebersichtNormal();
    void PositionLesen();
    void PositionSchreiben();
    void RahmenPruefen();
    QMargins Rand() const;
    static QList<QRect> Bildschirmflaechen();
    void Schliessen();

    std::unique_ptr<TSpeicherDienst> speichern_;
    QPointer<THostKindfenster> uebersicht_;
    QPointer<TfmProtokoll> protokoll_;
    std::vector<QAction*> fensterliste_;
    std::vector<QAction*> modulEintraege_, laufzeitEintraege_;
    bool gezeigt_ = false;
    bool rahmenPruefen_ = false;
    bool interaktiv_ = true;
};

// The main window, null when none exists.
extern TFmKivoParaMain* FmKivoParaMain;

} // namespace host
