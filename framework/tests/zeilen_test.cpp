// Blocks from rows and the edition service of a family.
#include "testutil.h"

#include "framework/u_editionen.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparameter.h"

#include <string>
#include <vector>

namespace {

using namespace fw;

struct TDesc {
    const char* Name = nullptr;
    bool Neu = true;
    bool Alt = false;
};
enum class E { a, b };
constexpr const char* kNamen[] = {"fam_a", "fam_b"};
constexpr TDeliverable kListe[] = {{"fam_a_e", TSprache::Englisch, 0, "fam_a", 0},
                                   {"fam_b", TSprache::Deutsch, 1, "fam_b", 0}};
struct TZ {
    E Edition;
};
constexpr TZ kZeilen[] = {{E::a}, {E::b}};
constexpr TMerkmalZeile<TDesc, E> kMerkmale[] = {
    {&TDesc::Neu, TListe::Ohne, {E::a}},
    {&TDesc::Alt, TListe::Nur, {E::a}},
};
TDesc bauen(E e) { return AusNeuester(TDesc{}, e, std::span(kZeilen), std::span(kMerkmale)); }

using Z = TParamZeile<TDesc>;
using X = TExportZeile<TDesc>;
using enum TZeilenArt;
constexpr TWertZeile kWahl[] = {{0, 0, "aus"}, {7}};
constexpr X kNachB[] = {{.Item = "ExpB", .Name = 0, .Datentyp = 3}};
constexpr Z kBlock[] = {
    // Children in row order; B and C are created before A.
    {.Name = ".A", .Art = Param, .Bezeichnung = 0, .Item = "ItemA", .Rang = 2},
    {.Name = ".B", .Art = Aufzaehl, .Bezeichnung = 0, .Item = "ItemB", .Rang = 1, .Werte = kWahl, .Exporte = kNachB},
    {.Name = ".C", .Art = Param, .Bezeichnung = 0, .Item = "ItemC", .Bearbeitung = BearbeitungNurLesen,
     .Sichtbar = false, .Rang = 1, .Nur = &TDesc::Neu},
    {.Name = "GANZ", .Art = Param, .Bezeichnung = 0, .Rang = 3, .Ohne = &TDesc::Alt},
};
constexpr X kExporte[] = {
    {.Item = "Pfad%dW", .Pfade = 2, .Verbund = 2},
    {.Item = "Pfad%dX", .Archiv = true, .Nur = &TDesc::Alt},
};

class Zeilen : public FrameworkTest {};

TEST_F(Zeilen, ABlockHasItsEditionsRowsInRowOrderCreatedByRank) {
    struct Fall {
        E Edition;
        std::vector<std::string> Kinder, Erzeugt, Exporte;
    };
    const Fall faelle[] = {
        {E::b, {"BL.A", "BL.B", "BL.C", "GANZ"}, {"BL.B", "BL.C", "BL.A", "GANZ"}, {"ExpB", "Pfad1W", "Pfad2W"}},
        {E::a, {"BL.A", "BL.B"}, {"BL.B", "BL.A"}, {"ExpB", "Pfad1W", "Pfad1X", "Pfad2W", "Pfad2X"}},
    };
    TFamilie<TDesc, E, 2> familie("fam", kNamen, kListe, bauen);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(kNamen[static_cast<int>(f.Edition)]);
        std::vector<std::string> erzeugt;
        TEintraege e;
        e.Parameterregel = [&](const void*, TParameter& p) { erzeugt.push_back(p.Name); };
        const TBauplan plan{.Block = "BL", .Objekt = "Obj"};
        e.Bauen(familie.Von(f.Edition), plan, std::span(kBlock));
        e.ExporteBauen(familie.Von(f.Edition), plan, std::span(kExporte));
        std::vector<std::string> kinder, exporte;
        for (TBasisParam* k : e.Liste()) kinder.push_back(k->Name);
        for (const TEintragExport& x : e.Exporte()) exporte.push_back(x.Item);
        EXPECT_EQ(kinder, f.Kinder);
        EXPECT_EQ(erzeugt, f.Erzeugt);
        EXPECT_EQ(exporte, f.Exporte);
    }
    TEintraege e;
    e.Bauen(familie.Von(E::b), TBauplan{.Block = "BL", .Objekt = "Obj"}, std::span(kBlock));
    ASSERT_NE(e.Aufzaehl(".B"), nullptr);
    EXPECT_EQ(e.Aufzaehl(".B")->Werte, (TStringListe{"0=aus", "7=7"}));
    EXPECT_EQ(e.P(".C")->Bearbeitungsart, BearbeitungNurLesen);
    EXPECT_FALSE(e.IstSichtbar(".C"));
    EXPECT_EQ(e.P("BL.C"), e.P(".C"));
    EXPECT_EQ(e.P("GANZ")->ObjektName, "Obj");
    EXPECT_EQ(e.Export("ExpB")->Kriterien.GetWert("Datentyp"), "3");
}

TEST_F(Zeilen, TheFamilyFindsEditionsByNameAndDeliverableAndSetsTheCurrentOne) {
    TFamilie<TDesc, E, 2> familie("fam", kNamen, kListe, bauen);
    EXPECT_STREQ(familie.Von(E::a).Name, "fam_a");
    EXPECT_FALSE(familie.Von(E::a).Neu);
    EXPECT_TRUE(familie.Von(E::b).Neu);
    EXPECT_EQ(familie.NachName("fam_b"), &familie.Von(E::b));
    EXPECT_EQ(familie.NachDeliverable("fam_a_e"), &familie.Von(E::a));
    EXPECT_EQ(familie.NachName("fam_c"), nullptr);
    EXPECT_FALSE(familie.Gesetzt());
    const TDesc* gesetzt = &familie.Setzen(E::b);
    EXPECT_EQ(gesetzt, &familie.Aktuell());
}

TEST(ZeilenTod, AnUnsetEditionStopsTheProgramWithTheFamilysName) {
    TFamilie<TDesc, E, 2> familie("famx", kNamen, kListe, bauen);
    EXPECT_DEATH(familie.Aktuell(), "famx: no edition set");
}

} // namespace
