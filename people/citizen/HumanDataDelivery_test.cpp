// Tests of deliveries (outputs, point types, short stacks), the farm errand by option word, and items at the stack limit going to the ground only.
#include "people/citizen/HumanDataDelivery.h"

#include <gtest/gtest.h>

#include "economy/DropData.h"
#include "economy/ItemLabel.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "society/CompanyData.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::human_data_delivery_test {
namespace {

using Code = ActionData::ActionCode;
using Tag = WorldData::Tag;

// The jar type lives in the row added in SetUp, not in this id; the tests pick this number freely
// and only need the same one in the row and in the bag.
constexpr uint32_t Jar2Item = 1012;
constexpr uint32_t CostItem = 5201;

// Gives the tests an empty kingdom with one citizen, Dale, and just the item rows that deliveries
// read. Rows differ in point_type: "Delivery" lets a stack leave the bag for points, while "Cost"
// does not.
class DeliveryTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20241290);
        WorldData::InitializeDrops();
        // Both ores need the Delivery type, or they would stay in the bag and no pairing could be
        // seen.
        for (uint32_t ore : {700u, 701u}) {
            testing::AddBagItemRow(ore, {{"price", "10"}, {"point_type", "Delivery"}, {"point", "10"}});
        }
        // Goods that come back or steer an errand need a row of their own, but no point_type,
        // because no test hands them in.
        for (uint32_t out : {720u, 721u, 1054u, 1055u, 1056u, 1057u, ItemLabel::LadaGrass, ItemLabel::Cheese1,
                             ItemLabel::LadaMilkLow, ItemLabel::LadaPooh}) {
            testing::AddBagItemRow(out, {{"price", "10"}});
        }
        testing::AddBagItemRow(Jar2Item, {{"price", "10"}, {"type", "Jar2"}, {"point_type", "Delivery"}, {"point", "5"}});
        // The counterpart of the ores: it has points too, but of another type, so it shows that
        // the type decides and not the points.
        testing::AddBagItemRow(CostItem, {{"price", "10"}, {"point_type", "Cost"}, {"point", "5"}});
        SetDay(3, GameDate::Hour::Morning);
        man = testing::AddKingdomCitizen("Dale", 25, ProfileData::SexCode::Male);
        // The same area in which the farm errand test drops the dung, so that it lies where he
        // stands.
        AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_farm3));
        HumanDataTestAccess::jobPoint(*man) = EarnedPoints(0, 0);
    }
    // Moves the calendar within year 3 and at the first koku, so that tests differ by day and hour
    // alone.
    static void SetDay(int32_t day, GameDate::Hour hour)
    {
        WorldData::SaveData()->Today()->Set(GameDate(3, day, hour, GameDate::Koku::First).Value(), 0);
    }
    // A citizen without an action reads as None, so the expectations can compare codes without a
    // null check.
    Code Planned() const { return man->GetActionData() ? man->GetActionData()->Action() : Code::None; }

    std::shared_ptr<HumanData> man;
};

// The smaller ore count becomes 721 and the difference becomes 720: 3 and 5 give 3 pairs and 2
// left over, 6 and 1 give 1 pair and 5 left over. With 4 and 4 nothing is left over, and no empty
// 720 stack may appear.
TEST_F(DeliveryTest, BlastFurnacePairsOre)
{
    struct Case {
        int32_t ore700, ore701;
        std::vector<std::pair<uint32_t, int32_t>> out;
    };
    const Case cases[] = {{3, 5, {{721, 3}, {720, 2}}}, {4, 4, {{721, 4}}}, {6, 1, {{721, 1}, {720, 5}}}};
    for (const Case& c : cases) {
        // The same citizen serves all three cases, so the products of the case before are taken
        // out first; otherwise the bag counts below would add up across cases.
        for (uint32_t id : {720u, 721u}) {
            man->AddItem(id, -man->CountItem(id));
        }
        man->AddItem(700, c.ore700);
        man->AddItem(701, c.ore701);
        const auto result = man->ItemDelivery(Tag::BlastFurnace);
        ASSERT_TRUE(result && result->ListOutput());
        // Flattened to id and count so that one comparison covers the amounts, the number of
        // stacks and their order, 721 before 720.
        std::vector<std::pair<uint32_t, int32_t>> got;
        for (const ItemData& stack : *result->ListOutput()) {
            got.emplace_back(stack.Id(), stack.Count());
        }
        EXPECT_EQ(got, c.out) << c.ore700 << " + " << c.ore701;
        EXPECT_EQ(man->CountItem(700), 0);
        EXPECT_EQ(man->CountItem(701), 0);
        // The result is more than a report: the products must be in the bag as well.
        for (const auto& [id, count] : c.out) {
            EXPECT_EQ(man->CountItem(id), count);
        }
    }
}

// Three jars become six perfumes in a single stack. Which of the four perfumes comes out is left
// open, so the test checks the id range 1054 to 1057 and then uses the id it got.
TEST_F(DeliveryTest, PerfumeJarsComeBackDoubled)
{
    man->AddItem(Jar2Item, 3);
    const auto result = man->ItemDelivery(Tag::ExtractPerfume);
    ASSERT_TRUE(result && result->ListOutput());
    ASSERT_EQ(result->ListOutput()->size(), 1u);
    const ItemData& perfume = result->ListOutput()->front();
    EXPECT_GE(perfume.Id(), 1054u);
    EXPECT_LE(perfume.Id(), 1057u);
    EXPECT_EQ(perfume.Count(), 6);
    EXPECT_EQ(man->CountItem(Jar2Item), 0);
    EXPECT_EQ(man->CountItem(perfume.Id()), 6);
}

TEST_F(DeliveryTest, OtherPointTypesStayAndShortStacksDeliverNothing)
{
    man->AddItem(700, 2);
    man->AddItem(CostItem, 1);
    // Built directly instead of through ItemDelivery, so that the test chooses the offered stacks
    // itself and can include one that is not delivered for job points.
    HumanData::ResultDelivery done(man.get(), {ItemData(700, 2), ItemData(CostItem, 1)}, Tag::Delivery);
    ASSERT_TRUE(done.ListOutput());
    // An empty list is not the same as none: the delivery took place, but nothing came back.
    EXPECT_TRUE(done.ListOutput()->empty()) << "no ore pairs at the delivery box";
    EXPECT_EQ(man->CountItem(700), 0);
    EXPECT_EQ(man->CountItem(CostItem), 1);
    // The exact sum is left open because the parliament's policy can raise it.
    EXPECT_GT(done.Point(), 0);

    man->AddItem(700, 1);
    // The bag now holds one 700 and one CostItem. The 700 would be covered, but two CostItem are
    // offered, and that shortage alone stops the whole delivery, even though the item would not
    // have left the bag anyway.
    HumanData::ResultDelivery shortStack(man.get(), {ItemData(700, 1), ItemData(CostItem, 2)}, Tag::BlastFurnace);
    EXPECT_FALSE(shortStack.ListOutput());
    EXPECT_EQ(shortStack.Point(), 0);
    EXPECT_EQ(man->CountItem(700), 1) << "nothing leaves the bag when any stack is short";
    // ItemDelivery answers with null here although the bag still holds both items, so callers must
    // test the pointer before they ask for the output.
    EXPECT_EQ(man->ItemDelivery(Tag::Kitchen), nullptr);
}

TEST_F(DeliveryTest, FarmersWalkToTheirDelivery)
{
    HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Farmer);
    AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_workshop_f));
    SetDay(4, GameDate::Hour::Morning);
    ASSERT_TRUE(man->StartDelivery(AreaName::area_workshop_f));
    EXPECT_EQ(Planned(), Code::MatureCheese) << "the cheese workshop even on day 4";
    // An area without a delivery is refused by the return value, so callers can fall back to
    // something else.
    EXPECT_FALSE(man->StartDelivery(AreaName::unknown));
}

TEST_F(DeliveryTest, FarmErrandByOptionWord)
{
    HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::Farmer);
    // With fodder grass the ranch errand feeds the shed, even with dung lying here.
    man->AddItem(ItemLabel::LadaGrass, 1);
    // Placed in the farmer's own area, one step away from the origin on two axes.
    const GamePoint dung(AreaName::area_farm3, {1.0f, 0.0f, 1.0f}, {});
    ASSERT_TRUE(WorldData::DropData()->Drop(nullptr, &dung, ItemLabel::LadaPooh, DropData::Kind::Poo));
    ASSERT_TRUE(man->StartFarmMove("Lada"));
    EXPECT_EQ(Planned(), Code::Shed);
    // Without it the dung comes first.
    man->AddItem(ItemLabel::LadaGrass, -1);
    // Taking the grass away is the one change since the first call, so the different plan comes
    // from the bag.
    ASSERT_TRUE(man->StartFarmMove("Lada"));
    EXPECT_EQ(Planned(), Code::CleanPoo);
    // Cheese in the evening without cheese or milk, and a word that is no option: field work.
    SetDay(3, GameDate::Hour::Evening);
    // "Tropic" is the start of the real option "Tropical" used below, which shows that the word
    // must match in full.
    for (const char* word : {"Cheese", "Tropic", ""}) {
        ASSERT_TRUE(man->StartFarmMove(std::string(word)));
        // Field work may be either crop, so both codes are accepted.
        EXPECT_TRUE(Planned() == Code::Wheat || Planned() == Code::Vegetable) << word;
    }
    // Still evening: one cheese in the bag is enough to turn the same word from field work into
    // cheese work.
    man->AddItem(ItemLabel::Cheese1, 1);
    ASSERT_TRUE(man->StartFarmMove("Cheese"));
    EXPECT_EQ(Planned(), Code::MatureCheese);
    ASSERT_TRUE(man->StartFarmMove("Tropical"));
    EXPECT_EQ(Planned(), Code::Tropical);
}

// The return value of AddItemOrDrop tells where the piece went: true for the ground, false for the
// bag. At 999 pieces one more is dropped; 721 has room, so two go into the bag and, with the last
// argument true, into the hand.
TEST_F(DeliveryTest, AtTheStackLimitTheItemGoesToTheGroundOnly)
{
    man->AddItem(720, 999);
    ASSERT_TRUE(man->IsLimitStackItem(720, 1));
    // Counted after the bag is filled, so that the difference comes from AddItemOrDrop.
    const size_t before = WorldData::DropData()->ListDrops().size();
    EXPECT_TRUE(man->AddItemOrDrop(ItemData(720, 1), false));
    EXPECT_EQ(man->CountItem(720), 999) << "one piece on the ground, the bag as full as before";
    EXPECT_EQ(WorldData::DropData()->ListDrops().size(), before + 1);
    EXPECT_FALSE(man->AddItemOrDrop(ItemData(721, 2), true));
    EXPECT_EQ(man->CountItem(721), 2);
    EXPECT_EQ(man->HandItemId(), 721u);
    EXPECT_EQ(WorldData::DropData()->ListDrops().size(), before + 1);
}

TEST_F(DeliveryTest, OffersFromTheBag)
{
    // Gentle 2 and diligence 3: v = 260 + r, always Low.
    HumanDataTestAccess::Mood(*man, 1, 3, 2, {});
    EXPECT_TRUE(man->IsSaleTravelGiftLow());
    // The mood now points to the other answer, yet the earlier draw stands until ClearTravelGifts,
    // after which the new mood gives High.
    HumanDataTestAccess::Mood(*man, 1, 0, 0, {});
    EXPECT_TRUE(man->IsSaleTravelGiftLow()) << "drawn once";
    man->ClearTravelGifts();
    EXPECT_TRUE(man->IsSaleTravelGiftHigh());
    // The flags value 8 is what sets this row apart from the next two, and it makes the item count
    // as lunch.
    testing::AddBagItemRow(1300, {{"price", "20"}, {"type", "Food"}, {"flags", "8"}});
    testing::AddBagItemRow(1301, {{"price", "20"}, {"type", "Food"}});
    testing::AddBagItemRow(1302, {{"price", "20"}, {"type", "Food"}});
    for (uint32_t id : {1300u, 1301u, 1302u}) {
        man->AddItem(id, 1);
    }
    // Three foods give the indices 0 to 2; an index past the end yields null instead of failing.
    EXPECT_EQ(man->GetPickupFood(5, nullptr), nullptr);
    ASSERT_NE(man->GetPickupFood(2, nullptr), nullptr);
    // 1300 went into the bag first but is offered at index 2, behind the foods that are not lunch.
    EXPECT_EQ(man->GetPickupFood(2, nullptr)->Id(), 1300u) << "the lunch comes last";
    ASSERT_NE(man->GetPickupLunch(0, nullptr), nullptr);
    EXPECT_EQ(man->GetPickupLunch(0, nullptr)->Id(), 1300u);
    EXPECT_EQ(man->GetPickupLunch(1, nullptr), nullptr);
    ASSERT_NE(man->PickupTravelGift(0), nullptr);
    EXPECT_FALSE(man->IsHavePickupSweets());
    // The list stays until cleared.
    man->SetHandItem(1302, true);
    // Two foods are left in the bag, yet index 2 is still answered below, because the list was
    // built before this removal.
    man->AddItem(1301, -1);
    EXPECT_NE(man->GetPickupFood(2, nullptr), nullptr);
    man->ClearAllGiftList();
    ASSERT_NE(man->GetPickupFood(0, nullptr), nullptr);
    EXPECT_EQ(man->GetPickupFood(0, nullptr)->Id(), 1302u) << "the held item first";
    // After the rebuild the list is 1302 and then 1300, so index 2 no longer exists.
    EXPECT_EQ(man->GetPickupFood(2, nullptr), nullptr);
}

} // namespace
} // namespace kingdom::human_data_delivery_test
