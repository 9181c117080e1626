// Tests of the caravan counter: the caravans of each tab in their order, owned rewards left out, the mission tab, the disabled state, a free caravan's order and closing once.
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "master/Master.h"
#include "master/MasterWeapon.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/missions/OfflineList.h"
#include "ui/screens/title_hud/dialogs/CoinEffect.h"
#include "world/registry/WorldData.h"

namespace kingdom::offline_action_and_mission_list_panel_test {
namespace {

// Opens the real counter in a small test kingdom and checks it through taps, object visibility and
// the caravan ids held by OfflineList. SetUp fixes the clock and adds five caravan rows whose
// sort, tab and reward differ on purpose, and the expected id lists follow from those numbers.
// Each test opens the panel itself through Open, which also counts calls of the close delegate.
// Master rows, the device clock and the payment keys are shared beyond one test, so TearDown
// resets them.
constexpr uint32_t Blade = 7301;
constexpr uint32_t Pearl = 7302;

// Builds one caravan row with every value as text. By default it costs 100 gold, needs no material
// and gives one Pearl; as an Item, the reward is never dropped for being owned, since
// OfferedCaravans checks that for weapons and skills only.
engine::JsonValue CounterRow(uint32_t id, int32_t sort, int32_t tab, const char* kind = "Item", uint32_t what = Pearl)
{
    return {{"id", std::to_string(id)},
            {"day", "0"},
            {"type", "Offline"},
            {"kind", kind},
            {"what", std::to_string(what)},
            {"count", "1"},
            {"beg_date", "2030-01-01 00:00:00"},
            {"end_date", "2099-01-01 00:00:00"},
            {"off_minutes", "90"},
            {"off_gold", "100"},
            {"off_sort", std::to_string(sort)},
            {"tab", std::to_string(tab)},
            {"off_cond", "None"},
            {"material_item_a_id", "0"},
            {"material_item_a_count", "0"},
            {"material_item_b_id", "0"},
            {"material_item_b_count", "0"},
            {"license", "None"}};
}

class CounterTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18147);
        Master::Initialize();
        SystemTextExt::ClearCache();
        // The fixed time lies between the rows' beg_date and end_date, so the result does not
        // depend on the day the tests run.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        testing::AddBagItemRow(Pearl, {{"type", "Material"}, {"name", "Pearl"}, {"price", "10"}});
        std::optional<MasterWeapon> blade = MasterWeapon::FromJson({{"id", std::to_string(Blade)}, {"name", "Blade"}});
        ASSERT_TRUE(blade);
        Master::AddWeaponRecord(*blade);
        // Rows 1 and 3 share sort 5 to force the tie on id. Row 5 has tab 2, which belongs to
        // neither filter 0 nor 1, and row 4 is the only one whose reward can be owned.
        for (const engine::JsonValue& row : {CounterRow(1, 5, 0), CounterRow(2, 9, 1), CounterRow(3, 5, 1),
                                             CounterRow(4, 1, 0, "Weapon", Blade), CounterRow(5, 7, 2)}) {
            Master::AddLoginbonusRecord(testing::ReadRow<MasterLoginbonus>(row));
        }
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // Clears the payment keys from PlayerPrefs, so a payment recorded by one test cannot be
        // recovered in another.
        OfflineList::FinishCaravanPay();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    OfflineActionAndMissionListPanel* Open()
    {
        // Adds the panel directly instead of through the root's opener, so that the delegate can
        // count how often the panel closes.
        engine::GameObject* object = root->AddPlainPanel<OfflineActionAndMissionListPanel>(
            "OfflineActionAndMissionListPanel", [this] { ++closed; });
        return object ? object->GetComponent<OfflineActionAndMissionListPanel>() : nullptr;
    }
    // A finger on one of the three tab buttons.
    static bool TapTab(const std::string& tab)
    {
        return testing::UiHelper::Tap("/UI Root/OfflineActionAndMissionListPanel(Clone)/" + tab);
    }
    // Reads the data behind the grid, not the cells, so the order checked is the one
    // OfferedCaravans produced.
    static std::vector<uint32_t> Ids(const OfflineList& list)
    {
        std::vector<uint32_t> ids;
        for (const OfflineData::OfflineInfo& info : list.List()) {
            ids.push_back(info.ID());
        }
        return ids;
    }

    HumanData* player = nullptr;
    int closed = 0;
};

TEST_F(CounterTest, TheTabsListTheirCaravansBySortThenId)
{
    OfflineActionAndMissionListPanel* counter = Open();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->IsRunning());
    EXPECT_TRUE(WorldData::IsPauseShop());
    OfflineList* list = counter->List();
    ASSERT_NE(list, nullptr);
    // Sorts 9, 7, 5, 5 and 1 give ids 2, 5, 1, 3 and 4; the two fives are settled by the lower id.
    // No tab was tapped, so this also shows that opening builds the All list.
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{2, 5, 1, 3, 4}));
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    EXPECT_FALSE(counter->MissionTab()->ActiveSelf());

    ASSERT_TRUE(TapTab("TabRecommended"));
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{2, 3})) << "Recommended is tab 1 only";

    ASSERT_TRUE(TapTab("TabMission"));
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
    EXPECT_TRUE(counter->MissionTab()->ActiveSelf());

    // Owning the weapon does not touch a list already built. Row 4 disappears because the tap on
    // TabAll makes onTab build the list again.
    ASSERT_TRUE(player->AddWeapon(Blade));
    ASSERT_TRUE(TapTab("TabAll"));
    EXPECT_EQ(Ids(*list), (std::vector<uint32_t>{2, 5, 1, 3})) << "an owned weapon reward is left out";
}

TEST_F(CounterTest, ADisabledCounterHidesBothTabsAndEnablingRebuildsTheCurrentOne)
{
    OfflineActionAndMissionListPanel* counter = Open();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(TapTab("TabRecommended"));
    counter->SetPanelEnabled(false);
    EXPECT_FALSE(counter->ListObject()->ActiveSelf());
    EXPECT_FALSE(counter->MissionTab()->ActiveSelf());
    // Row 6 is added while the counter is disabled, so it can only appear if enabling reads the
    // caravans anew. Its sort of 20 puts it ahead of 9 and 5, and rows 1, 4 and 5 stay out because
    // the filter is still Recommended.
    Master::AddLoginbonusRecord(testing::ReadRow<MasterLoginbonus>(CounterRow(6, 20, 1)));
    counter->SetPanelEnabled(true);
    EXPECT_TRUE(counter->ListObject()->ActiveSelf());
    EXPECT_EQ(Ids(*counter->List()), (std::vector<uint32_t>{6, 2, 3}));
}

TEST_F(CounterTest, ClosingTwiceClosesAndResumesOnce)
{
    OfflineActionAndMissionListPanel* counter = Open();
    ASSERT_NE(counter, nullptr);
    counter->Close();
    counter->Close();
    // The second Close finds run already reset, so the delegate is not called again.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(WorldData::IsPauseShop());
    // The panel is looked up only after two frames have passed, while the delegate count and the
    // pause are checked at once.
    Frames(2);
    EXPECT_EQ(root->FindPanel<OfflineActionAndMissionListPanel>(), nullptr);
}

TEST_F(CounterTest, AFreeCaravanSkipsTheCoinEffectAndSendsTheOrder)
{
    engine::JsonValue free = CounterRow(7, 50, 0);
    free["off_gold"] = "0";
    Master::AddLoginbonusRecord(testing::ReadRow<MasterLoginbonus>(free));
    OfflineActionAndMissionListPanel* counter = Open();
    ASSERT_NE(counter, nullptr);
    OfflineList* list = counter->List();
    // Sort 50 beats the other rows, so the free caravan is the front entry that is ordered below.
    ASSERT_EQ(list->List().front().ID(), 7u);
    const OfflineData::OfflineInfo info = list->List().front();
    list->Decision(info);
    EXPECT_TRUE(list->IsOrdering()) << "the order goes out at once";
    // order disables the counter before it makes the request, so it is already off when Decision
    // returns.
    EXPECT_FALSE(counter->PanelEnabled());

}

TEST_F(CounterTest, APricedCaravanWaitsForTheCoinEffect)
{
    OfflineActionAndMissionListPanel* counter = Open();
    ASSERT_NE(counter, nullptr);
    OfflineList* list = counter->List();
    // Row 2, with sort 9 and the default price of 100 gold, is at the front.
    const OfflineData::OfflineInfo info = list->List().front();
    list->Decision(info);
    EXPECT_FALSE(list->IsOrdering()) << "the coins play first";
    engine::GameObject* coins = list->GetGameObject().FindChild("Coins");
    ASSERT_NE(coins, nullptr);
    // A price of 100 makes the test for negative gold in Decision false, and the effect then plays
    // the loss of coins.
    EXPECT_EQ(coins->GetComponent<CoinEffect>()->Playing(), CoinEffect::Loss);
}

} // namespace
} // namespace kingdom::offline_action_and_mission_list_panel_test
