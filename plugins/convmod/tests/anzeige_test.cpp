// The archive names and the counter display of the general block in the
// test's own process: names that rename their archive exports, the sub-list
// line, and the order dialog driven through its widgets.
#include "plugins/convmod/fdlg_reihenfolge.h"
#include "plugins/convmod/u_convmod.h"
#include "plugins/convmod/u_improzess.h"
#include "plugins/convmod/u_pb_archiv.h"
#include "plugins/convmod/u_pb_archivnamen.h"
#include "plugins/convmod/u_pb_muanzeige.h"

#include "framework/testing/modal.h"
#include "framework/u_druckblock.h"
#include "framework/uexportwert.h"
#include "framework/uparameter.h"

#include "kit/ModernButtons.h"
#include "kit/NewCtrls.h"

#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using convmod::TEdition;

// Drives the general block's archive names and counter order on a module built in the test's own
// process. Each test starts from a fresh module; values go in by parameter name through the same
// setters the user's input takes, and the tests then read back contents, visibility, export
// captions or print lines. For the order dialog an answer has to be queued before the modal call,
// because the call only returns once a button is clicked. The dialog lists counters by code, and
// OK writes the codes back to the six order positions.
class Allgemein : public ::testing::Test {
protected:
    // The old module is destroyed before the next is built, so the block pointer, and any
    // parameter pointer a test still holds, is dead after this call. The cast relies on the
    // factory returning a converter module; the refresh comes first so that the block is read in
    // its derived state.
    void Bauen(TEdition e, int instanz) {
        m.reset();
        m = convmod::ModulImProzess(e, instanz);
        m->Aktualisieren();
        a = static_cast<convmod::TLegalconvoffModul*>(m.get())->BlockAllgemein.get();
    }
    void SetUp() override { Bauen(TEdition::convmod_205, 1); }
    // An unknown name, or one that belongs to something other than a plain parameter, fails the
    // test without ending it. The caller still needs a valid reference, so it gets a dummy; the
    // dummy is static and keeps what earlier misses wrote to it.
    fw::TParameter& P(const std::string& name) {
        auto* p = dynamic_cast<fw::TParameter*>(m->SucheParameter(name));
        EXPECT_NE(p, nullptr) << name;
        static fw::TParameter leer("", "", 0, "", "", "");
        return p ? *p : leer;
    }
    std::string name(const char* item) { return a->Eintraege().Export(item)->GetBezeichnung(); }
    // The order positions 0-5 as one text of codes.
    std::string reihenfolge() {
        // Position 0 comes first, so "612345" means that code 6 leads. In these tests 1 stands for
        // Vo, 6 for Vu, 2 for Vb, 3 for Vn, 4 for energy and 5 for mass.
        std::string s;
        for (int i = 0; i < 6; ++i) s += P("ALLGEMEIN.REIHENFOLGE" + std::to_string(i)).GetInhalt();
        return s;
    }
    // Needs six characters: a shorter text runs past its end in substr. The codes go through the
    // checked setter, which refuses a letter but takes digits that name no counter, such as 7.
    void reihenfolgeSetzen(const std::string& codes) {
        for (int i = 0; i < 6; ++i) P("ALLGEMEIN.REIHENFOLGE" + std::to_string(i)).SetInhalt(codes.substr(i, 1));
    }
    std::unique_ptr<fw::TModul> m;
    convmod::TPB_Archiv* a = nullptr;
};

// Instance 3 keeps the two numbers in a name apart: in "NAMESTOER3_1" the 3 is the instance and
// the 1 the direction, while the item carries the direction alone.
TEST_F(Allgemein, TenNamesInTreeOrderWithTheirItemsAndCaptions) {
    Bauen(TEdition::convmod_205, 3);
    convmod::TPB_Archivnamen* n = a->Archivnamen();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Bezeichnung, "Archivnamen");
    struct Zeile {
        const char* Name;
        const char* Item;
        const char* Caption;
    };
    constexpr Zeile kKinder[] = {
        {"ARCHIV.NAMEINTVOHNEVO3_1", "NameIntvOhneVo1", "Intervallmengen 3 FR1"},
        {"ARCHIV.NAMETAGOHNEVO3_1", "NameTagOhneVo1", "Tagesmengen 3 FR1"},
        {"ARCHIV.NAMESTOER3_1", "NameStoer1", "Störmengen 3 FR1"},
        {"ARCHIV.NAMEREVISION3_1", "NameRevisionsarchiv1", "Revision 3 FR1"},
        {"ARCHIV.NAMEINTVOHNEVO3_2", "NameIntvOhneVo2", "Intervallmengen 3 FR2"},
        {"ARCHIV.NAMETAGOHNEVO3_2", "NameTagOhneVo2", "Tagesmengen 3 FR2"},
        {"ARCHIV.NAMESTOER3_2", "NameStoer2", "Störmengen 3 FR2"},
        {"ARCHIV.NAMEREVISION3_2", "NameRevisionsarchiv2", "Revision 3 FR2"},
        {"ARCHIV.NAMEPTB3", "NamePTB", "Abrechnungsarchiv 3"},
        {"ARCHIV.NAMELOGBUCH3", "NameLogbuch", "Logbuch 3"},
    };
    const fw::TParamListe kinder = n->GetKinder();
    // Fatal on purpose, since the loop below indexes the expected table by the child's position.
    ASSERT_EQ(kinder.size(), std::size(kKinder));
    for (std::size_t i = 0; i < kinder.size(); ++i) {
        auto* p = dynamic_cast<fw::TParameter*>(kinder[i]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Name, kKinder[i].Name);
        EXPECT_EQ(p->ItemName, kKinder[i].Item);
        EXPECT_EQ(p->Bezeichnung, kKinder[i].Caption);
        EXPECT_EQ(p->HilfeKontext, 33);
    }
    // Created direction by direction: the P-numbers of direction 1 come first.
    EXPECT_LT(P("ARCHIV.NAMESTOER3_1").PNummer, P("ARCHIV.NAMETAGOHNEVO3_1").PNummer);
    // Tree order and creation order differ: the tree shows the day archive before the disturbance
    // archive, yet the latter has the lower number. Neither order may be derived from the other.
    EXPECT_LT(P("ARCHIV.NAMEREVISION3_1").PNummer, P("ARCHIV.NAMEINTVOHNEVO3_2").PNummer);
}

TEST_F(Allgemein, AClearedNameTakesItsDefault) {
    P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("1");
    struct Fall {
        const char* Name;
        const char* Vorgabe;
        const char* Export;
    };
    // The defaults carry the direction but no instance number, and they spell the umlaut as "oe",
    // so they can be told from the captions, such as "Störmengen 1 FR2".
    for (const Fall& f : {Fall{"ARCHIV.NAMESTOER1_2", "Stoermengen FR2", "Exp_Stoermengen2"},
                          Fall{"ARCHIV.NAMEINTVOHNEVO1_1", "Intervall FR1", "Exp_IntervallOhneVo1"},
                          Fall{"ARCHIV.NAMETAGOHNEVO1_2", "Tagesmengen FR2", "Exp_TagesmengenOhneVo2"},
                          Fall{"ARCHIV.NAMEREVISION1_1", "Revision FR1", "Exp_Revisionsarchiv1"},
                          Fall{"ARCHIV.NAMEPTB1", "Abrechnungsarchiv", "Exp_PTB"},
                          Fall{"ARCHIV.NAMELOGBUCH1", "Logbuch", "Exp_Logbuch"}}) {
        // A name of its own goes in first, so that the default seen afterwards must come from the
        // clearing. The export has to follow at once, with no refresh in between.
        P(f.Name).SetInhalt("eigener Name");
        P(f.Name).SetInhalt("");
        EXPECT_EQ(P(f.Name).GetInhalt(), f.Vorgabe) << f.Name;
        EXPECT_EQ(name(f.Export), f.Vorgabe) << f.Name;
    }
    // Any other text stays as typed, blanks too.
    P("ARCHIV.NAMESTOER1_1").SetInhalt(" ");
    EXPECT_EQ(P("ARCHIV.NAMESTOER1_1").GetInhalt(), " ");
}

TEST_F(Allgemein, OneDirectionHidesTheNamesOfTheSecondAndKeepsThem) {
    P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("1");
    P("ARCHIV.NAMESTOER1_2").SetInhalt("Zweite");
    EXPECT_TRUE(P("ARCHIV.NAMESTOER1_2").GetSichtbar());
    P("ALLGEMEIN.ZWEIFAHRTRICHTUNGEN").SetInhalt("0");
    for (const char* n : {"ARCHIV.NAMEINTVOHNEVO1_2", "ARCHIV.NAMETAGOHNEVO1_2", "ARCHIV.NAMESTOER1_2",
                          "ARCHIV.NAMEREVISION1_2"})
        EXPECT_FALSE(P(n).GetSichtbar()) << n;
    EXPECT_TRUE(P("ARCHIV.NAMESTOER1_1").GetSichtbar());
    // Hiding leaves the text alone, so going back to two directions would not cost the user the
    // name.
    EXPECT_EQ(P("ARCHIV.NAMESTOER1_2").GetInhalt(), "Zweite");
}

// The dialog's answer: the listed texts, then the given steps on the widgets.
struct TDialogLauf {
    // Entries are appended, so each dialog run needs a fresh record; a reused one would hold the
    // lists of both runs.
    std::vector<std::string> Liste;
    bool OkAktiv = false, PanelAktiv = false, Fest = false;
    int Gross = 0;
};

// Queues the answer for the next modal window; nothing runs until the dialog opens. The record is
// captured by reference and has to outlive the dialog, the steps are copied. The state is noted
// before the steps, so the list is the one the dialog opened with. If OK is wanted but disabled,
// Cancel is clicked instead, since a click on a disabled button would leave the window open.
void dialogBeantworten(TDialogLauf& lauf, std::function<void(convmod::TFmReihenfolge&)> schritte, bool ok) {
    fwtest::ModalBeantworten([&lauf, schritte, ok](QWidget* w) {
        auto* f = dynamic_cast<convmod::TFmReihenfolge*>(w);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->Zaehlerliste->count(); ++i)
            lauf.Liste.push_back(f->Zaehlerliste->item(i)->text().toStdString());
        lauf.OkAktiv = f->cPbOk->isEnabled();
        lauf.PanelAktiv = f->Panel1->isEnabled();
        // Asks for the picture's own hidden flag, which does not depend on whether its parents are
        // on screen.
        lauf.Fest = !f->FestFlag->isHidden();
        lauf.Gross = f->bigEdit->value();
        // Tests pass null when they only want to look and close; calling an empty function object
        // would throw.
        if (schritte) schritte(*f);
        (ok && f->cPbOk->isEnabled() ? f->cPbOk : f->cPbAbbrechen)->click();
    });
}

using TListe = std::vector<std::string>;

// With no computation on, only codes 1 and 6 are listed out of "162345". OK writes these two first
// and fills the other positions with the unused codes from the largest down: 5, 4, 3, 2, which
// gives "165432".
TEST_F(Allgemein, AllComputationsOffListsVoAndVuAndOkFillsTheLargestFreeCodes) {
    reihenfolgeSetzen("162345");
    P("ALLGEMEIN.ANZAHLGROSS").SetInhalt("2");
    convmod::TPB_MUAnzeige* anzeige = a->Anzeige();
    ASSERT_NE(anzeige, nullptr);
    TDialogLauf lauf;
    dialogBeantworten(lauf, nullptr, true);
    EXPECT_TRUE(anzeige->DialogAusfuehren(false));
    EXPECT_EQ(lauf.Liste, (TListe{"Vo", "Vu"}));
    EXPECT_TRUE(lauf.OkAktiv);
    EXPECT_EQ(lauf.Gross, 2);
    EXPECT_EQ(reihenfolge(), "165432");
    EXPECT_EQ(P("ALLGEMEIN.ANZAHLGROSS").GetInhalt(), "2");
}

// The list starts as codes 1, 6, 2, 3. Down on the first gives 6, 1, 2, 3; down on the last
// changes nothing; up on the last gives 6, 1, 3, 2. The free codes 5 and 4 follow, hence "613254".
TEST_F(Allgemein, ComputedCountersAreListedAndTheArrowsMoveTheSelection) {
    reihenfolgeSetzen("162345");
    P("ALLGEMEIN.BERECHNUNG_VB").SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VN").SetInhalt("1");
    TDialogLauf lauf;
    std::vector<int> auswahl;
    dialogBeantworten(lauf, [&auswahl](convmod::TFmReihenfolge& f) {
        // The first entry is selected; up at the top does nothing.
        auswahl.push_back(f.Zaehlerliste->currentRow());
        f.UpBtn->Click();
        auswahl.push_back(f.Zaehlerliste->currentRow());
        f.DownBtn->Click();  // Vu first
        auswahl.push_back(f.Zaehlerliste->currentRow());
        f.Zaehlerliste->setCurrentRow(3);
        f.DownBtn->Click();  // the last stays last
        auswahl.push_back(f.Zaehlerliste->currentRow());
        f.UpBtn->Click();    // Vn before Vb
        f.bigEdit->setValue(3);
    }, true);
    EXPECT_TRUE(a->Anzeige()->DialogAusfuehren(false));
    EXPECT_EQ(lauf.Liste, (TListe{"Vo", "Vu", "Vb", "Vn"}));
    EXPECT_EQ(auswahl, (std::vector<int>{0, 0, 1, 3}));
    EXPECT_EQ(reihenfolge(), "613254");
    EXPECT_EQ(P("ALLGEMEIN.ANZAHLGROSS").GetInhalt(), "3");
}

TEST_F(Allgemein, AnEmptyListIgnoresTheArrowsAndBadCodesAreSkipped) {
    // A text is no code: the byte item keeps what it had.
    reihenfolgeSetzen("162345");
    P("ALLGEMEIN.REIHENFOLGE2").SetInhalt("x");
    EXPECT_EQ(P("ALLGEMEIN.REIHENFOLGE2").GetInhalt(), "2");
    TDialogLauf lauf;
    // None of 0, 7 and 9 names a counter, so the list is empty and no row is selected for the
    // arrows to move. OK then finds all six codes unused and writes them from 6 down to 1.
    reihenfolgeSetzen("079079");
    dialogBeantworten(lauf, [](convmod::TFmReihenfolge& f) {
        f.UpBtn->Click();
        f.DownBtn->Click();
    }, true);
    EXPECT_TRUE(a->Anzeige()->DialogAusfuehren(false));
    EXPECT_TRUE(lauf.Liste.empty());
    EXPECT_EQ(reihenfolge(), "654321");
    // A code outside 1-6 among them: one entry less, the last position free.
    reihenfolgeSetzen("162734");
    P("ALLGEMEIN.BERECHNUNG_VB").SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VN").SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VE").SetInhalt("1");
    TDialogLauf zwei;
    // From "162734" the 7 drops out and 1, 6, 2, 3, 4 close up. Code 5 is the only one unused and
    // lands in the last position.
    dialogBeantworten(zwei, nullptr, true);
    EXPECT_TRUE(a->Anzeige()->DialogAusfuehren(false));
    EXPECT_EQ(zwei.Liste, (TListe{"Vo", "Vu", "Vb", "Vn", "Energie"}));
    EXPECT_EQ(reihenfolge(), "162345");
}

TEST_F(Allgemein, ReadOnlyCanOnlyCancelAndAFixedSwitchLocksTheList) {
    reihenfolgeSetzen("162345");
    TDialogLauf lauf;
    dialogBeantworten(lauf, [](convmod::TFmReihenfolge& f) { f.DownBtn->Click(); }, true);
    // The answer asks for OK, but read-only has it disabled, so the helper cancels. That is why
    // the call returns false and the moved row is never stored.
    EXPECT_FALSE(a->Anzeige()->DialogAusfuehren(true));
    EXPECT_FALSE(lauf.OkAktiv);
    EXPECT_EQ(reihenfolge(), "162345");
    // Cancelled, nothing is written.
    TDialogLauf abbruch;
    dialogBeantworten(abbruch, [](convmod::TFmReihenfolge& f) { f.DownBtn->Click(); }, false);
    EXPECT_FALSE(a->Anzeige()->DialogAusfuehren(false));
    EXPECT_EQ(reihenfolge(), "162345");
    // Fixed: list and arrows locked, the fixed picture shown, OK keeps the order.
    P("ALLGEMEIN.ANZEIGE_EINSTELLBAR").SetZugriffsflag(0, true);
    TDialogLauf fest;
    dialogBeantworten(fest, nullptr, true);
    EXPECT_TRUE(a->Anzeige()->DialogAusfuehren(false));
    EXPECT_FALSE(fest.PanelAktiv);
    EXPECT_TRUE(fest.Fest);
    // The two listed counters keep their places even here, but the unlisted codes are filled in
    // afresh as after any OK, so the stored text still changes from "162345".
    EXPECT_EQ(reihenfolge(), "165432");
}

TEST_F(Allgemein, TheDisplayRowShowsAHintAndACoriolisMeterRenamesVoAndVu) {
    convmod::TPB_MUAnzeige* anzeige = a->Anzeige();
    EXPECT_EQ(anzeige->Bezeichnung, "Zähleranzeige");
    EXPECT_EQ(anzeige->HilfeKontext, 36);
    EXPECT_EQ(anzeige->GetKinder().size(), 12u);
    // The children stay hidden one by one; the row stands for them with a hint text and opens the
    // dialog.
    for (fw::TBasisParam* k : anzeige->GetKinder()) EXPECT_FALSE(k->GetSichtbar()) << k->Name;
    P("ALLGEMEIN.ANZEIGE_EINSTELLBAR").SetInhalt("1");
    EXPECT_EQ(anzeige->GetInhalt(), "(hier bitte einstellen...)");
    P("ALLGEMEIN.ANZEIGE_EINSTELLBAR").SetInhalt("0");
    EXPECT_EQ(anzeige->GetInhalt(), "(in Zulassung festgelegt)");
    reihenfolgeSetzen("612345");
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("1");
    // The text form is checked here, not the stored code: the meter type changes what codes 6 and
    // 1 are called, and the codes themselves stay, as the unchanged "612345" below shows.
    EXPECT_EQ(fw::InhaltAlsText(P("ALLGEMEIN.REIHENFOLGE0")), "mu");
    EXPECT_EQ(fw::InhaltAlsText(P("ALLGEMEIN.REIHENFOLGE1")), "mo");
    TDialogLauf lauf;
    dialogBeantworten(lauf, nullptr, false);
    EXPECT_FALSE(anzeige->DialogAusfuehren(false));
    EXPECT_EQ(lauf.Liste, (TListe{"mu", "mo"}));
    P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("0");
    EXPECT_EQ(fw::InhaltAlsText(P("ALLGEMEIN.REIHENFOLGE0")), "Vu");
    EXPECT_EQ(reihenfolge(), "612345");
    // The computation choices steer the archive switches of the general block.
    P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
    P("ALLGEMEIN.BERECHNUNG_VE").SetInhalt("1");
    EXPECT_TRUE(P("ALLGEMEIN.MIT_E").GetSichtbar());
    // The export is not removed when its computation is off; its "vorhanden" criterion turns to
    // "0", and the archive switch is hidden along with it.
    EXPECT_EQ(a->Eintraege().Export("Exp_Ve")->Kriterien.GetWert("vorhanden"), "1");
    P("ALLGEMEIN.BERECHNUNG_VE").SetInhalt("0");
    EXPECT_FALSE(P("ALLGEMEIN.MIT_E").GetSichtbar());
    EXPECT_EQ(a->Eintraege().Export("Exp_Ve")->Kriterien.GetWert("vorhanden"), "0");
}

// The general print block's lines of the counter order and the large-print
// count; empty when the order is not adjustable.
TListe anzeigeZeilen(fw::TModul& m) {
    // Searches each line of the first print block for a caption enclosed in semicolons and keeps
    // the text from the caption on, so whatever the block puts in front is cut off. A module
    // without print blocks gives an empty list as well.
    TListe zeilen, gefunden;
    fw::TDruckbloecke bloecke = m.GetDruckbloecke(1);
    if (!bloecke.empty()) bloecke.front()->ZeilenSammeln("", zeilen);
    for (const std::string& z : zeilen)
        for (const char* caption : {";Reihenfolge der Zähleranzeige;", ";Zahl der Zähler in großer Schrift;"})
            if (const std::size_t k = z.find(caption); k != std::string::npos) gefunden.push_back(z.substr(k + 1));
    return gefunden;
}

TEST_F(Allgemein, TheCounterOrderIsPrintedWithTheTextsOfItsCounters) {
    struct TFall {
        TEdition Edition;
        // Null also keeps the loop from looking up a parameter that the edition lacks, which would
        // fail the case.
        const char* Einstellbar;  // null: the edition has no switch
        bool Coriolis, Fest;      // Fest: the large-print count is fixed
        TListe Zeilen;
    };
    // All six counters are printed in the stored order "612354", although no case switches a
    // computation on; the dialog would list only Vu and Vo.
    const TListe voll{"Reihenfolge der Zähleranzeige;Vu, Vo, Vb, Vn, Masse, Energie",
                      "Zahl der Zähler in großer Schrift;2"};
    const TFall faelle[] = {
        {TEdition::convmod_205, "1", false, false, voll},
        {TEdition::convmod_205, "1", true, false,
         {"Reihenfolge der Zähleranzeige;mu, mo, Vb, Vn, Masse, Energie", "Zahl der Zähler in großer Schrift;2"}},
        {TEdition::convmod_205, "0", false, false, {}},
        {TEdition::convmod_201, "1", false, false, voll},
        {TEdition::convmod_109, nullptr, false, false, voll},
        {TEdition::convmod_109, nullptr, false, true, {}},
    };
    for (const TFall& f : faelle) {
        // A new module for each case, so that no meter type or fixed flag carries over from the
        // one before.
        Bauen(f.Edition, 1);
        P("ALLGEMEIN.UMWERTUNG_AKTIV").SetInhalt("1");
        if (f.Einstellbar) P("ALLGEMEIN.ANZEIGE_EINSTELLBAR").SetInhalt(f.Einstellbar);
        if (f.Coriolis) P("ALLGEMEIN.CORIOLISZAEHLER").SetInhalt("1");
        P("ALLGEMEIN.ANZAHLGROSS").SetInhalt("2");
        P("ALLGEMEIN.ANZAHLGROSS").SetZugriffsflag(0, f.Fest);
        reihenfolgeSetzen("612354");
        EXPECT_EQ(anzeigeZeilen(*m), f.Zeilen) << static_cast<int>(f.Edition) << " " << f.Coriolis << f.Fest;
    }
}

} // namespace
