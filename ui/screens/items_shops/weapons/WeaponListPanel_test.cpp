// Tests of the weapon list framework through the weapon change list: the tab's rows, deleted and other slots' weapons, filtering with the favourites checkbox, the tab sound, the order, row colours, the details button, swapping and favourites.
#include "ui/screens/items_shops/weapons/WeaponListPanel.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/codec/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "server/user/User.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "testing/WorldFixture.h"
#include "ui/framework/lists/Filter.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/Sort.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/WeaponInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/items_shops/weapons/WeaponChangeListPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::weapon_list_panel_test {
namespace {

// Drives the weapon list code through a WeaponChangeListPanel opened on the fixture's root and
// checks what a player would see or hear. A typical test stocks the user with Own, opens the list
// with Open, then compares the panel's data through Ids and its drawn cells through Row. The five
// weapons below have known attributes, stances and powers, so the expected orders can be worked
// out by hand. The user's weapons, the master rows and the remembered filter and sort types are
// shared by the whole process, so SetUp resets them before each test. The first weapon given to
// Own is the equipped one, and it decides both the weapon on top and the opening tab.
constexpr uint32_t Sword = 101;  // Slash, one hand with a shield, power 10
constexpr uint32_t Twins = 102;  // Slash, dual wield, power 14
constexpr uint32_t Great = 103;  // Slash, two hands, power 20
constexpr uint32_t Heavy = 104;  // Slash, two hands, power 5
constexpr uint32_t Club = 301;   // Blow, two hands

// Numbers go in as strings, the form this record is parsed from here. The ASSERT leaves only this
// helper when a row does not parse: the failure is recorded, but the calling code carries on
// without that weapon.
void AddWeaponRow(uint32_t id, const char* attribute, const char* stance, int power, const char* left = "")
{
    engine::JsonValue row = {{"id", std::to_string(id)}, {"name", "W" + std::to_string(id)}, {"attribute", attribute},
                             {"stance", stance}, {"power", std::to_string(power)}, {"left_model_name", left},
                             {"rarity", "1"}, {"point", "10"}};
    std::optional<MasterWeapon> parsed = MasterWeapon::FromJson(row);
    ASSERT_TRUE(parsed);
    Master::AddWeaponRecord(*parsed);
}

class WeaponListPanelTest : public testing::UiFixture {
protected:
    // The class state is reset because a filter chosen in one test would be the starting filter of
    // the next; the favourites test, for instance, ends on Weapon_DuelWield. The weapon rows go in
    // last, after Master::Initialize.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18181);
        Master::Initialize();
        User::ResetUserData();
        WeaponListPanel::ResetClassState();
        WeaponChangeListPanel::ResetClassState();
        AddRows();
    }
    // Kept apart from SetUp so that a test can put the rows back after the tables were emptied.
    // Within Slash the powers 20, 14, 10 and 5 all differ, so the power order has no ties; Club
    // repeats 14 but belongs to another tab.
    static void AddRows()
    {
        AddWeaponRow(Sword, "Slash", "OneHand", 10, "shield");
        AddWeaponRow(Twins, "Slash", "DuelWield", 14);
        AddWeaponRow(Great, "Slash", "TwoHand", 20);
        AddWeaponRow(Heavy, "Slash", "TwoHand", 5);
        AddWeaponRow(Club, "Blow", "TwoHand", 14);
    }
    // The user's weapons and the master tables are reset before the base fixture is taken down,
    // the reverse of the order in SetUp.
    void TearDown() override
    {
        User::ResetUserData();
        Master::Initialize();
        UiFixture::TearDown();
    }
    // The user's weapons: the first is equipped.
    static void Own(std::vector<WeaponData> weapons)
    {
        // An empty list is allowed and leaves nothing equipped; front() on an empty vector would
        // be undefined.
        if (!weapons.empty()) {
            weapons.front().SetEquipped(true);
        }
        // Clearing comes after SetEquipped here and after the SetFavorite in W, so a changed mark
        // seen later can only stem from what the test itself did.
        for (WeaponData& w : weapons) {
            w.ClearChanged();
        }
        // The order is kept, so index 1 of User::Weapon() is the second weapon the test passed.
        User::SetWeapon(std::make_shared<std::vector<WeaponData>>(std::move(weapons)));
    }
    // Returned by value, so a test can add a delete or default mark to its own copy before handing
    // it to Own.
    static WeaponData W(uint32_t id, bool favourite = false)
    {
        WeaponData w(id, 0, 0);
        w.SetFavorite(favourite);
        return w;
    }
    // Gives null when the panel or its component could not be made, which is why callers assert
    // the result before using it.
    WeaponChangeListPanel* Open(WeaponChangeListPanel::DecisionDelegate decision = nullptr)
    {
        engine::GameObject* object = root->AddWeaponChangeListPanel(nullptr);
        WeaponChangeListPanel* panel = object ? object->GetComponent<WeaponChangeListPanel>() : nullptr;
        if (panel && decision) {
            // A list with a decision callback, as the character screens open it.
            panel->Close();
            object = root->AddPanel("WeaponChangeListPanel", true);
            panel = object ? object->GetComponent<WeaponChangeListPanel>() : nullptr;
            if (panel) {
                panel->Initialize(User::EquippedWeapon(), "Choose", std::move(decision), nullptr);
            }
        }
        Frames(2);
        return panel;
    }
    // Reads the panel's data rather than the grid's nodes, so an order check does not depend on
    // which rows are drawn.
    static std::vector<uint32_t> Ids(const WeaponListPanel& panel)
    {
        std::vector<uint32_t> ids;
        for (const WeaponData& w : panel.List()) {
            ids.push_back(w.WeaponId());
        }
        return ids;
    }
    // The shown row of that entry (rows of an earlier build may linger, inactive, until destroyed).
    static WeaponListCell* Row(WeaponListPanel& panel, int index)
    {
        // Nodes are found by name, which is the row index as text: row 3 is the child called "3".
        // An index without a shown node gives null.
        for (engine::GameObject* o : panel.Grid()->GetGameObject().Children()) {
            if (o->Name() == std::to_string(index) && o->ActiveSelf() && !o->IsDestroyRequested()) {
                return o->GetComponent<WeaponListCell>();
            }
        }
        return nullptr;
    }
};

// Sword is equipped, so it goes on top and opens the Slash tab. Club is a Blow weapon and drops
// out, leaving Great (20), Twins (14) and Heavy (5) in falling power.
TEST_F(WeaponListPanelTest, TheEquippedWeaponIsOnTopAndTheOthersOfItsTabAreListedByPower)
{
    Own({W(Sword), W(Heavy), W(Twins), W(Great), W(Club)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Selected().WeaponId(), Sword);
    ASSERT_NE(panel->SelectedWeaponInfo(), nullptr);
    EXPECT_EQ(panel->SelectedWeaponInfo()->Data().WeaponId(), Sword);
    EXPECT_EQ(panel->CurrentAttribute(), WeaponAttribute::Slash);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great, Twins, Heavy})) << "the weapon on top is not listed again";
    EXPECT_EQ(panel->Grid()->Max(), 3);
    EXPECT_FALSE(WorldData::IsPauseWorld()) << "the change list sets no pause of its own";
    WeaponListCell* first = Row(*panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Data().WeaponId(), Great);
    ASSERT_NE(first->InfoDrawer(), nullptr);
    EXPECT_EQ(first->InfoDrawer()->Data().WeaponId(), Great);
}

// Three reasons for an empty list meet here: the only live Slash weapon is on top, the other one
// is deleted, and no Shoot weapon is owned. The Blow tab at the end shows that rows come back
// after an empty tab.
TEST_F(WeaponListPanelTest, ATabWithoutWeaponsIsEmptyAndDeletedWeaponsNeverShow)
{
    WeaponData recycled = W(Great);
    // The mark must be set before Own, which stores copies.
    recycled.SetDeleteMark();
    Own({W(Sword), recycled, W(Club)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->List().empty()) << "the sword is on top and the deleted weapon is gone";
    EXPECT_EQ(panel->Grid()->Max(), 0);
    panel->Tab3ButtonClick();
    EXPECT_EQ(panel->CurrentAttribute(), WeaponAttribute::Shoot);
    EXPECT_TRUE(panel->List().empty());
    ASSERT_NE(panel->MicroWindowLabel(), nullptr);
    EXPECT_FALSE(panel->MicroWindowLabel()->GetGameObject().ActiveSelf()) << "the empty-list label stays hidden";
    panel->Tab2ButtonClick();
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Club}));
}

// Club comes first so that a Blow weapon is on top; the Slash tab can then list all four Slash
// weapons, Sword included.
TEST_F(WeaponListPanelTest, TheFavouritesCheckboxKeepsTheFavouritesOfTheChosenFilter)
{
    Own({W(Club), W(Sword, true), W(Twins, true), W(Great, true), W(Heavy)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->Tab1ButtonClick();
    ASSERT_NE(panel->GetFilter(), nullptr);
    panel->GetFilter()->setFilter(FilterType::Weapon_TwoHand);
    // Great and Heavy are the two-handed ones, in power order 20, 5.
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great, Heavy}));
    ASSERT_NE(panel->CheckboxFavorite(), nullptr);
    panel->CheckboxFavorite()->Set(true);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great})) << "two-handed and favourite";
    // The checkbox is still on, so Heavy stays out although the filter now admits every stance;
    // the favourites remain at 20, 14 and 10.
    panel->GetFilter()->setFilter(FilterType::All);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great, Twins, Sword}));
    // The filter chosen is where the next change list starts.
    panel->GetFilter()->setFilter(FilterType::Weapon_DuelWield);
    panel->Close();
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetFilter()->GetFilterType(), FilterType::Weapon_DuelWield);
}

// The panel is added without the usual opener because the pull-down has to be gone before
// Initialize binds the parts.
TEST_F(WeaponListPanelTest, WithoutAFilterPullDownTheCheckboxChangesNothing)
{
    Own({W(Club), W(Sword, true), W(Heavy)});
    engine::GameObject* object = root->AddPanel("WeaponChangeListPanel", true);
    ASSERT_NE(object, nullptr);
    engine::GameObject* pulldown = object->FindChild("FilterPullDown");
    ASSERT_NE(pulldown, nullptr);
    // Destroyed at once rather than at a later point, so the lookup during Initialize already
    // finds no pull-down.
    engine::DestroyImmediate(pulldown);
    auto* panel = object->GetComponent<WeaponChangeListPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->CheckboxFavorite(), nullptr);
    panel->Initialize(User::EquippedWeapon(), "Bare", nullptr, nullptr);
    panel->CheckboxFavorite()->Set(true);
    panel->Tab1ButtonClick();
    EXPECT_EQ(panel->GetFilter(), nullptr);
    // Heavy is no favourite, so its presence proves the checkbox was ignored.
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Sword, Heavy})) << "no filter, so the checkbox is not asked";
}

// The probe is created before the panel opens, so the sound of the opening tab is counted too.
TEST_F(WeaponListPanelTest, OnlyANewTabPlaysTheTabSound)
{
    testing::SoundProbe sounds;
    // This frame has to run before the rows are added: the start it triggers would otherwise wipe
    // them.
    Frames(1);
    AddRows(); // the game system's start empties the master tables
    Own({W(Sword), W(Twins), W(Club)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(sounds.Count("se_tab"), 1u) << "the set-up's first tab";
    // Slash is already the tab because Sword is on top, so this tap changes nothing and the count
    // stays at 1; the Blow tap below raises it to 2.
    panel->Tab1ButtonClick();
    EXPECT_EQ(sounds.Count("se_tab"), 1u);
    panel->Tab2ButtonClick();
    EXPECT_EQ(sounds.Count("se_tab"), 2u);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Club}));
}

// All weapons are built with the same arguments apart from the id, so level cannot separate them.
// By id alone the order would be 104, 103, 102, 101; the default mark on Great (103) moves it
// behind Sword (101).
TEST_F(WeaponListPanelTest, EqualLevelsKeepTheHigherIdFirstAndDefaultWeaponsLast)
{
    WeaponData slotDefault = W(Great);
    slotDefault.SetDefaultMark(true);
    Own({W(Club), slotDefault, W(Sword), W(Heavy), W(Twins)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->Tab1ButtonClick();
    ASSERT_NE(panel->GetSort(), nullptr);
    panel->GetSort()->setSort(SortType::Weapon_LevelOrder);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Heavy, Twins, Sword, Great}));
    // The default weapon's row takes the character slot's colour, the others white.
    WeaponListCell* last = Row(*panel, 3);
    WeaponListCell* first = Row(*panel, 0);
    ASSERT_TRUE(last && first && last->NodeButton() && first->NodeButton());
    const auto* lastSprite = last->NodeButton()->GetGameObject().GetComponent<engine::UISprite>();
    const auto* firstSprite = first->NodeButton()->GetGameObject().GetComponent<engine::UISprite>();
    ASSERT_TRUE(lastSprite && firstSprite);
    EXPECT_EQ(lastSprite->Color(), AbstractRoot::CharacterSlotCellColor);
    EXPECT_EQ(firstSprite->Color(), engine::Color(1, 1, 1, 1));
}

// Sword is on top, so row 0 is Twins.
TEST_F(WeaponListPanelTest, ASecondDetailsTapOpensNothingAndTheDetailsOkChoosesTheWeapon)
{
    Own({W(Sword), W(Twins)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    WeaponListCell* row = Row(*panel, 0);
    ASSERT_NE(row, nullptr);
    row->detailsButtonClick();
    ASSERT_NE(row->DetailsPanel(), nullptr);
    // Counted after the first tap, so the open details panel is included and an equal count means
    // the second tap added none.
    const int32_t open = root->PanelCount();
    row->detailsButtonClick();
    EXPECT_EQ(root->PanelCount(), open) << "one details panel per row";
    auto* details = row->DetailsPanel()->GetComponent<ItemDetailsPanel>();
    ASSERT_NE(details, nullptr);
    details->OkButtonClick();
    EXPECT_EQ(panel->Selected().WeaponId(), Twins) << "the details' OK chooses the row's weapon";
}

// Rita in slot 2 holds a plain Twins, which matches the user's Twins and removes it. Odo in slot 3
// holds a default Great; the user's Great is not a default weapon, so the two do not match and it
// stays listed.
TEST_F(WeaponListPanelTest, AnotherSlotsCharacterKeepsItsWeaponOutOfTheListButNotADefaultOne)
{
    Own({W(Sword), W(Twins), W(Great), W(Heavy)});
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    HumanData::SetPlayerId(player->ManId());
    auto rival = testing::AddKingdomCitizen("Rita", 22, ProfileData::SexCode::Female);
    rival->SetIsEnemyPvP(true);
    HumanDataTestAccess::wrapSlotNo(*rival) = 2;
    AnimalDataTestAccess::SetEquipWeapon(*rival, W(Twins));
    auto other = testing::AddKingdomCitizen("Odo", 30, ProfileData::SexCode::Male);
    other->SetIsEnemyPvP(true);
    HumanDataTestAccess::wrapSlotNo(*other) = 3;
    WeaponData held = W(Great);
    held.SetDefaultMark(true);
    AnimalDataTestAccess::SetEquipWeapon(*other, held);
    // Confirms that the slot lookup finds Rita, so a wrong list below points at the list and not
    // at this preparation.
    ASSERT_EQ(WorldData::SaveData()->GetSlotWrapHuman(2), rival);
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great, Heavy}));
}

// The list starts as Great (20), Twins (14), with Sword on top. Choosing Twins sends Sword (10)
// back into the rows.
TEST_F(WeaponListPanelTest, TappingSwapsWithTheTopAndAnotherAttributeRebuildsTheList)
{
    Own({W(Sword), W(Twins), W(Great), W(Club)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->SelectCell(panel->List()[1]); // the twin blades
    EXPECT_EQ(panel->Selected().WeaponId(), Twins);
    EXPECT_EQ(Ids(*panel), (std::vector<uint32_t>{Great, Sword})) << "the sword takes the tapped row's place";
    // Only Club is listed under Blow. Choosing it puts a Blow weapon on top, and Twins, the weapon
    // it replaces, is Slash and so does not appear in the Blow rows.
    panel->Tab2ButtonClick();
    panel->SelectCell(panel->List()[0]);
    EXPECT_EQ(panel->Selected().WeaponId(), Club);
    EXPECT_TRUE(panel->List().empty()) << "a new attribute on top: the Blow list rebuilt without the club";
}

// Own cleared every changed mark, so the IsChanged check below tests the favourite button alone.
TEST_F(WeaponListPanelTest, TheFavouriteButtonsMarkTheUsersWeaponAtOnceWithoutAChangedMark)
{
    Own({W(Sword), W(Twins)});
    WeaponChangeListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    WeaponListCell* row = Row(*panel, 0);
    ASSERT_TRUE(row && row->InfoDrawer());
    row->InfoDrawer()->favoriteButtonClick();
    // Index 1 of the user's weapons and row 0 of the list are both Twins, since Sword at index 0
    // is on top and not listed.
    EXPECT_TRUE((*User::Weapon())[1].IsFavorite());
    EXPECT_FALSE((*User::Weapon())[1].IsChanged());
    EXPECT_TRUE(panel->List()[0].IsFavorite()) << "the row's copy is replaced";
    EXPECT_TRUE(row->InfoDrawer()->EnableFavoriteMark());
    // The drawer on top is pressed as well; it must reach Sword at index 0 and also update the
    // panel's own copy of the selected weapon.
    panel->SelectedWeaponInfo()->favoriteButtonClick();
    EXPECT_TRUE((*User::Weapon())[0].IsFavorite());
    EXPECT_TRUE(panel->Selected().IsFavorite());
    EXPECT_TRUE(panel->SelectedWeaponInfo()->EnableFavoriteMark());
}

} // namespace
} // namespace kingdom::weapon_list_panel_test
