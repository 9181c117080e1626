// Tests of the fishing fight: the pull against the line's tension, the drain, the fish's recovery, misses in a row, the countdown and the hand-back of the result.
#include "ui/screens/life_town/fishing/FishingActionPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/FishingData.h"
#include "master/Master.h"
#include "master/MasterFish.h"
#include "master/MasterFishLottery.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "testing/WorldFixture.h"
#include "ui/framework/controls/AtlasImageExt.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::fishing_action_panel_test {
namespace {

using State = FishingActionPanel::State;
using Talent = NativeAbility::Talent;

// Plays the fishing fight against a real panel and checks its numbers after known taps and frames.
// The fixture gives the player a line that holds 150, puts a single fish into the master tables
// and opens the panel, then steps it through the banner until the fight state is reached. From
// there a test mixes taps, which act at once, with frames, which drain tension, heal the fish and
// run the clock. The result is read from the shared FishingData, because the panel is gone by
// then.
constexpr uint32_t Bait = 5501;
constexpr uint32_t BaitLottery = 61;
// An eighth of a second is exact in binary, so sums of frames carry no rounding error: 8 frames
// make 1 s and 480 frames make exactly the 60 s of a fight.
constexpr float Frame = 0.125f;

class FishingActionPanelTest : public testing::UiFixture {
protected:
    // The order matters: the bait's master row exists before the bait is added and chosen, and the
    // abilities are set before the line is measured.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16123);
        SystemTextExt::ClearCache();
        // effect_value carries the lottery id, which ties this bait to the fish lottery rows that
        // OnlyFish adds under the same id.
        testing::AddBagItemRow(Bait, {{"price", "1"}, {"type", "FishingBait"}, {"effect_value", std::to_string(BaitLottery)}});
        player = WorldData::FindHuman(HumanData::PlayerId());
        ASSERT_NE(player, nullptr);
        // A line that holds 150: 100 + (100 + 100 + 50) / 5, no talent for farming.
        HumanDataTestAccess::talentsData(*player) = std::make_shared<NativeAbility>(Talent::Lucky, Talent::Lucky);
        AnimalDataTestAccess::SetParam(*player, AnimalData::ParamCode::Agility, AnimalData::Param(100, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*player, AnimalData::ParamCode::Strength, AnimalData::Param(100, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*player, AnimalData::ParamCode::Spirit, AnimalData::Param(50, 255, 0, 0, 0));
        // The expected tensions and misses below are worked out from a line of 150, so a change in
        // the formula stops the test here instead of showing up as odd numbers later.
        ASSERT_EQ(player->FishingTensionMax(), 150);
        player->AddItem(Bait, 3);
        player->SetFishingBaitItem(Bait);
        // The music is static state, so it is cleared before the test to keep a value set earlier
        // from satisfying the check for the fight's music.
        AreaData::eventBGM.reset();
    }
    void TearDown() override
    {
        // Some tests end with the fight still open and its music set; clearing it keeps that out
        // of the next test.
        AreaData::eventBGM.reset();
        UiFixture::TearDown();
    }

    // Makes the outcome of a bite certain: one fish with the given strength and pull, offered
    // under the bait's lottery. It must run before the panel is opened.
    static void OnlyFish(uint32_t hp, uint32_t tension)
    {
        Master::AddFishRecord(testing::ReadRow<MasterFish>(
            {{"fish_id", "7"}, {"hp", std::to_string(hp)}, {"tension", std::to_string(tension)}, {"item_id", "318"}}));
        // Both attributes lead to fish 7, so the same fish comes whether the draw is a hit or a
        // miss.
        for (const char* attribute : {"Hit", "Miss"}) {
            Master::AddFishLotteryRecord(testing::ReadRow<MasterFishLottery>({{"id", attribute[0] == 'H' ? "1" : "2"},
                                                                              {"lottery_id", std::to_string(BaitLottery)},
                                                                              {"attribute", attribute},
                                                                              {"wait", "1"},
                                                                              {"fish_id", "7"}}));
        }
    }

    // Opens the fight for a fish; the panel still waits, hidden.
    FishingActionPanel* Open(uint32_t hp, uint32_t tension)
    {
        OnlyFish(hp, tension);
        data = std::make_shared<FishingData>(player);
        engine::GameObject* object = root->AddFishingActionPanel(data);
        // Kept apart from the returned pointer so that IsOpen can still be asked after the panel
        // has closed, when the pointer must no longer be used.
        panelObject = object;
        return object ? object->GetComponent<FishingActionPanel>() : nullptr;
    }

    // Opens the fight and plays on to it as the player would: the banner slides in and is tapped away.
    FishingActionPanel* StartFight(uint32_t hp, uint32_t tension)
    {
        // Returns null when the panel could not be opened or the fight was not reached, so callers
        // assert on the pointer first. No fight time has passed on return, which lets tests count
        // their frames from zero.
        FishingActionPanel* panel = Open(hp, tension);
        if (!panel) {
            return nullptr;
        }
        // The limit of 200 frames, 25 s, ends the loop if the fight never starts.
        for (int i = 0; i < 200 && panel->CurrentState() != State::Fishing; ++i) {
            Frames(1, Frame);
            engine::GameObject* top = testing::UiHelper::TopPanel();
            // The top panel may be the fight panel itself; only another panel lying above it is
            // taken for the banner and tapped.
            AbstractPanel* banner = top && top != &panel->GetGameObject() ? top->GetComponent<AbstractPanel>() : nullptr;
            // The banner is looked up anew in each frame and tapped only once it has a mask
            // collider to receive the tap.
            if (banner && banner->MaskCollider()) {
                testing::UiHelper::TapObject(*banner->MaskCollider());
            }
        }
        return panel->CurrentState() == State::Fishing ? panel : nullptr;
    }

    bool IsOpen() const { return static_cast<bool>(panelObject); }

    std::shared_ptr<HumanData> player;
    std::shared_ptr<FishingData> data;
    engine::Ref<engine::GameObject> panelObject;
};

// A pull that holds costs the fish the tension before it plus 1, then adds the fish's 40 to the
// line. The third pull starts at 80, so the fish goes from 958 to 877 and the tension to 120. The
// fourth would reach 160, above 150: the tension stops at 150, the fish loses only 1 and a miss is
// counted.
TEST_F(FishingActionPanelTest, QuickPullsHurtByTheTensionBeforeThemUntilTheLineOverloads)
{
    FishingActionPanel* panel = StartFight(1000, 40);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Fishing));
    EXPECT_EQ(AreaData::eventBGM.value_or(""), "bgm_fishingame");
    EXPECT_EQ(panel->TensionMax(), 150);
    struct Pull {
        int32_t tensionAfter, hpAfter, misses;
    };
    // Taps in one frame: the drain has no time to act.
    const Pull pulls[] = {{40, 999, 0}, {80, 958, 0}, {120, 877, 0}, {150, 876, 1}, {150, 875, 2}};
    for (const Pull& pull : pulls) {
        panel->ScreenButtonClick();
        EXPECT_EQ(panel->Tension(), pull.tensionAfter);
        EXPECT_EQ(panel->FishHp(), pull.hpAfter);
        EXPECT_EQ(panel->MissCount(), pull.misses);
    }
}

TEST_F(FishingActionPanelTest, AfterAnOverloadThePullHoldsOnlyOnceTheTensionDrainedTo110)
{
    FishingActionPanel* panel = StartFight(1000, 40);
    ASSERT_NE(panel, nullptr);
    // Three pulls bring the line to 120 and the fourth overloads it, so the drain starts from the
    // full 150.
    for (int i = 0; i < 4; ++i) {
        panel->ScreenButtonClick();
    }
    ASSERT_EQ(panel->Tension(), 150);
    ASSERT_EQ(panel->MissCount(), 1);
    // 30 a second, in whole points: each frame of 0.125 s drains 3 (its 0.75 is dropped).
    Frames(13, Frame);
    EXPECT_EQ(panel->Tension(), 111);
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->MissCount(), 2) << "111 + 40 overloads";
    EXPECT_EQ(panel->Tension(), 150);
    // The overload put the tension back to 150, so the drain starts over: 14 frames of 3 take off
    // 42 and leave 108, and 108 + 40 = 148 holds.
    Frames(14, Frame);
    ASSERT_EQ(panel->Tension(), 108);
    // Read right before the pull, so that points the fish regained during the frames do not blur
    // the loss of 108 + 1.
    const int32_t hp = panel->FishHp();
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->MissCount(), 0);
    EXPECT_EQ(panel->FishHp(), hp - 109);
    EXPECT_EQ(panel->Tension(), 148);
}

TEST_F(FishingActionPanelTest, AFishOf40RegainsAPointEvery125Seconds)
{
    // The two pulls take the fish to 37, leaving room below its full 40 for the two points it
    // regains. The checks sit one frame before and on the due time, so a recovery that comes early
    // or late by a frame fails.
    FishingActionPanel* panel = StartFight(40, 1);
    ASSERT_NE(panel, nullptr);
    panel->ScreenButtonClick(); // tension 0: the fish loses 1
    ASSERT_EQ(panel->FishHp(), 39);
    panel->ScreenButtonClick(); // tension 1: the fish loses 2
    ASSERT_EQ(panel->FishHp(), 37);
    Frames(9, Frame);
    EXPECT_EQ(panel->FishHp(), 37) << "1.125 s: not yet";
    Frames(1, Frame);
    EXPECT_EQ(panel->FishHp(), 38) << "1.25 s";
    Frames(9, Frame);
    EXPECT_EQ(panel->FishHp(), 38);
    Frames(1, Frame);
    EXPECT_EQ(panel->FishHp(), 39) << "2.5 s";
}

TEST_F(FishingActionPanelTest, TenOverloadsInARowLoseTheFishAndAGoodPullResetsTheCount)
{
    // With 100000 strength the fish cannot be worn down by ten overloads at 1 point each, so only
    // the count of misses can end the fight.
    FishingActionPanel* panel = StartFight(100000, 200);
    ASSERT_NE(panel, nullptr);
    engine::UISprite* warning = panel->MissWarningImage();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Width(), AtlasImageExt::GetWidth(AtlasImage::fishing_alert));
    EXPECT_EQ(warning->Height(), AtlasImageExt::GetHeight(AtlasImage::fishing_alert));
    // Every pull of 200 overloads a line of 150.
    for (int i = 1; i <= 9; ++i) {
        panel->ScreenButtonClick();
        EXPECT_EQ(panel->MissCount(), i);
        // The warning stays hidden through the fourth miss and shows from the fifth.
        EXPECT_EQ(warning->GetGameObject().ActiveSelf(), i > 4) << "miss " << i;
    }
    ASSERT_TRUE(IsOpen());
    // Taken before the last pull, because the achievement is counted when the fight ends.
    const int32_t achieved = WorldData::Achievement()->CurrentCount(AchievementData::Condition::Fishing);
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->MissCount(), 10);
    // The tenth miss is counted at once, but the panel closes in the next frame; from here on only
    // the fixture's data and reference are used.
    Frames(1, Frame);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(data->GetResult(), FishingData::Result::Failed);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Fishing));
    EXPECT_FALSE(AreaData::eventBGM.has_value());
    EXPECT_EQ(WorldData::Achievement()->CurrentCount(AchievementData::Condition::Fishing), achieved + 1)
        << "an escape counts too";
}

TEST_F(FishingActionPanelTest, NineOverloadsAndOneGoodPullStartTheCountAgain)
{
    // Starts from 100, so another pull of 100 would reach 200 and overload. Nine such misses stop
    // one short of losing the fish.
    FishingActionPanel* panel = StartFight(100000, 100);
    ASSERT_NE(panel, nullptr);
    panel->ScreenButtonClick(); // 0 -> 100
    for (int i = 1; i <= 9; ++i) {
        panel->ScreenButtonClick(); // overloads, tension stays at 150
        ASSERT_EQ(panel->MissCount(), i);
    }
    // One frame fewer would leave 51, and 51 + 100 = 151 would be the tenth miss.
    Frames(34, Frame); // 3 a frame: 150 - 102 = 48, and 48 + 100 holds
    ASSERT_EQ(panel->Tension(), 48);
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->MissCount(), 0);
    EXPECT_FALSE(panel->MissWarningImage()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(IsOpen());
}

TEST_F(FishingActionPanelTest, ATapBeforeTheFightChangesNothing)
{
    // This pause mode keeps the panel in its waiting state, which lets the test tap before the
    // banner appears.
    WorldData::PauseAllAnimals(WorldData::PauseMode::DailyAngel);
    FishingActionPanel* panel = Open(500, 40);
    ASSERT_NE(panel, nullptr);
    Frames(3, Frame);
    ASSERT_EQ(panel->CurrentState(), State::Wait) << "the start of the day still runs";
    EXPECT_FALSE(panel->PanelEnabled());
    panel->ScreenButtonClick();
    EXPECT_EQ(panel->FishHp(), 500);
    EXPECT_EQ(panel->Tension(), 0);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::DailyAngel);
    // One frame after the pause is lifted the panel moves on to the banner, where taps still do
    // not reach the fish and the clock still stands at 0.
    Frames(1, Frame);
    ASSERT_EQ(panel->CurrentState(), State::Effect);
    panel->ScreenButtonClick(); // under the banner
    EXPECT_EQ(panel->FishHp(), 500);
    EXPECT_EQ(panel->Tension(), 0);
    EXPECT_EQ(panel->RemainTime(), 0.0f);
}

TEST_F(FishingActionPanelTest, TheCountdownShowsTheLastTenSecondsAndTheMinuteEndsTheFight)
{
    FishingActionPanel* panel = StartFight(100000, 1);
    ASSERT_NE(panel, nullptr);
    engine::UILabel* label = panel->RemainTimeLabel();
    ASSERT_NE(label, nullptr);
    // With exactly 10 s left the label is still empty. One frame later 9.875 s are left and it
    // shows 10, so the seconds are rounded up; at 0.125 s left it shows 1.
    Frames(400, Frame); // 50 s
    EXPECT_EQ(label->Text(), "");
    EXPECT_FALSE(panel->IsRemainTimeAnimation());
    Frames(1, Frame);
    EXPECT_EQ(label->Text(), "10");
    EXPECT_TRUE(panel->IsRemainTimeAnimation());
    Frames(78, Frame); // 59.875 s
    EXPECT_EQ(label->Text(), "1");
    ASSERT_TRUE(IsOpen());
    // Frame 480 in total: the minute is full, and the fish, never pulled, counts as lost.
    Frames(1, Frame); // 60 s
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(data->GetResult(), FishingData::Result::Failed);
}

TEST_F(FishingActionPanelTest, AFishBroughtDownInTheLastSecondIsACatch)
{
    FishingActionPanel* panel = StartFight(3, 1);
    ASSERT_NE(panel, nullptr);
    // Stops one frame short of the minute, so both pulls land while the fight still runs.
    Frames(479, Frame); // 59.875 s
    ASSERT_TRUE(IsOpen());
    panel->ScreenButtonClick(); // 0 -> 1: loses 1
    panel->ScreenButtonClick(); // 1 -> 2: loses 2
    ASSERT_EQ(panel->FishHp(), 0);
    // These 12.5 s carry the clock well past the minute; a fish already at 0 must still be a catch
    // and not a timeout.
    Frames(100, Frame); // the gauge runs down past the minute
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(data->GetResult(), FishingData::Result::Success);
}

// The fisher gone while the fight runs: the result is kept on the record and nothing else runs.
TEST_F(FishingActionPanelTest, AFightWhoseFisherHasNoActorStillStoresItsResult)
{
    // A fish of strength 1 falls to the first pull, which costs 0 + 1.
    FishingActionPanel* panel = StartFight(1, 1);
    ASSERT_NE(panel, nullptr);
    panel->ScreenButtonClick();
    Frames(100, Frame);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(data->GetResult(), FishingData::Result::Success);
    // The three baits from SetUp are untouched: the panel stores the result but does not spend the
    // bait itself.
    EXPECT_EQ(player->CountItem(Bait), 3) << "no actor applied the catch";
}

} // namespace
} // namespace kingdom::fishing_action_panel_test
