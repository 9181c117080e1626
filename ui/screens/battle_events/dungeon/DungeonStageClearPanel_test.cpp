// Tests of the stage clear screen over a real dungeon controller: the clear message, the keep buttons, the keep confirmation and its shop, the premium notice and the licence refusal, and the end of the run.
#include "ui/screens/battle_events/dungeon/DungeonStageClearPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "events/ScheduleSystem.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "society/CompanyData.h"
#include "testing/DungeonSceneFixture.h"
#include "app/UiHelper.h"
#include "ui/screens/battle_events/dungeon/DungeonResultExpPanel.h"
#include "ui/screens/characters/models/AnimalModelDrawer.h"
#include "ui/screens/items_shops/shops/ChargesShopListPanel.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"

namespace kingdom::dungeon_stage_clear_panel_test {
namespace {

using Hour = GameDate::Hour;
using Koku = GameDate::Koku;

// Drives the stage clear screen over the fixture's real controller, party and player. The usual
// order is to add companions, enter the dungeon, open the screen with Open, press its buttons and
// then read the alerts, the stage number and the party. Open, KeepShown and ModelsOn serve every
// test that needs them, and the premium tests inherit them with another area. Expected texts come
// from the same system text table that the screen uses, so the tests hold whatever the wording is.
std::string Text(SystemText id) { return SystemTextExt::Text(id); }

class DungeonStageClearPanelTest : public testing::DungeonSceneFixture {
protected:
    // The screen as the controller opens it, with companions.
    DungeonStageClearPanel* Open(bool withNPC = true)
    {
        // The delegate counts closings in the fixture, so a test can tell that the callback ran
        // exactly once.
        root->AddDungeonStageClearPanel(withNPC, [this] { ++closed; });
        LoadModels();
        return root->FindPanel<DungeonStageClearPanel>();
    }
    static bool KeepShown(DungeonStageClearPanel& panel, int32_t offset)
    {
        DungeonThinkNextStageCell* cell = panel.getMemberCell(offset);
        // True needs the cell, its button and an active button object together.
        return cell && cell->KeepButton() && cell->KeepButton()->ActiveSelf();
    }
    static bool ModelsOn(DungeonStageClearPanel& panel)
    {
        // Slots count from 1. Only the two companions' slots are looked at, not the pet's slot 3,
        // and one disabled drawer is enough for false.
        for (int32_t i = 1; i <= 2; ++i) {
            DungeonThinkNextStageCell* cell = panel.getMemberCell(i);
            if (!cell || !cell->ModelDrawer() || !cell->ModelDrawer()->Enabled()) {
                return false;
            }
        }
        return true;
    }
    // Shared by all panels opened through Open within one test.
    int closed = 0;
};

// Without time spent the message is the clear message alone; a stage that took time opens with
// the clock line; the stage's points show.
TEST_F(DungeonStageClearPanelTest, TheMessageHasTheClockLineOnlyWhenTheStageTookTime)
{
    Enter();
    // The two values sit on either side of the test for a time above 0: "0" leaves the clock line
    // out, "225.0" brings it in.
    for (const char* elapsed : {"0", "225.0"}) {
        SCOPED_TRACE(elapsed);
        // The stage row has to be in place before Open, because the message is composed once while
        // the panel initializes.
        testing::AddStage(DungeonId, 1, {{"step", "10"}, {"next_stage_id", "2"}, {"elapsed_time", elapsed}});
        // Each pass adds 7 to the same run, so the points grow from pass to pass and the expected
        // figure is read back from the run below.
        Run().AddClearPoint(7);
        DungeonStageClearPanel* panel = Open(false);
        ASSERT_NE(panel, nullptr);
        // The colour is spelled out here instead of taken from AbstractRoot::DefaultTextColorHex,
        // so a change of that constant shows up as a failure.
        std::string expected = "[543733]";
        if (std::string(elapsed) != "0") {
            const GameDate* today = WorldData::Today();
            expected += StringExt::FormatText(Text(SystemText::DungeonStageClearTime),
                                              {GameDate::HourKokuString(today->ValueHour(), today->ValueKoku()).value_or("")}) +
                        "\n";
        }
        expected += Text(SystemText::DungeonStageClearMessage) + "[-]";
        EXPECT_EQ(panel->MessageLabel()->Text(), expected);
        EXPECT_EQ(panel->ClearPointLabel()->Text(), std::to_string(Run().ClearPointTotal()));
        // Closed before the next pass, because FindPanel searches by type and must not meet this
        // panel again.
        panel->Close();
        Frame(0.05f);
    }
}

// Companions show with their messages; at midnight nobody can be kept, and a companion the
// schedule holds for an engagement has no keep button either.
TEST_F(DungeonStageClearPanelTest, KeepButtonsHideAtMidnightAndForAnEngagedCompanion)
{
    // Companions join before Enter. Bob then stands in slot 1 and Carl in slot 2, matching
    // companions[0] and companions[1].
    Add("Bob");
    Add("Carl");
    Enter();
    DungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(KeepShown(*panel, 1));
    EXPECT_TRUE(KeepShown(*panel, 2));
    EXPECT_FALSE(panel->getMemberCell(3)->GetGameObject().ActiveSelf()) << "no pet";
    EXPECT_EQ(panel->getMemberCell(1)->NameLabel()->Text(), companions[0]->FullName().value_or("?"));
    EXPECT_FALSE(panel->getMemberCell(1)->MessageLabel()->Text().empty()) << "the stage clear message";
    EXPECT_GT(panel->getMemberCell(1)->Face(), 0) << "the message's face";
    panel->Close();

    // Only the time of day changes between the two openings, so the missing buttons can be put
    // down to midnight alone.
    SetDay(Hour::Night, Koku::Second);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(KeepShown(*panel, 1));
    EXPECT_FALSE(KeepShown(*panel, 2));
    panel->Close();

    // The fishing competition's day holds a competitor for the prize-giving.
    SetDay(Hour::Morning, Koku::Second, 7);
    ScheduleSystem* schedule = gs->ScheduleManager();
    ASSERT_NE(schedule, nullptr);
    // The list is built again for the day just set; the schedule would otherwise not belong to the
    // competition's day.
    schedule->createTodayList(*WorldData::Today());
    ASSERT_TRUE(WorldData::Companys() && WorldData::Companys()->FishCompe);
    // Entering Carl in the ranking makes him a competitor, which is what ties him to the
    // prize-giving. Bob is left out as the comparison.
    WorldData::Companys()->FishCompe->FishRanking().push_back(FishingCompetition::FishInfo{ManID(companions[1]->ManId()), 120});
    // Checks the setup before the screen is opened: 101 is the quit chance of a companion who is
    // engaged elsewhere.
    ASSERT_EQ(party->FindMember(companions[1]->ManId())->RetireRate(), 101);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(KeepShown(*panel, 1));
    EXPECT_FALSE(KeepShown(*panel, 2)) << "engaged: he always leaves";
}

// Two kept companions and one keeping item: the confirmation offers the shop (shop 110) instead
// of Yes; with two items Yes takes both, sets both quit chances to 0 and moves on.
TEST_F(DungeonStageClearPanelTest, KeepingTwoTakesTwoItemsOrOffersTheShop)
{
    Add("Bob");
    Add("Carl");
    Enter();
    // One item against two companions to keep: the first confirmation has to come up one short.
    player->AddItem(KeepItem, 1);
    DungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->KeepItemCountLabel()->Text(), StringExt::FormatText(Text(SystemText::HaveNumFormat), {"1"}));
    for (int32_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(testing::UiHelper::TapObject(*panel->getMemberCell(i)->KeepButton()));
        EXPECT_TRUE(panel->getMemberCell(i)->IsKeep());
        // Plain white at full opacity leaves the icon untinted, which is how a chosen companion is
        // shown.
        EXPECT_EQ(panel->getMemberCell(i)->KeepIcon()->Color(), engine::Color(1, 1, 1, 1));
    }
    EXPECT_EQ(panel->KeepCount(), 2);
    // Open used the layout with companions, hence this template name in the path. The tap reaches
    // NextStageButtonClick, which finds kept companions and asks instead of moving on.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonStageClearWithNPCPanel(Clone)/NextStageButton"));
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // The values are the item's name, the number needed and the number held: 2 needed, 1 held.
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(Text(SystemText::DungeonKeepItemNotHave), {"Keeping charm", "2", "1"}));
    ASSERT_EQ(alert->ButtonParams().size(), 2u);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, Text(SystemText::No));
    // The shop takes the second place, where Yes would stand if the items sufficed.
    EXPECT_EQ(alert->ButtonParams()[1].ButtonText, Text(SystemText::Shop));
    EXPECT_EQ(alert->ButtonParams()[1].ButtonImage, AtlasImage::button_foot_red);
    EXPECT_FALSE(ModelsOn(*panel)) << "the models hide behind the alert";
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Shop));
    ChargesShopListPanel* shop = root->FindPanel<ChargesShopListPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Shop()->ShopId(), 110u);
    // Put straight into the bag while the shop is still open, so the checks after Close also cover
    // the refresh of the count label, from 1 to 2.
    player->AddItem(KeepItem, 1); // bought
    shop->Close();
    EXPECT_TRUE(ModelsOn(*panel));
    EXPECT_EQ(panel->KeepItemCountLabel()->Text(), StringExt::FormatText(Text(SystemText::HaveNumFormat), {"2"}));
    EXPECT_EQ(Run().StageId(), 1u) << "the confirmation must be asked again";

    // The keep choices survive the visit to the shop: nobody is tapped again, yet the next alert
    // still asks for two items.
    ASSERT_TRUE(testing::UiHelper::Tap("UI Root(Clone)/DungeonStageClearWithNPCPanel(Clone)/NextStageButton"));
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    // Now 2 are needed and 2 held, so the question is whether to use them.
    EXPECT_EQ(alert->MessageText(),
              StringExt::FormatText(Text(SystemText::DungeonKeepItemUseConfirm), {"Keeping charm", "2", "2"}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::Yes));
    // One item goes for each kept companion: 2 held less 2 used leaves 0.
    EXPECT_EQ(player->CountItem(KeepItem), 0);
    EXPECT_EQ(party->FindMember(companions[0]->ManId())->RetireRate(), 0);
    EXPECT_EQ(party->FindMember(companions[1]->ManId())->RetireRate(), 0);
    EXPECT_EQ(Run().StageId(), 2u);
    EXPECT_TRUE(panel->IsClosed());
    // Exactly one callback, although the button was pressed twice and the shop was opened and
    // closed in between.
    EXPECT_EQ(closed, 1);
}

// Closing before the end asks first (No keeps the screen); at the last stage it goes straight to
// the results.
TEST_F(DungeonStageClearPanelTest, ClosingAsksBeforeTheEndAndGoesStraightToTheResultsAtIt)
{
    Add("Bob");
    Enter();
    DungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject().FindChild("NextStageButton")->ActiveSelf());
    EXPECT_FALSE(panel->GetGameObject().FindChild("FinishLabel")->ActiveSelf());
    // Stage 1 has a next stage, so leaving here would end the run early; that is why the screen
    // asks.
    panel->CloseButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), Text(SystemText::StageClearConfirmMessage));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::No));
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(root->ResultExpPanel(), nullptr);
    // Close itself asks nothing; the question belongs to the close button. The screen has to go
    // before a new one is opened at the last stage.
    panel->Close();

    // The run is brought to its end by hand: stage 2 becomes the current one first, then its step
    // is set to 12. IsFinish is asserted because everything below depends on it.
    party->ChangeStage(2);
    Run().SetStep(12);
    ASSERT_TRUE(controller->IsFinish());
    // Opened anew, since the button, the finish label and the keep buttons are to be seen in their
    // state at the end of the run.
    panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject().FindChild("NextStageButton")->ActiveSelf());
    EXPECT_TRUE(panel->GetGameObject().FindChild("FinishLabel")->ActiveSelf());
    EXPECT_FALSE(KeepShown(*panel, 1)) << "nobody is kept at the end";
    panel->CloseButtonClick();
    EXPECT_EQ(testing::UiHelper::TopAlert(), nullptr) << "no question";
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_NE(root->ResultExpPanel(), nullptr);
    // DungeonRoot opens this screen once per scene, so a second request for it adds nothing.
    EXPECT_EQ(root->FindPanels<DungeonResultExpPanel>().size(), 1u) << "the close callback opens no second one";
}

class PremiumAreaTest : public DungeonStageClearPanelTest {
protected:
    // The fixture enters the area named here, so this override alone turns the inherited setup
    // into a run in a premium area.
    AreaName Area() const override { return AreaName::dungeon_challenge1; }
};

// A non-premium player in a premium area who could otherwise go on gets the premium notice, whose
// OK opens the premium shop; the same player at midnight gets the licence refusal instead.
TEST_F(PremiumAreaTest, ANonMemberGetsThePremiumNoticeOrAtMidnightTheRefusal)
{
    // The notice is meant for players without the premium pass, so the test has no ground to stand
    // on if the player has one.
    ASSERT_FALSE(PremiumData::IsPremium());
    Add("Bob");
    Enter();
    DungeonStageClearPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Called directly, without a tap. The notice ends the click early, so neither the refusal nor
    // a change of stage follows.
    panel->NextStageButtonClick();
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->MessageText(), StringExt::FormatText(Text(SystemText::PremiumDungeonCannotEnter), {"Premium pass"}));
    EXPECT_FALSE(ModelsOn(*panel));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    ChargesShopListPanel* shop = root->FindPanel<ChargesShopListPanel>();
    ASSERT_NE(shop, nullptr);
    // Shop 101 sells the pass; the keeping item's confirmation leads to shop 110 instead.
    EXPECT_EQ(shop->Shop()->ShopId(), 101u);
    shop->Close();
    EXPECT_EQ(Run().StageId(), 1u);

    // The day changes under the open panel, so the next click shows that the conditions are
    // examined at each press and not fixed at opening.
    SetDay(Hour::Night, Koku::Second);
    panel->NextStageButtonClick();
    alert = testing::UiHelper::TopAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), Text(SystemText::DungeonCannotExplore));
    // The title identifies the refusal, and the differing message rules out the premium notice: at
    // midnight the player could not go on even with a pass.
    EXPECT_NE(alert->MessageText(), StringExt::FormatText(Text(SystemText::PremiumDungeonCannotEnter), {"Premium pass"}));
    ASSERT_TRUE(testing::UiHelper::TapAlertButton(SystemText::OK));
    // OK only dismisses this alert, and the models that were hidden behind it come back.
    EXPECT_TRUE(ModelsOn(*panel));
    // The refusal stops the click before the change of stage, so the run stays at stage 1 and the
    // screen remains open.
    EXPECT_EQ(Run().StageId(), 1u);
    EXPECT_FALSE(panel->IsClosed());
}

} // namespace
} // namespace kingdom::dungeon_stage_clear_panel_test
