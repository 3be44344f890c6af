#pragma once
// The common body of a family's fuzz target: a module fed with outside input,
// a binary image (records cut short, of another size or edition), a parameter
// file (junk keys, values outside their lists) or a text set on one of its
// entries. Any input reads without a crash, and whatever it leaves is written
// as an image that reads back to the same image (else abort).
#include "framework/testing/improzess.h"
#include "framework/u_druckblock.h"
#include "framework/u_editionen.h"
#include "framework/uidverwaltung.h"
#include "framework/umeldung.h"
#include "framework/umodul.h"
#include "framework/uparabasis.h"
#include "platform/inifile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fwfuzz {

inline std::vector<std::uint8_t> Bild(fw::TModul& m) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(m.GetBinaerLaenge(false)));
    m.GetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()), false);
    return b;
}

[[noreturn]] inline void Fehler(const char* Was) {
    std::fprintf(stderr, "%s\n", Was);
    std::abort();
}

// The parameter file the module writes.
inline std::string DateiText(fw::TModul& m) {
    auto ini = platform::IniFile::emptyOn("para.kvp");
    m.SchreibeIni(ini, 1);
    return ini.toBytes();
}

// What follows a read: the module not loaded, record numbers given, every
// entry refreshed.
inline void NachDemLesen(fw::TModul& m) {
    m.SetGeladen(false);
    m.RefNrVergeben();
    m.Aktualisieren();
}

// The first byte of Rest picks the entry by its P-number (none for one past
// the last), the rest is the text set on it.
inline void EintragSetzen(std::string_view Rest) {
    if (Rest.empty()) return;
    const auto& reg = fw::BasisParamRegister();
    if (fw::TBasisParam* e = fw::EintragVonPNummer(static_cast<std::uint8_t>(Rest[0]) % (reg.size() + 1)))
        fw::InhaltAusTextSetzen(*e, std::string(Rest.substr(1)));
}

// Reads the image b the module wrote; the image it writes then must be b.
inline void BildPruefen(fw::TModul& m, const std::vector<std::uint8_t>& b) {
    if (!m.SetBinaerdaten(b.data(), static_cast<std::int64_t>(b.size()))) Fehler("the image written does not read");
    const std::vector<std::uint8_t> c = Bild(m);
    if (c != b) {
        std::size_t i = 0;
        while (i < b.size() && i < c.size() && b[i] == c[i]) ++i;
        std::fprintf(stderr, "image read back differs at byte %zu of %zu\n", i, b.size());
        Fehler("the image does not read back the same");
    }
}

// Collects the lines of every print block of the module.
inline void Drucken(fw::TModul& m) {
    for (const auto& block : m.GetDruckbloecke(1)) {
        fw::TStringListe zeilen;
        block->ZeilenSammeln("", zeilen);
    }
}

// The module of a deliverable of a family on fw::TFamilie made in process as
// its library makes it, as the family's module class M: its edition current
// and its strings set (fwtest::ModulImProzess), messages answered OK,
// questions No, every entry bound, the module current.
template <class M = fw::TModul, class Desc, class E, std::size_t N, class F>
std::unique_ptr<M> DeliverableModul(fw::TFamilie<Desc, E, N>& Familie, std::string_view Name, F Erzeugen,
                                    std::span<const fw::TStringEintrag> Strings) {
    const fw::TDeliverable* d = Familie.Deliverable(Name);
    if (!d) Fehler("no such deliverable");
    fw::FrageAnzeigeSetzen([](const std::string&) { return fw::FrageNein; });
    return fwtest::ModulImProzess<M>(Familie, *d, Strings, Erzeugen);
}

// Starts from the image Anfang; the first byte chooses the kind of input.
// GroesseFest false: the input may add or remove records (a module that makes
// records on demand); the caller brings it back to Anfang's structure first.
inline int ModulEingabe(fw::TModul& m, const std::vector<std::uint8_t>& Anfang, const std::uint8_t* data,
                        std::size_t size, bool GroesseFest = true) {
    if (size == 0) return 0;
    fw::IdVerwaltungZuruecksetzen();
    fw::ExpDPIdAenderungenLoeschen();
    if (!m.SetBinaerdaten(Anfang.data(), static_cast<std::int64_t>(Anfang.size())))
        Fehler("the starting image does not read");

    const std::uint8_t wahl = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (wahl % 3) {
    case 0:
        (void)m.SetBinaerdaten(rest.data(), static_cast<std::int64_t>(rest.size()));
        break;
    case 1: {
        static const int modi[] = {1, 4, 5};
        auto ini = platform::IniFile::fromBytes(rest, "para.kvp");
        (void)m.LeseIni(ini, modi[(wahl >> 2) % 3]);
        break;
    }
    default:
        if (rest.empty()) return 0;
        EintragSetzen(rest);
        break;
    }
    NachDemLesen(m);
    fw::ExpDPIdAenderungenLoeschen();

    const std::vector<std::uint8_t> b = Bild(m);
    if (GroesseFest && b.size() != Anfang.size()) Fehler("the image changed its size");
    BildPruefen(m, b);
    DateiText(m);
    return 0;
}

// A target's module, made once as its deliverable of a family on fw::TFamilie
// makes it (DeliverableModul), and its image at the start.
struct TZiel {
    template <class Desc, class E, std::size_t N, class F>
    TZiel(fw::TFamilie<Desc, E, N>& Familie, std::string_view Name, F Erzeugen,
          std::span<const fw::TStringEintrag> Strings)
        : Modul(DeliverableModul(Familie, Name, Erzeugen, Strings)), Anfang(Bild(*Modul)) {}

    // One input (ModulEingabe) with the structure mark cleared, as the host
    // clears it after each change; then the print is collected.
    int Eingabe(const std::uint8_t* data, std::size_t size, bool GroesseFest = true) {
        Modul->StrukturGeaendert = false;
        ModulEingabe(*Modul, Anfang, data, size, GroesseFest);
        Drucken(*Modul);
        return 0;
    }

    std::unique_ptr<fw::TModul> Modul;
    const std::vector<std::uint8_t> Anfang;
};

// A target with kinds of input of its own on a family's deliverable, its
// module of class M made once (DeliverableModul): the first byte of an input
// chooses the kind (its value modulo their number), which gets the module and
// the rest of the input; then Danach, when given, checks the module.
template <class M>
struct TArtenZiel {
    using TArt = void (*)(M&, const std::string& Rest);
    using TDanach = void (*)(M&);

    template <class Desc, class E, std::size_t N, class F>
    TArtenZiel(fw::TFamilie<Desc, E, N>& Familie, std::string_view Name, F Erzeugen,
               std::span<const fw::TStringEintrag> Strings)
        : Modul(DeliverableModul<M>(Familie, Name, Erzeugen, Strings)) {}

    int Eingabe(const std::uint8_t* Daten, std::size_t Laenge, std::initializer_list<TArt> Arten,
                TDanach Danach = nullptr) {
        if (Laenge == 0 || Arten.size() == 0) return 0;
        const std::string rest(reinterpret_cast<const char*>(Daten) + 1, Laenge - 1);
        Arten.begin()[Daten[0] % Arten.size()](*Modul, rest);
        if (Danach) Danach(*Modul);
        return 0;
    }

    std::unique_ptr<M> Modul;
};

} // namespace fwfuzz
