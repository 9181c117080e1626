// Scenario: the end of the dungeon road against the development server: a new guest in North Forest Depths 1 with the party the party screen forms clears the first stage, goes on from its clear screen, clears the last stage and goes through the three result screens to the settled run and the change to the forest.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/DungeonController.h"
#include "people/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "world/WorldData.h"

namespace kingdom::dungeon_run_end_road_test {
namespace {

using States = DungeonController::States;

TEST(DungeonRunEndRoadTest, TheLastStageEndsInTheResultScreensAndTheSettledRun)
{
    SCOPED_TRACE(testing::SeedAsRoad("dungeon.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "dungeon.txt", log, [] {
        // The local configuration's warp option: the chosen dungeon is reached at once.
        if (GameSystem* gs = GameSystem::Instance(); gs && gs->SaveDataInfo()) {
            gs->SaveDataInfo()->SetWarpFlag(true);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    DungeonController* controller = DungeonController::Instance();
    ASSERT_NE(controller, nullptr);

    // The party, as the party screen forms it, with a herb gathered on the way.
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    ASSERT_NE(parties, nullptr);
    std::shared_ptr<PartyManager::PartyData> party = parties->CreateParty(AreaName::dungeon_1_k, player);
    ASSERT_NE(party, nullptr);
    ASSERT_TRUE(parties->Departure(party));
    controller->StartDungeon(party);
    ASSERT_TRUE(fixture.RunUntil([&] { return !controller->isLoadingPartyMembers() && !WorldData::IsPauseWorld(); }, 30));
    parties->AddReward(player->ManId(), ArticleType::Item, 1710, 1, RewardData::TreasureTypes::Normal);
    const int32_t explore = player->ExplorePointTotal();

    // The first stage's last step: its clear screen goes on to the second stage.
    party->Data()->SetStep(10);
    controller->ChangeState(States::StageClear);
    ASSERT_EQ(testing::PlayLines(fixture,
                                 {"frames 120", "repeat 5 until DungeonStageClearPanel tap UI Root(Clone)/StageClearEffectPanel(Clone)/MaskCollider(Clone)",
                                  "see UI Root(Clone)/DungeonStageClearPanel(Clone)/ClearPoint/Value = 10",
                                  "tap UI Root(Clone)/DungeonStageClearPanel(Clone)/NextStageButton",
                                  "wait-gone DungeonStageClearPanel"},
                                 0, log),
              testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    ASSERT_EQ(party->Data()->StageId(), 2u);
    ASSERT_TRUE(fixture.RunUntil([&] { return controller->CurrentState() == States::Idle && !WorldData::IsPauseWorld(); }, 30));

    // The last stage: the player alone goes from the dungeon's clear straight to the results.
    party->Data()->SetStep(12);
    controller->ChangeState(States::StageClear);
    ASSERT_EQ(testing::PlayLines(fixture,
                                 {"frames 120", "repeat 5 until DungeonResultExpPanel tap UI Root(Clone)/AreaClearEffectPanel(Clone)/MaskCollider(Clone)",
                                  "tap UI Root(Clone)/DungeonResultExpPanel(Clone)/ScreenButton",
                                  "tap UI Root(Clone)/DungeonResultExpPanel(Clone)/NextButton",
                                  "wait-panel DungeonResultRewardPanel",
                                  "tap UI Root(Clone)/DungeonResultRewardPanel(Clone)/ScreenButton",
                                  "frames 20",
                                  "tap UI Root(Clone)/DungeonResultRewardPanel(Clone)/NextButton",
                                  "wait-panel DungeonResultPointPanel",
                                  "frames 20",
                                  "tap UI Root(Clone)/DungeonResultPointPanel(Clone)/CloseButton",
                                  "wait-change area_forest1_k"},
                                 0, log),
              testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log);
    EXPECT_EQ(parties->Find(player->ManId()), nullptr) << "the party is gone";
    EXPECT_GT(player->ExplorePointTotal(), explore) << "the run's points are added";
}

} // namespace
} // namespace kingdom::dungeon_run_end_road_test
