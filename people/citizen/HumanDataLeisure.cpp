// HumanData: an evening at the tavern, prayer and the dragon cup's watchers.
#include "people/citizen/HumanData.h"

#include <algorithm>

#include "core/util/EngineUtility.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using Hour = GameDate::Hour;

} // namespace

// Covers the evening from koku value 2 on and the whole night; a citizen under home restraint is
// left out.
bool HumanData::isEvening3Koku() const
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || IsHomeRestraint()) {
        return false;
    }
    const Hour hour = now->ValueHour();
    return hour == Hour::Night || (hour == Hour::Evening && static_cast<int32_t>(now->ValueKoku()) >= 2);
}

// The hours depend on character. The cruel go in the evening from koku 2 and not at night. Others
// may stay through night koku 1 and go at any evening koku, but the gentle wait for koku 3. So at
// evening koku 2 a gentle citizen gets false and a cruel one true.
bool HumanData::testTavernTime() const
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || IsHomeRestraint()) {
        return false;
    }
    const Hour hour = now->ValueHour();
    const auto koku = static_cast<int32_t>(now->ValueKoku());
    if (IsCruel()) {
        return hour == Hour::Evening && koku >= 2;
    }
    if (hour == Hour::Night) {
        return koku <= 1;
    }
    return hour == Hour::Evening && (!IsGentle() || koku == 3);
}

bool HumanData::TestGayaDD5() const
{
    const GameDate* now = WorldData::Today();
    if (now == nullptr || !now->IsDDCupYear()) {
        return false;
    }
    const int32_t day = now->ValueDay();
    // Day 20 passes even on a holiday; otherwise only working days from 4 to 17 count.
    if (day != 20 && (now->IsHoliday() || day < 4 || day > 17)) {
        return false;
    }
    const Hour hour = now->ValueHour();
    const auto koku = static_cast<int32_t>(now->ValueKoku());
    if (!((hour == Hour::Afternoon && koku == 3) || (hour == Hour::Evening && koku == 0))) {
        return false;
    }
    // Citizens who are not positive come every sixth day, spread by id: id 8 leaves 2, so it
    // matches days 8, 14 and 20.
    if (!IsPositive() && ManId() % 6 != static_cast<uint32_t>(day) % 6) {
        return false;
    }
    return WorldData::GetAreaTraffic(AreaName::area_arena1, true) < 10;
}

bool HumanData::ThinkPray()
{
    if (TestFlag(humanFlags::EndPray) || !Profile()) {
        return false;
    }
    // StartPraying acts, so it comes last, once an area is known.
    return GetPrayArea() != AreaName::unknown && StartPraying();
}

// Answers false for 0, 5 and 30 days left, and true for the other values from 1 up.
bool HumanData::testInoriMotyu() const
{
    const int32_t days = LeftMotyuDays();
    return days > 30 || (days >= 1 && days <= 29 && days != 5);
}

// Each step returns true as soon as it starts an action; a step that fails falls through to the
// next, ending with tryWithGoHome. The tavern is only for the unmarried with at least 1000 money
// whose diligence is below their positive value.
bool HumanData::thinkTavernaNight()
{
    if (!isEvening3Koku()) {
        return false;
    }
    if (!IsMarriaged() && Money() >= 1000 && DiligenceValue() < PositiveValue() && testTavernTime()) {
        if (IsArrivedTavern()) {
            const GameDate* now = WorldData::Today();
            if (IsCruel() && now != nullptr && now->ValueHour() == Hour::Night) {
                if (GoHome()) {
                    return true;
                }
            } else if (IsInactive() || (inView() && !IsSitting())) {
                if (StartPutFoodTavern()) {
                    return true;
                }
            } else {
                WorldData::HumanList all = WorldData::GetHumans();
                std::vector<std::shared_ptr<HumanData>> people(all.begin(), all.end());
                // Shuffles a separate vector so that talk partners are not always tried in list
                // order. The index j must stay below i, so this relies on RangeRandom leaving out
                // its upper bound.
                for (size_t i = people.size(); i > 1; --i) {
                    const auto j = static_cast<size_t>(EngineUtility::RangeRandom(0, static_cast<int32_t>(i)));
                    std::swap(people[i - 1], people[j]);
                }
                const AreaName pub = AreaData::PubArea();
                for (const std::shared_ptr<HumanData>& other : people) {
                    if (!other || other.get() == this || !other->IsLiving() || !CheckTrafficTalk(other)) {
                        continue;
                    }
                    // Talk counts in both directions: a partner is passed over if either side has
                    // already talked to the other.
                    if (!other->IsArrivedTavern() || IsAlreadyTalk(other.get(), false) ||
                        other->IsAlreadyTalk(this, false) || other->TalkWho() != 0 || other->GoalArea() != pub) {
                        continue;
                    }
                    if (StartTalkMove(other.get())) {
                        return true;
                    }
                    // Only the first suitable partner is tried; if that talk cannot start, the
                    // citizen turns to food instead of searching on.
                    break;
                }
                if (isTavernaHungry() && StartPutFoodTavern()) {
                    return true;
                }
            }
        }
        // Reached both by a citizen still on the way and by one already there for whom nothing
        // above could start.
        if (StartFreeMove(AreaData::PubArea())) {
            return true;
        }
    }
    return tryWithGoHome();
}

} // namespace kingdom
