// UserRename: one name the player gave to an item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/JsonFwd.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class MasterItem;

class UserRename {
public:
    static constexpr std::string_view SerialTypeName = "UserRename";

    // Made by the game; marked changed.
    UserRename(uint32_t itemId, std::optional<std::string> name);
    // A row of a server answer: "item_id" and "name" (null: an absent name); unmarked. nullopt when
    // a key is missing or a value does not read.
    static std::optional<UserRename> FromJson(const engine::JsonValue& row);
    static std::optional<UserRename> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;
    // {"item_id", "name"}; clears the changed mark.
    engine::JsonValue JsonValue();

    uint32_t ItemId() const { return itemId; }
    const std::optional<std::string>& Name() const { return name; }
    bool IsChanged() const { return changed; }
    const ::kingdom::MasterItem* MasterItem() const;

private:
    UserRename() = default;

    uint32_t itemId = 0;
    std::optional<std::string> name;
    bool changed = false;
};

} // namespace kingdom
