// Scenario: a new guest plays into the field, settles as one of the people, its household is given a farm block and the player a carrot seed in hand, then the farm script: at the farm the player sows its nearest vegetable plot through its zone action and tends it the next day.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DayChangeAnswers.h"
#include "app/EventAnswers.h"
#include "economy/FarmData.h"
#include "economy/GardenData.h"
#include "people/HumanData.h"
#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "world/WorldData.h"

namespace kingdom {
namespace {

TEST(FarmRoadTest, ThePlayerSowsItsOwnVegetablePlotAndTendsItTheNextDay)
{
    constexpr int32_t seed = 20270101;
    engine::Random::InitState(seed);
    SCOPED_TRACE(seed);
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayNewGameRoad(fixture, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    const std::shared_ptr<FarmData>& farms = WorldData::FarmDatas();
    ASSERT_NE(farms, nullptr);
    // The first farm of area_farm1 (its vegetable block 1, its wheat block 2) becomes the household's.
    std::shared_ptr<FarmData::FarmInfo> farm;
    for (const std::shared_ptr<FarmData::FarmInfo>& f : farms->AllFarms()) {
        if (f && f->Id() == 11) {
            farm = f;
        }
    }
    ASSERT_NE(farm, nullptr);
    farm->SetOwner(player->FamilyId());
    // A traveller's field work turns into fishing: the player has settled as one of the people.
    player->SetCompany(HumanData::Group::People);
    constexpr uint32_t carrotSeed = 302;
    player->AddItem(carrotSeed, 2);
    ASSERT_TRUE(player->SetHandItem(ItemData(carrotSeed, 1), true));

    const testing::ScriptPlayer::Status status = testing::PlayDaysOnServer(
        fixture, testing::AutoplayScript("farm.txt"), {"days"}, 0.5f, 180, log, [] {
            DayChangeAnswers::Answer();
            EventAnswers::Answer();
        });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    const FarmData::GardenList* plots = farm->List(GardenType::Vegetable);
    ASSERT_NE(plots, nullptr);
    ASSERT_FALSE(plots->empty());
    // The nearest vegetable plot is the block's first soil; the others stay as they were.
    const GardenData& sown = *plots->front();
    EXPECT_EQ(sown.SoilNo(), 1);
    EXPECT_EQ(sown.CropId(), 2u) << "the carrot";
    EXPECT_EQ(sown.CarePoint(), 2) << "the first care follows the sowing at once, the second came the next day";
    for (size_t i = 1; i < plots->size(); ++i) {
        EXPECT_EQ((*plots)[i]->CropId(), 0u) << "soil " << (*plots)[i]->SoilNo();
    }
    EXPECT_EQ(player->CountItem(carrotSeed), 1) << "one seed went into the ground";
}

} // namespace
} // namespace kingdom
