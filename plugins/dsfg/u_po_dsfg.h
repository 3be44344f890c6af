#pragma once
// The device records of the DSfG requester: the general record and the
// records of the dynamic kinds, each kind with its object name and a class
// counter that hands out the numbers.

#include "framework/u_itemtabelle.h"

#include <cstdint>
#include <string>

namespace dsfg {

using namespace fw::tabelle;

inline constexpr fw::TItemDef kAllgemein[] = {
    I("DSfGReferenz", A::Ref),
    Exp("ExpDatensendung", 5, 0),
    Exp("ExpDatenempfang", 5, 0),
    I("KeineExternenAuftraege", A::Bool),
};

inline constexpr fw::TItemDef kGruppe[] = {
    I("Gesperrt", A::Bool),
    MitLaenge(I("Bezeichnung", A::String), 24),
    I("EADR", A::Byte),
    I("Zyklus", A::Word),
    I("AttentionMaske", A::Word),
    MitLaenge(I("AnfrageDEL", A::String), 5),
    MitLaenge(I("FuellstandDEL", A::String), 5),
    I("CRCStartwert", A::Word),
    Exp("ExpOrdNrBis", 5, 0),
    Exp("ExpGruppe", 7, 0),
    Exp("ExpZeitstempel", 5, 0),
};

inline constexpr fw::TItemDef kGruppeExtern[] = {
    I("Gesperrt", A::Bool),
    MitLaenge(I("Bezeichnung", A::String), 24),
    MitLaenge(I("AnfrageDEL", A::String), 5),
    Exp("ExpGruppe", 7, 0),
};

inline constexpr fw::TItemDef kEinstellungExtern[] = {
    I("Gesperrt", A::Bool),
    MitLaenge(I("Bezeichnung", A::String), 24),
    MitLaenge(I("AnfrageDEL", A::String), 5),
    Exp("ExpOrdNrBis", 5, 0),
    Exp("ExpGruppe", 7, 0),
    Exp("ExpZeitstempel", 5, 0),
};

inline constexpr fw::TItemDef kDSfG2DP[] = {
    MitLaenge(I("Bezeichnung", A::String), 24),
    Imp("GehoertZu", 7, 0),
    MitLaenge(I("DEL", A::String), 5),
    I("Format", A::Byte),
    Exp("ExpWert", 0, 0),
};

// A standard-query DEL and a settings-telegram DEL.
inline constexpr fw::TItemDef kDP2DSfG[] = {
    MitLaenge(I("Bezeichnung", A::String), 24),
    Imp("GehoertZu", 7, 0),
    MitLaenge(I("DEL", A::String), 5),
    I("Format", A::Byte),
    Imp("ImpWert", 3, 0),
};

inline constexpr fw::TItemDef kEinstellung[] = {
    I("Gesperrt", A::Bool),
    MitLaenge(I("Bezeichnung", A::String), 24),
    I("EADR", A::Byte),
    I("Zyklus", A::Word),
    MitLaenge(I("PW1", A::String), 25),
    MitLaenge(I("PW2", A::String), 25),
    Imp("Imp_Trigger", 5, 0),
    Exp("ExpOrdNrBis", 5, 0),
    Exp("ExpGruppe", 7, 0),
};

// Meanings (Bedeutung) of the records.
enum : std::int32_t {
    B_Gruppe = 1,
    B_DP2DSfG = 2,
    B_DSfG2DP = 3,
    B_Allgemein = 4,
    B_Einstellung = 5,
    B_DP2Einstell = 6,
    B_GruppeExtern = 7,
    B_EinstellungExtern = 8,
    B_Einstell2DP = 9,
};

// The object name of a dynamic kind with its number ("Gruppe 3").
std::string ObjektName(std::int32_t Bedeutung, int Nummer);

// The next number of the kind's class counter (1 when the library is
// loaded); takes it and counts on.
int NummerNehmen(std::int32_t Bedeutung);
// The number the kind's counter hands out next.
int NaechsteNummer(std::int32_t Bedeutung);
// Every kind's counter back to 1, once no record holds a number.
void NummernZuruecksetzen();

// A record of a dynamic kind: it takes the next number of its class counter
// and writes it into Nummer.
class TPO_Dynamisch : public fw::TPO_Datensatz {
public:
    TPO_Dynamisch(std::int32_t Bedeutung, fw::TItemTabelle Items, int& Nummer);
    const int Nummer;

private:
    TPO_Dynamisch(std::int32_t Bedeutung, fw::TItemTabelle Items, int n, int& Nummer_);
};

} // namespace dsfg
