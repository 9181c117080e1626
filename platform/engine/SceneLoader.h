// Scenes and templates as data: JSON trees of scene objects with their components and fields.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

// Object form: {"name", "tag", "layer", "active", "position": [x,y,z], "rotation": [x,y,z] (Euler
// degrees), "scale": [x,y,z], "components": [{"type", "enabled", "fields": {...}}], "children": [...]}.
// A scene resource "Scenes/<name>" is {"objects": [object, ...]}; a template resource is one object.
class SceneLoader {
public:
    // The description of a scene held by a loaded asset bundle, or null when no loaded bundle holds it.
    using BundleSceneProvider =
        std::function<std::shared_ptr<const nlohmann::ordered_json>(std::string_view sceneName)>;
    // The bundle side installs one provider; an empty one removes it.
    static void SetBundleSceneProvider(BundleSceneProvider provider);
    static bool HasBundleSceneProvider();
    // A loaded bundle holds the scene.
    static bool BundleSceneExists(const std::string& sceneName);
    // The scene's description from a loaded bundle; null when none holds it.
    static std::shared_ptr<const nlohmann::ordered_json> LoadBundleScene(const std::string& sceneName);

    static bool SceneResourceExists(const std::string& sceneName);
    // The scene's resource parsed; nullopt when it is missing or not valid JSON.
    static std::optional<nlohmann::ordered_json> LoadSceneResource(const std::string& sceneName);
    // Fills the active scene from its resource; false when the resource is missing or malformed.
    static bool BuildSceneFromResource(const std::string& sceneName);
    // Fills the active scene from a scene description; false (logged, nothing built) when it is not
    // a JSON object. Objects are awoken when the caller's batch closes.
    static bool BuildScene(const nlohmann::ordered_json& data, const std::string& sceneName);

    // Creates an object tree from its description under parent (a root when null); the whole tree is
    // awoken once built. Null when the description is not an object.
    static GameObject* Create(const nlohmann::ordered_json& description, GameObject* parent = nullptr);

    // A copy of a live object tree under parent (a root when null), awoken once whole: names,
    // tags, layers, transforms, active flags and components, each component read from the
    // fields it was made from and then from its written fields (FieldWriter). A component whose
    // type has no factory is left out (logged).
    static GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
    // The serialized fields a component was read from; null for one made by code.
    static std::shared_ptr<const nlohmann::ordered_json> SourceFields(const Component& component);

    // The description of a template by resource path ("Panel/AlertPanel"), cached after first read.
    static const nlohmann::ordered_json* LoadTemplate(std::string_view path);
    // An instance of a template, named "<name>(Clone)"; null when the template does not exist.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    static void ClearTemplateCache();

private:
    static GameObject* Build(const nlohmann::ordered_json& description, GameObject* parent);
    static GameObject* CloneTree(const GameObject& original, GameObject* parent);
    static void RememberFields(const Component& component, std::shared_ptr<const nlohmann::ordered_json> fields);
};

} // namespace engine
