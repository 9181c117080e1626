// GameSystem: the one persistent game-system object: start-up, the frame step, errors and alerts, scene changes and fades, the server clock, scene returns, the web view and the device services.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/system/LocalSaveData.h"
#include "core/system/ServerSaveConditionRecord.h"
#include "core/system/URLType.h"
#include "core/util/DateTime.h"
#include "core/util/EnumTable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/areas/AreaName.h"

namespace engine {
class AssetBundle;
class AsyncOperation;
class GameObject;
class Texture2D;
class WebView;
} // namespace engine

namespace kingdom {

class AssetBundleManager;
class AudioSystem;
class FileSystem;
class HttpRequest;
class HttpSystem;
class LoadUserData;
class ScheduleSystem;

// The component lives on the first scene's persistent object beside its siblings (FileSystem,
// AudioSystem, HttpSystem, ScheduleSystem, AssetBundleManager) and survives every scene change.
// The first instance is the single one; any later copy destroys its scene object at creation.
class GameSystem : public engine::Component {
public:
    // The communication error codes shown in the communication-error alert.
#define KINGDOM_GAME_SYSTEM_HTTP_ERROR_CODE(X)                                                       \
    X(NoError, 0) X(WorldSaveFailed, 2018) X(WorldLoadFailed, 2028) X(WeaponSaveFailed, 3017)          \
    X(ItemSaveFailed, 3027) X(SkillSaveFailed, 3037) X(RightSaveFailed, 3047) X(RenameSaveFailed, 3057) \
    X(DictSaveFailed, 3067) X(PremiumFailed, 3077) X(BoostSaveFailed, 4006) X(ServerLoadFailed, 5005)  \
    X(SkipSaveFailed, 6004) X(AssetBundleError, 7003) X(IlligalGem, 8012) X(IlligalPvP, 8022)          \
    X(IlligalMigrant, 8032) X(IsNotReachable, 9001)
    KINGDOM_ENUM_IN_CLASS(HttpErrorCode, int32_t, KINGDOM_GAME_SYSTEM_HTTP_ERROR_CODE)
#undef KINGDOM_GAME_SYSTEM_HTTP_ERROR_CODE

    // The kinds of web page the game links to.
    using URLType = kingdom::URLType;

    using LocalSaveData = kingdom::LocalSaveData;
    using ServerSaveCondition = kingdom::ServerSaveCondition;

    // Two places far outside every scene where objects that must exist but not be seen wait.
    static constexpr engine::Vector3 SubspacePosition1{0, 1000, 1000};
    static constexpr engine::Vector3 SubspacePosition2{100, 1000, 1000};
    static constexpr float DefaultTimeScale = 1.0f;
    static constexpr int32_t resourceUnloadCountLimit = 100;
    static constexpr float initJumpGuardTime = 0.3f;
    // The loading icon: its frames and their rate.
    static constexpr int loadingIconFrameCount = 8;
    static constexpr float loadingIconFramesPerSecond = 10.0f;
    // The progress at which an asynchronous scene load waits for its activation.
    static constexpr float asyncLoadReadyProgress = 0.9f;
    // Frames in which a missing "AreaController" scene object is looked for again before the
    // change gives up and returns to the title.
    static constexpr int areaControllerSearchFrames = 10;

    enum class FadeColor : int32_t { FadeBlack = 0, FadeWhite = 1 };
    // FadeOutEnd: faded out and holding.
    enum class FadeMode : int32_t { None = 0, FadeIn = 1, FadeOut = 2, FadeOutEnd = 3 };

    // The English month names of the display form of dates, January first.
    static constexpr std::string_view strEnglishMonth[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                                                             "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};

    GameSystem() = default;
    ~GameSystem() override;

    std::string_view TypeName() const override { return "GameSystem"; }
    bool HandleMessage(std::string_view name, const std::any& argument) override;

    // The single instance; null before the first one is created and after it is destroyed.
    static GameSystem* Instance() { return instanceSingleton.Get(); }

    // ---- Siblings (found on the same scene object at creation) ----
    FileSystem* FileManager() const;
    AudioSystem* AudioManager() const;
    HttpSystem* HttpManager() const;
    ScheduleSystem* ScheduleManager() const;
    kingdom::AssetBundleManager* AssetBundleManager() const;

    // ---- Error state ----

    // IsNotReachable while the network is unreachable, else the stored code.
    HttpErrorCode IsHttpFailed() const;
    void SetIsHttpFailed(HttpErrorCode code) { isHttpFailed = code; }
    // The text of the last failed request; none when there is none.
    const std::optional<std::string>& MsgAssetBundleFailed() const { return msgAssetBundleFailed; }
    void SetMsgAssetBundleFailed(std::optional<std::string> text) { msgAssetBundleFailed = std::move(text); }
    // An error, pause or reload alert of this object is on screen, or an upload runs; no further
    // communication-error or broken-save alert opens meanwhile.
    bool IsViewFailed() const { return isViewFailed; }
    void SetIsViewFailed(bool value) { isViewFailed = value; }
    // The game pause flag, set and cleared by the world's pause reasons.
    bool IsPause() const { return flagPause; }
    void SetIsPause(bool value) { flagPause = value; }
    // The engine's time scale; set only when the value differs.
    float TimeScale() const;
    void SetTimeScale(float value);
    bool IsDebugMode() const { return false; }
    bool EnablePreload() const { return true; }

    // ---- Dialog handlers (also reached by name from alert buttons) ----
    void comErrorGoTitle();
    void comAssetBundleError();
    void saveBrokenReload();
    void saveBrokenReport();
    void begPausePanel();
    void endPausePanel();
    // The world restored from the server copy: reloaded, then the user tables (or WorldLoadFailed
    // without a player).
    void onFinishRecovRequest(HttpRequest* request);
    // A world recovery or the user-table reload after it failed.
    void onErrorRecovRequest(HttpRequest* request);
    void failedServerLoad();
    // The user-table reload after a world recovery; null when none is pending.
    const std::shared_ptr<LoadUserData>& ReloadUserData() const { return loadUserData; }

    // The pause alert is suppressed while disabled (the title and the field controllers' set-up).
    static void SetDisablePausePanel() { disablePausePanel = true; }
    static void SetEnablePausePanel() { disablePausePanel = false; }
    static bool IsDisablePausePanel() { return disablePausePanel; }

    // ---- Refresh code (the server asks for a reload to the title) ----

    // The value of the answer key "$_sys_refresh_$": a code, optionally a comma and a moment from
    // which the reload is required. A text whose code is not an unsigned decimal number is ignored.
    static void UpdateServerMaintenanceCheckCode(std::string_view text);
    // False while a save runs; otherwise whether a reload to the title is due (also once the
    // stored moment has come, checked about once a second).
    bool testChangedMaintenanceCode();
    // Opens the reload-to-title alert when one is due and none is open; true when it opened it.
    bool checkReloadToTitle();
    uint32_t ServerRefreshCode() const { return serverRefreshCode; }
    const std::optional<std::string>& BegMaintenanceTime() const { return begMaintenanceTime; }

    // ---- Scene changes, fades and returns ----

    // Changes the scene behind a fade-out and a fade-in of fadeTime seconds each; interiorModeFlag
    // selects the interior-mode controller of an area scene. While a change or fade runs (or the
    // screen is held faded out) only the name is kept, and the last one asked for follows.
    void LoadScene(std::string_view sceneName, float fadeTime, bool interiorModeFlag);
    // Fades the screen to black or white and holds it there, until a fade-in ends.
    void BegFadeOut(float fadeTime, FadeColor color);
    // Fades the screen back from black or white.
    void BegFadeIn(float fadeTime, FadeColor color);
    float FadeAlpha() const { return fadeAlpha; }
    FadeMode CurrentFadeMode() const { return fadeMode; }
    FadeColor CurrentFadeColor() const { return fadeColor; }
    // A fade or a scene change runs, or the screen stays faded out.
    bool IsNowFade() const { return isFade; }
    // A scene change runs until its scene is loaded, its controller made and the player drawn.
    bool IsSceneChangeNow() const { return loadingScene.has_value(); }
    bool isLoadingScene() const { return loadingScene.has_value(); }
    const std::optional<std::string>& loadingSceneName() const { return loadingScene; }
    // The scene being changed to is an area or dungeon scene.
    bool isLoadingGameScene() const;
    // The scene asked for while a change or fade ran.
    const std::optional<std::string>& StockScene() const { return stockScene; }
    bool IsJumpGuard() const { return jumpGuardTimer != 0.0f; }
    float JumpGuardTimer() const { return jumpGuardTimer; }
    void CancelJumpGuard() { jumpGuardTimer = 0; }
    // The next fade-in is skipped: a scripted event moves the player and takes over the screen.
    void SetEventWarpPlayer() { isEventWarpPlayerFlag = true; }
    bool IsEventWarpPlayerFlag() const { return isEventWarpPlayerFlag; }
    // The scene's asset bundle is being fetched.
    bool IsLoadingSceneAsset() const { return isLoadingSceneAsset; }
    float LoadingIconTextureTimer() const { return loadingIconTextureTimer; }
    // The pictures of the fades, loaded at creation and kept for the whole run.
    const std::shared_ptr<engine::Texture2D>& FadeTexture() const { return fadeTexture; }
    const std::array<std::shared_ptr<engine::Texture2D>, loadingIconFrameCount>& LoadingIconTextures() const
    {
        return loadingIconTexture;
    }
    // The loading icon frame drawn now, 0 to 7.
    int LoadingIconFrame() const;
    // The bundle of the current area or dungeon scene; null when none.
    const std::shared_ptr<engine::AssetBundle>& SceneAssetBundle() const { return sceneAssetBundle; }
    // Unloads the current scene's bundle, keeping what was made from it, and forgets it.
    void unloadSceneAssetBundle();
    // Adds the scene controller to the scene object "AreaController" and initialises it: the
    // dungeon controller in a dungeon area, else the interior-mode controller when asked for,
    // else the area controller. False when the scene has no such object.
    bool createAreaConrtoller(AreaName areaName, bool interiorModeFlag);
    void GoTitle();
    static void GoMaintenanceScene();
    static void GoVersionUpScene();
    static bool IsDisableCommunicationByMaintenance() { return isDisableCommunicationByMaintenance; }

    // The class-wide flags back to their start (a new process, tests).
    static void ResetClassState()
    {
        disablePausePanel = false;
        isDisableCommunicationByMaintenance = false;
        autoFlag = 0;
    }

    // ---- Save runs (GameSystemSave.cpp) ----
    using SaveSuccessCB = std::function<void()>;
    using SaveErrorCB = std::function<void()>;
    // A save run goes (set by the save procedure).
    bool IsNowSaving() const { return nowSaving; }
    void SetNowSaving(bool value) { nowSaving = value; }
    // The progress of the running save, 0..1.
    float StepSaving() const { return saveStep; }
    // Starts a full save run, one step a frame; with server the files are written compressed and
    // uploaded afterwards, one request each. A run already going refuses through cbNG; a local
    // run with nothing changed calls cbOK at once. Either callback may be empty.
    void StartSaveProc(SaveSuccessCB cbOK, SaveErrorCB cbNG, bool server, bool isShowProgress);
    // Starts the player's quick save (a full local run when households or profiles changed);
    // nothing while a run goes or when nothing changed.
    void StartLocalSavePcProc(bool isShowProgress);
    // proc / count, at most 1; now + add, at most 1.
    static float calcStep(int32_t proc, int32_t count);
    static float addStep(float now, float add);

    // ---- Web pages and the web view (GameSystemWeb.cpp) ----
    using WebViewCloseDelegate = std::function<void()>;
    // AppDownload: the app's store page (none when the settings name none); Regal to Maintenance:
    // the header + "doc/" + the page file; none for any other kind.
    static std::optional<std::string> GetURL(URLType type);
    // The web server's base address + "qpx04/" + "en/"; the same for every kind.
    static std::string GetURLHeader(URLType type);
    // Shows the web view on url inside the safe area below the status bar and keeps closeDelegate
    // for when the view closes; nothing (and the delegate never called) without a web view.
    void OpenWebView(const std::string& url, WebViewCloseDelegate closeDelegate);
    // Hides the web view and calls the kept close callback once.
    void closeWebView();
    // A message from the page: "close" closes the view, "inquiry" with an optional number 1 to 3
    // opens the support mail; page addresses and the user-agent report are ignored.
    void jsCallKey(const std::string& msg);
    // "true" marks the web view's keyboard shown; any other text hidden.
    void SetKeyboardVisible(std::string_view text) { mIsKeyboardVisible = text == "true"; }
    bool IsKeyboardVisible() const { return mIsKeyboardVisible; }
    // The one web view; null until its set-up ran.
    engine::WebView* WebViewObject() const;

    // ---- Mail, screenshots and device services (GameSystemDevice.cpp) ----
    // Opens the mail composer on "mailto:" + address with the percent-encoded subject and body;
    // nothing when any of them is absent.
    static void openMailer(const std::optional<std::string>& address, const std::optional<std::string>& subject,
                           const std::optional<std::string>& body);
    // The support mail of inquiry kind 1 to 3 with the account, version, device and language lines;
    // nothing for another index.
    static void openMailerToSupport(int32_t index);
    // Saves the next drawn frame as a PNG to the picture album; nothing while one is being taken.
    void WriteScreenShot();
    bool IsWriteScreenShot() const { return isWriteScreenShot; }
    // Asks for an Android permission and waits 0.5 s, then at most 1 s more for the answer.
    engine::Routine RequestUserPermission(std::string permission);
    // The status bar's height in pixels; 0 when full screen or when the query fails.
    static int getStatusBarHeight();
    // True lets the screen sleep by the device's setting; false keeps it lit.
    static void SetSleepEnabled(bool enabled);
    static bool IsSupportsVibration();

    // ---- Automatic battle and exploring (in memory only) ----
    enum class AutoFlags : int32_t { None = 0, Battle = 1, Explore = 2 };
    static bool IsAutoBattle() { return (autoFlag & static_cast<int32_t>(AutoFlags::Battle)) != 0; }
    static void SetEnableAutoBattle() { autoFlag |= static_cast<int32_t>(AutoFlags::Battle); }
    // Also forgets that automatic exploring reached its end.
    static void SetDisableAutoBattle();
    static bool IsAutoExplore() { return (autoFlag & static_cast<int32_t>(AutoFlags::Explore)) != 0; }
    static void SetEnableAutoExplore() { autoFlag |= static_cast<int32_t>(AutoFlags::Explore); }
    static void SetDisableAutoExplore() { autoFlag &= ~static_cast<int32_t>(AutoFlags::Explore); }
    bool AutoExploreFinish() const { return autoExploreFinish; }
    void SetAutoExploreFinish(bool value) { autoExploreFinish = value; }

    // ---- Advert hooks: only the rewarded adverts are a service; the rest show nothing ----
    // True until the achievement Gem200 is completed.
    static bool IsEnableAd();
    static bool IsForegroundAdFlg() { return false; }
    static bool IsAdListFlg() { return false; }
    static bool IsAdCutInFlg() { return false; }
    static void AdListView() {}
    static void AdHideSimple() {}
    static void AdHideMoveIcon() {}
    static void AdShowMarqueeTop() {}
    static void AdHideMarquee() {}
    static void AdCutIn() {}

    // ---- Resources ----
    void IncResourceUnloadCount() { ++resourceUnloadCount; }
    // Frees the resources that nothing references once 100 requests were counted, and restarts the count.
    void ExecResourceUnload();
    int32_t ResourceUnloadCount() const { return resourceUnloadCount; }

    // ---- Gems ----

    // Gems given (a count of 1 or more, not skipped) grow the achievement condition Gem; always true.
    static bool AddGem(int32_t addCount, bool skip);

    // ---- Server-corrected clock and date texts ----

    // Seconds since 1970-01-01 00:00:00 of the server, taken without a time-zone conversion; the
    // offset to the device clock replaces the previous one.
    void UpdateServerDate(int32_t serverDate);
    // A server time has been received since start.
    bool IsReceivedServerDate() const { return receivedServerDate; }
    TimeSpan DiffDateTimeSec() const { return diffDateTimeSec; }
    // The device's local date-time in the Gregorian calendar.
    static DateTime GetNowDateTimeForCancelBuddhistCalendar();
    // The device time plus the server offset.
    DateTime GetNowDateTime() const;
    // GetNowDateTime of the game-system object; the device time before that object exists.
    static DateTime CorrectedNow();
    DateTime ConvertRealDate(const DateTime& cur) const;
    // The corrected time as "yyyy-MM-dd HH:mm:ss".
    std::string NowDateString() const;
    // "yyyy-MM-dd HH:mm:ss" with Gregorian years.
    static std::string Date2String(const DateTime& dt);
    // A date text ("yyyy-MM-dd HH:mm:ss", also with "/" in the date or "." in the time, the time
    // optional); err when the text is no readable date: missing pieces, a piece that is not a
    // decimal integer, a year, month or day of 0 or below, or a date or time that does not exist.
    static DateTime DateString2Time(std::string_view str, const DateTime& err);
    // begin <= now < end on the corrected time cut to whole seconds; false for an empty text.
    bool IsDateWithin(std::string_view begDate, std::string_view endDate) const;
    // The display form of a server date text in the current language (English moves it from
    // Japan to US Eastern time).
    std::string ChangeFormatDateStringJST2EST(std::string_view org, bool skipTime) const;

    // ---- Local configuration ("sys_config") and the preference records ----
    const std::shared_ptr<LocalSaveData>& SaveDataInfo() const { return saveDataInfo; }
    void SetSaveDataInfo(std::shared_ptr<LocalSaveData> value);
    // Reads "sys_config"; a missing or damaged file gives the defaults. True when the file was read.
    bool LoadLocalSaveData();
    // Writes "sys_config"; false without a file store or when the write failed.
    bool WriteLocalSaveData();
    // Marks that the title should offer a cache clear.
    static void NeedReloadData();
    static void SaveLocalEventPoint(int32_t totalPoint, std::string_view opt);
    static int32_t LoadLocalEventPoint();
    static std::optional<std::string> LoadLocalEventOption();
    static void ResetLocalEventPoint();
    static void SaveNoticeInfo(uint32_t noticeId);
    static std::vector<uint32_t> GetNoticeInfo();
    static void ResetNoticeInfo();
    static void ChangeServerSaveCondition(ServerSaveCondition condition);
    static ServerSaveCondition GetServerSaveCondition();
    static void ResetServerSaveCondition();
    static void EnablePointReceive();
    static bool TestPointReceiveSave();
    static void ClearPointReceiveMark();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Frame step parts.
    void updateJumpGuardAndAlerts(float deltaTime);
    void checkBrokenSave();
    // Polls the user-table reload: Finished starts the game, Error fails the load.
    void waitReloadUser();
    // The communication-error alert; false when no UI root can show it.
    bool openCommunicationErrorAlert();
    // One button of this object's alerts: a label and either a handler name on this object or
    // an action; every such button closes the alert, is green and enabled.
    struct AlertButton {
        std::string label;
        std::optional<std::string> handlerName;
        std::function<void()> action;
    };
    // Opens an alert of the root's alert type value without title, with line breaking; null
    // without a UI root.
    engine::GameObject* openAlert(int32_t alertType, std::string message, std::vector<AlertButton> buttons);
    void clearReloadState();

    // Scene changes and fades.
    void setLoadingSceneName(std::optional<std::string> name);
    engine::Routine changeSceneRoutine(std::string sceneName, float fadeTime, bool interiorModeFlag);
    engine::Routine sceneAssetRoutine(std::string sceneName);
    void startSceneLoad(const std::string& sceneName);
    void sceneAssetLoaded(const std::shared_ptr<engine::Object>& asset);
    engine::Routine waitRunningFade();
    engine::Routine fadeOutRoutine(float fadeTime);
    engine::Routine fadeInRoutine(float fadeTime, bool abortCheck);
    // A requested scene that does not exist or cannot be set up: logged, then back to the title.
    void failSceneChange(const std::string& sceneName, std::string_view why);
    void loadFadeTextures();
    void drawOverlay();

    static inline engine::Ref<GameSystem> instanceSingleton;
    static inline bool disablePausePanel = false;
    static inline bool isDisableCommunicationByMaintenance = false;
    static inline int32_t autoFlag = 0;

    HttpErrorCode isHttpFailed = HttpErrorCode::NoError;
    bool isViewFailed = false;
    std::optional<std::string> msgAssetBundleFailed;
    std::shared_ptr<LoadUserData> loadUserData;
    engine::Ref<FileSystem> fileManager;
    engine::Ref<AudioSystem> audioManager;
    engine::Ref<HttpSystem> httpManager;
    engine::Ref<ScheduleSystem> scheduleManager;
    engine::Ref<kingdom::AssetBundleManager> assetBundleManager;
    bool flagPause = false;
    int32_t resourceUnloadCount = 0;
    uint32_t serverRefreshCode = 0;
    bool isChangedMaintenanceCode = false;
    std::optional<std::string> begMaintenanceTime;
    float delayMainteCheck = 0;
    engine::Ref<engine::GameObject> abortPlayPanel;

    // Scene changes and fades.
    std::shared_ptr<engine::AsyncOperation> aoAsyncLoader;
    FadeColor fadeColor = FadeColor::FadeBlack;
    std::shared_ptr<engine::Texture2D> fadeTexture;
    std::shared_ptr<engine::Texture2D> nowLoadingTexture;
    std::array<std::shared_ptr<engine::Texture2D>, loadingIconFrameCount> loadingIconTexture;
    float loadingIconTextureTimer = 0;
    float fadeAlpha = 0;
    bool isFade = false;
    float jumpGuardTimer = 0;
    std::optional<std::string> stockScene;
    FadeMode fadeMode = FadeMode::None;
    std::shared_ptr<engine::AssetBundle> sceneAssetBundle;
    std::optional<std::string> loadingScene;
    bool isLoadingSceneAsset = false;
    bool waitLoadSceneFlag = false;
    bool isEventWarpPlayerFlag = false;

    // Save runs.
    engine::Routine saveProcRoutine(SaveSuccessCB cbOK, SaveErrorCB cbNG, bool server);
    engine::Routine localSavePcRoutine();
    bool nowSaving = false;
    engine::Ref<engine::GameObject> objSavePanel; // the save gauge of the running save, when shown
    void openSaveGauge(bool server, bool isShowProgress);
    void finishSaveGauge();
    float saveStep = 0;

    // Clock.
    TimeSpan diffDateTimeSec;
    bool receivedServerDate = false;

    // Local configuration.
    std::shared_ptr<LocalSaveData> saveDataInfo = std::make_shared<LocalSaveData>();

    // Web view and device services.
    engine::Routine webViewSetUpRoutine();
    engine::Routine webViewResumeRoutine();
    engine::Routine screenShotRoutine();
    bool autoExploreFinish = false;
    engine::Ref<engine::WebView> webViewObject;
    WebViewCloseDelegate webViewCloseDelegate;
    bool isWriteScreenShot = false;
    bool isRequesting = false;
    bool mIsKeyboardVisible = false;
};

} // namespace kingdom
