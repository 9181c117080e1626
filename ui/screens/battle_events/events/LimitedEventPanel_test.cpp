// Tests of the limited-event screen against the development server: its layout, the one ranking request and its error, the claim in both periods, the ranking pages, the reward states, the destinations and the info drawer.
#include "ui/screens/battle_events/events/LimitedEventPanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/GameSystem.h"
#include "core/system/PointReceiveMark.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterDungeon.h"
#include "master/MasterItem.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "server/user/UserServerFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/framework/lists/ScrollObject.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/battle_events/events/LimitedEventAutoMoveListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventInfoDrawer.h"
#include "ui/screens/battle_events/events/LimitedEventRankingListPanel.h"
#include "ui/screens/battle_events/events/LimitedEventRewardList.h"
#include "ui/screens/items_shops/items/ItemDetailsPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/FooterButton.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "ui/screens/title_hud/system/UrlButton.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"

namespace kingdom::limited_event_panel_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;
using Page = RankingData::RankPage;
using Status = LimitedEventPanel::LoadStatus;

// The begin date of the rows built here, so by date each event and dungeon has already started.
// The tests run on the real clock and hold while it lies between the 2001 and 2099 dates below.
constexpr const char* longAgo = "2000-01-01 00:00:00";
// As the end of the holding period, with farEnd still the end of the event, this puts a row in the
// receipt period. As a dungeon's end date it keeps the dungeon off the destination list.
constexpr const char* ended = "2001-01-01 00:00:00";
constexpr const char* farOff = "2099-12-01 00:00:00";
constexpr const char* farEnd = "2099-12-31 00:00:00";
// The item SetUp adds to the master. Reward uses it by default, so a reward cell can resolve the
// id to the name "Herb".
constexpr uint32_t Herb = 1710;

// The kinds of event the tests open.
struct EventRow {
    // An empty type gives the row no limited part; "PvP" makes the arena the only destination.
    const char* type = "Dungeon";
    const char* period = farOff; // the end of the holding period
    // A second banner adds the regular block beside the limited one and narrows the layout. Empty,
    // it leaves the limited block alone at full size.
    const char* banner2 = "banner_bazaar";
    // Set together with an empty type and an empty banner2, this makes a regular-only event.
    const char* banner = "";
};

// The tests follow one order: master rows first, then the answer of rank.php, then opening the
// screen, which reads the master record and may send its request at once. Cells are looked at only
// after their tab is shown and some frames have run.
class LimitedEventPanelTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        testing::MakeSmallKingdom(20261230);
        testing::AddBagItemRow(Herb, {{"name", "Herb"}});
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
        SystemTextExt::ClearCache();
    }

    // The end of the event stays at farEnd, and only the end of the holding period varies. The
    // default id 7 matches the event_id in Reward. Loops call this again with the same id and rely
    // on the new row taking the place of the earlier one.
    static void AddEvent(const EventRow& e, uint32_t id = 7)
    {
        std::optional<MasterLimitedEvent> row = MasterLimitedEvent::FromJson(
            {{"event_id", std::to_string(id)}, {"name", "Fair"}, {"type", e.type}, {"description", "The first texts."},
             {"beg_date", longAgo}, {"period_date", e.period}, {"end_date", farEnd}, {"url", "event/fair.html"},
             {"banner", e.banner}, {"date", longAgo}, {"url2", "event/bazaar.html"}, {"banner2", e.banner2},
             {"description2", "The bazaar."}, {"end_date2", farEnd}});
        // A failed ASSERT leaves only this helper, not the test, which would then go on without
        // the row.
        ASSERT_TRUE(row);
        Master::AddLimitedEventRecord(*row);
    }
    // The area also serves as the name and, with " below" added, as the description. Difficulty
    // and area are what the list sorts by, and the end date decides whether the dungeon is listed
    // at all.
    static void AddDungeon(uint32_t id, const char* area, int difficulty, const char* end = "2099-01-01 00:00:00")
    {
        std::optional<MasterDungeon> row = MasterDungeon::FromJson(
            {{"id", std::to_string(id)}, {"area", area}, {"name", area}, {"stage_num", "2"}, {"first_stage_id", "1"},
             {"dust_item_id", "0"}, {"swap_item_id", "0"}, {"difficulty", std::to_string(difficulty)},
             {"description", std::string(area) + " below"}, {"license", "All"}, {"beg_date", longAgo}, {"end_date", end},
             {"date", longAgo}});
        ASSERT_TRUE(row);
        Master::AddDungeonRecord(*row);
    }

    // rank.php answers this, counting the calls by mode.
    void Answer(engine::JsonValue answer)
    {
        // The handler keeps its own copy of the answer, as it runs long after this call returns.
        // Registering again mid-test changes what the next request gets, which the receipt test
        // uses to answer the claim differently from the first view.
        fixture.Server().Register("rank.php", ScriptAccess::User, [answer](const ScriptCall&, DevServerState&) {
            return ScriptReply::Ok(answer);
        });
    }
    void Fail()
    {
        // The script itself replies with an error instead of a ranking, which the screen turns
        // into Status::Error and an alert.
        fixture.Server().Register("rank.php", ScriptAccess::User,
                                  [](const ScriptCall&, DevServerState&) { return ScriptReply::Error("Err:500"); });
    }
    // An answer: the player at rank myRank with its points, others around it, and the rewards.
    engine::JsonValue Ranking(uint32_t myPoint, const char* receive, std::vector<engine::JsonValue> rewards,
                              std::vector<engine::JsonValue> rows = {}, const std::string& next = "2030-06-01 10:00:00")
    {
        // Rows go in as an object with counting text keys, not as an array. The size is read
        // before the insertion, so three rows get the keys "0", "1" and "2".
        engine::JsonValue top = engine::JsonValue::object();
        for (engine::JsonValue& row : rows) {
            top[std::to_string(top.size())] = std::move(row);
        }
        engine::JsonValue list = engine::JsonValue::object();
        for (engine::JsonValue& reward : rewards) {
            list[std::to_string(list.size())] = std::move(reward);
        }
        // Numbers travel as text, as in the master rows. The "receive" word steers the claim: the
        // tests use "save" for a claim while holding, "enable" for one in the receipt period and
        // "disable" for none. An empty next_time leaves the holding label empty.
        return {{"receive", receive}, {"myPoint", std::to_string(myPoint)}, {"top30", top}, {"next_time", next}, {"list8103", list}};
    }
    engine::JsonValue Row(uint32_t uid, uint32_t rank, uint32_t point)
    {
        // A row whose uid is AccountId() is the player's own and gets PlayerFlag. The nickname
        // comes from the rank, so rank 3 is "n3".
        return {{"user_id", std::to_string(uid)}, {"event_point", std::to_string(point)}, {"rank_value", std::to_string(rank)},
                {"nick_name", "n" + std::to_string(rank)}, {"distribution", "0"}};
    }
    static engine::JsonValue Reward(uint32_t id, int need, const char* type = "Item", uint32_t what = Herb, int count = 2,
                                    bool received = false)
    {
        // The event_id must stay the id AddEvent uses by default. An empty type makes a reward of
        // no known kind, and the received flag is the text "1" or "0".
        return {{"event_id", "7"},        {"reward_id", std::to_string(id)},   {"reward_what", std::to_string(what)},
                {"reward_count", std::to_string(count)}, {"reward_type", type}, {"need_point", std::to_string(need)},
                {"received_flag", received ? "1" : "0"}};
    }

    // Returns while the ranking request may still be running, so a test can see Status::Loading.
    // AddEvent must come first, since the panel is opened with the master's current record.
    LimitedEventPanel* Open()
    {
        root->AddLimitedEventPanel(Master::GetLimitedEventRecord());
        return root->FindPanel<LimitedEventPanel>();
    }
    LimitedEventPanel* OpenAnswered()
    {
        LimitedEventPanel* panel = Open();
        // EXPECT, not ASSERT, because an ASSERT can only be used in a function returning void. The
        // caller therefore checks the returned pointer itself before using it.
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(Answered());
        return panel;
    }
    // Every request answered and the loading overlay gone again.
    bool Answered()
    {
        // The overlay is waited for only once the requests are idle. The result is false if either
        // wait runs out.
        const bool idle = Idle() && fixture.RunUntil([&] { return !root->IsNowLoadingPanel(); });
        // One more frame, so that what the answer set off gets an update before the test looks.
        Frames(1);
        return idle;
    }
    // Counts the calls that carry a parameter named mode, such as "view" or "receive". Its value
    // does not matter, only that it is there.
    size_t RankCalls(const char* mode)
    {
        size_t n = 0;
        for (const auto& call : Calls("rank.php")) {
            n += call.params.contains(mode) ? 1 : 0;
        }
        return n;
    }
    static AlertPanel* Alert(SystemText text)
    {
        // Looks at the topmost alert only, so null means either no alert or one with another text.
        // A test can thus check presence and wording in one step.
        AlertPanel* alert = testing::UiHelper::TopAlert();
        return alert && alert->MessageText() == SystemTextExt::Text(text) ? alert : nullptr;
    }
    // The shown cell of the grid at that entry.
    template <class Cell>
    static Cell* CellAt(LightweightGrid* grid, int index)
    {
        // An entry without an object at the moment is skipped, so an entry outside the shown part
        // gives null, as does a grid that has not filled yet. The match is on the entry's number,
        // not on its place in this list.
        for (const LightweightGrid::ObjectInfo& info : grid->List()) {
            if (info.Obj && info.Number == index) {
                return info.Obj->GetComponent<Cell>();
            }
        }
        return nullptr;
    }
    // A tap on the strip's tab of that label; its content then listens to the answer.
    static bool ShowTab(LimitedEventPanel& panel, SystemText label)
    {
        // The tab is found by its shown text. A missing tab gives false instead of a tap on
        // nothing.
        engine::UIToggle* tab = panel.Tabs()->TabToggle(SystemTextExt::Text(label));
        return tab && testing::UiHelper::TapObject(tab->GetGameObject());
    }
    // A day has 16 steps, four parts of four periods. Dividing and multiplying by 16 drops the
    // time of day: 45 becomes 32, the first step of the same day.
    void Morning()
    {
        GameDate* today = WorldData::SaveData()->Today().get();
        today->Set(today->Value() / 16 * 16, 0);
    }
    // The condition is never met, so this runs for the full time of n frames. The result of
    // RunUntil is false by design and is ignored.
    void Frames(int n) { fixture.RunUntil([] { return false; }, n * testing::GameFixture::FrameSeconds); }
    // An object also counts as hidden when only a parent is inactive, which is how the content of
    // another tab reads as not shown.
    static bool Shown(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

    // Looked up in SetUp and only borrowed; the tests open and find panels through it.
    AbstractRoot* root = nullptr;
};

// ---- Layout ----

TEST_F(LimitedEventPanelTest, ARegularOnlyEventShowsItsBlockAloneAtFullSizeAndAsksNothing)
{
    AddEvent({.type = "", .banner2 = "", .banner = "banner_bazaar"});
    // No answer is registered for rank.php, since an event without a limited part has no ranking
    // to ask for.
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsFullSize());
    // With a single block there is nothing to scroll, so no bar takes width from the 640 of the
    // view.
    EXPECT_EQ(panel->Scroll()->BarWidth, 0);
    EXPECT_EQ(panel->Scroll()->ViewSize.x, 640);
    EXPECT_TRUE(Shown(&panel->RegularEventBlock()->GetGameObject()));
    EXPECT_FALSE(Shown(panel->LimitedEventObject()));
    EXPECT_FALSE(Shown(&panel->Tabs()->GetGameObject()));
    EXPECT_EQ(panel->RegularEventBlock()->Bg()->Height(), RegularEvent::AreaSizeHeight);
    auto* drag = panel->RegularEventBlock()->Bg()->GetGameObject().GetComponent<engine::UIDragScrollView>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->Enabled()) << "a single block does not drag the outer view";
    EXPECT_EQ(RankCalls("view"), 0u);
    // The open screen holds the map paused; the tests that close it check that the pause is given
    // back.
    EXPECT_TRUE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

TEST_F(LimitedEventPanelTest, TheLayoutWidthsFollowWhetherBothBlocksShare)
{
    struct Case {
        const char* banner2;
        bool full;
        int window, listView, node, outerBar;
    };
    // The widths hang together: window is 640 less the outer bar, the list view is 40 less than
    // the window, and a node is the list view less its own bar of 20. With both blocks that gives
    // 640 - 20 = 620, then 580, then 560.
    for (const Case& c : {Case{"", true, 640, 600, 580, 0}, Case{"banner_bazaar", false, 620, 580, 560, 20}}) {
        SCOPED_TRACE(c.banner2);
        AddEvent({.banner2 = c.banner2});
        // One reward, so that the list has a first cell whose width can be measured.
        Answer(Ranking(10, "disable", {Reward(1, 50)}));
        LimitedEventPanel* panel = OpenAnswered();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->IsFullSize(), c.full);
        EXPECT_EQ(Shown(&panel->RegularEventBlock()->GetGameObject()), !c.full);
        EXPECT_EQ(panel->Scroll()->BarWidth, c.outerBar);
        EXPECT_EQ(panel->Tabs()->Width(), c.window);
        EXPECT_EQ(panel->RewardList()->NodeSize(), c.node);
        EXPECT_EQ(panel->AutoMoveList()->NodeSize(), c.node);
        auto* listScroll = panel->RewardList()->GetGameObject().FindChild("ScrollObject")->GetComponent<ScrollObject>();
        EXPECT_EQ(listScroll->ViewSize.x, c.listView);
        EXPECT_EQ(listScroll->BarWidth, 20);
        // The reward cells are measured only after their tab is shown and two frames have run, as
        // CellAt finds no cell before the grid has made one.
        ASSERT_TRUE(ShowTab(*panel, SystemText::Point));
        Frames(2);
        LimitedEventRewardListCell* cell = CellAt<LimitedEventRewardListCell>(panel->RewardList()->Grid(), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->NodeBg()->Width(), c.node);
        // Closed and given a frame to go, so that FindPanel in the next turn finds the new panel
        // and not this one.
        panel->Close();
        Frames(1);
    }
}

// ---- Loading ----

TEST_F(LimitedEventPanelTest, TheRankingIsAskedOnceAndAnotherPageOnlyRaisesOkAgain)
{
    AddEvent({});
    Answer(Ranking(10, "disable", {}, {Row(AccountId(), 1, 10)}));
    // Open rather than OpenAnswered, because the Loading state can only be seen before the answer
    // arrives.
    LimitedEventPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(static_cast<Status>(panel->RankingDataLoaded().Value()), Status::Loading);
    // A claim while the request runs does nothing.
    panel->ReceiptButtonClick();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    ASSERT_TRUE(Answered());
    EXPECT_EQ(static_cast<Status>(panel->RankingDataLoaded().Value()), Status::Ok);
    int raised = 0;
    // The status is Ok already, so the count must start after the first load. The one raise
    // expected below belongs to the change of page.
    panel->RankingDataLoaded().Add([&](int v) { raised += v == static_cast<int>(Status::Ok); }, false);
    LimitedEventRankingListPanel* ranking = panel->RankingList();
    // Setting the pull-down's text picks the page as a player would. The rows come from the answer
    // already held, so the status is raised again while the count of "view" calls stays at one.
    ranking->FilterPullDown()->SetValue(SystemTextExt::Text(SystemText::RankingUpperLevel));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ranking->TargetCategory(), Page::Top1_10);
    EXPECT_EQ(RankCalls("view"), 1u);
}

TEST_F(LimitedEventPanelTest, AFailedRequestShowsTheErrorWhoseOkClosesTheScreen)
{
    AddEvent({});
    // Must be registered before the screen opens, as the request goes out on opening.
    Fail();
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(static_cast<Status>(panel->RankingDataLoaded().Value()), Status::Error);
    ASSERT_NE(Alert(SystemText::CommunicationError), nullptr);
    EXPECT_TRUE(panel->RankingList()->List().empty());
    // The error alert lies over a screen that has no data to show, so its OK closes both.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    Frames(2);
    EXPECT_EQ(root->FindPanel<LimitedEventPanel>(), nullptr);
    // Leaving through the error must give back the map pause taken on opening, or the map would
    // stay halted.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

// ---- Claims ----

TEST_F(LimitedEventPanelTest, InTheHoldingPeriodTheClaimIsAServerSaveAfterWhichTheReachedRewardsShowReceived)
{
    AddEvent({});
    // With 1200 points the first two rewards are reached and the third is not. The second needs
    // exactly 1200, which shows that the limit itself counts as reached.
    Answer(Ranking(1200, "save", {Reward(1, 1000), Reward(2, 1200), Reward(3, 2000)}, {Row(AccountId(), 3, 1200)}));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    LimitedEventRewardList* rewards = panel->RewardList();
    ASSERT_TRUE(ShowTab(*panel, SystemText::Point));
    ASSERT_TRUE(rewards->UnclaimedFlag());

    // The first round answers No: no save request may go out and the mark must stay unset, or a
    // later save would carry a claim the player declined.
    panel->ReceiptButtonClick();
    ASSERT_NE(Alert(SystemText::PointServerSave), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    Frames(3);
    EXPECT_EQ(Calls("save2.php").size(), 0u) << "No does nothing";
    EXPECT_FALSE(PointReceiveMark::Test());

    panel->ReceiptButtonClick();
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // The mark is set as soon as Yes is tapped, goes out with the save as enable7748, and is
    // cleared once the save has succeeded.
    EXPECT_TRUE(PointReceiveMark::Test()) << "the save carries the claim";
    // A long limit, because this alert comes only after the whole save has gone through.
    ASSERT_TRUE(fixture.RunUntil([&] { return Alert(SystemText::ServerSaveSuccess) != nullptr; }, 120));
    const auto saves = Calls("save2.php");
    ASSERT_FALSE(saves.empty());
    EXPECT_EQ(devserver::ParamText(saves.front().params, "enable7748"), "true");
    EXPECT_FALSE(PointReceiveMark::Test()) << "the mark is cleared";
    EXPECT_EQ(panel->RewardPoint(), 1200u);
    // Still the single view request from opening, so the ticks checked next come from the panel's
    // own points and not from a fresh answer.
    EXPECT_EQ(RankCalls("view"), 1u) << "shown before any new answer";
    Frames(2);
    for (int i = 0; i < 3; ++i) {
        LimitedEventRewardListCell* cell = CellAt<LimitedEventRewardListCell>(rewards->Grid(), i);
        ASSERT_NE(cell, nullptr);
        // Entries 0 and 1 need 1000 and 1200 of the 1200 points and get a tick; entry 2 needs 2000
        // and stays without.
        EXPECT_EQ(Shown(&cell->CheckMark()->GetGameObject()), i < 2) << i;
    }
    // Closing the success alert brings up a second one pointing to the gift box, so two taps are
    // needed to clear the way.
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
    ASSERT_NE(Alert(SystemText::PleaseCheckGiftBox), nullptr);
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Close));
}

TEST_F(LimitedEventPanelTest, InTheReceiptPeriodTheClaimSendsTheReceiveRequestAndTheTabsRefill)
{
    // The holding period is over but the event's end is still ahead, which is what IsReceiptDate
    // checks for.
    AddEvent({.period = ended});
    Answer(Ranking(300, "enable", {Reward(1, 100)}, {Row(AccountId(), 1, 300)}));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsReceiptDate());
    ASSERT_TRUE(ShowTab(*panel, SystemText::Ranking));
    FooterButton* claim = panel->RankingList()->ReceiptButton();
    EXPECT_TRUE(Shown(&claim->GetGameObject())) << "the answer allows a claim in the receipt period";
    // Replaces the answer before the click, so the receive request gets rewards marked as
    // received. The old answer had that flag at "0", so a true flag below can only come from the
    // new one.
    Answer(Ranking(300, "save", {Reward(1, 100, "Item", Herb, 2, true)}, {Row(AccountId(), 1, 300)}));
    panel->ReceiptButtonClick();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no question in the receipt period";
    ASSERT_TRUE(Answered());
    EXPECT_EQ(RankCalls("receive"), 1u);
    EXPECT_EQ(static_cast<Status>(panel->RankingDataLoaded().Value()), Status::Ok);
    // One row, not two: the receive answer replaces the rows instead of adding to them.
    EXPECT_EQ(panel->RankingList()->List().size(), 1u);
    ASSERT_TRUE(ShowTab(*panel, SystemText::Point));
    ASSERT_EQ(panel->RewardList()->List().size(), 1u);
    EXPECT_TRUE(panel->RewardList()->List()[0].ReceivedFlag) << "refilled from the receive answer";
}

TEST_F(LimitedEventPanelTest, AClaimAfterTheEventEndedSendsNothingAndEmptiesTheTabs)
{
    AddEvent({.period = ended});
    Answer(Ranking(300, "enable", {Reward(1, 100)}, {Row(AccountId(), 1, 300)}));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ShowTab(*panel, SystemText::Ranking));
    ASSERT_EQ(panel->RankingList()->List().size(), 1u);
    // The event ends while the screen is open.
    Master::AddLimitedEventRecord(MasterLimitedEvent(7u, longAgo, ended));
    panel->ReceiptButtonClick();
    EXPECT_EQ(RankCalls("receive"), 0u);
    // Read straight after the click with no wait, because nothing was sent. The status is Ok
    // although no answer came, and the tabs fill from nothing.
    EXPECT_EQ(static_cast<Status>(panel->RankingDataLoaded().Value()), Status::Ok);
    EXPECT_TRUE(panel->RankingList()->List().empty()) << "not the rows of the answer before";
}

// ---- Ranking pages ----

TEST_F(LimitedEventPanelTest, TheRankingPagesShowTheirRowsTintThePlayerAndSeparateThousands)
{
    AddEvent({});
    std::vector<engine::JsonValue> rows;
    // Thirty ranks with the player at rank 20, worth 5000 - 20 = 4980 points, the same figure as
    // myPoint. The other ids start at 1001, so that only one row is the player's.
    for (uint32_t rank = 1; rank <= 30; ++rank) {
        rows.push_back(Row(rank == 20 ? AccountId() : 1000 + rank, rank, 5000 - rank));
    }
    Answer(Ranking(4980, "disable", {}, rows));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    LimitedEventRankingListPanel* ranking = panel->RankingList();
    ASSERT_TRUE(ShowTab(*panel, SystemText::Ranking));
    EXPECT_EQ(ranking->TargetCategory(), Page::MyRanking);
    // Ranks 15 to 25, five on each side of rank 20.
    ASSERT_EQ(ranking->List().size(), 11u) << "the player and five ranks each side";
    Frames(2);
    for (int i = 0; i < 11; ++i) {
        LimitedEventRankingListCell* cell = CellAt<LimitedEventRankingListCell>(ranking->Grid(), i);
        ASSERT_NE(cell, nullptr);
        const bool mine = ranking->List()[static_cast<size_t>(i)].PlayerFlag;
        // The page starts at rank 15, so the player's rank 20 is at index 5. Every cell is
        // checked, because a reused cell must also lose the tint again.
        EXPECT_EQ(mine, i == 5);
        EXPECT_EQ(cell->NodeBg()->Color(), mine ? AbstractRoot::SelectedCellColor : engine::Color(1, 1, 1, 1)) << i;
    }
    LimitedEventRankingListCell* first = CellAt<LimitedEventRankingListCell>(ranking->Grid(), 0);
    // Rank 15 has 5000 - 15 = 4985 points, which is enough to show the thousands separator.
    EXPECT_EQ(first->PointLabel()->PlainText(), "4,985 points");
    EXPECT_EQ(first->RankLabel()->PlainText(), "15");

    ranking->FilterPullDown()->SetValue(LimitedEventRankingListPanel::getFilterLabel(20));
    ASSERT_TRUE(Answered());
    std::vector<uint32_t> ranks;
    for (const auto& row : ranking->List()) {
        ranks.push_back(row.Rank);
    }
    // This page has ten rows, one fewer than the player's own page: it starts five ranks before
    // rank 20 and stops at 24, not 25.
    EXPECT_EQ(ranks, (std::vector<uint32_t>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(RankCalls("view"), 1u);
}

TEST_F(LimitedEventPanelTest, TheHoldingLabelShowsTheNextRankingTimeOrTheEnd)
{
    struct Case {
        const char* period;
        std::string next;
        bool finished;
    };
    // The cases cover a coming ranking time, no time at all and a finished holding period. In the
    // last one a next time is still sent, which shows that the finished text wins over it.
    for (const Case& c : {Case{farOff, "2030-06-01 10:00:00", false}, Case{farOff, "", false}, Case{ended, "2030-06-01 10:00:00", true}}) {
        SCOPED_TRACE(c.next + c.period);
        AddEvent({.period = c.period});
        Answer(Ranking(10, "disable", {}, {}, c.next));
        LimitedEventPanel* panel = OpenAnswered();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ShowTab(*panel, SystemText::Ranking));
        // The time goes through the same conversion the game offers, so the test does not fix the
        // date format, only which text is chosen.
        const std::string expected = c.next.empty() ? std::string()
                                     : c.finished  ? SystemTextExt::Text(SystemText::LimitedEventFinished)
                                                   : fixture.Game().System()->ChangeFormatDateStringJST2EST(c.next, false);
        EXPECT_EQ(panel->RankingList()->HoldingPeriodLabel()->PlainText(), expected);
        panel->Close();
        Frames(1);
    }
}

// ---- Point rewards ----

TEST_F(LimitedEventPanelTest, TheRewardsShowByNeededPointsWithTheirState)
{
    AddEvent({});
    // Sent out of order, 2000, 1000, 500, 3000, 4000, so that the order of the list must come from
    // sorting by needed points.
    Answer(Ranking(1200, "save",
                   {Reward(3, 2000), Reward(1, 1000), Reward(2, 500, "Item", Herb, 2, true), Reward(4, 3000, "Money", 9, 12345),
                    Reward(5, 4000, "", 0, 0)},
                   {Row(AccountId(), 1, 1200)}));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    LimitedEventRewardList* rewards = panel->RewardList();
    ASSERT_TRUE(ShowTab(*panel, SystemText::Point));
    Frames(2);
    std::vector<int> needs;
    for (const auto& r : rewards->List()) {
        needs.push_back(r.NeedPoint);
    }
    ASSERT_EQ(needs, (std::vector<int>{500, 1000, 2000, 3000, 4000}));
    struct Expect {
        bool check;
        engine::Color color;
    };
    // Traced with 1200 points: 500 is received and ticked; 1000 is reached but unclaimed, so it
    // stands out in the warning colour; 2000 is out of reach and looks plain, without a tick.
    const Expect expected[] = {{true, AbstractRoot::DefaultTextColor},
                               {false, AbstractRoot::WarningTextColor},
                               {false, AbstractRoot::DefaultTextColor}};
    for (int i = 0; i < 3; ++i) {
        LimitedEventRewardListCell* cell = CellAt<LimitedEventRewardListCell>(rewards->Grid(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(&cell->CheckMark()->GetGameObject()), expected[i].check) << i;
        EXPECT_EQ(cell->PointLabel()->Color(), expected[i].color) << i;
    }
    EXPECT_EQ(CellAt<LimitedEventRewardListCell>(rewards->Grid(), 1)->NameLabel()->PlainText(), "Herb\u00d72");
    // Money shows its count of 12345 as an amount and has no picture, so the icon must have
    // neither a texture nor any opacity.
    LimitedEventRewardListCell* money = CellAt<LimitedEventRewardListCell>(rewards->Grid(), 3);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->NameLabel()->PlainText(), "12,345 G");
    EXPECT_EQ(money->Icon()->MainTexture(), nullptr);
    EXPECT_EQ(money->Icon()->Alpha(), 0.0f);
    EXPECT_EQ(rewards->PointLabel()->PlainText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::MissionRewardFormat),
                                    {SystemTextExt::Text(SystemText::PointsEarned), std::string("1,200 points")}));
    // A row of no known kind shows neither the name nor the icon of the row it reused.
    LimitedEventRewardListCell* unknown = CellAt<LimitedEventRewardListCell>(rewards->Grid(), 4);
    ASSERT_NE(unknown, nullptr);
    // The cell is filled by hand with the Herb entry first and the unknown one after it, as
    // happens when the grid reuses a cell. The check in between proves that there was a name to
    // clear.
    unknown->Initialize(panel, rewards, 1200, rewards->List()[1], true);
    ASSERT_EQ(unknown->NameLabel()->PlainText(), "Herb\u00d72");
    unknown->Initialize(panel, rewards, 1200, rewards->List()[4], true);
    EXPECT_EQ(unknown->NameLabel()->PlainText(), "");
    EXPECT_EQ(unknown->ArticleData().Id(), 0u);

    // A tap opens the reward's details, not for money without an id.
    ASSERT_TRUE(testing::UiHelper::TapObject(CellAt<LimitedEventRewardListCell>(rewards->Grid(), 1)->NodeButton()->GetGameObject()));
    EXPECT_NE(root->FindPanel<ItemDetailsPanel>(), nullptr);
}

TEST_F(LimitedEventPanelTest, OnlyUnreachableRewardsShowAClaimButtonOnlyWhileHoldingAndThenDisabled)
{
    for (const char* period : {farOff, ended}) {
        SCOPED_TRACE(period);
        AddEvent({.period = period});
        // With 10 points neither 500 nor 900 is reached, so there is nothing to claim even though
        // the answer says "enable".
        Answer(Ranking(10, "enable", {Reward(1, 500), Reward(2, 900)}, {Row(AccountId(), 1, 10)}));
        LimitedEventPanel* panel = OpenAnswered();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ShowTab(*panel, SystemText::Point));
        FooterButton* claim = panel->RewardList()->ReceiptButton();
        // This compares pointers, not text. It works because the loop runs over the constants
        // themselves; a separate literal with the same date might not match.
        const bool holding = period == farOff;
        EXPECT_EQ(Shown(&claim->GetGameObject()), holding);
        if (holding) {
            EXPECT_FALSE(claim->Button()->IsEnabled());
        }
        panel->Close();
        Frames(1);
    }
}

// ---- Destinations ----

TEST_F(LimitedEventPanelTest, APvpEventListsOnlyTheArenaWhoseGoShowsWhileHolding)
{
    // An open event dungeon, so that its absence from the list shows the PvP type leaving it out.
    AddDungeon(90, "dungeon_event_1", 1);
    // Late at night: the arena keeps its Go.
    GameDate* today = WorldData::SaveData()->Today().get();
    // Part 3 of the day, period 1: 3 * 4 + 1 = 13 steps after the day's start. The next check
    // makes sure the calendar really calls this midnight.
    today->Set(today->Value() / 16 * 16 + 3 * 4 + 1, 0);
    ASSERT_TRUE(today->IsMidNight());
    for (const char* period : {farOff, ended}) {
        SCOPED_TRACE(period);
        AddEvent({.type = "PvP", .period = period, .banner2 = ""});
        Answer(Ranking(10, "disable", {}));
        LimitedEventPanel* panel = OpenAnswered();
        ASSERT_NE(panel, nullptr);
        LimitedEventAutoMoveListPanel* places = panel->AutoMoveList();
        ASSERT_EQ(places->List().size(), 1u);
        EXPECT_EQ(places->List()[0].Area, AreaName::area_pvp_arena);
        Frames(2);
        auto* cell = CellAt<LimitedEventAutoMoveListCell>(places->Grid(), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->LicenseLabel()->PlainText(), SystemTextExt::Text(SystemText::DungeonLicenseAll));
        // It is night in both turns, so the hour cannot be what hides the button; only the end of
        // the holding period does.
        EXPECT_EQ(Shown(&cell->Button()->GetGameObject()), period == farOff);
        // The window gives the reason when Go is missing and stays empty when it is there.
        EXPECT_EQ(places->MicroWindow()->PlainText(),
                  period == farOff ? std::string() : SystemTextExt::Text(SystemText::LimitedEventFinished));
        panel->Close();
        Frames(1);
    }
}

TEST_F(LimitedEventPanelTest, EventDungeonsListByDifficultyThenAreaAndLoseGoAtNightOrWhenConfined)
{
    // Neither the order of adding nor the ids give the expected list: 93 comes first by its lower
    // difficulty, then 92 before 91 by area. 94 has ended and 95 is no event dungeon, so both stay
    // out.
    AddDungeon(91, "dungeon_event_3", 2);
    AddDungeon(92, "dungeon_event_2", 2);
    AddDungeon(93, "dungeon_event_4", 1);
    AddDungeon(94, "dungeon_event_5", 1, ended);
    AddDungeon(95, "dungeon_1", 1);
    AddEvent({});
    Answer(Ranking(10, "disable", {}));
    HumanData* player = WorldData::PlayerData();
    ASSERT_NE(player, nullptr);
    GameDate* today = WorldData::SaveData()->Today().get();
    // The start of the day is taken once, before the loop, so each case sets its time from the
    // same day and not from the case before.
    const int32_t day = today->Value() / 16 * 16;
    struct Case {
        int32_t time; // part of the day * 4 + period
        bool confined;
        bool go;
    };
    // Step 13 is midnight and takes Go away, while step 12, the first period of the same part of
    // the day, still has it. The last case goes back to the morning, so only confinement can
    // explain the missing button.
    for (const Case& c : {Case{0, false, true}, Case{3 * 4 + 1, false, false}, Case{3 * 4, false, true}, Case{0, true, false}}) {
        SCOPED_TRACE(c.time);
        today->Set(day + c.time, 0);
        if (c.confined) {
            // Set before the screen opens, so the list is built with the player already confined.
            player->setHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
        }
        LimitedEventPanel* panel = OpenAnswered();
        ASSERT_NE(panel, nullptr);
        LimitedEventAutoMoveListPanel* places = panel->AutoMoveList();
        std::vector<AreaName> areas;
        for (const auto& row : places->List()) {
            areas.push_back(row.Area);
        }
        EXPECT_EQ(areas, (std::vector<AreaName>{AreaName::dungeon_event_4, AreaName::dungeon_event_2, AreaName::dungeon_event_3}));
        Frames(2);
        for (int i = 0; i < 3; ++i) {
            auto* cell = CellAt<LimitedEventAutoMoveListCell>(places->Grid(), i);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(Shown(&cell->Button()->GetGameObject()), c.go) << i;
        }
        if (c.time == 3 * 4 + 1) {
            EXPECT_EQ(places->MicroWindow()->PlainText(), SystemTextExt::Text(SystemText::DungeonCancelNight));
        }
        if (c.confined) {
            EXPECT_EQ(places->MicroWindow()->PlainText(), SystemTextExt::Text(SystemText::DailyCriticalNoMove));
            // Taken off again, so that a case added after this one would start with a free player.
            player->clrHumanFlags(static_cast<uint32_t>(HumanData::humanFlags::Dangerously));
        }
        panel->Close();
        Frames(1);
    }
}

TEST_F(LimitedEventPanelTest, GoSendsThePlayerOffAndClosesTheScreen)
{
    AddDungeon(91, "dungeon_event_1", 1);
    AddEvent({});
    Answer(Ranking(10, "disable", {}));
    // At midnight the dungeon would have no Go to tap, so the clock is put to the start of the
    // day.
    Morning();
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    Frames(2);
    auto* cell = CellAt<LimitedEventAutoMoveListCell>(panel->AutoMoveList()->Grid(), 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(testing::UiHelper::TapObject(cell->Button()->GetGameObject()));
    Frames(2);
    EXPECT_EQ(root->FindPanel<LimitedEventPanel>(), nullptr);
    // The player is about to move, so the map pause has to be gone together with the screen.
    EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::Map));
}

// ---- The info drawer ----

TEST_F(LimitedEventPanelTest, TheDrawerLeavesAnEmptyBannerClearAndNamesTheHoldingPeriod)
{
    AddEvent({.banner = ""});
    Answer(Ranking(10, "disable", {}));
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    LimitedEventInfoDrawer* drawer = panel->AutoMoveList()->Drawer();
    ASSERT_NE(drawer, nullptr);
    // An empty banner name leaves no texture, and the widget is made fully transparent so that no
    // blank area shows in its place.
    EXPECT_EQ(drawer->Banner()->Alpha(), 0.0f);
    EXPECT_EQ(drawer->Banner()->MainTexture(), nullptr);
    EXPECT_EQ(drawer->BeginDateLabel()->PlainText(), SystemTextExt::Text(SystemText::LimitedEventHoldingPeriod));
    EXPECT_EQ(drawer->EndDateLabel()->PlainText(),
              StringExt::FormatText(SystemTextExt::Text(SystemText::LoginBonusEndDateFormat),
                                    {fixture.Game().System()->ChangeFormatDateStringJST2EST(farOff, false)}));
    // While holding, the period's date group is shown and the group for the event's end is hidden;
    // they are alternatives.
    EXPECT_TRUE(Shown(drawer->PeriodDateObject()));
    EXPECT_FALSE(Shown(drawer->EndDateObject()));
}

TEST_F(LimitedEventPanelTest, ARegularOnlyRowFillsTheSecondWidgetsWithItsFirstTexts)
{
    AddEvent({.type = "", .banner2 = "", .banner = "banner_bazaar"});
    LimitedEventPanel* panel = OpenAnswered();
    ASSERT_NE(panel, nullptr);
    LimitedEventInfoDrawer* drawer = panel->RegularEventBlock()->Drawer();
    // The row also has a description2, "The bazaar.", and a url2, so these checks show that a
    // regular-only event takes its first set of texts instead.
    EXPECT_EQ(drawer->DescriptionLabel2()->PlainText(), "The first texts.");
    EXPECT_EQ(drawer->EndDateLabel2()->PlainText(), LimitedEventInfoDrawer::EndText(std::string(farEnd)));
    EXPECT_EQ(panel->RegularEventBlock()->DetailButton()->Url(), "event/fair.html");
}

} // namespace
} // namespace kingdom::limited_event_panel_test
