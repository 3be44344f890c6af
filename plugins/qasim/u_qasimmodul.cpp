/*
 * Builds a gas-quality module from an edition descriptor: per instance one record and one
 * parameter block, whose parameters come from a single row table narrowed by the edition's flags.
 * A block finds its record by name, so both take that name from the same function. The lists for
 * the host and the print start with what the framework's base class returns and then append the
 * instances' objects, which the module goes on owning. Setting the trigger import or refreshing a
 * block shows or hides its take-over value.
 */
#include "plugins/qasim/u_qasimmodul.h"

#include "plugins/qasim/u_pd_gbh.h"

#include "framework/uimportpara.h"
#include "framework/uparameter.h"
#include "framework/uprofil.h"

namespace qasim {
namespace {

using enum fw::TZeilenArt;
using E = TQaSimEdition;

// What an import's source must be (the row's Zusatz): its data type and,
// where the edition asks for it, its quantity group (-1: none).
struct TQuelle {
    // Both numbers end up as text conditions on the import parameter, written by the rule in the
    // block's constructor.
    int Datentyp;
    int Groesse = -1;
};
// Group 0 of kWert is a real condition and not a missing one: it passes the test for >= 0 and
// gives "Groesse=0", while kMeldung and kZahl keep -1 and give none.
constexpr TQuelle kMeldung{4}, kZahl{5}, kWert{3, 0}, kEnergie{3, 1004}, kDichte{3, 1003}, kAnteil{3, 1006};

// In display order, Rang the creation order; the rows of an item the
// edition's record lacks are absent. With the basic values only, the display
// is the creation order: the ordinal number and N2 have a second place there.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".NAME", .Art = Param, .Bezeichnung = 47, .Item = "Name", .Hilfe = 4, .Rang = 0,
     .Ohne = &E::NurGrundwerte},
    {.Name = ".INSTANZ_REF", .Art = Ref, .Bezeichnung = 36, .Item = "InstanzRef", .Hilfe = 5, .Sichtbar = false,
     .Rang = 1},
    {.Name = ".IMP_ORDNR", .Art = Import, .Bezeichnung = 44, .Item = "ImpOrdNr", .Rang = 11, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kZahl},
    {.Name = ".IMP_COMMIT", .Art = Import, .Bezeichnung = 49, .Item = "ImpCommit", .Hilfe = 5, .Rang = 12,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kZahl},
    {.Name = ".COMMITVALUE", .Art = Param, .Bezeichnung = 50, .Item = "CommitValue", .Hilfe = 5, .Rang = 13,
     .Ohne = &E::NurGrundwerte},
    {.Name = ".IMP_HON", .Art = Import, .Bezeichnung = 37, .Item = "ImpHon", .Rang = 2, .Zusatz = &kEnergie},
    {.Name = ".IMP_HUN", .Art = Import, .Bezeichnung = 51, .Item = "ImpHun", .Rang = 14, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kEnergie},
    {.Name = ".IMP_RHON", .Art = Import, .Bezeichnung = 38, .Item = "ImpRhon", .Rang = 3, .Zusatz = &kDichte},
    {.Name = ".IMP_DV", .Art = Import, .Bezeichnung = 39, .Item = "ImpDv", .Rang = 4, .Zusatz = &kWert},
    {.Name = ".IMP_CH4", .Art = Import, .Bezeichnung = 54, .Item = "ImpCH4", .Rang = 17, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_N2", .Art = Import, .Bezeichnung = 42, .Item = "ImpN2", .Rang = 7, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_CO2", .Art = Import, .Bezeichnung = 40, .Item = "ImpCO2", .Rang = 5, .Zusatz = &kAnteil},
    {.Name = ".IMP_C2H6", .Art = Import, .Bezeichnung = 55, .Item = "ImpC2H6", .Rang = 18, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_C3H8", .Art = Import, .Bezeichnung = 56, .Item = "ImpC3H8", .Rang = 19, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_nC4H10", .Art = Import, .Bezeichnung = 58, .Item = "ImpnC4H10", .Rang = 21,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kAnteil},
    {.Name = ".IMP_iC4H10", .Art = Import, .Bezeichnung = 57, .Item = "ImpiC4H10", .Rang = 20,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kAnteil},
    {.Name = ".IMP_neoC5H12", .Art = Import, .Bezeichnung = 59, .Item = "ImpneoC5H12", .Rang = 22,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kAnteil},
    {.Name = ".IMP_nC5H12", .Art = Import, .Bezeichnung = 61, .Item = "ImpnC5H12", .Rang = 24,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kAnteil},
    {.Name = ".IMP_iC5H12", .Art = Import, .Bezeichnung = 60, .Item = "ImpiC5H12", .Rang = 23,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kAnteil},
    {.Name = ".IMP_C6H14", .Art = Import, .Bezeichnung = 62, .Item = "ImpC6Plus", .Rang = 25, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_H2", .Art = Import, .Bezeichnung = 41, .Item = "ImpH2", .Rang = 6, .Zusatz = &kAnteil},
    {.Name = ".IMP_N2", .Art = Import, .Bezeichnung = 42, .Item = "ImpN2", .Rang = 7, .Nur = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_O2", .Art = Import, .Bezeichnung = 63, .Item = "ImpO2", .Rang = 26, .Ohne = &E::NurGrundwerte,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_C2H4", .Art = Import, .Bezeichnung = 64, .Item = "ImpC2H4", .Rang = 27, .Nur = &E::Olefine,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_C3H6", .Art = Import, .Bezeichnung = 65, .Item = "ImpC3H6", .Rang = 28, .Nur = &E::Olefine,
     .Zusatz = &kAnteil},
    {.Name = ".IMP_WOBBE", .Art = Import, .Bezeichnung = 52, .Item = "ImpWobbeIndex", .Rang = 15,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kEnergie},
    {.Name = ".IMP_METHANZAHL", .Art = Import, .Bezeichnung = 53, .Item = "ImpMethanzahl", .Rang = 16,
     .Ohne = &E::NurGrundwerte, .Zusatz = &kWert},
    {.Name = ".IMP_STATUS", .Art = Import, .Bezeichnung = 43, .Item = "ImpStatus", .Rang = 8, .Zusatz = &kZahl},
    {.Name = ".IMP_ALARM", .Art = Import, .Bezeichnung = 45, .Item = "ImpAlarm", .Rang = 9, .Zusatz = &kMeldung},
    {.Name = ".IMP_REVISION", .Art = Import, .Bezeichnung = 46, .Item = "ImpRevision", .Rang = 10, .Zusatz = &kMeldung},
    {.Name = ".IMP_ORDNR", .Art = Import, .Bezeichnung = 44, .Item = "ImpOrdNr", .Rang = 11, .Nur = &E::NurGrundwerte,
     .Zusatz = &kZahl},
};

// Instance 1 gives "Allgemein", instance 2 "Allgemein 2". The record and the Objekt of its block
// both use this name, so a change here moves both together.
std::string recordName(int n) { return n == 1 ? "Allgemein" : fw::Formatieren("Allgemein %d", {n}); }

// Unlike the record name, the block name numbers the first instance too: "ALLGEMEIN 1". With the
// basic values only the number is dropped, so names stay distinct only with a single instance.
std::string blockName(const TQaSimEdition& e, int n) {
    return e.NurGrundwerte ? "ALLGEMEIN" : fw::Formatieren("ALLGEMEIN %d", {n});
}

// String 35 is used as it stands or filled with the instance number, so its text in an edition has
// to suit that edition's flag.
std::string blockText(const TQaSimEdition& e, int n) {
    return e.NurGrundwerte ? fw::LadeString(35) : fw::TextFormatiert(35, {n});
}

} // namespace

// The span covers the whole static table, including rows the current edition leaves out, and stays
// valid for the whole run.
std::span<const fw::TParamZeile<TQaSimEdition>> AllgemeinZeilen() { return kZeilen; }

// The items come from the edition, so its instances share one record layout and differ by name.
TPO_Allgemein::TPO_Allgemein(const TQaSimEdition& Edition, int Instanz)
    : fw::TPO_Datensatz(recordName(Instanz), 1, Edition.Items) {}

TPB_Allgemein::TPB_Allgemein(const TQaSimEdition& Edition, int Instanz, const std::string& Objekt)
    : fw::TParameterBlock(blockName(Edition, Instanz), blockText(Edition, Instanz), fw::BearbeitungKeine) {
    const bool grund = Edition.NurGrundwerte;
    // Runs with the row as an untyped pointer and casts it back, so it fits only tables of
    // TParamZeile<E>. It is set before Bauen, which makes the parameters. The flag is captured as
    // a copy, so the stored rule does not refer to the constructor's argument.
    eintraege_.Parameterregel = [grund](const void* Zeile, fw::TParameter& p) {
        const auto* q = static_cast<const TQuelle*>(static_cast<const fw::TParamZeile<E>*>(Zeile)->Zusatz);
        if (!q) return;
        p.MoeglicheInhalte.push_back("Datentyp=" + std::to_string(q->Datentyp));
        // kEnergie gives "Datentyp=3" and "Groesse=1004"; with the basic values only, the second
        // condition is left out.
        if (q->Groesse >= 0 && !grund) p.MoeglicheInhalte.push_back("Groesse=" + std::to_string(q->Groesse));
    };
    eintraege_.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = Objekt, .Hilfe = 3}, std::span(kZeilen));
    // The value starts hidden until the trigger is found linked. Both lookups can give null,
    // because these two rows are absent with the basic values only.
    if (fw::TParameter* wert = Parameter(".COMMITVALUE")) wert->SetSichtbar(false);
    // The callback keeps this, so the block must stay at its address. The module holds blocks by
    // unique_ptr, so a growing vector moves the pointers and not the blocks.
    if (fw::TParameter* trigger = Parameter(".IMP_COMMIT"))
        trigger->OnInhaltGesetzt = [this](const std::string&) { CommitGesetzt(); };
}

TPB_Allgemein::~TPB_Allgemein() = default;

fw::TParamListe TPB_Allgemein::GetKinder() { return eintraege_.Liste(); }

fw::TParameter* TPB_Allgemein::Parameter(std::string_view Name_) const { return eintraege_.P(Name_); }

// An empty name, or an edition without the name row, falls back to the base class's text;
// otherwise string 48 is filled with the name.
std::string TPB_Allgemein::GetBezeichnung() {
    fw::TParameter* name = Parameter(".NAME");
    const std::string inhalt = name ? name->GetInhalt() : std::string();
    return inhalt.empty() ? fw::TParameterBlock::GetBezeichnung() : fw::TextFormatiert(48, {inhalt});
}

void TPB_Allgemein::CommitGesetzt() {
    // A missing row gives null, and the cast of null is null again, so one test below covers both
    // a missing trigger and one of another type.
    auto* trigger = dynamic_cast<fw::TImportParameter*>(Parameter(".IMP_COMMIT"));
    if (fw::TParameter* wert = Parameter(".COMMITVALUE"); wert && trigger) wert->SetSichtbar(trigger->IstVerknuepft());
}

void TPB_Allgemein::Aktualisieren() {
    fw::TParameterBlock::Aktualisieren();
    // Comes after the base refresh, so the visibility follows the link state that refresh leaves
    // behind.
    CommitGesetzt();
}

// The edition is held by reference and must outlive the module.
TQaSimModul::TQaSimModul(const TQaSimEdition& Edition) : fw::TModul(12), edition_(Edition) {
    const int n = edition_.Instanzen;
    for (int i = 1; i <= n; ++i) Instanzen.push_back(std::make_unique<TPO_Allgemein>(edition_, i));
    // A second pass, so that the records of all instances exist before the first block is made
    // with a record's name.
    for (int i = 1; i <= n; ++i) Bloecke.push_back(std::make_unique<TPB_Allgemein>(edition_, i, recordName(i)));
}

// Destroys the blocks while the records and the base part of the module still exist.
TQaSimModul::~TQaSimModul() { Bloecke.clear(); }

fw::TParamListe TQaSimModul::GetParameterListe() {
    fw::TParamListe l = fw::TModul::GetParameterListe();
    for (const auto& b : Bloecke) l.push_back(b.get());
    return l;
}

fw::TObjektListe TQaSimModul::GetObjektListe() {
    fw::TObjektListe l = fw::TModul::GetObjektListe();
    for (const auto& o : Instanzen) l.push_back(o.get());
    return l;
}

fw::TDruckbloecke TQaSimModul::DruckbloeckeBauen(int Modus) {
    fw::TDruckbloecke l = fw::TModul::DruckbloeckeBauen(Modus);
    if (edition_.NurGrundwerte) return l;
    for (const auto& b : Bloecke) {
        auto d = std::make_unique<TPD_GBH>();
        // The block has to be set before IstDruckbar, which looks for the import in it and answers
        // false without one. A rejected print block is freed at the end of the round.
        d->SetBlock(b.get());
        if (d->IstDruckbar()) l.push_back(std::move(d));
    }
    return l;
}

std::string TQaSimModul::GetSektionsPrefix() { return "QA-SIM"; }

std::string TQaSimModul::GetModulBezeichnung() { return fw::LadeString(1); }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TQaSimEdition& Edition, const fw::TDeliverable&) {
    // Set before the module is made, so the profile is already in force while the constructor
    // builds the parameters.
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 5});
    return std::make_unique<TQaSimModul>(Edition);
}

} // namespace qasim
