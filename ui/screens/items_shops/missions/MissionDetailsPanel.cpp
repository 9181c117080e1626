// MissionDetailsPanel: the footer by the mission's state, the report with its completion, giving up, ordering an offer and setting off; the root's opener.
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/MissionReportPanel.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows one mission and turns its footer buttons into game actions. Initialize keeps a copy of the
// mission, fills the drawer and picks one footer mode; button and alert messages then arrive by
// name through HandleMessage. Giving up and ordering first ask in an alert, whose answer comes
// back as another message to this panel. The actions run the caller's delegates at most once and
// end in Close, which gives back the world pause.
void MissionDetailsPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "ReportFooterButton", reportPath);
    engine::Fields::Read(fields, "BlockReportFooterButton", blockReportPath);
    engine::Fields::Read(fields, "OrderFooterButton", orderPath);
    engine::Fields::Read(fields, "GiveupButton", giveupPath);
    engine::Fields::Read(fields, "StampObject", stampPath);
}

bool MissionDetailsPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Names are case-sensitive: GiveupButtonClick asks for confirmation, while giveupButtonClick
    // is the alert's Yes and cancels the mission. Names not listed here go on to AbstractPanel.
    static const engine::MessageTable<MissionDetailsPanel> table{
        {"ReportButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.ReportButtonClick(); }},
        {"GiveupButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.GiveupButtonClick(); }},
        {"GoButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.GoButtonClick(); }},
        {"OrderButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.OrderButtonClick(); }},
        {"neverGiveupNoButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.neverGiveupNoButtonClick(); }},
        {"giveupButtonClick", [](MissionDetailsPanel& p, const std::any&) { p.giveupButtonClick(); }},
        {"onOrderButton", [](MissionDetailsPanel& p, const std::any&) { p.onOrderButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path gives null, so a field that was never set reads like a missing object.
engine::GameObject* MissionDetailsPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

QuestInfoDrawer* MissionDetailsPanel::Drawer() const { return GetGameObject().GetComponent<QuestInfoDrawer>(); }

QuestData::Current* MissionDetailsPanel::quest() const
{
    const QuestInfoDrawer* drawer = Drawer();
    return drawer ? drawer->Quest() : nullptr;
}

// The callback is moved out and cleared before it runs, so a call that leads back here finds
// nothing to repeat. The local copy also keeps the callable alive while it runs, and the explicit
// null is needed because a moved-from std::function has an unspecified state.
void MissionDetailsPanel::runOnce(std::function<void()>& callback)
{
    if (callback) {
        auto action = std::move(callback);
        callback = nullptr;
        action();
    }
}

// Takes the close delegate away from the panel before calling it, so the Close() that follows has
// none left to run. Reporting and giving up use this to run it ahead of the mission's change.
void MissionDetailsPanel::runCloseDelegateOnce()
{
    CloseDelegate closed = CloseDelegateRef();
    SetCloseDelegate(nullptr);
    runOnce(closed);
}

void MissionDetailsPanel::Initialize(const QuestData::Current& shown, bool giveupButtonEnable, ReportDelegate report,
                                     AutoMoveDelegate autoMove, CloseDelegate closeDelegate, bool notOrder)
{
    engine::GameObject* order = OrderFooterButton();
    engine::GameObject* reportButton = ReportFooterButton();
    engine::GameObject* blocked = BlockReportFooterButton();
    engine::GameObject* giveup = GiveupButton();
    // All four footers are required. Leaving here comes before the pause is taken, so a panel that
    // was not set up holds no pause.
    if (!order || !reportButton || !blocked || !giveup) {
        return;
    }
    // The copy serves order mode, where quest() is null because nothing has been accepted yet.
    questData = shown;
    QuestInfoDrawer* drawer = Drawer();
    // Opened during an existing mission pause, the panel takes no hold of its own, so closing it
    // does not end a pause that it did not start.
    if (!WorldData::IsMission()) {
        pause.Hold(WorldData::PauseMode::Mission);
    }
    addCommonParts(SystemTextExt::Text(SystemText::TitleMissionDetails), true, true);
    initialize();
    reportDelegate = std::move(report);
    autoMoveDelegate = std::move(autoMove);
    SetCloseDelegate(std::move(closeDelegate));
    if (drawer) {
        drawer->Initialize(WorldData::PlayerData(), shown, notOrder);
    }
    // The order of the tests is the priority, and the drawer must be initialised first because it
    // answers the second one. A mission that is both reportable and cancelable shows Report;
    // Giveup appears only while it cannot be reported yet and the caller allows it.
    if (notOrder) {
        footerMode = FooterMode::Order;
    } else if (drawer && drawer->IsEnableButtonReport()) {
        footerMode = FooterMode::Report;
    } else if (giveupButtonEnable && shown.IsCancelableMission()) {
        footerMode = FooterMode::Giveup;
    } else {
        footerMode = FooterMode::CanNotReport;
    }
    order->SetActive(footerMode == FooterMode::Order);
    reportButton->SetActive(footerMode == FooterMode::Report);
    giveup->SetActive(footerMode == FooterMode::Giveup);
    blocked->SetActive(footerMode == FooterMode::CanNotReport);
    // The stamp is optional, unlike the footers, and shows only while the mission waits for its
    // report.
    if (engine::GameObject* stamp = StampObject()) {
        stamp->SetActive(drawer && drawer->IsWaitReport());
    }
}

void MissionDetailsPanel::Start()
{
    AbstractPanel::Start();
    if (const QuestInfoDrawer* drawer = Drawer(); drawer && drawer->IsWaitReport()) {
        playSE("se_stamp");
    }
}

// Checks again that the mission can be reported, then opens the report panel with a callback that
// completes the mission. The callback closes this panel, so the code after the call uses only
// locals.
void MissionDetailsPanel::ReportButtonClick()
{
    const QuestInfoDrawer* drawer = Drawer();
    AbstractRoot* root = AbstractRoot::Find();
    if (!drawer || !drawer->Quest() || !drawer->IsEnableButtonReport() || !root) {
        return;
    }
    // Read before the callback, which runs the close delegate and completes the mission, so the id
    // does not depend on the drawer's state by then.
    const uint32_t id = drawer->Quest()->QuestID();
    // The callback writes this local by reference and the result is read right after the call, so
    // AddMissionReportPanel has to run the callback before it returns.
    bool paid = false;
    engine::Ref<MissionDetailsPanel> self(this);
    engine::GameObject* reportObject = root->AddMissionReportPanel(questData, [self, id, &paid] {
        MissionDetailsPanel* p = self.Get();
        if (!p) {
            return;
        }
        p->runCloseDelegateOnce();
        HumanData* player = WorldData::PlayerData();
        // True only when completion returned a value; a missing player or an empty result counts
        // as unpaid. The report delegate and Close follow in either case.
        paid = player && player->ExecCompleteQuest(id).has_value();
        runOnce(p->reportDelegate);
        p->Close();
    });
    // A completion that paid nothing has nothing to show: the report goes before its first frame.
    MissionReportPanel* report = reportObject ? reportObject->GetComponent<MissionReportPanel>() : nullptr;
    if (report && !paid) {
        report->Close();
    }
}

void MissionDetailsPanel::GiveupButtonClick()
{
    const QuestData::Current* accepted = quest();
    AbstractRoot* root = AbstractRoot::Find();
    if (!accepted || !accepted->IsCancelableMission() || !root) {
        return;
    }
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), std::string("neverGiveupNoButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), std::string("giveupButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Large, SystemTextExt::Text(SystemText::GiveupConfirm), std::move(buttons),
                        std::nullopt, true);
}

// The id is taken before the close delegate runs. Without an accepted mission it is 0 and nothing
// is cancelled, yet the report delegate still runs and the panel closes.
void MissionDetailsPanel::giveupButtonClick()
{
    const QuestData::Current* accepted = quest();
    const uint32_t id = accepted ? accepted->QuestID() : 0;
    runCloseDelegateOnce();
    if (HumanData* player = WorldData::PlayerData(); player && id != 0) {
        player->CancelQuest(id);
    }
    runOnce(reportDelegate);
    Close();
}

void MissionDetailsPanel::GoButtonClick()
{
    const QuestInfoDrawer* drawer = Drawer();
    if (!drawer) {
        return;
    }
    playSE("se_ok");
    // A known area starts the walk and closes the panel at once. With an unknown one, OpenGoMeet
    // is given a callback and the panel stays open until an item is chosen.
    if (drawer->Area() != AreaName::unknown) {
        if (HumanData* player = WorldData::PlayerData()) {
            player->StartAutoMove(drawer->Area());
        }
        startAutoMove();
        return;
    }
    // The item may be chosen after this panel has gone; the Ref then yields null and the choice is
    // dropped.
    engine::Ref<MissionDetailsPanel> self(this);
    QuestInfoDrawer::OpenGoMeet(drawer->Quest(), [self](const ItemData& item) {
        if (MissionDetailsPanel* p = self.Get()) {
            p->useAutoMoveItem(item);
        }
    });
}

// Looks the mission up again, since time has passed since the button was pressed.
void MissionDetailsPanel::useAutoMoveItem(const ItemData& item)
{
    QuestData::Current* accepted = quest();
    if (!accepted) {
        return;
    }
    QuestInfoDrawer::MeetOwner(accepted, item);
    startAutoMove();
}

// Leaves the close delegate in place for Close(), unlike reporting and giving up, which run it
// first.
void MissionDetailsPanel::startAutoMove()
{
    runOnce(autoMoveDelegate);
    Close();
}

void MissionDetailsPanel::OrderButtonClick()
{
    AbstractRoot* root = AbstractRoot::Find();
    if (!Drawer() || !root) {
        return;
    }
    playSE("se_ok");
    // The row can be null, in which case the question is asked with an empty title. No sends
    // alertCloseButtonClick, which this panel's table lacks, so AbstractPanel handles it.
    const MasterQuest* row = questData.GetMaster();
    std::vector<AlertPanel::ButtonParam> buttons;
    buttons.emplace_back(SystemTextExt::Text(SystemText::No), &GetGameObject(), std::string("alertCloseButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(SystemTextExt::Text(SystemText::Yes), &GetGameObject(), std::string("onOrderButton"), true,
                         AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(SystemTextExt::Text(SystemText::AcceptOrders),
                                              {row ? row->Title() : std::string()}),
                        std::move(buttons), std::nullopt, true);
}

void MissionDetailsPanel::onOrderButton()
{
    playSE("se_ok");
    const uint32_t id = questData.QuestID();
    const MasterQuest* row = questData.GetMaster();
    // Works from the stored copy, as an offer has no accepted mission. The row is needed for the
    // owner; if it, the player or the id is missing, nothing is ordered but the panel still
    // closes.
    if (HumanData* player = WorldData::PlayerData(); player && id != 0 && row) {
        player->ShopBeginQuest(id, row->Owner());
    }
    Close();
}

// Several paths end here, so a repeated call returns before touching the pause again.
void MissionDetailsPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

// The three callbacks share one function type, so swapping them would still compile: keep
// Initialize's order of report, auto move, close.
engine::GameObject* AbstractRoot::AddMissionDetailsPanel(const QuestData::Current& quest, bool giveupButtonEnable,
                                                         AbstractPanel::CloseDelegate reportDelegate,
                                                         AbstractPanel::CloseDelegate autoMoveDelegate,
                                                         AbstractPanel::CloseDelegate closeDelegate, bool notOrder)
{
    return AddPlainPanel<MissionDetailsPanel>("MissionDetailsPanel", quest, giveupButtonEnable, std::move(reportDelegate),
                                              std::move(autoMoveDelegate), std::move(closeDelegate), notOrder);
}

} // namespace kingdom
