// MasterLotteryCitizen: what the conditions of the enemy and dungeon lottery rows read of a citizen or party member, and a party as the list of its members.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/WeaponData.h"

namespace kingdom {

class HumanData;
class PartyData;
class PartyMember;

// Filled from the being's record (Of) or by a caller; the lottery rows read nothing else.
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

    // The citizen's record as the rows read it: a human, its age, group, weapon and quest book.
    static MasterLotteryCitizen Of(const HumanData& hd);
    // One party member as the party conditions read it (a missing creature reads as a non-human
    // without marks).
    static MasterLotteryCitizen Of(const PartyMember& pm);
};

// A party in member order.
struct MasterLotteryParty {
    std::vector<MasterLotteryCitizen> Members;

    // Every member of the party, in list order, whatever its condition.
    static MasterLotteryParty Of(const PartyData& pd);
};

} // namespace kingdom
