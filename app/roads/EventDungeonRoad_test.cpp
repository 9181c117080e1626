// Scenario: the event dungeon road: a new guest sets off from the event screen's Go, walks through the transporter into the first event dungeon, chooses the own character at the portal, starts alone from the event party after the server's check, clears the first stage, pays the next stage's skips on the event stage clear, beats the second stage and goes through the results to the change to the transporter.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonPartyPanel.h"
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"
#include "ui/screens/battle_events/events/LimitedEventPortalPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::event_dungeon_road_test {
namespace {

TEST(EventDungeonRoadTest, TheEventScreensGoLeadsThroughPortalPartyAndPaidStageToTheResults)
{
    SCOPED_TRACE(testing::SeedAsRoad("event-dungeon.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    int portalCells = -1;
    std::string portalMessage;
    bool partyShown = false;
    int32_t skipsAtClear = -1;
    int32_t stageUse = -1;
    std::string clearMessage;
    int32_t skipsInStage2 = -1;
    uint32_t secondStage = 0;
    std::shared_ptr<PartyManager::PartyData> party;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "event-dungeon.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        if (LimitedEventPortalPanel* portal = root->FindPanel<LimitedEventPortalPanel>(); portal && portalCells < 0) {
            portalCells = 0;
            while (portal->Cell(portalCells)) {
                ++portalCells;
            }
            portalMessage = portal->MessageLabel() ? portal->MessageLabel()->PlainText() : "";
        }
        partyShown = partyShown || root->FindPanel<LimitedEventDungeonPartyPanel>() != nullptr;
        DungeonController* controller = DungeonController::Instance();
        const DungeonData* dd = controller ? controller->DungeonData() : nullptr;
        HumanData* player = WorldData::PlayerData();
        if (!party && player && WorldData::DungeonPartys()) {
            party = WorldData::DungeonPartys()->Find(player->ManId());
        }
        if (LimitedEventDungeonStageClearPanel* clear = root->FindPanel<LimitedEventDungeonStageClearPanel>();
            clear && skipsAtClear < 0 && dd) {
            skipsAtClear = WorldData::GetLeftSkipCount();
            stageUse = dd->UseSkipCount();
            clearMessage = clear->MessageLabel() ? clear->MessageLabel()->Text() : "";
        }
        if (skipsAtClear >= 0 && dd && dd->StageId() != 1 && secondStage == 0) {
            secondStage = dd->StageId();
            skipsInStage2 = WorldData::GetLeftSkipCount();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The portal listed only the player (no slot is filled) with the dungeon event's question.
    EXPECT_EQ(portalCells, 1);
    EXPECT_EQ(portalMessage, "Who goes into the event dungeon?");
    EXPECT_TRUE(partyShown);
    ASSERT_NE(party, nullptr) << "the event party screen made the player's own party";

    // The first stage's clear asked its skips in the default colour, enough being there.
    EXPECT_EQ(stageUse, 5);
    EXPECT_EQ(clearMessage, "[543733]The next stage takes 5 skips.\nThe stage is cleared![-]");
    EXPECT_EQ(secondStage, 2u);
    EXPECT_EQ(skipsInStage2, skipsAtClear - stageUse) << "moving on took the stage's skips once";
    EXPECT_EQ(WorldData::GetLeftSkipCount(), skipsAtClear - stageUse);

    // The run is settled, its event points sent to the server, which keeps the account's skips.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr) << "the party is gone";
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        ASSERT_EQ(state.Accounts().size(), 1u);
        const devserver::DevAccount account = state.Accounts().front();
        EXPECT_EQ(account.skipCount, skipsAtClear - stageUse);
        const engine::JsonValue* entry = engine::Json::GetObject(account.ranking, "1");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(engine::Json::GetInt(*entry, "pending").value_or(0) + engine::Json::GetInt(*entry, "fixed").value_or(0), 60);
    });
}

} // namespace
} // namespace kingdom::event_dungeon_road_test
