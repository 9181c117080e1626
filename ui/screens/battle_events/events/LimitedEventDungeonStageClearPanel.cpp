// LimitedEventDungeonStageClearPanel: the skip cost of the next stage, the skip item list when short, and the server's check before the skips are spent and the party moves on; the root's opener.
#include "ui/screens/battle_events/events/LimitedEventDungeonStageClearPanel.h"

#include <memory>

#include "battle/DungeonData.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "field/DungeonController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/features/RankingData.h"
#include "ui/framework/controls/Vibration.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// The button names its handler as a string, so the method passed here has to be a message that the
// target panel answers, through HandleMessage or its base.
AlertPanel::ButtonParam okButton(engine::GameObject* target, const char* method)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), target, std::string(method), true,
                                   AtlasImage::button_foot_green, false, true);
}

} // namespace

void LimitedEventDungeonStageClearPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    DungeonThinkNextStagePanel::ReadFields(fields);
    engine::Fields::Read(fields, "NextStageLabel", nextStageLabelPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "ClearPointLabel", clearPointLabelPath);
}

// The panel's own table is tried first, and only a name missing from it goes on to the base.
// "CloseButtonClick" and "alertOKButtonClick", which the alerts below send, are not in the table
// and take that second way.
bool LimitedEventDungeonStageClearPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = LimitedEventDungeonStageClearPanel;
    // Built once, on the first message, and shared by every instance, so the handlers take the
    // panel as a parameter and capture nothing.
    static const engine::MessageTable<P> table{
        {"NextStageButtonClick", [](P& p, const std::any&) { p.NextStageButtonClick(); }},
        {"stageClearAlertNoButtonClick", [](P& p, const std::any&) { p.stageClearAlertNoButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || DungeonThinkNextStagePanel::HandleMessage(name, argument);
}

// Gives null both for a missing object and for an object without a UILabel, so callers test the
// result before use.
engine::UILabel* LimitedEventDungeonStageClearPanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* LimitedEventDungeonStageClearPanel::NextStageLabel() const { return label(nextStageLabelPath); }
engine::UILabel* LimitedEventDungeonStageClearPanel::MessageLabel() const { return label(messageLabelPath); }
engine::UILabel* LimitedEventDungeonStageClearPanel::ClearPointLabel() const { return label(clearPointLabelPath); }

// With no controller or no dungeon data the cost is 0, which the rest of the panel treats as a
// free stage: no shortage and nothing spent.
int32_t LimitedEventDungeonStageClearPanel::useSkipCount()
{
    const DungeonController* c = controller();
    const DungeonData* dd = c ? c->DungeonData() : nullptr;
    return dd ? dd->UseSkipCount() : 0;
}

int32_t LimitedEventDungeonStageClearPanel::leftSkipCount() { return WorldData::GetLeftSkipCount(); }

void LimitedEventDungeonStageClearPanel::Initialize(CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    initialize();
    reflesh();
    // Taken as the baseline after the first fill, so Update rebuilds the texts only once the count
    // really differs.
    oldSkipCount = leftSkipCount();
    showNextStageLotteryResult();
}

void LimitedEventDungeonStageClearPanel::Update()
{
    DungeonThinkNextStagePanel::Update();
    // Skips can change while the panel is open, for instance through the item list. Going from 3
    // to 5 with a cost of 5 turns the shortage text into the plain one on the next frame.
    if (const int32_t left = leftSkipCount(); left != oldSkipCount) {
        oldSkipCount = left;
        reflesh();
    }
}

void LimitedEventDungeonStageClearPanel::reflesh()
{
    const int32_t use = useSkipCount();
    // Holding exactly the cost is enough: 5 held for a cost of 5 is no shortage, 3 held is. A cost
    // of 0 is never short, even with no skips left.
    const bool shortage = leftSkipCount() < use;
    if (engine::UILabel* message = MessageLabel()) {
        std::string text(AbstractRoot::DefaultTextColorHex);
        text += use < 1 ? SystemTextExt::Text(SystemText::LimitedEventDungeonNotUseSkip)
                        : StringExt::FormatText(SystemTextExt::Text(SystemText::LimitedEventDungeonUseSkip),
                                                {std::to_string(use)});
        text += "\n";
        if (shortage) {
            // The flag is read before it is cleared below, so a later refresh that is still short
            // does not vibrate again unless the flag has been set anew.
            if (DungeonController::autoExploreFinished()) {
                Vibration::Play();
            }
            // Ends the default colour before the warning colour opens; the "[-]" after the
            // branches then closes whichever colour is open.
            text += "[-]";
            text += AbstractRoot::WarningTextColorHex;
            text += SystemTextExt::Text(SystemText::LimitedEventDungeonSkipShortage);
            DungeonController::setAutoExploreFinish(false);
        } else {
            text += SystemTextExt::Text(SystemText::DungeonStageClearMessage);
        }
        text += "[-]";
        message->SetText(text);
    }
    if (engine::UILabel* next = NextStageLabel()) {
        next->SetText(SystemTextExt::Text(!isFinish() && shortage ? SystemText::Supplement : SystemText::MoveOn));
    }
    if (engine::UILabel* point = ClearPointLabel()) {
        point->SetText(std::to_string(clearPoint()));
    }
}

void LimitedEventDungeonStageClearPanel::NextStageButtonClick()
{
    // A pending check blocks the button, so a second tap cannot start another request.
    if (IsClosed() || request || checkPremiumOut()) {
        return;
    }
    playSE("se_ok");
    if (showCannotExploreAlert()) {
        if (DungeonController::autoExploreFinished()) {
            Vibration::Play();
        }
        return;
    }
    // Tested before any request is sent: a short count leads to the item list and never reaches
    // the server.
    if (leftSkipCount() < useSkipCount()) {
        if (DungeonController::autoExploreFinished()) {
            Vibration::Play();
        }
        if (AbstractRoot* root = Root()) {
            engine::Ref<LimitedEventDungeonStageClearPanel> self(this);
            root->AddSkipItemListPanel([self] {
                if (LimitedEventDungeonStageClearPanel* p = self.Get()) {
                    p->skipListClosed();
                }
            });
        }
        setModelDrawerEnabled(false);
        return;
    }
    if (IsKeepMember()) {
        showKeepItemUseAlert();
        return;
    }
    changeNextStage();
}

void LimitedEventDungeonStageClearPanel::skipListClosed() { setModelDrawerEnabled(true); }

// Only asks the server. The skips are spent later, in goNextStage, so a refused or failed check
// costs nothing.
void LimitedEventDungeonStageClearPanel::changeNextStage()
{
    if (request) {
        return;
    }
    SetPanelEnabled(false);
    setModelDrawerEnabled(false);
    engine::Ref<LimitedEventDungeonStageClearPanel> self(this);
    // Without a running event the answer comes before the call returns; the call is kept only
    // while it waits, and the answer's handlers clear it.
    const auto answered = std::make_shared<bool>(false);
    auto call = RankingData::PointRequest(
        0, std::string(),
        [self, answered] {
            *answered = true;
            if (LimitedEventDungeonStageClearPanel* p = self.Get()) {
                p->requestOK();
            }
        },
        [self, answered] {
            *answered = true;
            if (LimitedEventDungeonStageClearPanel* p = self.Get()) {
                p->requestNG();
            }
        });
    // Storing an answered call would leave request set with no handler left to clear it, and the
    // guards would then refuse each further tap.
    if (!*answered) {
        request = std::move(call);
    }
}

void LimitedEventDungeonStageClearPanel::requestOK()
{
    // The check is over whatever it answered: a later confirmation asks again.
    const std::shared_ptr<RankingData> answer = std::move(request);
    request.reset();
    // The answer is null when it came before the call was stored; that counts as no permission and
    // shows the alert.
    if (answer && answer->IsEnableAddPoint()) {
        goNextStage();
        return;
    }
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::LimitedEventSentPoint),
                            okButton(&GetGameObject(), "CloseButtonClick"), std::nullopt, true);
    }
}

void LimitedEventDungeonStageClearPanel::requestNG()
{
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError),
                            okButton(&GetGameObject(), "alertOKButtonClick"), std::nullopt, true);
    }
    // Lets the next tap start a new check; without this the guard on request would hold.
    request.reset();
}

void LimitedEventDungeonStageClearPanel::goNextStage()
{
    // The cost belongs to the current stage, so it is read and spent before the base moves the run
    // on. With 5 held and a cost of 5, 0 remain.
    if (const int32_t use = useSkipCount(); use > 0) {
        WorldData::DecSkipCount(use);
    }
    // Qualified on purpose: the unqualified call would reach this class's override and send the
    // check again instead of moving on.
    DungeonThinkNextStagePanel::changeNextStage();
}

void LimitedEventDungeonStageClearPanel::alertOKButtonClick()
{
    DungeonThinkNextStagePanel::alertOKButtonClick();
    // Undoes the disabling done in changeNextStage, so the player can tap again after a failed
    // check.
    SetPanelEnabled(true);
}

void LimitedEventDungeonStageClearPanel::stageClearAlertNoButtonClick()
{
    DungeonThinkNextStagePanel::stageClearAlertNoButtonClick();
    // Staying after the event stopped taking points: the screen takes input again.
    SetPanelEnabled(true);
}

// Both layouts hold the same panel class; withNPC only picks which one is loaded.
void AbstractRoot::AddLimitedEventDungeonStageClearPanel(bool withNPC, AbstractPanel::CloseDelegate closeDelegate)
{
    AddPlainPanel<LimitedEventDungeonStageClearPanel>(
        withNPC ? "LimitedEventDungeonStageClearWithNPCPanel" : "LimitedEventDungeonStageClearPanel", std::move(closeDelegate));
}

} // namespace kingdom
