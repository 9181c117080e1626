// EventFormatPicnic: a picnic waiting to be staged (ScheduleSystem::EventFormatPicnic), apart so that the field can hold one without the schedule.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "events/schedule/EventLabel.h"

namespace kingdom {

class HumanData;

// Its label, the picnic item and the participants.
class EventFormatPicnic {
public:
    EventFormatPicnic(EventLabel label, uint32_t itemId, std::vector<std::shared_ptr<HumanData>> participants)
        : Label(label), ItemId(itemId), ParticipantList(std::move(participants))
    {
    }
    EventLabel Label;
    uint32_t ItemId;
    std::vector<std::shared_ptr<HumanData>> ParticipantList;
};

} // namespace kingdom
