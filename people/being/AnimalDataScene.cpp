// AnimalData: the tie to the being's scene actor and the interior arrangement's saved point.
#include "people/being/AnimalData.h"

#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "ui/framework/root/RootServices.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Links a being's data record to the actor that shows it in the scene and hands walking, battle,
// model and effect requests on to it. Most of these requests go through IsView, so without a
// finished actor they do nothing or answer false. GotoObject picks a point on an object, restarts
// remainGoal and sends the actor there, while RemainTimer measures a walk from the actor's agent.
// The remaining methods find a remembered interior point and keep lastActionDate current.
void AnimalData::SetViewObject(Animal* actor)
{
    viewObject = actor;
}

bool AnimalData::IsView() const
{
    const Animal* actor = viewObject.Get();
    return actor != nullptr && actor->IsInitialized() && !WorldData::IsMakingInitialData();
}

bool AnimalData::IsStoppedWalk() const
{
    return IsView() && viewObject->IsStoppedWalk();
}

// Asks the actor without going through IsView, so an actor that is not yet initialised can still
// answer true.
bool AnimalData::IsBattle() const
{
    const Animal* actor = viewObject.Get();
    return actor != nullptr && actor->IsBattle();
}

void AnimalData::reloadModel()
{
    if (IsView() && enableReload) {
        viewObject->ReloadModel();
    }
}

void AnimalData::AddEffectToTop(std::string_view name)
{
    if (IsView()) {
        viewObject->AddEffectToTop(name);
    }
}

void AnimalData::AddEffectToOverhead(std::string_view name)
{
    if (IsView()) {
        viewObject->AddEffectToOverhead(name);
    }
}

void AnimalData::updatePermanencyEffect()
{
    if (IsView()) {
        viewObject->UpdatePermanencyEffect();
    }
}

void AnimalData::RemainTimer::UpdateTimer(const Animal& actor)
{
    const AnimalData* record = actor.Data();
    if (!actor.AgentEnabled() || (record && record->IsPauseTimer())) {
        return;
    }
    const float delta = engine::Time::DeltaTime();
    total += delta;
    const engine::NavMeshAgent* agent = actor.Agent();
    // The remaining distance has no meaning while the path is being computed, so remain and timer
    // keep their values until then; total grows regardless.
    if (agent && !agent->PathPending()) {
        remain = agent->RemainingDistance();
        // Measures unbroken standing time: 50 updates of 0.02 without movement add 1.0, and a
        // single moving update sets it back to 0.
        timer = actor.IsMoving() ? 0.0f : timer + delta;
    }
}

void AnimalData::RemainTimer::ResetTimer()
{
    remain = 0.0f;
    timer = 0.0f;
    total = 0.0f;
}

engine::Vector3 AnimalData::GetObjectPosition(const engine::GameObject* object)
{
    if (!object) {
        return engine::Vector3::Zero();
    }
    const engine::Transform& transform = object->GetTransform();
    const engine::Vector3 s = transform.LocalScale() * 0.9f;
    // Draws a point in the object's box, shrunk to 0.9 and turned with the object. A local scale
    // of 2 on x gives s.x = 1.8 and an offset from -0.9 to 0.9.
    const engine::Vector3 offset(engine::Random::Range(-s.x * 0.5f, s.x * 0.5f),
                                 engine::Random::Range(-s.y * 0.5f, s.y * 0.5f),
                                 engine::Random::Range(-s.z * 0.5f, s.z * 0.5f));
    return transform.Position() + transform.Rotation() * offset;
}

bool AnimalData::GotoObject(engine::GameObject* object)
{
    const engine::Vector3 position = GetObjectPosition(object);
    // GetObjectPosition answers zero for a null object, so a point within 0.00001 of the origin
    // counts as no target.
    if (position.SqrMagnitude() < 1e-10f) {
        return false;
    }
    return GotoObject(object, position);
}

bool AnimalData::GotoObject(engine::GameObject* object, const engine::Vector3& position)
{
    // The old goal and its times are dropped even when no actor is shown and the call answers
    // false.
    remainGoal = RemainTimer{};
    remainGoal.goal = object;
    return IsView() && viewObject->SetDestination(position);
}

float AnimalData::ArrivedGoalDistance()
{
    if (IsView() && actionData) {
        const std::shared_ptr<AnimalData> partner = actionData->TalkTarget();
        if (partner && partner->NowArea() == NowArea()) {
            return 0.8f;
        }
    }
    return 0.5f;
}

bool AnimalData::destroyViewObject()
{
    Animal* actor = viewObject.Get();
    if (actor == nullptr) {
        return false;
    }
    actor->SetDelayDestroyMyself();
    viewObject.Reset();
    return true;
}

// The pointer is borrowed from RootServices, so callers must not delete it or keep it past a
// change of the remembered point.
const GamePoint* AnimalData::interiorSavedPoint() const
{
    if (!nowPoint || !IsPlayer() || !InteriorModeController::IsVirtualMode()) {
        return nullptr;
    }
    const std::shared_ptr<GamePoint>& remembered = RootServices::InteriorPlayerPoint();
    if (!remembered || remembered->Area() != nowPoint->Area()) {
        return nullptr;
    }
    return remembered.get();
}

void AnimalData::UpdateTimer(const GameDate* now)
{
    if (now == nullptr) {
        return;
    }
    const SaveInfo* info = WorldData::SaveData().get();
    // Compares pointers, not dates: while lastActionDate is the calendar's own Today object, Set
    // would move the calendar too, so a separate date is made first.
    if (!lastActionDate || (info && lastActionDate == info->Today())) {
        lastActionDate = std::make_shared<GameDate>(now->Value());
    } else {
        lastActionDate->Set(now->Value(), 0.0f);
    }
}

} // namespace kingdom
