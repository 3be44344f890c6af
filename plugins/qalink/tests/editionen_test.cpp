// A snapshot of every gas-quality link deliverable: the tree, the records and
// every export with the queries that offer it; the images round-trip. The
// monitoring editions that carry the classes are in the monitoring family's
// snapshots, with the same queries.
#include "framework/testing/golden.h"
#include "framework/testing/parameterdatei.h"
#include "framework/testing/tplugin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QaLinkEditionen, SnapshotsOfTheFourDeliverables) {
    struct Fall {
        const char* Name;
        std::size_t Bytes;  // image size from the record layouts
    };
    const Fall faelle[] = {
        {"qalink200", 31 + 2 * 1103 + 3 * 406},
        {"qalink102", 45 + 2 * 1589},
        {"qalink101_e", 38 + 2 * 1047},
        {"qalink", 31 + 1156},
    };
    const std::vector<std::string> abfragen = {"Datentyp=3", "Datentyp=4", "Datentyp=5", "Datentyp=7\r\nArt=11",
                                               "Datentyp=7\r\nArt=4"};
    for (const Fall& f : faelle) {
        fwtest::TPlugin p(f.Name);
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
