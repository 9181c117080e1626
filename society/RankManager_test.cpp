// Tests of a ranking: additions at the end, removals that leave gaps, the member queries over dead and missing citizens, the deputy scan and the saved record.
#include <gtest/gtest.h>

#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "society/KingData.h"
#include "society/RankManager.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::rank_manager_test {
namespace {
using Group = HumanData::Group;
using Humans = std::vector<std::shared_ptr<HumanData>>;

// The fixture owns its ranking, and googletest builds a new fixture for each test, so every test
// starts from an empty one. The citizens live in the fixture's world, because a ranking stores ids
// that have to be resolved to people.
class RankManagerTest : public testing::WorldFixture {
protected:
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group = Group::People)
    {
        auto man = AddCitizen(name, 0, 20 * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }

    // Citizens stored at the given positions of the current ranking, in that insertion order.
    Humans Place(std::initializer_list<int32_t> positions)
    {
        // Writes straight into the map instead of calling Add, so a test can make gaps and choose
        // the insertion order. The result follows the argument order, not the ranks: after
        // Place({3, 0, 7}) the first element is the citizen at position 3.
        Humans placed;
        for (const int32_t position : positions) {
            auto man = Citizen("R" + std::to_string(position));
            rank.Current().insert_or_assign(position, ManID(man));
            placed.push_back(man);
        }
        return placed;
    }

    void SetDay(int32_t day0, int32_t year = 195)
    {
        // The day counts from 0, so 29 stands for the last day in the deputy test. That scan reads
        // the date from the world's clock, which is why the clock is set here and no date is
        // passed in.
        Info().Today()->Set(GameDate(year, day0, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }

    RankManager rank;
};

TEST_F(RankManagerTest, AddStoresAfterTheHighestPositionAndRefusesAtTheLimit)
{
    auto a = Citizen("A");
    EXPECT_EQ(rank.Add(a, 33), 0) << "an empty ranking starts at 0";
    EXPECT_EQ(rank.Add(Citizen("B"), 33), 1);

    RankManager gaps;
    // Assigning an empty ranking discards the entries of the first part, so the positions below
    // start afresh.
    rank = gaps;
    Place({0, 1, 5});
    auto next = Citizen("Next");
    EXPECT_EQ(rank.Add(next, 7), 6) << "one past the highest position, not the entry count";
    EXPECT_EQ(rank.Current().size(), 4u);
    // The highest position is now 6, so the next would be 7, and a position must stay below the
    // limit. Four entries under a limit of 7 show that the position is compared, not the number of
    // members.
    EXPECT_EQ(rank.Add(Citizen("Refused"), 7), -1) << "position 7 reaches the limit";
    EXPECT_EQ(rank.Current().size(), 4u) << "a refusal stores nothing";

    RankManager atLimit;
    rank = atLimit;
    Place({0, 1, 5});
    // The highest position is 5, so the next is 6, which already equals the limit.
    EXPECT_EQ(rank.Add(Citizen("Six"), 6), -1);
    EXPECT_EQ(rank.Add(nullptr, 33), -1);
    EXPECT_EQ(rank.Current().size(), 3u);
}

TEST_F(RankManagerTest, AddDropsTheMemberCache)
{
    auto first = Citizen("First");
    rank.Add(first, 16);
    // This first listing fills the cache. Without it the later checks would pass even if Add left
    // an old list in place.
    ASSERT_EQ(Ids(*rank.AllMembers()), std::vector<uint32_t>{first->ManId()});
    auto second = Citizen("Second");
    rank.Add(second, 16);
    ASSERT_TRUE(rank.AllMembers());
    EXPECT_EQ(Ids(*rank.AllMembers()), (std::vector<uint32_t>{first->ManId(), second->ManId()}));
    // The lookup by number must see the new member too, not just the full listing.
    EXPECT_EQ(rank.Member(2), second);
}

TEST_F(RankManagerTest, ListingsFollowPositionsAndSkipMissingCitizens)
{
    EXPECT_FALSE(rank.AllMembers()) << "an empty ranking lists nothing";
    EXPECT_EQ(rank.Leader(), nullptr);

    // Inserted out of order, with a gap and an id that resolves to nobody.
    Humans m = Place({3, 0, 7});
    // No citizen has this id, so position 5 is occupied in the map but resolves to nobody.
    rank.Current().insert_or_assign(5, ManID(987654u));
    // This is the fixture's Kill, which makes the citizen die but leaves the entry at position 0.
    // It differs from rank.Kill, which removes an entry.
    Kill(m[1]);

    ASSERT_TRUE(rank.AllMembers());
    EXPECT_EQ(Ids(*rank.AllMembers()), (std::vector<uint32_t>{m[1]->ManId(), m[0]->ManId(), m[2]->ManId()}))
        << "ascending positions; the dead member stays listed, the missing id does not";
    // Positions 0, 3, 5 and 7 are occupied; 0 is dead and 5 resolves to nobody, which leaves 3 and
    // 7.
    EXPECT_EQ(rank.CountLifeMember(), 2);
    EXPECT_EQ(rank.Leader(), m[0]) << "the dead member at position 0 is passed over";
    // Member counts from 1 over the living, so number 1 is the citizen at position 3 and number 2
    // the one at position 7. Numbers below 1 or past the last living member give null.
    EXPECT_EQ(rank.Member(1), m[0]);
    EXPECT_EQ(rank.Member(2), m[2]);
    EXPECT_EQ(rank.Member(3), nullptr);
    EXPECT_EQ(rank.Member(0), nullptr);
    EXPECT_EQ(rank.Member(-1), nullptr);
}

TEST_F(RankManagerTest, MemberCountsOnlyTheLiving)
{
    Humans m = Place({0, 1, 2, 3});
    Kill(m[0]);
    EXPECT_EQ(rank.Member(2), m[2]) << "with a dead member at position 0, the second living is at position 2";
}

TEST_F(RankManagerTest, KillLeavesAGapAndClearsBothRankings)
{
    Humans m = Place({0, 1, 2, 3, 4});
    auto& next = rank.Next().emplace();
    // The next ranking holds the same people in another order, so the citizen removed below sits
    // at position 2 in one map and at position 1 in the other.
    next.insert_or_assign(0, ManID(m[3]));
    next.insert_or_assign(1, ManID(m[2]));
    next.insert_or_assign(2, ManID(m[4]));
    // This check and the next one read both rankings before the removal, so a cached list that
    // outlived it would show up afterwards.
    ASSERT_EQ(Ids(rank.NextMembers()), (std::vector<uint32_t>{m[3]->ManId(), m[2]->ManId(), m[4]->ManId()}));
    ASSERT_EQ(rank.Member(3), m[2]);

    rank.Kill(m[2].get());

    EXPECT_EQ(rank.Current().count(2), 0u);
    for (const int32_t position : {0, 1, 3, 4}) {
        EXPECT_EQ(rank.Current().count(position), 1u) << "position " << position << " keeps its number";
    }
    // Positions 0, 1, 3 and 4 remain, so the third living member is the one at position 3. The
    // numbers close up while the positions do not.
    EXPECT_EQ(rank.Member(3), m[3]) << "the member at position 3 is now the third";
    EXPECT_EQ(Ids(rank.NextMembers()), (std::vector<uint32_t>{m[3]->ManId(), m[4]->ManId()}));
    EXPECT_EQ(rank.Next()->count(0), 1u);
    EXPECT_EQ(rank.Next()->count(2), 1u);

    rank.Kill(nullptr);
    rank.Kill(Citizen("Outsider").get());
    EXPECT_EQ(rank.Current().size(), 4u) << "nobody else is removed";
}

TEST_F(RankManagerTest, KillRemovesOnlyTheFirstEntryOfACitizen)
{
    auto twice = Citizen("Twice");
    rank.Current().insert_or_assign(4, ManID(twice));
    // Position 1 is inserted after position 4, yet it is the one expected to go: first means the
    // lowest position, not the earliest insertion.
    rank.Current().insert_or_assign(1, ManID(twice));
    rank.Kill(twice.get());
    EXPECT_EQ(rank.Current().count(1), 0u);
    EXPECT_EQ(rank.Current().count(4), 1u);
}

TEST_F(RankManagerTest, NextMembersAreEmptyWithoutAPreparedRanking)
{
    EXPECT_TRUE(rank.NextMembers().empty());
    Humans m = Place({0});
    rank.Next().emplace().insert_or_assign(0, ManID(m[0]));
    // Fills the cache with one member, so that the reset below has something stale to drop.
    EXPECT_EQ(Ids(rank.NextMembers()), std::vector<uint32_t>{m[0]->ManId()});
    rank.Next().reset();
    EXPECT_TRUE(rank.NextMembers().empty()) << "writable access drops the cache";
}

TEST_F(RankManagerTest, ScanDeputyUsesNextYearsRankingOnlyOnTheLastDay)
{
    // The two rankings have different leaders, so the citizen returned tells which ranking was
    // scanned.
    Humans cur = Place({0, 1});
    auto nextTop = Citizen("NextTop");
    rank.Next().emplace().insert_or_assign(0, ManID(nextTop));

    SetDay(28);
    EXPECT_EQ(rank.ScanDeputy({}), cur[0]);
    SetDay(29);
    EXPECT_EQ(rank.ScanDeputy({}), nextTop);
    // The first day goes back to the current ranking although a next one is still prepared.
    SetDay(0);
    EXPECT_EQ(rank.ScanDeputy({}), cur[0]);

    rank.Next().reset();
    SetDay(29);
    EXPECT_EQ(rank.ScanDeputy({}), cur[0]) << "no ranking prepared: the current one";
}

TEST_F(RankManagerTest, ScanDeputySkipsTheDeadTheKingAndTheDisabled)
{
    Humans m = Place({0, 1, 2, 3});
    // Any day but the last keeps the scan on the current ranking.
    SetDay(10);
    Kill(m[0]);
    Crown(m[1]);
    ASSERT_TRUE(m[1]->IsKing());
    // Disabled citizens are matched by id, not by record.
    auto sameId = std::make_shared<HumanData>(m[2]->ManId());
    // With position 0 dead, position 1 king and position 2 disabled, only position 3 is left.
    EXPECT_EQ(rank.ScanDeputy({sameId}), m[3]);
    EXPECT_EQ(rank.ScanDeputy({}), m[2]);
    EXPECT_EQ(rank.ScanDeputy({m[2], m[3]}), nullptr);
    EXPECT_EQ(RankManager().ScanDeputy({}), nullptr);
}

TEST_F(RankManagerTest, EligibilityByGroupAndState)
{
    struct Case {
        Group group;
        bool curGun;
        bool curFarm;
        bool expected;
    };
    // The flags matter just for gunners and farmers, and each needs its own: a gunner with only
    // curFarm is refused. Royals and commoners pass with both flags off, while the remaining
    // groups fail with both on.
    const Case cases[] = {
        {Group::Royal, false, false, true},   {Group::People, false, false, true},
        {Group::Gunner, false, true, false},  {Group::Gunner, true, false, true},
        {Group::Farmer, true, false, false},  {Group::Farmer, false, true, true},
        {Group::Knight, true, true, false},   {Group::Striker, true, true, false},
        {Group::Temple, true, true, false},   {Group::Traveler, true, true, false},
        {Group::School, true, true, false},   {Group::Unknown, true, true, false},
    };
    for (const Case& c : cases) {
        auto man = Citizen("E", c.group);
        EXPECT_EQ(RankManager::testEnableRanker(man.get(), c.curGun, c.curFarm), c.expected)
            << "group " << static_cast<int>(c.group) << " gun " << c.curGun << " farm " << c.curFarm;
    }

    EXPECT_FALSE(RankManager::testEnableRanker(nullptr, true, true));
    // From here both flags are on and the groups are ones that pass in the table, so a refusal can
    // only come from the citizen's state.
    auto dead = Citizen("Dead");
    Kill(dead);
    EXPECT_FALSE(RankManager::testEnableRanker(dead.get(), true, true));
    auto king = Citizen("King", Group::Royal);
    Crown(king);
    EXPECT_FALSE(RankManager::testEnableRanker(king.get(), true, true));
    auto opponent = Citizen("Opponent");
    opponent->SetIsEnemyPvP(true);
    EXPECT_FALSE(RankManager::testEnableRanker(opponent.get(), true, true));
}

class RankManagerRecord : public RankManagerTest {
protected:
    std::vector<uint8_t> Bytes(const RankManager& r)
    {
        // The writer has to be open before Save5792 runs, and the bytes are copied out before
        // Reset ends the session.
        SaveManagerTestAccess::OpenWrite();
        r.Save5792();
        std::vector<uint8_t> bytes = SaveManagerTestAccess::Written();
        SaveManager::Reset();
        return bytes;
    }
    std::shared_ptr<RankManager> Read(const std::vector<uint8_t>& bytes)
    {
        SaveManagerTestAccess::OpenRead(bytes);
        std::shared_ptr<RankManager> back = RankManager::Load5792();
        SaveManager::Reset();
        return back;
    }
};

TEST_F(RankManagerRecord, AnEmptyRankingIsTwoZeroCounts)
{
    EXPECT_EQ(Bytes(RankManager()), (std::vector<uint8_t>{0, 0}));
    RankManager emptyNext;
    // A next ranking that exists but is empty writes the same single 0 as none at all, so the
    // record cannot tell the two apart.
    emptyNext.Next().emplace();
    EXPECT_EQ(Bytes(emptyNext), (std::vector<uint8_t>{0, 0}));
    std::shared_ptr<RankManager> back = Read({0, 0});
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Current().empty());
    EXPECT_FALSE(back->Next()) << "a count of 0 reads back as no next ranking";
}

TEST_F(RankManagerRecord, EntriesRoundTripWithTheirPositions)
{
    // Four different bytes in the id make the byte order visible, and inserting 5 before 0 makes
    // the entry order visible.
    rank.Current().insert_or_assign(5, ManID(0x01020304u));
    rank.Current().insert_or_assign(0, ManID(7u));
    rank.Next().emplace().insert_or_assign(2, ManID(9u));
    const std::vector<uint8_t> bytes = Bytes(rank);
    // Each ranking is a count followed by position and id pairs, four bytes each, lowest byte
    // first: 5, 0, 0, 0 is position 5 and 4, 3, 2, 1 is id 0x01020304. Entries keep insertion
    // order, so 5 comes before 0.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 5, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0, 0, 7, 0, 0, 0,
                                           1, 2, 0, 0, 0, 9, 0, 0, 0}));
    std::shared_ptr<RankManager> back = Read(bytes);
    ASSERT_TRUE(back && back->Next());
    EXPECT_EQ(back->Current().at(5).Who(), 0x01020304u);
    EXPECT_EQ(back->Current().at(0).Who(), 7u);
    EXPECT_EQ(back->Next()->at(2).Who(), 9u);
    // Saving the loaded copy again gives equal bytes, which shows that the insertion order
    // survives loading, not just the contents.
    EXPECT_EQ(Bytes(*back), bytes);
}

} // namespace
} // namespace kingdom::rank_manager_test
