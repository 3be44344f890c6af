// The binary module container: a 32-byte header (device, version, revision),
// then per module a record "kivo", name[32], version[16], int32 length, image.
#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"
#include "platform/dynlib.h"
#include "platform/fileio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace host {
namespace {

constexpr std::size_t KopfLaenge = 32;
constexpr std::size_t SatzKopf = 56;

void Feld(std::string& out, std::string_view utf8, std::size_t breite) {
    std::string a = platform::utf8ToAnsi(utf8);
    a.resize(breite, '\0');
    out += a;
}

std::string FeldLesen(const std::string& b, std::size_t pos, std::size_t breite) {
    std::string f = b.substr(pos, breite);
    if (const auto null = f.find('\0'); null != std::string::npos) f.resize(null);
    return platform::ansiToUtf8(f);
}

void Int32LE(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t Int32Lesen(const std::string& b, std::size_t pos) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[pos + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::string Hex8(std::size_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08zX", v);
    return buf;
}

} // namespace

struct TDatei::Container {
    std::string Bytes;
    std::string Datei;

    struct Satz {
        std::size_t Offset = 0;
        bool TagOk = false;
        std::string Name, Version;
        std::int32_t Laenge = 0;
        std::size_t Bild = 0;
    };

    // The record at pos. A record that does not fit in the file, or whose length
    // is negative or exceeds the bytes left, is a corrupt container.
    Satz Lesen(std::size_t pos) const {
        Satz s;
        s.Offset = pos;
        const std::size_t rest = Bytes.size() - pos;
        s.TagOk = rest >= 4 && Bytes.compare(pos, 4, "kivo") == 0;
        if (!s.TagOk) return s;
        if (rest < SatzKopf) Defekt(pos);
        s.Name = FeldLesen(Bytes, pos + 4, 32);
        s.Version = VersionBereinigen(FeldLesen(Bytes, pos + 36, 16));
        s.Laenge = Int32Lesen(Bytes, pos + 52);
        if (s.Laenge < 0 || static_cast<std::size_t>(s.Laenge) > rest - SatzKopf) Defekt(pos);
        s.Bild = pos + SatzKopf;
        return s;
    }

    [[noreturn]] void Defekt(std::size_t pos) const {
        throw platform::FileError(TextFormat(TxtContainerDefekt, {Datei, Hex8(pos)}));
    }
};

void TDatei::BinaerSchreiben() {
    const platform::FileLock sperre(Dateiname, platform::FileLockWait);
    platform::removeStaleTemporaries(Dateiname);
    platform::ReplacementFile datei(Dateiname);
    BinaerSchreiben(datei);
    datei.commit();
}

void TDatei::BinaerSchreiben(platform::ReplacementFile& datei) {
    // Each record goes to the new file once its module has given its image.
    std::string out;
    Feld(out, Geraet, 16);
    Feld(out, Version, 8);
    Feld(out, Revision, 8);
    datei.write(out);
    Fortschrittsmeldung f(Arbeitsschritt::ContainerSchreiben, static_cast<int>(Module.size()));
    int nummer = 0;
    for (const auto& m : Module) {
        f.Modul(nummer++, m->Name);
        if (m->ModulId == 0) continue;
        std::int32_t n = m->BildLaenge();
        const bool leer = n <= 0;
        if (leer) n = 1;
        out.clear();
        out += "kivo";
        Feld(out, m->Name, 32);
        Feld(out, m->Version, 16);
        Int32LE(out, n);
        // The module writes its image straight into the record; what it leaves out stays 0.
        const std::size_t bild = out.size();
        out.resize(bild + static_cast<std::size_t>(n), '\0');
        if (!leer && !m->BildLesen(reinterpret_cast<std::uint8_t*>(out.data() + bild), n))
            throw platform::FileError("Das Abbild des Moduls " + m->Name +
                                      " ist zu lang für die 16-Bit-Schnittstelle");
        datei.write(out);
    }
}

bool ContainerSchreibenGeprueft() {
    const std::string ziel = Datei->Dateiname;
    platform::removeStaleTemporaries(ziel);
    platform::ReplacementFile neu(ziel);
    Datei->BinaerSchreiben(neu);
    if (std::filesystem::is_regular_file(neu.path())) {
        // The written set goes first, so that every record meets its module as loaded anew;
        // only the module libraries are loaded anew, not what they need.
        std::vector<const platform::DynLib*> module;
        for (const auto& m : Datei->Module) module.push_back(&m->Bibliothek());
        const platform::LoadedLibrariesHold halten(module);
        Datei = std::make_unique<TDatei>();
        Datei->Dateiname = neu.path();
        ContainerBefund befund;
        const bool gelesen = Datei->BinaerLesen(&befund) && befund.NichtGebunden.empty() && befund.OhneDaten.empty();
        Datei = std::make_unique<TDatei>();
        if (!gelesen) {
            MeldungZeigen(TextFormat(TxtContainerNichtLesbar, {ziel}), TxtContainerNichtLesbar);
            return false;
        }
    }
    neu.commit();
    return true;
}

bool TDatei::ContainerModuleLaden(const Container& c) {
    std::vector<std::string> eintraege;
    for (std::size_t pos = KopfLaenge; pos < c.Bytes.size();) {
        const Container::Satz s = c.Lesen(pos);
        if (!s.TagOk) {
            MeldungZeigen(Text(TxtKivoNichtGefunden) + Hex8(pos), TxtKivoNichtGefunden);
            return false;
        }
        eintraege.push_back(s.Name + "_" + s.Version);
        pos = s.Bild + static_cast<std::size_t>(s.Laenge);
    }
    return ModuleLaden(&eintraege);
}

// The header's device and version, and the module of every record up to the first
// that is not one, as the catalogue lists them: a set saved from anything else
// could not be opened.
bool TDatei::ContainerImKatalog(const Container& c) const {
    std::vector<std::string> liste;
    ModulListeLesen(Geraet, Version, &liste);
    if (liste.empty()) {
        MeldungZeigen(TextFormat(TxtContainerGeraetUnbekannt, {c.Datei, Geraet, Version}), TxtContainerGeraetUnbekannt);
        return false;
    }
    std::string fremde;
    for (std::size_t pos = KopfLaenge; pos < c.Bytes.size();) {
        const Container::Satz s = c.Lesen(pos);
        if (!s.TagOk) break;
        pos = s.Bild + static_cast<std::size_t>(s.Laenge);
        const bool bekannt = std::any_of(liste.begin(), liste.end(), [&](const std::string& e) {
            const auto trenner = e.find('_');
            const std::string version = trenner == std::string::npos ? std::string() : e.substr(trenner + 1);
            return GleichOhneCase(e.substr(0, trenner), s.Name) && VersionBereinigen(version) == s.Version;
        });
        if (!bekannt) fremde += (fremde.empty() ? "" : ", ") + s.Name + "_" + s.Version;
    }
    if (fremde.empty()) return true;
    MeldungZeigen(TextFormat(TxtContainerModulFremd, {c.Datei, fremde, Geraet, Version}), TxtContainerModulFremd);
    return false;
}

bool TDatei::BinaerLesen(ContainerBefund* befund) {
    BinaerLesenAktiv = true;
    Container c;
    c.Datei = Dateiname;
    c.Bytes = platform::readFile(Dateiname);
    if (c.Bytes.size() < KopfLaenge) c.Defekt(0);
    Geraet = FeldLesen(c.Bytes, 0, 16);
    Version = FeldLesen(c.Bytes, 16, 8);
    Revision = FeldLesen(c.Bytes, 24, 8);
    if (!ContainerImKatalog(c)) return false;
    ContainerModuleLaden(c);  // its result does not stop the second pass
    Fortschrittsmeldung f(Arbeitsschritt::ContainerLesen, static_cast<int>(Module.size()));
    int nummer = 0;
    for (std::size_t pos = KopfLaenge; pos < c.Bytes.size();) {
        const Container::Satz s = c.Lesen(pos);
        if (!s.TagOk) {
            MeldungZeigen(Text(TxtKivoNichtGefunden) + Hex8(pos), TxtKivoNichtGefunden);
            return false;
        }
        pos = s.Bild + static_cast<std::size_t>(s.Laenge);
        // A record without an image gives its module nothing: it keeps its defaults.
        if (s.Laenge == 0) {
            if (befund) befund->OhneDaten.push_back(s.Name);
            continue;
        }
        TDLLModul* m = ModulMitName(s.Name);
        if (!m) {
            if (befund) befund->NichtGebunden.push_back(s.Name);
            continue;
        }
        f.Modul(nummer++, m->Name);
        m->GeraetUndVersionBekanntgeben(Geraet, Version, false);
        // An empty image is written as one zero byte; for a module whose image is
        // empty when nothing is read, that byte is the empty image.
        std::int32_t n = s.Laenge;
        if (n == 1 && c.Bytes[s.Bild] == '\0' && m->BildLaenge() == 0) n = 0;
        if (!m->BildSetzen(reinterpret_cast<const std::uint8_t*>(c.Bytes.data() + s.Bild), n)) {
            MeldungZeigen(Text(TxtSetBinaerdatenFehler) + s.Name, TxtSetBinaerdatenFehler);
            return false;
        }
    }
    return true;
}

} // namespace host
