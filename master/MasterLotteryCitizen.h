// MasterLotteryCitizen: what the conditions of the enemy and dungeon lottery rows read of a citizen or party member, and a party as the list of its members.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/WeaponData.h"

namespace kingdom {

// The callers fill it from the being's record; the lottery rows read nothing else.
struct MasterLotteryCitizen {
    bool IsActive = true; // an active member of its party
    bool IsPlayer = false;
    bool IsHuman = true;
    bool IsAdult = false;
    bool IsTraveler = false;
    bool IsImu = false;
    bool IsKnight = false;
    bool IsStriker = false;
    bool IsGunner = false;
    // The attribute of the carried weapon; None without one.
    WeaponAttribute Weapon = WeaponAttribute::None;
    // Quests the citizen has completed at any time.
    std::vector<uint32_t> CompletedQuests;

    bool IsCompletedQuest(uint32_t questId) const
    {
        return std::find(CompletedQuests.begin(), CompletedQuests.end(), questId) != CompletedQuests.end();
    }
};

// A party in member order.
struct MasterLotteryParty {
    std::vector<MasterLotteryCitizen> Members;
};

} // namespace kingdom
