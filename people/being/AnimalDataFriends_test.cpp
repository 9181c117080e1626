// Tests of the friend list: the tier caps, a full list meeting a newcomer, impression scaling,
// the look-ups and marks, the daily fading and the update counter.
#include "people/being/AnimalData.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "people/kinds/BeastData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "testing/WorldFixture.h"

namespace kingdom::animal_data_friends_test {
namespace {

using Access = AnimalDataTestAccess;

// Exercises the friend list through small worlds built by the fixture. Most tests put a prepared
// list in place with Access::SetFriends, which lets them choose ranks and impressions freely, then
// call one operation and check rank, impression, order and marks. Relation builds such entries,
// and since it uses AddImpression they start with the talk mark set. Ids with no being behind them
// serve as entries that the tier caps pass over.
FriendInfo Relation(uint32_t who, FriendRank rank, int32_t impression)
{
    FriendInfo info(who);
    info.setRank(rank);
    info.AddImpression(impression);
    return info;
}

bool InSortOrder(const std::vector<FriendInfo>& list)
{
    // Uses the same comparison as sortFriends. Equal neighbours pass, because neither sorts before
    // the other.
    return std::ranges::is_sorted(list, [](const FriendInfo& a, const FriendInfo& b) { return a.SortValue() > b.SortValue(); });
}

class AnimalFriendsTest : public testing::WorldFixture {
protected:
    // The player, grown, married to a spouse when asked.
    std::shared_ptr<HumanData> MakePlayer(bool married, int32_t age = 8)
    {
        auto player = AddCitizen("Pia", 0, age * ProfileData::DaysOfYear);
        player->Profile()->IncDay();
        // Without the registered id, the world would not know this citizen as the player, and
        // limitCheckFriend could not favour the relation to it.
        Info().SetPlayerId(player->ManId());
        if (married) {
            Household(1, player, AddCitizen("Sam", 0, age * ProfileData::DaysOfYear, ProfileData::SexCode::Female));
        }
        return player;
    }
};

// The player's Rival and the priority BestFriend are counted first, giving two top places against
// a cap of 0. The other two top relations therefore both fall one tier, although their impressions
// of 900 and 700 are far higher than 50 and 10.
TEST_F(AnimalFriendsTest, TheCapsOfALimitOfFourKeepThePlayersAndThePriorityRelation)
{
    auto player = MakePlayer(false);
    auto lada = AddBeing<LadaData>();
    auto best = AddBeing<MofuData>();
    auto otherBest = AddBeing<MofuData>();
    auto otherRival = AddBeing<MofuData>();
    Access::SetFriends(*lada, std::vector<FriendInfo>{
                                  Relation(otherBest->AnimalId(), FriendRank::BestFriend, 900),
                                  Relation(player->ManId(), FriendRank::Rival, 50),
                                  Relation(best->AnimalId(), FriendRank::BestFriend, 10),
                                  Relation(otherRival->AnimalId(), FriendRank::Rival, 700),
                              });
    lada->sortFriends(best->AnimalId());

    const std::vector<FriendInfo>& list = *lada->ListFriends();
    // Four entries just fit the limit, so the differences below come from demotion and not from
    // removal.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(InSortOrder(list));
    EXPECT_EQ(lada->FindFriend(player->ManId()).Rank(), FriendRank::Rival);
    EXPECT_EQ(lada->FindFriend(player->ManId()).Impression(), 50);
    EXPECT_EQ(lada->FindFriend(best->AnimalId()).Rank(), FriendRank::BestFriend);
    EXPECT_EQ(lada->FindFriend(best->AnimalId()).Impression(), 10);
    EXPECT_EQ(lada->FindFriend(otherBest->AnimalId()).Rank(), FriendRank::GoodFriend);
    // A demotion also resets the impression: 900 becomes 0.
    EXPECT_EQ(lada->FindFriend(otherBest->AnimalId()).Impression(), 0);
    EXPECT_EQ(lada->FindFriend(otherRival->AnimalId()).Rank(), FriendRank::Disagreeable);
    EXPECT_EQ(lada->FindFriend(otherRival->AnimalId()).Impression(), 0);
}

// The good and friend tiers give way in list order too; lovers and beings no longer in the world
// are never demoted.
TEST_F(AnimalFriendsTest, TheLowerTiersGiveWayInListOrder)
{
    auto lada = AddBeing<LadaData>();
    auto good1 = AddBeing<MofuData>();
    auto good2 = AddBeing<MofuData>();
    auto lover = AddBeing<MofuData>();
    Access::SetFriends(*lada, std::vector<FriendInfo>{
                                  Relation(lover->AnimalId(), FriendRank::FreshLover, 5),
                                  Relation(good1->AnimalId(), FriendRank::GoodFriend, 300),
                                  Relation(good2->AnimalId(), FriendRank::GoodFriend, 200),
                                  Relation(9999, FriendRank::BestFriend, 100),
                              });
    // Priority 0 favours nobody. The lover takes the one good place, so good1 and good2 each find
    // it full and fall to Friends.
    EXPECT_TRUE(lada->limitCheckFriend(0));
    EXPECT_EQ(lada->FindFriendRank(lover->AnimalId()), FriendRank::FreshLover);
    EXPECT_EQ(lada->FindFriendRank(good1->AnimalId()), FriendRank::Friends) << "the lover fills the one good place";
    EXPECT_EQ(lada->FindFriendRank(good2->AnimalId()), FriendRank::Friends);
    EXPECT_EQ(lada->FindFriendRank(9999), FriendRank::BestFriend) << "not in the world";
    // The lover and good1 now fill the two friend places, so good2 falls a second step.
    EXPECT_TRUE(lada->limitCheckFriend(0)) << "the friend tier holds two: a fallen one gives way next time";
    EXPECT_EQ(lada->FindFriendRank(good1->AnimalId()), FriendRank::Friends);
    EXPECT_EQ(lada->FindFriendRank(good2->AnimalId()), FriendRank::Acquaintance);

    int32_t top = 0;
    int32_t good = 0;
    int32_t friends = 0;
    // DontLike adds a friend; GoodFriend a friend and a good; Rival and Husband one to each tier.
    // That makes 4 friends, 3 good and 2 top, while the first two ranks add nothing.
    for (FriendRank rank : {FriendRank::Unknown, FriendRank::Acquaintance, FriendRank::DontLike, FriendRank::GoodFriend,
                            FriendRank::Rival, FriendRank::Husband}) {
        AnimalData::updateCountFriend(rank, top, good, friends);
    }
    EXPECT_EQ(top, 2);
    EXPECT_EQ(good, 3);
    EXPECT_EQ(friends, 4);
}

// Runs the same full list twice, differing only in the rank of its last entry, which decides
// whether the newcomer replaces it or competes with it.
TEST_F(AnimalFriendsTest, AFullCitizensListMeetsANewcomer)
{
    for (FriendRank lastRank : {FriendRank::Acquaintance, FriendRank::Friends}) {
        SCOPED_TRACE(static_cast<int>(lastRank));
        auto man = AddCitizen("Ann");
        auto newcomer = AddBeing<MofuData>();
        // The list below is built with exactly 32 entries. Another limit would leave it short of
        // full or already over, and the test would no longer reach the intended branch.
        ASSERT_EQ(man->LimitFriendCount(), 32);
        std::vector<FriendInfo> list;
        // Impressions run from 999 down to 969, which keeps the list sorted with the entry of
        // impression 5 at the end.
        for (uint32_t who = 1; who < 32; ++who) {
            list.push_back(Relation(50000 + who, FriendRank::Friends, 1000 - static_cast<int32_t>(who)));
        }
        list.push_back(Relation(50032, lastRank, 5));
        Access::SetFriends(*man, list);

        man->AddImpression(newcomer.get(), 1);
        const std::vector<FriendInfo>& after = *man->ListFriends();
        ASSERT_EQ(after.size(), 32u);
        EXPECT_TRUE(InSortOrder(after));
        if (lastRank == FriendRank::Acquaintance) {
            EXPECT_EQ(man->FindFriendIndex(50032), -1);
            EXPECT_EQ(man->FindFriend(newcomer->AnimalId()).Impression(), 1);
        } else {
            // The newcomer was appended as entry 33, sorted below the cooled friend and was then
            // removed, although it was the priority of that call.
            EXPECT_EQ(man->FindFriendIndex(newcomer->AnimalId()), -1) << "the lowest entry is gone";
            const FriendInfo cooled = man->FindFriend(50032);
            // One point was taken to make room, 5 - 1 = 4, and that change also set the talk mark
            // checked next.
            EXPECT_EQ(cooled.Impression(), 4);
            EXPECT_TRUE(cooled.IsAlreadyTalk());
        }
    }
}

TEST_F(AnimalFriendsTest, AGainBetweenGrownCitizensIsScaled)
{
    struct Case {
        int32_t ageA;
        int32_t ageB;
        int32_t amount;
        bool married; // the player's marriage turns the love boost on
        int32_t expected;
    };
    // The ages straddle the maturity threshold: 8 and 9 get the higher factor, while a single 7
    // gives the lower one. The last case shows truncation, 3 * 1.5 = 4.5 becoming 4, and the
    // negative amounts stay as they are in every combination.
    const Case cases[] = {
        {8, 9, 10, false, 15}, {8, 9, 10, true, 30},   {7, 9, 10, false, 10},  {9, 7, 10, true, 15},
        {8, 9, -10, false, -10}, {8, 9, -10, true, -10}, {7, 9, -10, true, -10}, {9, 9, 3, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ageA << " " << c.ageB << " " << c.amount << " " << c.married);
        // Rebuilds the world for each case, so that the citizens and the marriage of one case do
        // not carry over into the next.
        TearDown();
        SetUp();
        MakePlayer(c.married);
        auto a = AddCitizen("Ann", 0, c.ageA * ProfileData::DaysOfYear);
        auto b = AddCitizen("Bob", 0, c.ageB * ProfileData::DaysOfYear);
        a->Profile()->IncDay();
        b->Profile()->IncDay();
        // Confirms that the age is really the one in the table before the scaling is judged by it.
        ASSERT_EQ(a->Age(), c.ageA);
        a->AddImpression(b.get(), c.amount);
        EXPECT_EQ(a->ImpressionYou(b.get()), c.expected);
        EXPECT_TRUE(a->IsAlreadyTalk(b.get(), false));
    }
}

TEST_F(AnimalFriendsTest, NoImpressionTowardItselfAnEnemyOrABeingWithoutRelations)
{
    // The marriage turns the boost on, so an unscaled result further down cannot be explained by a
    // factor of 1.
    auto player = MakePlayer(true);
    auto a = AddCitizen("Ann", 0, 9 * ProfileData::DaysOfYear);
    auto b = AddCitizen("Bob", 0, 9 * ProfileData::DaysOfYear);
    auto beast = AddBeing<BeastData>();
    a->AddImpression(a.get(), 10);
    a->AddImpression(beast.get(), 10);
    beast->AddImpression(a.get(), 10);
    a->AddImpression(nullptr, 10);
    // Set on one side only, and then tried in both directions, because AddImpression must refuse
    // when either being is an enemy.
    b->SetIsEnemyPvP(true);
    a->AddImpression(b.get(), 10);
    b->AddImpression(a.get(), 10);
    EXPECT_EQ(a->ListFriendsCount(), 0);
    EXPECT_EQ(b->ListFriendsCount(), 0);
    EXPECT_EQ(beast->ListFriendsCount(), 0);

    a->AddImpression(player.get(), 10);
    EXPECT_EQ(a->ImpressionYou(player.get()), 10) << "a gain toward the player is not scaled";
    // Calls addFriend directly, since AddImpression would already have stopped at the limit check.
    // The refusal must come before the list is created.
    beast->addFriend(FriendInfo(a->ManId()));
    EXPECT_FALSE(beast->ListFriends().has_value()) << "a being without relations keeps none";
}

TEST_F(AnimalFriendsTest, LookUpsResetsAndTheGiftMark)
{
    auto man = AddCitizen("Ann");
    auto other = AddCitizen("Bob");
    auto lada = AddBeing<LadaData>();
    auto mofu = AddBeing<MofuData>();
    FriendInfo introduced = Relation(mofu->AnimalId(), FriendRank::Friends, 7);
    introduced.SetIsIntroduce(true);
    FriendInfo quiet = Relation(other->ManId(), FriendRank::GoodFriend, 500);
    // Relation leaves the talk mark set, so it is cleared here to let the later reset be seen
    // setting it again.
    quiet.ClearTodayTalkMark();
    Access::SetFriends(*man, std::vector<FriendInfo>{quiet, Relation(lada->AnimalId(), FriendRank::Friends, 20), introduced});

    EXPECT_EQ(man->FindFriendRank(4242), FriendRank::Unknown);
    EXPECT_EQ(man->FindFriendIndex(4242), -1);
    EXPECT_EQ(man->FindFriendIndex(lada->AnimalId()), 1);
    EXPECT_EQ(man->FindIntroduce().Who(), mofu->AnimalId());
    EXPECT_EQ(man->ImpressionYou(nullptr), 0);
    // Counts the two animals but not Bob, who is human.
    EXPECT_EQ(man->CountAnimalFriend(), 2);

    // Establishes that the mark is off; otherwise the check after ResetImpression would prove
    // nothing.
    ASSERT_FALSE(man->IsAlreadyTalk(other.get(), true));
    man->ResetImpression(other.get());
    EXPECT_EQ(man->ImpressionYou(other.get()), 0);
    EXPECT_TRUE(man->IsAlreadyTalk(other.get(), true));
    man->ClearTodayTalkMark(other.get());
    EXPECT_FALSE(man->IsAlreadyTalk(other.get(), false));
    man->ClearTalkMarkAll();
    // Lada's mark came from Relation and was untouched by the single clear for Bob, so this shows
    // that the whole list was covered.
    EXPECT_FALSE(man->IsAlreadyTalk(lada.get(), false));

    man->SetGifyDaily(lada.get());
    EXPECT_FALSE(man->isGifyDaily(lada.get()));
    // Reads the entry itself, because isGifyDaily answers false for any non-human and would hide a
    // mark that had been set.
    EXPECT_FALSE(man->FindFriend(lada->AnimalId()).IsGiftDaily());
    man->SetGifyDaily(other.get());
    EXPECT_TRUE(man->isGifyDaily(other.get()));

    other->addFriend(FriendInfo(man->ManId()));
    other->CleanFriend(man.get());
    EXPECT_EQ(other->ListFriendsCount(), 0);
    man->CleanFriend(nullptr);
    EXPECT_EQ(man->ListFriendsCount(), 3);
}

TEST_F(AnimalFriendsTest, TheDailyResetSortsAndOnlyThePlayersListCounts)
{
    auto player = MakePlayer(false);
    auto man = AddCitizen("Ann");
    const std::vector<FriendInfo> list{
        Relation(11, FriendRank::Friends, 10),
        Relation(12, FriendRank::Rival, -1),
        Relation(13, FriendRank::Acquaintance, 900),
        Relation(14, FriendRank::GoodFriend, 30),
    };
    Access::SetFriends(*man, list);
    Access::SetFriends(*player, list);

    // The counter is shared rather than kept per being, so the test compares against its present
    // value instead of assuming zero.
    const int32_t before = AnimalData::FriendListUpdateCount();
    man->ToZeroImpression();
    EXPECT_EQ(AnimalData::FriendListUpdateCount(), before);
    const FriendInfo faded = man->FindFriend(12);
    // The Rival at -1 drops a tier and ends at 0.
    EXPECT_EQ(faded.Rank(), FriendRank::Disagreeable);
    EXPECT_EQ(faded.Impression(), 0);
    EXPECT_TRUE(InSortOrder(*man->ListFriends()));
    // GoodFriend with 30 comes before Acquaintance with 900, so rank outweighs impression in the
    // sort value.
    EXPECT_EQ(man->ListFriends()->front().Who(), 14u);

    player->ToZeroImpression();
    // Exactly one step for the whole reset, however many entries changed.
    EXPECT_EQ(AnimalData::FriendListUpdateCount(), before + 1);
    EXPECT_TRUE(InSortOrder(*player->ListFriends()));
}

} // namespace
} // namespace kingdom::animal_data_friends_test
