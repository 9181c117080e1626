// Scenario: a new guest makes two friends at the port, buys a picnic basket and uses it in hand; both friends are invited, the party is confirmed, the basket is spent and the party's picnic is staged at the waterfall with the player first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ScheduleSystem.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/picnic/PicnicData.h"
#include "ui/screens/life_town/picnic/PicnicListPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::picnic_road_test {
namespace {

constexpr uint32_t basket = 6610; // the figure shop's picnic basket, effect value 1: Picnic1

TEST(PicnicRoadTest, TheBasketSpentTakesThePlayerAndTwoFriendsToThePicnic)
{
    SCOPED_TRACE(testing::SeedAsRoad("picnic.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // The baskets held as the invitation list opened, the friends chosen there, and the picnic
    // request as the field took it: its label, item and party.
    std::optional<int32_t> basketsAtList;
    std::vector<const AnimalData*> chosen;
    std::shared_ptr<ScheduleSystem::EventFormatPicnic> request;
    bool requestTaken = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "picnic.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        const AbstractRoot* root = AbstractRoot::Find();
        if (!player || !root) {
            return;
        }
        if (const PicnicListPanel* list = root->FindPanel<PicnicListPanel>()) {
            if (!basketsAtList) {
                basketsAtList = player->CountItem(basket);
            }
            chosen.clear();
            for (const std::shared_ptr<PicnicData>& member : list->SelectList()) {
                chosen.push_back(member ? member->Data.get() : nullptr);
            }
        }
        if (const auto& pending = AreaController::EventFormatPicnic()) {
            request = pending;
        } else if (request) {
            requestTaken = true;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(basketsAtList.has_value()) << "the invitation list opened";
    EXPECT_EQ(*basketsAtList, 1);
    EXPECT_EQ(player->CountItem(basket), *basketsAtList - 1) << "the basket is spent once";
    ASSERT_EQ(chosen.size(), 2u) << "two friends invited";

    ASSERT_NE(request, nullptr) << "the picnic was asked for";
    EXPECT_EQ(request->Label, ScheduleSystem::EventLabel::Picnic1);
    EXPECT_EQ(request->ItemId, basket);
    ASSERT_EQ(request->ParticipantList.size(), 3u) << "the player and the two friends";
    EXPECT_EQ(request->ParticipantList[0].get(), player) << "the player first";
    EXPECT_EQ(request->ParticipantList[1].get(), chosen[0]);
    EXPECT_EQ(request->ParticipantList[2].get(), chosen[1]);
    EXPECT_TRUE(requestTaken) << "the picnic was staged once the party arrived";
    EXPECT_EQ(player->NowArea(), AreaName::area_waterfall);
}

} // namespace
} // namespace kingdom::picnic_road_test
