// Tests of the belongings that pass from one player character to the next: the exchange of bags, money, quest books, weapons and ceilings, the take-offs, the spheres and the worn items marked as gifts.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/AchievementData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::human_data_swap_bag_test {
namespace {

using Access = HumanDataTestAccess;
using Sex = ProfileData::SexCode;

constexpr uint32_t Apple = 10;
constexpr uint32_t Bread = 11;
constexpr uint32_t Fish = 12;
constexpr uint32_t SphereA = 9001;
constexpr uint32_t SphereB = 9002;
// This row also boosts a value, but its attribute is Enchant and not Sphere, so RemoveSphereAll
// has to leave it in place.
constexpr uint32_t Material = 9003;
constexpr uint32_t Plain = 6001;        // an ordinary costume
constexpr uint32_t KnightLicence = 5007; // a licence costume
constexpr uint32_t Glasses = 7001;

// Supplies two grown men, oldPC and newPC, and the item rows they need. The new one is already the
// player when a test starts, as SwapBagPC moves the player id by itself.
class HumanDataSwapBagTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The master tables are shared by the whole program. They are emptied before the rows are
        // added, so that rows from an earlier test cannot mix in.
        Master::Initialize();
        CostumeData::ResetResource();
        for (uint32_t id : {Apple, Bread, Fish}) {
            testing::AddBagItemRow(id, engine::JsonValue::object());
        }
        for (uint32_t id : {SphereA, SphereB}) {
            Master::AddItemRecord(testing::ReadRow<MasterItem>(
                {{"item_id", std::to_string(id)}, {"type", "BoostAgility"}, {"attribute", "Sphere"}, {"effect_value", "5"}}));
        }
        Master::AddItemRecord(testing::ReadRow<MasterItem>(
            {{"item_id", std::to_string(Material)}, {"type", "BoostStrength"}, {"attribute", "Enchant"}, {"effect_value", "5"}}));
        // The item and the costume are separate rows: item 6001 refers to costume 50, and the
        // licence item below refers to costume 13.
        testing::AddCostumeItemRow(Plain, 50, 50);
        testing::AddCostumeRow(50, "AdultMale");
        testing::AddCostumeItemRow(KnightLicence, 13, 13);
        testing::AddCostumeRow(13, "AdultMale", "Knight", 32);
        // The effect value 1 leads from the glasses item to accessory row 1, which gives the Glass
        // slot.
        testing::AddBagItemRow(Glasses, {{"type", "Accessory"}, {"effect_value", "1"}});
        testing::AddAccessoryRow(1, "Glass");
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        AnimalData::ResetClassState();

        oldPC = testing::AddKingdomCitizen("Olaf", 20, Sex::Male);
        newPC = testing::AddKingdomCitizen("Nils", 20, Sex::Male);
        Info().SetPlayerId(newPC->ManId());
    }

    // The shared tables are cleared here too, so that the rows of this fixture do not reach tests
    // that run later.
    void TearDown() override
    {
        Master::Initialize();
        CostumeData::ResetResource();
        WorldFixture::TearDown();
    }

    // The set is built by hand, without taking the items from a bag. A sphere later counted in a
    // bag must therefore have come from a take-off.
    static std::shared_ptr<EnchantData> Spheres(const std::vector<uint32_t>& items)
    {
        auto set = std::make_shared<EnchantData>(5);
        std::vector<EnchantData::EquipData> list;
        for (uint32_t id : items) {
            list.push_back({ItemData(id, 1), false});
        }
        set->SetEquips(list);
        return set;
    }
    // A set without a list reads as empty. The citizen must have an enchant set, since the pointer
    // is followed unchecked.
    static std::vector<uint32_t> EquippedIds(const HumanData& man)
    {
        std::vector<uint32_t> ids;
        for (const EnchantData::EquipData& entry : man.Enchant()->Equips().value_or(std::vector<EnchantData::EquipData>{})) {
            ids.push_back(entry.Item.id);
        }
        return ids;
    }
    // The ids come in bag order and without counts, so a test can check places as well as
    // contents.
    static std::vector<uint32_t> BagIds(const HumanData& man)
    {
        std::vector<uint32_t> ids;
        for (const ItemData& item : man.bagItemList()) {
            ids.push_back(item.id);
        }
        return ids;
    }
    static int32_t Max(const HumanData& man, AnimalData::ParamCode code) { return man.GetParam(code).Max; }

    std::shared_ptr<HumanData> oldPC;
    std::shared_ptr<HumanData> newPC;
};

TEST_F(HumanDataSwapBagTest, EverySphereComesOffEvenSideBySideAndMaterialsStay)
{
    // Taking off an entry moves the later ones up. Place 0 gives up SphereA and then SphereB,
    // Material stays there, and place 1 gives up the last SphereA. Stepping on after a removal
    // would skip SphereB.
    AnimalDataTestAccess::SetEnchant(*oldPC, Spheres({SphereA, SphereB, Material, SphereA}));
    oldPC->RemoveSphereAll();
    EXPECT_EQ(EquippedIds(*oldPC), std::vector<uint32_t>{Material});
    EXPECT_EQ(oldPC->CountItem(SphereA), 2);
    EXPECT_EQ(oldPC->CountItem(SphereB), 1);

    // Nothing to take off, and a set without a list, change nothing.
    oldPC->RemoveSphereAll();
    EXPECT_EQ(EquippedIds(*oldPC), std::vector<uint32_t>{Material});
    auto empty = std::make_shared<EnchantData>(3);
    empty->SetEquips(std::nullopt);
    AnimalDataTestAccess::SetEnchant(*newPC, empty);
    newPC->RemoveSphereAll();
    EXPECT_EQ(newPC->CountItem(SphereA), 0);
}

TEST_F(HumanDataSwapBagTest, TheNewPlayerTakesOverTheBagInItsOrderMoneyQuestsAndWeapon)
{
    oldPC->AddItem(Fish, 3);
    oldPC->AddItem(Apple, 2);
    oldPC->AddItem(Bread, 1);
    // The bag was Fish, Apple, Bread; now the middle place is free. That free place is part of
    // what has to be handed over.
    oldPC->AddItem(Apple, -2); // the next new item takes the apple's place
    oldPC->SetFatigueRecoveryItem(Bread);
    newPC->AddItem(Apple, 7);
    oldPC->SetMoney(500);
    newPC->SetMoney(20);
    Access::questData(*oldPC).emplace();
    Access::questData(*newPC).reset();
    AnimalDataTestAccess::SetEquipWeapon(*oldPC, WeaponData(77, 0, 0));
    AnimalDataTestAccess::SetEquipSkills(*oldPC, std::vector<SkillData>{SkillData()});

    // With both collecting flags off, items held in the hand slots are still put away on both
    // sides before the bags change owners.
    newPC->SwapBagPC(oldPC, false, false, false);

    EXPECT_EQ(BagIds(*newPC), (std::vector<uint32_t>{Fish, Bread}));
    EXPECT_EQ(BagIds(*oldPC), std::vector<uint32_t>{Apple});
    EXPECT_EQ(oldPC->FatigueRecoveryItemId(), 0u) << "equipped items are put away first";
    EXPECT_EQ(newPC->FatigueRecoveryItemId(), 0u);
    EXPECT_TRUE(newPC->EquipItems()) << "the old character's slots came along";
    EXPECT_FALSE(oldPC->EquipItems());
    newPC->AddItem(Apple, 1);
    // The apple fills the gap between fish and bread. Had the list of free places stayed behind,
    // it would not land there.
    EXPECT_EQ(BagIds(*newPC), (std::vector<uint32_t>{Fish, Apple, Bread})) << "the free place travelled with the bag";
    EXPECT_EQ(newPC->Money(), 500);
    EXPECT_EQ(oldPC->Money(), 20);
    EXPECT_NE(newPC->Quests(), nullptr);
    EXPECT_EQ(oldPC->Quests(), nullptr);
    EXPECT_EQ(newPC->EquipWeapon().WeaponId(), 77u);
    // The weapon and skills are moved, not exchanged: the old character ends with none, unlike the
    // money and the bag, which go both ways.
    EXPECT_FALSE(oldPC->EquipWeapon().IsExist());
    ASSERT_TRUE(newPC->EquipSkills());
    EXPECT_EQ(newPC->EquipSkills()->size(), 1u);
    EXPECT_FALSE(oldPC->EquipSkills());
    // During the swap the player id passes to the old character for his take-offs and then back,
    // so it must end at the new one.
    EXPECT_EQ(HumanData::PlayerId(), newPC->ManId());
}

TEST_F(HumanDataSwapBagTest, CeilingsAreExchangedOnlyWithMaxParamOtherwiseAGenerationIsCompleted)
{
    using Code = AnimalData::ParamCode;
    for (const bool maxParam : {false, true}) {
        // A completed achievement would still be completed in the second pass, so each pass starts
        // with fresh data.
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        AnimalDataTestAccess::SetParam(*oldPC, Code::Agility, AnimalData::Param(100, 150, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*newPC, Code::Agility, AnimalData::Param(90, 120, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*oldPC, Code::Spirit, AnimalData::Param(100, 140, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*newPC, Code::Spirit, AnimalData::Param(90, 130, 0, 0, 0));
        newPC->SwapBagPC(oldPC, maxParam, true, true);
        // Agility starts with ceilings of 150 for the old and 120 for the new character. They
        // change places with maxParam; otherwise both stay and Generation is completed.
        EXPECT_EQ(Max(*newPC, Code::Agility), maxParam ? 150 : 120) << maxParam;
        EXPECT_EQ(Max(*oldPC, Code::Agility), maxParam ? 120 : 150) << maxParam;
        EXPECT_EQ(Max(*newPC, Code::Spirit), maxParam ? 140 : 130) << maxParam;
        EXPECT_EQ(newPC->GetParam(Code::Agility).Now, 90) << "levels stay";
        EXPECT_EQ(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Generation), !maxParam) << maxParam;
    }
}

TEST_F(HumanDataSwapBagTest, TheOldCharacterTakesOffALicenceAlwaysAndTheRestOnlyWhenCollected)
{
    struct Case {
        bool collectOld;
        uint32_t costume;
        bool costumeOff;
        bool backInOldBag; // what the old character took off went into the bag it had then
    };
    // A licence costume comes off in both rows but does not return to the bag. The plain one comes
    // off only when collecting and is then in the bag that passes on.
    const Case cases[] = {
        {false, KnightLicence, true, false},
        {false, Plain, false, false},
        {true, Plain, true, true},
        {true, KnightLicence, true, false},
    };
    for (const Case& c : cases) {
        oldPC->AddItem(c.costume, 1);
        // Wearing takes the item out of the bag, so a count of 1 after the swap means that it was
        // taken off and put back.
        ASSERT_TRUE(oldPC->SetCostume(c.costume));
        oldPC->AddItem(Glasses, 1);
        ASSERT_TRUE(oldPC->SetAccessory(AccessoryType::Glass, Glasses, false));
        AnimalDataTestAccess::SetEnchant(*oldPC, Spheres({SphereA}));

        newPC->SwapBagPC(oldPC, true, c.collectOld, false);
        const uint32_t worn = oldPC->CurrentCostumeItemId();
        EXPECT_EQ(worn == 0, c.costumeOff) << c.collectOld << " " << c.costume;
        EXPECT_EQ(oldPC->IsEquipGlass(), !c.collectOld) << c.collectOld;
        EXPECT_EQ(EquippedIds(*oldPC).empty(), c.collectOld) << c.collectOld;
        // The old character's bag went to the new player after the take-offs.
        EXPECT_EQ(newPC->CountItem(c.costume), c.backInOldBag ? 1 : 0) << c.collectOld << " " << c.costume;
        EXPECT_EQ(newPC->CountItem(Glasses), c.collectOld ? 1 : 0) << c.collectOld;
        EXPECT_EQ(newPC->CountItem(SphereA), c.collectOld ? 1 : 0) << c.collectOld;

        oldPC->cancelCostume();
        oldPC->RemoveAccessoryAll();
        // The swap leaves items with both men, which would spoil the counts of the next row. The
        // bags are emptied directly, so their caches have to be rebuilt afterwards.
        Access::bagItems(*oldPC).reset();
        Access::bagItems(*newPC).reset();
        oldPC->RefreshBagCache(true);
        newPC->RefreshBagCache(true);
    }
}

TEST_F(HumanDataSwapBagTest, NothingHappensWithoutAnOldCharacter)
{
    newPC->AddItem(Apple, 2);
    newPC->SetMoney(30);
    // The missing old character ends the call before anything else, so the new one does not even
    // take off his own things, although collecting is asked for.
    newPC->SwapBagPC(nullptr, false, true, true);
    EXPECT_EQ(newPC->CountItem(Apple), 2);
    EXPECT_EQ(newPC->Money(), 30);
}

TEST_F(HumanDataSwapBagTest, WornItemsAreMarkedAsGifts)
{
    oldPC->AddItem(Plain, 1);
    ASSERT_TRUE(oldPC->SetCostume(Plain));
    oldPC->AddItem(Glasses, 1);
    ASSERT_TRUE(oldPC->SetAccessory(AccessoryType::Glass, Glasses, false));
    // Each slot is marked on its own and only when something is worn there, so the three empty
    // slots stay unmarked.
    oldPC->EquipMarkPC5697();
    EXPECT_TRUE(oldPC->IsGaveCostume());
    EXPECT_TRUE(oldPC->IsGaveGlass());
    EXPECT_FALSE(oldPC->IsGaveShoulder());
    EXPECT_FALSE(oldPC->IsGaveHead());
    EXPECT_FALSE(oldPC->IsGaveHip());
}

} // namespace
} // namespace kingdom::human_data_swap_bag_test
