// The parameter tree, the parameter kinds and their dialogs, criteria and print
// blocks, in-process against a small module.

#include "paramtestutil.h"

#include "framework/fdlg_kennwort.h"
#include "framework/fdlg_pin.h"
#include "framework/testing/fakehost.h"
#include "framework/u_druckblock.h"
#include "framework/u_fctools.h"
#include "framework/u_ipparameter.h"
#include "framework/ueinheitparameter.h"
#include "framework/uexportwert.h"
#include "framework/uimportpara.h"
#include "framework/ukriterien.h"
#include "framework/umemstream.h"
#include "framework/umodul.h"
#include "framework/upara_JaNein.h"
#include "framework/upara_pin.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparakennwort.h"
#include "framework/uparamblock.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_festpunkt.h"
#include "framework/uparamitem_import.h"
#include "framework/uparamitem_int.h"
#include "framework/uparamitem_string.h"

#include "ModernButtons.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>

using namespace fw;

namespace {

// The texts from 175 on begin with their own id, so an expected message such as "175 ungleich"
// also proves which id the dialog looked up. The ParamTree fixture installs the table before each
// of its tests.
const fw::TStringEintrag kTexte[] = {
    {3, "Ok"}, {4, "Abbruch"}, {168, "<nicht definiert>"},
    {175, "175 ungleich"}, {176, "176 Ziffern"}, {177, "177 leer"},
    {428, "428 ungleich"}, {429, "429 Ziffern"},
};

// One application for the dialog tests, ended before the process exits.
class AnwendungUmgebung : public ::testing::Environment {
public:
    // Builds the application on the first call, so runs without a dialog test do without it. The
    // platform variable has to be set before QApplication is constructed, and the final 0 keeps a
    // value that the caller's environment already has.
    QApplication& app() {
        if (!app_) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        return *app_;
    }
    // googletest calls this after the last test and before main returns, so Qt is taken down while
    // static objects still exist.
    void TearDown() override { app_.reset(); }

private:
    // QApplication keeps a reference to argc and uses argv for its whole life, so both live here
    // as members. They are declared before app_ and are therefore destroyed after it.
    int argc_ = 1;
    char arg0_[16] = "paramtree_test";
    char* argv_[2] = {arg0_, nullptr};
    std::unique_ptr<QApplication> app_;
};
// Registered during static initialisation, hence before RUN_ALL_TESTS. googletest takes ownership
// of the object, so this pointer must not be deleted.
AnwendungUmgebung* const kUmgebung =
    static_cast<AnwendungUmgebung*>(::testing::AddGlobalTestEnvironment(new AnwendungUmgebung));

QApplication& app() { return kUmgebung->app(); }

// A block over a fixed list of children.
struct TestBlock : TParameterBlock {
    // The list holds plain pointers and the block does not own its children: a test must keep them
    // alive, or take them out of the list before it frees them.
    TestBlock(std::string name, std::string bez, TParamListe kinder = {})
        : TParameterBlock(std::move(name), std::move(bez), BearbeitungKeine), kinder(std::move(kinder)) {}
    // Answers from the current list at each call, so a test can add or erase children of kinder
    // between two questions without rebuilding the block.
    TParamListe GetKinder() override { return kinder; }
    TParamListe kinder;
};

// One record with an item for each kind the parameters below use.
struct Objekt : TParamObjekt {
    // "Obj" is the object name that the parameters of the ParamTree tests give to reach these
    // items. The item names in quotes are the second half of that address.
    Objekt() : TParamObjekt("Obj", 1) {}
    TParamItemString Text{"Text"};
    TParamItemInt Zahl{"Zahl"};
    TParamItemFestpunkt Wert{"Wert"};
    TParamItemImport Imp{"Imp", 3, 3};
    TParamKinder GetKinder() override { return {&Text, &Zahl, &Wert, &Imp}; }
};

// A module with one object and a parameter list that stays empty until a test fills it. Its number
// 7 is the first part of the id texts in the export test, as in "7.5.3".
struct Modul : TModul {
    Modul() : TModul(7) {}
    std::string GetSektionsPrefix() override { return "Test"; }
    std::string GetModulBezeichnung() override { return "Testmodul"; }
    TParamListe GetParameterListe() override { return liste; }
    TObjektListe GetObjektListe() override { return {&objekt}; }
    Objekt objekt;
    TParamListe liste;
};

// The module with a second object, made after the fixture's: the current one.
struct ZweiObjekte : Modul {
    // Keeps only the address of the second object, so that object must be declared before the
    // module and outlive it. Objekt stays first in the object list.
    explicit ZweiObjekte(TestObjekt& Zwei) : zwei(&Zwei) {}
    TObjektListe GetObjektListe() override { return {&objekt, zwei}; }
    TestObjekt* zwei;
};

// The module is a member and so is constructed before SetUp runs; the resets in the base class's
// SetUp come after the module's constructor, not before it.
class ParamTree : public FrameworkParamTest {
protected:
    void SetUp() override {
        FrameworkParamTest::SetUp();
        StringTabelleSetzen(TSprache::Deutsch, kTexte);
    }
    Modul modul;

    // Binds one parameter by its object and item names without putting it in the module's list.
    // Names that match nothing are no error here: the parameter simply stays without an item,
    // which HatItem tells.
    template <class P>
    P& gebunden(P& p) {
        p.Aufloesen();
        return p;
    }
};

// Numbers are handed out in order of construction and a freed one is not used again: a gets na, b
// gets na + 1, and c gets na + 2 although a is already gone. Lookup by name over all entries
// ignores case, while SucheNachName on a single parameter respects it.
TEST_F(ParamTree, RegistryNumbersFollowConstructionAndStay) {
    auto a = std::make_unique<TParameter>("A", "A", 1, "Obj", "Text", "Inhalt");
    TParameter b("a", "b", 1, "Obj", "Zahl", "Inhalt");
    const std::int32_t na = a->PNummer;
    EXPECT_EQ(b.PNummer, na + 1);
    EXPECT_EQ(EintragVonName("A"), a.get());  // the first of two names that differ in case
    EXPECT_EQ(b.SucheNachName("A"), nullptr);
    EXPECT_EQ(b.SucheNachName("a"), &b);
    a.reset();
    EXPECT_EQ(EintragVonPNummer(na), nullptr);
    EXPECT_EQ(EintragVonName("A"), &b);
    TParameter c("C", "c", 1, "", "", "");
    EXPECT_EQ(c.PNummer, na + 2);
    EXPECT_EQ(c.Registerseite, "&Parameter");
    EXPECT_EQ(c.HilfeKontext, 5);
}

// An unbound parameter accepts a set without effect: reads give neutral values, and
// OnInhaltGesetzt still fires with the text offered, as there is no item to read back from.
TEST_F(ParamTree, UnboundParameterAndEvents) {
    TParameter p("P", "P", 1, "", "Text", "Inhalt");  // an empty object name binds nothing
    gebunden(p);
    EXPECT_FALSE(p.HatItem());
    std::vector<std::string> gesetzt;
    p.OnInhaltGesetzt = [&](const std::string& t) { gesetzt.push_back(t); };
    p.SetInhalt("x");
    EXPECT_EQ(p.GetInhalt(), "");
    EXPECT_EQ(gesetzt, std::vector<std::string>{"x"});
    EXPECT_FALSE(p.GetZugriffsflag(0));
    EXPECT_EQ(p.GetMin(), 0);
    EXPECT_FALSE(p.SetOnlineBinaer("abcd", 4));

    // Object and item names are matched without regard to case, so "obj" and "TEXT" reach the item
    // Text of Obj.
    TParameter q("Q", "Q", 1, "obj", "TEXT", "Inhalt");
    gebunden(q);
    ASSERT_TRUE(q.HatItem());
    // OnSetInhalt can veto a text before it reaches the item. A vetoed set ends there, which is
    // why "nein" is missing from the texts that OnInhaltGesetzt collected.
    q.OnSetInhalt = [](const std::string& t, bool& abgelehnt) { abgelehnt = t == "nein"; };
    q.OnInhaltGesetzt = [&](const std::string& t) { gesetzt.push_back(t); };
    q.SetInhalt("ja");
    q.SetInhalt("nein");
    EXPECT_EQ(q.GetInhalt(), "ja");
    EXPECT_EQ(gesetzt, (std::vector<std::string>{"x", "ja"}));
    // OnGetInhalt has the last word on a read: the item still holds "ja", but the caller receives
    // what the event puts into the string.
    q.OnGetInhalt = [](std::string& t) { t = "berechnet"; };
    EXPECT_EQ(q.GetInhalt(), "berechnet");
}

TEST_F(ParamTree, TheSetEventIsToldWhatTheItemHolds) {
    TParameter zahl("Z", "Z", 1, "Obj", "Zahl", "Inhalt");
    TParameter wert("W", "W", 1, "Obj", "Wert", "Inhalt");
    TImportParameter imp("I", "I", "Obj", "Imp", "");
    // The list type is spelled out because the three addresses have different static types, from
    // which a plain braced list could not be deduced.
    for (TParameter* p : std::initializer_list<TParameter*>{&zahl, &wert, &imp}) gebunden(*p);
    std::string gesehen;
    for (TParameter* p : std::initializer_list<TParameter*>{&zahl, &wert, &imp})
        p->OnInhaltGesetzt = [&](const std::string& t) { gesehen = t; };
    zahl.SetInhalt("7");
    wert.SetInhalt("1,5");
    imp.SetInhalt("7.12.3");
    // The rows build on each other, as each starts from what the row before left in the item.
    // "2147483648" is one more than a signed 32-bit number holds, so the 8 stays; "$10" is read as
    // hexadecimal and gives 16. An import text is taken in parts: "9.x.3" over "8.13.3" changes
    // the module id and keeps 13.
    struct Fall {
        TParameter* p;
        const char* text;
        const char* inhalt;
    } const faelle[] = {
        {&zahl, "8", "8"},
        {&zahl, "abc", "8"},          // refused: the old value
        {&zahl, "2147483648", "8"},
        {&zahl, "12.5", "8"},
        {&zahl, " 9", "9"},           // taken in the item's own form
        {&zahl, "$10", "16"},
        {&wert, "x", "1,5"},
        {&wert, "12,50", "12,5"},
        {&imp, "8.13.3", "8.13.3"},
        {&imp, "8.x.3", "8.13.3"},
        {&imp, "9.x.3", "9.13.3"},    // the module id alone was taken
        {&imp, " 7.012.3", "7.12.3"},
    };
    for (const Fall& f : faelle) {
        // No row expects "-", so this start value proves that the event fires on every set in the
        // table, also on a refused one, and then carries the content that was kept.
        gesehen = "-";
        f.p->SetInhalt(f.text);
        EXPECT_EQ(f.p->GetInhalt(), f.inhalt) << f.text;
        EXPECT_EQ(gesehen, f.inhalt) << f.text;
    }
}

TEST_F(ParamTree, ACheckBeforeTheSetLearnsWhatTheItemWillHold) {
    TParameter zahl("Z", "Z", 1, "Obj", "Zahl", "Inhalt");
    TParameter text("T", "T", 1, "Obj", "Text", "Inhalt");
    TParameter frei("F", "F", 1, "", "", "");
    for (TParameter* p : {&zahl, &text, &frei}) gebunden(*p);
    zahl.SetInhalt("7");
    zahl.SetMax(100);
    // The forecast covers the limits as well as the form: with a maximum of 100, "101" forecasts
    // the old 7, while " 09" forecasts 9. The unbound parameter gives the text back unchanged.
    struct Fall {
        TParameter* p;
        const char *text, *nachher;
    } const faelle[] = {
        {&zahl, "8", "8"},  {&zahl, "abc", "7"}, {&zahl, "101", "7"}, {&zahl, " 09", "9"},
        {&zahl, "$10", "16"}, {&text, "Grüße", "Grüße"},  // a kind that cannot tell: the text
        {&frei, "x", "x"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.p->InhaltNachSetzen(f.text), f.nachher) << f.text;
        // Asking must not write. The item still holds 7 after each forecast, whatever the forecast
        // was.
        EXPECT_EQ(zahl.GetInhalt(), "7");
    }
}

TEST_F(ParamTree, BlockFlagsCaptionsAndCalibrationLines) {
    TestBlock leer("L", "Leer");
    // A block without children answers false for each of these bits, so a rule of the kind "all
    // children have it" must not come out true on an empty list.
    for (int bit = 0; bit < 6; ++bit) EXPECT_FALSE(leer.GetZugriffsflag(bit));
    EXPECT_EQ(leer.GetOnlineLaenge(), 0);
    EXPECT_EQ(leer.GetDPBezeichnung(1), "");

    TImportParameter imp("B.I", "Import", "Obj", "Imp", "");
    TParameter wert("B.W", "Wert", 1, "Obj", "Wert", "Inhalt");
    TestBlock innen("B.Innen", "Innen", {&imp});
    TestBlock b("B", "Block", {&wert, &innen});
    modul.liste = {&b};
    modul.Aufloesen();
    modul.objekt.Imp.SetAttribut("DPId", "12");
    // The caption path joins the captions from the block down to the import that carries the
    // data-point id, separated by dots. An id that no import below has gives an empty text.
    EXPECT_EQ(b.GetDPBezeichnung(12), "Block.Innen.Import");
    EXPECT_EQ(b.GetDPBezeichnung(13), "");

    // The block's flags are not a plain "or" over its tree: ZugriffFest set on wert makes the
    // block answer true, but ZugriffOnline set on the nested import leaves it false.
    wert.SetZugriffsflag(ZugriffFest, true);
    imp.SetZugriffsflag(ZugriffOnline, true);
    EXPECT_TRUE(b.GetZugriffsflag(ZugriffFest));
    EXPECT_FALSE(b.GetZugriffsflag(ZugriffOnline));

    // A calibration line is caption, tab, content, in the order of the tree, and an import's
    // content carries the mark #I#. Hiding the inner block drops the import's line although the
    // import itself was not hidden.
    imp.SetZugriffsflag(ZugriffEichschalter, true);
    imp.SetInhalt("7.12.3");
    wert.SetZugriffsflag(ZugriffEichschalter, true);
    wert.SetInhalt("1,5");
    TStringListe zeilen;
    b.EichListeSammeln(zeilen, 0);
    EXPECT_EQ(zeilen, (TStringListe{"Wert\t1,5", "Import\t#I#7.12.3"}));
    innen.SetSichtbar(false);
    zeilen.clear();
    b.EichListeSammeln(zeilen, 0);
    EXPECT_EQ(zeilen, TStringListe{"Wert\t1,5"});
}

// Each line of the list is "key=text", and the item stores the key. Two lines share the text "A",
// and the way back from text to key takes the first, giving "1". Keys are found without regard to
// case, texts with it, and an unknown text is handed back as it is.
TEST_F(ParamTree, ChoiceListsAndYesNo) {
    TAufzaehlParameter p("P", "P", "Obj", "Text", "Inhalt");
    gebunden(p);
    p.WertHinzufuegen("1=A");
    p.WertHinzufuegen("2=A");
    p.WertHinzufuegen("X=<ungültig>");
    EXPECT_EQ(p.MoeglicheInhalte, (TStringListe{"1", "2", "X"}));
    EXPECT_EQ(p.TextZuInhalt("A"), "1");
    EXPECT_EQ(p.InhaltZuText("x"), "<ungültig>");
    EXPECT_EQ(p.TextZuInhalt("a"), "a");  // texts compare with case
    InhaltAusTextSetzen(p, "A");
    EXPECT_EQ(p.GetInhalt(), "1");
    // The entry marked "<ungültig>" can be shown but not chosen, be it by its text or by its key
    // in either case. The content stays "1" each time.
    for (const char* text : {"<ungültig>", "X", "x"}) {
        InhaltAusTextSetzen(p, text);
        EXPECT_EQ(p.GetInhalt(), "1") << text;
    }
    p.WerteLoeschen();
    InhaltAusTextSetzen(p, "<ungültig>");  // refused although no line has that text
    EXPECT_EQ(p.GetInhalt(), "1");

    TJaNeinParameter j("J", "J", "Obj", "Text", "Inhalt");
    gebunden(j);
    EXPECT_EQ(j.Werte, (TStringListe{"1=Ja", "0=Nein"}));
    InhaltAusTextSetzen(j, "Nein");
    EXPECT_EQ(j.GetInhalt(), "0");
    // A key typed in place of its text is accepted too, so "1" stands for "Ja".
    InhaltAusTextSetzen(j, "1");
    EXPECT_EQ(j.GetInhalt(), "1");
}

TEST_F(ParamTree, IpAddressTexts) {
    TIPParameter p("P", "P", "Obj", "Text", "Inhalt");
    struct Fall {
        const char* text;
        const char* inhalt;
    };
    for (const Fall& f : {Fall{"10.1.168.192", "3232235786"}, Fall{"192.168.1.10", "167880896"},
                          Fall{"1.2.3", ""}, Fall{"1.2.3.256", ""}, Fall{"1.2.x.4", ""},
                          Fall{"0.0.0.0", "0"}, Fall{"255.255.255.255", "4294967295"}})
        EXPECT_EQ(p.TextZuInhalt(f.text), f.inhalt) << f.text;
    EXPECT_EQ(p.InhaltZuText("167880896"), "192.168.1.10");
    // Content that is no number is shown as 0.0.0.0. The parameter was not bound in this test, so
    // its own content reads empty.
    EXPECT_EQ(p.InhaltZuText("abc"), "0.0.0.0");
    EXPECT_EQ(p.GetInhalt(), "");
    EXPECT_EQ(p.Bearbeitungsart, 1);
}

TEST_F(ParamTree, UnitParameterFollowsChangesOnceLoaded) {
    TEinheitParameter p("P", "P", 1, BearbeitungEdit, "Obj", "Wert", "Inhalt");
    gebunden(p);
    // The unit is cut off only when it is written exactly as the unit's text. "5 BAR" comes back
    // whole and is left for the item to judge.
    EXPECT_EQ(p.TextZuInhalt("5 bar"), "5");
    EXPECT_EQ(p.TextZuInhalt("5"), "5");
    EXPECT_EQ(p.TextZuInhalt("5 BAR"), "5 BAR");
    p.SetInhalt("5");
    EXPECT_EQ(InhaltAlsText(p), "5 bar");
    p.SetMax(10);

    // While a file is read the content stays and the limits follow.
    ASSERT_TRUE(modul.IstNichtGeladen());
    // Before the module counts as loaded, only the limits are converted: the maximum goes from 10
    // to 10000 with the factor 1000, while the content remains 5 and from here on means 5 of the
    // new unit.
    p.ChangeEinheit(1, 2);
    EXPECT_EQ(p.Einheit, 2);
    EXPECT_EQ(p.GetInhalt(), "5");
    EXPECT_EQ(p.GetMax(), 10000);
    EXPECT_EQ(p.GetMin(), -999999999);

    // Once loaded, the content converts with the unit: 5 becomes 0,005 and the maximum returns
    // from 10000 to 10.
    modul.SetGeladen(true);
    p.ChangeEinheit(2, 1);
    EXPECT_EQ(p.GetInhalt(), "0,005");
    EXPECT_EQ(InhaltAlsText(p), "0,005 bar");
    EXPECT_EQ(p.GetMax(), 10);
    // With FolgtEinheit off, ChangeEinheit passes the parameter by and it stays in unit 1.
    p.FolgtEinheit = false;
    p.ChangeEinheit(1, 2);
    EXPECT_EQ(p.Einheit, 1);

    TEinheitParameter ohne("O", "O", 33, BearbeitungEdit, "Obj", "Wert", "Inhalt");
    EXPECT_EQ(ohne.InhaltZuText("3"), "3");
}

TEST_F(ParamTree, UnitChangeBeyondTheItemsLimitsTakesTheLimit) {
    TEinheitParameter p("P", "P", 1, BearbeitungEdit, "Obj", "Wert", "Inhalt");
    gebunden(p);
    modul.SetGeladen(true);
    modul.objekt.Wert.MaxNachkommastellen = 3;
    // The factor from unit 1 to unit 2 is 1000, so this value would become 5000000000, far above
    // the 999999999 that the item can hold. The minimum of 4 fits and becomes 4000, and the three
    // decimals shrink to none.
    p.SetInhalt("5000000");
    p.SetMin(4);
    // 5000000 bar are more millibar than the item can hold: the parameter still
    // follows the unit, holding the most it can.
    p.SetEinheit(2);
    EXPECT_EQ(p.Einheit, 2);
    EXPECT_EQ(p.GetInhalt(), "999999999");
    EXPECT_EQ(p.GetMin(), 4000);
    EXPECT_EQ(p.GetMax(), 999999999);
    EXPECT_EQ(modul.objekt.Wert.MaxNachkommastellen, 0);
    // Back in bar it holds what it held there.
    p.SetEinheit(1);
    // Converting the capped 999999999 back would give 999999,999. The original 5000000 returns
    // instead, so the number held before the change has to be remembered along with its limits and
    // decimals.
    EXPECT_EQ(p.GetInhalt(), "5000000");
    EXPECT_EQ(p.GetMin(), 4);
    EXPECT_EQ(modul.objekt.Wert.MaxNachkommastellen, 3);
    // A value that fits converts, with the decimals following the unit.
    p.SetInhalt("5");
    p.SetEinheit(2);
    EXPECT_EQ(p.Einheit, 2);
    EXPECT_EQ(p.GetInhalt(), "5000");
    EXPECT_EQ(p.GetMin(), 4000);
    EXPECT_EQ(modul.objekt.Wert.MaxNachkommastellen, 0);

    // A number an integer item cannot hold at all: the parameter keeps its unit.
    TEinheitParameter ganz("G", "G", 2, BearbeitungEdit, "Obj", "Zahl", "Inhalt");
    // 5 in unit 2 is 0,005 in unit 1, which an integer item cannot express. Unit and content
    // therefore both stay as they were, so the pair is not left half converted.
    gebunden(ganz);
    ganz.SetInhalt("5");
    ganz.SetEinheit(1);
    EXPECT_EQ(ganz.Einheit, 2);
    EXPECT_EQ(ganz.GetInhalt(), "5");
}

namespace {

// Two limits of a pair, each refusing a text that would leave the pair out of
// order, as the families check them; listed upper first, as they show them.
struct PaarObjekt : TParamObjekt {
    PaarObjekt() : TParamObjekt("Paar", 1) {}
    TParamItemFestpunkt Unten{"Unten"}, Oben{"Oben"};
    TParamKinder GetKinder() override { return {&Unten, &Oben}; }
};

// The two limits check each other through OnSetInhalt: each compares the text offered to it with
// the content its partner holds at that moment. The list names oben first, which decides which of
// the two converts first on a change of unit.
struct PaarModul : TModul {
    PaarModul() : TModul(8) {
        // Both handlers capture this, so the module must stay at its address and must not be
        // copied or moved. They can name the parameters safely in terms of order, as all members
        // exist before the constructor's body runs.
        unten.OnSetInhalt = [this](const std::string& t, bool& ab) { ab = !MinMaxPruefen(t, oben.GetInhalt()); };
        oben.OnSetInhalt = [this](const std::string& t, bool& ab) { ab = !MinMaxPruefen(unten.GetInhalt(), t); };
    }
    std::string GetSektionsPrefix() override { return "Paar"; }
    std::string GetModulBezeichnung() override { return "Paar"; }
    TParamListe GetParameterListe() override { return {&oben, &unten}; }
    TObjektListe GetObjektListe() override { return {&objekt}; }
    PaarObjekt objekt;
    TEinheitParameter unten{"UNTEN", "unten", 6, BearbeitungEdit, "Paar", "Unten", "Inhalt"};
    TEinheitParameter oben{"OBEN", "oben", 6, BearbeitungEdit, "Paar", "Oben", "Inhalt"};
};

// The module is bound and marked as loaded before each test, since a module that is not loaded
// converts limits but leaves contents alone. Tests about file reading switch the mark off again
// themselves.
class EinheitenWechsel : public FrameworkParamTest {
protected:
    void SetUp() override {
        FrameworkParamTest::SetUp();
        modul.Aufloesen();
        modul.SetGeladen(true);
    }
    PaarModul modul;
};

} // namespace

TEST_F(EinheitenWechsel, APairOfLimitsConvertsWhateverItsCheckSays) {
    modul.oben.SetInhalt("13,1");
    modul.unten.SetInhalt("8,4");
    // The upper limit converts first, while the lower one still holds kWh/m³.
    modul.ChangeEinheit(6, 16);
    EXPECT_EQ(InhaltAlsText(modul.oben), "47,16 MJ/m³");
    EXPECT_EQ(InhaltAlsText(modul.unten), "30,24 MJ/m³");
    modul.ChangeEinheit(16, 6);
    EXPECT_EQ(InhaltAlsText(modul.oben), "13,1 kWh/m³");
    EXPECT_EQ(InhaltAlsText(modul.unten), "8,4 kWh/m³");
    // What the user types is still checked.
    modul.unten.SetInhalt("14");
    EXPECT_EQ(modul.unten.GetInhalt(), "8,4");
}

// There and back the parameter holds the number, limits and decimals it had.
TEST_F(EinheitenWechsel, ThereAndBackGivesWhatItHeld) {
    // The last entry of Weg must equal Einheit, as the loop compares the end state with the start.
    // The longer routes matter because rounding on each leg could add up; the result must still be
    // the exact text, limits and decimals of the beginning.
    struct Fall {
        int Einheit;
        std::vector<int> Weg;  // the units it goes through, back to Einheit at the end
        const char* Inhalt;
        std::int32_t Stellen;
        long double Min, Max;
    };
    const Fall faelle[] = {
        {5, {45, 5}, "0,72", 9, -999999999.0L, 999999999.0L},
        {5, {13, 45, 5}, "0,7175", 4, 0.5L, 2},
        {6, {50, 6}, "12,34", 2, 8, 14},
        {6, {16, 21, 43, 50, 6}, "13,1", 9, 0.1L, 15},
        {7, {15, 19, 42, 7}, "1234,5678", 4, 0, 999999999.0L},
        {14, {44, 14}, "0,001", 3, -999999999.0L, 999999999.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Inhalt);
        TEinheitParameter p("P", "P", f.Einheit, BearbeitungEdit, "Paar", "Unten", "Inhalt");
        p.Aufloesen();
        TParamItemFestpunkt& item = modul.objekt.Unten;
        // The item is shared by all rows, so the limits left by the row before are widened first
        // and cannot disturb this row's number. Decimals come before the content, so that a number
        // such as 0,7175 fits when it is set, and the row's own limits come last.
        item.SetGrenzen(-999999999.0L, 999999999.0L);
        item.MaxNachkommastellen = f.Stellen;
        p.SetInhalt(f.Inhalt);
        item.SetGrenzen(f.Min, f.Max);
        // Passing the parameter's present unit as the old one chains the legs: the second row goes
        // from 5 to 13, then to 45, then back to 5.
        for (int e : f.Weg) p.ChangeEinheit(p.Einheit, e);
        EXPECT_EQ(p.Einheit, f.Einheit);
        EXPECT_EQ(p.GetInhalt(), f.Inhalt);
        EXPECT_EQ(item.MaxNachkommastellen, f.Stellen);
        EXPECT_EQ(item.Min, f.Min);
        EXPECT_EQ(item.Max, f.Max);
    }
}

// What changed the number on the way is where the way back starts from.
TEST_F(EinheitenWechsel, ANumberTypedOnTheWayIsConvertedBack) {
    modul.oben.SetInhalt("13,1");
    modul.ChangeEinheit(6, 16);
    // 36 replaces the converted 47,16, so the way back is computed from it: 36 / 3.6 = 10. The
    // remembered 13,1 no longer applies once the content has been changed.
    modul.oben.SetInhalt("36");
    modul.ChangeEinheit(16, 6);
    EXPECT_EQ(modul.oben.GetInhalt(), "10");
}

// While a file is read the limits follow the unit and the number read stays,
// also beyond them.
TEST_F(EinheitenWechsel, LimitsSetWhileAFileIsReadLeaveTheNumberRead) {
    modul.SetGeladen(false);
    TParamItemFestpunkt& item = modul.objekt.Unten;
    // The attributes give the item -5 although its minimum is 0.5, which a set through the
    // parameter could not be relied on to do. The later step to unit 2 scales the minimum to 500
    // and must not pull the -5 up to it.
    item.SetMin(0.5L);
    item.SetAttribut("Mantisse", "-5");
    item.SetAttribut("Exponent", "1");
    modul.unten.SetEinheit(1);  // no conversion from kWh/m³: the limit is set again as it is
    modul.unten.SetEinheit(2);
    EXPECT_EQ(modul.unten.GetInhalt(), "-5");
    EXPECT_EQ(item.Min, 500);
}

// A hysteresis is a span: from °C to K it scales and takes no offset; a value does.
TEST_F(EinheitenWechsel, ADifferenceTakesNoOffset) {
    TParamItemFestpunkt& item = modul.objekt.Unten;
    // Wide limits are needed here because the second half of the test goes down to -270,15.
    item.SetGrenzen(-999999999.0L, 999999999.0L);
    for (const bool differenz : {true, false}) {
        SCOPED_TRACE(differenz);
        TEinheitParameter p("P", "P", 3, BearbeitungEdit, "Paar", "Unten", "Inhalt");
        p.Aufloesen();
        p.Differenz = differenz;
        p.SetInhalt("2");
        // As a value, 2 becomes 2 + 273,15 = 275,15; as a difference it stays 2, the scale between
        // the two units being 1.
        p.ChangeEinheit(3, 31);
        EXPECT_EQ(p.GetInhalt(), differenz ? "2" : "275,15");
        // A fresh number is set before the way back, so that this leg is really computed and not
        // answered from the remembered start: 3 - 273,15 = -270,15.
        p.SetInhalt("3");
        p.ChangeEinheit(31, 3);
        EXPECT_EQ(p.GetInhalt(), differenz ? "3" : "-270,15");
    }
}

// The content "0" stands for "no lock" and is shown as a text of its own; other contents show one
// star per character. The euro sign takes three bytes in UTF-8, so "***" for "ab€" proves that
// characters are counted and not bytes.
TEST_F(ParamTree, LockAndPinTexts) {
    TKennwortParameter k("K", "K", "Obj", "Text", "Inhalt");
    EXPECT_EQ(k.InhaltZuText("0"), "<nicht definiert>");
    EXPECT_EQ(k.InhaltZuText("123"), "***");
    EXPECT_EQ(k.InhaltZuText(""), "");
    EXPECT_EQ(k.Bearbeitungsart, 2);
    EXPECT_TRUE(static_cast<bool>(k.OnDialog));
    TPinParameter pin("N", "N", "Obj", "Text", "Inhalt");
    EXPECT_EQ(pin.InhaltZuText("ab€"), "***");
    EXPECT_TRUE(pin.NurZiffern);
}

// Runs a dialog: the script fills the fields and presses buttons once it is shown.
template <class F>
void imDialog(F skript) {
    // The timer fires once the dialog's own event loop runs, so imDialog has to be called before
    // OnDialog, which blocks until the dialog closes. Each script must therefore end by closing
    // it, or the test hangs. The script is copied into the timer's function and may outlive the
    // caller's scope.
    QTimer::singleShot(0, [skript] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        skript(w);
    });
}

// A mouse click on the widget, as the user gives it.
void klicken(QWidget* w) {
    // The release carries NoButton as its button state, since Qt reports there what is still held
    // after the event. sendEvent delivers at once, so the script can check the effect in its next
    // line.
    const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(mitte);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

TEST_F(ParamTree, LockDialogChecksItsEntries) {
    app();
    TKennwortParameter k("K", "K", "Obj", "Text", "Inhalt");
    gebunden(k);
    k.SetInhalt("0");
    struct Fall {
        const char* kennwort;
        const char* kontrolle;
        const char* meldung;
    };
    // Each row fails for one reason: the two entries differ, a number starts with zero, a letter
    // is among the digits, or both fields are empty. "0123" gets the same message as "12a".
    for (const Fall& f : {Fall{"123", "124", "175 ungleich"}, Fall{"0123", "0123", "176 Ziffern"},
                          Fall{"12a", "12a", "176 Ziffern"}, Fall{"", "", "177 leer"}}) {
        // The message list is emptied per row, so that exactly one message is expected each time.
        // Since the content is "0", the fields start disabled until the option is clicked.
        meldungen.clear();
        imDialog([f](QWidget* w) {
            auto* dlg = static_cast<TFmKennwortDlg*>(w);
            EXPECT_FALSE(dlg->cKennwort->isEnabled());
            klicken(dlg->coptKennwortDefiniert);
            EXPECT_TRUE(dlg->cKennwort->isEnabled());
            dlg->cKennwort->setText(f.kennwort);
            dlg->cKontrolle->setText(f.kontrolle);
            dlg->cpbOk->click();
            EXPECT_TRUE(dlg->isVisible());  // wrong input keeps it open
            dlg->cPbAbbrechen->click();
        });
        EXPECT_FALSE(k.OnDialog(false));
        EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung}) << f.kennwort;
        EXPECT_EQ(k.GetInhalt(), "0");
    }
    imDialog([](QWidget* w) {
        auto* dlg = static_cast<TFmKennwortDlg*>(w);
        klicken(dlg->coptKennwortDefiniert);
        dlg->cKennwort->setText("4711");
        dlg->cKontrolle->setText("4711");
        dlg->cpbOk->click();
    });
    EXPECT_TRUE(k.OnDialog(false));
    EXPECT_EQ(k.GetInhalt(), "4711");
    // Releasing the option and pressing OK removes the lock.
    imDialog([](QWidget* w) {
        // The dialog opens with the stored password. Clicking the option off empties the field,
        // and OK then accepts the empty entry and stores "0", where an empty entry with the option
        // on was refused.
        auto* dlg = static_cast<TFmKennwortDlg*>(w);
        EXPECT_EQ(dlg->cKennwort->text(), "4711");
        klicken(dlg->coptKennwortDefiniert);
        EXPECT_EQ(dlg->cKennwort->text(), "");
        dlg->cpbOk->click();
    });
    EXPECT_TRUE(k.OnDialog(false));
    EXPECT_EQ(k.GetInhalt(), "0");
    // Read-only: only Cancel.
    imDialog([](QWidget* w) {
        auto* dlg = static_cast<TFmKennwortDlg*>(w);
        // OnDialog(true) opens the dialog for viewing. OK is disabled, so Cancel is the script's
        // way out and the answer is false.
        EXPECT_FALSE(dlg->cpbOk->isEnabled());
        dlg->cPbAbbrechen->click();
    });
    EXPECT_FALSE(k.OnDialog(true));
}

TEST_F(ParamTree, PinDialogChecksItsEntries) {
    app();
    TPinParameter p("P", "P", "Obj", "Text", "Inhalt");
    gebunden(p);
    p.SetInhalt("12");
    // Prepares one run of the dialog. It expects "12" as the stored PIN, so the content must be
    // back at "12" before each use. abbrechen has to be true whenever the entry will be refused,
    // since the dialog then stays open after OK.
    auto eingabe = [](const char* pin, const char* kontrolle, bool abbrechen) {
        imDialog([=](QWidget* w) {
            auto* dlg = static_cast<TFmPINDlg*>(w);
            EXPECT_EQ(dlg->cPIN->text(), "12");
            EXPECT_EQ(dlg->cPIN->echoMode(), QLineEdit::Password);
            dlg->cPIN->setText(pin);
            dlg->cKontrolle->setText(kontrolle);
            dlg->cPbOk->click();
            if (abbrechen) dlg->cPbAbbrechen->click();
        });
    };
    eingabe("abc", "abc", true);
    EXPECT_FALSE(p.OnDialog(false));
    eingabe("1", "2", true);
    EXPECT_FALSE(p.OnDialog(false));
    EXPECT_EQ(meldungen, (std::vector<std::string>{"429 Ziffern", "428 ungleich"}));
    EXPECT_EQ(p.GetInhalt(), "12");
    // Without the digits rule "abc" is a valid PIN. An empty one is accepted as well, unlike in
    // the lock dialog, and clears the content.
    p.NurZiffern = false;
    eingabe("abc", "abc", false);
    EXPECT_TRUE(p.OnDialog(false));
    EXPECT_EQ(p.GetInhalt(), "abc");
    p.SetInhalt("12");
    eingabe("", "", false);
    EXPECT_TRUE(p.OnDialog(false));
    EXPECT_EQ(p.GetInhalt(), "");
}

TEST_F(ParamTree, BookingSequences) {
    TParameter p("P", "P", 1, "Obj", "Zahl", "Inhalt");
    gebunden(p);
    p.RessourcenRelevant = true;
    // The demand is worked out from the content: content 4 asks for 4 pieces of 10 bytes of flash,
    // plus one of 2 bytes in the second flash. The RAM pair has size 0 and therefore appears in
    // none of the message lists below.
    p.OnRessourcen = [](const std::string& inhalt, TRessourcen& b) {
        b.FlashGroesse = 10;
        b.FlashAnzahl = std::atoi(inhalt.c_str());
        b.RamGroesse = 0;  // a pair without size takes no part
        b.RamAnzahl = 5;
        b.Flash2Groesse = 2;
        b.Flash2Anzahl = 1;
    };
    int abgelehnt = 0, gesetzt = 0;
    std::string gesehen;
    p.OnRessourcenAbgelehnt = [&] { ++abgelehnt; };
    p.OnInhaltGesetzt = [&](const std::string& t) {
        ++gesetzt;
        gesehen = t;
    };

    // Without a host every demand counts as granted.
    p.SetInhalt("3");
    EXPECT_EQ(p.GetInhalt(), "3");
    EXPECT_EQ(p.Ressourcen.FlashAnzahl, 3);

    // The demand of 3 was granted without a host. Were it kept, the next set would first give back
    // pieces that the new host never booked.
    p.Ressourcen = {};  // nothing was booked with a host
    fakehost::FakeHost host;
    host.setBudget(fakehost::Speicher::Flash, 50);
    p.SetInhalt("4");
    EXPECT_EQ(host.gebucht(fakehost::Speicher::Flash), 40);
    std::vector<std::string> folge;
    for (const auto& n : host.nachrichten()) folge.push_back(n.name + " " + std::to_string(n.lParam));
    // The owner is asked first, with this instance's handle, and then each pair sends its count. 4
    // · 10 = 40 bytes fit the budget of 50.
    EXPECT_EQ(folge, (std::vector<std::string>{"KIVO_DLL_OWNER " + std::to_string(InstanzHandle()),
                                               "KIVO_GETRESSOURCE_FLASH 4", "KIVO_GETRESSOURCE_FLASH_2 1"}));
    host.vergessen();
    p.SetInhalt("6");  // 60 bytes do not fit
    EXPECT_EQ(p.GetInhalt(), "4");
    EXPECT_EQ(host.gebucht(fakehost::Speicher::Flash), 40);
    EXPECT_EQ(host.gebucht(fakehost::Speicher::Flash2), 2);
    EXPECT_EQ(abgelehnt, 1);
    EXPECT_EQ(gesetzt, 3);  // told also after the refusal, of the content kept
    EXPECT_EQ(gesehen, "4");
    folge.clear();
    for (const auto& n : host.nachrichten()) folge.push_back(n.name + " " + std::to_string(n.lParam));
    // The old booking is released first, -4 and -1, so that the new demand may use its room. 6
    // pieces are refused, the second pair is still granted, then that one is returned and the old
    // 4 and 1 are booked again. Host and parameter thus end where they began.
    EXPECT_EQ(folge, (std::vector<std::string>{"KIVO_DLL_OWNER " + std::to_string(InstanzHandle()),
                                               "KIVO_GETRESSOURCE_FLASH -4", "KIVO_GETRESSOURCE_FLASH_2 -1",
                                               "KIVO_GETRESSOURCE_FLASH 6", "KIVO_GETRESSOURCE_FLASH_2 1",
                                               "KIVO_GETRESSOURCE_FLASH_2 -1", "KIVO_GETRESSOURCE_FLASH 4",
                                               "KIVO_GETRESSOURCE_FLASH_2 1"}));
    EXPECT_EQ(meldungen, std::vector<std::string>{"Nicht genügend Geräte-Ressourcen vorhanden!"});
    EXPECT_EQ(p.Ressourcen.FlashAnzahl, 4);

    // A host that does not own the plug-in: nothing is booked.
    host.setBesitzerAntwort(222);
    host.vergessen();
    p.SetInhalt("9");
    EXPECT_EQ(p.GetInhalt(), "9");
    EXPECT_EQ(host.nachrichten().size(), 1u);
}

TEST_F(ParamTree, CriteriaMatching) {
    TKriterien k;
    k.SetKriterium("Einheit", "2");
    k.SetKriterium("Art", "abc");
    k.SetKriterium("vorhanden", "1");
    struct Fall {
        TStringListe abfrage;
        bool erfuellt;
    };
    // An entry lists the accepted values after its key, separated by commas; key and value match
    // without regard to case or outer blanks. A key that is not set refuses nothing, nor does an
    // entry without "=". A second entry for the same key does not undo a match: "Einheit=3" after
    // "Einheit=2" still passes.
    for (const Fall& f : {Fall{{"Einheit=1, 2"}, true}, Fall{{"einheit=2"}, true}, Fall{{"Einheit=1"}, false},
                          Fall{{"Art=ABC "}, true}, Fall{{"Art=ÄBC"}, false}, Fall{{"Datentyp=7"}, true},
                          Fall{{"Einheit=2", "Einheit=3"}, true}, Fall{{"Einheit"}, true},
                          Fall{{"vorhanden=1", "Art=x,abc"}, true}, Fall{{}, true}})
        EXPECT_EQ(k.Erfuellt(f.abfrage), f.erfuellt) << (f.abfrage.empty() ? "" : f.abfrage[0]);
    // Blanks around each part are cut. An empty part in the middle stays as an empty entry, while
    // the one after the last comma is dropped.
    EXPECT_EQ(TKriterien::ListeZerlegen(" 2, 3 ,,4, "), (TStringListe{"2", "3", "", "4"}));

    // A criterion whose value is empty is replaced, not doubled.
    TKriterien leer;
    leer.SetKriterium("Komm", "");
    leer.SetKriterium("Komm", "5");
    EXPECT_EQ(leer.Liste().size(), 1u);
    EXPECT_EQ(leer.GetWert("Komm"), "5");
    // WertSetzen changes criteria that exist and adds none, unlike SetKriterium; the list still
    // has one entry.
    leer.WertSetzen("Fehlt", "1");
    EXPECT_EQ(leer.Liste().size(), 1u);
}

TEST_F(ParamTree, ExportDataPoints) {
    TExportwert e("Druck", "OBJ", "imp");
    e.Kriterien.SetKriterium("Datentyp", "3");
    TExportwert lose("Lose", "Fehlt", "x");
    modul.Aufloesen();
    modul.objekt.Imp.SetAttribut("DPId", "5");
    // The text is module number, data-point id and data type: 7, 5 and the criterion 3. An export
    // that finds no item answers with zeros after the module number.
    EXPECT_EQ(e.GetIdText(), "7.5.3");
    EXPECT_EQ(e.Kriterien.GetWert("Groesse"), "1001");
    EXPECT_EQ(lose.GetIdText(), "7.0.0");
    // The mark is cleared first, because only then does the next check prove that SetEinheit
    // itself reports the changed structure.
    modul.StrukturGeaendert = false;
    e.SetEinheit(3);
    EXPECT_TRUE(modul.StrukturGeaendert);
    e.SetEinheit(31);
    EXPECT_EQ(e.Kriterien.GetWert("Einheit"), "31");
    e.SetDPTyp(7);
    EXPECT_EQ(e.Kriterien.GetWert("Datentyp"), "7");
    TParameter name("N", "N", 1, "Obj", "Text", "Inhalt");
    name.Aufloesen();
    // While the name is empty, the blank before %s goes too and "Druck" is left. Later the name is
    // put in as plain text, so its own "%s" and "%d" come out unchanged.
    e.SetBezeichnungsParameter(&name, "Druck %s");
    EXPECT_EQ(e.GetBezeichnung(), "Druck");
    name.SetInhalt("Nord");
    EXPECT_EQ(e.GetBezeichnung(), "Druck Nord");
    name.SetInhalt("100%s %d");  // the user's text is never a format
    EXPECT_EQ(e.GetBezeichnung(), "Druck 100%s %d");
}

// Questions by data-point id answer for the first export of the list with
// that id (in 16 bits), after every change of ids, exports and bindings.
TEST_F(ParamTree, ExportQuestionsByIdFollowEveryChange) {
    TParamItemExport a{"A", 3, 1}, b{"B", 9, 1}, c{"C", 4, 1};
    TestObjekt zwei("Zwei", 2, {&a, &b, &c});
    ZweiObjekte m(zwei);
    a.SetAttribut("DPId", "4");
    b.SetAttribut("DPId", "65540");  // 4 in 16 bits
    c.SetAttribut("DPId", "9");
    // The order of construction is the order of the export list, which decides between exports
    // with one id. A and B both have 4 in 16 bits, so eA answers first and eB takes over once A's
    // id moves.
    auto ea = std::make_unique<TExportwert>("eA", "Zwei", "A");
    auto eb = std::make_unique<TExportwert>("eB", "Zwei", "B");
    TExportwert ec("eC", "Zwei", "C");
    TExportwert lose("Lose", "Fehlt", "x");
    m.Aufloesen();
    struct Frage {
        std::int32_t Id;
        const char* Name;
        std::int32_t Einheit;
    };
    const auto fragen = [&](std::initializer_list<Frage> Fragen) {
        for (const Frage& f : Fragen) {
            EXPECT_EQ(m.GetExportDPBezeichnung(static_cast<std::uint16_t>(f.Id)), f.Name) << f.Id;
            EXPECT_EQ(m.GetExportEinheit(f.Id), f.Einheit) << f.Id;
        }
    };
    fragen({{4, "eA", 3}, {9, "eC", 4}, {0, "Lose", 0}, {7, "", 0}});
    // The export's id is cut to 16 bits but the id asked for is not, so 65540 finds nothing here
    // although B was given just that number.
    EXPECT_EQ(m.GetExportEinheit(65540), 0);  // the unit question takes the id whole

    a.SetAttribut("DPId", "7");
    fragen({{4, "eB", 9}, {7, "eA", 3}});
    eb.reset();
    fragen({{4, "", 0}});
    // A new item name takes effect with Aufloesen. Item C, with id 9, then has no export left, so
    // questions for 9 come back empty.
    ec.ItemName = "A";  // bound again: now a second export of id 7, after eA
    ec.Aufloesen();
    fragen({{7, "eA", 3}, {9, "", 0}});
    // The first export with the id still decides: its empty name is the answer, and the search
    // does not go on to eC. The unit question is not affected and gives 3.
    ea->Kriterien.WertSetzen("vorhanden", "0");  // the first one answers no name
    fragen({{7, "", 3}});
    ea.reset();
    fragen({{7, "eC", 3}});
    // The online form of an export item: DPTyp 0, Einheit 0, DPId 12.
    std::vector<std::uint8_t> bild(12);
    // The id's low byte lies at offset 8 of the online form, and the zeros elsewhere give unit 0.
    // Reading a binary image changes the id just as an attribute does, so the lookup by id has to
    // follow it too.
    bild[8] = 12;
    TKivoMemoryStream stream(bild.data(), static_cast<std::int64_t>(bild.size()));
    ASSERT_TRUE(a.LeseBinaer(stream, true));
    fragen({{12, "eC", 0}, {7, "", 0}});
}

// The module's import questions by id answer as a walk through the tree would,
// after every change of ids, bindings and entries: imports made, freed, moved
// to another item and several imports of one id.
TEST_F(ParamTree, ImportQuestionsByIdFollowEveryChange) {
    TParamItemImport a{"A", 3, 3}, b{"B", 3, 3}, c{"C", 3, 3}, d{"D", 3, 3};
    TestObjekt zwei("Zwei", 2, {&a, &b, &c, &d});
    ZweiObjekte m(zwei);
    a.SetAttribut("DPId", "4");
    b.SetAttribut("DPId", "5");
    c.SetAttribut("DPId", "65542");  // 6 in 16 bits
    d.SetAttribut("DPId", "8");
    // Makes an import whose name is also its caption. abfrage lists the criteria it accepts, and
    // an empty list accepts any unit. The result is held by pointer so that the test can free
    // single imports midway.
    const auto import = [](const char* name, const char* item, TStringListe abfrage) {
        auto p = std::make_unique<TImportParameter>(name, name, "Zwei", item, "Inhalt");
        p->MoeglicheInhalte = std::move(abfrage);
        return p;
    };
    auto pa = import("Pa", "A", {"Einheit=1,2"});
    auto pb = import("Pb", "B", {});
    auto pc = import("Pc", "C", {"Einheit=3"});
    TestBlock innen("Innen", "Innen", {pb.get()});
    TestBlock aussen("Aussen", "Außen", {&innen, pc.get()});
    m.liste = {pa.get(), &aussen};
    m.Aufloesen();

    // What the walk through the tree answers.
    const auto magDurchBaum = [&](std::uint16_t id, int einheit) {
        // A unit is accepted unless some import with this id refuses it, so an id without imports
        // accepts every unit. Imports at the top level are asked directly, and blocks pass the
        // question down to their children.
        for (TBasisParam* e : m.liste) {
            bool mag = true;
            if (auto* i = dynamic_cast<TImportParameter*>(e)) {
                if (static_cast<std::uint16_t>(i->GetDPId()) == id) mag = i->MagEinheit(einheit);
            } else if (auto* block = dynamic_cast<TParameterBlock*>(e)) {
                mag = block->ImportMagEinheit(id, einheit);
            }
            if (!mag) return false;
        }
        return true;
    };
    const auto bezeichnungDurchBaum = [&](std::uint16_t id) {
        for (TBasisParam* e : m.liste)
            if (std::string t = e->GetDPBezeichnung(id); !t.empty()) return t;
        return std::string();
    };
    const auto wieDerBaum = [&](const char* schritt) {
        // Ids 0 to 9 cover those in use as well as unused neighbours, which catches an old id that
        // still answers. The units 1, 3 and 9 are each accepted by one of the queries and refused
        // by others.
        for (std::uint16_t id = 0; id <= 9; ++id) {
            EXPECT_EQ(m.GetImportDPBezeichnung(id), bezeichnungDurchBaum(id)) << schritt << " id " << id;
            for (int einheit : {1, 3, 9})
                EXPECT_EQ(m.ImportMagEinheit(id, einheit), magDurchBaum(id, einheit))
                    << schritt << " id " << id << " unit " << einheit;
        }
    };

    wieDerBaum("bound");
    EXPECT_EQ(m.GetImportDPBezeichnung(5), "Außen.Innen.Pb");
    EXPECT_FALSE(m.ImportMagEinheit(4, 3));
    EXPECT_TRUE(m.ImportMagEinheit(7, 3));  // no import has that id
    // Item C was given 65542, which is 65536 + 6, so the import is reached under 6.
    m.SetImport(6, "1.2.3");
    EXPECT_EQ(pc->GetInhalt(), "1.2.3");

    b.SetAttribut("DPId", "7");  // the id moves
    wieDerBaum("id changed");
    EXPECT_EQ(m.GetImportDPBezeichnung(7), "Außen.Innen.Pb");
    EXPECT_EQ(m.GetImportDPBezeichnung(5), "");

    // The new import is bound on its own, without resolving the module again, and then hung into
    // the inner block. The questions by id must notice both steps.
    auto pd = import("Pd", "D", {"Einheit=9"});  // made and bound
    pd->Aufloesen();
    innen.kinder.push_back(pd.get());
    wieDerBaum("made");
    EXPECT_FALSE(m.ImportMagEinheit(8, 1));
    m.SetImport(8, "2.3.9");
    EXPECT_EQ(pd->GetInhalt(), "2.3.9");

    // The entry leaves the list before the import is freed, as the block holds a plain pointer
    // that the next walk would follow.
    innen.kinder.erase(innen.kinder.begin());  // freed
    pb.reset();
    wieDerBaum("freed");
    EXPECT_EQ(m.GetImportDPBezeichnung(7), "");

    // Pa and Pd now share item A. Pa accepts units 1 and 2, Pd only 9, so neither 1 nor 9 is
    // accepted by both. The name comes from the first in tree order, which is why reversing the
    // list below changes the answer from Pa to Pd.
    pd->ItemName = "A";  // bound again: a second import of id 4, inside the blocks
    pd->Aufloesen();
    wieDerBaum("two of one id");
    EXPECT_EQ(m.GetImportDPBezeichnung(4), "Pa");
    EXPECT_FALSE(m.ImportMagEinheit(4, 1));  // the second refuses
    EXPECT_FALSE(m.ImportMagEinheit(4, 9));  // the first refuses
    m.SetImport(4, "3.4.5");
    EXPECT_EQ(pa->GetInhalt(), "3.4.5");
    EXPECT_EQ(pd->GetInhalt(), "3.4.5");
    m.liste = {&aussen, pa.get()};  // the order of the tree decides between them
    wieDerBaum("reordered");
    EXPECT_EQ(m.GetImportDPBezeichnung(4), "Außen.Innen.Pd");
}

TEST_F(ParamTree, PrintBlocks) {
    TParameter a("B.A", "A", 1, "Obj", "Text", "Inhalt");
    TParameter versteckt("B.V", "V", 1, "Obj", "Zahl", "Inhalt");
    versteckt.SetSichtbar(false);
    TImportParameter imp("B.INVERTIERT", "I", "Obj", "Imp", "");
    TestBlock innen("B.X", "X", {&imp});
    TestBlock b("B", "Block", {&a, &versteckt, &innen});
    modul.liste = {&b};
    modul.Aufloesen();
    a.SetInhalt("a;b");
    imp.SetInhalt("7.12.3");

    TDruckblock block("B", true);
    TStringListe zeilen;
    block.ZeilenSammeln("", zeilen);
    // A line is block path, caption and content, joined by semicolons; a semicolon inside the
    // content is not escaped, as "a;b" shows. Imports are wrapped in ###IMPORT and ENDE###, and
    // the hidden parameter has no line.
    EXPECT_EQ(zeilen, (TStringListe{"Block;A;a;b", "Block.X;I;###IMPORT7.12.3ENDE###"}));
    // Sub-blocks of a class that is not printable leave out all their lines.
    struct Nie : TDruckblock {
        Nie() : TDruckblock("", true) {}
        bool IstDruckbar() override { return false; }
    };
    // The factory supplies the class for sub-blocks, so its refusal drops the lines of the inner
    // block while the outer block keeps its own.
    block.UnterblockKlasse = [] { return std::make_unique<Nie>(); };
    zeilen.clear();
    block.ZeilenSammeln("", zeilen);
    EXPECT_EQ(zeilen, TStringListe{"Block;A;a;b"});

    TDruckblock ohne("gibt es nicht", true);
    EXPECT_EQ(ohne.GetBezeichnung(), "");
    EXPECT_TRUE(ohne.GetEintraege().empty());
    EXPECT_TRUE(TDruckblock("B", false).GetEintraege().empty());

    TParameter p1("A.B.INVERTIERT", "", 1, "", "", ""), p2("INVERTIERT", "", 1, "", "", ""),
        p3("A.INVERTIERT.X", "", 1, "", "", ""), p4("A.NICHTINVERTIERT", "", 1, "", "", ""),
        p5("A.X.B.X", "", 1, "", "", "");
    struct Fall {
        TBasisParam* p;
        const char* schluessel;
        bool ist;
    };
    // The key must be the whole last part of the name, with the same case: "NICHTINVERTIERT" does
    // not count as "INVERTIERT". A key that also occurs as an earlier part is not recognised, so
    // "A.X.B.X" is false for "X".
    for (const Fall& f : {Fall{&p1, "INVERTIERT", true}, Fall{&p2, "INVERTIERT", true},
                          Fall{&p3, "INVERTIERT", false}, Fall{&p4, "INVERTIERT", false},
                          Fall{&p5, "X", false}, Fall{&p1, "invertiert", false}}) {
        TDruckParameter d("");
        d.Parameter = f.p;
        EXPECT_EQ(d.IstParameter(f.schluessel), f.ist) << f.p->Name << " " << f.schluessel;
    }
    EXPECT_FALSE(TDruckParameter("").IstParameter("X"));
}

TEST_F(ParamTree, BinaryReaderMessages) {
    // A record of a meaning that no object has goes to NeuesObjektAusBinaer.
    std::vector<std::uint8_t> bild(64, 0);
    // The record's meaning is read from here, and 9 differs from the 1 of the module's own object.
    // The call answers false and the message names the full size of 64 bytes.
    bild[4] = 9;
    EXPECT_FALSE(modul.SetBinaerdaten(bild.data(), 64));
    EXPECT_EQ(meldungen, std::vector<std::string>{"BinaerdatenToNeuesObjekt 0x0000, size = 64"});
}

} // namespace
