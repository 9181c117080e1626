// GameSystem: the communication-error, reload-to-title, broken-save and pause alerts, their handlers and the refresh codes.
#include "core/system/GameSystem.h"

#include "core/resources/SystemTextExt.h"
#include "core/util/IntegerText.h"
#include "platform/engine/GameObject.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Time.h"
#include "server/account/LoadUserData.h"
#include "server/account/TovikGem.h"
#include "server/features/PremiumData.h"
#include "server/user/UserTableWriteRequest.h"
#include "server/world/UserWorldRecovRequest.h"
#include "ui/framework/root/AlertButton.h"
#include "ui/framework/root/RootServices.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// A missing text becomes an empty string, so callers can test for empty instead of handling an
// optional.
std::string Text(SystemText id)
{
    return SystemTextExt::GetText(id).value_or("");
}

} // namespace

// Turns the local button descriptions into those of the root services and hands them over. Returns
// null when there is no root, so callers must check the result before they rely on an alert being
// visible.
engine::GameObject* GameSystem::openAlert(int32_t alertType, std::string message, std::vector<AlertButton> buttons)
{
    RootServices* root = RootServices::Find();
    if (!root) {
        return nullptr;
    }
    std::vector<kingdom::AlertButton> params;
    for (auto& b : buttons) {
        // A handler name wins over an action: the button is then bound to this game object plus
        // the name, and any action in the same entry is dropped. The names are plain strings, so
        // renaming a handler method means changing its string as well.
        if (b.handlerName) {
            params.emplace_back(std::move(b.label), &GetGameObject(), std::move(b.handlerName), true,
                                AtlasImage::button_foot_green, false, true);
        } else {
            params.emplace_back(std::move(b.label), std::move(b.action), true, AtlasImage::button_foot_green, false,
                                true);
        }
    }
    return root->AddAlertPanel(static_cast<RootServices::AlertType>(alertType), std::move(message), std::move(params),
                               std::nullopt, true);
}

// Shows the current HTTP error with a single OK button and picks what that button does. Returns
// false when no alert could be opened.
bool GameSystem::openCommunicationErrorAlert()
{
    std::string message = Text(SystemText::CommunicationError);
    // The error number is added only to a text that was found, so a missing text does not leave a
    // bare number in brackets.
    if (!message.empty()) {
        message += "(" + std::to_string(static_cast<int32_t>(IsHttpFailed())) + ")";
    }
    std::string handler = "comErrorGoTitle";
    // Three cases lead to the title: no bundle message, an empty one, or one that contains this
    // exact spelling. With another bundle message the OK button stays in the game and runs the
    // retries of comAssetBundleError.
    if (msgAssetBundleFailed && !msgAssetBundleFailed->empty() &&
        msgAssetBundleFailed->find("password missmatch") == std::string::npos) {
        handler = "comAssetBundleError";
    }
    std::vector<AlertButton> buttons;
    buttons.push_back({Text(SystemText::OK), handler, {}});
    return openAlert(static_cast<int32_t>(RootServices::AlertType::Normal), std::move(message), std::move(buttons)) !=
           nullptr;
}

void GameSystem::comErrorGoTitle()
{
    isHttpFailed = HttpErrorCode::NoError;
    isViewFailed = false;
    GoTitle();
}

void GameSystem::comAssetBundleError()
{
    // The error state is cleared before the retries start. Cleared afterwards, it would also wipe
    // an error that one of them had just recorded.
    isHttpFailed = HttpErrorCode::NoError;
    isViewFailed = false;
    msgAssetBundleFailed.reset();
    // The user-table writes that gave up are waiting in their tables' changed marks.
    UserWeaponWriteRequest::SaveWeapon();
    UserSkillWriteRequest::SaveSkill();
    UserItemWriteRequest::SaveChages(false);
    TovikGem::RetrySaveGem();
    // A premium ticket whose report gave up is already out of the bag: it is reported again.
    PremiumData::RetryPendingTicket();
}

// Asks the server for the recovery copy of the world. The answer arrives later in
// onFinishRecovRequest or onErrorRecovRequest.
void GameSystem::saveBrokenReload()
{
    isViewFailed = false;
    WorldData::PauseAllAnimals(WorldData::PauseMode::Background);
    HttpRequest::Make<UserWorldRecovRequest>(
        [](HttpRequest* request) {
            // The instance is looked up again when the answer arrives instead of capturing this,
            // because the object may be gone by then.
            if (GameSystem* gs = Instance()) {
                gs->onFinishRecovRequest(request);
            }
        },
        [](HttpRequest* request) {
            if (GameSystem* gs = Instance()) {
                gs->onErrorRecovRequest(request);
            }
        });
}

void GameSystem::onFinishRecovRequest(HttpRequest* /*request*/)
{
    WorldData::Load(false);
    // The load clears the mark; the game start must give back what was consumed after the copy.
    WorldData::SetIsLoadSaveDataFromServer(true);
    // A load that leaves no enabled player is treated like a failed request. Otherwise
    // loadUserData holds the next loading stage, so that it outlives this callback.
    if (HumanData::IsEnablePlayer()) {
        loadUserData = std::make_shared<LoadUserData>();
    } else {
        failedServerLoad();
    }
}

void GameSystem::onErrorRecovRequest(HttpRequest* /*request*/)
{
    failedServerLoad();
}

// Common end of both failure paths of the recovery. It only records the state and opens no alert
// itself.
void GameSystem::failedServerLoad()
{
    isHttpFailed = HttpErrorCode::WorldLoadFailed;
    isViewFailed = false;
    // With no bundle message left, openCommunicationErrorAlert chooses comErrorGoTitle, so OK
    // leads to the title and not to a retry of the saves.
    msgAssetBundleFailed.reset();
}

void GameSystem::saveBrokenReport()
{
    ResetServerSaveCondition();
    isViewFailed = false;
    // The player reports the damaged save on the contact page.
    if (RootServices* root = RootServices::Find()) {
        root->AddWebPanel(URLType::Contact, nullptr);
    }
}

// Pauses the world behind a small alert, unless the panel is disabled, an area or dungeon scene is
// loading, or the world is already paused. The pause comes before the alert, so the failure path
// has a complete state to undo.
void GameSystem::begPausePanel()
{
    if (disablePausePanel) {
        return;
    }
    if (loadingScene && WorldData::IsSceneAreaOrDungeon(*loadingScene)) {
        return;
    }
    if (WorldData::IsPauseWorld()) {
        return;
    }
    WorldData::PauseAllAnimals(WorldData::PauseMode::Background);
    isViewFailed = true;
    std::vector<AlertButton> buttons;
    buttons.push_back({Text(SystemText::OK), "endPausePanel", {}});
    if (!openAlert(static_cast<int32_t>(RootServices::AlertType::Small), Text(SystemText::PausePanelMessage),
                   std::move(buttons))) {
        // Nothing could show the alert, so nothing could ever end the pause: undo it.
        endPausePanel();
    }
}

// Reached by name from the OK button and directly from begPausePanel. The pause mode must stay the
// same as the one used there, so that the pause being lifted is the one that was set.
void GameSystem::endPausePanel()
{
    WorldData::ResumeAllAnimals(WorldData::PauseMode::Background);
    isViewFailed = false;
}

// ---- Reload to the title ----

void GameSystem::UpdateServerMaintenanceCheckCode(std::string_view text)
{
    if (text.empty()) {
        return;
    }
    GameSystem* gs = Instance();
    if (!gs) {
        return;
    }
    // The text is a code, optionally followed by a moment and further fields. For example,
    // "7,2021-06-01 12:00:00,x" gives the code "7" and the moment "2021-06-01 12:00:00"; what
    // follows the second comma is ignored.
    std::string_view codePart = text;
    std::string_view moment;
    if (const size_t comma = text.find(','); comma != std::string_view::npos) {
        codePart = text.substr(0, comma);
        moment = text.substr(comma + 1);
        moment = moment.substr(0, moment.find(','));
    }
    uint64_t code = 0;
    // An unreadable code rejects the whole text, including its moment.
    if (IntegerText::ParseUnsigned(codePart, 4, code) != IntegerText::Status::Ok) {
        return;
    }
    // Both sides are compared as text. This follows time order because NowDateString has
    // fixed-width fields from year down to second, so the moment must have the same form. A moment
    // already past is ignored and leaves an earlier stored one in place.
    if (!moment.empty() && moment >= gs->NowDateString()) {
        gs->begMaintenanceTime = std::string(moment);
    }
    // Zero carries no code to compare, but the moment before it has already been taken.
    if (code == 0) {
        return;
    }
    if (code != gs->serverRefreshCode) {
        // The first code only sets the baseline. Going from 0 to 7 raises no mark, going from 7 to
        // 8 does.
        if (gs->serverRefreshCode != 0) {
            gs->isChangedMaintenanceCode = true;
        }
        gs->serverRefreshCode = static_cast<uint32_t>(code);
    }
}

bool GameSystem::testChangedMaintenanceCode()
{
    // The mark is kept while a save runs and only hidden from the caller, so the change is
    // reported once saving ends.
    if (nowSaving) {
        return false;
    }
    if (!isChangedMaintenanceCode && begMaintenanceTime) {
        // Limits the building and comparing of date texts to about once a second. With steps of
        // 0.3 s the check runs on the fourth call, at 1.2 s, and the count then restarts from
        // zero.
        delayMainteCheck += engine::Time::DeltaTime();
        if (delayMainteCheck > 1.0f) {
            delayMainteCheck = 0;
            if (*begMaintenanceTime <= NowDateString()) {
                isChangedMaintenanceCode = true;
            }
        }
    }
    return isChangedMaintenanceCode;
}

bool GameSystem::checkReloadToTitle()
{
    // An open panel blocks a second one. It is tested first, so the maintenance delay does not
    // advance while the panel is up.
    if (abortPlayPanel || !testChangedMaintenanceCode()) {
        return false;
    }
    // The button may be pressed after this object is gone, so the action holds a reference it can
    // test and not a bare pointer.
    engine::Ref<GameSystem> self(this);
    std::vector<AlertButton> buttons;
    buttons.push_back({Text(SystemText::OK), std::nullopt, [self] {
                           if (GameSystem* gs = self.Get()) {
                               gs->clearReloadState();
                               gs->GoTitle();
                           }
                       }});
    engine::GameObject* alert = openAlert(static_cast<int32_t>(RootServices::AlertType::Normal),
                                          Text(SystemText::UpdateGoTitle), std::move(buttons));
    // The change mark is still set here, so a later call tries to open the alert again.
    if (!alert) {
        return false;
    }
    abortPlayPanel = alert;
    return true;
}

// Forgets the announced moment together with the mark; a moment left in place has already passed
// and would raise the mark again. serverRefreshCode is kept, so receiving the same code once more
// counts as no change.
void GameSystem::clearReloadState()
{
    begMaintenanceTime.reset();
    isChangedMaintenanceCode = false;
    abortPlayPanel.Reset();
    isHttpFailed = HttpErrorCode::NoError;
    isViewFailed = false;
}

} // namespace kingdom
