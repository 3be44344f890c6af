#include "edition.h"

#include "u_umw_betrieblich.h"

#include "framework/uprofil.h"

namespace supvmod {
namespace {

using namespace fw::tabelle;
using E = TEdition;

constexpr fw::TItemDef kSchiene[] = {
    I("Vergleichsart", A::Byte), I("EADR1", A::Byte), I("EADR2", A::Byte),
    I("AutomatischerVergleich", A::Bool), I("Zeit", A::Word), I("MaxAbweichung", A::Festpunkt),
    Exp("ExpMeldung", 4, 0), Exp("ExpLetzteAbw", 3, 12), I("QnMin", A::Festpunkt),
};

constexpr fw::TItemDef kZusatzDPs[] = {
    I("EADR1", A::Byte), I("EADR2", A::Byte),
    Exp("ExpSumme_Vb", 1, 9), Exp("ExpSumme_Vbs", 1, 9), Exp("ExpSumme_Vbg", 1, 9),
    Exp("ExpSumme_Vn", 1, 9), Exp("ExpSumme_Vns", 1, 9), Exp("ExpSumme_Vng", 1, 9),
    Exp("ExpSumme_VngRevision", 1, 9),
    Exp("ExpSumme_Vm", 1, 37), Exp("ExpSumme_Vms", 1, 37), Exp("ExpSumme_Vmg", 1, 37),
    Exp("ExpSumme_VmgRevision", 1, 37),
    Exp("ExpSumme_Ve", 1, 7), Exp("ExpSumme_Ves", 1, 7), Exp("ExpSumme_Veg", 1, 7),
    Exp("ExpSumme_VegRevision", 1, 7),
    Exp("ExpSumme_Qb", 3, 4), Exp("ExpSumme_Qn", 3, 4), Exp("ExpSumme_Qm", 3, 38), Exp("ExpSumme_Qe", 3, 14),
    Exp("Exp_QnRevision", 3, 4), Exp("Exp_QmRevision", 3, 38), Exp("Exp_QeRevision", 3, 14),
};

constexpr fw::TItemDef kDSfG[] = {
    I("InstanzRef", A::Ref), I("MUnichtAnfragen", A::Bool), I("DSfGNachInfoKV", A::Bool),
    I("MitZaehlerschmierung", A::Bool), I("DSfGNachInfoKV_BXK", A::Bool),
};

constexpr fw::TItemDef kAllgemein[] = {
    I("LED_ansteuern", A::Bool), I("Haltezeit", A::Word),
    Imp("Imp_I_Schalter", 4, 0), Imp("Imp_Quittung", 4, 0), Imp("Imp_MelderQuittung", 4, 0),
    Exp("Exp_Lebendkontakt", 4, 0), Exp("Exp_Lebendkontakt_0", 4, 0), Exp("Exp_QuitAnforderung", 4, 0),
    Exp("Exp_MelderEin", 4, 0), Exp("Exp_Logbuch", 7, 35),
    I("ErweiterteFunkt", A::Bool), I("StandardMeldungsverarbeitung", A::Bool), I("SchleppRuecksetzen", A::Bool),
};

constexpr fw::TItemDef kGruppe[] = {
    MitLaenge(I("RefString", A::String), 23), I("MeldeTyp", A::Byte),
    Grenzen(I("LogbuchNr", A::DWord), 2000, 50000), I("Mld_ansteuern", A::Bool),
    I("Att_Typ", A::Byte), I("Att_Bei", A::DWord), I("I_Fkt", A::Byte),
    Exp("Exp_SammelMld", 4, 0), Exp("Exp_GruppenMld", 4, 0), Exp("Exp_GruppeGehalten", 4, 0),
};

constexpr fw::TItemDef kMeldung[] = {
    MitLaenge(I("RefString", A::String), 23), Imp("Quelle", 4, 0), I("Prio", A::Word),
    Grenzen(I("LogbuchNr", A::DWord), 2000, 50000), I("Sperre", A::Bool), I("Anstehzeit", A::Word),
    I("Log_Stoer", A::Bool), I("InGruppe", A::DWord), Maximum(I("DSfG_Karte", A::Byte), 8),
    Maximum(I("DSfG_Kanal", A::Byte), 16), I("Grenzwert", A::Festpunkt),
    Minimum(I("Hysterese", A::Festpunkt), 0), I("ObenZeit", A::Word), I("GrenzwertOLP", A::Festpunkt),
    Imp("Durchfluss", 3, 4),
};

constexpr std::int32_t kArten[] = {10, 11, 12, 15, 16};

struct TZeile {
    E Edition;
    fw::TTextAenderungen Texte;
};
constexpr TZeile kZeilen[] = {
    {E::supvmod_311, {}},
};
static_assert(fw::JedeEditionEinmal<E, EditionAnzahl>(std::span(kZeilen)));

const TSupvEdition kNeueste{.Meldungsarten = kArten, .Schiene = kSchiene, .ZusatzDPs = kZusatzDPs,
                            .DSfG = kDSfG, .Allgemein = kAllgemein, .Gruppe = kGruppe, .Meldung = kMeldung};

TSupvEdition bauen(E e) {
    TSupvEdition d = kNeueste;
    d.Texte = fw::ZeileVon(std::span(kZeilen), e)->Texte;
    return d;
}

const TSupvEdition* aktuelle = &kNeueste;

} // namespace

const TSupvEdition& EditionVon(TEdition Edition) {
    static const fw::TEditionen<TSupvEdition, E, EditionAnzahl> editionen(bauen);
    return editionen.Von(Edition);
}

std::string OhneFuehrendeLeerzeichen(const std::string& Text) {
    const auto p = Text.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : Text.substr(p);
}

const TSupvEdition& AktuelleEdition() { return *aktuelle; }

std::unique_ptr<fw::TModul> DeliverableErzeugen(const fw::TDeliverable& Deliverable,
                                                std::span<const fw::TStringEintrag> Strings) {
    const TSupvEdition& e = EditionVon(static_cast<E>(Deliverable.Edition));
    aktuelle = &e;
    fw::StringTabelleSetzen(Deliverable.Sprache, Strings, e.Texte);
    fw::ProfilSetzen(fw::TFrameworkProfil{.ParameterHilfeKontext = 4});
    return std::make_unique<TUmwertungBetrieblichModul>(e);
}

} // namespace supvmod
