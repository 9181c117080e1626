// LimitedEventRewardList: the point rewards of the event screen's answer by needed points, their state against the player's points, the claim button and the reward rows with their icons and details.
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventPanel.h"
#include "ui/screens/items_shops/items/ItemSelectList.h"
#include "ui/screens/title_hud/hud/FooterButton.h"

namespace kingdom {

namespace {

// The same reward, whatever the server says of its hand-out.
bool samePointReward(const RankingData::PointReward8103& a, const RankingData::PointReward8103& b)
{
    // ReceivedFlag is left out on purpose of the comparison: two answers that differ in nothing
    // but that flag still describe the same rows, and listUpdate can refresh them in place.
    return a.EventId == b.EventId && a.RewardId == b.RewardId && a.What == b.What && a.Count == b.Count &&
           a.Type == b.Type && a.NeedPoint == b.NeedPoint;
}

} // namespace

// Stores paths, not widgets. Each accessor below looks its widget up again on every call, so
// nothing here goes stale when the object tree changes.
void LimitedEventRewardList::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "lightweightGrid", gridPath);
    engine::Fields::Read(fields, "microWindowLabel", microWindowLabelPath);
    engine::Fields::Read(fields, "pointLabel", pointLabelPath);
    engine::Fields::Read(fields, "ReceiptButton", receiptButtonPath);
    engine::Fields::Read(fields, "scroll", scrollPath);
    engine::Fields::Read(fields, "bg", bgPath);
}

// An unset path gives null instead of a search with an empty name, so a field left out of the data
// reads the same as a missing widget. Callers test for null.
engine::GameObject* LimitedEventRewardList::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LightweightGrid* LimitedEventRewardList::Grid() const
{
    engine::GameObject* o = child(gridPath);
    return o ? o->GetComponent<LightweightGrid>() : nullptr;
}
engine::UILabel* LimitedEventRewardList::MicroWindowLabel() const
{
    engine::GameObject* o = child(microWindowLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UILabel* LimitedEventRewardList::PointLabel() const
{
    engine::GameObject* o = child(pointLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
FooterButton* LimitedEventRewardList::ReceiptButton() const
{
    engine::GameObject* o = child(receiptButtonPath);
    return o ? o->GetComponent<FooterButton>() : nullptr;
}

// Without a panel the points count as 0, which makes any reward with a positive need unreachable.
uint32_t LimitedEventRewardList::playerPoint() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent ? parent->PlayerPoint() : 0;
}

bool LimitedEventRewardList::isHoldingPeriod() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->IsHoldingPeriod();
}

bool LimitedEventRewardList::isEnableButton() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->IsEnableButtons();
}

// Three things must hold: an answer has been loaded, it reports a reward, and listUpdate found at
// least one unclaimed row. The last comes from unclaimedFlag, so listUpdate has to run before this
// is asked.
bool LimitedEventRewardList::receiptButtonEnable() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    return parent && parent->RankingData() && parent->RankingData()->IsReward() && unclaimedFlag;
}

std::optional<int32_t> LimitedEventRewardList::NodeSize() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    if (!parent) {
        return std::nullopt;
    }
    // The row width is what the scroll bar leaves of the view: a view of 600 with a bar of 20
    // gives 580.
    return parent->SubScrollViewSize() - parent->SubScrollBarSize();
}

// The order of the tests decides the state: received first, then reached, then out of reach. With
// RewardPoint 300 and playerPoint 800, a need of 300 is Receipt, 500 is Unclaimed and 1000 is
// Excluded.
LimitedEventRewardList::ReceiptType LimitedEventRewardList::GetReceiptType(const RankingData::PointReward8103& data) const
{
    if (data.ReceivedFlag) {
        return ReceiptType::Receipt;
    }
    // Unsigned points against a signed need, both widened so that neither wraps.
    const int64_t need = data.NeedPoint;
    const LimitedEventPanel* parent = parentPanel.Get();
    // Points up to RewardPoint count as received even when the reward's own flag is not set. A
    // need of 0 is met here even without a panel, since 0 >= 0.
    if (static_cast<int64_t>(parent ? parent->RewardPoint() : 0) >= need) {
        return ReceiptType::Receipt;
    }
    if (static_cast<int64_t>(playerPoint()) >= need) {
        return ReceiptType::Unclaimed;
    }
    return ReceiptType::Excluded;
}

// Wires the tab to its panel: button, scroll view, row callback, then the listener. The panel Ref
// is stored before the checks because listen and the point getters read it. Without a panel, grid,
// button or one of the two labels, the rest is skipped; scroll and bg may be missing.
void LimitedEventRewardList::Initialize(LimitedEventPanel* panel, const MasterLimitedEvent* /*limitedEvent*/)
{
    parentPanel = panel;
    LightweightGrid* grid = Grid();
    engine::UILabel* micro = MicroWindowLabel();
    FooterButton* receipt = ReceiptButton();
    if (!grid || !micro || !PointLabel() || !receipt || !panel) {
        return;
    }
    micro->SetText(SystemTextExt::Text(SystemText::ItemListNoCell));
    // The callbacks capture a Ref instead of this and ask it again on each call, so they do
    // nothing once Get returns null.
    const engine::Ref<LimitedEventRewardList> self(this);
    receipt->SetButtonEvent(panel, [self] {
        if (LimitedEventRewardList* tab = self.Get()) {
            tab->receiptButtonClick();
        }
    });
    // Disabled until createList has an answer to judge by.
    receipt->SetEnable(false);

    engine::GameObject* scrollObject = child(scrollPath);
    ScrollObject* scroll = scrollObject ? scrollObject->GetComponent<ScrollObject>() : nullptr;
    if (scroll) {
        ItemSelectList::BindGrid(*scroll, *grid, micro);
    }
    engine::GameObject* bg = child(bgPath);
    panel->ResizeTab(scroll, bg ? bg->GetComponent<engine::UISprite>() : nullptr);

    // The grid asks for rows by index, and the row is filled from list at that moment. That is why
    // listUpdate must replace list before it calls Set or RefleshNode.
    grid->onInitializeItem = [self](engine::GameObject* row, int index) {
        LimitedEventRewardList* tab = self.Get();
        LimitedEventRewardListCell* cell = row ? row->GetComponent<LimitedEventRewardListCell>() : nullptr;
        if (!tab || !cell) {
            return;
        }
        // An index outside the list, such as 5 in a list of 5, gets an empty reward and false,
        // which hides the row's children instead of reading past the end.
        if (index >= 0 && static_cast<size_t>(index) < tab->list.size()) {
            cell->Initialize(tab->parentPanel.Get(), tab, tab->playerPoint(), tab->list[static_cast<size_t>(index)], true);
        } else {
            cell->Initialize(tab->parentPanel.Get(), tab, tab->playerPoint(), RankingData::PointReward8103{}, false);
        }
    };
    unclaimedFlag = false;
    // Starts with no rows; createList sets the real number when the ranking data arrives.
    grid->Set(0);
    listen(true);
}

void LimitedEventRewardList::listen(bool on)
{
    LimitedEventPanel* parent = parentPanel.Get();
    if (!parent) {
        return;
    }
    const auto listener = ActionPropaty<int>::ListenerType::Bind(this, &LimitedEventRewardList::createList);
    // Removing first keeps a single registration: Initialize and OnEnable both call listen(true),
    // and without this createList could run twice for one answer.
    parent->RankingDataLoaded().Remove(listener);
    if (on) {
        parent->RankingDataLoaded().Add(listener, true);
    }
}

std::vector<RankingData::PointReward8103> LimitedEventRewardList::getList() const
{
    const LimitedEventPanel* parent = parentPanel.Get();
    // The conditional yields a temporary shared_ptr, which this reference keeps alive to the end
    // of the function, so the answer cannot be freed while it is copied.
    const std::shared_ptr<RankingData>& answer = parent ? parent->RankingData() : nullptr;
    if (!answer || !answer->ListPointRewards()) {
        return {};
    }
    // Sorts a copy, since the answer belongs to the panel and its order must not change under
    // other readers.
    std::vector<RankingData::PointReward8103> sorted = *answer->ListPointRewards();
    // Stable, so rewards with equal needs keep the answer's order: needs 300, 100 (first), 100
    // (second) become 100 (first), 100 (second), 300.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const RankingData::PointReward8103& a, const RankingData::PointReward8103& b) { return a.NeedPoint < b.NeedPoint; });
    return sorted;
}

void LimitedEventRewardList::listUpdate()
{
    std::vector<RankingData::PointReward8103> fresh = getList();
    LightweightGrid* grid = Grid();
    // The four-iterator form also compares the lengths, so a list of 3 against one of 4 is unequal
    // rather than read past its end.
    const bool same = std::equal(list.begin(), list.end(), fresh.begin(), fresh.end(), samePointReward);
    if (same) {
        // Taken over even though the rows match, because ReceivedFlag may have changed and the
        // refreshed rows read it from here.
        list = std::move(fresh);
        // Refreshing in place is enough when the grid already has this many rows; otherwise the
        // code goes on to Set.
        if (grid && grid->Max() == static_cast<int>(list.size())) {
            grid->RefleshNode();
            return;
        }
    }
    unclaimedFlag = false;
    list = std::move(fresh);
    // One reached but unreceived reward is enough to set the flag. An empty list gives false.
    unclaimedFlag = std::any_of(list.begin(), list.end(), [this](const RankingData::PointReward8103& reward) {
        return GetReceiptType(reward) == ReceiptType::Unclaimed;
    });
    if (grid) {
        grid->Set(static_cast<int>(list.size()), 0);
    }
}

// Runs when the panel reports ranking data. It rebuilds the list first, then the claim button,
// then the point label, because the button's state depends on the list and on unclaimedFlag.
void LimitedEventRewardList::createList(int status)
{
    // Cleared before the status is looked at, so a failed load leaves the list empty and the claim
    // button hidden in both branches below.
    list.clear();
    int64_t shown = 0;
    const LimitedEventPanel* parent = parentPanel.Get();
    if (const std::shared_ptr<RankingData>& answer = parent ? parent->RankingData() : nullptr) {
        if (static_cast<LimitedEventPanel::LoadStatus>(status) == LimitedEventPanel::LoadStatus::Ok && answer->ListPointRewards()) {
            listUpdate();
        }
        // Taken from the panel whenever it holds an answer, whatever the status; with no answer
        // the label shows 0.
        shown = playerPoint();
    }
    if (FooterButton* receipt = ReceiptButton()) {
        // During the holding period the button stays visible as long as there are rewards and is
        // greyed when nothing can be claimed. Outside it, the button appears just when a claim is
        // possible, so it can be enabled without a further test.
        if (isHoldingPeriod()) {
            receipt->SetActive(!list.empty());
            receipt->SetEnable(receiptButtonEnable());
        } else {
            receipt->SetActive(receiptButtonEnable() && !list.empty());
            receipt->SetEnable(true);
        }
    }
    if (engine::UILabel* label = PointLabel()) {
        // Two formats are nested: the number goes into PointFormat, and that text becomes the
        // second argument of MissionRewardFormat after the PointsEarned caption.
        label->SetText(StringExt::FormatText(
            SystemTextExt::Text(SystemText::MissionRewardFormat),
            {SystemTextExt::Text(SystemText::PointsEarned),
             StringExt::FormatText(SystemTextExt::Text(SystemText::PointFormat), {LimitedEventPanel::CommaNumber(shown)})}));
    }
}

void LimitedEventRewardList::receiptButtonClick()
{
    // The claim itself is left to the panel. A click while the panel has its buttons disabled is
    // dropped.
    if (LimitedEventPanel* parent = parentPanel.Get(); parent && parent->IsEnableButtons()) {
        parent->ReceiptButtonClick();
    }
}

// Called by a clicked row. It opens the item details through the root, and does nothing while the
// panel's buttons are disabled or no root is found.
void LimitedEventRewardList::SelectedNode(const kingdom::ArticleData& data)
{
    LimitedEventPanel* parent = parentPanel.Get();
    if (!parent || !parent->IsEnableButtons()) {
        return;
    }
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddItemDetailsPanel(data.Id(), data.Type(), data.Count(), std::string(), nullptr, nullptr, nullptr);
    }
}

void LimitedEventRewardList::OnEnable()
{
    if (LightweightGrid* grid = Grid()) {
        grid->ResetScrollViewPosition(0);
    }
    // Before Initialize has stored a panel, listen returns at once, so enabling the tab early does
    // no harm.
    listen(true);
}

void LimitedEventRewardList::OnDisable() { listen(false); }

void LimitedEventRewardList::OnDestroy()
{
    // The listener was bound to this itself, not to a Ref, so it must be taken off before the
    // object goes.
    listen(false);
    if (LightweightGrid* grid = Grid()) {
        grid->onInitializeItem = nullptr;
    }
}

// ---- A reward row ----

void LimitedEventRewardListCell::ReadFields(const nlohmann::ordered_json& fields)
{
    engine::Fields::Read(fields, "icon", iconPath);
    engine::Fields::Read(fields, "checkMark", checkMarkPath);
    engine::Fields::Read(fields, "nameLabel", nameLabelPath);
    engine::Fields::Read(fields, "pointLabel", pointLabelPath);
    engine::Fields::Read(fields, "nodeBg", nodeBgPath);
    engine::Fields::Read(fields, "nodeButton", nodeButtonPath);
}

engine::GameObject* LimitedEventRewardListCell::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UITexture* LimitedEventRewardListCell::Icon() const
{
    engine::GameObject* o = child(iconPath);
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}
engine::UISprite* LimitedEventRewardListCell::CheckMark() const
{
    engine::GameObject* o = child(checkMarkPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}
engine::UILabel* LimitedEventRewardListCell::NameLabel() const
{
    engine::GameObject* o = child(nameLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UILabel* LimitedEventRewardListCell::PointLabel() const
{
    engine::GameObject* o = child(pointLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
engine::UISprite* LimitedEventRewardListCell::NodeBg() const
{
    engine::GameObject* o = child(nodeBgPath);
    return o ? o->GetComponent<engine::UISprite>() : nullptr;
}
engine::UIButton* LimitedEventRewardListCell::NodeButton() const
{
    engine::GameObject* o = child(nodeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void LimitedEventRewardListCell::Initialize(AbstractPanel* owner, LimitedEventRewardList* parent, uint32_t /*point*/,
                                            const RankingData::PointReward8103& data, bool hide)
{
    // Rows are reused, so this must overwrite everything the last reward left. The point argument
    // is ignored: the state comes from the parent's GetReceiptType, which reads the panel's
    // points.
    panel = owner;
    parentPanel = parent;
    // Reset to id 0 before any early return, so that a hidden or incomplete row does not open the
    // details of its former reward; onClick ignores id 0.
    articleData = kingdom::ArticleData(ArticleType::Item, 0, 0);
    // The button is bound once per row, not once per reward, because onClick reads the current
    // articleData. If the button is missing, bound stays false and the next call tries again.
    if (!bound) {
        if (engine::UIButton* button = NodeButton()) {
            const engine::Ref<LimitedEventRewardListCell> self(this);
            WidgetUtility::SetButtonEvent(button, [self] {
                if (LimitedEventRewardListCell* cell = self.Get()) {
                    cell->onClick();
                }
            });
            bound = true;
        }
    }
    // Despite the name, true means the row is filled and false that its children are hidden.
    if (!hide) {
        for (engine::GameObject* c : GetGameObject().Children()) {
            c->SetActive(false);
        }
        return;
    }
    engine::UILabel* name = NameLabel();
    engine::UILabel* point = PointLabel();
    engine::UISprite* check = CheckMark();
    engine::UISprite* bg = NodeBg();
    if (!Icon() || !check || !name || !point || !bg || !NodeButton()) {
        return;
    }
    // Has to come before the check mark is set below: this loop shows every child and would turn
    // the mark on again.
    for (engine::GameObject* c : GetGameObject().Children()) {
        c->SetActive(true);
    }
    const LimitedEventRewardList::ReceiptType state =
        parent ? parent->GetReceiptType(data) : LimitedEventRewardList::ReceiptType::Excluded;
    point->SetColor(state == LimitedEventRewardList::ReceiptType::Unclaimed ? AbstractRoot::WarningTextColor
                                                                            : AbstractRoot::DefaultTextColor);
    check->GetGameObject().SetActive(state == LimitedEventRewardList::ReceiptType::Receipt);
    point->SetText(std::to_string(data.NeedPoint));
    if (const std::optional<int32_t> size = parent ? parent->NodeSize() : std::nullopt) {
        bg->SetWidth(*size);
    }
    // The type names are compared exactly, including case; anything else ends in clearArticle.
    if (data.Type == "Item" || data.Type == "Weapon" || data.Type == "Skill") {
        const ArticleType type = data.Type == "Item" ? ArticleType::Item : data.Type == "Weapon" ? ArticleType::Weapon : ArticleType::Skill;
        articleData = kingdom::ArticleData(type, data.What, data.Count);
        articleDataDraw(articleData);
    } else if (data.Type == "Money") {
        // What becomes the id here too, so money with a What of 0 shows its amount but does not
        // react to a click.
        articleData = kingdom::ArticleData(ArticleType::Money, data.What, data.Count);
        articleDataMoneyDraw(articleData);
    } else {
        // A reward of no known kind: a reused row must not go on showing the reward it had.
        clearArticle();
    }
}

void LimitedEventRewardListCell::IconLoadCancel()
{
    if (iconLoadInfo) {
        // Set on the shared object before the pointer is dropped, so that whoever else still holds
        // it can see the cancel.
        iconLoadInfo->Cancel = true;
        iconLoadInfo = nullptr;
    }
}

void LimitedEventRewardListCell::articleDataDraw(const kingdom::ArticleData& article)
{
    // The earlier load is cancelled before a new one starts, or a late icon of the former reward
    // could land in this reused row.
    IconLoadCancel();
    iconLoadInfo = UiUtility::ArticleIcon(this, Icon(), article, true);
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(article.Name().value_or(""));
    }
}

void LimitedEventRewardListCell::articleDataMoneyDraw(const kingdom::ArticleData& article)
{
    IconLoadCancel();
    // Money is drawn with the icon of the empty article, and the name label carries the formatted
    // amount instead of an article name.
    iconLoadInfo = UiUtility::ArticleIcon(this, Icon(), kingdom::ArticleData::None(), true);
    if (engine::UILabel* name = NameLabel()) {
        name->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::MoneyFormat), {LimitedEventPanel::CommaNumber(article.Count())}));
    }
}

void LimitedEventRewardListCell::clearArticle()
{
    IconLoadCancel();
    iconLoadInfo = UiUtility::ArticleIcon(this, Icon(), kingdom::ArticleData::None(), true);
    if (engine::UILabel* name = NameLabel()) {
        name->SetText("");
    }
}

void LimitedEventRewardListCell::onClick()
{
    LimitedEventRewardList* parent = parentPanel.Get();
    if (!parent || articleData.Id() == 0) {
        return;
    }
    parent->SelectedNode(articleData);
}

void LimitedEventRewardListCell::OnDestroy()
{
    // Cancels a load still under way and unbinds the button, so that neither goes on working for a
    // destroyed row.
    IconLoadCancel();
    if (engine::UIButton* button = NodeButton()) {
        WidgetUtility::SetButtonEvent(button, nullptr);
    }
}

} // namespace kingdom
