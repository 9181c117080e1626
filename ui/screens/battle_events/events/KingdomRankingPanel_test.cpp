// Tests of the kingdom ranking: shared ranks, the ascending order as a reversal, who each tab lists, the player's tinted row and the jump buttons, the filter kept across tabs, quiet rows, the HUD's openers and the ranking pause.
#include "ui/screens/battle_events/events/KingdomRankingPanel.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "people/citizen/HumanData.h"
#include "people/citizen/HumanDataTestAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "society/EarnedPoints.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/controls/ToggleController.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/root/AbstractRoot.h"
#include "world/registry/WorldData.h"

namespace kingdom::kingdom_ranking_panel_test {
namespace {

using Tab = KingdomRankingPanel::Tab;

// Opens the ranking through the UI root in a small test kingdom and checks what it lists. A test
// adds citizens with chosen ages and money, opens a tab, and then drives the panel through its
// pull-downs, by tapping objects or by calling it directly. Results are read at two levels: Ranks
// and Order take the panel's own row data, while RowOf finds the cell widgets the grid shows.
// Citizens and points must be set before the panel opens or changes tab, because the rows hold
// values copied at that time.
class KingdomRankingPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17148);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // With no money the player ranks below anyone given a positive sum, so the expected ranks
        // can be worked out from each test's own numbers.
        HumanDataTestAccess::money(*player) = 0;
    }
    // Age is a parameter because the job and school tabs select by adult or student; money is
    // written straight into the record.
    std::shared_ptr<HumanData> Citizen(const std::string& name, uint8_t age, int32_t money)
    {
        auto man = testing::AddKingdomCitizen(name, age, ProfileData::SexCode::Female);
        HumanDataTestAccess::money(*man) = money;
        return man;
    }
    // Gives null if the root made no object or the object lacks the component, so callers assert
    // on the result before using it.
    KingdomRankingPanel* Open(Tab tab)
    {
        engine::GameObject* object = root->AddKingdomRankingPanel(tab);
        return object ? object->GetComponent<KingdomRankingPanel>() : nullptr;
    }
    // Ranks come in row order, not sorted, which lets a test tell a reversed list from a
    // renumbered one.
    static std::vector<int32_t> Ranks(const KingdomRankingPanel& panel)
    {
        std::vector<int32_t> ranks;
        for (const auto& row : panel.AllHumans()) {
            ranks.push_back(row.Rank);
        }
        return ranks;
    }
    // Raw pointers are enough here, since they serve to compare identity with citizens held
    // elsewhere.
    static std::vector<HumanData*> Order(const KingdomRankingPanel& panel)
    {
        std::vector<HumanData*> order;
        for (const auto& row : panel.AllHumans()) {
            order.push_back(row.Target.get());
        }
        return order;
    }
    // Picks by the displayed text, so the entry must belong to the current tab: the money tab uses
    // the SortMoney texts, the others the SortPoint ones. A failed assertion leaves this helper
    // but does not stop the calling test.
    static void Choose(engine::UIPopupList* list, SystemText entry)
    {
        ASSERT_NE(list, nullptr);
        list->SetValue(SystemTextExt::Text(entry));
    }
    // The grid row that shows the entry, or null.
    static KingdomRankingCell* RowOf(KingdomRankingPanel& panel, int entry)
    {
        for (const auto& info : panel.Grid()->List()) {
            // An inactive row object can still carry a number, so a match on the number alone
            // would not prove that the entry is on show.
            if (info.Obj && info.Number == entry && info.Obj->ActiveSelf()) {
                return info.Obj->GetComponent<KingdomRankingCell>();
            }
        }
        return nullptr;
    }

    // Not owned; SetUp fetches it again for each test.
    HumanData* player = nullptr;
};

// A rank is one more than the number of citizens with a strictly higher value. Two at 700 behind
// one at 900 both get 2, and 500 has three above it, so it gets 4 and rank 3 is skipped.
TEST_F(KingdomRankingPanelTest, EqualValuesShareARankAndAscendingOnlyReversesTheRows)
{
    auto a = Citizen("Ada", 30, 900);
    auto b = Citizen("Bea", 30, 700);
    auto c = Citizen("Cid", 30, 700);
    auto d = Citizen("Dot", 30, 500);
    KingdomRankingPanel* panel = Open(Tab::Money);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Ranks(*panel), (std::vector<int32_t>{1, 2, 2, 4, 5})) << "900, 700, 700, 500 and the player's 0";
    EXPECT_EQ(Order(*panel).front(), a.get());
    EXPECT_EQ(Order(*panel).back(), player);

    Choose(panel->SortPullDown(), SystemText::SortMoneyAscending);
    EXPECT_EQ(panel->CurrentSort(), KingdomRankingPanel::SortType::Ascending);
    EXPECT_EQ(Ranks(*panel), (std::vector<int32_t>{5, 4, 2, 2, 1}));
    EXPECT_EQ(Order(*panel).front(), player) << "the last-ranked comes first";
    EXPECT_EQ(Order(*panel).back(), a.get());
    // PlayerIndex is a position in the current order, not a rank: the player moves from the last
    // of five rows to row 0 while keeping rank 5.
    EXPECT_EQ(panel->PlayerIndex(), 0);
}

TEST_F(KingdomRankingPanelTest, EachTabListsItsCitizens)
{
    auto adult = Citizen("Ada", 30, 10);
    auto student = Citizen("Kit", 5, 20);
    student->Profile()->SetIsAdmission(true);
    auto child = Citizen("Tot", 3, 30);
    // These checks pin down the three kinds of citizen first, so a change in the age rules fails
    // here and not as a puzzling result in the loop.
    ASSERT_TRUE(student->IsStudent());
    ASSERT_FALSE(child->IsStudent());
    ASSERT_FALSE(child->IsAdult());
    KingdomRankingPanel* panel = Open(Tab::Money);
    ASSERT_NE(panel, nullptr);
    // Takes a new copy of the order on each call, because changeTab replaces the rows; begin and
    // end must come from the same copy.
    auto listed = [&](HumanData* man) {
        const auto order = Order(*panel);
        return std::find(order.begin(), order.end(), man) != order.end();
    };
    struct Case {
        Tab tab;
        bool adults, student, child;
    };
    for (const Case& c : {Case{Tab::Money, true, true, true}, Case{Tab::JobPoint, true, false, false},
                          Case{Tab::SchoolPoint, false, true, false}, Case{Tab::ExplorePoint, true, true, true}}) {
        panel->changeTab(c.tab, true);
        EXPECT_EQ(panel->CurrentTab(), c.tab);
        EXPECT_EQ(listed(adult.get()), c.adults) << static_cast<int>(c.tab);
        // The player counts as an adult, and so is absent from the school tab.
        EXPECT_EQ(listed(player), c.adults) << static_cast<int>(c.tab);
        EXPECT_EQ(listed(student.get()), c.student) << static_cast<int>(c.tab);
        EXPECT_EQ(listed(child.get()), c.child) << static_cast<int>(c.tab);
        EXPECT_EQ(panel->FilterObject()->ActiveSelf(), c.tab != Tab::Money);
        // Tab values run one above the toggle indexes, so reordering either the enum or the
        // toggles breaks this match.
        EXPECT_EQ(panel->toggleController()->ActiveToggleIndex(), static_cast<int>(c.tab) - 1);
    }
}

TEST_F(KingdomRankingPanelTest, TheListOpensAtThePlayersTintedRowAndTheJumpButtonsScroll)
{
    for (int i = 0; i < 30; ++i) {
        Citizen("C" + std::to_string(i), 30, 10000 - i * 100);
    }
    // This gives 8450. C15 has 8500 and C16 has 8400, so sixteen citizens are richer: the player
    // stands at index 16 with rank 17.
    HumanDataTestAccess::money(*player) = 10000 - 15 * 100 - 50; // between the 16th and the 17th
    KingdomRankingPanel* panel = Open(Tab::Money);
    ASSERT_NE(panel, nullptr);
    Frames(2);
    ASSERT_EQ(panel->PlayerIndex(), 16);
    EXPECT_EQ(panel->Grid()->Index(), 16) << "opened at the player's row";
    KingdomRankingCell* mine = RowOf(*panel, 16);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Human(), player);
    EXPECT_EQ(mine->NodeButton()->GetGameObject().GetComponent<engine::UISprite>()->Color(), AbstractRoot::SelectedCellColor);
    EXPECT_EQ(mine->RankLabel()->Text(), "17");
    EXPECT_EQ(mine->Unit1NumLabel()->Text(), "8,450");
    EXPECT_EQ(mine->Unit1NameLabel()->Text(), SystemTextExt::Text(SystemText::Earnings));
    // The next row down must stay white, which shows that the tint belongs to the player's row and
    // not to the whole list.
    KingdomRankingCell* other = RowOf(*panel, 17);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->NodeButton()->GetGameObject().GetComponent<engine::UISprite>()->Color(), engine::Color::White());

    testing::SoundProbe sounds;
    // The jump handlers are private, so the test reaches them by tapping the real buttons.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/KingdomRankingPanel(Clone)/TopButton"));
    Frames(1);
    EXPECT_EQ(panel->Grid()->Index(), 0);
    EXPECT_EQ(sounds.Count("se_ok"), 1u);
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/KingdomRankingPanel(Clone)/MyselfButton"));
    Frames(1);
    EXPECT_EQ(panel->Grid()->Index(), 16);
}

// EarnedPoints takes this year's points first and the total second. Ada leads both totals (900 to
// 600, 100 to 60) and Bea both years (500 to 10, 50 to 40), so the name in front tells which
// filter is in force.
TEST_F(KingdomRankingPanelTest, TheYearFilterStaysAcrossTabsAndTheOrderReturnsToDescending)
{
    auto a = Citizen("Ada", 30, 0);
    auto b = Citizen("Bea", 30, 0);
    HumanDataTestAccess::jobPoint(*a) = EarnedPoints(10, 900);
    HumanDataTestAccess::jobPoint(*b) = EarnedPoints(500, 600);
    HumanDataTestAccess::explorePoint(*a) = EarnedPoints(40, 100);
    HumanDataTestAccess::explorePoint(*b) = EarnedPoints(50, 60);
    KingdomRankingPanel* panel = Open(Tab::JobPoint);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentFilter(), KingdomRankingPanel::FilterType::Total);
    EXPECT_EQ(Order(*panel).front(), a.get()) << "900 points in all";

    Choose(panel->FilterPullDown(), SystemText::YearlyRanking);
    EXPECT_EQ(panel->CurrentFilter(), KingdomRankingPanel::FilterType::Year);
    EXPECT_EQ(Order(*panel).front(), b.get()) << "500 points this year";
    EXPECT_EQ(panel->AllHumans().front().Now1, 500);
    Choose(panel->SortPullDown(), SystemText::SortPointAscending);
    EXPECT_EQ(panel->CurrentSort(), KingdomRankingPanel::SortType::Ascending);

    // Tapping the toggle also covers its link to the tab's click handler, which a direct changeTab
    // call would pass by.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root/KingdomRankingPanel(Clone)/Tab4"));
    EXPECT_EQ(panel->CurrentTab(), Tab::ExplorePoint);
    EXPECT_EQ(panel->CurrentFilter(), KingdomRankingPanel::FilterType::Year) << "the filter is kept";
    EXPECT_EQ(panel->FilterPullDown()->Value(), SystemTextExt::Text(SystemText::YearlyRanking));
    EXPECT_EQ(panel->CurrentSort(), KingdomRankingPanel::SortType::Descending) << "the order starts again";
    EXPECT_EQ(panel->SortPullDown()->Value(), SystemTextExt::Text(SystemText::SortPointDescending));
    // Had the tab change dropped the filter, Ada would lead here with 100 points in all.
    EXPECT_EQ(Order(*panel).front(), b.get()) << "50 explore points this year";
    EXPECT_EQ(panel->MessageLabel()->Text(), SystemTextExt::Text(SystemText::KingdomRankingExplorePoint));
    Frames(1);
    KingdomRankingCell* first = RowOf(*panel, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Unit1NameLabel()->Text(),
              SystemTextExt::Text(SystemText::PointLocal) + SystemTextExt::Text(SystemText::ExplorePoint));
    EXPECT_EQ(first->Unit1NumLabel()->Text(), "50");
}

TEST_F(KingdomRankingPanelTest, TappingARowDoesNothingWithoutASound)
{
    Citizen("Ada", 30, 900);
    KingdomRankingPanel* panel = Open(Tab::Money);
    ASSERT_NE(panel, nullptr);
    Frames(1);
    KingdomRankingCell* row = RowOf(*panel, 0);
    ASSERT_NE(row, nullptr);
    testing::SoundProbe sounds;
    // The tap itself must succeed; otherwise the silence checked next could just mean that nothing
    // was hit.
    ASSERT_TRUE(testing::UiHelper::TapObject(row->NodeButton()->GetGameObject()));
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_EQ(root->PanelCount(), 1) << "nothing opened over the ranking";
}

// Closing twice must release the ranking's pause and remove the panel a single time, leaving no
// pause and a panel count of 0.
TEST_F(KingdomRankingPanelTest, TheRankingPausesTheWorldUntilClosedOnce)
{
    KingdomRankingPanel* panel = Open(Tab::ExplorePoint);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Ranking));
    EXPECT_EQ(panel->FilterPullDown()->Value(), SystemTextExt::Text(SystemText::TotalRanking));
    panel->Close();
    panel->Close();
    EXPECT_FALSE(WorldData::IsPauseWorld());
    EXPECT_EQ(root->PanelCount(), 0);
}

} // namespace
} // namespace kingdom::kingdom_ranking_panel_test
