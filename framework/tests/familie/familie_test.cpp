// The test family beside the base system in one process, through the exports
// and with nothing but the test kit.
#include "framework/testing/golden.h"
#include "framework/testing/modal.h"
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fwtest::TPlugin;

using fwtest::Zeilen;

// A fresh parameter set, as the host starts one.
void leerLesen(const TPlugin& p) {
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
}

class Familie : public ::testing::Test {
protected:
    void SetUp() override {
        for (TPlugin* p : {&alt, &neu, &basis}) {
            ASSERT_TRUE(p->geladen()) << p->fehler();
            leerLesen(*p);
        }
    }
    TPlugin alt{"probe_100", fwtest::TestPluginOrdner()};
    TPlugin neu{"probe_200_e", fwtest::TestPluginOrdner()};
    TPlugin basis{"basis_410"};
};

TEST_F(Familie, BothDeliverablesLoadBesideTheBaseSystemAndKeepTheirOwnTables) {
    EXPECT_EQ(alt.modulId(), 77);
    EXPECT_EQ(neu.modulId(), 77);
    EXPECT_EQ(basis.modulId(), 1);
    // The German edition's own text wins over the family's table.
    EXPECT_EQ(alt.modulBezeichnung(), "Probe alt");
    EXPECT_EQ(neu.modulBezeichnung(), "Probe");
    EXPECT_EQ(basis.modulBezeichnung(), "System");
    EXPECT_GE(alt.pnr("Allgemein/Grenze"), 0);
    EXPECT_GE(neu.pnr("General/Limit"), 0);
    // The archive export belongs to the newer edition only; each library
    // numbers its own exports.
    EXPECT_EQ(alt.exporte(), "0 Messwert\n");
    EXPECT_EQ(neu.exporte(), "0 Measured value\n1 Archive\n");
    EXPECT_GT(Zeilen(basis.exporte()).size(), 10u);
}

TEST_F(Familie, AnEntryLengthKeepsItsValueThroughAUnitChange) {
    auto einheit = [&](const std::string& kriterien) {
        const auto z = Zeilen(neu.exportWerte(kriterien));
        return z.size() == 1 ? z[0].substr(z[0].rfind('.') + 1) : "?";
    };
    EXPECT_EQ(einheit("Datentyp=3"), "12");
    EXPECT_EQ(einheit("Datentyp=7"), "12");
    neu.E().ChangeEinheit(12, 13);
    EXPECT_EQ(einheit("Datentyp=3"), "13");
    EXPECT_EQ(einheit("Datentyp=7"), "12");
    // The other library is not touched.
    const auto z = Zeilen(alt.exportWerte("Datentyp=3"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].substr(z[0].rfind('.') + 1), "12");
}

TEST_F(Familie, StoredLimitsRefuseWithoutMovingTheContent) {
    const int grenze = neu.pnr("General/Limit");
    EXPECT_EQ(neu.inhalt(grenze), "0");
    neu.setInhalt(grenze, "95");
    EXPECT_EQ(neu.inhalt(grenze), "0");
    neu.setInhalt(grenze, "50");
    EXPECT_EQ(neu.inhalt(grenze), "50");
}

TEST_F(Familie, DynamicRecordsAreReadInFileOrderAndAdded) {
    const std::string datei = fwtest::TempDatei("dyn.kvp");
    fwtest::DateiSchreiben(datei,
                           "[Probe_Werte]\r\nBedeutung=1\r\nModus_Inhalt=2\r\n"
                           "[Probe_Zusatz9]\r\nBedeutung=5\r\nZahl_Inhalt=-4\r\n"
                           "[Probe_Fremd]\r\nBedeutung=8\r\n"
                           "[Probe_Zusatz3]\r\nBedeutung=5\r\nZahl_Inhalt=6\r\n");
    neu.lesen(datei);
    EXPECT_EQ(neu.inhalt(neu.pnr("General/Mode")), "2");
    const std::string objekte = neu.objText();
    EXPECT_NE(objekte.find("[Zusatz1]"), std::string::npos) << objekte;
    EXPECT_NE(objekte.find("[Zusatz2]"), std::string::npos) << objekte;
    // A read adds: the two objects there stay, two more come.
    neu.lesen(datei);
    EXPECT_NE(neu.objText().find("[Zusatz4]"), std::string::npos);
    // Saved under the new names, in file order.
    const std::string ziel = fwtest::TempDatei("dyn_neu.kvp");
    neu.speichern(ziel);
    const std::string text = fwtest::DateiText(ziel);
    const auto z1 = text.find("[Probe_Zusatz1]"), z2 = text.find("[Probe_Zusatz2]");
    ASSERT_NE(z1, std::string::npos) << text;
    ASSERT_NE(z2, std::string::npos) << text;
    EXPECT_LT(z1, z2);
    EXPECT_NE(text.find("Zahl_Inhalt=-4", z1), std::string::npos);
    EXPECT_EQ(alt.objText().find("Zusatz"), std::string::npos);
    // A binary image of the records reads back into a fresh library.
    const std::vector<std::uint8_t> bild = neu.binaer();
    ASSERT_TRUE(neu.neuLaden()) << neu.fehler();
    EXPECT_TRUE(neu.setBinaer(bild));
    EXPECT_NE(neu.objText().find("[Zusatz4]"), std::string::npos);
    EXPECT_EQ(neu.binaer(), bild);
}

// Each library asks in its own deliverable's language, whatever the language
// of the kit in the process that loads it.
TEST_F(Familie, QuestionsCarryTheButtonsOfTheDeliverablesLanguage) {
    struct TFall {
        const TPlugin& Plugin;
        const char* Pfad;
        std::vector<std::string> Knoepfe;
    };
    const TFall faelle[] = {{alt, "Allgemein/Modus", {"Ja", "Nein"}}, {neu, "General/Mode", {"Yes", "No"}}};
    for (const TFall& f : faelle) {
        std::vector<std::string> knoepfe;
        fwtest::ModalBeantworten([&](QWidget* w) {
            std::vector<QAbstractButton*> sichtbar;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(w)) sichtbar.push_back(b);
            std::sort(sichtbar.begin(), sichtbar.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
            for (QAbstractButton* b : sichtbar) knoepfe.push_back(b->text().toStdString());
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(7);
        });
        const int modus = f.Plugin.pnr(f.Pfad);
        f.Plugin.setInhalt(modus, "3");
        EXPECT_EQ(knoepfe, f.Knoepfe) << f.Pfad;
        EXPECT_EQ(f.Plugin.inhalt(modus), "0") << f.Pfad;  // answered No
    }
}

TEST_F(Familie, TheTreeAndExportsMatchTheirSnapshot) {
    fwtest::GoldenVergleichen(KIVO_PROBE_GOLDEN, "probe_200_e",
                              "== tree\n" + neu.baum() + "== exports\n" +
                                  fwtest::ExportSchnappschuss(neu, {"Datentyp=3", "Datentyp=7\nArt=1", "Art=2"}));
}

} // namespace
