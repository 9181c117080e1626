// TalkErrands: the citizens' own offers and limits that talk slots ask (travel gifts, carried food, introductions, friend limits, dungeon teams), each read in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaName.h"

namespace kingdom::talkerrand {

// The index-th travel gift the citizen carries; null outside its list.
inline const MasterItem* TravelGift(HumanData* man, int32_t index) { return man ? man->PickupTravelGift(index) : nullptr; }

// Whether the citizen feels like buying a travel gift.
inline bool BuysTravelGift(HumanData* man) { return man && man->IsBuyTravelGift(); }

// The index-th food, lunch or sweet the citizen can offer (the food and lunch for you); null
// outside the lists.
inline const MasterItem* PickupFood(HumanData* man, int32_t index, HumanData* you)
{
    return man ? man->GetPickupFood(index, you) : nullptr;
}
inline const MasterItem* PickupLunch(HumanData* man, int32_t index, HumanData* you)
{
    return man ? man->GetPickupLunch(index, you) : nullptr;
}
inline const MasterItem* PickupSweets(HumanData* man, int32_t index) { return man ? man->GetPickupSweets(index) : nullptr; }

// The index-th being the citizen can introduce to you; null outside the list.
inline HumanData* IntroduceIndex(HumanData* man, HumanData* you, int32_t index)
{
    return man ? man->GetIntroduceIndex(you, index).get() : nullptr;
}

// The citizen's love may end for a better-liked good friend.
inline bool ChangeLover(HumanData* man) { return man && man->TestChangeLover(); }

// The friend limits of a rank (0 friends, 1 good friends, 2 best friends), and whether you may
// take the place of a friend of that rank by charm.
inline bool OverLimitFriends(HumanData* man, int32_t rank)
{
    if (man == nullptr) {
        return false;
    }
    switch (rank) {
    case 0: return man->IsOverLimitFriends();
    case 1: return man->IsOverLimitGoodFriends();
    case 2: return man->IsOverLimitBestFriends();
    default: return false;
    }
}
inline bool ChangeFriendByCharm(HumanData* man, HumanData* you, int32_t rank)
{
    if (man == nullptr) {
        return false;
    }
    switch (rank) {
    case 0: return man->TestChangeFriendByCharm(you);
    case 1: return man->TestChangeGoodFriendByCharm(you);
    case 2: return man->TestChangeBestFriendByCharm(you);
    default: return false;
    }
}

// Dungeon teams: the leader takes the member (with testOnly, only whether it could); the citizen
// may still take a member; it leads a team with members.
inline bool JoinDungeon(HumanData* leader, HumanData* member, bool testOnly)
{
    return leader && leader->JoinDungeonMember(member, testOnly);
}
inline bool CanJoinDungeon(HumanData* man) { return man && man->IsJoinDungeon(); }
inline bool DungeonLeader(HumanData* man) { return man && man->IsDungeonLeader(); }
// Sets the dungeon the citizen wants to enter with its team (unknown: none).
inline void SetTogetherDungeon(HumanData* man, AreaName area)
{
    if (man) {
        man->SetTogetherDungeon(area);
    }
}
// The team sets off for its dungeon.
inline bool GoDungeon(HumanData* man) { return man && man->GoTogetherDungeon(); }

// What the citizen answers when asked what it is doing (only the activity, or the whole answer).
inline std::optional<std::string> WhatDoing(HumanData* man, bool isActivityOnly)
{
    if (man == nullptr) {
        return std::nullopt;
    }
    return man->WhatDoingAnswer(isActivityOnly);
}

} // namespace kingdom::talkerrand
