// Scenario: the homes road: a newly arrived traveller takes the welcome gifts, settles through the registration quest and is given Suburb 2-2, sees the residents of Suburb 1-1 in the Suburb 1 court's room list, buys the vacant Suburb 1-4 from its row and walks in, then switches its new home into interior mode and back.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/InteriorModeController.h"
#include "people/citizen/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "world/AchievementData.h"
#include "society/CompanyData.h"
#include "talk/TelopData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/houses/HouseListPanel.h"
#include "ui/screens/life_town/houses/HouseMemberListPanel.h"
#include "ui/screens/life_town/houses/InteriorModeButton.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::homes_road_test {
namespace {

using enum AreaName;

// The development server's registration quest, which makes a traveller one of the people.
constexpr uint32_t SettleQuestId = 3710;

TEST(HomesRoadTest, ThePlayerBuysTheVacantHouseOfTheCourtWalksInAndSwitchesToInteriorMode)
{
    SCOPED_TRACE(testing::SeedAsRoad("homes.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // What the lists showed, whether interior mode was entered in the new home, and the player's
    // settling: a traveller first, then a resident of the house it was given, with the money it had
    // when the court's list opened.
    std::vector<std::string> houses;
    std::vector<AreaName> residentHomes;
    bool interiorInNewHome = false;
    bool wasTraveler = false;
    std::optional<AreaName> givenHome;
    std::optional<int32_t> moneyAtList;
    int32_t price = 0;
    bool vacantAtList = true;
    HumanData* player = nullptr;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "homes.txt", log, [&] {
        if (HumanData* now = WorldData::PlayerData()) {
            player = now;
            wasTraveler = wasTraveler || now->IsTraveler();
            if (!givenHome && wasTraveler && !now->IsTraveler()) {
                givenHome = now->HomeArea();
            }
        }
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return;
        }
        if (HouseListPanel* list = root->FindPanel<HouseListPanel>(); list && houses.empty()) {
            moneyAtList = player ? std::optional<int32_t>(player->Money()) : std::nullopt;
            price = AreaData::HomePrice(area_suburb1_4, player);
            for (const auto& [id, man] : WorldData::Companys()->DictHumans()) {
                vacantAtList = vacantAtList && !(man && man->IsLiving() && man->HomeArea() == area_suburb1_4);
            }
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
    ASSERT_NE(player, nullptr);

    // The registration quest made the arrived traveller one of the people, settled in a free house
    // (which one depends on the seeded town), and its grant paid for the vacant Suburb 1-4.
    EXPECT_TRUE(wasTraveler);
    EXPECT_FALSE(player->IsTraveler());
    ASSERT_TRUE(givenHome.has_value());
    EXPECT_NE(*givenHome, area_suburb1_4);
    EXPECT_NE(*givenHome, unknown);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::People));
    EXPECT_TRUE(player->IsCompletedQuest(SettleQuestId, true));
    ASSERT_TRUE(moneyAtList.has_value());
    EXPECT_TRUE(vacantAtList) << "Suburb 1-4 stood empty";
    ASSERT_GT(price, 0);
    EXPECT_GE(*moneyAtList, price);

    // The court's room list named its five houses, and the first house's residents were those who live there.
    EXPECT_EQ(houses, (std::vector<std::string>{"Suburb 1-1", "Suburb 1-2", "Suburb 1-3", "Suburb 1-4", "Suburb 1-5"}));
    ASSERT_FALSE(residentHomes.empty());
    EXPECT_EQ(residentHomes, std::vector<AreaName>(residentHomes.size(), area_suburb1_1));
    // The move: the household's home is the bought house, paid in full, and the player stands in it.
    EXPECT_EQ(player->HomeArea(), area_suburb1_4);
    EXPECT_EQ(player->Money(), *moneyAtList - price) << "the price was taken";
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
