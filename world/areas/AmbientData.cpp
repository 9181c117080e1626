// AmbientData: reading the emitter lists of "AmbientData" and placing the emitters made from the "Ambient" template.
#include "world/areas/AmbientData.h"

#include <nlohmann/json.hpp>

#include "core/resources/ResourceLoad.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "core/util/SceneObjectExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace kingdom {

// Numbered JSON entries become Data records here, and the records become Ambient components on
// objects made from a template. The four public getters only pick the section, the spelling of the
// key and the loop flag. They share getData, which loads the table when needed, finds the list and
// walks it, while readEmitter checks and converts one entry. The creation functions work on
// finished records and never touch the table, so callers may also pass records they built
// themselves.
std::shared_ptr<const nlohmann::ordered_json> AmbientData::ambientData;

namespace {

constexpr std::string_view resourceName = "AmbientData";

// The text under key; nullopt when it is missing or null, or (with bad set) not a text.
std::optional<std::string_view> textOf(const nlohmann::ordered_json& emitter, std::string_view key, bool& bad)
{
    auto it = emitter.find(key);
    if (it == emitter.end() || it->is_null()) {
        return std::nullopt;
    }
    // The flag is raised here and never lowered, so one variable can collect the result of many
    // calls.
    if (!it->is_string()) {
        bad = true;
        return std::nullopt;
    }
    // The view points into the JSON string, so it is valid only as long as the emitter it came
    // from.
    return std::string_view(it->get_ref<const std::string&>());
}

// Only A to Z change, whatever the locale, so "Bird1" becomes "bird1" and other bytes stay as they
// are.
std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace

std::optional<AmbientData::DataList> AmbientData::GetAreaData(AreaName areaName)
{
    return getData("area", EnumUtility::GetName(areaName), false);
}

std::optional<AmbientData::DataList> AmbientData::GetCharacterData(std::string_view modelName)
{
    return getData("character", modelName, false);
}

std::optional<AmbientData::DataList> AmbientData::GetInteriorData(uint32_t InteriorName)
{
    return getData("interior", std::to_string(InteriorName), true);
}

std::optional<AmbientData::DataList> AmbientData::GetZoneData(WorldData::Tag tag)
{
    return getData("zone", lowerAscii(EnumUtility::GetName(tag)), true);
}

void AmbientData::Reset() { ambientData.reset(); }

std::optional<AmbientData::DataList> AmbientData::getData(std::string_view key, std::string_view name, bool noneloop)
{
    // A failed read leaves the pointer null, so the next query tries again; after a success this
    // block is skipped until Reset.
    if (!ambientData) {
        if (auto resource = ResourceLoad::Json(resourceName)) {
            ambientData = std::make_shared<const nlohmann::ordered_json>(std::move(*resource));
        }
    }
    if (!ambientData) {
        return std::nullopt;
    }
    auto section = ambientData->find(key);
    if (section == ambientData->end() || !section->is_object()) {
        return std::nullopt;
    }
    auto list = section->find(name);
    if (list == section->end() || !list->is_object()) {
        return std::nullopt;
    }
    // From here on the result is a list, even an empty one: an object without a member "1" gives
    // no emitters but not nullopt.
    DataList datas;
    // Members are looked up by number, so their order in the text does not matter and the first
    // gap ends the list. With members 1, 2 and 4, the walk stops at 3 and 4 is not read.
    for (int32_t number = 1;; ++number) {
        auto emitter = list->find(std::to_string(number));
        if (emitter == list->end() || emitter->is_null()) {
            break;
        }
        if (auto data = readEmitter(*emitter, noneloop)) {
            // A rejected entry does not end the walk, but later ones move up: if 1 is rejected,
            // entry 2 has index 0 and CreateAmbients gives it id 0.
            datas.push_back(std::move(*data));
        } else {
            engine::Debug::LogWarning("AmbientData: " + std::string(key) + "." + std::string(name) + "." +
                                      std::to_string(number) + " is incomplete and left out");
        }
    }
    return datas;
}

std::optional<AmbientData::Data> AmbientData::readEmitter(const nlohmann::ordered_json& emitter, bool noneloop)
{
    if (!emitter.is_object()) {
        return std::nullopt;
    }
    bool bad = false;
    auto x = textOf(emitter, "x", bad);
    auto y = textOf(emitter, "y", bad);
    auto z = textOf(emitter, "z", bad);
    auto name = textOf(emitter, "name", bad);
    auto delay = textOf(emitter, "delay", bad);
    auto min = textOf(emitter, "min", bad);
    auto max = textOf(emitter, "max", bad);
    auto intervalMin = textOf(emitter, "interval_min", bad);
    auto intervalMax = textOf(emitter, "interval_max", bad);
    // An absent interval is allowed, but an interval that is not a text sets bad and rejects the
    // whole emitter, just as a wrong required value does.
    if (bad || !x || !y || !z || !name || !delay || !min || !max) {
        return std::nullopt;
    }
    Data data;
    data.Position = engine::Vector3(EngineUtility::ParseFloat(*x), EngineUtility::ParseFloat(*y), EngineUtility::ParseFloat(*z));
    // The name is copied because the record can outlive the table that the view points into.
    data.FileName = std::string(*name);
    data.DelayVolumeTime = EngineUtility::ParseFloat(*delay);
    data.HoseiMin = EngineUtility::ParseFloat(*min);
    data.HoseiMax = EngineUtility::ParseFloat(*max);
    data.IntervalMin = intervalMin ? EngineUtility::ParseFloat(*intervalMin) : 0.0f;
    data.IntervalMax = intervalMax ? EngineUtility::ParseFloat(*intervalMax) : 0.0f;
    data.NoneLoopFlag = noneloop;
    return data;
}

void AmbientData::CreateAmbients(const std::optional<DataList>& datas, engine::Transform* parent, bool relativeCoordinates,
                                 const Ambient::LoadedCallback& callback)
{
    if (!datas) {
        return;
    }
    // A null result for one entry does not stop the others, and ids follow the list index, not the
    // number of emitters made.
    for (size_t i = 0; i < datas->size(); ++i) {
        CreateAmbient(static_cast<int32_t>(i), (*datas)[i], parent, relativeCoordinates, callback);
    }
}

Ambient* AmbientData::CreateAmbient(int32_t id, const Data& data, engine::Transform* parent, bool relativeCoordinates,
                                    const Ambient::LoadedCallback& callback)
{
    engine::GameObject* made = ResourceLoad::Etc("Ambient");
    if (!made) {
        return nullptr;
    }
    Ambient* ambient = made->GetComponent<Ambient>();
    if (!ambient) {
        engine::Debug::LogWarning("AmbientData: the template 'Ambient' has no Ambient component");
        return nullptr;
    }
    engine::Transform& trans = made->GetTransform();
    // Both conditions are needed; a relative request without a parent falls through to the
    // absolute branch.
    if (relativeCoordinates && parent) {
        made->SetParent(&parent->GetGameObject());
        SceneObjectExtensions::Initialize(&trans, data.FileName);
        // The parent's position is used and data.Position is ignored: with a parent at (5, 1, -2)
        // and data at (100, 0, 0), the emitter stands at (5, 1, -2).
        trans.SetPosition(parent->Position());
    } else {
        trans.SetPosition(data.Position);
        if (parent) {
            // The world position is set first, and the true argument keeps it while the parent
            // changes.
            made->SetParent(&parent->GetGameObject(), true);
        }
    }
    ambient->Initialize(id, data.FileName, data.DelayVolumeTime, data.HoseiMin, data.HoseiMax, data.IntervalMin,
                        data.IntervalMax, data.NoneLoopFlag, callback);
    return ambient;
}

} // namespace kingdom
