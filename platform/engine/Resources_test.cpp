// Tests of resources by path: extension order, text and bytes, JSON, listings, refused paths and the root.
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine::resources_test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own resource tree in a fresh temporary folder. The root override and the
// debug log are shared by the whole process, so both are set up before a test and reset after it.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kingdom-res-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // writable buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        root = temp / "resources";
        Write("Text/Alpha.json", R"({"a": 1, "b": [true, "x"]})");
        Write("Text/Beta.txt", "\xEF\xBB\xBFhello\r\nworld");
        Write("Text/List.txt", "[1, 2]");
        Write("Text/Broken.json", "{\"a\": ");
        // Four files differ only in extension, and each holds its own kind as text, so the text
        // loaded tells which file was picked.
        Write("Text/Both.json", "from json");
        Write("Text/Both.txt", "from txt");
        Write("Text/Both.bytes", "from bytes");
        Write("Text/Both", "from bare");
        Write("Text/Dotted.v2.txt", "dotted");
        // The length is given because the content starts with a NUL; as a plain literal it would
        // end up empty.
        Write("Data/Blob.bytes", std::string("\x00\x01\xFF\x00", 4));
        Write("init7943/en/new3/sv1_ws_info", "bare file");
        Write("Prefab/Panel/AlertPanel.json", "{}");
        Write("Prefab/Panel/Sub/Inner.json", "{}");
        Write("Prefab/Panel/.gitkeep", "");
        Write("Prefab/Panel/.hidden/Ghost.json", "{}");
        Write("Prefab/PanelOther.json", "{}");
        fs::create_directories(root / "Text/EmptyFolder");
        // Lands beside the root, in the temporary folder. The file really exists, so "../secret"
        // finds nothing because the path is refused, not because there is nothing to find.
        Write("../secret.txt", "outside the root");
        Resources::SetRoot(root.string());
        Debug::Clear();
    }
    void TearDown() override
    {
        Resources::SetRoot("");
        Debug::Clear();
        // With an error code a failed clean-up does not throw out of the tear-down.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    void Write(const std::string& relative, const std::string& content)
    {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        // Binary mode keeps "\r\n" and the raw bytes as given. The unnamed stream closes at the
        // end of the statement, so the content is written out before any test reads it.
        std::ofstream(file, std::ios::binary) << content;
    }
    fs::path temp;
    fs::path root;
};

TEST_F(ResourcesTest, FindsTheFirstFileInExtensionOrder)
{
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Text/Alpha", R"({"a": 1, "b": [true, "x"]})"},
        {"Text/Beta", "hello\r\nworld"}, // the byte order mark goes, line ends stay
        {"Text/Both", "from json"},
        {"Text/Both.txt", "from txt"}, // a full file name also finds the file
        {"Text/Dotted.v2", "dotted"},
        {"init7943/en/new3/sv1_ws_info", "bare file"},
        {"Text/Missing", std::nullopt},
        {"Text/alpha", std::nullopt}, // names are case-sensitive
        {"Text/EmptyFolder", std::nullopt},
        {"Text", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
    // Taking away the winner each time uncovers the next in the order: .json, .txt, .bytes, then
    // the bare name.
    fs::remove(root / "Text/Both.json");
    EXPECT_EQ(Resources::LoadText("Text/Both"), "from txt");
    fs::remove(root / "Text/Both.txt");
    EXPECT_EQ(Resources::LoadText("Text/Both"), "from bytes");
    fs::remove(root / "Text/Both.bytes");
    EXPECT_EQ(Resources::LoadText("Text/Both"), "from bare");
    EXPECT_TRUE(Debug::Entries().empty()) << "a missing resource is not an error of its own";
}

TEST_F(ResourcesTest, BytesComeBackExactly)
{
    auto bytes = Resources::LoadBytes("Data/Blob");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x00, 0x01, 0xFF, 0x00}));
    // Bytes keep a byte order mark that text drops.
    auto withMark = Resources::LoadBytes("Text/Beta");
    ASSERT_TRUE(withMark);
    // 3 bytes of mark, 5 of "hello", 2 of line end and 5 of "world" make 15.
    EXPECT_EQ(withMark->size(), 15u);
    EXPECT_EQ((*withMark)[0], 0xEF);
    EXPECT_FALSE(Resources::LoadBytes("Data/Nothing"));
}

TEST_F(ResourcesTest, JsonParsesAnyValueAndRefusesBrokenText)
{
    auto alpha = Resources::LoadJson("Text/Alpha");
    ASSERT_TRUE(alpha);
    ASSERT_TRUE(alpha->is_object());
    EXPECT_EQ((*alpha)["a"], 1);
    EXPECT_EQ((*alpha)["b"][1], "x");
    EXPECT_EQ(alpha->begin().key(), "a"); // member order kept

    // This file ends in .txt: the content decides whether it parses, not the extension.
    auto list = Resources::LoadJson("Text/List");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->is_array());

    Debug::Capture capture;
    EXPECT_FALSE(Resources::LoadJson("Text/Broken"));
    EXPECT_TRUE(capture.Contains(Debug::Level::Error, "Text/Broken"));
    EXPECT_FALSE(Resources::LoadJson("Text/Beta")); // plain text
    EXPECT_FALSE(Resources::LoadJson("Text/Missing"));
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootFindNothing)
{
    // Kept as strings, not char pointers, so that the last case holds its NUL and what follows: 10
    // + 1 + 5 = 16 characters.
    const std::string cases[] = {
        "../secret",
        "Text/../../secret",
        "Text/../Alpha", // even when it would land inside
        (root / "Text/Alpha").string(),
        "/Text/Alpha",
        "Text\\Alpha",
        "Text//Alpha",
        "./Text/Alpha",
        "Text/./Alpha",
        "Text/Alpha/",
        "..",
        "",
        std::string("Text/Alpha\0.json", 16),
    };
    for (const std::string& path : cases) {
        Debug::Capture capture;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path)) << path;
        EXPECT_FALSE(Resources::LoadBytes(path)) << path;
        EXPECT_FALSE(Resources::LoadJson(path)) << path;
        // Each of the four calls resolves the path once and warns once. LoadJson adds nothing of
        // its own, as it stops when there is no text.
        EXPECT_EQ(capture.Count(Debug::Level::Warning), 4u) << path;
    }
}

TEST_F(ResourcesTest, ListUnderGivesEveryResourcePathOnceSorted)
{
    // The dot file and everything under .hidden stay out, and so does PanelOther, which shares the
    // folder's name only as a prefix.
    const std::vector<std::string> panels = {"Prefab/Panel/AlertPanel", "Prefab/Panel/Sub/Inner"};
    EXPECT_EQ(Resources::ListUnder("Prefab/Panel"), panels);
    EXPECT_EQ(Resources::ListUnder("Prefab/Panel/"), panels);

    // Both stands once for its four files, and EmptyFolder is absent because folders themselves
    // are not listed.
    const std::vector<std::string> text = {"Text/Alpha", "Text/Beta", "Text/Both", "Text/Broken", "Text/Dotted.v2",
                                           "Text/List"};
    EXPECT_EQ(Resources::ListUnder("Text"), text);
    // Every listed path loads.
    for (const std::string& path : Resources::ListUnder("")) {
        EXPECT_TRUE(Resources::Exists(path)) << path;
    }
    // Six under Text, one under Data, one under init7943 and three under Prefab; the file beside
    // the root is not among them.
    EXPECT_EQ(Resources::ListUnder("").size(), 11u);

    EXPECT_TRUE(Resources::ListUnder("Missing").empty());
    EXPECT_TRUE(Resources::ListUnder("Text/Alpha").empty()); // a resource, not a folder
    Debug::Capture capture;
    EXPECT_TRUE(Resources::ListUnder("..").empty());
    // Must be refused rather than trimmed to the empty name, which would list the whole root.
    EXPECT_TRUE(Resources::ListUnder("/").empty());
    EXPECT_EQ(capture.Count(Debug::Level::Warning), 2u);
}

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a pointer, so it must outlive this
    // object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied into a string before the change below, because setenv may invalidate the
            // pointer that getenv returned.
            previous = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // No previous value means the variable was not set, so it is removed again; one that was set
    // but empty comes back empty.
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST_F(ResourcesTest, RootComesFromSetRootThenTheEnvironmentThenTheBuild)
{
    // This folder is never created: Root only reports the name, and lookups under it find nothing.
    const std::string other = (temp / "other").string();
    ScopedEnv env("KINGDOM_RESOURCE_DIR", other.c_str());
    EXPECT_EQ(Resources::Root(), root.string());
    Resources::SetRoot("");
    EXPECT_EQ(Resources::Root(), other);
    EXPECT_FALSE(Resources::Exists("Text/Alpha"));
    {
        // Hides the outer value until this block ends, leaving neither an override nor a variable,
        // so the built-in folder is what remains.
        ScopedEnv unset("KINGDOM_RESOURCE_DIR", nullptr);
        // The macro itself, not the variable's name, so the build has to define it for this test
        // too; the fallback in Resources.cpp does not reach here.
        EXPECT_EQ(Resources::Root(), KINGDOM_RESOURCE_DIR);
    }
}

} // namespace
} // namespace engine::resources_test
