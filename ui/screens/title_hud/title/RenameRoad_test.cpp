// Scenario: the rename road: a new guest takes the welcome diary, holds it and asks the librarian to write a name in it; a name with a symbol is refused, Back, a good name, Yes, and the diary carries that name on the server too.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "server/user/User.h"
#include "server/user/UserRename.h"
#include "app/road/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::rename_road_test {
namespace {

// Plays the scripted road "rename.txt" against a development server and checks the diary's new
// name on both sides. While the road runs, a callback watches the world and the UI and notes two
// moments that are gone by the end. Afterwards the test reads the rename list held by User, then
// the calls the server received.
constexpr uint32_t diary = 4450; // renamable once

TEST(RenameRoadTest, TheHeldDiaryTakesTheConfirmedNameAfterARefusedOne)
{
    // The seeding call runs before the fixture is built, and its result labels every failure
    // below.
    SCOPED_TRACE(testing::SeedAsRoad("rename.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool heldInLibrary = false;
    bool librarianAsked = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "rename.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (!player || player->NowArea() != AreaName::area_library) {
            return;
        }
        // Both flags latch: once true they stay true, though later calls find the hand empty or
        // the talk closed.
        heldInLibrary = heldInLibrary || player->HandItemId() == diary;
        const AbstractRoot* root = AbstractRoot::Find();
        const AreaRoot* area = AreaRoot::FindAreaRoot();
        const TalkPanel* talk = area ? area->GetTalkPanel() : nullptr;
        const std::shared_ptr<StewardData> librarian = WorldData::FindSteward(StewardData::Group::Library);
        // The name input alone is not enough: the librarian must be in the open talk at the same
        // moment, on either side.
        librarianAsked = librarianAsked || (root && root->FindPanel<NameInputPanel>() && talk && librarian &&
                                            (talk->Member(TalkPanel::TalkSide::Left) == librarian.get() ||
                                             talk->Member(TalkPanel::TalkSide::Right) == librarian.get()));
    });
    // Checked first, so a road that stopped early fails with the end of its log and not with the
    // flags it never reached.
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(heldInLibrary) << "the welcome diary was held in the library";
    EXPECT_TRUE(librarianAsked) << "the name input opened in the talk with the librarian";

    ASSERT_TRUE(User::RenameItem());
    ASSERT_EQ(User::RenameItem()->size(), 1u) << "the refused name renamed nothing";
    EXPECT_EQ(User::RenameItem()->front()->ItemId(), diary);
    EXPECT_EQ(User::RenameItem()->front()->Name(), "Lucky Diary");
    EXPECT_FALSE(User::IsEnableRename(diary)) << "renamed once";
    int writes = 0;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        // Calls without a "target" give the default "" and are passed over.
        if (call.script == "write.php" && call.params.value("target", "") == "user_rename") {
            ++writes;
            // Compared as whole text, so key order and the quoted item id "4450" matter too.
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
