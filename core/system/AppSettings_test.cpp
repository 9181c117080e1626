// Tests of the settings file: the shipped development settings, refused files and the key kept out of the log.
#include "core/system/AppSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Debug.h"

namespace kingdom::app_settings_test {
namespace {

namespace fs = std::filesystem;

// Runs AppSettings against real files in a temporary folder made anew for each test. Write puts a
// text into a numbered file, Settings builds a complete valid text around a given key, and the
// tests load the result and compare the accessors. The settings are static and outlive a test, so
// TearDown resets them before it removes the folder.
class AppSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable buffer and the folder's name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "kingdom-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
    }
    void TearDown() override
    {
        AppSettings::Reset();
        std::error_code ec;
        // With the error_code a failed removal does not throw out of the teardown.
        fs::remove_all(temp, ec);
    }

    // The counter gives each call its own name, so files of one test do not overwrite each other.
    // The stream is a temporary and closes at the end of its statement, which puts the text on
    // disk before the path is returned.
    std::string Write(const std::string& text)
    {
        const std::string path = (temp / ("settings" + std::to_string(count++) + ".json")).string();
        std::ofstream(path) << text;
        return path;
    }

    // The key is pasted in without escaping, so it must not contain a quote or a backslash. The
    // optional entries are left out on purpose: tests rely on their absence.
    static std::string Settings(const std::string& key)
    {
        return R"({"cipher_key": ")" + key +
               R"(", "app_server_url": "http://a/", "asset_server_urls": ["http://b/", "http://c/"],
                  "web_server_url": "http://d/", "guest_password": "abcdefgh"})";
    }

    fs::path temp;
    int count = 0;
};

TEST_F(AppSettingsTest, TheShippedDevelopmentSettingsLoad)
{
    // Asserted, not expected: the checks below mean nothing without a load. It needs the source
    // tree, as DefaultPath points into it.
    ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
    EXPECT_TRUE(AppSettings::IsLoaded());
    EXPECT_TRUE(AppSettings::IsValidCipherKey(AppSettings::CipherKey()));
    EXPECT_FALSE(AppSettings::AppServerUrl().empty());
    EXPECT_EQ(AppSettings::AssetServerUrls().size(), 2u);
    // Only presence is checked, so the shipped values can change without touching this test.
    EXPECT_FALSE(AppSettings::WebServerUrl().empty());
    EXPECT_FALSE(AppSettings::GuestPassword().empty());
    EXPECT_FALSE(AppSettings::StoreUrl().empty());
    EXPECT_FALSE(AppSettings::SupportMail().empty());
}

TEST_F(AppSettingsTest, AllEntriesAreRead)
{
    const std::string key(32, 'k');
    ASSERT_TRUE(AppSettings::Load(Write(Settings(key))));
    EXPECT_EQ(AppSettings::CipherKey(), key);
    EXPECT_EQ(AppSettings::AppServerUrl(), "http://a/");
    EXPECT_EQ(AppSettings::AssetServerUrls(), (std::vector<std::string>{"http://b/", "http://c/"}));
    EXPECT_EQ(AppSettings::WebServerUrl(), "http://d/");
    EXPECT_EQ(AppSettings::GuestPassword(), "abcdefgh");
    EXPECT_EQ(AppSettings::StoreUrl(), "") << "optional";
    EXPECT_EQ(AppSettings::SupportMail(), "") << "optional";
    EXPECT_TRUE(AppSettings::AdUnitId().empty()) << "the advert settings are optional";

    std::string withAds = Settings(key);
    // Inserts before the last character, the closing brace, so the added entries stay inside the
    // object.
    withAds.insert(withAds.size() - 1, R"(, "ad_unit_id": "unit-1", "ad_request_keyword": "game")");
    ASSERT_TRUE(AppSettings::Load(Write(withAds)));
    EXPECT_EQ(AppSettings::AdUnitId(), "unit-1");
    EXPECT_EQ(AppSettings::AdRequestKeyword(), "game");
}

TEST_F(AppSettingsTest, ServerAddressesCanBeRedirectedAfterTheLoad)
{
    const std::string key(32, 'k');
    ASSERT_TRUE(AppSettings::Load(Write(Settings(key))));
    AppSettings::SetAppServerUrl("http://127.0.0.1:40001/");
    AppSettings::SetAssetServerUrls({"http://127.0.0.1:40001/a/", "http://127.0.0.1:40001/b/"});
    EXPECT_EQ(AppSettings::AppServerUrl(), "http://127.0.0.1:40001/");
    EXPECT_EQ(AppSettings::AssetServerUrls()[1], "http://127.0.0.1:40001/b/");
    // The setters touch only their own field; the key, the web address and the loaded mark stay as
    // loaded.
    EXPECT_EQ(AppSettings::CipherKey(), key);
    EXPECT_EQ(AppSettings::WebServerUrl(), "http://d/");
    EXPECT_TRUE(AppSettings::IsLoaded());
}

TEST_F(AppSettingsTest, ARefusedFileChangesNothingAndNeverLogsTheKey)
{
    // A good load comes first, so that "nothing changed" can be told from "never loaded".
    const std::string good(32, 'g');
    ASSERT_TRUE(AppSettings::Load(Write(Settings(good))));

    const std::string shortKey = "secret-key-of-31-characters-xyz";
    ASSERT_EQ(shortKey.size(), 31u);
    // Has the right length in bytes, so only the ASCII check can refuse it.
    const std::string nonAscii = std::string(30, 'n') + "\xC3\xA9"; // 32 bytes, 31 characters
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text breaks one rule and is otherwise acceptable, so a failure points to the check
    // concerned. The 33-character key is the 31-character one with "zz" added.
    const Case cases[] = {
        {"key of 31 characters", Settings(shortKey)},
        {"key of 33 characters", Settings(shortKey + "zz")},
        {"key not ASCII", Settings(nonAscii)},
        {"not JSON", "{"},
        {"not an object", "[1]"},
        {"missing guest password", R"({"cipher_key": ")" + good + R"(", "app_server_url": "a",
            "asset_server_urls": ["b", "c"], "web_server_url": "d"})"},
        {"one asset address", R"({"cipher_key": ")" + good + R"(", "app_server_url": "a",
            "asset_server_urls": ["b"], "web_server_url": "d", "guest_password": "e"})"},
        {"key as a list", R"({"cipher_key": [")" + good + R"("], "app_server_url": "a",
            "asset_server_urls": ["b", "c"], "web_server_url": "d", "guest_password": "e"})"},
        {"asset address as a number", R"({"cipher_key": ")" + good + R"(", "app_server_url": "a",
            "asset_server_urls": ["b", 3], "web_server_url": "d", "guest_password": "e"})"},
        {"optional store page as a number", R"({"cipher_key": ")" + good + R"(", "app_server_url": "a",
            "asset_server_urls": ["b", "c"], "web_server_url": "d", "guest_password": "e", "store_url": 7})"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count of one error belongs to this load alone.
        engine::Debug::Capture capture;
        EXPECT_FALSE(AppSettings::Load(Write(c.text))) << c.what;
        EXPECT_EQ(AppSettings::CipherKey(), good) << c.what;
        EXPECT_EQ(capture.Count(engine::Debug::Level::Error), 1u) << c.what;
        // Looks for the first ten characters, "secret-key", so even a shortened key in the log
        // would fail the test. Both wrong-length keys begin with them.
        EXPECT_FALSE(capture.Contains(engine::Debug::Level::Error, shortKey.substr(0, 10))) << c.what;
    }
    // No file was written under this name, which exercises the existence check.
    EXPECT_FALSE(AppSettings::Load((temp / "missing.json").string()));
    EXPECT_EQ(AppSettings::CipherKey(), good);
}

} // namespace
} // namespace kingdom::app_settings_test
