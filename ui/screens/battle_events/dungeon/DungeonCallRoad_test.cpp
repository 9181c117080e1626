// Scenario: the dungeon call road: a new guest buys premium membership and befriends Helena, who asks the newcomer along to North Forest Depths 1; the newcomer agrees and stays behind, Helena's call from the dungeon moves the newcomer there, the party screen takes Helena in by herself and Matthias from its candidates with no pet to choose, Helena is kept at the first stage's clear with a bond ribbon bought from the keep confirmation's shop, and the party of three clears the dungeon.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikGem.h"
#include "server/features/PremiumData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/dungeon/DungeonPartyPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::dungeon_call_road_test {
namespace {

constexpr uint32_t BondRibbon = 4022; // the keeping item, 10 gems in shop 110
constexpr int32_t BondRibbonPrice = 10;

int32_t Ribbons()
{
    const HumanData* player = WorldData::PlayerData();
    return player ? player->CountItem(BondRibbon) : -1;
}

TEST(DungeonCallRoadTest, TheLeaderInTheDungeonCallsTheMemberWhoArrivesAndKeepsHerWithABoughtRibbon)
{
    SCOPED_TRACE(testing::SeedAsRoad("dungeon-call.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    // The party agreed in the talk, as the newcomer stays behind.
    std::shared_ptr<HumanData> leader;
    AreaName wanted = AreaName::unknown;
    AreaName stayedIn = AreaName::unknown;
    // The call: its text, where the two stood, and where the newcomer is once the dungeon runs.
    std::optional<std::string> callText;
    AreaName leaderAtCall = AreaName::unknown;
    AreaName memberAtCall = AreaName::unknown;
    AreaName arrivedIn = AreaName::unknown;
    // The party the controller took, and the pet the party screen held as it closed.
    std::shared_ptr<PartyManager::PartyData> party;
    std::vector<uint32_t> startMembers;
    bool petChosen = true;
    // The keep: ribbons and gems as the clear screen shows the one bought, then after the second
    // confirmation, with the kept leader's chance to quit.
    int32_t ribbonsBought = -1;
    int32_t gemsBeforeRibbon = -1;
    int32_t gemsAfterRibbon = -1;
    int32_t ribbonsAfterKeep = -1;
    int32_t leaderQuitChance = -1;
    bool leaderGoesOn = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "dungeon-call.txt", log, [&] {
        HumanData* player = WorldData::PlayerData();
        if (!player) {
            return;
        }
        if (!leader && testing::Logged(log, "tap-hud AutoMoveObject: ok")) {
            leader = player->DungeonLeader();
            wanted = leader ? static_cast<AreaName>(leader->WantDungeon()) : AreaName::unknown;
            stayedIn = player->NowArea();
        }
        AbstractRoot* root = AbstractRoot::Find();
        if (!callText && leader && root) {
            if (const AlertPanel* alert = root->FindPanel<AlertPanel>()) {
                callText = alert->MessageText();
                leaderAtCall = leader->NowArea();
                memberAtCall = player->NowArea();
            }
        }
        if (arrivedIn == AreaName::unknown && testing::Logged(log, "wait-scene dungeon_1_k 120: ok")) {
            arrivedIn = player->NowArea();
        }
        if (root && !testing::Logged(log, "wait-gone DungeonPartyPanel: ok")) {
            if (const DungeonPartyPanel* screen = root->FindPanel<DungeonPartyPanel>()) {
                petChosen = screen->Imu() != nullptr;
            }
        }
        const DungeonController* controller = DungeonController::Instance();
        if (!party && controller && controller->PartyDataOf()) {
            party = controller->PartyDataOf();
            for (const PartyMember* member : party->ActiveMember()) {
                startMembers.push_back(member->AnimalId());
            }
        }
        if (gemsBeforeRibbon < 0 && testing::Logged(log, "alert Shop: ok")) {
            gemsBeforeRibbon = TovikGem::GetGemCount();
        }
        if (ribbonsBought < 0 && testing::Logged(log, "KeepItem/Count = You have: 1: ok")) {
            ribbonsBought = Ribbons();
            gemsAfterRibbon = TovikGem::GetGemCount();
        }
        if (ribbonsAfterKeep < 0 && party && leader && testing::Logged(log, "wait-gone DungeonStageClearPanel: ok")) {
            ribbonsAfterKeep = Ribbons();
            const PartyMember* kept = party->FindMember(leader->AnimalId());
            leaderQuitChance = kept ? kept->RetireRate() : -1;
            leaderGoesOn = kept && kept->IsActive();
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The talk made Helena the leader of a party for the forest's depths; the newcomer stayed behind.
    ASSERT_NE(leader, nullptr) << "the newcomer belongs to a dungeon party";
    EXPECT_EQ(leader->Name(), "Helena");
    EXPECT_EQ(wanted, AreaName::dungeon_1_k);
    EXPECT_EQ(stayedIn, AreaName::area_port1);

    // The call came from the leader in the dungeon, and its OK moved the newcomer there.
    ASSERT_TRUE(callText.has_value()) << "the leader's call";
    EXPECT_EQ(*callText, StringExt::FormatText(SystemTextExt::Text(SystemText::DungeonCallPC),
                                               {leader->Name(), AreaData::GetAreaName(AreaName::dungeon_1_k).value_or("")}));
    EXPECT_EQ(leaderAtCall, AreaName::dungeon_1_k);
    EXPECT_EQ(memberAtCall, AreaName::area_port1);
    EXPECT_EQ(arrivedIn, AreaName::dungeon_1_k) << "the call's OK moved the newcomer to the leader's dungeon";

    // The party: the newcomer, Helena taken in by the screen, Matthias from the candidates, no pet.
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(PremiumData::IsPremium()) << "the pet slot was open";
    EXPECT_FALSE(petChosen) << "no pet of the newcomer's to choose";
    std::shared_ptr<AnimalData> matthias;
    for (const uint32_t id : startMembers) {
        if (std::shared_ptr<AnimalData> member = WorldData::FindAnimal(id); member && member->Name() == "Matthias") {
            matthias = std::move(member);
        }
    }
    ASSERT_EQ(startMembers.size(), 3u) << "the newcomer and two companions set off";
    EXPECT_EQ(startMembers[0], player->AnimalId());
    EXPECT_EQ(startMembers[1], leader->AnimalId()) << "Helena in the first companion's place";
    ASSERT_NE(matthias, nullptr) << "Matthias, invited from the candidates";
    EXPECT_EQ(startMembers[2], matthias->AnimalId());

    // The party screen's Remove buttons as the two panels steps listed them, before and after the
    // invitation: the companions' cells remove, the player's own and the candidate's row refuse.
    std::vector<std::string> removes;
    for (const std::string& line : log) {
        if (line.starts_with("panels: tap UI Root(Clone)/DungeonPartyPanel(Clone)/MakePanel/") &&
            line.find("/RemoveButton") != std::string::npos) {
            removes.push_back(line.substr(line.find("MakePanel/") + 10));
        }
    }
    EXPECT_EQ(removes, (std::vector<std::string>{"Party/Cell0/RemoveButton (disabled)", "Party/Cell1/RemoveButton",
                                                 "Scroll/Grid/cell_0/RemoveButton (disabled)",
                                                 "Party/Cell0/RemoveButton (disabled)", "Party/Cell1/RemoveButton",
                                                 "Party/Cell2/RemoveButton"}));

    // The keep: one ribbon bought for its price and spent on Helena, who goes on unable to quit.
    EXPECT_EQ(ribbonsBought, 1);
    EXPECT_EQ(gemsAfterRibbon, gemsBeforeRibbon - BondRibbonPrice);
    EXPECT_EQ(ribbonsAfterKeep, 0) << "the ribbon was spent on the keep";
    EXPECT_EQ(leaderQuitChance, 0) << "the kept companion does not quit";
    EXPECT_TRUE(leaderGoesOn);

    // The run is settled and the newcomer is out in the forest.
    ASSERT_NE(WorldData::DungeonPartys(), nullptr);
    EXPECT_EQ(WorldData::DungeonPartys()->Find(player->ManId()), nullptr);
    EXPECT_EQ(player->NowArea(), AreaName::area_forest1_k);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::dungeon_call_road_test
