// Tests of the enemy, enemy-group and enemy-lottery rows: their JSON and cache forms, lookups, the lottery's conditions and its draw.
#include "master/MasterEnemy.h"

#include <gtest/gtest.h>

#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "master/MasterLimitedEvent.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::master_enemy_test {
namespace {

// Builds enemy, group and lottery rows from JSON whose numbers are strings, then follows them
// through parsing, the cache entry and back, and at last through the static tables of Master. The
// small builders here parse through the same FromJson that the tests examine, so a row that
// reaches a table has passed the normal reading. The lottery tests share a fixture that pins the
// server clock and the kingdom date, because a row's conditions depend on both. Since tables and
// save data are static, the tests that fill them call Master::Initialize before they start and
// again when they end.
engine::JsonValue GroupJson()
{
    engine::JsonValue json = {{"id", "900"}, {"reward_lottery_id", "50"}, {"exp", "120"}, {"date", "2024-01-01 00:00:00"}};
    for (int i = 1; i <= 9; ++i) {
        // Only slots 2 and 5 hold an enemy, with zeros around them, so an index that is off by one
        // reads 0 and is noticed.
        json["enemy_id_" + std::to_string(i)] = i == 2 ? "10000" : (i == 5 ? "10100" : "0");
    }
    return json;
}

// The expectation prints the offending JSON. ASSERT_TRUE cannot be used in a function that returns
// a value, so a row that fails to parse is replaced by a default one and the test runs on.
MasterEnemyLottery LotteryRow(engine::JsonValue json)
{
    auto row = MasterEnemyLottery::FromJson(json);
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterEnemyLottery());
}

// The wait value is the row's weight in the draw. The group id is ten times the row id, so row 1
// carries group 10, and the default season None passes on any date.
MasterEnemyLottery WeightRow(uint32_t id, uint32_t lotteryId, uint32_t wait, const char* season = "None")
{
    return LotteryRow({{"id", std::to_string(id)},
                       {"lottery_id", std::to_string(lotteryId)},
                       {"wait", std::to_string(wait)},
                       {"enemy_group_id", std::to_string(id * 10)},
                       {"season", season}});
}

TEST(MasterEnemyRow, JsonFormTypeSizeSkillsAndTexture)
{
    const auto row = MasterEnemy::FromJson({{"id", "10000"},
                                            {"name", "Slime"},
                                            {"type", "Beast"},
                                            {"hp", "4294967295"},
                                            {"sp", "30"},
                                            {"agility", "11"},
                                            {"strength", "12"},
                                            {"spirit", "13"},
                                            {"model_name", "slime"},
                                            {"texture_id", "2"},
                                            {"color", "255"},
                                            {"size", "L"},
                                            {"weapon_id", "101"},
                                            {"skill_id_1", "1"},
                                            {"skill_id_2", "2"},
                                            {"skill_id_3", "3"},
                                            {"skill_id_4", "4"},
                                            {"skill_id_5", "5"},
                                            {"sp_skill_id", "6"},
                                            {"date", "2024-01-01 00:00:00"}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type(), EnemyType::Beast);
    EXPECT_EQ(row->Size(), AnimalData::ScaleSize::L);
    // The text holds the largest uint32, which still parses; with all 32 bits set it reads as -1
    // in an int32. One more, 4294967296, fails the row further down.
    EXPECT_EQ(row->Hp(), -1); // handed out as int32
    EXPECT_EQ(row->Sp(), 30);
    EXPECT_EQ(row->Spirit(), 13u);
    EXPECT_EQ(row->Color(), 255);
    // The name is joined from the model name and the texture id, here slime and 2. Both are
    // needed, as the rows without a model or with texture 0 show.
    EXPECT_EQ(row->TextureName(), "slime_2");
    // None and the cast value 7 name no skill and must give id 0 instead of some neighbouring
    // field.
    const std::pair<SkillSlot, uint32_t> slots[] = {
        {SkillSlot::None, 0},    {SkillSlot::Skill_1, 1}, {SkillSlot::Skill_3, 3},
        {SkillSlot::Skill_5, 5}, {SkillSlot::SpSkill, 6}, {static_cast<SkillSlot>(7), 0},
    };
    for (const auto& [slot, id] : slots) {
        EXPECT_EQ(row->GetSkillId(slot), id) << static_cast<int>(slot);
    }

    // Keys may be absent: the row still parses, with size S and type Unknown as the fallbacks.
    const auto bare = MasterEnemy::FromJson({{"id", "10100"}, {"model_name", "bat"}});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Size(), AnimalData::ScaleSize::S);
    EXPECT_EQ(bare->Type(), EnemyType::Unknown);
    EXPECT_EQ(bare->TextureName(), std::nullopt); // texture 0
    EXPECT_EQ(MasterEnemy::FromJson({{"texture_id", "3"}})->TextureName(), std::nullopt); // no model

    // An unknown enum name does not fail the row, unlike a bad number. It falls back to the same
    // values as an absent key.
    const auto oddType = MasterEnemy::FromJson({{"type", "Dragonish"}, {"size", "XL"}});
    ASSERT_TRUE(oddType);
    EXPECT_EQ(oddType->Type(), EnemyType::Unknown);
    EXPECT_EQ(oddType->Size(), AnimalData::ScaleSize::S);
    // The fallback alone looks like an absent key; the flag in EnumUtility is what tells a wrong
    // name apart.
    EXPECT_TRUE(EnumUtility::IsEnumError());

    // One bad value is enough to refuse a row: a colour one past 255, hit points one past uint32,
    // an id that is no number, and a name given as a JSON number instead of a string.
    for (const engine::JsonValue& json : {engine::JsonValue{{"color", "256"}}, engine::JsonValue{{"hp", "4294967296"}},
                                          engine::JsonValue{{"id", "x"}}, engine::JsonValue{{"name", 5}}}) {
        EXPECT_FALSE(MasterEnemy::FromJson(json).has_value()) << json.dump();
    }
}

TEST(MasterEnemyRow, CacheRoundTrip)
{
    const auto row = MasterEnemy::FromJson({{"id", "10200"}, {"type", "Deamon"}, {"size", "M"}, {"hp", "500"},
                                            {"color", "7"}, {"sp_skill_id", "99"}, {"date", "d"}});
    ASSERT_TRUE(row);
    const engine::SerialObject entry = row->GetObjectData();
    EXPECT_EQ(entry.type, MasterEnemy::SerialTypeName);
    // Sorted by key, color would stand before id, so this pins that the entry keeps an order of
    // its own with the id in front.
    EXPECT_EQ(entry.members.begin()->first, "id");
    // The type is cached as its name, not as a number, so the spelling Deamon must stay the same
    // in the enum and in the stored entry.
    EXPECT_EQ(entry.members.at("type"), engine::SerialValue(std::string("Deamon")));
    const MasterEnemy back = MasterEnemy::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Id(), 10200u);
    EXPECT_EQ(back.Type(), EnemyType::Deamon);
    EXPECT_EQ(back.Size(), AnimalData::ScaleSize::M);
    EXPECT_EQ(back.Hp(), 500);
    EXPECT_EQ(back.Color(), 7);
    EXPECT_EQ(back.SpSkillId(), 99u);
    // The date is plain text to the row: it is carried unread, so even d survives the trip.
    EXPECT_EQ(back.Date(), "d");
}

TEST(MasterEnemyGroupRow, EveryKeyButTheLeaderIsRequired)
{
    const auto group = MasterEnemyGroup::FromJson(GroupJson());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Id(), 900u);
    EXPECT_EQ(group->EnemyId_2(), 10000u);
    // GetEnemyId counts from 0 while the keys count from 1, so index 4 reads enemy_id_5. Indexes 9
    // and -1 lie outside the nine slots and give 0, the same answer as an empty slot.
    EXPECT_EQ(group->GetEnemyId(4), 10100u);
    EXPECT_EQ(group->GetEnemyId(9), 0u);
    EXPECT_EQ(group->GetEnemyId(-1), 0u);
    // GroupJson leaves the leader out, and 0 then stands for no leader.
    EXPECT_EQ(group->LeaderEnemyId(), 0u);
    EXPECT_EQ(group->RewardLotteryId(), 50u);
    EXPECT_EQ(group->Exp(), 120u);
    EXPECT_FALSE(group->IsEmpty());

    const engine::JsonValue complete = GroupJson();
    // The loop walks the untouched original and erases from a fresh copy, so the iteration stays
    // valid and exactly one of the 13 keys is absent each time. An unused enemy slot must
    // therefore be written as "0"; leaving it out refuses the group.
    for (const auto& [key, value] : complete.items()) {
        engine::JsonValue json = complete;
        json.erase(key);
        EXPECT_FALSE(MasterEnemyGroup::FromJson(json).has_value()) << "without " << key;
        (void)value;
    }
    engine::JsonValue led = GroupJson();
    led["leader_enemy_id"] = "10000";
    EXPECT_EQ(MasterEnemyGroup::FromJson(led)->LeaderEnemyId(), 10000u);
    // One past the uint32 range; the now present leader does not save the row.
    led["exp"] = "4294967296";
    EXPECT_FALSE(MasterEnemyGroup::FromJson(led).has_value());

    // Emptiness is decided by the enemy slots alone: the reward lottery 50 and the 120 experience
    // are still in the row.
    engine::JsonValue empty = GroupJson();
    empty["enemy_id_2"] = "0";
    empty["enemy_id_5"] = "0";
    EXPECT_TRUE(MasterEnemyGroup::FromJson(empty)->IsEmpty());
}

TEST(MasterEnemyGroupRow, ACacheEntryMustHoldEveryNumber)
{
    engine::JsonValue led = GroupJson();
    led["leader_enemy_id"] = "10000";
    const engine::SerialObject entry = MasterEnemyGroup::FromJson(led)->GetObjectData();
    // The checked reading returns an optional, so a caller can tell an incomplete entry from a
    // group that holds zeros.
    const auto back = MasterEnemyGroup::FromCacheChecked(engine::SerialInfo(entry));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetEnemyId(1), 10000u);
    EXPECT_EQ(back->LeaderEnemyId(), 10000u);
    EXPECT_EQ(back->Date(), "2024-01-01 00:00:00");

    engine::SerialObject noDate = entry;
    // The cache form is laxer than the JSON form about the date: an entry without it is accepted
    // and yields an empty text. The leader is optional in both.
    noDate.members.erase("date");
    noDate.members.erase("leader_enemy_id");
    ASSERT_TRUE(MasterEnemyGroup::FromCacheChecked(engine::SerialInfo(noDate)));
    EXPECT_EQ(MasterEnemyGroup::FromCacheChecked(engine::SerialInfo(noDate))->Date(), "");
    // A sample of the number members, with the last enemy slot among them; lacking one refuses the
    // entire entry.
    for (const char* key : {"id", "enemy_id_9", "reward_lottery_id", "exp"}) {
        engine::SerialObject lacking = entry;
        lacking.members.erase(key);
        EXPECT_FALSE(MasterEnemyGroup::FromCacheChecked(engine::SerialInfo(lacking)).has_value()) << key;
    }
    engine::SerialObject wrongKind = entry;
    // The member is present but holds a string, so the check covers the kind of the value and not
    // just the key.
    wrongKind.members["exp"] = engine::SerialValue(std::string("many"));
    EXPECT_FALSE(MasterEnemyGroup::FromCacheChecked(engine::SerialInfo(wrongKind)).has_value());
}

TEST(MasterEnemyLotteryRow, JsonAndCacheForms)
{
    const MasterEnemyLottery row = LotteryRow({{"id", "1"},
                                               {"lottery_id", "6000"},
                                               {"wait", "65535"},
                                               {"enemy_group_id", "900"},
                                               {"season", "BeforeStar"},
                                               {"flag", "36"},
                                               {"beg_date", "NULL"},
                                               {"end_date", ""},
                                               {"date", "2024-01-01 00:00:00"},
                                               {"need_quest_id", "5519"}});
    const engine::SerialObject entry = row.GetObjectData();
    EXPECT_EQ(entry.members.at("season"), engine::SerialValue(std::string("BeforeStar")));
    const MasterEnemyLottery back = MasterEnemyLottery::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.LotteryId(), 6000u);
    // 65535 is the largest weight that parses; 65536 is refused below.
    EXPECT_EQ(back.Wait(), 65535);
    EXPECT_EQ(back.EnemyGroupId(), 900u);
    EXPECT_EQ(back.Season(), GameDate::Season::BeforeStar);
    // Flag 36 is 4 + 32, bits 2 and 5: the adult condition and the shoot weapon. Bit 0 is clear,
    // so the row is not tied to a limited event.
    EXPECT_TRUE(back.IsAdultNotTraveler());
    EXPECT_TRUE(back.IsWeaponShoot());
    EXPECT_FALSE(back.IsLimitedEvent());
    // The word NULL is kept as text. It gets its meaning only when the date window is tested.
    EXPECT_EQ(back.BegDate(), "NULL");
    EXPECT_EQ(back.NeedQuestId(), 5519u);
    // An empty object is a valid row, and its season None sets no condition on the date.
    EXPECT_EQ(MasterEnemyLottery::FromJson(engine::JsonValue::object())->Season(), GameDate::Season::None);
    EXPECT_FALSE(MasterEnemyLottery::FromJson({{"wait", "65536"}}).has_value());
    EXPECT_FALSE(MasterEnemyLottery::FromJson({{"season", 1}}).has_value());
}

// The conditions of a lottery row over the kingdom date, the server clock, a running limited event
// and the citizen.
class MasterEnemyLotteryConditions : public ::testing::Test {
protected:
    // The save data must be in place before SetDay, which reaches the kingdom date through it. The
    // clock stands at noon on 10 March 2024, the instant against which the date windows in the
    // tests are laid out.
    void SetUp() override
    {
        Master::Initialize();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        engine::DeviceClock::SetFixed(DateTime(2024, 3, 10, 12, 0, 0).Ticks());
        SetDay(7); // the harvest day, in spring
    }
    // Tables and save data are static and would otherwise leak into the next test.
    void TearDown() override
    {
        Master::Initialize();
        WorldData::SetSaveData(nullptr);
    }
    // Changes today's date in place. Year, hour and koku stay fixed, so the tests vary by the day
    // alone.
    static void SetDay(int32_t day)
    {
        WorldData::SaveData()->Today()->Set(GameDate(192, day, GameDate::Hour::Morning, GameDate::Koku::First).Value(),
                                            0);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans both calls of
    // Master::Initialize.
    testing::GameFixture game;
};

TEST_F(MasterEnemyLotteryConditions, ConditionTable)
{
    // The citizens are bare condition records. The traveller is a copy of the adult and differs in
    // one flag, so a failure of flag 4 can come only from that; the child and the unarmed adult
    // have no completed quests.
    MasterLotteryCitizen adult;
    adult.IsAdult = true;
    adult.Weapon = WeaponAttribute::Slash;
    adult.CompletedQuests = {205};
    MasterLotteryCitizen traveler = adult;
    traveler.IsTraveler = true;
    MasterLotteryCitizen child;
    child.Weapon = WeaponAttribute::Shoot;
    MasterLotteryCitizen unarmed;
    unarmed.IsAdult = true;

    // With the clock at 12:00:00 the window includes its begin and excludes its end: a begin at
    // 12:00:01 is too late, and an end at 12:00:00 is already over. A null end, in either case of
    // letters, lifts the window altogether, even with a begin in 2030.
    struct Case {
        const char* what;
        engine::JsonValue row;
        // Null means a lottery held without a citizen. The citizen bits then pass, while a needed
        // quest fails.
        const MasterLotteryCitizen* hd;
        bool passes;
    };
    // Flag values add up from bits: 4 adult and no traveller, 8 slash, 16 blow, 32 shoot. Each set
    // bit must hold, so 24 asks for slash and blow at once, which a single weapon cannot meet, and
    // 60 sets all four yet passes without a citizen.
    const Case cases[] = {
        {"no condition", {}, nullptr, true},
        {"inside the window", {{"beg_date", "2024-03-01 00:00:00"}, {"end_date", "2024-04-01 00:00:00"}}, nullptr, true},
        {"before the window", {{"beg_date", "2024-03-10 12:00:01"}, {"end_date", "2024-04-01 00:00:00"}}, nullptr, false},
        {"at the window's end", {{"beg_date", "2024-03-01 00:00:00"}, {"end_date", "2024-03-10 12:00:00"}}, nullptr, false},
        {"NULL end", {{"beg_date", "2030-01-01 00:00:00"}, {"end_date", "null"}}, nullptr, true},
        {"unreadable date", {{"beg_date", "someday"}, {"end_date", "2030-01-01 00:00:00"}}, nullptr, false},
        {"the special day", {{"season", "HarvestDay"}}, nullptr, true},
        {"the special day's season", {{"season", "Spring"}}, nullptr, true},
        {"another season", {{"season", "Summer"}}, nullptr, false},
        {"another special day", {{"season", "BeforeStar"}}, nullptr, false},
        {"a harvest half the clock never reports", {{"season", "HarvestDayA"}}, nullptr, false},
        {"a time of day", {{"season", "Morning"}}, nullptr, false},
        {"weekdays", {{"season", "Weekday"}}, &adult, false},
        {"no limited event without a citizen", {{"flag", "1"}}, nullptr, false},
        {"no limited event with one", {{"flag", "1"}}, &adult, false},
        {"bit 1 means nothing", {{"flag", "2"}}, &child, true},
        {"adult not traveller", {{"flag", "4"}}, &adult, true},
        {"a traveller", {{"flag", "4"}}, &traveler, false},
        {"a child", {{"flag", "4"}}, &child, false},
        {"citizen bits pass without one", {{"flag", "60"}}, nullptr, true},
        {"slash", {{"flag", "8"}}, &adult, true},
        {"shoot against slash", {{"flag", "32"}}, &adult, false},
        {"shoot", {{"flag", "32"}}, &child, true},
        {"blow without a weapon", {{"flag", "16"}}, &unarmed, false},
        {"slash and blow never pass", {{"flag", "24"}}, &adult, false},
        {"completed quest", {{"need_quest_id", "205"}}, &adult, true},
        {"quest not completed", {{"need_quest_id", "212"}}, &adult, false},
        {"quest without a citizen", {{"need_quest_id", "205"}}, nullptr, false},
    };
    for (const Case& c : cases) {
        // The empty braces of the first case make a null JSON value, so an empty object is put in
        // its place to get a row without conditions.
        engine::JsonValue json = c.row.is_null() ? engine::JsonValue::object() : c.row;
        const MasterEnemyLottery row = LotteryRow(json);
        EXPECT_EQ(row.TestLottery(c.hd), c.passes) << c.what;
    }

    // A running limited event lets bit 0 pass, with or without a citizen.
    Master::AddLimitedEventRecord({7, "2024-03-01 00:00:00", "2024-04-01 00:00:00"});
    // The event runs from 1 March to 1 April, around the fixed clock. It is added only after the
    // table, whose two cases with flag 1 expect that no event is running.
    EXPECT_TRUE(LotteryRow({{"flag", "1"}}).TestLottery(nullptr));
    EXPECT_TRUE(LotteryRow({{"flag", "1"}}).TestLottery(&adult));
}

TEST_F(MasterEnemyLotteryConditions, SeasonsAndSpecialDaysByTheKingdomDate)
{
    using S = GameDate::Season;
    struct Case {
        int32_t day;
        S season;
        bool passes;
    };
    // A special day counts as itself and as part of its season, so day 18 passes both BeforeStar
    // and Autumn. Such a day lasts one day: 19 is no longer BeforeStar and 8 no longer HarvestDay.
    // Holiday does not pass on day 25, though None does.
    const Case cases[] = {
        {10, S::Summer, true},      {10, S::Spring, false},     {18, S::BeforeStar, true}, {18, S::Autumn, true},
        {19, S::EclipseDay, true},  {19, S::BeforeStar, false}, {25, S::Winter, true},     {25, S::None, true},
        {25, S::Holiday, false},    {7, S::HarvestDay, true},   {8, S::HarvestDay, false},
    };
    for (const Case& c : cases) {
        SetDay(c.day);
        // The season goes through its name, so the row parses it just as it would parse downloaded
        // data.
        MasterEnemyLottery row = LotteryRow({{"season", EnumUtility::ToString(c.season)}});
        EXPECT_EQ(row.testSeason(), c.passes) << c.day << " " << EnumUtility::ToString(c.season);
    }
    // Without a kingdom date only None passes.
    WorldData::SetSaveData(nullptr);
    // Summer cannot be matched without a date and fails quietly; None is answered without needing
    // one.
    EXPECT_FALSE(LotteryRow({{"season", "Summer"}}).testSeason());
    EXPECT_TRUE(LotteryRow({{"season", "None"}}).testSeason());
}

TEST_F(MasterEnemyLotteryConditions, TheDrawOverTheWeightsOfPassingRows)
{
    constexpr uint32_t L = 6000;
    Master::AddEnemyLotteryRecord(WeightRow(1, L, 3));
    Master::AddEnemyLotteryRecord(WeightRow(2, 6100, 100)); // another lottery
    Master::AddEnemyLotteryRecord(WeightRow(3, L, 5));
    // The weights 3 and 5 give the sum 8. Draws 0 to 2 fall to row 1 and 3 to 7 to row 3; a draw
    // of 8 lies past the last share and still gives row 3 instead of nothing.
    for (int32_t d = 0; d <= 8; ++d) {
        // The passed function takes the place of the random number, which makes the draw
        // repeatable. Its sum of 8 also proves that the weight 100 of the other lottery is left
        // out.
        const MasterEnemyLottery* row = Master::GetEnemyLotteryResult(L, nullptr, [d](int32_t sum) {
            EXPECT_EQ(sum, 8);
            return d;
        });
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Id(), d <= 2 ? 1u : 3u) << "draw " << d;
    }
    // A lottery without rows gives null, so a caller must check the result before using it.
    EXPECT_EQ(Master::GetEnemyLotteryResult(6200, nullptr), nullptr);

    // A failing row weighs 0; when every row fails the first row comes back although it failed.
    Master::AddEnemyLotteryRecord(WeightRow(1, L, 3, "Winter"));
    // Winter fails in spring, so row 1 lost its share of 3 and the draw 0, which gave row 1
    // before, now falls to row 3.
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, nullptr, [](int32_t) { return 0; })->Id(), 3u);
    // A replaced row moves to the end of the table. After both replacements row 1 stands before
    // row 3 again, which is why it is the first row below.
    Master::AddEnemyLotteryRecord(WeightRow(3, L, 5, "Autumn"));
    const MasterEnemyLottery* first = Master::GetEnemyLotteryResult(L, nullptr, [](int32_t) {
        ADD_FAILURE() << "a zero sum draws nothing";
        return 0;
    });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id(), 1u);
    // A returned row is thus no proof that its conditions hold; that is known only by testing it
    // again.
    EXPECT_FALSE(first->TestLottery(nullptr));
}

// The draw over a real citizen: his age, group, carried weapon and quest book decide.
TEST_F(MasterEnemyLotteryConditions, TheDrawReadsARealCitizensRecord)
{
    constexpr uint32_t L = 6400;
    // The citizen's weapon carries just the id 101; the attribute Slash that bit 3 asks for stands
    // in this row.
    auto weapon = MasterWeapon::FromJson({{"id", "101"}, {"attribute", "Slash"}});
    Master::AddWeaponRecord(*weapon);
    // This row has no conditions and weighs 5 for everyone, so the lottery has a result even when
    // the second row fails.
    Master::AddEnemyLotteryRecord(LotteryRow({{"id", "1"}, {"lottery_id", std::to_string(L)}, {"wait", "5"}}));
    // Bits 2 and 3: an adult who is not a traveller, carrying a slash weapon; and quest 205.
    Master::AddEnemyLotteryRecord(LotteryRow(
        {{"id", "2"}, {"lottery_id", std::to_string(L)}, {"wait", "5"}, {"flag", "12"}, {"need_quest_id", "205"}}));
    // Makes a citizen who meets each condition of the second row, provided the age makes him an
    // adult. The cases below then spoil one condition at a time.
    const auto citizen = [](uint8_t age) {
        const std::shared_ptr<GameDate>& today = WorldData::SaveData()->Today();
        auto man = AnimalData::Create<HumanData>(today.get());
        // The birth date is counted back from today by the given age, (20 * 30 + 1) * 16 = 9616
        // steps for age 20, so date and stated age agree.
        man->SetProfile(std::make_shared<ProfileData>(man->ManId(), "Ada", GameDate(today->Value() - (age * 30 + 1) * 16),
                                                      age, ProfileData::SexCode::Female, nullptr));
        AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(101, 0, 1));
        // The quest book is optional and has to be created before quest 205 can be entered as
        // completed.
        HumanDataTestAccess::questData(*man).emplace().ListCompleted().emplace_back(205, DateTime(), 0, -1);
        return man;
    };
    // The last number of the sum: the second row when it weighs, else the first.
    const auto last = [](int32_t sum) { return sum - 1; };

    auto adult = citizen(20);
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, adult.get(), last)->Id(), 2u);
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, nullptr, last)->Id(), 1u) << "no citizen: the quest fails";
    // The temporary citizen lives until the end of the full expression, long enough for the draw
    // and the reading of the id.
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, citizen(4).get(), last)->Id(), 1u) << "a child";
    auto traveler = citizen(20);
    // Age, weapon and quest still pass here, so the group alone bars the second row.
    HumanDataTestAccess::hcg(*traveler) = static_cast<uint8_t>(HumanData::Group::Traveler);
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, traveler.get(), last)->Id(), 1u);
    auto unarmed = citizen(20);
    AnimalDataTestAccess::SetEquipWeapon(*unarmed, WeaponData());
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, unarmed.get(), last)->Id(), 1u);
    auto noQuest = citizen(20);
    // Drops the entire book, not just the entry: a citizen without one counts as not having
    // completed the quest.
    HumanDataTestAccess::questData(*noQuest).reset();
    EXPECT_EQ(Master::GetEnemyLotteryResult(L, noQuest.get(), last)->Id(), 1u);
}

TEST_F(MasterEnemyLotteryConditions, TheRowsOfALotteryAreGatheredOnceUntilTheTableChanges)
{
    Master::AddEnemyLotteryRecord(WeightRow(1, 6300, 3));
    Master::AddEnemyLotteryRecord(WeightRow(2, 6300, 3));
    const auto& rows = Master::GetEnemyLotteryRecords(6300);
    ASSERT_EQ(rows.size(), 2u);
    // Equal addresses show that the second call hands out the list already gathered and does not
    // build another.
    EXPECT_EQ(&Master::GetEnemyLotteryRecords(6300), &rows);
    EXPECT_TRUE(Master::GetEnemyLotteryRecords(6301).empty());
    Master::AddEnemyLotteryRecord(WeightRow(1, 6300, 9)); // replaced: moves to the end
    // The list has to be fetched anew after a change to the table; the earlier reference belongs
    // to the gathering before it.
    const auto& again = Master::GetEnemyLotteryRecords(6300);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->Id(), 2u);
    EXPECT_EQ(again[1]->Wait(), 9);
}

TEST(MasterEnemyTables, LookupsReplacementAndTheCacheFiles)
{
    testing::GameFixture game;
    Master::Initialize();
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10000"}, {"name", "a"}}).value());
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10100"}, {"name", "b"}}).value());
    // Repeats the id 10000, so c must take the place of a, both now and after the reload.
    Master::AddEnemyRecord(MasterEnemy::FromJson({{"id", "10000"}, {"name", "c"}}).value());
    ASSERT_NE(Master::GetEnemyRecord(10000), nullptr);
    EXPECT_EQ(Master::GetEnemyRecord(10000)->Name(), "c");
    EXPECT_EQ(Master::GetEnemyRecord(10200), nullptr);
    Master::AddEnemyGroupRecord(MasterEnemyGroup::FromJson(GroupJson()).value());
    ASSERT_NE(Master::GetEnemyGroupRecord(900), nullptr);
    Master::AddEnemyLotteryRecord(WeightRow(1, 6000, 3));

    for (Master::Type type : {Master::Type::Enemy, Master::Type::EnemyGroup, Master::Type::EnemyLottery}) {
        ASSERT_TRUE(Master::SaveCash(type)) << Master::GetName(type);
    }
    // Starts the tables over, so the rows checked from here on have come through the cache files
    // just written.
    Master::Initialize();
    EXPECT_EQ(Master::GetEnemyRecord(10000)->Name(), "c");
    EXPECT_EQ(Master::GetEnemyRecord(10100)->Name(), "b");
    ASSERT_NE(Master::GetEnemyGroupRecord(900), nullptr);
    EXPECT_EQ(Master::GetEnemyGroupRecord(900)->GetEnemyId(1), 10000u);
    ASSERT_EQ(Master::GetEnemyLotteryRecords(6000).size(), 1u);
    // Row 1 was built with group 1 * 10, and the lookup by lottery works on reloaded rows too.
    EXPECT_EQ(Master::GetEnemyLotteryRecords(6000)[0]->EnemyGroupId(), 10u);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_enemy_test
