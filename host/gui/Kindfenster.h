#pragma once
// The child windows of the main window's multiple-document frame, and the
// hooks by which the main window makes the windows of the module editor, the
// overview, the developer windows and the conversion dialogs. Until those
// windows exist the hooks give small stand-ins.

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QMenu;

namespace host {

class TDLLModul;
class TFmKivoParaMain;

enum class KindArt { Modul, Objekt, Uebersicht, Protokoll };

// A child window: the main window passes change notices to it and merges its
// menus into the menu bar while it is active.
class THostKindfenster : public QWidget {
    Q_OBJECT
public:
    explicit THostKindfenster(KindArt art, QWidget* parent = nullptr);
    ~THostKindfenster() override;

    KindArt Art() const { return art_; }
    virtual TDLLModul* Modul() const { return modul_; }
    virtual void ModulSetzen(TDLLModul* modul) { modul_ = modul; }
    // AnzeigeAktualisieren, ObjekteAktualisieren or UebersichtAktualisieren.
    virtual void Aktualisieren(int art, TDLLModul* modul) {}
    // Takes over a pending cell edit (module windows).
    virtual void LetzteEingabenUebernehmen() {}
    virtual void ParameterHilfe(int kontext) {}
    // The overview's resources page.
    virtual void RessourcenZeigen() {}

    // Top-level menus merged while the window is active; each menu's action
    // carries its merge group in the property "GroupIndex".
    QList<QMenu*> Menues;

private:
    KindArt art_;
    TDLLModul* modul_ = nullptr;
};

struct Fensterfabrik {
    // A module parameter window bound to the module (not yet shown).
    std::function<THostKindfenster*(TFmKivoParaMain&, TDLLModul*)> ModulFenster;
    // An object window bound to the module (run mode 1).
    std::function<THostKindfenster*(TFmKivoParaMain&, TDLLModul*)> ObjektFenster;
    // The module overview of the open set.
    std::function<THostKindfenster*(TFmKivoParaMain&)> Uebersicht;
    // The export data point window, modal.
    std::function<void(TFmKivoParaMain&)> ExportDPs;
    // The conversion dialog of a kind (1, 3 standards, 4 country settings) on
    // the listed entries: the chosen entry, none on cancel.
    std::function<std::optional<std::string>(int art, const std::string& version,
                                             const std::vector<std::string>& liste)>
        Auswahl;
    // The standard-saving dialog: name and version, none on cancel.
    std::function<std::optional<std::pair<std::string, std::string>>(
        const std::string& vorschlag, const std::vector<std::string>& versionen,
        const std::string& version)>
        SpeichernStandard;
};

// The hooks in force; the stand-ins until set otherwise.
Fensterfabrik& Fenster();
// Puts the stand-ins back.
void StandardFensterSetzen();

} // namespace host
