// UserDict: one discovery of the item dictionary: the item, who found it first and on which game day.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/JsonFwd.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

class GameDate;
class HumanData;
class MasterItem;

class UserDict {
public:
    static constexpr std::string_view SerialTypeName = "UserDict";

    // Made by the game: the finder's full name and today's game date; marked changed.
    UserDict(uint32_t itemId, const HumanData& finder);
    // A row of a server answer: "item_id", "name" (null: an absent name) and "find_date"; unmarked.
    // nullopt when a key is missing or a value does not read.
    static std::optional<UserDict> FromJson(const engine::JsonValue& row);
    static std::optional<UserDict> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;
    // {"item_id", "name", "find_date"}; clears the changed mark.
    engine::JsonValue JsonValue();

    uint32_t ItemId() const { return itemId; }
    const std::optional<std::string>& Name() const { return name; }
    int32_t FindDateValue() const { return findDate; }
    std::unique_ptr<GameDate> FindDate() const;
    bool IsChanged() const { return changed; }
    const ::kingdom::MasterItem* MasterItem() const;

private:
    UserDict() = default;

    uint32_t itemId = 0;
    std::optional<std::string> name;
    int32_t findDate = 0;
    bool changed = false;
};

} // namespace kingdom
