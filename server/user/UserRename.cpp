// UserRename: the rename row's forms.
#include "server/user/UserRename.h"

#include "master/Master.h"
#include "server/user/UserRowFields.h"

namespace kingdom {

namespace {
// Carries a rename between memory, the JSON rows of the server and the serialized object. Both
// readers start from the private default constructor, so their result is unmarked, while the
// public constructor marks the name as changed until JsonValue builds its row. Both forms use the
// same two keys, so altering one here alters server rows and serialized data together.
constexpr std::string_view renameKeyItemId = "item_id";
constexpr std::string_view renameKeyName = "name";
} // namespace

UserRename::UserRename(uint32_t itemId, std::optional<std::string> name) : itemId(itemId), name(std::move(name)), changed(true) {}

std::optional<UserRename> UserRename::FromJson(const engine::JsonValue& row)
{
    const std::optional<uint32_t> id = user_row::Unsigned(row, renameKeyItemId);
    // The outer optional is empty when the name does not read, the inner one when the name is
    // absent. A null name therefore still gives a rename.
    std::optional<std::optional<std::string>> text = user_row::Name(row, renameKeyName);
    if (!id || !text) {
        return std::nullopt;
    }
    UserRename rename;
    rename.itemId = *id;
    rename.name = std::move(*text);
    return rename;
}

std::optional<UserRename> UserRename::FromSerial(engine::SerialInfo& info)
{
    UserRename rename;
    rename.itemId = info.GetUInt32(renameKeyItemId);
    rename.name = user_row::SerialName(info, renameKeyName);
    if (info.Failed()) {
        return std::nullopt;
    }
    return rename;
}

engine::SerialObject UserRename::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(renameKeyItemId), engine::SerialValue(itemId));
    object.members.insert_or_assign(std::string(renameKeyName), user_row::SerialNameValue(name));
    return object;
}

engine::JsonValue UserRename::JsonValue()
{
    // The mark goes as the row is built, before any answer, so a failed write does not bring it
    // back by itself.
    changed = false;
    return {{std::string(renameKeyItemId), std::to_string(itemId)}, {std::string(renameKeyName), user_row::NameValue(name)}};
}

const MasterItem* UserRename::MasterItem() const
{
    return Master::GetItemRecord(itemId);
}

} // namespace kingdom
