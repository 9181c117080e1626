// EventCheckTestAccess: lets tests make a cast directly: its people, its place and whether the player leads it.
#pragma once

#include <memory>

#include "events/schedule/EventCheck.h"

namespace kingdom {

class EventCheckTestAccess {
public:
    static std::shared_ptr<EventCheck> Make(EventCheck::EventLabel label, EventCheck::HumanList people,
                                            AreaName area = AreaName::unknown, bool protagonistPC = false)
    {
        auto check = std::make_shared<EventCheck>(label);
        check->enableFlag = true;
        check->listHumans = std::move(people);
        check->area = area;
        check->isProtagonistPC = protagonistPC;
        return check;
    }
};

} // namespace kingdom
