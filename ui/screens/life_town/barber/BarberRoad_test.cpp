// Scenario: a new guest buys a barber kit and uses it from the bag on itself; a catalogue style without a catalogue only offers the shop, a plain style is decided instead: the guest's hair style changes and the kit is spent.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "people/looks/AppearanceData.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/barber/HairChangePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::barber_road_test {
namespace {

// Plays a scripted run against a server-backed game and watches the hair change from a callback
// while the script proceeds. The panel and its alert come and go during the run, so the callback
// copies what it needs into local variables, and the checks after the run compare those copies
// with the player's final state. Together they cover both outcomes of a decision: a catalogue
// style that is stopped by an alert, and a plain style that is applied and costs the kit.
constexpr uint32_t kit = HairChangePanel::BarberKitItemId;

TEST(BarberRoadTest, TheKitUsedOnThePlayerCutsAPlainStyleAndACatalogueStyleOffersTheShop)
{
    // Seeding comes before the fixture is built, so the game starts under the seed; the trace adds
    // the seeding's text to failure messages.
    SCOPED_TRACE(testing::SeedAsRoad("barber.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;

    // As the hair change opened: the guest's style and kits; the style it last showed; and the
    // alert that covered it, with its buttons' handlers.
    std::optional<int32_t> startStyle;
    std::optional<int32_t> kitsAtPanel;
    std::optional<int32_t> chosenStyle;
    bool modelShown = false;
    std::optional<std::string> alertText;
    std::vector<std::string> alertHandlers;
    // The callback runs repeatedly during the run, so it must tolerate moments when there is no
    // player or no panel yet.
    const testing::ScriptPlayer::Status status = testing::PlayRoad(fixture, "barber.txt", log, [&] {
        const HumanData* player = WorldData::PlayerData();
        const AbstractRoot* root = AbstractRoot::Find();
        const HairChangePanel* panel = root ? root->FindPanel<HairChangePanel>() : nullptr;
        if (!player || !panel) {
            return;
        }
        // Taken only at the first sighting of the panel, before the script has chosen or spent
        // anything.
        if (!startStyle) {
            startStyle = player->Appearance()->HairStyle();
            kitsAtPanel = player->CountItem(kit);
        }
        // Overwritten at every sighting, so what remains is the style shown last before the panel
        // closed, which is the one decided.
        chosenStyle = panel->Appearance().HairStyle();
        // Kept true once seen, because the model is missing while it loads and again after the
        // panel removes it.
        modelShown = modelShown || panel->model() != nullptr;
        const AlertPanel* alert = root->FindPanel<AlertPanel>();
        // Only the first alert is recorded; later ones cannot replace the catalogue message.
        if (alert && !alertText) {
            alertText = alert->MessageText();
            for (const AlertPanel::ButtonParam& button : alert->ButtonParams()) {
                // A button parameter can stand for no button at all; such entries are left out.
                if (button.IsExist()) {
                    alertHandlers.push_back(button.MethodName.value_or(""));
                }
            }
        }
    });
    ASSERT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);

    ASSERT_TRUE(startStyle.has_value()) << "the hair change opened";
    EXPECT_TRUE(modelShown) << "the preview of the guest in its home clothes loaded";
    // Comparing optionals makes a missing value fail the check instead of being dereferenced.
    EXPECT_EQ(kitsAtPanel, std::optional<int32_t>(1));

    const MasterItem* catalog = Master::GetItemRecord(HairChangePanel::HairCatalogItemId);
    ASSERT_NE(catalog, nullptr);
    ASSERT_TRUE(alertText.has_value()) << "the catalogue style asked for a catalogue";
    EXPECT_EQ(*alertText, StringExt::FormatText(SystemTextExt::Text(SystemText::DontHaveFormat2),
                                                {catalog->Name().value_or("")}));
    // Sorted so that the check covers which handlers are offered, not the order of the buttons.
    std::ranges::sort(alertHandlers);
    EXPECT_EQ(alertHandlers, (std::vector<std::string>{"alertCloseButtonClick", "hairCatalogShopButtonClick"}))
        << "back, and the shop";

    const HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(chosenStyle.has_value());
    EXPECT_LT(*chosenStyle, HairChangePanel::CatalogHairStyle) << "a plain style was decided";
    // Without this check, deciding the style already worn would pass the next one without any
    // change.
    EXPECT_NE(*chosenStyle, *startStyle);
    EXPECT_EQ(player->Appearance()->HairStyle(), *chosenStyle) << "the guest wears the new style";
    EXPECT_EQ(player->CountItem(kit), 0) << "the kit is spent";
    EXPECT_EQ(player->CountItem(HairChangePanel::HairCatalogItemId), 0) << "no catalogue was bought or spent";
    // The panel holds a world pause while open, so a pause left over here would mean that it was
    // not released on closing.
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

} // namespace
} // namespace kingdom::barber_road_test
