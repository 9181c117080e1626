// Tests of the preference store: typed round trips across a restart, type mismatches, deletion,
// damaged files, the data folder it binds to and failed writes.
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace engine::player_prefs_test {
namespace {

namespace fs = std::filesystem;

// The store, the data path and the debug log are process-wide, so each test gets a fresh folder of
// its own and all three are reset before and after it.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X's in place with a unique ending, so it needs a writable buffer,
        // and the finished name is read back from the same string.
        std::string pattern = (fs::temp_directory_path() / "kingdom-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        Application::SetPersistentDataPath(temp.string());
        // Drops whatever is in memory, so the first use in the test reads from the new folder.
        PlayerPrefs::Reset();
        Debug::Clear();
    }
    void TearDown() override
    {
        PlayerPrefs::Reset();
        Application::Reset();
        Debug::Clear();
        // With an error code, remove_all reports a failure instead of throwing out of the
        // teardown.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    // A new process: everything in memory is gone and the file is read again.
    static void Restart() { PlayerPrefs::Reset(); }

    // The name is spelled out rather than taken from PlayerPrefs::FileName, so changing the
    // constant, which would orphan existing stores, makes tests fail.
    fs::path StoreFile() const { return temp / "prefs.json"; }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the store looks for it.
    void WriteStore(const std::string& text) const { std::ofstream(StoreFile(), std::ios::binary) << text; }
    // Gives the raw bytes, for tests that pin the exact file form and not just the values read
    // back.
    std::string ReadStore() const
    {
        std::ifstream in(StoreFile(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path temp;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndRestart)
{
    // The extremes of the type, a fraction with no exact binary form, and the values a JSON number
    // would lose or cannot hold: negative zero and the infinities.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    PlayerPrefs::SetInt("event_point", 120);
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) {
        PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
    }
    PlayerPrefs::SetFloat("nan", std::nanf(""));
    PlayerPrefs::SetString("server_condition", "ServerSaving");
    PlayerPrefs::SetString("empty", "");
    // Quotes, line breaks and the backslash need escaping in JSON, in the key as well as in the
    // value; the other letters check text beyond ASCII.
    PlayerPrefs::SetString("odd \"key\"\n", "line1\nline2 \"quoted\" \\ ünï 王国");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(StoreFile()));
    // The rename moves the temporary file into place, so none is left after a successful save.
    EXPECT_FALSE(fs::exists(temp / "prefs.json.tmp"));

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("event_point"), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) {
        // Compares bits because == treats -0.0 and 0.0 as equal. The default of 9 matches none of
        // the values, so a lost key shows as well.
        EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefs::GetFloat("f" + std::to_string(i), 9.0f)),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    // Tested apart because a NaN equals nothing, itself included. The default is 0, so a missing
    // key would fail here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetString("server_condition"), "ServerSaving");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // An empty string is a stored value, not a missing one, so the default is not used.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("odd \"key\"\n"), "line1\nline2 \"quoted\" \\ ünï 王国");
    // The fixture cleared the log, so this shows that neither saving nor loading these values
    // raised a warning or an error.
    EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(PlayerPrefsTest, UnsavedChangesDoNotSurviveARestart)
{
    PlayerPrefs::SetString("uuid", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    // From here on the changes are only in memory; the restart without a save must bring back the
    // state of the last save.
    PlayerPrefs::SetString("uuid", "second");
    PlayerPrefs::SetInt("count.remove", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("uuid"), "first");
    EXPECT_FALSE(PlayerPrefs::HasKey("count.remove"));
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherTypeGivesItsDefault)
{
    PlayerPrefs::SetString("text", "5");
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 5.0f);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart(); // the kinds must also survive the file

    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // Nothing is converted between kinds: the text "5" is no int, and the int 5 does not read as a
    // float.
    const Case cases[] = {
        {"text", -1, -1.0f, "5"},
        {"int", 5, -1.0f, "none"},
        {"float", -1, 5.0f, "none"},
        {"missing", -1, -1.0f, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"), c.asString) << c.key;
        // HasKey ignores the kind, so it can be true where a getter of another type still gives
        // its default.
        EXPECT_EQ(PlayerPrefs::HasKey(c.key), std::string(c.key) != "missing") << c.key;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    // Setting another kind replaces the value and its kind.
    PlayerPrefs::SetInt("text", 8);
    // The old string must be gone, not kept beside the number: an entry holds one value of one
    // kind.
    EXPECT_EQ(PlayerPrefs::GetInt("text"), 8);
    EXPECT_EQ(PlayerPrefs::GetString("text", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeletionsArePersistedBySave)
{
    PlayerPrefs::SetString("event_option", "opt");
    PlayerPrefs::SetInt("event_id", 4);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("event_option");
    // Deleting an unknown key is allowed and does not mark the store as changed.
    PlayerPrefs::DeleteKey("never_set");
    EXPECT_FALSE(PlayerPrefs::HasKey("event_option"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("event_option"));
    EXPECT_EQ(PlayerPrefs::GetInt("event_id"), 4);

    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("event_id"));
    // Emptying the store is a change like any other: the save writes an empty object and leaves
    // the file in place.
    EXPECT_EQ(ReadStore(), "{}");
}

TEST_F(PlayerPrefsTest, KeysKeepTheOrderTheyWereFirstSetIn)
{
    PlayerPrefs::SetInt("b", 1);
    PlayerPrefs::SetInt("a", 2);
    // Setting a key again replaces its value where it stands, so "b" stays ahead of "a" in the
    // file.
    PlayerPrefs::SetInt("b", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadStore(), R"({"b":{"int":3},"a":{"int":2}})");
}

TEST_F(PlayerPrefsTest, AFileWrittenBeforeFirstUseIsReadAndBadEntriesAreDropped)
{
    // Each bad entry fails differently: 4294967296 is 2 to the 32nd, outside an int32, and must be
    // dropped, not cut down to 0; 1.5 is no whole number; 7 lacks the object that names its kind;
    // an entry with two kinds is ambiguous; and "lots" is none of the texts accepted for a float.
    WriteStore(R"({"uuid": {"string": "abc"},
                   "size_alert": {"int": 1},
                   "too_big": {"int": 4294967296},
                   "fraction": {"int": 1.5},
                   "no_kind": 7,
                   "two_kinds": {"int": 1, "string": "x"},
                   "vol": {"float": 0.25},
                   "bad_float": {"float": "lots"}})");
    // Must exist before the first getter, because that call loads the file and logs the warnings.
    Debug::Capture capture;
    EXPECT_EQ(PlayerPrefs::GetString("uuid"), "abc");
    EXPECT_EQ(PlayerPrefs::GetInt("size_alert"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("vol"), 0.25f);
    for (const char* dropped : {"too_big", "fraction", "no_kind", "two_kinds", "bad_float"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(dropped)) << dropped;
        // The warning names the key, so a dropped entry can be told from the others.
        EXPECT_TRUE(capture.Contains(Debug::Level::Warning, dropped)) << dropped;
    }
}

TEST_F(PlayerPrefsTest, ADamagedFileGivesAnEmptyStoreThatSaveReplaces)
{
    // A text cut off in the middle, valid JSON that is not an object, and an empty file. The last
    // counts as damaged, unlike a missing file, which is a silent new install.
    for (const char* damaged : {"{\"uuid\": {\"string\": \"ab", "[1, 2]", ""}) {
        WriteStore(damaged);
        // Without this the store would keep the image it has already loaded and never read the
        // next text.
        Restart();
        Debug::Capture capture;
        EXPECT_FALSE(PlayerPrefs::HasKey("uuid")) << damaged;
        // One error for the whole file, however it is damaged, logged by the load that HasKey sets
        // off.
        EXPECT_EQ(capture.Count(Debug::Level::Error), 1u) << damaged;
    }
    PlayerPrefs::SetString("uuid", "new");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("uuid"), "new");
}

TEST_F(PlayerPrefsTest, TheStoreFollowsTheDataFolder)
{
    const fs::path other = temp / "other-device";
    PlayerPrefs::SetString("uuid", "here");
    // Saved before the switch, because changes still unsaved when the data folder changes are
    // dropped with a warning.
    ASSERT_TRUE(PlayerPrefs::Save());

    Application::SetPersistentDataPath(other.string());
    // No reset is needed: each use compares the current folder with the one the entries came from
    // and loads again when they differ.
    EXPECT_FALSE(PlayerPrefs::HasKey("uuid"));
    PlayerPrefs::SetString("uuid", "there");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(other / "prefs.json"));

    Application::SetPersistentDataPath(temp.string());
    // The first folder's store is read back from disk, unaffected by the value saved under the
    // same key in the other folder.
    EXPECT_EQ(PlayerPrefs::GetString("uuid"), "here");
}

TEST_F(PlayerPrefsTest, SaveWithoutChangesWritesNothing)
{
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(StoreFile())); // a new install has no file until something is stored
    PlayerPrefs::SetInt("k", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Removed behind the store's back. The next save still writes nothing, since it goes by the
    // changes in memory and does not check whether the file exists.
    fs::remove(StoreFile());
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(fs::exists(StoreFile()));
}

TEST_F(PlayerPrefsTest, AFailedWriteReportsFalseAndKeepsTheChanges)
{
    // The data folder cannot exist: a plain file stands where its parent should be.
    std::ofstream(temp / "blocker") << "x";
    // No folder can be made below a plain file, so the save cannot create its temporary file.
    Application::SetPersistentDataPath((temp / "blocker" / "data").string());
    Debug::Capture capture;
    PlayerPrefs::SetInt("k", 1);
    EXPECT_FALSE(PlayerPrefs::Save());
    // At least one, as the exact number of errors is not part of the promise.
    EXPECT_GE(capture.Count(Debug::Level::Error), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);

    // An existing store is left as it was when its replacement cannot be written.
    Application::SetPersistentDataPath(temp.string());
    // The folder has changed again, so the unsaved 1 is dropped here and this value goes into the
    // store of the first folder.
    PlayerPrefs::SetInt("k", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // A directory now holds the temporary file's name, so the write fails before the rename and
    // the real store is never touched.
    fs::create_directory(temp / "prefs.json.tmp"); // the temporary file cannot be created
    PlayerPrefs::SetInt("k", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
    Restart();
    // The failed save kept 3 in memory only; after the restart the file still gives the last value
    // that was saved, 2.
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

} // namespace
} // namespace engine::player_prefs_test
