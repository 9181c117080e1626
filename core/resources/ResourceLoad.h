// ResourceLoad: the one gate to the built-in resources: folders, the per-scene cache, texts, JSON tables, templates and starting data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/util/EnumTable.h"
#include "master/MasterItem.h"
#include "platform/engine/Component.h"

namespace engine {
class AudioClip;
class GameObject;
class Texture2D;
} // namespace engine

namespace kingdom {

// A component of the persistent game-system object. Every operation is static and works through
// the latest created instance and its cache; without an instance each gives null (Json excepted,
// see there). Paths are resource paths of engine::Resources ("Text/AreaData", no extension).
class ResourceLoad : public engine::Component {
public:
#define KINGDOM_RESOURCE_INITIAL_ZONE(X) X(new1, 0) X(new2) X(new3) X(new4) X(new5) X(new6) X(new7) X(new8)
    KINGDOM_ENUM_IN_CLASS(initialZone, int32_t, KINGDOM_RESOURCE_INITIAL_ZONE)
#undef KINGDOM_RESOURCE_INITIAL_ZONE

    // What a caller wants a resource to be: any file, or an object template (a JSON object).
    enum class Kind { Any, Template };

    // One loaded resource file.
    class Asset {
    public:
        Asset(std::string path, std::vector<uint8_t> bytes);
        const std::string& Path() const { return path; }
        const std::vector<uint8_t>& Bytes() const { return bytes; }
        // The bytes as UTF-8 text, without a leading byte order mark.
        std::string_view Text() const;
        // The object description when the file holds a JSON object, else null; parsed on first use.
        const std::shared_ptr<const nlohmann::ordered_json>& Template() const;

    private:
        std::string path;
        std::vector<uint8_t> bytes;
        mutable bool templateRead = false;
        mutable std::shared_ptr<const nlohmann::ordered_json> templateData;
    };
    using AssetPtr = std::shared_ptr<const Asset>;

    static constexpr std::string_view pathTextfile = "Text/";
    static constexpr std::string_view pathTexture = "Texture/";
    static constexpr std::string_view pathAudio = "Audio2/";
    static constexpr std::string_view pathPrefab = "Prefab/";
    static constexpr std::string_view pathEffect = "Effects/";
    static constexpr std::string_view pathBeardTexture = "Character/Images/Beard/";
    static constexpr std::string_view pathFaceBaseTexture = "Character/Images/FaceBase/";
    static constexpr std::string_view pathFacePartsTexture = "Character/Images/FaceParts/";
    static constexpr std::string_view pathHandItem = "Character/HandItem/";
    static constexpr std::string_view pathMonsterModel = "Character/monster/";
    static constexpr std::string_view pathInitialData = "init7943/";

    ResourceLoad();
    std::string_view TypeName() const override { return "ResourceLoad"; }

    // The instance the static operations use: the latest created one, null once it is destroyed.
    static ResourceLoad* Instance() { return singleObj.Get(); }

    // The resource at the path through the cache; a missing resource is looked for again next time.
    static AssetPtr Load(std::string_view path);
    // The same, when the resource is of the kind asked for.
    static AssetPtr Load(std::string_view path, Kind kind);

    // The text of "Text/" + name.
    static std::optional<std::string> Textfile(std::string_view name);
    // That text in lines: CR LF and a lone CR count as LF, and every LF ends a line, so empty lines
    // stay and a final LF gives a last empty line.
    static std::optional<std::vector<std::string>> Textlines(std::string_view name);
    // That text parsed as a JSON object (member order kept); nullopt when it is missing or not an
    // object. Without an instance the file "Text/" + name + ".txt" is read directly, uncached.
    static std::optional<nlohmann::ordered_json> Json(std::string_view name);

    // The texture "Texture/" + name (a PNG file), loaded once per path until Unload; callers share
    // it. Null when missing or no readable PNG.
    static std::shared_ptr<engine::Texture2D> Texture(std::string_view name);

    // The sound clip "Audio2/" + name (a sound stand-in, {"length": seconds}), a new clip named
    // name; null when missing or no valid stand-in.
    static std::shared_ptr<engine::AudioClip> Audio(std::string_view name);

    // The template "Prefab/" + name itself, not a copy.
    static std::shared_ptr<const nlohmann::ordered_json> Prefab(std::string_view name);
    // New copies of templates, each a new root object named after the template with "(Clone)";
    // null when the template is missing.
    static engine::GameObject* Effect(std::string_view name);
    static engine::GameObject* HandItem(std::string_view name);
    static engine::GameObject* MonsterModel(std::string_view name);
    static engine::GameObject* Widget(std::string_view name);
    static engine::GameObject* Panel(std::string_view name);
    // Every template under the panels' folder, as the names Panel takes ("Alert/AlertPanel"), sorted.
    static std::vector<std::string> PanelTemplateNames();
    static engine::GameObject* Camera(std::string_view name);
    static engine::GameObject* CharacterBase(std::string_view name);
    static engine::GameObject* CharacterShadow(std::string_view name);
    static engine::GameObject* Particle(std::string_view name);
    static engine::GameObject* Etc(std::string_view name);
    // A copy of the item model template "Item/Item" + the size name (S, M or L) under parent at
    // local position 0; null when the template is missing.
    static engine::GameObject* Item(MasterItem::ItemSize size, engine::GameObject* parent);
    // A copy of a template handed in by the caller, as a child of parent at local position 0 with
    // no rotation; null when either is missing.
    static engine::GameObject* Interior(const nlohmann::ordered_json* interiorTemplate, engine::GameObject* parent);

    static std::string GetHairTexturePath(std::string_view name);
    static std::string GetBeardTexturePath(std::string_view name);

    // Empties the cache (on every scene change); what nothing else holds is released with it.
    static void Unload();

    // The starting kingdom of a new game.
    static initialZone Iz() { return iz; }
    static void SetIz(initialZone zone) { iz = zone; }
    // Chooses the starting kingdom uniformly among new1 to new8.
    static void SelectRandomInitialData();
    // "init7943/" + language folder + starting kingdom + "/sv1_" + fileName, its bytes.
    static std::string InitialDataPath(std::string_view fileName);
    static std::optional<std::vector<uint8_t>> InitialData(std::string_view fileName);

private:
    static engine::GameObject* Copy(std::string_view folder, std::string_view name, engine::GameObject* parent = nullptr);

    std::unordered_map<std::string, AssetPtr> cache;
    // Textures by path, beside the files: a texture is decoded from its file once.
    std::unordered_map<std::string, std::shared_ptr<engine::Texture2D>> textureCache;

    static engine::Ref<ResourceLoad> singleObj;
    static initialZone iz;
};

} // namespace kingdom
