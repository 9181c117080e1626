// Tests of the talk condition evaluator (memo, list walk, ids outside the table) and of the slots' edge cases.
#include "talk/TalkCondition.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterRequest.h"
#include "people/family/BloodData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "society/CompanyStriker.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"

namespace kingdom::talk_condition_test {
namespace {

using Access = HumanDataTestAccess;
using Sex = ProfileData::SexCode;
using HumanPtr = std::shared_ptr<HumanData>;

// Base of the tests below. Each test arranges beings, calendar and companies through these helpers
// and then asks single slots by number through Slot(), or builds its own evaluator where the kept
// answers are the point.
class TalkConditionTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes up first here and comes down last in TearDown, so the master
        // tables and the calendar are handled while the world exists.
        WorldFixture::SetUp();
        Master::Initialize();
        // The default moment is a morning of year 2, which is not a cup year (2 % 4 is 2, a cup
        // year gives 1). Tests that depend on the time set their own.
        SetDay(2, 10, GameDate::Hour::Morning);
    }

    void TearDown() override
    {
        // Several tests add master rows of their own, so the tables are initialized again before
        // the next test.
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Sets the first half of the given part of the day; a test that needs the second half writes
    // to the calendar itself.
    void SetDay(int32_t year, int32_t day, GameDate::Hour hour)
    {
        Info().Today()->Set(GameDate(year, day, hour, GameDate::Koku::First).Value(), 0);
    }

    // A citizen in a household of its own, each household in another home.
    HumanPtr Citizen(const std::string& name, uint8_t age = 20, Sex sex = Sex::Male)
    {
        HumanPtr man = testing::AddKingdomCitizen(name, age, sex);
        // The first citizen gets the named area, the second the next enumerator, and so on, so the
        // area values after it must be homes too. Separate homes matter because two citizens in
        // one home count as one family in several slots.
        man->Familys()->ChangeHome(static_cast<AreaName>(static_cast<int32_t>(AreaName::area_castletown_1_1_1F) + homes++));
        return man;
    }

    // Writes one direction only: keeper gets a record of other, and other learns nothing. A mutual
    // relation takes two calls.
    static void Relate(AnimalData& keeper, const std::shared_ptr<AnimalData>& other, FriendRank rank)
    {
        std::vector<FriendInfo> list = keeper.ListFriends().value_or(std::vector<FriendInfo>{});
        // Drops an earlier record of the same being, so calling this again replaces the rank and
        // does not leave two records for one friend.
        std::erase_if(list, [&](const FriendInfo& f) { return f.Who() == other->AnimalId(); });
        FriendInfo info(other);
        info.setRank(rank);
        list.push_back(info);
        AnimalDataTestAccess::SetFriends(keeper, std::move(list));
    }

    // Six striker heads entered in the league, in entry order (empty when an entry fails).
    std::vector<HumanPtr> LeagueHeads()
    {
        std::vector<HumanPtr> heads;
        std::vector<CompanyStriker::strikerFamily> families;
        for (int i = 0; i < 6; ++i) {
            HumanPtr man = Citizen("Head" + std::to_string(i), 40);
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Striker);
            heads.push_back(man);
            families.emplace_back(man->ManId(), 0);
        }
        const std::shared_ptr<CompanyStriker>& strikers = WorldData::Companys()->Strikers;
        // The list of striker families is filled before the entries are made, with the same six
        // people in the same order.
        strikers->ListStrikerId() = families;
        for (const HumanPtr& man : heads) {
            if (!strikers->League()->AddEntry(man.get())) {
                // Callers assert a size of 6, so a refused entry stops the test there and does not
                // lead to an index past the end.
                return {};
            }
        }
        return heads;
    }

    // Builds a new evaluator for each question, so no kept answer carries over when a test changes
    // the world between two calls. Either being may be null.
    static bool Slot(int32_t id, const std::shared_ptr<AnimalData>& spk, const std::shared_ptr<AnimalData>& lsn)
    {
        return TalkCondition(spk.get(), lsn.get()).isCondition(id);
    }

    // Starts at 0 for each test, because GoogleTest creates a new fixture object per test.
    int32_t homes = 0;
};

// A leader and his member want dungeon_1: by day their party wants it; at night the team is
// dissolved by the first question, and neither wants a dungeon any more.
TEST_F(TalkConditionTest, ThePartysDungeonIsThatOfAValidTeam)
{
    // The dungeon row has to be in the master table before the slots are asked. The date fields
    // are strings, and both ends of the period are left empty.
    const engine::JsonValue rows = {{"1",
                                     {{"id", "1"}, {"area", "dungeon_1"}, {"name", "River Grotto"},
                                      {"stage_num", "2"}, {"first_stage_id", "1"}, {"license", "All"},
                                      {"beg_date", ""}, {"end_date", ""}, {"date", "2024-01-01 00:00:00"}}}};
    ASSERT_EQ(MasterRequest::ApplyRows(Master::Type::Dungeon, rows), 1);
    SetDay(2, 10, GameDate::Hour::Afternoon);
    HumanPtr lead = Citizen("Lead");
    HumanPtr member = Citizen("Mem");
    HumanPtr other = Citizen("Oth");
    ASSERT_TRUE(lead->JoinDungeonMember(member.get(), false));
    // The wish is set on the leader alone, so the member's answer in the loop below has to come
    // through his party.
    lead->SetTogetherDungeon(AreaName::dungeon_1);
    for (const HumanPtr& speaker : {lead, member}) {
        EXPECT_TRUE(Slot(189, speaker, other)) << speaker->Name().value_or("");
        EXPECT_FALSE(Slot(253, speaker, other)) << speaker->Name().value_or("");
    }
    SetDay(2, 10, GameDate::Hour::Night);
    // This question has an effect: it is the one that dissolves the team, so it must come before
    // the slots and before the state checks at the end.
    EXPECT_EQ(member->DungeonLeader(), nullptr);
    for (const HumanPtr& speaker : {member, lead}) {
        EXPECT_FALSE(Slot(189, speaker, other)) << speaker->Name().value_or("");
        EXPECT_TRUE(Slot(253, speaker, other)) << speaker->Name().value_or("");
    }
    // Checks both sides of the dissolved team: the member no longer names a leader, the leader has
    // no member, and his wish is back to 0.
    EXPECT_FALSE(member->DungeonLeaderId().has_value());
    EXPECT_FALSE(lead->DungeonMember().has_value());
    EXPECT_EQ(lead->WantDungeon(), 0);
}

TEST_F(TalkConditionTest, ListsAndIdsOutsideTheTable)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    TalkCondition eval(a.get(), b.get());
    // A line without conditions passes, and so does id 0.
    EXPECT_TRUE(eval.IsConditions({}));
    EXPECT_TRUE(eval.IsConditions({0}));
    // An id outside the table, above or below, makes the list fail; it is not skipped. The list
    // {0, 593} shows that a passing id before it does not help.
    EXPECT_FALSE(eval.IsConditions({593}));
    EXPECT_FALSE(eval.IsConditions({-1}));
    EXPECT_FALSE(eval.IsConditions({0, 593}));
    EXPECT_FALSE(eval.isCondition(600));
    // Every slot of the table has its test.
    for (int32_t id = 0; id < TalkCondition::TableLength; ++id) {
        // Walks the table so that a slot added without its test is reported by its number. The
        // check after the loop pins the length as the first id that is not a slot.
        EXPECT_TRUE(TalkCondition::IsBuiltSlot(id)) << id;
    }
    EXPECT_FALSE(TalkCondition::IsBuiltSlot(TalkCondition::TableLength));
    EXPECT_TRUE(TalkCondition::IsBuiltSlot(416));
}

TEST_F(TalkConditionTest, EachSlotRunsOncePerEvaluator)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    // With a fullness of 1 slot 194 holds, with 10 it does not. Switching between the two shows
    // whether an answer was kept or worked out anew.
    AnimalDataTestAccess::SetHungry(*a, 1);
    TalkCondition eval(a.get(), b.get());
    EXPECT_TRUE(eval.IsConditions({194, 194}));
    AnimalDataTestAccess::SetHungry(*a, 10);
    EXPECT_TRUE(eval.isCondition(194)) << "the first answer is kept";
    // A second evaluator of the same pair sees the change.
    EXPECT_FALSE(TalkCondition(a.get(), b.get()).isCondition(194));

    // Ids after the first false one are not run, so they leave no answer behind.
    AnimalDataTestAccess::SetHungry(*a, 1);
    TalkCondition walk(a.get(), b.get());
    // Slot 75 is false for this pair, so the walk ends before 194. Had 194 been run here, its
    // answer of true for fullness 1 would have been kept and the last check would fail.
    EXPECT_FALSE(walk.IsConditions({75, 194}));
    AnimalDataTestAccess::SetHungry(*a, 10);
    EXPECT_FALSE(walk.isCondition(194)) << "194 is run now, with the new fullness";
}

TEST_F(TalkConditionTest, TheAnsweringPlayerIsTheSpeaker)
{
    HumanPtr npc = Citizen("Abe");
    HumanPtr pc = Citizen("Pia", 20, Sex::Female);
    HumanData::SetPlayerId(pc->ManId());
    // The answer lines of a talk the citizen opened are tested with the player as speaker.
    EXPECT_TRUE(Slot(57, pc, npc));
    EXPECT_FALSE(Slot(58, pc, npc));
    EXPECT_FALSE(Slot(57, npc, pc));
}

TEST_F(TalkConditionTest, RelationsLookOneWay)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    // The two records carry different ranks on purpose: a slot that read the listener's Rival in
    // place of the speaker's Friends could not hide behind equal values.
    Relate(*a, b, FriendRank::Friends);
    Relate(*b, a, FriendRank::Rival);
    EXPECT_TRUE(Slot(9, a, b));
    EXPECT_TRUE(Slot(25, a, b));
    EXPECT_FALSE(Slot(22, a, b));
    EXPECT_FALSE(Slot(12, a, b));
    // Any being with a friend list answers the rank family.
    auto mob = AddBeing<MofuData>();
    Relate(*mob, a, FriendRank::Friends);
    EXPECT_TRUE(Slot(9, mob, a));
}

TEST_F(TalkConditionTest, LoverRanks)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    // The slots stop at different ranks. At 10 all four hold, at 11 slot 205 drops out, at 12 only
    // slot 20 is left, and at 13 none holds.
    for (int32_t r = 8; r <= 13; ++r) {
        const auto rank = static_cast<FriendRank>(r);
        Relate(*a, b, rank);
        EXPECT_EQ(Slot(20, a, b), r <= 12) << r;
        EXPECT_EQ(Slot(6, a, b), r <= 11) << r;
        EXPECT_EQ(Slot(153, a, b), r <= 11) << r;
        EXPECT_EQ(Slot(205, a, b), r <= 10) << r;
    }
    // Puts a rank back for which slot 6 held in the loop, so that the marriage alone makes it fail
    // afterwards. Slot 20 goes by the rank and still holds.
    Relate(*a, b, FriendRank::FreshLover);
    HumanPtr wife = Citizen("Cat", 20, Sex::Female);
    Household(90, a, wife);
    EXPECT_FALSE(Slot(6, a, b)) << "a married man has no simple lover";
    EXPECT_TRUE(Slot(20, a, b));
}

TEST_F(TalkConditionTest, NewLoversNeedGoodFriendsBothWays)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea", 20, Sex::Female);
    Relate(*a, b, FriendRank::GoodFriend);
    Relate(*b, a, FriendRank::GoodFriend);
    // Makes sure that nothing else forbids the pair to become lovers, so the failures below come
    // from the ranks.
    ASSERT_TRUE(BloodData::IsCanLover(a.get(), b.get()));
    EXPECT_TRUE(Slot(7, a, b));
    // The rank has to be exactly GoodFriend on both sides: BestFriend on either side alone already
    // fails. Each side is changed in turn with the other set back.
    Relate(*b, a, FriendRank::BestFriend);
    EXPECT_FALSE(Slot(7, a, b));
    Relate(*b, a, FriendRank::GoodFriend);
    Relate(*a, b, FriendRank::BestFriend);
    EXPECT_FALSE(Slot(7, a, b));
}

TEST_F(TalkConditionTest, AnAnimalListener)
{
    HumanPtr a = Citizen("Abe");
    auto mob = AddBeing<MofuData>();
    EXPECT_TRUE(Slot(37, a, mob));
    EXPECT_TRUE(Slot(52, a, mob));
    EXPECT_TRUE(Slot(84, a, mob));
    EXPECT_FALSE(Slot(83, a, mob));
    EXPECT_TRUE(Slot(258, mob, a)) << "not a citizen, so not on an arena date";
    EXPECT_FALSE(Slot(257, mob, a));
    // These slots stay false for an animal listener, whereas the ones above hold for it, so an
    // animal is not simply refused everywhere.
    for (int32_t never : {75, 80, 81, 82}) {
        EXPECT_FALSE(Slot(never, a, mob)) << never;
    }
}

TEST_F(TalkConditionTest, ContestDaysOfBothKindsOfYear)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    const std::vector<int32_t> battle(TalkCondition::battleDays.begin(), TalkCondition::battleDays.end());
    // Year 2 is an ordinary year and year 5 a cup year, since 5 % 4 is 1. Each of the 30 days is
    // tried in both.
    for (const int32_t year : {2, 5}) {
        const bool cup = year % 4 == 1;
        for (int32_t day = 0; day < 30; ++day) {
            const bool listed = std::find(battle.begin(), battle.end(), day) != battle.end();
            // A listed day is no battle day in a cup year when it is day 18 or later than day 20.
            // A listed day 22 would thus give a fight in year 2 and none in year 5.
            const bool fights = listed && !(cup && (day == 18 || day > 20));
            SetDay(year, day, GameDate::Hour::Afternoon);
            // Slot 88 holds in the afternoon and slot 89 at night of the same battle days, and
            // each is false at the other's time.
            EXPECT_EQ(Slot(88, a, b), fights) << year << "/" << day;
            EXPECT_FALSE(Slot(89, a, b)) << year << "/" << day;
            // Days outside the season and the pauses inside it. Day 21 shows the difference
            // between the years: it is no such day in year 2, where the limit is 22, but it is one
            // in year 5, where the limit is 20.
            const bool none = day < 4 || day > (cup ? 20 : 22) || day == 7 || day == 11 || day == 15 || day == 19;
            EXPECT_EQ(Slot(221, a, b), none) << year << "/" << day;
            SetDay(year, day, GameDate::Hour::Night);
            EXPECT_EQ(Slot(89, a, b), fights) << year << "/" << day;
            EXPECT_FALSE(Slot(88, a, b));
        }
    }
    // The four pause days are asked again in the morning, which the loop above does not cover.
    for (const int32_t day : {7, 11, 15, 19}) {
        SetDay(2, day, GameDate::Hour::Morning);
        EXPECT_FALSE(Slot(88, a, b)) << day;
    }
}

TEST_F(TalkConditionTest, TodaysLeagueMatchNamesTheEnemyAndTheWinner)
{
    const std::vector<HumanPtr> heads = LeagueHeads();
    ASSERT_EQ(heads.size(), 6u);
    // On the eve of the first match the two opponents know that they fight tomorrow, while the
    // second entry does not.
    SetDay(2, 3, GameDate::Hour::Afternoon);
    EXPECT_TRUE(heads[0]->IsTomorrowFight());
    EXPECT_TRUE(heads[4]->IsTomorrowFight());
    EXPECT_FALSE(heads[1]->IsTomorrowFight());
    SetDay(2, 4, GameDate::Hour::Afternoon); // the first match: the first entry against the fifth
    EXPECT_TRUE(heads[0]->IsTodayFight());
    // Slot 87 holds from both sides of the match, so it does not matter which opponent speaks.
    EXPECT_TRUE(Slot(87, heads[0], heads[4]));
    EXPECT_TRUE(Slot(87, heads[4], heads[0]));
    EXPECT_FALSE(Slot(87, heads[0], heads[1]));
    EXPECT_FALSE(Slot(85, heads[0], heads[4])) << "no result yet";
    // Slot 85 was false a moment before with the same people and time, so the recorded winner is
    // what turns it. Slots 83 and 86 are asked with the loser as speaker.
    ASSERT_TRUE(WorldData::Companys()->Strikers->League()->SetWinner(heads[0]));
    EXPECT_TRUE(Slot(85, heads[0], heads[4]));
    EXPECT_TRUE(Slot(83, heads[4], heads[0]));
    EXPECT_TRUE(Slot(86, heads[4], heads[0]));
    // The entries and the winner are unchanged; moving to year 5 alone makes the same pair stop
    // being opponents.
    SetDay(5, 4, GameDate::Hour::Afternoon);
    EXPECT_FALSE(Slot(87, heads[0], heads[4])) << "a cup year looks only at the dragon cup";
}

TEST_F(TalkConditionTest, FixedDaysSplitByMorning)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    struct Case {
        int32_t day;
        int32_t before;
        int32_t after;
    };
    // Each case holds a day, the slot for its morning and the slot for the rest of it. On day 19
    // the morning gives 112 true and 113 false, and the three later parts give the reverse.
    for (const Case c : {Case{19, 112, 113}, Case{7, 178, 179}}) {
        for (const auto hour : {GameDate::Hour::Morning, GameDate::Hour::Afternoon, GameDate::Hour::Evening,
                                GameDate::Hour::Night}) {
            SetDay(2, c.day, hour);
            const bool morning = hour == GameDate::Hour::Morning;
            EXPECT_EQ(Slot(c.before, a, b), morning) << c.day;
            EXPECT_EQ(Slot(c.after, a, b), !morning) << c.day;
        }
        // The morning of the next day fails as well, so the slot tests the day and not just the
        // hour.
        SetDay(2, c.day + 1, GameDate::Hour::Morning);
        EXPECT_FALSE(Slot(c.before, a, b));
    }
    SetDay(2, 0, GameDate::Hour::Morning);
    EXPECT_TRUE(Slot(104, a, b));
    EXPECT_FALSE(Slot(105, a, b));
}

TEST_F(TalkConditionTest, LunchAndCookedDishInHand)
{
    constexpr uint32_t Lunch = 1114;
    constexpr uint32_t Dish = 1115;
    // The flags 264 are 256 + 8, while the dish below has 256 alone. The two rows therefore differ
    // in the bit 8, which separates a lunch from a plain cooked dish.
    testing::AddBagItemRow(Lunch, {{"type", "Food"}, {"flags", "264"}}); // lunch for adults
    testing::AddBagItemRow(Dish, {{"type", "Food"}, {"flags", "256"}});
    HumanPtr cook = Citizen("Abe");
    HumanPtr guest = Citizen("Bea");
    auto mob = AddBeing<MofuData>();
    cook->AddItem(Dish, 1);
    cook->AddItem(Lunch, 1);
    // The item was put in the bag first and the change of hand is asserted, so a refused item
    // cannot leave the old one in hand and spoil the checks.
    ASSERT_TRUE(cook->SetHandItem(Dish, false));
    EXPECT_TRUE(Slot(129, cook, mob)) << "a dish for an animal";
    EXPECT_TRUE(Slot(129, cook, guest));
    EXPECT_FALSE(Slot(120, cook, guest)) << "not a lunch";
    ASSERT_TRUE(cook->SetHandItem(Lunch, false));
    EXPECT_TRUE(Slot(120, cook, guest));
    // The lunch also carries the bit 256, yet it is not taken as a dish: slots 120 and 129 exclude
    // each other here.
    EXPECT_FALSE(Slot(129, cook, guest));
}

TEST_F(TalkConditionTest, PregnancyAfterAnotherBirth)
{
    HumanPtr mother = Citizen("Ann", 20, Sex::Female);
    HumanPtr father = Citizen("Abe");
    auto family = Household(91, mother, father);
    // Adds the flag with |= so that the mother's other flags stay as they are.
    Access::phFlags(*mother) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
    EXPECT_TRUE(Slot(167, mother, father)) << "nobody born today";
    HumanPtr other = Citizen("Kid", 0);
    // A birth outside the family changes nothing for the mother. It takes a baby who is listed as
    // a child of her family, as below, to make the slot fail.
    Info().SetTodayBaby(other->ManId());
    EXPECT_TRUE(Slot(167, mother, father));
    HumanPtr own = Citizen("Own", 0);
    family->AddChild(own->ManId());
    Info().SetTodayBaby(own->ManId());
    EXPECT_FALSE(Slot(167, mother, father));
    // Slot 168 is the same question with the roles exchanged, so the two answers must agree; at
    // this point both are false.
    EXPECT_TRUE(Slot(168, father, mother) == Slot(167, mother, father));
}

TEST_F(TalkConditionTest, DaysOfLifeAndTold)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    Access::life(*a) = 5;
    // Day 5 of life is the last that counts. Slot 173 asks the speaker and 174 the listener, hence
    // the exchanged pair on the next line.
    EXPECT_TRUE(Slot(173, a, b));
    EXPECT_TRUE(Slot(174, b, a));
    Access::life(*a) = 6;
    EXPECT_FALSE(Slot(173, a, b));
    // Neither has heard of the other's coming birth: no test that one is near.
    EXPECT_TRUE(Slot(172, a, b));
    // Only b gets a record of a. His call then succeeds and slot 172 turns false, while the same
    // call from a, who has no record of b, fails.
    Relate(*b, a, FriendRank::Friends);
    EXPECT_TRUE(b->IsAlreadyReportBorn5(a.get(), false));
    EXPECT_FALSE(Slot(172, a, b));
    EXPECT_FALSE(a->IsAlreadyReportBorn5(b.get(), false)) << "no record to mark";
}

TEST_F(TalkConditionTest, FriendlyRanks)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // Goes through the ranks 1 to 13, where the slots differ in the gaps. At 4 only 239 holds; at
    // 6 both 239 and 238 hold, but 133, 177 and 237 do not; at 7 all five hold.
    for (int32_t r = 1; r <= 13; ++r) {
        Relate(*a, b, static_cast<FriendRank>(r));
        EXPECT_EQ(Slot(133, a, b), r >= 3 && r != 4 && r != 6) << r;
        EXPECT_EQ(Slot(177, a, b), r >= 5 && r != 6) << r;
        EXPECT_EQ(Slot(239, a, b), r >= 3) << r;
        EXPECT_EQ(Slot(238, a, b), r >= 5) << r;
        EXPECT_EQ(Slot(237, a, b), r == 7) << r;
    }
    // One family holds the family slots whatever the ranks say.
    Relate(*a, b, FriendRank::Acquaintance);
    b->Familys()->ChangeHome(a->HomeArea());
    EXPECT_TRUE(Slot(237, a, b));
    EXPECT_TRUE(Slot(246, a, b));
}

TEST_F(TalkConditionTest, MarriageRulePairs)
{
    HumanPtr man = Citizen("Abe");
    HumanPtr woman = Citizen("Bea", 20, Sex::Female);
    HumanPtr other = Citizen("Cat", 20, Sex::Female);
    // Gives the three the same ordinary group, so that each later failure comes from the one thing
    // that was changed.
    for (const HumanPtr& h : {man, woman, other}) {
        Access::hcg(*h) = static_cast<uint8_t>(HumanData::Group::People);
    }
    // Slots 118 and 192 are asked as opposites throughout: where a marriage is allowed 118 holds,
    // and where it is ruled out 192 does.
    EXPECT_TRUE(Slot(118, man, woman));
    EXPECT_FALSE(Slot(192, man, woman));
    // Two women; one family; a temple member; a traveller.
    EXPECT_FALSE(Slot(118, woman, other));
    EXPECT_TRUE(Slot(192, woman, other));
    other->Familys()->ChangeHome(man->HomeArea());
    Access::hcg(*other) = static_cast<uint8_t>(HumanData::Group::People);
    // The man and the woman passed above. Changing nothing but her group, first to Temple and then
    // to Traveler, is enough to rule the marriage out.
    Access::hcg(*woman) = static_cast<uint8_t>(HumanData::Group::Temple);
    EXPECT_FALSE(Slot(118, man, woman));
    EXPECT_TRUE(Slot(192, man, woman));
    Access::hcg(*woman) = static_cast<uint8_t>(HumanData::Group::Traveler);
    EXPECT_FALSE(Slot(118, man, woman));
    EXPECT_TRUE(Slot(192, man, woman));
}

TEST_F(TalkConditionTest, SchoolDaysNeedDayZero)
{
    HumanPtr a = Citizen("Abe", 4);
    HumanPtr b = Citizen("Bea");
    // The citizen is of a young age, but the calendar stands on day 1, so both slots must fail.
    SetDay(2, 1, GameDate::Hour::Morning);
    EXPECT_FALSE(Slot(181, a, b));
    EXPECT_FALSE(Slot(183, a, b));
}

TEST_F(TalkConditionTest, StrikerLeaderAndHisSon)
{
    HumanPtr leader = Citizen("Abe", 40);
    HumanPtr wife = Citizen("Ann", 38, Sex::Female);
    auto family = Household(92, leader, wife);
    // Added straight into household 92 and not through Citizen(), which would give him a new home.
    // AddChild on the next line is still needed to list him as a child of the family.
    HumanPtr son = testing::AddKingdomCitizen("Sam", 12, Sex::Male, 92);
    family->AddChild(son->ManId());
    HumanPtr brother = Citizen("Bob", 30);
    for (const HumanPtr& h : {leader, son, brother}) {
        Access::hcg(*h) = static_cast<uint8_t>(HumanData::Group::Striker);
    }
    auto& st = WorldData::Companys()->Strikers;
    ASSERT_NE(st, nullptr);
    // The list names the leader alone, so the brother is in the striker group without being a
    // head. That lets the test tell membership from headship.
    st->ListStrikerId() = std::vector<CompanyStriker::strikerFamily>{CompanyStriker::strikerFamily(leader->ManId(), 0)};
    ASSERT_TRUE(st->IsLeader(leader.get()));
    // Aged 12 the son already counts as adult, which the checks on the successor below take for
    // granted.
    ASSERT_TRUE(son->IsAdult());
    EXPECT_TRUE(Slot(186, leader, son));
    EXPECT_FALSE(Slot(186, son, leader)) << "the son is younger and no head";
    EXPECT_FALSE(Slot(186, leader, brother)) << "a head's candidates are his children";
    // Slots 247 and 248 express the same relation from the two ends, so the pair is exchanged
    // between them.
    EXPECT_TRUE(Slot(247, leader, son));
    EXPECT_TRUE(Slot(248, son, leader));
    EXPECT_FALSE(Slot(185, leader, son)) << "the head is not the successor";
    // The leader's son and the leader's brother give opposite answers. The brother was never
    // linked to the leader by a family record, so he counts as no kin.
    EXPECT_FALSE(Slot(236, leader, son)) << "a son is near kin";
    EXPECT_TRUE(Slot(236, leader, brother)) << "no kin";
}

TEST_F(TalkConditionTest, Happiness)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // The limit is 115 in both directions: 115 passes slot 197 and 114 does not, and -115 passes
    // slot 198 while 0 does not. Both ask the listener.
    AnimalDataTestAccess::SetHappy(*b, 115);
    EXPECT_TRUE(Slot(197, a, b));
    AnimalDataTestAccess::SetHappy(*b, 114);
    EXPECT_FALSE(Slot(197, a, b));
    AnimalDataTestAccess::SetHappy(*b, -115);
    EXPECT_TRUE(Slot(198, a, b));
    AnimalDataTestAccess::SetHappy(*b, 0);
    EXPECT_FALSE(Slot(198, a, b));
    // Slot 200 asks the speaker, so from here on it is a's mood that changes.
    AnimalDataTestAccess::SetHappy(*a, 0);
    EXPECT_TRUE(Slot(200, a, b));
    AnimalDataTestAccess::SetHappy(*a, 115);
    EXPECT_FALSE(Slot(200, a, b));
}

TEST_F(TalkConditionTest, MoneyThresholds)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // Tries each limit at its edge: 120 against 119 for the slots 224 and 225, and 60 against 59
    // for 226 and 227. In each pair exactly one holds.
    a->SetMoney(120);
    EXPECT_TRUE(Slot(224, a, b));
    EXPECT_FALSE(Slot(225, a, b));
    a->SetMoney(119);
    EXPECT_FALSE(Slot(224, a, b));
    EXPECT_TRUE(Slot(225, a, b));
    a->SetMoney(60);
    EXPECT_TRUE(Slot(226, a, b));
    EXPECT_FALSE(Slot(227, a, b));
    a->SetMoney(59);
    EXPECT_FALSE(Slot(226, a, b));
    EXPECT_TRUE(Slot(227, a, b));
    auto mob = AddBeing<MofuData>();
    // The slot for little money is not satisfied by a being without money: it needs a citizen
    // first.
    EXPECT_FALSE(Slot(225, mob, a)) << "only a citizen has money";
}

TEST_F(TalkConditionTest, FreeDateTimesByDay)
{
    HumanPtr student = Citizen("Sam", 4);
    HumanPtr farmer = Citizen("Fay");
    HumanPtr farmer2 = Citizen("Fox");
    Access::hcg(*farmer) = static_cast<uint8_t>(HumanData::Group::Farmer);
    Access::hcg(*farmer2) = static_cast<uint8_t>(HumanData::Group::Farmer);
    // The call is made for its effect and its result is dropped; the assert on the next line
    // confirms that the child is now a student.
    student->Profile()->IsAdmission();
    ASSERT_TRUE(student->IsStudent());
    SetDay(2, 10, GameDate::Hour::Morning); // a working morning
    // School ties up the student on a working morning, so one student is enough to fail the slot.
    // Two farmers at the same hour are free.
    EXPECT_FALSE(Slot(220, student, farmer));
    EXPECT_TRUE(Slot(220, farmer, farmer2));
    SetDay(2, 11, GameDate::Hour::Morning); // a holiday
    EXPECT_TRUE(Slot(220, student, farmer));
    // Day 0 takes the student's morning and afternoon, unlike the holiday on day 11, whose morning
    // is free. The evening of day 0 is free again.
    for (const auto hour : {GameDate::Hour::Morning, GameDate::Hour::Afternoon}) {
        SetDay(2, 0, hour);
        EXPECT_FALSE(Slot(220, student, farmer));
    }
    SetDay(2, 0, GameDate::Hour::Evening);
    EXPECT_TRUE(Slot(220, student, farmer));
    SetDay(2, 10, GameDate::Hour::Night);
    // Night fails even for the two farmers, who were free in the morning of the same day.
    EXPECT_FALSE(Slot(220, farmer, farmer2));
}

TEST_F(TalkConditionTest, KinshipAndHandedItems)
{
    HumanPtr a = Citizen("Abe");
    auto mob = AddBeing<MofuData>();
    EXPECT_TRUE(Slot(236, a, mob));
    HumanPtr b = Citizen("Bea");
    EXPECT_TRUE(Slot(236, a, b)) << "strangers";

    constexpr uint32_t ImuSnack = 1116;
    constexpr uint32_t BabyToy = 1117;
    // The flag of the held item has to match the kind of listener: 8192 for an imu and 64 for a
    // baby. The checks below cross both items with both listeners, and only the matching pairs
    // pass.
    testing::AddBagItemRow(ImuSnack, {{"flags", "8192"}});
    testing::AddBagItemRow(BabyToy, {{"flags", "64"}});
    auto imu = AddBeing<ImuData>();
    HumanPtr baby = Citizen("Bab", 0);
    ASSERT_TRUE(baby->IsBaby());
    a->AddItem(ImuSnack, 1);
    a->AddItem(BabyToy, 1);
    ASSERT_TRUE(a->SetHandItem(ImuSnack, false));
    EXPECT_TRUE(Slot(241, a, imu));
    EXPECT_FALSE(Slot(241, a, baby));
    EXPECT_FALSE(Slot(241, a, mob));
    ASSERT_TRUE(a->SetHandItem(BabyToy, false));
    EXPECT_FALSE(Slot(241, a, imu));
    EXPECT_TRUE(Slot(241, a, baby));
    EXPECT_FALSE(Slot(241, a, b)) << "an adult needs the adult flag";
}

TEST_F(TalkConditionTest, PartsOfTheEveningAndMornings)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // Needed because SetDay knows just the first half of each part of the day, and slot 314
    // differs between the halves of the evening.
    const auto at = [this](int32_t year, int32_t day, GameDate::Hour hour, GameDate::Koku koku) {
        Info().Today()->Set(GameDate(year, day, hour, koku).Value(), 0);
    };
    at(2, 10, GameDate::Hour::Evening, GameDate::Koku::First);
    // Only the first half of the evening passes; the second half and the following night do not.
    EXPECT_TRUE(Slot(314, a, b));
    at(2, 10, GameDate::Hour::Evening, GameDate::Koku::Second);
    EXPECT_FALSE(Slot(314, a, b));
    at(2, 10, GameDate::Hour::Night, GameDate::Koku::First);
    EXPECT_FALSE(Slot(314, a, b));
    // Day 0 is a holiday, yet its afternoon counts as a school time.
    at(2, 0, GameDate::Hour::Afternoon, GameDate::Koku::First);
    EXPECT_TRUE(Slot(365, a, b));
    EXPECT_FALSE(Slot(364, a, b));
    // An ordinary morning for contrast: now 364 holds, which was false on the afternoon of day 0.
    at(2, 3, GameDate::Hour::Morning, GameDate::Koku::First);
    EXPECT_TRUE(Slot(364, a, b));
    EXPECT_TRUE(Slot(574, a, b));
    EXPECT_FALSE(Slot(573, a, b));
}

TEST_F(TalkConditionTest, GambleDaysOfTheCupYear)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    struct Case {
        int32_t day;
        bool early;
        bool late;
    };
    // The cases sit on the edges of the two spans. Day 3 is still early, 4 and 20 belong to
    // neither, 21 and 28 are the ends of the late span tried here, and 29 is outside again.
    for (const Case c : {Case{3, true, false}, Case{4, false, false}, Case{20, false, false}, Case{21, false, true},
                         Case{28, false, true}, Case{29, false, false}}) {
        SetDay(5, c.day, GameDate::Hour::Morning);
        EXPECT_EQ(Slot(358, a, b), c.early) << c.day;
        EXPECT_EQ(Slot(359, a, b), c.late) << c.day;
        EXPECT_TRUE(Slot(353, a, b));
        // The same days in year 6, where 6 % 4 is 2, must fail both gamble slots. Slots 353 and
        // 354 confirm which kind of year it is.
        SetDay(6, c.day, GameDate::Hour::Morning);
        EXPECT_FALSE(Slot(358, a, b)) << c.day;
        EXPECT_FALSE(Slot(359, a, b)) << c.day;
        EXPECT_TRUE(Slot(354, a, b));
    }
}

TEST_F(TalkConditionTest, ArrivalNeedsTheLeaderAndHisOwnChaser)
{
    HumanPtr leader = Citizen("Abe");
    HumanPtr chaser = Citizen("Bea", 20, Sex::Female);
    HumanPtr other = Citizen("Cat", 20, Sex::Female);
    Access::phFlags(*leader) |= static_cast<uint32_t>(HumanData::humanFlags::DateLeader);
    Access::phFlags(*chaser) |= static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    // The third citizen carries the same chaser flag as the real partner, so the flag alone cannot
    // pass. What sets her apart is that the leader's date below names somebody else.
    Access::phFlags(*other) |= static_cast<uint32_t>(HumanData::humanFlags::DateChaser);
    const CoupleDate date(chaser, GameDate::Hour::Morning, AreaName::area_ranch2);
    leader->SetTodayDate(&date);
    // The kind of date picks the slot: Ranch belongs to 508, so 507 fails for the same couple.
    // Further down, Fiance makes 502 hold.
    Access::dateMode(*leader) = static_cast<uint8_t>(HumanData::DateType::Ranch);
    EXPECT_TRUE(Slot(508, leader, chaser));
    EXPECT_FALSE(Slot(507, leader, chaser)) << "another kind of date";
    EXPECT_FALSE(Slot(508, leader, other)) << "somebody else's chaser";
    // Gives the chaser the same kind of date as well, so the exchanged pair fails because she does
    // not lead, and not because her date has no kind.
    Access::dateMode(*chaser) = static_cast<uint8_t>(HumanData::DateType::Ranch);
    EXPECT_FALSE(Slot(508, chaser, leader)) << "the speaker must lead";
    Access::dateMode(*leader) = static_cast<uint8_t>(HumanData::DateType::Fiance);
    EXPECT_TRUE(Slot(502, leader, chaser));
    EXPECT_FALSE(Slot(325, leader, chaser)) << "a date is promised today";
}

TEST_F(TalkConditionTest, AnAnimalSpeakerAndABeingWithoutAPlace)
{
    auto mob = AddBeing<MofuData>();
    // A being without a point has no area. The assert checks that this reads as unknown, which the
    // two lists of slots below depend on.
    AnimalDataTestAccess::SetNowPoint(*mob, nullptr);
    ASSERT_EQ(mob->NowArea(), AreaName::unknown);
    HumanPtr a = Citizen("Abe");
    // Both lists ask about the same being without a place. Some slots hold for it and others fail,
    // so an unknown area must give a definite answer in each and not stop the evaluation.
    for (const int32_t holds : {262, 267, 324, 287, 290, 291, 585, 586}) {
        EXPECT_TRUE(Slot(holds, mob, a)) << holds;
    }
    for (const int32_t fails : {266, 323, 263, 342, 511, 560, 563, 590, 572}) {
        EXPECT_FALSE(Slot(fails, mob, a)) << fails;
    }
    // Slots 563 and 511 failed while the being had no place. Each holds as soon as it stands in
    // the fitting area, so the earlier failures were due to the place and not to the speaker being
    // an animal.
    MoveTo(*mob, AreaName::area_arena2);
    EXPECT_TRUE(Slot(563, mob, a));
    MoveTo(*mob, AreaName::area_ranch2);
    EXPECT_TRUE(Slot(511, mob, a));
    EXPECT_FALSE(Slot(293, mob, a));
}

TEST_F(TalkConditionTest, AListenerHeadingForTheSpeaker)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // With the two in different areas 271 holds and 385 does not. Moving the speaker to the
    // listener's area turns both answers round.
    MoveTo(*a, AreaName::area_ranch2);
    MoveTo(*b, AreaName::area_waterfall);
    // Without an action the listener's goal is where it stands.
    EXPECT_TRUE(Slot(271, a, b));
    EXPECT_FALSE(Slot(385, a, b));
    MoveTo(*a, AreaName::area_waterfall);
    EXPECT_FALSE(Slot(271, a, b));
    EXPECT_TRUE(Slot(385, a, b));
}

TEST_F(TalkConditionTest, ThePlayerAndKindsOfBeing)
{
    HumanPtr npc = Citizen("Abe");
    HumanPtr pc = Citizen("Pia", 20, Sex::Female);
    HumanData::SetPlayerId(pc->ManId());
    // None of these slots accepts the player as speaker. With the pair exchanged 493 and 351 hold,
    // while 278 still fails, since the player is then the listener.
    for (const int32_t id : {278, 351, 493}) {
        EXPECT_FALSE(Slot(id, pc, npc)) << id;
    }
    EXPECT_FALSE(Slot(278, npc, pc));
    EXPECT_FALSE(Slot(355, npc, pc));
    EXPECT_TRUE(Slot(493, npc, pc));
    EXPECT_TRUE(Slot(351, npc, pc));

    auto mob = AddBeing<MofuData>();
    auto imu = AddBeing<ImuData>();
    for (const int32_t id : {286, 445, 446}) {
        EXPECT_TRUE(Slot(id, npc, mob)) << id;
    }
    // Slot 446 passed for the mofu just above, so it is the kind of animal that makes it fail
    // here.
    EXPECT_FALSE(Slot(446, npc, imu));
    for (const int32_t id : {443, 444, 575, 576}) {
        EXPECT_FALSE(Slot(id, npc, mob)) << id;
    }
    EXPECT_FALSE(Slot(298, npc, pc));
}

TEST_F(TalkConditionTest, ChildrenOfAnInstitution)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr kid = Citizen("Kid", 4);
    // The group is set directly on a child of 4. Slot 70 must look at the age too, or the group
    // alone would make the child a traveller.
    Access::hcg(*kid) = static_cast<uint8_t>(HumanData::Group::Traveler);
    EXPECT_FALSE(Slot(70, a, kid)) << "a child is no traveller of the institution";
    EXPECT_TRUE(Slot(286, a, kid));
    Access::hcg(*kid) = static_cast<uint8_t>(HumanData::Group::Farmer);
    EXPECT_TRUE(Slot(445, a, kid));
    // The adult now has the same group as the child and fails slot 445 where the child passed, so
    // the age decides there.
    Access::hcg(*a) = static_cast<uint8_t>(HumanData::Group::Farmer);
    EXPECT_FALSE(Slot(445, kid, a));
}

TEST_F(TalkConditionTest, StrangersAndLowFriends)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    EXPECT_TRUE(Slot(338, a, b)) << "strangers";
    EXPECT_TRUE(Slot(412, a, b));
    // This record is the listener's, and the speaker still has none of his own. Slot 338 fails all
    // the same, so it looks at both sides.
    Relate(*b, a, FriendRank::Friends);
    EXPECT_FALSE(Slot(338, a, b)) << "the listener knows the speaker as a friend";
    EXPECT_FALSE(Slot(413, a, b));
    struct Case {
        FriendRank rank;
        bool low;
        bool rel3;
    };
    // The two columns are not opposites. Friends is both low and related, Rival is related without
    // being low, and DontLike is low without being related.
    for (const Case c : {Case{FriendRank::DontLike, true, false}, Case{FriendRank::Disagreeable, false, true},
                         Case{FriendRank::Friends, true, true}, Case{FriendRank::Rival, false, true},
                         Case{FriendRank::Acquaintance, true, false}}) {
        Relate(*a, b, c.rank);
        EXPECT_EQ(Slot(412, a, b), c.low) << static_cast<int>(c.rank);
        EXPECT_EQ(Slot(415, a, b), c.rel3) << static_cast<int>(c.rank);
        // The static function must agree with slot 415 for each rank, and a missing listener gives
        // false.
        EXPECT_EQ(TalkCondition::ChkYouFriendRel3(a.get(), b.get()), c.rel3);
    }
    EXPECT_FALSE(TalkCondition::ChkYouFriendRel3(a.get(), nullptr));
    // One home makes them near friends: never low, always related.
    b->Familys()->ChangeHome(a->HomeArea());
    // DontLike gave low and not related in the table above. In a shared home the same rank gives
    // the reverse.
    Relate(*a, b, FriendRank::DontLike);
    EXPECT_FALSE(Slot(412, a, b));
    EXPECT_TRUE(Slot(415, a, b));
    EXPECT_FALSE(Slot(469, a, b));
    EXPECT_FALSE(Slot(471, a, b));
}

TEST_F(TalkConditionTest, AMarriedCitizenHasNoLover)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr wife = Citizen("Ann", 20, Sex::Female);
    HumanPtr old = Citizen("Liz", 20, Sex::Female);
    Relate(*a, old, FriendRank::OldLover);
    // Confirms that OldLover still counts as a lover, so the change of slot 274 below comes from
    // the marriage. The record of the old lover itself is not removed.
    ASSERT_TRUE(a->GetLover());
    EXPECT_TRUE(Slot(274, old, a));
    Household(93, a, wife);
    EXPECT_FALSE(Slot(274, old, a));
    EXPECT_TRUE(Slot(275, old, a));
}

TEST_F(TalkConditionTest, ImuOwners)
{
    HumanPtr a = Citizen("Abe");
    auto imu = AddBeing<ImuData>();
    // For now only the man keeps a record. That is enough for 459 and 462, while 460 and 463 wait
    // for the imu's own record.
    Relate(*a, imu, FriendRank::Friends);
    EXPECT_TRUE(Slot(459, a, imu));
    EXPECT_FALSE(Slot(461, a, imu));
    EXPECT_FALSE(Slot(463, a, imu)) << "the imu keeps no record of the man";
    EXPECT_FALSE(Slot(460, imu, a));
    EXPECT_TRUE(Slot(462, imu, a));
    // With the relation mutual, 463 and 460 turn true, though nothing about the man's record has
    // changed.
    Relate(*imu, a, FriendRank::Friends);
    EXPECT_TRUE(Slot(463, a, imu));
    EXPECT_TRUE(Slot(460, imu, a));
    EXPECT_FALSE(Slot(464, a, imu));
}

TEST_F(TalkConditionTest, YearsAndDaysOfLife)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    Access::life(*b) = 120;
    // The limit lies between 90 and 89 days of the speaker's life, with the listener at 120. One
    // day less turns 441, 435 and 518 false and 388 true.
    Access::life(*a) = 90;
    EXPECT_TRUE(Slot(441, a, b));
    EXPECT_TRUE(Slot(435, a, b));
    EXPECT_TRUE(Slot(518, a, b));
    EXPECT_FALSE(Slot(388, a, b));
    Access::life(*a) = 89;
    EXPECT_FALSE(Slot(441, a, b));
    EXPECT_FALSE(Slot(435, a, b));
    EXPECT_FALSE(Slot(518, a, b));
    EXPECT_TRUE(Slot(388, a, b));
    // Slot 281 has its own limit, independent of the one above: 5 days fail and 6 pass.
    Access::life(*a) = 5;
    EXPECT_FALSE(Slot(281, a, b));
    Access::life(*a) = 6;
    EXPECT_TRUE(Slot(281, a, b));
}

TEST_F(TalkConditionTest, AnAnimalsOwnFullnessAndMood)
{
    HumanPtr a = Citizen("Abe");
    auto mob = AddBeing<MofuData>();
    // Both values stand at the edge of the passing side: a fullness of 2 and a mood of 114 pass,
    // while 1 and 115 below fail.
    AnimalDataTestAccess::SetHungry(*mob, 2);
    AnimalDataTestAccess::SetHappy(*mob, 114);
    EXPECT_TRUE(Slot(352, a, mob));
    EXPECT_TRUE(Slot(360, a, mob));
    AnimalDataTestAccess::SetHungry(*mob, 1);
    AnimalDataTestAccess::SetHappy(*mob, 115);
    EXPECT_FALSE(Slot(352, a, mob));
    EXPECT_FALSE(Slot(360, a, mob));
    // These two slots want a citizen as listener, so they fail here whatever the animal's own
    // values are.
    EXPECT_FALSE(Slot(348, a, mob)) << "a citizen row";
    EXPECT_FALSE(Slot(389, a, mob));
}

TEST_F(TalkConditionTest, ABabyAlwaysSleeps)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr baby = Citizen("Bab", 0);
    ASSERT_TRUE(baby->IsBaby());
    // The qualified call goes past any override of SetIdle and runs the one of AnimalData. The
    // baby is deliberately given Standing, so that its sleep has to come from being a baby and not
    // from this code.
    a->AnimalData::SetIdle(AnimalData::IdleCode::Sitting);
    baby->AnimalData::SetIdle(AnimalData::IdleCode::Standing);
    struct Case {
        int32_t slot;
        bool adultSpeaks;
        bool babySpeaks;
    };
    // 337/368/370 ask the speaker, 367/369/371 the listener, 372 to 377 their negations.
    for (const Case& c : std::vector<Case>{{337, false, false}, {368, true, false}, {370, false, true},
                                           {367, false, false}, {369, false, true}, {371, true, false},
                                           {372, true, true}, {374, false, true}, {376, true, false},
                                           {373, true, true}, {375, true, false}, {377, false, true}}) {
        EXPECT_EQ(Slot(c.slot, a, baby), c.adultSpeaks) << c.slot;
        EXPECT_EQ(Slot(c.slot, baby, a), c.babySpeaks) << c.slot;
    }
    auto mob = AddBeing<MofuData>();
    mob->SetIdle(AnimalData::IdleCode::Sleeping);
    EXPECT_TRUE(Slot(370, mob, a)) << "any kind of being";
    // Without a speaker the plain slot is false, and its negation therefore holds.
    EXPECT_FALSE(Slot(337, nullptr, a));
    EXPECT_TRUE(Slot(372, nullptr, a));
}

TEST_F(TalkConditionTest, ABabyOfTodayMakesANewMother)
{
    HumanPtr mother = Citizen("Ann", 20, Sex::Female);
    HumanPtr father = Citizen("Abe");
    auto family = Household(93, mother, father);
    HumanPtr baby = Citizen("Bab", 0);
    family->AddChild(baby->ManId());
    baby->Profile()->SetNewPerson(93);
    // Moves the calendar to the baby's day of birth, so that the baby has its birthday today. The
    // assert after it makes sure that the first failure below is not due to a wrong day.
    Info().Today()->Set(baby->BirthDay()->Value(), 0);
    ASSERT_TRUE(baby->IsBirthday());
    EXPECT_FALSE(Slot(592, father, mother)) << "nobody recorded as giving birth today";
    // This record names the mother as the parent who gave birth. Slot 592 then holds for her as
    // listener and stays false for the father, though both share the child.
    Info().SetTodayBorn(ManID(mother->ManId()));
    EXPECT_TRUE(Slot(592, father, mother));
    EXPECT_FALSE(Slot(592, mother, father));
    EXPECT_TRUE(father->GetTodayBabys(false).empty()) << "only the recorded parent answers";
    baby->SetIsHide(true);
    // The baby was hidden just before; with true as its argument the list still contains it.
    EXPECT_EQ(mother->GetBabys(true).size(), 1u);
}

TEST_F(TalkConditionTest, ListenersBeforeTheirBattle)
{
    const std::vector<HumanPtr> heads = LeagueHeads();
    ASSERT_EQ(heads.size(), 6u);
    HumanPtr a = Citizen("Abe");
    // The first match is on day 4 between the first and the fifth entry, so on the night of day 3
    // the first head is about to fight and the second is not.
    SetDay(2, 3, GameDate::Hour::Night);
    EXPECT_TRUE(Slot(392, a, heads[0])) << "fights tomorrow";
    EXPECT_FALSE(Slot(392, a, heads[1]));
    for (const auto hour : {GameDate::Hour::Morning, GameDate::Hour::Afternoon, GameDate::Hour::Evening}) {
        SetDay(2, 4, hour);
        // On the day of the match the slot holds in the morning and the afternoon. In the evening
        // it is over, unless the league has the same head fighting again the next day, which is
        // asked from him directly.
        const bool before = hour != GameDate::Hour::Evening || heads[0]->IsTomorrowFight();
        EXPECT_EQ(Slot(392, a, heads[0]), before) << static_cast<int>(hour);
        // Slots 268 and 394 look back on the fight: they hold for the fighter as speaker in the
        // evening and not earlier that day.
        EXPECT_EQ(Slot(268, heads[0], a), hour == GameDate::Hour::Evening);
        EXPECT_EQ(Slot(394, heads[0], a), hour == GameDate::Hour::Evening);
    }
    EXPECT_FALSE(Slot(392, heads[0], a)) << "only the listener is asked";
    EXPECT_FALSE(Slot(392, a, AddBeing<MofuData>()));
}

TEST_F(TalkConditionTest, CandyInHand)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    // Takes the two ends of the candy ids and their outer neighbours: 1600 and 1699 are candy,
    // 1599 and 1700 are not. Slot 440 must give the opposite for each held item.
    for (const uint32_t id : {1600u, 1699u, 1700u, 1599u}) {
        // An empty row is enough, since the id alone makes an item candy. It has to exist before
        // the item goes into the bag and the hand.
        testing::AddBagItemRow(id, {});
        a->AddItem(id, 1);
        ASSERT_TRUE(a->SetHandItem(id, false)) << id;
        const bool candy = id >= 1600 && id <= 1699;
        EXPECT_EQ(Slot(439, a, b), candy) << id;
        EXPECT_EQ(Slot(440, a, b), !candy) << id;
    }
    EXPECT_FALSE(Slot(439, b, a)) << "an empty hand";
    EXPECT_FALSE(Slot(439, AddBeing<MofuData>(), a));
}

TEST_F(TalkConditionTest, AgeOfTwentyFive)
{
    HumanPtr young = Citizen("Yon", 24);
    HumanPtr old = Citizen("Old", 25);
    HumanPtr older = Citizen("Olv", 30);
    // The limit is the speaker's age: 25 passes slot 437 and 24 passes 438. The listener is the
    // same in all four checks.
    EXPECT_TRUE(Slot(437, old, older));
    EXPECT_FALSE(Slot(437, young, older));
    EXPECT_TRUE(Slot(438, young, older));
    EXPECT_FALSE(Slot(438, old, older));
}

TEST_F(TalkConditionTest, HeldItemsByKindAndFlag)
{
    constexpr uint32_t GiftToy = 1120;
    constexpr uint32_t GiftFood = 1121;
    constexpr uint32_t Fine = 1122;
    constexpr uint32_t Poor = 1123;
    constexpr uint32_t Egg = 4407;
    // The toy and the food share the flag 4 and differ in type alone, so slot 321 must look at
    // both: it refuses the toy and accepts the food.
    testing::AddBagItemRow(GiftToy, {{"type", "Toy"}, {"flags", "4"}});
    testing::AddBagItemRow(GiftFood, {{"type", "Food"}, {"flags", "4"}});
    testing::AddBagItemRow(Fine, {{"flags", "512"}});
    testing::AddBagItemRow(Poor, {{"flags", "4096"}});
    testing::AddBagItemRow(Egg, {});
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    EXPECT_FALSE(Slot(537, a, b)) << "an empty hand";
    // Slot 386 holds for an empty hand, whereas 537 needs an item.
    EXPECT_TRUE(Slot(386, a, b));
    for (const uint32_t id : {GiftToy, GiftFood, Fine, Poor}) {
        a->AddItem(id, 1);
    }
    ASSERT_TRUE(a->SetHandItem(GiftToy, false));
    EXPECT_FALSE(Slot(321, a, b)) << "a toy is no gift line";
    ASSERT_TRUE(a->SetHandItem(GiftFood, false));
    EXPECT_TRUE(Slot(321, a, b));
    ASSERT_TRUE(a->SetHandItem(Fine, false));
    // The flag 512 belongs to slot 453 and 4096 to 455. Slot 570 fails for both items, and 578
    // accepts the one with 4096.
    EXPECT_TRUE(Slot(453, a, b));
    EXPECT_FALSE(Slot(455, a, b));
    EXPECT_FALSE(Slot(570, a, b));
    ASSERT_TRUE(a->SetHandItem(Poor, false));
    EXPECT_TRUE(Slot(455, a, b));
    EXPECT_FALSE(Slot(570, a, b));
    EXPECT_TRUE(Slot(578, a, b));
    // Only the listener has an egg: the bag is searched, not the hand.
    EXPECT_FALSE(Slot(433, a, b));
    b->AddItem(Egg, 1);
    // Slot 433 turns true once the listener owns the egg, without it being taken in hand. Slot 434
    // stays false for the same pair.
    EXPECT_TRUE(Slot(433, a, b));
    EXPECT_FALSE(Slot(434, a, b));
}

TEST_F(TalkConditionTest, ListenerMoney)
{
    HumanPtr a = Citizen("Abe");
    HumanPtr b = Citizen("Bea");
    b->SetMoney(120);
    EXPECT_TRUE(Slot(420, a, b));
    b->SetMoney(60);
    // Between the two limits neither slot holds: 60 is too little for 420 and one too much for
    // 421. The two are therefore not opposites, unlike the speaker's pairs 224/225 and 226/227.
    EXPECT_FALSE(Slot(420, a, b));
    EXPECT_FALSE(Slot(421, a, b));
    b->SetMoney(59);
    EXPECT_TRUE(Slot(421, a, b));
}

TEST_F(TalkConditionTest, AccessoriesOfAnAnimal)
{
    HumanPtr a = Citizen("Abe");
    auto mob = AddBeing<MofuData>();
    // With an animal as listener these four hold and the three below fail, so each slot must
    // settle the case of a being that is not a citizen.
    for (const int32_t id : {533, 534, 535, 536}) {
        EXPECT_TRUE(Slot(id, a, mob)) << id;
    }
    EXPECT_FALSE(Slot(473, a, mob));
    EXPECT_FALSE(Slot(497, a, mob));
    EXPECT_FALSE(Slot(282, a, mob));
}

} // namespace
} // namespace kingdom::talk_condition_test
