// EventActor: staging: the cast's event model, motions, faces, emotions, hand and weapon models, and the move and turn state.
#include <algorithm>
#include <cctype>

#include "events/ScheduleSystem.h"
#include "events/schedule/EventAnimatorListener.h"
#include "events/scripts/EventData.h"
#include "events/staging/EventActor.h"
#include "field/effects/Effect.h"
#include "field/models/HumanModel.h"
#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "talk/TalkData.h"

namespace kingdom {

namespace {

using Label = ScheduleSystem::EventLabel;

// Gives an event slot the model of the animal it casts and drives that model through a scene.
// ReloadModel picks the model component by the kind of cast and starts the load, and modelLoaded,
// run from the load's callback, fills in the animator, the event listener and the shadow. Motions
// and parameters go through refAnimator, so they reach no animator until a load has finished.
// Cast, model and animator can all go missing, so the methods that use them look them up again on
// each call. The move and turn setters only store goals and raise flags.
template <class M>
M* modelOn(engine::GameObject& object)
{
    // Reusing the component keeps a reload from stacking a second one on the same object.
    M* model = object.GetComponent<M>();
    return model ? model : object.AddComponent<M>();
}

} // namespace

// A slot without a model component counts as not loading, so a wait on this does not hang on an
// empty slot.
bool EventActor::IsLoadingModel() const
{
    const ::kingdom::AnimalModel* model = animalModel.Get();
    return model && model->IsLoadingModel();
}

// Null for an empty slot and also when the model is not a human one, which is how AddEmotionEffect
// turns other animals away.
HumanModel* EventActor::humanModel() const { return dynamic_cast<HumanModel*>(animalModel.Get()); }

void EventActor::ReloadModel()
{
    // modelLoaded fills this reference only while it is empty, so without the reset a reload would
    // keep the previous model's animator.
    refAnimator.Reset();
    ::kingdom::AnimalData* cast = AnimalData();
    if (!cast) {
        return;
    }
    engine::GameObject& slot = GetGameObject();
    // The load may finish after the slot is destroyed. The callback therefore holds a Ref, which
    // then gives null, and the result is dropped.
    const engine::Ref<EventActor> self(this);
    auto loaded = [self](engine::GameObject* model) {
        if (EventActor* actor = self.Get()) {
            actor->modelLoaded(model);
        }
    };
    if (HumanData* man = cast->GetHuman()) {
        HumanModel* model = modelOn<HumanModel>(slot);
        // Set before the load starts, so that IsLoadingModel can follow it and modelLoaded finds
        // the component even if the callback runs at once.
        animalModel = model;
        // Only the player in ArenaBegin or ArenaEnd takes the Wrap looks, costume, accessory and
        // face. The player in other events, and other humans, take the plain getters with
        // EventViewCostumeId.
        if (man->IsPlayer() && (EventId == Label::ArenaBegin || EventId == Label::ArenaEnd)) {
            const std::shared_ptr<AppearanceData> looks = man->WrapAppearance();
            model->CreateEventModel(&slot, looks.get(), man->WrapCostumeId(), man->WrapAccessory(),
                                    man->WrapFaceBaseType(), man->WrapFacePartsType(), loaded);
        } else {
            const std::shared_ptr<AppearanceData> looks = man->Appearance();
            model->CreateEventModel(&slot, looks.get(), man->EventViewCostumeId(), man->GetAccessoryData(),
                                    man->GetFaceBaseType(), man->GetFacePartsType(), loaded);
        }
        return;
    }
    if (StewardData* steward = cast->GetSteward()) {
        HumanModel* model = modelOn<HumanModel>(slot);
        animalModel = model;
        const std::shared_ptr<AppearanceData> looks = steward->Appearance();
        // A steward shares the human model but passes no accessory.
        model->CreateEventModel(&slot, looks.get(), steward->ViewCostumeId(), nullptr, steward->GetFaceBaseType(),
                                steward->GetFacePartsType(), loaded);
        return;
    }
    ::kingdom::AnimalModel* model = modelOn<::kingdom::AnimalModel>(slot);
    animalModel = model;
    // A cast that is neither human nor steward is built from its model and texture names alone.
    model->CreateEventModel(&slot, cast->ModelName(), cast->TextureName(), loaded, nullptr, 0, {});
}

void EventActor::modelLoaded(engine::GameObject* model)
{
    ::kingdom::AnimalModel* component = animalModel.Get();
    // An animator that is already set is kept.
    if (!refAnimator && component) {
        refAnimator = component->Animator();
    }
    // The listener sits on the loaded model's object, not on the slot's, and finds its slot
    // through the parents.
    if (!evtAnimListen && model) {
        evtAnimListen = modelOn<EventAnimatorListener>(*model);
    }
    ::kingdom::AnimalData* cast = animalData.lock().get();
    if (component && cast) {
        component->CreateShadow(cast->ShadowName());
    }
}

void EventActor::PlayMotion(const std::string& motionName, int layer, bool blendOn)
{
    engine::Animator* animator = refAnimator.Get();
    // Both the animator's state and curMotion must carry the name for the call to be skipped.
    // After talk, Idle, talk, the last request starts talk afresh.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).IsName(motionName) && curMotion == motionName) {
        return;
    }
    // Stored even without an animator, so CurMotion and OnAnimationEvent report the last requested
    // motion.
    curMotion = motionName;
    if (!animator) {
        return;
    }
    // A blended change cross-fades over 0.25 seconds; otherwise the state starts from its
    // beginning at once.
    if (blendOn) {
        animator->CrossFadeInFixedTime(motionName, 0.25f, layer);
    } else {
        animator->Play(motionName, layer, 0.0f);
    }
}

void EventActor::SetAnimatorParam(const std::string& name, bool value)
{
    engine::Animator* animator = refAnimator.Get();
    // While the animator's object is inactive the value is dropped, not kept for later.
    if (animator && animator->GetGameObject().ActiveInHierarchy()) {
        animator->SetBool(name, value);
    }
}

bool EventActor::ChangeFaceparts(int32_t face)
{
    ::kingdom::AnimalData* cast = animalData.lock().get();
    HumanData* man = cast ? cast->GetHuman() : nullptr;
    // Face 0 is refused even for a human; for other faces TalkData decides the result.
    if (face == 0 || !man) {
        return false;
    }
    const std::shared_ptr<AppearanceData> looks = man->WrapAppearance();
    return TalkData::ChangeFaceParts(humanModel(), looks.get(), man->WrapFacePartsType(), face);
}

// An absent name stays absent; joy becomes talk_joy for a talk and area_joy otherwise.
std::optional<std::string> EventActor::GetEmotionName(const std::optional<std::string>& emotionName, bool isTalk)
{
    if (!emotionName) {
        return std::nullopt;
    }
    return (isTalk ? "talk_" : "area_") + *emotionName;
}

bool EventActor::AddEmotionEffect(const std::string& effectName, bool isTalk)
{
    std::string lower = effectName;
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::optional<std::string> name = GetEmotionName(lower, true);
    HumanModel* model = humanModel();
    if (!model) {
        return false;
    }
    if (engine::Transform* anchor = isTalk ? model->OverheadTarget() : model->TopTarget()) {
        Effect::Create(name, anchor->GetGameObject().Layer(), anchor, false);
    }
    // True tells that a human model exists; a missing anchor makes no effect but still gives true.
    return true;
}

void EventActor::addEffect(engine::Transform* target, const std::string& name)
{
    if (target) {
        Effect::Create(name, target->GetGameObject().Layer(), target, false);
    }
}

void EventActor::AddRegionModel(::kingdom::AnimalModel::Region region, engine::GameObject* model)
{
    ::kingdom::AnimalData* cast = animalData.lock().get();
    HumanData* man = cast ? cast->GetHuman() : nullptr;
    ::kingdom::AnimalModel* component = animalModel.Get();
    // Checked before RemoveHandItem, so a cast without a model component keeps the hand item in
    // its record.
    if (!man || !component) {
        return;
    }
    // The slot's model shows the hand now; the record's hand item gives way.
    man->RemoveHandItem(false);
    component->AddRegionModel(region, model);
}

void EventActor::RemoveRegionModel(::kingdom::AnimalModel::Region region)
{
    ::kingdom::AnimalData* cast = animalData.lock().get();
    ::kingdom::AnimalModel* component = animalModel.Get();
    if (cast && cast->GetHuman() && component) {
        component->RemoveRegionModel(region, true);
    }
}

void EventActor::AddWeaponModel(::kingdom::AnimalModel::Region region, const std::string& fileName)
{
    ::kingdom::AnimalModel* component = animalModel.Get();
    // Unlike region models, a weapon needs only some cast, human or not.
    if (animalData.lock() && component) {
        component->AddWeaponModel(region, fileName);
    }
}

void EventActor::OnAnimationEvent(int32_t type, const std::string& param)
{
    if (EventData* runner = ownerRunner()) {
        runner->OnAnimationEvent(this, type, param, curMotion);
    }
}

void EventActor::SetEndMovePosition(const engine::Vector3& point)
{
    endMovePosition = point;
    isMoveEnable = true;
}

void EventActor::SetEndLookAtPosition(const engine::Vector3& point)
{
    endLookAtPosition = point;
    // SetBeginEndRotate raises the same flag, so it tells that a turn is wanted but not whether
    // the goal is a point or a rotation.
    isRotateEnable = true;
}

void EventActor::SetBeginEndRotate(const engine::Quaternion& begin, const engine::Quaternion& end)
{
    beginRotetionVal = begin;
    endRotetionVal = end;
    isRotateEnable = true;
}

void EventActor::SetLookTarget(engine::GameObject* object) { lookTarget = object; }

engine::Vector3 EventActor::GetLookTargetPosition() const
{
    const engine::GameObject* target = lookTarget.Get();
    // Zero also comes back for a target standing at the origin, so the result alone cannot tell
    // whether a target is set.
    return target ? target->GetTransform().Position() : engine::Vector3::Zero();
}

} // namespace kingdom
