// Scenario: the dungeon road: a new guest opens the auto-move screen from the HUD, picks North Forest Depths 1 on the North Forest tab and arrives in its scene; there the party screen opens, its equipment button opens the weapon and skill setting in dungeon mode, whose Back returns to it; the player starts alone through the confirmation, buys and uses an experience boost from the boost list, walks the two stages with taps past a trap, fights with automatic battle, goes on from the first stage's clear screen, buys an amulet from the amulet list at the master's warning and takes it into the hand, beats the floor's master and goes through the three result screens to the settled run and the change to the forest. The run's report tells each alert, battle end and reward at the step that brought it, and the status line in a battle gives the fighter's HP.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/road/PlayerStatus.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/DungeonData.h"
#include "battle/PartyManager.h"
#include "field/AbstractController.h"
#include "field/DungeonController.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "field/Animal.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Runtime.h"
#include "testing/ReportedRoad.h"
#include "testing/ScriptRoad.h"
#include "app/UiHelper.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/lists/AbstractGauge.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/AmuletChangePanel.h"
#include "ui/screens/battle_events/battle/BattlePanel.h"
#include "ui/screens/battle_events/battle/DamageCell.h"
#include "ui/screens/battle_events/contests/MatchPreparePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonMainPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonStatusDrawer.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_road_test {
namespace {

using States = DungeonController::States;

constexpr uint32_t Incense = 4631;    // an experience boost, shop 108
constexpr uint32_t LuckyCharm = 4630; // an amulet, shop 109

TEST(DungeonRoadTest, TheAutoMoveScreenLeadsThroughTheTwoStagesToTheResultsAndTheSettledRun)
{
    SCOPED_TRACE(testing::SeedAsRoad("dungeon.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    bool rowsShown = false;
    std::shared_ptr<PartyManager::PartyData> party;
    bool tookParty = false;
    int32_t startMembers = 0;
    int32_t explore = 0;
    std::string title;
    bool trapShown = false;
    std::string trapGoal;
    // The weapon and skill setting opened from the party screen: its mode and whether its amulet
    // part showed; then whether its pause was still held once it had closed.
    std::optional<bool> settingInDungeonMode;
    bool amuletShown = false;
    bool afterSetting = false;
    bool equipHeldAfterSetting = true;
    int32_t incenseBeforeUse = -1;
    int32_t incenseAfterUse = -1;
    ItemData boostAfterUse;
    bool bossStarted = false;
    uint32_t handAtBoss = 0;
    // The run's report in the road's lines, as the app tells it; the status line during the first
    // battle and the player's fighter's HP then.
    std::string battleStatus;
    std::string fighterHp;
    const testing::ScriptPlayer::Status status = testing::PlayReportedRoad(fixture, "dungeon.txt", log, [&] {
        const AbstractController* battling = AbstractController::GetInstance();
        const std::shared_ptr<BattleData> battle = battling ? battling->CurrentBattleData() : nullptr;
        const std::shared_ptr<BattleMember> fighter = battle && WorldData::PlayerData()
                                                          ? battle->FindMember(WorldData::PlayerData()->AnimalId())
                                                          : nullptr;
        if (battleStatus.empty() && fighter) {
            battleStatus = road::PlayerStatus::Line();
            fighterHp = ", HP " + std::to_string(fighter->NowHP()) + "/" + std::to_string(fighter->MaxHP()) + ", ";
        }
        if (AbstractRoot* top = AbstractRoot::Find()) {
            if (MatchPreparePanel* setting = top->FindPanel<MatchPreparePanel>(); setting && !setting->IsClosed()) {
                settingInDungeonMode = setting->IsDungeonMode();
                amuletShown = amuletShown ||
                              (setting->AmuletChange() && setting->AmuletChange()->GetGameObject().ActiveInHierarchy());
            } else if (settingInDungeonMode && !afterSetting) {
                afterSetting = true;
                equipHeldAfterSetting = WorldData::CheckPauseMode(WorldData::PauseMode::Equip);
            }
        }
        rowsShown = rowsShown ||
                    engine::GameObject::Find("UI Root(Clone)/AutoMoveListPanel(Clone)/NorthForestList/Scroll/Grid/cell_1/GoButton");
        HumanData* player = WorldData::PlayerData();
        DungeonController* controller = DungeonController::Instance();
        DungeonRoot* root = DungeonRoot::FindDungeonRoot();
        if (!player || !controller || !root) {
            return;
        }
        // The party the party screen made, as the controller took it.
        if (!party && WorldData::DungeonPartys()) {
            party = WorldData::DungeonPartys()->Find(player->ManId());
            if (party) {
                explore = player->ExplorePointTotal();
            }
        }
        DungeonMainPanel* panel = root->MainPanel();
        if (party && !tookParty && controller->PartyDataOf() == party && panel) {
            tookParty = true;
            startMembers = party->ActiveMemberCount();
            title = panel->TitleLabel()->Text() == party->Data()->StageName() ? "shown" : "wrong";
        }
        // The experience boost bought from the boost list's shop (held in the player's item table on
        // the server, which the bag lists) and used through its confirmation.
        if (incenseBeforeUse < 0 && testing::Logged(log, "wait-gone ShopBuyConfirmPanel: ok")) {
            incenseBeforeUse = player->FindBagItem(Incense).count;
        }
        if (incenseAfterUse < 0 && party && testing::Logged(log, "wait-gone DungeonBoostItemListPanel: ok")) {
            incenseAfterUse = player->FindBagItem(Incense).count;
            boostAfterUse = party->Data()->GetBoostItem(ItemType::ExpBoost);
        }
        // The master's battle starts with the amulet the list put in hand.
        if (!bossStarted && testing::Logged(log, "wait-gone EquipItemSelectListPanel: ok") &&
            root->FindPanel<BattlePanel>()) {
            bossStarted = true;
            handAtBoss = player->HandItem().Id();
        }
        // A trap on the road: its number (or miss) flies to the first plate.
        const States state = controller->CurrentState();
        if (!trapShown && (state == States::Trap || state == States::Heal) && panel && !panel->DamageCells().empty()) {
            trapShown = true;
            const DamageCell* number = panel->DamageCells().front()->GetComponent<DamageCell>();
            trapGoal = number && number->Goal() && number->Goal()->Parent() ? number->Goal()->Parent()->Name() : "";
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(rowsShown);
    EXPECT_EQ(settingInDungeonMode, std::optional<bool>(true)) << "the equipment button opens the setting in dungeon mode";
    EXPECT_FALSE(amuletShown) << "no amulet part in dungeon mode";
    EXPECT_TRUE(afterSetting);
    EXPECT_FALSE(equipHeldAfterSetting) << "the setting's pause ends with it";

    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(party, nullptr) << "the party screen made the player's own party";
    EXPECT_TRUE(tookParty) << "the controller took the party";
    EXPECT_EQ(startMembers, 1) << "the player started alone";
    EXPECT_EQ(title, "shown");
    EXPECT_TRUE(trapShown);
    EXPECT_EQ(trapGoal, "Status1");
    EXPECT_EQ(incenseBeforeUse, 1) << "the boost shop's row put one incense in the bag";
    EXPECT_EQ(incenseAfterUse, 0) << "using it took it from the bag";
    EXPECT_EQ(boostAfterUse.Id(), Incense) << "the run holds the used boost";
    ASSERT_TRUE(bossStarted);
    EXPECT_EQ(handAtBoss, LuckyCharm) << "the amulet bought at the warning is in hand for the master's battle";

    // The report tells each thing at the step that did it: the download alert opened by the terms'
    // tap and pressed by the next step; the gifts' alert pressed by its alert step; each battle ended
    // as its screen closes, before the wait for that; the run's rewards got as the last result screen
    // settles it.
    const auto find = [&log](auto from, const std::string& start) {
        return std::find_if(from, log.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    const auto download = find(log.begin(), "alert: \"The game will now download its data");
    ASSERT_NE(download, log.end()) << ::testing::PrintToString(log);
    EXPECT_TRUE(download->ends_with(" opens")) << *download;
    ASSERT_LT(download + 2, log.end());
    EXPECT_TRUE(download[1].ends_with(": alert Yes: ok")) << download[1];
    EXPECT_EQ(download[2].rfind("alert: Yes is pressed on \"The game will now download its data", 0), 0U) << download[2];
    const auto gifts = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("alert: OK is pressed on \"", 0) == 0 && line.ends_with(" gifts received.\"");
    });
    ASSERT_NE(gifts, log.end()) << ::testing::PrintToString(log);
    EXPECT_TRUE(gifts[-1].ends_with(": alert OK 30: ok")) << gifts[-1];
    int battles = 0;
    for (auto ends = find(log.begin(), "battle: ends: "); ends != log.end(); ends = find(ends + 1, "battle: ends: ")) {
        ++battles;
        EXPECT_EQ(ends->rfind("battle: ends: won; ", 0), 0U) << *ends;
        EXPECT_TRUE(ends[-1].ends_with("BattleWinEffectPanel(Clone)/MaskCollider(Clone): ok")) << ends[-1];
        const auto next = find(ends, "step ");
        ASSERT_NE(next, log.end());
        EXPECT_TRUE(next->ends_with(": wait-gone BattlePanel 30: ok")) << *next;
    }
    EXPECT_GT(battles, 2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("battle: begins ", 0) == 0; }),
              battles);
    const auto settled = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.ends_with("DungeonResultPointPanel(Clone)/CloseButton: ok");
    });
    ASSERT_NE(settled, log.end());
    const auto nextStep = find(settled + 1, "step ");
    EXPECT_NE(std::find_if(settled, nextStep,
                           [](const std::string& l) { return l.rfind("got: ", 0) == 0 && l.find(" Herb, ") != std::string::npos; }),
              nextStep)
        << "the slimes' herbs reach the bag as the run is settled, told before the next step";
    // In the battle the status line gives the player's fighter's HP.
    EXPECT_NE(battleStatus.find(fighterHp), std::string::npos) << battleStatus << " / " << fighterHp;

    // The run is settled: the party is gone from the registry and the run's points are added.
    const std::shared_ptr<PartyManager>& parties = WorldData::DungeonPartys();
    ASSERT_NE(parties, nullptr);
    EXPECT_EQ(parties->Find(player->ManId()), nullptr) << "the party is gone";
    EXPECT_GT(player->ExplorePointTotal(), explore) << "the run's points are added";
}

} // namespace
} // namespace kingdom::dungeon_road_test
