// AbstractController: the cached scene controller and the common set-up of every field scene.
#include "field/AbstractController.h"

#include "core/system/GameSystem.h"
#include "field/AreaCamera.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

AbstractController* AbstractController::GetInstance()
{
    if (AbstractController* cached = instance.Get(); cached && !cached->IsDestroyRequested()) {
        return cached;
    }
    instance.Reset();
    engine::GameObject* holder = engine::GameObject::Find(ControllerObjectName);
    if (!holder) {
        return nullptr;
    }
    instance = holder->GetComponent<AbstractController>();
    return instance.Get();
}

void AbstractController::Initialize()
{
    GameSystem::SetDisablePausePanel();
    initializeField();
    // The area's ambient sounds and the adoption of a battle the world holds for this area join
    // here with the field's sound and battle services.
    charactersParent = engine::GameObject::Create("Characters");
}

void AbstractController::initializeField()
{
    field = engine::GameObject::FindWithTag(FieldTag);
    if (!field) {
        return; // no field: no camera and no map parts
    }
    // The camera of the field is the one the scene brings; its settings, lights and map parts
    // come with the field camera's own set-up.
    areaCamera = engine::GameObject::FindObjectOfType<AreaCamera>();
}

} // namespace kingdom
