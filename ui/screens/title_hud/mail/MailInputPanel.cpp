// MailInputPanel: the recipient and attachment lists, the alliance list's arrival, the five checks and the send confirmation.
#include "ui/screens/title_hud/mail/MailInputPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "server/features/AllianceManager.h"
#include "server/features/UserAllianceRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/mail/MailPanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Lets the player write a mail, checks it and asks for confirmation before it goes out. Awake
// finds the input fields and starts the recipient list, the first OnEnable requests the alliances,
// and Update rebuilds the list from them once they are loaded. SendButtonClick copies the entries
// into the input members; the confirmed send uses those copies, not the widgets. The mail itself
// is sent by the MailPanel that opened this one.
engine::UIInput* inputField(engine::GameObject& panel, std::string_view name)
{
    engine::GameObject* object = panel.FindChild(name);
    return object ? object->GetComponent<engine::UIInput>() : nullptr;
}

} // namespace

void MailInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PopupListTo", popupToPath);
    engine::Fields::Read(fields, "PopupListAttach", popupAttachPath);
}

bool MailInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<MailInputPanel> table{
        {"SendButtonClick", [](MailInputPanel& p, const std::any&) { p.SendButtonClick(); }},
        {"CancelButtonClick", [](MailInputPanel& p, const std::any&) { p.CancelButtonClick(); }},
        {"sendSureYesButtonClick", [](MailInputPanel& p, const std::any&) { p.sendSureYesButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

engine::UIPopupList* MailInputPanel::PopupListTo() const
{
    engine::GameObject* object = popupToPath.empty() ? nullptr : GetGameObject().FindChild(popupToPath);
    return object ? object->GetComponent<engine::UIPopupList>() : nullptr;
}

engine::UIPopupList* MailInputPanel::PopupListAttach() const
{
    engine::GameObject* object = popupAttachPath.empty() ? nullptr : GetGameObject().FindChild(popupAttachPath);
    return object ? object->GetComponent<engine::UIPopupList>() : nullptr;
}

// Until the alliances are loaded, toList holds the support name and, if there is one, the player's
// own account name. Update replaces the whole list, so the account name does not outlast the load.
void MailInputPanel::Awake()
{
    AbstractPanel::Awake();
    subjectField = inputField(GetGameObject(), "SubjectInputField");
    bodyField = inputField(GetGameObject(), "BodyInputField");
    allianceMng = GetGameObject().GetComponent<AllianceManager>();
    toList = {std::string(supportName)};
    if (std::optional<std::string> me = WorldData::MyAccountName()) {
        toList.push_back(*me);
    }
}

// The activated flag limits this to the first enabling, so the alliance request is not sent again
// when the panel is switched off and on. Initialize adds notEmptyMark to the attachment list, so
// the mark has to be read here before that.
void MailInputPanel::OnEnable()
{
    AbstractPanel::OnEnable();
    if (activated) {
        return;
    }
    activated = true;
    notEmptyMark = SystemTextExt::Text(SystemText::NotEmptyMark);
    if (allianceMng) {
        HttpRequest::Make<UserAllianceRequest>(allianceMng.Get());
    }
}

// Fills both popups. A name in to, as in a reply, becomes the only recipient on offer; nullopt
// offers the whole of toList.
void MailInputPanel::Initialize(MailPanel* panel, std::optional<std::string> to)
{
    initialize();
    mailPanel = panel;
    remakeAllianceList(to);
    if (engine::UIPopupList* attach = PopupListAttach()) {
        attach->Clear();
        attach->ResetValue();
        // The mark heads the list as the choice for no attachment: sendSureYesButtonClick looks
        // the chosen text up among the item names, and without a match it sends id 0 and count 0.
        attach->AddItem(notEmptyMark);
        if (const HumanData* player = WorldData::PlayerData()) {
            for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
                // Only items the player holds at least one of are offered.
                if (row && player->CountItem(row->Id()) >= 1) {
                    attach->AddItem(row->Name().value_or(""));
                }
            }
        }
    }
}

void MailInputPanel::Update()
{
    AbstractPanel::Update();
    AllianceManager* manager = allianceMng.Get();
    if (!manager || !manager->IsLoadEnd()) {
        return;
    }
    // The support desk stays a recipient next to the allies.
    toList = {std::string(supportName)};
    for (const std::shared_ptr<AllianceData>& entry : manager->AllianceList()) {
        // Entries at other levels are left out, and SendButtonClick refuses recipients that are
        // not in toList.
        if (entry && entry->Level() == AllianceData::IndexLevel::Allow) {
            toList.push_back(entry->YouName());
        }
    }
    remakeAllianceList(std::nullopt);
}

// Changes only the popup. A name given in to is not added to toList, so SendButtonClick still
// tests it against the list as it stands.
void MailInputPanel::remakeAllianceList(const std::optional<std::string>& to)
{
    engine::UIPopupList* popup = PopupListTo();
    if (!popup) {
        return;
    }
    popup->Clear();
    if (to) {
        popup->AddItem(*to);
    } else {
        // The support name is added here only if toList lacks it; otherwise the loop below would
        // show it twice.
        if (std::find(toList.begin(), toList.end(), supportName) == toList.end()) {
            popup->AddItem(std::string(supportName));
        }
        for (const std::string& name : toList) {
            popup->AddItem(name);
        }
    }
    popup->ResetValue();
}

void MailInputPanel::addAlertOKPanel(const std::string& message)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, message, &GetGameObject(), {{SystemText::OK, ""}});
}

// The checks run in a fixed order and the first that fails gives the one message shown. A subject
// of 64 UTF-16 units passes and one of 65 fails; if the body is empty as well, only the subject is
// reported.
void MailInputPanel::SendButtonClick()
{
    inputSubject = subjectField ? subjectField->Value() : std::string();
    inputBody = bodyField ? bodyField->Value() : std::string();
    const engine::UIPopupList* to = PopupListTo();
    // A missing popup or one without a value gives an empty recipient, which then has to pass the
    // same toList check as any other.
    inputTo = to ? to->Value().value_or("") : std::string();
    std::optional<std::string> error;
    if (inputSubject.empty()) {
        error = SystemTextExt::Text(SystemText::EmptyTitleError);
    } else if (Utf16::Length(inputSubject) > limitSubject) {
        error = SystemTextExt::Text(SystemText::TooLongTitleError);
    } else if (inputBody.empty()) {
        error = SystemTextExt::Text(SystemText::EmptyBodyError);
    } else if (Utf16::Length(inputBody) > limitBody) {
        error = SystemTextExt::Text(SystemText::TooLongBodyError);
    } else if (std::find(toList.begin(), toList.end(), inputTo) == toList.end()) {
        error = inputTo + SystemTextExt::Text(SystemText::CannotSendError);
    }
    if (error) {
        addAlertOKPanel(*error);
    } else {
        const engine::UIPopupList* attach = PopupListAttach();
        // Without a value the summary gets no attachment line and the send goes out with id 0 and
        // count 0.
        inputAttach = attach ? attach->Value() : std::nullopt;
        std::string summary = StringExt::FormatText(SystemTextExt::Text(SystemText::MailDefaultForm), {inputTo, inputSubject, inputBody});
        if (inputAttach) {
            summary += StringExt::FormatText(SystemTextExt::Text(SystemText::MailAttachForm), {*inputAttach});
            // The count text follows a real item only; after the mark for no attachment it would
            // make no sense.
            if (*inputAttach != notEmptyMark) {
                summary += SystemTextExt::Text(SystemText::MailAttachCount);
            }
        }
        // The form is filled first and then placed as a whole into the question. Yes leads to
        // sendSureYesButtonClick through HandleMessage.
        OpenStandardAlert(AbstractRoot::AlertType::Large, StringExt::FormatText(SystemTextExt::Text(SystemText::MailSendSure), {summary}),
                          &GetGameObject(), {{SystemText::No, ""}, {SystemText::Yes, "sendSureYesButtonClick"}});
    }
    playSE("se_ok");
}

// Turns the attachment's name back into an item id. The holding is checked again here, since it
// may have changed since the list was filled; if the item is gone, the mail is still sent, with id
// 0 and count 0.
void MailInputPanel::sendSureYesButtonClick()
{
    uint32_t id = 0;
    uint32_t count = 0;
    if (inputAttach) {
        for (const std::shared_ptr<MasterItem>& row : Master::Item()) {
            if (row && row->Name() == *inputAttach) {
                const HumanData* player = WorldData::PlayerData();
                if (player && player->CountItem(row->Id()) >= 1) {
                    id = row->Id();
                    count = 1;
                }
                // The first row with the name decides, held or not; later rows of the same name
                // are not looked at.
                break;
            }
        }
    }
    // If the MailPanel no longer exists nothing is sent, but this panel closes all the same.
    if (MailPanel* panel = mailPanel.Get()) {
        panel->SendMail(inputTo, inputSubject, inputBody, id, count, ArticleType::Item);
    }
    playSE("se_ok");
    Close();
}

void MailInputPanel::CancelButtonClick()
{
    playSE("se_cancel");
    Close();
}

// Both send and cancel end here. The guard keeps a second call from telling the MailPanel again
// that the input panel has closed.
void MailInputPanel::Close()
{
    if (isClosed) {
        return;
    }
    if (MailPanel* panel = mailPanel.Get()) {
        panel->OnCloseInputPanel();
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddMailInputPanel(MailPanel* parentpanel, std::optional<std::string> sender)
{
    return AddPlainPanel<MailInputPanel>("MailInputPanel", parentpanel, std::move(sender));
}

} // namespace kingdom
