// Data test of the development data's list of expected lookup misses: it reads, and each row names a table of the game, a key once and why.
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/resources/LookupMisses.h"
#include "devserver/MasterRoutes.h"
#include "master/Master.h"

namespace kingdom::development_misses_test {
namespace {

TEST(DevelopmentMisses, EachListedMissNamesATableOfTheGameItsKeyOnceAndWhy)
{
    std::string error;
    const auto expected = LookupMisses::ReadExpected(devserver::SampleExpectedMissesFile(), error);
    ASSERT_TRUE(expected) << error;
    EXPECT_FALSE(expected->empty());
    std::set<std::pair<std::string, std::string>> seen;
    for (const LookupMisses::Expected& entry : *expected) {
        const std::string row = entry.table + " " + entry.key;
        EXPECT_TRUE(Master::FindType(entry.table) || entry.table == "SystemText_en")
            << row << ": no table of the game has that name";
        EXPECT_TRUE(seen.emplace(entry.table, entry.key).second) << row << " is listed twice";
        // A reason says why the rule's answer is right without the row, in a sentence.
        EXPECT_GE(entry.reason.size(), 20u) << row << ": " << entry.reason;
    }
}

} // namespace
} // namespace kingdom::development_misses_test
