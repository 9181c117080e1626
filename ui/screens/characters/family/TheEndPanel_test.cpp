// Tests of the end screen: generations and years, the taps through its states, the dead character kept in the arranging list, and the closing server save with its failure alert.
#include "ui/screens/characters/family/TheEndPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/system/EngineChange.h"
#include "core/util/StringExt.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/UILabel.h"
#include "server/account/CreateRequest.h"
#include "society/PlayersLogData.h"
#include "testing/SmallKingdom.h"
#include "testing/UiFixture.h"
#include "app/UiHelper.h"
#include "testing/ServerGameFixture.h"
#include "ui/framework/root/AbstractRoot.h"
#include "ui/screens/characters/slots/CharacterSlotListPanel.h"
#include "world/calendar/GameDate.h"
#include "world/save/SaveInfo.h"
#include "world/registry/WorldData.h"
#include "world/save/SlotPC.h"

namespace kingdom::the_end_panel_test {
namespace {

using testing::UiHelper;

// Checks the end screen in two settings. TheEndPanelTest works on a small local kingdom and covers
// the message, the tap states and the dead character's slot, stopping before the save.
// TheEndSaveTest runs a whole game against a test server and follows the flow through the save to
// the close, once with an account and once without. Both fixtures count calls of the close
// delegate in closes, which shows whether the panel has ended and that it did so once.
std::string System(SystemText id) { return SystemTextExt::Text(id); }
std::string AlertText()
{
    AlertPanel* alert = UiHelper::TopAlert();
    return alert ? alert->MessageText() : "<no alert>";
}

class TheEndPanelTest : public testing::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        testing::MakeSmallKingdom(17803);
        // Taken after MakeSmallKingdom, so that it points at the save data the test works on. It
        // is a bare pointer and owns nothing.
        info = WorldData::SaveData().get();
    }
    TheEndPanel* Open()
    {
        engine::GameObject* object = root->AddTheEndPanel([this] { ++closes; });
        return object ? object->GetComponent<TheEndPanel>() : nullptr;
    }
    static std::string Message(const TheEndPanel& panel) { return panel.MessageLabel()->Text(); }
    // Taps the mask collider and so also covers the callback set in addMaskCollider, where calling
    // ScreenButtonClick would bypass it. ASSERT_TRUE leaves only this helper on failure; the
    // calling test goes on.
    void TapScreen(TheEndPanel& panel) { ASSERT_TRUE(UiHelper::TapObject(*panel.MaskCollider())); }

    SaveInfo* info = nullptr;
    int closes = 0;
};

TEST_F(TheEndPanelTest, GenerationsAndYearsThenTheEndThenTheSlotInformationAndLaterTapsDoNothing)
{
    // The date has to be set before the log entry is closed, since the death year checked below
    // comes from it.
    info->Today()->Set(GameDate(230, 4, GameDate::Hour::Morning, GameDate::Koku::First).Value(), 0);
    info->PlayersLog()->MakePlayerLog();
    info->PlayersLog()->AddDeadEnd();
    WorldData::PlayerData()->Profile()->Kill(*info->Today());
    ASSERT_EQ(info->PlayersLog()->ListPlayersLog().back()->DeathYear(), 230);
    // Raises the counter to the 3 expected in the message, whatever lower value the kingdom starts
    // with.
    while (info->PlayersGeneration() < 3) {
        info->IncPlayersGeneration();
    }
    TheEndPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->State(), TheEndPanel::states::Info);
    // Third generation, and 230 minus the calendar's first year 192 gives 38.
    EXPECT_EQ(Message(*panel), StringExt::FormatText(System(SystemText::EndingInfoMessage), {"3", "38"}));

    TapScreen(*panel);
    EXPECT_EQ(panel->State(), TheEndPanel::states::TheEnd);
    EXPECT_EQ(Message(*panel), "the End");
    TapScreen(*panel);
    EXPECT_EQ(panel->State(), TheEndPanel::states::Finished);
    EXPECT_EQ(Message(*panel), "");
    EXPECT_EQ(AlertText(), System(SystemText::CharacterSlotInfoMessage));
    // Counted with the slot information already open, so one more alert from the extra taps would
    // change the number.
    const int panels = root->PanelCount();
    panel->ScreenButtonClick();
    panel->ScreenButtonClick();
    EXPECT_EQ(root->PanelCount(), panels) << "taps after the second do nothing";
    EXPECT_EQ(panel->State(), TheEndPanel::states::Finished);
    EXPECT_FALSE(panel->isDestroy());
}

TEST_F(TheEndPanelTest, AnEmptyLogShowsNoMessageAndTheDeadCharacterGoesToTheArrangingList)
{
    ASSERT_TRUE(info->PlayersLog()->ListPlayersLog().empty());
    HumanData* dead = WorldData::PlayerData();
    const std::shared_ptr<HumanData> heir = testing::AddKingdomCitizen("Heir", 18, ProfileData::SexCode::Male);
    // Gives the heir a dead predecessor, the condition slotInfoOKButtonClick needs before it
    // stores a slot and opens the list.
    heir->SetDeadPlayer(dead);
    ASSERT_TRUE(heir->IsDeadViewPC());

    TheEndPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Message(*panel), "");
    TapScreen(*panel);
    TapScreen(*panel);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::OK));
    EXPECT_EQ(info->GetCurrentSlotFullName(), dead->CreateSlotPC()->FullName()) << "entry 0 is the dead character";
    auto* list = UiHelper::TopPanel()->GetComponent<CharacterSlotListPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isReadOnly()) << "arranging mode";
    ASSERT_TRUE(UiHelper::TapObject(list->Cell(1)->GetGameObject()));
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Close));
    // Tapping cell 1 puts the character of entry 0 into entry 2, so both entries now return the
    // same pointer.
    EXPECT_EQ(info->GetSlotPC(2), info->GetSlotPC(0));
    EXPECT_EQ(AlertText(), System(SystemText::EndingCharacterSlotFinished));
    // The closing alert is still unanswered, so no save has started and the delegate must not have
    // run.
    EXPECT_EQ(closes, 0);
}

// The end screen on a game against the development server, up to its closing save.
class TheEndSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        engine::PlayerPrefs::SetString(EngineChange::EngineVersionForAssetBundle, EngineChange::knownEngineVersions.front());
        ASSERT_TRUE(fixture.WaitTitleStarted());
    }
    // Creates the account on the server and waits for the reply. A test that leaves this out gets
    // its upload refused.
    void Account()
    {
        auto create = HttpRequest::Make<CreateRequest>("ender", "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        ASSERT_FALSE(create->IsError());
    }
    // Through the taps and the slot information of a player who is not playing on after a death.
    TheEndPanel* RunToTheSave()
    {
        // The player of this fresh kingdom has no dead predecessor, so the OK on the slot
        // information skips the list and goes straight to the closing alert.
        testing::MakeSmallKingdom(17804);
        engine::GameObject* object = AbstractRoot::Find()->AddTheEndPanel([this] { ++closes; });
        TheEndPanel* panel = object ? object->GetComponent<TheEndPanel>() : nullptr;
        if (!panel) {
            return nullptr;
        }
        // Two calls take the state from Info through TheEnd to Finished, which opens the slot
        // information.
        panel->ScreenButtonClick();
        panel->ScreenButtonClick();
        EXPECT_TRUE(answer(SystemText::OK)) << "the slot information";
        EXPECT_EQ(AlertText(), System(SystemText::EndingCharacterSlotFinished)) << "nothing to keep: on to the save";
        // This OK starts the save, which is still running when the panel is returned; callers must
        // run the game on to see the outcome.
        EXPECT_TRUE(answer(SystemText::OK));
        return panel;
    }
    bool answer(SystemText button)
    {
        // Retries the tap while the game runs, because the alert may not take a tap at once, and
        // gives up at the limit of 3. The extra frame afterwards lets the game go on from the
        // press before the next check.
        const bool pressed = fixture.RunUntil([&] { return UiHelper::TapAlertButton(button); }, 3);
        fixture.Game().RunFrames(1);
        return pressed;
    }
    // Counts the requests the server received for one script name, so a test can tell a real
    // upload from a close without one.
    size_t Calls(std::string_view script)
    {
        size_t n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script ? 1 : 0;
        }
        return n;
    }

    testing::ServerGameFixture fixture;
    int closes = 0;
};

TEST_F(TheEndSaveTest, NotPlayingOnAfterADeadCharacterStillSavesAndCloses)
{
    Account();
    TheEndPanel* panel = RunToTheSave();
    ASSERT_NE(panel, nullptr);
    // On success no alert stands between the save and the close, so waiting for IsClosed is
    // enough.
    ASSERT_TRUE(fixture.RunUntil([&] { return panel->IsClosed(); }));
    EXPECT_EQ(closes, 1);
    // Only asks for at least one request and leaves open how many the save takes.
    EXPECT_GT(Calls("save2.php"), 0u) << "the save reached the server";
    EXPECT_EQ(UiHelper::TopAlert(), nullptr) << "no error shown";
}

TEST_F(TheEndSaveTest, AFailedSaveShowsTheErrorThenCloses)
{
    TheEndPanel* panel = RunToTheSave(); // no account on the server: the upload is refused
    ASSERT_NE(panel, nullptr);
    // TopAlert is tested first because the previous alert may be gone before the error appears.
    ASSERT_TRUE(fixture.RunUntil([&] { return UiHelper::TopAlert() && AlertText() == System(SystemText::ServerSaveError); }));
    // The error must hold the panel open until it is answered; saveNG closes directly only when
    // the alert cannot be opened.
    EXPECT_FALSE(panel->IsClosed());
    EXPECT_EQ(closes, 0);
    // The title scene's loading overlay covers the dialog here, so its button is pressed through
    // its handler.
    AlertPanel* alert = UiHelper::TopAlert();
    ASSERT_EQ(alert->ButtonParams().size(), 1u);
    EXPECT_EQ(alert->ButtonParams()[0].ButtonText, System(SystemText::Close));
    // Delivers saveErrorCloseButtonClick to the panel within this call, so the close can be
    // checked without running more frames.
    alert->ButtonParams()[0].SendMessage();
    EXPECT_TRUE(panel->IsClosed());
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace kingdom::the_end_panel_test
