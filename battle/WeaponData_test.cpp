// Tests of owned weapons: power and defence with the stance's enchantment, event battles, experience, marks, the attribute ties and the JSON and serialized forms.
#include "battle/WeaponData.h"

#include <gtest/gtest.h>

#include "battle/WeaponAttributeExt.h"
#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "master/MasterItem.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/codec/Json.h"
#include "platform/codec/ObjectSerializer.h"
#include "testing/WorldFixture.h"
#include "testing/MasterRows.h"

namespace kingdom::weapon_data_test {
namespace {

using testing::ReadRow;

// Checks weapon power, defence, levels, change marks and stored forms against a small hand-made
// master set, with a separate test for the attribute ties. The fixture loads three experience
// rows, three weapons and three spheres before each of its tests. A WeaponData holds just an id,
// experience and status, so the figures expected below come from those rows. The rows sit behind
// static Master calls, not in the fixture object, which is why both SetUp and TearDown call
// Initialize.
class WeaponDataTest : public testing::WorldFixture {
protected:
    // The ids equal DefaultSlash, DefaultBlow and DefaultShoot of WeaponData, but the tests use
    // them for their rows: 101 has a one-hand stance, 301 an event factor of 0, and 501 no stance.
    static constexpr uint32_t OneHand = 101;
    static constexpr uint32_t EventLess = 301;
    static constexpr uint32_t Unheld = 501;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // Each level asks for 100 times its number, so level 2 starts at 100 experience and level
        // 3 at 100 + 200 = 300. The 300 of level 3 counts only toward the full sum of 600.
        for (int level = 1; level <= 3; ++level) {
            Master::AddExpRecord(ReadRow<MasterExp>({{"id", "7"}, {"level", std::to_string(level)},
                                                  {"next_exp", std::to_string(100 * level)}}));
        }
        // Only the right model is named, with no event models, so the model checks can tell a
        // fallback to the normal name from a name that is absent altogether.
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "101"}, {"name", "Sword"}, {"stance", "OneHand"},
                                                    {"attribute", "Slash"}, {"level_max", "3"}, {"exp_id", "7"},
                                                    {"power", "40"}, {"rise_power", "5"}, {"defense", "12"},
                                                    {"rise_defense", "2"}, {"event_mag", "1.5"},
                                                    {"right_model_name", "sword_r"}}));
        // There is no rise_power here, and the event factor is an explicit 0, the special case in
        // which event power vanishes while event defence stays plain.
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "301"}, {"stance", "TwoHand"}, {"level_max", "3"},
                                                    {"exp_id", "7"}, {"power", "60"}, {"defense", "9"},
                                                    {"event_mag", "0"}}));
        Master::AddWeaponRecord(ReadRow<MasterWeapon>({{"id", "501"}, {"stance", "None"}, {"power", "30"},
                                                    {"level_max", "1"}}));
        // Spheres of the one-hand and two-hand specialisations and of defence.
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "58"}, {"type", "SpecializeOneHand"},
                                                {"attribute", "Sphere"}, {"effect_value", "7"}}));
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "59"}, {"type", "SpecializeTwoHand"},
                                                {"attribute", "Sphere"}, {"effect_value", "50"}}));
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", "57"}, {"type", "Defense"}, {"attribute", "Sphere"},
                                                {"effect_value", "-5"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }
};

// The bonus is cut to a whole number on its own and added after any event scaling. In the event
// case 40 becomes 60 and then gains 10; scaling the sum of 50 instead would give 75, not 70.
TEST_F(WeaponDataTest, PowerAddsTheStancesSpecialisation)
{
    EnchantData enchant(3);
    enchant.AddEquip(58);
    const WeaponData sword(OneHand, 0, 0);
    EXPECT_EQ(WeaponData::GetPower(sword, nullptr, false), 40);
    EXPECT_EQ(WeaponData::GetPower(sword, &enchant, false), 50) << "40 + trunc(1.5 * 7)";
    EXPECT_EQ(WeaponData::GetPower(sword, &enchant, true), 70) << "trunc(1.5 * 40) + 10";
    // 100 experience is exactly the cost of level 1, so the weapon stands at level 2: 40 + 5 * 1 =
    // 45, plus the bonus of 10.
    EXPECT_EQ(WeaponData::GetPower(WeaponData(OneHand, 100, 0), &enchant, false), 55) << "level 2";

    // A two-hand sphere does nothing for a one-hand weapon; a weapon without a stance takes none.
    EnchantData twoHand(3);
    twoHand.AddEquip(59);
    EXPECT_EQ(WeaponData::GetPower(sword, &twoHand, false), 40);
    // The 1.5 on the specialisation is not the row's event factor, which is 0 for this weapon: 1.5
    // * 44.375 = 66.56, cut to 66.
    EXPECT_EQ(WeaponData::GetPower(WeaponData(EventLess, 0, 0), &twoHand, false), 60 + 66) << "50 decays to 44.375";
    EXPECT_EQ(WeaponData::GetPower(WeaponData(Unheld, 0, 0), &enchant, false), 30);
    // The empty weapon has id 0 and no row, hence no stance to match, so even a filled set adds
    // nothing.
    EXPECT_EQ(WeaponData::GetPower(WeaponData::None(), &enchant, false), 0);
}

TEST_F(WeaponDataTest, EventBattlesScalePowerButAFactorOfZeroKeepsTheDefence)
{
    const WeaponData axe(EventLess, 0, 0);
    EXPECT_EQ(axe.EventPower(), 0);
    EXPECT_EQ(axe.EventDefense(), 9);
    EXPECT_EQ(WeaponData::GetPower(axe, nullptr, true), 0);
    EXPECT_EQ(WeaponData::GetDefense(axe, nullptr, true), 9);
    const WeaponData sword(OneHand, 0, 0);
    // The level 1 defence of 12 is scaled by the factor 1.5, giving 18.
    EXPECT_EQ(sword.EventDefense(), 18);

    // A defence enchantment may take the defence below 0 (no floor).
    EnchantData enchant(1);
    enchant.AddEquip(57);
    EXPECT_EQ(WeaponData::GetDefense(sword, &enchant, false), 12) << "the set's sum is clamped to 0 first";
    EXPECT_EQ(WeaponData::GetDefense(WeaponData::None(), &enchant, false), 0);
}

TEST_F(WeaponDataTest, ExperienceMarksAndLevels)
{
    // 250 experience pays the 100 of level 1 and leaves 150 of the 200 that level 2 asks for. One
    // level above the first adds one rise: power 40 + 5 and defence 12 + 2.
    WeaponData sword(OneHand, 250, 0);
    sword.ClearChanged();
    EXPECT_EQ(sword.Level(), 2);
    EXPECT_EQ(sword.ExpNow(), 150);
    EXPECT_EQ(sword.ExpNext(), 200);
    EXPECT_EQ(sword.ExpMax(), 600);
    EXPECT_EQ(sword.Power(), 45);
    EXPECT_EQ(sword.Defense(), 14);
    EXPECT_FALSE(sword.AddExp(0));
    EXPECT_FALSE(sword.IsChanged());
    // 260 is still below the 300 where level 3 starts, so the answer is false although the
    // experience was added. The return value tells of the top level, not of a change.
    EXPECT_FALSE(sword.AddExp(10));
    EXPECT_TRUE(sword.IsChanged());
    // 260 + 500 = 760 passes both the start of level 3 and the full sum of 600, and the excess is
    // kept.
    EXPECT_TRUE(sword.AddExp(500));
    EXPECT_EQ(sword.Exp(), 760);
    sword.ClearChanged();
    EXPECT_FALSE(sword.AddExp(1)) << "at the top level";
    EXPECT_EQ(sword.Exp(), 760);
    EXPECT_FALSE(sword.IsChanged());

    sword.SetFavorite(true);
    EXPECT_TRUE(sword.IsFavorite());
    EXPECT_FALSE(sword.IsChanged()) << "the favourite mark never marks the record";
    // The weapon is not equipped yet, so the status byte stays the same and no mark is set.
    sword.SetEquipped(false);
    EXPECT_FALSE(sword.IsChanged());
    sword.SetEquipped(true);
    EXPECT_TRUE(sword.IsChanged());
    // Equip (1) and Favorite (2) share the byte, so equipping must keep the favourite bit set
    // earlier: 1 + 2 = 3.
    EXPECT_EQ(sword.Status(), 3);
    sword.ClearChanged();
    sword.SetEquipped(true);
    EXPECT_FALSE(sword.IsChanged());
    sword.RetrySaveMark();
    EXPECT_TRUE(sword.IsChanged());

    EXPECT_EQ(sword.EventRightModelName(), "sword_r") << "the normal model stands in";
    EXPECT_EQ(sword.EventLeftModelName(), std::nullopt);
    // No row was added for id 999, so the sum is 0 and the name is nullopt.
    EXPECT_EQ(WeaponData(999, 0, 0).ExpMax(), 0);
    EXPECT_EQ(WeaponData(999, 0, 0).Name(), std::nullopt);
    EXPECT_EQ(sword.SkillAttribute(), SkillAttribute::Slash);
}

TEST_F(WeaponDataTest, RowsAndSerializedForms)
{
    const std::optional<WeaponData> row = WeaponData::FromJson({{"weapon_id", "101"}, {"exp", "7"}, {"equip_flag", "1"}});
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->IsChanged());
    EXPECT_FALSE(row->IsDelete());
    EXPECT_TRUE(row->IsEquipped());
    EXPECT_EQ(row->JsonValue().dump(), R"({"weapon_id":"101","exp":"7","equip_flag":"1"})");
    const auto zero = WeaponData::FromJson({{"weapon_id", "101"}, {"exp", "7"}, {"equip_flag", "1"}, {"delete_flag", "0"}});
    ASSERT_TRUE(zero);
    EXPECT_FALSE(zero->IsDelete());
    // A flag of 2 counts as deleted like any other nonzero integer, and it is written back as "1",
    // so the row form does not keep the original number.
    auto deleted = WeaponData::FromJson({{"weapon_id", "101"}, {"exp", "7"}, {"equip_flag", "0"}, {"delete_flag", "2"}});
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(deleted->IsDelete());
    EXPECT_EQ(deleted->JsonValue().dump(), R"({"weapon_id":"101","exp":"7","equip_flag":"0","delete_flag":"1"})");
    // A row without equip_flag gives no record at all, not one with a status of 0.
    EXPECT_FALSE(WeaponData::FromJson({{"weapon_id", "101"}, {"exp", "7"}}));

    const engine::SerialObject deletedObject = deleted->GetObjectData();
    engine::SerialInfo info(deletedObject);
    const std::optional<WeaponData> back = WeaponData::FromSerial(info);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsDelete());
    const engine::SerialObject plainObject = row->GetObjectData();
    engine::SerialInfo plain(plainObject);
    EXPECT_FALSE(plain.Has("delete_flag"));
    EXPECT_FALSE(WeaponData::FromSerial(plain)->IsDelete());

    // The source is marked deleted, which shows that a clone does not inherit that mark and comes
    // out as a live, changed record.
    const WeaponData clone = WeaponData::Clone(*deleted);
    EXPECT_TRUE(clone.IsChanged());
    EXPECT_FALSE(clone.IsDelete());
}

TEST(WeaponAttributeExt, AttributesTieToSkillsAbilitiesAndNames)
{
    using W = WeaponAttribute;
    using P = AnimalData::ParamCode;
    EXPECT_EQ(WeaponAttributeExt::GetParamCode(W::Slash), P::Agility);
    EXPECT_EQ(WeaponAttributeExt::GetParamCode(W::Blow), P::Strength);
    EXPECT_EQ(WeaponAttributeExt::GetParamCode(W::Shoot), P::Spirit);
    // None and Unknown train the same ability as Slash, so a caller always gets a usable code; the
    // names, in contrast, are nullopt for both.
    EXPECT_EQ(WeaponAttributeExt::GetParamCode(W::None), P::Agility);
    EXPECT_EQ(WeaponAttributeExt::GetParamCode(W::Unknown), P::Agility);
    EXPECT_EQ(WeaponAttributeExt::GetName(W::None), std::nullopt);
    EXPECT_EQ(WeaponAttributeExt::GetName(W::Unknown), std::nullopt);
    EXPECT_EQ(WeaponAttributeExt::GetSkillAttribute(W::Shoot), SkillAttribute::Shoot);
    EXPECT_EQ(WeaponAttributeExt::GetSkillAttribute(W::Unknown), SkillAttribute::None);
    EXPECT_EQ(WeaponAttributeExt::Attributes.front(), W::None);
}

} // namespace
} // namespace kingdom::weapon_data_test
