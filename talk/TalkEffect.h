// TalkEffect: what talks do to the world; here the birth rules that decide whether a mother may conceive now.
#pragma once

#include "world/AreaName.h"

namespace kingdom {

class HumanData;

class TalkEffect {
public:
    // True when mama cannot conceive now; disableLifeCheck skips the couple's life test.
    static bool TestInfertility(const HumanData* mama, bool disableLifeCheck);
    // Whether another child may come after mama's last child.
    static bool TestLastChild(const HumanData* mama);
    // man is a citizen of home who is a fetus or a baby (no contest opponent).
    static bool pregnantCheckerBaby(AreaName home, const HumanData* man);
    // The king's and the prince's households under one roof have no young children at once.
    static bool pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa);
};

} // namespace kingdom
