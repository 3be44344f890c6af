#pragma once
// A parameter set of device KIVO-T 1.00 for the tests of the module window,
// the overview and the developer windows: the base and converter test modules
// and the editor test module, with their defaults; change notices go to the
// handler the test sets; modal dialogs are answered by a runner.

#include "GuiTestUmgebung.h"

#include "host/core/TDLLModul.h"
#include "host/gui/Modal.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host { class TFmKivoParaMain; }

namespace satztest {

class SatzTest : public guitest::FensterTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the start-up data and opens the set (no file: the modules' defaults).
    // global and sprache are extra lines of [Global] and of the language section.
    void Oeffnen(const std::string& global = "", const std::string& sprache = "", int profil = 0);

    host::TDLLModul& Modul(const char* name);
    // Puts the real windows into the hooks and shows the open set in haupt.
    void HauptfensterZeigen(host::TFmKivoParaMain& haupt);
    // A value of a module's parameter by its name, as the plug-in keeps it.
    std::string Wert(const char* modul, const char* name);
    std::string Protokoll() { return Wert("TEDIT", "PROTOKOLL"); }
    void ProtokollLeeren();
    std::vector<int> Codes() const;

    // Change notices of the core go to this handler (the main window's part).
    std::function<void(int, host::TDLLModul*)> Notiz;
    std::vector<std::pair<int, host::TDLLModul*>> notizen_;
    // Answers the next modal dialogs, in order; a dialog without one is cancelled.
    std::vector<host::ModalRunner> dialoge_;
    host::ModalRunner vorherModal_;
};

} // namespace satztest
