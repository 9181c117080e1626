// Shared preferences: commits that survive, stores apart from each other and from PlayerPrefs,
// damaged files, bad names and runtime failures.
#include "platform/device/SharedPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/AndroidBridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace engine::shared_preferences_test {
namespace {

namespace fs = std::filesystem;

// Exercises string stores kept as JSON files under the persistent data folder. The fixture gives
// each test a temporary folder of its own, points Application at it and clears the engine's
// preferences and the bridge's injected failures, because that state is shared by the whole
// process. The tests write and read through SharedPreferences, and also go to the files directly,
// either to see what reached the disk or to plant damaged content. A failure set on AndroidBridge
// stays in force until its Reset.
class SharedPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string and holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "kingdom-shprefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        Application::SetPersistentDataPath(temp.string());
        PlayerPrefs::Reset();
        AndroidBridge::Reset();
    }
    void TearDown() override
    {
        AndroidBridge::Reset();
        PlayerPrefs::Reset();
        Application::Reset();
        // The overload with an error code does not throw for file system errors, so a folder that
        // cannot be removed does not fail the test.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    // Reads in binary mode so that two results can be compared byte for byte; a file that cannot
    // be opened gives an empty string.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path temp;
};

TEST_F(SharedPreferencesTest, CommittedValuesAreReadBackFromTheFile)
{
    // A store without a file is an ordinary empty store: the read succeeds and hands back the
    // default.
    auto missing = SharedPreferences::GetString("tovik_uniq", "uuid", "none");
    EXPECT_FALSE(missing.Failed());
    EXPECT_EQ(missing.value, "none");

    // The quotes and the non-ASCII letter check that the value is escaped on writing and restored
    // unchanged on reading.
    auto put = SharedPreferences::PutString("tovik_uniq", "uuid", "S-abc-\"quoted\" ü");
    ASSERT_FALSE(put.Failed()) << put.error;
    EXPECT_TRUE(put.value);
    EXPECT_EQ(SharedPreferences::FilePath("tovik_uniq"), temp.string() + "/shared_prefs/tovik_uniq.json");
    EXPECT_TRUE(fs::exists(SharedPreferences::FilePath("tovik_uniq")));
    // Lists the whole folder, since a temporary file left by the write would show up as a second
    // name.
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(temp / "shared_prefs"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"tovik_uniq.json"}) << "written whole, no writing file behind";

    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "uuid").value, "S-abc-\"quoted\" ü");
    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "other", "d").value, "d");
    EXPECT_EQ(SharedPreferences::GetString("another", "uuid", "d").value, "d") << "stores are apart";
    EXPECT_FALSE(PlayerPrefs::HasKey("uuid")) << "and apart from the engine's preferences";

    // Each commit has to carry the store's other keys along: adding "b" keeps "uuid", and removing
    // "uuid" keeps "b".
    ASSERT_FALSE(SharedPreferences::PutString("tovik_uniq", "uuid", "second").Failed());
    ASSERT_FALSE(SharedPreferences::PutString("tovik_uniq", "b", "2").Failed());
    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "uuid").value, "second");
    ASSERT_FALSE(SharedPreferences::Remove("tovik_uniq", "uuid").Failed());
    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "uuid", "gone").value, "gone");
    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "b").value, "2");

    // Another data folder holds another set of stores.
    const fs::path other = temp / "other";
    fs::create_directories(other);
    // The folder is looked up on each access: "b" is still "2" in the first folder, yet the same
    // read now finds nothing.
    Application::SetPersistentDataPath(other.string());
    EXPECT_EQ(SharedPreferences::GetString("tovik_uniq", "b", "none").value, "none");
}

TEST_F(SharedPreferencesTest, ADamagedFileReadsAsAnEmptyStore)
{
    // No commit has been made yet that would create the folder, so the test makes it before
    // planting files.
    fs::create_directories(temp / "shared_prefs");
    struct Case {
        const char* content;
        bool warned;
    };
    // Text that does not parse and a root that is not an object both count as damage. An object
    // holding the number 5 under "uuid" is a sound store with a value of the wrong type, so it
    // gives the default without a warning.
    for (const Case& c : {Case{"{not json", true}, Case{"[1,2]", true}, Case{"{\"uuid\": 5}", false}}) {
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the read.
        std::ofstream(temp / "shared_prefs" / "p.json", std::ios::binary | std::ios::trunc) << c.content;
        // A new capture for each case keeps a warning from the case before out of the count.
        Debug::Capture capture;
        auto got = SharedPreferences::GetString("p", "uuid", "default");
        EXPECT_FALSE(got.Failed()) << c.content;
        EXPECT_EQ(got.value, "default") << c.content;
        EXPECT_EQ(capture.Contains(Debug::Level::Warning, "damaged"), c.warned) << c.content;
    }
    // A commit over a damaged file starts a new store.
    std::ofstream(temp / "shared_prefs" / "p.json", std::ios::binary) << "{broken";
    ASSERT_FALSE(SharedPreferences::PutString("p", "uuid", "x").Failed());
    EXPECT_EQ(SharedPreferences::GetString("p", "uuid").value, "x");
}

TEST_F(SharedPreferencesTest, BadNamesAndRuntimeFailuresFailWithAMessage)
{
    for (const char* name : {"", ".", "..", "a/b", "../escape"}) {
        EXPECT_TRUE(SharedPreferences::GetString(name, "k").Failed()) << name;
        EXPECT_TRUE(SharedPreferences::PutString(name, "k", "v").Failed()) << name;
    }
    EXPECT_FALSE(fs::exists(temp.parent_path() / "escape.json"));

    ASSERT_FALSE(SharedPreferences::PutString("p", "uuid", "kept").Failed());
    // Keeps the file's bytes from before the failing commit, to show that the failure leaves the
    // earlier content whole.
    const std::string before = ReadFile(SharedPreferences::FilePath("p"));

    AndroidBridge::SetFailure(AndroidCall::SharedPreferencesWrite, "disk full");
    auto put = SharedPreferences::PutString("p", "uuid", "lost");
    EXPECT_TRUE(put.Failed());
    EXPECT_FALSE(put.value);
    EXPECT_EQ(put.error, "disk full");
    EXPECT_EQ(ReadFile(SharedPreferences::FilePath("p")), before);

    // An empty message is replaced by "failure". The failed read also returns an empty value and
    // not the default passed in, so callers have to check Failed() to tell it from a missing key.
    AndroidBridge::SetFailure(AndroidCall::SharedPreferencesRead, "");
    auto get = SharedPreferences::GetString("p", "uuid", "default");
    EXPECT_TRUE(get.Failed());
    EXPECT_EQ(get.error, "failure") << "a failure always has a message";
    EXPECT_EQ(get.value, "");

    // Lifts both the read and the write failure; reading "kept" then shows that the value "lost"
    // never reached the store.
    AndroidBridge::Reset();
    EXPECT_EQ(SharedPreferences::GetString("p", "uuid").value, "kept");
}

} // namespace
} // namespace engine::shared_preferences_test
