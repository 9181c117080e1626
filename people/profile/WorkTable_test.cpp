// Tests of the work tables FatigueData and JobPointData: the shipped tables and the reading rules.
#include "people/profile/WorkTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "people/profile/FatigueData.h"
#include "people/profile/JobPointData.h"
#include "platform/engine/Resources.h"

namespace kingdom::work_table_test {
namespace {

namespace fs = std::filesystem;

// Checks the two tables at three levels: the shipped resources, small tables written to a
// temporary folder, and the arithmetic and parsing functions called directly. The tables are
// static, so their state is shared between tests; each test that reads them resets them first, and
// the fixture also does so when it ends.
TEST(WorkTables, TheShippedTablesListEveryWork)
{
    FatigueData::Reset();
    JobPointData::Reset();
    for (const EnumItem& item : EnumUtility::Items<FatigueData::Type>()) {
        EXPECT_GT(FatigueData::Value(static_cast<FatigueData::Type>(item.value)), 0) << item.name;
    }
    for (const EnumItem& item : EnumUtility::Items<JobPointData::Type>()) {
        EXPECT_GT(JobPointData::Value(static_cast<JobPointData::Type>(item.value)), 0) << item.name;
    }
    EXPECT_EQ(FatigueData::Value(FatigueData::Type::Walk), 1);
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::StoreBarleyA), 5);
}

// Reads the tables from a resource folder of the test's own.
class WorkTableFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes running at the same time out of
        // each other's files.
        root = fs::temp_directory_path() / ("kingdom_worktables_" + std::to_string(::getpid()));
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        // The resets come after the root is switched, so nothing read under the earlier root can
        // answer for the test's own files.
        FatigueData::Reset();
        JobPointData::Reset();
    }
    void TearDown() override
    {
        engine::Resources::SetRoot("");
        FatigueData::Reset();
        JobPointData::Reset();
        EnumUtility::ResetErrorForTests();
        // With an error code, remove_all reports a file system failure there instead of throwing,
        // so a failed cleanup does not fail the test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Write(const std::string& name, const std::string& text)
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a table reads it.
        std::ofstream(root / "Text" / (name + ".txt")) << text;
    }
    fs::path root;
};

TEST_F(WorkTableFiles, ValuesThatAreNoDecimalStringsAreSkippedAndUnknownNamesHitTheFirstMember)
{
    Write("JobPointData", R"({"Fodder": "7", "Feed": 5, "Mine": "12x", "Herb": " 9 ", "Garden": "-3",
                               "Plant": "1", "Plant": "4", "NoSuchWork": "33", "Wheat": "99999999999"})");
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Fodder), 7);
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Feed), 0) << "a JSON number is not read";
    // The parse converts 12 and stops at the x; since that is not the end of the text, the entry
    // is skipped.
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Mine), 0);
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Herb), 9);
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Garden), -3);
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Plant), 4) << "a later key replaces an earlier one";
    // Milking has no key of its own in the text, so the 33 can come only from NoSuchWork.
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Milking), 33) << "an unknown name counts as the first member";
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::Wheat), 0) << "out of the 32-bit range";
    EXPECT_EQ(JobPointData::Value(JobPointData::Type::StoreBarleyB), 0) << "not listed";

    // Without the resource the table is empty; every work counts 0.
    EXPECT_EQ(FatigueData::Value(FatigueData::Type::Run), 0);
}

TEST(WorkTables, TheShopRateRoundsTheSinglePrecisionProductDown)
{
    EXPECT_EQ(JobPointData::Scale(5, 1.2f), 6);
    // 8 times 1.2 is about 9.6, which goes down to 9 rather than to the nearest integer.
    EXPECT_EQ(JobPointData::Scale(8, 1.2f), 9);
    EXPECT_EQ(JobPointData::Scale(5, 1.0f), 5);
    EXPECT_EQ(JobPointData::Scale(5, 0.5f), 5) << "only a rate above 1 applies";
    // The product is about 2.4 billion, above the 32-bit maximum of 2147483647, so the result
    // stops at that maximum.
    EXPECT_EQ(JobPointData::Scale(2000000000, 1.2f), INT32_MAX);
    EXPECT_EQ(WorkTable::ParseDecimal("+12"), 12);
    EXPECT_FALSE(WorkTable::ParseDecimal("+-1").has_value());
    EXPECT_FALSE(WorkTable::ParseDecimal("").has_value());
}

} // namespace
} // namespace kingdom::work_table_test
