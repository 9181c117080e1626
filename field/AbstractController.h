// AbstractController: the base of the scene controllers of field areas, interior mode and dungeons.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "world/WorldData.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class AnimalData;
class AreaCamera;

// The game-system object adds one controller to the scene object "AreaController" of every area
// and dungeon scene and calls Initialize once, right after adding it.
class AbstractController : public engine::Component {
public:
    // The name of the scene object that carries the controller.
    static constexpr std::string_view ControllerObjectName = "AreaController";
    // The tag of the field object of a scene.
    static constexpr std::string_view FieldTag = "Field";

    std::string_view TypeName() const override { return "AbstractController"; }

    // The cached controller; when none is cached (or it went with its scene), the controller on
    // the active scene object "AreaController", cached from then on. Null when neither exists.
    static AbstractController* GetInstance();

    // Sets the controller up for its scene: suppresses the pause alert, sets up the field and
    // makes the "Characters" node.
    virtual void Initialize();

    // The field camera; null when the scene has no field.
    AreaCamera* Camera() const { return areaCamera.Get(); }
    engine::GameObject* Field() const { return field.Get(); }
    engine::GameObject* CharactersParent() const { return charactersParent.Get(); }

    engine::Ref<AreaCamera> areaCamera;

    // Removes a being's actor from the scene: with destroyFlag its object is destroyed; the being
    // forgets it in every case.
    void EraseAnimalView(AnimalData* data, bool destroyFlag);

    // The scene's objects that carry the tag, as gathered at the field's set-up (destroyed ones
    // left out); none when the registry is not built or holds no object of the tag.
    std::optional<std::vector<engine::GameObject*>> GetFieldObjects(WorldData::Tag tag) const;
    // The first of them; null when there is none.
    engine::GameObject* GetFieldObject(WorldData::Tag tag) const;

protected:
    // Finds the field (the first object tagged "Field") and, in a scene with a field, its camera.
    virtual void initializeField();

    // Gathers every scene object that carries one of the world's tag names, by tag name.
    void initFieldObjects();

    engine::Ref<engine::GameObject> field;
    engine::Ref<engine::GameObject> charactersParent;
    std::optional<tsl::ordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>>> fieldObjects;

private:
    static inline engine::Ref<AbstractController> instance;
};

} // namespace kingdom
