// CalendarListPanel: one list of the calendar: today's or tomorrow's schedule, the year or week view, or a chosen day.
#pragma once

#include <string>
#include <string_view>

#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace kingdom {

class CalendarPanel;
class LightweightGrid;

// Fields: {"microWindow", "lightweightGrid", "ScrollView", "Cell", "titleLabel", "closeFooterButton"}
// (paths below this object), {"Mode": 0} and {"ParentPanel": "<path from this object>"} (else the
// calendar panel above it). The list sets itself up when it becomes enabled and is not set up yet.
class CalendarListPanel : public engine::Component {
public:
#define KINGDOM_CALENDAR_LIST_MODES(X) X(ScheduleToday, 0) X(ScheduleTomorrow, 1) X(Year, 2) X(Week, 3) X(TargetDay, 4)
    KINGDOM_ENUM_IN_CLASS(Modes, int32_t, KINGDOM_CALENDAR_LIST_MODES)
#undef KINGDOM_CALENDAR_LIST_MODES
    // Cells of one year in the year view: a head cell, the 30 days and a foot cell.
    static constexpr int32_t YearCells = 32;

    std::string_view TypeName() const override { return "CalendarListPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void SetTargetDay(int32_t year, int32_t day);
    void createList();
    Modes Mode() const { return mode; }
    void SetMode(Modes value) { mode = value; }
    CalendarPanel* ParentPanel() const;
    bool IsInitialized() const { return initFlag; }
    bool HasTarget() const { return hasTarget; }
    int32_t TargetYear() const { return targetYear; }
    int32_t TargetDay() const { return targetDay; }
    LightweightGrid* Grid() const;
    // The count of cells and the position shown first of a mode, for today's day.
    static int32_t YearViewFirstRow(int32_t today) { return (today + 1) / 4; }

protected:
    void OnEnable() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void setup();
    void initializeCell(engine::GameObject* row, int index);

    std::string microWindowPath, gridPath, scrollPath, cellPath, titlePath, closeFooterPath, parentPath;
    Modes mode = Modes::ScheduleToday;
    bool hasTarget = false;
    int32_t targetYear = 0;
    int32_t targetDay = 0;
    bool initFlag = false;
};

} // namespace kingdom
