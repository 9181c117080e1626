// Tests of the Mr and Miss contest's entrant lookups, votes, change marks, saved form and congratulations.
#include "battle/VoskConData.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "society/CompanyData.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::vosk_con_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

using Sex = ProfileData::SexCode;

// Builds small kingdoms of citizens with chosen sex, age and parameters, then checks whom
// VoskConData nominates, how votes and titles pick a winner and who is paid. Initialyze or
// Load5792 fills the lists, the IncMember calls add votes, and TopMember or Congraturations works
// from the result. Entrants start without money, so a purse shows the contest's reward alone. The
// entries' change mark is static and outlives each contest, so IsChanged is only checked after a
// load, a nomination, a vote or a reset.
class VoskConTest : public testing::WorldFixture {
protected:
    static constexpr uint8_t Young = 8;  // graduated, not yet in the prime of life
    static constexpr uint8_t Older = 14; // in the prime of life

    // A single citizen of that age whose three parameters add up to sum3 (no money).
    std::shared_ptr<HumanData> Entrant(const std::string& name, Sex sex, uint8_t age, int32_t sum3)
    {
        auto man = testing::AddKingdomCitizen(name, age, sex);
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Agility, AnimalData::Param(sum3 / 3, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Strength, AnimalData::Param(sum3 / 3, 255, 0, 0, 0));
        // The last parameter takes what the integer division leaves over, so the three add up
        // exactly: 700 gives 233, 233 and 234, each within the limit of 255.
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Spirit,
                                                AnimalData::Param(sum3 - 2 * (sum3 / 3), 255, 0, 0, 0));
        HumanDataTestAccess::money(*man) = 0;
        return man;
    }

    static std::vector<uint32_t> Ids(const VoskConData::HumanList& list)
    {
        std::vector<uint32_t> ids;
        for (const auto& m : list) {
            ids.push_back(m->ManId());
        }
        return ids;
    }
};

TEST_F(VoskConTest, ANewContestHasNoEntrants)
{
    VoskConData contest;
    EXPECT_FALSE(contest.EntriesMale());
    EXPECT_TRUE(contest.ListMale().empty());
    EXPECT_EQ(contest.GetMemberFemale(0), nullptr);
    // A vote on an absent list must be ignored rather than reach into a list that does not exist.
    contest.IncMemberMale(0);
    // Two zero counts load as absent lists, and absent lists are written as zero counts again.
    EXPECT_EQ(ResaveRecord<VoskConData>({0x00, 0x00}), (Bytes{0x00, 0x00}));
}

TEST_F(VoskConTest, EntrantsVotesAndMarks)
{
    auto ann = AddCitizen("Ann", 0, 30 * 7, ProfileData::SexCode::Female);
    auto bob = AddCitizen("Bob");
    ASSERT_TRUE(ann && bob);
    // Writes only the two low bytes, lowest first, so it holds for ids below 65536; 999 becomes E7
    // 03 00 00.
    auto id = [](uint32_t v) { return Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), 0, 0}; };
    // Two men (Bob with 3 votes, a citizen who is gone with 1), one woman (Ann, 0 votes).
    Bytes bytes{0x02, 0x01};
    // The 0x01 before each id is the entrant's presence byte. The first one already stands in the
    // initial bytes, and the pair 0x01, 0x01 is the female count followed by Ann's presence byte.
    for (Bytes part : {id(bob->ManId()), Bytes{3, 0, 0, 0}, Bytes{0x01}, id(999), Bytes{1, 0, 0, 0}, Bytes{0x01, 0x01},
                       id(ann->ManId()), Bytes{0, 0, 0, 0}}) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<VoskConData> contest = VoskConData::Load5792();
    SaveManager::Reset();
    // Creating the loaded entries sets their shared mark, so this holds only because the load
    // clears it at the end.
    EXPECT_FALSE(contest->IsChanged());
    ASSERT_EQ(contest->EntriesMale()->size(), 2u);
    EXPECT_EQ(contest->ListMale(), (std::vector<std::shared_ptr<HumanData>>{bob})) << "the one who is gone is left out";
    EXPECT_EQ(contest->GetMemberMale(0), bob);
    // The entry at index 1 is still there, but its citizen is not, so the lookup gives null.
    // Indices follow the entries, not the shorter ListMale.
    EXPECT_EQ(contest->GetMemberMale(1), nullptr);
    EXPECT_EQ(contest->GetMemberFemale(0), ann);

    contest->IncMemberMale(2);
    EXPECT_FALSE(contest->IsChanged()) << "no entry at that index";
    contest->IncMemberMale(0);
    EXPECT_TRUE(contest->IsChanged());
    EXPECT_EQ((*contest->EntriesMale())[0].Point(), 4);
    // The vote set the entries' shared mark, not the contest's own one, so the reset has to clear
    // both.
    contest->SetIsChanged(false);
    EXPECT_FALSE(contest->IsChanged());

    // Byte 0 is the male count, byte 1 the presence byte and bytes 2 to 5 Bob's id, which makes
    // byte 6 the low byte of his votes.
    bytes[6] = 4; // Bob's votes after the vote
    // The entry of the citizen who is gone has to come back too, with its id 999 and its vote;
    // only the lookups leave it out.
    EXPECT_EQ(ResaveRecord<VoskConData>(bytes), bytes);
}

TEST_F(VoskConTest, ANewContestNominatesUpToFourOfEachSex)
{
    auto a = Entrant("A", Sex::Male, Older, 90);
    auto b = Entrant("B", Sex::Male, Older, 60);
    auto c = Entrant("C", Sex::Male, Older, 30);
    // The traveller, the priest and the child all have 240, far above A's 90, so any of them let
    // in by mistake would take the first place from A.
    auto traveller = Entrant("T", Sex::Male, Older, 240);
    HumanDataTestAccess::hcg(*traveller) = static_cast<uint8_t>(HumanData::Group::Traveler);
    auto priest = Entrant("P", Sex::Male, Older, 240);
    HumanDataTestAccess::hcg(*priest) = static_cast<uint8_t>(HumanData::Group::Temple);
    Entrant("Kid", Sex::Male, 3, 240);
    auto w = Entrant("W", Sex::Female, Older, 60);

    VoskConData contest;
    ASSERT_TRUE(contest.Initialyze());
    EXPECT_TRUE(contest.IsChanged());
    // Three single men: the fourth pick is skipped; the parameter pick comes first.
    EXPECT_EQ(Ids(contest.ListMale()).size(), 3u);
    EXPECT_EQ(contest.GetMemberMale(0), a);
    EXPECT_EQ(Ids(contest.ListFemale()), (std::vector<uint32_t>{w->ManId()}));
    for (const auto& entry : contest.listAll()) {
        EXPECT_EQ(entry.Point(), 0);
    }
    EXPECT_EQ(contest.listAll().size(), 4u);
    (void)b;
    (void)c;

    // Without a single woman there is no contest at all.
    HumanDataTestAccess::hcg(*w) = static_cast<uint8_t>(HumanData::Group::Traveler);
    // The men are still eligible here, yet their list is dropped as well, because a contest needs
    // entrants of both sexes.
    EXPECT_FALSE(contest.Initialyze());
    EXPECT_FALSE(contest.EntriesMale());
    EXPECT_TRUE(contest.ListMale().empty());
}

TEST_F(VoskConTest, TheParameterPickFavoursTheYoung)
{
    // Parameters stop at 255 each, so the young bonus of 1000 outweighs any older sum.
    auto older = Entrant("Older", Sex::Male, Older, 700);
    auto young = Entrant("Young", Sex::Male, Young, 30);
    auto younger = Entrant("Younger", Sex::Male, Young, 60);
    Entrant("W", Sex::Female, Older, 60);
    ASSERT_TRUE(young->IsYoung());
    ASSERT_FALSE(older->IsYoung());
    // 30 from the parameters plus the bonus of 1000; the older man below gets his plain sum of
    // 700.
    EXPECT_EQ(VoskConData::calcEntry3S(*young), 1030);
    EXPECT_EQ(VoskConData::calcEntry3S(*older), 700);
    EXPECT_EQ(VoskConData::calcEntryJob(*young), 1000000 + young->JobPointTotal());
    VoskConData contest;
    ASSERT_TRUE(contest.Initialyze());
    // The scores are 1060 for Younger, 1030 for Young and 700 for Older.
    EXPECT_EQ(contest.GetMemberMale(0), younger) << "the highest young sum";
}

TEST_F(VoskConTest, TheWinnerHasTheMostVotesAndLastYearsWinnerKeepsATie)
{
    auto a = Entrant("A", Sex::Male, Older, 90);
    auto b = Entrant("B", Sex::Male, Older, 60);
    Entrant("W", Sex::Female, Older, 60);
    VoskConData contest;
    ASSERT_TRUE(contest.Initialyze());
    EXPECT_FALSE(contest.TopMemberMale()) << "no votes, no winner";
    EXPECT_FALSE(contest.TopMemberFemale());

    for (int i = 0; i < 5; ++i) {
        contest.IncMemberMale(0);
        contest.IncMemberMale(1);
    }
    // A took the first pick, so B is the only man left for the second. The assertion guards the
    // votes by index above.
    ASSERT_EQ(contest.GetMemberMale(1), b);
    // Gives B the title before the count, at five votes each, so that only the title can decide.
    HumanDataTestAccess::flgT(*b) |= static_cast<uint32_t>(HumanData::Titles::VoskChild);
    ASSERT_TRUE(contest.TopMemberMale());
    EXPECT_EQ(contest.TopMemberMale()->Man().Who(), b->ManId());
    // Six votes against five: the title matters only among those who share the highest count.
    contest.IncMemberMale(0);
    EXPECT_EQ(contest.TopMemberMale()->Man().Who(), a->ManId()) << "more votes beat the title";
}

// The contest's kits pay money only, so the rewards show in the purse.
class VoskCongratulationsTest : public VoskConTest {
protected:
    void SetUp() override
    {
        VoskConTest::SetUp();
        Master::Initialize();
        // The two kits differ in amount, so a purse tells which one was paid: 1000 for a winner,
        // 100 for another entrant.
        Kit(1, static_cast<uint32_t>(MasterDistribution::CategoryIDs::VoskConChamp), 1000);
        Kit(2, static_cast<uint32_t>(MasterDistribution::CategoryIDs::VoskConMember), 100);
        a = Entrant("A", Sex::Male, Older, 90);
        b = Entrant("B", Sex::Male, Older, 60);
        c = Entrant("C", Sex::Male, Older, 30);
        w = Entrant("W", Sex::Female, Older, 90);
        x = Entrant("X", Sex::Female, Older, 60);
        ASSERT_TRUE(contest.Initialyze());
        // The tests vote by index, so the setup makes sure that the highest parameter sum of each
        // sex stands at index 0.
        ASSERT_EQ(contest.GetMemberMale(0), a);
        ASSERT_EQ(contest.GetMemberFemale(0), w);
    }
    void TearDown() override
    {
        Master::Initialize();
        VoskConTest::TearDown();
    }

    // Returns void because ASSERT_TRUE can only be used in such a function.
    static void Kit(uint32_t id, uint32_t category, int32_t money)
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Distribution,
                                          {{"id", std::to_string(id)}, {"category_id", std::to_string(category)},
                                           {"article_type", "Money"}, {"article_id", "0"},
                                           {"num", std::to_string(money)}, {"date", "2024-01-01 00:00:00"}}));
    }

    VoskConData contest;
    std::shared_ptr<HumanData> a, b, c, w, x;
};

TEST_F(VoskCongratulationsTest, TheWinnersTakeTheTitleAndTheChampionsKitTheOthersTheEntrantsKit)
{
    contest.IncMemberMale(1);
    contest.IncMemberMale(1); // B wins with 2 votes
    contest.IncMemberMale(0);
    contest.IncMemberFemale(0); // W wins with 1 vote
    // C dies after the nomination and so stays in the list; whether an entrant lives is judged
    // when the rewards are given.
    c->Profile()->Kill(GameDate(Today()));
    contest.Congraturations();
    EXPECT_TRUE(b->IsVoskChild());
    EXPECT_EQ(b->Money(), 1000);
    EXPECT_TRUE(w->IsVoskChild());
    EXPECT_EQ(w->Money(), 1000);
    EXPECT_FALSE(a->IsVoskChild());
    // A got a vote but lost to B, 1 to 2, so he is paid as an ordinary entrant.
    EXPECT_EQ(a->Money(), 100);
    EXPECT_EQ(x->Money(), 100);
    EXPECT_EQ(c->Money(), 0) << "an entrant who died gets nothing";
}

TEST_F(VoskCongratulationsTest, WithoutVotesEveryEntrantIsRewardedAsAnEntrant)
{
    contest.IncMemberMale(0);
    // A remains the top entry after his death, and the title does not pass on to B. Neither woman
    // has a vote, so the female side has no winner at all.
    a->Profile()->Kill(GameDate(Today())); // the only man with a vote died
    contest.Congraturations();
    EXPECT_FALSE(a->IsVoskChild());
    EXPECT_EQ(a->Money(), 0) << "a dead winner gets neither title nor kit";
    for (const auto& man : {b, w, x}) {
        EXPECT_FALSE(man->IsVoskChild());
        EXPECT_EQ(man->Money(), 100);
    }
}

} // namespace
} // namespace kingdom::vosk_con_data_test
