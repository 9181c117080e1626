// Tests of a being's tie to its scene actor: when it counts as shown, the drawing queue and leaving the world.
#include "people/being/AnimalData.h"

#include <gtest/gtest.h>

#include <optional>

#include "field/Animal.h"
#include "people/kinds/LadaData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "testing/WorldFixture.h"
#include "testing/AnimalTestAccess.h"

namespace kingdom::animal_data_scene_test {
namespace {

// Checks how a being's actor decides whether the being counts as shown, and how that steers the
// drawing queue and the wait for the player. Each test adds beings to a fresh fixture world and
// attaches actors whose initialised flag is set by hand, so no real loading is needed. The engine
// runtime lives inside the world fixture's lifetime: it starts after the fixture and ends before
// it.
class AnimalSceneTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        runtime.emplace();
    }
    void TearDown() override
    {
        // The runtime goes first, in reverse order of SetUp, so the world is still there while the
        // engine shuts down.
        runtime.reset();
        WorldFixture::TearDown();
    }
    Animal* MakeActor(bool initialized)
    {
        Animal* actor = engine::GameObject::Create("actor")->AddComponent<Animal>();
        AnimalTestAccess::SetInitialized(*actor, initialized);
        return actor;
    }
    std::optional<engine::Runtime> runtime;
};

TEST_F(AnimalSceneTest, ABeingIsShownOnlyWithAnInitialisedActorOutsideTheWorldsMaking)
{
    auto lada = AddBeing<LadaData>();
    EXPECT_FALSE(lada->IsView());
    Animal* actor = MakeActor(false);
    lada->SetViewObject(actor);
    EXPECT_FALSE(lada->IsView());
    // The actor is already attached, so this shows that IsView reads the flag afresh at each call
    // and needs no second SetViewObject.
    AnimalTestAccess::SetInitialized(*actor, true);
    EXPECT_TRUE(lada->IsView());
    WorldData::SetIsMakingInitialData(true);
    EXPECT_FALSE(lada->IsView());
    // The flag belongs to WorldData and not to the being; left on, it would keep IsView false for
    // the checks that follow.
    WorldData::SetIsMakingInitialData(false);
    // AnimalData itself answers only 0.5 or 0.8, so 0.6 proves that the lada's override is the one
    // called.
    EXPECT_FLOAT_EQ(lada->ArrivedGoalDistance(), 0.6f) << "the lada's own distance";
    lada->ClearViewObject();
    EXPECT_EQ(lada->ViewObject(), nullptr);
}

TEST_F(AnimalSceneTest, ABeingWithAnActorIsNeverQueuedForDrawing)
{
    auto shown = AddBeing<LadaData>();
    shown->SetViewObject(MakeActor(true));
    auto waiting = AddBeing<LadaData>();
    waiting->SetViewObject(MakeActor(false)); // an actor still loading does not count as shown
    WorldData::ResetWaitDraw();
    WorldData::AppendCurrentAreaAnimals(shown);
    WorldData::AppendCurrentAreaAnimals(waiting);
    // Both beings join the area's list; only the one without a finished actor is also queued for
    // drawing.
    EXPECT_EQ(WorldData::CurrentAreaAnimals().size(), 2u);
    EXPECT_FALSE(WorldData::IsDelayDrawing(shown.get()));
    EXPECT_TRUE(WorldData::IsDelayDrawing(waiting.get()));
}

TEST_F(AnimalSceneTest, CleanLetsGoOfTheActorAndKeepsTheQueueForOthers)
{
    auto shown = AddBeing<LadaData>();
    shown->SetViewObject(MakeActor(true));
    auto other = AddBeing<LadaData>();
    WorldData::ResetWaitDraw();
    // This being has no actor, so it is queued, and Clean on the other being must leave its entry
    // alone.
    WorldData::AppendCurrentAreaAnimals(other);
    shown->Clean();
    EXPECT_EQ(shown->ViewObject(), nullptr);
    EXPECT_TRUE(WorldData::IsDelayDrawing(other.get()));
}

} // namespace
} // namespace kingdom::animal_data_scene_test

namespace kingdom::animal_data_scene_test {
namespace {

TEST_F(AnimalSceneTest, TheSceneChangeWaitsOnlyWhileThePlayerHasNoShownActor)
{
    EXPECT_TRUE(WorldData::TestFinishedDrawPC()) << "no player";
    auto player = AddCitizen("Quin");
    // Naming a player who has no actor turns the answer from true to false; attaching an
    // initialised actor turns it back.
    Info().SetPlayerId(player->ManId());
    EXPECT_FALSE(WorldData::TestFinishedDrawPC());
    player->SetViewObject(MakeActor(true));
    EXPECT_TRUE(WorldData::TestFinishedDrawPC());
}

} // namespace
} // namespace kingdom::animal_data_scene_test
