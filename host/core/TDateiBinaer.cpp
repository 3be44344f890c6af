// The binary module container: a 32-byte header (device, version, revision),
// then per module a record "kivo", name[32], version[16], int32 length, image.
#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/Satzdokument.h"
#include "host/core/Startdaten.h"
#include "host/core/TDLLModul.h"
#include "host/core/TDatei.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/winmsg.h"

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

std::string Aufzaehlung(const std::vector<std::string>& liste) {
    std::string n;
    for (const std::string& s : liste) n += (n.empty() ? "" : ", ") + s;
    return n;
}

// The header's texts are names: a file whose first bytes hold line ends or begin with a
// section header (a parameter set), or that names no device, is no container.
bool KeinContainer(const std::string& b) {
    if (b.empty()) return false;
    if (b[0] == '\0' || b[0] == '[') return true;
    for (const auto [anfang, breite] : {std::pair<std::size_t, std::size_t>{0, 16}, {16, 8}, {24, 8}})
        for (std::size_t i = anfang; i < anfang + breite && i < b.size() && b[i] != '\0'; ++i)
            if (static_cast<unsigned char>(b[i]) < 0x20) return true;
    return false;
}

// The notices the plug-ins claimed since the host last forgot them (Oeffnen).
std::string Hinweise() {
    const int n = KivoNoticesText(nullptr, 0);
    std::string s(static_cast<std::size_t>(n) + 1, '\0');
    KivoNoticesText(s.data(), n + 1);
    s.resize(static_cast<std::size_t>(n));
    while (!s.empty() && s.back() == '\n') s.pop_back();
    for (std::size_t p = s.find('\n'); p != std::string::npos; p = s.find('\n', p)) s.replace(p, 1, "; ");
    return s;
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
        // The disk takes the records while the next modules give their images.
        datei.startWriteback();
    }
}

bool VorgabenUnversehrt(const std::string& ziel) {
    const std::string hinweise = Hinweise();
    if (hinweise.empty()) return true;
    MeldungZeigen(TextFormat(TxtVorgabenDefekt, {hinweise, ziel}), TxtVorgabenDefekt);
    return false;
}

std::string TDatei::FremdePraefixe(const platform::IniFile& gelesen) {
    // What the modules write: their sections into a document of their own.
    const std::string neu = platform::createTemporaryBeside(Dateiname);
    struct Weg {
        const std::string& pfad;
        ~Weg() { platform::removeFile(pfad); }
    } weg{neu};
    platform::IniFile geschrieben = platform::IniFile::emptyOn(neu);
    // Only the names of the sections are looked at: their keys are not kept.
    geschrieben.keepSectionNamesOnly();
    {
        Schreibdokument dokument(geschrieben);
        for (auto& m : Module) dokument.ModulSpeichern(*m, ModusNormal);
    }
    auto praefix = [](const std::string& sektion) { return sektion.substr(0, sektion.find('_')); };
    std::vector<std::string> eigene, fremde;
    for (const std::string& s : geschrieben.sections()) eigene.push_back(praefix(s));
    auto unter = [](const std::vector<std::string>& liste, const std::string& p) {
        return std::any_of(liste.begin(), liste.end(), [&](const std::string& e) { return GleichOhneCase(e, p); });
    };
    // The host's own sections have no prefix.
    for (const std::string& s : gelesen.sections())
        if (s.find('_') != std::string::npos && !unter(eigene, praefix(s)) && !unter(fremde, praefix(s)))
            fremde.push_back(praefix(s));
    return Aufzaehlung(fremde);
}

bool ContainerSchreibenGeprueft() {
    const std::string ziel = Datei->Dateiname;
    platform::removeStaleTemporaries(ziel);
    platform::ReplacementFile neu(ziel);
    Datei->BinaerSchreiben(neu);
    // The disk takes the rest while the container is read back.
    neu.startWriteback(0);
    if (std::filesystem::is_regular_file(neu.path())) {
        // The written container read as -bin reads it, by the modules of the set: each
        // library makes its module anew for an image once its module has read the set,
        // so every record meets a module that has read nothing else.
        Datei->Dateiname = neu.path();
        Datei->NurPruefen = true;
        ContainerBefund befund;
        const bool gelesen = Datei->ContainerLesen(&befund, true) && befund.NichtGebunden.empty() &&
                             befund.OhneDaten.empty();
        Datei = std::make_unique<TDatei>();
        if (!gelesen) {
            MeldungZeigen(TextFormat(TxtContainerNichtLesbar, {ziel}), TxtContainerNichtLesbar);
            return false;
        }
    } else {
        Datei = std::make_unique<TDatei>();
    }
    if (!VorgabenUnversehrt(ziel)) return false;
    neu.commit();
    return true;
}

// First pass: every record's tag, then the device's modules as the catalogue lists them,
// each with an id needing its record. After a wrong tag nothing is bound, and the
// second pass stops at that record.
bool TDatei::ContainerModuleLaden(const Container& c, const std::vector<std::string>& liste, bool gebunden) {
    std::vector<std::string> namen;
    for (std::size_t pos = KopfLaenge; pos < c.Bytes.size();) {
        const Container::Satz s = c.Lesen(pos);
        if (!s.TagOk) {
            MeldungZeigen(Text(TxtKivoNichtGefunden) + Hex8(pos), TxtKivoNichtGefunden);
            return true;
        }
        namen.push_back(s.Name);
        pos = s.Bild + static_cast<std::size_t>(s.Laenge);
    }
    if (gebunden ? !ModuleWieListe(liste) : !ModuleLaden(&liste)) return false;
    std::vector<std::string> fehlende;
    for (const auto& m : Module)
        if (m->ModulId != 0 &&
            std::none_of(namen.begin(), namen.end(), [&](const std::string& n) { return GleichOhneCase(n, m->Name); }))
            fehlende.push_back(m->Name);
    if (fehlende.empty()) return true;
    MeldungZeigen(TextFormat(TxtContainerModulFehlt, {c.Datei, Geraet, Version, Aufzaehlung(fehlende)}),
                  TxtContainerModulFehlt);
    return false;
}

// The header's device and version, and the module of every record up to the first
// that is not one, as the catalogue lists them, each module once: a set saved from
// anything else could not be opened, or would lose a module's second image.
bool TDatei::ContainerImKatalog(const Container& c, std::vector<std::string>& liste) const {
    if (!KatalogBrauchbar()) return false;
    ModulListeLesen(Geraet, Version, &liste);
    if (liste.empty()) {
        MeldungZeigen(TextFormat(TxtContainerGeraetUnbekannt, {c.Datei, Geraet, Version}), TxtContainerGeraetUnbekannt);
        return false;
    }
    std::vector<std::string> fremde, namen;
    for (std::size_t pos = KopfLaenge; pos < c.Bytes.size();) {
        const Container::Satz s = c.Lesen(pos);
        if (!s.TagOk) break;
        pos = s.Bild + static_cast<std::size_t>(s.Laenge);
        if (std::any_of(namen.begin(), namen.end(), [&](const std::string& n) { return GleichOhneCase(n, s.Name); })) {
            MeldungZeigen(TextFormat(TxtContainerModulDoppelt, {c.Datei, s.Name, Hex8(s.Offset)}),
                          TxtContainerModulDoppelt);
            return false;
        }
        namen.push_back(s.Name);
        const bool bekannt = std::any_of(liste.begin(), liste.end(), [&](const std::string& e) {
            const auto trenner = e.find('_');
            const std::string version = trenner == std::string::npos ? std::string() : e.substr(trenner + 1);
            return GleichOhneCase(e.substr(0, trenner), s.Name) && VersionBereinigen(version) == s.Version;
        });
        if (!bekannt) fremde.push_back(s.Name + "_" + s.Version);
    }
    if (fremde.empty()) return true;
    MeldungZeigen(TextFormat(TxtContainerModulFremd, {c.Datei, Aufzaehlung(fremde), Geraet, Version}),
                  TxtContainerModulFremd);
    return false;
}

// Whether the bound modules are those of the list, in its order.
bool TDatei::ModuleWieListe(const std::vector<std::string>& liste) const {
    if (liste.size() != Module.size()) return false;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto p = liste[i].find('_');
        const std::string version = p == std::string::npos ? std::string() : liste[i].substr(p + 1);
        if (Module[i]->Name != liste[i].substr(0, p) || Module[i]->Version != VersionBereinigen(version)) return false;
    }
    return true;
}

bool TDatei::BinaerLesen(ContainerBefund* befund) { return ContainerLesen(befund, false); }

bool TDatei::ContainerLesen(ContainerBefund* befund, bool gebunden) {
    BinaerLesenAktiv = true;
    Container c;
    c.Datei = Dateiname;
    c.Bytes = platform::readFile(Dateiname);
    if (KeinContainer(c.Bytes)) {
        MeldungZeigen(TextFormat(TxtKeinContainer, {Dateiname}), TxtKeinContainer);
        return false;
    }
    if (c.Bytes.size() < KopfLaenge) c.Defekt(0);
    Geraet = FeldLesen(c.Bytes, 0, 16);
    Version = FeldLesen(c.Bytes, 16, 8);
    Revision = FeldLesen(c.Bytes, 24, 8);
    std::vector<std::string> liste;
    if (!ContainerImKatalog(c, liste)) return false;
    if (!ContainerModuleLaden(c, liste, gebunden)) return false;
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
