// Tests of the gift box: the listed mails, single and bulk receipt within the bag and gem limits, the reader's request, closing and composing.
#include "ui/screens/title_hud/MailPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "people/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "testing/UiHelper.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/title_hud/AlertPanel.h"
#include "ui/screens/title_hud/MailBoxReader.h"
#include "ui/screens/title_hud/MailData.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/title_hud/MailDetailsPanel.h"
#include "ui/screens/title_hud/MailInputPanel.h"
#include "world/WorldData.h"

namespace kingdom::mail_panel_test {
namespace {

using testing::UiHelper;

// Item id of the test gift; SetUp adds its bag item row, so mails and the player's bag can refer
// to it.
constexpr uint32_t Herb = 9101;

std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

// Runs each test with a player and an area root. The usual order is Hold to set the user's mails,
// Open to show the panel, then clicks, with the outcome read back from the player, User or
// TovikGem.
class MailPanelTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        // User and TovikGem keep class-wide state, so it is reset both before and after a test;
        // otherwise received gifts or a gem count would carry over into the next one.
        User::ResetClassState();
        TovikGem::ResetGemCache();
        testing::AddBagItemRow(Herb, {{"name", "Herb"}});
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        User::ResetClassState();
        TovikGem::ResetGemCache();
        AreaRootFixture::TearDown();
    }
    static std::shared_ptr<MailData> Mail(uint32_t id, uint32_t item, uint32_t count, ArticleType kind = ArticleType::Item,
                                          bool readonly = false)
    {
        // The doubled backslash puts a literal backslash and n into the text, not a line break. Id
        // 10 gives three parts split by that mark: Ann, Gift 10 and For you.
        return MailData::Create(id, std::string("Ann\\nGift ") + std::to_string(id) + "\\nFor you", item, count, kind,
                                readonly, "2030-01-01 00:00:00", "");
    }
    void Hold(std::vector<std::shared_ptr<MailData>> mails)
    {
        // Replaces the user's whole mail list. Tests of the panel call this before Open, so that
        // the mails are there when it loads.
        User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::move(mails)));
    }
    MailPanel* Open()
    {
        engine::GameObject* object = root->AddMailPanel(nullptr);
        EXPECT_NE(object, nullptr);
        MailPanel* panel = object ? object->GetComponent<MailPanel>() : nullptr;
        // The panel is not ready when AddMailPanel returns; it gets three frames to set its
        // InitFlag. The checks here do not stop the test, so a null panel can reach the caller.
        Frames(3);
        EXPECT_TRUE(panel && panel->InitFlag());
        return panel;
    }
    std::string TopAlertText() const
    {
        // Without an open alert this gives an empty string, so a missing alert shows up as a
        // failed text comparison and not as a null access.
        AlertPanel* alert = UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }

    HumanData* player = nullptr;
};

TEST_F(MailPanelTest, OnlyUnreadGiftMailsAreListedAndTheWorldIsPausedWhileOpen)
{
    // Mail 9 has item 0 and count 0, which makes it a mail without a gift; 10 and 8 remain, hence
    // the 2 below.
    Hold({Mail(10, Herb, 5), Mail(9, 0, 0), Mail(8, Herb, 1)});
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld());
    EXPECT_EQ(panel->Grid()->Max(), 2) << "the mail without a gift is never listed";
    EXPECT_EQ(panel->BeginUnreadGiftCount(), 2);
    engine::GameObject* first = panel->Grid()->GetGameObject().FindChild("0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());

    panel->CloseButtonClick();
    EXPECT_TRUE(panel->IsClosed()) << "nothing was received, so it closes at once";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(MailPanelTest, TappingACellReceivesTheItemAndOpensTheDetails)
{
    Hold({Mail(10, Herb, 5)});
    MailPanel* panel = Open();
    // Cells are found by their index as the object name, so this path is the button of the first
    // listed mail.
    engine::GameObject* cell = panel->Grid()->GetGameObject().FindChild("0/Button");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(UiHelper::TapObject(*cell));
    EXPECT_EQ(player->CountItem(Herb), 5);
    EXPECT_TRUE(User::IsGiftGiven(10));
    EXPECT_EQ(panel->unreadGiftCount(), 0);
    EXPECT_TRUE(panel->saveRequired());
    // The gain is announced first; the details follow once that panel closes.
    ItemGetPanel* gain = root->FindPanel<ItemGetPanel>();
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->InfoDrawer()->Id(), Herb);
    EXPECT_EQ(gain->InfoDrawer()->Count(), 5);
    EXPECT_EQ(panel->DetailsPanel(), nullptr);
    gain->CloseButtonClick();
    ASSERT_NE(panel->DetailsPanel(), nullptr);
    EXPECT_NE(panel->DetailsPanel()->GetComponent<MailDetailsPanel>(), nullptr);

    // The same mail shown again (the server did not learn of the read) gives nothing.
    bool savePc = false;
    // User already has mail 10 marked as given, so viewMail returns false and the count stays at 5
    // instead of rising to 10.
    EXPECT_FALSE(panel->viewMail(panel->CurrentMail(), false, savePc));
    EXPECT_EQ(player->CountItem(Herb), 5);
}

TEST_F(MailPanelTest, BulkReceiptHoldsBackWhatTheBagCannotTake)
{
    // Either gift alone would fit: 990 + 5 = 995. Mail 10 is taken first, and only then does mail
    // 9 reach 1000, so each mail has to be checked against the count its predecessors left.
    player->AddItem(Herb, 990);
    Hold({Mail(10, Herb, 5), Mail(9, Herb, 5)});
    MailPanel* panel = Open();
    panel->BulkReceiptButtonClick();
    // Bulk receipt is given frames to run to its end before the flag and counts are read.
    Frames(10);
    EXPECT_FALSE(panel->IsBulkReceipt());
    EXPECT_EQ(player->CountItem(Herb), 995) << "995 is below the limit, 1000 is not";
    ASSERT_EQ(panel->unreadGiftCount(), 1);
    EXPECT_EQ(panel->UnreadAndGiftList().front()->MessageId(), 9u);
    EXPECT_FALSE(panel->UnreadAndGiftList().front()->IsDisableBulk()) << "the hold-back mark ends with the receipt";
    EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::BulkReceiptFinished), {"1"}));
}

TEST_F(MailPanelTest, AGemGiftThatWouldReachTheLimitIsNotReceivedInBulk)
{
    // Sets the gem count so that the gift of 10 would land exactly on 1000000; reaching that
    // number already counts as over the limit.
    TovikGem::ChangeLimitBuy7744(999990);
    // The item id is 0, yet the mail is listed as a gift, because a Money article carries its
    // amount in the count.
    Hold({Mail(10, 0, 10, ArticleType::Money)});
    MailPanel* panel = Open();
    ASSERT_EQ(panel->unreadGiftCount(), 1);
    panel->BulkReceiptButtonClick();
    // No frames pass after the click: with nothing that can be received, the refusal and its alert
    // come within the call.
    EXPECT_FALSE(panel->IsBulkReceipt());
    EXPECT_EQ(TopAlertText(), Text(SystemText::MailItemLimitOver));
    EXPECT_EQ(TovikGem::GetGemCount(), 999990);
}

TEST_F(MailPanelTest, ASecondLoadRequestKeepsTheFirstCallback)
{
    engine::GameObject* object = engine::GameObject::Create("Reader");
    MailBoxReader* reader = MailBoxReader::Create(object);
    ASSERT_EQ(MailBoxReader::Create(object), reader) << "one reader per object";
    int first = 0;
    int second = 0;
    // The return value tells whether the request was taken. The second one comes while the first
    // is still loading, so it returns false and its callback is never called.
    EXPECT_TRUE(reader->UnreadMailLoad([&] { ++first; }));
    EXPECT_FALSE(reader->UnreadMailLoad([&] { ++second; }));
    // The mails are set after the request and still end up in the reader's list, so the load must
    // read them in a later frame and not at the call.
    Hold({Mail(3, Herb, 1)});
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_NE(reader->UnreadMailList(), nullptr);
    EXPECT_EQ(reader->UnreadMailList()->size(), 1u);
    EXPECT_FALSE(reader->IsLoading());
}

TEST_F(MailPanelTest, ReplyToAReadOnlyMailOnlyClosesTheDetails)
{
    // Having no gift, this mail is not listed in the grid, so the test passes it to viewMail
    // directly.
    Hold({Mail(10, 0, 0, ArticleType::Item, true)});
    MailPanel* panel = Open();
    bool savePc = false;
    // A mail without a gift is read and shown in full.
    EXPECT_TRUE(panel->viewMail(User::Mail()->front(), false, savePc));
    // Nothing was received from this mail, so viewMail leaves the save flag unset.
    EXPECT_FALSE(savePc);
    ASSERT_NE(panel->DetailsPanel(), nullptr);
    MailDetailsPanel* details = panel->DetailsPanel()->GetComponent<MailDetailsPanel>();
    details->ReplyButtonClick();
    EXPECT_TRUE(details->IsClosed());
    EXPECT_EQ(panel->InputPanel(), nullptr);
    // A read mail only shows its details again.
    EXPECT_FALSE(panel->viewMail(panel->CurrentMail(), false, savePc));
}

// Adds the way to the compose screen: Compose opens the gift box, presses its create button and
// returns the input panel, or null if none appeared.
class MailInputPanelTest : public MailPanelTest {
protected:
    MailInputPanel* Compose()
    {
        panel = Open();
        panel->CreateButtonClick();
        EXPECT_NE(panel->InputPanel(), nullptr);
        return panel->InputPanel() ? panel->InputPanel()->GetComponent<MailInputPanel>() : nullptr;
    }
    MailPanel* panel = nullptr;
};

TEST_F(MailInputPanelTest, TheFiveChecksInOrder)
{
    MailInputPanel* input = Compose();
    ASSERT_NE(input, nullptr);
    // Each case passes the checks before the one it aims at, which pins their order as well as
    // their limits: a 65 character subject is too long while 64 passes, and a 501 character body
    // is too long while 500 passes.
    struct Case {
        int subject;
        int body;
        bool chooseTo;
        std::string expected;
    };
    const std::string noRecipient = Text(SystemText::CannotSendError);
    const std::vector<Case> cases{
        {0, 10, true, Text(SystemText::EmptyTitleError)},
        {65, 10, true, Text(SystemText::TooLongTitleError)},
        {64, 0, true, Text(SystemText::EmptyBodyError)},
        {64, 501, true, Text(SystemText::TooLongBodyError)},
        {64, 500, false, noRecipient},
    };
    for (const Case& c : cases) {
        // A limit of 0 lifts the fields' own cap before the values are set; with a cap in place
        // the overlong texts could be cut and never reach the send check.
        input->SubjectField()->SetCharacterLimit(0);
        input->BodyField()->SetCharacterLimit(0);
        input->SubjectField()->SetValue(std::string(static_cast<size_t>(c.subject), 's'));
        input->BodyField()->SetValue(std::string(static_cast<size_t>(c.body), 'b'));
        // Clears the recipient chosen by the previous case; the last case depends on having none.
        input->PopupListTo()->ResetValue();
        if (c.chooseTo) {
            input->PopupListTo()->SetValue(std::string(MailInputPanel::supportName));
        }
        input->SendButtonClick();
        EXPECT_EQ(TopAlertText(), c.expected) << c.subject << "/" << c.body;
        // Closes the alert so that the next case reads its own and not this one.
        UiHelper::TopAlert()->Close();
    }
    // 64 and 500 pass: the large confirmation names no count for the first attachment entry.
    input->PopupListTo()->SetValue(std::string(MailInputPanel::supportName));
    // Subject and body still hold the 64 and 500 characters of the last case, which lacked only a
    // recipient. With that chosen, sending gets as far as the confirmation.
    input->PopupListAttach()->SetValue(input->NotEmptyMark());
    input->SendButtonClick();
    const std::string summary = TopAlertText();
    EXPECT_NE(summary.find(StringExt::FormatText(Text(SystemText::MailAttachForm), {input->NotEmptyMark()})),
              std::string::npos);
    EXPECT_EQ(summary.find(Text(SystemText::MailAttachCount)), std::string::npos);
}

TEST(MailDetailsWrap, WordsMoveWholeToTheNextLine)
{
    // Five characters of 10 make exactly 50, so a line may fill the width completely; adding " cc"
    // would make 80, and the space at the break is replaced by the line break.
    EXPECT_EQ(MailDetailsPanel::WordWrap("aa bb cc", 50, 20), "aa bb\ncc") << "units of 10: 'aa bb' is 50 wide";
    // The first word has 21 characters, 210 wide against a width of 30. It is neither split nor
    // preceded by an empty line; only the next word moves down.
    EXPECT_EQ(MailDetailsPanel::WordWrap("averyveryverylongword x", 30, 20), "averyveryverylongword\nx");
    // A line break already in the text is kept, and "b c" at 30 fits well within 100.
    EXPECT_EQ(MailDetailsPanel::WordWrap("a\nb c", 100, 20), "a\nb c");
}

} // namespace
} // namespace kingdom::mail_panel_test
