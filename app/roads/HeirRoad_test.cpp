// Scenario: a new guest's player runs out of life; a morning makes him critically ill, that day's event takes his life and the heir plays on as the player through the next morning to the funeral; the death ending goes to the title, the kingdom goes on with the player the game gives, and the next morning comes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DayChangeAnswers.h"
#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "testing/DyingPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/calendar/DailyAngel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::heir_road_test {
namespace {

int32_t DayIndex() { return WorldData::SaveData()->Today()->Value() / 16; }

TEST(HeirRoadTest, ThePlayerDiesTheHeirSeesTheNextMorningAndTheKingdomGoesOn)
{
    constexpr int32_t seed = 11;
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    DayChangeAnswers::Reset();
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    const testing::PlainScenes plainScenes = testing::RegisterPlainScenesBesideTheServers();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    const std::shared_ptr<HumanData> dying = testing::MakePlayerDieNext();
    ASSERT_NE(dying, nullptr) << "a settled player without life left";
    const uint32_t dyingId = dying->ManId();
    const int32_t startDay = DayIndex();

    // What the road saw, by day index: the death, the heir's first morning, the title, and the
    // first morning of the player who came after it.
    int32_t deathDay = -1;
    uint32_t heirId = 0;
    int32_t heirMorning = -1;
    bool heirLivedToMorning = false;
    bool ghost = false;
    int32_t titleDay = -1;
    int32_t nextPlayerMorning = -1;
    bool morningRunning = false;
    constexpr int32_t days = 8;
    const testing::ScriptPlayer::Status status = testing::PlayLines(
        fixture, {"days " + std::to_string(days)}, 2.0f, log, [&] {
            const HumanData* player = WorldData::PlayerData();
            if (deathDay < 0 && WorldData::FindHuman(dyingId) && !testing::IsLivingCitizen(dyingId)) {
                deathDay = DayIndex();
            }
            if (deathDay >= 0 && heirId == 0 && player && player->ManId() != dyingId) {
                heirId = player->ManId();
            }
            ghost = ghost || (player && player->ManId() == heirId && player->IsDeadViewPC());
            if (titleDay < 0 && heirId != 0 && GameSystem::Instance()->loadingSceneName().value_or("") == "Title") {
                titleDay = DayIndex();
            }
            // A morning has come when its day change is gone.
            const bool running = engine::GameObject::FindObjectOfType<DailyAngel>() != nullptr;
            if (morningRunning && !running && player) {
                if (titleDay < 0 && heirMorning < 0 && heirId != 0 && player->ManId() == heirId && DayIndex() > deathDay) {
                    heirMorning = DayIndex();
                    heirLivedToMorning = player->IsLiving();
                }
                if (titleDay >= 0 && nextPlayerMorning < 0 && HumanData::IsEnablePlayer() && DayIndex() > titleDay) {
                    nextPlayerMorning = DayIndex();
                }
            }
            morningRunning = running;
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_GE(deathDay, startDay) << "the player died";
    EXPECT_NE(heirId, 0u) << "an heir took over";
    EXPECT_GT(heirMorning, deathDay) << "the morning after the death came with the heir as the player";
    EXPECT_TRUE(heirLivedToMorning) << "the heir lives";
    EXPECT_TRUE(ghost) << "the heir watched as the dead player";
    ASSERT_GE(titleDay, heirMorning) << "the death ending went to the title";
    EXPECT_GT(nextPlayerMorning, titleDay) << "the next morning came after the title";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->ManId(), dyingId);
    EXPECT_TRUE(player->IsLiving());
    EXPECT_TRUE(HumanData::IsEnablePlayer()) << "a player plays on";
    EXPECT_FALSE(testing::IsLivingCitizen(dyingId));
    EXPECT_EQ(DayIndex(), startDay + days) << "the kingdom's clock went on";
    EXPECT_GT(WorldData::AnimalsCount(), 1) << "the same kingdom";
}

} // namespace
} // namespace kingdom::heir_road_test
