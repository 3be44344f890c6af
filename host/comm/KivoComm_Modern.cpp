/*
 * Client side of a request and answer protocol with a server, held over a message channel and a
 * shared command block. Callers fill the block with SetCommand and the SetParam methods, then a
 * Sende method moves Zustand on and posts a request code. Answers return through the channel's
 * Empfang and Fensterprozedur to Antwort, which reads them by code and current Zustand. Answer 10
 * opens the block in state 3, an internal identification read follows, and state 4 then accepts
 * commands. States 5, 6 and 7 wait for a command, a read and a write; 8 waits for the end of a
 * read.
 */
#include "host/comm/KivoComm_Modern.h"

#include "host/core/HostTexte.h"
#include "host/comm/uLogger.h"
#include "host/core/Meldungen.h"
#include "host/core/Nachrichten.h"
#include "host/core/TEinstellungen.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/winmsg.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace host {

// The instance that handles answers: the constructor puts the newest form here, and
// Fensterprozedur ignores calls on another one.
TG1Form* G1Klient = nullptr;

namespace {

namespace KB = Kommandoblock;

// Channel messages carry these names as text; the constructor registers each one, and KanalSetzen
// maps an incoming name back to its number.
constexpr const char* NameOpen = "KIVO_Open";
constexpr const char* NameRequest = "KIVO_Request";
constexpr const char* NameResponse = "KIVO_Response";
constexpr const char* NameOpenRemote = "KIVO_Open_Remote";
constexpr const char* NameRequestRemote = "KIVO_Request_Remote";

// Words and longs lie in the block with the low byte first, whatever the host's byte order: bytes
// 34 12 read as 0x1234.
std::uint16_t Wort(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::int32_t Lang(const std::uint8_t* p) {
    // The bytes are joined as unsigned values, so that a top byte of 0x80 or more is not shifted
    // into the sign of an int.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                     (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24));
}
void WortSetzen(std::uint8_t* p, std::uint16_t w) {
    p[0] = static_cast<std::uint8_t>(w);
    p[1] = static_cast<std::uint8_t>(w >> 8);
}
void LangSetzen(std::uint8_t* p, std::int32_t l) {
    const auto u = static_cast<std::uint32_t>(l);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::string Hex(unsigned wert, int stellen) {
    char b[16];
    // The width is a minimum filled with zeros: Hex(10, 2) gives "0A", while a longer value keeps
    // all its digits.
    std::snprintf(b, sizeof b, "%0*X", stellen, wert);
    return b;
}

// The device identification in an answer: bytes 16-18, 19-20 and 21-22 as
// hex groups; empty when the answer is too short to hold it.
std::string KennungAus(const std::uint8_t* d, std::int32_t laenge) {
    // The last byte read is index 22, hence at least 23 bytes. Bytes 16 to 22 holding 01 to 07
    // give "010203 0405 0607".
    if (!d || laenge < 23) return {};
    auto gruppe = [d](int von, int bis) {
        std::string s;
        for (int i = von; i <= bis; ++i) s += Hex(d[i], 2);
        return s;
    };
    return gruppe(16, 18) + " " + gruppe(19, 20) + " " + gruppe(21, 22);
}

} // namespace

TG1Form::TG1Form(QWidget* parent)
    : QMainWindow(parent), transport_(std::make_unique<TLokalerTransport>()) {
    AppHandle = static_cast<std::int64_t>(Anwendungsfenster());
    MsgOpen = KivoRegisterMessage(NameOpen);
    MsgRequest = KivoRegisterMessage(NameRequest);
    MsgResponse = KivoRegisterMessage(NameResponse);
    MsgOpenRemote = KivoRegisterMessage(NameOpenRemote);
    MsgRequestRemote = KivoRegisterMessage(NameRequestRemote);
    const QObject* besitzer = parent ? static_cast<const QObject*>(parent) : QCoreApplication::instance();
    // The name under which data blocks are exchanged: the owner's object name and the handle in
    // decimal, such as "Main42". AppHandle must be set before this.
    BlockName = (besitzer ? besitzer->objectName().toStdString() : std::string()) + std::to_string(AppHandle);
    G1Klient = this;
}

TG1Form::~TG1Form() {
    // A newer form may have taken the pointer over; only the form's own entry is cleared.
    if (G1Klient == this) G1Klient = nullptr;
    // Views and channel are released here, while the transport that supplied them still exists.
    DatenHandle.reset();
    block_.reset();
    kanal_.reset();
}

void TG1Form::SetTransport(std::unique_ptr<TKommTransport> transport) {
    // The channel goes before the transport that made it is replaced; with none left, the next
    // Oeffnen connects through the new one.
    kanal_.reset();
    transport_ = std::move(transport);
}

std::uint8_t* TG1Form::Block() const { return block_ ? block_->Daten() : nullptr; }

void TG1Form::KanalSetzen(std::unique_ptr<TKommKanal> kanal) {
    kanal_ = std::move(kanal);
    if (!kanal_) return;
    kanal_->Empfang = [this](const std::string& name, std::uint32_t w, std::int64_t l) {
        // Only the five names are known; a peer cannot register others.
        std::uint32_t msg = 0;
        if (name == NameResponse) msg = MsgResponse;
        else if (name == NameOpen) msg = MsgOpen;
        else if (name == NameRequest) msg = MsgRequest;
        else if (name == NameOpenRemote) msg = MsgOpenRemote;
        else if (name == NameRequestRemote) msg = MsgRequestRemote;
        if (msg == 0) return;
        try {
            // All five names get this far, but Fensterprozedur acts only on the response message.
            // An exception while an answer is handled, such as a block that cannot be opened, ends
            // here as a message and does not run on into the channel's code.
            Fensterprozedur(msg, w, static_cast<std::intptr_t>(l));
        } catch (const std::exception& e) {
            MeldungZeigen(e.what());
        }
    };
}

void TG1Form::Anfrage(std::uint32_t code) {
    // FensterRemote picks the message name, so it has to be set before the first request on a
    // remote channel. Without a channel the request is dropped silently.
    if (kanal_) kanal_->Senden(FensterRemote ? NameRequestRemote : NameRequest, code, AppHandle);
}

// ------------------------------------------------------------------ virtual operations

void TG1Form::KommandoFertig(std::uint16_t) { NaechsterSchritt(); }
void TG1Form::Fortschritt() {}
void TG1Form::Meldung(std::uintptr_t, std::intptr_t) {}

void TG1Form::Trennen() {
    // An internal read still under way wins: the call then does nothing and has to be repeated.
    // Otherwise Trennend blocks new commands from here on.
    if (InterneAnfrage != 0) return;
    Trennend = true;
    Anfrage(AnfTrennen);
}

bool TG1Form::ServerFehlt() {
    const std::uint8_t* b = Block();
    // A block alone is not enough: the server must have entered its window in it, and the channel
    // must be open.
    return !b || Lang(b + KB::ServerFenster) == 0 || !kanal_ || !kanal_->Offen();
}

std::uint16_t TG1Form::AntwortLaenge() {
    const std::uint8_t* b = Block();
    return b ? Wort(b + KB::AntwortLaenge) : 0;
}

// ------------------------------------------------------------------ connecting

void TG1Form::ServerStarten(TServerGespraech* gespraech) {
    if (!gespraech) return;
    const std::string programm = platform::programDir() + "KivoSrv";
    transport_->ProgrammStarten(programm);
    auto oeffnen = [&] {
        if (!gespraech->LinkOeffnen("KivoSrv", "System")) return false;
        // The result of the version check is not used: a differing version is reported, but the
        // link counts as open and no further path is tried.
        VersionPruefen(*gespraech);
        return true;
    };
    gespraech->DienstProgramm = programm;
    if (oeffnen()) return;
    gespraech->DienstProgramm = programm;
    if (oeffnen()) return;
    // Third and last attempt, after two with the program directory: a HomeDir of "/srv/k" gives
    // "/srv/k/System/KivoSrv", an empty one the bare name "KivoSrv".
    std::string home = platform::IniFile(EinstellungenDatei()).readString("Telvaro", "HomeDir", "");
    if (!home.empty()) {
        if (home.back() != '/') home += '/';
        home += "System/";
    }
    gespraech->DienstProgramm = home + "KivoSrv";
    oeffnen();
}

bool TG1Form::VersionPruefen(TServerGespraech& gespraech) {
    const std::string antwort = gespraech.Anfordern("ServerVersion");
    // Only the first five characters of the answer are compared, so later parts of its version may
    // differ.
    if (antwort.compare(0, 5, std::string(ServerVersion, 5)) == 0) {
        // Raises the state to 2 but never lowers it: a session already in state 4 stays there.
        Zustand = std::max<std::uint8_t>(Zustand, 2);
        return true;
    }
    MeldungZeigen(Text(9001) + " " + antwort + "\n" + Text(9002) + " " + ServerVersion, 9001);
    return false;
}

bool TG1Form::Oeffnen(std::int32_t port) {
    if (Zustand == 1) {
        MeldungZeigen(Text(9013), 9013);
        return false;
    }
    // A remote channel is replaced even when it is open, and FensterRemote is cleared so that
    // requests go out under the local name again. The return value true does not mean that a
    // server has answered; that shows only with answer 10.
    if (!kanal_ || !kanal_->Offen() || FensterRemote) {
        FensterRemote = 0;
        KanalSetzen(transport_->ServerVerbinden());
    }
    if (kanal_) kanal_->Senden(NameOpen, static_cast<std::uint32_t>(port), AppHandle);
    return true;
}

bool TG1Form::OeffnenRemote(std::int64_t fenster) {
    if (auto kanal = transport_->RemoteVerbinden(fenster)) {
        Zustand = 2;
        FensterRemote = fenster;
        KanalSetzen(std::move(kanal));
        kanal_->Senden(NameOpenRemote, 0, AppHandle);
        return true;
    }
    // In state 1 Oeffnen refuses to connect; a later successful OeffnenRemote sets 2 again.
    Zustand = 1;
    MeldungZeigen(Text(9038), 9038);
    return false;
}

// ------------------------------------------------------------------ the command block

bool TG1Form::SetCommand(std::uint16_t kommando) {
    // State 3 is allowed because the identification read starts there, before state 4 is reached.
    // In a waiting state the block belongs to the running request and is left untouched.
    if ((Zustand == 3 || Zustand == 4 || Zustand == 9) && !Trennend) {
        std::uint8_t* b = Block();
        if (!b) throw ECommExcept(Text(9014));
        EndeMerker = false;
        WortSetzen(b + KB::Kommando, kommando);
        WortSetzen(b + KB::Kommando + 2, 0);
        WortSetzen(b + KB::Anfrageart, 1);
        // Range and parameters are zeroed with each command, so BereichSuchen and the SetParam
        // methods must come after SetCommand and before sending.
        WortSetzen(b + KB::Bereich, 0);
        std::memset(b + KB::Parameter, 0, KB::ParameterBytes);
        return true;
    }
    ProtokollDebug("SetCommand=false, gStatus = " + std::to_string(Zustand));
    return false;
}

void TG1Form::SetParamByte(int index, std::uint8_t wert) {
    std::uint8_t* b = Block();
    // The three setters write to the same 20 bytes, as 20 bytes, 10 words or 5 longs: word 3
    // covers bytes 6 and 7. A negative index counts as 0, one too large is ignored.
    index = std::max(index, 0);
    if (b && index < 20) b[KB::Parameter + index] = wert;
}

void TG1Form::SetParamWord(int index, std::uint16_t wert) {
    std::uint8_t* b = Block();
    index = std::max(index, 0);
    if (b && index < 10) WortSetzen(b + KB::Parameter + 2 * index, wert);
}

void TG1Form::SetParamLong(int index, std::int32_t wert) {
    std::uint8_t* b = Block();
    index = std::max(index, 0);
    if (b && index < 5) LangSetzen(b + KB::Parameter + 4 * index, wert);
}

std::uint16_t TG1Form::BereichSuchen(std::int32_t wert1, std::int32_t wert2) {
    std::uint16_t gefunden = 0;
    for (int i = 0; i < BereichAnzahl; ++i) {
        // The arguments are compared crosswise: wert2 with the first value of an entry, wert1 with
        // the second. No match yields 0, the same number as a hit on the first entry.
        if (Bereiche[i][0] == wert2 && Bereiche[i][1] == wert1) {
            gefunden = static_cast<std::uint16_t>(i);
            break;
        }
    }
    if (std::uint8_t* b = Block()) WortSetzen(b + KB::Bereich, gefunden);
    return gefunden;
}

std::uint8_t* TG1Form::DatenblockOeffnen(std::int32_t groesse) {
    // A view of the same name goes first, so that its removal cannot take the new block's name.
    DatenHandle.reset();
    try {
        if (groesse > 0) DatenHandle = transport_->BlockOeffnen(BlockName, static_cast<std::size_t>(groesse), true);
    } catch (const std::exception&) {
    }
    // Failure is not thrown but shows as a null pointer, as does a size of 0 or less; the caller
    // must test the result before filling the block.
    return Daten();
}

namespace {
void NameSchreiben(std::uint8_t* b, const std::string& name) {
    std::memset(b + KB::Blockname, 0, KB::BlocknameMax);
    // At most BlocknameMax - 1 characters are copied, so a terminating zero always remains.
    std::memcpy(b + KB::Blockname, name.data(), std::min(name.size(), KB::BlocknameMax - 1));
}
} // namespace

void TG1Form::SendeKommando() {
    if (Zustand != 4 || Trennend || ServerFehlt()) return;
    std::uint8_t* b = Block();
    WortSetzen(b + KB::Anfrageart, 1);
    WortSetzen(b + KB::Auftragsart, 2);
    // The state changes before the request leaves, so that the answer meets the matching case in
    // Antwort. The other send methods keep the same order.
    Zustand = 5;
    Anfrage(AnfKommando);
}

void TG1Form::SendeLeseauftrag(std::uint16_t wert) {
    // Unlike commands and writes, a read may also start in state 3, which the identification read
    // after connecting needs.
    if ((Zustand != 3 && Zustand != 4) || Trennend || ServerFehlt()) return;
    std::uint8_t* b = Block();
    WortSetzen(b + KB::Anfrageart, 3);
    NameSchreiben(b, BlockName);
    WortSetzen(b + KB::Auftragsart, 4);
    WortSetzen(b + KB::Auftragswert, wert);
    Zustand = 6;
    Anfrage(AnfLesen);
}

void TG1Form::SendeSchreibauftrag(std::uint16_t wert, std::int32_t laenge) {
    if (Zustand != 4 || Trennend || ServerFehlt()) return;
    std::uint8_t* b = Block();
    WortSetzen(b + KB::Anfrageart, 4);
    // The length also takes the first four parameter bytes and overwrites what SetParamLong(0,
    // ...) put there.
    LangSetzen(b + KB::Parameter, laenge);
    LangSetzen(b + KB::Datenlaenge, laenge);
    NameSchreiben(b, BlockName);
    WortSetzen(b + KB::Auftragsart, 3);
    WortSetzen(b + KB::Auftragswert, wert);
    Zustand = 7;
    Anfrage(AnfSchreiben);
}

bool TG1Form::GeraeteKennungAnfordern() {
    if (Trennend || ServerFehlt()) return false;
    if (!SetCommand(3)) {
        MeldungZeigen(Text(TxtFehlerGeraeteKennung), TxtFehlerGeraeteKennung);
        return false;
    }
    // The mark 1 tells Antwort to keep the data as NeueKennung and not pass it to AntwortDaten. It
    // stays set until the read is closed in state 8 or ended by an error answer.
    InterneAnfrage = 1;
    SendeLeseauftrag(0);
    return true;
}

bool TG1Form::BereicheAnfordern() {
    if (Zustand != 4 || ServerFehlt()) return false;
    if (!SetCommand(21)) {
        MeldungZeigen(Text(TxtFehlerBereichsliste), TxtFehlerBereichsliste);
        return false;
    }
    // The mark 2 makes Antwort fill Bereiche from the data, which still goes to AntwortDaten as
    // well.
    InterneAnfrage = 2;
    SendeLeseauftrag(0);
    return true;
}

void TG1Form::SpezialKommando(std::uint16_t anzahl, bool ende) {
    SpezialEnde = ende;
    if (Zustand != 4 || ServerFehlt() || !SetCommand(0)) return;
    // Counts the repeats still due after this one. With anzahl 3 it holds 2; each answer 18 calls
    // again with 2 and then 1, so three commands go out. The next 18 finds 0 and, if SpezialEnde
    // is set, ends the connection.
    SpezialZaehler = anzahl > 0 ? anzahl - 1 : 0;
    SendeKommando();
}

void TG1Form::SpezialKommandoFolge(std::uint16_t anzahl) {
    if (Zustand != 4 || ServerFehlt() || !SetCommand(0)) return;
    SpezialZaehler = anzahl > 0 ? anzahl - 1 : 0;
    SendeKommando();
    // Must follow SendeKommando, which requires state 4 and sets 5. State 11 makes answer 13
    // trigger the next command of the series, where otherwise it only reports progress.
    Zustand = 11;
}

const std::uint8_t* TG1Form::GetAntwort() const {
    const std::uint8_t* b = Block();
    return b ? b + KB::Antwort : nullptr;
}

std::string TG1Form::FehlerText(std::uint16_t code) {
    // Codes 1 to 6 have texts 9004 to 9009, so code 3 shows text 9006; other codes appear as a
    // number.
    if (code >= 1 && code <= 6) return Text(9003 + code);
    return std::to_string(code);
}

void TG1Form::AntwortZeigen() {
    const std::uint8_t* a = GetAntwort();
    if (!a) return;
    const std::uint16_t art = Wort(a);
    std::string text;
    // The error code is the word at byte 4, which appears again below as the first of the four
    // data words.
    if (art == 1) text = Text(TxtNegativeQuittung) + "\n" + FehlerText(Wort(a + 4));
    else if (art == 2) text = Text(TxtPositiveQuittung);
    else text = Text(TxtQuittung) + " = " + Hex(art, 4);
    text += "\n" + Text(TxtDaten) + ":";
    for (int i = 0; i < 4; ++i) text += " " + Hex(Wort(a + 4 + 2 * i), 4);
    MeldungZeigen(text);
}

void TG1Form::SitzungBeenden() {
    // SetCommand still accepts state 9, but the send methods do not; answer 15 leads back to state
    // 3.
    Zustand = 9;
    Anfrage(AnfSitzungEnde);
}

void TG1Form::AbmeldenOhneKennung() { Anfrage(AnfEndeOhneKennung); }

// ------------------------------------------------------------------ responses

void TG1Form::Fensterprozedur(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    if (G1Klient != this || msg != MsgResponse) return;
    // Only the low byte of wParam is the answer code: 0x010C arrives as 12.
    Antwort(static_cast<std::uint8_t>(wParam & 0xFF), lParam);
}

void TG1Form::BlockFreigeben() { block_.reset(); }

void TG1Form::BlockOeffnen(std::int64_t nummer) {
    const std::string name = "KIVOD" + std::to_string(nummer);
    try {
        block_ = transport_->BlockOeffnen(name, KB::Groesse, true);
    } catch (const TSpeicherFehler& e) {
        // The name is added to the error text; the handler in KanalSetzen then shows it.
        throw TSpeicherFehler(TextFormat(TxtBlockUnzugaenglich, {name, e.what()}));
    }
}

void TG1Form::BereicheUebernehmen(const std::uint8_t* daten, std::int32_t laenge) {
    // Each entry is two longs, 8 bytes; a remainder is ignored, so 20 bytes give 2 entries. With
    // no whole entry or more than BereicheMax the previous table stays in force.
    const std::int32_t n = laenge / 8;
    if (!daten || n < 1 || n > BereicheMax) return;
    for (int i = 0; i < n; ++i) {
        Bereiche[i][0] = Lang(daten + 8 * i);
        Bereiche[i][1] = Lang(daten + 8 * i + 4);
    }
    BereichAnzahl = n;
}

void TG1Form::Antwort(std::uint8_t code, std::intptr_t lParam) {
    switch (code) {
    case 10:
        // A repeated answer 10 during the identification read must not replace the block that this
        // read is using.
        if (InterneAnfrage == 1) break;
        BlockFreigeben();
        BlockOeffnen(lParam);
        Zustand = 3;
        GeraeteKennungAnfordern();
        // With an empty Kennung, the identification now being read counts as new in state 8, which
        // then reports through KommandoFertig.
        Kennung.clear();
        break;
    case 11:
    case 28:
        DatenFreigeben();
        BlockFreigeben();
        close();
        break;
    case 12:
        switch (Zustand) {
        case 5:
            // Answer 12 to a command also ends a series of special commands, so no repeats remain
            // due.
            SpezialZaehler = 0;
            AntwortDaten(nullptr, 0);
            Zustand = 4;
            NaechsterSchritt();
            break;
        case 6: {
            const std::uint8_t* b = Block();
            const std::int32_t laenge = b ? Lang(b + KB::Datenlaenge) : 0;
            if (laenge > 0) {
                try {
                    // Opens the view under the name that SendeLeseauftrag wrote into the block,
                    // with the length entered there. The pointer given to AntwortDaten lies in
                    // this view, which is released straight afterwards.
                    DatenHandle = transport_->BlockOeffnen(BlockName, static_cast<std::size_t>(laenge), false);
                } catch (const TSpeicherFehler& e) {
                    throw TSpeicherFehler(TextFormat(TxtBlockUnzugaenglich, {BlockName, e.what()}));
                }
            }
            const std::uint8_t* d = Daten();
            if (InterneAnfrage == 1) NeueKennung = KennungAus(d, laenge);
            else if (InterneAnfrage == 2) BereicheUebernehmen(d, laenge);
            if (InterneAnfrage != 1) AntwortDaten(d, d ? laenge : 0);
            DatenFreigeben();
            // A read takes two answers 12: the first delivers the data, and the second, after this
            // acknowledgement, makes the session ready in state 4.
            Zustand = 8;
            Anfrage(AnfDatenGenommen);
            break;
        }
        case 7:
            DatenFreigeben();
            AntwortDaten(GetAntwort(), 16);
            Zustand = 4;
            NaechsterSchritt();
            break;
        case 8:
            Zustand = 4;
            InterneAnfrage = 0;
            // Ordinary reads leave NeueKennung as it was and go on to NaechsterSchritt. A changed
            // identification is adopted first and reported with the status word; if none was
            // known, AntwortDaten is called once without data.
            if (NeueKennung != Kennung) {
                if (Kennung.empty()) AntwortDaten(nullptr, 0);
                Kennung = NeueKennung;
                const std::uint8_t* b = Block();
                KommandoFertig(b ? Wort(b + KB::Status) : 0);
            } else {
                NaechsterSchritt();
            }
            break;
        default:
            break;
        }
        break;
    case 13:
        if (Zustand == 11 && SpezialZaehler > 0) {
            DatenFreigeben();
            // SpezialKommandoFolge sends only from state 4, so the state is set back before the
            // call.
            Zustand = 4;
            InterneAnfrage = 0;
            SpezialKommandoFolge(SpezialZaehler);
        } else if (Zustand == 11) {
            AntwortDaten(nullptr, 0);
            Zustand = 4;
            NaechsterSchritt();
        } else {
            Fortschritt();
        }
        break;
    case 14:
        break;
    case 15:
        // As with answer 10, the identification is read afresh, but the command block already open
        // is kept.
        Zustand = 3;
        GeraeteKennungAnfordern();
        Kennung.clear();
        break;
    case 21:
        // An acknowledgement that AntwortNegativ does not take, returning false, is shown as a
        // message.
        if (!AntwortNegativ(GetAntwort())) AntwortZeigen();
        DatenFreigeben();
        Zustand = 4;
        InterneAnfrage = 0;
        NaechsterSchritt();
        break;
    case 22:
        AntwortNegativ(nullptr);
        Zustand = 4;
        NaechsterSchritt();
        break;
    default:
        if (code == 19 || code == 20) EndeMerker = true;
        if (code == 18) {
            if (Zustand == 11) {
                DatenFreigeben();
                Zustand = 4;
                InterneAnfrage = 0;
                NaechsterSchritt();
                break;
            }
            if (SpezialZaehler > 0) {
                DatenFreigeben();
                // State 4 is needed for the repeat to be sent; in the waiting state
                // SpezialKommando would return without effect.
                Zustand = 4;
                InterneAnfrage = 0;
                SpezialKommando(SpezialZaehler, SpezialEnde);
                break;
            }
            if (SpezialEnde) EndeMerker = true;
        }
        InterneAnfrage = 0;
        DatenFreigeben();
        // The order decides: without an identification there is only a sign-off. A marked end
        // comes next, reported before the session is closed. Otherwise AntwortNegativ can keep the
        // session by returning true, which makes it ready for commands again.
        if (Kennung.empty()) {
            AbmeldenOhneKennung();
        } else if (EndeMerker) {
            VerbindungBeendet();
            SitzungBeenden();
        } else if (AntwortNegativ(nullptr)) {
            Zustand = 4;
        } else {
            SitzungBeenden();
        }
        break;
    }
}

} // namespace host
