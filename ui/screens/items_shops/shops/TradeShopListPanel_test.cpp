// Tests of the trade shops: what each type lists, a traded weapon leaving while an item stays, the order by sort value and id, the type entries of an item trade shop, the zircon shop's title and a row without a currency.
#include "ui/screens/items_shops/shops/TradeShopListPanel.h"

#include <gtest/gtest.h>

#include "economy/QuestData.h"
#include "master/MasterSkill.h"
#include "master/MasterWeapon.h"
#include "platform/engine/Hierarchy.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyTestFixture.h"
#include "ui/screens/items_shops/shops/TradeShopListCell.h"

namespace kingdom::trade_shop_list_panel_test {
namespace {

constexpr uint32_t Medal = 3201;  // the weapon and skill trade shop 201
constexpr uint32_t Zircon = 3203; // the item trade shop 203
constexpr uint32_t Amber = 3200;  // the item trade shop 211
constexpr uint32_t Seed = 7621;
constexpr uint32_t Gift = 7622;
constexpr uint32_t Club = 301;  // Blow
constexpr uint32_t Sword = 101; // Slash
constexpr uint32_t Maul = 302;  // Blow, owned
constexpr uint32_t Smash = 2;   // Blow
constexpr uint32_t Cut = 1;     // Slash

class TradeShopListPanelTest : public testing::ShopBuyTestFixture {
protected:
    void SetUp() override
    {
        ShopBuyTestFixture::SetUp();
        testing::AddBagItemRow(Medal, {{"name", "Medal"}, {"effect_value", "201"}});
        testing::AddBagItemRow(Zircon, {{"name", "Zircon"}, {"effect_value", "203"}, {"category", "Charges"}});
        testing::AddBagItemRow(Amber, {{"name", "Amber"}, {"effect_value", "211"}});
        testing::AddBagItemRow(Seed, {{"name", "Seed"}, {"type", "Seed"}});
        testing::AddBagItemRow(Gift, {{"name", "Gift"}, {"flags", "4"}});
        for (const auto& [id, attribute] : {std::pair{Club, "Blow"}, std::pair{Sword, "Slash"}, std::pair{Maul, "Blow"}}) {
            Master::AddWeaponRecord(testing::ReadRow<MasterWeapon>(
                {{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)}, {"attribute", attribute}}));
        }
        for (const auto& [id, attribute] : {std::pair{Smash, "Blow"}, std::pair{Cut, "Slash"}}) {
            Master::AddSkillRecord(testing::ReadRow<MasterSkill>(
                {{"id", std::to_string(id)}, {"name", "S" + std::to_string(id)}, {"weapon_attribute", attribute}}));
        }
    }
    // A trade row of tab 1 paid with need pieces of the currency.
    static void Trade(uint32_t id, uint32_t shopNo, const char* type, uint32_t article, uint32_t currency, int need,
                      int sort = 0)
    {
        AddRow(id, shopNo, type, article, 0, "None",
               {{"material_item_id_1", std::to_string(currency)}, {"material_num_1", std::to_string(need)},
                {"tab", "1"}, {"sort", std::to_string(sort)}});
    }
    TradeShopListPanel* Open(uint32_t currency)
    {
        engine::GameObject* object = root->AddTradeShopListPanel(currency, nullptr, std::nullopt);
        return object ? object->GetComponent<TradeShopListPanel>() : nullptr;
    }
    static std::vector<uint32_t> Listed(const TradeShopListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const TradeShopListCell* cell : panel.Cells()) {
            ids.push_back(cell->Shop()->Id());
        }
        return ids;
    }
    // What the type pull-down's caption reads.
    static std::string Caption(const TradeShopListPanel& panel)
    {
        const engine::GameObject* label = panel.TypePullDown()->GetGameObject().FindChild("Label");
        return label ? label->GetComponent<engine::UILabel>()->Text() : "<no caption>";
    }
    void Choose(TradeShopListPanel& panel, SystemText entry)
    {
        panel.TypePullDown()->SetValue(System(entry));
        Frames(2);
    }
};

// Blow lists the Blow weapons and skills the player does not own; an item only shows under All.
TEST_F(TradeShopListPanelTest, BlowListsOnlyUnownedBlowWeaponsAndSkills)
{
    Trade(1, 201, "Weapon", Club, Medal, 5);
    Trade(2, 201, "Weapon", Sword, Medal, 5);
    Trade(3, 201, "Weapon", Maul, Medal, 5);
    Trade(4, 201, "Skill", Smash, Medal, 5);
    Trade(5, 201, "Skill", Cut, Medal, 5);
    Trade(6, 201, "Item", Seed, Medal, 1);
    ASSERT_TRUE(player->AddWeapon(Maul));
    TradeShopListPanel* panel = Open(Medal);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsWeaponSkillShop());
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{1, 2, 4, 5, 6}));
    EXPECT_EQ(Caption(*panel), System(SystemText::All));
    Choose(*panel, SystemText::WeaponBlow);
    EXPECT_EQ(panel->TypePullDownValue(), 2);
    EXPECT_EQ(Caption(*panel), System(SystemText::WeaponBlow)) << "the pull-down shows the type it lists";
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{1, 4}));
    EXPECT_TRUE(WorldData::IsPauseShop());
    panel->Close();
    EXPECT_FALSE(WorldData::IsPauseShop());
}

// A traded weapon leaves the list; a traded item only changes the currency count shown.
TEST_F(TradeShopListPanelTest, ATradedWeaponLeavesAndATradedItemStays)
{
    Trade(1, 201, "Weapon", Club, Medal, 5);
    Trade(2, 201, "Item", Seed, Medal, 1);
    player->AddItem(Medal, 20);
    TradeShopListPanel* panel = Open(Medal);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->CurrencyLabel()), "Medal: 20");
    for (const uint32_t row : {2u, 1u}) {
        TradeShopListCell* cell = nullptr;
        for (TradeShopListCell* c : panel->Cells()) {
            cell = c->Shop()->Id() == row ? c : cell;
        }
        ASSERT_NE(cell, nullptr);
        cell->OnClick();
        auto* confirm = panel->ConfirmPanel() ? panel->ConfirmPanel()->GetComponent<ShopBuyConfirmPanel>() : nullptr;
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->Mode(), ShopBuyConfirmPanel::Modes::TradeShop);
        confirm->BuyButtonClick();
        Frames(2);
        confirm->CloseButtonClick();
        Frames(2);
    }
    EXPECT_EQ(player->CountItem(Medal), 14);
    EXPECT_EQ(Text(panel->CurrencyLabel()), "Medal: 14");
    EXPECT_TRUE(player->IsHaveWeapon(Club));
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{2})) << "the weapon left, the item stayed";
}

// Rows come by sort value, then by id; an item trade shop offers the types its items carry.
TEST_F(TradeShopListPanelTest, RowsComeBySortThenIdAndTheTypesFollowTheItems)
{
    Trade(12, 211, "Item", Seed, Amber, 1, 5);
    Trade(1, 211, "Item", Gift, Amber, 1, 6);
    Trade(10, 211, "Item", Gift, Amber, 1, 5);
    TradeShopListPanel* panel = Open(Amber);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsWeaponSkillShop());
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{10, 12, 1}));
    std::vector<std::string> labels;
    for (const auto& entry : panel->TypeEntries()) {
        labels.push_back(entry.first);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{ItemSortFlagsExt::GetLabelText(ItemSortFlags::All).value_or("?"),
                                                ItemSortFlagsExt::GetLabelText(ItemSortFlags::Seed).value_or("?"),
                                                ItemSortFlagsExt::GetLabelText(ItemSortFlags::Gift).value_or("?")}));
}

// An item trade shop that offers no item has no type to offer: its pull-down shows All, and every
// row is listed.
TEST_F(TradeShopListPanelTest, AnOfferWithoutItemsShowsAllInItsPullDown)
{
    Trade(1, 211, "Weapon", Club, Amber, 3);
    TradeShopListPanel* panel = Open(Amber);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->TypeEntries().empty());
    EXPECT_EQ(Caption(*panel), System(SystemText::All));
    EXPECT_EQ(panel->TypePullDownValue(), 0);
    EXPECT_EQ(Listed(*panel), (std::vector<uint32_t>{1}));
}

// The zircon shop has its own title and no guide; a row that takes no currency shows no article.
TEST_F(TradeShopListPanelTest, TheZirconShopsTitleAndARowWithoutCurrency)
{
    ASSERT_NE(player->Quests(), nullptr);
    player->Quests()->ListCompleted().emplace_back(99, DateTime(), 0, -1);
    Trade(1, 203, "Item", Seed, Zircon, 2);
    AddRow(2, 203, "Item", Gift, 0, "None", {{"tab", "1"}});
    TradeShopListPanel* panel = Open(Zircon);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(root->PanelCount(), 1) << "no shop guide over the list";
    ASSERT_NE(panel->CommonParts(), nullptr);
    const std::vector<TradeShopListCell*> cells = panel->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->Drawer()->Id(), Seed);
    EXPECT_EQ(Text(cells[0]->NeedCurrencyLabel()), "Zircon x2");
    EXPECT_EQ(cells[1]->Drawer()->Id(), 0u) << "no article without a currency";
    bool titled = false;
    for (const engine::UILabel* l : engine::Hierarchy::ComponentsInChildren<engine::UILabel>(*panel->CommonParts(), true)) {
        titled = titled || l->Text() == System(SystemText::TradeShopZircon);
    }
    EXPECT_TRUE(titled);
}

} // namespace
} // namespace kingdom::trade_shop_list_panel_test
