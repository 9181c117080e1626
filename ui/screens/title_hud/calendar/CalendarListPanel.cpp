// CalendarListPanel: setting a calendar list up by its mode and drawing its cells.
#include "ui/screens/title_hud/calendar/CalendarListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/title_hud/calendar/CalendarListCell.h"
#include "ui/screens/title_hud/calendar/CalendarPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/calendar/GameDate.h"

namespace kingdom {

namespace {

// The entries of the player's own business, in order.
std::vector<const CalendarData::CalendarInfo*> ownEntries(const CalendarData::CalendarList* entries)
{
    // The result points into the given list and copies nothing, so it holds only as long as that
    // list is neither changed nor sorted. Null entries give an empty result. Both createList and
    // initializeCell use this filter in the TargetDay mode, which keeps the cell count and the
    // rows in step.
    std::vector<const CalendarData::CalendarInfo*> own;
    if (entries) {
        for (const CalendarData::CalendarInfo& info : *entries) {
            if (!info.IsOther()) {
                own.push_back(&info);
            }
        }
    }
    return own;
}

} // namespace

void CalendarListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "ScrollView", scrollPath);
    engine::Fields::Read(fields, "Cell", cellPath);
    engine::Fields::Read(fields, "titleLabel", titlePath);
    engine::Fields::Read(fields, "closeFooterButton", closeFooterPath);
    engine::Fields::Read(fields, "ParentPanel", parentPath);
    // Preset to the current mode and stored back only if the field was read, so a missing "Mode"
    // leaves the default.
    int32_t value = static_cast<int32_t>(mode);
    if (engine::Fields::Read(fields, "Mode", value)) {
        mode = static_cast<Modes>(value);
    }
}

engine::GameObject* CalendarListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

// A configured path has priority. The search through the parents runs only if the path is empty or
// finds no object; an object found without a CalendarPanel gives null.
CalendarPanel* CalendarListPanel::ParentPanel() const
{
    if (engine::GameObject* o = child(parentPath)) {
        return o->GetComponent<CalendarPanel>();
    }
    return GetGameObject().GetComponentInParent<CalendarPanel>();
}

LightweightGrid* CalendarListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}

// Chooses the day and makes the list rebuild. The target is stored and initFlag cleared before
// anything else, because switching the object on can lead to OnEnable, which calls setup only
// while the flag is clear. A list already active and enabled gets no such call, so setup is run
// directly.
void CalendarListPanel::SetTargetDay(int32_t year, int32_t day)
{
    hasTarget = true;
    targetYear = year;
    targetDay = day;
    initFlag = false;
    if (GetGameObject().ActiveSelf() && IsActiveAndEnabled()) {
        setup();
    } else {
        GetGameObject().SetActive(true);
    }
}

void CalendarListPanel::OnEnable()
{
    // Once set up, hiding and showing the list again keeps its cells; SetTargetDay is what forces
    // a rebuild.
    if (!initFlag) {
        setup();
    }
}

void CalendarListPanel::setup()
{
    // Set even if the window or the grid turns out to be missing, so OnEnable does not try again
    // until SetTargetDay clears it.
    initFlag = true;
    engine::GameObject* microWindow = child(microWindowPath);
    LightweightGrid* grid = Grid();
    if (microWindow && grid) {
        auto* empty = microWindow->GetComponent<engine::UILabel>();
        if (empty) {
            empty->SetText(SystemTextExt::Text(SystemText::CalendarScheduleNoCell));
        }
        // The grid's message label, scroll view, template, callback and columns are all put in
        // place before createList hands it the count, since drawing the cells depends on them.
        grid->ListMode = LightweightGrid::Mode::Static;
        grid->NonItemMessage = empty;
        if (engine::GameObject* scroll = child(scrollPath)) {
            grid->scrollView = scroll->GetComponent<engine::UIScrollView>();
        }
        grid->widget = grid->GetGameObject().GetComponent<engine::UIWidget>();
        grid->SetCellTemplate(child(cellPath));
        const engine::Ref<CalendarListPanel> self(this);
        // The grid asks for cells through this callback, possibly long after setup, so the panel
        // is looked up anew each time.
        grid->onInitializeItem = [self](engine::GameObject* row, int index) {
            if (CalendarListPanel* p = self.Get()) {
                p->initializeCell(row, index);
            }
        };
        std::optional<std::string> title;
        // The two schedule modes work out their own target day here, before createList reads it.
        // TargetDay relies on SetTargetDay, and the Year and Week modes derive each cell's day
        // from its index.
        switch (mode) {
        case Modes::ScheduleToday:
            hasTarget = true;
            targetYear = CalendarPanel::TodayYear();
            targetDay = CalendarPanel::TodayDay();
            title = CalendarPanel::WithDayTitle(SystemTextExt::Text(SystemText::ScheduleToday), targetDay);
            break;
        case Modes::ScheduleTomorrow: {
            // The date class adds the day, so the year is taken from its result as well instead of
            // being assumed to be today's.
            const GameDate tomorrow(GameDate(CalendarPanel::TodayYear(), CalendarPanel::TodayDay(),
                                             GameDate::Hour::Morning, GameDate::Koku::First)
                                        .AddDay(1));
            hasTarget = true;
            targetYear = tomorrow.ValueYear();
            targetDay = tomorrow.ValueDay();
            title = CalendarPanel::WithDayTitle(SystemTextExt::Text(SystemText::ScheduleTomorrow), targetDay);
            break;
        }
        // Four columns are also assumed by YearViewFirstRow and by
        // CalendarListCell::YearCellColor, so the three must change together.
        case Modes::Year: grid->ColumnLimit = 4; break;
        case Modes::Week:
        case Modes::TargetDay: break;
        }
        // Only the schedule modes set a title here; TargetDay writes its date in createList.
        if (title) {
            if (engine::GameObject* o = child(titlePath)) {
                if (auto* label = o->GetComponent<engine::UILabel>()) {
                    label->SetText(*title);
                }
            }
        }
        createList();
    }
    // Kept outside the grid check, so the list can be closed even if its grid was not found.
    // Closing just switches the object off and leaves initFlag set.
    if (engine::GameObject* o = child(closeFooterPath)) {
        if (auto* footer = o->GetComponent<FooterButton>()) {
            const engine::Ref<CalendarListPanel> self(this);
            footer->SetButtonEvent(ParentPanel(), [self] {
                if (CalendarListPanel* p = self.Get()) {
                    p->GetGameObject().SetActive(false);
                }
            });
        }
    }
}

// Works out the number of cells and the starting position, then passes both to the grid. The
// counts must match how initializeCell reads an index in the same mode.
void CalendarListPanel::createList()
{
    LightweightGrid* grid = Grid();
    CalendarPanel* parent = ParentPanel();
    if (!grid) {
        return;
    }
    int32_t count = 0;
    std::optional<int> first;
    switch (mode) {
    case Modes::ScheduleToday:
    case Modes::ScheduleTomorrow: {
        const CalendarData::CalendarList* entries = parent ? parent->GetCalendarInfoList(targetYear, targetDay) : nullptr;
        // The schedule modes count all entries of the day, including those with IsOther, whereas
        // TargetDay counts own entries only.
        count = entries ? static_cast<int32_t>(entries->size()) : 0;
        break;
    }
    case Modes::Year:
        // Two years, each with its days plus a head and a foot: 2 * 30 + 4 = 64, which is twice
        // YearCells.
        count = 2 * GameDate::LimitDay + 4;
        // A row, not a cell: for day 10 it is (10 + 1) / 4 = 2, and row 2 holds positions 8 to 11,
        // which are days 7 to 10.
        first = YearViewFirstRow(CalendarPanel::TodayDay());
        break;
    case Modes::Week:
        count = 2 * GameDate::LimitDay;
        // Position 0 is day 0 of the current year, so today's day is its own position.
        first = CalendarPanel::TodayDay();
        break;
    case Modes::TargetDay:
        // Without a chosen day the count stays 0 and the title is left alone.
        if (hasTarget) {
            count = static_cast<int32_t>(
                ownEntries(parent ? parent->GetCalendarInfoList(targetYear, targetDay) : nullptr).size());
            if (engine::GameObject* o = child(titlePath)) {
                if (auto* label = o->GetComponent<engine::UILabel>()) {
                    label->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::YearDayFormat),
                                                         {std::to_string(targetYear), std::to_string(targetDay + 1)}));
                    label->SetColor(CalendarPanel::DayColor(targetDay));
                }
            }
        }
        break;
    }
    grid->Set(count, first);
}

void CalendarListPanel::initializeCell(engine::GameObject* row, int index)
{
    CalendarPanel* parent = ParentPanel();
    LightweightGrid* grid = Grid();
    if (!row) {
        return;
    }
    // Becomes the activeFlag of the day cells, so a position at or past the grid's count is
    // blanked.
    const bool inside = grid && index >= 0 && index < grid->Max();
    switch (mode) {
    case Modes::ScheduleToday:
    case Modes::ScheduleTomorrow:
    case Modes::TargetDay: {
        auto* cell = row->GetComponent<CalendarScheduleListCell>();
        if (!cell) {
            return;
        }
        const CalendarData::CalendarList* entries = parent ? parent->GetCalendarInfoList(targetYear, targetDay) : nullptr;
        const CalendarData::CalendarInfo* info = nullptr;
        if (mode == Modes::TargetDay) {
            const std::vector<const CalendarData::CalendarInfo*> own = ownEntries(entries);
            // An index outside the entries leaves info null, and the cell then clears itself.
            info = index >= 0 && index < static_cast<int>(own.size()) ? own[index] : nullptr;
        } else if (entries && index >= 0 && index < static_cast<int>(entries->size())) {
            info = &(*entries)[index];
        }
        cell->Initialize(parent, mode, info);
        break;
    }
    case Modes::Week: {
        auto* cell = row->GetComponent<CalendarListCell>();
        if (!cell || index < 0) {
            return;
        }
        // The weeks run through the years without gaps: with 30 days, index 35 is day 5 of next
        // year.
        const int32_t day = index % GameDate::LimitDay;
        const int32_t year = CalendarPanel::TodayYear() + index / GameDate::LimitDay;
        cell->Initialize(this, mode, year, day, parent ? parent->GetCalendarInfoList(year, day) : nullptr, inside);
        break;
    }
    case Modes::Year: {
        auto* cell = row->GetComponent<CalendarListCell>();
        if (!cell || index < 0) {
            return;
        }
        // Position 0 of each block of 32 is the head (day -1), 1 to 30 are the days and 31 is the
        // foot (day 30). Index 33 gives k = 1, which is day 0 of next year.
        const int32_t k = index % YearCells;
        const int32_t year = CalendarPanel::TodayYear() + index / YearCells;
        const int32_t day = k - 1;
        // The range check matters because the cache is one run of days. Day -1 of next year would
        // map to index 29, the last day of this year, and the head cell would receive that day's
        // entries.
        CalendarData::CalendarList* entries =
            parent && day >= 0 && day < GameDate::LimitDay ? parent->GetCalendarInfoList(year, day) : nullptr;
        cell->Initialize(this, mode, year, day, entries, inside);
        break;
    }
    }
}

} // namespace kingdom
