// LimitedEventRankingListPanel: the ranking pages in the pull-down, the rows of the chosen page from the event screen's answer, the next ranking time and the claim button; the ranked rows.
#include "ui/screens/battle_events/events/LimitedEventRankingListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

// Shows one page of an event's ranking and lets the player switch pages and claim a reward.
// Initialize wires the pull-down, the grid and the claim button to this tab; choosing an entry
// stores the page and asks the parent event panel to load. When the parent reports the load,
// createList copies the page from the parent's answer into list and refreshes the grid, the time
// label and the button. The grid then asks for rows by index, and each row is filled from the
// matching list entry. The tab listens to the parent from Initialize on and while it is enabled,
// and lets go when disabled or destroyed.
void LimitedEventRankingListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "HoldingPeriodLabel", holdingPeriodLabelPath);
    engine::Fields::Read(fields, "ReceiptButton", receiptButtonPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "scroll", scrollPath);
    engine::Fields::Read(fields, "bg", bgPath);
}

// An unset path gives null just like a missing object, so the accessors below return null for an
// absent path, object or component. They search anew on each call and keep no pointer.
engine::GameObject* LimitedEventRankingListPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LimitedEventRankingListPanel::HoldingPeriodLabel() const
{
    engine::GameObject* o = child(holdingPeriodLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
FooterButton* LimitedEventRankingListPanel::ReceiptButton() const
{
    engine::GameObject* o = child(receiptButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}
engine::UIPopupList* LimitedEventRankingListPanel::FilterPullDown() const
{
    engine::GameObject* o = child(filterPullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}
LightweightGrid* LimitedEventRankingListPanel::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
engine::UILabel* LimitedEventRankingListPanel::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

bool LimitedEventRankingListPanel::isHoldingPeriod() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->IsHoldingPeriod();
}

bool LimitedEventRankingListPanel::isEnableButton() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->IsEnableButtons();
}

// The button needs a loaded answer, the claim date and a reward in that answer. The answer is
// tested before IsReward is called on it.
bool LimitedEventRankingListPanel::receiptButtonEnable() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->RankingData() && parent->IsReceiptDate() && parent->RankingData()->IsReward();
}

// The row width is what the scroll bar leaves of the view: a view of 600 and a bar of 20 give 580.
// Without a parent there is no value, and a row then keeps its width.
std::optional<int32_t> LimitedEventRankingListPanel::NodeSize() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    if (!parent) {
        return std::nullopt;
    }
    return parent->SubScrollViewSize() - parent->SubScrollBarSize();
}

// The number names the middle of a page, so 20 labels the page of ranks 15 to 25.
std::string LimitedEventRankingListPanel::getFilterLabel(int num)
{
    return StringExt::FormatText(SystemTextExt::Text(SystemText::RankingFilterLabel), {std::to_string(num)});
}

void LimitedEventRankingListPanel::Initialize(LimitedEventPanel* panel, const MasterLimitedEvent* event)
{
    // The tab keeps its own copy, so the caller's record need not outlive this call. A null event
    // leaves the field empty.
    limitedEvent = event ? std::optional<MasterLimitedEvent>(*event) : std::nullopt;
    parentPanel = panel;
    FooterButton* receipt = ReceiptButton();
    engine::UIPopupList* pullDown = FilterPullDown();
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    // If a widget or the panel is missing, nothing below is wired: no pull-down entries, no row
    // callback and no first request.
    if (!HoldingPeriodLabel() || !receipt || !pullDown || !grid || !micro || !panel) {
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::RankingNoCell));
    // The callbacks below hold this reference instead of the bare pointer and test it when they
    // run, so one that fires after the tab is gone does nothing.
    const engine::Ref<LimitedEventRankingListPanel> self(this);
    receipt->SetButtonEvent(panel, [self] {
        if (LimitedEventRankingListPanel* tab = self.Get()) {
            tab->receiptButtonClick();
        }
    });
    // Disabled until the first load is reported; createList enables it again.
    receipt->SetEnable(false);

    using Page = RankingData::RankPage;
    // The page is captured by value, so an entry keeps its own page after this function has
    // returned.
    const auto entry = [self](std::string label, Page page) {
        return JoyPad::MenuButton::ButtonInfo{std::move(label), "", [self, page] {
                                                  if (LimitedEventRankingListPanel* tab = self.Get()) {
                                                      tab->setTargetCategory(page);
                                                  }
                                              }};
    };
    // Label and page are paired by hand here, and the first selection below finds its entry by
    // label text, not by position.
    const std::vector<JoyPad::MenuButton::ButtonInfo> entries = {
        entry(SystemTextExt::Text(SystemText::RankingMyself), Page::MyRanking),
        entry(SystemTextExt::Text(SystemText::RankingUpperLevel), Page::Top1_10),
        entry(getFilterLabel(20), Page::Top15_25),
        entry(getFilterLabel(30), Page::Top25_35),
        entry(getFilterLabel(50), Page::Top45_55),
        entry(getFilterLabel(100), Page::Top95_105),
        entry(getFilterLabel(150), Page::Top145_155),
        entry(getFilterLabel(200), Page::Top195_205),
        entry(getFilterLabel(250), Page::Top245_255),
        entry(getFilterLabel(500), Page::Top495_505),
        entry(getFilterLabel(1000), Page::Top995_1005),
    };
    JoyPad::Popup* popup = JoyPad::Popup::Create(pullDown, entries);
    pulldown = popup;
    if (popup) {
        // The template's pull-down shows no entry yet, so this selection runs its handler: the
        // first ranking request.
        popup->SetIndex(SystemTextExt::Text(SystemText::RankingMyself));
        popup->SetPosition(engine::UIPopupList::Position::Auto);
    }

    // The scroll object is optional: without it the grid is not bound to a scroll view, but the
    // tab is still set up.
    if (engine::GameObject* o = child(scrollPath)) {
        if (ScrollObject* scroll = o->GetComponent<ScrollObject>()) {
            ItemSelectList::BindGrid(*scroll, *grid, micro);
        }
    }
    // Rows are matched to list by a zero-based index. With three entries, 0 to 2 get data, while
    // -1 or 3 get null, which blanks the row. The cell reads the entry during Initialize and does
    // not keep the pointer, so rebuilding list later leaves no stale one behind.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        LimitedEventRankingListPanel* tab = self.Get();
        LimitedEventRankingListCell* cell = row ? row->GetComponent<LimitedEventRankingListCell>() : nullptr;
        if (!tab || !cell) {
            return;
        }
        const bool in = index >= 0 && static_cast<size_t>(index) < tab->list.size();
        cell->Initialize(tab->parentPanel.Get(), tab, in ? &tab->list[static_cast<size_t>(index)] : nullptr);
    };
    resize();
    // Starts with no rows; createList sets the real count once an answer has come.
    grid->Set(0);
    listen(true);
}

// Removing before adding keeps a single subscription although both Initialize and OnEnable switch
// listening on; a double one would build the list twice per load. Before Initialize there is no
// parent, and the call does nothing.
void LimitedEventRankingListPanel::listen(bool on)
{
    LimitedEventPanel* parent = parentPanel.Get();
    if (!parent) {
        return;
    }
    const auto listener = ActionPropaty<int>::ListenerType::Bind(this, &LimitedEventRankingListPanel::createList);
    parent->RankingDataLoaded().Remove(listener);
    if (on) {
        parent->RankingDataLoaded().Add(listener, true);
    }
}

// While the parent's buttons are disabled the choice is ignored, and the stored page stays as it
// was.
void LimitedEventRankingListPanel::setTargetCategory(RankingData::RankPage category)
{
    LimitedEventPanel* parent = parentPanel.Get();
    if (!parent || !parent->IsEnableButtons()) {
        return;
    }
    // Stored before the request, because createList picks the rows by this field when the answer
    // arrives.
    targetCategory = category;
    parent->LoadRankingData();
    AbstractWidget::playSE("se_input");
}

// Runs on each load the parent reports, failed ones included. The list is emptied first, so a
// failure or a missing answer shows no rows instead of those of the previous page.
void LimitedEventRankingListPanel::createList(int status)
{
    list.clear();
    LimitedEventPanel* parent = parentPanel.Get();
    // The conditional yields a temporary shared pointer whose life the reference extends to the
    // end of the function, so the answer can't vanish while its rows are copied.
    const std::shared_ptr<RankingData>& answer = parent ? parent->RankingData() : nullptr;
    if (static_cast<LimitedEventPanel::LoadStatus>(status) == LimitedEventPanel::LoadStatus::Ok && answer) {
        const int32_t count = answer->GetCountTop10(targetCategory);
        // The answer counts its rows from 1, while list counts from 0: row 1 becomes list[0], and
        // the loop includes count itself.
        for (int32_t index = 1; index <= count; ++index) {
            list.push_back(RankingInfo{answer->GetNickname(index, targetCategory).value_or(""),
                                       answer->GetRank(index, targetCategory), answer->GetPoint(index, targetCategory),
                                       answer->IsPlayer(index, targetCategory)});
        }
        if (engine::UILabel* label = HoldingPeriodLabel()) {
            const std::string& next = answer->GetNextRankingTime();
            const GameSystem* system = GameSystem::Instance();
            // No next time blanks the label. During the holding period the converted time is
            // shown, or the raw text without a game system; afterwards the label says that the
            // event has ended. After a failed load the label is left alone.
            if (next.empty()) {
                label->SetText("");
            } else if (isHoldingPeriod()) {
                label->SetText(system ? system->ChangeFormatDateStringJST2EST(next, false) : next);
            } else {
                label->SetText(SystemTextExt::Text(SystemText::LimitedEventFinished));
            }
        }
    }
    if (LightweightGrid* grid = Grid()) {
        // Has to follow the rebuilding of list, since the row callback reads its entries by index.
        grid->Set(static_cast<int>(list.size()), 0);
    }
    if (FooterButton* receipt = ReceiptButton()) {
        // Undoes the disabling from Initialize even after a failed load; whether the button is
        // shown at all is decided separately by receiptButtonEnable.
        receipt->SetEnable(true);
        receipt->SetActive(receiptButtonEnable());
    }
}

// The state is tested at the moment of the click, because the parent may have disabled its buttons
// since this one was shown. The claim itself is left to the parent.
void LimitedEventRankingListPanel::receiptButtonClick()
{
    if (LimitedEventPanel* parent = parentPanel.Get(); parent && parent->IsEnableButtons()) {
        parent->ReceiptButtonClick();
    }
}

void LimitedEventRankingListPanel::resize()
{
    const LimitedEventPanel* parent = parentPanel.Get();
    engine::GameObject* scroll = child(scrollPath);
    engine::GameObject* bg = child(bgPath);
    if (parent) {
        parent->ResizeTab(scroll ? scroll->GetComponent<ScrollObject>() : nullptr, bg ? bg->GetComponent<engine::UISprite>() : nullptr);
    }
}

// Returns the list to its start and subscribes again, undoing what OnDisable removed.
void LimitedEventRankingListPanel::OnEnable()
{
    if (LightweightGrid* grid = Grid()) {
        grid->ResetScrollViewPosition(0);
    }
    listen(true);
}

void LimitedEventRankingListPanel::OnDisable() { listen(false); }

// The listener is bound to this object and the grid holds a callback, so both are released before
// the tab goes away.
void LimitedEventRankingListPanel::OnDestroy()
{
    listen(false);
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
}

// ---- A ranked row ----

void LimitedEventRankingListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "RankLabel", rankLabelPath);
    engine::Fields::Read(fields, "PointLabel", pointLabelPath);
    engine::Fields::Read(fields, "nodeBg", nodeBgPath);
}

engine::GameObject* LimitedEventRankingListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* LimitedEventRankingListCell::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* LimitedEventRankingListCell::NameLabel() const { return label(nameLabelPath); }
engine::UILabel* LimitedEventRankingListCell::RankLabel() const { return label(rankLabelPath); }
engine::UILabel* LimitedEventRankingListCell::PointLabel() const { return label(pointLabelPath); }
engine::UISprite* LimitedEventRankingListCell::NodeBg() const
{
    engine::GameObject* o = child(nodeBgPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}

// Fills a row, or blanks it when data is null. Rows can be filled repeatedly, so whatever one call
// changes has to be set again by the next.
void LimitedEventRankingListCell::Initialize(AbstractPanel* owner, LimitedEventRankingListPanel* parent,
                                             const LimitedEventRankingListPanel::RankingInfo* data)
{
    panel = owner;
    parentPanel = parent;
    if (!data) {
        // Only the children are hidden; the row object itself stays active.
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    engine::UILabel* name = NameLabel();
    engine::UILabel* rank = RankLabel();
    engine::UILabel* point = PointLabel();
    engine::UISprite* bg = NodeBg();
    if (!name || !rank || !point || !bg) {
        return;
    }
    // Brings back the children that an earlier call without data may have hidden.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(true);
    }
    // White is set explicitly for other players, so a row that showed the player before loses the
    // highlight.
    WidgetUtility::ButtonChangeColor(&bg->GetGameObject(), data->PlayerFlag ? AbstractRoot::SelectedCellColor : engine::Color(1, 1, 1, 1),
                                     false);
    name->SetText(data->Name);
    rank->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {LimitedEventPanel::CommaNumber(data->Rank)}));
    point->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PointFormat), {LimitedEventPanel::CommaNumber(data->Point)}));
    // Width follows the tab's current view; without a tab or its parent the old width remains.
    if (const std::optional<int32_t> size = parent ? parent->NodeSize() : std::nullopt) {
        bg->SetWidth(*size);
    }
}

// Clicks are dropped while the owning panel is gone or has its buttons disabled; otherwise the
// base cell handles them.
void LimitedEventRankingListCell::OnClick()
{
    if (AbstractPanel* owner = panel.Get(); owner && owner->IsEnableButtons()) {
        AbstractListCell::OnClick();
    }
}

} // namespace kingdom
