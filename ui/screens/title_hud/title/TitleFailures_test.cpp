// Scenario tests of a hostile game server at the title: every broken answer to the master check, the login and the user-table reads tells the player and the log, the login retries at a measured pace, and a forced login replaces the device's kingdom only whole and when the player agrees.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "master/Master.h"
#include "platform/codec/Base64.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UIInput.h"
#include "server/account/CreateRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/title/AccountInputPanel.h"
#include "ui/screens/title_hud/title/TitlePanel.h"
#include "world/calendar/WeatherData.h"
#include "world/registry/WorldData.h"

namespace kingdom {
namespace {

using devserver::HostileAnswer;
using testing::UiHelper;
using Files = std::map<std::string, std::vector<uint8_t>>;

class TitleFailuresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Random::InitState(81);
        TitlePanel::ResetTips();
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // The slot's files are compared whole: no welcome mail writes a mailbox file among them.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.welcomeMails = false;
            return 0;
        });
        // A silent server is given up after a second, not thirty.
        HttpSystem::SetTransferTimeout(1.0f);
        ASSERT_TRUE(WaitTitle());
    }
    void TearDown() override
    {
        HttpSystem::SetTransferTimeout(HttpSystem::TransferTimeoutSeconds);
        engine::DeviceClock::UseSystem();
        WeatherData::ResetResource();
        TitlePanel::ResetTips();
    }

    TitlePanel* Title()
    {
        AbstractRoot* root = fixture.Game().SceneName() == "Title" ? AbstractRoot::Find() : nullptr;
        TitlePanel* panel = root ? root->FindPanel<TitlePanel>() : nullptr;
        return panel && !panel->IsClosed() ? panel : nullptr;
    }
    bool WaitTitle()
    {
        return fixture.RunUntil([&] { return Title() != nullptr; }) && (fixture.Game().RunFrames(2), Title() != nullptr);
    }
    bool BackToTitle()
    {
        const engine::Ref<TitlePanel> old = Title();
        fixture.Game().System()->GoTitle();
        return fixture.RunUntil([&] { return !old; }) && WaitTitle();
    }
    bool AlertShows(SystemText id)
    {
        const std::string text = SystemTextExt::GetText(id).value_or("?");
        AlertPanel* alert = UiHelper::TopAlert();
        return alert && alert->MessageText() == text;
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or("?"); }
    AccountInputPanel* Account()
    {
        AbstractRoot* root = AbstractRoot::Find();
        return root ? root->FindPanel<AccountInputPanel>() : nullptr;
    }
    // Types the name and password into the open account form and presses its decide button.
    void LogInOnTheForm(const char* name, const char* pass)
    {
        AccountInputPanel* account = Account();
        ASSERT_NE(account, nullptr);
        account->GetGameObject().FindChild("NameInputField")->GetComponent<engine::UIInput>()->Type(name);
        account->GetGameObject().FindChild("PasswordInputField")->GetComponent<engine::UIInput>()->Type(pass);
        account->DecisionButtonClick();
    }
    // The form's login finds the account busy elsewhere and the player logs in by force.
    void ForceLogInOnTheForm(const char* name, const char* pass)
    {
        LogInOnTheForm(name, pass);
        ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::LoginPowConfirm); }));
        ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Login); }, 10));
    }
    // A new account, stored on the device, whose kingdom is saved on the device and on the server.
    void AccountWithServerCopy(const char* name, const char* pass, uint32_t seed)
    {
        auto create = HttpRequest::Make<CreateRequest>(name, pass, nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        kingdom::testing::MakeSmallKingdom(seed);
        GameSystem* gs = fixture.Game().System();
        bool saved = false;
        gs->StartSaveProc([&] { saved = true; }, nullptr, true, false);
        ASSERT_TRUE(fixture.RunUntil([&] { return !gs->IsNowSaving(); }));
        ASSERT_TRUE(saved);
    }
    // The account "lena" has a copy of its kingdom on the server; on the device the same kingdom's
    // profiles file is damaged, so its load gives no player; with damagedCopy the server's copy has
    // the same damage, under its own check value, so that only its load can tell.
    void DamagedKingdomOnTheDevice(bool damagedCopy)
    {
        ASSERT_NO_FATAL_FAILURE(AccountWithServerCopy("lena", "secret_l", 20240619));
        WorldData::InitialCleanupWorldData();
        engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
        const std::vector<uint8_t> damaged{0x78, 0x9c, 0xff, 0x00, 0x13};
        ASSERT_TRUE(FileSystem::Current()->WriteFile(FileSystem::getSaveFolder() + "ws_profiles", damaged));
        if (!damagedCopy) {
            return;
        }
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            const uint32_t id = state.FindByName("lena")->id;
            const auto stored = engine::Base64::Decode(state.WorldCopy(id)->at("ws_profiles").get<std::string>());
            std::vector<uint8_t> bytes = damaged;
            bytes.insert(bytes.end(), stored->end() - 4, stored->end());
            return state.StoreWorldFiles(id, {{"ws_profiles", engine::Base64::Encode(bytes)}});
        });
    }

    // The title's login refuses the device's damaged kingdom and the server's copy cannot be used
    // either: the player is told so (not that the connection failed) and offered a new game; the OK
    // keeps the damaged files aside and the character creation begins.
    void ExpectTheUnusableCopyToldAndANewGameOffered(std::string_view why)
    {
        const Files world = WorldFiles();
        const Files slot = SlotFiles();
        engine::Debug::Capture log;
        Title()->ScreenButtonClick();
        ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::LocalSaveDamagedServerCopyUnusableNotice); }, 30))
            << (UiHelper::TopAlert() ? UiHelper::TopAlert()->MessageText() : std::string("no alert"));
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, why));
        EXPECT_EQ(Calls("recov2.php"), 1);
        EXPECT_EQ(SlotFiles(), slot) << "nothing is replaced or kept before the player has read it";
        EXPECT_TRUE(KeptFolders().empty());
        ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::OK); }, 10));
        const auto& loading = fixture.Game().System()->loadingSceneName();
        ASSERT_TRUE(fixture.RunUntil([&] { return loading.has_value(); }, 30));
        EXPECT_EQ(*loading, "CharacterCreate");
        ASSERT_EQ(KeptFolders().size(), 1u);
        EXPECT_EQ(KeptFiles(KeptFolders().front()), world) << "the damaged kingdom is kept aside whole";
        EXPECT_EQ(Calls("recov2.php"), 1) << "a copy that came and was refused is not asked for again";
    }

    int Calls(std::string_view script)
    {
        int n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }
    void Hostile(const std::string& script, std::optional<HostileAnswer> kind)
    {
        fixture.Server().WithState([&](devserver::DevServerState& state) {
            if (kind) {
                state.hostile[script] = *kind;
            } else {
                state.hostile.erase(script);
            }
            return 0;
        });
    }

    // The world files of the slot and the stored account, byte for byte.
    Files SlotFiles()
    {
        Files files;
        const auto root = fixture.Game().DataFolder() / "Contents";
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.rfind("sv1_", 0) == 0 || name == WorldData::FileNameAccount)) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return files;
    }

    // The slot's world files alone: the list of things obtained lately goes with every login on the
    // account form.
    Files WorldFiles()
    {
        Files files = SlotFiles();
        std::erase_if(files, [](const auto& file) { return file.first.find("_ws_") == std::string::npos; });
        return files;
    }

    // The folders in which damaged kingdoms are kept aside, and the files of one.
    std::vector<std::string> KeptFolders()
    {
        std::vector<std::string> folders;
        for (const auto& entry : std::filesystem::directory_iterator(fixture.Game().DataFolder() / "Contents")) {
            if (entry.is_directory() && entry.path().filename().string().starts_with("sv1_kept_")) {
                folders.push_back(entry.path().filename().string());
            }
        }
        return folders;
    }
    Files KeptFiles(const std::string& folder)
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(fixture.Game().DataFolder() / "Contents" / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find("_ws_") != std::string::npos) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[name] = std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        return files;
    }

    // The account "keeper" is stored on the device with a kingdom saved in the slot.
    void StoredAccountWithKingdom(const char* name, const char* pass, uint32_t seed)
    {
        auto create = HttpRequest::Make<CreateRequest>(name, pass, nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
        kingdom::testing::MakeSmallKingdom(seed);
        ASSERT_TRUE(WorldData::Save());
        engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
        WorldData::InitialCleanupWorldData();
        ASSERT_FALSE(FileSystem::IsFirstPlay());
    }

    kingdom::testing::ServerGameFixture fixture;
};

struct HostileCase {
    HostileAnswer kind;
    const char* name;
    const char* logged; // the kind of failure the log names
};

const HostileCase hostileCases[] = {
    {HostileAnswer::Reset, "reset", "the server cannot be reached"},
    {HostileAnswer::Silence, "silence past the time-out", "the server cannot be reached"},
    {HostileAnswer::Status500, "HTTP 500", "the server answered 500"},
    {HostileAnswer::Garbage, "garbage", "unreadable answer"},
    {HostileAnswer::Empty, "empty", "unreadable answer"},
    {HostileAnswer::Truncated, "truncated", "unreadable answer"},
    {HostileAnswer::WrongKey, "another cipher key", "unreadable answer"},
    {HostileAnswer::MaintenanceNotice, "maintenance notice", "server in maintenance"},
    {HostileAnswer::MaintenanceText, "maintenance text", "server in maintenance"},
    {HostileAnswer::MaintenanceService, "maintenance service mode", "server in maintenance"},
    {HostileAnswer::OldStamp, "a server build not accepted", "version not accepted by the server"},
};

bool IsMaintenance(HostileAnswer kind)
{
    return kind == HostileAnswer::MaintenanceNotice || kind == HostileAnswer::MaintenanceText ||
           kind == HostileAnswer::MaintenanceService;
}

// The scene that answers the failure instead of an alert, or none.
std::optional<std::string> SceneOf(HostileAnswer kind)
{
    if (IsMaintenance(kind)) {
        return "Maintenance";
    }
    if (kind == HostileAnswer::OldStamp) {
        return "VersionUP";
    }
    return std::nullopt;
}

// Each broken answer to one script of the road: its alert (or the maintenance or version-up scene, or for the
// login the account form with the reason), an error line naming the script and the kind, and the
// slot and the stored account unchanged.
class HostileAnswersTest : public TitleFailuresTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HostileAnswersTest, EachBrokenAnswerIsToldAndLogsItsCauseAndTheSlotStays)
{
    const std::string script = GetParam();
    // The login's retries wait on the frames only, so the table runs quickly.
    engine::DeviceClock::SetFixed(engine::DeviceClock::Now());
    StoredAccountWithKingdom("keeper", "secret_k", 20240615);
    const Files slot = SlotFiles();

    // The road passes this script when nothing breaks: the user tables load.
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Title() && Title()->State() == TitlePanel::LoadingState::LoadUserData; }, 60));
    ASSERT_TRUE(BackToTitle());

    for (const HostileCase& c : hostileCases) {
        SCOPED_TRACE(script + ", " + c.name);
        engine::Debug::Capture log;
        fixture.Server().ClearReceived();
        Hostile(script, c.kind);
        Title()->ScreenButtonClick();
        bool told = false;
        const std::optional<std::string> scene = SceneOf(c.kind);
        if (scene) {
            told = fixture.RunUntil([&] {
                const auto& loading = fixture.Game().System()->loadingSceneName();
                return fixture.Game().SceneName() == *scene || (loading && *loading == *scene);
            }, 30);
        } else if (script == "login.php") {
            told = fixture.RunUntil([&] { return Account() != nullptr; }, 40);
            ASSERT_TRUE(told);
            EXPECT_EQ(Account()->MessageText(), Text(SystemText::CommunicationError)) << "the form says why it opened";
            EXPECT_LE(Calls("login.php"), TitlePanel::retryLoginMax + 1);
        } else {
            // The alert may come from the failed read itself before the title has concluded and logged.
            told = fixture.RunUntil([&] {
                return AlertShows(SystemText::CommunicationError) && log.Contains(engine::Debug::Level::Error, script);
            }, 30);
        }
        EXPECT_TRUE(told);
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, script)) << "the log names the request";
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, c.logged)) << "the log names the cause";
        EXPECT_EQ(SlotFiles(), slot);

        Hostile(script, std::nullopt);
        if (scene) {
            ASSERT_TRUE(fixture.RunUntil([&] { return fixture.Game().SceneName() == *scene; }));
            GameSystem::ResetClassState();
        }
        ASSERT_TRUE(BackToTitle());
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, HostileAnswersTest, ::testing::Values("check.php", "login.php", "read.php"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// A master download that the server resets fails every table alike: the log tells it in at most
// three error lines (the unreachable server, the first table's cause, the count of tables not
// loaded); the other tables' failures are at log level only.
TEST_F(TitleFailuresTest, AFailedMasterDownloadIsToldInAFewLines)
{
    StoredAccountWithKingdom("keeper", "secret_k", 20240615);
    Hostile("load.php", HostileAnswer::Reset);
    const engine::Debug::Capture log;
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::CommunicationError); }, 60));
    const int tables = Calls("load.php");
    ASSERT_GT(tables, 1) << "every changed table is asked for";
    EXPECT_LE(log.Count(engine::Debug::Level::Error), 3u);
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "the title's master table load failed: load.php: the server cannot be reached"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error,
                             "the title's master table load: " + std::to_string(tables) + " of " +
                                 std::to_string(Master::TypeCount) + " tables were not loaded"));
    size_t perTable = 0;
    for (const engine::Debug::Entry& entry : log.Entries()) {
        perTable += entry.level == engine::Debug::Level::Log && entry.text.find("master table load failed") != std::string::npos;
    }
    EXPECT_EQ(perTable, static_cast<size_t>(tables - 1));
}

// A guest login that the server refuses is tried a few times at a growing pace, then the account
// form opens and says why.
TEST_F(TitleFailuresTest, ARefusedGuestLoginIsTriedAFewTimesOverSecondsThenTheFormSaysWhy)
{
    const uint8_t byte = 1;
    ASSERT_TRUE(FileSystem::Current()->WriteFile(FileSystem::getSaveFolder() + "ws_marker", std::span(&byte, 1)));
    engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
    // The server refuses the guest's name and password.
    fixture.Server().Register("login.php", devserver::ScriptAccess::Open,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  return devserver::ScriptReply::Error(devserver::ServerCode::BadAccount);
                              });
    fixture.Server().ClearReceived();
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntilWallClock([&] { return Account() != nullptr; }, 30));
    EXPECT_EQ(Account()->MessageText(), Text(SystemText::LoginError));

    std::vector<std::chrono::steady_clock::time_point> logins;
    for (const auto& call : fixture.Server().Received()) {
        if (call.script == "login.php") {
            logins.push_back(call.at);
        }
    }
    ASSERT_EQ(logins.size(), static_cast<size_t>(TitlePanel::retryLoginMax + 1));
    // One, two and four seconds apart, on the wall clock.
    double wait = TitlePanel::retryLoginFirstSeconds;
    for (size_t i = 1; i < logins.size(); ++i) {
        const double apart = std::chrono::duration<double>(logins[i] - logins[i - 1]).count();
        EXPECT_GE(apart, wait - 0.05) << "login " << i;
        wait = std::min(wait * 2, static_cast<double>(TitlePanel::retryLoginCapSeconds));
    }
}

// A login on the account form with another account than the one whose kingdom the device holds:
// when that account's server copy does not come, the device keeps its kingdom and its account.
TEST_F(TitleFailuresTest, ALoginWithAnotherAccountWhoseCopyDoesNotComeLeavesTheSlot)
{
    StoredAccountWithKingdom("keeper", "secret_k", 20240615);
    const Files slot = SlotFiles();
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.CreateAccount("gina", "secret_g");
        return 0;
    });
    Hostile("recov2.php", HostileAnswer::Status500);
    Title()->AccountInputButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 30));
    ASSERT_NO_FATAL_FAILURE(LogInOnTheForm("gina", "secret_g"));
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::AccountInputLoginFromLocalAccountConfirm); }));
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Yes); }, 10));
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::CommunicationError); }, 30));
    EXPECT_EQ(Calls("recov2.php"), 1);
    EXPECT_EQ(SlotFiles(), slot) << "the kingdom and the stored account are the device's as before";
}

// The forced login of the device's own account when the server holds no copy of its kingdom: the
// device's kingdom is played on, its world files untouched, rather than replaced by a new game.
TEST_F(TitleFailuresTest, AForcedLoginWithoutAServerCopyPlaysOnTheDevicesOwnKingdom)
{
    StoredAccountWithKingdom("hank", "secret_h", 20240618);
    const Files world = WorldFiles();
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.alreadyLoginUntilKey = AppSettings::ForceLoginKey();
        return 0;
    });
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 30));
    ASSERT_NO_FATAL_FAILURE(ForceLogInOnTheForm("hank", "secret_h"));
    const auto& loading = fixture.Game().System()->loadingSceneName();
    ASSERT_TRUE(fixture.RunUntil([&] { return loading.has_value(); }, 30));
    EXPECT_EQ(Calls("recov2.php"), 1);
    EXPECT_NE(*loading, "CharacterCreate") << "no new game over the device's kingdom";
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_FALSE(WorldData::IsLoadSaveDataFromServer());
    EXPECT_EQ(WorldFiles(), world);
}

// The forced login of another account than the device's, which has no kingdom on the server: the
// device's kingdom would go for a new game, so the player is asked first, and a no keeps it all.
TEST_F(TitleFailuresTest, AForcedLoginOfAnotherAccountAsksBeforeTheDevicesKingdomGoes)
{
    StoredAccountWithKingdom("keeper", "secret_k", 20240615);
    const Files slot = SlotFiles();
    fixture.Server().WithState([](devserver::DevServerState& state) {
        state.CreateAccount("ivan", "secret_i");
        state.alreadyLoginUntilKey = AppSettings::ForceLoginKey();
        return 0;
    });
    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 30));
    ASSERT_NO_FATAL_FAILURE(ForceLogInOnTheForm("ivan", "secret_i"));
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::AccountInputLoginFromLocalAccountConfirm); }, 30));
    EXPECT_EQ(Calls("recov2.php"), 0);
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::No); }, 10));
    ASSERT_TRUE(WaitTitle());
    EXPECT_EQ(Calls("recov2.php"), 0);
    EXPECT_EQ(SlotFiles(), slot) << "the device keeps its kingdom and its account";
}

// The title's login finds world files on the device that give no player (here a damaged save), and
// the server's copy is damaged too: the copy is tried beside the slot and replaces nothing, so the
// device's files are still there when the character creation begins; the player is told first, that
// the copy is damaged (the server holds one), and the damaged files are kept aside.
TEST_F(TitleFailuresTest, AServerCopyThatDoesNotLoadLeavesTheDevicesWorldFiles)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(true));
    const Files slot = SlotFiles();

    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::LocalSaveDamagedServerCopyUnusableNotice); }, 30));
    EXPECT_TRUE(KeptFolders().empty()) << "nothing is done before the player has read it";
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::OK); }, 10));
    const auto& loading = fixture.Game().System()->loadingSceneName();
    ASSERT_TRUE(fixture.RunUntil([&] { return loading.has_value(); }, 30));
    EXPECT_EQ(Calls("recov2.php"), 1);
    EXPECT_EQ(*loading, "CharacterCreate");
    EXPECT_EQ(SlotFiles(), slot);
    ASSERT_EQ(KeptFolders().size(), 1u);
    EXPECT_EQ(KeptFiles(KeptFolders().front()), WorldFiles()) << "the damaged kingdom is kept aside whole";
}

// The device's kingdom is damaged and a file of its server copy carries another check value than the
// others (a copy mixed from two server saves).
TEST_F(TitleFailuresTest, AServerCopyThatFailsItsCheckValueIsToldAsDamagedAndANewGameOffered)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(false));
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        const uint32_t id = state.FindByName("lena")->id;
        std::vector<uint8_t> bytes = *engine::Base64::Decode(state.WorldCopy(id)->at("ws_familys").get<std::string>());
        bytes.back() = static_cast<uint8_t>(bytes.back() ^ 0x5a);
        return state.StoreWorldFiles(id, {{"ws_familys", engine::Base64::Encode(bytes)}});
    });
    ExpectTheUnusableCopyToldAndANewGameOffered("restore refused at \"ws_familys\": check value does not match");
}

// The device's kingdom is damaged and a byte inside a file of its server copy is flipped, its
// trailing check value kept: the copy passes the restore's checks and stages, but does not load.
TEST_F(TitleFailuresTest, AServerCopyDamagedInsideAFileIsToldAsDamagedNotAsMissing)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(false));
    fixture.Server().WithState([&](devserver::DevServerState& state) {
        const uint32_t id = state.FindByName("lena")->id;
        std::vector<uint8_t> bytes = *engine::Base64::Decode(state.WorldCopy(id)->at("ws_familys").get<std::string>());
        bytes[(bytes.size() - 4) / 2] = static_cast<uint8_t>(bytes[(bytes.size() - 4) / 2] ^ 0x5a);
        return state.StoreWorldFiles(id, {{"ws_familys", engine::Base64::Encode(bytes)}});
    });
    ExpectTheUnusableCopyToldAndANewGameOffered("the title's server copy does not load");
}

// The device's kingdom is damaged and its server copy cannot be written beside the slot (the disk
// is full).
TEST_F(TitleFailuresTest, AServerCopyThatCannotBeTakenOntoAFullDiskIsToldAndANewGameOffered)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(false));
    struct RoomAgain {
        ~RoomAgain() { FileSystem::SetWriteFaultHook({}); }
    } roomAgain;
    FileSystem::SetWriteFaultHook([](std::string_view name) -> std::optional<size_t> {
        return name.starts_with(FileSystem::tmpSaveFolder) ? std::optional<size_t>(0) : std::nullopt;
    });
    ExpectTheUnusableCopyToldAndANewGameOffered("the temporary file could not be written");
}

// The title's login finds the device's kingdom damaged, and the server holds a whole copy of it: the
// player is asked before anything changes on the device; a no keeps the damaged files as they are
// and the title waits; a yes keeps them aside in a dated folder, puts the copy in the slot and
// starts the game in it.
TEST_F(TitleFailuresTest, ADamagedKingdomIsReplacedByItsServerCopyOnlyWhenThePlayerAgrees)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(false));
    const Files world = WorldFiles();
    const Files slot = SlotFiles();
    engine::Debug::Capture log;

    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::LocalSaveDamagedServerCopyConfirm); }, 30));
    EXPECT_EQ(SlotFiles(), slot) << "nothing is replaced while the question waits";
    EXPECT_TRUE(KeptFolders().empty());
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "ws_profiles")) << "the refusal names the file";
    EXPECT_FALSE(log.Contains(engine::Debug::Level::Warning, "older compressed copy"))
        << "the staged copy's files are not older twins";
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::No); }, 10));
    fixture.Game().RunFrames(2);
    EXPECT_EQ(SlotFiles(), slot) << "a no keeps the device's files";
    EXPECT_TRUE(KeptFolders().empty());
    ASSERT_NE(Title(), nullptr) << "the title waits for the next tap";
    EXPECT_FALSE(fixture.Game().System()->loadingSceneName().has_value());

    Title()->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::LocalSaveDamagedServerCopyConfirm); }, 30));
    EXPECT_EQ(SlotFiles(), slot);
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Yes); }, 10));
    ASSERT_EQ(KeptFolders().size(), 1u);
    EXPECT_EQ(KeptFiles(KeptFolders().front()), world) << "the damaged kingdom is kept aside whole";
    EXPECT_NE(WorldFiles(), world) << "the server's copy is in the slot";
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    const auto& loading = fixture.Game().System()->loadingSceneName();
    ASSERT_TRUE(fixture.RunUntil([&] { return loading.has_value(); }, 30));
    EXPECT_TRUE(*loading != "Title" && *loading != "CharacterCreate") << "the game starts in the player's area";
}

// A stored player's start finds the account file gone or unreadable while the device holds a
// kingdom: the error names the file and the player chooses, before any login, between the account
// form and a new guest account.
TEST_F(TitleFailuresTest, ALostAccountFileIsToldBeforeAnyLogin)
{
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "deleted");
        StoredAccountWithKingdom(damaged ? "otto" : "olga", "secret_o", 20240620);
        const std::filesystem::path account = fixture.Game().DataFolder() / "Contents" / std::string(WorldData::FileNameAccount);
        if (damaged) {
            std::ofstream(account, std::ios::binary | std::ios::trunc) << "not an account";
        } else {
            std::filesystem::remove(account);
        }
        WorldData::CacheClear();
        const int logins = Calls("login.php");
        engine::Debug::Capture log;
        Title()->ScreenButtonClick();
        ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::AccountFileLostConfirm); }, 30));
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, WorldData::FileNameAccount));
        EXPECT_EQ(Calls("login.php"), logins) << "no guest login takes the kingdom before the answer";
        if (damaged) {
            ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::GoNext); }, 10));
            ASSERT_TRUE(fixture.RunUntil([&] { return Calls("login.php") == logins + 1; }, 30)) << "the guest login";
        } else {
            ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Login); }, 10));
            ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 10)) << "the account form";
        }
        ASSERT_TRUE(BackToTitle());
    }
}

// The same account logs in on the account form while the device's kingdom does not load: its whole
// copy on the server loads beside the slot, and the slot is replaced only when the player agrees.
TEST_F(TitleFailuresTest, OnTheFormTheServerCopyReplacesWorldFilesWithoutAPlayerOnlyWhenThePlayerAgrees)
{
    ASSERT_NO_FATAL_FAILURE(DamagedKingdomOnTheDevice(false));
    const Files slot = WorldFiles();
    Title()->AccountInputButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 30));
    ASSERT_NO_FATAL_FAILURE(LogInOnTheForm("lena", "secret_l"));
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::AccountInputLoginFromLocalAccountConfirm); }));
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Yes); }, 10));
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::ServerCopyReplaceConfirm); }, 30));
    EXPECT_EQ(WorldFiles(), slot) << "nothing is replaced while the question waits";
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TapAlertButton(SystemText::Yes); }, 10));
    EXPECT_NE(WorldFiles(), slot);
    EXPECT_NE(WorldData::PlayerData(), nullptr);
    const auto& loading = fixture.Game().System()->loadingSceneName();
    EXPECT_TRUE(loading && *loading != "Title" && *loading != "CharacterCreate") << "the game starts in the player's area";
}

// The forced login of an account whose copy on the server is another kingdom than the device's.
class ForcedLoginTest : public TitleFailuresTest {
protected:
    void SetUp() override
    {
        TitleFailuresTest::SetUp();
        // frank saved one kingdom on the server, then played another on this device.
        ASSERT_NO_FATAL_FAILURE(AccountWithServerCopy("frank", "secret_f", 20240616));
        kingdom::testing::MakeSmallKingdom(20240617);
        ASSERT_TRUE(WorldData::Save());
        WorldData::InitialCleanupWorldData();
        engine::PlayerPrefs::SetInt(TitlePanel::keySizeAlert, 1);
        before = SlotFiles();
        // frank is still logged in on another device.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.alreadyLoginUntilKey = AppSettings::ForceLoginKey();
            return 0;
        });
    }

    bool Press(SystemText button)
    {
        const bool pressed = fixture.RunUntil([&] { return UiHelper::TapAlertButton(button); }, 10);
        fixture.Game().RunFrames(1);
        return pressed;
    }
    std::vector<std::string> TempWorldFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fixture.Game().DataFolder() / "Contents")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("tmp_ws", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }

    // The title's login finds the account busy and opens the form, which logs in by force; the
    // server copy is staged and the user tables are asked for.
    void ForcedLogin()
    {
        Title()->ScreenButtonClick();
        ASSERT_TRUE(fixture.RunUntil([&] { return Account() != nullptr; }, 30));
        EXPECT_EQ(Account()->MessageText(), Text(SystemText::AccountInUseElsewhere));
        EXPECT_EQ(Calls("login.php"), 1) << "a busy account is not tried again";
        ASSERT_NO_FATAL_FAILURE(ForceLogInOnTheForm("frank", "secret_f"));
        fixture.Game().RunFrames(1);
        ASSERT_TRUE(fixture.RunUntil([&] { return Calls("recov2.php") == 1; }));
    }

    Files before;
};

TEST_F(ForcedLoginTest, AFailedUserTableLoadLeavesTheSlotAndTheStoredAccountByteForByte)
{
    Hostile("read.php", HostileAnswer::Status500);
    ForcedLogin();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::CommunicationError); }, 30));
    EXPECT_EQ(SlotFiles(), before);
    EXPECT_TRUE(TempWorldFiles().empty()) << "the staged copy is dropped";
    EXPECT_FALSE(WorldData::IsLoadSaveDataFromServer());
}

TEST_F(ForcedLoginTest, TheCopyWaitsForThePlayerAndANoKeepsTheDevicesKingdom)
{
    ForcedLogin();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::ServerCopyReplaceConfirm); }, 30));
    EXPECT_EQ(SlotFiles(), before) << "nothing is replaced while the question waits";
    ASSERT_TRUE(Press(SystemText::No));
    EXPECT_EQ(SlotFiles(), before);
    EXPECT_TRUE(TempWorldFiles().empty());
    EXPECT_FALSE(WorldData::IsLoadSaveDataFromServer());
}

TEST_F(ForcedLoginTest, AYesPutsTheServersKingdomInTheSlotAndStartsTheGameInIt)
{
    ForcedLogin();
    ASSERT_TRUE(fixture.RunUntil([&] { return AlertShows(SystemText::ServerCopyReplaceConfirm); }, 30));
    ASSERT_TRUE(Press(SystemText::Yes));
    EXPECT_NE(SlotFiles(), before);
    EXPECT_TRUE(TempWorldFiles().empty()) << "the staged set was committed";
    for (const auto& [name, bytes] : SlotFiles()) {
        for (const char* left : {"ws_battle", "ws_freehouse", "ws_telop", "ws_weather", "ws_actives"}) {
            EXPECT_EQ(name.find(left), std::string::npos) << "the device's files that the copy leaves out go: " << name;
        }
    }
    EXPECT_TRUE(WorldData::IsLoadSaveDataFromServer());
    EXPECT_NE(WorldData::PlayerData(), nullptr);
    const auto& loading = fixture.Game().System()->loadingSceneName();
    EXPECT_TRUE(loading && *loading != "Title") << "the game starts in the player's area";
}

} // namespace
} // namespace kingdom
