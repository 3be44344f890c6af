#pragma once
// Editions as rows. A family declares its descriptor type (named feature flags
// and small tables); its CMake file lists the deliverables once (name,
// language, edition row, instance) and kivo_add_family turns the list into
// the enumeration of the family's edition rows and the deliverable table, so
// that a row or a feature naming an edition that does not exist fails the
// build. Each edition's descriptor is a copy of the newest one with its row
// and the feature rows applied.

#include "framework/ustrings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace fw {

// One deliverable library: its name, language, edition row (an index of the
// family's edition enumeration) and instance (1, 2, ... for families that
// build one edition several times; 0 otherwise).
struct TDeliverable {
    const char* Name;
    TSprache Sprache;
    int Edition;
    const char* EditionName;
    int Instanz;
};

// A set of editions of one family. E is the family's edition enumeration
// (values 0 .. N-1).
template <class E>
class TEditionsMenge {
public:
    constexpr TEditionsMenge() = default;
    constexpr TEditionsMenge(std::initializer_list<E> Editionen) {
        for (E e : Editionen) Hinzu(e);
    }
    constexpr TEditionsMenge& Hinzu(E e) {
        const auto i = static_cast<std::size_t>(e);
        bits_[i / 64] |= std::uint64_t{1} << (i % 64);
        return *this;
    }
    constexpr bool Enthaelt(E e) const {
        const auto i = static_cast<std::size_t>(e);
        return i < kMax && (bits_[i / 64] >> (i % 64)) & 1;
    }
    constexpr TEditionsMenge operator|(const TEditionsMenge& b) const {
        TEditionsMenge m = *this;
        for (std::size_t i = 0; i < bits_.size(); ++i) m.bits_[i] |= b.bits_[i];
        return m;
    }

private:
    static constexpr std::size_t kMax = 256;
    std::array<std::uint64_t, kMax / 64> bits_{};
};

// A feature row names the editions that have the flag set (Nur) or those that
// have it cleared (Ohne); every other edition has the opposite.
enum class TListe : bool { Nur, Ohne };

template <class S, class E>
struct TMerkmalZeile {
    bool S::*Merkmal;
    TListe Art;
    TEditionsMenge<E> Editionen;
};

// Sets every flag of the rows for edition e.
template <class S, class E, std::size_t N>
constexpr void MerkmaleSetzen(S& Ziel, std::span<const TMerkmalZeile<S, E>, N> Zeilen, E e) {
    for (const auto& z : Zeilen) Ziel.*z.Merkmal = z.Editionen.Enthaelt(e) == (z.Art == TListe::Nur);
}

// Whether edition e has the flag by the rows (false when no row names the flag).
template <class S, class E, std::size_t N>
constexpr bool MerkmalVon(std::span<const TMerkmalZeile<S, E>, N> Zeilen, bool S::*Merkmal, E e) {
    for (const auto& z : Zeilen)
        if (z.Merkmal == Merkmal) return z.Editionen.Enthaelt(e) == (z.Art == TListe::Nur);
    return false;
}

// The row of edition e among rows that carry their edition as member Edition.
template <class Z, class E, std::size_t N>
constexpr const Z* ZeileVon(std::span<const Z, N> Zeilen, E e) {
    for (const Z& z : Zeilen)
        if (z.Edition == e) return &z;
    return nullptr;
}

// True when each of the N editions has exactly one row (for a static_assert
// beside the family's rows).
template <class E, std::size_t N, class Z, std::size_t M>
constexpr bool JedeEditionEinmal(std::span<const Z, M> Zeilen) {
    for (std::size_t i = 0; i < N; ++i) {
        int n = 0;
        for (const Z& z : Zeilen) n += static_cast<std::size_t>(z.Edition) == i;
        if (n != 1) return false;
    }
    return true;
}

// The edition of a name among the family's edition names.
template <class E>
constexpr std::optional<E> EditionNachName(std::span<const char* const> Namen, std::string_view Name) {
    for (std::size_t i = 0; i < Namen.size(); ++i)
        if (Name == Namen[i]) return static_cast<E>(i);
    return std::nullopt;
}

// The deliverable of a name; null for a name the list does not hold.
inline const TDeliverable* DeliverableNachName(std::span<const TDeliverable> Liste, std::string_view Name) {
    for (const TDeliverable& d : Liste)
        if (Name == d.Name) return &d;
    return nullptr;
}

// The descriptors of a family, each built once from its edition on first use;
// with the editions' names given, a descriptor's member Name (when it has one)
// is set to its edition's name.
template <class Desc, class E, std::size_t N>
class TEditionen {
public:
    using TBauen = Desc (*)(E);
    constexpr explicit TEditionen(TBauen Bauen, std::span<const char* const> Namen = {})
        : bauen_(Bauen), namen_(Namen) {}
    const Desc& Von(E e) const {
        const auto i = static_cast<std::size_t>(e);
        auto& d = descriptoren_[i];
        if (!d) {
            d = bauen_(e);
            if constexpr (requires { d->Name = namen_[0]; })
                if (i < namen_.size()) d->Name = namen_[i];
        }
        return *d;
    }

private:
    TBauen bauen_;
    std::span<const char* const> namen_;
    mutable std::array<std::optional<Desc>, N> descriptoren_{};
};

// Stops the program: a family's edition was asked for before any was set.
[[noreturn]] void EditionFehlt(const char* Familie);

// The edition's texts that differ from the family's tables (none when the
// descriptor has no member Texte).
template <class Desc>
TTextAenderungen TextAenderungenVon(const Desc& d) {
    if constexpr (requires { TTextAenderungen{d.Texte}; }) return d.Texte;
    else return {};
}

// An edition's descriptor from the newest one: its edition row applied (when
// it has one and Anwenden is given), then the feature rows.
template <class Desc, class E, class Zeile, std::size_t M, std::size_t K>
Desc AusNeuester(Desc Neueste, E e, std::span<const Zeile, M> Zeilen,
                 std::span<const TMerkmalZeile<Desc, E>, K> Merkmale, void (*Anwenden)(Desc&, const Zeile&) = nullptr) {
    if (const Zeile* z = ZeileVon(Zeilen, e); z && Anwenden) Anwenden(Neueste, *z);
    MerkmaleSetzen(Neueste, Merkmale, e);
    return Neueste;
}

// Edition rows of the common kinds, each with the step that applies it
// (Anwenden of AusNeuester). A row that carries the edition's whole tables:
template <class Desc, class E>
struct TTabellenZeile {
    E Edition;
    Desc Tabellen = {};
    static void Anwenden(Desc& d, const TTabellenZeile& z) { d = z.Tabellen; }
};
// A row that carries only the edition's text changes:
template <class Desc, class E>
struct TTexteZeile {
    E Edition;
    TTextAenderungen Texte = {};
    static void Anwenden(Desc& d, const TTexteZeile& z) { d.Texte = z.Texte; }
};
// A row that changes the newest edition's tables in place (null: no change):
template <class Desc, class E>
struct TAenderungsZeile {
    E Edition;
    void (*Aendern)(Desc&) = nullptr;
    static void Anwenden(Desc& d, const TAenderungsZeile& z) {
        if (z.Aendern) z.Aendern(d);
    }
};

// The editions of one family: each descriptor built once by Bauen (its
// member Name, when it has one, set to the edition's name), found by edition,
// edition name or deliverable name, and the current edition of this library,
// set before its module is made. Asking for the current edition before one
// is set stops the program with the family's name.
template <class Desc, class E, std::size_t N>
class TFamilie {
public:
    using TBauen = Desc (*)(E);
    TFamilie(const char* Name, std::span<const char* const, N> Namen, std::span<const TDeliverable> Liste,
             TBauen Bauen)
        : name_(Name), namen_(Namen), liste_(Liste), editionen_(Bauen, Namen) {}

    const Desc& Von(E e) const { return editionen_.Von(e); }
    std::optional<E> EditionNachName(std::string_view Edition) const {
        return fw::EditionNachName<E>(std::span<const char* const>(namen_), Edition);
    }
    const Desc* NachName(std::string_view Edition) const {
        const std::optional<E> e = EditionNachName(Edition);
        return e ? &Von(*e) : nullptr;
    }
    const TDeliverable* Deliverable(std::string_view Name) const { return DeliverableNachName(liste_, Name); }
    // The first deliverable of the list with edition e; null when none has it.
    const TDeliverable* Deliverable(E e) const {
        for (const TDeliverable& d : liste_)
            if (d.Edition == static_cast<int>(e)) return &d;
        return nullptr;
    }
    // A deliverable of edition e in a language and instance, named as its
    // edition, that the list need not hold (a module made in process).
    TDeliverable DeliverableAus(E e, TSprache Sprache, int Instanz = 0) const {
        const auto i = static_cast<std::size_t>(e);
        return {namen_[i], Sprache, static_cast<int>(i), namen_[i], Instanz};
    }
    const Desc* NachDeliverable(std::string_view Name) const {
        const TDeliverable* d = Deliverable(Name);
        return d ? &Von(static_cast<E>(d->Edition)) : nullptr;
    }

    bool Gesetzt() const { return aktuell_ != nullptr; }
    const Desc& Aktuell() const {
        if (!aktuell_) EditionFehlt(name_);
        return *aktuell_;
    }
    const Desc& Setzen(E e) { return *(aktuell_ = &Von(e)); }
    // A descriptor of this family built elsewhere (it must outlive its use).
    const Desc& Setzen(const Desc& d) { return *(aktuell_ = &d); }
    void Loesen() { aktuell_ = nullptr; }
    const char* Name() const { return name_; }

private:
    const char* name_;
    std::span<const char* const, N> namen_;
    std::span<const TDeliverable> liste_;
    TEditionen<Desc, E, N> editionen_;
    const Desc* aktuell_ = nullptr;
};

} // namespace fw

// The editions of a family on TFamilie, declared once in the family's edition
// header (in its namespace, after its descriptor Desc, with the generated
// <family>/deliverables.h): the type TFamilie, Familie(), the family's one
// object, and EditionVon(edition), its descriptor.
#define KIVO_EDITIONEN(Desc)                                                        \
    using TFamilie = fw::TFamilie<Desc, TEdition, EditionAnzahl>;                  \
    TFamilie& Familie();                                                            \
    inline const Desc& EditionVon(TEdition Edition) { return Familie().Von(Edition); }

// The definition of Familie(), once in the family's edition source (in its
// namespace): the name, edition names and deliverables of the family's list
// (deliverables.h), each descriptor built by Bauen (Desc (*)(TEdition)).
#define KIVO_EDITIONEN_AUS(Bauen)                                                   \
    TFamilie& Familie() {                                                           \
        static TFamilie f(FamilienName, EditionNamen, Deliverables, Bauen);         \
        return f;                                                                   \
    }

namespace fw {

// What a deliverable's library does before it makes its module (KIVO_FAMILIE),
// for a module made in a test's own process: the deliverable's edition made
// current and the string table set with its text changes, then
// Erzeugen(descriptor, deliverable).
template <class Desc, class E, std::size_t N, class Erzeugen>
auto FamilienModul(TFamilie<Desc, E, N>& Familie, const TDeliverable& Deliverable,
                   std::span<const TStringEintrag> Strings, Erzeugen Neu) {
    const Desc& e = Familie.Setzen(static_cast<E>(Deliverable.Edition));
    StringTabelleSetzen(Deliverable.Sprache, Strings, TextAenderungenVon(e));
    return Neu(e, Deliverable);
}

} // namespace fw

// The one definition of a deliverable of a family on TFamilie (NS::Familie()),
// written once in the family's deliverable source and compiled for each
// deliverable of its list with the definitions KIVO_DELIVERABLE_INDEX and
// KIVO_DELIVERABLE_SPRACHE (Deutsch, Englisch) that kivo_add_family sets: the
// deliverable's edition is made current and the string table
// NS::Strings<Sprache> (NS::Strings<Sprache>Anzahl) set with the edition's
// text changes before NS::Erzeugen(const Desc&, const fw::TDeliverable&)
// makes the module with its descriptor. The source includes
// framework/umodul.h (through the family's headers).
#define KIVO_FW_CAT2(a, b) a##b
#define KIVO_FW_CAT(a, b) KIVO_FW_CAT2(a, b)
#define KIVO_FAMILIE(NS, Erzeugen)                                                                            \
    std::unique_ptr<fw::TModul> fw::ModulErzeugen() {                                                          \
        return fw::FamilienModul(NS::Familie(), NS::Deliverables[KIVO_DELIVERABLE_INDEX],                      \
                                 std::span<const fw::TStringEintrag>(                                          \
                                     NS::KIVO_FW_CAT(Strings, KIVO_DELIVERABLE_SPRACHE),                       \
                                     NS::KIVO_FW_CAT(KIVO_FW_CAT(Strings, KIVO_DELIVERABLE_SPRACHE), Anzahl)), \
                                 [](const auto& e, const fw::TDeliverable& d) { return NS::Erzeugen(e, d); }); \
    }
