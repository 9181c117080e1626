// The server-save condition preference record.
#include "core/system/ServerSaveConditionRecord.h"

#include "core/util/EnumUtility.h"
#include "platform/engine/PlayerPrefs.h"

namespace kingdom {

// Stores the condition by its member name, so members can be renumbered without touching stored
// records, but a renamed member makes its old text read as Unknown. Change and Reset flush at
// once, so the condition survives a restart straight after the call.
void ServerSaveConditionRecord::Change(ServerSaveCondition condition)
{
    engine::PlayerPrefs::SetString(keyServerCondition, EnumUtility::ToString(condition));
    engine::PlayerPrefs::Save();
}

ServerSaveCondition ServerSaveConditionRecord::Get()
{
    const std::string text = engine::PlayerPrefs::GetString(keyServerCondition);
    if (text.empty()) {
        return ServerSaveCondition::Unknown;
    }
    return EnumUtility::Parse<ServerSaveCondition>(text);
}

void ServerSaveConditionRecord::Reset()
{
    engine::PlayerPrefs::DeleteKey(keyServerCondition);
    engine::PlayerPrefs::Save();
}

} // namespace kingdom
