/*
 * Builds the test family's module from per-edition tables. Each edition's data starts from the
 * newest one and is adjusted by its text and feature rows; the module's constructor then turns
 * that data into a fixed record, a parameter block and exports. Further records come from the file
 * or binary image being read: the dynamic reader asks the module to create them, and the module
 * owns them.
 */
#include "probe.h"

#include "framework/u_dynamisch.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/uparameter.h"
#include "framework/uprofil.h"
#include "platform/inifile.h"

#include <vector>

namespace probe {
namespace {

using namespace fw::tabelle;
using E = TEdition;

// The bounds judge an entry, not the starting content: a fresh set holds 0, 95 is refused and
// leaves it at 0, 50 is taken.
constexpr fw::TItemDef kWerte[] = {
    I("Modus", A::Byte),
    FeldGrenzen(I("Grenze", A::Word), 10, 90),
    Exp("ExpWert", 3, 12),
    ExpEintragslaenge("ExpArchiv", 7, 12),
};
// Modus, Grenze and ExpWert must stay here too, since the rows further down look them up by name
// in every edition.
constexpr fw::TItemDef kWerteOhneArchiv[] = {
    I("Modus", A::Byte),
    FeldGrenzen(I("Grenze", A::Word), 10, 90),
    Exp("ExpWert", 3, 12),
};
constexpr fw::TItemDef kZusatz[] = {I("Zahl", A::Int)};

constexpr fw::TStringEintrag kTexte100[] = {{1, "Probe alt"}};

using TZeile = fw::TTexteZeile<TProbeEdition, E>;
constexpr TZeile kZeilen[] = {
    {E::probe_100, {.Deutsch = kTexte100}},
    {E::probe_200, {}},
};
// An edition without a row, or with two, stops the build here.
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

constexpr fw::TMerkmalZeile<TProbeEdition, E> kMerkmale[] = {
    {&TProbeEdition::MitArchiv, fw::TListe::Nur, {E::probe_200}},
};

const TProbeEdition kNeueste{.Werte = kWerte};

TProbeEdition bauen(E e) {
    TProbeEdition d = fw::AusNeuester(kNeueste, e, std::span(kZeilen), std::span(kMerkmale),
                                      &TZeile::Anwenden);
    // Has to follow AusNeuester, which applies the feature rows: probe_100 ends up without
    // MitArchiv and swaps tables, probe_200 keeps kWerte.
    if (!d.MitArchiv) d.Werte = kWerteOhneArchiv;
    return d;
}

// The general block: its parameters and the module's exports, one row each.
using P = fw::TParamZeile<TProbeEdition>;
using X = fw::TExportZeile<TProbeEdition>;
using enum fw::TZeilenArt;
constexpr P kAllgemein[] = {
    {".MODUS", Param, 3, "Modus"},
    {".GRENZE", Param, 4, "Grenze"},
};
// Nur ties the second row to the feature, because without MitArchiv the record has no ExpArchiv
// item to export.
constexpr X kExporte[] = {
    {.Item = "ExpWert", .Name = 5, .Datentyp = 3},
    {.Item = "ExpArchiv", .Name = 6, .Datentyp = 7, .Archiv = true, .Nur = &TProbeEdition::MitArchiv},
};

class TProbeModul : public fw::TModul {
public:
    explicit TProbeModul(const TProbeEdition& e)
        : fw::TModul(77), Werte("Werte", 1, e.Werte), Block("ALLGEMEIN", fw::LadeString(2)),
          Dyn("Probe", fw::TDynamischLesen::Hinzufuegen, [](std::int32_t b) { return b == 5; },
              [this](std::int32_t) { return zusatz(); }, [this] { Zusaetze.clear(); }) {
        const fw::TBauplan plan{.Block = "ALLGEMEIN", .Objekt = "Werte"};
        Block.Eintraege.Bauen(e, plan, std::span(kAllgemein));
        Block.Eintraege.ExporteBauen(e, plan, std::span(kExporte));
        // A new mode is confirmed in the kit's question box.
        Block.Eintraege.P(".MODUS")->OnSetInhalt = [](const std::string&, bool& Abgelehnt) {
            // Any answer but Yes refuses the entry, so mode 3 answered with No leaves the content
            // at 0.
            Abgelehnt = fw::FrageZeigen(fw::LadeString(7)) != fw::FrageJa;
        };
    }

    std::string GetSektionsPrefix() override { return "Probe"; }
    std::string GetModulBezeichnung() override { return fw::LadeString(1); }
    fw::TParamListe GetParameterListe() override { return {&Block}; }
    fw::TObjektListe GetObjektListe() override {
        fw::TObjektListe l{&Werte};
        for (auto& z : Zusaetze) l.push_back(z.get());
        return l;
    }
    bool LeseIni(platform::IniFile& IniDatei, int Modus_) override {
        Dyn.LesenBeginnen();
        // Dynamic records are read only once the fixed ones succeeded; Aufloesen runs either way.
        const bool ok = fw::TModul::LeseIni(IniDatei, Modus_) && Dyn.IniLesen(IniDatei, Modus_);
        Aufloesen();
        return ok;
    }
    bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge) override {
        Dyn.LesenBeginnen();
        return fw::TModul::SetBinaerdaten(Puffer, Laenge);
    }
    bool NeuesObjektAusBinaer(fw::TStream& s) override {
        return Dyn.AusBinaer(s).value_or(fw::TModul::NeuesObjektAusBinaer(s));
    }

private:
    fw::TParamObjekt* zusatz() {
        // Names count up in creation order, whatever the file calls its sections: Zusatz9 and
        // Zusatz3 become Zusatz1 and Zusatz2, and a second read adds 3 and 4. Holding each record
        // by unique_ptr keeps the returned pointer valid when the vector grows.
        Zusaetze.push_back(std::make_unique<fw::TPO_Datensatz>("Zusatz" + std::to_string(++nummer_), 5, kZusatz));
        StrukturGeaendert = true;
        return Zusaetze.back().get();
    }

    fw::TPO_Datensatz Werte;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> Zusaetze;
    fw::TZeilenBlock Block;
    fw::TDynamischeRecords Dyn;
    int nummer_ = 0;
};

} // namespace

KIVO_EDITIONEN_AUS(bauen)

std::unique_ptr<fw::TModul> DeliverableErzeugen(const TProbeEdition& Edition, const fw::TDeliverable&) {
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TProbeModul>(Edition);
}

} // namespace probe
