// Components: enabling, routines, delayed calls and calls by name.
#include "platform/engine/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace engine {

// Carries out a component's enabling and passes its routines and delayed calls to the current
// Runtime. Without a runtime such requests are dropped and IsInvoking answers false. A delayed
// call by name is wrapped in a function that goes to HandleMessage when it runs; the version here
// handles no name, so the call ends in a warning.
Component::~Component() = default;

uint32_t Component::SlotOfClass(const std::type_info& type)
{
    static std::unordered_map<std::type_index, uint32_t> slots;
    // The size is taken before the insertion, so new classes get 0, 1, 2 and so on, while a known
    // class keeps its slot.
    return slots.try_emplace(std::type_index(type), static_cast<uint32_t>(slots.size())).first->second;
}

Transform& Component::GetTransform() const { return owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value)
{
    if (enabled == value) {
        return;
    }
    enabled = value;
    Runtime* rt = Runtime::Current();
    // On an inactive object only the flag changes; neither Awake nor the runtime is called from
    // here.
    if (!rt || !owner || !owner->ActiveInHierarchy()) {
        return;
    }
    if (value) {
        // The flag is set before Awake, so a nested enabling cannot run it twice, and Awake comes
        // before the runtime enables the component.
        if (!awoken) {
            awoken = true;
            Awake();
        }
        rt->EnableComponent(*this);
    } else {
        rt->DisableComponent(*this);
    }
}

void Component::ReadFields(const nlohmann::ordered_json&) {}

bool Component::HandleMessage(std::string_view, const std::any&) { return false; }

RoutineId Component::StartCoroutine(Routine routine)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return {};
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("a routine cannot start on an inactive or disabled component");
        return {};
    }
    return rt->StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id)
{
    if (Runtime* rt = Runtime::Current(); rt && id) {
        rt->StopRoutine(id);
    }
}

void Component::StopAllCoroutines()
{
    if (Runtime* rt = Runtime::Current()) {
        rt->StopRoutinesOf(*this);
    }
}

void Component::Invoke(std::function<void()> call, float delay)
{
    if (Runtime* rt = Runtime::Current(); rt && call) {
        rt->AddInvoke(*this, std::move(call), delay, 0.0f);
    }
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float rate)
{
    if (Runtime* rt = Runtime::Current(); rt && call) {
        // A rate of zero or less becomes 0, the same value Invoke passes for its call.
        rt->AddInvoke(*this, std::move(call), delay, rate > 0.0f ? rate : 0.0f);
    }
}

void Component::Invoke(std::string_view methodName, float delay)
{
    // Copied into a string because the viewed text may be gone when the delay ends.
    std::string name(methodName);
    Invoke([this, name] {
        if (!HandleMessage(name, {})) {
            Debug::LogWarning("delayed call '" + name + "' has no handler on " + std::string(TypeName()));
        }
    }, delay);
}

void Component::CancelInvoke()
{
    if (Runtime* rt = Runtime::Current()) {
        rt->CancelInvokes(*this);
    }
}

bool Component::IsInvoking() const
{
    Runtime* rt = Runtime::Current();
    return rt && rt->HasInvokes(*this);
}

} // namespace engine
