// MissionListPanel: the order pull-down, the due missions' announcement, the ordered cells, the details and the closing clean-up; the root's opener.
#include "ui/screens/items_shops/missions/MissionListPanel.h"

#include <algorithm>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/MissionListCell.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lists the player's missions in a chosen order and keeps a pause on the world while it is open.
// Initialize settles the order, starts the due system missions and only then builds the cells, so
// the new ones appear at once. Rebuilding goes through createCellList, which takes a freshly
// ordered copy of the player's list and reuses existing cells. A tapped cell comes back through
// SelectCell, whose details panel answers by callbacks. Close releases the pause and drops expired
// missions. This array sets the order of the pull-down's entries, and the first one is selected at
// opening.
constexpr MissionListPanel::pullDownCategory missionListOrders[] = {
    MissionListPanel::pullDownCategory::OrderNew, MissionListPanel::pullDownCategory::OrderOld,
    MissionListPanel::pullDownCategory::FinishFast, MissionListPanel::pullDownCategory::FinishSlow};

// Fewest days first, missions without a limit last.
bool finishFastSortFunc(const QuestData::Current& a, const QuestData::Current& b)
{
    // When just one of the two has no limit, it goes last: a with 5 days against an unlimited b
    // gives true, the reverse gives false. Two unlimited missions end in false both ways, so they
    // count as equal and stable_sort keeps their stored order.
    if (a.Unlimited() != b.Unlimited()) {
        return b.Unlimited();
    }
    return !a.Unlimited() && a.LeftDay() < b.LeftDay();
}

// Missions without a limit first, then most days first.
bool finishSlowSortFunc(const QuestData::Current& a, const QuestData::Current& b)
{
    if (a.Unlimited() != b.Unlimited()) {
        return a.Unlimited();
    }
    // Days are compared only when both have a limit: 5 days against 1 gives true, so the longer
    // one comes first.
    return !a.Unlimited() && a.LeftDay() > b.LeftDay();
}

} // namespace

void MissionListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PullDown", pullDownPath);
}

bool MissionListPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MissionListPanel> table{
        {"UpdateButtonClick", [](MissionListPanel& p, const std::any&) { p.UpdateButtonClick(); }},
        {"OnValueChangePullDown", [](MissionListPanel& p, const std::any&) { p.OnValueChangePullDown(); }},
        {"PullDownButtonClick", [](MissionListPanel& p, const std::any&) { p.PullDownButtonClick(); }},
        {"updateScrollViewPosition", [](MissionListPanel& p, const std::any&) { p.updateScrollViewPosition(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UIPopupList* MissionListPanel::PullDown() const
{
    engine::GameObject* o = pullDownPath.empty() ? nullptr : GetGameObject().FindChild(pullDownPath);
    return o ? o->GetComponent<engine::UIPopupList>() : nullptr;
}

MissionListCell* MissionListPanel::Cell(int index) const
{
    engine::GameObject* o = getCell(index);
    return o ? o->GetComponent<MissionListCell>() : nullptr;
}

std::string MissionListPanel::getPullDownText(pullDownCategory category)
{
    const auto value = static_cast<int32_t>(category);
    if (value < 0 || value > 3) {
        return std::string();
    }
    // The text is found by offset: FinishSlow is 3, so it takes the third id after
    // MissionSortOrderNew. The four ids must stay consecutive and in the enum's order.
    return SystemTextExt::Text(static_cast<SystemText>(static_cast<int32_t>(SystemText::MissionSortOrderNew) + value));
}

void MissionListPanel::Initialize(CloseDelegate closeDelegate)
{
    pause.Hold(WorldData::PauseMode::Mission);
    SetCloseDelegate(std::move(closeDelegate));
    initializePullDown();
    addCommonParts(SystemTextExt::Text(SystemText::TitleMission), true, true);
    setNoCellLabelText(SystemTextExt::Text(SystemText::MissionListNoCell));
    initialize();
    UpdateNewSystemQuest(false);
    RefleshCellList();
}

void MissionListPanel::initializePullDown()
{
    engine::UIPopupList* pullDown = PullDown();
    if (!pullDown) {
        return;
    }
    pullDown->Clear();
    for (pullDownCategory category : missionListOrders) {
        pullDown->AddItem(getPullDownText(category));
    }
    if (!pullDown->Items().empty()) {
        pullDown->SetValue(pullDown->Items().front());
    }
    updatePullDownValue();
}

// Maps the shown text back to a category by comparing it with each order's text, so the four texts
// must differ from each other. A text that matches none leaves the previous order in force.
void MissionListPanel::updatePullDownValue()
{
    const engine::UIPopupList* pullDown = PullDown();
    if (!pullDown || !pullDown->Value()) {
        return;
    }
    for (pullDownCategory category : missionListOrders) {
        if (getPullDownText(category) == *pullDown->Value()) {
            pullDownValue = category;
            return;
        }
    }
}

std::vector<QuestData::Current> MissionListPanel::OrderQuests(const std::vector<QuestData::Current>& stored,
                                                              pullDownCategory order)
{
    std::vector<QuestData::Current> list = stored;
    switch (order) {
    case pullDownCategory::OrderNew: std::reverse(list.begin(), list.end()); break;
    case pullDownCategory::FinishFast: std::stable_sort(list.begin(), list.end(), finishFastSortFunc); break;
    case pullDownCategory::FinishSlow: std::stable_sort(list.begin(), list.end(), finishSlowSortFunc); break;
    // OrderOld lands here: the stored list is already oldest first.
    default: break;
    }
    return list;
}

std::vector<QuestData::Current> MissionListPanel::getQuests() const
{
    const HumanData* player = WorldData::PlayerData();
    const auto* stored = player ? player->ListCurrentQuest() : nullptr;
    if (!stored || !*stored) {
        return {};
    }
    return OrderQuests(**stored, pullDownValue);
}

// count is both the number of rows filled and the index of the next cell to use. It advances only
// when a cell was filled, so a skipped mission with id 0 leaves no gap. With 5 old cells and 3
// missions, cells 0 to 2 are refilled and removeOverCells(3) deals with the rest.
void MissionListPanel::createCellList()
{
    int count = 0;
    for (const QuestData::Current& quest : getQuests()) {
        if (quest.QuestID() == 0) {
            continue;
        }
        engine::GameObject* object = getCell(count);
        if (!object) {
            object = createCell();
        }
        if (MissionListCell* cell = object ? object->GetComponent<MissionListCell>() : nullptr) {
            cell->Initialize(this, quest);
            ++count;
        }
    }
    removeOverCells(count);
    setNoCellLabelActive(count == 0);
}

void MissionListPanel::RefleshCellList()
{
    createCellList();
    // The call comes back by name through HandleMessage, so this string must match the entry in
    // the table.
    Invoke("updateScrollViewPosition", 0.01f);
}

void MissionListPanel::showMessage(std::string message)
{
    if (AbstractRoot* root = AbstractRoot::Find()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, std::move(message),
                            AlertPanel::ButtonParam("OK", &GetGameObject(), std::string("alertOKButtonClick"), true,
                                                    AtlasImage::button_foot_green, false, true),
                            std::nullopt, true);
    }
}

bool MissionListPanel::UpdateNewSystemQuest(bool tellNone)
{
    // The result is the number begun: 2 puts "2" into the text and returns true, which makes
    // UpdateButtonClick rebuild the rows. With 0 the opening stays silent, while the update button
    // passes tellNone to get an answer.
    const int32_t begun = QuestData::StartNewSystemQuest(WorldData::PlayerData());
    if (begun >= 1) {
        showMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::DailyBegMission), {std::to_string(begun)}));
        return true;
    }
    if (tellNone) {
        showMessage(SystemTextExt::Text(SystemText::MissionNoUpdate));
    }
    return false;
}

void MissionListPanel::UpdateButtonClick()
{
    playSE("se_ok");
    if (UpdateNewSystemQuest(true)) {
        createCellList();
        refleshScrollView();
    }
}

void MissionListPanel::OnValueChangePullDown()
{
    // Setting the first value in initializePullDown already raises a change. It is swallowed here;
    // otherwise opening would sound like a player's choice and rebuild the list once more.
    if (isFirstValueChangePullDown) {
        isFirstValueChangePullDown = false;
        return;
    }
    updatePullDownValue();
    RefleshCellList();
    playSE("se_input");
}

void MissionListPanel::PullDownButtonClick() { playSE("se_node"); }

void MissionListPanel::SelectCell(MissionListCell* cell)
{
    const QuestData::Current* quest = cell ? cell->Quest() : nullptr;
    AbstractRoot* root = AbstractRoot::Find();
    if (!quest || !root) {
        return;
    }
    // The callbacks may run after this panel is gone, so they hold a Ref and then do nothing.
    engine::Ref<MissionListPanel> self(this);
    root->AddMissionDetailsPanel(
        *quest, true,
        [self] {
            if (MissionListPanel* p = self.Get()) {
                p->reportFinished();
            }
        },
        [self] {
            if (MissionListPanel* p = self.Get()) {
                p->startAutoMove();
            }
        },
        nullptr, false);
}

// Rebuilds the rows before saving, because the details panel has changed the player's missions, by
// a report or by giving one up.
void MissionListPanel::reportFinished()
{
    RefleshCellList();
    WorldData::SavePC(false, true);
}

void MissionListPanel::startAutoMove() { Close(); }

void MissionListPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    if (HumanData* player = WorldData::PlayerData()) {
        // Expired missions go only now, so they stay visible as overdue while the list is open.
        player->CancelDailyQuest();
    }
    AbstractListPanel::Close();
}

engine::GameObject* AbstractRoot::AddMissionListPanel(AbstractPanel::CloseDelegate closed)
{
    return AddPlainPanel<MissionListPanel>("MissionListPanel", std::move(closed));
}

} // namespace kingdom
