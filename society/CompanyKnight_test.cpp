// Tests of the knights' company: its readers, who may be a knight, the next chief, next year's list, the council deputy, the repairs after loading and who leads the knights at an event.
#include <gtest/gtest.h>

#include "battle/TournamentData.h"
#include "battle/VoskConData.h"
#include "battle/WinLossRecord.h"
#include "events/ScheduleSystem.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyLeaders.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "society/KingData.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_knight_test {
namespace {
using Group = HumanData::Group;
using Category = CompanyKnight::Category;
using Humans = std::vector<std::shared_ptr<HumanData>>;
using RefVector = std::vector<std::optional<ManID>>;

// Each test builds its citizens by hand, writes the knight list and the brackets directly, and
// then asks the company. The company keeps next year's list and the next chief in caches, so a
// test that changes the day or the results clears them before asking again.
class CompanyKnightTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        knights = WorldData::Companys()->Knights.get();
        ASSERT_NE(knights, nullptr);
        // An ordinary day: outside the cup period and away from the turn of the year. Tests that
        // depend on the date set their own.
        SetDay(195, 10);
    }

    // Changes the date only. Answers the company has already cached stay as they are.
    void SetDay(int32_t year, int32_t day)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }

    // An adult of the group whose season so far counts that many wins.
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group = Group::Knight, int32_t seasonWins = 0,
                                       int32_t ageYears = 20, uint32_t familyId = 0)
    {
        // A year has 30 days, so the default age of 20 becomes 600 days.
        auto man = AddCitizen(name, familyId, ageYears * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        WinLossRecord season(seasonWins, seasonWins, 0);
        season.SetResult(WinLossRecord::ResultCode::Entry);
        // Written straight into the field, so the order of the knights by results depends only on
        // the wins given here.
        HumanDataTestAccess::matchPointLocal(*man) = season;
        return man;
    }

    // Creates the citizens in order but does not list them. That is left to SetList, so a test can
    // leave gaps or change the order.
    Humans Knights(int32_t count, const std::string& prefix = "K")
    {
        Humans list;
        for (int32_t i = 0; i < count; ++i) {
            list.push_back(Citizen(prefix + std::to_string(i)));
        }
        return list;
    }

    // A null pointer becomes an empty entry, which lets a test build a list with holes.
    void SetList(const Humans& list)
    {
        knights->ListKnightsId().emplace();
        for (const auto& man : list) {
            knights->ListKnightsId()->emplace_back(man ? std::optional<ManID>(ManID(man)) : std::nullopt);
        }
    }

    TournamentData& Tournament(Category category)
    {
        return *knights->Tournaments()->at(static_cast<size_t>(category));
    }

    // Puts the citizen into the slot of that seed (1 first) of the tournament.
    void Seat(Category category, int32_t seed, const std::shared_ptr<HumanData>& man)
    {
        // The seed and the game id both count from 1, so each is lowered by one to serve as an
        // index.
        const auto& slot = TournamentData::InitializeList()[static_cast<size_t>(seed - 1)];
        auto& match = Tournament(category).Schedules()[static_cast<size_t>(slot.gameId) - 1];
        (slot.side == TournamentData::Zone::Left ? match.left : match.right) = ManID(man);
    }

    // Fills only the final, the last match of the bracket. Without a second man the right side is
    // emptied, so no earlier finalist remains there.
    void Champion(const std::shared_ptr<HumanData>& winner, const std::shared_ptr<HumanData>& second)
    {
        auto& last = Tournament(Category::Chivalric).Schedules().back();
        last.left = ManID(winner);
        last.right = second ? std::optional<ManID>(ManID(second)) : std::nullopt;
        last.win = ManID(winner);
    }

    using WorldFixture::Ids;
    // An empty entry shows as 0, so a gap stays visible when lists are compared. The base class
    // has an Ids for citizens, which this overload would hide without the using line above.
    static std::vector<uint32_t> Ids(const RefVector& list)
    {
        std::vector<uint32_t> ids;
        for (const auto& entry : list) {
            ids.push_back(entry ? entry->Who() : 0);
        }
        return ids;
    }

    CompanyKnight* knights = nullptr;
};

TEST_F(CompanyKnightTest, ReadersSkipEntriesThatResolveToNobody)
{
    // Eighteen are two more than the sixteen places, which separates the readers that stop at the
    // limit from those that do not.
    Humans k = Knights(18);
    // Tests the difference between a dead knight, who still resolves, and an entry that leads to
    // nobody.
    Kill(k[2]);
    Humans list = k;
    list[1] = nullptr; // an empty entry at the teacher's place
    SetList(list);
    knights->ListKnightsId()->at(3) = ManID(999999); // a citizen who left the world

    EXPECT_EQ(knights->LimitKnights(), 16);
    EXPECT_EQ(knights->Leader(), k[0]);
    EXPECT_EQ(knights->Teacher(), nullptr);
    EXPECT_EQ(knights->access(2), k[2]) << "a dead knight still resolves";
    EXPECT_EQ(knights->access(-1), nullptr);
    // The list has eighteen entries, so 17 is the last valid index. Both ends are refused without
    // an error.
    EXPECT_EQ(knights->access(18), nullptr);
    EXPECT_EQ(Ids(knights->SubLeader()), Ids(Humans{k[2]}));
    const Humans all = knights->AllMembers();
    ASSERT_EQ(all.size(), 14u) << "places 0..15 less the empty and the vanished entry";
    EXPECT_EQ(all.back(), k[15]);
    // Not bound by the limit: eighteen entries less the two that resolve to nobody, with the dead
    // knight included.
    EXPECT_EQ(knights->ListKnights().size(), 16u);
    EXPECT_EQ(knights->ListKnights().back(), k[17]);
    // The sixteen who resolve less the dead one.
    EXPECT_EQ(knights->CountLifeMember(), 15);

    EXPECT_FALSE(knights->IsLeaderPC());
    HumanData::SetPlayerId(k[0]->ManId());
    EXPECT_TRUE(knights->IsLeaderPC());
    // He is still first in the list and still the player, so only his health changes the answer.
    k[0]->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_FALSE(knights->IsLeaderPC()) << "a critically ill captain";

    // The number of places comes from the tournaments. Without them the limit is 0, and the
    // readers bound by it return nothing although the list is still full.
    knights->Tournaments().reset();
    EXPECT_EQ(knights->LimitKnights(), 0);
    EXPECT_TRUE(knights->AllMembers().empty());
    EXPECT_EQ(knights->NextChief(), nullptr);
}

// The kingdom's rules on who may be taken from elsewhere into a knight's place.
TEST_F(CompanyKnightTest, WhoMayHoldAKnightsPlace)
{
    CompanyData& companys = *WorldData::Companys();
    auto commoner = Citizen("Commoner", Group::People);
    auto child = Citizen("Child", Group::People, 0, 4);
    auto dead = Citizen("Dead", Group::People);
    Kill(dead);
    auto king = Citizen("King", Group::Royal);
    Crown(king);
    auto priest = Citizen("Priest", Group::Temple);
    auto miko = Citizen("Miko", Group::Temple);
    // The two temple members get a seat as well as the company, because the seat is part of what
    // the check looks at.
    companys.Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::PriestSlave)] = ManID(priest);
    companys.Temples->DicMembers()[static_cast<size_t>(CompanyTemple::TempleRank::MikoMaster)] = ManID(miko);

    // A striker head with a wife, whose successor has a child; a plain striker with a wife.
    auto head = Citizen("Head", Group::Striker, 0, 30, 901);
    // The couples get different birth families, so a refusal can only come from marriage or
    // succession and not from shared blood.
    auto headWife = Citizen("HeadWife", Group::Striker, 0, 28, 902);
    auto heir = Citizen("Heir", Group::Striker, 0, 20, 903);
    auto heirWife = Citizen("HeirWife", Group::Striker, 0, 20, 904);
    auto grandChild = Citizen("GrandChild", Group::Striker, 0, 7, 300);
    auto plain = Citizen("Plain", Group::Striker, 0, 20, 905);
    auto plainWife = Citizen("PlainWife", Group::Striker, 0, 20, 906);
    // Registers the family with the world and writes its id into both profiles, so that the
    // marriage can be found from either spouse.
    auto household = [&](uint32_t id, const std::shared_ptr<HumanData>& a, const std::shared_ptr<HumanData>& b) {
        auto family = MakeFamily(id, "House" + std::to_string(id), a->ManId(), b->ManId());
        WorldData::ListFamilys().push_back(family);
        a->Profile()->SetMarriage(id);
        b->Profile()->SetMarriage(id);
        return family;
    };
    household(100, head, headWife);
    household(300, heir, heirWife)->AddChild(grandChild->ManId());
    household(400, plain, plainWife);
    // One entry holds the head and his successor together. The plain striker is in no entry, which
    // is what makes him plain.
    companys.Strikers->ListStrikerId()->emplace_back(head->ManId(), heir->ManId());
    // The two assertions make sure the relations really stand, or the refusals in the table could
    // have another cause.
    ASSERT_EQ(headWife->GetHusband(), head);
    ASSERT_TRUE(companys.Strikers->IsNextSuccessor(grandChild.get()));

    struct Case {
        const char* who;
        const HumanData* man;
        // How many free houses the check asks for. No free house has been set up yet, so a row
        // with 1 fails where houses matter, and a row with 0 tests the person alone.
        int32_t needF;
        bool enable;
    };
    // Despite its name the table also holds two accepted cases, which show that the check does not
    // simply refuse everyone.
    const std::vector<Case> refused = {
        {"nobody", nullptr, 0, false},
        {"a child", child.get(), 0, false},
        {"the dead", dead.get(), 0, false},
        {"the king", king.get(), 0, false},
        {"a priest", priest.get(), 0, false},
        {"a shrine maiden", miko.get(), 0, false},
        {"the strikers' head", head.get(), 0, false},
        {"a striker successor", heir.get(), 0, false},
        {"the successor's eldest child", grandChild.get(), 0, false},
        {"the head's wife", headWife.get(), 0, false},
        {"the successor's wife", heirWife.get(), 0, false},
        {"a plain striker's wife, no free house", plainWife.get(), 1, false},
        {"the same without a house asked for", plainWife.get(), 0, true},
        {"the plain striker, married too, no free house", plain.get(), 1, false},
        {"a commoner", commoner.get(), 1, true},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(companys.TestDudaStriker(c.man, c.needF), c.enable) << c.who;
    }
    // With one house free the striker's wife passes for 1 but not for 2, so the pool is compared
    // with the number asked for.
    WorldData::SetAreaFreeHouseNormal(std::vector<AreaName>{AreaName::area_port1});
    EXPECT_TRUE(companys.TestDudaStriker(plainWife.get(), 1)) << "one free house is enough for one";
    EXPECT_FALSE(companys.TestDudaStriker(plainWife.get(), 2));
    EXPECT_FALSE(companys.TestDudaStriker(headWife.get(), 0)) << "houses do not help the head's wife";
}

TEST_F(CompanyKnightTest, NextChiefIsTheEligibleChampionOrTheBestFighter)
{
    Humans k = Knights(4);
    SetList(k);
    // He has the highest number of wins but is a commoner, so a choice by results alone would
    // wrongly land on him.
    auto outsider = Citizen("Outsider", Group::People, 4);
    auto best = Citizen("Best", Group::Knight, 3);
    auto second = Citizen("Second", Group::Knight, 1);
    Seat(Category::Chivalric, 1, second);
    Seat(Category::Chivalric, 2, best);
    Seat(Category::Chivalric, 3, outsider);

    // The champion has no wins and no seat in the opening matches. Winning the final is enough,
    // and it outranks the better records.
    Champion(k[2], best);
    EXPECT_EQ(knights->NextChief(), k[2]) << "the champion";

    // The day's answer is kept while it stays eligible.
    knights->CleanNextChiefCache();
    Champion(outsider, best);
    // Of the seated fighters the outsider has 4 wins but is no knight, so the one with 3 comes
    // before the one with 1.
    EXPECT_EQ(knights->NextChief(), best) << "a champion who is no knight is passed over for the best knight fighter";
    Champion(k[3], best);
    // The final now names another champion, but the stored answer is still eligible and is
    // returned without a new search.
    EXPECT_EQ(knights->NextChief(), best) << "cached for the day";
    Crown(best);
    // The stored chief is tested again at each call. As king he fails, so the search runs anew and
    // finds the current champion.
    EXPECT_EQ(knights->NextChief(), k[3]) << "a cached chief who became king is looked for again";

    knights->CleanNextChiefCache();
    Tournament(Category::Chivalric).Schedules().back().win.reset();
    // The champion's rule no longer applies, and among the seated the outsider and the king are
    // ruled out, which leaves the knight with 1 win.
    EXPECT_EQ(knights->NextChief(), second) << "no champion, the crowned fighter drops out: the next knight";
    knights->CleanNextChiefCache();
    Kill(second);
    // A living knight still stands in the final, but he holds no opening seat and so does not
    // count among the fighters.
    EXPECT_EQ(knights->NextChief(), nullptr) << "no eligible knight among the fighters";
}

TEST_F(CompanyKnightTest, AroundTheDragonCupTheFirstKnightOfTheListSucceeds)
{
    SetDay(192, 0); // before every day looked at, so that the dead stay dead
    // The first knight is dead and the second is no longer a knight, so a walk along the list has
    // to pass over both.
    Humans k = Knights(3);
    SetList(k);
    Kill(k[0]);
    k[1]->SetCompany(Group::People);
    Champion(k[2], nullptr);
    auto other = Citizen("Other", Group::Knight, 5);
    // A seated knight with 5 wins, who must never be the answer: the champion comes before him in
    // ordinary times and the list order does in the cup period.
    Seat(Category::Chivalric, 1, other);

    struct Case {
        int32_t year, day;
        bool listOrder;
    };
    // The days lie on both sides of each border. The list order holds from day 20 of year 193
    // through day 5 of year 194.
    const std::vector<Case> cases = {
        {193, 19, false}, {193, 20, true}, {193, 29, true}, {194, 0, true},
        {194, 5, true},   {194, 6, false}, {195, 25, false},
    };
    const auto cupKnight = Citizen("CupKnight");
    // Placed just before the champion, so the two rules give different answers: the walk stops at
    // him, while the final names the other man.
    knights->ListKnightsId()->insert(knights->ListKnightsId()->begin() + 2, ManID(cupKnight));
    for (const Case& c : cases) {
        SetDay(c.year, c.day);
        // Without this the first answer would be kept and the later dates would not be tested.
        knights->CleanNextChiefCache();
        EXPECT_EQ(knights->NextChief(), c.listOrder ? cupKnight : k[2]) << c.year << " day " << c.day;
    }
}

// Day 28 of an ordinary year: the champion, thirteen knights by their results, then the Choose entrants.
TEST_F(CompanyKnightTest, NextListInAnOrdinaryYear)
{
    SetDay(195, 28);
    Humans k;
    for (int32_t i = 0; i < 16; ++i) {
        // The wins repeat 0 to 4, so several knights are level and the order among equals is
        // tested as well.
        k.push_back(Citizen("K" + std::to_string(i), Group::Knight, i % 5));
    }
    // He has 4 wins and would stand near the top, so his absence shows that the temple seat rules
    // him out.
    auto priest = k[9];
    WorldData::Companys()->Temples->DicMembers()[1] = ManID(priest);
    Kill(k[12]);
    SetList(k);
    Champion(k[0], k[4]);
    Humans choose;
    for (int32_t i = 0; i < 4; ++i) {
        // The wins rise with the seat, so the order by results is the reverse of the seating.
        choose.push_back(Citizen("C" + std::to_string(i), Group::People, i));
        Seat(Category::Choose, i + 1, choose.back());
    }

    const RefVector next = knights->GetNextList();
    // Knights by season wins, highest first, ties in list order; the champion, the priest and the
    // dead are not among them.
    const std::vector<int32_t> byScore = {4, 14, 3, 8, 13, 2, 7, 1, 6, 11, 5, 10, 15};
    RefVector expected{ManID(k[0])};
    for (int32_t i : byScore) {
        expected.emplace_back(ManID(k[static_cast<size_t>(i)]));
    }
    ASSERT_EQ(knights->CacheNextList()->size(), 18u) << "chief, thirteen knights, four entrants";
    // The cache holds more than the places allow. Only the list handed out is cut to sixteen,
    // which drops the last two entrants.
    ASSERT_EQ(next.size(), 16u);
    for (size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(next[i]->Who(), expected[i]->Who()) << "place " << i;
    }
    // The chief and thirteen knights fill places 0 to 13, so the best two entrants, with 3 and 2
    // wins, get the last two.
    EXPECT_EQ(next[14]->Who(), choose[3]->ManId()) << "the entrants by their results";
    EXPECT_EQ(next[15]->Who(), choose[2]->ManId());
    const std::vector<uint32_t> cached = Ids(*knights->CacheNextList());
    EXPECT_EQ(cached[16], choose[1]->ManId()) << "the cache keeps every entrant";
    EXPECT_EQ(cached[17], choose[0]->ManId());

    // Built once: a later change shows only after the cache is reset.
    Kill(choose[3]);
    const RefVector again = knights->GetNextList();
    // Seventeen of the eighteen cached are alive, so the list can still be filled and the third
    // entrant moves up into it.
    EXPECT_EQ(again.size(), 16u);
    EXPECT_EQ(again[14]->Who(), choose[2]->ManId()) << "the trimmed copy skips the dead";
    EXPECT_EQ(knights->CacheNextList()->size(), 18u);
    // Both caches are cleared, because the list begins with the next chief and would otherwise
    // take over the stored one.
    knights->ResetNextCache();
    knights->CleanNextChiefCache();
    EXPECT_FALSE(knights->CacheNextList().has_value());
    EXPECT_EQ(knights->GetNextList().size(), 16u);
    // The rebuilt list no longer holds the dead entrant: one chief, thirteen knights and three
    // entrants.
    EXPECT_EQ(knights->CacheNextList()->size(), 17u);
}

TEST_F(CompanyKnightTest, NextListWalksAtLeastOneKnightAndNeedsNoChief)
{
    SetDay(195, 28);
    // The better record stands second in the list, so the expected order shows that results decide
    // even without a chief.
    Humans k = {Citizen("A", Group::Knight, 0), Citizen("B", Group::Knight, 2)};
    SetList(k);
    // No champion and no fighters: no chief.
    EXPECT_EQ(Ids(knights->GetNextList()), (std::vector<uint32_t>{k[1]->ManId(), k[0]->ManId()}));

    // With a bracket that has no seats the walk still takes one knight.
    knights->ResetNextCache();
    // A single empty bracket leaves no seats to count, so the limit falls to 0.
    knights->Tournaments()->at(0) = nullptr;
    knights->Tournaments()->resize(1);
    EXPECT_EQ(knights->LimitKnights(), 0);
    EXPECT_TRUE(knights->GetNextList().empty()) << "nothing is returned beyond the limit of 0";
    // The cache holds the knight with 2 wins. The walk takes one before it looks at the limit,
    // while the list handed out stays empty.
    EXPECT_EQ(Ids(*knights->CacheNextList()), (std::vector<uint32_t>{k[1]->ManId()}));
}

// Day 28 of a cup year: no chivalric result counts, the list keeps its order and fills all sixteen places.
TEST_F(CompanyKnightTest, NextListInACupYearKeepsTheListOrder)
{
    SetDay(193, 28);
    Humans k;
    for (int32_t i = 0; i < 15; ++i) {
        // The wins rise along the list, so ordering by results would turn it round. The unchanged
        // order proves that they are not used.
        k.push_back(Citizen("K" + std::to_string(i), Group::Knight, i));
    }
    SetList(k);
    // The last two met in the final, yet the champion must keep his place at the end of the list.
    Champion(k[14], k[13]);
    auto player = Citizen("Player", Group::People, 9);
    auto entrant = Citizen("Entrant", Group::People, 1);
    // He has 9 wins against the entrant's 1, so only his being the player can cost him the place.
    HumanData::SetPlayerId(player->ManId());
    Seat(Category::Choose, 1, player);
    Seat(Category::Choose, 2, entrant);

    const RefVector next = knights->GetNextList();
    // Fifteen knights and the one entrant who counts fill the sixteen places exactly.
    ASSERT_EQ(next.size(), 16u);
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(next[i]->Who(), k[i]->ManId()) << "place " << i;
    }
    EXPECT_EQ(next[15]->Who(), entrant->ManId()) << "the player is left out of the Choose places";

    // Earlier in the cup year two places stay open for the entrants.
    SetDay(193, 27);
    knights->ResetNextCache();
    knights->CleanNextChiefCache();
    const RefVector earlier = knights->GetNextList();
    // Fourteen knights are taken and two places are left open, but only one entrant is eligible,
    // so fifteen remain. The fifteenth knight drops out, champion or not.
    ASSERT_EQ(earlier.size(), 15u);
    EXPECT_EQ(earlier[0]->Who(), k[0]->ManId()) << "the first knight of the list is the next chief";
    EXPECT_EQ(earlier[13]->Who(), k[13]->ManId());
    EXPECT_EQ(earlier[14]->Who(), entrant->ManId());
}

TEST_F(CompanyKnightTest, ScanDeputyLooksAtNextYearAtTheTurnOfTheYear)
{
    Humans k = Knights(4);
    SetList(k);
    // The champion is third in the list, so the answer tells which list was used: he leads next
    // year's, while the first knight leads the present one.
    Champion(k[2], k[3]);
    struct Case {
        int32_t year, day;
        bool next;
    };
    // Next year's list counts on day 29 and day 0 around an ordinary turn of the year. Around the
    // turn from 193 to 194, and on day 0 of 193, the first knight of the present list is the
    // answer.
    const std::vector<Case> cases = {
        {195, 29, true}, {196, 0, true}, {195, 28, false}, {195, 10, false},
        {193, 29, false}, {194, 0, false}, {193, 0, false}, {194, 29, true},
    };
    for (const Case& c : cases) {
        SetDay(c.year, c.day);
        // Both caches depend on the date, so they are cleared before each case.
        knights->ResetNextCache();
        knights->CleanNextChiefCache();
        EXPECT_EQ(knights->ScanDeputy({}), c.next ? k[2] : k[0]) << c.year << " day " << c.day;
    }

    SetDay(195, 10);
    Crown(k[0]);
    Kill(k[1]);
    // A separate object with the same id. It would not be recognised if the pointers were
    // compared.
    auto sameId = std::make_shared<HumanData>(k[2]->ManId());
    EXPECT_EQ(knights->ScanDeputy({}), k[2]) << "the king and the dead are passed over";
    EXPECT_EQ(knights->ScanDeputy({sameId}), k[3]) << "disables match by id";
    // The king and the dead are out and the other two are disabled, so nobody is left. The null
    // among the disabled is passed over.
    EXPECT_EQ(knights->ScanDeputy({k[3], nullptr, k[2]}), nullptr);

    knights->ListKnightsId()->clear();
    EXPECT_EQ(knights->ScanDeputy({}), nullptr);
    // An empty list and a missing one are different states, and both must give null.
    knights->ListKnightsId().reset();
    EXPECT_EQ(knights->ScanDeputy({}), nullptr);
}

TEST_F(CompanyKnightTest, DietMemberIsTheFirstLivingKnightOutsideTheChair)
{
    Humans k = Knights(4);
    SetList(k);
    Kill(k[0]);
    // Set directly in the field, so he is chairperson by job only and the council knows nothing of
    // it.
    HumanDataTestAccess::jobTitle(*k[1]) = std::make_shared<JobTitle>(JobTitle::Index::Chairperson);
    CompanyLeaders& leaders = *WorldData::Companys()->Leaders;
    leaders.SetStoredLeader(ManID(k[2]));
    // Makes sure the stored leader counts as president, since the next check relies on it to pass
    // over the third knight.
    ASSERT_TRUE(leaders.TestPresident(k[2].get()));
    EXPECT_EQ(knights->DietMember(), k[3]) << "the dead, a chairperson by job and the council's chair are passed over";
    leaders.SetStoredLeader(std::nullopt);
    // Once the seat is empty he qualifies, while the knight before him is still barred by his job.
    EXPECT_EQ(knights->DietMember(), k[2]);
    Kill(k[2]);
    Kill(k[3]);
    // The second knight is alive, but his job as chairperson still excludes him.
    EXPECT_EQ(knights->DietMember(), nullptr);
    knights->ListKnightsId().reset();
    EXPECT_EQ(knights->DietMember(), nullptr);
}

TEST_F(CompanyKnightTest, KillAndTheEmptyEntryRepair)
{
    Humans k = Knights(3);
    // The second knight is listed twice, with an empty entry between, so removal has to take both
    // of his entries and nothing else.
    SetList({k[0], k[1], nullptr, k[2], k[1]});
    // Lowered before each step, so a raised flag can only come from the call that follows.
    knights->SetIsChanged(false);
    knights->Kill(k[1].get());
    EXPECT_TRUE(knights->IsChanged());
    // The 0 in the middle is the empty entry: Kill leaves it alone, and clearing such entries is
    // the repair's task.
    EXPECT_EQ(Ids(*knights->ListKnightsId()), (std::vector<uint32_t>{k[0]->ManId(), 0, k[2]->ManId()}));

    knights->SetIsChanged(false);
    // An entry that is present but holds id 0, unlike the empty one. The repair has to remove both
    // kinds.
    knights->ListKnightsId()->emplace_back(ManID(0));
    knights->Recover10866();
    EXPECT_TRUE(knights->IsChanged());
    EXPECT_EQ(Ids(*knights->ListKnightsId()), (std::vector<uint32_t>{k[0]->ManId(), k[2]->ManId()}));
    knights->SetIsChanged(false);
    knights->Recover10866();
    EXPECT_FALSE(knights->IsChanged()) << "nothing to repair";
}

// A save holding the same knight at places 2 and 5.
TEST_F(CompanyKnightTest, RepeatedKnightKeepsItsFirstPlaceAndTheRanksCloseUp)
{
    Humans k = Knights(7);
    Humans list = {k[0], k[1], k[2], k[3], k[4], k[2], k[5], k[6]};
    SetList(list);
    for (size_t i = 0; i < list.size(); ++i) {
        // The repeated knight first gets 2 and then 5, and the two behind him get 6 and 7. These
        // are the ranks the repair has to close up.
        list[i]->SetRank(static_cast<int8_t>(i));
    }
    knights->SetIsChanged(false);
    knights->RecoverRedmine4013();
    EXPECT_TRUE(knights->IsChanged());
    EXPECT_EQ(Ids(*knights->ListKnightsId()), Ids(k));
    for (size_t i = 0; i < k.size(); ++i) {
        // The repeated knight is back at 2, and the last two move from 6 and 7 to 5 and 6.
        EXPECT_EQ(k[i]->Rank(), static_cast<int8_t>(i)) << k[i]->Name().value_or("");
    }

    knights->SetIsChanged(false);
    // A second run must find nothing to do, so it may not raise the flag or alter the list.
    knights->RecoverRedmine4013();
    EXPECT_FALSE(knights->IsChanged()) << "no repeated knight";
    EXPECT_EQ(Ids(*knights->ListKnightsId()), Ids(k));
}

// The men's contest with one entrant holding one vote: he leads it.
void LeadTheMensContest(const std::shared_ptr<HumanData>& man)
{
    const uint32_t id = man->ManId();
    SaveManagerTestAccess::OpenRead({0x01, 0x01, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 0, 0, 1, 0,
                                     0, 0, 0x00});
    const std::shared_ptr<VoskConData> contest = VoskConData::Load5792();
    // Ends the reading from the prepared stream before the loaded contest is copied into the
    // world's own.
    SaveManager::Reset();
    *WorldData::SaveData()->Contest() = *contest;
}

TEST_F(CompanyKnightTest, WhoLeadsTheKnightsAtAnEvent)
{
    using Label = ScheduleSystem::EventLabel;
    const uint32_t haveBaby = static_cast<uint32_t>(HumanData::humanFlags::HaveBaby);
    const uint32_t critical = static_cast<uint32_t>(HumanData::humanFlags::Dangerously);
    struct Case {
        const char* what;
        uint32_t firstFlags;
        bool firstLeadsMensContest;
        Label event;
        bool firstLeads;
    };
    // A mother of today is passed over at weddings and the festival but not at the knights' own
    // events. The contest leader is passed over only at the festival, and a critically ill knight
    // at each event tried here.
    const Case cases[] = {
        {"a mother of today at the new year", haveBaby, false, Label::KnightNewYear, true},
        {"a mother of today at the year end", haveBaby, false, Label::KnightYearEnd, true},
        {"a mother of today at a fight", haveBaby, false, Label::KnightCup1, true},
        {"a mother of today at a wedding", haveBaby, false, Label::MarriagePartA, false},
        {"a mother of today at the festival", haveBaby, false, Label::FarmerFestival, false},
        {"the men's contest leader at the festival", 0, true, Label::FarmerFestival, false},
        {"the men's contest leader at the new year", 0, true, Label::KnightNewYear, true},
        {"the men's contest leader at a wedding", 0, true, Label::MarriagePartA, true},
        {"critically ill at the new year", critical, false, Label::KnightNewYear, false},
        {"critically ill at a fight", critical, false, Label::KnightCup1, false},
        {"critically ill at a wedding", critical, false, Label::MarriagePartA, false},
        {"critically ill at the festival", critical, false, Label::FarmerFestival, false},
        {"in good health at a wedding", 0, false, Label::MarriagePartA, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds a new world for each case, so flags and contest results do not carry over. It
        // also renews the knights pointer, which would otherwise refer to the previous world.
        SetUp();
        const Humans list = Knights(2);
        SetList(list);
        list[0]->setHumanFlags(c.firstFlags);
        if (c.firstLeadsMensContest) {
            // Has to follow SetUp, because the contest belongs to the save data of the new world.
            LeadTheMensContest(list[0]);
        }
        // The second knight is healthy and leads no contest, so he is the one to step in whenever
        // the first is passed over.
        EXPECT_EQ(knights->LifeLeader(c.event), c.firstLeads ? list[0] : list[1]);
    }
}

} // namespace
} // namespace kingdom::company_knight_test
