// Animal: the wrapper over the model's animation controller, the named animations, weapons and the model's animation events.
#include "field/Animal.h"

#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/WeaponData.h"
#include "core/media/AudioSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "field/actors/AnimatorListener.h"
#include "field/models/AnimalModel.h"
#include "field/models/HumanModel.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Animator.h"
#include "talk/TalkData.h"

namespace kingdom {

namespace {
// The wait of a motion whose length is not known (and the longest a work motion waits).
constexpr float AnimationWaitLimit = 7.0f;
} // namespace

// The animator is looked up through the model at each call and not kept, so a model that is absent
// or swapped needs no handling here. Null means there is no model or the model has no animator,
// and the setters and timed plays below then leave the animation untouched.
engine::Animator* Animal::Animator() const
{
    AnimalModel* model = animalModel.Get();
    return model ? model->Animator() : nullptr;
}

// ---- Timed plays ----

namespace {

// Evaluates at zero elapsed time and gives the base layer's current state length.
float measure(engine::Animator& animator)
{
    // Without this zero-time step the state info could still describe the state before the play
    // just requested, and the wait would be that of the wrong motion.
    animator.Advance(0.0f);
    return animator.GetCurrentAnimatorStateInfo(0).Length;
}

} // namespace

// Restarts the named state from its beginning by passing an explicit start time of zero, then
// stores its length for AnimationWait.
void Animal::AnimatorPlayWorkingMotion(std::string_view name)
{
    // The limit is stored first so that a creature without an animator still has a defined wait; a
    // measured length replaces it otherwise.
    animationWait = AnimationWaitLimit;
    if (engine::Animator* a = Animator()) {
        a->Play(name, -1, 0.0f);
        animationWait = measure(*a);
    }
}

void Animal::AnimatorPlay(std::string_view name)
{
    animationWait = AnimationWaitLimit;
    if (engine::Animator* a = Animator()) {
        a->Play(name);
        animationWait = measure(*a);
    }
}

// Whatever layer the motion is played on, the stored wait is the length of the state on layer 0,
// because measure reads that layer.
void Animal::AnimatorPlay(std::string_view name, int32_t layer)
{
    animationWait = AnimationWaitLimit;
    if (engine::Animator* a = Animator()) {
        a->Play(name, layer);
        animationWait = measure(*a);
    }
}

// Nothing is blended: the duration is ignored and the state is switched at once, with the same
// wait measurement as AnimatorPlay.
void Animal::AnimatorCrossFade(std::string_view name, float /*duration*/, int32_t layer) { AnimatorPlay(name, layer); }

void Animal::AnimatorCrossFadeInFixedTime(std::string_view name, float /*seconds*/, int32_t layer)
{
    AnimatorPlay(name, layer);
}

// Gives the seconds to wait for the last timed play. While the world is being skipped the wait is
// zero, whatever was measured.
float Animal::AnimationWait() const
{
    if (WorldData::IsSkipping()) {
        return 0.0f;
    }
    // A stored length counts only strictly between 0 and 7. For example, 2.5 is returned as it is,
    // while 0, a negative length or 12 all give 7, so callers get a positive and bounded wait.
    return animationWait > 0.0f && animationWait < AnimationWaitLimit ? animationWait : AnimationWaitLimit;
}

// ---- Parameters ----

void Animal::AnimatorSetBool(std::string_view name, bool value)
{
    if (engine::Animator* a = Animator()) {
        a->SetBool(name, value);
    }
}

void Animal::AnimatorSetInt(std::string_view name, int32_t value)
{
    if (engine::Animator* a = Animator()) {
        a->SetInteger(name, value);
    }
}

void Animal::AnimatorSetFloat(std::string_view name, float value)
{
    if (engine::Animator* a = Animator()) {
        a->SetFloat(name, value);
    }
}

// A creature without an animator reads as false, which a caller can't tell from a flag that is
// off.
bool Animal::AnimatorGetBool(std::string_view name) const
{
    const engine::Animator* a = Animator();
    return a && a->GetBool(name);
}

void Animal::AnimatorSetTrigger(std::string_view name)
{
    if (engine::Animator* a = Animator()) {
        a->SetTrigger(name);
    }
}

bool Animal::AnimatorIsPlay(std::string_view name) const
{
    // The comparison is with layer 0's current state, so a motion running on another layer is not
    // noticed here.
    const engine::Animator* a = Animator();
    return a && a->GetCurrentAnimatorStateInfo(0).ShortNameHash == engine::Animator::StringToHash(name);
}

bool Animal::IsPlayingAnimation(std::string_view name) const
{
    return EngineUtility::IsPlayingAnimation(Animator(), name);
}

void Animal::SetAnimatorSpeed(float speed)
{
    if (engine::Animator* a = Animator()) {
        a->SetSpeed(speed);
    }
}

// ---- Named animations ----

void Animal::setWalking(bool walking) { AnimatorSetBool("walking", walking); }

void Animal::setRunning(bool /*running*/) {}

void Animal::SetSwimming(bool swimming) { AnimatorSetBool("swimming", swimming); }

// Puts the creature into its battle stance and arms it. Old weapon models go before the weapon is
// examined, so a creature without a weapon ends up with empty hands instead of keeping the
// previous models.
void Animal::BattleStartAnimation(MatchData::Group group)
{
    BattleStandAnimation();
    RemoveWeaponModel();
    // Without a record a default weapon stands in, which lets the single existence test below
    // decide for both cases.
    const WeaponData weapon = data ? data->Weapon() : WeaponData();
    if (!weapon.IsExist()) {
        return;
    }
    // Event groups use the weapon's separate event models; the choice is made once and holds for
    // both hands.
    const bool event = MatchData::IsEvent(group);
    const std::optional<std::string> right = event ? weapon.EventRightModelName() : weapon.RightModelName();
    const std::optional<std::string> left = event ? weapon.EventLeftModelName() : weapon.LeftModelName();
    // Both hands are handed on even if the weapon has a model for just one of them; the absent
    // name is passed as an empty string.
    AddWeaponModel(static_cast<int32_t>(AnimalModel::Region::RightHand), right.value_or(""));
    AddWeaponModel(static_cast<int32_t>(AnimalModel::Region::LeftHand), left.value_or(""));
}

// Lowers the guard flag and nothing more. The weapon models stay in the hands until
// RemoveWeaponModel runs, as it does at the next battle start or at death.
void Animal::BattleEndAnimation() { AnimatorSetBool("guard", false); }

// Both parameters are ignored. The weapon removal depends on the animator too: without one,
// neither the trigger nor the removal happens.
void Animal::DieAnimation(bool /*isTransition*/, bool /*IsMatch*/)
{
    if (Animator()) {
        AnimatorSetTrigger("die");
        RemoveWeaponModel();
    }
}

void Animal::ChangeFace(int32_t face)
{
    HumanData* man = data ? data->GetHuman() : nullptr;
    // Face 0 means no change, and creatures without a citizen record have no face parts to set.
    if (face == 0 || !man) {
        return;
    }
    // A citizen shown as another slot's character wears that character's face.
    const std::shared_ptr<AppearanceData> looks = man->WrapAppearance();
    // The cast gives null when the model is absent or is not a HumanModel, and that null is passed
    // on. The shared pointer above keeps the appearance alive during the call.
    TalkData::ChangeFaceParts(dynamic_cast<HumanModel*>(animalModel.Get()), looks.get(), man->WrapFacePartsType(), face);
}

// ---- Weapons ----

void Animal::AddWeaponModel(int32_t region, std::string_view name)
{
    if (AnimalModel* model = animalModel.Get()) {
        model->AddWeaponModel(static_cast<AnimalModel::Region>(region), name);
    }
}

void Animal::RemoveWeaponModel()
{
    AnimalModel* model = animalModel.Get();
    if (!model) {
        return;
    }
    // Clears every region and not just the hands. The loop relies on the Region values running
    // without gaps from 0 to RegionCount - 1.
    for (int32_t r = 0; r < AnimalModel::RegionCount; ++r) {
        model->RemoveRegionModel(static_cast<AnimalModel::Region>(r), true);
    }
}

// ---- Animation events ----

void Animal::OnAnimationEvent(int32_t eventType, const std::string& parameter, int32_t number)
{
    using Type = AnimatorListener::EventType;
    // The event type arrives as a plain integer from the animation. A number without a case falls
    // through the switch and has no effect. The attack and effect events need a battle member,
    // EndAction needs a record, and PlaySE needs neither.
    switch (static_cast<Type>(eventType)) {
    case Type::HitAttack:
        // The same motion may be played while no battle member is attached, so each battle event
        // tests for one and is otherwise dropped.
        if (battleMember) {
            battleMember->HitAttackEvent();
        }
        break;
    case Type::SelfEffect:
        if (battleMember) {
            battleMember->SelfComboEffect(parameter, number);
        }
        break;
    case Type::TargetEffect:
        if (battleMember) {
            battleMember->TargetsComboEffect(parameter, number);
        }
        break;
    case Type::EndAttack:
        if (battleMember) {
            battleMember->EndAttackEvent();
        }
        break;
    case Type::ReplayAttack:
        if (battleMember) {
            battleMember->ReplayAttackEvent();
        }
        break;
    case Type::EndAction:
        if (data) {
            data->EndWorkingMotion();
        }
        break;
    case Type::PlaySE:
        playSE(parameter);
        break;
    }
}

void Animal::playSE(std::string_view name)
{
    GameSystem* gs = GameSystem::Instance();
    if (AudioSystem* audio = gs ? gs->AudioManager() : nullptr) {
        audio->PlaySE(name);
    }
}

} // namespace kingdom
