// PolicyApprovalOrDisapprovalPanel: the question, the confirmation and the entered vote.
#include "ui/screens/life_town/parliament/PolicyApprovalOrDisapprovalPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Asks the player about the meeting's proposal in two alerts and enters the answer in the save.
// Initialize either closes at once or takes the pause and shows the question; both answers go
// through answer(), which keeps the choice in isApproval and shows the confirmation. From there
// Back builds the question anew, while OK enters the vote, runs the vote callback and then closes.
// The alert buttons reach the panel by handler name through HandleMessage.
AlertPanel::ButtonParam button(SystemText text, engine::GameObject* target, const char* handler)
{
    return AlertPanel::ButtonParam(SystemTextExt::Text(text), target, std::string(handler), true,
                                   AtlasImage::button_foot_green, false, true);
}

} // namespace

bool PolicyApprovalOrDisapprovalPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    using P = PolicyApprovalOrDisapprovalPanel;
    // The keys must match the handler names given to button() in this class letter for letter,
    // since the alerts know these methods only as strings. A name not dispatched here goes on to
    // AbstractPanel.
    static const engine::MessageTable<P> table{
        {"ApprovalButtonClick", [](P& p, const std::any&) { p.ApprovalButtonClick(); }},
        {"DisapprovalButtonClick", [](P& p, const std::any&) { p.DisapprovalButtonClick(); }},
        {"confirmCloseButtonClick", [](P& p, const std::any&) { p.confirmCloseButtonClick(); }},
        {"confirmOKButtonClick", [](P& p, const std::any&) { p.confirmOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

void PolicyApprovalOrDisapprovalPanel::Initialize(VoteDelegate voteFunc, CloseDelegate closeFunc)
{
    initialize();
    voteDelegate = std::move(voteFunc);
    // The close callback is set before the check below, so a panel that closes at once still runs
    // it. The vote callback does not run on that path.
    SetCloseDelegate(std::move(closeFunc));
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || info->CurrentPolicy() == Policy::Unknown) {
        // This comes before pause.Hold, so the panel has no hold of its own yet and a pause set by
        // another screen stays in force.
        Close();
        return;
    }
    // Must be set before the question is built, because createPolicySelectAlert() compares the
    // proposal with it.
    currentPolicy = info->CurrentPolicy();
    pause.Hold(WorldData::PauseMode::Etc);
    createPolicySelectAlert();
}

void PolicyApprovalOrDisapprovalPanel::createPolicySelectAlert()
{
    AbstractRoot* root = Root();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!root || !info) {
        return;
    }
    const Policy proposed = info->TargetPolicy();
    // With policy A in force, a proposal of A is worded with PolicyNotChange, while a proposal of
    // B shows B's own text, or an empty string if it has none.
    const std::string proposal = proposed == currentPolicy ? SystemTextExt::Text(SystemText::PolicyNotChange)
                                                           : info->Policy2String(proposed).value_or("");
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(SystemTextExt::Text(SystemText::PolicyDiscussionMessage),
                                              {proposal, info->Policy2String(currentPolicy)}),
                        std::vector<AlertPanel::ButtonParam>{
                            button(SystemText::Disapproval, &GetGameObject(), "DisapprovalButtonClick"),
                            button(SystemText::Approval, &GetGameObject(), "ApprovalButtonClick")},
                        info->DiscussionTitle(), true);
}

void PolicyApprovalOrDisapprovalPanel::answer(bool approval)
{
    playSE("se_ok");
    // OK arrives later as a separate message that carries no answer, so the choice waits here.
    // After Back the next answer overwrites it.
    isApproval = approval;
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(SystemTextExt::Text(SystemText::PolicyConfirm),
                                              {SystemTextExt::Text(approval ? SystemText::Approval : SystemText::Disapproval)}),
                        std::vector<AlertPanel::ButtonParam>{
                            button(SystemText::Back, &GetGameObject(), "confirmCloseButtonClick"),
                            button(SystemText::OK, &GetGameObject(), "confirmOKButtonClick")},
                        std::nullopt, true);
}

void PolicyApprovalOrDisapprovalPanel::ApprovalButtonClick() { answer(true); }

void PolicyApprovalOrDisapprovalPanel::DisapprovalButtonClick() { answer(false); }

void PolicyApprovalOrDisapprovalPanel::confirmCloseButtonClick()
{
    playSE("se_cancel");
    createPolicySelectAlert();
}

void PolicyApprovalOrDisapprovalPanel::confirmOKButtonClick()
{
    playSE("se_ok");
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    // Without a save or a player no vote is entered, yet the vote callback and the close still
    // follow.
    if (HumanData* player = playerData(); info && player) {
        info->SetApprovalOrDisapproval(player, isApproval);
    }
    if (voteDelegate) {
        // The call runs on a local copy, so the callable stays alive even if the member is changed
        // during the call.
        VoteDelegate vote = voteDelegate;
        vote();
    }
    Close();
}

void PolicyApprovalOrDisapprovalPanel::Close()
{
    // A second call does nothing, so the pause and the base class's closing are handled once.
    if (isClosed) {
        return;
    }
    pause.Release();
    AbstractPanel::Close();
}

void PolicyApprovalOrDisapprovalPanel::OnDestroy()
{
    // Covers a panel destroyed without Close(); after a normal close this is a second Release.
    pause.Release();
    AbstractPanel::OnDestroy();
}

engine::GameObject* AbstractRoot::AddPolicyApprovalOrDisapprovalPanel(
    PolicyApprovalOrDisapprovalPanel::VoteDelegate voteDelegate, AbstractPanel::CloseDelegate closeDelegate)
{
    // The callbacks are passed in the order Initialize takes them: vote first, close second.
    return AddPlainPanel<PolicyApprovalOrDisapprovalPanel>("PolicyApprovalOrDisapprovalPanel", std::move(voteDelegate),
                                                           std::move(closeDelegate));
}

} // namespace kingdom
