/*
 * Defines record 1, the common store of the meter block and its alarm and hint limit sub-blocks,
 * which find their items here by name.
 */
#include "plugins/legalconv/u_po_gz.h"

#include "plugins/legalconv/u_itemzeilen.h"

namespace legalconv {
namespace {

// A range covers one item alone: QBMin 500 with QBMax 100 satisfies both ranges, and it is the
// pair check in the alarm block that refuses it.
constexpr fw::TItemDef kItems[] = {
    Import("Imp_Vo", 9, 1),
    Import("Imp_Vs", 9, 1),
    Import("Imp_Qs", 4, 3),
    Import("Imp_Vr", 9, 1),
    Import("Imp_Qr", 4, 3),
    Import("Imp_RevSchalterOffen", 0, 4),
    Bool("ElektronischesZaehlwerk"),
    Festpunkt("QBMin", 0, 10000, 1),
    Festpunkt("QBMax", 1, 100000, 1),
    Festpunkt("UntererHinweis", 0, 10000, 1),
    Festpunkt("ObererHinweis", 0, 100000, 1),
    Festpunkt("Hysterese", 0.5L, 100, 1),
    Festpunkt("ObererAlarm", 1, 2, 1),
    Festpunkt("MaxSRAbweichung", 0.4L, 99.9L, 1),
    Bool("MinUeberwachung"),
    Word("Anlaufzeit", 0, 999),
    Word("Auslaufzeit", 0, 999),
    Festpunkt("Bagatelldurchfluss", 0, 0.5L, 1),
    String("Hersteller"),
    Word("Baujahr", 1900, 2099),
    Word("Eichjahr", 1900, 2099),
    String("Aufnehmertyp"),
    String("Zaehlergroesse"),
    String("Fabriknr"),
    String("Zulassung"),
    Ref("Imp_CP1"),
    Ref("Imp_CP2"),
    Ref("Imp_Arbeitsweise1"),
    Ref("Imp_Arbeitsweise2"),
};

} // namespace

TPO_GZ::TPO_GZ() : fw::TPO_Datensatz("Gaszaehler", 1, kItems) {}

} // namespace legalconv
