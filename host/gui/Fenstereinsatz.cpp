/*
 * Replaces the hooks of the shared window factory with functions that build the real windows and
 * dialogs. The main window later calls these hooks, so nothing is created here until one runs. The
 * dialogs live on the stack for one modal run and hand back their values, while the child windows
 * are created with new and returned to the caller.
 */
#include "host/gui/Fenstereinsatz.h"

#include "host/gui/Kindfenster.h"
#include "host/gui/Modal.h"
#include "host/gui/fExportDPs.h"
#include "host/gui/fKonvertieren.h"
#include "host/gui/fModul.h"
#include "host/gui/fPObjekte.h"
#include "host/gui/fSpeichernStandard.h"
#include "host/gui/fUebersicht.h"
#include "host/gui/fmain.h"

#include <QAction>
#include <QLineEdit>

namespace host {

void FensterEinsetzen() {
    Fensterfabrik& f = Fenster();
    f.ModulFenster = [](TFmKivoParaMain&, TDLLModul*) -> THostKindfenster* { return new TFmModul; };
    f.ObjektFenster = [](TFmKivoParaMain&, TDLLModul*) -> THostKindfenster* { return new TFmPObjekte; };
    // The icons and the opening callback are set before Einrichten runs, so that it can already
    // use them. The callback keeps a reference to the main window, which must outlive the
    // overview.
    f.Uebersicht = [](TFmKivoParaMain& haupt) -> THostKindfenster* {
        auto* u = new TfrmUebersicht;
        for (QAction* b : haupt.cPbModul) u->Bilder.push_back(b->icon());
        u->ModulOeffnen = [&haupt](TDLLModul* m) { haupt.ModulFensterOeffnen(m); };
        u->Einrichten();
        return u;
    };
    f.ExportDPs = [](TFmKivoParaMain& haupt) {
        TFmExportDPs d(&haupt);
        ModalAusfuehren(d);
    };
    f.Auswahl = [](int art, const std::string& version,
                   const std::vector<std::string>&) -> std::optional<std::string> {
        TFmKonvertieren d;
        d.ArtSetzen(art);
        d.Version = version;
        // A result other than 1 and an empty choice both come back as nullopt, so a caller that
        // gets a string can rely on it not being empty.
        if (ModalAusfuehren(d) != 1) return std::nullopt;
        const std::string s = d.Auswahl();
        if (s.empty()) return std::nullopt;
        return s;
    };
    f.SpeichernStandard = [](const std::string& vorschlag, const std::vector<std::string>&,
                             const std::string&) -> std::optional<std::pair<std::string, std::string>> {
        TFmSpeichernStandard d;
        d.cBezeichnung->setText(QString::fromStdString(vorschlag));
        if (ModalAusfuehren(d) != 1) return std::nullopt;
        return std::pair{d.cBezeichnung->text().toStdString(), d.Version()};
    };
}

} // namespace host
