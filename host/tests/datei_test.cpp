// Plug-in binding, opening, announcing and saving a parameter set.
#include "Testumgebung.h"

#include "host/core/HostTexte.h"
#include "host/core/Kommandozeile.h"
#include "host/core/Satzdokument.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/crc32.h"
#include "platform/dynlib.h"
#include "platform/fileio.h"
#include "platform/inifile.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace host;
using hosttest::HostTest;

namespace {

bool CrcNull(const std::string& bytes) {
    return platform::crc32Update(platform::Crc32Start, bytes.data(), bytes.size()) == 0;
}

class DateiTest : public HostTest {
protected:
    // Opens a parameter file written by the independent writer.
    TDatei& Oeffnen(const std::vector<std::string>& zeilen = hosttest::StandardZeilen()) {
        datei_ = KvpSchreiben("p.kvp", zeilen);
        Datei->Dateiname = datei_;
        EXPECT_TRUE(Datei->Oeffnen());
        return *Datei;
    }
    std::string Wert(const char* modul, const char* name) {
        return Datei->ModulMitName(modul)->ParamInhaltVonName(name);
    }
    std::string datei_;
};

int NeueDateien(const std::string& ordner) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(ordner))
        n += e.path().filename().string().find(".kivo-") != std::string::npos;
    return n;
}

} // namespace

TEST_F(DateiTest, BindenAllerExporte) {
    Starten(hosttest::Katalog());
    TDLLModul basis("TBASIS", "1.00", Datei.get());
    ASSERT_TRUE(basis.Geladen);
    EXPECT_EQ(basis.ModulId, 1);
    EXPECT_EQ(basis.Bezeichnung, "Test&Basis");
    EXPECT_EQ(basis.MenueBezeichnung(), "Test&&Basis");
    EXPECT_EQ(basis.DLLName, "kivotest_basis.dll");
    EXPECT_NE(basis.E.GetIECInfo, nullptr);
    EXPECT_EQ(basis.IECInfo(2, 7), 2007);
    EXPECT_FALSE(basis.Parameter.empty());
    // The proxies mirror the tree, numbered in creation order, blocks first.
    EXPECT_EQ(basis.Parameter[0]->Kennung, 0);
    EXPECT_EQ(basis.Parameter[0]->Kinder[0]->Kennung, 1);
    EXPECT_EQ(basis.Parameter[0]->Bezeichnung(), "Allgemeines");

    // Lacking only an optional export binds; its questions answer 0.
    TDLLModul umw("TUMW", "1.00x", Datei.get());
    ASSERT_TRUE(umw.Geladen);
    EXPECT_EQ(umw.Version, "1.00");
    EXPECT_EQ(umw.E.GetIECInfo, nullptr);
    EXPECT_EQ(umw.IECInfo(1, 5), 0);

    // Lacking a required export does not bind, silently here; the reason names it.
    meldungen_.clear();
    TDLLModul defekt("TDEFEKT", "1.00", Datei.get());
    EXPECT_FALSE(defekt.Geladen);
    EXPECT_TRUE(meldungen_.empty());
    EXPECT_EQ(defekt.Fehlergrund, "In kivotest_defekt.dll fehlt die Funktion GetExportEinheit.");

    // A library that could not make its module is not loaded with id 0.
    ::setenv("KIVOTEST_OHNE_MODUL", "1", 1);
    TDLLModul leer("TBASIS", "1.00", Datei.get());
    ::unsetenv("KIVOTEST_OHNE_MODUL");
    EXPECT_FALSE(leer.Geladen);
    EXPECT_EQ(leer.Fehlergrund, "kivotest_basis.dll konnte sein Modul nicht erzeugen.");
}

TEST_F(DateiTest, MenueBezeichnungDoppeltNurDasErsteKaufmannsUnd) {
    Starten(hosttest::Katalog());
    TDLLModul m("TBASIS", "1.00", Datei.get());
    for (auto [roh, menue] : {std::pair{"A&B", "A&&B"}, {"A&B&C", "A&&B&C"}, {"AB", "AB"}}) {
        m.Bezeichnung = roh;
        EXPECT_EQ(m.MenueBezeichnung(), menue);
    }
}

TEST_F(DateiTest, BibliotheksnamenDieNichtLadenWerdenGemeldet) {
    struct Fall {
        const char* name;
        std::vector<int> nummern;
        const char* grund;
    } faelle[] = {{"LEER", {TxtKeineDllDefiniert, 54}, "No DLL defined for LEER_1.00"},
                  {"PFAD", {TxtDllNameUngueltig}, "../bin/kivotest_basis.dll"},
                  {"FEHLT", {54}, "(Datei "},
                  {"KAPUTT", {54}, "kaputt.so"}};
    // A file that is there but no library: the loader's own words.
    Schreiben(Programm() + "kaputt.so", "kein ELF");
    Starten(hosttest::Katalog("", "LEER_1.00=\r\nPFAD_1.00=../bin/kivotest_basis.dll\r\n"
                                  "FEHLT_1.00=gibtesnicht.dll\r\nKAPUTT_1.00=kaputt.dll\r\n"));
    std::vector<std::string> protokoll;
    UI().Protokoll = [&](const std::string& z) { protokoll.push_back(z); };
    for (const Fall& f : faelle) {
        meldungen_.clear();
        protokoll.clear();
        TDLLModul m(f.name, "1.00", Datei.get());
        EXPECT_FALSE(m.Geladen);
        EXPECT_EQ(Nummern(), f.nummern) << f.name;
        EXPECT_NE(m.Fehlergrund.find(f.grund), std::string::npos) << m.Fehlergrund;
        ASSERT_EQ(protokoll.size(), 1u) << f.name;
        EXPECT_NE(protokoll[0].find(m.Fehlergrund), std::string::npos);
        if (std::string(f.name) == "FEHLT") {
            EXPECT_EQ(Texte()[0], "Fehler beim Laden der DLL gibtesnicht.dll; Fehlercode 0 (Datei " +
                                      Programm() + "gibtesnicht.so fehlt)");
        }
        if (std::string(f.name) == "KAPUTT") {
            EXPECT_NE(Texte()[0].find("kaputt.so:"), std::string::npos) << Texte()[0];
        }
    }
}

TEST_F(DateiTest, UnabhaengigGeschriebeneDateiOeffnetUndWirdGelesen) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    EXPECT_EQ(d.Geraet, "KIVO-T");
    EXPECT_EQ(d.Revision, "3");
    EXPECT_TRUE(d.Pruefmarke);
    ASSERT_EQ(d.Module.size(), 2u);
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Nord");
    EXPECT_EQ(Wert("tumw", "FAKTOR"), "2,5");
    // Device, version and marker were announced before reading.
    EXPECT_EQ(Wert("TUMW", "GERAET"), "KIVO-T|1.00|1");
    EXPECT_EQ(d.Ressourcen->BudgetRam, 2000);
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(DateiTest, KleineDateiBestehtDiePruefung) {
    Starten(hosttest::Katalog());
    Schreiben(Pfad("klein.kvp"), "abcd");
    Datei->Dateiname = Pfad("klein.kvp");
    EXPECT_TRUE(Datei->PruefsummeOk());
}

TEST_F(DateiTest, VerfaelschtesByteGibtDiePruefsummenMeldung) {
    Starten(hosttest::Katalog());
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    std::string b = Lesen(p);
    b[20] ^= 0x01;
    Schreiben(p, b);
    Datei->Dateiname = p;
    EXPECT_FALSE(Datei->Oeffnen());
    EXPECT_EQ(Nummern(), std::vector<int>{53});
    EXPECT_EQ(Texte()[0], "Prüfsumme nicht ok! Datei kann nicht gelesen werden.");
    EXPECT_TRUE(Datei->Module.empty());
    // Nothing exists: the file error reaches the caller.
    Datei->Dateiname = Pfad("fehlt.kvp");
    EXPECT_THROW(Datei->Oeffnen(), platform::FileError);
}

TEST_F(DateiTest, FixMitEntwicklerZugangSchreibtEinenPruefendenAnhang) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    std::string b = Lesen(p);
    b[b.find("Nord")] = 'W';
    Schreiben(p, b);
    // Without developer access nothing is touched.
    Starten(hosttest::Katalog(), {p, "-fix"});
    auto e = KommandozeileBearbeiten({p, "-fix"});
    EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::Beenden);
    EXPECT_EQ(Lesen(p), b);
    Starten(hosttest::Katalog("BERECHTIGUNG=" + EntwicklerCodeStandard() + "\r\n"), {p, "-p", "-fix"});
    e = KommandozeileBearbeiten({p, "-p", "-fix"});
    EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::Beenden);
    const std::string neu = Lesen(p);
    EXPECT_EQ(neu.substr(0, b.size()), b);  // the old trailer stays inside the text
    EXPECT_EQ(neu.size(), b.size() + 6);
    EXPECT_TRUE(CrcNull(neu));
    Datei->Dateiname = p;
    EXPECT_TRUE(Datei->Oeffnen());
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Word");
}

TEST_F(DateiTest, SpeichernSchreibtAnhangUndLiestGleicheWerte) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    d.Module[0]->Parameter[0]->Kinder[0]->SetInhalt("Station Süd");
    d.Geaendert = true;
    ASSERT_TRUE(d.Speichern(ModusNormal));
    EXPECT_FALSE(d.Geaendert);
    const std::string b = Lesen(datei_);
    EXPECT_TRUE(CrcNull(b));
    EXPECT_EQ(b.substr(b.size() - 6, 2), std::string("\x06\x0D", 2));
    EXPECT_EQ(b.rfind("[Inhalt]\r\nGeraet=KIVO-T\r\nVersion=1.00\r\nRevision=3\r\n", 0), 0u);
    EXPECT_NE(b.find("ALLGEMEIN.NAME=Station S\xFC" "d\r\n"), std::string::npos);  // Windows-1252
    // No temporary file is left beside it.
    for (const auto& e : fs::directory_iterator(Pfad("")))
        EXPECT_EQ(e.path().filename().string().find(".kivo-"), std::string::npos);
    Starten(hosttest::Katalog());
    Datei->Dateiname = datei_;
    ASSERT_TRUE(Datei->Oeffnen());
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Süd");
    EXPECT_EQ(Wert("TUMW", "FAKTOR"), "2,5");
}

TEST_F(DateiTest, SpeichernAlsOhneInhaltBehaeltKopfwerteBeimOeffnen) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    const std::string als = Pfad("als.kvp");
    ASSERT_TRUE(d.SpeichernAls(als, ModusNormal));
    EXPECT_EQ(d.Dateiname, datei_);
    const platform::IniFile ini(als);
    EXPECT_FALSE(ini.sectionExists("Inhalt"));
    EXPECT_TRUE(CrcNull(Lesen(als)));
    Starten(hosttest::Katalog());
    Datei->Geraet = "KIVO-T";
    Datei->Version = "1.00";
    Datei->Revision = "7";
    Datei->Dateiname = als;
    ASSERT_TRUE(Datei->Oeffnen());
    EXPECT_EQ(Datei->Revision, "7");
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Nord");
}

TEST_F(DateiTest, AbbruchWaehrendDesSpeichernsLaesstDieAlteDateiUnveraendert) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    const std::string vorher = Lesen(datei_);
    d.Module[0]->Parameter[0]->Kinder[0]->SetInhalt("Neuer Name");
    for (const char* modul : {"TBASIS", "TUMW"}) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::setenv("KIVOTEST_SPEICHERN_ABBRUCH", modul, 1);
            d.Speichern(ModusNormal);
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 9) << modul;  // the plug-in ended the process
        EXPECT_EQ(Lesen(datei_), vorher) << modul;
    }
    // Nothing can be written (a full disk: files may not grow at all), only the
    // host's first sections fit, or (not as root) the folder is read-only: the
    // save fails, says so, keeps the file and the unsaved state.
    for (const rlim_t grenze : {rlim_t{0}, rlim_t{100}, RLIM_INFINITY}) {
        if (grenze == RLIM_INFINITY) {
            if (::geteuid() == 0) continue;
            ::chmod(Pfad("").c_str(), 0500);
        }
        d.Geaendert = true;
        meldungen_.clear();
        bool ok;
        {
            hosttest::Dateigrenze g(grenze);
            ok = d.Speichern(ModusNormal);
        }
        ::chmod(Pfad("").c_str(), 0700);
        EXPECT_FALSE(ok) << grenze;
        EXPECT_TRUE(d.Geaendert);
        EXPECT_EQ(Nummern(), std::vector<int>{TxtSpeichernFehlgeschlagen});
        EXPECT_EQ(Lesen(datei_), vorher) << grenze;
        // No new file is left, nor those of the saves killed above.
        EXPECT_EQ(NeueDateien(Pfad("")), 0) << grenze;
    }
}

TEST_F(DateiTest, BekanntgebenUndLandSpec) {
    Starten(hosttest::Katalog());
    auto z = hosttest::StandardZeilen();
    z[7] = "Spec_Inhalt=AT";
    TDatei& d = Oeffnen(z);
    EXPECT_EQ(LandSpec, "AT");  // from the file's header
    LandSpec = "";
    d.Bekanntgeben();
    EXPECT_EQ(LandSpec, "AT");  // basis answers AT, the converter an empty text
    EXPECT_EQ(Wert("TUMW", "ZAEHLER").substr(0, 14), "ML=1;DK=1;GV=2");
    d.KonvertiertLesen();
    EXPECT_EQ(Wert("TUMW", "ZAEHLER").substr(0, 27), "ML=2;DK=2;GV=3;LK=1;GE=1;IP");
    EXPECT_EQ(d.KopfWert("PRODUKT_NAME"), "kal-dor KIVO-T");
    EXPECT_EQ(d.KopfWert("SOFTWARE_REVISION"), "3");
    EXPECT_EQ(d.KopfBezeichnung("SOFTWARE_REVISION"), "UNBEKANNTER_PARAMETER");
    EXPECT_EQ(d.KopfBezeichnung("SOFTWARE_VERSION"), "Software-Version");
}

TEST_F(DateiTest, ModulListeUndBindungsfehler) {
    Starten(hosttest::Katalog("", "KIVO-T_1.01_M1=TDEFEKT_1.00\r\nKIVO-T_1.01_M2=TBASIS_1.00\r\n"));
    auto z = hosttest::StandardZeilen();
    z[2] = "Version=1.01";
    const std::string p = KvpSchreiben("p.kvp", z);
    Datei->Dateiname = p;
    EXPECT_FALSE(Datei->Oeffnen());
    EXPECT_EQ(Nummern(), std::vector<int>{52});
    EXPECT_EQ(Texte()[0], "Modul TDEFEKT_1.00 konnte nicht geladen werden!\n"
                          "In kivotest_defekt.dll fehlt die Funktion GetExportEinheit.");
    meldungen_.clear();
    z[2] = "Version=9.9";
    Starten(hosttest::Katalog());
    Datei->Dateiname = KvpSchreiben("p.kvp", z);
    EXPECT_FALSE(Datei->Oeffnen());
    EXPECT_EQ(Texte(), std::vector<std::string>{"Das Gerät KIVO-T in Version 9.9 wird nicht unterstützt."});
}

TEST_F(DateiTest, ModulNeuLadenGibtFrischeGlobaleUndLiestDenStandard) {
    Starten(hosttest::Katalog());
    fs::create_directories(Programm() + "DE/KIVO-T/1.00");
    auto std = hosttest::StandardZeilen();
    std[5] = "ALLGEMEIN.NAME=Aus dem Standard";
    KvpSchreiben(Programm() + "DE/KIVO-T/1.00/Standard.KVP", std);
    TDatei& d = Oeffnen();
    d.Bekanntgeben();
    TDLLModul* alt = d.ModulMitName("TBASIS");
    EXPECT_EQ(alt->ParamInhaltVonName("ZAEHLER").substr(0, 4), "ML=1");
    const std::string pfad = alt->Bibliothek().path();
    TDLLModul* neu = d.ModulNeuLaden(alt);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(d.Module[0].get(), neu);
    EXPECT_EQ(neu->ParamInhaltVonName("ALLGEMEIN.NAME"), "Aus dem Standard");
    EXPECT_EQ(neu->ParamInhaltVonName("ZAEHLER").substr(0, 4), "ML=0");  // a fresh library
    EXPECT_EQ(d.ModulNeuLaden(nullptr), nullptr);
}

TEST_F(DateiTest, EinheitenAnwendenMeldetGeaenderteEinheiten) {
    Starten(hosttest::Katalog());
    auto z = hosttest::StandardZeilen();
    z.push_back("[Basissystem_Sysmanager]");
    TDatei& d = Oeffnen();
    platform::IniFile ini(datei_);
    ini.writeString("Basissystem_SysManager", "Auswahl_Einheit_Energie_Inhalt", "8");
    ini.writeString("Basissystem_SysManager", "Auswahl_Einheit_Dichte_Inhalt", "5");
    ini.updateFile();
    d.EinheitenAnwenden();
    EXPECT_EQ(Wert("TBASIS", "EMPFANGEN"), "E7>8;");
    EXPECT_EQ(Wert("TUMW", "EMPFANGEN"), "E7>8;");
}

// A unit choice of 0 is no unit: it moves no module's unit to 0.
TEST_F(DateiTest, EinheitenAnwendenMeldetKeineEinheitNull) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    platform::IniFile ini(datei_);
    for (const char* s : {"Energie", "Brennwert", "Leistung", "Dichte"})
        ini.writeString("Basissystem_SysManager", std::string("Auswahl_Einheit_") + s + "_Inhalt", "0");
    ini.writeString("Basissystem_SysManager", "Auswahl_Einheit_Leistung_Inhalt", "18");
    ini.updateFile();
    d.EinheitenAnwenden();
    EXPECT_EQ(Wert("TBASIS", "EMPFANGEN"), "E14>18;");
    EXPECT_EQ(Wert("TUMW", "EMPFANGEN"), "E14>18;");
}

TEST_F(DateiTest, EinheitenAusDemGelesenenSatzNurSolangeSeineDateiUnveraendertIst) {
    Starten(hosttest::Katalog());
    datei_ = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    auto einheit = [&](const char* wert) {
        platform::IniFile ini(datei_);
        ini.writeString("Basissystem_SysManager", "Auswahl_Einheit_Energie_Inhalt", wert);
        ini.updateFile();
        Datei->PruefsummeAnhaengen(datei_);
    };
    einheit("8");
    Datei->Dateiname = datei_;
    GelesenerSatz gelesen;
    ASSERT_TRUE(Datei->Oeffnen(&gelesen));
    EXPECT_TRUE(gelesen.Aktuell(datei_));
    Datei->EinheitenAnwenden(&gelesen);
    EXPECT_EQ(Wert("TBASIS", "EMPFANGEN"), "E7>8;");
    // Written since it was read: the file counts.
    einheit("9");
    EXPECT_FALSE(gelesen.Aktuell(datei_));
    Datei->EinheitenAnwenden(&gelesen);
    EXPECT_EQ(Wert("TBASIS", "EMPFANGEN"), "E7>8;E7>9;");
    EXPECT_FALSE(GelesenerSatz{}.Aktuell(datei_));
}

TEST_F(DateiTest, KommandozeileOhneSchalterUndMitR) {
    const std::string p = KvpSchreiben("p.kvp", hosttest::StandardZeilen());
    // Only a parameter that is exactly the switch opens read-only.
    struct Fall { std::vector<std::string> parameter; bool nurLesen; };
    const Fall faelle[] = {{{p, "x-Ry"}, false}, {{"/daten/field-records/a.kvp"}, false},
                           {{p, "-r"}, true}, {{p, "-R"}, true}, {{p, "-rx"}, false}};
    for (const Fall& f : faelle) {
        Starten(hosttest::Katalog(), f.parameter);
        EXPECT_EQ(Datei->NurLesen, f.nurLesen) << f.parameter.back();
    }
    Starten(hosttest::Katalog(), {p, "x-nSued", "-nNord"});
    auto e = KommandozeileBearbeiten({p, "x-nSued", "-nNord"});
    EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::Anzeigen);
    EXPECT_EQ(DatensatzName, "Nord");
    EXPECT_EQ(e.Version, "1.00");
    // The file must come first: "-r" is taken as the file name.
    Starten(hosttest::Katalog(), {"-r", p});
    e = KommandozeileBearbeiten({"-r", p});
    EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::OhneDatei);
    Starten(hosttest::Katalog(), {});
    EXPECT_EQ(KommandozeileBearbeiten({}).Aktion, Kommandozeilenergebnis::Schritt::Assistent);
    // A bad checksum: string 53, then 49, and the program ends.
    std::string b = Lesen(p);
    b[b.find("Nord")] = 'S';
    Schreiben(p, b);
    Starten(hosttest::Katalog(), {p, "-p"});
    meldungen_.clear();
    e = KommandozeileBearbeiten({p, "-p"});
    EXPECT_EQ(e.Aktion, Kommandozeilenergebnis::Schritt::Beenden);
    EXPECT_EQ(Nummern(), (std::vector<int>{53, 49}));
}

// Opening, saving and the container steps report module by module, and end each step.
TEST_F(DateiTest, FortschrittJeModul) {
    std::vector<std::string> ereignisse;
    UI().FortschrittZeigen = [&](const Fortschritt& f) {
        ereignisse.push_back(std::to_string(static_cast<int>(f.Schritt)) + ":" + f.Modul + ":" +
                             std::to_string(f.Nummer) + "/" + std::to_string(f.Anzahl));
    };
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    ASSERT_TRUE(d.Speichern(ModusNormal));
    d.BinaerSchreiben();
    Starten(hosttest::Katalog());
    Datei->Dateiname = datei_;
    ASSERT_TRUE(Datei->BinaerLesen());
    EXPECT_EQ(ereignisse, (std::vector<std::string>{
                              "0:TBASIS:0/2", "0:TUMW:1/2", "0::2/2",   // open
                              "1:TBASIS:0/2", "1:TUMW:1/2", "1::2/2",   // save
                              "3:TBASIS:0/2", "3:TUMW:1/2", "3::2/2",   // container written
                              "4:TBASIS:0/2", "4:TUMW:1/2", "4::2/2"}));  // and read
}

// One document for the whole save gives the bytes the modules wrote when each of them
// read and rewrote the file: the same header, sections, order and trailer.
TEST_F(DateiTest, EinDokumentJeSpeichernGibtDieBytesDesSpeichernsUeberDiePlatte) {
    Starten(hosttest::Katalog());
    TDatei& d = Oeffnen();
    d.Module[0]->Parameter[0]->Kinder[0]->SetInhalt("Station Süd");
    for (const auto& m : d.Module) EXPECT_TRUE(platform::usesIniDocuments(m->InstanzHandle()));
    for (int modus : {ModusNormal, ModusStandard}) {
        ASSERT_TRUE(d.Speichern(modus));
        EXPECT_EQ(Lesen(datei_), hosttest::SpeichernUeberDiePlatte(d, Pfad("platte.kvp"), modus));
    }
    // Opening reads the one document: the values come back.
    Starten(hosttest::Katalog());
    Datei->Dateiname = datei_;
    ASSERT_TRUE(Datei->Oeffnen());
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Süd");
}

// A module that reads and writes the file by its own code finds it on disk as the
// modules before it left it, and what it wrote is in the saved set.
TEST_F(DateiTest, EinModulMitEigenemDateizugriffSiehtDieDateiAufDerPlatte) {
    std::string katalog = hosttest::Katalog();
    katalog.replace(katalog.find("kivotest_umwerter.dll"), 21, "kivotest_fremd.dll");
    Starten(katalog);
    TDatei& d = Oeffnen();
    EXPECT_FALSE(platform::usesIniDocuments(d.ModulMitName("TUMW")->InstanzHandle()));
    EXPECT_EQ(Wert("TUMW", "FAKTOR"), "2,5");  // read from the file itself
    d.Module[0]->Parameter[0]->Kinder[0]->SetInhalt("Station Ost");
    ASSERT_TRUE(d.Speichern(ModusNormal));
    const std::string gespeichert = Lesen(datei_);
    EXPECT_EQ(gespeichert, hosttest::SpeichernUeberDiePlatte(d, Pfad("platte.kvp"), ModusNormal));
    EXPECT_NE(gespeichert.find("[TUMW_Werte]\r\nIMP_DRUCK=1.10.3\r\n"), std::string::npos);
    EXPECT_NE(gespeichert.find("ALLGEMEIN.NAME=Station Ost\r\n"), std::string::npos);
    Starten(katalog);
    Datei->Dateiname = datei_;
    ASSERT_TRUE(Datei->Oeffnen());
    EXPECT_EQ(Wert("TBASIS", "ALLGEMEIN.NAME"), "Station Ost");
    EXPECT_EQ(Wert("TUMW", "FAKTOR"), "2,5");
}

// The test module finds names by a pass for the first few asked and by an index after
// that; both give the first parameter of a name, compared without case, and see a
// parameter added after its name was asked for in vain.
TEST_F(DateiTest, NamenDesTestmodulsVorUndNachDemIndex) {
    Starten(hosttest::Katalog());
    auto z = hosttest::StandardZeilen();
    z[14] = "IMP_WEG=1.99.3";  // an export that is not there: the check deletes the link
    TDatei& d = Oeffnen(z);
    const std::string unbekannt = "<UNBEKANNTER PARAMETER>";
    TDLLModul* umw = d.ModulMitName("TUMW");
    EXPECT_EQ(umw->ParamInhaltVonName("NACHTRAG"), unbekannt);
    d.AlleVerknuepfungenPruefen();  // the first deleted link adds NACHTRAG
    EXPECT_EQ(umw->ParamInhaltVonName("NACHTRAG"), "1");
    EXPECT_EQ(umw->ParamInhaltVonName("nachtrag"), "1");
    struct Fall {
        const char* name;
        std::string wert;
    };
    const Fall faelle[] = {{"ALLGEMEIN.NAME", "Station Nord"},
                           {"allgemein.name", "Station Nord"},
                           {"ALLGEMEIN.SERIE", "4711"},
                           {"Archiv.Groesse", "20"},
                           {"ARCHIV.ANZAHL", "0"},
                           {"ALLGEMEIN.EINHEIT", "7"},
                           {"Spec_Inhalt", ""},
                           {"GIBT.ES.NICHT", unbekannt},
                           {"ALLGEMEIN.EXPERTE", "0"},
                           {"Auswahl_Einheit_Dichte_Inhalt", "5"},
                           {"ALLGEMEIN.NAMEN", unbekannt},
                           {"ALLGEMEIN.NAM", unbekannt}};
    TDLLModul* basis = d.ModulMitName("TBASIS");
    for (int runde = 0; runde < 2; ++runde)  // the names outnumber those kept from a pass
        for (const Fall& f : faelle) EXPECT_EQ(basis->ParamInhaltVonName(f.name), f.wert) << f.name << " " << runde;
}
