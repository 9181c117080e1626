// The files the game reads from its data folder, each with a FIFO, a folder or a huge sparse file in its place, and the names it writes, each with a FIFO in its place: each is refused at once, named at the warning level at least, without blocking on it or reading it whole, the run going on as without the file, and a refused write leaves the slot as it was.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <httplib.h>

#include "core/storage/FileSystem.h"
#include "devserver/AssetRoutes.h"
#include "field/models/HumanFaceTexture.h"
#include "field/zones/ZoneAdsItem.h"
#include "master/Master.h"
#include "server/device/UuidPlugin.h"
#include "testing/LoopbackServer.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "core/system/AppSettings.h"
#include "core/storage/SaveManager.h"
#include "devserver/DevServerState.h"
#include "platform/device/DeviceClockFile.h"
#include "platform/engine/AssetBundleCache.h"
#include "platform/engine/AssetBundleHash.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/registry/WorldData.h"
#include "world/save/SaveInfo.h"

namespace kingdom::data_folder_files_test {
namespace {

namespace fs = std::filesystem;

// The process's peak resident memory so far, in kilobytes.
long PeakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What the game told while it read the file: its log's warnings and errors, and the reader's own
// reason where it gives one.
std::string Told(const engine::Debug::Capture& log, const std::string& why)
{
    std::string text = why;
    for (const engine::Debug::Entry& entry : log.Entries()) {
        if (entry.level != engine::Debug::Level::Log) {
            text += "\n" + entry.text;
        }
    }
    return text;
}

class DataFolderFilesTest : public RecordFileFixture {
protected:
    // The downloaded copy of a bundle, as the bundle cache keeps it under the data folder.
    const std::string bundleUrl = "http://127.0.0.1:1/AssetBundle/Android/area_port1.android.bundle";
    const engine::AssetBundleHash bundleHash = engine::AssetBundleHash::Compute("area_port1");
    const std::string bundleCopy =
        std::string(engine::AssetBundleCache::FolderName) + "/area_port1.android.bundle/" + bundleHash.ToString();
    // A composed face kept in the save root.
    const std::string faceFile =
        "Contents/" + HumanFaceTexture::CacheFileName(1, 2, 3, ProfileData::FacePartsType::Baby, HumanData::Expression::Normal,
                                                      HumanData::Expression::Normal, HumanData::Expression::Normal);
    // The install id of an install whose preferences lost it, read from the Android stores.
    static std::string installId()
    {
        engine::PlayerPrefs::DeleteKey("uuid");
        EXPECT_EQ(UuidPlugin::GetUUID().size(), 41u) << "an id, found or made anew";
        return std::string();
    }
};

// Every file of the slot, by name, with its bytes.
std::map<std::string, std::string> SlotFiles(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("sv1_") && entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

TEST_F(DataFolderFilesTest, AFifoAFolderOrAHugeFileInPlaceOfADataFolderFileIsRefusedAtOnceNamingIt)
{
    // A slot of the smallest kingdom, saved: its world files and records.
    const auto savedSlot = [] {
        testing::MakeSmallKingdom(20240620);
        ASSERT_TRUE(WorldData::Save());
    };
    const auto loadSlot = [] {
        WorldData::Reset();
        SaveManager::Reset();
        EXPECT_FALSE(WorldData::Load(false));
        return std::string();
    };
    const struct {
        const char* file; // in the data folder
        std::function<std::string()> read; // reads it as the game does; what the reader says besides the log
        std::function<void()> before;      // what the folder holds besides
    } files[] = {
        {"Contents/sv1_slot_record",
         [] {
             FileSystem::ReadSlotRecords();
             return std::string();
         },
         {}},
        {"prefs.json",
         [] {
             engine::PlayerPrefs::Reset();
             engine::PlayerPrefs::GetInt("any");
             return std::string();
         },
         {}},
        {"device_clock",
         [this] {
             std::string error;
             EXPECT_FALSE(engine::DeviceClockFile::Read(temp.string(), error));
             return error;
         },
         {}},
        {"Contents/sv1_ws_info_org", loadSlot, savedSlot},
        {"Contents/sv1_ws_familys_org", loadSlot, savedSlot},
        {"devserver/accounts.json",
         [this] {
             const devserver::DevServerState state("guest", (temp / "devserver").string());
             return state.LoadError();
         },
         {}},
        {bundleCopy.c_str(),
         [this] {
             EXPECT_FALSE(engine::AssetBundleCache::Find(bundleUrl, bundleHash));
             return std::string();
         },
         {}},
        // The data folder's other files: each reader goes on as without its file.
        {"Contents/sv1_sys_obtained",
         [] {
             ObtainedList obtained;
             obtained.Load();
             EXPECT_EQ(obtained.Count(), 0);
             return std::string();
         },
         {}},
        {"Contents/AdsFile",
         [] {
             ZoneAdsItem::Reset();
             ZoneAdsItem::Initialize();
             EXPECT_TRUE(ZoneAdsItem::AreaList().has_value()) << "drawn anew";
             return std::string();
         },
         {}},
        {"Contents/c_item",
         [] {
             Master::Initialize();
             Master::LoadTable(Master::Type::Item);
             EXPECT_TRUE(Master::IsTableLoaded(Master::Type::Item)) << "an empty table";
             return std::string();
         },
         {}},
        {"Contents/c_version",
         [] {
             Master::Initialize();
             EXPECT_EQ(Master::GetVersionRecord(), nullptr);
             return std::string();
         },
         {}},
        {faceFile.c_str(),
         [] {
             HumanFaceTexture face;
             face.Load(1, 2, 3, ProfileData::FacePartsType::Baby, HumanData::Expression::Normal,
                       HumanData::Expression::Normal, HumanData::Expression::Normal);
             EXPECT_EQ(face.Texture(), nullptr) << "nothing taken from the file";
             return std::string();
         },
         {}},
        // The external file is read first: without it the shared preferences are read.
        {"shared_prefs/tovik_uniq.json", installId, [this] { fs::remove(temp / "external/tovik_uniq"); }},
        {"external/tovik_uniq", installId, {}},
        {"devserver/bundles/Android/Android",
         [this] {
             // The development server's copy of the bundles, served as the game asks for them.
             testing::LoopbackServer server;
             devserver::MountAssetRoutes(server.Server(), temp / "devserver/bundles");
             EXPECT_TRUE(server.Start());
             ::testing::internal::CaptureStderr();
             const httplib::Result answer = httplib::Client("127.0.0.1", server.Port()).Get("/cache/AssetBundle/Android/Android");
             const std::string said = ::testing::internal::GetCapturedStderr();
             EXPECT_TRUE(answer && answer->status == 500) << "answered at once, as refused";
             server.Stop();
             return said;
         },
         {}},
    };
    enum class Kind { Fifo, Folder, Huge };
    for (const auto& file : files) {
        for (const Kind kind : {Kind::Fifo, Kind::Folder, Kind::Huge}) {
            SCOPED_TRACE(std::string(file.file) +
                         (kind == Kind::Fifo ? " as a FIFO" : kind == Kind::Folder ? " as a folder" : " of 3 GB"));
            if (file.before) {
                file.before();
            }
            const fs::path path = temp / file.file;
            fs::create_directories(path.parent_path());
            fs::remove(path);
            switch (kind) {
            case Kind::Fifo:
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                break;
            case Kind::Folder:
                ASSERT_TRUE(fs::create_directory(path));
                break;
            case Kind::Huge:
                std::ofstream(path).close();
                fs::resize_file(path, uint64_t{3} << 30);
                break;
            }
            const long peakBefore = PeakKilobytes();
            const engine::Debug::Capture log;
            const std::string told = Told(log, file.read());
            EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024) << "at most a few MB more at the peak";
            EXPECT_NE(told.find("'" + path.string() + "'"), std::string::npos) << told;
            EXPECT_NE(told.find(kind == Kind::Huge ? "is larger than" : "is not a regular file"), std::string::npos) << told;
            fs::remove_all(path);
        }
    }
}

// A FIFO left at a name the game writes a file under before it takes its place (a save's "tmp_" file,
// a ".w_" writing name, the preferences' and the development server's writing files): the write is
// refused at once, naming that name, as on a full disk; a save then fails and the slot keeps what it
// held.
TEST_F(DataFolderFilesTest, AFifoAtANameTheGameWritesIsRefusedAtOnceNamingItAndTheSlotKeepsItsFiles)
{
    // The account file is enciphered with the settings' key.
    const struct SettingsLoaded {
        ~SettingsLoaded() { AppSettings::Reset(); }
    } settingsLoaded;
    ASSERT_TRUE(AppSettings::Load(AppSettings::DefaultPath()));
    // A save writes the records that changed: the progress record, at least.
    const auto changedSave = [] {
        WorldData::SaveData()->SetIsChanged(true);
        return WorldData::Save();
    };
    const std::string devserverFolder = (temp / "devserver").string();
    const struct {
        const char* file; // in the data folder
        // Writes as the game does; false when it failed, with what the writer says besides the log.
        std::function<bool(std::string& said)> write;
    } names[] = {
        {"Contents/tmp_ws_info_org", [&changedSave](std::string&) { return changedSave(); }},
        {"prefs.json.tmp", [&changedSave](std::string&) { return changedSave(); }},
        {"Contents/.w_ws_account",
         [](std::string&) { return WorldData::SaveAccount("anna", "pw", 0, std::nullopt, false, std::nullopt); }},
        {"devserver/.w_accounts.json",
         [&devserverFolder](std::string& said) {
             devserver::DevServerState state("guest", devserverFolder);
             state.CreateAccount("anna", "pw");
             // The development server tells its own failures on standard error.
             ::testing::internal::CaptureStderr();
             const bool saved = state.Save();
             said = ::testing::internal::GetCapturedStderr();
             return saved;
         }},
        {".w_device_clock",
         [this](std::string& said) {
             return engine::DeviceClockFile::Write(temp.string(), engine::DeviceClockFile::BaseTicks, said);
         }},
    };
    testing::MakeSmallKingdom(20240621);
    ASSERT_TRUE(WorldData::Save());
    for (const auto& name : names) {
        SCOPED_TRACE(name.file);
        const std::map<std::string, std::string> slot = SlotFiles(Root());
        const fs::path path = temp / name.file;
        fs::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        const long peakBefore = PeakKilobytes();
        const engine::Debug::Capture log;
        std::string said;
        EXPECT_FALSE(name.write(said));
        const std::string told = Told(log, said);
        EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024) << "at most a few MB more at the peak";
        EXPECT_NE(told.find("'" + path.string() + "' is not a regular file"), std::string::npos) << told;
        EXPECT_EQ(SlotFiles(Root()), slot) << "the slot keeps its files";
        fs::remove(path);
    }
    // With the names free again, the same writes go through.
    for (const auto& name : names) {
        SCOPED_TRACE(name.file);
        std::string said;
        EXPECT_TRUE(name.write(said)) << said;
    }
}

} // namespace
} // namespace kingdom::data_folder_files_test
