#pragma once
// A parameter set of device KIVO-T 1.00 for the window tests: the base and
// converter test modules and the editor test module, loaded from a private
// program folder with their defaults; change notices go to the windows the
// test registers; modal dialogs are answered by a runner the test sets.

#include "GuiTestUmgebung.h"

#include "host/core/TDLLModul.h"
#include "host/gui/Modal.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fenster2test {

// Extra lines of the catalogue: [Global] and the language section.
struct Katalogzusatz {
    std::string Global;
    std::string Sprache;
};

class SatzTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the start-up data and opens the set (no file: the modules' defaults).
    void Oeffnen(const Katalogzusatz& zusatz = {}, int profil = 0);

    host::TDLLModul& Modul(const char* name);
    // A value of a module's parameter by its name, as the plug-in keeps it.
    std::string Wert(const char* modul, const char* name);
    std::string Protokoll() { return Wert("TEDIT", "PROTOKOLL"); }
    void ProtokollLeeren();

    // Change notices of the core go to this handler (the main window's part).
    std::function<void(int, host::TDLLModul*)> Notiz;
    std::vector<std::pair<int, host::TDLLModul*>> notizen_;

    // Saves a picture of the widget under the artefact folder.
    static std::string Bildschirmfoto(QWidget& w, const std::string& name);

    std::unique_ptr<guitest::Ordner> ordner_;
    std::unique_ptr<guitest::Meldungen> meldungen_;
    std::string programm_;
    host::ModalRunner vorher_;
    bool gestartet_ = false;
};

} // namespace fenster2test
