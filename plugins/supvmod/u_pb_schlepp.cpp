/*
 * Builds the blocks for the peak-value pointers, which track the smallest and largest value of a
 * source, and their print blocks. One block holds a common reset switch, and each numbered pointer
 * has its own block. In editions with kind and reset, the kind decides which sources are
 * permitted, and the source in turn sets the unit and presence of the two exports. Handlers apply
 * these rules on a change, and Aktualisieren applies them again to the stored contents. The print
 * side lists only pointers with a linked source.
 */
#include "u_pb_schlepp.h"

#include "u_intervalle.h"

#include "u_pd_meldungen.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string obj(int n) { return "Schleppzeiger" + std::to_string(n); }

using enum fw::TZeilenArt;
using E = TSupvEdition;

constexpr TZeile kAllgemein[] = {
    {.Name = ".SCHLEPP_RUECKSETZEN", .Art = JaNein, .Bezeichnung = 405, .Item = "SchleppRuecksetzen", .Hilfe = 14},
};

constexpr const char* const kMesswert[] = {"Datentyp=3"};
// Value 1 stands for a counter and makes typRegel demand data type 1 from the source; with 0 it is
// data type 3.
constexpr fw::TWertZeile kTyp[] = {{0, 399}, {1, 400}};

// Smallest and largest value, listed under the name, in the builds with kind and reset.
constexpr TExportZeile kExporte[] = {
    {.Item = "ExpMin", .Datentyp = 3, .Format = 402, .Namensparameter = ".RefString", .Nur = &E::SchleppMitTyp},
    {.Item = "ExpMax", .Datentyp = 3, .Format = 403, .Namensparameter = ".RefString", .Nur = &E::SchleppMitTyp},
};
// Listed name, kind, source, decimals, reset; made in the record's order. The
// builds without kind and reset make them bound to no item and do not list them.
constexpr TZeile kSchlepp[] = {
    {.Name = ".RefString", .Art = Param, .Bezeichnung = 153, .Item = "RefString", .Hilfe = 14, .Rang = 1},
    {.Name = ".IS_COUNTER", .Art = Aufzaehl, .Bezeichnung = 398, .Item = "IsCounter", .Hilfe = 14, .Rang = 4,
     .Werte = kTyp, .Nur = &E::SchleppMitTyp},
    {.Name = ".IS_COUNTER", .Art = Aufzaehl, .Bezeichnung = 398, .Hilfe = 14, .Rang = 4, .Ohne = &E::SchleppMitTyp,
     .Zusatz = &kUngelistet},
    {.Name = ".QUELLE", .Art = Import, .Bezeichnung = 154, .Item = "Quelle", .Hilfe = 14, .Rang = 2,
     .Kriterien = kMesswert},
    {.Name = ".AnzNachStellen", .Art = Param, .Bezeichnung = 283, .Item = "AnzNachStellen", .Hilfe = 14, .Rang = 3},
    {.Name = ".RESET_TRIGGER", .Art = Aufzaehl, .Bezeichnung = 401, .Item = "ResetTrigger", .Hilfe = 14, .Rang = 5,
     .Nur = &E::SchleppMitTyp},
    {.Name = ".RESET_TRIGGER", .Art = Aufzaehl, .Bezeichnung = 401, .Hilfe = 14, .Rang = 5, .Ohne = &E::SchleppMitTyp,
     .Zusatz = &kUngelistet},
};

} // namespace

TPB_SchleppAllgemein::TPB_SchleppAllgemein(const TSupvEdition& Edition)
    : fw::TZeilenBlock("SCHLEPPZEIGER_ALLGEMEIN", fw::LadeString(404), fw::BearbeitungKeine),
      Ruecksetzen(Zeile<fw::TJaNeinParameter>(bauen(Edition), ".SCHLEPP_RUECKSETZEN")) {
    SetRegisterseite(fw::LadeString(150));
}

fw::TEintraege& TPB_SchleppAllgemein::bauen(const TSupvEdition& Edition) {
    // The block has its own name, but the switch is stored under the object "Allgemein" and not
    // with a numbered pointer.
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "Allgemein"}, std::span(kAllgemein));
    return Eintraege;
}

// The first initialiser builds the rows for all the references after it. Kind and reset exist in
// every edition, so their references are valid even where they are not listed.
TPB_Schlepp::TPB_Schlepp(int Nummer, const TSupvEdition& Edition)
    : TSupvZeilenBlock("SCHLEPPZEIGER" + std::to_string(Nummer), fw::LadeString(152) + std::to_string(Nummer),
                       fw::BearbeitungKeine),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".RefString")),
      Quelle(Zeile<fw::TImportParameter>(Eintraege, ".QUELLE")),
      AnzNachStellen(Zeile<fw::TParameter>(Eintraege, ".AnzNachStellen")),
      IsCounter(Zeile<fw::TAufzaehlParameter>(Eintraege, ".IS_COUNTER")),
      ResetTrigger(Zeile<fw::TAufzaehlParameter>(Eintraege, ".RESET_TRIGGER")), Exporte(ExportListe(Eintraege)),
      nummer_(Nummer), mitTyp_(Edition.SchleppMitTyp) {
    SetRegisterseite(fw::LadeString(150));
    // Without kind and reset there are no exports to keep up to date and no type to follow, so no
    // handlers are installed.
    if (!mitTyp_) return;
    PeriodenFuellen(ResetTrigger, true);
    // Runs before the new kind is stored, so GetInhalt still returns the old one. Going from "0"
    // to "1" sets the source to "0.0.0", as its data type no longer fits; setting "0" again leaves
    // it alone. The validity check comes first so that a rejected text cannot cost the link.
    IsCounter.OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
        IsCounter.UngueltigPruefen(t, abgelehnt);
        // Only a type the item will really take drops the source.
        if (!abgelehnt && IsCounter.InhaltNachSetzen(t) != IsCounter.GetInhalt()) Quelle.SetInhalt("0.0.0");
    };
    // Follows once the kind is stored, which typRegel needs because it reads the content itself.
    IsCounter.OnInhaltGesetzt = [this](const std::string&) { typRegel(); };
    Quelle.OnInhaltGesetzt = [this](const std::string&) { exportRegel(); };
}

fw::TEintraege& TPB_Schlepp::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = obj(Nummer)};
    ZeilenBauen(Edition, plan, kSchlepp);
    // Prepares the naming of the exports and must precede ExporteBauen. Both callbacks are cleared
    // afterwards, as they are meant for this one build.
    FormatExporte(Eintraege, fw::LadeString(152) + std::to_string(Nummer));
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
    Eintraege.Exportname = nullptr;
    Eintraege.Exportregel = nullptr;
    return Eintraege;
}

std::string TPB_Schlepp::GetBezeichnung() {
    return NamensBezeichnung(RefString, fw::LadeString(152) + std::to_string(nummer_));
}

// Permitted links and expected data type are always set together, so the selection and the link
// agree. Decimals are hidden for a counter.
void TPB_Schlepp::typRegel() {
    const bool zaehler = IsCounter.GetInhalt() == "1";
    Quelle.MoeglicheInhalte = {zaehler ? "Datentyp=1" : "Datentyp=3"};
    Quelle.SetDPTyp(zaehler ? "1" : "3");
    AnzNachStellen.SetSichtbar(!zaehler);
}

void TPB_Schlepp::exportRegel() {
    // Without an item there is no import unit to ask for, so 0 is used.
    const int u = Quelle.HatItem() ? Quelle.GetImportEinheit() : 0;
    for (auto& e : Exporte) {
        e->SetEinheit(u);
        // The unit is held in the export and in its criteria, and both must change together.
        e->Kriterien.SetKriterium("Einheit", std::to_string(u));
    }
    // The exports count as present only while the source is linked.
    VorhandenSetzen(Exporte, Quelle.IstVerknuepft());
}

void TPB_Schlepp::Aktualisieren() {
    // A stored "0" for the decimals is replaced by "8". This stands before the return so that it
    // applies in every edition.
    if (AnzNachStellen.GetInhalt() == "0") AnzNachStellen.SetInhalt("8");
    if (!mitTyp_) return;
    typRegel();
    exportRegel();
}

std::string TPD_AlleSchleppzeiger::GetBezeichnung() { return fw::LadeString(323); }

fw::TDruckEintraege TPD_AlleSchleppzeiger::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Offers pointers 1 to 32 and appends those whose IstDruckbar agrees, after the block's own
    // entries.
    DruckbareAnhaengen<TPD_Schleppzeiger>(e, 32);
    return e;
}

// A missing or different block gives null and is not printed, just like a pointer without a
// source.
bool TPD_Schleppzeiger::IstDruckbar() {
    auto* s = dynamic_cast<TPB_Schlepp*>(Block);
    return s && s->Quelle.IstVerknuepft();
}

fw::TDruckEintraege TPD_Schleppzeiger::GetEintraege() {
    fw::TDruckEintraege e = fw::TDruckblock::GetEintraege();
    // Takes the row with the listed name out of the printed entries; the others stay in their
    // order.
    fw::EintraegeOhne(e, "RefString");
    return e;
}

} // namespace supvmod
