// LoginBonusPanel: the order of the kinds, the examination of the server's answers, the cards and the report shown, and the root's opener.
#include "ui/screens/life_town/LoginBonusPanel.h"

#include "core/resources/SystemTextExt.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "server/features/LoginbonusData.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/LoginBonusStampPanel.h"
#include "world/WorldData.h"

namespace kingdom {

using GiftMode = BonusRequest::GiftMode;

void LoginBonusPanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "MonthlyPanel", monthlyPanelPath);
    engine::Fields::Read(fields, "ShortPanel", shortPanelPath);
    engine::Fields::Read(fields, "OfflineActionPanel", offlineActionPanelPath);
}

engine::GameObject* LoginBonusPanel::child(const std::string& path) const
{
    // A path left empty yields null rather than a search, so the three accessors below treat an
    // unset sub-panel like one whose object is not found.
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

LoginBonusStampPanel* LoginBonusPanel::MonthlyPanel() const
{
    engine::GameObject* o = child(monthlyPanelPath);
    return o ? o->GetComponent<LoginBonusStampPanel>() : nullptr;
}

LoginBonusStampPanel* LoginBonusPanel::ShortPanel() const
{
    engine::GameObject* o = child(shortPanelPath);
    return o ? o->GetComponent<LoginBonusStampPanel>() : nullptr;
}

LoginBonusOfflineActionPanel* LoginBonusPanel::OfflineActionPanel() const
{
    engine::GameObject* o = child(offlineActionPanelPath);
    return o ? o->GetComponent<LoginBonusOfflineActionPanel>() : nullptr;
}

void LoginBonusPanel::Initialize(bool forceEnd, FinishedDelegate finished)
{
    flagSave = false;
    isForceEndOfflineAction = forceEnd;
    finishedDelegate = std::move(finished);
    initialize();
    loginBonusData = std::make_shared<LoginbonusData>();
    // The hold comes before changeType because that call can run through all three kinds and reach
    // Close before it returns, when no check is due. Close releases the pause, so a hold taken
    // afterwards would stay. The callback and the data must be in place by then for the same
    // reason.
    pause.Hold(WorldData::PauseMode::LoginBonus);
    changeType(TypeLogin::Monthly);
}

void LoginBonusPanel::hideSubPanels()
{
    for (const std::string* path : {&monthlyPanelPath, &shortPanelPath, &offlineActionPanelPath}) {
        if (engine::GameObject* o = child(*path)) {
            o->SetActive(false);
        }
    }
}

// Starts one kind: hides what was shown, then either sends its check or goes on to the next kind.
// When no check is due it calls itself through ChangeNextType, at most Monthly, Short, Offline,
// and ends in Close.
void LoginBonusPanel::changeType(TypeLogin type)
{
    // While an answer is awaited currentType must not change, since examine uses it to pick which
    // answer to read. A call made meanwhile or after closing is dropped.
    if (isCommunication || isClosed) {
        return;
    }
    currentType = type;
    SetPanelEnabled(false);
    hideSubPanels();
    GiftMode mode = GiftMode::MonthlyCheck;
    switch (type) {
    case TypeLogin::Short:
        mode = GiftMode::ShortCheck;
        break;
    case TypeLogin::Offline:
        mode = GiftMode::OfflineCheck;
        break;
    default:
        break;
    }
    // For the caravan the date is tested under OfflineCheck even when the final request is the one
    // sent; examineOffline records it under the same mode.
    if (!WorldData::TestNeedGiftCheck(mode)) {
        ChangeNextType();
        return;
    }
    isCommunication = true;
    switch (type) {
    case TypeLogin::Short:
        loginBonusData->ShortCheckRequest();
        break;
    case TypeLogin::Offline:
        if (isForceEndOfflineAction) {
            loginBonusData->OfflineFinalRequest();
        } else {
            loginBonusData->OfflineCheckRequest();
        }
        break;
    default:
        loginBonusData->MonthlyCheckRequest();
        break;
    }
}

void LoginBonusPanel::Update()
{
    // Answers are polled: each frame with a check running looks at the data object until examine
    // shows a result, moves on or reports an error.
    AbstractPanel::Update();
    if (isCommunication && loginBonusData && !isClosed) {
        examine();
    }
}

bool LoginBonusPanel::isOutstanding(GiftMode mode) const
{
    // A mode that was not sent counts like one already answered: no entry and an entry of false
    // both give false.
    const auto& sent = loginBonusData->Requests();
    const auto found = sent.find(mode);
    return found != sent.end() && found->second;
}

void LoginBonusPanel::examine()
{
    LoginbonusData& data = *loginBonusData;
    switch (currentType) {
    case TypeLogin::Short:
        examineCard(data.IsErrorShort(), data.IsWarningShort(), data.ShortGift().has_value(), GiftMode::ShortCheck);
        break;
    case TypeLogin::Offline:
        examineOffline();
        break;
    default:
        examineCard(data.IsErrorMonthly(), data.IsWarningMonthly(), data.MonthlyGift().has_value(), GiftMode::MonthlyCheck);
        break;
    }
}

void LoginBonusPanel::examineCard(bool error, bool warning, bool gift, GiftMode mode)
{
    // The order matters. An error leaves the date unrecorded, so the check stays due; a gift wins
    // over a warning. If nothing applies the request is still under way and the next frame looks
    // again.
    if (error) {
        requestError();
    } else if (gift) {
        WorldData::UpdateGiftCheckDate(mode);
        requestSuccess();
    } else if (warning || !isOutstanding(mode)) {
        // An answer without a row (nothing due today) counts as the day's check, as a warning does.
        WorldData::UpdateGiftCheckDate(mode);
        moveOn();
    }
}

void LoginBonusPanel::examineOffline()
{
    LoginbonusData& data = *loginBonusData;
    // The request map is keyed by the mode actually sent, so a forced end has to be looked up as
    // OfflineFinal, though its date is recorded as OfflineCheck.
    const GiftMode sent = isForceEndOfflineAction ? GiftMode::OfflineFinal : GiftMode::OfflineCheck;
    if (data.IsErrorOffline()) {
        requestError();
    } else if (data.IsWarningOffline()) {
        WorldData::UpdateGiftCheckDate(GiftMode::OfflineCheck);
        moveOn();
    } else if (!data.IsFinishedOfflineAction()) {
        moveOn(); // the caravan is still under way: nothing is recorded
    } else if (data.OfflineGift()) {
        WorldData::UpdateGiftCheckDate(GiftMode::OfflineCheck);
        requestSuccess();
    } else if (!isOutstanding(sent)) {
        // Answered without a caravan: nothing to report today.
        WorldData::UpdateGiftCheckDate(GiftMode::OfflineCheck);
        moveOn();
    }
}

void LoginBonusPanel::moveOn()
{
    // Must be cleared before ChangeNextType: changeType returns at once while it is set, and the
    // panel would stay on this kind.
    isCommunication = false;
    ChangeNextType();
}

void LoginBonusPanel::requestSuccess()
{
    // Ends the polling, so the card is set up once and not again each frame, and lets the card's
    // later ChangeNextType through.
    isCommunication = false;
    SetPanelEnabled(true);
    flagSave = true;
    LoginbonusData& data = *loginBonusData;
    switch (currentType) {
    case TypeLogin::Short:
        if (LoginBonusStampPanel* card = ShortPanel()) {
            card->GetGameObject().SetActive(true);
            // The last argument turns off the extra days for the short card; the monthly card
            // below passes true.
            card->Initialize(this, *data.ShortGift(), data.ListShort(), false);
        } else {
            ChangeNextType();
        }
        break;
    case TypeLogin::Offline: {
        LoginBonusOfflineActionPanel* report = OfflineActionPanel();
        AbstractRoot* root = Root();
        if (!report || !root) {
            ChangeNextType();
            break;
        }
        // The callback may run after the report's object is gone, so it holds a Ref and tests it
        // instead of keeping the raw pointer.
        const engine::Ref<LoginBonusOfflineActionPanel> shown(report);
        root->AddSlideInEffectPanel(
            AbstractRoot::SlideInEffectType::Caravan, [] { WorldData::SavePC(true, false); },
            [shown] {
                if (LoginBonusOfflineActionPanel* panel = shown.Get()) {
                    panel->GetGameObject().SetActive(true);
                }
            },
            false);
        // The report is filled here, outside the callback that activates its object, so its
        // contents do not depend on when the slide-in makes it visible.
        report->Initialize(this, *data.OfflineGift(), data.ListOffline());
        break;
    }
    default:
        if (LoginBonusStampPanel* card = MonthlyPanel()) {
            card->GetGameObject().SetActive(true);
            card->SetIsInitializedDepth(true);
            card->Initialize(this, *data.MonthlyGift(), data.ListMonthly(), true);
        } else {
            ChangeNextType();
        }
        break;
    }
}

void LoginBonusPanel::requestError()
{
    // Without this the next Update would find the same error and add another alert. The panel
    // itself stays open until the alert's OK sends it CloseButtonClick.
    isCommunication = false;
    if (AbstractRoot* root = Root()) {
        root->AddAlertPanel(AbstractRoot::AlertType::Normal, SystemTextExt::Text(SystemText::CommunicationError),
                            AlertPanel::ButtonParam(SystemTextExt::Text(SystemText::OK), &GetGameObject(),
                                                    std::string("CloseButtonClick"), true, AtlasImage::button_foot_green,
                                                    false, true),
                            std::nullopt, true);
    } else {
        Close();
    }
}

void LoginBonusPanel::ChangeNextType()
{
    switch (currentType) {
    case TypeLogin::Monthly:
    case TypeLogin::Premium:
        changeType(TypeLogin::Short);
        break;
    case TypeLogin::Short:
        changeType(TypeLogin::Offline);
        break;
    default:
        Close();
        break;
    }
}

void LoginBonusPanel::Close()
{
    if (isClosed) {
        return;
    }
    isCommunication = false;
    pause.Release();
    // The callback is moved to a local and the member cleared before the call, so a Close made
    // from inside the callback finds nothing to run a second time. The pause is already released
    // when it runs.
    if (FinishedDelegate finished = std::move(finishedDelegate)) {
        finishedDelegate = nullptr;
        finished(loginBonusData);
    }
    // Copied before the base class closes the panel, so the decision to save does not read a
    // member afterwards.
    const bool save = flagSave;
    AbstractPanel::Close();
    if (save) {
        WorldData::SavePC(false, true);
    }
}

} // namespace kingdom
