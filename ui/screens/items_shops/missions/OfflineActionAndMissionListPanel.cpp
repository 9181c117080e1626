// OfflineActionAndMissionListPanel: opening and closing the caravan counter, its tabs and its enabled state; the root's opener.
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/EngineUtility.h"
#include "core/util/StringExt.h"
#include "economy/ShopData.h"
#include "master/MasterLocalNotice.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/OfflineList.h"
#include "ui/screens/items_shops/missions/ShopMissionList.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the caravan counter from opening to closing on two observable values: run, which exists
// only while the counter is open, and tabNumber, which holds the current tab. Initialize resolves
// the child widgets and registers onRun, which pauses the animals, wires the widgets and registers
// onTab. A tab toggle only writes tabNumber; onTab then shows the caravan list or the mission
// board and has OfflineList rebuild its rows. Close writes false to run, and onRun undoes the
// opening in one place. ReadFields must come before Initialize, since the widgets are found by the
// paths it reads.
template <class T>
T* counterChild(const engine::GameObject& object, const std::string& path)
{
    engine::GameObject* child = path.empty() ? nullptr : object.FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void OfflineActionAndMissionListPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "header", headerPath);
    engine::Fields::Read(fields, "money", moneyPath);
    engine::Fields::Read(fields, "offlineInfo", infoPath);
    engine::Fields::Read(fields, "offlineList", listPath);
    engine::Fields::Read(fields, "missionList", missionPath);
    engine::Fields::Read(fields, "closeButton", closePath);
    engine::Fields::Read(fields, "tabAll", tabAllPath);
    engine::Fields::Read(fields, "tabRecommended", tabRecommendedPath);
    engine::Fields::Read(fields, "tabMission", tabMissionPath);
}

AbstractRoot* OfflineActionAndMissionListPanel::GetRoot() const { return AbstractRoot::Find(); }

// Null until Initialize has found the OfflineList, so onTab and setPanelEnabled check the result
// before switching the object.
engine::GameObject* OfflineActionAndMissionListPanel::ListObject() const
{
    const OfflineList* list = offlineList.Get();
    return list ? &list->GetGameObject() : nullptr;
}

void OfflineActionAndMissionListPanel::Initialize(CloseDelegate closeDelegate)
{
    const engine::GameObject& o = GetGameObject();
    header = counterChild<engine::UILabel>(o, headerPath);
    money = counterChild<engine::UILabel>(o, moneyPath);
    offlineInfo = counterChild<engine::UILabel>(o, infoPath);
    offlineList = counterChild<OfflineList>(o, listPath);
    missionList = missionPath.empty() ? nullptr : o.FindChild(missionPath);
    closeButton = counterChild<engine::UIButton>(o, closePath);
    tabAll = counterChild<engine::UIToggle>(o, tabAllPath);
    tabRecommended = counterChild<engine::UIToggle>(o, tabRecommendedPath);
    tabMission = counterChild<engine::UIToggle>(o, tabMissionPath);
    // One missing child ends the opening before run is created. IsRunning then stays false, Close
    // does nothing, the animals are not paused and the close delegate is not kept.
    if (!header || !money || !offlineInfo || !offlineList || !missionList || !closeButton || !tabAll || !tabRecommended ||
        !tabMission) {
        return;
    }
    // Parked here because onRun(true) takes no delegate of its own; it must be stored before the
    // listener is added below.
    pendingClose = std::move(closeDelegate);
    run = std::make_unique<ActionPropaty<bool>>(true);
    // Adding the listener is what opens the counter: it is called with the current value, true, so
    // the rest of the setup happens inside this call.
    run->Add(ActionPropaty<bool>::ListenerType::Bind(this, &OfflineActionAndMissionListPanel::onRun));
}

void OfflineActionAndMissionListPanel::onRun(bool value)
{
    // The closing half. Dropping run makes any later Close a no-op, and the tab listeners go
    // before the base class closes the panel, so a later tabNumber change no longer reaches onTab.
    // The Shop pause released here is the one taken in the opening half.
    if (!value) {
        if (run) {
            run->RemoveAll();
        }
        run.reset();
        tabNumber.RemoveAll();
        WorldData::ResumeAllAnimals(WorldData::PauseMode::Shop);
        AbstractPanel::Close();
        return;
    }
    SetCloseDelegate(std::move(pendingClose));
    initialize();
    WorldData::PauseAllAnimals(WorldData::PauseMode::Shop);

    header->SetText(SystemTextExt::Text(SystemText::Shop6));
    const HumanData* player = WorldData::PlayerData();
    money->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::HaveMoneyFormat),
                                         {EngineUtility::CommaNumber3(player ? player->Money() : 0)}));
    offlineInfo->SetText(SystemTextExt::Text(SystemText::OfflineActionCaption));

    // The handlers capture a Ref and look the panel up on each call, so a handler that finds no
    // panel does nothing.
    const engine::Ref<OfflineActionAndMissionListPanel> self(this);
    closeButton->OnClick = {engine::WidgetHandler([self] {
        OfflineActionAndMissionListPanel* p = self.Get();
        if (p && p->IsEnableButtons()) {
            playSE("se_cancel");
            p->Close();
        }
    })};
    // Must precede the onTab listener below: registering that one builds the first list at once,
    // and the grid needs its row template and row callback by then.
    offlineList->Initialize(this);
    if (ShopMissionList* board = GetGameObject().GetComponent<ShopMissionList>()) {
        board->Initialized(GetRoot(), this, std::make_shared<ShopData>(6, WorldData::PlayerData()),
                           missionList->GetComponent<WidgetLayout::ViewModel>());
    }

    tabNumber.Add(ActionPropaty<int32_t>::ListenerType::Bind(this, &OfflineActionAndMissionListPanel::onTab));
    const auto bindTab = [self](engine::UIToggle* toggle, TabType tab) {
        const engine::Ref<engine::UIToggle> which(toggle);
        // Only a toggle that is now on writes its tab. Going from All to Mission therefore sets
        // tabNumber to 2, while the All toggle, now off, writes nothing.
        toggle->OnChange = {engine::WidgetHandler([self, which, tab] {
            OfflineActionAndMissionListPanel* p = self.Get();
            const engine::UIToggle* t = which.Get();
            if (p && t && t->Value()) {
                p->tabNumber.SetValue(static_cast<int32_t>(tab));
            }
        })};
    };
    bindTab(tabAll.Get(), TabType::All);
    bindTab(tabRecommended.Get(), TabType::Recommended);
    bindTab(tabMission.Get(), TabType::Mission);

    if (player && player->IsCompletedQuest(99)) {
        if (AbstractRoot* root = GetRoot()) {
            root->AddShopGuidePanel(static_cast<int32_t>(MasterLocalNotice::CategoryType::Shop6));
        }
    }
}

// The list and the mission board are never both shown by this method. All asks for filter 0, which
// keeps every tab number, and Recommended asks for filter 1. A value outside TabType, which
// SetTabNumber lets through, leaves both objects as they were.
void OfflineActionAndMissionListPanel::onTab(int32_t value)
{
    engine::GameObject* list = ListObject();
    engine::GameObject* mission = missionList.Get();
    switch (static_cast<TabType>(value)) {
    case TabType::Mission:
        if (list) {
            list->SetActive(false);
        }
        if (mission) {
            mission->SetActive(true);
        }
        break;
    case TabType::All:
    case TabType::Recommended:
        if (list) {
            list->SetActive(true);
        }
        if (OfflineList* l = offlineList.Get()) {
            l->createOfflineCellList(value == static_cast<int32_t>(TabType::Recommended) ? 1 : 0);
        }
        if (mission) {
            mission->SetActive(false);
        }
        break;
    default:
        break;
    }
}

// Goes through run instead of the base class, so that onRun(false) resumes the animals first. That
// call also resets run, which is why a second Close finds nothing to do.
void OfflineActionAndMissionListPanel::Close()
{
    if (run) {
        run->SetValue(false);
    }
}

// Disabling hides both tab objects but keeps tabNumber. Enabling runs onTab again with that
// unchanged number, which shows the right object and, on a caravan tab, reads the list anew; rows
// added or rewards gained in between are picked up here.
void OfflineActionAndMissionListPanel::setPanelEnabled(bool enabled)
{
    AbstractPanel::setPanelEnabled(enabled);
    if (enabled) {
        tabNumber.FourceExec(tabNumber.Value());
        return;
    }
    if (engine::GameObject* list = ListObject()) {
        list->SetActive(false);
    }
    if (engine::GameObject* mission = missionList.Get()) {
        mission->SetActive(false);
    }
}

// On the mission tab this only shows the board again, because onTab rebuilds the caravan list for
// All and Recommended alone.
void OfflineActionAndMissionListPanel::RefleshList() { tabNumber.FourceExec(tabNumber.Value()); }

engine::GameObject* AbstractRoot::addOfflineActionListPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<OfflineActionAndMissionListPanel>("OfflineActionAndMissionListPanel", std::move(closeDelegate));
}

} // namespace kingdom
