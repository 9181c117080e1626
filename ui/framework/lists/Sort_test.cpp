// Tests of the order and narrowing pull-downs: binding, picking, the item, weapon and achievement comparisons and tests, and the labels.
#include "ui/framework/lists/Sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/resources/SystemTextExt.h"
#include "economy/ItemData.h"
#include "battle/WeaponData.h"
#include "master/Master.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/Filter.h"

namespace kingdom::sort_test {
namespace {

// Drives the order and narrowing pull-downs through a real popup widget and checks the entries,
// the current type, the refresh count and the input sound. The fixture gives each test newly
// initialized master data and a new sound probe; tests then add the item rows they need and bind a
// Sort or Filter to a popup. Comparisons are checked by sorting small lists of ids, mostly given
// in an order other than the expected one. Only the latest popup's widget is kept in the fixture,
// so its entries must be checked before another popup is made.
class SortFilterTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the master data and the probe are
        // set up inside its lifetime.
        UiFixture::SetUp();
        Master::Initialize();
        // The optional delays the probe until the fixture is up, and a new probe per test keeps
        // sound counts from carrying over.
        sounds.emplace();
    }
    void TearDown() override
    {
        // Tests add rows to the master data, so it is initialized again here, before the base
        // fixture goes down.
        Master::Initialize();
        UiFixture::TearDown();
    }
    JoyPad::Popup* MakePopup()
    {
        // Overwrites the pointer of an earlier popup; list refers to the newest one from here on.
        list = engine::GameObject::Create("Pull")->AddComponent<engine::UIPopupList>();
        return JoyPad::Popup::Create(list, {});
    }
    static void Item(uint32_t id, const std::string& name, engine::JsonValue fields = engine::JsonValue::object())
    {
        // The name argument wins over a "name" already in fields. The other fields are passed on
        // as given, numbers written as text.
        fields["name"] = name;
        testing::AddBagItemRow(id, fields);
    }
    static std::vector<uint32_t> Sorted(SortType type, std::vector<uint32_t> ids)
    {
        std::vector<ItemData> items;
        for (uint32_t id : ids) {
            items.emplace_back(id, 1);
        }
        // SortCheck is three-way: below zero means a goes before b. A result of 0 makes the two
        // equal, and the stable sort then keeps their input order, so a lost tie-break shows up as
        // unsorted input.
        std::stable_sort(items.begin(), items.end(),
                         [type](const ItemData& a, const ItemData& b) { return Sort::SortCheck(type, a, b) < 0; });
        std::vector<uint32_t> out;
        for (const ItemData& i : items) {
            out.push_back(i.Id());
        }
        return out;
    }
    engine::UIPopupList* list = nullptr;
    std::optional<testing::SoundProbe> sounds;
    int refreshes = 0;
};

TEST_F(SortFilterTest, BindingPlacesEachTypeOnceAndSelectsQuietly)
{
    Sort sort;
    const std::vector<SortType> allowed{SortType::Item_CountAscending, SortType::Item_NameAscending,
                                        SortType::Item_CountAscending};
    // Item_CountAscending is offered twice but gets one entry, and the initial Weapon_LevelOrder
    // is not offered at all.
    sort.Initialize([this] { ++refreshes; }, MakePopup(), allowed, SortType::Weapon_LevelOrder);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{SortTypeExt::GetLabelText(SortType::Item_CountAscending),
                                                       SortTypeExt::GetLabelText(SortType::Item_NameAscending)}));
    // The initial type is not offered: the first placed one becomes current, refreshing once.
    EXPECT_EQ(sort.GetSortType(), SortType::Item_CountAscending);
    EXPECT_EQ(refreshes, 1);
    // The selection made while binding is silent; the sound belongs to a pick in the popup.
    EXPECT_EQ(sounds->Count("se_input"), 0u);

    sort.setSort(SortType::Item_CountAscending); // the current one: nothing
    EXPECT_EQ(refreshes, 1);
    // The popup works with label texts, so this pick has to be led back from the text to its type.
    // It adds one refresh, from 1 to 2, and the first sound.
    list->SetValue(SortTypeExt::GetLabelText(SortType::Item_NameAscending)); // the player's pick
    EXPECT_EQ(sort.GetSortType(), SortType::Item_NameAscending);
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(sounds->Count("se_input"), 1u);
}

TEST_F(SortFilterTest, UnboundAndEmptyBindings)
{
    Sort unbound;
    // Without a refresh handler nothing is bound: the popup stays empty although an order array is
    // passed.
    unbound.Initialize(nullptr, MakePopup(), Sort::ItemSortArray(), SortType::None);
    EXPECT_TRUE(list->Items().empty());
    unbound.setSort(SortType::Item_NameAscending);
    EXPECT_EQ(sounds->Count("se_input"), 0u);

    Sort empty;
    // With no types offered, the initial type is not taken either: the order stays None, and the
    // filter below stays All. Neither calls the refresh handler.
    empty.Initialize([this] { ++refreshes; }, MakePopup(), {}, SortType::Item_NameAscending);
    EXPECT_EQ(empty.GetSortType(), SortType::None);
    Filter none;
    none.Initialize([this] { ++refreshes; }, nullptr, MakePopup(), {}, FilterType::Item_Seed);
    EXPECT_EQ(none.GetFilterType(), FilterType::All);
    EXPECT_EQ(refreshes, 0);
    Item(30, "C");
    Item(10, "A");
    // None orders by ascending id. Item 20 was given no row here and still lands between 10 and
    // 30.
    EXPECT_EQ(Sorted(empty.GetSortType(), {30, 10, 20}), (std::vector<uint32_t>{10, 20, 30}));
}

TEST_F(SortFilterTest, ASecondFilterBindingAddsOnlyNewTypes)
{
    Filter filter;
    JoyPad::Popup* popup = MakePopup();
    const std::vector<FilterType> first{FilterType::All, FilterType::Item_Seed, FilterType::All};
    filter.Initialize([this] { ++refreshes; }, nullptr, popup, first, FilterType::All);
    EXPECT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(refreshes, 0); // All was already current
    const std::vector<FilterType> second{FilterType::Item_Seed, FilterType::Item_Fish};
    // The same popup is bound again. Seed is already in the filter's unique list, so only Fish is
    // placed, and the popup's entries are replaced rather than extended. The unique list itself
    // keeps growing: All, Seed, Fish.
    filter.Initialize([this] { ++refreshes; }, nullptr, popup, second, FilterType::Item_Seed);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{*FilterTypeExt::GetLabelText(FilterType::Item_Fish)}));
    EXPECT_EQ(filter.UniqList(), (std::vector<FilterType>{FilterType::All, FilterType::Item_Seed, FilterType::Item_Fish}));
    // Seed is no entry any more, so nothing is selected by it; the current test stays.
    EXPECT_EQ(filter.GetFilterType(), FilterType::All);

    // The fishing list has no All: its initial type falls back to the bait.
    Filter fishing;
    const auto fish = Filter::FishingFilterArray();
    fishing.Initialize([this] { ++refreshes; }, nullptr, MakePopup(), fish, FilterType::All);
    EXPECT_EQ(fishing.GetFilterType(), FilterType::Item_FishingBait);
}

TEST_F(SortFilterTest, ItemOrdersKeepTheirTieBreaks)
{
    Item(10, "Pear", {{"price", "2000000000"}, {"rarity", "2"}});
    Item(12, "Pear", {{"price", "1"}, {"rarity", "2"}});
    // The prices of 10 and 13 lie 4000000000 apart, more than a signed 32-bit difference can hold,
    // so comparing by subtraction would turn the order round.
    Item(13, "", {{"price", "-2000000000"}});
    Item(14, "apple", {{"price", "7"}});
    // By raw character codes "Banana" would precede "apple", as capital B is 66 and small a is 97.
    // The expected name order puts apple first, so a plain byte comparison would fail.
    Item(15, "Banana", {{"price", "7"}});
    struct Case {
        SortType type;
        std::vector<uint32_t> input, expected;
    };
    // A descending order mirrors the ascending one, ties included. Items 14 and 15 both cost 7:
    // they come out as 15, 14 ascending and as 14, 15 descending.
    const std::vector<Case> cases{
        // Equal names: ids descending under ascending names, ascending under descending names.
        {SortType::Item_NameAscending, {10, 12, 14, 15}, {14, 15, 12, 10}},
        {SortType::Item_NameDescending, {12, 10, 14, 15}, {10, 12, 15, 14}},
        // An empty name goes straight to the tie-break against everyone.
        {SortType::Item_NameAscending, {13, 14}, {14, 13}},
        {SortType::Item_NameAscending, {15, 13}, {15, 13}},
        // Prices far apart keep their order (no overflow); equal prices tie by id.
        {SortType::Item_PriceAscending, {10, 12, 13}, {13, 12, 10}},
        {SortType::Item_PriceDescending, {13, 12, 10}, {10, 12, 13}},
        {SortType::Item_PriceAscending, {14, 15}, {15, 14}},
        {SortType::Item_PriceDescending, {15, 14}, {14, 15}},
        {SortType::Item_RareDescending, {12, 10}, {10, 12}},
        {SortType::Item_RareAscending, {10, 12}, {12, 10}},
        // Without a progress record the recent order is the id order.
        {SortType::Item_RecentlyObtained, {15, 10, 13}, {10, 13, 15}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(c.type, c.input), c.expected) << SortTypeExt::GetLabelText(c.type);
    }
}

TEST_F(SortFilterTest, DefaultWeaponLastAndLargerIdFirst)
{
    Sort sort;
    sort.Initialize([] {}, MakePopup(), Sort::WeaponSortArray(), SortType::Weapon_AttackOrder);
    auto weapon = [](uint32_t id, bool mark) {
        WeaponData w(id, 0, 0);
        w.SetDefaultMark(mark);
        return w;
    };
    // The marked weapon has the middle id, so its last place can't come from the id rule: by id
    // alone the order would be 9, 5, 3.
    std::vector<WeaponData> weapons{weapon(5, true), weapon(3, false), weapon(9, false)};
    std::stable_sort(weapons.begin(), weapons.end(),
                     [&sort](const WeaponData& a, const WeaponData& b) { return sort.SortCheck(a, b) < 0; });
    EXPECT_EQ(weapons[0].WeaponId(), 9u); // no rows: equal keys, larger id first
    EXPECT_EQ(weapons[1].WeaponId(), 3u);
    EXPECT_EQ(weapons[2].WeaponId(), 5u);
    // The mark outweighs the id: weapon 2 has the larger id but is the marked one, so weapon 1
    // goes first.
    EXPECT_EQ(Sort::weaponSortCheck(weapon(1, false), weapon(2, true), nullptr), -1);
    // Ids must be compared unsigned. Read as a signed 32-bit number, 0x80000000 would be negative
    // and would wrongly rank below 1.
    EXPECT_EQ(Sort::weaponSortCheck(weapon(0x80000000u, false), weapon(1, false), nullptr), -1);
}

TEST_F(SortFilterTest, ItemTestsAndLabels)
{
    Item(40, "Seed", {{"type", "Seed"}, {"flags", "0"}});
    Item(41, "Boots", {{"type", "MoveSpeed"}});
    Item(42, "Charm", {{"type", "Amulet"}});
    Item(43, "Ore", {{"type", "Materials"}});
    Filter filter;
    int allCalls = 0;
    const auto bazaar = Filter::BazaarFilterArray();
    // The handler receives the entry as std::any, and any_cast throws unless it holds exactly an
    // ItemData. It turns down id 40 so that its answer can be told from a plain yes.
    filter.Initialize([] {}, [&allCalls](const std::any& e) { ++allCalls; return std::any_cast<ItemData>(e).Id() != 40; },
                      MakePopup(), bazaar, FilterType::All);
    // Anklet and Fitment share their label; both are offered.
    EXPECT_EQ(FilterTypeExt::GetLabelText(FilterType::Item_Anklet), FilterTypeExt::GetLabelText(FilterType::Item_Fitment));
    // Duplicates are recognized by type, not by label, so the two types with the same text each
    // stay in the unique list.
    EXPECT_EQ(std::count(filter.UniqList().begin(), filter.UniqList().end(), FilterType::Item_Anklet), 1);
    EXPECT_EQ(std::count(filter.UniqList().begin(), filter.UniqList().end(), FilterType::Item_Fitment), 1);
    // 53 is one past the last narrowing type, Weapon_OneHand at 52; 25 below is one past the last
    // order.
    EXPECT_EQ(FilterTypeExt::GetLabelText(static_cast<FilterType>(53)), std::nullopt);
    EXPECT_EQ(SortTypeExt::GetLabelText(static_cast<SortType>(25)), "");
    EXPECT_EQ(SortTypeExt::GetLabelText(SortType::Interior_TypeAscending), SortTypeExt::GetLabelText(SortType::Item_TypeAscending));

    struct Case {
        uint32_t id;
        FilterType type;
        bool pass;
    };
    // Special_Etc takes what the other two special tests leave: the seed passes, the amulet,
    // already counted as battle, does not. A weapon test turns an item down.
    for (const Case& c : {Case{41, FilterType::Item_Anklet, true}, Case{40, FilterType::Item_Anklet, false},
                          Case{42, FilterType::Special_Battle, true}, Case{43, FilterType::Special_Material, true},
                          Case{40, FilterType::Special_Etc, true}, Case{42, FilterType::Special_Etc, false},
                          Case{40, FilterType::All, false}, Case{41, FilterType::All, true},
                          Case{41, FilterType::Weapon_Slash, false}}) {
        EXPECT_EQ(filter.ValidityCheck(ItemData(c.id, 1), c.type), c.pass) << c.id << " " << static_cast<int>(c.type);
    }
    // Of the nine cases only the two with All reach the handler; the other seven are decided by
    // the item's own data.
    EXPECT_EQ(allCalls, 2);
    EXPECT_TRUE(filter.AllListCheck(ItemData(41, 1)));
    // The handler would accept id 0, since it refuses only 40, so this refusal comes from
    // AllListCheck itself.
    EXPECT_FALSE(filter.AllListCheck(ItemData(0, 0)));
}

} // namespace
} // namespace kingdom::sort_test
