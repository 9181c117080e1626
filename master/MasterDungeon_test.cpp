// Tests of the dungeon, stage and dungeon-lottery rows: their JSON and cache forms, categories, licences, opening window, lookups and the dungeon lottery.
#include "master/MasterDungeon.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/EnumUtility.h"
#include "master/Master.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "platform/engine/DeviceClock.h"
#include "testing/GameFixture.h"

namespace kingdom::master_dungeon_test {
namespace {

// Checks how dungeon, stage and lottery rows are read from JSON, pass through their cache form,
// and are looked up and drawn from the Master tables. The row helpers go through FromJson, so the
// rows they build have passed the real reader. The Master tables are shared state, so tests that
// fill them call Master::Initialize before and after, through the MasterDungeonTables fixture or
// by hand. Where a draw could decide the result, a fixed function takes its place, which keeps the
// outcomes exact.
MasterDungeon DungeonRow(uint32_t id, const char* area, const char* beg = "", const char* end = "")
{
    auto row = MasterDungeon::FromJson({{"id", std::to_string(id)}, {"area", area}, {"beg_date", beg}, {"end_date", end}});
    EXPECT_TRUE(row.has_value());
    // If the row did not read, the check above has already marked the test as failed; the default
    // row lets the caller carry on without touching an empty optional.
    return row.value_or(MasterDungeon());
}

// Numbers go in as decimal texts because the reader refuses JSON numbers. A wait above 65535 would
// not read. Left at 0, quest sets no quest condition and stage keeps the stage's own next stage.
MasterDungeonLottery LotteryRow(uint32_t id, uint32_t lotteryId, uint32_t wait, uint32_t flag, uint32_t quest = 0,
                                uint32_t stage = 0)
{
    auto row = MasterDungeonLottery::FromJson({{"id", std::to_string(id)},
                                               {"lottery_id", std::to_string(lotteryId)},
                                               {"wait", std::to_string(wait)},
                                               {"stage_id", std::to_string(stage)},
                                               {"flag", std::to_string(flag)},
                                               {"finished_quest_id", std::to_string(quest)}});
    EXPECT_TRUE(row.has_value());
    return row.value_or(MasterDungeonLottery());
}

// A draw that must not happen.
int32_t NoDraw(int32_t)
{
    // Marks the test as failed without stopping it; the 0 below then lets the lottery finish.
    ADD_FAILURE() << "the lottery drew";
    return 0;
}

// Resets the tables on both sides of each test: before, in case an earlier test left rows behind,
// and after, so that later tests find none of these.
class MasterDungeonTables : public ::testing::Test {
protected:
    void SetUp() override { Master::Initialize(); }
    void TearDown() override { Master::Initialize(); }
};

// Covers a row with every key, an object with no keys, and rows that are refused as a whole.
TEST(MasterDungeonRow, JsonFormWithDefaultsAndUnreadableRows)
{
    const auto full = MasterDungeon::FromJson({{"id", "12"},
                                               {"area", "dungeon_2_s"},
                                               {"name", "Crag"},
                                               {"stage_num", "3"},
                                               {"first_stage_id", "1"},
                                               {"dust_item_id", "700"},
                                               {"swap_item_id", "701"},
                                               {"difficulty", "255"},
                                               {"description", "High"},
                                               {"license", "Knight"},
                                               {"beg_date", "2024-01-01 00:00:00"},
                                               {"end_date", "2024-02-01 00:00:00"},
                                               {"date", "2024-01-01 00:00:00"}});
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Id(), 12u);
    EXPECT_EQ(full->Area(), AreaName::dungeon_2_s);
    EXPECT_EQ(full->Name(), "Crag");
    EXPECT_EQ(full->StageNum(), 3u);
    EXPECT_EQ(full->FirstStageId(), 1u);
    EXPECT_EQ(full->DustItemId(), 700u);
    EXPECT_EQ(full->SwapItemId(), 701u);
    // 255 is the largest value an 8-bit difficulty holds; 256 stands among the refused rows below.
    EXPECT_EQ(full->Difficulty(), 255);
    EXPECT_EQ(full->Description(), "High");
    EXPECT_EQ(full->License(), DungeonLicense::Knight);
    EXPECT_EQ(full->BegDate(), "2024-01-01 00:00:00");

    // An object with no keys still gives a row: the area falls back to unknown, which belongs to
    // no category, and the licence to All.
    const auto bare = MasterDungeon::FromJson(engine::JsonValue::object());
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Id(), 0u);
    EXPECT_EQ(bare->Area(), AreaName::unknown);
    EXPECT_EQ(bare->License(), DungeonLicense::All);
    EXPECT_EQ(bare->Category(), MasterDungeon::Categories::None);

    // One bad value refuses the row even when its id reads. 4294967296 is one past the largest
    // 32-bit value, and the last entry is an array where a row has to be an object.
    const engine::JsonValue unreadable[] = {
        {{"id", "1"}, {"difficulty", "256"}},     // beyond uint8
        {{"id", "4294967296"}},                   // beyond uint32
        {{"id", "-1"}},
        {{"id", "1"}, {"stage_num", "three"}},
        {{"id", 1}},                               // not a text
        {{"id", "1"}, {"area", 185}},              // the area too
        engine::JsonValue::array(),
    };
    for (const auto& json : unreadable) {
        EXPECT_FALSE(MasterDungeon::FromJson(json).has_value()) << json.dump();
    }
}

// A wrong area name is treated more mildly than a wrong number: the row is kept.
TEST(MasterDungeonRow, AnUnknownAreaNameReadsUnknownAndRecordsTheLabelError)
{
    const auto row = MasterDungeon::FromJson({{"id", "3"}, {"area", "no_such_area"}});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Area(), AreaName::unknown);
    // The row looks the same as one with no area key at all, so the recorded label error is what
    // tells the two apart.
    EXPECT_TRUE(EnumUtility::IsEnumError());
    EXPECT_EQ(row->Category(), MasterDungeon::Categories::None);
}

TEST(MasterDungeonRow, CacheFormKeepsTheAreaAsItsNumber)
{
    const MasterDungeon row = DungeonRow(12, "dungeon_challenge3", "2024-01-01 00:00:00", "");
    EXPECT_EQ(row.Category(), MasterDungeon::Categories::Challenge); // worked out before writing
    const engine::SerialObject entry = row.GetObjectData();
    EXPECT_EQ(entry.type, MasterDungeon::SerialTypeName);
    // Stops the test here if members are missing, since the iterator steps below need at least
    // two.
    ASSERT_GE(entry.members.size(), 2u);
    // The order of members is checked as well as their values: id first, area second.
    EXPECT_EQ(entry.members.begin()->first, "id");
    EXPECT_EQ(std::next(entry.members.begin())->first, "area");
    // The cache holds the enum's number, 902 for dungeon_challenge3, where the JSON form holds the
    // name.
    EXPECT_EQ(entry.members.at("area"), engine::SerialValue(uint32_t{902}));
    // The category follows from the area, so it stays out of the entry, even though it was already
    // asked for above.
    EXPECT_EQ(entry.members.find("category"), entry.members.end());

    const MasterDungeon back = MasterDungeon::FromCache(engine::SerialInfo(entry));
    EXPECT_EQ(back.Id(), 12u);
    EXPECT_EQ(back.Area(), AreaName::dungeon_challenge3);
    EXPECT_EQ(back.BegDate(), "2024-01-01 00:00:00");
    // With no category in the entry, this answer can only come from the area that was read back.
    EXPECT_EQ(back.Category(), MasterDungeon::Categories::Challenge);

    // Missing keys read their defaults.
    engine::SerialObject empty;
    empty.type = std::string(MasterDungeon::SerialTypeName);
    const MasterDungeon blank = MasterDungeon::FromCache(engine::SerialInfo(empty));
    EXPECT_EQ(blank.Id(), 0u);
    EXPECT_EQ(blank.Area(), AreaName::unknown);
}

// Checks the mapping from both sides: sample areas give their category, and every area in a list
// gives back the category of that list.
TEST(MasterDungeonRow, CategoriesOfTheAreaLists)
{
    using C = MasterDungeon::Categories;
    struct Case {
        const char* area;
        C category;
    };
    // In these samples the ending picks the group: _s gives Mountain, _m gives OldCity, while a
    // plain number or _k gives NorthForest. Event areas and areas outside the dungeons give None.
    const Case cases[] = {
        {"dungeon_1", C::NorthForest},   {"dungeon_4_k", C::NorthForest},       {"dungeon_1_s", C::Mountain},
        {"dungeon_2_s", C::Mountain},    {"dungeon_4_s", C::Mountain},          {"dungeon_1_m", C::OldCity},
        {"dungeon_4_m", C::OldCity},     {"dungeon_challenge1", C::Challenge},  {"dungeon_challenge4", C::Challenge},
        {"dungeon_event_1", C::None},    {"area_fomos", C::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DungeonRow(1, c.area).Category(), c.category) << c.area;
    }
    EXPECT_EQ(MasterDungeon::GetCategoryAreas(C::NorthForest).size(), 5u);
    EXPECT_EQ(MasterDungeon::GetCategoryAreas(C::Mountain)[1], AreaName::dungeon_2_s);
    EXPECT_TRUE(MasterDungeon::GetCategoryAreas(C::None).empty());
    // A category number without a list, such as 9, gives an empty list rather than an error.
    EXPECT_TRUE(MasterDungeon::GetCategoryAreas(static_cast<C>(9)).empty());
    // No area is in two lists.
    int32_t listed = 0;
    // A row reports a single category, so an area standing in two lists would fail the comparison
    // for one of them.
    for (C c : {C::NorthForest, C::Mountain, C::OldCity, C::Challenge}) {
        listed += static_cast<int32_t>(MasterDungeon::GetCategoryAreas(c).size());
        for (AreaName area : MasterDungeon::GetCategoryAreas(c)) {
            MasterDungeon row = DungeonRow(1, EnumUtility::GetName(area).data());
            EXPECT_EQ(row.Category(), c) << EnumUtility::GetName(area);
        }
    }
    // The total catches an area that is added to or dropped from a list: NorthForest has 5, which
    // leaves 12 for the other three.
    EXPECT_EQ(listed, 17);
}

TEST(MasterDungeonRow, DifficultyAndLicenceTexts)
{
    auto withDifficulty = [](const char* d) { return MasterDungeon::FromJson({{"difficulty", d}}).value(); };
    // One star for each point of difficulty, so 3 gives three stars and 0 an empty text.
    EXPECT_EQ(withDifficulty("3").DifficultyText(), "\u2605\u2605\u2605");
    EXPECT_EQ(withDifficulty("0").DifficultyText(), "");

    auto withLicense = [](const char* l) { return MasterDungeon::FromJson({{"license", l}}).value(); };
    struct Case {
        const char* text;
        DungeonLicense license;
        SystemText name;
    };
    // Licences are read by name. An empty text and the unlisted name Wizard both end as All and
    // show its text. Invittes has to be spelt as it is here, and its text is PlayerOfTheParty,
    // outside the DungeonLicense group.
    const Case cases[] = {
        {"", DungeonLicense::All, SystemText::DungeonLicenseAll},
        {"Adult", DungeonLicense::Adult, SystemText::DungeonLicenseAdult},
        {"AdultNotTraveler", DungeonLicense::AdultNotTraveler, SystemText::DungeonLicenseAdultNotTraveler},
        {"Fighter", DungeonLicense::Fighter, SystemText::DungeonLicenseFighter},
        {"Gunner", DungeonLicense::Gunner, SystemText::DungeonLicenseGunner},
        {"PlayerOnly", DungeonLicense::PlayerOnly, SystemText::DungeonLicensePlayer},
        {"DragonSlayer", DungeonLicense::DragonSlayer, SystemText::DungeonLicenseDragonSlayer},
        {"Invittes", DungeonLicense::Invittes, SystemText::PlayerOfTheParty},
        {"Wizard", DungeonLicense::All, SystemText::DungeonLicenseAll},
    };
    for (const Case& c : cases) {
        const MasterDungeon row = withLicense(c.text);
        EXPECT_EQ(row.License(), c.license) << c.text;
        EXPECT_EQ(row.LicenseText(), SystemTextExt::GetText(c.name)) << c.text;
    }
    // The loop compares optionals, so two missing texts would count as equal; this makes sure that
    // the text for Invittes really exists.
    EXPECT_TRUE(SystemTextExt::GetText(SystemText::PlayerOfTheParty).has_value());
    // A value beyond the list (a decimal text) has no text.
    EXPECT_EQ(withLicense("12").LicenseText(), std::nullopt);
}

// The beginning belongs to the window and the end does not. Comparing texts gives the order in
// time because the dates run from year to second with a fixed width.
TEST(MasterDungeonRow, TheOpeningWindowIsATextComparisonOfWholeSeconds)
{
    testing::GameFixture game;
    const MasterDungeon march = DungeonRow(1, "dungeon_1", "2024-03-01 00:00:00", "2024-04-01 00:00:00");
    struct Case {
        DateTime now;
        bool open;
    };
    // The cases sit on both edges and one second before them. 2024 is a leap year, so 29 February
    // 23:59:59 is the last closed second, and the dungeon closes at the exact second of its end
    // date.
    const Case cases[] = {
        {DateTime(2024, 2, 29, 23, 59, 59), false},
        {DateTime(2024, 3, 1, 0, 0, 0), true},
        {DateTime(2024, 3, 31, 23, 59, 59), true},
        {DateTime(2024, 4, 1, 0, 0, 0), false},
        {DateTime(2025, 1, 1, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        // IsActiveDate takes no time argument, so the device clock is fixed at the moment under
        // test.
        engine::DeviceClock::SetFixed(c.now.Ticks());
        EXPECT_EQ(march.IsActiveDate(), c.open) << GameSystem::Date2String(c.now);
    }
    // An empty end (or beginning) leaves the dungeon open whatever the other date.
    engine::DeviceClock::SetFixed(DateTime(2020, 1, 1).Ticks());
    EXPECT_TRUE(DungeonRow(2, "dungeon_1", "2030-01-01 00:00:00", "").IsActiveDate());
    EXPECT_TRUE(DungeonRow(3, "dungeon_1", "", "2010-01-01 00:00:00").IsActiveDate());
}

// An id leads to one row, but several rows may share an area, and then the first in table order
// answers.
TEST_F(MasterDungeonTables, LookupsByIdAndAreaAndReplacement)
{
    Master::AddDungeonRecord(DungeonRow(1, "dungeon_1"));
    Master::AddDungeonRecord(DungeonRow(2, "dungeon_2_s"));
    Master::AddDungeonRecord(DungeonRow(3, "no_such_area")); // area unknown
    Master::AddDungeonRecord(DungeonRow(4, "dungeon_2_s"));
    // Row 3 is stored with area unknown, yet asking for unknown finds nothing: that value is not
    // matched against rows.
    EXPECT_EQ(Master::GetDungeonRecord(AreaName::unknown), nullptr);
    ASSERT_NE(Master::GetDungeonRecord(AreaName::dungeon_2_s), nullptr);
    // Rows 2 and 4 share this area, and 2 was added first.
    EXPECT_EQ(Master::GetDungeonRecord(AreaName::dungeon_2_s)->Id(), 2u);
    EXPECT_EQ(Master::GetDungeonRecord(AreaName::dungeon_3_m), nullptr);
    EXPECT_EQ(Master::GetDungeonRecord(uint32_t{5}), nullptr);

    // A replaced row moves to the end, so the area's first dungeon changes.
    Master::AddDungeonRecord(DungeonRow(2, "dungeon_2_s"));
    // The count stays at 4 because the old row 2 is removed when the new one is added. The order
    // becomes 1, 3, 4, 2, so row 4 is now the first for dungeon_2_s.
    ASSERT_EQ(Master::Dungeon().size(), 4u);
    EXPECT_EQ(Master::Dungeon().back()->Id(), 2u);
    EXPECT_EQ(Master::GetDungeonRecord(AreaName::dungeon_2_s)->Id(), 4u);
}

// A stage is identified by its dungeon and stage id together, so stage 1 can exist in dungeons 1
// and 2 side by side.
TEST_F(MasterDungeonTables, StagesByDungeonAndStage)
{
    auto stage = [](uint32_t dungeon, uint32_t id, const char* name) {
        return MasterDungeonStage::FromJson(
                   {{"dungeon_id", std::to_string(dungeon)}, {"stage_id", std::to_string(id)}, {"name", name}})
            .value();
    };
    Master::AddDungeonStageRecord(stage(1, 1, "a"));
    Master::AddDungeonStageRecord(stage(1, 2, "b"));
    Master::AddDungeonStageRecord(stage(2, 1, "c"));
    Master::AddDungeonStageRecord(stage(1, 1, "a2")); // same pair: replaced
    ASSERT_NE(Master::GetDungeonStageRecord(1, 1), nullptr);
    EXPECT_EQ(Master::GetDungeonStageRecord(1, 1)->Name(), "a2");
    EXPECT_EQ(Master::GetDungeonStageRecord(2, 1)->Name(), "c");
    EXPECT_EQ(Master::GetDungeonStageRecord(2, 2), nullptr);
    const auto ofDungeon1 = Master::GetDungeonStageRecords([](const MasterDungeonStage& s) { return s.DungeonId() == 1; });
    ASSERT_EQ(ofDungeon1.size(), 2u);
    // The result keeps table order. Replacing the pair (1, 1) moved it to the end, so b now comes
    // before a2.
    EXPECT_EQ(ofDungeon1[0]->Name(), "b");
    EXPECT_EQ(ofDungeon1[1]->Name(), "a2");
    EXPECT_TRUE(Master::GetDungeonStageRecords([](const MasterDungeonStage&) { return false; }).empty());
}

TEST(MasterDungeonStageRow, JsonAndCacheForms)
{
    // Fills every key. 65535 is the largest blank_wait that fits, and the negative exit_rate needs
    // a signed field.
    const engine::JsonValue json = {
        {"dungeon_id", "1"},       {"stage_id", "2"},          {"next_stage_id", "3"},
        {"next_stage_lottery_id", "6100"}, {"name", "Hall"},   {"step", "12"},
        {"blank_wait", "65535"},   {"enemy_lottery_id", "6000"}, {"enemy_wait", "30"},
        {"enemy_limit", "4"},      {"reward_lottery_id", "77"}, {"reward_wait", "20"},
        {"reward_limit", "2"},     {"reward_effect_id", "5"},  {"trap_lottery_id", "8"},
        {"trap_wait", "10"},       {"trap_limit", "1"},        {"boss_group_id", "900"},
        {"clear_point", "40"},     {"elapsed_time", "112.5"},  {"exit_rate", "-15"},
        {"scene_name", "Cave"},    {"bgm_default", "bgm_a"},   {"bgm_battle", "bgm_b"},
        {"bgm_boss_battle", "bgm_c"}, {"date", "2024-01-01 00:00:00"},
    };
    const auto row = MasterDungeonStage::FromJson(json);
    ASSERT_TRUE(row);
    const MasterDungeonStage back = MasterDungeonStage::FromCache(engine::SerialInfo(row->GetObjectData()));
    // The same checks run on the row from JSON and on its copy from the cache, so a failure on the
    // copy alone points to the cache form.
    for (const MasterDungeonStage* s : {&*row, &back}) {
        EXPECT_EQ(s->DungeonId(), 1u);
        EXPECT_EQ(s->StageId(), 2u);
        EXPECT_EQ(s->NextStageId(), 3u);
        EXPECT_EQ(s->NextStageLotteryId(), 6100u);
        EXPECT_EQ(s->Step(), 12u);
        EXPECT_EQ(s->BlankWait(), 65535);
        EXPECT_EQ(s->EnemyLotteryId(), 6000u);
        EXPECT_EQ(s->EnemyLimit(), 4u);
        EXPECT_EQ(s->RewardEffectId(), 5u);
        EXPECT_EQ(s->TrapLotteryId(), 8u);
        EXPECT_EQ(s->TrapWait(), 10);
        EXPECT_EQ(s->BossGroupId(), 900u);
        // 112.5 has an exact binary form, so plain equality works here.
        EXPECT_EQ(s->ElapsedTime(), 112.5f);
        EXPECT_EQ(s->ExitRate(), -15);
        EXPECT_EQ(s->SceneName(), "Cave");
        EXPECT_EQ(s->BgmBossBattle(), "bgm_c");
    }
    // The first two values lie one step past their fields: 65536 for 16 unsigned bits, and
    // 2147483648 for a signed 32-bit number, which ends at 2147483647. The 12 would fit, but it is
    // a JSON number and not a text.
    EXPECT_FALSE(MasterDungeonStage::FromJson({{"blank_wait", "65536"}}).has_value());
    EXPECT_FALSE(MasterDungeonStage::FromJson({{"exit_rate", "2147483648"}}).has_value());
    EXPECT_FALSE(MasterDungeonStage::FromJson({{"step", 12}}).has_value());
    // An unreadable float reads 0 and keeps the row.
    ASSERT_TRUE(MasterDungeonStage::FromJson({{"elapsed_time", "soon"}}).has_value());
    EXPECT_EQ(MasterDungeonStage::FromJson({{"elapsed_time", "soon"}})->ElapsedTime(), 0.0f);
}

// Sends a row with every key filled through the cache form and checks what comes back, so one pass
// covers both directions.
TEST(MasterDungeonLotteryRow, JsonAndCacheForms)
{
    auto row = MasterDungeonLottery::FromJson({{"id", "9"},
                                               {"lottery_id", "6100"},
                                               {"wait", "40"},
                                               {"stage_id", "3"},
                                               {"flag", "257"},
                                               {"finished_quest_id", "205"},
                                               {"message", "A draught"},
                                               {"date", "2024-01-01 00:00:00"}});
    ASSERT_TRUE(row);
    const MasterDungeonLottery back = MasterDungeonLottery::FromCache(engine::SerialInfo(row->GetObjectData()));
    EXPECT_EQ(back.Id(), 9u);
    EXPECT_EQ(back.LotteryId(), 6100u);
    EXPECT_EQ(back.Wait(), 40);
    EXPECT_EQ(back.StageId(), 3u);
    // 257 is 256 + 1, so confirm and the player bit are set while the two-member bit, 2, is clear.
    EXPECT_TRUE(back.IsPlayer());
    EXPECT_TRUE(back.IsConfirm());
    EXPECT_FALSE(back.IsTwoMember());
    EXPECT_EQ(back.FinishedQuestId(), 205u);
    EXPECT_EQ(back.Message(), "A draught");
    // 70000 is more than the 65535 a 16-bit wait can hold, and true is a JSON boolean where a text
    // is needed.
    EXPECT_FALSE(MasterDungeonLottery::FromJson({{"wait", "70000"}}).has_value());
    EXPECT_FALSE(MasterDungeonLottery::FromJson({{"flag", true}}).has_value());
}

// The party matrix: who is in the party against the condition bits.
TEST(MasterDungeonLotteryRow, PartyTestMatrix)
{
    using F = MasterDungeonLottery::dungeonFlags;
    MasterLotteryCitizen player;
    player.IsPlayer = true;
    player.IsAdult = true;
    // The player carries Slash and the knight Blow, so the weapon cases show whose weapon was
    // read.
    player.Weapon = WeaponAttribute::Slash;
    MasterLotteryCitizen knight;
    knight.IsAdult = true;
    knight.IsKnight = true;
    knight.Weapon = WeaponAttribute::Blow;
    // Left at its defaults, which count as an active human who is not an adult; the three-member
    // and child-only cases rely on that.
    MasterLotteryCitizen child;
    MasterLotteryCitizen gunnerChild;
    gunnerChild.IsGunner = true;
    MasterLotteryCitizen imu;
    // The test looks at IsImu only for members who are not human, so this flag has to be cleared
    // as well.
    imu.IsHuman = false;
    imu.IsImu = true;
    imu.IsAdult = true; // an adult imu is no adult citizen
    MasterLotteryCitizen benchedStriker;
    // If this member counted, it would meet the striker bit and break the child-only bit, so one
    // inactive citizen serves both bench cases.
    benchedStriker.IsActive = false;
    benchedStriker.IsStriker = true;
    benchedStriker.IsAdult = true;

    const MasterLotteryParty playerAndKnight{{player, knight}};
    const MasterLotteryParty three{{player, knight, child}};
    // Three members but only two humans, which is what lets the three-member case fail.
    const MasterLotteryParty children{{child, gunnerChild, imu}};
    const MasterLotteryParty withBench{{child, benchedStriker}};
    const MasterLotteryParty knightOnly{{knight}};

    struct Case {
        const char* what;
        const MasterLotteryParty* party;
        uint32_t flag;
        bool passes;
    };
    // Joins the named conditions into one flag value: onlyPlayerParty, onlyThreeMember,
    // onlyKnightMember and weaponSlash give 1 + 4 + 16 + 512 = 533.
    auto bits = [](std::initializer_list<F> flags) {
        uint32_t v = 0;
        for (F f : flags) {
            v |= static_cast<uint32_t>(f);
        }
        return v;
    };
    // In the case names, bit 1 and bit 2 are positions counted from 0, that is the values 2 and 4.
    const Case cases[] = {
        {"no condition", &playerAndKnight, 0, true},
        {"player present", &playerAndKnight, bits({F::onlyPlayerParty}), true},
        {"player absent", &knightOnly, bits({F::onlyPlayerParty}), false},
        {"two humans meet bit 1", &playerAndKnight, bits({F::onlyTwoMember}), true},
        {"two humans miss bit 2", &playerAndKnight, bits({F::onlyThreeMember}), false},
        {"three humans meet bit 2", &three, bits({F::onlyThreeMember}), true},
        {"an imu counts no human", &children, bits({F::onlyThreeMember}), false},
        {"an imu member", &children, bits({F::onlyImuMember}), true},
        {"no imu", &three, bits({F::onlyImuMember}), false},
        {"a knight", &playerAndKnight, bits({F::onlyKnightMember}), true},
        {"a gunner child", &children, bits({F::onlyGunnerMember}), true},
        {"a benched striker does not count", &withBench, bits({F::onlyStrikerMember}), false},
        {"children only", &children, bits({F::onlyChildParty}), true},
        {"a benched adult does not count", &withBench, bits({F::onlyChildParty}), true},
        {"an adult breaks child only", &three, bits({F::onlyChildParty}), false},
        {"the player's slash", &playerAndKnight, bits({F::weaponSlash}), true},
        {"only the player's weapon counts", &playerAndKnight, bits({F::weaponBlow}), false},
        {"no player, no weapon", &knightOnly, bits({F::weaponBlow}), false},
        {"confirm is no condition", &knightOnly, bits({F::confirm}), true},
        {"all bits together", &three, bits({F::onlyPlayerParty, F::onlyThreeMember, F::onlyKnightMember, F::weaponSlash}),
         true},
        {"one unmet bit fails", &three, bits({F::onlyPlayerParty, F::onlyGunnerMember}), false},
        {"no party passes any bit", nullptr, bits({F::onlyThreeMember, F::onlyImuMember, F::weaponShoot}), true},
    };
    for (const Case& c : cases) {
        const MasterDungeonLottery row = LotteryRow(1, 1, 10, c.flag);
        EXPECT_EQ(row.testFlag(c.party), c.passes) << c.what;
        // The row's quest id is 0, so the player passed here plays no part and the answer has to
        // match testFlag.
        EXPECT_EQ(row.TestLottery(c.party, &player), c.passes) << c.what;
    }
}

TEST(MasterDungeonLotteryRow, TheQuestConditionReadsThePlayerWhateverTheParty)
{
    MasterLotteryCitizen player;
    player.IsPlayer = true;
    const MasterLotteryParty party{{player}};
    const MasterDungeonLottery row = LotteryRow(1, 1, 10, 0, 205);
    // The player has no completed quests yet, so the row fails with a party, without one, and also
    // when there is no player at all.
    EXPECT_FALSE(row.TestLottery(&party, &player));
    EXPECT_FALSE(row.TestLottery(nullptr, &player));
    EXPECT_FALSE(row.TestLottery(nullptr, nullptr));
    // Only this record gains the quests; the copy inside the party was taken earlier and stays
    // without them. The last check therefore passes on the player argument alone. 205 stands
    // second, so looking at the first entry would not be enough.
    player.CompletedQuests = {999, 205};
    EXPECT_TRUE(row.TestLottery(nullptr, &player));
    EXPECT_TRUE(row.TestLottery(&party, &player));
}

// A row with the confirm bit, a weight above 0 and its conditions met wins outright. Among
// several, the smallest id decides, not the order in the table.
TEST_F(MasterDungeonTables, TheConfirmRuleTakesTheSmallestEligibleIdWithoutADraw)
{
    constexpr uint32_t L = 6100;
    constexpr uint32_t Confirm = static_cast<uint32_t>(MasterDungeonLottery::dungeonFlags::confirm);
    constexpr uint32_t Three = static_cast<uint32_t>(MasterDungeonLottery::dungeonFlags::onlyThreeMember);
    // Of these rows, 10 has no confirm bit, 2 has no weight, 1 wants three humans and 3 belongs to
    // lottery 6101. That leaves 7 and 4, and 4 wins although it was added later.
    Master::AddDungeonLotteryRecord(LotteryRow(10, L, 50, 0));
    Master::AddDungeonLotteryRecord(LotteryRow(7, L, 5, Confirm));
    Master::AddDungeonLotteryRecord(LotteryRow(2, L, 0, Confirm));          // weight 0: never confirmed
    Master::AddDungeonLotteryRecord(LotteryRow(4, L, 5, Confirm));
    Master::AddDungeonLotteryRecord(LotteryRow(1, L, 5, Confirm | Three));  // fails for a party of one
    Master::AddDungeonLotteryRecord(LotteryRow(3, L + 1, 5, Confirm));      // another lottery

    MasterLotteryCitizen player;
    player.IsPlayer = true;
    const MasterLotteryParty alone{{player}};
    // NoDraw fails the test if the lottery draws at all, so a right answer reached by chance would
    // not pass.
    const MasterDungeonLottery* chosen = Master::GetDungeonLotteryResult(L, &alone, &player, &NoDraw);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id(), 4u);
    // Without a party the party bits pass, so row 1 is eligible.
    EXPECT_EQ(Master::GetDungeonLotteryResult(L, nullptr, &player, &NoDraw)->Id(), 1u);

    // Without confirmed rows the draw decides: weights 50 and 0 here.
    Master::Initialize();
    Master::AddDungeonLotteryRecord(LotteryRow(10, L, 50, 0));
    Master::AddDungeonLotteryRecord(LotteryRow(2, L, 0, Confirm));
    Master::AddDungeonLotteryRecord(LotteryRow(5, L, 30, 0));
    // A draw equal to the sum of the weights lies beyond every row's share, and the result is then
    // row 10, the first in the table.
    EXPECT_EQ(Master::GetDungeonLotteryResult(L, &alone, &player, [](int32_t sum) { return sum; })->Id(), 10u);
    // In table order the weights are 50, 0 and 30. A draw of 50 is just past the share of row 10,
    // which covers 0 to 49; row 2 has no share, so row 5 takes it.
    EXPECT_EQ(Master::GetDungeonLotteryResult(L, &alone, &player, [](int32_t) { return 50; })->Id(), 5u);
    // No row carries lottery id 6109, so there is nothing to choose and the result is null.
    EXPECT_EQ(Master::GetDungeonLotteryResult(L + 9, &alone, &player), nullptr);
}

// When no row passes, the lottery returns its first row and not null, so a caller that depends on
// the conditions has to test the chosen row again.
TEST_F(MasterDungeonTables, ALotteryWhoseRowsAllFailGivesItsFirstRowAndTheCacheFollowsAdds)
{
    constexpr uint32_t L = 6200;
    // Both rows ask for quest 212, which cannot be met while the player is null.
    Master::AddDungeonLotteryRecord(LotteryRow(20, L, 10, 0, 212, 8));
    Master::AddDungeonLotteryRecord(LotteryRow(21, L, 10, 0, 212, 9));
    const MasterDungeonLottery* chosen = Master::GetDungeonLotteryResult(L, nullptr, nullptr, &NoDraw);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id(), 20u);
    EXPECT_FALSE(chosen->TestLottery(nullptr, nullptr)); // the way-on re-test rejects it
    EXPECT_EQ(Master::GetDungeonLotteryRecord(21)->StageId(), 9u);

    // The list is read before and after each add, so a remembered list that was not refreshed
    // would show up as a wrong count.
    ASSERT_EQ(Master::GetDungeonLotteryRecords(L).size(), 2u);
    Master::AddDungeonLotteryRecord(LotteryRow(22, L, 10, 0));
    ASSERT_EQ(Master::GetDungeonLotteryRecords(L).size(), 3u);
    Master::AddDungeonLotteryRecord(LotteryRow(20, L + 1, 10, 0)); // moved to another lottery
    ASSERT_EQ(Master::GetDungeonLotteryRecords(L).size(), 2u);
    // Row 20 now belongs to lottery 6201, which takes 6200 from three rows to two and leaves 21 in
    // front of 22.
    EXPECT_EQ(Master::GetDungeonLotteryRecords(L)[0]->Id(), 21u);
}

// Saves one row of each table, empties the tables in memory and checks that the lookups bring the
// rows back.
TEST(MasterDungeonCache, TheTablesComeBackFromTheirCacheFiles)
{
    testing::GameFixture game;
    Master::Initialize();
    Master::AddDungeonRecord(DungeonRow(5, "dungeon_3_m", "2024-01-01 00:00:00", "2099-01-01 00:00:00"));
    Master::AddDungeonStageRecord(MasterDungeonStage::FromJson({{"dungeon_id", "5"}, {"stage_id", "1"}}).value());
    Master::AddDungeonLotteryRecord(LotteryRow(3, 6300, 7, 0));
    ASSERT_TRUE(Master::SaveCash(Master::Type::Dungeon));
    ASSERT_TRUE(Master::SaveCash(Master::Type::DungeonStage));
    ASSERT_TRUE(Master::SaveCash(Master::Type::DungeonLottery));
    Master::Initialize();
    // Asked before any lookup, because the lookups below load their tables on their own.
    EXPECT_FALSE(Master::IsTableLoaded(Master::Type::Dungeon));
    ASSERT_NE(Master::GetDungeonRecord(AreaName::dungeon_3_m), nullptr);
    EXPECT_EQ(Master::GetDungeonRecord(AreaName::dungeon_3_m)->Id(), 5u);
    // The cache entry has no category, so OldCity is worked out again from the area dungeon_3_m.
    EXPECT_EQ(Master::GetDungeonRecord(5)->Category(), MasterDungeon::Categories::OldCity);
    EXPECT_NE(Master::GetDungeonStageRecord(5, 1), nullptr);
    ASSERT_EQ(Master::GetDungeonLotteryRecords(6300).size(), 1u);
    EXPECT_EQ(Master::GetDungeonLotteryRecords(6300)[0]->Wait(), 7);
    // This test does not use the MasterDungeonTables fixture, so it clears the shared tables
    // itself.
    Master::Initialize();
}

} // namespace
} // namespace kingdom::master_dungeon_test
