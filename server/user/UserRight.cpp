// UserRight: the right row's forms.
#include "server/user/UserRight.h"

#include "core/util/EnumUtility.h"
#include "platform/codec/ObjectSerializer.h"
#include "server/user/UserRowFields.h"

namespace kingdom {

// Converts one right row, an item id with a type, to and from two forms: the JSON of server rows
// and the serialized object. Both readers pass the type's name through the same lookup, which
// falls back to Item, so an unknown name does not fail a read. They differ on a bad row: the JSON
// reader gives a default right, the serial reader gives no value.
UserRight::Type UserRight::ParseType(std::string_view name)
{
    for (const EnumItem& item : EnumUtility::Items<Type>()) {
        if (item.name == name) {
            return static_cast<Type>(item.value);
        }
    }
    return Type::Item;
}

UserRight UserRight::FromJson(const engine::JsonValue& row)
{
    const std::optional<uint32_t> id = user_row::Unsigned(row, keyItem);
    const std::optional<std::string> type = engine::Json::GetString(row, keyArticle);
    if (!id || !type) {
        return UserRight(0, Type::Item);
    }
    return UserRight(*id, ParseType(*type));
}

std::optional<UserRight> UserRight::FromSerial(engine::SerialInfo& info)
{
    const uint32_t id = info.GetUInt32(keyItem);
    const std::string type = info.GetString(keyArticle);
    if (info.Failed()) {
        return std::nullopt;
    }
    return UserRight(id, ParseType(type));
}

engine::SerialObject UserRight::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(keyItem), engine::SerialValue(itemId));
    object.members.insert_or_assign(std::string(keyArticle), engine::SerialValue(EnumUtility::GetName(aType)));
    return object;
}

engine::JsonValue UserRight::JsonValue() const
{
    // The id is written as text because FromJson accepts it only as a JSON string: 55 becomes
    // "55", while the serialized form keeps the number.
    return {{std::string(keyItem), std::to_string(itemId)},
            {std::string(keyArticle), std::string(EnumUtility::GetName(aType))}};
}

} // namespace kingdom
