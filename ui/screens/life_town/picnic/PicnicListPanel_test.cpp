// Tests of the picnic's choice and confirmation: family first and everybody listed once, a mother of today greyed with her reason, the seven-companion limit, the member rows beside the fixed ones, the count warning, and leaving without using the item.
#include "ui/screens/life_town/picnic/PicnicListPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/widgets/UILabel.h"
#include "platform/engine/GameObject.h"
#include "society/FriendInfo.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/life_town/picnic/PicnicCell.h"
#include "ui/screens/life_town/picnic/PicnicConfirmPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::picnic_list_panel_test {
namespace {

// Drives the companion list in a small test kingdom by calling the panel's handlers and tapping
// its alerts. SetUp registers a picnic item under this id and gives the player eight friends, one
// more than the list lets in. Each test opens a fresh panel through Open, whose delegate raises
// the used counter, and then reads the lists, the confirmation's rows or the top alert. Family
// members and flags have to be in place before Open, because the candidates are gathered while the
// panel is set up.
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
        // Eight is leftListMax plus one, so choosing them all in order makes the last one, index
        // 7, hit the limit.
        for (int i = 0; i < 8; ++i) {
            friends.push_back(testing::AddKingdomCitizen("Friend" + std::to_string(i), 30, ProfileData::SexCode::Male));
            player->addFriend(FriendInfo(friends.back()->ManId()));
        }
        // Outings start in the daytime.
        WorldData::SaveData()->Today()->Set(GameDate(193, 10, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0.0f);
        // A second record of the first friend: still listed once.
        player->addFriend(FriendInfo(friends.front()->ManId()));
    }
    // The delegate counts its calls, so a test can show that leaving did not use the item. Null is
    // returned if the object or its component is missing.
    PicnicListPanel* Open()
    {
        engine::GameObject* object = root->AddPicnicListPanel(ItemData(Basket, 1), [this](const ItemData&) { ++used; });
        return object ? object->GetComponent<PicnicListPanel>() : nullptr;
    }
    // Collects the names of the active rows, leaving out hidden ones, and sorts them so that the
    // comparison does not depend on child order.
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
    // Builds a new entry on each call, so these tests also rely on the panels matching people by
    // Data and not by entry.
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
    EXPECT_GE(panel->RightList().size(), friends.size());
    EXPECT_FALSE(panel->IsDepartureButtonEnable());
    // Indexes 0 to 6 fill the list and index 7 is refused. Un-choosing index 0 then leaves 1 to 6,
    // and removing the last chosen leaves 1 to 5, which is why friends[5] is expected at the back.
    for (size_t i = 0; i < friends.size(); ++i) {
        panel->SelectedButton(Candidate(i));
    }
    EXPECT_EQ(panel->SelectList().size(), static_cast<size_t>(PicnicListPanel::leftListMax)) << "the eighth is refused";
    EXPECT_TRUE(panel->IsDepartureButtonEnable());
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
    // Three members give six active rows, so three of the rows do not depend on the party.
    // Removing friend 1 makes row 4 disappear, which shows that the names follow the position and
    // not the person.
    EXPECT_EQ(Rows(confirm), (std::vector<std::string>{"0", "1", "2", "3", "4", "9"}));
    confirm->deleteMember(Candidate(1));
    EXPECT_EQ(Rows(confirm), (std::vector<std::string>{"0", "1", "2", "3", "9"}));
    // The second removal leaves friend 2 alone. The panel's own SelectList shrinks with it, and
    // one is below the minimum of two, so the departure below raises the warning.
    confirm->deleteMember(Candidate(0));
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
    // The pause is checked on opening and again after leaving, which covers both the hold and its
    // release.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    panel->CloseButtonClick();
    // No has to leave the panel open and able to ask again; the second round answers Yes and
    // closes it.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frames(1);
    EXPECT_FALSE(panel->IsClosed());
    panel->CloseButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    EXPECT_EQ(used, 0);
}

TEST_F(PicnicListTest, TheFamilyComesFirstAndAFriendWhoIsFamilyIsListedOnce)
{
    const uint32_t household = player->Profile()->CurrentFamilyId();
    ASSERT_NE(household, 0u);
    // The sister is in the player's household and is also added as a friend below, so she could
    // enter the list by both routes. The baby shares the household and tests the age filter on the
    // family route.
    const std::shared_ptr<HumanData> sister = testing::AddKingdomCitizen("Sister", 18, ProfileData::SexCode::Female, household);
    const std::shared_ptr<HumanData> baby = testing::AddKingdomCitizen("Baby", 0, ProfileData::SexCode::Male, household);
    ASSERT_TRUE(baby->IsBaby());
    player->addFriend(FriendInfo(sister->ManId()));
    PicnicListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->RightList().empty());
    EXPECT_EQ(panel->RightList().front()->Data, sister) << "the family before the friends";
    size_t sisters = 0;
    for (const auto& d : panel->RightList()) {
        sisters += d->Data == sister ? 1 : 0;
        EXPECT_NE(d->Data, baby) << "babies stay at home";
        EXPECT_NE(d->Data.get(), player) << "the player is no candidate";
    }
    EXPECT_EQ(sisters, 1u);
    // Eight friends and the sister make nine; neither the baby nor the repeated record of the
    // first friend adds a row.
    EXPECT_EQ(panel->RightList().size(), friends.size() + 1);
}

TEST_F(PicnicListTest, AMotherOfTodayIsGreyedInTheEveningAndHerTapNamesTheReason)
{
    // Replaces the morning set in SetUp, and comes before Open so that the rows are first drawn
    // with the evening and the flag in place.
    WorldData::SaveData()->Today()->Set(GameDate(193, 10, GameDate::Hour::Evening, GameDate::Koku::First).Value(), 0.0f);
    HumanDataTestAccess::phFlags(*friends[2]) |= static_cast<uint32_t>(HumanData::humanFlags::HaveBaby);
    PicnicListPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The mother's row as the grid draws it.
    PicnicCell* row = nullptr;
    // Rows are searched by the person they show, since a cell may hold no data and the friend's
    // place in the grid is not assumed.
    for (engine::GameObject* o : panel->Grid()->GetGameObject().Children()) {
        PicnicCell* cell = o->GetComponent<PicnicCell>();
        if (cell && cell->Data() && cell->Data()->Data == friends[2]) {
            row = cell;
        }
    }
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->RelationLabel(), nullptr);
    EXPECT_FLOAT_EQ(row->RelationLabel()->Alpha(), 0.5f) << "greyed";
    panel->SelectedButton(Candidate(2));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(SystemTextExt::Text(SystemText::CannotInviteBirth),
                                                          {friends[2]->Name().value_or("")}));
    EXPECT_TRUE(panel->SelectList().empty()) << "she cannot be chosen";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    // Friend 3 is chosen at the same hour, so the refusal came from friend 2's flag and not from
    // the evening alone.
    panel->SelectedButton(Candidate(3));
    EXPECT_EQ(panel->SelectList().size(), 1u) << "the others can come in the evening";
}

} // namespace
} // namespace kingdom::picnic_list_panel_test
