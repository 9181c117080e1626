// Tests of the outfit notebook: its slots, change mark and saved form, the checks of an outfit's entries against a character and the dressing copy.
#include "people/looks/CoordinateNoteData.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/AppearanceData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "testing/MasterRows.h"
#include "testing/RecordFileFixture.h"
#include "testing/SmallKingdom.h"
#include "testing/WorldFixture.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::coordinate_note_data_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Type = CoordinateData::Type;
using View = CoordinateData::ViewType;

// Exercises the notebook from two sides: plain tests drive the slots and compare saved bytes
// through a save buffer, and fixture tests check dressing against a small world with made-up item
// rows. The outfit builder supplies a costume, a head piece and two view entries picked to show
// the difference between four-byte and one-byte storage. The dressing checks run through tables of
// cases in which the bag, the worn items and the items passed as current vary separately.
std::shared_ptr<CoordinateData> Outfit(const std::string& name, uint32_t costume)
{
    auto outfit = std::make_shared<CoordinateData>(name);
    outfit->Set(Type::Costume, costume);
    outfit->Set(Type::Head, 2501);
    outfit->SetView(View::ViewCostume, 70000);
    outfit->SetView(View::SkinColor, 0x1FF); // only the low byte is kept
    return outfit;
}

// Returns the bytes of one save and, as a side effect, clears the change mark. The bytes are taken
// before Reset. EXPECT is used because an ASSERT cannot leave a function that returns a value.
Bytes SavedNotes(CoordinateNoteData& notes)
{
    SaveManagerTestAccess::OpenWrite();
    EXPECT_TRUE(notes.Save());
    Bytes out = SaveManagerTestAccess::Written();
    SaveManager::Reset();
    return out;
}

TEST(CoordinateNoteData, SlotsAndTheChangeMark)
{
    CoordinateNoteData notes;
    EXPECT_EQ(notes.Max(), 20);
    EXPECT_FALSE(notes.IsUpdate());
    notes.Set(0, nullptr);
    EXPECT_FALSE(notes.IsUpdate()) << "empty into empty";
    // With Max 20 the last slot is 19, so 20 is the first index to be refused.
    notes.Set(20, Outfit("x", 1));
    EXPECT_FALSE(notes.IsUpdate());
    EXPECT_EQ(notes.Get(-1), nullptr);
    EXPECT_FALSE(notes.Subject(3));

    notes.Set(3, Outfit("walk", 1001));
    EXPECT_TRUE(notes.IsUpdate());
    EXPECT_EQ(notes.Subject(3), "walk");
    SavedNotes(notes);
    EXPECT_FALSE(notes.IsUpdate());
    // A separate object with the same content, so this goes through the comparison of name, items
    // and views and not the shortcut for the same pointer.
    notes.Set(3, Outfit("walk", 1001));
    EXPECT_FALSE(notes.IsUpdate()) << "an equal outfit";
    notes.Set(3, Outfit("stroll", 1001));
    EXPECT_TRUE(notes.IsUpdate()) << "only the name changed";
}

TEST(CoordinateNoteData, TwoFilledSlotsLayoutAndRoundTrip)
{
    CoordinateNoteData notes;
    // Names of equal length make the records of slots 0 and 5 the same size, which the size sum
    // below relies on.
    notes.Set(0, Outfit("a", 1001));
    notes.Set(5, Outfit("b", 1002));
    notes.Set(7, std::make_shared<CoordinateData>("")); // no name: written as empty
    const Bytes bytes = SavedNotes(notes);

    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(static_cast<uint16_t>(5));
    // Items go out in the order of their enum values: Glass, Shoulder, Head, Hip, Costume.
    for (uint32_t v : {0u, 0u, 2501u, 0u, 1001u}) {
        SaveManager::Write(v);
    }
    SaveManager::Write(uint32_t{70000});
    SaveManager::Write(uint8_t{9});
    // The nine entries after ViewCostume; SkinColor is the last, its 0x1FF cut to 0xFF.
    for (uint8_t v : {0, 0, 0, 0, 0, 0, 0, 0, 0xFF}) {
        SaveManager::Write(v);
    }
    SaveManager::Write(std::string("a"));
    const Bytes slot0 = SaveManagerTestAccess::Written();
    SaveManager::Reset();

    ASSERT_GT(bytes.size(), 1 + slot0.size());
    EXPECT_EQ(bytes[0], 20);
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(slot0.size())), slot0);
    // 1 + slot 0 + four empty slots + slot 5 (same size as slot 0) + fourteen empty slots.
    EXPECT_EQ(bytes.size(), 1 + slot0.size() + 4 * 2 + slot0.size() + 14 * 2);

    SaveManagerTestAccess::OpenRead(bytes);
    CoordinateNoteData back;
    EXPECT_TRUE(back.Load());
    SaveManager::Reset();
    ASSERT_NE(back.Get(5), nullptr);
    EXPECT_EQ(back.Get(5)->Get(Type::Costume), 1002u);
    EXPECT_EQ(back.Get(5)->GetView(View::SkinColor), 0xFFu);
    EXPECT_EQ(back.Get(7), nullptr);
    // The reloaded notebook differs in memory, with slot 7 null and the skin entry at 0xFF, yet
    // saves to the same bytes because the first save had already made both reductions.
    EXPECT_EQ(SavedNotes(back), bytes);
}

// A single zero byte is a whole notebook block. Load accepts it and drops the 20 slots the
// constructor made, after which Get finds no index in range and Save writes not even the count.
TEST(CoordinateNoteData, ABlockWithoutSlotsLeavesNoSlotArray)
{
    SaveManagerTestAccess::OpenRead({0x00});
    CoordinateNoteData notes;
    EXPECT_TRUE(notes.Load());
    SaveManager::Reset();
    EXPECT_FALSE(notes.IsValid());
    EXPECT_EQ(notes.Get(0), nullptr);
    SaveManagerTestAccess::OpenWrite();
    EXPECT_FALSE(notes.Save());
    EXPECT_TRUE(SaveManagerTestAccess::Written().empty());
    SaveManager::Reset();
}

// Feeds Load a hand-written block whose counts differ from what Save writes: fewer ids, fewer view
// bytes and one slot too many.
TEST(CoordinateNoteData, ShortViewsAndExtraSlots)
{
    // 21 slots; slot 0 has three items and two view bytes; slot 20 is read and dropped.
    SaveManagerTestAccess::OpenWrite();
    SaveManager::Write(uint8_t{21});
    SaveManager::Write(static_cast<uint16_t>(3));
    for (uint32_t v : {1u, 2u, 3u}) {
        SaveManager::Write(v);
    }
    // ViewCostume comes before the byte count and is not included in it: the 2 that follows covers
    // only the bytes 4 and 5.
    SaveManager::Write(uint32_t{9});
    SaveManager::Write(uint8_t{2});
    SaveManager::Write(uint8_t{4});
    SaveManager::Write(uint8_t{5});
    SaveManager::Write(std::string("short"));
    // Slots 1 to 19, each a bare zero count, so that the next record lands on index 20.
    for (int i = 1; i < 20; ++i) {
        SaveManager::Write(static_cast<uint16_t>(0));
    }
    SaveManager::Write(static_cast<uint16_t>(1));
    SaveManager::Write(uint32_t{77});
    SaveManager::Write(uint32_t{0});
    SaveManager::Write(uint8_t{0});
    SaveManager::Write(std::string("extra"));
    SaveManager::Write(uint8_t{0xAB}); // the next field of the enclosing record
    const Bytes bytes = SaveManagerTestAccess::Written();

    SaveManagerTestAccess::OpenRead(bytes);
    CoordinateNoteData notes;
    EXPECT_TRUE(notes.Load());
    // Had Load stopped at slot 20, this would read part of that slot's record and not the marker.
    EXPECT_EQ(SaveManager::ReadByte(), 0xAB) << "the extra slot was read through";
    SaveManager::Reset();
    const auto outfit = notes.Get(0);
    ASSERT_NE(outfit, nullptr);
    // Ids 1, 2 and 3 went to Glass, Shoulder and Head; Costume, fifth in order, had none and stays
    // 0.
    EXPECT_EQ(outfit->Get(Type::Head), 3u);
    EXPECT_EQ(outfit->Get(Type::Costume), 0u);
    EXPECT_EQ(outfit->GetView(View::BaseType), 4u);
    EXPECT_EQ(outfit->GetView(View::PartsType), 5u);
    EXPECT_EQ(outfit->GetView(View::HairColor), 0u);
}

// ---- Dressing from an outfit ----

using Error = CoordinateNoteData::DressUpError;
using Sex = ProfileData::SexCode;
using testing::AddAccessoryRow;
using testing::AddBagItemRow;
using testing::AddCostumeItemRow;
using testing::AddCostumeRow;

// Costume items and the rows they dress (men / women).
constexpr uint32_t Plain = 6001;        // rows 50 / 51
constexpr uint32_t Plain2 = 6002;       // rows 52 / 53
constexpr uint32_t WomensOnly = 6003;   // row 51 for both: no man may wear it
constexpr uint32_t KnightLicence = 5007; // row 13, the knights' licence
constexpr uint32_t Glasses = 7001;
constexpr uint32_t Glasses2 = 7002;
constexpr uint32_t Shoulder = 7003;
constexpr uint32_t Head = 7004;
constexpr uint32_t Hip = 7005;
constexpr uint32_t BabyHat = 7006; // a head piece only babies wear
constexpr uint32_t Unknown = 9999; // no item row

// Sets up the item, costume and accessory rows the dressing checks read. The citizens are added by
// each test, so a test can also run a check before there is a player.
class DressUpTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        CostumeData::ResetResource();
        AddCostumeItemRow(Plain, 50, 51);
        AddCostumeItemRow(Plain2, 52, 53);
        AddCostumeItemRow(WomensOnly, 51, 51);
        AddCostumeItemRow(KnightLicence, 13, 13);
        AddCostumeRow(50, "AdultMale");
        AddCostumeRow(51, "AdultFemale");
        AddCostumeRow(52, "AdultMale");
        AddCostumeRow(53, "AdultFemale");
        AddCostumeRow(13, "AdultMale", "Knight", 32);
        const std::vector<std::tuple<uint32_t, const char*, int32_t>> accessories = {
            {Glasses, "Glass", 0}, {Glasses2, "Glass", 0}, {Shoulder, "Shoulder", 0},
            {Head, "Head", 0},     {Hip, "Hip", 0},        {BabyHat, "Head", 64},
        };
        uint32_t row = 1;
        for (const auto& [item, slot, flags] : accessories) {
            // The running number ties both rows together: the item's effect_value names the
            // accessory row, so Glasses (7001) uses row 1 and BabyHat (7006) row 6.
            AddBagItemRow(item,
                          {{"type", "Accessory"}, {"effect_value", std::to_string(row)}, {"flags", std::to_string(flags)}});
            AddAccessoryRow(row, slot);
            ++row;
        }
        Info().Today()->Set(GameDate::beginDateValue, 0.0f);
        AnimalData::ResetClassState();
    }
    void TearDown() override
    {
        Master::Initialize();
        CostumeData::ResetResource();
        WorldFixture::TearDown();
    }

    // Adds a man and makes him the player. Until this is called the checks find no player and
    // answer CantWear.
    std::shared_ptr<HumanData> Player()
    {
        std::shared_ptr<HumanData> man = testing::AddKingdomCitizen("Pia", 20, Sex::Male);
        Info().SetPlayerId(man->ManId());
        return man;
    }
    // Puts the item in the man's own bag first and then on him. A failed ASSERT leaves only this
    // helper, not the test that called it.
    static void Dress(HumanData& man, uint32_t item)
    {
        man.AddItem(item, 1);
        ASSERT_TRUE(man.SetCostume(item)) << item;
    }
    static AccessoryData Wearing(std::initializer_list<std::pair<AccessoryType, uint32_t>> slots)
    {
        AccessoryData set;
        for (const auto& [slot, item] : slots) {
            set.SetEquip(slot, item);
        }
        return set;
    }
};

// The rows cover the steps of the costume check. The current costume is an argument of its own and
// need not match what the target really wears, which lets one character serve several rows.
TEST_F(DressUpTest, CostumeEntryChecksInOrder)
{
    auto friendOf = testing::AddKingdomCitizen("Kay", 20, Sex::Male);
    // 0u matches the costume overload exactly; a plain 0 would fit the accessory pointer just as
    // well and be ambiguous.
    EXPECT_EQ(CoordinateNoteData::CheckDressUpItem(friendOf.get(), 0u, Plain), Error::CantWear) << "no player";

    auto player = Player();
    // Held by the player, so that the rows refusing WomensOnly and KnightLicence get past
    // ownership and are decided by the equip check.
    player->AddItem(Plain2, 1);
    player->AddItem(WomensOnly, 1);
    player->AddItem(KnightLicence, 1);
    player->AddItem(Glasses, 1);
    Dress(*player, Plain);
    // Matters for the rows on Plain: with none in the bag, ownership can come only from wearing
    // it.
    ASSERT_EQ(player->CountItem(Plain), 0) << "the worn costume left the bag";
    auto knight = testing::AddKingdomCitizen("Lee", 20, Sex::Male);
    Dress(*knight, KnightLicence);
    ASSERT_FALSE(knight->IsRemoveCostume());

    const std::vector<std::tuple<const HumanData*, uint32_t, uint32_t, Error, const char*>> cases = {
        {knight.get(), KnightLicence, KnightLicence, Error::Equipment, "the worn costume, even under a licence"},
        {knight.get(), KnightLicence, Plain2, Error::NotChange, "a licence in force"},
        {knight.get(), KnightLicence, 0, Error::NotChange, "a licence in force keeps even no costume off"},
        {friendOf.get(), 0, 0, Error::Equipment, "no costume on and none asked"},
        {friendOf.get(), Plain2, 0, Error::None, "taking the costume off"},
        {friendOf.get(), 0, Glasses, Error::CantWear, "an accessory is no costume"},
        {friendOf.get(), 0, Unknown, Error::CantWear, "no such item"},
        {friendOf.get(), 0, Plain, Error::NotHave, "the player wears it but is not the target"},
        {player.get(), 0, Plain, Error::None, "the player's worn costume counts as owned"},
        {friendOf.get(), 0, Plain2, Error::None, "held and wearable"},
        {friendOf.get(), 0, WomensOnly, Error::CantWear, "a costume no man may wear"},
        {friendOf.get(), 0, KnightLicence, Error::CantWear, "no one but the player wears a licence costume"},
        {player.get(), Plain, KnightLicence, Error::None, "the player may"},
    };
    for (const auto& [target, now, item, expected, why] : cases) {
        EXPECT_EQ(CoordinateNoteData::CheckDressUpItem(target, now, item), expected) << why;
    }
}

// The slot compared is found from the item's type, not from where the set holds it. The rows then
// go through type, ownership and the equip check; BabyHat is in the bag, so its refusal comes from
// the last of these.
TEST_F(DressUpTest, AccessoryEntryIsComparedWithTheSlotOfItsType)
{
    auto player = Player();
    player->AddItem(Glasses2, 1);
    player->AddItem(BabyHat, 1);
    player->AddItem(Plain, 1);
    player->AddItem(Head, 1);
    player->AddItem(Shoulder, 1);
    ASSERT_TRUE(player->SetAccessory(AccessoryType::Shoulder, Shoulder, false));
    // Putting it on took it out of the bag, so only the worn slot can make Shoulder count as
    // owned.
    ASSERT_EQ(player->CountItem(Shoulder), 0);
    auto other = testing::AddKingdomCitizen("Kay", 20, Sex::Male);

    const AccessoryData glassOn = Wearing({{AccessoryType::Glass, Glasses}});
    // The glasses sit in the wrong slot here: the check reads the Glass slot, finds 0 and goes on
    // to ownership, where the player holds none.
    const AccessoryData glassInHead = Wearing({{AccessoryType::Head, Glasses}});
    const AccessoryData none;
    const std::vector<std::tuple<const HumanData*, const AccessoryData*, uint32_t, Error, const char*>> cases = {
        {other.get(), &glassOn, Glasses, Error::Equipment, "worn in its slot"},
        {other.get(), &glassInHead, Glasses, Error::NotHave, "worn, but not in the slot of its type"},
        {other.get(), &glassOn, Glasses2, Error::None, "another pair the player holds"},
        {other.get(), &none, 0, Error::Equipment, "nothing asked: the slot of no type holds nothing"},
        {other.get(), nullptr, Head, Error::None, "no accessory set"},
        {other.get(), &none, Plain, Error::CantWear, "a costume is no accessory"},
        {other.get(), &none, Unknown, Error::CantWear, "no such item"},
        {other.get(), &none, Hip, Error::NotHave, "not held"},
        {other.get(), &none, Shoulder, Error::NotHave, "the player wears it but is not the target"},
        {player.get(), &none, Shoulder, Error::None, "the player's worn accessory counts as owned"},
        {other.get(), &none, BabyHat, Error::CantWear, "only babies wear it"},
    };
    for (const auto& [target, now, item, expected, why] : cases) {
        EXPECT_EQ(CoordinateNoteData::CheckDressUpItem(target, now, item), expected) << why;
    }
    // The same arguments gave Equipment in the first row, which shows that the missing player is
    // tested before the worn item.
    WorldData::SaveData()->SetPlayerId(0);
    EXPECT_EQ(CoordinateNoteData::CheckDressUpItem(other.get(), &glassOn, Glasses), Error::CantWear) << "no player";
}

// Only the Glass entry fails. Shoulder and Hip are 0 with nothing worn, which gives Equipment, and
// that keeps an entry without reporting it.
TEST_F(DressUpTest, TheCopyDropsWhatCannotBeWornAndTheOutfitStays)
{
    auto player = Player();
    player->AddItem(Head, 1);
    player->AddItem(Plain2, 1);
    const auto outfit = std::make_shared<CoordinateData>("walk");
    outfit->Set(Type::Glass, Glasses2); // no longer owned
    outfit->Set(Type::Head, Head);
    outfit->Set(Type::Costume, Plain2);
    const auto before = outfit->Copy();

    const AccessoryData none;
    const auto [copy, errors] = CoordinateNoteData::CanWearCopy(player.get(), 0, &none, outfit.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(errors);
    EXPECT_EQ(*errors, (CoordinateNoteData::DressUpErrors{{Type::Glass, Error::NotHave}}));
    EXPECT_EQ(copy->Get(Type::Glass), 0u);
    EXPECT_EQ(copy->Get(Type::Head), Head);
    EXPECT_EQ(copy->Get(Type::Costume), Plain2);
    EXPECT_EQ(copy->Name(), "walk");
    EXPECT_TRUE(outfit->Equals(before.get())) << "the stored outfit is untouched";

    // No outfit gives no map at all, unlike an outfit without errors, which gives an empty one.
    const auto [noCopy, noErrors] = CoordinateNoteData::CanWearCopy(player.get(), 0, &none, nullptr);
    EXPECT_EQ(noCopy, nullptr);
    EXPECT_FALSE(noErrors);
}

// An entry of 0 is no error while nothing is worn, because the two are equal. A licence costume
// changes that for the costume entry alone: the current costume is then 5007, 0 no longer equals
// it, and it cannot be taken off.
TEST_F(DressUpTest, AnEmptyOutfitReportsOnlyALicenceCostume)
{
    // The returned man is not needed, but without a player every entry would be CantWear.
    Player();
    auto knight = testing::AddKingdomCitizen("Lee", 20, Sex::Male);
    const CoordinateData empty("nothing");
    const AccessoryData none;

    const auto [free, freeErrors] = CoordinateNoteData::CanWearCopy(knight.get(), 0, &none, &empty);
    ASSERT_TRUE(freeErrors);
    EXPECT_TRUE(freeErrors->empty());
    EXPECT_TRUE(free->Equals(&empty));

    Dress(*knight, KnightLicence);
    const auto [held, heldErrors] =
        CoordinateNoteData::CanWearCopy(knight.get(), knight->CurrentCostumeItemId(), knight->Accessory().get(), &empty);
    ASSERT_TRUE(heldErrors);
    EXPECT_EQ(*heldErrors, (CoordinateNoteData::DressUpErrors{{Type::Costume, Error::NotChange}}));
    EXPECT_EQ(held->Get(Type::Costume), 0u);
}

// Follows one outfit out and back: items to and from an accessory set, looks to and from view
// entries, then the two comparisons and the hash on outfits that differ only in view.
TEST_F(DressUpTest, AnOutfitGivesBackTheItemsAndLooksItWasMadeOf)
{
    const AccessoryData worn = Wearing({{AccessoryType::Glass, Glasses},
                                        {AccessoryType::Shoulder, Shoulder},
                                        {AccessoryType::Head, Head},
                                        {AccessoryType::Hip, Hip}});
    const auto outfit = CoordinateNoteData::MakeCoordinateData("fair", Plain, &worn);
    EXPECT_EQ(outfit->Name(), "fair");
    EXPECT_EQ(outfit->Data(), (std::array<uint32_t, 5>{Glasses, Shoulder, Head, Hip, Plain}));
    const auto [costume, accessory] = outfit->GetCostumeAndAccessoryData();
    EXPECT_EQ(costume, Plain);
    ASSERT_NE(accessory, nullptr);
    for (AccessoryType slot : {AccessoryType::Glass, AccessoryType::Shoulder, AccessoryType::Head, AccessoryType::Hip}) {
        EXPECT_EQ(accessory->GetCurrentEquip(slot), worn.GetCurrentEquip(slot)) << static_cast<int>(slot);
    }
    const auto bare = CoordinateNoteData::MakeCoordinateData("bare", Plain2, nullptr);
    EXPECT_EQ(bare->Data(), (std::array<uint32_t, 5>{0, 0, 0, 0, Plain2}));

    // The view as the notebook records it from a wearer's looks.
    const AppearanceData looks(4, 2, 17, 8, 29, 5, 4, 3);
    // These are the seven entries GetAppearanceData reads; ViewCostume, BaseType and PartsType
    // play no part in the looks.
    outfit->SetView(View::HairColor, looks.CustomHairColor());
    outfit->SetView(View::SkinColor, looks.SkinColor());
    outfit->SetView(View::Eyes, looks.Eyes());
    outfit->SetView(View::EyeBrow, looks.EyeBrow());
    outfit->SetView(View::Mouth, looks.Mouth());
    outfit->SetView(View::HairStyle, looks.HairStyle());
    outfit->SetView(View::Beard, looks.CurrentBeard());
    ASSERT_NE(outfit->GetAppearanceData(), nullptr);
    // The looks were built with 4 in the first and the seventh place, as one view entry supplies
    // both hair colours.
    EXPECT_EQ(*outfit->GetAppearanceData(), looks);
    outfit->SetView(View::HairColor, 0x10B);
    // 0x10B is 267, and dropping 256 leaves 11.
    EXPECT_EQ(*outfit->GetAppearanceData(), AppearanceData(11, 2, 17, 8, 29, 5, 11, 3)) << "cut to a byte";

    const auto twin = CoordinateNoteData::MakeCoordinateData("fair", Plain, &worn);
    twin->SetView(View::HairColor, 0x10B);
    EXPECT_TRUE(twin->EqualCoordinate(outfit.get()));
    EXPECT_FALSE(twin->Equals(outfit.get())) << "the views differ";
    EXPECT_EQ(twin->GetHashCode(), outfit->GetHashCode());
    const auto copy = outfit->Copy();
    EXPECT_TRUE(copy->Equals(outfit.get()));
    EXPECT_EQ(copy->GetHashCode(), outfit->GetHashCode());
}

TEST_F(DressUpTest, PartsAreThePlayersStacks)
{
    auto player = Player();
    player->AddItem(Head, 3);
    CoordinateNoteData notes;
    auto outfit = std::make_shared<CoordinateData>("hat");
    outfit->Set(Type::Head, Head);
    outfit->Set(Type::Hip, Hip);
    notes.Set(2, outfit);
    EXPECT_EQ(notes.GetParts(2, Type::Head), ItemData(Head, 3));
    EXPECT_EQ(notes.GetParts(2, Type::Hip), ItemData(Hip, 0)) << "none held";
    // The Glass entry is 0, which comes back as item 0 with count 0 and equals the empty item.
    EXPECT_EQ(notes.GetParts(2, Type::Glass), ItemData::None());
    EXPECT_EQ(notes.GetParts(3, Type::Head), ItemData::None()) << "an empty slot";
    EXPECT_EQ(notes.GetParts(20, Type::Head), ItemData::None());
}

} // namespace
} // namespace kingdom::coordinate_note_data_test
