// WorldData: the battles in progress, their creation and removal, and the file "ws_battle".
#include <algorithm>

#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "core/storage/SaveManager.h"
#include "world/GamePoint.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps the running battles in the shared list listBattles. A new battle goes to the end, and
// creation and removal both raise the static changed flag of BattleData. Lookups walk the list
// from the front, skip null slots and return the first match or null. Saving and loading must
// agree on one layout: a 16-bit slot count, then for each slot a presence byte, followed by the
// battle's record when that byte is 1.
std::shared_ptr<BattleData> WorldData::CreateBattle(MatchData::Group group, AreaName area,
                                                    std::optional<std::vector<std::shared_ptr<GamePoint>>> points)
{
    auto battle = std::make_shared<BattleData>(group, area, std::move(points));
    listBattles.push_back(battle);
    BattleData::SetIsChanged(true);
    return battle;
}

bool WorldData::RemoveBattle(uint32_t battleId)
{
    if (battleId == 0) {
        return false;
    }
    const auto it = std::find_if(listBattles.begin(), listBattles.end(),
                                 [battleId](const auto& b) { return b && b->BattleId() == battleId; });
    if (it == listBattles.end()) {
        return false;
    }
    // This copy keeps the battle alive once its slot is erased, so its members can still be
    // released. By then a lookup no longer finds it.
    const std::shared_ptr<BattleData> battle = *it;
    listBattles.erase(it);
    battle->RemoveAllMember();
    BattleData::SetIsChanged(true);
    return true;
}

std::shared_ptr<BattleData> WorldData::FindBattle(uint32_t battleId)
{
    for (const auto& b : listBattles) {
        if (b && b->BattleId() == battleId) {
            return b;
        }
    }
    return nullptr;
}

std::shared_ptr<BattleData> WorldData::ScanBattleByAnimalID(uint32_t animalId)
{
    for (const auto& b : listBattles) {
        if (b && b->TestMember(animalId)) {
            return b;
        }
    }
    return nullptr;
}

std::shared_ptr<BattleData> WorldData::ScanBattleByArea(AreaName area)
{
    for (const auto& b : listBattles) {
        if (b && b->Area() == area) {
            return b;
        }
    }
    return nullptr;
}

// Null slots are written as a lone 0 byte, which keeps the count equal to the slots that follow.
bool WorldData::writeBattles5792()
{
    SaveManager::Write(static_cast<uint16_t>(listBattles.size()));
    for (const auto& b : listBattles) {
        SaveManager::Write(static_cast<uint8_t>(b ? 1 : 0));
        if (b) {
            b->Save5792();
        }
    }
    return !SaveManager::IsError();
}

// Empty slots are dropped: presence bytes 1, 0, 1 give a list of two battles. One record that
// fails to load rejects the whole list.
std::optional<WorldData::BattleList> WorldData::readBattles5792()
{
    BattleList list;
    const uint16_t count = SaveManager::ReadUShort();
    // Each slot holds at least its presence byte.
    const uint16_t reads = SaveManager::CheckCount(count, 1) ? count : 0;
    for (uint16_t i = 0; i < reads && !SaveManager::IsError(); ++i) {
        // A slot cut short is damage: a battle record holds at least 16 bytes.
        if (!SaveManager::CheckCount(1, 1) || SaveManager::ReadByte() != 1) {
            continue;
        }
        if (!SaveManager::CheckCount(1, 16)) {
            break;
        }
        std::shared_ptr<BattleData> battle = BattleData::Load5792();
        if (!battle) {
            return std::nullopt;
        }
        list.push_back(std::move(battle));
    }
    // A stored count of 0 is a valid empty list, whereas a nonzero count the data cannot hold left
    // reads at 0 and must fail.
    if (SaveManager::IsError() || (count != 0 && reads == 0)) {
        return std::nullopt;
    }
    return list;
}

} // namespace kingdom
