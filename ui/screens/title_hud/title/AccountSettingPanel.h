// AccountSettingPanel: names a guest account or changes a named account's password, and removes the account within a monthly limit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/resources/SystemText.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UIInput;
}

namespace kingdom {

class HttpRequest;

// The receiver of the password dialog.
class IPasswordInputResult {
public:
    virtual ~IPasswordInputResult() = default;
    // True when the dialog may close.
    virtual bool PasswordInputResult(const std::string& inputPass, const std::string& inputConfirmPass) = 0;
};

class AccountSettingPanel : public AbstractPanel, public IPasswordInputResult {
public:
    static constexpr std::string_view keyRemoveCount = "count.remove";
    static constexpr std::string_view keyRemoveDate = "date.remove";
    static constexpr int32_t limitRemoveCount = 10;

    std::string_view TypeName() const override { return "AccountSettingPanel"; }
    // Fields: those of AbstractPanel and the paths {"NameInputField", "OldPasswordInputField",
    // "NewPasswordInputField", "NewPasswordInputConfirmField", "OldCaption"} (the last the old
    // password's caption, shown with its field).
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize(CloseDelegate closeDelegate);
    void DecisionButtonClick();
    void ContactButtonClick();
    void AccountRemoveButtonClick();
    bool PasswordInputResult(const std::string& inputPass, const std::string& inputConfirmPass) override;
    void execRemoveAccount();
    void onSuccessRemoveOkButton();
    void alertOKButtonClick() override { playSE("se_ok"); }
    // This month's removals exceed the limit.
    bool isLimitOverRemove();
    // This month's removals: the stored count while the stored month is this one, else 0.
    int32_t getRemoveCount();
    bool IsGuest() const { return isGuest; }

private:
    void onFinishAccRenRequest(HttpRequest* r);
    void onErrorAccRenRequest(HttpRequest* r);
    void onFinishAccRemoveReq(HttpRequest* r);
    void onErrorAccRemoveReq(HttpRequest* r);
    bool accountRemove();
    void incRemoveCount();
    void alert(std::string message, std::optional<std::string> title,
               std::vector<std::pair<SystemText, std::string>> buttons);
    engine::UIInput* field(const std::string& path) const;

    std::string namePath, oldPasswordPath, newPasswordPath, confirmPasswordPath, oldCaptionPath;
    std::string inputName;
    std::string inputPass;
    bool isGuest = false;
    std::string removeMonth;
    std::shared_ptr<HttpRequest> request;
};

// The password asked for before an account removal.
class PasswordInputPanel : public AbstractPanel {
public:
    std::string_view TypeName() const override { return "PasswordInputPanel"; }
    // Fields: those of AbstractPanel and {"PasswordInputField": "<path>"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;
    // Replaces the receiver when one is given.
    void Initialize(IPasswordInputResult* passwordInput);
    void DecisionButtonClick();

protected:
    void Awake() override;

private:
    engine::UIInput* field() const;
    std::string passwordPath;
    IPasswordInputResult* passwordInputResult = nullptr;
    engine::Ref<engine::GameObject> receiverObject;
};

} // namespace kingdom
