// A snapshot of every deliverable that carries the gas-quality classes, the
// monitoring stands through the test owner: the tree, the records and every
// export with the queries that offer it; the images round-trip.
#include "framework/testing/golden.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QaLinkEditionen, SnapshotsOfTheNineDeliverables) {
    struct Fall {
        const char* Name;
        bool Test;
        std::size_t Bytes;  // image size from the record layouts
    };
    const Fall faelle[] = {
        {"qalink200", false, 31 + 2 * 1103 + 3 * 406}, {"qalink102", false, 45 + 2 * 1589},
        {"qalink101_e", false, 38 + 2 * 1047},          {"qalink", false, 31 + 1156},
        {"gqbesitzer_202", true, 1156},                 {"gqbesitzer_201_e", true, 1064},
        {"gqbesitzer_200_e", true, 1064},               {"gqbesitzer_101", true, 778},
        {"gqbesitzer", true, 466},
    };
    const std::vector<std::string> abfragen = {"Datentyp=3", "Datentyp=4", "Datentyp=5", "Datentyp=7\r\nArt=11",
                                               "Datentyp=7\r\nArt=4"};
    for (const Fall& f : faelle) {
        fwtest::TPlugin p(f.Name, f.Test ? KIVO_TEST_PLUGINS : "");
        ASSERT_TRUE(p.geladen()) << p.fehler();
        fwtest::ParameterdateiOeffnen(p, "");
        const auto bild = p.binaer();
        EXPECT_EQ(bild.size(), f.Bytes) << f.Name;
        EXPECT_TRUE(p.setBinaer(bild)) << f.Name;
        EXPECT_EQ(p.binaer(), bild) << f.Name;
        fwtest::GoldenVergleichen(KIVO_QALINK_GOLDEN, f.Name,
                                  "# tree\n" + p.baum() + "# records (" + std::to_string(bild.size()) + " bytes)\n" +
                                      p.objText() + "\n# exports\n" + fwtest::ExportSchnappschuss(p, abfragen));
    }
}

} // namespace
