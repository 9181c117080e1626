// AccountInputPanel: the name and password rules, the login or creation, the forced login and the way into the game; the root's opener.
#include "ui/screens/title_hud/title/AccountInputPanel.h"

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "core/util/Utf16.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Json.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "server/account/CreateRequest.h"
#include "server/account/LoadUserData.h"
#include "server/account/LoginRequest.h"
#include "server/http/RequestFailure.h"
#include "server/user/UserRequest.h"
#include "server/world/UserWorldRecovRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Length first, then the character set, as the player reads the messages.
std::optional<std::string> checkText(const std::optional<std::string>& value, SystemText empty, SystemText limit,
                                     SystemText illegal)
{
    // A missing value and an empty one get the same message, so the checks below can dereference
    // value.
    if (!value || value->empty()) {
        return SystemTextExt::Text(empty);
    }
    // The length counts UTF-16 units, not the bytes of the string. Sixteen units pass; seventeen
    // give the limit text with "16" filled in, even if the text also holds a forbidden character.
    if (Utf16::Length(*value) > AccountInputPanel::lengthMax) {
        return StringExt::FormatText(SystemTextExt::Text(limit), {std::to_string(AccountInputPanel::lengthMax)});
    }
    // The search goes byte by byte. Each byte of a multi-byte UTF-8 character lies outside okCode,
    // so such a character is refused here without being decoded.
    if (value->find_first_not_of(AccountInputPanel::okCode) != std::string::npos) {
        return SystemTextExt::Text(illegal);
    }
    return std::nullopt;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// LoadUserData, and a unique_ptr needs the complete type to delete it.
AccountInputPanel::AccountInputPanel() = default;
AccountInputPanel::~AccountInputPanel() = default;

void AccountInputPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "NameInputField", nameInputPath);
    engine::Fields::Read(fields, "PasswordInputField", passwordInputPath);
    engine::Fields::Read(fields, "MessageLabel", messageLabelPath);
    engine::Fields::Read(fields, "isNewEntry", isNewEntry);
}

// Alert buttons name their handler as a string, and this table turns the string into a call. A
// handler name passed to alert() needs an entry here under the same spelling; a name not found
// goes on to AbstractPanel.
bool AccountInputPanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<AccountInputPanel> table{
        {"DecisionButtonClick", [](AccountInputPanel& p, const std::any&) { p.DecisionButtonClick(); }},
        {"closeOkButton", [](AccountInputPanel& p, const std::any&) { p.closeOkButton(); }},
        {"alreadyBackButton", [](AccountInputPanel& p, const std::any&) { p.alreadyBackButton(); }},
        {"loginButtonClick", [](AccountInputPanel& p, const std::any&) { p.loginButtonClick(); }},
        {"replaceLocalYesButton", [](AccountInputPanel& p, const std::any&) { p.replaceLocalYesButton(); }},
        {"replaceLocalNoButton", [](AccountInputPanel& p, const std::any&) { p.replaceLocalNoButton(); }},
    };
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

std::optional<std::string> AccountInputPanel::CheckInputName(const std::optional<std::string>& name)
{
    return checkText(name, SystemText::AccountInputNameEmpty, SystemText::AccountInputNameLimit,
                     SystemText::AccountInputNameIllegalCharacter);
}

// The two entries are compared last, so a mismatch is reported only for a password that is valid
// in itself.
std::optional<std::string> AccountInputPanel::CheckInputPassword(const std::optional<std::string>& pass,
                                                                 const std::optional<std::string>& confirm)
{
    if (auto error = checkText(pass, SystemText::AccountInputPasswordEmpty, SystemText::AccountInputPasswordLimit,
                               SystemText::AccountInputPasswordIllegalCharacter)) {
        return error;
    }
    if (pass != confirm) {
        return SystemTextExt::Text(SystemText::AccountInputNewPasswordMismatch);
    }
    return std::nullopt;
}

// Returns the first error alone: with an empty name and a forbidden character in the password, the
// player reads about the name.
std::optional<std::string> AccountInputPanel::CheckInputNameAndPassword(const std::optional<std::string>& name,
                                                                        const std::optional<std::string>& pass,
                                                                        const std::optional<std::string>& confirm)
{
    if (auto error = CheckInputName(name)) {
        return error;
    }
    return CheckInputPassword(pass, confirm);
}

// Gives null for an empty path, a missing child or a child without a UIInput, so callers test the
// result.
engine::UIInput* AccountInputPanel::field(const std::string& path) const
{
    engine::GameObject* o = path.empty() ? nullptr : GetGameObject().FindChild(path);
    return o ? o->GetComponent<engine::UIInput>() : nullptr;
}

// The inputs are locked from the moment a request goes out until an alert's handler gives them
// back. A handler that ends an attempt and leaves the panel open has to unlock them, or the player
// can't type again.
void AccountInputPanel::setFieldsEnabled(bool enabled)
{
    for (const std::string* path : {&nameInputPath, &passwordInputPath}) {
        if (engine::UIInput* f = field(*path)) {
            f->SetInteractable(enabled);
        }
    }
}

// The second string of each pair is a handler name for HandleMessage, and this panel's own object
// is passed along for the alert to address. The type is the number of an AbstractRoot::AlertType.
void AccountInputPanel::alert(int32_t type, std::string message, std::vector<std::pair<SystemText, std::string>> buttons)
{
    OpenStandardAlert(static_cast<AbstractRoot::AlertType>(type), std::move(message), &GetGameObject(), buttons);
}

void AccountInputPanel::Initialize()
{
    initialize();
    loadUserData.reset();
    localAccount.reset();
    // A finished panel ignores the decision button; this makes it accept one again.
    finished = false;
}

void AccountInputPanel::ShowReason(const std::string& reason)
{
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    if (auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr) {
        label->SetText(reason);
    }
}

const std::string& AccountInputPanel::MessageText() const
{
    // The function returns a reference, so the text for a missing label has to outlive the call.
    static const std::string empty;
    engine::GameObject* o = messageLabelPath.empty() ? nullptr : GetGameObject().FindChild(messageLabelPath);
    const auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->Text() : empty;
}

// Leaves request and the locked inputs as they are; the handler named for the OK button clears
// them once the player has read the alert.
void AccountInputPanel::failed(HttpRequest& r, std::string_view step, SystemText refusedText, std::string_view handler)
{
    RequestFailure::Log(r, step);
    if (RequestFailure::GoToItsScene(r)) {
        return;
    }
    // Only a refusal by the server gets the caller's text. Any other kind of failure says nothing
    // about the name or password, so it is shown as a communication error.
    const bool refused = RequestFailure::Classify(r) == RequestFailure::Kind::Refused;
    alert(1, SystemTextExt::Text(refused ? refusedText : SystemText::CommunicationError), {{SystemText::OK, std::string(handler)}});
}

void AccountInputPanel::DecisionButtonClick()
{
    // A held request blocks the button while the answer is awaited and also while a question about
    // it is open, so a double click sends one request.
    if (finished || request) {
        return;
    }
    engine::UIInput* nameField = field(nameInputPath);
    engine::UIInput* passField = field(passwordInputPath);
    // A missing input reads as empty text and so ends in the message for an empty name or
    // password.
    const std::string name = StringExt::CutCR(nameField ? nameField->Value() : "");
    const std::string pass = StringExt::CutCR(passField ? passField->Value() : "");
    // The panel has a single password input, so the password is its own confirmation and the
    // mismatch text can't come up here.
    if (auto error = CheckInputNameAndPassword(name, pass, pass)) {
        alert(1, *error, {{SystemText::OK, "closeOkButton"}});
    } else {
        inputName = name;
        inputPass = pass;
        setFieldsEnabled(false);
        // The answer may arrive after the panel has gone, so the callbacks test this reference
        // before each use.
        const engine::Ref<AccountInputPanel> self = this;
        if (isNewEntry) {
            request = HttpRequest::Make<CreateRequest>(
                inputName, inputPass,
                [self](HttpRequest* r) {
                    if (self) {
                        self->onSuccessCreateRequest(r);
                    }
                },
                [self](HttpRequest* r) {
                    if (self) {
                        self->onErrorCreateRequest(r);
                    }
                });
        } else {
            // Read before the login is sent: loginConfirm and storedAccountDiffers need the
            // account the device held before this attempt.
            localAccount = WorldData::LoadLocalAccount();
            sendLogin(false);
        }
    }
    playSE("se_ok");
}

// Both kinds of login send the name and password kept from the last decision and share the error
// handler. They differ in the success handler: a plain login goes to loginConfirm, a forced one to
// onFinishLoginRequest2.
void AccountInputPanel::sendLogin(bool forced)
{
    const engine::Ref<AccountInputPanel> self = this;
    request = HttpRequest::Make<LoginRequest>(
        inputName, inputPass,
        [self, forced](HttpRequest* r) {
            if (!self) {
                return;
            }
            if (forced) {
                self->onFinishLoginRequest2(r);
            } else {
                self->loginConfirm(r);
            }
        },
        [self](HttpRequest* r) {
            if (self) {
                self->onErrorLoginRequest(r);
            }
        });
}

// With no account on the device there is nothing to lose and the login goes on at once. Otherwise
// the player is asked, even if the account turns out to be the same; which one it is gets compared
// after the yes.
void AccountInputPanel::loginConfirm(HttpRequest* r)
{
    if (!localAccount) {
        onFinishLoginRequest1(r);
        return;
    }
    const engine::Ref<AccountInputPanel> self = this;
    confirmLoginOverStoredAccount([self] {
        // The yes may come long after the login's callback has returned, so it works on the
        // request the panel still holds and not on the pointer r.
        if (self && self->request) {
            self->onFinishLoginRequest1(self->request.get());
        }
    });
}

void AccountInputPanel::confirmLoginOverStoredAccount(std::function<void()> yes)
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The request lives on in this panel until a button decides.
    const engine::Ref<AccountInputPanel> self = this;
    std::vector<AlertPanel::ButtonParam> params;
    params.emplace_back(SystemTextExt::Text(SystemText::Yes), std::move(yes), true, AtlasImage::button_foot_green, false, true);
    params.emplace_back(
        SystemTextExt::Text(SystemText::No),
        [self] {
            if (self) {
                self->CloseButtonClick();
            }
        },
        true, AtlasImage::button_foot_green, false, true);
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::AccountInputLoginFromLocalAccountConfirm),
                        std::move(params), std::nullopt, true);
}

// Continues a login that was not forced. If the device holds another account, nothing is stored
// yet and the server copy is fetched as staged. Otherwise the account is stored at once and the
// device's kingdom is played, with a recovery only when it has no player.
void AccountInputPanel::onFinishLoginRequest1(HttpRequest* r)
{
    // Another account's local save must go; the same account's may hold progress the server lacks.
    if (storedAccountDiffers(r)) {
        // It goes only once this account's server copy has loaded whole and the player agreed, so
        // a recovery that fails loses nothing; until then the device keeps the account of its kingdom.
        pendingLogin = request;
        otherAccountsKingdom = true;
        sendRecovery(true);
        return;
    }
    if (auto* login = dynamic_cast<LoginRequest*>(r)) {
        login->FlushSaveAccountCache();
    }
    finished = true;
    ObtainedList::Delete();
    WorldData::Load(false);
    if (HumanData::IsEnablePlayer()) {
        loadUserData = std::make_unique<LoadUserData>();
    } else {
        // World files that gave no player stay until the server's copy has loaded and the player
        // agreed to its taking their place.
        sendRecovery(!FileSystem::IsFirstPlay());
    }
}

// True only if both names are known and unequal: stored "a1" against an answer of "b2" gives true.
// If there is no stored account, or either name is missing, the result is false and the login is
// treated as the device's own account.
bool AccountInputPanel::storedAccountDiffers(const HttpRequest* r) const
{
    const std::string keyName(LoginRequest::keyUserName);
    const HttpRequest::JsonValue* answer = r ? r->Response() : nullptr;
    const std::optional<std::string> answerName = answer ? engine::Json::GetString(*answer, keyName) : std::nullopt;
    // Without a stored account this is a default iterator, which may not be compared or read. The
    // return below therefore tests localAccount first.
    const auto stored = localAccount ? localAccount->find(keyName) : RequestParams::const_iterator();
    return localAccount && stored != localAccount->end() && stored->second && answerName && *stored->second != *answerName;
}

void AccountInputPanel::sendRecovery(bool staged)
{
    const engine::Ref<AccountInputPanel> self = this;
    // Takes the place of the login in request. A login that is still needed afterwards must be in
    // pendingLogin before this call.
    request = HttpRequest::Make<UserWorldRecovRequest>(
        [self](HttpRequest* r) {
            if (self) {
                self->onFinishRecovRequest(r);
            }
        },
        [self](HttpRequest* r) {
            if (self) {
                self->onErrorRecovRequest(r);
            }
        },
        staged ? UserWorldRecovRequest::Restore::Staged : UserWorldRecovRequest::Restore::Now);
}

// Polls the loader until it finishes or fails. A finished loader either starts the game or, for a
// staged copy, waits in loadedStaged for the player's answer.
void AccountInputPanel::Update()
{
    AbstractPanel::Update();
    if (!loadUserData) {
        return;
    }
    switch (loadUserData->TestLoading(true)) {
    case LoadUserData::Result::Finished: {
        // The member is emptied before anything else runs, so the next update doesn't poll a
        // loader that is done.
        std::unique_ptr<LoadUserData> load = std::move(loadUserData);
        if (stagedLoad) {
            stagedLoad = false;
            loadedStaged = std::move(load);
            onLoadedStaged();
        } else {
            load->GameStart();
        }
        break;
    }
    case LoadUserData::Result::Error: {
        // The loader is kept in a local because dropStaged resets the panel's loaders, while the
        // cause and the failed request are still read below.
        const std::unique_ptr<LoadUserData> load = std::move(loadUserData);
        if (stagedLoad) {
            dropStaged();
        }
        engine::Debug::LogError("the account screen's user-data load failed: " + load->FailureCause());
        if (load->FailedRequest() && RequestFailure::GoToItsScene(*load->FailedRequest())) {
            break;
        }
        alert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::Back, "alreadyBackButton"}});
        break;
    }
    default:
        break;
    }
}

void AccountInputPanel::onErrorLoginRequest(HttpRequest* r)
{
    const std::string_view already = "already login!";
    const std::optional<std::string>& message = r ? r->ErrorMessage() : std::optional<std::string>();
    // Compares the first 14 characters only, so text after the phrase doesn't matter, and a
    // shorter message simply doesn't match. A message exists only if r does, which is why r is
    // dereferenced without a test.
    if (message && message->compare(0, already.size(), already) == 0) {
        RequestFailure::Log(*r, "the account screen's login");
        // The request stays held while this question is open, which keeps the decision button
        // blocked. Login replaces it with the forced request; Close drops it and unlocks the
        // inputs.
        alert(2, SystemTextExt::Text(SystemText::LoginPowConfirm), {{SystemText::Login, "loginButtonClick"}, {SystemText::Close, "alreadyBackButton"}});
        return;
    }
    // The queue still holds the request while its handlers run; this keeps it past the reset.
    const std::shared_ptr<HttpRequest> keep = std::move(request);
    request.reset();
    forgetPendingLogin();
    if (r) {
        failed(*r, "the account screen's login", SystemText::LoginError, "closeOkButton");
    }
}

void AccountInputPanel::loginButtonClick()
{
    playSE("se_ok");
    // The key that marks the login as forced comes from the settings and is never logged.
    engine::PlayerPrefs::SetString(LoginRequest::nameKeySession, AppSettings::ForceLoginKey());
    // Sent after the session key is stored, so the key is in place when the new request is made.
    sendLogin(true);
}

// Continues a forced login. In both branches the recovery is staged, and the account stays in
// pendingLogin until flushPendingLogin stores it or forgetPendingLogin gives it up.
void AccountInputPanel::onFinishLoginRequest2(HttpRequest* r)
{
    // The account becomes the stored one only with its kingdom: until the server copy replaced the
    // slot, the device keeps the account that goes with the kingdom it holds.
    pendingLogin = request;
    otherAccountsKingdom = storedAccountDiffers(r);
    if (!otherAccountsKingdom) {
        sendRecovery(true);
        return;
    }
    // The device's kingdom is another account's, which goes when this account has no kingdom on
    // the server: the player is asked first, as for a login that was not forced.
    const engine::Ref<AccountInputPanel> self = this;
    confirmLoginOverStoredAccount([self] {
        // If the login was given up in the meantime, a late yes does nothing.
        if (self && self->pendingLogin) {
            self->sendRecovery(true);
        }
    });
}

void AccountInputPanel::flushPendingLogin()
{
    // With no pending login the cast gives null and nothing is stored. That is the normal case
    // after a plain login with the device's own account, which was stored earlier.
    if (auto* login = dynamic_cast<LoginRequest*>(pendingLogin.get())) {
        login->FlushSaveAccountCache();
    }
    // This clears otherAccountsKingdom too, so code that depends on the flag must read it before
    // flushing.
    forgetPendingLogin();
}

// The flag describes the pending login and means nothing without it, so the two are cleared
// together.
void AccountInputPanel::forgetPendingLogin()
{
    pendingLogin.reset();
    otherAccountsKingdom = false;
}

// Reached when the staged copy and the user tables have both loaded. The slot is still untouched
// here; commitStagedAndStart is the step that replaces it.
void AccountInputPanel::onLoadedStaged()
{
    // Nothing on the device to lose: no question.
    if (FileSystem::IsFirstPlay()) {
        commitStagedAndStart();
        return;
    }
    alert(1, SystemTextExt::Text(SystemText::ServerCopyReplaceConfirm),
          {{SystemText::No, "replaceLocalNoButton"}, {SystemText::Yes, "replaceLocalYesButton"}});
}

void AccountInputPanel::replaceLocalYesButton()
{
    playSE("se_ok");
    commitStagedAndStart();
}

// The panel stays open with its inputs unlocked, so the player can try another account; the device
// keeps its kingdom and its stored account.
void AccountInputPanel::replaceLocalNoButton()
{
    playSE("se_cancel");
    dropStaged();
    request.reset();
    setFieldsEnabled(true);
}

void AccountInputPanel::commitStagedAndStart()
{
    // Moving the loader out makes this a one-time step: a second yes finds null and returns before
    // a second commit.
    std::unique_ptr<LoadUserData> load = std::move(loadedStaged);
    if (!load) {
        return;
    }
    if (!UserWorldRecovRequest::CommitStaged()) {
        // A commit that stopped half way is finished from its marker at the next start.
        engine::Debug::LogError("the account screen's server copy could not replace the kingdom on this device");
        // The login is forgotten without being stored, since the account may change only together
        // with the kingdom.
        forgetPendingLogin();
        alert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::Back, "alreadyBackButton"}});
        return;
    }
    finished = true;
    ObtainedList::Delete();
    // Comes after the commit, so the stored account and the kingdom in the slot belong together
    // before the game starts.
    flushPendingLogin();
    load->GameStart();
}

// Undoes a staged recovery at any stage, whether the copy failed to load, the user tables failed
// or the player said no. It leaves request and the inputs alone; the caller or the alert's handler
// sees to those.
void AccountInputPanel::dropStaged()
{
    UserWorldRecovRequest::AbandonStaged();
    loadUserData.reset();
    loadedStaged.reset();
    stagedLoad = false;
    forgetPendingLogin();
    WorldData::SetIsLoadSaveDataFromServer(false);
    // The registry holds the copy that was not taken; the next start loads the device's kingdom.
    WorldData::InitialCleanupWorldData();
}

// A staged copy is loaded into the registry and, if it has a player, goes on through Update to the
// question. An unstaged one, which is requested only on a first play, goes straight into the game
// or to the character creation.
void AccountInputPanel::onFinishRecovRequest(HttpRequest* r)
{
    const auto* recov = dynamic_cast<UserWorldRecovRequest*>(r);
    request.reset();
    if (recov && recov->IsStaged()) {
        // Loaded before the player is asked, so a copy that can't be read never gets as far as
        // replacing the slot.
        if (!UserWorldRecovRequest::LoadStaged()) {
            engine::Debug::LogError("the account screen's server copy does not load; the kingdom on this device is kept");
            dropStaged();
            alert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::Back, "alreadyBackButton"}});
            return;
        }
        WorldData::SetIsLoadSaveDataFromServer(true);
        if (HumanData::IsEnablePlayer()) {
            // Tells Update to hold the finished loader for the question instead of starting the
            // game with it.
            stagedLoad = true;
            loadUserData = std::make_unique<LoadUserData>();
            return;
        }
        // A copy without a player is a new game, which the character creation makes over the slot.
        UserWorldRecovRequest::AbandonStaged();
        ObtainedList::Delete();
        startNewGameOfPendingLogin();
        return;
    }
    ObtainedList::Delete();
    // The local PC save is deleted before the load below, so it can't take part in that load.
    if (FileSystem* files = FileSystem::Current()) {
        files->DeleteLocalSavePC();
    }
    WorldData::Load(false);
    WorldData::SetIsLoadSaveDataFromServer(true);
    if (!HumanData::IsEnablePlayer()) {
        if (GameSystem* gs = GameSystem::Instance()) {
            gs->LoadScene("CharacterCreate", 0.5f, false);
        }
        return;
    }
    loadUserData = std::make_unique<LoadUserData>();
}

void AccountInputPanel::onErrorRecovRequest(HttpRequest* r)
{
    const std::shared_ptr<HttpRequest> keep = std::move(request);
    request.reset();
    // Only a server without a copy means a new game (see the title's recovery).
    const std::optional<std::string>& message = r ? r->ErrorMessage() : std::optional<std::string>();
    // Anything but the no-data answer, including a failure without a message, counts as a failed
    // recovery: the login is forgotten and the device keeps what it has. Taking it for a new game
    // could delete a kingdom whose server copy merely couldn't be reached.
    if (!(message && message->starts_with(HttpRequest::key_no_data))) {
        forgetPendingLogin();
        if (r) {
            RequestFailure::Log(*r, "the account screen's recovery of the server copy");
            if (RequestFailure::GoToItsScene(*r)) {
                return;
            }
        }
        alert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::Back, "alreadyBackButton"}});
        return;
    }
    startNewGameOfPendingLogin();
}

// Three outcomes: the account's own kingdom with a player is played on; its own files without a
// player give way to a new game; another account's kingdom is deleted before the new game.
void AccountInputPanel::startNewGameOfPendingLogin()
{
    if (!otherAccountsKingdom) {
        // The device's kingdom is this account's own: with no kingdom on the server to take its
        // place, it is played on, not replaced by a new game.
        flushPendingLogin();
        WorldData::SetIsLoadSaveDataFromServer(false);
        // The registry may still hold the staged copy without a player, so it is emptied before
        // the device's kingdom is loaded into it.
        WorldData::InitialCleanupWorldData();
        WorldData::Load(false);
        // Without a player the code falls through to the new game. The flag is false by then, so
        // the milder deletion is chosen, and the second flush finds no login to store.
        if (HumanData::IsEnablePlayer()) {
            finished = true;
            ObtainedList::Delete();
            loadUserData = std::make_unique<LoadUserData>();
            return;
        }
    }
    if (FileSystem* files = FileSystem::Current()) {
        if (otherAccountsKingdom) {
            // The player agreed to log in with another account, which has no kingdom to restore:
            // the device's kingdom is that other account's and must not be played under this one.
            files->DeleteLocalSaveData(true);
        } else {
            files->DeleteLocalSavePC();
        }
    }
    // The new account is stored after the old kingdom has been deleted, so the device doesn't pair
    // this account with another one's kingdom.
    flushPendingLogin();
    WorldData::SetIsLoadSaveDataFromServer(true);
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->LoadScene("CharacterCreate", 0.5f, false);
    }
}

// A new account has no kingdom to recover or compare, so it goes directly to the character
// creation.
void AccountInputPanel::onSuccessCreateRequest(HttpRequest* /*r*/)
{
    finished = true;
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->LoadScene("CharacterCreate", 0.5f, false);
    }
}

// A refusal is reported as a name already in use. The request stays held until closeOkButton,
// which keeps a second creation from being sent while the alert is open.
void AccountInputPanel::onErrorCreateRequest(HttpRequest* r)
{
    if (r) {
        failed(*r, "the account creation", SystemText::AccountInputNameOverlap, "closeOkButton");
    }
}

void AccountInputPanel::closeOkButton()
{
    // Dropping the request is what lets the decision button work again. After a failed input check
    // there is none, and the inputs were never locked.
    request.reset();
    playSE("se_ok");
    setFieldsEnabled(true);
}

// Also gives up a pending login, unlike closeOkButton, so an account whose recovery or load failed
// is not stored later.
void AccountInputPanel::alreadyBackButton()
{
    request.reset();
    forgetPendingLogin();
    playSE("se_cancel");
    setFieldsEnabled(true);
}

void AccountInputPanel::Close()
{
    // A second close must not reload the title again.
    if (isClosed) {
        return;
    }
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
    AbstractPanel::Close();
}

engine::GameObject* AbstractRoot::AddAccountInputPanel() { return AddPlainPanel<AccountInputPanel>("AccountInputPanel"); }

} // namespace kingdom
