// Tests of the player's dungeon refusal texts: out of period, at night, held by an event, and allowed.
#include "world/areas/AreaData.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "core/system/GameSystem.h"

#include "core/resources/SystemTextExt.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "platform/codec/Json.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_data_dungeon_license_test {
namespace {

// Builds a small world with one player standing in the port, then asks AreaData who may enter
// dungeon_1. SetUp fills the shared Master, AreaData and WorldData state, and TearDown puts it
// back, so the tests can't feed each other. The first test adds one reason for refusal after
// another and compares the returned text with the expected system text. The second puts a citizen
// on the fishing ranking and checks that the schedule's hold reaches the licence test, the
// wandering draw and the player's refusal. The clock, the dungeon row and the ranking are the
// three things a test changes.
class DungeonRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        AreaData::Reset();
        // The save must be in place before SetClock and the player's creation, because both read
        // WorldData::SaveData()->Today().
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(GameDate::Hour::Morning);
        player = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
        auto prof = std::make_shared<ProfileData>(player->ManId(), 0, "Pat", GameDate(0), ProfileData::SexCode::Male, nullptr);
        player->SetProfile(prof);
        WorldData::AddAnimal(player);
        WorldData::Companys()->AddListHuman(player);
        HumanData::SetPlayerId(player->ManId());
        // CheckDungeonLicense runs the licence test on the place the man stands in. The port is no
        // dungeon, so the player passes there and only the period, the night and the hold can
        // refuse him.
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(AreaName::area_port1));
    }
    void TearDown() override
    {
        // The flag is static and would outlive the fixture; left true, it would refuse the player
        // in a later test.
        ScheduleSystem::isReservedEvent = false;
        Master::Initialize();
        AreaData::Reset();
        WorldData::Reset();
    }
    static void SetClock(GameDate::Hour hour, int32_t year = 2, int32_t day = 3)
    {
        WorldData::SaveData()->Today()->Set(GameDate(year, day, hour, GameDate::Koku::Second).Value(), 0.0f);
    }
    // An adult citizen who is not the player, standing in the port.
    static std::shared_ptr<HumanData> AddAdult(const std::string& name)
    {
        auto man = testing::AddKingdomCitizen(name, 20, ProfileData::SexCode::Female);
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_port1));
        return man;
    }
    // The day of the fishing competition, with today's rows of the game's schedule built.
    ScheduleSystem* CompetitionDay()
    {
        SetClock(GameDate::Hour::Morning, 20, 7);
        EXPECT_TRUE(WorldData::SaveData()->Today()->IsFishingCompetition());
        // Without a game system this yields null, so the caller has to check the result before
        // using it.
        ScheduleSystem* schedule = GameSystem::Instance() ? GameSystem::Instance()->ScheduleManager() : nullptr;
        if (schedule) {
            // The rows are built from the date, so the clock has to be moved first.
            schedule->createTodayList(*WorldData::SaveData()->Today());
            schedule->CleanupCacheEventReserve();
        }
        return schedule;
    }
    // A catch on the competition's ranking holds its angler for the prize-giving.
    static void Catch(const std::shared_ptr<HumanData>& man)
    {
        WorldData::Companys()->FishCompe->FishRanking().push_back(FishingCompetition::FishInfo{ManID(man), 120});
    }
    static bool Lists(const std::optional<AreaData::AreaList>& areas, AreaName area)
    {
        // A missing list counts as not containing the area.
        return areas && std::find(areas->begin(), areas->end(), area) != areas->end();
    }
    static void AddDungeon(const char* begin, const char* end)
    {
        const engine::JsonValue rows = {{"1",
                                         {{"id", "1"}, {"area", "dungeon_1"}, {"name", "River Grotto"},
                                          {"stage_num", "2"}, {"first_stage_id", "1"}, {"license", "All"},
                                          {"beg_date", begin}, {"end_date", end}, {"date", "2024-01-01 00:00:00"}}}};
        // ASSERT_EQ leaves only this helper when it fails; the calling test goes on to its next
        // line.
        ASSERT_EQ(MasterRequest::ApplyRows(Master::Type::Dungeon, rows), 1);
    }
    // A missing text becomes "?", which never equals an empty optional. A refusal without its text
    // therefore fails the comparison instead of matching nothing with nothing.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }

    testing::GameFixture game;
    std::shared_ptr<HumanData> player;
};

TEST_F(DungeonRefusal, TheRefusalsComeInTheirOrder)
{
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonOutOfPeriod))
        << "no master row";
    // A place that is no dungeon returns before the master row is looked up, so the missing row
    // doesn't matter here.
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::area_port1, player.get()), std::nullopt) << "no dungeon";
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, nullptr), std::nullopt);

    // The row counts as active with both dates empty, and the class All admits the player, so no
    // reason for refusal is left.
    AddDungeon("", "");
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), std::nullopt);
    EXPECT_TRUE(AreaData::IsDungeonLicense(AreaName::dungeon_1, player.get()));

    // Leaving a dungeon for an accepted event holds the player back.
    ScheduleSystem::isReservedEvent = true;
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonCancelEnter));
    ScheduleSystem::isReservedEvent = false;

    // The night is checked before the hold and would win even with the flag set. Clearing the flag
    // first leaves the night as the only possible reason.
    SetClock(GameDate::Hour::Night);
    ASSERT_TRUE(WorldData::SaveData()->Today()->IsMidNight());
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonCancelNight));
}

// A citizen whom the schedule holds for the competition's prize-giving may not go into a dungeon,
// neither by choice nor by a wandering draw, until the hold is gone.
TEST_F(DungeonRefusal, ACitizenHeldByTheScheduleStaysOutOfDungeons)
{
    AddDungeon("", "");
    const std::shared_ptr<HumanData> angler = AddAdult("Ann");
    ScheduleSystem* schedule = CompetitionDay();
    // Stops the test here, since schedule is dereferenced further down.
    ASSERT_NE(schedule, nullptr);
    // Only grown-ups' catches count: the player is one.
    player->SetProfile(std::make_shared<ProfileData>(player->ManId(), "Pat", GameDate(0), 20, ProfileData::SexCode::Male, nullptr));
    ASSERT_TRUE(player->IsAdult());
    ASSERT_TRUE(angler->IsAdult());
    // Both answers are yes before the catch, so the refusals below can come only from the hold.
    ASSERT_TRUE(AreaData::TestDungeonLicense(angler.get(), AreaName::dungeon_1, true, false));
    ASSERT_TRUE(Lists(AreaData::FreeRandomAreas(angler.get()), AreaName::dungeon_1));

    Catch(angler);
    // The angler was already asked about without a catch, so the event reserve cache is cleaned
    // before asking again.
    schedule->CleanupCacheEventReserve();
    EXPECT_FALSE(AreaData::TestDungeonLicense(angler.get(), AreaName::dungeon_1, true, false));
    // With testReserve false the schedule isn't consulted, and the row, the dates and the class
    // haven't changed.
    EXPECT_TRUE(AreaData::TestDungeonLicense(angler.get(), AreaName::dungeon_1, false, false)) << "asked without the hold";
    const std::optional<AreaData::AreaList> free = AreaData::FreeRandomAreas(angler.get());
    EXPECT_FALSE(Lists(free, AreaName::dungeon_1));
    // Places outside the dungeons are answered before the schedule is asked, so the hold can't
    // close them.
    EXPECT_TRUE(Lists(free, AreaName::area_port1)) << "only the dungeons are closed";

    // The player with a catch is told the event calls; without one the way is open.
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), std::nullopt);
    // Ann's catch did not hold the player, because the schedule is asked about one person at a
    // time; he needs his own entry on the ranking.
    Catch(player);
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonCancelEnter));
    EXPECT_FALSE(AreaData::IsDungeonLicense(AreaName::dungeon_1, player.get()));
}

} // namespace
} // namespace kingdom::area_data_dungeon_license_test
