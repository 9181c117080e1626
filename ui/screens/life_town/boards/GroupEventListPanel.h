// GroupEventListPanel: an institution's events of the year on the three-line list, each with its description on a tap.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/ScheduleSystem.h"
#include "people/citizen/HumanData.h"
#include "ui/screens/life_town/boards/Text3LineListPanel.h"

namespace kingdom {

// Added by its opener to the generic "Text3LineNodeListPanel"; its parts come from the one
// Text3LineNodeList under the panel.
class GroupEventListPanel : public Text3LineListPanel {
public:
    using EventLabel = ScheduleSystem::EventLabel;

    std::string_view TypeName() const override { return "GroupEventListPanel"; }

    void Initialize(HumanData::Group group);

    // The group's events in the year of the given date, in board order.
    static std::vector<EventLabel> Events(HumanData::Group group, bool cupYear);

    // The texts of an event from the schedule; empty without one.
    static std::string title(EventLabel ev);
    static std::string day(EventLabel ev);
    static std::string area(EventLabel ev);
    static std::string description(EventLabel ev);
    // The three lines of a row; none without an event.
    static std::optional<std::vector<std::string>> makeCellData(std::optional<EventLabel> ev);

    const std::vector<EventLabel>& List() const { return list; }

private:
    void selectRow(int32_t index);

    std::vector<EventLabel> list;
};

} // namespace kingdom
