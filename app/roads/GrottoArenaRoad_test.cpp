// Scenario: the grotto and arena road: while the development server runs its arena season, a new guest's Go on River Grotto arrives at that dungeon's party screen, whose close leads back to the river; then in the arena the guest buys the bronze and the gold pass from the ticket shop's list, and the battle paid with both is fought with the player's strength tripled.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "core/util/EngineUtility.h"
#include "devserver/DevServerState.h"
#include "field/AreaController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/features/UserArenaData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::grotto_arena_road_test {
namespace {

using testing::ParamNumber;

TEST(GrottoArenaRoadTest, RiverGrottosGoReachesItsPartyScreenAndTheGoldPassTriplesTheArenaFight)
{
    SCOPED_TRACE(testing::SeedAsRoad("grotto-arena.txt"));
    const devserver::DevServerOptions options = testing::RoadServerOptions("grotto-arena.txt");
    ASSERT_EQ(options.eventTable, "arena") << "the road plays while the arena season runs";
    testing::ServerGameFixture fixture(options);
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // Where the player stood while the dungeon's party screen was open.
    std::optional<AreaName> partyArea;
    // In the arena battle: the arena's boost, the player's fighting maximum HP, the same without a
    // boost (the arena's rule, from the player's own strength), and the HP the player's plate shows.
    int32_t boost = 0;
    int32_t battleMaxHP = 0;
    int32_t plainMaxHP = 0;
    std::string plateHP;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "grotto-arena.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        HumanData* player = WorldData::PlayerData();
        if (!root || !player) {
            return;
        }
        if (!partyArea && root->FindPanel<DungeonPartyPanel>()) {
            partyArea = player->NowArea();
        }
        const AreaController* area = AreaController::Instance();
        if (battleMaxHP == 0 && area && area->ArenaData() && area->CurrentBattleData() && root->FindPanel<BattlePanel>()) {
            for (const auto& member : area->CurrentBattleData()->Members()) {
                if (member && member->IsPlayer()) {
                    boost = area->ArenaData()->BoostValue();
                    battleMaxHP = member->MaxHP();
                    const int64_t x = (int64_t{player->WrapAgilityBoost()} + 2 * int64_t{player->WrapStrengthBoost()} +
                                       player->WrapSpiritBoost()) * 10;
                    plainMaxHP = EngineUtility::TruncToInt(static_cast<float>(x) / 3.4f);
                }
            }
        }
        if (battleMaxHP != 0 && plateHP.empty()) {
            if (engine::GameObject* hp = engine::GameObject::Find("UI Root(Clone)/BattlePanel(Clone)/AllyPlates/Ally1/Plate/Hp")) {
                if (const engine::UILabel* label = hp->GetComponent<engine::UILabel>()) {
                    plateHP = label->Text();
                }
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    EXPECT_EQ(partyArea, AreaName::dungeon_1) << "River Grotto's Go ends at its own party screen";

    // The gold pass bought and spent: the battle was paid with one bronze and one gold pass, and the
    // server holds none of either any more.
    int64_t boughtTickets = 0;
    int64_t boughtGold = 0;
    int pays = 0;
    for (const devserver::ReceivedCall& call : fixture.Server().Received()) {
        if (call.script != "pvp.php") {
            continue;
        }
        boughtTickets += ParamNumber(call.params, "buy_ticket");
        boughtGold += ParamNumber(call.params, "add_complimentary");
        if (call.params.contains("use_ticket")) {
            ++pays;
            EXPECT_EQ(ParamNumber(call.params, "use_ticket"), 1);
            EXPECT_EQ(ParamNumber(call.params, "use_complimentary"), 1) << "the gold pass chosen at the preparation";
            EXPECT_EQ(ParamNumber(call.params, "use_preferential"), 0);
        }
    }
    EXPECT_EQ(boughtTickets, 1);
    EXPECT_EQ(boughtGold, 1);
    EXPECT_EQ(pays, 1);
    fixture.Server().WithState([](devserver::DevServerState& state) {
        const std::vector<devserver::DevAccount> accounts = state.Accounts();
        ASSERT_EQ(accounts.size(), 1u);
        const engine::JsonValue arena = accounts.front().tables.value("user_arena", engine::JsonValue::object());
        const engine::JsonValue stocks = arena.value("stocks", engine::JsonValue::object());
        EXPECT_EQ(ParamNumber(stocks, "left_ticket"), 0);
        EXPECT_EQ(ParamNumber(stocks, "left_complimentary"), 0);
    });

    // The fight was fought with the gold pass's power: three times the player's plain arena HP, as
    // the player's plate shows it.
    EXPECT_EQ(boost, 3);
    ASSERT_GT(plainMaxHP, 0);
    EXPECT_EQ(battleMaxHP, EngineUtility::TruncToInt(static_cast<float>(plainMaxHP) * 3.0f));
    EXPECT_EQ(plateHP, std::to_string(battleMaxHP));
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_transporter);
}

} // namespace
} // namespace kingdom::grotto_arena_road_test
