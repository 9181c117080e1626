// Tests of the interior placement mode's controller: a still world with only the player, furniture zones, and taking furniture back with its reports.
#include "field/InteriorModeController.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "field/actors/Human.h"
#include "field/cameras/AreaCamera.h"
#include "field/zones/ZoneFixture.h"
#include "field/zones/ZoneGarden.h"
#include "field/zones/ZoneInterior.h"
#include "master/MasterInterior.h"
#include "platform/engine/Collider.h"
#include "platform/engine/SceneLoader.h"
#include "platform/widgets/BoxCollider.h"
#include "testing/CreatureActors.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"

namespace kingdom::interior_mode_controller_test {
namespace {

using Tag = WorldData::Tag;
// Drives the controller against a small test world and checks zones, views, alerts, placed drops
// and the player's bag. AtHome adds two furniture items and puts the player in his home;
// InteriorMode builds five tagged spots by hand on top of it, while HouseVisit loads a scene
// resource instead. Tests place drops, start the controller, step frames and then act through its
// public methods or the alert buttons. The two item ids only need to match between the bag rows,
// the interior rows and the drops.
constexpr uint32_t Picture = 6201, Vase = 6202;

// Two furniture rows and the player standing in his home.
class AtHome : public testing::ZoneFixture {
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since the lines below use its frame stepping and
        // its player.
        ZoneFixture::SetUp();
        Frame(0.01f); // the game-system object starts, resetting the master tables, before rows are added
        testing::AddBagItemRow(Picture, {{"type", "Interior"}});
        testing::AddBagItemRow(Vase, {{"type", "Interior"}});
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Picture)}, {"prefab", "picture"}, {"category", "Wall"}, {"date", ""}}));
        Master::AddInteriorRecord(testing::ReadRow<MasterInterior>(
            {{"item_id", std::to_string(Vase)}, {"prefab", "vase"}, {"category", "Tabletop"}, {"date", ""}}));
        // Fresh drop data means that a test finds only the furniture it placed itself.
        WorldData::SetDropData(std::make_shared<DropData>());
        player->Familys()->ChangeHome(AreaName::area_castletown_1_1_1F);
        home = player->HomeArea();
        // A failed ASSERT leaves only this function, so the derived fixtures test HasFatalFailure
        // before they go on.
        ASSERT_NE(home, AreaName::unknown);
        // The player's own area has to equal the controller's current area, or
        // addCharacterFinished would erase his view.
        player->SetNowArea(home);
        WorldData::SaveCurrentAreaName(home);
    }
    AreaName home = AreaName::unknown;
};

// Its five spots cover the branches of initializeZone: two furniture tags, a bed that only loses
// its collider, an exit that is switched off and a farm that gains a component.
class InteriorMode : public AtHome {
protected:
    void SetUp() override
    {
        AtHome::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        engine::GameObject::Create("field")->SetTag("Field");
        wall = Spot("InteriorWall", {0, 0, 0});
        table = Spot("InteriorTabletop", {3, 0, 0});
        bed = Spot("Bed", {6, 0, 0});
        exit = Spot("Exit1", {9, 0, 0});
        farm = Spot("Farm", {12, 0, 0});
    }
    void TearDown() override
    {
        // The flag is static and would otherwise carry over into the next test.
        InteriorModeController::SetVirtualMode(false);
        ZoneFixture::TearDown();
    }
    // A scene object with the tag, a box collider and the marker "1" a unit above it.
    engine::GameObject* Spot(const std::string& tag, const engine::Vector3& at)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::BoxCollider>();
        // Place repeats this offset, so drop and marker share a position: the table at (3, 0, 0)
        // has both at (3, 1, 0).
        engine::GameObject::Create("1", object)->GetTransform().SetLocalPosition({0, 1, 0});
        return object;
    }
    InteriorModeController* Start()
    {
        controller = engine::GameObject::Create("AreaController")->AddComponent<InteriorModeController>();
        // Initialize is called directly, so zones and HUD exist as soon as Start returns, before
        // any frame has run.
        controller->Initialize();
        return controller;
    }
    // An Interior drop at the marker of the spot.
    std::shared_ptr<DropData::DropInfo> Place(engine::GameObject* spot, uint32_t item)
    {
        const GamePoint point(home, spot->GetTransform().Position() + engine::Vector3{0, 1, 0}, {});
        return WorldData::DropData()->Drop(nullptr, &point, item, DropData::Kind::Interior);
    }
    // Tests read the last entry as the alert opened most recently.
    std::vector<AlertPanel*> Alerts() const { return controller->Root()->FindPanels<AlertPanel>(); }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    engine::GameObject *wall = nullptr, *table = nullptr, *bed = nullptr, *exit = nullptr, *farm = nullptr;
    InteriorModeController* controller = nullptr;
};

TEST_F(InteriorMode, TheSpotsBecomeFurnitureZonesTheRestGoesQuietAndTheWorldStandsStill)
{
    // With no controller in the scene and the flag off, both halves of IsVirtualMode are false.
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());
    Place(wall, Picture);
    Start();
    EXPECT_TRUE(InteriorModeController::IsVirtualMode());
    EXPECT_EQ(InteriorModeController::Instance(), controller);
    const std::vector<ZoneInterior*> zones = controller->ZoneInteriorList();
    // Only the wall and the table carry interior tags, so two of the five spots are listed.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(&zones[0]->GetGameObject(), wall) << "by tag order";
    EXPECT_EQ(&zones[1]->GetGameObject(), table);
    EXPECT_TRUE(wall->GetComponent<engine::Collider>()->Enabled()) << "the player stands in the spots";
    EXPECT_FALSE(bed->GetComponent<engine::Collider>()->Enabled());
    EXPECT_FALSE(exit->ActiveSelf());
    EXPECT_NE(farm->GetComponent<ZoneFarm>(), nullptr);
    ASSERT_NE(controller->Root(), nullptr);
    EXPECT_NE(controller->Root()->MainPanel(), nullptr);

    // The loop steps 200 frames of one second each, and the game date must be the same afterwards.
    const int32_t clock = Today().Value();
    for (int i = 0; i < 200; ++i) {
        Frame(1.0f);
    }
    EXPECT_EQ(Today().Value(), clock) << "no world tick";
    // The state shows that Update did run during those frames, so the unchanged date is not due to
    // an idle controller.
    EXPECT_EQ(controller->CurrentState(), InteriorModeController::State::End);
    EXPECT_TRUE(zones[0]->IsExistInfo()) << "the spot shows its piece";

    engine::Destroy(&controller->GetGameObject());
    // The mode is checked after one more frame, which lets the destruction take effect.
    Frame(0.1f);
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());
}

TEST_F(InteriorMode, OnlyThePlayerOfThisAreaStaysShown)
{
    Start();
    std::shared_ptr<HumanData> guest = testing::AddKingdomCitizen("Guest", 30, ProfileData::SexCode::Female);
    // The guest shares the player's area, so only not being the player can cause the erasure.
    guest->SetNowArea(home);
    testing::ShowActor<Human>(*guest, {1, 0, 0});
    ASSERT_NE(guest->ViewObject(), nullptr);
    controller->addCharacterFinished(guest.get());
    EXPECT_EQ(guest->ViewObject(), nullptr) << "another citizen's view is erased";

    // He is shown well away from his start point, so that a controller that failed to move him
    // would be noticed.
    Animal* actor = testing::ShowActor<Human>(*player, {40, 0, 40});
    controller->addCharacterFinished(player);
    EXPECT_EQ(player->ViewObject(), actor) << "the player stays";
    // The expected point comes from the same call that the controller makes, with the same
    // fallback to the origin.
    const std::shared_ptr<GamePoint> start = player->InitializeCurrentPoint(home);
    const engine::Vector3 expected = start ? start->Point() : engine::Vector3();
    EXPECT_EQ(actor->GetTransform().Position(), expected) << "at his start point";
    EXPECT_EQ(actor->CurrentState(), Animal::State::Area);
}

TEST_F(InteriorMode, AreaRemovalTakesBackWhatTheBagHoldsAndReports)
{
    Place(wall, Picture);
    Place(table, Vase);
    // The stack of vases is filled to its limit before the removal, so the placed vase has no room
    // while the picture still fits.
    player->AddItem(Vase, HumanData::LimitStackItem);
    Start();
    // One frame passes so that the zones can pick up the pieces placed at their markers.
    Frame(0.1f);
    int changes = 0;
    // The whole removal writes the result four times: false with the question, false and true for
    // the picture, and true after the loop. The test asks for at least one notice and so doesn't
    // depend on how repeated values are reported.
    controller->RemoveResult().Add([&](const bool&) { ++changes; }, false);

    controller->RemoveInteriorArea(home);
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Alerts().back()->MessageText(), Text(SystemText::RemoveInteriorInArea));
    ASSERT_TRUE(Alerts().back()->ButtonClick(1)) << "Yes";
    // The result is true although the vase stayed, because furniture was found.
    EXPECT_TRUE(controller->RemoveResult().Value());
    // The report is now the newest alert, in place of the question read above.
    EXPECT_EQ(Alerts().back()->MessageText(), Text(SystemText::NotRemoveAllFurnishings));
    EXPECT_EQ(WorldData::DropData()->FindInterior(home).size(), 1u) << "the vase stays placed";
    EXPECT_EQ(player->FindBagItem(Picture).Count(), 1);
    const std::vector<ZoneInterior*> zones = controller->ZoneInteriorList();
    EXPECT_FALSE(zones[0]->IsExistInfo()) << "the wall is emptied";
    EXPECT_TRUE(zones[1]->IsExistInfo());
    EXPECT_GE(changes, 1);
}

TEST_F(InteriorMode, NothingPlacedReportsSoAndTheYesHandlerNeedsTheMode)
{
    Start();
    controller->RemoveInteriorArea(AreaName::unknown);
    EXPECT_EQ(Alerts().back()->MessageText(), Text(SystemText::RemoveInteriorInAllArea));
    // The Yes handler is called without the button here; it uses the unknown area that the
    // question stored.
    controller->RemoveInteriorArea();
    // With nothing found, the handler leaves the result at the false set by the question.
    EXPECT_FALSE(controller->RemoveResult().Value());
    EXPECT_EQ(Alerts().back()->MessageText(), Text(SystemText::NotFoundPlaceInterior));

    // A controller that is not the scene's does nothing.
    Place(wall, Picture);
    // The stray is made while the scene's controller still lives, and that controller is then
    // destroyed. Only the stray remains, and it doesn't count as the scene's controller.
    auto* stray = engine::GameObject::Create("Other")->AddComponent<InteriorModeController>();
    engine::Destroy(&controller->GetGameObject());
    Frame(0.1f);
    ASSERT_FALSE(InteriorModeController::IsVirtualMode());
    stray->RemoveInteriorArea();
    // The picture is still placed, so the handler returned before it searched for drops.
    EXPECT_EQ(WorldData::DropData()->FindInterior(AreaName::unknown).size(), 1u);
}

TEST_F(InteriorMode, OneRemovalEmptiesOnlyTheFirstZoneShowingThePiece)
{
    const std::shared_ptr<DropData::DropInfo> piece = Place(wall, Picture);
    ASSERT_NE(piece, nullptr);
    Start();
    Frame(0.1f);
    // A second zone that shows the same piece at the same point.
    auto* twin = engine::GameObject::Create("twin")->AddComponent<ZoneInterior>();
    // The twin is made after Start and never enters the controller's list, so removing the piece
    // must leave it filled.
    twin->SetInfo(piece);
    std::vector<ZoneInterior*> zones = controller->ZoneInteriorList();
    ASSERT_TRUE(zones[0]->IsExistInfo());
    // This probe has the right item but lies at (50, 0, 0), away from the wall's marker, so the
    // pickup fails and no zone is touched.
    EXPECT_FALSE(controller->RemoveInterior(std::make_shared<DropData::DropInfo>(
        Picture, 0, GamePoint(home, {50, 0, 0}, {}), GameDate(0), DropData::Kind::Interior)))
        << "no piece at that point";
    EXPECT_TRUE(zones[0]->IsExistInfo());
    EXPECT_TRUE(controller->RemoveInterior(piece));
    EXPECT_TRUE(controller->RemoveResult().Value());
    EXPECT_FALSE(zones[0]->IsExistInfo());
    EXPECT_TRUE(twin->IsExistInfo()) << "not in the list";
    // The drop is gone after the first removal, so the second pickup fails and the result returns
    // to false.
    EXPECT_FALSE(controller->RemoveInterior(piece)) << "already taken back";
    EXPECT_FALSE(controller->RemoveResult().Value());
}

// ---- A whole visit ----

// The shipped house test scene, made inside the fixture's scene.
class HouseVisit : public AtHome {
protected:
    void SetUp() override
    {
        AtHome::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const auto scene = engine::SceneLoader::LoadSceneResource("area_house_test");
        ASSERT_TRUE(scene);
        // The objects are created one by one in the running scene, which keeps the fixture's world
        // and player in place.
        for (const auto& object : (*scene)["objects"]) {
            engine::SceneLoader::Create(object);
        }
    }
    std::shared_ptr<DropData::DropInfo> PlaceAt(const std::string& spot, const std::string& marker, uint32_t item)
    {
        engine::GameObject* object = engine::GameObject::Find(spot);
        engine::GameObject* at = object ? object->FindChild(marker) : nullptr;
        if (!at) {
            // ADD_FAILURE is used because the fatal ASSERT macros need a function that returns
            // void. The caller gets null and asserts on it.
            ADD_FAILURE() << spot << "/" << marker;
            return nullptr;
        }
        // The marker's world position is used, so the drop lies exactly where the scene data puts
        // the marker.
        const GamePoint point(home, at->GetTransform().Position(), {});
        return WorldData::DropData()->Drop(nullptr, &point, item, DropData::Kind::Interior);
    }
};

// The player enters his home's interior mode, finds himself alone, takes all furniture back and leaves.
TEST_F(HouseVisit, ThePlayerArrangesHisHomeAloneAndTakesEverythingBack)
{
    // The two pieces are placed before the controller starts, as if left from an earlier visit.
    ASSERT_NE(PlaceAt("WallSpot", "0", Picture), nullptr) << "saved at the old wall marker";
    ASSERT_NE(PlaceAt("TableTop", "1", Vase), nullptr);
    std::shared_ptr<HumanData> wife =
        testing::AddKingdomCitizen("Ruth", 20, ProfileData::SexCode::Female, player->FamilyId());
    // The wife belongs to the same family and stands in the same area; neither saves her view.
    wife->SetNowArea(home);

    // The door is looked up while it is still active, because Initialize switches it off.
    engine::GameObject* door = engine::GameObject::Find("Door");
    ASSERT_NE(door, nullptr);
    // The loaded scene already has the AreaController object, so the test adds the component to
    // that one.
    auto* mode = engine::GameObject::Find("AreaController")->AddComponent<InteriorModeController>();
    mode->Initialize();
    ASSERT_TRUE(InteriorModeController::IsVirtualMode());
    EXPECT_EQ(mode->ZoneInteriorList().size(), 7u) << "the seven furniture spots";
    EXPECT_FALSE(door->ActiveSelf()) << "the exit is switched off";
    // The citizens of the house arrive as their models load; only the player stays.
    Human* pc = testing::ShowActor<Human>(*player, {0, 0, 0});
    testing::ShowActor<Human>(*wife, {1, 0, 0});
    mode->addCharacterFinished(player);
    mode->addCharacterFinished(wife.get());
    // Thirty frames of 0.1 seconds give the zones and the camera about three seconds to settle.
    for (int i = 0; i < 30; ++i) {
        Frame(0.1f);
    }
    EXPECT_EQ(player->ViewObject(), pc);
    EXPECT_EQ(wife->ViewObject(), nullptr);
    EXPECT_EQ(mode->Camera() ? mode->Camera()->Target() : nullptr, &pc->GetGameObject())
        << "the camera follows the player";

    size_t filled = 0;
    for (ZoneInterior* zone : mode->ZoneInteriorList()) {
        // Each zone that shows a piece adds one, so two placed pieces among seven spots must give
        // 2.
        filled += zone->IsExistInfo() ? 1 : 0;
    }
    EXPECT_EQ(filled, 2u) << "the wall piece moved to the current layout";

    mode->RemoveInteriorArea(home);
    auto alerts = mode->Root()->FindPanels<AlertPanel>();
    ASSERT_FALSE(alerts.empty());
    ASSERT_TRUE(alerts.back()->ButtonClick(1)) << "Yes";
    // The list is fetched again because the click opened the report after the first list was made.
    alerts = mode->Root()->FindPanels<AlertPanel>();
    // The bag has room for both pieces here, so the message is the full success, unlike in the
    // test with the filled stack.
    EXPECT_EQ(alerts.back()->MessageText(), SystemTextExt::GetText(SystemText::RemovedInteriorInArea).value_or(""));
    EXPECT_TRUE(WorldData::DropData()->FindInterior(home).empty());
    EXPECT_EQ(player->FindBagItem(Picture).Count(), 1);
    EXPECT_EQ(player->FindBagItem(Vase).Count(), 1);
    // Drops, bag and zones are checked separately, since a removal has to change all three.
    for (ZoneInterior* zone : mode->ZoneInteriorList()) {
        EXPECT_FALSE(zone->IsExistInfo()) << zone->GetGameObject().Name();
    }

    // Leaving reloads the scene, which takes the controller with it.
    engine::Destroy(&mode->GetGameObject());
    Frame(0.1f);
    EXPECT_FALSE(InteriorModeController::IsVirtualMode());
}

} // namespace
} // namespace kingdom::interior_mode_controller_test
