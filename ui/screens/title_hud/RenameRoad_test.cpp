// Scenario: the rename road: a new guest plays into the field with a diary in hand, whose rename asks for a name; a name with a symbol is refused, Back, a good name, Yes, and the diary carries that name on the server too.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/ItemData.h"
#include "field/AreaController.h"
#include "people/HumanData.h"
#include "server/user/User.h"
#include "server/user/UserRename.h"
#include "testing/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/NameInputPanel.h"
#include "world/WorldData.h"

namespace kingdom::rename_road_test {
namespace {

constexpr uint32_t diary = 4450; // renamable once

TEST(RenameRoadTest, TheHeldDiaryTakesTheConfirmedNameAfterARefusedOne)
{
    SCOPED_TRACE(testing::SeedAsRoad("rename.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // What no flow of the game reaches yet (the road's pending mark): the conversation that opens
    // the rename of the held item.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    player->AddItem(diary, 1);
    ASSERT_TRUE(player->SetHandItem(ItemData(diary, 1), true));
    ASSERT_TRUE(User::IsEnableRename(diary));
    AreaController* controller = AreaController::Instance();
    ASSERT_NE(controller, nullptr);
    controller->ItemRenameInputOpen(player->HandItem().Item());

    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "rename.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_TRUE(User::RenameItem());
    ASSERT_EQ(User::RenameItem()->size(), 1u) << "the refused name renamed nothing";
    EXPECT_EQ(User::RenameItem()->front()->ItemId(), diary);
    EXPECT_EQ(User::RenameItem()->front()->Name(), "Lucky Diary");
    EXPECT_FALSE(User::IsEnableRename(diary)) << "renamed once";
    int writes = 0;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        if (call.script == "write.php" && call.params.value("target", "") == "user_rename") {
            ++writes;
            EXPECT_EQ(call.params.value("1", ""), R"({"item_id":"4450","name":"Lucky Diary"})");
        }
    }
    EXPECT_EQ(writes, 1) << "the new name is written to the server once";
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindPanel<NameInputPanel>(), nullptr);
}

} // namespace
} // namespace kingdom::rename_road_test
