/*
 * Extends the window fixture by an opened parameter set with the editor module, and by scripted
 * answers to modal dialogs. SetUp installs the hooks, Oeffnen writes the catalogue and opens the
 * set, and HauptfensterZeigen may follow to show it in a real main window. Change notices collect
 * in notizen_, from which Codes takes the kinds in order of arrival.
 */
#include "SatzUmgebung.h"

#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/Fenstereinsatz.h"
#include "host/gui/fmain.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace satztest {

void SatzTest::SetUp() {
    FensterTest::SetUp();
    fs::create_symlink(std::string(KIVO_BIN_DIR) + "/kivotest_editor.so", Programm() + "kivotest_editor.so");
    host::UI().FensterAktualisieren = [this](int art, host::TDLLModul* m) {
        notizen_.emplace_back(art, m);
        if (Notiz) Notiz(art, m);
    };
    host::UI().NachrichtenVerarbeiten = [] { QApplication::processEvents(); };
    vorherModal_ = host::SetModalRunner([this](QDialog& d) {
        // With no answer left the dialog is not shown and gets the result 2.
        if (dialoge_.empty()) return 2;
        // The answer leaves the list before it runs, so a dialog opened from inside it takes the
        // next entry and not the same one again.
        auto r = std::move(dialoge_.front());
        dialoge_.erase(dialoge_.begin());
        return r(d);
    });
}

void SatzTest::TearDown() {
    Notiz = nullptr;
    // The stored answers capture this fixture, so the global runner is put back before the fixture
    // goes away.
    host::SetModalRunner(vorherModal_);
    FensterTest::TearDown();
}

void SatzTest::Oeffnen(const std::string& global, const std::string& sprache, int profil) {
    // global and sprache are pasted in as they are; every line in them must end with CR LF.
    Starten("[Global]\r\n" + global +
            "[DE]\r\n"
            "KIVO-T_V1=1.00\r\n"
            "KIVO-T_1.00_INFO=90C8\r\n"
            "KIVO-T_1.00_M1=TBASIS_1.00\r\n"
            "KIVO-T_1.00_M2=TUMW_1.00\r\n"
            "KIVO-T_1.00_M3=TEDIT_1.00\r\n"
            "TBASIS_1.00=kivotest_basis.dll\r\n"
            "TUMW_1.00=kivotest_umwerter.dll\r\n"
            "TEDIT_1.00=kivotest_editor.dll\r\n" +
            sprache);
    host::Einstellungen->UserProfil = profil;
    host::Datei->Geraet = "KIVO-T";
    host::Datei->Version = "1.00";
    // A failure here ends Oeffnen only; the calling test goes on unless it checks for the failure.
    ASSERT_TRUE(host::Datei->Oeffnen());
}

void SatzTest::HauptfensterZeigen(host::TFmKivoParaMain& haupt) {
    // The real windows must be in the hooks before haupt builds its display of the set.
    host::FensterEinsetzen();
    haupt.ErsteAktivierung = false;  // the set is open already
    haupt.resize(960, 730);
    haupt.show();
    haupt.ParametrierungAnzeigen();
}

host::TDLLModul& SatzTest::Modul(const char* name) { return *host::Datei->ModulMitName(name); }

std::string SatzTest::Wert(const char* modul, const char* name) {
    host::ShortText n(name);
    host::ShortPuffer s;
    Modul(modul).E.GetParamInhaltFromName(n.b, s.b);
    return s.text();
}

void SatzTest::ProtokollLeeren() {
    host::ShortText leer("");
    host::TDLLModul& m = Modul("TEDIT");
    for (const auto& p : m.Parameter)
        if (p->Bezeichnung() == "PROTOKOLL") m.E.SetInhalt(p->PNr, leer.b);
}

std::vector<int> SatzTest::Codes() const {
    std::vector<int> c;
    for (const auto& n : notizen_) c.push_back(n.first);
    return c;
}

} // namespace satztest
