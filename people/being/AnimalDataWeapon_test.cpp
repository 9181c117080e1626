// Tests of how a being receives weapons and skills: the choice of the weapon to carry and the filling of the skill slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/LadaData.h"
#include "people/profile/PersonalityData.h"
#include "platform/codec/Json.h"
#include "server/user/User.h"
#include "server/user/UserServerFixture.h"
#include "server/user/UserTableWriteRequest.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::animal_data_weapon_test {
namespace {

using Group = HumanData::Group;
using Rank = PersonalityData::Rank;
using SlotList = std::vector<std::pair<uint32_t, SkillSlot>>;

// The return type is void because ASSERT_TRUE ends its function with a plain return. A failed
// assertion leaves only this helper, not the test that called it. Without a rise value the power
// is the same at every level.
void Weapon(uint32_t id, const char* attribute, int32_t rarity, int32_t power, const char* stance = "OneHand",
            int32_t rise = 0)
{
    // The table takes its values as strings, hence the conversions. The exp_id of 1 ties every
    // weapon to the curve that AddRows registers, and level_max 5 fits its four steps.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", std::to_string(id)},
                                                             {"attribute", attribute},
                                                             {"rarity", std::to_string(rarity)},
                                                             {"power", std::to_string(power)},
                                                             {"rise_power", std::to_string(rise)},
                                                             {"event_mag", "0"},
                                                             {"stance", stance},
                                                             {"level_max", "5"},
                                                             {"exp_id", "1"}}));
}

// The kind of skill a slot asks for is told by three columns together: type separates guards from
// attacks, sp_flag grades the attacks, and range separates area attacks from single ones. A test
// therefore has to set all three with care to steer a skill to a slot.
void Skill(uint32_t id, const char* type, const char* attribute, int32_t rarity, int32_t spFlag,
           const char* range = "ShortSingle")
{
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Skill, {{"id", std::to_string(id)},
                                                            {"type", type},
                                                            {"weapon_attribute", attribute},
                                                            {"rarity", std::to_string(rarity)},
                                                            {"sp_flag", std::to_string(spFlag)},
                                                            {"range", range},
                                                            {"level_max", "3"},
                                                            {"exp_id", "1"}}));
}

// Weapons: id, attribute, rarity, power (the same at every level but for 360, which gains 10 a
// level), none with event power; one experience curve of 100 points a level.
void AddRows()
{
    // Weapons 101, 103 and 105 share rarity 1, so power decides among them, and 101 and 105 tie on
    // both. 104 is the rarest slash weapon and also the weakest, so it can win only when rarity is
    // compared first.
    Weapon(101, "Slash", 1, 10);
    Weapon(102, "Slash", 2, 5);
    Weapon(103, "Slash", 1, 20);
    Weapon(104, "Slash", 4, 1);
    Weapon(105, "Slash", 1, 10);
    Weapon(301, "Blow", 3, 10);
    Weapon(360, "Blow", 5, 100, "TwoHand", 10);
    // A two-hand specialisation sphere.
    ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Item, {{"item_id", "59"}, {"type", "SpecializeTwoHand"},
                                                           {"attribute", "Sphere"}, {"effect_value", "8"}}));
    // Four rows give the steps from level 1 to level 5. With 100 points a step, 150 points make
    // level 2 and 200 points make level 3.
    for (int level = 1; level <= 4; ++level) {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Exp,
                                          {{"id", "1"}, {"level", std::to_string(level)}, {"next_exp", "100"}}));
    }
}

// The master tables are reached through static calls and outlive a single test, so they are
// initialized on both sides of each one. Skills are not part of the common rows: every extra skill
// could take a slot, so each test registers just those it needs.
class AnimalDataWeaponTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        AddRows();
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // The personality is replaced after the citizen is made, so that the drive of a fighter is
    // fixed by the test. Only the first rank varies; the other two stay Low.
    std::shared_ptr<HumanData> Fighter(Group group, Rank positive)
    {
        auto man = AddCitizen("Fighter");
        man->SetCompany(group);
        HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(positive, Rank::Low, Rank::Low);
        return man;
    }

    // The pairs keep the order of the skill list, so an expectation checks the order of the
    // records as well as their slots. A being without a list gives an empty result, the same as
    // one with an empty list.
    static std::vector<std::pair<uint32_t, SkillSlot>> Slots(const AnimalData& mob)
    {
        std::vector<std::pair<uint32_t, SkillSlot>> slots;
        for (const SkillData& skill : mob.EquipSkills().value_or(std::vector<SkillData>{})) {
            slots.emplace_back(skill.SkillId(), skill.Slot());
        }
        return slots;
    }
};

TEST_F(AnimalDataWeaponTest, ABeingWithoutAWeaponTakesTheBestByRarityThenPower)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    EXPECT_FALSE(man->AddWeapons({}));
    // 102 has rarity 2 and power 5, 103 has rarity 1 and power 20. Comparing power first would
    // choose 103.
    ASSERT_TRUE(man->AddWeapons({101, 102, 103}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 102u) << "rarity before power";
    // The counter grows by one for each weapon added, not for each change of the carried one:
    // three ids, so 3.
    EXPECT_EQ(man->GetChangeBagChecker(), 3);

    // The weapon carried is owned: nothing added, nothing counted.
    EXPECT_FALSE(man->AddWeapons({102}));
    EXPECT_EQ(man->GetChangeBagChecker(), 3);
    // A weaker one is added but not carried.
    EXPECT_TRUE(man->AddWeapons({103}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 102u);
    // 103 was already among the first three ids, yet it counts as new again. A being keeps only
    // the weapon it carries, so one that was passed over is not owned afterwards.
    EXPECT_EQ(man->GetChangeBagChecker(), 4);
    EXPECT_FALSE(man->AutoEquipWeapon({man->EquipWeapon()})) << "the weapon already carried is no change";
}

TEST_F(AnimalDataWeaponTest, EqualRarityAndPowerPrefersTheLowerLevel)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(101, 150, 0)); // level 2
    // 150 points put 101 at level 2, but without a rise its power stays 10, equal to that of 105.
    // Rarity is 1 for both, so the level is all that is left to compare, and the fresh 105 at
    // level 1 wins.
    ASSERT_TRUE(man->AddWeapons({105}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 105u);
}

TEST_F(AnimalDataWeaponTest, ABeastNeverReplacesItsWeapon)
{
    auto lada = AddBeing<LadaData>(); // a new mofu would already carry its own weapon
    ASSERT_TRUE(lada->AddWeapons({101}));
    EXPECT_EQ(lada->EquipWeapon().WeaponId(), 101u) << "a being without a weapon takes one";
    // Both offers are rarer than 101, with rarity 4 and 3 against 1, and 104 even shares its
    // attribute. The call still returns true, because the result tells that weapons were added,
    // not that one was taken up.
    EXPECT_TRUE(lada->AddWeapons({104, 301}));
    EXPECT_EQ(lada->EquipWeapon().WeaponId(), 101u);
}

TEST_F(AnimalDataWeaponTest, AFightersInstitutionHoldsOnToItsAttribute)
{
    // A knight without drive never gives up a slash weapon for a rarer blow weapon.
    auto calm = Fighter(Group::Knight, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*calm, WeaponData(101, 0, 0));
    // Whether a knight switches is a matter of a draw, so a single refusal would prove little. 301
    // can be offered again and again because a refused weapon does not become owned.
    for (int i = 0; i < 50; ++i) {
        calm->AddWeapons({301});
    }
    EXPECT_EQ(calm->EquipWeapon().WeaponId(), 101u);

    // A most driven knight with a level-1 weapon switches three times in four: soon.
    auto bold = Fighter(Group::Knight, Rank::VeryHigh);
    AnimalDataTestAccess::SetEquipWeapon(*bold, WeaponData(101, 0, 0));
    int tries = 0;
    // Each pass is a new draw at three chances in four, so fifty misses in a row are practically
    // impossible. The limit is there so that a weapon that is never taken ends in a failed
    // expectation and not in an endless loop.
    while (bold->EquipWeapon().WeaponId() == 101u && tries < 50) {
        bold->AddWeapons({301});
        ++tries;
    }
    // The seed is printed so that a failing series of draws can be repeated.
    EXPECT_EQ(bold->EquipWeapon().WeaponId(), 301u) << "seed " << Seed;

    // A knight carrying a blow weapon takes a rarer slash weapon without a draw.
    auto back = Fighter(Group::Knight, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*back, WeaponData(301, 0, 0));
    ASSERT_TRUE(back->AddWeapons({104}));
    EXPECT_EQ(back->EquipWeapon().WeaponId(), 104u);
}

TEST_F(AnimalDataWeaponTest, NewSkillsFillTheSixSlotsOfEachAttribute)
{
    // Each slash skill up to 16 fits one slot: the guard the first, the area attack the second,
    // then large, small, medium and special. The blow guard at the end shows that each attribute
    // has its own set of slots.
    Skill(11, "Guard", "Slash", 1, 0);
    Skill(12, "Attack", "Slash", 1, 0, "ShortAll");
    Skill(13, "Attack", "Slash", 1, 6); // large
    Skill(14, "Attack", "Slash", 1, 2); // small
    Skill(15, "Attack", "Slash", 1, 4); // medium
    Skill(16, "Attack", "Slash", 1, 1); // special
    Skill(17, "Attack", "Slash", 0, 2); // a weaker small attack: left without a slot
    Skill(21, "Guard", "Blow", 1, 0);
    auto man = Fighter(Group::People, Rank::VeryLow);
    // 17 stands first on purpose. If the order of the ids decided, it would take the small
    // attack's slot before 14, which is rarer.
    std::vector<uint32_t> ids{17, 11, 12, 13, 14, 15, 16, 21};
    ASSERT_TRUE(man->AddSkills(ids));
    // The argument is read and written: the call leaves in it the ids that were added. 17 stays in
    // it although it loses its record when the slots are filled, so the list does not tell what
    // the being still holds.
    EXPECT_EQ(ids, (std::vector<uint32_t>{17, 11, 12, 13, 14, 15, 16, 21}));
    using S = SkillSlot;
    // Skill_1 appears twice, once for 11 and once for 21, since a slot is unique only within one
    // attribute.
    EXPECT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{
                               {11, S::Skill_1}, {12, S::Skill_2}, {13, S::Skill_3}, {14, S::Skill_4},
                               {15, S::Skill_5}, {16, S::SpSkill}, {21, S::Skill_1}}))
        << "skills without a slot are dropped";
    // Eight skills were added and counted, though seven records remain.
    EXPECT_EQ(man->GetChangeBagChecker(), 8);

    // Only the ids really added come back.
    Skill(22, "Attack", "Blow", 1, 0);
    std::vector<uint32_t> more{11, 22, 21};
    // 11 and 21 are owned and drop out of the list. 22 is a single-target attack and still gets
    // the second blow slot, so the kind of a slot is a preference and not a condition.
    ASSERT_TRUE(man->AddSkills(more));
    EXPECT_EQ(more, (std::vector<uint32_t>{22}));
    EXPECT_EQ(Slots(*man).back(), (std::pair<uint32_t, SkillSlot>{22, S::Skill_2}));
    std::vector<uint32_t> owned{11};
    // When nothing is added the list is left as it was passed. A caller has to go by the return
    // value, because the list alone would suggest that 11 is new.
    EXPECT_FALSE(man->AddSkills(owned));
    EXPECT_EQ(owned, (std::vector<uint32_t>{11}));
    EXPECT_FALSE(man->AutoEquipSkills(WeaponAttribute::None));
    EXPECT_FALSE(man->AutoEquipSkills()) << "a settled set changes nothing";
}

TEST_F(AnimalDataWeaponTest, ARarerGuardTakesTheFirstSlotAndTheOldOneMovesOn)
{
    Skill(11, "Guard", "Slash", 1, 0);
    Skill(18, "Guard", "Slash", 3, 0);
    auto man = Fighter(Group::People, Rank::VeryLow);
    std::vector<uint32_t> first{11};
    ASSERT_TRUE(man->AddSkills(first));
    ASSERT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{{11, SkillSlot::Skill_1}}));
    std::vector<uint32_t> second{18};
    ASSERT_TRUE(man->AddSkills(second));
    // The records stay in the order in which they were added and only their slots change, so 11 is
    // still first. It is a guard, but with rarity 1 against 3 it has to leave the first slot and
    // goes on to the second.
    EXPECT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{{11, SkillSlot::Skill_2}, {18, SkillSlot::Skill_1}}));
    for (const SkillData& skill : *man->EquipSkills()) {
        EXPECT_TRUE(skill.IsChanged()) << skill.SkillId() << " moved";
    }
}

TEST_F(AnimalDataWeaponTest, SlotsThatFailTheirKindAreRetriedLastFailedFirst)
{
    // Slot 1 holds an attack (no guard) and slot 3 a medium attack (not large): both first attempts
    // fail. Slot 3, which failed last, is filled first and takes the rarer attack; slot 1 then gets
    // the medium one back.
    Skill(31, "Attack", "Slash", 2, 0);
    Skill(32, "Attack", "Slash", 1, 4);
    auto man = Fighter(Group::People, Rank::VeryLow);
    // The list is set directly, because AddSkills would arrange the slots itself and this starting
    // state would not come about.
    AnimalDataTestAccess::SetEquipSkills(*man, std::vector<SkillData>{SkillData(31, SkillSlot::Skill_1, 0),
                                                                      SkillData(32, SkillSlot::Skill_3, 0)});
    EXPECT_TRUE(man->AutoEquipSkills());
    EXPECT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{{31, SkillSlot::Skill_3}, {32, SkillSlot::Skill_1}}));
}

TEST_F(AnimalDataWeaponTest, AddingAWeaponTakesItOrKeepsTheBetterOne)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    // Id 0 stands for no weapon and is refused without being counted.
    EXPECT_FALSE(man->AddWeapon(0));
    ASSERT_TRUE(man->AddWeapon(101));
    EXPECT_EQ(man->WeaponId(), 101u) << "a being without a weapon takes it";
    ASSERT_TRUE(man->AddWeapon(103));
    EXPECT_EQ(man->WeaponId(), 103u) << "more power";
    // 105 has power 10 against the 20 of 103 and is not carried, yet the call succeeds and counts
    // it. Three successful calls make the counter 3.
    ASSERT_TRUE(man->AddWeapon(105));
    EXPECT_EQ(man->WeaponId(), 103u) << "less power";
    EXPECT_EQ(man->GetChangeBagChecker(), 3);
    EXPECT_FALSE(man->AddWeapon(103)) << "owned";
    EXPECT_EQ(man->GetChangeBagChecker(), 3);

    // 101 was given up when 103 was taken, so there is nothing left to remove under that id.
    EXPECT_FALSE(man->RemoveWeapon(101)) << "not the weapon it carries";
    EXPECT_TRUE(man->RemoveWeapon(103));
    EXPECT_FALSE(man->Weapon().IsExist());
    // With the weapon gone the stance and the power fall back to None and 0; neither keeps a value
    // of the old weapon.
    EXPECT_EQ(man->WeaponStance(), WeaponStance::None);
    EXPECT_EQ(man->WeaponPower(false), 0);
}

TEST_F(AnimalDataWeaponTest, PowerIsTheWeaponsWithTheBeingsEnchantments)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    ASSERT_TRUE(man->AddWeapon(WeaponData(360, 200, 0))); // level 3
    EXPECT_EQ(man->WeaponStance(), WeaponStance::TwoHand);
    // 200 points make level 3, which is two rises of 10 on top of the base: 100 + 2 × 10 = 120.
    EXPECT_EQ(man->WeaponPower(false), 120);
    EnchantData spheres(3);
    spheres.AddEquip(59);
    ASSERT_TRUE(man->SetEnchant(&spheres));
    // The decay is taken from the same function the game uses, so the test follows a change of
    // that curve and pins only the factor and the cast, which cuts off the fraction.
    const auto bonus = static_cast<int32_t>(1.5 * static_cast<double>(MasterItem::CalcEnchantDecay(ItemType::SpecializeTwoHand, 8)));
    // A bonus of 0 would let the next expectation hold even if the sphere had no effect at all.
    EXPECT_GT(bonus, 0);
    EXPECT_EQ(man->WeaponPower(false), 120 + bonus);
    // The argument selects event power. The weapon adds nothing here because its event_mag is 0,
    // but the enchantment still counts in full.
    EXPECT_EQ(man->WeaponPower(true), 0 + bonus) << "no event factor: no event power";
    EXPECT_EQ(man->WeaponDefense(false), 0);
}

TEST_F(AnimalDataWeaponTest, TheActiveSkillsFollowTheCarriedWeapon)
{
    Skill(11, "Guard", "Slash", 1, 0);
    Skill(21, "Guard", "Blow", 1, 0);
    auto man = Fighter(Group::People, Rank::VeryLow);
    std::vector<uint32_t> ids{11, 21};
    ASSERT_TRUE(man->AddSkills(ids));
    // Both guards already sit in a first slot. The lookup goes through the attribute of the
    // carried weapon, so without one there is no set to look in.
    EXPECT_FALSE(man->GetActiveSkill(SkillSlot::Skill_1).IsExist()) << "no weapon";
    ASSERT_TRUE(man->AddWeapon(101));
    EXPECT_EQ(man->Skill1().SkillId(), 11u);
    EXPECT_TRUE(man->IsSetSkill(SkillSlot::Skill_1));
    EXPECT_FALSE(man->IsSetSPSkill());
    EXPECT_FALSE(man->GetActiveSkill(SkillSlot::None).IsExist());
    // The weapon is put in directly, so no choice between 101 and 301 takes part. The same slot
    // now yields the blow guard, and no skill had to move.
    AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(301, 0, 0));
    EXPECT_EQ(man->Skill1().SkillId(), 21u);
    // getSkill names the attribute itself and so still reaches the slash set while a blow weapon
    // is carried.
    EXPECT_EQ(man->getSkill(WeaponAttribute::Slash, SkillSlot::Skill_1).SkillId(), 11u);
    EXPECT_TRUE(man->IsHaveSkill(man->Skill1()));
    EXPECT_FALSE(man->IsHaveSkill(SkillData::None()));
}

TEST_F(AnimalDataWeaponTest, ASkillWithASlotTakesItAndTheSlotsAreFilledAgain)
{
    Skill(12, "Attack", "Slash", 1, 0, "ShortAll");
    Skill(19, "Attack", "Slash", 2, 0, "MiddleAll");
    auto man = Fighter(Group::People, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipSkills(*man, std::vector<SkillData>{SkillData(12, SkillSlot::Skill_2, 0)});

    // Without automatic equipping the old holder just loses the slot.
    auto plain = Fighter(Group::People, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipSkills(*plain, std::vector<SkillData>{SkillData(12, SkillSlot::Skill_2, 0)});
    ASSERT_TRUE(plain->AddSkill(SkillData(19, SkillSlot::Skill_2, 0), false));
    // The displaced skill keeps its record with the slot None. It is the filling of the slots that
    // drops such records, and the last argument has switched that off.
    EXPECT_EQ(Slots(*plain), (SlotList{{12, SkillSlot::None}, {19, SkillSlot::Skill_2}}));

    // With it, the freed skill is given a slot nobody held in the forced pass.
    ASSERT_TRUE(man->AddSkill(19, SkillSlot::Skill_2, 0));
    EXPECT_EQ(Slots(*man), (SlotList{{12, SkillSlot::Skill_1}, {19, SkillSlot::Skill_2}}));
    // Only 19 went through AddSkill. 12 was set directly and is not counted.
    EXPECT_EQ(man->GetChangeBagChecker(), 1);
    EXPECT_FALSE(man->AddSkill(19, SkillSlot::None, 0)) << "owned";

    EXPECT_FALSE(man->RemoveSkill(0));
    EXPECT_FALSE(man->RemoveSkill(77));
    // The change mark is shared by all beings and was set by the additions above. It is cleared
    // here so that the check after the removal sees the removal alone.
    AnimalData::ChangeCancel(false);
    EXPECT_TRUE(man->RemoveSkill(19));
    // 12 could now return to the second slot, the one for area attacks, but a held slot is not
    // given up just because a better fitting one is free.
    EXPECT_EQ(Slots(*man), (SlotList{{12, SkillSlot::Skill_1}}));
    EXPECT_TRUE(AnimalData::IsChanged()) << "no slot moved, but the record changed";
}

TEST_F(AnimalDataWeaponTest, SkillExperienceGoesToTheSkillOfTheSlot)
{
    Skill(11, "Guard", "Slash", 1, 0);
    auto man = Fighter(Group::People, Rank::VeryLow);
    // The mark of the new skill is cleared before it goes into the list. Otherwise the checks
    // below could not tell whether the experience set it.
    AnimalDataTestAccess::SetEquipSkills(*man, std::vector<SkillData>{[] {
        SkillData skill(11, SkillSlot::Skill_1, 0);
        skill.SetIsChanged(false);
        return skill;
    }()});
    AnimalData::ChangeCancel(false);
    // Three ways to miss: an empty slot, no slot, and the right slot of the wrong attribute. Each
    // has to leave the skill, its mark and the shared mark untouched.
    man->AddSkillExp(WeaponAttribute::Slash, SkillSlot::Skill_2, 50);
    man->AddSkillExp(WeaponAttribute::Slash, SkillSlot::None, 50);
    man->AddSkillExp(WeaponAttribute::Blow, SkillSlot::Skill_1, 50);
    EXPECT_EQ(man->EquipSkills()->front().Exp(), 0);
    EXPECT_FALSE(man->EquipSkills()->front().IsChanged());
    EXPECT_FALSE(AnimalData::IsChanged()) << "an empty slot marks nothing";
    man->AddSkillExp(WeaponAttribute::Slash, SkillSlot::Skill_1, 50);
    EXPECT_EQ(man->EquipSkills()->front().Exp(), 50);
    EXPECT_TRUE(AnimalData::IsChanged());
}

TEST_F(AnimalDataWeaponTest, AnOldWeaponListWithoutAnEquippedOneIsChosenFrom)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    // The third value of a weapon is its status, with 1 for equipped. Here all are 0, so the
    // choice falls back to rarity, where 102 has 2 and the others 1.
    AnimalDataTestAccess::SetWeapons(*man, std::vector<WeaponData>{WeaponData(101, 0, 0), WeaponData(102, 0, 0), WeaponData(103, 0, 0)});
    man->ConvertSaveData();
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 102u) << "the rarest";
    EXPECT_FALSE(AnimalDataTestAccess::Weapons(*man));

    auto marked = Fighter(Group::People, Rank::VeryLow);
    AnimalDataTestAccess::SetWeapons(*marked, std::vector<WeaponData>{WeaponData(102, 0, 0), WeaponData(103, 0, 1)});
    // The mark goes before rarity: 103 has rarity 1 and still wins over 102 with rarity 2.
    marked->ConvertSaveData();
    EXPECT_EQ(marked->EquipWeapon().WeaponId(), 103u) << "the one marked equipped";
}

// The player's weapons and skills are the user tables on the development server.
class PlayerWeaponTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        AddRows();
        testing::MakeSmallKingdom(20240618);
        WorldData::SaveData()->Today()->Set(GameDate(200, 5, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_TRUE(player);
    }

    // One status per weapon in the order of the user list, so the position of the 1 tells which
    // weapon is equipped.
    std::vector<uint8_t> Flags()
    {
        std::vector<uint8_t> flags;
        for (const WeaponData& weapon : *User::Weapon()) {
            flags.push_back(weapon.Status());
        }
        return flags;
    }
    // Idle comes first so that requests still under way are included. The result is the total
    // since the start of the test, not the number since the last call. EXPECT_TRUE is used because
    // a fatal assertion cannot stand in a function that returns a value.
    size_t Writes(std::string_view table)
    {
        EXPECT_TRUE(Idle());
        return Calls("write.php", table).size();
    }

    HumanData* player = nullptr;
};

TEST_F(PlayerWeaponTest, ThePlayersWeaponsKeepOneEquippedAndAreWrittenOncePerCall)
{
    EXPECT_FALSE(player->Weapon().IsExist());
    ASSERT_TRUE(player->AddWeapon(101));
    EXPECT_EQ(Flags(), (std::vector<uint8_t>{1})) << "the first weapon is equipped";
    EXPECT_EQ(Writes("user_weapon"), 1u);
    ASSERT_TRUE(player->AddWeapon(102));
    EXPECT_EQ(Flags(), (std::vector<uint8_t>{1, 0}));
    ASSERT_TRUE(player->AddWeapon(WeaponData(360, 0, 1)));
    EXPECT_EQ(Flags(), (std::vector<uint8_t>{0, 0, 1})) << "an added equipped weapon clears the others";
    EXPECT_EQ(player->WeaponId(), 360u);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::FangoWeapon));
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::VolgoWeapon));
    EXPECT_EQ(Writes("user_weapon"), 3u);
    EXPECT_FALSE(player->AddWeapon(102)) << "owned";
    EXPECT_EQ(player->GetChangeBagChecker(), 3);

    // 101 is owned and the second 103 is a repeat, so two weapons are new: the list grows from 3
    // to 5 and the counter with it. Both go out in one write, the fourth.
    ASSERT_TRUE(player->AddWeapons({103, 101, 104, 103}));
    EXPECT_EQ(User::Weapon()->size(), 5u) << "an id given twice is added once";
    EXPECT_EQ(Writes("user_weapon"), 4u);
    EXPECT_EQ(player->GetChangeBagChecker(), 5);

    // Removing: the weapon is marked deleted and leaves the list with the write's answer.
    EXPECT_FALSE(player->RemoveWeapon(999));
    EXPECT_EQ(Writes("user_weapon"), 4u) << "nothing written for a weapon the player lacks";
    EXPECT_TRUE(player->RemoveWeapon(102));
    // This has to be asked before Writes, which waits for the answer and thereby lets the weapon
    // leave the list.
    EXPECT_TRUE(player->IsHaveWeapon(102)) << "until the answer comes";
    EXPECT_EQ(Writes("user_weapon"), 5u);
    EXPECT_FALSE(player->IsHaveWeapon(102));
    EXPECT_EQ(Stored("user_weapon").size(), 4u);
}

TEST_F(PlayerWeaponTest, ThePlayerChoosesAWeaponOnTheUserList)
{
    ASSERT_TRUE(player->AddWeapons({101, 102}));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(player->WeaponId(), 102u) << "none equipped: the rarest is";
    ASSERT_TRUE(player->AddWeapon(104));
    // A citizen would change to 104 at once, rarity 4 against 2. For the player only the explicit
    // call below makes that change.
    EXPECT_EQ(player->WeaponId(), 102u) << "an added weapon does not take the place of the equipped one";
    EXPECT_TRUE(player->AutoEquipWeapon(*User::Weapon()));
    EXPECT_EQ(player->WeaponId(), 104u);
    EXPECT_EQ(Flags(), (std::vector<uint8_t>{0, 0, 1}));
    player->RemoveWeaponAll();
    EXPECT_EQ(User::Weapon()->size(), 3u) << "the player's weapons stay";
}

TEST_F(PlayerWeaponTest, ThePlayersSkillsAreTheUserSkillTable)
{
    Skill(11, "Guard", "Slash", 1, 0);
    Skill(18, "Guard", "Slash", 3, 0);
    Skill(12, "Attack", "Slash", 1, 0, "ShortAll");
    EXPECT_FALSE(player->Skills());
    std::vector<uint32_t> ids{11, 12, 11};
    ASSERT_TRUE(player->AddSkills(ids));
    // The repeated 11 is taken out of the list, and the two new skills share one write.
    EXPECT_EQ(ids, (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(Writes("user_skill"), 1u);
    ASSERT_TRUE(player->Skills());
    EXPECT_EQ(player->Skills()->size(), 2u);
    EXPECT_FALSE(player->IsSetSkill(SkillSlot::Skill_1)) << "no automatic equipping for the player";

    ASSERT_TRUE(player->AddSkill(SkillData(18, SkillSlot::Skill_1, 0), true));
    EXPECT_EQ(Writes("user_skill"), 2u);
    EXPECT_TRUE(player->IsHaveSkill(18));
    // The player's skills cannot be taken away through these calls: the first refuses and
    // RemoveSkillAll leaves all three rows.
    EXPECT_FALSE(player->RemoveSkill(18));
    player->RemoveSkillAll();
    EXPECT_EQ(User::Skill()->size(), 3u);

    // Skill1 and the others look up the set of the carried weapon, so a slash weapon is needed
    // before the slots can be read.
    ASSERT_TRUE(player->AddWeapon(101));
    EXPECT_EQ(player->Skill1().SkillId(), 18u);
    EXPECT_TRUE(player->AutoEquipSkills());
    EXPECT_EQ(player->Skill1().SkillId(), 18u);
    EXPECT_EQ(player->Skill2().SkillId(), 12u);
    // 18 holds the first slot as the rarer guard and 12 fits the second as an area attack. 11 is
    // left over and takes the third slot, although that one is meant for large attacks.
    EXPECT_EQ(player->Skill3().SkillId(), 11u);
    EXPECT_EQ(User::Skill()->size(), 3u) << "the player keeps skills without a slot";

    // Experience marks the skill for the next write.
    ASSERT_TRUE(Idle());
    // The additions and slot changes are written out first. Without this step their rows would
    // still be waiting and the single row expected below would not be the one with the experience.
    UserSkillWriteRequest::SaveSkill();
    ASSERT_TRUE(Idle());
    player->AddSkillExp(WeaponAttribute::Slash, SkillSlot::Skill_1, 30);
    const User::RowSet rows = User::SkillJson();
    // This must be fatal, because the next line reads the first row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->second["exp"], "30");
}

} // namespace
} // namespace kingdom::animal_data_weapon_test
