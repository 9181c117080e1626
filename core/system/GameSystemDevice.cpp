// GameSystem's device services: the support mail, screenshots to the album, permissions, the status bar, vibration, the automatic switches and the advert hooks.
#include <cstdio>

#include "core/resources/SystemTextExt.h"
#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "core/util/StringExt.h"
#include "platform/device/Permissions.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/WindowInsets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "server/device/AndroidTools.h"
#include "server/device/UuidPlugin.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom {

namespace {

// Seconds the permission dialog is given before its answer is looked at, and how long it is then
// waited for.
constexpr float permissionFirstWait = 0.5f;
constexpr double permissionAnswerWait = 1.0;

// Percent-encoding of every byte outside the unreserved characters A-Z a-z 0-9 - _ . ~.
std::string escapeDataString(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // A plain char may be signed. Without the cast a byte such as 0xC3 could turn negative and
        // print as eight hex digits instead of "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

} // namespace

void GameSystem::openMailer(const std::optional<std::string>& address, const std::optional<std::string>& subject,
                            const std::optional<std::string>& body)
{
    // An empty string is accepted; only a value that is absent stops the mail.
    if (!address || !subject || !body) {
        return;
    }
    // Escaping keeps an ampersand or line break in the subject or body from ending its field: a
    // line break travels as "%0A" and a blank as "%20". The address is inserted as given.
    engine::UrlOpener::Open("mailto:" + *address + "?subject=" + escapeDataString(*subject) +
                            "&body=" + escapeDataString(*body));
}

void GameSystem::openMailerToSupport(int32_t index)
{
    std::optional<std::string> subject;
    // Index 1 takes QuestionsAboutBugs itself, 2 and 3 the two values after it, so these three
    // entries must stay adjacent and in order. Another index, or a text that is missing, leaves no
    // subject and opens no mail.
    if (index >= 1 && index <= 3) {
        subject = SystemTextExt::GetText(
            static_cast<SystemText>(static_cast<int32_t>(SystemText::QuestionsAboutBugs) + (index - 1)));
    }
    if (!subject) {
        return;
    }
    std::string body = "------- Please describe the content of your inquiry -------\n\n\n\n"
                       "------- Do not change follows -------\n\n";
    body += StringExt::FormatText("Account: {0}\n", {WorldData::MyAccountName()});
    body += StringExt::FormatText("Ver: {0}\n", {WorldData::AppVersion()});
    body += StringExt::FormatText("Device: {0} ({1})\n",
                                  {engine::SystemInfo::DeviceModel(), engine::SystemInfo::OperatingSystem()});
    body += StringExt::FormatText("Language : {0}\n", {engine::SystemInfo::SystemLanguage()});
    openMailer(AppSettings::SupportMail(), subject, body);
}

void GameSystem::WriteScreenShot()
{
    // One screenshot at a time: the routine raises this flag and lowers it at both of its exits.
    if (isWriteScreenShot) {
        return;
    }
    StartCoroutine(screenShotRoutine());
}

engine::Routine GameSystem::screenShotRoutine()
{
    isWriteScreenShot = true;
    // The frame of this step is taken once its drawing is complete.
    engine::ScreenCapture::Request();
    // ReadFrame must come after this wait, because the requested frame is complete only once its
    // drawing has finished.
    co_await engine::NextFrame{};
    // The name uses the device clock without the server offset, down to the millisecond, which
    // keeps shots taken shortly after each other apart.
    const std::string fileName =
        "screenshot_morva_" + GetNowDateTimeForCancelBuddhistCalendar().ToString("yyyyMMddHHmmssfff") + ".png";
    std::vector<uint8_t> png;
    {
        const engine::ScreenCapture::Frame frame = engine::ScreenCapture::ReadFrame();
        png = engine::ScreenCapture::EncodeToPNG(frame);
    }
    const int sdk = AndroidTools::GetSdkInt();
    // Only from M up to, but not including, Q does writing to the shared album need this
    // permission at run time. Earlier systems grant it at installation, and later ones let an app
    // add its own images without it.
    if (sdk >= AndroidTools::VERSION_CODES::M && sdk < AndroidTools::VERSION_CODES::Q) {
        const std::string permission = engine::Permissions::WriteExternalStorage;
        if (!engine::Permissions::HasUserAuthorizedPermission(permission)) {
            co_await RequestUserPermission(permission);
            // The request returns no result and also ends when its time runs out, so the
            // permission has to be read again.
            if (!engine::Permissions::HasUserAuthorizedPermission(permission)) {
                // Every early exit has to lower the flag, or WriteScreenShot would refuse all
                // later shots.
                isWriteScreenShot = false;
                co_return;
            }
        }
    }
    UuidPlugin::WriteImageToAlbum(png, fileName);
    isWriteScreenShot = false;
}

// Asks for a permission and waits until it is granted or the time is up. The name is taken by
// value because the routine still reads it after being suspended, when a caller's string might be
// gone.
engine::Routine GameSystem::RequestUserPermission(std::string permission)
{
    isRequesting = true;
    engine::Permissions::RequestUserPermission(permission);
    co_await engine::WaitSeconds{permissionFirstWait};
    const double start = engine::Time::GetTime();
    while (isRequesting) {
        // A refusal is not reported here; it shows only as a permission still missing when the
        // time is up. Unanswered, the request ends after about 1.5 s: 0.5 s of first wait, then
        // 1.0 s of polling once per frame.
        if (!engine::Permissions::HasUserAuthorizedPermission(permission) &&
            engine::Time::GetTime() - start <= permissionAnswerWait) {
            co_await engine::NextFrame{};
            continue;
        }
        isRequesting = false;
    }
}

// Returns the height the status bar takes up, or 0 when it is hidden. A failed query is logged and
// also gives 0, so the caller cannot tell the two apart.
int GameSystem::getStatusBarHeight()
{
    const auto failed = [](const std::string& message) {
        engine::Debug::LogError("[AndroidScreenHelper] Failed to get status bar height: " + message);
        return 0;
    };
    if (AndroidTools::GetSdkInt() >= AndroidTools::VERSION_CODES::R) {
        const auto inset = engine::WindowInsets::StatusBarInset();
        if (inset.Failed()) {
            return failed(inset.error);
        }
        // A reported inset of 0 is a valid answer and is returned. Only an absent value falls
        // through to the dimension below.
        if (inset.value) {
            return *inset.value;
        }
    } else {
        const auto flags = engine::WindowInsets::WindowFlags();
        if (flags.Failed()) {
            return failed(flags.error);
        }
        // Before R the bar can be hidden by the window flag or by the system UI flag. Either one
        // is enough for 0, so both are tested before the dimension is read, which gives a size
        // even for a hidden bar.
        if ((flags.value & engine::WindowInsets::FlagFullscreen) != 0) {
            return 0;
        }
        const auto visibility = engine::WindowInsets::SystemUiVisibility();
        if (visibility.Failed()) {
            return failed(visibility.error);
        }
        if ((visibility.value & engine::WindowInsets::SystemUiFlagFullscreen) != 0) {
            return 0;
        }
    }
    const auto dimension = engine::WindowInsets::StatusBarDimension();
    if (dimension.Failed()) {
        return failed(dimension.error);
    }
    return dimension.value;
}

bool GameSystem::IsSupportsVibration() { return engine::SystemInfo::SupportsVibration(); }

void GameSystem::SetDisableAutoBattle()
{
    // Clears only the Battle bit and leaves the other automatic switches as they are. This works
    // without an instance; autoExploreFinish is reset only if one exists.
    autoFlag &= ~static_cast<int32_t>(AutoFlags::Battle);
    if (GameSystem* gs = Instance()) {
        gs->autoExploreFinish = false;
    }
}

bool GameSystem::IsEnableAd()
{
    const std::shared_ptr<AchievementData>& achievement = WorldData::Achievement();
    // Adverts stop once the Gem200 achievement is completed. While no achievement data exists it
    // counts as not completed, so adverts stay enabled.
    return !achievement || !achievement->IsCompleted(AchievementData::Kind::Gem200);
}

} // namespace kingdom
