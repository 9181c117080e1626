// Tests of MapPartsData: the conditions of a map part by level, day, white night, boost, quest and limited event, and reading the table once.
#include "world/areas/MapPartsData.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/system/GameSystem.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Resources.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"

namespace kingdom::map_parts_data_test {
namespace {

namespace fs = std::filesystem;

// A booted game (its clock serves the boost and the limited events), a small kingdom and a
// temporary resource folder whose "MapPartsData" the test writes.
class MapParts : public testing::WorldFixture {
protected:
    // The order matters: the booted game comes first, the kingdom next, and the year last because
    // SetYear writes into the kingdom's clock. The process id and the test's name keep folders
    // apart when tests run side by side.
    void SetUp() override
    {
        game = std::make_unique<testing::GameFixture>();
        testing::WorldFixture::SetUp();
        Master::Initialize();
        root = fs::temp_directory_path() / ("mapparts_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Text");
        engine::Resources::SetRoot(root.string());
        // Both stores are emptied after the root changes, so that neither a loaded text nor a
        // built table from an earlier test answers for this folder.
        ResourceLoad::Unload();
        MapPartsData::Reset();
        SetYear(GameDate::BeginYear + 1);
    }
    // Undoes the set-up so that the next test finds no table, boost, event records or resource
    // root of this one; the world goes before the game it was built on.
    void TearDown() override
    {
        MapPartsData::Reset();
        WorldData::InitBoostCom(std::nullopt);
        Master::Initialize();
        engine::Resources::SetRoot("");
        testing::WorldFixture::TearDown();
        game.reset();
        std::error_code ignored;
        // The error code overload keeps a folder that can't be deleted from throwing out of the
        // tear-down.
        fs::remove_all(root, ignored);
    }
    // Replaces the resource but leaves a table that was already built as it is, so a test that has
    // asked before must call Reset to see the new text.
    void Write(const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before anything reads it.
        std::ofstream(root / "Text" / "MapPartsData.txt", std::ios::binary) << text;
        ResourceLoad::Unload();
    }
    // Only the year matters to these tests, since IsActive takes the day as an argument and reads
    // the clock just for the cup year.
    void SetYear(int32_t year) { Info().Today()->Set(GameDate(year, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0); }
    static bool Shows(const char* name, int32_t level = 1, int32_t day = 5)
    {
        // Starting from true lets the check below notice a path that returns false without
        // clearing the flag.
        bool boost = true;
        const bool shown = MapPartsData::IsActive(name, level, day, boost);
        EXPECT_FALSE(boost && !shown) << name << ": refBoost without the part shown";
        return shown;
    }

    std::unique_ptr<testing::GameFixture> game;
    fs::path root;
};

// Both bounds include their own level: 3 to 5 shows at 3 and 5 but not at 2 or 6. A minimum alone
// is ignored, so "low3" shows even at 0, and a missing minimum counts as 0.
TEST_F(MapParts, TheLevelBoundCountsOnlyWithAnUpperBound)
{
    Write(R"({"low3": {"country_level_min": "3"}, "band": {"country_level_min": "3", "country_level_max": "5"},
              "upto4": {"country_level_max": "4"}})");
    struct Case {
        const char* name;
        int32_t level;
        bool shown;
    };
    const Case cases[] = {
        {"low3", 0, true}, {"low3", 1, true}, {"low3", 100, true}, {"band", 2, false}, {"band", 3, true},
        {"band", 5, true}, {"band", 6, false}, {"upto4", 0, true},  {"upto4", 4, true}, {"upto4", 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shows(c.name, c.level), c.shown) << c.name << " at level " << c.level;
    }
}

// The text counts days from 1 and the argument from 0, so "1,15" shows on days 0 and 14 and not on
// 1 or 15.
TEST_F(MapParts, DaysAreOneBasedAndBadPiecesNeverMatch)
{
    // The piece "x" parses to 0, which no day from 0 up can match because the lookup adds one; the
    // 30 beside it still works on day 29.
    Write(R"({"fair": {"days": "1,15"}, "loose": {"days": ",3,,3,"}, "bad": {"days": "x,30"}, "empty": {"days": ""}})");
    struct Case {
        const char* name;
        int32_t day;
        bool shown;
    };
    const Case cases[] = {
        {"fair", 0, true},   {"fair", 14, true},  {"fair", 1, false},  {"fair", 15, false}, {"loose", 2, true},
        {"loose", 3, false}, {"bad", 29, true},   {"bad", 0, false},   {"empty", 7, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shows(c.name, 1, c.day), c.shown) << c.name << " on day " << c.day;
    }
    // Indexing works because the ordered JSON keeps the members as written, so row 1 is "loose"
    // and row 3 is "empty".
    const auto& rows = MapPartsData::Datas();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Days(), (std::vector<int32_t>{3})) << "empty pieces skipped, a day named twice counts once";
    EXPECT_EQ(rows[2].Days(), (std::vector<int32_t>{0, 30}));
    EXPECT_FALSE(rows[3].Days()) << "an empty text gives no day list";
}

// The two conditions share the work: "21" picks day 20 counted from 0, and the flag asks for the
// cup year.
TEST_F(MapParts, TheWhiteNightPartShowsOnlyOnDayTwentyOfACupYear)
{
    Write(R"({"lanterns": {"white_night": "true", "days": "21"}})");
    SetYear(201); // 201 mod 4 = 1: a cup year
    EXPECT_TRUE(Shows("lanterns", 1, 20));
    EXPECT_FALSE(Shows("lanterns", 1, 19));
    // 202 mod 4 is 2, so the year fails although the day fits.
    SetYear(202);
    EXPECT_FALSE(Shows("lanterns", 1, 20));
    WorldData::SetSaveData(nullptr);
    EXPECT_FALSE(Shows("lanterns", 1, 20)) << "no kingdom clock: no cup year";
}

TEST_F(MapParts, ABoostPartShowsWhileABoostRunsAndSaysSo)
{
    Write(R"({"fireworks": {"boost": "true"}, "plain": {}})");
    bool refBoost = true;
    EXPECT_FALSE(MapPartsData::IsActive("fireworks", 1, 5, refBoost));
    EXPECT_FALSE(refBoost);

    // The boost's end is set ten minutes ahead of the game's own clock, so it is still running for
    // the checks that follow.
    WorldData::InitBoostCom(GameSystem::Date2String(game->System()->GetNowDateTime().AddSeconds(600)));
    ASSERT_TRUE(WorldData::IsBoost());
    EXPECT_TRUE(MapPartsData::IsActive("fireworks", 1, 5, refBoost));
    EXPECT_TRUE(refBoost);
    // The flag is still true from the call before, so the false below shows that the call cleared
    // it.
    EXPECT_TRUE(MapPartsData::IsActive("plain", 1, 5, refBoost));
    EXPECT_FALSE(refBoost) << "a part without the boost flag does not show for the boost";
}

// Each condition is brought about step by step, with a near miss before the match, so that a check
// on the mere presence of a quest or an event would fail here.
TEST_F(MapParts, QuestAndEventPartsNeedTheCompletedQuestAndTheCurrentEvent)
{
    Write(R"({"bridge": {"finished_quest_id": "205"}, "banner": {"event_id": "7"}})");
    EXPECT_FALSE(Shows("bridge")) << "no player";
    auto player = AddCitizen("Pat");
    HumanData::SetPlayerId(player->ManId());
    EXPECT_FALSE(Shows("bridge")) << "no quest book";
    auto& book = HumanDataTestAccess::questData(*player).emplace();
    // Quest 204 is completed but the row asks for 205, so the part must stay hidden until the
    // second entry.
    book.ListCompleted().emplace_back(204, DateTime(2024, 1, 1), 0, QuestData::Finished::WeekNone);
    EXPECT_FALSE(Shows("bridge"));
    book.ListCompleted().emplace_back(205, DateTime(2024, 1, 1), 0, QuestData::Finished::WeekNone);
    EXPECT_TRUE(Shows("bridge"));

    // The device clock is pinned inside March 2024, which decides which of the event records below
    // counts as current.
    engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
    EXPECT_FALSE(Shows("banner")) << "no current event";
    Master::AddLimitedEventRecord({8, "2024-03-01 00:00:00", "2024-04-01 00:00:00"});
    EXPECT_FALSE(Shows("banner")) << "another event";
    Master::AddLimitedEventRecord({7, "2024-01-01 00:00:00", "2024-02-01 00:00:00"});
    EXPECT_FALSE(Shows("banner")) << "its event is over";
    // Starts the records over, so that event 8, whose period also covers the pinned date, no
    // longer competes with event 7.
    Master::Initialize();
    Master::AddLimitedEventRecord({7, "2024-03-01 00:00:00", "2024-04-01 00:00:00"});
    EXPECT_TRUE(Shows("banner"));
}

TEST_F(MapParts, OnlyANamedRowShows)
{
    Write(R"({"well": {}, "broken": "yes", "odd": {"country_level_max": 2}})");
    EXPECT_TRUE(Shows("well"));
    EXPECT_FALSE(Shows("Well")) << "names match exactly";
    EXPECT_FALSE(Shows("fence")) << "no row";
    EXPECT_FALSE(Shows("broken")) << "a row that is no object stays hidden";
    // The maximum 2 is a number and not a text, so it reads as 0 and sets no bound; read as 2 it
    // would hide the part at level 9.
    EXPECT_TRUE(Shows("odd", 9)) << "a value that is no text reads as missing";
}

// The first question builds an empty table, and writing the file afterwards changes nothing until
// Reset drops that table.
TEST_F(MapParts, AMissingResourceHidesEverythingAndIsNotReadAgain)
{
    EXPECT_FALSE(Shows("well"));
    Write(R"({"well": {}})");
    EXPECT_FALSE(Shows("well")) << "the table was made empty on first use";
    EXPECT_TRUE(MapPartsData::Datas().empty());
    MapPartsData::Reset();
    EXPECT_TRUE(Shows("well"));
}

// The shipped table: every row is an object of texts, so each reads as written.
TEST(ShippedMapPartsData, EveryRowIsAnObjectOfTexts)
{
    engine::Resources::SetRoot("");
    const auto resource = ResourceLoad::Json("MapPartsData");
    // Stops the test here, because the loop below goes through the resource and needs it to be
    // there.
    ASSERT_TRUE(resource) << "Text/MapPartsData does not read";
    ASSERT_FALSE(resource->empty());
    for (const auto& [name, row] : resource->items()) {
        ASSERT_TRUE(row.is_object()) << "MapPartsData: " << name;
        for (const auto& [key, value] : row.items()) {
            // A mismatch doesn't end the loop, so one run names each value that is not a text.
            EXPECT_TRUE(value.is_string()) << "MapPartsData: " << name << "." << key;
        }
    }
}

} // namespace
} // namespace kingdom::map_parts_data_test
