/*
 * Works out what a given build of the plug-in can do. The table kZeilen gives each edition its
 * instances and changed texts, and kMerkmale says which editions have each feature flag. bauen
 * lets the framework apply both tables to a descriptor that starts with the newest edition's
 * defaults, then derives one last flag from the result. The functions after it read such a
 * descriptor: one picks the instance for a digit, another reduces the newest item table to what
 * the edition has.
 */
#include "plugins/convmod/edition.h"

#include <array>
#include <vector>

namespace convmod {
namespace {

using E = TEdition;

// Every edition row takes this list by default, and a span only points to it, so it has to stay a
// constant of static lifetime. The first entry is also what InstanzVon returns for an unknown
// digit, so the order matters.
constexpr TInstanz kInstanzen[] = {{1, 6, "CV-M1"}, {2, 7, "CV-M2"}, {3, 25, "CV-M3"}};

// The seven-import builds caption three live values as contents.
constexpr fw::TStringEintrag kGehalt[] = {{161, "CO2-Gehalt"}, {162, "H2-Gehalt"}, {218, "N2-Gehalt"}};

// The defaults let a row name only what sets its edition apart: without .Instanzen it has the
// three common instances, without .Texte no changed texts.
struct TEditionZeile {
    E Edition;
    std::span<const TInstanz> Instanzen = kInstanzen;
    fw::TTextAenderungen Texte = {};
};

constexpr TEditionZeile kZeilen[] = {
    {.Edition = E::convmod_205}, {.Edition = E::convmod_204}, {.Edition = E::convmod_203},
    {.Edition = E::convmod_202}, {.Edition = E::convmod_201}, {.Edition = E::convmod_200},
    {.Edition = E::convmod_111}, {.Edition = E::convmod_110}, {.Edition = E::convmod_109},
    {.Edition = E::convmod_108}, {.Edition = E::convmod_107}, {.Edition = E::convmod_106},
    {.Edition = E::convmod_105, .Texte = {.Deutsch = kGehalt}},
    {.Edition = E::convmod_104, .Texte = {.Deutsch = kGehalt}},
    {.Edition = E::convmod_103, .Texte = {.Deutsch = kGehalt}},
    {.Edition = E::convmod_102, .Texte = {.Deutsch = kGehalt}},
    // The oldest build, a variant of 1.0.2.
    {.Edition = E::convmod_alt, .Texte = {.Deutsch = kGehalt}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The newest edition has every feature; each row names the editions that
// have it (Nur) or lack it (Ohne). Builds are not linear: each feature has
// its own row.
using Z = fw::TMerkmalZeile<TConvmodEdition, E>;
using M = fw::TEditionsMenge<E>;
using enum fw::TListe;
// The builds from one on, newest first.
constexpr M ab205{E::convmod_205};
// Each set contains the one before it, so ab203 holds 2.0.5, 2.0.4 and 2.0.3. A build added to one
// set therefore also enters every set built on it, and one added to ab205 gains the features of
// all of them.
constexpr M ab204 = ab205 | M{E::convmod_204};
constexpr M ab203 = ab204 | M{E::convmod_203};
constexpr M ab202 = ab203 | M{E::convmod_202};
constexpr M ab201 = ab202 | M{E::convmod_201};
constexpr M ab200 = ab201 | M{E::convmod_200};
// 1.1.0 and 1.1.1 stand between 1.0.9 and 2.0.0.
constexpr M ab110 = ab200 | M{E::convmod_111, E::convmod_110};
constexpr M ab109 = ab110 | M{E::convmod_109};
constexpr M ab108 = ab109 | M{E::convmod_108};
constexpr M ab107 = ab108 | M{E::convmod_107};
constexpr M ab106 = ab107 | M{E::convmod_106};
constexpr M ab105 = ab106 | M{E::convmod_105};
constexpr M ab104 = ab105 | M{E::convmod_104};
constexpr M ab103 = ab104 | M{E::convmod_103};
constexpr M ab102 = ab103 | M{E::convmod_102};
// A set's name gives the oldest build with the feature: Archivnamen with ab104 is on in 1.0.4 and
// off in 1.0.3. Closely related flags can start at different builds, so 1.0.6 has Faktorzeilen but
// not yet Umrechnungsfaktoren. Features that later builds dropped, such as MitVoArchive, are false
// by default in the descriptor and list their few editions one by one.
constexpr Z kMerkmale[] = {
    {&TConvmodEdition::ImpFlussBeiZu, Nur, ab205},
    {&TConvmodEdition::Abschaltdruck, Nur, ab204},
    {&TConvmodEdition::Zaehlpunktbezeichnung, Nur, ab204},
    {&TConvmodEdition::KZahlTabelle, Nur, ab203},
    {&TConvmodEdition::Corioliszaehler, Nur, ab202},
    // 1.1.1 equals 2.0.2 in the conversion record and block.
    {&TConvmodEdition::FaktorenBerechnen, Nur, ab202 | M{E::convmod_111}},
    {&TConvmodEdition::Aufnehmerverknuepfung, Nur, ab202},
    {&TConvmodEdition::Temperaturbereich, Nur, ab202},
    {&TConvmodEdition::ImportJeFahrtrichtung, Nur, ab201},
    {&TConvmodEdition::Gebertyp, Nur, ab201},
    {&TConvmodEdition::AnzeigeEinstellbar, Nur, ab201},
    {&TConvmodEdition::Gruppenimport, Nur, ab200},
    {&TConvmodEdition::Revisionsarchive, Nur, ab110},
    {&TConvmodEdition::Aktivschalterpruefung, Nur, ab110},
    {&TConvmodEdition::ReihenfolgeNachHinweis, Nur, {E::convmod_109, E::convmod_108, E::convmod_107, E::convmod_106, E::convmod_105}},
    {&TConvmodEdition::Druckbloecke, Nur, ab109},
    {&TConvmodEdition::LebendeZusammensetzung, Nur, ab109},
    {&TConvmodEdition::AgaNx19, Nur, ab109},
    {&TConvmodEdition::Aga8Grenzen, Nur, ab109},
    {&TConvmodEdition::Aga8Grenzwertblock, Nur, ab108},
    {&TConvmodEdition::Umrechnungsfaktoren, Nur, ab107},
    {&TConvmodEdition::Zusammensetzung, Nur, ab106},
    {&TConvmodEdition::Faktorzeilen, Nur, ab106},
    {&TConvmodEdition::Zaehleranzeige, Nur, ab105},
    {&TConvmodEdition::Archivschalter, Nur, ab105},
    {&TConvmodEdition::ErwTempBereich, Nur, ab105},
    {&TConvmodEdition::LebendeWerteFR2, Nur, ab105},
    {&TConvmodEdition::MitVoArchive, Nur, {E::convmod_104, E::convmod_103, E::convmod_102, E::convmod_alt}},
    {&TConvmodEdition::Archivnamen, Nur, ab104},
    {&TConvmodEdition::GrosserWert, Nur, {E::convmod_103, E::convmod_102, E::convmod_alt}},
    {&TConvmodEdition::ZweiFahrtrichtungen, Nur, ab104},
    {&TConvmodEdition::Gleichlaufblock, Nur, ab104},
    {&TConvmodEdition::Kennlinienpaare, Nur, ab104},
    {&TConvmodEdition::Abrechnungsarchiv, Nur, ab104},
    {&TConvmodEdition::Druckeinheit, Nur, ab103},
    {&TConvmodEdition::SGergMitDv, Nur, ab103},
    // The oldest build lacks these.
    {&TConvmodEdition::AgaNx19Korr, Ohne, {E::convmod_alt}},
    {&TConvmodEdition::Umgebungsdruck, Ohne, {E::convmod_alt}},
    {&TConvmodEdition::N2UndDV, Ohne, {E::convmod_alt}},
    {&TConvmodEdition::LedUndStoerliste, Ohne, {E::convmod_alt}},
    {&TConvmodEdition::Alarmexporte, Ohne, {E::convmod_alt}},
};

TConvmodEdition bauen(E Edition_) {
    TConvmodEdition e = fw::AusNeuester(TConvmodEdition{}, Edition_, std::span(kZeilen), std::span(kMerkmale),
                                        +[](TConvmodEdition& d, const TEditionZeile& z) {
                                            // Only the spans are copied; the descriptor goes on
                                            // pointing to the constant tables above.
                                            d.Instanzen = z.Instanzen;
                                            d.Texte = z.Texte;
                                        });
    // This flag has no row in kMerkmale and must be derived after the rows are applied, since it
    // reads two of their results. Zaehleranzeige starts with 1.0.5 and GrosserWert ends with
    // 1.0.3, so it comes out true for 1.0.4 alone.
    e.ReihenfolgeImAllgemeinblock = !e.Zaehleranzeige && !e.GrosserWert;
    return e;
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::span<const fw::TMerkmalZeile<TConvmodEdition, E>> Merkmale() { return kMerkmale; }

// With the list above, digit 2 gives CV-M2 and digit 9 falls back to CV-M1. The list must not be
// empty, because front() of an empty span is undefined. The reference points into the caller's
// table and is valid only as long as that table.
const TInstanz& InstanzVon(std::span<const TInstanz> Instanzen, int Ziffer_) {
    for (const TInstanz& i : Instanzen)
        if (i.Ziffer == Ziffer_) return i;
    return Instanzen.front();
}

// Collects the names of the items to drop and removes them from the newest table in one go. A row
// with FehlenMit false drops its items when the edition lacks the feature; with FehlenMit true it
// drops them when the edition has it, which suits items that a newer feature replaced.
fw::TItemTabelle ItemsDerEdition(const TConvmodEdition& Edition_, fw::TItemTabelle Neueste,
                                 std::span<const TMerkmalItems> Zeilen) {
    std::vector<const char*> ohne;
    for (const TMerkmalItems& z : Zeilen)
        if ((Edition_.*z.Merkmal) == z.FehlenMit) ohne.insert(ohne.end(), z.Items.begin(), z.Items.end());
    return fw::OhneZeilen(Neueste, ohne);
}

std::string Text(int Nummer) { return fw::LadeString(Nummer); }

// Holds for digits 0 to 9 only, since the character is counted up from '0'; 10 would give a colon.
std::string Ziffer(const TInstanz& Instanz_) { return std::string(1, static_cast<char>('0' + Instanz_.Ziffer)); }

} // namespace convmod
