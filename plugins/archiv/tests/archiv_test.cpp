// The archive module as the host drives it, with a stand-in host that answers
// the FLASH_2 bookings against a budget.
#include "framework/testing/fakehost.h"
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/pluginfixture.h"
#include "framework/testing/records.h"
#include "platform/ansi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fakehost::Speicher;
using fwtest::Zeilen;

const std::string kNotEnough = "Not enough device resources available!";

std::string Gruppe(int n) { return "Archive group  " + std::to_string(n); }

class Archiv : public fwtest::TPluginTest {
protected:
    Archiv() : fwtest::TPluginTest("archiv_202_e") {}
    int Zuordnung(int n) const { return P(Gruppe(n) + "/Assignment"); }
    int Tiefe(int n) const { return P(Gruppe(n) + "/Archive depth"); }
    int Laenge(int n) const { return P(Gruppe(n) + "/Length of an entry"); }
    std::string Druck() const {
        const std::string datei = fwtest::TempDatei("druck.txt");
        p.druckdatei(datei, 1);
        return platform::ansiToUtf8(fwtest::DateiText(datei));
    }
    fakehost::FakeHost host;
};

TEST_F(Archiv, AssigningAGroupTakesTheEntryLengthAndBooksItsMemory) {
    EXPECT_EQ(p.modulId(), 8);
    EXPECT_EQ(p.modulBezeichnung(), "Data logging");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 0);
    p.setInhalt(Zuordnung(3), "12.40.20");
    EXPECT_EQ(p.inhalt(Laenge(3)), "20");
    EXPECT_EQ(p.inhalt(Tiefe(3)), "32");
    EXPECT_TRUE(p.sichtbar(Tiefe(3)));
    EXPECT_FALSE(p.sichtbar(Laenge(3)));
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 32 * 20);
    EXPECT_EQ(host.gebucht(Speicher::Flash), 0);
    EXPECT_EQ(host.gebucht(Speicher::Ram), 0);

    // A deeper archive books again with the new depth.
    p.setInhalt(Tiefe(3), "100");
    EXPECT_EQ(p.inhalt(Tiefe(3)), "100");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 100 * 20);

    // Only assigned groups print; the caption carries the link, the
    // assignment line itself is left out.
    const std::string druck = Druck();
    EXPECT_NE(druck.find(";" + Gruppe(3) + " (###IMPORT12.40.20ENDE###);Archive depth;100"), std::string::npos)
        << druck;
    EXPECT_EQ(druck.find("Assignment"), std::string::npos) << druck;
    EXPECT_EQ(druck.find(Gruppe(1) + ";"), std::string::npos) << druck;

    // Removing the assignment releases the booking and hides the depth.
    p.setInhalt(Zuordnung(3), "0.0.0");
    EXPECT_EQ(p.inhalt(Laenge(3)), "0");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 0);
    EXPECT_FALSE(p.sichtbar(Tiefe(3)));
    EXPECT_EQ(Druck(), "");
}

TEST_F(Archiv, AnUnlinkedImportWithAUnitFieldBooksNothing) {
    p.setInhalt(Zuordnung(2), "0.40.20");
    EXPECT_EQ(p.inhalt(Laenge(2)), "0");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 0);
    EXPECT_EQ(Druck(), "");
}

// Found by the fuzzer: "0.0221" takes only the module id 0, which unlinks the
// group; its entry length and booking follow. A text without a dot changes nothing.
TEST_F(Archiv, AHalfLinkTextUnlinksTheGroupWithItsBooking) {
    p.setInhalt(Zuordnung(3), "12.40.20");
    ASSERT_EQ(p.inhalt(Laenge(3)), "20");
    for (const char* kein : {"0", ""}) {
        p.setInhalt(Zuordnung(3), kein);
        EXPECT_EQ(p.inhalt(Zuordnung(3)), "12.40.20") << kein;
        EXPECT_EQ(p.inhalt(Laenge(3)), "20") << kein;
    }
    p.setInhalt(Zuordnung(3), "0.0221");
    EXPECT_EQ(p.inhalt(Zuordnung(3)), "0.40.20");
    EXPECT_EQ(p.inhalt(Laenge(3)), "0");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 0);
}

TEST_F(Archiv, ARefusedDepthReturnsToTheOldOneWithOneMessage) {
    host.setBudget(Speicher::Flash2, 32 * 20 + 100);
    p.setInhalt(Zuordnung(1), "12.40.20");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 32 * 20);
    std::string meldung;
    fwtest::MeldungBestaetigen(&meldung);
    p.setInhalt(Tiefe(1), "64");
    EXPECT_NE(meldung.find(kNotEnough), std::string::npos) << meldung;
    EXPECT_EQ(fwtest::OffeneAntworten(), 0);
    EXPECT_EQ(p.inhalt(Tiefe(1)), "32");
    EXPECT_EQ(p.inhalt(Laenge(1)), "20");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 32 * 20);
    // The undo memory is clear again: a later change that fits goes through.
    p.setInhalt(Tiefe(1), "35");
    EXPECT_EQ(p.inhalt(Tiefe(1)), "35");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 35 * 20);
}

TEST_F(Archiv, ARefusedAssignmentReturnsToTheOldOne) {
    host.setBudget(Speicher::Flash2, 32 * 20);
    p.setInhalt(Zuordnung(1), "12.40.20");
    fwtest::MeldungBestaetigen();
    p.setInhalt(Zuordnung(2), "12.41.20");
    EXPECT_EQ(p.inhalt(Zuordnung(2)), "0.0.0");
    EXPECT_EQ(p.inhalt(Laenge(2)), "0");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 32 * 20);
    // The depth of the group that stays unassigned stays hidden, as a reread shows it.
    EXPECT_FALSE(p.sichtbar(Tiefe(2)));
    EXPECT_TRUE(p.sichtbar(Tiefe(1)));
}

TEST_F(Archiv, DepthChangesAreRefusedBeforeModuleLoadedAndWithoutAnEntryLength) {
    // Without an assignment: refused silently.
    p.setInhalt(Tiefe(4), "50");
    EXPECT_EQ(p.inhalt(Tiefe(4)), "32");
    p.setInhalt(Zuordnung(4), "12.40.20");
    // A new read: not loaded until the host says so.
    const std::string datei = fwtest::TempDatei("archiv.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.speichern(datei);
    p.lesen(datei);
    p.setInhalt(Tiefe(4), "50");
    EXPECT_EQ(p.inhalt(Tiefe(4)), "32");
    p.E().ModuleLoaded();
    p.setInhalt(Tiefe(4), "50");
    EXPECT_EQ(p.inhalt(Tiefe(4)), "50");
}

TEST_F(Archiv, ReadingAFileBooksTheAssignedGroupsOnceLoaded) {
    Oeffnen("[Archiv_Archivgruppe5]\r\nImpGruppe_ExpModulId=12\r\nImpGruppe_ExpDPId=40\r\nImpGruppe_Einheit=16\r\n"
            "Tiefe_Inhalt=50\r\nLaengeEintrag_Inhalt=16\r\n"
            "[Archiv_Archivgruppe6]\r\nImpGruppe_ExpModulId=0\r\nImpGruppe_Einheit=16\r\nLaengeEintrag_Inhalt=16\r\n"
            "[Archiv_Archivgruppe7]\r\nTiefe_Inhalt=junk\r\nLaengeEintrag_Inhalt=-5\r\n");
    EXPECT_EQ(p.inhalt(Zuordnung(5)), "12.40.16");
    EXPECT_EQ(p.inhalt(Tiefe(5)), "50");
    EXPECT_EQ(p.inhalt(Laenge(6)), "0");
    EXPECT_EQ(p.inhalt(Laenge(7)), "0");
    EXPECT_EQ(host.gebucht(Speicher::Flash2), 50 * 16);
}

TEST_F(Archiv, ImagesAndFilesRoundTrip) {
    p.setInhalt(Zuordnung(9), "12.40.20");
    p.setInhalt(Tiefe(9), "77");
    EXPECT_NE(RundreiseBildUndDatei().find("[Archiv_Archivgruppe9]"), std::string::npos);
    EXPECT_EQ(p.inhalt(Tiefe(9)), "77");
    EXPECT_EQ(p.inhalt(Zuordnung(9)), "12.40.20");
}

TEST_F(Archiv, TheDSfGBlockIsNeverVisible) {
    const int dsfg = p.modulPListe().front();
    EXPECT_EQ(p.bezeichnung(dsfg), "DSfG");
    EXPECT_FALSE(p.sichtbar(dsfg));
    EXPECT_EQ(p.blockPListe(dsfg).size(), 2u);
    for (int k : p.blockPListe(dsfg)) EXPECT_FALSE(p.sichtbar(k));
    EXPECT_EQ(p.modulPListe().size(), 26u);
    EXPECT_EQ(Zeilen(p.moeglicheInhalte(Zuordnung(25))),
              (std::vector<std::string>{"Datentyp=7", "Art=1", "Auswaehlbar=Ja"}));
}

// The older edition has no MRG mode; everything else is the same.
TEST(ArchivEditionen, SnapshotsOfBothEditions) {
    std::string text;
    for (const char* name : {"archiv_201_e", "archiv_202_e"}) {
        fwtest::TPlugin e(name);
        ASSERT_TRUE(e.geladen()) << e.fehler();
        const std::string datei = fwtest::TempDatei(std::string(name) + ".kvp");
        fwtest::DateiSchreiben(datei, "");
        e.lesen(datei);
        const int dsfg = e.modulPListe().front();
        EXPECT_EQ(e.blockPListe(dsfg).size(), std::string(name) == "archiv_201_e" ? 1u : 2u) << name;
        EXPECT_EQ(e.objText().find("MRGModus") != std::string::npos, std::string(name) == "archiv_202_e");
        fwtest::GoldenVergleichen(KIVO_ARCHIV_GOLDEN, name,
                                  "== tree\n" + e.baum() + "== exports\n" + e.exporte() + "== objects\n" +
                                      e.objText());
    }
}


// The records of both editions as the device lays them out: the 25 groups
// (assignment, depth, entry length), then the DSfG references; and what the
// assignment asks of an export.
TEST(ArchivRecords, EachEditionsImageHoldsItsGroupsAndReferences) {
    using fwtest::TFeld;
    const std::pair<const char*, fwtest::TSollRecord> faelle[] = {
        {"archiv_202_e", {"DSfG-Referenzen", 3, 2, 31, {{"InstanzRef", TFeld::Ref}, {"MRGModus", TFeld::Bool}}}},
        {"archiv_201_e", {"DSfG-Referenzen", 3, 1, 24, {{"InstanzRef", TFeld::Ref}}}},
    };
    for (const auto& [name, dsfg] : faelle) {
        fwtest::TPlugin p(name);
        ASSERT_TRUE(p.geladen()) << p.fehler();
        fwtest::SetOeffnen(p, "");
        std::vector<fwtest::TSollRecord> records;
        for (int i = 1; i <= 25; ++i)
            records.push_back({"Archivgruppe" + std::to_string(i), 2, 3, 54,
                               {fwtest::Imp("ImpGruppe", 7, 0), {"Tiefe", TFeld::DWord}, {"LaengeEintrag", TFeld::Word}}});
        records.push_back(dsfg);
        EXPECT_EQ(fwtest::ModulRecordsVergleichen(p, records), "") << name;
        EXPECT_EQ(p.exporte(), "") << name;
        EXPECT_EQ(p.moeglicheInhalte(p.pnr(Gruppe(25) + "/Assignment")), "Datentyp=7\r\nArt=1\r\nAuswaehlbar=Ja\r\n")
            << name;
    }
}


// Every parameter of a group writes the item its caption names; the entry
// length comes from the assignment's unit field.
TEST_F(Archiv, EachParameterWritesItsItem) {
    const std::string s = "Archiv_Archivgruppe3";
    EXPECT_EQ(fwtest::BindungenVergleichen(p, {{Gruppe(3) + "/Assignment", "12.40.20", s, "ImpGruppe_ExpDPId", "40"},
                                               {Gruppe(3) + "/Archive depth", "100", s, "Tiefe_Inhalt", "100"},
                                               {Gruppe(3) + "/Length of an entry", "", s, "LaengeEintrag_Inhalt", "20"},
                                               {"DSfG/Entity to be used", "4.9", "Archiv_DSfG-Referenzen",
                                                "InstanzRef_ExpRefId", "9"},
                                               {"DSfG/MRG mode", "Yes", "Archiv_DSfG-Referenzen", "MRGModus_Inhalt", "1"}}),
              "");
}
} // namespace
