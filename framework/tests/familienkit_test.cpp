// The family kit: records from tables, editions as rows, dynamic records and
// the text formatter.
#include "testutil.h"

#include "framework/u_druckblock.h"
#include "framework/u_dynamisch.h"
#include "framework/u_editionen.h"
#include "framework/u_itemtabelle.h"
#include "framework/u_objektindex.h"
#include "framework/uexportwert.h"
#include "framework/uparamblock.h"
#include "framework/uparameter.h"
#include "framework/uparamitem_export.h"
#include "framework/uparamitem_longstring.h"
#include "framework/uparamitem_ref.h"
#include "framework/uparamitem_string.h"
#include "framework/umemstream.h"
#include "framework/ulisten.h"
#include "framework/umodul.h"
#include "platform/inifile.h"

#include <memory>
#include <set>
#include <vector>

namespace {

using namespace fw;
using namespace fw::tabelle;

class FamilienKit : public FrameworkTest {};

TEST_F(FamilienKit, RowsExpandInDeviceOrderAndMakeTheirItems) {
    // The four kinds of rows give 1 + 2 + 4 + 1 = 8 items. An L row counts through its range, an
    // L2 row runs its second range inside the first (13, 14, 23, 24), and a plain row with %d
    // takes the number passed to ItemsAusrollen, so Halter%d becomes Halter7.
    constexpr TItemDef tabelle[] = {
        I("Kopf", A::Byte),
        L("Wert%d", A::Word, 1, 2),
        L2("Att%d%d", A::Bool, 1, 2, 3, 4),
        I("Halter%d", A::String),
    };
    std::vector<std::string> namen;
    for (const TItemZeile& z : ItemsAusrollen(tabelle, 7)) namen.push_back(z.Name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Kopf", "Wert1", "Wert2", "Att13", "Att14", "Att23", "Att24",
                                               "Halter7"}));
    TPO_Datensatz d("Satz", 3, tabelle);
    EXPECT_EQ(d.GetKinder().size(), namen.size());
}

// A family's own item kind takes the row's field length and first content;
// rows it leaves alone keep their table kind.
TEST(FamilienKitTabellen, PartsOfTablesJoinInOrder) {
    constexpr TItemDef a[] = {I("A", A::Byte), I("B", A::Bool), I("C", A::Word), I("D", A::Byte)};
    constexpr TItemDef b[] = {I("X", A::String)};
    // Takes a TItemTabelle, so a section of an array and a joined vector go through the same loop.
    const auto namen = [](TItemTabelle t) {
        std::string s;
        for (const TItemDef& d : t) s += d.Name;
        return s;
    };
    // From one name to another, both included; a missing or reversed end gives nothing.
    const struct {
        const char *Von, *Bis, *Soll;
    } faelle[] = {{"B", "C", "BC"}, {"A", "D", "ABCD"}, {"C", "C", "C"}, {"C", "B", ""}, {"B", "Q", ""}, {"Q", "B", ""}};
    for (const auto& f : faelle) EXPECT_EQ(namen(Abschnitt(a, f.Von, f.Bis)), f.Soll) << f.Von << ".." << f.Bis;
    // X, then B and C cut from a, then X again. Index 2 is therefore the row C, and its kind Word
    // shows that the whole row was taken over and not just its name.
    const std::vector<TItemDef> v = Verketten({b, Abschnitt(a, "B", "C"), b});
    EXPECT_EQ(namen(v), "XBCX");
    EXPECT_EQ(v[2].Art, A::Word);
    EXPECT_TRUE(Verketten({}).empty());
}

TEST_F(FamilienKit, AFactoryMakesTheFamilysItemsAndRefRowsMakeReferences) {
    // Adds nothing to the string item; the separate type lets dynamic_cast tell which items the
    // factory made.
    struct Eigener : TParamItemString {
        using TParamItemString::TParamItemString;
    };
    constexpr TItemDef tabelle[] = {
        MitInhalt(MitLaenge(I("Befehl", A::String), 4), "ATZ&F"),
        MitInhalt(I("Name", A::String), "M20"),
        I("Bezug", A::Ref),
    };
    // A null result hands the row back to the table, so Name still becomes the ordinary string
    // item. The factory sees the expanded name, which matters for rows with a %d.
    TPO_Datensatz d("Satz", 2, tabelle, [](const TItemZeile& z) -> std::unique_ptr<TParamItem> {
        if (z.Name == "Befehl") return std::make_unique<Eigener>(z.Name);
        return nullptr;
    });
    EXPECT_NE(dynamic_cast<Eigener*>(d.SucheItem("Befehl")), nullptr);
    // The row's field length applies to the factory's item too: five characters into a length of 4
    // leave ATZ& without the F.
    EXPECT_EQ(d.SucheItem("Befehl")->AttributText("Inhalt"), "ATZ&");
    EXPECT_EQ(dynamic_cast<Eigener*>(d.SucheItem("Name")), nullptr);
    EXPECT_EQ(d.SucheItem("Name")->AttributText("Inhalt"), "M20");
    EXPECT_NE(dynamic_cast<TParamItemRef*>(d.SucheItem("Bezug")), nullptr);
    // The length of 4 limits the text but not the image. Both strings count 6 + 32 bytes, the
    // reference 6 + 8, and 10 come once for the record: 100 in all.
    EXPECT_EQ(d.GetBinaerLaenge(), 10 + (6 + 32) * 2 + 6 + 8);
}

// A table record's children bring the binary lengths of their items, so the
// image length is summed without reading the items. They are each item's
// own, also where the family's factory gives one record of a table a field
// of another length; and a record's image is exactly as long as summed.
TEST_F(FamilienKit, TheChildrenOfATableRecordBringTheLengthsOfTheirItems) {
    // Static because the constructor of the local class below uses it; a local class cannot use an
    // automatic array of the function around it in this way.
    static constexpr TItemDef tabelle[] = {
        I("B", A::Byte),       I("W", A::Word),       I("X", A::WordSpecial), I("D", A::DWord),
        I("N", A::Int),        I("O", A::Bool),       I("S%d", A::String),    I("L", A::LongString),
        I("F", A::Festpunkt),  Exp("E", 3, 12),       Imp("M", 3, 12),        I("R", A::Ref),
    };
    // S%d becomes S1 in the first record and S2 in the second, so one shared table yields a string
    // in one and a long string in the other. Lengths remembered per table instead of per item
    // would be wrong for one of them.
    const TItemFabrik lang = [](const TItemZeile& z) -> std::unique_ptr<TParamItem> {
        if (z.Name == "S2") return std::make_unique<TParamItemLongString>(z.Name);
        return nullptr;
    };
    struct Satz : TParamObjekt {
        Satz(int Nummer, TItemFabrik Fabrik) : TParamObjekt("Satz", 2), Items(tabelle, Nummer, Fabrik) {}
        TParamKinder GetKinder() override {
            TParamKinder k;
            Items.KinderAnhaengen(k);
            return k;
        }
        TItemListe Items;
    };
    Satz eins(1, lang), zwei(2, lang);
    for (Satz* s : {&eins, &zwei}) {
        for (const TParamKind& k : s->GetKinder()) {
            ASSERT_NE(k.Item(), nullptr);
            EXPECT_EQ(k.BinaerLaenge(), k.Item()->GetBinaerLaenge(false)) << k.Item()->Name;
        }
        // The eight spare bytes leave room for a record that writes more than it summed, so the
        // excess shows in the stream position instead of meeting the end of the buffer.
        std::vector<std::uint8_t> bild(static_cast<std::size_t>(s->GetBinaerLaenge()) + 8, 0xAA);
        TKivoMemoryStream stream(bild.data(), static_cast<std::int64_t>(bild.size()));
        s->SchreibeBinaer(stream);
        EXPECT_EQ(stream.GetPosition(), s->GetBinaerLaenge());
    }
    // The two records differ in that one field alone, so their lengths differ by exactly the
    // distance between the two item kinds.
    EXPECT_EQ(zwei.GetBinaerLaenge() - eins.GetBinaerLaenge(),
              TParamItemLongString("S").GetBinaerLaenge(false) - TParamItemString("S").GetBinaerLaenge(false));
}

TEST_F(FamilienKit, LimitsMoveTheFirstContentOnlyWhenTheRowSaysSo) {
    struct Fall {
        TItemDef Zeile;
        const char* Erst;       // content at creation
        const char* Abgelehnt;  // outside the limits, refused
    };
    // Grenzen moves the first content to the lower limit: a Word of 1 to 60 starts at 1.
    // FeldGrenzen leaves it at 0, even though a later write of 0 is refused, as the row with the
    // content 30 shows. A null Erst leaves the first content unchecked.
    const Fall faelle[] = {
        {Grenzen(I("W", A::DWord), 240000, 999999), "240000", "5"},
        {FeldGrenzen(I("W", A::DWord), 240000, 999999), "0", "5"},
        {FeldGrenzen(I("W", A::Word), 1, 60), "0", "61"},
        {Grenzen(I("W", A::Word), 1, 60), "1", "61"},
        {FeldGrenzen(MitInhalt(I("W", A::Word), "30"), 1, 60), "30", "0"},
        {FeldGrenzen(I("F", A::Festpunkt), 1, 20), nullptr, "21"},
    };
    for (const Fall& f : faelle) {
        // The first content goes in after the limits, within them.
        auto item = ItemErzeugen({"W", &f.Zeile});
        if (f.Erst) EXPECT_EQ(item->AttributText("Inhalt"), f.Erst) << f.Zeile.Name;
        EXPECT_EQ(item->SetAttribut("Inhalt", f.Abgelehnt), TSetzErgebnis::Abgelehnt) << f.Zeile.Name;
    }
}

TEST_F(FamilienKit, AnEntryLengthKeepsItsValueThroughAUnitChange) {
    constexpr TItemDef tabelle[] = {
        Exp("ExpWert", 3, 12),
        ExpEintragslaenge("ExpArchiv", 7, 12),
        Imp("ImpWert", 3, 12),
    };
    TPO_Datensatz d("Archiv", 4, tabelle);
    // All three rows start with unit 12, so the change from 12 to 13 would fit each of them. The
    // row made by ExpEintragslaenge is the one that must not follow.
    d.ChangeEinheit(12, 13);
    EXPECT_EQ(d.SucheItem("ExpWert")->AttributText("Einheit"), "13");
    EXPECT_EQ(d.SucheItem("ImpWert")->AttributText("Einheit"), "13");
    EXPECT_EQ(d.SucheItem("ExpArchiv")->AttributText("Einheit"), "12");
}

// --- editions as rows

enum class E : int { alt, mittel, neu };
struct Desc {
    bool A = true, B = false;
    int Zahl = 0;
};
struct Zeile {
    E Edition;
    int Zahl;
};
constexpr Zeile kZeilen[] = {{E::alt, 1}, {E::mittel, 2}, {E::neu, 3}};
// A ends up false in alt alone, B true in alt and neu. A Ohne row names the editions without the
// feature, a Nur row the ones that have it, and mittel, listed nowhere, gets A true and B false.
constexpr TMerkmalZeile<Desc, E> kMerkmale[] = {
    {&Desc::A, TListe::Ohne, {E::alt}},
    {&Desc::B, TListe::Nur, {E::alt, E::neu}},
};
static_assert(JedeEditionEinmal<E, 3>(std::span(kZeilen)));
// Has three rows like kZeilen, but alt twice and mittel not at all, so counting rows would not be
// enough to tell them apart.
constexpr Zeile kDoppelt[] = {{E::alt, 1}, {E::alt, 2}, {E::neu, 3}};
static_assert(!JedeEditionEinmal<E, 3>(std::span(kDoppelt)));

// Counts the calls of bauen in the whole process and is not reset; the expected 3 relies on the
// editions test being the one user of bauen.
int gebaut = 0;
Desc bauen(E e) {
    ++gebaut;
    Desc d;
    // The pointer is used without a check for null. That holds because the static_assert on
    // kZeilen proves a row for each of the three editions; a new edition needs its row first.
    d.Zahl = ZeileVon(std::span(kZeilen), e)->Zahl;
    MerkmaleSetzen(d, std::span(kMerkmale), e);
    return d;
}

TEST_F(FamilienKit, EditionsAreTheNewestDescriptorWithTheirRowsAndFeatures) {
    const TEditionen<Desc, E, 3> editionen(bauen);
    struct Fall {
        E Edition;
        bool A, B;
        int Zahl;
    };
    for (const Fall& f : {Fall{E::alt, false, true, 1}, Fall{E::mittel, true, false, 2}, Fall{E::neu, true, true, 3}}) {
        const Desc& d = editionen.Von(f.Edition);
        EXPECT_EQ(d.A, f.A);
        EXPECT_EQ(d.B, f.B);
        EXPECT_EQ(d.Zahl, f.Zahl);
        // The same question answered from the rows alone, without a descriptor; both ways have to
        // agree.
        EXPECT_EQ(MerkmalVon(std::span(kMerkmale), &Desc::B, f.Edition), f.B);
    }
    // Alt was already asked for in the loop. This further call must return the descriptor kept
    // from then, or the count below would be 4.
    editionen.Von(E::alt);
    EXPECT_EQ(gebaut, 3);  // each once
    constexpr const char* namen[] = {"alt", "mittel", "neu"};
    EXPECT_EQ(EditionNachName<E>(namen, "mittel"), E::mittel);
    // The whole name has to match: neuer begins with neu and still names no edition.
    EXPECT_EQ(EditionNachName<E>(namen, "neuer"), std::nullopt);
}

TEST_F(FamilienKit, ADescriptorsNameIsItsEditionsWhenTheNamesAreGiven) {
    struct Benannt {
        const char* Name = "leer";
    };
    constexpr const char* namen[] = {"alt", "mittel", "neu"};
    // The plus sign turns the captureless lambda into a plain function pointer. The builder
    // returns leer both times, so a name of mittel can only come from the list given beside it.
    const TEditionen<Benannt, E, 3> mit(+[](E) { return Benannt{}; }, namen);
    const TEditionen<Benannt, E, 3> ohne(+[](E) { return Benannt{}; });
    EXPECT_STREQ(mit.Von(E::mittel).Name, "mittel");
    EXPECT_STREQ(ohne.Von(E::mittel).Name, "leer");
}

// --- dynamic records

constexpr TItemDef kFest[] = {I("A", A::Byte)};

// The block of a record: a referenceable parameter and an export, and a
// mark that tells when it is freed.
struct TWachBlock : TParameterBlock {
    // The number ties the block to its record: with n = 0 the parameter W0.A points at the content
    // of item A in Satz0. Frei is kept as a reference and written by the destructor, so the flag
    // has to outlive the block.
    TWachBlock(int n, bool& Frei)
        : TParameterBlock("W" + std::to_string(n), "Wache", BearbeitungDialog),
          Wert("W" + std::to_string(n) + ".A", "A", BearbeitungEdit, "Satz" + std::to_string(n), "A", "Inhalt"),
          Export("Export " + std::to_string(n), "Satz" + std::to_string(n), "A"), frei(Frei) {
        // The tests look this parameter up in ReferenzListe by its ListenIndex, so it has to be
        // entered there first.
        Wert.InListeEintragen();
    }
    ~TWachBlock() override { frei = true; }
    TParameter Wert;
    TExportwert Export;
    bool& frei;
};

TEST_F(FamilienKit, ADeletedRecordLeavesEveryRegistryAtOnceAndIsFreedWhenTheDialogReturns) {
    struct Fall {
        const char* Name;
        int Dialoge;  // dialogs running around the delete
        bool Alle;    // every record at once
    };
    for (const Fall& f : {Fall{"outside a dialog", 0, false}, Fall{"in a dialog", 1, false},
                          Fall{"in a nested dialog", 2, false}, Fall{"all in a dialog", 1, true}}) {
        SCOPED_TRACE(f.Name);
        // Declared before the collection and so destroyed after it: blocks still in the collection
        // at the end of the pass write to these flags from their destructors.
        bool frei[2] = {false, false};
        TDynamischeSammlung<TPO_Datensatz, TWachBlock> saetze;
        for (int n : {0, 1})
            saetze.Anlegen([n] { return std::make_unique<TPO_Datensatz>("Satz" + std::to_string(n), 5, kFest); },
                           [&, n] { return std::make_unique<TWachBlock>(n, frei[n]); });
        TWachBlock& weg = saetze.Block(0);
        // All numbers are copied before the delete. Without a running dialog the block is freed at
        // once, and weg must not be read after that.
        const std::int32_t pnr = weg.PNummer, wert = weg.Wert.PNummer, ref = weg.Wert.ListenIndex,
                           exp = weg.Export.ListenIndex, obj = saetze.Objekt(0).Laufzeit;
        // Belongs to the record that stays, to show that deleting one record leaves the
        // registrations of the other alone.
        const std::int32_t bleibt = saetze.Block(1).Wert.PNummer;
        {
            std::vector<std::unique_ptr<TDialogLauf>> laeufe;
            // Each object stands for one running dialog, so two of them make the nested case; none
            // at all means the block is freed by the delete itself.
            for (int i = 0; i < f.Dialoge; ++i) laeufe.push_back(std::make_unique<TDialogLauf>());
            if (f.Alle) saetze.Leeren();
            else EXPECT_EQ(saetze.Loeschen(&weg), 0);
            EXPECT_EQ(EintragVonName("W0.A"), nullptr);
            EXPECT_EQ(EintragVonPNummer(pnr), nullptr);
            EXPECT_EQ(EintragVonPNummer(wert), nullptr);
            EXPECT_EQ(ReferenzListe()[static_cast<std::size_t>(ref)], nullptr);
            EXPECT_EQ(ExportwertVonNummer(exp), nullptr);
            EXPECT_EQ(ParamObjekt(obj), nullptr);
            EXPECT_EQ(EintragVonPNummer(bleibt) != nullptr, !f.Alle);
            EXPECT_EQ(saetze.Anzahl(), f.Alle ? 0u : 1u);
            // The dialog may still use the block until it returns.
            while (!laeufe.empty()) {
                // Checked before each dialog ends. With two dialogs the second check comes after
                // the inner one has returned, so the block must wait for the outermost.
                EXPECT_EQ(frei[0], false);
                laeufe.pop_back();
            }
            EXPECT_TRUE(frei[0]);
            // The collection still exists here, so a set flag comes from Leeren and not from the
            // collection's own destruction.
            EXPECT_EQ(frei[1], f.Alle);
        }
    }
}

// A nested record's block, kept in its parent's list, carries its spur.
TEST_F(FamilienKit, ANestedRecordsBlockLeavesTheRegistriesAtOnceAndIsFreedWhenTheDialogReturns) {
    struct TTeil : TWachBlock {
        using TWachBlock::TWachBlock;
        // Says which registrations came with this block, so that they can be withdrawn while the
        // block itself still lives.
        TRegisterSpur Spur;
    };
    bool frei = false;
    TPO_Datensatz eltern("Satz0", 5, kFest);
    std::vector<std::unique_ptr<TTeil>> liste;
    // Started after the parent and before the block. The spur then covers what the block registers
    // and not the parent, which is still found by its Laufzeit after the block has left.
    const TRegisterMessung messung;
    liste.push_back(std::make_unique<TTeil>(0, frei));
    liste.back()->Spur = messung.Spur();
    const std::int32_t wert = liste.back()->Wert.PNummer, exp = liste.back()->Export.ListenIndex;
    {
        const TDialogLauf lauf;
        BlockEntsorgen(liste, 0);
        BlockEntsorgen(liste, 3);  // no such index: nothing
        // The list gives the block up at once, although the object lives on until lauf ends; code
        // that walks the list no longer meets it.
        EXPECT_TRUE(liste.empty());
        EXPECT_EQ(EintragVonPNummer(wert), nullptr);
        EXPECT_EQ(ExportwertVonNummer(exp), nullptr);
        EXPECT_NE(ParamObjekt(eltern.Laufzeit), nullptr);
        EXPECT_FALSE(frei);
    }
    EXPECT_TRUE(frei);
}
constexpr TItemDef kWert[] = {I("X", A::Int)};
constexpr TItemDef kText[] = {I("T", A::String)};

// A module with one fixed record and any number of dynamic ones. Dyn decides when records are made
// or cleared and does so through three callbacks: which meanings are dynamic (5 and 6), how to
// make one, and how to drop them all. The records themselves are owned by Objekte.
struct DynModul : TModul {
    explicit DynModul(TDynamischLesen Art)
        : TModul(9), Dyn("Dyn", Art, [](std::int32_t b) { return b == 5 || b == 6; },
                         [this](std::int32_t b) { return neu(b); }, [this] { Objekte.clear(); }) {}
    std::string GetSektionsPrefix() override { return "Dyn"; }
    std::string GetModulBezeichnung() override { return "Dyn"; }
    TObjektListe GetObjektListe() override {
        // Fest comes first and the dynamic records follow in the order they were made. The binary
        // image keeps this order, and the image test relies on it to find the first dynamic
        // record.
        TObjektListe l{&Fest};
        for (auto& o : Objekte) l.push_back(o.get());
        return l;
    }
    bool LeseIni(platform::IniFile& Ini, int Modus) override {
        // The order counts: Dyn sees the file before anything is read, the base class then reads
        // the module, and IniLesen handles the dynamic sections last. If the base class fails,
        // IniLesen is not called.
        Dyn.LesenBeginnen(Ini, Modus);
        return TModul::LeseIni(Ini, Modus) && Dyn.IniLesen(Ini, Modus);
    }
    bool SetBinaerdaten(const void* Puffer, std::int64_t Laenge) override {
        Dyn.LesenBeginnen();
        return TModul::SetBinaerdaten(Puffer, Laenge);
    }
    bool NeuesObjektAusBinaer(TStream& s) override { return Dyn.AusBinaer(s).value_or(TModul::NeuesObjektAusBinaer(s)); }
    // The returned pointer stays valid while Objekte grows, because the vector moves its
    // unique_ptrs and not the records. It ends when the clearing callback runs.
    TParamObjekt* neu(std::int32_t b) {
        const std::string name = (b == 5 ? "Wert" : "Text") + std::to_string(++nummer);
        Objekte.push_back(std::make_unique<TPO_Datensatz>(name, static_cast<Word>(b), b == 5 ? TItemTabelle(kWert) : TItemTabelle(kText)));
        return Objekte.back().get();
    }
    std::string werte() {
        std::string s;
        for (auto& o : Objekte)
            s += o->Name + "=" + (o->Bedeutung == 5 ? o->SucheItem("X") : o->SucheItem("T"))->AttributText("Inhalt") + " ";
        return s;
    }
    TPO_Datensatz Fest{"Fest", 1, kFest};
    std::vector<std::unique_ptr<TPO_Datensatz>> Objekte;
    // Clearing Objekte does not reset this. A module that held Wert1 and replaces it goes on with
    // Text2, so the numbers in the expected texts also tell whether an object was there before.
    int nummer = 0;
    TDynamischeRecords Dyn;
};

// The numbers in the names run 8, 2, 9, so file order differs from name order. Beside the fixed
// record, three sections must be passed over: Fremd for its meaning 9, dyn_Wert3 for the
// lower-case prefix and Andere_Wert4 for a foreign one.
constexpr std::string_view kDatei =
    "[Dyn_Fest]\r\nBedeutung=1\r\nA_Inhalt=4\r\n"
    "[Dyn_Text8]\r\nBedeutung=6\r\nT_Inhalt=zuerst\r\n"
    "[Dyn_Wert2]\r\nBedeutung=5\r\nX_Inhalt=-3\r\n"
    "[Dyn_Fremd]\r\nBedeutung=9\r\n"
    "[dyn_Wert3]\r\nBedeutung=5\r\nX_Inhalt=1\r\n"
    "[Andere_Wert4]\r\nBedeutung=5\r\nX_Inhalt=2\r\n"
    "[Dyn_Wert9]\r\nBedeutung=5\r\nX_Inhalt=12\r\n";

TEST_F(FamilienKit, SectionsOfThePrefixAreReadInFileOrderAndUnknownMeaningsSkipped) {
    const platform::IniFile ini = platform::IniFile::fromBytes(kDatei);
    std::vector<std::string> gefunden;
    for (const TDynamischeSektion& s : DynamischeSektionen(ini, "Dyn", [](std::int32_t b) { return b == 5 || b == 6; }))
        gefunden.push_back(s.Sektion + ":" + s.Name + ":" + std::to_string(s.Bedeutung));
    EXPECT_EQ(gefunden, (std::vector<std::string>{"Dyn_Text8:Text8:6", "Dyn_Wert2:Wert2:5", "Dyn_Wert9:Wert9:5"}));

    for (TDynamischLesen art : {TDynamischLesen::Hinzufuegen, TDynamischLesen::Ersetzen}) {
        DynModul m(art);
        // An object from before the read; whether Wert1 is still there afterwards tells adding
        // from replacing.
        m.neu(5);
        platform::IniFile datei = platform::IniFile::fromBytes(kDatei);
        ASSERT_TRUE(m.LeseIni(datei, 1));
        // Renumbered in file order; the names in the file are not kept.
        EXPECT_EQ(m.werte(), art == TDynamischLesen::Ersetzen ? "Text2=zuerst Wert3=-3 Wert4=12 "
                                                              : "Wert1=0 Text2=zuerst Wert3=-3 Wert4=12 ");
        EXPECT_EQ(m.Fest.SucheItem("A")->AttributText("Inhalt"), "4");
    }
}

// A read that replaces gives the objects of the file when it has this
// module's sections, in every mode; a file without them (a set read onto a
// standard) keeps the objects there.
TEST_F(FamilienKit, AReadReplacesOnlyWhenTheFileHasTheModule) {
    struct Fall {
        TDynamischLesen Art;
        int Modus;
        std::string_view Datei;
        const char* Werte;
    };
    constexpr std::string_view ohneModul = "[Andere_Wert4]\r\nBedeutung=5\r\n";
    // The section of the fixed record alone already counts as having the module: Wert1 is cleared,
    // no dynamic section follows and the result is empty. With only a foreign section Wert1 stays,
    // in both modes.
    const Fall faelle[] = {
        {TDynamischLesen::Ersetzen, 1, kDatei, "Text2=zuerst Wert3=-3 Wert4=12 "},
        {TDynamischLesen::Ersetzen, ModusKonvertiert, kDatei, "Text2=zuerst Wert3=-3 Wert4=12 "},
        {TDynamischLesen::Ersetzen, 1, ohneModul, "Wert1=0 "},
        {TDynamischLesen::Ersetzen, ModusKonvertiert, ohneModul, "Wert1=0 "},
        {TDynamischLesen::Ersetzen, ModusKonvertiert, "[Dyn_Fest]\r\nA_Inhalt=4\r\n", ""},
        {TDynamischLesen::Hinzufuegen, ModusKonvertiert, kDatei, "Wert1=0 Text2=zuerst Wert3=-3 Wert4=12 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(f.Art)) + " " + std::to_string(f.Modus) + " " + std::string(f.Datei));
        DynModul m(f.Art);
        m.neu(5);
        platform::IniFile datei = platform::IniFile::fromBytes(f.Datei);
        ASSERT_TRUE(m.LeseIni(datei, f.Modus));
        EXPECT_EQ(m.werte(), f.Werte);
    }
}

// A converted read keeps a fixed item's reference number without reading it;
// the records the read makes are numbered past it.
TEST_F(FamilienKit, AConvertedReadNumbersNewRecordsPastTheFixedItems) {
    DynModul m(TDynamischLesen::Ersetzen);
    TParamItem* a = m.Fest.SucheItem("A");
    a->SetZugriffsflag(ZugriffFest, true);
    a->RefNr = 2;
    platform::IniFile datei = platform::IniFile::fromBytes(kDatei);
    ASSERT_TRUE(m.LeseIni(datei, ModusKonvertiert));
    m.RefNrVergeben();
    EXPECT_EQ(a->RefNr, 2);
    // Inserting a number twice fails, so a new record that was also given 2 is reported by its
    // name.
    std::set<std::int32_t> nummern{a->RefNr};
    for (auto& o : m.Objekte) {
        TParamItem* i = o->Bedeutung == 5 ? o->SucheItem("X") : o->SucheItem("T");
        EXPECT_TRUE(nummern.insert(i->RefNr).second) << o->Name << " " << i->RefNr;
    }
    // The fixed item and the three dynamic records of the file.
    EXPECT_EQ(nummern.size(), 4u);
}

TEST_F(FamilienKit, ABinaryImageAddsOrReplacesTheDynamicObjects) {
    std::vector<std::uint8_t> bild;
    std::size_t fest = 0;
    {
        DynModul quelle(TDynamischLesen::Hinzufuegen);
        quelle.neu(5)->SucheItem("X")->SetAttribut("Inhalt", "21");
        quelle.neu(6)->SucheItem("T")->SetAttribut("Inhalt", "b");
        bild.resize(static_cast<std::size_t>(quelle.GetBinaerLaenge(false)));
        quelle.GetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()), false);
        // The fixed record opens the image, so its length is the offset of the first dynamic
        // record.
        fest = static_cast<std::size_t>(quelle.Fest.GetBinaerLaenge());
    }
    // The head of the second record, the first dynamic one.
    TKivoMemoryStream kopf(bild.data() + fest, static_cast<std::int64_t>(bild.size() - fest));
    const auto k = BinaerKopfLesen(kopf);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Bedeutung, 5);
    // Reading the head leaves the stream where it was, so the record can still be read from its
    // start.
    EXPECT_EQ(kopf.GetPosition(), 0);
    // Seven bytes are too few for a head; the result is then empty instead of half filled.
    TKivoMemoryStream kurz(bild.data(), 7);
    EXPECT_FALSE(BinaerKopfLesen(kurz));

    DynModul ersetzt(TDynamischLesen::Ersetzen);
    ersetzt.neu(6);
    EXPECT_TRUE(ersetzt.SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    // Text1 is cleared first, then the image's records are made in its order and numbered on from
    // 2.
    EXPECT_EQ(ersetzt.werte(), "Wert2=21 Text3=b ");

    // Adding: the object there takes the record of its meaning, a new one the other.
    DynModul ergaenzt(TDynamischLesen::Hinzufuegen);
    ergaenzt.neu(6);
    EXPECT_TRUE(ergaenzt.SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    // Text1 takes over b although the number record comes first in the image. That one finds no
    // object of meaning 5, so it is made as Wert2 and stands behind.
    EXPECT_EQ(ergaenzt.werte(), "Text1=b Wert2=21 ");
}

TEST_F(FamilienKit, TheNameIndexKeepsTheFirstOrTheLatestOfOneName) {
    // Two objects whose names differ only in case (umlauts too).
    TParamObjekt a("Zähler 1", 5), b("ZÄHLER 1", 5);
    struct TFall {
        const char* Was;
        // A plain function pointer cannot carry captures, so the index and both objects come in as
        // arguments.
        void (*Schritte)(TObjektIndex&, TParamObjekt&, TParamObjekt&);
        const TParamObjekt* Gefunden;
    };
    using I = TObjektIndex;
    using O = TParamObjekt;
    const TFall faelle[] = {
        {"entered: the first stays", [](I& i, O& x, O& y) { i.Eintragen(x), i.Eintragen(y); }, &a},
        {"set: the latest replaces", [](I& i, O& x, O& y) { i.Setzen(x), i.Setzen(y); }, &b},
        {"an object leaves only itself", [](I& i, O& x, O& y) { i.Setzen(x), i.Austragen(y); }, &a},
        {"a name leaves whatever it names", [](I& i, O& x, O&) { i.Setzen(x), i.NameAustragen("zähler 1"); }, nullptr},
        {"emptied", [](I& i, O& x, O& y) { i.Setzen(x), i.Eintragen(y), i.Leeren(); }, nullptr},
    };
    for (const TFall& f : faelle) {
        TObjektIndex index;
        f.Schritte(index, a, b);
        // The spelling searched for equals neither object's name, so each hit needs the comparison
        // without case, umlaut included. Comparing pointers tells a from b.
        EXPECT_EQ(index.Suche("zähler 1"), f.Gefunden) << f.Was;
    }
}

TEST_F(FamilienKit, TheFormatterInsertsArgumentsAndNeverReadsThemAsFormats) {
    struct Fall {
        const char* Format;
        std::string Ist, Soll;
    };
    // An inserted text is not scanned again (b), and a placeholder without an argument stays as
    // written (c). The argument's own type decides its form, so %d takes a string and %s a number
    // (d). A lone percent sign or an unknown letter stays (e, f).
    const Fall faelle[] = {
        {"a", Formatieren("%s Karte %d Kanal %d", {"Puls", 3, 1}), "Puls Karte 3 Kanal 1"},
        {"b", Formatieren("%s \"%s\"", {"A", "%s%d%n%%"}), "A \"%s%d%n%%\""},
        {"c", Formatieren("100%% %d %s", {7}), "100% 7 %s"},
        {"d", Formatieren("%d/%s", {std::string("x"), -2}), "x/-2"},
        {"e", Formatieren("50%", {1}), "50%"},
        {"f", Formatieren("%x %", {}), "%x %"},
        {"g", Formatieren("%d von %d", {std::size_t{5}, -7LL}), "5 von -7"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.Ist, f.Soll) << f.Format;
}

} // namespace

namespace {

TEST(FamilienKitTexte, CharacterPositionsCountFromOneAndZeroIsNone) {
    struct Fall {
        const char* Text;
        int Erste, Letzte;
    };
    // The dots of A.X.B.X stand at 2, 4 and 6, so neither function may return the middle one. A
    // single dot is first and last at once.
    for (const Fall& f : {Fall{"A.X.B.X", 2, 6}, Fall{"AB", 0, 0}, Fall{".", 1, 1}, Fall{"", 0, 0}}) {
        EXPECT_EQ(fw::ZeichenPosition('.', f.Text), f.Erste) << f.Text;
        EXPECT_EQ(fw::LetzteZeichenPosition('.', f.Text), f.Letzte) << f.Text;
    }
}

// A block shared by families asks the current module for its interface.
struct TKanalQuelle {
    virtual ~TKanalQuelle() = default;
    virtual int Kanaele() = 0;
};
// The interface is a second base with no relation to TModul. Getting from a TModul pointer to it
// takes a cast checked at run time, since a static_cast between unrelated classes does not
// compile.
struct MitQuelle : fw::TModul, TKanalQuelle {
    MitQuelle() : fw::TModul(3) {}
    std::string GetSektionsPrefix() override { return "Q"; }
    std::string GetModulBezeichnung() override { return "Q"; }
    int Kanaele() override { return 4; }
};
struct OhneQuelle : fw::TModul {
    OhneQuelle() : fw::TModul(4) {}
    std::string GetSektionsPrefix() override { return "O"; }
    std::string GetModulBezeichnung() override { return "O"; }
};

TEST(FamilienKitModul, AnInterfaceOfTheModuleIsFoundByACheckedCast) {
    EXPECT_EQ(fw::ModulSchnittstelle<TKanalQuelle>(nullptr), nullptr);
    OhneQuelle ohne;
    // A block joins the module that is current when it is made, here the one made last. This line
    // therefore has to stand before mit is created.
    fw::TParameterBlock ohneBlock("O", "O", fw::BearbeitungKeine);
    MitQuelle mit;
    fw::TParameterBlock mitBlock("M", "M", fw::BearbeitungKeine);
    // Each block asks the module it was made for, also after another was made.
    EXPECT_EQ(ohneBlock.Modul(), &ohne);
    EXPECT_EQ(fw::ModulSchnittstelle<TKanalQuelle>(ohneBlock.Modul()), nullptr);
    ASSERT_NE(fw::ModulSchnittstelle<TKanalQuelle>(mitBlock.Modul()), nullptr);
    EXPECT_EQ(fw::ModulSchnittstelle<TKanalQuelle>(mitBlock.Modul())->Kanaele(), 4);
}

// Parts made later belong to the module of the frame they are made in; the
// module of before afterwards, and a frame of no module changes nothing.
TEST(FamilienKitModul, PartsMadeInAFrameBelongToItsModule) {
    // The order matters: zweites is made last and is the current module, so a part that belongs to
    // erstes below can only have got there through the frame.
    OhneQuelle erstes;
    MitQuelle zweites;
    {
        const fw::TModulRahmen rahmen(&erstes);
        fw::TParameterBlock block("B", "B", fw::BearbeitungKeine);
        fw::TExportwert exp("E", "O", "I");
        fw::TDruckblock druck("", false);
        EXPECT_EQ(block.Modul(), &erstes);
        EXPECT_EQ(exp.Modul(), &erstes);
        EXPECT_EQ(druck.Modul(), &erstes);
        const fw::TModulRahmen keiner(nullptr);
        EXPECT_EQ(fw::TParameterBlock("C", "C", fw::BearbeitungKeine).Modul(), &erstes);
    }
    // Both frames have ended with the scope, the inner one first, and zweites is current again.
    EXPECT_EQ(fw::TParameterBlock("D", "D", fw::BearbeitungKeine).Modul(), &zweites);
}

} // namespace
