// Tests of the saved creature record: round trips of every combination of its optional parts, clamping, the tribe dispatch, the creature files and the conversion of older saves.
#include "people/being/AnimalData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "economy/EnchantData.h"
#include "events/ScheduleSystem.h"
#include "field/InteriorModeController.h"
#include "people/looks/AppearanceData.h"
#include "people/kinds/BeastData.h"
#include "people/looks/CostumeData.h"
#include "people/kinds/DragonData.h"
#include "people/kinds/ImuData.h"
#include "people/kinds/LadaData.h"
#include "people/kinds/MofuData.h"
#include "people/kinds/MonsterData.h"
#include "people/kinds/StewardData.h"
#include "society/FriendData.h"
#include "testing/WorldFixture.h"
#include "ui/screens/life_town/houses/InteriorModeButton.h"

namespace kingdom::animal_data_record_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Tribe = AnimalData::TribeCode;

// Little-endian bytes written by hand, independently of the record writer.
struct ByteBuilder {
    // Bytes collected so far. The helpers append to them and return the builder, so a chain of
    // calls reads in record order.
    Bytes out;
    ByteBuilder& u8(uint8_t v)
    {
        out.push_back(v);
        return *this;
    }
    // Low byte first: 513, which is 0x0201, becomes the bytes 1 and 2. u32 puts its low half first
    // in the same way, so 0x00010401 becomes 1, 4, 1, 0.
    ByteBuilder& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    ByteBuilder& u32(uint32_t v) { return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16)); }
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as 0xFE, 0xFF.
    ByteBuilder& i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
    ByteBuilder& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    ByteBuilder& f32(float v)
    {
        uint32_t bits = 0;
        // Copying the bits with memcpy is well defined, while reading the float through a uint32_t
        // pointer would break the aliasing rules.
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
    // One bit for each part, so the masks 0 to 63 cover every combination. The bits only steer
    // RecordBytes and are not stored; the record itself marks a part by a count or a presence
    // byte.
    Friends = 1,
    Skills = 2,
    LastDate = 4,
    Point = 8,
    Action = 16,
    Enchant = 32,
};

// The one part of RecordBytes that comes from the program's own writer. It opens and resets the
// shared SaveManager, so a record with Enchant must be built before a test opens its own read or
// write.
Bytes EnchantBytes()
{
    SaveManagerTestAccess::OpenWrite();
    EnchantData(3).Save5792();
    Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return bytes;
}

// The own fields of a kind that follow its base record, every one zero or absent.
Bytes EmptyKindFields(Tribe tribe)
{
    // BaseBytes cuts off as many bytes as this returns, so the widths must stay in step with what
    // each kind saves. Imu, for example, takes 1 + 2 + 1 + 4 + 1 + 1 = 10 bytes.
    ByteBuilder b;
    switch (tribe) {
    case Tribe::Human:
        // All zero, every optional part absent, and the costume record (always there) without an
        // item.
        b.raw(Bytes(51, 0)).u8(1).u32(0).u8(0).u8(0);
        break;
    case Tribe::Dragon:
        b.u8(0);
        break;
    case Tribe::Imu:
        b.u8(0).u16(0).u8(0).i32(0).u8(0).u8(0);
        break;
    case Tribe::SacredBeast:
        b.u16(0);
        break;
    case Tribe::Mofu:
        b.u16(0).u8(0).u8(0);
        break;
    case Tribe::Lada:
        b.u16(0).u8(0);
        break;
    case Tribe::Monster:
        b.u32(0);
        break;
    case Tribe::Steward:
        b.u16(0).u8(0).u8(0).u8(0);
        break;
    default:
        break;
    }
    return b.out;
}

// A whole base record (tribe byte first) with the parts of the mask.
Bytes RecordBytes(Tribe tribe, uint32_t id, unsigned parts, uint16_t now = 77)
{
    // Follows writeBase5792 field by field, so the two must change together. The id must not be 0,
    // because the reader stops right after such an id and would leave the rest of these bytes
    // unread.
    ByteBuilder b;
    b.u8(static_cast<uint8_t>(tribe)).u32(id);
    // The third value is a signed byte: -20 is stored as 236 and must come back negative.
    b.u32(0x00010401).u8(12).u8(static_cast<uint8_t>(-20));
    if (parts & Friends) {
        b.u8(2);
        // A full relation takes 20 bytes, starting with the person 7, the rank byte 3 and the
        // impression -2.
        b.u32(7).u8(3).i16(-2).u16(0x4000).u8(2).u8(3).u8(0).u32(5000).u32(2401);
        b.u32(0); // an empty relation takes its four bytes
    } else {
        b.u8(0);
    }
    // The two bytes of 513 differ, so a swapped byte order would show.
    b.u16(513);
    for (int i = 0; i < 3; ++i) {
        // Each ability takes 14 bytes: Now, Max, Exp, Add and Timer. The index varies four of
        // them, so with the default now the third ability holds 79, 145, 1002, 2 and -2, and
        // abilities in the wrong order would be noticed.
        b.u16(static_cast<uint16_t>(now + i)).u16(145).i32(1000 + i).i16(static_cast<int16_t>(i)).i32(-i);
    }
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
    // The kind's fields come last, which is what lets BaseBytes remove them by size alone.
    b.raw(EmptyKindFields(tribe));
    return b.out;
}

// Loads one being from a buffer of its own. The result is null for an unknown tribe byte. The
// error state is checked before the reset, while it still belongs to this read. Whether the record
// was understood to its last byte shows only when a test writes the being back and compares.
std::shared_ptr<AnimalData> Read(const Bytes& bytes)
{
    SaveManagerTestAccess::OpenRead(bytes);
    std::shared_ptr<AnimalData> mob = AnimalData::Load5792();
    EXPECT_FALSE(SaveManager::IsError());
    SaveManager::Reset();
    return mob;
}

// Saves through the virtual Save5792, so a kind's own fields are included. Pass false for a being
// with id 0: its save reports failure but still leaves five bytes to compare.
Bytes Write(AnimalData& mob, bool expected = true)
{
    SaveManagerTestAccess::OpenWrite();
    EXPECT_EQ(mob.Save5792(), expected);
    Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return bytes;
}

// The tests share the static state behind SaveManager, WorldData and the interior mode, so a test
// that opens a SaveManager buffer resets it before the next one is opened.
class AnimalRecordTest : public testing::WorldFixture {};

// Two checks work together here: the accessors show that each value landed in the right field, and
// the final byte comparison shows that the writer puts everything back just as it was read.
TEST_F(AnimalRecordTest, EveryCombinationOfOptionalPartsRoundTripsByteForByte)
{
    for (unsigned parts = 0; parts < 64; ++parts) {
        // The tribes 1 to 8 take turns. Mask 13, which is Friends, LastDate and Point, gives 1 +
        // 13 % 8 = 6. The low three bits choose the tribe, so each tribe meets all eight mixes of
        // Point, Action and Enchant with one fixed mix of the other three.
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
        // Friends and skills have no presence byte of their own; a count of 0 is what leaves these
        // two lists unset.
        EXPECT_EQ(mob->ListFriends().has_value(), (parts & Friends) != 0);
        EXPECT_EQ(mob->EquipSkills().has_value(), (parts & Skills) != 0);
        EXPECT_EQ(mob->LastActionDate() != nullptr, (parts & LastDate) != 0);
        EXPECT_EQ(mob->NowPoint() != nullptr, (parts & Point) != 0);
        EXPECT_EQ(mob->GetActionData() != nullptr, (parts & Action) != 0);
        EXPECT_EQ(AnimalDataTestAccess::StoredEnchant(*mob) != nullptr, (parts & Enchant) != 0);
        EXPECT_EQ(mob->ThinkId(), 513);
        // Spirit is the third ability in the record, hence 77 + 2 = 79 for Now and 1000 + 2 for
        // Exp.
        EXPECT_EQ(mob->GetParam(AnimalData::ParamCode::Spirit), AnimalData::Param(79, 145, 1002, 2, -2));
        EXPECT_EQ(mob->FatiguePoint(), 321);
        EXPECT_EQ(mob->OldArea(), AreaName::area_ranch2);
        EXPECT_EQ(mob->GetIdle(), AnimalData::IdleCode::Sitting);
        EXPECT_EQ(mob->Marker(), 4);
        EXPECT_EQ(mob->curEvent(), ScheduleSystem::EventLabel::Funeral);
        EXPECT_EQ(mob->EquipWeapon(), WeaponData(301, 250, 1));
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
    // The empty relation takes only four bytes in the record but still counts as an entry, so it
    // keeps its place in the list. The empty skill below behaves the same way.
    EXPECT_FALSE(friends[1].IsExist());
    const std::vector<SkillData>& skills = *mob->EquipSkills();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0], SkillData(42, SkillSlot::Skill_3, 99));
    EXPECT_FALSE(skills[1].IsExist());
    EXPECT_EQ(mob->LastActionDate()->Value(), 92300);
    // 12.5, 1.5 and 90 are exact in binary floating point, so plain equality is enough here and
    // below.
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
    // The stored levels are 300, 301 and 302. readBase5792 hands them to the value constructor,
    // which limits each to 255; Max is in range at 145 and stays.
    std::shared_ptr<AnimalData> mob = Read(RecordBytes(Tribe::Mofu, 3, 0, 300));
    ASSERT_NE(mob, nullptr);
    for (const AnimalData::Param& ability : mob->GetParams()) {
        EXPECT_EQ(ability.Now, 255);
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
    // An empty list in place of none must not change a single byte, and since the record cannot
    // tell the two apart, reading gives back no list.
    AnimalDataTestAccess::SetFriends(*mob, std::vector<FriendInfo>{});
    EXPECT_EQ(Write(*mob), none);
    EXPECT_FALSE(Read(none)->ListFriends().has_value());
}

TEST_F(AnimalRecordTest, ABeingWithoutIdWritesTribeAndIdAndFails)
{
    // Byte 6 is a known tribe, so the loader returns an object although the record ends after the
    // id. Writing that object must give the same five bytes and report failure.
    std::shared_ptr<AnimalData> mob = Read(ByteBuilder().u8(6).u32(0).out);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->AnimalId(), 0u);
    EXPECT_EQ(Write(*mob, false), (Bytes{6, 0, 0, 0, 0}));
}

TEST_F(AnimalRecordTest, AnUnknownTribeByteDiscardsTheListOfTheFile)
{
    // 0 and 9 lie just outside the known tribes 1 to 8, and 200 lies far from them.
    for (uint8_t bad : {uint8_t{0}, uint8_t{9}, uint8_t{200}}) {
        SCOPED_TRACE(static_cast<int>(bad));
        ByteBuilder file;
        // Two whole records stand before the bad byte. The reader cannot tell where the third
        // record would end, and the result is an empty list, without the two beings already read.
        file.u16(3).raw(RecordBytes(Tribe::Lada, 1, Point)).raw(RecordBytes(Tribe::Human, 2, 0)).u8(bad).u32(3);
        SaveManagerTestAccess::OpenRead(file.out);
        EXPECT_TRUE(WorldData::readAnimals5792().empty());
        SaveManager::Reset();
    }
    // The same reader accepts a file that holds known tribes only, which ties the empty results
    // above to the bad byte.
    ByteBuilder good;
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
    auto nobody = Read(ByteBuilder().u8(5).u32(0).out);
    auto third = AddBeing<MofuData>();
    SaveManagerTestAccess::OpenWrite();
    // The being without an id sits in the middle. The writer reports failure, and the file counts
    // only the being before it; the third one is not counted although it has an id.
    EXPECT_FALSE(WorldData::writeAnimals5792({first, nobody, third}));
    const Bytes bytes = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    ASSERT_GE(bytes.size(), 2u);
    // The count takes two bytes, the low one first: the bytes 1 and 0 give 1.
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
    Info().SetPlayerId(player->AnimalId());
    auto live = std::make_shared<GamePoint>(AreaName::area_castletown_1_1_1F);
    // Gives the live point its random mark, which the last check expects to find again after the
    // saves.
    live->Random();
    AnimalDataTestAccess::SetNowPoint(*player, live);
    // A copy taken before the first save; comparing the live point with itself later would prove
    // nothing.
    const engine::Vector3 livePos = live->Point();
    InteriorModeButton::SetPlayerPoint(std::make_shared<GamePoint>(
        AreaName::area_castletown_1_1_1F, engine::Vector3{7, 8, 9}, engine::Vector3{0, 180, 0}));

    // The baseline is taken with the remembered point already set and the virtual mode still off,
    // so the mode alone accounts for the difference in the next save.
    const Bytes plain = Write(*player);
    InteriorModeController::SetVirtualMode(true);
    const Bytes virtualRoom = Write(*player);
    // The mode stays on and only the area of the remembered point changes, so this save must fall
    // back to the live point and match the baseline.
    InteriorModeButton::SetPlayerPoint(std::make_shared<GamePoint>(AreaName::area_port1, engine::Vector3{7, 8, 9},
                                                                   engine::Vector3{0, 180, 0}));
    const Bytes otherArea = Write(*player);
    // Both settings are static and would otherwise reach into later tests.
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
    // The record received a new GamePoint built from area, position and angle, so the random mark
    // of the live point is not carried over.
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
    // Killing through the profile and then removing the being leaves no data behind the friend,
    // only a profile with a death day. That is the case which ConvertSaveData settles through
    // FindProfile.
    dead->Profile()->Kill(*Info().Today());
    WorldData::RemoveAnimal(dead);
    // An id with neither a being nor a profile, so the friend who carries it is dropped.
    const uint32_t gone = 4242;
    auto looks = std::make_shared<AppearanceData>(1, 0, 3, 4, 5, 6, 7, 2);
    // The friend to be dropped stands between the two to be kept, so the result must close the gap
    // and keep the order: the living one first, then the dead one.
    AnimalDataTestAccess::SetOldFriends(
        *holder, std::vector<std::shared_ptr<FriendData>>{
                     std::make_shared<FriendData>(alive->ManId(), FriendRank::GoodFriend, 120, 0x4001, looks, 5001, 2401),
                     std::make_shared<FriendData>(gone, FriendRank::Rival, -5, 0, nullptr, 0, 0),
                     std::make_shared<FriendData>(dead->ManId(), FriendRank::Husband, 9, 0, nullptr, 7, 0)});
    // Weapon 0 is marked equipped but does not exist, 101 exists but is not equipped, and 301
    // stands before 501, so 301 must win.
    AnimalDataTestAccess::SetWeapons(*holder, std::vector<WeaponData>{WeaponData(0, 0, 1), WeaponData(101, 5, 0),
                                                                     WeaponData(301, 9, 1), WeaponData(501, 1, 1)});
    // Each entry fails or passes for one reason: id 0 has a slot but no skill, 11 is a skill
    // without a slot, and only 12 has both.
    AnimalDataTestAccess::SetSkills(*holder, std::vector<SkillData>{SkillData(0, SkillSlot::Skill_1, 0),
                                                                   SkillData(11, SkillSlot::None, 0),
                                                                   SkillData(12, SkillSlot::SpSkill, 3)});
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
    // This friend was built without looks, so the converted entry holds 0 instead of a hair value.
    EXPECT_EQ(friends[1].Hair(), 0);

    EXPECT_FALSE(AnimalDataTestAccess::Weapons(*holder).has_value());
    EXPECT_EQ(holder->EquipWeapon(), WeaponData(301, 9, 1)) << "the first existing weapon marked equipped";
    EXPECT_FALSE(AnimalDataTestAccess::Skills(*holder).has_value());
    ASSERT_TRUE(holder->EquipSkills().has_value());
    EXPECT_EQ(*holder->EquipSkills(), (std::vector<SkillData>{SkillData(12, SkillSlot::SpSkill, 3)}));

    // The player keeps no weapon of its own in the record; its list is dropped all the same.
    Info().SetPlayerId(alive->ManId());
    AnimalDataTestAccess::SetWeapons(*alive, std::vector<WeaponData>{WeaponData(301, 9, 1)});
    // The skill exists but is in no slot. The conversion must leave equipSkills unset here and not
    // store an empty list.
    AnimalDataTestAccess::SetSkills(*alive, std::vector<SkillData>{SkillData(11, SkillSlot::None, 0)});
    alive->ConvertSaveData();
    EXPECT_FALSE(alive->EquipWeapon().IsExist());
    EXPECT_FALSE(AnimalDataTestAccess::Weapons(*alive).has_value());
    EXPECT_FALSE(alive->EquipSkills().has_value()) << "no skill sits in a slot";
}

// The base record alone (tribe byte first), without the kind's own fields.
Bytes BaseBytes(Tribe tribe, uint32_t id, unsigned parts)
{
    // Builds the whole record and cuts the kind's empty fields off its end, five bytes for Steward
    // for example, so that a test can append fields of its own.
    Bytes bytes = RecordBytes(tribe, id, parts);
    bytes.resize(bytes.size() - EmptyKindFields(tribe).size());
    return bytes;
}

// A name as the record holds it: presence byte 1, a length byte, then the characters, so Pip
// becomes 1, 3 and its three letters. An absent name is a single 0 byte. The length must fit in
// one byte.
Bytes Text(const std::string& text)
{
    ByteBuilder b;
    b.u8(1).u8(static_cast<uint8_t>(text.size()));
    for (char c : text) {
        b.u8(static_cast<uint8_t>(c));
    }
    return b.out;
}

// The own fields of each kind after its base record, read and written back byte for byte, alone
// and in a creature file between two citizens.
TEST_F(AnimalRecordTest, EachKindsOwnFieldsFollowItsBaseRecord)
{
    // own holds the bytes that follow the base record, and check looks at the loaded being through
    // the accessors of its kind.
    struct Case {
        Tribe tribe;
        Bytes own;
        std::function<void(AnimalData&)> check;
    };
    // Eight bytes in the order of the AppearanceData constructor arguments that the steward's
    // check compares them with.
    const Bytes looks{2, 3, 30, 30, 30, 0, 2, 0};
    const std::vector<Case> cases{
        {Tribe::SacredBeast, ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_trail)).out,
         [](AnimalData& mob) { EXPECT_EQ(mob.HomeArea(), AreaName::area_trail); }},
        {Tribe::Dragon, Text("Fango"), [](AnimalData& mob) { EXPECT_EQ(mob.Name(), "Fango"); }},
        {Tribe::Lada, ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_ranch2)).raw(Text("Daisy")).out,
         [](AnimalData& mob) {
             EXPECT_EQ(mob.HomeArea(), AreaName::area_ranch2);
             EXPECT_EQ(mob.Name(), "Daisy");
         }},
        {Tribe::Mofu, ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_gatepark)).raw(Text("Moss")).u8(3).out,
         [](AnimalData& mob) {
             // The last byte of this case, 3, carries two marks at once, and both must come back
             // set.
             MofuData& mofu = *mob.GetMofu();
             EXPECT_EQ(mofu.HomeArea(), AreaName::area_gatepark);
             EXPECT_EQ(mofu.Name(), "Moss");
             EXPECT_TRUE(mofu.IsNaked());
             EXPECT_TRUE(mofu.IsInMonster());
         }},
        {Tribe::Imu,
         ByteBuilder()
             .u8(4)
             .u16(static_cast<uint16_t>(AreaName::area_orchard))
             .raw(Text("Pip"))
             .i32(5)
             .u8(1)
             .u32(7001)
             .u8(1)
             .u8(1)
             .u8(1)
             .u32(2401)
             .out,
         [](AnimalData& mob) {
             ImuData& imu = *mob.GetImu();
             EXPECT_EQ(imu.BodyColor(), 4);
             EXPECT_EQ(imu.NoraHomeArea(), AreaName::area_orchard);
             EXPECT_EQ(imu.Name(), "Pip");
             EXPECT_EQ(imu.CountFood(), 5);
             EXPECT_TRUE(imu.IsFeces());
             EXPECT_EQ(imu.CurrentCostumeItemId(), 7001u);
             EXPECT_TRUE(imu.IsGaveCostume()) << "an imu was given what it wears";
             EXPECT_EQ(imu.GetCurrentAccessory(AccessoryType::Glass), 2401u);
             EXPECT_TRUE(imu.IsGaveGlass());
             // The only accessory entry in the bytes is a glass, so nothing may be reported as
             // given for the head.
             EXPECT_FALSE(imu.IsGaveHead());
         }},
        {Tribe::Monster, ByteBuilder().u32(10100).out,
         [](AnimalData& mob) { EXPECT_EQ(mob.GetMonster()->EnemyId(), 10100u); }},
        {Tribe::Steward,
         ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_tavern1)).u8(1).raw(looks).u8(1).u32(0).u8(0).out,
         [looks](AnimalData& mob) {
             StewardData& steward = *mob.GetSteward();
             EXPECT_EQ(steward.HomeArea(), AreaName::area_tavern1);
             EXPECT_EQ(steward.Company(), StewardData::Group::Tavern);
             ASSERT_NE(steward.Appearance(), nullptr);
             EXPECT_EQ(*steward.Appearance(), AppearanceData(2, 3, 30, 30, 30, 0, 2, 0));
             EXPECT_EQ(steward.CurrentCostumeItemId(), 0u);
         }},
        // A steward without looks, costume or accessories: each presence byte alone.
        {Tribe::Steward, ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_library)).u8(0).u8(0).u8(0).out,
         [](AnimalData& mob) {
             EXPECT_EQ(mob.Appearance(), nullptr);
             EXPECT_EQ(mob.GetSteward()->Company(), StewardData::Group::Library);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumUtility::GetName(c.tribe)));
        // Friends and Point lengthen the base record, so the kind's fields are found in the right
        // place only if the base reader takes exactly its own bytes.
        Bytes bytes = BaseBytes(c.tribe, 40, Point | Friends);
        bytes.insert(bytes.end(), c.own.begin(), c.own.end());
        std::shared_ptr<AnimalData> mob = Read(bytes);
        ASSERT_NE(mob, nullptr);
        EXPECT_EQ(mob->Tribe(), c.tribe);
        c.check(*mob);
        EXPECT_EQ(Write(*mob), bytes);

        // A base record with id 0 is followed by nothing.
        std::shared_ptr<AnimalData> nobody = Read(ByteBuilder().u8(static_cast<uint8_t>(c.tribe)).u32(0).out);
        ASSERT_NE(nobody, nullptr);
        EXPECT_EQ(Write(*nobody, false), (Bytes{static_cast<uint8_t>(c.tribe), 0, 0, 0, 0}));

        // In a creature file between two citizens.
        const Bytes before = RecordBytes(Tribe::Human, 1, Skills);
        const Bytes after = RecordBytes(Tribe::Human, 2, Point);
        const Bytes file = ByteBuilder().u16(3).raw(before).raw(bytes).raw(after).out;
        SaveManagerTestAccess::OpenRead(file);
        const WorldData::AnimalList list = WorldData::readAnimals5792();
        EXPECT_FALSE(SaveManager::IsError());
        SaveManager::Reset();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[1]->Tribe(), c.tribe);
        EXPECT_EQ(list[2]->AnimalId(), 2u);
        EXPECT_NE(list[2]->GetHuman(), nullptr);
        SaveManagerTestAccess::OpenWrite();
        EXPECT_TRUE(WorldData::writeAnimals5792(list));
        EXPECT_EQ(SaveManagerTestAccess::Written(), file);
        SaveManager::Reset();
    }
}

TEST_F(AnimalRecordTest, NewBeingsWriteTheirHomeAndInitialNameAfterTheBaseRecord)
{
    // Returns only the bytes behind the base record: it saves the whole being, saves the base
    // alone and cuts that length off the front. This works because the base is written first and
    // the being does not change between the two saves.
    auto own = [](AnimalData& mob) {
        Bytes all = Write(mob);
        SaveManagerTestAccess::OpenWrite();
        // The qualified call bypasses the kind's override, so only the base record is written.
        mob.AnimalData::Save5792();
        const size_t base = SaveManagerTestAccess::Written().size();
        SaveManager::Reset();
        return Bytes(all.begin() + static_cast<std::ptrdiff_t>(base), all.end());
    };
    const GameDate* today = Info().Today().get();
    auto lada = AnimalData::Create<LadaData>(today, AreaName::area_ranch2);
    EXPECT_EQ(own(*lada), ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_ranch2)).raw(Text("Daisy")).out);
    auto mofu = AnimalData::Create<MofuData>(today, AreaName::area_gatepark);
    EXPECT_EQ(own(*mofu), ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_gatepark)).raw(Text("Fluff")).u8(0).out)
        << "without the enemy lottery no monster hides in it";
    EXPECT_EQ(mofu->EquipWeapon().WeaponId(), MofuData::mofuWeaponId);
    ASSERT_TRUE(mofu->EquipSkills().has_value());
    EXPECT_EQ(mofu->EquipSkills()->front(), SkillData(MofuData::mofuSkillId, SkillSlot::Skill_1, 0));
    auto beast = AnimalData::Create<BeastData>(today, AreaName::area_trail);
    EXPECT_EQ(beast->Name(), "Aurel");
    EXPECT_EQ(own(*beast), ByteBuilder().u16(static_cast<uint16_t>(AreaName::area_trail)).out) << "the name is not saved";
    auto dragon = AnimalData::Create<DragonData>(today);
    // The order of these three checks matters. The dragon gets its name on the first call of
    // Name(), so the save before that call holds a single zero byte and the save after it holds
    // the text.
    EXPECT_EQ(own(*dragon), Bytes{0}) << "no name read yet";
    EXPECT_EQ(dragon->Name(), "Volgo");
    EXPECT_EQ(own(*dragon), Text("Volgo"));
    auto imu = AnimalData::Create<ImuData>(today, AreaName::area_orchard);
    EXPECT_EQ(own(*imu), ByteBuilder().u8(0).u16(static_cast<uint16_t>(AreaName::area_orchard)).raw(Text("Pip")).i32(0).u8(0).u8(0).out);
}

// The creature files through the file store: a file written by the save and read back.
class AnimalFileTest : public RecordFileFixture {
protected:
    void SetUp() override
    {
        RecordFileFixture::SetUp();
        WorldData::SetSaveData(std::make_shared<SaveInfo>());
    }
};

TEST_F(AnimalFileTest, ACreatureFileRoundTripsThroughTheFileStore)
{
    // Between them the two records carry all six optional parts, each part in exactly one of them.
    const Bytes lada = RecordBytes(Tribe::Lada, 11, Friends | Point | Enchant);
    const Bytes human = RecordBytes(Tribe::Human, 12, Skills | LastDate | Action);
    SaveManagerTestAccess::OpenRead(ByteBuilder().u16(2).raw(lada).raw(human).out);
    const WorldData::AnimalList list = WorldData::readAnimals5792();
    SaveManager::Reset();
    ASSERT_EQ(list.size(), 2u);

    ASSERT_TRUE(WorldData::saveAnimals5792("ws_animals0", list, false));
    // The store puts sv1_ before the given name and _org after it. The content is the count and
    // the records alone, the same bytes the list was read from.
    EXPECT_EQ(ReadRootFile("sv1_ws_animals0_org"), ByteBuilder().u16(2).raw(lada).raw(human).out);
    const std::optional<WorldData::AnimalList> back = WorldData::loadAnimals5792("ws_animals0");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1]->AnimalId(), 12u);
    EXPECT_NE((*back)[1]->GetHuman(), nullptr);
    EXPECT_FALSE(WorldData::loadAnimals5792("ws_animals5").has_value()) << "no such file";
}

} // namespace
} // namespace kingdom::animal_data_record_test
