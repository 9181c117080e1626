// AccountSettingPanel and PasswordInputPanel: naming, password change, removal and its monthly count; the root's openers.
#include "ui/screens/title_hud/title/AccountSettingPanel.h"

#include <cstdio>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "core/util/StringExt.h"
#include "platform/engine/Application.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIInput.h"
#include "server/account/AccRemoveRequest.h"
#include "server/account/AccRenameRequest.h"
#include "server/features/PremiumData.h"
#include "server/user/User.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Runs the account screen from its fields to the server and back. Naming and password change check
// the input, send a rename request and, on success, store the new account. Removal goes through
// the password dialog, which hands the typed password to the panel as its IPasswordInputResult;
// then come a confirming alert, the remove request, the clearing of local data and the month's
// count. Alerts answer by message name through HandleMessage. One request member serves both kinds
// of request, so they never run side by side from one panel.
void completeMakeAccount()
{
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->SetComplete(AchievementData::Kind::MakeAccount);
    }
}

} // namespace

void AccountSettingPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NameInputField", namePath);
    engine::Fields::Read(fields, "OldPasswordInputField", oldPasswordPath);
    engine::Fields::Read(fields, "OldCaption", oldCaptionPath);
    engine::Fields::Read(fields, "NewPasswordInputField", newPasswordPath);
    engine::Fields::Read(fields, "NewPasswordInputConfirmField", confirmPasswordPath);
}

bool AccountSettingPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    // Maps message names to methods; the names sent by alert buttons must match these strings
    // exactly. Names not found here go on to AbstractPanel, as CloseButtonClick does, which the
    // finished alert uses to close the screen.
    static const engine::MessageTable<AccountSettingPanel> table{
        {"DecisionButtonClick", [](AccountSettingPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"ContactButtonClick", [](AccountSettingPanel& p, const std::any&) { p.ContactButtonClick(); }},
        {"AccountRemoveButtonClick", [](AccountSettingPanel& p, const std::any&) { p.AccountRemoveButtonClick(); }},
        {"execRemoveAccount", [](AccountSettingPanel& p, const std::any&) { p.execRemoveAccount(); }},
        {"onSuccessRemoveOkButton", [](AccountSettingPanel& p, const std::any&) { p.onSuccessRemoveOkButton(); }},
        {"alertOKButtonClick", [](AccountSettingPanel& p, const std::any&) { p.alertOKButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Gives null for an empty path, a missing child or a child without an input widget, so the callers
// can work with a layout that lacks a field.
engine::UIInput* AccountSettingPanel::field(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

// Each button is a text and the name of the message sent to this panel's object when it is
// pressed, so a new name also needs an entry in HandleMessage.
void AccountSettingPanel::alert(std::string message, std::optional<std::string> title,
                                std::vector<std::pair<SystemText, std::string>> buttons)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, std::move(message), &GetGameObject(), buttons, std::move(title));
}

void AccountSettingPanel::Initialize(CloseDelegate closeDelegate)
{
    addCommonParts(SystemTextExt::GetText(SystemText::AccountSetting), true, true);
    initialize();
    SetCloseDelegate(std::move(closeDelegate));
    // Read once and kept while the panel lives; the later steps go by this value and not by the
    // account's state at that moment.
    isGuest = WorldData::IsGuestAccount();
    // A named account was made, here or on another device whose kingdom this one may have taken
    // back from the server: its screen completes MakeAccount (once); a guest completes it by naming.
    if (!isGuest) {
        completeMakeAccount();
    }
    if (engine::UIInput* name = field(namePath)) {
        // A guest gets an empty field instead of his present account name. A named account sees
        // its name but cannot edit it.
        name->SetValue(isGuest ? std::string() : WorldData::MyAccountName().value_or(""));
        name->SetInteractable(isGuest);
    }
    // A guest has no password of his own to give: the current password's field goes with its caption.
    for (const std::string* path : {&oldPasswordPath, &oldCaptionPath}) {
        if (engine::GameObject* o = path->empty() ? nullptr : GetGameObject().FindChild(*path)) {
            o->SetActive(!isGuest);
        }
    }
}

void AccountSettingPanel::DecisionButtonClick()
{
    // A second press while the first request is still under way does nothing, not even a sound.
    if (request && !request->IsFinished()) {
        return;
    }
    const auto value = [&](const std::string& path) {
        engine::UIInput* f = field(path);
        return f ? f->Value() : std::string();
    };
    // Only a guest's name comes from the field. For a named account the stored name is sent again
    // with the new password, so this one request serves both uses.
    const std::string name = isGuest ? StringExt::CutCR(value(namePath)) : WorldData::MyAccountName().value_or("");
    const std::string pass = value(newPasswordPath);
    std::optional<std::string> error;
    // For a named account the current password is compared first, and the new entries are looked
    // at only when it fits. With a wrong current password and an empty new one, the player reads
    // of the mismatch.
    if (isGuest || value(oldPasswordPath) == WorldData::MyAccountPass().value_or("")) {
        error = AccountInputPanel::CheckInputNameAndPassword(name, pass, value(confirmPasswordPath));
    } else {
        error = SystemTextExt::Text(SystemText::AccountInputOldPasswordMismatch);
    }
    if (error) {
        alert(*error, std::nullopt, {{SystemText::OK, "alertOKButtonClick"}});
    } else {
        // The reply comes later, when the fields may hold something else, so what was sent is kept
        // for onFinishAccRenRequest to store.
        inputName = name;
        inputPass = pass;
        // The panel can be closed before the reply arrives. The callbacks hold this reference,
        // which then tests false, and leave the dead panel alone.
        const engine::Ref<AccountSettingPanel> self = this;
        request = HttpRequest::Make<AccRenameRequest>(
            name, pass,
            [self](HttpRequest* r) {
                if (self) {
                    self->onFinishAccRenRequest(r);
                }
            },
            [self](HttpRequest* r) {
                if (self) {
                    self->onErrorAccRenRequest(r);
                }
            });
    }
    playSE("se_ok");
}

void AccountSettingPanel::onFinishAccRenRequest(HttpRequest* /*r*/)
{
    // Releasing the request comes first, since accountRemove refuses as long as one is held,
    // finished or not.
    request.reset();
    WorldData::ChangeAccount(inputName, inputPass);
    // Completed only now that the server has taken the name, so a refused name leaves the
    // achievement open. For an account that was already named, Initialize has done this before.
    completeMakeAccount();
    alert(SystemTextExt::Text(SystemText::AccountInputFinished), std::nullopt, {{SystemText::OK, "CloseButtonClick"}});
}

void AccountSettingPanel::onErrorAccRenRequest(HttpRequest* /*r*/)
{
    request.reset();
    alert(SystemTextExt::Text(SystemText::AccountInputNameOverlap), std::nullopt, {{SystemText::OK, "alertOKButtonClick"}});
}

void AccountSettingPanel::ContactButtonClick()
{
    playSE("se_ok");
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::URLType::Contact, nullptr);
    }
}

// Removes nothing yet: it opens the password dialog with this panel as receiver, and
// PasswordInputResult decides how it goes on.
void AccountSettingPanel::AccountRemoveButtonClick()
{
    if (AbstractRoot* root = Root()) {
        root->AddPasswordInputPanel(this);
    }
}

// The dialog passes the stored password as the confirmation, so the check meant for two typed
// entries here tells whether the player knows the password. False keeps the dialog open; true
// means that the confirming question is up, not that the account is gone.
bool AccountSettingPanel::PasswordInputResult(const std::string& inputPassword, const std::string& inputConfirmPass)
{
    if (auto error = AccountInputPanel::CheckInputPassword(inputPassword, inputConfirmPass)) {
        if (AbstractRoot* root = Root()) {
            root->AddAlertPanel(AbstractRoot::AlertType::Normal, *error,
                                AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), std::function<void()>([] {}), true, AtlasImage::button_foot_green,
                                                        false, true),
                                std::nullopt, true);
        }
        return false;
    }
    return accountRemove();
}

bool AccountSettingPanel::accountRemove()
{
    const uint32_t number = WorldData::MyAccountNumber();
    const std::string name = WorldData::MyAccountName().value_or("");
    const std::string pass = WorldData::MyAccountPass().value_or("");
    // The limit test is strict: with 10 removals stored, 10 > 10 is false and an eleventh may go
    // on, while with 11 it is refused. Zero as the account number, or an empty name or password,
    // leaves nothing to send.
    if (isLimitOverRemove() || request || number == 0 || name.empty() || pass.empty()) {
        alert(SystemTextExt::Text(SystemText::CannotRemoveAccountMsg), SystemTextExt::Text(SystemText::CannotRemoveAccountTitle),
              {{SystemText::OK, "alertOKButtonClick"}});
        return false;
    }
    alert(SystemTextExt::Text(SystemText::AreYouSureRemoveAccountMsg), SystemTextExt::Text(SystemText::AreYouSureRemoveAccountTitle),
          {{SystemText::No, "alertOKButtonClick"}, {SystemText::Yes, "execRemoveAccount"}});
    return true;
}

void AccountSettingPanel::execRemoveAccount()
{
    // Read afresh, because the player may answer the question much later than accountRemove asked
    // it. The test for a held request keeps a repeated Yes from sending a second removal.
    const uint32_t number = WorldData::MyAccountNumber();
    const std::optional<std::string> name = WorldData::MyAccountName();
    const std::optional<std::string> pass = WorldData::MyAccountPass();
    if (request || number == 0 || !name || !pass) {
        return;
    }
    const engine::Ref<AccountSettingPanel> self = this;
    request = HttpRequest::Make<AccRemoveRequest>(
        number, *name, *pass,
        [self](HttpRequest* r) {
            if (self) {
                self->onFinishAccRemoveReq(r);
            }
        },
        [self](HttpRequest* r) {
            if (self) {
                self->onErrorAccRemoveReq(r);
            }
        });
    playSE("se_ok");
}

void AccountSettingPanel::onFinishAccRemoveReq(HttpRequest* /*r*/)
{
    request.reset();
    FileSystem* files = FileSystem::Current();
    // The local account file, save and caches go only after the server has confirmed, so a failed
    // removal leaves the device as it was.
    if (GameSystem::Instance() && files) {
        files->DeleteFile(WorldData::FileNameAccount);
        WorldData::CacheClear();
        files->DeleteLocalSaveData(true);
        PremiumData::CleanCache();
        User::ResetUserData();
        FileSystem::ClearReloadGift();
        WorldData::ResetWaitDraw();
        WorldData::CleanInchikiList();
        WorldData::ResetDateGiftCheck();
    }
    // Counted on success alone; a failed request does not use up the month's allowance.
    incRemoveCount();
    alert(SystemTextExt::Text(SystemText::RemoveAccountSuccess), std::nullopt, {{SystemText::OK, "onSuccessRemoveOkButton"}});
}

void AccountSettingPanel::onErrorAccRemoveReq(HttpRequest* /*r*/)
{
    request.reset();
    alert(SystemTextExt::Text(SystemText::RemoveAccountFailed), std::nullopt, {{SystemText::OK, "alertOKButtonClick"}});
}

// The account's data is gone by now, so the player is not returned to the screen behind but to the
// title, or out of the application when there is no GameSystem.
void AccountSettingPanel::onSuccessRemoveOkButton()
{
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    } else {
        engine::Application::Quit();
    }
}

int32_t AccountSettingPanel::getRemoveCount()
{
    const DateTime now = DateTime::Now();
    char month[16];
    std::snprintf(month, sizeof month, "%04d-%02d", now.Year(), now.Month());
    // Also kept for incRemoveCount, which stores this same month beside the new count.
    removeMonth = month;
    // With no month stored, the default equals the present one and the count falls back to 0. A
    // stored 2026-11 read in December 2026 differs from 2026-12, so the old count is ignored
    // without being erased.
    if (engine::PlayerPrefs::GetString(keyRemoveDate, removeMonth) == removeMonth) {
        return engine::PlayerPrefs::GetInt(keyRemoveCount, 0);
    }
    return 0;
}

bool AccountSettingPanel::isLimitOverRemove() { return getRemoveCount() > limitRemoveCount; }

void AccountSettingPanel::incRemoveCount()
{
    // This call must come before the month is written, as it sets removeMonth and judges the old
    // count by the old month. With 11 stored for 2026-11, a removal in 2026-12 stores 1 and the
    // new month.
    const int32_t count = getRemoveCount();
    engine::PlayerPrefs::SetInt(keyRemoveCount, count + 1);
    engine::PlayerPrefs::SetString(keyRemoveDate, removeMonth);
    engine::PlayerPrefs::Save();
}

// ---- Password dialog ----

void PasswordInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "PasswordInputField", passwordPath);
}

bool PasswordInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<PasswordInputPanel> table{
        {"DecisionButtonClick", [](PasswordInputPanel& p, const std::any&) { p.DecisionButtonClick(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// Climbs from the parent upwards and takes the nearest ancestor with a component that can receive
// the password. This is the fallback for a dialog opened without a receiver; Initialize replaces
// it when given one.
void PasswordInputPanel::Awake()
{
    AbstractPanel::Awake();
    for (engine::GameObject* p = GetGameObject().Parent(); p && !passwordInputResult; p = p->Parent()) {
        for (const auto& component : p->AllComponents()) {
            if (auto* receiver = dynamic_cast<IPasswordInputResult*>(component.get())) {
                passwordInputResult = receiver;
                receiverObject = p;
                break;
            }
        }
    }
}

void PasswordInputPanel::Initialize(IPasswordInputResult* passwordInput)
{
    initialize();
    if (passwordInput) {
        passwordInputResult = passwordInput;
        // The receiver is a bare pointer that cannot tell when its panel is gone, so its game
        // object is held by a reference that can. A receiver that is no component leaves this
        // null, and DecisionButtonClick then does nothing.
        auto* component = dynamic_cast<engine::Component*>(passwordInput);
        receiverObject = component ? &component->GetGameObject() : nullptr;
    }
}

engine::UIInput* PasswordInputPanel::field() const
{
    engine::GameObject* o = passwordPath.empty() ? nullptr : GetGameObject().FindChild(passwordPath);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

void PasswordInputPanel::DecisionButtonClick()
{
    engine::UIInput* input = field();
    // The receiver's object may have gone with its panel.
    if (!passwordInputResult || !receiverObject || !input) {
        return;
    }
    // Locked while the receiver decides, and opened again only on a refusal, so that the player
    // can correct the entry. On acceptance the dialog closes.
    input->SetInteractable(false);
    if (passwordInputResult->PasswordInputResult(StringExt::CutCR(input->Value()), WorldData::MyAccountPass().value_or(""))) {
        Close();
    } else {
        input->SetInteractable(true);
    }
    playSE("se_ok");
}

engine::GameObject* AbstractRoot::AddAccountSettingPanel(AbstractPanel::CloseDelegate closeDelegate)
{
    // The two layouts share one panel class. The choice is made at opening, so a screen already
    // open keeps its layout when the account changes.
    const char* path = WorldData::IsGuestAccount() ? "AccountSettingPanel" : "PasswordSettingPanel";
    return AddPlainPanel<AccountSettingPanel>(path, std::move(closeDelegate));
}

engine::GameObject* AbstractRoot::AddPasswordInputPanel(IPasswordInputResult* passwordInput)
{
    return AddPlainPanel<PasswordInputPanel>("PasswordInputPanel", passwordInput);
}

} // namespace kingdom
