// GameSystem: creation as the single instance, siblings, application pause and quit, resources and the local configuration.
#include "core/system/GameSystem.h"

#include "core/media/AssetBundleManager.h"
#include "core/media/AudioSystem.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/system/LocalEventPoint.h"
#include "core/system/NoticeInfo.h"
#include "core/system/PointReceiveMark.h"
#include "core/util/EngineUtility.h"
#include "events/ScheduleSystem.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MessageTable.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "server/account/GooglePlayZeroTapSignIn.h"
#include "server/device/UuidPlugin.h"
#include "server/features/NotificateData.h"
#include "server/http/HttpSystem.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

GameSystem::~GameSystem() = default;

// Claims the single-instance slot first and only then fills the references that the manager
// accessors hand out. A rejected copy leaves before any of that, which is why Start and the pause
// and quit callbacks compare themselves with Instance() before acting.
void GameSystem::Awake()
{
    EngineUtility::SetEnableRandomAwake();
    if (instanceSingleton && instanceSingleton.Get() != this) {
        // A later scene brought another copy of the persistent object: it goes, with its siblings.
        engine::Destroy(&GetGameObject());
        // Leaving here keeps the first instance registered and spares the rejected copy the
        // sibling lookups, the overlay drawer and the sign-in component.
        return;
    }
    instanceSingleton = this;
    GetGameObject().DontDestroyOnLoad();
    diffDateTimeSec = TimeSpan();
    flagPause = false;
    jumpGuardTimer = 0;

    engine::GameObject& self = GetGameObject();
    fileManager = self.GetComponent<FileSystem>();
    audioManager = self.GetComponent<AudioSystem>();
    httpManager = self.GetComponent<HttpSystem>();
    scheduleManager = self.GetComponent<ScheduleSystem>();
    // Inside this class the plain name AssetBundleManager means the accessor method, so the type
    // needs its namespace.
    assetBundleManager = self.GetComponent<kingdom::AssetBundleManager>();

    // The pictures are loaded before the drawer is registered, so drawOverlay never runs ahead of
    // them.
    loadFadeTextures();
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
        runtime->AddOverlayDrawer(*this, [this] { drawOverlay(); });
    }

    self.AddComponent<GooglePlayZeroTapSignIn>();
}

void GameSystem::Start()
{
    if (Instance() != this) {
        return;
    }
    // Needs the FileSystem reference found in Awake. The result can be ignored because a failed
    // read still leaves a default configuration in place.
    LoadLocalSaveData();
    Master::Initialize();
    NotificateData::RegisterChannel();
    StartCoroutine(webViewSetUpRoutine());
}

void GameSystem::OnDestroy()
{
    // A rejected copy is destroyed too; without this test its end would clear the reference to the
    // live instance.
    if (instanceSingleton.Get() == this) {
        instanceSingleton.Reset();
    }
}

bool GameSystem::HandleMessage(std::string_view name, const std::any& argument)
{
    // Built once, on the first call. The handlers capture nothing and receive the object as a
    // parameter, so one table serves every instance. A name the table does not dispatch falls
    // through to the base class.
    static const engine::MessageTable<GameSystem> table{
        {"comErrorGoTitle", [](GameSystem& gs, const std::any&) { gs.comErrorGoTitle(); }},
        {"comAssetBundleError", [](GameSystem& gs, const std::any&) { gs.comAssetBundleError(); }},
        {"saveBrokenReload", [](GameSystem& gs, const std::any&) { gs.saveBrokenReload(); }},
        {"saveBrokenReport", [](GameSystem& gs, const std::any&) { gs.saveBrokenReport(); }},
        {"endPausePanel", [](GameSystem& gs, const std::any&) { gs.endPausePanel(); }},
        {"SetKeyboardVisible",
         [](GameSystem& gs, const std::any& text) {
             // The pointer form of any_cast yields null instead of throwing when the argument
             // holds no std::string. The empty view used then differs from "true", so the keyboard
             // counts as hidden.
             const auto* value = std::any_cast<std::string>(&text);
             gs.SetKeyboardVisible(value ? std::string_view(*value) : std::string_view());
         }},
    };
    return table.Dispatch(*this, name, argument) || Component::HandleMessage(name, argument);
}

FileSystem* GameSystem::FileManager() const { return fileManager.Get(); }
AudioSystem* GameSystem::AudioManager() const { return audioManager.Get(); }
HttpSystem* GameSystem::HttpManager() const { return httpManager.Get(); }
ScheduleSystem* GameSystem::ScheduleManager() const { return scheduleManager.Get(); }
AssetBundleManager* GameSystem::AssetBundleManager() const { return assetBundleManager.Get(); }

GameSystem::HttpErrorCode GameSystem::IsHttpFailed() const
{
    // Being offline takes precedence without overwriting the stored code: after WorldSaveFailed
    // (2018) this gives IsNotReachable (9001) while the network is down, and 2018 again once it is
    // back.
    return HttpSystem::IsReachable() ? isHttpFailed : HttpErrorCode::IsNotReachable;
}

float GameSystem::TimeScale() const { return engine::Time::TimeScale(); }

void GameSystem::SetTimeScale(float value)
{
    if (engine::Time::TimeScale() != value) {
        engine::Time::SetTimeScale(value);
    }
}

void GameSystem::OnApplicationPause(bool paused)
{
    if (Instance() != this) {
        return;
    }
    // The web view's visibility is applied again shortly after a resume.
    if (!paused) {
        StartCoroutine(webViewResumeRoutine());
    }
    if (paused) {
        NotificateData::OnApplicationPause();
        // The alert is requested on the way into the background; the resume branch below does not
        // close it, that is left to endPausePanel.
        begPausePanel();
        if (AudioSystem* audio = AudioManager()) {
            audio->PauseBGM(true);
        }
    } else {
        NotificateData::OnApplicationResume();
        // The audio session is set up before the music is told to continue.
        UuidPlugin::InitAudioSession();
        if (AudioSystem* audio = AudioManager()) {
            audio->PauseBGM(false);
        }
    }
}

void GameSystem::SetSleepEnabled(bool enabled)
{
    engine::Screen::SetSleepTimeout(enabled ? engine::Screen::SystemSetting : engine::Screen::NeverSleep);
}

void GameSystem::OnApplicationQuit()
{
    if (Instance() != this) {
        return;
    }
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
    if (HttpSystem* http = HttpManager()) {
        http->StopHttpQueue();
    }
}

void GameSystem::ExecResourceUnload()
{
    // Acts from a count of 100: 99 does nothing, while 100 or 250 both give one unload and restart
    // at 0.
    if (resourceUnloadCount > resourceUnloadCountLimit - 1) {
        ResourceLoad::Unload();
        resourceUnloadCount = 0;
    }
}

// ---- Local configuration and preference records ----

void GameSystem::SetSaveDataInfo(std::shared_ptr<LocalSaveData> value)
{
    // Null becomes a default configuration, so saveDataInfo is never null; WriteLocalSaveData and
    // NeedReloadData dereference it unchecked.
    saveDataInfo = value ? std::move(value) : std::make_shared<LocalSaveData>();
}

bool GameSystem::LoadLocalSaveData()
{
    std::shared_ptr<LocalSaveData> read;
    if (FileSystem* files = FileManager()) {
        read = LocalSaveData::ReadFile(*files);
    }
    // read is copied, not moved, because the return value below still tests it. False therefore
    // means that defaults are in use, whether the file store or a readable file was lacking.
    saveDataInfo = read ? read : std::make_shared<LocalSaveData>();
    return read != nullptr;
}

bool GameSystem::WriteLocalSaveData()
{
    FileSystem* files = FileManager();
    return files && LocalSaveData::WriteFile(*files, *saveDataInfo);
}

void GameSystem::NeedReloadData()
{
    if (GameSystem* gs = Instance()) {
        // Changes the configuration held in memory; this method does not call WriteLocalSaveData
        // itself. Before the instance exists the request is dropped.
        gs->saveDataInfo->SetIsNeedCacheClear(true);
    }
}

// This and the following forwarders are static and work without an instance; they go to their own
// record classes instead of through saveDataInfo.
void GameSystem::SaveLocalEventPoint(int32_t totalPoint, std::string_view opt) { LocalEventPoint::Save(totalPoint, opt); }
int32_t GameSystem::LoadLocalEventPoint() { return LocalEventPoint::Load(); }
std::optional<std::string> GameSystem::LoadLocalEventOption() { return LocalEventPoint::LoadOption(); }
void GameSystem::ResetLocalEventPoint() { LocalEventPoint::Reset(); }
void GameSystem::SaveNoticeInfo(uint32_t noticeId) { NoticeInfo::Save(noticeId); }
std::vector<uint32_t> GameSystem::GetNoticeInfo() { return NoticeInfo::Get(); }
void GameSystem::ResetNoticeInfo() { NoticeInfo::Reset(); }
void GameSystem::ChangeServerSaveCondition(ServerSaveCondition condition) { ServerSaveConditionRecord::Change(condition); }
GameSystem::ServerSaveCondition GameSystem::GetServerSaveCondition() { return ServerSaveConditionRecord::Get(); }
void GameSystem::ResetServerSaveCondition() { ServerSaveConditionRecord::Reset(); }
void GameSystem::EnablePointReceive() { PointReceiveMark::Enable(); }
bool GameSystem::TestPointReceiveSave() { return PointReceiveMark::Test(); }
void GameSystem::ClearPointReceiveMark() { PointReceiveMark::Clear(); }

bool GameSystem::AddGem(int32_t addCount, bool skip)
{
    // Counts of 0 or below and skipped gifts leave the achievement alone but still report true:
    // AddGem(5, false) adds 5 to the Gem condition, AddGem(5, true) adds nothing.
    if (addCount < 1 || skip) {
        return true;
    }
    // Without achievement data the gems go uncounted, and the caller cannot tell from the result.
    if (const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement()) {
        achievement->UpdateCount(AchievementData::Condition::Gem, addCount);
    }
    return true;
}

} // namespace kingdom
