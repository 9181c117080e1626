// CalendarPanel: today's date and marks, the week and year views, the day lists and the day cache of this year and the next.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/root/AbstractPanel.h"
#include "ui/framework/root/WorldPauseHold.h"
#include "world/calendar/CalendarData.h"

namespace engine {
class UIButton;
class UILabel;
}

namespace kingdom {

class CalendarListPanel;
class CalendarScheduleListCell;
class FooterButton;

// Fields: those of AbstractPanel and the paths {"closeFooterButton", "YearDayLabel", "DDCupYearLabel",
// "EventLabel", "weekDescription", "yearDescription", "TopicButton"}. The world stays paused
// (Calendar) until Close.
class CalendarPanel : public AbstractPanel {
public:
    static constexpr int32_t CacheDays = 2 * 30;

    std::string_view TypeName() const override { return "CalendarPanel"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    void Close() override;

    // The day's entries sorted by hour (the cache is built on the first call); null outside this
    // year and the next, or for a day without entries.
    CalendarData::CalendarList* GetCalendarInfoList(int32_t year, int32_t day);
    // Opens the chosen day's list when the day has entries of the player's; false otherwise.
    bool SeletedCalendarCell(int32_t year, int32_t day);
    void SelectedWeekCalendarCell(const CalendarData::CalendarInfo* info);
    void topicButtonClick();
    void Tab1ButtonClick() { playSE("se_tab"); }
    void Tab2ButtonClick() { playSE("se_tab"); }
    void Tab3ButtonClick() { playSE("se_tab"); }

    // Today's year and day; 0 without a world.
    static int32_t TodayYear();
    static int32_t TodayDay();
    // The colour of a date's text: the warning colour on holidays.
    static const engine::Color& DayColor(int32_t day);
    // "{0}（{1}）" of the title and the day's title when it has one.
    static std::string WithDayTitle(const std::string& title, int32_t day);

protected:
    void OnDestroy() override;

private:
    template <class T>
    T* part(const std::string& path) const;

    std::string closeFooterPath, yearDayPath, ddCupPath, eventPath, weekDescriptionPath, yearDescriptionPath,
        topicPath;
    std::mutex thisLock;
    std::optional<std::vector<std::optional<CalendarData::CalendarList>>> allCalendarsArray;
    WorldPauseHold pause;
};

} // namespace kingdom
