// Scenario: the mail road: a new guest plays into the field, where the development server's welcome gifts are received at once and then listed in the receiving history, a mail to the support desk and a walk chosen on the auto-move map.
#include <string>

#include <gtest/gtest.h>

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "app/road/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AutoMovePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::mail_road_test {
namespace {

TEST(MailRoadTest, TheWelcomeGiftsArriveInBulkAndTheMapWalksThePlayerOn)
{
    // The character's drawn names come from the engine's random source.
    SCOPED_TRACE(testing::SeedAsRoad("mail.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "mail.txt", log);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const HumanData* me = WorldData::PlayerData();
    ASSERT_NE(me, nullptr);
    EXPECT_GE(me->CountItem(1), 3) << "the herbs of the first welcome mail";
    EXPECT_GE(me->CountItem(200), 2);
    EXPECT_GE(me->CountItem(301), 5);
    EXPECT_GE(me->CountItem(320), 3) << "the bait of the last welcome mail";
    EXPECT_EQ(TovikGem::GetGemCount(), 500) << "the gems of the first day's monthly bonus";
    EXPECT_FALSE(User::IsUnreadMail());
    bool sent = false;
    int histories = 0;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        const std::string command = call.script == "mail.php" ? call.params.value("mail_cmd", "") : "";
        sent = sent || (command == "Send" && call.params.value("mail_to", "") == "サポート");
        histories += command == "History" ? 1 : 0;
    }
    EXPECT_TRUE(sent) << "the mail to the support desk";
    EXPECT_EQ(histories, 1) << "the history tab asked once";
    // The choice started the walk, which closed the map.
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    const AutoMovePanel* map = root->FindPanel<AutoMovePanel>();
    EXPECT_TRUE(map == nullptr || map->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::mail_road_test
