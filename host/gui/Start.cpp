/*
 * Takes the program from main() through language, messages and windows to the message loop and
 * back down. KivoparaMain sets up the QApplication and hands over to KivoparaLauf, which registers
 * the messages, loads the start-up data, builds the windows and releases everything in a fixed
 * order. The first instance listens on a local socket; a later one connects there, sends "1" with
 * an activation token, and ends without showing its window.
 */
#include "host/gui/Start.h"

#include "host/comm/fDevInfo.h"
#include "host/core/HostTexte.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/gui/Hilfe.h"
#include "host/core/Laufordner.h"
#include "host/gui/fmain.h"
#include "host/gui/process.h"
#include "platform/paths.h"

#include "FmModernDlg.h"
#include "KitStrings.h"
#include "ModernButtons.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <memory>

namespace host {

void MeldungenAnKitBinden() {
    SetMeldungsResponder([](const MeldungsAnfrage& a) {
        const QString t = QString::fromStdString(a.Text);
        switch (a.Art) {
        case MeldungsArt::Info: return kit::InfoZeigen(t);
        case MeldungsArt::Meldung: return kit::MeldungZeigen(t, 0, a.MitAbbrechen);
        case MeldungsArt::Frage: return kit::FrageZeigen(t, 0, a.MitAbbrechen, a.MitAlle);
        }
        return a.Standard;
    });
}

void OberflaechenspracheSetzen() {
    const bool englisch = HostSprache() == fw::TSprache::Englisch;
    kit::SetLanguage(HostSprache());
    // Static because installTranslator takes no ownership: the translator has to outlive this call
    // and is removed before the next language is set.
    static std::unique_ptr<QTranslator> qt;
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    // Qt's file types, sizes and dates follow the default locale, not the desktop's.
    QLocale::setDefault(englisch ? QLocale(QLocale::English, QLocale::UnitedStates)
                                 : QLocale(QLocale::German, QLocale::Germany));
    if (englisch) return;  // Qt's own texts are English
    auto t = std::make_unique<QTranslator>();
    if (t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t.get());
        // Kept only after a successful load; otherwise t is dropped and Qt's own texts stay
        // untranslated.
        qt = std::move(t);
    }
}

namespace {

QString InstanzPfad(const std::string& lockVerzeichnis) {
    const std::string dir = lockVerzeichnis.empty() ? platform::runtimeDir() : lockVerzeichnis;
    return QString::fromStdString(platform::joinPath(dir, std::string(InstanzNachricht) + ".sock"));
}

} // namespace

std::unique_ptr<QObject> InstanzDienstStarten(const std::string& lockVerzeichnis) {
    auto dienst = std::make_unique<QLocalServer>();
    const QString pfad = InstanzPfad(lockVerzeichnis);
    // Only this instance holds the lock: a socket left by a crash may go.
    QLocalServer::removeServer(pfad);
    dienst->setSocketOptions(QLocalServer::UserAccessOption);
    // When listening fails the caller still gets an object, and the program runs on without
    // hearing later starts.
    if (!dienst->listen(pfad)) return dienst;
    QLocalServer* d = dienst.get();
    QObject::connect(d, &QLocalServer::newConnection, d, [d] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* s = d->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [s] {
                // One byte for the command and up to 256 for the token, the limit the sender keeps
                // too.
                const QByteArray a = s->read(1 + 256);
                if (a.startsWith('1')) {
                    // The second start's activation token lets a Wayland compositor
                    // hand the focus over (Qt takes it from the environment).
                    const QByteArray token = a.mid(1);
                    // Only the codes 33 to 126 may go into the environment: no spaces, control
                    // characters or bytes above ASCII.
                    const bool gueltig = std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
                    if (!token.isEmpty() && gueltig) qputenv("XDG_ACTIVATION_TOKEN", token);
                    KivoSendMessage(Anwendungsfenster(), Nachrichten().Instanz, 1, 0);
                }
                s->disconnectFromServer();
            });
        }
    });
    return dienst;
}

bool LaufendeInstanzWecken(const std::string& lockVerzeichnis) {
    QLocalSocket s;
    s.connectToServer(InstanzPfad(lockVerzeichnis));
    // Each of the three waits ends after 2000 ms, so a hanging first instance holds up the second
    // start for about six seconds at most.
    if (!s.waitForConnected(2000)) return false;
    s.write(QByteArray("1") + qgetenv("XDG_ACTIVATION_TOKEN").left(256));
    // True means that the bytes were written, not that the other window came to the front.
    const bool ok = s.waitForBytesWritten(2000);
    s.waitForDisconnected(2000);
    return ok;
}

int KivoparaLauf(const Startablauf& ablauf) {
    const bool einzig = NachrichtenRegistrieren(true, ablauf.LockVerzeichnis);
    kit::SetHilfeAufruf([](int kontext) { HilfeZeigen(AnwendungsHilfeDatei, kontext); });
    int code = 0;
    try {
        StartdatenInitialisieren(ablauf.Optionen);
        OberflaechenspracheSetzen();
        auto haupt = std::make_unique<TFmKivoParaMain>();
        // Created once and kept hidden; only the online modes would show it.
        auto devInfo = std::make_unique<TfmDevInfo>();
        fmDevInfo = devInfo.get();
        if (!einzig) LaufendeInstanzWecken(ablauf.LockVerzeichnis);
        if (einzig) {
            // The listener dies at the end of this block, before the windows do, so no wake-up
            // arrives while they are torn down.
            const std::unique_ptr<QObject> dienst = InstanzDienstStarten(ablauf.LockVerzeichnis);
            haupt->show();
            code = ablauf.Nachrichtenschleife ? ablauf.Nachrichtenschleife() : 0;
            // A nonzero code from the loop wins over the main window's Exitcode.
            if (code == 0) code = haupt->Exitcode;
        }
        devInfo.reset();
        haupt.reset();
        TRunProcess::AlleBeenden();
    } catch (const std::exception& e) {
        // Unwinding has already destroyed the windows here; the releases after the handler run on
        // this path as well.
        MeldungZeigen(e.what());
        code = 1;
    }
    StartdatenFreigeben();
    NachrichtenFreigeben();
    LaufordnerEntfernen();
    return code;
}

int KivoparaMain(int argc, char** argv) {
    HostSpracheAusEinstellungen();
    // Answered before the QApplication exists, so that --help works without a display.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(Verwendung().c_str(), stdout);
            return 0;
        }
    QApplication app(argc, argv);
    MeldungenAnKitBinden();
    Startablauf ablauf;
    // QApplication has already taken its own options out of argc and argv: of "prog -style fusion
    // x" only "x" is passed on.
    ablauf.Optionen.Parameter.assign(argv + 1, argv + argc);
    ablauf.Nachrichtenschleife = [] { return QApplication::exec(); };
    return KivoparaLauf(ablauf);
}

} // namespace host
