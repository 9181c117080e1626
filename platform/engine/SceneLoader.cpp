// Scene and template data turned into scene objects.
#include "platform/engine/SceneLoader.h"

#include <algorithm>
#include <map>
#include <exception>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FieldWriter.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace engine {

namespace {

// The fields each component was read from, for copies of live objects; an entry counts only while
// its component lives (an address may be reused), and dead entries are swept as the table grows.
struct SourceEntry {
    // Held weakly, so the table never prolongs a token's life. SourceFields also compares it with
    // the token of the component asked about, which tells a new component at a reused address from
    // the one the entry was made for.
    std::weak_ptr<LifeToken> token;
    std::shared_ptr<const nlohmann::ordered_json> fields;
};
std::unordered_map<const Component*, SourceEntry>& SourceTable()
{
    static std::unordered_map<const Component*, SourceEntry> table;
    return table;
}
// Size at which RememberFields next sweeps. After a sweep it becomes twice the number of
// survivors, but at least 1024: 700 survivors give 1400, 300 give 1024. The table must therefore
// grow well between sweeps, and the cost of walking it is spread over many insertions.
size_t sourceSweepAt = 1024;

// A std::map keeps its nodes in place when others are inserted, so the pointers LoadTemplate hands
// out stay valid until the cache is cleared. The transparent std::less<> lets a string_view be
// looked up without building a string.
std::map<std::string, nlohmann::ordered_json, std::less<>>& TemplateCache()
{
    static std::map<std::string, nlohmann::ordered_json, std::less<>> cache;
    return cache;
}

std::string SceneResourcePath(const std::string& sceneName) { return "Scenes/" + sceneName; }

SceneLoader::BundleSceneProvider& Provider()
{
    static SceneLoader::BundleSceneProvider provider;
    return provider;
}

void RememberFields(const Component& component, std::shared_ptr<const nlohmann::ordered_json> fields)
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

// One component of a prepared object: made by its factory, its fields read, not yet attached.
struct PreparedComponent {
    std::unique_ptr<Component> component;
};

// One object of a description, read whole: what the tree gives, with defaults left unset.
struct PreparedObject {
    std::string name = "GameObject";
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<Vector3> position;
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
    std::optional<bool> active;
    std::vector<PreparedComponent> components;
    std::vector<PreparedObject> children;
};

// Reads descriptions into prepared objects and stops at the first refused value; the error names
// the source, the object by its names and its place in the description, and the key or field.
class DescriptionReader {
public:
    explicit DescriptionReader(std::string_view source) : source(source) {}

    const std::string& Error() const { return error; }

    bool ReadScene(const nlohmann::ordered_json& data, std::vector<PreparedObject>& roots)
    {
        if (!data.is_object()) {
            return Fail("the scene is " + std::string(Fields::Describe(data)) + ", not an object");
        }
        auto objects = data.find("objects");
        if (objects == data.end()) {
            return true; // an empty scene
        }
        if (!objects->is_array()) {
            return Fail("\"objects\": expected a list, found " + std::string(Fields::Describe(*objects)));
        }
        roots.resize(objects->size());
        for (size_t i = 0; i < objects->size(); ++i) {
            Enter step(*this, "/objects/" + std::to_string(i));
            if (!ReadObject((*objects)[i], roots[i])) {
                return false;
            }
        }
        return true;
    }

    // Reads one object and, through ReadChildren, everything beneath it. Used both for scene roots
    // and for a single template, where the pointer is still empty and the place reads "/".
    bool ReadObject(const nlohmann::ordered_json& d, PreparedObject& out)
    {
        // Until its name is read, the object is known only by its place.
        const std::string place = "object at " + Place();
        if (!d.is_object()) {
            return Fail(place + ": expected an object, found " + std::string(Fields::Describe(d)));
        }
        if (auto it = d.find("name"); it != d.end()) {
            if (!it->is_string()) {
                return Fail(place + ": \"name\": expected a text, found " + std::string(Fields::Describe(*it)));
            }
            out.name = it->get<std::string>();
        }
        // Pushed before the settings are read so that Where() can name this object. A refusal
        // builds its message while the name is still on the stack, so popping afterwards is right
        // on both outcomes. The && chain stops at the first part refused, which leaves that part's
        // message in error.
        names.push_back(out.name);
        const bool read = ReadSettings(d, out) && ReadComponents(d, out) && ReadChildren(d, out);
        names.pop_back();
        return read;
    }

private:
    // A step down the description, undone when the step's reading ends.
    class Enter {
    public:
        // Remembers the pointer's length before adding the step, and the destructor cuts back to
        // it. From "/objects/0", 10 characters, a child step gives "/objects/0/children/1" and
        // then the first 10 characters again, also when the loop returns early.
        Enter(DescriptionReader& reader, const std::string& step) : reader(reader), size(reader.pointer.size())
        {
            reader.pointer += step;
        }
        ~Enter() { reader.pointer.resize(size); }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        DescriptionReader& reader;
        size_t size;
    };

    // An absent key leaves its optional empty, and ApplyObject then leaves that setting as
    // GameObject::Create made it. A present key of the wrong type ends the reading.
    bool ReadSettings(const nlohmann::ordered_json& d, PreparedObject& out)
    {
        if (auto it = d.find("tag"); it != d.end()) {
            if (!it->is_string()) {
                return Mistyped("tag", "a text", *it);
            }
            out.tag = it->get<std::string>();
        }
        if (auto it = d.find("layer"); it != d.end()) {
            int layer = 0;
            if (!ReadKey(d, "layer", layer)) {
                return false;
            }
            out.layer = layer;
        }
        if (auto it = d.find("active"); it != d.end()) {
            if (!it->is_boolean()) {
                return Mistyped("active", "true or false", *it);
            }
            out.active = it->get<bool>();
        }
        // Each key is paired with the optional it fills. The slot is written only after a
        // successful read, so a refused vector never leaves a half-read value in it.
        for (auto [key, slot] : {std::pair{"position", &out.position}, std::pair{"rotation", &out.rotation},
                                 std::pair{"scale", &out.scale}}) {
            if (d.contains(key)) {
                Vector3 v;
                if (!ReadKey(d, key, v)) {
                    return false;
                }
                *slot = v;
            }
        }
        return true;
    }

    // A key of the tree read through the typed field reads, refused as they refuse it.
    template <class T>
    bool ReadKey(const nlohmann::ordered_json& d, std::string_view key, T& out)
    {
        // The check must exist before the read, since it is what collects the refusal. Without one
        // in scope a mistyped field is only logged as a warning and the default kept.
        Fields::Check check;
        if (Fields::Read(d, key, out)) {
            return true;
        }
        return Fail(Where() + ": " + check.Error());
    }

    // A malformed entry refuses the description, an unknown type is logged and skipped, and the
    // others are kept in their listed order. The shapes of type, fields and enabled are checked
    // before the factory is asked, so a malformed entry is refused even when its type is unknown.
    bool ReadComponents(const nlohmann::ordered_json& d, PreparedObject& out)
    {
        auto comps = d.find("components");
        if (comps == d.end()) {
            return true;
        }
        if (!comps->is_array()) {
            return Mistyped("components", "a list", *comps);
        }
        for (size_t i = 0; i < comps->size(); ++i) {
            const nlohmann::ordered_json& c = (*comps)[i];
            const std::string at = "components/" + std::to_string(i);
            if (!c.is_object()) {
                return Mistyped(at, "an object", c);
            }
            auto type = c.find("type");
            if (type == c.end() || !type->is_string()) {
                return type == c.end() ? Fail(Where() + ": \"" + at + "\" has no \"type\"")
                                       : Mistyped(at + "/type", "a text", *type);
            }
            auto fields = c.find("fields");
            if (fields != c.end() && !fields->is_object()) {
                return Mistyped(at + "/fields", "an object", *fields);
            }
            auto enabled = c.find("enabled");
            if (enabled != c.end() && !enabled->is_boolean()) {
                return Mistyped(at + "/enabled", "true or false", *enabled);
            }
            const std::string& typeName = type->get_ref<const std::string&>();
            std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
            if (!component) {
                Debug::LogError("unknown component type '" + typeName + "' on '" + names.back() + "'");
                continue;
            }
            if (fields != c.end()) {
                std::string refused;
                {
                    // Two kinds of failure end up in refused: an exception thrown by ReadFields,
                    // and a mistyped field that the check recorded while reading went on. The
                    // exception's text wins when both happen.
                    Fields::Check check;
                    try {
                        component->ReadFields(*fields);
                    } catch (const std::exception& e) {
                        refused = std::string("the fields could not be read: ") + e.what();
                    }
                    if (refused.empty() && check.Failed()) {
                        refused = check.Error();
                    }
                }
                if (!refused.empty()) {
                    return Fail(Where() + ", component " + typeName + " (" + at + "): " + refused);
                }
                // Remembered only after a read without refusal, and as a copy of its own, so it
                // outlives the description. The key is the component's address, which does not
                // change when the unique_ptr is moved into the prepared object below.
                RememberFields(*component, std::make_shared<const nlohmann::ordered_json>(*fields));
            }
            if (enabled != c.end()) {
                component->SetEnabled(enabled->get<bool>());
            }
            out.components.push_back({std::move(component)});
        }
        return true;
    }

    // Recurses through ReadObject, one level of names and pointer for each level of the tree. The
    // vector gets its full size first, as the references into it must hold during the recursion.
    bool ReadChildren(const nlohmann::ordered_json& d, PreparedObject& out)
    {
        auto kids = d.find("children");
        if (kids == d.end()) {
            return true;
        }
        if (!kids->is_array()) {
            return Mistyped("children", "a list", *kids);
        }
        out.children.resize(kids->size());
        for (size_t i = 0; i < kids->size(); ++i) {
            Enter step(*this, "/children/" + std::to_string(i));
            if (!ReadObject((*kids)[i], out.children[i])) {
                return false;
            }
        }
        return true;
    }

    // The object being read: its names from the root, and its place in the description.
    std::string Where() const
    {
        // Names Root and Kid give "Root/Kid". Nothing here requires names to be unique, which is
        // why the place is added: it leads to the exact entry in the description.
        std::string path;
        for (const std::string& name : names) {
            path += path.empty() ? name : "/" + name;
        }
        return "object \"" + path + "\" at " + Place();
    }

    std::string Place() const { return pointer.empty() ? std::string("/") : pointer; }

    bool Mistyped(std::string_view key, std::string_view expected, const nlohmann::ordered_json& found)
    {
        return Fail(Where() + ": \"" + std::string(key) + "\": expected " + std::string(expected) + ", found " +
                    std::string(Fields::Describe(found)));
    }

    bool Fail(std::string why)
    {
        error = source + " refused: " + std::move(why);
        return false;
    }

    std::string source;
    std::string pointer;
    std::vector<std::string> names;
    std::string error;
};

// Builds the object and its subtree from what was read. The components are moved out, so a
// PreparedObject can be applied just once; ApplyScene guards this with its flag, and Create uses a
// local one.
GameObject* ApplyObject(PreparedObject& prepared, GameObject* parent)
{
    GameObject* o = GameObject::Create(prepared.name, parent);
    if (!o) {
        return nullptr;
    }
    if (prepared.tag) {
        o->SetTag(*prepared.tag);
    }
    if (prepared.layer) {
        o->SetLayer(*prepared.layer);
    }
    if (prepared.position) {
        o->GetTransform().SetLocalPosition(*prepared.position);
    }
    if (prepared.rotation) {
        o->GetTransform().SetLocalEulerAngles(*prepared.rotation);
    }
    if (prepared.scale) {
        o->GetTransform().SetLocalScale(*prepared.scale);
    }
    if (prepared.active) {
        o->SetActive(*prepared.active);
    }
    // Components go on before the children exist, so a component that looks for a child must wait
    // until the caller's batch closes and the whole tree is there.
    for (PreparedComponent& part : prepared.components) {
        o->AddComponent(std::move(part.component));
    }
    for (PreparedObject& child : prepared.children) {
        ApplyObject(child, o);
    }
    return o;
}

} // namespace

// Users of the header see this type only as a forward declaration. That suffices for a shared_ptr,
// because make_shared in PrepareScene fixes the deleter where the type is complete.
class PreparedScene {
public:
    std::vector<PreparedObject> roots;
    bool applied = false;
};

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
    return BuildScene(*data, SceneResourcePath(sceneName));
}

bool SceneLoader::BuildScene(const nlohmann::ordered_json& data, const std::string& sceneName)
{
    std::shared_ptr<PreparedScene> prepared = PrepareScene(data, sceneName);
    if (!prepared) {
        return false;
    }
    ApplyScene(*prepared);
    return true;
}

std::shared_ptr<PreparedScene> SceneLoader::PrepareScene(const nlohmann::ordered_json& data,
                                                                 std::string_view source)
{
    auto prepared = std::make_shared<PreparedScene>();
    DescriptionReader reader(source);
    if (!reader.ReadScene(data, prepared->roots)) {
        Debug::LogError(reader.Error());
        return nullptr;
    }
    return prepared;
}

void SceneLoader::ApplyScene(PreparedScene& prepared)
{
    if (prepared.applied) {
        return;
    }
    // Set before the loop, so a second call made while objects are being created returns at once
    // instead of moving from components already taken.
    prepared.applied = true;
    for (PreparedObject& root : prepared.roots) {
        ApplyObject(root, nullptr);
    }
}

GameObject* SceneLoader::Create(const nlohmann::ordered_json& description, GameObject* parent, std::string_view source)
{
    Runtime* rt = Runtime::Current();
    if (!rt) {
        return nullptr;
    }
    PreparedObject prepared;
    DescriptionReader reader(source);
    // Read before the batch opens: a refusal can return here with no object made and no batch left
    // to close.
    if (!reader.ReadObject(description, prepared)) {
        Debug::LogError(reader.Error());
        return nullptr;
    }
    rt->BeginBatch();
    GameObject* made = ApplyObject(prepared, parent);
    rt->EndBatch();
    return made;
}

std::shared_ptr<const nlohmann::ordered_json> SceneLoader::SourceFields(const Component& component)
{
    auto& table = SourceTable();
    auto it = table.find(&component);
    if (it == table.end()) {
        return nullptr;
    }
    auto token = it->second.token.lock();
    // Three cases yield null here: the token has expired, the address now belongs to another
    // component, or the component is no longer alive.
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
        // First the fields the original was made from, then below the ones it writes now, so the
        // later read wins: a value loaded as 5 and since changed to 8 ends as 8 if the writer
        // includes it. The JSON is shared with the original, not duplicated, and remembering it
        // lets the copy be cloned in turn.
        if (auto fields = SourceFields(*c)) {
            component->ReadFields(*fields);
            RememberFields(*component, std::move(fields));
        }
        // FieldWriter is an optional interface. A component without it is copied from its source
        // fields alone, and one that was also made by code starts as its factory makes it.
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

// The returned pointer belongs to the cache and dangles after ClearTemplateCache. A failed load is
// not cached, so a resource that appears later can be found on the next call.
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
    // Null covers both a resource that could not be loaded and one that is not a JSON object. A
    // description refused for its content is logged by Create instead.
    const nlohmann::ordered_json* t = LoadTemplate(templatePath);
    if (!t) {
        Debug::LogError("template '" + std::string(templatePath) + "' does not exist");
        return nullptr;
    }
    GameObject* o = Create(*t, parent, templatePath);
    if (o) {
        // The suffix comes after Create has closed its batch, so code that runs inside Create sees
        // the plain name: "Alert" there, "Alert(Clone)" for the caller.
        o->SetName(o->Name() + "(Clone)");
    }
    return o;
}

void SceneLoader::ClearTemplateCache() { TemplateCache().clear(); }

} // namespace engine
