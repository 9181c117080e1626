// Tests of an actor slot's staging: motions that do not restart, the skip of moves and turns, keep-looking and timed turns, hand models of a dragon and the model's animation events.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "events/schedule/EventAnimatorListener.h"
#include "events/scripts/EventData.h"
#include "events/scripts/EventDataTestAccess.h"
#include "events/scripts/ExpansionEvent.h"
#include "events/staging/EventActor.h"
#include "people/kinds/DragonData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/tween/TransformTween.h"
#include "testing/FieldFixture.h"
#include "world/save/SaveInfo.h"

namespace kingdom::event_actor_staging_test {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Json = nlohmann::ordered_json;

// Exercises a slot's motions, turns, looks, hand models and animation events on live engine
// objects. The fixture casts each slot through the test access and collects it in slots, the list
// that the skip and turn calls of one ExpansionEvent run over. Turn advances the engine by this
// step of 0.1 seconds and then turns the actors, so the expected angles follow from it. Where a
// tween or a timer is needed, the tests set the slot's fields directly.
constexpr float Dt = 0.1f;

class EventStagingTest : public testing::FieldFixture {
protected:
    void TearDown() override
    {
        // Saving is completed first, while what the base fixture tears down still stands.
        FinishSaving();
        FieldFixture::TearDown();
    }
    // A live slot that casts who, outside any scene.
    EventActor* Slot(AnimalData& who)
    {
        engine::GameObject* o = engine::GameObject::Create("Actor00");
        auto* slot = o->AddComponent<EventActor>();
        EventDataTestAccess::Cast(*slot, who);
        // SkipActorMoveRotate and CalcAllActorRotate work on this list, so a slot left out of it
        // would never turn or be skipped.
        slots.emplace_back(slot);
        return slot;
    }
    // One frame: the engine's time advances, then the actors turn.
    void Turn()
    {
        // Time moves first, so the turn that follows is worked out with the new frame's step.
        Frame(Dt);
        camera.CalcAllActorRotate(slots);
    }
    static float Degrees(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

    EventData::ExpansionEvent camera;
    EventData::Slots slots;
};

TEST_F(EventStagingTest, AskingTwiceForThePlayingMotionDoesNotRestartItAskingAfterAnotherDoes)
{
    EventActor* slot = Slot(*player);
    engine::GameObject* model = engine::GameObject::Create("Model", &slot->GetGameObject());
    auto* animator = model->AddComponent<engine::Animator>();
    // talk lasts 4 seconds, so the one-second advance below puts it at 1 / 4 = 0.25 of its length,
    // while a restart would show 0.
    animator->ReadFields(Json::parse(R"({"layers": [{"name": "Base Layer", "default": "Idle", "states": [
        {"name": "Idle", "length": 2.0, "loop": true}, {"name": "talk", "length": 4.0, "loop": true}]}]})"));
    slot->refAnimator = animator;

    slot->PlayMotion("talk", 0, true);
    // During a cross-fade the state being faded in already counts as the current one.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("talk"));
    EXPECT_TRUE(animator->IsInTransition(0)) << "blended: a cross-fade";
    animator->Advance(1.0f);
    // State and CurMotion are both talk here, so PlayMotion returns before it touches the
    // animator.
    slot->PlayMotion("talk", 0, true);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f, 1e-6f) << "not restarted";

    // Idle replaces curMotion, which makes the next request for talk a new one that starts at 0.
    slot->PlayMotion("Idle", 0, false);
    EXPECT_FALSE(animator->IsInTransition(0)) << "played at once";
    slot->PlayMotion("talk", 0, true);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(slot->CurMotion(), "talk");

    // Without a controller only the name is kept.
    EventActor* bare = Slot(*player);
    bare->PlayMotion("wave", 0, true);
    EXPECT_EQ(bare->CurMotion(), "wave");
}

TEST_F(EventStagingTest, ASkipFinishesTheTurnOfANotSkipMoveButLeavesTheMoveRunning)
{
    EventActor* slot = Slot(*player);
    engine::GameObject& o = slot->GetGameObject();
    const Vector3 goal{4, 0, 0};
    // Facing +x is a quarter turn from the unrotated slot. One frame of the linear one-second
    // tween covers about 9 of those 90 degrees, so a finished turn cannot be mistaken for a
    // running one.
    const Quaternion facing = Quaternion::LookRotation(goal);
    slot->SetBeginEndRotate(o.GetTransform().Rotation(), facing);
    slot->RotateTweener = engine::TransformTween::Rotate(o, facing, 1.0f, engine::Ease::Linear);
    slot->SetIsMoveSkipEnable(false);
    slot->SetEndMovePosition(goal);
    slot->moveTweener = engine::TransformTween::Move(o, goal, 2.0f, engine::Ease::InOutSine);
    Frame(Dt);

    // The move is exempt from skipping, so its flag and tween must outlive this call, while the
    // turn jumps to its end and its flag drops.
    camera.SkipActorMoveRotate(slots);
    EXPECT_EQ(o.GetTransform().Rotation(), facing);
    EXPECT_FALSE(slot->IsRotateEnable());
    EXPECT_TRUE(slot->IsMoveEnable());
    EXPECT_NE(o.GetTransform().Position(), goal);
    ASSERT_TRUE(slot->moveTweener);
    // Another frame would show a turn tween that was still writing the rotation.
    Frame(Dt);
    EXPECT_FALSE(slot->RotateTweener) << "the turn tween is stopped";
    EXPECT_EQ(o.GetTransform().Rotation(), facing);

    // A move that may be skipped is put at its goal at once and its tween stopped.
    slot->SetIsMoveSkipEnable(true);
    camera.SkipActorMoveRotate(slots);
    EXPECT_EQ(o.GetTransform().Position(), goal);
    EXPECT_FALSE(slot->IsMoveEnable());
    // By now 0.3 of the move's 2 seconds have passed, so a tween still running would pull the
    // object back near its start.
    Frame(Dt);
    EXPECT_FALSE(slot->moveTweener);
    EXPECT_EQ(o.GetTransform().Position(), goal);
}

TEST_F(EventStagingTest, KeepingALookClosesTheShareOfTheRemainingAngleEachFrame)
{
    EventActor* slot = Slot(*player);
    engine::GameObject* target = engine::GameObject::Create("MarkerSide");
    // The target is 3 units up, yet the facing expected below is level: the look is taken in the
    // ground plane.
    target->GetTransform().SetPosition({5, 3, 0});
    slot->SetLookTarget(target);
    slot->SetIsLookingKeep(true);
    // For a kept look this works as a share per frame, not as a duration: 0.5 leaves 90, then 45,
    // 22.5 and 11.25 degrees.
    slot->rotateTime = 0.5f;
    const Quaternion facing = Quaternion::LookRotation({1, 0, 0});
    float before = Degrees(slot->GetTransform().Rotation(), facing);
    EXPECT_NEAR(before, 90.0f, 0.01f);
    for (int i = 0; i < 3; ++i) {
        Turn();
        const float now = Degrees(slot->GetTransform().Rotation(), facing);
        EXPECT_NEAR(now, before * 0.5f, 0.05f) << "frame " << i;
        before = now;
    }
    EXPECT_EQ(slot->GetLookTargetPosition(), Vector3(5, 3, 0));
    slot->SetLookTarget(nullptr);
    // Clearing the target gives the zero vector, not the last known position.
    EXPECT_EQ(slot->GetLookTargetPosition(), Vector3::Zero());
}

TEST_F(EventStagingTest, ATimedTurnEndsExactlyAtItsEndRotation)
{
    EventActor* slot = Slot(*player);
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    slot->SetBeginEndRotate(Quaternion::Identity(), end);
    slot->maxRotateTime = 0.5f;
    slot->nowRotateTime = 0;
    slot->SetIsRotating(true);
    Turn();
    // One step of 0.1 in a turn of 0.5 seconds is a fifth of the way: 90 / 5 = 18 degrees.
    EXPECT_NEAR(Degrees(slot->GetTransform().Rotation(), Quaternion::Euler(0, 18, 0)), 0.0f, 0.05f);
    int frames = 1;
    // The limit of 10 frames keeps a turn that does not end from hanging the test.
    while (slot->IsRotating() && frames < 10) {
        Turn();
        ++frames;
    }
    EXPECT_FALSE(slot->IsRotating());
    // Five steps of 0.1 make 0.5; the sixth frame leaves room for rounding in the float sum.
    EXPECT_LE(frames, 6);
    // Compared exactly, so the last step must write the end rotation itself and not a value
    // blended close to it.
    EXPECT_EQ(slot->GetTransform().Rotation(), end);
    // The timer stops at maxRotateTime and does not run past it.
    EXPECT_EQ(slot->nowRotateTime, 0.5f);
}

TEST_F(EventStagingTest, HandModelsGoOnlyToCitizensAndFacesOnlyOnCitizens)
{
    // The save must hold a dragon before DragonData can be cast.
    ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
    const std::shared_ptr<DragonData> dragon = WorldData::SaveData()->DragonData();
    EventActor* slot = Slot(*dragon);
    auto* model = slot->GetGameObject().AddComponent<AnimalModel>();
    // With a model in place, the refused hand item can only be due to the cast not being human.
    EventDataTestAccess::SetModel(*slot, model);
    engine::GameObject* item = engine::GameObject::Create("HandItem");
    slot->AddRegionModel(AnimalModel::Region::RightHand, item);
    EXPECT_EQ(model->RegionModel(AnimalModel::Region::RightHand), nullptr);
    EXPECT_FALSE(slot->ChangeFaceparts(3));
    EXPECT_FALSE(slot->AddEmotionEffect("Joy", true)) << "no citizen model";

    EventActor* citizen = Slot(*player);
    // Face 0 is turned down for a human too, before any looks are read.
    EXPECT_FALSE(citizen->ChangeFaceparts(0));
    EXPECT_EQ(EventActor::GetEmotionName("joy", true), "talk_joy");
    EXPECT_EQ(EventActor::GetEmotionName("joy", false), "area_joy");
    EXPECT_EQ(EventActor::GetEmotionName(std::nullopt, true), std::nullopt);
}

TEST_F(EventStagingTest, TheModelsListenerTakesItsEventsAndIgnoresThoseOfBattleClips)
{
    EventActor* slot = Slot(*player);
    engine::GameObject* model = engine::GameObject::Create("Model", &slot->GetGameObject());
    // The bone lies two levels below the slot, so the listener has to climb past the model object
    // to find it.
    engine::GameObject* bone = engine::GameObject::Create("hand", model);
    auto* listener = bone->AddComponent<EventAnimatorListener>();
    EXPECT_EQ(listener->actor(), slot) << "the slot on the nearest parent";
    for (const char* name : {"endActionEvent", "playSEEvent", "hitAttackEvent", "endAttackEvent", "replayAttackEvent",
                             "selfEffectEvent", "self1EffectEvent", "targetEffectEvent"}) {
        // SendMessage gives true when a component took the message, so battle clips played in an
        // event find a receiver for these names.
        EXPECT_TRUE(bone->SendMessage(name, std::string("se_step"))) << name;
    }
    // A name without a handler gives false, which shows that the true results above mean
    // something.
    EXPECT_FALSE(bone->SendMessage("noSuchEvent", std::string()));
    EXPECT_EQ(slot->GetTransform().Position(), Vector3::Zero());
}

} // namespace
} // namespace kingdom::event_actor_staging_test
