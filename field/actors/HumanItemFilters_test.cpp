// Tests of the citizen's picker filters, the fatigue-recovery choice and the wait that turns a meal at home into the Dinner event.
#include <gtest/gtest.h>

#include "economy/FarmData.h"
#include "field/AreaController.h"
#include "field/actors/Human.h"
#include "field/zones/ZoneFixture.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "field/zones/ZoneKinds.h"
#include "master/MasterCrop.h"
#include "master/MasterInterior.h"
#include "testing/CreatureActors.h"
#include "testing/MasterRows.h"

namespace kingdom::human_item_filters_test {
namespace {

// Checks the picker filters against hand-made item rows, and the dinner wait against frames of
// known length. ItemFilters adds items and crops chosen so that each refusal has one cause, then
// calls the filters directly. Dinner sets up a household of two at home with their actors shown,
// starts the wait on one of them and reads the save data's meal mark through Fed. Rows go in only
// after a first frame, since the starting game system resets the tables.
constexpr uint32_t Feed = 960, Wheat = 100, Bait = 7001, Basket = 7002, GoodSeed = 7003, EmptySeed = 7004,
                   FlowerSeed = 7005, Stone = 7006, Picture = 7007;
constexpr uint32_t Vegetable = 2, Flower = 3;

class ItemFilters : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        Frame(0.01f); // the game-system object starts, resetting the master tables, before rows are added
        testing::AddBagItemRow(Feed, {{"type", "Materials"}});
        testing::AddBagItemRow(Wheat, {{"type", "Materials"}});
        testing::AddBagItemRow(Bait, {{"type", "FishingBait"}});
        testing::AddBagItemRow(Basket, {{"type", "Basket"}});
        // The effect value names the crop that the seed grows into, written as text like the other
        // columns.
        testing::AddBagItemRow(GoodSeed, {{"type", "Seed"}, {"effect_value", std::to_string(Vegetable)}});
        testing::AddBagItemRow(EmptySeed, {{"type", "Seed"}, {"effect_value", "0"}});
        testing::AddBagItemRow(FlowerSeed, {{"type", "Seed"}, {"effect_value", std::to_string(Flower)}});
        // Carries the effect value of a plantable crop, so only its type can get it refused.
        testing::AddBagItemRow(Stone, {{"type", "Materials"}, {"effect_value", std::to_string(Vegetable)}});
        testing::AddBagItemRow(Picture, {{"type", "Interior"}});
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Picture)}, {"prefab", "picture"}, {"category", "Wall"}, {"date", ""}}));
        AddCrop(Vegetable, 1, "Vegetable");
        // Crop 0 really exists and suits a vegetable plot, so the refusal of EmptySeed must come
        // from the zero check and not from a missing crop.
        AddCrop(0, 1, "Vegetable");
        AddCrop(Flower, 6, "Garden");
        WorldData::SetFarmDatas(std::make_shared<FarmData>());
    }
    // Only id, stage and garden type matter to these tests; the other columns are fixed filler
    // that lets the row be read.
    static void AddCrop(uint32_t crop, uint32_t stage, const char* kind)
    {
        Master::AddCropRecord(testing::ReadRow<MasterCrop>(
            {{"crop_id", std::to_string(crop)}, {"stage_id", std::to_string(stage)}, {"name", "crop"},
             {"garden_type", kind}, {"next_stage_id", "0"}, {"item_lottery_id", "0"}, {"fail_item_lottery_id", "0"},
             {"days", "3"}, {"care", "1"}, {"fatigue", "1"}, {"model_name", "crop"}, {"date", ""}}));
    }
};

TEST_F(ItemFilters, EachPickerOffersOnlyItsItems)
{
    struct Case {
        const char* picker;
        // A plain function pointer is enough, because these filters are static and keep no state.
        bool (*filter)(const ItemData&);
        uint32_t offered, refused;
    };
    // Feed and delivery swap their items, as do bait and basket, so a filter that let its
    // partner's item through would fail.
    const Case cases[] = {
        {"feed", &Human::IsFeedFilter, Feed, Wheat},
        {"delivery", &Human::IsDeliveryFilter, Wheat, Feed},
        {"bait", &Human::IsFishingBaitFilter, Bait, Basket},
        {"fruit", &Human::IsBasketFilter, Basket, Bait},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.filter(ItemData(c.offered, 1))) << c.picker;
        EXPECT_FALSE(c.filter(ItemData(c.refused, 1))) << c.picker;
    }
}

TEST_F(ItemFilters, ASeedIsOfferedOnlyWhenItsCropMayBePlantedAndNeverWithEffectValueZero)
{
    engine::GameObject* object = engine::GameObject::Create("1");
    auto* plot = object->AddComponent<ZoneGarden>();
    plot->Initialize(1, std::make_shared<GardenData>(1, 1, GardenType::Vegetable));
    // Shows that the plot itself takes the crop, so the refusals below are the filter's answer and
    // not a plot that refuses everything.
    ASSERT_TRUE(plot->IsPlant(Vegetable)) << "an empty vegetable plot takes the vegetable";
    const auto filter = Human::SeedFilter(plot);
    EXPECT_TRUE(filter(ItemData(GoodSeed, 1)));
    EXPECT_FALSE(filter(ItemData(EmptySeed, 1))) << "effect value 0, although crop 0 grows here";
    EXPECT_FALSE(filter(ItemData(FlowerSeed, 1))) << "a flower in a vegetable plot";
    EXPECT_FALSE(filter(ItemData(Stone, 1))) << "not a seed";
    EXPECT_FALSE(filter(ItemData::None()));
    // Destroyed at once rather than at a later point, so the filter's handle is already empty on
    // the next line.
    engine::DestroyImmediate(object);
    EXPECT_FALSE(filter(ItemData(GoodSeed, 1))) << "the plot is gone";
}

TEST_F(ItemFilters, TheFurniturePickerOffersWhatFitsTheSpot)
{
    engine::GameObject* wall = engine::GameObject::Create("InteriorWall");
    wall->SetTag("InteriorWall");
    // The tag decides which zone component is attached; the cast gives null if it is not an
    // interior zone.
    auto* spot = dynamic_cast<ZoneInterior*>(ZoneKinds::Attach(*wall, WorldData::Tag::InteriorWall));
    ASSERT_NE(spot, nullptr);
    const auto filter = Human::InteriorFilter(spot);
    EXPECT_TRUE(filter(ItemData(Picture, 1)));
    EXPECT_FALSE(filter(ItemData(Basket, 1)));
}

// ---- The fatigue-recovery choice and the dinner wait ----

constexpr uint32_t Tonic = 7101;

// Player and wife share one family and one home. The move comes before she is added, and both are
// home before their actors are shown.
class Dinner : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        Frame(0.01f); // the game-system object starts, resetting the master tables, before rows are added
        testing::AddBagItemRow(Tonic, {{"type", "FatigueRecovery"}});
        engine::GameObject::Create("field")->SetTag("Field");
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F);
        home = player->HomeArea();
        ASSERT_NE(home, AreaName::unknown);
        wife = testing::AddKingdomCitizen("Ruth", 20, ProfileData::SexCode::Female, player->FamilyId());
        ASSERT_EQ(wife->HomeArea(), home);
        ComeHome(*player);
        ComeHome(*wife);
        WorldData::SaveCurrentAreaName(home);
        pc = testing::ShowActor<Human>(*player, {0, 0, 0});
        her = testing::ShowActor<Human>(*wife, {1, 0, 0});
    }
    void ComeHome(HumanData& man) { man.SetNowArea(home); }
    // Asks about the player even when his wife is the one eating: the mark made for her counts for
    // the household.
    bool Fed() const { return WorldData::SaveData()->IsEndEatEvent(player); }

    AreaController* controller = nullptr;
    AreaName home = AreaName::unknown;
    std::shared_ptr<HumanData> wife;
    Human* pc = nullptr;
    Human* her = nullptr;
};

// No frame runs between the call and the check, so the mark must be set inside beginWaitDinner
// itself.
TEST_F(Dinner, ThePlayersMealAtHomeMakesTheDinnerOnTheSameFrame)
{
    ASSERT_FALSE(Fed());
    pc->beginWaitDinner();
    EXPECT_TRUE(Fed());
}

TEST_F(Dinner, AnotherCitizensMealWaitsHalfASecondFreeOfDelay)
{
    her->beginWaitDinner();
    EXPECT_FALSE(Fed());
    // Two frames of 0.2 s make 0.4 s, short of the 0.5 s wait; the third brings 0.6 s and passes
    // it.
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_FALSE(Fed()) << "0.4 s";
    Frame(0.2f);
    EXPECT_TRUE(Fed()) << "0.6 s";
}

TEST_F(Dinner, APausedWorldHoldsTheDinnerAndSkippingTimeCancelsIt)
{
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    her->beginWaitDinner();
    // Two seconds in all, four times the wait, so only the pause can be holding the dinner back.
    for (int i = 0; i < 10; ++i) {
        Frame(0.2f);
    }
    EXPECT_FALSE(Fed()) << "held while paused";
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    Frame(0.2f); // the wait sees the pause gone and starts its half second
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_FALSE(Fed()) << "half a second free of delay first";
    // The first frame after the pause only starts the wait. The next two bring it to 0.4 s, and
    // this one to 0.6 s.
    Frame(0.2f);
    EXPECT_TRUE(Fed());

    // Another home's wait, cancelled by a time skip while held.
    WorldData::SaveData()->CleanEndEatEvent();
    // The mark from the first half must be gone, or the last check would fail whatever the second
    // wait did.
    ASSERT_FALSE(Fed());
    WorldData::PauseAllAnimals(WorldData::PauseMode::Menu);
    her->beginWaitDinner();
    Frame(0.2f);
    // The flag is up for a single frame while the pause still holds, which is enough because the
    // held wait looks at it every frame.
    WorldData::SetIsSkipping(true);
    Frame(0.2f);
    WorldData::SetIsSkipping(false);
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Menu);
    // Pause and skip are both over for two seconds here, so a wait that was merely postponed would
    // have ended and set the mark.
    for (int i = 0; i < 10; ++i) {
        Frame(0.2f);
    }
    EXPECT_FALSE(Fed()) << "the wait ended with the skip";
}

TEST_F(Dinner, NoDinnerForACitizenWhoLeftHome)
{
    her->beginWaitDinner();
    Frame(0.2f);
    // She leaves 0.2 s into the wait. The wait itself runs on, and the area check at its end turns
    // the dinner down.
    wife->SetNowArea(AreaName::area_port1);
    // One more second, so the wait has surely ended and the missing mark is a refusal, not a
    // delay.
    for (int i = 0; i < 5; ++i) {
        Frame(0.2f);
    }
    EXPECT_FALSE(Fed());
}

// One callback is used for all three choices, so the counter shows that a refused choice neither
// calls gather nor spoils the next one.
TEST_F(Dinner, TheFatigueRecoveryChoiceHandsOverOnlyAnOwnedTonic)
{
    int gathered = 0;
    const auto choose = pc->FatigueRecoverySelected([&](const ItemData& item) {
        EXPECT_EQ(item.Id(), Tonic);
        ++gathered;
    });
    // The right item with a count of zero, so only the count can refuse it.
    choose(ItemData(Tonic, 0));
    EXPECT_EQ(gathered, 0) << "none left";
    choose(ItemData(Picture, 1));
    EXPECT_EQ(gathered, 0) << "no tonic";
    player->AddItem(Tonic, 1);
    choose(ItemData(Tonic, 1));
    EXPECT_EQ(gathered, 1);
    // The callback must also have put the tonic in the player's hand, not just reported it.
    EXPECT_EQ(player->HandItem().Id(), Tonic);
}

} // namespace
} // namespace kingdom::human_item_filters_test
