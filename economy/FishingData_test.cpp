// Tests of fishing and fruit: the fish drawn once from the bait, a non-player's catch by his line tension, and the orchard's baskets.
#include "economy/FishingData.h"

#include <gtest/gtest.h>

#include "economy/FruitData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterFish.h"
#include "master/MasterFishLottery.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/citizen/NativeAbility.h"
#include "testing/MasterRows.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"

namespace kingdom::fishing_data_test {
namespace {

using Talent = NativeAbility::Talent;

constexpr uint32_t Bait = 5501;
constexpr uint32_t BaitLottery = 61;

// Each test gets a bait whose effect value names its fish lottery, so the path runs from the bag
// item to lottery 61 and then to the fish row that OnlyFish adds. The baskets need item rows as
// well, because the orchard test puts them in a citizen's bag.
class FishingTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the rows and the clock set below belong to the world
        // it prepares.
        WorldFixture::SetUp();
        testing::AddBagItemRow(Bait, {{"price", "1"}, {"type", "FishingBait"}, {"effect_value", std::to_string(BaitLottery)}});
        testing::AddBagItemRow(ItemLabel::EmptyBasket, {{"price", "1"}});
        testing::AddBagItemRow(ItemLabel::AppleBasket, {{"price", "1"}});
        // Day 3 in the morning is outside the orchard harvest; the harvest test moves the clock
        // itself.
        SetTime(3, GameDate::Hour::Morning);
    }

    void SetTime(int32_t day0, GameDate::Hour hour)
    {
        // The shared date is changed in place, so whatever reads Today() afterwards sees the new
        // day and hour.
        Info().Today()->Set(GameDate(3, day0, hour, GameDate::Koku::First).Value(), 0);
    }

    // One fish for both outcomes of the bite.
    static void OnlyFish(uint32_t hp, uint32_t tension)
    {
        Master::AddFishRecord(testing::ReadRow<MasterFish>(
            {{"fish_id", "7"}, {"hp", std::to_string(hp)}, {"tension", std::to_string(tension)}, {"item_id", "318"}}));
        // Hit becomes row 1 and Miss row 2. Both name fish 7 with the same weight, so the
        // lottery's chance cannot influence the result and only HP and tension decide.
        for (const char* attribute : {"Hit", "Miss"}) {
            Master::AddFishLotteryRecord(testing::ReadRow<MasterFishLottery>({{"id", attribute[0] == 'H' ? "1" : "2"},
                                                                              {"lottery_id", std::to_string(BaitLottery)},
                                                                              {"attribute", attribute},
                                                                              {"wait", "1"},
                                                                              {"fish_id", "7"}}));
        }
    }

    // A non-player angler whose line holds 120: 100 + (40 + 40 + 20) / 5.
    std::shared_ptr<HumanData> Angler()
    {
        auto man = AddCitizen("Finn");
        HumanDataTestAccess::talentsData(*man) = std::make_shared<NativeAbility>(Talent::Lucky, Talent::Lucky);
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Agility, AnimalData::Param(40, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Strength, AnimalData::Param(40, 255, 0, 0, 0));
        AnimalDataTestAccess::SetParam(*man, AnimalData::ParamCode::Spirit, AnimalData::Param(20, 255, 0, 0, 0));
        man->AddItem(Bait, 3);
        man->SetFishingBaitItem(Bait);
        return man;
    }
};

// With T = 120 a fish of HP 300 and tension 60 is landed, one of HP 301 is lost; no bait, no fish.
// The attempt rides in its fisher's working-motion record: it must not keep him alive, or a game that
// ends mid-cast would never free him.
TEST_F(FishingTest, AnAttemptInItsFishersRecordDoesNotKeepHimAlive)
{
    // A weak pointer watches the citizen without owning him. When the inner scope ends, both local
    // owners are gone; a strong reference from the attempt back to him would close a ring through
    // his motion record, and expired() would stay false.
    std::weak_ptr<HumanData> fisher;
    {
        auto man = std::make_shared<HumanData>(uint32_t{4242});
        auto attempt = std::make_shared<FishingData>(man);
        man->SetWorkingMotion(AnimalData::WorkingMotions::FishingStart, attempt, ActionData::ActionCode::Fishing);
        // While he lives, the attempt must still be able to reach its fisher.
        ASSERT_EQ(attempt->HumanData(), man);
        fisher = man;
    }
    EXPECT_TRUE(fisher.expired());
}

TEST_F(FishingTest, TheLineTensionDecides)
{
    auto man = Angler();
    // The limits below depend on this value, so the test stops here if the parameters no longer
    // add up to 120.
    ASSERT_EQ(man->FishingTensionMax(), 120);
    OnlyFish(300, 60);
    FishingData landed(man);
    const MasterFish* first = landed.LotteryFish();
    ASSERT_TRUE(first);
    // With the bait gone, a second draw would have no lottery to use. Getting the same pointer
    // back shows that the attempt keeps its first fish.
    man->SetFishingBaitItem(0);
    EXPECT_EQ(landed.LotteryFish(), first) << "drawn once: taking the bait away afterwards changes nothing";
    man->SetFishingBaitItem(Bait);
    EXPECT_EQ(landed.GetResult(), FishingData::Result::Success);

    OnlyFish(301, 60);
    // An attempt keeps the fish it drew, so the heavier fish needs a new FishingData.
    FishingData lost(man);
    EXPECT_EQ(lost.GetResult(), FishingData::Result::Failed);

    // Nell is given no bait, so there is no lottery to draw from: the fish is null and the result
    // is None, not Failed.
    auto empty = AddCitizen("Nell");
    FishingData none(empty);
    EXPECT_FALSE(none.LotteryFish());
    EXPECT_EQ(none.GetResult(), FishingData::Result::None);

    // Finn becomes the player only now, because the cases above need him judged as a non-player.
    // From here his result stays None until SetResult stores one.
    HumanData::SetPlayerId(man->ManId());
    FishingData mine(man);
    EXPECT_EQ(mine.GetResult(), FishingData::Result::None) << "the fishing screen reports the player's catch";
    mine.SetResult(FishingData::Result::Success);
    EXPECT_EQ(mine.GetResult(), FishingData::Result::Success);
}

// On day 21 the farmers fetch baskets in the afternoon only, one at a time, and fill them.
TEST_F(FishingTest, TheOrchardHarvest)
{
    auto farmer = AddCitizen("Fay");
    farmer->SetCompany(HumanData::Group::Farmer);
    // The day is right and the hour is wrong, so this refusal comes from the hour alone.
    SetTime(21, GameDate::Hour::Morning);
    EXPECT_FALSE(FruitData::GetBasket(farmer.get()));
    SetTime(21, GameDate::Hour::Afternoon);
    ASSERT_TRUE(FruitData::IsEnable());
    EXPECT_TRUE(FruitData::GetBasket(farmer.get()));
    EXPECT_EQ(farmer->HandItemId(), ItemLabel::EmptyBasket);
    EXPECT_FALSE(FruitData::GetBasket(farmer.get())) << "he holds one";
    // Filling swaps the baskets: the empty one leaves the bag and an apple basket takes its place.
    // The next GetBasket is therefore refused by the check for the full basket.
    EXPECT_TRUE(FruitData::GetFruit(farmer.get()));
    EXPECT_FALSE(farmer->IsHaveItem(ItemLabel::EmptyBasket));
    EXPECT_TRUE(farmer->IsHaveItem(ItemLabel::AppleBasket));
    EXPECT_FALSE(FruitData::GetBasket(farmer.get())) << "a full basket counts too";
    auto other = AddCitizen("Ann");
    // It is still harvest time and Ann was given no basket, which leaves the farmer's costume as
    // the condition she fails.
    EXPECT_FALSE(FruitData::TestGetBasket(other.get())) << "no farmer";
}

} // namespace
} // namespace kingdom::fishing_data_test
