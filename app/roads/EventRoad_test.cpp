// Scenario: the event road: a new guest earns 60 event points in the first event dungeon, opens the running dungeon event from the HUD, reads both ranking pages, claims the reached 50-point reward by a server save and sets off from the description tab to the first event dungeon.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_road_test {
namespace {

TEST(EventRoadTest, TheReachedRewardIsClaimedBySaveAndGoSetsOffToTheFirstEventDungeon)
{
    SCOPED_TRACE(testing::SeedAsRoad("event.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // As the headless app plays: the clocks move with the frames.
    testing::StartRoadClock(fixture);

    // The road up to the claim (the event dungeon's run earns the points first), then the rest from
    // the description tab on.
    std::vector<std::string> lines = testing::AutoplayScript("event.txt");
    const auto mark = std::find(lines.begin(), lines.end(), "# claimed: the 50-point reward shows its check mark");
    ASSERT_NE(mark, lines.end());
    std::vector<std::string> rest(mark, lines.end());
    lines.erase(mark, lines.end());
    ASSERT_EQ(testing::PlayLines(fixture, lines, 0, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    LimitedEventPanel* panel = root->FindPanel<LimitedEventPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->RewardPoint(), 60u);
    LightweightGrid* grid = panel->RewardList()->Grid();
    ASSERT_NE(grid, nullptr);
    int checked = -1;
    for (const LightweightGrid::ObjectInfo& info : grid->List()) {
        auto* cell = info.Obj ? info.Obj->GetComponent<LimitedEventRewardListCell>() : nullptr;
        if (cell && cell->CheckMark() && cell->CheckMark()->GetGameObject().ActiveInHierarchy()) {
            EXPECT_EQ(checked, -1) << "one reward checked";
            checked = info.Number;
        }
    }
    EXPECT_EQ(checked, 0) << "the 50-point reward";

    // Where the player heads for as the screen goes.
    std::optional<AreaName> goal;
    const auto watch = [&] {
        HumanData* player = WorldData::PlayerData();
        if (!goal && player && root->FindPanel<LimitedEventPanel>() == nullptr) {
            goal = player->GoalArea();
        }
    };
    ASSERT_EQ(testing::PlayLines(fixture, rest, 0, log, watch), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_EQ(goal, AreaName::dungeon_event_1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

} // namespace
} // namespace kingdom::event_road_test
