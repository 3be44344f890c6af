/*
 * Builds the item lists of the source record and the DSfG record for a stand from constant row
 * tables, and looks up the texts in which stands differ. LayoutVon reads from one static
 * collection filled through ausZeile, which sets the flags from kMerkmale and then appends the
 * rows whose needs those flags meet. Row order and append order together make the record order, so
 * moving either changes the record. The text lookup uses process-wide spans, so TexteSetzen has to
 * run before the Text calls that should see them.
 */
#include "plugins/qalink/u_gasqua_layout.h"

#include <algorithm>
#include <set>

namespace qalink {
namespace {

using S = TGasquaStand;
using A = fw::TItemArt;
using fw::tabelle::Exp;
using fw::tabelle::FeldGrenzen;
using fw::tabelle::I;
using fw::tabelle::Imp;

// Which flag an item needs.
enum TBedarf : unsigned { kImmer = 0, kN2DV = 1, kRev = 2, kInv = 4, kKomp = 8 };

// Bedarf is a bit set whose bits must all be met by the layout, or the row is left out; the
// default takes the row in every layout.
struct TZeile {
    fw::TItemDef Def;
    unsigned Bedarf = kImmer;
};

// Used where ExportGruppen is set; the other two-source stands take kIdent101.
constexpr TZeile kIdent[] = {
    {I("Typ", A::String)}, {I("Hersteller", A::String)}, {I("FabrikNr", A::String)},
    {FeldGrenzen(I("Baujahr", A::Word), 1900, 2099)}, {I("Zulassung", A::String)},
};
// The 1.0.1 record stores the approval before the year.
constexpr TZeile kIdent101[] = {
    {I("Typ", A::String)}, {I("Hersteller", A::String)}, {I("FabrikNr", A::String)},
    {I("Zulassung", A::String)}, {FeldGrenzen(I("Baujahr", A::Word), 1900, 2099)},
};
constexpr TZeile kQuelle[] = {{I("Timeout", A::Word)}, {I("EADR1", A::Byte)}, {I("CRC1", A::Word)}};
// Here both sources share one record, so the address and the CRC start value appear twice.
constexpr TZeile kQuelle100[] = {{I("Timeout", A::Word)}, {I("EADR1", A::Byte)}, {I("EADR2", A::Byte)},
                                 {I("CRC1", A::Word)},    {I("CRC2", A::Word)}};

// The alarm limits of all quantities come first, then hint limits and hysteresis quantity by
// quantity. Ten of the 30 rows need N2DV, so a layout without it gets 20.
constexpr TZeile kGrenzen[] = {
    {I("HonAlarmUnten", A::Festpunkt)},           {I("HonAlarmOben", A::Festpunkt)},
    {I("RhonAlarmUnten", A::Festpunkt)},          {I("RhonAlarmOben", A::Festpunkt)},
    {I("CO2AlarmUnten", A::Festpunkt)},           {I("CO2AlarmOben", A::Festpunkt)},
    {I("H2AlarmUnten", A::Festpunkt)},            {I("H2AlarmOben", A::Festpunkt)},
    {I("N2AlarmUnten", A::Festpunkt), kN2DV},     {I("N2AlarmOben", A::Festpunkt), kN2DV},
    {I("DVAlarmUnten", A::Festpunkt), kN2DV},     {I("DVAlarmOben", A::Festpunkt), kN2DV},
    {I("HonHinweisUnten", A::Festpunkt)},         {I("HonHinweisOben", A::Festpunkt)},
    {I("HonHysterese", A::Festpunkt)},            {I("RhonHinweisUnten", A::Festpunkt)},
    {I("RhonHinweisOben", A::Festpunkt)},         {I("RhonHysterese", A::Festpunkt)},
    {I("CO2HinweisUnten", A::Festpunkt)},         {I("CO2HinweisOben", A::Festpunkt)},
    {I("CO2Hysterese", A::Festpunkt)},            {I("H2HinweisUnten", A::Festpunkt)},
    {I("H2HinweisOben", A::Festpunkt)},           {I("H2Hysterese", A::Festpunkt)},
    {I("N2HinweisUnten", A::Festpunkt), kN2DV},   {I("N2HinweisOben", A::Festpunkt), kN2DV},
    {I("N2Hysterese", A::Festpunkt), kN2DV},      {I("DVHinweisUnten", A::Festpunkt), kN2DV},
    {I("DVHinweisOben", A::Festpunkt), kN2DV},    {I("DVHysterese", A::Festpunkt), kN2DV},
};

// One linkage; "%d" is the linkage number (1 in the two-source records).
constexpr TZeile kImporte[] = {
    {Imp("Imp_Hon_%d", 3, 6)},
    {Imp("Imp_Rhon_%d", 3, 5)},
    {Imp("Imp_CO2_%d", 3, 8)},
    {Imp("Imp_H2_%d", 3, 8)},
    {Imp("Imp_N2_%d", 3, 8), kN2DV},
    {Imp("Imp_DV_%d", 3, 0), kN2DV},
    {Imp("Imp_Zustand_%d", 5, 0)},
    {Imp("Imp_OrdNr_%d", 5, 0)},
    {Imp("Imp_Revision_%d", 5, 0), kRev},
    {I("MaskeAlarm_%d", A::DWord), kRev},
    {I("MaskeRevision_%d", A::DWord), kRev},
    {I("AlarmInvertiert", A::Bool), kInv},
    {I("RevisionInvertiert", A::Bool), kInv},
    {Imp("Imp_CH4_%d", 3, 8), kKomp},
    {Imp("Imp_C2H6_%d", 3, 8), kKomp},
    {Imp("Imp_C3H8_%d", 3, 8), kKomp},
    {Imp("Imp_nC4H10_%d", 3, 8), kKomp},
    {Imp("Imp_isoC4H10_%d", 3, 8), kKomp},
    {Imp("Imp_nC5H12_%d", 3, 8), kKomp},
    {Imp("Imp_isoC5H12_%d", 3, 8), kKomp},
    {Imp("Imp_nC6H14_%d", 3, 8), kKomp},
    {Imp("Imp_O2_%d", 3, 8), kKomp},
    {Imp("Imp_Ethen_%d", 3, 8), kKomp},
    {Imp("Imp_Propen_%d", 3, 8), kKomp},
    {Imp("Imp_neoC5H12_%d", 3, 8), kKomp},
};

// The exports inside the source record of the older layouts.
constexpr TZeile kWertExporte[] = {
    {Exp("Exp_Hon", 3, 6)},        {Exp("Exp_Rhon", 3, 5)},      {Exp("Exp_CO2", 3, 8)},
    {Exp("Exp_H2", 3, 8)},         {Exp("Exp_N2", 3, 8), kN2DV}, {Exp("Exp_DV", 3, 0), kN2DV},
    {Exp("Exp_Alarm", 4, 0)},      {Exp("Exp_Revision", 4, 0)},  {Exp("Exp_Status", 5, 0)},
};
constexpr TZeile kGruppenExporte[] = {
    {Exp("Exp_Hon_Gruppe", 7, 6)}, {Exp("Exp_Rhon_Gruppe", 7, 5)},      {Exp("Exp_CO2_Gruppe", 7, 8)},
    {Exp("Exp_H2_Gruppe", 7, 8)},  {Exp("Exp_N2_Gruppe", 7, 8), kN2DV}, {Exp("Exp_DV_Gruppe", 7, 0), kN2DV},
};
// The rows carry no kKomp, so the caller has to test Einzelkomponenten itself.
constexpr TZeile kKomponentenExporte[] = {
    {Exp("Exp_CH4", 3, 8)},      {Exp("Exp_C2H6", 3, 8)},     {Exp("Exp_C3H8", 3, 8)},
    {Exp("Exp_nC4H10", 3, 8)},   {Exp("Exp_isoC4H10", 3, 8)}, {Exp("Exp_nC5H12", 3, 8)},
    {Exp("Exp_isoC5H12", 3, 8)}, {Exp("Exp_nC6H14", 3, 8)},   {Exp("Exp_O2", 3, 8)},
    {Exp("Exp_Ethen", 3, 8)},    {Exp("Exp_Propen", 3, 8)},   {Exp("Exp_neoC5H12", 3, 8)},
};

// Texts of the single-block layout.
constexpr fw::TStringEintrag kTexte100[] = {
    {5, "Gasqualität"}, {7, "EADR 1"}, {11, "CRC-Startwert 1"}, {19, "Alarm GBH"},
    {20, "Revision GBH"}, {21, "GBH-Status"}, {58, "GBH per Verknüpfung"}};
// As kTexte100, plus the numbers 40, 46 and 52.
constexpr fw::TStringEintrag kTexte100Link[] = {
    {5, "Gasqualität"},  {7, "EADR 1"},       {11, "CRC-Startwert 1"},    {19, "Alarm GBH"},
    {20, "Revision GBH"}, {21, "GBH-Status"}, {40, "CO2-Anteil"},         {46, "N2-Anteil"},
    {52, "H2-Anteil"},   {58, "GBH per Verknüpfung"}};
constexpr fw::TStringEintrag kTexte100En[] = {
    {5, "Gas quality"}, {7, "EADR 1"}, {11, "CRC start value 1"}, {19, "Alarm GQ"},
    {20, "Revision GQ"}, {21, "GQ status"}, {58, "GQ by linkage"}};

// An empty Texte means the stand has no differing texts, and lookups go on to the next table.
struct TStandZeile {
    S Edition;  // the stand
    int Bedeutung;
    fw::TTextAenderungen Texte = {};
};

constexpr TStandZeile kStaende[] = {
    {S::qalink200, 2},
    {S::qalink102, 2},
    {S::qalink101_e, 2},
    {S::qalink, 2, {.Deutsch = kTexte100Link, .Englisch = kTexte100En}},
    {S::supvmod_202, 7, {.Deutsch = kTexte100, .Englisch = kTexte100En}},
    {S::supvmod_201_e, 7, {.Deutsch = kTexte100, .Englisch = kTexte100En}},
    {S::supvmod_200_e, 7, {.Deutsch = kTexte100, .Englisch = kTexte100En}},
    {S::supvmod_101, 7, {.Deutsch = kTexte100, .Englisch = kTexte100En}},
    {S::supvmod, 7, {.Deutsch = kTexte100, .Englisch = kTexte100En}},
};
// ausZeile dereferences the row it finds without a test, and relies on this check for that.
static_assert(fw::JedeEditionEinmal<S, GasquaStandAnzahl>(std::span<const TStandZeile>(kStaende)),
              "every gas-quality stand needs exactly one row");

using L = TGasquaLayout;
// Nur lists the stands that have the flag, Ohne those that lack it. So supvmod_200_e has N2DV but
// not Revision. A flag without a row here would keep its default from the struct in every stand.
constexpr fw::TMerkmalZeile<L, S> kMerkmale[] = {
    {&L::ZweiQuellen, fw::TListe::Nur, {S::qalink200, S::qalink102, S::qalink101_e}},
    {&L::ExportGruppen, fw::TListe::Nur, {S::qalink200}},
    {&L::Identifikation, fw::TListe::Nur, {S::qalink200, S::qalink102, S::qalink101_e}},
    {&L::Invertierung, fw::TListe::Nur, {S::qalink200, S::qalink102}},
    {&L::Einzelkomponenten, fw::TListe::Nur, {S::qalink200, S::qalink102}},
    {&L::KomponentenSchalter, fw::TListe::Nur, {S::qalink102}},
    {&L::Revision, fw::TListe::Ohne, {S::supvmod_201_e, S::supvmod_200_e, S::supvmod_101, S::supvmod}},
    {&L::N2DV, fw::TListe::Ohne, {S::supvmod_101, S::supvmod}},
    {&L::Verknuepfung, fw::TListe::Ohne, {S::supvmod}},
    {&L::Unabhaengig, fw::TListe::Nur, {S::qalink102, S::qalink101_e}},
    {&L::Druck, fw::TListe::Nur, {S::qalink200, S::qalink102}},
};

// Item names with a filled-in number live as long as the program.
const char* dauerhaft(std::string Name) {
    // The nodes of a std::set never move, so the returned pointer survives later inserts; a vector
    // of strings could not promise that. A name asked for twice yields the same pointer.
    static std::set<std::string> namen;
    return namen.insert(std::move(Name)).first->c_str();
}

// Each needed bit demands its flag, and bits not needed are ignored, so kImmer passes everywhere.
bool hat(const L& l, unsigned bedarf) {
    return (!(bedarf & kN2DV) || l.N2DV) && (!(bedarf & kRev) || l.Revision) && (!(bedarf & kInv) || l.Invertierung) &&
           (!(bedarf & kKomp) || l.Einzelkomponenten);
}

// With nummer left at 0 the names are taken as they stand.
void anhaengen(std::vector<fw::TItemDef>& ziel, const L& l, std::span<const TZeile> zeilen, int nummer = 0) {
    for (const TZeile& z : zeilen) {
        if (!hat(l, z.Bedarf)) continue;
        fw::TItemDef d = z.Def;
        // Names without a placeholder, such as AlarmInvertiert, keep their static text.
        // "Imp_Hon_%d" with 2 becomes "Imp_Hon_2".
        if (nummer > 0 && std::string_view(d.Name).find("%d") != std::string_view::npos)
            d.Name = dauerhaft(fw::Formatieren(d.Name, {nummer}));
        ziel.push_back(d);
    }
}

L ausZeile(S Stand) {
    const TStandZeile& z = *fw::ZeileVon(std::span<const TStandZeile>(kStaende), Stand);
    L l;
    l.Stand = Stand;
    l.Bedeutung = z.Bedeutung;
    l.Texte = z.Texte;
    // Must come before the first anhaengen, since hat and the branches below read these flags.
    fw::MerkmaleSetzen(l, std::span(kMerkmale), Stand);

    auto& q = l.Quelle;
    if (l.ZweiQuellen) {
        anhaengen(q, l, l.ExportGruppen ? std::span<const TZeile>(kIdent) : std::span<const TZeile>(kIdent101));
        anhaengen(q, l, kQuelle);
    } else {
        anhaengen(q, l, kQuelle100);
    }
    // The value exports go before the limits and the group exports after them, hence two tests of
    // the same flag.
    if (!l.ExportGruppen) anhaengen(q, l, kWertExporte);
    anhaengen(q, l, kGrenzen);
    if (!l.ExportGruppen) {
        anhaengen(q, l, kGruppenExporte);
        if (l.Einzelkomponenten) anhaengen(q, l, kKomponentenExporte);
    }
    // Single-block layouts carry two linkages, one complete set after the other: the stand qalink
    // gets 11 items ending in _1, then 11 ending in _2. The unnumbered inversion items cannot
    // occur twice, because the stands with Invertierung all have two sources and run the loop
    // once.
    if (l.Verknuepfung)
        for (int n = 1; n <= (l.ZweiQuellen ? 1 : 2); ++n) anhaengen(q, l, kImporte, n);

    l.DSfG = {I("InstanzRef", A::Ref), I("Inaktiv", A::Bool)};
    if (l.Unabhaengig) l.DSfG.push_back(I("Unabhaengig", A::Bool));
    // The order of these appends counts too: qalink102 has both flags and ends with Unabhaengig,
    // then Einzelkomponenten.
    if (l.KomponentenSchalter) l.DSfG.push_back(I("Einzelkomponenten", A::Bool));
    return l;
}

// Spans own nothing, so the table given to TexteSetzen must outlive the lookups.
std::span<const fw::TStringEintrag> gAenderungen;
std::span<const fw::TStringEintrag> gTabelle;
bool gTabelleGesetzt = false;

// The first match wins; null means the number is not listed, which lets Text try the next source.
const char* suche(std::span<const fw::TStringEintrag> t, int n) {
    for (const fw::TStringEintrag& e : t)
        if (e.Nummer == n) return e.Text;
    return nullptr;
}

} // namespace

const TGasquaLayout& LayoutVon(S Stand) {
    // Created at the first call and kept until the program ends, so callers share the layouts
    // instead of building their own.
    static const fw::TEditionen<L, S, GasquaStandAnzahl> staende(ausZeile);
    return staende.Von(Stand);
}


// Replaces the previous setting for all callers in the process. The language is resolved here, so
// a change of language needs another call.
void TexteSetzen(const TGasquaLayout& Layout, fw::TSprache Sprache_, std::span<const fw::TStringEintrag> Tabelle) {
    gAenderungen = Layout.Texte.Von(Sprache_);
    gTabelle = Tabelle;
    gTabelleGesetzt = true;
}

// The layout's differences hide equal numbers in the table, and both hide LadeString. With supvmod
// in German, 58 comes from kTexte100 whatever gTabelle holds under 58. Until TexteSetzen has run,
// even the layout's differences are not consulted.
std::string Text(int Nummer) {
    if (gTabelleGesetzt) {
        if (const char* t = suche(gAenderungen, Nummer)) return t;
        if (const char* t = suche(gTabelle, Nummer)) return t;
    }
    return fw::LadeString(Nummer);
}

std::string TextFormatiert(int Nummer, std::initializer_list<fw::TFormatArg> Argumente) {
    return fw::Formatieren(Text(Nummer), Argumente);
}

// Zero and negative numbers also give the plain name; 2 gives "Gasqualitaet2".
std::string QuellName(int Quelle) { return Quelle <= 1 ? "Gasqualitaet" : fw::Formatieren("Gasqualitaet%d", {Quelle}); }

} // namespace qalink
