// Tests of the world save: the committed file set, the skip rule, a failing step, the creature split, the quick save and the server copy with its restore.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/resources/LanguageSettings.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "battle/BattleData.h"
#include "battle/BattleMember.h"
#include "battle/MatchData.h"
#include "battle/PartyManager.h"
#include "economy/DropData.h"
#include "economy/FarmData.h"
#include "economy/IncubatorData.h"
#include "economy/GardenData.h"
#include "platform/codec/Base64.h"
#include "people/kinds/DragonData.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyTraveler.h"
#include "talk/TelopData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/GamePoint.h"
#include "world/AchievementData.h"
#include "ui/framework/TutorialData.h"
#include "world/HistoryData.h"
#include "world/save/SaveInfo.h"
#include "world/calendar/WeddingData.h"
#include "world/calendar/WeatherData.h"

namespace kingdom::world_data_save_test {
namespace {

using Sex = ProfileData::SexCode;
using Files = std::map<std::string, std::vector<uint8_t>>;

class WorldSaveTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20240613);
    }

    void TearDown() override
    {
        SaveManager::SetIsServerSave(false);
        WeatherData::ResetResource();
        RecordFileFixture::TearDown();
    }

    int32_t Today() { return WorldData::SaveData()->Today()->Value(); }

    std::shared_ptr<HumanData> AddCitizen(const std::string& name, uint8_t age, Sex sex, uint32_t familyId = 0)
    {
        return testing::AddKingdomCitizen(name, age, sex, familyId);
    }

    // A player, a neighbour and a mofu.
    void MakeKingdom()
    {
        player = AddCitizen("Alan", 20, Sex::Male);
        AddCitizen("Dora", 20, Sex::Female);
        AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
        WorldData::AddAnimal(AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get()));
        HumanData::SetPlayerId(player->ManId());
    }

    // Every file of the save root whose name starts with the prefix, by name without it.
    Files SlotFiles(const std::string& prefix = "sv1_") const
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            const std::string name = entry.path().filename().string();
            // The recently obtained list and the records of the last commit keep files of their own
            // beside the world's files.
            if (entry.is_regular_file() && name.rfind(prefix, 0) == 0 && name != prefix + "sys_obtained" &&
                name != prefix + std::string(FileSystem::slotRecordName)) {
                files[name.substr(prefix.size())] = ReadRootFile(name);
            }
        }
        return files;
    }

    void RemoveSlotFiles() const
    {
        for (const auto& [name, bytes] : SlotFiles()) {
            std::filesystem::remove(Root() / ("sv1_" + name));
        }
        std::filesystem::remove(Root() / ("sv1_" + std::string(FileSystem::slotRecordName)));
    }

    // Runs the full table the way the server save procedure does, compressed.
    static bool ServerSave()
    {
        SaveManager::SetIsServerSave(true);
        bool result = true;
        WorldData::SaveProcInitialyze(true);
        for (int32_t step = 0; step < 23 && result; ++step) {
            result = WorldData::SaveProcFunc(step);
        }
        WorldData::SaveProcFinalyze(true, result);
        SaveManager::SetIsServerSave(false);
        return result && WorldData::IsLastCommitDone();
    }

    static std::set<std::string> PlainNames(const std::vector<std::string>& names)
    {
        std::set<std::string> out;
        for (const std::string& name : names) {
            out.insert(name + "_org");
        }
        return out;
    }

    static std::set<std::string> Keys(const Files& files)
    {
        std::set<std::string> out;
        for (const auto& entry : files) {
            out.insert(entry.first);
        }
        return out;
    }

    // A dropped item on the fountain square.
    static void AddDrop()
    {
        const GamePoint point(AreaName::area_fountainpark, {1.0f, 0.0f, 0.0f}, {});
        ASSERT_NE(WorldData::DropData()->Drop(nullptr, &point, 5101, DropData::Kind::Normal), nullptr);
    }

    std::shared_ptr<HumanData> player;
};

// What a save and load must keep: each citizen with its profile's name and household, and each
// household's members by slot.
std::map<uint32_t, std::string> KingdomPicture()
{
    std::map<uint32_t, std::string> picture;
    for (const auto& entry : WorldData::DictAnimals()) {
        if (const HumanData* man = entry.second->GetHuman()) {
            const auto& prof = man->Profile();
            picture[man->ManId()] = prof ? prof->Name() + " of " + std::to_string(prof->CurrentFamilyId()) : "no profile";
        }
    }
    for (const auto& family : WorldData::ListFamilys()) {
        std::string members = family->Name() + ":";
        if (family->DicPersons()) {
            for (const auto& [slot, person] : *family->DicPersons()) {
                members += " " + std::to_string(static_cast<int>(slot)) + "=" + std::to_string(person);
            }
        }
        picture[0x80000000u + family->FamilyId()] = members;
    }
    return picture;
}

TEST_F(WorldSaveTest, ThreeSaveLoadRoundsKeepEveryCitizenProfileAndHousehold)
{
    const std::vector<std::pair<std::string, std::function<void()>>> kingdoms{
        {"the small kingdom", [] { testing::MakeSmallKingdom(20240615); }},
        {"the benchmark's kingdom", [] { testing::MakeFamilyKingdom(40, 4711); }},
        // A citizen left without a household (one that could not be founded, say) is given one.
        {"a citizen without a household", [] {
             testing::MakeSmallKingdom(20240616);
             testing::AddKingdomCitizen("Wanda", 20, Sex::Female)->Profile()->SetNewPerson(0);
         }}};
    for (const auto& [what, make] : kingdoms) {
        SCOPED_TRACE(what);
        WorldData::Reset();
        make();
        const size_t citizens = WorldData::Companys()->dictHumansData.size();
        ASSERT_TRUE(WorldData::Save());
        const auto picture = KingdomPicture(); // after the save's own repairs
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            WorldData::Reset();
            SaveManager::Reset();
            ASSERT_TRUE(WorldData::Load(false));
            EXPECT_EQ(KingdomPicture(), picture);
            EXPECT_EQ(WorldData::Companys()->dictHumansData.size(), citizens);
            for (const auto& [id, text] : picture) {
                EXPECT_EQ(text.find("no profile"), std::string::npos) << id;
                EXPECT_EQ(text.find(" of 0"), std::string::npos) << id;
            }
            ASSERT_TRUE(WorldData::Save());
        }
        RemoveSlotFiles();
    }
}

TEST_F(WorldSaveTest, TheFirstSaveCommitsEveryWorldFileAsPlainFiles)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    EXPECT_TRUE(WorldData::IsAlreadySaved());
    EXPECT_FALSE(WorldData::IsDisableSimpleSavePC());

    const Files files = SlotFiles();
    EXPECT_EQ(Keys(files), PlainNames(WorldData::GetSaveFileNames(false)));
    EXPECT_TRUE(SlotFiles("tmp_").empty());
    const std::vector<uint8_t>& version = files.at("ws_version_org");
    EXPECT_EQ(std::string(version.begin(), version.end()), "save201912240");
    for (const auto& [name, bytes] : files) {
        EXPECT_FALSE(bytes.empty()) << name;
    }

    // The committed set is what the world load reads back (the load tops the mofus up).
    const auto beingsBesidesMofus = [] {
        return std::count_if(WorldData::DictAnimals().begin(), WorldData::DictAnimals().end(),
                             [](const auto& entry) { return !entry.second->IsMofu(); });
    };
    const auto beings = beingsBesidesMofus();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_EQ(beingsBesidesMofus(), beings);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
}

// A monster deleted from the world waits in the stock: the creature file keeps it and every being after it.
TEST_F(WorldSaveTest, ADeletedMonsterIsSavedInTheStockBesideTheOtherCreatures)
{
    MakeKingdom();
    const GameDate* today = WorldData::SaveData()->Today().get();
    auto monster = AnimalData::Create<MonsterData>(today);
    WorldData::AddAnimal(monster);
    auto lada = AnimalData::Create<LadaData>(today, AreaName::area_ranch2);
    WorldData::AddAnimal(lada);
    auto steward = AnimalData::Create<StewardData>(today, AreaName::area_tavern1);
    WorldData::AddAnimal(steward);
    ASSERT_TRUE(WorldData::DeleteHuman(monster->AnimalId()));
    ASSERT_TRUE(WorldData::SaveData()->IsStockedMonster(monster->AnimalId()));
    std::vector<uint32_t> ids;
    for (const auto& [id, mob] : WorldData::DictAnimals()) {
        ids.push_back(id);
    }

    ASSERT_TRUE(WorldData::Save());
    WorldData::Reset();
    SaveManager::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    for (const uint32_t id : ids) {
        EXPECT_NE(WorldData::FindAnimal(id), nullptr) << id;
    }
    EXPECT_NE(WorldData::FindAnimal(steward->AnimalId())->GetSteward(), nullptr);
    EXPECT_EQ(WorldData::FindAnimal(monster->AnimalId()), nullptr);
    ASSERT_TRUE(WorldData::SaveData()->StockMonsters());
    ASSERT_EQ(WorldData::SaveData()->StockMonsters()->size(), 1u);
    const std::shared_ptr<MonsterData> stocked = WorldData::SaveData()->StockMonsters()->front();
    EXPECT_EQ(stocked->AnimalId(), monster->AnimalId());
    EXPECT_EQ(MonsterData::GetNewMonster(0, WorldData::SaveData()->Today().get(), nullptr), stocked);
}

// The dragon parked as an arena opponent is saved with the opponent's strength; the load restores its own.
TEST_F(WorldSaveTest, TheLoadRestoresTheParkedDragon)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::SaveData()->CreateDragon());
    std::shared_ptr<DragonData> dragon = WorldData::SaveData()->DragonData();
    AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Spirit, AnimalData::Param(180, 190, 12, 3, 4));
    const std::array<AnimalData::Param, 3> own = dragon->GetParams();
    ASSERT_TRUE(DragonData::PushDragon());
    AnimalDataTestAccess::SetParam(*dragon, AnimalData::ParamCode::Spirit, AnimalData::Param(20, 0, 0, 0, 0));
    ASSERT_TRUE(WorldData::Save());

    for (int load = 0; load < 2; ++load) {
        WorldData::Reset();
        SaveManager::Reset();
        ASSERT_TRUE(WorldData::Load(false));
        dragon = WorldData::SaveData()->DragonData();
        ASSERT_NE(dragon, nullptr);
        EXPECT_EQ(dragon->GetParams(), own) << load;
        EXPECT_FALSE(dragon->IsEnemyPvP()) << load;
        if (load == 0) {
            ASSERT_TRUE(WorldData::Save());
        }
    }
}

TEST_F(WorldSaveTest, WithNothingChangedASaveWritesNothingAndDropsTheQuickSave)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    RemoveSlotFiles();
    WriteRootFile("sv1_pc_autosave_d_org", {1, 2, 3});
    ASSERT_FALSE(WorldData::IsNeedSave());

    EXPECT_TRUE(WorldData::saveBlock(WorldData::FunctionsSaveProc()));
    EXPECT_EQ(SlotFiles().size(), 1u); // saveBlock leaves the quick save alone
    EXPECT_TRUE(WorldData::Save());
    EXPECT_TRUE(SlotFiles().empty());
}

// Each change mark against a complete slot: exactly that record's files are written again.
TEST_F(WorldSaveTest, OnlyTheChangedRecordsAreWrittenAgain)
{
    MakeKingdom();
    WorldData::InitializeGarden();
    std::shared_ptr<FamilyData> family = FamilyData::Create(player->ManId(), "Stone", AreaName::area_castletown_1_1_1F);
    ASSERT_NE(family, nullptr);
    WorldData::ListFamilys().push_back(family);
    struct Case {
        const char* what;
        std::function<void()> change;
        std::set<std::string> files;
    };
    const std::vector<Case> cases{
        {"progress record", [] { WorldData::SaveData()->SetIsChanged(true); }, {"ws_info"}},
        {"profiles", [this] { ASSERT_TRUE(player->Profile()->ChangeSex(Sex::Female)); }, {"ws_profiles"}},
        {"households", [&] { family->SetName("Reed"); }, {"ws_familys", "ws_delete"}},
        {"free houses", [] { WorldData::SetChangeFreeHouse(true); }, {"ws_freehouse"}},
        {"beings",
         [] { AnimalData::MarkChanged(); },
         {"ws_animals0", "ws_animals1", "ws_animals2", "ws_animals3", "ws_animals4", "ws_animals5"}},
        {"active list", [] { WorldData::SetChangeActiveList(true); }, {"ws_actives"}},
        {"weather", [] { WorldData::SetChangedWeather(true); }, {"ws_weather"}},
        {"garden plots", [] { GardenData::ChangeOwner(); }, {"ws_farms"}},
        {"wedding calendar", [] { WorldData::WeddingSchedules()->SetIsChanged(true); }, {"ws_wedding"}},
        {"dungeon parties", [] { WorldData::DungeonPartys()->SetIsChanged(true); }, {"ws_party"}},
        {"achievements", [] { WorldData::Achievement()->SetIsChanged(true); }, {"ws_achievement"}},
        {"chronicle", [] { WorldData::History()->SetIsChanged(true); }, {"ws_history"}},
        {"news ticker", [] { WorldData::TelopMessages()->EnableTelop(); }, {"ws_telop"}},
        {"institutions", [] { WorldData::Companys()->Traveler->SetIsChanged(true); }, {"ws_companys"}},
        {"farms", [] { WorldData::FarmDatas()->SetIsChanged(true); }, {"ws_farms"}},
        {"battles", [] { BattleData::SetIsChanged(true); }, {"ws_battle"}},
        {"tutorials", [] { WorldData::TutorialInfo()->SetIsChanged(true); }, {"ws_tutorial"}},
        {"drops", [] { AddDrop(); }, {"ws_drops"}},
    };
    ASSERT_TRUE(WorldData::Save());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveSlotFiles();
        ASSERT_FALSE(WorldData::IsNeedSave());
        c.change();
        ASSERT_TRUE(WorldData::IsNeedSave());
        ASSERT_TRUE(WorldData::Save());
        std::set<std::string> expected;
        for (const std::string& name : c.files) {
            expected.insert(name + "_org");
        }
        EXPECT_EQ(Keys(SlotFiles()), expected);
        EXPECT_FALSE(WorldData::IsNeedSave());
    }

    // A new slot (or a load) forgets that the slot is complete: every file is written again.
    RemoveSlotFiles();
    WorldData::OnChangedSaveFolder();
    ASSERT_TRUE(WorldData::Save());
    EXPECT_EQ(Keys(SlotFiles()), PlainNames(WorldData::GetSaveFileNames(false)));
}

// The ticker's lines survive a save and load; a world saved with the ticker off loads it off.
TEST_F(WorldSaveTest, TheNewsTickerKeepsItsLines)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    WorldData::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_NE(WorldData::TelopMessages(), nullptr);
    EXPECT_FALSE(WorldData::TelopMessages()->IsEnable());

    WorldData::TelopMessages()->EnableTelop();
    ASSERT_TRUE(WorldData::TelopMessages()->Append("Ann and Abe were married."));
    ASSERT_TRUE(WorldData::TelopMessages()->Append("A wedding moved."));
    ASSERT_TRUE(WorldData::Save());
    EXPECT_FALSE(WorldData::TelopMessages()->IsChanged());
    WorldData::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_FALSE(WorldData::TelopMessages()->IsChanged());
    EXPECT_EQ(WorldData::TelopMessages()->Count(), 2);
    EXPECT_EQ(WorldData::TelopMessages()->GetMessage(), "Ann and Abe were married.");

    // The ticker's file lost since the save that wrote it: the slot is refused, naming it.
    std::filesystem::remove(Root() / "sv1_ws_telop_org");
    {
        engine::Debug::Capture log;
        EXPECT_FALSE(WorldData::Load(false));
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "ws_telop is refused: it is missing"));
    }
    // A slot of an earlier build without its ticker file (records without check values, no record
    // file beside it): the loaded world gets a new ticker that is off.
    std::filesystem::remove(Root() / ("sv1_" + std::string(FileSystem::slotRecordName)));
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        const std::string record = engine::PlayerPrefs::GetString(name);
        engine::PlayerPrefs::SetString(name, record.substr(0, record.rfind(',')));
    }
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_FALSE(WorldData::TelopMessages()->IsEnable());
    EXPECT_FALSE(WorldData::TelopMessages()->IsChanged());
}

// The finished tutorials are written when they changed and come back with the world.
TEST_F(WorldSaveTest, TheFinishedTutorialsComeBack)
{
    MakeKingdom();
    ASSERT_NE(WorldData::TutorialInfo(), nullptr);
    EXPECT_TRUE(WorldData::TutorialInfo()->IsChanged()) << "a new world's record";
    ASSERT_TRUE(WorldData::Save());
    EXPECT_FALSE(WorldData::TutorialInfo()->IsChanged());
    EXPECT_EQ(ReadRootFile("sv1_ws_tutorial_org"), (std::vector<uint8_t>{0, 0}));

    SaveManagerTestAccess::OpenRead({2, 0, 23, 0, 15, 0});
    std::shared_ptr<TutorialData> record = TutorialData::Load5792();
    SaveManager::Reset();
    record->SetIsChanged(true);
    WorldData::SetTutorialInfo(record);
    ASSERT_TRUE(WorldData::Save());
    EXPECT_FALSE(record->IsChanged());
    EXPECT_EQ(ReadRootFile("sv1_ws_tutorial_org"), (std::vector<uint8_t>{2, 0, 23, 0, 15, 0}));
    WorldData::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_NE(WorldData::TutorialInfo(), nullptr);
    EXPECT_NE(WorldData::TutorialInfo(), record);
    EXPECT_FALSE(WorldData::TutorialInfo()->IsChanged());
    EXPECT_EQ(WorldData::TutorialInfo()->Finished(),
              (std::vector<TutorialData::ID>{TutorialData::ID::ClearWood, TutorialData::ID::Trap1st}));
}

// A battle in progress when the world is saved comes back with the same fighters and numbers.
TEST_F(WorldSaveTest, AWorldSavedMidBattleReloadsTheSameFighters)
{
    MakeKingdom();
    auto battle = WorldData::CreateBattle(MatchData::Group::KnightT, AreaName::area_port1, std::nullopt);
    const auto dora = WorldData::GetHumansFromName("Dora").front();
    battle->AddMember(player->AnimalId(), 120, 150, 0, 0, 10, 20, 30, 0);
    battle->AddMember(dora->AnimalId(), 80, 150, 0, 0, 30, 20, 10, 4);
    battle->NextTurn();
    ASSERT_TRUE(WorldData::Save());
    const uint32_t id = battle->BattleId();
    battle.reset();
    WorldData::Reset();
    SaveManager::Reset();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_EQ(WorldData::ListBattles().size(), 1u);
    const auto back = WorldData::FindBattle(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Turn(), 1);
    ASSERT_EQ(back->MembersCount(), 2);
    EXPECT_EQ(back->Members()[0]->Who(), player->AnimalId());
    EXPECT_EQ(back->Members()[0]->NowHP(), 120);
    EXPECT_EQ(back->Members()[1]->Who(), dora->AnimalId());
    EXPECT_EQ(back->Members()[1]->GetLocation(), 4);
    EXPECT_EQ(WorldData::ScanBattleByAnimalID(dora->AnimalId()), back);
    EXPECT_FALSE(BattleData::IsChanged());
}

TEST_F(WorldSaveTest, AFailingStepLeavesTheSlotAsItWasAndKeepsTheMarks)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save());
    WriteRootFile("sv1_pc_autosave_d_org", {1, 2, 3});
    const Files before = SlotFiles();

    WorldData::SaveData()->SetIsChanged(true);
    AnimalData::MarkChanged();
    WorldData::SetChangedWeather(true);
    // The temporary name of the household file is taken by a folder: step Familys cannot write.
    WorldData::ListFamilys().push_back(FamilyData::Create(player->ManId(), "Stone", AreaName::area_castletown_1_1_1F));
    std::filesystem::create_directory(Root() / "tmp_ws_familys_org");
    ASSERT_TRUE(FamilyData::IsChanged());

    EXPECT_FALSE(WorldData::Save());
    EXPECT_EQ(SlotFiles(), before);
    EXPECT_TRUE(WorldData::SaveData()->IsChanged());
    EXPECT_TRUE(AnimalData::IsChanged());
    EXPECT_TRUE(WorldData::IsChangedWeather());
    EXPECT_TRUE(FamilyData::IsChanged());
    for (const auto& [name, bytes] : SlotFiles("tmp_")) {
        ADD_FAILURE() << "left over: tmp_" << name;
    }

    // Once the step can write again, the next save commits every marked record.
    std::filesystem::remove(Root() / "tmp_ws_familys_org");
    RemoveSlotFiles();
    ASSERT_TRUE(WorldData::Save());
    const std::set<std::string> names = Keys(SlotFiles());
    for (const char* name : {"ws_info_org", "ws_familys_org", "ws_delete_org", "ws_animals0_org", "ws_animals1_org",
                             "ws_animals2_org", "ws_animals3_org", "ws_animals4_org", "ws_animals5_org",
                             "ws_weather_org"}) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    for (const char* name : {"ws_version_org", "ws_companys_org", "ws_freehouse_org", "ws_actives_org",
                             "pc_autosave_d_org"}) {
        EXPECT_FALSE(names.contains(name)) << name;
    }
}

// A record written by a step before the one that fails keeps its mark: the slot does not hold it
// yet, and the next save that commits writes it.
TEST_F(WorldSaveTest, ARecordWrittenBeforeAFailingStepIsWrittenByTheNextCommittedSave)
{
    MakeKingdom();
    WorldData::InitializeDrops(); // the drop table and the incubators of a new game
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<bool()> marked;
        const char* file;
    };
    const std::vector<Case> cases{
        {"a drop added", [] { AddDrop(); }, [] { return WorldData::DropData()->IsChanged(); }, "ws_drops_org"},
        {"an incubator changed", [] { WorldData::IncubatorDatas()->SetChangeFlag(); },
         [] { return WorldData::IncubatorDatas()->IsChange(); }, "ws_drops_org"},
        {"a battle saved",
         [] { WorldData::CreateBattle(MatchData::Group::KnightT, AreaName::area_port1, std::nullopt); },
         [] { return BattleData::IsChanged(); }, "ws_battle_org"},
    };
    ASSERT_TRUE(WorldData::Save());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(WorldData::IsNeedSave());
        const Files before = SlotFiles();
        c.change();
        ASSERT_TRUE(c.marked());
        WorldData::Achievement()->SetIsChanged(true);
        // The Achievement step, after the drops and the battles, cannot write its file.
        std::filesystem::create_directory(Root() / "tmp_ws_achievement_org");

        EXPECT_FALSE(WorldData::Save());
        EXPECT_EQ(SlotFiles(), before);
        EXPECT_TRUE(c.marked());
        EXPECT_TRUE(WorldData::Achievement()->IsChanged());
        EXPECT_TRUE(WorldData::IsNeedSave());

        std::filesystem::remove(Root() / "tmp_ws_achievement_org");
        RemoveSlotFiles();
        ASSERT_TRUE(WorldData::Save());
        EXPECT_EQ(Keys(SlotFiles()), (std::set<std::string>{c.file, "ws_achievement_org"}));
        EXPECT_FALSE(c.marked());
        EXPECT_FALSE(WorldData::IsNeedSave());
    }
}

// The quick save leaves the creature files out but writes the institutions: after a change of
// the institutions (a knight joined, say) the player's save is a full one.
TEST_F(WorldSaveTest, APlayersSaveAfterAChangeOfTheInstitutionsIsAFullSave)
{
    MakeKingdom();
    WorldData::SaveData()->Today()->Set(Today() + 16, 0);
    ASSERT_TRUE(WorldData::Save());
    const std::set<std::string> creatureFiles{"ws_animals0_org", "ws_animals1_org", "ws_animals2_org",
                                              "ws_animals3_org", "ws_animals4_org", "ws_animals5_org"};

    // The neighbour joins the knights: her record and the institutions change together.
    const std::shared_ptr<HumanData> dora = WorldData::GetHumansFromName("Dora").front();
    dora->SetCompany(HumanData::Group::Knight);
    AnimalData::MarkChanged();
    WorldData::Companys()->Knights->SetIsChanged(true);
    RemoveSlotFiles();
    WriteRootFile("sv1_pc_autosave_d_org", {1, 2, 3});
    EXPECT_TRUE(WorldData::SavePC(true, false));
    std::set<std::string> names = Keys(SlotFiles());
    EXPECT_TRUE(names.contains("ws_companys_org"));
    for (const std::string& name : creatureFiles) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
    EXPECT_FALSE(names.contains("pc_autosave_d_org"));
    EXPECT_FALSE(WorldData::Companys()->IsChanged());
    EXPECT_FALSE(WorldData::IsDisableSimpleSavePC());

    // A change of the beings alone keeps the quick save.
    AnimalData::MarkChanged();
    RemoveSlotFiles();
    EXPECT_TRUE(WorldData::SavePC(true, false));
    EXPECT_EQ(Keys(SlotFiles()), std::set<std::string>{"pc_autosave_d_org"});
}

TEST_F(WorldSaveTest, TheCreatureSplit)
{
    auto knightWoman = AddCitizen("Kara", 20, Sex::Female);
    knightWoman->SetCompany(HumanData::Group::Knight);
    auto striker = AddCitizen("Sam", 25, Sex::Male);
    striker->SetCompany(HumanData::Group::Striker);
    auto woman = AddCitizen("Wen", 30, Sex::Female);
    auto man = AddCitizen("Mat", 30, Sex::Male);
    auto girl = AddCitizen("Gil", 3, Sex::Female);
    auto boy = AddCitizen("Bob", 3, Sex::Male);
    auto knightBoy = AddCitizen("Kit", 3, Sex::Male);
    knightBoy->SetCompany(HumanData::Group::Knight);
    auto mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(mofu);

    const std::array<WorldData::AnimalList, 6> lists = WorldData::SplitSaveAnimals();
    const auto ids = [](const WorldData::AnimalList& list) {
        std::vector<uint32_t> out;
        for (const auto& mob : list) {
            out.push_back(mob->AnimalId());
        }
        return out;
    };
    EXPECT_EQ(ids(lists[0]), std::vector<uint32_t>{mofu->AnimalId()});
    EXPECT_EQ(ids(lists[1]), std::vector<uint32_t>{woman->AnimalId()});
    EXPECT_EQ(ids(lists[2]), std::vector<uint32_t>{man->AnimalId()});
    EXPECT_EQ(ids(lists[3]), std::vector<uint32_t>{girl->AnimalId()});
    EXPECT_EQ(ids(lists[4]), (std::vector<uint32_t>{boy->AnimalId(), knightBoy->AnimalId()}));
    EXPECT_EQ(ids(lists[5]), (std::vector<uint32_t>{knightWoman->AnimalId(), striker->AnimalId()}));
}

TEST_F(WorldSaveTest, ThePlayersQuickSave)
{
    MakeKingdom();
    // Before the start date nothing is saved.
    ASSERT_TRUE(WorldData::SaveData()->Today()->IsBeforeStart());
    EXPECT_FALSE(WorldData::SavePC(true, false));
    EXPECT_TRUE(SlotFiles().empty());

    WorldData::SaveData()->Today()->Set(Today() + 16, 0);
    ASSERT_FALSE(WorldData::SaveData()->Today()->IsBeforeStart());
    ASSERT_TRUE(WorldData::Save());
    RemoveSlotFiles();

    // A quick save writes the player's file and no creature file.
    AnimalData::MarkChanged();
    WorldData::SetChangeActiveList(true);
    EXPECT_TRUE(WorldData::SavePC(true, false));
    EXPECT_EQ(Keys(SlotFiles()), std::set<std::string>{"pc_autosave_d_org"});
    EXPECT_TRUE(AnimalData::IsChanged());

    // After a change of households the quick save is a full one, which drops the quick-save file.
    RemoveSlotFiles();
    WriteRootFile("sv1_pc_autosave_d_org", {1, 2, 3});
    WorldData::ListFamilys().push_back(FamilyData::Create(player->ManId(), "Stone", AreaName::area_castletown_1_1_1F));
    ASSERT_TRUE(FamilyData::IsChanged());
    EXPECT_TRUE(WorldData::SavePC(true, false));
    const std::set<std::string> names = Keys(SlotFiles());
    EXPECT_FALSE(names.contains("pc_autosave_d_org"));
    EXPECT_TRUE(names.contains("ws_animals2_org"));
    EXPECT_TRUE(names.contains("ws_actives_org"));
}

// ---- A save killed in its commit ----

// One save of a kingdom, played in a child process that ends at once (as kill -9 ends it) at a
// point of the commit; the next start over the same folder then finishes or forgets the commit.
class WorldSaveKillTest : public WorldSaveTest {
protected:
    struct Scenario {
        std::function<void()> before; // the saves and changes before the one that is killed
        std::function<void()> save;   // the save that is killed
    };
    struct Outcome {
        bool killed = false;     // the child reached the point
        std::string point;       // the point's name
        std::string loaded;      // what the next start loads
    };
    static constexpr int32_t NoKill = 1 << 30;

    // The scenario in a fresh folder, killed at the k-th point of the last save's commit (counting
    // from 1), then the next start and its load.
    Outcome PlayKilledAt(const Scenario& scenario, int32_t k, bool withLastSave = true)
    {
        ClearFolder();
        const std::filesystem::path pointFile = temp / "killed_at";
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            testing::StartEmptyKingdom(20240614);
            scenario.before();
            if (::testing::Test::HasFailure()) {
                ::_exit(4);
            }
            int32_t seen = 0;
            FileSystem::SetCommitPointHook([&](std::string_view point) {
                if (++seen == k) {
                    std::ofstream(pointFile) << point;
                    ::_exit(0);
                }
            });
            if (withLastSave) {
                scenario.save();
            }
            ::_exit(::testing::Test::HasFailure() ? 4 : 3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        Outcome outcome;
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3)) << status;
        outcome.killed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (outcome.killed) {
            std::ifstream in(pointFile);
            std::getline(in, outcome.point);
        }
        outcome.loaded = StartAgainAndLoad();
        return outcome;
    }

    // Nothing of the last process is left: an empty save root and no preferences.
    void ClearFolder()
    {
        DropGameSystem();
        engine::PlayerPrefs::Reset();
        WorldData::Reset();
        SaveManager::Reset();
        std::filesystem::remove_all(Root());
        std::filesystem::remove(temp / "killed_at");
        std::filesystem::remove(temp / std::string(engine::PlayerPrefs::FileName));
        StartGameSystem();
    }

    // A new process over the folder: the file store finishes what it can, then the world loads.
    std::string StartAgainAndLoad()
    {
        DropGameSystem();
        engine::PlayerPrefs::Reset();
        WorldData::Reset();
        SaveManager::Reset();
        StartGameSystem();
        EXPECT_FALSE(FileSystem::Current()->IsCommitPending());
        if (!WorldData::Load(false)) {
            return "refused";
        }
        std::string picture;
        for (const char* name : {"Alan", "Dora"}) {
            const auto found = WorldData::GetHumansFromName(name);
            picture += std::string(name) + " " + (found.empty() ? "missing" : std::to_string(found.front()->Money())) + ", ";
        }
        const HumanData* pc = WorldData::PlayerData();
        if (!pc || !pc->Profile()) {
            return picture + "no player";
        }
        const std::shared_ptr<FamilyData> family = WorldData::FindFamily(pc->Profile()->CurrentFamilyId());
        return picture + "household " + (family ? family->Name() : std::string("missing")) + ", player " + pc->Name().value_or("?");
    }

    void StartGameSystem()
    {
        holder = engine::GameObject::Create("GameSystem");
        holder->AddComponent<FileSystem>();
        holder->AddComponent<GameSystem>();
    }

    // Every kill point of the scenario's last save in turn: a kill before the marker is in place
    // loads the old save, any later one the new save; never anything else. Each point and what
    // loaded after it is printed under the save's name.
    void ExpectOldOrNewAtEveryPoint(const char* save, const Scenario& scenario)
    {
        const std::string old = PlayKilledAt(scenario, NoKill, false).loaded;
        const std::string now = PlayKilledAt(scenario, NoKill).loaded;
        ASSERT_NE(old, now);
        ASSERT_NE(old, "refused");
        ASSERT_NE(now, "refused");
        bool markerInPlace = false;
        for (int32_t k = 1;; ++k) {
            const Outcome outcome = PlayKilledAt(scenario, k);
            if (!outcome.killed) {
                break;
            }
            SCOPED_TRACE("killed after: " + outcome.point);
            markerInPlace = markerInPlace || outcome.point == "marker in place";
            EXPECT_EQ(outcome.loaded, markerInPlace ? now : old);
            std::cout << save << " killed after " << outcome.point << ": "
                      << (outcome.loaded == now ? "new" : outcome.loaded == old ? "old" : outcome.loaded) << "\n";
            ASSERT_LT(k, 200);
        }
        EXPECT_TRUE(markerInPlace);
    }

    // The small kingdom saved whole, then the player's quick save with more money: the slot holds a
    // full save and a newer quick save.
    void SavedWithQuickSave()
    {
        MakeKingdom();
        WorldData::SaveData()->Today()->Set(Today() + 16, 0);
        ASSERT_TRUE(WorldData::Save());
        player->SetMoney(100);
        ASSERT_TRUE(WorldData::SavePC(true, false));
        ASSERT_TRUE(std::filesystem::exists(Root() / "sv1_pc_autosave_d_org"));
    }

    // The changes a full save takes: the player's and the neighbour's money, the household's name.
    void ChangeForAFullSave()
    {
        player->SetMoney(200);
        WorldData::GetHumansFromName("Dora").front()->SetMoney(300);
        WorldData::FindFamily(player->Profile()->CurrentFamilyId())->SetName("Reed");
    }
};

TEST_F(WorldSaveKillTest, AFullSaveKilledAtAnyPointOfItsCommitLoadsAsTheOldOrTheNewSave)
{
    ExpectOldOrNewAtEveryPoint("full save", {[this] {
                                                 SavedWithQuickSave();
                                                 ChangeForAFullSave();
                                             },
                                             [] { ASSERT_TRUE(WorldData::Save()); }});
}

TEST_F(WorldSaveKillTest, AQuickSaveKilledAtAnyPointOfItsCommitLoadsAsTheOldOrTheNewSave)
{
    ExpectOldOrNewAtEveryPoint("quick save", {[this] {
                                                  SavedWithQuickSave();
                                                  player->SetMoney(150);
                                                  WorldData::SaveData()->SetIsChanged(true);
                                              },
                                              [] {
                                                  ASSERT_FALSE(WorldData::IsDisableSimpleSavePC());
                                                  ASSERT_TRUE(WorldData::SavePC(true, false));
                                              }});
}

TEST_F(WorldSaveKillTest, AServerSaveKilledAtAnyPointOfItsCommitLoadsAsTheOldOrTheNewSave)
{
    ExpectOldOrNewAtEveryPoint("server save", {[this] {
                                                   SavedWithQuickSave();
                                                   ChangeForAFullSave();
                                               },
                                               [] {
                                                   ASSERT_TRUE(ServerSave());
                                                   WorldData::OkSimpleCB();
                                               }});
}

// A killed process keeps the page cache, so the kill tests cannot see the order of the flushes: one
// full save that drops the quick save is followed through the flushes, renames and deletions it asks
// for. Every new file, the marker and the preference store are flushed in one round (every
// write-back started before the first wait) before the marker's rename; the save root is flushed
// after that rename and after the renames of the files; the preference store and its folder are
// durable before the marker is removed, and the removal is flushed too.
TEST_F(WorldSaveKillTest, OneSaveFlushesItsFilesInOneRoundBeforeTheMarkerTakesItsPlace)
{
    SavedWithQuickSave();
    ChangeForAFullSave();
    std::vector<std::string> events;
    FileSystem::SetFlushHook([&](FileSystem::FlushKind kind, std::string_view name) {
        const char* what = kind == FileSystem::FlushKind::WriteBack ? "start " : kind == FileSystem::FlushKind::Data ? "flush " : "folder ";
        events.push_back(what + std::string(name));
        return true;
    });
    FileSystem::SetCommitPointHook([&](std::string_view point) { events.emplace_back(point); });
    const bool saved = WorldData::Save();
    FileSystem::SetFlushHook(nullptr);
    FileSystem::SetCommitPointHook(nullptr);
    ASSERT_TRUE(saved);

    const auto at = [&](const std::string& event) {
        return static_cast<std::ptrdiff_t>(std::find(events.begin(), events.end(), event) - events.begin());
    };
    const auto lastOf = [&](const std::string& start) {
        std::ptrdiff_t last = -1;
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].starts_with(start)) {
                last = static_cast<std::ptrdiff_t>(i);
            }
        }
        return last;
    };
    const auto folderBetween = [&](std::ptrdiff_t from, std::ptrdiff_t to, const std::string& folder) {
        for (std::ptrdiff_t i = from + 1; i < to; ++i) {
            if (events[static_cast<size_t>(i)] == "folder " + folder) {
                return true;
            }
        }
        return false;
    };
    const std::string root = Root().filename().string();
    const std::string prefsFolder = temp.filename().string();
    const std::ptrdiff_t markerWritten = at("marker written");
    const std::ptrdiff_t markerInPlace = at("marker in place");
    const std::ptrdiff_t filesInPlace = at("files in place");
    const std::ptrdiff_t recordsSaved = at("records saved");
    const std::ptrdiff_t markerRemoved = at("marker removed");
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(events.size());
    ASSERT_LT(markerRemoved, end);
    ASSERT_TRUE(markerWritten < markerInPlace && markerInPlace < filesInPlace && filesInPlace < recordsSaved &&
                recordsSaved < markerRemoved);

    std::vector<std::string> round;
    for (const std::string& event : events) {
        if (event.starts_with("start ")) {
            round.push_back(event.substr(6));
        }
    }
    // Every file the commit renames was in the round under its temporary name.
    size_t renamed = 0;
    for (const std::string& event : events) {
        if (event.starts_with("renamed sv1_")) {
            ++renamed;
            const std::string tmpName = "tmp_" + event.substr(std::string("renamed sv1_").size());
            EXPECT_TRUE(std::find(round.begin(), round.end(), tmpName) != round.end()) << tmpName;
        }
    }
    ASSERT_GT(renamed, 0u);
    for (const std::string& name : {std::string(FileSystem::commitMarkerWriting), std::string(engine::PlayerPrefs::FileName) + ".tmp"}) {
        EXPECT_TRUE(std::find(round.begin(), round.end(), name) != round.end()) << name << " joins the round";
    }
    EXPECT_LT(lastOf("start "), at("flush " + round.front())) << "every write-back starts before the first wait";
    for (const std::string& name : round) {
        SCOPED_TRACE(name);
        EXPECT_LT(at("flush " + name), markerWritten) << "durable before the marker's rename";
    }
    EXPECT_TRUE(folderBetween(markerWritten, markerInPlace, root)) << "the marker's rename is flushed";
    EXPECT_LT(lastOf("renamed "), filesInPlace);
    EXPECT_GT(lastOf("renamed "), markerInPlace);
    EXPECT_TRUE(folderBetween(lastOf("renamed "), filesInPlace, root)) << "the renames are flushed";
    EXPECT_TRUE(folderBetween(filesInPlace, recordsSaved, prefsFolder)) << "the store's rename is flushed";
    EXPECT_TRUE(folderBetween(recordsSaved, markerRemoved, root)) << "the marker's removal is flushed";
    EXPECT_TRUE(at("quick save deleted") > filesInPlace && at("quick save deleted") < recordsSaved) << "the quick save goes";

    // The store on the disk holds the records of the files in place.
    engine::PlayerPrefs::Reset();
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_familys_org"), true);
    EXPECT_EQ(FileSystem::IsRecordedFile("sv1_ws_animals2_org"), true);
}

TEST_F(WorldSaveTest, TheServerCopyRestoresIntoAnotherFolderByteForByte)
{
    MakeKingdom();
    ASSERT_TRUE(WorldData::Save()); // plain files first
    ASSERT_TRUE(ServerSave());
    const Files saved = SlotFiles();
    std::set<std::string> expected;
    for (const std::string& name : WorldData::GetSaveFileNames(false)) {
        expected.insert(name == "ws_version" ? name + "_org" : name);
    }
    EXPECT_EQ(Keys(saved), expected); // compressed, the plain twins gone

    FileSystem* files = FileSystem::Current();
    files->CreateServerChecker();
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    for (const std::string& name : WorldData::GetSaveFileNames(true)) {
        const std::optional<std::string> text = files->ConvertServerData(name);
        ASSERT_TRUE(text) << name;
        const nlohmann::ordered_json one = nlohmann::ordered_json::parse(*text);
        ASSERT_EQ(one.size(), 1u);
        answer[name] = one.at(name);
    }
    EXPECT_EQ(answer.at("ws_version"), "save201912240");
    answer["reload_gift"] = {{"a", {{"item_id", "5"}, {"item_count", "2"}}},
                             {"b", {{"item_id", "5"}, {"item_count", "3"}}}};

    // A second device: a new data folder.
    TearDown();
    SetUp();
    FileSystem* second = FileSystem::Current();
    ASSERT_NE(second, nullptr);

    // Answers that do not fit change nothing.
    WriteRootFile("sv1_ws_info_org", {9, 9});
    const Files untouched = SlotFiles();
    const auto rejected = [&](const char* what, const std::function<void(nlohmann::ordered_json&)>& spoil) {
        SCOPED_TRACE(what);
        nlohmann::ordered_json bad = answer;
        spoil(bad);
        EXPECT_FALSE(second->RecoverWorldFromServer(bad));
        EXPECT_EQ(SlotFiles(), untouched);
        EXPECT_TRUE(SlotFiles("tmp_").empty());
    };
    rejected("foreign file name", [](auto& a) { a["ws_../../evil"] = a["ws_info"]; });
    rejected("unknown version", [](auto& a) { a["ws_version"] = "save209912310"; });
    rejected("missing file", [](auto& a) { a.erase("ws_history"); });
    rejected("mismatched check value", [&](auto& a) {
        std::optional<std::vector<uint8_t>> bytes = engine::Base64::Decode(a["ws_profiles"].template get<std::string>());
        ASSERT_TRUE(bytes);
        bytes->back() ^= 0x40;
        a["ws_profiles"] = engine::Base64::Encode(*bytes);
    });

    ASSERT_TRUE(second->RecoverWorldFromServer(answer));
    Files restored = SlotFiles();
    Files sent = saved;
    for (const char* skipped : {"ws_battle", "ws_freehouse", "ws_telop", "ws_weather", "ws_actives"}) {
        sent.erase(skipped);
    }
    EXPECT_EQ(restored, sent);
    ASSERT_TRUE(FileSystem::PendingReloadGifts());
    EXPECT_EQ(FileSystem::PendingReloadGifts()->at(5), 5);
    FileSystem::ClearReloadGift();
}

TEST_F(WorldSaveTest, AServerUploadAfterALocalSaveSendsTheNewestFiles)
{
    MakeKingdom();
    ASSERT_TRUE(ServerSave());
    WorldData::SaveData()->SetIsChanged(true);
    ASSERT_TRUE(WorldData::Save()); // a local save: ws_info now plain and newer
    const std::vector<uint8_t> plain = ReadRootFile("sv1_ws_info_org");
    ASSERT_FALSE(plain.empty());

    FileSystem* files = FileSystem::Current();
    files->CreateServerChecker();
    const std::optional<std::string> text = files->ConvertServerData("ws_info");
    ASSERT_TRUE(text);
    const std::optional<std::vector<uint8_t>> unpacked =
        FileSystem::CompressZip::Decompress((Root() / "sv1_ws_info").string());
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(*unpacked, plain);
}

} // namespace
} // namespace kingdom::world_data_save_test
