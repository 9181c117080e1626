// Tests of the item bag: taking stacks into the hand and back, what each tab lists, the interior mode, the equipment list and its removal, putting the hand item down, and how closing ends the bag.
#include "ui/screens/items_shops/items/ItemBagPanel.h"

#include <string>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/DropData.h"
#include "field/InteriorModeController.h"
#include "field/actors/Human.h"
#include "master/Master.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenPosition.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "testing/AreaRootFixture.h"
#include "testing/CreatureActors.h"
#include "testing/MasterRows.h"
#include "testing/SoundProbe.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/items_shops/items/BagCostumeList.h"
#include "ui/screens/items_shops/items/BagCostumeListCell.h"
#include "ui/screens/items_shops/items/EquipItemListPanel.h"
#include "ui/screens/items_shops/items/HandItemDrawer.h"
#include "ui/screens/items_shops/items/ItemListCell.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_bag_panel_test {
namespace {

// Gives the player a bag of made-up stacks, opens the real bag panel over them and drives it by
// taps on its rows and buttons, or now and then by calling its handlers directly. The results are
// read back from the player's data, the panel's rows and the world's drops. Master rows, the
// interior mode and the class state of the bag and its costume list outlive a single panel, so the
// fixture resets them around each test. An opening goes through Open, which points bag at the
// newest panel for the other helpers to read.
constexpr uint32_t Bread = 7701;   // a lunch
constexpr uint32_t Apple = 7702;
constexpr uint32_t Chair = 7703;   // an interior item
constexpr uint32_t Coat = 7704;    // a costume
constexpr uint32_t Licence = 7705; // a knight's licence costume
constexpr uint32_t Glasses = 7706;
constexpr uint32_t Cape = 7707;    // shoulder
constexpr uint32_t Hat = 7708;
constexpr uint32_t Belt = 7709;
constexpr uint32_t Bait = 7710;
constexpr uint32_t Boots = 7711;   // move speed
constexpr uint32_t Tonic = 7712;   // fatigue recovery
constexpr uint32_t Herb = 7713;    // priced: put down without a question

// Helpers that read rows or the drawer go through bag, so Open must have succeeded before they are
// used.
class ItemBagPanelTest : public testing::AreaRootFixture {
protected:
    // The order matters: the item table is emptied and refilled before the player receives stacks,
    // because those stacks refer to rows by id. The actor is shown before the bag opens, so that
    // field actions such as eating and putting down have someone to perform them.
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        Master::Initialize();
        CostumeData::ResetResource();
        // What the bag remembers between openings is static, so a filter left by an earlier test
        // would change which rows this one sees.
        ItemBagPanel::ResetClassState();
        BagCostumeList::ResetClassState();
        testing::AddBagItemRow(Bread, {{"type", "Food"}, {"name", "Bread"}, {"flags", "8"}});
        testing::AddBagItemRow(Apple, {{"type", "Food"}, {"name", "Apple"}});
        testing::AddBagItemRow(Chair, {{"type", "Interior"}, {"name", "Chair"}});
        // A costume item finds its costume through effect_value: Coat carries 60, so the costume
        // row with id 60 has to exist as well, and it is added below.
        const auto costume = [](uint32_t id, uint32_t row, const char* name) {
            testing::AddBagItemRow(id, {{"type", "Costume"}, {"name", name}, {"effect_value", std::to_string(row)},
                                        {"effect_value2", std::to_string(row)}, {"flags", "256"}});
        };
        costume(Coat, 60, "Coat");
        costume(Licence, 64, "Knight Licence");
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(64, "AdultMale", "Knight", 32);
        // Adds both halves of an accessory: the accessory row, which holds the place where it is
        // worn, and the item that points to it by effect_value. Glasses 7706 carries 21, and row
        // 21 says "Glass".
        const auto accessory = [](uint32_t id, uint32_t row, const char* type) {
            testing::AddAccessoryRow(row, type);
            testing::AddBagItemRow(id, {{"type", "Accessory"}, {"effect_value", std::to_string(row)}});
        };
        accessory(Glasses, 21, "Glass");
        accessory(Cape, 22, "Shoulder");
        accessory(Hat, 23, "Head");
        accessory(Belt, 24, "Hip");
        testing::AddBagItemRow(Bait, {{"type", "FishingBait"}});
        testing::AddBagItemRow(Boots, {{"type", "MoveSpeed"}});
        testing::AddBagItemRow(Tonic, {{"type", "FatigueRecovery"}, {"effect_value", "10"}});
        // The price makes the difference from Apple, whose row has none: the herb is put down at
        // once, while the apple brings up a question.
        testing::AddBagItemRow(Herb, {{"type", "Plant"}, {"name", "Herb"}, {"price", "10"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        actor = testing::ShowActor<Human>(*player, {0, 0, 0});
        // Two of each, so that eating or putting down one leaves a stack of 1 whose row, count and
        // place in the hand can still be checked.
        for (uint32_t id : {Bread, Apple, Chair, Coat, Glasses, Hat}) {
            ASSERT_GT(player->AddItem(id, 2), 0) << id;
        }
        area->AddMainPanel();
    }
    // Also runs when SetUp stopped at a failed assertion, which is why the actor may still be null
    // here.
    void TearDown() override
    {
        // The actor goes before the kingdom it shows.
        if (actor) {
            engine::DestroyImmediate(&actor->GetGameObject());
        }
        // A test that stops at a failed assertion while in interior mode never reaches its own
        // switch back, so the mode is turned off here for the next one.
        InteriorModeController::SetVirtualMode(false);
        ItemBagPanel::ResetClassState();
        BagCostumeList::ResetClassState();
        Master::Initialize();
        AreaRootFixture::TearDown();
    }
    // Replaces bag with the new panel, or with null when the root gives no object; callers assert
    // on the result before going on. The single frame lets the new panel run once before its rows
    // are read.
    ItemBagPanel* Open(bool costumeTab = false, bool allClose = false, AbstractPanel::CloseDelegate close = nullptr)
    {
        engine::GameObject* object = root->AddItemBagPanel(costumeTab, allClose, std::move(close));
        bag = object ? object->GetComponent<ItemBagPanel>() : nullptr;
        Frames(1);
        return bag;
    }
    // Ids in the order of the cells, so a test can compare the whole list as well as look for one
    // item.
    std::vector<uint32_t> ItemsTab() const
    {
        std::vector<uint32_t> ids;
        for (ItemListCell* cell : bag->Cells()) {
            ids.push_back(cell->Item().Id());
        }
        return ids;
    }
    // Searches the current cells on each call; tests ask again after a tap instead of relying on
    // an earlier cell pointer. The first match wins, and null means that the stack is not listed.
    ItemListCell* Row(uint32_t id) const
    {
        for (ItemListCell* cell : bag->Cells()) {
            if (cell->Item().Id() == id) {
                return cell;
            }
        }
        return nullptr;
    }
    static std::vector<uint32_t> Ids(const std::vector<ItemData>& list)
    {
        std::vector<uint32_t> ids;
        for (const ItemData& item : list) {
            ids.push_back(item.Id());
        }
        return ids;
    }
    static bool Has(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    // What the row of that stack reads as its count; "(no row)" without one.
    std::string RowCount(uint32_t id) const
    {
        ItemListCell* cell = Row(id);
        engine::GameObject* count = cell ? cell->GetGameObject().FindChild("Count") : nullptr;
        // A row without a "Count" child reads the same as a missing row, so a comparison with a
        // number fails in both cases without a null access.
        return count ? count->GetComponent<engine::UILabel>()->Text() : "(no row)";
    }
    // Takes the stack into the hand by its row and taps the item panel's put button.
    void TakeAndPut(uint32_t id)
    {
        ASSERT_TRUE(testing::UiHelper::TapObject(Row(id)->GetGameObject()));
        ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(bag->HandDrawer()->GetGameObject()) + "/Buttons/PutButton"));
    }
    // Counts only the area the player is in now. Tests compare it with a value taken beforehand,
    // so drops that already lie there do not matter.
    size_t Drops() const { return WorldData::DropData()->ListNormal(player->NowArea()).size(); }

    HumanData* player = nullptr;
    Human* actor = nullptr;
    // Still points to the panel after it closes, which lets tests ask IsClosed; the next Open
    // overwrites it.
    ItemBagPanel* bag = nullptr;
};

TEST_F(ItemBagPanelTest, ATapTakesAStackIntoTheHandTheSameTapPutsItBackAndAnotherReplacesIt)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld()) << "the bag pauses the world";
    ItemListCell* bread = Row(Bread);
    ASSERT_NE(bread, nullptr);
    // Created after the opening, so the counts below start from the first tap.
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(bread->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_bagtakeout"), 1u);
    EXPECT_EQ(player->HandItem().Id(), Bread);
    EXPECT_EQ(bag->HandDrawer()->Item().Id(), Bread) << "the item panel shows the hand item";
    EXPECT_TRUE(bag->SelectItemPanel()->GetGameObject().ActiveSelf());

    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_bagputaway"), 1u);
    EXPECT_FALSE(player->HandItem().IsExist());

    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Apple)->GetGameObject()));
    EXPECT_EQ(player->HandItem().Id(), Apple);
    // The count runs over the whole test: bread, bread again after it was put back, then apple
    // make 3. Replacing the bread by the apple needs no put-back tap in between.
    EXPECT_EQ(sounds.Count("se_bagtakeout"), 3u);
    EXPECT_EQ(player->CountItem(Bread), 2) << "holding takes nothing out of the bag";

    bag->CloseButtonClick();
    EXPECT_EQ(sounds.Count("se_bag"), 1u);
    EXPECT_EQ(player->HandItem().Id(), Apple) << "the bag closes with the apple in the hand";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(ItemBagPanelTest, CostumesAndWornPlaceAccessoriesAreListedOnlyOnTheCostumeTab)
{
    ASSERT_NE(Open(true), nullptr);
    // The item cells are filled even though the bag opened on the costume tab, so both lists can
    // be checked from one opening.
    const std::vector<uint32_t> items = ItemsTab();
    EXPECT_TRUE(Has(items, Bread));
    EXPECT_TRUE(Has(items, Chair));
    for (uint32_t id : {Coat, Glasses, Hat}) {
        EXPECT_FALSE(Has(items, id)) << id;
    }
    BagCostumeList* costumes = bag->CostumeList();
    ASSERT_NE(costumes, nullptr);
    EXPECT_TRUE(bag->isBagCostumeListActive()) << "opened on the costume tab";
    ASSERT_TRUE(costumes->InitFlag());
    const std::vector<uint32_t> worn = Ids(costumes->List());
    // Two pieces of each were added, yet the size is 3: the list has one entry per stack, not per
    // piece.
    EXPECT_EQ(worn.size(), 3u);
    for (uint32_t id : {Coat, Glasses, Hat}) {
        EXPECT_TRUE(Has(worn, id)) << id;
    }
}

TEST_F(ItemBagPanelTest, TheCostumeTabsRowsNameTheirItemAndATapOnOneTakesItIntoTheHand)
{
    ASSERT_NE(Open(true), nullptr);
    engine::GameObject* grid = bag->CostumeList()->GetGameObject().FindChild("ScrollObject/Scroll/Grid");
    ASSERT_NE(grid, nullptr);
    engine::GameObject* coat = nullptr;
    for (engine::GameObject* row : grid->Children()) {
        // Inactive children of the grid are passed over, so a hidden row cannot stand in for the
        // coat's.
        const BagCostumeListCell* cell = row->ActiveSelf() ? row->GetComponent<BagCostumeListCell>() : nullptr;
        if (cell && cell->ListCell() && cell->ListCell()->Item().Id() == Coat) {
            coat = row;
        }
    }
    ASSERT_NE(coat, nullptr) << "the coat has a row";
    const engine::GameObject* name = coat->FindChild("Button/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::UILabel>()->PlainText(), "Coat");
    ASSERT_TRUE(testing::UiHelper::TapObject(*coat->FindChild("Button")));
    EXPECT_EQ(player->HandItem().Id(), Coat);
}

TEST_F(ItemBagPanelTest, InInteriorModeOnlyInteriorItemsAreOfferedAndTheFilterIsNotKept)
{
    // A plain opening comes first, so the interior opening is tested on a bag that has already
    // been used, and the last one shows that normal listing returns.
    ASSERT_NE(Open(), nullptr);
    bag->Close();
    Frames(1);
    InteriorModeController::SetVirtualMode(true);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(bag->FilterControl().UniqList(), (std::vector<FilterType>{FilterType::Item_Interior}));
    // Compares the whole list: of the six stacks from SetUp only the chair may remain, so one
    // extra row fails the test.
    EXPECT_EQ(ItemsTab(), (std::vector<uint32_t>{Chair}));
    EXPECT_FALSE(bag->GetGameObject().FindChild("Items/TypePulldownObject")->ActiveSelf());
    EXPECT_FALSE(bag->GetGameObject().FindChild("CostumeTab")->GetComponent<engine::UIButton>()->IsEnabled());
    bag->Close();
    Frames(1);
    InteriorModeController::SetVirtualMode(false);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(bag->FilterControl().GetFilterType(), FilterType::All) << "the interior filter is not remembered";
    EXPECT_TRUE(Has(ItemsTab(), Bread));
}

TEST_F(ItemBagPanelTest, TheEquipmentListKeepsItsOrderAndALicenceCostumeCannotBeRemoved)
{
    for (uint32_t id : {Cape, Belt, Bait, Boots, Tonic, Licence}) {
        ASSERT_GT(player->AddItem(id, 1), 0) << id;
    }
    ASSERT_TRUE(player->SetCostume(Coat));
    // Worn in a different order from the one expected below, so the list can pass only by ordering
    // the places itself. The same goes for tonic, boots and bait, which are set in reverse.
    for (uint32_t id : {Belt, Hat, Cape, Glasses}) {
        // The place comes from the accessory row behind the item: Belt has effect value 24, and
        // row 24 gives "Hip".
        const MasterAccessory* row = Master::GetAccessoryRecord(static_cast<uint32_t>(ItemData(id, 1).EffectValue()));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(player->SetAccessory(row->Type(), id, false)) << id;
    }
    player->SetFatigueRecoveryItem(Tonic);
    player->SetMoveSpeedItem(Boots);
    player->SetFishingBaitItem(Bait);
    ASSERT_NE(Open(), nullptr);
    EquipItemListPanel* equip = bag->EquipItemPanel();
    ASSERT_NE(equip, nullptr);
    const std::optional<std::vector<ItemData>> list = equip->getItemList();
    ASSERT_TRUE(list);
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{Coat, Glasses, Cape, Hat, Belt, Bait, Boots, Tonic}));

    bag->OpenEquipItemDetailsPanel(ItemData(Glasses, 1));
    EXPECT_TRUE(bag->EquipItemDetailsPanel()->ActiveSelf());
    EXPECT_TRUE(bag->EquipItemRemoveButton()->IsEnabled());
    bag->EquipItemRemoveButtonClick();
    EXPECT_EQ(player->GetCurrentAccessory(AccessoryType::Glass), 0u);
    EXPECT_FALSE(bag->EquipItemDetailsPanel()->ActiveSelf());

    ASSERT_TRUE(player->SetCostume(Licence));
    ASSERT_FALSE(player->IsRemoveCostume());
    bag->OpenEquipItemDetailsPanel(ItemData(Licence, 1));
    EXPECT_FALSE(bag->EquipItemRemoveButton()->IsEnabled());
    // Calls the handler directly, past the disabled button, so the refusal has to come from the
    // handler as well and not just from the greyed button.
    bag->EquipItemRemoveButtonClick();
    EXPECT_EQ(player->CurrentCostumeItemId(), Licence) << "the licence costume stays on";
}

TEST_F(ItemBagPanelTest, ClosingWithTheAllCloseFlagClosesThePanelsAboveTheHud)
{
    // Puts another panel on the stack beneath the bag, so there is something besides the bag for
    // the all-close flag to close.
    root->AddCalendarPanel();
    const size_t below = root->StackObjects().size();
    int closed = 0;
    ASSERT_NE(Open(false, true, [&closed] { ++closed; }), nullptr);
    bag->Close();
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root->StackObjects().size(), 1u) << "only the bottom panel stays, of " << below;
}

TEST_F(ItemBagPanelTest, EatingALunchFromTheHandClosesTheBag)
{
    int closed = 0;
    ASSERT_NE(Open(false, false, [&closed] { ++closed; }), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    // Checked first, so a lunch that cannot be used fails here and not as a bag that stays open.
    ASSERT_TRUE(UiUtility::IsEnableHandItemUseButton());
    bag->HandItemUseButtonClick();
    // Read without running a frame: the close callback has to fire within the click itself.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(bag->IsClosed());
}

// A lunch eaten from the drawer's use button closes the bag and stays in the hand while some are
// left: the reopened bag shows it in the item panel's drawer with the new count and marks its row;
// tapping that row puts it back (the drawer empties), and the next tap takes it again.
TEST_F(ItemBagPanelTest, AfterEatingFromTheHandTheReopenedBagShowsTheNewCountAndItsRowTogglesTheHand)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    const std::string drawerPath = testing::UiHelper::PathOf(bag->HandDrawer()->GetGameObject());
    // Reads bag at the time of the call, so the same lambda serves the first panel and, after the
    // second Open, the new one.
    const auto count = [this] { return bag->HandDrawer()->InfoDrawer()->NumLabel()->Text(); };
    EXPECT_EQ(count(), "2");
    ASSERT_TRUE(testing::UiHelper::Tap(drawerPath + "/Buttons/UseButton"));
    EXPECT_TRUE(bag->IsClosed());
    // Eating goes on in the field after the bag has closed, so the count drops some frames later.
    // The loop ends as soon as it changes, and the limit of 300 frames turns a lunch never eaten
    // into a failure instead of a hang.
    for (int i = 0; i < 300 && player->CountItem(Bread) == 2; ++i) {
        Frames(1);
    }
    ASSERT_EQ(player->CountItem(Bread), 1) << "one eaten in the field";
    ASSERT_EQ(player->HandItem().Id(), Bread) << "the rest stays in the hand";

    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(count(), "1") << "the drawer shows the hand item as it is now";
    testing::SoundProbe sounds;
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    EXPECT_EQ(sounds.Count("se_bagputaway"), 1u) << "the row held in the hand is put back";
    EXPECT_FALSE(player->HandItem().IsExist());
    EXPECT_EQ(count(), "");
    ASSERT_TRUE(testing::UiHelper::TapObject(Row(Bread)->GetGameObject()));
    EXPECT_EQ(player->HandItem().Id(), Bread);
    EXPECT_EQ(count(), "1");
}

// The item panel's put button: the put-down is a field action, so the bag closes as after a lunch
// (no row keeps the count from before) and the world runs; the herb lies on the ground, the rest
// stays in the hand, and the bag opened again counts what is left.
TEST_F(ItemBagPanelTest, PuttingTheHandItemDownClosesTheBagAndTheReopenedBagCountsTheRest)
{
    WorldData::InitializeDrops(); // the world's drops, as a new game has them
    ASSERT_GT(player->AddItem(Herb, 4), 0);
    int closed = 0;
    ASSERT_NE(Open(false, false, [&closed] { ++closed; }), nullptr);
    ASSERT_EQ(RowCount(Herb), "4");
    // Taken before the put-down as the base for the comparison: one piece moves, so the stack goes
    // from 4 to 3 while the drops rise by one.
    const size_t before = Drops();
    TakeAndPut(Herb);
    EXPECT_TRUE(bag->IsClosed()) << "no bag row goes on claiming 4";
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Item)) << "the world runs the put-down";
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "a priced herb goes down without a question";
    EXPECT_EQ(player->CountItem(Herb), 3);
    EXPECT_EQ(Drops(), before + 1) << "one herb lies in the world";
    Frames(10);
    // A new panel builds its rows from the player's present stacks, so 3 here shows that the count
    // was really taken and not only redrawn.
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RowCount(Herb), "3");
}

// A free item asks first: No leaves the bag open as it was, with the item in hand and its count;
// Yes puts it down and closes the bag.
TEST_F(ItemBagPanelTest, AFreeItemAsksFirstNoKeepsTheBagAsItWasAndYesPutsItDown)
{
    WorldData::InitializeDrops();
    ASSERT_NE(Open(), nullptr);
    const size_t before = Drops();
    TakeAndPut(Apple);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr) << "the free apple asks";
    EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::PutHandItemSure));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    // Some frames pass so that the answer takes full effect before the bag is found unchanged.
    Frames(5);
    EXPECT_FALSE(bag->IsClosed());
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));
    EXPECT_EQ(player->HandItem().Id(), Apple);
    EXPECT_EQ(player->CountItem(Apple), 2);
    EXPECT_EQ(RowCount(Apple), "2");
    EXPECT_EQ(Drops(), before);

    // Taps only the put button: the apple is still in the hand after No, and TakeAndPut would
    // first tap its row and so put it back into the bag.
    ASSERT_TRUE(testing::UiHelper::Tap(testing::UiHelper::PathOf(bag->HandDrawer()->GetGameObject()) + "/Buttons/PutButton"));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(bag->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Item));
    EXPECT_EQ(player->CountItem(Apple), 1);
    EXPECT_EQ(Drops(), before + 1);
}

} // namespace
} // namespace kingdom::item_bag_panel_test
