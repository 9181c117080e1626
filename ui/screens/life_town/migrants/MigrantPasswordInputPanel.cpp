// MigrantPasswordInputPanel: the free-home check, the share code's form check, the lookup and the profile for taking the migrant in; the root's opener.
#include "ui/screens/life_town/migrants/MigrantPasswordInputPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "server/features/MigrantData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Takes a share code from the player and turns it into a migrant profile opened for taking in. A
// click on the decision button passes the text through a local check, then one server lookup,
// whose answer either opens the profile or raises an alert. The held lookup marks a request as
// running and is dropped as soon as the answer comes. Finishing the profile calls back here and
// redraws the input, since the free homes it depends on may have changed.
void MigrantPasswordInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "WarningLabel", warningLabelPath);
    engine::Fields::Read(fields, "PasswordInputField", passwordInputFieldPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
}

bool MigrantPasswordInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MigrantPasswordInputPanel> table{
        {"DecisionButtonClick", [](MigrantPasswordInputPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path gives null without a search, so the getters built on this return null for a field
// that was not set, and their callers test for that before use.
engine::GameObject* MigrantPasswordInputPanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* MigrantPasswordInputPanel::WarningLabel() const
{
    engine::GameObject* o = child(warningLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UIInput* MigrantPasswordInputPanel::PasswordInputField() const
{
    engine::GameObject* o = child(passwordInputFieldPath);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

void MigrantPasswordInputPanel::Initialize()
{
    initialize();
    reflesh();
}

void MigrantPasswordInputPanel::reflesh()
{
    const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
    const CompanyTraveler* travelers = companys ? companys->Traveler.get() : nullptr;
    // The count must be above 1: with one free home the input stays off, with two it is on.
    // Without company or traveller data it is off as well.
    isCanPasswordInput = travelers && travelers->CountFreeHome() > 1;
    if (engine::UILabel* warning = WarningLabel()) {
        warning->SetText(isCanPasswordInput ? std::string() : SystemTextExt::Text(SystemText::MigrantPasswordCanNotInput));
    }
    if (engine::UIInput* input = PasswordInputField()) {
        // The text is emptied on each redraw, so a code typed earlier does not stay in the field
        // after a migrant has been taken in.
        input->SetValue(std::string());
        input->GetGameObject().SetActive(isCanPasswordInput);
    }
    if (engine::GameObject* button = DecisionButton()) {
        button->SetActive(isCanPasswordInput);
    }
}

// The handler is the message name given to the alert's OK button. A code that fails the local
// check passes a different name from a failed lookup, so the two cases can end differently.
void MigrantPasswordInputPanel::passwordError(const char* handler)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::MigrantPasswordError), &GetGameObject(),
                      {{SystemText::OK, handler}});
}

void MigrantPasswordInputPanel::DecisionButtonClick()
{
    playSE("se_ok");
    const engine::UIInput* input = PasswordInputField();
    // A missing input field counts as an empty code and goes through the same check as typed text.
    const std::string pass = input ? input->Value() : std::string();
    if (!CompanyTraveler::CheckMakeGuestPassword(pass)) {
        passwordError("alertCloseButtonClick");
        return;
    }
    startViewOne(pass);
}

// A second click while a lookup is held does nothing, so one answer is awaited at a time. Both
// callbacks keep a Ref and test it, so an answer that comes after the panel is gone is ignored.
void MigrantPasswordInputPanel::startViewOne(const std::string& pass)
{
    if (migrantData) {
        return;
    }
    const engine::Ref<MigrantPasswordInputPanel> self = this;
    migrantData = MigrantData::ViewOne(
        pass,
        [self] {
            if (MigrantPasswordInputPanel* p = self.Get()) {
                p->successViewOne();
            }
        },
        [self] {
            if (MigrantPasswordInputPanel* p = self.Get()) {
                p->errorViewOne();
            }
        });
}

void MigrantPasswordInputPanel::successViewOne()
{
    AbstractRoot* root = Root();
    // The lookup moves into a local before anything else. That empties the member, so another code
    // can be looked up later, and keeps the result alive while this method reads it.
    const std::shared_ptr<MigrantData> lookup = std::move(migrantData);
    migrantData.reset();
    // An answer without a list, or with an empty one, is treated like a failed lookup.
    if (!root || !lookup || !lookup->ListMigrant() || lookup->ListMigrant()->empty()) {
        passwordError("CloseButtonClick");
        return;
    }
    // Only the first migrant of the answer is used. The local copy keeps the pointer passed below
    // valid for the whole call.
    const MigrantCharacter first = lookup->ListMigrant()->front();
    const engine::Ref<MigrantPasswordInputPanel> self = this;
    root->AddMigrantCharacterProfilePanel(lookup, &first, MigrantCharacterProfilePanel::Modes::Registration, [self] {
        if (MigrantPasswordInputPanel* p = self.Get()) {
            p->registrationSuccess();
        }
    });
}

void MigrantPasswordInputPanel::errorViewOne()
{
    migrantData.reset();
    passwordError("CloseButtonClick");
}

void MigrantPasswordInputPanel::registrationSuccess() { reflesh(); }

engine::GameObject* AbstractRoot::AddMigrantPasswordInputPanel()
{
    return AddPlainPanel<MigrantPasswordInputPanel>("MigrantPasswordInputPanel");
}

} // namespace kingdom
