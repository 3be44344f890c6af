/*
 * Builds the message groups: each block gets its parameters and three exports from constant row
 * tables, and a folder owns one block per group of the edition. A block's constructor runs the
 * whole build while initialising its first reference, then looks the other rows up by name.
 * Reading a group's caption also writes a usable name back, and the folder's update uses that to
 * give each unnamed group its default.
 */
#include "u_pb_DIN19235.h"

#include "edition.h"

#include "framework/ustrings.h"

namespace supvmod {
namespace {

std::string obj(int n) { return "DIN19235" + std::to_string(n); }

using enum fw::TZeilenArt;

constexpr fw::TWertZeile kMeldeTyp[] = {{0, 163}, {1, 164}, {2, 165}};
constexpr fw::TWertZeile kIFkt[] = {{0, 174}, {1, 175}, {2, 176}};

// Listed kind first; made with the name first.
constexpr TZeile kGruppe[] = {
    {.Name = ".MELDETYP", .Art = Aufzaehl, .Bezeichnung = 162, .Item = "Meldetyp", .Rang = 2, .Werte = kMeldeTyp},
    {.Name = ".REFSTRING", .Art = Param, .Bezeichnung = 153, .Item = "RefString", .Rang = 1},
    {.Name = ".LOGBUCHNR", .Art = Param, .Bezeichnung = 166, .Item = "LogbuchNr", .Rang = 3},
    {.Name = ".MLD_ANSTEUERN", .Art = JaNein, .Bezeichnung = 167, .Item = "Mld_ansteuern", .Rang = 4},
    {.Name = ".ATT_TYP", .Art = Aufzaehl, .Bezeichnung = 168, .Item = "Att_Typ", .Rang = 5},
    {.Name = ".ATT_BEI", .Art = Unterblock, .Bezeichnung = 172, .Item = "Att_Bei", .Rang = 6, .Zusatz = &kBitliste},
    {.Name = ".I_FKT", .Art = Aufzaehl, .Bezeichnung = 173, .Item = "I_Fkt", .Rang = 7, .Werte = kIFkt},
};
// Listed under the name around the same string.
constexpr TExportZeile kExporte[] = {
    {.Item = "Exp_SammelMld", .Name = 177, .Datentyp = 4, .Format = 177, .Namensparameter = ".REFSTRING"},
    {.Item = "Exp_GruppenMld", .Name = 178, .Datentyp = 4, .Format = 178, .Namensparameter = ".REFSTRING"},
    {.Item = "Exp_GruppeGehalten", .Name = 179, .Datentyp = 4, .Format = 179, .Namensparameter = ".REFSTRING"},
};

} // namespace

// RefString is the first member, so its initialiser calls bauen and the lookups after it find
// Eintraege filled. nummer_ comes last and is not yet set during the build, hence the parameter
// Nummer.
TPB_DIN19235::TPB_DIN19235(int Nummer, const TSupvEdition& Edition)
    : fw::TZeilenBlock("DINGRUPPE" + std::to_string(Nummer), fw::LadeString(161) + std::to_string(Nummer),
                       fw::BearbeitungKeine),
      RefString(Zeile<fw::TParameter>(bauen(Nummer, Edition), ".REFSTRING")),
      MeldeTyp(Zeile<fw::TAufzaehlParameter>(Eintraege, ".MELDETYP")),
      LogbuchNr(Zeile<fw::TParameter>(Eintraege, ".LOGBUCHNR")),
      MldAnsteuern(Zeile<fw::TJaNeinParameter>(Eintraege, ".MLD_ANSTEUERN")),
      AttTyp(Zeile<fw::TAufzaehlParameter>(Eintraege, ".ATT_TYP")),
      AttBei(Zeile<TBitlisteParameter>(Eintraege, ".ATT_BEI")), IFkt(Zeile<fw::TAufzaehlParameter>(Eintraege, ".I_FKT")),
      Exporte(ExportListe(Eintraege)), nummer_(Nummer) {
    SetRegisterseite("&Meldungs-Verarbeitung");
    AttTyp.WertHinzufuegen("76=" + fw::LadeString(169));
    AttTyp.WertHinzufuegen("87=" + fw::LadeString(170));
    AttTyp.WertHinzufuegen("72=" + fw::LadeString(171));
    // Offered only with MitFreeze; the three choices above do not depend on the edition.
    if (Edition.MitFreeze) AttTyp.WertHinzufuegen("70=" + fw::LadeString(396));
    for (int i = 0; i < 4; ++i) AttBei.BitHinzufuegen(std::to_string(i) + "=" + fw::LadeString(180 + i));
}

// BitlistenMachen comes before Bauen because the row .ATT_BEI is made as a bit list. Unterblock
// and Exportregel serve this build only and are cleared after their step.
fw::TEintraege& TPB_DIN19235::bauen(int Nummer, const TSupvEdition& Edition) {
    const fw::TBauplan plan{.Block = Name, .Objekt = obj(Nummer), .Hilfe = 10};
    BitlistenMachen(Eintraege, plan);
    Eintraege.Bauen(Edition, plan, std::span(kGruppe));
    Eintraege.Unterblock = nullptr;
    // Keeps the export's name parameter and takes the text around it from the row's Format. The
    // cast holds because only kExporte is built while this rule is set.
    Eintraege.Exportregel = [](const void* Zeile, int, fw::TExportwert& Wert) {
        Wert.SetBezeichnungsParameter(Wert.BezeichnungsParameter,
                                      fw::LadeString(static_cast<const TExportZeile*>(Zeile)->Format));
    };
    Eintraege.ExporteBauen(Edition, plan, std::span(kExporte));
    Eintraege.Exportregel = nullptr;
    return Eintraege;
}

// A getter that writes: the trimmed name, or the default for a blank one, goes back into RefString
// when it differs. Group 3 without a name gets string 161 followed by 3.
std::string TPB_DIN19235::GetBezeichnung() {
    std::string n = OhneFuehrendeLeerzeichen(RefString.GetInhalt());
    if (n.empty()) n = fw::LadeString(161) + std::to_string(nummer_);
    if (RefString.GetInhalt() != n) RefString.SetInhaltDirekt(n);
    return n;
}

void TPB_DIN19235::Aktualisieren() {
    // An empty number or one such as 999 becomes 2000; four characters or more are kept.
    if (LogbuchNr.GetInhalt().size() < 4) LogbuchNr.SetInhalt("2000");
}

void TPB_DIN19235::ExporteAnbieten(bool Wert) { VorhandenSetzen(Exporte, Wert); }

TPB_DINGruppen::TPB_DINGruppen(const TSupvEdition& Edition)
    : fw::TParameterBlock("DIN19235", fw::LadeString(160), fw::BearbeitungKeine) {
    SetRegisterseite("&Meldungs-Verarbeitung");
    HilfeKontext = 10;
    for (int n = 1; n <= Edition.Gruppen; ++n) gruppen_.push_back(std::make_unique<TPB_DIN19235>(n, Edition));
}

fw::TParamListe TPB_DINGruppen::GetKinder() {
    fw::TParamListe l;
    for (auto& g : gruppen_) l.push_back(g.get());
    return l;
}

// Numbers start at 1; anything outside the existing groups gives nullptr.
TPB_DIN19235* TPB_DINGruppen::Gruppe(int Nummer) {
    return Nummer >= 1 && Nummer <= static_cast<int>(gruppen_.size()) ? gruppen_[Nummer - 1].get() : nullptr;
}

void TPB_DINGruppen::Aktualisieren() {
    for (auto& g : gruppen_) g->Aktualisieren();
    // Called for its side effect, the default name of each unnamed group; the returned text is not
    // needed.
    for (auto& g : gruppen_) g->GetBezeichnung();
}

void TPB_DINGruppen::ExporteAnbieten(bool Wert) {
    for (auto& g : gruppen_) g->ExporteAnbieten(Wert);
}

fw::TStringListe TPB_DINGruppen::NamenListe() {
    fw::TStringListe l;
    for (auto& g : gruppen_) l.push_back(g->GetBezeichnung());
    return l;
}

} // namespace supvmod
