#include "host/gui/Start.h"

#include "host/comm/fDevInfo.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/gui/Hilfe.h"
#include "host/gui/Laufordner.h"
#include "host/gui/fmain.h"
#include "host/gui/process.h"

#include "FmModernDlg.h"
#include "KitStrings.h"
#include "ModernButtons.h"

#include <QApplication>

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

int KivoparaLauf(const Startablauf& ablauf) {
    const bool einzig = NachrichtenRegistrieren(true, ablauf.LockVerzeichnis);
    kit::SetLanguage(kit::Language::German);
    kit::SetHilfeAufruf([](int kontext) { HilfeZeigen(AnwendungsHilfeDatei, kontext); });
    int code = 0;
    try {
        StartdatenInitialisieren(ablauf.Optionen);
        auto haupt = std::make_unique<TFmKivoParaMain>();
        // Created once and kept hidden; only the online modes would show it.
        auto devInfo = std::make_unique<TfmDevInfo>();
        fmDevInfo = devInfo.get();
        if (einzig) {
            haupt->show();
            code = ablauf.Nachrichtenschleife ? ablauf.Nachrichtenschleife() : 0;
            if (code == 0) code = haupt->Exitcode;
        }
        devInfo.reset();
        haupt.reset();
        TRunProcess::AlleBeenden();
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
        code = 1;
    }
    StartdatenFreigeben();
    NachrichtenFreigeben();
    LaufordnerEntfernen();
    return code;
}

int KivoparaMain(int argc, char** argv) {
    QApplication app(argc, argv);
    MeldungenAnKitBinden();
    Startablauf ablauf;
    ablauf.Optionen.Parameter.assign(argv + 1, argv + argc);
    ablauf.Nachrichtenschleife = [] { return QApplication::exec(); };
    return KivoparaLauf(ablauf);
}

} // namespace host
