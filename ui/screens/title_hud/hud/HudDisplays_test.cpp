// Tests of the HUD's money display, time-skip button and skip counter on the HUD template.
#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "people/citizen/HumanData.h"
#include "server/account/AccountData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISlider.h"
#include "world/save/SaveInfo.h"
#include "testing/AreaRootFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaMoneyButton.h"
#include "ui/screens/title_hud/hud/AreaSkipButton.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom::hud_displays_test {
namespace {

// Runs the real HUD panel over a small kingdom and reads its widgets by path after letting frames
// pass. The money display is the main subject: tests change the player's money and then watch the
// amount shown, the count in progress and the label. SetUp gives the player 100 before the panel
// is added, so each test starts from a display at rest on 100. The display keeps static state,
// which is reset on both sides of each test.
class HudDisplaysTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // The shown amount and the person it belongs to are read through static members, so values
        // left by another test could otherwise start a count here.
        AreaMoneyButton::ResetClassState();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->SetMoney(100);
        area->AddMainPanel();
        hud = area->MainPanel();
        ASSERT_NE(hud, nullptr);
        money = hud->GetGameObject().FindChild("MoneyButton")->GetComponent<AreaMoneyButton>();
        ASSERT_NE(money, nullptr);
        Frames(1);
    }
    void TearDown() override
    {
        AreaMoneyButton::ResetClassState();
        AreaRootFixture::TearDown();
    }
    engine::UILabel* Label(const char* path) const
    {
        return hud->GetGameObject().FindChild(path)->GetComponent<engine::UILabel>();
    }
    // Minus one stands for no amount yet, which none of the expected amounts equals.
    int32_t Shown() const { return AreaMoneyButton::ExistValue().value_or(-1); }
    // Frames until the count is over; the number of frames it ran.
    int CountFrames()
    {
        int frames = 0;
        // The cap ends the loop if a count never finishes; the longest expected count is about 40
        // frames.
        while (frames < 200) {
            // A frame passes before the first check, because a change of money is noticed by the
            // display only on the next frame.
            Frames(1);
            ++frames;
            if (!money->IsCounting()) {
                break;
            }
        }
        return frames;
    }

    AreaMainPanel* hud = nullptr;
    AreaMoneyButton* money = nullptr;
    HumanData* player = nullptr;
};

TEST_F(HudDisplaysTest, TheMoneyCountsInAsManyFramesAsTheDifferenceUpToAboutForty)
{
    EXPECT_EQ(Shown(), 100);
    EXPECT_EQ(Label("MoneyButton/MoneyLabel")->Text(), "100");
    struct Case {
        int32_t change;
        int frames; // the float steps of 0.025 may need one more
    };
    // Each target builds on the money left by the case before: 100 goes to 105, back to 100, up to
    // 1100 and back to 100. A difference of 5 takes a frame for each coin, while 1000 is spread
    // over 1 / 0.025 = 40 steps.
    for (const Case& c : {Case{5, 5}, Case{-5, 5}, Case{1000, 40}, Case{-1000, 40}}) {
        SCOPED_TRACE(c.change);
        const int32_t target = player->Money() + c.change;
        player->SetMoney(target);
        // Only the long counts may be off by one frame; the short ones must match exactly.
        EXPECT_NEAR(CountFrames(), c.frames, c.frames == 40 ? 1 : 0);
        EXPECT_EQ(Shown(), target);
    }
    // Half way through a count the amount lies between.
    player->SetMoney(1100);
    // Twenty of about forty frames, counting from the 100 on which the last case ended.
    Frames(20);
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 1100);
}

TEST_F(HudDisplaysTest, TheMoneyTurnsToTheWarningColourAt9999999)
{
    // The two amounts lie directly on either side of the limit.
    for (const int32_t amount : {9999998, 9999999}) {
        player->SetMoney(amount);
        // Brings the shown amount level with the money, so one frame is enough to check the colour
        // without waiting for a count.
        AreaMoneyButton::SyncNowMoney();
        Frames(1);
        EXPECT_EQ(Label("MoneyButton/MoneyLabel")->Color(),
                  amount >= 9999999 ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor)
            << amount;
    }
}

TEST_F(HudDisplaysTest, APauseEndsARunningCountAtOnceAndHoldsOneNotYetStarted)
{
    player->SetMoney(1100);
    // A count from 100 to 1100 takes about 40 frames, so after three it is surely still running.
    Frames(3);
    ASSERT_TRUE(money->IsCounting());
    WorldData::PauseAllAnimals(WorldData::PauseMode::Config);
    Frames(1);
    EXPECT_EQ(Shown(), 1100) << "the final amount at once";
    EXPECT_FALSE(money->IsCounting());

    player->SetMoney(1200);
    Frames(5);
    EXPECT_EQ(Shown(), 1100) << "no count while paused";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Config);
    // The change to 1200 made during the pause was not lost: its count starts on the first frame
    // after resuming.
    Frames(1);
    EXPECT_TRUE(money->IsCounting());
}

TEST_F(HudDisplaysTest, ANewPlayedCharacterShowsItsMoneyAtOnceAndTheAmountCarriesIntoTheNextHud)
{
    std::shared_ptr<HumanData> other = testing::AddKingdomCitizen("Ola", 30, ProfileData::SexCode::Female);
    other->SetMoney(777);
    // From 100 to 777 would take about 40 frames as a count, so seeing 777 after one frame shows
    // that a change of person skips it.
    HumanData::SetPlayerId(other->AnimalId());
    ASSERT_EQ(WorldData::PlayerData(), other.get());
    Frames(1);
    EXPECT_EQ(Shown(), 777);
    EXPECT_FALSE(money->IsCounting());
    EXPECT_EQ(AreaMoneyButton::HumanId(), other->AnimalId());
}

TEST_F(HudDisplaysTest, TheCoinBurstOfTheDisplayDoesNotMakeItJump)
{
    CoinEffect* coins = hud->GetGameObject().FindChild("MoneyButton/Coins")->GetComponent<CoinEffect>();
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->AreaMainEffectCut);
    player->SetMoney(200);
    // The gain of 100 starts both the coins and a count of many frames. The count must still be
    // running after this frame, as a jump to 200 would have ended it.
    Frames(1);
    EXPECT_EQ(coins->Playing(), CoinEffect::Gain);
    EXPECT_TRUE(money->IsCounting()) << "still counting";
}

TEST_F(HudDisplaysTest, TheSkipButtonWithoutAnAreaControllerIsDisabled)
{
    engine::UIButton* skip = hud->GetGameObject().FindChild("SkipButton")->GetComponent<engine::UIButton>();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->IsEnabled()) << "no area controller in this scene";
}

TEST_F(HudDisplaysTest, TheSkipCounterMarksMoreThanTheFullCountAndRefreshesEverySecond)
{
    // The account is made even when this fixture cannot write its file.
    WorldData::SaveAccount("guest", "pw", 25, std::nullopt, false, std::nullopt);
    ASSERT_NE(WorldData::Account(), nullptr);
    // The counter does not follow each frame, so the test allows it eight to pick up the new
    // number.
    Frames(8);
    // 25 is above the full count of 24, so the number gets a colour tag of its own inside the
    // outer one. The colours come from these tags while the label's own colour stays white.
    EXPECT_EQ(Label("SkipButton/SkipCount/SkipCountLabel")->Text(), "[543733][E7262B]25[-]/24[-]");
    EXPECT_EQ(Label("SkipButton/SkipCount/SkipCountLabel")->Color(), engine::Color::White());
    WorldData::Account()->UpdateSkipEnviron(std::nullopt, 23);
    Frames(8);
    // 23 is below the full count, so the inner tag is gone and one colour covers the whole text.
    EXPECT_EQ(Label("SkipButton/SkipCount/SkipCountLabel")->Text(), "[543733]23/24[-]");
}

TEST_F(HudDisplaysTest, TheHudShowsTheDateAndTheBoostLeft)
{
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(Label("DateTime/YearLabel")->Text().rfind("Year ", 0), 0u) << Label("DateTime/YearLabel")->Text();
    EXPECT_FALSE(Label("DateTime/TimeLabel")->Text().empty());
    auto* slider = hud->GetGameObject().FindChild("BoostBar")->GetComponent<engine::UISlider>();
    ASSERT_NE(slider, nullptr);
    // Compared with the live value, so the test depends on no particular amount of boost.
    EXPECT_FLOAT_EQ(slider->Value(), SaveInfo::LeftBoost());
}

// The money display and the two point displays open the kingdom ranking on their own tabs.
TEST_F(HudDisplaysTest, TheMoneyAndPointDisplaysOpenTheKingdomRankingOnTheirTabs)
{
    auto child = testing::AddKingdomCitizen("Kit", 5, ProfileData::SexCode::Female);
    testing::SoundProbe sounds;
    struct Case {
        const char* button;
        bool childPlays;
        KingdomRankingPanel::Tab tab;
    };
    // The job and school points share one button: the same path must open the job tab for the
    // adult player and the school tab when the child of five is played.
    for (const Case& c : {Case{"MoneyButton", false, KingdomRankingPanel::Tab::Money},
                          Case{"Top/JobOrSchoolPointButton", false, KingdomRankingPanel::Tab::JobPoint},
                          Case{"Top/JobOrSchoolPointButton", true, KingdomRankingPanel::Tab::SchoolPoint},
                          Case{"Top/ExplorePointButton", false, KingdomRankingPanel::Tab::ExplorePoint}}) {
        HumanData::SetPlayerId(c.childPlays ? child->ManId() : player->ManId());
        // Counted before the tap, so that the check below asks for exactly one more sound in each
        // case.
        const size_t oks = sounds.Count("se_ok");
        engine::GameObject* button = hud->GetGameObject().FindChild(c.button);
        ASSERT_NE(button, nullptr) << c.button;
        ASSERT_TRUE(testing::UiHelper::TapObject(*button)) << c.button;
        auto panels = root->FindPanels<KingdomRankingPanel>();
        ASSERT_EQ(panels.size(), 1u) << c.button;
        EXPECT_EQ(panels.front()->CurrentTab(), c.tab) << c.button;
        EXPECT_EQ(sounds.Count("se_ok"), oks + 1) << c.button;
        // The panel must be gone before the next case, which expects to find exactly one.
        panels.front()->Close();
        Frames(1);
    }
}

} // namespace
} // namespace kingdom::hud_displays_test
