// Tests of the HUD's premium days: the current day counted while a membership runs, the gauge full from 30 days on, and the end of a membership shown within a second.
#include "platform/codec/Json.h"
#include "ui/screens/life_town/premium/PremiumInfoDrawer.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"

namespace kingdom::premium_info_drawer_test {
namespace {

class PremiumInfoDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(148);
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        engine::DeviceClock::FollowFrames();
    }
    void TearDown() override
    {
        PremiumData::CleanCache();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // The HUD's drawer.
    PremiumInfoDrawer* Drawer()
    {
        engine::GameObject* hud = root->AddPanel("AreaMainPanel", false);
        engine::GameObject* object = hud ? hud->FindChild("PremiumInfo") : nullptr;
        return object ? object->GetComponent<PremiumInfoDrawer>() : nullptr;
    }
};

TEST_F(PremiumInfoDrawerTest, FortyFiveDaysAndSomeHoursShowFortySixAndAFullGaugeUntilTheMembershipEnds)
{
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2030-07-16 18:00:00"}}));
    ASSERT_EQ(PremiumData::RemainTotalDays(), 45);
    PremiumInfoDrawer* drawer = Drawer();
    ASSERT_NE(drawer, nullptr);
    Frames(1);
    EXPECT_EQ(drawer->CacheLeftDays(), 46);
    EXPECT_EQ(drawer->DaysLabel()->Text(), "46");
    EXPECT_FLOAT_EQ(drawer->DaysGauge()->TargetValue(), 1.0f);
    ASSERT_FALSE(drawer->PremiumObjects().empty());
    EXPECT_TRUE(drawer->PremiumObjects().front()->ActiveSelf());

    // Two days left: 3 of 30.
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2030-06-03 18:00:00"}}));
    Frames(9); // a little over a second
    EXPECT_EQ(drawer->DaysLabel()->Text(), "3");
    EXPECT_NEAR(drawer->DaysGauge()->TargetValue(), 3.0f / 30.0f, 1e-4f);

    // The membership ends: within a second the decorations go, the label keeps its last value.
    ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", "2030-06-01 12:00:01"}}));
    Frames(9);
    EXPECT_FALSE(PremiumData::IsPremium());
    EXPECT_EQ(drawer->CacheLeftDays(), 0);
    EXPECT_FALSE(drawer->PremiumObjects().front()->ActiveSelf());
    EXPECT_EQ(drawer->DaysLabel()->Text(), "3");
}

} // namespace
} // namespace kingdom::premium_info_drawer_test
