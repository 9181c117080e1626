// Scenarios of a played slot damaged on the device: the stored player's title road over a slot that lost a plain file asks before the server's copy takes its place, every world file of the slot and of its quick save damaged in turn is refused naming it, and without any record of the last save the census finds the beings an emptied creature file lost.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/UiHelper.h"
#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "testing/ScriptRoad.h"
#include "testing/ServerGameFixture.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::damaged_slot_road_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;

// What a slot is on the disk: the files of the save root and the records of its last commit in the
// preferences.
struct Slot {
    Files files;
    std::map<std::string, std::string> records;
};

Bytes ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The record keys of a slot: the world files' and the quick save's.
std::vector<std::string> RecordKeys()
{
    std::vector<std::string> keys = WorldData::GetSaveFileNames(false);
    keys.emplace_back(WorldData::FileNamePC);
    return keys;
}

class DamagedSlotRoadTest : public ::testing::Test {
protected:
    void TearDown() override { fixture.reset(); }

    // A new guest's road into the port, the logout (a server save) and the stored player's title road
    // back into it, then a local save from the HUD, so that the slot's plain files are newer than
    // their compressed twins; then the game ends and starts again over the same data folder.
    void PlayAStoredPlayersDayAndStartAgain()
    {
        SCOPED_TRACE("seed " + std::to_string(testing::SeedAsRoad("arrival.txt")));
        fixture = std::make_unique<testing::ServerGameFixture>();
        ASSERT_TRUE(fixture->Started()) << fixture->Server().Error();
        engine::DeviceClock::FollowFrames();
        const std::vector<std::string> day{"include arrival.txt", "include parts/back-to-title.txt", "tap-hud SaveButton",
                                           "frames 30"};
        ASSERT_EQ(testing::PlayLines(*fixture, day, 0, log), testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
        ASSERT_TRUE(fixture->Restart());
        engine::DeviceClock::FollowFrames();
        ASSERT_TRUE(fs::exists(Contents() / "sv1_ws_profiles_org"));
        ASSERT_TRUE(fs::exists(Contents() / "sv1_ws_profiles")) << "the older compressed twin of the logout's save";
    }

    fs::path Contents() const { return fixture->Game().DataFolder() / "Contents"; }

    Slot TakeSlot() const
    {
        Slot slot;
        for (const auto& entry : fs::directory_iterator(Contents())) {
            if (entry.is_regular_file()) {
                slot.files[entry.path().filename().string()] = ReadBytes(entry.path());
            }
        }
        for (const std::string& key : RecordKeys()) {
            if (engine::PlayerPrefs::HasKey(key)) {
                slot.records[key] = engine::PlayerPrefs::GetString(key);
            }
        }
        return slot;
    }

    void PutSlot(const Slot& slot) const
    {
        for (const auto& entry : fs::directory_iterator(Contents())) {
            if (entry.is_regular_file() && !slot.files.contains(entry.path().filename().string())) {
                fs::remove(entry.path());
            }
        }
        for (const auto& [name, bytes] : slot.files) {
            WriteBytes(Contents() / name, bytes);
        }
        for (const std::string& key : RecordKeys()) {
            if (const auto found = slot.records.find(key); found != slot.records.end()) {
                engine::PlayerPrefs::SetString(key, found->second);
            } else {
                engine::PlayerPrefs::DeleteKey(key);
            }
        }
    }

    // The world files of the slot (and the stored account), byte for byte.
    Files WorldFiles() const
    {
        Files files;
        for (const auto& [name, bytes] : TakeSlot().files) {
            if (name.starts_with("sv1_ws_") || name.starts_with("sv1_pc_") || name == "sv1_slot_record" ||
                name == WorldData::FileNameAccount) {
                files[name] = bytes;
            }
        }
        return files;
    }

    // The slot read as by a new start, then saved whole: the world files that save writes; none when
    // the load refused the slot.
    static std::optional<Files> LoadAndSave(const fs::path& contents)
    {
        engine::Random::InitState(7);
        WorldData::Reset();
        SaveManager::Reset();
        if (!WorldData::Load(false)) {
            return std::nullopt;
        }
        EXPECT_TRUE(WorldData::Save());
        Files written;
        for (const auto& entry : fs::directory_iterator(contents)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.starts_with("sv1_ws_") && name.ends_with("_org")) {
                written[name] = ReadBytes(entry.path());
            }
        }
        return written;
    }

    std::unique_ptr<testing::ServerGameFixture> fixture;
    std::vector<std::string> log;
};

// The stored player's road after the slot lost its plain profiles file (its compressed twin, from
// the logout's server save, holds an older kingdom): the login refuses the slot, naming the file, and
// asks before the server's copy takes its place; a no keeps every file as it is and the title waits.
TEST_F(DamagedSlotRoadTest, TheStoredPlayersRoadAfterALostProfilesFileAsksAndANoKeepsEveryFile)
{
    ASSERT_NO_FATAL_FAILURE(PlayAStoredPlayersDayAndStartAgain());
    fs::remove(Contents() / "sv1_ws_profiles_org");
    const Files before = WorldFiles();

    const std::string question = SystemTextExt::GetText(SystemText::LocalSaveDamagedServerCopyConfirm).value_or("?");
    bool asked = false;
    const engine::Debug::Capture captured;
    const std::vector<std::string> title{"wait-scene Title 60",
                                         "optional alert Yes 30",
                                         "frames 30",
                                         "wait-panel TitlePanel",
                                         "optional alert OK 10",
                                         "frames 30",
                                         "wait-panel TitlePanel 60",
                                         "tap UI Root/TitlePanel(Clone)/MaskCollider(Clone)",
                                         "alert No 60",
                                         "frames 10",
                                         "wait-panel TitlePanel"};
    const testing::ScriptPlayer::Status status = testing::PlayLines(*fixture, title, 0, log, [&] {
        const AlertPanel* alert = testing::UiHelper::TopAlert();
        asked = asked || (alert && alert->MessageText() == question);
    });
    EXPECT_EQ(status, testing::ScriptPlayer::Status::Done) << testing::RoadEnd(log);
    EXPECT_TRUE(asked) << "the refused-slot question";
    EXPECT_TRUE(captured.Contains(engine::Debug::Level::Error, "ws_profiles is refused: it is not the file the last save wrote"));
    EXPECT_EQ(WorldData::PlayerData(), nullptr) << "no kingdom of two saves is played";
    EXPECT_EQ(WorldFiles(), before) << "a no keeps every file";
    for (const auto& entry : fs::directory_iterator(Contents())) {
        EXPECT_FALSE(entry.is_directory() && entry.path().filename().string().starts_with("sv1_kept_"))
            << "nothing is kept aside before the player agrees";
    }
}

// Every world file of the played slot and of a quick-save slot made from it, damaged three ways in
// turn (its plain file deleted, one byte in its middle flipped, or only a compressed file holding an
// empty list left): the load refuses the slot with an error naming the file, or it reads the slot
// as its last save wrote it, so that the next save writes what the next save of the undamaged slot
// writes. The figures are printed.
TEST_F(DamagedSlotRoadTest, EveryDamagedWorldFileIsRefusedNamingItOrChangesNothingOfTheNextSave)
{
    ASSERT_NO_FATAL_FAILURE(PlayAStoredPlayersDayAndStartAgain());
    const Slot played = TakeSlot();
    // The quick save: the slot loaded, saved whole, the player changed, then saved quickly.
    ASSERT_TRUE(LoadAndSave(Contents()));
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    WorldData::PlayerData()->SetMoney(WorldData::PlayerData()->Money() + 1);
    ASSERT_TRUE(WorldData::SavePC(true, false));
    const Slot quick = TakeSlot();
    ASSERT_TRUE(quick.files.contains("sv1_pc_autosave_d_org"));

    struct Damage {
        const char* what;
        // The slot's file named (without slot prefix and suffix) damaged; false when it has no such form.
        bool (*apply)(const fs::path& contents, const std::string& name);
    };
    const Damage damages[] = {
        {"plain file deleted",
         [](const fs::path& contents, const std::string& name) {
             return fs::remove(contents / ("sv1_" + name + "_org"));
         }},
        {"one byte in the middle flipped",
         [](const fs::path& contents, const std::string& name) {
             fs::path file = contents / ("sv1_" + name + "_org");
             if (!fs::exists(file)) {
                 file = contents / ("sv1_" + name);
             }
             Bytes bytes = ReadBytes(file);
             if (bytes.empty()) {
                 return false;
             }
             bytes[bytes.size() / 2] = static_cast<uint8_t>(~bytes[bytes.size() / 2]);
             WriteBytes(file, bytes);
             return true;
         }},
        {"only a compressed empty list left",
         [](const fs::path& contents, const std::string& name) {
             fs::remove(contents / ("sv1_" + name + "_org"));
             WriteBytes(contents / ("sv1_" + name), engine::Zlib::Compress(Bytes{0, 0}));
             return true;
         }},
    };
    int changed = 0;
    for (const auto& [form, slot] : {std::pair<std::string, const Slot*>{"played slot", &played}, {"quick-save slot", &quick}}) {
        PutSlot(*slot);
        const std::optional<Files> reference = LoadAndSave(Contents());
        ASSERT_TRUE(reference) << form << ": the undamaged slot loads";
        for (const Damage& damage : damages) {
            int refused = 0;
            int same = 0;
            int cases = 0;
            for (const std::string& name : RecordKeys()) {
                PutSlot(*slot);
                if (!slot->files.contains("sv1_" + name + "_org") && !slot->files.contains("sv1_" + name)) {
                    continue; // the played slot holds no quick save
                }
                if (!damage.apply(Contents(), name)) {
                    continue;
                }
                SCOPED_TRACE(form + ", " + name + ": " + damage.what);
                ++cases;
                const engine::Debug::Capture captured;
                const std::optional<Files> next = LoadAndSave(Contents());
                if (!next) {
                    EXPECT_TRUE(captured.Contains(engine::Debug::Level::Error, name)) << "the refusal names the file";
                    ++refused;
                } else if (*next == *reference) {
                    ++same;
                } else {
                    ++changed;
                    ADD_FAILURE() << "read, and the next save differs";
                }
            }
            std::cout << "damaged slot: " << form << ", " << damage.what << ": " << cases << " files, " << refused
                      << " refused naming the file, " << same << " read with the same next save, "
                      << cases - refused - same << " read with another next save\n";
            EXPECT_GT(cases, 0) << form << ", " << damage.what << ": no record key matched a file of the slot";
        }
    }
    EXPECT_EQ(changed, 0) << "loads that change the next save";
}

// With no record of the last save left (the preferences lost and the slot's record file with them),
// the creature file of the beings that are no persons emptied to "00 00" is found by the census: the
// tavern's and the library's stewards are in no creature file. The played slot itself passes it.
TEST_F(DamagedSlotRoadTest, WithoutAnyRecordAnEmptiedCreatureFileIsRefusedByTheCensus)
{
    ASSERT_NO_FATAL_FAILURE(PlayAStoredPlayersDayAndStartAgain());
    Slot slot = TakeSlot();
    slot.records.clear();
    slot.files.erase("sv1_slot_record");
    PutSlot(slot);
    ASSERT_TRUE(LoadAndSave(Contents())) << "the census passes the played slot";

    slot.files["sv1_ws_animals0_org"] = Bytes{0, 0};
    PutSlot(slot);
    const engine::Debug::Capture captured;
    EXPECT_FALSE(LoadAndSave(Contents()));
    EXPECT_TRUE(captured.Contains(engine::Debug::Level::Error, "steward is in no creature file; the save file ws_animals0"));
}

} // namespace
} // namespace kingdom::damaged_slot_road_test
