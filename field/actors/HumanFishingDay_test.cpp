// Scenario tests of the fishing competition day: on day 7 the player hands a caught fish in at the delivery counter and sees the competition's ranking with its own catch in it; on another day the same delivery shows its points instead.
#include "field/actors/Human.h"

#include <gtest/gtest.h>

#include "battle/FishingCompetition.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/actors/HumanFixture_test.h"
#include "society/CompanyData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemDeliveryConfirmPanel.h"
#include "ui/screens/items_shops/items/ItemDeliveryListPanel.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/life_town/farm/DeliveryResultPanel.h"
#include "ui/screens/life_town/fishing/FishingRankingListPanel.h"
#include "platform/widgets/UILabel.h"
#include "world/calendar/GameDate.h"

namespace kingdom::human_fishing_day_test {
namespace {

using namespace humantest;

constexpr uint32_t FishNormal = 319; // weighed at three times the catcher's strength

class HumanFishingDayTest : public HumanTest {
protected:
    void SetUp() override
    {
        HumanTest::SetUp();
        testing::AddBagItemRow(FishNormal, {{"type", "Materials"}, {"point_type", "Delivery"}, {"point", "4"}});
        if (!WorldData::Companys()) {
            WorldData::SetCompanys(std::make_shared<CompanyData>());
        }
        WorldData::Companys()->FishCompe = std::make_shared<FishingCompetition>();
        PlaceAt(*player, {0, 0, -5});
        Dress_(*player, Dress);
        self = Show(*player);
        ASSERT_NE(self, nullptr);
        Seconds(0.2f);
        ASSERT_TRUE(self->IsInitialized());
        ASSERT_TRUE(player->IsAdult());
        counter = engine::GameObject::Create("DeliveryCounter");
        counter->SetTag(WorldData::TagToString(Tag::Delivery));
        counter->GetTransform().SetPosition({0, 0, -5});
        zone = ZoneKinds::Attach(*counter, Tag::Delivery);
        ASSERT_NE(zone, nullptr);
    }
    // The morning of that day of the current year.
    static void MorningOf(int32_t day)
    {
        const GameDate morning(Today().ValueYear(), day, GameDate::Hour::Morning, GameDate::Koku::First);
        Today().Set(morning.Value(), 0.0f);
    }
    // At the counter the player picks the fish from the delivery list and hands in one, then works
    // the delivery through.
    void DeliverTheFish()
    {
        ASSERT_TRUE(self->ZoneAction(zone));
        AbstractRoot* root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        std::vector<ItemDeliveryListPanel*> lists = root->FindPanels<ItemDeliveryListPanel>();
        ASSERT_EQ(lists.size(), 1u);
        ItemListCell* fish = nullptr;
        for (ItemListCell* cell : lists.front()->Cells()) {
            fish = cell->Item().Id() == FishNormal ? cell : fish;
        }
        ASSERT_NE(fish, nullptr);
        fish->OnClick();
        std::vector<ItemDeliveryConfirmPanel*> confirms = root->FindPanels<ItemDeliveryConfirmPanel>();
        ASSERT_EQ(confirms.size(), 1u);
        confirms.front()->inputFinished(1);
        confirms.front()->DeliveryButtonClick();
        Seconds(6.0f);
    }

    Human* self = nullptr;
    engine::GameObject* counter = nullptr;
    Zone* zone = nullptr;
};

// On the competition day a fish handed in enters the ranking and the ranking shows, the player's
// own catch in it; the delivery's points panel does not show.
TEST_F(HumanFishingDayTest, OnDaySevenTheHandedInFishEntersTheRankingWhichShows)
{
    MorningOf(7);
    ASSERT_TRUE(Today().IsFishingCompetition());
    player->AddItem(FishNormal, 1);

    DeliverTheFish();

    EXPECT_EQ(player->CountItem(FishNormal), 0) << "the fish was handed in";
    const std::optional<FishingCompetition::FishInfo> ranked = WorldData::Companys()->FishCompe->PlayerInfo();
    ASSERT_TRUE(ranked.has_value()) << "the catch entered the ranking";
    EXPECT_GT(ranked->Weight(), 0);
    AbstractRoot* root = AbstractRoot::Find();
    const std::vector<FishingRankingListPanel*> rankings = root->FindPanels<FishingRankingListPanel>();
    ASSERT_EQ(rankings.size(), 1u) << "the ranking shows after the hand-in";
    // The player's line names the catch just weighed, its standing record.
    ASSERT_NE(rankings.front()->PlayerFishWaitLabel(), nullptr);
    EXPECT_EQ(rankings.front()->PlayerFishWaitLabel()->Text(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::FishWaitFormat),
                                    {SystemTextExt::Text(SystemText::FishingRankingUpdateRecord),
                                     std::to_string(ranked->Weight())}));
    EXPECT_TRUE(root->FindPanels<DeliveryResultPanel>().empty());
}

// The same hand-in on the next day is an ordinary delivery: no ranking, the points panel instead.
TEST_F(HumanFishingDayTest, OnAnotherDayTheHandInShowsItsPointsAndNoRanking)
{
    MorningOf(8);
    ASSERT_FALSE(Today().IsFishingCompetition());
    player->AddItem(FishNormal, 1);

    DeliverTheFish();

    EXPECT_EQ(player->CountItem(FishNormal), 0);
    EXPECT_FALSE(WorldData::Companys()->FishCompe->PlayerInfo().has_value());
    AbstractRoot* root = AbstractRoot::Find();
    EXPECT_TRUE(root->FindPanels<FishingRankingListPanel>().empty());
    EXPECT_EQ(root->FindPanels<DeliveryResultPanel>().size(), 1u);
}

} // namespace
} // namespace kingdom::human_fishing_day_test
