// Tests of the striker families: heads, successors, next successors, the choice of a successor, the household rule they keep, the league's winner and its final's rewards, the council answers, and the strikers' record.
#include <gtest/gtest.h>

#include "people/citizen/HumanDataTestAccess.h"

#include "battle/WinLossRecord.h"
#include "master/Master.h"
#include "master/MasterDistribution.h"
#include "society/EarnedPoints.h"

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/GenerationData.h"
#include "society/KingData.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "core/util/EnumUtility.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_striker_test {
namespace {
using Group = HumanData::Group;

// Builds worlds of striker families and drives CompanyStriker through them, fixture upon fixture:
// this one brings up the world and its striker registry, StrikerKingdomTest adds two families with
// their households, StrikerLeagueTest four bare heads entered in the league,
// StrikerLeagueFinalTest the prizes. The tests then alter people directly and ask the registry
// again. Marking a person dead with the fixture's Kill does not update the registry's list;
// strikers->Kill does that as a separate, later step.
class CompanyStrikerTest : public testing::WorldFixture {
protected:
    // The base fixture goes first because it builds the world whose company registry is read next.
    // The fatal check keeps a test body from running on a null registry.
    void SetUp() override
    {
        WorldFixture::SetUp();
        strikers = WorldData::Companys()->Strikers.get();
        ASSERT_NE(strikers, nullptr);
    }

    // A citizen of that age born into the household (0: none), of the group.
    std::shared_ptr<HumanData> Citizen(const std::string& name, int32_t age, uint32_t familyId, Group group,
                                       int32_t extraDays = 0)
    {
        // Ages are handed on in days, 30 to the year: Elder, 4 years and 10 extra days, gets 4 *
        // 30 + 10 = 130 and Younger 90. The extra days order people of the same year, as with
        // GrandElder's 95 against GrandYounger's 90, so that the eldest child is beyond doubt.
        auto man = AddCitizen(name, familyId, age * 30 + extraDays);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }

    // Borrowed: the world's company registry keeps ownership.
    CompanyStriker* strikers = nullptr;
};

// A striker head with a wife and two children at home, a second family whose successor has two
// children of its own, and a commoner.
class StrikerKingdomTest : public CompanyStrikerTest {
protected:
    // Homes and children are complete before the families are entered at the end, because a
    // strikerFamily built from the head's id alone chooses its successor at that moment. Entered
    // earlier, the first family would start without one.
    void SetUp() override
    {
        CompanyStrikerTest::SetUp();
        // Adults come from households of birth that no longer exist: they have no recorded parents.
        head = Citizen("Head", 20, 901, Group::Striker);
        wife = Citizen("Wife", 19, 902, Group::Striker);
        auto home = Household(100, head, wife);
        elder = Citizen("Elder", 4, 100, Group::Striker, 10);
        younger = Citizen("Younger", 3, 100, Group::Striker);
        home->AddChild(elder->ManId());
        home->AddChild(younger->ManId());

        // HeadTwo gets no household here, so he has neither spouse nor child at home; tests that
        // need a home for him create household 300.
        head2 = Citizen("HeadTwo", 30, 903, Group::Striker);
        heir = Citizen("Heir", 12, 904, Group::Striker);
        auto heirHome = Household(200, heir, Citizen("HeirWife", 12, 908, Group::Striker));
        grandElder = Citizen("GrandElder", 3, 200, Group::Striker, 5);
        grandYounger = Citizen("GrandYounger", 3, 200, Group::Striker);
        heirHome->AddChild(grandElder->ManId());
        heirHome->AddChild(grandYounger->ManId());

        commoner = Citizen("Commoner", 20, 905, Group::People);

        strikers->ListStrikerId()->emplace_back(head->ManId());
        // Two ids name the successor outright, so Heir stands although he is no child in a
        // household of HeadTwo.
        strikers->ListStrikerId()->emplace_back(head2->ManId(), heir->ManId());
    }

    std::shared_ptr<HumanData> head, wife, elder, younger, head2, heir, grandElder, grandYounger, commoner;
};

// Puts each role question to each kind of person in the fixture. A top striker is a head or a
// successor; the successor's eldest is only next in line and does not count as one.
TEST_F(StrikerKingdomTest, FamilyQueriesByRole)
{
    ASSERT_EQ(strikers->ListStrikerId()->at(0).SuccessorId(), elder->ManId()) << "the eldest child at home succeeds";
    struct Case {
        const char* who;
        HumanData* man;
        bool patriarch, successor, nextSuccessor, topStriker;
    };
    const std::vector<Case> cases = {
        {"head", head.get(), true, false, false, true},
        {"second head", head2.get(), true, false, false, true},
        {"successor", elder.get(), false, true, false, true},
        {"younger child", younger.get(), false, false, false, false},
        {"named successor", heir.get(), false, true, false, true},
        {"successor's eldest", grandElder.get(), false, false, true, false},
        {"successor's younger", grandYounger.get(), false, false, false, false},
        {"wife", wife.get(), false, false, false, false},
        {"commoner", commoner.get(), false, false, false, false},
        {"nobody", nullptr, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strikers->IsPatriarch(c.man), c.patriarch) << c.who;
        EXPECT_EQ(strikers->IsLeader(c.man), c.patriarch) << c.who;
        EXPECT_EQ(strikers->IsSuccessor(c.man), c.successor) << c.who;
        EXPECT_EQ(strikers->IsNextSuccessor(c.man), c.nextSuccessor) << c.who;
        // The null row tests the registry's pointer overloads; the calls made on the man himself
        // must be left out for it.
        if (c.man) {
            EXPECT_EQ(c.man->IsTopStriker(), c.topStriker) << c.who;
            EXPECT_EQ(strikers->IsNextSuccessor(c.man->ManId()), c.nextSuccessor) << c.who;
        }
    }
    // Both heads live, so the count is 2. Leader, teacher and captain go by place in the list: the
    // first head is leader and captain, the second is teacher.
    EXPECT_EQ(strikers->CountLifeMember(), 2);
    EXPECT_EQ(strikers->Leader(), head);
    EXPECT_EQ(strikers->Teacher(), head2);
    EXPECT_TRUE(strikers->IsCaptain(head.get()));
    EXPECT_FALSE(strikers->IsCaptain(head2.get()));
}

// The heads come first in ranking order, then the others in the order SetUp created them. Of the
// nine strikers two drop out, which leaves the seven expected; the commoner is in another group.
TEST_F(StrikerKingdomTest, TheFamilyListIsTheHeadsThenTheOtherLivingStrikers)
{
    // The second family heads the ranking; a dead striker and an arena opponent are left out.
    std::swap(strikers->ListStrikerId()->at(0), strikers->ListStrikerId()->at(1));
    Kill(younger);
    grandYounger->SetIsEnemyPvP(true);
    const std::shared_ptr<HumanData> heirWife = heir->GetHusband();
    // GetHusband gives the spouse of either sex, here the heir's wife, for whom the fixture keeps
    // no field.
    ASSERT_NE(heirWife, nullptr);
    EXPECT_EQ(Ids(strikers->ListFamilyStrikers()), Ids({head2, head, wife, elder, heir, heirWife, grandElder}));
}

// Inherit takes the old family out and appends a new one. The list goes from (Head, HeadTwo)
// through (HeadTwo, Head) after the swap to (Head, Heir). Had the family not been moved to the
// front first, a replacement in place would look the same as an append.
TEST_F(StrikerKingdomTest, AHeadHandsTheFamilyOnToTheEndOfTheRanking)
{
    // A home apart from the one the fixture's households share, so that the heir's HomeArea below
    // proves a move.
    Household(300, head2)->ChangeHome(AreaName::area_castletown_2_1_1F);
    std::swap(strikers->ListStrikerId()->at(0), strikers->ListStrikerId()->at(1));
    strikers->Inherit(head2, heir);
    ASSERT_EQ(strikers->ListStrikerId()->size(), 2u);
    EXPECT_EQ(strikers->ListStrikerId()->at(0).LeaderId(), head->ManId());
    EXPECT_EQ(strikers->ListStrikerId()->at(1).LeaderId(), heir->ManId()) << "the new family goes last";
    // The new family chooses its own successor among the heir's children, so GrandElder steps up
    // from next in line.
    EXPECT_EQ(strikers->ListStrikerId()->at(1).SuccessorId(), grandElder->ManId());
    EXPECT_EQ(head2->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::StrikerHonorary));
    EXPECT_EQ(heir->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::StrikerLeader));
    EXPECT_EQ(heir->HomeArea(), AreaName::area_castletown_2_1_1F) << "the heir moves into the family's home";

    // Somebody who heads no family has nothing to hand on.
    const uint8_t job = wife->CurrentJob();
    // The commoner is in no family, so the list, the wife's role and her job, read beforehand,
    // must all stay as they were.
    strikers->Inherit(commoner, wife);
    EXPECT_EQ(strikers->ListStrikerId()->size(), 2u);
    EXPECT_FALSE(strikers->IsPatriarch(wife.get()));
    EXPECT_EQ(wife->CurrentJob(), job);
}

// The two overloads ask different things: by person the striker group counts, by id a listed and
// living head is enough. The steps below break one condition at a time while the list itself stays
// as SetUp left it.
TEST_F(StrikerKingdomTest, TheRolesNeedTheStrikerGroupAndALivingPerson)
{
    // A head who left the strikers is no longer their patriarch by person, though the id still is.
    head->SetCompany(Group::People);
    EXPECT_FALSE(strikers->IsPatriarch(head.get()));
    EXPECT_TRUE(strikers->IsPatriarch(head->ManId()));
    EXPECT_FALSE(head->IsTopStriker());

    Kill(heir);
    ASSERT_FALSE(heir->IsLiving());
    EXPECT_FALSE(strikers->IsSuccessor(heir->ManId()));
    // The next successor is reached through a living successor, so GrandElder loses the role
    // although he himself is alive.
    EXPECT_FALSE(strikers->IsNextSuccessor(grandElder.get())) << "a dead successor's children are nobody's next";

    Kill(head2);
    EXPECT_FALSE(strikers->IsPatriarch(head2->ManId()));
    // Head still counts although he left the group, because the count goes by living heads of
    // listed families. HeadTwo is dead, which leaves 1.
    EXPECT_EQ(strikers->CountLifeMember(), 1);
    EXPECT_EQ(strikers->Teacher(), head2) << "the list still holds the dead head until it is cleaned up";
}

// Who is next in line follows from the successor's household at the time of asking, so
// GrandYounger takes the role without any call to strikers->Kill.
TEST_F(StrikerKingdomTest, TheNextSuccessorPassesToTheNextChildWhenTheEldestDies)
{
    Kill(grandElder);
    EXPECT_TRUE(strikers->IsNextSuccessor(grandYounger.get()));
    EXPECT_FALSE(strikers->IsNextSuccessor(grandElder->ManId())) << "only the living are looked up by id";
}

// The search goes by home area, not by blood: it gives a head who lives where the person lives, or
// null when nobody is passed or no head lives there.
TEST_F(StrikerKingdomTest, ScanMyLeaderFindsTheHeadOfTheHouse)
{
    EXPECT_EQ(strikers->ScanMyLeader(younger.get()), head) << "the household's home is the head's";
    EXPECT_EQ(strikers->ScanMyLeader(nullptr), nullptr);
    // Every household of the fixture shares one home: the first family's head is found first.
    EXPECT_EQ(strikers->ScanMyLeader(grandYounger.get()), head);
    // The household must move away first, since the fixture's shared home would lead to Head
    // again.
    Household(300, commoner)->ChangeHome(AreaName::area_castletown_1_2_1F);
    EXPECT_EQ(strikers->ScanMyLeader(commoner.get()), nullptr);
}

TEST_F(StrikerKingdomTest, SetSuccessorTakesOnlyASingleLivingChildOfTheHead)
{
    // A reference into the list, so no family may be added or removed while the test uses it.
    CompanyStriker::strikerFamily& family = strikers->ListStrikerId()->at(0);
    EXPECT_FALSE(family.SetSuccessor(commoner)) << "not the head's child";
    EXPECT_FALSE(family.SetSuccessor(nullptr));
    EXPECT_TRUE(family.SetSuccessor(younger));
    EXPECT_EQ(family.SuccessorId(), younger->ManId());
    Household(300, younger, commoner);
    // Younger is still the recorded successor at this point; the marriage alone makes SetSuccessor
    // turn him down.
    EXPECT_FALSE(family.SetSuccessor(younger)) << "a married child is refused";
}

// The families here are local objects outside the registry's list, so only their own choice of a
// successor is on trial. Elder has no children, which sends the choice on to the children of
// household 100, where Elder was born.
TEST_F(StrikerKingdomTest, CleanSuccessorFallsBackToYoungBrothersAndSisters)
{
    // The eldest child as head of a family without children: a young brother at home succeeds,
    // an adult one only when adults are admitted.
    CompanyStriker::strikerFamily young(elder->ManId());
    EXPECT_EQ(young.SuccessorId(), younger->ManId());

    // Built while Younger still lives, so it begins with him as successor; his death below leaves
    // an entry that CleanSuccessor has to replace.
    CompanyStriker::strikerFamily adults(elder->ManId());
    auto grown = Citizen("Grown", 9, 100, Group::Striker);
    ASSERT_TRUE(WorldData::FindFamily(100)->AddChild(grown->ManId()));
    Kill(younger);
    // Grown, at 9 years, counts as an adult. With false nobody is left, so the result is false and
    // the id is cleared to 0; with true Grown is accepted.
    EXPECT_FALSE(adults.CleanSuccessor(false));
    EXPECT_EQ(adults.SuccessorId(), 0u);
    EXPECT_TRUE(adults.CleanSuccessor(true));
    EXPECT_EQ(adults.SuccessorId(), grown->ManId());
}

// ChangeLeader must refuse where the leader holds a striker role or the crown, and otherwise put
// the partner in the leader's place.
TEST_F(StrikerKingdomTest, AHouseholdKeepsAStrikerLeader)
{
    // The head, the named successor and the successor's eldest keep their houses; a commoner's
    // household swaps leaders.
    auto nextHome = Household(400, grandElder, Citizen("Bride", 10, 906, Group::People));
    auto plain = Household(500, commoner, Citizen("Partner", 20, 907, Group::People));
    struct Case {
        const char* what;
        std::shared_ptr<FamilyData> family;
        bool changes;
    };
    const std::vector<Case> cases = {
        {"patriarch", WorldData::FindFamily(100), false},
        {"successor", WorldData::FindFamily(200), false},
        {"next successor", nextHome, false},
        {"commoner", plain, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.family) << c.what;
        // Both ids are read before the call, since a successful change alters them and the
        // comparison would then set the new state against itself.
        const uint32_t leader = c.family->Leader();
        const uint32_t partner = c.family->Husband();
        if (partner == 0) {
            continue;
        }
        EXPECT_EQ(c.family->ChangeLeader(partner), c.changes) << c.what;
        EXPECT_EQ(c.family->Leader(), c.changes ? partner : leader) << c.what;
    }
    // The king's household keeps its leader too.
    Info().KingData()->Chain().NewGeneration(plain->Leader());
    // The loop has already changed this household, so the person made king is Partner, its present
    // leader. Without the crown the change back would be allowed, as neither of the two is a
    // striker.
    EXPECT_FALSE(plain->ChangeLeader(plain->Husband()));
}

// A death takes two steps here: Kill marks the person dead, then strikers->Kill repairs the list.
// The list starts as (Head, Elder), (HeadTwo, Heir), (Lone, 0).
TEST_F(StrikerKingdomTest, ADeadHeadHandsTheFamilyOnAndADeadSuccessorIsChosenAgain)
{
    using Heads = std::vector<std::pair<uint32_t, uint32_t>>;
    // Reduces the list to pairs of head id and successor id, 0 for none, so that one comparison
    // covers order, heads and successors.
    const auto heads = [this] {
        Heads out;
        for (const auto& family : *strikers->ListStrikerId()) {
            out.emplace_back(family.LeaderId(), family.SuccessorId());
        }
        return out;
    };
    auto lone = Citizen("Lone", 40, 906, Group::Striker);
    // Lone has no spouse and no child, so the choice made on construction finds nobody and leaves
    // 0.
    strikers->ListStrikerId()->emplace_back(lone->ManId());
    ASSERT_EQ(strikers->ListStrikerId()->front().SuccessorId(), elder->ManId());

    // The successor is still a child: the living wife heads the family, appended at the end.
    Kill(head);
    // Cleared so that the flag seen below can only come from strikers->Kill.
    strikers->SetIsChanged(false);
    strikers->Kill(head.get());
    EXPECT_TRUE(strikers->IsChanged());
    // Elder is 4 years old and too young to lead, so Wife takes over and Elder remains successor.
    // The dead head's entry goes and hers is appended, which brings HeadTwo to the front.
    EXPECT_EQ(heads(), (Heads{{head2->ManId(), heir->ManId()}, {lone->ManId(), 0}, {wife->ManId(), elder->ManId()}}));

    // An adult successor heads the family and chooses his own eldest child.
    Kill(head2);
    strikers->Kill(head2.get());
    // Heir is old enough at 12. His new entry goes behind Wife's, and GrandElder rises from next
    // in line to successor.
    EXPECT_EQ(heads(), (Heads{{lone->ManId(), 0}, {wife->ManId(), elder->ManId()}, {heir->ManId(), grandElder->ManId()}}));

    // A dead successor is replaced by the head's next choice.
    Kill(grandElder);
    strikers->Kill(grandElder.get());
    // This time only the successor changes; the family keeps its head and its place.
    EXPECT_EQ(strikers->ListStrikerId()->back().SuccessorId(), grandYounger->ManId());

    // A head without successor or spouse takes the family with him; an outsider changes nothing.
    Kill(lone);
    strikers->Kill(lone.get());
    strikers->Kill(commoner.get());
    EXPECT_EQ(heads(), (Heads{{wife->ManId(), elder->ManId()}, {heir->ManId(), grandYounger->ManId()}}));
}

// Checks the record in three ways: its leading bytes, a load and save that must give the same
// bytes, and the answers of a loaded registry.
TEST_F(StrikerKingdomTest, TheStrikersRecordRoundTrips)
{
    strikers->League()->AddEntry(head.get());
    const std::vector<uint8_t> bytes = SavedRecord(*strikers);
    // The count and two families of two 4-byte ids take 1 + 2 * 8 = 17 bytes. The fatal check
    // keeps the indexing below inside the vector.
    ASSERT_GE(bytes.size(), 17u);
    EXPECT_EQ(bytes[0], 2) << "two families";
    // Joins the id lowest byte first: 5, 1, 0, 0 would give 5 + 256 = 261. The top byte is made
    // unsigned before the shift, so that a value of 128 or more does not run into the sign bit of
    // int.
    const uint32_t firstLeader = bytes[1] | bytes[2] << 8 | bytes[3] << 16 | static_cast<uint32_t>(bytes[4]) << 24;
    EXPECT_EQ(firstLeader, head->ManId());
    EXPECT_EQ(ResaveRecord<CompanyStriker>(bytes), bytes);

    // Load5792 takes no argument and reads through the save manager, so the bytes have to be
    // opened there first.
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<CompanyStriker> back = CompanyStriker::Load5792();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsChanged()) << "a read striker registry stays marked changed";
    // The record holds ids, which are resolved in the world still running, so the same person
    // object comes back.
    EXPECT_EQ(back->Leader(), head);
    EXPECT_TRUE(back->IsSuccessor(elder.get()));
    EXPECT_TRUE(back->League()->IsEntry(head.get()));
}

// Four family heads entered in the league in ranking order, and a day of the year to stand on.
class StrikerLeagueTest : public CompanyStrikerTest {
protected:
    // The people have no household and the successor id is passed as 0, so only ranking and league
    // records tell them apart. Index i in heads is also place i in the list and in the order of
    // entry, on which the expected results rely.
    void SetUp() override
    {
        CompanyStrikerTest::SetUp();
        for (const char* name : {"Axe", "Brick", "Cliff", "Dune"}) {
            auto man = Citizen(name, 20, 0, Group::Striker);
            strikers->ListStrikerId()->emplace_back(man->ManId(), 0u);
            ASSERT_TRUE(strikers->League()->AddEntry(man.get()));
            heads.push_back(man);
        }
    }

    void SetDay(int32_t year, int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    }

    // This year's record (matches, wins) and the lifetime wins.
    static void Record(HumanData& man, int32_t matches, int32_t wins, int32_t lifetimeWins)
    {
        // Losses are the rest of the matches, so wins must not exceed matches. The lifetime record
        // is independent of the year's: 1 win in 4 may go with 51 lifetime wins.
        HumanDataTestAccess::matchPointLocal(man) = WinLossRecord(matches, wins, matches - wins);
        HumanDataTestAccess::matchPointTotal(man) = WinLossRecord(lifetimeWins, lifetimeWins, 0);
    }

    static void SetCritical(HumanData& man) { man.setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously)); }

    static constexpr int32_t LeagueYear = 192; // not a cup year
    static constexpr int32_t CupYear = 193;
    std::vector<std::shared_ptr<HumanData>> heads;
};

// The expected value weighs a win at 100100, a match at 10000 and a lifetime win at 1. By these
// weights Brick has 300300 + 40000 + 3 = 340303, Axe 330303, Dune 140151 and Cliff 140150, so one
// lifetime win places Dune before Cliff.
TEST_F(StrikerLeagueTest, TheStandingsRankWinsThenMatchesThenLifetimeWins)
{
    Record(*heads[0], 3, 3, 3);  // 3 wins in 3
    Record(*heads[1], 4, 3, 3);  // 3 wins in 4: one match more
    Record(*heads[2], 4, 1, 50); // many lifetime wins do not outweigh this year's
    Record(*heads[3], 4, 1, 51);
    EXPECT_EQ(heads[1]->LeagueWinPoint(), 3 * 100100 + 4 * 10000 + 3);
    EXPECT_EQ((strikers->LeagueFighters()), (std::vector<std::shared_ptr<HumanData>>{heads[1], heads[0], heads[3], heads[2]}));

    // A member who no longer heads a family, or left the strikers, is no fighter.
    strikers->ListStrikerId()->erase(strikers->ListStrikerId()->begin() + 1);
    // Neither change touches the league's entries. Brick has lost his family and Dune his group,
    // and the fighters are filtered by that state when asked for.
    heads[3]->SetCompany(Group::People);
    EXPECT_EQ((strikers->LeagueFighters()), (std::vector<std::shared_ptr<HumanData>>{heads[0], heads[2]}));
}

// The end is set by date and hour, not by matches played: day 22 counts from the evening on and
// day 23 already in the morning, while day 0 is unfinished again.
TEST_F(StrikerLeagueTest, TheLeagueEndsOnDay22InTheEvening)
{
    struct Case {
        int32_t day;
        GameDate::Hour hour;
        bool finished;
    };
    const std::vector<Case> cases = {
        {21, GameDate::Hour::Night, false},   {22, GameDate::Hour::Afternoon, false},
        {22, GameDate::Hour::Evening, true},  {22, GameDate::Hour::Night, true},
        {23, GameDate::Hour::Morning, true},  {0, GameDate::Hour::Morning, false},
    };
    // The standings are the same for each row, Cliff with 5 wins before Axe with 4, so a null
    // answer can only come from the date.
    Record(*heads[2], 5, 5, 5);
    Record(*heads[0], 5, 4, 4);
    for (const Case& c : cases) {
        SetDay(LeagueYear, c.day, c.hour);
        EXPECT_EQ(CompanyStriker::isLeagueFinished(), c.finished) << "day " << c.day;
        EXPECT_EQ(strikers->LeagueWinner(), c.finished ? heads[2] : nullptr) << "day " << c.day;
        EXPECT_EQ(strikers->LeagueSecond(), c.finished ? heads[0] : nullptr) << "day " << c.day;
        EXPECT_EQ(strikers->NextChief(), c.finished ? heads[2] : nullptr) << "day " << c.day;
    }
}

// The league's champion and runner-up kits: money of their own.
class StrikerLeagueFinalTest : public StrikerLeagueTest {
protected:
    // The prizes differ, 1000 and 100, so that the amount alone tells which kit a head received.
    void SetUp() override
    {
        StrikerLeagueTest::SetUp();
        Master::Initialize();
        testing::AddDistributionRow(static_cast<uint32_t>(MasterDistribution::CategoryIDs::StrikersLeagueChamp), "Money", 0,
                                    1000);
        testing::AddDistributionRow(static_cast<uint32_t>(MasterDistribution::CategoryIDs::StrikersLeagueSecond), "Money", 0,
                                    100);
    }
    // The master tables are reached through static calls, so they are initialized again lest the
    // two prize rows be met by a later test.
    void TearDown() override
    {
        Master::Initialize();
        StrikerLeagueTest::TearDown();
    }
};

// The last match, on day 22 in the morning, is Dune's (areaD; areaF is nobody's): his win takes him
// past Axe, so he is the champion the title and kit go to at once, and Axe the runner-up.
TEST_F(StrikerLeagueFinalTest, TheLastMatchRewardsTheStandingItCompletes)
{
    // By the league weights Axe stands at 300300 + 50000 = 350300 and Dune at 340300, so Dune is
    // behind before the match. A fourth win in a fifth match lifts him above 450000. Brick and
    // Cliff stay behind, as their 9 lifetime wins weigh next to nothing.
    Record(*heads[0], 5, 3, 0); // all five matches played
    Record(*heads[3], 4, 3, 0); // one match to go
    Record(*heads[1], 5, 2, 9);
    Record(*heads[2], 5, 1, 9);
    // In the morning the league does not yet count as finished and LeagueWinner would give null,
    // so SetWinner has to work out the champion by itself.
    SetDay(LeagueYear, 22, GameDate::Hour::Morning);
    std::vector<int32_t> money;
    for (const auto& man : heads) {
        // The money held beforehand is noted so that gains shows only what the match brings.
        money.push_back(man->Money());
    }
    const auto gains = [&]() {
        std::vector<int32_t> list;
        for (size_t i = 0; i < heads.size(); ++i) {
            list.push_back(heads[i]->Money() - money[i]);
        }
        return list;
    };
    // Collects all holders of the title, so that a second one would show up as well.
    const auto axeHolders = [&]() {
        std::vector<size_t> list;
        for (size_t i = 0; i < heads.size(); ++i) {
            if (heads[i]->TestTitles(static_cast<uint32_t>(HumanData::Titles::MasterAxe))) {
                list.push_back(i);
            }
        }
        return list;
    };
    // Axe does not fight today and still receives 100: the rewards go by the completed standing,
    // not by who took part in the last match.
    ASSERT_TRUE(strikers->SetWinner(heads[3]));
    EXPECT_EQ(axeHolders(), std::vector<size_t>{3});
    EXPECT_EQ(gains(), (std::vector<int32_t>{100, 0, 0, 1000}));
    EXPECT_FALSE(strikers->SetWinner(heads[3])) << "the day's result stands";
    // The day's match is decided, so the silent battle has nothing left to settle and must not
    // reward anybody again.
    EXPECT_FALSE(strikers->SilentBattle());
    EXPECT_EQ(gains(), (std::vector<int32_t>{100, 0, 0, 1000})) << "nothing is paid twice";
    SetDay(LeagueYear, 22, GameDate::Hour::Evening);
    EXPECT_EQ(strikers->LeagueWinner(), heads[3]) << "the finished league names the same champion";
    EXPECT_EQ(strikers->LeagueSecond(), heads[0]);
}

// In a cup year the head of the first family is champion whatever the wins: Axe has no match
// recorded. The runner-up still comes from the standings, Cliff with 5 wins and Brick with 4, so
// on day 25 it is Brick, and Cliff, first in points, is named by neither call.
TEST_F(StrikerLeagueTest, InACupYearTheFirstHeadWinsAllYear)
{
    Record(*heads[2], 5, 5, 5);
    Record(*heads[1], 5, 4, 4);
    SetDay(CupYear, 3, GameDate::Hour::Morning);
    EXPECT_EQ(strikers->LeagueWinner(), heads[0]);
    EXPECT_EQ(strikers->LeagueSecond(), nullptr) << "the runner-up still waits for the league's end";
    SetDay(CupYear, 25, GameDate::Hour::Morning);
    EXPECT_EQ(strikers->LeagueWinner(), heads[0]);
    EXPECT_EQ(strikers->LeagueSecond(), heads[1]) << "the standings' second, not the first family's";
}

// The standings are Dune, Brick, Axe, Cliff. NextChief asks the winner, then the runner-up, and
// goes no further.
TEST_F(StrikerLeagueTest, TheNextChiefMustBeLivingAndNotCriticallyIll)
{
    SetDay(LeagueYear, 25, GameDate::Hour::Morning);
    Record(*heads[3], 5, 5, 0);
    Record(*heads[1], 5, 4, 0);
    Record(*heads[0], 5, 3, 0);
    SetCritical(*heads[3]);
    EXPECT_EQ(strikers->NextChief(), heads[1]) << "a critically ill winner gives way to the runner-up";
    Kill(heads[1]);
    // Death closes the gap in the standings, illness does not: Axe moves up to second for the dead
    // Brick, while the critically ill Dune keeps first place and is merely passed over as chief.
    EXPECT_EQ(strikers->LeagueSecond(), heads[0]) << "a dead head is no fighter";
    EXPECT_EQ(strikers->NextChief(), heads[0]);
    SetCritical(*heads[0]);
    EXPECT_EQ(strikers->NextChief(), nullptr) << "the third is never asked";

    // Nobody left in the standings.
    for (auto& man : heads) {
        Kill(man);
    }
    EXPECT_EQ(strikers->LeagueWinner(), nullptr);
    EXPECT_EQ(strikers->NextChief(), nullptr);
}

// The search runs down the list in ranking order. The obstacles add up from step to step: Axe
// stays dead and Brick stays king to the end.
TEST_F(StrikerLeagueTest, TheDeputyIsTheFirstLivingHeadWhoIsNeitherKingNorExcluded)
{
    EXPECT_EQ(strikers->ScanDeputy({}), heads[0]);
    Kill(heads[0]);
    EXPECT_EQ(strikers->ScanDeputy({}), heads[1]) << "the dead are passed over";
    Info().KingData()->Chain().NewGeneration(heads[1]->ManId());
    ASSERT_TRUE(heads[1]->IsKing());
    EXPECT_EQ(strikers->ScanDeputy({}), heads[2]) << "the king is passed over";
    // A null among the excluded shuts out nobody; with Cliff excluded, Dune is the one left.
    EXPECT_EQ(strikers->ScanDeputy({nullptr, heads[2]}), heads[3]);
    EXPECT_EQ(strikers->ScanDeputy({heads[2], heads[3]}), nullptr);
    // Dropping the whole list comes last, as no head can be found afterwards; the search must then
    // answer null.
    strikers->ListStrikerId().reset();
    EXPECT_EQ(strikers->ScanDeputy({}), nullptr);
}

// The heads fall away one by one, Axe by death, Brick as president, Cliff by job and Dune by
// death, and each time the answer moves one place down the list.
TEST_F(StrikerLeagueTest, TheCouncilMemberIsTheFirstLivingHeadWhoIsNeitherChairpersonNorPresident)
{
    SetDay(LeagueYear, 5, GameDate::Hour::Morning);
    EXPECT_EQ(strikers->DietMember(), heads[0]);
    Kill(heads[0]);
    EXPECT_EQ(strikers->DietMember(), heads[1]);
    // The president, even while its job still reads otherwise.
    WorldData::Companys()->SetNewPresident(heads[1]);
    // Setting the job back leaves the president's post as the only reason to pass Brick over, and
    // the check that follows makes sure he still holds it.
    HumanDataTestAccess::jobTitle(*heads[1]) = std::make_shared<JobTitle>(JobTitle::Index::StrikerLeader);
    ASSERT_TRUE(WorldData::Companys()->Leaders->TestPresident(heads[1].get()));
    EXPECT_EQ(strikers->DietMember(), heads[2]);
    // A chairperson by job who is not the president.
    HumanDataTestAccess::jobTitle(*heads[2]) = std::make_shared<JobTitle>(JobTitle::Index::Chairperson);
    EXPECT_EQ(strikers->DietMember(), heads[3]);
    Kill(heads[3]);
    EXPECT_EQ(strikers->DietMember(), nullptr);
}

TEST_F(CompanyStrikerTest, AnEmptyRegistryWritesTheCountAndAFreshLeague)
{
    // 0 families; league: present, 0 members; 15 matches of day, left, right, winner.
    const std::vector<uint8_t> bytes = SavedRecord(*strikers);
    // 1 byte for the families, 3 for the league's presence and members, 1 for the number of
    // matches and 15 * 4 for the matches make 65.
    ASSERT_EQ(bytes.size(), 1u + 3u + 1u + 15u * 4u);
    // The last four of these nine bytes are the first match: day 4, left 1, right 5, winner 0.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9)),
              (std::vector<uint8_t>{0, 1, 0, 0, 15, 4, 1, 5, 0}));
    EXPECT_EQ(ResaveRecord<CompanyStriker>(bytes), bytes);
    EXPECT_EQ(strikers->Leader(), nullptr);
    EXPECT_EQ(strikers->access(-1), nullptr);
    EXPECT_TRUE(strikers->AllMembers().empty());
}

// The player's new striker job goes into the chronicle and completes the achievements of that job.
TEST_F(CompanyStrikerTest, TheStrikerLogCompletesThePlayersAchievementsByJob)
{
    using Job = JobTitle::Index;
    using Kind = AchievementData::Kind;
    struct Case {
        Job job;
        bool marriedIn;
        std::vector<Kind> completed;
    };
    // Marrying in takes away the steps on the way: Honorary then completes nothing and Chairperson
    // only Chairman, whereas without it the senior achievement comes too, and for the Chairperson
    // also the leader's.
    const Case cases[] = {
        {Job::Striker, false, {Kind::Striker}},
        {Job::StrikerLeader, false, {Kind::StrikerSenior}},
        {Job::StrikerCaptain, false, {Kind::StrikerSenior, Kind::StrikerLeader}},
        {Job::StrikerHonorary, true, {}},
        {Job::StrikerHonorary, false, {Kind::StrikerSenior}},
        {Job::Chairperson, true, {Kind::Chairman}},
        {Job::Chairperson, false, {Kind::StrikerSenior, Kind::StrikerLeader, Kind::Chairman}},
        {Job::ChairpersonOld, false, {Kind::StrikerSenior}},
        {Job::People, false, {}},
    };
    for (const Case& c : cases) {
        // Achievements gather in the world's records, so each row starts from empty ones;
        // otherwise the list would still hold those of the row before.
        WorldData::resetCalendarRecords();
        Info().Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        auto player = Citizen("Player", 20, 0, Group::Striker);
        HumanData::SetPlayerId(player->ManId());
        Info().ResetPlayersLog();
        player->SetCurrentJob(static_cast<uint8_t>(c.job));
        if (c.marriedIn) {
            player->SetIsMarryStriker(true);
        }
        strikers->SetStrikerLog(player.get());
        EXPECT_EQ(WorldData::Achievement()->CompletedList(), c.completed) << EnumUtility::GetName(c.job);
    }

    // Nobody but the player, and nothing while the first world is made.
    WorldData::resetCalendarRecords();
    auto other = Citizen("Other", 20, 0, Group::Striker);
    other->SetCurrentJob(static_cast<uint8_t>(Job::Striker));
    // The player id still belongs to the last citizen of the loop, so Other is an ordinary striker
    // until the id is set below.
    strikers->SetStrikerLog(other.get());
    EXPECT_TRUE(WorldData::Achievement()->CompletedList().empty());
    HumanData::SetPlayerId(other->ManId());
    // This flag is static state of the world: left on, it would keep the log silent for whatever
    // runs next.
    WorldData::SetIsMakingInitialData(true);
    strikers->SetStrikerLog(other.get());
    WorldData::SetIsMakingInitialData(false);
    EXPECT_TRUE(WorldData::Achievement()->CompletedList().empty());
}

TEST_F(StrikerKingdomTest, ADeadHeadWithoutSuccessorLeavesTheFamilyToTheSpouse)
{
    // The second family's named successor dies first; with no child at home the head's widow leads.
    auto widow = Citizen("Widow", 28, 909, Group::Striker);
    Household(300, head2, widow);
    Kill(heir);
    // Killing Heir leaves his id in the list, so the successor is cleaned by hand. HeadTwo's
    // household holds only Widow, and the id becomes 0.
    strikers->ListStrikerId()->at(1).CleanSuccessor(true);
    ASSERT_EQ(strikers->ListStrikerId()->at(1).SuccessorId(), 0u);
    Kill(head2);
    strikers->Kill(head2.get());
    ASSERT_EQ(strikers->ListStrikerId()->size(), 2u);
    EXPECT_EQ(strikers->ListStrikerId()->back().LeaderId(), widow->ManId()) << "a new last family";
    EXPECT_EQ(widow->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::StrikerLeader));

    // Neither successor nor spouse: the family is gone.
    auto lone = Citizen("Lone", 25, 910, Group::Striker);
    strikers->ListStrikerId()->emplace_back(lone->ManId(), 0u);
    Kill(lone);
    strikers->Kill(lone.get());
    // Lone had made it three families; his entry goes and none is appended for it.
    EXPECT_EQ(strikers->ListStrikerId()->size(), 2u);
}

// The fixture's two heads and four more make six. At that number both ways in are closed: the scan
// finds nobody and AddStriker turns down a named person.
TEST_F(StrikerKingdomTest, SixLivingFamiliesTakeNobody)
{
    for (int i = 0; i < 4; ++i) {
        auto extra = Citizen("Extra" + std::to_string(i), 20, 920 + static_cast<uint32_t>(i), Group::Striker);
        strikers->ListStrikerId()->emplace_back(extra->ManId(), 0u);
    }
    ASSERT_EQ(strikers->CountLifeMember(), 6);
    EXPECT_EQ(strikers->ScanNewStriker(), nullptr);
    // The scan must not have enrolled the commoner in passing.
    EXPECT_EQ(commoner->Company(), Group::People);
    EXPECT_FALSE(strikers->AddStriker(commoner, false));
    EXPECT_EQ(strikers->ListStrikerId()->size(), 6u);
}

// All three fighters have 3 matches, so 3, 2 and 1 wins put them in the order B, D, A, and C, who
// has no entry, follows. Init30th thus turns the list A, B, C, D into B, D, A, C.
TEST_F(StrikerKingdomTest, TheYearEndOrderFollowsTheLeagueStanding)
{
    // Families A (head), B (head2), C, D; the standing B, D, A; C did not fight.
    auto c = Citizen("HeadC", 25, 930, Group::Striker);
    auto d = Citizen("HeadD", 25, 931, Group::Striker);
    strikers->ListStrikerId()->emplace_back(c->ManId(), 0u);
    strikers->ListStrikerId()->emplace_back(d->ManId(), 0u);
    // In a cup year the first head is the winner whatever the points, so the expected order is
    // meant for an ordinary year.
    ASSERT_FALSE(Info().Today()->IsDDCupYear());
    const struct {
        std::shared_ptr<HumanData> man;
        int32_t wins;
    } standing[] = {{head, 1}, {head2, 3}, {d, 2}};
    for (const auto& entry : standing) {
        ASSERT_TRUE(strikers->League()->AddEntry(entry.man.get()));
        HumanDataTestAccess::matchPointLocal(*entry.man) = WinLossRecord(3, entry.wins, 3 - entry.wins);
    }
    // Head begins as captain so that his step down is visible; the captain's job goes with first
    // place, which HeadTwo takes.
    head->SetCurrentJob(static_cast<uint8_t>(JobTitle::Index::StrikerCaptain));
    strikers->Init30th();
    EXPECT_EQ(Ids(strikers->ListStrikers()), Ids({head2, d, head, c}));
    EXPECT_EQ(head->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::StrikerLeader));
    EXPECT_EQ(head2->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::StrikerCaptain));
}

// Both people have the same points, so the difference between 2600 and 2700 comes from the rank
// group alone. Money starts at 0 to show that CalcPayroll also pays out what it returns.
TEST_F(CompanyStrikerTest, PayrollByRankGroup)
{
    struct Case {
        JobTitle::Index job;
        int32_t pay;
    };
    for (const Case& c : {Case{JobTitle::Index::StrikerLeader, 2600}, Case{JobTitle::Index::Striker, 2700}}) {
        auto man = Citizen("Paid", 20, 940, Group::Striker);
        man->SetCurrentJob(static_cast<uint8_t>(c.job));
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(1000, 1000);
        HumanDataTestAccess::explorePoint(*man) = EarnedPoints(100, 100);
        HumanDataTestAccess::money(*man) = 0;
        EXPECT_EQ(strikers->CalcPayroll(man.get()), c.pay) << static_cast<int>(man->RankGroup());
        EXPECT_EQ(man->Money(), c.pay);
    }
}

} // namespace
} // namespace kingdom::company_striker_test
