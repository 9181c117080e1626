// Tests of what the skill, weapon and item rows derive: kinds, ranges, levels and power, item filters, use texts, classification and the decimal rules.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterEffect.h"
#include "master/MasterExp.h"
#include "platform/codec/Json.h"
#include "core/system/GameSystem.h"
#include "testing/GameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::master_goods_derived_test {
namespace {

// Checks the values that skill, weapon and item rows work out from their stored fields, mostly
// through small tables of inputs and expected answers. Skill and Item build a row from JSON and
// throw when it is rejected, so a bad row fails its test at once. Rows name just the keys a test
// needs and leave the rest to the defaults. Tests that look into other tables fill the shared
// Master tables and call Master::Initialize before and after, and the boost test also sets and
// clears state in WorldData.
MasterSkill Skill(const engine::JsonValue& json)
{
    return MasterSkill::FromJson(json).value();
}

MasterItem Item(const engine::JsonValue& json)
{
    return MasterItem::FromJson(json).value();
}

TEST(MasterSkillDerived, KindsFollowTheSkillType)
{
    struct Case {
        const char* type;
        bool attack, guard, heal, counter, critical;
    };
    // IsCanCounter and IsEnableCritical hold only for attack kinds, but each for a different set.
    // Drain, Percentage and AttackGuard have the first without the second, CounterBreak has the
    // second without the first, and Destruct has neither. Dodge, Counter, Escape and Scapegoat all
    // count as guard, and None belongs to no group.
    const std::vector<Case> cases{
        {"None", false, false, false, false, false},
        {"Attack", true, false, false, true, true},
        {"Guard", false, true, false, false, false},
        {"Dodge", false, true, false, false, false},
        {"Counter", false, true, false, false, false},
        {"Heal", false, false, true, false, false},
        {"Escape", false, true, false, false, false},
        {"Drain", true, false, false, true, false},
        {"Percentage", true, false, false, true, false},
        {"GuardBreak", true, false, false, true, true},
        {"Scapegoat", false, true, false, false, false},
        {"Destruct", true, false, false, false, false},
        {"AttackGuard", true, false, false, true, false},
        {"CounterBreak", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        // The row carries nothing but its type, so all five answers come from the type alone.
        const MasterSkill s = Skill({{"type", c.type}});
        EXPECT_EQ(s.IsAttack(), c.attack) << c.type;
        EXPECT_EQ(s.IsGuard(), c.guard) << c.type;
        EXPECT_EQ(s.IsHeal(), c.heal) << c.type;
        EXPECT_EQ(s.IsCanCounter(), c.counter) << c.type;
        EXPECT_EQ(s.IsEnableCritical(), c.critical) << c.type;
    }
}

TEST(MasterSkillDerived, RangesSpecialFlagsStrikesAndEffectValues)
{
    struct RangeCase {
        const char* range;
        bool single, all, shortR, middle, longR;
    };
    // Each row is either single or all, and has exactly one of the three distances. Teleport names
    // neither and counts as single and short.
    for (const RangeCase& c : std::vector<RangeCase>{{"", true, false, true, false, false},
                                                     {"Teleport", true, false, true, false, false},
                                                     {"MiddleSingle", true, false, false, true, false},
                                                     {"LongSingle", true, false, false, false, true},
                                                     {"ShortAll", false, true, true, false, false},
                                                     {"MiddleAll", false, true, false, true, false},
                                                     {"LongAll", false, true, false, false, true}}) {
        const MasterSkill s = Skill({{"range", c.range}});
        EXPECT_EQ(s.IsSingleRange(), c.single) << c.range;
        EXPECT_EQ(s.IsAllRange(), c.all) << c.range;
        EXPECT_EQ(s.IsShortRange(), c.shortR) << c.range;
        EXPECT_EQ(s.IsMiddleRange(), c.middle) << c.range;
        EXPECT_EQ(s.IsLongRange(), c.longR) << c.range;
    }

    struct FlagCase {
        const char* flag;
        bool sp, small, medium, large;
    };
    // The flag is a set of bits: 1 marks a special skill, 2 is small and 4 is medium. The value 7
    // = 1 + 2 + 4 is special and large, while small and medium turn false, so the two size bits
    // have to be judged together and not one by one.
    for (const FlagCase& c : std::vector<FlagCase>{{"0", false, false, false, false},
                                                   {"1", true, false, false, false},
                                                   {"2", false, true, false, false},
                                                   {"4", false, false, true, false},
                                                   {"7", true, false, false, true}}) {
        const MasterSkill s = Skill({{"sp_flag", c.flag}});
        EXPECT_EQ(s.IsSpSkill(), c.sp) << c.flag;
        EXPECT_EQ(s.IsSmallAttack(), c.small) << c.flag;
        EXPECT_EQ(s.IsMediumAttack(), c.medium) << c.flag;
        EXPECT_EQ(s.IsLargeAttack(), c.large) << c.flag;
    }

    // Without "count" and "count_dual" a skill strikes once in either stance.
    const MasterSkill plain = Skill({{"id", "1"}});
    EXPECT_EQ(plain.Count(), 1);
    EXPECT_EQ(plain.CountDual(), 1);
    EXPECT_EQ(Skill({{"category", "RightToUse"}}).IsRightToUse(), true);

    // The rise counts from level 2 on: effect_value + rise_effect_value x (level - 1). Level 5
    // gives 1.5 + 0.25 x 4 = 2.5, and level 0 is treated like level 1. These numbers are exact in
    // binary, so comparing the floats for equality is sound.
    const MasterSkill rising = Skill({{"effect_value", "1.5"}, {"rise_effect_value", "0.25"}});
    EXPECT_EQ(rising.EffectValueAt(0), 1.5f);
    EXPECT_EQ(rising.EffectValueAt(1), 1.5f);
    EXPECT_EQ(rising.EffectValueAt(2), 1.75f);
    EXPECT_EQ(rising.EffectValueAt(5), 2.5f);
}

TEST(MasterSkillDerived, EffectNamesComeFromTheEffectTable)
{
    Master::Initialize();
    Master::AddEffectRecord(MasterEffect::FromJson({{"id", "3"}, {"name", "eff_hit"}}).value());
    // Only effect 3 is in the table. The self effect 9 points at no row, and its name is then
    // none, not an empty text.
    const MasterSkill s = Skill({{"self_effect_id", "9"}, {"target_effect_id", "3"}});
    EXPECT_EQ(s.TargetEffectName(), std::optional<std::string>("eff_hit"));
    EXPECT_EQ(s.SelfEffectName(), std::nullopt);
    Master::Initialize();
}

TEST(MasterWeaponDerived, AttributeRarityRecyclingPowerAndLevel)
{
    struct AttrCase {
        const char* attribute;
        SkillAttribute expected;
    };
    // The texts "Unknown" and "None" both end in SkillAttribute::None; the other three map to the
    // member of the same name.
    for (const AttrCase& c : std::vector<AttrCase>{{"Unknown", SkillAttribute::None},
                                                   {"None", SkillAttribute::None},
                                                   {"Slash", SkillAttribute::Slash},
                                                   {"Blow", SkillAttribute::Blow},
                                                   {"Shoot", SkillAttribute::Shoot}}) {
        EXPECT_EQ(MasterWeapon::FromJson({{"attribute", c.attribute}}).value().SkillAttribute(), c.expected)
            << c.attribute;
    }
    const MasterWeapon rare = MasterWeapon::FromJson({{"rarity", "3"}}).value();
    EXPECT_TRUE(rare.IsRarityRare());
    EXPECT_FALSE(rare.IsRarityNormal());
    EXPECT_FALSE(rare.IsRarityRarePlus());
    // This row has no "point", and recycling asks for it; the next line shows that a single point
    // is enough.
    EXPECT_FALSE(rare.IsCanRecycle());
    EXPECT_TRUE(MasterWeapon::FromJson({{"point", "1"}}).value().IsCanRecycle());

    // Power and defense grow by their rise for each level above 1: PowerAt(4) is 10 + 2 x 3 = 16
    // and DefenseAt(4) is 5 - 1 x 3 = 2. A level below 1 gives the base value. Neither is held at
    // level_max, since level 4 is above the cap of 3 here.
    const MasterWeapon w = MasterWeapon::FromJson({{"power", "10"}, {"rise_power", "2"}, {"defense", "5"},
                                                    {"rise_defense", "-1"}, {"exp_id", "7"}, {"level_max", "3"}})
                               .value();
    EXPECT_EQ(w.PowerAt(1), 10);
    EXPECT_EQ(w.PowerAt(-3), 10);
    EXPECT_EQ(w.PowerAt(4), 16);
    EXPECT_EQ(w.DefenseAt(4), 2);

    Master::Initialize();
    // Four levels of 100 experience each are loaded under the weapon's exp_id, one more than its
    // cap. With 199 the first level is paid and the second is not, which gives level 2. With 1000
    // all four would be paid, so only the cap can stop the answer at 3.
    for (int32_t level = 1; level <= 4; ++level) {
        Master::AddExpRecord(MasterExp::FromJson({{"id", "7"}, {"level", std::to_string(level)}, {"next_exp", "100"}})
                                 .value());
    }
    EXPECT_EQ(w.LevelFromExp(0), 1);
    EXPECT_EQ(w.LevelFromExp(199), 2);
    EXPECT_EQ(w.LevelFromExp(1000), 3) << "capped at the level cap";
    Master::Initialize();
}

TEST(MasterIndexedTables, LookupsThroughTheTwoLevelIndex)
{
    Master::Initialize();
    Master::AddSkillRecord(Skill({{"id", "0"}, {"name", "zero"}}));
    Master::AddSkillRecord(Skill({{"id", "199"}, {"name", "a"}}));
    Master::AddSkillRecord(Skill({{"id", "200"}, {"name", "b"}}));
    // A row with id 0 can be added and takes a place in the table, but a lookup of 0 gives null.
    EXPECT_EQ(Master::GetSkillRecord(0), nullptr);
    ASSERT_NE(Master::GetSkillRecord(199), nullptr);
    EXPECT_EQ(Master::GetSkillRecord(199)->Name(), "a");
    EXPECT_EQ(Master::GetSkillRecord(200)->Name(), "b");
    // An id right beside a stored one and an id below all the stored hundreds both give null, not
    // a neighbour's row.
    EXPECT_EQ(Master::GetSkillRecord(201), nullptr);
    EXPECT_EQ(Master::GetSkillRecord(99), nullptr);
    // A replaced row moves to the end and the next lookup finds it.
    Master::AddSkillRecord(Skill({{"id", "199"}, {"name", "c"}}));
    // Three rows, not two, because id 0 is counted: the order is now 0, 200, 199.
    EXPECT_EQ(Master::Skill().size(), 3u);
    EXPECT_EQ(Master::Skill().back()->Id(), 199u);
    EXPECT_EQ(Master::GetSkillRecord(199)->Name(), "c");

    // Asked before any weapon exists. This miss must not keep the rows added next from being
    // found.
    EXPECT_EQ(Master::GetWeaponRecord(101), nullptr);
    Master::AddWeaponRecord(MasterWeapon::FromJson({{"id", "101"}, {"name", "Sword"}}).value());
    Master::AddWeaponRecord(MasterWeapon::FromJson({{"id", "501"}, {"name", "Bow"}}).value());
    ASSERT_NE(Master::GetWeaponRecord(501), nullptr);
    EXPECT_EQ(Master::GetWeaponRecord(501)->Name(), "Bow");
    // 301 lies in the gap between the stored 101 and 501 and must give null.
    EXPECT_EQ(Master::GetWeaponRecord(301), nullptr);
    Master::Initialize();
}

TEST(MasterItemDerived, SortFlagsFollowTypePointsDictionaryIdAndFlags)
{
    using F = ItemSortFlags;
    // Joins the flags through their integer values, because one item can belong to several sort
    // groups at once.
    auto bits = [](std::initializer_list<F> flags) {
        int32_t b = 0;
        for (F f : flags) {
            b |= static_cast<int32_t>(f);
        }
        return static_cast<F>(b);
    };
    struct Case {
        engine::JsonValue row;
        F expected;
    };
    // The type picks the base group and other fields change or extend it. Flag 32 turns Materials
    // from Material into Foodstuff, flag 4 adds Gift, and dict_type adds its own group. Memo shows
    // that Etc is a fallback: with flag 4 it is Gift alone, with a Fossil entry Excavation alone.
    // The Delivery row collects three groups, while the Explore point type adds none to Food.
    const std::vector<Case> cases{
        {{{"type", "Materials"}}, F::Material},
        {{{"type", "Materials"}, {"flags", "32"}}, F::Foodstuff},
        {{{"type", "Memo"}}, F::Etc},
        {{{"type", "Seed"}}, F::Seed},
        {{{"type", "FishingBait"}}, F::FishingBait},
        {{{"type", "Food"}}, F::Food},
        {{{"type", "StatusUp"}}, F::Food},
        {{{"type", "Barber"}}, F::Foppery},
        {{{"type", "ImuDye"}}, F::Foppery},
        {{{"type", "Memo"}, {"item_id", "2502"}}, F::Foppery},
        {{{"type", "Costume"}}, F::Costume},
        {{{"type", "MoveSpeed"}}, F::Fitment},
        {{{"type", "Jar2"}}, F::Material},
        {{{"type", "Essence1"}}, F::Material},
        {{{"type", "Interior"}}, F::Interior},
        {{{"type", "Memo"}, {"flags", "4"}}, F::Gift},
        {{{"type", "Memo"}, {"dict_type", "Fossil"}}, F::Excavation},
        {{{"type", "Delivery"}, {"point_type", "Delivery"}, {"dict_type", "Plant"}, {"flags", "4"}},
         bits({F::Deliverables, F::Plant, F::Gift})},
        {{{"type", "Materials"}, {"flags", "32"}, {"dict_type", "Fish"}}, bits({F::Foodstuff, F::Fish})},
        {{{"type", "Food"}, {"point_type", "Explore"}}, F::Food},
    };
    for (const Case& c : cases) {
        const MasterItem item = Item(c.row);
        // Comparing the whole bit set also catches a surplus flag, which the TestSortFlag check on
        // the expected flags would let through.
        EXPECT_EQ(static_cast<int32_t>(item.SortFlag()), static_cast<int32_t>(c.expected)) << c.row.dump();
        // All matches although an item has just some of the groups, so sharing a group is enough.
        EXPECT_TRUE(item.TestSortFlag(F::All)) << c.row.dump();
        EXPECT_TRUE(item.TestSortFlag(c.expected)) << c.row.dump();
    }
    EXPECT_FALSE(Item({{"type", "Seed"}}).TestSortFlag(F::Etc));
}

TEST(MasterItemDerived, UseTextsFollowTheTypeAndTheLunchFlag)
{
    struct Case {
        const char* type;
        const char* flags;
        SystemText button;
        SystemText confirm;
    };
    // Flag 8 is the lunch flag and matters for Food: with it the button says Eat, without it Use.
    // StatusUp with the same flag still says Use, and Accessory still says Wear. FishingBait and
    // MoveSpeed share the Equip button but ask different questions, so the button and the confirm
    // text have to be chosen separately.
    for (const Case& c : std::vector<Case>{
             {"Accessory", "8", SystemText::Wear, SystemText::ItemAccessoryConfirm},
             {"Costume", "0", SystemText::PutOn, SystemText::ItemCostumeConfirm},
             {"FishingBait", "0", SystemText::Equip, SystemText::ItemFishingBaitConfirm},
             {"MoveSpeed", "0", SystemText::Equip, SystemText::ItemEquipConfirm},
             {"StatusUp", "8", SystemText::Use, SystemText::ItemUseConfirm},
             {"Summons", "0", SystemText::Summon, SystemText::ItemSummonConfirm},
             {"Food", "8", SystemText::Eat, SystemText::ItemEatConfirm},
             {"Food", "0", SystemText::Use, SystemText::ItemUseConfirm},
         }) {
        const MasterItem item = Item({{"type", c.type}, {"flags", c.flags}});
        EXPECT_EQ(item.UseButtonTextId(), c.button) << c.type << " " << c.flags;
        EXPECT_EQ(item.UseConfirmTextId(), c.confirm) << c.type << " " << c.flags;
    }
}

TEST(MasterItemDerived, ClassificationTests)
{
    // Flag 8192 makes an item Imu-only, but flag 256 beside it cancels that.
    EXPECT_FALSE(Item({{"flags", std::to_string(8192 | 256)}}).IsImuOnly());
    EXPECT_TRUE(Item({{"flags", "8192"}}).IsImuOnly());
    // Flag 32768 disables the item for Female and leaves Male alone; flag 65536 disables it for
    // Male.
    const MasterItem noWomen = Item({{"flags", "32768"}});
    EXPECT_TRUE(noWomen.TestDisableSex(ProfileData::SexCode::Female));
    EXPECT_FALSE(noWomen.TestDisableSex(ProfileData::SexCode::Male));
    EXPECT_TRUE(Item({{"flags", "65536"}}).TestDisableSex(ProfileData::SexCode::Male));

    // One matching field is enough, whichever of the three it is: category, attribute or type. The
    // Sphere attribute, unlike Enchant, does not count.
    EXPECT_TRUE(Item({{"category", "Charges"}}).IsMustNotHaveNPC());
    EXPECT_TRUE(Item({{"attribute", "Enchant"}}).IsMustNotHaveNPC());
    EXPECT_TRUE(Item({{"type", "Weapon"}}).IsMustNotHaveNPC());
    EXPECT_FALSE(Item({{"type", "Food"}, {"attribute", "Sphere"}}).IsMustNotHaveNPC());

    // A Bag item qualifies with a price of 1. A price of 0 rules it out, and so does the type
    // Gibble or the category Charges, even at a price of 5.
    EXPECT_TRUE(Item({{"attribute", "Bag"}, {"price", "1"}}).IsStoreBazaar());
    EXPECT_FALSE(Item({{"attribute", "Bag"}, {"price", "0"}}).IsStoreBazaar());
    EXPECT_FALSE(Item({{"attribute", "Bag"}, {"price", "5"}, {"type", "Gibble"}}).IsStoreBazaar());
    EXPECT_FALSE(Item({{"attribute", "Bag"}, {"price", "5"}, {"category", "Charges"}}).IsStoreBazaar());

    // Delivery needs the asked point type to match and the points to be above 0, so these 2 points
    // count for Delivery and not for Explore. IsDeliveryNPC also looks at the type: Jar1 passes
    // where Food with the same points fails.
    const MasterItem delivery = Item({{"attribute", "Bag"}, {"point_type", "Delivery"}, {"point", "2"}, {"type", "Jar1"}});
    EXPECT_TRUE(delivery.IsCanDelivery(ItemPointType::Delivery));
    EXPECT_FALSE(delivery.IsCanDelivery(ItemPointType::Explore));
    EXPECT_TRUE(delivery.IsDeliveryNPC());
    EXPECT_FALSE(Item({{"attribute", "Bag"}, {"point_type", "Delivery"}, {"point", "2"}, {"type", "Food"}}).IsDeliveryNPC());
    EXPECT_FALSE(Item({{"attribute", "Bag"}, {"point_type", "Delivery"}, {"point", "0"}}).IsCanDelivery(ItemPointType::Delivery));

    // The first row passes, and each row after it changes one thing: the id, the type or the
    // category. Each change alone is enough to fail.
    EXPECT_TRUE(Item({{"category", "Charges"}, {"item_id", "4000"}}).IsRollbackTarget());
    EXPECT_FALSE(Item({{"category", "Charges"}, {"item_id", "3201"}}).IsRollbackTarget());
    EXPECT_FALSE(Item({{"category", "Charges"}, {"item_id", "4000"}, {"type", "Gacha"}}).IsRollbackTarget());
    EXPECT_FALSE(Item({{"category", "Ticket"}, {"item_id", "4000"}}).IsRollbackTarget());

    EXPECT_TRUE(Item({{"type", "Regenerate"}}).IsDungeonBoost());
    EXPECT_TRUE(Item({{"type", "TrapAvoid"}}).IsDungeonBoost());
    EXPECT_FALSE(Item({{"type", "AutoMove"}}).IsDungeonBoost());
    EXPECT_TRUE(Item({{"type", "MoveSpeed"}}).IsEquipment());
    EXPECT_FALSE(Item({{"type", "Amulet"}}).IsEquipment());
    // Both ends of the id range belong to it: 1900 and 1903 pass, while the ids just outside fail.
    for (uint32_t id : {1899u, 1904u}) {
        EXPECT_FALSE(MasterItem::TestThanksGivingDish(id)) << id;
    }
    for (uint32_t id : {1900u, 1903u}) {
        EXPECT_TRUE(MasterItem::TestThanksGivingDish(id)) << id;
    }
    EXPECT_TRUE(Item({{"item_id", "201"}}).IsBarley());
    EXPECT_TRUE(Item({{"item_id", "1710"}}).IsDistribution());
    EXPECT_EQ(Item({{"size", "L"}}).Size(), MasterItem::ItemSize::L);
    // A row without keys is still a valid item, and its size falls back to S.
    EXPECT_EQ(Item(engine::JsonValue::object()).Size(), MasterItem::ItemSize::S);
}

TEST(MasterItemDerived, RowsOfOtherTablesNamedByTheEffectValue)
{
    Master::Initialize();
    Master::AddAccessoryRecord(MasterAccessory::FromJson({{"id", "2"}, {"type", "Glass"}}).value());
    Master::AddAccessoryRecord(MasterAccessory::FromJson({{"id", "3"}, {"type", "Head"}}).value());
    // For an accessory, the decimal effect_value serves as the id of a row in the accessory table.
    // 3.9 is cut to 3 and finds the Head row; rounding would look for 4 and find none.
    EXPECT_TRUE(Item({{"type", "Accessory"}, {"effect_value", "2"}}).IsGlass());
    EXPECT_TRUE(Item({{"type", "Accessory"}, {"effect_value", "3.9"}}).IsHead()) << "the id is truncated";
    // An id without a row gives None. In the next line row 2 does exist, but a Costume does not
    // take its effect value as an accessory id, so the item's type has to be tested before the
    // lookup.
    EXPECT_EQ(Item({{"type", "Accessory"}, {"effect_value", "9"}}).GetAccessoryType(), AccessoryType::None);
    EXPECT_EQ(Item({{"type", "Costume"}, {"effect_value", "2"}}).GetAccessoryType(), AccessoryType::None);

    Master::AddCropRecord(MasterCrop::FromJson({{"crop_id", "4"}, {"stage_id", "1"}, {"name", "Bean seed"},
                                                {"garden_type", "Vegetable"}, {"next_stage_id", "2"},
                                                {"item_lottery_id", "0"}, {"fail_item_lottery_id", "0"},
                                                {"days", "2"}, {"care", "1"}, {"fatigue", "3"},
                                                {"model_name", "crop_bean_1"}, {"date", "2024-01-01 00:00:00"}})
                              .value());
    // Seeds name a crop row in the same way: 4 is found, 5 has no row, and the Food item's 4 is
    // not taken for a crop.
    EXPECT_EQ(Item({{"type", "Seed"}, {"effect_value", "4"}}).GardenType(), GardenType::Vegetable);
    EXPECT_EQ(Item({{"type", "Seed"}, {"effect_value", "5"}}).GardenType(), GardenType::None);
    EXPECT_EQ(Item({{"type", "Food"}, {"effect_value", "4"}}).GardenType(), GardenType::None);
    Master::Initialize();
}

TEST(MasterItemDecimals, PricesEnchantmentAndPowerUp)
{
    struct PriceCase {
        int32_t price;
        float rate;
        int32_t expected;
    };
    // Fractions round up: 50 x 1.01 = 50.5 gives 51, 10 x 0.01 = 0.1 gives 1 and 3 x 1.1 = 3.3
    // gives 4. Whole results such as 200 x 0.5 must stay whole, without a step up from float
    // noise. A price of 0 or below comes back unchanged: -3 at rate 2 is -3, not -6.
    for (const PriceCase& c : std::vector<PriceCase>{
             {100, 1.0f, 100}, {50, 1.01f, 51}, {10, 0.01f, 1}, {0, 5.0f, 0}, {-3, 2.0f, -3}, {200, 0.5f, 100},
             {3, 1.1f, 4}}) {
        EXPECT_EQ(Item({{"price", std::to_string(c.price)}}).RatePrice(c.rate), c.expected) << c.price << " " << c.rate;
    }

    // The decay depends on the item type: the same 30 becomes 20 for BoostAgility but 25 for Food.
    // The result can be fractional, as 4.5 shows, and a negative input gives 0.
    EXPECT_EQ(MasterItem::CalcEnchantDecay(ItemType::BoostAgility, 30), 20.0f);
    EXPECT_EQ(MasterItem::CalcEnchantDecay(ItemType::RecoveryCp, 5), 4.5f);
    EXPECT_EQ(MasterItem::CalcEnchantDecay(ItemType::BoostAgility, -2), 0.0f);
    EXPECT_EQ(MasterItem::CalcEnchantDecay(ItemType::Food, 30), 25.0f);
    EXPECT_EQ(MasterItem::CalcEnchantDecay(ItemType::SpecializeOneHand, 51), 45.0f);
    EXPECT_EQ(MasterItem::GetEnchantDecayRate(ItemType::BoostAddSp), 0.4f);
    EXPECT_EQ(MasterItem::GetEnchantEffectMax(ItemType::SpecializeDuelWield), 50.0f);

    const MasterItem defence = Item({{"type", "Defense"}, {"attribute", "Enchant"}, {"effect_value", "2"},
                                     {"effect_value2", "1.5"}});
    // The value is effect_value + effect_value2 x (n - 1): for 3 it is 2 + 1.5 x 2 = 5. For 100
    // the sum would be 150.5 and is held at 25. For 0 the answer is 0, not the 0.5 that the
    // formula alone would give.
    EXPECT_EQ(defence.GetEnchantEffectValue(3), 5.0f);
    EXPECT_EQ(defence.GetEnchantEffectValue(100), 25.0f);
    EXPECT_EQ(defence.GetEnchantEffectValue(0), 0.0f);
    EXPECT_EQ(defence.GetEnchantIncrease(), 1.5f);
    // Decimal arithmetic: 0.1 + 0.3 x 2 is the float nearest 0.7, not the float sum's 0.70000005.
    const MasterItem fine = Item({{"type", "Defense"}, {"attribute", "Enchant"}, {"effect_value", "0.1"},
                                  {"effect_value2", "0.3"}});
    EXPECT_EQ(fine.GetEnchantEffectValue(3), 0.7f);
    // A Sphere multiplies instead: 0.1 x 3 = 0.3, and 0.1 x 20 = 2 is cut to 1. The exact
    // comparison with 0.3f again relies on decimal arithmetic. This row has no effect_value2, and
    // its increase is 0.
    const MasterItem sphere = Item({{"type", "BoostAddSp"}, {"attribute", "Sphere"}, {"effect_value", "0.1"}});
    EXPECT_EQ(sphere.GetEnchantEffectValue(3), 0.3f);
    EXPECT_EQ(sphere.GetEnchantEffectValue(20), 1.0f) << "clamped to the effect maximum";
    EXPECT_EQ(sphere.GetEnchantIncrease(), 0.0f);
    // A Bag item has no enchant value or text, even with the type Defense. The Sphere attribute
    // alone is not enough for a text either, as the ImuDye row shows.
    EXPECT_EQ(Item({{"attribute", "Bag"}, {"effect_value", "3"}}).GetEnchantEffectValue(2), 0.0f);
    EXPECT_EQ(Item({{"attribute", "Bag"}, {"type", "Defense"}}).GetEnchantEffectText(2), std::nullopt);
    EXPECT_EQ(Item({{"attribute", "Sphere"}, {"type", "ImuDye"}}).GetEnchantEffectText(2), std::nullopt);

    const MasterItem whetstone = Item({{"type", "Powerup"}, {"rarity", "2"}, {"effect_value", "50.9"},
                                       {"effect_value2", "25"}});
    // The effect value is cut to a whole number before it is multiplied: 50 x 3 = 150, where 50.9
    // x 3 would give 152.
    EXPECT_EQ(whetstone.GetPowerupNormalExp(3), 150);
    // The bonus is effect_value2 x count, here 25 x 3 = 75, and depends on the rarity passed in.
    // It is paid for rarity 2, the whetstone's own, and for 1, but not for 3. The total is
    // therefore 150 for rarity 3 and 150 + 75 = 225 for rarity 1.
    EXPECT_EQ(whetstone.GetPowerupBonusExp(3, 2), 75);
    EXPECT_EQ(whetstone.GetPowerupBonusExp(3, 3), 0);
    EXPECT_EQ(whetstone.GetPowerupTotalExp(3, 3), 150);
    EXPECT_EQ(whetstone.GetPowerupTotalExp(3, 1), 225);
    // The type is tested too: Food gives no experience, although its effect value is 50.
    EXPECT_EQ(Item({{"type", "Food"}, {"effect_value", "50"}}).GetPowerupTotalExp(3, 0), 0);
}

TEST(MasterItemDerived, EventPointsWithoutTheWorldBoost)
{
    // There is no game fixture and no boost here, so the points come back as stored, negative ones
    // included.
    EXPECT_EQ(Item({{"event_point", "3"}}).EventPoint(), 3);
    EXPECT_EQ(Item({{"event_point", "-2"}}).EventPoint(), -2);
}

TEST(MasterItemDerived, EventPointsAreFiveTimesDuringTheWorldBoost)
{
    // The fixture has to exist first, because the end of the boost is computed from its game
    // system's clock.
    testing::GameFixture game;
    // The boost is set by its end time as text. An end 600 seconds ahead keeps it running for the
    // whole test.
    WorldData::InitBoostCom(GameSystem::Date2String(game.System()->GetNowDateTime().AddSeconds(600)));
    EXPECT_EQ(Item({{"event_point", "3"}}).EventPoint(), 15);
    EXPECT_EQ(Item({{"event_point", "0"}}).EventPoint(), 0);
    // 500000000 x 5 = 2500000000 is above the int32_t maximum of 2147483647, so the result stops
    // at that maximum instead of wrapping to a negative number.
    EXPECT_EQ(Item({{"event_point", "500000000"}}).EventPoint(), std::numeric_limits<int32_t>::max());
    // Clears the boost, which is shared state and would otherwise multiply the points in later
    // tests. The same row then reads 3 again, so the factor is applied on reading and not stored.
    WorldData::InitBoostCom(std::nullopt);
    EXPECT_EQ(Item({{"event_point", "3"}}).EventPoint(), 3);
}

} // namespace
} // namespace kingdom::master_goods_derived_test
