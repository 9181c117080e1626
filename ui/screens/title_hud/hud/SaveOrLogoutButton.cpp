// SaveOrLogoutButton: the questions, the guest warning, the guide before the save, the server save and the logout.
#include "ui/screens/title_hud/hud/SaveOrLogoutButton.h"

#include <nlohmann/json.hpp>

#include "core/system/GameSystem.h"
#include "core/util/EnumUtility.h"
#include "core/util/WidgetUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/widgets/UIButton.h"
#include "server/account/LogoutRequest.h"
#include "server/http/HttpSystem.h"
#include "ui/framework/TutorialData.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

// Asks the player before saving to the server or logging out, then runs the chosen work as a chain
// of callbacks. Alerts name their handlers as strings, which come back through HandleMessage to
// the matching method. A confirmed question leads through startSaveServer, which may show a guide
// first, to startSave and on to cbSaveOk or cbSaveNg; a logout request goes out only from
// cbSaveOk, with isLogout set. waitLogout and requestLogout mark that request until Update sees it
// end. Callbacks hold an engine::Ref and test it, because the button may be destroyed before they
// run.
void SaveOrLogoutButton::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractMainButton::ReadFields(fields);
    std::string name;
    if (engine::Fields::Read(fields, "type", name)) {
        type = EnumUtility::Parse<ButtonType>(name);
    }
}

bool SaveOrLogoutButton::HandleMessage(std::string_view name, const std::any& argument)
{
    using B = SaveOrLogoutButton;
    // Built once and shared by all buttons, so the lambdas capture nothing and get the button as
    // an argument. A handler name passed to an alert has to match a key here exactly.
    static const engine::MessageTable<B> table{
        {"saveServerOKButtonClick", [](B& b, const std::any&) { b.saveServerOKButtonClick(); }},
        {"saveServerGuestWarningLaterButtonClick", [](B& b, const std::any&) { b.saveServerGuestWarningLaterButtonClick(); }},
        {"saveServerGuestWarningToSetButtonClick", [](B& b, const std::any&) { b.saveServerGuestWarningToSetButtonClick(); }},
        {"logoutOKButtonClick", [](B& b, const std::any&) { b.logoutOKButtonClick(); }},
        {"nextButtonClick", [](B& b, const std::any&) { b.nextButtonClick(); }},
        {"CloseButtonClick", [](B& b, const std::any&) { b.CloseButtonClick(); }},
    };
    // Names without an entry, such as alertCloseButtonClick from the Back button in OnPress, go on
    // to the base class.
    return table.Dispatch(*this, name, argument) || AbstractMainButton::HandleMessage(name, argument);
}

// The date is static and outlives the buttons; putting it back makes the next guest save warn
// again.
void SaveOrLogoutButton::ResetClassState() { guestAccountWarningDate = DateTime(2014, 1, 1); }

void SaveOrLogoutButton::SetSaveStartEvent(std::function<void()> saveStartFunc, std::function<void()> closeFunc)
{
    saveStartCallback = std::move(saveStartFunc);
    closeButtonCallback = std::move(closeFunc);
}

void SaveOrLogoutButton::Start()
{
    // Without a button or a hosting panel no event is set here, so a click does not lead to
    // OnPress.
    engine::UIButton* b = Button();
    if (!b || !Panel()) {
        return;
    }
    WidgetUtility::ButtonSetEnabled(b, true);
    const engine::Ref<SaveOrLogoutButton> self = this;
    WidgetUtility::SetButtonEvent(b, [self] {
        if (self) {
            self->OnPress();
        }
    });
}

void SaveOrLogoutButton::OnDestroy()
{
    // Drops whatever the host's closures captured; the later calls test for an empty function
    // before calling.
    saveStartCallback = nullptr;
    closeButtonCallback = nullptr;
    AbstractMainButton::OnDestroy();
}

bool SaveOrLogoutButton::isBusy() const
{
    const GameSystem* gs = GameSystem::Instance();
    // The logout has its own flag because its request starts after the save has succeeded; without
    // a GameSystem only that flag counts.
    return waitLogout || (gs && gs->IsNowSaving());
}

void SaveOrLogoutButton::alert(SystemText message, SystemText label, const char* handler)
{
    OpenStandardAlert(AbstractRoot::AlertType::Normal, SystemTextExt::GetText(message).value_or(""), &GetGameObject(),
                      {{label, handler}});
}

void SaveOrLogoutButton::OnPress()
{
    // A second press while a save runs or a logout waits would end in a false failure alert.
    if (isBusy()) {
        return;
    }
    const bool save = type == ButtonType::Save;
    OpenStandardAlert(AbstractRoot::AlertType::Normal,
                      SystemTextExt::GetText(save ? SystemText::ServerSaveConfirm : SystemText::LogoutConfirm).value_or(""),
                      &GetGameObject(),
                      {{SystemText::Back, "alertCloseButtonClick"},
                       {SystemText::OK, save ? "saveServerOKButtonClick" : "logoutOKButtonClick"}});
    playSE("se_ok");
}

void SaveOrLogoutButton::saveServerOKButtonClick()
{
    const GameSystem* gs = GameSystem::Instance();
    const DateTime now = gs ? gs->GetNowDateTime() : GameSystem::CorrectedNow();
    // Warns when more than a day has passed since the last answer: answered on the 5th at 10:00, a
    // save on the 6th at 09:00 goes straight on and one at 10:01 warns again. The starting date of
    // 2014 makes the first guest save warn.
    if (WorldData::IsGuestAccount() && now > guestAccountWarningDate.AddDays(1)) {
        OpenStandardAlert(AbstractRoot::AlertType::Normal,
                          SystemTextExt::GetText(SystemText::ServerSaveGuestWarning).value_or(""), &GetGameObject(),
                          {{SystemText::Later, "saveServerGuestWarningLaterButtonClick"},
                           {SystemText::ToSet, "saveServerGuestWarningToSetButtonClick"}});
    } else {
        startServerSave();
    }
    playSE("se_ok");
}

void SaveOrLogoutButton::saveServerGuestWarningLaterButtonClick()
{
    playSE("se_ok");
    const GameSystem* gs = GameSystem::Instance();
    guestAccountWarningDate = gs ? gs->GetNowDateTime() : GameSystem::CorrectedNow();
    startServerSave();
}

void SaveOrLogoutButton::saveServerGuestWarningToSetButtonClick()
{
    playSE("se_ok");
    const GameSystem* gs = GameSystem::Instance();
    guestAccountWarningDate = gs ? gs->GetNowDateTime() : GameSystem::CorrectedNow();
    if (AbstractRoot* r = root()) {
        const engine::Ref<SaveOrLogoutButton> self = this;
        // The save starts only when the settings panel runs this callback, not when it opens.
        r->AddAccountSettingPanel([self] {
            if (self) {
                self->startServerSave();
            }
        });
    }
}

void SaveOrLogoutButton::logoutOKButtonClick()
{
    startServerSaveAndLogout();
    playSE("se_ok");
}

void SaveOrLogoutButton::startSaveServer(bool logout)
{
    waitLogout = false;
    requestLogout.reset();
    // Kept in a member because cbSaveOk needs it only after the guide and the save have ended.
    isLogout = logout;
    const engine::Ref<SaveOrLogoutButton> self = this;
    const auto start = [self] {
        if (self) {
            self->startSave();
        }
    };
    const std::shared_ptr<TutorialData>& tutorial = WorldData::TutorialInfo();
    // A fired guide without a page runs the start at once; one that does not fire leaves it to us.
    if (!tutorial || !tutorial->Panel(WorldData::PlayerData(), TutorialData::ID::SaveServer, start, true)) {
        start();
    }
}

void SaveOrLogoutButton::startSave()
{
    // Runs before the GameSystem check, so the host hears of the start even when the save fails at
    // once.
    if (saveStartCallback) {
        saveStartCallback();
    }
    GameSystem* gs = GameSystem::Instance();
    if (!gs) {
        cbSaveNg();
        return;
    }
    const engine::Ref<SaveOrLogoutButton> self = this;
    gs->StartSaveProc(
        [self] {
            if (self) {
                self->cbSaveOk();
            }
        },
        [self] {
            if (self) {
                self->cbSaveNg();
            }
        },
        true, true);
}

void SaveOrLogoutButton::cbSaveOk()
{
    if (isLogout) {
        logout();
        return;
    }
    alert(SystemText::ServerSaveSuccess, SystemText::Close, "CloseButtonClick");
}

// A failed save ends here for a logout too, so no logout request is sent and waitLogout stays
// false.
void SaveOrLogoutButton::cbSaveNg() { alert(SystemText::ServerSaveError, SystemText::Close, "CloseButtonClick"); }

void SaveOrLogoutButton::logout()
{
    if (waitLogout) {
        return;
    }
    waitLogout = true;
    const engine::Ref<SaveOrLogoutButton> self = this;
    requestLogout = HttpRequest::Make<LogoutRequest>(
        [self](HttpRequest*) {
            if (self) {
                self->onFinishLogoutRequest();
            }
        },
        [self](HttpRequest*) {
            if (self) {
                self->onErrorLogoutRequest();
            }
        });
}

void SaveOrLogoutButton::onFinishLogoutRequest() { alert(SystemText::LogoutSuccess, SystemText::GoNext, "nextButtonClick"); }

void SaveOrLogoutButton::onErrorLogoutRequest()
{
    alert(SystemText::ServerSaveError, SystemText::Close, "CloseButtonClick");
}

void SaveOrLogoutButton::nextButtonClick()
{
    playSE("se_ok");
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
}

void SaveOrLogoutButton::CloseButtonClick()
{
    if (closeButtonCallback) {
        closeButtonCallback();
    }
}

void SaveOrLogoutButton::Update()
{
    if (!waitLogout || !requestLogout) {
        return;
    }
    const GameSystem* gs = GameSystem::Instance();
    const HttpSystem* http = gs ? gs->HttpManager() : nullptr;
    // Waits for both the HTTP system to be idle and the request to finish; until then isBusy keeps
    // ignoring presses. Without an HTTP system the request's own state decides.
    if ((http && http->IsCommunication()) || !requestLogout->IsFinished()) {
        return;
    }
    waitLogout = false;
    requestLogout.reset();
}

} // namespace kingdom
