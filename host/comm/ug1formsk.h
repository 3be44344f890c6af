#pragma once
// TFmG1_SK, the command sequencer: a queue of steps on top of the one-request-
// at-a-time client. Each step prepares and sends one request; the answers move
// the queue on.

#include "host/comm/KivoComm_Modern.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace host {

class TDLLModul;
class TFmG1_SK;

// A step: a method of the sequencer (or of a class derived from it) and the
// object it runs on. An empty action sends nothing.
struct TAktion {
    using Methode = void (TFmG1_SK::*)();
    Methode Code = nullptr;
    TFmG1_SK* Objekt = nullptr;

    TAktion() = default;
    TAktion(TFmG1_SK* objekt, Methode code) : Code(code), Objekt(objekt) {}
    // A method of a derived class.
    template <typename T>
    TAktion(T* objekt, void (T::*code)()) : Code(static_cast<Methode>(code)), Objekt(objekt) {}

    explicit operator bool() const { return Code && Objekt; }
    void operator()() const {
        if (*this) (Objekt->*Code)();
    }
    bool operator==(const TAktion&) const = default;
};

class TBefehl {
public:
    TBefehl() = default;
    TAktion Aktion;
    std::uint16_t Art = 0;
    TDLLModul* Modul = nullptr;
    std::string Text;

    void Leeren() { *this = TBefehl(); }
    void Kopieren(const TBefehl& quelle) { *this = quelle; }
};

using TBefehlsliste = std::deque<std::unique_ptr<TBefehl>>;

class TFmG1_SK : public TG1Form {
    Q_OBJECT
public:
    explicit TFmG1_SK(QWidget* parent = nullptr);
    ~TFmG1_SK() override;

    TServerGespraech* Verbindung = nullptr;  // the main window's conversation, not owned
    std::int32_t FensterParameter = 0;
    TBefehlsliste Laufend;
    TBefehlsliste Warteschlange;
    TBefehlsliste Vorgemerkt;
    std::uint8_t SequenzZustand = 0;  // 0 idle, 1 ready, 2 waiting for an answer
    TBefehl AktuellerBefehl;
    std::function<bool(const std::uint8_t* antwort, bool& abbrechen, bool& wiederholen)> OnAntwortNegativ;
    std::function<void(const std::uint8_t* daten, std::int32_t laenge)> OnAntwortDaten;
    std::function<void()> OnBefehlStart;

    virtual bool NaechsterBefehl();
    virtual void ListeLeeren(TBefehlsliste* liste);
    virtual void VorgemerkteUebernehmen();
    virtual void WarteschlangenLeeren();
    virtual void VorgemerkteLeeren();
    virtual void AllesLeeren();

    void VerbindungBeendet() override;
    bool AntwortNegativ(const std::uint8_t* antwort) override;
    void AntwortDaten(const std::uint8_t* daten, std::int32_t laenge) override;
    void NaechsterSchritt() override;
    void KommandoFertig(std::uint16_t status) override;
    void Fortschritt() override;
    void Trennen() override;

    void BefehlAnhaengen(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion);
    void BefehlEinfuegen(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion);
    void BefehlVormerken(std::uint16_t art, TDLLModul* modul, const std::string& text, TAktion aktion);
    bool IstAktuellerBefehl(TAktion aktion) const { return AktuellerBefehl.Aktion == aktion; }

    // Readers of an answer record.
    static void GetStatusWorte(const std::uint8_t* antwort, std::int32_t& erster, std::int32_t& zweiter);
    static bool IstPositiv(const std::uint8_t* antwort);
    static void StatusAuswerten(const std::uint8_t* daten, std::int32_t anzahl, bool& alleEins,
                                bool& alleDrei);

    // The built-in steps.
    void Verbinden();
    void VerbindenRemote();
    void Kommando1Senden();
    void BereicheLesen();
    void Kommando40Lesen();
    void Kommando23Senden();
    void Kommando24Senden();
    void Kommando0Folge();
    void Kommando25Lesen();

private:
    static std::unique_ptr<TBefehl> Neu(std::uint16_t art, TDLLModul* modul, const std::string& text,
                                        TAktion aktion);
};

} // namespace host
