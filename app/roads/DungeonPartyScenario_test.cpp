// Scenario: at the entrance of North Forest Depths 1, reached by the dungeon road: the player invites the two adventurers waiting there and sets off with them; or joins the party that waits at the entrance through the confirmation; or, his own Invite refused, sets off alone and fights the first monsters himself.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleData.h"
#include "battle/PartyManager.h"
#include "core/system/GameSystem.h"
#include "core/system/LocalSaveData.h"
#include "field/AbstractController.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyMakePanel.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_party_scenario_test {
namespace {

using PartyData = PartyManager::PartyData;

// Root of the make, join and own-party paths in the steps. It is a std::string, so "tap " + Panel
// concatenates, and the third test also hands a path built from it to GameObject::Find.
const std::string Panel = "UI Root(Clone)/DungeonPartyPanel(Clone)";
const std::string Confirm = "UI Root(Clone)/DungeonPartyConfirmPanel(Clone)";

// The dungeon road up to the arrival in the dungeon's scene, then the given steps.
std::vector<std::string> RoadThen(const std::vector<std::string>& steps)
{
    std::vector<std::string> lines = testing::AutoplayScript("dungeon.txt");
    // std::find compares whole lines, so the wait must stand in dungeon.txt exactly like this,
    // number included; a changed timeout there fails the check below.
    const auto arrived = std::find(lines.begin(), lines.end(), "wait-scene dungeon_1_k 900");
    // EXPECT rather than ASSERT, because gtest's fatal checks return without a value and cannot be
    // used in a function that returns one. The guard on the erase covers the case where the line
    // is not found.
    EXPECT_NE(arrived, lines.end());
    if (arrived != lines.end()) {
        // Starts one past the match, so the wait for the scene itself stays and the given steps
        // run only after it.
        lines.erase(arrived + 1, lines.end());
    }
    lines.insert(lines.end(), steps.begin(), steps.end());
    return lines;
}

// Two grown citizens of the kingdom, free for a dungeon, who are not the player.
std::vector<std::shared_ptr<HumanData>> Adventurers()
{
    // May end up with fewer than two, even empty, when too few citizens qualify; callers have to
    // check.
    std::vector<std::shared_ptr<HumanData>> found;
    for (const auto& [id, ad] : WorldData::DictAnimals()) {
        // A null entry or an animal that is not human gives null here, which the next condition
        // skips.
        std::shared_ptr<HumanData> man = ad && ad->IsHuman() ? WorldData::FindHuman(ad->AnimalId()) : nullptr;
        // The size test caps the result at the first two matches in the registry's order; the loop
        // still walks the rest without adding them.
        if (man && !man->IsPlayer() && man->IsAdult() && man->IsCanDungeon() && !man->IsDungeon() && !man->IsHide() &&
            !man->IsEnemyPvP() && found.size() < 2) {
            found.push_back(man);
        }
    }
    return found;
}

// Holds what the per-frame callback in Play records, so that the test bodies can check it after
// the script has ended. gtest builds a new object for each test, so placed starts false every
// time.
class DungeonPartyScenario : public ::testing::Test {
protected:
    // Plays the lines; on the player's arrival at the entrance the adventurers stand there (and, when
    // asked, the first of them leads a waiting party).
    testing::ScriptPlayer::Status Play(const std::vector<std::string>& steps, bool waitingParty,
                                       const std::function<void()>& eachFrame = {})
    {
        // The trace lasts until Play returns: it marks failures raised while the road is built and
        // played, not those of the checks in the test bodies.
        SCOPED_TRACE(testing::SeedAsRoad("dungeon.txt"));
        testing::StartRoadClock(fixture);
        // The callback captures by reference, including eachFrame and waitingParty, which stay
        // alive because PlayLines runs inside this call.
        return testing::PlayLines(fixture, RoadThen(steps), 0, log, [&] {
            // Calling an empty std::function throws, and two of the three tests pass none.
            if (eachFrame) {
                eachFrame();
            }
            // The local configuration's warp option, as the dungeon road sets it.
            if (GameSystem* gs = GameSystem::Instance(); gs && gs->SaveDataInfo()) {
                // Set on every call instead of once, since the game system or its save data may
                // still be null in the first ones.
                gs->SaveDataInfo()->SetWarpFlag(true);
            }
            HumanData* player = WorldData::PlayerData();
            // The placed flag makes this happen once, on the first call that finds the player in
            // the area. Without it, each later call would pick adventurers again and could create
            // another party, replacing the one in waiting. The flag is set even if nobody was
            // found, so there is no second try.
            if (!placed && player && player->NowArea() == AreaName::dungeon_1_k) {
                placed = true;
                adventurers = Adventurers();
                for (const auto& man : adventurers) {
                    man->SetNowArea(AreaName::dungeon_1_k);
                }
                if (waitingParty && !adventurers.empty() && WorldData::DungeonPartys()) {
                    waiting = WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_1_k, adventurers.front().get());
                }
            }
        });
    }

    // Declared first and therefore destroyed last: the adventurers and the waiting party are
    // released before the fixture goes down.
    testing::ServerGameFixture fixture;
    std::vector<std::string> log;
    bool placed = false;
    std::vector<std::shared_ptr<HumanData>> adventurers;
    // Stays null unless a waiting party was asked for, an adventurer was found and the party
    // registry existed.
    std::shared_ptr<PartyData> waiting;
};

TEST_F(DungeonPartyScenario, TheTwoAdventurersWaitingAtTheEntranceAreInvitedAndSetOffWithThePlayer)
{
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // Both invitations tap cell_0: the second adventurer is reached only if the list moves him up
    // once the first has been invited.
    const testing::ScriptPlayer::Status status = Play(
        {"wait-panel DungeonPartyPanel 30", "tap " + Panel + "/MakePanel/Scroll/Grid/cell_0/InvitationButton",
         "tap " + Panel + "/MakePanel/Scroll/Grid/cell_0/InvitationButton", "tap " + Panel + "/MakePanel/Footer/StartButton",
         "wait-panel DungeonPartyConfirmPanel", "tap " + Confirm + "/Footer/StartButton", "wait-gone DungeonPartyPanel"},
        false);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // Checked before the loop below, which would pass without testing anything on an empty list.
    ASSERT_EQ(adventurers.size(), 2u);
    DungeonController* controller = DungeonController::Instance();
    ASSERT_NE(controller, nullptr);
    const std::shared_ptr<PartyData>& party = controller->PartyDataOf();
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->Leader(), WorldData::PlayerData());
    // The player plus the two invited: 1 + 2 = 3.
    EXPECT_EQ(party->ActiveMemberCount(), 3);
    for (const auto& man : adventurers) {
        EXPECT_TRUE(party->TestMember(man->ManId())) << man->FullName().value_or("?");
        EXPECT_TRUE(man->IsDungeon());
    }
    EXPECT_FALSE(party->IsReady()) << "the party set off";
}

TEST_F(DungeonPartyScenario, ThePartyWaitingAtTheEntranceIsJoinedThroughTheConfirmation)
{
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // The confirmation is read before its StartButton is tapped; the player is expected in Cell1,
    // as a member of a party somebody else leads.
    const testing::ScriptPlayer::Status status = Play(
        {"wait-panel DungeonPartyPanel 30", "tap " + Panel + "/Tab2",
         "tap " + Panel + "/JoinPanel/Scroll/Grid/cell_0/JoinButton", "wait-panel DungeonPartyConfirmPanel",
         "see " + Confirm + "/Cells/Cell1/Type = You", "tap " + Confirm + "/Footer/StartButton", "wait-gone DungeonPartyPanel"},
        true);
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // A non-null party also proves that adventurers is not empty, which front() below needs.
    ASSERT_NE(waiting, nullptr);
    DungeonController* controller = DungeonController::Instance();
    ASSERT_NE(controller, nullptr);
    // Compares pointers: the controller must hold the very party made in Play, not a new one with
    // the same members.
    EXPECT_EQ(controller->PartyDataOf(), waiting);
    EXPECT_EQ(waiting->Leader(), adventurers.front().get());
    EXPECT_TRUE(waiting->TestMember(WorldData::PlayerData()->ManId()));
    EXPECT_FALSE(waiting->IsReady()) << "the joined party set off";
}

// The player's own Invite, tapped as soon as the screen shows, changes nothing: he sets off alone at
// the head of his party, and the run's first fight is his, one against the monsters.
TEST_F(DungeonPartyScenario, ThePlayersOwnInviteChangesNothingAndHeFightsTheFirstMonstersHimself)
{
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    // Empty means the tap was never tried, false that it was tried and refused.
    std::optional<bool> ownInviteTaken;
    // The Invite button as the tap met it: found, shown, not covered, and disabled.
    struct InviteSeen {
        // Each default is the value that fails its check below, so an Invite that was never met
        // cannot pass.
        bool found = false;
        bool active = false;
        bool blocked = true;
        bool enabled = true;
    };
    InviteSeen invite;
    std::optional<std::pair<size_t, size_t>> firstFight;
    // The five frames before the Start tap leave the callback room to try the Invite while the
    // party screen is still open.
    const testing::ScriptPlayer::Status status = Play(
        {"wait-panel DungeonPartyPanel 30", "frames 5", "tap " + Panel + "/MakePanel/Footer/StartButton",
         "wait-panel DungeonPartyConfirmPanel", "tap " + Confirm + "/Footer/StartButton", "wait-gone DungeonPartyPanel",
         "wait-panel DungeonMainPanel 30", "frames 120", "tap UI Root(Clone)/DungeonMainPanel(Clone)/ScreenButton",
         "repeat 300 until SlideInEffectPanel tap UI Root(Clone)/DungeonMainPanel(Clone)/ScreenButton",
         "tap-until-gone SlideInEffectPanel UI Root(Clone)/MonsterAppearEffectPanel(Clone)/MaskCollider(Clone)",
         "wait-panel BattlePanel 30"},
        false, [&] {
            // The callback runs from the road's first line on, long before the dungeon's screens
            // exist, so each link of this chain may be null.
            const DungeonRoot* root = DungeonRoot::FindDungeonRoot();
            const DungeonPartyPanel* panel = root ? root->FindPanel<DungeonPartyPanel>() : nullptr;
            const DungeonPartyMakePanel* make = panel ? panel->MakePanel() : nullptr;
            // Tests whether the optional holds a value, not the value itself: a refused tap stores
            // false and still ends the attempts.
            if (!ownInviteTaken && make && make->PartyCell(0) && make->PartyCell(0)->Data()) {
                const std::string path = Panel + "/MakePanel/Party/Cell0/InvitationButton";
                const engine::GameObject* object = engine::GameObject::Find(path);
                const engine::UIButton* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
                invite.found = button != nullptr;
                invite.active = object && object->ActiveInHierarchy();
                // Without an object, this and enabled both come out false, the values expected
                // below; the checks on found and active catch that case.
                invite.blocked = object && engine::UIButton::IsBlocked(*object);
                invite.enabled = button && button->IsEnabled();
                // Comes after the readings above, so they describe the button as it was before the
                // tap.
                ownInviteTaken = testing::UiHelper::Tap(path);
            }
            const AbstractController* controller = AbstractController::GetInstance();
            const std::shared_ptr<BattleData> battle = controller ? controller->CurrentBattleData() : nullptr;
            // Kept from the first fight seen; later ones do not overwrite it. Only the two sizes
            // are stored, so later changes to the battle do not matter.
            if (!firstFight && battle && WorldData::IsBattle5765()) {
                firstFight.emplace(battle->AllyMembers().size(), battle->EnemyMembers().size());
            }
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // Fatal, because dereferencing an empty optional further down would be undefined behaviour.
    ASSERT_TRUE(ownInviteTaken.has_value()) << "the party screen showed the player's cell";
    EXPECT_TRUE(invite.found) << "the player's cell has its Invite button";
    EXPECT_TRUE(invite.active) << "the player's own Invite is shown";
    EXPECT_FALSE(invite.blocked) << "nothing covers the player's own Invite";
    EXPECT_FALSE(invite.enabled) << "the player's own Invite is disabled";
    EXPECT_FALSE(*ownInviteTaken) << "the player's own Invite takes no tap";
    ASSERT_TRUE(firstFight.has_value());
    EXPECT_EQ(firstFight->first, 1u) << "the player fights";
    EXPECT_GE(firstFight->second, 1u);
    const std::shared_ptr<PartyData> party = WorldData::DungeonPartys()->Find(WorldData::PlayerData()->ManId());
    ASSERT_NE(party, nullptr) << "the player is in his own party";
    EXPECT_EQ(party->Leader(), WorldData::PlayerData());
    // Only the player: neither his own Invite nor the two adventurers standing uninvited at the
    // entrance added a member, against 3 in the first test.
    EXPECT_EQ(party->ActiveMemberCount(), 1);
}

} // namespace
} // namespace kingdom::dungeon_party_scenario_test
