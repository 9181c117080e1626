// Tests of record files in the file store: names, compression, the plain-first rule, raw reads.
#include "core/storage/SaveManager.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::save_manager_files_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The tests drive the static SaveManager through real files under Root(): CreateOpen, Write and
// CloseSave make a file, and LoadOpen, the Read calls and Dispose take one in. The file name
// carries the settings: "tmp_" or "sv1_" in front, and "_org" behind when the bytes are plain. The
// server flag is static like the open record, so a test that turns it on sets it back to false
// before it expects plain names.
class SaveManagerFilesTest : public RecordFileFixture {};

TEST_F(SaveManagerFilesTest, NamesAndCompressionFollowTheServerSaveFlag)
{
    // Server save: "tmp_ws_info" holds one zlib stream.
    SaveManager::SetIsServerSave(true);
    ASSERT_TRUE(SaveManager::CreateOpen("ws_info", true, false));
    SaveManager::Write("abc");
    SaveManager::Write(int32_t{1});
    ASSERT_TRUE(SaveManager::CloseSave());
    EXPECT_FALSE(SaveManager::IsError());
    ASSERT_TRUE(fs::exists(Root() / "tmp_ws_info"));
    // A stray plain file must not appear beside the compressed one, because a load with unzip
    // takes the plain form first.
    EXPECT_FALSE(fs::exists(Root() / "tmp_ws_info_org"));
    Bytes stored = ReadRootFile("tmp_ws_info");
    auto inflated = engine::Zlib::Inflate(stored, 1 << 20);
    // Dereferencing an empty optional would be undefined, so a stream that does not inflate has to
    // stop the test here.
    ASSERT_TRUE(inflated.has_value());
    // Presence byte 1, length 3, the three letters, then the int 1 with its lowest byte first:
    // nine bytes in all.
    EXPECT_EQ(*inflated, (Bytes{1, 3, 'a', 'b', 'c', 1, 0, 0, 0}));

    // Local save: "tmp_ws_info_org" holds the plain bytes.
    SaveManager::SetIsServerSave(false);
    ASSERT_TRUE(SaveManager::CreateOpen("ws_info", true, true));
    SaveManager::Write("abc");
    ASSERT_TRUE(SaveManager::CloseSave());
    // The name and isTmp are the same as above, so the "_org" ending and the missing zlib wrapper
    // come from the server flag alone.
    EXPECT_EQ(ReadRootFile("tmp_ws_info_org"), (Bytes{1, 3, 'a', 'b', 'c'}));

    // Without isTmp the slot's own names.
    ASSERT_TRUE(SaveManager::CreateOpen("ws_info", false));
    SaveManager::Write(uint8_t{9});
    ASSERT_TRUE(SaveManager::CloseSave());
    // A lone byte is stored bare, without presence byte or length, so the whole file is the 9.
    EXPECT_EQ(ReadRootFile("sv1_ws_info_org"), (Bytes{9}));
}

TEST_F(SaveManagerFilesTest, CloseWithNothingWrittenFailsAndCreatesNoFile)
{
    ASSERT_TRUE(SaveManager::CreateOpen("ws_drops", true));
    // Opening with nothing to store is still accepted; the empty record is refused only here, at
    // the close.
    EXPECT_FALSE(SaveManager::CloseSave());
    EXPECT_TRUE(SaveManager::IsError());
    // This checks only the plain name, so it relies on the server flag being off when the test
    // starts.
    EXPECT_FALSE(fs::exists(Root() / "tmp_ws_drops_org"));
    EXPECT_FALSE(SaveManager::CloseSave()) << "nothing is open any more";
}

TEST_F(SaveManagerFilesTest, AFailedWriteKeepsTheFileFromBeingWritten)
{
    ASSERT_TRUE(SaveManager::CreateOpen("ws_party", true));
    // One good byte goes in first. Without it the close could also fail because nothing was
    // written, and the test would not show that the failed write is the cause.
    SaveManager::Write(uint8_t{1});
    // MaxCount is the largest count that two bytes hold, 65,535, so one element more is refused.
    EXPECT_FALSE(SaveManager::Write(std::vector<uint32_t>(SaveManager::MaxCount + 1)));
    EXPECT_FALSE(SaveManager::CloseSave());
    EXPECT_TRUE(SaveManager::IsError());
    // The good byte is dropped as well: a record that failed halfway must not reach the disk as a
    // shorter, valid-looking file.
    EXPECT_FALSE(fs::exists(Root() / "tmp_ws_party_org"));
}

TEST_F(SaveManagerFilesTest, DisposeDropsTheBufferAndOpeningClearsTheError)
{
    ASSERT_TRUE(SaveManager::CreateOpen("ws_farms", true));
    SaveManager::Write(uint8_t{1});
    // Dispose returns true because no error is set, yet it throws the buffer away; only CloseSave
    // writes the file.
    EXPECT_TRUE(SaveManager::Dispose());
    EXPECT_FALSE(fs::exists(Root() / "tmp_ws_farms_org"));

    // Loading a missing file is just a way to raise the error flag before the next open.
    EXPECT_FALSE(SaveManager::LoadOpen("ws_missing", true));
    EXPECT_TRUE(SaveManager::IsError());
    ASSERT_TRUE(SaveManager::CreateOpen("ws_farms", true));
    EXPECT_FALSE(SaveManager::IsError());
    // While the error flag is set, writes are refused, so a true result here proves that the open
    // cleared it.
    EXPECT_TRUE(SaveManager::Write(uint8_t{2})) << "a new open starts clean";
}

TEST_F(SaveManagerFilesTest, LoadOpenPrefersThePlainFile)
{
    // The two forms hold different texts, so the string that comes back tells which file was read.
    WriteRootFile("sv1_ws_info_org", {1, 5, 'p', 'l', 'a', 'i', 'n'});
    WriteRootFile("sv1_ws_info", engine::Zlib::Compress(Bytes{1, 3, 'z', 'i', 'p'}));

    ASSERT_TRUE(SaveManager::LoadOpen("ws_info", true));
    EXPECT_EQ(SaveManager::ReadString(), "plain");
    EXPECT_TRUE(SaveManager::Dispose());

    // After a server save removed the plain twin, the compressed file is read.
    fs::remove(Root() / "sv1_ws_info_org");
    // The same call as before now falls back to the compressed file, since only that one is left.
    ASSERT_TRUE(SaveManager::LoadOpen("ws_info", true));
    EXPECT_EQ(SaveManager::ReadString(), "zip");
    EXPECT_TRUE(SaveManager::Dispose());

    // Without unzip the stored bytes are read as they are (and no plain twin is looked for).
    WriteRootFile("sv1_ws_info_org", {1, 1, 'x'});
    WriteRootFile("sv1_ws_raw", {1, 1, 'r'});
    ASSERT_TRUE(SaveManager::LoadOpen("ws_raw", false));
    EXPECT_EQ(SaveManager::ReadString(), "r");
    EXPECT_TRUE(SaveManager::Dispose());
}

// The compressed file read in place of a lost plain one: nothing to tell when its record says it
// is the newest form (after a server save), told to the reader when it is an older twin.
TEST_F(SaveManagerFilesTest, ReadingTheOlderCompressedTwinOfALostPlainFileIsTold)
{
    // Loads the record and tells whether the read was marked as an older twin. The text must be
    // "zip" in all three calls, so only the form differs between them. LastReadForm is asked after
    // Dispose and has to outlast it.
    const auto readsZip = [] {
        EXPECT_TRUE(SaveManager::LoadOpen("ws_info", true));
        EXPECT_EQ(SaveManager::ReadString(), "zip");
        SaveManager::Dispose();
        return SaveManager::LastReadForm() == SaveManager::ReadForm::OlderCompressed;
    };
    WriteRootFile("sv1_ws_info", engine::Zlib::Compress(Bytes{1, 3, 'z', 'i', 'p'}));
    // Records the compressed file as the newest form. The record lies in PlayerPrefs under the
    // bare name "ws_info", which is why deleting that key below removes it.
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info"));
    EXPECT_FALSE(readsZip()) << "the server save's own file";
    engine::PlayerPrefs::DeleteKey("ws_info");
    EXPECT_FALSE(readsZip()) << "no record tells which form is newer";

    // A local save wrote the plain file and its record; the plain file is lost.
    WriteRootFile("sv1_ws_info_org", {1, 5, 'p', 'l', 'a', 'i', 'n'});
    // The record is made while the plain file still exists. Removing the file afterwards leaves a
    // record that names the plain form as newest and only the compressed twin to read.
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info_org"));
    fs::remove(Root() / "sv1_ws_info_org");
    EXPECT_TRUE(readsZip());
}

TEST_F(SaveManagerFilesTest, LoadOpenFailures)
{
    EXPECT_FALSE(SaveManager::LoadOpen("ws_none", true)) << "no file";
    EXPECT_TRUE(SaveManager::IsError());

    WriteRootFile("sv1_ws_bad", {1, 2, 3, 4});
    EXPECT_FALSE(SaveManager::LoadOpen("ws_bad", true)) << "not a zlib stream";
    EXPECT_TRUE(SaveManager::IsError());

    // This is a valid zlib stream, so inflating succeeds and the refusal is about the empty
    // result.
    WriteRootFile("sv1_ws_empty", engine::Zlib::Compress(Bytes{}));
    EXPECT_FALSE(SaveManager::LoadOpen("ws_empty", true)) << "unpacks to nothing";
    // With no record open after the failed load, a read gives 0.
    EXPECT_EQ(SaveManager::ReadByte(), 0);

    WriteRootFile("tmp_ws_only_org", {1});
    EXPECT_FALSE(SaveManager::LoadOpen("ws_only", true)) << "an uncommitted file is not read";
}

TEST_F(SaveManagerFilesTest, WrittenFilesReadBackThroughTheSameLayout)
{
    for (bool server : {false, true}) {
        SCOPED_TRACE(server ? "compressed" : "plain");
        SaveManager::SetIsServerSave(server);
        ASSERT_TRUE(SaveManager::CreateOpen("ws_history", false));
        SaveManager::Write("history");
        SaveManager::Write(std::optional(std::vector<uint16_t>{1, 2}));
        SaveManager::Write(-7.25f);
        ASSERT_TRUE(SaveManager::CloseSave());
        // Both passes load with the flag off, so the reader has to find the right form from the
        // files and not from the flag.
        SaveManager::SetIsServerSave(false);

        ASSERT_TRUE(SaveManager::LoadOpen("ws_history", true));
        EXPECT_EQ(SaveManager::ReadString(), "history");
        EXPECT_EQ(SaveManager::ReadListUShort(), (std::vector<uint16_t>{1, 2}));
        EXPECT_EQ(SaveManager::ReadFloat(), -7.25f);
        // Reading past the end gives 0 without an error, so the Dispose below still returns true.
        EXPECT_EQ(SaveManager::ReadInt(), 0) << "past the end";
        EXPECT_TRUE(SaveManager::Dispose());
        // The plain file of the first pass has to go, or the second pass could read it in place of
        // the compressed one. In the second pass there may be nothing to remove, which fs::remove
        // does not treat as an error.
        fs::remove(Root() / "sv1_ws_history_org");
    }
}

TEST_F(SaveManagerFilesTest, ReadSaveFileAppendsTheCodeLowestByteFirst)
{
    Bytes stored(100);
    for (size_t i = 0; i < stored.size(); ++i) {
        // The cast keeps the low eight bits: index 37 gives 259, stored as 3.
        stored[i] = static_cast<uint8_t>(i * 7);
    }
    WriteRootFile("sv1_ws_info", stored);
    WriteRootFile("sv1_ws_info_org", {1, 2, 3}); // never the plain twin

    Bytes sent = SaveManager::ReadSaveFile("ws_info", 0x11223344);
    // The 100 stored bytes plus the four of the code.
    ASSERT_EQ(sent.size(), 104u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 100), stored);
    EXPECT_EQ(Bytes(sent.begin() + 100, sent.end()), (Bytes{0x44, 0x33, 0x22, 0x11}));
    EXPECT_FALSE(SaveManager::IsError());

    WriteRootFile("sv1_ws_telop", {});
    // An empty file gives no bytes at all, not even the code, and leaves the error flag clear. A
    // missing file also gives no bytes but sets the flag, so only IsError tells the two apart.
    EXPECT_TRUE(SaveManager::ReadSaveFile("ws_telop", 1).empty()) << "an empty file";
    EXPECT_FALSE(SaveManager::IsError());

    EXPECT_TRUE(SaveManager::ReadSaveFile("ws_gone", 1).empty()) << "a missing file";
    EXPECT_TRUE(SaveManager::IsError());
}

TEST_F(SaveManagerFilesTest, NothingOpensWithoutTheGameSystemObject)
{
    DropGameSystem();
    EXPECT_FALSE(SaveManager::CreateOpen("ws_info", true));
    EXPECT_TRUE(SaveManager::IsError());
    // The refused open left no record to write to, so the write is refused too.
    EXPECT_FALSE(SaveManager::Write(uint8_t{1}));
    EXPECT_FALSE(SaveManager::LoadOpen("ws_info", true));
    EXPECT_TRUE(SaveManager::ReadSaveFile("ws_info", 0).empty());
}

} // namespace
} // namespace kingdom::save_manager_files_test
