// Tests of the HUD's caravan gauge: hidden until the caravan state is known, the gauge only while a caravan runs, an empty gauge for a trip of no length, each change shown within half a second.
#include "ui/screens/life_town/OfflineActionTimeDrawer.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "platform/engine/GameObject.h"
#include "server/features/OfflineData.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::offline_action_time_drawer_test {
namespace {

class OfflineActionTimeDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        OfflineData::ResetClassState();
    }
    void TearDown() override
    {
        OfflineData::ResetClassState();
        UiFixture::TearDown();
    }
    // The gauge of the HUD's shop button.
    OfflineActionTimeDrawer* Hud()
    {
        engine::GameObject* hud = root->AddPanel("AreaMainPanel", true);
        engine::GameObject* object = hud ? hud->FindChild("BottomMenu/menu_shop/CaravanGauge") : nullptr;
        return object ? object->GetComponent<OfflineActionTimeDrawer>() : nullptr;
    }
};

TEST_F(OfflineActionTimeDrawerTest, TheGaugeFollowsWhatTheServerSaidWithinHalfASecond)
{
    OfflineActionTimeDrawer* drawer = Hud();
    ASSERT_NE(drawer, nullptr);
    ASSERT_NE(drawer->Button(), nullptr);
    ASSERT_NE(drawer->BackGround(), nullptr);
    ASSERT_NE(drawer->TimeGauge(), nullptr);
    Frames(1);
    EXPECT_FALSE(drawer->Button()->ActiveSelf()) << "nothing is known before the first offline answer";
    EXPECT_FALSE(drawer->BackGround()->ActiveSelf());
    EXPECT_FALSE(drawer->TimeGauge()->GetGameObject().ActiveSelf());

    OfflineData::UpdateOfflineChecked(0, {});
    Frames(4); // half a second
    EXPECT_TRUE(drawer->Button()->ActiveSelf());
    EXPECT_TRUE(drawer->BackGround()->ActiveSelf());
    EXPECT_FALSE(drawer->TimeGauge()->GetGameObject().ActiveSelf()) << "no caravan runs";

    // A caravan whose row the client does not know has no length: its gauge shows, empty.
    OfflineData::UpdateOfflineChecked(999, GameSystem::Date2String(GameSystem::CorrectedNow().AddDays(1)));
    Frames(4);
    ASSERT_TRUE(drawer->TimeGauge()->GetGameObject().ActiveSelf());
    EXPECT_EQ(drawer->TimeGauge()->NowValue(), 0.0f) << "set, to nothing passed";
    EXPECT_EQ(drawer->TimeGauge()->TargetValue(), 0.0f) << "an empty gauge";
}

} // namespace
} // namespace kingdom::offline_action_time_drawer_test
