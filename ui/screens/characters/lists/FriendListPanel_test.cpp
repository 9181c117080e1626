// Tests of the friend list: the count line and shop per owner, the rows of gone and dead friends, the mark window, the family tab and going to meet.
#include "ui/screens/characters/lists/FriendListPanel.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/ItemData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "people/kinds/ImuData.h"
#include "people/profile/ProfileData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "society/FriendInfo.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/lists/FriendMarkWindow.h"
#include "ui/screens/characters/profile/ProfilePanel.h"
#include "world/registry/WorldData.h"

namespace kingdom::friend_list_panel_test {
namespace {

using Sex = ProfileData::SexCode;

// Gives each test a fresh small kingdom with the player, a second citizen named Bob and the two
// items the panel looks up by id. Tests open the list through the root, as the game does, and then
// read the panel's rows, labels and sounds.
class FriendListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Master::Initialize();
        testing::MakeSmallKingdom(17603);
        // Without this row the panel finds no slot item and never offers the shop; its name is
        // also the one Count() expects in the added text.
        testing::AddBagItemRow(FriendListPanel::SlotItemId, {{"type", "Etc"}, {"name", "Friend Page"}});
        testing::AddBagItemRow(FriendListPanel::GoMeetItemId, {{"type", "Etc"}, {"name", "Butterfly"}});
        // Read only after the kingdom is made, since the player belongs to that world. The fixture
        // holds him by a plain pointer and does not own him.
        player = WorldData::PlayerData();
        bob = testing::AddKingdomCitizen("Bob", 30, Sex::Male);
    }
    void TearDown() override
    {
        // Sets the master data up anew so that the item rows added in SetUp() do not carry over
        // into later tests.
        Master::Initialize();
        UiFixture::TearDown();
    }
    FriendListPanel* Open(HumanData* owner)
    {
        engine::GameObject* object = root->AddFriendListPanel(owner, nullptr);
        // The frame lets the rows start up. FriendMarkWindow hides itself in its first Update(),
        // so a mark window opened before this frame would be shut again.
        Frames(1);
        return object ? object->GetComponent<FriendListPanel>() : nullptr;
    }
    // Builds the expected line from the same text formats as the panel, so a change of wording
    // does not break the test while a wrong number or a missing part does.
    static std::string Count(int records, int limit, bool withAdd)
    {
        std::string text(AbstractRoot::DefaultTextColorHex);
        text += StringExt::FormatText(SystemTextExt::Text(SystemText::FriendListCountFormat),
                                      {std::to_string(records), std::to_string(limit)});
        text += "[-]";
        if (withAdd) {
            text += StringExt::FormatText(SystemTextExt::Text(SystemText::FriendListAddLimitFormat), {"Friend Page"});
        }
        return text;
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> bob;
};

TEST_F(FriendListPanelTest, TheCountLineAndShopFollowTheOwnersLimit)
{
    player->addFriend(FriendInfo(bob->ManId()));
    struct Case {
        int slotItems;
        bool playerList;
        int limit;
        bool shop;
    };
    // The limits show one more friend per slot item: 0 items give the player 52 and 50 items give
    // 102. Bob's limit is 32, and his list has no shop.
    for (const Case& c : {Case{0, true, 52, true}, Case{50, true, 102, false}, Case{0, false, 32, false}}) {
        // Adds the difference to what is held, so each case starts from an exact count. The third
        // case adds 0 - 50 = -50 and takes them all away again.
        player->AddItem(FriendListPanel::SlotItemId, c.slotItems - player->CountItem(FriendListPanel::SlotItemId));
        HumanData* owner = c.playerList ? player : bob.get();
        FriendListPanel* panel = Open(owner);
        ASSERT_NE(panel, nullptr);
        // Only the player was given a record, so Bob's list has to count 0.
        const int records = c.playerList ? 1 : 0;
        EXPECT_EQ(panel->CountText(), Count(records, c.limit, c.shop)) << c.slotItems << (c.playerList ? " player" : " other");
        EXPECT_EQ(panel->ShopButton()->ActiveSelf(), c.shop);
        panel->Close();
        // Lets the closed panel go before the next case opens its own.
        Frames(2);
    }
}

TEST_F(FriendListPanelTest, OpeningPlaysTheTabSoundOnceAndHoldsTheMenuPause)
{
    // Created before the panel so that the sound played during opening is counted.
    testing::SoundProbe sounds;
    FriendListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    // Opening chooses tab 1 through changeTab(), which plays the sound even when no rebuild is
    // asked for.
    EXPECT_EQ(sounds.Count("se_tab"), 1u);
    EXPECT_EQ(panel->CurrentTab(), 1);
    EXPECT_TRUE(WorldData::IsMenu());
    panel->Close();
    Frames(1);
    // Shows that Close() gave the pause back.
    EXPECT_FALSE(WorldData::IsMenu());
}

TEST_F(FriendListPanelTest, AGoneFriendShowsItsDeathDayHalfSeenAndADeadOneRefusesTheMark)
{
    const GameDate* today = WorldData::SaveData()->Today().get();
    auto gone = std::make_shared<ProfileData>(88001u, "Gil", GameDate(today->Value() - 40 * 16 * 400), 40, Sex::Male, nullptr);
    gone->Kill(*today);
    // Gil is entered among the profiles only, so his row is built from the profile. Dee below
    // stays a citizen whose profile is killed, and her row is built from the creature.
    WorldData::DicProfiles().insert_or_assign(gone->ProfileId(), gone);
    const std::shared_ptr<HumanData> dead = testing::AddKingdomCitizen("Dee", 50, Sex::Female);
    dead->Profile()->Kill(*today);
    player->addFriend(FriendInfo(bob->ManId()));
    player->addFriend(FriendInfo(gone->ProfileId()));
    player->addFriend(FriendInfo(dead->ManId()));
    // This id belongs to no creature and no profile.
    player->addFriend(FriendInfo(99999u));

    FriendListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    // Four records give three rows, in the order they were added: Bob at 0, Gil at 1 and Dee at 2.
    ASSERT_EQ(panel->CellCount(), 3) << "a record without creature or profile is skipped";

    FriendListCell* living = panel->Cell(0);
    EXPECT_EQ(living->Data(), bob.get());
    EXPECT_FLOAT_EQ(living->RowAlpha(), 1.0f);
    EXPECT_TRUE(living->GoButton()->ActiveSelf());

    FriendListCell* goneRow = panel->Cell(1);
    EXPECT_EQ(goneRow->Data(), nullptr);
    EXPECT_FLOAT_EQ(goneRow->RowAlpha(), 0.5f);
    EXPECT_FALSE(goneRow->GoButton()->ActiveSelf());
    auto* age = goneRow->GetGameObject().FindChild("Age")->GetComponent<engine::UILabel>();
    const std::string deathday = SystemTextExt::Text(SystemText::Deathday);
    const std::string ageText = age->PlainText();
    ASSERT_NE(ageText.find(deathday), std::string::npos) << ageText;
    // The second search starts one character after the first hit, so finding nothing proves that
    // the word appears just once.
    EXPECT_EQ(ageText.find(deathday, ageText.find(deathday) + 1), std::string::npos) << "once: " << ageText;
    goneRow->OnClick();
    Frames(1);
    EXPECT_EQ(panel->ChildPanel(), nullptr) << "a gone friend opens nothing";

    FriendListCell* deadRow = panel->Cell(2);
    EXPECT_EQ(deadRow->MarkButton()->GetComponent<engine::UISprite>()->SpriteName(), "marker_dead");
    EXPECT_FLOAT_EQ(deadRow->RowAlpha(), 0.5f);
    EXPECT_FALSE(deadRow->GoButton()->ActiveSelf());
    // Called directly, so the refusal comes from the row's own test for a living creature.
    deadRow->markButtonClick();
    EXPECT_FALSE(deadRow->FriendMark()->IsOpen());
    deadRow->OnClick();
    Frames(1);
    ASSERT_NE(panel->ChildPanel(), nullptr) << "a dead friend with a record opens its profile";
    EXPECT_NE(panel->ChildPanel()->GetComponent<ProfilePanel>(), nullptr);
}

TEST_F(FriendListPanelTest, TheMarkWindowSetsTheMarkAndChangesTheButton)
{
    player->addFriend(FriendInfo(bob->ManId()));
    FriendListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    FriendListCell* row = panel->Cell(0);
    ASSERT_NE(row, nullptr);
    // The pointer stays good for the whole test because a new mark redraws the same button and
    // does not rebuild the row.
    auto* sprite = row->MarkButton()->GetComponent<engine::UISprite>();
    EXPECT_EQ(sprite->SpriteName(), "button_green");

    // Set up after opening, so only the mark window's sounds are counted.
    testing::SoundProbe sounds;
    row->markButtonClick();
    FriendMarkWindow* window = row->FriendMark();
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(sounds.Count("se_winopen"), 1u);
    // The first child of a mark button is its cursor, and a new citizen has mark 0.
    EXPECT_TRUE(window->MarkButton(0)->Children().front()->ActiveSelf()) << "the cursor on no mark";
    window->changeMarker(3);
    EXPECT_EQ(bob->Marker(), 3);
    // The sprite changes while the window is still open, so this checks the change callback and
    // not the closing one.
    EXPECT_EQ(sprite->SpriteName(), "marker_3");
    EXPECT_TRUE(window->MarkButton(3)->Children().front()->ActiveSelf());
    EXPECT_FALSE(window->MarkButton(0)->Children().front()->ActiveSelf());
    window->closeButton();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(sounds.Count("se_winclose"), 1u);
}

TEST_F(FriendListPanelTest, TheSecondTabListsTheFamily)
{
    FriendListPanel* panel = Open(bob.get());
    ASSERT_NE(panel, nullptr);
    panel->Tab2ButtonClick();
    Frames(1);
    EXPECT_EQ(panel->CurrentTab(), 2);
    // The counts match only while the player owns no Imu, since the tab would list those after
    // Bob's family.
    EXPECT_EQ(panel->CellCount(), static_cast<int>(bob->ListFamily().size()));
}

TEST_F(FriendListPanelTest, TheFamilyTabListsTheFamilyOldestFirstThenOnlyThePlayersOwnImu)
{
    // Sharing the player's household is what makes Sam and Ma part of his family list.
    const uint32_t household = player->Profile()->CurrentFamilyId();
    const std::shared_ptr<HumanData> son = testing::AddKingdomCitizen("Sam", 8, Sex::Male, household);
    // Ma is added after Sam, so finding her first shows an order by age and not by creation.
    const std::shared_ptr<HumanData> mother = testing::AddKingdomCitizen("Ma", 45, Sex::Female, household);
    const GameDate* today = WorldData::SaveData()->Today().get();
    const std::shared_ptr<ImuData> pet = AnimalData::Create<ImuData>(today);
    pet->SetOwner(std::static_pointer_cast<HumanData>(player->shared_from_this()));
    WorldData::AddAnimal(pet);
    const std::shared_ptr<ImuData> stray = AnimalData::Create<ImuData>(today);
    stray->SetOwner(bob);
    WorldData::AddAnimal(stray);

    // Opened only after everyone has been added, because the panel reads the family once at
    // opening.
    FriendListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    // Taps the real tab object, so the way from the button through HandleMessage() is covered too.
    ASSERT_TRUE(testing::UiHelper::TapObject(*panel->GetGameObject().FindChild("Tab2")));
    Frames(1);
    ASSERT_EQ(panel->CurrentTab(), 2);
    std::vector<const AnimalData*> rows;
    for (int i = 0; i < panel->CellCount(); ++i) {
        rows.push_back(panel->Cell(i)->Data());
    }
    EXPECT_EQ(rows, (std::vector<const AnimalData*>{mother.get(), son.get(), pet.get()}))
        << "the household oldest first, then the player's Imu; bob's Imu is not listed";
}

TEST_F(FriendListPanelTest, GoingToMeetUsesTheItemOnlyWhenTheWalkStartsAndClosesEveryPanel)
{
    // Two items, so that one can be spent on Bob and one is left to show that the dead cost
    // nothing.
    player->AddItem(FriendListPanel::GoMeetItemId, 2);
    const std::shared_ptr<HumanData> dead = testing::AddKingdomCitizen("Dee", 50, Sex::Female);
    dead->Profile()->Kill(*WorldData::SaveData()->Today());
    // A list standing in for the field's HUD at the bottom of the stack.
    ASSERT_NE(root->AddHumanListPanel({}, std::nullopt), nullptr);
    Frames(1);
    ASSERT_EQ(root->PanelCount(), 1);
    FriendListPanel* panel = Open(player);
    ASSERT_NE(panel, nullptr);
    panel->GoMeetConfirm(bob.get());
    Frames(1);
    // The bottom panel, the friend list and the confirmation make three.
    EXPECT_EQ(root->PanelCount(), 3) << "the confirmation over the list";
    // Stands for the answer of the confirmation, which would call the same method with the chosen
    // item.
    panel->useAutoMoveItem(ItemData(FriendListPanel::GoMeetItemId, 2));
    Frames(2);
    EXPECT_EQ(root->PanelCount(), 1) << "every panel above the bottom one closed";
    EXPECT_EQ(player->CountItem(FriendListPanel::GoMeetItemId), 1) << "the walk to a living citizen started: one item spent";

    FriendListPanel* again = Open(player);
    ASSERT_NE(again, nullptr);
    // One item is left after the first walk, and the same number has to remain after the refused
    // one.
    const int held = player->CountItem(FriendListPanel::GoMeetItemId);
    again->GoMeetConfirm(dead.get());
    Frames(1);
    again->useAutoMoveItem(ItemData(FriendListPanel::GoMeetItemId, held));
    Frames(2);
    EXPECT_EQ(player->CountItem(FriendListPanel::GoMeetItemId), held) << "no walk to the dead, no item spent";
    // The panels close even though no walk began.
    EXPECT_EQ(root->PanelCount(), 1);
}

} // namespace
} // namespace kingdom::friend_list_panel_test
