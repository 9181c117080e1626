// ResourceLoad: cached loads of built-in resources, text and JSON readers, template copies and the starting-data paths.
#include "core/resources/ResourceLoad.h"

#include "core/resources/LanguageSettings.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Json.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Texture2D.h"

namespace kingdom {

// Turns names into resource paths and serves files and textures through two maps held by the
// latest created component. A typical call joins folder and name, goes through Load and the cache
// to engine::Resources, and then reads the Asset as text, lines, JSON or a template, from which
// Copy builds game objects. The constructor sets this reference; loads that find it null give
// nothing, except Json. Unload empties both maps, while shared pointers already handed out keep
// their contents. The starting zone is a separate static that does not depend on an instance.
engine::Ref<ResourceLoad> ResourceLoad::singleObj;
ResourceLoad::initialZone ResourceLoad::iz = ResourceLoad::initialZone::new1;

namespace {

std::string Join(std::string_view a, std::string_view b)
{
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

// Text that does not parse and valid JSON of another type, such as "[1, 2]" or "5", both give
// nullopt, so callers can rely on having an object.
std::optional<engine::JsonValue> ParseObject(std::string_view text)
{
    auto value = engine::Json::Parse(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

// The cache rule shared by every kind of resource: an entry is loaded once and kept; a missing
// resource is stored as null and looked for again next time.
template <class Cache, class Loader>
typename Cache::mapped_type ResourceLoadThroughCache(Cache& cache, std::string_view path, Loader&& load)
{
    // try_emplace leaves an existing entry alone and otherwise adds a null one, so the null test
    // below covers both a new path and an earlier miss.
    const auto it = cache.try_emplace(std::string(path)).first;
    if (!it->second) {
        // The iterator is used again after the load, so a loader must not add to this same map: a
        // rehash would invalidate it.
        it->second = load(it->first);
    }
    return it->second;
}

} // namespace

ResourceLoad::Asset::Asset(std::string path, std::vector<uint8_t> bytes) : path(std::move(path)), bytes(std::move(bytes))
{
}

// The view points into the asset's own bytes and is valid only while the asset lives.
std::string_view ResourceLoad::Asset::Text() const
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

const std::shared_ptr<const nlohmann::ordered_json>& ResourceLoad::Asset::Template() const
{
    if (!templateRead) {
        // Set before the parse, so a file that holds no object is not parsed again at each call;
        // its null answer stays.
        templateRead = true;
        if (auto value = ParseObject(Text())) {
            templateData = std::make_shared<const engine::JsonValue>(std::move(*value));
        }
    }
    return templateData;
}

// The newest component takes over the static operations, which from then on use its own, still
// empty, maps.
ResourceLoad::ResourceLoad() { singleObj = engine::Ref<ResourceLoad>(this); }

ResourceLoad::AssetPtr ResourceLoad::Load(std::string_view path)
{
    ResourceLoad* self = Instance();
    if (!self) {
        return nullptr;
    }
    return ResourceLoadThroughCache(self->cache, path, [](const std::string& key) -> AssetPtr {
        auto bytes = engine::Resources::LoadBytes(key);
        if (!bytes) {
            return nullptr;
        }
        return std::make_shared<const Asset>(key, std::move(*bytes));
    });
}

ResourceLoad::AssetPtr ResourceLoad::Load(std::string_view path, Kind kind)
{
    AssetPtr asset = Load(path);
    // A refused asset stays in the cache, so the same path can still be loaded as Kind::Any.
    if (asset && kind == Kind::Template && !asset->Template()) {
        return nullptr;
    }
    return asset;
}

std::optional<std::string> ResourceLoad::Textfile(std::string_view name)
{
    AssetPtr asset = Load(Join(pathTextfile, name));
    if (!asset) {
        return std::nullopt;
    }
    // Copied, because the view would dangle once Unload releases the asset.
    return std::string(asset->Text());
}

std::optional<std::vector<std::string>> ResourceLoad::Textlines(std::string_view name)
{
    AssetPtr asset = Load(Join(pathTextfile, name));
    if (!asset) {
        return std::nullopt;
    }
    const std::string_view text = asset->Text();
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Steps over the LF of a CR LF pair so that it does not end a second line:
            // "a\r\nb\rc\n" gives "a", "b", "c" and "".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            lines.push_back(std::move(line));
            // A moved-from string has no specified content, so it is emptied before the next line
            // is gathered.
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // The rest is added even when empty, so an empty text gives one empty line rather than none.
    lines.push_back(std::move(line));
    return lines;
}

std::optional<nlohmann::ordered_json> ResourceLoad::Json(std::string_view name)
{
    if (!Instance()) {
        // Before the game-system object exists only the development copy of a table can be read.
        auto text = engine::Resources::LoadText(Join(Join(pathTextfile, name), ".txt"));
        if (!text || text->empty()) {
            return std::nullopt;
        }
        return ParseObject(*text);
    }
    AssetPtr asset = Load(Join(pathTextfile, name));
    if (!asset) {
        return std::nullopt;
    }
    auto value = ParseObject(asset->Text());
    // A missing table returned silently above; only a file that is there but holds no object is
    // warned about.
    if (!value) {
        engine::Debug::LogWarning("text table '" + std::string(name) + "' is not a JSON object");
    }
    return value;
}

std::shared_ptr<engine::Texture2D> ResourceLoad::Texture(std::string_view name)
{
    ResourceLoad* self = Instance();
    if (!self) {
        return nullptr;
    }
    // A picture that fails to decode is null as well, so it is read again at the next call instead
    // of being remembered as broken.
    return ResourceLoadThroughCache(self->textureCache, Join(pathTexture, name),
                                    [](const std::string& key) { return engine::Texture2D::LoadResource(key); });
}

std::shared_ptr<engine::AudioClip> ResourceLoad::Audio(std::string_view name)
{
    AssetPtr asset = Load(Join(pathAudio, name));
    // The cache holds only the file's bytes; the clip is built from them at each call.
    return asset ? engine::AudioClip::FromStandIn(std::string(name), asset->Bytes()) : nullptr;
}

std::shared_ptr<const nlohmann::ordered_json> ResourceLoad::Prefab(std::string_view name)
{
    AssetPtr asset = Load(Join(pathPrefab, name), Kind::Template);
    // The pointer shares ownership of the template, so it outlives both the asset and an Unload.
    return asset ? asset->Template() : nullptr;
}

engine::GameObject* ResourceLoad::Copy(std::string_view folder, std::string_view name, engine::GameObject* parent)
{
    AssetPtr asset = Load(Join(folder, name), Kind::Template);
    // Also taken when the file exists but is not a JSON object, or when there is no instance; the
    // warning reads the same for each.
    if (!asset) {
        engine::Debug::LogWarning("template '" + Join(folder, name) + "' does not exist");
        return nullptr;
    }
    engine::GameObject* copy = engine::SceneLoader::Create(*asset->Template(), parent, Join(folder, name));
    if (copy) {
        copy->SetName(copy->Name() + "(Clone)");
    }
    return copy;
}

engine::GameObject* ResourceLoad::Effect(std::string_view name) { return Copy(pathEffect, name); }
engine::GameObject* ResourceLoad::HandItem(std::string_view name) { return Copy(pathHandItem, name); }
engine::GameObject* ResourceLoad::MonsterModel(std::string_view name) { return Copy(pathMonsterModel, name); }
engine::GameObject* ResourceLoad::Widget(std::string_view name) { return Copy(Join(pathPrefab, "Widget/"), name); }
engine::GameObject* ResourceLoad::Panel(std::string_view name) { return Copy(Join(pathPrefab, "Panel/"), name); }
std::vector<std::string> ResourceLoad::PanelTemplateNames()
{
    const std::string folder = Join(pathPrefab, "Panel/");
    std::vector<std::string> names;
    for (const std::string& path : engine::Resources::ListUnder(folder)) {
        // Removes the folder that Panel will put back: "Prefab/Panel/Alert/AlertPanel" becomes
        // "Alert/AlertPanel".
        names.push_back(path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : path);
    }
    return names;
}

engine::GameObject* ResourceLoad::Camera(std::string_view name) { return Copy(Join(pathPrefab, "Camera/"), name); }
engine::GameObject* ResourceLoad::CharacterBase(std::string_view name) { return Copy(Join(pathPrefab, "Character/Base/"), name); }
engine::GameObject* ResourceLoad::CharacterShadow(std::string_view name) { return Copy(Join(pathPrefab, "Character/Shadow/"), name); }
engine::GameObject* ResourceLoad::Particle(std::string_view name) { return Copy(Join(pathPrefab, "Particle/"), name); }
engine::GameObject* ResourceLoad::Etc(std::string_view name) { return Copy(Join(pathPrefab, "Etc/"), name); }

engine::GameObject* ResourceLoad::Item(MasterItem::ItemSize size, engine::GameObject* parent)
{
    engine::GameObject* copy = Copy(Join(pathPrefab, "Item/"), "Item" + std::string(EnumUtility::ToString(size)), parent);
    if (copy) {
        // Set after the copy is built, so it replaces a position given by the template; the
        // rotation is left as built.
        copy->GetTransform().SetLocalPosition(engine::Vector3());
    }
    return copy;
}

engine::GameObject* ResourceLoad::Interior(const nlohmann::ordered_json* interiorTemplate, engine::GameObject* parent)
{
    // Nothing is loaded here, yet an instance is still required, as for the other copies.
    if (!interiorTemplate || !parent || !Instance()) {
        return nullptr;
    }
    engine::GameObject* copy = engine::SceneLoader::Create(*interiorTemplate, parent);
    if (copy) {
        copy->SetName(copy->Name() + "(Clone)");
        copy->GetTransform().SetLocalPosition(engine::Vector3());
        copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    return copy;
}

std::string ResourceLoad::GetHairTexturePath(std::string_view name) { return Join(Join(pathTexture, "Hair/"), name); }

std::string ResourceLoad::GetBeardTexturePath(std::string_view name) { return Join(pathBeardTexture, name); }

void ResourceLoad::Unload()
{
    if (ResourceLoad* self = Instance()) {
        self->cache.clear();
        self->textureCache.clear();
    }
}

void ResourceLoad::SelectRandomInitialData() { iz = EnumUtility::Random<initialZone>(); }

std::string ResourceLoad::InitialDataPath(std::string_view fileName)
{
    std::string path(pathInitialData);
    // No slash is added after the language folder, so ResourceFolder must end with its own.
    // English with new3 and "ws_info" gives "init7943/en/new3/sv1_ws_info".
    path.append(LanguageSettings::ResourceFolder()).append(EnumUtility::GetName(iz)).append("/sv1_").append(fileName);
    return path;
}

std::optional<std::vector<uint8_t>> ResourceLoad::InitialData(std::string_view fileName)
{
    // Language and zone are part of the path and so of the cache key; after either changes, the
    // next call cannot get the bytes of the former choice.
    AssetPtr asset = Load(InitialDataPath(fileName));
    if (!asset) {
        return std::nullopt;
    }
    return asset->Bytes();
}

} // namespace kingdom
