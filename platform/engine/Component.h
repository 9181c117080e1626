// Base of every behaviour attached to a scene object, with its lifecycle callbacks, routines and delayed calls.
#pragma once

#include <any>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The name under which the component's factory is registered (scene data uses it).
    virtual std::string_view TypeName() const { return "Component"; }

    // Reads the component's serialized fields from scene or template data (a JSON object).
    virtual void ReadFields(const nlohmann::ordered_json& fields);

    // A call by method name; returns true when this component has a handler of that name.
    virtual bool HandleMessage(std::string_view name, const std::any& argument);

    // Starts a routine: it runs at once up to its first wait, then is stepped once a frame until it
    // ends, is stopped, or this component is destroyed or disabled.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls after a delay in scaled seconds (repeating every rate seconds when rate > 0).
    void Invoke(std::function<void()> call, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float rate);
    // Calls the named handler of this component after a delay; an unknown name is a logged no-op.
    void Invoke(std::string_view methodName, float delay);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    Component() = default;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Once a frame before the physics step, a fixed step of Time::FixedDeltaTime.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Contacts of a trigger with another collider, told by the physics step to the components of
    // both objects: the first step they touch, every later step, and the step they part.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class PhysicsWorld;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false; // OnEnable ran without a matching OnDisable yet
    uint64_t creationOrder = 0;
};

} // namespace engine
