// Every shipped standard parametrization, and the new set of every device version of
// the catalogue, typed into as the user types in the module window: into each entry
// the window lets the user edit goes what the window offers (another entry of a list,
// one export per import, numbers at, inside and just past what the entry takes, texts
// at and past their length with umlauts and the device's eight special characters),
// each confirmed as the window confirms it (value set, lists rebuilt on a new
// structure, link check). The set is saved as the save dialog proposes, opened again,
// turned into a container (-prepare) and back (-bin) and opened again: every entry
// shows what the window showed before the save, or a message of the set says why; the
// saved set opened and saved again gives the same bytes.
#include "Satzfaelle.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Modulbefehle.h"
#include "host/core/Satzbefehle.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDLLParameter.h"
#include "host/core/TDatei.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using hosttest::Fall;
using hosttest::FallName;
using hosttest::Faelle;
using hosttest::Programmordner;

// ------------------------------------------------------------------ known deviations

// Kinds of fault known to change a typed value; each is mended on a branch of its own.
enum class Fehlerart {
    Einheitenwechsel,        // a unit change and back leaves numbers in the other unit
    NeuerSatz,               // a new set without a standard holds ids, record numbers and units 0
    ErstesSpeichern,         // the first save is not what the next open writes
    Geraetezeichen,          // $ [ \ ] { | } ~ typed come back as ° Ä Ö Ü ä ö ü ß
    Verknuepfungskriterien,  // a link the import does not accept is kept
    Versionsliste,           // the save dialog does not offer the set's own version
    Konvertierung,           // a version conversion gives import ids twice
    Festpunktgrenzen,        // fixed-point limits read from a file
    Offen,                   // found by this walk, not mended yet
};

const char* Name(Fehlerart a) {
    switch (a) {
    case Fehlerart::Einheitenwechsel: return "unit change";
    case Fehlerart::NeuerSatz: return "new set";
    case Fehlerart::ErstesSpeichern: return "first save";
    case Fehlerart::Geraetezeichen: return "device characters";
    case Fehlerart::Verknuepfungskriterien: return "link criteria";
    case Fehlerart::Versionsliste: return "version list";
    case Fehlerart::Konvertierung: return "conversion";
    case Fehlerart::Festpunktgrenzen: return "fixed-point limits";
    case Fehlerart::Offen: return "open";
    }
    return "?";
}

// Deviations of the kinds above that this walk meets today. Satz is a pattern of the
// test's name, Stelle one of the place: "<module>: <caption path>" of an entry, or
// "[<section>] <key>" of the saved file (* any characters, ? one). A deviation of kind
// Geraetezeichen counts only when the value read is the one typed with the device's
// characters turned into the letters they stand for. Remove the entries of a kind
// once its mend is merged.
struct BekannteAbweichung {
    const char* Satz;
    const char* Stelle;
    Fehlerart Art;
};

// None today: a kind found again goes back in here.
const std::vector<BekannteAbweichung> BekannteAbweichungen;

// ------------------------------------------------------------------ the window's view

// An entry of a module's tree by its places among its siblings, from the top.
using Stelle = std::vector<std::size_t>;

struct Zeile {
    std::string Weg;     // the captions from the top, " / " between them
    std::string Inhalt;  // the content as the window shows it
};

// What the module windows show: every entry the profile does not leave out.
using Anzeige = std::map<std::pair<std::string, Stelle>, Zeile>;

// The content as the window shows it: a link text whose parts are no numbers as the
// plug-in gives it.
std::string Gezeigt(host::TDLLParameter& p) {
    try {
        return p.Inhalt();
    } catch (const host::KonvertierungsFehler&) {
        host::ShortPuffer s;
        p.Modul->E.GetInhalt(p.PNr, s.b);
        return s.text();
    }
}

template <typename Liste>
void Abbilden(const std::string& modul, const Liste& ebene, Stelle& stelle, const std::string& weg, Anzeige& a) {
    for (std::size_t i = 0; i < ebene.size(); ++i) {
        host::TDLLParameter* p = ebene[i].get();
        if (p->Uebersprungen()) continue;
        stelle.push_back(i);
        const std::string w = weg.empty() ? p->Bezeichnung() : weg + " / " + p->Bezeichnung();
        a[{modul, stelle}] = {w, Gezeigt(*p)};
        Abbilden(modul, p->Kinder, stelle, w, a);
        stelle.pop_back();
    }
}

Anzeige Abbild(const host::TDatei& d) {
    Anzeige a;
    for (const auto& m : d.Module) {
        Stelle s;
        Abbilden(m->Name, m->Parameter, s, "", a);
    }
    return a;
}

// The entry at the place, null when there is none or the profile leaves it out.
host::TDLLParameter* Finden(const host::TDLLModul& m, const Stelle& s) {
    host::TDLLParameter* p = nullptr;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == 0 ? s[0] >= m.Parameter.size() : s[i] >= p->Kinder.size()) return nullptr;
        p = i == 0 ? m.Parameter[s[0]].get() : p->Kinder[s[i]].get();
        if (p->Uebersprungen()) return nullptr;
    }
    return p;
}

// Plain entries the window lets the user type into or choose for.
template <typename Liste>
void ZieleSammeln(const Liste& ebene, Stelle& stelle, std::vector<Stelle>& ziele) {
    for (std::size_t i = 0; i < ebene.size(); ++i) {
        host::TDLLParameter* p = ebene[i].get();
        if (p->Uebersprungen()) continue;
        stelle.push_back(i);
        if (!p->Kinder.empty()) {
            ZieleSammeln(p->Kinder, stelle, ziele);
        } else {
            const int art = p->Bearbeitungsart();
            if ((art == 1 || (art >= 3 && art <= 5)) && !p->Zugriffsflag(0)) ziele.push_back(stelle);
        }
        stelle.pop_back();
    }
}

// ------------------------------------------------------------------ typed values

// A number as an entry shows it, its unit after a blank; none for other texts.
std::optional<double> Zahl(const std::string& t) {
    static const std::regex zahl(R"(^(-?[0-9]+)(?:[.,]([0-9]+))?(?: .*)?$)");
    std::smatch m;
    if (!std::regex_match(t, m, zahl)) return std::nullopt;
    return std::stod(m[1].str() + (m[2].matched ? "." + m[2].str() : std::string()));
}

bool IstIPAdresse(const std::string& t) {
    static const std::regex ip(R"(^[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}$)");
    return std::regex_match(t, ip);
}

// Characters as the user types them (UTF-8), counted as the edit field counts them.
std::string Zeichen(const std::vector<const char*>& muster, std::size_t anzahl) {
    std::string t;
    for (std::size_t i = 0; i < anzahl; ++i) t += muster[i % muster.size()];
    return t;
}

const std::vector<const char*> Geraetezeichen = {"S", "t", "r", "a", "n", "g", " ", "[", "1", "]", " ", "$",
                                                 "5", " ", "{", "a", "|", "b", "}", "~", "\\", " "};
const std::vector<const char*> Umlaute = {"G", "r", "ü", "ß", "e", " ", "Ä", "Ö", "Ü", "ä", "ö", "ü",
                                          "ß", "°", " ", "[", "2", "]", "$", "{", "|", "}", "~", "\\"};

// The letters the device reads for its eight characters.
std::string AlsGeraetGelesen(const std::string& t) {
    std::string r;
    for (const char c : t) switch (c) {
        case '$': r += "°"; break;
        case '[': r += "Ä"; break;
        case '\\': r += "Ö"; break;
        case ']': r += "Ü"; break;
        case '{': r += "ä"; break;
        case '|': r += "ö"; break;
        case '}': r += "ü"; break;
        case '~': r += "ß"; break;
        default: r += c;
        }
    return r;
}

// The user at the module windows of the open set.
class Benutzer {
public:
    explicit Benutzer(host::TDatei& d) : datei_(d) {}

    // Types into every entry of every module that the window lets the user edit.
    void AllesEintippen() {
        for (const auto& m : datei_.Module) {
            std::vector<Stelle> ziele;
            Stelle s;
            ZieleSammeln(m->Parameter, s, ziele);
            for (const Stelle& z : ziele) Eintragen(*m, z);
        }
    }

    int Eingaben() const { return eingaben_; }

private:
    // Types the text into the entry and confirms it as the window does; what the entry
    // shows then.
    std::string Eintippen(host::TDLLModul& m, const Stelle& s, const std::string& text) {
        host::TDLLParameter* p = Finden(m, s);
        if (!p) return "<fehlt>";
        ++eingaben_;
        p->SetInhalt(text);
        host::NachAenderung(m, p, true, {});
        p = Finden(m, s);
        return p ? Gezeigt(*p) : "<fehlt>";
    }

    bool Nimmt(host::TDLLModul& m, const Stelle& s, long long zahl) {
        const auto z = Zahl(Eintippen(m, s, std::to_string(zahl)));
        return z && *z == static_cast<double>(zahl);
    }

    // The largest (kleinste: smallest) whole number the entry takes beyond its value,
    // found as a user finds it: typing numbers ever farther out, then halving the gap
    // to the first one refused.
    long long Grenze(host::TDLLModul& m, const Stelle& s, double wert, bool kleinste) {
        static const long long weiter[] = {1, 9, 10, 15, 23, 24, 31, 59, 60, 99, 100, 127, 255, 999, 1000, 9999,
                                           32767, 65535, 99999, 999999, 9999999, 99999999, 999999999,
                                           2147483647LL, 4294967295LL};
        const long long richtung = kleinste ? -1 : 1;
        long long innen = static_cast<long long>(kleinste ? std::ceil(wert) : std::floor(wert));
        std::optional<long long> aussen;
        std::vector<long long> versuche{innen + richtung};
        if (kleinste) versuche.push_back(0);
        for (const long long w : weiter) versuche.push_back(richtung * w);
        if (kleinste) versuche.push_back(-2147483648LL);
        for (const long long v : versuche) {
            if ((v - innen) * richtung <= 0) continue;
            if (!Nimmt(m, s, v)) {
                aussen = v;
                break;
            }
            innen = v;
        }
        if (!aussen) return innen;
        while ((*aussen - innen) * richtung > 1) {
            const long long mitte = innen + (*aussen - innen) / 2;
            if (Nimmt(m, s, mitte)) innen = mitte;
            else aussen = mitte;
        }
        return innen;
    }

    void ZahlEintragen(host::TDLLModul& m, const Stelle& s, double wert, const std::string& inhalt) {
        switch (zaehler_++ % 3) {
        case 0: {
            const long long g = Grenze(m, s, wert, false);
            Eintippen(m, s, std::to_string(g + 1));
            Eintippen(m, s, std::to_string(g));
            break;
        }
        case 1: {
            const long long g = Grenze(m, s, wert, true);
            Eintippen(m, s, std::to_string(g - 1));
            Eintippen(m, s, std::to_string(g));
            break;
        }
        default: {
            // Inside: one more, with two decimals where the entry shows decimals.
            const bool dezimal = inhalt.find_first_of(".,") != std::string::npos;
            if (dezimal) {
                char t[64];
                std::snprintf(t, sizeof t, "%.2f", std::floor(wert) + 1.25);
                std::string text = t;
                std::replace(text.begin(), text.end(), '.', inhalt[inhalt.find_first_of(".,")]);
                Eintippen(m, s, text);
            } else if (!Nimmt(m, s, static_cast<long long>(wert) + 1)) {
                Nimmt(m, s, static_cast<long long>(wert) - 1);
            }
        }
        }
    }

    void TextEintragen(host::TDLLModul& m, const Stelle& s, const std::string& inhalt) {
        // Past the length the field lets the user type (63 characters): the entry
        // keeps what it takes.
        const std::string lang = Eintippen(m, s, Zeichen(Geraetezeichen, 63));
        if (lang == inhalt) return;  // takes no text: typed back as it was
        const std::size_t laenge = lang.size();
        if (zaehler_++ % 2 == 0) Eintippen(m, s, Zeichen(Geraetezeichen, laenge));  // at the length
        else Eintippen(m, s, Zeichen(Umlaute, 63));                                  // past it, with umlauts
    }

    void Eintragen(host::TDLLModul& m, const Stelle& s) {
        host::TDLLParameter* p = Finden(m, s);
        if (!p || !p->Kinder.empty()) return;
        const int art = p->Bearbeitungsart();
        if (p->Zugriffsflag(0)) return;
        const std::string inhalt = Gezeigt(*p);
        if (art == 1) {
            if (IstIPAdresse(inhalt)) {
                Eintippen(m, s, "1.2.3.256");
                Eintippen(m, s, zaehler_++ % 2 ? "10.1.168.192" : "192.168.0.1");
                return;
            }
            // A text entry that holds digits takes letters as well.
            if (Eintippen(m, s, "x") == "x") return TextEintragen(m, s, "x");
            if (const auto z = Zahl(inhalt)) return ZahlEintragen(m, s, *z, inhalt);
            TextEintragen(m, s, inhalt);
            return;
        }
        std::vector<std::string> liste;
        p->MoeglicheInhalte(liste);
        std::vector<std::string> wahl;
        if (art == 3) {
            for (const std::string& e : liste)
                if (!host::GleichOhneCase(e, inhalt)) wahl.push_back(e);
        } else {
            std::uint16_t modul = 0, dp = 0, einheit = 0;
            p->VerknuepfterExport(modul, dp, einheit);
            const std::string jetzt = std::to_string(modul) + "." + std::to_string(dp);
            for (const std::string& e : liste) {
                const std::string vorne = art == 4 ? e.substr(0, e.rfind('.')) : e;
                if (e != "-" && vorne != "0.0" && vorne != jetzt) wahl.push_back(e);
            }
        }
        if (wahl.empty()) return;
        Eintippen(m, s, wahl[zaehler_++ % wahl.size()]);
    }

    host::TDatei& datei_;
    int eingaben_ = 0;
    unsigned zaehler_ = 0;
};

// ------------------------------------------------------------------ comparing

struct Abweichung {
    std::string Stelle, Erwartet, Ist;
};

bool Muster(const char* muster, const std::string& text) {
    // Glob with * and ?.
    std::size_t m = 0, t = 0, stern = std::string::npos, zurueck = 0;
    const std::string mu = muster;
    while (t < text.size()) {
        if (m < mu.size() && (mu[m] == '?' || mu[m] == text[t])) {
            ++m;
            ++t;
        } else if (m < mu.size() && mu[m] == '*') {
            stern = m++;
            zurueck = t;
        } else if (stern != std::string::npos) {
            m = stern + 1;
            t = ++zurueck;
        } else {
            return false;
        }
    }
    while (m < mu.size() && mu[m] == '*') ++m;
    return m == mu.size();
}

const BekannteAbweichung* Bekannt(const std::string& satz, const Abweichung& a) {
    for (const BekannteAbweichung& b : BekannteAbweichungen) {
        if (!Muster(b.Satz, satz) || !Muster(b.Stelle, a.Stelle)) continue;
        if (b.Art == Fehlerart::Geraetezeichen &&
            (a.Ist != AlsGeraetGelesen(a.Erwartet) || a.Ist == a.Erwartet))
            continue;
        return &b;
    }
    return nullptr;
}

// Entries that read otherwise than the window showed them. An entry whose caption a
// message of the reading names is explained by it.
std::vector<Abweichung> Unterschiede(const Anzeige& vorher, const Anzeige& nachher,
                                     const std::vector<std::string>& meldungen) {
    std::vector<Abweichung> out;
    auto gesagt = [&](const std::string& weg) {
        const std::string b = weg.substr(weg.rfind(" / ") == std::string::npos ? 0 : weg.rfind(" / ") + 3);
        return std::any_of(meldungen.begin(), meldungen.end(),
                           [&](const std::string& t) { return !b.empty() && t.find(b) != std::string::npos; });
    };
    for (const auto& [ort, z] : vorher) {
        const std::string stelle = ort.first + ": " + z.Weg;
        const auto n = nachher.find(ort);
        if (n == nachher.end()) {
            out.push_back({stelle, z.Inhalt, "<fehlt>"});
            continue;
        }
        if (n->second.Weg != z.Weg) out.push_back({stelle + " (caption)", z.Weg, n->second.Weg});
        else if (n->second.Inhalt != z.Inhalt && !gesagt(z.Weg)) out.push_back({stelle, z.Inhalt, n->second.Inhalt});
    }
    for (const auto& [ort, z] : nachher)
        if (!vorher.count(ort)) out.push_back({ort.first + ": " + z.Weg, "<fehlt>", z.Inhalt});
    return out;
}

// Keys of the two files that differ.
std::vector<Abweichung> Schluesselunterschiede(const std::string& a, const std::string& b) {
    const auto alt = platform::IniFile::fromBytes(a.substr(0, a.size() - 6));
    const auto neu = platform::IniFile::fromBytes(b.substr(0, b.size() - 6));
    std::vector<Abweichung> out;
    for (const std::string& s : alt.sections())
        for (const std::string& k : alt.sectionKeys(s))
            if (neu.readString(s, k, "<fehlt>") != alt.readString(s, k))
                out.push_back({"[" + s + "] " + k, alt.readString(s, k), neu.readString(s, k, "<fehlt>")});
    for (const std::string& s : neu.sections())
        for (const std::string& k : neu.sectionKeys(s))
            if (alt.readString(s, k, "<fehlt>") == "<fehlt>")
                out.push_back({"[" + s + "] " + k, "<fehlt>", neu.readString(s, k)});
    if (out.empty() && a != b) out.push_back({"(order of the file)", "", ""});
    return out;
}

class Editorpfad : public Programmordner, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        Programmordner::SetUp();
        // The extended profile: the window shows every visible entry.
        Einrichten(GetParam().Sprache, "UserProfil=1\r\n");
    }

    // Reports the deviations that are of no known kind; counts the others.
    void Melden(const std::string& schritt, const std::vector<Abweichung>& liste) {
        const std::string satz = FallName({GetParam(), 0});
        int gemeldet = 0;
        for (const Abweichung& a : liste) {
            if (const BekannteAbweichung* b = Bekannt(satz, a)) {
                ++bekannt_[b->Art];
                continue;
            }
            if (++gemeldet > 40) continue;
            ADD_FAILURE() << schritt << ": " << a.Stelle << "\n  shown: " << a.Erwartet << "\n  read:  " << a.Ist;
        }
        if (gemeldet > 40) ADD_FAILURE() << schritt << ": " << gemeldet - 40 << " more deviations";
    }

    void TearDown() override {
        for (const auto& [art, n] : bekannt_)
            std::printf("known deviations of kind \"%s\": %d\n", Name(art), n);
        Programmordner::TearDown();
    }

    std::map<Fehlerart, int> bekannt_;
};

} // namespace

TEST_P(Editorpfad, JederGetippteWertKommtWieder) {
    const Fall& f = GetParam();
    StartenImProgrammordner();

    // The wizard's new set, from the standard or without one.
    host::NeuerSatz neu;
    const std::string standard = f.Standard.empty() ? std::string() : std::string(KIVO_BIN_DIR "/") + f.Standard;
    ASSERT_TRUE(host::NeueParametrierung({f.Geraet, f.Version, standard, false}, neu));
    host::Datei->AlleVerknuepfungenPruefen();

    Benutzer benutzer(*host::Datei);
    benutzer.AllesEintippen();
    const Anzeige gezeigt = Abbild(*host::Datei);
    EXPECT_GT(benutzer.Eingaben(), 0);

    // Saved as the save dialog proposes: the set's own version, preselected.
    std::string version = neu.Versionen.empty() ? std::string() : neu.Versionen.front();
    for (const std::string& v : neu.Versionen)
        if (v == neu.Version) version = v;
    if (!neu.Versionen.empty() && version != f.Version) {
        Melden("the save dialog", {{"version offered", f.Version, version}});
        version = f.Version;
    }
    const std::string anlage = Pfad("anlage.kvp");
    ASSERT_TRUE(host::KonvertiertSpeichern(version, anlage, {}));
    const std::string gespeichert = Lesen(anlage);
    const std::string kopie = Pfad("kopie.kvp");
    Schreiben(kopie, gespeichert);

    // Opened again: what the window showed; saved again: the same bytes.
    meldungen_.clear();
    Oeffnen(anlage);
    if (HasFatalFailure()) return;
    Melden("reopened", Unterschiede(gezeigt, Abbild(*host::Datei), Texte()));
    ASSERT_TRUE(host::Datei->Speichern(host::ModusNormal));
    Melden("saved again", Schluesselunterschiede(gespeichert, Lesen(anlage)));

    // Through the container and back, opened again.
    Beenden();
    std::string fehler;
    ASSERT_EQ(Konsole(kopie, "-prepare", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    ASSERT_EQ(Konsole(kopie, "-bin", fehler), 0) << fehler;
    EXPECT_EQ(fehler, "");
    meldungen_.clear();
    Oeffnen(kopie);
    if (HasFatalFailure()) return;
    Melden("after -prepare and -bin", Unterschiede(gezeigt, Abbild(*host::Datei), Texte()));
}

INSTANTIATE_TEST_SUITE_P(Ausgeliefert, Editorpfad, ::testing::ValuesIn(Faelle()), FallName);
