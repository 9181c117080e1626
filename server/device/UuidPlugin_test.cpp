// Tests of the install id: its sources in order, what is never accepted, the generator, and the device stand-ins' failures.
#include "server/device/UuidPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "platform/device/AndroidBridge.h"
#include "platform/device/AndroidDevice.h"
#include "platform/device/Clipboard.h"
#include "platform/device/ConnectivityManager.h"
#include "platform/device/ExternalFiles.h"
#include "platform/device/SharedPreferences.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/device/AndroidTools.h"
#include "server/device/AndroidUuidPlugin.h"

namespace kingdom::uuid_plugin_test {
namespace {

// Exercises the install id and the device helpers against platform services whose values and
// failures the tests set themselves. Each test starts with cleared preferences and a data folder
// named after the process, and the tear-down resets the services and removes the folder. Tests
// arrange the stores or inject a failure, call the plugin, then read the stores directly to see
// where the id went. Services that the tear-down does not reset must be restored by the test that
// changes them.
class UuidPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() / ("kingdom_uuid_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder.string());
        engine::PlayerPrefs::Reset();
    }
    void TearDown() override
    {
        engine::AndroidBridge::Reset();
        engine::AndroidDevice::Reset();
        engine::ExternalFiles::Reset();
        engine::ConnectivityManager::Reset();
        engine::Clipboard::Reset();
        engine::PlayerPrefs::Reset();
        engine::Application::Reset();
        // With an error code passed in, remove_all reports a failed clean-up there instead of
        // throwing out of the tear-down.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // 41 characters is the shortest text that counts as a valid id, and a repeated letter passes
    // because only the length is checked.
    static std::string Id(char c) { return std::string(41, c); }
    std::filesystem::path folder;
};

TEST_F(UuidPluginTest, ANewIdIsMadeOnceAndWrittenToEveryStore)
{
    const std::string id = UuidPlugin::GetUUID();
    // This must be an ASSERT: with an empty id the test has to stop before front(), which is
    // undefined on an empty string.
    ASSERT_EQ(id.size(), 41u);
    EXPECT_NE(id.front(), '-');
    EXPECT_EQ(id.find_first_not_of(UuidPlugin::Alphabet), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetString("uuid"), id);
    EXPECT_EQ(engine::SharedPreferences::GetString("tovik_uniq", "uuid").value, id);
    EXPECT_EQ(engine::ExternalFiles::ReadText("tovik_uniq").value, id);
    // A second call that returns the same id shows that it was read back, since a newly made one
    // would differ.
    EXPECT_EQ(UuidPlugin::GetUUID(), id);
    // Forgetting the preference takes the id back from the Android store.
    UuidPlugin::DelUUID();
    EXPECT_EQ(UuidPlugin::GetUUID(), id);
}

TEST_F(UuidPluginTest, TheExternalFileWinsAndIsCopiedIntoThePreferenceOnly)
{
    // Each store gets its own letter, so the returned id tells which one was read.
    ASSERT_FALSE(engine::ExternalFiles::WriteText("tovik_uniq", Id('E')).Failed());
    ASSERT_FALSE(engine::SharedPreferences::PutString("tovik_uniq", "uuid", Id('S')).Failed());
    engine::PlayerPrefs::SetString("uuid", std::string(40, 'P')); // too short
    EXPECT_EQ(UuidPlugin::GetUUID(), Id('E'));
    EXPECT_EQ(engine::PlayerPrefs::GetString("uuid"), Id('E'));
    // The shared preferences still hold the S id, which shows that adopting an id does not go
    // through SetUUID and its Android writes.
    EXPECT_EQ(engine::SharedPreferences::GetString("tovik_uniq", "uuid").value, Id('S'));
}

TEST_F(UuidPluginTest, DeviceIdsNeverBecomeTheInstallId)
{
    engine::AndroidDevice::SetImei("356938035643809");
    // At 60 characters the serial would pass the length check, so length alone would not keep it
    // out; the 15-digit IMEI would fail that check.
    engine::AndroidDevice::SetSerial(std::string(60, 'Z'));
    // Level 28 is below Q, so the IMEI and serial are really within reach of the device lookups.
    engine::AndroidDevice::SetSdkInt(28);
    const std::string id = UuidPlugin::GetUUID();
    EXPECT_EQ(id.size(), 41u);
    EXPECT_EQ(id.find("356938035643809"), std::string::npos); // not made from the IMEI
    // A random id can contain four Z in a row by chance, but only about twice in a million ids.
    EXPECT_EQ(id.find("ZZZZ"), std::string::npos);
}

TEST_F(UuidPluginTest, InvalidIdsAreIgnoredAndGeneratedIdsDiffer)
{
    // One character short of the minimum, so nothing may reach the preference.
    UuidPlugin::SetUUID(std::string(40, 'x'));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("uuid"));
    EXPECT_TRUE(UuidPlugin::isEmptyUUID(std::nullopt));
    EXPECT_TRUE(UuidPlugin::isEmptyUUID(""));
    EXPECT_FALSE(UuidPlugin::isEmptyUUID(Id('a')));
    // A set drops duplicates, so its size reaches 50 only if all the generated ids differ.
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        ids.insert(UuidPlugin::makeUUID());
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(UuidPluginTest, FailingStoresAreLoggedAndTheNextSourceIsUsed)
{
    engine::Debug::Capture capture;
    // The failed file read sends the lookup on to the shared preferences, which are empty, so an
    // id is made; its first write then fails and the second must still happen.
    engine::AndroidBridge::SetFailure(engine::AndroidCall::ExternalFileRead, "card removed");
    engine::AndroidBridge::SetFailure(engine::AndroidCall::SharedPreferencesWrite, "disk full");
    const std::string id = UuidPlugin::GetUUID();
    EXPECT_EQ(id.size(), 41u);
    EXPECT_TRUE(capture.Contains(engine::Debug::Level::Log, "Error reading external file: card removed"));
    EXPECT_TRUE(capture.Contains(engine::Debug::Level::Log, "Error writing SharedPreferences: disk full"));
    // The external file was still written after the failed shared preferences.
    engine::AndroidBridge::Reset();
    // The injected read failure had to be cleared first, or this read would fail too.
    EXPECT_EQ(engine::ExternalFiles::ReadText("tovik_uniq").value, id);
}

TEST_F(UuidPluginTest, DeviceIdFallbacksInTheirOrder)
{
    // Level 29 is the first at which the IMEI is bypassed, and 26 below takes the direct path.
    engine::AndroidDevice::SetSdkInt(29);
    EXPECT_EQ(AndroidUuidPlugin::getIMEI(), engine::SystemInfo::DeviceUniqueIdentifier());
    engine::AndroidDevice::SetSdkInt(26);
    engine::AndroidDevice::SetImei("356938035643809");
    EXPECT_EQ(AndroidUuidPlugin::getIMEI(), "356938035643809");
    // Both later sources have to be unusable to reach the random GUID: ANDROID_ID fails here, and
    // "n/a" rules out the engine's identifier.
    engine::AndroidBridge::SetFailure(engine::AndroidCall::AndroidId, "denied");
    engine::SystemInfo::SetDeviceUniqueIdentifier("n/a");
    const std::string guid = AndroidUuidPlugin::getSafeDeviceId();
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    // The tear-down does not reset SystemInfo, so without this line "n/a" could carry over into
    // later tests.
    engine::SystemInfo::Reset();
}

TEST_F(UuidPluginTest, SdkLevelsConnectivityAndClipboard)
{
    engine::AndroidDevice::SetSdkInt(29);
    EXPECT_TRUE(AndroidTools::IsApi29over());
    engine::AndroidDevice::SetSdkInt(22);
    EXPECT_FALSE(AndroidTools::IsApi23over());
    // Off Android the level is -1, and a failed query gives -2. Both lie below every real API
    // level, so "at least" checks come out false.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    EXPECT_EQ(AndroidTools::GetSdkInt(), -1);
    EXPECT_FALSE(AndroidTools::IsApi23over());
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::AndroidBridge::SetFailure(engine::AndroidCall::SdkInt, "no");
    EXPECT_EQ(AndroidTools::GetSdkInt(), -2);

    // No connectivity was set up, so this relies on the service reporting a connection by default.
    EXPECT_TRUE(UuidPlugin::IsConnectingToInternetForAndroid());
    engine::AndroidBridge::SetFailure(engine::AndroidCall::Connectivity, "gone");
    EXPECT_FALSE(UuidPlugin::IsConnectingToInternetForAndroid());

    UuidPlugin::SetClipBoard("copied");
    // Passing no text must leave the earlier text in place, which the next check confirms.
    UuidPlugin::SetClipBoard(std::nullopt);
    EXPECT_EQ(engine::Clipboard::Text(), "copied");
}

} // namespace
} // namespace kingdom::uuid_plugin_test
