// TalkErrands: the citizens' own offers and limits that talk slots ask (travel gifts, carried food, introductions, friend limits, dungeon teams), each read in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "master/MasterItem.h"
#include "people/HumanData.h"
#include "world/AreaName.h"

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
inline HumanData* IntroduceIndex(HumanData* /*man*/, HumanData* /*you*/, int32_t /*index*/)
{
    // pending: the introduction candidates (HumanData::GetIntroduceIndex)
    return nullptr;
}

// The citizen's love may end for a better-liked good friend.
inline bool ChangeLover(HumanData* /*man*/)
{
    // pending: the test of ending a love (HumanData::TestChangeLover)
    return false;
}

// The friend limits of a rank (0 friends, 1 good friends, 2 best friends), and whether you may
// take the place of a friend of that rank by charm.
inline bool OverLimitFriends(HumanData* /*man*/, int32_t /*rank*/)
{
    // pending: the friend limits (HumanData::IsOverLimitFriends and its ranks)
    return false;
}
inline bool ChangeFriendByCharm(HumanData* /*man*/, HumanData* /*you*/, int32_t /*rank*/)
{
    // pending: the charm test of the friend limits (HumanData::TestChangeFriendByCharm and its ranks)
    return false;
}

// Dungeon teams: the leader takes the member (with testOnly, only whether it could); the citizen
// may still take a member; it leads a team with members.
inline bool JoinDungeon(HumanData* /*leader*/, HumanData* /*member*/, bool /*testOnly*/)
{
    // pending: the dungeon team's joining (HumanData::JoinDungeonMember)
    return false;
}
inline bool CanJoinDungeon(HumanData* /*man*/)
{
    // pending: the dungeon team's room (HumanData::IsJoinDungeon)
    return false;
}
inline bool DungeonLeader(HumanData* /*man*/)
{
    // pending: the dungeon team's leader test (HumanData::IsDungeonLeader)
    return false;
}
// Sets the dungeon the citizen wants to enter with its team (unknown: none).
inline void SetTogetherDungeon(HumanData* /*man*/, AreaName /*area*/)
{
    // pending: the dungeon team's wanted dungeon (HumanData::TogetherDungeon)
}
// The team sets off for its dungeon.
inline bool GoDungeon(HumanData* /*man*/)
{
    // pending: the dungeon team's walk to its dungeon (the public HumanData::GoTogetherDungeon)
    return false;
}

// What the citizen answers when asked what it is doing (only the activity, or the whole answer).
inline std::optional<std::string> WhatDoing(HumanData* /*man*/, bool /*isActivityOnly*/)
{
    // pending: the citizen's what-doing answer (HumanData::WhatDoingAnswer)
    return std::nullopt;
}

} // namespace kingdom::talkerrand
