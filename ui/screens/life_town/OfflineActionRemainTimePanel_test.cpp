// Tests of a running caravan's screen: the gems to end it by the minutes left, the express flow through the final request and its report, and a failing final request that spends nothing.
#include "ui/screens/life_town/OfflineActionRemainTimePanel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/DateTime.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/features/LoginbonusData.h"
#include "server/user/UserRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/UiHelper.h"
#include "testing/devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/LoginBonusPanel.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "ui/screens/title_hud/MailPanel.h"
#include "world/AreaNameExt.h"
#include "world/WorldData.h"

namespace kingdom::offline_action_remain_time_panel_test {
namespace {

using GiftMode = BonusRequest::GiftMode;
// Runs the caravan screen against a scripted gift.php, with the device clock and the server clock
// both starting at the same noon so that the minutes left are exact. Caravan registers the script,
// OpenRunning opens the counter and waits for the panel, and Press answers the alerts. Each test
// sets the wallet before opening the panel, then checks the labels, the pause or the gems left.
// The express tests go on through the final request to the report, or to its failure.
constexpr int64_t ServerNow = 1906545600; // 2030-06-01 12:00:00

engine::JsonValue CaravanRow()
{
    // The offer's dates span the fixed clock's day in 2030, and both material ids and counts are
    // 0, so the offer asks for no materials. ContinueOfflineId is later set to the same id, "100".
    return {{"id", "100"},       {"day", "0"},           {"type", "Offline"},    {"kind", "Item"},
            {"what", "2411"},    {"count", "1"},         {"beg_date", "2024-01-01 00:00:00"},
            {"end_date", "2099-01-01 00:00:00"},         {"off_minutes", "120"}, {"off_gold", "100"},
            {"off_cond", "None"}, {"material_item_a_id", "0"}, {"material_item_a_count", "0"},
            {"material_item_b_id", "0"}, {"material_item_b_count", "0"}, {"license", "None"}};
}

class OfflineActionRemainTimePanelTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        engine::DeviceClock::FollowFrames();
        // Pins the server to the moment the device clock was set to; the remaining time is
        // computed from ServerNow, so a drifting clock would shift the expected minutes.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.fixedClock = ServerNow;
            return 0;
        });
        HttpRequest::Make<UserSkillRequest>();
        ASSERT_TRUE(Idle());
        WorldData::ResetDateGiftCheck();
        // Today's cards are done: only the caravan is asked for.
        WorldData::UpdateGiftCheckDate(GiftMode::MonthlyCheck);
        WorldData::UpdateGiftCheckDate(GiftMode::ShortCheck);
    }
    void TearDown() override
    {
        // The device clock is global state, so it goes back to system time before the fixture is
        // torn down and the next test begins.
        engine::DeviceClock::UseSystem();
        UserServerFixture::TearDown();
    }
    // The caravan runs for that many more minutes; the final request answers its row, or fails.
    void Caravan(int64_t minutes, bool finalFails = false)
    {
        // The script captures its two settings by value because it runs after this method has
        // returned. Modes other than the two handled below get an empty success.
        fixture.Server().Register("gift.php", devserver::ScriptAccess::User,
                                  [minutes, finalFails](const devserver::ScriptCall& call, devserver::DevServerState&) {
                                      const std::string mode = call.params.value("gift_mode", "");
                                      engine::JsonValue row = CaravanRow();
                                      if (mode == "OfflineCheck") {
                                          row["ContinueOfflineId"] = "100";
                                          // The end is given as a moment, not a duration: 61
                                          // minutes put it 3660 seconds after ServerNow, at
                                          // 1906549260.
                                          row["ContinueOfflineDate"] =
                                              devserver::DevServerState::SecondsText(ServerNow + minutes * 60);
                                          return devserver::ScriptReply::Ok(row);
                                      }
                                      if (mode == "OfflineFinal") {
                                          // The failure is limited to the final request, so the
                                          // check still succeeds and the panel opens as usual.
                                          return finalFails ? devserver::ScriptReply::Error("Err:500")
                                                            : devserver::ScriptReply::Ok(row);
                                      }
                                      return devserver::ScriptReply::Ok();
                                  });
    }
    // Opens the caravan counter as the shop menu does and waits for the running caravan's screen.
    OfflineActionRemainTimePanel* OpenRunning()
    {
        AbstractRoot* root = AbstractRoot::Find();
        if (!root) {
            return nullptr;
        }
        root->OpenOfflineActionList(false);
        OfflineActionRemainTimePanel* panel = nullptr;
        // The condition stores the panel as it polls, so if it never appears the pointer stays
        // null and the caller's assertion reports it.
        fixture.RunUntil([&] { return (panel = root->FindPanel<OfflineActionRemainTimePanel>()) != nullptr; });
        return panel;
    }
    // The placeholder tells a label that was not found from one whose text is empty.
    static std::string Text(engine::UILabel* label) { return label ? label->Text() : "<unbound>"; }
    // Presses the top alert's button of that text as soon as it shows.
    bool Press(SystemText id)
    {
        // Taps on each poll until one succeeds, because the alert may not be up yet when this is
        // called.
        return fixture.RunUntil([&] { return testing::UiHelper::TapAlertButton(id); });
    }
};

TEST_F(OfflineActionRemainTimePanelTest, AStartedHourCostsAGemAndTheTimeReadsInHoursAndMinutes)
{
    struct Case {
        int64_t minutes;
        int32_t gems;
        std::string time;
    };
    // The cases sit around the hour: 60 minutes cost 1 gem, one minute more starts a second hour
    // and costs 2, and 121 minutes cost 3. The text drops a part that is zero, so 60 reads "1h"
    // and 59 reads "59m".
    for (const Case& c : {Case{61, 2, "1h1m"}, Case{60, 1, "1h"}, Case{59, 1, "59m"}, Case{121, 3, "2h1m"}}) {
        Caravan(c.minutes);
        // Ten gems cover every case, leaving 8, 9, 9 and 7 in the label.
        TovikGem::ChangeLimitBuy7744(10);
        OfflineActionRemainTimePanel* panel = OpenRunning();
        ASSERT_NE(panel, nullptr) << c.minutes;
        EXPECT_EQ(panel->needCount(), c.gems) << c.minutes;
        EXPECT_EQ(Text(panel->RemainTimeLabel()),
                  StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat), {c.time}))
            << c.minutes;
        EXPECT_EQ(Text(panel->AfterGemLabel()), std::to_string(10 - c.gems));
        EXPECT_TRUE(panel->MenuPause());
        // Closing also readies the next round: the panel takes its pause only when no menu is
        // held, so a leftover one would make the MenuPause check fail.
        panel->CloseButtonClick();
        EXPECT_FALSE(WorldData::IsMenu()) << "the menu pause goes with the panel";
    }
}

TEST_F(OfflineActionRemainTimePanelTest, TooFewGemsHideTheButtonAndTheCountFollowsTheWallet)
{
    Caravan(61);
    // 61 minutes need 2 gems, so a wallet of 1 is short by one and the label shows -1.
    TovikGem::ChangeLimitBuy7744(1);
    OfflineActionRemainTimePanel* panel = OpenRunning();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ForceEndButton()->ActiveSelf());
    EXPECT_EQ(Text(panel->AfterGemLabel()), "-1");
    EXPECT_EQ(panel->AfterGemLabel()->Color(), AbstractRoot::WarningTextColor);
    EXPECT_EQ(Text(panel->WarningLabel()), SystemTextExt::Text(SystemText::WarningGemShortage));
    // Called directly although the button is hidden, to prove that the method itself refuses.
    panel->ForceEndButtonClick();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no confirmation without the gems";
    // The panel stays open while the wallet changes; the frames that follow give the gem count
    // label time to call back into the panel.
    TovikGem::ChangeLimitBuy7744(2);
    fixture.Game().RunFrames(2);
    EXPECT_TRUE(panel->ForceEndButton()->ActiveSelf());
    EXPECT_EQ(Text(panel->AfterGemLabel()), "0");
    EXPECT_EQ(panel->AfterGemLabel()->Color(), AbstractRoot::DefaultTextColor);
    EXPECT_EQ(Text(panel->WarningLabel()), "");
}

TEST_F(OfflineActionRemainTimePanelTest, ExactlyEnoughGemsBringTheCaravanBackAndTheReportLeadsToTheGiftBox)
{
    Caravan(61);
    // Two gems for a need of two is the lowest wallet that isBuy accepts.
    TovikGem::ChangeLimitBuy7744(2);
    OfflineActionRemainTimePanel* panel = OpenRunning();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isBuy());
    panel->ForceEndButtonClick();
    ASSERT_TRUE(Press(SystemText::Express));
    AbstractRoot* root = AbstractRoot::Find();
    // The final answer brings the caravan back: the banner, then the report.
    LoginBonusOfflineActionPanel* report = nullptr;
    // Looks the report up afresh on every poll, since it exists only once the final answer has
    // arrived. While it is inactive the banner's mask is tapped, and the wait ends when the report
    // becomes active.
    ASSERT_TRUE(fixture.RunUntil([&] {
        LoginBonusPanel* bonus = root->FindPanel<LoginBonusPanel>();
        report = bonus ? bonus->OfflineActionPanel() : nullptr;
        if (report && !report->GetGameObject().ActiveSelf()) {
            testing::UiHelper::Tap("UI Root/CaravanEffectPanel(Clone)/MaskCollider(Clone)");
        }
        return report && report->GetGameObject().ActiveSelf();
    }));
    EXPECT_EQ(TovikGem::GetGemCount(), 2) << "nothing is paid before the report closes";
    fixture.Game().RunFrames(1); // the report's first frame on screen
    ASSERT_EQ(report->CurrentPhase(), LoginBonusOfflineActionPanel::phase::GetItem);
    // Taps before the decoration's end plus a second do nothing.
    fixture.Game().RunFrames(30); // 1 s
    // This tap comes about one second in and must leave the phase at GetItem; after 30 more frames
    // the phase has to be Finish by itself.
    report->ScreenButtonClick();
    EXPECT_EQ(report->CurrentPhase(), LoginBonusOfflineActionPanel::phase::GetItem);
    fixture.Game().RunFrames(30);
    ASSERT_EQ(report->CurrentPhase(), LoginBonusOfflineActionPanel::phase::Finish);
    // In the Finish phase the same tap closes the report, and only then are the gems spent and the
    // gift box opened.
    report->ScreenButtonClick();
    fixture.Game().RunFrames(2);
    EXPECT_EQ(root->FindPanel<LoginBonusPanel>(), nullptr);
    EXPECT_NE(root->FindPanel<MailPanel>(), nullptr) << "the reward waits in the gift box";
    EXPECT_EQ(TovikGem::GetGemCount(), 0) << "exactly enough gems leave none";
    std::vector<std::string> modes;
    // Collects the modes in call order, which proves that ending the caravan took one check and
    // one final request, with no other call to gift.php.
    for (const auto& call : Calls("gift.php")) {
        modes.push_back(call.params.value("gift_mode", ""));
    }
    EXPECT_EQ(modes, (std::vector<std::string>{"OfflineCheck", "OfflineFinal"}));
}

TEST_F(OfflineActionRemainTimePanelTest, ACaravanBackInTheArenaRefreshesTheMailOnlyAndOpensNoGiftBox)
{
    // Set before the counter opens, so the whole flow runs with the arena as the current area.
    WorldData::SaveCurrentAreaName(AreaName::area_pvp_arena);
    Caravan(30);
    // 30 minutes are a started hour and cost 1 gem, so this wallet is just enough for the button
    // to work.
    TovikGem::ChangeLimitBuy7744(1);
    OfflineActionRemainTimePanel* panel = OpenRunning();
    ASSERT_NE(panel, nullptr);
    panel->ForceEndButtonClick();
    ASSERT_TRUE(Press(SystemText::Express));
    AbstractRoot* root = AbstractRoot::Find();
    LoginBonusOfflineActionPanel* report = nullptr;
    ASSERT_TRUE(fixture.RunUntil([&] {
        LoginBonusPanel* bonus = root->FindPanel<LoginBonusPanel>();
        report = bonus ? bonus->OfflineActionPanel() : nullptr;
        if (report && !report->GetGameObject().ActiveSelf()) {
            testing::UiHelper::Tap("UI Root/CaravanEffectPanel(Clone)/MaskCollider(Clone)");
        }
        // Waits for Finish and not just for an active report, because a tap in the earlier phase
        // would do nothing.
        return report && report->CurrentPhase() == LoginBonusOfflineActionPanel::phase::Finish;
    }));
    // Counted just before the closing tap, so earlier requests to mail.php can't satisfy the wait
    // below.
    const size_t mailCalls = Calls("mail.php").size();
    report->ScreenButtonClick();
    ASSERT_TRUE(fixture.RunUntil([&] { return Calls("mail.php").size() > mailCalls; })) << "the mail box is asked again";
    fixture.Game().RunFrames(2);
    EXPECT_EQ(root->FindPanel<LoginBonusPanel>(), nullptr);
    EXPECT_EQ(root->FindPanel<MailPanel>(), nullptr) << "no gift box over the arena";
}

TEST_F(OfflineActionRemainTimePanelTest, AFailingFinalRequestLeavesTheGems)
{
    Caravan(61, true);
    TovikGem::ChangeLimitBuy7744(5);
    OfflineActionRemainTimePanel* panel = OpenRunning();
    ASSERT_NE(panel, nullptr);
    panel->ForceEndButtonClick();
    ASSERT_TRUE(Press(SystemText::Express));
    AbstractRoot* root = AbstractRoot::Find();
    ASSERT_TRUE(fixture.RunUntil([&] {
        // The result is ignored because a poll may find no alert to tap. The wait ends only when
        // both panels and the last alert are gone.
        testing::UiHelper::TapAlertButton(SystemText::OK);
        return root->FindPanel<LoginBonusPanel>() == nullptr && root->FindPanel<OfflineActionRemainTimePanel>() == nullptr &&
               testing::UiHelper::TopAlert() == nullptr;
    }));
    // The trip would have cost 2 of the 5 gems, so an unchanged count shows that the failed
    // request took none.
    EXPECT_EQ(TovikGem::GetGemCount(), 5);
}

} // namespace
} // namespace kingdom::offline_action_remain_time_panel_test
