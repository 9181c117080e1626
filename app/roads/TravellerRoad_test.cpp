// Scenario: a new guest's traveller lives out the stay, which ends on the first morning of a year; that morning the player is seen off to the title, a new character is made for the kingdom, which goes on, and the next morning comes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DayChangeAnswers.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

TEST(TravellerRoadTest, TheStayEndsAndTheKingdomGoesOnWithANewCharacter)
{
    SCOPED_TRACE(testing::SeedAsRoad("arrival.txt"));
    DayChangeAnswers::Reset();
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const HumanData* first = WorldData::PlayerData();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsTraveler());
    const uint32_t firstId = first->ManId();
    const int32_t stay = WorldData::Companys()->Traveler->LeftDayTravelerPC();
    ASSERT_GT(stay, 0);
    const int32_t startDay = WorldData::SaveData()->Today()->Value() / 16;

    // The stay's mornings, the farewell, the title and the new character, then one more morning.
    bool seenOff = false;
    int32_t farewellDay = -1;
    const testing::ScriptPlayer::Status status = testing::PlayLines(
        fixture, {"days " + std::to_string(stay + 1)}, 2.0f, log, [&] {
            seenOff = seenOff || GameSystem::Instance()->loadingSceneName().value_or("") == "Title";
            const HumanData* player = WorldData::PlayerData();
            if (farewellDay < 0 && player && player->ManId() == firstId && player->IsCriticalCondition()) {
                farewellDay = WorldData::SaveData()->Today()->ValueDay();
            }
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(farewellDay, 1) << "the stay ended on the first morning of a year";
    EXPECT_TRUE(seenOff) << "back to the title";
    const HumanData* second = WorldData::PlayerData();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->ManId(), firstId) << "a new character plays";
    EXPECT_TRUE(HumanData::IsEnablePlayer());
    EXPECT_TRUE(second->IsTraveler()) << "joined as a newly arrived traveller";
    EXPECT_EQ(WorldData::SaveData()->Today()->Value() / 16, startDay + stay + 1) << "the kingdom's clock went on";
    EXPECT_GT(WorldData::AnimalsCount(), 1) << "the same kingdom";
}

} // namespace
} // namespace kingdom
