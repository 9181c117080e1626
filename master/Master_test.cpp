// Tests of the master registry: table names, the cache date index and its file, table dispatch, the item and version lookups.
#include "master/Master.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "master/MasterEffect.h"
#include "master/MasterVersion.h"
#include "platform/codec/Json.h"
#include "testing/GameFixture.h"

namespace kingdom::master_test {
namespace {

// Exercises the static Master registry along the path its data takes: rows are added, SaveCash
// writes a table's file and then its date in the index, Initialize forgets what is loaded, and a
// later lookup reads the file back. The registry outlives a test, so tests that fill it call
// Initialize to clear it. Tests that need files or a clock create a GameFixture first, and where a
// date matters they fix the device clock.
TEST(MasterNames, ServerAndCacheNames)
{
    struct Case {
        Master::Type type;
        const char* server;
        const char* cache;
    };
    // The list includes names that do not follow from the enum member: GuideBook is "guidebook" in
    // one word, and LocalNotice drops "local".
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
        EXPECT_EQ(Master::FindType(c.server), std::optional<Master::Type>(c.type));
    }
    // This is the name that splitting GuideBook into words would give; it must not be found, as
    // only the exact server name counts.
    EXPECT_EQ(Master::FindType("master_guide_book"), std::nullopt);
    EXPECT_EQ(Master::FindType("notice_title"), std::nullopt);
    // Sale is the last member, so the types can be walked by number from 0 up to TypeCount, as the
    // dispatch test does.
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
    // The index is written during the start itself, before any table has been saved.
    EXPECT_TRUE(files->IsFileExists(Master::fileNameCashIndex));

    // A date never moves backwards; an updated entry goes to the end.
    EXPECT_FALSE(Master::SetCashDate(Master::Type::Skill, "2013-01-01 00:00:00"));
    // Sets the date and also writes the index file, which the Initialize below depends on.
    EXPECT_TRUE(Master::SaveCashIndex(Master::Type::Skill, "2020-02-02 10:00:00"));
    EXPECT_EQ(Master::CashIndexList().back().key, "Skill");
    // An equal date is refused as well: only a strictly later one replaces the entry.
    EXPECT_FALSE(Master::SetCashDate(Master::Type::Skill, "2020-02-02 10:00:00"));

    // Read back from the file: the later date stays, no entry is added twice.
    Master::Initialize();
    EXPECT_EQ(Master::GetCashDate(Master::Type::Skill), std::optional<std::string>("2020-02-02 10:00:00"));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Gem), std::optional<std::string>(Master::InitialDate));
    // The entries read from the file and the ones filled in for tables without a date must add up
    // to one per table.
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
    // The pair is the item's id and its attribute number; further down, 3 reads as Sphere and 2 as
    // an enchant item. The row with id 0 is stored and counts towards the size, although no lookup
    // returns it.
    Master::AddItemRecord({0, 1});
    Master::AddItemRecord({5, 1});
    Master::AddItemRecord({307, 3});
    EXPECT_EQ(Master::GetItemRecord(0), nullptr); // id 0 is never found
    // 150 lies in the gap between the stored ids 5 and 307, so a lookup must not settle for a
    // neighbour.
    EXPECT_EQ(Master::GetItemRecord(150), nullptr);
    ASSERT_NE(Master::GetItemRecord(307), nullptr);
    EXPECT_EQ(Master::GetItemRecord(307)->Attribute(), ItemAttribute::Sphere);
    Master::AddItemRecord({5, 2});
    EXPECT_TRUE(Master::GetItemRecord(5)->IsEnchant());
    // The replaced row moves to the end and the size stays 3: the order is now 0, 307, 5.
    EXPECT_EQ(Master::Item().back()->Id(), 5u);
    EXPECT_EQ(Master::Item().size(), 3u);
    Master::Initialize(); // forgets loaded tables
    EXPECT_EQ(Master::GetItemRecord(307), nullptr);
}

TEST(MasterLimitedEvents, TheCurrentEventFollowsTheServerClock)
{
    testing::GameFixture game;
    // On this day event 7 is already over and event 8 is running, so the choice must come from the
    // dates and not from the order of the rows.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    Master::AddLimitedEventRecord({7, "2024-01-01 00:00:00", "2024-02-01 00:00:00"});
    Master::AddLimitedEventRecord({8, "2024-03-01 00:00:00", "2024-04-01 00:00:00"});
    ASSERT_NE(Master::GetLimitedEventRecord(), nullptr);
    EXPECT_EQ(Master::GetLimitedEventRecord()->eventId, 8);
    // Exactly the end of event 8. The end does not belong to the event, so no event is current at
    // that moment.
    engine::DeviceClock::SetFixed(DateTime(2024, 4, 1).Ticks());
    EXPECT_EQ(Master::GetLimitedEventRecord(), nullptr);
    Master::Initialize();
}

TEST(MasterItems, TheIdIndexFollowsEveryChangeAndInitialize)
{
    Master::Initialize();
    EXPECT_EQ(Master::GetItemRecord(5), nullptr); // an empty table builds no index
    Master::AddItemRecord({5, 1});
    Master::AddItemRecord({307, 1});
    // The ids that could slip through an index: 0, a gap, one beyond the largest id, and the
    // direct neighbour of a stored one. These lookups also come before the next add, so that an
    // index built now would be out of date afterwards.
    for (uint32_t missing : {0u, 150u, 400u, 306u}) {
        EXPECT_EQ(Master::GetItemRecord(missing), nullptr) << missing;
    }
    ASSERT_NE(Master::GetItemRecord(5), nullptr);
    // An add after a lookup: the next lookup sees the new row.
    Master::AddItemRecord({150, 2});
    ASSERT_NE(Master::GetItemRecord(150), nullptr);
    EXPECT_TRUE(Master::GetItemRecord(150)->IsEnchant());
    // Far beyond the other ids, so the lookup must also work when the ids are spread very widely.
    Master::AddItemRecord({2000000, 3}); // a far id
    ASSERT_NE(Master::GetItemRecord(2000000), nullptr);
    EXPECT_EQ(Master::GetItemRecord(2000000)->Attribute(), ItemAttribute::Sphere);
    Master::Initialize();
    // The index has to go together with the rows; if it stayed, these ids would lead to rows that
    // no longer exist.
    EXPECT_EQ(Master::GetItemRecord(5), nullptr);
    EXPECT_EQ(Master::GetItemRecord(2000000), nullptr);
}

TEST(MasterVersionTable, HoldsOneRowAndNeedsBothKeys)
{
    Master::Initialize();
    EXPECT_EQ(Master::GetVersionRecord(), nullptr);
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Version, {{"assetbundle_version", "3"}, {"date", "2024-01-01 00:00:00"}}));
    // Accepted like the first row, but it takes that row's place, as the table holds one row.
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Version, {{"assetbundle_version", "4"}, {"date", "2024-02-01 00:00:00"}}));
    // Each of the next two rows lacks one required key. They are refused without touching the
    // stored row, which is why version 4 and its date are still there below.
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Version, {{"assetbundle_version", "5"}}));
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Version, {{"date", "2024-03-01 00:00:00"}}));
    ASSERT_NE(Master::GetVersionRecord(), nullptr);
    EXPECT_EQ(Master::GetVersionRecord()->AssetBundleVersion(), 4);
    EXPECT_EQ(Master::GetVersionRecord()->Date(), std::optional<std::string>("2024-02-01 00:00:00"));
    Master::Initialize();
}

TEST(MasterDispatch, EveryTableHasItsRowTypeAndCacheForm)
{
    testing::GameFixture game;
    // SaveCash needs the file system, which is in place once the game has run its first frame.
    game.RunFrames(1);
    Master::Initialize();
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        // The cast relies on the types being numbered from 0 without gaps.
        const auto type = static_cast<Master::Type>(i);
        // A row that is no object is refused by every row type; an empty table still writes its cache.
        EXPECT_FALSE(Master::AddJsonRecord(type, engine::JsonValue::array())) << Master::GetName(type);
        // No row was accepted, so this saves a table with nothing in it, and that still counts as
        // a success.
        EXPECT_TRUE(Master::SaveCash(type)) << Master::GetName(type);
    }
    // Rows without their required keys are refused.
    const engine::JsonValue row = {{"id", "1"}, {"item_id", "1"}, {"name", "x"}};
    // The shared row offers an id, an item id and a name; each of these four tables requires a key
    // beyond them.
    for (Master::Type type : {Master::Type::Book, Master::Type::LimitedEvent, Master::Type::Interior, Master::Type::Crop}) {
        EXPECT_FALSE(Master::AddJsonRecord(type, row)) << Master::GetName(type);
    }
    // The same row is enough for the experience and effect tables, whose further keys are
    // optional.
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Exp, row));
    EXPECT_TRUE(Master::AddJsonRecord(Master::Type::Effect, row));
    // An optional key may be absent, but when it is present it has to read: -1 does not fit the
    // flag and refuses the row.
    EXPECT_FALSE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "1"}, {"flag", "-1"}}));
    Master::Initialize();
}

TEST(MasterLotteryDate, EmptyOrNullBoundsAreNoWindow)
{
    struct Case {
        const char* beg;
        const char* end;
    };
    for (const Case c : {Case{"", "2000-01-01 00:00:00"}, Case{"2000-01-01 00:00:00", ""}, Case{"NULL", "x"},
                         Case{"2000-01-01 00:00:00", "null"}, Case{"nUlL", "NuLl"}}) {
        EXPECT_TRUE(Master::TestRangeLotteryDate(c.beg, c.end)) << c.beg << " / " << c.end;
    }
    // Without a game-system object every window is open.
    EXPECT_TRUE(Master::TestRangeLotteryDate("2000-01-01 00:00:00", "2000-01-02 00:00:00"));

    // From here on a game-system object exists, so windows are really compared with the clock
    // fixed on the next line.
    testing::GameFixture game;
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    // The beginning belongs to the window: a window that starts at this very second is open.
    EXPECT_TRUE(Master::TestRangeLotteryDate("2024-03-10 12:00:00", "2024-03-10 12:00:01"));
    // The end does not: a window that ends at this very second is closed.
    EXPECT_FALSE(Master::TestRangeLotteryDate("2024-03-01 00:00:00", "2024-03-10 12:00:00"));
    // One second before the beginning the window is still closed.
    EXPECT_FALSE(Master::TestRangeLotteryDate("2024-03-10 12:00:01", "2024-04-01 00:00:00"));
    // The clock stands one second before this beginning, yet the window counts as open: a null end
    // also cancels the beginning.
    EXPECT_TRUE(Master::TestRangeLotteryDate("2024-03-10 12:00:01", "null"));
}

// The table file goes first; a table write that fails leaves the date index as it was.
TEST(MasterCash, AFailedTableWriteDoesNotDateTheTable)
{
    testing::GameFixture game;
    game.RunFrames(1);
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);
    // SaveCash dates a table by the device clock, so a fixed time gives a date that can be
    // compared exactly.
    engine::DeviceClock::SetFixed(DateTime(2024, 5, 1, 10, 0, 0).Ticks());

    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "1"}, {"name", "eff_a"}}));
    // A folder with the table file's name makes the write fail, without any need to change access
    // rights.
    std::filesystem::create_directories(files->FilePath() + Master::GetCashName(Master::Type::Effect));
    EXPECT_FALSE(Master::SaveCash(Master::Type::Effect));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));

    // Removes the empty folder, which frees the name for the real file.
    std::filesystem::remove(files->FilePath() + Master::GetCashName(Master::Type::Effect));
    EXPECT_TRUE(Master::SaveCash(Master::Type::Effect));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>("2024-05-01 10:00:00"));

    // A download at an earlier device time keeps the later date.
    engine::DeviceClock::SetFixed(DateTime(2024, 4, 1, 10, 0, 0).Ticks());
    // The result tells that the table was written, not that its date moved: the save succeeds and
    // the index keeps 1 May, because April lies before it.
    EXPECT_TRUE(Master::SaveCash(Master::Type::Effect));
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>("2024-05-01 10:00:00"));
    Master::Initialize();
}

// A deleted cache file reads as an empty table after Initialize, and is dated back for a new load.
TEST(MasterCash, ADeletedCacheFileGivesAnEmptyTableAndTheInitialDate)
{
    testing::GameFixture game;
    game.RunFrames(1);
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "1"}, {"name", "eff_a"}}));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Effect));
    // Makes sure that the date really had moved; otherwise finding the initial date below would
    // prove nothing.
    ASSERT_NE(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));

    // Only the table's file goes. The index still holds the later date, which Initialize or the
    // first use of the table has to put back.
    files->DeleteFile(Master::GetCashName(Master::Type::Effect));
    Master::Initialize();
    EXPECT_TRUE(Master::Effect().empty());
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));
    // A second Initialize must not bring the old date back.
    Master::Initialize();
    EXPECT_EQ(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));
}

// The app stops and starts again in the same data folder: the tables come back from their cache
// files, each only when first used.
TEST(MasterCash, TheCacheSurvivesARestartAndIsReadBackLazily)
{
    // The copy lies outside the fixture's folder so that it survives the end of the first game;
    // the process id keeps test runs at the same time apart.
    std::filesystem::path kept = std::filesystem::temp_directory_path() /
                                 ("kingdom_master_restart_" + std::to_string(::getpid()));
    // Clears what a broken-off run may have left under the same name, because the copy below has
    // no overwrite option and fails on existing files.
    std::filesystem::remove_all(kept);
    {
        testing::GameFixture game;
        game.RunFrames(1);
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "4"}, {"name", "eff_fire"}, {"duration", "0.5"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Effect, {{"id", "9"}, {"name", "eff_ice"}}));
        // Rows that are only added live in memory; without this save nothing of the effect table
        // would reach the copied folder.
        ASSERT_TRUE(Master::SaveCash(Master::Type::Effect));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Version, {{"assetbundle_version", "12"}, {"date", "2024-01-01 00:00:00"}}));
        ASSERT_TRUE(Master::SaveCash(Master::Type::Version));
        game.RunFrames(1);
        std::filesystem::copy(game.DataFolder(), kept, std::filesystem::copy_options::recursive);
    }
    // Ending the fixture does not empty the static tables by itself. They are forgotten here, so
    // the second part can find the rows only through the files.
    Master::Initialize();
    {
        testing::GameFixture game;
        // Must come before the first frame, which reads the index. Overwriting is allowed because
        // the new game's folder may already hold files of the same names.
        std::filesystem::copy(kept, game.DataFolder(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        game.RunFrames(1); // the start runs Master::Initialize over the kept files
        EXPECT_NE(Master::GetCashDate(Master::Type::Effect), std::optional<std::string>(Master::InitialDate));
        EXPECT_EQ(Master::CashIndexList().size(), static_cast<size_t>(Master::TypeCount));
        // The start reads the index of dates but no table: both tables still count as not loaded,
        // although their files are there.
        EXPECT_FALSE(Master::IsTableLoaded(Master::Type::Effect));
        EXPECT_FALSE(Master::IsTableLoaded(Master::Type::Version));
        // This lookup is the first use and loads the effect table on the way; the version table
        // stays unloaded, as the next checks show.
        EXPECT_EQ(Master::GetEffectName(9), std::optional<std::string>("eff_ice"));
        EXPECT_TRUE(Master::IsTableLoaded(Master::Type::Effect));
        EXPECT_FALSE(Master::IsTableLoaded(Master::Type::Version));
        EXPECT_FLOAT_EQ(Master::GetEffectRecord(4)->Duration(), 0.5f);
        // Loads a table on request, without a lookup that needs it.
        Master::LoadTable(Master::Type::Version);
        EXPECT_TRUE(Master::IsTableLoaded(Master::Type::Version));
        ASSERT_NE(Master::GetVersionRecord(), nullptr);
        EXPECT_EQ(Master::GetVersionRecord()->AssetBundleVersion(), 12);
        // Forgets the restored rows, so that later tests in the same process do not meet them.
        Master::Initialize();
    }
    std::filesystem::remove_all(kept);
}

} // namespace
} // namespace kingdom::master_test
