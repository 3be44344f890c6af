// Link check, link texts and the choice list of imports.
#include "Testumgebung.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <dlfcn.h>

using namespace host;
using hosttest::HostTest;

namespace {

// Fixture for a two-module set, TBASIS as the source of exports and TUMW as the converter whose
// imports are under test. Its helpers go through Datei, so a test calls Oeffnen before it uses any
// of them. The two tests at the end load a copied library directly and need none of the helpers.
class VerknuepfungTest : public HostTest {
protected:
    // Writes p.kvp from the standard lines with the converter's section replaced by the given
    // entries, then opens it. The links are therefore stored values that the host has not checked
    // yet.
    void Oeffnen(const std::vector<std::string>& umwerter) {
        Starten(hosttest::Katalog());
        auto z = hosttest::StandardZeilen();
        // Keeps the first eleven standard lines and drops the rest, so the [TUMW_Werte] section
        // added next is the one the test filled. The number depends on the layout of
        // StandardZeilen and has to move with it.
        z.resize(11);
        z.push_back("[TUMW_Werte]");
        for (const auto& l : umwerter) z.push_back(l);
        Datei->Dateiname = KvpSchreiben("p.kvp", z);
        ASSERT_TRUE(Datei->Oeffnen());
    }
    // Dereferences the look-up at once, so it needs an open set in which TUMW is loaded.
    TDLLModul& Umw() { return *Datei->ModulMitName("TUMW"); }
    // Asks the module's own export with length-prefixed strings and so returns the raw link, such
    // as "@1.10.3". ParamInhaltVonName returns the resolved text instead, such as "Druck".
    std::string Wert(const char* name) {
        ShortText n(name);
        ShortPuffer s;
        Umw().E.GetParamInhaltFromName(n.b, s.b);
        return s.text();
    }
    // Searches the direct children of the top-level parameters and returns the first match by
    // caption, or null. The module's tree owns the object, so the pointer must not outlive a
    // rebuild of that tree.
    TDLLParameter* Finde(const std::string& bez) {
        for (auto& p : Umw().Parameter)
            for (auto& k : p->Kinder)
                if (k->Bezeichnung() == bez) return k.get();
        return nullptr;
    }
};

} // namespace

TEST_F(VerknuepfungTest, FehlendeExporteUndFremdeEinheitenWerdenGeloescht) {
    // A link reads module.data point.unit. IMP_TEMP names export 11 with unit 4 while the base
    // module offers 1.11.5, and data point 99 is not among its exports. IMP_FREI is unlinked from
    // the start and must not turn up in the message.
    Oeffnen({"IMP_DRUCK=1.10.3", "IMP_TEMP=1.11.4", "IMP_WEG=1.99.3", "IMP_ZAEHLER=1.12.20",
             "IMP_FREMD=9.1.1", "IMP_FREI=0.0.0"});
    // Taken before the check, because the "IP=" count in this text is what shows later that the
    // base module was visited again.
    const std::string ipVorher = Datei->ModulMitName("TBASIS")->ParamInhaltVonName("ZAEHLER");
    EXPECT_TRUE(Datei->AlleVerknuepfungenPruefen());  // the converter grew a parameter
    EXPECT_EQ(Wert("IMP_DRUCK"), "@1.10.3");   // unchanged
    EXPECT_EQ(Wert("IMP_TEMP"), "@1.11.5");    // accepts the new unit: relinked, no message
    EXPECT_EQ(Wert("IMP_WEG"), "@0.0.0");      // export gone
    EXPECT_EQ(Wert("IMP_ZAEHLER"), "@0.0.0");  // unit 21 refused
    EXPECT_EQ(Wert("IMP_FREMD"), "@9.1.1");    // module not loaded: left alone
    // One message covers both deletions of the module; the relinked import and the one to module 9
    // add none.
    ASSERT_EQ(meldungen_.size(), 1u);
    EXPECT_EQ(meldungen_[0].Art, MeldungsArt::Info);
    EXPECT_EQ(meldungen_[0].Text,
              "Modul: Testumwerter V1.00\n\nFolgende Verknüpfungen wurden gelöscht:\n"
              "\nWeggefallener Eingang\nZähler-Eingang (wegen Änderung der Einheit)");
    // The changed structure restarted the check at the first module.
    const std::string ipNachher = Datei->ModulMitName("TBASIS")->ParamInhaltVonName("ZAEHLER");
    EXPECT_NE(ipVorher, ipNachher);
    // If "IP=" were missing, find would give npos and substr would throw, so the test would fail
    // here instead of comparing the wrong text.
    EXPECT_EQ(ipNachher.substr(ipNachher.find("IP=")), "IP=2");
    // A second check finds nothing more.
    meldungen_.clear();
    EXPECT_FALSE(Datei->AlleVerknuepfungenPruefen());
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(VerknuepfungTest, LinksDieDieKriterienNichtMehrErfuellenWerdenGeloescht) {
    // Druck-Eingang asks for Datentyp 7; the counter reading has 3, the reserve is
    // offered to nobody. A parenthesized export is offered and stays.
    Oeffnen({"IMP_DRUCK=1.12.21", "IMP_TEMP=1.14.3", "IMP_FREI=1.13.3", "IMP_ZAEHLER=1.12.21"});
    Datei->AlleVerknuepfungenPruefen();
    EXPECT_EQ(Wert("IMP_DRUCK"), "@0.0.0");
    EXPECT_EQ(Wert("IMP_TEMP"), "@1.14.3");
    EXPECT_EQ(Wert("IMP_FREI"), "@0.0.0");
    EXPECT_EQ(Wert("IMP_ZAEHLER"), "@1.12.21");
    ASSERT_EQ(meldungen_.size(), 1u);
    // Deletions for unmet criteria list the bare caption; the added reason in parentheses belongs
    // to a refused unit.
    EXPECT_EQ(meldungen_[0].Text,
              "Modul: Testumwerter V1.00\n\nFolgende Verknüpfungen wurden gelöscht:\n"
              "\nDruck-Eingang\nFreier Eingang");
    meldungen_.clear();
    EXPECT_FALSE(Datei->AlleVerknuepfungenPruefen());
    EXPECT_TRUE(meldungen_.empty());
}

TEST_F(VerknuepfungTest, EinGeloeschterLinkMitEinzahl) {
    Oeffnen({"IMP_WEG=1.98.3"});
    Datei->AlleVerknuepfungenPruefen();
    ASSERT_EQ(meldungen_.size(), 1u);
    // A single deletion has a message number of its own, so the number is compared here and not
    // the wording.
    EXPECT_EQ(meldungen_[0].Nummer, 180);
}

TEST_F(VerknuepfungTest, LinkTexteWerdenAufgeloest) {
    Oeffnen({"IMP_DRUCK=1.10.3", "IMP_FREMD=7.12.3", "IMP_FREI=0.0.0", "REF_DRUCK=1.2"});
    EXPECT_EQ(Umw().ParamInhaltVonName("IMP_DRUCK"), "Druck");
    EXPECT_EQ(Umw().ParamInhaltVonName("IMP_FREMD"), "<ungültiger Verweis>");
    EXPECT_EQ(Umw().ParamInhaltVonName("IMP_FREI"), "<unbelegt>");
    EXPECT_EQ(Finde("Druck-Eingang")->Inhalt(), "Druck");
    EXPECT_EQ(Finde("Druckbezug")->Inhalt(), "Stationsname");  // reference 1.2
    struct Fall {
        const char* text;
        // Selects the form of the link: the cases with 1 are export links, whose empty form is
        // "0.0.0", and those with 3 are parameter references, whose empty form is "0.0".
        int art;
        const char* ergebnis;
    } faelle[] = {{"7", 1, "7"},        {"0.0.0", 1, "<unbelegt>"}, {"1.10", 1, "Druck"},
                  {"1.11.5", 1, "Temperatur"}, {"0.0", 3, "<unbelegt>"}, {"5.3", 3, "<ungültiger Verweis>"}};
    // A text without a dot comes back unchanged, and "1.10" resolves to "Druck" although it has no
    // unit part.
    for (const Fall& f : faelle) EXPECT_EQ(VerweisAufloesen(Umw(), f.text, f.art), f.ergebnis) << f.text;
    // A part that is not a number raises an error and does not count as an invalid reference.
    EXPECT_THROW(VerweisAufloesen(Umw(), "x.1.3", 1), KonvertierungsFehler);
    // Preset to 9 so that an output left unwritten shows up in the sum below.
    std::uint16_t m = 9, d = 9, e = 9;
    Finde("Druck-Eingang")->VerknuepfterExport(m, d, e);
    // Packs the three parts into one number: 1 * 10000 + 10 * 100 + 3 = 11003 for the link 1.10.3.
    EXPECT_EQ(m * 10000 + d * 100 + e, 11003);
}

TEST_F(VerknuepfungTest, AuswahlListeEinesImports) {
    Oeffnen({});
    std::vector<std::string> l;
    Finde("Druck-Eingang")->MoeglicheInhalte(l);
    // "0.0.0", the plain matches, "-", then the parenthesized ones unwrapped;
    // an export with vorhanden=0 is never offered.
    EXPECT_EQ(l, (std::vector<std::string>{"0.0.0", "1.10.3", "1.11.5", "6.20.30", "-", "1.14.3"}));
    // The list from the call before is passed in again, so this also checks that old entries are
    // replaced. Without parenthesized matches there is no "-" entry either.
    Finde("Zähler-Eingang")->MoeglicheInhalte(l);
    EXPECT_EQ(l, (std::vector<std::string>{"0.0.0", "1.12.21"}));
    struct Fall {
        // Each entry is a key with a comma-separated list of accepted values. The cases show that
        // case and blanks do not matter, that the unknown key "Fremd" excludes nothing, and that
        // no criteria at all match every offered export.
        std::vector<std::string> kriterien;
        std::vector<std::string> treffer;
    } faelle[] = {
        {{}, {"1.10.3", "1.11.5", "1.12.21", "(1.14.3)"}},
        {{"Datentyp= 3 , 9"}, {"1.12.21"}},
        {{"DATENTYP=7", "Fremd=1"}, {"1.10.3", "1.11.5", "(1.14.3)"}},
        {{"Datentyp=5"}, {}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> t;
        // At this level a parenthesized export keeps its parentheses; MoeglicheInhalte is what
        // unwraps it and puts it behind the "-".
        Datei->ModulMitName("TBASIS")->ExportWerteLesen(f.kriterien, t);
        EXPECT_EQ(t, f.treffer);
    }
    Finde("Druckbezug")->MoeglicheInhalte(l);
    // Guards the indexing below. Only the head of the list is pinned: the empty reference, then
    // parameter 2 of module 1.
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], "0.0");
    EXPECT_EQ(l[1], "1.2");
}

TEST_F(VerknuepfungTest, SichtbarkeitNachBenutzerprofil) {
    Oeffnen({});
    TDLLModul& b = *Datei->ModulMitName("TBASIS");
    std::vector<std::string> seiten;
    // All top-level parameters add to one list, in which "&Allgemein" and "Allgemein" stay two
    // separate pages.
    for (auto& p : b.Parameter) p->SeitenSammeln(seiten);
    EXPECT_EQ(seiten, (std::vector<std::string>{"&Allgemein", "Allgemein", "Archiv"}));
    // Records each row with one '>' per level, so ">Expertenwert" is a row at depth 1.
    struct Ziel : TZeilenZiel {
        std::vector<std::string> zeilen;
        void ZeileHinzufuegen(int, int tiefe, const std::string& bez, const std::string&,
                              TDLLParameter*) override {
            zeilen.push_back(std::string(tiefe, '>') + bez);
        }
    };
    for (int profil : {0, 1, 2}) {
        Einstellungen->UserProfil = profil;
        // Repeated for each profile before the page is filled, since the row looked for lies below
        // the top level and shows only under an open parent.
        b.BaumZustandSetzen(0);  // open all
        Ziel z;
        const int n = b.SeiteFuellen(z, "&Allgemein");
        const bool experte = std::find(z.zeilen.begin(), z.zeilen.end(), ">Expertenwert") != z.zeilen.end();
        EXPECT_EQ(experte, profil > 0) << profil;
        EXPECT_EQ(n, static_cast<int>(z.zeilen.size()));
    }
    std::vector<TDatensatz> druck;
    // Runs with profile 2, the value left by the loop above.
    for (auto& p : b.Parameter) p->DruckZeilenSammeln(b.Bezeichnung, "", druck);
    ASSERT_FALSE(druck.empty());
    EXPECT_EQ(druck[0].Gruppe, "Allgemeines");
    EXPECT_EQ(druck[0].Bezeichnung, "Stationsname");
}

// A long import list: the length announced is the length written, cut at what a
// Word can announce, so the host's buffer of that length plus one holds it.
TEST_F(VerknuepfungTest, LangeImportlisteBleibtImAngekuendigtenPuffer) {
    // A copy under another file name is a separate library to dlopen, with static data of its own,
    // so the settings made here do not meet an instance loaded from the original file.
    const std::string so = Pfad("kivotest_gross_2.so");
    std::filesystem::copy_file(std::string(KIVO_BIN_DIR) + "/kivotest_gross_1.so", so);
    for (int importe : {10, 5000}) {
        ::setenv("KIVOTEST_IMPORTE", std::to_string(importe).c_str(), 1);
        ::setenv("KIVOTEST_IMPORTZIEL", "101", 1);
        // The variables are set just for the load and removed right after it, so they must be read
        // while the library loads, and later loads do not inherit them.
        void* h = ::dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
        ::unsetenv("KIVOTEST_IMPORTE");
        ::unsetenv("KIVOTEST_IMPORTZIEL");
        ASSERT_NE(h, nullptr) << ::dlerror();
        auto laenge = reinterpret_cast<std::uint16_t (*)()>(::dlsym(h, "GetLaengeImportPListe"));
        auto liste = reinterpret_cast<void (*)(char*)>(::dlsym(h, "GetImportPListe"));
        ASSERT_TRUE(laenge && liste);
        const std::size_t n = laenge();
        // Room for the text, its terminator and 64 guard bytes; a write past the announced length
        // would change a '#'.
        std::vector<char> puffer(n + 1 + 64, '#');
        liste(puffer.data());
        EXPECT_EQ(std::strlen(puffer.data()), n) << importe;
        EXPECT_TRUE(std::all_of(puffer.begin() + static_cast<std::ptrdiff_t>(n + 1), puffer.end(),
                                [](char c) { return c == '#'; }));
        // The first entry with its line end takes 11 characters, so 17 reach into the second. With
        // 5000 imports the length stands at 65535, the largest value the 16-bit result can hold.
        if (importe == 10) EXPECT_EQ(std::string(puffer.data(), 17), "1:101.1.3\r\n2:101.");
        else EXPECT_EQ(n, 0xFFFFu);
        ::dlclose(h);
    }
}

// The large test module answers for each of its parameters on its own: names,
// captions and values across digit counts, the block's child list, look-ups by
// name, values read (ANSI, first key wins), the image and the save.
TEST_F(VerknuepfungTest, GrossmodulAntwortetJedemParameter) {
    const std::string so = Pfad("kivotest_gross_3.so");
    std::filesystem::copy_file(std::string(KIVO_BIN_DIR) + "/kivotest_gross_1.so", so);
    constexpr int anzahl = 1001;  // numbers 0 .. 1000
    ::setenv("KIVOTEST_PARAMETER", std::to_string(anzahl).c_str(), 1);
    void* h = ::dlopen(so.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::unsetenv("KIVOTEST_PARAMETER");
    ASSERT_NE(h, nullptr) << ::dlerror();
    auto fn = [&](const char* name) {
        void* f = ::dlsym(h, name);
        EXPECT_NE(f, nullptr) << name;
        return f;
    };
    // The module fills a length-prefixed string: byte 0 holds the length and the text starts at
    // byte 1, which limits it to 255 bytes.
    auto text = [&](const char* name, std::int32_t nr) {
        ShortPuffer s;
        reinterpret_cast<void (*)(std::int32_t, std::uint8_t*)>(fn(name))(nr, s.b);
        return std::string(reinterpret_cast<const char*>(s.b + 1), s.b[0]);
    };
    auto liste = [&](std::int32_t nr) {
        const auto n = reinterpret_cast<std::int32_t (*)(std::int32_t)>(fn("GetLaengePBlockPListe"))(nr);
        std::vector<char> p(static_cast<std::size_t>(n) + 1 + 16, '#');
        reinterpret_cast<void (*)(std::int32_t, char*)>(fn("GetPBlockPListe"))(nr, p.data());
        EXPECT_EQ(std::strlen(p.data()), static_cast<std::size_t>(n)) << nr;
        EXPECT_TRUE(std::all_of(p.begin() + n + 1, p.end(), [](char c) { return c == '#'; })) << nr;
        return std::string(p.data());
    };
    std::string kinder;
    // Number 0 is the block and its children are 1 to 1001, so WERT.i is parameter i + 1
    // throughout this test.
    for (int i = 1; i <= anzahl; ++i) kinder += std::to_string(i) + "\r\n";
    EXPECT_EQ(liste(0), kinder);
    EXPECT_EQ(liste(1), "");
    EXPECT_EQ(text("GetInhalt", 0), "1001 Eintr\xe4ge");
    for (int i : {0, 8, 9, 10, 99, 100, 998, 999, 1000}) {
        const std::string z = std::to_string(i);
        EXPECT_EQ(text("GetBezeichnungLaufzeit", i + 1), "WERT." + z);
        EXPECT_EQ(text("GetInhalt", i + 1), "Inhalt des Parameters Nummer " + z + " mit Text");
        EXPECT_EQ(text("GetRegisterseite", i + 1), "Werte");
        ShortPuffer s;
        reinterpret_cast<void (*)(std::int32_t, std::uint8_t, std::uint8_t*)>(fn("GetBezeichnung"))(i + 1, 0, s.b);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.b + 1), s.b[0]), "Wert " + z);
    }
    auto nachName = [&](const char* name) {
        ShortText n(name);
        ShortPuffer s;
        reinterpret_cast<void (*)(const std::uint8_t*, std::uint8_t, std::uint8_t*)>(
            fn("GetParamBezeichnungFromName"))(n.b, 0, s.b);
        return std::string(reinterpret_cast<const char*>(s.b + 1), s.b[0]);
    };
    // Look-up ignores case but wants the exact number: 1001 is one past the last, "010" is not 10,
    // and the eleven-digit number must not wrap round to a valid one.
    const std::pair<const char*, const char*> namen[] = {
        {"WERT.0", "Wert 0"},  {"wert.1000", "Wert 1000"}, {"Wert.10", "Wert 10"},
        {"WERTE", "Werte"},    {"zaehler", "Z\xe4hler"},     {"WERT.1001", "<UNBEKANNTER PARAMETER>"},
        {"WERT.010", "<UNBEKANNTER PARAMETER>"}, {"WERT.", "<UNBEKANNTER PARAMETER>"},
        {"WERT.1x", "<UNBEKANNTER PARAMETER>"},  {"WERT.99999999999", "<UNBEKANNTER PARAMETER>"},
    };
    for (int runde = 0; runde < 2; ++runde)  // the second after the index is built
        for (const auto& [name, bez] : namen) EXPECT_EQ(nachName(name), bez) << name;

    // Read: ANSI bytes become UTF-8, the first of equal keys wins, a longer value fits.
    const std::string lang(300, 'x');
    const std::string ini = Pfad("g.ini");
    platform::writeFileAtomic(ini, "[GROSS3_Werte]\r\nwert.5=\xe4u\r\nWERT.5=zweiter\r\nWERT.6=" + lang +
                                 "\r\nWERT.7=\r\n");
    reinterpret_cast<void (*)(const char*, std::int32_t)>(fn("Lesen"))(ini.c_str(), 0);
    EXPECT_EQ(text("GetInhalt", 6), "\xe4u");
    // Of the 300 characters read, 255 come back, the most a length byte can state.
    EXPECT_EQ(text("GetInhalt", 7), lang.substr(0, 255));
    // A key that is present but empty replaces the default with an empty value.
    EXPECT_EQ(text("GetInhalt", 8), "");
    // The image: a count of two bytes, then each value as ANSI of at most 255 bytes.
    const auto bildLaenge = reinterpret_cast<std::int32_t (*)()>(fn("GetLaengeBinaer"))();
    std::vector<std::uint8_t> bild(static_cast<std::size_t>(bildLaenge));
    reinterpret_cast<void (*)(std::uint8_t*, std::int32_t)>(fn("GetBinaer"))(bild.data(), bildLaenge);
    std::size_t erwartet = 2;
    // Each value takes a length byte plus its text. The default text has 38 characters besides its
    // number, so WERT.0 takes 1 + 38 + 1 = 40 bytes. WERT.5, 6 and 7 take 3, 256 and 1 as read
    // above.
    for (int i = 0; i < anzahl; ++i)
        erwartet += 1 + (i == 5 ? 2 : i == 6 ? 255 : i == 7 ? 0 : 38 + std::to_string(i).size());
    erwartet += 1;  // ZAEHLER, empty
    EXPECT_EQ(static_cast<std::size_t>(bildLaenge), erwartet);
    ASSERT_GT(bild.size(), 2u);
    // The count is stored low byte first and includes ZAEHLER: 1002 is 0xEA, 0x03.
    EXPECT_EQ(bild[0] | bild[1] << 8, anzahl + 1);
    std::size_t pos = 2;
    // Steps over WERT.0 to WERT.4 by their length bytes, 5 * 40 bytes, and lands on the length
    // byte of WERT.5 at 202.
    for (int i = 0; i < 5; ++i) pos += 1 + bild[pos];
    ASSERT_EQ(bild[pos], 2);
    EXPECT_EQ(bild[pos + 1], 0xE4);
    // An image taken back: a non-ASCII value is saved as ANSI, the others as they are.
    bild[pos + 2] = 0xFC;  // "äü"
    EXPECT_TRUE(reinterpret_cast<std::uint8_t (*)(const std::uint8_t*, std::int32_t)>(fn("SetBinaer"))(
        bild.data(), bildLaenge));
    EXPECT_EQ(text("GetInhalt", 6), "\xe4\xfc");
    const std::string aus = Pfad("aus.ini");
    reinterpret_cast<void (*)(const char*, std::int32_t)>(fn("Speichern"))(aus.c_str(), 0);
    const std::string gespeichert = platform::readFile(aus);
    // The line ends on both sides make this match the whole entry, not part of a longer value.
    EXPECT_NE(gespeichert.find("\r\nWERT.5=\xe4\xfc\r\n"), std::string::npos);
    EXPECT_NE(gespeichert.find("\r\nWERT.1000=Inhalt des Parameters Nummer 1000 mit Text\r\n"), std::string::npos);
    ::dlclose(h);
}
