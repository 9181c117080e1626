// Tests of the mission screens: the drawer's rewards, progress marks, header and Go rule; the list's orders, announcement, read marks and closing clean-up; the details' footers, pause, give-up and report; the report over a talk.
#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "economy/QuestData.h"
#include "master/Master.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPopupList.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "testing/SmallKingdom.h"
#include "testing/SoundProbe.h"
#include "testing/UiFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/items_shops/common/ItemUtility.h"
#include "ui/screens/items_shops/missions/MissionDetailsPanel.h"
#include "ui/screens/items_shops/missions/MissionListCell.h"
#include "ui/screens/items_shops/missions/MissionListPanel.h"
#include "ui/screens/items_shops/missions/MissionReportPanel.h"
#include "ui/screens/items_shops/missions/QuestInfoDrawer.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/hud/AreaMainPanel.h"
#include "ui/screens/title_hud/hud/AreaRoot.h"
#include "ui/screens/title_hud/hud/MainButton.h"
#include "world/AchievementData.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::missions_test {
namespace {

// Drives the mission screens through a real root and player and checks what their widgets show.
// Quests are written as master rows by AddQuest, or written and begun at once by Take; OpenList
// and OpenDetails then open the panels as the game does. The master rows, the quest state, the
// clock and the world are shared by all tests in the process, so SetUp builds them anew and
// TearDown puts them back. The last fixture runs on an area root instead, because the main panel's
// buttons exist only there. This id is the one item the rewards and needs refer to.
constexpr uint32_t Wheat = 7701;

// Each test begins with a small kingdom, no quest rows but its own and a clock that stands still.
class MissionsTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        // The base goes first, then the kingdom; the player pointer is fetched last because it
        // belongs to the world built here.
        UiFixture::SetUp();
        testing::MakeSmallKingdom(18143);
        Master::Initialize();
        QuestData::ResetClassState();
        SystemTextExt::ClearCache();
        WorldData::SetAchievement(std::make_shared<AchievementData>());
        // A standing clock keeps every opening within a test on the same day, which the test of
        // the day's missions relies on when it opens the list twice.
        engine::DeviceClock::SetFixed(DateTime(2024, 5, 8, 12, 0, 0).Ticks());
        testing::AddBagItemRow(Wheat, {{"type", "Interior"}, {"name", "Wheat"}, {"price", "10"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    // Undoes the shared state while the base fixture is still up, and takes the base down last.
    void TearDown() override
    {
        UiUtility::SetMission(nullptr);
        QuestData::ResetClassState();
        Master::Initialize();
        engine::DeviceClock::UseSystem();
        UiFixture::TearDown();
    }
    // Turns loose fields into a master row without giving the quest to the player. The title is
    // derived from the id, as in "Quest 11", and the message likewise, so both overwrite anything
    // passed in. The owner is filled in only when absent.
    static void AddQuest(uint32_t id, engine::JsonValue fields = engine::JsonValue::object())
    {
        fields["quest_id"] = std::to_string(id);
        if (!fields.contains("owner")) {
            fields["owner"] = "Unknown";
        }
        fields["title"] = "Quest " + std::to_string(id);
        fields["message"] = "Under way " + std::to_string(id);
        Master::AddQuestRecord(testing::ReadRow<MasterQuest>(fields));
    }
    // A quest of the player's that nobody offers by itself (a shop's, taken from its board).
    void Take(uint32_t id, engine::JsonValue fields = engine::JsonValue::object())
    {
        // Overwrites any owner passed in, so that the row agrees with the owner type given to
        // ShopBeginQuest below.
        fields["owner"] = "Shop2";
        AddQuest(id, std::move(fields));
        // A failed ASSERT leaves only this helper, not the calling test, so the id is printed to
        // show which quest could not be begun.
        ASSERT_TRUE(player->ShopBeginQuest(id, MasterQuest::OwnerType::Shop2)) << id;
    }
    // Needs a player whose mission list exists. The result refers into that list, so use it before
    // the list changes. An id that is not held gives an empty entry with QuestID 0, which tests
    // use to check that a mission is gone.
    const QuestData::Current& Held(uint32_t id) const
    {
        for (const QuestData::Current& quest : **player->ListCurrentQuest()) {
            if (quest.QuestID() == id) {
                return quest;
            }
        }
        static const QuestData::Current none;
        return none;
    }
    // Runs the whole opening, including the start of due system missions, so an announcement may
    // already lie on top when this returns.
    MissionListPanel* OpenList()
    {
        engine::GameObject* object = root->AddMissionListPanel(nullptr);
        return object ? object->GetComponent<MissionListPanel>() : nullptr;
    }
    // Opens the details for a held mission directly, without the list; id must be held, or the
    // panel gets the empty entry.
    MissionDetailsPanel* OpenDetails(uint32_t id, bool giveup = true, std::function<void()> report = nullptr)
    {
        engine::GameObject* object = root->AddMissionDetailsPanel(Held(id), giveup, std::move(report), nullptr, nullptr, false);
        return object ? object->GetComponent<MissionDetailsPanel>() : nullptr;
    }
    // Collects the ids from top to bottom. A cell without a mission adds 0 instead of being
    // skipped, so a broken row makes the comparison fail.
    std::vector<uint32_t> Listed(const MissionListPanel& list) const
    {
        std::vector<uint32_t> ids;
        for (int i = 0; i < list.CellCount(); ++i) {
            const MissionListCell* cell = list.Cell(i);
            ids.push_back(cell && cell->Quest() ? cell->Quest()->QuestID() : 0);
        }
        return ids;
    }
    static std::string Text(SystemText id) { return SystemTextExt::Text(id); }
    // A label that was not found reads "<unbound>", which differs from a label that is there but
    // empty.
    static std::string Shown(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }

    HumanData* player = nullptr;
};

TEST_F(MissionsTest, TheDrawerShowsAsManyRewardLinesAsItHasRowsAndMarksTheNeedsHeld)
{
    // Three rewards, with the item in second place, and two needs: 5 wheat and 1000 gold. The list
    // row has two reward lines and the details have at least four, so the same mission shows both
    // the cut and the spare lines.
    Take(10, {{"reward_type1", "Gold"}, {"reward_count1", "100"}, {"reward_type2", "Item"}, {"reward_what2", "7701"},
              {"reward_count2", "3"}, {"reward_type3", "Explore"}, {"reward_count3", "20"}, {"need_type1", "Item"},
              {"need_what1", "7701"}, {"need_count1", "5"}, {"need_type2", "Gold"}, {"need_count2", "1000"}});
    // One short of the 5 needed, so the first check mark has to stay off.
    player->AddItem(Wheat, 4);
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 1);
    const QuestInfoDrawer* drawer = list->Cell(0)->Drawer();
    ASSERT_NE(drawer, nullptr);
    const std::string reward = Text(SystemText::MissionRewardFormat);
    EXPECT_EQ(Shown(drawer->RewardLabel(0)), StringExt::FormatText(reward, {"Wheat", "3"})) << "items come first";
    EXPECT_EQ(Shown(drawer->RewardLabel(1)), StringExt::FormatText(reward, {Text(SystemText::Money), "100"}));
    EXPECT_TRUE(drawer->RewardObject(0)->ActiveSelf());
    EXPECT_TRUE(drawer->RewardObject(1)->ActiveSelf()) << "the third line has no place on the row";
    list->Close();

    // Fixes the gold figure in the progress text at "0" of "1000".
    player->SetMoney(0);
    MissionDetailsPanel* details = OpenDetails(10);
    ASSERT_NE(details, nullptr);
    const QuestInfoDrawer* full = details->Drawer();
    const std::string progress = Text(SystemText::MissionProgressFormat);
    EXPECT_EQ(Shown(full->ProgressHeaderLabel()), Text(SystemText::Progress));
    // Progress lines follow the order of the needs and are joined by a line break, unlike the
    // rewards, where the item moves to the front.
    EXPECT_EQ(Shown(full->ProgressLabel()), StringExt::FormatText(progress, {"Wheat", "4", "5"}) + "\n" +
                                                StringExt::FormatText(progress, {Text(SystemText::Money), "0", "1000"}));
    EXPECT_FALSE(full->ProgressCheckObject(0)->ActiveSelf()) << "4 of 5 held";
    EXPECT_FALSE(full->ProgressCheckObject(2)->ActiveSelf()) << "no third need";
    EXPECT_TRUE(full->RewardObject(2)->ActiveSelf());
    EXPECT_FALSE(full->RewardObject(3)->ActiveSelf());
    EXPECT_EQ(Shown(full->RewardLabel(3)), "");
    details->Close();

    // 4 + 1 reaches the 5 needed. The details are opened again so that the marks are drawn from
    // the new count.
    player->AddItem(Wheat, 1);
    details = OpenDetails(10);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->Drawer()->ProgressCheckObject(0)->ActiveSelf()) << "5 of 5 held";
    details->Close();
}

TEST_F(MissionsTest, AnOfferIsShownFromItsRowWithTheRequestedHeader)
{
    AddQuest(11, {{"owner", "Shop2"}, {"req", "Bring me wheat"}, {"need_type1", "Item"}, {"need_what1", "7701"},
                  {"need_count1", "2"}});
    // The need of 2 is met in full, yet the footer must still be Order: a mission that was not
    // taken cannot be reported.
    player->AddItem(Wheat, 2);
    // Built straight from the master row and never begun, which is why quest() is null below.
    const QuestData::Current offer(QuestData::findQuest(11), nullptr);
    engine::GameObject* object = root->AddMissionDetailsPanel(offer, false, nullptr, nullptr, nullptr, true);
    ASSERT_NE(object, nullptr);
    MissionDetailsPanel* details = object->GetComponent<MissionDetailsPanel>();
    EXPECT_EQ(details->quest(), nullptr);
    EXPECT_EQ(details->Footer(), MissionDetailsPanel::FooterMode::Order);
    EXPECT_TRUE(details->OrderFooterButton()->ActiveSelf());
    EXPECT_FALSE(details->ReportFooterButton()->ActiveSelf());
    EXPECT_EQ(Shown(details->Drawer()->ProgressHeaderLabel()), Text(SystemText::RequestedItem));
    EXPECT_EQ(Shown(details->Drawer()->ProgressLabel()),
              StringExt::FormatText(Text(SystemText::MissionProgressFormat), {"Wheat", "2", "2"}));
    EXPECT_FALSE(details->Drawer()->GoButton()->ActiveSelf()) << "an offer leads nowhere";

    // Only asks; the mission is taken when Yes is pressed in the alert.
    details->OrderButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(Text(SystemText::AcceptOrders), {"Quest 11"}));
    ASSERT_TRUE(alert->PressButton(Text(SystemText::Yes)));
    EXPECT_TRUE(Held(11).QuestID() == 11 && Held(11).IsNew()) << "ordered, unread";
    EXPECT_TRUE(details->IsClosed());
}

TEST_F(MissionsTest, TheFomosMissionLeadsThereOnlyWithBoostTime)
{
    Take(12, {{"area", "area_fomos"}, {"need_type1", "Gold"}, {"need_count1", "999999"}});
    Take(13, {{"area", "area_port1"}, {"need_type1", "Gold"}, {"need_count1", "999999"}});
    // States the premise: without boost time the Go button for this area has to be hidden.
    ASSERT_FALSE(WorldData::IsBoost());
    MissionDetailsPanel* fomos = OpenDetails(12);
    ASSERT_NE(fomos, nullptr);
    EXPECT_EQ(fomos->Drawer()->Area(), AreaName::area_fomos);
    EXPECT_FALSE(fomos->Drawer()->GoButton()->ActiveSelf());
    fomos->Close();
    MissionDetailsPanel* port = OpenDetails(13);
    ASSERT_NE(port, nullptr);
    // The expected value is worked out from the player's state instead of being fixed: the button
    // shows only if the player is elsewhere and is allowed into the port.
    EXPECT_EQ(port->Drawer()->GoButton()->ActiveSelf(), player->NowArea() != AreaName::area_port1 &&
                                                            AreaData::TestDungeonLicense(player, AreaName::area_port1, true, false));
    port->Close();
}

TEST_F(MissionsTest, FinishOrdersPutUnlimitedMissionsLastOrFirst)
{
    const DateTime now = DateTime(2024, 5, 8, 12, 0, 0);
    // The second argument is the limit in days: 5 for mission 1, none for mission 2 and 1 for
    // mission 3. The position in the vector is the order in which they were taken.
    const std::vector<QuestData::Current> stored{QuestData::Current(1, 5, 0, now), QuestData::Current(2, 0, 0, now),
                                                 QuestData::Current(3, 1, 0, now)};
    const auto ids = [](const std::vector<QuestData::Current>& list) {
        std::vector<uint32_t> out;
        for (const QuestData::Current& q : list) {
            out.push_back(q.QuestID());
        }
        return out;
    };
    using C = MissionListPanel::pullDownCategory;
    // Fewest days first gives 3 with one day, 1 with five, then the unlimited 2. FinishSlow is the
    // exact mirror here because no two missions tie.
    EXPECT_EQ(ids(MissionListPanel::OrderQuests(stored, C::FinishFast)), (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(ids(MissionListPanel::OrderQuests(stored, C::FinishSlow)), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_EQ(ids(MissionListPanel::OrderQuests(stored, C::OrderNew)), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(ids(MissionListPanel::OrderQuests(stored, C::OrderOld)), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(MissionListPanel::getPullDownText(C::FinishSlow), Text(SystemText::MissionSortFinishSlow));
    // 4 is one past the last order and must give an empty text, not the id that happens to follow.
    EXPECT_EQ(MissionListPanel::getPullDownText(static_cast<C>(4)), "");
}

// The order pull-down shows the order it has chosen from the start, and the one the player picks.
TEST_F(MissionsTest, TheOrderPullDownShowsItsChoiceAndTheRowsFollowIt)
{
    // Taken in the order 1, 2, 3, so newest first gives 3, 2, 1. Mission 2 has no limit_days and
    // counts as unlimited.
    Take(1, {{"limit_days", "5"}});
    Take(2);
    Take(3, {{"limit_days", "1"}});
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    engine::GameObject* pullDown = list->GetGameObject().FindChild("PullDown");
    ASSERT_NE(pullDown, nullptr);
    auto* caption = pullDown->FindChild("Label")->GetComponent<engine::UILabel>();
    EXPECT_EQ(Shown(caption), Text(SystemText::MissionSortOrderNew));
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{3, 2, 1}));

    // Setting the value raises the same change as a pick by the player. The panel swallowed its
    // first change while opening, so this one reorders the rows.
    pullDown->GetComponent<engine::UIPopupList>()->SetValue(Text(SystemText::MissionSortFinishFast));
    EXPECT_EQ(Shown(caption), Text(SystemText::MissionSortFinishFast));
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{3, 1, 2})) << "one day left, five, no limit";
    list->Close();
}

TEST_F(MissionsTest, OpeningStartsTheDaysMissionsOnceAndAnnouncesThem)
{
    // These are only written as rows, not taken; opening the list is what begins them.
    AddQuest(20, {{"mode", "Daily"}, {"group", "Daily"}});
    AddQuest(21, {{"mode", "Daily"}, {"group", "Daily"}});
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The list holds its pause from the start of Initialize, so it is already on behind the alert.
    EXPECT_TRUE(WorldData::IsMission());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(Text(SystemText::DailyBegMission), {"2"}));
    ASSERT_EQ(alert->ButtonCount(), 1);
    ASSERT_TRUE(alert->PressButton("OK"));
    // 20 was begun before 21, so the newest-first order turns them round.
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{21, 20})) << "newest first";
    ASSERT_NE(list->Cell(0)->NewMark(), nullptr);
    EXPECT_TRUE(list->Cell(0)->NewMark()->ActiveSelf());

    // A tap marks the mission read before the details open.
    list->Cell(0)->OnClick();
    EXPECT_FALSE(Held(21).IsNew());
    EXPECT_FALSE(list->Cell(0)->NewMark()->ActiveSelf());
    ASSERT_EQ(root->FindPanels<MissionDetailsPanel>().size(), 1u);
    // Details and list both deal with the mission pause; it is checked only after both are closed.
    root->FindPanels<MissionDetailsPanel>().front()->Close();
    list->Close();
    EXPECT_FALSE(WorldData::IsMission());

    list = OpenList();
    ASSERT_NE(list, nullptr);
    // The clock has not moved, so the day's missions are not begun again, and opening says nothing
    // about that.
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "nothing new the same day";
    // The button asks the same question but wants an answer, so here the lack of new missions is
    // told.
    list->UpdateButtonClick();
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::MissionNoUpdate));
    alert->Close();
    list->Close();
}

TEST_F(MissionsTest, TwentyMissionsHeldStartNoMore)
{
    // Ids 100 to 119, which makes exactly the twenty missions of the limit.
    for (uint32_t id = 100; id < 120; ++id) {
        Take(id);
    }
    AddQuest(20, {{"mode", "Daily"}});
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    // No alert means that nothing was begun, although the daily mission below the limit would have
    // been due.
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr);
    EXPECT_EQ(list->CellCount(), 20);
    // QuestID 0 is the empty entry from Held: mission 20 was not taken.
    EXPECT_EQ(Held(20).QuestID(), 0u);
    list->Close();
}

TEST_F(MissionsTest, AnOverdueMissionStaysListedUntilTheListCloses)
{
    // Two days of limit for mission 30 and none for 31, so only the first can run out.
    Take(30, {{"limit_days", "2"}, {"need_type1", "Gold"}, {"need_count1", "999999"}});
    Take(31);
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->CellCount(), 2);
    // Each call uses up one day: the limit of 2 is gone after the second.
    player->UpdateLeftDayQuest();
    player->UpdateLeftDayQuest();
    ASSERT_TRUE(player->IsLeftDayOverQuest(30));
    // A rebuild must not drop the overdue mission; only closing the list does.
    list->RefleshCellList();
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{31, 30}));
    EXPECT_EQ(Shown(list->Cell(1)->Drawer()->LeftDayLabel()), Text(SystemText::Overdue));
    list->Close();
    // Opened anew to read the list after the closing clean-up: 30 is gone and the unlimited 31
    // stays.
    list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{31}));
    list->Close();
}

TEST_F(MissionsTest, DetailsOverDetailsKeepTheFirstOnesPause)
{
    Take(40);
    MissionDetailsPanel* first = OpenDetails(40);
    ASSERT_NE(first, nullptr);
    // The first panel found no mission pause and started one, so it is the one that has to end it.
    EXPECT_TRUE(first->IsPauseStart());
    MissionDetailsPanel* second = OpenDetails(40);
    ASSERT_NE(second, nullptr);
    // The second found the pause already on and did not start its own; closing it must leave the
    // world paused for the first.
    EXPECT_FALSE(second->IsPauseStart());
    second->Close();
    EXPECT_TRUE(WorldData::IsMission());
    first->Close();
    EXPECT_FALSE(WorldData::IsMission());
}

TEST_F(MissionsTest, GivingUpFromTheListRemovesRefreshesAndSaves)
{
    Take(50, {{"group", "Mission"}});
    Take(51, {{"group", "Mission"}});
    MissionListPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Rows are newest first, so cell 1 is mission 50 and cell 0 is 51.
    list->SelectCell(list->Cell(1));
    ASSERT_EQ(root->FindPanels<MissionDetailsPanel>().size(), 1u);
    MissionDetailsPanel* details = root->FindPanels<MissionDetailsPanel>().front();
    EXPECT_EQ(details->Footer(), MissionDetailsPanel::FooterMode::Giveup);
    details->GiveupButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->AlertTypeValue(), static_cast<int32_t>(AbstractRoot::AlertType::Large));
    // No leaves both the details and the mission as they were, so the button can be pressed again
    // and opens a new alert.
    ASSERT_TRUE(alert->PressButton(Text(SystemText::No)));
    EXPECT_FALSE(details->IsClosed());
    details->GiveupButtonClick();
    ASSERT_TRUE(testing::UiHelper::TopAlert()->PressButton(Text(SystemText::Yes)));
    EXPECT_TRUE(details->IsClosed());
    EXPECT_EQ(Held(50).QuestID(), 0u);
    // The open list was rebuilt by the callback it gave to the details, without the test asking
    // for it.
    EXPECT_EQ(Listed(*list), (std::vector<uint32_t>{51}));
    list->Close();
}

TEST_F(MissionsTest, AReportPaysWhileTheReportShowsAndAFailedOneClosesTheReport)
{
    testing::SoundProbe sounds;
    // Needs 10 gold, and the player is given exactly 10, the smallest amount that can be reported.
    Take(60, {{"need_type1", "Gold"}, {"need_count1", "10"}, {"reward_type1", "Explore"}, {"reward_count1", "20"}});
    player->SetMoney(10);
    // The reward is checked as a difference, so the starting points do not matter.
    const int32_t explore = player->ExplorePointLocal();
    std::vector<std::string> order;
    // Both callbacks write into one vector, which makes their order visible: close has to run
    // before report.
    engine::GameObject* object = root->AddMissionDetailsPanel(Held(60), true, [&order] { order.push_back("report"); },
                                                              nullptr, [&order] { order.push_back("close"); }, false);
    ASSERT_NE(object, nullptr);
    MissionDetailsPanel* details = object->GetComponent<MissionDetailsPanel>();
    EXPECT_EQ(details->Footer(), MissionDetailsPanel::FooterMode::Report);
    EXPECT_TRUE(details->StampObject()->ActiveSelf());
    // The stamp sound needs a frame to pass after opening.
    Frames(1);
    EXPECT_EQ(sounds.Count("se_stamp"), 1u);
    details->ReportButtonClick();
    EXPECT_EQ(order, (std::vector<std::string>{"close", "report"}));
    EXPECT_TRUE(details->IsClosed());
    // The points are already paid while the report is still on screen, before it is closed.
    EXPECT_EQ(player->ExplorePointLocal(), explore + 20);
    ASSERT_EQ(root->FindPanels<MissionReportPanel>().size(), 1u);
    MissionReportPanel* report = root->FindPanels<MissionReportPanel>().front();
    EXPECT_EQ(Shown(report->Drawer()->RewardLabel(0)),
              StringExt::FormatText(Text(SystemText::MissionRewardFormat), {Text(SystemText::ExploreP), "20"}))
        << "drawn before paying";
    Frames(1);
    EXPECT_EQ(sounds.Count("se_get"), 1u);
    report->Close();

    // The needs were met when the details opened and are gone when the report is asked for.
    Take(61, {{"need_type1", "Gold"}, {"need_count1", "10"}});
    player->SetMoney(10);
    details = OpenDetails(61);
    ASSERT_NE(details, nullptr);
    // Taken away after the details were drawn, so the report button is still offered but the
    // completion fails.
    player->SetMoney(0);
    details->ReportButtonClick();
    EXPECT_TRUE(details->IsClosed());
    // The search may still return panels that were closed in this frame, so each one found must be
    // closed.
    for (MissionReportPanel* shown : root->FindPanels<MissionReportPanel>()) {
        EXPECT_TRUE(shown->IsClosed()) << "nothing paid, nothing to show";
    }
    Frames(1);
    // Still the one sound from the first report: a report closed before its Start stays silent.
    EXPECT_EQ(sounds.Count("se_get"), 1u);
    EXPECT_EQ(Held(61).QuestID(), 61u) << "the mission is still held";
}

TEST_F(MissionsTest, AReportOverATalkTakesNoTapForHalfASecond)
{
    Take(70);
    // Without a callback the report only draws the mission and completes nothing.
    engine::GameObject* object = root->AddMissionReportPanel(Held(70), nullptr);
    ASSERT_NE(object, nullptr);
    MissionReportPanel* report = object->GetComponent<MissionReportPanel>();
    report->AdjustTalk();
    EXPECT_FLOAT_EQ(object->FindChild("Window")->GetTransform().LocalPosition().y, MissionReportPanel::TalkWindowY);
    // Refused at once, because AdjustTalk has just switched the panel's input off.
    report->CloseButtonClick();
    EXPECT_FALSE(report->IsClosed());
    // Two frames of 0.2 s make 0.4 s, still under TalkInputDelay; the next frame brings 0.6 s and
    // the tap counts.
    Frames(2, 0.2f);
    report->CloseButtonClick();
    EXPECT_FALSE(report->IsClosed()) << "0.4 s";
    Frames(1, 0.2f);
    report->CloseButtonClick();
    EXPECT_TRUE(report->IsClosed());
}

} // namespace
} // namespace kingdom::missions_test

namespace kingdom::missions_test {
namespace {

// Runs on an area root, since MissionReportPanel::Close refreshes the buttons only when the root
// is an AreaRoot.
class MissionReportHudTest : public testing::AreaRootFixture {};

// The warp quest's report shows the HUD's warp button when it closes.
TEST_F(MissionReportHudTest, TheWarpQuestsReportRefreshesTheHudsButtonsOnClose)
{
    Master::Initialize();
    QuestData::ResetClassState();
    // The id must equal QuestData::UnlockWarpButtonQuestId, the one quest whose report refreshes
    // the buttons.
    Master::AddQuestRecord(testing::ReadRow<MasterQuest>(
        {{"quest_id", "212"}, {"owner", "Unknown"}, {"title", "Bandits"}, {"message", "Drive them off."},
         {"reward_type1", "Gold"}, {"reward_count1", "10"}}));
    area->AddMainPanel();
    AreaMainPanel* hud = area->MainPanel();
    ASSERT_NE(hud, nullptr);
    MainButton* warp = hud->MenuButton(AreaMainPanel::Menu::Warp);
    ASSERT_NE(warp, nullptr);
    // Brings the buttons in line with a player who has not completed the quest, so the warp button
    // starts hidden.
    hud->RefleshButton();
    ASSERT_FALSE(warp->GetGameObject().ActiveSelf());
    HumanData* player = WorldData::PlayerData();
    ASSERT_TRUE(player->BeginQuest(212, nullptr));
    // A copy, so the report does not depend on the entry in the player's list.
    const QuestData::Current reported = *player->Quests()->FindCurrent(212);
    engine::GameObject* object = area->AddMissionReportPanel(reported, [player] {
        player->Quests()->ListCompleted().emplace_back(212, QuestData::findQuest(212).get()); // completed as a talk completes it
    });
    ASSERT_NE(object, nullptr);
    // Already true here because the callback runs inside the opening, not when the report closes.
    ASSERT_TRUE(player->IsCompletedQuest(212, false));
    EXPECT_FALSE(warp->GetGameObject().ActiveSelf()) << "not before the report closes";
    object->GetComponent<MissionReportPanel>()->Close();
    EXPECT_TRUE(warp->GetGameObject().ActiveSelf());
    // Clears the quest state and the added row, so later tests in the same process do not find
    // them.
    QuestData::ResetClassState();
    Master::Initialize();
}

} // namespace
} // namespace kingdom::missions_test
