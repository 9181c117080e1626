// Scene and template data turned into scene objects.
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace engine {

namespace {

// The fields each component was read from, for copies of live objects; an entry counts only while
// its component lives (an address may be reused), and dead entries are swept as the table grows.
struct SourceEntry {
    std::weak_ptr<LifeToken> token;
    std::shared_ptr<const nlohmann::ordered_json> fields;
};
std::unordered_map<const Component*, SourceEntry>& SourceTable()
{
    static std::unordered_map<const Component*, SourceEntry> table;
    return table;
}
size_t sourceSweepAt = 1024;

std::map<std::string, nlohmann::ordered_json, std::less<>>& TemplateCache()
{
    static std::map<std::string, nlohmann::ordered_json, std::less<>> cache;
    return cache;
}

std::optional<Vector3> ReadVector(const nlohmann::ordered_json& obj, const char* key)
{
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array() || it->size() != 3) {
        return std::nullopt;
    }
    Vector3 v;
    float* out[3] = {&v.x, &v.y, &v.z};
    for (size_t i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) {
            return std::nullopt;
        }
        *out[i] = (*it)[i].get<float>();
    }
    return v;
}

std::string SceneResourcePath(const std::string& sceneName) { return "Scenes/" + sceneName; }

SceneLoader::BundleSceneProvider& Provider()
{
    static SceneLoader::BundleSceneProvider provider;
    return provider;
}
} // namespace

void SceneLoader::SetBundleSceneProvider(BundleSceneProvider provider) { Provider() = std::move(provider); }

bool SceneLoader::HasBundleSceneProvider() { return static_cast<bool>(Provider()); }

bool SceneLoader::BundleSceneExists(const std::string& sceneName)
{
    // A copy of the provider: it may replace itself while answering.
    BundleSceneProvider provider = Provider();
    return provider && provider(sceneName) != nullptr;
}

std::shared_ptr<const nlohmann::ordered_json> SceneLoader::LoadBundleScene(const std::string& sceneName)
{
    BundleSceneProvider provider = Provider();
    return provider ? provider(sceneName) : nullptr;
}

bool SceneLoader::SceneResourceExists(const std::string& sceneName)
{
    return Resources::Exists(SceneResourcePath(sceneName));
}

std::optional<nlohmann::ordered_json> SceneLoader::LoadSceneResource(const std::string& sceneName)
{
    return Resources::LoadJson(SceneResourcePath(sceneName));
}

bool SceneLoader::BuildSceneFromResource(const std::string& sceneName)
{
    auto data = LoadSceneResource(sceneName);
    if (!data) {
        Debug::LogError("scene resource '" + sceneName + "' is missing or not a JSON object");
        return false;
    }
    return BuildScene(*data, sceneName);
}

bool SceneLoader::BuildScene(const nlohmann::ordered_json& data, const std::string& sceneName)
{
    if (!data.is_object()) {
        Debug::LogError("scene '" + sceneName + "' is not a JSON object");
        return false;
    }
    auto objects = data.find("objects");
    if (objects == data.end() || !objects->is_array()) {
        return true; // an empty scene
    }
    for (const auto& description : *objects) {
        Build(description, nullptr);
    }
    return true;
}

GameObject* SceneLoader::Create(const nlohmann::ordered_json& description, GameObject* parent)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return nullptr;
    }
    rt->BeginBatch();
    GameObject* made = Build(description, parent);
    rt->EndBatch();
    return made;
}

GameObject* SceneLoader::Build(const nlohmann::ordered_json& d, GameObject* parent)
{
    if (!d.is_object()) {
        Debug::LogError("a scene object description is not a JSON object");
        return nullptr;
    }
    std::string name = d.value("name", std::string("GameObject"));
    GameObject* o = GameObject::Create(name, parent);
    if (!o) {
        return nullptr;
    }
    if (auto it = d.find("tag"); it != d.end() && it->is_string()) {
        o->SetTag(it->get<std::string>());
    }
    if (auto it = d.find("layer"); it != d.end() && it->is_number_integer()) {
        o->SetLayer(it->get<int>());
    }
    if (auto v = ReadVector(d, "position")) {
        o->GetTransform().SetLocalPosition(*v);
    }
    if (auto v = ReadVector(d, "rotation")) {
        o->GetTransform().SetLocalEulerAngles(*v);
    }
    if (auto v = ReadVector(d, "scale")) {
        o->GetTransform().SetLocalScale(*v);
    }
    if (auto it = d.find("active"); it != d.end() && it->is_boolean()) {
        o->SetActive(it->get<bool>());
    }
    if (auto comps = d.find("components"); comps != d.end() && comps->is_array()) {
        for (const auto& c : *comps) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Debug::LogError("component description without a type on '" + name + "'");
                continue;
            }
            std::string type = c["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) {
                Debug::LogError("unknown component type '" + type + "' on '" + name + "'");
                continue;
            }
            if (auto f = c.find("fields"); f != c.end() && f->is_object()) {
                component->ReadFields(*f);
                RememberFields(*component, std::make_shared<const nlohmann::ordered_json>(*f));
            }
            if (auto e = c.find("enabled"); e != c.end() && e->is_boolean()) {
                component->SetEnabled(e->get<bool>());
            }
            o->AddComponent(std::move(component));
        }
    }
    if (auto kids = d.find("children"); kids != d.end() && kids->is_array()) {
        for (const auto& k : *kids) {
            Build(k, o);
        }
    }
    return o;
}

void SceneLoader::RememberFields(const Component& component, std::shared_ptr<const nlohmann::ordered_json> fields)
{
    auto& table = SourceTable();
    if (table.size() >= sourceSweepAt) {
        std::erase_if(table, [](const auto& e) {
            auto token = e.second.token.lock();
            return !token || !token->alive;
        });
        sourceSweepAt = std::max<size_t>(1024, table.size() * 2);
    }
    table[&component] = {component.Token(), std::move(fields)};
}

std::shared_ptr<const nlohmann::ordered_json> SceneLoader::SourceFields(const Component& component)
{
    auto& table = SourceTable();
    auto it = table.find(&component);
    if (it == table.end()) {
        return nullptr;
    }
    auto token = it->second.token.lock();
    if (!token || token != component.Token() || !token->alive) {
        return nullptr;
    }
    return it->second.fields;
}

GameObject* SceneLoader::Clone(const GameObject& original, GameObject* parent)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return nullptr;
    }
    rt->BeginBatch();
    GameObject* made = CloneTree(original, parent);
    rt->EndBatch();
    return made;
}

GameObject* SceneLoader::CloneTree(const GameObject& original, GameObject* parent)
{
    GameObject* o = GameObject::Create(original.Name(), parent);
    if (!o) {
        return nullptr;
    }
    o->SetTag(original.Tag());
    o->SetLayer(original.Layer());
    o->GetTransform().SetLocalPosition(original.GetTransform().LocalPosition());
    o->GetTransform().SetLocalRotation(original.GetTransform().LocalRotation());
    o->GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    o->SetActive(original.ActiveSelf());
    for (const auto& c : original.AllComponents()) {
        if (c->IsDestroyRequested()) {
            continue;
        }
        auto component = ComponentRegistry::Create(std::string(c->TypeName()));
        if (!component) {
            Debug::LogError("a component of type '" + std::string(c->TypeName()) + "' on '" + original.Name() +
                            "' cannot be copied");
            continue;
        }
        if (auto fields = SourceFields(*c)) {
            component->ReadFields(*fields);
            RememberFields(*component, std::move(fields));
        }
        if (const auto* writer = dynamic_cast<const FieldWriter*>(c.get())) {
            nlohmann::ordered_json now = nlohmann::ordered_json::object();
            writer->WriteFields(now);
            component->ReadFields(now);
        }
        component->SetEnabled(c->Enabled());
        o->AddComponent(std::move(component));
    }
    for (GameObject* child : original.Children()) {
        if (!child->IsDestroyRequested()) {
            CloneTree(*child, o);
        }
    }
    return o;
}

const nlohmann::ordered_json* SceneLoader::LoadTemplate(std::string_view path)
{
    auto& cache = TemplateCache();
    if (auto it = cache.find(path); it != cache.end()) {
        return &it->second;
    }
    auto data = Resources::LoadJson(std::string(path));
    if (!data || !data->is_object()) {
        return nullptr;
    }
    return &cache.emplace(std::string(path), std::move(*data)).first->second;
}

GameObject* SceneLoader::Instantiate(std::string_view templatePath, GameObject* parent)
{
    const nlohmann::ordered_json* t = LoadTemplate(templatePath);
    if (!t) {
        Debug::LogError("template '" + std::string(templatePath) + "' does not exist");
        return nullptr;
    }
    GameObject* o = Create(*t, parent);
    if (o) {
        o->SetName(o->Name() + "(Clone)");
    }
    return o;
}

void SceneLoader::ClearTemplateCache() { TemplateCache().clear(); }

} // namespace engine
