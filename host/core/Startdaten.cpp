#include "host/core/Startdaten.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/HostTexte.h"
#include "host/core/Katalog.h"
#include "host/core/Meldungen.h"
#include "host/core/TDatei.h"
#include "host/core/TEinstellungen.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifndef KIVO_ENTWICKLERCODE
#define KIVO_ENTWICKLERCODE "KivoTrivalux"
#endif

namespace host {

std::unique_ptr<TDatei> Datei;

std::string EntwicklerCodeStandard() { return KIVO_ENTWICKLERCODE; }

std::string EntwicklerCode() {
    const platform::IniFile ini(EinstellungenDatei());
    return ini.readString(EinstellungenSektion, "Entwicklercode", EntwicklerCodeStandard());
}

void BerechtigungLesen() {
    const std::string code =
        platform::ansiTruncate(Katalog->readString("Global", "BERECHTIGUNG"), 255);
    EntwicklerZugang = !code.empty() && code == EntwicklerCode();
    ModulSpeichernErlaubt = Katalog->readString("Global", "MODULSPEICHERN") == "JA";
}

void StartdatenInitialisieren(const StartOptionen& optionen) {
#if defined(__GLIBC__)
    // Opening and saving a set take and free buffers of megabytes each time; memory
    // freed stays with the process for the next one instead of going back to the
    // system and being faulted in again page by page.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    SetKommandozeile(optionen.Parameter);
    // The host's language first: every text from here on is in it.
    HostSpracheAusEinstellungen();
    KaskadenAbstand = 20;
    // The program folder comes first: the empty parameter set loads the
    // archive-memory library from it.
    ProgrammVerzeichnis =
        optionen.ProgrammVerzeichnis.empty() ? platform::programDir() : optionen.ProgrammVerzeichnis;
    if (!ProgrammVerzeichnis.empty() && ProgrammVerzeichnis.back() != '/') ProgrammVerzeichnis += '/';
    Sprache.clear();
    LandSpec.clear();
    Katalog = std::make_unique<platform::IniFile>(
        platform::IniFile::emptyOn(ProgrammVerzeichnis + "kaldor.ini"));
    StandardIni = std::make_unique<platform::IniFile>(
        platform::IniFile::emptyOn(ProgrammVerzeichnis + "standardpara.ini"));
    Datei = std::make_unique<TDatei>();
    EntwicklerZugang = ZusatzAnzeige = ModulSpeichernErlaubt = false;
    KatalogLesen(ProgrammVerzeichnis + "kaldor.ini");
    try {
        StandardIni = std::make_unique<platform::IniFile>(ProgrammVerzeichnis + "standardpara.ini");
    } catch (const std::exception&) {
    }
    BerechtigungLesen();
    Einstellungen = std::make_unique<TEinstellungen>();
    try {
        Einstellungen->Lesen();
    } catch (const std::exception&) {
    }
    DatensatzName.clear();
    LandSpec.clear();
    const std::string s0 = Text(0);
    Sprache = s0.size() >= 2 ? s0.substr(s0.size() - 2) : s0;
}

void StartdatenFreigeben() {
    if (Einstellungen) {
        try {
            Einstellungen->Speichern();
        } catch (const std::exception& e) {
            MeldungZeigen(e.what());
        }
    }
    Datei.reset();
    Einstellungen.reset();
    Katalog.reset();
    StandardIni.reset();
}

std::string BibliotheksPfad(std::string_view katalogName) {
    std::string name(katalogName);
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos)
        return {};
    if (name.size() >= 4 && Gross(name.substr(name.size() - 4)) == ".DLL")
        name.replace(name.size() - 4, 4, ".so");
    return ProgrammVerzeichnis + name;
}

} // namespace host
