// LimitedEventAutoMoveListPanel: the event's drawer and web pages, the arena or the open event dungeons as rows, and the Go that walks the player there; the rows with their licence and Go button.
#include "ui/screens/battle_events/events/LimitedEventAutoMoveListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractWidget.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/system/UrlButton.h"
#include "world/areas/AreaData.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Fills an event tab with the places the player can be sent to and starts the walk there.
// Initialize copies the event, sets up the widgets and has createList build the list that the
// grid's rows index into. A tap on Go runs from the cell to SelectCell, which turns the row back
// into an index, starts the player's auto move and closes the parent panel. Whether Go is shown is
// decided in the cell, while getWarningMessage separately picks the explanation, so a change to
// the conditions has to be considered in both. Without a save or a current date it does not count
// as midnight.
bool eventMidNight()
{
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    return save && save->Today() && save->Today()->IsMidNight();
}

} // namespace

// Only paths are stored here; the objects are looked up when needed. The keys must match the
// layout data letter for letter, including the unusual spellings.
void LimitedEventAutoMoveListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "limitedEventInfoDrawer", drawerPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "existCellObject", existCellObjectPath);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "limitedEventDitailButton", detailButtonPath);
    engine::Fields::Read(fields, "scroll", scrollPath);
    engine::Fields::Read(fields, "bg", bgPath);
    engine::Fields::Read(fields, "bunnerButton", bannerButtonPath);
}

// An unset path gives null instead of a search. Nothing is cached, so each accessor built on this
// searches again and its result is best kept in a local.
engine::GameObject* LimitedEventAutoMoveListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LimitedEventInfoDrawer* LimitedEventAutoMoveListPanel::Drawer() const
{
    engine::GameObject* o = child(drawerPath);
    return o ? o->GetComponent<LimitedEventInfoDrawer>() : nullptr;
}
LightweightGrid* LimitedEventAutoMoveListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
engine::GameObject* LimitedEventAutoMoveListPanel::ExistCellObject() const { return child(existCellObjectPath); }
engine::UILabel* LimitedEventAutoMoveListPanel::MicroWindow() const
{
    engine::GameObject* o = child(microWindowPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Row width is 20 less than the scroll width Initialize sets: 580 against 600 in full size, 560
// against 580 otherwise. With the parent gone there is no value, and the cell then leaves its
// background as it is.
std::optional<int32_t> LimitedEventAutoMoveListPanel::NodeSize() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    if (!parent) {
        return std::nullopt;
    }
    return parent->IsFullSize() ? 580 : 560;
}

void LimitedEventAutoMoveListPanel::Initialize(LimitedEventPanel* panel, const MasterLimitedEvent* event)
{
    parentPanel = panel;
    // The tab keeps its own copy, so the caller's event need not outlive this call. The drawer is
    // given a pointer to the copy, not to the argument.
    limitedEvent = event ? std::optional<MasterLimitedEvent>(*event) : std::nullopt;
    LimitedEventInfoDrawer* drawer = Drawer();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindow();
    engine::GameObject* scrollObject = child(scrollPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    engine::GameObject* bgObject = child(bgPath);
    engine::UISprite* bg = bgObject ? bgObject->GetComponent<engine::UISprite>() : nullptr;
    engine::GameObject* detailObject = child(detailButtonPath);
    UrlButton* detail = detailObject ? detailObject->GetComponent<UrlButton>() : nullptr;
    engine::GameObject* bannerObject = child(bannerButtonPath);
    UrlButton* banner = bannerObject ? bannerObject->GetComponent<UrlButton>() : nullptr;
    // One missing widget stops the whole setup: no rows, links or message, though the parent and
    // the event are already stored.
    if (!drawer || !grid || !ExistCellObject() || !micro || !scroll || !bg || !detail || !banner) {
        return;
    }
    drawer->Initialize(limitedEvent ? &*limitedEvent : nullptr);
    ItemSelectList::BindGrid(*scroll, *grid, nullptr);
    // Without a parent panel the full-size measures apply.
    const bool full = !panel || panel->IsFullSize();
    scroll->Resize(full ? 600 : 580, LimitedEventPanel::ScrollHeight(*scroll), 20);
    bg->SetWidth(full ? 640 : 620);

    // The grid keeps this callback, so it holds a Ref that yields null once the tab is destroyed,
    // not a bare pointer.
    const engine::Ref<LimitedEventAutoMoveListPanel> self(this);
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        LimitedEventAutoMoveListPanel* tab = self.Get();
        LimitedEventAutoMoveListCell* cell = row ? row->GetComponent<LimitedEventAutoMoveListCell>() : nullptr;
        if (!tab || !cell) {
            return;
        }
        // The sign is tested before the cast, since a negative index would turn into a huge
        // size_t. An index outside the list passes null, which makes the cell blank itself.
        const bool in = index >= 0 && static_cast<size_t>(index) < tab->list.size();
        // The pointer into list is good only until createList next clears it; the cell reads it
        // during Initialize and does not keep it.
        cell->Initialize(tab->parentPanel.Get(), tab, in ? &tab->list[static_cast<size_t>(index)] : nullptr);
    };
    // Both buttons open the same page; an event without an address, or no event, gives them an
    // empty string.
    const std::string url = limitedEvent ? limitedEvent->Url().value_or("") : std::string();
    detail->Set(panel, url);
    banner->Set(panel, url);
    // Has to follow the assignment of onInitializeItem, so that the callback is in place when
    // createList sets the row count.
    createList();

    // Why the Go buttons may be missing, in the tab's message line.
    const std::string warning = getWarningMessage();
    showMessage = !warning.empty();
    micro->SetText(warning);
    micro->GetGameObject().SetActive(showMessage);
}

// Orders by difficulty, then by the area's enum number: difficulty 1 in area 9 comes before
// difficulty 2 in area 3. Rows equal in both compare false either way, as the sort requires.
bool LimitedEventAutoMoveListPanel::dungeonSortFunc(const MasterDungeon& x, const MasterDungeon& y)
{
    if (x.Difficulty() != y.Difficulty()) {
        return x.Difficulty() < y.Difficulty();
    }
    return static_cast<int32_t>(x.Area()) < static_cast<int32_t>(y.Area());
}

// Rebuilds the rows from nothing. A PvP event gets a single arena row; anything else, even a tab
// without an event, gets the event dungeons active by date.
void LimitedEventAutoMoveListPanel::createList()
{
    list.clear();
    if (limitedEvent && limitedEvent->IsPvp()) {
        list.emplace_back(AreaName::area_pvp_arena, SystemTextExt::Text(SystemText::PvpEventAutoMoveDescription),
                          SystemTextExt::Text(SystemText::None));
    } else {
        std::vector<const MasterDungeon*> open;
        for (const std::shared_ptr<MasterDungeon>& row : Master::Dungeon()) {
            if (row && AreaData::IsEventDungeon(row->Area()) && row->IsActiveDate()) {
                open.push_back(row.get());
            }
        }
        // The stable sort keeps rows that tie on difficulty and area in their master order.
        std::stable_sort(open.begin(), open.end(), [](const MasterDungeon* a, const MasterDungeon* b) { return dungeonSortFunc(*a, *b); });
        for (const MasterDungeon* row : open) {
            list.emplace_back(row->Area(), row->Description(), row->DifficultyText());
        }
    }
    engine::GameObject* exist = ExistCellObject();
    if (!list.empty()) {
        if (exist) {
            exist->SetActive(true);
        }
        if (LightweightGrid* grid = Grid()) {
            grid->Set(static_cast<int>(list.size()), 0);
        }
    } else if (exist) {
        // With nothing to list, this object is hidden and the grid is not given a new count, so it
        // still has whatever it was last set to.
        exist->SetActive(false);
    }
}

// Returns the first reason that applies, so the order of the tests is the order of priority. An
// empty string means no message, and Initialize then hides the label.
std::string LimitedEventAutoMoveListPanel::getWarningMessage() const
{
    const bool pvp = limitedEvent && limitedEvent->IsPvp();
    // A finished PvP event is reported before the player's state is looked at, since no change in
    // the player would reopen it.
    if (pvp && !limitedEvent->IsHoldingPeriod()) {
        return SystemTextExt::Text(SystemText::LimitedEventFinished);
    }
    const HumanData* player = WorldData::PlayerData();
    if (player && (player->IsHomeRestraint() || player->IsDeadViewPC())) {
        if (player->IsHaveBaby()) {
            return SystemTextExt::Text(SystemText::BornNoMov);
        }
        if (player->IsCriticalCondition()) {
            return SystemTextExt::Text(SystemText::DailyCriticalNoMove);
        }
        // A restrained player with neither condition gets no text, and the night and reservation
        // tests below are not reached.
        return {};
    }
    // Night and reservations concern the dungeons alone; the arena skips both, just as the cell
    // leaves the night out for it.
    if (!pvp) {
        if (eventMidNight()) {
            return SystemTextExt::Text(SystemText::DungeonCancelNight);
        }
        const GameSystem* system = GameSystem::Instance();
        ScheduleSystem* schedule = system ? system->ScheduleManager() : nullptr;
        // A reservation leads to a message here, but the cell makes no such test of its own when
        // it decides on the Go button.
        if (player && schedule && schedule->TestReserve(player, AreaName::unknown)) {
            return SystemTextExt::Text(SystemText::DungeonCancelEnter);
        }
    }
    return {};
}

// The grid translates the row object into its index, so cells need not know their position. A row
// the grid does not know, or one beyond the list, does nothing.
void LimitedEventAutoMoveListPanel::SelectCell(engine::GameObject* node)
{
    LightweightGrid* grid = Grid();
    if (!node || !grid) {
        return;
    }
    const int index = grid->GetNodeIndex(node);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return;
    }
    if (HumanData* player = WorldData::PlayerData()) {
        player->StartAutoMove(list[static_cast<size_t>(index)].Area);
    }
    // Closing comes last, after the area has been read from list, so nothing here touches the tab
    // once its parent has closed. It closes even if there was no player to move.
    if (LimitedEventPanel* parent = parentPanel.Get()) {
        parent->Close();
    }
}

// ---- A place ----

void LimitedEventAutoMoveListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    // The base class reads its own fields from the same object; without this call they would stay
    // unset.
    AbstractMainButton::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "DescriptionLabel", descriptionLabelPath);
    engine::Fields::Read(fields, "DifficultyLabel", difficultyLabelPath);
    engine::Fields::Read(fields, "LicenseLabel", licenseLabelPath);
    engine::Fields::Read(fields, "nodeBg", nodeBgPath);
}

engine::GameObject* LimitedEventAutoMoveListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LimitedEventAutoMoveListCell::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* LimitedEventAutoMoveListCell::NameLabel() const { return label(nameLabelPath); }
engine::UILabel* LimitedEventAutoMoveListCell::DescriptionLabel() const { return label(descriptionLabelPath); }
engine::UILabel* LimitedEventAutoMoveListCell::DifficultyLabel() const { return label(difficultyLabelPath); }
engine::UILabel* LimitedEventAutoMoveListCell::LicenseLabel() const { return label(licenseLabelPath); }
engine::UISprite* LimitedEventAutoMoveListCell::NodeBg() const
{
    engine::GameObject* o = child(nodeBgPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// Runs again whenever the grid gives the row another entry, so visibility is set in both
// directions and nothing lingers from the entry before.
void LimitedEventAutoMoveListCell::Initialize(AbstractPanel* owner, LimitedEventAutoMoveListPanel* parent,
                                              const LimitedEventAutoMoveListPanel::EventInfo* data)
{
    SetPanel(owner);
    parentPanel = parent;
    if (!data) {
        // Hides the children and not the row itself, which stays active in the grid and can be
        // filled later.
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    // Undoes an earlier blanking. It must come before the Go button and the licence label are set,
    // because those may be hidden again below.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(true);
    }
    engine::UILabel* name = NameLabel();
    engine::UILabel* description = DescriptionLabel();
    engine::UILabel* difficulty = DifficultyLabel();
    engine::UILabel* license = LicenseLabel();
    engine::UIButton* button = Button();
    engine::UISprite* bg = NodeBg();
    if (!name || !description || !difficulty || !license || !button || !bg) {
        return;
    }
    name->SetText(AreaData::GetAreaName(data->Area).value_or(""));
    // The line-breaking helper needs the label as well as the text, and a missing result becomes
    // an empty description.
    description->SetText(AbstractWidget::GetKinsokuText(description, data->Description).value_or(""));
    difficulty->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::DifficultyFormat), {data->DifficultyText}));

    // The button keeps the handler, so it too holds a Ref and does nothing once the cell is gone.
    const engine::Ref<LimitedEventAutoMoveListCell> self(this);
    WidgetUtility::SetButtonEvent(button, [self] {
        if (LimitedEventAutoMoveListCell* cell = self.Get()) {
            cell->GoButtonClick();
        }
    });

    const HumanData* player = WorldData::PlayerData();
    const bool arena = AreaData::IsPvpArea(data->Area);
    // Go needs a player with the licence, then passes two vetoes: midnight for dungeons, and
    // restraint for any place. A licensed, unrestrained player at midnight thus keeps Go on the
    // arena row and loses it on a dungeon row.
    bool go = player && AreaData::TestDungeonLicense(player, data->Area, true, false);
    if (!arena) {
        go = go && !eventMidNight();
    }
    if (player && (player->IsHomeRestraint() || player->IsDeadViewPC())) {
        go = false;
    }
    // The button is hidden rather than greyed out, so the tab's message line is where a reason can
    // appear.
    button->GetGameObject().SetActive(go);

    // The arena shows the text for all licences, and so does a dungeon whose record is missing or
    // has no licence text. An area that is neither leaves this empty, which hides the label.
    std::string licenseText;
    if (arena) {
        licenseText = SystemTextExt::Text(SystemText::DungeonLicenseAll);
    } else if (AreaData::IsDungeon(data->Area)) {
        const MasterDungeon* row = Master::GetDungeonRecord(data->Area);
        const std::optional<std::string> text = row ? row->LicenseText() : std::nullopt;
        licenseText = text && !text->empty() ? *text : SystemTextExt::Text(SystemText::DungeonLicenseAll);
    }
    license->GetGameObject().SetActive(!licenseText.empty());
    if (!licenseText.empty()) {
        license->SetText(licenseText);
    }
    if (const std::optional<int32_t> size = parent ? parent->NodeSize() : std::nullopt) {
        bg->SetWidth(*size);
    }
}

void LimitedEventAutoMoveListCell::GoButtonClick()
{
    // Tested before the sound, so a tap while buttons are disabled is silent as well as without
    // effect.
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    if (LimitedEventAutoMoveListPanel* parent = parentPanel.Get()) {
        // Passes the row's own object, because the cell stores no index and the grid can find it
        // from that.
        parent->SelectCell(&GetGameObject());
    }
}

} // namespace kingdom
