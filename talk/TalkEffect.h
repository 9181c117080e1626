// TalkEffect: what a spoken talk line does, and the birth rules the effects and the conditions share.
#pragma once

#include <cstdint>

namespace kingdom {

class AnimalData;
class HumanData;

class TalkEffect {
public:
    // ---- Birth rules ----

    // Whether another child may come after the mother's last one: false for no mother; true
    // unmarried, without a last child, or when it is no citizen; else once it is past its first
    // year and neither unborn nor a baby.
    static bool TestLastChild(const HumanData* mama);
    // The citizen lives in home, is no PvP opponent, and is unborn or a baby.
    static bool pregnantCheckerBaby(const HumanData* chkHome, const AnimalData* chkMan);
    // The king's and the heir's households, living together, have no unborn or young children at
    // the same time.
    static bool pregnantCheckerRoyal(const HumanData* mama, const HumanData* papa);
    // The mother cannot conceive now.
    static bool TestInfertility(const HumanData* mama, bool disableLifeCheck);
};

} // namespace kingdom
