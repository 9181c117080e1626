// Tests of the gossip board's queries and the roles of scheduled events (judges, mourner, wedding guests).
#include <gtest/gtest.h>

#include "battle/LeagueData.h"
#include "battle/TournamentData.h"
#include "events/ScheduleSystem.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "testing/WorldFixture.h"
#include "world/calendar/WeddingData.h"

namespace kingdom::world_data_news_test {
namespace {

using Access = HumanDataTestAccess;
using HumanPtr = std::shared_ptr<HumanData>;
using HumanList = WorldData::HumanList;

// Builds small worlds of citizens with chosen ages, groups, friend lists and flags, then asks
// WorldData's static queries who leads the gossip, who judges, who mourns and who sits at a
// wedding. State that has no public setter is written through the access classes, and results are
// compared as pointers, so a test checks for the very same citizen. The View queries take a day as
// argument, while the Get queries answer for the date SetDay has put on the world's clock. Judges
// are remembered between calls, so a test that changes a candidate must call CleanAllJudge before
// it can expect a fresh choice of judge B or C.
class WorldNews : public testing::WorldFixture {
protected:
    // A friend-list entry of the given rank and impression.
    static FriendInfo Entry(const std::shared_ptr<AnimalData>& other, FriendRank rank, int32_t impression = 0)
    {
        FriendInfo info(other);
        info.setRank(rank);
        // Zero means "leave it alone": the entry then keeps the impression a fresh FriendInfo
        // starts with.
        if (impression != 0) {
            info.AddImpression(impression);
        }
        return info;
    }

    // Replaces the whole list, so an empty one removes all earlier entries. Friendship is
    // one-sided here: only the list of who changes, and the other side needs its own call.
    static void SetFriends(AnimalData& who, std::vector<FriendInfo> list)
    {
        AnimalDataTestAccess::SetFriends(who, std::move(list));
    }

    // A citizen of that age, born that many years before today.
    HumanPtr Aged(const std::string& name, int32_t years, ProfileData::SexCode sex = ProfileData::SexCode::Male,
                  uint32_t familyId = 0)
    {
        HumanPtr man = AddCitizen(name, familyId, 0, sex);
        // The age is set after the citizen has joined the world, by moving the birthday back. Ages
        // count in the game's years, where 7 already passes as an adult and 3 is still a child.
        man->Profile()->ImpersonationBirthdayForNewWorld(years, false);
        return man;
    }

    // An adult of a group, able to judge.
    HumanPtr Member(const std::string& name, HumanData::Group group, int32_t years = 20,
                    ProfileData::SexCode sex = ProfileData::SexCode::Male)
    {
        HumanPtr man = Aged(name, years, sex);
        // Writes the group straight into the field, which enters nobody in a company's roster.
        // Tests that need knights in order must fill ListKnightsId themselves.
        Access::hcg(*man) = static_cast<uint8_t>(group);
        return man;
    }

    void SetDay(int32_t year, int32_t day)
    {
        // Hour and koku are fixed, so two dates in a test differ only by year and day. The year
        // matters too: knights' bouts count in 200 but not in the cup year 201.
        Info().Today()->Set(GameDate(year, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    }
};

TEST_F(WorldNews, MoteKingNeedsAnAdultManWithALover)
{
    HumanPtr a = Aged("Abe", 7);
    HumanPtr b = Aged("Bob", 7);
    HumanPtr woman = Aged("Cat", 7, ProfileData::SexCode::Female);
    Access::countLover(*a) = 0;
    Access::countLover(*b) = 0;
    // With more lovers than any man, she would be returned as king if the query did not filter by
    // sex.
    Access::countLover(*woman) = 3;
    EXPECT_EQ(WorldData::GetGossipMoteKing(), nullptr) << "no man has a lover";
    EXPECT_EQ(WorldData::GetGossipMoteQueen(), woman);

    Access::countLover(*b) = 2;
    Access::countLover(*a) = 2;
    EXPECT_EQ(WorldData::GetGossipMoteKing(), a) << "ties keep the registry's order";
    // An empty optional yields nobody, although all three citizens have lovers by now.
    EXPECT_EQ(WorldData::topLover(std::nullopt), nullptr);
}

// Checks that the score is the number of friendly entries pointing at a person. Ranks from Friends
// upward to lovers add one each, a Rival entry adds nothing, and death bars a person from winning
// but not from admiring.
TEST_F(WorldNews, MotePublicCountsTheDeadAdmirersButNotTheDeadAdmired)
{
    HumanPtr star = Aged("Star", 7);
    HumanPtr ghost = Aged("Ghost", 7);
    HumanPtr fan1 = Aged("FanA", 7);
    HumanPtr fan2 = Aged("FanB", 7);
    HumanPtr other = Aged("Other", 7);
    // The ghost is admired by three, the star by two dead admirers; the other by one living one.
    SetFriends(*fan1, {Entry(ghost, FriendRank::GoodFriend), Entry(star, FriendRank::Friends)});
    SetFriends(*fan2, {Entry(ghost, FriendRank::BestFriend), Entry(star, FriendRank::FreshLover)});
    SetFriends(*other, {Entry(ghost, FriendRank::Friends), Entry(star, FriendRank::Rival)});
    SetFriends(*star, {Entry(other, FriendRank::Friends), Entry(ghost, FriendRank::Acquaintance)});
    EXPECT_EQ(WorldData::GetGossipMotePublic(), ghost);

    Kill(ghost);
    Kill(fan1);
    Kill(fan2);
    // With the ghost out, the star has 2 from the dead fans and the other has 1 from the star. If
    // dead admirers were ignored, the star would drop to 0 and the other would win.
    EXPECT_EQ(WorldData::GetGossipMotePublic(), star) << "the rival rank is hostile; the dead still count";

    SetFriends(*fan1, {});
    SetFriends(*fan2, {});
    // The star's last remaining entry is the rival one. Were it counted, the star would draw level
    // with the other at 1.
    EXPECT_EQ(WorldData::GetGossipMotePublic(), other) << "only the living admirer of the living is left";
    SetFriends(*star, {});
    SetFriends(*other, {});
    EXPECT_EQ(WorldData::GetGossipMotePublic(), nullptr);
}

TEST_F(WorldNews, MoteAnimalSumsOnlyCreaturesThatAreNeitherCitizensNorStewards)
{
    HumanPtr a = Aged("Ann", 7);
    HumanPtr b = Aged("Ben", 7);
    auto mofu1 = AddBeing<MofuData>();
    auto mofu2 = AddBeing<MofuData>();
    auto steward = AddBeing<StewardData>();
    SetFriends(*mofu1, {Entry(a, FriendRank::Acquaintance, -500), Entry(b, FriendRank::Acquaintance, -300)});
    // Impressions add up across creatures: Ben gets -300 from the first and -400 from this one,
    // -700 in all, against -500 for Ann.
    SetFriends(*mofu2, {Entry(b, FriendRank::Acquaintance, -400)});
    SetFriends(*steward, {Entry(a, FriendRank::Acquaintance, 9000)});
    SetFriends(*b, {Entry(a, FriendRank::Acquaintance, 9000)});
    EXPECT_EQ(WorldData::GetGossipMoteAnimal(), a) << "-500 beats -700; the steward and the citizen do not count";

    Kill(a);
    // A negative total does not disqualify: Ben wins with -700 once Ann is dead, because a living
    // candidate is left.
    EXPECT_EQ(WorldData::GetGossipMoteAnimal(), b);
    Kill(b);
    EXPECT_EQ(WorldData::GetGossipMoteAnimal(), nullptr);
}

// Covers the queries that rank citizens by one value. The leader is returned only if that value is
// above zero where money and broken hearts are concerned, and an empty world gives null instead of
// failing.
TEST_F(WorldNews, SortedQueriesTakeTheLeaderAndNullWhenItHasNothing)
{
    EXPECT_EQ(WorldData::GetGossipOldman(), nullptr);
    EXPECT_EQ(WorldData::GetGossipStrong(), nullptr);
    HumanPtr young = Aged("Young", 8);
    HumanPtr old = Aged("Old", 40);
    HumanPtr child = Aged("Kid", 3);
    // Money is set to zero by hand so that the null below does not depend on what a new citizen
    // starts with.
    Access::money(*young) = 0;
    Access::money(*old) = 0;
    EXPECT_EQ(WorldData::GetGossipGoldman(), nullptr) << "the richest has no money";
    Access::money(*young) = 10;
    EXPECT_EQ(WorldData::GetGossipGoldman(), young);
    EXPECT_EQ(WorldData::GetGossipOldman(), old);
    EXPECT_EQ(WorldData::GetGossipBrokenHeart(), nullptr);
    Access::brokenHeart(*child) = 5;
    EXPECT_EQ(WorldData::GetGossipBrokenHeart(), nullptr) << "only adults";
    Access::brokenHeart(*young) = 1;
    // The child still holds 5 against 1 here. Children must therefore be dropped before the
    // ranking; testing only the leader's age afterwards would give null.
    EXPECT_EQ(WorldData::GetGossipBrokenHeart(), young);

    // Sets the three current values and leaves the other fields of Param at their defaults, so the
    // rankings below rest on Now.
    const auto setParams = [](AnimalData& who, uint16_t agi, uint16_t str, uint16_t spi) {
        AnimalData::Param p;
        p.Now = agi;
        AnimalDataTestAccess::SetParam(who, AnimalData::ParamCode::Agility, p);
        p.Now = str;
        AnimalDataTestAccess::SetParam(who, AnimalData::ParamCode::Strength, p);
        p.Now = spi;
        AnimalDataTestAccess::SetParam(who, AnimalData::ParamCode::Spirit, p);
    };
    setParams(*young, 10, 500, 10);
    setParams(*old, 400, 20, 10);
    setParams(*child, 10, 10, 450);
    EXPECT_EQ(WorldData::GetGossipStrong(), young);
    EXPECT_EQ(WorldData::GetGossipSpeed(), old);
    // No adult filter applies here, unlike for broken hearts: the three-year-old leads with 450.
    EXPECT_EQ(WorldData::GetGossipSpirit(), child);
    // The three values are summed: 10 + 500 + 10 = 520, 400 + 20 + 10 = 430 and 10 + 10 + 450 =
    // 470.
    EXPECT_EQ(WorldData::GetGossip3S(), young) << "520 against 430 and 470";
}

// A fresh world has no cup winner and no records, and the queries must answer with null or 0
// rather than fail.
TEST_F(WorldNews, HeroVoskAndFishMasterWithoutTheirRecordsAreNull)
{
    EXPECT_EQ(WorldData::GetGossipHero(), nullptr) << "before the cup's final";
    EXPECT_EQ(WorldData::GetGossipVoskKing(), nullptr);
    EXPECT_EQ(WorldData::GetGossipCountVoskQueen(), 0);
    EXPECT_EQ(WorldData::GetGossipFishMaster(), nullptr);
}

// ---- Judges ----

TEST_F(WorldNews, JudgeTestsSplitTheGroups)
{
    HumanPtr knight = Member("Kn", HumanData::Group::Knight);
    HumanPtr farmer = Member("Fa", HumanData::Group::Farmer);
    HumanPtr child = Aged("Kid", 3);
    Access::hcg(*child) = static_cast<uint8_t>(HumanData::Group::Temple);
    EXPECT_TRUE(WorldData::testJudge(knight.get()));
    EXPECT_FALSE(WorldData::testJudgeA(knight.get()));
    EXPECT_TRUE(WorldData::testJudgeA(farmer.get()));
    EXPECT_FALSE(WorldData::testJudge(farmer.get()));
    EXPECT_FALSE(WorldData::testJudge(child.get())) << "not an adult";
    EXPECT_FALSE(WorldData::testJudge(nullptr));
    // The same knight passed a few lines above, so the flag alone turns the answer. The farmer's
    // enemy mark below works the same way for judge A.
    knight->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::HaveBaby));
    EXPECT_FALSE(WorldData::testJudge(knight.get()));
    farmer->SetIsEnemyPvP(true);
    EXPECT_FALSE(WorldData::testJudgeA(farmer.get()));
}

TEST_F(WorldNews, JudgeAIsDroppedAndChosenAnewWhenCriticallyIll)
{
    HumanPtr younger = Member("Young", HumanData::Group::People, 10);
    HumanPtr eldest = Member("Eldest", HumanData::Group::People, 30);
    // At 50 he is older than everyone else, so he would take the eldest's place if the group were
    // not tested.
    Member("Knight", HumanData::Group::Knight, 50);
    HumanPtr sword = Member("Sword", HumanData::Group::People, 9);
    // The title outranks age: at 9 this is the youngest of the four, yet the first choice.
    Access::flgT(*sword) = static_cast<uint32_t>(HumanData::Titles::SwordMan);
    EXPECT_EQ(WorldData::GetJudgeA(), sword) << "a SwordMan before the eldest of the rest";

    // Judge A is tested again on each request, so the illness shows without a call to
    // CleanAllJudge. Judges B and C behave differently and are kept for the day.
    sword->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(WorldData::GetJudgeA(), eldest) << "the knight is no judge A";
    eldest->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(WorldData::GetJudgeA(), younger);
    // The eldest is fit again and would win a new choice, but the remembered younger judge still
    // passes the test and stays until the cache is emptied.
    eldest->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(WorldData::GetJudgeA(), younger) << "cached while it still passes";
    WorldData::CleanAllJudge(false);
    EXPECT_EQ(WorldData::GetJudgeA(), eldest);
}

TEST_F(WorldNews, JudgeBStartsAtTheGameNumberModFourFromEightKnights)
{
    // Game 6 makes the two rules tell apart: 6 mod 4 gives start index 2, while a short roster
    // starts at 0.
    const int32_t day = TournamentData::getIndexDay(TournamentData::Index::FirstMatch6);
    struct Case {
        int32_t knights;
        size_t expected;
    };
    for (const Case c : {Case{10, 2}, Case{8, 2}, Case{7, 0}}) {
        // Knights of the earlier cases remain citizens of the world. A new company with its own
        // roster keeps them out of this case.
        WorldData::Companys()->Knights = std::make_shared<CompanyKnight>();
        std::vector<std::optional<ManID>> ids;
        HumanList list;
        for (int32_t i = 0; i < c.knights; ++i) {
            HumanPtr k = Member("K" + std::to_string(i), HumanData::Group::Knight);
            ids.emplace_back(ManID(k->ManId()));
            list.push_back(k);
        }
        WorldData::Companys()->Knights->ListKnightsId() = ids;
        // The limit is eight: rosters of 10 and 8 start at K2, a roster of 7 starts at K0.
        EXPECT_EQ(WorldData::ViewJudgeB(day), list[c.expected]) << c.knights << " knights";
        EXPECT_EQ(WorldData::ViewJudgeB(TournamentData::getIndexDay(TournamentData::Index::FinalMatch) + 1), nullptr)
            << "no game that day";
        // From the start index on, no wrap: with the rest unable there is no judge.
        for (size_t i = c.expected; i < list.size(); ++i) {
            // With 10 knights this disables K2 to K9 and leaves K0 and K1 fit, yet the answer
            // below is null because the search does not go back to them.
            list[i]->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
        }
        EXPECT_EQ(WorldData::ViewJudgeB(day), nullptr) << c.knights << " knights";
    }
}

TEST_F(WorldNews, AKnightWhoFightsTodayIsNoJudge)
{
    // First in the roster, and two knights are too few for the shifted start, so he is chosen
    // whenever he is allowed to judge.
    HumanPtr fighter = Member("Fighter", HumanData::Group::Knight);
    HumanPtr free = Member("Free", HumanData::Group::Knight);
    WorldData::Companys()->Knights->ListKnightsId() =
        std::vector<std::optional<ManID>>{ManID(fighter->ManId()), ManID(free->ManId())};
    const int32_t day = TournamentData::getIndexDay(TournamentData::Index::FirstMatch3);
    for (TournamentData::tournamentSchedule& match : (*WorldData::Companys()->Knights->Tournaments())[0]->Schedules()) {
        // Only the third game gets him as a fighter, so being barred depends on that one day.
        if (match.curGame == TournamentData::Index::FirstMatch3) {
            match.right = ManID(fighter->ManId());
        }
    }
    // The bout test looks at the world's today, not at the day passed in. Seen from the day
    // before, he is still named as judge for the very day on which he fights.
    SetDay(200, day - 1);
    EXPECT_FALSE(fighter->IsTodayFight());
    EXPECT_EQ(WorldData::ViewJudgeB(day), fighter) << "the calendar asks with today's fighters";
    SetDay(200, day);
    EXPECT_TRUE(fighter->IsTodayFight()) << "a Chivalric bout today";
    EXPECT_TRUE(WorldData::Companys()->Knights->IsTodayFighter(fighter.get(), CompanyKnight::Category::Limit));
    EXPECT_FALSE(WorldData::Companys()->Knights->IsTodayFighter(fighter.get(), CompanyKnight::Category::Choose));
    // Fighters and game numbers are asked by category and need not agree: today Limit holds the
    // fighter but has number 0, while Choose has number 3 without him.
    EXPECT_EQ(WorldData::Companys()->Knights->GetTodayGame(CompanyKnight::Category::Choose), 3);
    EXPECT_EQ(WorldData::Companys()->Knights->GetTodayGame(CompanyKnight::Category::Limit), 0);
    EXPECT_EQ(WorldData::GetJudgeB(), free);
    // Same day and same schedule, only the year differs.
    SetDay(201, day);
    EXPECT_FALSE(fighter->IsTodayFight()) << "no knights' bouts count in a cup year";
}

TEST_F(WorldNews, JudgeBOfTodayIsCached)
{
    HumanList list;
    std::vector<std::optional<ManID>> ids;
    for (int32_t i = 0; i < 3; ++i) {
        list.push_back(Member("K" + std::to_string(i), HumanData::Group::Knight));
        ids.emplace_back(ManID(list.back()->ManId()));
    }
    WorldData::Companys()->Knights->ListKnightsId() = ids;
    // Finding no judge does not stick: after the date moves to a game day, the next call searches
    // again.
    EXPECT_EQ(WorldData::GetJudgeB(), nullptr) << "no game today";
    SetDay(200, TournamentData::getIndexDay(TournamentData::Index::FirstMatch2));
    EXPECT_EQ(WorldData::GetJudgeB(), list[0]);
    list[0]->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    // Once chosen, today's judge B is returned unchecked, even when critically ill. Whoever alters
    // a knight's fitness sees the effect only after CleanAllJudge, which here lets K1 follow K0.
    EXPECT_EQ(WorldData::GetJudgeB(), list[0]) << "kept without a new test";
    WorldData::CleanAllJudge(false);
    EXPECT_EQ(WorldData::GetJudgeB(), list[1]);
}

TEST_F(WorldNews, JudgeCTakesTheHonoraryStrikersFirstThenTheEldest)
{
    const auto striker = [&](const std::string& name, int32_t years, bool honorary) {
        HumanPtr man = Member(name, HumanData::Group::Striker, years);
        if (honorary) {
            // The job title puts a striker ahead of older ones: H1 at 12 and H2 at 10 both come
            // before O1 at 40.
            Access::jobTitle(*man) = std::make_shared<JobTitle>(JobTitle::Index::StrikerHonorary);
        }
        return man;
    };
    HumanPtr other1 = striker("O1", 40, false);
    HumanPtr honor1 = striker("H1", 12, true);
    HumanPtr other2 = striker("O2", 30, false);
    HumanPtr honor2 = striker("H2", 10, true);
    striker("O3", 20, false);
    // The oldest of all, but no striker, so he must not appear in any pairing.
    Member("Knight", HumanData::Group::Knight, 60);

    const std::vector<LeagueData::leagueSchedule>& games = WorldData::Companys()->Strikers->League()->Schedules();
    // The line of candidates is H1, H2, O1, O2, O3, and each pairing takes the next one. The fifth
    // returns to H1 although O3 is still unused, so the seats repeat after four.
    const std::vector<HumanPtr> expected{honor1, honor2, other1, other2, honor1};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(WorldData::ViewJudgeC(games[i].day), expected[i]) << "pairing " << i + 1;
    }
    EXPECT_EQ(WorldData::ViewJudgeC(7), nullptr) << "no league match that day";

    SetDay(200, games[1].day);
    EXPECT_EQ(WorldData::GetJudgeC(), honor2);
    honor2->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
    EXPECT_EQ(WorldData::GetJudgeC(), honor2) << "cached";
    WorldData::CleanAllJudge(false);
    // The second pairing takes the second in line. Without H2 that is O1, where it was H2 before.
    EXPECT_EQ(WorldData::GetJudgeC(), other1) << "chosen now: H1, O1, O2, O3";
}

TEST_F(WorldNews, AFamilyHeadPlaysTheLeagueAndIsNeverJudgeC)
{
    // Both heads are 40 and Plain is 10, so choosing the eldest would pick a head if heads were
    // not excluded.
    HumanPtr head1 = Member("Head1", HumanData::Group::Striker, 40);
    HumanPtr head5 = Member("Head5", HumanData::Group::Striker, 40);
    HumanPtr plain = Member("Plain", HumanData::Group::Striker, 10);
    const std::shared_ptr<CompanyStriker>& strikers = WorldData::Companys()->Strikers;
    strikers->ListStrikerId() = std::vector<CompanyStriker::strikerFamily>{
        CompanyStriker::strikerFamily(head1->ManId(), 0), CompanyStriker::strikerFamily(head5->ManId(), 0)};
    LeagueData& league = *strikers->League();
    // The order of entry fixes the places in the league. Head1 must come first and Head5 fifth,
    // with three fillers between them, because Match1 pairs the first place with the fifth.
    ASSERT_TRUE(league.AddEntry(head1.get()));
    for (int32_t i = 0; i < 3; ++i) {
        // The fillers belong to the People group, so they take up places in the league without
        // becoming candidates for judge C.
        ASSERT_TRUE(league.AddEntry(Member("M" + std::to_string(i), HumanData::Group::People).get()));
    }
    ASSERT_TRUE(league.AddEntry(head5.get()));

    EXPECT_EQ(league.GetMatch(22), LeagueData::Matches::Match15);
    EXPECT_EQ(league.GetMatch(7), LeagueData::Matches::Unknown);
    SetDay(200, 4);
    EXPECT_EQ(strikers->TodayMatch(), LeagueData::Matches::Match1);
    EXPECT_TRUE(head1->IsTodayFight()) << "day 4: the first member against the fifth";
    EXPECT_TRUE(head5->IsTodayFight());
    EXPECT_FALSE(plain->IsTodayFight()) << "no family head";
    EXPECT_EQ(WorldData::GetJudgeC(), plain) << "the heads are never judge C";
    // Day 7 has no match, so the heads do not fight and no judge is needed either.
    SetDay(200, 7);
    EXPECT_FALSE(head1->IsTodayFight());
    EXPECT_EQ(WorldData::ViewJudgeC(7), nullptr);
}

// ---- Mourner, wedding, newcomers ----

TEST_F(WorldNews, MourningFallsToALivingChildBeforeTheSpouse)
{
    HumanPtr person = Aged("Old", 40);
    HumanPtr spouse = Aged("Wife", 38, ProfileData::SexCode::Female);
    HumanPtr baby = AddCitizen("Baby", 40, 5);
    HumanPtr son = Aged("Son", 12, ProfileData::SexCode::Male, 40);
    // The baby stands before the son among the children, so the son can only be found by skipping
    // the baby. The 40 here and in SetMarriage is the family's number; the 40 given to Aged above
    // is an age.
    auto family = MakeFamily(40, "Elder", person->ManId(), spouse->ManId(), {baby->ManId(), son->ManId()});
    WorldData::ListFamilys().push_back(family);
    person->Profile()->SetMarriage(40);
    spouse->Profile()->SetMarriage(40);

    EXPECT_EQ(WorldData::ScanMosyu(ScheduleSystem::EventLabel::Funeral), nullptr) << "nobody died today";
    EXPECT_EQ(WorldData::ScanMosyu(ScheduleSystem::EventLabel::Critical), nullptr) << "nobody dies tomorrow";
    // This record alone makes the Critical query answer. Other labels, such as the wedding below,
    // still give null.
    Info().SetTomorrowDead(ManID(person->ManId()));
    EXPECT_EQ(WorldData::ScanMosyu(ScheduleSystem::EventLabel::Critical), son) << "the baby is passed over";
    EXPECT_EQ(WorldData::ScanMosyu(ScheduleSystem::EventLabel::MarriagePartA), nullptr);
    Kill(son);
    // The baby is alive but is passed over again, so the duty goes to the spouse.
    EXPECT_EQ(WorldData::ScanMosyu(ScheduleSystem::EventLabel::Critical), spouse);
}

TEST_F(WorldNews, WeddingGuestsKeepTheirSeatsAllDayAndLeaveTheRandomStreamAlone)
{
    // The booking below needs a schedule object, so one is supplied if the world has none yet.
    if (!WorldData::WeddingSchedules()) {
        WorldData::SetWeddingSchedules(std::make_shared<WeddingData>());
    }
    HumanPtr groom = Aged("Groom", 10);
    HumanPtr bride = Aged("Bride", 10, ProfileData::SexCode::Female);
    EXPECT_EQ(WorldData::ScanFriendsTodaySinro(), std::nullopt) << "no wedding today";
    auto booking = WorldData::WeddingSchedules()->SetWedding(bride.get(), groom.get());
    ASSERT_NE(booking, nullptr);
    // The booking picks its own date, so the clock is moved to it; the wedding queries answer only
    // for today.
    SetDay(booking->Year(), booking->Day());
    EXPECT_EQ(WorldData::ScanTodaySinro(), groom) << "the man is the groom";
    EXPECT_EQ(WorldData::ScanTodaySinpu(), bride);

    std::vector<FriendInfo> friends{Entry(bride, FriendRank::Fiance)};
    HumanList guests;
    for (int32_t i = 0; i < 8; ++i) {
        // Guests 0, 3 and 6 are women, the other five men. Guest 0 being a woman makes the groom's
        // first male friend guest 1.
        guests.push_back(Aged("G" + std::to_string(i), 10,
                                    i % 3 == 0 ? ProfileData::SexCode::Female : ProfileData::SexCode::Male));
        friends.push_back(Entry(guests.back(), FriendRank::Friends));
    }
    HumanPtr baby = AddCitizen("Baby", 0, 5);
    friends.push_back(Entry(baby, FriendRank::Friends));
    SetFriends(*groom, friends);
    EXPECT_EQ(WorldData::ScanFriendTodaySinro(), guests[1]) << "the first male friend";
    EXPECT_EQ(WorldData::ScanFriendTodaySinpu(), nullptr) << "the bride has no friends";

    // A fixed seed makes the global generator's state comparable before and after the query.
    engine::Random::InitState(77);
    const engine::Random::State before = engine::Random::GetState();
    const auto first = WorldData::ScanFriendsTodaySinro();
    EXPECT_EQ(engine::Random::GetState(), before);
    const auto second = WorldData::ScanFriendsTodaySinro();
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    // The seating mixes the guests but must come out the same on each call that day, otherwise
    // they would change seats whenever the list is asked for.
    EXPECT_EQ(Ids(*first), Ids(*second));
    // Ten entries go in, and the eight adult friends remain.
    EXPECT_EQ(first->size(), guests.size()) << "neither the fiancée nor the baby is seated";
    // Drawn after two seatings, this number must equal the first one after seeding with 77 again,
    // which shows that neither call used up a number.
    const uint32_t draw = engine::Random::NextUInt();
    engine::Random::InitState(77);
    EXPECT_EQ(draw, engine::Random::NextUInt());

    // Each list keeps its order within the seating.
    std::vector<uint32_t> men, women;
    // Men and women may be mixed in any way, so the seating is split by sex before the order is
    // checked: 0, 3, 6 for the women, with guest 1 leading the men.
    for (const HumanPtr& g : *first) {
        (g->IsFemale() ? women : men).push_back(g->ManId());
    }
    EXPECT_EQ(women, (std::vector<uint32_t>{guests[0]->ManId(), guests[3]->ManId(), guests[6]->ManId()}));
    EXPECT_EQ(men.front(), guests[1]->ManId());
}

TEST_F(WorldNews, NewcomersOfThePlayersLineOnlyOnAdmissionDay)
{
    HumanPtr student = Aged("Stu", 4);
    // The record is set once and stays through both dates below, so only the day decides whether
    // the student is reported.
    Info().SetTodayStudent(ManID(student->ManId()));
    SetDay(200, 5);
    EXPECT_EQ(WorldData::ScanNewStudentPC(), nullptr);
    SetDay(200, GameDate::AdmissionDay);
    EXPECT_EQ(WorldData::ScanNewStudentPC(), student);
    // The day is right, but only a student was recorded; the two kinds of newcomer are kept apart.
    EXPECT_EQ(WorldData::ScanNewAdultPC(), nullptr) << "no record";
}

} // namespace
} // namespace kingdom::world_data_news_test
