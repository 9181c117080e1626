// AbstractController: the cached scene controller and the common set-up of every field scene.
#include "field/AbstractController.h"

#include "core/system/GameSystem.h"
#include "field/Animal.h"
#include "field/AreaCamera.h"
#include "people/AnimalData.h"
#include "platform/engine/Runtime.h"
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

void AbstractController::initFieldObjects()
{
    fieldObjects.emplace();
    for (const std::string& name : WorldData::TagStrings()) {
        std::vector<engine::GameObject*> tagged = engine::GameObject::FindGameObjectsWithTag(name);
        if (tagged.empty()) {
            continue;
        }
        auto& list = (*fieldObjects)[name];
        for (engine::GameObject* object : tagged) {
            list.emplace_back(object);
        }
    }
}

std::optional<std::vector<engine::GameObject*>> AbstractController::GetFieldObjects(WorldData::Tag tag) const
{
    if (!fieldObjects) {
        return std::nullopt;
    }
    const auto it = fieldObjects->find(WorldData::TagToString(tag));
    if (it == fieldObjects->end()) {
        return std::nullopt;
    }
    std::vector<engine::GameObject*> objects;
    for (const auto& ref : it->second) {
        if (engine::GameObject* object = ref.Get()) {
            objects.push_back(object);
        }
    }
    return objects.empty() ? std::nullopt : std::optional(std::move(objects));
}

engine::GameObject* AbstractController::GetFieldObject(WorldData::Tag tag) const
{
    const std::optional<std::vector<engine::GameObject*>> objects = GetFieldObjects(tag);
    return objects ? objects->front() : nullptr;
}

void AbstractController::initializeField()
{
    initFieldObjects();
    field = engine::GameObject::FindWithTag(FieldTag);
    if (!field) {
        return; // no field: no camera and no map parts
    }
    // The camera of the field is the one the scene brings; its settings, lights and map parts
    // come with the field camera's own set-up.
    areaCamera = engine::GameObject::FindObjectOfType<AreaCamera>();
}

void AbstractController::EraseAnimalView(AnimalData* data, bool destroyFlag)
{
    if (data == nullptr) {
        return;
    }
    if (Animal* actor = data->ViewObject(); actor != nullptr && destroyFlag) {
        engine::Destroy(&actor->GetGameObject());
    }
    data->ClearViewObject();
}

} // namespace kingdom
