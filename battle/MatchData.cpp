// MatchData: the saved record of the match register.
#include "battle/MatchData.h"

#include "core/storage/SaveManager.h"

namespace kingdom {

void MatchData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(data.size()));
    for (const auto& [group, info] : data) {
        SaveManager::Write(static_cast<uint8_t>(group));
        SaveManager::Write(info.finished);
        SaveManager::Write(info.vsDragon);
        SaveManager::Write(info.left);
        SaveManager::Write(info.right);
    }
}

std::shared_ptr<MatchData> MatchData::Load5792()
{
    auto matches = std::make_shared<MatchData>();
    const uint8_t count = SaveManager::ReadByte();
    for (uint8_t i = 0; i < count; ++i) {
        const auto group = static_cast<Group>(SaveManager::ReadByte());
        MatchInfo info;
        info.finished = SaveManager::ReadBool();
        info.vsDragon = SaveManager::ReadBool();
        info.left = SaveManager::ReadManID();
        info.right = SaveManager::ReadManID();
        matches->data.insert_or_assign(group, info);
    }
    changeFlag = false;
    return matches;
}

} // namespace kingdom
