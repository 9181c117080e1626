// Tests of a citizen's bag: adding and taking at the limits, the order after removals, routing by category, the views and finders, the equipped slots, the hand item and the smell.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "master/MasterItemFusion.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Json.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "testing/SmallKingdom.h"
#include "testing/StorageFixture.h"
#include "testing/WorldFixture.h"
#include "ui/screens/items_shops/ObtainedList.h"
#include "world/save/SaveInfo.h"
#include "world/save/SaveVersion.h"

namespace kingdom::human_data_bag_test {
namespace {

using Access = HumanDataTestAccess;

// Item ids of the test table.
constexpr uint32_t Plain = 10;        // plain bag items 10 .. 39
constexpr uint32_t NotBag = 40;       // attribute None: cannot be held in the hand
constexpr uint32_t Amulet1 = 50;      // amulets 50, 51, 52
constexpr uint32_t Trap1 = 60;        // traps 60, 61
constexpr uint32_t ForAdults = 80;
constexpr uint32_t ForChildren = 81;
constexpr uint32_t ForBabies = 82;
constexpr uint32_t ForImus = 83;
constexpr uint32_t Lunch = 90;
constexpr uint32_t CraftAdult = 91;   // handicraft material at rank Adult
constexpr uint32_t CraftChild = 92;   // handicraft material at rank Child
constexpr uint32_t CraftAny = 93;     // handicraft material at any rank
constexpr uint32_t CookOnly = 94;     // a kitchen material only
constexpr uint32_t NoMen = 2000;      // an accessory men may not wear
constexpr uint32_t Barber = 2001;
constexpr uint32_t Dye3 = 2002;       // hair colour 3
constexpr uint32_t Dye0 = 2003;       // back to the original colour
constexpr uint32_t Character = 2004;  // a personality item
constexpr uint32_t Deodorant = 2210;
constexpr uint32_t Metal1 = 700;
constexpr uint32_t Metal2 = 701;
constexpr uint32_t Metal4 = 703;
constexpr uint32_t MetalB = 721;
constexpr uint32_t MilkLow = 900;
constexpr uint32_t MilkGood = 902;
constexpr uint32_t Cheese1 = 920;
constexpr uint32_t Cheese2 = 921;
constexpr uint32_t LadaPooh = 961;
constexpr uint32_t Gem = 3000;        // category Charges
constexpr uint32_t SkipItem = 3100;   // type Skip: no citizen but the player holds it
constexpr uint32_t CharacterSlot = 4020;
constexpr uint32_t FriendListSlot = 4021;
constexpr uint32_t PremiumTicket = 4420;
constexpr uint32_t WarpAreaAddSlot = 4440;
constexpr uint32_t PvpTicket = 4700; // category Ticket
constexpr uint32_t EnchantAddLimit = 4900;

// The item table is rebuilt for every test, so an item has just the properties its row in SetUp
// gives it. Id 12345 has no row on purpose: the tests use it as the unknown item.
class HumanDataBagTest : public testing::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        Master::Initialize();
        // This covers ids 10 to 39. NotBag is 40, so a longer run of plain items would collide
        // with it.
        for (uint32_t id = Plain; id < Plain + 30; ++id) {
            AddRow(id);
        }
        AddRow(NotBag, {{"attribute", "None"}});
        for (uint32_t id = Amulet1; id < Amulet1 + 3; ++id) {
            AddRow(id, {{"type", "Amulet"}});
        }
        AddRow(Trap1, {{"type", "Trap"}});
        AddRow(Trap1 + 1, {{"type", "Trap"}});
        // Each of these rows sets one bit of the flags, written as a decimal string.
        // ItemFlagsFollowTheLifeStage relies on each life stage row having its own bit and on the
        // plain rows having none.
        AddRow(ForAdults, {{"flags", "256"}});
        AddRow(ForChildren, {{"flags", "128"}});
        AddRow(ForBabies, {{"flags", "64"}});
        AddRow(ForImus, {{"flags", "8192"}});
        AddRow(Lunch, {{"flags", "8"}});
        // These rows are no different from plain ones. Whatever the tests expect of metal, milk,
        // cheese or the slot items therefore comes from their ids or from the fusion rows below,
        // not from the fields of the row.
        for (uint32_t id : {CraftAdult, CraftChild, CraftAny, CookOnly, Metal1, Metal2, Metal4, MetalB, MilkLow, MilkGood,
                            Cheese1, Cheese2, LadaPooh, FriendListSlot, WarpAreaAddSlot, EnchantAddLimit}) {
            AddRow(id);
        }
        AddRow(NoMen, {{"type", "Accessory"}, {"flags", "65536"}});
        AddRow(Barber, {{"type", "Barber"}});
        AddRow(Dye3, {{"type", "Dye"}, {"effect_value", "3"}});
        AddRow(Dye0, {{"type", "Dye"}, {"effect_value", "0"}});
        AddRow(Character, {{"type", "Personality"}});
        AddRow(Deodorant);
        AddRow(Gem, {{"category", "Charges"}});
        AddRow(SkipItem, {{"type", "Skip"}});
        AddRow(CharacterSlot, {{"type", "CharacterSlot"}});
        AddRow(PremiumTicket);
        AddRow(PvpTicket, {{"category", "Ticket"}});
        // The place and the rank decide together whether a material counts as handicraft. Row 4
        // has the right rank for an adult but the wrong place, and row 5 would fit any rank, yet
        // Lunch is still expected to be refused.
        AddFusion(1, CraftAdult, "Handicraft", "Adult");
        AddFusion(2, CraftChild, "Handicraft", "Child");
        AddFusion(3, CraftAny, "Handicraft", "None");
        AddFusion(4, CookOnly, "Kitchen", "Adult");
        AddFusion(5, Lunch, "Handicraft", "None");
        // The changed flag of AnimalData is shared by all citizens, so it is reset here to keep
        // one test from starting with what another left behind.
        AnimalData::ResetClassState();
    }

    // The item table is global and would outlive the test. Initialize empties it again, as
    // BagSizeIsSixteenForACitizenAnd600WithoutTheItemTable shows.
    void TearDown() override
    {
        Master::Initialize();
        WorldFixture::TearDown();
    }

    // The fields are taken by value because the id and the default attribute are written into
    // them. A caller names only what differs from an ordinary bag item, and an item_id among the
    // fields would be overwritten.
    static void AddRow(uint32_t id, engine::JsonValue fields = engine::JsonValue::object())
    {
        fields["item_id"] = std::to_string(id);
        // Without the attribute Bag an item cannot be taken in the hand, so it is the default, and
        // NotBag has to ask for None explicitly.
        if (!fields.contains("attribute")) {
            fields["attribute"] = "Bag";
        }
        std::optional<MasterItem> row = MasterItem::FromJson(fields);
        // A failed ASSERT leaves only this helper, not the test that called it. The row is then
        // not added and the test goes on, so the dumped fields are the first thing to look at.
        ASSERT_TRUE(row) << fields.dump();
        Master::AddItemRecord(*row);
    }

    // The material goes into the second material field of the row, which is the one the handicraft
    // tests depend on.
    static void AddFusion(uint32_t id, uint32_t material, const char* place, const char* rank)
    {
        std::optional<MasterItemFusion> row = MasterItemFusion::FromJson(
            {{"id", std::to_string(id)}, {"material_item_id_2", std::to_string(material)}, {"place", place}, {"rank", rank}});
        ASSERT_TRUE(row);
        Master::AddItemFusionRecord(*row);
    }

    // A new citizen becomes the player by having its id recorded in the save info. A second call
    // would add another citizen and hand the role over to it, so a test calls this once and keeps
    // the pointer.
    std::shared_ptr<HumanData> Player()
    {
        std::shared_ptr<HumanData> man = AddCitizen("Pia");
        Info().SetPlayerId(man->ManId());
        return man;
    }

    // This reads the stored bag itself and not the cached views, so it also shows entries that
    // bagItemList would hide. A citizen without a bag gives an empty list.
    static std::vector<uint32_t> Order(const HumanData& man)
    {
        std::vector<uint32_t> ids;
        if (man.BagItems()) {
            for (const auto& [id, count] : *man.BagItems()) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // Only the ids are compared, in the order of the view; the counts are dropped.
    static std::vector<uint32_t> Ids(const std::vector<ItemData>& stacks)
    {
        std::vector<uint32_t> ids;
        for (const ItemData& stack : stacks) {
            ids.push_back(stack.id);
        }
        return ids;
    }

    // A bag of that many plain items (count 1), in id order.
    static void FillPlain(HumanData& man, uint32_t howMany)
    {
        // The bag is replaced as a whole, without AddItem. No limit is applied, the checker does
        // not rise and cached views are not renewed. Up to 30 items have a row in the table.
        SaveManager::DictUintInt bag;
        for (uint32_t i = 0; i < howMany; ++i) {
            bag.insert({Plain + i, 1});
        }
        Access::bagItems(man) = bag;
    }
};

TEST_F(HumanDataBagTest, CountsStayWithinOneTo999AndZeroRemovesTheEntry)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    EXPECT_EQ(man->AddItem(Plain, 997), 997);
    // AddItem returns the count held afterwards, not the amount added: 997 + 5 would be 1002 and
    // is clamped to 999.
    EXPECT_EQ(man->AddItem(Plain, 5), 999);
    EXPECT_EQ(man->CountItem(Plain), 999);
    EXPECT_EQ(man->AddItem(Plain + 1, 1200), 999) << "a new entry is clamped too";

    // The same item is put into two slots, so that the removal below has to clear both and not
    // just the first one it meets.
    man->SetHandItem(Plain, false);
    man->SetFishingBaitItem(Plain);
    EXPECT_EQ(man->HandItemId(), Plain);
    // 999 - 999 is exactly 0, and an entry that reaches 0 is erased instead of being kept with a
    // count of 0.
    EXPECT_EQ(man->AddItem(Plain, -999), 0);
    EXPECT_FALSE(man->BagItems()->contains(Plain));
    EXPECT_EQ(man->HandItemId(), 0u) << "a removed item leaves every slot";
    EXPECT_EQ(man->FishingBaitItemId(), 0u);

    // 999 - 5000 is clamped to 0, which erases the last entry. The bag is then empty but still
    // exists, so it can be dereferenced on the next line.
    EXPECT_EQ(man->AddItem(Plain + 1, -5000), 0) << "a removal never goes below 0";
    EXPECT_TRUE(man->BagItems()->empty());
}

TEST_F(HumanDataBagTest, RefusalsReturnZeroAndChangeNothing)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    man->AddItem(Plain, 3);
    // Adding the three items above has set the shared changed flag. It has to be cleared first, or
    // the check in the loop could not tell a refusal from that earlier change.
    AnimalData::ChangeCancel(false);
    const int32_t checker = man->GetChangeBagChecker();
    struct Case {
        const char* what;
        uint32_t id;
        int32_t count;
    };
    // A return of 0 is ambiguous, since a removal that empties an entry also gives 0. That is why
    // each refusal is checked against the order, the checker and the changed flag as well.
    const Case cases[] = {
        {"no master row", 12345, 1},       {"item 0", 0, 1},          {"removal of an item not held", Plain + 1, -1},
        {"zero of an item not held", Plain + 1, 0}, {"charged item to a citizen", Gem, 1},
        {"skip item to a citizen", SkipItem, 1},    {"ticket to a citizen", PvpTicket, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(man->AddItem(c.id, c.count), 0);
        EXPECT_EQ(Order(*man), std::vector<uint32_t>{Plain});
        EXPECT_EQ(man->GetChangeBagChecker(), checker);
        EXPECT_FALSE(AnimalData::IsChanged());
    }
    // The overload for a stack follows the same rules: 3 held and 2 added make 5, which also
    // confirms that no refusal above touched the count.
    EXPECT_EQ(man->AddItem(ItemData(Plain, 2)), 5);
    EXPECT_EQ(man->AddItem(ItemData(12345, 2)), 0);
}

TEST_F(HumanDataBagTest, EveryChangeOfTheBagRaisesTheChecker)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    const int32_t start = man->GetChangeBagChecker();
    man->AddItem(Plain, 2);  // new entry
    man->AddItem(Plain, 1);  // more of it
    man->AddItem(Plain, -3); // gone
    // The checker rises by one for each call that changes the bag, whether the call creates an
    // entry, raises its count or erases it, so three calls make start + 3.
    EXPECT_EQ(man->GetChangeBagChecker(), start + 3);
    EXPECT_TRUE(AnimalData::IsChanged());
}

TEST_F(HumanDataBagTest, ANewItemTakesThePlaceOfTheLatestRemoval)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    for (uint32_t id : {Plain, Plain + 1, Plain + 2, Plain + 3}) {
        man->AddItem(id, 1);
    }
    // The freed positions are remembered as they were at the moment of each removal: first index
    // 1, then index 2 in the bag that has already shrunk to three entries. They are used up again
    // with the latest first.
    man->AddItem(Plain + 1, -1);
    man->AddItem(Plain + 3, -1);
    man->AddItem(Plain + 4, 1); // where Plain + 3 was
    EXPECT_EQ(Order(*man), (std::vector<uint32_t>{Plain, Plain + 2, Plain + 4}));
    man->AddItem(Plain + 5, 1); // where Plain + 1 was
    EXPECT_EQ(Order(*man), (std::vector<uint32_t>{Plain, Plain + 5, Plain + 2, Plain + 4}));
    man->AddItem(Plain + 6, 1); // no place left: at the end
    EXPECT_EQ(Order(*man), (std::vector<uint32_t>{Plain, Plain + 5, Plain + 2, Plain + 4, Plain + 6}));

    // Places left before an earlier one keep their own position.
    man->AddItem(Plain, -1);
    // The bag is now Plain + 5, + 2, + 4, + 6, since the removal of Plain left index 0. This
    // removal and the next both leave index 1, because the entries behind move up each time. The
    // three additions then go in at 1, 1 and 0, which gives + 9, + 5, + 8, + 7, + 6.
    man->AddItem(Plain + 2, -1);
    man->AddItem(Plain + 4, -1);
    man->AddItem(Plain + 7, 1);
    man->AddItem(Plain + 8, 1);
    man->AddItem(Plain + 9, 1);
    EXPECT_EQ(Order(*man), (std::vector<uint32_t>{Plain + 9, Plain + 5, Plain + 8, Plain + 7, Plain + 6}));
    // The view must follow the bag's own order and not the order of the ids.
    EXPECT_EQ(Ids(man->bagItemList()), Order(*man));
    // Every entry moved by an insertion in the middle is still found by its id.
    for (uint32_t id : Order(*man)) {
        EXPECT_EQ(man->CountItem(id), 1) << id;
    }
    // A removal followed directly by adding the same item reuses its own index, so the entries
    // behind it are shifted down and up again and must still be found.
    man->AddItem(Plain + 5, -1);
    man->AddItem(Plain + 5, 1);
    EXPECT_EQ(man->CountItem(Plain + 5), 1) << "taken out and put back";
    EXPECT_EQ(man->CountItem(Plain + 6), 1);
}

TEST_F(HumanDataBagTest, AFullBagOfACitizenMakesRoomForTheNewItem)
{
    // The plain items run from Plain on; the new item Plain + 20 stands where the last dropped
    // item stood.
    const auto plainThen = [](uint32_t howMany, std::vector<uint32_t> rest) {
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < howMany; ++i) {
            ids.push_back(Plain + i);
        }
        ids.insert(ids.end(), rest.begin(), rest.end());
        return ids;
    };
    // In each case the plain items and the extra ones make 16 together, the limit of a citizen.
    // Both the dropped items and the position of the new one are checked.
    struct Case {
        const char* what;
        std::vector<uint32_t> extra; // the items after the plain ones that make the bag full
        std::vector<uint32_t> after;
    };
    // In the first case dropping the charged item at index 13 is enough, so both amulets stay. In
    // the second, 11 plain items are followed by two lower amulets and a lower trap, which all go.
    // Everything dropped stood before the two survivors, so the new item lands at index 11.
    const Case cases[] = {
        {"an item it must not hold goes first", {Gem, Amulet1, Amulet1 + 1},
         plainThen(13, {Plain + 20, Amulet1, Amulet1 + 1})},
        {"of amulets and traps only the highest id stays", {Amulet1 + 1, Trap1, Amulet1, Amulet1 + 2, Trap1 + 1},
         plainThen(11, {Plain + 20, Amulet1 + 2, Trap1 + 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<HumanData> man = AddCitizen("Ada");
        FillPlain(*man, 16 - static_cast<uint32_t>(c.extra.size()));
        for (uint32_t id : c.extra) {
            // The entries are put in directly because AddItem would refuse the charged item to a
            // citizen and could not build this bag.
            Access::bagItems(*man)->insert({id, 1});
        }
        // Room is made only when the bag is full, so a bag below the limit would make the
        // expectations below meaningless.
        ASSERT_TRUE(man->IsLimitBag());
        EXPECT_EQ(man->AddItem(Plain + 20, 4), 4);
        EXPECT_EQ(Order(*man), c.after);
    }
}

TEST_F(HumanDataBagTest, AFullBagOfPlainItemsDropsOneAtRandom)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    // No amulet, trap or forbidden item is present here, so neither of the rules from the test
    // above can make room.
    FillPlain(*man, 16);
    EXPECT_EQ(man->AddItem(Plain + 20, 1), 1);
    EXPECT_EQ(man->BagItemsCount(), 16);
    EXPECT_EQ(man->CountItem(Plain + 20), 1);
    // Which item goes is random, so the test checks only what holds for every draw. All counts are
    // 1, so the sum over the old items is the number of those that stayed: 15 of 16.
    int32_t kept = 0;
    for (uint32_t i = 0; i < 16; ++i) {
        kept += man->CountItem(Plain + i);
    }
    EXPECT_EQ(kept, 15);
}

TEST_F(HumanDataBagTest, ThePlayerWithAFullBagGetsNothingAndLosesNothing)
{
    std::shared_ptr<HumanData> player = Player();
    // The player's limit is the number of rows in the item table, so it is read from the table and
    // not written as a number that every new row in SetUp would break.
    const int32_t rows = static_cast<int32_t>(Master::Item().size());
    EXPECT_EQ(player->limitBag(), rows);
    SaveManager::DictUintInt bag;
    // Ids from 20000 on have no row and cannot coincide with the items added below. For the limit
    // only the number of entries matters.
    for (int32_t i = 0; i < rows; ++i) {
        bag.insert({static_cast<uint32_t>(20000 + i), 1});
    }
    Access::bagItems(*player) = bag;
    EXPECT_EQ(player->AddItem(Plain, 1), 0);
    EXPECT_EQ(player->BagItemsCount(), rows);
    EXPECT_EQ(player->CountItem(Plain), 0);

    // Smelling does not wait for room in the bag.
    EXPECT_EQ(player->AddItem(LadaPooh, 1), 0);
    EXPECT_EQ(player->MySmell(), HumanData::Smell::Bad);
    player->AddItem(LadaPooh, 1);
    EXPECT_EQ(player->MySmell(), HumanData::Smell::Hell);
}

TEST_F(HumanDataBagTest, BagSizeIsSixteenForACitizenAnd600WithoutTheItemTable)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    std::shared_ptr<HumanData> player = Player();
    EXPECT_EQ(man->limitBag(), 16);
    // The player is created first, because only the item table is to be emptied. A limit equal to
    // the number of rows would now be 0, and the fixed 600 takes its place.
    Master::Initialize();
    EXPECT_EQ(player->limitBag(), 600);
}

TEST_F(HumanDataBagTest, ThePlayersServerHeldItemsDoNotEnterTheBag)
{
    std::shared_ptr<HumanData> player = Player();
    struct Case {
        const char* what;
        uint32_t id;
        int32_t given; // charged items and character slots go to the user item store, arena tickets to their
                       // stock, premium tickets to the membership
    };
    const Case cases[] = {{"charged", Gem, 2}, {"arena ticket", PvpTicket, 2}, {"character slot", CharacterSlot, 2},
                          {"premium ticket", PremiumTicket, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call reports the amount although the bag stays without the item, so for these items
        // a result above 0 does not mean that CountItem will find them.
        EXPECT_EQ(player->AddItem(c.id, 2), c.given);
        EXPECT_EQ(player->CountItem(c.id), 0);
    }
    EXPECT_EQ(player->AddItem(SkipItem, 2), 2) << "the player may hold what citizens may not";
    EXPECT_EQ(player->AddItem(Plain, 2), 2);
}

TEST_F(HumanDataBagTest, ACitizensViewsHideServerHeldItemsStoredInItsBag)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    // This bag could not come from AddItem, which refuses the charged item and the ticket to a
    // citizen and erases entries with count 0. It stands for stored data, and the views must skip
    // all three kinds of entry.
    Access::bagItems(*man) = SaveManager::DictUintInt{{Plain, 2}, {Gem, 3}, {PvpTicket, 1}, {Plain + 1, 0}, {Plain + 2, 5}};
    Access::equipItem(*man) = std::vector<uint32_t>{Gem, 0, 0, 0};
    EXPECT_EQ(Ids(man->bagItemList()), (std::vector<uint32_t>{Plain, Plain + 2}));
    EXPECT_EQ(Ids(man->bagItemArray()), (std::vector<uint32_t>{Plain, Plain + 2}));
    EXPECT_FALSE(man->IsHaveItem(Gem));
    // The slot array does contain the charged item, but reading the slot gives 0 for a citizen.
    EXPECT_EQ(man->getEquipItem(HumanData::EquipItemTypeHand), 0u);

    std::shared_ptr<HumanData> player = Player();
    // The same kind of entry stays visible when the bag belongs to the player, so hiding it
    // depends on who owns the bag.
    Access::bagItems(*player) = SaveManager::DictUintInt{{Plain, 2}, {Gem, 3}};
    EXPECT_EQ(Ids(player->bagItemList()), (std::vector<uint32_t>{Plain, Gem}));
}

TEST_F(HumanDataBagTest, ViewsAreKeptUntilTheBagChanges)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    man->AddItem(Plain, 1);
    // This first read builds the view, and the insertion below must not show up in it. Without the
    // read there would be nothing cached to test.
    EXPECT_EQ(man->bagItemList().size(), 1u);
    Access::bagItems(*man)->insert({Plain + 1, 1}); // behind the bag's back
    EXPECT_EQ(man->bagItemList().size(), 1u);
    // Code that changes the bag without AddItem has to call this, or the views keep showing the
    // old content. AddItem renews them itself, as the last two lines show.
    man->RefreshBagCache(false);
    EXPECT_EQ(man->bagItemList().size(), 2u);
    man->AddItem(Plain + 2, 1);
    EXPECT_EQ(man->bagItemArray().size(), 3u);
}

TEST_F(HumanDataBagTest, FindersSearchFromTheirEnd)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    // The ids are deliberately out of order in the bag. Searches by id range or type take the last
    // match in bag order, while searches by a condition take the first.
    Access::bagItems(*man) = SaveManager::DictUintInt{{Metal2, 1}, {Amulet1, 1}, {Metal4, 2}, {Amulet1 + 2, 3}, {Metal1, 4}};
    EXPECT_EQ(man->FindBagItem(Metal1, Metal4 + 4), ItemData(Metal1, 4));
    // The upper end of the range belongs to it. Metal2 at the front and Metal4 in the middle both
    // match, and the later one is returned.
    EXPECT_EQ(man->FindBagItem(Metal2, Metal4), ItemData(Metal4, 2));
    EXPECT_EQ(man->FindBagItem(Metal2), ItemData(Metal2, 1));
    EXPECT_EQ(man->FindBagItem(ItemType::Amulet), ItemData(Amulet1 + 2, 3));
    EXPECT_EQ(man->FindBagItem(ItemType::Trap), ItemData::None());
    EXPECT_EQ(man->FindBagItem(Plain), ItemData::None());
    const auto many = [](const ItemData& s) { return s.count >= 2; };
    // The entries with a count of at least 2 are Metal4, Amulet1 + 2 and Metal1 in bag order, so a
    // single result is Metal4 and a list keeps all three in that order.
    EXPECT_EQ(man->FindBagItem(many), ItemData(Metal4, 2));
    EXPECT_EQ(Ids(man->FindBagItems(many)), (std::vector<uint32_t>{Metal4, Amulet1 + 2, Metal1}));
    EXPECT_EQ(Ids(man->FindBagItemList(many)), (std::vector<uint32_t>{Metal4, Amulet1 + 2, Metal1}));
    EXPECT_TRUE(man->IsHaveItem(Metal4));
    EXPECT_FALSE(man->IsHaveItem(0));
}

TEST_F(HumanDataBagTest, CheeseMilkAndMetalCountAcrossTheirItems)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    struct Case {
        SaveManager::DictUintInt bag;
        int32_t metal;
    };
    // With no metal at all the result is -1 and not 0. Metal1 or Metal2 alone gives 1, while
    // Metal4 alone gives 2, as does Metal1 together with MetalB.
    const Case metals[] = {
        {{}, -1}, {{{Metal1, 1}}, 1}, {{{Metal2, 1}, {Plain, 1}}, 1}, {{{Metal1, 1}, {MetalB, 1}}, 2}, {{{Metal4, 1}}, 2},
    };
    for (const Case& c : metals) {
        Access::bagItems(*man) = c.bag;
        // The same citizen is used for all cases, and the bag is replaced without AddItem, so the
        // views of the previous case have to be dropped first.
        man->RefreshBagCache(false);
        EXPECT_EQ(man->TestHandMetal(), c.metal);
    }
    // The cheeses add up to 2 + 1 = 3 and the milks to 1 + 1 = 2. Each question is asked at the
    // exact total and one above it, so counting only one of the items would fail.
    Access::bagItems(*man) = SaveManager::DictUintInt{{Cheese1, 2}, {MilkLow, 1}, {Cheese2, 1}, {MilkGood, 1}};
    man->RefreshBagCache(false);
    EXPECT_TRUE(man->IsHandCheese(3));
    EXPECT_FALSE(man->IsHandCheese(4));
    EXPECT_TRUE(man->IsHandLadaMilk(2));
    EXPECT_FALSE(man->IsHandLadaMilk(3));
}

TEST_F(HumanDataBagTest, StackLimitsOfOrdinaryAndSpecialItems)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    std::shared_ptr<HumanData> player = Player();
    Access::bagItems(*player) = SaveManager::DictUintInt{{Plain, 990}};
    // With item 0 only the count itself is tested, so 999 still fits and 1000 does not.
    EXPECT_TRUE(player->IsLimitStackItem(0, 1000));
    EXPECT_FALSE(player->IsLimitStackItem(0, 999));
    // True means that the amount does not fit: 990 + 9 = 999 is still allowed, and 990 + 10 = 1000
    // is too much.
    EXPECT_FALSE(player->IsLimitStackItem(Plain, 9));
    EXPECT_TRUE(player->IsLimitStackItem(Plain, 10));
    EXPECT_EQ(player->RemainingStackItem(Plain), 9);
    EXPECT_EQ(player->RemainingStackItem(Plain + 1), 999);
    EXPECT_EQ(player->RemainingStackItem(EnchantAddLimit), 1);

    // The friend-list slots: 52 to begin with, at most 102.
    EXPECT_FALSE(player->IsLimitStackItem(FriendListSlot, 50));
    EXPECT_TRUE(player->IsLimitStackItem(FriendListSlot, 51));
    // The second argument is an amount already spoken for, which lowers what remains: 102 - 52 -
    // 20 = 30. A citizen who is not the player gets nothing of these items, whatever the amount.
    EXPECT_EQ(player->RemainingStackItem(FriendListSlot, 20), 30);
    EXPECT_TRUE(man->IsLimitStackItem(FriendListSlot, 1));
    EXPECT_EQ(man->RemainingStackItem(FriendListSlot, 0), 0);

    // Character slots (3 to begin with, at most 10) and warp areas (3, at most 20).
    EXPECT_FALSE(player->IsLimitStackItem(CharacterSlot, 7));
    EXPECT_TRUE(player->IsLimitStackItem(CharacterSlot, 8));
    // 10 - 3 - 2 = 5 slots remain. The two checks above sit on both sides of the same limit: 3 + 7
    // = 10 fits and 3 + 8 = 11 does not.
    EXPECT_EQ(player->RemainingStackItem(CharacterSlot, 2), 5);
    EXPECT_TRUE(man->IsLimitStackItem(CharacterSlot, 1));
    // 3 + 17 = 20 is the last amount that fits, and it is also what RemainingStackItem gives two
    // lines below.
    EXPECT_FALSE(player->IsLimitStackItem(WarpAreaAddSlot, 17));
    EXPECT_TRUE(player->IsLimitStackItem(WarpAreaAddSlot, 18));
    EXPECT_EQ(player->RemainingStackItem(WarpAreaAddSlot), 17);
    EXPECT_TRUE(man->IsLimitStackItem(WarpAreaAddSlot, 1));
    EXPECT_EQ(man->RemainingStackItem(WarpAreaAddSlot), 0);

    EXPECT_EQ(player->RemainingStackItem(PremiumTicket), 1);
}

// A character slot item may be added only while the items added, the ones already held (kept in
// the account's store) and the open slots stay within 10 slots: one more could never be used.
// The same for the dead predecessor; nobody else may hold one; what remains agrees.
TEST_F(HumanDataBagTest, HeldCharacterSlotItemsCountTowardsTheSlotLimit)
{
    std::shared_ptr<HumanData> old = AddCitizen("Old");
    std::shared_ptr<HumanData> other = AddCitizen("Oth");
    std::shared_ptr<HumanData> player = Player();
    Access::deadPlayer(*player) = ManID(old->ManId());
    struct Case {
        int32_t limit; // in ascending order: the slots only ever rise
        int32_t held;
        bool refused;
    };
    // One more item is refused when limit + held + 1 exceeds 10. So 8 + 1 + 1 = 10 passes, while 9
    // + 1 + 1 and 10 + 0 + 1 are both 11. The pair with limit 9 shows that the held item alone can
    // tip the result.
    const Case cases[] = {{3, 0, false}, {8, 1, false}, {9, 0, false}, {9, 1, true}, {10, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit) + ", held " + std::to_string(c.held));
        // Only the difference is added, and only when there is one, because the slot limit carries
        // over from one case to the next.
        if (c.limit > Info().LimitSlot()) {
            ASSERT_TRUE(Info().AddLimitSlot(c.limit - Info().LimitSlot()));
        }
        ASSERT_EQ(Info().LimitSlot(), c.limit);
        auto store = std::make_shared<std::vector<std::shared_ptr<UserItem>>>();
        // When nothing is held the store stays empty instead of containing an item with count 0.
        if (c.held > 0) {
            store->push_back(std::make_shared<UserItem>(CharacterSlot, c.held));
        }
        User::SetItem(store);
        // The store is exchanged behind the citizens' backs, so views built in the previous case
        // would still show its old count.
        for (const std::shared_ptr<HumanData>& man : {player, old, other}) {
            man->RefreshBagCache(false);
        }
        // For the player FindBagItem also sees the items in the account's store, whereas
        // CountItem, which asks the bag, stays at 0 for them in
        // ThePlayersServerHeldItemsDoNotEnterTheBag.
        ASSERT_EQ(player->FindBagItem(CharacterSlot).count, c.held);
        EXPECT_EQ(player->IsLimitStackItem(CharacterSlot, 1), c.refused);
        EXPECT_EQ(old->IsLimitStackItem(CharacterSlot, 1), c.refused) << "the dead predecessor";
        EXPECT_TRUE(other->IsLimitStackItem(CharacterSlot, 1)) << "a citizen";
        // Both methods must draw the line at the same place, or a shop could offer an item that is
        // then refused. With limit 8 and 1 held, 10 - 8 - 1 = 1 remains and one more is allowed.
        EXPECT_EQ(player->RemainingStackItem(CharacterSlot) < 1, c.refused);
    }
}

TEST_F(HumanDataBagTest, OnlyHeldItemsCanBeEquipped)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    man->setEquipItem(HumanData::EquipItemTypeMoveSpeed, Plain);
    // The refusal does not even create the slot array, which has no value until something is
    // equipped.
    EXPECT_FALSE(man->EquipItems().has_value()) << "an item not held is refused";
    man->AddItem(Plain, 2);
    man->AddItem(Plain + 1, 2);
    AnimalData::ChangeCancel(false);
    man->SetMoveSpeedItem(Plain);
    EXPECT_TRUE(AnimalData::IsChanged());
    // The first accepted item creates all four slots at once, with 0 for an empty one. The move
    // speed item has index 2, and the fatigue recovery item, used further down, has index 3.
    EXPECT_EQ(man->EquipItems(), (std::vector<uint32_t>{0, 0, Plain, 0}));
    // One index past the last slot and one below the first: neither call may touch memory outside
    // the array, and reading such a slot gives 0.
    man->setEquipItem(HumanData::EquipItemTypeMax, Plain);
    man->setEquipItem(-1, Plain);
    EXPECT_EQ(man->getEquipItem(HumanData::EquipItemTypeMax), 0u);
    EXPECT_EQ(man->getEquipItem(-1), 0u);

    // A shorter saved array grows to four slots and keeps what it held.
    Access::equipItem(*man) = std::vector<uint32_t>{Plain + 1};
    man->SetFatigueRecoveryItem(Plain);
    EXPECT_EQ(man->EquipItems(), (std::vector<uint32_t>{Plain + 1, 0, 0, Plain}));
    EXPECT_EQ(man->FatigueRecoveryItem(), ItemData(Plain, 2));

    // Plain now sits in two slots, bait and fatigue recovery. removeEquipItem must clear both and
    // leave Plain + 1 alone.
    man->setEquipItem(HumanData::EquipItemTypeFishingBait, Plain);
    man->removeEquipItem(Plain);
    EXPECT_EQ(man->EquipItems(), (std::vector<uint32_t>{Plain + 1, 0, 0, 0}));
    man->SetFishingBaitItem(Plain);
    // This empties the slots but keeps the array with its four zeros, while RefreshBagCache(true)
    // below takes the array away altogether. Callers must be ready for both states.
    man->removeHandEquipAll();
    EXPECT_EQ(man->EquipItems(), (std::vector<uint32_t>{0, 0, 0, 0}));
    man->RefreshBagCache(true);
    EXPECT_FALSE(man->EquipItems().has_value());
}

TEST_F(HumanDataBagTest, TheHandHoldsOnlyHeldBagItems)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    man->AddItem(Plain, 1);
    man->AddItem(NotBag, 1);
    EXPECT_TRUE(man->SetHandItem(Plain, false));
    EXPECT_EQ(man->HandItem(), ItemData(Plain, 1));

    EXPECT_FALSE(man->SetHandItem(ItemData(NotBag, 1), false)) << "not a bag item";
    // Asking with a stack and asking with an id differ when the item is not held: the stack is
    // refused and the hand keeps Plain, but the id is accepted and leaves the hand empty. A result
    // of true therefore does not prove that something is in the hand.
    EXPECT_FALSE(man->SetHandItem(ItemData(Plain + 1, 1), false)) << "a stack not held";
    EXPECT_EQ(man->HandItemId(), Plain);
    EXPECT_TRUE(man->SetHandItem(Plain + 1, false)) << "an id not held empties the hand";
    EXPECT_EQ(man->HandItemId(), 0u);

    man->SetHandItem(Plain, false);
    EXPECT_TRUE(man->RemoveHandItem(false));
    EXPECT_EQ(man->HandItem(), ItemData::None());

    // The hand item that left the bag some other way is let go on the next look.
    man->SetHandItem(Plain, false);
    // Erasing the entry directly skips the clearing of the slots that AddItem does when an item
    // runs out, so the hand still names an item that is gone.
    Access::bagItems(*man)->erase(Plain);
    man->RefreshBagCache(false);
    // HandItem has to be asked before HandItemId here, since it is this look that finds the item
    // gone and empties the slot.
    EXPECT_EQ(man->HandItem(), ItemData::None());
    EXPECT_EQ(man->HandItemId(), 0u);
}

TEST_F(HumanDataBagTest, TheMoveSpeedItemKeepsTheCountItWasBuiltWith)
{
    std::shared_ptr<HumanData> man = AddCitizen("Ada");
    man->AddItem(Plain, 3);
    man->SetMoveSpeedItem(Plain);
    // The same item is put into the bait slot as a control, so the difference below comes from the
    // slot and not from the item.
    man->SetFishingBaitItem(Plain);
    EXPECT_EQ(man->MoveSpeedItem(), ItemData(Plain, 3));
    man->AddItem(Plain, -1);
    // The bag holds 2 by now, but the move speed item still shows 3. Whoever needs the current
    // number has to ask CountItem.
    EXPECT_EQ(man->MoveSpeedItem(), ItemData(Plain, 3));
    EXPECT_EQ(man->FishingBaitItem(), ItemData(Plain, 2)) << "bait is counted anew";
    man->AddItem(Plain + 1, 1);
    // Choosing another item replaces the remembered stack, so its id and count are those of the
    // new item.
    man->SetMoveSpeedItem(Plain + 1);
    EXPECT_EQ(man->MoveSpeedItem(), ItemData(Plain + 1, 1));
}

TEST_F(HumanDataBagTest, HandicraftItemsDependOnTheLifeStage)
{
    std::shared_ptr<HumanData> adult = testing::AddKingdomCitizen("Ada", 8, ProfileData::SexCode::Male);
    std::shared_ptr<HumanData> child = testing::AddKingdomCitizen("Kit", 4, ProfileData::SexCode::Female);
    // The table below depends on these ages falling into the right stage, 8 as an adult and 4 as a
    // child, so this is checked before anything is concluded from it.
    ASSERT_TRUE(adult->IsAdult());
    ASSERT_FALSE(child->IsAdult());
    struct Case {
        uint32_t item;
        bool adult, child;
    };
    // CraftAny is a material at rank None and suits both. Lunch has the same place and rank but is
    // refused, so the row in the fusion table is not enough by itself, and Plain has no such row
    // at all.
    const Case cases[] = {
        {CraftAdult, true, false}, {CraftChild, false, true}, {CraftAny, true, true},
        {CookOnly, false, false},  {Lunch, false, false},     {Plain, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (const auto& [man, expected] : {std::pair{adult, c.adult}, std::pair{child, c.child}}) {
            // The item must be in the bag before it can go into the hand. If it were not, the call
            // with an id would empty the hand, and the cases that expect true would fail.
            man->AddItem(c.item, 1);
            man->SetHandItem(c.item, false);
            EXPECT_EQ(man->IsHaveHandicraftItem(), expected);
        }
    }
    adult->RemoveHandItem(false);
    EXPECT_FALSE(adult->IsHaveHandicraftItem()) << "an empty hand";
}

TEST_F(HumanDataBagTest, ItemFlagsFollowTheLifeStage)
{
    std::shared_ptr<HumanData> adult = testing::AddKingdomCitizen("Ada", 8, ProfileData::SexCode::Male);
    std::shared_ptr<HumanData> child = testing::AddKingdomCitizen("Kit", 4, ProfileData::SexCode::Female);
    std::shared_ptr<HumanData> baby = testing::AddKingdomCitizen("Bo", 0, ProfileData::SexCode::Male);
    struct Case {
        uint32_t item;
        bool adult, child, baby;
    };
    // An item without a stage bit suits everyone. The item for Imus suits none of the three
    // citizens, and an id without a row counts as unsuitable, not as unrestricted.
    const Case cases[] = {
        {Plain, true, true, true},        {ForAdults, true, false, false}, {ForChildren, false, true, false},
        {ForBabies, false, false, true},  {ForImus, false, false, false},  {12345, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(adult->TestItemFlag(c.item), c.adult);
        EXPECT_EQ(child->TestItemFlag(c.item), c.child);
        EXPECT_EQ(baby->TestItemFlag(c.item), c.baby);
    }
}

TEST_F(HumanDataBagTest, TheDeadPredecessorIsKnownThroughThePlayer)
{
    std::shared_ptr<HumanData> old = AddCitizen("Old");
    std::shared_ptr<HumanData> other = AddCitizen("Oth");
    std::shared_ptr<HumanData> player = Player();
    // The same citizen is asked before and after the link is set, because nothing in its own data
    // changes: the relation is stored only in the player.
    EXPECT_FALSE(old->IsDeadPC());
    EXPECT_TRUE(player->isObtainedListRecord());
    Access::deadPlayer(*player) = ManID(old->ManId());
    EXPECT_TRUE(old->IsDeadPC());
    EXPECT_TRUE(old->IsCharacterSlotPlayer());
    EXPECT_FALSE(other->IsDeadPC());
    EXPECT_FALSE(player->IsDeadPC());
    // The link has a second effect: it stops the player's own gains from being recorded, which the
    // next test checks on the list itself.
    EXPECT_FALSE(player->isObtainedListRecord());
    EXPECT_FALSE(other->isObtainedListRecord());
}

// Gains of the living player enter the recently obtained list; removals and everybody else's do not.
TEST_F(HumanDataBagTest, OnlyTheLivingPlayersGainsAreRecordedAsObtained)
{
    using Type = ObtainedList::DataType;
    std::shared_ptr<HumanData> player = Player();
    std::shared_ptr<HumanData> other = AddCitizen("Oth");
    const std::shared_ptr<ObtainedList> list = Info().ObtainedList();
    ASSERT_NE(list, nullptr);

    EXPECT_EQ(player->AddItem(Plain, 2, false, false), 2);
    EXPECT_EQ(other->AddItem(Plain + 2, 1, false, false), 1);
    // The ticket goes to its own stock and not to the bag, but it still counts as a gain and gets
    // an entry in the list.
    player->AddItem(PvpTicket, 1, false, false);
    player->AddItem(Plain + 1, 1, false, false);
    EXPECT_EQ(player->AddItem(Plain, -1, false, false), 1);
    EXPECT_EQ(list->Count(), 3);
    // Index 0 is the latest gain, so the three entries stand in the reverse order of the calls. An
    // item that is not in the list gives 101 instead of an index.
    EXPECT_EQ(list->GetIndex(Type::Item, Plain + 1), 0);
    EXPECT_EQ(list->GetIndex(Type::Item, PvpTicket), 1);
    EXPECT_EQ(list->GetIndex(Type::Item, Plain), 2) << "the removal did not move it";
    EXPECT_EQ(list->GetIndex(Type::Item, Plain + 2), 101) << "another citizen's gain";

    // While a dead predecessor is recorded the player's gains are not.
    Access::deadPlayer(*player) = ManID(other->ManId());
    // The item does reach the bag, as the result 1 shows, and only the entry in the list is left
    // out.
    EXPECT_EQ(player->AddItem(Plain + 3, 1, false, false), 1);
    EXPECT_EQ(list->GetIndex(Type::Item, Plain + 3), 101);

    // Recording is off while the new game hands out the starting items.
    Access::deadPlayer(*player).reset();
    list->SetNotRecord(true);
    player->AddItem(Plain + 4, 1, false, false);
    EXPECT_EQ(list->GetIndex(Type::Item, Plain + 4), 101);
}

TEST_F(HumanDataBagTest, WhoMayUseWhichItem)
{
    std::shared_ptr<HumanData> man = testing::AddKingdomCitizen("Ada", 8, ProfileData::SexCode::Male);
    std::shared_ptr<HumanData> baby = testing::AddKingdomCitizen("Bo", 0, ProfileData::SexCode::Male);
    std::shared_ptr<HumanData> player = Player();
    // The dye results rest on these conditions: a dye is useless when the hair already has its
    // colour. Dye0 is refused because the hair is still the original colour, and Dye3 is accepted
    // only while the colour is not 3.
    ASSERT_EQ(man->CustomHairColor(), man->OriginalHairColor());
    ASSERT_NE(man->CustomHairColor(), 3);
    ASSERT_NE(player->CustomHairColor(), 3);
    struct Case {
        uint32_t item;
        bool man, player;
    };
    const Case cases[] = {
        {NoMen, false, false},   {Barber, true, true},     {Dye3, true, true},
        {Dye0, false, false},    {Character, true, true},  {SkipItem, false, true},
        {Lunch, true, true},     {Deodorant, false, false}, {Plain, false, false},
        {Gem, false, false},     {12345, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // With false the question is only whether the item would suit this citizen, so nothing has
        // to be in the bag. With true the item must be held as well, as the Barber checks below
        // show.
        EXPECT_EQ(man->IsUseItem(c.item, false), c.man);
        EXPECT_EQ(player->IsUseItem(c.item, false), c.player && c.item != Gem);
    }
    EXPECT_FALSE(man->IsUseItem(Barber, true)) << "not held";
    man->AddItem(Barber, 1);
    EXPECT_TRUE(man->IsUseItem(Barber, true));

    // A lunch wants a citizen who stands or sits, or a baby.
    man->SetIdle(AnimalData::IdleCode::Sleeping);
    baby->SetIdle(AnimalData::IdleCode::Sleeping);
    EXPECT_FALSE(man->IsUseItem(Lunch, false));
    EXPECT_TRUE(baby->IsUseItem(Lunch, false));

    // A deodorant is for the stinking; a charged item stored in a citizen's bag stays unusable.
    man->IncPerfume();
    man->IncPerfume();
    EXPECT_TRUE(man->IsUseItem(Deodorant, false));
    Access::bagItems(*man)->insert({Gem, 1});
    EXPECT_FALSE(man->IsUseItem(Gem, true));
}

TEST_F(HumanDataBagTest, PerfumeRaisesTheSmellStepByStep)
{
    // This citizen is built directly and never joins the kingdom, since the smell steps need
    // nothing but the citizen itself.
    HumanData man(7);
    EXPECT_EQ(man.IncPerfume(), HumanData::Smell::Good);
    EXPECT_FALSE(man.IsStinking());
    EXPECT_EQ(man.IncPerfume(), HumanData::Smell::Bad);
    EXPECT_TRUE(man.IsStinking());
    EXPECT_EQ(man.IncPerfume(), HumanData::Smell::Hell);
    // Hell is the last step, so more perfume leaves it there instead of wrapping round to None.
    EXPECT_EQ(man.IncPerfume(), HumanData::Smell::Hell);
    man.ResetSmell();
    EXPECT_EQ(man.MySmell(), HumanData::Smell::None);
}

// The gifts of a server restore reach the living player's bag once, bag items only.
class ReloadGiftTest : public testing::StorageFixture {
protected:
    // The gifts need a kingdom with a player, and an item table that tells the categories apart.
    // RightToUse is included as a category that may enter the bag, next to Charges and Ticket,
    // which may not.
    void SetUp() override
    {
        StorageFixture::SetUp();
        WorldData::Reset();
        testing::MakeSmallKingdom(77);
        Master::Initialize();
        for (const auto& [id, category] : {std::pair<uint32_t, const char*>{Plain, "None"}, {Plain + 1, "RightToUse"},
                                           {Gem, "Charges"}, {PvpTicket, "Ticket"}}) {
            // value() throws if a row cannot be read, so a broken row ends the setup here instead
            // of looking like a refused gift later.
            Master::AddItemRecord(
                MasterItem::FromJson({{"item_id", std::to_string(id)}, {"category", category}, {"attribute", "Bag"}}).value());
        }
    }

    // Gifts waiting for delivery are kept outside the test object, so they are dropped here before
    // the next test could hand them to its own player.
    void TearDown() override
    {
        FileSystem::ClearReloadGift();
        Master::Initialize();
        WorldData::Reset();
        StorageFixture::TearDown();
    }

    // A restore answer that passes its checks, with these gifts.
    static nlohmann::ordered_json Answer(const nlohmann::ordered_json& gifts)
    {
        nlohmann::ordered_json answer = nlohmann::ordered_json::object();
        const std::vector<uint8_t> stored{7, 0x04, 0x03, 0x02, 0x01}; // a byte and the check value
        // Every save file of the world needs an entry, or the restore would not be complete. The
        // version file carries its text as it is, while all others carry the encoded bytes.
        for (const std::string& name : WorldData::GetSaveFileNames(true)) {
            answer[name] = name == WorldData::GetSaveFileName(WorldData::SaveFileName::Version) ? std::string(SaveVersion::currentVersions[0])
                                                : engine::Base64::Encode(stored);
        }
        // The gifts travel in the same answer as the files but under a key of their own, each with
        // its id and count as strings.
        answer["reload_gift"] = gifts;
        return answer;
    }
};

TEST_F(ReloadGiftTest, GiftsOfARestoreAreGivenOnceAndOnlyBagItems)
{
    // The pointer is taken before the restore and used after it, so the test relies on the restore
    // leaving the loaded citizens in place and only noting the gifts for later.
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(files->RecoverWorldFromServer(Answer({
        {"a", {{"item_id", std::to_string(Plain)}, {"item_count", "2"}}},
        {"b", {{"item_id", std::to_string(Plain)}, {"item_count", "3"}}},
        {"c", {{"item_id", std::to_string(Plain + 1)}, {"item_count", "1"}}},
        {"d", {{"item_id", std::to_string(Gem)}, {"item_count", "4"}}},
        {"e", {{"item_id", std::to_string(PvpTicket)}, {"item_count", "4"}}},
        {"f", {{"item_id", "12345"}, {"item_count", "4"}}},
        {"g", {{"item_id", std::to_string(Plain + 2)}, {"item_count", "-1"}}},
    })));
    // The restore alone puts nothing into the bag; this call does. The two gifts of Plain add up
    // to 2 + 3 = 5, and with Plain + 1 the bag ends with two entries, so none of the other four
    // gifts got in.
    FileSystem::AddReloadGift();
    EXPECT_EQ(player->CountItem(Plain), 5);
    EXPECT_EQ(player->CountItem(Plain + 1), 1);
    EXPECT_EQ(player->BagItemsCount(), 2);
    // Refused gifts do not stay behind for another attempt: the whole set is gone after one
    // delivery.
    EXPECT_FALSE(FileSystem::PendingReloadGifts());
    FileSystem::AddReloadGift();
    EXPECT_EQ(player->CountItem(Plain), 5) << "given once";
}

TEST_F(ReloadGiftTest, GiftsAreForgottenWhenThePlayerIsMissing)
{
    const nlohmann::ordered_json gifts = {{"a", {{"item_id", std::to_string(Plain)}, {"item_count", "2"}}}};
    HumanData* player = WorldData::PlayerData();
    ASSERT_TRUE(files->RecoverWorldFromServer(Answer(gifts)));
    // The id must be saved before it is set to 0, because the second half of the test needs the
    // same player back.
    const uint32_t playerId = HumanData::PlayerId();
    HumanData::SetPlayerId(0);
    FileSystem::AddReloadGift();
    EXPECT_FALSE(FileSystem::PendingReloadGifts());
    HumanData::SetPlayerId(playerId);
    // With the player back, a second delivery must find nothing. If the gifts had been kept while
    // there was no player, the two items of Plain would arrive now.
    FileSystem::AddReloadGift();
    EXPECT_EQ(player->CountItem(Plain), 0);
}

} // namespace
} // namespace kingdom::human_data_bag_test
