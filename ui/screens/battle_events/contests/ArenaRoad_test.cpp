// Scenario: the arena road: while the development server runs its arena season, a new guest opens the PvP event from the HUD, walks into the arena from its row's Go, fights as himself from the portal, buys the missing pass in the ticket shop, wins one battle on automatic and leaves after the question, the result showing the one win.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "devserver/DevServerState.h"
#include "field/AreaController.h"
#include "platform/widgets/UILabel.h"
#include "server/features/UserArenaData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/contests/PvpPreparePanel.h"
#include "ui/screens/battle_events/contests/PvpResultPanel.h"
#include "people/citizen/HumanData.h"
#include "world/registry/WorldData.h"

namespace kingdom::arena_road_test {
namespace {

using testing::ParamNumber;

TEST(ArenaRoadTest, ThePassBoughtAtThePreparationPaysTheWonBattleAndTheResultShowsTheWin)
{
    SCOPED_TRACE(testing::SeedAsRoad("arena.txt"));
    const devserver::DevServerOptions options = testing::RoadServerOptions("arena.txt");
    ASSERT_EQ(options.eventTable, "arena") << "the road plays while the arena season runs";
    testing::ServerGameFixture fixture(options);
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The opponent's power as the preparation shows it, with its colour, while each payment is chosen.
    std::optional<std::string> tripled;
    std::optional<engine::Color> tripledColour;
    std::optional<std::string> plain;
    int32_t enemyPower = -1;
    std::optional<std::string> resultWins;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "arena.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        for (PvpPreparePanel* panel : root->FindPanels<PvpPreparePanel>()) {
            const AreaController* area = AreaController::Instance();
            if (panel->IsClosed() || !panel->EnemyPowerLabel() || !area || !area->ArenaData()) {
                continue;
            }
            enemyPower = area->ArenaData()->EnemyPower();
            if (panel->IsUseComplimentary()) {
                tripled = panel->EnemyPowerLabel()->Text();
                tripledColour = panel->EnemyPowerLabel()->Color();
            } else if (tripled) {
                plain = panel->EnemyPowerLabel()->Text();
            }
        }
        for (PvpResultPanel* panel : root->FindPanels<PvpResultPanel>()) {
            if (!panel->IsClosed() && panel->WinningCountLabel()) {
                resultWins = panel->WinningCountLabel()->Text();
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_GT(enemyPower, 0);
    EXPECT_EQ(tripled, std::to_string(enemyPower * 3)) << "the complimentary ticket triples the opponent's power";
    EXPECT_EQ(tripledColour, AbstractRoot::WarningTextColor);
    EXPECT_EQ(plain, std::to_string(enemyPower)) << "the plain ticket chosen again";
    EXPECT_EQ(resultWins, StringExt::FormatText(SystemTextExt::Text(SystemText::WinFormat), {std::string("1")}));

    // Every battle is paid with exactly one arena pass of the server's stock: the passes bought less
    // the battles fought is what the account holds.
    int64_t bought = 0;
    int pays = 0;
    int wins = 0;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        if (call.script != "pvp.php") {
            continue;
        }
        bought += ParamNumber(call.params, "buy_ticket");
        if (call.params.contains("use_ticket")) {
            ++pays;
            EXPECT_EQ(ParamNumber(call.params, "use_ticket"), 1);
            EXPECT_EQ(ParamNumber(call.params, "use_complimentary"), 0);
            EXPECT_EQ(ParamNumber(call.params, "use_preferential"), 0);
        }
        wins += engine::Json::GetString(call.params, "cmd") == std::optional<std::string>("win") ? 1 : 0;
    }
    EXPECT_EQ(bought, 1) << "one pass bought in the ticket shop";
    EXPECT_EQ(pays, 1);
    EXPECT_EQ(wins, 1);
    const int64_t left = fixture.Server().WithState([](devserver::DevServerState& state) -> int64_t {
        const std::vector<devserver::DevAccount> accounts = state.Accounts();
        if (accounts.size() != 1) {
            return -1;
        }
        const engine::JsonValue arena = accounts.front().tables.value("user_arena", engine::JsonValue::object());
        return ParamNumber(arena.value("stocks", engine::JsonValue::object()), "left_ticket");
    });
    EXPECT_EQ(left, bought - pays);

    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_transporter) << "back beside the arena";
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Equip));
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::arena_road_test
