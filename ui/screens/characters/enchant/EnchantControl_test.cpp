// Tests of the enchant edit transaction: equipping, taking back, releasing, smelting and unlocking against the real bag and record, revoking, the refused one-way edits, and the usage event of a commit.
#include "ui/screens/characters/enchant/EnchantControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "server/account/TovikKPI.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::enchant_control_test {
namespace {

// Ids of the rows that AddEnchantRows puts into the master data. The tests refer to items by these
// constants, so a new id needs a row there too before a test can use it.
constexpr uint32_t Shard = 4911;       // an enchant that stacks up to 11
constexpr uint32_t Charm = 4913;       // an enchant that does not stack
constexpr uint32_t SwiftSphere = 4952; // smelted from a full stack of shards
constexpr uint32_t PlainSphere = 4951;
constexpr uint32_t Flux = static_cast<uint32_t>(ItemLabel::EnchantSmelt);
constexpr uint32_t SlotKey = static_cast<uint32_t>(ItemLabel::EnchantAddLimit);

// Builds one master row as JSON with every value as text and registers it. A row that FromJson
// rejects fails the assertion, but ASSERT_TRUE leaves only this helper, so the calling test runs
// on without that item.
void AddRow(uint32_t id, const char* attribute, const char* type, const char* effect2)
{
    const engine::JsonValue fields = {{"item_id", std::to_string(id)}, {"name", "Item " + std::to_string(id)},
                                      {"type", type},                  {"attribute", attribute},
                                      {"effect_value", "2"},           {"effect_value2", effect2}};
    std::optional<MasterItem> row = MasterItem::FromJson(fields);
    ASSERT_TRUE(row) << fields.dump();
    Master::AddItemRecord(*row);
}

// SwiftSphere carries 4911, the id of Shard, in effect_value2, which ties it to the enchant it is
// smelted from; PlainSphere has 0 there. Flux and SlotKey have the attribute Bag, so that
// attribute alone does not mark them as enchant items.
void AddEnchantRows()
{
    AddRow(Shard, "Enchant", "BoostAgility", "1.5");
    AddRow(Charm, "Enchant", "Defense", "0");
    AddRow(SwiftSphere, "Sphere", "BoostAgility", "4911");
    AddRow(PlainSphere, "Sphere", "BoostSpirit", "0");
    AddRow(Flux, "Bag", "Memo", "0");
    AddRow(SlotKey, "Bag", "Memo", "0");
}

// A record with limit slots and the given entries. Each entry is an item stack and its lent mark,
// so {ItemData(Shard, 11), true} is a lent stack of eleven.
EnchantData Record(uint8_t limit, std::vector<EnchantData::EquipData> entries)
{
    EnchantData record(limit);
    record.SetEquips(std::move(entries));
    return record;
}

class EnchantControlTest : public ::testing::Test {
protected:
    // The order matters: the player exists only once the kingdom is built, and the test rows go in
    // after Master::Initialize has set up the master data. A failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
        WorldData::Reset();
        testing::MakeSmallKingdom(15164);
        Master::Initialize();
        AddEnchantRows();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        Master::Initialize();
        WorldData::Reset();
    }
    // The real bag must report the new total and hold it, so a test never starts from a gift that
    // was refused. Call it before building a control, because a control copies the bag when it is
    // made.
    void Give(uint32_t id, int32_t count)
    {
        const int32_t held = player->AddItem(id, count);
        ASSERT_GT(held, 0);
        ASSERT_EQ(held, player->CountItem(id));
    }
    // Most callers pass a temporary that dies with the statement, so the tests rely on the player
    // keeping its own copy.
    void Store(const EnchantData& record) { ASSERT_TRUE(player->SetEnchant(&record)); }
    // Fetched from the player on each call, so an assertion after Update sees the record that was
    // just committed. The pointer is dereferenced unchecked; a Store beforehand makes sure there
    // is a record.
    const EnchantData& Stored() const { return *player->Enchant(); }

    // Borrowed from WorldData, not owned; not to be used after the reset in TearDown.
    HumanData* player = nullptr;
};

TEST_F(EnchantControlTest, CommitsMoveTheEditsIntoTheRealBagAndRecord)
{
    // Two equips of one enchant take two from the bag into one lent stack of 2.
    Store(Record(3, {}));
    Give(Shard, 5);
    EnchantControl control(player, 0);
    ASSERT_TRUE(control.IsValid());
    // The first equip opens a lent stack of 1 in a free slot and the second grows it to 2, so only
    // one of the three slots is used while the working bag goes from 5 to 3.
    EXPECT_TRUE(control.Equip(Shard));
    EXPECT_TRUE(control.Equip(Shard));
    EXPECT_EQ(player->CountItem(Shard), 5) << "edits change only the working picture";
    EXPECT_TRUE(control.IsUpdate());
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(player->CountItem(Shard), 3);
    ASSERT_EQ(Stored().CountEquip(), 1);
    EXPECT_EQ(Stored().GetEquip(0)->Item, ItemData(Shard, 2));
    EXPECT_TRUE(Stored().GetEquip(0)->Lend);
    EXPECT_FALSE(control.IsUpdate()) << "a new transaction starts after the commit";
    // With both pictures equal again there is nothing to write, and Update answers false instead
    // of storing the same record twice.
    EXPECT_FALSE(control.Update());

    // A lent sphere taken back returns one piece; a released entry returns nothing.
    Store(Record(3, {{ItemData(PlainSphere, 1), true}, {ItemData(Charm, 1), true}}));
    // A new control is needed because Store changed the record behind the first one, whose
    // pictures still show the state before it.
    EnchantControl second(player, 0);
    ASSERT_TRUE(second.EquipRemove(0));
    ASSERT_TRUE(second.EquipDelete(0)) << "the charm moved up to position 0";
    ASSERT_TRUE(second.Update());
    EXPECT_EQ(player->CountItem(PlainSphere), 1);
    EXPECT_EQ(player->CountItem(Charm), 0);
    EXPECT_EQ(Stored().CountEquip(), 0);
}

TEST_F(EnchantControlTest, SmeltingTakesOneFluxAndKeepsTheLentMark)
{
    // Eleven is the full stack of shards that the sphere is smelted from. The unlent charm is a
    // bystander: the entry count of 2 at the end shows that smelting replaced entry 0 and left the
    // list at its length.
    Store(Record(3, {{ItemData(Shard, 11), true}, {ItemData(Charm, 1), false}}));
    Give(Flux, 2);
    EnchantControl control(player, 0);
    ASSERT_TRUE(control.Smelt(0, ItemData(SwiftSphere, 1)));
    EXPECT_EQ(control.CountItem(Flux), 1);
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(player->CountItem(Flux), 1);
    ASSERT_EQ(Stored().CountEquip(), 2);
    EXPECT_EQ(Stored().GetEquip(0)->Item, ItemData(SwiftSphere, 1));
    EXPECT_TRUE(Stored().GetEquip(0)->Lend);
}

TEST_F(EnchantControlTest, UnlockingIsStoredAtOnceAndSurvivesARevoke)
{
    Store(Record(1, {}));
    Give(SlotKey, 2);
    Give(Shard, 1);
    EnchantControl control(player, 0);
    // This fills the only slot and leaves the edit pending, so the unlock that follows has to
    // store a larger limit without carrying the equip along.
    ASSERT_TRUE(control.Equip(Shard));
    ASSERT_TRUE(control.AddLimitEquip());
    EXPECT_EQ(player->CountItem(SlotKey), 1) << "the unlocker is spent at once";
    EXPECT_EQ(Stored().LimitEquip(), 2);
    EXPECT_EQ(Stored().CountEquip(), 0) << "the pending equip is not stored with the unlock";
    // Both pictures now have limit 2 and one unlocker, so the only difference left is the shard:
    // in the bag of the baseline, in the record of the working picture.
    EXPECT_TRUE(control.IsUpdate()) << "the equip stays pending";
    // The working picture is read again from the stored record and the real bag. The shard returns
    // to the bag, while the limit of 2 and the spent unlocker stay, since both were already
    // written.
    control.Revoke();
    EXPECT_FALSE(control.IsUpdate());
    EXPECT_EQ(Stored().LimitEquip(), 2);
    EXPECT_EQ(control.Enchant()->LimitEquip(), 2);
    EXPECT_EQ(control.CountItem(SlotKey), 1);
    EXPECT_EQ(control.CountItem(Shard), 1);
    EXPECT_EQ(player->CountItem(Shard), 1);
}

TEST_F(EnchantControlTest, RevokeAndPurchasesLeaveNoPendingEdits)
{
    Store(Record(2, {}));
    Give(Shard, 2);
    EnchantControl control(player, 0);
    ASSERT_TRUE(control.Equip(Shard));
    control.Revoke();
    EXPECT_FALSE(control.IsUpdate());
    EXPECT_FALSE(control.Update());
    EXPECT_EQ(player->CountItem(Shard), 2);
    EXPECT_EQ(Stored().CountEquip(), 0);
    // Update writes the difference of the two bags. Adding 3 to both keeps the purchase out of
    // that difference, so it is neither a pending edit nor part of a later commit.
    control.AddItem(Flux, 3);
    EXPECT_FALSE(control.IsUpdate()) << "a purchase changes both pictures";
    EXPECT_EQ(control.CountItem(Flux), 3);
}

TEST_F(EnchantControlTest, BagCountsStayBelowOneThousand)
{
    Give(Shard, 999);
    EnchantControl control(player, 0);
    // 999 + 1 = 1000 is over the limit, while adding 0 stays at 999. The charm has no stack and
    // counts as 0, so 999 of it just fit.
    EXPECT_FALSE(control.TestAddItem(Shard, 1));
    EXPECT_TRUE(control.TestAddItem(Shard, 0));
    EXPECT_TRUE(control.TestAddItem(Charm, 999));
    // A copy with its own bag vector, so the edits below leave the control's bag as it was and the
    // sizes can be compared at the end. The record pointer is still shared with the control.
    EnchantControl::EnchantInfo info = control.NewInfo();
    EXPECT_FALSE(info.AddItem(Shard, 1));
    EXPECT_EQ(info.CountItem(Shard), 999);
    // An absent stack counts as 0, and 0 - 1 falls below the lower bound, so no negative stack is
    // created.
    EXPECT_FALSE(info.AddItem(Charm, -1)) << "nothing to take";
    EXPECT_TRUE(info.AddItem(Shard, -999));
    EXPECT_EQ(info.Bag->size(), control.NewInfo().Bag->size() - 1) << "a stack of 0 leaves the bag";
    EXPECT_FALSE(EnchantControl::EnchantInfo::TestAddItem(ItemData(Shard, 999), 1));
    EXPECT_TRUE(EnchantControl::EnchantInfo::TestAddItem(ItemData(Shard, 999), -999));
}

// Edits that could move an item one way only are refused and change nothing.
TEST_F(EnchantControlTest, OneWayEditsChangeNothing)
{
    // One refused edit: the stored record, the exact bag counts to start from and the edit itself.
    // The edit is a plain function pointer, so its lambda cannot capture anything and must work
    // through the control it is given.
    struct Case {
        const char* name;
        EnchantData record;
        std::vector<std::pair<uint32_t, int32_t>> bag;
        bool (*edit)(EnchantControl&);
    };
    // The full stack is refused although two slots are still free, so a stack of 11 does not spill
    // over into a second one. At five slots the unlock is refused even with an unlocker in the
    // bag.
    const std::vector<Case> cases = {
        {"a full stack", Record(3, {{ItemData(Shard, 11), true}}), {{Shard, 3}},
         [](EnchantControl& c) { return c.Equip(Shard); }},
        {"full slots", Record(1, {{ItemData(PlainSphere, 1), true}}), {{Shard, 2}},
         [](EnchantControl& c) { return c.Equip(Shard); }},
        {"a bag at 999", Record(2, {{ItemData(PlainSphere, 1), true}}), {{PlainSphere, 999}},
         [](EnchantControl& c) { return c.EquipRemove(0); }},
        {"no flux", Record(2, {{ItemData(Shard, 11), true}}), {},
         [](EnchantControl& c) { return c.Smelt(0, ItemData(SwiftSphere, 1)); }},
        {"five slots", Record(5, {}), {{SlotKey, 1}}, [](EnchantControl& c) { return c.AddLimitEquip(); }},
        {"an item not held", Record(2, {}), {}, [](EnchantControl& c) { return c.Equip(Charm); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.record);
        for (const auto& [id, count] : c.bag) {
            // Adds the difference, so the bag ends at exactly count whatever it held before: with
            // 0 shards held and 3 wanted it adds 3.
            player->AddItem(id, count - player->CountItem(id));
        }
        EnchantControl control(player, 0);
        // Copied by value, since Bag() points into the working picture that the edit might change.
        const std::vector<ItemData> bagBefore = *control.Bag();
        EXPECT_FALSE(c.edit(control));
        EXPECT_FALSE(control.IsUpdate());
        EXPECT_EQ(*control.Bag(), bagBefore);
        // The working and the stored record are both compared with the case's own, so a half-done
        // edit shows up on either side.
        EXPECT_TRUE(EnchantData::IsEqual(control.Enchant(), &c.record));
        EXPECT_TRUE(EnchantData::IsEqual(&Stored(), &c.record));
        for (const auto& [id, count] : c.bag) {
            EXPECT_EQ(player->CountItem(id), count);
            // Empties the stack again, so the next case does not inherit it; the first two cases
            // both use shards.
            player->AddItem(id, -count);
        }
    }
}

TEST_F(EnchantControlTest, AStoredCharacterIsEditedInItsSlotAndWithoutOneNothingIsValid)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_NE(info, nullptr);
    info->AddSlotPC(1, player->CreateSlotPC());
    const EnchantData slotRecord = Record(2, {});
    info->SetSlotEnchant(1, &slotRecord);
    ASSERT_TRUE(EnchantData::IsEqual(info->GetSlotEnchant(1).get(), &slotRecord));
    Store(Record(3, {}));
    Give(Charm, 1);
    // Without a target the record comes from slot 1, yet the bag is still the player's, which is
    // why the charm given above can be equipped.
    EnchantControl control(nullptr, 1);
    ASSERT_TRUE(control.IsValid());
    EXPECT_EQ(control.KpiKind(), 2);
    EXPECT_EQ(control.KpiName(), info->GetSlotFullName(1).value_or("?"));
    ASSERT_TRUE(control.Equip(Charm));
    ASSERT_TRUE(control.Update());
    EXPECT_EQ(info->GetSlotEnchant(1)->CountEquip(), 1);
    EXPECT_EQ(Stored().CountEquip(), 0) << "the player's own record is left alone";
    EXPECT_EQ(player->CountItem(Charm), 0);

    // Slot 3 was never filled. The control is valid all the same, unlike one with slot 0 and no
    // target, which has no record to edit.
    EnchantControl empty(nullptr, 3);
    EXPECT_TRUE(empty.IsValid()) << "an empty slot edits an empty record";
    EXPECT_FALSE(empty.Equip(Charm)) << "which takes nothing";
    EXPECT_FALSE(EnchantControl(nullptr, 0).IsValid());
    EXPECT_FALSE(EnchantControl(nullptr, 0).Update());
}

TEST_F(EnchantControlTest, KindCodesFollowTheCharacter)
{
    const std::shared_ptr<HumanData> citizen = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
    const std::shared_ptr<HumanData> migrant = testing::AddKingdomCitizen("Mira", 30, ProfileData::SexCode::Female);
    // The flag is the only thing set differently on the two people apart from their names, and it
    // moves the kind from 1 to 3. Kind 2 belongs to stored characters and is checked in the slot
    // test.
    migrant->SetIsMigrantFlag(true);
    EXPECT_EQ(EnchantControl(player, 0).KpiKind(), 0);
    EXPECT_EQ(EnchantControl(citizen.get(), 0).KpiKind(), 1);
    EXPECT_EQ(EnchantControl(migrant.get(), 0).KpiKind(), 3);
    EXPECT_EQ(EnchantControl(citizen.get(), 0).KpiName(), citizen->FullName().value_or("?"));
}

// The usage event as the development server receives it.
class EnchantUsageEventTest : public testing::UserServerFixture {};

TEST_F(EnchantUsageEventTest, ASlotCommitSendsKindTwoWithItsNameAndOneGroupPerSlot)
{
    testing::MakeSmallKingdom(15165);
    AddEnchantRows();
    AddRow(4903, "Enchant", "BoostStrength", "1");
    HumanData* player = WorldData::PlayerData();
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_TRUE(player && info);
    info->AddSlotPC(1, player->CreateSlotPC());
    const EnchantData record = Record(3, {{ItemData(4903, 2), true}});
    ASSERT_TRUE(info->SetSlotEnchant(1, &record));
    player->AddItem(4903, 5);
    player->AddItem(SwiftSphere, 1);
    EnchantControl control(nullptr, 1);
    ASSERT_TRUE(control.Equip(SwiftSphere));
    ASSERT_TRUE(control.Update());
    ASSERT_TRUE(Idle());
    // The matching events are copied out inside the callback, so the assertions work on the copies
    // and not on the server's live state.
    const std::vector<engine::JsonValue> events = fixture.Server().WithState([](devserver::DevServerState& state) {
        std::vector<engine::JsonValue> found;
        for (const engine::JsonValue& event : state.usageEvents) {
            if (event.value("action", std::string()) == "Enchant") {
                found.push_back(event);
            }
        }
        return found;
    });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value("price", std::string()), "2");
    EXPECT_EQ(events[0].value("opt01", std::string()), info->GetSlotFullName(1).value_or("?"));
    // Each group is the item id, its stack in two digits and, after the colon, the count left in
    // the bag after the commit. 4903 with a stack of 2 and 5 in the bag gives 490302:005; the
    // sphere's only piece was equipped, giving 495201:000. The free third slot is all zeros.
    EXPECT_EQ(events[0].value("opt02", std::string()), "490302:005:495201:000:000000:000");
    // opt02 holds the first three slots and opt03 the last two of five; the record has only three,
    // so both groups are zeros.
    EXPECT_EQ(events[0].value("opt03", std::string()), "000000:000:000000:000");
}

} // namespace
} // namespace kingdom::enchant_control_test
