// Tests of the costume change rules: the list offered to the player, a citizen and an imu, the model shown without a costume, and the item moves of dressing.
#include "ui/screens/characters/costume/CostumeChangePanel.h"

#include <gtest/gtest.h>

#include "master/Master.h"
#include "people/looks/AccessoryData.h"
#include "people/looks/CostumeData.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "testing/AnimalModelTestAccess.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "ui/screens/items_shops/items/ItemListPanel.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::costume_change_panel_test {
namespace {

using Page = HairAndFaceChange::ChangePanelType;

// The ids rise in the order they are listed here. makeCostumeList sorts by item id, so the lists
// the tests expect can be written in this same order. A new id that breaks the order has to take
// its sorted place in those lists.
constexpr uint32_t Coat = 6101;     // an ordinary costume (rows 60 / 61)
constexpr uint32_t Cape = 6102;     // another (rows 62 / 63)
constexpr uint32_t Licence = 6103;  // a licence costume (row 64)
constexpr uint32_t ImuCoat = 6104;  // an imu costume (row 65)
constexpr uint32_t Glasses = 6201;  // glasses any wearer may have
constexpr uint32_t ImuHat = 6202;   // a head item flagged for imus only
constexpr uint32_t CrownHat = 6203; // a charged head item
constexpr uint32_t Belt = 6204;     // a hip item
constexpr uint32_t Apple = 6301;    // no costume at all

// Order and repeats are kept, so comparing the result with a plain id list also checks the sorting
// and would show a stack that was split in two.
std::vector<uint32_t> Ids(const std::vector<ItemData>& list)
{
    std::vector<uint32_t> ids;
    for (const ItemData& item : list) {
        ids.push_back(item.id);
    }
    return ids;
}

// Builds a small kingdom with one wearer of each kind and a bag that holds two of every test item.
// The tests call the panel's static rules directly on these beings, and the screen tests below
// reuse the same setup.
class CostumeChangeRulesTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15140);
        Master::Initialize();
        CostumeData::ResetResource();
        // People's costumes carry the adult wearer flag, so an imu may not wear them.
        const auto people = [](uint32_t id, uint32_t male, uint32_t female) {
            // The male model row goes into effect_value and the female one into effect_value2, so
            // Coat leads to row 60 on a man and 61 on a woman. Licence passes 64 twice and has one
            // row for both.
            testing::AddBagItemRow(id, {{"type", "Costume"}, {"effect_value", std::to_string(male)},
                                        {"effect_value2", std::to_string(female)}, {"flags", "256"}});
        };
        people(Coat, 60, 61);
        people(Cape, 62, 63);
        people(Licence, 64, 64);
        // Added without the people helper, so this row is not given the adult wearer flag. Both
        // sexes share row 65, which getCostumeId must return for the imu.
        testing::AddCostumeItemRow(ImuCoat, 65, 65);
        testing::AddCostumeRow(60, "AdultMale");
        testing::AddCostumeRow(61, "AdultFemale");
        testing::AddCostumeRow(62, "AdultMale");
        testing::AddCostumeRow(63, "AdultFemale");
        testing::AddCostumeRow(64, "AdultMale", "Knight", 32);
        testing::AddCostumeRow(65, "Imu");
        testing::AddAccessoryRow(21, "Glass");
        testing::AddAccessoryRow(22, "Head");
        testing::AddAccessoryRow(23, "Hip");
        // The accessory row named by effect_value decides the body part. ImuHat and CrownHat share
        // row 22, a head part, so only their flags and category can make the rules treat them
        // differently.
        const auto accessory = [](uint32_t id, uint32_t row, int32_t flags, const char* category) {
            testing::AddBagItemRow(id, {{"type", "Accessory"}, {"effect_value", std::to_string(row)},
                                        {"flags", std::to_string(flags)}, {"category", category}});
        };
        accessory(Glasses, 21, 0, "None");
        accessory(ImuHat, 22, 8192, "None");
        accessory(CrownHat, 22, 0, "Charges");
        accessory(Belt, 23, 0, "None");
        testing::AddBagItemRow(Apple, {{"type", "Food"}});
        // The player belongs to the world data and is only borrowed here. A failed assertion at
        // this point ends SetUp, and the test body is then skipped, so no test runs with a null
        // player.
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        citizen = testing::AddKingdomCitizen("Otto", 30, ProfileData::SexCode::Male);
        imu = AnimalData::Create<ImuData>(WorldData::SaveData()->Today().get(), AreaName::area_orchard);
        // Two of each lets a count tell the cases apart: 2 is untouched or given back, 1 is one
        // item worn, 0 is one worn by each of two beings. Apple is in the bag too, so its refusal
        // cannot come from the player not having it.
        for (uint32_t id : {Coat, Cape, Licence, ImuCoat, Glasses, ImuHat, CrownHat, Belt, Apple}) {
            player->AddItem(id, 2);
        }
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
    std::shared_ptr<ImuData> imu;
};

TEST_F(CostumeChangeRulesTest, TheListOffersWhatEachWearerMayWear)
{
    struct Case {
        const char* who;
        const AnimalData* target;
        std::vector<uint32_t> ids;
    };
    // All three wearers are measured against the same bag. ImuCoat and ImuHat are missing for both
    // people, CrownHat is left to the player alone, and Glasses, with no flags set, are offered to
    // everyone. Apple must appear in no list.
    const std::vector<Case> cases = {
        {"player", player, {Coat, Cape, Licence, Glasses, CrownHat, Belt}},
        {"citizen: no licence costume", citizen.get(), {Coat, Cape, Glasses, Belt}},
        {"imu: its costume, no hip, no charged head", imu.get(), {ImuCoat, Glasses, ImuHat}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(CostumeChangePanel::makeCostumeList(c.target)), c.ids) << c.who;
    }
    // Without a target the list is empty, and the player's bag is not offered instead.
    EXPECT_TRUE(CostumeChangePanel::makeCostumeList(nullptr).empty());
}

// An item the player has lent still counts as the player's, so the list must add it to the bag's
// stack. The bag starts with 2 coats, one goes to the citizen, and the list shows 1 + 1 = 2.
TEST_F(CostumeChangeRulesTest, ACostumeLentToACitizenJoinsThePlayersStack)
{
    ASSERT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Coat));
    ASSERT_EQ(player->CountItem(Coat), 1);
    const std::vector<ItemData> list = CostumeChangePanel::makeCostumeList(citizen.get());
    const auto coat = std::find_if(list.begin(), list.end(), [](const ItemData& i) { return i.id == Coat; });
    // Stops the test before the end iterator could be dereferenced below.
    ASSERT_NE(coat, list.end());
    EXPECT_EQ(coat->count, 2) << "the bag's one and the worn one";
    // The worn coat has to raise the count of the existing stack. A second entry with the same id
    // would fail here.
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const ItemData& i) { return i.id == Coat; }), 1);

    // With the mark cleared, the coat the citizen wears counts as the citizen's own. Only the one
    // left in the bag remains on offer, so the count drops from 2 to 1.
    citizen->SetIsGaveCostume(false);
    const std::vector<ItemData> own = CostumeChangePanel::makeCostumeList(citizen.get());
    const auto mine = std::find_if(own.begin(), own.end(), [](const ItemData& i) { return i.id == Coat; });
    ASSERT_NE(mine, own.end());
    EXPECT_EQ(mine->count, 1) << "a costume that is not the player's is not offered";
}

// getCostumeId only works out which model to show, so the item need not be worn: the imu is not
// dressed in ImuCoat, yet its row 65 comes back. Item 0 falls back to the default costume, and a
// null being gives 0.
TEST_F(CostumeChangeRulesTest, NoCostumeShowsTheDefaultModel)
{
    EXPECT_EQ(CostumeChangePanel::getCostumeId(player, 0, Page::Costume), player->DefaultCostumeId());
    EXPECT_EQ(CostumeChangePanel::getCostumeId(imu.get(), ImuCoat, Page::Costume), 65u);
    EXPECT_EQ(CostumeChangePanel::getCostumeId(nullptr, Coat, Page::Costume), 0u);
}

TEST_F(CostumeChangeRulesTest, DressingMovesTheItemsBetweenTheBagAndTheWearer)
{
    // The player's own costume: the old one back, the new one taken.
    ASSERT_TRUE(CostumeChangePanel::setCostume(player, Coat));
    // Changing from Coat to Cape returns the first before the counts are read: Coat goes 2, 1, 2
    // and Cape 2, 1.
    ASSERT_TRUE(CostumeChangePanel::setCostume(player, Cape));
    EXPECT_EQ(player->CurrentCostumeItemId(), Cape);
    EXPECT_EQ(player->CountItem(Coat), 2);
    EXPECT_EQ(player->CountItem(Cape), 1);

    // Given to a citizen: the player pays, the citizen is marked, the earlier gift comes back.
    ASSERT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Coat));
    EXPECT_EQ(player->CountItem(Coat), 1);
    EXPECT_TRUE(citizen->IsGaveCostume());
    EXPECT_TRUE(CostumeChangePanel::setCostume(citizen.get(), Cape));
    EXPECT_EQ(player->CountItem(Coat), 2) << "the lent coat is back";
    // Both capes are out now, one on the player since the step above and one on the citizen, which
    // is why 0 is expected and not 1.
    EXPECT_EQ(player->CountItem(Cape), 0);

    // An imu's accessory put on and taken off.
    ASSERT_TRUE(CostumeChangePanel::setAccessory(imu.get(), AccessoryType::Head, ImuHat));
    EXPECT_EQ(player->CountItem(ImuHat), 1);
    // Item 0 takes off whatever is worn. It names no body part itself, so the accessory type
    // passed along decides which one is cleared.
    ASSERT_TRUE(CostumeChangePanel::setAccessory(imu.get(), AccessoryType::Head, 0));
    EXPECT_EQ(imu->Accessory()->GetCurrentEquip(AccessoryType::Head), 0u);
    EXPECT_EQ(player->CountItem(ImuHat), 2);
}

// The cases run one after another on the same beings with no reset between them, so each refusal
// must leave no trace or it would disturb the next. Asking for 0 is refused for the player because
// nothing is worn yet and 0 is already the current costume.
TEST_F(CostumeChangeRulesTest, ARefusedDressingChangesNothing)
{
    struct Case {
        const char* what;
        AnimalData* target;
        uint32_t id;
        bool accessory;
    };
    const std::vector<Case> cases = {
        {"a citizen's costume on an imu", imu.get(), Coat, false},
        {"a charged head item on an imu", imu.get(), CrownHat, true},
        {"the costume already worn", player, 0, false},
        {"food as costume", citizen.get(), Apple, false},
    };
    for (const Case& c : cases) {
        const int32_t before = player->CountItem(c.id);
        const uint32_t worn = c.target->CurrentCostumeItemId();
        const bool done = c.accessory ? CostumeChangePanel::setAccessory(c.target, AccessoryType::Head, c.id)
                                      : CostumeChangePanel::setCostume(c.target, c.id);
        EXPECT_FALSE(done) << c.what;
        EXPECT_EQ(player->CountItem(c.id), before) << c.what;
        EXPECT_EQ(c.target->CurrentCostumeItemId(), worn) << c.what;
        // A being may have no accessory data, so null is read as an empty head slot.
        const std::shared_ptr<AccessoryData> parts = c.target->Accessory();
        EXPECT_EQ(parts ? parts->GetCurrentEquip(AccessoryType::Head) : 0u, 0u) << c.what;
    }
    // The refused Apple must not mark the citizen as given a costume, since that mark decides
    // whether worn items count as the player's.
    EXPECT_FALSE(citizen->IsGaveCostume());
}

// The screen itself, opened for a wearer; model loads are held and never answered.
class CostumeChangeScreenTest : public CostumeChangeRulesTest {
protected:
    void SetUp() override
    {
        CostumeChangeRulesTest::SetUp();
        // Capturing starts before any test opens a panel, so the model loads a panel asks for on
        // opening are held as well.
        AnimalModelTestAccess::Capture(requests);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the capture ends before the base fixture takes the
        // kingdom down.
        AnimalModelTestAccess::Release();
        CostumeChangeRulesTest::TearDown();
    }
    // Opens the screen as the game's root does and counts each call of the close delegate in
    // closed. The result is null when no panel was made, so callers assert on it before use.
    CostumeChangePanel* Open(AnimalData* target)
    {
        engine::GameObject* object = root->AddCostumeChangePanel(target, [this] { ++closed; });
        return object ? object->GetComponent<CostumeChangePanel>() : nullptr;
    }

    std::vector<AnimalModelTestAccess::Request> requests;
    int closed = 0;
};

TEST_F(CostumeChangeScreenTest, TappingTheChosenCostumeAgainTakesItOff)
{
    // Dressing comes before opening because the panel takes its first choice from what the being
    // wears. That is why Coat is already selected and isChanged is still false.
    ASSERT_TRUE(CostumeChangePanel::setCostume(player, Coat));
    CostumeChangePanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TmpCostumeItemId(), Coat);
    EXPECT_TRUE(panel->IsSelected(ItemData(Coat, 1)));
    EXPECT_FALSE(panel->isChanged());
    panel->select(ItemData(Coat, 1));
    EXPECT_EQ(panel->TmpCostumeItemId(), 0u);
    EXPECT_EQ(panel->TmpCostumeId(), CostumeChangePanel::getCostumeId(player, 0, Page::Costume));
    EXPECT_TRUE(panel->isChanged());
    panel->select(ItemData(Glasses, 1));
    // The first tap puts the glasses into the panel's working accessory data, the second finds
    // them chosen and clears the slot to 0.
    panel->select(ItemData(Glasses, 1));
    EXPECT_EQ(panel->WorkingAccessory()->GetCurrentEquip(AccessoryType::Glass), 0u) << "on and off again";
}

// Choices stay in the panel until the decision, which then moves both items at once: Cape and
// Glasses each go from 2 to 1. Costume and glasses carry separate gift marks, so both are checked.
TEST_F(CostumeChangeScreenTest, DecidingDressesTheWearerAndCloses)
{
    CostumeChangePanel* panel = Open(citizen.get());
    ASSERT_NE(panel, nullptr);
    panel->select(ItemData(Cape, 1));
    panel->select(ItemData(Glasses, 1));
    panel->DecisionButtonClick();
    // One frame is run before looking for the panel, so that its removal has taken effect.
    Frames(1);
    EXPECT_EQ(citizen->CurrentCostumeItemId(), Cape);
    EXPECT_EQ(citizen->Accessory()->GetCurrentEquip(AccessoryType::Glass), Glasses);
    EXPECT_EQ(player->CountItem(Cape), 1);
    EXPECT_EQ(player->CountItem(Glasses), 1);
    EXPECT_TRUE(citizen->IsGaveCostume());
    EXPECT_TRUE(citizen->IsGaveGlass());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root->FindPanel<CostumeChangePanel>(), nullptr);
}

TEST_F(CostumeChangeScreenTest, ALicenceCostumeAsksFirstAndNoChangesNothing)
{
    CostumeChangePanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    panel->select(ItemData(Licence, 1));
    panel->DecisionButtonClick();
    AlertPanel* alert = root->FindPanel<AlertPanel>();
    ASSERT_NE(alert, nullptr);
    // The expected text is built from the same message template and item name the game uses, so
    // the test does not depend on the wording.
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(SystemTextExt::Text(SystemText::CostumeLicenseWarning),
                                                          {Master::GetItemRecord(Licence)->Name().value_or("")}));
    // Both buttons are indexed below, 0 for No and 1 for Yes, so the size must be certain first.
    ASSERT_EQ(alert->ButtonParams().size(), 2u);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, SystemTextExt::Text(SystemText::No));
    alert->ButtonParams()[0].CallAction();
    EXPECT_EQ(player->CurrentCostumeItemId(), 0u) << "No: nothing worn";
    EXPECT_EQ(player->CountItem(Licence), 2);
    EXPECT_EQ(closed, 0);

    // No frame is run between the two answers, so the alert found earlier can still be used for
    // the second one. Only Yes dresses the player and closes the screen.
    alert->ButtonParams()[1].CallAction();
    Frames(1);
    EXPECT_EQ(player->CurrentCostumeItemId(), Licence) << "Yes: worn";
    EXPECT_EQ(closed, 1);
}

// Closing by the back button runs the close delegate once, just as a decision does. The worn
// costume and the bag's count are what tell the two apart.
TEST_F(CostumeChangeScreenTest, BackDiscardsEveryChoice)
{
    CostumeChangePanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    panel->select(ItemData(Cape, 1));
    panel->CloseButtonClick();
    Frames(1);
    EXPECT_EQ(player->CurrentCostumeItemId(), 0u);
    EXPECT_EQ(player->CountItem(Cape), 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(CostumeChangeScreenTest, AnImuHasNoHipOrWeddingFilter)
{
    const std::vector<FilterType> human = CostumeChangePanel::FilterTypes(player);
    const std::vector<FilterType> pet = CostumeChangePanel::FilterTypes(imu.get());
    const auto has = [](const std::vector<FilterType>& v, FilterType t) { return std::find(v.begin(), v.end(), t) != v.end(); };
    for (FilterType t : {FilterType::Costume_Hip, FilterType::Costume_Wedding}) {
        EXPECT_TRUE(has(human, t));
        EXPECT_FALSE(has(pet, t));
    }
    // Together with the two checks above, the size shows that an imu loses these two types and no
    // third one.
    EXPECT_EQ(human.size(), pet.size() + 2);
}

// Covers the stack joining on a bare list; it uses no fixture and sets up its own master rows. The
// two Apple stacks and the added one make 2 + 5 + 1 = 8, and the joined stack moves to the end,
// behind Coat.
TEST(ItemListPanelAddItemList, JoinsRemovesAndAppends)
{
    Master::Initialize();
    testing::AddBagItemRow(Apple, {{"type", "Food"}});
    testing::AddBagItemRow(Coat, {{"type", "Costume"}});
    std::vector<ItemData> list{ItemData(Apple, 2), ItemData(Coat, 1), ItemData(Apple, 5)};
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Apple, 1), 8) << "both stacks joined, plus one";
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Coat, Apple}));
    // Taking the last coat, 1 - 1 = 0, removes its entry and leaves no stack of zero behind.
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, -1), 0);
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Apple}));
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, 1), 1);
    EXPECT_EQ(Ids(list), (std::vector<uint32_t>{Apple, Coat}));
    // Removing more than there is, 1 - 3, gives 0 and not -2.
    EXPECT_EQ(ItemListPanel::AddItemList(&list, Coat, -3), 0);
    EXPECT_EQ(ItemListPanel::AddItemList(nullptr, Coat, 1), 0);
    Master::Initialize();
}

} // namespace
} // namespace kingdom::costume_change_panel_test
