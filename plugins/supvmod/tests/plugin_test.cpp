// The monitoring deliverable loaded as the host loads it.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SupvPlugin, LoadsWithItsKeyCaptionAndGroupExports) {
    fwtest::TPlugin p("supvmod_311");
    ASSERT_TRUE(p.geladen()) << p.fehler();
    const std::string datei = fwtest::TempDatei("leer.kvp");
    fwtest::DateiSchreiben(datei, "");
    p.lesen(datei);
    EXPECT_EQ(p.modulId(), 9);
    EXPECT_EQ(p.modulBezeichnung(), "Überwachung");
    const auto exporte = fwtest::Zeilen(p.exporte());
    // Two per meter comparison, 22 sums, 5 general, 3 per group.
    ASSERT_EQ(exporte.size(), 4u + 22 + 5 + 96);
    EXPECT_EQ(exporte[0], "0 Max. Abw. Zählervergleich 1");
    EXPECT_EQ(exporte[3], "3 Abw. Zählervergleich 2");
    EXPECT_EQ(exporte[4 + 15], "19 Summe Qb");
    EXPECT_EQ(exporte[4 + 16], "20 Summe Qn");
    EXPECT_EQ(exporte[26], "26 Dauerkontakt (immer 1)");
    EXPECT_EQ(exporte[31], "31 Sammelmeldung Gruppe Nr.1");
    EXPECT_EQ(exporte.back(), "126 gehaltene Meldung Gruppe Nr.32");
}

} // namespace
