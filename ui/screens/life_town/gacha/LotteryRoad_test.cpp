// Scenario: the lottery road: a new guest plays into the port, receives the welcome gifts with three tailor tickets, draws the festival tailor lottery once from the HUD's lottery button, taps through the presentation and closes the prize list; the five-ticket draw with two tickets left opens the ticket shop, five tickets are bought for gems, and the five-ticket draw then spends them; the six prizes wait as gift mails and the gift box shows its mark.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "world/registry/WorldData.h"

namespace kingdom::lottery_road_test {
namespace {

constexpr uint32_t TailorTicket = 4800;

// The tailor tickets of the user's item table.
int32_t heldTickets()
{
    int32_t held = 0;
    if (User::Item()) {
        for (const std::shared_ptr<UserItem>& row : *User::Item()) {
            if (row && row->ItemId() == TailorTicket) {
                held += row->Count();
            }
        }
    }
    return held;
}

TEST(LotteryRoadTest, OneTicketDrawsAPrizeTheTicketShopSellsFiveAndFiveDrawFivePrizes)
{
    SCOPED_TRACE(testing::SeedAsRoad("lottery.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The tickets held as the ticket shop opened and once it had closed.
    std::optional<int32_t> atShop;
    std::optional<int32_t> afterShop;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "lottery.txt", log, [&] {
        const AbstractRoot* root = AbstractRoot::Find();
        if (root && root->FindPanel<ChargesShopListPanel>()) {
            if (!atShop) {
                atShop = heldTickets();
            }
        } else if (atShop && !afterShop) {
            afterShop = heldTickets();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_TRUE(atShop.has_value()) << "the five-ticket draw offered the ticket shop";
    EXPECT_EQ(*atShop, 2) << "three from the welcome mail, one spent";
    ASSERT_TRUE(afterShop.has_value());
    EXPECT_EQ(*afterShop, *atShop + 5) << "the shop's second row sells five";
    EXPECT_EQ(heldTickets(), *afterShop - 5) << "the five-ticket draw spent five";
    const uint32_t me = WorldData::MyAccountNumber();
    const size_t prizes = fixture.Server().WithState([me](devserver::DevServerState& state) {
        size_t found = 0;
        if (const devserver::DevAccount* account = state.FindById(me)) {
            const engine::JsonValue mails = account->tables.value("user_mailbox", engine::JsonValue::object());
            for (const auto& [key, mail] : mails.items()) {
                found += mail.value("message_text", std::string()).rfind("Gacha", 0) == 0;
            }
        }
        return found;
    });
    EXPECT_EQ(prizes, 6u) << "the prizes of both draws wait as gift mails";
    EXPECT_TRUE(GachaPanel::GachaReciveFlag);
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    const std::vector<AreaMainPanel*> huds = root->FindPanels<AreaMainPanel>();
    ASSERT_FALSE(huds.empty());
    const MainButton* gift = huds.front()->MenuButton(AreaMainPanel::Menu::Giftbox);
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(gift->NewMarkSprite(), nullptr);
    EXPECT_TRUE(gift->NewMarkSprite()->GetGameObject().ActiveSelf()) << "the gift box's mark";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::lottery_road_test
