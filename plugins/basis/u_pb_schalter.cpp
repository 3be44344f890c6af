/*
 * Builds the settings block of one front-panel switch from a compile-time table with two rows per
 * switch. The name row starts hidden and follows the "defined" setting, on a change as well as on
 * a refresh.
 */
#include "plugins/basis/u_pb_schalter.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparameter.h"

#include <array>

namespace basis {
namespace {

using enum fw::TZeilenArt;
using Z = fw::TParamZeile<TBasisEdition>;

// The switch's number fills its captions and items.
constexpr std::array<std::array<Z, 2>, 5> kSchalter = [] {
    // Switch n is stored at index n - 1, so switch 5 is kSchalter[4]. Nummer stays 1-based because
    // it fills the %d: "Schalter5Belegt".
    std::array<std::array<Z, 2>, 5> t{};
    for (int n = 1; n <= 5; ++n)
        t[static_cast<std::size_t>(n - 1)] = {{
            {.Name = ".EXISTIERT", .Art = JaNein, .Bezeichnung = 83, .Item = "Schalter%dBelegt", .Nummer = n},
            {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 84, .Item = "SchalterString%d", .Sichtbar = false,
             .Nummer = n},
        }};
    return t;
}();

} // namespace

// Valid for 1 to 5 only, as Nummer - 1 is the array index.
std::span<const fw::TParamZeile<TBasisEdition>> SchalterZeilen(int Nummer) {
    return kSchalter[static_cast<std::size_t>(Nummer - 1)];
}

TPB_Schalter::TPB_Schalter(const TBasisEdition& Edition, int n)
    : fw::TZeilenBlock("LEDS_UND_SCHALTER.SCHALTER" + std::to_string(n), TextFormatiert(82, {n}),
                       fw::BearbeitungKeine) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "DisplayService", .Text = Text}, SchalterZeilen(n));
    // Looked up after Bauen has created the rows, and used without a null test, so the row must
    // exist in all editions.
    Existiert = Eintraege.P(".EXISTIERT");
    Existiert->OnInhaltGesetzt = [this](const std::string& t) { ExistiertGeaendert(t); };
}

TPB_Schalter::~TPB_Schalter() = default;

// Other texts than "0" and "1" keep the current visibility.
void TPB_Schalter::ExistiertGeaendert(const std::string& Text_) {
    if (Text_ == "0") Eintraege.Sichtbar(".REFSTRING", false);
    else if (Text_ == "1") Eintraege.Sichtbar(".REFSTRING", true);
}

void TPB_Schalter::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // Setting the visibility after the base refresh makes it follow the content the switch holds
    // by then.
    ExistiertGeaendert(Existiert->GetInhalt());
}

} // namespace basis
