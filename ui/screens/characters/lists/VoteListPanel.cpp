// VoteListPanel: the vote list's pause, its rows' profiles, the vote confirmation and the vote.
#include "ui/screens/characters/lists/VoteListPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Runs a vote from the list to the callback: a row's button opens an alert, the alert's answer
// comes back to the row as a message, and the row passes its citizen to the panel, which calls the
// vote callback and closes. The close callback is stored before the member list is checked, so it
// is in place even when the panel closes at once. Null members are dropped first, so a list of
// nulls counts as empty. The world pause is taken only when there is somebody to show, and Close
// gives it back.
void VoteListPanel::Initialize(std::vector<std::shared_ptr<HumanData>> members, VoteDelegate vote, CloseDelegate closeDelegate)
{
    SetCloseDelegate(std::move(closeDelegate));
    std::erase(members, nullptr);
    if (members.empty()) {
        // Nobody to vote for: the caller's event must still go on.
        Close();
        return;
    }
    voteDelegate = std::move(vote);
    pause.Hold(WorldData::PauseMode::Etc);
    HumanListPanel::Initialize(std::move(members), SystemTextExt::Text(SystemText::Vote));
}

void VoteListPanel::Vote(HumanData* citizen)
{
    // A confirmation that arrives after the list has closed must not count as a second vote.
    if (isClosed) {
        return;
    }
    // Works on a copy, so the function being run stays alive whatever the callback does to the
    // panel. An empty callback is skipped, and the list still closes.
    if (VoteDelegate vote = voteDelegate) {
        vote(citizen);
    }
    Close();
}

void VoteListPanel::SelectCell(HumanListCell* cell) { openProfilePanel(cell ? cell->Human() : nullptr); }

void VoteListPanel::Close()
{
    // A repeated call stops here, so the pause release and the base class's closing are not run
    // again for a closed panel.
    if (isClosed) {
        return;
    }
    pause.Release();
    HumanListPanel::Close();
}

bool VoteListCell::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<VoteListCell> table{
        {"VoteButtonClick", [](VoteListCell& c, const std::any&) { c.VoteButtonClick(); }},
        {"voteConfirmButtonClick", [](VoteListCell& c, const std::any&) { c.voteConfirmButtonClick(); }},
        {"alertCloseButtonClick", [](VoteListCell& c, const std::any&) { c.alertCloseButtonClick(); }},
    };
    // The vote messages are tried first; a name not in the table goes on to the base row.
    return table.Dispatch(*this, name, argument) || HumanListCell::HandleMessage(name, argument);
}

void VoteListCell::VoteButtonClick()
{
    HumanData* human = Human();
    AbstractRoot* root = Root();
    if (!human || !root) {
        return;
    }
    std::vector<AlertPanel::ButtonParam> buttons;
    engine::GameObject* self = &GetGameObject();
    // Both buttons send their message to this row's object, so the names given here must match the
    // keys in HandleMessage's table.
    buttons.emplace_back(SystemTextExt::Text(SystemText::Back), self, std::string("alertCloseButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    buttons.emplace_back(SystemTextExt::Text(SystemText::Vote), self, std::string("voteConfirmButtonClick"), true,
                         AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal,
                        StringExt::FormatText(SystemTextExt::Text(SystemText::VoteConfirm), {human->AutoNameLong()}),
                        std::move(buttons), std::nullopt, true);
}

void VoteListCell::voteConfirmButtonClick()
{
    playSE("se_ok");
    // Under a parent that is not a vote list, the confirmation only plays its sound.
    if (auto* panel = dynamic_cast<VoteListPanel*>(ParentPanel())) {
        panel->Vote(Human());
    }
}

void VoteListCell::alertCloseButtonClick() { playSE("se_cancel"); }

engine::GameObject* AbstractRoot::AddVoteListPanel(std::vector<std::shared_ptr<HumanData>> members,
                                                   VoteListPanel::VoteDelegate voteDelegate,
                                                   AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<VoteListPanel>("VoteListPanel", std::move(members), std::move(voteDelegate), std::move(closeDelegate));
}

} // namespace kingdom
