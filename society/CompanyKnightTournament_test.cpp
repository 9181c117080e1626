// Tests of the knights' tournaments: who may enter the Choose tournament, the desk's daily quota, the automatic entries, the day's bouts and a knights' year to the final's rewards.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/TournamentData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::company_knight_tournament_test {
namespace {

using Group = HumanData::Group;
using Category = CompanyKnight::Category;
using Humans = std::vector<std::shared_ptr<HumanData>>;
// Checks the Choose entry rules, the daily quota, the automatic entries and the settling of bouts
// against a real company in a test world. The fixture starts each test on day 0 of this year;
// tests then move the date with SetDay, since quota, bouts and rewards all depend on it. Seats are
// filled either through the company's own entry methods or straight in the bracket when a test
// needs an exact starting state. Rewards are observed as money, so those tests add kit rows and
// set the fighters' money to 0 first.
constexpr int32_t Year = 200; // not a cup year

class CompanyKnightTournamentTest : public testing::WorldFixture {
protected:
    // The base fixture has to run first, as the company that knights points to is fetched from the
    // world.
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        knights = WorldData::Companys()->Knights.get();
        SetDay(0);
    }
    // Initializes the master data again because MoneyKit adds rows to it, which should not reach a
    // later test.
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Changes the world's own date in place, with hour and koku fixed, so that only day and year
    // differ between steps.
    void SetDay(int32_t day, int32_t year = Year)
    {
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
    std::shared_ptr<HumanData> Citizen(const std::string& name, Group group = Group::People, int32_t ageYears = 15)
    {
        // The age goes in as 30 units to the year, so the default of 15 years becomes 450.
        auto man = AddCitizen(name, 0, ageYears * 30);
        man->Profile()->IncDay();
        man->SetCompany(group);
        return man;
    }
    Humans Citizens(int32_t count, const std::string& prefix, int32_t ageYears = 15)
    {
        Humans list;
        for (int32_t i = 0; i < count; ++i) {
            list.push_back(Citizen(prefix + std::to_string(i), Group::People, ageYears));
        }
        return list;
    }
    TournamentData& Choose() { return *knights->getTournamentData(Category::Choose); }
    // Enters count fresh citizens into the Choose bracket directly.
    void Fill(int32_t count)
    {
        for (const auto& man : Citizens(count, "Entrant")) {
            ASSERT_TRUE(Choose().AddEntry(man));
        }
    }
    // A kit that pays a fixed sum, so a test can tell from Money() which kit a citizen was given.
    static void MoneyKit(uint32_t category, int32_t money) { testing::AddDistributionRow(category, "Money", 0, money); }

    // Borrowed from the company in WorldData, which owns it.
    CompanyKnight* knights = nullptr;
};

TEST_F(CompanyKnightTournamentTest, OnlyAdultCommonersGunnersFarmersAndRoyalsQualify)
{
    struct Case {
        Group group;
        int32_t age;
        bool qualifies;
    };
    const std::vector<Case> cases = {
        {Group::People, 15, true},   {Group::Gunner, 15, true},  {Group::Farmer, 15, true},
        {Group::Royal, 15, true},    {Group::Knight, 15, false}, {Group::Striker, 15, false},
        {Group::School, 15, false},  {Group::Temple, 15, false}, {Group::Traveler, 15, false},
        {Group::People, 3, false},
    };
    // Day and year stay the same and no applicant is entered, so the group and the age alone
    // decide each case.
    for (const Case& c : cases) {
        const auto man = Citizen("Applicant", c.group, c.age);
        EXPECT_EQ(knights->IsApplicationQualification(man.get()), c.qualifies) << static_cast<int>(c.group) << " " << c.age;
    }
    const auto commoner = Citizen("Commoner");
    ASSERT_TRUE(knights->AddChoiceEntry(commoner));
    EXPECT_FALSE(knights->IsApplicationQualification(commoner.get())) << "entered already";
    EXPECT_FALSE(knights->AddChoiceEntry(commoner));
    SetDay(4);
    EXPECT_FALSE(knights->AddChoiceEntry(Citizen("Late"))) << "the desk is closed";
    EXPECT_TRUE(knights->addAutoEntryChoice5th(Citizen("Auto"))) << "automatic entries ignore the period";
    // Year 201 is a cup year. The commoner's entry from year 200 has not been removed; the answer
    // changes with the date.
    SetDay(0, Year + 1);
    EXPECT_FALSE(knights->IsApplicationQualification(Citizen("CupYear").get()));
    EXPECT_FALSE(knights->IsChoiceEntry(commoner.get())) << "nobody is entered in a cup year";
}

TEST_F(CompanyKnightTournamentTest, TheDesksQuotaGrowsByFourADay)
{
    struct Case {
        int32_t day;
        int32_t entered;
        bool more;
    };
    // The limit is 4 x (day + 1): on day 1, 7 entered is below 8 and passes, while 8 is not. Day 4
    // is refused even with an empty bracket, and 16 entered on day 3 fails because no seat is
    // left.
    const std::vector<Case> cases = {
        {4, 0, false}, {0, 0, true}, {0, 3, true}, {0, 4, false}, {1, 7, true}, {1, 8, false},
        {3, 15, true}, {3, 16, false},
    };
    for (const Case& c : cases) {
        // A fresh bracket for each case, so entered is the exact number of seats taken and not a
        // running total.
        knights->cleanupTournament(Category::Choose);
        Fill(c.entered);
        SetDay(c.day);
        EXPECT_EQ(knights->TestChooseLimitDaily(), c.more) << "day " << c.day << ", " << c.entered << " entered";
    }
    // Relies on the last case above, which leaves 16 entrants in the bracket; a case added after
    // it would change this.
    EXPECT_TRUE(knights->IsChooseFull());
    // Drops the list of tournaments itself, not just the entries.
    knights->Tournaments().reset();
    EXPECT_FALSE(knights->TestChooseLimitDaily()) << "no tournament";
    EXPECT_EQ(knights->GetChooseFreeCount(), 0);
}

TEST_F(CompanyKnightTournamentTest, OnDaysTwoAndThreeASeatIsKeptForAQualifiedPlayer)
{
    Fill(11);
    const auto player = Citizen("Player");
    HumanData::SetPlayerId(player->ManId());
    SetDay(2);
    // 16 - 11 leaves 5 seats, the player's reserve makes it 4, and 16 - 4 = 12 is not below 4 x 3
    // = 12.
    EXPECT_FALSE(knights->TestChooseLimitDaily()) << "12 of 12 taken or kept";
    SetDay(1);
    EXPECT_FALSE(knights->TestChooseLimitDaily()) << "day 1 has room for 8 only";
    SetDay(2);
    // A knight does not qualify, so nothing is reserved and 11 is below 12. This shows that the
    // refusal above came from the player's seat.
    player->SetCompany(Group::Knight);
    EXPECT_TRUE(knights->TestChooseLimitDaily()) << "a knight player keeps no seat";
}

TEST_F(CompanyKnightTournamentTest, AutomaticEntriesFillTheDaysShareAndOnTheLastDayEverySeat)
{
    const Humans young = Citizens(5, "Young", 8);
    const Humans prime = Citizens(2, "Prime", 15);
    SetDay(1);
    // The share on day 1 is 4 x 1 - 1 = 3, fewer than the 5 young citizens, so the quota and not a
    // lack of candidates sets the result.
    knights->SetupChoiceEntryForNPC(true, false);
    EXPECT_EQ(knights->GetChooseFreeCount(), 13) << "three entries on day 1";
    for (const auto& man : prime) {
        EXPECT_FALSE(knights->IsChoiceEntry(man.get())) << "only the young";
    }
    // Enough for the 13 seats left: 2 young, 2 prime and these 20 make 24 candidates.
    const Humans more = Citizens(20, "More", 15);
    SetDay(4);
    // Day 4 lies outside the application period, so this also depends on automatic entries
    // ignoring it.
    knights->SetupChoiceEntryForNPC(false, true);
    EXPECT_TRUE(knights->IsChooseFull());
}

TEST_F(CompanyKnightTournamentTest, TheAutomaticPickPrefersTheAgileAmongTheLatestBorn)
{
    Humans list = Citizens(4, "C", 8);
    // Raises the agility of one citizen only, the trait that the first and third wishes of the
    // automatic pick look at.
    AnimalDataTestAccess::SetParam(*list[1], AnimalData::ParamCode::Agility, AnimalData::Param(50, 0, 0, 0, 0));
    SetDay(1);
    knights->SetupChoiceEntryForNPC(true, false);
    EXPECT_TRUE(knights->IsChoiceEntry(list[1].get())) << "agility above strength and spirit";
    int32_t entered = 0;
    for (const auto& man : list) {
        entered += knights->IsChoiceEntry(man.get()) ? 1 : 0;
    }
    // One of the four has to stay out, since day 1 gives three automatic seats.
    EXPECT_EQ(entered, 3);
}

// A knights' year: the Chivalric bracket of sixteen knights set up on day 0, every bout judged
// silently, and the final's title and kits on day 22; the Choose final names two next swords.
TEST_F(CompanyKnightTournamentTest, AKnightsYearToTheFinalsRewards)
{
    MoneyKit(35, 3500); // KnightsChivalricChamp
    MoneyKit(36, 360);  // KnightsChivalricSecond
    MoneyKit(37, 3700); // KnightsChooseChamp
    MoneyKit(38, 380);  // KnightsChooseSecond
    Humans list;
    // Puts an empty list in place, so that the loop can append through the optional.
    knights->ListKnightsId().emplace();
    // Sixteen knights fill the bracket exactly, which the free count of 0 below confirms.
    for (int32_t i = 0; i < 16; ++i) {
        list.push_back(Citizen("Knight" + std::to_string(i), Group::Knight));
        HumanDataTestAccess::money(*list.back()) = 0;
        knights->ListKnightsId()->emplace_back(ManID(list.back()));
    }
    // Each call renews its own bracket only, so the second leaves the first as it was.
    knights->SetupTournament(Category::Choose);
    knights->SetupTournament(Category::Chivalric);
    EXPECT_EQ(knights->getTournamentData(Category::Chivalric)->CountFreeFighter(), 0);
    // Still day 0, so the entries fall inside the application period.
    for (const auto& man : Citizens(2, "Hopeful")) {
        HumanDataTestAccess::money(*man) = 0;
        ASSERT_TRUE(knights->AddChoiceEntry(man));
    }
    // Sixteen fighters need 8 + 4 + 2 + 1 = 15 bouts: the 14 days listed here and the final on day
    // 22. Days 7, 11, 15 and 19 are left out.
    for (const int32_t day : {4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21}) {
        SetDay(day);
        knights->SilentBattle(Category::Limit);
        EXPECT_NE(knights->GetTodayWinner(Category::Chivalric), nullptr) << day;
    }
    SetDay(21);
    EXPECT_TRUE(knights->IsTomorrowFighter(knights->getTournamentData(Category::Chivalric)->TomorrowLeft().get(), Category::Limit));
    SetDay(22);
    const auto finalist = knights->GetTodayLeftFighter(Category::Chivalric);
    ASSERT_NE(finalist, nullptr);
    EXPECT_TRUE(knights->IsTodayFighter(finalist.get(), Category::Limit));
    // Naming the category matters: the same call with Limit would settle the final without
    // rewards.
    ASSERT_TRUE(knights->SilentBattle(Category::Chivalric));
    const auto champion = knights->GetTournamentWinner(Category::Chivalric);
    const auto second = knights->GetTournamentSecond(Category::Chivalric);
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(champion->TestTitles(static_cast<uint32_t>(HumanData::Titles::MasterSword)));
    EXPECT_EQ(champion->Money(), 3500);
    EXPECT_EQ(second->Money(), 360);
    // The second call settles nothing and returns false, which is what keeps finalRewards from
    // running again.
    EXPECT_FALSE(knights->SilentBattle(Category::Chivalric)) << "the final is decided";
    EXPECT_FALSE(knights->SetWinner(Category::Chivalric, champion));
    EXPECT_EQ(champion->Money(), 3500) << "no second reward";

    // The Choose bracket with its two entrants: the first's bout is fought on screen on day 22.
    auto& chooseFinal = knights->getTournamentData(Category::Choose)->Schedules().back();
    const Humans hopefuls = {chooseFinal.Left(), chooseFinal.Right()};
    if (hopefuls[0] && hopefuls[1]) {
        ASSERT_TRUE(knights->SetWinner(Category::Choose, hopefuls[0]));
        EXPECT_EQ(hopefuls[0]->Money(), 3700);
        EXPECT_EQ(hopefuls[1]->Money(), 380);
        for (const auto& man : hopefuls) {
            EXPECT_TRUE(man->TestTitles(static_cast<uint32_t>(HumanData::Titles::NextSword)));
        }
    }
    // The institutions' record with both brackets round-trips.
    const std::vector<uint8_t> bytes = SavedRecord(*WorldData::Companys());
    // Loading the record and saving it again has to give the same bytes, so a field lost or
    // changed on the way would show up.
    EXPECT_EQ(ResaveRecord<CompanyData>(bytes), bytes);
}

TEST_F(CompanyKnightTournamentTest, BothBoutsSettledTogetherGiveNoRewards)
{
    // The champion's kit exists, so the zero sum below means that nothing was handed out, not that
    // there was nothing to hand out.
    MoneyKit(35, 3500);
    const auto a = Citizen("A", Group::Knight);
    const auto b = Citizen("B", Group::Knight);
    HumanDataTestAccess::money(*a) = 0;
    HumanDataTestAccess::money(*b) = 0;
    // A reference into the bracket, so seating the two here puts them straight in the final
    // without earlier rounds.
    auto& last = knights->getTournamentData(Category::Chivalric)->Schedules().back();
    last.left = ManID(a);
    last.right = ManID(b);
    SetDay(22);
    ASSERT_TRUE(knights->SilentBattle(Category::Limit));
    ASSERT_NE(knights->GetTournamentWinner(Category::Chivalric), nullptr);
    // The silent judgement may pick either fighter, so the sum is checked and not one purse.
    EXPECT_EQ(a->Money() + b->Money(), 0);
    EXPECT_FALSE(knights->GetTournamentWinner(Category::Chivalric)->TestTitles(
        static_cast<uint32_t>(HumanData::Titles::MasterSword)));
}

TEST_F(CompanyKnightTournamentTest, AWinnerWhoDidNotFightTheFinalIsNotRewarded)
{
    MoneyKit(35, 3500);
    MoneyKit(36, 360);
    const auto a = Citizen("A", Group::Knight);
    const auto b = Citizen("B", Group::Knight);
    const auto bystander = Citizen("C", Group::Knight);
    for (const auto& man : {a, b, bystander}) {
        HumanDataTestAccess::money(*man) = 0;
    }
    auto& last = knights->getTournamentData(Category::Chivalric)->Schedules().back();
    last.left = ManID(a);
    last.right = ManID(b);
    SetDay(22);
    // The return value is left unchecked; the lines below look at the effects instead: no winner,
    // no money and no title.
    knights->SetWinner(Category::Chivalric, bystander);
    EXPECT_EQ(knights->GetTodayWinner(Category::Chivalric), nullptr) << "nobody is recorded";
    EXPECT_EQ(a->Money() + b->Money() + bystander->Money(), 0);
    EXPECT_FALSE(bystander->TestTitles(static_cast<uint32_t>(HumanData::Titles::MasterSword)));
    // The refused bystander has not used up the final, so a real finalist can still be recorded
    // and paid.
    ASSERT_TRUE(knights->SetWinner(Category::Chivalric, a)) << "the final can still be decided";
    EXPECT_EQ(a->Money(), 3500);
}

} // namespace
} // namespace kingdom::company_knight_tournament_test
