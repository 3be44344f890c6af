// The blocks of the channel kinds, driven through the exports of basis_411_e
// as the host drives them: a parameter file brings the board and the channel,
// then parameters, exports, sub lists and prints are read back.
#include "plugin.h"

#include "framework/testing/fakehost.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using basistest::TPlugin;

std::string tmpDatei(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(KIVO_BIN_DIR).parent_path() / "tests" / "tmp_kanalarten";
    std::filesystem::create_directories(dir);
    const std::string pfad = (dir / name).string();
    std::filesystem::remove(pfad);
    return pfad;
}

std::string dateiText(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return platform::ansiToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::istringstream s(text);
    std::string zeile;
    while (std::getline(s, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zeile.empty()) z.push_back(zeile);
    }
    return z;
}

std::string verbinden(const std::vector<std::string>& z) {
    std::string out;
    for (const std::string& s : z) out += s + "\n";
    return out;
}

// A channel as a parameter file brings it: the slot's board code and the
// channel object's section.
struct TKanal {
    const char* Art;
    const char* Karte;
    int Platz, Kanal, Bedeutung;
    const char* Objekt;
    const char* Zusatz = "";  // further keys of the section, "\n"-separated
};

constexpr TKanal kImpulsausgang{"Impulsausgang", "49", 2, 1, 3, "Impulsausgang Karte 2 Kanal 1"};
constexpr TKanal kMeldeeingang{"Meldeeingang", "56", 3, 1, 6, "Meldeeingang Karte 3 Kanal 1"};
constexpr TKanal kMeldeausgang{"Meldeausgang", "49", 2, 0, 1, "Meldeausgang Karte 2 Kanal 0"};
constexpr TKanal kAnalogeingang{"Analogeingang", "50", 4, 8, 8, "Analogeingang Karte 4 Kanal 8"};
constexpr TKanal kAnalogausgang{"Analogausgang", "49", 2, 4, 4, "Analogausgang Karte 2 Kanal 4"};
constexpr TKanal kWiderstand{"Widerstandseingang", "55", 3, 3, 9, "Widerstandseingang Karte 3 Kanal 3"};
constexpr TKanal kPulsbreite{"Pulsbreitenausgang", "49", 2, 5, 2, "Pulsbreitenausgang Karte 2 Kanal 5"};
constexpr TKanal kEZW{"EZW", "55", 3, 0, 11, "EZWEingang Karte 3 Kanal 0"};
constexpr TKanal kHartEingang{"HartEingang", "55", 3, 4, 10, "HARTEingang Karte 3 Kanal 4"};
constexpr TKanal kHartAusgang{"HartAusgang", "49", 2, 3, 5, "HARTAusgang Karte 2 Kanal 3"};
constexpr TKanal kProtokoll{"Protokoll", "51", 5, 0, 18, "Protokoll Karte 5 Kanal 0"};
constexpr TKanal kPlivex{"Plivex", "51", 5, 1, 19, "Plivex Karte 5 Kanal 1"};
constexpr TKanal kSick{"Sick", "51", 6, 0, 21, "Sick Karte 6 Kanal 0"};

constexpr TKanal kAlle[] = {kImpulsausgang, kMeldeeingang, kMeldeausgang, kAnalogeingang, kAnalogausgang,
                            kWiderstand,    kPulsbreite,   kEZW,          kHartEingang,   kHartAusgang,
                            kProtokoll,     kPlivex,       kSick};

class Kanalarten : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(p.geladen()) << p.fehler(); }

    // Loads the library afresh and reads a file holding the channel; Name is
    // the channel's name ("" keeps the object's default).
    void laden(const TKanal& k, const std::string& Name = "K1", const std::string& Weitere = "") {
        ASSERT_TRUE(p.neuLaden()) << p.fehler();
        std::ostringstream ini;
        ini << "[Basissystem_SysManager]\r\nKartenIdentNr" << k.Platz << "_Inhalt=" << k.Karte << "\r\n";
        ini << "[Basissystem_" << k.Objekt << "]\r\nBedeutung=" << k.Bedeutung << "\r\nBusadresse_Inhalt=" << k.Platz
            << "\r\nKanal_Inhalt=" << k.Kanal << "\r\n";
        if (!Name.empty()) ini << "RefString_Inhalt=" << Name << "\r\n";
        for (const std::string& z : zeilen(k.Zusatz)) ini << z << "\r\n";
        ini << Weitere;
        const std::string datei = tmpDatei(std::string(k.Art) + ".kvp");
        std::ofstream(datei, std::ios::binary) << platform::utf8ToAnsi(ini.str());
        p.lesen(datei);
        p.f<boundary::fn::ModuleLoaded>("ModuleLoaded")();
        block = p.pnr("Board location " + std::to_string(k.Platz) + "/Channel " + std::to_string(k.Kanal + 1));
        ASSERT_GE(block, 0) << k.Art;
        blockName = "EAKANAL_" + std::to_string(k.Platz) + "_" + std::to_string(k.Kanal);
    }

    // The P-number of a parameter below the channel block by its caption path.
    int par(const std::string& pfad) const {
        const auto m = p.pfade();
        for (const auto& [name, nr] : m)
            if (name.size() > pfad.size() && name.compare(name.size() - pfad.size(), pfad.size(), pfad) == 0 &&
                name[name.size() - pfad.size() - 1] == '/' && istUnter(nr))
                return nr;
        return -1;
    }
    bool istUnter(int nr) const {
        std::function<bool(int)> suchen = [&](int b) {
            for (int k : p.blockPListe(b))
                if (k == nr || suchen(k)) return true;
            return false;
        };
        return suchen(block);
    }

    // The channel block's entries: caption | formatted caption = content,
    // "(hidden)", [edit kind] help context.
    std::string zweig() const {
        std::string out;
        std::function<void(int, int)> gehen = [&](int nr, int tiefe) {
            out += std::string(static_cast<std::size_t>(tiefe) * 2, ' ') + p.bezeichnung(nr) + " | " +
                   p.bezeichnung(nr, true) + " = " + p.inhalt(nr) + (p.sichtbar(nr) ? "" : " (hidden)") + " [" +
                   std::to_string(p.f<boundary::fn::GetBearbeitungsart>("GetBearbeitungsart")(nr)) + "] " +
                   std::to_string(p.f<boundary::fn::GetHilfeKontext>("GetHilfeKontext")(nr)) + "\n";
            for (int kind : p.blockPListe(nr)) gehen(kind, tiefe + 1);
        };
        for (int kind : p.blockPListe(block)) gehen(kind, 0);
        return out;
    }

    struct TExp {
        int Id;
        std::string Name;
    };
    // The offered exports whose names hold Teil.
    std::vector<TExp> exporte(const std::string& Teil = "K1") const {
        std::vector<TExp> liste;
        for (const std::string& z : zeilen(p.exportWerte(""))) {
            const std::string id = z.substr(z.find('.') + 1, z.rfind('.') - z.find('.') - 1);
            TExp e{std::stoi(id), dpName(std::stoi(id))};
            if (e.Name.find(Teil) != std::string::npos) liste.push_back(e);
        }
        return liste;
    }
    std::string dpName(int id) const {
        std::uint8_t s[256] = {};
        p.f<boundary::fn::GetDPBezeichnung>("GetDPBezeichnung")(1, id, s);
        return platform::fromShortString(s);
    }
    bool bietet(const std::string& Kriterien, int Id) const {
        for (const std::string& z : zeilen(p.exportWerte(Kriterien)))
            if (z.find("." + std::to_string(Id) + ".") != std::string::npos) return true;
        return false;
    }
    // An export's criteria as the queries see them: a criterion it lacks
    // matches any value.
    std::string kriterien(int Id) const {
        struct TK {
            const char* Name;
            std::vector<std::string> Werte;
        };
        std::vector<std::string> einheiten;
        for (int i = 0; i <= 210; ++i) einheiten.push_back(std::to_string(i));
        std::vector<std::string> gruppen = {"0"};
        for (int g = 1000; g <= 1013; ++g) gruppen.push_back(std::to_string(g));
        gruppen.push_back("1111");
        const std::vector<std::string> klein = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        const TK alle[] = {{"Datentyp", klein}, {"Art", klein},        {"Gebertyp", klein}, {"Komm", klein},
                           {"Prot", {"SER"}},   {"Einheit", einheiten}, {"Groesse", gruppen}};
        std::string out;
        for (const TK& k : alle) {
            if (bietet(std::string(k.Name) + "=keiner", Id)) continue;
            for (const std::string& w : k.Werte)
                if (bietet(std::string(k.Name) + "=" + w, Id)) {
                    out += std::string(out.empty() ? "" : " ") + k.Name + "=" + w;
                    break;
                }
        }
        return out;
    }
    std::string exportListe(const std::string& Teil = "K1") const {
        std::string out;
        for (const TExp& e : exporte(Teil)) out += e.Name + " | " + kriterien(e.Id) + "\n";
        return out;
    }
    int exportId(const std::string& Name) const {
        for (const TExp& e : exporte("")) if (e.Name == Name) return e.Id;
        return -1;
    }

    std::string subListe(int Id) const {
        std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeSubPListe>("GetLaengeSubPListe")(Id)) + 1,
                         '\0');
        p.f<boundary::fn::GetSubPListe>("GetSubPListe")(Id, text.data());
        text.resize(std::strlen(text.c_str()));
        return verbinden(zeilen(platform::ansiToUtf8(text)));
    }
    std::string eichListe() const {
        std::string text(static_cast<std::size_t>(p.f<boundary::fn::GetLaengeEichPListe>("GetLaengeEichPListe")()) + 1,
                         '\0');
        p.f<boundary::fn::GetEichPListe>("GetEichPListe")(text.data());
        text.resize(std::strlen(text.c_str()));
        return verbinden(zeilen(platform::ansiToUtf8(text)));
    }
    void eichschalter(int nr) const { p.f<boundary::fn::SetZugriffsflag>("SetZugriffsflag")(nr, 1, 1); }

    // The print lines of the channel parameterisation.
    std::string druck() const {
        const std::string datei = tmpDatei("druck.txt");
        p.druckdatei(datei, 1);
        std::string out;
        for (const std::string& z : zeilen(dateiText(datei)))
            if (z.find("Parameterisation of I/O channels.") != std::string::npos) out += z + "\n";
        return out;
    }

    TPlugin p{"basis_411_e"};
    int block = -1;
    std::string blockName;
};

TEST_F(Kanalarten, Dump) {
    for (const TKanal& k : kAlle) {
        laden(k);
        std::printf("=== %s\n%s--- exports\n%s--- eich\n%s--- druck\n%s", k.Art, zweig().c_str(), exportListe().c_str(),
                    eichListe().c_str(), druck().c_str());
    }
}

} // namespace
