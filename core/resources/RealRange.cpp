// RealRange: reading the two dates and the test against the server-corrected clock.
#include "core/resources/RealRange.h"

#include <string>
#include <vector>

#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"

namespace kingdom {

namespace {

// Reads the two days from text and tests them against the corrected clock; text that is no date
// becomes this day, so an unreadable end closes the range from 2001 on.
const DateTime fallbackDay(2001, 1, 1);

} // namespace

RealRange::RealRange(std::string_view begin, std::string_view end)
    : begDay(GameSystem::DateString2Time(begin, fallbackDay)), endDay(GameSystem::DateString2Time(end, fallbackDay))
{
}

RealRange::RealRange(std::string_view text) : begDay(2014, 1, 1), endDay(fallbackDay)
{
    const std::vector<std::string_view> pieces = StringExt::Split(text, '-');
    // Otherwise begin stays after end, and no moment passes both tests.
    if (pieces.size() >= 2) {
        *this = RealRange(pieces[0], pieces[1]);
    }
}

bool RealRange::IsEnable() const { return IsEnableAt(GameSystem::CorrectedNow()); }

} // namespace kingdom
