// LoginBonusPanel: the checks of the three kinds, the examination of their answers, the sub-panels, the error alert and the close; the root's opener.
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "server/features/LoginbonusData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/login_bonus/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/login_bonus/LoginBonusStampPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

using GiftMode = BonusRequest::GiftMode;

// Whether the check of the kind, or the claim that follows it, still waits for its answer: a
// request stays listed until its answer has been taken in (a failed one stays, marked as such).
bool isRequestOutstanding(const LoginbonusData& data, GiftMode check, GiftMode followUp)
{
    const auto& held = data.Requests();
    for (const GiftMode mode : {check, followUp}) {
        const auto found = held.find(mode);
        // A null entry or a failed request doesn't count as waiting. With no MonthlyCheck entry
        // but a MonthlyGet still unanswered, the loop passes over the first mode and returns true
        // on the second.
        if (found != held.end() && found->second && !found->second->IsError()) {
            return true;
        }
    }
    return false;
}

} // namespace

void LoginBonusPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MonthlyPanel", monthlyPath);
    engine::Fields::Read(fields, "ShortPanel", shortPath);
    engine::Fields::Read(fields, "OfflineActionPanel", offlinePath);
}

engine::GameObject* LoginBonusPanel::subPanel(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LoginBonusStampPanel* LoginBonusPanel::MonthlyPanel() const
{
    engine::GameObject* o = subPanel(monthlyPath);
    return o ? o->GetComponent<LoginBonusStampPanel>() : nullptr;
}

LoginBonusStampPanel* LoginBonusPanel::ShortPanel() const
{
    engine::GameObject* o = subPanel(shortPath);
    return o ? o->GetComponent<LoginBonusStampPanel>() : nullptr;
}

LoginBonusOfflineActionPanel* LoginBonusPanel::OfflineActionPanel() const
{
    engine::GameObject* o = subPanel(offlinePath);
    return o ? o->GetComponent<LoginBonusOfflineActionPanel>() : nullptr;
}

// Starts the chain Monthly, Short, Offline. The pause is taken and the data created before
// changeType, because with no check due the chain runs through to Close within this very call, and
// Close releases the pause and hands the data to the callback.
void LoginBonusPanel::Initialize(bool forceEnd, FinishedDelegate finished)
{
    isForceEndOfflineAction = forceEnd;
    finishedDelegate = std::move(finished);
    flagSave = false;
    initialize();
    loginBonusData = std::make_shared<LoginbonusData>();
    pause.Hold(WorldData::PauseMode::LoginBonus);
    changeType(TypeLogin::Monthly);
}

// Hides the sub-panels and sends the request for one kind, or steps on at once if its check isn't
// needed. If only Offline is due, Monthly calls ChangeNextType, Short does the same, and the
// Offline request goes out, all nested in the first call.
void LoginBonusPanel::changeType(TypeLogin type)
{
    // One request at a time: a change of type is refused while an answer is awaited, so callers
    // must clear isCommunication first.
    if (isCommunication || isClosed) {
        return;
    }
    if (!loginBonusData) {
        Close();
        return;
    }
    currentType = type;
    // Stays disabled while the answer is awaited; requestSuccess enables it again.
    SetPanelEnabled(false);
    // This is also what takes the previous kind's card off the screen when the chain moves on.
    for (const std::string* path : {&monthlyPath, &shortPath, &offlinePath}) {
        if (engine::GameObject* o = subPanel(*path)) {
            o->SetActive(false);
        }
    }
    LoginbonusData& data = *loginBonusData;
    switch (type) {
    case TypeLogin::Monthly:
    case TypeLogin::Premium:
        if (!WorldData::TestNeedGiftCheck(GiftMode::MonthlyCheck)) {
            ChangeNextType();
            // Returning here matters: the nested call has already set the state for the later kind
            // or closed the panel, and must not be followed by the request or the flag below.
            return;
        }
        data.MonthlyCheckRequest();
        break;
    case TypeLogin::Short:
        if (!WorldData::TestNeedGiftCheck(GiftMode::ShortCheck)) {
            ChangeNextType();
            return;
        }
        data.ShortCheckRequest();
        break;
    case TypeLogin::Offline:
        if (!WorldData::TestNeedGiftCheck(GiftMode::OfflineCheck)) {
            ChangeNextType();
            return;
        }
        if (isForceEndOfflineAction) {
            data.OfflineFinalRequest();
        } else {
            data.OfflineCheckRequest();
        }
        break;
    }
    // Reached only after a request was made; from now on Update polls for its answer.
    isCommunication = true;
}

void LoginBonusPanel::Update()
{
    AbstractPanel::Update();
    if (isCommunication && !isClosed) {
        examineAnswer();
    }
}

// Runs on each Update while an answer is awaited. Errors and warnings are tested before the gift,
// and the test for an idle request comes last; if no branch applies, the request is still under
// way and the next Update looks again.
void LoginBonusPanel::examineAnswer()
{
    LoginbonusData& data = *loginBonusData;
    switch (currentType) {
    case TypeLogin::Monthly:
    case TypeLogin::Premium:
    case TypeLogin::Short: {
        const bool monthly = currentType != TypeLogin::Short;
        const GiftMode check = monthly ? GiftMode::MonthlyCheck : GiftMode::ShortCheck;
        if (monthly ? data.IsErrorMonthly() : data.IsErrorShort()) {
            requestError();
        } else if (monthly ? data.IsWarningMonthly() : data.IsWarningShort()) {
            moveOn(true, check);
        } else if (monthly ? data.MonthlyGift().has_value() : data.ShortGift().has_value()) {
            // The date is recorded as soon as the gift is known, before the card is shown.
            WorldData::UpdateGiftCheckDate(check);
            requestSuccess();
        } else if (!isRequestOutstanding(data, check, monthly ? GiftMode::MonthlyGet : GiftMode::ShortGet)) {
            // Answered with nothing: nothing is due today, which counts as the day's check.
            moveOn(true, check);
        }
        break;
    }
    case TypeLogin::Offline:
        if (data.IsErrorOffline()) {
            requestError();
        } else if (data.IsWarningOffline()) {
            moveOn(true, GiftMode::OfflineCheck);
        } else if (!data.IsFinishedOfflineAction()) {
            // The action is still running, so the check date isn't recorded for this answer,
            // unlike in the other branches that move on.
            moveOn(false, GiftMode::OfflineCheck);
        } else if (data.OfflineGift()) {
            WorldData::UpdateGiftCheckDate(GiftMode::OfflineCheck);
            requestSuccess();
        } else if (!isRequestOutstanding(data, GiftMode::OfflineCheck, GiftMode::OfflineFinal)) {
            // No caravan on its way: nothing to report today.
            moveOn(true, GiftMode::OfflineCheck);
        }
        break;
    }
}

void LoginBonusPanel::moveOn(bool record, GiftMode mode)
{
    if (record) {
        WorldData::UpdateGiftCheckDate(mode);
    }
    // Must come before ChangeNextType, since changeType returns early while the flag is set and
    // the chain would stall.
    isCommunication = false;
    ChangeNextType();
}

// Shows the card for the current kind. The gifts are dereferenced without a test, so it may be
// called only after examineAnswer has found one. A missing card skips to the next kind.
void LoginBonusPanel::requestSuccess()
{
    isCommunication = false;
    SetPanelEnabled(true);
    // Remembered until Close, which then saves; a run in which no gift was found closes without
    // that save.
    flagSave = true;
    LoginbonusData& data = *loginBonusData;
    switch (currentType) {
    case TypeLogin::Monthly:
    case TypeLogin::Premium:
        if (LoginBonusStampPanel* card = MonthlyPanel()) {
            card->GetGameObject().SetActive(true);
            card->SetIsInitializedDepth(false);
            card->Initialize(this, *data.MonthlyGift(), data.ListMonthly(), true);
        } else {
            ChangeNextType();
        }
        break;
    case TypeLogin::Short:
        if (LoginBonusStampPanel* card = ShortPanel()) {
            card->GetGameObject().SetActive(true);
            card->Initialize(this, *data.ShortGift(), data.ListShort(), false);
        } else {
            ChangeNextType();
        }
        break;
    case TypeLogin::Offline: {
        // The effect's callbacks may come after this panel is gone, hence the Ref in both.
        const engine::Ref<LoginBonusPanel> self(this);
        AbstractRoot* root = Root();
        engine::GameObject* effect =
            root ? root->AddSlideInEffectPanel(
                       AbstractRoot::SlideInEffectType::Caravan,
                       [self] {
                           if (LoginBonusPanel* panel = self.Get()) {
                               panel->offlineEffectFinished();
                           }
                       },
                       [self] {
                           if (LoginBonusPanel* panel = self.Get()) {
                               panel->offlineEffectClosed();
                           }
                       },
                       false)
                 : nullptr;
        if (LoginBonusOfflineActionPanel* report = OfflineActionPanel()) {
            // Set up while still inactive; the report's Update does nothing until
            // offlineEffectClosed activates it, so the reward isn't revealed behind the effect.
            report->Initialize(this, *data.OfflineGift(), data.ListOffline());
        }
        // Without an effect nobody would call back, so both steps run here in the same order: save
        // first, then show the report.
        if (!effect) {
            offlineEffectFinished();
            offlineEffectClosed();
        }
        break;
    }
    }
}

void LoginBonusPanel::offlineEffectFinished() { WorldData::SavePC(true, false); }

void LoginBonusPanel::offlineEffectClosed()
{
    // The panel may have been closed while the effect was playing; the report must not appear
    // then.
    if (isClosed) {
        return;
    }
    if (LoginBonusOfflineActionPanel* report = OfflineActionPanel()) {
        report->GetGameObject().SetActive(true);
    } else {
        ChangeNextType();
    }
}

// Ends the wait without recording a check date and without asking for the next kind. The alert's
// OK button sends CloseButtonClick to this panel; with no root to show an alert, the panel closes
// directly.
void LoginBonusPanel::requestError()
{
    isCommunication = false;
    AbstractRoot* root = Root();
    if (!root) {
        Close();
        return;
    }
    root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError),
                        AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(), "CloseButtonClick",
                                                true, AtlasImage::button_foot_green, false, true),
                        std::nullopt, true);
}

// Called by the finished sub-panels as well as by the checks that are skipped. Offline is the last
// kind, so moving on from it closes the panel.
void LoginBonusPanel::ChangeNextType()
{
    if (isClosed) {
        return;
    }
    switch (currentType) {
    case TypeLogin::Monthly:
    case TypeLogin::Premium:
        changeType(TypeLogin::Short);
        break;
    case TypeLogin::Short:
        changeType(TypeLogin::Offline);
        break;
    case TypeLogin::Offline:
        Close();
        break;
    }
}

void LoginBonusPanel::Close()
{
    if (isClosed) {
        return;
    }
    pause.Release();
    // The delegate is moved out and the member cleared before the call, so a callback that leads
    // back into Close can't run it twice.
    if (FinishedDelegate finished = std::move(finishedDelegate)) {
        finishedDelegate = nullptr;
        finished(loginBonusData);
    }
    // Copied before the base class closes the panel, so that no member is read afterwards.
    const bool save = flagSave;
    AbstractPanel::Close();
    if (save) {
        WorldData::SavePC(false, true);
    }
}

engine::GameObject* AbstractRoot::AddLoginBonusPanel(bool isForceEndOfflineAction,
                                                     std::function<void(std::shared_ptr<LoginbonusData>)> finishedDelegate)
{
    return AddPlainPanel<LoginBonusPanel>("LoginBonusPanel", isForceEndOfflineAction, std::move(finishedDelegate));
}

} // namespace kingdom
