// Tests of the kingdom's progress record: its byte layout and round trip, the id counters, sexes, people of the day, kingdom level, slots and warp destinations.
#include "world/save/SaveInfo.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/VoskConData.h"
#include "master/Master.h"
#include "master/MasterExp.h"
#include "people/looks/CoordinateNoteData.h"
#include "people/kinds/MonsterData.h"
#include "people/profile/PersonalityData.h"
#include "platform/codec/Json.h"
#include "society/KingData.h"
#include "society/ParliamentaryData.h"
#include "society/PlayersLogData.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveEvent.h"
#include "world/save/SaveVersion.h"
#include "world/registry/WorldData.h"
#include "world/save/SlotPC.h"

namespace kingdom::save_info_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Gives the record as the bytes that the tests search, patch and compare.
Bytes Saved(const SaveInfo& info)
{
    return SavedRecord(info);
}

// Runs one load from memory: opens the bytes for reading, loads, then resets the SaveManager so
// that the next test step starts from a closed stream. The result is null when the load fails.
std::shared_ptr<SaveInfo> Loaded(const Bytes& bytes, bool* errorAfter = nullptr)
{
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<SaveInfo> info = SaveInfo::Load5792();
    // Sampled before Reset, so the caller sees the state the load itself left behind.
    if (errorAfter) {
        *errorAfter = SaveManager::IsError();
    }
    SaveManager::Reset();
    return info;
}

// The bytes the clock field takes at the head of the record.
size_t ClockSize(const SaveInfo& info)
{
    // Writes the clock alone into a fresh buffer and measures it, so the layout test needs no
    // fixed number for the clock's length.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(info.Today());
    const size_t size = SaveManagerTestAccess::Written().size();
    SaveManager::Reset();
    return size;
}

// Low byte first: 3 becomes 03 00 00 00. The expected byte strings below depend on this order.
Bytes Le32(uint32_t v)
{
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

// Joins the parts in the order given, so an expected record can be listed field by field.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The first position where the two differ (the shorter size when one is a prefix), for messages.
size_t FirstDiff(const Bytes& a, const Bytes& b)
{
    // The form with four iterators stops at the end of the shorter range, so sizes may differ.
    // Equal inputs give their common size.
    const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<size_t>(m.first - a.begin());
}

// Gives the offset of the first match, or npos when there is none. Callers assert against npos
// before they do arithmetic with the result.
size_t Find(const Bytes& hay, const Bytes& needle)
{
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return it == hay.end() ? std::string::npos : static_cast<size_t>(it - hay.begin());
}

class SaveInfoTest : public testing::WorldFixture {
protected:
    // The tests change the save version and fill the master tables, which are static state shared
    // by all tests. Both are put back here, before the base fixture takes down its own world.
    void TearDown() override
    {
        WorldData::Reset();
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // Builds a slot with a generation and three parameter sets and no other part. The values in a
    // set are now, max, exp, add and timer. The third set, 7 8 9 1 2, is the one read back as
    // Spirit, so swapped sets or fields would show.
    static std::shared_ptr<SlotPC> Slot(int32_t generation)
    {
        return std::make_shared<SlotPC>(generation, nullptr, nullptr,
                                        SlotPC::ParamArray{AnimalData::Param(10, 20, 30, 4, 5), AnimalData::Param(),
                                                           AnimalData::Param(7, 8, 9, 1, 2)},
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(SaveInfoTest, ANewRecordHasItsLayoutAndRoundTripsByteForByte)
{
    SaveInfo info;
    const Bytes bytes = Saved(info);
    const size_t clock = ClockSize(info);
    // 22 bytes are four 4-byte numbers, the sex byte, the 4-byte baby id and the king record's
    // presence byte: 16 + 1 + 4 + 1. The check also keeps the iterator arithmetic of the next step
    // inside the buffer.
    ASSERT_GT(bytes.size(), clock + 22);

    // Player and the three counters 0, sex Male, no baby today, the king record present.
    const Bytes head(bytes.begin() + static_cast<long>(clock), bytes.begin() + static_cast<long>(clock) + 22);
    EXPECT_EQ(head, Cat({Le32(0), Le32(0), Le32(0), Le32(0), {0x02}, Le32(0), {0x01}}));

    // The last automatic boost as the smallest date-time text, then everything else of a new kingdom.
    const std::string text = "0001-01-01 00:00:00";
    // 0x13 is 19, the number of characters in the date text that follows it.
    Bytes boost{0x01, 0x13};
    boost.insert(boost.end(), text.begin(), text.end());
    // The king record and the people of the day lie between the head and this text, so its place
    // is searched for and not computed.
    const size_t at = Find(bytes, boost);
    ASSERT_NE(at, std::string::npos);
    const Bytes tail(bytes.begin() + static_cast<long>(at + boost.size()), bytes.end());
    // This runs to the last byte of the record, so a field added, dropped or widened after the
    // boost time breaks the comparison. A deliberate change of layout has to be entered here at
    // the same position.
    const Bytes expected = Cat({{0x00},                         // folder sv1
                                Le32(0), Le32(3),               // generations, slot limit 3
                                {0x00},                         // no slots
                                {0x00, 0x00},                   // no contest entrants
                                Le32(0), Le32(0), Le32(0), Le32(0), // kingdom level, experience, dragon
                                {0x00, 0x00},                   // empty players' log
                                {0x00},                         // no events
                                {0x00, 0x00},                   // no meals
                                Le32(0),                        // pregnancy
                                {0x00, 0x00},                   // no stock
                                Le32(0),                        // warp limit field
                                {0x00},                         // no warp list
                                {0x00}});                       // no outfits
    EXPECT_EQ(tail, expected);

    // The people of the day are written as absent references, right after the king record.
    bool error = true;
    std::shared_ptr<SaveInfo> back = Loaded(bytes, &error);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(error);
    EXPECT_FALSE(back->TomorrowDead());
    EXPECT_FALSE(back->TodayBorn());
    EXPECT_EQ(back->LimitSlot(), 3);
    EXPECT_EQ(back->LastAutoBoostTime(), DateTime::MinValue());
    EXPECT_EQ(back->Today()->Value(), info.Today()->Value());
    // Saving the loaded record again compares every byte, including fields that have no check of
    // their own above.
    const Bytes again = Saved(*back);
    EXPECT_EQ(again, bytes) << "first difference at " << FirstDiff(again, bytes) << " of " << bytes.size();
}

TEST_F(SaveInfoTest, AFilledRecordRoundTrips)
{
    SaveInfo info;
    info.SetPlayerId(42);
    info.SetNextAnimalId(900);
    info.SetNextFamilyId(30);
    // Draws one id, which moves the battle counter from 0 to 1. The reload must give 1 as the last
    // battle id.
    info.NextBattleId();
    info.SetTodayBaby(77);
    info.SetTomorrowDead(ManID(5));
    // The second death moves the first one on: 5 becomes today's dead and 6 takes tomorrow's
    // place.
    info.SetTomorrowDead(ManID(6));
    info.SetTodayBorn(ManID(8));
    info.SetTodayAdult(ManID(9));
    info.SetPcCharmBoost(3, 120);
    info.SetBeastId(55);
    info.SetBeastCount(2);
    info.SetLastAutoBoostTime(DateTime(2024, 5, 6, 7, 8, 9));
    info.SetSaveFolderId(SaveInfo::saveZone::sv4);
    info.IncPlayersGeneration();
    info.AddSlotPC(0, Slot(1));
    // The list holds only entry 0 at this point, so adding entry 2 fills entry 1 with an empty
    // slot. That gives the size of 3 and the empty slot 1 checked after the reload.
    info.AddSlotPC(2, Slot(0));
    info.AddEventList("Born", nullptr, nullptr);
    info.SetPregnancyTodayID(66);
    info.AddWarpArea(1, AreaName::area_port1);
    info.Coordinate()->Set(3, std::make_shared<CoordinateData>("walk"));

    const Bytes bytes = Saved(info);
    std::shared_ptr<SaveInfo> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->PlayerId(), 42u);
    EXPECT_EQ(back->LastAnimalId(), 900u);
    EXPECT_EQ(back->LastFamilyId(), 30u);
    EXPECT_EQ(back->LastBattleId(), 1u);
    ASSERT_TRUE(back->TodayDead());
    EXPECT_EQ(back->TodayDead()->Who(), 5u);
    EXPECT_EQ(back->TomorrowDead()->Who(), 6u);
    EXPECT_EQ(back->TodayAdult()->Who(), 9u);
    // Nobody was set as today's student, so the absent reference has to come back absent between
    // neighbours that are present.
    EXPECT_FALSE(back->TodayStudent());
    EXPECT_EQ(back->LastAutoBoostTime(), DateTime(2024, 5, 6, 7, 8, 9));
    EXPECT_EQ(back->GetSaveFolder(), "sv4");
    ASSERT_TRUE(back->ListSlotPC());
    EXPECT_EQ(back->ListSlotPC()->size(), 3u);
    EXPECT_TRUE(back->IsEmptySlot(1));
    EXPECT_EQ(back->GetSlotPC(0)->GetParam(AnimalData::ParamCode::Spirit), AnimalData::Param(7, 8, 9, 1, 2));
    ASSERT_TRUE(back->ListEvents());
    EXPECT_TRUE(back->ListEvents()->front()->TestEvent("Born"));
    EXPECT_EQ(back->GetWarpArea(1), AreaName::area_port1);
    EXPECT_EQ(back->Coordinate()->Get(3)->Name(), "walk");
    // Covers the values without a check of their own, such as the charm boost, the beast and the
    // pregnancy id.
    EXPECT_EQ(Saved(*back), bytes);
}

TEST_F(SaveInfoTest, AReadErrorIsAFailedLoad)
{
    const Bytes bytes = Saved(SaveInfo());
    const std::string text = "0001-01-01 00:00:00";
    const size_t at = Find(bytes, Bytes(text.begin(), text.end()));
    ASSERT_NE(at, std::string::npos);
    // The record cut inside the date text: the reader reports an error and no record comes back.
    EXPECT_EQ(Loaded(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(at + 5))), nullptr);
}

TEST_F(SaveInfoTest, StockEntriesNeedTheMonsterTribe)
{
    Bytes bytes = Saved(SaveInfo());
    // The stock count sits 8 bytes before the end: count, warp field, warp list, outfits.
    const size_t count = bytes.size() - 8;
    ASSERT_EQ(bytes[count], 0);
    // Raises the low byte of the 2-byte count, so the record now announces one entry.
    bytes[count] = 1;
    // The new byte goes in right behind the count. The entry consists of its tribe byte alone, so
    // the loader has to drop it without reading a body, or the fields after it would be read from
    // the wrong place.
    bytes.insert(bytes.begin() + static_cast<long>(count + 2), 0x02); // a dragon's tribe byte
    std::shared_ptr<SaveInfo> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->StockMonsters());
    // The list exists but has no entries: a foreign tribe is skipped and does not fail the load.
    EXPECT_TRUE(back->StockMonsters()->empty());

    // A stocked monster is written with its tribe byte 7 and comes back.
    SaveInfo info;
    auto monster = AnimalData::Create<MonsterData>(info.Today().get());
    ASSERT_NE(monster, nullptr);
    EXPECT_TRUE(info.AddStockMonster(monster));
    // The same monster is refused the second time, so it can't be stocked twice.
    EXPECT_FALSE(info.AddStockMonster(monster));
    EXPECT_TRUE(monster->IsStockSave());
    const Bytes withMonster = Saved(info);
    std::shared_ptr<SaveInfo> again = Loaded(withMonster);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->StockMonsters());
    ASSERT_EQ(again->StockMonsters()->size(), 1u);
    EXPECT_EQ(again->StockMonsters()->front()->AnimalId(), monster->AnimalId());
    EXPECT_TRUE(again->IsStockedMonster(monster->AnimalId()));
    // Taking a monster removes it from the stock and clears its stock mark. With one monster
    // stored, the next call therefore gives null.
    std::shared_ptr<MonsterData> taken = again->GetStockMonster();
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->IsStockSave());
    EXPECT_EQ(again->GetStockMonster(), nullptr);
}

// One set of bytes is loaded under two world versions. The version set in WorldData, and not the
// bytes, decides whether the outfits are read.
TEST_F(SaveInfoTest, TheOutfitBlockIsReadOnlyFromSavesThatHaveIt)
{
    SaveInfo info;
    info.Coordinate()->Set(0, std::make_shared<CoordinateData>("festival"));
    const Bytes bytes = Saved(info);

    // The loader asks WorldData for the version, so it has to be set before Loaded is called.
    WorldData::SetSaveVersionId(SaveVersion(std::string("save201703170")));
    EXPECT_FALSE(WorldData::IsCoordinateVersion());
    std::shared_ptr<SaveInfo> old = Loaded(bytes);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Coordinate()->Get(0), nullptr) << "bytes after the warp list are not outfits in an old save";

    WorldData::SetSaveVersionId(SaveVersion(std::string("save201912240")));
    EXPECT_TRUE(WorldData::IsCoordinateVersion());
    std::shared_ptr<SaveInfo> current = Loaded(bytes);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->Coordinate()->Get(0), nullptr);
    EXPECT_EQ(current->Coordinate()->Get(0)->Name(), "festival");
}

// A counter holds the last id handed out, and the next call adds one before returning it. At the
// maximum the call returns 0 and the counter stays put, so ids never wrap round to ones already in
// use.
TEST_F(SaveInfoTest, IdCountersSaturate)
{
    SaveInfo info;
    EXPECT_EQ(info.NextAnimalId(), 1u);
    EXPECT_EQ(info.NextAnimalId(), 2u);
    EXPECT_EQ(info.NextFamilyId(), 1u);
    EXPECT_EQ(info.NextBattleId(), 1u);
    const uint32_t max = std::numeric_limits<uint32_t>::max();
    // One below the maximum leaves exactly one id: the next call returns 4294967295 and the one
    // after it 0.
    info.SetNextAnimalId(max - 1);
    info.SetNextFamilyId(max);
    info.SetNextBattleId(max);
    EXPECT_EQ(info.NextAnimalId(), max);
    EXPECT_EQ(info.NextAnimalId(), 0u);
    EXPECT_EQ(info.LastAnimalId(), max);
    EXPECT_EQ(info.NextFamilyId(), 0u);
    EXPECT_EQ(info.LastFamilyId(), max);
    EXPECT_EQ(info.NextBattleId(), 0u);
    EXPECT_EQ(info.LastBattleId(), max);
}

TEST_F(SaveInfoTest, ChangeMarksAndTheDeadOfTomorrow)
{
    SaveInfo info;
    // A new record counts as changed before anything is set on it.
    EXPECT_TRUE(info.IsChanged());
    info.SetIsChanged(false);
    EXPECT_FALSE(info.IsChanged());
    EXPECT_FALSE(info.Parliament()->IsChanged());
    info.Parliament()->SetIsChanged(true);
    EXPECT_TRUE(info.IsChanged()) << "the parliament's own mark counts";
    // The mark is cleared between the steps so that each true result can be put down to the part
    // marked just before it.
    info.SetIsChanged(false);
    info.PlayersLog()->SetIsChanged(true);
    EXPECT_TRUE(info.IsChanged());
    info.SetIsChanged(false);
    info.Contest()->SetIsChanged(true);
    EXPECT_TRUE(info.IsChanged());
    info.SetIsChanged(false);

    // A single death fills only tomorrow's place. Today's stays absent until the next call moves
    // 11 there and puts 12 in its stead.
    info.SetTomorrowDead(ManID(11));
    EXPECT_TRUE(info.IsChanged());
    EXPECT_FALSE(info.TodayDead());
    info.SetTomorrowDead(ManID(12));
    EXPECT_EQ(info.TodayDead()->Who(), 11u);
    EXPECT_EQ(info.TomorrowDead()->Who(), 12u);
}

TEST_F(SaveInfoTest, SexesAlternateUnlessTheChildrenAreUnbalanced)
{
    using Sex = ProfileData::SexCode;
    // NextSex flips the stored sex and returns the new value. Starting from Male it gives Female,
    // then Male, so the stored sex is Male again when the babies are added.
    EXPECT_EQ(Info().Sex(), Sex::Male);
    EXPECT_EQ(Info().NextSex(), Sex::Female);
    EXPECT_EQ(Info().NextSex(), Sex::Male);

    // Babies: four boys and two girls alternate.
    for (int i = 0; i < 4; ++i) {
        AddCitizen("boy" + std::to_string(i), 0, 3, Sex::Male);
    }
    AddCitizen("girl0", 0, 3, Sex::Female);
    AddCitizen("girl1", 0, 3, Sex::Female);
    EXPECT_EQ(Info().NextBabySex(), Sex::Female);
    EXPECT_EQ(Info().NextBabySex(), Sex::Male);

    // Five boys: a girl, and the alternation is left where it was.
    AddCitizen("boy4", 0, 3, Sex::Male);
    // Five boys against two girls is a difference of 3, which forces a girl. Two girls in a row
    // can't come from the alternation, so this also shows that a forced result doesn't flip the
    // stored sex.
    EXPECT_EQ(Info().NextBabySex(), Sex::Female);
    EXPECT_EQ(Info().NextBabySex(), Sex::Female);
    EXPECT_EQ(Info().Sex(), Sex::Male);

    // Unborn girls count too: the surplus turns.
    for (int i = 0; i < 6; ++i) {
        AddCitizen("unborn" + std::to_string(i), 0, -5, Sex::Female);
    }
    EXPECT_EQ(Info().NextBabySex(), Sex::Male);
    EXPECT_EQ(Info().Sex(), Sex::Male);
}

// Builds a row of the kingdom's experience table from JSON whose values are all texts. A row that
// can't be parsed becomes a default MasterExp, which would show up as a failed level check in the
// tests.
MasterExp CountryRow(int32_t level, int32_t nextExp)
{
    engine::JsonValue json = {{"id", std::to_string(MasterExp::CountoryLevelId)},
                              {"level", std::to_string(level)},
                              {"next_exp", std::to_string(nextExp)},
                              {"date", "2024-01-01 00:00:00"}};
    return MasterExp::FromJson(json).value_or(MasterExp());
}

TEST_F(SaveInfoTest, CountryExperienceRisesOneLevelPerCallAndStopsAt255)
{
    Master::Initialize();
    // Every level from 0 to the top asks for 100 points, so the expected numbers are the same at
    // each step.
    for (int32_t level = 0; level <= 255; ++level) {
        Master::AddExpRecord(CountryRow(level, 100));
    }
    SaveInfo info;
    // Zero and negative amounts leave the experience as it is.
    info.AddCountryExp(0);
    info.AddCountryExp(-5);
    EXPECT_EQ(info.CurrentCountryExp(), 0);
    info.AddCountryExp(60);
    EXPECT_EQ(info.CurrentCountryLevel(), 0);
    EXPECT_EQ(info.CurrentCountryExp(), 60);
    // The record stands at 60 of 100. However large the amount, the level rises by one and the
    // experience starts again from 0.
    info.AddCountryExp(1000000);
    EXPECT_EQ(info.CurrentCountryLevel(), 1) << "one level per call, the excess dropped";
    EXPECT_EQ(info.CurrentCountryExp(), 0);

    // 1 + 300 is cut to 255. The result is true because the level did change; at 255 a further
    // level changes nothing and gives false.
    EXPECT_TRUE(info.AddCountryLevel(300));
    EXPECT_EQ(info.CurrentCountryLevel(), 255);
    EXPECT_FALSE(info.AddCountryLevel(1));
    info.AddCountryExp(500);
    EXPECT_EQ(info.CurrentCountryLevel(), 255);
    EXPECT_EQ(info.CurrentCountryExp(), 0) << "nothing is added at the top level";

    info.ResetCountryLevel();
    EXPECT_EQ(info.CurrentCountryLevel(), 0);
    // Adding no levels reports false even below the top.
    EXPECT_FALSE(info.AddCountryLevel(0));
}

TEST_F(SaveInfoTest, NewYearExperienceSumsTheAdultsJobPoints)
{
    Master::Initialize();
    // The row asks for 1000 points, so the 16 expected below stay visible as experience and don't
    // turn into a level.
    Master::AddExpRecord(CountryRow(0, 1000));
    auto a = AddCitizen("a");
    auto b = AddCitizen("b");
    auto baby = AddCitizen("baby", 0, 3);
    ASSERT_TRUE(a && b && baby);
    a->Profile()->SetIsGraduation(true);
    b->Profile()->SetIsGraduation(true);
    // Makes sure that the baby is the one to be left out. Its 5000 points would add 50 if they
    // were counted.
    ASSERT_FALSE(baby->Profile()->IsAdult());
    a->JobPoint()->AddPoint(150);
    b->JobPoint()->AddPoint(49);
    baby->JobPoint()->AddPoint(5000);
    Info().SetPlayerId(a->ManId());
    Info().AddExpOnNewYear();
    // 1.5 + 0.49 for the adults, 15 more for the player: 16.99 truncates to 16.
    EXPECT_EQ(Info().CurrentCountryExp(), 16);
    EXPECT_EQ(Info().CountryLevelOldYear(), 0);
}

TEST_F(SaveInfoTest, CharacterSlots)
{
    SaveInfo info;
    EXPECT_EQ(info.LimitSlot(), 3);
    EXPECT_TRUE(info.IsEmptySlot(1));
    // Entry 0 is never offered as an empty slot, even before there is a list. The slots that can
    // be offered start at 1.
    EXPECT_FALSE(info.IsEmptySlot(0));
    EXPECT_EQ(info.GetSlotPC(0), nullptr);
    // With no list there is no snapshot to copy, and the call must not create a list either.
    info.SetPlayerCharacterSlot(1); // no list yet
    EXPECT_FALSE(info.ListSlotPC());

    std::shared_ptr<SlotPC> s = Slot(2);
    // The first add creates the list and fills entries 0 to 2 with empty slots of generation -1.
    // The limit of 3 is itself a valid index, so a full list has 4 entries.
    info.AddSlotPC(3, s);
    ASSERT_TRUE(info.ListSlotPC());
    ASSERT_EQ(info.ListSlotPC()->size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*info.ListSlotPC())[i]->Generation(), -1);
    }
    EXPECT_TRUE(info.IsEmptySlot(2));
    EXPECT_EQ(info.GetSlotPC(3), s);
    info.AddSlotPC(4, s);
    EXPECT_EQ(info.ListSlotPC()->size(), 4u) << "beyond the limit";
    EXPECT_EQ(info.GetSlotPC(4), nullptr);

    struct Case {
        int32_t limit;
        int32_t add;
        bool result;
        int32_t after;
    };
    // The limit stops at 10, and the result says whether it moved: 8 + 5 is cut to 10 and gives
    // true, while 10 + 1 and 3 + 0 leave it alone and give false.
    for (const Case& c : {Case{8, 5, true, 10}, Case{10, 1, false, 10}, Case{3, 0, false, 3}, Case{9, 1, true, 10}}) {
        SaveInfo slots;
        // A new record starts at 3, so adding the difference brings it to the limit the case
        // starts from.
        slots.AddLimitSlot(c.limit - 3);
        EXPECT_EQ(slots.AddLimitSlot(c.add), c.result) << c.limit << " + " << c.add;
        EXPECT_EQ(slots.LimitSlot(), c.after);
    }
    SaveInfo nine;
    // 3 + 6 gives 9, one below the top, so one more slot fits and a second doesn't.
    nine.AddLimitSlot(6);
    EXPECT_TRUE(nine.IsAddLimitSlot(1));
    nine.AddLimitSlot(1);
    EXPECT_FALSE(nine.IsAddLimitSlot(1));
}

TEST_F(SaveInfoTest, TheLatestSnapshotCopiedIntoASlotIsWrittenTwice)
{
    SaveInfo info;
    info.AddSlotPC(0, Slot(4));
    info.SetPlayerCharacterSlot(0); // nothing for entry 0 itself
    EXPECT_EQ(info.ListSlotPC()->size(), 1u);
    // Copies entry 0 into entry 2 and fills entry 1 with an empty slot. Both entries then point to
    // one object until the record is saved and loaded.
    info.SetPlayerCharacterSlot(2);
    ASSERT_EQ(info.ListSlotPC()->size(), 3u);
    EXPECT_EQ(info.GetSlotPC(2), info.GetSlotPC(0)) << "the same snapshot object";

    SaveManagerTestAccess::OpenWrite();
    info.GetSlotPC(0)->Save5792();
    const Bytes slot = SaveManagerTestAccess::Written();
    // Opens a second, fresh buffer so that the empty slot's bytes don't follow those of the filled
    // one.
    SaveManagerTestAccess::OpenWrite();
    SlotPC().Save5792();
    const Bytes empty = SaveManagerTestAccess::Written();
    SaveManager::Reset();

    const Bytes bytes = Saved(info);
    // Expects the count 3, then each entry as a presence byte and a full slot. The shared object
    // is written out once for entry 0 and again for entry 2.
    EXPECT_NE(Find(bytes, Cat({{0x03, 0x01}, slot, {0x01}, empty, {0x01}, slot})), std::string::npos);

    std::shared_ptr<SaveInfo> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetSlotPC(2), nullptr);
    EXPECT_NE(back->GetSlotPC(2), back->GetSlotPC(0)) << "two records after a reload";
    EXPECT_EQ(back->GetSlotPC(2)->Generation(), 4);
    EXPECT_TRUE(back->IsEmptySlot(1));
}

TEST_F(SaveInfoTest, AnAbsentSlotEntryReadsAsAnEmptySlot)
{
    SaveInfo info;
    // Adding entry 1 to a new record puts an empty slot in entry 0, and this filler must still be
    // empty after a reload.
    info.AddSlotPC(1, Slot(3));
    Bytes bytes = Saved(info);
    std::shared_ptr<SaveInfo> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ListSlotPC()->size(), 2u);
    EXPECT_TRUE((*back->ListSlotPC())[0]->IsEmpty());
    EXPECT_EQ(back->GetSlotPC(1)->Generation(), 3);
}

TEST_F(SaveInfoTest, WarpDestinations)
{
    SaveInfo info;
    EXPECT_EQ(info.LimitWarpArea(), 3);
    EXPECT_TRUE(info.IsAddWarpSlot());
    // Unlike the character slots, warp entry 0 is open for use. Valid indexes run from 0 to the
    // limit of 3, so -1 and 4 are not reported as empty.
    EXPECT_TRUE(info.IsEmptyWarpArea(0));
    EXPECT_FALSE(info.IsEmptyWarpArea(-1));
    EXPECT_FALSE(info.IsEmptyWarpArea(4));
    // Entries 0 to 2 are filled with 0, the value of an unused destination. WarpAreaCount leaves
    // these out, so it gives 1 for a list of 4.
    info.AddWarpArea(3, AreaName::area_port1);
    ASSERT_TRUE(info.SaveWarpAreas());
    EXPECT_EQ(*info.SaveWarpAreas(), (std::vector<uint16_t>{0, 0, 0, static_cast<uint16_t>(AreaName::area_port1)}));
    EXPECT_EQ(info.GetWarpArea(2), static_cast<AreaName>(0));
    EXPECT_EQ(info.GetWarpArea(3), AreaName::area_port1);
    EXPECT_EQ(info.WarpAreaCount(), 1);
    // Index 4 is past the limit, so the list stays as it was.
    info.AddWarpArea(4, AreaName::area_port1);
    EXPECT_EQ(info.SaveWarpAreas()->size(), 4u);
    // Fills a gap in the middle. The same area may be stored twice, and both entries count.
    info.AddWarpArea(1, AreaName::area_port1);
    EXPECT_EQ(info.WarpAreaCount(), 2);
    EXPECT_EQ(info.SaveWarpAreas()->size(), 4u) << "later entries are kept";
}

TEST_F(SaveInfoTest, MealsOfTheMorning)
{
    auto man = AddCitizen("cook");
    ASSERT_NE(man, nullptr);
    // The new kingdom's clock stands at night: every meal counts as over.
    ASSERT_NE(Info().Today()->ValueHour(), GameDate::Hour::Morning);
    EXPECT_TRUE(Info().IsEndEatEvent(man.get()));
    // Moves the clock away from the night, so the answer now depends on whether this person's meal
    // was recorded.
    Info().Today()->Set(GameDate::beginDateValue, 0);
    EXPECT_FALSE(Info().IsEndEatEvent(man.get()));
    Info().AddEndEatEvent(man.get());
    EXPECT_TRUE(Info().IsEndEatEvent(man.get()));
    // Recording the same person again adds no second entry.
    Info().AddEndEatEvent(man.get());
    EXPECT_EQ(Info().EndEatEvents()->size(), 1u);
    Info().CleanEndEatEvent();
    // Cleaning leaves no list at all, not an empty one.
    EXPECT_FALSE(Info().EndEatEvents());
}

TEST_F(SaveInfoTest, SaveFolders)
{
    EXPECT_EQ(SaveInfo::GetListSaveFolders(),
              (std::vector<std::string>{"sv1", "sv2", "sv3", "sv4", "sv5", "sv6", "sv7", "sv8", "sv9"}));
    SaveInfo info;
    EXPECT_EQ(info.GetSaveFolder(), "sv1");
    // 40 lies outside the nine folders, and the name given is still the first one.
    info.SetSaveFolderId(static_cast<SaveInfo::saveZone>(40));
    EXPECT_EQ(info.GetSaveFolder(), "sv1");
}

} // namespace
} // namespace kingdom::save_info_test
