// TalkConditionParty: how the condition slots read a party: as a citizen, as a steward, its record of the other.
#pragma once

#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/StewardData.h"
#include "society/CompanyData.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::talkparty {

// The party as a citizen; null for any other kind of being.
inline HumanData* human(AnimalData* a) { return a && a->IsHuman() ? dynamic_cast<HumanData*>(a) : nullptr; }

inline StewardData* steward(AnimalData* a)
{
    return a && a->IsSteward() ? dynamic_cast<StewardData*>(a) : nullptr;
}

// The keeper's relation record of the other; the empty record when either is missing.
inline FriendInfo record(const AnimalData* keeper, const AnimalData* other)
{
    return keeper && other ? keeper->FindFriend(other->AnimalId()) : FriendInfo::None();
}

inline bool bothHuman(AnimalData* a, AnimalData* b) { return human(a) && human(b); }

inline std::shared_ptr<CompanyStriker> strikers()
{
    const auto& companys = WorldData::Companys();
    return companys ? companys->Strikers : nullptr;
}

// The dungeon the citizen's party wants: the leader's of its valid team when it has one, else its
// own (asking dissolves a team that is no longer valid, which clears a leader's own wish).
inline uint16_t partyDungeon(HumanData* h)
{
    if (const std::shared_ptr<HumanData> leader = h->DungeonLeader()) {
        return leader->WantDungeon();
    }
    return h->WantDungeon();
}

inline bool isRank(FriendRank rank, FriendRank low, FriendRank high) { return rank >= low && rank <= high; }

} // namespace kingdom::talkparty
