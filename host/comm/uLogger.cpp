/*
 * Keeps a bounded list of log lines and passes each new line on to a log file and an attached
 * view. Meldung and DebugZeile put a time in front and hand over to ZeileAnhaengen, which shortens
 * the line, stores it, writes it and mirrors it. ProtokollSpeichern says whether a file is in use
 * and is changed by DateiSetzen alone, which opens and closes the file. The settings are read in
 * the constructor and written in the destructor, before the file is closed.
 */
#include "host/comm/uLogger.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/Meldungen.h"
#include "host/core/TEinstellungen.h"
#include "host/gui/FensterTexte.h"
#include "platform/ansi.h"
#include "platform/fileio.h"
#include "platform/inifile.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace host {

TLogger* Logger = nullptr;

namespace {

std::tm Ortszeit(TLogger::Uhrzeit t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    ::localtime_r(&s, &tm);
    return tm;
}

// The longest format used here gives 19 characters, well within the buffer.
std::string Format(TLogger::Uhrzeit t, const char* format) {
    const std::tm tm = Ortszeit(t);
    char buf[64];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

int Millisekunden(TLogger::Uhrzeit t) {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
}

// Compares local calendar days, so the change falls on local midnight. The year is needed because
// tm_yday repeats.
bool GleicherTag(TLogger::Uhrzeit a, TLogger::Uhrzeit b) {
    const std::tm x = Ortszeit(a), y = Ortszeit(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

// Applied once, before the line is stored, so that memory, file and view hold the same text.
std::string Kuerzen(const std::string& zeile) { return platform::ansiTruncate(zeile, 255); }

} // namespace

TLogger::TLogger(std::string name, bool programmVerzeichnis, std::string praefix, std::string endung)
    : Name(std::move(name)), Praefix(std::move(praefix)), Endung(std::move(endung)),
      ProgrammVerzeichnis(programmVerzeichnis) {
    AnzZeilen = AnzZeilenNormal;
    EinstellungenLesen();
}

TLogger::~TLogger() {
    // Must come first: DateiSetzen passes the negated flag to its question.
    Beenden = true;
    try {
        // Written before the file is closed, because closing resets ProtokollSpeichern and the
        // next start would then find it switched off. Errors are caught separately so that a
        // failed write does not keep the file from being closed.
        EinstellungenSchreiben();
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
    }
    try {
        DateiSetzen(false);
    } catch (const std::exception& e) {
        MeldungZeigen(e.what());
    }
    // Still open if the question was cancelled or closing failed with an exception.
    if (datei_) std::fclose(datei_);
    if (Logger == this) Logger = nullptr;
}

// 2 and any number outside 1 to 3 give the normal limit, so a settings value of 5 works like 2.
int TLogger::LimitVon(int umfang) const {
    switch (umfang) {
    case 1: return AnzZeilenMinimal;
    case 3: return AnzZeilenKomplett;
    default: return AnzZeilenNormal;
    }
}

void TLogger::EinstellungenLesen() {
    const platform::IniFile ini(EinstellungenDatei());
    Debug = ini.readBool(Name, "Debug", false);
    // The present value serves as the default, so a missing key leaves it unchanged.
    AnzZeilenMinimal = ini.readInteger(Name, "AnzZeilenMinimal", AnzZeilenMinimal);
    AnzZeilenNormal = ini.readInteger(Name, "AnzZeilenNormal", AnzZeilenNormal);
    AnzZeilenKomplett = ini.readInteger(Name, "AnzZeilenKomplett", AnzZeilenKomplett);
    ProtokollUmfang = ini.readInteger(Name, "ProtokollUmfang", ProtokollUmfang);
    AbspaltenTag = ini.readBool(Name, "AbspaltenTag", AbspaltenTag);
    AnzZeilen = LimitVon(ProtokollUmfang);
    if (ProgrammVerzeichnis) {
        Protokollverzeichnis = ini.readString(Name, "Protokollverzeichnis",
                                              platform::programDir() + "protokoll");
        // With an error code a folder that cannot be created does not throw here. The failure
        // shows when the file is opened in it.
        std::error_code ec;
        if (!Protokollverzeichnis.empty())
            std::filesystem::create_directories(Protokollverzeichnis, ec);
        // Comes after the folder and AbspaltenTag have been read, since both decide the file name.
        // With ProgrammVerzeichnis the file is opened regardless of the stored ProtokollSpeichern.
        DateiSetzen(true);
    } else {
        Protokollverzeichnis = ini.readString("Telvaro", "TempDir");
        DateiSetzen(ini.readBool(Name, "ProtokollSpeichern", ProtokollSpeichern));
    }
}

void TLogger::EinstellungenSchreiben() {
    if (EinstellungenDatei().empty()) return;  // no settings are kept
    platform::IniFile ini(EinstellungenDatei());
    // Without ProgrammVerzeichnis the folder came from another section of the settings, so it is
    // not written under this name. Debug is read but not written back.
    if (ProgrammVerzeichnis) ini.writeString(Name, "Protokollverzeichnis", Protokollverzeichnis);
    ini.writeBool(Name, "ProtokollSpeichern", ProtokollSpeichern);
    ini.writeInteger(Name, "ProtokollUmfang", ProtokollUmfang);
    ini.writeInteger(Name, "AnzZeilenMinimal", AnzZeilenMinimal);
    ini.writeInteger(Name, "AnzZeilenNormal", AnzZeilenNormal);
    ini.writeInteger(Name, "AnzZeilenKomplett", AnzZeilenKomplett);
    ini.writeBool(Name, "AbspaltenTag", AbspaltenTag);
    ini.updateFile();
}

void TLogger::SetProtokollUmfang(int umfang) {
    if (umfang == ProtokollUmfang) return;
    ProtokollUmfang = umfang;
    // Other values are stored but change neither the limit nor the log. 1 to 3 select the texts
    // 11625 to 11627.
    if (umfang >= 1 && umfang <= 3) {
        AnzZeilen = LimitVon(umfang);
        Meldung(Text(11624 + umfang));
    }
}

void TLogger::Meldung(const std::string& text) {
    const Uhrzeit jetzt = Uhr();
    const std::string zeit = ProgrammVerzeichnis ? Format(jetzt, "%d.%m.%Y %H:%M:%S")
                                                 : Format(jetzt, "%H:%M:%S");
    ZeileAnhaengen(zeit + "\t" + text);
}

void TLogger::DebugZeile(const std::string& text) {
    if (!Debug) return;
    // Read once, so that seconds and milliseconds belong to the same instant.
    const Uhrzeit jetzt = Uhr();
    char ms[8];
    // A remainder of 7 becomes ".007". Four characters and the terminator fit into the buffer.
    std::snprintf(ms, sizeof ms, ".%03d", Millisekunden(jetzt));
    ZeileAnhaengen("\t" + Format(jetzt, "%M:%S") + ms + "\t" + text);
}

void TLogger::ZeileAnhaengen(const std::string& roh) {
    const std::string zeile = Kuerzen(roh);
    // At most one line leaves for each new one. With a limit of 400 the 402nd line pushes out the
    // first.
    if (static_cast<int>(Zeilen.size()) > AnzZeilen) Zeilen.pop_front();
    Zeilen.push_back(zeile);
    if (ProtokollSpeichern) {
        const Uhrzeit jetzt = Uhr();
        // On a new day the file is closed and the next one opened. If the closing question is
        // cancelled, ProtokollSpeichern stays true, the second call returns at once and the old
        // file goes on.
        if (AbspaltenTag && !GleicherTag(LetzterEintrag, jetzt)) {
            DateiSetzen(false);
            DateiSetzen(true);
        }
        if (datei_) {
            const std::string ansi = platform::utf8ToAnsi(zeile) + "\r\n";
            // Flushed after each line, so the file is up to date while the program runs. The line
            // is already in Zeilen when a write error is thrown.
            if (std::fwrite(ansi.data(), 1, ansi.size(), datei_) != ansi.size() ||
                std::fflush(datei_) != 0)
                throw platform::fileError(platform::FileErrorKind::Write, DateiName, platform::errorText(errno));
        }
        LetzterEintrag = jetzt;
    }
    if (Ansicht) {
        if (Ansicht->Anzahl() > AnzZeilen) Ansicht->ErsteEntfernen();
        Ansicht->Anhaengen(zeile);
    }
}

void TLogger::Leeren() {
    Zeilen.clear();
    if (Ansicht) Ansicht->Leeren();
}

// The view is not owned. A new one is cleared and filled from memory, so it starts with the same
// lines; null just detaches.
void TLogger::AnsichtSetzen(TLoggerAnsicht* liste) {
    Ansicht = liste;
    if (!Ansicht) return;
    Ansicht->Leeren();
    for (const std::string& z : Zeilen) Ansicht->Anhaengen(z);
}

void TLogger::AnsichtLoesen() { Ansicht = nullptr; }

std::string TLogger::Verzeichnis() const {
    // An empty folder means the system's temporary folder.
    return Protokollverzeichnis.empty() ? TempVerzeichnis() : Protokollverzeichnis;
}

std::string TLogger::TagesDateiname(Uhrzeit tag) const {
    return Praefix + "_" + Format(tag, "%Y%m%d") + "." + Endung;
}

void TLogger::DateiSetzen(bool ein) {
    // Nothing to do if the file is already in the wanted state, which also makes repeated calls
    // harmless.
    if (ein == ProtokollSpeichern) return;
    if (ein) {
        const Uhrzeit jetzt = Uhr();
        std::string pfad;
        if (AbspaltenTag) {
            pfad = PfadZusammensetzen(Verzeichnis(), TagesDateiname(jetzt));
            // Append mode: a second start on the same day continues that day's file. Without the
            // daily split a newly created file is used instead.
            datei_ = std::fopen(pfad.c_str(), "ab");
        } else {
            pfad = TempDateiAnlegen(Protokollverzeichnis, Praefix + "_", Endung);
            datei_ = std::fopen(pfad.c_str(), "wb");
        }
        // Thrown before any state is changed, so ProtokollSpeichern stays false and a later call
        // can try again.
        if (!datei_)
            throw platform::fileError(platform::FileErrorKind::Open, pfad, platform::errorText(errno));
        DateiName = pfad;
        LetzterEintrag = jetzt;
        ProtokollSpeichern = true;
        return;
    }
    int antwort = mrNo;
    // With ProgrammVerzeichnis nobody is asked and the file is kept. Otherwise yes deletes it, no
    // keeps it, and cancel leaves it open and in use.
    if (!ProgrammVerzeichnis)
        antwort = FrageZeigen(TextFormat(11624, {DateiName}), 11624, !Beenden);
    if (antwort == mrCancel) return;
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
    // Needs the closed file and the name, so it stands between fclose and clear.
    if (antwort == mrYes) std::remove(DateiName.c_str());
    DateiName.clear();
    ProtokollSpeichern = false;
}

void ProtokollDebug(const std::string& text) {
    if (Logger) Logger->DebugZeile(text);
}

} // namespace host
