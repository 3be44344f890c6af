/*
 * Represents one HART device as a parameter block whose rows and exports are built from two
 * tables. The content of .HARTADR decides whether the remaining rows are shown and the exports
 * count as present. The content of .EINHEIT is passed on to the exports and to both limits. Hooks
 * apply these rules when a value is set, and Aktualisieren applies them again to the stored
 * contents. The two limits check each other before either is accepted.
 */
#include "plugins/basis/u_pb_hartdev.h"

#include "plugins/basis/u_kanaltexte.h"
#include "plugins/basis/u_pb_eakarte.h"

#include "framework/u_fctools.h"
#include "framework/ueinheiten.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;

// .EINHEIT names the item Exp_Wert together with the attribute "Einheit", so it addresses the unit
// of the measured value and has no item of its own.
constexpr TKanalZeile kParameter[] = {
    // Its values ("No", the address "Yes") are listed by the block.
    {.Name = ".HARTADR", .Art = Aufzaehl, .Bezeichnung = 66, .Item = "HartAdr", .Hilfe = 23, .Bearbeitung = 3},
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 9, .Item = "RefString", .Hilfe = 23, .Bearbeitung = 1},
    {.Name = ".EINHEIT", .Art = Aufzaehl, .Bezeichnung = 14, .Item = "Exp_Wert", .Hilfe = 23, .Bearbeitung = 3,
     .Attribut = "Einheit"},
    {.Name = ".GRENZWERT_OBEN", .Art = Einheit, .Bezeichnung = 16, .Item = "GrenzwertOben", .Hilfe = 23,
     .Bearbeitung = 1},
    {.Name = ".GRENZWERT_UNTEN", .Art = Einheit, .Bezeichnung = 15, .Item = "GrenzwertUnten", .Hilfe = 23,
     .Bearbeitung = 1},
    {.Name = ".CLIPGRENZ", .Art = JaNein, .Bezeichnung = 1009, .Item = "ClipGrenz", .Hilfe = 23, .Bearbeitung = 3},
};

// Base names "HART Addr.%d, board %d" with the address and the slot.
constexpr TKanalExport kExporte[] = {
    {.Item = "Exp_Wert", .Name = 1010, .Datentyp = 3, .Namensparameter = Kanalname},
    {.Item = "ExpGruppe", .Name = 1010, .Datentyp = 7, .Kriterien = "Art=4", .Namensparameter = Kanalname},
};

// The object name uses the zero-based index, while captions use the address. Slot 3, channel 0,
// index 1 gives "HARTdevice [3/0] Adr 1" for the device with address 2.
std::string geraetObjekt(int Platz, int Kanal, int Index) {
    return Formatieren("HARTdevice [%d/%d] Adr %d", {Platz, Kanal, Index});
}

} // namespace

TPB_HartDevice::TPB_HartDevice(const TKanalMerkmale& Merkmale, TPB_EAKarte* Karte_, int Platz, int Kanal, int Index)
    : fw::TParameterBlock(Formatieren("HARTDEV_%d_%d_%d", {Platz, Kanal, Index}),
                          KanalTextFormatiert(1010, {Index + 1, Platz}), fw::BearbeitungKeine),
      Karte(Karte_), Kartenplatz(Platz), Kanalnummer(Kanal), Adresse(Index + 1), merkmale_(Merkmale) {
    // A missing card is allowed: the register page is then left alone and the class code passed on
    // is "0".
    if (Karte) Registerseite = Karte->Registerseite;
    KanalBauen(merkmale_, Elemente, Name, geraetObjekt(Platz, Kanal, Index), Adresse, Kartenplatz,
               Karte ? Karte->KlassenCode() : std::string("0"), kParameter, kExporte);

    // The choice is between unused and the device's own fixed address. Index 2 gets the values 0
    // and 3, so a device cannot be moved to another address here.
    fw::TAufzaehlParameter* adr = Elemente.Aufzaehl(".HARTADR");
    adr->WertHinzufuegen("0=" + KanalText(10034));
    adr->WertHinzufuegen(std::to_string(Adresse) + "=" + KanalText(10033));
    // Replaces the enumeration's own check: it never refuses. The rule sees the
    // address the item will hold, the old one for a text it refuses.
    adr->OnSetInhalt = [this, adr](const std::string& t, bool&) { AdresseSetzen(adr->InhaltNachSetzen(t)); };

    fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
    Elemente.P(".EINHEIT")->OnInhaltGesetzt = [this](const std::string& t) { EinheitGesetzt(t); };

    // Each limit is tested against the other one's current content, with the lower value passed
    // first. When both are to change, the order of setting them therefore matters. The hooks hold
    // raw pointers to sibling entries and rely on both staying in Elemente.
    fw::TParameter* unten = Elemente.P(".GRENZWERT_UNTEN");
    fw::TParameter* oben = Elemente.P(".GRENZWERT_OBEN");
    unten->OnSetInhalt = [oben](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(t, oben->GetInhalt())) abgelehnt = true;
    };
    oben->OnSetInhalt = [unten](const std::string& t, bool& abgelehnt) {
        if (!fw::MinMaxPruefen(unten->GetInhalt(), t)) abgelehnt = true;
    };
}

TPB_HartDevice::~TPB_HartDevice() = default;

fw::TParamListe TPB_HartDevice::GetKinder() { return Elemente.Liste(); }

// When called from the OnSetInhalt hook, .HARTADR still holds its old content, so the new text
// must come in as the argument. A text other than the device's own address counts as unused.
void TPB_HartDevice::AdresseSetzen(const std::string& Text_) {
    const bool benutzt = Text_ == std::to_string(Adresse);
    Elemente.Zeigen({".REFSTRING", ".EINHEIT", ".GRENZWERT_OBEN", ".GRENZWERT_UNTEN", ".CLIPGRENZ"}, benutzt);
    for (const fw::TEintragExport& e : Elemente.Exporte())
        e.Wert->Kriterien.WertSetzen("vorhanden", benutzt ? "1" : "0");
    // A used device gets its unit applied again. An unused one flags a structure change only if
    // the text differs from the stored content: going from "2" to "0" does, while a refresh passes
    // the stored content itself and does not.
    if (benutzt)
        EinheitGesetzt(Elemente.P(".EINHEIT")->GetInhalt());
    else if (Text_ != Elemente.P(".HARTADR")->GetInhalt() && Modul())
        Modul()->StrukturGeaendert = true;
}

// The exports are resolved before the unit is written to them. The limits follow, so that they are
// expressed in the same unit as the measured value.
void TPB_HartDevice::EinheitGesetzt(const std::string& Text_) {
    for (const fw::TEintragExport& e : Elemente.Exporte()) e.Wert->Aufloesen();
    const int einheit = Zahl(Text_);
    for (const fw::TEintragExport& e : Elemente.Exporte()) e.Wert->SetEinheit(einheit);
    Elemente.Einheit(".GRENZWERT_UNTEN")->SetEinheit(einheit);
    Elemente.Einheit(".GRENZWERT_OBEN")->SetEinheit(einheit);
}

void TPB_HartDevice::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // AdresseSetzen applies the unit only for a used device, so this call covers the unused one as
    // well.
    EinheitGesetzt(Elemente.P(".EINHEIT")->GetInhalt());
    AdresseSetzen(Elemente.P(".HARTADR")->GetInhalt());
}

void TPB_HartDevice::ChangeEinheit(int AlteEinheit, int NeueEinheit) {
    fw::TParameterBlock::ChangeEinheit(AlteEinheit, NeueEinheit);
    // The choices are listed anew after the base class has handled the change of units.
    fw::EinheitenAuflisten(*Elemente.Aufzaehl(".EINHEIT"));
}

// This getter can write. An unused device returns its address with a fixed text, a named one its
// address with the name. A used device without a name stores its caption in .REFSTRING, so later
// calls find a name there and take the branch above.
std::string TPB_HartDevice::GetBezeichnung() {
    const std::string adr = Elemente.P(".HARTADR")->GetInhalt();
    if (adr == "0") return KanalTextFormatiert(1011, {std::to_string(Adresse), KanalText(33)});
    fw::TParameter* name = Elemente.P(".REFSTRING");
    const std::string n = name->GetInhalt();
    if (!n.empty()) return KanalTextFormatiert(1011, {adr, n});
    // The device then carries its plain caption as its name.
    name->SetInhalt(Bezeichnung);
    return Bezeichnung;
}

void TPB_HartDevice::EichListeSammeln(fw::TStringListe& Liste, int) {
    // The heading lines go in before the base class adds its own. The channel is shown counted
    // from 1, so Kanalnummer 0 appears as 1. The sub list number is ignored and the base class
    // gets 0.
    const std::string karte = Karte ? Karte->GetInhalt() : std::string();
    Liste.push_back(KanalText(10114) + "\t" +
                    KanalTextFormatiert(1012, {karte, Kartenplatz, Kanalnummer + 1, Adresse}));
    if (merkmale_.SubListeBetriebsart) Liste.push_back(KanalText(22) + "\t" + KanalText(1013));
    fw::TParameterBlock::EichListeSammeln(Liste, 0);
}

// The group export is the data point compared; Exp_Wert does not open a sub list.
bool TPB_HartDevice::IstSubListe(int SubListeId) { return IstDatenpunkt(Elemente, "ExpGruppe", SubListeId); }

} // namespace basis
