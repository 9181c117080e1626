// AnimalData: the friend list (its relations, impressions, marks, order and tier caps).
#include <algorithm>
#include <cmath>
#include <limits>

#include "people/being/AnimalData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Keeps a being's friend list within its size limit and ordered by value. A change of impression
// enters through AddImpression, which scales gains between grown citizens, updates or adds the
// entry and then calls sortFriends. That sorts, lets limitCheckFriend demote entries whose tier is
// full, sorts again if one fell, and drops an entry beyond the limit. FindFriend and FindIntroduce
// hand out copies, so code that changes an entry reaches it through its index. A missing list is
// treated as an empty one.
int32_t AnimalData::truncateSaturated(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // The largest int32_t rounds up to 2147483648.0f as a float, which no longer fits. The
    // comparison must therefore include equality, or the cast below would be undefined for that
    // value.
    if (value >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

namespace {

// Between two grown citizens a gain counts more, and more again under the kingdom's love boost.
float impressionFactor(const HumanData& a, const HumanData& b)
{
    const bool boost = WorldData::IsBoostLoveNPC();
    constexpr int32_t matureAge = ProfileData::AgeAdult + 2;
    // One citizen below matureAge is enough for the lower factor. AddImpression has already
    // required both to be adults, so this separates young adults from older ones.
    if (a.Age() < matureAge || b.Age() < matureAge) {
        return boost ? 1.5f : 1.0f;
    }
    return boost ? 3.0f : 1.5f;
}

} // namespace

// Moves the counter for the player's list alone; sorting another being's list leaves it unchanged.
void AnimalData::changeMarkFriendList() const
{
    if (IsPlayer()) {
        ++friendListUpdateCount;
    }
}

void AnimalData::CleanAutoHello()
{
    if (friendInfos) {
        for (FriendInfo& info : *friendInfos) {
            info.ResetAutoHello();
        }
    }
}

void AnimalData::ClearTodayTalkMark(const AnimalData* other)
{
    if (!other) {
        return;
    }
    const int32_t index = FindFriendIndex(other->AnimalId());
    if (index >= 0) {
        (*friendInfos)[static_cast<size_t>(index)].ClearTodayTalkMark();
    }
}

void AnimalData::ClearTalkMarkAll()
{
    changeFlag = true;
    if (friendInfos) {
        for (FriendInfo& info : *friendInfos) {
            info.ClearTodayTalkMark();
        }
    }
}

// Erases by id without checking IsExist. The remaining entries keep their order, so no sort is
// needed afterwards.
void AnimalData::RemoveFriend(const AnimalData* other)
{
    if (!other || !friendInfos || friendInfos->empty()) {
        return;
    }
    const uint32_t id = other->AnimalId();
    std::erase_if(*friendInfos, [id](const FriendInfo& info) { return info.Who() == id; });
}

// Returns a copy, or FriendInfo::None() when there is no entry. Changing the result does not reach
// the list; use FindFriendIndex for that.
FriendInfo AnimalData::FindFriend(uint32_t who) const
{
    const int32_t index = FindFriendIndex(who);
    return index >= 0 ? (*friendInfos)[static_cast<size_t>(index)] : FriendInfo::None();
}

// The index holds only until the list is next sorted, extended or shortened. -1 means that no
// existing entry has this id.
int32_t AnimalData::FindFriendIndex(uint32_t who) const
{
    if (friendInfos) {
        for (size_t i = 0; i < friendInfos->size(); ++i) {
            const FriendInfo& info = (*friendInfos)[i];
            if (info.IsExist() && info.Who() == who) {
                return static_cast<int32_t>(i);
            }
        }
    }
    return -1;
}

FriendInfo AnimalData::FindIntroduce() const
{
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            if (info.IsExist() && info.IsIntroduce()) {
                return info;
            }
        }
    }
    return FriendInfo::None();
}

void AnimalData::ClearIntroduceMarks()
{
    if (!friendInfos) {
        return;
    }
    for (FriendInfo& info : *friendInfos) {
        info.SetIsIntroduce(false);
    }
}

int32_t AnimalData::ImpressionYou(const AnimalData* other) const
{
    return other ? FindFriend(other->AnimalId()).Impression() : 0;
}

void AnimalData::ResetImpression(const AnimalData* other)
{
    if (!other || other == this || !isFriendTribe() || !other->isFriendTribe()) {
        return;
    }
    const int32_t index = FindFriendIndex(other->AnimalId());
    if (index >= 0) {
        FriendInfo& info = (*friendInfos)[static_cast<size_t>(index)];
        // Adding the negated value brings the impression to zero, for example 500 + -500. Going
        // through AddImpression also sets the entry's talk mark, as the tests expect.
        info.AddImpression(-info.Impression());
    }
}

bool AnimalData::UpdateAppearanceTalkEnd(const AnimalData* other)
{
    const int32_t index = other ? FindFriendIndex(other->AnimalId()) : -1;
    if (index < 0) {
        return false;
    }
    (*friendInfos)[static_cast<size_t>(index)].UpdateAppearanceTalkEnd();
    return true;
}

bool AnimalData::IsAlreadyTalk(const AnimalData* other, bool /*reverse*/) const
{
    return other && FindFriend(other->AnimalId()).IsAlreadyTalk();
}

void AnimalData::SetGifyDaily(const AnimalData* other)
{
    if (!other || !other->IsHuman()) {
        return;
    }
    const int32_t index = FindFriendIndex(other->AnimalId());
    if (index >= 0) {
        (*friendInfos)[static_cast<size_t>(index)].SetGiftDaily();
    }
}

bool AnimalData::isGifyDaily(const AnimalData* other) const
{
    return other && other->IsHuman() && FindFriend(other->AnimalId()).IsGiftDaily();
}

int32_t AnimalData::CountAnimalFriend() const
{
    if (!friendInfos) {
        return 0;
    }
    // An entry whose being can no longer be obtained through Data() is left out of the count but
    // stays in the list.
    return static_cast<int32_t>(std::ranges::count_if(*friendInfos, [](const FriendInfo& info) {
        const std::shared_ptr<AnimalData> being = info.Data();
        return being && being->IsLiving() && !being->IsHuman();
    }));
}

// Does not look for an existing entry with the same id; AddImpression calls it only after its own
// search has failed. The list may end up one over the limit, which sortFriends then corrects.
void AnimalData::addFriend(const FriendInfo& info)
{
    if (!info.IsExist() || !isFriendTribe()) {
        return;
    }
    // The emptiness check keeps back() valid when the limit is zero. The last entry is the lowest
    // only if the list is already sorted.
    if (friendInfos && !friendInfos->empty() && ListFriendsCount() >= limitFriendCount()) {
        FriendInfo& last = friendInfos->back();
        if (last.IsAcquaintance()) {
            last = info;
            return;
        }
        // A closer relation is not replaced outright. It loses one point and the newcomer is
        // appended, so the next sort decides which of them comes last and is dropped.
        last.AddImpression(-1);
    }
    if (!friendInfos) {
        friendInfos.emplace();
    }
    friendInfos->push_back(info);
}

// Changes this being's view of the other, not the reverse. An unknown being gets an entry even
// when the amount is negative.
void AnimalData::AddImpression(AnimalData* other, int32_t amount)
{
    if (!other || other == this || IsEnemyPvP() || other->IsEnemyPvP() || limitFriendCount() < 1 ||
        other->limitFriendCount() < 1) {
        return;
    }
    const HumanData* me = GetHuman();
    const HumanData* you = other->GetHuman();
    // Losses are never scaled, nor is a gain that involves the player.
    if (amount > 0 && !IsPlayer() && !other->IsPlayer() && me && you && me->IsAdult() && you->IsAdult()) {
        // Truncates toward zero: a gain of 3 at factor 1.5 gives 4.5 and is stored as 4.
        amount = truncateSaturated(static_cast<float>(amount) * impressionFactor(*me, *you));
    }
    const int32_t index = FindFriendIndex(other->AnimalId());
    if (index >= 0) {
        (*friendInfos)[static_cast<size_t>(index)].AddImpression(amount);
    } else {
        const std::shared_ptr<AnimalData> being = other->weak_from_this().lock();
        FriendInfo info = being ? FriendInfo(being) : FriendInfo(other->AnimalId());
        info.AddImpression(amount);
        addFriend(info);
    }
    sortFriends(other->AnimalId());
}

// The priority being is spared demotion by the tier caps, but not the final cut: if it sorts last
// in an overfull list, it is removed.
void AnimalData::sortFriends(uint32_t priority)
{
    if (!friendInfos || friendInfos->empty()) {
        return;
    }
    auto byValue = [this] {
        std::ranges::stable_sort(*friendInfos, [](const FriendInfo& a, const FriendInfo& b) {
            return a.SortValue() > b.SortValue();
        });
    };
    byValue();
    // A demotion changes the sort value, so the order must be restored before the last entry can
    // be judged the lowest.
    if (limitCheckFriend(priority)) {
        byValue();
    }
    if (ListFriendsCount() > limitFriendCount()) {
        friendInfos->pop_back();
    }
    changeMarkFriendList();
}

// The tiers are cumulative: a top relation also takes a good and a friend place. Hostile ranks
// share the tiers of the friendly ones.
void AnimalData::updateCountFriend(FriendRank rank, int32_t& top, int32_t& good, int32_t& friends)
{
    switch (rank) {
    case FriendRank::Unknown:
    case FriendRank::Acquaintance:
        return;
    case FriendRank::DontLike:
    case FriendRank::Friends:
        ++friends;
        return;
    case FriendRank::Disagreeable:
    case FriendRank::GoodFriend:
        ++friends;
        ++good;
        return;
    default: // Rival, BestFriend and every lover stage up
        ++friends;
        ++good;
        ++top;
        return;
    }
}

// With a limit of 4 the caps are 2 friends, 1 good and 0 top. The player's and the priority
// relation are counted first and never demoted, even beyond a cap; the others take the remaining
// places in list order, so the list should be sorted beforehand. Returns whether a rank fell.
bool AnimalData::limitCheckFriend(uint32_t priority)
{
    if (!friendInfos) {
        return false;
    }
    const int32_t limit = limitFriendCount();
    int32_t top = 0;
    int32_t good = 0;
    int32_t friends = 0;
    const HumanData* player = WorldData::PlayerData();
    const uint32_t playerId = player ? player->AnimalId() : 0;
    if (playerId != 0 && !IsPlayer()) {
        const FriendInfo toPlayer = FindFriend(playerId);
        if (toPlayer.IsExist()) {
            updateCountFriend(toPlayer.Rank(), top, good, friends);
        }
    }
    // Skips the player, whose relation is handled above and must not be counted twice.
    if (priority != 0 && priority != playerId) {
        const FriendInfo first = FindFriend(priority);
        if (first.IsExist()) {
            updateCountFriend(first.Rank(), top, good, friends);
        }
    }
    bool fell = false;
    // Counts the entry in its tier, or lets it fall when the tier is full.
    auto hold = [&fell](FriendInfo& info, int32_t& count, int32_t cap, FriendRank lower) {
        if (count + 1 > cap) {
            fell |= info.ChangeFriendRank(info.Rank(), lower);
        } else {
            ++count;
        }
    };
    // Relies on the numeric order of FriendRank, where two steps down keeps the friendly or
    // hostile side: BestFriend becomes GoodFriend, Rival becomes Disagreeable.
    auto twoBelow = [](FriendRank rank) { return static_cast<FriendRank>(static_cast<uint8_t>(rank) - 2); };
    for (FriendInfo& info : *friendInfos) {
        // Entries without a reachable being are neither counted nor demoted, so they take no place
        // in a tier.
        if (!info.Data() || info.Who() == playerId || info.Who() == priority) {
            continue;
        }
        const FriendRank rank = info.Rank();
        switch (rank) {
        case FriendRank::Unknown:
        case FriendRank::Acquaintance:
            break;
        case FriendRank::DontLike:
        case FriendRank::Friends:
            hold(info, friends, limit - 2, FriendRank::Acquaintance);
            break;
        case FriendRank::Disagreeable:
        case FriendRank::GoodFriend:
            // Counted as a friend without testing that cap, and still counted if it falls below.
            // An overfull friend tier is thus relieved by a later call, one step at a time.
            ++friends;
            hold(info, good, limit - 3, twoBelow(rank));
            break;
        case FriendRank::Rival:
        case FriendRank::BestFriend:
            ++friends;
            ++good;
            hold(info, top, limit - 4, twoBelow(rank));
            break;
        default: // the lover stages are counted and kept
            updateCountFriend(rank, top, good, friends);
            break;
        }
    }
    return fell;
}

} // namespace kingdom
