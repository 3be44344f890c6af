// The monitoring module in process: record sizes and items from the module's
// description, single messages, groups and the switches.
#include "plugins/supvmod/u_improzess.h"

#include "framework/testing/improzess.h"
#include "framework/testing/modal.h"
#include "framework/umemstream.h"
#include "framework/umeldung.h"
#include "framework/testing/tempordner.h"
#include "framework/uparamitem.h"
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QTableWidget>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace supvmod;

// Fixture giving each test its own module of edition supvmod_311, so priorities, kinds and
// switches set by one test do not reach the next. Tests change parameters through the module's
// blocks and then look at the effects on other blocks, exports, dialogs or records. The member may
// be replaced within a test, as the comparison of refused texts does with other editions.
class Supv : public ::testing::Test {
protected:
    void SetUp() override { modul = ModulImProzess(TEdition::supvmod_311); }
    // The global pointer is cleared first, so nothing can reach the module through it while the
    // module is being destroyed.
    void TearDown() override {
        fw::AktuellesModul = nullptr;
        modul.reset();
    }
    // Messages are counted from 1. The reference belongs to the current module and must not be
    // kept across a reset of it.
    TPB_DINmld& m(int n) { return *modul->Meldungen().Meldung(n); }
    std::unique_ptr<TUmwertungBetrieblichModul> modul;
};

// Sizes from the record layout: head 10 bytes, 6 per item head, and the value
// widths (byte/bool 1, word 2, dword 4, fixed point 5, reference 8, export 12,
// import 20, string 32).
TEST_F(Supv, RecordsHaveTheSizesAndOrderOfTheDeviceImage) {
    // Each pair is the record's kind and its length. Example: DSfG-Referenzen has 10 for the head,
    // 5 * 6 for item heads, 8 for a reference and 4 flags of one byte, 52 in total; the sums come
    // to 10 + 144 + 2 + 264 = 420. Group and message numbers are appended straight to the name, so
    // DIN1923532 is group 32.
    const std::map<std::string, std::pair<int, int>> soll = {
        {"Schiene2", {1, 104}}, {"Schiene3", {1, 104}}, {"DSfG-Referenzen", {3, 52}}, {"Schalter", {6, 325}},
        {"Archiv1", {14, 1169}}, {"Archiv8", {14, 1169}}, {"Allgemein", {8, 214}},
        {"Schleppzeiger1", {13, 134}}, {"Schleppzeiger32", {13, 134}},
        {"DIN192351", {9, 150}}, {"DIN1923532", {9, 150}}, {"Meldung1", {10, 205}}, {"Meldung64", {10, 205}},
        {"Datenpunkte zweite Schiene", {5, 10 + 24 * 6 + 2 + 22 * 12}}, {"Schmierung1", {18, 394}},
        {"Schmierung3", {18, 394}},
    };
    const auto liste = modul->GetObjektListe();
    // The terms follow the list order and give 145 records, so the last index is 144. ASSERT is
    // needed because indexes up to that are read next.
    ASSERT_EQ(liste.size(), 2u + 1 + 1 + 8 + 1 + 32 + 32 + 64 + 1 + 3);
    // The general record comes after the archives although made before them.
    const std::vector<std::pair<std::size_t, const char*>> folge = {
        {2, "DSfG-Referenzen"}, {3, "Schalter"}, {4, "Archiv1"}, {11, "Archiv8"}, {12, "Allgemein"},
        {13, "Schleppzeiger1"}, {45, "DIN192351"}, {77, "Meldung1"}, {141, "Datenpunkte zweite Schiene"},
        {142, "Schmierung1"}, {144, "Schmierung3"}};
    for (const auto& [i, name] : folge) EXPECT_EQ(liste.at(i)->Name, name) << i;
    // Counts the table entries that were found; without it a renamed record would be skipped by
    // the loop and the test would still pass.
    int geprueft = 0;
    for (auto* o : liste) {
        const auto it = soll.find(o->Name);
        if (it == soll.end()) continue;
        ++geprueft;
        EXPECT_EQ(o->Bedeutung, it->second.first) << o->Name;
        EXPECT_EQ(o->GetBinaerLaenge(), it->second.second) << o->Name;
    }
    EXPECT_EQ(geprueft, 16);
    // The sums keep Qb before Qn; a channel's items follow each other.
    const std::string text = fwtest::RecordsText(*modul);
    EXPECT_LT(text.find("ExpSumme_Qb"), text.find("ExpSumme_Qn"));
    EXPECT_LT(text.find("OhneNK_1"), text.find("Kanal_2"));
    EXPECT_LT(text.find("Exp_Schalter5"), text.find("Zugriffsschutz1"));
    EXPECT_EQ(modul->GetSektionsPrefix(), "S-UPV");
    EXPECT_EQ(modul->GetModulBezeichnung(), "Überwachung");
}

// Priorities are a gapless ranking: moving message 2 from 2 to 4 pulls messages 3 and 4 up by one
// and leaves message 1 alone.
TEST_F(Supv, APriorityMoveShiftsTheOthersAndBadPrioritiesAreRefused) {
    // The ranking is read after an update, where each of the first messages has its own number as
    // priority.
    modul->Aktualisieren();
    for (int n = 1; n <= 4; ++n) ASSERT_EQ(m(n).Prioritaet(), n);
    m(2).Prio.SetInhalt("4");
    EXPECT_EQ(m(1).Prioritaet(), 1);
    EXPECT_EQ(m(2).Prioritaet(), 4);
    EXPECT_EQ(m(3).Prioritaet(), 2);
    EXPECT_EQ(m(4).Prioritaet(), 3);
    // The sorted list counts from 0, so priority 4 sits at index 3.
    EXPECT_EQ(modul->Meldungen().Sortiert()[3], &m(2));
    // 65537 has 1 in its low 16 bits: refused as a whole, nothing moves.
    for (const char* t : {"0", "65", "x", "65537", "-3"}) {
        // Message 3 holds 2 from the move above, so an accepted text would show either in its own
        // priority or in that of message 1. With 64 messages 65 is just out of range.
        m(3).Prio.SetInhalt(t);
        EXPECT_EQ(m(3).Prioritaet(), 2) << t;
        EXPECT_EQ(m(1).Prioritaet(), 1) << t;
    }
}

// Setting the kind renames the block, changes its caption and default text and switches the rows
// that belong to the kind.
TEST_F(Supv, TheKindShowsItsParametersCaptionAndName) {
    m(7).ArtSetzen(11);
    EXPECT_EQ(m(7).Name, "BED_HINWEISGRENZE7");
    EXPECT_EQ(m(7).GetBezeichnung(), "Grenzwert Nr.7");
    EXPECT_EQ(m(7).RefString.GetInhalt(), "Grenzwert Nr.7");
    EXPECT_TRUE(m(7).ObenGrenze.GetSichtbar());
    EXPECT_FALSE(m(7).Durchfluss.GetSichtbar());
    EXPECT_EQ(modul->SucheObjekt("Meldung7")->Bedeutung, 11);
    // Parameter names stay those of creation.
    EXPECT_EQ(m(7).RefString.Name, "BED_MELDUNG7.REFSTRING");

    m(5).ArtSetzen(16);
    EXPECT_TRUE(m(5).GrenzwertOLP.GetSichtbar());
    // A range limit has its hysteresis in unit 12, percent, whatever the limit itself is measured
    // in.
    EXPECT_EQ(m(5).Hysterese.Einheit, 12);
    // The upper bound has to be in place first, because the lower limit is checked against it when
    // it is set.
    m(5).GrenzwertOLP.SetInhalt("10");
    m(5).Grenzwert.SetInhalt("20");  // above the upper bound
    // rfind with position 0 tests for a prefix: the limit must not start with 20, whatever
    // decimals the item adds.
    EXPECT_NE(m(5).Grenzwert.GetInhalt().rfind("20", 0), 0u);
    // A plain limit takes the same value.
    m(7).Grenzwert.SetInhalt("20");
    // Kind 11 has no upper bound to obey, so the refusal above comes from the range kind and not
    // from the number.
    EXPECT_EQ(m(7).Grenzwert.GetInhalt().rfind("20", 0), 0u);
    // Unknown kinds are plain messages.
    m(9).ArtSetzen(13);
    // Kind 13 is not a message kind and falls back to 10, with the block's name following.
    EXPECT_EQ(m(9).Art(), 10);
    EXPECT_EQ(m(9).Name, "BED_MELDUNG9");
}

// The last part of a source or flow text is its unit number. Kinds 11 and 16 take the limit's unit
// from the source, kind 15 from the flow after turning a rate into its quantity, such as 38 into
// 37.
TEST_F(Supv, LimitUnitsFollowTheSourceOrTheFlow) {
    struct TFall {
        int Art;
        const char *Quelle, *Durchfluss;
        int Grenzwert, Hysterese;
    };
    const TFall faelle[] = {
        {15, "0.0.0", "1.7.38", 37, 0},  // kg/h gives kg
        {15, "0.0.0", "1.7.4", 9, 0},    // m³/h gives m³
        {15, "0.0.0", "1.7.14", 7, 0},   // the power unit gives the energy unit
        {11, "1.5.3", "0.0.0", 3, 3},
        {16, "1.5.3", "0.0.0", 3, 12},   // a range limit keeps its hysteresis in %
    };
    // The counter rises before use, so the cases run on messages 11 to 15 and none inherits the
    // kind or source of another.
    int n = 10;
    for (const auto& f : faelle) {
        auto& b = m(++n);
        b.ArtSetzen(f.Art);
        b.Quelle.SetInhaltDirekt(f.Quelle);
        b.Durchfluss.SetInhaltDirekt(f.Durchfluss);
        // The units are worked out in this update from kind, source and flow, so these three have
        // to be set before it.
        b.Aktualisieren();
        EXPECT_EQ(b.Grenzwert.Einheit, f.Grenzwert) << f.Quelle << " " << f.Durchfluss;
        // The upper bound shares the limit's unit even for kinds that do not show it.
        EXPECT_EQ(b.GrenzwertOLP.Einheit, f.Grenzwert) << f.Quelle << " " << f.Durchfluss;
        EXPECT_EQ(b.Hysterese.Einheit, f.Hysterese) << f.Quelle << " " << f.Durchfluss;
    }
}

// A source in another temperature unit moves the limit by the offset; the
// hysteresis is a span and only scales.
TEST_F(Supv, TheHysteresisFollowsATemperatureSourceAsASpan) {
    modul->SetGeladen(true);
    auto& b = m(16);
    b.ArtSetzen(11);
    b.Quelle.SetInhalt("1.5.3");
    b.Grenzwert.SetInhalt("10");
    b.Hysterese.SetInhalt("2");
    // Changing the source from unit 3 to 31 converts values already entered: the limit goes from
    // 10 to 10 + 273,15 = 283,15, while a difference of 2 degrees stays 2 because both units have
    // steps of the same size.
    b.Quelle.SetInhalt("1.6.31");
    EXPECT_EQ(b.Grenzwert.Einheit, 31);
    EXPECT_EQ(b.Hysterese.Einheit, 31);
    EXPECT_EQ(b.Grenzwert.GetInhalt(), "283,15");
    EXPECT_EQ(b.Hysterese.GetInhalt(), "2");
}

TEST_F(Supv, AShortLogbookNumberBecomes2000) {
    // The short numbers are put in directly and corrected by the following update, in messages and
    // groups alike; 999 shows that three digits are still too short.
    m(1).LogbuchNr.SetInhaltDirekt("12");
    modul->Gruppen().Gruppe(3)->LogbuchNr.SetInhaltDirekt("999");
    modul->Aktualisieren();
    EXPECT_EQ(m(1).LogbuchNr.GetInhalt(), "2000");
    EXPECT_EQ(modul->Gruppen().Gruppe(3)->LogbuchNr.GetInhalt(), "2000");
}

TEST_F(Supv, ABinaryRecordOfAnyKindIsTakenWithItsKind) {
    // The cast is valid because message records are made as TPO_DINmld; it is needed to reach the
    // setter for the kind.
    auto* quelle = static_cast<TPO_DINmld*>(modul->SucheObjekt("Meldung1"));
    quelle->SetMeldungsart(15);
    // The buffer is sized from the record itself, after its kind was set, and must outlive the
    // streams that work on it.
    std::vector<std::uint8_t> puffer(static_cast<std::size_t>(quelle->GetBinaerLaenge()));
    fw::TKivoMemoryStream s(puffer.data(), static_cast<std::int64_t>(puffer.size()));
    quelle->SchreibeBinaer(s);
    // The target stands alone, outside a module, so the kind it ends with can come only from the
    // bytes read.
    TPO_DINmld ziel("Ziel", EditionVon(TEdition::supvmod_311));
    // Writing left the position at the end; without going back the read would find no data.
    s.SetPosition(0);
    ASSERT_TRUE(ziel.LeseBinaer(s));
    EXPECT_TRUE(ziel.Gefuellt);
    EXPECT_EQ(ziel.Bedeutung, 15);
    // A truncated record is a failure, not a crash.
    fw::TKivoMemoryStream kurz(puffer.data(), 20);
    TPO_DINmld z2("Z2", EditionVon(TEdition::supvmod_311));
    EXPECT_FALSE(z2.LeseBinaer(kurz));
}

// An opened parameter file gives each message the kind it names when the
// edition knows it: the block shows the kind's rows, and the next save and
// image carry the kind, which a fresh module reads back.
TEST(SupvArten, AnOpenedFileGivesTheMessagesTheKindsOfTheirEdition) {
    // Kind 13 is unknown to both editions and 10 is the plain message; the other four separate the
    // editions.
    const int inDatei[] = {11, 12, 15, 16, 13, 10};
    std::string text;
    for (int n = 1; n <= 6; ++n)
        text += "[S-UPV_Meldung" + std::to_string(n) + "]\r\nBedeutung=" + std::to_string(inDatei[n - 1]) + "\r\n";
    const std::string datei = fwtest::TempDatei("para.kvp");
    fwtest::DateiSchreiben(datei, text);
    // The older edition knows 11 and 12 but not 15 and 16, so those become plain messages there.
    // Message 7 has no section and keeps 10.
    const struct {
        TEdition Edition;
        std::vector<int> Arten;  // messages 1 to 7 (7 has no section)
    } faelle[] = {
        {TEdition::supvmod_311, {11, 12, 15, 16, 10, 10, 10}},
        {TEdition::supvmod_203, {11, 12, 10, 10, 10, 10, 10}},
    };
    for (const auto& f : faelle) {
        const int ed = static_cast<int>(f.Edition);
        auto modul = ModulImProzess(f.Edition);
        platform::IniFile ini(datei);
        ASSERT_TRUE(modul->LeseIni(ini, 1)) << ed;
        // The update carries the kinds that were read into the message blocks, so it has to run
        // before kind and visible rows are checked.
        modul->Aktualisieren();
        auto aus = platform::IniFile::emptyOn(fwtest::TempDatei("aus.kvp"));
        modul->SchreibeIni(aus, 1);
        for (int n = 1; n <= 7; ++n) {
            // Messages count from 1 and the vector from 0.
            const int art = f.Arten[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(modul->Meldungen().Meldung(n)->Art(), art) << ed << " " << n;
            // The limit row is hidden for a plain message and shown for the four other kinds, so
            // its visibility tells whether the kind reached the block.
            EXPECT_EQ(modul->Meldungen().Meldung(n)->Grenzwert.GetSichtbar(), art != 10) << ed << " " << n;
            // The empty default makes a missing key fail, since no kind is written as empty text.
            EXPECT_EQ(aus.readString("S-UPV_Meldung" + std::to_string(n), "Bedeutung", ""), std::to_string(art))
                << ed << " " << n;
        }
        // The image is taken while the module still exists; the fresh one then has nothing but
        // these bytes to learn the kinds from.
        const std::vector<std::uint8_t> bild = BinaerBild(*modul);
        fw::AktuellesModul = nullptr;
        modul.reset();
        auto frisch = ModulImProzess(f.Edition);
        ASSERT_TRUE(frisch->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size()))) << ed;
        frisch->Aktualisieren();
        for (int n = 1; n <= 7; ++n) {
            const int art = f.Arten[static_cast<std::size_t>(n - 1)];
            EXPECT_EQ(frisch->SucheObjekt("Meldung" + std::to_string(n))->Bedeutung, art) << ed << " " << n;
            EXPECT_EQ(frisch->Meldungen().Meldung(n)->Art(), art) << ed << " " << n;
        }
        EXPECT_EQ(BinaerBild(*frisch), bild) << ed;

        // A record of no message kind leaves a message its own kind.
        auto* schlepp = frisch->SucheObjekt("Schleppzeiger1");
        // A drag pointer record has kind 13 and its own length of 134 bytes, so it stands for a
        // record that is well formed but not a message.
        std::vector<std::uint8_t> fremd(static_cast<std::size_t>(schlepp->GetBinaerLaenge()));
        fw::TKivoMemoryStream s(fremd.data(), static_cast<std::int64_t>(fremd.size()));
        schlepp->SchreibeBinaer(s);
        s.SetPosition(0);
        auto* meldung = frisch->SucheObjekt("Meldung1");
        // Cleared by hand, so that a flag left from reading the image cannot be taken for a result
        // of the next read.
        meldung->Gefuellt = false;
        // A foreign kind is not a read error for the single record: the call returns true and the
        // record stays unfilled. Refusing a whole image over such a kind happens when the module
        // reads it.
        EXPECT_TRUE(meldung->LeseBinaer(s));
        EXPECT_FALSE(meldung->Gefuellt);
        EXPECT_EQ(meldung->Bedeutung, 11) << ed;
        fw::AktuellesModul = nullptr;
    }
}

// A group's name feeds its export captions and the membership lists; the switch for extended
// functions hides both messages and groups and withdraws the group exports.
TEST_F(Supv, GroupNamesAndTheExtendedFunctionsSwitch) {
    modul->Aktualisieren();
    auto* g3 = modul->Gruppen().Gruppe(3);
    EXPECT_EQ(g3->GetBezeichnung(), "Gruppe Nr.3");
    g3->RefString.SetInhalt("Druck");
    EXPECT_EQ(g3->Exporte[0]->GetBezeichnung(), "Sammelmeldung Druck");
    // Group n is bit n - 1 of a membership mask, so group 3 is entry 2 here and the value 4 below.
    EXPECT_EQ(modul->GruppenNamenListe()[2], "2=Druck");

    // Only visible messages are listed.
    m(1).InGruppe.SetInhalt("4");
    EXPECT_EQ(modul->Meldungen().GruppenMeldungen(3), "");
    // Inserting shows the hidden message at the given priority and keeps its membership, so the
    // group now lists it.
    ASSERT_TRUE(modul->Meldungen().MeldungEinfuegen(10, 1));
    EXPECT_TRUE(m(1).GetSichtbar());
    EXPECT_EQ(modul->Meldungen().GruppenMeldungen(3), "Meldung Nr.1");

    modul->ErweiterteFunktionenSetzen(false);
    EXPECT_FALSE(modul->Meldungen().GetSichtbar());
    EXPECT_FALSE(modul->Gruppen().GetSichtbar());
    EXPECT_EQ(g3->Exporte[2]->Kriterien.GetWert("vorhanden"), "0");
}

// A comparison needs two addresses other than 0. With both set the kind and the minimum flow
// appear, and the time and the deviation only if it also runs automatically; the addresses stay
// visible so that they can be entered.
TEST_F(Supv, AddressAndAutomaticRulesOfAMeterComparison) {
    auto& s = modul->Schiene(1);
    // Rails count from 1 here, but their names start at 2: index 1 is SCHIENE2 and index 2 is
    // Schiene3.
    EXPECT_EQ(s.Eadr1.Name, "SCHIENE2.EADR1");
    EXPECT_EQ(modul->Schiene(2).Eadr1.ObjektName, "Schiene3");
    struct TFall {
        const char *E1, *E2, *Auto;
        bool Art, Zeit;
    };
    const TFall faelle[] = {
        {"65", "0", "0", false, false}, {"0", "66", "1", false, false},
        {"65", "66", "0", true, false}, {"65", "66", "1", true, true},
    };
    // Each case sets the switch and both addresses, so nothing carries over from the case before.
    for (const auto& f : faelle) {
        s.Automatisch.SetInhalt(f.Auto);
        s.Eadr1.SetInhalt(f.E1);
        s.Eadr2.SetInhalt(f.E2);
        s.Aktualisieren();
        const std::string fall = std::string(f.E1) + "/" + f.E2 + "/" + f.Auto;
        EXPECT_EQ(s.Vergleichsart.GetSichtbar(), f.Art) << fall;
        EXPECT_EQ(s.QnMin.GetSichtbar(), f.Art) << fall;
        EXPECT_EQ(s.Zeit.GetSichtbar(), f.Zeit) << fall;
        EXPECT_EQ(s.MaxAbweichung.GetSichtbar(), f.Zeit) << fall;
        EXPECT_TRUE(s.Eadr1.GetSichtbar());
        EXPECT_EQ(s.IstAktiv(), f.Art) << fall;
    }
    // The invalid comparison kind is refused.
    s.Vergleichsart.SetInhalt("2");
    // The 2 was accepted while the comparison was in use, and the refused 0 leaves it standing.
    s.Vergleichsart.SetInhalt("0");
    EXPECT_EQ(s.Vergleichsart.GetInhalt(), "2");
}

// Visibility and exports move together: hiding a block sets the criterion "vorhanden" of its
// exports to 0, and showing it sets 1 again. These changes take effect on setting the switch, with
// no separate update.
TEST_F(Supv, NotQueryingTheConvertersHidesRailsAndSumsAndTheirExports) {
    modul->DSfG().MUnichtAnfragen.SetInhalt("1");
    EXPECT_FALSE(modul->Schiene(1).GetSichtbar());
    EXPECT_FALSE(modul->Schiene(2).GetSichtbar());
    EXPECT_FALSE(modul->Zusatz().GetSichtbar());
    EXPECT_EQ(modul->Schiene(2).Exporte[1]->Kriterien.GetWert("vorhanden"), "0");
    // Index 21 is the last of the 22 sum exports, so the whole list is switched and not just its
    // start.
    EXPECT_EQ(modul->Zusatz().Exporte[21]->Kriterien.GetWert("vorhanden"), "0");
    modul->DSfG().MUnichtAnfragen.SetInhalt("0");
    EXPECT_TRUE(modul->Zusatz().GetSichtbar());
    EXPECT_EQ(modul->Zusatz().Exporte[0]->Kriterien.GetWert("vorhanden"), "1");
    // The general exports stay offered whatever the switches say.
    modul->Allgemein()->ErweiterteFunkt.SetInhalt("0");
    EXPECT_FALSE(modul->Allgemein()->GetSichtbar());
    EXPECT_EQ(modul->Allgemein()->Exporte[4]->Kriterien.GetWert("Art"), "1");
    EXPECT_EQ(modul->Allgemein()->Exporte[4]->Kriterien.GetWert("vorhanden"), "1");
    modul->Allgemein()->ErweiterteFunkt.SetInhalt("1");
    EXPECT_TRUE(modul->Meldungen().GetSichtbar());
}

TEST_F(Supv, AStandardValuesReadTakesTheKindsOfTheMessages) {
    const std::string datei = fwtest::TempDatei("standard.kvp");
    // Covers a known kind, an unknown one, a text that is no number and, with message 9, a known
    // kind after sections that were not usable.
    fwtest::DateiSchreiben(datei, "[S-UPV_Meldung5]\nBedeutung=16\n[S-UPV_Meldung6]\nBedeutung=13\n"
                                  "[S-UPV_Meldung7]\nBedeutung=x\n[S-UPV_Meldung9]\nBedeutung=11\n");
    platform::IniFile ini(datei);
    modul->LeseIni(ini, 4);
    modul->Aktualisieren();
    EXPECT_EQ(m(5).Art(), 16);
    EXPECT_TRUE(m(5).GrenzwertOLP.GetSichtbar());
    EXPECT_EQ(m(6).Art(), 10);
    EXPECT_EQ(m(7).Art(), 10);
    EXPECT_EQ(m(9).Art(), 11);
    // The name follows the kind here too, so reading has the same effect on the block as setting
    // the kind directly.
    EXPECT_EQ(m(9).Name, "BED_HINWEISGRENZE9");
}

// The new message takes the priority of the selected row, and the messages from there on move back
// by one. The block used is the next hidden one, message 3, and not the one at that position.
TEST_F(Supv, ANewLimitBeforeTheSecondMessageMovesTheOthers) {
    modul->Aktualisieren();
    auto& ml = modul->Meldungen();
    ASSERT_TRUE(ml.MeldungEinfuegen(10, 1));
    ASSERT_TRUE(ml.MeldungEinfuegen(10, 2));
    ASSERT_EQ(ml.AnzahlSichtbar(), 2);
    std::vector<std::string> zeilen;
    // The answer must be prepared before OnDialog, which does not return until the dialog is
    // closed. Widgets are found by object name, so renaming one in the dialog breaks this test.
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* liste = w->findChild<QListWidget*>("PrioList");
        for (int i = 0; i < liste->count(); ++i) zeilen.push_back(liste->item(i)->text().toStdString());
        w->findChild<QAbstractButton*>("optTyp1")->click();
        // Row 1 is message 2, so the new one goes in front of it: message 3 gets priority 2 and
        // message 2 gets 3. The last row stands for appending at the end.
        liste->setCurrentRow(1);
        w->findChild<QAbstractButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(ml.OnDialog(false));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Meldung Nr.1", "Meldung Nr.2", "ans Ende stellen"}));
    EXPECT_EQ(ml.AnzahlSichtbar(), 3);
    EXPECT_EQ(m(3).Art(), 11);
    EXPECT_EQ(m(3).Prioritaet(), 2);
    EXPECT_EQ(m(2).Prioritaet(), 3);
    EXPECT_EQ(ml.Sortiert()[1], &m(3));
    // Cancelled: nothing added.
    fwtest::ModalBeantworten([](QWidget* w) { w->findChild<QAbstractButton*>("cPbAbbrechen")->click(); });
    EXPECT_FALSE(ml.OnDialog(false));
    EXPECT_EQ(ml.AnzahlSichtbar(), 3);
    // With true nothing can be added; no answer is prepared for this call.
    EXPECT_FALSE(ml.OnDialog(true));
}

// A deleted message is hidden, becomes a plain one again and is ranked behind those still visible:
// with three shown, message 1 goes to 3 and message 2 moves up to 1.
TEST_F(Supv, DeletingAsksAndMovesTheMessageBehindTheVisibleOnes) {
    modul->Aktualisieren();
    auto& ml = modul->Meldungen();
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(ml.MeldungEinfuegen(11, i));
    // Result 7 declines the question and must leave the message as it is; 6 below confirms it.
    fwtest::ModalBeantworten([](QWidget* w) { qobject_cast<QDialog*>(w)->done(7); });
    EXPECT_FALSE(m(1).OnDialog(false));
    EXPECT_TRUE(m(1).GetSichtbar());
    fwtest::ModalBeantworten([](QWidget* w) { qobject_cast<QDialog*>(w)->done(6); });
    EXPECT_TRUE(m(1).OnDialog(false));
    EXPECT_FALSE(m(1).GetSichtbar());
    EXPECT_EQ(m(1).Art(), 10);
    EXPECT_EQ(m(1).Prioritaet(), 3);
    EXPECT_EQ(m(2).Prioritaet(), 1);
}

TEST_F(Supv, WithAllMessagesVisibleOnlyTheMessageAppears) {
    modul->Aktualisieren();
    auto& ml = modul->Meldungen();
    // Fills all 64 places, so no hidden message is left that a new one could use.
    for (int i = 1; i <= 64; ++i) ASSERT_TRUE(ml.MeldungEinfuegen(10, i));
    std::string text;
    // The box is confirmed and its text kept; it comes in place of the dialog, which is why no
    // dialog answer is prepared.
    fwtest::MeldungBestaetigen(&text);
    EXPECT_FALSE(ml.OnDialog(false));
    EXPECT_EQ(text, "Alle Einzelmeldungen sind belegt.\nBitte zuerst eine andere Meldung löschen!");
}

// A bit list keeps a number and shows the texts of its set bits, joined by commas: 5 is bits 0 and
// 2. Text that is no number and a value without set bits both give an empty text.
TEST_F(Supv, BitListsShowTheTextsOfTheirSetBits) {
    auto& bei = modul->Gruppen().Gruppe(1)->AttBei;
    EXPECT_EQ(bei.InhaltZuText("5"), "irgendeine Meldung kommt, Gruppenmeldung kommt");
    EXPECT_EQ(bei.InhaltZuText("x"), "");
    EXPECT_EQ(bei.InhaltZuText("0"), "");
    const auto vorher = bei.Bits().size();
    // Entries need the form number=text with a bit from 0 to 31; the three here break the range at
    // each end or lack the sign, and the list must not grow.
    bei.BitHinzufuegen("32=zu weit");
    bei.BitHinzufuegen("ohne Gleichheitszeichen");
    bei.BitHinzufuegen("-1=negativ");
    EXPECT_EQ(bei.Bits().size(), vorher);
    // Renaming a group renames the text of that bit in every membership list.
    modul->Gruppen().Gruppe(3)->RefString.SetInhalt("Temperatur");
    EXPECT_EQ(m(17).InGruppe.InhaltZuText("4"), "Temperatur");
    // 6 is bits 1 and 2, groups 2 and 3, which shows a default name beside the changed one.
    EXPECT_EQ(m(1).InGruppe.InhaltZuText("6"), "Gruppe Nr.2, Temperatur");
}

TEST_F(Supv, TheBitDialogDropsBitsWithoutEntryAndReadOnlyOnlyCancels) {
    auto& bei = modul->Gruppen().Gruppe(2)->AttBei;
    // The value starts with one bit the dialog can show and one it cannot.
    bei.SetInhalt(std::to_string((1u << 20) | 1u));  // bit 20 has no text
    std::vector<std::string> gezeigt;
    fwtest::ModalBeantworten([&](QWidget* w) {
        auto* l = w->findChild<QListWidget*>("cOptions");
        // A plus marks a ticked row, so text and state are checked together.
        for (int i = 0; i < l->count(); ++i)
            gezeigt.push_back(l->item(i)->text().toStdString() + (l->item(i)->checkState() == Qt::Checked ? "+" : ""));
        l->item(3)->setCheckState(Qt::Checked);
        w->findChild<QAbstractButton*>("cPbOk")->click();
    });
    ASSERT_TRUE(bei.OnDialog(false));
    EXPECT_EQ(gezeigt.front(), "irgendeine Meldung kommt+");
    EXPECT_EQ(gezeigt.back(), "Gruppenmeldung geht");
    // Row 0 stays ticked and row 3 is added, 1 + 8 = 9. Bit 20 is gone because the result is built
    // from the rows shown.
    EXPECT_EQ(bei.GetInhalt(), "9");

    // Starts as true, so the check below also fails if the handler never ran.
    bool okAktiv = true;
    fwtest::ModalBeantworten([&](QWidget* w) {
        okAktiv = w->findChild<QAbstractButton*>("cPbOk")->isEnabled();
        w->findChild<QAbstractButton*>("cPbAbbrechen")->click();
    });
    EXPECT_FALSE(bei.OnDialog(true));
    EXPECT_FALSE(okAktiv);
    EXPECT_EQ(bei.GetInhalt(), "9");
}

// The heading of a message already carries its kind, name and logbook number, so these are not
// repeated as rows; values that are unset or do not say enough alone are left out.
TEST_F(Supv, PrintOfALimitMessageGroupsAndRails) {
    modul->Aktualisieren();
    auto& ml = modul->Meldungen();
    ASSERT_TRUE(ml.MeldungEinfuegen(11, 1));
    m(1).RefString.SetInhalt("Druck hoch");
    m(1).LogbuchNr.SetInhalt("2100");
    m(1).InGruppe.SetInhalt("1");
    // The card is set without a channel at first: neither value is printed alone, and once the
    // channel is there both share one row.
    m(1).DSfGKarte.SetInhalt("3");
    auto* g1 = modul->Gruppen().Gruppe(1);
    // The type switches the group on; groups without it are missing from the print.
    g1->MeldeTyp.SetInhalt("1");
    g1->RefString.SetInhalt("Druck");

    auto l = DruckZeilen(*modul);
    const std::string kopf = "Einzelmeldungen.Grenzwert \"Druck hoch\" (Logbuchnr. 2100)";
    EXPECT_TRUE(ZeileMit(l, kopf + ";Quelle;")) << fw::ListenText(l);
    for (const char* weg : {";Name;", ";Logbuch-Nr.;", ";DSfG-Repräsentation Karte;", ";DSfG-Repräsentation Kanal;",
                            ";Gruppenzugehörigkeit;", ";als oberer Grenzwert;", ";DSfG-Repräsentation;"})
        EXPECT_FALSE(ZeileMit(l, kopf + weg)) << weg;
    m(1).DSfGKanal.SetInhalt("7");
    l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, kopf + ";DSfG-Repräsentation;Karte 3, Kanal 7")) << fw::ListenText(l);

    // Only group 1 is switched on; it lists its message.
    EXPECT_TRUE(ZeileMit(l, "Meldegruppen.Gruppe \"Druck\" (Logbuchnr. 2000);Enthaltene Meldungen;Druck hoch"));
    EXPECT_FALSE(ZeileMit(l, "Gruppe Nr.2"));
    // No rail is in use: the parameter block prints nothing.
    EXPECT_FALSE(ZeileMit(l, "Parameter."));
    modul->Schiene(1).Eadr1.SetInhalt("65");
    modul->Schiene(1).Eadr2.SetInhalt("66");
    // The rail prints once both addresses are set, and an address appears as its character: 65 is
    // A.
    EXPECT_TRUE(ZeileMit(DruckZeilen(*modul), "Parameter.Zählervergleich 1;EADR erster Umwerter;A"));
}

// Closing the display only hides it: the module keeps the object and hands out the same pointer,
// so the window can be shown again and the pointer stays valid after close.
TEST_F(Supv, TheMessageDisplayIsMadeOnFirstUseAndClosingHidesIt) {
    EXPECT_EQ(modul->MeldungsAnzeige(), nullptr);
    modul->Aktualisieren();
    modul->Meldungen().MeldungEinfuegen(12, 1);
    modul->MeldungsAnzeigeZeigen();
    auto* a = modul->MeldungsAnzeige();
    ASSERT_NE(a, nullptr);
    // One heading row plus 64 messages; the message of priority 1 is in row 1.
    EXPECT_EQ(a->Grid->rowCount(), 65);
    EXPECT_EQ(a->ZellText(0, 3), "belegt");
    EXPECT_EQ(a->ZellText(1, 1), "12");
    EXPECT_EQ(a->ZellText(1, 2), "Gradient Nr.1");
    EXPECT_EQ(a->ZellText(1, 3), "");
    a->close();
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(modul->MeldungsAnzeige(), a);
}

TEST_F(Supv, AFullSetPrintsEveryUsedMessageAndGroup) {
    VollerSatz(*modul, 64);
    EXPECT_EQ(modul->Meldungen().AnzahlSichtbar(), 64);
    const auto l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, "Einzelmeldungen.Grenzwert \"Grenzwert Nr.63\" (Logbuchnr. 2000)"));
    // The set spreads the messages over 32 groups in turn, so group 32 holds messages 32 and 64.
    EXPECT_TRUE(ZeileMit(l, "Meldegruppen.Gruppe \"Gruppe Nr.32\" (Logbuchnr. 2000);Enthaltene Meldungen;"
                            "Meldung Nr.32,Meldung Nr.64"));
}

// A text the item refuses leaves what setting the content held leaves; one it
// takes in another form acts as that form.
TEST_F(Supv, ATextActsAsWhatTheItemMakesOfIt) {
    // Each case names a parameter to set beforehand, then the one under test with its odd text and
    // the text it should be equal to.
    struct Fall {
        TEdition Edition;
        const char *VorherName, *VorherText, *Name, *Text, *Gleich;  // Gleich null: the content held
    };
    const Fall faelle[] = {
        {TEdition::supvmod_311, "DSFG_REFERENZEN.MUNICHTANFRAGEN", "1", "DSFG_REFERENZEN.MUNICHTANFRAGEN", "abc", "0"},
        {TEdition::supvmod_311, "SCHLEPPZEIGER1.QUELLE", "5.1.3", "SCHLEPPZEIGER1.IS_COUNTER", "abc", nullptr},
        {TEdition::supvmod_311, "SCHLEPPZEIGER1.QUELLE", "5.1.3", "SCHLEPPZEIGER1.IS_COUNTER", "00", "0"},
        {TEdition::supvmod_302, "SUMZAEHLER1.IMP_DURCHFLUSS1", "5.1.4", "SUMZAEHLER1.EINHEITENTYP", "abc", nullptr},
        {TEdition::supvmod_302, "SUMZAEHLER1.IMP_DURCHFLUSS1", "5.1.4", "SUMZAEHLER1.EINHEITENTYP", "00", "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Name) + " = " + f.Text);
        std::string zustand[2];
        // Both runs start from a new module, so the states differ only by the text set: run 0
        // takes the odd text, run 1 its equivalent.
        for (int i = 0; i < 2; ++i) {
            fw::AktuellesModul = nullptr;
            modul.reset();
            modul = ModulImProzess(f.Edition);
            modul->Aktualisieren();
            const auto P = [&](const char* name) -> fw::TBasisParam& {
                fw::TBasisParam* p = modul->SucheParameter(name);
                // Throws because a lambda that returns a reference has nothing to return for a
                // missing parameter, and ASSERT cannot be used here.
                if (!p) throw std::runtime_error(std::string("no parameter ") + name);
                return *p;
            };
            P(f.VorherName).SetInhalt(f.VorherText);
            // Without an equivalent the second run sets the content already held, so side effects
            // of setting are the same in both runs. The test for null has to come before the
            // pointer is turned into a string.
            P(f.Name).SetInhalt(i == 0 ? f.Text : f.Gleich ? f.Gleich : P(f.Name).GetInhalt());
            zustand[i] = fwtest::ModulZustand(*modul);
        }
        // Compares the whole module state, so an effect on another block would show as well.
        EXPECT_EQ(zustand[0], zustand[1]);
    }
}

} // namespace
