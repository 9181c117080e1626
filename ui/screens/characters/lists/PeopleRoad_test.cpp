// Scenario: the people road: a new guest plays into the port, opens the friend list from the HUD, searches the citizen register by a part of a name and by the whole kingdom, and leaves every list with the world running again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::people_road_test {
namespace {

TEST(PeopleRoadTest, TheFriendListAndTheRegisterOpenSearchAndCloseLeavingNoPause)
{
    SCOPED_TRACE(testing::SeedAsRoad("people.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "people.txt", log);
    const engine::GameObject* result = engine::GameObject::Find("UI Root(Clone)/RegisterListPanel(Clone)/Result");
    const engine::UILabel* label = result ? result->GetComponent<engine::UILabel>() : nullptr;
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done)
        << testing::RoadEnd(log) << "\nthe result line: " << (label ? label->PlainText() : std::string("<none>"));
    EXPECT_FALSE(WorldData::IsMenu()) << "the friend list's pause went with it";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::people_road_test
