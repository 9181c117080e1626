// SaveOrLogoutButton: the button that saves the world on the server, optionally followed by a logout.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/resources/SystemText.h"
#include "core/util/DateTime.h"
#include "core/util/EnumTable.h"
#include "ui/framework/root/AbstractMainButton.h"

namespace kingdom {

class HttpRequest;

#define KINGDOM_SAVE_OR_LOGOUT_BUTTON_TYPE(X) X(Logout, 0) X(Save, 1)

// Fields: {"type": "Logout" | "Save", "button": "<path>"}.
class SaveOrLogoutButton : public AbstractMainButton {
public:
    KINGDOM_ENUM_IN_CLASS(ButtonType, int32_t, KINGDOM_SAVE_OR_LOGOUT_BUTTON_TYPE)

    std::string_view TypeName() const override { return "SaveOrLogoutButton"; }
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    ButtonType Type() const { return type; }
    void SetType(ButtonType value) { type = value; }
    // The step just before the save starts, and the hosting panel's close.
    void SetSaveStartEvent(std::function<void()> saveStartFunc, std::function<void()> closeFunc);

    // The press: the save or the logout question.
    void OnPress();
    void saveServerOKButtonClick();
    void saveServerGuestWarningLaterButtonClick();
    void saveServerGuestWarningToSetButtonClick();
    void logoutOKButtonClick();
    void nextButtonClick();
    void CloseButtonClick();
    void startServerSave() { startSaveServer(false); }
    void startServerSaveAndLogout() { startSaveServer(true); }

    bool IsWaitLogout() const { return waitLogout; }
    // The date of the last guest warning, in memory for the run of the program.
    static const DateTime& GuestAccountWarningDate() { return guestAccountWarningDate; }
    static void ResetClassState();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A save or a logout is under way: a press is ignored.
    bool isBusy() const;
    void startSaveServer(bool logout);
    void startSave();
    void cbSaveOk();
    void cbSaveNg();
    void logout();
    void onFinishLogoutRequest();
    void onErrorLogoutRequest();
    void alert(SystemText message, SystemText label, const char* handler);

    ButtonType type = ButtonType::Logout;
    bool waitLogout = false;
    bool isLogout = false;
    std::function<void()> saveStartCallback;
    std::function<void()> closeButtonCallback;
    std::shared_ptr<HttpRequest> requestLogout;
    static inline DateTime guestAccountWarningDate = DateTime(2014, 1, 1);
};

} // namespace kingdom
