// Printing of the print-and-close mode: the print conversation answered to a
// fake word processor, the print files, the process runner, the print-kind
// dialog and the parameter list as PDF.
#include "GuiTestUmgebung.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "host/gui/Druckserver.h"
#include "host/core/Laufordner.h"
#include "host/gui/fdruck3.h"
#include "host/gui/fdruckart.h"
#include "host/gui/fmain.h"
#include "host/gui/process.h"
#include "host/gui/udde.h"
#include "platform/ansi.h"
#include "platform/paths.h"

#include "ModernButtons.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

using namespace host;
using guitest::BeiModal;
using guitest::Warten;
namespace fs = std::filesystem;

namespace {

// Path of the fake word processor, set at build time. Tests hand it to the program through
// KIVO_TEXTVERARBEITUNG, so it is started as a real child process and talks over the real
// conversation.
const std::string FakePeer = KIVO_FAKEPEER;

// Catalogue for device KIVO-T. The lines in extra, such as the print kinds KIVO-T_1.00_P1 and
// following, must each end with CR LF.
std::string KatalogT(const std::string& extra = "") {
    return "[Typen]\r\nKIVO-T\r\n" + hosttest::Katalog("", extra);
}

// Device KIVO-G: the basis test module, a large module and the framework's test module.
std::string KatalogG() {
    return "[Typen]\r\nKIVO-G\r\n" +
           hosttest::Katalog("", "KIVO-G_V1=1.00\r\nKIVO-G_1.00_M1=TBASIS_1.00\r\n"
                                 "KIVO-G_1.00_M2=GROSS1_1.00\r\nKIVO-G_1.00_M3=TESTMODUL_1.00\r\n"
                                 "GROSS1_1.00=kivotest_gross_1.dll\r\nTESTMODUL_1.00=testmodul.dll\r\n");
}

// Splits at line feeds and drops one carriage return before each. Empty lines in the middle are
// kept, but a line feed at the very end opens no further line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos) e = text.size();
        std::string s = text.substr(a, e - a);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        z.push_back(s);
        a = e + 1;
    }
    return z;
}

// Searches depth first, a parameter before its children, and gives the first one with this
// caption, or nullptr when there is none. The lambda is held in a std::function so that it can
// call itself.
TDLLParameter* Finde(TDLLModul& m, const std::string& bezeichnung) {
    std::function<TDLLParameter*(TDLLParameter&)> suche = [&](TDLLParameter& p) -> TDLLParameter* {
        if (p.Bezeichnung() == bezeichnung) return &p;
        for (auto& k : p.Kinder)
            if (TDLLParameter* t = suche(*k)) return t;
        return nullptr;
    };
    for (auto& p : m.Parameter)
        if (TDLLParameter* t = suche(*p)) return t;
    return nullptr;
}

// Fixture for the print tests. It prepares the plug-ins and the environment of the fake word
// processor and owns the main window. A test sets its script and its dialog handlers first and
// calls Zeigen afterwards, because in print-and-close mode printing already begins while the
// window comes up.
class HostDruck : public guitest::FensterTest {
protected:
    // Links the two further modules of device KIVO-G and sets the variables that the fake word
    // processor and the large module inherit. The 70 in KIVOTEST_PARAMETER is the number of "Wert"
    // rows the PDF test expects. Any script left in the environment is removed, so a test without
    // a call of Skript runs without one.
    void SetUp() override {
        FensterTest::SetUp();
        for (const char* so : {"kivotest_gross_1.so"})
            fs::create_symlink(std::string(KIVO_BIN_DIR) + "/" + so, Programm() + so);
        fs::create_symlink(std::string(KIVO_TEST_PLUGINS) + "/testmodul.so", Programm() + "testmodul.so");
        ::setenv("KIVOTEST_PARAMETER", "70", 1);
        ::unsetenv("FAKEWORT_SKRIPT");
        ::setenv("FAKEWORT_PROTOKOLL", Pfad("protokoll.txt").c_str(), 1);
        ::setenv("FAKEWORT_DIENST", DDEDienstName().c_str(), 1);
    }
    void TearDown() override {
        // The window goes first, while the data and folders of the base fixture are still there.
        haupt_.reset();
        ::unsetenv("KIVO_TEXTVERARBEITUNG");
        ::unsetenv("FAKEWORT_SKRIPT");
        FensterTest::TearDown();
    }
    // Starts the host with the catalogue and the arguments, shows the main window and waits until
    // its first activation is over. Modal dialogs of the print mode open during this wait, so
    // BeiModal has to be called before. With -p the window may already be closed when this
    // returns.
    TFmKivoParaMain& Zeigen(const std::string& katalog, std::vector<std::string> parameter) {
        Starten(katalog, std::move(parameter));
        haupt_ = std::make_unique<TFmKivoParaMain>();
        haupt_->show();
        EXPECT_TRUE(Warten([&] { return !haupt_->ErsteAktivierung; }));
        QApplication::processEvents();
        return *haupt_;
    }
    // The print control is a child of the main window, so this needs Zeigen to have run.
    TDruckSteuerung& Druck() { return *haupt_->findChild<TDruckSteuerung*>(); }
    std::string SatzT() { return KvpSchreiben("station.kvp", hosttest::StandardZeilen()); }
    std::string SatzG() {
        return KvpSchreiben("gross.kvp", {"[Inhalt]", "Geraet=KIVO-G", "Version=1.00", "Revision=2",
                                          "[Basissystem_SysManager]", "ALLGEMEIN.NAME=Station Sued"});
    }
    // Writes one command per line and publishes the file in the environment. A child gets its
    // environment when it is started, so this must come before Zeigen.
    void Skript(const std::vector<std::string>& zeilen) {
        std::string t;
        for (const auto& z : zeilen) t += z + "\n";
        Schreiben(Pfad("skript.txt"), t);
        ::setenv("FAKEWORT_SKRIPT", Pfad("skript.txt").c_str(), 1);
    }
    std::unique_ptr<TFmKivoParaMain> haupt_;
};

// Checks the answers one by one without a word processor. An answer repeats the command and its
// two arguments, separated by commas, and puts the value last; an empty module stands for the
// product itself, as in "GETINHALT,,SOFTWARE_VERSION,1.00". GETANZAHLWERTE has one argument only,
// so module 1 with one value gives "GETANZAHLWERTE,1,1".
TEST_F(HostDruck, MacroLinesAreAnsweredInTheFormsOfThePrintConversation) {
    Zeigen(KatalogT(), {SatzT()});
    TDruckSteuerung& d = Druck();
    struct Fall { const char* zeile; const char* antwort; bool schliessen = false; };
    // Blanks around the arguments are dropped, and the answer repeats the module as the request
    // wrote it: tbasis stays in lower case. An unknown product name gives UNBEKANNTER_PARAMETER,
    // whereas an unknown command or an index without a value gives an empty last field.
    // PROGRAMM_SCHLIESSEN with parentheses is answered like any unknown command.
    const Fall faelle[] = {
        {"[GETINHALT(,PRODUKT_NAME)]", "GETINHALT,,PRODUKT_NAME,kal-dor KIVO-T"},
        {"[GETINHALT(,SOFTWARE_VERSION)]", "GETINHALT,,SOFTWARE_VERSION,1.00"},
        {"[GETINHALT(,SOFTWARE_REVISION)]", "GETINHALT,,SOFTWARE_REVISION,3"},
        {"[GETINHALT(,FARBE)]", "GETINHALT,,FARBE,UNBEKANNTER_PARAMETER"},
        {"[GETBEZEICHNUNG(,SOFTWARE_VERSION)]", "GETBEZEICHNUNG,,SOFTWARE_VERSION,Software-Version"},
        {"[GETLANGEBEZEICHNUNG(,PRODUKT_NAME)]", "GETLANGEBEZEICHNUNG,,PRODUKT_NAME,Typ"},
        {"[GETBEZEICHNUNG(,SOFTWARE_REVISION)]", "GETBEZEICHNUNG,,SOFTWARE_REVISION,UNBEKANNTER_PARAMETER"},
        {"[TUWAS(,X)]", "TUWAS,,X,"},
        {"[PROGRAMM_SCHLIESSEN()]", "PROGRAMM_SCHLIESSEN,,,"},
        {"[GETBEZEICHNUNG(tbasis, ALLGEMEIN.NAME )]", "GETBEZEICHNUNG,tbasis,ALLGEMEIN.NAME,Stationsname"},
        {"[GETINHALT(TBASIS,ALLGEMEIN.NAME)]", "GETINHALT,TBASIS,ALLGEMEIN.NAME,Station Nord"},
        {"[GETINHALT(TUMW,IMP_DRUCK)]", "GETINHALT,TUMW,IMP_DRUCK,Druck"},
        {"[GETINHALT(TUMW,IMP_WEG)]", "GETINHALT,TUMW,IMP_WEG,<unbelegt>"},
        {"[GETANDERES(TUMW,FAKTOR)]", "GETANDERES,TUMW,FAKTOR,"},
        {"[GETANZAHLWERTE(1)]", "GETANZAHLWERTE,1,1"},
        {"[GETWERT(1,0)]", "GETWERT,1,0,Seriennummer\t4711"},
        {"[GETWERT(1,x)]", "GETWERT,1,x,"},
        {"[GETWERT(1,5)]", "GETWERT,1,5,"},
        {"[GETANZAHLWERTE(6)]", "GETANZAHLWERTE,6,0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Starts as true so that the check below proves the call resets it; the loop over
        // unanswered macros starts from false for the opposite reason.
        bool schliessen = true;
        const auto a = d.MakroAntwort(f.zeile, schliessen);
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(*a, f.antwort);
        EXPECT_FALSE(schliessen);
    }
    // No answer: a module that matches nothing, a module alone with blanks,
    // no bracket, the closing command.
    for (const char* z : {"[GETINHALT(KEINS,X)]", "[GETINHALT( TBASIS)]", "[GETWERT(9,0)]",
                          "[GETINHALT]", "", "[PROGRAMM_SCHLIESSEN]", "[GETWERT(70000,0)]"}) {
        SCOPED_TRACE(z);
        bool schliessen = false;
        EXPECT_FALSE(d.MakroAntwort(z, schliessen).has_value());
        // Only the closing command without parentheses asks for the end of the program; the other
        // macros in this list merely stay without an answer.
        EXPECT_EQ(schliessen, std::string(z) == "[PROGRAMM_SCHLIESSEN]");
    }
    bool s = false;
    // A module number that is no number is an error, unlike the index x in "[GETWERT(1,x)]" above,
    // which gives an empty value.
    EXPECT_THROW(d.MakroAntwort("[GETWERT(x,0)]", s), KonvertierungsFehler);
    // Only the first line of a macro counts; a failing one keeps the item's text.
    d.DDE_DRUCKExecuteMacro({"[GETINHALT(,SOFTWARE_VERSION)]", "[GETINHALT(,PRODUKT_NAME)]"});
    EXPECT_EQ(d.Druckinhalt(), "GETINHALT,,SOFTWARE_VERSION,1.00");
    d.DDE_DRUCKExecuteMacro({"[GETINHALT(KEINS,X)]"});
    d.DDE_DRUCKExecuteMacro({"[GETANZAHLWERTE(y)]"});
    // Neither the unanswered macro nor the one with the bad number y has replaced the earlier
    // text. The conversion error does not leave the macro handler either.
    EXPECT_EQ(d.Druckinhalt(), "GETINHALT,,SOFTWARE_VERSION,1.00");
    // The error shows up as a message, which may need a few rounds of events to arrive.
    EXPECT_TRUE(Warten([&] { return !meldungen_.empty(); }));
    // Outside the print-and-close mode nothing is served.
    EXPECT_FALSE(d.DDE_DRUCK->Aktiv());
}

// Covers the print file from the module to the single line: fields are module, block, caption and
// content, separated by semicolons. Links in the content are replaced by the caption of their
// target, and the value of the PIN parameter appears as stars.
TEST_F(HostDruck, PrintFileResolvesReferencesAndMasksSecrets) {
    Zeigen(KatalogG(), {SatzG(), "-nMessung Süd"});
    ASSERT_TRUE(Datei);
    TDLLModul* t = Datei->ModulMitId(42);
    ASSERT_NE(t, nullptr);
    // The content is a link to an export, which the file must show by name. 1.11.5 leads to
    // "Temperatur", so the expected line carries that word twice, once as the parameter's caption
    // and once as its resolved content.
    Finde(*t, "Temperatur")->SetInhalt("1.11.5");
    Finde(*t, "PIN")->SetInhalt("1234");
    TDruckSteuerung& d = Druck();
    d.DruckdatenErzeugen(1);
    // The file is written in the ANSI code page, so it is converted before the comparison with the
    // UTF-8 literals, "Süd" among them.
    const std::vector<std::string> z = Zeilen(platform::ansiToUtf8(Lesen(d.DruckAusgabeDatei())));
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0], "Messung Süd");
    auto hat = [&](const std::string& s) { return std::find(z.begin(), z.end(), s) != z.end(); };
    EXPECT_TRUE(hat("Testmodul;Allgemein;Temperatur;Temperatur")) << ::testing::PrintToString(z);
    EXPECT_TRUE(hat("Testmodul;Allgemein;PIN;****"));
    // The number must not occur in any line, not only be masked in the row of the PIN itself.
    for (const std::string& s : z) EXPECT_EQ(s.find("1234"), std::string::npos) << s;
    // The files lie in the run's private folder.
    struct stat st{};
    ASSERT_EQ(::stat(platform::dirNameOf(d.DruckAusgabeDatei()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // Kind 2: only the module with id 1 writes (the basis test module writes nothing).
    d.DruckdatenErzeugen(2);
    // The second run replaces the file of the first. With no module writing rows, only the name of
    // the data set is left.
    EXPECT_EQ(Zeilen(platform::ansiToUtf8(Lesen(d.DruckAusgabeDatei()))), (std::vector<std::string>{"Messung Süd"}));

    struct Fall { const char* ein; const char* aus; };
    // 0.0.0 means no link and prints as <unbelegt>; an address without a target, such as 9.10.3,
    // prints as its own text. A marker without ENDE stays as it is. In the line with REF1.2 it
    // also keeps the complete reference before it from being resolved, while a complete import
    // before it is still replaced.
    const Fall faelle[] = {
        {"M;B;X;###IMPORT1.10.3ENDE###", "M;B;X;Druck"},
        {"###IMPORT1.10.3ENDE### und ###IMPORT1.11.5ENDE###", "Druck und Temperatur"},
        {"###IMPORT0.0.0ENDE###", "<unbelegt>"},
        {"###IMPORT9.10.3ENDE###", "9.10.3"},
        {"###IMPORTohnePunktENDE###", "ohnePunkt"},
        {"###REF1.2ENDE### ###REF1.3ENDE###", "Stationsname ###REF1.3ENDE###"},
        {"x ###IMPORT1.10.3 ohne", "x ###IMPORT1.10.3 ohne"},
        {"###REF1.2ENDE### ###IMPORT1.1", "###REF1.2ENDE### ###IMPORT1.1"},
        {"###IMPORT1.10.3ENDE### ###IMPORT1.11", "Druck ###IMPORT1.11"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(d.DruckzeileAufloesen(f.ein), f.aus) << f.ein;
    // A resolved line is cut to 255 characters, counted in the ANSI code page: 300 in, 255 out.
    EXPECT_EQ(platform::ansiLength(d.DruckzeileAufloesen(std::string(300, 'x'))), 255u);
    EXPECT_THROW(d.DruckzeileAufloesen("###IMPORTa.1ENDE###"), KonvertierungsFehler);
}

// Links a channel's value to an export that leads back to the same channel. Without a limit,
// expanding the calibration list would never end, so the test checks that it stops at MaxTiefe and
// that the list is still served afterwards.
TEST_F(HostDruck, CalibrationReferencesExpandAndACycleStopsAtTheDepthLimit) {
    Zeigen(KatalogG(), {SatzG()});
    TDLLModul* t = Datei->ModulMitId(42);
    ASSERT_NE(t, nullptr);
    std::vector<std::string> exporte;
    t->ExportWerteLesen({"Datentyp=1"}, exporte);
    // The test relies on exactly one matching export, because its first entry becomes the link
    // that closes the cycle.
    ASSERT_EQ(exporte.size(), 1u);
    // The channel's import shows under the calibration switch and links to
    // the counter whose sub list is the channel itself.
    TDLLParameter* wert = Finde(*t, "Wert");
    ASSERT_NE(wert, nullptr);
    wert->SetZugriffsflag(1, true);
    wert->SetInhalt(exporte[0]);
    TDLLParameter* temp = Finde(*t, "Temperatur");
    temp->SetZugriffsflag(1, true);
    // Holds no link, so this row serves as the plain counterpart to the cycle.
    temp->SetInhalt("0.0.0");
    TDruckSteuerung& d = Druck();
    bool s = false;
    const auto a = d.MakroAntwort("[GETANZAHLWERTE(42)]", s);
    ASSERT_TRUE(a.has_value());
    const int n = t->EichListeAnzahl();
    EXPECT_EQ(*a, "GETANZAHLWERTE,42," + std::to_string(n));
    const std::vector<std::string> liste = *t->EichListe;
    // "Temperatur" unlinked: caption, two blanks, a tab and <unbelegt>.
    EXPECT_NE(std::find(liste.begin(), liste.end(), "Temperatur  \t<unbelegt>"), liste.end())
        << ::testing::PrintToString(liste);
    // The cycle: every expansion prefixes the caption once more, up to the limit.
    int offen = 0, tiefste = 0;
    // Depth is measured by how often the caption "Wert " stands in one line, since each expansion
    // puts it in front once more. Two expansions, for instance, leave a line that begins with
    // "Wert Wert ". The longest such chain must equal the limit exactly.
    for (const std::string& z : liste) {
        if (z.find("#I#") != std::string::npos) ++offen;
        int tiefe = 0;
        for (std::size_t p = z.find("Wert "); p != std::string::npos; p = z.find("Wert ", p + 1)) ++tiefe;
        tiefste = std::max(tiefste, tiefe);
    }
    // Just one line still carries the link marker #I#: the one where expansion stopped at the
    // limit.
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(tiefste, TDruckSteuerung::MaxTiefe);
    EXPECT_EQ(*d.MakroAntwort("[GETWERT(42,0)]", s), "GETWERT,42,0," + liste[0]);
}

// Runs the whole print-and-close path with a real child process: the kind dialog, the print files,
// the start of the word processor, the conversation and the end of the program on the closing
// command. What the fake word processor saw is read from its own log.
TEST_F(HostDruck, PrintAndCloseAnswersTheWordProcessorAndEndsOnItsCommand) {
    ::setenv("KIVO_TEXTVERARBEITUNG", FakePeer.c_str(), 1);
    // Lines in brackets are sent as macros, and the reply is logged. The two lines with # make the
    // fake word processor log its arguments and the print file. "[GETINHALT( TBASIS)]" gets no
    // answer, so the text of the request before it is read again; that is why the expected log has
    // the line for Station Nord twice.
    Skript({"#ARGUMENTE", "[GETINHALT(,PRODUKT_NAME)]", "[GETINHALT(,SOFTWARE_VERSION)]",
            "[GETBEZEICHNUNG(TBASIS,ALLGEMEIN.NAME)]", "[GETINHALT(TBASIS , ALLGEMEIN.NAME)]",
            "[GETINHALT( TBASIS)]", "[GETANZAHLWERTE(1)]", "[GETWERT(1,0)]", "[GETWERT(1,x)]",
            "[PROGRAMM_SCHLIESSEN()]", "#DRUCKDATEI", "[PROGRAMM_SCHLIESSEN]"});
    std::vector<QString> optionen;
    int unten = -1;
    // Registered before Zeigen, which returns only after the dialog has been answered. The handler
    // collects the visible captions and the preselected kind, and then confirms that preselection.
    BeiModal<TFmDruckart>([&](TFmDruckart& f) {
        for (int i = 0; i < 8; ++i)
            if (f.lblDruck[i]->isVisibleTo(&f)) optionen.push_back(f.lblDruck[i]->text());
        for (int i = 0; i < 8; ++i)
            if (f.optDruck[i]->Down()) unten = i;
        guitest::Bildschirmfoto(f.grab().toImage(), "kivopara_druckart.png");
        f.cPbOk->click();
    });
    TFmKivoParaMain& w = Zeigen(KatalogT("KIVO-T_1.00_P1=$STANDARDDRUCK\r\nKIVO-T_1.00_P2=$EABELEGUNG\r\n"
                                         "$EABELEGUNG=E/A-Belegung\r\n"),
                                {SatzT(), "-p", "-nStation Nord"});
    // The parameter list always takes the first place here, followed by the kinds of the catalogue
    // in order. The name $EABELEGUNG is replaced by its text from the language section.
    EXPECT_EQ(optionen, (std::vector<QString>{"Parameterliste", "Standarddruck (über Winword)", "E/A-Belegung"}));
    // The first kind of the catalogue is preselected, not the parameter list at index 0.
    EXPECT_EQ(unten, 1);
    ASSERT_FALSE(w.Geschlossen) << ::testing::PrintToString(Texte());
    EXPECT_TRUE(Druck().DDE_DRUCK->Aktiv());
    EXPECT_TRUE(w.isMinimized());
    struct stat st{};
    ASSERT_EQ(::stat(platform::dirNameOf(Druck().DDE_DRUCK->Pfad()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The window closes only when the last macro of the script has arrived, so the limit covers
    // the start of the child and the entire conversation.
    ASSERT_TRUE(Warten([&] { return w.Geschlossen; }, std::chrono::seconds(20))) << Lesen(Pfad("protokoll.txt"));
    EXPECT_FALSE(Druck().DDE_DRUCK->Aktiv());
    // The fake word processor is a process of its own and may write its last line after the window
    // has closed; without this wait the log could be compared too early.
    ASSERT_TRUE(Warten([&] { return Lesen(Pfad("protokoll.txt")).find("GETRENNT") != std::string::npos; }));
    EXPECT_EQ(Zeilen(Lesen(Pfad("protokoll.txt"))),
              (std::vector<std::string>{"INITIATE ACK", "ARG parameterdruck.docm", "ARG /mDatenAnzeigen",
                                        "GETINHALT,,PRODUKT_NAME,kal-dor KIVO-T",
                                        "GETINHALT,,SOFTWARE_VERSION,1.00",
                                        "GETBEZEICHNUNG,TBASIS,ALLGEMEIN.NAME,Stationsname",
                                        "GETINHALT,TBASIS,ALLGEMEIN.NAME,Station Nord",
                                        "GETINHALT,TBASIS,ALLGEMEIN.NAME,Station Nord",
                                        "GETANZAHLWERTE,1,1", "GETWERT,1,0,Seriennummer\t4711",
                                        "GETWERT,1,x,", "PROGRAMM_SCHLIESSEN,,,", "DRUCK Station Nord",
                                        "GETRENNT"}));
}

// Covers a word processor that never opens a conversation, as no script is set. The program must
// then end by itself through the timer, at its first tick after 6000 ms.
TEST_F(HostDruck, PrintAndCloseEndsAtTheFirstTickWithoutConversation) {
    ::setenv("KIVO_TEXTVERARBEITUNG", FakePeer.c_str(), 1);
    BeiModal<TFmDruckart>([](TFmDruckart& f) { f.cPbOk->click(); });
    QElapsedTimer uhr;
    // The clock starts before the window is built, so start-up time is included. The lower limit
    // of 5900 ms shows that the program waited for the tick and did not close at once.
    uhr.start();
    TFmKivoParaMain& w = Zeigen(KatalogT("KIVO-T_1.00_P1=--ohne\r\n"), {SatzT(), "-p"});
    ASSERT_FALSE(w.Geschlossen);
    EXPECT_TRUE(Druck().WaitForWordTimer->isActive());
    EXPECT_EQ(Druck().WaitForWordTimer->interval(), 6000);
    ASSERT_TRUE(Warten([&] { return w.Geschlossen; }, std::chrono::seconds(15)));
    EXPECT_GE(uhr.elapsed(), 5900);
    // Kind 0 writes no print files.
    EXPECT_FALSE(fs::exists(Druck().DruckAusgabeDatei()));
}

// A failed start must leave the user with a message and an open window. Conversation and timer
// have to be off as well, because a running timer would close the window a little later.
TEST_F(HostDruck, AWordProcessorThatCannotStartIsReportedAndTheWindowStays) {
    ::setenv("KIVO_TEXTVERARBEITUNG", Pfad("fehlt/winword").c_str(), 1);
    BeiModal<TFmDruckart>([](TFmDruckart& f) { f.cPbOk->click(); });
    TFmKivoParaMain& w = Zeigen(KatalogT("KIVO-T_1.00_P1=$STANDARDDRUCK\r\n"), {SatzT(), "-p"});
    EXPECT_FALSE(w.Geschlossen);
    EXPECT_FALSE(w.isMinimized());
    ASSERT_EQ(meldungen_.size(), 1u);
    // Only the beginning is compared: the command line, an empty line and error code 2 for a
    // missing file. The system's own wording after it may differ.
    EXPECT_EQ(meldungen_[0].Text.rfind(Pfad("fehlt/winword") + " parameterdruck.docm /mDatenAnzeigen\n\nError Code 2", 0), 0u)
        << meldungen_[0].Text;
    EXPECT_FALSE(Druck().DDE_DRUCK->Aktiv());
    EXPECT_FALSE(Druck().WaitForWordTimer->isActive());
}

// The catalogue offers nine kinds, but the dialog has eight places. Place 0 is the parameter list
// and places 1 to 7 take P1 to P7, so the last label reads "Art 7", and P8 and P9 are not offered.
// Cancelling closes the program without printing.
TEST_F(HostDruck, PrintKindDialogOffersSevenKindsAndItsCancelEndsTheProgram) {
    ::setenv("KIVO_TEXTVERARBEITUNG", FakePeer.c_str(), 1);
    std::string extra;
    for (int i = 1; i <= 9; ++i)
        extra += "KIVO-T_1.00_P" + std::to_string(i) + "=a" + std::to_string(i) + "\r\nKIVO-T_1.00_P" +
                 std::to_string(i) + "_NAME=Art " + std::to_string(i) + "\r\n";
    int sichtbar = 0;
    QString letzte, titel;
    BeiModal<TFmDruckart>([&](TFmDruckart& f) {
        for (int i = 0; i < 8; ++i) sichtbar += f.optDruck[i]->isVisibleTo(&f) ? 1 : 0;
        letzte = f.lblDruck[7]->text();
        titel = f.windowTitle();
        f.cPbAbbrechen->click();
    });
    TFmKivoParaMain& w = Zeigen(KatalogT(extra), {SatzT(), "-p"});
    EXPECT_EQ(sichtbar, 8);
    EXPECT_EQ(letzte, QStringLiteral("Art 7"));
    EXPECT_EQ(titel, QStringLiteral("Parametrierung drucken"));
    EXPECT_TRUE(w.Geschlossen);
    EXPECT_FALSE(Druck().DDE_DRUCK->Aktiv());
}

// Checks the runner's callbacks, exit code and self-deletion, the splitting of arguments, and that
// no shell takes part. BeimLauf and BeimEnde are queued to the main thread, so they run only while
// Warten processes events.
TEST_F(HostDruck, ProcessRunnerWaitsWhenAskedAndReportsTheEndOnTheMainThread) {
    auto* p = new TRunProcess;
    // A guarded pointer turns null when the object is deleted, which makes the self-deletion
    // visible without touching the freed object.
    QPointer<TRunProcess> halter(p);
    bool lauf = false, ende = false, hauptthread = false;
    p->BeimLauf = [&] { lauf = true; };
    p->BeimEnde = [&] {
        ende = true;
        hauptthread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    ASSERT_TRUE(p->Starten("/bin/sh", {"-c", "exit 3"}, true));
    ASSERT_TRUE(Warten([&] { return ende; }));
    EXPECT_TRUE(lauf);
    EXPECT_TRUE(hauptthread);
    EXPECT_EQ(p->Rueckgabewert, 3u);
    EXPECT_TRUE(Warten([&] { return halter.isNull(); }));  // frees itself

    EXPECT_EQ(ArgumenteTeilen("\"parameterdruck.docm\" /mDatenAnzeigen"),
              (std::vector<std::string>{"parameterdruck.docm", "/mDatenAnzeigen"}));
    // Quoted and plain text without a blank between them form one argument, so "b c"d becomes "b
    // cd", and "" stays as an empty argument. The semicolon has no special meaning.
    EXPECT_EQ(ArgumenteTeilen(" a  \"b c\"d \"\" ; rm -rf x"),
              (std::vector<std::string>{"a", "b cd", "", ";", "rm", "-rf", "x"}));
    // Arguments reach the program as they are, never through a shell.
    const std::string ziel = Pfad("nicht_angelegt");
    auto* q = new TRunProcess;
    bool fertig = false;
    q->BeimEnde = [&] { fertig = true; };
    // echo receives the text as a single argument and prints it. A shell would take the semicolon
    // as a separator and create the file, which the last check rules out.
    q->Starten("/bin/echo", {"; touch " + ziel}, true);
    ASSERT_TRUE(Warten([&] { return fertig; }));
    EXPECT_FALSE(fs::exists(ziel));
}

// Text of a PDF by pages, blanks run together.
std::vector<std::string> PdfSeiten(const std::string& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf), QStringLiteral("-")});
    // Gives an empty list when the tool cannot start or is not done within 20 seconds.
    if (!p.waitForFinished(20000)) return {};
    std::vector<std::string> seiten;
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // one. Pieces without text are dropped below, which makes the number of entries the number of
    // pages that carry text.
    for (const QString& seite : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'))) {
        QStringList zeilen;
        for (QString z : seite.split(QLatin1Char('\n'))) {
            z = z.simplified();
            if (!z.isEmpty()) zeilen << z;
        }
        if (!zeilen.isEmpty()) seiten.push_back(zeilen.join(QLatin1Char('\n')).toStdString());
    }
    return seiten;
}

// Prints the list to a PDF and compares its text with the layout, page by page. It then joins the
// rows of all pages and checks that the breaks neither lost nor repeated one, and finally tests
// the two text exports.
TEST_F(HostDruck, ParameterListAsPdfRepeatsHeadingsOnContinuedPages) {
    // A negative result means the tool could not be started or crashed; the test is then skipped.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Zeigen(KatalogG(), {SatzG(), "-nMessung Sued"});
    Finde(*Datei->ModulMitId(42), "PIN")->SetInhalt("1234");
    TDruck druck;
    // The large module alone gives 70 rows. The test needs enough rows for a second page, or no
    // heading would be continued.
    ASSERT_GT(druck.Zeilen.size(), 80u);
    // Rows of a top-level parameter carry its register page, invisible ones none.
    EXPECT_EQ(druck.Zeilen[0].Modul, "Test&Basis");
    EXPECT_EQ(druck.Zeilen[0].Gruppe, "Allgemeines");
    EXPECT_EQ(druck.Zeilen[0].Bezeichnung, "Stationsname");
    EXPECT_EQ(druck.Zeilen[0].Inhalt, "Station Sued");
    QPrinter pdf(QPrinter::HighResolution);
    TFmDruck3::DruckerEinrichten(pdf);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString(Pfad("liste.pdf")));
    druck.Form->Drucken(pdf);
    const std::vector<std::string> seiten = PdfSeiten(Pfad("liste.pdf"));
    // Where the pages break follows the measures of the font the machine has
    // for Arial; the PDF has the pages of the layout, each with its header,
    // footer and the headings it continues.
    const std::vector<TFmDruck3::Seite> layout = druck.Form->Aufbereiten(false);
    const std::size_t n = layout.size();
    ASSERT_GE(n, 2u);
    ASSERT_EQ(druck.Seitenzahl, static_cast<int>(n));
    ASSERT_EQ(seiten.size(), n);
    std::string zeilen;  // the rows of every page in order, without headers and continued headings
    bool imBlockFortgesetzt = false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<std::string> z = Zeilen(seiten[i]);
        SCOPED_TRACE(seiten[i]);
        EXPECT_EQ(z.front(), "Datensatz: Messung Sued");
        // The line ends with the page number and begins with the time of printing. Only these two
        // parts are compared, since the time changes from run to run.
        EXPECT_EQ(z.back().substr(z.back().find("Seite")), "Seite " + std::to_string(i + 1) + " von " + std::to_string(n));
        EXPECT_EQ(z.back().rfind("Ausdruck vom ", 0), 0u);
        std::vector<std::string> fortgesetzt;
        for (const TFmDruck3::Eintrag& b : layout[i].Baender)
            if (b.Art == TFmDruck3::Band::RepeatModul || b.Art == TFmDruck3::Band::RepeatParablock)
                fortgesetzt.push_back(b.Text1.toStdString() + " (Fortsetzung)");
        if (i == 0) EXPECT_EQ(fortgesetzt, std::vector<std::string>{});
        // Header, footer and repeated headings must leave room for at least one row; otherwise a
        // page would hold nothing but repetitions.
        ASSERT_GT(z.size(), fortgesetzt.size() + 2);
        EXPECT_EQ(std::vector<std::string>(z.begin() + 1, z.begin() + 1 + static_cast<std::ptrdiff_t>(fortgesetzt.size())),
                  fortgesetzt);
        // The large module's block is longer than a page: some page continues inside it.
        if (fortgesetzt == std::vector<std::string>{"Großmodul 1 (Fortsetzung)", "Werte (Fortsetzung)"}) {
            imBlockFortgesetzt = true;
            // Index 0 is the page header and 1 and 2 are the repeated headings, so the first row
            // of the page is at index 3.
            EXPECT_EQ(z[3].rfind("Wert ", 0), 0u);
        }
        // Skips the header and the repeated headings and stops before the footer. A page of 40
        // lines with two repeated headings contributes the lines at index 3 to 38.
        for (std::size_t k = 1 + fortgesetzt.size(); k + 1 < z.size(); ++k) zeilen += z[k] + "\n";
    }
    EXPECT_TRUE(imBlockFortgesetzt);
    const std::vector<std::string> eins = Zeilen(seiten[0]);
    EXPECT_EQ(std::vector<std::string>(eins.begin() + 1, eins.begin() + 5),
              (std::vector<std::string>{"Test&Basis", "Allgemeines", "Stationsname Station Sued", "Einheit 7"}));
    // No row is lost or repeated at a break, and a new module begins under its own heading.
    std::string werte = "\nGroßmodul 1\nWerte\n";
    for (int i = 0; i < 70; ++i)
        werte += "Wert " + std::to_string(i) + " Inhalt des Parameters Nummer " + std::to_string(i) + " mit Text\n";
    // The text is searched as one piece from the module's heading to the headings of the next
    // module. A row missing, doubled or swapped at a page break, or a continued heading counted as
    // a row, would break the match.
    EXPECT_NE(zeilen.find(werte + "Testmodul\nAllgemein\nName\n"), std::string::npos) << zeilen;
    EXPECT_NE(zeilen.find("\nPIN ****\n"), std::string::npos);
    EXPECT_NE(zeilen.find("\nAllgemein.Kanal 1\nModus Aus\n"), std::string::npos);
    for (const auto& s : seiten) EXPECT_EQ(s.find("1234"), std::string::npos);
    // Every row of this set belongs to a block, so the heading for rows without one must not
    // appear.
    for (const auto& s : seiten) EXPECT_EQ(s.find("Unabhängige Parameter"), std::string::npos);
    // A page as a picture for the eye.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                                   QString::fromStdString(Pfad("liste.pdf")),
                                                   QString::fromStdString(Pfad("seite"))});
    QImage bild(QString::fromStdString(Pfad("seite-2.png")));
    // The picture is an extra: without pdftoppm the image stays null and nothing is saved.
    if (!bild.isNull()) guitest::Bildschirmfoto(bild, "kivopara_parameterliste_seite2.png");

    // Exports: no page header, footer or repeats; the name once at the top.
    ASSERT_TRUE(druck.Form->Exportieren(QString::fromStdString(Pfad("liste.csv")), TFmDruck3::Exportart::Komma));
    const std::vector<std::string> csv = Zeilen(Lesen(Pfad("liste.csv")));
    EXPECT_EQ(std::vector<std::string>(csv.begin(), csv.begin() + 5),
              (std::vector<std::string>{"Datensatz: Messung Sued", "Test&Basis", "Allgemeines",
                                        "Stationsname,Station Sued", "Einheit,7"}));
    // In the export the name of the data set stands once at the top, although the printed pages
    // repeat it.
    EXPECT_EQ(std::count_if(csv.begin(), csv.end(), [](const std::string& z) { return z.find("Datensatz") != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(csv.begin(), csv.end(), [](const std::string& z) { return z.find("Fortsetzung") != std::string::npos; }), 0);
    ASSERT_TRUE(druck.Form->Exportieren(QString::fromStdString(Pfad("liste.txt")), TFmDruck3::Exportart::Text));
    const std::vector<std::string> txt = Zeilen(Lesen(Pfad("liste.txt")));
    EXPECT_EQ(txt[3], "     Stationsname                          Station Sued");
}

// Replaces the rows by four made-up ones and reads the headings from the layout. Rows without a
// block come under "Unabhängige Parameter", and a change of block from there to B prints only the
// block heading. When the module changes from M to N, B is printed again although the block name
// is the same.
TEST_F(HostDruck, RowsWithoutBlockPrintUnderIndependentParametersAndBlocksChangeAlone) {
    Zeigen(KatalogT(), {SatzT()});
    TDruck druck;
    druck.Zeilen = {{"M", "", "a", "1"}, {"M", "", "b", "2"}, {"M", "B", "c", "3"}, {"N", "B", "d", "4"}};
    const auto seiten = druck.Form->Aufbereiten(false);
    ASSERT_EQ(seiten.size(), 1u);
    std::vector<std::string> baender;
    // Bands without text are left out, and a row is written as caption and content joined by a
    // bar, such as "a|1".
    for (const auto& e : seiten[0].Baender)
        if (!e.Text1.isEmpty()) baender.push_back(e.Text1.toStdString() + (e.Text2.isEmpty() ? "" : "|" + e.Text2.toStdString()));
    EXPECT_EQ(baender, (std::vector<std::string>{"Datensatz: ", "M", "Unabhängige Parameter", "a|1", "b|2", "B",
                                                 "c|3", "N", "B", "d|4"}));
}

// The catalogue names no print kinds, so -p leads straight to the preview of the parameter list
// without a kind dialog. The test checks the adapted tool bar and that leaving the preview ends
// the program.
TEST_F(HostDruck, ListPrintShowsTheAdaptedPreviewAndEndsTheProgram) {
    QStringList hinweise;
    QString schliessen;
    BeiModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& v) {
        // The program adds its own button to the preview, possibly only after the dialog is
        // visible, so the handler waits for it before looking at the tool bar.
        ASSERT_TRUE(Warten([&] { return v.findChild<QToolButton*>(QStringLiteral("ExitButton")) != nullptr; }));
        for (const char* n : {"ZoomFit", "ZoomToWidth", "FirstPage", "PreviousPage", "ToolButton2", "LastPage",
                              "Print", "PrintSetup", "SaveReport"})
            if (auto* a = v.findChild<QAction*>(QLatin1String(n))) hinweise << a->toolTip();
            else hinweise << QStringLiteral("fehlt ") + QLatin1String(n);
        auto* exit = v.findChild<QToolButton*>(QStringLiteral("ExitButton"));
        schliessen = exit->text();
        // At the preview's own size every button of the tool bar is in sight.
        QApplication::processEvents();
        auto* leiste = v.findChild<QToolBar*>();
        for (const char* n : {"Print", "SaveReport"})
            if (auto* a = v.findChild<QAction*>(QLatin1String(n)))
                EXPECT_TRUE(leiste->widgetForAction(a) && leiste->widgetForAction(a)->isVisible()) << n;
        EXPECT_TRUE(exit->isVisible());
        // A dialog of the preview stays in front of it.
        QDialog druckdialog(&v);
        druckdialog.setModal(true);
        druckdialog.show();
        // The counter is compared over 700 ms while another dialog is open in front. If it rose,
        // the preview would have been brought forward over that dialog.
        const int vorher = Druck().VorschauAngehoben;
        QTest::qWait(700);
        EXPECT_EQ(Druck().VorschauAngehoben, vorher);
        EXPECT_EQ(QApplication::activeModalWidget(), &druckdialog);
        // The inner dialog has to go before the exit button is used, as it is modal and blocks the
        // preview under it.
        druckdialog.hide();
        guitest::Bildschirmfoto(v.grab().toImage(), "kivopara_vorschau.png");
        exit->click();
    });
    TFmKivoParaMain& w = Zeigen(KatalogT(), {SatzT(), "-p"});
    EXPECT_EQ(hinweise, (QStringList{"ganze Seite", "auf Breite anpassen", "1. Seite", "vorherige Seite",
                                     "nächste Seite", "letzte Seite", "Parametrierung drucken",
                                     "Drucker einrichten", "speichern"}));
    EXPECT_EQ(schliessen, QStringLiteral("s&chließen"));
    EXPECT_TRUE(w.Geschlossen);
    // The timer must not outlive the preview; the program has ended by then.
    EXPECT_FALSE(Druck().Timer1->isActive());
}

} // namespace
