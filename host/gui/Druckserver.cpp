/*
 * Prints in one of two ways. Without print kinds, or when the dialog is accepted with no kind
 * chosen, a list print runs inside ListenDruck, and Timer1 keeps its preview and the main window
 * in step. Otherwise the print files are written where the kind asks for them, the conversation
 * server is started, and then the outside program, which finds the server through its environment.
 * From there control arrives through the callbacks of DDE_DRUCK, whose macro lines are answered by
 * setting one item, and through WaitForWordTimer, which closes the main window once no
 * conversation is open.
 */
#include "host/gui/Druckserver.h"

#include "host/comm/uLogger.h"
#include "host/core/Hilfsroutinen.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TDLLModul.h"
#include "host/gui/FensterTexte.h"
#include "host/core/Laufordner.h"
#include "host/gui/fdruck3.h"
#include "host/gui/fdruckart.h"
#include "host/gui/fmain.h"
#include "host/gui/process.h"
#include "host/gui/udde.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/paths.h"

#include "KitDateidialog.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindowStateChangeEvent>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

constexpr std::size_t MaxKurz = 255;

std::string Kurz(const std::string& s) { return platform::ansiTruncate(s, MaxKurz); }

// A module id of a macro or a reference: a decimal number; ids beyond 16 bits
// name no module.
TDLLModul* ModulVonIdText(const std::string& text) {
    // Parsed before Datei is looked at, so text that is no number throws even with no file open.
    const std::int32_t id = StrToInt(text);
    // The range test must come before the cast, which would wrap 65537 to 1 and find the wrong
    // module.
    if (!Datei || id < 0 || id > 0xFFFF) return nullptr;
    return Datei->ModulMitId(static_cast<std::uint16_t>(id));
}

// The lines of a Windows-1252 text file as UTF-8; a missing file has none.
std::vector<std::string> DateiZeilen(const std::string& pfad) {
    std::string roh;
    if (!platform::readFileIfExists(pfad, roh)) return {};
    std::vector<std::string> zeilen;
    for (const std::string& z : Zeilen(roh)) zeilen.push_back(platform::ansiToUtf8(z));
    return zeilen;
}

} // namespace

std::string DDEDienstName() {
    std::string n = platform::fileNameOf(platform::programPath());
    // "abc.x.bin" gives "abc"; a name that begins with a dot becomes empty and takes the fixed
    // name below.
    if (const auto p = n.find('.'); p != std::string::npos) n.resize(p);
    return n.empty() ? std::string("KIVOPARA") : n;
}

// Only prepares: Timer1 is started by ListenDruck, WaitForWordTimer by Drucken and the server by
// ServerStarten.
TDruckSteuerung::TDruckSteuerung(TFmKivoParaMain* haupt) : QObject(haupt), haupt_(haupt) {
    setObjectName(QStringLiteral("Druck"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    WaitForWordTimer = new QTimer(this);
    WaitForWordTimer->setObjectName(QStringLiteral("WaitForWordTimer"));
    WaitForWordTimer->setInterval(6000);
    // Qt's default coarse timer may be off by 5 percent, which is 300 ms here.
    WaitForWordTimer->setTimerType(Qt::PreciseTimer);
    connect(WaitForWordTimer, &QTimer::timeout, this, [this] { WaitForWordTimerTimer(); });
    DDE_DRUCK = new TDDEServerConv(DDEDienstName(), DruckThema, this);
    DDE_DRUCK->SetItem(DruckItem, {});
    DDE_DRUCK->OnOpen = [this] { DDE_DRUCKOpen(); };
    DDE_DRUCK->OnClose = [this] { DDE_DRUCKClose(); };
    DDE_DRUCK->OnExecuteMacro = [this](const std::vector<std::string>& z) { DDE_DRUCKExecuteMacro(z); };
}

TDruckSteuerung::~TDruckSteuerung() {
    if (haupt_) haupt_->removeEventFilter(this);
}

std::string TDruckSteuerung::Druckinhalt() const { return DDE_DRUCK->Item(DruckItem); }
std::string TDruckSteuerung::DruckEingabeDatei() const { return LaufDatei("druck_in.txt"); }
std::string TDruckSteuerung::DruckAusgabeDatei() const { return LaufDatei("druck.txt"); }

bool TDruckSteuerung::ServerStarten() {
    // A second print keeps the running server and its socket path.
    if (DDE_DRUCK->Aktiv()) return true;
    return DDE_DRUCK->Starten(LaufDatei(DDEDienstName() + "." + DruckThema));
}

// ------------------------------------------------------------------ Drucken

bool TDruckSteuerung::Drucken() {
    std::vector<std::pair<std::string, TDruckHelp>> arten;
    // With no file open the list stays empty as well, so both cases end in the list print.
    if (Datei) DruckartenLesen(Datei->Geraet, Datei->Version, arten);
    if (arten.empty()) {
        ListenDruck();
        return true;
    }
    TFmDruckart dlg(haupt_);
    dlg.Fuellen(arten);
    if (dlg.exec() != 1) return true;
    const TDruckHelp* art = dlg.GewaehlteDruckart();
    if (!art) {
        ListenDruck();
        return true;
    }
    const TDruckHelp hilfe = *art;
    try {
        // Kinds other than 1 and 2 start their program without print files being written.
        if (hilfe.Art == 1 || hilfe.Art == 2) DruckdatenErzeugen(hilfe.Art);
        // The server must be up before the program starts, because its path is handed over in the
        // environment. A failure here leaves through the outer catch, which ends the server and
        // shows the message.
        if (!ServerStarten())
            throw platform::FileError(TextFormat(TxtDruckverbindung, {DruckThema}));
        auto* p = new TRunProcess;
        DruckProzess = p;
        try {
            p->Starten(hilfe.Programm, ArgumenteTeilen(hilfe.Argumente), false,
                       {{UmgebungDruckServer, DDE_DRUCK->Pfad()},
                        {UmgebungDruckOrdner, platform::dirNameOf(DruckAusgabeDatei())}});
        } catch (...) {
            // DruckProzess is a QPointer, so it becomes null by itself with this delete.
            delete p;
            throw;
        }
    } catch (const std::exception& e) {
        DDE_DRUCK->Beenden();
        MeldungZeigen(e.what());
        return false;
    }
    haupt_->showMinimized();
    WaitForWordTimer->start();
    return false;
}

// ListenDruckAktiv is set only during Vorbereiten, so a timer tick can reach the preview only from
// an event loop run inside that call. Timer and event filter therefore have to be in place before
// it.
void TDruckSteuerung::ListenDruck() {
    Timer1->start();
    haupt_->installEventFilter(this);
    TDruck druck;
    ListenDruckAktiv = &druck;
    druck.Vorbereiten(haupt_);
    // The pointer leads to a local object and must be cleared before this method returns.
    ListenDruckAktiv = nullptr;
    // With the pointer cleared, this direct call takes the first branch and at once stops the
    // timer and removes the event filter.
    Timer1Timer();
}

bool TDruckSteuerung::eventFilter(QObject* objekt, QEvent* event) {
    // A restore of the minimised program while the preview shows.
    if (objekt == haupt_ && event->type() == QEvent::WindowStateChange) {
        const auto* e = static_cast<QWindowStateChangeEvent*>(event);
        // Only the step from minimised to not minimised counts. The flag is merely noted here;
        // Timer1Timer acts on it at a tick that finds the preview minimised.
        if ((e->oldState() & Qt::WindowMinimized) && !(haupt_->windowState() & Qt::WindowMinimized))
            VorschauWiederherstellen = true;
    }
    return QObject::eventFilter(objekt, event);
}

QPrintPreviewDialog* TDruckSteuerung::Vorschau() const {
    return ListenDruckAktiv && ListenDruckAktiv->Form ? ListenDruckAktiv->Form->Vorschau.data() : nullptr;
}

// One tick of the preview's supervision. With no list print it tears itself down, and while the
// preview is not yet visible it just waits for the next tick. The first visible tick adapts the
// tool bar, and later ones match the window states of the preview and the main window.
void TDruckSteuerung::Timer1Timer() {
    if (!ListenDruckAktiv) {
        Timer1->stop();
        haupt_->removeEventFilter(this);
        return;
    }
    QPrintPreviewDialog* v = Vorschau();
    if (!v || !v->isVisible()) return;
    // Stopped for the length of the work, so that events handled meanwhile cannot enter this
    // method again; the next interval counts from the end.
    Timer1->stop();
    if (!VorschauAngepasst) {
        VorschauAngepasst = true;
        VorschauAnpassen(v);
    } else if (!(v->windowState() & Qt::WindowMinimized)) {
        const QRect r = v->frameGeometry();
        // Hides the main window behind the preview's centre as a 10 by 10 square: a frame at left
        // 100 with width 800 gives x = 100 + 400 - 5 = 495.
        haupt_->setGeometry(r.left() + r.width() / 2 - 5, r.top() + r.height() / 2 - 5, 10, 10);
        // Only while the preview itself is on top: its print and set-up
        // dialogs must stay in front of it.
        if (QApplication::activeModalWidget() == v && !v->isActiveWindow()) {
            v->raise();
            ++VorschauAngehoben;
        }
    } else if (VorschauWiederherstellen) {
        VorschauWiederherstellen = false;
        // The preview takes over the main window's state, so a main window restored to maximised
        // brings up a maximised preview.
        v->setWindowState(haupt_->windowState());
        v->raise();
    } else {
        // The preview was minimised by itself, so the main window follows; restoring the main
        // window later sets the flag that brings the preview back.
        haupt_->showMinimized();
    }
    Timer1->start();
}

void TDruckSteuerung::VorschauAnpassen(QPrintPreviewDialog* v) {
    QToolBar* leiste = v->findChild<QToolBar*>();
    if (!leiste) return;
    // The preview's own actions, known by their texts.
    const std::vector<std::tuple<const char*, const char*, int>> namen = {
        {"Fit page", "ZoomFit", 198},       {"Fit width", "ZoomToWidth", 199},
        {"First page", "FirstPage", 200},   {"Previous page", "PreviousPage", 201},
        {"Next page", "ToolButton2", 202},  {"Last page", "LastPage", 203},
        {"Print", "Print", 110},            {"Page setup", "PrintSetup", 194}};
    QAction* setup = nullptr;
    // Texts are compared both in English and as translated, so the actions are found whether or
    // not a Qt translation is installed.
    for (QAction* a : leiste->actions())
        for (const auto& [text, name, nummer] : namen)
            if (a->text() == QLatin1String(text) ||
                a->text() == QCoreApplication::translate("QPrintPreviewDialog", text)) {
                a->setObjectName(QLatin1String(name));
                a->setToolTip(QText(nummer));
                if (std::string_view(name) == "PrintSetup") setup = a;
            }
    auto* drucker = v->printer();
    if (setup) {
        // Drops the preview's own handler, which would otherwise open a second set-up dialog
        // beside the one below.
        setup->disconnect();
        // Kept in a member instead of being connected directly, so that PrinterSetupClick can
        // pause Timer1 around it. It holds plain pointers to the preview and its printer and may
        // run only while those exist.
        setupAlt_ = [v, drucker] {
            QPageSetupDialog d(drucker, v);
            if (d.exec() != QDialog::Accepted) return;
            if (auto* w = v->findChild<QPrintPreviewWidget*>()) w->updatePreview();
        };
        connect(setup, &QAction::triggered, this, [this] { PrinterSetupClick(); });
    }
    auto* speichern = leiste->addAction(QText(195));
    speichern->setObjectName(QStringLiteral("SaveReport"));
    speichern->setToolTip(QText(195));
    speichernAlt_ = [this, v] {
        QFileDialog d(v, QText(195));
        d.setObjectName(QStringLiteral("cSpeichernDialog"));
        kit::DateidialogEinrichten(d);
        d.setAcceptMode(QFileDialog::AcceptSave);
        const QString text = QText(TxtFilterText), komma = QText(TxtFilterKomma);
        d.setNameFilters({text, komma});
        // ListenDruckAktiv is tested after the dialog, as the list print may have ended while the
        // dialog's event loop ran.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty() || !ListenDruckAktiv) return;
        QString datei = d.selectedFiles().front();
        // The chosen filter decides the format, not the file name: with the comma filter "liste"
        // becomes "liste.csv", while "liste.dat" keeps its name and is still written with commas.
        const bool k = d.selectedNameFilter() == komma;
        if (QFileInfo(datei).suffix().isEmpty()) datei += k ? QStringLiteral(".csv") : QStringLiteral(".txt");
        if (!ListenDruckAktiv->Form->Exportieren(datei, k ? TFmDruck3::Exportart::Komma
                                                          : TFmDruck3::Exportart::Text))
            MeldungZeigen(TextFormat(TxtDateiNichtAngelegt, {datei.toStdString()}));
    };
    connect(speichern, &QAction::triggered, this, [this] { PrintSaveClick(); });
    auto* schliessen = new QToolButton(leiste);
    schliessen->setObjectName(QStringLiteral("ExitButton"));
    schliessen->setText(QText(196));
    schliessen->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(schliessen, &QToolButton::clicked, v, &QDialog::reject);
    leiste->addWidget(schliessen);
    // Wide enough for the whole tool bar: print and save stay in sight.
    const int breite = leiste->sizeHint().width() + (v->width() - leiste->width()) + 8;
    if (v->width() < breite) v->resize(breite, v->height());
}

void TDruckSteuerung::PrinterSetupClick() {
    // The timer is restarted only if it was running, so a click cannot revive supervision that had
    // already stopped.
    const bool lief = Timer1->isActive();
    Timer1->stop();
    if (setupAlt_) setupAlt_();
    if (lief) Timer1->start();
}

void TDruckSteuerung::PrintSaveClick() {
    const bool lief = Timer1->isActive();
    Timer1->stop();
    if (speichernAlt_) speichernAlt_();
    if (lief) Timer1->start();
}

void TDruckSteuerung::WaitForWordTimerTimer() {
    // The timer goes on while a conversation is open, so the window closes at the first 6-second
    // tick that finds none.
    if (DruckGespraechOffen) return;
    WaitForWordTimer->stop();
    haupt_->close();
    // The window may refuse to close; the server is then kept.
    if (haupt_->Geschlossen) DDE_DRUCK->Beenden();
    QCoreApplication::processEvents();
}

// ------------------------------------------------------------------ print files

void TDruckSteuerung::DruckdatenErzeugen(int art) {
    const std::string ein = DruckEingabeDatei(), aus = DruckAusgabeDatei();
    // Without the removal, a run in which no module writes would read the lines of the previous
    // one.
    std::remove(ein.c_str());
    std::remove(aus.c_str());
    if (Logger && Logger->Debug) {
        ProtokollDebug("erzeuge Drucktextdateien:");
        ProtokollDebug("druck_in: " + ein);
        ProtokollDebug("druck: " + aus);
    }
    if (Datei)
        for (const auto& m : Datei->Module) {
            // Kind 1 asks each module in list order to write to the same file; otherwise only the
            // module with id 1 writes, with 2 as its argument.
            if (art == 1) m->DruckdatenSchreiben(ein, 1);
            else if (m->ModulId == 1) m->DruckdatenSchreiben(ein, 2);
        }
    // The first line of the output is the record's name; one line for each input line follows,
    // with its references resolved.
    std::string text = platform::utf8ToAnsi(Kurz(DatensatzName)) + "\r\n";
    for (const std::string& z : DateiZeilen(ein))
        text += platform::utf8ToAnsi(DruckzeileAufloesen(Kurz(z))) + "\r\n";
    std::ofstream f(aus, std::ios::binary | std::ios::trunc);
    f << text;
    // Buffered output may fail only when flushed, so the check has to come after this.
    f.flush();
    if (!f) throw platform::FileError(TextFormat(TxtDateiNichtAngelegt, {aus}));
}

std::string TDruckSteuerung::DruckzeileAufloesen(std::string zeile) const {
    static const std::string import = "###IMPORT", ref = "###REF", ende = "ENDE###";
    // Each replacement is searched after the text put in, so that a name that
    // itself holds a marker cannot loop.
    std::size_t ab = 0;
    for (;;) {
        const auto p = zeile.find(import, ab);
        if (p == std::string::npos) break;
        const auto e = zeile.find(ende, p + import.size());
        // An import without its end marker ends the work on the line, and a "###REF" in it stays
        // unresolved.
        if (e == std::string::npos) return Kurz(zeile);
        const std::string t = VerweisAufloesen(zeile.substr(p + import.size(), e - p - import.size()), 1);
        zeile.replace(p, e + ende.size() - p, t);
        ab = p + t.size();
    }
    // Searched from the start of the line, so a reference brought in by an import is found too.
    // Just the first one is replaced, hence no loop.
    if (const auto p = zeile.find(ref); p != std::string::npos) {
        const auto e = zeile.find(ende, p + ref.size());
        if (e != std::string::npos)
            zeile.replace(p, e + ende.size() - p,
                          VerweisAufloesen(zeile.substr(p + ref.size(), e - p - ref.size()), 2));
    }
    return Kurz(zeile);
}

// Reads "12.34.5" as module 12 and data point 34 and ignores what follows the second dot. A
// reference without a dot, or to a module that is not found, comes back unchanged, so it stays
// readable in the print.
std::string TDruckSteuerung::VerweisAufloesen(const std::string& verweis, int art) const {
    const auto punkt = verweis.find('.');
    if (punkt == std::string::npos) return verweis;
    const std::int32_t modulId = StrToInt(verweis.substr(0, punkt));
    const std::string rest = verweis.substr(punkt + 1);
    const std::int32_t dpId = StrToInt(rest.substr(0, rest.find('.')));
    if (modulId == 0 && dpId == 0) return Text(104);
    const TDLLModul* m = ModulVonIdText(std::to_string(modulId));
    if (!m) return verweis;
    return m->DPBezeichnung(art == 1 ? 1 : 3, dpId);
}

void TDruckSteuerung::EichListeAufloesen(TDLLModul& modul) const {
    if (!modul.EichListe) return;
    auto& liste = *modul.EichListe;
    // Expansion depth of every line; inserted lines are one deeper.
    std::vector<int> tiefe(liste.size(), 0);
    std::size_t i = 0;
    while (i < liste.size()) {
        // Refers into the list and must not be used after EichListeErweitern has changed it; the
        // parts needed later are copied out first.
        const std::string& zeile = liste[i];
        const auto p = zeile.find("#I#");
        if (p == std::string::npos) {
            ++i;
            continue;
        }
        const std::string rest = zeile.substr(p + 3);
        const auto a = rest.find('.');
        const std::int32_t modulId = StrToInt(rest.substr(0, a));
        const std::string nach = a == std::string::npos ? std::string() : rest.substr(a + 1);
        const std::int32_t dpId = StrToInt(nach.substr(0, nach.find('.')));
        if (modulId == 0 && dpId == 0) {
            // One line takes the place of one line, so tiefe needs no change.
            modul.EichListeErweitern(static_cast<int>(i), {" \t" + Text(104)});
            ++i;
            continue;
        }
        TDLLModul* ziel = ModulVonIdText(std::to_string(modulId));
        // Stops lists that refer to each other: lines of depth 0 to 7 are expanded, and those of
        // depth 8 keep their reference. The length is tested before the insert, so the last sub
        // list may carry the list past the limit.
        if (!ziel || tiefe[i] >= MaxTiefe || liste.size() >= static_cast<std::size_t>(MaxZeilen)) {
            ++i;
            continue;
        }
        std::vector<std::string> sub;
        ziel->SubListeLesen(dpId, sub);
        const int t = tiefe[i] + 1;
        modul.EichListeErweitern(static_cast<int>(i), sub);
        // Keeps tiefe parallel to the list: three lines put in for one of depth 0 turn its 0 into
        // 1, 1, 1. As i does not move, the inserted lines are searched for references next; after
        // an empty sub list it already stands on the following line.
        tiefe.erase(tiefe.begin() + static_cast<std::ptrdiff_t>(i));
        tiefe.insert(tiefe.begin() + static_cast<std::ptrdiff_t>(i), sub.size(), t);
    }
}

// ------------------------------------------------------------------ conversation

void TDruckSteuerung::DDE_DRUCKOpen() { DruckGespraechOffen = true; }
// Several conversations may be open, so the end of one does not clear the flag while others
// remain.
void TDruckSteuerung::DDE_DRUCKClose() { DruckGespraechOffen = DDE_DRUCK->OffeneGespraeche() > 0; }

void TDruckSteuerung::DDE_DRUCKExecuteMacro(const std::vector<std::string>& zeilen) {
    if (zeilen.empty() || zeilen.front().empty()) return;
    bool schliessen = false;
    try {
        // Without an answer the item keeps the value of the macro before.
        if (const auto a = MakroAntwort(zeilen.front(), schliessen)) DDE_DRUCK->SetItem(DruckItem, *a);
    } catch (const std::exception& e) {
        // Shown once the conversation's reply is out, so that the peer is not kept waiting.
        const std::string text = e.what();
        QTimer::singleShot(0, this, [text] { MeldungZeigen(text); });
    }
    if (schliessen)
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop after the callback has returned, since Beenden ends the
            // very server that made the call.
            haupt_->close();
            if (haupt_->Geschlossen) DDE_DRUCK->Beenden();
            QCoreApplication::processEvents();
        });
}

std::optional<std::string> TDruckSteuerung::MakroAntwort(const std::string& zeile, bool& schliessen) {
    schliessen = false;
    if (zeile.empty()) return std::nullopt;
    // Strips the first and last character whatever they are: "[GETINHALT(M,P)]" becomes
    // "GETINHALT(M,P)", which yields the command GETINHALT, module M, parameter P and the answer
    // "GETINHALT,M,P," followed by the value.
    const std::string text = Kurz(zeile.size() < 2 ? std::string() : zeile.substr(1, zeile.size() - 2));
    if (text == "PROGRAMM_SCHLIESSEN") {
        schliessen = true;
        return std::nullopt;
    }
    const auto klammer = text.find('(');
    if (klammer == std::string::npos) return std::nullopt;
    const std::string befehl = LeerzeichenEntfernen(text.substr(0, klammer));
    std::string argumente = text.substr(klammer + 1);
    // The last character is taken to be the closing bracket and dropped untested.
    if (!argumente.empty()) argumente.pop_back();
    std::string modul, parameter;
    // Only the first comma separates; later ones stay in the parameter.
    if (const auto k = argumente.find(','); k != std::string::npos) {
        parameter = LeerzeichenEntfernen(argumente.substr(k + 1));
        modul = LeerzeichenEntfernen(argumente.substr(0, k));
    } else {
        modul = argumente;
    }
    std::string wert;
    // An empty module, as in "GETINHALT(,P)", asks for the file's head data. A command unknown
    // here is still echoed, with an empty value.
    if (modul.empty()) {
        if (befehl == "GETBEZEICHNUNG" || befehl == "GETLANGEBEZEICHNUNG")
            wert = Datei ? Datei->KopfBezeichnung(parameter) : std::string();
        else if (befehl == "GETINHALT")
            wert = Datei ? Datei->KopfWert(parameter) : std::string();
        return befehl + ",," + parameter + "," + wert;
    }
    if (befehl == "GETANZAHLWERTE" || befehl == "GETWERT") {
        TDLLModul* m = ModulVonIdText(modul);
        if (!m) return std::nullopt;
        if (befehl == "GETANZAHLWERTE") {
            // GETANZAHLWERTE reads the list and expands it, whereas GETWERT just picks a line, so
            // the peer has to ask for the count first.
            m->EichListeLesen();
            EichListeAufloesen(*m);
            wert = std::to_string(m->EichListeAnzahl());
        } else {
            wert = m->EichListeZeile(parameter);
        }
    } else {
        TDLLModul* m = Datei ? Datei->ModulMitName(modul) : nullptr;
        if (!m) return std::nullopt;
        if (befehl == "GETBEZEICHNUNG") wert = m->ParamBezeichnungVonName(parameter, false);
        else if (befehl == "GETLANGEBEZEICHNUNG") wert = m->ParamBezeichnungVonName(parameter, true);
        else if (befehl == "GETINHALT") wert = m->ParamInhaltVonName(parameter);
    }
    std::string antwort = befehl + "," + modul + ",";
    // An empty parameter leaves out its field, so "GETANZAHLWERTE(7)" with 12 lines is answered
    // "GETANZAHLWERTE,7,12".
    if (!parameter.empty()) antwort += parameter + ",";
    return antwort + wert;
}

} // namespace host
