// Scenes and templates as data: JSON trees of scene objects with their components and fields.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;
// A description read whole: its objects' settings and their components, made and read but not yet
// part of any scene. Applied at most once.
class PreparedScene;

// Object form: {"name", "tag", "layer", "active", "position": [x,y,z], "rotation": [x,y,z] (Euler
// degrees), "scale": [x,y,z], "components": [{"type", "enabled", "fields": {...}}], "children": [...]}.
// A scene resource "Scenes/<name>" is {"objects": [object, ...]}; a template resource is one object.
//
// Descriptions come from the game's resources and from downloaded bundles, so they are read whole
// before anything is built: a value of the wrong type anywhere (the tree's own keys or a component's
// fields) refuses the whole scene or template, and the error names the source, the object's path and
// the field. A component type that has no factory is left out (logged); it refuses nothing.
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
    // Fills the active scene from its resource; false when the resource is missing or refused.
    static bool BuildSceneFromResource(const std::string& sceneName);
    // Fills the active scene from a scene description; false (logged, nothing built) when it is
    // refused. Objects are awoken when the caller's batch closes.
    static bool BuildScene(const nlohmann::ordered_json& data, const std::string& sceneName);

    // Reads a scene description ({"objects": [...]}) whole; null when it is refused, with the
    // first fault logged as an error naming `source` (a file or bundle scene name).
    static std::shared_ptr<PreparedScene> PrepareScene(const nlohmann::ordered_json& data, std::string_view source);
    // Puts prepared objects into the active scene as roots; they are awoken when the caller's
    // batch closes. Nothing happens for a description already applied.
    static void ApplyScene(PreparedScene& prepared);

    // Creates an object tree from its description under parent (a root when null); the whole tree is
    // awoken once built. Null, with nothing built, when the description is refused; `source` names
    // it in the error.
    static GameObject* Create(const nlohmann::ordered_json& description, GameObject* parent = nullptr,
                              std::string_view source = "a template");

    // A copy of a live object tree under parent (a root when null), awoken once whole: names,
    // tags, layers, transforms, active flags and components, each component read from the
    // fields it was made from and then from its written fields (FieldWriter). A component whose
    // type has no factory is left out (logged).
    static GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
    // The serialized fields a component was read from; null for one made by code.
    static std::shared_ptr<const nlohmann::ordered_json> SourceFields(const Component& component);

    // The description of a template by resource path ("Panel/AlertPanel"), cached after first read.
    static const nlohmann::ordered_json* LoadTemplate(std::string_view path);
    // An instance of a template, named "<name>(Clone)"; null when the template does not exist or
    // is refused.
    static GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);
    static void ClearTemplateCache();

private:
    static GameObject* CloneTree(const GameObject& original, GameObject* parent);
};

} // namespace engine
