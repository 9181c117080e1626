// UserRight: one use right the player holds for an item, a weapon or a skill.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/codec/JsonFwd.h"

namespace engine {
class SerialInfo;
struct SerialObject;
}

namespace kingdom {

// A right row has no changed mark: it is written once, when it is granted.
class UserRight {
public:
#define KINGDOM_USER_RIGHT_TYPE(X) X(Item, 0) X(Weapon, 1) X(Skill, 2)
    KINGDOM_ENUM_IN_CLASS(Type, int32_t, KINGDOM_USER_RIGHT_TYPE)
#undef KINGDOM_USER_RIGHT_TYPE

    static constexpr std::string_view SerialTypeName = "UserRight";
    static constexpr std::string_view keyItem = "item_id";
    static constexpr std::string_view keyArticle = "article_type";

    UserRight(uint32_t itemId, Type type) : itemId(itemId), aType(type) {}
    // A row of a server answer: "item_id" and "article_type" (a type's name; any other text gives
    // Item). It never fails: a row without either key, or whose id does not read, is (0, Item).
    static UserRight FromJson(const engine::JsonValue& row);
    // The serialized form: "item_id" (uint32) and "article_type" (the type's name).
    static std::optional<UserRight> FromSerial(engine::SerialInfo& info);
    engine::SerialObject GetObjectData() const;
    // {"item_id", "article_type"} with the type's name.
    engine::JsonValue JsonValue() const;

    uint32_t ItemId() const { return itemId; }
    Type ArticleType() const { return aType; }
    // The type of that exact name; Item for any other text.
    static Type ParseType(std::string_view name);

private:
    uint32_t itemId = 0;
    Type aType = Type::Item;
};

} // namespace kingdom
