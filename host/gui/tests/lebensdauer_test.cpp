// Lifetimes across "Modul laden...": the reload gives the module a new binding,
// and nothing of the main window may keep the old one. Built with
// AddressSanitizer too, where a stale binding is a reported use after free.
#include "SatzUmgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDatei.h"
#include "host/gui/Fenstereinsatz.h"
#include "host/core/Laufordner.h"
#include "host/gui/fModul.h"
#include "host/gui/fmain.h"

#include <QMdiSubWindow>
#include <QMenu>

#if defined(__SANITIZE_ADDRESS__)
// Qt keeps some allocations to the end of the process: leaks are not the point here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

using namespace host;

namespace {

using Lebensdauer = satztest::SatzTest;

TFmModul* ModulFenster(TFmKivoParaMain& haupt) {
    for (THostKindfenster* k : haupt.Kinder())
        if (auto* f = dynamic_cast<TFmModul*>(k)) return f;
    return nullptr;
}

QAction* MenueEintrag(TFmKivoParaMain& haupt, int platz) {
    for (QAction* a : haupt.mModule->actions())
        if (a->data().isValid() && a->data().toInt() == platz) return a;
    return nullptr;
}

} // namespace

TEST_F(Lebensdauer, ModuleMenuOpensTheReloadedModule) {
    Oeffnen("MODULSPEICHERN=JA\r\n", "TEDIT_MODULSPEICHERN=JA\r\n");
    TFmKivoParaMain haupt;
    HauptfensterZeigen(haupt);
    const int platz = 2;
    ASSERT_EQ(Datei->Module[platz].get(), Datei->ModulMitName("TEDIT"));
    QAction* eintrag = MenueEintrag(haupt, platz);
    ASSERT_NE(eintrag, nullptr);
    eintrag->trigger();
    TFmModul* f = ModulFenster(haupt);
    ASSERT_NE(f, nullptr);
    // Save the module, then load it back: a new library and a new binding.
    const std::string datei = Pfad("modul.ini");
    f->DateiWaehlen = [&](bool) { return datei; };
    f->mZusatzModulSpeichern->trigger();
    f->mZusatzModulLaden->trigger();
    ASSERT_TRUE(Gezeigt(207));
    // The module window and the menu entry both reach the new binding.
    EXPECT_EQ(f->Modul, Datei->Module[platz].get());
    delete haupt.Rahmen(f);
    QApplication::processEvents();
    ASSERT_EQ(ModulFenster(haupt), nullptr);
    MenueEintrag(haupt, platz)->trigger();
    f = ModulFenster(haupt);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Modul, Datei->Module[platz].get());
    EXPECT_GT(f->ZeilenAnzahl(), 0);
    haupt.KinderSchliessen();
    StandardFensterSetzen();
}
