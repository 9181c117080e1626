// EventData::EventObject: a prop an event script places: an item by its master id, a hand item, a piece of furniture or a resource template, turned toward a point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/EnumTable.h"
#include "events/scripts/EventData.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kingdom {

// Made and held by the runner; the prop's object belongs to the scene under the event's root.
class EventData::EventObject {
public:
#define KINGDOM_EVENT_OBJECT_TYPE(X) X(None, 0) X(Item, 1) X(HandItem, 2) X(Interior, 3) X(Prefab, 4)
    KINGDOM_ENUM_IN_CLASS(EventObjectType, int32_t, KINGDOM_EVENT_OBJECT_TYPE)
#undef KINGDOM_EVENT_OBJECT_TYPE

    // Creates the prop, or starts loading it; an empty name makes nothing.
    EventObject(EventObjectType type, const std::string& name, engine::Transform* parent, const engine::Vector3& position,
                const engine::Vector3& lookPosition, bool rotate);
    EventObject(const EventObject&) = delete;
    EventObject& operator=(const EventObject&) = delete;

    // Turns the prop toward the point, whatever autoRotate says.
    void setlookPosition(const engine::Vector3& point);
    // Interior after an item id whose row is furniture.
    EventObjectType GetEventObjectType() const { return objType; }

    // Under the parent at the position, turned when asked.
    void initInfo();
    // Faces lookPosition in the ground plane (identity straight above or below).
    void modelRotation();
    void loadInteriorFinished(const std::shared_ptr<engine::Object>& asset);
    void loadTextureFinished(const std::shared_ptr<engine::Object>& asset);

    engine::Ref<engine::GameObject> Obj;
    EventObjectType objType = EventObjectType::None;
    std::string objName;
    engine::Ref<engine::GameObject> parentTransform;
    engine::Vector3 modelPosition;
    engine::Vector3 lookPosition;
    bool autoRotate = false;

private:
    void startItem();
    void startInterior();
    // Lives as long as this prop; a load that arrives later checks it first.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace kingdom
