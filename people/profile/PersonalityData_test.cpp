// Tests of personalities: the daily mood draw and its conflicts, trait tests, toys, labels, text form and saved record.
#include "people/profile/PersonalityData.h"

#include <gtest/gtest.h>

#include "people/citizen/HumanDataTestAccess.h"
#include "society/FriendInfo.h"
#include "testing/WorldFixture.h"

namespace kingdom::personality_data_test {
namespace {

using Bytes = std::vector<uint8_t>;
using R = PersonalityData::Rank;
using F = PersonalityData::personalFlags;

// Runs the personality rules against a fixture world, mostly by repeating a random draw and
// comparing the count with a tolerance band, and otherwise by exact values where a result is
// certain. The helpers build the people: one makes candidates with a known ability total, one
// makes voters whose gentle rank is the only thing that varies, and one turns repeated elections
// into per-mille shares. Tests write personalities, friend lists and parameters through the test
// access classes before they draw, because each vote reads that state from the citizen at the time
// of the call.
class PersonalityDataTest : public testing::WorldFixture {
protected:
    using HumanList = std::vector<std::shared_ptr<HumanData>>;

    // A citizen born that many days ago with the three current parameter values summing to total.
    std::shared_ptr<HumanData> Candidate(const std::string& name, int32_t total, int32_t bornDaysAgo = 30 * 7)
    {
        // The whole total goes into Agility and the other two are set to 0, so the sum is exact
        // and does not depend on the values AddCitizen gives.
        auto man = AddCitizen(name, 0, bornDaysAgo);
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Agility, AnimalData::Param(total, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Strength, AnimalData::Param(0, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Spirit, AnimalData::Param(0, 255, 0, 0, 0));
        return man;
    }

    // A voter of that gentle rank.
    std::shared_ptr<HumanData> Voter(R gentle, const std::string& name = "Voter")
    {
        auto man = AddCitizen(name);
        // Replaces the personality the citizen was created with. Positive and diligence stay Low
        // for every voter, so a difference between two voters' picks comes from the gentle rank or
        // the friend list.
        HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(R::Low, R::Low, gentle);
        return man;
    }

    // How often, per mille of 4000 elections, each candidate index is picked.
    static std::vector<int> PickShares(const HumanData* me, const HumanList& candidates)
    {
        // With 4000 rounds the standard deviation of a share is at most about 8 per mille, so the
        // callers' tolerances of 35 and 40 lie more than four deviations out. Fewer rounds would
        // need wider tolerances.
        constexpr int rounds = 4000;
        std::vector<int> counts(candidates.size(), 0);
        for (int i = 0; i < rounds; ++i) {
            const int32_t index = PersonalityData::PickupChairpersonCandidate(me, candidates);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, static_cast<int32_t>(candidates.size()));
            // The EXPECT checks above do not stop the test, so a bad index still gets here and
            // must not be used to write into counts.
            if (index >= 0 && index < static_cast<int32_t>(candidates.size())) {
                ++counts[static_cast<size_t>(index)];
            }
        }
        for (int& c : counts) {
            // Integer division drops the remainder: 3467 picks of 4000 give 866.
            c = c * 1000 / rounds;
        }
        return counts;
    }
};

// Takes the flag as data, so that a table row can name the flag to check; the Is... methods would
// need one call per flag.
bool Has(const PersonalityData& p, F f) { return (p.flags() & static_cast<uint8_t>(f)) != 0; }

TEST_F(PersonalityDataTest, DailyMoodKeepsAtMostOneFlagOfEachPairByRank)
{
    struct Case {
        R rank;
        F kept;
        F dropped;
        int lowKept; // per-mille bounds of days with the kept flag
        int highKept;
    };
    // VeryHigh: positive on about 80 % of days, and a day with both keeps only Positive.
    // VeryLow: gentle on 10 % at most, and a day with both Gentle and Cruel drops Gentle.
    const std::vector<Case> cases = {
        {R::VeryHigh, F::Positive, F::Passive, 720, 880},
        {R::VeryLow, F::Cruel, F::Gentle, 650, 850},
    };
    for (const Case& c : cases) {
        // All three traits get the same rank, so each flag pair is drawn from the rank under test.
        PersonalityData p(c.rank, c.rank, c.rank);
        int kept = 0;
        // A thousand days make the count read directly as per mille. At a rate of 800 the
        // deviation is about 13 days, so the band from 720 to 880 is more than six deviations wide
        // on each side.
        for (int day = 0; day < 1000; ++day) {
            p.Reset();
            // At VeryHigh all three pairs are checked each day; the other row checks just its own
            // pair, in the test after the count.
            if (c.rank == R::VeryHigh) {
                EXPECT_FALSE(Has(p, F::Positive) && Has(p, F::Passive));
                EXPECT_FALSE(Has(p, F::Diligence) && Has(p, F::Inactive));
                EXPECT_FALSE(Has(p, F::Gentle) && Has(p, F::Cruel));
            }
            kept += Has(p, c.kept) ? 1 : 0;
            EXPECT_FALSE(Has(p, c.kept) && Has(p, c.dropped));
        }
        EXPECT_GE(kept, c.lowKept);
        EXPECT_LE(kept, c.highKept);
    }
}

TEST_F(PersonalityDataTest, TextFormIsThreeRanksAndReadsBackWithFreshFlags)
{
    PersonalityData p(R::High, R::VeryLow, R::VeryHigh);
    EXPECT_EQ(p.ToSaveString(), "2,0,3");
    auto back = PersonalityData::FromSaveString("2,0,3");
    ASSERT_NE(back, nullptr);
    // The parsed copy drew its own flags, so this holds on every run only because equality looks
    // at the ranks.
    EXPECT_TRUE(back->IsEqual(&p));
    // In turn: no parts, too few parts, a part that is not a number, and a number that does not
    // fit a byte.
    for (const char* bad : {"", "2,0", "2,0,x", "2,0,300"}) {
        EXPECT_EQ(PersonalityData::FromSaveString(bad), nullptr) << bad;
    }
    // A rank past VeryHigh is kept as read and reads the last entry of every table.
    auto odd = PersonalityData::FromSaveString("9,9,9");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ToSaveString(), "9,9,9");
    EXPECT_EQ(odd->ToString(), "unknown");
    // A single call is enough, because At(9) gives index 3 and gentleRate[3] is 1000, a certain
    // success.
    EXPECT_TRUE(odd->TestDateGentleTalkClear()) << "the VeryHigh entry: 1000 per mille";
}

TEST_F(PersonalityDataTest, FormulasOfRetireRateAndCharm)
{
    EXPECT_EQ(PersonalityData(R::VeryLow, R::High, R::VeryLow).GetRetireRateDungeon(), 28);
    EXPECT_EQ(PersonalityData(R::VeryHigh, R::Low, R::VeryHigh).GetRetireRateDungeon(), 10);
    const PersonalityData a(R::Low, R::High, R::VeryHigh);
    // Equal ranks leave the base of 27. The next line differs by 3 in diligence alone, 27 - 9 x 3
    // = 0, and the last by 3 in both positive and gentle, 27 + 9 x 6 = 81.
    EXPECT_EQ(a.CalcCharm(PersonalityData(a)), 27);
    EXPECT_EQ(PersonalityData(R::Low, R::VeryLow, R::High).CalcCharm(PersonalityData(R::Low, R::VeryHigh, R::High)), 0);
    EXPECT_EQ(PersonalityData(R::VeryLow, R::Low, R::VeryLow).CalcCharm(PersonalityData(R::VeryHigh, R::Low, R::VeryHigh)),
              81);
}

TEST_F(PersonalityDataTest, CopyTakesRanksOnlyWhenTheyDiffer)
{
    PersonalityData p(R::High, R::High, R::High);
    // The flags are random, so today's value has to be remembered before Copy and cannot be
    // written as a constant.
    const uint8_t today = p.flags();
    const PersonalityData same(R::High, R::High, R::High);
    EXPECT_FALSE(p.Copy(&same));
    EXPECT_EQ(p.flags(), today) << "an equal personality keeps today's flags";
    EXPECT_FALSE(p.Copy(nullptr));
    const PersonalityData other(R::VeryLow, R::High, R::High);
    EXPECT_TRUE(p.Copy(&other));
    EXPECT_EQ(p.positive(), R::VeryLow);

    // Gentle is 2 after the copy, so the calls give 1, 0 and 0 again; the third one tests the
    // lower bound, where a plain decrement of the byte would wrap to 255.
    p.DecGentle();
    p.DecGentle();
    p.DecGentle();
    EXPECT_EQ(p.gentle(), R::VeryLow) << "not below VeryLow";
    p.cancelFlags(0xFF);
    EXPECT_EQ(p.flags(), 0);
}

TEST_F(PersonalityDataTest, ToysShiftTwoRanksWithinTheirBounds)
{
    PersonalityData p(R::VeryHigh, R::VeryLow, R::Low);
    // At 2 % a call, 2000 calls hit about 40 times, so a shift that ignored the bounds would show.
    for (int i = 0; i < 2000; ++i) {
        p.UseToyA(); // positive is at the top, diligence at the bottom: nothing can move
    }
    EXPECT_EQ(p.positive(), R::VeryHigh);
    EXPECT_EQ(p.diligence(), R::VeryLow);
    int moved = 0;
    // Gentle has to climb from 1 to 3, which takes two hits. The loop ends once it is there, and
    // positive has then gone from 3 to 1.
    for (int i = 0; i < 2000 && p.gentle() != R::VeryHigh; ++i) {
        p.UseToyC();
        moved = i;
    }
    EXPECT_EQ(p.gentle(), R::VeryHigh);
    EXPECT_EQ(p.positive(), R::Low) << "each gentle step costs a positive step, " << moved;
}

TEST_F(PersonalityDataTest, RecordKeepsFourBytesIncludingTodaysFlags)
{
    // Load and save run back to back, so equal bytes show that neither side changes a rank or a
    // flag.
    EXPECT_EQ(ResaveRecord<PersonalityData>({3, 0, 2, 5}), (Bytes{3, 0, 2, 5})) << "loading does not redraw flags";
    EXPECT_EQ(ResaveRecord<PersonalityData>({9, 200, 4, 255}), (Bytes{9, 200, 4, 255})) << "no range checks";
    EXPECT_EQ(ResaveRecord<PersonalityData>({1}), (Bytes{1, 0, 0, 0})) << "a short record reads zeros";
}

TEST_F(PersonalityDataTest, CouncilApprovalFollowsTheReferenceByTheirTie)
{
    // Not an assembly day: a recorded 0 is a disapproval.
    Info().Today()->Set(GameDate(GameDate::BeginYear, 5, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    auto voter = AddCitizen("Voter");
    HumanDataTestAccess::personality(*voter) = std::make_shared<PersonalityData>(R::Low, R::Low, R::Low);
    auto best = AddCitizen("Best");
    auto pal = AddCitizen("Pal");
    auto stranger = AddCitizen("Stranger");
    FriendInfo bestInfo(best->ManId());
    bestInfo.setRank(FriendRank::BestFriend);
    FriendInfo palInfo(pal->ManId());
    palInfo.setRank(FriendRank::Friends);
    // The list holds copies of the two records, so their ranks have to be set before this line.
    AnimalDataTestAccess::SetFriends(*voter, std::vector<FriendInfo>{bestInfo, palInfo});

    struct Case {
        const char* story;
        const HumanData* pc;
        uint32_t answer;
        bool reverse;
        int expected; // approvals per mille; the base chance of a Low positive rank is 600
    };
    const uint32_t yes = 1;
    // The expected numbers fit a base of 600 that a best friend's vote moves by 400 and a friend's
    // by 200. A best friend's disapproval gives 600 - 400 = 200. In a disapproval test his
    // approval lowers the chance of disapproval to 200, which leaves 800 approvals.
    const std::vector<Case> cases = {
        {"no reference", nullptr, yes, false, 600},
        {"no reference, disapproval test", nullptr, yes, true, 400},
        {"a stranger's approval", stranger.get(), yes, false, 600},
        {"a stranger's disapproval", stranger.get(), 0, false, 600},
        {"his own approval", voter.get(), yes, false, 1000},
        {"his own disapproval", voter.get(), 0, false, 0},
        {"his own approval, disapproval test", voter.get(), yes, true, 1000},
        {"a best friend's approval", best.get(), yes, false, 1000},
        {"a best friend's disapproval", best.get(), 0, false, 200},
        {"a best friend's approval, disapproval test", best.get(), yes, true, 800},
        {"a best friend's disapproval, disapproval test", best.get(), 0, true, 0},
        {"a friend's approval", pal.get(), yes, false, 800},
        {"a friend's disapproval, disapproval test", pal.get(), 0, true, 200},
    };
    const PersonalityData& personality = *voter->Personality();
    for (const Case& c : cases) {
        int approvals = 0;
        for (int i = 0; i < 2000; ++i) {
            approvals += personality.TestApprovalOrDisapproval(voter.get(), c.pc, c.answer, c.reverse) ? 1 : 0;
        }
        // 2000 draws halved give per mille. The deviation is about 11, so 40 leaves between three
        // and four deviations.
        EXPECT_NEAR(approvals / 2, c.expected, 40) << c.story;
        // The citizen's own test is the personality's.
        if (c.expected == 0 || c.expected == 1000) {
            EXPECT_EQ(voter->TestApprovalOrDisapproval(c.pc, c.answer, c.reverse), c.expected == 1000) << c.story;
        }
    }
    // His own approval as reference is the case that gives 1000 above, so a false here can come
    // only from the lack of a personality.
    HumanDataTestAccess::personality(*stranger).reset();
    EXPECT_FALSE(stranger->TestApprovalOrDisapproval(stranger.get(), yes, false)) << "without a personality, no approval";
}

TEST_F(PersonalityDataTest, ApprovalBaseChanceFallsWithThePositiveRank)
{
    const std::vector<std::pair<R, int>> table = {{R::VeryLow, 800}, {R::Low, 600}, {R::High, 400}, {R::VeryHigh, 200}};
    for (const auto& [rank, expected] : table) {
        const PersonalityData p(rank, R::Low, R::Low);
        int approvals = 0;
        for (int i = 0; i < 2000; ++i) {
            // Neither a man nor a reference person is passed, so nothing but the positive rank's
            // entry in approvalRate decides.
            approvals += p.TestApprovalOrDisapproval(nullptr, nullptr, 1, false) ? 1 : 0;
        }
        EXPECT_NEAR(approvals / 2, expected, 40) << static_cast<int>(rank);
    }
}

TEST_F(PersonalityDataTest, ChairpersonPickWithoutVoterOrCandidatesIsNone)
{
    auto voter = Voter(R::VeryLow);
    auto candidate = Candidate("Cand", 10);
    // Each call leaves out one of the two needed inputs and supplies the other, so the -1 can be
    // traced to the one left out.
    EXPECT_EQ(PersonalityData::PickupChairpersonCandidate(nullptr, {candidate}), -1);
    EXPECT_EQ(PersonalityData::PickupChairpersonCandidate(voter.get(), {}), -1);
}

TEST_F(PersonalityDataTest, ChairpersonPickFollowsTheGentleBranches)
{
    // Old and young share the top ability total; the weak one is a close relation of the voter.
    auto old = Candidate("Old", 30, 30 * 20);
    auto young = Candidate("Young", 30, 30 * 8);
    auto weak = Candidate("Weak", 12);
    auto stranger = AddCitizen("Stranger");
    const HumanList candidates{old, young, weak};

    struct Case {
        const char* story;
        R gentle;
        std::vector<std::pair<uint32_t, FriendRank>> friends; // id 0: an empty record
        std::vector<int> expected;                            // per mille by candidate index
    };
    const uint32_t w = weak->ManId();
    const uint32_t s = stranger->ManId();
    // Shares add up by branch. For the gentle voter who follows a friend, uniform gives each 500 /
    // 3 = 167, the leader branch adds 200 to Young for 367, and the friend branch adds 300 to Weak
    // for 467. When the friend branch falls to uniform, each gets 800 / 3 = 267 and Young 467.
    const std::vector<Case> cases = {
        // Leader branch 80 %, uniform 20 %: the youngest of the strongest wins.
        {"a harsh voter follows strength", R::VeryLow, {{w, FriendRank::BestFriend}}, {67, 867, 67}},
        // Leader 20 %, friend 30 %, uniform 50 %.
        {"a gentle voter follows a friend", R::High, {{0, FriendRank::Unknown}, {w, FriendRank::Friends}}, {167, 367, 467}},
        {"a rival is close enough", R::High, {{w, FriendRank::Rival}}, {167, 367, 467}},
        // The walk stops at the first relation below Friends: the friend branch falls to uniform.
        {"a mere acquaintance ends the walk", R::High, {{s, FriendRank::Acquaintance}, {w, FriendRank::BestFriend}}, {267, 467, 267}},
        // A friend who does not stand is passed over.
        {"friends who do not stand are skipped", R::High, {{s, FriendRank::BestFriend}, {w, FriendRank::GoodFriend}}, {167, 367, 467}},
    };
    for (const Case& c : cases) {
        // A new voter for each row, so no relation of an earlier row is left in the friend list.
        auto voter = Voter(c.gentle);
        std::vector<FriendInfo> list;
        for (const auto& [who, rank] : c.friends) {
            FriendInfo info(who);
            info.setRank(rank);
            list.push_back(info);
        }
        AnimalDataTestAccess::SetFriends(*voter, list);
        std::vector<int> shares = PickShares(voter.get(), candidates);
        for (size_t i = 0; i < shares.size(); ++i) {
            EXPECT_NEAR(shares[i], c.expected[i], 35) << c.story << ", candidate " << i;
        }
    }
}

TEST_F(PersonalityDataTest, AStandingVoterOnTheLeaderBranchVotesForHimself)
{
    auto voter = Voter(R::VeryLow);
    AnimalDataTestAccess::SetParam(*voter, AnimalData::ParamCode::Agility, AnimalData::Param(1, 255, 0, 0, 0));
    const HumanList candidates{Candidate("Strong", 90), voter, Candidate("Other", 50)};
    const std::vector<int> shares = PickShares(voter.get(), candidates);
    // 800 from the leader branch plus a third of the remaining 200 gives 867; the other two get
    // only their 67 each.
    EXPECT_NEAR(shares[1], 867, 35) << "himself on the leader branch although the weakest";
    EXPECT_NEAR(shares[0], 67, 35);

    // Without a personality the pick is uniform.
    HumanDataTestAccess::personality(*voter).reset();
    for (int share : PickShares(voter.get(), candidates)) {
        EXPECT_NEAR(share, 333, 40);
    }
}

} // namespace
} // namespace kingdom::personality_data_test
