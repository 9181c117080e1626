// Tests of the family tree: the cells of a hand-built family in table order with their colours and lines, the member panel and re-centring, reached from a citizen's profile.
#include "ui/screens/characters/family/FamilyTreePanel.h"

#include <gtest/gtest.h>

#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/family/FamilyTreeButton.h"
#include "ui/screens/characters/family/FamilyTreeProfilePanel.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "ui/screens/items_shops/shops/PremiumPanel.h"
#include "world/calendar/GameDate.h"
#include "world/registry/WorldData.h"

namespace kingdom::family_tree_panel_test {
namespace {

using Cell = FamilyTreePanel::cellType;

// Builds three generations in the registry and checks what the tree shows of them, through the
// same root and panels the game uses. SetUp marries the couples and adds their children, OpenTree
// puts a panel on the root and runs a frame, and ButtonOf and HasLine read back what a cell shows.
// The order in SetUp matters: Child needs the family that Marry returns, so each wedding comes
// before its births. The tests go from the cells alone, through the member panel, to the whole way
// from a citizen's profile and back.
class FamilyTreePanelTest : public testing::UiFixture {
protected:
    // Grandfather (dead) and grandmother; their children Dad, Aunt, an unborn child and a hidden
    // baby; Dad married to Mom with one son. The player is a stranger of the small kingdom.
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18121);
        const GameDate* today = WorldData::SaveData()->Today().get();
        grandpa = testing::AddKingdomCitizen("Gus", 60, ProfileData::SexCode::Male);
        grandma = testing::AddKingdomCitizen("Gina", 58, ProfileData::SexCode::Female);
        elders = Marry(*grandpa, *grandma);
        dad = Child(elders, "Dan", 30, ProfileData::SexCode::Male);
        aunt = Child(elders, "Amy", 28, ProfileData::SexCode::Female);
        // The date lies 16 * 30 = 480 past today's value, which makes this a person not yet born.
        // It is a profile only, with no citizen behind it.
        auto unborn = std::make_shared<ProfileData>(99001u, elders->FamilyId(), "Una",
                                                    GameDate(today->Value() + 16 * 30), ProfileData::SexCode::Female,
                                                    nullptr);
        // The entry lets the tree find the profile by its id. Without it the child would be left
        // out as missing, and the check for the unborn would never be reached.
        WorldData::DicProfiles().insert_or_assign(unborn->ProfileId(), unborn);
        ASSERT_TRUE(elders->AddChild(unborn->ProfileId()));
        baby = Child(elders, "Bo", 0, ProfileData::SexCode::Male);
        // At age 0 he counts as a baby, and for a baby the hidden flag decides; an older person
        // with the flag would still be shown.
        baby->SetIsHide(true);
        mom = testing::AddKingdomCitizen("Meg", 29, ProfileData::SexCode::Female);
        home = Marry(*dad, *mom);
        son = Child(home, "Sid", 3, ProfileData::SexCode::Male);
        // Comes last, so that the wedding and the births are set up while he lives. He stays a
        // parent of the family and gives the tree its dead person.
        grandpa->Profile()->Kill(*today);
    }
    std::shared_ptr<FamilyData> Marry(HumanData& man, HumanData& wife)
    {
        // The family is named after the man with an "s" added: Gus gives "Guss", Dan gives "Dans".
        auto family = FamilyData::CreateMarried(man.Name().value_or("") + "s", AreaName::area_castletown_1_1_1F,
                                                man.ManId(), wife.ManId(), WorldData::SaveData()->Today().get());
        // Both spouses take the same family id, and the family goes into the world's list, so it
        // can be reached from either side.
        man.Profile()->SetMarriage(family->FamilyId());
        wife.Profile()->SetMarriage(family->FamilyId());
        WorldData::ListFamilys().push_back(family);
        return family;
    }
    std::shared_ptr<HumanData> Child(const std::shared_ptr<FamilyData>& family, const char* name, uint8_t age,
                                     ProfileData::SexCode sex)
    {
        // The link is made in both directions: the citizen is created with the family's id, and
        // the family lists the citizen as its child.
        auto kid = testing::AddKingdomCitizen(name, age, sex, family->FamilyId());
        EXPECT_TRUE(family->AddChild(kid->ManId()));
        return kid;
    }
    FamilyTreePanel* OpenTree(const std::shared_ptr<ProfileData>& central)
    {
        engine::GameObject* object = root->AddFamilyTreePanel(central, nullptr);
        FamilyTreePanel* tree = object ? object->GetComponent<FamilyTreePanel>() : nullptr;
        // One frame passes before a test reads the cells.
        Frames(1);
        return tree;
    }
    struct Shown {
        std::string name;
        engine::Color color;
    };
    // The parents' cell holds two buttons, so they are asked for by name. Other cells have one
    // person, and the button found among the children is enough.
    static Shown ButtonOf(engine::GameObject* cell, std::string_view buttonName = {})
    {
        engine::GameObject* object = buttonName.empty() ? nullptr : cell->FindChildByName(buttonName);
        auto* button = object ? object->GetComponent<FamilyTreeButton>()
                              : cell->GetComponentInChildren<FamilyTreeButton>(true);
        // Gives a name that no citizen has, so a missing button or profile fails the comparison
        // with a readable text instead of a crash.
        if (!button || !button->Data()) {
            return {"<none>", engine::Color()};
        }
        // The colour is read from the sprite on the button's own object, which is where Initialize
        // of the button is expected to have put it.
        auto* sprite = button->GetGameObject().GetComponent<engine::UISprite>();
        return {button->Data()->Name(), sprite ? sprite->Color() : engine::Color()};
    }
    static bool HasLine(engine::GameObject* cell, std::string_view line) { return cell->FindChildByName(line) != nullptr; }

    std::shared_ptr<HumanData> grandpa, grandma, dad, aunt, baby, mom, son;
    std::shared_ptr<FamilyData> elders, home;
};

TEST_F(FamilyTreePanelTest, TheCellsOfAFamilyInTableOrderWithTheirColoursAndLines)
{
    FamilyTreePanel* tree = OpenTree(dad->Profile());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Cells(), 5) << "parents, Dan with his son and wife, Amy; the unborn and the hidden baby left out";
    // Both parents share cell 0. One is dead and one alive, so this single cell covers both
    // colours a parent can have.
    EXPECT_EQ(ButtonOf(tree->Cell(0), "FatherButton").name, "Gus");
    EXPECT_EQ(ButtonOf(tree->Cell(0), "FatherButton").color, FamilyTreePanel::deadColor);
    EXPECT_EQ(ButtonOf(tree->Cell(0), "MotherButton").name, "Gina");
    EXPECT_EQ(ButtonOf(tree->Cell(0), "MotherButton").color, FamilyTreePanel::defaultColor);
    // The flags say which lines must be left in the cell. Meg ends Dan's household and loses the
    // family lines but keeps the one to the next leader; Amy ends the row and loses both kinds.
    struct Case {
        int index;
        const char* name;
        engine::Color color;
        bool parentLines, nextFamily, nextLeader;
    };
    for (const Case& c : {Case{1, "Dan", FamilyTreePanel::centralColor, true, true, true},
                          Case{2, "Sid", FamilyTreePanel::childColor, true, true, true},
                          Case{3, "Meg", FamilyTreePanel::childColor, true, false, true},
                          Case{4, "Amy", FamilyTreePanel::defaultColor, true, false, false}}) {
        engine::GameObject* cell = tree->Cell(c.index);
        ASSERT_NE(cell, nullptr) << c.name;
        EXPECT_EQ(ButtonOf(cell).name, c.name);
        EXPECT_EQ(ButtonOf(cell).color, c.color) << c.name;
        EXPECT_EQ(HasLine(cell, "ParentLines"), c.parentLines) << c.name;
        EXPECT_EQ(HasLine(cell, "NextFamilyLine"), c.nextFamily) << c.name;
        EXPECT_EQ(HasLine(cell, "NextFamilyLine2"), c.nextFamily) << c.name;
        EXPECT_EQ(HasLine(cell, "NextLeaderLine"), c.nextLeader) << c.name;
    }

    // Dead in the middle of the tree: his own cell in the dead colour, not the central one.
    dad->Profile()->Kill(*WorldData::SaveData()->Today());
    // A cell takes its colour when it is made, so the death shows only once the tree is drawn
    // again. The same panel is used for that, which also covers a second Initialize.
    tree->Initialize(dad->Profile(), nullptr);
    Frames(1);
    EXPECT_EQ(ButtonOf(tree->Cell(1)).color, FamilyTreePanel::deadColor);
}

TEST_F(FamilyTreePanelTest, AFirstGenerationPersonStandsAlone)
{
    // The player has no parents and no relatives here, so there is no parents' cell and the row
    // falls back to the one person, who takes cell 0.
    FamilyTreePanel* tree = OpenTree(WorldData::PlayerData()->Profile());
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->Cells(), 1);
    engine::GameObject* cell = tree->Cell(0);
    EXPECT_EQ(ButtonOf(cell).name, "Alan");
    // With nobody above, beside or after, each kind of line has to be gone.
    EXPECT_FALSE(HasLine(cell, "ParentLines"));
    EXPECT_FALSE(HasLine(cell, "NextLeaderLine"));
    EXPECT_FALSE(HasLine(cell, "NextFamilyLine"));
}

TEST_F(FamilyTreePanelTest, TheMemberPanelOpensOnceAndOffersTheProfileOnlyForALivingOtherPerson)
{
    FamilyTreePanel* tree = OpenTree(dad->Profile());
    ASSERT_NE(tree, nullptr);
    struct Case {
        const char* what;
        std::shared_ptr<ProfileData> who;
        bool profileButton;
    };
    // The button needs a living person who is not the player. The first case fails on being the
    // player, the second on being dead, and the third meets both conditions.
    for (const Case& c : {Case{"the player", WorldData::PlayerData()->Profile(), false},
                          Case{"a dead grandfather", grandpa->Profile(), false},
                          Case{"a living aunt", aunt->Profile(), true}}) {
        ASSERT_TRUE(tree->OpenProfilePanel(c.who)) << c.what;
        // The aunt is asked for in each round, even when she is the one already shown: any open
        // member panel refuses the next.
        EXPECT_FALSE(tree->OpenProfilePanel(aunt->Profile())) << c.what << ": one at a time";
        auto* member = tree->ProfilePanelObject()->GetComponent<FamilyTreeProfilePanel>();
        ASSERT_NE(member, nullptr);
        // The button must exist even where it is not offered, so that a hidden button is not
        // mistaken for a missing one.
        ASSERT_NE(member->ProfileButton(), nullptr);
        EXPECT_EQ(member->ProfileButton()->ActiveSelf(), c.profileButton) << c.what;
        // The rounds share one tree, so an unclosed panel would make the next OpenProfilePanel
        // return false.
        member->Close();
        Frames(1);
    }

    // Without premium the profile button offers the premium membership.
    ASSERT_TRUE(tree->OpenProfilePanel(aunt->Profile()));
    auto* member = tree->ProfilePanelObject()->GetComponent<FamilyTreeProfilePanel>();
    member->ProfileButtonClick();
    // The offer is added over the member panel, so it has to be the top one now.
    ASSERT_NE(testing::UiHelper::TopPanel(), nullptr);
    EXPECT_NE(testing::UiHelper::TopPanel()->GetComponent<PremiumPanel>(), nullptr);
}

TEST_F(FamilyTreePanelTest, ReCentringWithoutATreeOpensANewTree)
{
    // No tree is passed, so the button finds no parent panel and has to go through the root.
    engine::GameObject* object = root->AddFamilyTreeProfilePanel(aunt->Profile(), nullptr);
    ASSERT_NE(object, nullptr);
    // The reference turns false once the object is destroyed; the raw pointer could not be tested
    // after the frame.
    const engine::Ref<engine::GameObject> member(object);
    object->GetComponent<FamilyTreeProfilePanel>()->FamilyTreeButtonClick();
    Frames(1);
    engine::GameObject* top = testing::UiHelper::TopPanel();
    ASSERT_NE(top, nullptr);
    auto* tree = top->GetComponent<FamilyTreePanel>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->CentralProfile(), aunt->Profile());
    EXPECT_FALSE(member) << "the member panel closed";
}

// A citizen's profile leads to its family tree; a name there opens the member panel, whose family
// tree button draws the same tree again around that person.
TEST_F(FamilyTreePanelTest, FromACitizensProfileToTheTreeTheMemberPanelAndReCentring)
{
    engine::GameObject* profileObject = root->AddProfilePanel(dad.get(), nullptr, nullptr, 0);
    // No model arrives without bundles: the loading overlay would hold every tap back.
    root->RemoveNowLoadingPanel();
    ASSERT_NE(profileObject, nullptr);
    auto* profile = profileObject->GetComponent<ProfilePanel>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->FamilyTreeButton()->ActiveSelf());
    profile->FamilyTreeButtonClick();
    Frames(1);
    auto* tree = testing::UiHelper::TopPanel()->GetComponent<FamilyTreePanel>();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->CentralProfile(), dad->Profile());
    ASSERT_EQ(tree->Cells(), 5);

    // Amy is the last of the five cells, index 4, behind the parents and Dan's household of three.
    auto* auntButton = tree->Cell(4)->GetComponentInChildren<FamilyTreeButton>(true);
    ASSERT_NE(auntButton, nullptr);
    // A tap on the object, not a direct call of OnClick, so the way from the layout's handler to
    // the button is tested too.
    ASSERT_TRUE(testing::UiHelper::TapObject(auntButton->GetGameObject()));
    auto* member = testing::UiHelper::TopPanel()->GetComponent<FamilyTreeProfilePanel>();
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->Profile(), aunt->Profile());
    // The member panel must know this tree, or its button would open a second one instead of
    // redrawing the first.
    EXPECT_EQ(member->ParentPanel(), tree);

    member->FamilyTreeButtonClick();
    Frames(1);
    // The tree pointer is still the one from before: the panel was redrawn, not replaced.
    EXPECT_EQ(tree->CentralProfile(), aunt->Profile());
    EXPECT_EQ(testing::UiHelper::TopPanel(), &tree->GetGameObject()) << "the member panel closed";
    // Down from 5 to 3: Dan is now only a brother, so Sid and Meg lose their cells.
    EXPECT_EQ(tree->Cells(), 3) << "parents, Amy, then Dan without his household";
    tree->Close();
    Frames(1);
    // One Close is enough to get back to the citizen's profile, so re-centring has not stacked
    // another tree on top.
    EXPECT_EQ(testing::UiHelper::TopPanel(), profileObject);
    profile->Close();
}

} // namespace
} // namespace kingdom::family_tree_panel_test
