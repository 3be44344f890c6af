/*
 * Builds the settings block of one front-panel LED from a compile-time table that holds three rows
 * per LED. The name and import rows start hidden. The "defined" switch shows or hides them, both
 * when its content is set and when the block is refreshed.
 */
#include "plugins/basis/u_pb_led.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparameter.h"

#include <array>

namespace basis {
namespace {

using enum fw::TZeilenArt;
using Z = fw::TParamZeile<TBasisEdition>;

const char* const kZeitpunkt[] = {"Datentyp=5"};

// The LED's number fills its captions and items.
constexpr std::array<std::array<Z, 3>, 8> kLeds = [] {
    // LED n fills index n - 1: LED 1 is kLeds[0], LED 8 is kLeds[7].
    std::array<std::array<Z, 3>, 8> t{};
    for (int n = 1; n <= 8; ++n)
        t[static_cast<std::size_t>(n - 1)] = {{
            {.Name = ".EXISTIERT", .Art = JaNein, .Bezeichnung = 142, .Item = "Led%dBelegt", .Nummer = n},
            {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 143, .Item = "LedString%d", .Sichtbar = false,
             .Nummer = n},
            {.Name = ".IMPORT", .Art = Import, .Bezeichnung = 199, .Item = "LedImport%d", .Sichtbar = false,
             .Kriterien = kZeitpunkt, .Nummer = n},
        }};
    return t;
}();

} // namespace

// Nummer is used directly as index Nummer - 1, so callers must stay within 1 to 8. The span points
// into static storage and outlives the blocks built from it.
std::span<const fw::TParamZeile<TBasisEdition>> LedZeilen(int Nummer) {
    return kLeds[static_cast<std::size_t>(Nummer - 1)];
}

TPB_Led::TPB_Led(const TBasisEdition& Edition, int n)
    : fw::TZeilenBlock("LEDS_UND_SCHALTER.LED" + std::to_string(n), TextFormatiert(80, {n}), fw::BearbeitungKeine) {
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "DisplayService", .Text = Text}, LedZeilen(n));
    Existiert = Eintraege.P(".EXISTIERT");
    // The row exists only after Bauen, so the handler is attached here. The pointer is used
    // without a null test, which requires .EXISTIERT to stay in the table for all editions.
    Existiert->OnInhaltGesetzt = [this](const std::string& t) { ExistiertGeaendert(t); };
}

TPB_Led::~TPB_Led() = default;

void TPB_Led::ExistiertGeaendert(const std::string& Text_) {
    // Text other than "0" or "1" leaves the two rows as they are.
    if (Text_ != "0" && Text_ != "1") return;
    Eintraege.Zeigen({".REFSTRING", ".IMPORT"}, Text_ == "1");
}

void TPB_Led::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    ExistiertGeaendert(Existiert->GetInhalt());
}

} // namespace basis
