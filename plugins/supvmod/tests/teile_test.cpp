// Switches, archive groups, drag pointers, lubrication and summation counters
// in process, against values written down from the module's description.
#include "plugins/supvmod/u_improzess.h"

#include "framework/data.h"
#include "framework/testing/tempordner.h"
#include "framework/uparamitem.h"
#include "framework/ustrings.h"
#include "platform/inifile.h"

#include "framework/testing/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <string>
#include <vector>

namespace {

using namespace supvmod;

// Most tests run on the 3.1.1 edition that SetUp loads. A test about another edition calls Laden
// again, which replaces the module, so references taken from the old one must not be kept across
// that call.
class Teile : public ::testing::Test {
protected:
    void Laden(TEdition e) {
        modul = ModulImProzess(e);
        // The refresh brings visibility, texts and export criteria in line with the records before
        // a test reads them.
        modul->Aktualisieren();
    }
    void SetUp() override { Laden(TEdition::supvmod_311); }
    void TearDown() override {
        // The global pointer is cleared before the module is destroyed, so it is not left pointing
        // at freed memory.
        fw::AktuellesModul = nullptr;
        modul.reset();
        // fw::Daten() outlives the fixture. Both units go back to the values the tests count on,
        // 14 for power and 7 for energy, so that a test calling ChangeEinheit does not colour the
        // next one.
        fw::Daten().AktuelleLeistungsEinheit = 14;
        fw::Daten().AktuelleEnergieEinheit = 7;
    }
    std::unique_ptr<TUmwertungBetrieblichModul> modul;
};

// Copies the "key=text" entries into a plain vector, which can be compared with a literal list and
// is printed entry by entry when a comparison fails.
std::vector<std::string> werte(const fw::TAufzaehlParameter& p) { return {p.Werte.begin(), p.Werte.end()}; }

TEST_F(Teile, SwitchesAreNamedByTheirNameOrNumber) {
    auto& s2 = *modul->Schalter(2);
    EXPECT_EQ(s2.GetBezeichnung(), "Schalter 2");
    EXPECT_EQ(s2.NameP.GetInhalt(), "Schalter 2");
    EXPECT_EQ(s2.Exporte[0]->GetBezeichnung(), "Schalter 2");
    // The leading blanks are cut, and the one edit has to reach three places: the parameter, the
    // switch's own label and the label of its export.
    s2.NameP.SetInhalt("  Tor offen");
    EXPECT_EQ(s2.GetBezeichnung(), "Tor offen");
    EXPECT_EQ(s2.NameP.GetInhalt(), "Tor offen");
    EXPECT_EQ(s2.Exporte[0]->GetBezeichnung(), "Tor offen");
    EXPECT_EQ(s2.Exporte[0]->Kriterien.GetWert("Datentyp"), "4");
    EXPECT_EQ(werte(s2.Schutz), (std::vector<std::string>{"0=ist eigenständig", "1=liegt unter Benutzerschloss",
                                                          "2=liegt unter Eichschloss"}));
    EXPECT_EQ(s2.GetKinder().size(), 2u);
}

// In 3.0.0 the numbered switches give null and one block stands in for them. It is hidden but
// still carries five exports, with the two revision switches ahead of the numbered ones.
TEST_F(Teile, TheOlderSwitchBlockIsNeverShown) {
    Laden(TEdition::supvmod_300);
    EXPECT_EQ(modul->Schalter(1), nullptr);
    auto& alt = *modul->SchalterAlt();
    EXPECT_FALSE(alt.GetSichtbar());
    EXPECT_EQ(alt.GetKinder().size(), 1u);
    std::vector<std::string> namen;
    for (auto& e : alt.Exporte) namen.push_back(e->GetBezeichnung());
    EXPECT_EQ(namen, (std::vector<std::string>{"Revisionsschalter Schiene 1", "Revisionsschalter Schiene 2",
                                               "Schalter 1", "Schalter 2", "Schalter 3"}));
}

// Interval list A: no 4 seconds, no 4 minutes; reset list B has both.
TEST_F(Teile, IntervalAndResetListsComposeTheirTexts) {
    // The key before the equals sign is a single bit, not a running number: 4096 is bit 12,
    // 8388608 is bit 23 and 2147483648 is bit 31. A position in the list therefore says nothing
    // about the key. The two extra entries of B account for 29 against 27.
    const auto a = werte(modul->Archiv(1)->Intervall);
    const auto b = werte(modul->Schlepp(1)->ResetTrigger);
    EXPECT_EQ(a.size(), 27u);
    EXPECT_EQ(b.size(), 29u);
    const std::vector<std::string> anfang = {"0=<keine>", "1=jede Sekunde", "2=alle 2 Sekunden", "4=alle 3 Sekunden"};
    EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + 4), anfang);
    // B has the 4 seconds at index 4, straight after the four entries that open A.
    EXPECT_EQ(b[4], "8=alle 4 Sekunden");
    for (const char* z : {"2048=jede Minute", "4096=alle 2 Minuten", "4194304=alle 60 Minuten", "8388608=alle 2 Stunden",
                          "2147483648=alle 24 Stunden", "536870912=zum Gastagwechsel", "1073741824=zum Gasmonatwechsel"}) {
        EXPECT_NE(std::find(a.begin(), a.end(), z), a.end()) << z;
        EXPECT_NE(std::find(b.begin(), b.end(), z), b.end()) << z;
    }
    for (const char* z : {"8=alle 4 Sekunden", "16384=alle 4 Minuten"}) {
        EXPECT_EQ(std::find(a.begin(), a.end(), z), a.end()) << z;
        EXPECT_NE(std::find(b.begin(), b.end(), z), b.end()) << z;
    }
    // The list is not sorted by key: bit 30 stands last although bit 31, the 24 hours, is in the
    // list too.
    EXPECT_EQ(a.back(), "1073741824=zum Gasmonatwechsel");
}

// Follows one channel through its three types. The type decides which links are offered, the
// choices and label of Mitteln and whether OhneNK is shown, so a change of type has to update them
// together.
TEST_F(Teile, AnArchiveChannelsTypeFollowsItsLinksDataType) {
    auto& k = modul->Archiv(1)->Kanal(3);
    EXPECT_EQ(k.Archivtyp.GetInhalt(), "0");
    EXPECT_TRUE(k.OhneNK.GetSichtbar());
    // The type lives in the link's data type.
    modul->SucheObjekt("Archiv1")->SucheItem("ImpMesswert_3")->SetAttribut("DPTyp", "1");
    // The attribute was written straight into the record, past the parameter, so the channel must
    // be refreshed before its type, lists and visibility are read.
    k.Aktualisieren();
    EXPECT_EQ(k.Archivtyp.GetInhalt(), "1");
    EXPECT_EQ(k.Archivtyp.InhaltZuText("1"), "Zählwert-Archiv");
    EXPECT_EQ(werte(k.Mitteln), (std::vector<std::string>{"0=Fortlfd. Zählerstand", "1=Original-Zählerstand"}));
    EXPECT_EQ(k.Mitteln.Bezeichnung, "Art der Aufzeichnung");
    EXPECT_FALSE(k.OhneNK.GetSichtbar());
    EXPECT_EQ(k.Messwert.MoeglicheInhalte, (fw::TStringListe{"Datentyp=1"}));

    // Choosing the type it has keeps the link; another type drops it.
    k.Messwert.SetInhalt("2.17.9");
    ASSERT_TRUE(k.Messwert.IstVerknuepft());
    k.Archivtyp.SetInhalt("1");
    EXPECT_TRUE(k.Messwert.IstVerknuepft());
    // Changing the type from 1 to 2 makes the old link unusable, because it pointed at a value of
    // data type 1 and the filter now asks for 4.
    k.Archivtyp.SetInhalt("2");
    EXPECT_FALSE(k.Messwert.IstVerknuepft());
    EXPECT_EQ(k.Archivtyp.GetInhalt(), "2");
    EXPECT_EQ(k.Messwert.MoeglicheInhalte, (fw::TStringListe{"Datentyp=4"}));
    EXPECT_EQ(k.Mitteln.Bezeichnung, "Mittelwert bilden");
    // Type numbers and data types are different numberings: type 0 goes with data type 3, type 1
    // with 1 and type 2 with 4. Code that writes one where the other belongs would offer the wrong
    // links.
    k.Archivtyp.SetInhalt("0");
    EXPECT_EQ(k.Messwert.GetDPTyp(), "3");
    EXPECT_TRUE(k.OhneNK.GetSichtbar());

    // The change threshold takes the unit at the end of the link.
    k.Messwert.SetInhalt("2.18.12");
    EXPECT_EQ(k.MaxAenderung.Einheit, 12);
    // The edit and the refresh both have to arrive at unit 12, since a link read from a file is
    // followed by a refresh and not by SetInhalt.
    k.Aktualisieren();
    EXPECT_EQ(k.MaxAenderung.Einheit, 12);
}

TEST_F(Teile, ArchiveNamesAndTheirExport) {
    auto& g = *modul->Archiv(2);
    EXPECT_EQ(g.GetBezeichnung(), "Prozesswertarchiv 2");
    EXPECT_EQ(g.RefString.GetInhalt(), "Prozesswertarchiv 2");
    g.RefString.SetInhalt("  Druecke");
    EXPECT_EQ(g.GetBezeichnung(), "Druecke");
    // Reads the record itself, to show that the trimmed name was stored and not just displayed.
    EXPECT_EQ(modul->SucheObjekt("Archiv2")->SucheItem("RefString")->AttributText("Inhalt"), "Druecke");
    EXPECT_EQ(g.Exporte[0]->GetBezeichnung(), "Druecke");
    EXPECT_EQ(g.Kanal(4).GetBezeichnung(), "Archivkanal 4");
    // All channels share the names of the group's first parameters.
    EXPECT_EQ(g.Kanal(4).RefString.Name, "Archiv2.REFSTRING");
    // Mitteln and OhneNK carry the channel number, one after an underscore and one without, while
    // Messwert and RefString have none. A search by those two names cannot tell one channel from
    // another.
    EXPECT_EQ(g.Kanal(4).Messwert.Name, "Archiv2.ImpMesswert");
    EXPECT_EQ(g.Kanal(4).Mitteln.Name, "Archiv2.Mitteln_4");
    EXPECT_EQ(g.Kanal(4).OhneNK.Name, "Archiv2.OHNE_NK4");
    // A 19-character name keeps 19.
    g.RefString.SetInhalt("abcdefghijklmnopqrstuvwxyz");
    // 26 letters go in and seven are cut off; the input is shortened, not refused.
    EXPECT_EQ(g.RefString.GetInhalt().size(), 19u);
}

TEST_F(Teile, ArchiveGroupsPrintWithAnIntervalOrATrigger) {
    auto& g = *modul->Archiv(1);
    g.RefString.SetInhalt("Zyklus");
    // A name alone does not make the group print, as neither an interval nor a trigger is set yet.
    EXPECT_FALSE(ZeileMit(DruckZeilen(*modul), "Archivgruppe \"Zyklus\""));
    // The trigger is a bit as well: 4 is bit 2, and groups count from 1, which gives group 3 in
    // the printed text.
    g.Trigger.SetInhalt("4");  // group 3
    auto l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, "Archivgruppe \"Zyklus\";zyklische Aufzeichnung;<keine>")) << fw::ListenText(l);
    EXPECT_TRUE(ZeileMit(l, "Archivgruppe \"Zyklus\";Trigger durch;Gruppe Nr.3"));
    // The name is already part of the heading of every line of the group, so it gets no line of
    // its own.
    EXPECT_FALSE(ZeileMit(l, "Archivgruppe \"Zyklus\";Name;"));
    // An unlinked channel is left out; a linked one carries its link.
    EXPECT_FALSE(ZeileMit(l, "Archivkanal"));
    g.Kanal(2).Messwert.SetInhalt("2.17.3");
    g.Kanal(2).RefString.SetInhalt("Druck");
    l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, "Archivgruppe \"Zyklus\".Druck (###IMPORT2.17.3ENDE###);Mittelwert bilden;"))
        << fw::ListenText(l);
    // Type and link get no lines of their own; the link stands in the channel's heading between
    // the import markers.
    EXPECT_FALSE(ZeileMit(l, ";Archivtyp;"));
    EXPECT_FALSE(ZeileMit(l, ";Prozesswert;"));
    // Now the other way round: with the trigger back at 0, the interval alone must be enough to
    // print the group.
    g.Trigger.SetInhalt("0");
    g.Intervall.SetInhalt("2048");
    EXPECT_TRUE(ZeileMit(DruckZeilen(*modul), "Archivgruppe \"Zyklus\";zyklische Aufzeichnung;jede Minute"));
}

// The exports exist from the start, and their "vorhanden" criterion says whether they are offered.
// It follows the link: 0 without a source, 1 with one, and 0 again once a change of kind has
// dropped the source.
TEST_F(Teile, ADragPointersKindDropsItsLinkAndChoosesItsExports) {
    auto& s = *modul->Schlepp(7);
    EXPECT_EQ(s.AnzNachStellen.GetInhalt(), "1");
    EXPECT_EQ(s.GetBezeichnung(), "Schleppzeiger 7");
    EXPECT_EQ(s.Exporte[0]->GetBezeichnung(), "Schleppzeiger 7: kleinster Wert");
    EXPECT_EQ(s.Exporte[1]->GetBezeichnung(), "Schleppzeiger 7: größter Wert");
    EXPECT_EQ(s.Exporte[0]->Kriterien.GetWert("vorhanden"), "0");
    s.Quelle.SetInhalt("2.30.4");
    EXPECT_EQ(s.Exporte[0]->Kriterien.GetWert("vorhanden"), "1");
    // The unit is the last part of the link, so 2.30.4 gives 4, both in the criterion and in the
    // export itself.
    EXPECT_EQ(s.Exporte[1]->Kriterien.GetWert("Einheit"), "4");
    EXPECT_EQ(s.Exporte[1]->GetEinheit(), 4);
    // A counter needs a source of data type 1, so the old link goes, and the decimals are hidden
    // with it.
    s.IsCounter.SetInhalt("1");
    EXPECT_FALSE(s.Quelle.IstVerknuepft());
    EXPECT_FALSE(s.AnzNachStellen.GetSichtbar());
    EXPECT_EQ(s.Quelle.MoeglicheInhalte, (fw::TStringListe{"Datentyp=1"}));
    EXPECT_EQ(s.Exporte[0]->Kriterien.GetWert("vorhanden"), "0");
    s.Quelle.SetInhalt("2.31.9");
    // Setting the kind it already has must leave the link alone; the link is dropped on a change,
    // not on every write.
    s.IsCounter.SetInhalt("1");
    EXPECT_TRUE(s.Quelle.IstVerknuepft());
    s.RefString.SetInhalt("  Qb max");
    EXPECT_EQ(s.GetBezeichnung(), "Qb max");
    EXPECT_EQ(s.Exporte[0]->GetBezeichnung(), "Qb max: kleinster Wert");
}

TEST_F(Teile, DragPointerDecimalsStayWithinOneToEight) {
    auto& s = *modul->Schlepp(1);
    // Zero, numbers past 8, a negative number, a word and an empty text all end at 1.
    for (const char* t : {"0", "9", "x", "", "-1", "300"}) {
        s.AnzNachStellen.SetInhalt(t);
        EXPECT_EQ(s.AnzNachStellen.GetInhalt(), "1") << t;
    }
    s.AnzNachStellen.SetInhalt("8");
    EXPECT_EQ(s.AnzNachStellen.GetInhalt(), "8");
    // A 0 that comes with an image becomes 8 at the refresh: record head 10,
    // name 6 + 32, link 6 + 20, then the decimals' item head.
    auto bild = BinaerBild(*modul);
    // The sum is 80: 10 for the record head, 38 for the name, 26 for the link and 6 for the item
    // head, which leaves the value byte of the decimals. An item added or resized before it moves
    // this offset.
    bild.at(RecordStart(*modul, "Schleppzeiger1") + 10 + 38 + 26 + 6) = 0;
    ASSERT_TRUE(modul->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    // The value was 8 before the image was read, so a 0 here proves that the patched byte is the
    // decimals. If the layout shifts, the test stops here and not at the refresh.
    ASSERT_EQ(s.AnzNachStellen.GetInhalt(), "0");
    s.Aktualisieren();
    // An image's 0 turns into 8, while a 0 typed in above ended at 1; the two ways in have
    // different fallbacks.
    EXPECT_EQ(s.AnzNachStellen.GetInhalt(), "8");
}

TEST_F(Teile, OnlyLinkedDragPointersPrint) {
    auto l = DruckZeilen(*modul);
    // None of the drag pointers has a source yet, so the section must be missing altogether.
    EXPECT_FALSE(ZeileMit(l, "Schleppzeiger."));
    modul->Schlepp(3)->Quelle.SetInhalt("2.30.4");
    modul->Schlepp(3)->RefString.SetInhalt("Druck");
    l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, "Schleppzeiger.Druck;Quelle;###IMPORT2.30.4ENDE###")) << fw::ListenText(l);
    EXPECT_FALSE(ZeileMit(l, "Schleppzeiger.Druck;Name;"));
    // Linking number 3 must not bring the unlinked number 1 into the print.
    EXPECT_FALSE(ZeileMit(l, "Schleppzeiger 1"));
}

TEST_F(Teile, LubricationSwitchedOffShowsOnlyItsSwitch) {
    auto& s = *modul->Schmierung(1);
    // Two switches decide together: the module's own in the DSfG block and the unit's Inactive.
    // Exports are offered while the first is on and the second is off.
    modul->DSfG().MitZaehlerschmierung.SetInhalt("1");
    EXPECT_TRUE(s.GetSichtbar());
    EXPECT_EQ(s.Exporte[0]->Kriterien.GetWert("vorhanden"), "1");
    s.Inactive.SetInhalt("1");
    // The unit's own switch has to stay visible, or there would be no way to turn the unit on
    // again.
    for (auto* p : s.GetKinder()) EXPECT_EQ(p->GetSichtbar(), p == &s.Inactive) << p->Name;
    for (auto& e : s.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "0");
    // Earlier edits may have set the flag, so it is cleared here; only then does the check below
    // show that switching the unit on reports a changed structure.
    modul->StrukturGeaendert = false;
    s.Inactive.SetInhalt("0");
    EXPECT_TRUE(modul->StrukturGeaendert);
    for (auto& e : s.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "1");
    // With the module's switch off nothing is offered.
    modul->DSfG().MitZaehlerschmierung.SetInhalt("0");
    EXPECT_FALSE(s.GetSichtbar());
    for (auto& e : s.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "0");
    EXPECT_FALSE(ZeileMit(DruckZeilen(*modul), "Turbinenschmierung."));
}

TEST_F(Teile, LubricationCycleShowsWeekdayAndHour) {
    auto& s = *modul->Schmierung(2);
    const struct {
        const char* Zyklus;
        bool Wochentag, Uhrzeit;
    } faelle[] = {{"28", true, true}, {"14", true, true}, {"2", false, true}, {"5", false, true}, {"0", false, false}};
    // The same unit goes through the cases in turn, so each step also has to undo the last one:
    // from 14 to 2 the weekday disappears, and from 5 to 0 the hour goes too.
    for (const auto& f : faelle) {
        s.KalZyklus.SetInhalt(f.Zyklus);
        EXPECT_EQ(s.KalWochentag.GetSichtbar(), f.Wochentag) << f.Zyklus;
        EXPECT_EQ(s.KalUhrzeit.GetSichtbar(), f.Uhrzeit) << f.Zyklus;
    }
    // A cycle that is no number (from a file) shows no weekday.
    modul->SucheObjekt("Schmierung2")->SucheItem("KalZyklus")->SetAttribut("Inhalt", "x");
    // The text was put into the record directly because it stands for a value from a file; the
    // refresh must cope with it without a number to work on.
    s.Aktualisieren();
    EXPECT_FALSE(s.KalWochentag.GetSichtbar());
    // Volume and lowest flow depend on the flow link and not on the cycle, so they stay hidden
    // until ImpQb is linked.
    EXPECT_FALSE(s.Volumen.GetSichtbar());
    s.ImpQb.SetInhalt("2.40.4");
    EXPECT_TRUE(s.Volumen.GetSichtbar());
    EXPECT_TRUE(s.QbMin.GetSichtbar());
}

TEST_F(Teile, ALubricationUnitsNameNamesItsExports) {
    auto& s = *modul->Schmierung(1);
    EXPECT_EQ(s.Exporte[0]->GetBezeichnung(), "Turbinenschmierung 1 Hubansteuerung");
    s.RefString.SetInhalt("  Pumpe");
    EXPECT_EQ(s.GetBezeichnung(), "Pumpe");
    EXPECT_EQ(s.Exporte[0]->GetBezeichnung(), "Pumpe Hubansteuerung");
    EXPECT_EQ(s.Exporte[5]->GetBezeichnung(), "Pumpe Störung");
    // A name of blanks is empty once trimmed, and the label falls back to the numbered default.
    s.RefString.SetInhalt("   ");
    EXPECT_EQ(s.GetBezeichnung(), "Turbinenschmierung 1");
    EXPECT_EQ(s.GetKinder().size(), 20u);
    EXPECT_EQ(werte(s.KalZyklus).size(), 14u);
}

TEST_F(Teile, ALinkedFlowShowsItsSignAndCounterAndOffersTheSums) {
    Laden(TEdition::supvmod_302);
    auto& z = *modul->Sumzaehler(4);
    EXPECT_FALSE(z.Vorzeichen[4]->GetSichtbar());
    for (auto& e : z.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "0");
    // Index 4 is the fifth flow. The link shows the sign and counter of that same index and leaves
    // index 3 hidden, but this single link is enough to offer every export of the sum counter.
    z.Durchfluss[4]->SetInhalt("2.50.4");
    EXPECT_TRUE(z.Vorzeichen[4]->GetSichtbar());
    EXPECT_TRUE(z.Zaehler[4]->GetSichtbar());
    EXPECT_FALSE(z.Zaehler[3]->GetSichtbar());
    for (auto& e : z.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "1");
    EXPECT_EQ(z.Exporte[2]->GetBezeichnung(), "Summenzähler 4: Durchfluss");
    z.RefString.SetInhalt("Nord");
    EXPECT_EQ(z.Exporte[0]->GetBezeichnung(), "Nord: Zählwert orig.");
    z.RefString.SetInhalt("");
    // An emptied name is replaced by a stored default spelt with "ae", whereas the export's label
    // before any naming had the umlaut.
    EXPECT_EQ(z.RefString.GetInhalt(), "Summenzaehler 4");

    // Only visible while the general switch says so; printed when linked.
    modul->Allgemein()->Summenzaehler.SetInhalt("1");
    auto l = DruckZeilen(*modul);
    EXPECT_TRUE(ZeileMit(l, "Summenzähler.Summenzaehler 4 [Durchflüsse in m³/h];+ ###IMPORT2.50.4ENDE###;"))
        << fw::ListenText(l);
    modul->Allgemein()->Summenzaehler.SetInhalt("0");
    EXPECT_FALSE(z.GetSichtbar());
    // The search uses the "ae" spelling because that is what the print above contained; with the
    // umlaut the check would pass without proving anything.
    EXPECT_FALSE(ZeileMit(DruckZeilen(*modul), "Summenzaehler 4"));

    // Another unit family drops every link of the counter.
    z.Einheitentyp.SetInhalt("1");
    EXPECT_FALSE(z.Durchfluss[4]->IstVerknuepft());
    EXPECT_EQ(z.Durchfluss[0]->MoeglicheInhalte, (fw::TStringListe{"Datentyp=3", "Einheit=48"}));
    EXPECT_EQ(z.Zaehler[0]->MoeglicheInhalte, (fw::TStringListe{"Datentyp=1", "Einheit=47"}));
    EXPECT_EQ(z.Exporte[0]->GetEinheit(), 47);
    for (auto& e : z.Exporte) EXPECT_EQ(e->Kriterien.GetWert("vorhanden"), "0");
}

TEST_F(Teile, ThePowerUnitNamesTheThirdUnitFamily) {
    Laden(TEdition::supvmod_302);
    auto& z = *modul->Sumzaehler(1);
    z.Einheitentyp.SetInhalt("2");
    EXPECT_EQ(z.Durchfluss[0]->MoeglicheInhalte, (fw::TStringListe{"Datentyp=3", "Einheit=14"}));
    // The third family has no fixed flow unit but follows the power unit in use. Going from 14 to
    // 18 changes the family's text and the flow filter, while the counters stay at 7, the energy
    // unit, which was not touched.
    modul->ChangeEinheit(14, 18);
    EXPECT_EQ(z.Einheitentyp.InhaltZuText("2"), "MJ/h");
    EXPECT_EQ(z.Durchfluss[0]->MoeglicheInhalte, (fw::TStringListe{"Datentyp=3", "Einheit=18"}));
    EXPECT_EQ(z.Zaehler[0]->MoeglicheInhalte, (fw::TStringListe{"Datentyp=1", "Einheit=7"}));
}

// Only the builds 3.0.0 to 3.0.2 have them; 3.0.0 is switched off while its
// placeholder shows and its general block and counters are hidden.
TEST_F(Teile, SwitchedOffExactlyWhileThePlaceholderShowsAndTheGeneralBlockIsHidden) {
    for (const TEdition e : {TEdition::supvmod_206_e, TEdition::supvmod_300}) {
        Laden(e);
        SCOPED_TRACE(static_cast<int>(e));
        auto* dummy = modul->Platzhalter();
        ASSERT_NE(dummy, nullptr);
        // Being switched off needs both settings at once. The steps below flip one at a time and
        // put it back, so each is shown to be enough on its own to keep the module on.
        modul->DSfG().MUnichtAnfragen.SetInhalt("1");
        modul->Allgemein()->ErweiterteFunkt.SetInhalt("0");
        EXPECT_TRUE(dummy->GetSichtbar());
        EXPECT_TRUE(modul->IstAbgeschaltet());
        modul->Allgemein()->ErweiterteFunkt.SetInhalt("1");
        EXPECT_FALSE(modul->IstAbgeschaltet());
        modul->Allgemein()->ErweiterteFunkt.SetInhalt("0");
        modul->DSfG().MUnichtAnfragen.SetInhalt("0");
        EXPECT_FALSE(dummy->GetSichtbar());
        EXPECT_FALSE(modul->IstAbgeschaltet());
    }
    // The module is still the 3.0.0 of the last pass, with ErweiterteFunkt at 0, so what keeps it
    // on now is the sum counters' switch alone.
    modul->DSfG().MUnichtAnfragen.SetInhalt("1");
    modul->Allgemein()->Summenzaehler.SetInhalt("1");
    EXPECT_FALSE(modul->IstAbgeschaltet());
    // The same settings on a build before and a build after this range must not switch the module
    // off.
    for (const TEdition e : {TEdition::supvmod_205, TEdition::supvmod_311}) {
        Laden(e);
        modul->DSfG().MUnichtAnfragen.SetInhalt("1");
        modul->Allgemein()->ErweiterteFunkt.SetInhalt("0");
        EXPECT_FALSE(modul->IstAbgeschaltet()) << static_cast<int>(e);
    }
}

// The 1.2 builds know three kinds of message: the new-message dialog offers
// only those.
TEST_F(Teile, TheNewMessageDialogOfA12BuildOffersThreeKinds) {
    Laden(TEdition::supvmod_203);
    std::vector<bool> angeboten;
    // The answer has to be set up before OnDialog is called, because that call does not return
    // until the dialog has been closed.
    fwtest::ModalBeantworten([&](QWidget* w) {
        // isVisibleTo asks whether a button would appear along with the dialog, so the result does
        // not depend on the window being on screen.
        for (int i = 0; i < 5; ++i)
            angeboten.push_back(w->findChild<QAbstractButton*>(QStringLiteral("optTyp%1").arg(i))->isVisibleTo(w));
        w->findChild<QAbstractButton*>("cPbAbbrechen")->click();
    });
    EXPECT_FALSE(modul->Meldungen().OnDialog(false));
    EXPECT_EQ(angeboten, (std::vector<bool>{true, true, true, false, false}));
    // Nor does a standard give a message a kind of a later build.
    const std::string datei = fwtest::TempDatei("standard.kvp");
    // Message 2 asks for kind 16, which this build lacks, and ends at 10. Message 3 asks for 12
    // and gets it, which shows that the section is read at all.
    fwtest::DateiSchreiben(datei, "[S-UPV_Meldung2]\nBedeutung=16\n[S-UPV_Meldung3]\nBedeutung=12\n");
    platform::IniFile ini(datei);
    modul->LeseIni(ini, 4);
    modul->Aktualisieren();
    EXPECT_EQ(modul->Meldungen().Meldung(2)->Art(), 10);
    EXPECT_EQ(modul->Meldungen().Meldung(3)->Art(), 12);
    // Their messages have neither the alternative flow nor its limit.
    const auto kinder = modul->Meldungen().Meldung(1)->GetKinder();
    EXPECT_EQ(kinder.size(), 14u);
    // The member exists in the class whatever the build, so its address is looked for among the
    // children to show that it is not offered.
    EXPECT_EQ(std::count(kinder.begin(), kinder.end(), &modul->Meldungen().Meldung(1)->Durchfluss), 0);
}

// The 1.2 and 2.0.5 rails: the addresses show or hide the other five
// together, the automatic switch its two whatever the addresses.
TEST_F(Teile, TheSimplerRailRulesOfThe12Builds) {
    Laden(TEdition::supvmod_205);
    auto& s = modul->Schiene(1);
    s.Eadr1.SetInhalt("65");
    s.Eadr2.SetInhalt("66");
    for (auto* p : {&s.Zeit, &s.MaxAbweichung, &s.QnMin}) EXPECT_TRUE(p->GetSichtbar()) << p->Name;
    // Both addresses are still set here, so the time is hidden by the automatic switch alone and
    // QnMin stays.
    s.Automatisch.SetInhalt("0");
    EXPECT_FALSE(s.Zeit.GetSichtbar());
    EXPECT_TRUE(s.QnMin.GetSichtbar());
    // One missing address is enough to hide QnMin; the time comes back all the same.
    s.Eadr2.SetInhalt("0");
    s.Automatisch.SetInhalt("1");
    EXPECT_TRUE(s.Zeit.GetSichtbar());
    EXPECT_FALSE(s.QnMin.GetSichtbar());
}

// The slot of the gas quality: only editions that have it take a record
// there, listed after the switches in the image and after the switch block in
// the tree.
TEST_F(Teile, TheGasQualityJoinsAfterTheSwitches) {
    constexpr fw::TItemDef kItems[] = {fw::tabelle::I("Methode", fw::TItemArt::Byte)};
    for (const TEdition e : {TEdition::supvmod_202, TEdition::supvmod_203}) {
        Laden(e);
        // Record and block are handed over as a pair and the module takes ownership. In 2.0.3 the
        // call is allowed but leaves no record behind.
        modul->GasqualitaetEinsetzen(std::make_unique<fw::TPO_Datensatz>("Gasqualitaet", 7, kItems),
                                     std::make_unique<fw::TParameterBlock>("GASQUALITAET", "Gas", fw::BearbeitungKeine));
        const auto records = modul->GetObjektListe();
        const auto bloecke = modul->GetParameterListe();
        if (e == TEdition::supvmod_203) {
            EXPECT_EQ(modul->SucheObjekt("Gasqualitaet"), nullptr);
            continue;
        }
        // The two lists are numbered separately: the record is at index 4 and the block at index
        // 5, so a position in one must not be used in the other.
        ASSERT_EQ(records.at(4)->Name, "Gasqualitaet");
        EXPECT_EQ(records.at(3)->Name, "Schalter");
        EXPECT_EQ(bloecke.at(5)->Name, "GASQUALITAET");
        EXPECT_EQ(bloecke.at(4), modul->SchalterAlt());
    }
}

// Values off their lists, a cycle that is no number, decimals outside 1 to 8
// and keys of nothing: read without a crash; a value off its list stays as
// read and is never offered, the items keep their limits.
TEST_F(Teile, BadValuesFromAFileAreReadAndShownButNotTaken) {
    const std::string datei = fwtest::TempDatei("schlecht.kvp");
    // Interval 8 is the 4 seconds, which the reset list knows but the archive's does not. The
    // other entries cover a junk word, numbers out of range, and a key and a section the module
    // should pass over.
    fwtest::DateiSchreiben(datei, "[S-UPV_Archiv1]\nIntervall_Inhalt=8\nMitteln_3_Inhalt=7\nUnbekannt_Inhalt=1\n"
                                  "[S-UPV_Archiv9]\nIntervall_Inhalt=2048\n"
                                  "[S-UPV_Schleppzeiger2]\nResetTrigger_Inhalt=12345\nAnzNachStellen_Inhalt=9\n"
                                  "[S-UPV_Schmierung1]\nKalZyklus_Inhalt=x\nKalUhrzeit_Inhalt=30\n"
                                  "[S-UPV_Schalter]\nZugriffsschutz3_Inhalt=junk\n");
    platform::IniFile ini(datei);
    modul->LeseIni(ini, 1);
    modul->Aktualisieren();
    auto& g = *modul->Archiv(1);
    EXPECT_EQ(g.Intervall.GetInhalt(), "8");
    EXPECT_EQ(std::count(g.Intervall.MoeglicheInhalte.begin(), g.Intervall.MoeglicheInhalte.end(), "8"), 0);
    // List values stay as read, but numbers with limits do not: 9 decimals become 1, and hour 30
    // becomes 0.
    EXPECT_EQ(modul->Schlepp(2)->ResetTrigger.GetInhalt(), "12345");
    EXPECT_EQ(modul->Schlepp(2)->AnzNachStellen.GetInhalt(), "1");
    EXPECT_FALSE(modul->Schmierung(1)->KalWochentag.GetSichtbar());
    EXPECT_EQ(modul->Schmierung(1)->KalUhrzeit.GetInhalt(), "0");
    // The lists' own values are taken.
    g.Intervall.SetInhalt("2048");
    EXPECT_EQ(g.Intervall.InhaltZuText(g.Intervall.GetInhalt()), "jede Minute");
    // The 8 that was off the archive's list is a proper choice here.
    modul->Schlepp(2)->ResetTrigger.SetInhalt("8");
    EXPECT_EQ(modul->Schlepp(2)->ResetTrigger.InhaltZuText("8"), "alle 4 Sekunden");
}

} // namespace

namespace {

using namespace supvmod;

// The 1.1 row: one rail whose two addresses make or remove the second rail's
// sums, which also come with a file section or an image record of theirs.
class Supv11 : public ::testing::Test {
protected:
    void SetUp() override {
        modul = ModulImProzess(TEdition::supvmod_101);
        modul->Aktualisieren();
    }
    // Unlike the other fixture this one leaves the units alone, as its tests do not change them.
    void TearDown() override {
        fw::AktuellesModul = nullptr;
        modul.reset();
    }
    std::size_t records() { return modul->GetObjektListe().size(); }
    std::unique_ptr<TUmwertungBetrieblichModul> modul;
};

TEST_F(Supv11, BothAddressesMakeTheSumsAndOneRemovesThem) {
    ASSERT_EQ(records(), 4u);
    EXPECT_FALSE(modul->HatZusatz());
    auto& s = modul->Schiene(1);
    // The only rail is reached with index 1 yet calls itself "Schiene 2", so the index is not the
    // number shown.
    EXPECT_EQ(s.GetBezeichnung(), "Schiene 2");
    EXPECT_EQ(s.GetKinder().size(), 6u);
    EXPECT_EQ(s.Exporte.size(), 1u);
    EXPECT_EQ(s.Exporte[0]->GetBezeichnung(), "Max. Abweichung Zählervergleich");
    // One address alone must not create the sums.
    s.Eadr1.SetInhalt("65");
    EXPECT_FALSE(modul->HatZusatz());
    EXPECT_TRUE(s.Vergleichsart.GetSichtbar());
    // Cleared so that the flag seen below can only come from the second address.
    modul->StrukturGeaendert = false;
    s.Eadr2.SetInhalt("66");
    ASSERT_TRUE(modul->HatZusatz());
    EXPECT_TRUE(modul->StrukturGeaendert);
    EXPECT_EQ(records(), 5u);
    EXPECT_EQ(modul->GetObjektListe().back()->Name, "Datenpunkte zweite Schiene");
    // 352 bytes: a record head of 10 and 18 for each of the 19 exports.
    EXPECT_EQ(modul->GetObjektListe().back()->GetBinaerLaenge(), 10 + 19 * 18);
    auto& z = modul->Zusatz();
    // The sums have no page of their own; they are there for their exports.
    EXPECT_FALSE(z.GetSichtbar());
    EXPECT_TRUE(z.GetKinder().empty());
    ASSERT_EQ(z.Exporte.size(), 19u);
    EXPECT_EQ(z.Exporte[15]->ItemName, "ExpSumme_Qn");
    EXPECT_EQ(z.Exporte[16]->ItemName, "ExpSumme_Qb");
    EXPECT_NE(z.Exporte[15]->Item, nullptr);
    // The automatic rule alone shows the time.
    s.Automatisch.SetInhalt("1");
    EXPECT_TRUE(s.Zeit.GetSichtbar());
    s.Automatisch.SetInhalt("0");
    EXPECT_FALSE(s.Zeit.GetSichtbar());
    // Taking one address away removes the sums, so z must not be used after this line.
    s.Eadr1.SetInhalt("0");
    EXPECT_FALSE(modul->HatZusatz());
    EXPECT_EQ(records(), 4u);
}

TEST_F(Supv11, TheSumsComeWithTheirSectionOrRecord) {
    const std::string datei = fwtest::TempDatei("summen.kvp");
    fwtest::DateiSchreiben(datei, "[S-UPV_Datenpunkte zweite Schiene]\nBedeutung=5\nExpSumme_Qb_DPId=77\n");
    {
        platform::IniFile ini(datei);
        modul->LeseIni(ini, 1);
    }
    // The section's presence is enough; the file sets no address.
    ASSERT_TRUE(modul->HatZusatz());
    EXPECT_EQ(modul->SucheObjekt("Datenpunkte zweite Schiene")->SucheItem("ExpSumme_Qb")->AttributText("DPId"), "77");
    const auto bild = BinaerBild(*modul);
    // 697 bytes in all: 345 come before the sums' record and 352 belong to it.
    ASSERT_EQ(bild.size(), 75u + 52 + 118 + 100 + 10 + 19 * 18);

    // A fresh module takes the record.
    fw::AktuellesModul = nullptr;
    // The new module starts without the sums, so it is the longer image that has to make it create
    // them.
    modul = ModulImProzess(TEdition::supvmod_101);
    ASSERT_FALSE(modul->HatZusatz());
    ASSERT_TRUE(modul->SetBinaerdaten(bild.data(), static_cast<std::int64_t>(bild.size())));
    ASSERT_TRUE(modul->HatZusatz());
    // Writing the image out again must give the same bytes, which shows that nothing was lost or
    // moved on the way in.
    EXPECT_EQ(BinaerBild(*modul), bild);
}

} // namespace
