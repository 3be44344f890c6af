#pragma once
// Short forms for the family's item tables, in the order the records are
// described: import and export items as (unit, data type), fixed-point items
// with their limits and decimals.
#include "framework/u_itemtabelle.h"

namespace legalconv {

using fw::TItemArt;

constexpr fw::TItemDef Bool(const char* n) { return fw::tabelle::I(n, TItemArt::Bool); }
constexpr fw::TItemDef String(const char* n) { return fw::tabelle::I(n, TItemArt::String); }
constexpr fw::TItemDef DWord(const char* n) { return fw::tabelle::I(n, TItemArt::DWord); }
constexpr fw::TItemDef Ref(const char* n) { return fw::tabelle::I(n, TItemArt::Ref); }
constexpr fw::TItemDef Word(const char* n) { return fw::tabelle::I(n, TItemArt::Word); }
// Word limits are only stored: the value stays where it is.
constexpr fw::TItemDef Word(const char* n, int min, int max) {
    return fw::tabelle::FeldGrenzen(Word(n), min, max);
}
// Fixed-point limits move the value into the range.
constexpr fw::TItemDef Festpunkt(const char* n, long double min, long double max, int nachkommastellen) {
    return fw::tabelle::MitNachkommastellen(fw::tabelle::Grenzen(fw::tabelle::I(n, TItemArt::Festpunkt), min, max),
                                         nachkommastellen);
}
constexpr fw::TItemDef Import(const char* n, int einheit, int typ) { return fw::tabelle::Imp(n, typ, einheit); }
constexpr fw::TItemDef Export(const char* n, int einheit, int typ) { return fw::tabelle::Exp(n, typ, einheit); }

} // namespace legalconv
