// EngineUtility, scene side: lookups by name, the platform query, layers, animation state, removal, bounds, component copies.
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "core/util/EngineUtility.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Hierarchy.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/MeshFilter.h"

namespace kingdom {

namespace {
// FindSceneObject uses this twice: to see whether a name already holds the suffix, and to build
// the name for its second lookup.
constexpr std::string_view CloneSuffix = "(Clone)";

// Depth first from the object itself; objects not active in the hierarchy (and what lies below
// them) only when asked.
engine::GameObject* FindNameContaining(engine::GameObject& o, std::string_view text, bool includeInactive)
{
    // The check stands before the name test and the descent, so an inactive object hides its whole
    // subtree, even when it is the object the search started from.
    if (!includeInactive && !o.ActiveInHierarchy()) {
        return nullptr;
    }
    // Any part of the name matches, with case respected. An empty text is found in every name, so
    // it would match the first object visited.
    if (o.Name().find(text) != std::string::npos) {
        return &o;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        if (engine::GameObject* found = FindNameContaining(*o.Child(i), text, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

engine::GameObject* EngineUtility::FindSceneObject(std::string_view name)
{
    if (name.empty()) {
        return nullptr;
    }
    if (engine::GameObject* found = engine::GameObject::Find(name)) {
        return found;
    }
    // The suffix anywhere in the name, not just at its end, rules out the second lookup, so
    // "Menu(Clone)" does not go on to try "Menu(Clone)(Clone)".
    if (name.find(CloneSuffix) != std::string_view::npos) {
        return nullptr;
    }
    return engine::GameObject::Find(std::string(name) + std::string(CloneSuffix));
}

bool EngineUtility::IsPlatformPC()
{
    // Platforms not listed give false, LinuxPlayer among them, although LinuxEditor counts.
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::WindowsEditor:
    case engine::RuntimePlatform::OSXEditor:
    case engine::RuntimePlatform::LinuxEditor:
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::OSXPlayer:
        return true;
    default:
        return false;
    }
}

engine::GameObject* EngineUtility::FindChild(engine::GameObject* root, std::string_view name, bool includeInactive)
{
    if (!root) {
        return nullptr;
    }
    if (engine::GameObject* exact = root->FindChild(name)) {
        return exact;
    }
    // Reached only when the path lookup finds nothing. The search starts at root, so root itself
    // can be the result, and includeInactive has an effect only here.
    return FindNameContaining(*root, name, includeInactive);
}

engine::Transform* EngineUtility::FindChild(engine::Transform* root, std::string_view name, bool includeInactive)
{
    // A null root is passed on as null, so the single test on found covers both a missing root and
    // a failed search.
    engine::GameObject* found = FindChild(root ? &root->GetGameObject() : nullptr, name, includeInactive);
    return found ? &found->GetTransform() : nullptr;
}

void EngineUtility::SetLayer(engine::GameObject* target, int layer)
{
    if (!target) {
        return;
    }
    // Checked before the walk starts, so a refused layer leaves the whole tree unchanged instead
    // of partly set.
    if (layer < 0 || layer >= engine::LayerMask::LayerCount) {
        engine::Debug::LogError("layer " + std::to_string(layer) + " is outside 0..31; '" + target->Name() +
                                "' keeps its layer");
        return;
    }
    // The true argument takes inactive objects into the walk; without it they would keep their old
    // layer.
    engine::Hierarchy::ForEach(*target, true, [layer](engine::GameObject& o) { o.SetLayer(layer); });
}

void EngineUtility::SetLayer(engine::GameObject* target, std::string_view layerName)
{
    if (!target) {
        return;
    }
    // A negative number means the name is unknown. It is caught here so that the log shows the
    // name, not a number out of range.
    int layer = engine::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        engine::Debug::LogError("no layer is named '" + std::string(layerName) + "'; '" + target->Name() +
                                "' keeps its layer");
        return;
    }
    SetLayer(target, layer);
}

bool EngineUtility::IsPlayingAnimation(const engine::Animator* animator, std::string_view animationName)
{
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(animationName);
}

void EngineUtility::DisableAndDestroy(engine::GameObject* gobj) { SceneObjectExtensions::DisableAndDestroySceneObject(gobj); }

void EngineUtility::DisableAndDestroyChild(engine::GameObject* gobj)
{
    if (!gobj) {
        return;
    }
    // All children are gathered before the first one is removed, so the loop over Children() is
    // over by the time removal can change that list.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::GameObject* child : gobj->Children()) {
        children.emplace_back(child);
    }
    SceneObjectExtensions::DisableAndDestroySceneObjectAll(children);
}

engine::Bounds EngineUtility::GetMaxBounds(engine::GameObject* gobj)
{
    // The box starts at the origin with no size and only grows, so the result encloses the origin
    // too: a mesh spanning 5 to 6 on each axis gives 0 to 6.
    engine::Bounds box;
    if (!gobj) {
        return box;
    }
    for (engine::MeshFilter* filter : engine::Hierarchy::ComponentsInChildren<engine::MeshFilter>(*gobj, true)) {
        if (const auto& mesh = filter->SharedMesh()) {
            box.Encapsulate(mesh->Bounds);
        }
    }
    return box;
}

engine::Component* EngineUtility::CopyComponentUntyped(engine::Component* original, engine::GameObject* destination)
{
    if (!original || !destination) {
        return nullptr;
    }
    // typeid on the dereferenced pointer gives the runtime type, so a label passed as a base
    // pointer is still matched and copied as a label.
    const std::type_info& type = typeid(*original);
    engine::Component* target = nullptr;
    for (const auto& c : destination->AllComponents()) {
        const engine::Component& candidate = *c;
        // The type must be identical; a derived class does not match. Components already due for
        // destruction are passed over, as a copy placed there would be lost.
        if (!candidate.IsDestroyRequested() && typeid(candidate) == type) {
            target = c.get();
            break;
        }
    }
    if (!target) {
        auto made = engine::ComponentRegistry::Create(original->TypeName());
        const engine::Component* madeRaw = made.get();
        // The registry works by name, so what it made is compared with the original's real type.
        // This happens before AddComponent, so a failure leaves the destination without a new
        // component.
        if (!madeRaw || typeid(*madeRaw) != type) {
            engine::Debug::LogError("a component of type '" + std::string(original->TypeName()) +
                                    "' cannot be added to '" + destination->Name() + "'");
            return nullptr;
        }
        target = destination->AddComponent(std::move(made));
    }
    // True when the destination is the original's own object and the search met the original
    // first; there is nothing to copy then.
    if (target == original) {
        return target;
    }
    // The public fields first, then the read-write properties every component has (its enabled
    // flag and its object's tag; the name is left alone).
    if (const auto* writer = dynamic_cast<const engine::FieldWriter*>(original)) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        writer->WriteFields(fields);
        target->ReadFields(fields);
    }
    target->SetEnabled(original->Enabled());
    // The tag belongs to the object, not the component, so the copy replaces the destination's tag
    // for everything on it.
    destination->SetTag(original->GetGameObject().Tag());
    return target;
}

} // namespace kingdom
