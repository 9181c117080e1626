// MasterAccessory: one row of the accessory table (slot and model of an accessory), and the slot numbers of the accessory types.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "master/MasterJson.h"
#include "people/looks/AccessoryData.h"

namespace kingdom {

template <class Row>
class MasterRowReader;

// The model drawing keeps one accessory model per slot number.
class AccessoryTypeExt {
public:
    static constexpr std::array<AccessoryType, 4> Types{AccessoryType::Glass, AccessoryType::Shoulder,
                                                        AccessoryType::Head, AccessoryType::Hip};
    // Glass 1, Shoulder 2, Head 3, Hip 4; anything else 0.
    static int32_t GetOffset(AccessoryType type);
    // The first of Types whose slot number is offset; None when there is none.
    static AccessoryType ParseOffset(int32_t offset);
};

class MasterAccessory {
public:
    static constexpr std::string_view SerialTypeName = "MasterAccessory";

    MasterAccessory() = default;
    // Every key is optional; nullopt when a number does not read or a value is no JSON string.
    static std::optional<MasterAccessory> FromJson(const engine::JsonValue& row);
    static MasterAccessory FromCache(const engine::SerialInfo& entry);
    engine::SerialObject GetObjectData() const;

    uint32_t Id() const { return id; }
    // The slot, parsed from its member name (an unknown or missing name reads None).
    AccessoryType Type() const;
    const std::optional<std::string>& ModelName() const { return modelName; }
    // The hair-override group selected while head accessories show.
    uint32_t GroupId() const { return groupId; }
    const std::optional<std::string>& Date() const { return date; }

private:
    static const MasterRowReader<MasterAccessory>& reader();

    uint32_t id = 0;
    std::optional<std::string> type;
    std::optional<std::string> modelName;
    uint32_t groupId = 0;
    std::optional<std::string> date;
};

} // namespace kingdom
