// The German string table of the recording module.
#include "registrierung/strings.h"

namespace registrierung {

// The first field is the number that the module passes to LadeString, for example 23 for the first
// archive block. Number 26 is not used, so from 27 on the number is two ahead of the array index
// instead of one.
const fw::TStringEintrag StringsDeutsch[] = {
    {1, "Archive & Logbuch"},
    {2, "Archivgruppe 2"},
    {3, "Name Vb gestört"},
    {4, "Name Vn gestört"},
    {5, "Archivgruppe 5"},
    {6, "Name Parameter"},
    {7, "Name alter Wert"},
    {8, "Name neuer Wert"},
    {9, "Name Änderungsart"},
    {10, "Name"},
    {11, "Archivierungstiefe"},
    {12, "Archivgruppe 3"},
    {13, "Name Vb ungestört"},
    {14, "Name Vn ungestört"},
    {15, "Name Vo"},
    {16, "Name p"},
    {17, "Name T"},
    {18, "Name Zustand"},
    {19, "Name Meldungs-Attribut"},
    {20, "Name Meldungs-Nummer"},
    {21, "Name Meldungs-Text"},
    {22, "Archivgruppe 4"},
    {23, "Archivgruppe 1"},
    {24, "Vo im Archivabruf"},
    {25, "Name Item"},
    {27, "DSfG"},
    {28, "zu verwendende Instanz"},
    {29, "Messortkennung von"},
    {30, "Umwerter-Instanz"},
};
// Counted here because the header declares the array without a bound, and std::size needs the full
// array type.
const std::size_t StringsDeutschAnzahl = std::size(StringsDeutsch);

} // namespace registrierung
