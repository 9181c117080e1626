// Tests of the coin effects: a burst per gain or loss with its sound, following the player's money, and the coin panel that holds the world until the coins stop.
#include "ui/screens/title_hud/dialogs/CoinEffect.h"

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/screens/title_hud/dialogs/CoinEffectPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::coin_effect_test {
namespace {

// Drives the coin effect both on its own, taken from the coin panel's template, and inside a panel
// opened by the root, running frames so that bursts can start and fall. The small kingdom supplies
// the player whose money the effect follows, and the sound probe records sounds by name. Both are
// made anew for each test.
class CoinEffectTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        sound.emplace();
        testing::MakeSmallKingdom(7);
    }
    void TearDown() override
    {
        // The player id is static state that outlives the fixture, so it goes back to 0 before the
        // next test.
        HumanData::SetPlayerId(0);
        UiFixture::TearDown();
    }
    // The coin effect of a coin panel's template, on its own.
    CoinEffect* FollowingEffect()
    {
        engine::GameObject* object = root->AddPanel("Effect/CoinEffectPanel", false);
        return object ? object->FindChild("Coins")->GetComponent<CoinEffect>() : nullptr;
    }
    std::optional<testing::SoundProbe> sound;
};

TEST_F(CoinEffectTest, AFollowingEffectPlaysAGainThenALossAsTheMoneyMoves)
{
    CoinEffect* coins = FollowingEffect();
    ASSERT_NE(coins, nullptr);
    EXPECT_FALSE(coins->GetGameObject().FindChild("Background")->ActiveSelf()) << "hidden at the start";
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    // A frame without a change of money must start nothing: the balance found at the start is not
    // a gain.
    Frames(1);
    EXPECT_EQ(coins->Playing(), CoinEffect::Stopped);

    player->AddMoney(10);
    Frames(1);
    EXPECT_EQ(coins->Playing(), CoinEffect::Gain);
    EXPECT_TRUE(coins->GetGameObject().FindChild("Background")->ActiveSelf());
    player->AddMoney(-10);
    // Only one frame after the gain began, so the loss has to take over from a burst still
    // playing.
    Frames(1);
    EXPECT_EQ(coins->Playing(), CoinEffect::Loss);
    EXPECT_EQ(sound->Played(), (std::vector<std::string>{"se_sell", "se_buy"}));

    Frames(20);
    EXPECT_EQ(coins->Playing(), CoinEffect::Stopped) << "the burst has fallen";
    EXPECT_FALSE(coins->GetGameObject().FindChild("Coin2")->ActiveSelf());
}

TEST_F(CoinEffectTest, AddDuringTheSameBurstNeitherRestartsNorSoundsAndItsCallbackIsTheOneCalled)
{
    CoinEffect* coins = FollowingEffect();
    ASSERT_NE(coins, nullptr);
    int first = 0;
    int second = 0;
    coins->Add(true, [&first] { ++first; });
    auto* burst = coins->GetGameObject().FindChild("Coin1")->GetComponent<engine::ParticleSystem>();
    // Four frames give the burst some play time, so that a restart would show as a different value
    // below.
    Frames(4);
    const float played = burst->PlayTime();
    coins->Add(true, [&second] { ++second; });
    EXPECT_EQ(burst->PlayTime(), played) << "not restarted";
    EXPECT_EQ(sound->Count("se_sell"), 1u);
    EXPECT_FALSE(coins->AutoFlag);
    // This gain comes after Add has cleared AutoFlag, so it must not start a burst in the two
    // frames run below.
    WorldData::PlayerData()->AddMoney(50);
    // Cancel reports the stop at once, without a frame, and only to the callback given last.
    coins->Cancel();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Frames(2);
    EXPECT_EQ(coins->Playing(), CoinEffect::Stopped) << "no longer follows the money";
}

TEST_F(CoinEffectTest, AnUnmaskedCoinPanelStillTakesTheTapThatStopsTheCoinsAndClosesIt)
{
    int closed = 0;
    engine::GameObject* object = root->AddCoinEffectPanel(false, false, false, [&closed] { ++closed; });
    ASSERT_NE(object, nullptr);
    engine::Ref<CoinEffectPanel> panel(object->GetComponent<CoinEffectPanel>());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Effect));
    ASSERT_NE(panel->MaskCollider(), nullptr);
    EXPECT_LT(panel->GetMaskColliderColor().a, 0.01f) << "invisible";
    EXPECT_TRUE(sound->Played().empty()) << "asked without sound";
    // The tap alone stops the coins and closes the panel: no frame runs before the checks on the
    // delegate and the pause.
    EXPECT_TRUE(testing::UiHelper::TapObject(*panel->MaskCollider()));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Effect));

    // This panel has no delegate and gets no tap, so only the end of the burst can close it.
    engine::GameObject* masked = root->AddCoinEffectPanel(true, true, true, nullptr);
    ASSERT_NE(masked, nullptr);
    EXPECT_FLOAT_EQ(masked->GetComponent<CoinEffectPanel>()->GetMaskColliderColor().a, 0.65f);
    EXPECT_EQ(sound->Count("se_sell"), 1u);
    Frames(20);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Effect)) << "closed when the coins fell";
}

} // namespace
} // namespace kingdom::coin_effect_test
