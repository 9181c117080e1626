// Tests of the personality change: the entry order and the opening selection, wrapping, the decision button, the shop offer without the item, applying for one item, a rejected change, slot mode and a wrong item.
#include "ui/screens/characters/looks/PersonalityChangePanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/save/SaveInfo.h"
#include "world/save/SlotPC.h"
#include "world/registry/WorldData.h"

namespace kingdom::personality_change_panel_test {
namespace {

using Rank = PersonalityData::Rank;

// Drives the personality change screen through its public button handlers and checks the
// selection, the alerts, the item count, the pause and the close callback. The fixture builds a
// small kingdom with one personality item, one food item and a citizen of known ranks, and Open
// puts the panel on the UI root with a callback that counts closings. A change takes two steps:
// move the selection, press the decision button, then answer the alert on top. Ranks are compared
// as three digits, so an expected result can be worked out from the list index.
constexpr uint32_t Tonic = 7440;   // a personality item
constexpr uint32_t Cookie = 7441;  // not one

// Owns the state the panel tests share: the player who pays with items, the citizen who is
// changed, and the count of close callbacks. The panel gets a raw pointer to its target, so the
// fixture holds the citizen's shared pointer for the whole test.
class PersonalityChangeTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(15106);
        // The item rows go in after the master data is initialized and before any panel opens,
        // since Open looks its item up by id in that data.
        Master::Initialize();
        testing::AddBagItemRow(Tonic, {{"type", "Personality"}, {"name", "Tonic"}});
        testing::AddBagItemRow(Cookie, {{"type", "Food"}, {"name", "Cookie"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        // A fatal failure inside SetUp makes googletest skip the test body, so the tests can use
        // player without a check of their own.
        ASSERT_NE(player, nullptr);
        citizen = testing::AddKingdomCitizen("Berta", 30, ProfileData::SexCode::Female);
        // High, Low and VeryHigh are 2, 1 and 3, so this citizen sits at list index 2*16 + 1*4 + 3
        // = 39. The offsets and digit strings expected below follow from it.
        const PersonalityData start(Rank::High, Rank::Low, Rank::VeryHigh);
        citizen->SetPersonality(&start);
    }
    void TearDown() override
    {
        Master::Initialize();
        UiFixture::TearDown();
    }
    // Opens the screen for an item id and a target. The default slotNo of 0 changes the target
    // itself, while a slot number such as 1 changes the character stored in that slot. Gives null
    // if the root returns no object, so callers assert before using the result.
    PersonalityChangePanel* Open(uint32_t item, HumanData* target, int32_t slotNo = 0)
    {
        engine::GameObject* object =
            root->AddPersonalityChangePanel(Master::GetItemRecord(item), target, slotNo, [this] { ++closed; });
        return object ? object->GetComponent<PersonalityChangePanel>() : nullptr;
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
    // The screen holds the Etc pause while it is open, so this also shows whether closing has
    // released it.
    static bool Paused() { return WorldData::CheckPauseMode(WorldData::PauseMode::Etc); }
    // Joins positive, diligence and gentle as digits in that order: High, Low, VeryHigh reads
    // "213". A missing personality reads "none", which cannot be mistaken for three digits.
    static std::string Ranks(const PersonalityData* p)
    {
        return p ? std::to_string(static_cast<int>(p->positive())) + std::to_string(static_cast<int>(p->diligence())) +
                       std::to_string(static_cast<int>(p->gentle()))
                 : "none";
    }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> citizen;
    int closed = 0;
};

// The list is a base-4 count with gentle as the lowest digit: index = positive*16 + diligence*4 +
// gentle. Index 39 is 2*16 + 1*4 + 3, hence ranks 2, 1, 3. The sampled rows cover both ends and
// the first step of each digit, so swapped loops would show.
TEST(PersonalityList, EntriesRunByPositiveThenDiligenceThenGentle)
{
    const std::vector<PersonalityData> list = PersonalityChangePanel::MakePersonalityList();
    ASSERT_EQ(list.size(), 64u);
    for (const auto& [index, p, d, g] : {std::tuple{0, 0, 0, 0}, std::tuple{1, 0, 0, 1}, std::tuple{4, 0, 1, 0},
                                         std::tuple{16, 1, 0, 0}, std::tuple{39, 2, 1, 3}, std::tuple{63, 3, 3, 3}}) {
        const PersonalityData& e = list[static_cast<size_t>(index)];
        EXPECT_EQ(static_cast<int>(e.positive()), p) << index;
        EXPECT_EQ(static_cast<int>(e.diligence()), d) << index;
        EXPECT_EQ(static_cast<int>(e.gentle()), g) << index;
    }
}

TEST_F(PersonalityChangeTest, OpensOnTheCitizensPersonalityAndTheDecisionFollowsTheSelection)
{
    PersonalityChangePanel* panel = Open(Tonic, citizen.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(panel->Offset(), 39);
    const std::string label = citizen->Personality()->ToString();
    // The number in the label counts from one, so offset 39 is shown as 40.
    EXPECT_EQ(panel->PersonalityLabel()->Text(), "40. " + label);
    EXPECT_EQ(panel->MessageLabel()->Text(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeMessage), {label}));
    // The decision depends on the selection differing from the current personality, not on a
    // button having been pressed; the way up and back down below ends disabled again.
    EXPECT_FALSE(panel->DecisionButton()->IsEnabled());
    EXPECT_FALSE(panel->CloseButton()->IsEnabled()) << "another citizen cannot be left unchanged";

    panel->PersonalityUpButtonClick();
    EXPECT_EQ(panel->Offset(), 40);
    EXPECT_TRUE(panel->DecisionButton()->IsEnabled());
    panel->PersonalityDownButtonClick();
    EXPECT_EQ(panel->Offset(), 39);
    EXPECT_FALSE(panel->DecisionButton()->IsEnabled()) << "away and back is no change";
}

TEST_F(PersonalityChangeTest, TheSelectionWrapsAtBothEndsAndThePlayerMayClose)
{
    // Three lowest ranks give index 0, so a single step down has to wrap to 63.
    const PersonalityData lowest(Rank::VeryLow, Rank::VeryLow, Rank::VeryLow);
    player->SetPersonality(&lowest);
    PersonalityChangePanel* panel = Open(Tonic, player);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Offset(), 0);
    // The close button is enabled here because the target is the player; for another citizen it
    // starts disabled.
    EXPECT_TRUE(panel->CloseButton()->IsEnabled());
    panel->PersonalityDownButtonClick();
    EXPECT_EQ(panel->Offset(), 63);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the label free.
    EXPECT_EQ(panel->PersonalityLabel()->Text().rfind("64. ", 0), 0u);
    panel->PersonalityUpButtonClick();
    EXPECT_EQ(panel->Offset(), 0);
    panel->CloseButtonClick();
    // Closing must run the callback exactly once and also end the pause.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(PersonalityChangeTest, WithoutTheItemTheAlertOffersTheShopAndTheScreenStays)
{
    PersonalityChangePanel* panel = Open(Tonic, citizen.get());
    ASSERT_NE(panel, nullptr);
    // The selection is moved first because an unchanged one leaves the decision button disabled.
    panel->PersonalityUpButtonClick();
    panel->DecisionButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // The alert names the item and the number held, which is 0 because the player was given none.
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeNotHave), {"Tonic", "0"}));
    ASSERT_EQ(alert->ButtonParams().size(), 2u);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, Text(SystemText::Close));
    EXPECT_EQ(alert->ButtonParams()[1].ButtonText, Text(SystemText::Shop));
    EXPECT_EQ(alert->ButtonParams()[1].ButtonImage, AtlasImage::button_foot_red);
    EXPECT_EQ(alert->ButtonParams()[1].MethodName, std::optional<std::string>("shopButtonClick"));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Shop));
    EXPECT_FALSE(panel->IsClosed()) << "the shop opens above the screen";
    // Going to the shop must neither change the citizen nor close the screen: the ranks are still
    // the starting ones and the callback has not run.
    EXPECT_EQ(Ranks(citizen->Personality().get()), "213");
    EXPECT_EQ(closed, 0);
}

TEST_F(PersonalityChangeTest, AConfirmedChangeSpendsOneItemAndCloses)
{
    // Two items are given so that spending one can be told apart from spending the whole stack.
    player->AddItem(Tonic, 2);
    PersonalityChangePanel* panel = Open(Tonic, citizen.get());
    ASSERT_NE(panel, nullptr);
    // Both names are taken before the decision, because the confirm text shows the old and the new
    // personality and the citizen's own record changes on Yes.
    const std::string before = citizen->Personality()->ToString();
    panel->PersonalityUpButtonClick();
    const std::string after = panel->CurrentPersonality()->ToString();
    panel->DecisionButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(SystemTextExt::Text(SystemText::PersonalityChangeConfirm),
                                                          {"Tonic", before, after, "2"}));
    // Declining keeps the screen open and the items untouched, and the same selection can then be
    // decided again.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(player->CountItem(Tonic), 2);

    panel->DecisionButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // One step up from 39 is 40 = 2*16 + 2*4 + 0: gentle runs over from 3 to 0 and carries into
    // diligence.
    EXPECT_EQ(Ranks(citizen->Personality().get()), "220");
    EXPECT_EQ(player->CountItem(Tonic), 1);
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Paused());
}

TEST_F(PersonalityChangeTest, AChangeTheRecordRejectsClosesWithoutSpending)
{
    player->AddItem(Tonic, 1);
    PersonalityChangePanel* panel = Open(Tonic, citizen.get());
    ASSERT_NE(panel, nullptr);
    panel->PersonalityUpButtonClick();
    // The citizen already took that personality while the screen was open.
    citizen->SetPersonality(panel->CurrentPersonality());
    panel->DecisionButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsClosed());
    // The item is paid only for a change that takes effect, so the single one is still there
    // although Yes was tapped.
    EXPECT_EQ(player->CountItem(Tonic), 1);
}

TEST_F(PersonalityChangeTest, SlotModeChangesOnlyTheStoredCharacter)
{
    // Low in all three is 1*16 + 1*4 + 1 = 21, the offset expected on opening.
    const PersonalityData mine(Rank::Low, Rank::Low, Rank::Low);
    player->SetPersonality(&mine);
    const std::shared_ptr<SaveInfo>& save = WorldData::SaveData();
    ASSERT_NE(save, nullptr);
    // The slot character is made after the player's personality is set, so both start from the
    // same ranks and a later difference comes from the change alone.
    save->AddSlotPC(1, player->CreateSlotPC());
    ASSERT_NE(save->GetSlotPC(1), nullptr);
    player->AddItem(Tonic, 1);
    PersonalityChangePanel* panel = Open(Tonic, player, 1);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Offset(), 21);
    panel->PersonalityUpButtonClick();
    panel->DecisionButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // Offset 22 is 1*16 + 1*4 + 2, so only the stored character moves to "112". The item is still
    // taken from the player.
    EXPECT_EQ(Ranks(save->GetSlotPersonality(1).get()), "112");
    EXPECT_EQ(Ranks(player->Personality().get()), "111") << "the player keeps his own";
    EXPECT_EQ(player->CountItem(Tonic), 0);
}

TEST_F(PersonalityChangeTest, AWrongOrMissingItemClosesAtOnce)
{
    // Cookie has a row of the wrong type, and 9999 is an id for which the fixture adds no row.
    // Both must end the same way.
    for (uint32_t item : {Cookie, 9999u}) {
        // The counter is shared by both rounds, so it is cleared to count one closing for each
        // item.
        closed = 0;
        PersonalityChangePanel* panel = Open(item, citizen.get());
        // The panel component must still be reachable after it closed itself during opening; the
        // checks below read its state.
        ASSERT_NE(panel, nullptr) << item;
        EXPECT_TRUE(panel->IsClosed()) << item;
        EXPECT_EQ(closed, 1) << item;
        EXPECT_FALSE(Paused()) << item;
    }
}

} // namespace
} // namespace kingdom::personality_change_panel_test
