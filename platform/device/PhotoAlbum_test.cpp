// Album writes: the bytes land in the pictures folder, a same name replaces, refusals change nothing.
#include "platform/device/PhotoAlbum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/Application.h"

namespace engine::photo_album_test {
namespace {

namespace fs = std::filesystem;

// Runs each album test against a fresh temporary folder set as the persistent data path. SetUp
// makes the folder and restores the plug-in; TearDown resets both settings and deletes the tree.
// The tests compare files on disk with the bytes handed in, or check that refusals created
// nothing.
class PhotoAlbumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "kingdom-album-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
        Application::SetPersistentDataPath(temp.string());
        PhotoAlbum::Reset();
    }
    void TearDown() override
    {
        PhotoAlbum::Reset();
        Application::Reset();
        // With an error_code, a failed clean-up is reported through ec and not thrown out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(temp, ec);
    }
    static std::vector<uint8_t> ReadBytes(const fs::path& path)
    {
        // Binary mode and the stream buffer iterators keep whitespace bytes that a formatted read
        // would skip.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path temp;
};

TEST_F(PhotoAlbumTest, SavesAndReplacesPicturesByName)
{
    // Line ends, a zero and 0xff are bytes that a text conversion or a C string would damage.
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0x00, 0xff};
    const std::string name = "screenshot_morva_20240131235959123.png";
    auto saved = PhotoAlbum::WriteToAlbum(name, png);
    ASSERT_FALSE(saved.Failed()) << saved.error;
    EXPECT_EQ(saved.value, temp.string() + "/Pictures/" + name);
    EXPECT_EQ(ReadBytes(saved.value), png);

    // Three bytes against the earlier ten: leftovers of the old file would show in the comparison.
    const std::vector<uint8_t> second = {1, 2, 3};
    ASSERT_FALSE(PhotoAlbum::WriteToAlbum(name, second).Failed());
    EXPECT_EQ(ReadBytes(saved.value), second);
}

TEST_F(PhotoAlbumTest, RefusedWritesLeaveNoFile)
{
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G'};
    EXPECT_TRUE(PhotoAlbum::WriteToAlbum("", png).Failed());
    EXPECT_TRUE(PhotoAlbum::WriteToAlbum("../outside.png", png).Failed());
    EXPECT_TRUE(PhotoAlbum::WriteToAlbum("empty.png", {}).Failed());
    // Name and data below are valid, so only the switch can cause the refusal.
    PhotoAlbum::SetAvailable(false);
    auto missing = PhotoAlbum::WriteToAlbum("a.png", png);
    EXPECT_TRUE(missing.Failed());
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(fs::exists(PhotoAlbum::Directory())) << "nothing was written anywhere";
    EXPECT_FALSE(fs::exists(temp / "outside.png"));
}

} // namespace
} // namespace engine::photo_album_test
