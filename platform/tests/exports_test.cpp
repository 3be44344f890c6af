/*
 * Compares the export table in the code with the linker's map, so that a name present in only one
 * of them fails.
 */
#include "platform/exports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

TEST(Exports, ListMatchesTheLinkerExportMap) {
    std::ifstream in(KIVO_EXPORTS_MAP);
    ASSERT_TRUE(in) << KIVO_EXPORTS_MAP;
    std::set<std::string> mapped;
    std::string line;
    bool global = false;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string w;
        ls >> w;
        // Only the first word of a line counts, "foo;" giving foo. In the map "local:" has to come
        // before the closing "};", which would otherwise be taken as a name.
        if (w == "global:") global = true;
        else if (w == "local:") global = false;
        else if (global && !w.empty() && w.back() == ';') mapped.insert(w.substr(0, w.size() - 1));
    }
    std::set<std::string> listed;
    int required = 0, ordinal = 0;
    for (const auto& e : boundary::AllExports) {
        // Ordinals run 1, 2, 3 in table order without a gap.
        EXPECT_EQ(e.ordinal, ++ordinal);
        listed.insert(e.name);
        required += e.required;
    }
    EXPECT_EQ(listed, mapped);
    EXPECT_EQ(required, 59);  // the host refuses a plug-in without any of these
}

} // namespace
