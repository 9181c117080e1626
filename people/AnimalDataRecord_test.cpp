// Tests of the saved creature record: round trips of every combination of its optional parts, clamping, the tribe dispatch, the creature files and the conversion of older saves.
#include "people/AnimalData.h"

#include <gtest/gtest.h>

#include <cstring>

#include "economy/EnchantData.h"
#include "field/InteriorModeController.h"
#include "people/LadaData.h"
#include "people/MofuData.h"
#include "society/FriendData.h"
#include "testing/WorldFixture.h"
#include "ui/screens/life_town/InteriorModeButton.h"

namespace kingdom {
namespace {

using Bytes = std::vector<uint8_t>;
using Tribe = AnimalData::TribeCode;

// Little-endian bytes written by hand, independently of the record writer.
struct ByteBuilder {
    // The bytes gathered so far. Each method appends to them and returns the builder, so a chain
    // of calls reads in the order of the record.
    Bytes out;
    ByteBuilder& u8(uint8_t v)
    {
        out.push_back(v);
        return *this;
    }
    // The low byte goes first, and u32 builds on this with its low half first: 0x00010401 becomes
    // 01 04 01 00.
    ByteBuilder& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    ByteBuilder& u32(uint32_t v) { return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16)); }
    // The cast to unsigned keeps the two's complement bits, so -2 is written as FE FF.
    ByteBuilder& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
    ByteBuilder& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    ByteBuilder& f32(float v)
    {
        uint32_t bits = 0;
        // Copies the bit pattern; a cast would convert the number instead. 1.5f is 0x3FC00000 and
        // is written as 00 00 C0 3F.
        std::memcpy(&bits, &v, sizeof bits);
        return u32(bits);
    }
    ByteBuilder& raw(const Bytes& bytes)
    {
        out.insert(out.end(), bytes.begin(), bytes.end());
        return *this;
    }
};

// Which optional parts a record carries.
enum Part : unsigned {
    // One bit for each part, so the masks 0 to 63 cover every combination. A further part would
    // take 64, and the loop bound of the round-trip test would have to double with it.
    Friends = 1,
    Skills = 2,
    LastDate = 4,
    Point = 8,
    Action = 16,
    Enchant = 32,
};

// Uses EnchantData's own writer, so the tests check where the enchant stands in the record but not
// its inner layout. It opens and resets the shared SaveManager, so a record with an enchant must
// be built before a test opens its own read or write.
Bytes EnchantBytes()
{
    SaveManagerTestAccess::OpenWrite();
    EnchantData(3).Save5792();
    Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return bytes;
}

// A whole base record (tribe byte first) with the parts of the mask.
Bytes RecordBytes(Tribe tribe, uint32_t id, unsigned parts, uint16_t now = 77)
{
    ByteBuilder b;
    b.u8(static_cast<uint8_t>(tribe)).u32(id);
    // The basic flags, then hungry 12 and happy -20, the latter held in one signed byte as 0xEC.
    b.u32(0x00010401).u8(12).u8(static_cast<uint8_t>(-20));
    if (parts & Friends) {
        b.u8(2);
        b.u32(7).u8(3).i16(-2).u16(0x4000).u8(2).u8(3).u8(0).u32(5000).u32(2401);
        b.u32(0); // an empty relation takes its four bytes
    } else {
        b.u8(0);
    }
    // 513 is 0x0201: its two bytes differ, so a swapped order would show in ThinkId.
    b.u16(513);
    // Three abilities in the order Now, Max, Exp, Add, Timer, with values that differ by i so that
    // a mix-up shows. With the default now of 77, the third (i = 2) is 79, 145, 1002, 2, -2, which
    // the round-trip test expects for Spirit.
    for (int i = 0; i < 3; ++i) {
        b.u16(static_cast<uint16_t>(now + i)).u16(145).i32(1000 + i).i16(static_cast<int16_t>(i)).i32(-i);
    }
    // Fatigue 321, the old area, the idle code (1 is Sitting), the marker 4 and the current event
    // 6.
    b.i32(321).u16(static_cast<uint16_t>(AreaName::area_ranch2)).u8(1).u8(4).u8(6);
    b.u32(301).i32(250).u8(1); // the weapon is always there
    if (parts & Skills) {
        b.u8(2);
        b.u32(42).u8(3).i32(99);
        b.u32(0); // an empty skill is its id alone
    } else {
        b.u8(0);
    }
    if (parts & LastDate) {
        b.u8(1).i32(92300).f32(12.5f);
    } else {
        b.u8(0);
    }
    if (parts & Point) {
        // The area, the position (1.5, 0, -2), one byte, then the angles (0, 90, 0).
        b.u8(1).u16(static_cast<uint16_t>(AreaName::area_port1)).f32(1.5f).f32(0).f32(-2).u8(0).f32(0).f32(90).f32(0);
    } else {
        b.u8(0);
    }
    if (parts & Action) {
        b.u8(1).u8(2).u8(4).u16(static_cast<uint16_t>(AreaName::area_school)).u32(9);
    } else {
        b.u8(0);
    }
    if (parts & Enchant) {
        b.u8(1).raw(EnchantBytes());
    } else {
        b.u8(0);
    }
    if (tribe == Tribe::Human) {
        // The citizen's own fields follow: all zero, every optional part absent, and the costume
        // record (always there) without an item.
        b.raw(Bytes(51, 0)).u8(1).u32(0).u8(0).u8(0);
    }
    return b.out;
}

// Loads one being from the bytes and expects no read error. SaveManager is reset afterwards
// because its state is shared by the tests; the result may be null, so callers check it before
// use.
std::shared_ptr<AnimalData> Read(const Bytes& bytes)
{
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<AnimalData> mob = AnimalData::Load5792();
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
    return mob;
}

// Saves one being and returns the bytes written. The parameter expected is the result Save5792
// should report, false for a being that cannot be saved whole.
Bytes Write(AnimalData& mob, bool expected = true)
{
    SaveManagerTestAccess::OpenWrite();
    EXPECT_EQ(mob.Save5792(), expected);
    Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return bytes;
}

class AnimalRecordTest : public testing::WorldFixture {};

TEST_F(AnimalRecordTest, EveryCombinationOfOptionalPartsRoundTripsByteForByte)
{
    // Example: 42 = 32 + 8 + 2 carries Enchant, Point and Skills.
    for (unsigned parts = 0; parts < 64; ++parts) {
        // Tribe codes run from 1 to 8, so the remainder is moved up by one: parts 42 gives 1 + 2 =
        // tribe 3. The tribe follows the three lowest bits, so a given tribe meets one fixed
        // choice of Friends, Skills and LastDate together with all eight choices of the other
        // three parts.
        const auto tribe = static_cast<Tribe>(1 + parts % 8);
        SCOPED_TRACE("parts " + std::to_string(parts) + " tribe " + std::string(EnumUtility::GetName(tribe)));
        const Bytes bytes = RecordBytes(tribe, 1000 + parts, parts);
        std::shared_ptr<AnimalData> mob = Read(bytes);
        ASSERT_NE(mob, nullptr);
        EXPECT_EQ(mob->Tribe(), tribe);
        EXPECT_EQ(mob->AnimalId(), 1000 + parts);
        EXPECT_EQ(mob->basicFlags(), 0x00010401u);
        EXPECT_EQ(mob->Hungry(), 12);
        EXPECT_EQ(mob->Happy(), -20);
        EXPECT_EQ(mob->ListFriends().has_value(), (parts & Friends) != 0);
        EXPECT_EQ(mob->EquipSkills().has_value(), (parts & Skills) != 0);
        EXPECT_EQ(mob->LastActionDate() != nullptr, (parts & LastDate) != 0);
        EXPECT_EQ(mob->NowPoint() != nullptr, (parts & Point) != 0);
        EXPECT_EQ(mob->GetActionData() != nullptr, (parts & Action) != 0);
        EXPECT_EQ(AnimalDataTestAccess::StoredEnchant(*mob) != nullptr, (parts & Enchant) != 0);
        EXPECT_EQ(mob->ThinkId(), 513);
        EXPECT_EQ(mob->GetParam(AnimalData::ParamCode::Spirit), AnimalData::Param(79, 145, 1002, 2, -2));
        EXPECT_EQ(mob->FatiguePoint(), 321);
        EXPECT_EQ(mob->OldArea(), AreaName::area_ranch2);
        EXPECT_EQ(mob->GetIdle(), AnimalData::IdleCode::Sitting);
        EXPECT_EQ(mob->Marker(), 4);
        EXPECT_EQ(mob->curEvent(), 6);
        EXPECT_EQ(mob->EquipWeapon(), WeaponData(301, 250, 1));
        // Comparing the whole record also covers the fields that have no check of their own above,
        // such as the citizen's block that follows for Human.
        EXPECT_EQ(Write(*mob), bytes);
    }
}

TEST_F(AnimalRecordTest, OptionalPartsReadBackAsWritten)
{
    std::shared_ptr<AnimalData> mob = Read(RecordBytes(Tribe::Lada, 5, Friends | Skills | LastDate | Point | Action));
    ASSERT_NE(mob, nullptr);
    const std::vector<FriendInfo>& friends = *mob->ListFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].Who(), 7u);
    EXPECT_EQ(friends[0].Rank(), FriendRank::Friends);
    EXPECT_EQ(friends[0].Impression(), -2);
    EXPECT_EQ(friends[0].Costume(), 5000u);
    // The entry with id 0 is kept in the list as an empty relation rather than dropped, so the
    // count of 2 is still true when the record is saved again.
    EXPECT_FALSE(friends[1].IsExist());
    const std::vector<SkillData>& skills = *mob->EquipSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0], SkillData(42, SkillSlot::Skill_3, 99));
    EXPECT_FALSE(skills[1].IsExist());
    EXPECT_EQ(mob->LastActionDate()->Value(), 92300);
    EXPECT_EQ(mob->LastActionDate()->RunSec(), 12.5f);
    EXPECT_EQ(mob->NowArea(), AreaName::area_port1);
    EXPECT_EQ(mob->NowPoint()->Point().x, 1.5f);
    EXPECT_EQ(mob->NowPoint()->Angle().y, 90.0f);
    const ActionData& action = *mob->GetActionData();
    EXPECT_EQ(action.Result(), ActionData::ResultCode::Stay);
    EXPECT_EQ(action.Action(), ActionData::ActionCode::Talk);
    EXPECT_EQ(action.StoredTargetArea(), AreaName::area_school);
    EXPECT_EQ(action.TalkWho(), 9u);
}

TEST_F(AnimalRecordTest, DamagedAbilityLevelsAreClampedWhenRead)
{
    // The abilities start at 300, so the three Now values are 300, 301 and 302, all beyond the
    // limit of 255.
    std::shared_ptr<AnimalData> mob = Read(RecordBytes(Tribe::Mofu, 3, 0, 300));
    ASSERT_NE(mob, nullptr);
    for (const AnimalData::Param& ability : mob->GetParams()) {
        EXPECT_EQ(ability.Now, 255);
        // Max stays 145 while Now is 255: the clamp limits each value to 0..255 and does not hold
        // Now below Max.
        EXPECT_EQ(ability.Max, 145);
    }
    // The clamp of the value constructor: Now, Max and Add to 0..255, Exp and Timer kept.
    const AnimalData::Param p(-4, 1000, -7, -3, 123456);
    EXPECT_EQ(p, AnimalData::Param(0, 255, -7, 0, 123456));
    EXPECT_EQ(AnimalData::Param(10, 10, 0, 300, 0).Add, 255);
}

TEST_F(AnimalRecordTest, AnEmptyFriendListAndNoListAreBothCountZero)
{
    auto mob = AddBeing<LadaData>();
    const Bytes none = Write(*mob);
    // A list that exists but is empty writes the same zero count as no list, so a reader cannot
    // tell them apart and gives no list for both.
    AnimalDataTestAccess::SetFriends(*mob, std::vector<FriendInfo>{});
    EXPECT_EQ(Write(*mob), none);
    EXPECT_FALSE(Read(none)->ListFriends().has_value());
}

TEST_F(AnimalRecordTest, ABeingWithoutIdWritesTribeAndIdAndFails)
{
    // These five bytes are the whole input, and Read expects no error, so loading has to stop
    // after an id of 0 and not ask for the rest of a record.
    std::shared_ptr<AnimalData> mob = Read(ByteBuilder().u8(6).u32(0).out);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->AnimalId(), 0u);
    EXPECT_EQ(Write(*mob, false), (Bytes{6, 0, 0, 0, 0}));
}

TEST_F(AnimalRecordTest, AnUnknownTribeByteDiscardsTheListOfTheFile)
{
    // Values on both sides of the valid range 1 to 8, and one far outside it.
    for (uint8_t bad : {uint8_t{0}, uint8_t{9}, uint8_t{200}}) {
        SCOPED_TRACE(static_cast<int>(bad));
        ByteBuilder file;
        // The count promises three records. Two complete ones come first, so the empty result
        // shows that beings already read are given up as well when a later tribe byte is unknown.
        file.u16(3).raw(RecordBytes(Tribe::Lada, 1, Point)).raw(RecordBytes(Tribe::Human, 2, 0)).u8(bad).u32(3);
        SaveManagerTestAccess::OpenRead(file.out);
        EXPECT_TRUE(WorldData::readAnimals5792().empty());
        SaveManager::Reset();
    }
    ByteBuilder good;
    // The same kind of file with known tribes only, to show that the empty lists above come from
    // the bad byte.
    good.u16(2).raw(RecordBytes(Tribe::Lada, 1, Point)).raw(RecordBytes(Tribe::Steward, 2, Friends));
    SaveManagerTestAccess::OpenRead(good.out);
    const WorldData::AnimalList list = WorldData::readAnimals5792();
    SaveManager::Reset();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0]->GetLada(), nullptr);
    EXPECT_NE(list[1]->GetSteward(), nullptr);
    SaveManagerTestAccess::OpenWrite();
    EXPECT_TRUE(WorldData::writeAnimals5792(list));
    EXPECT_EQ(SaveManagerTestAccess::Written(), good.out);
    SaveManager::Reset();
}

TEST_F(AnimalRecordTest, TheCountOfAFileIsTheNumberOfRecordsWritten)
{
    auto first = AddBeing<LadaData>();
    // A being with id 0, which cannot be saved; it stands in the middle to show what happens to
    // the one after it.
    auto nobody = Read(ByteBuilder().u8(5).u32(0).out);
    auto third = AddBeing<MofuData>();
    SaveManagerTestAccess::OpenWrite();
    EXPECT_FALSE(WorldData::writeAnimals5792({first, nobody, third}));
    const Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    ASSERT_GE(bytes.size(), 2u);
    // The count is 1, not 3 or 2: the list ends at the first being that fails, so the third is
    // left out although it could be saved.
    EXPECT_EQ(bytes[0] | (bytes[1] << 8), 1);
    SaveManagerTestAccess::OpenRead(bytes);
    const WorldData::AnimalList back = WorldData::readAnimals5792();
    SaveManager::Reset();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->AnimalId(), first->AnimalId());
}

TEST_F(AnimalRecordTest, TheInteriorVirtualModeSavesTheRememberedPointAndLeavesTheLiveOne)
{
    auto player = AddCitizen("Eve");
    // Makes Eve the player, whose saved point the interior mode can replace.
    Info().SetPlayerId(player->AnimalId());
    auto live = std::make_shared<GamePoint>(AreaName::area_castletown_1_1_1F);
    // Gives the live point its random mark, so the end of the test can see whether saving changed
    // it.
    live->Random();
    AnimalDataTestAccess::SetNowPoint(*player, live);
    // A copy taken before the saves; live is shared with the player, so comparing it with itself
    // later would prove nothing.
    const engine::Vector3 livePos = live->Point();
    InteriorModeButton::SetPlayerPoint(std::make_shared<GamePoint>(
        AreaName::area_castletown_1_1_1F, engine::Vector3{7, 8, 9}, engine::Vector3{0, 180, 0}));

    const Bytes plain = Write(*player);
    InteriorModeController::SetVirtualMode(true);
    const Bytes virtualRoom = Write(*player);
    // The remembered point now lies in port1 while the player is still in the castletown house, so
    // the save must fall back to the live point even though virtual mode is on.
    InteriorModeButton::SetPlayerPoint(std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3{7, 8, 9},
                                                                   engine::Vector3{0, 180, 0}));
    const Bytes otherArea = Write(*player);
    // The mode and the remembered point are static and would outlast this test, so both are put
    // back before the checks.
    InteriorModeController::SetVirtualMode(false);
    InteriorModeButton::SetPlayerPoint(nullptr);

    EXPECT_NE(virtualRoom, plain);
    EXPECT_EQ(otherArea, plain) << "a remembered point of another area is not used";
    std::shared_ptr<AnimalData> back = Read(virtualRoom);
    ASSERT_NE(back->NowPoint(), nullptr);
    EXPECT_EQ(back->NowArea(), AreaName::area_castletown_1_1_1F);
    EXPECT_EQ(back->NowPoint()->Point().x, 7.0f);
    EXPECT_EQ(back->NowPoint()->Point().z, 9.0f);
    EXPECT_EQ(back->NowPoint()->Angle().y, 180.0f);
    EXPECT_FALSE(back->NowPoint()->IsRandomPoint());
    // The live point is untouched, its random mark included.
    EXPECT_EQ(player->NowPoint(), live);
    EXPECT_EQ(live->Point().x, livePos.x);
    EXPECT_EQ(live->Point().y, livePos.y);
    EXPECT_TRUE(live->IsRandomPoint());
}

TEST_F(AnimalRecordTest, ConvertingAnOlderSaveKeepsLivingAndDeadFriendsAndTheEquippedParts)
{
    auto holder = AddCitizen("Fay");
    auto alive = AddCitizen("Gil");
    auto dead = AddCitizen("Hal");
    dead->Profile()->Kill(*Info().Today());
    // Removes the being after its death is recorded, so the conversion can no longer find it among
    // the living and has to rely on its profile.
    WorldData::RemoveAnimal(dead);
    // An id that belongs to no being and no profile; the conversion drops this friend, which
    // leaves two of three.
    const uint32_t gone = 4242;
    auto looks = std::make_shared<AppearanceData>(1, 0, 3, 4, 5, 6, 7, 2);
    AnimalDataTestAccess::SetOldFriends(
        *holder, std::vector<std::shared_ptr<FriendData>>{
                     std::make_shared<FriendData>(alive->ManId(), FriendRank::GoodFriend, 120, 0x4001, looks, 5001, 2401),
                     std::make_shared<FriendData>(gone, FriendRank::Rival, -5, 0, nullptr, 0, 0),
                     std::make_shared<FriendData>(dead->ManId(), FriendRank::Husband, 9, 0, nullptr, 7, 0)});
    // Only one entry should win: the first is marked equipped but has id 0, 101 is not marked, 301
    // is both real and marked, and 501 comes too late.
    AnimalDataTestAccess::SetWeapons(*holder, std::vector<WeaponData>{WeaponData(0, 0, 1), WeaponData(101, 5, 0),
                                                                     WeaponData(301, 9, 1), WeaponData(501, 1, 1)});
    // Skill 0 has a slot but does not exist and 11 exists without a slot, so only 12 passes both
    // conditions.
    AnimalDataTestAccess::SetSkills(*holder, std::vector<SkillData>{SkillData(0, SkillSlot::Skill_1, 0),
                                                                   SkillData(11, SkillSlot::None, 0),
                                                                   SkillData(12, SkillSlot::SpSkill, 3)});
    // Moves the old lists into the current fields and empties them, which the checks below look at
    // pair by pair.
    holder->ConvertSaveData();

    EXPECT_FALSE(AnimalDataTestAccess::OldFriends(*holder).has_value());
    ASSERT_TRUE(holder->ListFriends().has_value());
    const std::vector<FriendInfo>& friends = *holder->ListFriends();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].Who(), alive->ManId());
    EXPECT_EQ(friends[0].Rank(), FriendRank::GoodFriend);
    EXPECT_EQ(friends[0].Impression(), 120);
    EXPECT_EQ(friends[0].UserMark(), 0x4001);
    EXPECT_EQ(friends[0].Hair(), 6);
    EXPECT_EQ(friends[0].HairCol(), 7);
    EXPECT_EQ(friends[0].Beard(), 2);
    EXPECT_EQ(friends[0].Costume(), 5001u);
    EXPECT_EQ(friends[0].Glass(), 2401u);
    EXPECT_EQ(friends[1].Who(), dead->ManId()) << "a dead friend is still known by the profile";
    // This friend was given no appearance, so its looks are left at 0.
    EXPECT_EQ(friends[1].Hair(), 0);

    EXPECT_FALSE(AnimalDataTestAccess::Weapons(*holder).has_value());
    EXPECT_EQ(holder->EquipWeapon(), WeaponData(301, 9, 1)) << "the first existing weapon marked equipped";
    EXPECT_FALSE(AnimalDataTestAccess::Skills(*holder).has_value());
    ASSERT_TRUE(holder->EquipSkills().has_value());
    EXPECT_EQ(*holder->EquipSkills(), (std::vector<SkillData>{SkillData(12, SkillSlot::SpSkill, 3)}));

    // The player keeps no weapon of its own in the record; its list is dropped all the same.
    Info().SetPlayerId(alive->ManId());
    AnimalDataTestAccess::SetWeapons(*alive, std::vector<WeaponData>{WeaponData(301, 9, 1)});
    AnimalDataTestAccess::SetSkills(*alive, std::vector<SkillData>{SkillData(11, SkillSlot::None, 0)});
    alive->ConvertSaveData();
    EXPECT_FALSE(alive->EquipWeapon().IsExist());
    EXPECT_FALSE(AnimalDataTestAccess::Weapons(*alive).has_value());
    EXPECT_FALSE(alive->EquipSkills().has_value()) << "no skill sits in a slot";
}

// The creature files through the file store: a file written by the save and read back.
class AnimalFileTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        // This fixture builds on RecordFileFixture and not on WorldFixture, so it has to give
        // WorldData a SaveInfo itself, after the base is set up.
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
    }
};

TEST_F(AnimalFileTest, ACreatureFileRoundTripsThroughTheFileStore)
{
    const Bytes lada = RecordBytes(Tribe::Lada, 11, Friends | Point | Enchant);
    const Bytes human = RecordBytes(Tribe::Human, 12, Skills | LastDate | Action);
    // The beings are read from known bytes instead of being built, so the exact content of the
    // file can be foretold below.
    SaveManagerTestAccess::OpenRead(ByteBuilder().u16(2).raw(lada).raw(human).out);
    const WorldData::AnimalList list = WorldData::readAnimals5792();
    SaveManager::Reset();
    ASSERT_EQ(list.size(), 2u);

    ASSERT_TRUE(WorldData::saveAnimals5792("ws_animals0", list, false));
    // The name given to the save gains the prefix sv1_ and the suffix _org, and the content is
    // just the count followed by the two records.
    EXPECT_EQ(ReadRootFile("sv1_ws_animals0_org"), ByteBuilder().u16(2).raw(lada).raw(human).out);
    const std::optional<WorldData::AnimalList> back = WorldData::loadAnimals5792("ws_animals0");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1]->AnimalId(), 12u);
    EXPECT_NE((*back)[1]->GetHuman(), nullptr);
    // A missing file gives nullopt, which keeps it apart from a file that loads as an empty list.
    EXPECT_FALSE(WorldData::loadAnimals5792("ws_animals5").has_value()) << "no such file";
}

} // namespace
} // namespace kingdom
