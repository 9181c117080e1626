// Tests of the item picker: its layout by the caller's arguments, the stacks it lists, the shop shortcuts, choosing with and without a confirmation, and the use callback on closing.
#include "ui/screens/items_shops/items/ItemSelectListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/items/ItemSelectListCell.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_select_list_panel_test {
namespace {

// Opens the item picker through the root, with rows and stacks of its own, and checks what the
// player would see and what the caller gets back. Each test fills the player's bag first, because
// the list is read right after opening, then runs some frames before it looks for cells or taps by
// path. The use callbacks only count their calls and note the id, which shows that closing hands
// over one item exactly once. Several tests run a table or loop of cases, opening a new panel in
// each round.
constexpr uint32_t Apple = 7611;
constexpr uint32_t Pear = 7612;
constexpr uint32_t Stone = 7613;
constexpr const char* PanelPath = "UI Root/ItemSelectListPanel(Clone)";

class ItemSelectListPanelTest : public testing::UiFixture {
protected:
    // The rows go in after Master::Initialize, so the three items are known before a test adds
    // stacks of them. A missing player fails the assertion here, and the test body is then not
    // run.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18104);
        Master::Initialize();
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}, {"price", "10"}});
        testing::AddBagItemRow(Pear, {{"type", "Food"}, {"name", "Pear"}, {"price", "20"}});
        testing::AddBagItemRow(Stone, {{"type", "Material"}, {"name", "Stone"}, {"price", "1"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    // SetUp added rows to Master, so it is initialized again here while the base fixture is still
    // up.
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Opens the panel the way the game does, through the root, and returns null when no object or
    // component comes back. Empty filter and sort vectors stand for no types, and an empty match
    // or use function is accepted too.
    ItemSelectListPanel* Open(std::vector<FilterType> filters, std::vector<SortType> sorts,
                              AbstractRoot::ItemMatch match, AbstractRoot::ItemUseDelegate use, bool confirm,
                              std::optional<std::string> message, uint32_t shop)
    {
        engine::GameObject* o = root->AddItemSelectListPanel(std::move(filters), std::move(sorts), std::move(match),
                                                             std::move(use), confirm, std::nullopt, std::move(message),
                                                             shop, std::nullopt, std::nullopt);
        return o ? o->GetComponent<ItemSelectListPanel>() : nullptr;
    }
    static std::vector<uint32_t> Ids(const ItemSelectListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const ItemData& item : panel.List()) {
            ids.push_back(item.Id());
        }
        return ids;
    }
    // A button that is missing counts as not shown, so a false result alone does not prove that
    // the button exists.
    static bool Shown(FooterButton* button) { return button && button->GetGameObject().ActiveSelf(); }

    HumanData* player = nullptr;
};

// A bar or a message takes SortObjectHeight off the scroll area: 1008 - 100 = 908. The offset
// drops by half of that, 16 - 50 = -34. Taken as a centre, this leaves the lower edge where it
// was, 16 - 504 = -34 - 454 = -488, and frees the room at the top.
TEST_F(ItemSelectListPanelTest, TheScrollAreaMakesRoomForTheBarOrTheMessage)
{
    struct Case {
        const char* what;
        std::vector<SortType> sorts;
        std::optional<std::string> message;
        float height;
        float y;
        bool barShown;
        bool messageShown;
    };
    for (const Case& c : {
             // An empty message must lay out like no message at all. The filter object stays
             // hidden in all four rows because no filter types are passed, even where the sort
             // types bring up the bar.
             Case{"nothing", {}, std::nullopt, 1008, 16, false, false},
             Case{"an empty message", {}, std::string(), 1008, 16, false, false},
             Case{"a message", {}, std::string("Pick one"), 908, -34, false, true},
             Case{"sort types", {SortType::Item_PriceAscending}, std::nullopt, 908, -34, true, false},
         }) {
        ItemSelectListPanel* panel = Open({}, c.sorts, nullptr, nullptr, false, c.message, 0);
        ASSERT_NE(panel, nullptr) << c.what;
        ScrollObject* scroll = panel->Scroll();
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->ViewSize.y, c.height) << c.what;
        EXPECT_EQ(scroll->GetTransform().LocalPosition().y, c.y) << c.what;
        EXPECT_EQ(panel->SortAndFilterObject()->ActiveSelf(), c.barShown) << c.what;
        EXPECT_FALSE(panel->FilterObject()->ActiveSelf()) << c.what;
        EXPECT_EQ(panel->MessageLabel()->GetGameObject().ActiveSelf(), c.messageShown) << c.what;
        EXPECT_TRUE(WorldData::IsPauseWorld()) << c.what;
        // Closing within the loop lets the next round start unpaused, so its pause check really
        // tests the newly opened panel.
        panel->Close();
        EXPECT_FALSE(WorldData::IsPauseWorld()) << c.what;
    }
}

// Each stack covers one outcome: the apples are food and held, the stones are held but fail the
// test, and the pear passes the test but its count is back to 0. Only the apples may remain.
TEST_F(ItemSelectListPanelTest, OnlyStacksThatPassTheTestAndAreHeldAreListed)
{
    player->AddItem(Apple, 2);
    player->AddItem(Stone, 3);
    player->AddItem(Pear, 1);
    player->AddItem(Pear, -1); // a stack used up
    ItemSelectListPanel* panel = Open({}, {}, [](const ItemData& i) { return i.Type() == ItemType::Food; }, nullptr,
                                      false, std::nullopt, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Apple}));
    // The list is complete on opening, but the cell objects are looked up only after the grid has
    // had frames to build them. The first cell is named "0".
    Frames(2);
    auto* cell = engine::GameObject::Find(std::string(PanelPath) + "/ScrollObject/Scroll/Grid/0");
    ASSERT_NE(cell, nullptr);
    auto* row = cell->GetComponent<ItemSelectListCell>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Item().Id(), Apple);
    EXPECT_EQ(row->Name()->Text(), "Apple");
    // The expected text is built with the same system text format, so the check holds whatever the
    // wording around the amount is.
    EXPECT_EQ(row->Count()->Text(), StringExt::FormatText(SystemTextExt::Text(SystemText::AmountFormat), {std::string("2")}));
}

// Shop 3 is a normal shop and gets the market button, 103 is not and gets the shop button, and 0
// means no shop, so neither shows. The two buttons never appear together in these cases.
TEST_F(ItemSelectListPanelTest, ANormalShopOffersTheMarketStreetAndAnyOtherShopItsOwnButton)
{
    struct Case {
        uint32_t shop;
        bool market;
        bool shopButton;
    };
    for (const Case& c : {Case{3, true, false}, Case{103, false, true}, Case{0, false, false}}) {
        ItemSelectListPanel* panel = Open({}, {}, nullptr, nullptr, false, std::nullopt, c.shop);
        ASSERT_NE(panel, nullptr) << c.shop;
        EXPECT_EQ(Shown(panel->GoMarketFooterButton()), c.market) << c.shop;
        EXPECT_EQ(Shown(panel->ShopFooterButton()), c.shopButton) << c.shop;
        panel->Close();
    }
}

TEST_F(ItemSelectListPanelTest, ClosingWithoutAPickHandsTheEmptyItemOverOnce)
{
    player->AddItem(Apple, 1);
    int calls = 0;
    // Starts at 99 so that the expected 0, the id of the empty item, can only come from the
    // callback having run.
    uint32_t got = 99;
    ItemSelectListPanel* panel = Open({}, {}, nullptr, [&](const ItemData& i) { ++calls, got = i.Id(); }, false,
                                      std::nullopt, 0);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/Footer/CloseButton"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, 0u);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

// Without confirmation the tap on the row alone must call back and close the panel. With it, the
// tap only opens the confirmation, and the call comes after its use button. The callback removes
// nothing from the bag, so the same stack is there for the second round.
TEST_F(ItemSelectListPanelTest, APickIsHandedOverAtOnceOrAfterTheOneConfirmation)
{
    player->AddItem(Apple, 2);
    for (const bool confirm : {false, true}) {
        int calls = 0;
        uint32_t got = 0;
        ItemSelectListPanel* panel = Open({}, {}, nullptr, [&](const ItemData& i) { ++calls, got = i.Id(); }, confirm,
                                          std::nullopt, 0);
        ASSERT_NE(panel, nullptr);
        Frames(2);
        const std::string row = std::string(PanelPath) + "/ScrollObject/Scroll/Grid/0/Button";
        ASSERT_TRUE(testing::UiHelper::Tap(row)) << confirm;
        if (confirm) {
            EXPECT_EQ(calls, 0);
            engine::GameObject* first = panel->ConfirmPanel();
            ASSERT_NE(first, nullptr);
            // Selecting again by a direct call, while the confirmation is open, must neither
            // replace it nor open another; the pointer compared is the one from the first tap.
            panel->nodeSelect(ItemData(Apple, 2));
            EXPECT_EQ(panel->ConfirmPanel(), first) << "one confirmation at a time";
            ASSERT_TRUE(testing::UiHelper::Tap("UI Root/ItemUseConfirmPanel(Clone)/Buttons/UseButton"));
        }
        EXPECT_EQ(calls, 1) << confirm;
        EXPECT_EQ(got, Apple) << confirm;
        EXPECT_TRUE(panel->IsClosed()) << confirm;
        // The frame runs only after the closed panel has been read for the last time, and before
        // the next round looks up a panel under the same path.
        Frames(1);
    }
}

} // namespace
} // namespace kingdom::item_select_list_panel_test
