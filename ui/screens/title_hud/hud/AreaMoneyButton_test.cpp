// Tests of the HUD's money display while the played character is being switched.
#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/AreaRootFixture.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaMoneyButton.h"
#include "world/registry/WorldData.h"

namespace kingdom::area_money_button_test {
namespace {

class AreaMoneyButtonTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        AreaMoneyButton::ResetClassState();
        WorldData::SetSwapPCBusy(false);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->SetMoney(100);
        area->AddMainPanel();
        AreaMainPanel* hud = area->MainPanel();
        ASSERT_NE(hud, nullptr);
        money = hud->GetGameObject().FindChild("MoneyButton")->GetComponent<AreaMoneyButton>();
        ASSERT_NE(money, nullptr);
        Frames(1);
        ASSERT_EQ(AreaMoneyButton::ExistValue(), 100);
    }
    void TearDown() override
    {
        WorldData::SetSwapPCBusy(false);
        AreaMoneyButton::ResetClassState();
        AreaRootFixture::TearDown();
    }

    AreaMoneyButton* money = nullptr;
    HumanData* player = nullptr;
};

// While a switch runs, a new amount shows in the frame it appears, and a running count ends at once.
TEST_F(AreaMoneyButtonTest, WhileTheCharacterIsSwitchedTheAmountShowsAtOnce)
{
    WorldData::SetSwapPCBusy(true);
    player->SetMoney(600);
    Frames(1);
    EXPECT_EQ(AreaMoneyButton::ExistValue(), 600);
    EXPECT_FALSE(money->IsCounting());

    WorldData::SetSwapPCBusy(false);
    player->SetMoney(1600);
    Frames(1);
    ASSERT_TRUE(money->IsCounting()) << "without a switch the display counts";
    WorldData::SetSwapPCBusy(true);
    Frames(1);
    EXPECT_EQ(AreaMoneyButton::ExistValue(), 1600);
    EXPECT_FALSE(money->IsCounting());
}

} // namespace
} // namespace kingdom::area_money_button_test
