// Tests of the file store: save root, whole files and patterns, zlib files, save runs and their commit, safe-save records, local save.
#include "core/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

#include "core/resources/LanguageSettings.h"
#include "core/resources/ResourceLoad.h"
#include "core/system/LocalEventPoint.h"
#include "core/system/NoticeInfo.h"
#include "core/system/ServerSaveConditionRecord.h"
#include "core/util/EnumUtility.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "testing/StorageFixture.h"
#include "world/save/SaveInfo.h"
#include "world/save/SaveVersion.h"
#include "world/registry/WorldData.h"

namespace kingdom::file_system_test {
namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class FileSystemTest : public testing::StorageFixture {
protected:
    void SetUp() override
    {
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        StorageFixture::SetUp();
    }
    void TearDown() override
    {
        StorageFixture::TearDown();
        WorldData::Reset();
    }

    // A new process knows no world yet: its progress record starts at slot sv1.
    void RestartProcess()
    {
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
        Restart();
    }

    void SetSlot(SaveInfo::saveZone zone) { WorldData::SaveData()->SetSaveFolderId(zone); }

    // Every file of the save root with its content.
    std::map<std::string, std::string> Snapshot() const
    {
        std::map<std::string, std::string> all;
        for (const std::string& name : Names()) {
            all[name] = *ReadRaw(name);
        }
        return all;
    }
};

// ---- Save root and names ----

TEST_F(FileSystemTest, SaveRootIsTheBaseFolderWithContentsWhetherOrNotTheBaseEndsInASlash)
{
    for (const std::string base : {"files", "files/"}) {
        StopFileSystem();
        engine::Application::SetPersistentDataPath((temp / base).string());
        StartFileSystem();
        EXPECT_EQ(files->FilePath(), (temp / "files").string() + "/Contents/") << base;
        EXPECT_TRUE(fs::is_directory(temp / "files" / "Contents")) << base;
    }
}

TEST_F(FileSystemTest, TheIPhonePlatformKeepsItsFilesInTheCacheFolder)
{
    StopFileSystem();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Application::SetTemporaryCachePath((temp / "cache").string());
    StartFileSystem();
    EXPECT_EQ(files->FilePath(), (temp / "cache").string() + "/Contents/");
}

TEST_F(FileSystemTest, SlotPrefixAndDocumentPaths)
{
    const std::string root = files->FilePath();
    EXPECT_EQ(FileSystem::getSaveFolder(), "sv1_");
    EXPECT_EQ(files->MakeDocumentSavePath("ws_info", true, true), root + "tmp_ws_info_org");
    EXPECT_EQ(files->MakeDocumentSavePath("ws_info", false, true), root + "tmp_ws_info");
    EXPECT_EQ(files->MakeDocumentSavePath("ws_info", true, false), root + "sv1_ws_info_org");
    EXPECT_EQ(files->MakeDocumentSavePath("ws_info", false, false, true), root + "sv1_ws_info");
    SetSlot(SaveInfo::saveZone::sv9);
    EXPECT_EQ(FileSystem::getSaveFolder(), "sv9_");
    EXPECT_EQ(files->MakeDocumentSavePath("ws_info", true, false), root + "sv9_ws_info_org");
}

TEST_F(FileSystemTest, WithoutASaveRootNothingIsWrittenAnywhere)
{
    // A base folder that cannot hold a "Contents" folder (it is a file) leaves the root empty.
    StopFileSystem();
    std::ofstream(temp / "blocked") << "x";
    engine::Application::SetPersistentDataPath((temp / "blocked").string());
    StartFileSystem();
    const fs::path cwdFile = fs::current_path() / "kingdom_storage_probe";
    ASSERT_FALSE(fs::exists(cwdFile));

    EXPECT_EQ(files->FilePath(), "");
    EXPECT_FALSE(files->WriteFile("kingdom_storage_probe", Bytes("data")));
    EXPECT_FALSE(files->IsFileExists("kingdom_storage_probe"));
    EXPECT_FALSE(files->ReadFile("kingdom_storage_probe").has_value());
    EXPECT_EQ(files->MakeDocumentSavePath("kingdom_storage_probe", true, true), "");
    EXPECT_FALSE(files->WriteVersionText("kingdom_storage_probe", "save201912240"));
    EXPECT_FALSE(files->writeBufGip("kingdom_storage_probe", Bytes("data")));
    EXPECT_FALSE(files->WriteCompressObj("kingdom_storage_probe", engine::SerialValue(int32_t{1})));
    EXPECT_FALSE(files->FinalyzeSaveTemp(false));
    EXPECT_FALSE(fs::exists(cwdFile));
    EXPECT_FALSE(fs::exists(fs::current_path() / "tmp_kingdom_storage_probe_org"));
}

// ---- Whole files and patterns ----

TEST_F(FileSystemTest, WholeFilesWriteReadAndDelete)
{
    EXPECT_FALSE(files->ReadFile("a").has_value());
    ASSERT_TRUE(files->WriteFile("a", Bytes("first, longer content")));
    ASSERT_TRUE(files->WriteFile("a", Bytes("second"))); // truncates
    EXPECT_EQ(ReadRaw("a"), "second");
    EXPECT_EQ(files->ReadFile("a"), std::vector<uint8_t>({'s', 'e', 'c', 'o', 'n', 'd'}));
    ASSERT_TRUE(files->WriteFile("empty", {}));
    EXPECT_EQ(files->ReadFile("empty"), std::vector<uint8_t>());
    files->DeleteFile("a");
    files->DeleteFile("a"); // absent: nothing happens
    EXPECT_FALSE(files->IsFileExists("a"));
    EXPECT_TRUE(files->IsFileExists("empty"));

    // A file larger than any read buffer comes back whole; a folder is not a file to read.
    std::vector<uint8_t> large(100'003);
    for (size_t i = 0; i < large.size(); ++i) {
        large[i] = static_cast<uint8_t>(i * 7 + i / 256);
    }
    ASSERT_TRUE(files->WriteFile("large", large));
    EXPECT_EQ(files->ReadFile("large"), large);
    fs::create_directory(Root() / "folder");
    EXPECT_FALSE(files->ReadFile("folder").has_value());
}

// A slot file as a load reads it: the plain form when anything has that name (a FIFO or a folder in
// its place is refused, not passed over for the compressed twin), else the compressed form, each
// within the bound and without waiting on a FIFO; the stored bytes and their check value come back.
TEST_F(FileSystemTest, ASlotFileIsReadInOneFormWithinItsBound)
{
    using Outcome = SlotFile::Outcome;
    const struct Case {
        const char* what;
        std::function<void()> lay;
        uint64_t bound;
        bool plainFirst;
        Outcome outcome;
        const char* read; // the file named, and read when the outcome is Read
        std::string bytes;
        const char* why;
    } cases[] = {
        {"both forms", [this] { WriteRaw("sv1_ws_info_org", "plain"); WriteRaw("sv1_ws_info", "zipped"); }, 64, true, Outcome::Read,
         "sv1_ws_info_org", "plain", ""},
        {"both forms, the stored one asked for", [this] { WriteRaw("sv1_ws_info_org", "plain"); WriteRaw("sv1_ws_info", "zipped"); },
         64, false, Outcome::Read, "sv1_ws_info", "zipped", ""},
        {"only the compressed form", [this] { WriteRaw("sv1_ws_info", "zipped"); }, 64, true, Outcome::Read, "sv1_ws_info",
         "zipped", ""},
        {"an empty plain file", [this] { WriteRaw("sv1_ws_info_org", ""); WriteRaw("sv1_ws_info", "zipped"); }, 64, true,
         Outcome::Read, "sv1_ws_info_org", "", ""},
        {"a FIFO in place of the plain file", [this] { ASSERT_EQ(::mkfifo((Root() / "sv1_ws_info_org").c_str(), 0644), 0); WriteRaw("sv1_ws_info", "zipped"); },
         64, true, Outcome::Refused, "sv1_ws_info_org", "", "is not a regular file"},
        {"a folder in place of the compressed file", [this] { fs::create_directory(Root() / "sv1_ws_info"); }, 64, true,
         Outcome::Refused, "sv1_ws_info", "", "is not a regular file"},
        {"larger than the bound", [this] { WriteRaw("sv1_ws_info_org", "plain"); }, 4, true, Outcome::Refused, "sv1_ws_info_org",
         "", "is larger than 4 bytes"},
        {"neither form", [] {}, 64, true, Outcome::Missing, "sv1_ws_info", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Root());
        fs::create_directories(Root());
        c.lay();
        const engine::Debug::Capture log;
        const SlotFile file = files->ReadSlotFile("ws_info", c.bound, c.plainFirst);
        EXPECT_EQ(file.outcome, c.outcome);
        EXPECT_EQ(file.path, (Root() / c.read).string());
        EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), c.bytes);
        EXPECT_EQ(file.check, c.outcome == Outcome::Read ? engine::Zlib::Crc32(Bytes(c.bytes)) : 0u);
        EXPECT_NE(file.why.find(c.why), std::string::npos) << file.why;
        EXPECT_EQ(file.tooLarge, std::string(c.why).starts_with("is larger"));
        EXPECT_TRUE(log.Entries().empty()) << "the reader tells a refusal";
    }
}

// A link in the save root counts as what it points to: a link to a file is listed, one to a
// folder or to nothing is not.
TEST_F(FileSystemTest, LinksAreListedAsWhatTheyPointTo)
{
    WriteRaw("sv1_ws_info", "info");
    fs::create_directory(Root() / "sv1_ws_folder");
    fs::create_symlink(Root() / "sv1_ws_info", Root() / "sv1_ws_to_file");
    fs::create_symlink(Root() / "sv1_ws_folder", Root() / "sv1_ws_to_folder");
    fs::create_symlink(Root() / "sv1_ws_gone", Root() / "sv1_ws_to_nothing");
    EXPECT_EQ(files->ListFiles("sv1_ws*"), (std::vector<std::string>{"sv1_ws_info", "sv1_ws_to_file"}));
}

TEST_F(FileSystemTest, PatternsMatchWholeNamesWithStarsForAnyRun)
{
    const std::vector<std::string> all = {"c_index", "c_item", "f_face1", "pl_mbox", "pl_mbox_old", "sv1_pl_mbox8885_org",
                                          "sv1_ws_info", "sv1_ws_info_org", "sv2_ws_info", "tmp_notifications",
                                          "tmp_pc_autosave_d_org", "tmp_ws_info", "tmp_ws_info_org", "ws_account"};
    for (const std::string& name : all) {
        WriteRaw(name, name);
    }
    fs::create_directory(Root() / "tmp_ws_folder"); // folders are never listed or deleted
    struct Case {
        const char* pattern;
        std::vector<std::string> matches;
    };
    const Case cases[] = {
        {"tmp_ws*", {"tmp_ws_info", "tmp_ws_info_org"}},
        {"tmp_*", {"tmp_notifications", "tmp_pc_autosave_d_org", "tmp_ws_info", "tmp_ws_info_org"}},
        {"sv1_ws*", {"sv1_ws_info", "sv1_ws_info_org"}},
        {"pl_mbox*", {"pl_mbox", "pl_mbox_old"}},
        {"c_*", {"c_index", "c_item"}},
        {"*_org", {"sv1_pl_mbox8885_org", "sv1_ws_info_org", "tmp_pc_autosave_d_org", "tmp_ws_info_org"}},
        {"*ws*info", {"sv1_ws_info", "sv2_ws_info", "tmp_ws_info"}},
        {"ws_account", {"ws_account"}},
        {"ws_", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->ListFiles(c.pattern), c.matches) << c.pattern;
    }
    files->DeleteFiles("tmp_ws*");
    EXPECT_FALSE(Exists("tmp_ws_info"));
    EXPECT_FALSE(Exists("tmp_ws_info_org"));
    EXPECT_TRUE(Exists("tmp_ws_folder"));
    EXPECT_EQ(Names().size(), all.size() - 2 + 1);
}

// ---- zlib files ----

TEST_F(FileSystemTest, ZipFileHoldsExactlyOneZlibStreamOfTheContent)
{
    const std::string path = files->FilePath() + "z";
    const std::string content(5000, 'q');
    ASSERT_TRUE(FileSystem::CompressZip::Compress(path, Bytes(content)));
    const std::string stored = *ReadRaw("z");
    EXPECT_LT(stored.size(), content.size());
    auto inflated = engine::Zlib::Inflate(Bytes(stored), content.size()); // no name, no length, nothing after
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(std::string(inflated->begin(), inflated->end()), content);
    EXPECT_EQ(FileSystem::CompressZip::Decompress(path), std::vector<uint8_t>(content.begin(), content.end()));
}

TEST_F(FileSystemTest, ZipFilesThatDoNotInflateToBytesReadAsNull)
{
    const std::string root = files->FilePath();
    ASSERT_TRUE(FileSystem::CompressZip::Compress(root + "empty", {}));
    EXPECT_TRUE(Exists("empty"));
    EXPECT_FALSE(FileSystem::CompressZip::Decompress(root + "empty").has_value());
    WriteRaw("garbage", "this is not a zlib stream");
    EXPECT_FALSE(FileSystem::CompressZip::Decompress(root + "garbage").has_value());
    EXPECT_FALSE(FileSystem::CompressZip::Decompress(root + "missing").has_value());
    std::vector<uint8_t> cut = engine::Zlib::Compress(Bytes(std::string(300, 'c')));
    cut.resize(cut.size() - 3);
    WriteRaw("cut", std::string(cut.begin(), cut.end()));
    EXPECT_FALSE(FileSystem::CompressZip::Decompress(root + "cut").has_value());
}

// ---- Save runs ----

TEST_F(FileSystemTest, LocalRunCommitsPlainFilesIntoTheSlotWithSafeSaveRecords)
{
    SetSlot(SaveInfo::saveZone::sv2);
    WriteRaw("sv2_ws_info_org", "old info");
    WriteRaw("tmp_ws_leftover", "from a run that never finished");
    files->CreateSaveTemp();
    EXPECT_FALSE(Exists("tmp_ws_leftover"));
    WriteRaw("tmp_ws_info_org", "new info");
    ASSERT_TRUE(files->WriteVersionText("ws_version", "save201912240"));
    EXPECT_EQ(ReadRaw("tmp_ws_version_org"), "save201912240");

    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    EXPECT_EQ(Names(), (std::vector<std::string>{"sv2_slot_record", "sv2_ws_info_org", "sv2_ws_version_org"}));
    EXPECT_EQ(ReadRaw("sv2_ws_info_org"), "new info");

    // The records are keyed by base name and are on disk: they outlast the process.
    RestartProcess();
    SetSlot(SaveInfo::saveZone::sv2);
    const std::string record = PlayerPrefs::GetString("ws_info");
    EXPECT_NE(record.find(",8"), std::string::npos) << record; // "<time>,<size in bytes>"
    EXPECT_TRUE(PlayerPrefs::HasKey("ws_version"));
    EXPECT_TRUE(FileSystem::IsSafeSave("sv2_ws_info"));
    EXPECT_TRUE(FileSystem::IsSafeSave("sv2_ws_info_org"));
    ASSERT_NE(files->ReadVersionText("ws_version"), nullptr);
    EXPECT_EQ(files->ReadVersionText("ws_version")->Version(), "save201912240");
}

TEST_F(FileSystemTest, ServerRunRemovesThePlainTwinsAndKeepsThePlainVersionFile)
{
    WriteRaw("sv1_ws_info_org", "local info");
    WriteRaw("sv1_ws_info", "older zip");
    files->CreateSaveTemp();
    ASSERT_TRUE(FileSystem::CompressZip::Compress(files->MakeDocumentSavePath("ws_info", false, true), Bytes("server info")));
    ASSERT_TRUE(files->WriteVersionText("ws_version", "save201912240"));
    ASSERT_TRUE(files->FinalyzeSaveTemp(true));

    EXPECT_EQ(Names(), (std::vector<std::string>{"sv1_slot_record", "sv1_ws_info", "sv1_ws_version_org"}));
    auto inflated = FileSystem::CompressZip::Decompress(files->FilePath() + "sv1_ws_info");
    ASSERT_TRUE(inflated.has_value());
    EXPECT_EQ(std::string(inflated->begin(), inflated->end()), "server info");
}

TEST_F(FileSystemTest, PendingFilesOfOtherWritersAreCommittedWithTheNextRun)
{
    WriteRaw("tmp_notifications", "pending");
    files->CreateSaveTemp();
    EXPECT_TRUE(Exists("tmp_notifications"));
    WriteRaw("tmp_ws_info_org", "info");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    EXPECT_EQ(ReadRaw("sv1_notifications"), "pending");
    EXPECT_TRUE(PlayerPrefs::HasKey("notifications"));
}

TEST_F(FileSystemTest, AFailedRunIsNeverCommittedAndLeavesTheSlotAsItWas)
{
    // A good run first.
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "good info");
    WriteRaw("tmp_pc_autosave_d_org", "good player");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    PlayerPrefs::SetString("unrelated", "kept");
    const auto slotBefore = Snapshot();
    const std::string playerRecord = PlayerPrefs::GetString("pc_autosave_d");

    // A quick save whose steps wrote some files, then failed.
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "half written");
    WriteRaw("tmp_pc_autosave_d_org", "failed player");
    WriteRaw("tmp_notifications", "pending");
    files->AbandonSaveTemp();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sv1_pc_autosave_d_org", "sv1_slot_record", "sv1_ws_info_org", "tmp_notifications"}));

    // The next run commits only what it wrote itself (and the pending file).
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "good info");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    EXPECT_EQ(ReadRaw("sv1_pc_autosave_d_org"), slotBefore.at("sv1_pc_autosave_d_org"));
    EXPECT_EQ(PlayerPrefs::GetString("pc_autosave_d"), playerRecord);
    EXPECT_EQ(ReadRaw("sv1_notifications"), "pending");
    EXPECT_TRUE(FileSystem::IsSafeSave("sv1_ws_info"));
}

TEST_F(FileSystemTest, AFailedRunLeavesEveryFileAndRecordOfTheSlotByteIdentical)
{
    WriteRaw("sv1_ws_info_org", "good info");
    WriteRaw("sv1_ws_farms", "good farms");
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info_org"));
    const auto before = Snapshot();
    const std::string record = PlayerPrefs::GetString("ws_info");

    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "new info");
    WriteRaw("tmp_ws_farms_org", "new farms");
    files->AbandonSaveTemp(); // a step failed: the run is not committed

    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(PlayerPrefs::GetString("ws_info"), record);
    EXPECT_TRUE(FileSystem::IsSafeSave("sv1_ws_info"));
}

TEST_F(FileSystemTest, ACommitInterruptedInTheMiddleIsFinishedAtTheNextStart)
{
    SetSlot(SaveInfo::saveZone::sv3);
    WriteRaw("sv3_ws_a_org", "old a");
    WriteRaw("sv3_ws_b_org", "old b");
    WriteRaw("sv3_ws_c_org", "old c");
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_a_org", "new a");
    WriteRaw("tmp_ws_b_org", "new b");
    WriteRaw("tmp_ws_c_org", "new c");
    // The rename of the second file fails (a folder stands in its way), as a crash there would stop it.
    fs::remove(Root() / "sv3_ws_b_org");
    fs::create_directory(Root() / "sv3_ws_b_org");
    fs::create_directory(Root() / "sv3_ws_b_org" / "blocker");
    EXPECT_FALSE(files->FinalyzeSaveTemp(false));

    // A mixed set is on disk, but the marker says the commit is not finished.
    EXPECT_TRUE(Exists(std::string(FileSystem::commitMarkerName)));
    EXPECT_EQ(ReadRaw("sv3_ws_a_org"), "new a");
    EXPECT_TRUE(Exists("tmp_ws_b_org"));
    EXPECT_EQ(ReadRaw("sv3_ws_c_org"), "old c");

    // The process ends; at the next start (the world's slot not known yet) the commit rolls forward.
    fs::remove_all(Root() / "sv3_ws_b_org");
    RestartProcess();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sv3_ws_a_org", "sv3_ws_b_org", "sv3_ws_c_org"}));
    EXPECT_EQ(ReadRaw("sv3_ws_a_org"), "new a");
    EXPECT_EQ(ReadRaw("sv3_ws_b_org"), "new b");
    EXPECT_EQ(ReadRaw("sv3_ws_c_org"), "new c");
    for (const char* key : {"ws_a", "ws_b", "ws_c"}) {
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    }
    RestartProcess(); // the records were flushed by the recovery
    SetSlot(SaveInfo::saveZone::sv3);
    EXPECT_TRUE(FileSystem::IsSafeSave("sv3_ws_b"));
    EXPECT_FALSE(files->RecoverInterruptedCommit());
}

TEST_F(FileSystemTest, AServerCommitRollsForwardWithItsDeletionOfThePlainTwins)
{
    WriteRaw("sv1_ws_a_org", "plain a");
    WriteRaw("sv1_ws_b_org", "plain b");
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_a", "zip a");
    WriteRaw("tmp_ws_b", "zip b");
    fs::create_directories(Root() / "sv1_ws_b" / "blocker");
    EXPECT_FALSE(files->FinalyzeSaveTemp(true));
    RestartProcess(); // still blocked: the marker stays
    EXPECT_TRUE(Exists(std::string(FileSystem::commitMarkerName)));
    EXPECT_TRUE(Exists("tmp_ws_b"));

    // The next save run finishes the old commit before it clears the temporary files.
    fs::remove_all(Root() / "sv1_ws_b");
    files->CreateSaveTemp();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sv1_ws_a", "sv1_ws_b"}));
    EXPECT_EQ(ReadRaw("sv1_ws_b"), "zip b");
}

// A full save's commit replaces the quick save: the marker lists its deletion, so a commit that a
// crash stopped deletes it when the next start finishes the commit; other commits keep it.
TEST_F(FileSystemTest, AFullSavesCommitDeletesTheQuickSaveAlsoWhenFinishedAtTheNextStart)
{
    WriteRaw("sv1_pc_autosave_d_org", "quick");
    WriteRaw("tmp_ws_a_org", "new a");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false, false));
    EXPECT_EQ(ReadRaw("sv1_pc_autosave_d_org"), "quick") << "a quick or partial save keeps it";

    WriteRaw("tmp_ws_a_org", "newer a");
    WriteRaw("tmp_ws_b_org", "new b");
    fs::create_directories(Root() / "sv1_ws_b_org" / "blocker");
    EXPECT_FALSE(files->FinalyzeSaveTemp(false, true));
    ASSERT_TRUE(Exists(std::string(FileSystem::commitMarkerName)));
    EXPECT_NE(ReadRaw(std::string(FileSystem::commitMarkerName))->find("\n-pc_autosave_d\n"), std::string::npos);
    EXPECT_EQ(ReadRaw("sv1_pc_autosave_d_org"), "quick") << "not before the files are in place";

    fs::remove_all(Root() / "sv1_ws_b_org");
    RestartProcess();
    EXPECT_EQ(Names(), (std::vector<std::string>{"sv1_ws_a_org", "sv1_ws_b_org"}));
    EXPECT_EQ(ReadRaw("sv1_ws_a_org"), "newer a");

    // With nothing to rename, the deletion alone is the commit.
    WriteRaw("sv1_pc_autosave_d_org", "quick");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false, true));
    EXPECT_FALSE(Exists("sv1_pc_autosave_d_org"));
}

// A loader asks whether the file in hand is the one the last commit recorded.
TEST_F(FileSystemTest, ARecordTellsWhetherAFileIsTheOneItWasWrittenFor)
{
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_info"), std::nullopt) << "no file";
    WriteRaw("sv1_ws_info", "zip");
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_info"), std::nullopt) << "no record";
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info"));
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_info"), std::optional<bool>(true));
    WriteRaw("sv1_ws_info_org", "the plain form");
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info_org"));
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_info"), std::optional<bool>(false)) << "the record is the plain file's";
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_info_org"), std::optional<bool>(true));
}

// ---- Safe-save records and the broken-save mark ----

TEST_F(FileSystemTest, SafeSaveComparesThePlainFileWithItsRecord)
{
    WriteRaw("sv1_ws_info_org", "twelve bytes");
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info_org"));
    const std::string good = PlayerPrefs::GetString("ws_info");
    const std::string time = good.substr(0, good.find(','));
    EXPECT_EQ(good, time + ",12");
    // The time is the file clock's count, as the records of earlier builds hold it.
    EXPECT_EQ(time, std::to_string(std::filesystem::last_write_time(Root() / "sv1_ws_info_org").time_since_epoch().count()));
    EXPECT_FALSE(FileSystem::UpdateSafeSave("sv1_ws_missing"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ws_missing"));

    struct Case {
        const char* what;
        std::optional<std::string> record; // nullopt: no record
        bool safe;
    };
    const Case cases[] = {
        {"no record", std::nullopt, true},
        {"empty record", "", true},
        {"matching record", good, true},
        {"no comma", "12", false},
        {"other size", time + ",13", false},
        {"other time", "1" + time + ",12", false},
        {"size not decimal", time + ",12b", false},
        {"size empty", time + ",", false},
    };
    for (const Case& c : cases) {
        if (c.record) {
            PlayerPrefs::SetString("ws_info", *c.record);
        } else {
            PlayerPrefs::DeleteKey("ws_info");
        }
        EXPECT_EQ(FileSystem::IsSafeSave("sv1_ws_info"), c.safe) << c.what;
    }
    EXPECT_FALSE(FileSystem::IsSafeSave("sv1_ws_farms")); // no plain form: false
}

TEST_F(FileSystemTest, AFileChangedOutsideTheGameNoLongerMatches)
{
    WriteRaw("sv1_ws_info_org", "content");
    ASSERT_TRUE(FileSystem::UpdateSafeSave("sv1_ws_info_org"));
    WriteRaw("sv1_ws_info_org", "content changed");
    EXPECT_FALSE(FileSystem::IsSafeSave("sv1_ws_info"));
}

TEST_F(FileSystemTest, BrokenSaveMarkIsReportedOnce)
{
    EXPECT_FALSE(FileSystem::IsBrokenSave());
    FileSystem::SetBrokenSave();
    EXPECT_TRUE(FileSystem::IsBrokenSave());
    EXPECT_FALSE(FileSystem::IsBrokenSave());
}

// ---- Version text, first play, local save ----

TEST_F(FileSystemTest, VersionTextReadsOnlyKnownVersions)
{
    EXPECT_EQ(files->ReadVersionText("ws_version"), nullptr);
    WriteRaw("sv1_ws_version_org", "save201703170");
    ASSERT_NE(files->ReadVersionText("ws_version"), nullptr);
    EXPECT_EQ(files->ReadVersionText("ws_version")->Version(), "save201703170");
    WriteRaw("sv1_ws_version_org", "save209901010");
    EXPECT_EQ(files->ReadVersionText("ws_version"), nullptr);
    WriteRaw("sv1_ws_version_org", "");
    EXPECT_EQ(files->ReadVersionText("ws_version"), nullptr);
}

TEST_F(FileSystemTest, AnOlderGenerationsVersionObjectIsRead)
{
    const auto bytes = engine::ObjectSerializer::Write(engine::SerialValue("save201504280"));
    ASSERT_TRUE(files->writeBufGip("ws_version", bytes));
    auto version = files->ReadVersionText("ws_version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->Version(), "save201504280");
}

TEST_F(FileSystemTest, FirstPlayUntilTheSlotHasAWorldSave)
{
    WriteRaw("ws_account", "account");
    WriteRaw("sys_config", "config");
    WriteRaw("sv2_ws_info_org", "other slot");
    EXPECT_TRUE(FileSystem::IsFirstPlay());
    WriteRaw("sv1_ws_info", "world");
    EXPECT_FALSE(FileSystem::IsFirstPlay());
    StopFileSystem();
    EXPECT_TRUE(FileSystem::IsFirstPlay()); // no file store
}

TEST_F(FileSystemTest, DeletingTheLocalSaveKeepsObjectFilesAndOtherSlots)
{
    for (const char* name : {"pl_mbox", "pl_mbox_conv", "sv1_pl_mbox8885_org", "sv1_pl_mbox8885", "sv1_ws_info_org",
                             "sv1_ws_animals0", "sv1_pc_autosave_d_org", "sv1_pc_autosave_d", "sv1_ps_dragon_org",
                             "sv2_ws_info_org", "ws_account", "sys_config", "c_index", "f_face", "maintenance"}) {
        WriteRaw(name, name);
    }
    PlayerPrefs::SetInt(LocalEventPoint::localKeyEventId, 3);
    PlayerPrefs::SetInt(LocalEventPoint::localKeyEventV1, 100);
    PlayerPrefs::SetString(LocalEventPoint::localKeyEventV2, "opt");
    ServerSaveConditionRecord::Change(ServerSaveCondition::ServerSaving);
    NoticeInfo::Save(5);
    PlayerPrefs::SetInt("csc0_rw_id", 11);
    PlayerPrefs::SetInt("csc9_rw_id", 19);
    PlayerPrefs::SetString("login_key", "session");

    files->DeleteLocalSaveData(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c_index", "f_face", "maintenance", "sv1_ps_dragon_org", "sv2_ws_info_org",
                                                 "sys_config", "ws_account"}));
    for (std::string_view key : {LocalEventPoint::localKeyEventId, LocalEventPoint::localKeyEventV1,
                                 LocalEventPoint::localKeyEventV2, ServerSaveConditionRecord::keyServerCondition,
                                 NoticeInfo::keyNoticeInfo, std::string_view("csc0_rw_id"), std::string_view("csc9_rw_id")}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    EXPECT_TRUE(PlayerPrefs::HasKey("login_key"));
}

TEST_F(FileSystemTest, StartingMoneyByAgeAndInstitution)
{
    struct Case {
        int32_t age;
        bool adult;
        bool child;
        int32_t group;
        int32_t r;
        int32_t money;
    };
    const Case cases[] = {
        {10, true, false, 3, 0, 12500},   // a knight aged 10
        {10, true, false, 3, 999, 13499},
        {6, true, false, 1, 7, 2507},     // royal at the age of adulthood
        {20, true, false, 6, 1, 37501},   // farmer
        {20, true, false, 0, 1, 15001},   // no institution
        {20, true, false, 7, 1, 15001},   // an institution outside 1..6
        {3, false, true, 3, 0, 300},      // a child
        {3, false, true, 3, 999, 1299},
        {0, false, true, 0, 0, 0},        // a newborn with the draw 0 gets nothing (less than 1)
        {40, false, false, 3, 500, 0},    // neither adult nor child
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileSystem::StartingMoney(c.age, c.adult, c.child, c.group, c.r), c.money)
            << c.age << " " << c.adult << " " << c.child << " " << c.group;
    }
}

TEST_F(FileSystemTest, CleanSafeSaveRemovesTheSaveRecordsOnly)
{
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        PlayerPrefs::SetString(name, "1,1");
    }
    PlayerPrefs::SetString("pc_autosave_d", "1,1");
    PlayerPrefs::SetString("ps_dragon", "1,1");
    PlayerPrefs::SetString("login_key", "session");
    FileSystem::SetBrokenSave();
    FileSystem::CleanSafeSave();
    EXPECT_FALSE(FileSystem::IsBrokenSave());
    RestartProcess(); // flushed
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        EXPECT_FALSE(PlayerPrefs::HasKey(name)) << name;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("pc_autosave_d"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ps_dragon"));
    EXPECT_TRUE(PlayerPrefs::HasKey("login_key"));
}

TEST_F(FileSystemTest, TheLocalNameIsTheStoredAccountsUserName)
{
    EXPECT_EQ(FileSystem::getLocalname(), std::nullopt);
    ASSERT_TRUE(WorldData::SaveAccount("ivan", "pw", -1, std::nullopt, false, std::nullopt));
    EXPECT_TRUE(Exists("ws_account"));
    EXPECT_EQ(FileSystem::getLocalname(), "ivan");
    WorldData::Reset(); // a new start reads it back from the file
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    EXPECT_EQ(FileSystem::getLocalname(), "ivan");
}

// ---- The record of the slot's last commit ----

// Each commit records, for every file it writes, its size and the check value of its bytes, in the
// preferences and in the slot's record file beside the files; the record file describes every world
// file that the slot holds after the commit, the ones of earlier commits included.
TEST_F(FileSystemTest, ACommitRecordsTheCheckValueOfEachFileInThePreferencesAndBesideTheSlot)
{
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "info one");
    WriteRaw("tmp_ws_farms", "zipped farms");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    // A quick save of one file later: the record file still holds the other.
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "info two!");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));

    const auto check = [](std::string_view text) {
        return engine::Zlib::Crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    };
    const FileSystem::SlotRecords records = FileSystem::ReadSlotRecords();
    EXPECT_EQ(records.source, FileSystem::RecordSource::SlotFile);
    ASSERT_EQ(records.files.size(), 2u);
    EXPECT_EQ(records.files.at("ws_info").size, 9);
    EXPECT_EQ(records.files.at("ws_info").check, check("info two!"));
    EXPECT_EQ(records.files.at("ws_farms").check, check("zipped farms"));
    const std::string preference = PlayerPrefs::GetString("ws_info");
    EXPECT_TRUE(preference.ends_with(",9," + (std::ostringstream() << std::hex << std::setw(8) << std::setfill('0')
                                                                       << *records.files.at("ws_info").check).str()))
        << "<time>,<size>,<check>: " << preference;
    EXPECT_EQ(ReadRaw("sv1_slot_record")->find(preference.substr(0, preference.find(','))), std::string::npos)
        << "the record file holds no time: the same save writes the same file";
    EXPECT_TRUE(FileSystem::IsSafeSave("sv1_ws_info")) << "a record with a check value is still a safe-save record";

    // Without the preference store the record file still guards the slot; without both nothing does.
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(FileSystem::ReadSlotRecords().files, records.files);
    EXPECT_EQ(FileSystem::CommittedRecord("sv1_ws_farms_org"), records.files.at("ws_farms")) << "any form of its name";
    fs::remove(Root() / "sv1_slot_record");
    EXPECT_EQ(FileSystem::ReadSlotRecords().source, FileSystem::RecordSource::None);
}

// The record file tells the bytes of the commit from any others, and itself from a damaged copy of
// itself: a damaged record file is passed over for the preferences' records, and said.
TEST_F(FileSystemTest, TheStoredBytesAreTheCommittedOnesOnlyByTheirSizeAndCheckValue)
{
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info", "committed");
    ASSERT_TRUE(files->FinalyzeSaveTemp(true));
    const auto committed = [](std::string_view name, std::string_view stored) {
        return FileSystem::IsCommittedContent(name, static_cast<int64_t>(stored.size()),
                                              engine::Zlib::Crc32(FileSystem::TextBytes(stored)));
    };
    EXPECT_EQ(committed("sv1_ws_info", "committed"), std::optional<bool>(true));
    EXPECT_EQ(committed("sv1_ws_info", "commitTed"), std::optional<bool>(false)) << "same size";
    EXPECT_EQ(committed("sv1_ws_info", "committed."), std::optional<bool>(false));
    EXPECT_EQ(committed("sv1_ws_farms", "committed"), std::nullopt) << "no record";

    const std::string recordFile = *ReadRaw("sv1_slot_record");
    for (const std::string& damaged : {recordFile.substr(0, recordFile.size() - 2), std::string("x") + recordFile.substr(1),
                                       std::string()}) {
        WriteRaw("sv1_slot_record", damaged);
        engine::Debug::Capture log;
        const FileSystem::SlotRecords records = FileSystem::ReadSlotRecords();
        EXPECT_EQ(records.source, FileSystem::RecordSource::Preferences);
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "sv1_slot_record")) << damaged;
        EXPECT_EQ(records.files.at("ws_info").check, FileSystem::CommittedRecord("sv1_ws_info")->check);
    }
}

// What the slot no longer holds leaves the record file: the world files that a set replacing the
// slot lacks, and the quick save, whose record goes with it when a full save deletes it or when it
// is deleted alone.
TEST_F(FileSystemTest, TheRecordFileHoldsOnlyWhatTheSlotHolds)
{
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_weather_org", "weather");
    WriteRaw("tmp_ws_info_org", "info");
    WriteRaw("tmp_pc_autosave_d_org", "player");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    ASSERT_TRUE(FileSystem::ReadSlotRecords().files.contains("pc_autosave_d"));

    // A full save: its commit deletes the quick save and its record.
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "info 2");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false, true));
    EXPECT_FALSE(Exists("sv1_pc_autosave_d_org"));
    EXPECT_FALSE(FileSystem::ReadSlotRecords().files.contains("pc_autosave_d"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pc_autosave_d"));

    // A quick save deleted outside a commit.
    files->CreateSaveTemp();
    WriteRaw("tmp_pc_autosave_d_org", "player 2");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    files->DeleteLocalSavePC();
    EXPECT_FALSE(Exists("sv1_pc_autosave_d_org"));
    EXPECT_FALSE(FileSystem::ReadSlotRecords().files.contains("pc_autosave_d"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pc_autosave_d"));

    // A set that replaces the slot (a server copy) without the weather file.
    fs::remove(Root() / "sv1_ws_weather_org");
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info", "server info");
    ASSERT_TRUE(files->FinalyzeSaveTemp(true));
    const FileSystem::SlotRecords records = FileSystem::ReadSlotRecords();
    EXPECT_EQ(records.files.size(), 1u);
    EXPECT_TRUE(records.files.contains("ws_info"));

    // Deleting the local save deletes its record file.
    files->DeleteLocalSaveData();
    EXPECT_FALSE(Exists("sv1_slot_record"));
}

// The record file is one file of the commit's set: a crash in the middle of the renames is finished
// at the next start with it, and a run that is not committed leaves the slot's record file as it was.
TEST_F(FileSystemTest, TheRecordFileIsCommittedWithTheFilesItDescribes)
{
    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "old info");
    ASSERT_TRUE(files->FinalyzeSaveTemp(false));
    const std::string before = *ReadRaw("sv1_slot_record");

    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "new info");
    files->AbandonSaveTemp();
    EXPECT_EQ(ReadRaw("sv1_slot_record"), before);
    EXPECT_FALSE(Exists("tmp_slot_record"));

    files->CreateSaveTemp();
    WriteRaw("tmp_ws_info_org", "new info");
    WriteRaw("tmp_ws_farms_org", "new farms");
    fs::remove(Root() / "sv1_ws_info_org");
    fs::create_directories(Root() / "sv1_ws_info_org" / "blocker"); // the first rename fails
    EXPECT_FALSE(files->FinalyzeSaveTemp(false));
    EXPECT_EQ(ReadRaw("sv1_slot_record"), before) << "not before its files";
    fs::remove_all(Root() / "sv1_ws_info_org");
    RestartProcess();
    const FileSystem::SlotRecords records = FileSystem::ReadSlotRecords();
    ASSERT_EQ(records.source, FileSystem::RecordSource::SlotFile);
    EXPECT_EQ(records.files.at("ws_info").size, 8);
    EXPECT_EQ(records.files.at("ws_farms").size, 9);
    EXPECT_NE(PlayerPrefs::GetString("ws_farms").find(",9,"), std::string::npos)
        << "the records made when the commit is finished carry check values too";
}

class InitialDataTest : public FileSystemTest {
protected:
    void SetUp() override
    {
        FileSystemTest::SetUp();
        resources = temp / "resources";
        for (const char* zone : {"new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8"}) {
            for (std::string name : WorldData::GetSaveFileNames(false)) {
                if (name == "ws_version") {
                    name += "_org";
                }
                WriteResource(std::string("init7943/en/") + zone + "/sv1_" + name, std::string(zone) + ":" + name);
            }
        }
        engine::Resources::SetRoot(resources.string());
        LanguageSettings::SetCurrentLanguage(Languages::English);
        holder->AddComponent<ResourceLoad>();
        engine::Random::InitState(20240601);
    }
    void TearDown() override
    {
        engine::Resources::SetRoot("");
        FileSystemTest::TearDown();
    }
    void WriteResource(const std::string& path, const std::string& text) const
    {
        fs::create_directories((resources / path).parent_path());
        std::ofstream(resources / path, std::ios::binary) << text;
    }

    fs::path resources;
};

TEST_F(InitialDataTest, StartingDataIsCopiedIntoTheSlotAndReplacesEveryOtherWorldFile)
{
    SetSlot(SaveInfo::saveZone::sv2);
    WriteRaw("sv2_ws_stale", "from an older game");
    WriteRaw("sv2_ws_info", "old info");
    WriteRaw("ws_account", "account");
    ASSERT_TRUE(files->CopyInitialData());
    const std::string zone(EnumUtility::GetName(ResourceLoad::Iz()));
    const auto names = WorldData::GetSaveFileNames(false);
    EXPECT_EQ(files->ListFiles("sv2_ws*").size(), names.size());
    EXPECT_FALSE(Exists("sv2_ws_stale"));
    EXPECT_EQ(ReadRaw("sv2_ws_info"), zone + ":ws_info");
    EXPECT_EQ(ReadRaw("sv2_ws_version_org"), zone + ":ws_version_org");
    EXPECT_FALSE(Exists("sv2_ws_version"));
    EXPECT_TRUE(Exists("ws_account"));
}

// The starting kingdom is committed as a save set: its files take the slot's names only through the
// commit and its marker, and a disk that fills during the copy leaves neither a half set nor the
// temporary files.
TEST_F(InitialDataTest, TheStartingKingdomIsCommittedAsASaveSet)
{
    std::vector<std::string> points;
    FileSystem::SetCommitPointHook([&](std::string_view point) { points.emplace_back(point); });
    WriteRaw("sv1_ws_info_org", "old info");
    ASSERT_TRUE(files->CopyInitialData());
    FileSystem::SetCommitPointHook(nullptr);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), "marker written");
    EXPECT_NE(std::find(points.begin(), points.end(), "renamed sv1_ws_info"), points.end());
    EXPECT_NE(std::find(points.begin(), points.end(), "deleted sv1_ws_info_org"), points.end()) << "the old plain twin";
    EXPECT_EQ(points.back(), "marker removed");
    EXPECT_TRUE(files->ListFiles("tmp_*").empty());

    FileSystem::SetWriteFaultHook(
        [](std::string_view name) { return name == "tmp_ws_farms" ? std::optional<size_t>(1) : std::nullopt; });
    EXPECT_FALSE(files->CopyInitialData());
    FileSystem::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(files->ListFiles("sv1_ws*").empty());
    EXPECT_TRUE(files->ListFiles("tmp_*").empty());
}

TEST_F(InitialDataTest, AMissingStartingFileLeavesNoWorldSave)
{
    for (const char* zone : {"new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8"}) {
        fs::remove(resources / "init7943/en" / zone / "sv1_ws_farms");
    }
    WriteRaw("sv1_ws_info", "old info");
    EXPECT_FALSE(files->CopyInitialData());
    EXPECT_TRUE(files->ListFiles("sv1_ws*").empty());
}

} // namespace
} // namespace kingdom::file_system_test
