// TitlePanel: the start-up state machine, its alerts and request callbacks, and the title's options and cache maintenance.
#include "ui/screens/title_hud/title/TitlePanel.h"

#include "core/media/AssetBundleManager.h"
#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/EngineChange.h"
#include "core/system/GameSystem.h"
#include "core/util/EngineUtility.h"
#include "core/util/EnumUtility.h"
#include "events/ScheduleSystem.h"
#include "field/AbstractController.h"
#include "master/MasterCheckRequest.h"
#include "master/MasterRequest.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "server/account/LoadUserData.h"
#include "server/account/LoginRequest.h"
#include "server/account/TovikGem.h"
#include "server/features/PremiumData.h"
#include "server/http/HttpSystem.h"
#include "server/http/RequestFailure.h"
#include "server/user/UserRequest.h"
#include "server/user/User.h"
#include "server/user/UserSale.h"
#include "server/world/UserWorldRecovRequest.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/widgets/SliderGauge.h"
#include "ui/screens/title_hud/dialogs/StandardAlert.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// An absent message never matches, so callers can pass an error text that was not set. Only the
// first prefix.size() characters are compared; whatever follows the prefix in the message is
// ignored.
bool beginsWith(const std::optional<std::string>& message, std::string_view prefix)
{
    return message && message->size() >= prefix.size() && message->compare(0, prefix.size(), prefix) == 0;
}

} // namespace

TitlePanel::TitlePanel() = default;
TitlePanel::~TitlePanel() = default;

// These fields hold paths, not objects. child(), label() and gauge() look the object up again at
// each use and give null when it is not there, so the code below tests each widget before touching
// it.
void TitlePanel::ReadFields(const nlohmann::ordered_json& fields)
{
    AbstractPanel::ReadFields(fields);
    engine::Fields::Read(fields, "VersionLabel", versionLabelPath);
    engine::Fields::Read(fields, "LoadingGauge", loadingGaugePath);
    engine::Fields::Read(fields, "LoadingTitleLabel", loadingTitleLabelPath);
    engine::Fields::Read(fields, "LoadingValueLabel", loadingValueLabelPath);
    engine::Fields::Read(fields, "BaloonLabel", baloonLabelPath);
    engine::Fields::Read(fields, "TitleObject", titleObjectPath);
    engine::Fields::Read(fields, "LoadingObject", loadingObjectPath);
    engine::Fields::Read(fields, "OptionPanel", optionPanelPath);
}

// Alert buttons and widgets reach the panel by name. The names passed to showAlert must match a
// key of this table exactly; after a rename on one side only, the button finds no entry here. The
// table is built once, at the first call, and its functions capture nothing, so every panel can
// share it.
bool TitlePanel::HandleMessage(std::string_view name, const std::any& argument)
{
    static const engine::MessageTable<TitlePanel> table{
        {"ScreenButtonClick", [](TitlePanel& p, const std::any&) { p.ScreenButtonClick(); }},
        {"yesDownloadAlertPanel", [](TitlePanel& p, const std::any&) { p.yesDownloadAlertPanel(); }},
        {"noDownloadAlertPanel", [](TitlePanel& p, const std::any&) { p.noDownloadAlertPanel(); }},
        {"closeNoticeButtonClick", [](TitlePanel& p, const std::any&) { p.closeNoticeButtonClick(); }},
        {"detailsNoticeButtonClick", [](TitlePanel& p, const std::any&) { p.detailsNoticeButtonClick(); }},
        {"requestErrorAlertCloseButtonClick", [](TitlePanel& p, const std::any&) { p.requestErrorAlertCloseButtonClick(); }},
        {"closeLocalPlay", [](TitlePanel& p, const std::any&) { p.closeLocalPlay(); }},
        {"newGameButtonClick", [](TitlePanel& p, const std::any&) { p.newGameButtonClick(); }},
        {"loadGameButtonClick", [](TitlePanel& p, const std::any&) { p.loadGameButtonClick(); }},
        {"damagedLocalYesButtonClick", [](TitlePanel& p, const std::any&) { p.damagedLocalYesButtonClick(); }},
        {"damagedLocalNoButtonClick", [](TitlePanel& p, const std::any&) { p.damagedLocalNoButtonClick(); }},
        {"damagedLocalNewGameButtonClick", [](TitlePanel& p, const std::any&) { p.damagedLocalNewGameButtonClick(); }},
        {"accountLostLoginButtonClick", [](TitlePanel& p, const std::any&) { p.accountLostLoginButtonClick(); }},
        {"accountLostGuestButtonClick", [](TitlePanel& p, const std::any&) { p.accountLostGuestButtonClick(); }},
        {"alertCloseButtonClick", [](TitlePanel& p, const std::any&) { p.alertCloseButtonClick(); }},
        {"changeNextState", [](TitlePanel& p, const std::any&) { p.changeNextState(); }},
        {"updateBaloonText", [](TitlePanel& p, const std::any&) { p.updateBaloonText(); }},
        {"OptionOpenButton", [](TitlePanel& p, const std::any&) { p.OptionOpenButton(); }},
        {"OptionCloseButton", [](TitlePanel& p, const std::any&) { p.OptionCloseButton(); }},
        {"AccountInputButtonClick", [](TitlePanel& p, const std::any&) { p.AccountInputButtonClick(); }},
        {"ContactButtonClick", [](TitlePanel& p, const std::any&) { p.ContactButtonClick(); }},
        {"CacheClearButtonClick", [](TitlePanel& p, const std::any&) { p.CacheClearButtonClick(); }},
        {"AssetCacheClearButtonClick", [](TitlePanel& p, const std::any&) { p.AssetCacheClearButtonClick(); }},
        {"SaveClearButtonClick", [](TitlePanel& p, const std::any&) { p.SaveClearButtonClick(); }},
        {"startCacheClearButtonClick", [](TitlePanel& p, const std::any&) { p.startCacheClearButtonClick(); }},
        {"startSaveClearButtonClick", [](TitlePanel& p, const std::any&) { p.startSaveClearButtonClick(); }},
        {"startAssetCacheClearButtonClick", [](TitlePanel& p, const std::any&) { p.startAssetCacheClearButtonClick(); }},
    };
    // The base class is asked only when this panel's table did not take the message, so an entry
    // above takes precedence over one of the same name in AbstractPanel.
    return table.Dispatch(*this, name, argument) || AbstractPanel::HandleMessage(name, argument);
}

// An empty path means that the widget is not set up; it gives null instead of starting a search
// with an empty name.
engine::GameObject* TitlePanel::child(const std::string& path) const
{
    return path.empty() ? nullptr : GetGameObject().FindChild(path);
}

engine::UILabel* TitlePanel::label(const std::string& path) const
{
    engine::GameObject* o = child(path);
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

SliderGauge* TitlePanel::gauge() const
{
    engine::GameObject* o = child(loadingGaugePath);
    return o ? o->GetComponent<SliderGauge>() : nullptr;
}

// Returns a reference, so the case without a label needs a string that outlives the call; the
// static one serves for that.
const std::string& TitlePanel::BaloonText() const
{
    static const std::string empty;
    engine::UILabel* l = label(baloonLabelPath);
    return l ? l->Text() : empty;
}

// ---- Start ----

void TitlePanel::Initialize()
{
    initialize();
    AbstractController::ResetQuestList();
    ScheduleSystem::ResetTitle();
    if (engine::UILabel* version = label(versionLabelPath)) {
        const std::optional<std::string>& appVersion = WorldData::AppVersion();
        if (appVersion && !appVersion->empty()) {
            std::vector<std::string> words;
            std::string word;
            // The added space makes the loop push the last word too, which would otherwise stay in
            // the buffer. For example "A B 1.2" gives the three words "A", "B" and "1.2", and the
            // label reads "ver 1.2". With fewer than three words the label keeps its text.
            for (char c : *appVersion + " ") {
                if (c == ' ') {
                    words.push_back(word);
                    word.clear();
                } else {
                    word += c;
                }
            }
            if (words.size() >= 3) {
                version->SetText("ver " + words[2]);
            }
        }
    }
    for (const std::string* path : {&loadingTitleLabelPath, &loadingValueLabelPath}) {
        if (engine::UILabel* l = label(*path)) {
            l->SetText("");
        }
    }
    if (engine::GameObject* g = child(loadingGaugePath)) {
        g->SetActive(false);
    }
    if (engine::UILabel* balloon = label(baloonLabelPath)) {
        balloon->SetText("");
    }
    // Starting at the limit rather than at zero makes Update show a tip in the first frame after
    // the title leaves None, instead of after a whole interval.
    baloonTimer = baloonTimerMax;
    PremiumData::CleanCache();
    User::ResetUserData();
    loadUserData.reset();
    // Puts the widgets into their idle look as well: the title object is shown and the loading
    // object hidden, whatever the scene had set.
    changeState(LoadingState::None);
    FileSystem::ClearReloadGift();
}

void TitlePanel::addMaskCollider()
{
    // The callback holds a Ref and tests it, because a tap may arrive when the panel no longer
    // exists. The request and panel callbacks below follow the same pattern.
    const engine::Ref<TitlePanel> self = this;
    addMaskColliderClear([self] {
        if (self) {
            self->ScreenButtonClick();
        }
    });
}

void TitlePanel::Start()
{
    if (GameSystem* gs = GameSystem::Instance()) {
        if (HttpSystem* queue = gs->HttpManager()) {
            queue->UpdateUserInfoPair(std::nullopt, std::nullopt);
        }
    }
    TovikGem::ResetGemCache();
    GameSystem::SetDisablePausePanel();
    openingChecks();
}

// The checks run in order of weight. An engine change ends them at once, since its clear reloads
// the title anyway; the other two do not exclude each other. Without a root there is nothing to
// show an alert on, so nothing is checked.
void TitlePanel::openingChecks()
{
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // Called with false, this only asks; assetCacheClear makes the call with true. The alert has
    // Yes as its sole button, so the clear is not offered as a choice.
    if (EngineChange::IsChangeEngine(false)) {
        showAlert(1, SystemTextExt::Text(SystemText::AssetCacheClearConfirm8018), {{SystemText::Yes, "startAssetCacheClearButtonClick"}});
        return;
    }
    // A warning only: there is no return here, so the cache check below still runs and may open
    // its own alert as well.
    if (!HttpSystem::IsWiFi()) {
        showAlert(1, SystemTextExt::Text(SystemText::NotWifiWarning), {{SystemText::OK, ""}});
    }
    GameSystem* gs = GameSystem::Instance();
    // cacheClear takes this flag back before it reloads the title, otherwise the same alert would
    // come up again at each start.
    if (gs && gs->SaveDataInfo() && gs->SaveDataInfo()->IsNeedCacheClear()) {
        playSE("se_ok");
        showAlert(1, SystemTextExt::Text(SystemText::CacheClearStart), {{SystemText::OK, "startCacheClearButtonClick"}});
    }
}

// Each button pairs a text with the name of the message it sends. The target is this panel's own
// game object, so the answer comes back through HandleMessage, some frames later; what a handler
// needs to know by then has to be kept in a member.
void TitlePanel::showAlert(int32_t type, std::string message, std::vector<std::pair<SystemText, std::string>> buttons)
{
    OpenStandardAlert(static_cast<AbstractRoot::AlertType>(type), std::move(message), &GetGameObject(), buttons);
}

// ---- States ----

void TitlePanel::changeState(LoadingState next)
{
    // The state is stored first because everything below is derived from it. Title object and
    // loading object are opposites: None shows the first, each other state the second.
    state = next;
    if (engine::GameObject* o = child(titleObjectPath)) {
        o->SetActive(state == LoadingState::None);
    }
    if (engine::GameObject* o = child(loadingObjectPath)) {
        o->SetActive(state != LoadingState::None);
    }
    // Sleep is allowed only while the title is idle, so that the device does not doze off during a
    // long download that nobody touches.
    GameSystem::SetSleepEnabled(state == LoadingState::None);
    if (AbstractRoot* root = Root()) {
        // The automatic overlay is left on only where the title itself is not working through its
        // stages. In between, the panel's own loading object shows the progress.
        const bool autoNowLoading = state == LoadingState::None || state == LoadingState::Finished;
        root->SetAutoNowLoading(autoNowLoading);
        // Nothing else would take down an overlay shown before, and it would block every button.
        if (!autoNowLoading) {
            root->RemoveNowLoadingPanel();
        }
    }
    // Both counted stages start from an empty gauge, so the asset stage does not begin with the
    // full bar of the tables. CheckRequest hides the gauge, as it has nothing to count; the
    // remaining states leave it as it was, which keeps it on screen during the login.
    if (state == LoadingState::MasterRequest || state == LoadingState::AssetBundlePreLoad) {
        if (engine::GameObject* g = child(loadingGaugePath)) {
            g->SetActive(true);
        }
        if (SliderGauge* g = gauge()) {
            g->Empty(false);
        }
    } else if (state == LoadingState::CheckRequest) {
        if (engine::GameObject* g = child(loadingGaugePath)) {
            g->SetActive(false);
        }
    }
}

// Returns true when there is no connection and the caller has to stop. Update asks this in each
// frame, so the flag is what keeps the alert from being opened again and again while the
// connection is down.
bool TitlePanel::testNoNetwork()
{
    if (HttpSystem::IsReachable()) {
        return false;
    }
    if (!isViewLocalPlayWarning) {
        isViewLocalPlayWarning = true;
        showAlert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::OK, "closeLocalPlay"}});
    }
    return true;
}

void TitlePanel::ScreenButtonClick()
{
    if (testNoNetwork()) {
        return;
    }
    // Only a tap in None starts anything. In all other states the tap merely asks for another tip,
    // so repeated taps cannot start the sequence twice.
    if (state == LoadingState::None) {
        AbstractRoot* root = Root();
        if (FileSystem::IsFirstPlay() && root) {
            // On the first play the terms come before any request; the sequence goes on from
            // termsOfServiceDecision once their panel calls back.
            const engine::Ref<TitlePanel> self = this;
            root->AddTermsOfServicePanel([self] {
                if (self) {
                    self->termsOfServiceDecision();
                }
            });
        } else {
            startCheckRequest(false);
        }
        playSE("se_ok");
    } else {
        // With the timer at its limit the next Update picks a new tip and sets the timer back to
        // zero.
        baloonTimer = baloonTimerMax;
    }
}

// The accountInput choice is only remembered here. It takes effect much later, in accountCheck,
// which then opens the account panel instead of logging in; the check and the table loads in
// between are the same for both.
void TitlePanel::startCheckRequest(bool accountInput)
{
    isAccountInput = accountInput;
    WorldData::InitialCleanupWorldData();
    // The preference is set to 1 in accountCheck, once the downloads are through, and back to 0 by
    // assetCacheClear. The size question is therefore asked until one run has got that far, and
    // again after the assets were thrown away.
    if (engine::PlayerPrefs::GetInt(keySizeAlert, 0) != 0) {
        yesDownloadAlertPanel();
        return;
    }
    // Leaving None before the answer is in keeps a further tap on the screen from starting a
    // second run behind the alert.
    changeState(LoadingState::DownloadSizeAlert);
    showAlert(2, SystemTextExt::Text(SystemText::AlertDownloadSize),
              {{SystemText::Yes, "yesDownloadAlertPanel"}, {SystemText::No, "noDownloadAlertPanel"}});
}

// Serves both as the Yes button and as the direct way on when the question is not needed. The
// request is made before the state changes, so that Update finds it to poll. It is kept after it
// has finished, because the table stage reads its load and skip lists.
void TitlePanel::yesDownloadAlertPanel()
{
    masterCheckRequest = HttpRequest::Make<MasterCheckRequest>();
    changeState(LoadingState::CheckRequest);
}

// The preference stays unset, so the next tap asks the same question again.
void TitlePanel::noDownloadAlertPanel() { changeState(LoadingState::None); }

void TitlePanel::updateBaloonText()
{
    // The tips are read once and kept. If the read fails, the pointer stays null and the next call
    // tries again; a file with nothing but blank lines gives an empty list, which is kept and
    // shows no text.
    if (!baloonMessages) {
        std::optional<std::vector<std::string>> lines =
            ResourceLoad::Textlines(LanguageSettings::GetResourceFileName({}, "Tips", {}));
        if (lines) {
            auto tips = std::make_unique<std::vector<std::string>>();
            for (const std::string& line : *lines) {
                if (!line.empty()) {
                    tips->push_back(EngineUtility::ReplaceLineCode(line).value_or(""));
                }
            }
            baloonMessages = std::move(tips);
        }
    }
    engine::UILabel* balloon = label(baloonLabelPath);
    if (!balloon) {
        return;
    }
    if (!baloonMessages || baloonMessages->empty()) {
        balloon->SetText("");
        return;
    }
    // The result is used as an index directly, so the upper bound has to be exclusive: with three
    // tips the valid values are 0, 1 and 2. The empty list was dealt with above.
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(baloonMessages->size()));
    balloon->SetText(GetKinsokuText(balloon, (*baloonMessages)[static_cast<size_t>(index)]).value_or(""));
}

// Moves the start-up on by polling whatever the current state waits for. Without a connection, or
// in None, neither the tips nor the stages move; requests already made stay in their members and
// are looked at again when the connection is back.
void TitlePanel::Update()
{
    AbstractPanel::Update();
    if (testNoNetwork() || state == LoadingState::None) {
        return;
    }
    baloonTimer += engine::Time::DeltaTime();
    if (baloonTimer >= baloonTimerMax) {
        updateBaloonText();
        baloonTimer = 0;
    }
    switch (state) {
    case LoadingState::CheckRequest:
        if (masterCheckRequest && masterCheckRequest->IsFinished()) {
            if (masterCheckRequest->IsError()) {
                // Going back to None first means that this case does not see the same finished
                // request in the next frame and report it twice.
                changeState(LoadingState::None);
                reportFailure(*masterCheckRequest, "the title's master check");
            } else {
                changeNextState();
            }
        }
        break;
    case LoadingState::ViewNoticeSetup:
        // This test also covers the dereferences of NoticeTitle below. With no notice to show, the
        // table loads start at once, just as if the notice had been closed.
        if (!WorldData::IsNoticeTitle()) {
            closeNotice();
            break;
        }
        if (WorldData::IsNoticeDetails()) {
            showAlert(1, *WorldData::NoticeTitle(),
                      {{SystemText::Close, "closeNoticeButtonClick"}, {SystemText::ButtonDetails, "detailsNoticeButtonClick"}});
        } else {
            showAlert(1, *WorldData::NoticeTitle(), {{SystemText::Close, "closeNoticeButtonClick"}});
        }
        // The setup state lasts a single frame; staying in it would open the alert again at each
        // Update. From here on the title waits until one of the buttons leads to closeNotice.
        changeNextState();
        break;
    case LoadingState::MasterRequest:
        // True means that there is nothing left to wait for, not that all tables arrived. After a
        // failure masterRequestsProc has already gone back to None, and masterFailed keeps the
        // code below from moving on from there.
        if (masterRequestsProc()) {
            // After a failed table the title stays idle until the alert's Back reloads it.
            if (masterFailed) {
                break;
            }
            // The preload is started before the state changes, so that the next state has counts
            // to show from its first frame.
            if (GameSystem* gs = GameSystem::Instance(); gs && gs->EnablePreload()) {
                if (AssetBundleManager* bundles = gs->AssetBundleManager()) {
                    bundles->StartPreLoad();
                }
            }
            changeNextState();
        }
        break;
    // This state has a second use: after a failed login onErrorLoginRequest1 comes back here, and
    // the title waits until loginBackoff is due before accountCheck runs again. That is why the
    // wait is tested even when there is nothing to preload.
    case LoadingState::AssetBundlePreLoad: {
        GameSystem* gs = GameSystem::Instance();
        AssetBundleManager* bundles = gs ? gs->AssetBundleManager() : nullptr;
        // A login that failed is tried again only once its wait is over.
        const bool due = loginBackoff.IsDue();
        if (!gs || !gs->EnablePreload() || !bundles) {
            if (due) {
                accountCheck();
            }
            break;
        }
        updateLoadingGauge(bundles->PreLoadedCount(), bundles->PreLoadTotal(), false);
        // Both are needed. During a retry the bundles are finished already and only the wait holds
        // the login back; on the first pass it is usually the other way round.
        if (bundles->IsPreloadFinished() && due) {
            accountCheck();
        }
        break;
    }
    case LoadingState::LoginRequest:
        if (refLoginRequest && refLoginRequest->IsFinished()) {
            // The request is taken out of the member before its error is handled, so a later frame
            // cannot handle it again, while the local pointer keeps it alive for reading its
            // message. A failure that went through onErrorLoginRequest1 has cleared the member
            // there and does not get here.
            std::shared_ptr<LoginRequest> request = std::move(refLoginRequest);
            refLoginRequest.reset();
            // Only a failure that called no handler is left here (maintenance in its text form).
            if (request->IsError()) {
                if (beginsWith(request->ErrorMessage(), alreadyLogin)) {
                    openAccountPanel(SystemTextExt::Text(SystemText::AccountInUseElsewhere));
                } else {
                    reportFailure(*request, "the title's login");
                }
            }
        }
        break;
    case LoadingState::ServerLoadRequest:
        if (loadRequest && loadRequest->IsFinished()) {
            loadRequest.reset();
        }
        break;
    case LoadingState::LoadUserData:
        if (loadUserData) {
            switch (loadUserData->TestLoading(true)) {
            case LoadUserData::Result::Finished: {
                // Moving the loader out leaves the member empty, so this case does nothing in
                // later frames, and the loader still lives until GameStart has returned. The error
                // branch below does the same.
                std::unique_ptr<LoadUserData> load = std::move(loadUserData);
                load->GameStart();
                break;
            }
            case LoadUserData::Result::Error: {
                const std::unique_ptr<LoadUserData> load = std::move(loadUserData);
                if (load->FailedRequest()) {
                    reportFailure(*load->FailedRequest(), "the title's user-data load");
                } else {
                    // Without a failed request there is nothing for RequestFailure to classify, so
                    // the loader's own cause is logged and the general alert follows.
                    engine::Debug::LogError("the title's user-data load failed: " + load->FailureCause());
                    requestErrorAlert();
                }
                break;
            }
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
}

// ---- Notice and master tables ----

void TitlePanel::closeNoticeButtonClick()
{
    playSE("se_cancel");
    closeNotice();
}

void TitlePanel::detailsNoticeButtonClick()
{
    playSE("se_ok");
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    // The table loads wait for the details panel to call back; until then the title stays in its
    // present state.
    const engine::Ref<TitlePanel> self = this;
    root->AddNoticeDetailsPanel(WorldData::NoticeTitle().value_or(""), WorldData::NoticeDetails().value_or(""), [self] {
        if (self) {
            self->closeNotice();
        }
    });
}

// Starts both ways of filling the tables: a request for each type the check marked for loading,
// and a coroutine for the types in its skip list. The array has one slot per type; a slot left
// empty needs no download, and masterRequestsProc counts on that.
void TitlePanel::closeNotice()
{
    changeState(LoadingState::MasterRequest);
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        const auto type = static_cast<Master::Type>(i);
        masterRequests[static_cast<size_t>(i)].reset();
        if (!masterCheckRequest || !masterCheckRequest->IsMasterLoad(type)) {
            continue;
        }
        // With sales switched off the Sale slot stays empty and does not hold up the count.
        if (type == Master::Type::Sale && !UserSale::IsEnableSale()) {
            continue;
        }
        masterRequests[static_cast<size_t>(i)] = HttpRequest::Make<kingdom::MasterRequest>(type);
    }
    // Set before the coroutine starts: with an empty skip list the routine may run to its end
    // without waiting, and a later assignment would undo the false it sets there.
    masterSkipRunning = true;
    StartCoroutine(loadMasterSkip());
}

// Loads one table per frame, from the back of the list, so that the gauge and the tips keep moving
// meanwhile. The member is tested anew after each wait, because it may have changed between two
// frames.
engine::Routine TitlePanel::loadMasterSkip()
{
    // The check request lives as long as this panel keeps it.
    while (masterCheckRequest && !masterCheckRequest->MasterSkipList().empty()) {
        std::vector<Master::Type>& skips = masterCheckRequest->MasterSkipList();
        const Master::Type type = skips.back();
        Master::LoadTable(type);
        // The type leaves the list only after its table is loaded. masterRequestsProc treats a
        // listed type as still waiting, so removing it earlier would count the table before it is
        // there.
        skips.pop_back();
        co_await engine::NextFrame{};
    }
    masterSkipRunning = false;
}

// Counts everything afresh at each call, so nothing has to be kept between frames. With ten types,
// three of them requested and two in the skip list, the first call gives 5 of 10. It returns true
// when the stage is over, which includes the case of failures; those are marked by masterFailed.
bool TitlePanel::masterRequestsProc()
{
    const std::vector<Master::Type>* skips = masterCheckRequest ? &masterCheckRequest->MasterSkipList() : nullptr;
    int32_t done = 0;
    int32_t failed = 0;
    for (int32_t i = 0; i < Master::TypeCount; ++i) {
        auto& slot = masterRequests[static_cast<size_t>(i)];
        if (!slot) {
            // An empty slot has two meanings: not requested or already done, which counts, or
            // still due in loadMasterSkip, which does not. The skip list tells them apart.
            const bool waiting =
                skips && std::find(skips->begin(), skips->end(), static_cast<Master::Type>(i)) != skips->end();
            if (!waiting) {
                ++done;
            }
        } else if (slot->IsFinished()) {
            // A failed request keeps its slot, because the report below needs it for the cause. A
            // good one is released here and is counted through its empty slot from the next call
            // on.
            if (slot->IsError()) {
                ++failed;
            } else {
                slot.reset();
                ++done;
            }
        }
    }
    bool complete = false;
    if (done + failed == Master::TypeCount) {
        // A type can have both a request and an entry in the skip list; its finished slot is
        // counted without looking at the list. So the list itself has to be empty too before the
        // stage is over.
        complete = !skips || skips->empty();
        if (complete && failed > 0) {
            masterFailed = true;
            bool toScene = false;
            // One outage fails every table alike: the first failure is told with its cause, the
            // others only at log level, and one line counts them.
            bool told = false;
            for (const auto& slot : masterRequests) {
                if (slot && slot->IsError()) {
                    RequestFailure::Log(*slot, "the title's master table load",
                                        told ? engine::Debug::Level::Log : engine::Debug::Level::Error);
                    told = true;
                    // Once one failure has led to its own scene the others are no longer asked, so
                    // several failures cannot each start a scene change.
                    toScene = toScene || RequestFailure::GoToItsScene(*slot);
                }
            }
            // The alert is for failures without a scene of their own. Its Back button would reload
            // the title and get in the way of a scene change already under way.
            if (!toScene) {
                engine::Debug::LogError("the title's master table load: " + std::to_string(failed) + " of " +
                                        std::to_string(Master::TypeCount) + " tables were not loaded");
                requestErrorAlert();
            }
            // None ends the polling of this stage, so the failures are reported once.
            changeState(LoadingState::None);
            return true;
        }
    }
    // While tables are outstanding the bar glides to its new value; the last step is set without
    // animation, as the next stage empties the bar right away.
    updateLoadingGauge(done, Master::TypeCount, !complete);
    return complete;
}

void TitlePanel::updateLoadingGauge(int32_t now, int32_t max, bool isAnimation)
{
    if (SliderGauge* g = gauge()) {
        g->SetValue(static_cast<float>(now), static_cast<float>(max), isAnimation);
        // An enum error turns the bar red as a visible sign; nothing here sets the colour back.
        if (EnumUtility::IsEnumError()) {
            if (engine::GameObject* fg = g->GetGameObject().FindChildByName("Foreground")) {
                if (auto* sprite = fg->GetComponent<engine::UISprite>()) {
                    sprite->SetColor(engine::Color(1, 0, 0, 1));
                }
            }
        }
    }
    // The caption follows the current state, not an argument, so this has to be called before the
    // stage is left.
    if (engine::UILabel* caption = label(loadingTitleLabelPath)) {
        caption->SetText(SystemTextExt::Text(state == LoadingState::MasterRequest ? SystemText::NowLoadingGameData
                                                                   : SystemText::NowLoadingGraphics));
    }
    if (engine::UILabel* count = label(loadingValueLabelPath)) {
        count->SetText(std::to_string(now) + "/" + std::to_string(max));
    }
}

// ---- Account and login ----

void TitlePanel::accountCheck()
{
    // Getting here means that the downloads the player agreed to are done. Then the first match
    // decides: the account panel if it was asked for, the account stored on the device, the
    // question about a kingdom without account, and last the guest login.
    engine::PlayerPrefs::SetInt(keySizeAlert, 1);
    if (isAccountInput) {
        openAccountPanel();
        return;
    }
    dicAccount = WorldData::LoadLocalAccount();
    if (dicAccount) {
        // Kept for startRestoredWorld: a player with a stored account goes straight on with the
        // server's copy, while a guest is asked whether to load it or begin anew.
        isEmytyLocalAccount = false;
        startLoginRequest();
        return;
    }
    if (holdsLocalKingdom()) {
        // The device holds a kingdom but not its account: a guest login would give the kingdom to
        // a new account, so the player is asked first.
        FileSystem* files = FileSystem::Current();
        // Only the log depends on the file being absent. The question is asked as well when the
        // file exists but gave no account.
        if (files && !files->IsFileExists(WorldData::FileNameAccount)) {
            engine::Debug::LogError("the title: the account file " + std::string(WorldData::FileNameAccount) +
                                    " is missing while the device holds a kingdom");
        }
        showAlert(1, SystemTextExt::Text(SystemText::AccountFileLostConfirm),
                  {{SystemText::Login, "accountLostLoginButtonClick"}, {SystemText::GoNext, "accountLostGuestButtonClick"}});
        // Update has no case for Finished, so nothing moves until a button is pressed. The other
        // questions of this panel use it in the same way.
        changeState(LoadingState::Finished);
        return;
    }
    guestLogin();
}

bool TitlePanel::holdsLocalKingdom()
{
    // A kingdom has its kingdom record or its version file; other world files alone are none.
    return WorldData::IsSlotFile(WorldData::GetSaveFileName(WorldData::SaveFileName::Info)) ||
           WorldData::IsSlotFile(WorldData::GetSaveFileName(WorldData::SaveFileName::Version));
}

void TitlePanel::guestLogin()
{
    dicAccount = WorldData::LoadGuestAccount();
    isEmytyLocalAccount = true;
    startLoginRequest();
}

void TitlePanel::accountLostLoginButtonClick()
{
    playSE("se_ok");
    openAccountPanel();
}

void TitlePanel::accountLostGuestButtonClick()
{
    playSE("se_ok");
    guestLogin();
}

// The account panel opens once at most; later calls return without effect. The flag is set only
// after a root was found, so a call without one does not use up that single opening. A reason, if
// given, is shown on the panel to explain why it came up.
void TitlePanel::openAccountPanel(std::optional<std::string> reason)
{
    if (accountPanelOpened) {
        return;
    }
    AbstractRoot* root = Root();
    if (!root) {
        return;
    }
    accountPanelOpened = true;
    WorldData::ResetDateGiftCheck();
    accountInputPanel = root->AddAccountInputPanel();
    if (engine::GameObject* panel = accountInputPanel.Get(); panel && reason) {
        if (auto* account = panel->GetComponent<AccountInputPanel>()) {
            account->ShowReason(*reason);
        }
    }
    changeState(LoadingState::Finished);
}

// Logs each failure, but shows the alert only if the failure has no scene of its own, so the
// player gets one reaction and not two.
void TitlePanel::reportFailure(const HttpRequest& request, std::string_view step)
{
    RequestFailure::Log(request, step);
    if (RequestFailure::GoToItsScene(request)) {
        return;
    }
    requestErrorAlert();
}

// Without an account nothing is sent and the state stays as it is. Otherwise the outcome normally
// comes through the two callbacks, and Update picks up what neither of them handled.
void TitlePanel::startLoginRequest()
{
    if (!dicAccount) {
        return;
    }
    const engine::Ref<TitlePanel> self = this;
    refLoginRequest = HttpRequest::Make<LoginRequest>(
        *dicAccount,
        [self](HttpRequest* r) {
            if (self) {
                self->onSuccessLoginRequest(r);
            }
        },
        [self](HttpRequest* r) {
            if (self) {
                self->onErrorLoginRequest1(r);
            }
        });
    changeState(LoadingState::LoginRequest);
}

void TitlePanel::onErrorLoginRequest1(HttpRequest* request)
{
    // Cleared at once, so that Update does not find the finished request and report the same
    // failure a second time.
    refLoginRequest.reset();
    if (!request) {
        return;
    }
    RequestFailure::Log(*request, "the title's login");
    if (RequestFailure::GoToItsScene(*request)) {
        return;
    }
    // The account is busy on another device: trying again cannot help, the account panel can.
    if (beginsWith(request->ErrorMessage(), alreadyLogin)) {
        leftRetryLogin = 0;
        openAccountPanel(SystemTextExt::Text(SystemText::AccountInUseElsewhere));
        return;
    }
    // Despite its name the counter goes up and holds the retries already made. With a limit of 3,
    // the first three failures raise it to 1, 2 and 3 and are each tried again; the fourth finds 3
    // < 3 false and opens the account panel.
    if (leftRetryLogin < retryLoginMax) {
        ++leftRetryLogin;
        loginBackoff.Failed();
        // Back to the state that watches loginBackoff; accountCheck then reads the account again
        // and sends a new request.
        changeState(LoadingState::AssetBundlePreLoad);
        return;
    }
    leftRetryLogin = 0;
    // A server that refused the login gets a different text from a connection that failed, since
    // only in the first case is the account itself the likely reason.
    const bool refused = RequestFailure::Classify(*request) == RequestFailure::Kind::Refused;
    openAccountPanel(SystemTextExt::Text(refused ? SystemText::LoginError : SystemText::CommunicationError));
}

void TitlePanel::onSuccessLoginRequest(HttpRequest* /*request*/)
{
    loginBackoff.Reset();
    // The result alone does not decide. If there is a player, the game goes on with the device's
    // world; loaded only serves to tell a kingdom that could not be read from one that was read
    // but has no player.
    const bool loaded = WorldData::Load(false);
    if (HumanData::IsEnablePlayer()) {
        startLoadUserData();
        return;
    }
    // Both parts matter: a failed load on a device without a kingdom is simply a new player, and a
    // kingdom that loads without a player is not damaged. Only a refused one makes the later steps
    // ask first and keep the old files aside.
    localKingdomRefused = !loaded && holdsLocalKingdom();
    if (localKingdomRefused) {
        engine::Debug::LogError("the title: the kingdom saved on this device was refused; its server copy is asked for");
    }
    // World files that gave no player (a damaged save, or a kingdom whose player has died) stay
    // until the server's copy has loaded in their place.
    const auto restore =
        FileSystem::IsFirstPlay() ? UserWorldRecovRequest::Restore::Now : UserWorldRecovRequest::Restore::Staged;
    const engine::Ref<TitlePanel> self = this;
    // On a first play there are no files to protect, so the copy may go in directly. In the staged
    // case it lies beside the device's files until CommitStaged or AbandonStaged settles it, in
    // onFinishRecovRequest or in a button handler.
    loadRequest = HttpRequest::Make<UserWorldRecovRequest>(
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
        restore);
}

void TitlePanel::startLoadUserData()
{
    loadUserData = std::make_unique<LoadUserData>();
    changeState(LoadingState::LoadUserData);
}

// A staged copy has four ways on. If it does not load, it is dropped, and the player gets either a
// new-game notice (device kingdom refused) or the device's own files. If it loads, the player is
// asked first when the device kingdom was refused; otherwise it is committed at once. A copy that
// was not staged goes straight to the last line.
void TitlePanel::onFinishRecovRequest(HttpRequest* request)
{
    if (const auto* recov = dynamic_cast<const UserWorldRecovRequest*>(request); recov && recov->IsStaged()) {
        // The copy is tried before anything is replaced, so a bad one costs the device nothing.
        if (!UserWorldRecovRequest::LoadStaged()) {
            // An unusable copy replaces nothing: the road goes on with the device's files.
            engine::Debug::LogError("the title's server copy does not load; the world files on this device are kept");
            UserWorldRecovRequest::AbandonStaged();
            if (localKingdomRefused) {
                // The server holds a copy; it is damaged (it staged, but does not load).
                newGameOverDamagedKingdom(true, SystemText::LocalSaveDamagedServerCopyUnusableNotice);
                return;
            }
        } else if (localKingdomRefused) {
            // The player decides before the copy takes the place of the damaged kingdom.
            showAlert(1, SystemTextExt::Text(SystemText::LocalSaveDamagedServerCopyConfirm),
                      {{SystemText::No, "damagedLocalNoButtonClick"}, {SystemText::Yes, "damagedLocalYesButtonClick"}});
            changeState(LoadingState::Finished);
            return;
        } else if (!UserWorldRecovRequest::CommitStaged()) {
            // A commit that stopped half way is finished from its marker at the next start.
            engine::Debug::LogError("the title's server copy could not replace the world files on this device");
            requestErrorAlert();
            return;
        }
    }
    startRestoredWorld();
}

void TitlePanel::startRestoredWorld()
{
    // Loaded again because the files on the device may have just been replaced by the server's
    // copy.
    WorldData::Load(false);
    WorldData::SetIsLoadSaveDataFromServer(true);
    // Three outcomes: no player leads to character creation, with the former player's environment
    // pushed first; a stored account goes on to the user data; a guest account that turns out to
    // have a world is asked whether to use it.
    if (!HumanData::IsEnablePlayer()) {
        WorldData::PushOldPlayerEnv();
        goCharacterCreate();
    } else if (!isEmytyLocalAccount) {
        startLoadUserData();
    } else {
        showAlert(1, SystemTextExt::Text(SystemText::LoginFromLocalAccountConfirm),
                  {{SystemText::ButtonNewGame, "newGameButtonClick"}, {SystemText::ButtonLoadGame, "loadGameButtonClick"}});
        changeState(LoadingState::Finished);
    }
}

void TitlePanel::onErrorRecovRequest(HttpRequest* request)
{
    // A copy that came and was refused cannot be had by trying again: for a refused kingdom of the
    // device it is told as such, and a new game is offered as when there is no copy.
    const auto* recov = dynamic_cast<const UserWorldRecovRequest*>(request);
    // Only counted when the device's kingdom was refused as well. In the other cases a refused
    // copy is an ordinary failure and is reported below.
    const bool copyRefused = localKingdomRefused && recov && recov->IsCopyRefused();
    if (copyRefused) {
        engine::Debug::LogError("the title: the server copy of the refused kingdom cannot be used either");
    }
    // Only a server without a copy means a new game; any other failure must not start one, whose
    // first server save would overwrite the account's copy.
    if (request && !copyRefused && !beginsWith(request->ErrorMessage(), HttpRequest::key_no_data)) {
        reportFailure(*request, "the title's recovery of the server copy");
        return;
    }
    WorldData::DropOldPlayerEnv();
    WorldData::SetIsLoadSaveDataFromServer(true);
    if (localKingdomRefused) {
        // Passes false because no server copy was put in place, so the OK button leads to
        // character creation and not to another load.
        newGameOverDamagedKingdom(false, copyRefused ? SystemText::LocalSaveDamagedServerCopyUnusableNotice
                                                     : SystemText::LocalSaveDamagedNewGameNotice);
        return;
    }
    goCharacterCreate();
}

// Moves the damaged kingdom out of harm's way before something is written over it. On false the
// alert has already been shown, and the caller must stop without replacing anything; a missing
// file system counts as a failure too.
bool TitlePanel::keepDamagedKingdom()
{
    FileSystem* files = FileSystem::Current();
    if (files && files->KeepSlotAside()) {
        return true;
    }
    engine::Debug::LogError("the title: the damaged kingdom on this device could not be kept aside; nothing replaces it");
    requestErrorAlert();
    return false;
}

void TitlePanel::newGameOverDamagedKingdom(bool afterCopy, SystemText notice)
{
    // The answer comes in a later message without arguments, so the choice of road is kept in a
    // member for damagedLocalNewGameButtonClick.
    newGameAfterCopy = afterCopy;
    showAlert(1, SystemTextExt::Text(notice),
              {{SystemText::OK, "damagedLocalNewGameButtonClick"}});
    changeState(LoadingState::Finished);
}

void TitlePanel::damagedLocalNewGameButtonClick()
{
    playSE("se_ok");
    if (!keepDamagedKingdom()) {
        return;
    }
    // Cleared only after the files were kept aside; from here on the kingdom no longer counts as
    // one that needs protecting.
    localKingdomRefused = false;
    // After a copy that did not load the road goes on as a restore that gave no player does.
    if (newGameAfterCopy) {
        startRestoredWorld();
    } else {
        goCharacterCreate();
    }
}

// The order protects the player's data: first the damaged files are kept aside, then the copy
// takes their place, then the world is loaded. If the first step fails, the staged copy is dropped
// and the device stays as it was.
void TitlePanel::damagedLocalYesButtonClick()
{
    playSE("se_ok");
    if (!keepDamagedKingdom()) {
        UserWorldRecovRequest::AbandonStaged();
        return;
    }
    localKingdomRefused = false;
    if (!UserWorldRecovRequest::CommitStaged()) {
        // A commit that stopped half way is finished from its marker at the next start.
        engine::Debug::LogError("the title's server copy could not replace the world files on this device");
        requestErrorAlert();
        return;
    }
    startRestoredWorld();
}

void TitlePanel::damagedLocalNoButtonClick()
{
    playSE("se_cancel");
    // The damaged files stay as they are; the title waits for the next tap.
    UserWorldRecovRequest::AbandonStaged();
    // The copy was already loaded once to test it, so the world data is reset along with the flag
    // that marks it as coming from the server.
    WorldData::InitialCleanupWorldData();
    WorldData::SetIsLoadSaveDataFromServer(false);
    localKingdomRefused = false;
    // The next tap runs the whole sequence again from startCheckRequest. As the damaged files are
    // still there, the same question can come up again.
    changeState(LoadingState::None);
}

void TitlePanel::goCharacterCreate()
{
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->LoadScene("CharacterCreate", 0.5f, false);
    }
}

void TitlePanel::newGameButtonClick()
{
    playSE("se_ok");
    // The restored world is already loaded and saved on the device at this point, so both have to
    // go before the new character is made: first the data in memory, then the local save files.
    WorldData::InitialCleanupWorldData();
    if (FileSystem* files = FileSystem::Current()) {
        files->DeleteLocalSaveData(true);
    }
    WorldData::DropOldPlayerEnv();
    goCharacterCreate();
}

void TitlePanel::loadGameButtonClick()
{
    playSE("se_ok");
    // startRestoredWorld has loaded the world before it asked, so only the user data is left to
    // fetch.
    startLoadUserData();
}

// Back is the only button, and it reloads the title. That gives every failed step a fresh start
// instead of having to undo its state here.
void TitlePanel::requestErrorAlert()
{
    showAlert(1, SystemTextExt::Text(SystemText::CommunicationError), {{SystemText::Back, "requestErrorAlertCloseButtonClick"}});
}

void TitlePanel::requestErrorAlertCloseButtonClick()
{
    playSE("se_ok");
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
}

// ---- Options and cache maintenance ----

void TitlePanel::OptionOpenButton()
{
    playSE("se_ok");
    if (engine::GameObject* o = child(optionPanelPath)) {
        o->SetActive(true);
    }
}

void TitlePanel::OptionCloseButton()
{
    playSE("se_cancel");
    if (engine::GameObject* o = child(optionPanelPath)) {
        o->SetActive(false);
    }
}

void TitlePanel::AccountInputButtonClick()
{
    if (testNoNetwork()) {
        return;
    }
    playSE("se_ok");
    // Takes the same road as a tap on the screen, download question included, but ends at the
    // account panel. The terms of service are not shown on this way.
    startCheckRequest(true);
    if (engine::GameObject* o = child(optionPanelPath)) {
        o->SetActive(false);
    }
}

void TitlePanel::ContactButtonClick()
{
    WorldData::LoadLocalAccount();
    if (AbstractRoot* root = Root()) {
        root->AddWebPanel(GameSystem::URLType::Contact, nullptr);
    }
    playSE("se_ok");
    if (engine::GameObject* o = child(optionPanelPath)) {
        o->SetActive(false);
    }
}

// The No of the three clear questions: they changed nothing before asking, so there is nothing to
// undo.
void TitlePanel::alertCloseButtonClick() { playSE("se_cancel"); }

void TitlePanel::CacheClearButtonClick()
{
    playSE("se_ok");
    showAlert(1, SystemTextExt::Text(SystemText::CacheClearConfirm),
              {{SystemText::No, "alertCloseButtonClick"}, {SystemText::Yes, "startCacheClearButtonClick"}});
}

void TitlePanel::AssetCacheClearButtonClick()
{
    playSE("se_ok");
    showAlert(1, SystemTextExt::Text(SystemText::AssetCacheClearConfirm),
              {{SystemText::No, "alertCloseButtonClick"}, {SystemText::Yes, "startAssetCacheClearButtonClick"}});
}

void TitlePanel::SaveClearButtonClick()
{
    playSE("se_ok");
    showAlert(1, SystemTextExt::Text(SystemText::SaveClearConfirm),
              {{SystemText::No, "alertCloseButtonClick"}, {SystemText::Yes, "startSaveClearButtonClick"}});
}

// Reached both from the confirmed option button and from the alert of openingChecks.
void TitlePanel::startCacheClearButtonClick()
{
    playSE("se_ok");
    cacheClear(false);
}

void TitlePanel::startSaveClearButtonClick()
{
    playSE("se_ok");
    cacheClear(true);
}

void TitlePanel::startAssetCacheClearButtonClick()
{
    playSE("se_ok");
    assetCacheClear();
}

bool TitlePanel::isChangeEngine(bool isSaveEnable) { return EngineChange::IsChangeEngine(isSaveEnable); }

// Does both kinds of clearing, which differ in reach. A plain cache clear deletes only files whose
// names begin with "c_" and keeps the save; a save clear deletes all files matched by "*" and the
// asset bundles too.
void TitlePanel::cacheClear(bool isSaveClear)
{
    GameSystem* gs = GameSystem::Instance();
    if (gs && gs->SaveDataInfo()) {
        gs->SaveDataInfo()->SetIsNeedCacheClear(false);
    }
    if (FileSystem* files = FileSystem::Current()) {
        files->DeleteFiles(isSaveClear ? "*" : "c_*");
    }
    // The files are gone, so what was read from them into memory is reset as well, before the
    // title starts over and would otherwise work with old tables.
    Master::Initialize();
    WorldData::CacheClear();
    if (isSaveClear) {
        AssetBundleManager::CleanCache();
    }
    if (gs) {
        gs->GoTitle();
    }
}

void TitlePanel::assetCacheClear()
{
    // The assets have to be downloaded again, so the size question has to come back as well.
    engine::PlayerPrefs::SetInt(keySizeAlert, 0);
    // With true the engine change is recorded as dealt with. Otherwise openingChecks would find it
    // again after the reload and ask for the same clear in a loop.
    EngineChange::IsChangeEngine(true);
    AssetBundleManager::CleanCache();
    if (GameSystem* gs = GameSystem::Instance()) {
        gs->GoTitle();
    }
}

} // namespace kingdom
