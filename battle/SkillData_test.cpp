// Tests of owned skills: experience and level, effect values, the sort orders, the attribute triangle and the saved, JSON and serialized forms.
#include "battle/SkillData.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"

namespace kingdom::skill_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Checks owned skills against master rows built in the tests themselves, so the expected numbers
// can be worked out from the rows in view. The fixture puts one experience curve and skill 10 into
// the static Master tables; single tests add further rows before they ask about the skills that
// need them. The SkillDataStatic tests need no rows and run without the fixture. The saved form
// goes through the static SaveManager, which has to be switched from writing to reading before the
// bytes can be loaded back.
MasterSkill SkillRow(const engine::JsonValue& json)
{
    auto row = MasterSkill::FromJson(json);
    // A fatal ASSERT needs a void function, so a row that does not read is reported here with its
    // JSON and replaced by an empty one.
    EXPECT_TRUE(row.has_value()) << json.dump();
    return row.value_or(MasterSkill());
}

// A curve of three levels (100, then 200 experience) and a few skills on it.
class SkillDataTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // A level needs 100 times its number: 100 experience leaves level 1, and 100 + 200 = 300
        // reaches level 3. The third record's 300 leads to no further level but is still what
        // ExpNext answers there.
        for (int level = 1; level <= 3; ++level) {
            Master::AddExpRecord(MasterExp::FromJson({{"id", "7"}, {"level", std::to_string(level)},
                                                      {"next_exp", std::to_string(100 * level)}})
                                     .value());
        }
        // The two counts differ so that a mixed-up stance shows. There is no event icon key, so
        // EventIconName has to fall back to i_cut.
        Master::AddSkillRecord(SkillRow({{"id", "10"}, {"name", "Cut"}, {"type", "Attack"}, {"level_max", "3"},
                                         {"exp_id", "7"}, {"effect_value", "10"}, {"rise_effect_value", "2.5"},
                                         {"weapon_attribute", "Slash"}, {"cost", "4"}, {"range", "MiddleSingle"},
                                         {"count", "1"}, {"count_dual", "2"}, {"event_mag", "0"}, {"icon", "i_cut"}}));
    }
    void TearDown() override
    {
        // Master is reached through static calls and not owned by the fixture, so it is
        // initialized again before the base class tears down, in the reverse order of SetUp.
        Master::Initialize();
        WorldFixture::TearDown();
    }
};

TEST_F(SkillDataTest, EffectValuesRiseWithTheLevel)
{
    struct Case {
        int32_t exp;
        int32_t level;
        float effect;
        int32_t expNow;
        int32_t expNext;
    };
    // Experience 99 and 100 lie on either side of the first level step, where the effect goes from
    // 10 to 10 + 2.5 * 1 = 12.5. At 5000 the level stays 3, so ExpNow is 5000 - (100 + 200) =
    // 4700, more than the 300 of ExpNext.
    const Case cases[] = {{0, 1, 10.0f, 0, 100}, {99, 1, 10.0f, 99, 100}, {100, 2, 12.5f, 0, 200},
                          {300, 3, 15.0f, 0, 300}, {5000, 3, 15.0f, 4700, 300}};
    for (const Case& c : cases) {
        const SkillData skill(10, SkillSlot::Skill_1, c.exp);
        EXPECT_EQ(skill.Level(), c.level) << c.exp;
        // Exact comparison holds because 2.5 and these sums have no rounding in binary floating
        // point.
        EXPECT_EQ(skill.EffectValue(), c.effect) << c.exp;
        EXPECT_EQ(skill.ExpNow(), c.expNow) << c.exp;
        EXPECT_EQ(skill.ExpNext(), c.expNext) << c.exp;
        EXPECT_EQ(skill.EventEffectValue(), 0.0f) << "an event factor of 0";
    }
    EXPECT_EQ(SkillData::getEffectValueFromLevel(10.0f, 2.0f, 3), 14.0f);
    const SkillData skill(10, SkillSlot::None, 0);
    EXPECT_EQ(skill.Count(WeaponStance::DuelWield), 2);
    EXPECT_EQ(skill.Count(WeaponStance::OneHand), 1);
    EXPECT_EQ(skill.EventIconName(), "i_cut");
}

TEST_F(SkillDataTest, ExperienceStopsAtTheTopLevelAndKeepsTheExcess)
{
    Info().Today()->Set(Today() + 16, 0); // achievements complete from the start date on
    SkillData skill(10, SkillSlot::Skill_1, 100);
    // The constructor marks the skill changed. Without clearing the flag, the check after the two
    // refused calls could not tell whether AddExp had set it.
    skill.SetIsChanged(false);
    skill.AddExp(0, true);
    skill.AddExp(-5, true);
    EXPECT_EQ(skill.Exp(), 100);
    EXPECT_FALSE(skill.IsChanged());

    // One level below the top, more than needed: the whole sum stays and the player completes
    // the achievement once.
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::SkillLv_Max));
    // Experience 100 is level 2 and 200 more would reach level 3, so 800 of the 1000 are excess
    // and remain in Exp.
    skill.AddExp(1000, true);
    EXPECT_EQ(skill.Exp(), 1100);
    EXPECT_TRUE(skill.IsLevelMax());
    EXPECT_TRUE(skill.IsChanged());
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::SkillLv_Max));

    skill.SetIsChanged(false);
    skill.AddExp(50, true);
    EXPECT_EQ(skill.Exp(), 1100) << "at the top nothing changes";
    EXPECT_FALSE(skill.IsChanged());
}

TEST_F(SkillDataTest, ASkillWithoutARowAnswersEmpty)
{
    const SkillData ghost(999, SkillSlot::Skill_2, 50);
    EXPECT_EQ(ghost.Level(), 0);
    EXPECT_EQ(ghost.EffectValue(), 0.0f);
    EXPECT_EQ(ghost.Name(), std::nullopt);
    EXPECT_EQ(ghost.Cost(), 0);
    EXPECT_FALSE(ghost.IsAttack());
    EXPECT_FALSE(ghost.IsSpecfic());
    // The skill is equipped and None is the attribute asked for, yet a missing row must not count
    // as a match.
    EXPECT_FALSE(ghost.IsActiveSkill(WeaponAttribute::None));
    EXPECT_EQ(ghost.sortPriorityRangeA(), 0);
    EXPECT_EQ(ghost.Count(WeaponStance::OneHand), 0);
    // Level and LevelMax both answer 0 and 0 >= 0 holds, so a skill without a row reads as being
    // at its top level.
    EXPECT_TRUE(ghost.IsLevelMax());

    const SkillData cut(10, SkillSlot::Skill_2, 0);
    EXPECT_TRUE(cut.IsActiveSkill(WeaponAttribute::Slash));
    EXPECT_FALSE(cut.IsActiveSkill(WeaponAttribute::Blow));
    EXPECT_FALSE(SkillData(10, SkillSlot::None, 0).IsActiveSkill(WeaponAttribute::Slash)) << "not equipped";
}

TEST_F(SkillDataTest, SortOrdersFallToTheIdOnTies)
{
    // Two skills of cost 0 compare their effect value per cost as 0; the larger id goes first.
    for (const char* id : {"20", "21"}) {
        Master::AddSkillRecord(SkillRow({{"id", id}, {"type", "Attack"}, {"level_max", "1"}, {"exp_id", "7"},
                                         {"effect_value", id}, {"cost", "0"}, {"range", "ShortSingle"}}));
    }
    const SkillData a(20, SkillSlot::None, 0);
    const SkillData b(21, SkillSlot::None, 0);
    EXPECT_GT(SkillData::Slot4SortFunc(a, b), 0);
    EXPECT_LT(SkillData::Slot4SortFunc(b, a), 0);
    EXPECT_EQ(SkillData::Slot4SortFunc(a, a), 0);
    EXPECT_LT(SkillData::Slot1SortFunc(b, a), 0) << "Slot1 prefers the larger effect value";
    // The id rule alone would put 21 first, so the negative result shows that the effect value is
    // compared before the id.
    EXPECT_LT(SkillData::BattleHumanComboSortFunc(a, b), 0) << "the combo order prefers the smaller effect value";

    // Ids 2^31 apart still order by id, and rowless skills sort by id alone.
    const SkillData low(1, SkillSlot::None, 0);
    // The 32-bit difference of these ids wraps to 0x80000000 in both directions. A sort that cast
    // the difference to int32_t would give the same sign both ways, so the two expectations
    // require a real comparison.
    const SkillData high(0x80000001u, SkillSlot::None, 0);
    EXPECT_LT(SkillData::SPSlotSortFunc(high, low), 0);
    EXPECT_GT(SkillData::SPSlotSortFunc(low, high), 0);

    // Type and range priorities lead: a guard (TypeB 4) before an attack (TypeB 1) in slot 1.
    Master::AddSkillRecord(SkillRow({{"id", "5"}, {"type", "Guard"}, {"level_max", "1"}, {"range", "LongAll"}}));
    const SkillData guard(5, SkillSlot::None, 0);
    EXPECT_LT(SkillData::Slot1SortFunc(guard, b), 0);
    // The keys depend on the table: the same LongAll range is 6 in RangeA and 3 in RangeC, and
    // Guard is 4 in TypeB but 1 in TypeE.
    EXPECT_EQ(guard.sortPriorityRangeA(), 6);
    EXPECT_EQ(guard.sortPriorityRangeC(), 3);
    EXPECT_EQ(guard.sortPriorityTypeE(), 1);

    std::vector<SkillData> list{low, guard, a, high, b};
    // The three-way result is turned into the strict "less" the sort needs; equal skills give 0
    // and so false.
    std::stable_sort(list.begin(), list.end(),
                     [](const SkillData& x, const SkillData& y) { return SkillData::Slot1SortFunc(x, y) < 0; });
    std::vector<uint32_t> ids;
    for (const SkillData& s : list) {
        ids.push_back(s.SkillId());
    }
    // The guard leads by type, then 21 goes before 20 by effect value. The rowless skills have
    // priority keys of 0 and come last, the larger id first.
    EXPECT_EQ(ids, (std::vector<uint32_t>{5, 21, 20, 0x80000001u, 1}));
}

TEST(SkillDataStatic, TheAttributeTriangle)
{
    using A = SkillAttribute;
    using B = SkillData::AttributeBonusType;
    struct Case {
        A attack;
        A defense;
        B result;
    };
    // The three pairs of different attributes appear in both directions with opposite results; the
    // last three rows cover equal attributes and None on either side.
    const Case cases[] = {{A::Slash, A::Blow, B::Up},    {A::Blow, A::Shoot, B::Up},  {A::Shoot, A::Slash, B::Up},
                          {A::Blow, A::Slash, B::Down},  {A::Shoot, A::Blow, B::Down}, {A::Slash, A::Shoot, B::Down},
                          {A::Slash, A::Slash, B::None}, {A::None, A::Blow, B::None}, {A::Shoot, A::None, B::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(SkillData::GetAttributeBonusType(c.attack, c.defense), c.result)
            << static_cast<int>(c.attack) << " vs " << static_cast<int>(c.defense);
    }
    EXPECT_EQ(SkillTypeExt::GetEffectValueTextId(SkillType::Scapegoat), SystemText::SkillEffectValueGuard);
    EXPECT_EQ(SkillTypeExt::GetEffectValueTextId(SkillType::CounterBreak), SystemText::SkillEffectValueAttack);
    EXPECT_EQ(SkillTypeExt::GetEffectValueTextId(SkillType::Percentage), SystemText::EffectValue);
    // SkillType has a fixed int32_t base, so the cast is well defined; the lookup answers with the
    // general label.
    EXPECT_EQ(SkillTypeExt::GetEffectValueTextId(static_cast<SkillType>(40)), SystemText::EffectValue);
}

TEST(SkillDataStatic, SavedJsonAndSerializedForms)
{
    SaveManagerTestAccess::OpenWrite();
    SkillData::None().Save5792();
    SkillData(10, SkillSlot::SpSkill, -3).Save5792();
    const Bytes bytes = SaveManagerTestAccess::Written();
    // The empty skill takes just the four bytes of its id. The second record is id 10, slot 6 and
    // -3 as a little-endian int32, nine bytes.
    EXPECT_EQ(bytes, (Bytes{0, 0, 0, 0, 10, 0, 0, 0, 6, 0xFD, 0xFF, 0xFF, 0xFF}));
    SaveManagerTestAccess::OpenRead(bytes);
    const SkillData empty = SkillData::Load5792();
    const SkillData sp = SkillData::Load5792();
    SaveManager::Reset();
    EXPECT_FALSE(empty.IsExist());
    EXPECT_TRUE(empty.IsChanged());
    // Equality includes the changed flag, so this also requires Load5792 to mark the skill
    // changed, as the constructor does.
    EXPECT_EQ(sp, SkillData(10, SkillSlot::SpSkill, -3));

    const std::optional<SkillData> row = SkillData::FromJson({{"skill_id", "10"}, {"slot", "6"}, {"exp", "-3"}});
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->IsChanged());
    EXPECT_EQ(row->Slot(), SkillSlot::SpSkill);
    // Comparing the dumped text fixes the key order as well as the values.
    EXPECT_EQ(row->JsonValue().dump(), R"({"skill_id":"10","slot":"6","exp":"-3"})");
    EXPECT_FALSE(SkillData::FromJson({{"skill_id", "10"}, {"slot", "6"}}));
    // 256 does not fit the slot's byte; narrowed, it would turn into 0, the None slot, so the row
    // has to be refused.
    EXPECT_FALSE(SkillData::FromJson({{"skill_id", "10"}, {"slot", "256"}, {"exp", "0"}}));
    // The id is a JSON number here, and the row form accepts decimal text only.
    EXPECT_FALSE(SkillData::FromJson({{"skill_id", 10}, {"slot", "1"}, {"exp", "0"}}));

    const Bytes serialized = engine::ObjectSerializer::Write(engine::SerialValue(sp.GetObjectData()));
    const std::optional<engine::SerialValue> back = engine::ObjectSerializer::Read(serialized);
    ASSERT_TRUE(back);
    // Get gives a pointer to the held shared_ptr, so this confirms that the value holds an object
    // before the double dereference below.
    ASSERT_NE(back->Get<std::shared_ptr<engine::SerialObject>>(), nullptr);
    engine::SerialInfo info(**back->Get<std::shared_ptr<engine::SerialObject>>());
    const std::optional<SkillData> read = SkillData::FromSerial(info);
    ASSERT_TRUE(read);
    // The experience is written unsigned, so -3 travels as 4294967293 and has to come back signed.
    EXPECT_EQ(read->Exp(), -3);
    EXPECT_FALSE(read->IsChanged());

    const SkillData clone = SkillData::Clone(*read);
    EXPECT_TRUE(clone.IsChanged());
    EXPECT_EQ(clone.SkillId(), 10u);
    // Slot and experience are dropped along with id 0; keeping either would break the equality
    // with None().
    EXPECT_EQ(SkillData::Clone(SkillData(0, SkillSlot::Skill_3, 9)), SkillData::None());
}

} // namespace
} // namespace kingdom::skill_data_test
