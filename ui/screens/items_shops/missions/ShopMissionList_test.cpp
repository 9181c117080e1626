// Tests of the shops' mission boards: the caravan counter's offers by group, the full quest book's warning, an offer ordered from its details and the nodes leaving with the tab; the shop screen's board set up when its tab first shows.
#include "ui/screens/items_shops/missions/ShopMissionList.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "ui/framework/lists/WidgetLayout.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/items_shops/missions/OfflineActionAndMissionListPanel.h"
#include "ui/screens/items_shops/shops/ShopPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "world/AchievementData.h"
#include "world/registry/WorldData.h"

namespace kingdom::shop_mission_list_test {
namespace {

// A small kingdom at a fixed day with an empty quest book, and board offers of a shop's own.
class BoardFixture : public testing::UiFixture {
protected:
    // Called from each derived SetUp with its own seed, and before any board quest is added,
    // because it initializes the master tables those rows go into.
    void StartKingdom(uint32_t seed)
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(seed);
        Master::Initialize();
        QuestData::ResetClassState();
        SystemTextExt::ClearCache();
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // With the clock fixed, anything that depends on the day or hour comes out the same on
        // every run.
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
    }
    // Undoes the shared state a test touches: the mission helper, the quest class state, the
    // master rows and the clock. These are global, so leftovers would reach the next test.
    void TearDown() override
    {
        UiUtility::SetMission(nullptr);
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // Adds one master row. The id is appended to the title, so AddBoardQuest(802, "Shop6",
    // "Daily", "Quest") is titled "Quest 802", the name the order question is checked against.
    static void AddBoardQuest(uint32_t id, const char* owner, const char* group, const std::string& title)
    {
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>({{"quest_id", std::to_string(id)},
                                                              {"owner", owner},
                                                              {"group", group},
                                                              {"title", title + " " + std::to_string(id)},
                                                              {"message", "Go"}}));
    }
};

// Runs the board as a component of the caravan counter's panel, with four offers owned by Shop6.
// The board is built when the counter's mission tab is shown, so rows added before that tap are on
// it.
class ShopBoardTest : public BoardFixture {
protected:
    void SetUp() override
    {
        StartKingdom(18148);
        // Two Event rows around a Daily one let a filter show that it skips and keeps order. The
        // Mission row belongs to a group without a pull-down entry.
        AddQuest(801, "Event");
        AddQuest(802, "Daily");
        AddQuest(803, "Event");
        AddQuest(804, "Mission");
        player = WorldData::PlayerData();
        // A fatal failure in SetUp keeps the test body from running, so the tests use player,
        // counter and board without checking them again.
        ASSERT_NE(player, nullptr);
        engine::GameObject* object = root->AddPlainPanel<OfflineActionAndMissionListPanel>(
            "OfflineActionAndMissionListPanel", [] {});
        counter = object ? object->GetComponent<OfflineActionAndMissionListPanel>() : nullptr;
        ASSERT_NE(counter, nullptr);
        board = object->GetComponent<ShopMissionList>();
        ASSERT_NE(board, nullptr);
    }
    static void AddQuest(uint32_t id, const char* group) { AddBoardQuest(id, "Shop6", group, "Quest"); }
    // The ids on the board in grid order, read from the button names. Nodes already marked for
    // destruction are skipped, since they can still be children of the grid. A node without its
    // button gives "?", which makes a comparison fail instead of hiding the node.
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
    // A finger on one of the counter's tab buttons.
    static bool TapTab(const std::string& tab)
    {
        return testing::UiHelper::Tap("/UI Root/OfflineActionAndMissionListPanel(Clone)/" + tab);
    }
    // The node button of the offer (named after its id); null when the board shows none.
    engine::GameObject* NodeButton(uint32_t id) const
    {
        engine::GameObject* grid = board->Grid();
        for (engine::GameObject* node : grid ? grid->Children() : std::vector<engine::GameObject*>{}) {
            const auto* vm = node->IsDestroyRequested() ? nullptr : node->GetComponent<WidgetLayout::ViewModel>();
            const engine::UIButton* b = vm ? vm->GetButton("MissionNode") : nullptr;
            if (b && b->GetGameObject().Name() == std::to_string(id)) {
                return &b->GetGameObject();
            }
        }
        return nullptr;
    }
    // Picks a pull-down entry by position, 0 being All and 3 Event. The filter and the nodes
    // change within SetValue, so the tests look at them without running a frame.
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

// Follows one board through filtering, leaving the tab and coming back, so each step starts from
// what the one before left.
TEST_F(ShopBoardTest, TheMissionTabShowsTheShopsOffersAndTheGroupFilters)
{
    ASSERT_TRUE(TapTab("TabMission"));
    Frames(1);
    // All four ids also show that the template is not counted as a node and that the board starts
    // unfiltered.
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "802", "803", "804"}));
    EXPECT_EQ(board->FilterGroup(), MasterQuest::ViewGroup::Unknown) << "filling the group pull-down is no choice";
    ChooseGroup(3); // Event
    EXPECT_EQ(board->FilterGroup(), MasterQuest::ViewGroup::Event);
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "803"}));
    ChooseGroup(0);
    EXPECT_EQ(Nodes().size(), 4u) << "a Mission-group offer shows under All";

    // Hiding the tab switches off the board's layout, whose listener removes the nodes; showing it
    // again goes through createList.
    ASSERT_TRUE(TapTab("TabAll"));
    Frames(1);
    EXPECT_TRUE(Nodes().empty()) << "leaving the tab destroys the nodes";
    ASSERT_TRUE(TapTab("TabMission"));
    Frames(1);
    EXPECT_EQ(Nodes().size(), 4u) << "coming back rebuilds them";
}

// Offers 801 to 804 are still open here, so the empty board comes from the full quest book and not
// from a lack of rows.
TEST_F(ShopBoardTest, AFullQuestBookShowsTheAcceptLimit)
{
    // Ids 900 to 919 make 20 held quests, which is enough for the book to report its limit. Each
    // must be accepted, or the book would not be full and the test would prove nothing.
    for (uint32_t id = 900; id < 920; ++id) {
        AddQuest(id, "Daily");
        ASSERT_TRUE(player->ShopBeginQuest(id, MasterQuest::OwnerType::Shop6)) << id;
    }
    ASSERT_TRUE(TapTab("TabMission"));
    Frames(1);
    EXPECT_TRUE(Nodes().empty());
    WidgetLayout::ViewModel* window = board->WindowDoublePanel();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->GetLabel("Label")->Text(), SystemTextExt::Text(SystemText::WarningAcceptLimit));
    // Two missing texts would also compare equal, so the message is checked to hold something.
    EXPECT_FALSE(window->GetLabel("Label")->Text().empty());
}

// A tapped offer opens its details in order mode; No keeps the offer, Yes takes it on unread and the
// board, rebuilt when the details close, no longer lists it.
TEST_F(ShopBoardTest, AnOfferIsOrderedFromItsDetailsAndLeavesTheBoard)
{
    ASSERT_TRUE(TapTab("TabMission"));
    Frames(1);
    engine::GameObject* node = NodeButton(802);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(*node));
    MissionDetailsPanel* details = root->FindPanel<MissionDetailsPanel>();
    ASSERT_NE(details, nullptr);
    // The details must offer the order button and not the report one, since the quest is not held
    // yet.
    EXPECT_EQ(details->Footer(), MissionDetailsPanel::FooterMode::Order);
    EXPECT_TRUE(details->OrderFooterButton()->ActiveSelf());
    EXPECT_FALSE(details->BlockReportFooterButton()->ActiveSelf());
    const std::string order = "/UI Root/MissionDetailsPanel(Clone)/OrderButton";
    // Taps Order and checks the question, leaving the alert open for the caller to answer. It is
    // used twice, for the refusal and for the acceptance.
    const auto askOrder = [&] {
        ASSERT_TRUE(testing::UiHelper::Tap(order));
        AlertPanel* alert = testing::UiHelper::TopAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->MessageText(),
                  StringExt::FormatText(SystemTextExt::Text(SystemText::AcceptOrders), {std::string("Quest 802")}));
    };
    // An ASSERT inside the lambda only returns from the lambda. This wrapper stops the test
    // itself, which would otherwise go on to answer an alert that never opened.
    ASSERT_NO_FATAL_FAILURE(askOrder());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frames(1);
    // Refusing closes just the question: the details stay open, the quest book stays without 802
    // and the node is still there. The second order below relies on those open details.
    EXPECT_FALSE(details->IsClosed());
    EXPECT_EQ(player->Quests()->FindCurrent(802), nullptr);
    EXPECT_NE(NodeButton(802), nullptr) << "a refused order keeps the offer";

    ASSERT_NO_FATAL_FAILURE(askOrder());
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // Frames must pass before the checks, for the details to close and their callback to rebuild
    // the board.
    Frames(2);
    EXPECT_EQ(root->FindPanel<MissionDetailsPanel>(), nullptr);
    // Checked for null before IsNew is read, because FindCurrent gives null for a quest that is
    // not held.
    const QuestData::Current* taken = player->Quests()->FindCurrent(802);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->IsNew()) << "ordered, unread";
    EXPECT_EQ(Nodes(), (std::vector<std::string>{"801", "803", "804"}));
}

// The figure shop's screen carries a board whose tab is hidden when the screen opens.
class ShopScreenBoardTest : public BoardFixture {
protected:
    // Adds no offers, so each test decides what the shop has. They must be added before OpenBoard,
    // since showing the tab is what builds the board.
    void SetUp() override
    {
        StartKingdom(18163);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    static void AddOffer(uint32_t id, const char* group) { AddBoardQuest(id, "Shop9", group, "Offer"); }
    // Opens the figure shop and taps its Mission tab; the board's layout.
    WidgetLayout::ViewModel* OpenBoard()
    {
        engine::GameObject* shop = root->AddShopPanel(9, nullptr);
        if (!shop || !testing::UiHelper::Tap("/UI Root/ShopPanel(Clone)/MissionTab")) {
            return nullptr;
        }
        Frames(1);
        engine::GameObject* list = shop->FindChild("MissionList");
        return list ? list->GetComponent<WidgetLayout::ViewModel>() : nullptr;
    }
    // Works from the layout alone, as this fixture has no pointer to the component. Only active
    // nodes with a button count, so a switched-off template or an old node cannot pass for an
    // offer.
    static std::vector<std::string> Nodes(const WidgetLayout::ViewModel& board)
    {
        std::vector<std::string> names;
        engine::GameObject* grid = board.GetGameObject().FindChild("Scroll/Grid");
        for (engine::GameObject* node : grid ? grid->Children() : std::vector<engine::GameObject*>{}) {
            const auto* vm = node->IsDestroyRequested() ? nullptr : node->GetComponent<WidgetLayout::ViewModel>();
            const engine::UIButton* button = vm ? vm->GetButton("MissionNode") : nullptr;
            if (button && node->ActiveSelf()) {
                names.push_back(button->GetGameObject().Name());
            }
        }
        return names;
    }
    // Gives "<hidden>" when the window is missing, switched off or has no label, so one comparison
    // covers both the text and whether it can be seen.
    static std::string WindowText(const WidgetLayout::ViewModel& board)
    {
        const WidgetLayout::ViewModel* window = board.GetViewModel("WindowDoublePanel");
        const engine::UILabel* label = window && window->GetGameObject().ActiveSelf() ? window->GetLabel("Label") : nullptr;
        return label ? label->Text() : std::string("<hidden>");
    }

    HumanData* player = nullptr;
};

TEST_F(ShopScreenBoardTest, TheMissionTabListsTheShopsOffersByGroupAndHidesTheTemplate)
{
    AddOffer(901, "Daily");
    AddOffer(902, "Event");
    WidgetLayout::ViewModel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Nodes(*board), (std::vector<std::string>{"901", "902"}));
    ASSERT_NE(board->GetViewModel("MissionNode"), nullptr);
    // The template must stay switched off after its copies are activated, or it would appear as an
    // extra, unfilled offer.
    EXPECT_FALSE(board->GetViewModel("MissionNode")->GetGameObject().ActiveSelf()) << "the node template stays hidden";
    EXPECT_EQ(WindowText(*board), "<hidden>");
    engine::UIPopupList* popup = board->GetPopupList("Filter.Popup");
    ASSERT_NE(popup, nullptr);
    // All and the five groups. The count is asserted before entry 3 is used, so a shorter list
    // stops the test instead of being read past its end.
    ASSERT_EQ(popup->Items().size(), 6u);
    popup->SetValue(popup->Items()[3]); // Event
    EXPECT_EQ(Nodes(*board), (std::vector<std::string>{"902"}));
}

// Both cases share one kingdom, and the quests accepted in the second stay held. The empty book
// has to come first, or both would show the limit text.
TEST_F(ShopScreenBoardTest, AnEmptyBoardSaysWhyInItsWindow)
{
    struct Case {
        const char* what;
        int held;
        SystemText text;
    };
    for (const Case& c : {Case{"no offer", 0, SystemText::MissionListNoCell}, Case{"a full quest book", 20, SystemText::WarningAcceptLimit}}) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < c.held; ++i) {
            // Ids 930 to 949 in the second case, clear of the open offer 901.
            const uint32_t id = 930 + static_cast<uint32_t>(i);
            AddOffer(id, "Daily");
            ASSERT_TRUE(player->ShopBeginQuest(id, MasterQuest::OwnerType::Shop9)) << id;
        }
        // With the book full, one offer is left untaken, so an empty board can only be due to the
        // limit.
        if (c.held > 0) {
            AddOffer(901, "Daily");
        }
        WidgetLayout::ViewModel* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(Nodes(*board).empty());
        // Guards the next comparison against passing on two empty texts.
        EXPECT_FALSE(SystemTextExt::Text(c.text).empty());
        EXPECT_EQ(WindowText(*board), SystemTextExt::Text(c.text));
        // Closes the screen and lets a frame pass, so the next round opens a new shop whose board
        // is set up from the start.
        root->FindPanel<ShopPanel>()->Close();
        Frames(1);
    }
}

} // namespace
} // namespace kingdom::shop_mission_list_test
