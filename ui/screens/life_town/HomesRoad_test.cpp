// Scenario: the homes road: a player who has become one of the people and was given Suburb 1-3 sees the residents of Suburb 1-1 in the court's room list, buys the vacant Suburb 1-4 and walks in, then switches its new home into interior mode and back.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/InteriorModeController.h"
#include "people/HumanData.h"
#include "world/AchievementData.h"
#include "society/CompanyData.h"
#include "talk/TelopData.h"
#include "testing/ScriptRoad.h"
#include "testing/devserver/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/HouseListPanel.h"
#include "ui/screens/life_town/HouseMemberListPanel.h"
#include "ui/screens/life_town/InteriorModeButton.h"
#include "world/AreaData.h"
#include "world/WorldData.h"

namespace kingdom::homes_road_test {
namespace {

using enum AreaName;

TEST(HomesRoadTest, ThePlayerBuysTheVacantHouseOfTheCourtWalksInAndSwitchesToInteriorMode)
{
    SCOPED_TRACE(testing::SeedAsRoad("homes.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "arrival.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // What no flow of the game gives yet (the road's pending mark): the player has become one of the
    // people (the completion a quest reward would bring), which settles it in a free house, here
    // Suburb 1-3, next door to the vacant Suburb 1-4; and it has the money for that house.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(WorldData::Achievement()->SetComplete(AchievementData::Kind::People));
    ASSERT_FALSE(player->IsTraveler());
    ASSERT_EQ(player->HomeArea(), area_suburb1_3);
    ASSERT_TRUE(player->TestHouseMovingPrivilege());
    for (const auto& [id, man] : WorldData::Companys()->DictHumans()) {
        ASSERT_FALSE(man && man->IsLiving() && man->HomeArea() == area_suburb1_4) << "Suburb 1-4 stands empty";
    }
    const int32_t price = AreaData::HomePrice(area_suburb1_4, player);
    ASSERT_GT(price, 0);
    player->AddMoney(price + 250 - player->Money());
    ASSERT_EQ(player->Money(), price + 250);

    // What the lists showed, and whether interior mode was entered in the new home.
    std::vector<std::string> houses;
    std::vector<AreaName> residentHomes;
    bool interiorInNewHome = false;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "homes.txt", log, [&] {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        if (HouseListPanel* list = root->FindPanel<HouseListPanel>(); list && houses.empty()) {
            for (int i = 0; i < list->CellCount(); ++i) {
                HouseListCell* cell = list->Cell(i);
                houses.push_back(cell && cell->AreaNameLabel() ? cell->AreaNameLabel()->PlainText() : "?");
            }
        }
        if (HouseMemberListPanel* members = root->FindPanel<HouseMemberListPanel>(); members && residentHomes.empty()) {
            for (const auto& man : members->Humans()) {
                residentHomes.push_back(man ? man->HomeArea() : unknown);
            }
        }
        if (InteriorModeController::Instance() && WorldData::LoadCurrentAreaName() == area_suburb1_4) {
            interiorInNewHome = true;
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The court's room list named its five houses, and the first house's residents were those who live there.
    EXPECT_EQ(houses, (std::vector<std::string>{"Suburb 1-1", "Suburb 1-2", "Suburb 1-3", "Suburb 1-4", "Suburb 1-5"}));
    ASSERT_FALSE(residentHomes.empty());
    EXPECT_EQ(residentHomes, std::vector<AreaName>(residentHomes.size(), area_suburb1_1));
    // The move: the household's home is the bought house, paid in full, and the player stands in it.
    EXPECT_EQ(player->HomeArea(), area_suburb1_4);
    EXPECT_EQ(player->Money(), 250) << "the price was taken";
    EXPECT_EQ(player->NowArea(), area_suburb1_4);
    const std::optional<std::string> news = WorldData::TelopMessages() ? WorldData::TelopMessages()->GetLastMessage() : std::nullopt;
    ASSERT_TRUE(news.has_value());
    EXPECT_NE(news->find("Suburb 1-4"), std::string::npos) << *news;
    // Interior mode was entered in the new home and left again.
    EXPECT_TRUE(interiorInNewHome);
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());
    EXPECT_EQ(InteriorModeButton::PlayerPoint(), nullptr);
}

} // namespace
} // namespace kingdom::homes_road_test
