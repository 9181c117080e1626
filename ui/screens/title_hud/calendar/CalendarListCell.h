// CalendarListCell and CalendarScheduleListCell: one day of the week or year view, and one entry of a day's schedule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/lists/AbstractListCell.h"
#include "ui/screens/title_hud/calendar/CalendarListPanel.h"
#include "world/calendar/CalendarData.h"

namespace engine {
class UISprite;
class UILabel;
}

namespace kingdom {

class CalendarPanel;

// Fields: the paths {"BackGround", "YearLabel", "DayLabel", "EventLabel", "EventObject",
// "NormalObject", "YearHeadObject", "YearFootObject"} and {"ScheduleIcons": ["<path>", ...]}.
class CalendarListCell : public AbstractListCell {
public:
    static const engine::Color yearTodayColor;
    static const engine::Color yearOddColor;
    static const engine::Color yearEvenColor;

    std::string_view TypeName() const override { return "CalendarListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CalendarListPanel* panel, CalendarListPanel::Modes mode, int32_t year, int32_t day,
                    CalendarData::CalendarList* calendars, bool activeFlag);
    void OnClick() override;
    // The icon at that position was tapped: the week description shows its entry.
    void iconButtonClick(size_t icon);
    // The background of a year-view day: today's colour, else by its row of four.
    static const engine::Color& YearCellColor(int32_t year, int32_t day, int32_t todayYear, int32_t todayDay);

    int32_t Year() const { return year; }
    int32_t Day() const { return day; }
    const std::vector<const CalendarData::CalendarInfo*>& List() const { return list; }

private:
    template <class T>
    T* part(const std::string& path) const;
    void bindIcons();

    std::string backgroundPath, yearLabelPath, dayLabelPath, eventLabelPath, eventObjectPath, normalObjectPath,
        yearHeadPath, yearFootPath;
    std::vector<std::string> iconPaths;
    engine::Ref<CalendarListPanel> parentPanel;
    int32_t year = 0;
    int32_t day = 0;
    std::vector<const CalendarData::CalendarInfo*> list;
    bool iconsBound = false;
};

// Fields: the paths {"Icon", "DayLabel", "YearAndDayLabel", "EventLabel", "DescriptionLabel",
// "TimeLabel", "PlaceLabel", "closeFooterButton", "descriptionLabelBg"}.
class CalendarScheduleListCell : public AbstractListCell {
public:
    std::string_view TypeName() const override { return "CalendarScheduleListCell"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;

    void Initialize(CalendarPanel* parentPanel, CalendarListPanel::Modes mode, const CalendarData::CalendarInfo* info);
    // Hides the cell's children.
    void Clear();

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string iconPath, dayLabelPath, yearAndDayPath, eventLabelPath, descriptionPath, timePath, placePath,
        closeFooterPath, descriptionBgPath;
};

} // namespace kingdom
