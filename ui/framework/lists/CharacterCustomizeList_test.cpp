// Tests of the character-customize lists: wrapping steps, the starting choice, the input gate, costs by mode and style, the hair colour choices and the shortened dye names.
#include "ui/framework/lists/CharacterCustomizeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/Master.h"
#include "people/looks/AppearanceData.h"
#include "people/citizen/HumanData.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractPanel.h"

namespace kingdom::character_customize_list_test {
namespace {

namespace CC = UI::CharacterCustomize;

// Checks the customize lists through real row objects and a panel whose input gate a test can
// close. The fixture adds kits and dyes with chosen ids and effect values, and MakeList builds a
// row that wakes with its parts in place. The tests then initialize a list, move it by clicks or
// by Selected, and compare the reports, costs and texts. Name shortening is tested on its own,
// without the fixture.
class GatePanel : public AbstractPanel {
public:
    bool open = true;
    bool isEnableButtons() const override { return open; }
};

// Keeps the order of the items, so the comparisons also check that the list's item comes before
// the choice's.
std::vector<uint32_t> Ids(const std::vector<const MasterItem*>& items)
{
    std::vector<uint32_t> ids;
    for (const MasterItem* i : items) {
        ids.push_back(i->Id());
    }
    return ids;
}

class CustomizeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Comes before the rows are added, so they go into freshly initialized master data.
        Master::Initialize();
        testing::MakeSmallKingdom(7);
        for (uint32_t id : {2500u, 2501u, 2502u}) {
            testing::AddBagItemRow(id, {{"name", "Kit " + std::to_string(id)}});
        }
        // 3.9 here and 3.2 on "Green Dye" both become colour 3, which tests that equal colours
        // keep their order.
        testing::AddBagItemRow(2510, {{"type", "Dye"}, {"name", "Blue Hair Dye"}, {"effect_value", "3.9"}});
        testing::AddBagItemRow(2511, {{"type", "Dye"}, {"name", "Red Hair Dye"}, {"effect_value", "7"}});
        // Has no "Hair" in its name, so the English shortening leaves it whole.
        testing::AddBagItemRow(2512, {{"type", "Dye"}, {"name", "Green Dye"}, {"effect_value", "3.2"}});
        // With effect value 9 it would lead the sorted colours if it were not excluded by id.
        testing::AddBagItemRow(2599, {{"type", "Dye"}, {"name", "Plain Hair Dye"}, {"effect_value", "9"}});
        // An effect value of 0 keeps this dye out of the choices.
        testing::AddBagItemRow(2513, {{"type", "Dye"}, {"name", "Clear Hair Dye"}, {"effect_value", "0"}});
        panelObject = engine::GameObject::Create("Panel");
        panel = panelObject->AddComponent<GatePanel>();
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // A list on an inactive object with its row parts, made active once set up.
    template <class L>
    L* MakeList()
    {
        engine::GameObject* o = engine::GameObject::Create("List", panelObject);
        // Inactive while the parts are assigned, so that Awake runs at the activation below and
        // finds the buttons. No paths are read here, so findParts leaves the assigned parts alone.
        o->SetActive(false);
        L* list = o->AddComponent<L>();
        list->objectInfo.Label = engine::GameObject::Create("Label", o)->AddComponent<engine::UILabel>();
        list->objectInfo.SelectMark = engine::GameObject::Create("Mark", o);
        list->objectInfo.CursorRoot = engine::GameObject::Create("Cursor", o);
        list->objectInfo.DownButton = engine::GameObject::Create("Down", o)->AddComponent<engine::UIButton>();
        list->objectInfo.UpButton = engine::GameObject::Create("Up", o)->AddComponent<engine::UIButton>();
        o->SetActive(true);
        return list;
    }
    engine::GameObject* panelObject = nullptr;
    GatePanel* panel = nullptr;
};

TEST_F(CustomizeTest, StepsWrapAndTheGateHoldsOnlyMoves)
{
    auto* eyes = MakeList<CC::ChangeEyesList>();
    std::vector<int> reports;
    // The callback may read the choice without a null test, because a report on a valid list
    // passes an existing one.
    ASSERT_TRUE(eyes->Initialize(panel, 0, [&reports](const CC::ChangeEyesData* d, bool, bool) { reports.push_back(d->Id); }));
    EXPECT_EQ(reports, (std::vector<int>{0})); // the starting state is shown once
    // Id 0 is shown as 1.
    EXPECT_EQ(eyes->objectInfo.Label->Text(), "Eyes 1");
    EXPECT_TRUE(eyes->objectInfo.SelectMark->ActiveSelf());

    EXPECT_TRUE(eyes->objectInfo.DownButton->Click());
    EXPECT_EQ(eyes->GetData()->Id, 29); // down from the first is the last
    EXPECT_FALSE(eyes->objectInfo.SelectMark->ActiveSelf());
    // Up from 29 wraps to 0; the step of 31 is then 1 after the remainder, which lands on 1.
    eyes->objectInfo.UpButton->Click();
    eyes->Selected(31);
    EXPECT_EQ(eyes->GetData()->Id, 1);
    // From index 1 the remainder of -32 by 30 is -2, and 30 + 1 - 2 is 29.
    eyes->Selected(-32);
    EXPECT_EQ(eyes->GetData()->Id, 29);

    // With the gate closed, the click and the step of 1 must report nothing and leave the
    // selection at 29.
    panel->open = false;
    reports.clear();
    eyes->objectInfo.UpButton->Click();
    eyes->Selected(1);
    EXPECT_TRUE(reports.empty());
    // A step of 0 reports the current 29, and Reset then reports the start 0, both with the gate
    // still closed.
    eyes->Selected(0);
    eyes->Reset();
    EXPECT_EQ(reports, (std::vector<int>{29, 0}));
    EXPECT_FALSE(eyes->IsChange());

    // A number no choice carries starts at the first choice, which is then the starting one.
    auto* mouth = MakeList<CC::ChangeMouthList>();
    // Also shows that a list works without a callback.
    ASSERT_TRUE(mouth->Initialize(panel, 77, nullptr));
    EXPECT_EQ(mouth->BaseIndex(), 0);
    EXPECT_FALSE(mouth->IsChange());
}

TEST_F(CustomizeTest, CostsFollowTheModeAndTheStyle)
{
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    struct Case {
        CC::Mode mode;
        uint32_t style;
        std::vector<uint32_t> costs;
    };
    // Styles 7 and 8 lie on either side of the catalog limit. Normal mode adds the kit 2500, and
    // the catalog 2502 is charged by style, as CharacterSlot with style 9 shows.
    for (const Case& c : {Case{CC::Mode::Normal, 7, {2500}}, Case{CC::Mode::CharacterCreate, 7, {}},
                          Case{CC::Mode::CharacterSlot, 7, {}}, Case{CC::Mode::Normal, 8, {2500, 2502}},
                          Case{CC::Mode::CharacterSlot, 9, {2502}}}) {
        auto* hair = MakeList<CC::ChangeHairStyleList>();
        ASSERT_TRUE(hair->Initialize(panel, 0, nullptr, c.mode));
        EXPECT_TRUE(hair->CustomizeItemList(false).empty()); // unchanged: free
        EXPECT_TRUE(hair->IsCanChange());
        // The list starts at index 0 and style ids equal indexes, so a step of this size lands on
        // the wanted style.
        hair->Selected(static_cast<int>(c.style));
        EXPECT_EQ(Ids(hair->CustomizeItemList(false)), c.costs) << static_cast<int>(c.mode) << " style " << c.style;
        // The player has been given none of the kits yet, so a change counts as owned just when it
        // costs nothing. The items are added after this loop for that reason.
        EXPECT_EQ(hair->HaveCustomizeItem(), c.costs.empty());
        EXPECT_EQ(Ids(hair->NotHaveCustomizeItemList()), c.costs);
    }
    auto* created = MakeList<CC::ChangeHairStyleList>();
    created->Initialize(panel, 0, nullptr, CC::Mode::CharacterCreate);
    // Creation offers styles 0 to 7.
    EXPECT_EQ(created->ChangeList().size(), 8u);

    // Owning the items makes the change possible; the starting choice still lists its costs in full.
    player->AddItem(2500, 1);
    player->AddItem(2502, 1);
    auto* hair = MakeList<CC::ChangeHairStyleList>();
    // Starts at style 8 in the default Normal mode, so the unchanged choice has both a kit and a
    // catalog cost.
    hair->Initialize(panel, 8, nullptr);
    EXPECT_EQ(Ids(hair->CustomizeItemList(true)), (std::vector<uint32_t>{2500, 2502}));
    // Moves to style 9, which costs the same two items, both owned by now.
    hair->Selected(1);
    EXPECT_TRUE(hair->HaveCustomizeItem());
    EXPECT_TRUE(hair->NotHaveCustomizeItemList().empty());
    auto* eyebrows = MakeList<CC::ChangeEyebrowList>();
    eyebrows->Initialize(panel, 3, nullptr);
    eyebrows->Selected(1);
    EXPECT_FALSE(eyebrows->IsCanChange()); // 2501 is not owned
    // The row's label is half transparent when the change needs an item the player lacks.
    EXPECT_FLOAT_EQ(eyebrows->objectInfo.Label->Alpha(), 0.5f);
}

TEST_F(CustomizeTest, HairColoursPutWhiteFirstOnlyForColourZero)
{
    auto* white = MakeList<CC::ChangeHairColorList>();
    ASSERT_TRUE(white->Initialize(panel, 0, nullptr));
    std::vector<int32_t> ids;
    std::vector<std::string> texts;
    for (const auto& c : white->ChangeList()) {
        ids.push_back(c.Id);
        texts.push_back(c.Text);
    }
    // Whole-number colour values, largest first; 2599 and a colour of 0 are no choices.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 7, 3, 3}));
    // The space before "Hair" remains in the shortened names, hence "Red " and "Blue ".
    EXPECT_EQ(texts, (std::vector<std::string>{"White", "Red ", "Blue ", "Green Dye"}));
    // White has no dye and the list has no item, so even the full list of costs is empty.
    EXPECT_TRUE(white->CustomizeItemList(true).empty());
    // Index 2 is the first of the two dyes with colour 3, so its cost is 2510.
    white->Selected(2);
    EXPECT_EQ(Ids(white->CustomizeItemList(false)), (std::vector<uint32_t>{2510}));

    auto* red = MakeList<CC::ChangeHairColorList>();
    ASSERT_TRUE(red->Initialize(panel, 7, nullptr));
    // Starting from colour 7 leaves white out, so just the three dyes remain.
    EXPECT_EQ(red->ChangeList().size(), 3u);
    // Red has the largest colour value, so it is both the first choice and the match for 7.
    EXPECT_EQ(red->GetData()->MaterItemId(), 2511u);
    EXPECT_EQ(red->objectInfo.Label->Text(), "Hair colour Red ");
}

TEST(CustomizeNames, ShortenedDyeNames)
{
    struct Case {
        const char* name;
        bool english;
        const char* shortName;
    };
    // Covers the last "Hair" winning, names with no "Hair" or no brackets, full-width brackets
    // read as plain ones, and empty brackets, which leave the name whole.
    for (const Case& c : {Case{"Blue Hair Dye", true, "Blue "}, Case{"Hair Hair Dye", true, "Hair "},
                          Case{"Green Dye", true, "Green Dye"},
                          Case{"\xE3\x83\x98\xE3\x82\xA2\xE3\x82\xAB\xE3\x83\xA9\xE3\x83\xBC\xEF\xBC\x88\xE9\x9D\x92\xEF\xBC\x89", false, "\xE9\x9D\x92"},
                          Case{"Dye (Blue)", false, "Blue"}, Case{"Dye ()", false, "Dye ()"}, Case{"Dye", false, "Dye"}}) {
        EXPECT_EQ(CC::ChangeHairColorData::ShortName(c.name, c.english), c.shortName) << c.name;
    }
}

} // namespace
} // namespace kingdom::character_customize_list_test
