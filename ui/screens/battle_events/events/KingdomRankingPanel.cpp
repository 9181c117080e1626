// KingdomRankingPanel: the tabs and their pop-ups, the ranked rows with shared ranks, the jump buttons and the rows' texts; the root's opener.
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "core/util/WidgetUtility.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UIWidget.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/lists/JoyPad.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/RankingOrder.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows a ranking of citizens by money or by job, school or explore points, with one tab for each.
// currentTab, filterType and sortType describe the view; createCellList turns them into allHumans
// and playerIndex and tells the grid how many rows there are. The grid then calls back into
// nodeInitialize, which fills a cell from allHumans by index. initFlag holds createCellList back
// until Initialize has set up the grid. Callbacks keep a reference that they check before use, so
// a call after the panel is gone does nothing.
void KingdomRankingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "microWindow", microWindowPath);
    engine::Fields::Read(fields, "grid", gridPath);
    engine::Fields::Read(fields, "scrollView", scrollViewPath);
    engine::Fields::Read(fields, "node", nodePath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "TopButton", topButtonPath);
    engine::Fields::Read(fields, "MyselfButton", myselfButtonPath);
    engine::Fields::Read(fields, "filterPullDown", filterPullDownPath);
    engine::Fields::Read(fields, "sortPullDown", sortPullDownPath);
    engine::Fields::Read(fields, "filterObject", filterObjectPath);
}

bool KingdomRankingPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<KingdomRankingPanel> table{
        {"Tab1ButtonClick", [](KingdomRankingPanel& p, const std::any&) { p.Tab1ButtonClick(); }},
        {"Tab2ButtonClick", [](KingdomRankingPanel& p, const std::any&) { p.Tab2ButtonClick(); }},
        {"Tab3ButtonClick", [](KingdomRankingPanel& p, const std::any&) { p.Tab3ButtonClick(); }},
        {"Tab4ButtonClick", [](KingdomRankingPanel& p, const std::any&) { p.Tab4ButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

template <class T>
T* KingdomRankingPanel::part(const std::string& path) const
{
    // Gives null for an empty path, a missing child or a child without the component, so callers
    // have to check the result.
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

LightweightGrid* KingdomRankingPanel::Grid() const { return part<LightweightGrid>(gridPath); }
engine::UILabel* KingdomRankingPanel::MessageLabel() const { return part<engine::UILabel>(messageLabelPath); }
engine::UILabel* KingdomRankingPanel::MicroWindow() const { return part<engine::UILabel>(microWindowPath); }
engine::UIPopupList* KingdomRankingPanel::FilterPullDown() const { return part<engine::UIPopupList>(filterPullDownPath); }
engine::UIPopupList* KingdomRankingPanel::SortPullDown() const { return part<engine::UIPopupList>(sortPullDownPath); }
engine::GameObject* KingdomRankingPanel::FilterObject() const
{
    return filterObjectPath.empty() ? nullptr : GetGameObject().FindChild(filterObjectPath);
}

void KingdomRankingPanel::Initialize(Tab tab)
{
    engine::UILabel* micro = MicroWindow();
    LightweightGrid* grid = Grid();
    engine::UIButton* top = part<engine::UIButton>(topButtonPath);
    engine::UIButton* myself = part<engine::UIButton>(myselfButtonPath);
    // These parts are required, and the check comes before any change: if one is absent, no pause
    // is taken and initFlag stays unset. The pop-ups, the scroll view, the row template and the
    // filter object are optional.
    if (!micro || !MessageLabel() || !grid || !top || !myself) {
        return;
    }
    addCommonParts(SystemTextExt::GetText(SystemText::TitleKingdomRanking), true, true);
    micro->SetText(SystemTextExt::Text(SystemText::DungeonPartyMakeNoCell));
    initialize();
    pause.Hold(WorldData::PauseMode::Ranking);

    const engine::Ref<KingdomRankingPanel> self(this);
    // Makes the callback for one filter entry. The filter and the reference are captured by value
    // because the callback is run long after Initialize has returned.
    auto rebuildWith = [self](FilterType filter) {
        return [self, filter] {
            if (KingdomRankingPanel* p = self.Get()) {
                p->filterType = filter;
                p->createCellList();
            }
        };
    };
    filterPop = JoyPad::Popup::Create(
        FilterPullDown(), {{SystemTextExt::Text(SystemText::TotalRanking), "", rebuildWith(FilterType::Total)},
                           {SystemTextExt::Text(SystemText::YearlyRanking), "", rebuildWith(FilterType::Year)}});
    // Even if selecting the entry runs its callback, no list is built here, since createCellList
    // returns while initFlag is unset.
    if (JoyPad::Popup* pop = filterPop.Get()) {
        pop->SetIndex(SystemTextExt::Text(SystemText::TotalRanking));
    }
    // Created empty, because its labels depend on the tab. It must exist before changeTab, which
    // fills it through setMoneySort or setPointSort.
    sortPop = JoyPad::Popup::Create(SortPullDown(), {});

    // No rebuild is asked for, as the grid has neither its row callback nor its template yet. The
    // first build follows further down.
    changeTab(tab, false);

    // The grid's rows come from the row template, which stays hidden itself.
    if (engine::UIScrollView* view = part<engine::UIScrollView>(scrollViewPath)) {
        grid->scrollView = view;
    }
    grid->widget = grid->GetGameObject().GetComponent<engine::UIWidget>();
    grid->NonItemMessage = micro;
    if (engine::GameObject* node = nodePath.empty() ? nullptr : GetGameObject().FindChild(nodePath)) {
        grid->SetNodeObject(node);
        node->SetActive(false);
        // The cell size is taken from the template's widget; without one the grid keeps the size
        // it has.
        if (const auto* size = node->GetComponent<engine::UIWidget>()) {
            grid->SetCellSize(size->Width(), size->Height());
        }
    }
    // Has to be in place before the first createCellList, because the grid fills its rows through
    // it.
    grid->onInitializeItem = [self](engine::GameObject* node, int index) {
        if (KingdomRankingPanel* p = self.Get()) {
            p->nodeInitialize(node, index);
        }
    };
    // From here on createCellList does its work, so the grid must be fully set up above this line.
    initFlag = true;
    createCellList();

    WidgetUtility::SetButtonEvent(top, [self] {
        if (KingdomRankingPanel* p = self.Get()) {
            p->TopButtonClick();
        }
    });
    WidgetUtility::SetButtonEvent(myself, [self] {
        if (KingdomRankingPanel* p = self.Get()) {
            p->MyselfButtonClick();
        }
    });
}

void KingdomRankingPanel::TopButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    if (LightweightGrid* grid = Grid()) {
        // Index 0 is the first row of the current order: the highest value when descending, the
        // lowest when ascending.
        grid->ResetScrollViewPosition(0);
    }
}

void KingdomRankingPanel::MyselfButtonClick()
{
    if (!isEnableButtons()) {
        return;
    }
    playSE("se_ok");
    if (LightweightGrid* grid = Grid()) {
        // playerIndex refers to the order on screen, after any reversal. When the player is not in
        // the list, such as a child on the job tab, it is 0 and the button leads to the top.
        grid->ResetScrollViewPosition(playerIndex);
    }
}

void KingdomRankingPanel::changeTab(Tab tab, bool isReflesh)
{
    // Choosing the tab already shown changes nothing and plays no sound.
    if (tab == currentTab) {
        return;
    }
    currentTab = tab;
    if (ToggleController* toggles = toggleController()) {
        // Toggles count from 0 and tabs from 1, so the tab with value 1 lights toggle 0.
        toggles->SetActiveToggle(static_cast<int>(tab) - 1);
    }
    SystemText message = SystemText::None;
    switch (tab) {
    case Tab::Money: message = SystemText::KingdomRankingMoney; break;
    case Tab::JobPoint: message = SystemText::KingdomRankingJobPoint; break;
    case Tab::SchoolPoint: message = SystemText::KingdomRankingSchoolPoint; break;
    case Tab::ExplorePoint: message = SystemText::KingdomRankingExplorePoint; break;
    case Tab::None: break;
    }
    if (engine::UILabel* label = MessageLabel(); label && message != SystemText::None) {
        label->SetText(SystemTextExt::Text(message));
    }
    if (engine::GameObject* filter = FilterObject()) {
        // Money has no yearly figure in getUnit1Value, so the choice between total and year is
        // hidden on that tab. The chosen filter is kept for the point tabs.
        filter->SetActive(tab != Tab::Money && tab != Tab::None);
    }
    // The order entries are worded differently for money and for points, so the pop-up is refilled
    // on each change of tab.
    if (tab == Tab::Money) {
        setMoneySort();
    } else if (tab != Tab::None) {
        setPointSort();
    }
    // Initialize passes false because its grid is not ready at that time; the sound below is
    // played in either case.
    if (isReflesh) {
        createCellList();
    }
    playSE("se_tab");
}

namespace {

// The two entries of the order pop-up; each sets its order and rebuilds.
void fillKingdomSortPopup(JoyPad::Popup* pop, const engine::Ref<KingdomRankingPanel>& self,
                          std::function<void(KingdomRankingPanel&, KingdomRankingPanel::SortType)> apply,
                          SystemText descending, SystemText ascending)
{
    if (!pop) {
        return;
    }
    // Removes the entries of the previous tab, which would otherwise remain beside the new ones.
    pop->Clear();
    auto entry = [&](SystemText label, KingdomRankingPanel::SortType type) {
        // The inner callback copies all it needs, since the pop-up keeps it after this function
        // has ended. The outer lambda may capture by reference because it is called only here.
        pop->Add({SystemTextExt::Text(label), "", [self, apply, type] {
                      if (KingdomRankingPanel* p = self.Get()) {
                          apply(*p, type);
                      }
                  }});
    };
    entry(descending, KingdomRankingPanel::SortType::Descending);
    entry(ascending, KingdomRankingPanel::SortType::Ascending);
    // The selection is made by text, so the entry has to be added first and under the same label.
    pop->SetIndex(SystemTextExt::Text(descending));
}

} // namespace

void KingdomRankingPanel::setMoneySort()
{
    // Differs from setPointSort only in the two labels; both set sortType and rebuild the list.
    fillKingdomSortPopup(
        sortPop.Get(), engine::Ref<KingdomRankingPanel>(this),
        [](KingdomRankingPanel& p, SortType type) {
            p.sortType = type;
            p.createCellList();
        },
        SystemText::SortMoneyDescending, SystemText::SortMoneyAscending);
}

void KingdomRankingPanel::setPointSort()
{
    fillKingdomSortPopup(
        sortPop.Get(), engine::Ref<KingdomRankingPanel>(this),
        [](KingdomRankingPanel& p, SortType type) {
            p.sortType = type;
            p.createCellList();
        },
        SystemText::SortPointDescending, SystemText::SortPointAscending);
}

int32_t KingdomRankingPanel::getUnit1Value(const HumanData& human) const
{
    // Only the point tabs look at the filter; money has a single figure whichever filter is set.
    const bool year = filterType == FilterType::Year;
    switch (currentTab) {
    case Tab::Money: return human.Money();
    case Tab::JobPoint: return year ? human.JobPointLocal() : human.JobPointTotal();
    case Tab::SchoolPoint: return year ? human.SchoolPointLocal() : human.SchoolPointTotal();
    case Tab::ExplorePoint: return year ? human.ExplorePointLocal() : human.ExplorePointTotal();
    case Tab::None: break;
    }
    return 0;
}

void KingdomRankingPanel::createCellList()
{
    // Calls made before the grid is ready, for instance from a pop-up, end here.
    if (!initFlag) {
        return;
    }
    std::vector<std::pair<std::shared_ptr<HumanData>, int32_t>> ranked;
    for (const std::shared_ptr<HumanData>& human : WorldData::GetHumans()) {
        // The job tab lists only adults and the school tab only students; money and explore points
        // take every citizen. Null entries are dropped, so each row in allHumans has a target.
        if (!human || (currentTab == Tab::JobPoint && !human->IsAdult()) ||
            (currentTab == Tab::SchoolPoint && !human->IsStudent())) {
            continue;
        }
        ranked.emplace_back(human, getUnit1Value(*human));
    }
    // The stable sort keeps citizens with equal values in the order in which WorldData lists them,
    // so a rebuild with unchanged data does not shuffle them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // Ranks are taken from the descending order, before any reversal, so that rank 1 stays with
    // the highest value. Values 500, 300, 300, 100 get 1, 2, 2, 4 and read 4, 2, 2, 1 when
    // ascending.
    const std::vector<int32_t> ranks = CompetitionRanks(ranked, [](const auto& row) { return row.second; });
    allHumans.clear();
    // Cleared on each rebuild, because the player may have been in the last tab's list and not be
    // in this one.
    playerIndex = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        allHumans.emplace_back(ranked[i].first, ranked[i].second, ranks[i]);
    }
    if (sortType == SortType::Ascending) {
        std::reverse(allHumans.begin(), allHumans.end());
    }
    // The search runs after the reversal, since the index must match the rows as the grid shows
    // them.
    const HumanData* player = WorldData::PlayerData();
    for (size_t i = 0; i < allHumans.size(); ++i) {
        if (allHumans[i].Target.get() == player) {
            playerIndex = static_cast<int32_t>(i);
        }
    }
    if (LightweightGrid* grid = Grid()) {
        // The grid is given only the row count and the player's index; the contents come from
        // allHumans through nodeInitialize, so that list has to be complete before this call.
        grid->Set(static_cast<int>(allHumans.size()), playerIndex);
    }
}

void KingdomRankingPanel::nodeInitialize(engine::GameObject* node, int index)
{
    KingdomRankingCell* cell = node ? node->GetComponent<KingdomRankingCell>() : nullptr;
    if (!cell) {
        return;
    }
    // An index outside the list goes to the other branch, where a null citizen blanks the cell
    // instead of leaving an earlier row's text in it.
    if (index >= 0 && static_cast<size_t>(index) < allHumans.size()) {
        const HumanCellData& row = allHumans[static_cast<size_t>(index)];
        cell->Initialize(this, row.Target, row.Now1, row.Rank, filterType);
    } else {
        cell->Initialize(this, nullptr, 0, 0, FilterType::Total);
    }
}

void KingdomRankingPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (LightweightGrid* grid = Grid()) {
        // Taken away before the base class closes the panel, so the grid can no longer ask it for
        // rows.
        grid->onInitializeItem = nullptr;
    }
    pause.Release();
    AbstractPanel::Close();
}

void KingdomRankingPanel::OnDestroy()
{
    // Gives the pause back when the panel is destroyed without having been closed.
    pause.Release();
    AbstractPanel::OnDestroy();
}

// ---- KingdomRankingCell ----

void KingdomRankingCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "RankLabel", rankLabelPath);
    engine::Fields::Read(fields, "NameLabel", nameLabelPath);
    engine::Fields::Read(fields, "Unit1NameLabel", unit1NameLabelPath);
    engine::Fields::Read(fields, "Unit1NumLabel", unit1NumLabelPath);
    engine::Fields::Read(fields, "NodeButton", nodeButtonPath);
}

engine::UILabel* KingdomRankingCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* KingdomRankingCell::RankLabel() const { return label(rankLabelPath); }
engine::UILabel* KingdomRankingCell::NameLabel() const { return label(nameLabelPath); }
engine::UILabel* KingdomRankingCell::Unit1NameLabel() const { return label(unit1NameLabelPath); }
engine::UILabel* KingdomRankingCell::Unit1NumLabel() const { return label(unit1NumLabelPath); }
engine::UIButton* KingdomRankingCell::NodeButton() const
{
    engine::GameObject* o = nodeButtonPath.empty() ? nullptr : GetGameObject().FindChild(nodeButtonPath);
    return o ? o->GetComponent<engine::UIButton>() : nullptr;
}

void KingdomRankingCell::Initialize(KingdomRankingPanel* panel, std::shared_ptr<HumanData> human, int32_t unit1Num,
                                    int32_t rank, KingdomRankingPanel::FilterType filterType)
{
    if (!human) {
        // Hides the children and not the cell's own object, which therefore stays active in the
        // grid.
        for (engine::GameObject* child : GetGameObject().Children()) {
            child->SetActive(false);
        }
        return;
    }
    engine::UILabel* rankLabel = RankLabel();
    engine::UILabel* nameLabel = NameLabel();
    engine::UILabel* unitName = Unit1NameLabel();
    engine::UILabel* unitNum = Unit1NumLabel();
    engine::UIButton* button = NodeButton();
    // All five parts are checked before the first change, so an incomplete cell is left as it was
    // and not half filled.
    if (!rankLabel || !nameLabel || !unitName || !unitNum || !button) {
        return;
    }
    // The same cell may have been blanked by an earlier call with no citizen, so its children have
    // to be shown again.
    for (engine::GameObject* child : GetGameObject().Children()) {
        child->SetActive(true);
    }
    parentPanel = panel;
    humanData = std::move(human);
    const bool isPlayer = humanData.get() == WorldData::PlayerData();
    // White is set explicitly for other citizens, so a cell that showed the player before loses
    // its highlight.
    WidgetUtility::ButtonChangeColor(&button->GetGameObject(),
                                     isPlayer ? AbstractRoot::SelectedCellColor : engine::Color::White(), false);
    rankLabel->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::RankFormat), {EngineUtility::CommaNumber3(rank)}));
    nameLabel->SetText(humanData->AutoNameLong().value_or(""));
    // Without a panel the tab counts as None, and the heading is then just the text for the year
    // or the total.
    const KingdomRankingPanel::Tab tab = panel ? panel->CurrentTab() : KingdomRankingPanel::Tab::None;
    if (tab == KingdomRankingPanel::Tab::Money) {
        unitName->SetText(SystemTextExt::Text(SystemText::Earnings));
    } else {
        // The heading is put together from two texts: the year filter on the job tab gives the
        // PointLocal text followed by the JobPoint text.
        std::string text = SystemTextExt::Text(filterType == KingdomRankingPanel::FilterType::Year ? SystemText::PointLocal
                                                                                                   : SystemText::PointTotal);
        switch (tab) {
        case KingdomRankingPanel::Tab::JobPoint: text += SystemTextExt::Text(SystemText::JobPoint); break;
        case KingdomRankingPanel::Tab::SchoolPoint: text += SystemTextExt::Text(SystemText::SchoolPoint); break;
        case KingdomRankingPanel::Tab::ExplorePoint: text += SystemTextExt::Text(SystemText::ExplorePoint); break;
        default: break;
        }
        unitName->SetText(text);
    }
    // The number was read when the list was built, so it matches the rank beside it even if the
    // citizen's points have changed since.
    unitNum->SetText(EngineUtility::CommaNumber3(unit1Num));
}

engine::GameObject* AbstractRoot::AddKingdomRankingPanel(KingdomRankingPanel::Tab tab)
{
    return AddPlainPanel<KingdomRankingPanel>("KingdomRankingPanel", tab);
}

} // namespace kingdom
