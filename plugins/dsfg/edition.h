#pragma once
// The editions of the DSfG requester: one descriptor per edition (feature
// flags and record tables), the string numbers of the family and the creator
// of the deliverables.

#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/umodul.h"
#include "framework/ustrings.h"
#include "dsfg/deliverables.h"
#include "dsfg/strings.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace dsfg {

struct TDSfGEdition {
    const char* Name = nullptr;  // the edition row, set by the family
    // GetIECInfo answers object and station addresses.
    bool IECAntwort = true;
    // The general record holds KeineExternenAuftraege and the block its switch.
    bool Repraesentationsschalter = true;
    // Besides query telegrams and their data elements the kinds of the
    // representation and the settings telegrams exist (Bedeutung 2, 5 to 9).
    bool ExterneAuftraege = true;
    // Query telegrams have the time-mark export.
    bool Zeitstempel = true;
    // The trigger dialog's attention letters are independent buttons (else
    // one group: one letter at most).
    bool AttentionMehrfach = true;
    // Setting a data element's unit moves its export's criteria at once and
    // a unit change refills the choices.
    bool EinheitSchritt = true;
    // The module has print blocks.
    bool Druck = true;
    fw::TItemTabelle Allgemein;
    fw::TItemTabelle Gruppe;
    fw::TItemTabelle GruppeExtern;
    fw::TItemTabelle EinstellungExtern;
    fw::TItemTabelle DSfG2DP;
    fw::TItemTabelle DP2DSfG;
    fw::TItemTabelle Einstellung;
    fw::TTextAenderungen Texte;
};

// The family's editions and the current one of this library.
KIVO_EDITIONEN(TDSfGEdition)

// Texts of the family's string table.
inline std::string Text(int Nummer) { return fw::LadeString(Nummer); }
inline std::string TextFormatiert(int Nummer, std::initializer_list<fw::TFormatArg> Argumente) {
    return fw::TextFormatiert(Nummer, Argumente);
}

// String numbers without a number of their own in the device texts.
enum : int {
    S_KeineRepraesentation = 140,
    S_Datenelement = 141,
    S_Datenelemente = 142,
    S_NeuerWert = 143,
    S_WertLoeschen = 144,
    S_FrageWert = 145,
    S_NeuesDatenelement = 146,
    S_DEL = 147,
    S_Format = 148,
    S_Einheit = 149,
    S_Datentyp = 150,
    S_VonDSfG = 151,
    S_VonDSfGFormat = 152,
    S_FormatText = 153,     // 153 + code 0..7: format texts
    S_DatentypText = 161,   // 161 + code 0..5: data-type texts
    S_ZyklusZuGross = 167,
    S_StdDEL = 168,
    S_StdDELLoeschen = 169,
    S_FrageStdDEL = 170,
    S_Standardabfrage = 171,
    S_TypDatenelement = 172,
    S_TypText = 173,        // 173 + type 0..3
    S_ZuUebertragen = 177,
    S_StdDELs = 178,
    S_EinstellTelegramme = 179,
    S_EinstellTelegramm = 180,
    S_NeuesEinstellTelegramm = 181,
    S_Ausloesen = 182,
    S_Zugangscode1 = 183,
    S_Zugangscode2 = 184,
    S_EinstellAuftrag = 185,
    S_TypEinstellwert = 186,
    S_NeuerEinstellAuftrag = 187,
    S_EinstellDatenelement = 188,
    S_DatenelementLoeschen = 189,
    S_FrageEinstellDEL = 190,
    S_EinstellbareDELs = 191,
    S_NeuesEinstellDEL = 192,
};

// The module of the edition (its strings already set).
std::unique_ptr<fw::TModul> DeliverableErzeugen(const TDSfGEdition& Edition, const fw::TDeliverable& Deliverable);

} // namespace dsfg
