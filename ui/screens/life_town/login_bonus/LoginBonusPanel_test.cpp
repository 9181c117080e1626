// Tests of the login bonus controller and the caravan screens against the development server: a day already checked, a failed check, answers with nothing due, the running caravan's gems and the caravan's report.
#include "ui/screens/life_town/login_bonus/LoginBonusPanel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "server/account/TovikGem.h"
#include "server/features/LoginbonusData.h"
#include "server/features/OfflineData.h"
#include "core/util/EnumUtility.h"
#include "server/user/UserMailRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/DevServerState.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/life_town/login_bonus/LoginBonusOfflineActionPanel.h"
#include "ui/screens/life_town/offline/OfflineActionRemainTimePanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/title_hud/mail/MailPanel.h"
#include "ui/screens/title_hud/dialogs/SlideInEffectPanel.h"
#include "world/areas/AreaData.h"
#include "world/registry/WorldData.h"

namespace kingdom::login_bonus_panel_test {
namespace {

using GiftMode = BonusRequest::GiftMode;
using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

constexpr int64_t serverNow = 1906545600; // 2030-06-01 12:00:00

// The sample caravan as the server answers it.
engine::JsonValue CaravanRow()
{
    // The id "100" is the one CaravanRunning repeats as ContinueOfflineId, so the running caravan
    // refers to this row. The dates from 2024 to 2099 span the fixed clock of 2030. Numbers are
    // given as text.
    return {{"id", "100"},        {"day", "0"},           {"type", "Offline"},    {"kind", "Item"},
            {"what", "2411"},     {"count", "1"},         {"beg_date", "2024-01-01 00:00:00"},
            {"end_date", "2099-01-01 00:00:00"},          {"off_name", "Forest walk"}, {"off_minutes", "60"},
            {"off_gold", "100"},  {"off_cond", "None"},   {"material_item_a_id", "0"}, {"material_item_a_count", "0"},
            {"material_item_b_id", "0"}, {"material_item_b_count", "0"}, {"license", "None"},
            {"off_sort", "1"},    {"tab", "0"},           {"msg", "The caravan is back"}};
}

// The fixture shared by the tests: it fixes both clocks, scripts gift.php and counts how often the
// panel finishes.
class LoginBonusPanelTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use its server.
        UserServerFixture::SetUp();
        engine::DeviceClock::SetFixed(DateTime(2030, 6, 1, 12, 0, 0).Ticks());
        // The server's clock is fixed to the same moment as the device's, so remaining times and
        // day changes do not depend on when the test runs.
        fixture.Server().WithState([](DevServerState& state) {
            state.fixedClock = serverNow;
            return 0;
        });
        HttpRequest::Make<UserMailRequest>(); // one answer brings the server's clock
        ASSERT_TRUE(Idle());
        // The set-up's own request is dropped, so a test sees the calls it caused itself.
        fixture.Server().ClearReceived();
        root = AbstractRoot::Find();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override
    {
        // The fixed clock is set through a static call and would outlast this fixture, so the
        // system clock is put back before the base is torn down.
        engine::DeviceClock::UseSystem();
        UserServerFixture::TearDown();
    }
    // gift.php answers by mode (an empty object for the others).
    void Answer(std::map<std::string, engine::JsonValue> results)
    {
        // The map is captured by value because the handler runs long after Answer has returned. A
        // call without gift_mode looks up the empty text and, like an unlisted mode, gets a plain
        // Ok.
        fixture.Server().Register("gift.php", ScriptAccess::User, [results](const ScriptCall& call, DevServerState&) {
            const auto found = results.find(call.params.value("gift_mode", ""));
            return found == results.end() ? ScriptReply::Ok() : ScriptReply::Ok(found->second);
        });
    }
    std::vector<std::string> Modes()
    {
        // The modes keep the order of the calls, so comparing the whole vector also checks the
        // order in which the panel asked.
        std::vector<std::string> modes;
        for (const auto& call : Calls("gift.php")) {
            modes.push_back(call.params.value("gift_mode", ""));
        }
        return modes;
    }
    LoginBonusPanel* Open(bool forceEnd = false)
    {
        // A counter rather than a flag, so a second call of the delegate would show as 2.
        engine::GameObject* object = root->AddLoginBonusPanel(forceEnd, [this](std::shared_ptr<LoginbonusData> data) {
            ++finished;
            answers = std::move(data);
        });
        return object ? object->GetComponent<LoginBonusPanel>() : nullptr;
    }
    static void CheckedToday()
    {
        // The caravan's check is left out on purpose: tests that need it recorded do so
        // themselves, and for the others it is the one kind still to be asked.
        for (const GiftMode mode : {GiftMode::MonthlyCheck, GiftMode::ShortCheck}) {
            WorldData::UpdateGiftCheckDate(mode);
        }
    }
    // A caravan that comes back in that many minutes.
    void CaravanRunning(int32_t minutes)
    {
        // The return time is the server's now plus the minutes in seconds: 61 minutes give 3660
        // seconds, so 13:01:00 on the fixed day. Only the OfflineCheck answer carries the two
        // Continue fields; OfflineFinal answers with the plain row, as for a caravan that is back.
        engine::JsonValue row = CaravanRow();
        row["ContinueOfflineId"] = "100";
        row["ContinueOfflineDate"] = devserver::DevServerState::SecondsText(serverNow + int64_t{minutes} * 60);
        Answer({{"OfflineCheck", row}, {"OfflineFinal", CaravanRow()}});
    }

    AbstractRoot* root = nullptr;
    int finished = 0;
    std::shared_ptr<LoginbonusData> answers;
};

TEST_F(LoginBonusPanelTest, ADayAlreadyCheckedAfterTenAsksNothing)
{
    CheckedToday();
    OfflineData::UpdateOfflineChecked(0, {}); // known: no caravan runs
    WorldData::UpdateGiftCheckDate(GiftMode::OfflineCheck);
    // With all three kinds recorded the panel still opens and must reach its finish through them
    // without a single request.
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return finished == 1; }, 5));
    EXPECT_TRUE(Modes().empty());
    EXPECT_EQ(root->FindPanel<LoginBonusPanel>(), nullptr);
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(LoginBonusPanelTest, AnswersWithNothingDueRecordTheDayAndLeaveNoPause)
{
    Answer({});
    LoginBonusPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Read before any frame has run: the pause has to be held from the opening itself, not from
    // the first answer.
    EXPECT_TRUE(WorldData::IsPauseWorld()) << "the world waits for the answers";
    ASSERT_TRUE(fixture.RunUntil([&] { return finished == 1; }, 20));
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck", "ShortCheck", "OfflineCheck"}));
    for (const GiftMode mode : {GiftMode::MonthlyCheck, GiftMode::ShortCheck, GiftMode::OfflineCheck}) {
        EXPECT_FALSE(WorldData::TestNeedGiftCheck(mode)) << EnumUtility::ToString(mode);
    }
    EXPECT_FALSE(WorldData::IsPauseWorld());
    // A few more frames give a repeated finish the chance to show itself.
    fixture.Game().RunFrames(5);
    EXPECT_EQ(finished, 1) << "the finish comes once";
}

TEST_F(LoginBonusPanelTest, AFailedCheckShowsTheErrorRecordsNothingAndItsOkClosesThePanel)
{
    // The status 500 applies to gift.php alone, so the failure is met by the monthly check, the
    // first one the panel sends.
    fixture.Server().WithState([](DevServerState& state) {
        state.hostile["gift.php"] = devserver::HostileAnswer::Status500;
        return 0;
    });
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TopAlert() != nullptr; }, 30));
    EXPECT_EQ(testing::UiHelper::TopAlert()->MessageText(), SystemTextExt::Text(SystemText::CommunicationError));
    // The panel is not finished while the alert stands; the finish comes only after OK is tapped.
    EXPECT_EQ(finished, 0);
    // The tap is tried again on later frames until the alert's button takes it.
    ASSERT_TRUE(fixture.RunUntil([] { return testing::UiHelper::TapAlertButton(SystemText::OK); }, 10));
    ASSERT_TRUE(fixture.RunUntil([&] { return finished == 1; }, 5));
    EXPECT_TRUE(WorldData::TestNeedGiftCheck(GiftMode::MonthlyCheck)) << "the next opening asks again";
    EXPECT_EQ(Modes(), (std::vector<std::string>{"MonthlyCheck"})) << "the panel went no further";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(LoginBonusPanelTest, ARunningCaravanNeedsOneGemPerStartedHour)
{
    // With the two cards recorded for today, only the caravan's requests are left to look at.
    CheckedToday();
    // Two sides of the hour's edge: 61 minutes have started a second hour and cost 2 gems, while
    // exactly 60 minutes cost 1. The time text drops the minutes when they are zero.
    for (const auto& [minutes, gems, time] : {std::tuple{61, 2, std::string("1h1m")}, std::tuple{60, 1, std::string("1h")}}) {
        SCOPED_TRACE(minutes);
        CaravanRunning(minutes);
        // The wallet holds just the price, so the remainder is 0 and the button must still be
        // offered.
        SetGemBalance(gems);
        root->OpenOfflineActionList(false);
        ASSERT_TRUE(fixture.RunUntil([&] { return root->FindPanel<OfflineActionRemainTimePanel>() != nullptr; }, 20));
        OfflineActionRemainTimePanel* panel = root->FindPanel<OfflineActionRemainTimePanel>();
        EXPECT_EQ(panel->needCount(), gems);
        EXPECT_EQ(panel->NeedGemLabel()->Text(),
                  StringExt::FormatText(SystemTextExt::Text(SystemText::OfflineActionNeedGem), {std::to_string(gems)}));
        EXPECT_EQ(panel->RemainTimeLabel()->Text(),
                  StringExt::FormatText(SystemTextExt::Text(SystemText::RemainTimeFormat), {time}));
        EXPECT_EQ(panel->AfterGemLabel()->Text(), "0") << "exactly enough";
        EXPECT_TRUE(panel->ForceEndButton()->GetGameObject().ActiveSelf());
        EXPECT_TRUE(WorldData::IsMenu());
        // One gem too few while the panel is open: the button must vanish and the warning appear
        // without opening the panel again.
        SetGemBalance(gems - 1);
        fixture.Game().RunFrames(2);
        EXPECT_FALSE(panel->ForceEndButton()->GetGameObject().ActiveSelf()) << "the count follows the wallet";
        EXPECT_EQ(panel->WarningLabel()->Text(), SystemTextExt::Text(SystemText::WarningGemShortage));
        EXPECT_EQ(panel->AfterGemLabel()->Color(), AbstractRoot::WarningTextColor);
        // The panel is closed and the calls are cleared, so the second round finds a new panel and
        // not the one from the first.
        panel->CloseButtonClick();
        fixture.Game().RunFrames(1);
        EXPECT_FALSE(WorldData::IsMenu());
        fixture.Server().ClearReceived();
    }
}

// The report of a caravan brought back: taps wait for its decoration and a second more; in a
// dungeon the gift box is only asked again, elsewhere it opens.
TEST_F(LoginBonusPanelTest, TheCaravansReportClosesOnlyAfterItsRewardAndOpensTheGiftBoxOutsideADungeon)
{
    testing::MakeSmallKingdom(161);
    // The monthly and short kinds are already recorded, so the panel goes straight on to the
    // caravan.
    CheckedToday();
    for (const bool dungeon : {true, false}) {
        SCOPED_TRACE(dungeon);
        WorldData::SaveCurrentAreaName(dungeon ? AreaName::dungeon_1 : AreaName::area_port1);
        // Makes sure the chosen area really is, or is not, a dungeon, as the expectations below
        // rest on it.
        ASSERT_EQ(AreaData::IsDungeon(WorldData::LoadCurrentAreaName()), dungeon);
        Answer({{"OfflineFinal", CaravanRow()}});
        WorldData::CleanOfflineCache(); // a caravan ordered again
        finished = 0;
        // The forced end makes the panel send OfflineFinal, the one mode scripted for this test.
        LoginBonusPanel* panel = Open(true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return root->FindPanel<SlideInEffectPanel>() != nullptr; }, 20));
        SlideInEffectPanel* banner = root->FindPanel<SlideInEffectPanel>();
        // The banner is tapped only once its slide is over, and the report behind it then moves on
        // to GetItem.
        ASSERT_TRUE(fixture.RunUntil([&] { return !banner->IsAnimation(); }, 5));
        banner->ScreenButtonClick();
        LoginBonusOfflineActionPanel* report = panel->OfflineActionPanel();
        ASSERT_TRUE(fixture.RunUntil([&] { return report->CurrentPhase() == LoginBonusOfflineActionPanel::phase::GetItem; }, 5));
        // This tap comes before the decoration has ended and must not move the report on.
        report->ScreenButtonClick();
        // The end of the decoration is reported by hand, which starts the wait of one second. The
        // tap after 0.8 seconds is still too early; another 0.4 seconds make 1.2, and the phase
        // must then be Finish.
        report->EndGetItemAnimation();
        fixture.Game().RunFrames(static_cast<int>(0.8 / testing::GameFixture::FrameSeconds));
        report->ScreenButtonClick();
        EXPECT_EQ(finished, 0) << "taps before the reward's second do nothing";
        fixture.Game().RunFrames(static_cast<int>(0.4 / testing::GameFixture::FrameSeconds));
        ASSERT_EQ(report->CurrentPhase(), LoginBonusOfflineActionPanel::phase::Finish);
        // Counted just before the closing tap, so that a later rise can only come from the
        // report's closing.
        const size_t mailCalls = Calls("mail.php").size();
        report->ScreenButtonClick();
        // No frame runs between the tap and this line, so the finish has to come within the tap
        // itself.
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(answers && answers->OfflineGift());
        fixture.Game().RunFrames(2);
        // The two rounds differ here: the gift box panel is expected only outside the dungeon.
        EXPECT_EQ(root->FindPanel<MailPanel>() != nullptr, !dungeon);
        if (dungeon) {
            ASSERT_TRUE(Idle());
            EXPECT_GT(Calls("mail.php").size(), mailCalls) << "the gift box asked again";
        } else {
            root->FindPanel<MailPanel>()->Close();
            fixture.Game().RunFrames(2);
        }
        // Asks for the LoginBonus pause alone, so a pause held for another reason would not
        // disturb the result.
        EXPECT_FALSE(WorldData::CheckPauseMode(WorldData::PauseMode::LoginBonus));
    }
}

} // namespace
} // namespace kingdom::login_bonus_panel_test
