#include "plugins/basis/u_pb_sonstiges.h"

#include "plugins/basis/edition.h"
#include "plugins/basis/u_po_sysmanager.h"
#include "plugins/basis/u_texte.h"
#include "plugins/basis/usystemmodul.h"

#include "framework/data.h"
#include "framework/uexportwert.h"
#include "framework/upara_JaNein.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparakennwort.h"
#include "framework/uparamitem.h"

namespace basis {
namespace {

constexpr const char* kObjekt = "SysManager";

template <class P>
std::unique_ptr<P> hilfe(std::unique_ptr<P> p, int kontext) {
    p->HilfeKontext = kontext;
    return p;
}

std::unique_ptr<fw::TParameter> feld(const std::string& name, const std::string& text, const char* item, int kontext) {
    return hilfe(std::make_unique<fw::TParameter>(name, text, fw::BearbeitungEdit, kObjekt, item, "Inhalt"), kontext);
}

std::unique_ptr<fw::TAufzaehlParameter> auswahl(const std::string& name, int text, const char* item,
                                                std::initializer_list<std::pair<int, int>> werte) {
    auto p = hilfe(std::make_unique<fw::TAufzaehlParameter>(name, Text(text), kObjekt, item, "Inhalt"), 21);
    for (const auto& [wert, nummer] : werte) p->WertHinzufuegen(std::to_string(wert) + "=" + Text(nummer));
    return p;
}

struct TSchema {
    int Energie, Brennwert, Leistung, Dichte;
};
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
    std::pair<int, int> Meldungen[3];
};
constexpr TEnergieWechsel kEnergieWechsel[] = {
    {1, 2, {{6, 16}, {7, 15}, {14, 18}}}, {1, 3, {{6, 16}, {7, 19}, {14, 20}}}, {2, 1, {{16, 6}, {15, 7}, {18, 14}}},
    {2, 3, {{15, 19}, {18, 20}, {0, 0}}}, {3, 1, {{16, 6}, {19, 7}, {20, 14}}}, {3, 2, {{19, 15}, {20, 18}, {0, 0}}},
};

// The units the one energy choice stands for (1 to 3): those its changes announce.
constexpr TSchema kEnergieAuswahlEinheiten[] = {{7, 6, 14, 5}, {15, 16, 18, 5}, {19, 16, 20, 5}};

// The record's four unit choices, which that edition shows nowhere, hold the units
// of the energy choice: the file and the image name the units the modules use.
void auswahlEinheitenSetzen(fw::TModul* Modul, int Auswahl) {
    if (Auswahl < 1 || Auswahl > 3) return;
    const TSchema& s = kEnergieAuswahlEinheiten[Auswahl - 1];
    const std::pair<const char*, int> items[] = {{"Auswahl_Einheit_Energie", s.Energie},
                                                 {"Auswahl_Einheit_Brennwert", s.Brennwert},
                                                 {"Auswahl_Einheit_Leistung", s.Leistung},
                                                 {"Auswahl_Einheit_Dichte", s.Dichte}};
    for (const auto& [name, einheit] : items)
        if (fw::TParamItem* i = SystemModul(Modul).SysManager->SucheItem(name)) i->SetAttribut("Inhalt", std::to_string(einheit));
}

void energieWechselMelden(fw::TModul* Modul, int Alt, int Neu) {
    for (const TEnergieWechsel& w : kEnergieWechsel)
        if (w.Alt == Alt && w.Neu == Neu)
            for (const auto& [von, nach] : w.Meldungen)
                if (von != 0) SystemModul(Modul).EinheitAenderungMelden(von, nach);
}

} // namespace

TPB_Sonstiges::TPB_Sonstiges(const TBasisEdition& Edition)
    : fw::TParameterBlock("ALLGEMEIN", Text(85), fw::BearbeitungKeine) {
    const std::string n = Name;
    Bearbeiter = feld(n + ".BEARBEITER", Text(86), "Bearbeiter", 8);
    Kennwort1 = hilfe(std::make_unique<fw::TKennwortParameter>(n + ".KENNWORT1", Text(87), kObjekt, "Kennwort1", "Inhalt"), 9);
    Kennwort2 = hilfe(std::make_unique<fw::TKennwortParameter>(n + ".KENNWORT2", Text(88), kObjekt, "Kennwort2", "Inhalt"), 9);
    Baujahr = feld(n + ".BAUJAHR", Text(159), "Baujahr", 5);
    Baujahr->SetSichtbar(false);
    Fabriknr = feld(n + ".FABRIKNR", Text(161), "Fabriknr", 5);
    Fabriknr->SetSichtbar(false);
    Messort = feld(n + ".MESSORT", Text(163), "Messort", 13);

    // The unit checks run before the set and look at the value the item will
    // hold: a text it refuses announces no change.
    if (Edition.EinheitEnergieAuswahl) {
        EnergieAuswahl = auswahl(n + ".EINHEIT_ENERGIE", 271, "EinheitEnergie", {{0, 71}, {1, 209}, {2, 210}, {3, 211}});
        EnergieAuswahl->OnSetInhalt = [this](const std::string& t, bool& abgelehnt) {
            EnergieAuswahlPruefen(EnergieAuswahl->InhaltNachSetzen(t), abgelehnt);
        };
        EnergieAuswahl->OnInhaltGesetzt = [this](const std::string&) {
            auswahlEinheitenSetzen(Modul(), Zahl(EnergieAuswahl->GetInhalt()));
        };
    } else {
        EinheitVoreinstellung = auswahl(n + ".EINHEIT_VOREINSTELLUNG", 275, "EinheitEnergie",
                                        {{0, 71}, {1, 209}, {2, 210}, {3, 211}, {4, 270}});
        EinheitVoreinstellung->OnInhaltGesetzt = [this](const std::string& t) { EinheitenSchemaGeaendert(t); };
        EinheitEnergie = auswahl(n + ".AUSWAHL_EINHEIT_ENERGIE", 271, "Auswahl_Einheit_Energie",
                                 {{0, 71}, {7, 10008}, {15, 10016}, {19, 10020}, {42, 10121}});
        EinheitBrennwert = auswahl(n + ".AUSWAHL_EINHEIT_BRENNWERT", 272, "Auswahl_Einheit_Brennwert",
                                   {{0, 71}, {6, 10007}, {16, 10017}, {21, 10022}, {43, 10123}, {50, 10132}});
        EinheitLeistung = auswahl(n + ".AUSWAHL_EINHEIT_LEISTUNG", 273, "Auswahl_Einheit_Leistung",
                                  {{0, 71}, {14, 10015}, {18, 10019}, {20, 10021}, {44, 10122}});
        EinheitDichte = auswahl(n + ".AUSWAHL_EINHEIT_DICHTE", 274, "Auswahl_Einheit_Dichte", {{0, 71}, {5, 10006}, {45, 10124}});
        for (fw::TAufzaehlParameter* p : {EinheitEnergie.get(), EinheitBrennwert.get(), EinheitLeistung.get(), EinheitDichte.get()})
            p->OnSetInhalt = [this, p](const std::string& t, bool& abgelehnt) {
                EinheitPruefen(*p, p->InhaltNachSetzen(t), abgelehnt);
            };
    }

    ImpNichtGlaetten = hilfe(std::make_unique<fw::TJaNeinParameter>(n + ".ImpNichtGlaetten", Text(261), kObjekt,
                                                                    "ImpNichtGlaetten", "Inhalt"), 28);
    PtbIntervall = auswahl(n + ".PTBINTERVALL", 240, "PTBIntervall",
                           {{0, 71}, {32768, 241}, {65536, 242}, {131072, 243}, {524288, 244}, {1048576, 245},
                            {2097152, 246}, {4194304, 247}});
    PtbIntervall->HilfeKontext = 26;
    if (Edition.PtbIntervallAnZeitsync)
        PtbIntervall->OnInhaltGesetzt = [this](const std::string& t) { AbrechnungsintervallGeaendert(t); };
    SpecString1 = feld(n + ".SPECSTRING1", Text(256), "SpecString1", 5);
    SpecString2 = feld(n + ".SPECSTRING2", "...", "SpecString2", 5);
    Spec = feld(n + ".SPEC", Text(257), "Spec", 5);

    const std::pair<const char*, int> exporte[] = {
        {"ExpAlarmAnstehend", 124},   {"ExpAlarmUnquittiert", 125}, {"ExpWarnungAnstehend", 126},
        {"ExpWarnungUnquittiert", 127}, {"ExpHinweis", 128},        {"ExpAenderungsdienst", 190},
        {"ExpStatus", 200}};
    for (std::size_t i = 0; i < Exporte.size(); ++i) {
        auto& e = Exporte[i];
        e = std::make_unique<fw::TExportwert>(Text(exporte[i].second), kObjekt, exporte[i].first);
        if (i < 5) {
            e->Kriterien.SetKriterium("Datentyp", "4");
        } else if (i == 5) {
            e->Kriterien.SetKriterium("Datentyp", "7");
            e->Kriterien.SetKriterium("Art", "1");
        } else {
            e->Kriterien.SetKriterium("Datentyp", "5");
        }
    }
}

TPB_Sonstiges::~TPB_Sonstiges() = default;

fw::TParamListe TPB_Sonstiges::GetKinder() {
    fw::TParamListe kinder;
    for (fw::TBasisParam* p : std::initializer_list<fw::TBasisParam*>{
             Bearbeiter.get(), Kennwort1.get(), Kennwort2.get(), Baujahr.get(), Fabriknr.get(), Messort.get(),
             EnergieAuswahl.get(), EinheitVoreinstellung.get(), EinheitEnergie.get(), EinheitBrennwert.get(),
             EinheitLeistung.get(), EinheitDichte.get(), ImpNichtGlaetten.get(), PtbIntervall.get(),
             SpecString1.get(), SpecString2.get(), Spec.get()})
        if (p) kinder.push_back(p);
    return kinder;
}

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
    if (!fw::TextZuInteger(Parameter.GetInhalt(), alt) || !fw::TextZuInteger(Text_, neu)) alt = neu = 0;
    if (neu == alt || neu == 0) {
        Abgelehnt = true;
        return;
    }
    if (alt != 0) SystemModul(Modul()).EinheitAenderungMelden(alt, neu);
}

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
    fw::TParameterBlock::Aktualisieren();
    if (EnergieAuswahl) {
        // Freshly loaded modules start with the units of choice 1.
        energieWechselMelden(Modul(), 1, Zahl(EnergieAuswahl->GetInhalt()));
        auswahlEinheitenSetzen(Modul(), Zahl(EnergieAuswahl->GetInhalt()));
        SystemModul(Modul()).ZeitsyncFensterSetzen(PtbIntervall->GetInhalt());
        fw::LandSpecBekanntgeben(Spec->GetInhalt());
        return;
    }
    if (EinheitEnergie->GetInhalt() == "0") EinheitenSchemaGeaendert(EinheitVoreinstellung->GetInhalt());
    // A single choice missing from the file (0) takes its scheme's unit as
    // well; unit 0 is never announced to the modules.
    const TSchema* schema = schemaVon(EinheitVoreinstellung->GetInhalt());
    const struct {
        fw::TAufzaehlParameter* Parameter;
        int Start;
        int TSchema::*Einheit;
    } start[] = {{EinheitEnergie.get(), 7, &TSchema::Energie},
                 {EinheitBrennwert.get(), 6, &TSchema::Brennwert},
                 {EinheitLeistung.get(), 14, &TSchema::Leistung},
                 {EinheitDichte.get(), 5, &TSchema::Dichte}};
    for (const auto& [p, einheit, ausSchema] : start) {
        if (Zahl(p->GetInhalt()) == 0 && schema) p->SetInhalt(std::to_string(schema->*ausSchema));
        const int gewaehlt = Zahl(p->GetInhalt());
        if (gewaehlt != 0 && gewaehlt != einheit) SystemModul(Modul()).EinheitAenderungMelden(einheit, gewaehlt);
    }
    SystemModul(Modul()).ZeitsyncFensterSetzen(PtbIntervall->GetInhalt());
    fw::LandSpecBekanntgeben(Spec->GetInhalt());
}

} // namespace basis
