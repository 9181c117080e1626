// MissionReportPanel: the reported mission's drawer, its completion through the close callback, the reward sound and the lay-over of a talk; the root's opener.
#include "ui/screens/items_shops/missions/MissionReportPanel.h"

#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UISprite.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Shows a reported mission and settles it while the panel is already up. Initialize draws the
// mission and then runs the callback, which may close the panel again; Start plays the reward
// sound only if it is still open. AdjustTalk fits the panel over a talk and blocks closing by tap
// for TalkInputDelay seconds. Closing the report of the warp quest also refreshes the main panel's
// buttons.
bool MissionReportPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MissionReportPanel> table{
        {"delayPanelEnable", [](MissionReportPanel& p, const std::any&) { p.delayPanelEnable(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

QuestInfoDrawer* MissionReportPanel::Drawer() const { return GetGameObject().GetComponent<QuestInfoDrawer>(); }

void MissionReportPanel::Initialize(const QuestData::Current& reported, CloseDelegate closeDelegate)
{
    quest = reported;
    if (QuestInfoDrawer* drawer = Drawer()) {
        drawer->Initialize(WorldData::PlayerData(), reported, false);
    }
    initialize();
    if (closeDelegate) {
        // The callback is run here rather than handed to SetCloseDelegate, so closing the panel
        // does not run it a second time. initialize comes first because the callback may call
        // Close.
        auto action = std::move(closeDelegate);
        closeDelegate = nullptr;
        action();
    }
}

void MissionReportPanel::Start()
{
    AbstractPanel::Start();
    // A report closed before it was ever shown is not heard either.
    if (!isClosed) {
        playSE("se_get");
    }
}

void MissionReportPanel::AdjustTalk()
{
    engine::GameObject& self = GetGameObject();
    if (engine::GameObject* mask = self.FindChild("MaskCollider")) {
        if (auto* sprite = mask->GetComponent<engine::UISprite>()) {
            // One step of an 8-bit alpha channel: all but invisible, yet not zero.
            sprite->SetAlpha(1.0f / 255.0f);
        }
    }
    if (engine::GameObject* window = self.FindChild("Window")) {
        engine::Vector3 position = window->GetTransform().LocalPosition();
        position.y = TalkWindowY;
        window->GetTransform().SetLocalPosition(position);
    }
    SetPanelEnabled(false);
    // Reaches delayPanelEnable by name through HandleMessage; until then CloseButtonClick returns
    // without closing.
    Invoke("delayPanelEnable", TalkInputDelay);
}

void MissionReportPanel::delayPanelEnable() { SetPanelEnabled(true); }

void MissionReportPanel::CloseButtonClick()
{
    if (!PanelEnabled()) {
        return;
    }
    AbstractPanel::CloseButtonClick();
}

void MissionReportPanel::Close()
{
    if (isClosed) {
        return;
    }
    // The refresh waits for the closing, not the completion, so a newly unlocked button appears
    // only then. A root that is not an AreaRoot has no main panel to refresh, hence the cast.
    if (quest.QuestID() == QuestData::UnlockWarpButtonQuestId) {
        if (auto* area = dynamic_cast<AreaRoot*>(AbstractRoot::Find())) {
            if (AreaMainPanel* main = area->MainPanel()) {
                main->RefleshButton();
            }
        }
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddMissionReportPanel(const QuestData::Current& quest, AbstractPanel::CloseDelegate closed)
{
    return AddPlainPanel<MissionReportPanel>("MissionReportPanel", quest, std::move(closed));
}

void RootServices::AdjustMissionReportTalk(engine::GameObject* report)
{
    if (MissionReportPanel* panel = report ? report->GetComponent<MissionReportPanel>() : nullptr) {
        panel->AdjustTalk();
    }
}

} // namespace kingdom
