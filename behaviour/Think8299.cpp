// Think8299: the child's day rules.
#include "behaviour/Think8299.h"

#include <algorithm>

#include "behaviour/Think8413.h"
#include "core/util/EngineUtility.h"
#include "people/profile/FatigueData.h"
#include "people/citizen/HumanData.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using A = AreaName;
using Hour = GameDate::Hour;

// Each citizen keeps a talk mark of their own, so clearing only one side would leave the other
// still counting the pair as having talked today.
void clearTalkBothWays(HumanData* a, HumanData* b)
{
    a->ClearTodayTalkMark(b);
    b->ClearTodayTalkMark(a);
}

bool inList(const AreaData::AreaList& list, A area) { return AreaData::IsContainsArea(&list, area); }

// A game by the kinds of the child's current area.
bool playBeside(HumanData* man)
{
    const A now = man->NowArea();
    if (inList(AreaData::RiverCollectAreas(), now)) {
        // An area can be on several lists. A pure river area always tries the river game. One that
        // also offers plants, herbs, ore or fishing tries it only on a draw of at most 500, and
        // otherwise falls through to the games below.
        const bool other = inList(AreaData::PlantAreas(), now) || inList(AreaData::HerbAreas(), now) ||
                           inList(AreaData::MineAreas(), now) || AreaData::IsFishingSpot(now);
        if ((!other || EngineUtility::RangeRandom(0, 1000) <= 500) && man->StartRiverCollect(now)) {
            return true;
        }
    }
    if (inList(AreaData::PlantAreas(), now) && man->StartPickupFree(A::unknown)) {
        return true;
    }
    if (inList(AreaData::MineAreas(), now) && man->StartGetMine(A::unknown)) {
        return true;
    }
    if (AreaData::IsFishingSpot(now) && man->StartFishingMove(A::unknown)) {
        // Fatigue is added only once the fishing has started, so a refused start costs the child
        // nothing.
        man->AddFatigue(FatigueData::Value(FatigueData::Type::Fishing), false);
        return true;
    }
    return inList(AreaData::HerbAreas(), now) && man->StartGetHerb(A::unknown);
}

} // namespace

bool Think8299::IsChildDay8299(HumanData* man)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const GameDate* today = info && info->Today() ? info->Today().get() : nullptr;
    if (man == nullptr || today == nullptr || !man->IsChild()) {
        return false;
    }
    // Company with the outing partner comes before the school and hour checks, so it can fill the
    // step even on a school morning.
    if (Think8413::isWithAction(man)) {
        const std::shared_ptr<HumanData> partner = WorldData::FindLifeHuman(man->AfterDateMan());
        // Only a partner who stands in the same area and shares the child's home area gets the
        // marks cleared, which leaves isTalkToParent free to pick that person again today.
        if (partner && partner->NowArea() == man->NowArea() && man->TestHome(partner->HomeArea())) {
            clearTalkBothWays(man, partner.get());
        }
        return true;
    }
    // On a school day a student is free for the whole Afternoon and Evening, including the last
    // evening period that testTimeZoneM3E3 refuses to other children.
    if (man->IsStudent() && !today->IsHoliday()) {
        const Hour hour = today->ValueHour();
        if (hour != Hour::Afternoon && hour != Hour::Evening) {
            return false;
        }
    } else if (!testTimeZoneM3E3(*today)) {
        return false;
    }
    return isTalkToParent(man);
}

bool Think8299::testTimeZoneM3E3(const GameDate& today)
{
    const Hour hour = today.ValueHour();
    const auto koku = static_cast<int32_t>(today.ValueKoku());
    // Periods count from 0, so Morning opens at koku 2 and Evening closes after koku 2.
    return !(hour == Hour::Night || (hour == Hour::Morning && koku <= 1) || (hour == Hour::Evening && koku == 3));
}

bool Think8299::isTalkToParent(HumanData* man)
{
    const bool tired = man->TestFatigueByGather();
    const bool holding = man->HandItemId() != 0;
    // A tired child with something in hand gets 1000, which passes for every draw below 1000.
    // Otherwise the personality decides: a PositiveValue of 2 gives 700.
    const int32_t rate = tired && holding ? 1000 : Think8413::Rate(talkParentPositive, man->PositiveValue());
    const auto parents = getParentsList(man);
    if (!parents) {
        return false;
    }
    // After a failed draw, a child holding an item still turns to a parent in the same area whom
    // it has not talked to today. The first such parent settles the result, even if the talk can't
    // start.
    if (EngineUtility::RangeRandom(0, 1000) >= rate) {
        if (!holding) {
            return false;
        }
        for (const std::shared_ptr<HumanData>& parent : *parents) {
            if (parent->NowArea() == man->NowArea() && !man->IsAlreadyTalk(parent.get(), false)) {
                return man->StartTalkMove(parent.get());
            }
        }
        return false;
    }
    // Parents are tried in the order set by getParentsList. One elsewhere is walked to, one beside
    // a tired child is talked to, and one beside a rested child leads to a game. A failed start
    // moves on to the next parent.
    for (const std::shared_ptr<HumanData>& parent : *parents) {
        if (parent->NowArea() != man->NowArea()) {
            if (man->StartTalkMove(parent.get())) {
                return true;
            }
        } else if (tired) {
            if (!man->IsAlreadyTalk(parent.get(), false) && man->StartTalkMove(parent.get())) {
                return true;
            }
        } else if (playBeside(man)) {
            clearTalkBothWays(man, parent.get());
            return true;
        }
    }
    return false;
}

// The result is either nullopt or a list of one or two parents, never an empty list. With two
// parents present the order may use up a random draw.
std::optional<std::vector<std::shared_ptr<HumanData>>> Think8299::getParentsList(HumanData* man)
{
    const std::shared_ptr<ProfileData>& profile = man->Profile();
    if (!profile) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<HumanData>> present;
    for (uint32_t id : profile->Parents().value_or(std::vector<uint32_t>{})) {
        std::shared_ptr<HumanData> parent = WorldData::FindLifeHuman(id);
        if (parent && !parent->IsDungeon() && present.size() < 2) {
            present.push_back(std::move(parent));
        }
    }
    if (present.empty()) {
        return std::nullopt;
    }
    if (present.size() == 2) {
        const A now = man->NowArea();
        const bool with0 = present[0]->NowArea() == now;
        const bool with1 = present[1]->NowArea() == now;
        // When just one of the two is in the child's area, that parent goes first and no draw is
        // made.
        if (present[0]->NowArea() != present[1]->NowArea() && with0 != with1) {
            if (with1) {
                std::swap(present[0], present[1]);
            }
        } else {
            const bool otherSexFirst =
                EngineUtility::RangeRandom(0, 1000) < Think8413::Rate(selParentGentle, man->GentleValue());
            const bool firstIsOther = present[0]->IsFemale() != man->IsFemale();
            // Swaps when the drawn wish and the current order disagree. For a girl whose mother is
            // at index 0, firstIsOther is false, so a draw for the other sex brings her father to
            // the front.
            if (otherSexFirst != firstIsOther) {
                std::swap(present[0], present[1]);
            }
        }
    }
    return present;
}

} // namespace kingdom
