// Tests of the world load: the version table, required and optional files, creature files and their conflicts, the quick-save overlay, check sums, the free-house rebuild, the round trip of a small kingdom and the repairs after a load.
#include "world/registry/WorldData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "behaviour/ActionData.h"
#include "battle/PartyManager.h"
#include "battle/PartyTestKit.h"
#include "economy/DropData.h"
#include "master/Master.h"
#include "platform/engine/PlayerPrefs.h"
#include "society/CompanyFarmer.h"
#include "world/GamePoint.h"
#include "core/resources/LanguageSettings.h"
#include "economy/FarmData.h"
#include "society/CompanyTemple.h"
#include "core/resources/ResourceLoad.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/EnumUtility.h"
#include "core/storage/FileSystem.h"
#include "core/storage/SaveManager.h"
#include "core/util/EngineUtility.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/kinds/BeastData.h"
#include "people/kinds/DragonData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "society/CompanyData.h"
#include "society/CompanyKnight.h"
#include "society/CompanyStriker.h"
#include "society/FriendInfo.h"
#include "society/KingData.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/HistoryData.h"
#include "world/calendar/WeddingData.h"
#include "world/calendar/WeatherData.h"

namespace kingdom::world_data_load_test {
namespace {

using Sex = ProfileData::SexCode;
using Files = std::map<std::string, std::vector<uint8_t>>;

// WriteSlot uses this text unless a test passes another one, and ExpectEmptyWorld expects the
// registry to report it after a refused load, whatever the slot's own version said. The version
// table accepts it and refuses the neighbouring save201912241, so a new save version has to be
// changed here and in that table.
constexpr std::string_view CurrentVersion = "save201912240";
// Periods of the kingdom clock in one day.
constexpr int32_t PeriodsPerDay = 16;


// The world fixture's household maker, for a fixture that also needs the file store.
struct FamilyMaker : testing::WorldFixture {
    using WorldFixture::MakeFamily;
};

// Builds a kingdom in the static registry, turns it into file bytes with Snapshot, puts them on
// disk with WriteSlot, clears the registry with ForgetWorld and reads the slot back with
// WorldData::Load. Check sums have to be refreshed between the last change to a citizen and the
// Snapshot. The shared pointers a test holds outlive ForgetWorld, so they still show the state
// before the save; the loaded beings are new objects and have to be looked up by id.
class WorldLoadTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        testing::StartEmptyKingdom(20240612);
    }

    void TearDown() override
    {
        WeatherData::ResetResource();
        RecordFileFixture::TearDown();
    }

    // Counted in periods and not in days, so offsets in days are multiplied by PeriodsPerDay
    // before they are added. It reads through the save record, so a kingdom must have been
    // started.
    int32_t Today() { return WorldData::SaveData()->Today()->Value(); }

    // A citizen of the age (in years) with a profile in the household; an age of 0 with a
    // negative bornDays makes an unborn child.
    std::shared_ptr<HumanData> AddCitizen(const std::string& name, uint8_t age, Sex sex, uint32_t familyId,
                                          bool addBeing = true, int32_t bornDays = -1)
    {
        auto man = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
        // One day more than the full years, so the birthday of that age already lies behind. A
        // bornDays of 0 or more replaces the formula: 3 puts the birth 3 * 16 = 48 periods back.
        // Age 0 with bornDays left at -1 gives 0 + 1 = 1 day, a birth 16 periods ago.
        const int32_t days = bornDays >= 0 ? bornDays : age * ProfileData::DaysOfYear + 1;
        const GameDate birth(Today() - days * PeriodsPerDay);
        std::shared_ptr<ProfileData> prof;
        // The constructor for age 0 takes the household directly. The one for older citizens takes
        // an age instead, so the household has to be set afterwards with SetNewPerson; without it
        // the profile would not name the familyId asked for.
        if (age == 0) {
            prof = std::make_shared<ProfileData>(man->ManId(), familyId, name, birth, sex, nullptr);
        } else {
            prof = std::make_shared<ProfileData>(man->ManId(), name, birth, age, sex, nullptr);
            prof->SetNewPerson(familyId);
        }
        man->SetProfile(prof);
        // The profile hangs on the being and also stands in the registry under the same id.
        // Snapshot writes profiles from the registry, so one that was set on the being alone would
        // not reach ws_profiles.
        WorldData::DicProfiles().insert_or_assign(man->ManId(), prof);
        // Without this step the profile is saved but no creature record is. That is the state the
        // baby repairs look for: a living baby for which FindAnimal gives nothing. The returned
        // object still supplies the id for a household's child list.
        if (addBeing) {
            WorldData::AddAnimal(man);
            WorldData::Companys()->AddListHuman(man);
        }
        return man;
    }

    // A household in its saved form (leader, partner and children in their slots), in the registry.
    static std::shared_ptr<FamilyData> AddFamily(uint32_t id, const std::string& name, uint32_t leader,
                                                 uint32_t partner, const std::vector<uint32_t>& children)
    {
        // The household goes into the list with no check of its id, which the FindFamily test uses
        // to add a second household 1. Profiles are left alone, so the ids listed here have to
        // agree with the familyId given to AddCitizen.
        std::shared_ptr<FamilyData> family = FamilyMaker::MakeFamily(id, name, leader, partner, children);
        WorldData::ListFamilys().push_back(family);
        return family;
    }

    // The small kingdom: a player married to a citizen, their child, a neighbour.
    void MakeKingdom()
    {
        // The citizens come first because the households are made from their ids. The player is
        // added before the others, and the quick-save test counts on finding it as the first entry
        // of the registry.
        player = AddCitizen("Alan", 12, Sex::Male, 1);
        wife = AddCitizen("Bea", 11, Sex::Female, 1);
        child = AddCitizen("Cid", 2, Sex::Male, 1);
        neighbour = AddCitizen("Dora", 20, Sex::Female, 2);
        AddFamily(1, "Stone", player->ManId(), wife->ManId(), {child->ManId()});
        AddFamily(2, "Reed", neighbour->ManId(), 0, {});
        // Two amounts that tests recognise after a load: 1200 tells the player of the creature
        // files from the quick save's 5000, and 45 tells the neighbour's first record from a later
        // copy holding 77.
        HumanDataTestAccess::money(*player) = 1200;
        HumanDataTestAccess::money(*neighbour) = 45;
        // The grown-ups work among the people, the child is a toddler.
        for (const auto& man : {player, wife, neighbour}) {
            HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(JobTitle::Index::People);
            HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(HumanData::Group::People);
        }
        HumanDataTestAccess::jobTitle(*child) = std::make_shared<JobTitle>(JobTitle::Index::Toddler);
        HumanData::SetPlayerId(player->ManId());
        AddStewards();
        SettleStages();
    }

    // The tavern's and the library's steward, as every kingdom of the game has them (the slots here
    // carry no record of a commit, so the load's census counts them).
    static void AddStewards()
    {
        // These two beings are left out by Citizens(), and the round-trip test counts them
        // separately as 2u.
        for (const AreaName workplace : {AreaName::area_tavern1, AreaName::area_library}) {
            auto steward = AnimalData::Create<StewardData>(WorldData::SaveData()->Today().get(), workplace);
            steward->SetNowArea(workplace);
            WorldData::AddAnimal(steward);
        }
    }

    // Reading a citizen's stage marks a grown-up profile as graduated, as the game's own reads do;
    // the world is saved in that settled state.
    static void SettleStages()
    {
        // IsAdult is called for the mark it leaves, so its result is dropped. A test that adds
        // grown-ups or changes titles after MakeKingdom calls this again; otherwise the mark could
        // first appear during the load and be mistaken for a repair.
        for (const auto& entry : WorldData::DictAnimals()) {
            if (HumanData* man = entry.second->GetHuman()) {
                man->IsAdult();
            }
        }
    }

    // Has to follow the last change to a citizen's saved fields. A player whose stored sum does
    // not fit makes an ordinary load refuse the slot, so a change made after this call needs its
    // own UpdateSum, as the quick-save test does.
    static void UpdateSums()
    {
        for (const auto& entry : WorldData::DictAnimals()) {
            if (HumanData* man = entry.second->GetHuman()) {
                man->UpdateSum();
            }
        }
    }

    // Every file the load reads, written from the registry by the records' own writers. The
    // stocked monsters of the kingdom record go into "ws_animals0", every being into "ws_animals1".
    static Files Snapshot()
    {
        // Works on the registry as it stands and changes nothing on disk. The result maps record
        // names such as "ws_info" to bytes, so a test can swap, cut or drop a single file before
        // WriteSlot puts the set in place.
        Files files;
        files["ws_info"] = CaptureWrite([] { WorldData::SaveData()->Save5792(); });
        files["ws_profiles"] = CaptureWrite([] {
            // A signed 32-bit count, then id and record for each profile. The household files
            // below start with the same kind of count but put no separate id in front of the
            // record, while creature files and free houses use a 16-bit count.
            SaveManager::Write(static_cast<int32_t>(WorldData::DicProfiles().size()));
            for (const auto& [id, prof] : WorldData::DicProfiles()) {
                SaveManager::Write(id);
                prof->Save5792();
            }
        });
        files["ws_familys"] = CaptureWrite([] {
            SaveManager::Write(static_cast<int32_t>(WorldData::ListFamilys().size()));
            for (const auto& family : WorldData::ListFamilys()) {
                family->Save5792();
            }
        });
        files["ws_delete"] = CaptureWrite([] {
            SaveManager::Write(static_cast<int32_t>(WorldData::ListDelFamilys().size()));
            for (const auto& family : WorldData::ListDelFamilys()) {
                family->Save5792();
            }
        });
        files["ws_animals0"] = CaptureWrite([] {
            WorldData::AnimalList stock;
            // An unset stock list is written as an empty list instead of being left out, because
            // the load refuses a slot that has no ws_animals0.
            if (const auto& monsters = WorldData::SaveData()->StockMonsters()) {
                stock.assign(monsters->begin(), monsters->end());
            }
            WorldData::writeAnimals5792(stock);
        });
        files["ws_animals1"] = CaptureWrite([] {
            // The beings are written in the registry's order, and they come back in that order
            // when no conflict rule or quick save steps in. The byte comparisons between two saves
            // depend on it.
            WorldData::AnimalList all;
            for (const auto& entry : WorldData::DictAnimals()) {
                all.push_back(entry.second);
            }
            WorldData::writeAnimals5792(all);
        });
        // Four empty lists that still have to exist, since a slot without any one of them is
        // refused. Tests put their extra creature records into these files, so the records are
        // read after those of ws_animals1.
        for (const char* name : {"ws_animals2", "ws_animals3", "ws_animals4", "ws_animals5"}) {
            files[name] = CaptureWrite([] { WorldData::writeAnimals5792({}); });
        }
        files["ws_actives"] = CaptureWrite([] {
            std::vector<uint32_t> ids;
            for (const auto& mob : WorldData::ListActiveAnimals()) {
                ids.push_back(mob->AnimalId());
            }
            // The list is written as an optional that holds a value, even when no being is active.
            // The ids keep the order of the active list, and the load gives the list back in that
            // order.
            SaveManager::Write(std::optional<std::vector<uint32_t>>(ids));
        });
        files["ws_freehouse"] = CaptureWrite([] {
            const auto& free = WorldData::AreaFreeHouseNormal();
            // An unset free-house list and an empty one both become a count of 0, so the two
            // cannot be told apart in the file.
            SaveManager::Write(static_cast<uint16_t>(free ? free->size() : 0));
            if (free) {
                for (AreaName area : *free) {
                    SaveManager::Write(static_cast<uint16_t>(area));
                }
            }
        });
        files["ws_weather"] = CaptureWrite([] { WorldData::writeWeathers5792(); });
        files["ws_wedding"] = CaptureWrite([] { WorldData::WeddingSchedules()->Save5792(); });
        // A kingdom without a drop record yields no ws_drops entry at all. Tests of drops call
        // InitializeDrops first, and the new-game test supplies an empty record of its own.
        if (WorldData::DropData()) {
            files["ws_drops"] = CaptureWrite([] { WorldData::DropData()->Save5792(); });
        }
        files["ws_companys"] = CaptureWrite([] { WorldData::Companys()->Save5792(); });
        files["ws_party"] = CaptureWrite([] { WorldData::DungeonPartys()->Save5792(); });
        files["ws_achievement"] = CaptureWrite([] { WorldData::Achievement()->Save5792(); });
        files["ws_history"] = CaptureWrite([] { WorldData::History()->Save5792(); });
        // The farm record's own form is not compared; the load only needs the file to exist and
        // read whole (a registry of no farms).
        files["ws_farms"] = {0, 0};
        return files;
    }

    // Files already on disk that are not in the map stay where they are. Dropping an entry from
    // the map therefore does not take its file out of a slot written earlier; Remove does that.
    // The version goes out as bare text, with no length in front of it.
    void WriteSlot(const Files& files, std::string_view version = CurrentVersion)
    {
        for (const auto& [name, bytes] : files) {
            WriteRootFile("sv1_" + name + "_org", bytes);
        }
        WriteRootFile("sv1_ws_version_org", std::vector<uint8_t>(version.begin(), version.end()));
    }

    // Takes the record's name, such as "ws_wedding", and adds the slot prefix and suffix itself.
    // Removing a file that does not exist is no error.
    void Remove(const std::string& name) { std::filesystem::remove(Root() / ("sv1_" + name + "_org")); }

    // The process ends: the registry forgets everything before the next load.
    static void ForgetWorld()
    {
        WorldData::Reset();
        SaveManager::Reset();
    }

    // What the repaired world saves loads back and saves again byte for byte.
    void ExpectASecondLoadChangesNothing()
    {
        // Taken without refreshing the check sums, so the sums the load left behind are compared
        // too. Afterwards the registry holds the second load's world, and callers can repeat their
        // expectations on it. The ASSERT leaves just this helper when the load fails; the calling
        // test goes on.
        const Files repaired = Snapshot();
        WriteSlot(repaired);
        ForgetWorld();
        ASSERT_TRUE(WorldData::Load(false));
        const Files again = Snapshot();
        for (const auto& [name, bytes] : repaired) {
            EXPECT_EQ(again.at(name), bytes) << name;
        }
    }

    // Writes the kingdom, forgets it and loads it back.
    bool SaveAndLoad(bool initialFlag = false, std::string_view version = CurrentVersion)
    {
        // Refreshing the sums here repairs a wrong one, so tests of broken sums write the slot by
        // hand instead. The result of the load is handed back unchecked. Called a second time, it
        // saves the world that the first call loaded.
        UpdateSums();
        WriteSlot(Snapshot(), version);
        ForgetWorld();
        return WorldData::Load(initialFlag);
    }

    // The ids of the beings other than the mofus the load tops up and the stewards, in the
    // registry's order.
    static std::vector<uint32_t> Citizens()
    {
        // The size of the registry is no measure of the saved citizens, because the load may add
        // mofus of its own. Monsters, beasts and other kinds that a test adds are counted here
        // along with the citizens.
        std::vector<uint32_t> ids;
        for (const auto& [id, mob] : WorldData::DictAnimals()) {
            if (!mob->IsMofu() && !mob->IsSteward()) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // A refused load does not leave null records behind: a save record exists, but it is a fresh
    // one with no beings, profiles, households or player. The version is back at the current text
    // even when the slot carried another.
    static void ExpectEmptyWorld()
    {
        EXPECT_TRUE(WorldData::DictAnimals().empty());
        EXPECT_TRUE(WorldData::DicProfiles().empty());
        EXPECT_TRUE(WorldData::ListFamilys().empty());
        ASSERT_TRUE(WorldData::SaveData());
        EXPECT_EQ(HumanData::PlayerId(), 0u);
        EXPECT_EQ(WorldData::SaveVersionId().Version(), std::optional<std::string>(CurrentVersion));
    }

    // Set by MakeKingdom. After a load they still point to the beings from before it, so they
    // serve for ids and expected values, while the loaded state is read through FindHuman or
    // PlayerData.
    std::shared_ptr<HumanData> player, wife, child, neighbour;
};

// The same files are written under each text, so the version alone decides the outcome. The match
// is exact: a higher number such as save201912241 is refused just like the old ones, and a capital
// S is enough to fail.
TEST_F(WorldLoadTest, TheVersionTextDecidesWhetherTheSlotIsRead)
{
    MakeKingdom();
    UpdateSums();
    const Files files = Snapshot();
    struct Case {
        std::string text;
        bool loads;
    };
    const std::vector<Case> cases{
        {"save201912240", true},  {"save201703170", true},  {"save201610070", false}, {"save201607200", false},
        {"save201504280", false}, {"save201912241", false}, {"Save201912240", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WriteSlot(files, c.text);
        // The row before may have left a loaded kingdom in the registry. Without this step a
        // refused load could be judged by what that row had left behind.
        ForgetWorld();
        const bool loaded = WorldData::Load(false);
        EXPECT_EQ(loaded, c.loads);
        if (c.loads) {
            EXPECT_EQ(WorldData::SaveVersionId().Version(), std::optional<std::string>(c.text));
            EXPECT_EQ(Citizens().size(), 4u);
            EXPECT_FALSE(WorldData::IsAlreadySaved());
        } else {
            ExpectEmptyWorld();
        }
    }
    // No version file at all.
    std::filesystem::remove(Root() / "sv1_ws_version_org");
    // The other files of the last row are still on disk, so the refusal comes from the absent
    // version file alone.
    ForgetWorld();
    EXPECT_FALSE(WorldData::Load(false));
    ExpectEmptyWorld();
}

TEST_F(WorldLoadTest, SaveLoadSaveGivesTheSameFiles)
{
    MakeKingdom();
    // As many mofus as the load keeps, so that it makes none, each in a mofu area so that the
    // load leaves it there.
    const size_t mofus = AreaData::MofuAreas().size() * 2;
    for (size_t i = 0; i < mofus; ++i) {
        auto mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
        // The remainder deals the mofus out over the areas in turn: with n areas, number i and
        // number i + n both stand in area i.
        mofu->InitNowArea(AreaData::MofuAreas()[i % AreaData::MofuAreas().size()]);
        WorldData::AddAnimal(mofu);
    }
    UpdateSums();
    // The list is rebuilt before the snapshot, so ws_freehouse carries what the rebuild gives for
    // this kingdom and the comparison covers it.
    WorldData::remakeAreaFreeHouseNormal();
    const Files before = Snapshot();
    WriteSlot(before);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));

    // The same kingdom in a fresh registry.
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->ManId(), player->ManId());
    EXPECT_EQ(WorldData::PlayerData()->Money(), 1200);
    EXPECT_EQ(WorldData::DictAnimals().size(), 4u + 2u + mofus) << "four citizens, two stewards and the mofus";
    EXPECT_EQ(WorldData::DicProfiles().size(), 4u);
    ASSERT_EQ(WorldData::ListFamilys().size(), 2u);
    // Husband() gives the id in the partner's slot whatever the sex. Household 1 was made with the
    // player as leader, so the wife's id is the expected one.
    EXPECT_EQ(WorldData::FindFamily(1)->Husband(), wife->ManId());
    EXPECT_EQ(WorldData::Companys()->dictHumansData.size(), 4u) << "the citizen registry is rebuilt";
    EXPECT_NE(WorldData::FindHuman(neighbour->ManId()), nullptr);
    EXPECT_NE(WorldData::FindHuman(neighbour->ManId()), neighbour) << "a new record was read";

    const Files after = Snapshot();
    // Compares bytes and not fields, so a value that a record's reader drops or its writer
    // reorders shows up under the name of its file.
    for (const auto& [name, bytes] : before) {
        EXPECT_EQ(after.at(name), bytes) << name;
    }
}

// A kingdom with one being of every kind is saved and loaded: each comes back with its own fields.
TEST_F(WorldLoadTest, EveryKindComesBackWithItsOwnFields)
{
    MakeKingdom();
    const GameDate* today = WorldData::SaveData()->Today().get();
    // CreateBeast puts the beast into the registry itself, as the FindAnimal check shows, so the
    // beast is not in the list handed to AddAnimal further down.
    auto beast = WorldData::CreateBeast();
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->HomeArea(), AreaName::area_trail);
    EXPECT_EQ(WorldData::FindAnimal(beast->AnimalId()), beast);
    auto dragon = AnimalData::Create<DragonData>(today);
    dragon->Name();
    auto lada = AnimalData::Create<LadaData>(today, AreaName::area_ranch2);
    auto imu = AnimalData::Create<ImuData>(today, AreaName::area_orchard);
    // Colour, name and owner differ from what a new imu would be expected to have. The owner
    // matters twice: the imu's home becomes the player's home, while its stray home stays the
    // orchard it was made with, and both are checked after the load.
    imu->ChangeBodyColor(6);
    imu->Rename("Biscuit");
    imu->SetOwner(player);
    imu->Accessory();
    auto monster = AnimalData::Create<MonsterData>(today);
    // The tavern's steward of this test takes the place of the kingdom's.
    WorldData::RemoveAnimal(WorldData::FindSteward(StewardData::Group::Tavern));
    auto steward = AnimalData::Create<StewardData>(today, AreaName::area_tavern1);
    for (const std::shared_ptr<AnimalData>& mob : std::vector<std::shared_ptr<AnimalData>>{dragon, lada, imu, monster, steward}) {
        WorldData::AddAnimal(mob);
    }
    const size_t mofus = AreaData::MofuAreas().size() * 2;
    std::vector<std::shared_ptr<MofuData>> herd;
    for (size_t i = 0; i < mofus; ++i) {
        herd.push_back(AnimalData::Create<MofuData>(today, AreaName::area_gatepark));
        WorldData::AddAnimal(herd.back());
    }
    const std::string beastName = beast->Name().value_or("");
    ASSERT_TRUE(SaveAndLoad());

    // Finds the loaded being by the id of the one from before the save. The raw pointers taken
    // from it belong to the registry, so they are all used before the second SaveAndLoad clears
    // it.
    auto back = [](const std::shared_ptr<AnimalData>& mob) { return WorldData::FindAnimal(mob->AnimalId()); };
    auto beast2 = back(beast);
    ASSERT_NE(beast2, nullptr);
    ASSERT_NE(beast2->GetBeast(), nullptr);
    EXPECT_NE(beast2, beast);
    EXPECT_EQ(beast2->HomeArea(), AreaName::area_trail);
    EXPECT_EQ(beast2->Name(), beastName) << "read again from the initial names";
    DragonData* dragon2 = back(dragon)->GetDragon();
    ASSERT_NE(dragon2, nullptr);
    EXPECT_EQ(dragon2->Name(), dragon->Name());
    LadaData* lada2 = back(lada)->GetLada();
    ASSERT_NE(lada2, nullptr);
    EXPECT_EQ(lada2->HomeArea(), AreaName::area_ranch2);
    EXPECT_EQ(lada2->Name(), lada->Name());
    ImuData* imu2 = back(imu)->GetImu();
    ASSERT_NE(imu2, nullptr);
    EXPECT_EQ(imu2->BodyColor(), 6);
    EXPECT_EQ(imu2->Name(), "Biscuit");
    EXPECT_EQ(imu2->NoraHomeArea(), AreaName::area_orchard);
    EXPECT_EQ(imu2->CountFood(), 0);
    // Compared by id, because the owner is now the loaded player and no longer the object this
    // test passed to SetOwner. A lost owner would show as 0.
    EXPECT_EQ(imu2->GetOwner() ? imu2->GetOwner()->ManId() : 0u, player->ManId());
    EXPECT_EQ(imu2->HomeArea(), WorldData::PlayerData()->HomeArea());
    ASSERT_NE(back(monster)->GetMonster(), nullptr);
    EXPECT_EQ(back(monster)->GetMonster()->EnemyId(), monster->EnemyId());
    StewardData* steward2 = back(steward)->GetSteward();
    ASSERT_NE(steward2, nullptr);
    EXPECT_EQ(steward2->HomeArea(), AreaName::area_tavern1);
    EXPECT_EQ(steward2->Company(), StewardData::Group::Tavern);
    ASSERT_NE(steward2->Appearance(), nullptr);
    EXPECT_EQ(*steward2->Appearance(), *steward->Appearance());
    EXPECT_EQ(steward2->Name(), steward->Name());
    // The lookup by group has to lead to the very object that was found by id, so a second steward
    // for the tavern would be noticed.
    EXPECT_EQ(WorldData::FindSteward(StewardData::Group::Tavern).get(), steward2);
    for (const auto& mofu : herd) {
        MofuData* mofu2 = back(mofu)->GetMofu();
        ASSERT_NE(mofu2, nullptr);
        EXPECT_EQ(mofu2->Name(), mofu->Name());
        EXPECT_EQ(mofu2->HomeArea(), AreaName::area_gatepark);
        EXPECT_EQ(mofu2->flags(), mofu->flags());
        EXPECT_EQ(mofu2->EquipWeapon(), mofu->EquipWeapon());
        EXPECT_EQ(mofu2->EquipSkills(), mofu->EquipSkills());
    }
    EXPECT_EQ(WorldData::CountMofu(), static_cast<int32_t>(mofus)) << "the load made no mofu";

    // Saved again, the kingdom gives the same creature file.
    const Files first = Snapshot();
    // The first snapshot was taken before SaveAndLoad refreshes the sums. Equal bytes therefore
    // also mean that the first load had left the sums as a fresh computation gives them.
    ASSERT_TRUE(SaveAndLoad());
    EXPECT_EQ(Snapshot().at("ws_animals1"), first.at("ws_animals1"));
}

TEST_F(WorldLoadTest, AStrayImuWithoutAnImuHomeTakesTheFirstFreeOneOnLoad)
{
    MakeKingdom();
    const GameDate* today = WorldData::SaveData()->Today().get();
    // Holding the first imu home makes the second one the first that is free. Without this imu the
    // stray would be given ImuHomes[0].
    auto settled = AnimalData::Create<ImuData>(today, AreaData::ImuHomes[0]);
    // The port is not an imu home, which is the condition for the repair. The settled imu fails
    // that condition and keeps its place.
    auto stray = AnimalData::Create<ImuData>(today, AreaName::area_port1);
    WorldData::AddAnimal(settled);
    WorldData::AddAnimal(stray);
    ASSERT_TRUE(SaveAndLoad());
    EXPECT_EQ(WorldData::FindAnimal(settled->AnimalId())->GetImu()->NoraHomeArea(), AreaData::ImuHomes[0]);
    EXPECT_EQ(WorldData::FindAnimal(stray->AnimalId())->GetImu()->NoraHomeArea(), AreaData::ImuHomes[1]);
}

// A mofu that strayed out of the mofu areas stands in one again after the load, heading there.
TEST_F(WorldLoadTest, AStrayedMofuIsBackInAMofuAreaAfterTheLoad)
{
    MakeKingdom();
    const GameDate* today = WorldData::SaveData()->Today().get();
    const AreaData::AreaList& pastures = AreaData::MofuAreas();
    ASSERT_FALSE(pastures.empty());
    std::vector<std::shared_ptr<MofuData>> herd;
    // Twice the number of areas again, so the load adds no mofu. They all start in the first area,
    // which lets the last check tell a mofu that stayed from one that was moved.
    for (size_t i = 0; i < pastures.size() * 2; ++i) {
        herd.push_back(AnimalData::Create<MofuData>(today, pastures.front()));
        herd.back()->InitNowArea(pastures.front());
        WorldData::AddAnimal(herd.back());
    }
    herd.front()->InitNowArea(AreaName::area_port1);
    ASSERT_TRUE(SaveAndLoad());
    for (const auto& mofu : herd) {
        const std::shared_ptr<AnimalData> back = WorldData::FindAnimal(mofu->AnimalId());
        ASSERT_NE(back, nullptr);
        EXPECT_NE(std::find(pastures.begin(), pastures.end(), back->NowArea()), pastures.end());
    }
    const std::shared_ptr<AnimalData> strayed = WorldData::FindAnimal(herd.front()->AnimalId());
    ASSERT_NE(strayed->GetActionData(), nullptr);
    // Moving the mofu is not enough: its action must aim at the area it now stands in, or it would
    // go on heading somewhere else.
    EXPECT_EQ(strayed->GetActionData()->TargetArea(), strayed->NowArea());
    EXPECT_EQ(WorldData::FindAnimal(herd.back()->AnimalId())->NowArea(), pastures.front()) << "the others stay";
}

TEST_F(WorldLoadTest, TheInstitutionsAndFarmsComeBack)
{
    MakeKingdom();
    WorldData::Companys()->Temples->DicMembers()[2] = ManID(wife->ManId());
    // Lays out the farms that the snapshot does not carry. The count is asserted to be above 0
    // first, because comparing 0 with 0 after the load would prove nothing.
    WorldData::InitializeGarden();
    const size_t farms = WorldData::FarmDatas()->AllFarms().size();
    ASSERT_GT(farms, 0u) << "the shipped farm layout";
    UpdateSums();
    Files files = Snapshot();
    // Takes the place of the snapshot's registry of no farms; with that one the load would bring
    // back none.
    files["ws_farms"] = CaptureWrite([] { WorldData::FarmDatas()->Save5792(); });
    WriteSlot(files);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_TRUE(WorldData::Companys()->Temples->DicMembers()[2].has_value());
    EXPECT_EQ(WorldData::Companys()->Temples->DicMembers()[2]->Who(), wife->ManId());
    ASSERT_NE(WorldData::DungeonPartys(), nullptr);
    // A record read from its file counts as unchanged, while one freshly made by the reset counts
    // as changed, as the chronicle test shows. The flag tells the two apart even when both are
    // empty.
    EXPECT_FALSE(WorldData::DungeonPartys()->IsChanged()) << "read from its file";
    ASSERT_NE(WorldData::FarmDatas(), nullptr);
    EXPECT_EQ(WorldData::FarmDatas()->AllFarms().size(), farms);
    EXPECT_EQ(WorldData::Companys()->dictHumansData.size(), 4u) << "the living citizens are indexed";
}

TEST_F(WorldLoadTest, TheKnightsListLosesRepeatedAndEmptyEntriesOnLoad)
{
    MakeKingdom();
    auto& knights = *WorldData::Companys()->Knights->ListKnightsId();
    // Two repairs work on this list. One removes the repeated wife, a later one the entry that
    // names nobody, so {wife, none, wife} ends as {wife}.
    knights = {ManID(wife->ManId()), std::nullopt, ManID(wife->ManId())};
    UpdateSums();
    WriteSlot(Snapshot());
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    const auto& back = WorldData::Companys()->Knights->ListKnightsId();
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ(back->front()->Who(), wife->ManId());
}

TEST_F(WorldLoadTest, TheWeddingCalendarAndTheAchievementsComeBack)
{
    MakeKingdom();
    auto groom = AddCitizen("Eli", 8, Sex::Male, 2);
    auto bride = AddCitizen("Fay", 8, Sex::Female, 2);
    // Engaged to each other, as a booked pair is (the load cancels a booking without it).
    for (const auto& [man, partner] : {std::pair{groom, bride}, std::pair{bride, groom}}) {
        // The record replaces the citizen's whole friend list with a single entry. Both directions
        // are needed: the load looks at the partner's own fiance before it keeps the booking.
        FriendInfo engaged(partner->ManId());
        engaged.setRank(FriendRank::Fiance);
        AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>{engaged});
    }
    ASSERT_NE(WorldData::WeddingSchedules()->SetWedding(groom.get(), bride.get()), nullptr);
    WorldData::SaveData()->Today()->Set(Today() + PeriodsPerDay, 0.0f);
    ASSERT_TRUE(WorldData::Achievement()->SetComplete(AchievementData::Kind::Knight));
    // The achievement saved the world through the game's own save; the slot written by hand below
    // stands for a save whose files have no records.
    FileSystem::CleanSafeSave();
    std::filesystem::remove(Root() / ("sv1_" + std::string(FileSystem::slotRecordName)));
    ASSERT_TRUE(SaveAndLoad());
    ASSERT_NE(WorldData::WeddingSchedules()->Find(WorldData::FindHuman(groom->ManId()).get()), nullptr);
    EXPECT_TRUE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Knight));
    EXPECT_FALSE(WorldData::WeddingSchedules()->IsChanged());

    // Without the two files a load keeps the fresh records of the reset.
    UpdateSums();
    WriteSlot(Snapshot());
    // The other files still describe the same kingdom, so the load succeeds and the two records
    // show the state the reset gave them: no booking and no completed achievement.
    Remove("ws_wedding");
    Remove("ws_achievement");
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_EQ(WorldData::WeddingSchedules()->Find(WorldData::FindHuman(groom->ManId()).get()), nullptr);
    EXPECT_FALSE(WorldData::Achievement()->IsCompleted(AchievementData::Kind::Knight));
}

TEST_F(WorldLoadTest, TheChronicleComesBack)
{
    MakeKingdom();
    WorldData::SaveData()->Today()->Set(Today() + PeriodsPerDay, 0.0f);
    WorldData::History()->addHistoryToday("The bridge was built.");
    ASSERT_TRUE(SaveAndLoad());
    ASSERT_EQ(WorldData::History()->Entries().size(), 1u);
    EXPECT_EQ(WorldData::History()->Entries()[0]->Messages(), (std::vector<std::string>{"The bridge was built."}));
    EXPECT_FALSE(WorldData::History()->IsChanged());

    // A one-byte file is a chronicle cut short, not an empty one: the slot is refused, naming it.
    UpdateSums();
    Files files = Snapshot();
    // The chronicle starts with a two-byte count, so a single byte ends in the middle of it.
    files["ws_history"] = {0};
    WriteSlot(files);
    ForgetWorld();
    // Starts collecting before the load, so the error that names the file can be checked as well
    // as the refusal. The name matters because the return value alone does not say which file was
    // bad.
    engine::Debug::Capture log;
    EXPECT_FALSE(WorldData::Load(false));
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "ws_history is damaged"));
    // The empty chronicle is its count of 0.
    files["ws_history"] = {0, 0};
    WriteSlot(files);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_TRUE(WorldData::History()->Entries().empty());
    EXPECT_FALSE(WorldData::History()->IsChanged());

    // Without the file the load keeps the chronicle the reset made.
    Remove("ws_history");
    // The slot still holds the files of the last WriteSlot except the chronicle. The entries are
    // empty as before, so IsChanged is what shows where the record came from.
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_TRUE(WorldData::History()->Entries().empty());
    EXPECT_TRUE(WorldData::History()->IsChanged()) << "a fresh chronicle, never written";
}

// The shipped texts and an achievement definition table in a resource folder of the test's own.
class AchievementResources {
public:
    AchievementResources(const std::filesystem::path& temp, const std::string& definitions)
    {
        const std::filesystem::path shipped = engine::Resources::Root();
        const std::filesystem::path res = temp / "res";
        std::filesystem::create_directories(res);
        std::filesystem::copy(shipped / "Text", res / "Text", std::filesystem::copy_options::recursive);
        // Replaces the English definition table in the copy and leaves the shipped folder
        // untouched. The temporary stream closes at the end of this statement, so the text is on
        // disk before Refresh runs.
        std::ofstream(res / "Text" / "AchievementData_en.txt") << definitions;
        engine::Resources::SetRoot(res.string());
        Refresh();
    }
    ~AchievementResources()
    {
        engine::Resources::SetRoot("");
        // A test that ends early through a failed ASSERT may still be in Japanese. Resetting the
        // language here keeps that out of the tests that follow.
        LanguageSettings::SetCurrentLanguage(Languages::English);
        Refresh();
    }

private:
    // Areas, system texts and achievement definitions each hold data read from the earlier root.
    // Skipping one would mix two resource folders.
    static void Refresh()
    {
        AreaData::Reset();
        SystemTextExt::ClearCache();
        AchievementData::RefreshJson();
    }
};

// Achievements that earlier builds left open are completed by the load; a second load changes
// nothing more.
TEST_F(WorldLoadTest, TheAchievementRepairsCompleteWhatThePlayerEarned)
{
    using Kind = AchievementData::Kind;
    // A single definition: the kind is earned at 200. The player is given an agility of 250 below,
    // so the load has to complete it.
    const AchievementResources resources(temp, R"({"Spd200": {"target": "Speed", "count": "200"}})");
    struct Case {
        AreaName home;
        bool royal;
        bool mansion;
    };
    // The three homes separate the home-based achievements: the king's home earns Royal and not
    // BuyMansion, the residence the reverse, and the house in the castle town neither.
    for (const Case& c : {Case{AreaName::area_kinghome, true, false}, Case{AreaName::area_residence1_1F, false, true},
                          Case{AreaName::area_castletown_1_2_1F, false, false}}) {
        SCOPED_TRACE(EnumUtility::GetName(c.home));
        // Each row builds a kingdom of its own, because the row before ended with a loaded and
        // repaired world.
        ForgetWorld();
        testing::StartEmptyKingdom(20240612);
        MakeKingdom();
        WorldData::SaveData()->Today()->Set(Today() + PeriodsPerDay, 0.0f);
        ASSERT_TRUE(WorldData::FindFamily(1)->ChangeHome(c.home));
        // A traveller player who once held the People title, with People already completed.
        HumanDataTestAccess::hcg(*player) = static_cast<uint8_t>(HumanData::Group::Traveler);
        HumanDataTestAccess::jobTitle(*player) = std::make_shared<JobTitle>(JobTitle::Index::People);
        // The title was made as People and is then set to Traveler, so Traveler is the current job
        // and People an earlier one. The load is expected to return the player to People, in job
        // and in group.
        player->GetJobTitle()->SetValue(JobTitle::Index::Traveler);
        AnimalDataTestAccess::SetParam(*player, AnimalData::ParamCode::Agility, AnimalData::Param(250, 250, 0, 0, 0));
        SettleStages();
        UpdateSums();
        Files files = Snapshot();
        files["ws_achievement"] = {0, 0, 1, 0, static_cast<uint8_t>(Kind::People), 0, 0, 0, 0, 0, 0, 0};
        // Shows that the achievement is still open before the save, so its completion below is the
        // work of the load.
        ASSERT_FALSE(WorldData::Achievement()->IsCompleted(Kind::FirstChild));
        WriteSlot(files);
        ForgetWorld();
        ASSERT_TRUE(WorldData::Load(false));

        const HumanData* pc = WorldData::PlayerData();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->CurrentJob(), static_cast<uint8_t>(JobTitle::Index::People));
        EXPECT_EQ(pc->Company(), HumanData::Group::People);
        AchievementData& record = *WorldData::Achievement();
        EXPECT_EQ(record.IsCompleted(Kind::Royal), c.royal);
        EXPECT_EQ(record.IsCompleted(Kind::BuyMansion), c.mansion);
        EXPECT_TRUE(record.IsCompleted(Kind::Spd200)) << "the agility of 250 reaches its count";
        EXPECT_TRUE(record.IsCompleted(Kind::FirstChild)) << "the player's first child is born";
        EXPECT_FALSE(record.IsCompleted(Kind::King0)) << "English text";

        ExpectASecondLoadChangesNothing();
    }
}

TEST_F(WorldLoadTest, TheMonarchRepairRunsForJapaneseWithAPlayerOrForANewGame)
{
    using Kind = AchievementData::Kind;
    const AchievementResources resources(temp, "{}");
    MakeKingdom();
    WorldData::SaveData()->Today()->Set(Today() + PeriodsPerDay, 0.0f);
    UpdateSums();
    // Two file sets of one kingdom, taken before and after the player id is cleared. The citizens
    // are the same in both; the second set just names no player.
    const Files withPlayer = Snapshot();
    HumanData::SetPlayerId(0);
    const Files withoutPlayer = Snapshot();
    struct Case {
        const char* what;
        const Files* files;
        Languages language;
        bool initialFlag;
        bool king0;
    };
    // With a player the language alone decides. Without one the repair also needs initialFlag, so
    // the Japanese row without a player completes nothing while the same files loaded as a new
    // game do. English completes nothing in either case.
    for (const Case& c : {Case{"English", &withPlayer, Languages::English, false, false},
                          Case{"Japanese", &withPlayer, Languages::Japanese, false, true},
                          Case{"no player", &withoutPlayer, Languages::Japanese, false, false},
                          Case{"no player, new game", &withoutPlayer, Languages::Japanese, true, true},
                          Case{"no player, new game, English", &withoutPlayer, Languages::English, true, false}}) {
        SCOPED_TRACE(c.what);
        LanguageSettings::SetCurrentLanguage(c.language);
        WriteSlot(*c.files);
        ForgetWorld();
        // Set again after the registry was cleared, so the load certainly runs in the row's
        // language.
        LanguageSettings::SetCurrentLanguage(c.language);
        ASSERT_TRUE(WorldData::Load(c.initialFlag));
        EXPECT_EQ(WorldData::Achievement()->IsCompleted(Kind::King0), c.king0);
        if (c.king0) {
            // Loaded again, the kind stays completed once.
            WriteSlot(Snapshot());
            ForgetWorld();
            ASSERT_TRUE(WorldData::Load(c.initialFlag));
            const auto& done = WorldData::Achievement()->CompletedList();
            // IsCompleted would answer true for one entry or for two. Counting the list is what
            // shows a repeated completion.
            EXPECT_EQ(std::count(done.begin(), done.end(), Kind::King0), 1);
        }
    }
    LanguageSettings::SetCurrentLanguage(Languages::English);
}

TEST_F(WorldLoadTest, RequiredAndOptionalFiles)
{
    MakeKingdom();
    UpdateSums();
    const Files files = Snapshot();
    struct Case {
        std::string missing;
        bool loads;
    };
    // A slot without its kingdom record, profiles, households or one of the six creature files is
    // refused. The files marked true can be absent, and the load then goes on with all four
    // citizens.
    const std::vector<Case> cases{
        {"ws_info", false},      {"ws_profiles", false},  {"ws_familys", false},  {"ws_animals0", false},
        {"ws_animals1", false},  {"ws_animals2", false},  {"ws_animals3", false}, {"ws_animals4", false},
        {"ws_animals5", false},  {"ws_delete", true},     {"ws_actives", true},   {"ws_freehouse", true},
        {"ws_weather", true},    {"ws_farms", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Writes the full set again, which brings back the file that the row before removed. Each
        // row thus lacks exactly one file.
        WriteSlot(files);
        Remove(c.missing);
        ForgetWorld();
        EXPECT_EQ(WorldData::Load(false), c.loads);
        if (!c.loads) {
            ExpectEmptyWorld();
        } else {
            EXPECT_EQ(Citizens().size(), 4u);
        }
    }
}

TEST_F(WorldLoadTest, WithoutFarmsTheWeatherIsNeitherReadNorMade)
{
    MakeKingdom();
    UpdateSums();
    WriteSlot(Snapshot());
    Remove("ws_farms");
    ForgetWorld();
    // A table of one zone, a size that neither reading nor making the weather gives here. After
    // the load a size of 1 means that the table was left alone, and 9 that it was made anew.
    WorldData::WeatherMap marker;
    marker.emplace(AreaData::WeatherZone::Plain, std::make_shared<WeatherData>(AreaData::WeatherZone::Plain));
    WorldData::SetWeathers(marker);
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_TRUE(WorldData::Weathers());
    EXPECT_EQ(WorldData::Weathers()->size(), 1u) << "the table held before the load stays";

    // With the farms file the weather file is read, and a missing one is made anew.
    WriteSlot(Snapshot());
    Remove("ws_weather");
    ForgetWorld();
    WorldData::SetWeathers(marker);
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_TRUE(WorldData::Weathers());
    EXPECT_EQ(WorldData::Weathers()->size(), 9u);
    EXPECT_FALSE(WorldData::IsChangedWeather());
}

TEST_F(WorldLoadTest, AFailedStreamFailsARequiredFileAndEmptiesTheDeletedHouseholds)
{
    MakeKingdom();
    UpdateSums();
    // The last household is also listed as deleted, so the list is not empty and the final load
    // can show that an intact file brings its one entry back.
    WorldData::ListDelFamilys().push_back(WorldData::ListFamilys().back());
    const Files files = Snapshot();
    // One household whose name claims a text of length 0: the reader reports a failed stream.
    const std::vector<uint8_t> badHousehold = CaptureWrite([] {
        SaveManager::Write(int32_t{1});
        SaveManager::Write(uint32_t{7});
        SaveManager::Write(uint8_t{1});
        SaveManager::Write(uint8_t{0});
    });
    struct Case {
        std::string name;
        bool loads;
    };
    // Neither file is read in part: a damaged list of deleted households refuses the slot too.
    for (const Case& c : std::vector<Case>{{"ws_familys", false}, {"ws_delete", false}}) {
        SCOPED_TRACE(c.name);
        Files broken = files;
        broken[c.name] = badHousehold;
        WriteSlot(broken);
        ForgetWorld();
        EXPECT_EQ(WorldData::Load(false), c.loads);
        if (c.loads) {
            EXPECT_TRUE(WorldData::ListDelFamilys().empty());
            EXPECT_EQ(WorldData::ListFamilys().size(), 2u);
        } else {
            ExpectEmptyWorld();
        }
    }
    // The same files without the damage load, so the refusals above come from the replaced file
    // and from nothing else in the slot.
    WriteSlot(files);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_EQ(WorldData::ListDelFamilys().size(), 1u);
}

TEST_F(WorldLoadTest, TheActiveListKeepsFileOrderAndSkipsUnknownIds)
{
    MakeKingdom();
    UpdateSums();
    Files files = Snapshot();
    // The neighbour stands before the player, the reverse of the order in which they were made, so
    // a list in registry order would fail the checks. The id 999999 belongs to no being: it is
    // skipped, and the two others move together.
    files["ws_actives"] = CaptureWrite([&] {
        SaveManager::Write(std::optional<std::vector<uint32_t>>(
            std::vector<uint32_t>{neighbour->ManId(), 999999u, player->ManId()}));
    });
    WriteSlot(files);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_EQ(WorldData::ListActiveAnimals().size(), 2u);
    EXPECT_EQ(WorldData::ListActiveAnimals()[0]->AnimalId(), neighbour->ManId());
    EXPECT_EQ(WorldData::ListActiveAnimals()[1]->AnimalId(), player->ManId());
    EXPECT_FALSE(WorldData::IsChangeActiveList());
}

// A record of unknown kind is damage, never the end of a shorter list: the file does not read and
// the slot is refused with an error naming it.
TEST_F(WorldLoadTest, AnUnknownKindByteFailsTheReadOfItsFile)
{
    MakeKingdom();
    // Made but not put into the registry, so ws_animals1 does not hold it. When it is found after
    // the last load, it can have come from ws_animals2 alone.
    auto mofu = AnimalData::Create<MofuData>(WorldData::SaveData()->Today().get());
    UpdateSums();
    Files files = Snapshot();
    // A readable Mofu, then a record of kind 99.
    files["ws_animals2"] = CaptureWrite([&] {
        // The count and records are written by hand because the normal writer takes real beings.
        // The count promises two records: the first is whole, the second consists of its kind
        // byte.
        SaveManager::Write(static_cast<uint16_t>(2));
        mofu->Save5792();
        SaveManager::Write(static_cast<uint8_t>(99));
    });
    WriteSlot(files);
    ForgetWorld();
    engine::Debug::Capture log;
    EXPECT_FALSE(WorldData::Load(false));
    // The mofu that was read before the bad record is not kept either: damage in one file empties
    // the whole world.
    ExpectEmptyWorld();
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Error, "ws_animals2 is damaged"));

    // Without the bad record the Mofu comes in.
    files["ws_animals2"] = CaptureWrite([&] { WorldData::writeAnimals5792({mofu}); });
    WriteSlot(files);
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    EXPECT_NE(WorldData::FindAnimal(mofu->AnimalId()), nullptr);
}

TEST_F(WorldLoadTest, ASecondRecordOfTheSameIdInALaterFileFollowsTheConflictRule)
{
    MakeKingdom();
    HumanDataTestAccess::jobTitle(*neighbour) = std::make_shared<JobTitle>(JobTitle::Index::KnightLight);
    UpdateSums();
    const Files files = Snapshot();
    struct Case {
        JobTitle::Index laterJob;
        int32_t money;
    };
    // One profile, so the same birthday: the later record wins only with a smaller job index.
    for (const Case& c : std::vector<Case>{{JobTitle::Index::KnightCaptain, 77}, {JobTitle::Index::KnightLight, 45}}) {
        SCOPED_TRACE(static_cast<int>(c.laterJob));
        Files withCopy = files;
        withCopy["ws_animals3"] = CaptureWrite([&] {
            // The accessor gives a reference, but auto makes a copy, so the old amount survives
            // the next assignment. Money, title and sum are all put back after writing, which
            // leaves the neighbour unchanged for the next row.
            const auto saved = HumanDataTestAccess::money(*neighbour);
            const auto savedJob = HumanDataTestAccess::jobTitle(*neighbour);
            HumanDataTestAccess::money(*neighbour) = 77;
            HumanDataTestAccess::jobTitle(*neighbour) = std::make_shared<JobTitle>(c.laterJob);
            // The copy needs a sum that fits its changed money and job. It is computed once more
            // after the old values return.
            neighbour->UpdateSum();
            WorldData::writeAnimals5792({neighbour});
            HumanDataTestAccess::money(*neighbour) = saved;
            HumanDataTestAccess::jobTitle(*neighbour) = savedJob;
            neighbour->UpdateSum();
        });
        WriteSlot(withCopy);
        ForgetWorld();
        ASSERT_TRUE(WorldData::Load(false));
        const auto loaded = WorldData::FindHuman(neighbour->ManId());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(Citizens().size(), 4u);
        EXPECT_EQ(loaded->Money(), c.money);
        if (c.money == 77) {
            // The loser is taken out and the winner appended, so the id moves to the end of the
            // registry. The quick save behaves differently and replaces the player in its place.
            EXPECT_EQ(Citizens().back(), neighbour->ManId()) << "the winner is added at the end";
        }
    }
}

TEST_F(WorldLoadTest, ConflictRuleTable)
{
    const auto today = WorldData::SaveData()->Today();
    // Both sides get the id 500, as two records of one citizen would have. They stay outside the
    // registry, because the rule is called directly with the two objects. Age and birth are given
    // apart, so a row can vary one without the other.
    const auto citizen = [&](uint8_t age, int32_t bornDaysAgo, bool living, uint8_t job) {
        auto man = std::make_shared<HumanData>(uint32_t{500});
        const GameDate birth(Today() - bornDaysAgo * PeriodsPerDay);
        auto prof = age == 0 ? std::make_shared<ProfileData>(500, 0, "X", birth, Sex::Male, nullptr)
                             : std::make_shared<ProfileData>(500, "X", birth, age, Sex::Male, nullptr);
        if (!living) {
            prof->Kill(GameDate(Today() - PeriodsPerDay));
        }
        man->SetProfile(prof);
        HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(static_cast<JobTitle::Index>(job));
        return man;
    };
    struct Case {
        const char* what;
        std::shared_ptr<HumanData> old, add;
        // True means that the record already held stays, false that the new one takes its place.
        bool keepOld;
    };
    // The birth is given in days ago, so 200 is later than 300 and wins between two living
    // citizens. In the last row the new record is both later-born and has the smaller job, and it
    // still loses, because neither is compared between two dead ones.
    const std::vector<Case> cases{
        {"aged 0 gives way", citizen(0, 5, true, 3), citizen(8, 300, true, 3), false},
        {"aged above 0 stays", citizen(8, 300, true, 3), citizen(0, 5, true, 3), true},
        {"the later-born living one wins", citizen(8, 300, true, 3), citizen(8, 200, true, 3), false},
        {"the earlier-born new one loses", citizen(8, 200, true, 3), citizen(8, 300, true, 9), true},
        {"same birthday, smaller job wins", citizen(8, 300, true, 3), citizen(8, 300, true, 2), false},
        {"same birthday, same job stays", citizen(8, 300, true, 3), citizen(8, 300, true, 3), true},
        {"a living one wins over a dead one", citizen(8, 300, false, 3), citizen(8, 300, true, 3), false},
        {"a dead new one loses", citizen(8, 300, true, 3), citizen(8, 300, false, 3), true},
        {"between two dead the first stays", citizen(8, 300, false, 3), citizen(8, 200, false, 1), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldData::checkConflictAnimals3789(*c.old, *c.add), c.keepOld) << c.what;
    }
    const auto mofu = AnimalData::Create<MofuData>(today.get());
    // The rule depends on which side is the citizen: it displaces a mofu that was read first and
    // is not displaced by one that comes later.
    EXPECT_FALSE(WorldData::checkConflictAnimals3789(*mofu, *cases[0].add)) << "a citizen replaces another kind";
    EXPECT_TRUE(WorldData::checkConflictAnimals3789(*cases[0].add, *mofu)) << "another kind never replaces a citizen";
    const auto mofu2 = AnimalData::Create<MofuData>(today.get());
    EXPECT_TRUE(WorldData::checkConflictAnimals3789(*mofu, *mofu2)) << "same other kind: the first stays";
}

TEST_F(WorldLoadTest, CheckSums)
{
    MakeKingdom();
    UpdateSums();
    // A wrong stored sum on another citizen only refreshes it.
    HumanDataTestAccess::sum(*neighbour) += 1;
    WriteSlot(Snapshot());
    // The sum was made wrong after UpdateSums and the slot was written directly, since SaveAndLoad
    // would have corrected it. The sum of the player still fits, so the load goes through.
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    const auto loaded = WorldData::FindHuman(neighbour->ManId());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Sum(), loaded->ComputeSum());

    // A wrong sum on the player fails the load, except for fresh starting data.
    ForgetWorld();
    // The second kingdom is set up by hand: MakeKingdom reads today's date from the save record
    // and registers its citizens with the companies, and Snapshot writes the weather.
    WorldData::SetSaveData(std::make_shared<SaveInfo>());
    WorldData::SetCompanys(std::make_shared<CompanyData>());
    WorldData::initWeathers();
    Files files;
    {
        MakeKingdom();
        UpdateSums();
        HumanDataTestAccess::sum(*player) += 1;
        files = Snapshot();
    }
    WriteSlot(files);
    ForgetWorld();
    EXPECT_FALSE(WorldData::Load(false));
    ExpectEmptyWorld();
    ForgetWorld();
    // The same slot that was just refused loads with the flag for starting data, and the player's
    // sum is computed anew instead of being held against it.
    ASSERT_TRUE(WorldData::Load(true));
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->Sum(), WorldData::PlayerData()->ComputeSum());
}

TEST_F(WorldLoadTest, TheQuickSaveIsLaidOverTheCreatureFiles)
{
    MakeKingdom();
    UpdateSums();
    // The stocked monster belongs to the kingdom record and goes into ws_animals0, while the loose
    // one is added to the registry and goes into ws_animals1. The snapshot is taken before the
    // loose one is marked as stocked.
    auto stocked = AnimalData::Create<MonsterData>(WorldData::SaveData()->Today().get());
    stocked->SetIsStockSave(true);
    auto loose = AnimalData::Create<MonsterData>(WorldData::SaveData()->Today().get());
    WorldData::AddAnimal(loose);
    // The creature files hold the stocked monster in the stock file and the loose one in the registry.
    WorldData::SaveData()->SetStockMonsters(SaveInfo::MonsterList{stocked});
    Files files = Snapshot();

    // The quick save: the player with more money, the loose monster now stocked.
    HumanDataTestAccess::money(*player) = 5000;
    // The quick save carries a sum of its own for the player. Without this line the sum would
    // still belong to the 1200 of before.
    player->UpdateSum();
    loose->SetIsStockSave(true);
    WriteSlot(files);
    // A separate file beside the slot's own, so it stays in place for both loads that follow and
    // the flag decides whether it is used.
    WriteRootFile("sv1_pc_autosave_d_org", CaptureWrite([&] { WorldData::writeAnimals5792({player, loose}); }));
    ForgetWorld();

    ASSERT_TRUE(WorldData::Load(true)) << "starting data: the quick save is ignored";
    EXPECT_EQ(WorldData::PlayerData()->Money(), 1200);
    ASSERT_TRUE(WorldData::SaveData()->StockMonsters());
    ASSERT_EQ(WorldData::SaveData()->StockMonsters()->size(), 1u);
    EXPECT_EQ(WorldData::SaveData()->StockMonsters()->front()->AnimalId(), stocked->AnimalId());
    EXPECT_EQ(WorldData::FindAnimal(stocked->AnimalId()), nullptr) << "a stocked monster is not in the registry";
    EXPECT_NE(WorldData::FindAnimal(loose->AnimalId()), nullptr);

    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->Money(), 5000);
    EXPECT_EQ(WorldData::DictAnimals().begin()->first, player->ManId()) << "replaced in its place";
    ASSERT_TRUE(WorldData::SaveData()->StockMonsters());
    ASSERT_EQ(WorldData::SaveData()->StockMonsters()->size(), 1u);
    // The stock of the quick save replaces the one from ws_animals0 and is not added to it: the
    // list holds the loose monster alone, and that monster has left the registry.
    EXPECT_EQ(WorldData::SaveData()->StockMonsters()->front()->AnimalId(), loose->AnimalId());
    EXPECT_EQ(WorldData::FindAnimal(loose->AnimalId()), nullptr);
    // The citizen index has to lead to the player of the quick save. An index filled from the
    // creature files alone would still show 1200.
    EXPECT_EQ(WorldData::Companys()->FindHuman(player->ManId())->Money(), 5000);

    // A quick save without stocked monsters clears the stock list.
    WriteRootFile("sv1_pc_autosave_d_org", CaptureWrite([&] { WorldData::writeAnimals5792({player}); }));
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    // ws_animals0 still contains a stocked monster. The quick save has the last word, so a quick
    // save without one leaves the list unset.
    EXPECT_FALSE(WorldData::SaveData()->StockMonsters());
}

TEST_F(WorldLoadTest, FreeHousesAreRebuiltCheapestFirst)
{
    MakeKingdom();
    UpdateSums();
    Files files = Snapshot();
    files.erase("ws_freehouse");
    WriteSlot(files);
    Remove("ws_freehouse");
    ForgetWorld();
    ASSERT_TRUE(WorldData::Load(false));
    const auto& free = WorldData::AreaFreeHouseNormal();
    ASSERT_TRUE(free);
    ASSERT_FALSE(free->empty());
    EXPECT_FALSE(WorldData::IsChangeFreeHouse());
    // Starts at 1 because each house is compared with the one before it. Equal prices may follow
    // each other in any order.
    for (size_t i = 1; i < free->size(); ++i) {
        EXPECT_LE(AreaData::HomePrice((*free)[i - 1], nullptr), AreaData::HomePrice((*free)[i], nullptr));
    }
    EXPECT_EQ(std::count(free->begin(), free->end(), AreaName::area_castletown_1_1_1F), 0)
        << "the households' home is taken";
    const auto homes = AreaData::HomeAreas();
    for (AreaName area : *free) {
        EXPECT_NE(std::find(homes.begin(), homes.end(), area), homes.end());
        // A house listed twice could be given out twice, so besides being a real home each one
        // must appear exactly once.
        EXPECT_EQ(std::count(free->begin(), free->end(), area), 1);
    }
}

// The player dies with a toddler child: the child plays on, and the kingdom saves and loads with it.
TEST_F(WorldLoadTest, ThePlayersToddlerChildInheritsAndTheKingdomLoadsWithIt)
{
    MakeKingdom();
    // Fixes the day of the death, so the date kept in the profile can be compared with a known
    // value after the load.
    WorldData::SaveData()->Today()->Set(GameDate::beginDateValue, 0.0f);
    // Kept before Kill, because from then on the player id names the child.
    const uint32_t dead = player->ManId();
    player->Kill();
    ASSERT_EQ(HumanData::PlayerId(), child->ManId());
    EXPECT_EQ(WorldData::PlayerData(), child.get());
    EXPECT_EQ(WorldData::Companys()->FindHuman(dead), nullptr);

    ASSERT_TRUE(SaveAndLoad());
    EXPECT_EQ(HumanData::PlayerId(), child->ManId());
    HumanData* heir = WorldData::PlayerData();
    ASSERT_NE(heir, nullptr);
    ASSERT_TRUE(heir->DeadPlayer());
    EXPECT_EQ(heir->DeadPlayer()->Who(), dead);
    // The being is gone from the citizen index, yet the profile stays in the save with the day of
    // death. The heir's DeadPlayer refers to that id.
    const std::shared_ptr<ProfileData> prof = WorldData::FindProfile(dead);
    ASSERT_NE(prof, nullptr);
    ASSERT_TRUE(prof->DeathDay());
    EXPECT_EQ(prof->DeathDay()->Value(), GameDate::beginDateValue);
    EXPECT_FALSE(prof->IsLiving());
}

TEST_F(WorldLoadTest, RepairsOfTheHouseholdsAreDoneOnceAndThenChangeNothing)
{
    MakeKingdom();
    // The neighbour lists a baby that has no being before a child that has one.
    auto baby = AddCitizen("Eli", 0, Sex::Male, 2, false, 3);
    auto born = AddCitizen("Fay", 1, Sex::Female, 2);
    // Takes out the neighbour's household, the last one MakeKingdom added, so that the same id can
    // return with two children.
    WorldData::ListFamilys().pop_back();
    AddFamily(2, "Reed", neighbour->ManId(), 0, {baby->ManId(), born->ManId()});
    // An expecting traveller whose two youngest babies have no being.
    auto mother = AddCitizen("Hana", 9, Sex::Female, 3);
    // As a traveller the mother is passed over by the general baby repair, which skips travellers.
    // What happens to household 3 is therefore the work of the repair for expecting mothers.
    HumanDataTestAccess::hcg(*mother) = static_cast<uint8_t>(HumanData::Group::Traveler);
    HumanDataTestAccess::phFlags(*mother) |= static_cast<uint32_t>(HumanData::humanFlags::Pregnant);
    auto elder = AddCitizen("Ivo", 3, Sex::Male, 3);
    auto twin1 = AddCitizen("Jan", 0, Sex::Male, 3, false, 2);
    auto twin2 = AddCitizen("Kim", 0, Sex::Female, 3, false, 2);
    AddFamily(3, "Moss", mother->ManId(), 0, {elder->ManId(), twin1->ManId(), twin2->ManId()});
    // The player reigns without the king mark on the profile.
    WorldData::SaveData()->KingData()->Chain().NewGeneration(player->ManId());
    ASSERT_TRUE(player->IsKing());
    ASSERT_FALSE(player->Profile()->IsKing());
    SettleStages();

    ASSERT_TRUE(SaveAndLoad());
    ASSERT_NE(WorldData::FindFamily(2), nullptr);
    EXPECT_EQ(WorldData::FindFamily(2)->GetChildrenID(), (std::vector<uint32_t>{born->ManId()}))
        << "the being-less baby leaves the household and the next child moves up";
    ASSERT_NE(WorldData::FindFamily(3), nullptr);
    EXPECT_EQ(WorldData::FindFamily(3)->GetChildrenID(), (std::vector<uint32_t>{elder->ManId()}))
        << "the youngest being-less babies go, up to the child with a being";
    EXPECT_TRUE(WorldData::FindProfile(player->ManId())->IsKing());

    // A second load of what the repaired world saves changes nothing more.
    ExpectASecondLoadChangesNothing();
}

// A wife whose record of her husband still says fiance, and a striker head's son living in a house
// of his own without the warrior title: the load mends both, once.
TEST_F(WorldLoadTest, TheMarriageAndStrikerRepairsAreDoneOnceAndThenChangeNothing)
{
    MakeKingdom();
    // The wife's record toward the player is the wrong one; the player's record toward her already
    // has the married rank. The load has to bring hers into line with it.
    FriendInfo toHusband(player->ManId());
    toHusband.setRank(FriendRank::Fiance);
    FriendInfo toWife(wife->ManId());
    toWife.setRank(FriendRank::Husband);
    AnimalDataTestAccess::SetFriends(*wife, std::vector<FriendInfo>{toHusband});
    AnimalDataTestAccess::SetFriends(*player, std::vector<FriendInfo>{toWife});
    auto head = AddCitizen("Hank", 30, Sex::Male, 0);
    auto son = AddCitizen("Ike", 12, Sex::Male, 4);
    AddFamily(4, "Hank", head->ManId(), 0, {son->ManId()});
    AddFamily(5, "Ike", son->ManId(), 0, {});
    // The son now belongs to his own household 5, while household 4 still lists him as the head's
    // child. The repair needs both: a house of his own and a father who leads the strikers.
    son->Profile()->SetMarriage(5);
    head->Profile()->SetMarriage(4);
    HumanDataTestAccess::jobTitle(*head) = std::make_shared<JobTitle>(JobTitle::Index::StrikerLeader);
    HumanDataTestAccess::hcg(*head) = static_cast<uint8_t>(HumanData::Group::Striker);
    HumanDataTestAccess::jobTitle(*son) = std::make_shared<JobTitle>(JobTitle::Index::People);
    HumanDataTestAccess::hcg(*son) = static_cast<uint8_t>(HumanData::Group::People);
    WorldData::Companys()->Strikers->ListStrikerId()->emplace_back(head->ManId(), 0u);
    SettleStages();
    const auto warrior = static_cast<uint32_t>(HumanData::Titles::Warrior);
    // The title must be absent before the save, or finding it after the load would prove nothing.
    ASSERT_FALSE(son->TestTitles(warrior));

    ASSERT_TRUE(SaveAndLoad());
    const std::shared_ptr<HumanData> loadedWife = WorldData::FindHuman(wife->ManId());
    ASSERT_NE(loadedWife, nullptr);
    EXPECT_EQ(loadedWife->FindFriend(player->ManId()).Rank(), FriendRank::Husband);
    EXPECT_TRUE(WorldData::FindHuman(son->ManId())->TestTitles(warrior));

    ExpectASecondLoadChangesNothing();
}

// Broken states that earlier builds saved, one a row: the load mends each, and what the mended
// world saves loads again without a change.
TEST_F(WorldLoadTest, TheRepairsOfTheLoadMendTheBrokenStatesOfEarlierBuildsOnce)
{
    using Group = HumanData::Group;
    using Job = JobTitle::Index;
    using Kind = DropData::Kind;
    // Shared by the two functions of a row: breakIt fills them and expect reads their ids after
    // the load. They still point to the beings from before the save, so expect goes through
    // loaded() to see the repaired ones.
    std::shared_ptr<HumanData> a, b, c, d;
    const auto loaded = [](const std::shared_ptr<HumanData>& man) { return WorldData::FindHuman(man->ManId()); };
    const auto setGroup = [](const std::shared_ptr<HumanData>& man, Group group) {
        HumanDataTestAccess::hcg(*man) = static_cast<uint8_t>(group);
    };
    const auto setJob = [](const std::shared_ptr<HumanData>& man, Job job) {
        HumanDataTestAccess::jobTitle(*man) = std::make_shared<JobTitle>(job);
    };
    // The citizen's record toward the other, of that rank.
    const auto love = [](const std::shared_ptr<HumanData>& man, const std::shared_ptr<HumanData>& you, FriendRank rank) {
        FriendInfo info(you->ManId());
        info.setRank(rank);
        AnimalDataTestAccess::SetFriends(*man, std::vector<FriendInfo>{info});
    };
    // A grown-up among the people in the household.
    const auto adult = [&](const std::string& name, uint8_t age, Sex sex, uint32_t familyId) {
        std::shared_ptr<HumanData> man = AddCitizen(name, age, sex, familyId);
        setJob(man, Job::People);
        setGroup(man, Group::People);
        return man;
    };
    const auto fiance = [](const std::shared_ptr<HumanData>& man) {
        // Looks the citizen up again by id, so it can be asked with a being from before the load.
        // 0 stands for no engagement.
        const std::shared_ptr<HumanData> f = WorldData::FindHuman(man->ManId())->GetFiance();
        return f ? f->ManId() : 0u;
    };
    // The neighbour engaged to a bachelor of his own household, whose record of her has that rank;
    // with a wedding, the two are booked.
    const auto couple = [&](FriendRank back, bool wedding) {
        // a is the one whose own record says engaged, and b's record toward her has the given
        // rank. OldLover makes the engagement one-sided, Fiance makes it mutual, and the booking
        // is chosen separately, which gives the four combinations the rows need.
        a = neighbour;
        b = adult("Eli", 22, Sex::Male, 6);
        AddFamily(6, "Eli", b->ManId(), 0, {});
        love(a, b, FriendRank::Fiance);
        love(b, a, back);
        if (wedding) {
            ASSERT_TRUE(WorldData::WeddingSchedules()->SetWedding(b.get(), a.get()));
        }
    };
    const auto engagedToEachOther = [&] {
        EXPECT_EQ(fiance(a), b->ManId());
        EXPECT_EQ(fiance(b), a->ManId());
    };
    const auto booking = [](const std::shared_ptr<HumanData>& man) { return WorldData::WeddingSchedules()->Find(man.get()); };
    // The player stands in an event dungeon with a party of his own; the kept event id is 7.
    const auto inEventDungeon = [&] {
        testing::AddDungeon(AreaName::dungeon_event_1, 50, 1);
        testing::AddStage(50, 1, {{"step", "10"}});
        player->InitNowArea(AreaName::dungeon_event_1);
        ASSERT_TRUE(WorldData::DungeonPartys()->CreateParty(AreaName::dungeon_event_1, player.get()));
        // The kept id is what rescue5488 compares with the running event. With no id kept it would
        // return early and leave the party alone.
        engine::PlayerPrefs::SetString(WorldData::KeySaveDungeonId, "7");
    };
    const auto inParty = [&] {
        const auto party = WorldData::DungeonPartys()->Find(player->ManId());
        const auto* member = party ? party->FindMember(player->ManId()) : nullptr;
        // Tests the member's active state and not just the entry, so a player who left but is
        // still listed counts as out.
        return member && member->IsActive();
    };
    const auto event7 = [] {
        // The id matches the kept 7 and the dates span 2020 to 2099, so the event counts as
        // running whenever the test is run within them.
        ASSERT_TRUE(Master::AddJsonRecord(Master::Type::LimitedEvent,
                                          {{"event_id", "7"}, {"name", "Event 7"}, {"type", "Dungeon"}, {"description", "d"},
                                           {"beg_date", "2020-01-01 00:00:00"}, {"period_date", "2099-01-01 00:00:00"},
                                           {"end_date", "2099-01-01 00:00:00"}, {"url", "u"}, {"banner", "b"},
                                           {"date", "2024-01-01 00:00:00"}}));
    };
    // A bazaar offer and an item left on the street.
    const auto drops = [] {
        const GamePoint market(AreaName::area_marketstreet, engine::Vector3(1, 0, 2), engine::Vector3());
        const GamePoint street(AreaName::area_castlestreet, engine::Vector3(3, 0, 4), engine::Vector3());
        // Two kinds of drop, so the rows can tell the removal of the bazaar's offers from a
        // removal of all drops.
        ASSERT_TRUE(WorldData::DropData()->Drop(nullptr, &market, 1001, Kind::Bazaar));
        ASSERT_TRUE(WorldData::DropData()->Drop(nullptr, &street, 1002, Kind::Normal));
    };
    const auto countDrops = [](Kind kind) {
        const auto& list = WorldData::DropData()->ListDrops();
        return std::count_if(list.begin(), list.end(), [kind](const auto& drop) { return drop->DropKind() == kind; });
    };

    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> expect;
    };
    const std::vector<Case> cases{
        {"a royal in an ordinary house, no prince: back among the people",
         [&] { setGroup(neighbour, Group::Royal); },
         [&] { EXPECT_EQ(loaded(neighbour)->Company(), Group::People); }},
        {"the monarch's husband and the prince's son outside the castle stay royal, an outsider does not",
         [&] {
             // Kora reigns with Karl as her husband; Pia is their child and heir, and Gil is Pia's
             // son in a household of his mother's. None of them lives in the king's area, so only
             // the family ties can keep them royal.
             a = adult("Kora", 50, Sex::Female, 4);
             b = adult("Karl", 52, Sex::Male, 4);
             c = adult("Pia", 28, Sex::Female, 4);
             d = adult("Gil", 8, Sex::Male, 5);
             c->Profile()->SetMarriage(5);
             AddFamily(4, "Crown", a->ManId(), b->ManId(), {c->ManId()});
             AddFamily(5, "Pia", c->ManId(), 0, {d->ManId()});
             // Once Kora reigns, the heir is found through her household's children. The asserts
             // make sure it is Pia before the groups are set, since the row means nothing with
             // another heir.
             WorldData::SaveData()->KingData()->Chain().NewGeneration(a->ManId());
             ASSERT_TRUE(WorldData::SaveData()->KingData()->PrinceData());
             ASSERT_EQ(WorldData::SaveData()->KingData()->PrinceData()->ManId(), c->ManId());
             for (const auto& man : {b, c, d, neighbour}) {
                 setGroup(man, Group::Royal);
             }
         },
         [&] {
             EXPECT_EQ(loaded(b)->Company(), Group::Royal) << "the monarch's husband";
             EXPECT_EQ(loaded(c)->Company(), Group::Royal) << "the prince";
             EXPECT_EQ(loaded(d)->Company(), Group::Royal) << "the prince's son";
             EXPECT_EQ(loaded(neighbour)->Company(), Group::People);
         }},
        {"engaged to each other without a wedding: both engagements end",
         [&] { couple(FriendRank::Fiance, false); },
         [&] {
             // The engagement is mutual but no wedding is booked, so the first of the two to be
             // repaired cancels it for both. The rank drops to OldLover and does not vanish.
             EXPECT_EQ(fiance(a), 0u);
             EXPECT_EQ(fiance(b), 0u);
             EXPECT_EQ(loaded(a)->FindFriend(b->ManId()).Rank(), FriendRank::OldLover);
         }},
        {"engaged to each other with their coming wedding: kept",
         [&] { couple(FriendRank::Fiance, true); },
         [&] {
             engagedToEachOther();
             // The booking has to survive as well as the ranks, and it must still be with the same
             // partner.
             ASSERT_TRUE(booking(a));
             EXPECT_TRUE(booking(a)->Check(b.get()));
         }},
        {"engaged to one who is not, with their wedding: engaged again on both sides",
         [&] { couple(FriendRank::OldLover, true); }, engagedToEachOther},
        {"engaged to one who is not, their wedding written with bride and groom swapped: engaged again",
         [&] {
             couple(FriendRank::OldLover, true);
             // Copied before the calendar is replaced, because the booking it comes from goes away
             // with the old calendar.
             const WeddingData::MarryDay day = booking(a)->Date();
             // Builds a calendar of one booking whose first id is the bride's, and reads it back
             // as a load would. The repair accepts the pair in either order, so the engagement
             // returns just as in the row before.
             SaveManagerTestAccess::OpenRead(CaptureWrite([&] {
                 SaveManager::Write(uint16_t{1});
                 WeddingData::Info(ManID(a->ManId()), ManID(b->ManId()), day).Save5792();
             }));
             WorldData::SetWeddingSchedules(WeddingData::Load5792());
             SaveManager::Reset();
             ASSERT_TRUE(booking(a) && booking(a)->Check(b.get()));
         },
         engagedToEachOther},
        {"engaged to one who is not, without a wedding: the engagement ends",
         [&] { couple(FriendRank::OldLover, false); },
         [&] {
             // Nothing supports the engagement here: the partner has none and no wedding is
             // booked. The citizen's own side gives way, and the partner is left as he was.
             EXPECT_EQ(fiance(a), 0u);
             EXPECT_EQ(loaded(a)->FindFriend(b->ManId()).Rank(), FriendRank::OldLover);
         }},
        {"the head of a fighters' family with the fighter's title becomes its leader",
         [&] {
             a = adult("Hank", 30, Sex::Male, 7);
             AddFamily(7, "Hank", a->ManId(), 0, {});
             setJob(a, Job::Striker);
             setGroup(a, Group::Striker);
             // The entry in the strikers' list makes a the head of a family. b has the same title
             // and group but no entry, so he shows that the title alone does not promote.
             WorldData::Companys()->Strikers->ListStrikerId()->emplace_back(a->ManId(), 0u);
             // A fighter who leads no family keeps his title.
             b = adult("Hugo", 25, Sex::Male, 8);
             AddFamily(8, "Hugo", b->ManId(), 0, {});
             setJob(b, Job::Striker);
             setGroup(b, Group::Striker);
         },
         [&] {
             EXPECT_EQ(loaded(a)->CurrentJob(), static_cast<uint8_t>(Job::StrikerLeader));
             EXPECT_EQ(loaded(b)->CurrentJob(), static_cast<uint8_t>(Job::Striker));
         }},
        {"one of the people living in a fighters' house becomes a fighter",
         [&] {
             a = adult("Ivo", 25, Sex::Male, 8);
             AddFamily(8, "Ivo", a->ManId(), 0, {});
             ASSERT_TRUE(WorldData::FindFamily(8)->ChangeHome(AreaName::area_strikerhome2_1F));
             // The repair depends on the home and on the group People, which adult() has set. The
             // assert confirms the first before the save.
             ASSERT_TRUE(a->IsStrikerHome());
         },
         [&] {
             EXPECT_EQ(loaded(a)->CurrentJob(), static_cast<uint8_t>(Job::Striker));
             EXPECT_EQ(loaded(a)->Company(), Group::Striker);
             EXPECT_EQ(loaded(neighbour)->Company(), Group::People) << "outside a fighters' house";
         }},
        {"in an event dungeon whose event is over: out of the party",
         [&] {
             // No event record is added, so the kept id 7 matches nothing and the load ends the
             // player's run.
             inEventDungeon();
             ASSERT_TRUE(inParty());
         },
         [&] { EXPECT_FALSE(inParty()); }},
        {"in an event dungeon whose event runs: still in the party",
         [&] {
             inEventDungeon();
             event7();
             ASSERT_TRUE(Master::GetLimitedEventRecord());
             ASSERT_TRUE(Master::GetLimitedEventRecord()->IsActiveDate());
         },
         [&] { EXPECT_TRUE(inParty()); }},
        {"bazaar offers without a keeper: gone, the other drops stay",
         [&] { drops(); },
         [&] {
             EXPECT_EQ(countDrops(Kind::Bazaar), 0);
             EXPECT_EQ(countDrops(Kind::Normal), 1);
         }},
        {"bazaar offers with a keeper: kept",
         [&] {
             drops();
             // Naming a keeper is the sole difference from the row before, so the offers must now
             // stay.
             WorldData::Companys()->Farmers->SetShopManId(ManID(neighbour->ManId()));
         },
         [&] { EXPECT_EQ(countDrops(Kind::Bazaar), 1); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ForgetWorld();
        // Each row starts with fresh master data and preferences. An event record or a kept
        // dungeon id from another row would change what this row's load repairs.
        Master::Initialize();
        engine::PlayerPrefs::Reset();
        testing::StartEmptyKingdom(20240612);
        // Without a drop record the bazaar rows would have nothing to fill, and Snapshot would
        // write no ws_drops.
        WorldData::InitializeDrops();
        MakeKingdom();
        row.breakIt();
        // breakIt may have added grown-ups, so their stages are settled again before the save.
        SettleStages();
        ASSERT_TRUE(SaveAndLoad());
        row.expect();
        ExpectASecondLoadChangesNothing();
        // Runs on the world of the second load. A repair that undid itself or went on changing
        // things would fail here or in the byte comparison before it.
        row.expect();
    }
    Master::Initialize();
}

TEST_F(WorldLoadTest, TheStageRepairsBringBackAPregnancyAndGrowUpOnlyGraduatesInChildsTitles)
{
    MakeKingdom();
    // The wife's last child is still unborn, but her pregnancy mark was lost.
    auto unborn = AnimalData::Create<HumanData>(WorldData::SaveData()->Today().get());
    // Ten days ahead, so the profile is that of a child not yet born. The child has a hidden being
    // and is in the household's last slot, so the baby repairs leave it there and the mother's
    // lost mark can be derived from it.
    const GameDate due(Today() + 10 * PeriodsPerDay);
    auto unbornProfile = std::make_shared<ProfileData>(unborn->ManId(), 1, "Una", due, Sex::Female, nullptr);
    unborn->SetProfile(unbornProfile);
    unborn->SetIsHide(true);
    WorldData::DicProfiles().insert_or_assign(unborn->ManId(), unbornProfile);
    WorldData::AddAnimal(unborn);
    WorldData::Companys()->AddListHuman(unborn);
    // Removes household 1, the first in the list, and the next line adds it again with the unborn
    // child as its last one. The households change places, but lookups go by id.
    WorldData::ListFamilys().erase(WorldData::ListFamilys().begin());
    AddFamily(1, "Stone", player->ManId(), wife->ManId(), {child->ManId(), unborn->ManId()});
    ASSERT_FALSE(wife->IsPregnancy());
    // A graduated knight, and a graduate who still holds the student's title and group.
    HumanDataTestAccess::jobTitle(*neighbour) = std::make_shared<JobTitle>(JobTitle::Index::KnightLight);
    HumanDataTestAccess::hcg(*neighbour) = static_cast<uint8_t>(HumanData::Group::Knight);
    auto graduate = AddCitizen("Gil", 7, Sex::Male, 3);
    AddFamily(3, "Gil", graduate->ManId(), 0, {});
    HumanDataTestAccess::jobTitle(*graduate) = std::make_shared<JobTitle>(JobTitle::Index::Student);
    HumanDataTestAccess::hcg(*graduate) = static_cast<uint8_t>(HumanData::Group::School);
    // The graduate was added after MakeKingdom, so the graduation mark the repair asks for has to
    // be set now.
    SettleStages();

    ASSERT_TRUE(SaveAndLoad());
    EXPECT_TRUE(WorldData::FindHuman(wife->ManId())->IsPregnancy()) << "the mark comes back";
    const std::shared_ptr<HumanData> knight = WorldData::FindHuman(neighbour->ManId());
    EXPECT_EQ(static_cast<JobTitle::Index>(knight->CurrentJob()), JobTitle::Index::KnightLight);
    EXPECT_EQ(knight->Company(), HumanData::Group::Knight);
    const std::shared_ptr<HumanData> grown = WorldData::FindHuman(graduate->ManId());
    EXPECT_EQ(static_cast<JobTitle::Index>(grown->CurrentJob()), JobTitle::Index::People);
    EXPECT_EQ(grown->Company(), HumanData::Group::People);
    ASSERT_NE(WorldData::FindFamily(1), nullptr);
    EXPECT_EQ(WorldData::FindFamily(1)->GetLastChildID(), unborn->ManId()) << "the unborn child has its being";

    ExpectASecondLoadChangesNothing();
}

// Each file of the slot damaged three ways: a huge count, one byte, its first half. The load ends at
// once; it either refuses the slot (an empty world, as for a failed read of a required file) or
// keeps every citizen; and the files on disk stay as they were.
TEST_F(WorldLoadTest, ADamagedFileIsRefusedQuicklyAndNeitherLosesCitizensNorTouchesTheSlot)
{
    MakeKingdom();
    UpdateSums();
    WorldData::remakeAreaFreeHouseNormal();
    const Files files = Snapshot();
    const std::vector<uint32_t> citizens{player->ManId(), wife->ManId(), child->ManId(), neighbour->ManId()};
    // Files whose first field is a count: the huge count is refused as a failed read of that file.
    const std::map<std::string, bool> countFirst{
        {"ws_profiles", false}, {"ws_familys", false}, {"ws_delete", false},   {"ws_animals0", false},
        {"ws_animals1", false}, {"ws_animals5", false}, {"ws_freehouse", false}, {"ws_weather", false},
        {"ws_wedding", false}};
    // Reads the whole folder and not just the files of the map, so a file that the load created or
    // removed would be noticed too.
    const auto slotOnDisk = [this] {
        Files disk;
        for (const auto& entry : std::filesystem::directory_iterator(Root())) {
            disk[entry.path().filename().string()] = ReadRootFile(entry.path().filename().string());
        }
        return disk;
    };
    for (const auto& [name, bytes] : files) {
        // Half of a one-byte file would be no bytes at all, which is a different kind of damage
        // from the three tried here.
        if (bytes.size() < 2) {
            continue;
        }
        // The four bytes read as 2,147,483,647 where the count has 32 bits; where it has 16, the
        // first two give 65,535. One half rounds down, so a file of 5 bytes keeps 2.
        const std::vector<std::pair<std::string, Bytes>> damages{
            {"count 2,147,483,647", {0xff, 0xff, 0xff, 0x7f}},
            {"one byte", {bytes[0]}},
            {"first half", Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2))}};
        for (const auto& [damage, replaced] : damages) {
            SCOPED_TRACE(name + ", " + damage);
            Files broken = files;
            broken[name] = replaced;
            WriteSlot(broken);
            const Files before = slotOnDisk();
            ForgetWorld();
            const auto start = std::chrono::steady_clock::now();
            const bool loaded = WorldData::Load(false);
            // A reader that trusted the count would loop or reserve memory for billions of
            // records. The limit of a second makes that a failure even if the load is refused in
            // the end.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            EXPECT_EQ(slotOnDisk(), before) << "the load changes nothing on disk";
            if (const auto expected = countFirst.find(name); expected != countFirst.end() && damage.starts_with("count")) {
                EXPECT_EQ(loaded, expected->second);
            }
            if (!loaded) {
                ExpectEmptyWorld();
                continue;
            }
            // A load that succeeds must not have dropped anyone in silence: all four are looked up
            // by id, each with a profile and a household.
            for (uint32_t id : citizens) {
                const std::shared_ptr<HumanData> man = WorldData::FindHuman(id);
                ASSERT_NE(man, nullptr) << "citizen " << id;
                EXPECT_NE(man->Profile(), nullptr) << "citizen " << id;
                EXPECT_NE(man->Familys(), nullptr) << "citizen " << id;
            }
        }
    }
}

// A living citizen whose profile was saved without a household comes back with a profile and a
// household of its own, and the repair is logged.
TEST_F(WorldLoadTest, ALivingCitizenWhoseProfileIsMissingGetsANewProfileAndHousehold)
{
    MakeKingdom();
    // The being and its household are still saved, but the profile is not. The load finds the id
    // in household 2, so it makes a new profile there and founds no new household.
    neighbour->Profile()->SetNewPerson(0); // written as "no profile"
    engine::Debug::Capture log;
    ASSERT_TRUE(SaveAndLoad());
    const std::shared_ptr<HumanData> back = WorldData::FindHuman(neighbour->ManId());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->Profile(), nullptr);
    EXPECT_TRUE(back->IsLiving());
    const std::shared_ptr<FamilyData> family = back->Familys();
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->Leader(), neighbour->ManId()) << "the household that listed the citizen takes it back";
    EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "had no profile"));

    // Saved and loaded again, nothing more is lost or repaired.
    engine::Debug::Capture second;
    ASSERT_TRUE(SaveAndLoad());
    // The new profile got a drawn name. The same name after another load shows that the profile
    // was saved and not drawn again; the first loaded being is kept alive by the pointer held
    // here.
    EXPECT_EQ(WorldData::FindHuman(neighbour->ManId())->Profile()->Name(), back->Profile()->Name());
    // The text is short on purpose: it matches the warning about a profile as well as the one
    // about a household.
    EXPECT_FALSE(second.Contains(engine::Debug::Level::Warning, "had no"));
}

TEST_F(WorldLoadTest, ANewGameLoadsTheStartingDataAndHandsOutStartingMoney)
{
    MakeKingdom();
    // The player and the wife start with nothing and the neighbour keeps 45. This gives the three
    // cases checked at the end: the player, an adult without money and an adult who already has
    // some.
    HumanDataTestAccess::money(*player) = 0;
    HumanDataTestAccess::money(*wife) = 0;
    UpdateSums();
    HumanDataTestAccess::sum(*player) += 1; // starting data: every check sum passes
    const Files files = Snapshot();
    // The eight starting kingdoms as resources: compressed record files and a plain version text.
    const std::filesystem::path resources = temp / "resources";
    // All eight hold the same data, so the checks hold whichever one is loaded.
    for (const char* zone : {"new1", "new2", "new3", "new4", "new5", "new6", "new7", "new8"}) {
        const std::filesystem::path dir = resources / "init7943/en" / zone;
        std::filesystem::create_directories(dir);
        for (const std::string& name : WorldData::GetSaveFileNames(false)) {
            if (name == "ws_version") {
                std::ofstream(dir / "sv1_ws_version_org", std::ios::binary) << CurrentVersion;
                continue;
            }
            // The records the snapshot leaves out, each empty.
            const std::map<std::string, std::vector<uint8_t>> empty{
                {"ws_battle", {0, 0}},
                {"ws_tutorial", {0, 0}},
                {"ws_telop", {0}},
                {"ws_drops", CaptureWrite([] { DropData().Save5792(); })}};
            const auto it = files.find(name);
            // A save file that is in neither map makes at() throw, so a record added to the save
            // later has to be given an empty form here before this test can run on.
            const std::vector<uint8_t> bytes = it != files.end() ? it->second : empty.at(name);
            ASSERT_TRUE(FileSystem::CompressZip::Compress((dir / ("sv1_" + name)).string(), bytes)) << name;
        }
    }
    ForgetWorld();
    engine::Resources::SetRoot(resources.string());
    holder->AddComponent<ResourceLoad>();
    FileSystem* store = FileSystem::Current();
    ASSERT_NE(store, nullptr);
    const bool loaded = store->LoadInitialData();
    // Put back before the result is checked, because a failed ASSERT would end the test and leave
    // the root at the temporary folder.
    engine::Resources::SetRoot("");
    ASSERT_TRUE(loaded);
    ASSERT_NE(WorldData::PlayerData(), nullptr);
    EXPECT_EQ(WorldData::PlayerData()->Money(), 0) << "the player gets no starting money";
    const auto loadedWife = WorldData::FindHuman(wife->ManId());
    ASSERT_NE(loadedWife, nullptr);
    // An adult of the institution People: (age - 6 + 1) * 1000 + a draw below 1000.
    EXPECT_GE(loadedWife->Money(), (11 - 6 + 1) * 1000);
    EXPECT_LT(loadedWife->Money(), (11 - 6 + 1) * 1000 + 1000);
    EXPECT_EQ(WorldData::FindHuman(neighbour->ManId())->Money(), 45) << "money already held stays";
}

// FindFamily answers from its index what a scan of the household list answers, through every way the
// list changes: households added, one removed and one re-added from outside the registry, the list
// a load replaces, and the reset.
TEST_F(WorldLoadTest, FindFamilyAnswersAsAScanOfTheHouseholdsDoes)
{
    // The plain answer the index is held against: the first household in list order with that id,
    // or null. For a repeated id this means that the earlier one wins.
    const auto scan = [](uint32_t id) -> std::shared_ptr<FamilyData> {
        for (const std::shared_ptr<FamilyData>& family : WorldData::ListFamilys()) {
            if (family && family->FamilyId() == id) {
                return family;
            }
        }
        return nullptr;
    };
    const auto expectScan = [&](const char* step) {
        SCOPED_TRACE(step);
        // Id 0 and id 99 belong to no household in any step, so both sides have to give null. The
        // comparison is by pointer, so a copy with the same id would not pass.
        for (const uint32_t id : {0u, 1u, 2u, 3u, 4u, 99u}) {
            EXPECT_EQ(WorldData::FindFamily(id), scan(id)) << "household " << id;
        }
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    std::shared_ptr<FamilyData> removed;
    const std::vector<Step> steps{
        {"the small kingdom", [this] { MakeKingdom(); }},
        {"a household added", [] { AddFamily(3, "Moss", 0, 0, {}); }},
        {"the first one removed",
         [&] {
             // Held here so that the same object can come back two steps later. The list goes from
             // 1, 2, 3 to 2, 3.
             removed = WorldData::ListFamilys().front();
             WorldData::ListFamilys().erase(WorldData::ListFamilys().begin());
         }},
        {"removed and another added (the same length)",
         [] {
             // The list goes from 2, 3 to 3, 4 and keeps its length of two. An index that watched
             // the length alone would still answer with household 2.
             WorldData::ListFamilys().erase(WorldData::ListFamilys().begin());
             AddFamily(4, "Fern", 0, 0, {});
         }},
        {"the first one re-added", [&] { WorldData::ListFamilys().push_back(removed); }},
        {"a duplicate id after the first", [] { AddFamily(1, "Copy", 0, 0, {}); }},
        {"the list replaced by a load",
         [this] {
             // Brings the list back to the two households of the kingdom before saving. The load
             // then makes new household objects under the same ids, and an index still holding the
             // old ones would fail.
             WorldData::ListFamilys().clear();
             AddFamily(1, "Stone", player->ManId(), wife->ManId(), {child->ManId()});
             AddFamily(2, "Reed", neighbour->ManId(), 0, {});
             ASSERT_TRUE(SaveAndLoad());
         }},
        {"the reset", [] { WorldData::Reset(); }},
    };
    // The steps build on each other, so their order matters. The check after each one also fills
    // the index for the list as it stands, and the next change then meets an index that is already
    // in use.
    for (const Step& step : steps) {
        step.change();
        expectScan(step.what);
    }
}

} // namespace
} // namespace kingdom::world_data_load_test
