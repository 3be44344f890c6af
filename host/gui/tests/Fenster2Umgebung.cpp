/*
 * Sets up and takes down an opened parameter set for window tests. SetUp links the test plug-ins
 * into a private program folder and puts the test's own handlers into the host's hooks; Oeffnen
 * then writes the catalogue, builds the start-up data and opens the set. The helpers that read or
 * write module values work on the global Datei, so they need a successful Oeffnen first.
 */
#include "Fenster2Umgebung.h"

#include "host/core/Nachrichten.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"

#include <QApplication>

#include <filesystem>

namespace fs = std::filesystem;

namespace fenster2test {

void SatzTest::SetUp() {
    ordner_ = std::make_unique<guitest::Ordner>();
    meldungen_ = std::make_unique<guitest::Meldungen>();
    programm_ = ordner_->Pfad("bin") + "/";
    fs::create_directories(programm_);
    for (const char* so : {"kivotest_basis.so", "kivotest_umwerter.so", "kivotest_editor.so", "KivoArchivDLL.so"})
        fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, programm_ + so);
    host::NachrichtenRegistrieren(false);
    host::HauptfensterAnmelden();
    // A notice is recorded before the test's handler runs, so the handler already finds it at the
    // end of notizen_.
    host::UI().FensterAktualisieren = [this](int art, host::TDLLModul* m) {
        notizen_.emplace_back(art, m);
        if (Notiz) Notiz(art, m);
    };
    host::UI().NachrichtenVerarbeiten = [] { QApplication::processEvents(); };
    // The previous runner is kept because the setting is global; until a test sets its own, each
    // modal dialog is answered with 2 without being shown.
    vorher_ = host::SetModalRunner([](QDialog&) { return 2; });
}

// Notiz is emptied first, so notices sent while the data is released no longer reach objects of
// the finished test. The folder goes last, after the start-up data built from it.
void SatzTest::TearDown() {
    Notiz = nullptr;
    if (gestartet_) host::StartdatenFreigeben();
    host::NachrichtenFreigeben();
    host::UI() = host::Oberflaeche{};
    host::SetModalRunner(vorher_);
    meldungen_.reset();
    ordner_.reset();
}

void SatzTest::Oeffnen(const Katalogzusatz& zusatz, int profil) {
    // Both additions are pasted between fixed lines, so every line in them must end with CR LF. M1
    // to M3 name the modules, and the lines after them tie each name to its library.
    guitest::DateiSchreiben(programm_ + "kaldor.ini",
                            "[Global]\r\n" + zusatz.Global +
                                "[DE]\r\n"
                                "KIVO-T_V1=1.00\r\n"
                                "KIVO-T_1.00_INFO=90C8\r\n"
                                "KIVO-T_1.00_M1=TBASIS_1.00\r\n"
                                "KIVO-T_1.00_M2=TUMW_1.00\r\n"
                                "KIVO-T_1.00_M3=TEDIT_1.00\r\n"
                                "TBASIS_1.00=kivotest_basis.dll\r\n"
                                "TUMW_1.00=kivotest_umwerter.dll\r\n"
                                "TEDIT_1.00=kivotest_editor.dll\r\n" +
                                zusatz.Sprache);
    host::StartdatenInitialisieren({programm_, {}});
    // Set before the set is opened, so TearDown also frees the start-up data when opening fails.
    gestartet_ = true;
    host::Einstellungen->UserProfil = profil;
    host::Datei->Geraet = "KIVO-T";
    host::Datei->Version = "1.00";
    ASSERT_TRUE(host::Datei->Oeffnen()) << meldungen_->Texte();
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

std::string SatzTest::Bildschirmfoto(QWidget& w, const std::string& name) {
    const std::string dir = guitest::ArtefaktVerzeichnis();
    fs::create_directories(dir);
    const std::string pfad = dir + "/" + name + ".png";
    w.grab().save(QString::fromStdString(pfad));
    return pfad;
}

} // namespace fenster2test
