// ActionData: the code bookkeeping, the talk partner and the saved record.
#include "behaviour/ActionData.h"

#include "core/storage/SaveManager.h"
#include "people/AnimalData.h"
#include "world/WorldData.h"

namespace kingdom {

void ActionData::SetAction(ActionCode value)
{
    oldActionCode = action;
    action = value;
    if (value != ActionCode::None) {
        oldActionCode = value;
    }
}

void ActionData::SetTalkWho(uint32_t who)
{
    if (who != 0) {
        SetAction(ActionCode::Talk);
        oldActionCode = ActionCode::Talk;
    } else if (action == ActionCode::Talk) {
        SetAction(ActionCode::None);
        oldActionCode = ActionCode::Talk;
    }
    talkWho = who;
    talkTargetCache.reset();
}

std::shared_ptr<AnimalData> ActionData::TalkTarget()
{
    if (action != ActionCode::Talk) {
        return nullptr;
    }
    std::shared_ptr<AnimalData> partner = talkTargetCache.lock();
    if (!partner) {
        partner = WorldData::FindAnimal(talkWho);
        talkTargetCache = partner;
    }
    if (partner && !partner->IsLiving()) {
        return nullptr;
    }
    return partner;
}

void ActionData::Save5792() const
{
    SaveManager::Write(static_cast<uint8_t>(result));
    SaveManager::Write(static_cast<uint8_t>(action));
    SaveManager::Write(targetArea);
    SaveManager::Write(talkWho);
}

std::shared_ptr<ActionData> ActionData::Load5792()
{
    auto data = std::make_shared<ActionData>();
    data->result = static_cast<ResultCode>(SaveManager::ReadByte());
    data->action = static_cast<ActionCode>(SaveManager::ReadByte());
    data->targetArea = SaveManager::ReadUShort();
    data->talkWho = SaveManager::ReadUInt();
    return data;
}

} // namespace kingdom
