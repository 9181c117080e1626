// Tests of the master registry's table names, the cache date index and its file, and the item lookup.
#include "master/Master.h"

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "testing/GameFixture.h"

namespace kingdom {
namespace {

TEST(MasterNames, ServerAndCacheNames)
{
    struct Case {
        Master::Type type;
        const char* server;
        const char* cache;
    };
    const Case cases[] = {
        {Master::Type::Version, "master_version", "c_version"},
        {Master::Type::EnemyGroup, "master_enemy_group", "c_enemy_group"},
        {Master::Type::GuideBook, "master_guidebook", "c_guidebook"},
        {Master::Type::LocalNotice, "master_notice", "c_notice"},
        {Master::Type::LimitedEvent, "master_limited_event", "c_limited_event"},
        {Master::Type::Sale, "master_sale", "c_sale"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Master::GetName(c.type), c.server);
        EXPECT_EQ(Master::GetCashName(c.type), c.cache);
    }
    EXPECT_EQ(static_cast<int32_t>(Master::Type::Sale), Master::TypeCount - 1);
}

TEST(MasterCashIndex, InitializeGivesEveryTableADateAndKeepsLaterOnes)
{
    testing::GameFixture game;
    game.RunFrames(1); // the game-system object's first frame runs Master::Initialize
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(Master::CashIndexList().size(), static_cast<size_t>(Master::TypeCount));
    for (const auto& entry : Master::CashIndexList()) {
        EXPECT_EQ(entry.date, Master::InitialDate) << entry.key;
    }
    EXPECT_TRUE(files->IsFileExists(Master::fileNameCashIndex));

    // A date never moves backwards; an updated entry goes to the end.
    EXPECT_FALSE(Master::SetCashDate(Master::Type::Skill, "2013-01-01 00:00:00"));
    EXPECT_TRUE(Master::SaveCashIndex(Master::Type::Skill, "2020-02-02 10:00:00"));
    EXPECT_EQ(Master::CashIndexList().back().key, "Skill");
    EXPECT_FALSE(Master::SetCashDate(Master::Type::Skill, "2020-02-02 10:00:00"));

    // Read back from the file: the later date stays, no entry is added twice.
    Master::Initialize();
    EXPECT_EQ(Master::GetCashDate(Master::Type::Skill), std::optional<std::string>("2020-02-02 10:00:00"));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Gem), std::optional<std::string>(Master::InitialDate));
    EXPECT_EQ(Master::CashIndexList().size(), static_cast<size_t>(Master::TypeCount));

    // A deleted index gives every table the initial date again.
    files->DeleteFile(Master::fileNameCashIndex);
    Master::Initialize();
    EXPECT_EQ(Master::GetCashDate(Master::Type::Skill), std::optional<std::string>(Master::InitialDate));
}

TEST(MasterItems, LookupByIdAndReplaceByKey)
{
    Master::Initialize();
    EXPECT_TRUE(Master::Item().empty());
    Master::AddItemRecord({0, 1});
    Master::AddItemRecord({5, 1});
    Master::AddItemRecord({307, 3});
    EXPECT_EQ(Master::GetItemRecord(0), nullptr); // id 0 is never found
    EXPECT_EQ(Master::GetItemRecord(150), nullptr);
    ASSERT_NE(Master::GetItemRecord(307), nullptr);
    EXPECT_EQ(Master::GetItemRecord(307)->attribute, 3);
    Master::AddItemRecord({5, 2});
    EXPECT_TRUE(Master::GetItemRecord(5)->IsEnchant());
    EXPECT_EQ(Master::Item().back().id, 5u);
    EXPECT_EQ(Master::Item().size(), 3u);
    Master::Initialize(); // forgets loaded tables
    EXPECT_EQ(Master::GetItemRecord(307), nullptr);
}

TEST(MasterLimitedEvents, TheCurrentEventFollowsTheServerClock)
{
    testing::GameFixture game;
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    Master::AddLimitedEventRecord({7, "2024-01-01 00:00:00", "2024-02-01 00:00:00"});
    Master::AddLimitedEventRecord({8, "2024-03-01 00:00:00", "2024-04-01 00:00:00"});
    ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
    EXPECT_EQ(Master::GetLimitedEventRecord()->eventId, 8);
    engine::DeviceClock::SetFixed(DateTime(2024, 4, 1).Ticks());
    EXPECT_EQ(Master::GetLimitedEventRecord(), nullptr);
    Master::Initialize();
}

} // namespace
} // namespace kingdom
