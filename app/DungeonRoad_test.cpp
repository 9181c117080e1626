// Scenario: the dungeon road: a new guest opens the auto-move screen from the HUD, picks North Forest Depths 1 on the North Forest tab and arrives in its scene; there the party screen opens, the player starts alone through the confirmation, a tap walks a step, and the heads-up panel follows the step gauge, a trap's numbers and the status drawer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "people/HumanData.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Runtime.h"
#include "testing/ScriptRoad.h"
#include "testing/UiHelper.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/title_hud/SliderGauge.h"
#include "world/WorldData.h"

namespace kingdom::dungeon_road_test {
namespace {

using States = DungeonController::States;

TEST(DungeonRoadTest, TheAutoMoveScreenLeadsIntoTheDungeonWhoseScreenWalksAndShowsTheTrap)
{
    SCOPED_TRACE(testing::SeedAsRoad("dungeon.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool rowsShown = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "dungeon.txt", log, [&] {
        rowsShown = rowsShown ||
                    engine::GameObject::Find("UI Root(Clone)/AutoMoveListPanel(Clone)/NorthForestList/Scroll/Grid/cell_1/GoButton");
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(rowsShown);

    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::dungeon_1_k);
    DungeonController* controller = DungeonController::Instance();
    ASSERT_NE(controller, nullptr);
    DungeonRoot* root = DungeonRoot::FindDungeonRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(controller->Screen(), root);

    // The party screen made the player's own party and the controller took it; the road's tap walks.
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    ASSERT_NE(parties, nullptr);
    std::shared_ptr<PartyManager::PartyData> party = parties->Find(player->ManId());
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(controller->PartyDataOf(), party);
    EXPECT_EQ(party->ActiveMemberCount(), 1) << "the player started alone";
    EXPECT_EQ(root->FindPanel<DungeonPartyPanel>(), nullptr);
    DungeonMainPanel* panel = root->MainPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TitleLabel()->Text(), party->Data()->StageName());

    // A tap while walking stops at the end of the step.
    const std::string screenButton = "UI Root(Clone)/DungeonMainPanel(Clone)/ScreenButton";
    if (controller->CurrentState() == States::Walking) {
        ASSERT_TRUE(testing::UiHelper::Tap(screenButton));
    }
    ASSERT_TRUE(fixture.RunUntil([&] { return controller->CurrentState() != States::Walking; }, 30));
    EXPECT_GE(party->Data()->Step(), 1) << "the tap walked";
    EXPECT_EQ(panel->StepGauge()->NowValue(), static_cast<float>(party->Data()->Step())) << "the step gauge moved";
    ASSERT_TRUE(fixture.RunUntil([&] { return controller->CurrentState() == States::Idle && !WorldData::IsPauseWorld(); }, 30));

    // The falling rocks fall on the party: the player's number (or miss) flies to the first plate
    // and the status drawer follows.
    const MasterTrap* rocks = Master::GetTrapRecord(1);
    ASSERT_NE(rocks, nullptr);
    const PartyManager::PartyData::PartyMember* me = party->FindMember(player->ManId());
    ASSERT_NE(me, nullptr);
    const int32_t before = me->NowHP();
    controller->Trap(rocks, 0);
    EXPECT_LE(me->NowHP(), before);
    ASSERT_FALSE(panel->DamageCells().empty());
    const DamageCell* number = panel->DamageCells().front()->GetComponent<DamageCell>();
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->Goal(), nullptr);
    EXPECT_EQ(number->Goal()->Parent()->Name(), "Status1");
    DungeonStatusDrawer* status0 = panel->StatusDrawer(0);
    ASSERT_NE(status0, nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return static_cast<int32_t>(status0->HpGauge()->NowValue()) == me->NowHP(); }, 5));
    EXPECT_EQ(status0->HpLabel()->Text(), std::to_string(me->NowHP()));

    // The encounter mark rises from the player's centre as a number 0 showing the mark.
    const size_t shown = panel->DamageCells().size();
    root->ShowMemberMark(0, AtlasImage::encount_mark);
    ASSERT_EQ(panel->DamageCells().size(), shown + 1);
    const DamageCell* mark = panel->DamageCells().back()->GetComponent<DamageCell>();
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(player->ViewObject(), nullptr);
    EXPECT_EQ(mark->Target(), player->ViewObject()->CenterTarget());
    EXPECT_TRUE(mark->MissImage() && mark->MissImage()->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace kingdom::dungeon_road_test
