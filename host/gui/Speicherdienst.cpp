#include "host/gui/Speicherdienst.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "platform/inifile.h"

#include <QInputDialog>

#include <cstdio>

namespace host {

void TSpeicherDienst::Init() {
    Bezeichnung.clear();
    Version.clear();
    OnSpeichern = nullptr;
    Praefix = "XXX";
}

bool TSpeicherDienst::DateiSpeichern() {
    if (Bezeichnung.empty()) return DateiSpeichernUnter();
    return OnSpeichern && OnSpeichern({});
}

bool TSpeicherDienst::DateiSpeichernUnter() {
    const std::string altB = Bezeichnung, altD = Dateiname, altV = Version;
    bool ok = false;
    const QString name = QInputDialog::getText(nullptr, QStringLiteral("Speichern unter..."),
                                               QStringLiteral("Bezeichnung"), QLineEdit::Normal,
                                               QString::fromStdString(Bezeichnung), &ok)
                             .trimmed();
    if (!ok || name.isEmpty()) return false;
    std::string version = Version;
    if (!Versionen.empty()) {
        QStringList l;
        int vorwahl = 0;
        for (const auto& v : Versionen) {
            if (v == Version) vorwahl = l.size();
            l << QString::fromStdString(v);
        }
        const QString v = QInputDialog::getItem(nullptr, QStringLiteral("Speichern unter..."),
                                                QText(103), l, vorwahl, false, &ok);
        if (!ok) return false;
        version = v.toStdString();
    }
    const platform::IniFile ini(EinstellungenDatei());
    const std::string neu =
        TempDateiAnlegenKurz(ini.readString("Telvaro", "TempDir"), Praefix, Praefix);
    Bezeichnung = name.left(50).toStdString();
    Version = version;
    Dateiname = neu;
    if (OnSpeichern && OnSpeichern(Version)) return true;
    std::remove(neu.c_str());
    Bezeichnung = altB;
    Dateiname = altD;
    Version = altV;
    return false;
}

namespace {
SpeicherDienstFabrik& Fabrik() {
    static SpeicherDienstFabrik f;
    return f;
}
} // namespace

void SetSpeicherDienstFabrik(SpeicherDienstFabrik fabrik) { Fabrik() = std::move(fabrik); }

std::unique_ptr<TSpeicherDienst> SpeicherDienstErzeugen() {
    if (Fabrik()) return Fabrik()();
    return std::make_unique<TSpeicherDienst>();
}

} // namespace host
