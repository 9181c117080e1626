// Tests of the enchant screen: the slot cells and unlock cell, the rows, the buttons by entry, equipping through the confirmation, the decision and revoke footer, shopping and unlocking during a transaction, releasing, a stored character's rules, the talk's child rule and the talk effect.
#include "ui/screens/characters/enchant/EnchantChangeListPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/EnchantData.h"
#include "economy/ItemLabel.h"
#include "economy/ShopData.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIWidget.h"
#include "talk/TalkEffect.h"
#include "testing/HudPlatesFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/enchant/EnchantChangeListCell.h"
#include "ui/screens/characters/enchant/EnchantEquipCell.h"
#include "ui/screens/characters/enchant/EnchantRemoveConfirmPanel.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemUseConfirmPanel.h"
#include "ui/screens/items_shops/shops/ShopBuyConfirmPanel.h"
#include "ui/screens/life_town/talk/TalkPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::enchant_change_list_panel_test {
namespace {

// Drives the enchant screen and checks both sides of its transaction: the working record that the
// panel shows, and the record and bag that the player really owns. Tests store a record first and
// open the screen afterwards, because the screen copies record and bag when it opens. Edits go
// through rows, confirmations and the footer and reach the player only with the decision, while a
// slot unlock is stored at once. A second fixture opens the same screen on the field, alone,
// during a talk and through a talk effect.
constexpr uint32_t Shard = 4911;
constexpr uint32_t Charm = 4913;
constexpr uint32_t SwiftSphere = 4952;
constexpr uint32_t PlainSphere = 4951;
constexpr uint32_t AdultSphere = 4953;
// The flux and the key take their ids from ItemLabel, because the screen finds these two in the
// bag by fixed id and not by their type.
constexpr uint32_t Flux = static_cast<uint32_t>(ItemLabel::EnchantSmelt);
constexpr uint32_t SlotKey = static_cast<uint32_t>(ItemLabel::EnchantAddLimit);
using Type = EnchantEquipCell::ButtonType;

// Numbers are passed as strings, the form in which the row parser gets every field here. A failed
// assertion leaves only this helper, so the caller goes on without the row.
void AddRow(uint32_t id, const char* name, const char* attribute, const char* type, const char* effect2, int flags = 0)
{
    const engine::JsonValue fields = {{"item_id", std::to_string(id)}, {"name", name},
                                      {"type", type},                  {"attribute", attribute},
                                      {"effect_value", "2"},           {"effect_value2", effect2},
                                      {"flags", std::to_string(flags)}};
    std::optional<MasterItem> row = MasterItem::FromJson(fields);
    ASSERT_TRUE(row) << fields.dump();
    Master::AddItemRecord(*row);
}

// The limit is the number of unlocked slots. Each entry pairs an item stack with a flag that is
// true when the player lent it, and that flag decides between giving a sphere back and releasing
// it.
EnchantData Record(uint8_t limit, std::vector<EnchantData::EquipData> entries)
{
    EnchantData record(limit);
    record.SetEquips(std::move(entries));
    return record;
}

class EnchantChangeListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15165);
        // The table is shared by all tests, so it is reset before the rows go in. A reset after
        // AddRow would drop them again.
        Master::Initialize();
        // The 1.5 is what a row later shows as the gain of one more piece, "+1.5".
        AddRow(Shard, "Swift Shard", "Enchant", "BoostAgility", "1.5");
        AddRow(Charm, "Guard Charm", "Enchant", "Defense", "0");
        // The second effect value names the enchant this sphere is made from: 4911 is Shard. That
        // link is why a full stack of shards can be smelted, and why the result is this sphere.
        AddRow(SwiftSphere, "Swift Sphere", "Sphere", "BoostAgility", "4911");
        AddRow(PlainSphere, "Spirit Sphere", "Sphere", "BoostSpirit", "0");
        // This is the one row with flags set. The stored character accepts it and refuses
        // PlainSphere, which has none.
        AddRow(AdultSphere, "Grown Sphere", "Sphere", "BoostStrength", "0", 256);
        AddRow(Flux, "Smelting Flux", "Bag", "Memo", "0");
        AddRow(SlotKey, "Slot Key", "Bag", "Memo", "0");
        // Texts may have been cached by an earlier test, so the cache is emptied once the new rows
        // are in place.
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // The rows added above must not reach the next test, which may count on the plain table.
        Master::Initialize();
        UiFixture::TearDown();
    }
    EnchantChangeListPanel* Open(AnimalData* target, int32_t slotNo = 0)
    {
        // A null target together with a slot number opens the screen for a stored character. The
        // callback counts closings, so a test can tell a screen that closed properly from one that
        // was never set up.
        engine::GameObject* object = root->AddEnchantChangeListPanel(target, slotNo, [this] { ++closed; });
        EnchantChangeListPanel* panel = object ? object->GetComponent<EnchantChangeListPanel>() : nullptr;
        Frames(2);
        return panel;
    }
    // A record equal to the one already stored is refused by its owner, so each call has to bring
    // a real change or the assertion fails.
    void Store(const EnchantData& record) { ASSERT_TRUE(player->SetEnchant(&record)); }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // An unbound label yields a marker and not an empty string. Text() gives an empty string for a
    // missing text, so the two cannot match by accident.
    static std::string LabelText(const engine::UILabel* label) { return label ? label->PlainText() : "<unbound>"; }
    static bool Enabled(FooterButton* b)
    {
        // A missing footer button reads as disabled, so a check for true also proves that the
        // button is bound.
        const engine::UIButton* button = b ? b->GetGameObject().GetComponent<engine::UIButton>() : nullptr;
        return button && button->IsEnabled();
    }
    static bool Shown(FooterButton* b) { return b && b->GetGameObject().ActiveSelf(); }
    // The visible row of the grid showing that item.
    EnchantChangeListCell* Row(EnchantChangeListPanel* panel, uint32_t id) const
    {
        // Searches the cells the grid has built, not the panel's row data, so a result proves that
        // the item is on display. Inactive cells are passed over because they show nothing,
        // whatever item they hold.
        for (engine::GameObject* node : panel->Grid()->GetGameObject().Children()) {
            auto* cell = node->GetComponent<EnchantChangeListCell>();
            if (cell && node->ActiveSelf() && cell->Item().id == id) {
                return cell;
            }
        }
        return nullptr;
    }
    ItemUseConfirmPanel* Confirm() const
    {
        // The last panel found is the newest one. A closed panel can still be found for a while,
        // so it has to count as no confirmation.
        const auto open = root->FindPanels<ItemUseConfirmPanel>();
        return open.empty() || open.back()->IsClosed() ? nullptr : open.back();
    }
    // Taps a bag row and accepts the confirmation it opens.
    void EquipFromRow(EnchantChangeListPanel* panel, uint32_t id)
    {
        EnchantChangeListCell* row = Row(panel, id);
        ASSERT_NE(row, nullptr) << id;
        // The tap goes to the row's own button, so the link from the cell to the panel is
        // exercised too. Tests that call SelectCell directly skip that link.
        ASSERT_TRUE(testing::UiHelper::TapObject(row->Button()->GetGameObject()));
        ItemUseConfirmPanel* confirm = Confirm();
        ASSERT_NE(confirm, nullptr);
        confirm->UseButtonClick();
        Frames(1);
    }

    HumanData* player = nullptr;
    int closed = 0;
};

TEST_F(EnchantChangeListPanelTest, CellsShowTheUnlockedSlotsTheUnlockOfferAndHideTheRest)
{
    // With a limit of 3 the five cells split into three kinds: 0 to 2 are empty slots, 3 offers
    // the unlock and 4 stays hidden.
    Store(Record(3, {}));
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsClosed());
    EXPECT_EQ(LabelText(panel->MessageLabel()), Text(SystemText::EnchantChangeListMessage));
    for (int i = 0; i < 3; ++i) {
        EnchantEquipCell* cell = panel->EquipCell(i);
        EXPECT_TRUE(cell->Active()) << i;
        EXPECT_FALSE(cell->IsAddLimit()) << i;
        // An empty slot is still active and says that nothing is equipped, which sets it apart
        // from a hidden cell.
        EXPECT_EQ(LabelText(cell->InfoDrawer()->EnchantNameLabel()), Text(SystemText::EquipNone)) << i;
        EXPECT_FALSE(cell->Button()->GetGameObject().ActiveSelf()) << "an empty slot has no button";
    }
    EnchantEquipCell* unlock = panel->EquipCell(3);
    EXPECT_TRUE(unlock->IsAddLimit());
    EXPECT_EQ(unlock->buttonType(), Type::AddLimit);
    EXPECT_EQ(LabelText(unlock->MessageLabel()), Text(SystemText::EnchantAddLimitTips));
    EXPECT_EQ(LabelText(unlock->ButtonLabel()), Text(SystemText::Add));
    EXPECT_EQ(unlock->PressedSprite(), "button_on");
    EXPECT_FALSE(panel->EquipCell(4)->Active());
    EXPECT_FALSE(panel->EquipCell(4)->Button()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(panel->BackFooterButton()));
    EXPECT_FALSE(Shown(panel->RevokeFooterButton()));
    // Nothing has been edited, so there is nothing to decide. Back is shown and Undo is not, as
    // the two share one place.
    EXPECT_FALSE(Enabled(panel->DecisionFooterButton()));
    panel->BackFooterButton()->GetGameObject().GetComponent<engine::UIButton>()->Click();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);

    // With all five slots unlocked no cell is left over for the offer, which otherwise sits right
    // after the last unlocked slot.
    Store(Record(5, {}));
    panel = Open(player);
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(panel->EquipCell(i)->Active()) << i;
        EXPECT_FALSE(panel->EquipCell(i)->IsAddLimit()) << "five slots leave no unlock cell";
    }
}

TEST_F(EnchantChangeListPanelTest, EntriesFillTheFirstCellsAndTheirButtonFollowsTheEntry)
{
    // Item 4999 has no row: its entry is skipped and the entries after it move up.
    Store(Record(5, {{ItemData(4999, 1), true},
                     {ItemData(Shard, 11), true},
                     {ItemData(Shard, 10), true},
                     {ItemData(PlainSphere, 1), true},
                     {ItemData(Charm, 1), false}}));
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    const EnchantData* record = panel->Enchant();
    ASSERT_NE(record, nullptr);
    std::vector<std::pair<int32_t, Type>> seen;
    for (int i = 0; i < 5; ++i) {
        EnchantEquipCell* cell = panel->EquipCell(i);
        // Index() is the position in the record, not the number of the cell. The skipped entry 0
        // makes them differ: cell 0 holds entry 1, cell 3 holds entry 4, and an action on a cell
        // has to use the entry's number.
        seen.emplace_back(cell->Index(), cell->buttonType());
    }
    // Eleven pieces make a full stack of shards and SwiftSphere exists for them, so both
    // conditions for smelting hold. One piece less, in the next cell, takes the offer away.
    EXPECT_EQ(seen[0], std::make_pair(1, Type::Smelt)) << "a lent full stack with a sphere smelts";
    EXPECT_EQ(seen[1], std::make_pair(2, Type::Release)) << "a stack of 10 can only be released";
    EXPECT_EQ(seen[2], std::make_pair(3, Type::Remove)) << "a lent sphere goes back";
    // Only the lent flag is false here. The charm came with the character, so it cannot go back
    // into the player's bag.
    EXPECT_EQ(seen[3], std::make_pair(4, Type::Release)) << "what the player did not lend is released";
    EXPECT_EQ(seen[4].second, Type::None) << "the empty cell after them";
    EXPECT_EQ(LabelText(panel->EquipCell(0)->ButtonLabel()), Text(SystemText::Smelt));
    EXPECT_EQ(panel->EquipCell(0)->PressedSprite(), "button_green2_on");
    EXPECT_EQ(LabelText(panel->EquipCell(1)->ButtonLabel()), Text(SystemText::Release));
}

TEST_F(EnchantChangeListPanelTest, RowsAreTheBagsEnchantsAndSpheresByIdDimmedWhenTheyDoNotFit)
{
    Store(Record(3, {{ItemData(Shard, 2), true}}));
    // The sphere goes into the bag before the shard, so the expected order, 4911 before 4951, can
    // only come from sorting by id.
    player->AddItem(PlainSphere, 2);
    player->AddItem(Shard, 4);
    player->AddItem(Flux, 1);
    player->AddItem(SlotKey, 1);
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    std::vector<uint32_t> ids;
    for (const ItemData& item : panel->Rows()) {
        ids.push_back(item.id);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{Shard, PlainSphere})) << "material and unlockers are no rows";
    EnchantChangeListCell* shard = Row(panel, Shard);
    ASSERT_NE(shard, nullptr);
    EXPECT_TRUE(shard->EquippedMark()->ActiveSelf());
    // The row counts the 4 pieces in the bag. The 2 already equipped show only through the mark.
    EXPECT_EQ(LabelText(shard->NumLabel()), "4 pcs.");
    EXPECT_TRUE(shard->IncreaseLabel()->GetGameObject().ActiveSelf());
    EXPECT_NE(LabelText(shard->IncreaseLabel()).find("+1.5"), std::string::npos) << LabelText(shard->IncreaseLabel());
    EnchantChangeListCell* sphere = Row(panel, PlainSphere);
    ASSERT_NE(sphere, nullptr);
    EXPECT_FALSE(sphere->EquippedMark()->ActiveSelf());
    // The plain sphere is not equipped and has 0 as its second effect value, so there is no gain
    // to show.
    EXPECT_FALSE(sphere->IncreaseLabel()->GetGameObject().ActiveSelf());
    EXPECT_EQ(sphere->NameLabel()->Color(), AbstractRoot::EnchantSphereColor);
    EXPECT_EQ(shard->NameLabel()->Color(), AbstractRoot::DefaultTextColor);
    // Two of the three slots are free and the player may wear this sphere, so the row is not
    // dimmed.
    EXPECT_FLOAT_EQ(sphere->SemiTransWidgets()->Alpha(), 1.0f);
}

TEST_F(EnchantChangeListPanelTest, EquippingCommitsThroughTheDecisionAndRevokeTakesItBack)
{
    Store(Record(2, {}));
    player->AddItem(Shard, 3);
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    EquipFromRow(panel, Shard);
    // This is the working record. The player's own record and bag stay untouched until the
    // decision.
    EXPECT_EQ(panel->Enchant()->CountEquip(), 1);
    EXPECT_FALSE(Shown(panel->BackFooterButton())) << "pending edits hide the way out";
    EXPECT_TRUE(Shown(panel->RevokeFooterButton()));
    EXPECT_TRUE(Enabled(panel->DecisionFooterButton()));

    // The same enchant again asks to stack it.
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(panel, Shard)->Button()->GetGameObject()));
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(LabelText(Confirm()->WarningLabel()), Text(SystemText::EnchantAddConfirm));
    // Closing the question without using the item must leave the first, still pending, equip
    // alone.
    Confirm()->CloseButtonClick();
    Frames(1);

    // The revoke drops every pending edit at once, and Back returns because nothing is pending any
    // more.
    panel->revokeButtonClick();
    EXPECT_EQ(panel->Enchant()->CountEquip(), 0);
    EXPECT_TRUE(Shown(panel->BackFooterButton()));

    EquipFromRow(panel, Shard);
    panel->decisionButtonClick();
    // The decision asks first, and only Yes commits. After it the real bag holds 3 - 1 = 2 shards
    // and the stored record one entry with a single piece.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    Frames(1);
    EXPECT_FALSE(panel->IsClosed()) << "the screen stays open after the commit";
    EXPECT_EQ(player->CountItem(Shard), 2);
    ASSERT_EQ(player->Enchant()->CountEquip(), 1);
    EXPECT_EQ(player->Enchant()->GetEquip(0)->Item, ItemData(Shard, 1));
    EXPECT_TRUE(Shown(panel->BackFooterButton()));
    // The commit takes both pictures afresh, so the edit just stored no longer counts as pending.
    EXPECT_FALSE(Enabled(panel->DecisionFooterButton()));
}

// The footer's words: Back and OK with no edit; once a shard is put in, Undo in Back's place.
TEST_F(EnchantChangeListPanelTest, TheFooterReadsBackOKAndUndoOnceAnEditIsPending)
{
    Store(Record(2, {}));
    // One shard is enough here, because the wording depends only on whether an edit is pending.
    player->AddItem(Shard, 1);
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Shown(panel->BackFooterButton()));
    EXPECT_EQ(LabelText(panel->BackFooterButton()->Label()), "Back");
    EXPECT_EQ(LabelText(panel->DecisionFooterButton()->Label()), "OK");
    EquipFromRow(panel, Shard);
    ASSERT_TRUE(Shown(panel->RevokeFooterButton()));
    EXPECT_EQ(LabelText(panel->RevokeFooterButton()->Label()), "Undo");
    EXPECT_EQ(LabelText(panel->DecisionFooterButton()->Label()), "OK");
}

TEST_F(EnchantChangeListPanelTest, TappingARowRefusesWhatCannotBeEquipped)
{
    Store(Record(1, {{ItemData(Charm, 1), true}}));
    player->AddItem(Charm, 1);
    player->AddItem(PlainSphere, 1);
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    // The only slot is taken, but an item that is already equipped is judged by its stack first.
    // The charm therefore gets the message about the full stack and not the unlock offer.
    panel->SelectCell(ItemData(Charm, 1));
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(LabelText(Confirm()->WarningLabel()), Text(SystemText::EnchantAddLimitError)) << "a full stack of 1";
    EXPECT_FALSE(Confirm()->UseButton()->GetGameObject().ActiveSelf());
    Confirm()->CloseButtonClick();
    Frames(1);
    // Full slots lead to the unlock offer, which sends a player without a key to the shop.
    panel->SelectCell(ItemData(PlainSphere, 1));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // The message takes the key's name from the item row, so finding "Slot Key" proves that the
    // alert is about the key.
    EXPECT_NE(alert->MessageText().find("Slot Key"), std::string::npos) << alert->MessageText();
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
}

TEST_F(EnchantChangeListPanelTest, BuyingAndUsingAKeyDuringATransactionKeepsThePendingEdits)
{
    // The shop needs an article that hands out the key, or there would be no purchase panel to
    // open.
    Master::AddShopRecord(testing::ReadRow<MasterShop>({{"id", "11801"},
                                                        {"shop_no", std::to_string(ShopData::EnchantAddLimitChargesShopId)},
                                                        {"article_type", "Item"},
                                                        {"article_id", std::to_string(SlotKey)},
                                                        {"num", "1"},
                                                        {"price", "30"},
                                                        {"currency", "Gem"}}));
    Store(Record(1, {}));
    player->AddItem(Charm, 1);
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    panel->addLimitShopButtonClick();
    const auto shops = root->FindPanels<ShopBuyConfirmPanel>();
    ASSERT_FALSE(shops.empty());
    // No purchase is made. The key is put into the real bag by hand, and closing the shop makes
    // the panel carry the gain over into its own pictures.
    player->AddItem(SlotKey, 1); // what the purchase hands over
    shops.back()->Close();
    EXPECT_EQ(panel->Control()->CountItem(SlotKey), 1);
    // The key is added to the old and the new picture alike, so comparing them finds no difference
    // and the decision stays disabled.
    EXPECT_FALSE(panel->Control()->IsUpdate()) << "a purchase is no pending edit";
    EXPECT_FALSE(Enabled(panel->DecisionFooterButton()));
    EXPECT_TRUE(Shown(panel->BackFooterButton()));

    EquipFromRow(panel, Charm);
    ASSERT_TRUE(panel->Control()->IsUpdate());

    // The limit is 1, so cell 1 is the unlock cell.
    panel->SelectAddLimit(panel->EquipCell(1));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Use));
    Frames(1);
    EXPECT_EQ(player->CountItem(SlotKey), 0);
    // The unlock does not wait for the decision: key and limit change in the player's data at
    // once. The working record gets the same raise, 1 + 1 = 2, while its pending charm stays
    // unsaved.
    EXPECT_EQ(player->Enchant()->LimitEquip(), 2);
    EXPECT_EQ(panel->Enchant()->LimitEquip(), 2);
    EXPECT_EQ(panel->Enchant()->CountEquip(), 1) << "the pending equip stays";
    EXPECT_TRUE(panel->EquipCell(1)->Active());
    EXPECT_FALSE(panel->EquipCell(1)->IsAddLimit());
    // The offer moves on by one cell with the new limit, from cell 1 to cell 2.
    EXPECT_TRUE(panel->EquipCell(2)->IsAddLimit());
    EXPECT_TRUE(Enabled(panel->DecisionFooterButton()));
}

TEST_F(EnchantChangeListPanelTest, SmeltingAndReleasingGoThroughTheirConfirmations)
{
    Store(Record(2, {{ItemData(Shard, 11), true}, {ItemData(Charm, 1), true}}));
    EnchantChangeListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    panel->SelectSmelt(panel->EquipCell(0));
    // The panel remembers which stack is to be smelted even though the flux is missing, so the
    // choice is set before the material is checked.
    EXPECT_EQ(panel->SmeltItem(), ItemData(Shard, 11));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr) << "no flux: the sphere shop is offered";
    EXPECT_EQ(alert->MessageText(), "You have no Smelting Flux.");
    EXPECT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    Frames(1);

    player->AddItem(Flux, 1);
    // The control copied the bag when the screen opened and does not see what the player gains
    // later. The flux therefore has to be added on both sides.
    panel->Control()->AddItem(Flux, 1);
    panel->SelectSmelt(panel->EquipCell(0));
    ASSERT_NE(Confirm(), nullptr);
    // The confirmation is about the material to be spent, not about the shards that are smelted.
    EXPECT_EQ(Confirm()->Item(), ItemData(Flux, 1));
    Confirm()->UseButtonClick();
    Frames(1);
    // The whole stack of 11 shards becomes a single sphere in the same entry. It is still lent, so
    // the button turns from smelting to removing.
    EXPECT_EQ(panel->Enchant()->GetEquip(0)->Item, ItemData(SwiftSphere, 1));
    EXPECT_EQ(panel->EquipCell(0)->buttonType(), Type::Remove);

    panel->SelectRelease(panel->EquipCell(1));
    const auto confirms = root->FindPanels<EnchantRemoveConfirmPanel>();
    ASSERT_FALSE(confirms.empty());
    EXPECT_EQ(confirms.back()->RemoveItem(), ItemData(Charm, 1));
    confirms.back()->DecisionButtonClick();
    Frames(1);
    // Two entries less the released charm leave one, the new sphere.
    EXPECT_EQ(panel->Enchant()->CountEquip(), 1);
    // This commits directly, without the question that decisionButtonClick asks.
    panel->decisionButton();
    // The flux stack is gone from the working bag altogether, so the commit has to notice a
    // missing stack and not just a smaller count.
    EXPECT_EQ(player->CountItem(Flux), 0);
    EXPECT_EQ(player->CountItem(Charm), 0) << "a released entry is lost";
    EXPECT_EQ(player->Enchant()->GetEquip(0)->Item, ItemData(SwiftSphere, 1));
}

TEST_F(EnchantChangeListPanelTest, AStoredCharacterTakesOnlyAdultItemsAndReleasesWhatItBrought)
{
    const std::shared_ptr<SaveInfo>& info = WorldData::SaveData();
    ASSERT_NE(info, nullptr);
    info->AddSlotPC(1, player->CreateSlotPC());
    // The slot gets a record of its own. Its sphere is marked as not lent, so it belongs to the
    // stored character.
    const EnchantData brought = Record(3, {{ItemData(PlainSphere, 1), false}});
    info->SetSlotEnchant(1, &brought);
    player->AddItem(PlainSphere, 1);
    player->AddItem(AdultSphere, 1);
    EnchantChangeListPanel* panel = Open(nullptr, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->EquipCell(0)->buttonType(), Type::Release) << "an unlent sphere can only be released";
    // Both spheres are in the bag and slots are free, so only the rows' flags can make the
    // difference.
    EXPECT_FALSE(panel->IsCanEquipItem(PlainSphere));
    EXPECT_TRUE(panel->IsCanEquipItem(AdultSphere));
    // A row that does not fit is shown at half alpha but can still be chosen. The confirmation
    // then gives the reason for the refusal.
    EXPECT_FLOAT_EQ(Row(panel, PlainSphere)->SemiTransWidgets()->Alpha(), 0.5f);
    panel->SelectCell(ItemData(PlainSphere, 1));
    ASSERT_NE(Confirm(), nullptr);
    EXPECT_EQ(LabelText(Confirm()->WarningLabel()), Text(SystemText::EnchantNotEquipError));
}

TEST_F(EnchantChangeListPanelTest, ALayoutWithoutItsCellsClosesAtOnce)
{
    // The panel is created without the usual opener, so that a cell can be taken out before
    // Initialize looks for it.
    engine::GameObject* object = root->AddPanel("EnchantChangeListPanel", true);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<EnchantChangeListPanel>();
    ASSERT_NE(panel, nullptr);
    // The removal has to happen at once. A delayed one would leave the cell in place for
    // Initialize to find.
    engine::DestroyImmediate(object->FindChild("EquipCells/cell_4"));
    panel->Initialize(player, 0, [this] { ++closed; });
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 0) << "nothing was set up, not even the close callback";
}

// On the field the screen opened during a talk becomes the talk's child; the talk's effect opens it
// for the listener of a player holding the enchant-change item.
class EnchantByTalkTest : public testing::HudPlatesFixture {
protected:
    void SetUp() override
    {
        HudPlatesFixture::SetUp();
        AddRow(Wand, "Enchant Wand", "Bag", "Memo", "0");
        // Both people must stand on the field before a talk can start between them, so each is
        // shown and a frame passes.
        Show(*player);
        partner = Citizen("Bea");
        Show(*partner, {1, 0, 0});
        Frames(1);
    }
    void TearDown() override
    {
        HudPlatesFixture::TearDown();
        Master::Initialize();
    }
    TalkPanel* Talk()
    {
        // The talk is opened by one call and fetched by another, so the result is null if no talk
        // came up.
        area->AddTalkPanel(player, partner.get());
        return area->GetTalkPanel();
    }
    static constexpr uint32_t Wand = static_cast<uint32_t>(ItemLabel::EnchantChange);
    static constexpr int32_t EnchantChangeEffect = 111;
    std::shared_ptr<HumanData> partner;
};

TEST_F(EnchantByTalkTest, DuringATalkTheScreenIsItsChildAndReturnsToIt)
{
    int callerClosed = 0;
    // The same call is made once without and once with a talk, and the shared counter shows which
    // of the two ran the caller's callback.
    engine::GameObject* alone = area->AddEnchantChangeListPanel(partner.get(), 0, [&] { ++callerClosed; });
    ASSERT_NE(alone, nullptr);
    alone->GetComponent<EnchantChangeListPanel>()->Close();
    EXPECT_EQ(callerClosed, 1) << "without a talk the caller's callback runs";

    TalkPanel* talk = Talk();
    ASSERT_NE(talk, nullptr);
    engine::GameObject* child = area->AddEnchantChangeListPanel(partner.get(), 0, [&] { ++callerClosed; });
    ASSERT_NE(child, nullptr);
    // The talk itself holds the screen as its child, which is how the close finds its way back to
    // the talk.
    EXPECT_EQ(talk->ChildPanel(), child);
    child->GetComponent<EnchantChangeListPanel>()->Close();
    EXPECT_EQ(talk->ChildPanel(), nullptr);
    EXPECT_EQ(callerClosed, 1) << "the close returns to the talk instead";
}

TEST_F(EnchantByTalkTest, TheTalkEffectOpensTheListenersScreenAndSpendsOneItem)
{
    // Two wands are given, so that spending one can be told from losing the whole stack.
    ASSERT_GT(player->AddItem(Wand, 2), 0);
    TalkEffect::Execute(EnchantChangeEffect, player, partner.get(), 0);
    EXPECT_TRUE(root->FindPanels<EnchantChangeListPanel>().empty()) << "nothing without the item in hand";
    EXPECT_EQ(player->CountItem(Wand), 2);

    // Owning the wand is not enough for the effect, it must be in the hand. The same call is
    // repeated with only that changed.
    ASSERT_TRUE(player->SetHandItem(Wand, false));
    TalkEffect::Execute(EnchantChangeEffect, player, partner.get(), 0);
    const auto open = root->FindPanels<EnchantChangeListPanel>();
    ASSERT_EQ(open.size(), 1u);
    // The screen belongs to the listener, although it is the player who holds the item and pays
    // for it.
    EXPECT_EQ(open.front()->Target(), partner.get());
    EXPECT_EQ(open.front()->SlotNo(), 0);
    EXPECT_EQ(player->CountItem(Wand), 1) << "spent even before anything is edited";
}

} // namespace
} // namespace kingdom::enchant_change_list_panel_test
