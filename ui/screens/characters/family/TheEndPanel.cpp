// TheEndPanel: the taps through the end screen, the slot for the dead character and the closing save; the root's opener.
#include "ui/screens/characters/family/TheEndPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "society/PlayersLogData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Leads the player through the end screen one step at a time: a summary line, "the End", the slot
// information, the dead character's slot, a save and the close. Screen taps drive the first part
// through state; from Finished on, the alerts drive it, each button sending a message to this
// panel's object that HandleMessage maps to the next step. The character slot list and the save
// report back through callbacks that hold a Ref to the panel and do nothing once it is gone. Both
// save outcomes end in Close.
void TheEndPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
}

bool TheEndPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TheEndPanel> table{
        {"ScreenButtonClick", [](TheEndPanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"slotInfoOKButtonClick", [](TheEndPanel& p, const std::any&) { p.slotInfoOKButtonClick(); }},
        {"alertOKButtonClick", [](TheEndPanel& p, const std::any&) { p.alertOKButtonClick(); }},
        {"saveErrorCloseButtonClick", [](TheEndPanel& p, const std::any&) { p.saveErrorCloseButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UILabel* TheEndPanel::MessageLabel() const
{
    // An empty path gives a null label, and setMessage then does nothing.
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void TheEndPanel::setMessage(const std::string& text) const
{
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText(text);
    }
}

void TheEndPanel::Initialize(CloseDelegate closeDelegate)
{
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    const std::shared_ptr<PlayersLogData> log = info ? info->PlayersLog() : nullptr;
    // back() on an empty list is undefined, so both a missing log and an empty one take the branch
    // with the blank message.
    if (log && !log->ListPlayersLog().empty()) {
        // Counts from the calendar's first year to the last logged death: with a BeginYear of 192,
        // a death in 230 gives 38 years.
        const int32_t years = log->ListPlayersLog().back()->DeathYear() - GameDate::BeginYear;
        setMessage(StringExt::FormatText(SystemTextExt::Text(SystemText::EndingInfoMessage),
                                         {std::to_string(info->PlayersGeneration()), std::to_string(years)}));
    } else {
        setMessage(std::string());
    }
    state = states::Info;
}

void TheEndPanel::addMaskCollider()
{
    // The collider's callback keeps a Ref and not a bare this, so a tap delivered after the panel
    // is gone is ignored.
    const engine::Ref<TheEndPanel> self = this;
    addMaskColliderClear([self] {
        if (TheEndPanel* p = self.Get()) {
            p->ScreenButtonClick();
        }
    });
}

void TheEndPanel::ScreenButtonClick()
{
    // Each tap moves exactly one step, Info to TheEnd to Finished, and there is no way back.
    switch (state) {
    case states::Info:
        playSE("se_ok");
        setMessage("the End");
        state = states::TheEnd;
        break;
    case states::TheEnd:
        playSE("se_ok");
        setMessage(std::string());
        OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CharacterSlotInfoMessage),
                          &GetGameObject(), {{SystemText::OK, "slotInfoOKButtonClick"}},
                          SystemTextExt::Text(SystemText::CharacterSlotInfoTitle));
        // From here taps on the screen are swallowed, so the slot information cannot be opened a
        // second time; the alert's OK carries the flow on.
        state = states::Finished;
        break;
    case states::Finished:
        break;
    }
}

void TheEndPanel::slotInfoOKButtonClick()
{
    playSE("se_ok");
    HumanData* player = WorldData::PlayerData();
    // Stays null unless the player is in the dead view, and a null here skips the slot list below.
    const std::shared_ptr<HumanData> dead = player && player->IsDeadViewPC() ? player->GetDeadPlayer() : nullptr;
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    AbstractRoot* root = Root();
    if (dead && info && root) {
        // The dead character must be in entry 0 before the list opens, since the list is where the
        // player then arranges it.
        info->AddSlotPC(0, dead->CreateSlotPC());
        const engine::Ref<TheEndPanel> self = this;
        if (root->AddCharacterSlotListPanel([self] {
                if (TheEndPanel* p = self.Get()) {
                    p->characterSlotFinished();
                }
            })) {
            // The list now owns the next step through its callback; falling through as well would
            // raise the closing alert at once, on top of the list.
            return;
        }
    }
    // Nothing to keep (or no list to keep it in): the line still ends with the save and the title.
    characterSlotFinished();
}

void TheEndPanel::characterSlotFinished()
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::EndingCharacterSlotFinished),
                      &GetGameObject(), {{SystemText::OK, "alertOKButtonClick"}});
}

void TheEndPanel::alertOKButtonClick()
{
    playSE("se_ok");
    GameSystem* gs = GameSystem::Instance();
    // Without a game system no save can start, so this counts as a failed save and the player
    // still gets the error and the close.
    if (!gs) {
        saveNG();
        return;
    }
    const engine::Ref<TheEndPanel> self = this;
    // The panel stays open while the save runs; saveOK or saveNG decides how it ends.
    gs->StartSaveProc(
        [self] {
            if (TheEndPanel* p = self.Get()) {
                p->saveOK();
            }
        },
        [self] {
            if (TheEndPanel* p = self.Get()) {
                p->saveNG();
            }
        },
        true, true);
}

void TheEndPanel::saveOK() { Close(); }

void TheEndPanel::saveNG()
{
    // The player learns that the server copy was not written before the line closes.
    if (!OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::ServerSaveError),
                           &GetGameObject(), {{SystemText::Close, "saveErrorCloseButtonClick"}})) {
        // With no alert there is no Close button to send the message that ends the screen, so it
        // closes at once.
        Close();
    }
}

void TheEndPanel::saveErrorCloseButtonClick()
{
    playSE("se_cancel");
    Close();
}

engine::GameObject* AbstractRoot::AddTheEndPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    return AddPlainPanel<TheEndPanel>("TheEndPanel", std::move(closeDelegate));
}

} // namespace kingdom
