/*
 * Builds the descriptor of each simulation edition from two tables. kZeilen gives the record
 * items, the number of instances and changed texts, and kMerkmale the flags; bauen applies both to
 * a default TQaSimEdition. The older editions' records are cut by position from the one item
 * table, so its order matters to all editions.
 */
#include "plugins/qasim/edition.h"

namespace qasim {
namespace {

using E = TEdition;
using A = fw::TItemArt;
using fw::tabelle::I;
using fw::tabelle::Imp;

// A row inserted or moved here shifts what first(27) and subspan(1, 11) pick. The two olefin
// imports stand last so that the first 27 of the 29 rows leave out exactly them.
constexpr fw::TItemDef kItems[] = {
    I("Name", A::String),      I("InstanzRef", A::Ref),    Imp("ImpHon", 3, 0),        Imp("ImpRhon", 3, 0),
    Imp("ImpDv", 3, 0),        Imp("ImpCO2", 3, 0),        Imp("ImpH2", 3, 0),         Imp("ImpN2", 3, 0),
    Imp("ImpStatus", 5, 0),    Imp("ImpOrdNr", 5, 0),      Imp("ImpAlarm", 4, 0),      Imp("ImpRevision", 4, 0),
    Imp("ImpCommit", 5, 0),    I("CommitValue", A::DWord), Imp("ImpHun", 3, 6),        Imp("ImpWobbeIndex", 3, 6),
    Imp("ImpMethanzahl", 3, 0), Imp("ImpCH4", 3, 8),       Imp("ImpC2H6", 3, 8),       Imp("ImpC3H8", 3, 8),
    Imp("ImpiC4H10", 3, 8),    Imp("ImpnC4H10", 3, 8),     Imp("ImpneoC5H12", 3, 8),   Imp("ImpiC5H12", 3, 8),
    Imp("ImpnC5H12", 3, 8),    Imp("ImpC6Plus", 3, 8),     Imp("ImpO2", 3, 8),         Imp("ImpC2H4", 3, 8),
    Imp("ImpC3H6", 3, 8),
};
// 1.1.0.84 ends after O2; 1.1.0.65 has the reference and the eleven basic values.
constexpr std::span<const fw::TItemDef> kItems102 = std::span(kItems).first(27);
// Skips Name at index 0 and takes indexes 1 to 11, InstanzRef to ImpRevision.
constexpr std::span<const fw::TItemDef> kItems101 = std::span(kItems).subspan(1, 11);

// The basic edition's texts.
constexpr fw::TStringEintrag kTexte101[] = {
    {35, "General"}, {40, "CO2 content"}, {41, "H2 content"}, {42, "N2 content"}};

// Each edition's tables (its flags come from the feature rows).
using TEditionZeile = fw::TTabellenZeile<TQaSimEdition, E>;

// What a row leaves out keeps the default of TQaSimEdition, such as four instances for qasim201
// and qasim102.
constexpr TEditionZeile kZeilen[] = {
    {E::qasim201, {.Items = kItems}},
    {E::qasim102, {.Items = kItems102}},
    {E::qasim101_e, {.Items = kItems101, .Instanzen = 1, .Texte = {.Deutsch = {}, .Englisch = kTexte101}}},
};

static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span<const TEditionZeile>(kZeilen)),
              "every edition row of the deliverable list needs exactly one row in kZeilen");

// The flags have to agree with the item tables: qasim102 is not listed for Olefine, and its 27
// items end before ImpC2H4 and ImpC3H6.
constexpr fw::TMerkmalZeile<TQaSimEdition, E> kMerkmale[] = {
    {&TQaSimEdition::NurGrundwerte, fw::TListe::Nur, {E::qasim101_e}},
    {&TQaSimEdition::Olefine, fw::TListe::Nur, {E::qasim201}},
};

TQaSimEdition bauen(E Edition_) {
    return fw::AusNeuester(TQaSimEdition{}, Edition_, std::span(kZeilen), std::span(kMerkmale),
                           &TEditionZeile::Anwenden);
}

} // namespace

KIVO_EDITIONEN_AUS(bauen)


} // namespace qasim
