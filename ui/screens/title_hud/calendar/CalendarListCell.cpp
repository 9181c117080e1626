// CalendarListCell and CalendarScheduleListCell: drawing a day with its entries' icons, and one entry of a schedule.
#include "ui/screens/title_hud/calendar/CalendarListCell.h"

#include <algorithm>
#include <type_traits>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/screens/title_hud/calendar/CalendarPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/areas/AreaData.h"
#include "world/areas/AreaNameExt.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

namespace {

void showChildren(engine::GameObject& object, bool show)
{
    // Only the direct children are switched. The object itself keeps its state, so a blanked cell
    // can be filled again by a later Initialize.
    for (engine::GameObject* c : object.Children()) {
        c->SetActive(show);
    }
}

// Accepts null, so the result of a part lookup can be passed straight in and a layout without that
// part is simply skipped.
void setActive(engine::GameObject* object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

// The day's number as a cell shows it: "DayFormat" in the week view, the plain number elsewhere.
std::string dayText(CalendarListPanel::Modes mode, int32_t day)
{
    // Days are counted from 0 in the code and from 1 on screen: day 0 is shown as "1", day 29 as
    // "30".
    const std::string number = std::to_string(day + 1);
    return mode == CalendarListPanel::Modes::Week ? StringExt::FormatText(SystemTextExt::Text(SystemText::DayFormat), {number}) : number;
}

} // namespace

// The three backgrounds are applied in the Year mode only, through YearCellColor. In the other
// modes the sprite keeps the colour of its layout.
const engine::Color CalendarListCell::yearTodayColor = EngineUtility::MakeColor(255, 248, 237, 255);
const engine::Color CalendarListCell::yearOddColor = EngineUtility::MakeColor(249, 235, 217, 255);
const engine::Color CalendarListCell::yearEvenColor = EngineUtility::MakeColor(242, 222, 196, 255);

void CalendarListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "BackGround", backgroundPath);
    engine::Fields::Read(fields, "YearLabel", yearLabelPath);
    engine::Fields::Read(fields, "DayLabel", dayLabelPath);
    engine::Fields::Read(fields, "EventLabel", eventLabelPath);
    engine::Fields::Read(fields, "EventObject", eventObjectPath);
    engine::Fields::Read(fields, "NormalObject", normalObjectPath);
    engine::Fields::Read(fields, "YearHeadObject", yearHeadPath);
    engine::Fields::Read(fields, "YearFootObject", yearFootPath);
    engine::Fields::Read(fields, "ScheduleIcons", iconPaths);
}

// Finds a part by its path below this cell. An empty path or a missing object gives null, so each
// caller tests the result and a layout may leave parts out. A GameObject is not a component of
// itself, so that type returns the found object directly; if constexpr keeps GetComponent from
// being instantiated for it.
template <class T>
T* CalendarListCell::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return o;
    } else {
        return o ? o->GetComponent<T>() : nullptr;
    }
}

// The year view has four columns and starts with a head cell, so a day sits at position day + 1
// and in row (day + 1) / 4. Days 0 to 2 share row 0 with the head and get the even colour, days 3
// to 6 are row 1 and get the odd one, days 7 to 10 are even again. A year fills 32 cells, or eight
// full rows, so the pattern runs on unbroken into the next year. Today is tested first and
// overrides the row colour.
const engine::Color& CalendarListCell::YearCellColor(int32_t year, int32_t day, int32_t todayYear, int32_t todayDay)
{
    if (year == todayYear && day == todayDay) {
        return yearTodayColor;
    }
    return day != 0 && ((day + 1) / 4) % 2 == 1 ? yearOddColor : yearEvenColor;
}

// Connects each icon's button to its position in iconPaths. Initialize can run many times on one
// cell, and the flag limits the binding to the first run, so iconPaths must have been read by
// then.
void CalendarListCell::bindIcons()
{
    if (iconsBound) {
        return;
    }
    iconsBound = true;
    const engine::Ref<CalendarListCell> self(this);
    for (size_t i = 0; i < iconPaths.size(); ++i) {
        engine::GameObject* icon = part<engine::GameObject>(iconPaths[i]);
        // The button is looked for on the icon's first child, not on the icon object, which
        // carries the sprite. An icon without children or without a button there is still drawn
        // but cannot be tapped.
        const std::vector<engine::GameObject*> children = icon ? icon->Children() : std::vector<engine::GameObject*>();
        auto* button = children.empty() ? nullptr : children.front()->GetComponent<engine::UIButton>();
        if (button) {
            // The handler captures the position rather than an entry, because the entries change
            // with each Initialize while the binding stays. The cell is looked up through the
            // reference at tap time and the tap is dropped if it is gone.
            WidgetUtility::SetButtonEvent(button, [self, i] {
                if (CalendarListCell* cell = self.Get()) {
                    cell->iconButtonClick(i);
                }
            });
        }
    }
}

// Draws one day into the cell. The day may also be -1 or LimitDay, which in the Year mode stand
// for the head and foot cells of a year. The entries belong to the caller: they are reordered
// here, and the cell keeps pointers to them, so they must outlive the cell's use of its list.
void CalendarListCell::Initialize(CalendarListPanel* panel, CalendarListPanel::Modes mode, int32_t year, int32_t day,
                                  CalendarData::CalendarList* calendars, bool activeFlag)
{
    bindIcons();
    // A position outside the grid's count is blanked. Emptying the list also makes iconButtonClick
    // find no entry for any icon.
    if (!activeFlag) {
        showChildren(GetGameObject(), false);
        list.clear();
        return;
    }
    // Has to come before the parts are drawn: it switches on every direct child, and the steps
    // below switch off those this day does not need. In the reverse order the hidden parts would
    // reappear.
    showChildren(GetGameObject(), true);
    parentPanel = panel;
    this->year = year;
    this->day = day;
    list.clear();
    const int32_t todayYear = CalendarPanel::TodayYear();
    const bool inYear = day >= 0 && day < GameDate::LimitDay;
    if (mode == CalendarListPanel::Modes::Year) {
        if (auto* background = part<engine::UISprite>(backgroundPath)) {
            background->SetColor(YearCellColor(year, day, todayYear, CalendarPanel::TodayDay()));
        }
    }
    if (auto* label = part<engine::UILabel>(yearLabelPath)) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::YearFormat), {std::to_string(year)}));
        label->SetColor(CalendarPanel::DayColor(day));
    }
    if (auto* label = part<engine::UILabel>(dayLabelPath)) {
        label->SetText(inYear ? dayText(mode, day) : std::string());
        label->SetColor(CalendarPanel::DayColor(day));
    }
    // The title is asked for with the distance in years from today, so a day of next year passes
    // 1.
    const std::optional<std::string> title = CalendarData::GetDayTitle(day, year - todayYear);
    setActive(part<engine::GameObject>(eventObjectPath), title.has_value());
    if (auto* label = part<engine::UILabel>(eventLabelPath)) {
        label->SetText(title.value_or(""));
    }
    // The sort must precede the loop that takes addresses. Sorting moves the entries inside the
    // vector, and a pointer taken earlier would then refer to a different entry.
    if (calendars) {
        // Sorted in place: every view of the panel shows the day in icon-rank order from now on.
        std::stable_sort(calendars->begin(), calendars->end(),
                         [](const auto& a, const auto& b) { return a.IconSortLevel() < b.IconSortLevel(); });
    }
    // Counts the icons in use, which is also the position of the next entry in the list. Entries
    // for which IsOther holds take no icon, so the count can lag behind the position in calendars.
    size_t used = 0;
    if (calendars) {
        for (const CalendarData::CalendarInfo& info : *calendars) {
            // Own entries beyond the number of icon paths are neither drawn nor listed. With three
            // paths and five own entries, the first three in icon-rank order are kept.
            if (used >= iconPaths.size()) {
                break;
            }
            if (info.IsOther()) {
                continue;
            }
            engine::GameObject* icon = part<engine::GameObject>(iconPaths[used]);
            if (icon) {
                icon->SetActive(true);
                if (auto* sprite = icon->GetComponent<engine::UISprite>()) {
                    sprite->SetSpriteName(info.IconName().value_or(""));
                }
            }
            // Added even when the icon object was not found, so that list[i] always belongs to
            // iconPaths[i], the position a tap reports.
            list.push_back(&info);
            ++used;
        }
    }
    // Icons left over are switched off, as showChildren or an earlier day may have left them on.
    for (size_t i = used; i < iconPaths.size(); ++i) {
        setActive(part<engine::GameObject>(iconPaths[i]), false);
    }
    // One of three looks is chosen: day -1 shows the head, days 0 to LimitDay - 1 the normal part,
    // and LimitDay the foot.
    if (mode == CalendarListPanel::Modes::Year) {
        setActive(part<engine::GameObject>(normalObjectPath), inYear);
        setActive(part<engine::GameObject>(yearHeadPath), day == -1);
        setActive(part<engine::GameObject>(yearFootPath), day == GameDate::LimitDay);
    }
}

void CalendarListCell::iconButtonClick(size_t icon)
{
    CalendarListPanel* panel = parentPanel.Get();
    CalendarPanel* calendar = panel ? panel->ParentPanel() : nullptr;
    // The head and foot cells have no entries to show, and an icon position past the list has none
    // either.
    if (!calendar || day < 0 || day >= GameDate::LimitDay || icon >= list.size()) {
        return;
    }
    calendar->SelectedWeekCalendarCell(list[icon]);
}

void CalendarListCell::OnClick()
{
    CalendarListPanel* panel = parentPanel.Get();
    CalendarPanel* calendar = panel ? panel->ParentPanel() : nullptr;
    if (!calendar || day < 0 || day >= GameDate::LimitDay) {
        return;
    }
    // The click goes on to the base class only if the calendar panel opened the day's list. A day
    // without own entries therefore ignores the click.
    if (calendar->SeletedCalendarCell(year, day)) {
        AbstractListCell::OnClick();
    }
}

// ---- CalendarScheduleListCell ----

void CalendarScheduleListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "Icon", iconPath);
    engine::Fields::Read(fields, "DayLabel", dayLabelPath);
    engine::Fields::Read(fields, "YearAndDayLabel", yearAndDayPath);
    engine::Fields::Read(fields, "EventLabel", eventLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionPath);
    engine::Fields::Read(fields, "TimeLabel", timePath);
    engine::Fields::Read(fields, "PlaceLabel", placePath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "descriptionLabelBg", descriptionBgPath);
}

template <class T>
T* CalendarScheduleListCell::part(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// The cell's own object stays active, so Initialize can bring the children back.
void CalendarScheduleListCell::Clear() { showChildren(GetGameObject(), false); }

// Serves both as a row of a schedule list and as the calendar panel's single description cell. A
// null entry blanks the cell, which is how positions without an entry are drawn.
void CalendarScheduleListCell::Initialize(CalendarPanel* parentPanel, CalendarListPanel::Modes mode,
                                          const CalendarData::CalendarInfo* info)
{
    if (!info) {
        Clear();
        return;
    }
    // All children are switched on first; the title, time, place and description background are
    // then switched to match this entry.
    showChildren(GetGameObject(), true);
    if (auto* footer = part<FooterButton>(closeFooterPath)) {
        const engine::Ref<CalendarScheduleListCell> self(this);
        // The close button only blanks this cell; the calendar panel stays open.
        footer->SetButtonEvent(parentPanel, [self] {
            if (CalendarScheduleListCell* cell = self.Get()) {
                cell->Clear();
            }
        });
    }
    if (auto* icon = part<engine::UISprite>(iconPath)) {
        icon->SetSpriteName(info->IconName().value_or(""));
    }
    if (auto* label = part<engine::UILabel>(descriptionPath)) {
        label->SetText(info->Description());
    }
    // The title belongs to the entry's own day and year, not to today's, so the year is again
    // turned into a distance from today.
    const std::optional<std::string> title = CalendarData::GetDayTitle(info->Day(), info->Year() - CalendarPanel::TodayYear());
    if (auto* label = part<engine::UILabel>(eventLabelPath)) {
        label->GetGameObject().SetActive(title.has_value());
        label->SetText(title.value_or(""));
    }
    const engine::Color& color = CalendarPanel::DayColor(info->Day());
    if (auto* label = part<engine::UILabel>(yearAndDayPath)) {
        label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::YearDayFormat),
                                             {std::to_string(info->Year()), std::to_string(info->Day() + 1)}));
        label->SetColor(color);
    }
    if (auto* label = part<engine::UILabel>(dayLabelPath)) {
        label->SetText(dayText(mode, info->Day()));
        label->SetColor(color);
    }
    const std::optional<std::string> time = info->GetStrTime();
    if (auto* label = part<engine::UILabel>(timePath)) {
        // Without a time the label's object is hidden and its text emptied, so nothing from an
        // earlier entry remains.
        label->GetGameObject().SetActive(time.has_value());
        label->SetText(time.value_or(""));
    }
    const bool hasPlace = AreaNameExt::IsEnable(info->Area());
    if (auto* label = part<engine::UILabel>(placePath)) {
        // The area's name is looked up only for an enabled area. An enabled area without a name
        // leaves the label visible but blank.
        label->GetGameObject().SetActive(hasPlace);
        label->SetText(hasPlace ? AreaData::GetAreaName(info->Area()).value_or("") : std::string());
    }
    if (auto* background = part<engine::UISprite>(descriptionBgPath)) {
        background->GetGameObject().SetActive(info->IsPersonConcerned());
    }
}

} // namespace kingdom
