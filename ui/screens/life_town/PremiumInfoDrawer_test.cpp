// Tests of the premium days display: the current day counted, the gauge held at 30 days, and the end of the membership shown within a second.
#include "ui/screens/life_town/PremiumInfoDrawer.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/PremiumData.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AreaMainPanel.h"
#include "ui/screens/title_hud/SpriteGauge.h"

namespace kingdom::premium_info_drawer_test {
namespace {

// Checks the premium days display inside the real HUD, with a device clock that starts at a fixed
// noon and then advances with the frames. A test sets the end of the membership first, then opens
// the HUD, so that the drawer's first update already sees it. The premium data is static, so it is
// cleared before and after a test to keep one membership from leaking into the next.
class PremiumInfoDrawerTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The time is fixed before the clock follows the frames, so a test starts from exactly
        // 12:00:00 and can count its seconds in frames.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        engine::DeviceClock::FollowFrames();
        PremiumData::CleanCache();
    }
    void TearDown() override
    {
        PremiumData::CleanCache();
        // Gives the system clock back, or later tests would run on this one's time.
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // The drawer of the HUD's premium area.
    PremiumInfoDrawer* Hud()
    {
        engine::GameObject* hud = root->AddPanel("AreaMainPanel", true);
        engine::GameObject* object = hud ? hud->FindChild("PremiumButton/PremiumInfo") : nullptr;
        return object ? object->GetComponent<PremiumInfoDrawer>() : nullptr;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on, with the failure
    // recorded.
    static void PremiumUntil(const std::string& end) { ASSERT_TRUE(PremiumData::UpdatePremium({{"premium", end}})); }
};

TEST_F(PremiumInfoDrawerTest, FortyFiveWholeDaysAndSomeHoursShowFortySixAndAFullGauge)
{
    PremiumUntil("2030-07-16 18:00:00"); // 45 days and 6 hours
    PremiumInfoDrawer* drawer = Hud();
    ASSERT_NE(drawer, nullptr);
    Frames(1);
    EXPECT_EQ(drawer->CacheLeftDays(), 46);
    ASSERT_NE(drawer->DaysLabel(), nullptr);
    EXPECT_EQ(drawer->DaysLabel()->Text(), "46");
    auto* gauge = dynamic_cast<SpriteGauge*>(drawer->DaysGauge());
    ASSERT_NE(gauge, nullptr);
    // The 46 days are cut to the gauge's 30, and 30 of 30 draws it full; the label above is not
    // cut.
    EXPECT_FLOAT_EQ(gauge->NowValue(), 30.0f) << "at most 30 of 30 days";
    EXPECT_FLOAT_EQ(gauge->Drawn(), 1.0f);
    for (engine::GameObject* object : drawer->PremiumObjects()) {
        EXPECT_TRUE(object->ActiveSelf());
    }
}

TEST_F(PremiumInfoDrawerTest, TheEndOfTheMembershipShowsWithinASecond)
{
    PremiumUntil("2030-06-01 12:00:03"); // three seconds left: the current day counts
    PremiumInfoDrawer* drawer = Hud();
    ASSERT_NE(drawer, nullptr);
    Frames(1);
    EXPECT_EQ(drawer->CacheLeftDays(), 1);
    ASSERT_FALSE(drawer->PremiumObjects().empty());
    EXPECT_TRUE(drawer->PremiumObjects()[0]->ActiveSelf());
    // At eight frames a second, 32 frames lead to 12:00:04. That is one second past the end, which
    // leaves room for the drawer's once-a-second update to notice it.
    Frames(8 * 4); // four seconds
    EXPECT_EQ(drawer->CacheLeftDays(), 0);
    EXPECT_FALSE(drawer->PremiumObjects()[0]->ActiveSelf());
    EXPECT_EQ(drawer->DaysLabel()->Text(), "1") << "the label keeps its last value";
}

} // namespace
} // namespace kingdom::premium_info_drawer_test
