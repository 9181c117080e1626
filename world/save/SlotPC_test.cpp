// Tests of a stored character: its snapshot of a citizen, the copy, the default weapon, the items it may wear and its enchantments.
#include "world/save/SlotPC.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/WorldFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::slot_pc_test {
namespace {

using Code = AnimalData::ParamCode;
using Param = AnimalData::Param;
using Job = JobTitle::Index;
using Flags = MasterItem::Flags;
using testing::ReadRow;

// Gives each test a world and two enchant items with different boost types, so that a boost can be
// traced to the item it came from. The static helpers build slots, enchant sets and item rows from
// only the parts a test cares about; whatever is left out stays none, which is how the tests reach
// the fallback paths.
class SlotPCTest : public testing::WorldFixture {
protected:
    static constexpr uint32_t Sphere = 9001;
    static constexpr uint32_t Material = 9002;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", std::to_string(Sphere)}, {"type", "BoostSpirit"},
                                                {"attribute", "Sphere"}, {"effect_value", "7.9"}}));
        // The 7.9 above has a fraction and this 3 has none, so the boost tests cover both a value
        // that gets cut and one that passes unchanged.
        Master::AddItemRecord(ReadRow<MasterItem>({{"item_id", std::to_string(Material)}, {"type", "BoostAgility"},
                                                {"attribute", "Sphere"}, {"effect_value", "3"}}));
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    static SlotPC::ParamArray Params(uint16_t agility, uint16_t strength, uint16_t spirit)
    {
        // The array is indexed in code order: agility, strength, spirit. The first number of each
        // Param is its now value, the one HighestParamCode compares.
        return {Param(agility, 150, 0, 0, 0), Param(strength, 150, 0, 0, 0), Param(spirit, 150, 0, 0, 0)};
    }
    static std::shared_ptr<SlotPC> Slot(int32_t generation, std::optional<Job> job, std::optional<SlotPC::ParamArray> params,
                                        std::shared_ptr<ProfileData> prof = nullptr, std::shared_ptr<EnchantData> enchant = nullptr)
    {
        // Costume, accessories, personality and talents are always none here. A missing job also
        // becomes a null title, which differs from a title of People.
        return std::make_shared<SlotPC>(generation, job ? std::make_shared<JobTitle>(*job) : nullptr, std::move(prof),
                                        params, nullptr, nullptr, nullptr, nullptr, std::move(enchant));
    }
    static std::shared_ptr<EnchantData> Set(uint8_t limit, const std::vector<EnchantData::EquipData>& entries)
    {
        // The limit is independent of the number of entries: a set of limit 4 may hold three, and
        // one of limit 2 may be empty.
        auto set = std::make_shared<EnchantData>(limit);
        set->SetEquips(entries);
        return set;
    }
    static MasterItem Item(int32_t flags)
    {
        // This row is never added to Master. It can be handed to TestItemFlag directly, but a
        // lookup of item 77 by id would not find it through this helper.
        return ReadRow<MasterItem>({{"item_id", "77"}, {"flags", std::to_string(flags)}});
    }
};

TEST_F(SlotPCTest, TheDefaultWeaponFollowsTheGroupElseTheHighestParameter)
{
    struct Case {
        const char* what;
        std::optional<Job> job;
        std::optional<SlotPC::ParamArray> params;
        uint32_t weapon;
        Code highest;
    };
    // The job group decides before the parameters do: the knight has spirit 90 as its highest and
    // still gets 101, not 501. Two rows check ties, where the earlier code wins: strength 80
    // against spirit 80 gives Strength and 301, agility 50 against spirit 50 gives Agility and
    // 101.
    const Case cases[] = {
        {"knight", Job::KnightCaptain, Params(1, 2, 90), 101, Code::Spirit},
        {"striker", Job::Striker, Params(90, 2, 3), 301, Code::Agility},
        {"gunner", Job::Gunner, Params(90, 2, 3), 501, Code::Agility},
        {"farmer, strength highest", Job::FarmerAdmin, Params(40, 80, 80), 301, Code::Strength},
        {"commoner, spirit highest", Job::People, Params(40, 20, 41), 501, Code::Spirit},
        {"all zero", Job::People, Params(0, 0, 0), 101, Code::Agility},
        {"no job title, a tie of agility and spirit", std::nullopt, Params(50, 10, 50), 101, Code::Agility},
        {"no parameters", Job::People, std::nullopt, 101, Code::Agility},
    };
    for (const Case& c : cases) {
        const auto slot = Slot(1, c.job, c.params);
        EXPECT_EQ(slot->DefaultWeaponId(), c.weapon) << c.what;
        EXPECT_EQ(slot->HighestParamCode(), c.highest) << c.what;
    }
    const auto bare = Slot(1, Job::People, std::nullopt);
    EXPECT_EQ(bare->GetParam(Code::Spirit).Now, 0) << "a slot without parameters reads as zero";
    EXPECT_EQ(bare->ParamBoost(Code::Spirit), 0);
}

TEST_F(SlotPCTest, EnchantLimitsBoostsAndItemsStillOwned)
{
    // Without a set the limit is the generation clamped to 0..3, so 5 becomes 3, 2 stays 2 and -1
    // becomes 0.
    EXPECT_EQ(Slot(5, Job::People, std::nullopt)->LimitEquipEnchant(), 3);
    EXPECT_EQ(Slot(2, Job::People, std::nullopt)->LimitEquipEnchant(), 2);
    EXPECT_EQ(Slot(-1, Job::People, std::nullopt)->LimitEquipEnchant(), 0);

    // Made on first use with the generation's limit.
    const auto fresh = Slot(2, Job::People, std::nullopt);
    EXPECT_FALSE(fresh->IsEquipEnchant());
    ASSERT_NE(fresh->Enchant(), nullptr);
    EXPECT_EQ(fresh->Enchant()->LimitEquip(), 2);
    // Both calls return the same pointer, so the set is made once and then kept by the slot.
    EXPECT_EQ(fresh->Enchant(), fresh->Enchant());

    // The limit of 4 differs from the generation of 1, so a limit read from this slot shows which
    // source was used. Item 4242 has no master row, and the second entry carries the lend mark.
    const auto slot = Slot(1, Job::People, Params(10, 10, 10), nullptr,
                           Set(4, {{ItemData(Sphere, 1), false}, {ItemData(Material, 1), true}, {ItemData(4242, 1), false}}));
    EXPECT_TRUE(slot->IsEquipEnchant());
    // The spirit boost of 7.9 is cut to 7, while GetEnchantEffectValue below still returns the
    // uncut 7.9. The lent agility item counts in full, and strength has no item and stays 0.
    EXPECT_EQ(slot->ParamBoost(Code::Spirit), 7) << "cut toward zero";
    EXPECT_EQ(slot->ParamBoost(Code::Agility), 3);
    EXPECT_EQ(slot->ParamBoost(Code::Strength), 0);
    EXPECT_FLOAT_EQ(slot->GetEnchantEffectValue(ItemType::BoostSpirit), 7.9f);
    EXPECT_EQ(slot->GetEquipEnchant(1).id, Material);
    EXPECT_EQ(slot->GetEquipEnchant(1).count, 1);
    EXPECT_EQ(slot->GetEquipEnchant(2).id, 0u) << "an item without a row is gone";
    // Only offsets 0 to 2 are filled, so 9 checks that an offset past the entries gives the none
    // item instead of failing.
    EXPECT_EQ(slot->GetEquipEnchant(9).id, 0u);

    EXPECT_FALSE(slot->SetEnchant(nullptr));
    // Equality is by content, so handing the slot its own set back counts as no change.
    EXPECT_FALSE(slot->SetEnchant(slot->EnchantRecord().get())) << "an equal set";
    const EnchantData other(1);
    EXPECT_TRUE(slot->SetEnchant(&other));
    EXPECT_NE(slot->EnchantRecord().get(), &other) << "a copy is kept";
    EXPECT_EQ(slot->LimitEquipEnchant(), 1);
}

TEST_F(SlotPCTest, ItemFlagsByThePersonsAge)
{
    auto adult = AddCitizen("Ada", 0, 0, ProfileData::SexCode::Female)->Profile();
    auto child = AddCitizen("Kit")->Profile();
    adult->ImpersonationBirthdayForNewWorld(20, false);
    child->ImpersonationBirthdayForNewWorld(3, false);
    // The flag table below means nothing unless the ages 20 and 3 really land in the two groups,
    // so the test stops here if they don't.
    ASSERT_TRUE(adult->IsAdult());
    ASSERT_TRUE(child->IsChild());
    const auto grown = Slot(1, Job::People, std::nullopt, adult);
    const auto young = Slot(1, Job::Student, std::nullopt, child);
    struct Case {
        int32_t flags;
        bool adultMay;
        bool childMay;
    };
    // Gift is not an age flag and so restricts nobody, just like 0. Baby and Imu do restrict but
    // match neither person, so both are refused.
    for (const Case& c : {Case{0, true, true}, Case{static_cast<int32_t>(Flags::Gift), true, true},
                          Case{static_cast<int32_t>(Flags::Baby), false, false},
                          Case{static_cast<int32_t>(Flags::Adult), true, false},
                          Case{static_cast<int32_t>(Flags::Child), false, true},
                          Case{static_cast<int32_t>(Flags::Imu), false, false}}) {
        EXPECT_EQ(grown->TestItemFlag(Item(c.flags)), c.adultMay) << c.flags;
        EXPECT_EQ(young->TestItemFlag(Item(c.flags)), c.childMay) << c.flags;
    }
    EXPECT_FALSE(Slot(1, Job::People, std::nullopt)->TestItemFlag(Item(static_cast<int32_t>(Flags::Adult))))
        << "no profile";

    // Item 0 means no costume and needs no row, so it is accepted. SetCostume reports true for it
    // even though the worn item was 0 already: the result tells whether the item is allowed, not
    // whether anything changed.
    EXPECT_TRUE(grown->IsCanEquipCostume(0));
    EXPECT_TRUE(grown->SetCostume(0));
    EXPECT_EQ(grown->CostumeItemId(), 0u);
    EXPECT_FALSE(grown->IsCanEquipCostume(31337)) << "no row";
    EXPECT_FALSE(grown->SetCostume(31337));
    EXPECT_TRUE(grown->IsCanEquipAccessory(Sphere));
    EXPECT_FALSE(grown->IsCanEquipAccessory(31337));
    EXPECT_EQ(SlotPC().CostumeId(), 0u);
}

TEST_F(SlotPCTest, ASnapshotDropsLicencesAndLendMarksAndRoundTrips)
{
    auto man = AddCitizen("Rolf", 5);
    // The slot's generation comes from the kingdom's count and not from the citizen, so two steps
    // here lead to the 2 expected below.
    Info().IncPlayersGeneration();
    Info().IncPlayersGeneration();
    HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(Job::FarmerAdmin);
    HumanDataTestAccess::costumeData(*man) = std::make_shared<CostumeData>(5000);
    HumanDataTestAccess::talentsData(*man) = std::make_shared<NativeAbility>(NativeAbility::Talent::Lucky, NativeAbility::Talent::Spirit);
    AnimalDataTestAccess::SetParam(*man, Code::Strength, Param(120, 140, 5, 0, 0));
    // Both entries start out lent, so the loop further down proves that the mark is cleared on
    // each one and not just on the first.
    AnimalDataTestAccess::SetEnchant(*man, Set(3, {{ItemData(Sphere, 1), true}, {ItemData(Material, 2), true}}));

    const std::shared_ptr<SlotPC> slot = man->CreateSlotPC();
    EXPECT_EQ(slot->Generation(), 2);
    EXPECT_EQ(slot->CostumeItemId(), 0u) << "a costume licence is not kept";
    ASSERT_NE(slot->Costume(), nullptr);
    EXPECT_EQ(slot->GetParam(Code::Strength).Now, 120);
    EXPECT_EQ(slot->GetParam(Code::Strength).Exp, 5);
    ASSERT_NE(slot->Talent(), nullptr);
    EXPECT_EQ(slot->Talent()->talentMama(), NativeAbility::Talent::Lucky);
    ASSERT_NE(slot->PersonalityRecord(), nullptr) << "made for a citizen without one";
    EXPECT_FALSE(slot->IsHero());
    ASSERT_NE(slot->EnchantRecord(), nullptr);
    for (const EnchantData::EquipData& entry : *slot->EnchantRecord()->Equips()) {
        EXPECT_FALSE(entry.Lend) << entry.Item.id;
    }
    // The marks are dropped on the slot's copy only. Clearing them on a shared set would strip
    // them from the living citizen too.
    EXPECT_TRUE(AnimalDataTestAccess::StoredEnchant(*man)->Equips()->front().Lend) << "the citizen's own set keeps them";
    EXPECT_NE(slot->Prof(), man->Profile()) << "a copy";
    EXPECT_NE(slot->Job(), man->GetJobTitle());

    // Saving, loading and saving again must give identical bytes. This covers every stored record
    // at once, including the presence bytes of the missing ones.
    const std::vector<uint8_t> bytes = SavedRecord(*slot);
    EXPECT_EQ(ResaveRecord<SlotPC>(bytes), bytes);
    const SlotPC copy(*slot);
    EXPECT_EQ(copy.Generation(), 2);
    EXPECT_EQ(copy.CostumeItemId(), slot->CostumeItemId());
    EXPECT_EQ(copy.Prof()->Name(), "Rolf");
    EXPECT_NE(copy.Prof(), slot->Prof());
    // The sets are equal in content, and the pointer check below shows they are separate objects,
    // so editing one slot's enchantments cannot reach the other.
    EXPECT_TRUE(EnchantData::IsEqual(copy.EnchantRecord().get(), slot->EnchantRecord().get()));
    EXPECT_NE(copy.Costume(), slot->Costume());
    EXPECT_NE(copy.EnchantRecord(), slot->EnchantRecord());

    // The snapshot goes to entry 0 and the line counts one more generation.
    HumanData::SetPlayerId(man->ManId());
    man->AppendSlotPC();
    ASSERT_NE(Info().GetSlotPC(0), nullptr);
    EXPECT_EQ(Info().GetSlotPC(0)->Generation(), 2);
    EXPECT_EQ(Info().PlayersGeneration(), 3);
}

TEST_F(SlotPCTest, SlotCostumeAndEnchantByIndex)
{
    // Entry 1 holds a slot without costume or enchantments, and entry 2 is left empty, so each
    // call can be checked against a bare slot and against no slot at all.
    Info().AddSlotPC(1, Slot(1, Job::People, std::nullopt));
    EXPECT_EQ(Info().GetSlotCostumeId(1), 0u) << "no costume";
    EXPECT_EQ(Info().GetSlotCostumeId(2), 0u);
    EXPECT_EQ(Info().GetSlotEnchant(2), nullptr);
    // The slot was stored without a set, so this one is made on request, with the limit 1 taken
    // from its generation.
    ASSERT_NE(Info().GetSlotEnchant(1), nullptr);
    EXPECT_EQ(Info().GetSlotEnchant(1)->LimitEquip(), 1);

    // The flag is cleared first so that the check after the three refused calls shows that none of
    // them marks the save as changed.
    Info().SetIsChanged(false);
    EXPECT_FALSE(Info().SetSlotCostume(1, 31337));
    EXPECT_FALSE(Info().SetSlotEnchant(1, Info().GetSlotEnchant(1).get())) << "equal";
    EXPECT_FALSE(Info().SetSlotEnchant(2, Set(2, {}).get()));
    EXPECT_FALSE(Info().IsChanged());
    EXPECT_TRUE(Info().SetSlotCostume(1, 0));
    EXPECT_TRUE(Info().IsChanged());
    // Cleared again, or the flag left by the costume change would hide whether the enchant change
    // sets it.
    Info().SetIsChanged(false);
    // The temporary set dies at the end of this statement. The read of limit 2 below works because
    // the slot keeps its own copy.
    EXPECT_TRUE(Info().SetSlotEnchant(1, Set(2, {}).get()));
    EXPECT_TRUE(Info().IsChanged());
    EXPECT_EQ(Info().GetSlotEnchant(1)->LimitEquip(), 2);
}

} // namespace
} // namespace kingdom::slot_pc_test
