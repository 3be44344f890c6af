// The recording module as the host drives it: the five archives in device
// order, column names, DSfG visibility, no print, images.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/pluginfixture.h"
#include "framework/testing/records.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using fwtest::Zeilen;

// The fixture loads the plugin by its family name; the tests reach it through p and look up
// parameters by caption path with P.
class Registrierung : public fwtest::TPluginTest {
protected:
    Registrierung() : fwtest::TPluginTest("registrierung") {}
};

// Object, block caption and number of children of each block, in device order.
struct TErwartet {
    const char* Objekt;
    const char* Block;
    std::size_t Kinder;
};
// Kinder counts name and depth as well as the columns: the interval archive has six columns and
// therefore 8. The last row is no archive; its 4 are three references and one yes/no parameter.
constexpr TErwartet kBloecke[] = {
    {"Intervall-Archiv", "Archivgruppe 1", 8}, {"Stoermengen-Archiv", "Archivgruppe 2", 4},
    {"Gastagmengen-Archiv", "Archivgruppe 3", 5}, {"Logbuch", "Archivgruppe 4", 5},
    {"Aenderungsdienst", "Archivgruppe 5", 7}, {"DSfG-Referenzen", "DSfG", 4},
};

TEST_F(Registrierung, SixRecordsAndBlocksInDeviceOrder) {
    EXPECT_EQ(p.modulId(), 3);
    EXPECT_EQ(p.modulBezeichnung(), "Archive & Logbuch");
    const std::vector<int> liste = p.modulPListe();
    // This must stop the test on a mismatch, because the loop uses the list position as index into
    // kBloecke and a longer list would read past its end.
    ASSERT_EQ(liste.size(), std::size(kBloecke));
    const std::string obj = p.objText();
    std::size_t vorher = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(p.bezeichnung(liste[i]), kBloecke[i].Block);
        EXPECT_EQ(p.blockPListe(liste[i]).size(), kBloecke[i].Kinder) << kBloecke[i].Block;
        // The search starts at the previous hit, so a section that stands too early in the text is
        // not found. This is what checks the order and not just the presence.
        const std::size_t pos = obj.find(std::string("[") + kBloecke[i].Objekt + "]", vorher);
        EXPECT_NE(pos, std::string::npos) << obj;
        vorher = pos;
    }
}

TEST_F(Registrierung, ColumnNamesLongerThanTheirItemAreCutByTheItem) {
    const int spalte = P("Archivgruppe 4/Name Meldungs-Text");
    p.setInhalt(spalte, "Text");
    EXPECT_EQ(p.inhalt(spalte), "Text");
    // 300 characters are more than the item holds. The exact limit is left open: the result must
    // be shorter and still consist of the same character, so the end is cut and nothing else is
    // put in its place.
    p.setInhalt(spalte, std::string(300, 'x'));
    const std::string gekuerzt = p.inhalt(spalte);
    EXPECT_LT(gekuerzt.size(), 300u);
    EXPECT_EQ(gekuerzt, std::string(gekuerzt.size(), 'x'));
    p.setInhalt(P("Archivgruppe 1/Archivierungstiefe"), "400");
    EXPECT_EQ(p.inhalt(P("Archivgruppe 1/Archivierungstiefe")), "400");
}

TEST_F(Registrierung, OnlyVoInTheArchiveCallIsVisibleAndNothingPrints) {
    const int dsfg = P("DSfG");
    std::vector<std::string> sichtbar;
    // The block still lists its hidden children, so visibility has to be asked of every child
    // separately.
    for (int k : p.blockPListe(dsfg))
        if (p.sichtbar(k)) sichtbar.push_back(p.bezeichnung(k));
    EXPECT_EQ(sichtbar, (std::vector<std::string>{"Vo im Archivabruf"}));
    // Each mode prints into a file of its own, so the output of one mode cannot be taken for that
    // of another.
    for (int modus : {0, 1, 2, 3}) {
        const std::string datei = fwtest::TempDatei("druck" + std::to_string(modus) + ".txt");
        p.druckdatei(datei, modus);
        EXPECT_EQ(fwtest::DateiText(datei), "") << modus;
    }
}

TEST_F(Registrierung, ImagesAndFilesRoundTrip) {
    p.setInhalt(P("Archivgruppe 5/Name Item"), "Item");
    p.setInhalt(P("Archivgruppe 3/Name"), "Gastag");
    // The section name is made of the module's prefix "L7-REC", an underscore and the object name.
    EXPECT_NE(RundreiseBildUndDatei().find("[L7-REC_Logbuch]"), std::string::npos);
    // The value set before the round trip must still be there after image and file have been read
    // back.
    EXPECT_EQ(p.inhalt(P("Archivgruppe 3/Name")), "Gastag");
}

TEST_F(Registrierung, TreeMatchesItsSnapshot) {
    fwtest::GoldenVergleichen(KIVO_REGISTRIERUNG_GOLDEN, "registrierung",
                              "== tree\n" + p.baum() + "== exports\n" + p.exporte() + "== objects\n" + p.objText());
}


// The records as the device lays them out: each archive's depth and name,
// then its column names; the DSfG references last.
TEST_F(Registrierung, TheImageHoldsTheSixRecordsInDeviceOrder) {
    using fwtest::TFeld;
    // Puts the two items that all archives share before the columns. By the expected sizes two
    // columns make 132 bytes and each further column adds 38: three give 170, five 246 and six
    // 284.
    auto archiv = [](const char* objekt, int code, std::size_t items, int bytes, std::vector<const char*> spalten) {
        std::vector<fwtest::TSollItem> l = {{"Tiefe", TFeld::Word}, {"ArchivgruppenName", TFeld::String}};
        for (const char* s : spalten) l.push_back({s, TFeld::String});
        return fwtest::TSollRecord(objekt, code, items, bytes, l);
    };
    const std::vector<fwtest::TSollRecord> records = {
        archiv("Intervall-Archiv", 2, 8, 284, {"Vn_Name", "Vb_Name", "Vo_Name", "p_Name", "T_Name", "Zustand_Name"}),
        archiv("Stoermengen-Archiv", 3, 4, 132, {"Vns_Name", "Vbs_Name"}),
        archiv("Gastagmengen-Archiv", 4, 5, 170, {"Vn_Name", "Vb_Name", "Vo_Name"}),
        archiv("Logbuch", 5, 5, 170, {"MldAttribut_Name", "MldNummer_Name", "MldText_Name"}),
        archiv("Aenderungsdienst", 6, 7, 246,
               {"Parameter_Name", "Item_Name", "AlterWert_Name", "NeuerWert_Name", "Aenderungsart_Name"}),
        {"DSfG-Referenzen", 7, 4, 59,
         {{"InstanzRef", TFeld::Ref}, {"VoImAbruf", TFeld::Bool}, {"MessortRef", TFeld::Ref},
          {"InstanzRefUmwertung", TFeld::Ref}}},
    };
    // The comparison returns its differences as text, so an empty string means that all records
    // match.
    EXPECT_EQ(fwtest::ModulRecordsVergleichen(p, records), "");
    EXPECT_EQ(p.exporte(), "");
}

// Every parameter writes the item of its archive that its caption names.
TEST_F(Registrierung, EachParameterWritesItsItem) {
    std::vector<fwtest::TSollBindung> soll;
    // Counts up across all archives, so every text value (W1, W2 and so on) occurs once and two
    // swapped columns cannot pass unnoticed.
    int n = 0;
    // Adds one expectation: the parameter's path, the value to set, then the section, key and text
    // that must appear in the file. The object is needed because captions such as "Name Vo" occur
    // in more than one archive.
    auto spalte = [&](const char* block, const char* objekt, const char* text, const char* item) {
        const std::string wert = "W" + std::to_string(++n);
        soll.push_back({std::string(block) + "/" + text, wert, std::string("L7-REC_") + objekt,
                        std::string(item) + "_Inhalt", wert});
    };
    const struct {
        const char* Block;
        const char* Objekt;
        std::vector<std::pair<const char*, const char*>> Spalten;
    } archive[] = {
        {"Archivgruppe 1", "Intervall-Archiv",
         {{"Name Vn ungestört", "Vn_Name"}, {"Name Vb ungestört", "Vb_Name"}, {"Name Vo", "Vo_Name"},
          {"Name p", "p_Name"}, {"Name T", "T_Name"}, {"Name Zustand", "Zustand_Name"}}},
        {"Archivgruppe 2", "Stoermengen-Archiv", {{"Name Vn gestört", "Vns_Name"}, {"Name Vb gestört", "Vbs_Name"}}},
        {"Archivgruppe 3", "Gastagmengen-Archiv",
         {{"Name Vn ungestört", "Vn_Name"}, {"Name Vb ungestört", "Vb_Name"}, {"Name Vo", "Vo_Name"}}},
        {"Archivgruppe 4", "Logbuch",
         {{"Name Meldungs-Attribut", "MldAttribut_Name"}, {"Name Meldungs-Nummer", "MldNummer_Name"},
          {"Name Meldungs-Text", "MldText_Name"}}},
        {"Archivgruppe 5", "Aenderungsdienst",
         {{"Name Parameter", "Parameter_Name"}, {"Name Item", "Item_Name"}, {"Name alter Wert", "AlterWert_Name"},
          {"Name neuer Wert", "NeuerWert_Name"}, {"Name Änderungsart", "Aenderungsart_Name"}}},
    };
    // Depths are numbers, so they cannot take the W values. They run from 100 for the first
    // archive to 104 for the fifth and so differ from each other too.
    int tiefe = 100;
    for (const auto& a : archive) {
        spalte(a.Block, a.Objekt, "Name", "ArchivgruppenName");
        const std::string t = std::to_string(tiefe++);
        soll.push_back({std::string(a.Block) + "/Archivierungstiefe", t, std::string("L7-REC_") + a.Objekt,
                        "Tiefe_Inhalt", t});
        for (const auto& [text, item] : a.Spalten) spalte(a.Block, a.Objekt, text, item);
    }
    const std::string dsfg = "L7-REC_DSfG-Referenzen";
    // A reference is set with a prefix but stored without it: "4.11" goes in and "11" is expected
    // under the key ending in _ExpRefId. Three different numbers show up a mix-up between the
    // references.
    for (const auto& [text, item, ref] : {std::tuple{"zu verwendende Instanz", "InstanzRef", "11"},
                                          std::tuple{"Umwerter-Instanz", "InstanzRefUmwertung", "12"},
                                          std::tuple{"Messortkennung von", "MessortRef", "13"}})
        soll.push_back({std::string("DSfG/") + text, std::string("4.") + ref, dsfg, std::string(item) + "_ExpRefId", ref});
    // The yes/no parameter takes the word "Ja" and is stored as "1".
    soll.push_back({"DSfG/Vo im Archivabruf", "Ja", dsfg, "VoImAbruf_Inhalt", "1"});
    EXPECT_EQ(fwtest::BindungenVergleichen(p, soll), "");
}

} // namespace
