/*
 * Builds the conversion block and keeps its visible entries in step with the chosen k-number
 * method. The constructor creates the rows, values, limit check and gas-quality sub-block.
 * KZahlTypGesetzt() then sets the visibility, both when the method's content is set and on each
 * Aktualisieren(), and tells the module when something changed.
 */
#include "plugins/legalconv/u_pb_umwertung.h"

#include "plugins/legalconv/edition.h"
#include "plugins/legalconv/u_pb_gasbeschaffenheit.h"

#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum fw::TZeilenArt;

constexpr TZeile kZeilen[] = {
    {.Name = ".PNORM", .Art = Einheit, .Bezeichnung = 53, .Item = "PNorm", .Einheit = 1, .Hilfe = 18},
    {.Name = ".TNORM", .Art = Einheit, .Bezeichnung = 54, .Item = "TNorm", .Einheit = 31, .Hilfe = 18},
    {.Name = ".KZAHL_TYP", .Art = Aufzaehl, .Bezeichnung = 55, .Item = "KTyp", .Hilfe = 19},
    {.Name = ".KZAHL_KONST", .Art = Param, .Bezeichnung = 100, .Item = "KKonst", .Hilfe = 19},
    {.Name = ".KZAHL_ERSATZ", .Art = Param, .Bezeichnung = 101, .Item = "KErsatzwert", .Hilfe = 19},
    {.Name = ".HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = 59, .Item = "UntererHinweis", .Einheit = 4, .Hilfe = 5,
     .Referenzierbar = true},
    {.Name = ".HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = 60, .Item = "ObererHinweis", .Einheit = 4, .Hilfe = 5,
     .Referenzierbar = true},
    {.Name = ".HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Einheit = 12, .Hilfe = 5},
};

constexpr fw::TWertZeile kVerfahren[] = {{0, TextUngueltig}, {1, 56}, {2, 57}};

} // namespace

TPB_Umwertung::TPB_Umwertung(const TLegalconvEdition& Edition_) : TTabellenBlock(Edition_, "UMWERTUNG", 52) {
    Bauen(kZeilen, "Mengenumwerter");
    fw::TAufzaehlParameter& typ = *Eintraege.Aufzaehl(".KZAHL_TYP");
    fw::WerteSetzen(typ, kVerfahren);
    // The handler reaches gas_, so a method of 1 or 2 must not be set before gas_ is assigned
    // below.
    typ.OnInhaltGesetzt = [this](const std::string& t) { KZahlTypGesetzt(t); };
    GrenzenPaar(*Eintraege.P(".HINWEIS_UNTEN"), *Eintraege.P(".HINWEIS_OBEN"));
    auto gas = std::make_unique<TPB_Gasbeschaffenheit>(Edition, Name);
    // Taken before the move, which leaves gas empty; the entry list owns the block and gas_ only
    // refers to it.
    gas_ = gas.get();
    Eintraege.Anhaengen(std::move(gas));
}

void TPB_Umwertung::Aktualisieren() {
    // The base class goes first, so the method is read after its refresh.
    TTabellenBlock::Aktualisieren();
    KZahlTypGesetzt(Eintraege.P(".KZAHL_TYP")->GetInhalt());
}

void TPB_Umwertung::KZahlTypGesetzt(const std::string& Text_) {
    bool sgerg;
    // Method 0, the invalid entry, ends in the return and leaves the last visibility standing.
    if (Text_ == "1")
        sgerg = false;
    else if (Text_ == "2")
        sgerg = true;
    else
        return;
    fw::TBasisParam* konst = Eintraege.P(".KZAHL_KONST");
    fw::TBasisParam* ersatz = Eintraege.P(".KZAHL_ERSATZ");
    // The host rebuilds its lists only when told that entries came or went.
    const bool geaendert = gas_->GetSichtbar() != sgerg || konst->GetSichtbar() == sgerg || ersatz->GetSichtbar() != sgerg;
    // The comparison has to come before these setters, which would wipe out the difference. Going
    // from 1 to 2 finds the gas block hidden while sgerg is true, so a change is reported; a
    // second 2 finds all three entries as wanted and reports none.
    gas_->SetSichtbar(sgerg);
    konst->SetSichtbar(!sgerg);
    ersatz->SetSichtbar(sgerg);
    if (geaendert && Modul()) Modul()->StrukturGeaendert = true;
}

} // namespace legalconv
