// Tests of the item dictionary: the empty text, the categories and the renameable entries, the info box, and a rename shown everywhere and kept for the server.
#include "ui/screens/items_shops/items/ItemDictionaryPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "server/user/User.h"
#include "server/user/UserDict.h"
#include "server/user/UserRename.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemInfoDrawer.h"
#include "ui/screens/title_hud/title/NameInputPanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::item_dictionary_panel_test {
namespace {

// Runs the item dictionary panel inside the test UI root, with a small kingdom, a player and three
// added item rows behind it. A test first fills the user's dictionary with Discover, then opens
// the panel, lets frames pass and reads back the list, the labels and the active state of the
// parts by path. Taps go through the row, mask and rename buttons, so the path from a button to
// the info box or the name input is covered as well. Master rows and user data are global, so they
// are reset around every test.
constexpr uint32_t Beetle = 7801; // an insect that may be renamed
constexpr uint32_t Trout = 7802;  // a fish
constexpr uint32_t Nameless = 7803; // a renameable insect without a name of its own
constexpr uint32_t Lost = 7899;   // no item row
constexpr const char* PanelPath = "UI Root/ItemDictionaryPanel(Clone)";

// Shares the player of the small kingdom with the helpers below. Rows are found by their index in
// the grid, so the order passed to Discover decides what "Grid/0" means in a test.
class ItemDictionaryPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The kingdom has to exist before the player is fetched at the end of this method, and the
        // item rows go in after Master::Initialize has set up the tables. Lost deliberately gets
        // no row.
        testing::MakeSmallKingdom(18129);
        Master::Initialize();
        User::ResetUserData();
        testing::AddBagItemRow(Beetle, {{"type", "Materials"}, {"name", "Beetle"}, {"dict_type", "Insect"}, {"flags", "1"}});
        testing::AddBagItemRow(Trout, {{"type", "Materials"}, {"name", "Trout"}, {"dict_type", "Fish"}});
        testing::AddBagItemRow(Nameless, {{"type", "Materials"}, {"dict_type", "Insect"}, {"flags", "1"}});
        player = WorldData::PlayerData();
        // A fatal failure here keeps the test body from running, which matters because Discover
        // and the last test dereference the player without a check of their own.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // A rename changes the master row itself and the user's list of renamed items, so both are
        // reset here to keep a name such as "Stag" out of the next test.
        User::ResetUserData();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Replaces the user's dictionary with one entry per id, in the order given. The ids are not
    // looked up here, so an id without an item row can be entered too. The tests call this before
    // Open.
    void Discover(std::vector<uint32_t> ids)
    {
        auto list = std::make_shared<std::vector<std::shared_ptr<UserDict>>>();
        for (uint32_t id : ids) {
            list->push_back(std::make_shared<UserDict>(id, *player));
        }
        User::SetDictItem(list);
    }
    // Gives null both when the root adds no object and when that object lacks the panel component,
    // so one ASSERT_NE in the test covers both.
    ItemDictionaryPanel* Open()
    {
        engine::GameObject* o = root->AddItemDictionaryPanel();
        return o ? o->GetComponent<ItemDictionaryPanel>() : nullptr;
    }
    // Keeps the list's order, so that comparing the result with a vector checks the sequence as
    // well as the membership.
    static std::vector<uint32_t> Ids(const ItemDictionaryPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const auto& dict : panel.List()) {
            ids.push_back(dict->ItemId());
        }
        return ids;
    }
    // Inactive parts too.
    static engine::GameObject* Part(const std::string& path)
    {
        engine::GameObject* panel = engine::GameObject::Find(PanelPath);
        return panel ? panel->FindChild(path) : nullptr;
    }
    static std::string LabelAt(const std::string& path)
    {
        engine::GameObject* o = Part(path);
        const auto* label = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // Looks the input up through the root, because the name input is a panel of its own and not a
    // child of the dictionary. With several found, the last one is taken.
    static NameInputPanel* NameInput(const AbstractRoot& r)
    {
        const auto panels = r.FindPanels<NameInputPanel>();
        return panels.empty() ? nullptr : panels.back();
    }

    HumanData* player = nullptr;
};

TEST_F(ItemDictionaryPanelTest, AnEmptyDictionaryShowsItsTextAndTheWorldRuns)
{
    ItemDictionaryPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    EXPECT_TRUE(panel->List().empty());
    EXPECT_EQ(panel->MicroWindowLabel()->Text(), SystemTextExt::Text(SystemText::ItemDictionaryNoCell));
    EXPECT_TRUE(panel->MicroWindowLabel()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->InfoDrawer()->GetGameObject().ActiveSelf()) << "the info box starts hidden";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(ItemDictionaryPanelTest, TheCategoriesNarrowTheListInTableOrder)
{
    // The order is deliberately not that of the ids: sorting by id would give Beetle, Trout,
    // Nameless, Lost, and the comparison with the unfiltered list below would fail.
    Discover({Trout, Lost, Beetle, Nameless});
    ItemDictionaryPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    const std::vector<std::string> labels = panel->SortPullDown()->Items();
    // The size is asserted first because the lines below index the labels: All is at 0, Insect at
    // 1 and Changeable at 7, the last of the eight.
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels.front(), SystemTextExt::Text(SystemText::All));
    EXPECT_EQ(labels[1], SystemTextExt::Text(SystemText::DictionaryTypeInsect));
    EXPECT_EQ(labels.back(), SystemTextExt::Text(SystemText::Changeable));
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Trout, Lost, Beetle, Nameless})) << "an entry without its item row only in All";
    // Choosing a label is what applies the filter. The ids are compared without a frame in
    // between, so the list has to be rebuilt during SetValue itself.
    panel->SortPullDown()->SetValue(SystemTextExt::Text(SystemText::DictionaryTypeInsect));
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Beetle, Nameless}));
    panel->SortPullDown()->SetValue(SystemTextExt::Text(SystemText::DictionaryTypeFish));
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Trout}));
    // The list is current at once, but the checks on the row objects come after two frames. Row 0
    // now belongs to Trout, the one entry left by the fish filter.
    Frames(2);
    EXPECT_FALSE(Part("ScrollObject/Scroll/Grid/0/ChangeButton")->ActiveSelf()) << "a fish keeps its name";
    panel->SortPullDown()->SetValue(SystemTextExt::Text(SystemText::Changeable));
    // The result equals that of the insect filter because both insects carry the flag and the
    // trout does not. Lost drops out here too, having no item row to allow a rename.
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Beetle, Nameless}));
    Frames(2);
    EXPECT_EQ(LabelAt("ScrollObject/Scroll/Grid/0/Info/NameLabel"), "Beetle");
    EXPECT_TRUE(Part("ScrollObject/Scroll/Grid/0/ChangeButton")->ActiveSelf());
    EXPECT_TRUE(Part("ScrollObject/Scroll/Grid/1/ChangeButton")->ActiveSelf());
}

TEST_F(ItemDictionaryPanelTest, ARowOpensTheInfoBoxWhoseMaskClosesIt)
{
    Discover({Trout, Beetle});
    ItemDictionaryPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    // Row 0 is Trout and row 1 is Beetle, following the order given to Discover. The fish comes
    // first so that the rename button is seen hidden before it is seen shown.
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/ScrollObject/Scroll/Grid/0/Button"));
    EXPECT_TRUE(panel->InfoDrawer()->GetGameObject().ActiveSelf());
    EXPECT_EQ(LabelAt("InfoBox/NameLabel"), "Trout");
    EXPECT_FALSE(panel->NameChangeButton()->GetGameObject().ActiveSelf()) << "no rename for a fish";
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/InfoBox/Mask"));
    EXPECT_FALSE(panel->InfoDrawer()->GetGameObject().ActiveSelf());
    // Opens the box a second time after the mask has closed it, which also shows that the button's
    // state follows the newly selected entry and does not stay hidden from the fish.
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/ScrollObject/Scroll/Grid/1/Button"));
    EXPECT_TRUE(panel->NameChangeButton()->GetGameObject().ActiveSelf());
}

TEST_F(ItemDictionaryPanelTest, ARenameShowsInTheListTheBoxAndTheItemAndIsKeptForTheServer)
{
    Discover({Beetle});
    ItemDictionaryPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    // The row is selected first, since the box's rename button works on the entry that the box
    // shows.
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/ScrollObject/Scroll/Grid/0/Button"));
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/InfoBox/NameChangeButton"));
    NameInputPanel* input = NameInput(*root);
    ASSERT_NE(input, nullptr);
    // The panel has to hold the very object that the root lists, not merely some name input.
    // Finishing the input must clear this reference again.
    EXPECT_EQ(panel->AddedPanel(), &input->GetGameObject());
    EXPECT_EQ(input->InputValue(), "Beetle") << "the current name is the default";
    input->SetInputValue("Stag");
    input->nameInputFinishButtonClick();
    EXPECT_EQ(panel->AddedPanel(), nullptr);
    Frames(2);
    // The name is checked in four places: the master row, the grid row, the still open info box,
    // and the list of renamed items kept for the server.
    EXPECT_EQ(Master::GetItemRecord(Beetle)->Name(), "Stag");
    EXPECT_EQ(LabelAt("ScrollObject/Scroll/Grid/0/Info/NameLabel"), "Stag");
    EXPECT_EQ(LabelAt("InfoBox/NameLabel"), "Stag");
    // The list may not exist before a first rename, so it is tested before its size is read.
    ASSERT_TRUE(User::RenameItem());
    ASSERT_EQ(User::RenameItem()->size(), 1u);
    EXPECT_EQ(User::RenameItem()->front()->ItemId(), Beetle);

    // The row's own change button opens the input too, with the new name as default.
    ASSERT_TRUE(testing::UiHelper::Tap(std::string(PanelPath) + "/ScrollObject/Scroll/Grid/0/ChangeButton"));
    // The input is looked up again because the earlier pointer belongs to the input that has
    // already been finished.
    input = NameInput(*root);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->InputValue(), "Stag");
}

TEST_F(ItemDictionaryPanelTest, AnEmptyNameChangesNothing)
{
    // Nameless has no name to offer as the default, so finishing the input without typing hands in
    // an empty name.
    Discover({Nameless});
    ItemDictionaryPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    // Calls the method directly, without a tap, because its return value is under test: true here,
    // and false for the two refused calls at the end.
    ASSERT_TRUE(panel->changeName(panel->List().front()));
    NameInputPanel* input = NameInput(*root);
    ASSERT_NE(input, nullptr);
    input->nameInputFinishButtonClick();
    EXPECT_EQ(panel->AddedPanel(), nullptr);
    // Accepts both a list that was never created and one that is empty; either means that no
    // rename was recorded.
    EXPECT_FALSE(User::RenameItem() && !User::RenameItem()->empty());
    EXPECT_FALSE(panel->changeName(nullptr));
    // This entry is built by hand and is not in the dictionary, so the refusal comes from the
    // missing item row.
    EXPECT_FALSE(panel->changeName(std::make_shared<UserDict>(Lost, *player))) << "no item row";
}

} // namespace
} // namespace kingdom::item_dictionary_panel_test
