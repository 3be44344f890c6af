// Blocks from rows and the edition service of a family.
#include "testutil.h"

#include "framework/testing/baum.h"
#include "framework/u_druckblock.h"
#include "framework/u_editionen.h"
#include "framework/u_ipparameter.h"
#include "framework/ueinheiten.h"
#include "framework/u_zeilen.h"
#include "framework/uexportwert.h"
#include "framework/upara_pin.h"
#include "framework/uparaaufzaehl.h"
#include "framework/uparakennwort.h"
#include "framework/uparameter.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fw;

// The tables below tie their rows to these flags through Nur and Ohne, never to an edition
// directly. The defaults matter to the tests that pass a bare TDesc{}: Neu is true and Alt false,
// so rows with Nur = Neu are built and rows with Nur = Alt are left out. Name stays null there;
// TFamilie fills it from kNamen.
struct TDesc {
    const char* Name = nullptr;
    bool Neu = true;
    bool Alt = false;
};
enum class E { a, b };
// Indexed by the value of E, so the names must stand in the order of its enumerators: a is 0 and
// gives fam_a, b is 1 and gives fam_b.
constexpr const char* kNamen[] = {"fam_a", "fam_b"};
constexpr TDeliverable kListe[] = {{"fam_a_e", TSprache::Englisch, 0, "fam_a", 0},
                                   {"fam_b", TSprache::Deutsch, 1, "fam_b", 0}};
struct TZ {
    E Edition;
};
constexpr TZ kZeilen[] = {{E::a}, {E::b}};
// Ohne turns a flag off in the editions listed, Nur turns it on in those alone. So a has Neu false
// and Alt true, b has Neu true and Alt false.
constexpr TMerkmalZeile<TDesc, E> kMerkmale[] = {
    {&TDesc::Neu, TListe::Ohne, {E::a}},
    {&TDesc::Alt, TListe::Nur, {E::a}},
};
TDesc bauen(E e) { return AusNeuester(TDesc{}, e, std::span(kZeilen), std::span(kMerkmale)); }

using Z = TParamZeile<TDesc>;
using X = TExportZeile<TDesc>;
using enum TZeilenArt;
// A choice is a value, a text number and a literal text. {0, 0, "aus"} becomes "0=aus"; {7} has
// neither kind of text and becomes "7=7".
constexpr TWertZeile kWahl[] = {{0, 0, "aus"}, {7}};
constexpr X kNachB[] = {{.Item = "ExpB", .Name = 0, .Datentyp = 3}};
// Equal ranks keep row order, so creation runs .B (1), .C (1), .A (2), GANZ (3). A name with a
// leading dot gets the block's name in front, .A becoming BL.A, while GANZ is taken as it stands.
// .C needs Neu and GANZ needs Alt to be false, so edition a builds just .A and .B.
constexpr Z kBlock[] = {
    // Children in row order; B and C are created before A.
    {.Name = ".A", .Art = Param, .Bezeichnung = 0, .Item = "ItemA", .Rang = 2},
    {.Name = ".B", .Art = Aufzaehl, .Bezeichnung = 0, .Item = "ItemB", .Rang = 1, .Werte = kWahl, .Exporte = kNachB},
    {.Name = ".C", .Art = Param, .Bezeichnung = 0, .Item = "ItemC", .Bearbeitung = BearbeitungNurLesen,
     .Sichtbar = false, .Rang = 1, .Nur = &TDesc::Neu},
    {.Name = "GANZ", .Art = Param, .Bezeichnung = 0, .Rang = 3, .Ohne = &TDesc::Alt},
};
// Verbund = 2 ties this row and the next into one run over the paths, so the exports come path by
// path: with Alt set Pfad1W, Pfad1X, Pfad2W, Pfad2X. The second row gives no path count and
// follows the first. Without Alt it drops out and Pfad1W, Pfad2W remain.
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
        // Called as each parameter is made, so erzeugt records the creation order, while Liste()
        // gives the row order. The rule has to be set before Bauen, or nothing is recorded.
        e.Parameterregel = [&](const void*, TParameter& p) { erzeugt.push_back(p.Name); };
        const TBauplan plan{.Block = "BL", .Objekt = "Obj"};
        e.Bauen(familie.Von(f.Edition), plan, std::span(kBlock));
        // ExpB stands first in Exporte() because Bauen has already made the export attached to row
        // .B; this table's exports are added behind it.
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
    // The short name is completed with the block's name, so both spellings lead to the same
    // object.
    EXPECT_EQ(e.P("BL.C"), e.P(".C"));
    EXPECT_EQ(e.P("GANZ")->ObjektName, "Obj");
    EXPECT_EQ(e.Export("ExpB")->Kriterien.GetWert("Datentyp"), "3");
}

// A block's table with a row (.NEU) that nothing but the table names.
constexpr Z kMitNeu[] = {
    {.Name = ".A", .Art = Param, .Bezeichnung = 1, .Rang = 2},
    {.Name = ".NEU", .Art = Param, .Bezeichnung = 2, .Rang = 3},
    {.Name = ".B", .Art = JaNein, .Bezeichnung = 3, .Rang = 1},
};
// The same with .B in two places, by edition.
constexpr Z kZweimalB[] = {
    {.Name = ".B", .Art = JaNein, .Bezeichnung = 3, .Ohne = &TDesc::Neu},
    {.Name = ".A", .Art = Param, .Bezeichnung = 1},
    {.Name = ".B", .Art = JaNein, .Bezeichnung = 3, .Nur = &TDesc::Neu},
};
// Lets a caption reveal its number: 2 comes out as "Text 2", so an expected text shows which
// number was used.
std::string text(int Nummer) { return "Text " + std::to_string(Nummer); }
const TBauplan kPlan{.Block = "BL", .Objekt = "Obj", .Text = text};

std::vector<std::string> namen(const TParamListe& Liste) {
    std::vector<std::string> n;
    for (TBasisParam* b : Liste) n.push_back(b->Name);
    return n;
}

TEST_F(Zeilen, ARowNamedOnlyInItsTableIsShownAndPrinted) {
    // Measured before the block is made, so that NichtImBaum is told where this test's parameters
    // begin in the register.
    const std::size_t ab = BasisParamRegister().size();
    TZeilenBlock block("BL", "Block");
    block.Eintraege.Bauen(TDesc{}, kPlan, std::span(kMitNeu));
    EXPECT_EQ(namen(block.GetKinder()), (std::vector<std::string>{"BL.A", "BL.NEU", "BL.B"}));
    EXPECT_TRUE(fwtest::NichtImBaum({&block}, ab).empty());
    // With an empty name the constructor looks up no block; SetBlock supplies it. The path passed
    // below is empty too, so each line starts with the block's caption alone: "Block", then "Text
    // 1", then the content of .A.
    TDruckblock druck("", true);
    druck.SetBlock(&block);
    TStringListe zeilen;
    druck.ZeilenSammeln("", zeilen);
    const TStringListe erwartet{"Block;Text 1;" + block.Eintraege.Inhalt(".A"),
                                "Block;Text 2;" + block.Eintraege.Inhalt(".NEU"),
                                "Block;Text 3;" + block.Eintraege.Inhalt(".B")};
    EXPECT_EQ(zeilen, erwartet);
}

TEST_F(Zeilen, ARowABlockLeavesOutOfItsDisplayIsFound) {
    struct TOhneNeu : TZeilenBlock {
        using TZeilenBlock::TZeilenBlock;
        // Only the display list loses the row. Eintraege still holds BL.NEU, and that difference
        // is what NichtImBaum has to report.
        TParamListe GetKinder() override {
            TParamListe l = Eintraege.Liste();
            std::erase(l, Eintraege.Eintrag(".NEU"));
            return l;
        }
    };
    const std::size_t ab = BasisParamRegister().size();
    TOhneNeu block("BL", "Block");
    block.Eintraege.Bauen(TDesc{}, kPlan, std::span(kMitNeu));
    EXPECT_EQ(fwtest::NichtImBaum({&block}, ab), (std::vector<std::string>{"BL.NEU"}));
}

// Another family's changes of kMitNeu, some only in its editions with Mit.
struct TAndere {
    bool Mit = true;
};
using TAenderung = TZeilenAenderung<TDesc, TAndere>;
constexpr const char* kKriterien[] = {"Datentyp=7"};
constexpr Z kEigene = {.Name = ".EIGEN", .Art = Param, .Bezeichnung = 9, .Rang = 5};
// Changes find their row by name and apply on top of one another; a field left out keeps the
// table's value. With Mit, .B gets .EIGEN in front of it and becomes an Aufzaehl. Without Mit the
// insertion is skipped and the last change removes .B, so the unconditional change of its kind
// leaves no trace.
constexpr TAenderung kAenderungen[] = {
    {.Name = ".A", .Bezeichnung = 11, .Hilfe = 12, .Kriterien = kKriterien},
    {.Name = ".B", .Davor = &kEigene, .Nur = &TAndere::Mit},
    {.Name = ".B", .Art = Aufzaehl},
    {.Name = ".B", .Weg = true, .Ohne = &TAndere::Mit},
};

TEST_F(Zeilen, ChangesOfAnotherTableKeepEveryRowTheyDoNotName) {
    struct Fall {
        bool Mit, InReihe;
        std::vector<std::string> Namen;
        std::vector<std::int16_t> Raenge;
    };
    // kMitNeu brings the ranks 2, 3 and 1, and .EIGEN brings 5. InReihe sets them all to 0, and
    // since equal ranks keep row order, the rows are then created as they stand.
    const Fall faelle[] = {
        {true, false, {".A", ".NEU", ".EIGEN", ".B"}, {2, 3, 5, 1}},
        {true, true, {".A", ".NEU", ".EIGEN", ".B"}, {0, 0, 0, 0}},
        {false, false, {".A", ".NEU"}, {2, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Mit ? "with" : "without") + (f.InReihe ? ", in row order" : ""));
        const std::vector<Z> z =
            Ueberlagern(std::span<const Z>(kMitNeu), TAndere{f.Mit}, kAenderungen, f.InReihe);
        std::vector<std::string> n;
        std::vector<std::int16_t> r;
        for (const Z& x : z) {
            n.emplace_back(x.Name);
            r.push_back(x.Rang);
        }
        EXPECT_EQ(n, f.Namen);
        EXPECT_EQ(r, f.Raenge);
        // The row no change names is the table's, field by field.
        EXPECT_EQ(z[1].Bezeichnung, 2);
        EXPECT_EQ(z[1].Art, Param);
        EXPECT_EQ(z[0].Bezeichnung, 11);
        EXPECT_EQ(z[0].Hilfe, 12);
        ASSERT_EQ(z[0].Kriterien.size(), 1u);
        EXPECT_STREQ(z[0].Kriterien[0], "Datentyp=7");
        // Index 3 exists only with Mit; without it z has two rows.
        if (f.Mit) EXPECT_EQ(z[3].Art, Aufzaehl);
    }
    // A row put before a name the table has twice comes once, before the first.
    std::vector<std::string> n;
    // Both .B rows stay, although only one of them applies to a given TDesc: Ueberlagern is handed
    // a TAndere and cannot settle conditions on Neu.
    for (const Z& x : Ueberlagern(std::span<const Z>(kZweimalB), TAndere{}, kAenderungen, true)) n.emplace_back(x.Name);
    EXPECT_EQ(n, (std::vector<std::string>{".EIGEN", ".B", ".A", ".B"}));
    constexpr TAenderung kFalsch[] = {{.Name = ".FEHLT", .Bezeichnung = 1}};
    // A change whose name matches no row is refused, so renaming a row cannot leave its change
    // behind without effect.
    EXPECT_THROW(Ueberlagern(std::span<const Z>(kMitNeu), TAndere{}, kFalsch, false), std::invalid_argument);
}

// The older layout of a block: the rows shown and edited in the grid, and
// fewer choices where the edition also lacks the feature Neu.
struct TLayout {
    bool Alt = false;
    bool Neu = true;
};
constexpr TWertZeile kDrei[] = {{1, 0, "eins"}, {2, 0, "zwei"}, {3, 0, "drei"}};
constexpr Z kVerdeckt[] = {
    {.Name = ".P", .Art = Param, .Bezeichnung = 1, .Bearbeitung = BearbeitungKeine, .Sichtbar = false},
    {.Name = ".W", .Art = Aufzaehl, .Bezeichnung = 2, .Bearbeitung = BearbeitungKeine, .Sichtbar = false,
     .Werte = kDrei},
};
// A change applies when its Nur flag is set and its Ohne flag is not. With Alt true and Neu false,
// .W passes through two changes: one gives it BearbeitungListe and shows it, the next cuts its
// choices from three to two. That last one sets no Sichtbar and the row stays visible, so an unset
// field is not the same as false. Neu false without Alt changes nothing.
constexpr TZeilenAenderung<TDesc, TLayout> kAltesLayout[] = {
    {.Name = ".P", .Nur = &TLayout::Alt, .Bearbeitung = BearbeitungEdit, .Sichtbar = true},
    {.Name = ".W", .Nur = &TLayout::Alt, .Bearbeitung = BearbeitungListe, .Sichtbar = true},
    {.Name = ".W", .Nur = &TLayout::Alt, .Ohne = &TLayout::Neu, .Werte = std::span(kDrei).first(2)},
};

TEST_F(Zeilen, ChangesSetTheEditKindVisibilityAndChoicesOfTheRowsTheyName) {
    struct Fall {
        TLayout Layout;
        std::uint8_t P, W;
        bool Sichtbar;
        TStringListe Werte;
    };
    const Fall faelle[] = {
        {{false, true}, BearbeitungKeine, BearbeitungKeine, false, {"1=eins", "2=zwei", "3=drei"}},
        {{false, false}, BearbeitungKeine, BearbeitungKeine, false, {"1=eins", "2=zwei", "3=drei"}},
        {{true, true}, BearbeitungEdit, BearbeitungListe, true, {"1=eins", "2=zwei", "3=drei"}},
        {{true, false}, BearbeitungEdit, BearbeitungListe, true, {"1=eins", "2=zwei"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Layout.Alt ? "old" : "new") + (f.Layout.Neu ? "" : ", without Neu"));
        TEintraege e;
        // The vector from Ueberlagern is a temporary that lives to the end of this statement. That
        // is long enough for Bauen, but the span must not be kept for later.
        e.Bauen(TDesc{}, kPlan, std::span<const Z>(Ueberlagern(std::span<const Z>(kVerdeckt), f.Layout, kAltesLayout, false)));
        EXPECT_EQ(e.P(".P")->Bearbeitungsart, f.P);
        EXPECT_EQ(e.P(".W")->Bearbeitungsart, f.W);
        EXPECT_EQ(e.IstSichtbar(".P"), f.Sichtbar);
        EXPECT_EQ(e.IstSichtbar(".W"), f.Sichtbar);
        EXPECT_EQ(e.Aufzaehl(".W")->Werte, f.Werte);
    }
}

TEST_F(Zeilen, AnEnumerationRowOfUnitsOffersTheUnitsOfferedNow) {
    // Einheiten = true takes precedence over Werte: the three choices of kDrei are set here and
    // must not appear.
    constexpr Z kEinheit[] = {{.Name = ".E", .Art = Aufzaehl, .Bezeichnung = 1, .Werte = kDrei,
                               .Attribut = "Einheit", .Einheiten = true}};
    TEintraege e;
    e.Bauen(TDesc{}, kPlan, std::span(kEinheit));
    ASSERT_NE(e.Aufzaehl(".E"), nullptr);
    // If no units were offered, two empty lists would compare equal and the next check would prove
    // nothing.
    ASSERT_FALSE(AngeboteneEinheiten().empty());
    EXPECT_EQ(e.Aufzaehl(".E")->Werte, AngeboteneEinheiten());
}

// The table's captions and choices come from the plan's strings, those a
// change sets and those of the family's own rows from the family's.
TEST_F(Zeilen, ChangedCaptionsAndChoicesAreTheChangingFamilysStrings) {
    // Here the choices carry text numbers: {1, 21} reads "1=Text 21" through the plan's strings
    // and would read "1=Eigen 21" through the family's.
    static constexpr TWertZeile kWahl[] = {{1, 21}, {2, 22}};
    static constexpr TWertZeile kEigeneWahl[] = {{1, 31}};
    static constexpr Z kTabelle[] = {
        {.Name = ".A", .Art = Param, .Bezeichnung = 1},
        {.Name = ".B", .Art = Param, .Bezeichnung = 2},
        {.Name = ".C", .Art = Aufzaehl, .Bezeichnung = 3, .Werte = kWahl},
        {.Name = ".D", .Art = Aufzaehl, .Bezeichnung = 4, .Werte = kWahl},
    };
    // Caption and choices of a row take their strings separately, depending on which of them a
    // change has set. .C gets its caption from the family and keeps the table's choices: "Eigen
    // 13" with "1=Text 21". .D is the reverse: "Text 4" with "1=Eigen 31". .EIGEN, put in by
    // Davor, is the family's own row and reads "Eigen 9".
    static constexpr TAenderung kEigen[] = {
        {.Name = ".B", .Davor = &kEigene, .Bezeichnung = 12},
        {.Name = ".C", .Bezeichnung = 13},
        {.Name = ".D", .Werte = kEigeneWahl},
    };
    const auto eigen = [](int n) { return "Eigen " + std::to_string(n); };
    const std::vector<Z> z = Ueberlagern(std::span<const Z>(kTabelle), TAndere{}, kEigen, true, eigen);
    TZeilenBlock block("BL", "Block");
    block.Eintraege.Bauen(TDesc{}, kPlan, std::span<const Z>(z));
    std::vector<std::string> texte;
    for (TBasisParam* k : block.GetKinder()) {
        texte.push_back(k->Name + ": " + k->GetBezeichnung());
        // InhaltZuText hands back a content that matches no choice unchanged, and such a content
        // is not listed. So .D adds "1=Eigen 31" alone, as its new choices have no 2.
        for (const std::string w : {"1", "2"})
            if (auto* a = dynamic_cast<TAufzaehlParameter*>(k); a && a->InhaltZuText(w) != w)
                texte.push_back(w + "=" + a->InhaltZuText(w));
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"BL.A: Text 1", "BL.EIGEN: Eigen 9", "BL.B: Eigen 12", "BL.C: Eigen 13",
                                               "1=Text 21", "2=Text 22", "BL.D: Text 4", "1=Eigen 31"}));
    // Without the family's strings every text is the plan's.
    const std::vector<Z> ohne = Ueberlagern(std::span<const Z>(kTabelle), TAndere{}, kEigen, true);
    for (const Z& x : ohne) EXPECT_TRUE(!x.Texte && !x.Wertetexte) << x.Name;
}

// A family's own parameter class: its Zusatz is the number the texts get.
struct TEigener : TParameter {
    // Zusatz arrives as an untyped pointer, so a row and its maker must agree on what it points
    // to, here an int, which is copied into Zahl. The constructor fixes BearbeitungNurLesen itself
    // and passes on neither help nor criteria; these reach the parameter outside it, the row's
    // Kriterien as MoeglicheInhalte.
    TEigener(TParameterAngaben a)
        : TParameter(a.Name, a.Bezeichnung, BearbeitungNurLesen, a.Objekt, a.Item, a.Attribut),
          Zahl(*static_cast<const int*>(a.Zusatz)) {}
    std::string InhaltZuText(const std::string& Inhalt) override { return Inhalt + "/" + std::to_string(Zahl); }
    int Zahl;
};
constexpr int kSieben = 7;
std::unique_ptr<TParameter> eigener(TParameterAngaben a) { return std::make_unique<TEigener>(std::move(a)); }
// Pin and Passwort both make a TPinParameter and differ in NurZiffern. .IP names its own help, 4;
// the others name none and take the plan's, 9 in the test below.
constexpr Z kArten[] = {
    {.Name = ".IP", .Art = IP, .Bezeichnung = 1, .Item = "Ip", .Hilfe = 4},
    {.Name = ".PIN", .Art = Pin, .Bezeichnung = 2, .Item = "Pin"},
    {.Name = ".PW", .Art = Passwort, .Bezeichnung = 3, .Item = "Pw", .Sichtbar = false},
    {.Name = ".LOCK", .Art = Kennwort, .Bezeichnung = 4, .Item = "Lock"},
    {.Name = ".EIGEN", .Art = Eigen, .Bezeichnung = 5, .Item = "Eigen", .Kriterien = kKriterien,
     .Zusatz = &kSieben, .Macher = eigener},
};

TEST_F(Zeilen, RowKindsMakeTheAddressPinPasswordLockAndTheFamilysOwnParameters) {
    TEintraege e;
    e.Bauen(TDesc{}, TBauplan{.Block = "BL", .Objekt = "Obj", .Hilfe = 9, .Text = text}, std::span(kArten));
    auto* ip = dynamic_cast<TIPParameter*>(e.P(".IP"));
    ASSERT_NE(ip, nullptr);
    // The first part of the address sits in the lowest byte: 192 + 168 * 256 + 1 * 65536 + 10 *
    // 16777216 = 167880896.
    EXPECT_EQ(ip->InhaltZuText("167880896"), "192.168.1.10");
    EXPECT_EQ(ip->Bearbeitungsart, BearbeitungEdit);
    EXPECT_EQ(ip->HilfeKontext, 4);
    auto* pin = dynamic_cast<TPinParameter*>(e.P(".PIN"));
    auto* pw = dynamic_cast<TPinParameter*>(e.P(".PW"));
    ASSERT_TRUE(pin && pw);
    EXPECT_TRUE(pin->NurZiffern);
    EXPECT_FALSE(pw->NurZiffern);
    // One star for each character: the length shows, the content does not.
    EXPECT_EQ(pw->InhaltZuText("ab"), "**");
    EXPECT_EQ(pw->Bearbeitungsart, BearbeitungDialog);
    EXPECT_FALSE(pw->GetSichtbar());
    EXPECT_EQ(pw->HilfeKontext, 9);
    auto* lock = dynamic_cast<TKennwortParameter*>(e.P(".LOCK"));
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->InhaltZuText("12"), "**");
    auto* eigen = dynamic_cast<TEigener*>(e.P(".EIGEN"));
    ASSERT_NE(eigen, nullptr);
    EXPECT_EQ(eigen->Name, "BL.EIGEN");
    EXPECT_EQ(eigen->Bezeichnung, "Text 5");
    EXPECT_EQ(eigen->ObjektName, "Obj");
    EXPECT_EQ(eigen->ItemName, "Eigen");
    EXPECT_EQ(eigen->InhaltZuText("3"), "3/7");
    EXPECT_EQ(eigen->Bearbeitungsart, BearbeitungNurLesen);
    EXPECT_EQ(eigen->HilfeKontext, 9);
    EXPECT_EQ(eigen->MoeglicheInhalte, (TStringListe{"Datentyp=7"}));
    // An own kind without its maker is a fault of the table.
    static constexpr Z kOhneMacher[] = {{.Name = ".X", .Art = Eigen, .Bezeichnung = 1}};
    TEintraege f;
    EXPECT_THROW(f.Bauen(TDesc{}, kPlan, std::span(kOhneMacher)), std::invalid_argument);
}

std::string nummeriert(int Nummer) { return Nummer == 8 ? "Wert %d" : Nummer == 6 ? "Export %d" : "Text"; }
constexpr X kNachNummer[] = {{.Item = "ExpN", .Name = 6}, {.Item = "ExpEigen", .Name = 6, .Nummer = 3}};
// A row's own Nummer goes before the block's and fills caption and item: .N1 gives "Wert 1" and
// Item_1 even in block 5. The item of .N2 has no placeholder and stays Fest. .BLOCK has no number
// of its own, so the block's fills its item, while its caption keeps the %d. Its export ExpN takes
// the block's number, ExpEigen its own 3.
constexpr Z kNummern[] = {
    {.Name = ".N1", .Art = Param, .Bezeichnung = 8, .Item = "Item_%d", .Nummer = 1},
    {.Name = ".N2", .Art = Param, .Bezeichnung = 8, .Item = "Fest", .Nummer = 2},
    {.Name = ".BLOCK", .Art = Param, .Bezeichnung = 8, .Item = "Item_%d", .Exporte = kNachNummer},
};

TEST_F(Zeilen, RowExportAndBlockNumbersFillCaptionsItemsAndExportNames) {
    struct Fall {
        // Optional because 0 is a real block number: it must give Item_0, whereas a missing number
        // leaves Item_%d as it is.
        std::optional<int> Block;
        const char* BlockItem;
        const char* ExportName;
    };
    for (const Fall& f : {Fall{std::nullopt, "Item_%d", "Export %d"}, Fall{5, "Item_5", "Export 5"},
                          Fall{0, "Item_0", "Export 0"}}) {
        SCOPED_TRACE(f.Block.value_or(-1));
        TEintraege e;
        e.Bauen(TDesc{}, TBauplan{.Block = "BL", .Objekt = "Obj", .Text = nummeriert, .Nummer = f.Block},
                std::span(kNummern));
        EXPECT_EQ(e.P(".N1")->Bezeichnung, "Wert 1");
        EXPECT_EQ(e.P(".N1")->LangBezeichnung, "Wert 1");
        EXPECT_EQ(e.P(".N1")->ItemName, "Item_1");
        EXPECT_EQ(e.P(".N2")->Bezeichnung, "Wert 2");
        EXPECT_EQ(e.P(".N2")->ItemName, "Fest");
        // The block's number fills items, never a caption.
        EXPECT_EQ(e.P(".BLOCK")->Bezeichnung, "Wert %d");
        EXPECT_EQ(e.P(".BLOCK")->ItemName, f.BlockItem);
        EXPECT_EQ(e.Export("ExpN")->Name, f.ExportName);
        EXPECT_EQ(e.Export("ExpEigen")->Name, "Export 3");
    }
}

// A block numbered twice (a channel on its board) fills both numbers into the
// names of its exports; an export's own number fills the first alone.
std::string zweifach(int Nummer) { return Nummer == 9 ? "Kanal %d, %d" : "Text"; }
constexpr X kZweifach[] = {{.Item = "ExpK", .Name = 9}, {.Item = "ExpEigen", .Name = 9, .Nummer = 7}};

TEST_F(Zeilen, ASecondBlockNumberFillsTheSecondPlaceholderOfExportNames) {
    struct Fall {
        std::optional<int> Nummer, Zweitnummer;
        const char* Name;
    };
    // The second number counts only together with a first. In the last case 2 is given alone and
    // both placeholders stay, rather than 2 moving into the first one.
    for (const Fall& f : {Fall{3, 2, "Kanal 3, 2"}, Fall{3, std::nullopt, "Kanal 3, %d"},
                          Fall{std::nullopt, 2, "Kanal %d, %d"}}) {
        SCOPED_TRACE(f.Name);
        TEintraege e;
        e.ExporteBauen(TDesc{}, TBauplan{.Block = "BL", .Objekt = "Obj", .Text = zweifach, .Nummer = f.Nummer,
                                         .Zweitnummer = f.Zweitnummer},
                       std::span(kZweifach));
        EXPECT_EQ(e.Export("ExpK")->Name, f.Name);
        EXPECT_EQ(e.Export("ExpEigen")->Name, "Kanal 7, %d");
    }
}

std::string benannt(int Nummer) { return Nummer == 4 ? "%s (Format)" : "Text " + std::to_string(Nummer); }
// .NAME is created after .A (by rank) but before .B; the exports of .NAME and
// .B name themselves by it.
constexpr X kVonName[] = {{.Item = "ExpName", .Name = 1, .Format = 4, .Namensparameter = ".NAME"}};
constexpr X kVonB[] = {{.Item = "ExpB", .Name = 1, .Namensparameter = ".NAME"},
                       {.Item = "ExpAlt", .Name = 1, .Format = 4, .Namensparameter = ".ALT"}};
// Rang 1 makes .NAME before .B with Rang 2, though its row stands behind. ExpB relies on this:
// with the two ranks exchanged Bauen would throw. .ALT is left out for a bare TDesc{}, as Alt is
// false there.
constexpr Z kBenannt[] = {
    {.Name = ".B", .Art = Param, .Bezeichnung = 2, .Rang = 2, .Exporte = kVonB},
    {.Name = ".NAME", .Art = Param, .Bezeichnung = 3, .Item = "Name", .Rang = 1, .Exporte = kVonName},
    {.Name = ".ALT", .Art = Param, .Bezeichnung = 3, .Nur = &TDesc::Alt},
};

TEST_F(Zeilen, AnExportNamedByAParameterOfItsOwnTableTakesItsFormat) {
    TEintraege e;
    e.Bauen(TDesc{}, TBauplan{.Block = "BL", .Objekt = "Obj", .Text = benannt}, std::span(kBenannt));
    TParameter* name = e.P(".NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(e.Export("ExpName")->BezeichnungsParameter, name);
    EXPECT_EQ(e.Export("ExpName")->BezeichnungsFormat, "%s (Format)");
    EXPECT_EQ(e.Export("ExpB")->BezeichnungsParameter, name);
    EXPECT_EQ(e.Export("ExpB")->BezeichnungsFormat, "%s");  // the default
    // A row the edition lacks names nothing.
    EXPECT_EQ(e.Export("ExpAlt")->BezeichnungsParameter, nullptr);
    // Exports built later find the rows of earlier tables.
    static constexpr X kSpaeter[] = {{.Item = "ExpSpaeter", .Name = 1, .Format = 4, .Namensparameter = ".NAME"},
                              {.Item = "ExpOhne", .Name = 1, .Namensparameter = ".ALT"}};
    e.ExporteBauen(TDesc{}, kPlan, std::span(kSpaeter));
    EXPECT_EQ(e.Export("ExpSpaeter")->BezeichnungsParameter, name);
    // A row left out by its condition stays known by name: .ALT gives a null parameter here, where
    // a name that no table has throws.
    EXPECT_EQ(e.Export("ExpOhne")->BezeichnungsParameter, nullptr);
}

// Runs and direction rows give their naming format a second argument; the
// first placeholder stays for the parameter's content.
std::string mitZweitem(int Nummer) {
    if (Nummer == 5) return "%s: Pfad %d";
    if (Nummer == 6) return "%s: %s 100%%";
    if (Nummer == 7) return "Richtung 2";
    return "Text " + std::to_string(Nummer);
}
// Pfade = 2 turns the first row into two exports, and the path number fills both the item and the
// second placeholder: ExpPfad1 with "%s: Pfad 1", ExpPfad2 with "%s: Pfad 2". Richtung = 7 is a
// text number, so ExpRichtung gets "Richtung 2" as its argument.
constexpr X kZweites[] = {
    {.Item = "ExpPfad%d", .Format = 5, .Pfade = 2, .Namensparameter = ".NAME"},
    {.Item = "ExpRichtung", .Format = 6, .Richtung = 7, .Namensparameter = ".NAME"},
    {.Item = "ExpEinfach", .Format = 6, .Namensparameter = ".NAME"},
};
constexpr Z kMitZweitem[] = {{.Name = ".NAME", .Art = Param, .Bezeichnung = 1, .Item = "Name", .Exporte = kZweites}};

TEST_F(Zeilen, ARunOrADirectionFillsTheSecondPlaceholderOfTheNamingFormat) {
    TEintraege e;
    e.Bauen(TDesc{}, TBauplan{.Block = "BL", .Objekt = "Obj", .Text = mitZweitem}, std::span(kMitZweitem));
    const struct {
        const char* Item;
        const char* Format;
    } faelle[] = {{"ExpPfad1", "%s: Pfad 1"},
                  {"ExpPfad2", "%s: Pfad 2"},
                  {"ExpRichtung", "%s: Richtung 2 100%"},
                  {"ExpEinfach", "%s: %s 100%%"}};  // without a second argument: as written
    for (const auto& f : faelle) {
        ASSERT_NE(e.Export(f.Item), nullptr) << f.Item;
        EXPECT_EQ(e.Export(f.Item)->BezeichnungsParameter, e.P(".NAME")) << f.Item;
        EXPECT_EQ(e.Export(f.Item)->BezeichnungsFormat, f.Format) << f.Item;
    }
}

// One export table shared by two value sets, each under its name with its
// caption as the second argument; a run keeps its path number.
constexpr X kSatz[] = {
    {.Item = "ExpWert", .Datentyp = 3, .Format = 6, .Namensparameter = ".NAME"},
    {.Item = "ExpPfad%d", .Format = 5, .Pfade = 1, .Namensparameter = ".NAME"},
};

TEST_F(Zeilen, ValueSetsSharingOneTablePutTheirNameBeforeTheItemsAndTheirCaptionInTheNames) {
    TEintraege e;
    const TBauplan plan{.Block = "BL", .Objekt = "Obj", .Text = mitZweitem};
    e.Bauen(TDesc{}, plan, std::span(kMitZweitem));
    for (const char* satz : {"Satz1", "Satz2"}) {
        // A copy for each set keeps the prefix out of plan. Vorsatz goes before the item alone:
        // ExpWert becomes Satz1ExpWert while the object stays Obj. Without it the second pass
        // would repeat the item names of the first.
        TBauplan p = plan;
        p.Vorsatz = satz;
        p.Satztext = std::string("Strom ") + satz;
        e.ExporteBauen(TDesc{}, p, std::span(kSatz));
    }
    const struct {
        const char* Item;
        const char* Format;
    } faelle[] = {{"Satz1ExpWert", "%s: Strom Satz1 100%"},
                  {"Satz1ExpPfad1", "%s: Pfad 1"},
                  {"Satz2ExpWert", "%s: Strom Satz2 100%"},
                  {"Satz2ExpPfad1", "%s: Pfad 1"}};
    for (const auto& f : faelle) {
        ASSERT_NE(e.Export(f.Item), nullptr) << f.Item;
        EXPECT_EQ(e.Export(f.Item)->ObjektName, "Obj") << f.Item;
        EXPECT_EQ(e.Export(f.Item)->BezeichnungsParameter, e.P(".NAME")) << f.Item;
        EXPECT_EQ(e.Export(f.Item)->BezeichnungsFormat, f.Format) << f.Item;
    }
    EXPECT_EQ(e.Export("Satz2ExpWert")->Kriterien.GetWert("Datentyp"), "3");
    // The block's own exports keep their items.
    EXPECT_NE(e.Export("ExpEinfach"), nullptr);
}

// .NAME comes after the row whose export names it; .FEHLT is no row.
constexpr Z kZuFrueh[] = {
    {.Name = ".A", .Art = Param, .Bezeichnung = 1, .Exporte = std::span(kVonB).first(1)},
    {.Name = ".NAME", .Art = Param, .Bezeichnung = 2, .Rang = 1},
};
constexpr X kFalsch[] = {{.Item = "ExpX", .Name = 1, .Namensparameter = ".FEHLT"}};
constexpr Z kMitFalsch[] = {{.Name = ".A", .Art = Param, .Bezeichnung = 1, .Exporte = kFalsch}};

TEST_F(Zeilen, AnExportNamedByAParameterNotYetMadeOrByNoRowFails) {
    // Hands back the message, since the two faults are told apart by their text.
    // std::invalid_argument derives from std::logic_error and is caught as well; an exception of
    // another type passes through and fails the test.
    const auto fehler = [](auto bauen) {
        try {
            bauen();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(fehler([] { TEintraege().Bauen(TDesc{}, kPlan, std::span(kZuFrueh)); }),
              "an export names the parameter BL.NAME, made only after it");
    EXPECT_EQ(fehler([] { TEintraege().Bauen(TDesc{}, kPlan, std::span(kMitFalsch)); }),
              "an export names the parameter BL.FEHLT, which is no row of its block");
    TEintraege c;
    c.Bauen(TDesc{}, kPlan, std::span(kMitNeu));
    // The check also holds for exports built after the rows: kMitNeu has no .FEHLT.
    EXPECT_THROW(c.ExporteBauen(TDesc{}, kPlan, std::span(kFalsch)), std::invalid_argument);
}

TEST_F(Zeilen, TheFamilyFindsEditionsByNameAndDeliverableAndSetsTheCurrentOne) {
    TFamilie<TDesc, E, 2> familie("fam", kNamen, kListe, bauen);
    EXPECT_STREQ(familie.Von(E::a).Name, "fam_a");
    EXPECT_FALSE(familie.Von(E::a).Neu);
    EXPECT_TRUE(familie.Von(E::b).Neu);
    // Each way of finding an edition leads to the same object as Von, so addresses are compared.
    // An unknown name gives null instead of an error.
    EXPECT_EQ(familie.NachName("fam_b"), &familie.Von(E::b));
    EXPECT_EQ(familie.NachDeliverable("fam_a_e"), &familie.Von(E::a));
    EXPECT_EQ(familie.NachName("fam_c"), nullptr);
    EXPECT_FALSE(familie.Gesetzt());
    const TDesc* gesetzt = &familie.Setzen(E::b);
    EXPECT_EQ(gesetzt, &familie.Aktuell());
}

TEST(ZeilenTod, AnUnsetEditionStopsTheProgramWithTheFamilysName) {
    // Setzen is not called, so Aktuell ends the program. EXPECT_DEATH runs the call in a child
    // process and matches its error output; famx, unlike the edition names, can only come from the
    // constructor's argument.
    TFamilie<TDesc, E, 2> familie("famx", kNamen, kListe, bauen);
    EXPECT_DEATH(familie.Aktuell(), "famx: no edition set");
}

} // namespace
