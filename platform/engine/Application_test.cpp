// Tests of the application state: data and cache folders with their defaults, platform and quit request.
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::application_test {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable for the test. Only the pointer to the name is kept, so the
    // name must outlive this object, as the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        // Copied into a string before the change, because the pointer from getenv may no longer
        // hold the old value after setenv or unsetenv.
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

private:
    const char* name;
    // Empty when the variable was not set before, which differs from set to an empty string; the
    // destructor unsets it in the first case and restores it in the second.
    std::optional<std::string> previous;
};

// Gives each test its own temporary folder and a fresh application state. The state is one static
// object for the whole process, so a folder or quit request left by one test would otherwise reach
// the next.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kingdom-app-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // pattern holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        Application::Reset();
    }
    void TearDown() override
    {
        Application::Reset();
        // With an error code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    fs::path temp;
};

TEST_F(ApplicationTest, SetDataFolderIsNormalisedAndCreatedOnUse)
{
    Application::SetPersistentDataPath((temp / "device" / "." / "files/").string());
    const std::string expected = (temp / "device" / "files").string();
    EXPECT_FALSE(fs::exists(expected)); // nothing happens before use
    EXPECT_EQ(Application::PersistentDataPath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));

    // Removed behind the app's back, it comes again on the next use.
    fs::remove_all(expected);
    // The getter checks the disk on every call rather than remembering that it made the folder.
    EXPECT_EQ(Application::PersistentDataPath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(ApplicationTest, RelativeDataFolderBecomesAbsolute)
{
    const fs::path oldCwd = fs::current_path();
    fs::current_path(temp);
    Application::SetPersistentDataPath("rel/data");
    const std::string path = Application::PersistentDataPath();
    // The working directory belongs to the whole process, so it is put back before TearDown
    // deletes the folder it points to.
    fs::current_path(oldCwd);
    EXPECT_EQ(path, (temp / "rel" / "data").string());
}

TEST_F(ApplicationTest, DefaultFoldersLieUnderHomeOrTheXdgFolders)
{
    const std::string home = (temp / "home").string();
    ScopedEnv homeEnv("HOME", home.c_str());
    {
        // Cleared because an absolute XDG path from the surrounding environment would win over
        // HOME.
        ScopedEnv data("XDG_DATA_HOME", nullptr);
        ScopedEnv cache("XDG_CACHE_HOME", nullptr);
        EXPECT_EQ(Application::PersistentDataPath(), home + "/.local/share/kingdom");
        EXPECT_EQ(Application::TemporaryCachePath(), home + "/.cache/kingdom");
        EXPECT_TRUE(fs::is_directory(home + "/.local/share/kingdom"));
        EXPECT_TRUE(fs::is_directory(home + "/.cache/kingdom"));
    }
    {
        const std::string xdgData = (temp / "xdg-data").string();
        const std::string xdgCache = (temp / "xdg-cache").string();
        ScopedEnv data("XDG_DATA_HOME", xdgData.c_str());
        ScopedEnv cache("XDG_CACHE_HOME", xdgCache.c_str());
        EXPECT_EQ(Application::PersistentDataPath(), xdgData + "/kingdom");
        EXPECT_EQ(Application::TemporaryCachePath(), xdgCache + "/kingdom");
    }
    // A set folder wins over the defaults; an empty one returns to them.
    Application::SetTemporaryCachePath((temp / "cache").string());
    EXPECT_EQ(Application::TemporaryCachePath(), (temp / "cache").string());
    Application::SetTemporaryCachePath("");
    // The inner block has restored the variable's outer value, so it is cleared again; defaults
    // are worked out from the environment at each call.
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(Application::TemporaryCachePath(), home + "/.cache/kingdom");
}

TEST_F(ApplicationTest, PlatformAndQuitRequestReturnToTheirStartOnReset)
{
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsQuitRequested());

    Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    Application::Quit();
    EXPECT_EQ(Application::Platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::IsQuitRequested());

    Application::Reset();
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_FALSE(Application::IsQuitRequested());
}

} // namespace
} // namespace engine::application_test
