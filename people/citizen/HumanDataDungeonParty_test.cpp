// Tests of a citizen standing in a dungeon area: founding or joining a waiting party, giving up and leaving, and a waiting leader setting off.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "core/resources/ResourceLoad.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/PersonalityData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "testing/MasterRows.h"
#include "world/calendar/GameDate.h"
#include "world/areas/LinkAreaData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::human_data_dungeon_party_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;
using Mood = PersonalityData::personalFlags;
constexpr AreaName Dungeon = testing::PartyDungeon;
// Must equal the item number written out in thinkDungeonParty, or the refill would go unnoticed
// here.
constexpr uint32_t GunnerAmmo = 3803;

// Day 5 of year 202 (a working day); citizens stand in the dungeon area.
class DungeonPartyTest : public testing::PartyFixture {
protected:
    void SetUp() override
    {
        PartyFixture::SetUp();
        testing::AddBagItemRow(GunnerAmmo, {});
        // A daytime hour, since at night the citizens would be sent out or their teams cancelled.
        SetTime(Hour::Afternoon);
    }

    // Call it before Waited, which counts back from today; a later change of time would change the
    // wait as well.
    void SetTime(Hour hour, Koku koku = Koku::Second) { Info().Today()->Set(GameDate(202, 5, hour, koku).Value(), 0); }

    // The citizen's last action was that many periods ago.
    void Waited(HumanData& man, int32_t periods)
    {
        // Date values count periods, so subtracting gives the wait directly, across day borders
        // too.
        AnimalDataTestAccess::SetLastActionDate(man, std::make_shared<GameDate>(Info().Today()->Value() - periods));
    }

    // A waiting party of a leader and (extra) members in the dungeon area.
    std::shared_ptr<PartyManager::PartyData> Waiting(const std::string& name, int32_t extra = 0)
    {
        auto lead = Citizen(name);
        // The party is bound to the dungeon and not yet departed, which is what makes it one that
        // others can join.
        auto pd = Parties().CreateParty(Dungeon, lead.get());
        // The helper returns a value, so it can't use the ASSERT forms, which return from a void
        // function; callers check what matters to them.
        EXPECT_NE(pd, nullptr);
        // Extra members are named after the leader with a number added, such as Lead0 and Lead1.
        // MembersCount includes the leader, so extra 2 means a party of three.
        for (int32_t i = 0; i < extra; ++i) {
            EXPECT_TRUE(Parties().AddParty(lead.get(), Citizen(name + std::to_string(i)).get()));
        }
        return pd;
    }
};

// Covers the branches of thinkDungeonReady behind the leaving check. A single foreign party is
// passed over and a second one founded; from two on, the first that accepts is joined. The
// player's party is taken even when it is the only one, and a wait of 0 ends the decision early.
TEST_F(DungeonPartyTest, ACitizenOutsideATeamFoundsJoinsOrWaits)
{
    const struct {
        const char* what;
        int32_t parties;   // waiting parties of other citizens
        bool players;      // the first of them is the player's
        int32_t waited;
        int32_t joins;     // index of the party joined; -1: founds its own; -2: keeps waiting
    } cases[] = {
        {"one party of others: founds its own", 1, false, 1, -1},
        {"two parties: joins the first", 2, false, 1, 0},
        {"the player's party is joined", 1, true, 1, 0},
        {"no party: founds its own", 0, false, 2, -1},
        {"not waited yet: waits", 2, false, 0, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh manager for each case, since parties left from the case before would change the
        // number of open ones.
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        // Also undoes the player of an earlier case, so that a party led by an ordinary citizen is
        // not taken for the player's.
        HumanData::SetPlayerId(0);
        std::vector<std::shared_ptr<PartyManager::PartyData>> open;
        for (int32_t i = 0; i < c.parties; ++i) {
            if (i == 0 && c.players) {
                auto pc = Player();
                open.push_back(Parties().CreateParty(Dungeon, pc.get()));
            } else {
                open.push_back(Waiting("Lead" + std::to_string(i)));
            }
        }
        // Ned is created after the waiting parties and belongs to none of them, so a party found
        // for him later comes from the call under test.
        auto man = Citizen("Ned");
        Waited(*man, c.waited);
        man->thinkDungeonReady();
        const std::shared_ptr<PartyManager::PartyData> mine = Parties().Find(man->ManId());
        if (c.joins == -2) {
            EXPECT_EQ(mine, nullptr);
        } else if (c.joins == -1) {
            ASSERT_NE(mine, nullptr);
            EXPECT_EQ(mine->Leader(), man.get());
            // One more than before: he founded a party and the waiting ones stayed.
            EXPECT_EQ(Parties().ListPartys().size(), static_cast<size_t>(c.parties + 1));
        } else {
            // Compares the party object itself, so joining the second party instead of the first
            // would fail.
            EXPECT_EQ(mine, open[static_cast<size_t>(c.joins)]);
        }
        // With waits below three periods in daytime nobody leaves, whatever was decided about the
        // party.
        EXPECT_EQ(man->NowArea(), Dungeon);
    }
}

TEST_F(DungeonPartyTest, AfterThreePeriodsOrLateAtNightTheCitizenLeavesToTheExit)
{
    // The shipped links between the areas give the exits.
    engine::Runtime runtime;
    engine::Resources::SetRoot("");
    engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
    LinkAreaData::Reset();
    const AreaName exit = LinkAreaData::GetExitArea(Dungeon);
    // With an unknown exit the citizen would stay in the dungeon area, and the cases below would
    // fail for the wrong reason.
    ASSERT_NE(exit, AreaName::unknown);
    // The pairs sit on both sides of the limits: 3 periods leave and 2 do not; the second koku of
    // the night leaves and the first does not.
    const struct {
        Hour hour;
        Koku koku;
        int32_t waited;
        bool leaves;
    } cases[] = {
        {Hour::Afternoon, Koku::Second, 3, true},
        {Hour::Afternoon, Koku::Second, 2, false},
        {Hour::Night, Koku::Second, 1, true},
        {Hour::Night, Koku::First, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.hour)) + "/" + std::to_string(c.waited));
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        // The time comes first because the wait is measured from it.
        SetTime(c.hour, c.koku);
        auto man = Citizen("Ned");
        Waited(*man, c.waited);
        man->thinkDungeonReady();
        EXPECT_EQ(man->NowArea(), c.leaves ? exit : Dungeon);
        // Those who stay have waited at least one period and find no other party, so they found
        // their own; those who leave must not.
        EXPECT_EQ(Parties().Find(man->ManId()) != nullptr, !c.leaves);
    }

    // One whose goal was the dungeon forgets its action; one going elsewhere keeps it.
    SetTime(Hour::Afternoon);
    auto goer = Citizen("Goer", AreaName::area_port1);
    ASSERT_TRUE(goer->setActionData(Dungeon));
    // He has to reach the dungeon with the action still set, because it is reset only when the
    // area left equals the goal.
    MoveTo(*goer, Dungeon);
    ASSERT_EQ(goer->GoalArea(), Dungeon);
    Waited(*goer, 3);
    goer->thinkDungeonReady();
    EXPECT_EQ(goer->NowArea(), exit);
    EXPECT_NE(goer->GoalArea(), Dungeon) << "the action was reset";
    // Stands in the dungeon area from the start but is bound for the port, so leaving must not
    // cost him that goal.
    auto passer = Citizen("Passer");
    ASSERT_TRUE(passer->setActionData(AreaName::area_port1));
    Waited(*passer, 3);
    passer->thinkDungeonReady();
    EXPECT_EQ(passer->NowArea(), exit);
    EXPECT_EQ(passer->GoalArea(), AreaName::area_port1);
    LinkAreaData::Reset();
}

// The members needed are 2 minus the hour's number, plus 1 for a leader who is not positive.
// Morning counts 0 and Afternoon 1, so the cases need 1, 2, 3 and 3 members; in the last, three
// periods of waiting lower the need to 0.
TEST_F(DungeonPartyTest, AWaitingLeaderSetsOffWithEnoughMembersOrAfterThreePeriods)
{
    const struct {
        const char* what;
        Hour hour;
        bool positive;
        int32_t extra;   // members besides the leader
        int32_t waited;
        bool departs;
    } cases[] = {
        {"positive, Afternoon: alone", Hour::Afternoon, true, 0, 0, true},
        {"not positive, Afternoon: two", Hour::Afternoon, false, 0, 0, false},
        {"not positive, Morning: two of three", Hour::Morning, false, 1, 2, false},
        {"not positive, Morning: three", Hour::Morning, false, 2, 0, true},
        {"not positive, Morning: three periods", Hour::Morning, false, 0, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldData::SetDungeonPartys(std::make_shared<PartyManager>());
        SetTime(c.hour);
        const std::shared_ptr<PartyManager::PartyData> pd = Waiting("Lead", c.extra);
        HumanData* lead = pd->Leader();
        ASSERT_NE(lead, nullptr);
        // The three mood numbers stay equal, so the Positive flag alone separates the cases.
        HumanDataTestAccess::Mood(*lead, 1, 1, 1, c.positive ? std::initializer_list<Mood>{Mood::Positive}
                                                             : std::initializer_list<Mood>{});
        Waited(*lead, c.waited);
        lead->thinkDungeonParty();
        // A party that has set off is no longer ready, which is how departure shows from outside.
        EXPECT_EQ(!pd->IsReady(), c.departs);
        EXPECT_EQ(lead->CountItem(GunnerAmmo), 0) << "not a gunner";
    }
}

TEST_F(DungeonPartyTest, AGunnerLeaderFillsItsAmmunitionToTenOnDeparture)
{
    // The refill leaves out the player, so the leader must not be taken for him.
    HumanData::SetPlayerId(0);
    const std::shared_ptr<PartyManager::PartyData> pd = Waiting("Gun");
    HumanData* lead = pd->Leader();
    lead->SetCompany(HumanData::Group::Gunner);
    lead->AddItem(GunnerAmmo, 4);
    // Three periods let a lone leader go, so the test needs no members.
    Waited(*lead, 3);
    lead->thinkDungeonParty();
    ASSERT_FALSE(pd->IsReady());
    // Six pieces are added to the four he had: the refill tops up to ten and does not add ten.
    EXPECT_EQ(lead->CountItem(GunnerAmmo), 10);
}

} // namespace
} // namespace kingdom::human_data_dungeon_party_test
