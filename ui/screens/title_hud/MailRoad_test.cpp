// Scenario: a new guest plays into the field, then the mail script: the three welcome gifts received at once, a mail to the support desk and a walk chosen on the auto-move map.
#include <string>

#include <gtest/gtest.h>

#include "people/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "server/user/User.h"
#include "testing/ScriptPlayer.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "ui/screens/title_hud/AutoMovePanel.h"
#include "world/WorldData.h"

namespace kingdom::mail_road_test {
namespace {

TEST(MailRoadTest, TheWelcomeGiftsArriveInBulkAndTheMapWalksThePlayerOn)
{
    // The character's drawn names come from the engine's random source.
    constexpr int32_t seed = 20261228;
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    std::vector<std::string> lines = testing::AutoplayScriptUntilDays("new-game.txt");
    const std::vector<std::string> mail = testing::AutoplayScript("mail.txt");
    lines.insert(lines.end(), mail.begin(), mail.end());
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    fixture.Server().WithState([](devserver::DevServerState& state) { state.sampleWelcomeMails = true; });
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayOnServer(fixture, lines, log);
    std::string open;
    if (AbstractRoot* top = AbstractRoot::Find()) {
        for (engine::GameObject* panel : top->StackObjects()) {
            open += panel ? panel->Name() + " " : std::string("- ");
            if (const AlertPanel* alert = panel ? panel->GetComponent<AlertPanel>() : nullptr) {
                open += "(" + alert->MessageText() + ") ";
            }
        }
    }
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << (log.empty() ? "" : log.back()) << "; open: " << open;

    const HumanData* me = WorldData::PlayerData();
    ASSERT_NE(me, nullptr);
    EXPECT_GE(me->CountItem(1), 3) << "the herbs of the first welcome mail";
    EXPECT_GE(me->CountItem(200), 2);
    EXPECT_GE(me->CountItem(301), 5);
    EXPECT_FALSE(User::IsUnreadMail());
    bool sent = false;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        sent = sent || (call.script == "mail.php" && call.params.value("mail_cmd", "") == "Send" &&
                        call.params.value("mail_to", "") == "サポート");
    }
    EXPECT_TRUE(sent) << "the mail to the support desk";
    // The choice started the walk, which closed the map.
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_NE(root, nullptr);
    const AutoMovePanel* map = root->FindPanel<AutoMovePanel>();
    EXPECT_TRUE(map == nullptr || map->IsClosed());
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::mail_road_test
