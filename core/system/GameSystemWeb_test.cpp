// Tests of the web view, the page messages, the support mail, screenshots, the status bar and the automatic switches.
#include "core/system/GameSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "core/system/AppSettings.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/AndroidDevice.h"
#include "platform/device/Permissions.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/WebView.h"
#include "platform/device/WindowInsets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/FileBytes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "testing/GameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::game_system_web_test {
namespace {

// A missing text reads as empty, so a test that compares with it should first make sure it is not.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

// The percent-encoded text read back.
std::string Decoded(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign counts as an escape only with two characters after it; otherwise it is
        // copied as it stands. "%20" is read as hexadecimal 20, which is 32, a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// The decoded subject and body of the last opened "mailto:" address; empty when none opened.
std::pair<std::string, std::string> MailParts()
{
    const std::string url = engine::UrlOpener::LastOpened();
    const size_t subject = url.find("?subject=");
    const size_t body = url.find("&body=");
    if (subject == std::string::npos || body == std::string::npos) {
        return {};
    }
    // 9 and 6 are the lengths of "?subject=" and "&body=". In "mailto:a@b?subject=a%20b&body=x"
    // they start at 10 and 24, so the subject is 24 - 10 - 9 = 5 characters long, "a%20b", and
    // decodes to "a b".
    return {Decoded(std::string_view(url).substr(subject + 9, body - subject - 9)),
            Decoded(std::string_view(url).substr(body + 6))};
}

void ResetDevice()
{
    engine::WindowInsets::Reset();
    engine::AndroidBridge::Reset();
    engine::AndroidDevice::Reset();
    engine::Permissions::Reset();
    engine::PhotoAlbum::Reset();
    engine::UrlOpener::Reset();
    engine::SystemInfo::Reset();
}

// The game booted to its first frames, the web view set up.
class GameSystemWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDevice();
        ASSERT_TRUE(game.Booted());
        // The parts are checked in the order they come into being, as each later call needs the
        // one before it to be non-null.
        ASSERT_TRUE(game.RunUntil([] { return GameSystem::Instance() && GameSystem::Instance()->WebViewObject() &&
                                              GameSystem::Instance()->WebViewObject()->IsInitialized(); },
                                  5));
        gs = game.System();
        // Borrowed pointers: the object and its view belong to the booted game and are valid as
        // long as it runs.
        view = gs->WebViewObject();
    }
    void TearDown() override { ResetDevice(); }

    testing::GameFixture game;
    GameSystem* gs = nullptr;
    engine::WebView* view = nullptr;
};

TEST_F(GameSystemWebTest, TheSetUpGivesOneViewThatPassesPageMessagesOn)
{
    // The set-up has to end with a single view, whether it found one on the object or added it.
    EXPECT_EQ(gs->GetGameObject().GetComponents<engine::WebView>().size(), 1u);
    const engine::WebView::Options& options = view->GetOptions();
    EXPECT_FALSE(options.transparent);
    EXPECT_TRUE(options.zoom);
    EXPECT_TRUE(options.userAgent.empty());
    EXPECT_FALSE(options.roundedCorners);
    // A loaded page is asked for its user agent; its report and the page addresses are ignored.
    gs->OpenWebView("http://pages.example/doc/close.html", nullptr);
    game.RunFrames(1);
    // One loaded page means one script, the question for the user agent.
    ASSERT_EQ(view->EvaluatedScripts().size(), 1u);
    EXPECT_NE(view->EvaluatedScripts()[0].find("'ua='"), std::string::npos);
    EXPECT_TRUE(view->GetVisibility()) << "the page address holds \"close\" but is no message";
    // The report holds the word "close" as well, so this shows that the "ua=" check wins over the
    // command.
    EXPECT_TRUE(view->ReceiveMessage("ua=Mozilla/5.0 close"));
    EXPECT_TRUE(view->GetVisibility());
    EXPECT_TRUE(view->ReceiveMessage("close"));
    EXPECT_FALSE(view->GetVisibility());
}

TEST_F(GameSystemWebTest, PageMessagesCloseTheViewOrOpenTheSupportMail)
{
    struct Case {
        std::string message;
        bool closes;
        // From 1 to 3 the number picks the subject expected in the mail.
        int mailIndex; // 0: no mail opens
    };
    // The table covers both sides of each rule: letter case, addresses, and numbers that are
    // missing, zero, negative or too large. "inquiry4" is a valid number and is passed on, but no
    // mail belongs to it.
    const std::vector<Case> cases = {
        {"CLOSE", true, 0},          {"http://x/close", false, 0}, {"inquiry", false, 1},
        {"inquiry0", false, 1},      {"inquiryx", false, 1},       {"INQUIRY2", false, 2},
        {"inquiry3", false, 3},      {"inquiry4", false, 0},       {"inquiry-1", false, 1},
        {"ua=inquiry3", false, 0},   {"a/inquiry3", false, 0},     {"hello", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Starts the count of opened addresses anew, so that 0 or a mail below concerns this
        // message alone.
        engine::UrlOpener::Reset();
        int closed = 0;
        gs->OpenWebView("page", [&] { ++closed; });
        gs->jsCallKey(c.message);
        EXPECT_EQ(closed, c.closes ? 1 : 0);
        EXPECT_EQ(view->GetVisibility(), !c.closes);
        if (c.mailIndex == 0) {
            EXPECT_EQ(engine::UrlOpener::OpenCount(), 0);
        } else {
            // The three subjects follow each other in the enum: index 1 is QuestionsAboutBugs
            // itself and index 3 lies two entries further. Reordering those texts breaks this
            // mapping.
            const auto id = static_cast<SystemText>(static_cast<int32_t>(SystemText::QuestionsAboutBugs) + c.mailIndex - 1);
            // When no mail opened, MailParts gives an empty subject, which would equal an empty
            // expected text; this check rules that out.
            EXPECT_FALSE(Text(id).empty());
            EXPECT_EQ(MailParts().first, Text(id));
        }
        // Hides the view for the messages that left it open, so every case starts alike. The check
        // on the callback count is already done by then.
        gs->closeWebView();
    }
}

TEST_F(GameSystemWebTest, TheCloseCallbackRunsOnceWhicheverWayTheViewCloses)
{
    int closed = 0;
    gs->OpenWebView("page", [&] { ++closed; });
    // This way runs through the handler that OpenWebView set on the view, not through a direct
    // call.
    EXPECT_TRUE(view->Close()) << "the back key";
    // The callback has been used up by the first close, so this second one must not raise the
    // count.
    gs->closeWebView();
    EXPECT_EQ(closed, 1);
    // A new opening brings a new callback, which again runs once for two closes: 1 + 1 = 2.
    gs->OpenWebView("page", [&] { ++closed; });
    gs->closeWebView();
    gs->closeWebView();
    EXPECT_EQ(closed, 2);
}

TEST_F(GameSystemWebTest, MarginsKeepTheViewInsideTheSafeAreaAndBelowTheStatusBar)
{
    struct Case {
        // No value stands for a window that has no insets to report yet.
        std::optional<int> inset;
        bool fails;
        engine::WebView::Margins expected;
    };
    engine::WindowInsets::SetScreenSize(1080, 2340);
    // The area reaches from 60 to 2260 counted from the bottom, which leaves 2340 - 2260 = 80 free
    // at the top.
    engine::WindowInsets::SetSafeArea({0, 60, 1080, 2200});
    // Insets of 80 and 40 do not reach past that gap, so the top stays 80, while 120 does and
    // wins. In the last case the query fails and counts as 0, so the gap of 80 decides again.
    for (const Case& c : std::vector<Case>{{80, false, {0, 80, 0, 60}}, {40, false, {0, 80, 0, 60}},
                                           {120, false, {0, 120, 0, 60}}, {120, true, {0, 80, 0, 60}}}) {
        SCOPED_TRACE(c.inset.value_or(-1));
        engine::WindowInsets::SetStatusBarInset(c.inset);
        if (c.fails) {
            engine::AndroidBridge::SetFailure(engine::AndroidCall::StatusBar, "no window");
        }
        gs->OpenWebView("page", nullptr);
        const engine::WebView::Margins m = view->GetMargins();
        EXPECT_EQ(m.left, c.expected.left);
        EXPECT_EQ(m.top, c.expected.top);
        EXPECT_EQ(m.right, c.expected.right);
        EXPECT_EQ(m.bottom, c.expected.bottom);
        EXPECT_TRUE(view->GetVisibility());
        // A failure set on the bridge would otherwise stay for the openings that follow.
        engine::AndroidBridge::Reset();
    }
    // A cut-out at the left and right, fractions cut.
    engine::WindowInsets::SetSafeArea({30.7f, 60, 1000, 2200});
    engine::WindowInsets::SetStatusBarInset(80);
    gs->OpenWebView("page", nullptr);
    // 30.7 is cut to 30, and on the right 1080 - (1000 + 30.7) = 49.3 becomes 49.
    EXPECT_EQ(view->GetMargins().left, 30);
    EXPECT_EQ(view->GetMargins().right, 49);
}

TEST_F(GameSystemWebTest, TheStatusBarHeightFollowsTheApiLevelAndFailsToZero)
{
    // Two different numbers, so the result tells which source was read.
    engine::WindowInsets::SetStatusBarInset(90);
    engine::WindowInsets::SetStatusBarDimension(72);
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 90);
    engine::WindowInsets::SetStatusBarInset(std::nullopt);
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 72) << "no root insets yet: the dimension";
    engine::AndroidDevice::SetSdkInt(29);
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 72);
    // From here on a flag alone has to bring the height to 0 at this API level. Each flag is
    // cleared before the next step, so every zero has a single cause.
    engine::WindowInsets::SetWindowFlags(engine::WindowInsets::FlagFullscreen);
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 0);
    engine::WindowInsets::SetWindowFlags(0);
    engine::WindowInsets::SetSystemUiVisibility(engine::WindowInsets::SystemUiFlagFullscreen);
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 0);
    engine::WindowInsets::SetSystemUiVisibility(0);
    engine::AndroidBridge::SetFailure(engine::AndroidCall::StatusBar, "dead window");
    // The log is emptied first, so the last entry can only come from the call below.
    engine::Debug::Clear();
    EXPECT_EQ(GameSystem::getStatusBarHeight(), 0);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().text, "[AndroidScreenHelper] Failed to get status bar height: dead window");
}

TEST_F(GameSystemWebTest, TheSupportMailCarriesTheDeviceLinesPercentEncoded)
{
    // The support address is part of the settings, so they are loaded before the mail is built.
    AppSettings::Load(AppSettings::DefaultPath());
    engine::SystemInfo::SetDeviceModel("Pixel 7");
    engine::SystemInfo::SetOperatingSystem("Android OS 14 / API-34");
    engine::SystemInfo::SetSystemLanguage("English");
    GameSystem::openMailerToSupport(2);
    // The account and version may have no value in this set-up; they then count as empty text on
    // the expected side.
    const std::string account = WorldData::MyAccountName().value_or("");
    const std::string version = WorldData::AppVersion().value_or("");
    const std::string body = "------- Please describe the content of your inquiry -------\n\n\n\n"
                             "------- Do not change follows -------\n\n"
                             "Account: " + account + "\nVer: " + version +
                             "\nDevice: Pixel 7 (Android OS 14 / API-34)\nLanguage : English\n";
    const std::string url = engine::UrlOpener::LastOpened();
    EXPECT_TRUE(url.starts_with("mailto:" + AppSettings::SupportMail() + "?subject=")) << url;
    EXPECT_EQ(MailParts().first, Text(SystemText::QuestionsForTheMorvaKingdom));
    EXPECT_EQ(MailParts().second, body);
    // No raw space or line break may remain anywhere in the address, not just in the part that is
    // compared.
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('\n'), std::string::npos);
    // Brackets, slash, spaces and the line break are all encoded, while the hyphen in "API-34"
    // stays as it is.
    EXPECT_NE(engine::UrlOpener::LastOpened().find("Pixel%207%20%28Android%20OS%2014%20%2F%20API-34%29%0A"),
              std::string::npos);

    engine::UrlOpener::Reset();
    // Only 1 to 3 name a subject; the numbers next to that range and a negative one open nothing.
    for (int index : {0, 4, -1}) {
        GameSystem::openMailerToSupport(index);
    }
    // A missing address or a missing subject also stops the mail, which the unchanged count
    // confirms.
    GameSystem::openMailer(std::nullopt, "s", "b");
    GameSystem::openMailer("a@b", std::nullopt, "b");
    EXPECT_EQ(engine::UrlOpener::OpenCount(), 0);
    GameSystem::openMailer("a@b", "a b", "x\ny~");
    // The address before the question mark keeps its "@" unencoded, and "~" stays as it is in the
    // body.
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "mailto:a@b?subject=a%20b&body=x%0Ay~");
}

TEST_F(GameSystemWebTest, AScreenshotIsSavedOnceAsAPngOfTheScreen)
{
    engine::Screen::SetResolution(64, 48);
    // The fixed time makes the file name predictable: year, month, day, hour, minute, second and
    // three digits of milliseconds give 20240506070809123.
    engine::DeviceClock::SetFixed(DateTime(2024, 5, 6, 7, 8, 9, 123).Ticks());
    gs->WriteScreenShot();
    EXPECT_TRUE(gs->IsWriteScreenShot());
    // A second request while the first is still being written must add no picture; the count of 1
    // below shows that.
    gs->WriteScreenShot();
    ASSERT_TRUE(game.RunUntil([&] { return !gs->IsWriteScreenShot(); }, 5));
    const std::filesystem::path picture = engine::PhotoAlbum::Directory() + "/screenshot_morva_20240506070809123.png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    size_t pictures = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(engine::PhotoAlbum::Directory())) {
        ++pictures;
    }
    EXPECT_EQ(pictures, 1u);
    // The starting size of 1 by 1 does not matter, as loading the image gives the texture the
    // picture's own size.
    engine::Texture2D read(1, 1);
    const auto bytes = engine::ReadFileBytes(picture);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(read.LoadImage(*bytes));
    EXPECT_EQ(read.Width(), 64);
    EXPECT_EQ(read.Height(), 48);
}

TEST_F(GameSystemWebTest, ARefusedStoragePermissionSavesNothing)
{
    // At this API level the picture needs the storage permission, so with the grant taken away a
    // request has to appear.
    engine::AndroidDevice::SetSdkInt(26);
    engine::Permissions::SetGranted(engine::Permissions::WriteExternalStorage, false);
    gs->WriteScreenShot();
    ASSERT_TRUE(game.RunUntil([] { return engine::Permissions::PendingRequest().has_value(); }, 5));
    engine::Permissions::Answer(false);
    // The busy flag must fall after a refusal too, or no later screenshot could start.
    ASSERT_TRUE(game.RunUntil([&] { return !gs->IsWriteScreenShot(); }, 200));
    // Either a missing or an empty directory means that nothing was saved. The existence is tested
    // first because is_empty throws for a missing path.
    EXPECT_FALSE(std::filesystem::exists(engine::PhotoAlbum::Directory()) &&
                 !std::filesystem::is_empty(engine::PhotoAlbum::Directory()));

    // Granted in the dialog: saved.
    gs->WriteScreenShot();
    // The refusal is not final: the next screenshot asks again.
    ASSERT_TRUE(game.RunUntil([] { return engine::Permissions::PendingRequest().has_value(); }, 5));
    engine::Permissions::Answer(true);
    ASSERT_TRUE(game.RunUntil([&] { return !gs->IsWriteScreenShot(); }, 200));
    EXPECT_FALSE(std::filesystem::is_empty(engine::PhotoAlbum::Directory()));
}

TEST_F(GameSystemWebTest, SwitchesAddressesAndAdvertHooks)
{
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::None), std::nullopt);
    // Compares with the settings' store address directly, which therefore must not be empty here:
    // an empty one makes GetURL return no value.
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::AppDownload), AppSettings::StoreUrl());
    EXPECT_EQ(GameSystem::GetURL(GameSystem::URLType::Contact), AppSettings::WebServerUrl() + "qpx04/en/doc/inquiry.html");

    EXPECT_FALSE(GameSystem::IsAutoBattle());
    GameSystem::SetEnableAutoBattle();
    GameSystem::SetEnableAutoExplore();
    // Set while both switches are on, so that the lines below can show which way of leaving keeps
    // the mark and when it is gone.
    gs->SetAutoExploreFinish(true);
    GameSystem::SetDisableAutoExplore();
    EXPECT_TRUE(gs->AutoExploreFinish()) << "leaving exploring keeps its end";
    EXPECT_TRUE(GameSystem::IsAutoBattle());
    GameSystem::SetEnableAutoExplore();
    GameSystem::SetDisableAutoBattle();
    // Between the two checks exploring was switched on again and the battle switched off; together
    // these clear the mark, and the battle going off leaves exploring on.
    EXPECT_FALSE(gs->AutoExploreFinish());
    EXPECT_FALSE(GameSystem::IsAutoBattle());
    EXPECT_TRUE(GameSystem::IsAutoExplore());

    gs->SetKeyboardVisible("true");
    EXPECT_TRUE(gs->IsKeyboardVisible());
    // Only the exact text "true" counts; the capital letter makes it false.
    gs->SetKeyboardVisible("True");
    EXPECT_FALSE(gs->IsKeyboardVisible());
    // The same setter reached by its name as a message, with the text wrapped as a std::string.
    EXPECT_TRUE(gs->HandleMessage("SetKeyboardVisible", std::any(std::string("true"))));
    EXPECT_TRUE(gs->IsKeyboardVisible());
    EXPECT_TRUE(GameSystem::IsEnableAd());
    EXPECT_FALSE(GameSystem::IsForegroundAdFlg() || GameSystem::IsAdListFlg() || GameSystem::IsAdCutInFlg());
}

// Before its set-up the object has no web view: opening shows nothing and never calls back.
TEST(GameSystemWithoutWebView, OpenDoesNothingAndCloseLogs)
{
    // A bare runtime with a single object and no frames run, so the routine that makes the view
    // has not done its work.
    engine::Runtime runtime;
    auto* gs = engine::GameObject::Create("GameSystem")->AddComponent<GameSystem>();
    int closed = 0;
    gs->OpenWebView("page", [&] { ++closed; });
    // Emptied after the opening, so the last entry must stem from closeWebView.
    engine::Debug::Clear();
    gs->closeWebView();
    EXPECT_EQ(closed, 0);
    ASSERT_FALSE(engine::Debug::Entries().empty());
    EXPECT_EQ(engine::Debug::Entries().back().text, "#10763 closeWebView ? webViewObject is null ?");
}

} // namespace
} // namespace kingdom::game_system_web_test
