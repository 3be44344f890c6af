#pragma once
// Physical unit codes: display texts, quantity groups, conversions between codes,
// the change of decimals that goes with a conversion, the units offered in choice
// lists, and the module-wide unit state.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Quantity groups.
enum : int {
    GruppeKeine = 0,
    GruppeDruck = 1000,
    GruppeTemperatur = 1001,
    GruppeDurchfluss = 1002,
    GruppeDichte = 1003,
    GruppeBrennwert = 1004,
    GruppeEnergie = 1005,
    GruppeKonzentration = 1006,
    GruppeVolumen = 1007,
    GruppeLaenge = 1008,
    GruppeProzent = 1009,
    GruppeLeistung = 1010,
    GruppeZeit = 1011,
    GruppeMasse = 1012,
    GruppeMassenfluss = 1013,
    GruppeSonstige = 1111,
};

// The unit code that, as the old unit of a change, sets the highest offered code.
constexpr int EinheitHoechsteAngebotene = 9999;

// Display text of a code from the plug-in's string table; empty for a code without text.
std::string EinheitText(int Einheit);
int EinheitGruppe(int Einheit);
// The group of a code given as decimal text, as decimal text ("0" for no whole number).
std::string GruppeVonEinheitText(std::string_view Text);

// Converts Wert from one code to another; pairs without a conversion leave it.
// A difference of two values (Differenz) takes the factors only, no offset
// (a span of 2 K is a span of 2 °C).
void EinheitUmrechnen(long double& Wert, int VonEinheit, int NachEinheit, bool Differenz = false);
// Converts a number text (process decimal separator) and writes it back in the
// general form, cut to MaxLaenge characters; a text that is no number stays.
void TextEinheitUmrechnen(std::string& Text, int MaxLaenge, int VonEinheit, int NachEinheit,
                          bool Differenz = false);

// Decimals to add when a value is converted between the two codes (0 for pairs
// without a conversion).
std::int8_t NachkommastellenAenderung(int VonEinheit, int NachEinheit);
// Stellen decimals after a conversion between the two codes, kept within 0..9.
int NachkommastellenNachUmrechnung(int Stellen, int VonEinheit, int NachEinheit);

// The choice lines "<code>=<text>" of the units offered now, in list order.
std::vector<std::string> AngeboteneEinheiten();

// Fills the choice list of an enumeration parameter with the offered units.
template <class TAufzaehlParameter>
void EinheitenAuflisten(TAufzaehlParameter& AufzaehlParameter) {
    AufzaehlParameter.WerteLoeschen();
    for (const std::string& zeile : AngeboteneEinheiten()) AufzaehlParameter.WertHinzufuegen(zeile);
}

// The module-wide unit change: AlteEinheit 9999 sets the highest offered code
// (and the change then matches nothing); a new energy, heating-value, power or
// density unit becomes that group's current unit. Then Weitergeben receives the
// change as it goes on to the module's items, parameters and exports.
void ChangeEinheit(int AlteEinheit, int NeueEinheit,
                   const std::function<void(int AlteEinheit, int NeueEinheit)>& Weitergeben = {});

} // namespace fw
