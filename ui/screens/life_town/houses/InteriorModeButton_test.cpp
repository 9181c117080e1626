// Tests of the interior-mode switch and the list of placed interiors: the entry's gate, the notice without interior places, keeping the player across the switch, the kept sort choice and the empty list.
#include "ui/screens/life_town/houses/InteriorModeButton.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/DropData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "field/InteriorModeController.h"
#include "ui/screens/life_town/houses/InteriorRemoveListPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom::interior_mode_button_test {
namespace {

using enum AreaName;

// Covers the interior-mode entry, the keeping of the player's point and hand, and the list of
// placed interiors. The fixture registers three items, puts the player in Suburb 1-1 and gives the
// world an empty DropData that Place fills. The button's point and item id and the list's sort
// choice are static, so SetUp resets them to keep one test from steering the next. The last test
// stands apart from this fixture: it plays a scripted road in a server game and switches modes
// through the real buttons.
constexpr uint32_t Chair = 7601;  // an interior piece
constexpr uint32_t Lamp = 7602;   // another one
constexpr uint32_t Bread = 7603;  // food, held in the hand

class InteriorModeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16162);
        // Runs before the three rows are added, and again in TearDown so that they are not carried
        // into other tests.
        Master::Initialize();
        testing::AddBagItemRow(Chair, {{"type", "Interior"}, {"name", "Chair"}});
        testing::AddBagItemRow(Lamp, {{"type", "Interior"}, {"name", "Lamp"}});
        testing::AddBagItemRow(Bread, {{"type", "Food"}, {"name", "Bread"}});
        SystemTextExt::ClearCache();
        InteriorRemoveListPanel::ResetSavedSortType();
        InteriorModeButton::SetPlayerPoint(nullptr);
        InteriorModeButton::SetHandItemId(0);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        player->ChangeCurrentArea(area_suburb1_1, false);
        // Position and angle are both non-zero and differ from each other, so a restore that lost
        // or swapped them would show.
        player->SetNowPoint({1, 0, 2}, {0, 90, 0});
        drops = std::make_shared<DropData>();
        // The fixture keeps its own pointer to the same object, so what Place drops is what the
        // list panel finds in the world.
        WorldData::SetDropData(drops);
    }
    void TearDown() override
    {
        // These statics outlive the fixture object, so a test that ends with a remembered point or
        // item must not leave it behind.
        InteriorModeButton::SetPlayerPoint(nullptr);
        InteriorModeButton::SetHandItemId(0);
        Master::Initialize();
        UiFixture::TearDown();
    }
    // The character menu's interior-mode entry.
    InteriorModeButton* Entry()
    {
        engine::GameObject* menu = root->AddCharacterMenuPanel();
        // Start binds the press, so a frame has to pass before the entry can be tapped.
        Frames(1);
        return menu ? menu->GetComponentInChildren<InteriorModeButton>(false) : nullptr;
    }
    void Place(uint32_t item, AreaName area)
    {
        // The tests look only at the area of a placed piece, so the position and angle stay zero.
        const GamePoint at(area, {0, 0, 0}, engine::Vector3::Zero());
        ASSERT_NE(drops->Drop(nullptr, &at, item, DropData::Kind::Interior), nullptr);
    }
    InteriorRemoveListPanel* OpenList()
    {
        engine::GameObject* object = root->AddInteriorRemoveListPanel();
        return object ? object->GetComponent<InteriorRemoveListPanel>() : nullptr;
    }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // A missing footer or button also counts as disabled, so a test expecting false checks first
    // that the button exists.
    static bool Enabled(FooterButton* footer)
    {
        auto* button = footer ? footer->GetGameObject().GetComponent<engine::UIButton>() : nullptr;
        return button && button->IsEnabled();
    }

    HumanData* player = nullptr;
    std::shared_ptr<DropData> drops;
};

TEST_F(InteriorModeTest, TheEntryDoesNothingWhileThePlayerIsBusyOrTimeSkips)
{
    InteriorModeButton* entry = Entry();
    ASSERT_NE(entry, nullptr);
    testing::SoundProbe sounds;
    // Each case blocks the entry in one way and carries its own undo, so the next case starts from
    // a standing, manually controlled player with no skip running.
    const struct {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    } cases[] = {
        {"sitting", [this] { player->SetIdle(AnimalData::IdleCode::Sitting); },
         [this] { player->SetIdle(AnimalData::IdleCode::Standing); }},
        {"sleeping", [this] { player->SetIdle(AnimalData::IdleCode::Sleeping); },
         [this] { player->SetIdle(AnimalData::IdleCode::Standing); }},
        {"skipping", [] { WorldData::SetIsSkipping(true); }, [] { WorldData::SetIsSkipping(false); }},
        {"walking on its own", [this] { ASSERT_TRUE(player->StartAutoMove(area_port1)); },
         [this] { player->ResetAction(); }},
    };
    for (const auto& c : cases) {
        // An ASSERT inside one of these lambdas leaves only the lambda; the failure is recorded
        // and the loop goes on.
        c.make();
        // The tap goes through the widget and so through the handler bound in Start, not straight
        // to OnClick.
        testing::UiHelper::TapObject(entry->Button()->GetGameObject());
        EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << c.what;
        // Silence is part of the rule, because OnClick passes its gates before it plays se_ok.
        EXPECT_TRUE(sounds.Played().empty()) << c.what;
        c.undo();
    }
}

TEST_F(InteriorModeTest, WithoutInteriorPlacesTheEntryOnlyTellsSo)
{
    InteriorModeButton* entry = Entry();
    ASSERT_NE(entry, nullptr);
    testing::SoundProbe sounds;
    testing::UiHelper::TapObject(entry->Button()->GetGameObject());
    // The press is accepted, so se_ok plays even though only a notice follows.
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageLabelWidget()->PlainText(), System(SystemText::InteriorCantPlace));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    // Close is wired to NoButton, which is where this sound comes from.
    EXPECT_EQ(sounds.Count("se_cancel"), 1u);
    // Only the Yes path remembers a point, so null shows that it never ran.
    EXPECT_EQ(InteriorModeButton::PlayerPoint(), nullptr) << "nothing switched";
}

TEST_F(InteriorModeTest, AHeldItemIsPutAwayOnEnteringAndBackOnLeavingWithThePlayerWhereItStood)
{
    player->AddItem(Bread, 1);
    ASSERT_TRUE(player->SetHandItem(Bread, false));
    // Called directly, without YesButton, so the keeping is tested without a scene reload.
    InteriorModeButton::temporarilyPlayerData();
    ASSERT_NE(InteriorModeButton::PlayerPoint(), nullptr);
    EXPECT_EQ(InteriorModeButton::PlayerPoint()->Area(), area_suburb1_1);
    // The id stays remembered after the hand is emptied; it is all that the return has to go by.
    EXPECT_EQ(InteriorModeButton::HandItemId(), Bread);
    EXPECT_EQ(player->HandItemId(), 0u) << "food is no interior piece";

    // Moves and turns the player away first, so the checks below can pass only if the point is
    // really restored.
    player->SetNowPoint({9, 0, 9}, {0, 0, 0});
    InteriorModeButton::temporarilyReturningPlayerData();
    EXPECT_EQ(player->HandItemId(), Bread);
    EXPECT_EQ(player->NowPoint()->Point(), (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(player->NowPoint()->Angle(), (engine::Vector3{0, 90, 0}));
    // Both records are cleared by the return, so the second round below starts from nothing
    // remembered.
    EXPECT_EQ(InteriorModeButton::PlayerPoint(), nullptr);
    EXPECT_EQ(InteriorModeButton::HandItemId(), 0u);

    player->AddItem(Chair, 1);
    ASSERT_TRUE(player->SetHandItem(Chair, false));
    InteriorModeButton::temporarilyPlayerData();
    // The row's type is Interior, so the removal is skipped: the chair is remembered and held at
    // once.
    EXPECT_EQ(player->HandItemId(), Chair) << "an interior piece stays in the hand";
}

TEST_F(InteriorModeTest, WithoutPlacedInteriorsTheListIsEmptyAndRemoveAllDisabled)
{
    InteriorRemoveListPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    // Initialize gives up when a widget is missing, so this is settled before its results are
    // checked.
    ASSERT_TRUE(panel->IsInitialized());
    EXPECT_TRUE(WorldData::IsItemView());
    EXPECT_TRUE(panel->List().empty());
    EXPECT_EQ(panel->MicroWindow()->PlainText(), System(SystemText::ItemListNoCell));
    ASSERT_NE(panel->AllRemoveButton(), nullptr);
    EXPECT_FALSE(Enabled(panel->AllRemoveButton()));
    panel->Close();
    // The pause is released in OnDestroy, so a frame passes after Close before the item view is
    // expected to be off.
    Frames(1);
    EXPECT_FALSE(WorldData::IsItemView());
}

TEST_F(InteriorModeTest, PlacedInteriorsAreSortedAndTheSortChoiceIsKeptForTheNextOpening)
{
    // The two orders are made to disagree: the chair has the lower id, 7601 against 7602, but lies
    // in the higher area. By area the lamp leads, by id the chair.
    Place(Chair, area_suburb1_2);
    Place(Lamp, area_suburb1_1);
    InteriorRemoveListPanel* panel = OpenList();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->List().size(), 2u);
    EXPECT_EQ(panel->List().front()->ItemId(), Lamp) << "by area, the lower first";
    EXPECT_TRUE(Enabled(panel->AllRemoveButton()));
    EXPECT_EQ(panel->Grid()->Max(), 2);

    // The sorter calls back into the panel, which rebuilds its list at once, so the new order can
    // be read on the next line.
    panel->Sorter().setSort(SortType::Interior_TypeAscending);
    EXPECT_EQ(panel->List().front()->ItemId(), Chair) << "by item id";
    panel->Close();
    // The choice is saved when the panel is destroyed, so the frame has to pass before the list is
    // opened again.
    Frames(1);

    // A new panel with a new sorter; only the saved static value can carry the choice over.
    panel = OpenList();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Sorter().GetSortType(), SortType::Interior_TypeAscending);
    EXPECT_EQ(panel->List().front()->ItemId(), Chair);
}

// After the homes road the player stands in his new home in Suburb 1-4. With furniture in hand the
// hand item drawer's Arrange button asks to switch to interior mode; Yes reloads the home in
// interior mode, the furniture still in hand.
TEST(ArrangeRoadTest, TheArrangeButtonSwitchesToInteriorModeWithTheFurnitureInHand)
{
    // Seeded before the fixture starts the game, so that the road is played with its own seed.
    SCOPED_TRACE(testing::SeedAsRoad("homes.txt"));
    testing::ServerGameFixture fixture;
    ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
    std::vector<std::string> log;
    ASSERT_EQ(testing::PlayRoad(fixture, "homes.txt", log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    // In interior mode the entry would ask to leave instead, and the question checked below would
    // be the wrong one.
    ASSERT_FALSE(InteriorModeController::IsVirtualMode());
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    constexpr uint32_t Furniture = 6001;  // bought at the interior gacha in the game
    ASSERT_GT(player->AddItem(Furniture, 1), 0);
    ASSERT_TRUE(player->SetHandItem(Furniture, true));

    const std::string hud = "UI Root(Clone)/AreaMainPanel(Clone)/";
    // RunUntil repeats the tap until the button can be hit, because it may not be ready at once.
    ASSERT_TRUE(fixture.RunUntil([&] { return testing::UiHelper::Tap(hud + "HandItemButton"); }, 2));
    // The drawer slides in; its Arrange button is tapped once it answers.
    ASSERT_TRUE(fixture.RunUntil([&] {
        // A tap counts only when an alert is up after it; one that lands without effect is
        // repeated on the next pass.
        return testing::UiHelper::Tap(hud + "HandItemDrawer/Buttons/InteriorModeButton") && testing::UiHelper::TopAlert();
    }, 2));
    AlertPanel* question = testing::UiHelper::TopAlert();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->MessageText(), SystemTextExt::Text(SystemText::SwitchInteriorMode));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // The reload goes on after the tap has returned, so the test waits for the controller of the
    // new scene.
    ASSERT_TRUE(fixture.RunUntil([] { return InteriorModeController::Instance() != nullptr; }, 60));
    // The scene is the same home as before; only the mode has changed.
    EXPECT_EQ(fixture.Game().SceneName(), "area_suburb1_4");
    // The player is fetched again, because the pointer taken before the reload need not be valid
    // after it.
    EXPECT_EQ(WorldData::PlayerData()->HandItemId(), Furniture) << "the furniture stays in hand";
}

} // namespace
} // namespace kingdom::interior_mode_button_test
