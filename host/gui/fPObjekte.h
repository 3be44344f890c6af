#pragma once
// The developer's window of a module's run-time parameter objects: a tick
// makes an object fixed.

#include "host/gui/Kindfenster.h"

class QLabel;
class QListWidget;
namespace kit { class TModernPanel; }

namespace host {

class TFmPObjekte : public THostKindfenster {
    Q_OBJECT
public:
    explicit TFmPObjekte(QWidget* parent = nullptr);

    kit::TModernPanel* Panel;
    QLabel* Label1;
    QListWidget* cLPObjekte;
    TDLLModul* Modul = nullptr;

    void ModulSetzen(TDLLModul* modul) override;
    void ObjekteAktualisieren(int code, TDLLModul* modul);
    void Aktualisieren(int code, TDLLModul* modul) override { ObjekteAktualisieren(code, modul); }
    void ObjekteAnzeigen();
    void cLPObjekteClickCheck();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fuellen_ = false;
};

} // namespace host
