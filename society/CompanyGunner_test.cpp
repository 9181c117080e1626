// Tests of the gunners' and farmers' companies: ranking queries, the application period and the candidate list, the deputy, the leader's house the farmers' member queries and who leads either company at an event.
#include <gtest/gtest.h>

#include "core/resources/ResourceLoad.h"
#include "events/ScheduleSystem.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "society/CompanyData.h"
#include "society/CompanyFarmer.h"
#include "society/CompanyGunner.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_gunner_test {
namespace {
using Group = HumanData::Group;

// The base of the fixtures in these tests: a fresh world, its gunners and farmers, and helpers for
// citizens and the date. The two pointers are borrowed from the world's company data and become
// stale when the world is set up again, which is why SetUp fetches them anew.
class CompanyGunnerTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        gunners = WorldData::Companys()->Gunners.get();
        farmers = WorldData::Companys()->Farmers.get();
        ASSERT_NE(gunners, nullptr);
        ASSERT_NE(farmers, nullptr);
    }

    // The age is turned into days at 30 to a year, so 20 becomes 600 and a child of 4 becomes 120.
    // The group is only set on the citizen; being ranked in a company takes a separate AddMember
    // or Add.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group = Group::People, int32_t age = 20,
                                       uint32_t familyId = 0)
    {
        auto man = AddCitizen(name, familyId, age * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }
    // Year 195 lies clear of the cup in both directions, so the default suits tests in which the
    // cup must play no part.
    void SetDay(int32_t day0, int32_t year = 195)
    {
        Info().Today()->Set(GameDate(year, day0, GameDate::Hour::Afternoon, GameDate::Koku::First).Value(), 0);
    }

    CompanyGunner* gunners = nullptr;
    CompanyFarmer* farmers = nullptr;
};

TEST_F(CompanyGunnerTest, RankingQueriesForwardToTheRanking)
{
    EXPECT_EQ(gunners->Leader(), nullptr);
    // An empty ranking gives no list at all rather than an empty one, so callers must test the
    // optional before they use it.
    EXPECT_FALSE(gunners->CurrentMembers());
    EXPECT_FALSE(gunners->IsLeaderPC());

    std::vector<std::shared_ptr<HumanData>> ranked;
    for (int32_t i = 0; i < CompanyGunner::totalCount; ++i) {
        ranked.push_back(Citizen("G" + std::to_string(i), Group::Gunner));
        // Cleared before each addition, so that every pass proves the flag anew instead of seeing
        // the one left by the pass before.
        gunners->SetIsChanged(false);
        EXPECT_EQ(gunners->AddMember(ranked.back()), i);
        EXPECT_TRUE(gunners->IsChanged());
    }
    EXPECT_EQ(gunners->AddMember(Citizen("Seventeenth", Group::Gunner)), -1) << "16 ranks at most";
    ASSERT_TRUE(gunners->CurrentMembers());
    EXPECT_EQ(gunners->CurrentMembers()->size(), 16u);

    // This is the fixture's Kill, a death of the citizen, and not the company's Kill that strikes
    // a name off. Member counts the living from 1: with ranked[0] dead, ranked[1] is the first and
    // ranked[2] the second.
    Kill(ranked[0]);
    EXPECT_EQ(gunners->Leader(), ranked[1]);
    EXPECT_EQ(gunners->Member(2), ranked[2]);
    EXPECT_EQ(gunners->CountLifeMember(), 15);
    EXPECT_TRUE(gunners->NextMembers().empty());
}

TEST_F(CompanyGunnerTest, TheLeaderIsThePlayerOnlyWhileNotCriticallyIll)
{
    auto pc = Citizen("Pat", Group::Gunner);
    auto other = Citizen("Other", Group::Farmer);
    HumanData::SetPlayerId(pc->ManId());
    gunners->AddMember(pc);
    farmers->Add(other);
    EXPECT_TRUE(gunners->IsLeaderPC());
    EXPECT_FALSE(farmers->IsLeaderPC()) << "the farmers' leader is not the player";
    // The player still holds the first rank; only the flag turns the answer to false.
    pc->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_FALSE(gunners->IsLeaderPC());
}

TEST_F(CompanyGunnerTest, ApplicationPeriodFollowsTheCupCycle)
{
    // Year 192 is the year before a cup year, 193 a cup year, 195 neither.
    struct Case {
        int32_t year;
        int32_t day;
        bool open;
    };
    // Day 0 looks at its own year, days 28 and 29 at the year to come. So 193 is closed on day 0
    // but open on days 28 and 29, while 192 is the other way round.
    const Case cases[] = {
        {195, 0, true},   {193, 0, false}, {192, 0, true},   {195, 1, false},
        {195, 27, false}, {195, 28, true}, {195, 29, true},  {192, 28, false},
        {192, 29, false}, {193, 28, true}, {193, 29, true},  {194, 15, false},
    };
    for (const Case& c : cases) {
        SetDay(c.day, c.year);
        EXPECT_EQ(gunners->IsApplicationPeriod(), c.open) << "year " << c.year << " day " << c.day;
    }
}

TEST_F(CompanyGunnerTest, QualificationByAgeGroupAndDay)
{
    auto king = Citizen("King", Group::Royal);
    Info().KingData()->Chain().NewGeneration(king->ManId());
    // Makes sure the refusal at the end is owed to the crown: an ordinary royal of the same age
    // qualifies in the table below.
    ASSERT_TRUE(king->IsKing());
    struct Case {
        const char* name;
        Group group;
        int32_t age;
        bool qualifies;
    };
    const Case cases[] = {
        {"Knight", Group::Knight, 20, true},  {"Farmer", Group::Farmer, 20, true},
        {"People", Group::People, 20, true},  {"Royal", Group::Royal, 20, true},
        {"Gunner", Group::Gunner, 20, false}, {"Striker", Group::Striker, 20, false},
        {"Temple", Group::Temple, 20, false}, {"Traveler", Group::Traveler, 20, false},
        {"Child", Group::People, 4, false},
    };
    // Day 28 of year 195 lies inside the period, which leaves only group and age to decide the
    // cases.
    SetDay(28);
    for (const Case& c : cases) {
        auto man = Citizen(c.name, c.group, c.age);
        EXPECT_EQ(gunners->IsApplicationQualification(man.get(), false), c.qualifies) << c.name;
    }
    EXPECT_FALSE(gunners->IsApplicationQualification(king.get(), false)) << "the king may not apply";
    EXPECT_FALSE(gunners->IsApplicationQualification(nullptr, false));
}

TEST_F(CompanyGunnerTest, AddCandidateRefusesOutsideThePeriodTwiceAndBeyondSixteen)
{
    // Day 5 is closed to both kinds of application, so the knight, who qualifies by group and age,
    // is refused by the date alone.
    SetDay(5);
    auto knight = Citizen("Knight", Group::Knight);
    EXPECT_EQ(gunners->AddCandidate(knight, false), -1) << "outside the period";
    EXPECT_EQ(gunners->AddCandidate(knight, true), -1) << "day2auto only opens day 1";

    SetDay(1);
    auto commoner = Citizen("Commoner");
    EXPECT_EQ(gunners->AddCandidate(commoner, false), -1);
    EXPECT_EQ(gunners->AddCandidate(commoner, true), 0) << "day 1 with day2auto";
    // The refusal of a repeated application comes before the company is marked as changed, and
    // clearing the flag here makes that visible.
    gunners->SetIsChanged(false);
    EXPECT_EQ(gunners->AddCandidate(commoner, true), -1) << "already a candidate";
    EXPECT_FALSE(gunners->IsChanged()) << "a repeated application changes nothing";

    SetDay(28);
    // The commoner from day 1 already holds place 0, so places 1 to 15 fill the list to its 16
    // entries.
    for (int32_t place = 1; place < CompanyGunner::CountCandidate; ++place) {
        EXPECT_EQ(gunners->AddCandidate(Citizen("C" + std::to_string(place)), false), place);
    }
    EXPECT_TRUE(gunners->IsCandidateFull());
    auto late = Citizen("Late");
    // Unlike the repeated application, one that meets a full list leaves the company marked as
    // changed, although the 16 entries stay as they were.
    gunners->SetIsChanged(false);
    EXPECT_EQ(gunners->AddCandidate(late, false), -1) << "the 17th applicant";
    EXPECT_TRUE(gunners->IsChanged());
    EXPECT_EQ(gunners->CountCandidateList(), 16);
    EXPECT_FALSE(gunners->IsCandidate(late.get()));
    EXPECT_TRUE(gunners->IsCandidate(commoner.get()));
    EXPECT_EQ(gunners->AddCandidate(nullptr, false), -1);
}

TEST_F(CompanyGunnerTest, CandidateListSkipsUnresolvedEntriesAndDelRemovesEveryCopy)
{
    EXPECT_FALSE(gunners->DelCandidate(Citizen("Nobody").get())) << "no candidates";
    auto a = Citizen("A");
    auto b = Citizen("B");
    // Entries are pushed past AddCandidate, which would not let in a duplicate, an unknown id or
    // an empty entry. The list then reads A, unknown, empty, B, A.
    auto& list = *gunners->RankCandidate();
    list.push_back(ManID(a));
    list.push_back(ManID(987654u));
    list.push_back(std::nullopt);
    list.push_back(ManID(b));
    list.push_back(ManID(a));

    // The count takes all five raw entries while the resolved list drops the unknown and the empty
    // one and has three. IsCandidateFull rests on the raw count, so unresolved entries take up
    // places as well.
    EXPECT_EQ(gunners->CountCandidateList(), 5);
    const auto resolved = gunners->GetCandidateList();
    ASSERT_EQ(resolved.size(), 3u);
    EXPECT_EQ(resolved[0], a);
    EXPECT_EQ(resolved[1], b);
    EXPECT_EQ(resolved[2], a);

    EXPECT_FALSE(gunners->DelCandidate(Citizen("Outsider").get()));
    gunners->SetIsChanged(false);
    // Both copies of A go in one call. The unknown and the empty entry stay behind with B, hence
    // one resolved candidate afterwards.
    EXPECT_TRUE(gunners->DelCandidate(a.get()));
    EXPECT_TRUE(gunners->IsChanged());
    EXPECT_FALSE(gunners->IsCandidate(a.get()));
    EXPECT_TRUE(gunners->IsCandidate(b.get()));
    EXPECT_EQ(gunners->GetCandidateList().size(), 1u);
    EXPECT_FALSE(gunners->DelCandidate(nullptr));
}

TEST_F(CompanyGunnerTest, KillForgetsTheRankTheCandidacyAndTheElection)
{
    auto chief = Citizen("Chief", Group::Gunner);
    auto other = Citizen("Other", Group::Gunner);
    gunners->AddMember(chief);
    gunners->AddMember(other);
    // The chief is entered in all three places that Kill has to clear: the ranking, the candidates
    // and the election.
    gunners->RankCandidate()->push_back(ManID(chief));
    gunners->SetNextChief(chief);
    ASSERT_TRUE(gunners->NextChiefId());

    gunners->SetIsChanged(false);
    // The citizens stay alive in this test, so the empty second place shows that Kill itself takes
    // the entry out of the ranking.
    gunners->Kill(other.get());
    EXPECT_TRUE(gunners->IsChanged());
    EXPECT_TRUE(gunners->NextChiefId()) << "another gunner's death keeps the elected chief";
    EXPECT_EQ(gunners->Member(2), nullptr);

    // With the last gunner gone the ranking is empty again, and CurrentMembers returns none.
    gunners->Kill(chief.get());
    EXPECT_FALSE(gunners->NextChiefId());
    EXPECT_FALSE(gunners->IsCandidate(chief.get()));
    EXPECT_FALSE(gunners->CurrentMembers());
}

TEST_F(CompanyGunnerTest, SetNextChiefIgnoresNull)
{
    auto chief = Citizen("Chief");
    gunners->SetNextChief(chief);
    // A null citizen leaves the earlier choice in place instead of clearing it; clearing goes
    // through SetNextChiefId with an empty value.
    gunners->SetNextChief(nullptr);
    ASSERT_TRUE(gunners->NextChiefId());
    EXPECT_EQ(gunners->NextChiefId()->Who(), chief->ManId());
}

TEST_F(CompanyGunnerTest, ScanDeputyPrefersTheElectedChiefUnlessHeChairsTheCouncil)
{
    auto top = Citizen("Top", Group::Gunner);
    auto second = Citizen("Second", Group::Gunner);
    gunners->AddMember(top);
    gunners->AddMember(second);
    // A day well before the end of the year, so that the scan reads the current ranking; on the
    // last day the farmers' test further down sees it turn to next year's.
    SetDay(12);
    EXPECT_EQ(gunners->ScanDeputy({}), top) << "without an elected chief: the ranking's deputy";

    // The elected chief is a commoner without a rank, so the answer cannot come from the ranking.
    auto elected = Citizen("Elected", Group::People);
    gunners->SetNextChief(elected);
    EXPECT_EQ(gunners->ScanDeputy({}), elected);
    EXPECT_EQ(gunners->ScanDeputy({elected}), elected) << "the elected chief is not checked against disables";

    // The elected chief chairs the council: he is passed over in the ranking as well.
    gunners->SetNextChief(top);
    // Top is now both elected and stored as chairperson. The election is passed over, and because
    // the failed chief is also left out of the ranking's scan, the second gunner is the deputy.
    WorldData::Companys()->Leaders->SetStoredLeader(ManID(top));
    EXPECT_EQ(gunners->ScanDeputy({}), second);

    gunners->SetNextChief(elected);
    // Top is still the stored chairperson here and is returned all the same: that check applies to
    // the elected chief alone. The list of disabled citizens works the other way, on the ranking
    // and not on the elected.
    Kill(elected);
    EXPECT_EQ(gunners->ScanDeputy({}), top) << "a dead elected chief; the ranking's scan does not ask the council";
    EXPECT_EQ(gunners->ScanDeputy({top}), second);
}

TEST_F(CompanyGunnerTest, DietMemberPassesOverTheDeadTheChairpersonAndThePresident)
{
    SetDay(10);
    auto dead = Citizen("Dead", Group::Gunner);
    Kill(dead);
    auto chair = Citizen("Chair", Group::Gunner);
    // The chairperson is known by a job title, the president by the leader stored in the company
    // leaders. The test needs both, as each is a separate reason to be passed over.
    HumanDataTestAccess::jobTitle(*chair) = std::make_shared<JobTitle>(JobTitle::Index::Chairperson);
    auto president = Citizen("President", Group::Gunner);
    WorldData::Companys()->Leaders->SetStoredLeader(ManID(president));
    ASSERT_TRUE(WorldData::Companys()->Leaders->TestPresident(president.get()));
    auto member = Citizen("Member", Group::Gunner);
    // The order matters for the numbers below: dead at 0, chair at 1, president at 2, member at 3.
    // The same four join the farmers, whose Add takes them although their group is Gunner.
    for (const auto& man : {dead, chair, president, member}) {
        gunners->AddMember(man);
        farmers->Add(man);
    }

    EXPECT_EQ(gunners->DietMember(), member);
    EXPECT_EQ(farmers->DietMember(), member);
    // The argument is how many entries from the front are looked at, not how many living ones.
    // Three cover the dead, the chair and the president, who are all refused; the fourth reaches
    // the member.
    EXPECT_EQ(gunners->RankData()->DietMember(3), nullptr) << "only the first three entries are asked";
    EXPECT_EQ(gunners->RankData()->DietMember(4), member);
    EXPECT_EQ(gunners->RankData()->DietMember(0), nullptr);

    WorldData::Companys()->Leaders->SetStoredLeader(std::nullopt);
    // With no stored leader the third entry becomes eligible, so the same limit of 3 now finds
    // somebody. The chair is still passed over because of the job title.
    EXPECT_EQ(gunners->RankData()->DietMember(3), president) << "no longer president";
}

TEST_F(CompanyGunnerTest, FarmersGetMemberIndexesTheListAndAddStopsAtThirtyThree)
{
    EXPECT_EQ(farmers->GetMember(0), nullptr);
    std::vector<std::shared_ptr<HumanData>> ranked;
    // The farmers have 33 places, so Add returns 0 to 32 and the next farmer gets -1.
    for (int32_t i = 0; i < CompanyFarmer::totalCount; ++i) {
        ranked.push_back(Citizen("F" + std::to_string(i), Group::Farmer));
        farmers->SetIsChanged(false);
        EXPECT_EQ(farmers->Add(ranked.back()), i);
        EXPECT_TRUE(farmers->IsChanged());
    }
    EXPECT_EQ(farmers->Add(Citizen("Extra", Group::Farmer)), -1);
    Kill(ranked[0]);
    // GetMember is a plain index from 0 into the list, unlike the gunners' Member, which counts
    // the living from 1. After the death Leader skips to ranked[1], AllMembers keeps 33 names and
    // CountLifeMember drops to 32.
    EXPECT_EQ(farmers->GetMember(0), ranked[0]) << "the list holds dead members";
    EXPECT_EQ(farmers->GetMember(32), ranked[32]);
    EXPECT_EQ(farmers->GetMember(33), nullptr);
    EXPECT_EQ(farmers->GetMember(-1), nullptr);
    EXPECT_EQ(farmers->Leader(), ranked[1]);
    ASSERT_TRUE(farmers->AllMembers());
    EXPECT_EQ(farmers->AllMembers()->size(), 33u);
    EXPECT_EQ(farmers->CountLifeMember(), 32);
}

TEST_F(CompanyGunnerTest, FarmersDeputyAndShopMan)
{
    auto leader = Citizen("Leader", Group::Farmer);
    auto successor = Citizen("Successor", Group::People);
    farmers->Add(leader);
    // Next year's ranking is an optional map from rank to id. It is filled by hand here, so that
    // this year and next have different first names.
    farmers->RankData()->Next().emplace().insert_or_assign(0, ManID(successor));
    SetDay(28);
    EXPECT_EQ(farmers->ScanDeputy({}), leader);
    // The leader is the only farmer ranked this year, so disabling him leaves nobody.
    EXPECT_EQ(farmers->ScanDeputy({leader}), nullptr);
    SetDay(29);
    EXPECT_EQ(farmers->ScanDeputy({}), successor) << "the last day of the year uses next year's ranking";
    ASSERT_EQ(farmers->NextMembers().size(), 1u);

    EXPECT_EQ(farmers->ShopMan(), nullptr);
    // The shop man is stored as an id apart from the ranking; here he is a commoner who holds no
    // current rank. An id that no longer resolves gives null instead of a citizen.
    farmers->SetShopManId(ManID(successor));
    EXPECT_EQ(farmers->ShopMan(), successor);
    EXPECT_TRUE(farmers->IsShopMan(successor.get()));
    farmers->SetShopManId(ManID(987654u));
    EXPECT_EQ(farmers->ShopMan(), nullptr) << "a shop man who left the kingdom";
}

// Next year's knights and their next chief: in the days after a cup the first knight of the
// list is the next chief, whatever the tournament said.
class NextChiefTest : public CompanyGunnerTest {
protected:
    // Two knights are set up by different routes: one becomes the knights' next chief as the first
    // of their list, the other stands in the cached list of next year's knights. The company rules
    // must pass over both. Day 3 of 194, the year after cup year 193, makes the first route hold.
    void SetUp() override
    {
        CompanyGunnerTest::SetUp();
        knights = WorldData::Companys()->Knights.get();
        ASSERT_NE(knights, nullptr);
        SetDay(3, 194);
        knightChief = Citizen("KnightChief", Group::Knight);
        nextKnight = Citizen("NextKnight", Group::Knight);
        knights->ListKnightsId().emplace().push_back(ManID(knightChief));
        knights->CacheNextList() = std::vector<std::optional<ManID>>{ManID(nextKnight)};
        // Checked here because the tests below would lose their meaning if knightChief were not
        // really the next chief.
        ASSERT_EQ(knights->NextChief(), knightChief);
    }

    // Replaces any earlier ranking for next year; the position in the list becomes the rank,
    // starting at 0. It takes the optional itself, so it serves the gunners and the farmers alike.
    static void Rank(std::optional<RankManager::Ranking>& next, const std::vector<std::shared_ptr<HumanData>>& list)
    {
        next.emplace();
        for (size_t i = 0; i < list.size(); ++i) {
            next->insert_or_assign(static_cast<int32_t>(i), ManID(list[i]));
        }
    }

    CompanyKnight* knights = nullptr;
    std::shared_ptr<HumanData> knightChief;
    std::shared_ptr<HumanData> nextKnight;
};

TEST_F(NextChiefTest, TheGunnersPassOverNextYearsKnightsTheImmovableAndThePlayer)
{
    auto dead = Citizen("Dead");
    Kill(dead);
    auto child = Citizen("Child", Group::People, 4);
    auto player = Citizen("Player");
    HumanData::SetPlayerId(player->ManId());
    auto good = Citizen("Good", Group::Gunner);
    // Each name before Good fails for a reason of its own: dead, the knights' next chief, a knight
    // of next year, a child, and a player who is not a gunner. Dropping one of the checks would
    // return that name instead.
    Rank(gunners->RankData()->Next(), {dead, knightChief, nextKnight, child, player, good});

    EXPECT_EQ(gunners->RankData()->NextChief(false), good);
    EXPECT_EQ(gunners->NextChief(), good) << "no elected chief: the ranking's";
    // The player stands at rank 4, ahead of Good at 5, so once the group fits the scan stops
    // there.
    player->SetCompany(Group::Gunner);
    EXPECT_EQ(gunners->RankData()->NextChief(false), player) << "a player who is a gunner may lead them";

    gunners->RankData()->Next().reset();
    EXPECT_EQ(gunners->NextChief(), nullptr) << "no ranking prepared, nobody elected";
}

TEST_F(NextChiefTest, TheElectedChiefLeadsWhileTheRegistryLetsHimMove)
{
    auto ranked = Citizen("Ranked", Group::Gunner);
    Rank(gunners->RankData()->Next(), {ranked});
    // Elected is not in next year's ranking, so each answer below shows whether it came from the
    // election or from the ranking.
    auto elected = Citizen("Elected", Group::Gunner);
    gunners->SetNextChief(elected);
    EXPECT_EQ(gunners->NextChief(), elected);

    // Crowning the elected chief takes away the leading place without touching the stored
    // election; NextChief asks again at each call and falls back to the ranking.
    Info().KingData()->Chain().NewGeneration(elected->ManId());
    ASSERT_TRUE(elected->IsKing());
    EXPECT_EQ(gunners->NextChief(), ranked) << "a king may not lead the gunners";

    // The child is a gunner, so the group cannot be the reason for the refusal.
    auto child = Citizen("Child", Group::Gunner, 4);
    gunners->SetNextChief(child);
    EXPECT_EQ(gunners->NextChief(), ranked);
}

TEST_F(NextChiefTest, TheFarmersAlsoPassOverTheGunnersOfNextYearButNotThePlayer)
{
    auto gunChief = Citizen("GunChief", Group::Farmer);
    auto gunRanked = Citizen("GunRanked", Group::Farmer);
    auto player = Citizen("Player", Group::Farmer);
    HumanData::SetPlayerId(player->ManId());
    auto good = Citizen("Good", Group::Farmer);
    // One gunner is next year's by election and the other by ranking; the farmers must pass over
    // both kinds, although both are farmers today.
    gunners->SetNextChief(gunChief);
    Rank(gunners->RankData()->Next(), {gunRanked});
    Rank(farmers->RankData()->Next(), {knightChief, nextKnight, gunChief, gunRanked, player, good});

    EXPECT_EQ(farmers->NextChief(), player) << "the farmers' rule does not pass over the player";

    // The same ranking read by the gunners' rule takes the gunners' own chief.
    EXPECT_EQ(farmers->RankData()->NextChief(false), gunChief);
}

TEST_F(NextChiefTest, TheShortListSkipsNextYearsKnightsAndHoldsFour)
{
    EXPECT_FALSE(gunners->VoteMember()) << "no ranking prepared";
    auto dead = Citizen("Dead");
    Kill(dead);
    Rank(gunners->RankData()->Next(), {dead});
    // An attempt that finds nobody is not kept, since the call after the next ranking does build a
    // list.
    EXPECT_FALSE(gunners->VoteMember()) << "no living member next year";
    EXPECT_EQ(gunners->GetVoteMember(0), nullptr);

    std::vector<std::shared_ptr<HumanData>> names;
    for (int32_t i = 0; i < 5; ++i) {
        names.push_back(Citizen("V" + std::to_string(i), Group::Gunner));
    }
    // Dead, knightChief and nextKnight are skipped without using up a place, so the four places go
    // to V0, V1, V2 and V3, and V4 is left over.
    Rank(gunners->RankData()->Next(), {dead, knightChief, names[0], nextKnight, names[1], names[2], names[3], names[4]});
    // A reference to the company's own stored list, not a copy.
    const CompanyGunner::HumanList& list = gunners->VoteMember();
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::shared_ptr<HumanData>>{names[0], names[1], names[2], names[3]}));
    EXPECT_EQ(gunners->GetVoteMember(3), names[3]);
    EXPECT_EQ(gunners->GetVoteMember(4), nullptr);
    EXPECT_EQ(gunners->GetVoteMember(-1), nullptr);

    // The new ranking holds only V4, yet V0 still answers. The kept list gives way when
    // SetupNewYear resets it.
    Rank(gunners->RankData()->Next(), {names[4]});
    EXPECT_EQ(gunners->GetVoteMember(0), names[0]) << "the short list is built once";
}

// The gunner leader's house from the shipped area table, lived in by the master's household,
// a child of his who married, and a lodger.
class GunnerHouseTest : public CompanyGunnerTest {
protected:
    void SetUp() override
    {
        // The shipped table can be read only when the root and the loader are in place, so both
        // come before the reset and the base set-up.
        engine::Resources::SetRoot("");
        engine::GameObject::Create("GameSystem")->AddComponent<ResourceLoad>();
        AreaData::Reset();
        CompanyGunnerTest::SetUp();
        house = AreaData::GunnerLeaderHomes();
        // Stops here if the table gives no usable house, as the comparisons with it would then
        // prove nothing.
        ASSERT_TRUE(AreaNameExt::IsEnable(house));
    }
    void TearDown() override
    {
        AreaData::Reset();
        CompanyGunnerTest::TearDown();
    }

    // Constructed before SetUp and destroyed after TearDown, so it is there for the whole life of
    // the objects created in between.
    engine::Runtime runtime;
    AreaName house = AreaName::unknown;
};

TEST_F(GunnerHouseTest, OnlyLodgersWithoutTiesToTheMasterMustLeave)
{
    auto master = Citizen("Master", Group::Gunner, 40, 901);
    auto wife = Citizen("Wife", Group::People, 40, 902);
    auto home = Household(300, master, wife);
    home->ChangeHome(house);
    // The children carry family id 300, the number of the master's household, and are added to it;
    // that makes the master their parent.
    auto son = Citizen("Son", Group::People, 18, 300);
    home->AddChild(son->ManId());
    auto daughter = Citizen("Daughter", Group::People, 20, 300);
    home->AddChild(daughter->ManId());
    auto sonInLaw = Citizen("SonInLaw", Group::People, 20, 903);
    // The daughter founds a household of her own in the same house. Her husband has no direct tie
    // to the master and may stay only through her.
    Household(500, daughter, sonInLaw)->ChangeHome(house);
    auto lodger = Citizen("Lodger", Group::People, 20, 904);
    Household(400, lodger)->ChangeHome(house);
    auto away = Citizen("Away", Group::People, 20, 905);
    Household(600, away);
    // These checks guard the refusals below: a citizen who lived elsewhere would also get false,
    // and the family rules would go untested.
    ASSERT_EQ(son->HomeArea(), house);
    ASSERT_EQ(sonInLaw->HomeArea(), house);
    ASSERT_TRUE(son->IsParentID(master->ManId()));

    EXPECT_FALSE(gunners->TestGunTopHouse(lodger.get())) << "no leader: nobody must leave";
    gunners->AddMember(master);

    // The lodger is the counterpart to all the others: the same house, but neither kinship nor
    // marriage to the master's family.
    EXPECT_TRUE(gunners->TestGunTopHouse(lodger.get()));
    EXPECT_FALSE(gunners->TestGunTopHouse(wife.get())) << "married to the master";
    EXPECT_FALSE(gunners->TestGunTopHouse(master.get()));
    EXPECT_FALSE(gunners->TestGunTopHouse(son.get())) << "a child of the master";
    EXPECT_FALSE(gunners->TestGunTopHouse(daughter.get()));
    EXPECT_FALSE(gunners->TestGunTopHouse(sonInLaw.get())) << "married to a child of the master";
    EXPECT_FALSE(gunners->TestGunTopHouse(away.get())) << "lives elsewhere";
    EXPECT_FALSE(gunners->TestGunTopHouse(nullptr));
}


TEST_F(CompanyGunnerTest, AMotherOfTodayLeadsTheGunnersAndFarmersOnlyAtTheTurnOfTheYear)
{
    using Label = ScheduleSystem::EventLabel;
    const uint32_t haveBaby = static_cast<uint32_t>(HumanData::humanFlags::HaveBaby);
    const uint32_t critical = static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
    struct Case {
        Label event;
        uint32_t firstFlags;
        bool firstLeads;
    };
    // The first gunner and the first farmer carry the flags, the second ones none. Either company
    // accepts the mother at the other's turn-of-year event too, while the critically ill are
    // passed over even then. The row without flags shows that the first normally leads.
    const Case cases[] = {
        {Label::GunnerNewYear, haveBaby, true},  {Label::FarmerYearEnd, haveBaby, true},
        {Label::MarriagePartA, haveBaby, false}, {Label::KnightCup1, haveBaby, false},
        {Label::GunnerNewYear, critical, false}, {Label::MarriagePartA, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        // Sets up a new world for each case and fetches the company pointers again. Without it the
        // gunners of the earlier cases would still be ranked, and AddMember would not return 0 and
        // 1.
        SetUp();
        const auto gunner = Citizen("G0", Group::Gunner);
        const auto second = Citizen("G1", Group::Gunner);
        ASSERT_EQ(gunners->AddMember(gunner), 0);
        ASSERT_EQ(gunners->AddMember(second), 1);
        const auto farmer = Citizen("F0", Group::Farmer);
        const auto farmerTwo = Citizen("F1", Group::Farmer);
        ASSERT_GE(farmers->Add(farmer), 0);
        ASSERT_GE(farmers->Add(farmerTwo), 0);
        gunner->setHumanFlags(c.firstFlags);
        farmer->setHumanFlags(c.firstFlags);
        EXPECT_EQ(gunners->EventLifeLeader(c.event), c.firstLeads ? gunner : second);
        EXPECT_EQ(farmers->EventLifeLeader(c.event), c.firstLeads ? farmer : farmerTwo);
    }
}

} // namespace
} // namespace kingdom::company_gunner_test
