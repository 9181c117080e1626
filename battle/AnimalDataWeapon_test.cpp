// Tests of how a being receives weapons and skills: the choice of the weapon to carry and the filling of the skill slots.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/HumanData.h"
#include "people/HumanDataTestAccess.h"
#include "people/LadaData.h"
#include "people/PersonalityData.h"
#include "platform/codec/Json.h"
#include "testing/WorldFixture.h"

namespace kingdom {
namespace {

using Group = HumanData::Group;
using Rank = PersonalityData::Rank;

class AnimalDataWeaponTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // Weapons: id, attribute, rarity, power; every level gives the same power.
        Weapon(101, "Slash", 1, 10);
        Weapon(102, "Slash", 2, 5);
        Weapon(103, "Slash", 1, 20);
        Weapon(104, "Slash", 4, 1);
        Weapon(105, "Slash", 1, 10);
        Weapon(301, "Blow", 3, 10);
        // One experience curve: 100 points to level 2.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Exp, {{"id", "1"}, {"level", "1"}, {"next_exp", "100"}}));
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Exp, {{"id", "1"}, {"level", "2"}, {"next_exp", "100"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    static void Weapon(uint32_t id, const char* attribute, int32_t rarity, int32_t power)
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Weapon, {{"id", std::to_string(id)},
                                                                 {"attribute", attribute},
                                                                 {"rarity", std::to_string(rarity)},
                                                                 {"power", std::to_string(power)},
                                                                 {"level_max", "5"},
                                                                 {"exp_id", "1"}}));
    }

    static void Skill(uint32_t id, const char* type, const char* attribute, int32_t rarity, int32_t spFlag,
                      const char* range = "ShortSingle")
    {
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::Skill, {{"id", std::to_string(id)},
                                                                {"type", type},
                                                                {"weapon_attribute", attribute},
                                                                {"rarity", std::to_string(rarity)},
                                                                {"sp_flag", std::to_string(spFlag)},
                                                                {"range", range}}));
    }

    std::shared_ptr<HumanData> Fighter(Group group, Rank positive)
    {
        auto man = AddCitizen("Fighter");
        man->SetCompany(group);
        HumanDataTestAccess::personality(*man) = std::make_shared<PersonalityData>(positive, Rank::Low, Rank::Low);
        return man;
    }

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
    ASSERT_TRUE(man->AddWeapons({101, 102, 103}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 102u) << "rarity before power";
    EXPECT_EQ(man->GetChangeBagChecker(), 3);

    // The weapon carried is owned: nothing added, nothing counted.
    EXPECT_FALSE(man->AddWeapons({102}));
    EXPECT_EQ(man->GetChangeBagChecker(), 3);
    // A weaker one is added but not carried.
    EXPECT_TRUE(man->AddWeapons({103}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 102u);
    EXPECT_EQ(man->GetChangeBagChecker(), 4);
    EXPECT_FALSE(man->AutoEquipWeapon({man->EquipWeapon()})) << "the weapon already carried is no change";
}

TEST_F(AnimalDataWeaponTest, EqualRarityAndPowerPrefersTheLowerLevel)
{
    auto man = Fighter(Group::People, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*man, WeaponData(101, 150, 0)); // level 2
    ASSERT_TRUE(man->AddWeapons({105}));
    EXPECT_EQ(man->EquipWeapon().WeaponId(), 105u);
}

TEST_F(AnimalDataWeaponTest, ABeastNeverReplacesItsWeapon)
{
    auto lada = AddBeing<LadaData>(); // a new mofu would already carry its own weapon
    ASSERT_TRUE(lada->AddWeapons({101}));
    EXPECT_EQ(lada->EquipWeapon().WeaponId(), 101u) << "a being without a weapon takes one";
    EXPECT_TRUE(lada->AddWeapons({104, 301}));
    EXPECT_EQ(lada->EquipWeapon().WeaponId(), 101u);
}

TEST_F(AnimalDataWeaponTest, AFightersInstitutionHoldsOnToItsAttribute)
{
    // A knight without drive never gives up a slash weapon for a rarer blow weapon.
    auto calm = Fighter(Group::Knight, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*calm, WeaponData(101, 0, 0));
    for (int i = 0; i < 50; ++i) {
        calm->AddWeapons({301});
    }
    EXPECT_EQ(calm->EquipWeapon().WeaponId(), 101u);

    // A most driven knight with a level-1 weapon switches three times in four: soon.
    auto bold = Fighter(Group::Knight, Rank::VeryHigh);
    AnimalDataTestAccess::SetEquipWeapon(*bold, WeaponData(101, 0, 0));
    int tries = 0;
    while (bold->EquipWeapon().WeaponId() == 101u && tries < 50) {
        bold->AddWeapons({301});
        ++tries;
    }
    EXPECT_EQ(bold->EquipWeapon().WeaponId(), 301u) << "seed " << Seed;

    // A knight carrying a blow weapon takes a rarer slash weapon without a draw.
    auto back = Fighter(Group::Knight, Rank::VeryLow);
    AnimalDataTestAccess::SetEquipWeapon(*back, WeaponData(301, 0, 0));
    ASSERT_TRUE(back->AddWeapons({104}));
    EXPECT_EQ(back->EquipWeapon().WeaponId(), 104u);
}

TEST_F(AnimalDataWeaponTest, NewSkillsFillTheSixSlotsOfEachAttribute)
{
    Skill(11, "Guard", "Slash", 1, 0);
    Skill(12, "Attack", "Slash", 1, 0, "ShortAll");
    Skill(13, "Attack", "Slash", 1, 6); // large
    Skill(14, "Attack", "Slash", 1, 2); // small
    Skill(15, "Attack", "Slash", 1, 4); // medium
    Skill(16, "Attack", "Slash", 1, 1); // special
    Skill(17, "Attack", "Slash", 0, 2); // a weaker small attack: left without a slot
    Skill(21, "Guard", "Blow", 1, 0);
    auto man = Fighter(Group::People, Rank::VeryLow);
    std::vector<uint32_t> ids{17, 11, 12, 13, 14, 15, 16, 21};
    ASSERT_TRUE(man->AddSkills(ids));
    EXPECT_EQ(ids, (std::vector<uint32_t>{17, 11, 12, 13, 14, 15, 16, 21}));
    using S = SkillSlot;
    EXPECT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{
                               {11, S::Skill_1}, {12, S::Skill_2}, {13, S::Skill_3}, {14, S::Skill_4},
                               {15, S::Skill_5}, {16, S::SpSkill}, {21, S::Skill_1}}))
        << "skills without a slot are dropped";
    EXPECT_EQ(man->GetChangeBagChecker(), 8);

    // Only the ids really added come back.
    Skill(22, "Attack", "Blow", 1, 0);
    std::vector<uint32_t> more{11, 22, 21};
    ASSERT_TRUE(man->AddSkills(more));
    EXPECT_EQ(more, (std::vector<uint32_t>{22}));
    EXPECT_EQ(Slots(*man).back(), (std::pair<uint32_t, SkillSlot>{22, S::Skill_2}));
    std::vector<uint32_t> owned{11};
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
    AnimalDataTestAccess::SetEquipSkills(*man, std::vector<SkillData>{SkillData(31, SkillSlot::Skill_1, 0),
                                                                      SkillData(32, SkillSlot::Skill_3, 0)});
    EXPECT_TRUE(man->AutoEquipSkills());
    EXPECT_EQ(Slots(*man), (std::vector<std::pair<uint32_t, SkillSlot>>{{31, SkillSlot::Skill_3}, {32, SkillSlot::Skill_1}}));
}

} // namespace
} // namespace kingdom
