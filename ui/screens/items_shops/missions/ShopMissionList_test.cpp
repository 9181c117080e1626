// Tests of the caravan counter's mission board: the offers by group, the full quest book's warning, the details' close rebuilding the board, and the nodes leaving with the tab.
#include "ui/screens/items_shops/missions/ShopMissionList.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::shop_mission_list_test {
namespace {

class ShopBoardTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18148);
        Master::Initialize();
        QuestData::ResetClassState();
        SystemTextExt::ClearCache();
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        AddQuest(801, "Event");
        AddQuest(802, "Daily");
        AddQuest(803, "Event");
        AddQuest(804, "Mission");
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        engine::GameObject* object = root->AddPlainPanel<OfflineActionAndMissionListPanel>(
            "OfflineActionAndMissionListPanel", [] {});
        counter = object ? object->GetComponent<OfflineActionAndMissionListPanel>() : nullptr;
        ASSERT_NE(counter, nullptr);
        board = object->GetComponent<ShopMissionList>();
        ASSERT_NE(board, nullptr);
    }
    void TearDown() override
    {
        UiUtility::SetMission(nullptr);
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    static void AddQuest(uint32_t id, const char* group)
    {
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>({{"quest_id", std::to_string(id)},
                                                              {"owner", "Shop6"},
                                                              {"group", group},
                                                              {"title", "Quest " + std::to_string(id)},
                                                              {"message", "Go"}}));
    }
    std::vector<std::string> Nodes() const
    {
        std::vector<std::string> names;
        engine::GameObject* grid = board->Grid();
        if (!grid) {
            return names;
        }
        for (engine::GameObject* node : grid->Children()) {
            if (!node->IsDestroyRequested()) {
                const auto* vm = node->GetComponent<WidgetLayout::ViewModel>();
                const engine::UIButton* button = vm ? vm->GetButton("MissionNode") : nullptr;
                names.push_back(button ? button->GetGameObject().Name() : "?");
            }
        }
        return names;
    }
    void ChooseGroup(std::size_t entry)
    {
        auto* layout = counter->MissionTab()->GetComponent<WidgetLayout::ViewModel>();
        engine::UIPopupList* popup = layout->GetPopupList("Filter.Popup");
        ASSERT_NE(popup, nullptr);
        ASSERT_LT(entry, popup->Items().size());
        popup->SetValue(popup->Items()[entry]);
    }

    HumanData* player = nullptr;
    OfflineActionAndMissionListPanel* counter = nullptr;
    ShopMissionList* board = nullptr;
};

TEST_F(ShopBoardTest, TheMissionTabShowsTheShopsOffersAndTheGroupFilters)
{
    counter->SetTabNumber(2);
    Frames(1);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "802", "803", "804"}));
    EXPECT_EQ(board->FilterGroup(), MasterQuest::ViewGroup::Unknown) << "filling the group pull-down is no choice";
    ChooseGroup(3); // Event
    EXPECT_EQ(board->FilterGroup(), MasterQuest::ViewGroup::Event);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "803"}));
    ChooseGroup(0);
    EXPECT_EQ(Nodes().size(), 4u) << "a Mission-group offer shows under All";

    counter->SetTabNumber(0);
    Frames(1);
    EXPECT_TRUE(Nodes().empty()) << "leaving the tab destroys the nodes";
}

TEST_F(ShopBoardTest, AFullQuestBookShowsTheAcceptLimit)
{
    for (uint32_t id = 900; id < 920; ++id) {
        AddQuest(id, "Daily");
        ASSERT_TRUE(player->ShopBeginQuest(id, MasterQuest::OwnerType::Shop6)) << id;
    }
    counter->SetTabNumber(2);
    Frames(1);
    EXPECT_TRUE(Nodes().empty());
    WidgetLayout::ViewModel* window = board->WindowDoublePanel();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->GetLabel("Label")->Text(), SystemTextExt::Text(SystemText::WarningAcceptLimit));
}

TEST_F(ShopBoardTest, AcceptingAnOfferRemovesItsNodeWhenTheDetailsClose)
{
    counter->SetTabNumber(2);
    Frames(1);
    engine::GameObject* grid = board->Grid();
    ASSERT_NE(grid, nullptr);
    engine::UIButton* button = nullptr;
    for (engine::GameObject* node : grid->Children()) {
        auto* vm = node->GetComponent<WidgetLayout::ViewModel>();
        engine::UIButton* b = vm ? vm->GetButton("MissionNode") : nullptr;
        if (b && b->GetGameObject().Name() == "802") {
            button = b;
        }
    }
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Click());
    MissionDetailsPanel* details = root->FindPanel<MissionDetailsPanel>();
    ASSERT_NE(details, nullptr);
    details->onOrderButton();
    Frames(2);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "803", "804"}));
    bool held = false;
    for (const QuestData::Current& quest : **player->ListCurrentQuest()) {
        held = held || quest.QuestID() == 802;
    }
    EXPECT_TRUE(held);
}

} // namespace
} // namespace kingdom::shop_mission_list_test
