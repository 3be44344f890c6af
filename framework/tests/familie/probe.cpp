#include "probe.h"

#include "framework/u_dynamisch.h"
#include "framework/uexportwert.h"
#include "framework/umeldung.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/uprofil.h"
#include "platform/inifile.h"

#include <vector>

namespace probe {
namespace {

using namespace fw::tabelle;
using E = TEdition;

constexpr fw::TItemDef kWerte[] = {
    I("Modus", A::Byte),
    FeldGrenzen(I("Grenze", A::Word), 10, 90),
    Exp("ExpWert", 3, 12),
    ExpEintragslaenge("ExpArchiv", 7, 12),
};
constexpr fw::TItemDef kWerteOhneArchiv[] = {
    I("Modus", A::Byte),
    FeldGrenzen(I("Grenze", A::Word), 10, 90),
    Exp("ExpWert", 3, 12),
};
constexpr fw::TItemDef kZusatz[] = {I("Zahl", A::Int)};

constexpr fw::TStringEintrag kTexte100[] = {{1, "Probe alt"}};

struct TZeile {
    E Edition;
    fw::TTextAenderungen Texte;
};
constexpr TZeile kZeilen[] = {
    {E::probe_100, {.Deutsch = kTexte100}},
    {E::probe_200, {}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

constexpr fw::TMerkmalZeile<TProbeEdition, E> kMerkmale[] = {
    {&TProbeEdition::MitArchiv, fw::TListe::Nur, {E::probe_200}},
};

const TProbeEdition kNeueste{.Werte = kWerte};

TProbeEdition bauen(E e) {
    TProbeEdition d = kNeueste;
    d.Texte = fw::ZeileVon(std::span(kZeilen), e)->Texte;
    fw::MerkmaleSetzen(d, std::span(kMerkmale), e);
    if (!d.MitArchiv) d.Werte = kWerteOhneArchiv;
    return d;
}

class TProbeModul : public fw::TModul {
public:
    explicit TProbeModul(const TProbeEdition& e)
        : fw::TModul(77), Werte("Werte", 1, e.Werte),
          Modus("ALLGEMEIN.MODUS", fw::LadeString(3), fw::BearbeitungEdit, "Werte", "Modus", "Inhalt"),
          Grenze("ALLGEMEIN.GRENZE", fw::LadeString(4), fw::BearbeitungEdit, "Werte", "Grenze", "Inhalt"),
          Block("ALLGEMEIN", fw::LadeString(2), {&Modus, &Grenze}),
          Wert(std::make_unique<fw::TExportwert>(fw::LadeString(5), "Werte", "ExpWert")),
          Dyn("Probe", fw::TDynamischLesen::Hinzufuegen, [](std::int32_t b) { return b == 5; },
              [this](std::int32_t) { return zusatz(); }, [this] { Zusaetze.clear(); }) {
        // A new mode is confirmed in the kit's question box.
        Modus.OnSetInhalt = [](const std::string&, bool& Abgelehnt) {
            Abgelehnt = fw::FrageZeigen(fw::LadeString(7)) != fw::FrageJa;
        };
        Wert->Kriterien.SetKriterium("Datentyp", "3");
        if (e.MitArchiv) {
            Archiv = std::make_unique<fw::TExportwert>(fw::LadeString(6), "Werte", "ExpArchiv");
            Archiv->Kriterien.SetKriterium("Datentyp", "7");
            Archiv->Kriterien.SetKriterium("Art", "1");
        }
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
    // A block over a fixed list of children.
    struct TBlock : fw::TParameterBlock {
        TBlock(std::string Name, std::string Bezeichnung, fw::TParamListe Kinder)
            : fw::TParameterBlock(std::move(Name), std::move(Bezeichnung), fw::BearbeitungKeine),
              kinder(std::move(Kinder)) {}
        fw::TParamListe GetKinder() override { return kinder; }
        fw::TParamListe kinder;
    };

    fw::TParamObjekt* zusatz() {
        Zusaetze.push_back(std::make_unique<fw::TPO_Datensatz>("Zusatz" + std::to_string(++nummer_), 5, kZusatz));
        StrukturGeaendert = true;
        return Zusaetze.back().get();
    }

    fw::TPO_Datensatz Werte;
    std::vector<std::unique_ptr<fw::TPO_Datensatz>> Zusaetze;
    fw::TParameter Modus, Grenze;
    TBlock Block;
    std::unique_ptr<fw::TExportwert> Wert, Archiv;
    fw::TDynamischeRecords Dyn;
    int nummer_ = 0;
};

} // namespace

const TProbeEdition& EditionVon(TEdition Edition) {
    static const fw::TEditionen<TProbeEdition, E, EditionAnzahl> editionen(bauen);
    return editionen.Von(Edition);
}

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TProbeEdition& e = EditionVon(static_cast<E>(Deliverable.Edition));
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings, e.Texte);
    fw::ProfilSetzen(fw::TFrameworkProfil{});
    return std::make_unique<TProbeModul>(e);
}

} // namespace probe
