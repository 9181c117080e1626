// Tests of the world load over damaged slot files: each creature file, the quick save, "ws_info" and "ws_profiles", damaged as disks and interrupted copies damage files, in the plain and in the compressed form.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/StewardData.h"
#include "people/profile/ProfileData.h"
#include "platform/codec/Zlib.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeatherData.h"

namespace kingdom {
namespace {

using Sex = ProfileData::SexCode;
using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;

constexpr uint32_t Seed = 20240617;

// What a slot holds on disk: its files and the safe-save records of the last commit.
struct Slot {
    Files files;
    std::map<std::string, std::string> records;
};

class WorldLoadDamageTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(Seed);
    }

    void TearDown() override
    {
        SaveManager::SetIsServerSave(false);
        WeatherData::ResetResource();
        RecordFileFixture::TearDown();
    }

    // A citizen in each creature file of humans and a mofu in the file of the other kinds.
    void MakeKingdom()
    {
        const auto add = [this](const std::string& name, uint8_t age, Sex sex) {
            auto man = testing::AddKingdomCitizen(name, age, sex);
            citizens[man->ManId()] = name;
            return man;
        };
        player = add("Alan", 20, Sex::Male);     // adult men
        add("Dora", 20, Sex::Female);             // adult women
        add("Gil", 3, Sex::Female);               // girls
        add("Bob", 3, Sex::Male);                 // boys
        add("Kara", 20, Sex::Female)->SetCompany(HumanData::Group::Knight); // fighters
        WorldData::AddAnimal(AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get()));
        // The tavern's and the library's steward, as every kingdom of the game has them.
        for (const AreaName workplace : {AreaName::area_tavern1, AreaName::area_library}) {
            auto steward = AnimalData::Create<StewardData>(WorldData::SaveData()->Today().get(), workplace);
            steward->SetNowArea(workplace);
            WorldData::AddAnimal(steward);
        }
        HumanData::SetPlayerId(player->ManId());
        WorldData::SaveData()->Today()->Set(WorldData::SaveData()->Today()->Value() + 16, 0);
    }

    // The save root's files and the records of the slot's files.
    Slot TakeSlot() const
    {
        Slot slot;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file()) {
                slot.files[name] = ReadRootFile(name);
            }
        }
        for (const std::string& name : WorldData::GetSaveFileNames(false)) {
            slot.records[name] = engine::PlayerPrefs::GetString(name);
        }
        slot.records["pc_autosave_d"] = engine::PlayerPrefs::GetString("pc_autosave_d");
        return slot;
    }

    void PutSlot(const Slot& slot) const
    {
        std::filesystem::remove_all(Root());
        std::filesystem::create_directories(Root());
        for (const auto& [name, bytes] : slot.files) {
            WriteRootFile(name, bytes);
        }
        for (const auto& [key, record] : slot.records) {
            engine::PlayerPrefs::SetString(key, record);
        }
    }

    // Runs the full table the way the server save procedure does, compressed.
    static bool ServerSave()
    {
        SaveManager::SetIsServerSave(true);
        bool result = WorldData::SaveProcInitialyze(true);
        for (int32_t step = 0; step < 23 && result; ++step) {
            result = WorldData::SaveProcFunc(step);
        }
        WorldData::SaveProcFinalyze(true, result);
        SaveManager::SetIsServerSave(false);
        return result && WorldData::IsLastCommitDone();
    }

    // A server save of the kingdom (its compressed slot), then a local save of every file and a quick
    // save of the player with 777 gold (the plain slot, beside the server save's compressed twins).
    void ServerThenLocalSave(Slot& zipped, Slot& plain)
    {
        ASSERT_TRUE(ServerSave());
        zipped = TakeSlot();
        WorldData::OnChangedSaveFolder();
        ASSERT_TRUE(WorldData::Save());
        player->SetMoney(777);
        ASSERT_TRUE(WorldData::SavePC(true, false));
        plain = TakeSlot();
    }

    // No record of the last commit is left: neither the slot's record file nor the preferences'.
    void RemoveRecords() const
    {
        std::filesystem::remove(Root() / "sv1_slot_record");
        for (const std::string& name : WorldData::GetSaveFileNames(false)) {
            engine::PlayerPrefs::DeleteKey(name);
        }
        engine::PlayerPrefs::DeleteKey("pc_autosave_d");
    }

    // The slot read by a new process: nothing of the world in memory.
    static bool LoadAgain()
    {
        WorldData::Reset();
        SaveManager::Reset();
        return WorldData::Load(false);
    }

    std::shared_ptr<HumanData> player;
    std::map<uint32_t, std::string> citizens; // every citizen of the kingdom by id
};

// One way of damaging a file: the bytes it leaves, or none when the file is deleted.
struct Damage {
    std::string what;
    std::function<std::optional<Bytes>(const Bytes&, std::mt19937&)> apply;
    bool random; // the outcome depends on where the damage falls
};

std::vector<Damage> Damages()
{
    return {
        {"ff ff ff 7f over its start",
         [](const Bytes& b, std::mt19937&) {
             Bytes out = b;
             out.resize(std::max<size_t>(out.size(), 4));
             std::copy_n(Bytes{0xff, 0xff, 0xff, 0x7f}.begin(), 4, out.begin());
             return std::optional<Bytes>(out);
         },
         false},
        {"one byte", [](const Bytes& b, std::mt19937&) { return std::optional<Bytes>(Bytes(b.begin(), b.begin() + 1)); },
         false},
        {"half",
         [](const Bytes& b, std::mt19937&) {
             return std::optional<Bytes>(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)));
         },
         false},
        {"last byte dropped", [](const Bytes& b, std::mt19937&) { return std::optional<Bytes>(Bytes(b.begin(), b.end() - 1)); },
         false},
        {"empty", [](const Bytes&, std::mt19937&) { return std::optional<Bytes>(Bytes{}); }, false},
        {"random bytes",
         [](const Bytes& b, std::mt19937& draw) {
             Bytes out(b.size());
             std::generate(out.begin(), out.end(), [&draw] { return static_cast<uint8_t>(draw()); });
             return std::optional<Bytes>(out);
         },
         true},
        {"one bit flipped",
         [](const Bytes& b, std::mt19937& draw) {
             Bytes out = b;
             const size_t bit = draw() % (out.size() * 8);
             out[bit / 8] = static_cast<uint8_t>(out[bit / 8] ^ (1u << (bit % 8)));
             return std::optional<Bytes>(out);
         },
         true},
        {"deleted", [](const Bytes&, std::mt19937&) { return std::optional<Bytes>(); }, false},
    };
}

// Each file that holds citizens or the player, damaged every way, in a slot of plain files (a
// local save, with the compressed twins of an earlier server save and a quick save) and in a slot
// of compressed files (a server save): the load refuses the slot with an error naming the file,
// or keeps every citizen and the player; it never loads fewer without naming the file.
TEST_F(WorldLoadDamageTest, ADamagedFileIsRefusedOrLosesNobodyWithoutAMessageNamingIt)
{
    MakeKingdom();
    ASSERT_TRUE(ServerSave());
    const Slot zipped = TakeSlot();
    const std::map<uint32_t, std::string> zippedCitizens = citizens;
    // A citizen more since the server save, then a local save of every file and a quick save.
    const auto eve = testing::AddKingdomCitizen("Eve", 22, Sex::Female);
    citizens[eve->ManId()] = "Eve";
    WorldData::OnChangedSaveFolder();
    ASSERT_TRUE(WorldData::Save());
    player->SetMoney(777);
    ASSERT_TRUE(WorldData::SavePC(true, false));
    const Slot plain = TakeSlot();
    ASSERT_TRUE(plain.files.contains("sv1_pc_autosave_d_org"));
    ASSERT_TRUE(plain.files.contains("sv1_ws_animals1")) << "the older compressed twin";

    struct Form {
        const char* what;
        const Slot* slot;
        std::string suffix;
        const std::map<uint32_t, std::string>* everyone;
        int32_t playersMoney; // in the newest record of the player
    };
    const std::vector<Form> forms{{"plain", &plain, "_org", &citizens, 777},
                                  {"compressed", &zipped, "", &zippedCitizens, 0}};
    std::vector<std::string> names{"ws_info", "ws_profiles", "ws_animals0", "ws_animals1", "ws_animals2",
                                   "ws_animals3", "ws_animals4", "ws_animals5", "pc_autosave_d"};
    std::mt19937 draw(Seed);
    std::map<std::string, std::map<std::string, int>> summary; // case -> outcome -> times
    for (const Form& form : forms) {
        for (const std::string& name : names) {
            const std::string file = "sv1_" + name + form.suffix;
            if (!form.slot->files.contains(file)) {
                continue; // the compressed slot has no quick save
            }
            for (const Damage& damage : Damages()) {
                for (int trial = 0; trial < (damage.random ? 4 : 1); ++trial) {
                    const std::string label = std::string(form.what) + " " + name + ", " + damage.what;
                    SCOPED_TRACE(label + " (seed " + std::to_string(Seed) + ", trial " + std::to_string(trial) + ")");
                    PutSlot(*form.slot);
                    const std::optional<Bytes> damaged = damage.apply(form.slot->files.at(file), draw);
                    std::filesystem::remove(Root() / file);
                    if (damaged) {
                        WriteRootFile(file, *damaged);
                    }
                    const Files onDisk = TakeSlot().files;
                    engine::Debug::Capture log;
                    const bool loaded = LoadAgain();
                    EXPECT_EQ(TakeSlot().files, onDisk) << "the load changes nothing on disk";
                    const bool named = log.Contains(engine::Debug::Level::Error, name) ||
                                       log.Contains(engine::Debug::Level::Warning, name);
                    std::string outcome;
                    if (!loaded) {
                        EXPECT_TRUE(WorldData::DictAnimals().empty());
                        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, name)) << "the refusal names the file";
                        outcome = "refused, naming the file";
                    } else {
                        // Loaded: the player and every citizen of the save that was read.
                        const HumanData* pc = WorldData::PlayerData();
                        ASSERT_NE(pc, nullptr) << "a kingdom without its player";
                        EXPECT_EQ(pc->ManId(), player->ManId());
                        size_t kept = 0;
                        for (const auto& [id, who] : *form.everyone) {
                            const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
                            kept += man && man->Profile() && man->IsLiving() ? 1 : 0;
                        }
                        const bool everyone = kept == form.everyone->size() &&
                                              WorldData::Companys()->dictHumansData.size() == form.everyone->size();
                        const bool newest = pc->Money() == form.playersMoney;
                        // Without its quick save the slot is the last full save, whole and consistent.
                        const bool quickSaveGone = name == "pc_autosave_d" && !damaged;
                        EXPECT_TRUE(everyone || named) << kept << " of " << form.everyone->size()
                                                       << " citizens without a message naming the file";
                        EXPECT_TRUE(newest || named || quickSaveGone) << "an older player record, silently";
                        EXPECT_TRUE(damage.random || named || quickSaveGone)
                            << "a damage that is always found loaded silently";
                        outcome = !everyone ? "fewer citizens"
                                  : newest  ? "everyone kept"
                                            : "everyone kept, the player as of the last full save";
                        if (named) {
                            outcome += ", the file named";
                        }
                    }
                    ++summary[label][outcome];
                }
            }
        }
    }
    for (const auto& [label, outcomes] : summary) {
        std::string line = label + ":";
        for (const auto& [outcome, times] : outcomes) {
            line += " " + outcome + (times > 1 ? " x" + std::to_string(times) : "");
        }
        std::cout << line << "\n";
    }
}

// Every world file of a small kingdom's slot, cut or emptied as a full disk or an interrupted copy
// leaves it, or with bytes after its end, in the plain slot of a local save and in the compressed
// slot of a server save: the load refuses the slot with an error naming the file, or reads it whole
// with every citizen kept (the creature files and the profiles agree), and then the next save writes
// what the next save of the undamaged slot writes. A creature file that held beings never reads as
// an empty one.
TEST_F(WorldLoadDamageTest, EveryWorldFileIsRefusedNamingItOrReadWholeWithTheSameNextSave)
{
    MakeKingdom();
    ASSERT_TRUE(ServerSave());
    const Slot zipped = TakeSlot();
    WorldData::OnChangedSaveFolder();
    ASSERT_TRUE(WorldData::Save());
    const Slot plain = TakeSlot();

    // The world files that a save of the slot as loaded writes; none when the load is refused.
    const auto loadAndSave = [this]() -> std::optional<Files> {
        engine::Random::InitState(Seed);
        const bool loaded = LoadAgain();
        if (!loaded) {
            return std::nullopt;
        }
        // The census: every living person of the profiles is a citizen, and the reverse.
        for (const auto& [id, prof] : WorldData::DicProfiles()) {
            if (prof && prof->IsLiving()) {
                EXPECT_NE(WorldData::FindHuman(id), nullptr) << "the living person " << id << " has no being";
            }
        }
        EXPECT_EQ(WorldData::Companys()->dictHumansData.size(), citizens.size());
        for (const auto& [id, who] : citizens) {
            const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
            EXPECT_TRUE(man && man->Profile() && man->IsLiving()) << who << " is lost";
        }
        EXPECT_NE(WorldData::PlayerData(), nullptr);
        EXPECT_TRUE(WorldData::Save());
        Files written;
        for (const auto& [name, bytes] : TakeSlot().files) {
            if (name.starts_with("sv1_ws") && name.ends_with("_org")) {
                written[name] = bytes;
            }
        }
        return written;
    };
    struct Cut {
        const char* what;
        std::function<Bytes(const Bytes&)> apply;
    };
    const std::vector<Cut> cuts{
        {"one byte", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + 1); }},
        {"half", [](const Bytes& b) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2)); }},
        {"empty", [](const Bytes&) { return Bytes{}; }},
        {"00 00", [](const Bytes&) { return Bytes{0, 0}; }},
        {"bytes left over", [](const Bytes& b) {
             Bytes out = b;
             out.insert(out.end(), {1, 2, 3});
             return out;
         }},
    };
    for (const auto& [form, slot] : {std::pair<const char*, const Slot*>{"plain", &plain}, {"compressed", &zipped}}) {
        PutSlot(*slot);
        const std::optional<Files> reference = loadAndSave();
        ASSERT_TRUE(reference) << form << ": the undamaged slot loads";
        for (const std::string& name : WorldData::GetSaveFileNames(false)) {
            const std::string file = "sv1_" + name + (std::string(form) == "plain" || name == "ws_version" ? "_org" : "");
            ASSERT_TRUE(slot->files.contains(file)) << file;
            const Bytes& whole = slot->files.at(file);
            for (const Cut& cut : cuts) {
                const Bytes damaged = cut.apply(whole);
                if (damaged == whole) {
                    continue; // a file of two zero bytes, say: nothing is damaged
                }
                SCOPED_TRACE(std::string(form) + " " + name + ", " + cut.what);
                PutSlot(*slot);
                WriteRootFile(file, damaged);
                engine::Debug::Capture log;
                const std::optional<Files> next = loadAndSave();
                if (!next) {
                    EXPECT_TRUE(WorldData::DictAnimals().empty());
                    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, name)) << "the refusal names the file";
                    continue;
                }
                const bool beings = name.starts_with("ws_animals") && whole.size() > 2 && whole[0] + whole[1] != 0;
                EXPECT_FALSE(beings && std::string(form) == "plain" && std::string(cut.what) == "00 00")
                    << "a creature file that held beings reads as an empty one";
                std::string differs;
                for (const auto& [written, bytes] : *reference) {
                    if (!next->contains(written) || next->at(written) != bytes) {
                        differs += " " + written;
                    }
                }
                EXPECT_TRUE(differs.empty()) << "read, but the next save differs in" << differs;
            }
        }
    }
}

// A living citizen of neither sex (a profile whose sex byte was damaged) would be left out of every
// creature file by the next save: the load refuses the slot and names the profiles.
TEST_F(WorldLoadDamageTest, ALivingCitizenOfNeitherSexIsADamagedProfile)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    const std::shared_ptr<HumanData> dora = WorldData::GetHumansFromName("Dora").front();
    ASSERT_TRUE(dora->Profile()->ChangeSex(static_cast<Sex>(7)));
    ASSERT_TRUE(WorldData::Save());
    engine::Debug::Capture log;
    EXPECT_FALSE(LoadAgain());
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "ws_profiles"));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "has no sex"));
}

// The kingdom record names a player that no creature file holds: refused, not a kingdom without
// its player.
TEST_F(WorldLoadDamageTest, APlayerInNoCreatureFileIsRefused)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    std::filesystem::remove(Root() / "sv1_ws_animals2_org");
    SaveManager::SetIsServerSave(false);
    ASSERT_TRUE(SaveManager::CreateOpen("ws_animals2", false));
    WorldData::writeAnimals5792({});
    ASSERT_TRUE(SaveManager::CloseSave());
    // Without the record of the last save, nothing tells that the file was emptied: the creature
    // files and the kingdom record are held against each other.
    RemoveRecords();
    engine::Debug::Capture log;
    EXPECT_FALSE(LoadAgain());
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "is in no creature file"));
}

// A file of the slot that is not the one its last commit wrote is refused before it is read, naming
// it and saying so, whether the preferences or only the slot's record file hold the records: the
// plain file lost beside its older compressed twin, a byte changed in the middle (the size kept),
// an empty list left compressed in place of a server save's file, the version text of another
// known generation, and a file or a quick save that the commit wrote and that is missing.
TEST_F(WorldLoadDamageTest, AFileThatIsNotTheOneTheLastSaveWroteIsRefusedNamingIt)
{
    MakeKingdom();
    Slot zipped;
    Slot plain;
    ASSERT_NO_FATAL_FAILURE(ServerThenLocalSave(zipped, plain));
    ASSERT_TRUE(plain.files.contains("sv1_ws_profiles")) << "the older compressed twin";

    struct Case {
        const char* what;
        const Slot* slot;
        std::string file; // the slot's file named
        std::function<void(const std::filesystem::path&)> damage;
        const char* said;
    };
    const auto remove = [](const std::string& name) {
        return [name](const std::filesystem::path& root) { std::filesystem::remove(root / name); };
    };
    const auto write = [this](const std::string& name, Bytes bytes) {
        return [this, name, bytes](const std::filesystem::path&) { WriteRootFile(name, bytes); };
    };
    Bytes flipped = plain.files.at("sv1_ws_farms_org");
    flipped[flipped.size() / 2] = static_cast<uint8_t>(~flipped[flipped.size() / 2]);
    const std::string notItsOwn = "is refused: it is not the file the last save wrote";
    const std::vector<Case> cases{
        {"the plain file lost beside its older twin", &plain, "ws_profiles", remove("sv1_ws_profiles_org"), notItsOwn.c_str()},
        {"a byte flipped in the middle", &plain, "ws_farms", write("sv1_ws_farms_org", flipped), notItsOwn.c_str()},
        {"an empty list in place of the server save's file", &zipped, "ws_farms",
         write("sv1_ws_farms", engine::Zlib::Compress(Bytes{0, 0})), notItsOwn.c_str()},
        {"an empty list in place of the server save's creature file", &zipped, "ws_animals0",
         write("sv1_ws_animals0", engine::Zlib::Compress(Bytes{0, 0})), notItsOwn.c_str()},
        {"another generation's version text", &plain, "ws_version",
         write("sv1_ws_version_org", {'s', 'a', 'v', 'e', '2', '0', '1', '7', '0', '3', '1', '7', '0'}), notItsOwn.c_str()},
        {"an optional file lost with its older twin", &plain, "ws_weather",
         [](const std::filesystem::path& root) {
             std::filesystem::remove(root / "sv1_ws_weather_org");
             std::filesystem::remove(root / "sv1_ws_weather");
         },
         "is refused: it is missing, but the last save wrote it"},
        {"the quick save lost", &plain, "pc_autosave_d", remove("sv1_pc_autosave_d_org"),
         "is refused: it is missing, but the last save wrote it"},
    };
    for (const Case& c : cases) {
        for (const bool withPreferences : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (withPreferences ? "" : ", the preferences lost"));
            PutSlot(*c.slot);
            if (!withPreferences) {
                engine::PlayerPrefs::DeleteAll();
            }
            c.damage(Root());
            engine::Debug::Capture log;
            EXPECT_FALSE(LoadAgain());
            EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "the save file " + c.file + " " + c.said));
            EXPECT_TRUE(WorldData::DictAnimals().empty());
        }
    }
}

// A slot whose records are of an earlier build (no check values, and no record file beside it)
// loads as it did: its older compressed twin is read in place of a lost plain file, and said. The
// save after that load writes the records with check values, and the same loss is refused.
TEST_F(WorldLoadDamageTest, ASlotOfAnEarlierBuildLoadsAsBeforeOnceAndIsGuardedFromItsNextSave)
{
    MakeKingdom();
    ASSERT_TRUE(ServerSave());
    WorldData::OnChangedSaveFolder();
    ASSERT_TRUE(WorldData::Save());
    Slot earlier = TakeSlot();
    earlier.files.erase("sv1_slot_record");
    for (auto& [key, record] : earlier.records) {
        record = record.substr(0, record.rfind(',')); // "<time>,<size>" as earlier builds wrote it
    }
    PutSlot(earlier);
    std::filesystem::remove(Root() / "sv1_slot_record");
    std::filesystem::remove(Root() / "sv1_ws_weather_org");
    {
        engine::Debug::Capture log;
        ASSERT_TRUE(LoadAgain());
        EXPECT_FALSE(log.Contains(engine::Debug::Level::Error, "world load"));
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "ws_weather is missing; its older compressed copy is read"));
    }
    ASSERT_TRUE(WorldData::Save());
    EXPECT_TRUE(std::filesystem::exists(Root() / "sv1_slot_record"));
    EXPECT_EQ(FileSystem::ReadSlotRecords().files.size(), WorldData::GetSaveFileNames(false).size());
    for (const auto& [key, record] : FileSystem::ReadSlotRecords().files) {
        EXPECT_TRUE(record.check.has_value()) << key;
    }
    std::filesystem::remove(Root() / "sv1_ws_weather_org");
    engine::Debug::Capture log;
    EXPECT_FALSE(LoadAgain());
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "the save file ws_weather is refused"));
}

// With no record of the last save left, the files of two saves are held against each other for
// every being: a household that names a person the profiles do not hold, a player whose imu friend
// no creature file holds, and the stewards of an emptied creature file are refused, naming the file.
TEST_F(WorldLoadDamageTest, WithoutAnyRecordTheCensusHoldsEveryBeingAgainstTheOtherFiles)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    const Slot first = TakeSlot();
    // A later save: a newcomer in a household of her own, and an imu the player befriended.
    testing::AddKingdomCitizen("Ines", 22, Sex::Female);
    auto imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(imu);
    player->AddImpression(imu.get(), 10);
    ASSERT_GE(player->FindFriendIndex(imu->AnimalId()), 0);
    ASSERT_TRUE(WorldData::Save());
    const Slot second = TakeSlot();
    PutSlot(second);
    RemoveRecords();
    ASSERT_TRUE(LoadAgain()) << "the later save itself passes the census";

    struct Case {
        const char* what;
        std::string file;
        std::optional<Bytes> bytes; // none: the file of the first save
        const char* said;
    };
    const Case cases[] = {
        {"the profiles of the first save", "sv1_ws_profiles_org", std::nullopt, "whom the save file ws_profiles does not hold"},
        {"the other beings of the first save", "sv1_ws_animals0_org", std::nullopt, "as a friend, but no creature file holds it"},
        {"the other beings emptied", "sv1_ws_animals0_org", Bytes{0, 0}, "steward is in no creature file; the save file ws_animals0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutSlot(second);
        WriteRootFile(c.file, c.bytes.value_or(first.files.at(c.file)));
        RemoveRecords();
        engine::Debug::Capture log;
        EXPECT_FALSE(LoadAgain());
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, c.said));
    }
}

// A record that starts anew because its file is missing and no record tells that the last save
// wrote it is said once at warning level, naming the file, and kept for the run's output; the files
// that a server save leaves out are told too when no record is left. With the records, a file that
// the last commit did not write starts anew without a word.
TEST_F(WorldLoadDamageTest, ARecordThatStartsAnewIsToldOnceAndKeptForTheRunsOutput)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    const Slot slot = TakeSlot();
    PutSlot(slot);
    RemoveRecords();
    std::filesystem::remove(Root() / "sv1_ws_weather_org");
    std::filesystem::remove(Root() / "sv1_ws_telop_org");
    WorldData::TakeLoadNotices();
    {
        engine::Debug::Capture log;
        ASSERT_TRUE(LoadAgain());
        size_t told = 0;
        for (const engine::Debug::Entry& entry : log.Entries()) {
            told += entry.text.find("ws_weather") != std::string::npos ? 1 : 0;
        }
        EXPECT_FALSE(log.Contains(engine::Debug::Level::Error, "world load"));
        EXPECT_EQ(told, 1u);
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "the save file ws_weather is missing; what it held (the weathers) starts anew"));
        const std::vector<std::string> notices = WorldData::TakeLoadNotices();
        ASSERT_EQ(notices.size(), 3u);
        EXPECT_NE(notices[0].find("ws_telop"), std::string::npos);
        EXPECT_NE(notices[1].find("ws_weather"), std::string::npos);
        EXPECT_EQ(notices[2], "the slot sv1_ is loaded without records");
        EXPECT_TRUE(WorldData::TakeLoadNotices().empty()) << "taken once";
    }
    // Records that do not name the weather file, as a restore from a server copy (which holds none)
    // leaves them: it starts anew without a word.
    PutSlot(slot);
    std::filesystem::remove(Root() / "sv1_slot_record");
    engine::PlayerPrefs::DeleteKey("ws_weather");
    std::filesystem::remove(Root() / "sv1_ws_weather_org");
    engine::Debug::Capture log;
    ASSERT_TRUE(LoadAgain());
    EXPECT_FALSE(log.Contains(engine::Debug::Level::Warning, "ws_weather"));
    EXPECT_TRUE(WorldData::TakeLoadNotices().empty());
}

// A slot without either record (an older build's, or both lost) loads as before, but says so: a
// warning names the slot as unguarded and each file read from a compressed copy though the last save
// was a local one (the copy of a lost plain file), and the run's load line says it loaded without
// records.
TEST_F(WorldLoadDamageTest, ASlotWithoutRecordsLoadsSayingSoAndNamingEachOlderCopyRead)
{
    MakeKingdom();
    ASSERT_TRUE(ServerSave());
    WorldData::OnChangedSaveFolder();
    ASSERT_TRUE(WorldData::Save());
    const Slot slot = TakeSlot();
    ASSERT_TRUE(slot.files.contains("sv1_ws_info")) << "the older compressed twin";
    for (const bool plainLost : {false, true}) {
        SCOPED_TRACE(plainLost ? "the plain ws_info lost" : "every plain file there");
        PutSlot(slot);
        RemoveRecords();
        if (plainLost) {
            std::filesystem::remove(Root() / "sv1_ws_info_org");
        }
        WorldData::TakeLoadNotices();
        engine::Debug::Capture log;
        ASSERT_TRUE(LoadAgain());
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "the slot sv1_ is unguarded: neither its record file sv1_slot_record"));
        EXPECT_EQ(log.Contains(engine::Debug::Level::Warning, "as no plain file of them is there: ws_info"), plainLost);
        const std::vector<std::string> notices = WorldData::TakeLoadNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], plainLost ? "the slot sv1_ is loaded without records (compressed copies read, which may be older: ws_info)"
                                        : "the slot sv1_ is loaded without records");
    }
    // With the records the same slot loads without a word of them.
    PutSlot(slot);
    WorldData::TakeLoadNotices();
    engine::Debug::Capture log;
    ASSERT_TRUE(LoadAgain());
    EXPECT_FALSE(log.Contains(engine::Debug::Level::Warning, "unguarded"));
    EXPECT_TRUE(WorldData::TakeLoadNotices().empty());
}

// Where the slot's record file and the preferences' records disagree, the one that every file of the
// slot matches guards the load and the other is named in a warning: an earlier save's record file put
// back beside the last save's files, or an earlier save's preferences. Where neither matches every
// file (both older than the files, or each holding only some of them) the slot is refused as before,
// naming the file; never do some files pass by one record and others by the other.
TEST_F(WorldLoadDamageTest, WhereTheTwoRecordsDisagreeTheOneThatEveryFileMatchesGuardsTheLoad)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    const Slot first = TakeSlot();
    testing::AddKingdomCitizen("Ines", 22, Sex::Female);
    ASSERT_TRUE(WorldData::Save());
    const Slot second = TakeSlot();
    testing::AddKingdomCitizen("Jon", 24, Sex::Male);
    ASSERT_TRUE(WorldData::Save());
    const Slot third = TakeSlot();
    ASSERT_NE(first.files.at("sv1_slot_record"), third.files.at("sv1_slot_record"));
    ASSERT_NE(second.files.at("sv1_ws_profiles_org"), third.files.at("sv1_ws_profiles_org"));
    ASSERT_NE(second.files.at("sv1_ws_familys_org"), third.files.at("sv1_ws_familys_org"));

    const std::string notItsOwn = "is refused: it is not the file the last save wrote";
    const struct Case {
        const char* what;
        const Slot* recordFile;  // the save whose record file is in the slot
        const Slot* preferences; // the save whose records the preferences hold
        const char* fromSecond;  // a file of the second save in place of the third's, or none
        bool loads;
        engine::Debug::Level level;
        std::string said;
    } cases[] = {
        {"an older record file put back", &first, &third, nullptr, true, engine::Debug::Level::Warning,
         "the slot's record file sv1_slot_record is older than the slot's last save or damaged"},
        {"older preferences put back", &third, &first, nullptr, true, engine::Debug::Level::Warning,
         "the records of the slot sv1_ in the preferences are older than its last save or damaged"},
        {"both records older than the files", &first, &second, nullptr, false, engine::Debug::Level::Error, notItsOwn},
        {"each record matching only some files", &third, &second, "sv1_ws_profiles_org", false, engine::Debug::Level::Error, notItsOwn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutSlot(third);
        WriteRootFile("sv1_slot_record", c.recordFile->files.at("sv1_slot_record"));
        for (const auto& [key, record] : c.preferences->records) {
            engine::PlayerPrefs::SetString(key, record);
        }
        if (c.fromSecond) {
            WriteRootFile(c.fromSecond, second.files.at(c.fromSecond));
        }
        engine::Debug::Capture log;
        ASSERT_EQ(LoadAgain(), c.loads);
        EXPECT_TRUE(log.Contains(c.level, c.said)) << [&log] {
            std::string told;
            for (const engine::Debug::Entry& entry : log.Entries()) {
                told += "\n" + entry.text;
            }
            return told;
        }();
        if (c.loads) {
            EXPECT_FALSE(log.Contains(engine::Debug::Level::Error, "world load")) << "nothing is refused";
            EXPECT_EQ(WorldData::GetHumansFromName("Jon").size(), 1u) << "the last save is what loads";
            EXPECT_EQ(WorldData::Companys()->dictHumansData.size(), citizens.size() + 2);
        } else {
            EXPECT_TRUE(WorldData::DictAnimals().empty());
        }
    }
    // With both records of the last save the slot loads without a word of them.
    PutSlot(third);
    engine::Debug::Capture log;
    ASSERT_TRUE(LoadAgain());
    EXPECT_FALSE(log.Contains(engine::Debug::Level::Warning, "older than"));
}

// A quick save put back into a slot whose last commit was a full save (which deleted that quick save
// and dropped its records) is no file of the last save: plain or compressed, with both records, with
// the record file alone or with the preferences alone, the load passes it over with a warning naming
// it, the full save loads, and the save after the load writes the same world files as after a load of
// the slot without it, and deletes the file. Passed over, it is not even opened: a FIFO there is
// named as well and refuses nothing. A quick save that the last commit wrote is laid over the full
// save as before, and so is one in a slot without records, where nothing tells it apart.
TEST_F(WorldLoadDamageTest, AQuickSaveThatTheLastSaveDidNotLeaveIsPassedOverNamingIt)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    player->SetMoney(777);
    ASSERT_TRUE(WorldData::SavePC(true, false));
    const Slot quick = TakeSlot();
    ASSERT_TRUE(quick.files.contains("sv1_pc_autosave_d_org"));
    ASSERT_FALSE(quick.records.at("pc_autosave_d").empty());
    const Bytes olderQuickSave = quick.files.at("sv1_pc_autosave_d_org");
    player->SetMoney(900);
    ASSERT_TRUE(WorldData::Save());
    const Slot full = TakeSlot();
    ASSERT_FALSE(full.files.contains("sv1_pc_autosave_d_org"));
    ASSERT_TRUE(full.records.at("pc_autosave_d").empty());
    ASSERT_FALSE(FileSystem::ReadSlotRecords().files.contains("pc_autosave_d"));

    // The slot's world files, and the names of those that differ between two sets.
    const auto worldOf = [](const Slot& slot) {
        Files world;
        for (const auto& [name, bytes] : slot.files) {
            if (name.starts_with("sv1_ws_")) {
                world[name] = bytes;
            }
        }
        return world;
    };
    const auto differing = [](const Files& one, const Files& other) {
        std::set<std::string> names;
        for (const auto* files : {&one, &other}) {
            for (const auto& [name, bytes] : *files) {
                if (!one.contains(name) || !other.contains(name) || one.at(name) != other.at(name)) {
                    names.insert(name);
                }
            }
        }
        return names;
    };
    // The world files that a load of the slot as it lies and a save after it leave.
    const auto loadAndSave = [&] {
        engine::Random::InitState(Seed);
        EXPECT_TRUE(LoadAgain());
        EXPECT_TRUE(WorldData::Save());
        return worldOf(TakeSlot());
    };
    PutSlot(full);
    const Files lastSaved = loadAndSave();
    PutSlot(full);
    ASSERT_EQ(differing(loadAndSave(), lastSaved), std::set<std::string>{}) << "a second load and save writes the same files";

    enum class Records { Both, RecordFileOnly, PreferencesOnly, None };
    const struct Case {
        const char* what;
        const Slot* slot;
        const char* putBack; // the quick save's bytes put back under this name, or none
        bool fifo;           // a FIFO at that name instead
        Records records;
        int32_t money;       // the player's after the load
        bool passedOver;
    } cases[] = {
        {"the quick save of the last commit", &quick, nullptr, false, Records::Both, 777, false},
        {"the older quick save put back", &full, "sv1_pc_autosave_d_org", false, Records::Both, 900, true},
        {"the older quick save put back compressed", &full, "sv1_pc_autosave_d", false, Records::Both, 900, true},
        {"put back, the preferences lost", &full, "sv1_pc_autosave_d_org", false, Records::RecordFileOnly, 900, true},
        {"put back compressed, the record file lost", &full, "sv1_pc_autosave_d", false, Records::PreferencesOnly, 900, true},
        {"a FIFO at the quick save's name", &full, "sv1_pc_autosave_d_org", true, Records::Both, 900, true},
        {"put back into a slot without records", &full, "sv1_pc_autosave_d_org", false, Records::None, 777, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutSlot(*c.slot);
        if (c.fifo) {
            ASSERT_EQ(::mkfifo((Root() / c.putBack).c_str(), 0644), 0);
        } else if (c.putBack) {
            const std::string name = c.putBack;
            WriteRootFile(name, name.ends_with("_org") ? olderQuickSave : engine::Zlib::Compress(olderQuickSave));
        }
        switch (c.records) {
        case Records::Both:
            break;
        case Records::RecordFileOnly:
            engine::PlayerPrefs::DeleteAll();
            break;
        case Records::PreferencesOnly:
            std::filesystem::remove(Root() / "sv1_slot_record");
            break;
        case Records::None:
            RemoveRecords();
            break;
        }
        engine::Debug::Capture log;
        engine::Random::InitState(Seed);
        ASSERT_TRUE(LoadAgain());
        EXPECT_FALSE(log.Contains(engine::Debug::Level::Error, "world load"));
        ASSERT_NE(WorldData::PlayerData(), nullptr);
        EXPECT_EQ(WorldData::PlayerData()->Money(), c.money);
        EXPECT_EQ(log.Contains(engine::Debug::Level::Warning, "is not a file of the slot's last save; it is passed over"),
                  c.passedOver);
        EXPECT_EQ(log.Contains(engine::Debug::Level::Warning,
                               "the save file pc_autosave_d ('" + (Root() / (c.putBack ? c.putBack : "")).string() + "')"),
                  c.passedOver);
        EXPECT_EQ(log.Contains(engine::Debug::Level::Warning, "is unguarded"), c.records == Records::None);
        if (!c.passedOver) {
            continue;
        }
        // The next commit deletes it, as a full save deletes any quick save, and writes what the last
        // save's own load and save write.
        ASSERT_TRUE(WorldData::Save());
        const Slot saved = TakeSlot();
        EXPECT_FALSE(saved.files.contains(c.putBack));
        EXPECT_EQ(differing(worldOf(saved), lastSaved), std::set<std::string>{});
    }
}

// Counts the opens of each file of a folder while it lives, as the kernel reports them: every open by
// any code of the process, whatever reads the file.
class OpenCounter {
public:
    explicit OpenCounter(const std::filesystem::path& folder) : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd, 0);
        EXPECT_GE(::inotify_add_watch(fd, folder.c_str(), IN_OPEN), 0);
    }
    ~OpenCounter() { ::close(fd); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // The opens of each file (by name) since the last call.
    std::map<std::string, int> Take() const
    {
        std::map<std::string, int> opens;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got = 0; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                EXPECT_EQ(event->mask & IN_Q_OVERFLOW, 0u) << "opens were lost";
                if (event->len > 0) {
                    ++opens[event->name];
                }
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opens;
    }

private:
    int fd;
};

// One load opens each file of the slot that it reads once: the record file, the version file, every
// world file and the quick save, in the plain form where there is one (its older compressed twin is
// not opened) and else the compressed one; in a slot of a local save beside an earlier server save's
// twins, and in a slot of a server save.
TEST_F(WorldLoadDamageTest, ALoadOpensEachFileOfTheSlotOnce)
{
    MakeKingdom();
    Slot zipped;
    Slot plain;
    ASSERT_NO_FATAL_FAILURE(ServerThenLocalSave(zipped, plain));
    ASSERT_TRUE(plain.files.contains("sv1_ws_info") && plain.files.contains("sv1_pc_autosave_d_org"));

    for (const auto& [form, slot] : {std::pair<const char*, const Slot*>{"plain", &plain}, {"compressed", &zipped}}) {
        SCOPED_TRACE(form);
        PutSlot(*slot);
        std::map<std::string, int> expected{{"sv1_slot_record", 1}};
        std::vector<std::string> names = WorldData::GetSaveFileNames(false);
        names.emplace_back("pc_autosave_d");
        for (const std::string& name : names) {
            const std::string stored = "sv1_" + name;
            if (slot->files.contains(stored + "_org")) {
                expected[stored + "_org"] = 1;
            } else if (slot->files.contains(stored)) {
                expected[stored] = 1;
            }
        }
        WorldData::Reset();
        SaveManager::Reset();
        const OpenCounter opens(Root());
        ASSERT_TRUE(WorldData::Load(false));
        EXPECT_EQ(opens.Take(), expected);
    }
}

} // namespace
} // namespace kingdom
