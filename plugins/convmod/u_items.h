#pragma once
// Short forms of the family's item rows. Fixed-point limits move a first
// content into the range; word limits are only stored (a year stays 0).
#include "framework/u_itemtabelle.h"

namespace convmod::items {

using namespace fw::tabelle;
using fw::TItemArt;
using fw::TItemDef;

constexpr TItemDef B(const char* n) { return I(n, TItemArt::Byte); }
constexpr TItemDef Ja(const char* n) { return I(n, TItemArt::Bool); }
constexpr TItemDef S(const char* n) { return I(n, TItemArt::String); }
constexpr TItemDef S(const char* n, int laenge) { return MitLaenge(S(n), laenge); }
constexpr TItemDef W(const char* n, int von, int bis) { return FeldGrenzen(I(n, TItemArt::Word), von, bis); }
// Without limits and decimals: the kind's own.
constexpr TItemDef F(const char* n) { return I(n, TItemArt::Festpunkt); }
constexpr TItemDef F(const char* n, long double von, long double bis, int stellen = -1) {
    return MitNachkommastellen(Grenzen(F(n), von, bis), stellen);
}
constexpr TItemDef FMin(const char* n, long double von, int stellen) {
    return MitNachkommastellen(Minimum(F(n), von), stellen);
}
// Imports and exports: unit, then data type.
constexpr TItemDef Ein(const char* n, int einheit, int typ) { return Imp(n, typ, einheit); }
constexpr TItemDef Aus(const char* n, int einheit, int typ) { return Exp(n, typ, einheit); }
// An archive: its unit field holds the entry length.
constexpr TItemDef Archiv(const char* n, int laenge) { return ExpEintragslaenge(n, 7, laenge); }

} // namespace convmod::items
