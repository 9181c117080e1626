// Scenario: a two-stage run to its end through the real controller: the first stage's clear screen keeps a companion with a keeping item and goes on, the second ends the dungeon, the three result screens follow (a tap opens the boxes, next, close), and the run is settled.
#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "core/resources/SystemTextExt.h"
#include "platform/widgets/UILabel.h"
#include "testing/DungeonSceneFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultPointPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonResultRewardPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"

namespace kingdom::dungeon_run_end_test {
namespace {

using States = DungeonController::States;

constexpr uint32_t Herb = 4501;

class DungeonRunEndTest : public testing::DungeonSceneFixture {
protected:
    // The clear banner slides in; the player taps it away.
    bool CloseBanner()
    {
        bool seen = false;
        for (int i = 0; i < 80; ++i) {
            Frame(0.1f);
            SlideInPanelBase* banner = root->FindPanel<SlideInEffectPanel>();
            if (!banner) {
                banner = root->FindPanel<SlideInParticleEffectPanel>();
            }
            if (!banner) {
                if (seen) {
                    return true;
                }
                continue;
            }
            seen = true;
            if (i > 15 && banner->MaskCollider()) {
                testing::UiHelper::TapObject(*banner->MaskCollider());
            }
        }
        return false;
    }
    // The stage's save and the usage events hold the screen's buttons under their overlays.
    void WaitIdle()
    {
        FinishSaving();
        for (int i = 0; i < 600 && engine::GameObject::Find("UI Root(Clone)/NowLoadingPanel(Clone)"); ++i) {
            Frame(0.05f);
        }
        ASSERT_EQ(engine::GameObject::Find("UI Root(Clone)/NowLoadingPanel(Clone)"), nullptr);
    }
    // The stage's last step is reached and the stage is cleared; the clear screen opens.
    DungeonStageClearPanel* ClearStage(int32_t steps)
    {
        Run().SetStep(steps);
        controller->ChangeState(States::StageClear);
        EXPECT_TRUE(CloseBanner());
        for (int i = 0; i < 20 && !root->FindPanel<DungeonStageClearPanel>(); ++i) {
            Frame(0.05f);
        }
        LoadModels();
        WaitIdle();
        return root->FindPanel<DungeonStageClearPanel>();
    }
};

TEST_F(DungeonRunEndTest, TwoStagesEndInTheResultsAndTheSettledRun)
{
    testing::AddBagItemRow(Herb, {{"type", "None"}, {"name", "Herb"}, {"point_type", "Explore"}, {"point", "3"}});
    const PartyMember& bob = Add("Bob");
    const uint32_t bobId = bob.Who();
    Enter();
    ASSERT_EQ(controller->CurrentState(), States::Idle);
    player->AddItem(KeepItem, 1);
    WorldData::DungeonPartys()->AddReward(player->ManId(), ArticleType::Item, Herb, 4, RewardData::TreasureTypes::Normal);
    const std::string prefix = "UI Root(Clone)/DungeonStageClearWithNPCPanel(Clone)/";

    // The first stage: the clock line, the stage's points, Bob with his message; Bob is kept.
    DungeonStageClearPanel* first = ClearStage(10);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->MessageLabel()->Text().find('\n'), std::string::npos) << "the stage took time";
    EXPECT_EQ(first->ClearPointLabel()->Text(), "10");
    EXPECT_EQ(first->getMemberCell(1)->NameLabel()->Text(), companions[0]->FullName().value_or("?"));
    ASSERT_TRUE(testing::UiHelper::Tap(prefix + "Members/Member1/KeepButton"));
    ASSERT_TRUE(testing::UiHelper::Tap(prefix + "NextStageButton"));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(first->IsClosed());
    EXPECT_EQ(Run().StageId(), 2u);
    EXPECT_EQ(player->CountItem(KeepItem), 0);
    ASSERT_NE(party->FindMember(bobId), nullptr);
    EXPECT_TRUE(party->FindMember(bobId)->IsActive()) << "kept: Bob goes on";
    for (int i = 0; i < 40 && controller->CurrentState() != States::Idle; ++i) {
        Frame(0.05f);
    }

    // The second stage ends the dungeon: its clear screen leads straight to the results.
    DungeonStageClearPanel* last = ClearStage(12);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(controller->IsFinish());
    EXPECT_TRUE(last->GetGameObject().FindChild("FinishLabel")->ActiveSelf());
    EXPECT_EQ(last->ClearPointLabel()->Text(), "30");
    ASSERT_TRUE(testing::UiHelper::Tap(prefix + "CloseButton"));
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no question at the end";

    // The experience, a tap and next; the boxes, a tap and next; the points, close.
    DungeonResultExpPanel* exp = root->ResultExpPanel();
    ASSERT_NE(exp, nullptr);
    Frame(0.1f);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultExpPanel(Clone)/ScreenButton"));
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultExpPanel(Clone)/NextButton"));
    DungeonResultRewardPanel* rewards = root->ResultRewardPanel();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->CellCount(), 1);
    for (int i = 0; i < 10; ++i) {
        Frame(0.05f); // it slides in
    }
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultRewardPanel(Clone)/ScreenButton"));
    EXPECT_TRUE(rewards->isOpenTreasureAll());
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultRewardPanel(Clone)/NextButton"));
    DungeonResultPointPanel* points = root->ResultPointPanel();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->TotalPoint(), 30 + 6) << "two stages and the player's share of the herbs, two of 3";
    for (int i = 0; i < 10; ++i) {
        Frame(0.05f);
    }
    EXPECT_EQ(engine::GameObject::Find("UI Root(Clone)/DungeonResultExpPanel(Clone)"), nullptr) << "slid out";
    EXPECT_EQ(engine::GameObject::Find("UI Root(Clone)/DungeonResultRewardPanel(Clone)"), nullptr) << "slid out";

    const int32_t explore = player->ExplorePointTotal();
    const std::optional<std::string> scene = gs->loadingSceneName();
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonResultPointPanel(Clone)/CloseButton"));
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr) << "the party is gone";
    EXPECT_GT(player->ExplorePointTotal(), explore) << "the run's points are added";
    EXPECT_FALSE(player->IsDungeon());
    EXPECT_NE(gs->loadingSceneName(), scene) << "the change to the entrance area is asked";
}

} // namespace
} // namespace kingdom::dungeon_run_end_test
