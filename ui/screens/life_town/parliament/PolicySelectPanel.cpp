// PolicySelectPanel: the policy in force and the other candidates, the proposal question and the entered proposal.
#include "ui/screens/life_town/parliament/PolicySelectPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lists the policy in force and its alternatives as cells and enters the one the player proposes.
// Initialize reads the policies from the save, takes the pause and builds the cells, each of which
// keeps a reference to the panel. A tap goes from the cell's OnClick to SelectCell, which
// remembers the policy and asks for confirmation; proposalButtonClick then enters it and closes.
// Nothing is written to the save before that confirmation.
std::string policyText(ParliamentaryData::Policy policy)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    return info ? info->Policy2String(policy).value_or("") : std::string();
}

} // namespace

void PolicySelectPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool PolicySelectPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Only the proposal button is handled here. The question's Back button sends
    // "alertCloseButtonClick", which is not in this table and so goes on to AbstractListPanel.
    static const engine::MessageTable<PolicySelectPanel> table{
        {"proposalButtonClick", [](PolicySelectPanel& p, const std::any&) { p.proposalButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractListPanel::HandleMessage(name, argument);
}

engine::UILabel* PolicySelectPanel::MessageLabel() const
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Gives null both for an index without a cell object and for an object that lacks the
// PolicySelectCell component.
PolicySelectCell* PolicySelectPanel::Cell(int index) const
{
    engine::GameObject* go = getCell(index);
    return go ? go->GetComponent<PolicySelectCell>() : nullptr;
}

void PolicySelectPanel::Initialize(CloseDelegate closeDelegate)
{
    // Set before the check for a meeting, so that the early Close() below still has a callback to
    // run.
    SetCloseDelegate(std::move(closeDelegate));
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (!info || info->CurrentPolicy() == Policy::Unknown) {
        // Leaves before the pause is taken and before any cell is made, so selectPolicy and the
        // lists keep their initial values.
        Close();
        return;
    }
    pause.Hold(WorldData::PauseMode::Etc);
    // Both policy members must be filled before createCellList(), which builds its list from them;
    // each cell also compares itself with CurrentPolicy() to choose its status text.
    currentPolicy = info->CurrentPolicy();
    otherPolicys = info->OtherPolicys();
    if (engine::UILabel* message = MessageLabel()) {
        message->SetText(StringExt::FormatText(SystemTextExt::Text(SystemText::PolicySelectMessage),
                                               {info->DiscussionTitle(), policyText(currentPolicy)}));
    }
    addCommonParts(SystemTextExt::Text(SystemText::PolicySelectTitle), true, true);
    initialize();
    createCellList();
    refleshScrollView();
}

void PolicySelectPanel::createCellList()
{
    // The policy in force goes first, so cell 0 is the one to inherit. With A in force and B and C
    // as the others, the cells are A, B, C and the count is 3.
    std::vector<Policy> policies{currentPolicy};
    policies.insert(policies.end(), otherPolicys.begin(), otherPolicys.end());
    for (Policy policy : policies) {
        engine::GameObject* go = createCell();
        // An object that could not be made, or one without the cell component, is skipped and the
        // remaining policies still get their cells.
        if (PolicySelectCell* cell = go ? go->GetComponent<PolicySelectCell>() : nullptr) {
            cell->Initialize(this, policy);
        }
    }
}

void PolicySelectPanel::SelectCell(PolicySelectCell* cell)
{
    AbstractRoot* root = Root();
    if (!cell || !root) {
        return;
    }
    // The proposal button's message does not say which cell was tapped, so the policy is kept
    // here. Tapping another cell later replaces it, and Back needs no reset because nothing has
    // been entered.
    selectPolicy = cell->GetPolicy();
    const engine::UILabel* status = cell->StatusLabel();
    const engine::UILabel* policy = cell->PolicyLabel();
    root->AddAlertPanel(
        AbstractRoot::AlertType::Normal,
        StringExt::FormatText(SystemTextExt::Text(SystemText::PolicyProposal),
                              {status ? status->Text() : std::string(), policy ? policy->Text() : std::string()}),
        std::vector<AlertPanel::ButtonParam>{
            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Back), &GetGameObject(), "alertCloseButtonClick",
                                    true, AtlasImage::button_foot_green, false, true),
            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::Proposal), &GetGameObject(), "proposalButtonClick",
                                    true, AtlasImage::button_foot_green, false, true)},
        std::nullopt, true);
}

void PolicySelectPanel::proposalButtonClick()
{
    playSE("se_ok");
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    if (HumanData* player = playerData(); info && player) {
        // Enters the policy in the player's name. If the save or the player is absent this is
        // skipped, but the panel closes all the same.
        info->SelectPolicy(player, selectPolicy);
    }
    Close();
}

void PolicySelectPanel::Close()
{
    if (isClosed) {
        return;
    }
    // Released ahead of the base class's closing, so whatever that sets off no longer finds this
    // panel's hold.
    pause.Release();
    AbstractListPanel::Close();
}

void PolicySelectPanel::OnDestroy()
{
    // Ends the hold when the panel is destroyed without having been closed.
    pause.Release();
    AbstractListPanel::OnDestroy();
}

// ---- A candidate ----

void PolicySelectCell::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractListCell::ReadFields(fields);
    engine::Fields::Read(fields, "PolicyLabel", policyLabelPath);
    engine::Fields::Read(fields, "StatusLabel", statusLabelPath);
}

engine::UILabel* PolicySelectCell::label(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* PolicySelectCell::PolicyLabel() const { return label(policyLabelPath); }
engine::UILabel* PolicySelectCell::StatusLabel() const { return label(statusLabelPath); }

void PolicySelectCell::Initialize(PolicySelectPanel* panel, Policy value)
{
    parentPanel = panel;
    policy = value;
    if (engine::UILabel* text = PolicyLabel()) {
        text->SetText(policyText(policy));
    }
    if (engine::UILabel* status = StatusLabel()) {
        // Without a panel there is nothing to compare with, and the cell is then labelled as a
        // change.
        const bool inForce = panel && policy == panel->CurrentPolicy();
        status->SetText(SystemTextExt::Text(inForce ? SystemText::ToInherit : SystemText::ToChange));
    }
}

void PolicySelectCell::OnClick()
{
    AbstractListCell::OnClick();
    // A cell that was never given a panel still does the base class's click handling but asks no
    // question.
    if (PolicySelectPanel* panel = parentPanel.Get()) {
        panel->SelectCell(this);
    }
}

engine::GameObject* AbstractRoot::AddPolicySelectPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<PolicySelectPanel>("PolicySelectPanel", std::move(closeDelegate));
}

} // namespace kingdom
