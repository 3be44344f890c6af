// The monitoring deliverable loaded as the host loads it.
#include "framework/testing/tempordner.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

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
    ASSERT_EQ(exporte.size(), 96u);
    EXPECT_EQ(exporte[0], "0 Sammelmeldung Gruppe Nr.1");
    EXPECT_EQ(exporte[95], "95 gehaltene Meldung Gruppe Nr.32");
}

} // namespace
