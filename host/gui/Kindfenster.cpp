/*
 * Provides the base of the child windows and the one shared set of hooks through which the main
 * window creates windows and asks for choices. The set starts out with simple versions built here
 * from plain Qt widgets and input dialogs, and other code can overwrite single hooks through
 * Fenster. The simple overview reads the global Datei and opens modules through the main window.
 */
#include "host/gui/Kindfenster.h"

#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/core/TDLLModul.h"
#include "host/gui/FensterTexte.h"
#include "host/gui/fmain.h"

#include <QInputDialog>
#include <QListWidget>
#include <QVBoxLayout>

namespace host {

THostKindfenster::THostKindfenster(KindArt art, QWidget* parent) : QWidget(parent), art_(art) {}

THostKindfenster::~THostKindfenster() = default;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Stand-in of the module parameter and object windows: the module's name.
class TModulPlatzhalter : public THostKindfenster {
public:
    TModulPlatzhalter(KindArt art, TDLLModul* modul) : THostKindfenster(art) {
        ModulSetzen(modul);
        // A null module is allowed and gives an empty title.
        setWindowTitle(Q(modul ? modul->Bezeichnung : std::string()));
        resize(650, 400);
    }
};

// Stand-in of the module overview: the modules with their versions; a double
// click opens the module's window.
class TUebersichtPlatzhalter : public THostKindfenster {
public:
    explicit TUebersichtPlatzhalter(TFmKivoParaMain& haupt) : THostKindfenster(KindArt::Uebersicht) {
        setWindowTitle(QStringLiteral("Module"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        liste_ = new QListWidget(this);
        liste_->setObjectName(QStringLiteral("lstModule"));
        l->addWidget(liste_);
        Fuellen();
        // The row serves as index into Module, which works because Fuellen adds the entries in
        // that order. The bounds are checked since Datei may have changed since the list was
        // filled. The main window is held by reference and must outlive this window.
        connect(liste_, &QListWidget::itemDoubleClicked, this, [this, &haupt](QListWidgetItem* it) {
            const int i = liste_->row(it);
            if (Datei && i >= 0 && i < static_cast<int>(Datei->Module.size()))
                haupt.ModulFensterOeffnen(Datei->Module[static_cast<std::size_t>(i)].get());
        });
    }
    void Aktualisieren(int art, TDLLModul*) override {
        // Only these three kinds of change rebuild the list; others are ignored.
        if (art == 1 || art == 6 || art == 8) Fuellen();
    }

private:
    void Fuellen() {
        // Clearing comes before the test, so the list is empty when no file is open.
        liste_->clear();
        if (!Datei) return;
        for (const auto& m : Datei->Module)
            liste_->addItem(Q(m->Bezeichnung) + QStringLiteral("\t") + Q(m->Version));
    }
    QListWidget* liste_;
};

Fensterfabrik Platzhalter() {
    Fensterfabrik f;
    f.ModulFenster = [](TFmKivoParaMain&, TDLLModul* m) {
        return new TModulPlatzhalter(KindArt::Modul, m);
    };
    f.ObjektFenster = [](TFmKivoParaMain&, TDLLModul* m) {
        return new TModulPlatzhalter(KindArt::Objekt, m);
    };
    f.Uebersicht = [](TFmKivoParaMain& h) { return new TUebersichtPlatzhalter(h); };
    f.ExportDPs = [](TFmKivoParaMain&) {};
    f.Auswahl = [](int art, const std::string&, const std::vector<std::string>& liste)
        -> std::optional<std::string> {
        // With nothing to choose from, the answer is the same as for a cancelled dialog, and no
        // dialog appears.
        if (liste.empty()) return std::nullopt;
        QStringList l;
        for (const auto& s : liste) l << Q(s);
        bool ok = false;
        // The title is text 173 for art 4 and text 156 for all other values.
        const QString s = QInputDialog::getItem(nullptr, QText(art == 4 ? 173 : 156), QText(157), l,
                                                0, false, &ok);
        if (!ok) return std::nullopt;
        return s.toStdString();
    };
    f.SpeichernStandard = [](const std::string& vorschlag, const std::vector<std::string>& versionen,
                             const std::string& version)
        -> std::optional<std::pair<std::string, std::string>> {
        bool ok = false;
        const QString name = QInputDialog::getText(nullptr, QText(35), QText(36), QLineEdit::Normal,
                                                   Q(vorschlag), &ok);
        if (!ok) return std::nullopt;
        QStringList l;
        int vorwahl = 0;
        for (const auto& v : versionen) {
            // The size before appending is the index of this entry: for versions A and B with B
            // wanted, vorwahl becomes 1. If none matches, the first is offered.
            if (v == version) vorwahl = l.size();
            l << Q(v);
        }
        // Without versions the second question is skipped and the version comes back empty. The
        // name is cut to 25 characters here and below.
        if (l.isEmpty()) return std::pair{name.left(25).toStdString(), std::string()};
        const QString v = QInputDialog::getItem(nullptr, QText(35), QText(103), l, vorwahl, false, &ok);
        // Cancelling the version question also discards the name already entered.
        if (!ok) return std::nullopt;
        return std::pair{name.left(25).toStdString(), v.toStdString()};
    };
    return f;
}

} // namespace

Fensterfabrik& Fenster() {
    // Filled on first use and shared from then on, so assigning to a hook through the returned
    // reference changes it for the whole program.
    static Fensterfabrik f = Platzhalter();
    return f;
}

// Overwrites the whole set, including what FensterEinsetzen put in; windows already open are not
// affected.
void StandardFensterSetzen() { Fenster() = Platzhalter(); }

} // namespace host
