#pragma once
// The module overview of the open parameter set: the modules with their names
// and versions (a double click opens a module's window) and, when the device
// has memory budgets, the flash and RAM the set books.

#include "host/gui/Kindfenster.h"

#include <QIcon>
#include <QList>

#include <functional>

class QLabel;
class QProgressBar;
class QTreeWidget;
class QWidget;
namespace kit { class TModernPageControl; }

namespace host {

class TfrmUebersicht : public THostKindfenster {
    Q_OBJECT
public:
    explicit TfrmUebersicht(QWidget* parent = nullptr);

    kit::TModernPageControl* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QTreeWidget* lstModule;
    QLabel *Label1, *Label3, *Label5, *Label6, *Label7;
    QProgressBar* cAnzFlash;
    QLabel *cLabelGesamtFlash, *cLabelBelegtFlash, *cLabelFreiFlash, *cLabelBelegtFlashProzent,
        *cLabelFreiFlashProzent;
    QLabel *Label2, *Label4, *Label8, *Label9, *Label10;
    QProgressBar* cAnzRAM;
    QLabel *cLabelGesamtRAM, *cLabelBelegtRAM, *cLabelFreiRAM, *cLabelBelegtRAMProzent,
        *cLabelFreiRAMProzent;

    // The main window's module pictures, by module index.
    QList<QIcon> Bilder;
    // Opens (or brings forward) the window of a module.
    std::function<void(TDLLModul*)> ModulOeffnen;

    void Einrichten();
    void UebersichtAktualisieren(int code, TDLLModul* modul);
    void Aktualisieren(int code, TDLLModul* modul) override { UebersichtAktualisieren(code, modul); }
    void RessourcenZeigen() override;
    bool RessourcenSichtbar() const;
    void ModuleAnzeigen();
    void RessourcenAnzeigen();
    void lstModuleDblClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CaptionSetzen();
};

} // namespace host
