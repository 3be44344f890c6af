/*
 * Assembles the front-panel block: one hidden setting for the remote panel, then five switches and
 * eight LEDs as sub-blocks. The rows carry a pointer to a small descriptor, and a factory set up
 * for the duration of Bauen turns that descriptor into the matching block object.
 */
#include "plugins/basis/u_pb_ledsundschalter.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_pb_led.h"
#include "plugins/basis/u_pb_schalter.h"
#include "plugins/basis/u_texte.h"

#include "framework/uparameter.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;

// A sub-block row's Zusatz is its number; switches before LEDs.
struct TTeil {
    bool Led;
    int Nummer;
};
// The position in this array is what teil() takes as its index, so inserting or reordering entries
// means renumbering the calls in kZeilen.
constexpr TTeil kTeile[] = {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}, {true, 1}, {true, 2},
                            {true, 3},  {true, 4},  {true, 5},  {true, 6},  {true, 7},  {true, 8}};

// i is the index in kTeile, not the number of the switch or LED: teil(".LED1", 5) points to
// kTeile[5], which is {true, 1}, so LED 1 is built.
constexpr fw::TParamZeile<E> teil(const char* Name, int i) {
    return {.Name = Name, .Art = Unterblock, .Bezeichnung = 0, .Zusatz = &kTeile[i]};
}

constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".FERNES_BEDIENFELD", .Art = Param, .Bezeichnung = 203, .Item = "FernesBedienfeld", .Sichtbar = false},
    teil(".SCHALTER1", 0), teil(".SCHALTER2", 1), teil(".SCHALTER3", 2), teil(".SCHALTER4", 3),
    teil(".SCHALTER5", 4), teil(".LED1", 5),      teil(".LED2", 6),      teil(".LED3", 7),
    teil(".LED4", 8),      teil(".LED5", 9),      teil(".LED6", 10),     teil(".LED7", 11),
    teil(".LED8", 12),
};

} // namespace

std::span<const fw::TParamZeile<TBasisEdition>> LedsUndSchalterZeilen() { return kZeilen; }

TPB_LedsUndSchalter::TPB_LedsUndSchalter(const TBasisEdition& Edition)
    : fw::TZeilenBlock("LEDS_UND_SCHALTER", Text(77), fw::BearbeitungKeine) {
    // Must be set before Bauen, which needs it for the Unterblock rows. The row arrives as an
    // untyped pointer, so it is cast back to the exact row type before its Zusatz is read as a
    // TTeil.
    Eintraege.Unterblock = [&Edition](const void* Zeile) -> std::unique_ptr<fw::TBasisParam> {
        const auto& t = *static_cast<const TTeil*>(static_cast<const fw::TParamZeile<E>*>(Zeile)->Zusatz);
        if (t.Led) return std::make_unique<TPB_Led>(Edition, t.Nummer);
        return std::make_unique<TPB_Schalter>(Edition, t.Nummer);
    };
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "DisplayService", .Text = Text}, std::span(kZeilen));
    // The factory holds a reference to Edition, so it is dropped once the sub-blocks are built and
    // cannot be called later with a reference that has expired.
    Eintraege.Unterblock = nullptr;
}

TPB_LedsUndSchalter::~TPB_LedsUndSchalter() = default;

// The extended bit is answered here without asking the base class, which still decides the other
// bits.
bool TPB_LedsUndSchalter::GetZugriffsflag(int Bit) {
    return Bit == fw::ZugriffErweitert || fw::TZeilenBlock::GetZugriffsflag(Bit);
}

} // namespace basis
