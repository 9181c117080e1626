// Tests of the picnic's choice and confirmation: candidates listed once, the seven-companion limit, the member rows beside the fixed ones, the count warning, and leaving without using the item.
#include "ui/screens/life_town/PicnicListPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/HumanData.h"
#include "platform/engine/GameObject.h"
#include "society/FriendInfo.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/PicnicConfirmPanel.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "world/GameDate.h"
#include "world/SaveInfo.h"
#include "world/WorldData.h"

namespace kingdom::picnic_list_panel_test {
namespace {

// Builds a small kingdom whose player has eight friends, opens the picnic choice from a basket
// item and taps through it as a player would. `Candidate` turns a friend into something to tap,
// `SelectedButton` chooses or un-chooses it, and `DepartureButtonClick` leads on to the
// confirmation, which edits the same selection. The `used` counter rises only when the panel calls
// back to spend the basket, so a test can show that backing out costs nothing.
constexpr uint32_t Basket = 7200;

class PicnicListTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16125);
        testing::AddBagItemRow(Basket, {{"type", "Picnic"}, {"name", "Picnic Basket"}, {"effect_value", "99"}});
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Eight friends are one more than the seven the panel accepts, so tapping them all in turn
        // reaches the refusal.
        for (int i = 0; i < 8; ++i) {
            friends.push_back(testing::AddKingdomCitizen("Friend" + std::to_string(i), 30, ProfileData::SexCode::Male));
            player->addFriend(FriendInfo(friends.back()->ManId()));
        }
        // Outings start in the daytime.
        WorldData::SaveData()->Today()->Set(GameDate(193, 10, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        // A second record of the first friend: still listed once.
        player->addFriend(FriendInfo(friends.front()->ManId()));
    }
    PicnicListPanel* Open()
    {
        // The callback only counts, so `used` stays 0 unless the panel really asks to use the
        // basket.
        engine::GameObject* object = root->AddPicnicListPanel(ItemData(Basket, 1), [this](const ItemData&) { ++used; });
        return object ? object->GetComponent<PicnicListPanel>() : nullptr;
    }
    // Hidden rows are skipped, and the names are sorted so that a comparison does not depend on
    // the order of the grid's children.
    static std::vector<std::string> Rows(PicnicConfirmPanel* confirm)
    {
        std::vector<std::string> names;
        for (engine::GameObject* row : confirm->GridObject()->Children()) {
            if (row->ActiveSelf()) {
                names.push_back(row->Name());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Returns a new object on every call, so a second tap on the same friend works only if the
    // panel matches by person and not by object.
    PicnicData Candidate(size_t i) const { return PicnicData(friends[i], false); }

    HumanData* player = nullptr;
    std::vector<std::shared_ptr<HumanData>> friends;
    int used = 0;
};

TEST_F(PicnicListTest, FriendsAreListedOnceAndTheEighthIsRefused)
{
    PicnicListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    size_t listed = 0;
    for (const auto& d : panel->RightList()) {
        listed += d->Data == friends.front() ? 1 : 0;
    }
    EXPECT_EQ(listed, 1u);
    // Only a lower bound: the list may hold candidates other than the eight friends.
    EXPECT_GE(panel->RightList().size(), friends.size());
    EXPECT_FALSE(panel->IsDepartureButtonEnable());
    for (size_t i = 0; i < friends.size(); ++i) {
        panel->SelectedButton(Candidate(i));
    }
    EXPECT_EQ(panel->SelectList().size(), static_cast<size_t>(PicnicListPanel::leftListMax)) << "the eighth is refused";
    EXPECT_TRUE(panel->IsDepartureButtonEnable());
    // Friends 0 to 6 are chosen here; this tap removes friend 0 and leaves 1 to 6. The delete
    // button then drops friend 6, so five remain and friend 5 is the last.
    panel->SelectedButton(Candidate(0));
    EXPECT_EQ(panel->SelectList().size(), 6u) << "a second tap un-chooses";
    panel->DeleteParticipantsButton();
    ASSERT_EQ(panel->SelectList().size(), 5u);
    EXPECT_EQ(panel->SelectList().back()->Data, friends[5]) << "the last chosen goes first";
}

TEST_F(PicnicListTest, TheConfirmationRowsAndItsCountWarning)
{
    PicnicListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (size_t i = 0; i < 3; ++i) {
        panel->SelectedButton(Candidate(i));
    }
    panel->DepartureButtonClick();
    PicnicConfirmPanel* confirm = root->FindPanel<PicnicConfirmPanel>();
    ASSERT_NE(confirm, nullptr);
    // Three companions give six active rows. After one is removed, row "4" goes although friend 1
    // was the one taken out: rows are named by position, not by person.
    EXPECT_EQ(Rows(confirm), (std::vector<std::string>{"0", "1", "2", "3", "4", "9"}));
    confirm->deleteMember(Candidate(1));
    EXPECT_EQ(Rows(confirm), (std::vector<std::string>{"0", "1", "2", "3", "9"}));
    confirm->deleteMember(Candidate(0));
    // Removals in the confirmation reach the choice panel's own selection, so of three only friend
    // 2 is left, too few to depart without the warning.
    ASSERT_EQ(panel->SelectList().size(), 1u);
    confirm->DepartureButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), SystemTextExt::Text(SystemText::WarningParticipantsCount));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    EXPECT_TRUE(confirm->IsClosed()) << "the warning's Close also closes the confirmation";
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(used, 0);
}

TEST_F(PicnicListTest, LeavingTheChoiceAsksFirstAndUsesNothing)
{
    PicnicListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The world is paused while the choice is open; the last checks make sure that the pause ends
    // with the panel.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    panel->CloseButtonClick();
    // No must keep the panel open, so the same question can be raised again and answered with Yes
    // below.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frames(1);
    EXPECT_FALSE(panel->IsClosed());
    panel->CloseButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(used, 0);
}

} // namespace
} // namespace kingdom::picnic_list_panel_test
