// Tests of the gift box: the listed mails, single and bulk receipt within the bag and gem limits, the reader's request, the tabs and the receiving history against the development server, weapon exchange, closing and composing.
#include "ui/screens/title_hud/mail/MailPanel.h"

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "world/save/SaveInfo.h"
#include "people/citizen/HumanData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "server/account/TovikGem.h"
#include "server/user/User.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "devserver/MailScripts.h"
#include "testing/AreaRootFixture.h"
#include "testing/MasterRows.h"
#include "app/UiHelper.h"
#include "ui/framework/lists/LightweightGrid.h"
#include "ui/screens/title_hud/dialogs/AlertPanel.h"
#include "ui/screens/life_town/gacha/GachaPanel.h"
#include "ui/screens/title_hud/mail/MailBoxReader.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "ui/screens/items_shops/common/ArticleInfoDrawer.h"
#include "ui/screens/items_shops/items/ItemGetPanel.h"
#include "ui/screens/title_hud/mail/MailDetailsPanel.h"
#include "ui/screens/title_hud/mail/MailInputPanel.h"
#include "ui/screens/title_hud/dialogs/SaveGaugePanel.h"
#include "ui/screens/title_hud/widgets/TabObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "world/registry/WorldData.h"

namespace kingdom::mail_panel_test {
namespace {

using testing::UiHelper;

// SetUp gives this id its bag row, so a test may gift it at once. SlotItem gets its row only in
// the test that uses it.
constexpr uint32_t Herb = 9101;
constexpr uint32_t SlotItem = 4020; // a character slot item, kept in the account's item store

// A text without an entry becomes an empty string, so the result can go straight into FormatText
// and comparisons.
std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }

// These tests put the mailbox straight into User with Hold instead of talking to a server. The
// mails and the gem count are class-level state that outlives a panel, so both are reset before
// and after each test; otherwise one test's mails would be listed in the next.
class MailPanelTest : public testing::AreaRootFixture {
protected:
    void SetUp() override
    {
        AreaRootFixture::SetUp();
        User::ResetClassState();
        TovikGem::ResetGemCache();
        testing::AddBagItemRow(Herb, {{"name", "Herb"}});
        player = WorldData::PlayerData();
        // A fatal failure here makes GoogleTest skip the test body, which is why the tests use
        // player without checking it.
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override
    {
        // Class state is dropped before the base fixture takes down what it built, the reverse of
        // the order in SetUp.
        User::ResetClassState();
        TovikGem::ResetGemCache();
        AreaRootFixture::TearDown();
    }
    static std::shared_ptr<MailData> Mail(uint32_t id, uint32_t item, uint32_t count, ArticleType kind = ArticleType::Item,
                                          bool readonly = false)
    {
        // The text has three parts, sender, subject and body, parted by a backslash and the letter
        // n as two characters, not by a real line break. For id 10 they are "Ann", "Gift 10" and
        // "For you".
        return MailData::Create(id, std::string("Ann\\nGift ") + std::to_string(id) + "\\nFor you", item, count, kind,
                                readonly, "2030-01-01 00:00:00", "");
    }
    // Replaces the whole mail list rather than adding to it. Call it before the frames in which
    // the panel or the reader loads the list. The tests pass the highest number first.
    void Hold(std::vector<std::shared_ptr<MailData>> mails)
    {
        User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::move(mails)));
    }
    // The box is not ready when AddMailPanel returns; its load finishes in the frames run here,
    // which is what InitFlag confirms. The checks are non-fatal, so after a failure the result may
    // be null or a panel that is not initialised.
    MailPanel* Open()
    {
        engine::GameObject* object = root->AddMailPanel(nullptr);
        EXPECT_NE(object, nullptr);
        MailPanel* panel = object ? object->GetComponent<MailPanel>() : nullptr;
        Frames(3);
        EXPECT_TRUE(panel && panel->InitFlag());
        return panel;
    }
    std::string TopAlertText() const
    {
        // With no alert open the result is empty, so a missing alert shows up as a text mismatch
        // instead of a null access.
        AlertPanel* alert = UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }

    HumanData* player = nullptr;
};

TEST_F(MailPanelTest, OnlyUnreadGiftMailsAreListedAndTheWorldIsPausedWhileOpen)
{
    // Mail 9 carries item 0 and count 0, which makes it a mail without a gift: three mails are
    // held, two are listed.
    Hold({Mail(10, Herb, 5), Mail(9, 0, 0), Mail(8, Herb, 1)});
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WorldData::IsPauseWorld());
    EXPECT_EQ(panel->Grid()->Max(), 2) << "the mail without a gift is never listed";
    EXPECT_EQ(panel->BeginUnreadGiftCount(), 2);
    // The grid names its cells by their index, so "0" is the first listed mail and "0/Button" its
    // tap area.
    engine::GameObject* first = panel->Grid()->GetGameObject().FindChild("0");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());

    // Two gifts at opening and two now: the count is not below the starting one, so saveRequired
    // is false and the close needs no save and no further frame.
    panel->CloseButtonClick();
    EXPECT_TRUE(panel->IsClosed()) << "nothing was received, so it closes at once";
    EXPECT_FALSE(WorldData::IsPauseWorld());
}

TEST_F(MailPanelTest, TappingACellReceivesTheItemAndOpensTheDetails)
{
    Hold({Mail(10, Herb, 5)});
    MailPanel* panel = Open();
    engine::GameObject* cell = panel->Grid()->GetGameObject().FindChild("0/Button");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(UiHelper::TapObject(*cell));
    // No frame runs between the tap and this check, so the item must be in the bag when the tap
    // returns.
    EXPECT_EQ(player->CountItem(Herb), 5);
    EXPECT_TRUE(User::IsGiftGiven(10));
    EXPECT_EQ(panel->unreadGiftCount(), 0);
    // One gift at opening and none now, and 0 is below 1, so closing would have to save first.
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
    // Mail 10 is already marked as given, so the second view leaves the bag at 5 instead of 10 and
    // returns false, as the list needs no redraw.
    EXPECT_FALSE(panel->viewMail(panel->CurrentMail(), false, savePc));
    EXPECT_EQ(player->CountItem(Herb), 5);
}

// At 9 character slots with one slot item held, a second one could never open a slot: its mail
// stays unreceived with the limit alert and the store keeps its one.
TEST_F(MailPanelTest, ASlotItemBeyondTheSlotsLeftStaysInItsMail)
{
    testing::AddBagItemRow(SlotItem, {{"type", "CharacterSlot"}, {"name", "Character Slot"}, {"effect_value", "1"}});
    ASSERT_TRUE(WorldData::SaveData()->AddLimitSlot(6));
    player->AddItem(SlotItem, 1);
    // Makes sure the first slot item was really taken. Without it, a count of 1 at the end could
    // just as well come from the mail.
    ASSERT_EQ(player->FindBagItem(SlotItem).count, 1);
    Hold({Mail(10, SlotItem, 1)});
    MailPanel* panel = Open();
    engine::GameObject* cell = panel->Grid()->GetGameObject().FindChild("0/Button");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(UiHelper::TapObject(*cell));
    // The alert names the item by the name in its master row, so the expected text depends on the
    // row added above.
    EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::MailItemLimitHave), {"Character Slot"}));
    EXPECT_FALSE(User::IsGiftGiven(10));
    EXPECT_EQ(panel->unreadGiftCount(), 1);
    EXPECT_EQ(player->FindBagItem(SlotItem).count, 1);
    ASSERT_NE(User::Item(), nullptr);
    // The account's store is checked besides the bag: one entry with a count of 1 shows that the
    // refused gift neither raised the stack nor added a second entry.
    ASSERT_EQ(User::Item()->size(), 1u);
    EXPECT_EQ(User::Item()->front()->Count(), 1);
}

TEST_F(MailPanelTest, BulkReceiptHoldsBackWhatTheBagCannotTake)
{
    // With 990 held, mail 10 brings the total to 995, which is below bulkItemLimit. Mail 9 would
    // make it exactly 1000, and a total must stay below the limit, so that mail is held back.
    player->AddItem(Herb, 990);
    Hold({Mail(10, Herb, 5), Mail(9, Herb, 5)});
    MailPanel* panel = Open();
    panel->BulkReceiptButtonClick();
    // The bulk receipt is a routine that goes on over several frames, so its result can only be
    // read after some have run.
    Frames(10);
    EXPECT_FALSE(panel->IsBulkReceipt());
    EXPECT_EQ(player->CountItem(Herb), 995) << "995 is below the limit, 1000 is not";
    ASSERT_EQ(panel->unreadGiftCount(), 1);
    // The mails are taken in list order, so the first one gets the remaining room and the second
    // one stays.
    EXPECT_EQ(panel->UnreadAndGiftList().front()->MessageId(), 9u);
    EXPECT_FALSE(panel->UnreadAndGiftList().front()->IsDisableBulk()) << "the hold-back mark ends with the receipt";
    // The number in the text counts mails received, not items: one mail, though it held five
    // herbs.
    EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::BulkReceiptFinished), {"1"}));
}

TEST_F(MailPanelTest, AGemGiftThatWouldReachTheLimitIsNotReceivedInBulk)
{
    // 999990 and the gift of 10 make exactly 1000000. The total must stay below bulkGemLimit, so
    // reaching it is already too much; a gift of 9 would end at 999999.
    TovikGem::ChangeLimitBuy7744(999990);
    // A gem gift has no item id; its kind is Money and the count is the amount. It still counts as
    // a gift, unlike a mail with both item and count at 0.
    Hold({Mail(10, 0, 10, ArticleType::Money)});
    MailPanel* panel = Open();
    ASSERT_EQ(panel->unreadGiftCount(), 1);
    panel->BulkReceiptButtonClick();
    // No frames are run here: when nothing can be received, the bulk receipt is over by the time
    // the click returns, and the limit alert takes the place of the finished one.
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
    // The request only starts the load; the callback runs in a later frame, so first is still 0
    // here.
    EXPECT_TRUE(reader->UnreadMailLoad([&] { ++first; }));
    // False means the request was refused while one is under way. Its callback is dropped, not
    // queued, so second stays 0 to the end.
    EXPECT_FALSE(reader->UnreadMailLoad([&] { ++second; }));
    // The mails are set after the request and still arrive, because the reader takes the list when
    // the load completes and not when it is asked for.
    Hold({Mail(3, Herb, 1)});
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_NE(reader->UnreadMailList(), nullptr);
    EXPECT_EQ(reader->UnreadMailList()->size(), 1u);
    EXPECT_FALSE(reader->IsLoading());
}

// Reading the mail box takes down the lottery's waiting-prize mark.
TEST_F(MailPanelTest, ReadingTheMailBoxClearsTheLotteryMark)
{
    // The mark is static and belongs to no panel object, so the test sets it by hand and needs no
    // lottery panel.
    GachaPanel::GachaReciveFlag = true;
    engine::GameObject* object = engine::GameObject::Create("Reader");
    MailBoxReader* reader = MailBoxReader::Create(object);
    // A load without a callback is accepted too and still has its effect on the mark.
    EXPECT_TRUE(reader->UnreadMailLoad(nullptr));
    Frames(3);
    EXPECT_FALSE(GachaPanel::GachaReciveFlag);
}

TEST_F(MailPanelTest, ReplyToAReadOnlyMailOnlyClosesTheDetails)
{
    // This mail has no gift, so the panel does not list it and there is no cell to tap. The test
    // takes it from User and hands it to viewMail itself.
    Hold({Mail(10, 0, 0, ArticleType::Item, true)});
    MailPanel* panel = Open();
    bool savePc = false;
    // A mail without a gift is read and shown in full.
    EXPECT_TRUE(panel->viewMail(User::Mail()->front(), false, savePc));
    // The flag is an output of viewMail. Reading a mail without a gift changes nothing that has to
    // be saved, so it keeps the false it came in with.
    EXPECT_FALSE(savePc);
    ASSERT_NE(panel->DetailsPanel(), nullptr);
    MailDetailsPanel* details = panel->DetailsPanel()->GetComponent<MailDetailsPanel>();
    details->ReplyButtonClick();
    EXPECT_TRUE(details->IsClosed());
    // The reply button closes the details for this mail as for others, but the read-only mark
    // keeps the composing panel from opening.
    EXPECT_EQ(panel->InputPanel(), nullptr);
    // A read mail only shows its details again.
    EXPECT_FALSE(panel->viewMail(panel->CurrentMail(), false, savePc));
}

class MailInputPanelTest : public MailPanelTest {
protected:
    // Composing is reached through the gift box, so the box is opened first, here with no mails
    // held. The result is null if the input panel did not open, and the tests stop on that.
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
    struct Case {
        int subject;
        int body;
        bool chooseTo;
        std::string expected;
    };
    const std::string noRecipient = Text(SystemText::CannotSendError);
    // Each case breaks one rule and keeps the others, so the alert can only come from that rule.
    // 64 and 500 characters are the longest subject and body accepted, 65 and 501 the first
    // refused. The last case has valid texts and lacks only the recipient.
    const std::vector<Case> cases{
        {0, 10, true, Text(SystemText::EmptyTitleError)},
        {65, 10, true, Text(SystemText::TooLongTitleError)},
        {64, 0, true, Text(SystemText::EmptyBodyError)},
        {64, 501, true, Text(SystemText::TooLongBodyError)},
        {64, 500, false, noRecipient},
    };
    for (const Case& c : cases) {
        // A limit of 0 lifts the field's own restriction. With it in place a text of 65 or 501
        // characters could be cut in the field and never reach the check made on sending.
        input->SubjectField()->SetCharacterLimit(0);
        input->BodyField()->SetCharacterLimit(0);
        input->SubjectField()->SetValue(std::string(static_cast<size_t>(c.subject), 's'));
        input->BodyField()->SetValue(std::string(static_cast<size_t>(c.body), 'b'));
        // The input panel is shared by all cases, so the recipient chosen in the round before must
        // be cleared; otherwise the last case would find one and pass.
        input->PopupListTo()->ResetValue();
        if (c.chooseTo) {
            input->PopupListTo()->SetValue(std::string(MailInputPanel::supportName));
        }
        input->SendButtonClick();
        EXPECT_EQ(TopAlertText(), c.expected) << c.subject << "/" << c.body;
        // The alert is closed so that the next round reads its own alert and not one left from
        // this round.
        UiHelper::TopAlert()->Close();
    }
    // 64 and 500 pass: the large confirmation names no count for the first attachment entry.
    input->PopupListTo()->SetValue(std::string(MailInputPanel::supportName));
    // The fields still hold the 64 and 500 characters of the last case, so with the recipient now
    // chosen all checks pass and sending reaches the confirmation.
    input->PopupListAttach()->SetValue(input->NotEmptyMark());
    input->SendButtonClick();
    const std::string summary = TopAlertText();
    // The confirmation does list the attachment, so the missing count checked next is not just a
    // missing attachment line.
    EXPECT_NE(summary.find(StringExt::FormatText(Text(SystemText::MailAttachForm), {input->NotEmptyMark()})),
              std::string::npos);
    EXPECT_EQ(summary.find(Text(SystemText::MailAttachCount)), std::string::npos);
}

TEST(MailDetailsWrap, WordsMoveWholeToTheNextLine)
{
    EXPECT_EQ(MailDetailsPanel::WordWrap("aa bb cc", 50, 20), "aa bb\ncc") << "units of 10: 'aa bb' is 50 wide";
    // The first word has 21 characters and is 210 wide against a limit of 30. A word is never
    // split, so it overflows on its own line and the next word starts a new one.
    EXPECT_EQ(MailDetailsPanel::WordWrap("averyveryverylongword x", 30, 20), "averyveryverylongword\nx");
    // A break already in the text is kept, and no other is added since "b c" is far below 100.
    EXPECT_EQ(MailDetailsPanel::WordWrap("a\nb c", 100, 20), "a\nb c");
}

} // namespace
} // namespace kingdom::mail_panel_test

namespace kingdom::mail_panel_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

constexpr uint32_t ServerHerb = 1;    // in the development server's item table too
constexpr uint32_t Coin = 3201;       // a charged currency: a delayed gift
constexpr uint32_t Blade = 501;       // a weapon worth 4 recycling points

// The gift box opened on the title's root of a game logged in to the development server, whose
// mailbox the tests fill.
class MailServerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        User::ResetClassState();
        testing::MakeSmallKingdom(20261229);
        User::ResetUserData();
        AddItemRow(ServerHerb, {{"name", "Herb"}, {"attribute", "Bag"}});
        AddItemRow(Coin, {{"name", "Coin"}, {"type", "Currency"}, {"category", "Charges"}, {"attribute", "Bag"}});
        // The 4 points given here are the number of recycling items the exchange test expects for
        // this weapon.
        auto blade = MasterWeapon::FromJson({{"id", std::to_string(Blade)}, {"name", "Blade"}, {"point", "4"}});
        ASSERT_TRUE(blade);
        Master::AddWeaponRecord(*blade);
        player = WorldData::PlayerData();
        ASSERT_NE(player, nullptr);
        // Send puts its mails under this account number, so it must be known before the first one.
        me = WorldData::MyAccountNumber();
    }
    void TearDown() override
    {
        User::ResetClassState();
        UserServerFixture::TearDown();
    }
    // Writes the mail straight into the server's state and returns its number, which later
    // requests carry as mail_id. The game learns of it only when it next loads the mailbox, so the
    // tests send before they open the panel.
    uint32_t Send(engine::JsonValue row)
    {
        return fixture.Server().WithState([&](devserver::DevServerState& state) { return devserver::AddMail(state, me, row); });
    }
    // All values are strings, the numbers too. No read_flag is given, so the mail arrives unread
    // and is listed as a gift.
    static engine::JsonValue Gift(const std::string& subject, uint32_t item, int count, const char* kind = "Item")
    {
        return {{"message_text", "Shop\\n" + subject + "\\nEnjoy"}, {"attach_type", kind},
                {"item_id", std::to_string(item)}, {"item_count", std::to_string(count)}};
    }
    MailPanel* Open()
    {
        AbstractRoot* root = AbstractRoot::Find();
        engine::GameObject* object = root ? root->AddMailPanel(nullptr) : nullptr;
        MailPanel* panel = object ? object->GetComponent<MailPanel>() : nullptr;
        // The mails come from the server here, so a fixed number of frames would not do. The wait
        // also covers the loading overlay, which can outlast InitFlag.
        EXPECT_TRUE(panel && fixture.RunUntil([&] { return panel->InitFlag() && !root->IsNowLoadingPanel(); }));
        return panel && panel->InitFlag() ? panel : nullptr;
    }
    // A tap on the strip's tab of that label; true when it was taken.
    static bool TapTab(MailPanel& panel, SystemText label)
    {
        engine::UIToggle* tab = panel.Tabs() ? panel.Tabs()->TabToggle(Text(label)) : nullptr;
        // A missing strip or label gives false like a refused tap, so callers need only one check.
        return tab && UiHelper::TapObject(tab->GetGameObject());
    }
    // The answers are in and the loading overlay has gone again.
    bool Answered(MailPanel& panel)
    {
        return fixture.RunUntil([&] {
            // All three must hold: the panel has its history, no request is under way, and the
            // overlay is gone, so that the next tap meets a panel at rest.
            return !panel.ReceivingHistoryLoading() && !Queue().IsCommunication() && !AbstractRoot::Find()->IsNowLoadingPanel();
        });
    }
    // Reading a mail goes through the same script as the history, so the calls are told apart by
    // mail_cmd.
    int Histories()
    {
        int n = 0;
        for (const auto& call : Calls("mail.php")) {
            n += call.params.value("mail_cmd", "") == "History" ? 1 : 0;
        }
        return n;
    }
    // The grid's live row object for the entry (rows of an earlier drawing may linger until destroyed).
    static engine::GameObject* Row(MailPanel& panel, int entry)
    {
        for (const LightweightGrid::ObjectInfo& info : panel.Grid()->List()) {
            // The reference is empty once the row object is destroyed, so it is tested before the
            // grid is asked for its index.
            if (engine::GameObject* row = info.Obj.Get(); row && panel.Grid()->GetNodeIndex(row) == entry) {
                return row;
            }
        }
        return nullptr;
    }
    static std::string Subject(MailPanel& panel, int entry)
    {
        engine::GameObject* row = Row(panel, entry);
        engine::GameObject* label = row ? row->FindChild("Subject") : nullptr;
        return label ? label->GetComponent<engine::UILabel>()->Text() : std::string("(no row)");
    }
    static bool BulkEnabled(MailPanel& panel)
    {
        return panel.GetGameObject().FindChild("BulkReceiptButton")->GetComponent<engine::UIButton>()->IsEnabled();
    }
    static bool TapRow(MailPanel& panel, int entry)
    {
        engine::GameObject* row = Row(panel, entry);
        engine::GameObject* button = row ? row->FindChild("Button") : nullptr;
        return button && UiHelper::TapObject(*button);
    }
    // A receipt announces its gain first: that panel is closed, and the details it leads to.
    static void CloseGain()
    {
        if (AbstractRoot* root = AbstractRoot::Find()) {
            // A panel that is closed may still be found for a while; the check keeps it from being
            // closed a second time.
            if (ItemGetPanel* gain = root->FindPanel<ItemGetPanel>(); gain && !gain->IsClosed()) {
                gain->CloseButtonClick();
            }
        }
    }
    static void CloseDetails(MailPanel& panel)
    {
        // The order matters: closing the gain is what opens the details. Looked up first, the
        // details would still be null and would then stay open over the list.
        CloseGain();
        if (engine::GameObject* details = panel.DetailsPanel()) {
            details->GetComponent<MailDetailsPanel>()->Close();
        }
    }
    std::string TopAlertText() const
    {
        AlertPanel* alert = UiHelper::TopAlert();
        return alert ? alert->MessageText() : std::string();
    }

    HumanData* player = nullptr;
    uint32_t me = 0;
};

// The history is asked for once, kept while nothing was received, and asked again after a receipt;
// it is drawn latest first, its entries open their details and give nothing.
TEST_F(MailServerTest, TheHistoryTabAsksTheServerOnceUntilAGiftIsReceived)
{
    // The older mail by number is the later one by date.
    Send({{"message_text", "Ann\\nLater\\nHi"}, {"date", "2030-02-01 00:00:00"}, {"read_flag", "1"}});
    // This mail is sent second and so is the newer by number, while its date is a month earlier.
    // If the list went by number, "Earlier" would come first.
    Send({{"message_text", "Bob\\nEarlier\\nHi"}, {"date", "2030-01-01 00:00:00"}, {"read_flag", "1"}});
    Send(Gift("Herbs", ServerHerb, 2));
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Tabs(), nullptr);
    EXPECT_EQ(panel->Tabs()->Labels(), (std::vector<std::string>{Text(SystemText::Unread), Text(SystemText::ReceivingHistory)}));
    EXPECT_TRUE(panel->Tabs()->TabToggle(Text(SystemText::Unread))->Value()) << "the first tab starts on";
    EXPECT_EQ(panel->unreadGiftCount(), 1);
    EXPECT_TRUE(BulkEnabled(*panel));

    ASSERT_TRUE(TapTab(*panel, SystemText::ReceivingHistory));
    // The mark is set within the tap, before any answer can have come, and it is what keeps the
    // buttons disabled.
    EXPECT_TRUE(panel->ReceivingHistoryLoading());
    EXPECT_FALSE(panel->isEnableButtons()) << "while the history is asked for";
    ASSERT_TRUE(Answered(*panel));
    EXPECT_EQ(Histories(), 1);
    EXPECT_EQ(panel->ListId(), MailPanel::ListType::ReceivingHistory);
    EXPECT_FALSE(BulkEnabled(*panel)) << "no bulk receipt on the history tab";
    // The two mails sent as read make up the history; the herb gift is still unread and missing
    // from it.
    ASSERT_EQ(panel->Grid()->Max(), 2);
    EXPECT_EQ(Subject(*panel, 0), "Later");
    EXPECT_EQ(Subject(*panel, 1), "Earlier");

    // Going to the other tab and back draws the kept list again, so the number of history requests
    // stays at 1.
    ASSERT_TRUE(TapTab(*panel, SystemText::Unread));
    ASSERT_TRUE(TapTab(*panel, SystemText::ReceivingHistory));
    ASSERT_TRUE(Answered(*panel));
    EXPECT_EQ(Histories(), 1) << "nothing was received in between";
    EXPECT_EQ(Subject(*panel, 0), "Later");

    // A history entry shows its details and gives nothing.
    ASSERT_TRUE(TapRow(*panel, 0));
    EXPECT_NE(panel->DetailsPanel(), nullptr);
    EXPECT_EQ(player->CountItem(ServerHerb), 0);
    EXPECT_EQ(panel->unreadGiftCount(), 1);
    CloseDetails(*panel);

    ASSERT_TRUE(TapTab(*panel, SystemText::Unread));
    ASSERT_TRUE(TapRow(*panel, 0));
    EXPECT_EQ(player->CountItem(ServerHerb), 2);
    CloseDetails(*panel);
    // The server has to have taken in the read before the history is asked for again, or the new
    // history could lack the gift just received.
    ASSERT_TRUE(Answered(*panel));
    ASSERT_TRUE(TapTab(*panel, SystemText::ReceivingHistory));
    ASSERT_TRUE(Answered(*panel));
    EXPECT_EQ(Histories(), 2) << "a gift was received since";
    // The two mails from the start and the herb gift, which moved here with its receipt.
    EXPECT_EQ(panel->Grid()->Max(), 3);
}

// An owned weapon offers its recycling points instead: Yes gives the points and not the weapon; a
// bag that cannot take them says so and offers only OK.
TEST_F(MailServerTest, AnOwnedWeaponIsExchangedForRecyclingPointsWhenTheBagTakesThem)
{
    testing::AddBagItemRow(MailPanel::recycleItemId, {{"name", "Shard"}});
    // The weapon must be owned before the mail is opened; owning it is what turns the gift into an
    // exchange offer.
    ASSERT_TRUE(player->AddWeapon(Blade));
    Send(Gift("Blade", Blade, 1, "Weapon"));
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->unreadGiftCount(), 1);
    const std::string have = StringExt::FormatText(Text(SystemText::MailAlreadyHave), {"Blade"});
    const std::string exchange = StringExt::FormatText(Text(SystemText::ExchangeConfirm), {"Shard", "4"});

    // 998 shards and the 4 offered would be 1002, more than the bag takes, so the exchange is
    // explained but cannot be accepted.
    player->AddItem(MailPanel::recycleItemId, 998);
    ASSERT_TRUE(TapRow(*panel, 0));
    AlertPanel* full = UiHelper::TopAlert();
    ASSERT_NE(full, nullptr);
    // The warning stands on a line of its own, between a colour code and the "[-]" that ends the
    // colour.
    EXPECT_EQ(full->MessageText(), have + "\n" + exchange + "\n" + std::string(AbstractRoot::WarningTextColorHex) +
                                       Text(SystemText::WarningItemLimit) + "[-]");
    EXPECT_EQ(full->ButtonCount(), 1);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::OK));
    // The first alert must be gone before the next tap, or TopAlert could return it in place of
    // the new offer.
    fixture.RunUntil([] { return UiHelper::TopAlert() == nullptr; }, 1);
    EXPECT_EQ(panel->unreadGiftCount(), 1) << "the mail stays";

    // A negative amount takes the shards out again. Starting from 0, the 4 found later can only
    // come from the exchange.
    player->AddItem(MailPanel::recycleItemId, -998);
    ASSERT_EQ(player->CountItem(MailPanel::recycleItemId), 0);
    ASSERT_TRUE(TapRow(*panel, 0));
    AlertPanel* offer = UiHelper::TopAlert();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->MessageText(), have + "\n" + exchange);
    EXPECT_EQ(offer->ButtonCount(), 2);
    ASSERT_TRUE(UiHelper::TapAlertButton(SystemText::Yes));
    EXPECT_EQ(player->CountItem(MailPanel::recycleItemId), 4);
    EXPECT_EQ(panel->unreadGiftCount(), 0);
    CloseGain();
    EXPECT_NE(panel->DetailsPanel(), nullptr);
    int blades = 0;
    for (const WeaponData& weapon : *User::Weapon()) {
        blades += weapon.WeaponId() == Blade ? 1 : 0;
    }
    // The one blade is the one owned from the start; two would mean that the gift was added
    // besides its points.
    EXPECT_EQ(blades, 1) << "the weapon itself is not received";
}

// The delayed gift of a bulk receipt counts only once the server confirmed its read within the wait.
TEST_F(MailServerTest, ABulkReceiptCountsTheDelayedGiftOnlyWhenItsReadWasConfirmed)
{
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed);
        User::ResetUserData();
        // The number is kept because the script below must refuse the read of this one mail and of
        // no other.
        const uint32_t coin = Send(Gift("Coins", Coin, 4));
        Send(Gift("Herbs", ServerHerb, 2));
        Send(Gift("More herbs", ServerHerb, 1));
        // Registered before the panel opens, so the mailbox load passes through it too and goes on
        // to the usual script. The captures are copies, as the handler is called after this
        // statement has ended.
        fixture.Server().Register("mail.php", ScriptAccess::User, [confirmed, coin](const ScriptCall& call, devserver::DevServerState& state) {
            if (!confirmed && call.params.value("mail_cmd", "") == "Read" && call.params.value("mail_id", "") == std::to_string(coin)) {
                // The error is returned before MailScript runs, so the server's state does not
                // record the read.
                return ScriptReply::Error("9999");
            }
            return devserver::MailScript(call, state);
        });
        MailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->unreadGiftCount(), 3);
        panel->BulkReceiptButtonClick();
        ASSERT_TRUE(fixture.RunUntil([&] { return !panel->IsBulkReceipt(); }));
        // The two herb mails count in both rounds. The coin mail is the third and counts only if
        // its read was answered without an error.
        EXPECT_EQ(TopAlertText(), StringExt::FormatText(Text(SystemText::BulkReceiptFinished), {confirmed ? "3" : "2"}));
        // The failed read shows its error code too; every alert is answered before the next round.
        EXPECT_TRUE(fixture.RunUntil([] {
            // The tap is repeated on each pass because the refused round has two alerts to answer,
            // the finished one and the one with the error code.
            UiHelper::TapAlertButton(SystemText::OK);
            return UiHelper::TopAlert() == nullptr;
        }, 2));
        // Close is called directly, since the close button would first run the save that a receipt
        // makes necessary.
        panel->Close();
        // Requests still under way are finished first, so that none of them meets the handler
        // registered for the next round.
        fixture.RunUntil([&] { return !Queue().IsCommunication(); });
    }
}

// After a receipt the close waits for a local save with its gauge; without one it closes at once.
TEST_F(MailServerTest, ClosingAfterAReceiptSavesWithTheGauge)
{
    // One mail serves both rounds: the first only opens and closes the box, so the gift is still
    // unread when the second round taps it.
    Send(Gift("Herbs", ServerHerb, 2));
    for (const bool receive : {false, true}) {
        SCOPED_TRACE(receive);
        MailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        if (receive) {
            ASSERT_TRUE(TapRow(*panel, 0));
            CloseDetails(*panel);
            ASSERT_TRUE(Answered(*panel));
            ASSERT_TRUE(panel->saveRequired());
        }
        panel->CloseButtonClick();
        AbstractRoot* root = AbstractRoot::Find();
        // The gauge is looked up right after the click with no frame in between, so it must appear
        // within the click itself.
        SaveGaugePanel* gauge = root->FindPanel<SaveGaugePanel>();
        if (!receive) {
            EXPECT_TRUE(panel->IsClosed());
            EXPECT_EQ(gauge, nullptr);
            continue;
        }
        EXPECT_FALSE(panel->IsClosed()) << "the save runs first";
        EXPECT_NE(gauge, nullptr);
        // The panel may be destroyed once it has closed, which would leave the plain pointer
        // dangling. The reference turns empty instead, and the wait takes that as closed.
        const engine::Ref<MailPanel> held(panel);
        EXPECT_TRUE(fixture.RunUntil([&] { return !held || held->IsClosed(); }, 30));
    }
}

} // namespace
} // namespace kingdom::mail_panel_test
