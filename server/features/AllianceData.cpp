// AllianceData: the alliance's decisions and its answer and file forms.
#include "server/features/AllianceData.h"

#include "core/util/EnumUtility.h"
#include "server/user/UserRowFields.h"

namespace kingdom {

void AllianceData::SetAllow()
{
    // Only 0 (Pending) moves on, so a Denied or Delete record cannot become Allow. AllianceManager
    // queues the record for sending whether or not the level changed.
    if (level == IndexLevel::Pending) {
        level = IndexLevel::Allow;
    }
}

void AllianceData::SetDeny()
{
    if (level == IndexLevel::Pending) {
        level = IndexLevel::Denied;
    }
}

std::optional<AllianceData> AllianceData::FromJson(const engine::JsonValue& row)
{
    if (!row.is_object()) {
        return std::nullopt;
    }
    const std::optional<uint32_t> user = user_row::Unsigned(row, "user_id");
    const std::optional<uint32_t> alliance = user_row::Unsigned(row, "alliance_id");
    const std::optional<int32_t> levelValue = user_row::Signed(row, "level");
    // The number is checked after the cast because an answer may hold any integer: 0 to 3 pass,
    // while 4 or -1 gives nullopt. A missing name is no error and becomes an empty string.
    if (!user || !alliance || !levelValue || !EnumUtility::IsDefined(static_cast<IndexLevel>(*levelValue))) {
        return std::nullopt;
    }
    return AllianceData(*user, *alliance, static_cast<IndexLevel>(*levelValue),
                        engine::Json::GetString(row, "user_name").value_or(""));
}

std::optional<AllianceData> AllianceData::FromSerial(engine::SerialInfo& info)
{
    AllianceData data;
    data.userId = info.GetUInt32("userId");
    data.allianceId = info.GetUInt32("allianceId");
    const int32_t levelValue = info.GetInt32("level");
    data.youName = info.GetString("youName");
    // One check after all the reads covers each of them; until it has passed, the values in data
    // must not be used.
    if (info.Failed() || !EnumUtility::IsDefined(static_cast<IndexLevel>(levelValue))) {
        return std::nullopt;
    }
    data.level = static_cast<IndexLevel>(levelValue);
    return data;
}

// The counterpart of FromSerial: the member names and the integer form of the level must stay the
// same in both. The type name is what AllianceManager::Awake compares, so changing it makes stored
// rows be skipped.
engine::SerialObject AllianceData::GetObjectData() const
{
    engine::SerialObject object{std::string(SerialTypeName), {}};
    object.members.insert_or_assign("userId", engine::SerialValue(userId));
    object.members.insert_or_assign("allianceId", engine::SerialValue(allianceId));
    object.members.insert_or_assign("level", engine::SerialValue(static_cast<int32_t>(level)));
    object.members.insert_or_assign("youName", engine::SerialValue(youName));
    return object;
}

} // namespace kingdom
