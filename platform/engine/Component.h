// Base of every behaviour attached to a scene object, with its lifecycle callbacks, routines and delayed calls.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
    // Start has run: a frame's start pass runs it once the component is active and enabled, so
    // what its Start shows is on screen from that frame on.
    bool IsStarted() const { return started; }

    // The callbacks of every frame and every contact that a component class may override, as bits.
    enum Phase : uint8_t {
        FixedUpdatePhase = 1,
        UpdatePhase = 2,
        LateUpdatePhase = 4,
        TriggerEnterPhase = 8,
        TriggerStayPhase = 16,
        TriggerExitPhase = 32,
        AllPhases = 63,
    };
    // Those callbacks that class T overrides, as far as can be told: a callback that T inherits
    // unchanged from Component is left out, so that the engine does not call it. An override that
    // cannot be seen from here (declared private or protected) counts as one.
    template <class T>
    static constexpr uint8_t PhasesOf()
    {
        uint8_t phases = AllPhases;
        if constexpr (requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) {
            phases &= ~FixedUpdatePhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
            phases &= ~UpdatePhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
            phases &= ~LateUpdatePhase;
        }
        using Contact = void (Component::*)(Collider&);
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Contact>; }) {
            phases &= ~TriggerEnterPhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Contact>; }) {
            phases &= ~TriggerStayPhase;
        }
        if constexpr (requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Contact>; }) {
            phases &= ~TriggerExitPhase;
        }
        return phases;
    }
    // Whether the engine calls the callback of that bit on this component.
    bool HasPhase(Phase phase) const { return (phases & phase) != 0; }

    // Whether the component is a T: a cast is made once for each class of component, and its
    // answer kept for the others of that class.
    template <class T>
    static bool Is(const Component& component)
    {
        if (component.classSlot == NoClassSlot) {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
        static std::vector<int8_t> known; // by class slot: -1 not told yet, else the answer
        if (component.classSlot >= known.size()) {
            known.resize(component.classSlot + 1, -1);
        }
        int8_t& answer = known[component.classSlot];
        if (answer < 0) {
            answer = dynamic_cast<const T*>(&component) != nullptr ? 1 : 0;
        }
        return answer == 1;
    }
    // The component as a T, for one that Is<T>.
    template <class T>
    static T* As(Component& component)
    {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    // The number that the component's class has in this process (given when it is attached).
    uint32_t ClassSlot() const { return classSlot; }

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
    friend class ComponentRegistry;
    friend class GameObject;
    friend class Runtime;
    friend class PhysicsWorld;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false; // OnEnable ran without a matching OnDisable yet
    uint64_t creationOrder = 0;
    uint8_t phases = AllPhases; // the callbacks the engine calls (PhasesOf the class)
    static constexpr uint32_t NoClassSlot = UINT32_MAX;
    uint32_t classSlot = NoClassSlot;
    // The slot of a class, given on its first use.
    static uint32_t SlotOfClass(const std::type_info& type);
};

} // namespace engine
