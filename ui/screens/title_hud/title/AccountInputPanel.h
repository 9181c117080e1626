// AccountInputPanel: the title's account screen: logs in with a named account (or creates one) and takes the player into the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/resources/SystemText.h"
#include "server/http/RequestParams.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIInput;
}

namespace kingdom {

class HttpRequest;
class LoadUserData;

class AccountInputPanel : public AbstractPanel {
public:
    // The characters of account names and passwords.
    static constexpr std::string_view okCode = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    static constexpr int32_t lengthMax = 16;

    AccountInputPanel();
    ~AccountInputPanel() override;
    std::string_view TypeName() const override { return "AccountInputPanel"; }
    // Fields: those of AbstractPanel and {"NameInputField": "<path>", "PasswordInputField":
    // "<path>", "MessageLabel": "<path>", "isNewEntry": false}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The error text of a name or password, or none when it is valid.
    static std::optional<std::string> CheckInputName(const std::optional<std::string>& inputName);
    static std::optional<std::string> CheckInputPassword(const std::optional<std::string>& inputPass,
                                                         const std::optional<std::string>& inputConfirmPass);
    static std::optional<std::string> CheckInputNameAndPassword(const std::optional<std::string>& inputName,
                                                                const std::optional<std::string>& inputPass,
                                                                const std::optional<std::string>& inputConfirmPass);

    void Initialize();
    // Says in the message label why the panel opened (a login of the title that did not pass).
    void ShowReason(const std::string& reason);
    const std::string& MessageText() const;
    void DecisionButtonClick();
    // Alert handlers.
    void closeOkButton();
    void alreadyBackButton();
    void loginButtonClick();
    // The answer to the question whether the server copy replaces the kingdom on the device.
    void replaceLocalYesButton();
    void replaceLocalNoButton();
    // Reloads the title, then closes.
    void Close() override;

    bool IsFinished() const { return finished; }
    bool IsRequestPending() const { return static_cast<bool>(request); }

protected:
    void Update() override;

private:
    void loginConfirm(HttpRequest* r);
    void onErrorLoginRequest(HttpRequest* r);
    void onSuccessCreateRequest(HttpRequest* r);
    void onErrorCreateRequest(HttpRequest* r);
    void onFinishLoginRequest1(HttpRequest* r);
    void onFinishLoginRequest2(HttpRequest* r);
    void onFinishRecovRequest(HttpRequest* r);
    void onErrorRecovRequest(HttpRequest* r);
    void sendLogin(bool forced);
    // Asks whether the login's account takes the place of the one stored on the device: yes runs,
    // no closes the panel (which reloads the title) and the device keeps its account and kingdom.
    void confirmLoginOverStoredAccount(std::function<void()> yes);
    // The account stored on the device at the login is another than the one the answer names.
    bool storedAccountDiffers(const HttpRequest* r) const;
    // staged: the server copy waits beside the slot until it and the user tables have loaded and
    // the player agreed to replace what the device holds (a forced login, or a login with another
    // account than the one whose kingdom the device holds).
    void sendRecovery(bool staged);
    void onLoadedStaged();
    void commitStagedAndStart();
    void dropStaged();
    // Stores the pending login's account (it becomes the device's) and forgets the login.
    void flushPendingLogin();
    void forgetPendingLogin();
    // No server copy to restore for the pending login: the device's kingdom is played on when it
    // is this account's and has a player; otherwise the character creation starts a new game (the
    // device's kingdom goes first when it is another account's).
    void startNewGameOfPendingLogin();
    // Logs a failed request and answers it: its scene for maintenance and version up, else an
    // alert with the text for its kind (refusedText for a refusal).
    void failed(HttpRequest& r, std::string_view step, SystemText refusedText, std::string_view handler);
    void setFieldsEnabled(bool enabled);
    void alert(int32_t type, std::string message, std::vector<std::pair<SystemText, std::string>> buttons);
    engine::UIInput* field(const std::string& path) const;

    std::string nameInputPath;
    std::string passwordInputPath;
    std::string messageLabelPath;
    bool finished = false;
    std::string inputName;
    std::string inputPass;
    bool isNewEntry = false;
    std::unique_ptr<LoadUserData> loadUserData;
    std::optional<RequestParams> localAccount;
    std::shared_ptr<HttpRequest> request;
    // The forced login whose account is stored only when its server copy replaces the slot.
    std::shared_ptr<HttpRequest> pendingLogin;
    // The device's kingdom belongs to another account than the pending login's.
    bool otherAccountsKingdom = false;
    // The loader belongs to a staged server copy.
    bool stagedLoad = false;
    std::unique_ptr<LoadUserData> loadedStaged;
};

} // namespace kingdom
