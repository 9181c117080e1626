// UserDict: the discovery row's forms.
#include "server/user/UserDict.h"

#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "server/user/UserRowFields.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {
// Converts one dictionary discovery between the row in memory and its three outside forms: a
// server answer, serialized data and the JSON value. Both readers fill a blank, unmarked row and
// return nullopt rather than a partly read one. The changed mark is set only when the game makes
// the row, and building the JSON value clears it. All forms share these three keys, so renaming
// one affects both reading and writing.
constexpr std::string_view keyItemId = "item_id";
constexpr std::string_view keyName = "name";
constexpr std::string_view keyFindDate = "find_date";
} // namespace

UserDict::UserDict(uint32_t itemId, const HumanData& finder) : itemId(itemId), name(finder.FullName()), changed(true)
{
    // Without save data or a current day, findDate keeps its default 0.
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (info && info->Today()) {
        findDate = info->Today()->Value();
    }
}

std::optional<UserDict> UserDict::FromJson(const engine::JsonValue& row)
{
    const std::optional<uint32_t> id = user_row::Unsigned(row, keyItemId);
    // The outer optional says whether the value could be read, the inner one whether there is a
    // name. A null name therefore passes the check below as a valid row.
    const std::optional<std::optional<std::string>> finder = user_row::Name(row, keyName);
    const std::optional<int32_t> date = user_row::Signed(row, keyFindDate);
    if (!id || !finder || !date) {
        return std::nullopt;
    }
    UserDict dict;
    dict.itemId = *id;
    dict.name = *finder;
    dict.findDate = *date;
    return dict;
}

std::optional<UserDict> UserDict::FromSerial(engine::SerialInfo& info)
{
    UserDict dict;
    dict.itemId = info.GetUInt32(keyItemId);
    dict.name = user_row::SerialName(info, keyName);
    dict.findDate = info.GetInt32(keyFindDate);
    if (info.Failed()) {
        return std::nullopt;
    }
    return dict;
}

engine::SerialObject UserDict::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign(std::string(keyItemId), engine::SerialValue(itemId));
    object.members.insert_or_assign(std::string(keyName), user_row::SerialNameValue(name));
    object.members.insert_or_assign(std::string(keyFindDate), engine::SerialValue(findDate));
    return object;
}

engine::JsonValue UserDict::JsonValue()
{
    // The mark goes as soon as the value is built, before any result of sending it is known.
    changed = false;
    return {{std::string(keyItemId), std::to_string(itemId)},
            {std::string(keyName), user_row::NameValue(name)},
            {std::string(keyFindDate), std::to_string(findDate)}};
}

std::unique_ptr<GameDate> UserDict::FindDate() const
{
    return std::make_unique<GameDate>(findDate);
}

const MasterItem* UserDict::MasterItem() const
{
    return Master::GetItemRecord(itemId);
}

} // namespace kingdom
