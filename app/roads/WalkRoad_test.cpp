// Scenario: the walking road: a new guest walks from the port through the town's exits and back, each exit leading to the area the link table names at its number, then out to a knights' dungeon, whose refusal offers the licence shop.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemText.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "economy/ShopData.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/areas/AreaData.h"
#include "world/areas/LinkAreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::walk_road_test {
namespace {

// The exit numbers the road walks through, in order ("act at ExitN" lines).
std::vector<int> ExitsWalked(const std::vector<std::string>& lines)
{
    std::vector<int> exits;
    for (const std::string& line : lines) {
        constexpr std::string_view step = "act at Exit";
        if (line.rfind(step, 0) == 0) {
            exits.push_back(std::stoi(line.substr(step.size())));
        }
    }
    return exits;
}

// The first open stacked panel carrying the component T, or null.
template <class T>
const T* OpenPanel()
{
    const AbstractRoot* root = AbstractRoot::Find();
    return root ? root->FindPanel<T>() : nullptr;
}

std::string Names(const std::vector<AreaName>& areas)
{
    std::ostringstream text;
    for (AreaName area : areas) {
        text << EnumUtility::ToString(area) << " ";
    }
    return text.str();
}

TEST(WalkRoadTest, EachExitLeadsToTheLinkedAreaAndTheKnightsDungeonOffersTheLicenceShop)
{
    SCOPED_TRACE(testing::SeedAsRoad("walk.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    std::vector<AreaName> visited;
    std::optional<std::string> refusal;
    std::vector<std::string> refusalButtons;
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "walk.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        if (!player || !testing::Logged(log, "step 1: include arrival.txt: ok")) {
            return;
        }
        if (visited.empty() || visited.back() != player->NowArea()) {
            visited.push_back(player->NowArea());
        }
        if (const AlertPanel* alert = OpenPanel<AlertPanel>();
            alert && !refusal && alert->TitleText() == SystemTextExt::GetText(SystemText::DungeonCannotExplore)) {
            refusal = alert->MessageText();
            for (const AlertPanel::ButtonParam& button : alert->ButtonParams()) {
                refusalButtons.push_back(button.ButtonText);
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    // The areas the link table names, exit by exit, from the port; the last exit is a dungeon's.
    std::vector<AreaName> expected{AreaName::area_port1};
    AreaName dungeon = AreaName::unknown;
    for (int exit : ExitsWalked(testing::AutoplayScript("walk.txt"))) {
        const std::vector<AreaName>* links = LinkAreaData::GetAdjoin(expected.back());
        ASSERT_NE(links, nullptr) << EnumUtility::ToString(expected.back());
        ASSERT_LE(static_cast<size_t>(exit), links->size()) << EnumUtility::ToString(expected.back()) << " Exit" << exit;
        const AreaName next = (*links)[static_cast<size_t>(exit - 1)];
        if (AreaData::IsDungeon(next)) {
            dungeon = next;
            break;
        }
        expected.push_back(next);
    }
    EXPECT_EQ(visited, expected) << "walked: " << Names(visited) << "\nlinked: " << Names(expected);

    // The dungeon behind the last exit takes knights only; the new guest stays before it.
    ASSERT_EQ(dungeon, AreaName::dungeon_2_m);
    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(AreaData::TestDungeonLicense(player, dungeon, false, false));
    EXPECT_EQ(player->NowArea(), AreaName::area_forest2_m);
    ASSERT_TRUE(refusal) << "no refusal alert";
    EXPECT_NE(refusal->find(AreaData::GetDungeonLicenseText(dungeon).value_or("?")), std::string::npos) << *refusal;
    EXPECT_EQ(refusalButtons, (std::vector<std::string>{SystemTextExt::GetText(SystemText::OK).value_or(""),
                                                         SystemTextExt::GetText(SystemText::Shop).value_or("")}));

    // The Shop button opened the licence shop: its article's purchase.
    const ShopBuyConfirmPanel* shop = OpenPanel<ShopBuyConfirmPanel>();
    ASSERT_NE(shop, nullptr) << testing::RoadEnd(log);
    ASSERT_NE(shop->Shop(), nullptr);
    EXPECT_EQ(static_cast<uint32_t>(shop->Shop()->ShopNo()), ShopData::LicenseCostumeChargesShopId);
}

} // namespace
} // namespace kingdom::walk_road_test
