// Scenario: the caravan road: a caravan is under way when the new guest arrives; from the HUD's shop menu it is brought back at once for gems, and its report leads to the gift box where its reward waits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/DeviceClock.h"
#include "ui/framework/root/AbstractRoot.h"
#include "server/account/TovikGem.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/DevServerState.h"
#include "testing/devserver/GiftScripts.h"
#include "testing/devserver/MailScripts.h"
#include "testing/devserver/ServerGameFixture.h"
#include "people/HumanData.h"
#include "ui/screens/life_town/OfflineActionRemainTimePanel.h"
#include "ui/screens/title_hud/MailPanel.h"
#include "world/WorldData.h"

namespace kingdom::caravan_road_test {
namespace {

constexpr int64_t Noon = 1767268800; // 2026-01-01 12:00:00, far from the bonus day's change at 10:00

TEST(CaravanRoadTest, ARunningCaravanIsBroughtBackForGemsAndItsRewardWaitsInTheGiftBox)
{
    SCOPED_TRACE(testing::SeedAsRoad("caravan.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    fixture.Server().WithState([](devserver::DevServerState& state) { state.fixedClock = Noon; });
    engine::DeviceClock::SetFixed(639028656000000000);
    engine::DeviceClock::FollowFrames();
    struct ClockBack {
        ~ClockBack() { engine::DeviceClock::UseSystem(); }
    } clockBack;
    // At the account's first bonus check a caravan of the forest walk sets out for 100 minutes, and
    // the account holds five gems (the client learns them when the road logs in again).
    fixture.Server().Register("gift.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall& call, devserver::DevServerState& state) {
                                  engine::JsonValue& table = devserver::TableOf(*call.account, "server_loginbonus");
                                  if (!table.contains("caravanSent")) {
                                      table["caravanSent"] = "1";
                                      table["offline"] = {{"id", "100"},
                                                          {"finish", devserver::DevServerState::SecondsText(Noon + 100 * 60)}};
                                      call.account->gem = 5;
                                  }
                                  return devserver::GiftScript(call, state);
                              });
    std::string remainTime;
    std::string needGems;
    int32_t gemsAtTheGiftBox = -1;
    std::vector<std::string> log;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "caravan.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        OfflineActionRemainTimePanel* panel = root ? root->FindPanel<OfflineActionRemainTimePanel>() : nullptr;
        if (panel && remainTime.empty() && panel->RemainTimeLabel() && panel->NeedGemLabel()) {
            remainTime = panel->RemainTimeLabel()->Text();
            needGems = panel->NeedGemLabel()->Text();
        }
        if (root && gemsAtTheGiftBox < 0 && root->FindPanel<MailPanel>()) {
            gemsAtTheGiftBox = TovikGem::GetGemCount();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(remainTime.rfind(StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat), {"1h"}), 0), 0u)
        << remainTime;
    EXPECT_EQ(needGems, StringExt::FormatText(SystemTextExt::Text(SystemText::OfflineActionNeedGem), {"2"}));
    EXPECT_EQ(gemsAtTheGiftBox, 3) << "two gems for the second started hour, before the gifts are received";
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CountItem(2411), 1) << "the forest walk's reward, received from the gift box";
    std::vector<devserver::DevAccount> accounts =
        fixture.Server().WithState([](devserver::DevServerState& state) { return state.Accounts(); });
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_FALSE(devserver::TableOf(accounts[0], "server_loginbonus").contains("offline"))
        << "the caravan has ended on the server";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::caravan_road_test
