// Scenario: the friends road: a new guest befriends the nearest citizen, marks them 3 on the friend list and spends a butterfly guide to go and meet them, which closes every panel above the HUD; in the talk the walk ends in, the friend is dressed in round glasses, which the rental list then takes back into the bag.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "people/citizen/HumanData.h"
#include "people/looks/AccessoryData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::friends_road_test {
namespace {

constexpr uint32_t ButterflyGuide = 3500; // the go-to-meet item
constexpr uint32_t RoundGlasses = 2401;

TEST(FriendsRoadTest, AFriendIsMarkedMetWithTheGuideAndLentGlassesComeBackFromTheRentalList)
{
    SCOPED_TRACE(testing::SeedAsRoad("friends.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    int32_t guidesBefore = -1;
    bool used = false;
    int32_t guidesAfter = -1;
    uint32_t walkingTo = 0;
    bool panelsLeft = true;
    bool lent = false;
    uint32_t friendId = 0;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "friends.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        AbstractRoot* root = AbstractRoot::Find();
        if (!player || !root) {
            return;
        }
        if (friendId == 0 && player->ListFriendsCount() > 0) {
            friendId = player->ListFriends()->front().Who();
        }
        if (guidesBefore < 0 && testing::Logged(log, "wait-panel FriendListPanel: ok")) {
            guidesBefore = player->CountItem(ButterflyGuide);
        }
        if (!used && testing::Logged(log, "ItemUseConfirmPanel(Clone)/Buttons/UseButton: ok")) {
            // The frame the Yes was taken in: the walk to the friend has begun (or, with the friend
            // close by, has already ended in their talk) and the other panels are gone.
            used = true;
            guidesAfter = player->CountItem(ButterflyGuide);
            const std::shared_ptr<ActionData>& action = player->GetActionData();
            walkingTo = action ? action->TalkWho() : 0;
            const TalkPanel* talk = root->FindPanel<TalkPanel>();
            if (walkingTo == 0 && talk && !talk->IsClosed()) {
                walkingTo = talk->LeftAnimalId();
            }
            const std::vector<engine::GameObject*> stack = root->StackObjects();
            panelsLeft = std::any_of(stack.begin(), stack.end(), [](engine::GameObject* o) {
                return o && !o->GetComponent<AreaMainPanel>() && !o->GetComponent<TalkPanel>();
            });
        }
        if (!lent && friendId != 0 && testing::Logged(log, "wait-gone CostumeChangePanel: ok")) {
            lent = true;
            const std::shared_ptr<AnimalData> friendData = WorldData::FindAnimal(friendId);
            ASSERT_NE(friendData, nullptr);
            EXPECT_EQ(friendData->Accessory()->GetCurrentEquip(AccessoryType::Glass), RoundGlasses)
                << "the talk's costume button dressed the friend";
            EXPECT_TRUE(friendData->IsGaveGlass()) << "the glasses are marked as lent by the player";
            EXPECT_EQ(player->CountItem(RoundGlasses), 0);
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    ASSERT_NE(friendId, 0u) << "the introduction made a friend";
    const std::shared_ptr<AnimalData> friendData = WorldData::FindAnimal(friendId);
    ASSERT_NE(friendData, nullptr);

    EXPECT_EQ(friendData->Marker(), 3) << "the mark is kept on the friend's own record";
    EXPECT_EQ(friendData->MarkerName(), "marker_3");

    ASSERT_TRUE(used) << "the go-to-meet confirmation was answered";
    EXPECT_EQ(guidesBefore, 1);
    EXPECT_EQ(guidesAfter, 0) << "one guide was spent on the walk";
    EXPECT_EQ(walkingTo, friendId) << "the player set off to meet the friend";
    EXPECT_FALSE(panelsLeft) << "every panel above the HUD closed with the walk";
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Butterfly));

    ASSERT_TRUE(lent);
    HumanData* player = WorldData::PlayerData();
    EXPECT_EQ(friendData->Accessory()->GetCurrentEquip(AccessoryType::Glass), 0u) << "taken back from the friend";
    EXPECT_FALSE(friendData->IsGaveGlass());
    EXPECT_EQ(player->CountItem(RoundGlasses), 1) << "the glasses are back in the bag";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::friends_road_test
