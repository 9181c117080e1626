// EventLabelExt: the fight, new-year and year-end groups of event labels.
#include "events/schedule/EventLabelExt.h"

#include <algorithm>
#include <array>

#include "events/ScheduleSystem.h"

namespace kingdom {

namespace {

using L = ScheduleSystem::EventLabel;

// The size N is deduced from the array, so a label can join a group without a count to keep in
// step.
template <size_t N>
bool contains(const std::array<L, N>& group, L label)
{
    return std::find(group.begin(), group.end(), label) != group.end();
}

} // namespace

// Four competitions with four labels each: opening, closing and two rounds. A new competition has
// to be added here to count as a fight.
bool EventLabelExt::IsFightEvent(EventLabel label)
{
    static constexpr std::array fights{L::OpenDDCup,      L::CloseDDCup,          L::DragonDropCup1,  L::DragonDropCup2,
                                       L::OpenKnight,     L::CloseKnight,         L::KnightCup1,      L::KnightCup2,
                                       L::OpenChoose,     L::CloseChoose,         L::ChooseCup1,      L::ChooseCup2,
                                       L::OpenStrikersLeague, L::CloseStrikersLeague, L::StrikersLeague1, L::StrikersLeague2};
    return contains(fights, label);
}

// Only the four groups' own celebrations count: KnightNewYear gives true, the general NewYear
// false.
bool EventLabelExt::IsNewYearEvent(EventLabel label)
{
    static constexpr std::array newYears{L::KnightNewYear, L::StrikersNewYear, L::GunnerNewYear, L::FarmerNewYear};
    return contains(newYears, label);
}

bool EventLabelExt::IsYearEndEvent(EventLabel label)
{
    // No label is shared with the new-year group, so one label cannot answer true to both
    // questions.
    static constexpr std::array yearEnds{L::KnightYearEnd, L::StrikersYearEnd, L::GunnerYearEnd, L::FarmerYearEnd};
    return contains(yearEnds, label);
}

} // namespace kingdom
