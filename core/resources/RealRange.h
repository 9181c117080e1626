// RealRange: a range of real (not in-game) dates that says whether an offer or a quest is open now.
#pragma once

#include <string_view>

#include "core/util/DateTime.h"

namespace kingdom {

// Open while begin <= the server-corrected now < end.
class RealRange {
public:
    // Each text read as a date; one that does not read gives 2001-01-01 00:00:00.
    RealRange(std::string_view begin, std::string_view end);
    // "begin-end", split at every "-": the first two pieces as above. With fewer than two pieces the
    // range is 2014-01-01 to 2001-01-01, never open; dates written with "-" split into more pieces,
    // so such texts write their dates with "/".
    explicit RealRange(std::string_view text);

    const DateTime& BegDay() const { return begDay; }
    const DateTime& EndDay() const { return endDay; }
    bool IsEnable() const;
    // begin <= now < end.
    bool IsEnableAt(const DateTime& now) const { return begDay <= now && now < endDay; }

private:
    DateTime begDay;
    DateTime endDay;
};

} // namespace kingdom
