// HumanData: what a citizen answers when asked what it is doing, its friend limits and the charm that may replace a friend, and whom it can introduce to a friend.
#include "people/citizen/HumanData.h"

#include <nlohmann/json.hpp>

#include "behaviour/ActionData.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "people/family/BloodData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A record counted by the friend limits and the charm test: it names a citizen that exists.
bool namesCitizen(const FriendInfo& info)
{
    if (!info.IsExist()) {
        return false;
    }
    const std::shared_ptr<AnimalData> you = info.Data();
    // Records of animals and of beings that can no longer be found are left out. The charm test
    // relies on this before it calls GetHuman on the record's being.
    return you && you->IsHuman();
}

// Both must report a sex and the two must differ; if either reports neither, the answer is false.
bool oppositeSex(const HumanData& a, const HumanData& b)
{
    return (a.IsFemale() && b.IsMale()) || (a.IsMale() && b.IsFemale());
}

} // namespace

// Reads the table on the first call and keeps it in jsonDoing, which goes on owning it; callers
// get a borrowed pointer.
const nlohmann::ordered_json* HumanData::talkActivity()
{
    if (!jsonDoing) {
        std::optional<nlohmann::ordered_json> loaded =
            ResourceLoad::Json(LanguageSettings::GetResourceFileName({}, "TalkActivity", {}));
        // A failed load or a table that is not an object is stored as an empty object, so the file
        // is not read again on every question and lookups simply find nothing.
        jsonDoing = std::make_shared<const nlohmann::ordered_json>(
            loaded && loaded->is_object() ? std::move(*loaded) : nlohmann::ordered_json::object());
    }
    return jsonDoing.get();
}

// Tries the activity table first, then the adult or child stock reply, and ends with "..." so that
// there is always some text.
std::string HumanData::WhatDoingAnswer(bool isActivityOnly)
{
    const ActionData::ActionCode code = actionData ? actionData->Action() : ActionData::ActionCode::None;
    const AreaName goal = GoalArea();
    if (!isActivityOnly && code == ActionData::ActionCode::FreeRandom && TestHome(goal)) {
        return " ";
    }
    const nlohmann::ordered_json* doing = talkActivity();
    if (doing && code != ActionData::ActionCode::None) {
        std::string name(EnumUtility::GetName(code));
        if (!name.empty() && doing->contains(name)) {
            // A free walk to a special place gets its own entry only if the table has one. With
            // area_tavern1 as goal the key is "Pub"; without that entry, name stays that of the
            // action code.
            if (code == ActionData::ActionCode::FreeRandom && goal != AreaName::unknown) {
                std::string key = name;
                if (goal == AreaName::area_tavern1) {
                    key = "Pub";
                } else if (goal == AreaName::area_thermae) {
                    key = "Bathing";
                } else if (AreaData::IsDungeon(goal)) {
                    key = "Dungeon";
                }
                if (doing->contains(key)) {
                    name = key;
                }
            }
            const char* age = IsAdult() ? "adult" : (IsChild() ? "child" : nullptr);
            // The const lookup needs an existing key. Here name has passed a contains test, either
            // as the action's name or as the replacing key.
            const nlohmann::ordered_json& entry = (*doing)[name];
            if (age && entry.is_object() && entry.contains(age) && entry[age].is_string()) {
                return entry[age].get<std::string>();
            }
        }
    }
    if (IsAdult()) {
        return SystemTextExt::GetText(SystemText::AdultReplyNone).value_or("...");
    }
    if (IsChild()) {
        return SystemTextExt::GetText(SystemText::ChildReplyNone).value_or("...");
    }
    return "...";
}

// Counts citizens ranked strictly above border and answers true as soon as limit is reached, not
// only when it is passed. A limit of zero or less gives false.
bool HumanData::isOverLimitFriends(int32_t limit, FriendRank border) const
{
    if (!friendInfos || limit <= 0) {
        return false;
    }
    int32_t counted = 0;
    for (const FriendInfo& info : *friendInfos) {
        // The increment stands last so that only records passing both other tests are counted.
        if (info.Rank() > border && namesCitizen(info) && ++counted >= limit) {
            return true;
        }
    }
    return false;
}

// With a limitFriendCount of 10, the three tests turn true at 8, 7 and 6 counted records, each
// with a higher border. With a count of 2, this one has limit 0 and stays false.
bool HumanData::IsOverLimitFriends() const { return isOverLimitFriends(limitFriendCount() - 2, FriendRank::Acquaintance); }
bool HumanData::IsOverLimitGoodFriends() const { return isOverLimitFriends(limitFriendCount() - 3, FriendRank::Friends); }
bool HumanData::IsOverLimitBestFriends() const { return isOverLimitFriends(limitFriendCount() - 4, FriendRank::GoodFriend); }

// Only one friend is weighed against you: the matching record nearest the end of the list. The
// order of friendInfos therefore decides who might be replaced.
bool HumanData::testChangeFriendByCharm(const HumanData* you, FriendRank low) const
{
    if (you == nullptr || !friendInfos) {
        return false;
    }
    for (auto it = friendInfos->rbegin(); it != friendInfos->rend(); ++it) {
        // The rank low itself is excluded and BestFriend included; records ranked above BestFriend
        // are passed over.
        if (it->Rank() > low && it->Rank() <= FriendRank::BestFriend && namesCitizen(*it)) {
            const HumanData* weakest = it->Data()->GetHuman();
            // The comparison is strict, so on equal charm the present friend stays.
            return CalcCharmYou(weakest) < CalcCharmYou(you);
        }
    }
    return false;
}

bool HumanData::TestChangeFriendByCharm(const HumanData* you) const { return testChangeFriendByCharm(you, FriendRank::Acquaintance); }
bool HumanData::TestChangeGoodFriendByCharm(const HumanData* you) const { return testChangeFriendByCharm(you, FriendRank::Friends); }
bool HumanData::TestChangeBestFriendByCharm(const HumanData* you) const { return testChangeFriendByCharm(you, FriendRank::GoodFriend); }

void HumanData::updateIntroduce(const HumanData* you)
{
    // A list already built is kept, even when a later call passes another you, so indices stay
    // steady until listIntroduce is cleared.
    if (listIntroduce || you == nullptr || !friendInfos) {
        return;
    }
    std::vector<uint32_t> list;
    for (const FriendInfo& info : *friendInfos) {
        const std::shared_ptr<HumanData> other = WorldData::FindLifeHuman(info.Who());
        // A candidate must be a living, unattached adult of the other sex who lives elsewhere and
        // has no record with you. The null test comes first because the others dereference the
        // candidate.
        if (!other || other.get() == you || !oppositeSex(*you, *other) || !other->IsAdult() || other->IsMarriaged() ||
            other->HomeArea() == you->HomeArea() || other->GetAllLover() || you->FindFriend(other->AnimalId()).IsExist() ||
            BloodData::TestSpeakRelation3(you, other.get())) {
            continue;
        }
        list.push_back(other->AnimalId());
    }
    // An empty result is stored too and counts as built, so the friends are not searched again.
    listIntroduce = std::move(list);
}

// The index counts candidates in friend list order from 0; a negative one or one past the end
// gives null.
std::shared_ptr<HumanData> HumanData::GetIntroduceIndex(const HumanData* you, int32_t index)
{
    if (!friendInfos || friendInfos->empty()) {
        return nullptr;
    }
    updateIntroduce(you);
    if (!listIntroduce || index < 0 || index >= static_cast<int32_t>(listIntroduce->size())) {
        return nullptr;
    }
    // The list holds ids, so the citizen is looked up afresh and the result can be null even for a
    // valid index.
    return WorldData::FindLifeHuman((*listIntroduce)[static_cast<size_t>(index)]);
}

bool HumanData::IsIntroduceYou(const AnimalData* you) const
{
    const FriendInfo* record = friendRecord(you);
    return record && record->IsIntroduce();
}

FriendRank HumanData::TestFriendRank(const AnimalData* you) const
{
    const FriendInfo* record = friendRecord(you);
    // Having no record gives Unknown, which callers can tell apart from a recorded Acquaintance.
    return record ? record->Rank() : FriendRank::Unknown;
}

} // namespace kingdom
