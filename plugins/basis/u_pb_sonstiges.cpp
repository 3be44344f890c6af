/*
 * Builds the general settings from a constant row table and keeps the units used by the modules in
 * step with the units chosen here. An edition has either one energy choice or a scheme with four
 * unit choices; the table, the constructor and Aktualisieren all split on that same flag. A new
 * unit first passes a check that refuses it or announces the old and new unit to the system
 * module, and only then is it stored; hooks that run after the store fill in dependent units.
 * Aktualisieren announces the loaded units against fixed starting units, then passes on the
 * synchronisation window and the country specification.
 */
#include "plugins/basis/u_pb_sonstiges.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_po_sysmanager.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/data.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparamitem.h"

namespace basis {
namespace {

using enum fw::TZeilenArt;
using E = TBasisEdition;
using W = fw::TWertZeile;

// The second ".SPECSTRING" line is captioned "...", not by a string of the table.
constexpr int kPunkte = -1;
// Handed to Bauen in place of Text, so that a row captioned kPunkte is never looked up in the
// table.
std::string text(int Nummer) { return Nummer == kPunkte ? "..." : Text(Nummer); }

// Each pair is the stored content and the number of its caption. The contents are what the file
// holds, so a caption may change but a content may not.
constexpr W kEnergie[] = {{0, 71}, {1, 209}, {2, 210}, {3, 211}};
// Shares the item EinheitEnergie with kEnergie but also allows 4, which schemaVon accepts and the
// energy choice does not.
constexpr W kSchema[] = {{0, 71}, {1, 209}, {2, 210}, {3, 211}, {4, 270}};
constexpr W kEinheitEnergie[] = {{0, 71}, {7, 10008}, {15, 10016}, {19, 10020}, {42, 10121}};
constexpr W kEinheitBrennwert[] = {{0, 71}, {6, 10007}, {16, 10017}, {21, 10022}, {43, 10123}, {50, 10132}};
constexpr W kEinheitLeistung[] = {{0, 71}, {14, 10015}, {18, 10019}, {20, 10021}, {44, 10122}};
constexpr W kEinheitDichte[] = {{0, 71}, {5, 10006}, {45, 10124}};
// The contents are single bits from 2^15 to 2^22, with 2^18 left out. ZeitsyncFensterSekunden
// compares them as text, so a content added here gets the window of 60 minutes unless it is added
// there too.
constexpr W kPtbIntervalle[] = {{0, 71},       {32768, 241},   {65536, 242},   {131072, 243},
                                {524288, 244}, {1048576, 245}, {2097152, 246}, {4194304, 247}};

// The base system's summary, made after the last parameter.
constexpr fw::TExportZeile<E> kExporte[] = {
    {.Item = "ExpAlarmAnstehend", .Name = 124, .Datentyp = 4},
    {.Item = "ExpAlarmUnquittiert", .Name = 125, .Datentyp = 4},
    {.Item = "ExpWarnungAnstehend", .Name = 126, .Datentyp = 4},
    {.Item = "ExpWarnungUnquittiert", .Name = 127, .Datentyp = 4},
    {.Item = "ExpHinweis", .Name = 128, .Datentyp = 4},
    {.Item = "ExpAenderungsdienst", .Name = 190, .Datentyp = 7, .Archiv = true},
    {.Item = "ExpStatus", .Name = 200, .Datentyp = 5},
};

// Nur names the edition flag a row needs, Ohne the flag that rules it out. Passing the same flag
// once as Nur and once as Ohne makes two rows exclusive, which lets both use the item
// EinheitEnergie.
constexpr fw::TParamZeile<E> auswahl(const char* Name, int Text, const char* Item, std::span<const W> Werte,
                                     bool E::*Nur = nullptr, bool E::*Ohne = nullptr) {
    return {.Name = Name, .Art = Aufzaehl, .Bezeichnung = Text, .Item = Item, .Hilfe = 21, .Werte = Werte, .Nur = Nur,
            .Ohne = Ohne};
}
constexpr bool E::*kAuswahl = &E::EinheitEnergieAuswahl;

// Either the one energy unit choice or the unit scheme with its four choices.
constexpr fw::TParamZeile<E> kZeilen[] = {
    {.Name = ".BEARBEITER", .Art = Param, .Bezeichnung = 86, .Item = "Bearbeiter", .Hilfe = 8},
    {.Name = ".KENNWORT1", .Art = Kennwort, .Bezeichnung = 87, .Item = "Kennwort1", .Hilfe = 9},
    {.Name = ".KENNWORT2", .Art = Kennwort, .Bezeichnung = 88, .Item = "Kennwort2", .Hilfe = 9},
    {.Name = ".BAUJAHR", .Art = Param, .Bezeichnung = 159, .Item = "Baujahr", .Hilfe = 5, .Sichtbar = false},
    {.Name = ".FABRIKNR", .Art = Param, .Bezeichnung = 161, .Item = "Fabriknr", .Hilfe = 5, .Sichtbar = false},
    {.Name = ".MESSORT", .Art = Param, .Bezeichnung = 163, .Item = "Messort", .Hilfe = 13},
    auswahl(".EINHEIT_ENERGIE", 271, "EinheitEnergie", kEnergie, kAuswahl),
    auswahl(".EINHEIT_VOREINSTELLUNG", 275, "EinheitEnergie", kSchema, nullptr, kAuswahl),
    auswahl(".AUSWAHL_EINHEIT_ENERGIE", 271, "Auswahl_Einheit_Energie", kEinheitEnergie, nullptr, kAuswahl),
    auswahl(".AUSWAHL_EINHEIT_BRENNWERT", 272, "Auswahl_Einheit_Brennwert", kEinheitBrennwert, nullptr, kAuswahl),
    auswahl(".AUSWAHL_EINHEIT_LEISTUNG", 273, "Auswahl_Einheit_Leistung", kEinheitLeistung, nullptr, kAuswahl),
    auswahl(".AUSWAHL_EINHEIT_DICHTE", 274, "Auswahl_Einheit_Dichte", kEinheitDichte, nullptr, kAuswahl),
    {.Name = ".ImpNichtGlaetten", .Art = JaNein, .Bezeichnung = 261, .Item = "ImpNichtGlaetten", .Hilfe = 28},
    {.Name = ".PTBINTERVALL", .Art = Aufzaehl, .Bezeichnung = 240, .Item = "PTBIntervall", .Hilfe = 26,
     .Werte = kPtbIntervalle},
    {.Name = ".SPECSTRING1", .Art = Param, .Bezeichnung = 256, .Item = "SpecString1", .Hilfe = 5},
    {.Name = ".SPECSTRING2", .Art = Param, .Bezeichnung = kPunkte, .Item = "SpecString2", .Hilfe = 5},
    {.Name = ".SPEC", .Art = Param, .Bezeichnung = 257, .Item = "Spec", .Hilfe = 5, .Exporte = kExporte},
};

struct TSchema {
    // The tables below fill these by position, so the order must stay.
    int Energie, Brennwert, Leistung, Dichte;
};
// Indexed by scheme minus 1, so scheme 2 gives 15, 16, 18 and 5. The range check in schemaVon must
// grow with this table.
constexpr TSchema kSchemata[] = {{7, 6, 14, 5}, {15, 16, 18, 5}, {19, 16, 18, 5}, {42, 43, 44, 45}};

// The units of a scheme 1-4; null for any other content.
const TSchema* schemaVon(const std::string& Text_) {
    const int schema = Zahl(Text_);
    return schema >= 1 && schema <= 4 ? &kSchemata[schema - 1] : nullptr;
}

// The unit changes that a change of the energy unit choice announces: heating
// value, energy and power, each only where it changes.
struct TEnergieWechsel {
    int Alt, Neu;
    // Pairs of old and new unit. A change with fewer than three pairs is padded with {0, 0}, which
    // energieWechselMelden skips.
    std::pair<int, int> Meldungen[3];
};
// Between 2 and 3 the heating value stays at unit 16, so only energy and power are listed. The
// pairs must agree with kEnergieAuswahlEinheiten, or the modules and the record would name
// different units.
constexpr TEnergieWechsel kEnergieWechsel[] = {
    {1, 2, {{6, 16}, {7, 15}, {14, 18}}}, {1, 3, {{6, 16}, {7, 19}, {14, 20}}}, {2, 1, {{16, 6}, {15, 7}, {18, 14}}},
    {2, 3, {{15, 19}, {18, 20}, {0, 0}}}, {3, 1, {{16, 6}, {19, 7}, {20, 14}}}, {3, 2, {{19, 15}, {20, 18}, {0, 0}}},
};

// The units the one energy choice stands for (1 to 3): those its changes announce.
constexpr TSchema kEnergieAuswahlEinheiten[] = {{7, 6, 14, 5}, {15, 16, 18, 5}, {19, 16, 20, 5}};

// The record's four unit choices, which that edition shows nowhere, hold the units
// of the energy choice: the file and the image name the units the modules use.
void auswahlEinheitenSetzen(fw::TModul* Modul, int Auswahl) {
    // Leaves the record as it is for 0, for an unknown choice, and for text that gives no number
    // from 1 to 3.
    if (Auswahl < 1 || Auswahl > 3) return;
    const TSchema& s = kEnergieAuswahlEinheiten[Auswahl - 1];
    const std::pair<const char*, int> items[] = {{"Auswahl_Einheit_Energie", s.Energie},
                                                 {"Auswahl_Einheit_Brennwert", s.Brennwert},
                                                 {"Auswahl_Einheit_Leistung", s.Leistung},
                                                 {"Auswahl_Einheit_Dichte", s.Dichte}};
    // Written straight to the items because the four parameters exist only in the other kind of
    // edition. An item that is not found is passed over.
    for (const auto& [name, einheit] : items)
        if (fw::TParamItem* i = SystemModul(Modul).SysManager->SucheItem(name)) i->SetAttribut("Inhalt", std::to_string(einheit));
}

// Announces nothing when the pair has no entry, which covers equal values as well as 0 on either
// side.
void energieWechselMelden(fw::TModul* Modul, int Alt, int Neu) {
    for (const TEnergieWechsel& w : kEnergieWechsel)
        if (w.Alt == Alt && w.Neu == Neu)
            for (const auto& [von, nach] : w.Meldungen)
                if (von != 0) SystemModul(Modul).EinheitAenderungMelden(von, nach);
}

} // namespace

// Returns the unfiltered table, including rows that exclude each other; a reader has to apply Nur
// and Ohne for its edition.
std::span<const fw::TParamZeile<TBasisEdition>> SonstigesZeilen() { return kZeilen; }

TPB_Sonstiges::TPB_Sonstiges(const TBasisEdition& Edition)
    : fw::TZeilenBlock("ALLGEMEIN", Text(85), fw::BearbeitungKeine) {
    // The rows must be built before the lookups below, and each lookup under the edition flag
    // matches a row that the same flag admits.
    Eintraege.Bauen(Edition, fw::TBauplan{.Block = Name, .Objekt = "SysManager", .Text = text}, std::span(kZeilen));
    const fw::TEintraege& e = Eintraege;
    PtbIntervall = e.P(".PTBINTERVALL");
    Spec = e.P(".SPEC");

    // The unit checks run before the set and look at the value the item will
    // hold: a text it refuses announces no change.
    if (Edition.EinheitEnergieAuswahl) {
        EnergieAuswahl = e.Aufzaehl(".EINHEIT_ENERGIE");
        EnergieAuswahl->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            EnergieAuswahlPruefen(EnergieAuswahl->InhaltNachSetzen(t), abgelehnt);
        };
        // Runs after the store and reads the parameter back instead of using the text passed in,
        // so the record follows what was really kept. Going from 1 to 3 announces 6 to 16, 7 to 19
        // and 14 to 20 in the check; this hook then writes 19, 16, 20 and 5.
        EnergieAuswahl->OnInhaltGesetzt = [this](const std::string&) {
            auswahlEinheitenSetzen(Modul(), Zahl(EnergieAuswahl->GetInhalt()));
        };
    } else {
        EinheitVoreinstellung = e.Aufzaehl(".EINHEIT_VOREINSTELLUNG");
        EinheitVoreinstellung->OnInhaltGesetzt = [this](const std::string& t) { EinheitenSchemaGeaendert(t); };
        EinheitEnergie = e.Aufzaehl(".AUSWAHL_EINHEIT_ENERGIE");
        EinheitBrennwert = e.Aufzaehl(".AUSWAHL_EINHEIT_BRENNWERT");
        EinheitLeistung = e.Aufzaehl(".AUSWAHL_EINHEIT_LEISTUNG");
        EinheitDichte = e.Aufzaehl(".AUSWAHL_EINHEIT_DICHTE");
        // p is captured by value because the loop variable is gone by the time the hook runs.
        for (fw::TAufzaehlParameter* p : {EinheitEnergie, EinheitBrennwert, EinheitLeistung, EinheitDichte})
            p->OnSetInhalt = [this, p](const std::string& t, bool& abgelehnt) {
                EinheitPruefen(*p, p->InhaltNachSetzen(t), abgelehnt);
            };
    }
    // In other editions an edit of the interval does not move the window from here; Aktualisieren
    // still sets it in every edition.
    if (Edition.PtbIntervallAnZeitsync)
        PtbIntervall->OnInhaltGesetzt = [this](const std::string& t) { AbrechnungsintervallGeaendert(t); };
}

TPB_Sonstiges::~TPB_Sonstiges() = default;

// Each SetInhalt goes through EinheitPruefen, which does the announcing. From scheme 1 to 2 the
// modules hear 7 to 15, 6 to 16 and 14 to 18, while density is refused because 5 stays 5. Scheme 0
// leaves the four choices untouched.
void TPB_Sonstiges::EinheitenSchemaGeaendert(const std::string& Text_) {
    const TSchema* s = schemaVon(Text_);
    if (!s) return;
    EinheitEnergie->SetInhalt(std::to_string(s->Energie));
    EinheitBrennwert->SetInhalt(std::to_string(s->Brennwert));
    EinheitLeistung->SetInhalt(std::to_string(s->Leistung));
    EinheitDichte->SetInhalt(std::to_string(s->Dichte));
}

void TPB_Sonstiges::EinheitPruefen(fw::TAufzaehlParameter& Parameter, const std::string& Text_, bool& Abgelehnt) {
    std::int32_t alt = 0, neu = 0;
    // If either text is not an integer both values become 0, which the next test refuses.
    if (!fw::TextZuInteger(Parameter.GetInhalt(), alt) || !fw::TextZuInteger(Text_, neu)) alt = neu = 0;
    if (neu == alt || neu == 0) {
        Abgelehnt = true;
        return;
    }
    // From 0 there is no old unit to convert from, so the value is stored silently.
    if (alt != 0) SystemModul(Modul()).EinheitAenderungMelden(alt, neu);
}

// Works like EinheitPruefen, but the values are choices, not units, so kEnergieWechsel has to
// translate the step into unit pairs. It must run before the store, since GetInhalt supplies the
// old choice.
void TPB_Sonstiges::EnergieAuswahlPruefen(const std::string& Text_, bool& Abgelehnt) {
    std::int32_t alt = 0, neu = 0;
    if (!fw::TextZuInteger(EnergieAuswahl->GetInhalt(), alt) || !fw::TextZuInteger(Text_, neu)) alt = neu = 0;
    if (neu == alt || neu == 0) {
        Abgelehnt = true;
        return;
    }
    // From 0 there is no unit to convert from: the value is just stored.
    if (alt != 0) energieWechselMelden(Modul(), alt, neu);
}

void TPB_Sonstiges::AbrechnungsintervallGeaendert(const std::string& Text_) { SystemModul(Modul()).ZeitsyncFensterSetzen(Text_); }

void TPB_Sonstiges::Aktualisieren() {
    fw::TZeilenBlock::Aktualisieren();
    // EnergieAuswahl is set only in editions with the single choice; there the four unit
    // parameters stay null, so this branch has to return before they are used.
    if (EnergieAuswahl) {
        // Freshly loaded modules start with the units of choice 1.
        energieWechselMelden(Modul(), 1, Zahl(EnergieAuswahl->GetInhalt()));
        auswahlEinheitenSetzen(Modul(), Zahl(EnergieAuswahl->GetInhalt()));
        SystemModul(Modul()).ZeitsyncFensterSetzen(PtbIntervall->GetInhalt());
        fw::LandSpecBekanntgeben(Spec->GetInhalt());
        return;
    }
    // An energy unit of 0 means the choices were not filled yet, so the whole scheme is applied.
    if (EinheitEnergie->GetInhalt() == "0") EinheitenSchemaGeaendert(EinheitVoreinstellung->GetInhalt());
    // A single choice missing from the file (0) takes its scheme's unit as
    // well; unit 0 is never announced to the modules.
    const TSchema* schema = schemaVon(EinheitVoreinstellung->GetInhalt());
    // Start holds the units the modules begin with, the same as scheme 1, and is what a loaded
    // unit is compared with.
    const struct {
        fw::TAufzaehlParameter* Parameter;
        int Start;
        int TSchema::*Einheit;
    } start[] = {{EinheitEnergie, 7, &TSchema::Energie},
                 {EinheitBrennwert, 6, &TSchema::Brennwert},
                 {EinheitLeistung, 14, &TSchema::Leistung},
                 {EinheitDichte, 5, &TSchema::Dichte}};
    for (const auto& [p, einheit, ausSchema] : start) {
        // The stored value is 0 here, so EinheitPruefen lets the new one through without
        // announcing it; the announcement comes from the loop below.
        if (Zahl(p->GetInhalt()) == 0 && schema) p->SetInhalt(std::to_string(schema->*ausSchema));
        const int gewaehlt = Zahl(p->GetInhalt());
        // With scheme 2 and all choices at 0, this announces 7 to 15, 6 to 16 and 14 to 18.
        // Density 5 equals its start and is skipped.
        if (gewaehlt != 0 && gewaehlt != einheit) SystemModul(Modul()).EinheitAenderungMelden(einheit, gewaehlt);
    }
    SystemModul(Modul()).ZeitsyncFensterSetzen(PtbIntervall->GetInhalt());
    fw::LandSpecBekanntgeben(Spec->GetInhalt());
}

} // namespace basis
