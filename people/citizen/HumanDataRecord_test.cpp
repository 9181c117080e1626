// Tests of the saved citizen record (every optional part absent and present, the none cases) and of the record check sum.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "people/profile/JobTitle.h"
#include "people/citizen/NativeAbility.h"
#include "people/profile/PersonalityData.h"
#include "testing/WorldFixture.h"

namespace kingdom::human_data_record_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Access = HumanDataTestAccess;

class HumanDataRecordTest : public testing::WorldFixture {
protected:
    // The whole record and the part after the base record.
    struct Saved {
        Bytes all;
        Bytes tail;
    };

    static Saved Save(HumanData& man)
    {
        SaveManagerTestAccess::OpenWrite();
        EXPECT_TRUE(man.AnimalData::Save5792());
        const size_t baseSize = SaveManagerTestAccess::Written().size();
        SaveManagerTestAccess::OpenWrite();
        EXPECT_TRUE(man.Save5792());
        Saved saved;
        saved.all = SaveManagerTestAccess::Written();
        saved.tail.assign(saved.all.begin() + static_cast<std::ptrdiff_t>(baseSize), saved.all.end());
        SaveManager::Reset();
        return saved;
    }

    // Reads a record through the creature reader, which dispatches on the tribe byte.
    static std::shared_ptr<HumanData> Load(const Bytes& bytes)
    {
        SaveManagerTestAccess::OpenRead(bytes);
        std::shared_ptr<AnimalData> mob = AnimalData::Load5792();
        EXPECT_TRUE(SaveManager::Dispose());
        return mob ? std::dynamic_pointer_cast<HumanData>(mob) : nullptr;
    }

    static std::shared_ptr<PersonalityData> Personality(Bytes bytes)
    {
        SaveManagerTestAccess::OpenRead(std::move(bytes));
        std::shared_ptr<PersonalityData> pd = PersonalityData::Load5792();
        SaveManager::Reset();
        return pd;
    }

    // Every optional part present, every number distinct, so that a field in the wrong place shows.
    static void FillEveryPart(HumanData& man)
    {
        Access::sum(man) = 0x11223344;
        Access::phFlags(man) = 0x00100204;
        Access::life(man) = -2;
        Access::peopleDays(man) = 2;
        Access::afterDateMan(man) = 0x0A0B0C0D;
        Access::countLover(man) = -1;
        Access::brokenHeart(man) = 255;
        Access::money(man) = 1234567;
        Access::hcg(man) = static_cast<uint8_t>(HumanData::Group::Knight);
        Access::companyRank(man) = -3;
        Access::flgT(man) = 0x80000001u;
        Access::dateMode(man) = static_cast<uint8_t>(HumanData::DateType::RiverCollect);
        Access::mySmell(man) = static_cast<uint8_t>(HumanData::Smell::Hell);
        Access::wantDungeon(man) = 0x0384;
        Access::leftMotyuDays(man) = 6;
        Access::wrapSlotNo(man) = 3;
        Access::bagItems(man) = SaveManager::DictUintInt{{4021, 7}, {301, -1}};
        Access::equipItem(man) = std::vector<uint32_t>{500, 0, 2502, 9};
        Access::dungeonMember(man) = std::vector<std::optional<ManID>>{ManID(41), ManID(42)};
        Access::tomorrowDate(man) = std::make_shared<CoupleDate>(0x2Au, GameDate::Hour::Afternoon, static_cast<AreaName>(0x0105));
        Access::todayDate(man) = std::make_shared<CoupleDate>();
        QuestData book;
        book.ListCompleted().emplace_back(999, DateTime(2024, 5, 6, 17, 0, 0), 2, -1);
        book.ListCurrent().emplace().emplace_back(212, 5, 41, DateTime(2024, 5, 7, 9, 30, 0));
        Access::questData(man) = book;
        Access::deadPlayer(man) = ManID(40);
        Access::jobPoint(man) = EarnedPoints(120, 300);
        Access::explorePoint(man) = EarnedPoints(7, 8);
        Access::schoolPoint(man) = EarnedPoints();
        Access::matchPointLocal(man) = WinLossRecord(5, 3, 2);
        Access::matchPointTotal(man) = WinLossRecord(65535, 1, 0);
        Access::talentsData(man) = std::make_shared<NativeAbility>(NativeAbility::Talent::Spirit, NativeAbility::Talent::Agriculture);
        Access::personality(man) = Personality({2, 0, 3, 5});
        Access::jobTitle(man) = std::make_shared<JobTitle>(JobTitle::Index::KnightCaptain);
        Access::accessoryData(man) = std::make_shared<AccessoryData>();
        Access::costumeData(man) = std::make_shared<CostumeData>(3105);
        Access::endLicenceCostume(man) = std::make_shared<GameDate>(GameDate::beginDateValue + 160);
        Access::dungeonLeader(man) = ManID(43);
    }
};

// A citizen with no optional part writes a 0 for each presence byte; the costume is always there.
TEST_F(HumanDataRecordTest, EveryOptionalPartAbsentSavesZeroFlagsAndReadsBackNone)
{
    HumanData man(77);
    const Saved saved = Save(man);
    const Bytes expected = {
        0, 0, 0, 0,       // sum
        0, 0, 0, 0,       // person flags
        0, 0,             // life
        0,                // new-citizen days
        0, 0, 0, 0,       // last date partner
        0, 0,             // good friends
        0,                // broken hearts
        0, 0, 0, 0,       // money
        0, 0,             // institution, rank
        0, 0, 0, 0,       // titles
        0, 0,             // date kind, smell
        0, 0,             // wanted dungeon
        0, 0,             // mourning days, slot
        0,                // bag: none
        0, 0,             // equipped items: count 0
        0,                // dungeon party: none
        0, 0, 0,          // tomorrow's date, today's date, quest book
        0,                // dead player: none
        0, 0, 0, 0, 0,    // job, explore, school points, match records
        0, 0, 0, 0,       // talents, personality, job title, accessories
        1, 0, 0, 0, 0,    // costume without an item
        0,                // licence end
        0,                // dungeon leader: none
    };
    EXPECT_EQ(saved.tail, expected);

    const std::shared_ptr<HumanData> back = Load(saved.all);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ManId(), 77u);
    EXPECT_EQ(back->Tribe(), AnimalData::TribeCode::Human);
    EXPECT_FALSE(back->BagItems().has_value());
    EXPECT_FALSE(back->EquipItems().has_value());
    EXPECT_FALSE(back->DungeonMember().has_value());
    EXPECT_EQ(back->TomorrowDate(), nullptr);
    EXPECT_EQ(back->TodayDate(), nullptr);
    EXPECT_EQ(back->Quests(), nullptr);
    EXPECT_FALSE(back->DeadPlayer().has_value());
    EXPECT_EQ(back->JobPoint(), nullptr);
    EXPECT_EQ(back->ExplorePoint(), nullptr);
    EXPECT_EQ(back->SchoolPoint(), nullptr);
    EXPECT_EQ(back->MatchPointLocal(), nullptr);
    EXPECT_EQ(back->MatchPointTotal(), nullptr);
    EXPECT_EQ(back->TalentsData(), nullptr);
    EXPECT_EQ(back->Personality(), nullptr);
    EXPECT_EQ(back->GetJobTitle(), nullptr);
    EXPECT_EQ(back->GetAccessoryData(), nullptr);
    EXPECT_NE(back->Costume(), nullptr);
    EXPECT_EQ(back->EndLicenceCostume(), nullptr);
    EXPECT_FALSE(back->DungeonLeaderId().has_value());
    EXPECT_EQ(Save(*back).all, saved.all);
}

// The citizen fields in their order and widths, then every optional part; a load and a second
// save give the same bytes.
TEST_F(HumanDataRecordTest, EveryOptionalPartPresentRoundTrips)
{
    HumanData man(78);
    FillEveryPart(man);
    const Saved saved = Save(man);
    const Bytes head = {
        0x44, 0x33, 0x22, 0x11, // sum
        0x04, 0x02, 0x10, 0x00, // person flags
        0xFE, 0xFF,             // life -2
        0x02,                   // new-citizen days
        0x0D, 0x0C, 0x0B, 0x0A, // last date partner
        0xFF, 0xFF,             // good friends -1
        0xFF,                   // broken hearts
        0x87, 0xD6, 0x12, 0x00, // money 1,234,567
        0x03, 0xFD,             // Knight, rank -3
        0x01, 0x00, 0x00, 0x80, // titles
        0x1E, 0x03,             // RiverCollect, Hell
        0x84, 0x03,             // wanted dungeon
        0x06, 0x03,             // mourning days, slot
        0x01, 0x02, 0x00,       // bag: present, 2 entries
        0xB5, 0x0F, 0, 0, 7, 0, 0, 0, 0x2D, 0x01, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
        0x04, 0x00,             // 4 equipped items
        0xF4, 0x01, 0, 0, 0, 0, 0, 0, 0xC6, 0x09, 0, 0, 9, 0, 0, 0,
        0x01, 0x02, 0x00,       // dungeon party: present, 2 members
        0x01, 41, 0, 0, 0, 0x01, 42, 0, 0, 0,
        0x01, 0x2A, 0, 0, 0, 0x01, 0x05, 0x01, // tomorrow's date
        0x01, 0, 0, 0, 0,       // today's date without partner: the id alone
    };
    ASSERT_GE(saved.tail.size(), head.size());
    EXPECT_EQ(Bytes(saved.tail.begin(), saved.tail.begin() + static_cast<std::ptrdiff_t>(head.size())), head);

    const std::shared_ptr<HumanData> back = Load(saved.all);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Save(*back).all, saved.all);

    EXPECT_EQ(back->Sum(), 0x11223344);
    EXPECT_EQ(back->Life(), -2);
    EXPECT_EQ(back->Money(), 1234567);
    EXPECT_EQ(back->Company(), HumanData::Group::Knight);
    EXPECT_EQ(back->CompanyRank(), -3);
    EXPECT_EQ(back->CountItem(301), -1);
    EXPECT_EQ(back->CountItem(4021), 7);
    EXPECT_EQ(back->EquipItems(), (std::vector<uint32_t>{500, 0, 2502, 9}));
    ASSERT_TRUE(back->DungeonMember().has_value());
    EXPECT_EQ(back->DungeonMember()->size(), 2u);
    ASSERT_NE(back->TomorrowDate(), nullptr);
    EXPECT_EQ(back->TomorrowDate()->Who(), 0x2Au);
    EXPECT_EQ(back->TomorrowDate()->When(), GameDate::Hour::Afternoon);
    ASSERT_NE(back->TodayDate(), nullptr);
    EXPECT_EQ(back->TodayDate()->Who(), 0u);
    ASSERT_NE(back->Quests(), nullptr);
    ASSERT_TRUE(back->Quests()->ListCurrent().has_value());
    EXPECT_EQ(back->Quests()->ListCurrent()->at(0).QuestID(), 212u);
    EXPECT_EQ(back->DeadPlayer(), ManID(40));
    ASSERT_NE(back->JobPoint(), nullptr);
    EXPECT_EQ(*back->JobPoint(), EarnedPoints(120, 300));
    ASSERT_NE(back->SchoolPoint(), nullptr);
    ASSERT_NE(back->MatchPointTotal(), nullptr);
    EXPECT_EQ(back->MatchPointTotal()->All(), 65535);
    EXPECT_NE(back->TalentsData(), nullptr);
    EXPECT_NE(back->Personality(), nullptr);
    EXPECT_NE(back->GetJobTitle(), nullptr);
    EXPECT_NE(back->GetAccessoryData(), nullptr);
    ASSERT_NE(back->EndLicenceCostume(), nullptr);
    EXPECT_EQ(back->EndLicenceCostume()->Value(), GameDate::beginDateValue + 160);
    EXPECT_EQ(back->DungeonLeaderId(), ManID(43));
}

// An empty equipment list writes count 0 and reads back as none; references with id 0 are
// written as present and read back as none.
TEST_F(HumanDataRecordTest, EmptyEquipmentAndZeroReferencesReadBackAsNone)
{
    HumanData man(79);
    Access::equipItem(man) = std::vector<uint32_t>{};
    Access::deadPlayer(man) = ManID(0);
    Access::dungeonLeader(man) = ManID(0);
    const Saved saved = Save(man);
    const Bytes zeroReference = {1, 0, 0, 0, 0};
    ASSERT_GE(saved.tail.size(), zeroReference.size());
    EXPECT_EQ(Bytes(saved.tail.end() - 5, saved.tail.end()), zeroReference); // dungeon leader, last

    const std::shared_ptr<HumanData> back = Load(saved.all);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->EquipItems().has_value());
    EXPECT_FALSE(back->DeadPlayer().has_value());
    EXPECT_FALSE(back->DungeonLeaderId().has_value());
    EXPECT_FALSE(back->IsDeadViewPC());
}

// A citizen's record without its base (id 0) writes the tribe and the id and fails.
TEST_F(HumanDataRecordTest, RecordWithoutIdFailsAfterTribeAndId)
{
    HumanData man(0);
    SaveManagerTestAccess::OpenWrite();
    EXPECT_FALSE(man.Save5792());
    EXPECT_EQ(SaveManagerTestAccess::Written(), (Bytes{1, 0, 0, 0, 0}));
}

// Check sum: money + life + age + level, ceiling and experience of each ability, wrapping in 32 bits.
class HumanDataSumTest : public testing::WorldFixture {
protected:
    // A profile of that age read from its saved form.
    static std::shared_ptr<ProfileData> ProfileOfAge(uint32_t id, uint8_t age)
    {
        SaveManagerTestAccess::OpenWrite();
        SaveManager::Write(uint32_t{9}); // household
        SaveManager::Write(uint8_t{0});
        SaveManager::Write(id);
        SaveManager::Write(std::string("Ada"));
        const GameDate birth(GameDate::beginDateValue - 480);
        SaveManager::Write(&birth);
        SaveManager::Write(static_cast<const GameDate*>(nullptr));
        SaveManager::Write(false);
        SaveManager::Write(uint32_t{0});
        SaveManager::Write(static_cast<uint8_t>(ProfileData::SexCode::Female));
        SaveManager::Write(age);
        const Bytes bytes = SaveManagerTestAccess::Written();
        SaveManagerTestAccess::OpenRead(bytes);
        std::shared_ptr<ProfileData> prof = ProfileData::Load5792();
        SaveManager::Reset();
        return prof;
    }
};

TEST_F(HumanDataSumTest, SumAddsMoneyLifeAgeAndEveryAbility)
{
    HumanData man(80);
    const std::shared_ptr<ProfileData> prof = ProfileOfAge(80, 19);
    ASSERT_NE(prof, nullptr);
    ASSERT_EQ(prof->Age(), 19);
    man.SetProfile(prof);
    Access::money(man) = 9999999;
    Access::life(man) = -5;
    AnimalDataTestAccess::SetParam(man, AnimalData::ParamCode::Agility, AnimalData::Param(30, 140, 1000, 7, 99));
    AnimalDataTestAccess::SetParam(man, AnimalData::ParamCode::Strength, AnimalData::Param(31, 141, 2000, 8, 98));
    AnimalDataTestAccess::SetParam(man, AnimalData::ParamCode::Spirit, AnimalData::Param(32, 142, 3000, 9, 97));
    // The growth addend and the timer are not part of the sum.
    EXPECT_EQ(man.ComputeSum(), 9999999 - 5 + 19 + (30 + 140 + 1000) + (31 + 141 + 2000) + (32 + 142 + 3000));
}

TEST_F(HumanDataSumTest, SumWrapsAroundInThirtyTwoBits)
{
    HumanData man(81);
    Access::money(man) = 9999999;
    AnimalDataTestAccess::SetParam(man, AnimalData::ParamCode::Agility, AnimalData::Param(0, 0, INT32_MAX, 0, 0));
    AnimalDataTestAccess::SetParam(man, AnimalData::ParamCode::Strength, AnimalData::Param(0, 0, INT32_MAX, 0, 0));
    const int64_t exact = int64_t{9999999} + INT32_MAX + INT32_MAX;
    EXPECT_EQ(man.ComputeSum(), static_cast<int32_t>(static_cast<uint32_t>(exact)));
}

// A stored sum that does not match fails the test unless the world is the initial data; either
// way the recomputed sum replaces the stored one.
TEST_F(HumanDataSumTest, TestSumReportsAMismatchAndRepairsTheStoredSum)
{
    HumanData man(82);
    Access::money(man) = 500;
    man.UpdateSum();
    EXPECT_EQ(man.Sum(), 500);
    EXPECT_TRUE(man.TestSum(false));

    Access::sum(man) = 499;
    EXPECT_FALSE(man.TestSum(false));
    EXPECT_EQ(man.Sum(), 500);
    EXPECT_TRUE(man.TestSum(false));

    Access::sum(man) = 12345;
    EXPECT_TRUE(man.TestSum(true));
    EXPECT_EQ(man.Sum(), 500);
}

} // namespace
} // namespace kingdom::human_data_record_test
