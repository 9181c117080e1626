// Scenario: the premium road: a new guest takes the first day's gems, opens the premium panel from the HUD as a non-member, buys the premium ticket through the panel's shop button (the premium shop's one row opens its purchase at once), and the finished alert's close takes the panel with it; the premium button then shows the member's panel with the membership's end.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "economy/ShopData.h"
#include "master/MasterShop.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::premium_road_test {
namespace {

constexpr int32_t TicketPrice = 100; // row 10101 of the premium shop

TEST(PremiumRoadTest, ThePanelsShopSellsTheTicketClosesWithThePurchaseAndShowsTheMemberAfter)
{
    SCOPED_TRACE(testing::SeedAsRoad("premium.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::optional<bool> memberAtFirst;
    std::optional<int32_t> gems;
    std::optional<bool> panelAfterPurchase;
    bool memberShown = false;
    std::string limitShown;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "premium.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        const PremiumPanel* panel = root ? root->FindPanel<PremiumPanel>() : nullptr;
        if (panel && !memberAtFirst) {
            memberAtFirst = PremiumData::IsPremium();
            gems = TovikGem::GetGemCount();
        }
        if (!panelAfterPurchase && testing::Logged(log, "alert Close 60: ok")) {
            panelAfterPurchase = panel != nullptr;
        }
        if (panel && panelAfterPurchase && !memberShown && panel->PremiumObject()->ActiveSelf()) {
            memberShown = true;
            limitShown = panel->LimitTimeLabel()->PlainText();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_TRUE(memberAtFirst && gems);
    EXPECT_FALSE(*memberAtFirst) << "a new guest opens the panel as a non-member";
    EXPECT_TRUE(PremiumData::IsPremium()) << "the ticket bought from the panel's shop";
    EXPECT_EQ(TovikGem::GetGemCount(), *gems - TicketPrice);
    ASSERT_TRUE(panelAfterPurchase);
    EXPECT_FALSE(*panelAfterPurchase) << "closing the purchase closed the premium panel";
    EXPECT_TRUE(memberShown) << "the premium button shows the member's panel";
    const DateTime end = PremiumData::LimitDate();
    EXPECT_GT(end, DateTime::Now());
    EXPECT_NE(limitShown.find(std::to_string(end.Year())), std::string::npos) << limitShown;
    EXPECT_FALSE(WorldData::IsPauseWorld());

    // The development data's premium shop offers the ticket, and nothing else.
    const ShopData shop(PremiumPanel::PremiumShopId, WorldData::PlayerData());
    ASSERT_TRUE(shop.ListShop());
    ASSERT_EQ(shop.ListShop()->size(), 1u);
    EXPECT_EQ(shop.ListShop()->front()->ArticleId(), 4420u);
}

} // namespace
} // namespace kingdom::premium_road_test
