#pragma once
// The host's program log: a bounded list of time-stamped lines in memory, which
// a window can mirror and which can also be written to a file as it grows.

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host {

// The text list of a window that mirrors the log.
class TLoggerAnsicht {
public:
    virtual ~TLoggerAnsicht() = default;
    virtual void Leeren() = 0;
    virtual int Anzahl() const = 0;
    virtual void ErsteEntfernen() = 0;
    virtual void Anhaengen(const std::string& zeile) = 0;
};

class TLogger {
public:
    using Uhrzeit = std::chrono::system_clock::time_point;

    TLogger(std::string name, bool programmVerzeichnis, std::string praefix, std::string endung);
    ~TLogger();
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    std::deque<std::string> Zeilen;
    int ProtokollUmfang = 2;
    int AnzZeilen = 400;
    int AnzZeilenMinimal = 200, AnzZeilenNormal = 400, AnzZeilenKomplett = 600;
    bool ProtokollSpeichern = false;
    std::string Protokollverzeichnis;
    std::string Name;
    std::string DateiName;
    std::string Praefix, Endung;
    TLoggerAnsicht* Ansicht = nullptr;
    bool Debug = false;
    bool Beenden = false;
    bool ProgrammVerzeichnis = false;
    bool AbspaltenTag = false;
    Uhrzeit LetzterEintrag{};

    // The clock of the time stamps and of the day change (tests set their own).
    std::function<Uhrzeit()> Uhr = [] { return std::chrono::system_clock::now(); };

    void EinstellungenLesen();
    // Throws platform::FileError when the settings file cannot be written.
    void EinstellungenSchreiben();
    void SetProtokollUmfang(int umfang);
    void Meldung(const std::string& text);
    void DebugZeile(const std::string& text);
    // File errors raise platform::FileError.
    void ZeileAnhaengen(const std::string& zeile);
    void Leeren();
    void AnsichtSetzen(TLoggerAnsicht* liste);
    void AnsichtLoesen();
    // Opens or closes the log file; closing asks whether to delete it.
    // Throws platform::FileError when the file cannot be opened.
    void DateiSetzen(bool ein);

    // The file name of a day: "<Praefix>_yyyymmdd.<Endung>".
    std::string TagesDateiname(Uhrzeit tag) const;

private:
    int LimitVon(int umfang) const;
    std::string Verzeichnis() const;
    std::FILE* datei_ = nullptr;
};

// The host's logger; null when none exists.
extern TLogger* Logger;

// A debug line into the host's logger; nothing without one.
void ProtokollDebug(const std::string& text);

} // namespace host
