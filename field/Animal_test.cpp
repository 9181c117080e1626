// Tests of the creature actor: its states, its walking speed, the stuck check, the move-loop escape, taps and hails, removal, its UI queries, and a creature that walks into a wall in a small scene.
#include "field/Animal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "field/AreaController.h"
#include "field/models/AnimalModel.h"
#include "people/kinds/BeastData.h"
#include "people/kinds/DragonData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneLoader.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/AnimalTestAccess.h"
#include "testing/FieldFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "ui/screens/battle_events/dungeon/DungeonRoot.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/GamePoint.h"

namespace kingdom::animal_test {
namespace {

using State = Animal::State;
using Avoidance = engine::ObstacleAvoidanceType;

// A creature record that may run, with the common action step (the dragon itself never walks the field).
class RunnerData : public DragonData {
public:
    using DragonData::DragonData;
    // Lets a case switch the running speed on without bringing about a real run.
    bool IsRunning() const override { return running; }
    // Names the AnimalData version explicitly, which bypasses DragonData's own step.
    bool UpdateActionNPC(bool hide) override { return AnimalData::UpdateActionNPC(hide); }
    bool running = false;
};

// The test kind: made from our base template, it records its state handlers and walks in Area.
class TestCreature : public Animal {
public:
    std::string_view TypeName() const override { return "TestCreature"; }

    // Returns null if the template is missing. The position is set before Initialize, so the actor
    // is already in place when its record is attached.
    static TestCreature* Create(AnimalData* record, const engine::Vector3& position, InitializedDelegate initialized,
                                const char* base = "Prefab/Character/Base/Creature")
    {
        engine::GameObject* object = engine::SceneLoader::Instantiate(base);
        if (!object) {
            return nullptr;
        }
        auto* actor = object->AddComponent<TestCreature>();
        object->GetTransform().SetPosition(position);
        actor->Initialize(record, std::move(initialized));
        return actor;
    }

    void startAreaState(State prev) override
    {
        log.push_back("startArea(" + name(prev) + ")");
        Animal::startAreaState(prev);
    }
    // The redirect starts a second state change from inside the first. The flag is cleared
    // beforehand and only Battle triggers it, so the nested call, which enters this handler again
    // with Dungeon, does not redirect once more.
    void endAreaState(State next) override
    {
        log.push_back("endArea(" + name(next) + ")");
        if (redirect && next == State::Battle) {
            redirect = false;
            changeState(State::Dungeon);
        }
        Animal::endAreaState(next);
    }
    // The Dungeon and Battle handlers only write to the log and leave out the base class, so these
    // states have no other effect in the tests.
    void startDungeonState(State prev) override { log.push_back("startDungeon(" + name(prev) + ")"); }
    void endDungeonState(State next) override { log.push_back("endDungeon(" + name(next) + ")"); }
    void startBattleState(State prev) override { log.push_back("startBattle(" + name(prev) + ")"); }
    void endBattleState(State next) override { log.push_back("endBattle(" + name(next) + ")"); }
    // The walk is measured right after the Area step, so a stop or resume decided there is in
    // force before the walking flags are updated.
    void procAreaState() override
    {
        Animal::procAreaState();
        procWalk();
    }
    void OnDestroy() override
    {
        ++*destroyed;
        Animal::OnDestroy();
    }

    static std::string name(State s)
    {
        switch (s) {
        case State::None:
            return "None";
        case State::Area:
            return "Area";
        case State::Dungeon:
            return "Dungeon";
        case State::Battle:
            return "Battle";
        }
        return "?";
    }

    std::vector<std::string> log;
    bool redirect = false;
    // Shared so that a test can keep its own handle and read the count after the actor is gone.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};

// Two walkable squares meeting at z = 0, a wall across the far square at z = 5 and an exit in a
// near corner.
nlohmann::ordered_json FieldScene()
{
    // The wall spans x from -10 to 10 and z from 4.75 to 5.25, the full width of the ground, so
    // there is no way round it. AdsItem at index 3 gives RandomPoint an area mask of 9 in this
    // scene.
    return nlohmann::ordered_json::parse(R"({"objects": [
      {"name": "Ground", "components": [{"type": "NavMeshSurface", "fields": {
        "areas": [{"name": "Walkable", "index": 0}, {"name": "AdsItem", "index": 3}],
        "polygons": [
          {"area": 0, "points": [[-10, 0, -10], [10, 0, -10], [10, 0, 0], [-10, 0, 0]]},
          {"area": 0, "points": [[-10, 0, 0], [10, 0, 0], [10, 0, 10], [-10, 0, 10]]}]}}]},
      {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "NavMeshObstacle", "fields": {"size": [20, 2, 0.5]}}]},
      {"name": "exit_gate", "tag": "Exit1", "position": [8, 0, -8]}
    ]})");
}

class AnimalTest : public testing::FieldFixture {
protected:
    AnimalTest()
    {
        // Set in the constructor so that the builder is in place before any SetUp runs.
        sceneBuilder = [](engine::Scene&) { engine::SceneLoader::BuildScene(FieldScene(), "field_test"); };
    }
    void SetUp() override
    {
        FieldFixture::SetUp();
        controller = engine::GameObject::Create("AreaController")->AddComponent<AreaController>();
        controller->Initialize();
    }
    // Runs after a failed assertion too, so captured model requests do not reach the next test.
    void TearDown() override
    {
        AnimalModelTestAccess::Release();
        FieldFixture::TearDown();
    }

    // Registers the record with the world and places it in the port, but shows no actor; Show or
    // TestCreature::Create does that.
    template <class Kind>
    std::shared_ptr<Kind> Being(const engine::Vector3& at)
    {
        auto mob = AnimalData::Create<Kind>(&Today());
        WorldData::AddAnimal(mob);
        PlaceAt(*mob, at);
        return mob;
    }
    static void PlaceAt(AnimalData& mob, const engine::Vector3& at)
    {
        AnimalDataTestAccess::SetNowPoint(
            mob, std::make_shared<GamePoint>(AreaName::area_port1, at, engine::Vector3::Zero()));
    }
    // The actor of the record, placed by the area controller once its (empty) model has loaded.
    TestCreature* Show(AnimalData& record, const char* base = "Prefab/Character/Base/Creature")
    {
        // The callback may outlive the controller, so it holds a checked reference instead of the
        // raw pointer.
        engine::Ref<AreaController> area(controller);
        TestCreature* actor = TestCreature::Create(&record, record.PointV3(), [area](AnimalData* loaded) {
            if (AreaController* c = area.Get()) {
                c->addCharacterFinished(loaded);
            }
        }, base);
        // Gives loading at most three frames. The actor may still come back uninitialized or null,
        // so tests assert on it before use.
        for (int i = 0; i < 3 && actor && !actor->IsInitialized(); ++i) {
            Frame(1.0f / 30.0f);
        }
        return actor;
    }
    void Seconds(float seconds)
    {
        // Runs whole frames of a thirtieth of a second and rounds up, so slightly more time than
        // asked may pass. Limits are therefore tested with some margin.
        for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
            Frame(1.0f / 30.0f);
        }
    }

    AreaController* controller = nullptr;
};

TEST_F(AnimalTest, StateChangesCallTheHandlersOfTheStatesLeftAndEntered)
{
    auto mob = Being<DragonData>({0, 0, -5});
    // Without the callback the area controller does not place the actor, so it stays in None and
    // the test drives each change itself.
    TestCreature* actor = TestCreature::Create(mob.get(), mob->PointV3(), nullptr);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->CurrentState(), State::None);
    actor->changeState(State::None);
    EXPECT_TRUE(actor->log.empty());

    actor->changeState(State::Area);
    EXPECT_EQ(actor->log, (std::vector<std::string>{"startArea(None)"}));
    // Changing to the current state is ignored: no end or start handler runs.
    actor->changeState(State::Area);
    EXPECT_EQ(actor->log.size(), 1u);

    // The end handler sends the actor to Dungeon first: that state is the one left.
    actor->log.clear();
    actor->redirect = true;
    actor->changeState(State::Battle);
    // The outer change logs endArea(Battle) and is redirected; the nested one logs
    // endArea(Dungeon) and startDungeon(Area). The outer change then goes on and names Dungeon as
    // the state left, without calling endDungeon.
    EXPECT_EQ(actor->log, (std::vector<std::string>{"endArea(Battle)", "endArea(Dungeon)", "startDungeon(Area)",
                                                    "startBattle(Dungeon)"}));
    EXPECT_EQ(actor->CurrentState(), State::Battle);
}

TEST_F(AnimalTest, ASlowAgentWalksAtTwoAndRunsFasterAndAnOrdinaryOneKeepsItsSpeed)
{
    struct Case {
        float configured;
        bool running;
        float expected;
    };
    // 0.4 is below the floor and becomes 2.0, or 2.0 * 1.8 = 3.6 when running. 0.5 lies exactly on
    // the floor and is kept.
    for (const Case& c : {Case{0.4f, false, 2.0f}, Case{0.4f, true, 3.6f}, Case{0.5f, false, 0.5f}}) {
        SCOPED_TRACE(c.configured);
        auto mob = Being<RunnerData>({0, 0, -5});
        mob->running = c.running;
        TestCreature* actor = TestCreature::Create(mob.get(), mob->PointV3(), nullptr);
        // Must come before the change to Area, because the first start of that state reads the
        // agent's speed as the default.
        actor->GetGameObject().GetComponent<engine::NavMeshAgent>()->SetSpeed(c.configured);
        actor->changeState(State::Area);
        EXPECT_FLOAT_EQ(actor->agentSpeed(), c.expected);
    }
}

TEST_F(AnimalTest, AStillCreatureIsSentToAnExitAfterThirtySecondsOfTheSameGoal)
{
    auto mob = Being<DragonData>({-5, 0, -5});
    // Held in an event, its own steps choose no walk of their own.
    mob->SetcurEvent(ScheduleSystem::EventLabel::Critical);
    TestCreature* actor = Show(*mob);
    ASSERT_NE(actor, nullptr);
    ASSERT_TRUE(actor->IsInitialized());
    ASSERT_EQ(actor->CurrentState(), State::Area);
    ASSERT_TRUE(actor->AgentEnabled());
    // Twenty seconds are too few to send the creature off, but enough to show that the timer is
    // counting.
    Seconds(20.0f);
    EXPECT_FALSE(mob->RemainGoal().IsExist());
    EXPECT_GT(AnimalTestAccess::FrozenTime(*actor), 19.0f);
    // Another goal area starts the count again.
    AnimalDataTestAccess::SetActionData(*mob, std::make_shared<ActionData>(AreaName::area_cave1));
    // One second after the change of goal the timer reads about 1 instead of 21, which proves that
    // it restarted.
    Seconds(1.0f);
    EXPECT_LT(AnimalTestAccess::FrozenTime(*actor), 1.5f);
    EXPECT_EQ(AnimalTestAccess::FreezeGoal(*actor), AreaName::area_cave1);
    // Together with the second before, 30.5 seconds have passed for the new goal, just over the
    // limit. Without the restart the creature would have left much earlier.
    Seconds(29.5f);
    ASSERT_TRUE(mob->RemainGoal().IsExist());
    EXPECT_EQ(mob->RemainGoal().goal->Name(), "exit_gate");
}

TEST_F(AnimalTest, DatingCitizensStewardsLadasMofusAndBeastsAreNeverStuck)
{
    auto citizen = testing::AddKingdomCitizen("Bea", 22, ProfileData::SexCode::Female);
    PlaceAt(*citizen, {-4, 0, -4});
    // Sets the date flag directly on the record, so no partner or real date is needed.
    HumanDataTestAccess::phFlags(*citizen) |= static_cast<uint32_t>(HumanData::humanFlags::DateLeader);
    std::vector<std::pair<const char*, std::shared_ptr<AnimalData>>> cases{
        {"citizen on a date", citizen},
        {"steward", Being<StewardData>({-3, 0, -3})},
        {"lada", Being<LadaData>({-2, 0, -2})},
        {"mofu", Being<MofuData>({-1, 0, -1})},
        {"beast", Being<BeastData>({1, 0, -1})},
    };
    // All five are shown together and share one wait, instead of passing 31 seconds for each.
    std::vector<TestCreature*> actors;
    for (auto& [what, record] : cases) {
        // Held in an event, their own steps choose no walk of their own.
        record->SetcurEvent(ScheduleSystem::EventLabel::Critical);
        actors.push_back(Show(*record));
        ASSERT_NE(actors.back(), nullptr) << what;
        ASSERT_EQ(actors.back()->CurrentState(), State::Area) << what;
        ASSERT_TRUE(actors.back()->AgentEnabled()) << what;
    }
    Seconds(31.0f);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        // Asks the check directly as well, since a missing goal alone could also mean that no exit
        // was found.
        EXPECT_FALSE(AnimalTestAccess::TestFrozen(*actors[i]));
        EXPECT_FALSE(cases[i].second->RemainGoal().IsExist());
    }
}

TEST_F(AnimalTest, AGrowingRemainingDistanceSwitchesAvoidanceOffThenWarpsToTheLastCorner)
{
    auto mob = Being<DragonData>({0, 0, -8});
    TestCreature* actor = TestCreature::Create(mob.get(), mob->PointV3(), nullptr);
    actor->changeState(State::Area);
    engine::NavMeshAgent* agent = actor->Agent();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(actor->SetDestination({0, 0, 3}));
    ASSERT_TRUE(agent->HasPath());
    // Moves the actor by hand away from the goal at z = 3 and asks for arrival, which feeds the
    // move-loop check one measure. From z = -8 the way is 11 units, and each later step adds 0.1.
    const auto stepBack = [&](float z) {
        actor->GetTransform().SetPosition({0, 0, z});
        return actor->IsArrivedGoal();
    };
    // The first measure has nothing to compare with and is only stored, so it does not count as a
    // step back.
    EXPECT_FALSE(stepBack(-8.0f));
    // The fourth growing distance reaches the limit: avoidance goes off and the count returns to
    // 0, without a warp.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(stepBack(-8.0f - 0.1f * static_cast<float>(i)));
    }
    EXPECT_EQ(agent->ObstacleAvoidance(), Avoidance::NoObstacleAvoidance);
    EXPECT_EQ(AnimalTestAccess::BackDistance(*actor), 0);
    // Three more growing distances stay below the limit, so the actor remains where the test put
    // it.
    for (int i = 5; i <= 7; ++i) {
        EXPECT_FALSE(stepBack(-8.0f - 0.1f * static_cast<float>(i)));
        EXPECT_LT(actor->GetTransform().Position().z, -8.0f);
    }
    // The fourth one since the switch fires the warp to the end of the path at z = 3. This call
    // still answers false; the next one reports the arrival.
    EXPECT_FALSE(stepBack(-8.8f));
    EXPECT_NEAR(actor->GetTransform().Position().z, 3.0f, 1e-4f);
    EXPECT_TRUE(actor->IsArrivedGoal());
    // A new destination brings the saved avoidance back.
    ASSERT_TRUE(actor->SetDestination({0, 0, -5}));
    // High quality was the setting saved when avoidance was switched off, so it returns instead of
    // the medium fallback.
    EXPECT_EQ(agent->ObstacleAvoidance(), Avoidance::HighQualityObstacleAvoidance);
}

TEST_F(AnimalTest, TapsHailOnlyInTheAreaAndATapOnThePlayerOnlyStopsItsWalk)
{
    PlaceAt(*player, {0, 0, -6});
    TestCreature* self = Show(*player);
    ASSERT_NE(self, nullptr);
    ASSERT_EQ(self->CurrentState(), State::Area);
    const engine::TouchData began{{10, 10}, engine::TouchPhase::Began, {}};
    const engine::TouchData moved{{10, 10}, engine::TouchPhase::Moved, {}};

    // Only the beginning of a touch counts; a moving finger must not stop the player.
    self->GetGameObject().SendMessage("touchEvent", moved);
    EXPECT_FALSE(self->IsStoppedWalk());
    // Paused or skipping: refused before anything happens.
    WorldData::SetIsSkipping(true);
    // Checks both the answer and the walk, as a refused hail must leave no trace.
    EXPECT_FALSE(self->Hail());
    EXPECT_FALSE(self->IsStoppedWalk());
    WorldData::SetIsSkipping(false);
    WorldData::PauseAllAnimals(WorldData::PauseMode::Etc);
    EXPECT_FALSE(self->Hail());
    EXPECT_FALSE(self->IsStoppedWalk());
    WorldData::ResumeAllAnimals(WorldData::PauseMode::None);

    // The player stops walking, but is not marked as called and the world is not paused.
    self->GetGameObject().SendMessage("touchEvent", began);
    EXPECT_TRUE(self->IsStoppedWalk());
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_FALSE(self->IsCalled());

    // In None and Dungeon a tap does nothing.
    auto mob = Being<DragonData>({3, 0, -6});
    TestCreature* creature = TestCreature::Create(mob.get(), mob->PointV3(), nullptr);
    // The creature starts in None, so the first change does nothing and the tap meets an actor
    // that never entered the area.
    for (State state : {State::None, State::Dungeon}) {
        creature->changeState(state);
        creature->GetGameObject().SendMessage("touchEvent", began);
        EXPECT_FALSE(creature->IsCalled()) << TestCreature::name(state);
        EXPECT_FALSE(WorldData::IsPauseWorld());
    }
}

TEST_F(AnimalTest, RemovalWaitsForTheModelAndDestroysTheActorOnce)
{
    std::vector<AnimalModelTestAccess::Request> requests;
    // Holds the model requests back, so the test decides when loading ends.
    AnimalModelTestAccess::Capture(requests);
    auto mob = Being<DragonData>({0, 0, -5});
    TestCreature* actor = TestCreature::Create(mob.get(), mob->PointV3(), nullptr);
    // Turns false once the object is destroyed, so it can be tested when the actor pointer may no
    // longer be used.
    engine::Ref<engine::GameObject> object(&actor->GetGameObject());
    std::shared_ptr<int> destroyed = actor->destroyed;
    ASSERT_EQ(requests.size(), 1u);
    // Asking twice must still destroy the actor once, as the counter shows at the end.
    actor->SetDelayDestroyMyself();
    actor->SetDelayDestroyMyself();
    Seconds(0.5f);
    // The request is still open after half a second, so the actor stays and its record still
    // points to it.
    EXPECT_TRUE(object);
    EXPECT_EQ(mob->ViewObject(), actor);
    // Loading may end without a model; the delayed removal goes ahead all the same.
    requests.front().finish(nullptr);
    requests.clear();
    Seconds(0.5f);
    EXPECT_FALSE(object);
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(mob->ViewObject(), nullptr);
}

// The actor's UI queries name the scene's root by its kind: the field's, a dungeon's, or neither.
TEST_F(AnimalTest, TheUiQueriesAnswerTheScenesRootAsAFieldOrADungeonRoot)
{
    enum class Kind { Field, Dungeon };
    for (Kind kind : {Kind::Field, Kind::Dungeon}) {
        // The root is found by name, so an old one would hide the new one. Immediate destruction
        // is needed here: with a delayed one the search would keep finding the same object and the
        // loop would not end.
        while (engine::GameObject* old = EngineUtility::FindSceneObject("UI Root")) {
            engine::DestroyImmediate(old);
        }
        engine::GameObject* uiRoot = ResourceLoad::Widget("UI Root");
        ASSERT_NE(uiRoot, nullptr);
        uiRoot->SetName("UI Root");
        // Both branches are cast to the common base, because the conditional operator needs one
        // type for the two root kinds.
        AbstractRoot* made = kind == Kind::Field ? static_cast<AbstractRoot*>(uiRoot->AddComponent<AreaRoot>())
                                                 : static_cast<AbstractRoot*>(uiRoot->AddComponent<DungeonRoot>());
        EXPECT_EQ(Animal::root(), made);
        EXPECT_EQ(Animal::areaRoot(), kind == Kind::Field ? made : nullptr);
        EXPECT_EQ(Animal::dungeonRoot(), kind == Kind::Dungeon ? made : nullptr);
    }
}

// Without an agent the start of the Area state returns early and AgentEnabled stays false. A
// destination is therefore refused, and arrival is never reported.
TEST_F(AnimalTest, ATemplateWithoutAnAgentNeverWalks)
{
    auto mob = Being<RunnerData>({0, 0, -5});
    TestCreature* actor = Show(*mob, "Prefab/Character/Base/CreatureWithoutAgent");
    ASSERT_NE(actor, nullptr);
    ASSERT_EQ(actor->CurrentState(), State::Area);
    const engine::Vector3 start = actor->GetTransform().Position();
    EXPECT_EQ(actor->Agent(), nullptr);
    EXPECT_FALSE(actor->SetDestination({0, 0, -1}));
    // The record is not held in an event here, so its own action steps run as well, and even they
    // must not move the actor.
    Seconds(2.0f);
    EXPECT_EQ(actor->GetTransform().Position(), start);
    EXPECT_FALSE(actor->IsArrivedGoal());
}

// A creature walks toward the far side, stops at the wall, and after half a minute heads for the exit.
TEST_F(AnimalTest, ACreatureStuckBehindAWallIsSentToTheExit)
{
    auto mob = Being<DragonData>({0, 0, -5});
    // Held in an event, its own steps choose no walk of their own.
    mob->SetcurEvent(ScheduleSystem::EventLabel::Critical);
    TestCreature* actor = Show(*mob);
    ASSERT_NE(actor, nullptr);
    EXPECT_TRUE(mob->IsView());
    EXPECT_EQ(actor->GetGameObject().Name(), mob->ViewObjectName());
    EXPECT_EQ(actor->GetGameObject().Tag(), "NPC");
    // Given to the actor directly, so the record has no goal of its own; one that appears later
    // can come only from the stuck check.
    ASSERT_TRUE(actor->SetDestination({0, 0, 8}));
    Seconds(4.0f);
    const engine::Vector3 atWall = actor->GetTransform().Position();
    // Starting at z = -5, the creature has covered over nine units and stands just short of the
    // wall's near face at 4.75.
    EXPECT_GT(atWall.z, 4.0f);
    EXPECT_LT(atWall.z, 5.0f);
    EXPECT_FALSE(actor->IsArrivedGoal());
    // Exceeds the 30 seconds of the stuck check by a second, after which the scene's single exit
    // is the only possible pick.
    Seconds(31.0f);
    ASSERT_TRUE(mob->RemainGoal().IsExist());
    EXPECT_EQ(mob->RemainGoal().goal->Name(), "exit_gate");
    Seconds(8.0f);
    const engine::Vector3 at = actor->GetTransform().Position();
    // From the wall to the exit is a good 14 units. Ending within one unit of it shows that the
    // walk really resumed and was not merely given a goal.
    EXPECT_LT(engine::Vector3::Distance(at, {8, 0, -8}), 1.0f);
}

} // namespace
} // namespace kingdom::animal_test
