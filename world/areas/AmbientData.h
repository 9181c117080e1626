// AmbientData: where the ambient sound emitters of an area, a character model, an interior item or a zone stand and how they sound, read from "AmbientData", and the emitters made from it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "field/scenery/Ambient.h"
#include "platform/engine/Math.h"
#include "world/areas/AreaName.h"
#include "world/registry/WorldData.h"

namespace engine {
class Transform;
} // namespace engine

namespace kingdom {

// A static table: the resource is read on first use (again while it is missing) and kept; the
// emitter lists are built anew on every query.
class AmbientData {
public:
    AmbientData() = delete;

    // One emitter. Area and character sounds loop; interior and zone sounds play once and start
    // again after a pause.
    struct Data {
        engine::Vector3 Position;
        std::string FileName;
        float DelayVolumeTime = 0.0f;
        float HoseiMin = 0.0f;
        float HoseiMax = 0.0f;
        float IntervalMin = 0.0f;
        float IntervalMax = 0.0f;
        bool NoneLoopFlag = false;
    };
    using DataList = std::vector<Data>;

    // The emitters under one key of the "area", "character", "interior" (the item id in decimal)
    // or "zone" (the tag name in lower case) section; nullopt when the resource, the section or
    // the key is missing, or the section or the key's value is not an object. An emitter that
    // lacks a required key or holds a value that is not a text is left out (logged).
    static std::optional<DataList> GetAreaData(AreaName areaName);
    static std::optional<DataList> GetCharacterData(std::string_view modelName);
    static std::optional<DataList> GetInteriorData(uint32_t InteriorName);
    static std::optional<DataList> GetZoneData(WorldData::Tag tag);

    // One emitter per entry, with the entry's index as its id; nothing for none or an empty list.
    static void CreateAmbients(const std::optional<DataList>& datas, engine::Transform* parent, bool relativeCoordinates,
                               const Ambient::LoadedCallback& callback);
    // An emitter from the "Etc/Ambient" template: with relativeCoordinates and a parent it is
    // named after the sound and stands at the parent's position; otherwise it stands at
    // data.Position, under the parent when there is one. Null when the template or its Ambient
    // is missing.
    static Ambient* CreateAmbient(int32_t id, const Data& data, engine::Transform* parent, bool relativeCoordinates,
                                  const Ambient::LoadedCallback& callback);

    // Forgets the read resource (tests).
    static void Reset();

private:
    static std::optional<DataList> getData(std::string_view key, std::string_view name, bool noneloop);
    static std::optional<Data> readEmitter(const nlohmann::ordered_json& emitter, bool noneloop);

    // The parsed resource; null until it has been read.
    static std::shared_ptr<const nlohmann::ordered_json> ambientData;
};

} // namespace kingdom
