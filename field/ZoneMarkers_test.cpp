// Tests of the zones' markers on the field HUD: a place asks the HUD for its marker once, and the player's farm block holds its marker while the player stands in it.
#include "field/Zone.h"

#include <gtest/gtest.h>

#include "field/AreaController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UISprite.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/ZoneCell.h"

namespace kingdom::zone_markers_test {
namespace {

// Runs zones, the area controller and the HUD panel together, frame by frame, and reads the
// outcome from the ZoneCell markers. SetUp builds the scene and has to end with a main panel; the
// tests then place zones, let a frame pass and compare the show modes of the cells. Place makes
// zones without a collider, while PlayerAt and TriggerAt make the trigger shapes whose overlap
// brings the player into a zone.
class ZoneMarkers : public testing::FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        // One UI root in the scene, the controller's own, as in the game.
        engine::Destroy(&AbstractRoot::Find()->GetGameObject());
        // Gives the destruction of the old root a frame to take effect before the controller sets
        // up its own.
        Frame(0.1f);
        engine::GameObject::Create("field")->SetTag("Field");
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
        // The tests use MainPanel without a null check, so a fatal failure here keeps their bodies
        // from running.
        ASSERT_NE(controller->Root()->MainPanel(), nullptr);
    }
    void TearDown() override
    {
        FinishSaving();
        FieldFixture::TearDown();
    }
    Zone* Place(const char* name, const char* tag)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        // Set before the Zone is added, so the tag is there whenever the component first reads it.
        object->SetTag(tag);
        object->GetTransform().SetPosition({3, 0, 3});
        return object->AddComponent<Zone>();
    }

    // The player's actor: a trigger sphere at the point, shown and initialised.
    Animal* PlayerAt(const engine::Vector3& at)
    {
        engine::GameObject* object = engine::GameObject::Create(player->ViewObjectName());
        object->SetTag("PC");
        object->GetTransform().SetPosition(at);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        Animal* actor = object->AddComponent<Animal>();
        actor->UpdateAnimalData(player);
        // Set through the test access, because this actor does not go through Initialize.
        AnimalTestAccess::SetInitialized(*actor, true);
        return actor;
    }
    // A zone of the tag with a trigger box of 2 m at the point.
    static Zone* TriggerAt(const char* tag, const engine::Vector3& at)
    {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->GetTransform().SetPosition(at);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({2, 2, 2});
        return object->AddComponent<Zone>();
    }

    AreaController* controller = nullptr;
};

TEST_F(ZoneMarkers, APlaceWithAnIconGetsOneHiddenMarkerNamedAfterIt)
{
    Zone* herb = Place("herb_1", "Herb");
    Zone* ring = Place("ring", "Match");
    // The cells are read only after a frame, which gives the zones time to ask the HUD for them.
    Frame(0.1f);
    ZoneCell* cell = herb->Cell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Zone(), herb);
    EXPECT_EQ(cell->GetGameObject().Name(), "herb_1");
    EXPECT_EQ(cell->IconSprite()->SpriteName(), "icon_ons_2");
    // Having a marker does not show it: the mode starts at None, and the button click below moves
    // it to Normal.
    EXPECT_EQ(cell->ShowMode(), ZoneCell::ShowModes::None);
    EXPECT_EQ(ring->Cell(), nullptr) << "no icon, no marker";

    AreaMainPanel* hud = controller->Root()->MainPanel();
    hud->ZoneInfoButtonClick();
    EXPECT_EQ(cell->ShowMode(), ZoneCell::ShowModes::Normal);
    EXPECT_TRUE(cell->IconObject()->ActiveSelf()) << "the place's visible flag is on outside interior mode";
}

} // namespace
} // namespace kingdom::zone_markers_test

namespace kingdom::zone_markers_test {
namespace {

// Checks that the number in the tags pairs an entrance with its exit: standing in Entrance2
// changes the cell of Exit2 and leaves that of Exit3 alone.
TEST_F(ZoneMarkers, StandingInAnEntranceHoldsTheMarkersOfItsExit)
{
    AreaMainPanel* hud = controller->Root()->MainPanel();
    Zone* exit = Place("exit_2", "Exit2");
    Zone* otherExit = Place("exit_3", "Exit3");
    Frame(0.1f);
    ZoneCell* exitCell = hud->AddZoneCell(exit, AtlasImage::None, std::string("Beach"));
    ZoneCell* otherCell = hud->AddZoneCell(otherExit, AtlasImage::None, std::string("Town"));
    // With a size of 2 around x = 20, the box reaches from 19 to 21, far from the actor's start at
    // -20.
    TriggerAt("Entrance2", {20, 0, 0});
    Animal* me = PlayerAt({-20, 0, 0});
    // One frame passes with the actor outside, so the move that follows is a real entry into the
    // box.
    Frame(0.1f);
    me->GetTransform().SetPosition({20, 0, 0});
    Frame(0.1f);
    EXPECT_EQ(exitCell->ShowMode(), ZoneCell::ShowModes::Infinity);
    EXPECT_EQ(otherCell->ShowMode(), ZoneCell::ShowModes::None);
    // Back at -20 the sphere no longer meets the box, which has to undo the mode set on entry.
    me->GetTransform().SetPosition({-20, 0, 0});
    Frame(0.1f);
    EXPECT_EQ(exitCell->ShowMode(), ZoneCell::ShowModes::None) << "leaving the entrance hides them";
}

} // namespace
} // namespace kingdom::zone_markers_test
