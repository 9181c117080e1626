// Tests of the master check: the skip decision by cache date, the notice, and the cache clear on a new app version.
#include "master/MasterCheckRequest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/FileSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/GameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::master_check_request_test {
namespace {

class MasterCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.RunFrames(1); // Master::Initialize over the fresh data folder
        ASSERT_TRUE(Master::SaveCashIndex(Master::Type::Skill, "2020-05-01 10:00:00"));
    }
    void TearDown() override { Master::Initialize(); }

    static FileSystem& files() { return *FileSystem::Current(); }

    static engine::JsonValue Answer(const char* skillDate)
    {
        return {{"master_skill", {{"date", skillDate}}}};
    }

    testing::GameFixture game;
};

TEST_F(MasterCheckTest, EqualCacheDateSkipsAndOneSecondEarlierLoads)
{
    struct Case {
        const char* serverDate;
        bool skipped;
    };
    const Case cases[] = {
        {"2020-05-01 10:00:00", true},
        {"2020-05-01 09:59:59", true},
        {"2020/05/01 10:00:00", true}, // '/' in the date reads too
        {"2020-05-01 10:00:01", false},
        {"2020-05-01 25:00:00", false}, // no date: the table stays to be loaded
        {"", false},
    };
    for (const auto& c : cases) {
        MasterCheckRequest check;
        check.ApplyResult(Answer(c.serverDate), false);
        EXPECT_EQ(!check.IsMasterLoad(Master::Type::Skill), c.skipped) << c.serverDate;
        EXPECT_EQ(check.MasterSkipList().size(), c.skipped ? 1u : 0u) << c.serverDate;
        EXPECT_TRUE(check.IsMasterLoad(Master::Type::Weapon)); // not named: loaded
    }
    // The cache one second behind the server: loaded (a date never moves back, so start over).
    files().DeleteFile(Master::fileNameCashIndex);
    Master::Initialize();
    ASSERT_TRUE(Master::SaveCashIndex(Master::Type::Skill, "2020-05-01 09:59:59"));
    MasterCheckRequest check;
    check.ApplyResult(Answer("2020-05-01 10:00:00"), false);
    EXPECT_TRUE(check.IsMasterLoad(Master::Type::Skill));
}

TEST_F(MasterCheckTest, MembersThatAreNoTableDatesAreIgnored)
{
    MasterCheckRequest check;
    const engine::JsonValue answer = {
        {"master_skill", "2020-05-01 10:00:00"},            // not an object
        {"master_weapon", engine::JsonValue::object()},     // no date
        {"master_unknown", {{"date", "2000-01-01 00:00:00"}}},
        {"master_version", {{"date", 20200501}}},           // not a text
        {"master_effect", {{"date", "2013-12-31 23:59:59"}}}, // before the initial date: current
    };
    check.ApplyResult(answer, false);
    EXPECT_TRUE(check.IsMasterLoad(Master::Type::Skill));
    EXPECT_TRUE(check.IsMasterLoad(Master::Type::Weapon));
    EXPECT_TRUE(check.IsMasterLoad(Master::Type::Version));
    EXPECT_FALSE(check.IsMasterLoad(Master::Type::Effect));
    ASSERT_EQ(check.MasterSkipList().size(), 1u);
    EXPECT_EQ(check.MasterSkipList()[0], Master::Type::Effect);
    EXPECT_EQ(check.NoticeTitle(), std::nullopt);
    check.ApplyResult(engine::JsonValue::array(), false); // not an object: nothing
    EXPECT_EQ(check.MasterSkipList().size(), 1u);
}

TEST_F(MasterCheckTest, AfterAVersionChangeNothingIsSkippedButTheNoticePasses)
{
    MasterCheckRequest check;
    engine::JsonValue answer = Answer("2020-05-01 10:00:00");
    answer["notice_title"] = "Maintenance";
    answer["notice_details"] = "Tonight";
    check.ApplyResult(answer, true);
    EXPECT_TRUE(check.IsMasterLoad(Master::Type::Skill));
    EXPECT_TRUE(check.MasterSkipList().empty());
    EXPECT_EQ(check.NoticeTitle(), std::optional<std::string>("Maintenance"));
    EXPECT_EQ(check.NoticeDetails(), std::optional<std::string>("Tonight"));
    // The world registry keeps it for the title screen.
    EXPECT_EQ(WorldData::NoticeTitle(), std::optional<std::string>("Maintenance"));
    EXPECT_EQ(WorldData::NoticeDetails(), std::optional<std::string>("Tonight"));
}

TEST_F(MasterCheckTest, ANewAppVersionClearsEveryCacheFile)
{
    FileSystem& fs = files();
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "1"}}));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Effect));
    ASSERT_TRUE(fs.IsFileExists("c_effect"));
    const uint8_t other[] = {1};
    ASSERT_TRUE(fs.WriteFile("sys_other", other));

    EXPECT_FALSE(MasterCheckRequest::isChangeVersion(std::nullopt));
    EXPECT_FALSE(MasterCheckRequest::isChangeVersion(std::string()));
    EXPECT_TRUE(fs.IsFileExists("c_effect"));

    // The first run has no stored version: every cache goes.
    EXPECT_TRUE(MasterCheckRequest::isChangeVersion(std::string("kingdom android 1.0.0")));
    EXPECT_FALSE(fs.IsFileExists("c_effect"));
    EXPECT_TRUE(fs.IsFileExists("sys_other"));
    EXPECT_TRUE(Master::Effect().empty());
    EXPECT_EQ(Master::GetCashDate(Master::Type::Skill), std::optional<std::string>(Master::InitialDate));
    EXPECT_TRUE(fs.IsFileExists(Master::fileNameCashIndex)); // rewritten by Initialize
    EXPECT_EQ(engine::PlayerPrefs::GetString(MasterCheckRequest::keyUpdateVersion), "kingdom android 1.0.0");

    EXPECT_FALSE(MasterCheckRequest::isChangeVersion(std::string("kingdom android 1.0.0")));
    EXPECT_TRUE(MasterCheckRequest::isChangeVersion(std::string("kingdom android 1.0.1")));
}

TEST(MasterCheckDates, Comparison)
{
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("2020-05-01 10:00:00", "2020-05-01 10:00:00"), std::optional<bool>(true));
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("2020-05-01 09:59:59", "2020-05-01 10:00:00"), std::optional<bool>(false));
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("2021-01-01 00:00:00", "2020/12/31 23:59:59"), std::optional<bool>(true));
    // The smallest date is a date, not a failure.
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("0001-01-01 00:00:00", "0001-01-01 00:00:00"), std::optional<bool>(true));
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("yesterday", "2020-05-01 10:00:00"), std::nullopt);
    EXPECT_EQ(MasterCheckRequest::checkCacheDate("2020-05-01 10:00:00", "2020-02-30 10:00:00"), std::nullopt);
}

} // namespace
} // namespace kingdom::master_check_request_test
