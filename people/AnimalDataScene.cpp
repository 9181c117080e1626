// AnimalData: the tie to the being's scene actor and the interior arrangement's saved point.
#include "people/AnimalData.h"

#include "field/Animal.h"
#include "field/InteriorModeController.h"
#include "ui/screens/life_town/InteriorModeButton.h"
#include "world/GameDate.h"
#include "world/GamePoint.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom {

// Ties a being's record to the actor that shows it in the scene. SetViewObject stores the handle;
// the effect, reload and walk methods go through IsView first, so without an initialized actor, or
// while initial data is being made, they do nothing or answer false. IsBattle and
// destroyViewObject read the handle directly, so they also reach an actor that isn't initialized
// yet. The rest picks an arrival distance, finds the player's remembered interior point and stamps
// the last action time.
void AnimalData::SetViewObject(Animal* actor)
{
    viewObject = actor;
}

bool AnimalData::IsView() const
{
    const Animal* actor = viewObject.Get();
    return actor != nullptr && actor->isInitialized && !WorldData::IsMakingInitialData();
}

bool AnimalData::IsStoppedWalk() const
{
    return IsView() && viewObject->isStoppedWalk;
}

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

float AnimalData::ArrivedGoalDistance()
{
    // A talk partner in the same area stretches the distance from 0.5 to 0.8; with no action, no
    // partner or one elsewhere it stays 0.5.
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
    // The request must precede Reset, which gives up the record's handle to the actor.
    actor->SetDelayDestroyMyself();
    viewObject.Reset();
    return true;
}

const GamePoint* AnimalData::interiorSavedPoint() const
{
    if (!nowPoint || !IsPlayer() || !InteriorModeController::IsVirtualMode()) {
        return nullptr;
    }
    const std::shared_ptr<GamePoint>& remembered = InteriorModeButton::PlayerPoint();
    if (!remembered || remembered->Area() != nowPoint->Area()) {
        return nullptr;
    }
    return remembered.get();
}

void AnimalData::UpdateViewPC()
{
    // pending: the actor's position copied back into the record comes with the creature actor
}

void AnimalData::UpdateViewMove()
{
    // pending: the moving actor's position and goal timer, then the action step
}

void AnimalData::UpdateTimer(const GameDate* now)
{
    if (now == nullptr) {
        return;
    }
    const SaveInfo* info = WorldData::SaveData().get();
    // This compares object identity, not date values: if the record shares the save's today
    // object, setting it in place would also change today, so a separate date is made.
    if (!lastActionDate || (info && lastActionDate == info->Today())) {
        lastActionDate = std::make_shared<GameDate>(now->Value());
    } else {
        lastActionDate->Set(now->Value(), 0.0f);
    }
}

} // namespace kingdom
