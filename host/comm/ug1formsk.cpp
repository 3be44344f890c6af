/*
 * Runs communication steps one after another, with at most one request awaiting its answer.
 * NaechsterBefehl takes steps from Laufend first, then from Warteschlange, and Fortschritt refills
 * the latter from Vorgemerkt when both are empty. SequenzZustand steers this: 0 is idle, 1 is
 * ready for the next step and 2 means a request is out, so new steps just queue. A step sets 2 and
 * sends; the client events set the state back, and AntwortDaten or AntwortNegativ decides what
 * follows.
 */
#include "host/comm/ug1formsk.h"

#include "host/core/Hilfsroutinen.h"
#include "host/core/TEinstellungen.h"
#include "platform/ansi.h"
#include "platform/inifile.h"

#include <QThread>

namespace host {

namespace {
// Little-endian regardless of the machine: the bytes 2C 01 00 00 give 300. The casts keep the top
// byte from being shifted into a sign bit.
std::int32_t Lang(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                     (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}
} // namespace

TFmG1_SK::TFmG1_SK(QWidget* parent) : TG1Form(parent) {}

TFmG1_SK::~TFmG1_SK() { AllesLeeren(); }

std::unique_ptr<TBefehl> TFmG1_SK::Neu(std::uint16_t art, TDLLModul* modul, const std::string& text,
                                       TAktion aktion) {
    auto b = std::make_unique<TBefehl>();
    b->Aktion = aktion;
    b->Art = art;
    b->Modul = modul;
    b->Text = platform::ansiTruncate(text, platform::ShortStringMax);
    return b;
}

void TFmG1_SK::BefehlAnhaengen(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion) {
    Warteschlange.push_back(Neu(art, modul, text, aktion));
    // Starts the head of the queue, which is not necessarily the step just added: older ones go
    // first.
    if (SequenzZustand != 2) NaechsterBefehl();
}

void TFmG1_SK::BefehlEinfuegen(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion) {
    // Added at the back, so several inserted steps keep their order among themselves, yet all run
    // before Warteschlange.
    Laufend.push_back(Neu(art, modul, text, aktion));
    if (SequenzZustand != 2) NaechsterBefehl();
}

void TFmG1_SK::BefehlVormerken(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion) {
    Vorgemerkt.push_back(Neu(art, modul, text, aktion));
}

// Does not check SequenzZustand; that is up to the caller. Returns true once a step was taken,
// even if its action is empty.
bool TFmG1_SK::NaechsterBefehl() {
    if (Laufend.empty() && !Warteschlange.empty()) {
        Laufend.push_back(std::move(Warteschlange.front()));
        Warteschlange.pop_front();
    }
    if (Laufend.empty()) return false;
    // Copied because pop_front destroys the queued object, while the answer handlers still need to
    // know which step is current.
    AktuellerBefehl.Kopieren(*Laufend.front());
    Laufend.pop_front();
    if (OnBefehlStart) OnBefehlStart();
    // A local copy, since a step may clear AktuellerBefehl while it runs, as Verbinden does when
    // it fails.
    const TAktion aktion = AktuellerBefehl.Aktion;
    aktion();
    return true;
}

void TFmG1_SK::ListeLeeren(TBefehlsliste* liste) {
    if (liste) liste->clear();
}

void TFmG1_SK::VorgemerkteUebernehmen() {
    // Copies, so the periodic steps are still there for the next round.
    for (const auto& b : Vorgemerkt) Warteschlange.push_back(std::make_unique<TBefehl>(*b));
}

void TFmG1_SK::WarteschlangenLeeren() {
    AktuellerBefehl.Leeren();
    ListeLeeren(&Laufend);
    ListeLeeren(&Warteschlange);
}

void TFmG1_SK::VorgemerkteLeeren() { ListeLeeren(&Vorgemerkt); }

void TFmG1_SK::AllesLeeren() {
    WarteschlangenLeeren();
    VorgemerkteLeeren();
}

// ------------------------------------------------------------------ client events

void TFmG1_SK::NaechsterSchritt() {
    // Set before the next step starts, because that step sets 2 again. The pause of 10 ms blocks
    // the calling thread.
    SequenzZustand = 1;
    QThread::msleep(10);
    if (!ServerFehlt()) NaechsterBefehl();
}

// Releases the sequence without starting anything. The next step comes with Fortschritt or a newly
// added one.
void TFmG1_SK::KommandoFertig(std::uint16_t) { SequenzZustand = 1; }

void TFmG1_SK::Fortschritt() {
    // The periodic steps get their turn when nothing else is left to run. In states 0 and 2
    // nothing happens at all.
    if (SequenzZustand == 1 && !NaechsterBefehl()) {
        VorgemerkteUebernehmen();
        NaechsterBefehl();
    }
}

void TFmG1_SK::VerbindungBeendet() {
    AllesLeeren();
    SequenzZustand = 0;
}

void TFmG1_SK::Trennen() {
    // Emptied first, so that no queued step is left to start while the base class disconnects.
    AllesLeeren();
    TG1Form::Trennen();
}

bool TFmG1_SK::AntwortNegativ(const std::uint8_t* antwort) {
    bool abbrechen = true, wiederholen = false, ergebnis = false;
    if (OnAntwortNegativ) ergebnis = OnAntwortNegativ(antwort, abbrechen, wiederholen);
    // Must be taken before either branch clears the current step, or there would be nothing to
    // repeat.
    const TBefehl kopie = AktuellerBefehl;
    if (abbrechen) WarteschlangenLeeren();
    else AktuellerBefehl.Leeren();
    // In state 2 the repeated step waits in Laufend. In any other state it runs at once, inside
    // this call.
    if (wiederholen) BefehlEinfuegen(kopie.Art, kopie.Modul, kopie.Text, kopie.Aktion);
    return ergebnis;
}

// Counts on SequenzZustand still being 2. Otherwise an inserted step would start immediately, and
// the clearing at the end would wipe it out as the current step.
void TFmG1_SK::AntwortDaten(const std::uint8_t* daten, std::int32_t laenge) {
    const TAktion k23(this, &TFmG1_SK::Kommando23Senden), k24(this, &TFmG1_SK::Kommando24Senden),
        k25(this, &TFmG1_SK::Kommando25Lesen), k0(this, &TFmG1_SK::Kommando0Folge);
    bool behandelt = false;
    if (IstAktuellerBefehl(k24)) {
        // Order matters: the special command runs before the polling. Art 1 makes the poll wait
        // for state 3, Art 2 for state 1.
        BefehlEinfuegen(0, nullptr, {}, k0);
        BefehlEinfuegen(1, nullptr, {}, k25);
        behandelt = true;
    } else if (IstAktuellerBefehl(k23)) {
        BefehlEinfuegen(2, nullptr, {}, k25);
        behandelt = true;
    } else if (IstAktuellerBefehl(k25) && (AktuellerBefehl.Art == 1 || AktuellerBefehl.Art == 2)) {
        bool alleEins = true, alleDrei = true;
        // Whole entries count: 30 bytes give 2, and the rest is ignored. Null data leaves both
        // flags true, which ends the polling.
        StatusAuswerten(daten, laenge / 12, alleEins, alleDrei);
        const std::uint16_t art = AktuellerBefehl.Art;
        // Polled until every counted entry reached 3 after command 24, or 1 after command 23.
        if ((art == 1 && !alleDrei) || (art == 2 && !alleEins)) {
            BefehlEinfuegen(art, nullptr, {}, k25);
            behandelt = true;
        }
    }
    // Called before the current step is cleared, so the handler can still see which one was
    // answered.
    if (!behandelt && OnAntwortDaten) OnAntwortDaten(daten, laenge);
    AktuellerBefehl.Leeren();
}

// ------------------------------------------------------------------ answer readers

void TFmG1_SK::GetStatusWorte(const std::uint8_t* antwort, std::int32_t& erster, std::int32_t& zweiter) {
    erster = antwort ? antwort[6] : 0;
    zweiter = antwort ? antwort[11] : 0;
}

// A missing answer counts as negative.
bool TFmG1_SK::IstPositiv(const std::uint8_t* antwort) { return antwort && antwort[7] == 1; }

// Types 0 and 7 are skipped. Counted states 1 and 1 give true and false, 3 and 3 give false and
// true, and 1 and 3 give false for both.
void TFmG1_SK::StatusAuswerten(const std::uint8_t* daten, std::int32_t anzahl, bool& alleEins,
                               bool& alleDrei) {
    alleEins = alleDrei = true;
    if (!daten) return;
    for (std::int32_t i = 0; i < anzahl; ++i) {
        const std::uint8_t* e = daten + 12 * i;
        const std::int32_t typ = Lang(e + 4), zustand = Lang(e + 8);
        if (typ == 0 || typ == 7) continue;
        if (zustand != 1) alleEins = false;
        if (zustand != 3) alleDrei = false;
    }
}

// ------------------------------------------------------------------ built-in steps

namespace {
// The number behind a command-line switch; false without one or when it is no number.
bool SchalterZahl(std::string_view schalter, std::int32_t& zahl) {
    std::string rest;
    return SchalterSuchen(schalter, false, rest) && !rest.empty() && StrToIntPruefen(rest, zahl);
}
} // namespace

void TFmG1_SK::Verbinden() {
    ServerStarten(Verbindung);
    if (!Verbunden()) {
        // Null tells the handler that there is no answer block. The state is left as it was, since
        // nothing was sent.
        AntwortNegativ(nullptr);
        return;
    }
    // Port 1 if the settings name none. A valid "-c" number takes precedence over both.
    std::int32_t port = platform::IniFile(EinstellungenDatei()).readInteger("DSS", "COM", 1);
    std::int32_t schalter = 0;
    if (SchalterZahl("-c", schalter)) port = schalter;
    // Set before the request goes out, so that a state set by its answer is not overwritten
    // afterwards.
    SequenzZustand = 2;
    Oeffnen(port);
}

void TFmG1_SK::VerbindenRemote() {
    std::int32_t fenster = 0;
    if (SchalterZahl("-h", fenster)) {
        FensterParameter = fenster;
        SequenzZustand = 2;
        if (OeffnenRemote(FensterParameter)) return;
    }
    // Reached both without a usable "-h" number and when the remote opening fails.
    AntwortNegativ(nullptr);
}

void TFmG1_SK::Kommando1Senden() {
    // If the command cannot be set, nothing is sent and the state stays unchanged, so the sequence
    // does not wait for an answer that would not come.
    if (!SetCommand(1)) return;
    SequenzZustand = 2;
    SendeKommando();
}

void TFmG1_SK::BereicheLesen() {
    // The waiting state is set just when the request was accepted; a refusal is treated like a
    // negative answer.
    if (BereicheAnfordern()) SequenzZustand = 2;
    else AntwortNegativ(nullptr);
}

void TFmG1_SK::Kommando40Lesen() {
    if (!SetCommand(40)) return;
    SequenzZustand = 2;
    SendeLeseauftrag(0);
}

void TFmG1_SK::Kommando23Senden() {
    if (!SetCommand(23)) return;
    SequenzZustand = 2;
    SendeKommando();
}

void TFmG1_SK::Kommando24Senden() {
    if (!SetCommand(24)) return;
    SequenzZustand = 2;
    SendeKommando();
}

void TFmG1_SK::Kommando0Folge() {
    SequenzZustand = 2;
    SpezialKommando(40, true);
}

void TFmG1_SK::Kommando25Lesen() {
    if (!SetCommand(25)) return;
    SequenzZustand = 2;
    // The 6000 goes into the request block as its Auftragswert, where the other reads here pass 0.
    SendeLeseauftrag(6000);
}

} // namespace host
