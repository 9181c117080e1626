// Tests of the house choice: the marks of the candidates, confirming, saying no, and the single report at the close.
#include "ui/screens/life_town/houses/HouseSelectListPanel.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "people/family/FamilyData.h"
#include "people/citizen/HumanData.h"
#include "platform/widgets/UILabel.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::house_select_list_panel_test {
namespace {

using enum AreaName;

// Plays the house choice through on a small kingdom, from opening the panel to the report made
// when it closes. SetUp gives the player a home in Suburb 1-1 and the bride one in Suburb 1-2, and
// Open passes the panel a callback that counts its calls and stores the reported area. The tests
// then read the cells' labels, answer the alert, and compare the panel's choice with those two
// records and the Etc pause.
class HouseSelectListPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(16161);
        AreaData::Reset();
        SystemTextExt::ClearCache();
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->Familys()->ChangeHome(area_suburb1_1));
        bride = testing::AddKingdomCitizen("Beth", 20, ProfileData::SexCode::Female);
        ASSERT_TRUE(bride->Familys()->ChangeHome(area_suburb1_2));
    }
    HouseSelectListPanel* Open(std::vector<AreaName> houses, HumanData* partner)
    {
        engine::GameObject* object = root->AddHouseSelectListPanel(
            std::move(houses),
            [this](AreaName home) {
                // Counting matters because a second call would only overwrite the stored area and
                // go unnoticed.
                ++reports;
                reported = home;
            },
            "Where to?", player, partner);
        return object ? object->GetComponent<HouseSelectListPanel>() : nullptr;
    }
    // A null label gives "<unbound>", so a missing widget fails as a readable mismatch instead of
    // a null dereference.
    static std::string Text(const engine::UILabel* label) { return label ? label->PlainText() : "<unbound>"; }
    static std::string System(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

    HumanData* player = nullptr;
    std::shared_ptr<HumanData> bride;
    int reports = 0;
    // Empty until the callback runs, which tells no report apart from a report of the empty area.
    std::optional<AreaName> reported;
};

TEST_F(HouseSelectListPanelTest, TheCandidatesAreMarkedAsThePartnersHomesOrNew)
{
    HouseSelectListPanel* panel = Open({area_suburb1_1, area_suburb1_2, area_suburb1_3}, bride.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->MessageLabel()), "Where to?");
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
    ASSERT_EQ(panel->CellCount(), 3);
    // Expected in the order the houses were passed: the player lives in 1-1, the bride in 1-2, and
    // neither of them in 1-3.
    const SystemText marks[] = {SystemText::MyCurrentHouse, SystemText::PartnerCurrentHouse, SystemText::NewHouse};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(panel->Cell(i)->MessageLabel()), System(marks[i])) << i;
    }
    EXPECT_EQ(Text(panel->Cell(1)->HouseNameLabel()), "Suburb 1-2");
}

TEST_F(HouseSelectListPanelTest, AHouseThatIsBothPartnersHomeIsMarkedAsMine)
{
    // Now the single candidate fits both marks, so the label shows which of the two wins.
    ASSERT_TRUE(bride->Familys()->ChangeHome(area_suburb1_1));
    HouseSelectListPanel* panel = Open({area_suburb1_1}, bride.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->Cell(0)->MessageLabel()), System(SystemText::MyCurrentHouse));
}

TEST_F(HouseSelectListPanelTest, ClosingWithoutConfirmingReportsTheEmptyAreaOnce)
{
    HouseSelectListPanel* panel = Open({area_suburb1_1, area_suburb1_3}, nullptr);
    ASSERT_NE(panel, nullptr);
    panel->CloseButtonClick();
    // A second close on top of the button's must add no report, so the count below stays at 1.
    panel->Close();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, unknown);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

TEST_F(HouseSelectListPanelTest, NoClearsTheChoiceAndYesConfirmsIt)
{
    HouseSelectListPanel* panel = Open({area_suburb1_1, area_suburb1_3}, nullptr);
    ASSERT_NE(panel, nullptr);
    panel->Cell(1)->OnClick();
    EXPECT_EQ(panel->SelectedHouse(), area_suburb1_3);
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Text(alert->MessageLabelWidget()),
              StringExt::FormatText(System(SystemText::FamilyNameConfirm), {std::string("Suburb 1-3")}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    // The click had already set the choice before the alert was answered; No takes it back to
    // unknown while the panel stays open and unreported.
    EXPECT_EQ(panel->SelectedHouse(), unknown);
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(reports, 0);

    // The choice is empty again after No, so the same cell is clicked once more to raise a new
    // alert for Yes.
    panel->Cell(1)->OnClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, area_suburb1_3);
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Etc));
}

} // namespace
} // namespace kingdom::house_select_list_panel_test
