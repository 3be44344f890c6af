#include "plugins/legalconv/u_pb_umwertung.h"

#include "plugins/legalconv/edition.h"
#include "plugins/legalconv/u_pb_gasbeschaffenheit.h"

#include "framework/umodul.h"
#include "framework/uparaaufzaehl.h"

namespace legalconv {
namespace {

using enum TParamArt;

constexpr TParamDef kZeilen[] = {
    {.Schluessel = "PNORM", .Art = Einheit, .Bezeichnung = 53, .Item = "PNorm", .Hilfe = 18, .Einheit = 1},
    {.Schluessel = "TNORM", .Art = Einheit, .Bezeichnung = 54, .Item = "TNorm", .Hilfe = 18, .Einheit = 31},
    {.Schluessel = "KZAHL_TYP", .Art = Aufzaehl, .Bezeichnung = 55, .Item = "KTyp", .Hilfe = 19},
    {.Schluessel = "KZAHL_KONST", .Art = Param, .Bezeichnung = 100, .Item = "KKonst", .Hilfe = 19},
    {.Schluessel = "KZAHL_ERSATZ", .Art = Param, .Bezeichnung = 101, .Item = "KErsatzwert", .Hilfe = 19},
    {.Schluessel = "HINWEIS_UNTEN", .Art = Einheit, .Bezeichnung = 59, .Item = "UntererHinweis", .Hilfe = 5,
     .Einheit = 4, .Referenzierbar = true},
    {.Schluessel = "HINWEIS_OBEN", .Art = Einheit, .Bezeichnung = 60, .Item = "ObererHinweis", .Hilfe = 5,
     .Einheit = 4, .Referenzierbar = true},
    {.Schluessel = "HYSTERESE", .Art = Einheit, .Bezeichnung = 35, .Item = "Hysterese", .Hilfe = 5, .Einheit = 12},
};

constexpr TCodeText kVerfahren[] = {{0, TextUngueltig}, {1, 56}, {2, 57}};

} // namespace

TPB_Umwertung::TPB_Umwertung() : TTabellenBlock("UMWERTUNG", 52) {
    Elemente.Bauen(Name, "Mengenumwerter", kZeilen);
    fw::TAufzaehlParameter& typ = *Elemente.Aufzaehl("KZAHL_TYP");
    CodeWerte(typ, kVerfahren);
    typ.OnInhaltGesetzt = [this](const std::string& t) { KZahlTypGesetzt(t); };
    GrenzenPaar(*Elemente.P("HINWEIS_UNTEN"), *Elemente.P("HINWEIS_OBEN"));
    auto gas = std::make_unique<TPB_Gasbeschaffenheit>(Name);
    gas_ = gas.get();
    Elemente.Anhaengen(std::move(gas));
}

void TPB_Umwertung::Aktualisieren() {
    TTabellenBlock::Aktualisieren();
    KZahlTypGesetzt(Elemente.P("KZAHL_TYP")->GetInhalt());
}

void TPB_Umwertung::KZahlTypGesetzt(const std::string& Text_) {
    bool sgerg;
    if (Text_ == "1")
        sgerg = false;
    else if (Text_ == "2")
        sgerg = true;
    else
        return;
    fw::TBasisParam* konst = Elemente.P("KZAHL_KONST");
    fw::TBasisParam* ersatz = Elemente.P("KZAHL_ERSATZ");
    // The host rebuilds its lists only when told that entries came or went.
    const bool geaendert = gas_->GetSichtbar() != sgerg || konst->GetSichtbar() == sgerg || ersatz->GetSichtbar() != sgerg;
    gas_->SetSichtbar(sgerg);
    konst->SetSichtbar(!sgerg);
    ersatz->SetSichtbar(sgerg);
    if (geaendert && fw::AktuellesModul) fw::AktuellesModul->StrukturGeaendert = true;
}

} // namespace legalconv
