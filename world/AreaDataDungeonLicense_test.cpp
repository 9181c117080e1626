// Tests of the player's dungeon refusal texts: out of period, at night, held by an event, and allowed.
#include "world/AreaData.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterRequest.h"
#include "platform/codec/Json.h"
#include "people/HumanData.h"
#include "people/ProfileData.h"
#include "society/CompanyData.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/GamePoint.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::area_data_dungeon_license_test {
namespace {

// Takes one player through the conditions that can close a dungeon and compares each refusal text,
// where nullopt means that nothing stands in the way. The set-up builds a world around the player:
// master tables, save record, companies, a morning clock and a place to stand. The single test
// then changes one condition after another, so its steps build on each other: the dungeon row
// added halfway stays in force for the event and night checks. Tables, world and event flag are
// global state, which is why the tear-down puts them back.
class DungeonRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        Master::Initialize();
        AreaData::Reset();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        WorldData::SetCompanys(std::make_shared<CompanyData>());
        SetClock(GameDate::Hour::Morning);
        // The player is created from the kingdom's clock, so the save record must be set before
        // this line.
        player = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
        auto prof = std::make_shared<ProfileData>(player->ManId(), 0, "Pat", GameDate(0), ProfileData::SexCode::Male, nullptr);
        player->SetProfile(prof);
        WorldData::AddAnimal(player);
        WorldData::Companys()->AddListHuman(player);
        HumanData::SetPlayerId(player->ManId());
        AnimalDataTestAccess::SetNowPoint(*player, std::make_shared<GamePoint>(AreaName::area_port1));
    }
    void TearDown() override
    {
        // The flag is static and outlives the fixture; a test that stopped while it was set would
        // otherwise hand it to the next one.
        ScheduleSystem::isReservedEvent = false;
        Master::Initialize();
        AreaData::Reset();
        WorldData::Reset();
    }
    static void SetClock(GameDate::Hour hour)
    {
        WorldData::SaveData()->Today()->Set(GameDate(2, 3, hour, GameDate::Koku::Second).Value(), 0.0f);
    }
    static void AddDungeon(const char* begin, const char* end)
    {
        const engine::JsonValue rows = {{"1",
                                         {{"id", "1"}, {"area", "dungeon_1"}, {"name", "River Grotto"},
                                          {"stage_num", "2"}, {"first_stage_id", "1"}, {"license", "All"},
                                          {"beg_date", begin}, {"end_date", end}, {"date", "2024-01-01 00:00:00"}}}};
        // ASSERT_EQ leaves only this helper: after a failure the calling test still goes on.
        ASSERT_EQ(MasterRequest::ApplyRows(Master::Type::Dungeon, rows), 1);
    }
    // The "?" keeps the result a real string, so a missing text cannot match the nullopt of an
    // allowed entry.
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }

    testing::GameFixture game;
    std::shared_ptr<HumanData> player;
};

TEST_F(DungeonRefusal, TheRefusalsComeInTheirOrder)
{
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonOutOfPeriod))
        << "no master row";
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::area_port1, player.get()), std::nullopt) << "no dungeon";
    // The same dungeon has just refused the player for want of a row, yet without a player there
    // is no refusal at all.
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, nullptr), std::nullopt);

    AddDungeon("", "");
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), std::nullopt);
    EXPECT_TRUE(AreaData::IsDungeonLicense(AreaName::dungeon_1, player.get()));

    // Leaving a dungeon for an accepted event holds the player back.
    ScheduleSystem::isReservedEvent = true;
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonCancelEnter));
    ScheduleSystem::isReservedEvent = false;

    // The event flag is off again by now, so the hour alone has to bring about the refusal.
    SetClock(GameDate::Hour::Night);
    ASSERT_TRUE(WorldData::SaveData()->Today()->IsMidNight());
    EXPECT_EQ(AreaData::CheckDungeonLicense(AreaName::dungeon_1, player.get()), Text(SystemText::DungeonCancelNight));
}

} // namespace
} // namespace kingdom::area_data_dungeon_license_test
