// Think8413: the adult's day rules: working hours, work, farming, battle and company.
#pragma once

namespace kingdom {

class GameDate;
class HumanData;

class Think8413 {
public:
    Think8413() = delete;

    // The adult's day; opt8647 when called from the farmers' event rule.
    static bool IsAdultDay8413(HumanData* man, bool opt8647);
    // Whether the citizen's working hours have begun.
    static bool IsMorningWorking(HumanData* man, const GameDate& today);
};

} // namespace kingdom
