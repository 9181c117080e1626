// Tests of shown beings at work and on the way: working motions and their ends, resets dropping the walk, a lada waiting for its owner, a frozen free walk, and citizens of the player's area living through a morning.
#include "field/Animal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "field/actors/HumanFixture_test.h"
#include "people/kinds/LadaData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Time.h"
#include "devserver/AssetRoutes.h"

namespace kingdom::animal_walk_test {
namespace {

using namespace humantest;
using Code = ActionData::ActionCode;
using Result = ActionData::ResultCode;
using Motion = AnimalData::WorkingMotions;

class ShownBeingTest : public HumanTest {
protected:
    // The field with an exit (the port's first exit leads to the castle street).
    ShownBeingTest()
    {
        sceneBuilder = [](engine::Scene&) {
            nlohmann::ordered_json scene = FieldScene();
            scene["objects"].push_back(
                {{"name", "exit_gate"}, {"tag", "Exit1"}, {"position", {3, 0, 15}}});
            engine::SceneLoader::BuildScene(scene, "human_test");
        };
    }
    void SetUp() override
    {
        HumanTest::SetUp();
        PlaceAt(*player, {0, 0, -10});
        Dress_(*player, Dress);
        ASSERT_NE(Show(*player), nullptr);
        man = Citizen("Ash", 30, Sex::Male, {3, 0, -3});
        actor = Show(*man);
        Seconds(0.2f);
        ASSERT_NE(actor, nullptr);
        ASSERT_TRUE(man->IsView());
    }
    // The motion's allowed time passes.
    void AfterTheMotion() { Seconds(actor->AnimationWait() + 0.2f); }

    std::shared_ptr<HumanData> man;
    Human* actor = nullptr;
};

// ---- Working motions ----

// The motion runs while its time lasts in the player's area; a being elsewhere is not asked and
// its motion goes on; once the time is over the motion ends and the action is finished.
TEST_F(ShownBeingTest, AWorkingMotionOutsideThePlayersAreaIsNotAskedAndRunsOn)
{
    // The being takes part in an event, so that its own steps leave the motion alone.
    man->SetCurrentEvent(static_cast<ScheduleSystem::EventLabel>(1));
    man->StartFishingMove(AreaName::area_port1);
    man->SetWorkingMotion(Motion::WorkTop, {}, Code::None);
    ASSERT_EQ(man->CurrentMotion(), Motion::WorkTop);
    EXPECT_TRUE(man->GetActionData()->IsWorkingMotion());
    EXPECT_TRUE(man->IsWorkingMotion());

    WorldData::SaveCurrentAreaName(AreaName::area_castlestreet);
    AfterTheMotion();
    EXPECT_FALSE(man->IsWorkingMotion());
    EXPECT_EQ(man->CurrentMotion(), Motion::WorkTop) << "not ended from another area";

    WorldData::SaveCurrentAreaName(AreaName::area_port1);
    EXPECT_FALSE(man->IsWorkingMotion());
    EXPECT_EQ(man->CurrentMotion(), Motion::None);
    EXPECT_EQ(man->GetActionData()->Result(), Result::Finish);
}

// Ending a bathing motion finishes the action only when it is still the bath, or for the player;
// the end of any other motion finishes the action in hand.
TEST_F(ShownBeingTest, ABathEndingAfterTheActionChangedLeavesTheNewActionRunning)
{
    struct Case {
        const char* what;
        bool player;
        Code saved;
        Code now;
        bool finished;
    };
    for (const Case& c : {Case{"the bath itself", false, Code::Bathing, Code::Bathing, true},
                          Case{"a new action after the bath", false, Code::Bathing, Code::Fishing, false},
                          Case{"the player's new action", true, Code::Bathing, Code::Fishing, true},
                          Case{"another motion", false, Code::Kitchen, Code::Fishing, true}}) {
        SCOPED_TRACE(c.what);
        HumanData& who = c.player ? *player : *man;
        who.setActionData(c.saved, &who, AreaName::unknown);
        who.SetWorkingMotion(Motion::WorkBottom, {}, c.saved);
        ASSERT_EQ(who.CurrentMotion(), Motion::WorkBottom);
        who.GetActionData()->SetAction(c.now);
        who.GetActionData()->setResult(Result::Moving);
        who.EndWorkingMotion();
        EXPECT_EQ(who.GetActionData()->Action(), c.now);
        EXPECT_EQ(who.GetActionData()->Result(), c.finished ? Result::Finish : Result::Moving);
    }
}

// Sitting down to a table the citizen laid sets it to eat there; a cancelled motion ends at
// once and stands the actor up.
TEST_F(ShownBeingTest, SittingDownAfterLayingTheTableBeginsTheMealAndACancelStandsUp)
{
    for (Code laid : {Code::PutFoodHome, Code::PutFoodTavern}) {
        man->setActionData(laid, man.get(), AreaName::unknown);
        man->SetWorkingMotion(Motion::SitDown, ItemData::None(), Code::SitDown);
        man->EndWorkingMotion();
        EXPECT_EQ(man->ViewAction(), Code::EatFoodTable);
    }
    man->setActionData(Code::Fishing, man.get(), AreaName::unknown);
    man->SetWorkingMotion(Motion::SitDown, ItemData::None(), Code::SitDown);
    man->EndWorkingMotion();
    EXPECT_EQ(man->ViewAction(), Code::Fishing) << "no table laid";

    man->SetWorkingMotion(Motion::WorkTop, {}, Code::Fishing);
    ASSERT_TRUE(man->IsWorkingMotion());
    man->CancelWorkingMotion();
    EXPECT_EQ(man->CurrentMotion(), Motion::None);
    EXPECT_FALSE(man->IsWorkingMotion());
    EXPECT_TRUE(actor->Animator()->GetCurrentAnimatorStateInfo(0).IsName("stand"));
}

// A motion stops the walk; a reset drops the actor's destination; a being out of view only
// finishes its action.
TEST_F(ShownBeingTest, AMotionStopsTheWalkAndAResetDropsTheDestination)
{
    ASSERT_TRUE(actor->SetDestination({3, 0, 12}));
    man->SetWorkingMotion(Motion::WorkTop, {}, Code::Fishing);
    EXPECT_TRUE(man->IsStoppedWalk());
    man->ResumeWalk();
    EXPECT_EQ(man->CurrentMotion(), Motion::None);
    EXPECT_FALSE(man->IsStoppedWalk());

    ASSERT_TRUE(actor->SetDestination({3, 0, 12}));
    man->ResetAction();
    EXPECT_EQ(actor->Agent()->Destination(), actor->GetTransform().Position());
    EXPECT_EQ(man->ViewAction(), Code::None);

    auto hidden = Citizen("Kim", 30, Sex::Male, {6, 0, -3});
    hidden->StartFishingMove(AreaName::area_port1);
    hidden->SetWorkingMotion(Motion::WorkTop, {}, Code::Fishing);
    EXPECT_EQ(hidden->CurrentMotion(), Motion::None);
    EXPECT_EQ(hidden->GetActionData()->Result(), Result::Finish);
}

// ---- Waiting and walking ----

// A lada waits while its owner works on it in its area and steps again once the owner is gone.
TEST_F(ShownBeingTest, AWaitingLadaStepsAgainOnceItsOwnerLeaves)
{
    auto lada = AnimalData::Create<LadaData>(&Today());
    WorldData::AddAnimal(lada);
    PlaceAt(*lada, {4, 0, -2});
    lada->ResetAction();

    man->SetWorkingMotion(Motion::WorkBottom, {}, Code::Milking);
    lada->SetWaitOwner(man.get());
    EXPECT_TRUE(lada->TestOwnerWaiting());
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(lada->UpdateActionNPC(false));
        EXPECT_EQ(lada->GetActionData()->Action(), Code::None) << "it does not step";
    }

    AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_castlestreet));
    EXPECT_FALSE(lada->TestOwnerWaiting());
    lada->UpdateActionNPC(false);
    EXPECT_NE(lada->GetActionData()->Action(), Code::None) << "it chose its next action";
    AnimalDataTestAccess::SetNowPoint(*man, std::make_shared<GamePoint>(AreaName::area_port1));
    EXPECT_FALSE(lada->TestOwnerWaiting()) << "the owner was forgotten";

    HumanData* none = nullptr;
    lada->SetWaitOwner(none);
    EXPECT_FALSE(lada->TestOwnerWaiting());
    auto unseen = Citizen("Kim", 30, Sex::Male, {6, 0, -3});
    unseen->SetWorkingMotion(Motion::WorkBottom, {}, Code::Milking);
    lada->SetWaitOwner(unseen.get());
    EXPECT_FALSE(lada->TestOwnerWaiting()) << "an owner out of view is not waited for";
}

// A walk that has not moved for 30 seconds resets a free random walk; a walk to a partner, or
// one still moving, goes on.
TEST_F(ShownBeingTest, AFreeWalkFrozenForThirtySecondsIsReset)
{
    auto bea = Citizen("Bea", 30, Sex::Female, {-3, 0, -3});
    ASSERT_NE(Show(*bea), nullptr);
    Seconds(0.2f);
    engine::GameObject* goal = engine::GameObject::Create("goal");
    goal->GetTransform().SetPosition({3, 0, 15});
    // The being takes part in an event, so that its own step leaves the action as the walk left it.
    man->SetCurrentEvent(static_cast<ScheduleSystem::EventLabel>(1));
    struct Case {
        const char* what;
        bool talk;
        float still;
        bool reset;
    };
    for (const Case& c : {Case{"a free walk stuck for 30 s", false, 30.0f, true},
                          Case{"a free walk stuck for 29 s", false, 29.0f, false},
                          Case{"a walk to a partner stuck for 30 s", true, 30.0f, false}}) {
        SCOPED_TRACE(c.what);
        if (c.talk) {
            man->setActionData(Code::Talk, bea.get(), AreaName::unknown);
        } else {
            man->setActionData(Code::FreeRandom, man.get(), AreaName::unknown);
        }
        ASSERT_TRUE(man->GotoObject(goal, {3, 0, 15}));
        actor->Agent()->SetIsStopped(true);
        Frame(Step);
        AnimalData::RemainTimer stuck = man->RemainGoal();
        stuck.timer = c.still;
        man->SetRemainGoal(stuck);
        man->UpdateViewMove();
        EXPECT_EQ(man->ViewAction(), c.reset ? Code::None : (c.talk ? Code::Talk : Code::FreeRandom));
        actor->Agent()->SetIsStopped(false);
    }

    // While the action rests its timer stands still.
    man->setActionData(Code::FreeRandom, man.get(), AreaName::unknown);
    ASSERT_TRUE(man->GotoObject(goal, {3, 0, 15}));
    man->SetPauseTimer(60);
    EXPECT_TRUE(man->IsPauseTimer());
    actor->Agent()->SetIsStopped(true);
    Seconds(1.0f);
    AnimalData::RemainTimer before = man->RemainGoal();
    before.UpdateTimer(*actor);
    EXPECT_EQ(before.total, man->RemainGoal().total);
    EXPECT_EQ(before.timer, 0.0f);
}

// Out of view a walk to the next area needs no object; in view the actor heads for the entrance
// or exit toward it, and a missing object is no goal.
TEST_F(ShownBeingTest, TheWayToTheNextAreaNeedsAnObjectOnlyInView)
{
    auto hidden = Citizen("Kim", 30, Sex::Male, {6, 0, -3});
    AnimalData::RemainTimer held;
    held.goal = engine::GameObject::Create("old goal");
    hidden->SetRemainGoal(held);
    EXPECT_TRUE(hidden->GoJumpArea(AreaName::area_castlestreet));
    EXPECT_FALSE(hidden->RemainGoal().IsExist());

    ASSERT_EQ(WorldData::ExitAreaToTag(AreaName::area_port1, AreaName::area_castlestreet), WorldData::Tag::Exit1);
    EXPECT_FALSE(man->GoJumpArea(AreaName::area_farm1)) << "no way there from this scene";
    EXPECT_FALSE(man->GotoObject(nullptr));
    EXPECT_TRUE(man->GoJumpArea(AreaName::area_castlestreet));
    ASSERT_TRUE(man->RemainGoal().IsExist());
    EXPECT_EQ(man->RemainGoal().goal.Get()->Name(), "exit_gate");
    EXPECT_EQ(man->RemainGoal().timer, 0.0f);
}


// ---- A morning in the port ----

// The shipped port scene with the player and four citizens shown in it.
class PortMorningTest : public HumanTest {
protected:
    PortMorningTest()
    {
        std::ifstream in(devserver::DevBundleSource() / "area_port1" / "area_port1.scene.json");
        scene = nlohmann::ordered_json::parse(in, nullptr, false);
        // The fixture brings its own controller object, which the world's drawing must find.
        if (!scene.is_discarded()) {
            auto& objects = scene["objects"];
            for (auto it = objects.begin(); it != objects.end();) {
                it = it->value("name", "") == "AreaController" ? objects.erase(it) : it + 1;
            }
        }
        sceneName = "area_port1";
        sceneBuilder = [this](engine::Scene&) { engine::SceneLoader::BuildScene(scene, "area_port1"); };
    }
    void SetUp() override
    {
        ASSERT_FALSE(scene.is_discarded()) << "the port scene's source";
        HumanTest::SetUp();
        // The device clock, which times the rests between actions, runs with the frames.
        engine::DeviceClock::SetFixed(engine::DeviceClock::Now());
        // As after the scene change into the port: beings that come in wait to be drawn.
        WorldData::ResetWaitDraw();
        PlaceAt(*player, {0, 0, 0});
        Dress_(*player, Dress);
        ASSERT_NE(Show(*player), nullptr);
        const engine::Vector3 spots[] = {{4, 0, 4}, {-4, 0, 4}, {4, 0, -4}, {-4, 0, -4}};
        for (int i = 0; i < 4; ++i) {
            citizens.push_back(Citizen("Port" + std::to_string(i), 30, i % 2 ? Sex::Female : Sex::Male, spots[i]));
            ASSERT_NE(Show(*citizens.back()), nullptr);
        }
    }

    void TearDown() override
    {
        engine::DeviceClock::UseSystem();
        HumanTest::TearDown();
    }
    void Tick(float seconds)
    {
        AnswerAll();
        engine::DeviceClock::Advance(static_cast<int64_t>(seconds * engine::DeviceClock::TicksPerSecond));
        Frame(seconds);
    }

    nlohmann::ordered_json scene;
    std::vector<std::shared_ptr<HumanData>> citizens;
};

// Over two parts of a day the citizens of the player's area keep choosing actions and finishing
// them: every period some citizen still in the port begins a new one.
TEST_F(PortMorningTest, CitizensOfThePlayersAreaKeepChoosingAndFinishingActions)
{
    struct Seen {
        std::shared_ptr<ActionData> record;
        Code code = Code::None;
        Result result = Result::None;
        int begun = 0;
        int finished = 0;
    };
    std::map<const HumanData*, Seen> seen;
    std::set<Code> codes;
    std::map<int32_t, int> begunInPeriod;
    const int32_t start = Today().Value();
    constexpr float FrameSeconds = 0.1f;
    for (int frame = 0; frame < 6000 && Today().Value() < start + 8; ++frame) {
        Tick(FrameSeconds);
        for (const auto& man : citizens) {
            if (man->NowArea() != AreaName::area_port1 || !man->GetActionData()) {
                continue;
            }
            Seen& s = seen[man.get()];
            const std::shared_ptr<ActionData>& now = man->GetActionData();
            const bool isNew = now != s.record || now->Action() != s.code;
            const bool wasDone = s.result == Result::Finish || s.result == Result::Pause;
            const bool isDone = now->Result() == Result::Finish || now->Result() == Result::Pause;
            if (isNew || (wasDone && !isDone)) {
                ++s.begun;
                ++begunInPeriod[Today().Value()];
                codes.insert(now->Action());
            }
            if (isDone && !wasDone) {
                ++s.finished;
            }
            s.record = now;
            s.code = now->Action();
            s.result = now->Result();
        }
    }
    ASSERT_GE(Today().Value(), start + 8) << "the clock ran through two parts of the day";
    for (int32_t period = start; period < start + 8; ++period) {
        EXPECT_GT(begunInPeriod[period], 0) << "nobody began an action in period " << period - start;
    }
    int finished = 0;
    for (const auto& [who, s] : seen) {
        EXPECT_GE(s.begun, 2) << who->Profile()->Name();
        finished += s.finished;
    }
    EXPECT_GE(finished, 8);
    EXPECT_GE(codes.size(), 2u) << "more than one kind of action";
}

} // namespace
} // namespace kingdom::animal_walk_test
