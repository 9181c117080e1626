// MigrantCharacterProfilePanel: the migrant's model and card per mode, the taking-in by code, the issue confirmation and copying the code; the root's opener.
#include "ui/screens/life_town/migrants/MigrantCharacterProfilePanel.h"

#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UILabel.h"
#include "server/device/UuidPlugin.h"
#include "server/features/MigrantData.h"
#include "society/CompanyData.h"
#include "society/CompanyTraveler.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/models/HumanModelDrawer.h"
#include "ui/screens/life_town/migrants/MigrantCharacterInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

void MigrantCharacterProfilePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "MessageObject", messageObjectPath);
    engine::Fields::Read(fields, "DecisionButton", decisionButtonPath);
    std::vector<std::string> paths;
    // The place in the list is the number of the mode: the first path belongs to mode value 0, the
    // next to 1. Paths beyond the array are ignored, and modes without a path keep what they had.
    if (engine::Fields::Read(fields, "ModeOnlyObjects", paths)) {
        for (size_t i = 0; i < paths.size() && i < modeOnlyObjectPaths.size(); ++i) {
            modeOnlyObjectPaths[i] = paths[i];
        }
    }
}

bool MigrantCharacterProfilePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MigrantCharacterProfilePanel> table{
        {"DecisionButtonClick", [](MigrantCharacterProfilePanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"CopyButtonClick", [](MigrantCharacterProfilePanel& p, const std::any&) { p.CopyButtonClick(); }},
        {"finishButtonClick", [](MigrantCharacterProfilePanel& p, const std::any&) { p.finishButtonClick(); }},
    };
    // Names missing from the table, such as the CloseButtonClick sent by the error alert, go on to
    // AbstractPanel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path means the layout named no such part. Null is returned then, and the callers skip
// the part.
engine::GameObject* MigrantCharacterProfilePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* MigrantCharacterProfilePanel::MessageLabel() const
{
    engine::GameObject* o = child(messageLabelPath);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::GameObject* MigrantCharacterProfilePanel::ModeOnlyObject(int index) const
{
    // The range is checked before the cast, since a negative index would turn into a huge size_t.
    return index >= 0 && index < ModeCount ? child(modeOnlyObjectPaths[static_cast<size_t>(index)]) : nullptr;
}

HumanModelDrawer* MigrantCharacterProfilePanel::ModelDrawer() const { return GetGameObject().GetComponent<HumanModelDrawer>(); }

MigrantCharacterInfoDrawer* MigrantCharacterProfilePanel::InfoDrawer() const
{
    return GetGameObject().GetComponent<MigrantCharacterInfoDrawer>();
}

// The model is switched off while an alert or the confirm panel is open over this one, and on
// again when the player comes back to it. Whoever opens another such panel has to do both.
void MigrantCharacterProfilePanel::setModelEnabled(bool enabled)
{
    if (HumanModelDrawer* drawer = ModelDrawer()) {
        drawer->SetEnabled(enabled);
    }
}

void MigrantCharacterProfilePanel::Initialize(std::shared_ptr<MigrantData> md, const MigrantCharacter* mc, Modes m,
                                              FinishedDelegate finished)
{
    // Returns before initialize(), so without a migrant the panel gets no title, texts or model.
    if (!mc) {
        return;
    }
    migrantData = std::move(md);
    // Copied, so the caller's object, for instance that of a list cell, need not outlive this
    // call.
    character = *mc;
    mode = m;
    finishedDelegate = std::move(finished);
    initialize();
    // The starting values are those of Registered: the list's title, no message and no decision.
    // The other modes set all three.
    SystemText title = SystemText::MigrantCharacterListTitle;
    std::optional<SystemText> message;
    std::optional<SystemText> decision;
    switch (mode) {
    case Modes::Registered:
        break;
    case Modes::Registration:
        title = SystemText::MigrantPasswordInput;
        message = SystemText::MigrantPasswordInputCofirm;
        decision = SystemText::Receiving;
        break;
    case Modes::PasswordIssue:
        title = SystemText::MigrantPasswordIssue;
        message = SystemText::MigrantPasswordIssueConfirm;
        decision = SystemText::Issue;
        break;
    }
    if (engine::GameObject* frame = MessageObject()) {
        // A mode without a message hides the whole frame, not only the text in it; the decision
        // button is treated the same way below.
        frame->SetActive(message.has_value());
    }
    if (engine::UILabel* label = MessageLabel()) {
        label->SetText(message ? SystemTextExt::Text(*message) : std::string());
    }
    if (engine::GameObject* button = DecisionButton()) {
        button->SetActive(decision.has_value());
        if (auto* caption = decision ? button->GetComponentInChildren<engine::UILabel>(true) : nullptr) {
            caption->SetText(SystemTextExt::Text(*decision));
        }
    }
    addCommonParts(SystemTextExt::Text(title), true, true);
    loadModel();
    if (MigrantCharacterInfoDrawer* info = InfoDrawer()) {
        info->Initialize(*character);
    }
    for (int i = 0; i < ModeCount; ++i) {
        if (engine::GameObject* o = ModeOnlyObject(i)) {
            // The one object whose index equals the mode's value is on and the rest are off, so
            // the order of ModeOnlyObjects must follow the enum.
            o->SetActive(i == static_cast<int>(mode));
        }
    }
}

// Keeps the model off behind a loading panel until the drawer reports back. It uses the stored
// character, so it can be called again through reloadModel.
void MigrantCharacterProfilePanel::loadModel()
{
    HumanModelDrawer* drawer = ModelDrawer();
    if (!drawer || !character) {
        return;
    }
    drawer->SetEnabled(false);
    // A reload while an earlier load is still running finds the loading panel in place and does
    // not add a second one.
    if (!isNowLoading()) {
        addNowLoadingPanel();
    }
    // Loading may finish after this panel is gone; the callback then finds null and does nothing.
    const engine::Ref<MigrantCharacterProfilePanel> self = this;
    drawer->Initialize(character->GetAppearanceData().get(), character->CostumeId(), character->GetAccessoryData(),
                       character->GetFaceBaseType(), character->GetFacePartsType(), [self](AnimalModelDrawer* loaded) {
                           if (MigrantCharacterProfilePanel* p = self.Get()) {
                               // When nothing was loaded the model stays off, but the loading
                               // panel is removed all the same, so the player is not stuck behind
                               // it.
                               if (loaded) {
                                   loaded->SetEnabled(true);
                               }
                               p->removeNowLoadingPanel();
                           }
                       });
}

void MigrantCharacterProfilePanel::reloadModel() { loadModel(); }

// What the button does depends on the mode: PasswordIssue opens the confirm panel, Registration
// takes the migrant in by its code, and Registered, whose button is hidden, does nothing.
void MigrantCharacterProfilePanel::DecisionButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!character || !root) {
        return;
    }
    const engine::Ref<MigrantCharacterProfilePanel> self = this;
    switch (mode) {
    case Modes::PasswordIssue:
        // The confirm panel gets two callbacks. The first runs the finished callback and closes
        // this panel; the second only brings the model back, and the panel stays open.
        root->AddMigrantPasswordIssueConfirmPanel(
            migrantData, &*character,
            [self] {
                if (MigrantCharacterProfilePanel* p = self.Get()) {
                    p->callFinished();
                    p->Close();
                }
            },
            [self] {
                if (MigrantCharacterProfilePanel* p = self.Get()) {
                    p->setModelEnabled(true);
                }
            });
        setModelEnabled(false);
        break;
    case Modes::Registration: {
        const std::shared_ptr<CompanyData>& companys = WorldData::Companys();
        CompanyTraveler* travelers = companys ? companys->Traveler.get() : nullptr;
        // Without company data or its travelers no guest can be made, and the player sees the same
        // alert as after a failed request.
        if (!travelers) {
            errorMigrant();
            return;
        }
        // The result says only whether the request began; its outcome arrives in
        // makeGuestFinished. A migrant without a code is sent as an empty string.
        const bool started = travelers->MakeGuest(character->Code().value_or(""), [self](const std::shared_ptr<HumanData>& guest) {
            if (MigrantCharacterProfilePanel* p = self.Get()) {
                p->makeGuestFinished(guest);
            }
        });
        // If nothing began, the model stays visible.
        if (started) {
            setModelEnabled(false);
        }
        break;
    }
    case Modes::Registered:
        break;
    }
}

// A null guest means failure. Otherwise the alert names the guest, and its OK button sends
// finishButtonClick, which runs the finished callback and closes the panel.
void MigrantCharacterProfilePanel::makeGuestFinished(const std::shared_ptr<HumanData>& guest)
{
    if (!guest) {
        errorMigrant();
        return;
    }
    setModelEnabled(false);
    OpenStandardAlert(AbstractRoot::AlertType::Small,
                      StringExt::FormatText(SystemTextExt::Text(SystemText::MigrantPasswordInputSuccess), {guest->FullName()}),
                      &GetGameObject(), {{SystemText::OK, "finishButtonClick"}});
}

// OK leads straight to CloseButtonClick and not to finishButtonClick, so the finished callback is
// not run after an error.
void MigrantCharacterProfilePanel::errorMigrant()
{
    setModelEnabled(false);
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError), &GetGameObject(),
                      {{SystemText::OK, "CloseButtonClick"}});
}

void MigrantCharacterProfilePanel::CopyButtonClick()
{
    playSE("se_ok");
    // A missing code is passed on as nullopt, not as an empty text.
    UuidPlugin::SetClipBoard(character && character->Code() ? std::optional<std::string_view>(*character->Code())
                                                            : std::nullopt);
    // Switched on again by alertCloseButtonClick, the message that this alert's OK button sends.
    setModelEnabled(false);
    OpenStandardAlert(AbstractRoot::AlertType::Small, SystemTextExt::Text(SystemText::CopyPasswordToClipBoard),
                      &GetGameObject(), {{SystemText::OK, "alertCloseButtonClick"}});
}

void MigrantCharacterProfilePanel::alertCloseButtonClick()
{
    AbstractPanel::alertCloseButtonClick();
    setModelEnabled(true);
}

// Runs the finished callback at most once. It is moved out and the member cleared before the call,
// so a callback that leads back here or replaces the member does not disturb the one running.
void MigrantCharacterProfilePanel::callFinished()
{
    if (finishedDelegate) {
        FinishedDelegate callback = std::move(finishedDelegate);
        finishedDelegate = nullptr;
        callback();
    }
}

// The callback comes before closing, the same order as after a confirmed issue.
void MigrantCharacterProfilePanel::finishButtonClick()
{
    callFinished();
    CloseButtonClick();
}

// A second call does nothing. The loading panel is removed first, because closing during a load
// would otherwise leave it to a callback that may no longer find this panel.
void MigrantCharacterProfilePanel::Close()
{
    if (isClosed) {
        return;
    }
    removeNowLoadingPanelIfShown();
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddMigrantCharacterProfilePanel(
    std::shared_ptr<MigrantData> md, const MigrantCharacter* mc, MigrantCharacterProfilePanel::Modes mode,
    MigrantCharacterProfilePanel::FinishedDelegate finishedDelegate)
{
    // The data and the callback are moved on to the new panel, while mc stays a plain pointer and
    // has to be valid only until Initialize has copied it.
    return AddPlainPanel<MigrantCharacterProfilePanel>("MigrantCharacterProfilePanel", std::move(md), mc, mode,
                                                       std::move(finishedDelegate));
}

} // namespace kingdom
