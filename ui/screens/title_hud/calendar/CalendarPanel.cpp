// CalendarPanel: opening the calendar, the day cache, choosing a day and the day's talk; the root's opener.
#include "ui/screens/title_hud/calendar/CalendarPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "core/util/WidgetUtility.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/calendar/CalendarListCell.h"
#include "ui/screens/title_hud/calendar/CalendarListPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void CalendarPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "YearDayLabel", yearDayPath);
    engine::Fields::Read(fields, "DDCupYearLabel", ddCupPath);
    engine::Fields::Read(fields, "EventLabel", eventPath);
    engine::Fields::Read(fields, "weekDescription", weekDescriptionPath);
    engine::Fields::Read(fields, "yearDescription", yearDescriptionPath);
    engine::Fields::Read(fields, "TopicButton", topicPath);
}

bool CalendarPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Static, so the table is built once and shared by all calendar panels; each handler gets its
    // panel as an argument. A name the table does not handle goes on to the base class.
    static const engine::MessageTable<CalendarPanel> table{
        {"topicButtonClick", [](CalendarPanel& p, const std::any&) { p.topicButtonClick(); }},
        {"Tab1ButtonClick", [](CalendarPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](CalendarPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"Tab3ButtonClick", [](CalendarPanel& p, const std::any&) { p.Tab3ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* CalendarPanel::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Without a current date both this and TodayDay return 0. Day 0 is also the first day of a year,
// so callers cannot tell the two cases apart by the number.
int32_t CalendarPanel::TodayYear()
{
    const GameDate* date = WorldData::Today();
    return date ? date->ValueYear() : 0;
}

int32_t CalendarPanel::TodayDay()
{
    const GameDate* date = WorldData::Today();
    return date ? date->ValueDay() : 0;
}

const engine::Color& CalendarPanel::DayColor(int32_t day)
{
    return GameDate::IsHolidayValue(day) ? AbstractRoot::WarningTextColor : AbstractRoot::DefaultTextColor;
}

std::string CalendarPanel::WithDayTitle(const std::string& title, int32_t day)
{
    // The distance of 0 looks the title up for the current year. A day without a title returns the
    // text unchanged; otherwise the day's title follows it in brackets.
    const std::optional<std::string> dayTitle = CalendarData::GetDayTitle(day, 0);
    return dayTitle ? StringExt::FormatText("{0}（{1}）", {title, *dayTitle}) : title;
}

// Returns the entries of a day from a cache filled on the first call. Null means either a day
// outside the cached range or a day without entries. The pointer leads into the cache itself, so a
// caller that sorts the list, as CalendarListCell does, changes what later callers see. The lock
// covers filling and lookup, not the use of the result afterwards.
CalendarData::CalendarList* CalendarPanel::GetCalendarInfoList(int32_t year, int32_t day)
{
    // Days are numbered on from day 0 of the current year: with 30 days in a year, day 5 of next
    // year is 5 + 30 * 1 = 35. Past years come out negative.
    const int32_t index = day + GameDate::LimitDay * (year - TodayYear());
    std::lock_guard<std::mutex> lock(thisLock);
    if (!allCalendarsArray) {
        allCalendarsArray.emplace(CacheDays);
        if (std::optional<CalendarData::CalendarList> source = CalendarData::ListCalendars()) {
            for (CalendarData::CalendarInfo& info : *source) {
                // The same numbering as for the lookup, so both must change together. It is worked
                // out before the entry is moved into its slot.
                const int32_t at = info.Day() + GameDate::LimitDay * (info.Year() - TodayYear());
                if (at < 0 || at >= CacheDays) {
                    continue;
                }
                std::optional<CalendarData::CalendarList>& slot = (*allCalendarsArray)[at];
                // A slot is created with its first entry, which is why an empty slot can stand for
                // a day without entries.
                if (!slot) {
                    slot.emplace();
                }
                slot->push_back(std::move(info));
            }
        }
        for (std::optional<CalendarData::CalendarList>& slot : *allCalendarsArray) {
            if (slot) {
                // Within a day the entries go by hour, and those of the same hour keep the order
                // of the source.
                std::stable_sort(slot->begin(), slot->end(),
                                 [](const auto& a, const auto& b) { return a.Hour() < b.Hour(); });
            }
        }
    }
    // Tested only after the cache has been filled, so even a first request outside the range
    // builds it.
    if (index < 0 || index >= CacheDays) {
        return nullptr;
    }
    std::optional<CalendarData::CalendarList>& slot = (*allCalendarsArray)[index];
    return slot ? &*slot : nullptr;
}

void CalendarPanel::Initialize()
{
    addCommonParts(SystemTextExt::Text(SystemText::Calendar), true, false);
    initialize();
    auto* footer = part<FooterButton>(closeFooterPath);
    auto* yearDay = part<engine::UILabel>(yearDayPath);
    auto* ddCup = part<engine::UILabel>(ddCupPath);
    auto* event = part<engine::UILabel>(eventPath);
    auto* week = part<CalendarScheduleListCell>(weekDescriptionPath);
    auto* days = part<CalendarListPanel>(yearDescriptionPath);
    auto* topic = part<engine::UIButton>(topicPath);
    // Every part is required. If one is missing the panel closes itself at once, before the world
    // is paused and any button is connected.
    if (!footer || !yearDay || !ddCup || !event || !week || !days || !topic) {
        CloseButtonClick();
        return;
    }
    // The entry description and the day's list start hidden; SelectedWeekCalendarCell and
    // SeletedCalendarCell bring them up later.
    week->Clear();
    days->GetGameObject().SetActive(false);
    const GameDate* date = WorldData::Today();
    const int32_t year = TodayYear();
    const int32_t day = TodayDay();
    yearDay->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::YearDayFormat3), {std::to_string(year), std::to_string(day + 1)}));
    yearDay->SetColor(DayColor(day));
    // The date may be null, in which case the year counts as no cup year and the heading shows
    // year 0 and day 1.
    const bool cupYear = date && date->IsDDCupYear();
    ddCup->GetGameObject().SetActive(cupYear);
    if (cupYear) {
        ddCup->SetText(SystemTextExt::Text(SystemText::DDCupYear));
    }
    const std::optional<std::string> title = CalendarData::GetDayTitle(day, 0);
    event->GetGameObject().SetActive(title.has_value());
    event->SetText(title.value_or(""));
    // Holds the pause for as long as the calendar is open. Close and OnDestroy both release it.
    pause.Hold(WorldData::PauseMode::Calendar);
    const engine::Ref<CalendarPanel> self(this);
    footer->SetButtonEvent(this, [self] {
        if (CalendarPanel* p = self.Get()) {
            p->CloseButtonClick();
        }
    });
    WidgetUtility::SetButtonEvent(topic, [self] {
        if (CalendarPanel* p = self.Get()) {
            p->topicButtonClick();
        }
    });
}

// Opens the list of a day and reports whether it did; CalendarListCell::OnClick goes on only after
// true. At least one entry without IsOther is needed, the same test that ownEntries applies, so a
// day holding only other entries does not open.
bool CalendarPanel::SeletedCalendarCell(int32_t year, int32_t day)
{
    const CalendarData::CalendarList* entries = GetCalendarInfoList(year, day);
    const bool mine = entries && std::any_of(entries->begin(), entries->end(),
                                             [](const CalendarData::CalendarInfo& i) { return !i.IsOther(); });
    auto* days = part<CalendarListPanel>(yearDescriptionPath);
    if (!mine || !days) {
        return false;
    }
    // The list was switched off in Initialize, and SetTargetDay switches it on again as well as
    // setting the day.
    days->SetTargetDay(year, day);
    return true;
}

void CalendarPanel::SelectedWeekCalendarCell(const CalendarData::CalendarInfo* info)
{
    if (auto* week = part<CalendarScheduleListCell>(weekDescriptionPath)) {
        // The Week mode makes the day label use the "DayFormat" text. A null entry blanks the
        // description.
        week->Initialize(this, CalendarListPanel::Modes::Week, info);
    }
}

void CalendarPanel::topicButtonClick()
{
    if (!IsEnableButtons()) {
        return;
    }
    auto* yearDay = part<engine::UILabel>(yearDayPath);
    auto* ddCup = part<engine::UILabel>(ddCupPath);
    auto* event = part<engine::UILabel>(eventPath);
    if (AbstractRoot* root = AbstractRoot::Find()) {
        // Passes on the heading as it is displayed. Whether a label is active decides if its text
        // counts: Initialize hides the cup label without clearing its text, so the text alone
        // would not tell that it is out of use.
        root->AddBackLogPanel(yearDay ? yearDay->Text() : std::string(),
                              yearDay ? yearDay->Color() : AbstractRoot::DefaultTextColor,
                              event && event->GetGameObject().ActiveSelf() ? event->Text() : std::string(),
                              ddCup && ddCup->GetGameObject().ActiveSelf() ? ddCup->Text() : std::string());
    }
    playSE("se_ok");
}

void CalendarPanel::Close()
{
    // The topic button's handlers are removed first, so it no longer reacts while the panel is
    // closing.
    if (auto* topic = part<engine::UIButton>(topicPath)) {
        topic->OnClick.clear();
    }
    pause.Release();
    AbstractPanel::Close();
}

void CalendarPanel::OnDestroy()
{
    // Covers a panel that is destroyed without Close having run; the pause would otherwise not be
    // released here.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddCalendarPanel() { return AddPlainPanel<CalendarPanel>("CalendarPanel"); }

} // namespace kingdom
