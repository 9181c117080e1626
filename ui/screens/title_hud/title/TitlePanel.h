// TitlePanel: the title's road from the first tap to the game: terms, download question, master check, notice, master loading, preload, login and the way into the game.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/SystemText.h"
#include "core/util/EnumTable.h"
#include "master/Master.h"
#include "server/http/RequestBackoff.h"
#include "server/http/RequestParams.h"
#include "ui/framework/root/AbstractPanel.h"

namespace engine {
class UILabel;
}

namespace kingdom {

class HttpRequest;
class LoadUserData;
class LoginRequest;
class MasterCheckRequest;
class MasterRequest;
class SliderGauge;

class TitlePanel : public AbstractPanel {
public:
#define KINGDOM_TITLE_LOADING_STATE(X)                                                                  \
    X(None, 0) X(CheckRequest, 1) X(ViewNoticeSetup, 2) X(ViewNoticeWait, 3) X(MasterRequest, 4)          \
    X(AssetBundlePreLoad, 5) X(LoginRequest, 6) X(Finished, 7) X(ServerLoadRequest, 8) X(LoadUserData, 9) \
    X(DownloadSizeAlert, 10)
    KINGDOM_ENUM_IN_CLASS(LoadingState, int32_t, KINGDOM_TITLE_LOADING_STATE)
#undef KINGDOM_TITLE_LOADING_STATE

    static constexpr float baloonTimerMax = 30.0f;
    static constexpr std::string_view keySizeAlert = "size_alert";
    // Automatic retries of a failed login before the account panel opens, paced by loginBackoff.
    static constexpr int32_t retryLoginMax = 3;
    static constexpr float retryLoginFirstSeconds = 1.0f;
    static constexpr float retryLoginCapSeconds = 4.0f;
    // The prefix of the server's answer when the account is in use on another device.
    static constexpr std::string_view alreadyLogin = "already login!";

    TitlePanel();
    ~TitlePanel() override;
    std::string_view TypeName() const override { return "TitlePanel"; }
    // Fields: those of AbstractPanel and the paths {"VersionLabel", "LoadingGauge",
    // "LoadingTitleLabel", "LoadingValueLabel", "BaloonLabel", "TitleObject", "LoadingObject",
    // "OptionPanel"}.
    void ReadFields(const nlohmann::ordered_json& fields) override;
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    void Initialize();
    // A clear full-screen mask whose tap is ScreenButtonClick.
    void addMaskCollider() override;
    using AbstractPanel::addMaskCollider;

    void ScreenButtonClick();
    void changeState(LoadingState next);
    void changeNextState() { changeState(static_cast<LoadingState>(static_cast<int32_t>(state) + 1)); }
    void updateBaloonText();
    LoadingState State() const { return state; }

    // ---- Alert handlers ----
    void yesDownloadAlertPanel();
    void noDownloadAlertPanel();
    void closeNoticeButtonClick();
    void detailsNoticeButtonClick();
    void requestErrorAlertCloseButtonClick();
    void closeLocalPlay() { isViewLocalPlayWarning = false; }
    void newGameButtonClick();
    void loadGameButtonClick();
    // The answers to the question whether the server's copy takes the place of a damaged kingdom on
    // the device, and the OK of the notice that a new game begins in its place.
    void damagedLocalYesButtonClick();
    void damagedLocalNoButtonClick();
    void damagedLocalNewGameButtonClick();
    // The answers to the notice that the stored account could not be read: the account form, or
    // the game goes on under a new guest account.
    void accountLostLoginButtonClick();
    void accountLostGuestButtonClick();
    void alertCloseButtonClick() override;

    // ---- Options and cache maintenance ----
    void OptionOpenButton();
    void OptionCloseButton();
    void AccountInputButtonClick();
    void ContactButtonClick();
    void CacheClearButtonClick();
    void AssetCacheClearButtonClick();
    void SaveClearButtonClick();
    void startCacheClearButtonClick();
    void startSaveClearButtonClick();
    void startAssetCacheClearButtonClick();
    static bool isChangeEngine(bool isSaveEnable);

    // ---- Request callbacks ----
    void onSuccessLoginRequest(HttpRequest* request);
    void onErrorLoginRequest1(HttpRequest* request);
    void onFinishRecovRequest(HttpRequest* request);
    void onErrorRecovRequest(HttpRequest* request);
    void termsOfServiceDecision() { startCheckRequest(false); }

    // For tests: what the road is waiting on.
    int32_t LeftRetryLogin() const { return leftRetryLogin; }
    bool IsEmptyLocalAccount() const { return isEmytyLocalAccount; }
    engine::GameObject* AccountInputPanelObject() const { return accountInputPanel.Get(); }
    const std::string& BaloonText() const;
    // The tips shared by every title panel; cleared for tests.
    static void ResetTips() { baloonMessages.reset(); }

protected:
    void Start() override;
    void Update() override;

private:
    void startCheckRequest(bool accountInput);
    bool testNoNetwork();
    void openingChecks();
    bool masterRequestsProc();
    engine::Routine loadMasterSkip();
    void closeNotice();
    void updateLoadingGauge(int32_t now, int32_t max, bool isAnimation);
    void accountCheck();
    // The login of the built-in guest account, when no account is stored.
    void guestLogin();
    // Whether the slot holds a kingdom (whole or damaged), not only stray world files.
    static bool holdsLocalKingdom();
    // reason: what the account panel says about why it opened (the title's login did not pass).
    void openAccountPanel(std::optional<std::string> reason = std::nullopt);
    // Logs a failed request of the road and answers it: its scene for maintenance and version up,
    // else the communication-error alert.
    void reportFailure(const HttpRequest& request, std::string_view step);
    void startLoginRequest();
    void startLoadUserData();
    void goCharacterCreate();
    // The world restored from the server is in the slot: the game goes on with it.
    void startRestoredWorld();
    // The device's kingdom was refused and a new game is to take its place: the player is told
    // first (notice), and its files are kept aside at the answer. afterCopy: a server copy came but
    // did not load.
    void newGameOverDamagedKingdom(bool afterCopy, SystemText notice = SystemText::LocalSaveDamagedNewGameNotice);
    // Keeps the refused kingdom's files aside; false, with the communication alert shown, when
    // they could not be kept (nothing may replace them then).
    bool keepDamagedKingdom();
    void requestErrorAlert();
    void cacheClear(bool isSaveClear);
    void assetCacheClear();
    void showAlert(int32_t type, std::string message, std::vector<std::pair<SystemText, std::string>> buttons);

    engine::UILabel* label(const std::string& path) const;
    engine::GameObject* child(const std::string& path) const;
    SliderGauge* gauge() const;

    std::string versionLabelPath, loadingGaugePath, loadingTitleLabelPath, loadingValueLabelPath, baloonLabelPath,
        titleObjectPath, loadingObjectPath, optionPanelPath;

    LoadingState state = LoadingState::None;
    engine::Ref<engine::GameObject> accountInputPanel;
    bool accountPanelOpened = false;
    std::shared_ptr<LoginRequest> refLoginRequest;
    std::optional<RequestParams> dicAccount;
    std::array<std::shared_ptr<kingdom::MasterRequest>, Master::TypeCount> masterRequests;
    std::shared_ptr<MasterCheckRequest> masterCheckRequest;
    std::shared_ptr<HttpRequest> loadRequest;
    static inline std::unique_ptr<std::vector<std::string>> baloonMessages;
    float baloonTimer = 0;
    std::unique_ptr<kingdom::LoadUserData> loadUserData;
    bool isEmytyLocalAccount = false;
    // The login's load of the device's kingdom was refused (damaged files), so anything that takes
    // its place waits for the player.
    bool localKingdomRefused = false;
    bool newGameAfterCopy = false;
    int32_t leftRetryLogin = 0;
    RequestBackoff loginBackoff{retryLoginFirstSeconds, retryLoginCapSeconds};
    bool isViewLocalPlayWarning = false;
    bool isAccountInput = false;
    bool masterFailed = false;
    bool masterSkipRunning = false;
};

} // namespace kingdom
