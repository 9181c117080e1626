// HumanData: whom a citizen seeks out (talk partners, lovers, heirs, the system talk, who may be approached), tomorrow's fights and the weapon power-up of citizens.
#include "people/citizen/HumanData.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/DragonDropCup.h"
#include "core/util/EngineUtility.h"
#include "master/ItemType.h"
#include "master/MasterItem.h"
#include "people/family/BloodData.h"
#include "people/profile/ProfileData.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/CompanyTemple.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

constexpr uint32_t powerupStandInItem = 3102;

// A citizen without a profile counts as age 0, so the age comparisons in NewLoverInFriends still
// work and need no null test of their own.
int32_t profileAge(const HumanData* man)
{
    const std::shared_ptr<ProfileData>& profile = man->Profile();
    return profile ? profile->Age() : 0;
}

// Null while there is no company data, so callers must test the result before asking for posts or
// candidates.
std::shared_ptr<CompanyTemple> seekTemple()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    return companys ? companys->Temples : nullptr;
}

// The seekTemple's own candidate for a servant post.
std::shared_ptr<HumanData> servantCandidate(bool priest)
{
    const std::shared_ptr<CompanyTemple> t = seekTemple();
    if (!t) {
        return nullptr;
    }
    return priest ? t->ScanNewPriestSlaveCandidate() : t->ScanNewMikoSlaveCandidate();
}

} // namespace

// True means "do not approach". Someone who cannot talk counts as already talked to, and so does
// the afterDateMan while this citizen stands at a date spot. Otherwise either side's memory is
// enough: this side is asked first, then the other with reverse set, and that flag makes the
// second call return its own answer instead of asking back forever.
bool HumanData::IsAlreadyTalk(const AnimalData* other, bool reverse) const
{
    if (other == nullptr) {
        return false;
    }
    if (!other->IsEnableTalk() || (other->AnimalId() == afterDateMan && AreaNameExt::IsDateSpot(NowArea()))) {
        return true;
    }
    const bool mine = AnimalData::IsAlreadyTalk(other, reverse);
    if (mine || reverse) {
        return mine;
    }
    return other->IsAlreadyTalk(this, true);
}

// Walks the records in order and draws once for each reachable friend; the first successful draw
// wins. When every draw fails, the first friend not yet talked to is taken, so null means that no
// such friend was reachable and no talked one was drawn.
std::shared_ptr<HumanData> HumanData::SelectTalkFriend() const
{
    if (!friendInfos) {
        return nullptr;
    }
    std::shared_ptr<HumanData> firstUntalked;
    for (const FriendInfo& info : *friendInfos) {
        std::shared_ptr<HumanData> you = WorldData::FindLifeHuman(info.Who());
        if (!you || !you->IsEnableTalk() || !you->IsLiving() || you->IsDungeon()) {
            continue;
        }
        const bool same = you->NowArea() == NowArea();
        const bool talked = info.IsAlreadyTalk();
        int32_t chance = 0;
        if (!talked) {
            // Example: an untalked friend in this area followed by an untalked one elsewhere,
            // neither the player. The first is drawn at 60 in 100, the second at 30 of the
            // remaining 40, that is 12, and the last 28 fall back to the first.
            chance = (same ? 60 : 30) + (you->IsPlayer() ? 30 : 0);
            if (!firstUntalked) {
                firstUntalked = you;
            }
        } else if (you->IsPlayer()) {
            chance = same ? 5 : 10;
        } else if (same) {
            continue;
        } else {
            chance = 5;
        }
        if (EngineUtility::RangeRandom(0, 100) < chance) {
            return you;
        }
    }
    return firstUntalked;
}

// Friends come before strangers. An untalked suitable friend is taken at once, talked ones only
// compete for candidate, and the whole population is searched when the friends give nobody.
std::shared_ptr<HumanData> HumanData::NewLoverInFriends() const
{
    if (!IsLiving() || !IsCanLover()) {
        return nullptr;
    }
    const int32_t myAge = profileAge(this);
    std::shared_ptr<HumanData> candidate;
    if (friendInfos) {
        for (const FriendInfo& info : *friendInfos) {
            std::shared_ptr<AnimalData> being = WorldData::FindAnimal(info.Who());
            // A record whose id finds nobody ends the whole search: later friends and the
            // population are not tried either.
            if (!being) {
                return nullptr;
            }
            std::shared_ptr<HumanData> you = std::dynamic_pointer_cast<HumanData>(being);
            if (!you || !you->IsLiving() || you->GetFiance() || !BloodData::IsCanLover(this, you.get())) {
                continue;
            }
            if (!info.IsAlreadyTalk()) {
                return you;
            }
            if (!candidate) {
                // Unmarried beats married whatever the ages. The age gap decides only between two
                // of the same marital state, and it must be strictly smaller. For an age of 12, a
                // candidate of 16 (gap 4) gives way to one of 13 (gap 1), while 14 and then 10
                // (both gap 2) keeps the first.
                candidate = you;
            } else if (!you->IsMarriaged() && candidate->IsMarriaged()) {
                candidate = you;
            } else if (!(you->IsMarriaged() && !candidate->IsMarriaged()) &&
                       std::abs(profileAge(you.get()) - myAge) < std::abs(profileAge(candidate.get()) - myAge)) {
                candidate = you;
            }
        }
    }
    if (candidate) {
        return candidate;
    }
    // Among strangers the closest age wins and marital state is not compared. Those already talked
    // with are left out here, unlike among the friends above.
    std::shared_ptr<HumanData> best;
    for (const std::shared_ptr<HumanData>& you : WorldData::GetHumans()) {
        if (!you || you.get() == this || !you->IsLiving() || you->GetFiance() || you->IsEnemyPvP() ||
            !BloodData::IsCanLover(this, you.get()) || IsAlreadyTalk(you.get(), false) ||
            you->IsAlreadyTalk(this, false)) {
            continue;
        }
        if (!best || std::abs(profileAge(you.get()) - myAge) < std::abs(profileAge(best.get()) - myAge)) {
            best = you;
        }
    }
    return best;
}

// Takes the first grown, unmarried citizen of the other sex who has no lover. Those with a lover
// are only collected for a draw, and the player is the last resort, even when the player has no
// lover.
std::shared_ptr<HumanData> HumanData::scanNewLover() const
{
    std::vector<std::shared_ptr<HumanData>> withPartner;
    std::shared_ptr<HumanData> player;
    for (const std::shared_ptr<HumanData>& you : WorldData::GetHumans()) {
        if (!you || !you->IsLiving() || !you->IsAdult() || you.get() == this || you->Sex() == Sex() ||
            you->Sex() == ProfileData::SexCode::Unknown || you->GetFiance() || you->IsMarriaged() ||
            you->IsEnemyPvP() || IsAlreadyTalk(you.get(), false)) {
            continue;
        }
        if (you->IsPlayer()) {
            player = you;
        } else if (!you->GetAllLover()) {
            return you;
        } else {
            withPartner.push_back(you);
        }
    }
    if (!withPartner.empty()) {
        // The list is not empty here, and its size is the exclusive upper bound of the draw: two
        // entries give index 0 or 1.
        return withPartner[static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(withPartner.size())))];
    }
    return player;
}

// The cases are tried by priority: migrant to player, striker to heir, junior temple member to
// successor, then partner. The first three return their target directly; only a partner has to
// pass CheckTrafficTalk.
std::shared_ptr<HumanData> HumanData::getSystemTalk() const
{
    HumanData* pc = WorldData::PlayerData();
    if (IsTraveler() && TestFlag(humanFlags::Migrant) && pc && FindFriend(pc->ManId()).IsExist()) {
        return WorldData::FindLifeHuman(pc->ManId());
    }
    if (Company() == Group::Striker) {
        // A striker without an heir goes on to the partner search below. A temple member who
        // passes testEndTemple does not: its result is returned even when no candidate is found.
        if (std::shared_ptr<HumanData> heir = testEndStriker()) {
            return heir;
        }
    }
    if (Company() == Group::Temple && testEndTemple()) {
        const std::shared_ptr<CompanyTemple> posts = seekTemple();
        return servantCandidate(posts && posts->WhoPriestSlave() == ManId());
    }
    if (!IsAdult()) {
        return nullptr;
    }
    std::shared_ptr<HumanData> target = GetAllLover();
    if (!target) {
        // IsPositive is asked only of an unmarried citizen who already has a lover; without it the
        // lover is not approached. The search for a new partner does not depend on it.
        target = scanNewLover();
    } else if (!IsMarriaged() && !IsPositive()) {
        target.reset();
    }
    // Marriage overrides whatever was found above: the target becomes the spouse, and only for a
    // couple without children, in the same area, once this citizen has arrived home.
    if (IsMarriaged()) {
        const std::shared_ptr<ProfileData>& profile = Profile();
        const bool children = profile && !profile->Children().value_or(std::vector<uint32_t>{}).empty();
        const std::shared_ptr<HumanData> spouse = GetHusband();
        if (children || !spouse || spouse->NowArea() != NowArea() || !IsArrivedHome()) {
            return nullptr;
        }
        target = spouse;
    }
    return CheckTrafficTalk(target);
}

// Refuses a target who is already busy with a talk target, and judges the trip by both ends: where
// the target is going and where it is now. A target without a goal is judged by its present area
// alone.
std::shared_ptr<HumanData> HumanData::CheckTrafficTalk(const std::shared_ptr<HumanData>& to)
{
    if (!to || !to->IsEnableTalk() || (to->actionData && to->actionData->TalkTarget())) {
        return nullptr;
    }
    const AreaName now = to->NowArea();
    AreaName area = to->GoalArea();
    if (area == AreaName::unknown) {
        area = now;
    }
    if (AreaData::IsDungeon(area) || testSkipTalkArea(area) || (area != now && testSkipTalkArea(now))) {
        return nullptr;
    }
    return to;
}

// Holds only for a holder of one of the two junior posts, and looks at nothing but the first
// record. If that one is dead or cannot be found, later records are not tried.
bool HumanData::testEndTemple() const
{
    const std::shared_ptr<CompanyTemple> posts = seekTemple();
    if (!posts || (posts->WhoPriestSlave() != ManId() && posts->WhoMikoSlave() != ManId())) {
        return false;
    }
    if (!friendInfos || friendInfos->empty()) {
        return false;
    }
    const FriendInfo& top = friendInfos->front();
    const std::shared_ptr<AnimalData> you = WorldData::FindAnimal(top.Who());
    if (!you || !you->IsLiving()) {
        return false;
    }
    // The lowest passing rank is 11 for the cruel, 9 for the gentle and 10 for the others. Cruel
    // is tested first, so it wins if both hold.
    const auto rank = static_cast<int32_t>(top.Rank());
    if (IsCruel()) {
        return rank > 10;
    }
    if (IsGentle()) {
        return rank > 8;
    }
    return rank >= 10;
}

std::shared_ptr<HumanData> HumanData::testEndStriker() const
{
    const std::shared_ptr<ProfileData>& profile = Profile();
    if (!profile || !(IsOld() || (IsInactive() && profile->IsOverPrime()))) {
        return nullptr;
    }
    // value_or returns a vector of its own, so a missing child list simply means no rounds. The
    // order of the list decides which grown child becomes the heir.
    for (uint32_t id : profile->Children().value_or(std::vector<uint32_t>{})) {
        std::shared_ptr<HumanData> child = WorldData::FindLifeHuman(id);
        if (child && child->IsLiving() && child->IsAdult()) {
            return child;
        }
    }
    return nullptr;
}

// Only diligence 3 and 2 lead anywhere, each to its own place and hours; every other case gives
// unknown.
AreaName HumanData::GetPrayArea() const
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info ? info->Today().get() : nullptr;
    if (today == nullptr) {
        return AreaName::unknown;
    }
    const GameDate::Hour hour = today->ValueHour();
    const auto koku = static_cast<int32_t>(today->ValueKoku());
    if (DiligenceValue() == 3) {
        const bool time = (hour == GameDate::Hour::Morning && koku == 3) || (hour == GameDate::Hour::Afternoon && koku <= 2);
        if (time && IsUnHappy()) {
            return AreaName::area_altar;
        }
    } else if (DiligenceValue() == 2) {
        const bool time = (hour == GameDate::Hour::Evening && koku >= 1) || (hour == GameDate::Hour::Night && koku == 0);
        const uint8_t days = LeftMotyuDays();
        // Day counts 0, 5 and 30 are left out: with 29 days left the visit is possible, with 30 it
        // is not.
        const bool mourning = days != 0 && days != 5 && days != 30;
        const int32_t gentle = personality ? personality->GentleValue() : 0;
        if (time && mourning && gentle >= 2 && !info->TodayDead()) {
            return AreaName::area_catacombe;
        }
    }
    return AreaName::unknown;
}

bool HumanData::PowerupWeaponNPC()
{
    if (IsPlayer() || !equipWeapon.IsExist() || equipWeapon.IsLevelMax()) {
        return false;
    }
    std::vector<ItemData> stacks = FindBagItems([](const ItemData& item) { return item.IsPowerup(); });
    if (stacks.empty()) {
        stacks.emplace_back(powerupStandInItem, 1);
    }
    // Summed in 64 bits so that many stacks cannot overflow before the totals are clamped to 32.
    int64_t exp = 0;
    int64_t cost = 0;
    for (const ItemData& stack : stacks) {
        exp += static_cast<int64_t>(stack.EffectValue());
        if (stack.PointType() == ItemPointType::Cost) {
            cost += stack.Point();
        }
    }
    // The lower bound is INT32_MIN + 1 because the value is negated: INT32_MIN itself would become
    // 2147483648, one more than an int32_t holds.
    AddMoney(static_cast<int32_t>(-std::clamp<int64_t>(cost, INT32_MIN + 1, INT32_MAX)));
    equipWeapon.AddExp(static_cast<int32_t>(std::clamp<int64_t>(exp, INT32_MIN, INT32_MAX)));
    return true;
}

} // namespace kingdom
