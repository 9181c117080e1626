// Tests of the mail requests: their parameters, the list, read and history answers, their failures, and the mail road through the development server.
#include "server/user/UserMailRequest.h"

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "people/citizen/HumanData.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "testing/SmallKingdom.h"
#include "devserver/MailScripts.h"
#include "ui/screens/title_hud/mail/MailData.h"
#include "world/registry/WorldData.h"

namespace kingdom::user_mail_request_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Two kinds of test share one fixture: some replace mail.php with a canned script, others leave
// the development server's own mail script in place and look at what it stored. A test queues
// requests, through HttpRequest::Make or a User call, runs the queue out with Idle, and then
// compares the static User mailbox with the calls the server received. The answers are handled
// while Idle runs, so checks of the mailbox belong after it. Mail texts hold a backslash and the
// letter n between sender, subject and body, which C++ source writes as "\\n".
engine::JsonValue Row(uint32_t id, std::string limit = "")
{
    return {{"message_id", std::to_string(id)}, {"item_id", "0"},          {"item_count", "0"}, {"attach_type", ""},
            {"message_text", "Ann\\nHello\\nBody"}, {"readonly_flag", "0"}, {"date", "2030-01-01 00:00:00"},
            {"limit_date", limit}};
}

class UserMailRequestTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        UserServerFixture::SetUp();
        // The mailbox is static, so without this reset the mails of one test would show up in the
        // next.
        User::ResetClassState();
    }
    void TearDown() override
    {
        // Runs in the reverse order of SetUp: User is cleared while the base fixture still stands.
        User::ResetClassState();
        UserServerFixture::TearDown();
    }

    // mail.php answers the given result for every command but Read, which answers the read row.
    void Answer(engine::JsonValue result, std::string code = "Done.")
    {
        // The script outlives this call, so it captures the result and the code by value.
        fixture.Server().Register("mail.php", ScriptAccess::User, [result, code](const ScriptCall& call, devserver::DevServerState&) {
            // A read is confirmed only by an answer that names the mail: for mail_id "6" it is
            // {"6": {"message_id": "6"}}. The given result and code therefore do not reach Read,
            // and a test can pass an empty result and still have its reads confirmed.
            if (call.params.value("mail_cmd", "") == "Read") {
                const std::string id = call.params.value("mail_id", "");
                return ScriptReply::Ok({{id, {{"message_id", id}}}});
            }
            ScriptReply reply = ScriptReply::Ok(result);
            // Replaces the success code but keeps the rows. With "Err:100" the request counts as
            // failed whatever the result holds.
            reply.code = code;
            return reply;
        });
    }
    // Gives the ids in mailbox order, front first. The mailbox must be present, since the pointer
    // is not checked; use it after a list, a load or Hold.
    std::vector<uint32_t> Ids() const
    {
        std::vector<uint32_t> ids;
        for (const auto& mail : *User::Mail()) {
            ids.push_back(mail->MessageId());
        }
        return ids;
    }
    // Gives the mail_id of each received call with this command, in the order received. Repeats
    // are kept, so a mail reported twice appears twice.
    std::vector<std::string> Commands(std::string_view command)
    {
        std::vector<std::string> ids;
        for (const auto& call : Calls("mail.php")) {
            if (call.params.value("mail_cmd", "") == command) {
                ids.push_back(call.params.value("mail_id", ""));
            }
        }
        return ids;
    }
    // Replaces the whole mailbox and keeps the given order. The tests put the highest id first,
    // the order in which a list answer leaves the mails.
    void Hold(std::vector<std::shared_ptr<MailData>> mails)
    {
        User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::move(mails)));
    }
    static std::shared_ptr<MailData> Unread(uint32_t id, std::string limit = "")
    {
        return MailData::Create(id, std::string("a\\nb"), 0, 0, ArticleType::Item, false, "2030-01-01 00:00:00", limit);
    }
};

TEST_F(UserMailRequestTest, ListAnswerSetsTheLimitAndAddsEachMailOnce)
{
    // Keys "3" and "4" both carry message id 3, so a mail has to be recognised by its message_id
    // and not by its key: three rows make two mails. "mail_limit" sits among the rows without
    // being taken for a mail.
    Answer({{"mail_limit", "50"}, {"3", Row(3)}, {"4", Row(3)}, {"5", Row(5)}});
    auto list = HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(list->IsError());
    // The text "50" replaces the default of 100. The limit is static and so outlasts the request
    // that brought it.
    EXPECT_EQ(UserMailRequest::LimitMail(), 50);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{5, 3}));
    EXPECT_EQ(User::Mail()->back()->Sender(), "Ann");
    // The first list of a run has no mailbox yet, so it names no top id.
    EXPECT_FALSE(Calls("mail.php").front().params.contains("mail_top"));

    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    // The mailbox is {5, 3}, and the id sent is the one at its back, 3, not the highest. The same
    // rows come back and neither mail is added again.
    EXPECT_EQ(Calls("mail.php").back().params.value("mail_top", ""), "3");
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{5, 3}));
}

TEST_F(UserMailRequestTest, UnreadListDropsTheUnreadMailsTheServerNoLongerHolds)
{
    Hold({Unread(9), Unread(8), Unread(7)});
    // The ids are the values of unreadList; its keys are mere positions. Of 9, 8 and 7 only 8 is
    // not named, so it goes, and the others keep their mailbox order although the answer names 7
    // first.
    Answer({{"unreadList", {{"0", "7"}, {"1", "9"}}}});
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{9, 7}));
}

TEST_F(UserMailRequestTest, ALapsedMailIsDroppedWithoutAReadCommand)
{
    auto lapsed = Unread(4, "2001-01-01 00:00:00");
    auto read = Unread(6);
    read->SetReaded();
    Hold({read, lapsed, Unread(2)});
    Answer({});
    // One save meets three cases: mail 6 is read, so it is reported and leaves the box; mail 4 is
    // past its limit date and leaves without a command; mail 2 is unread with no lapsed date and
    // stays.
    ASSERT_TRUE(User::SaveMail(false));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Commands("Read"), (std::vector<std::string>{"6"}));
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{2}));
}

TEST_F(UserMailRequestTest, ABulkSaveKeepsAHeldBackMailAndSendsNothingForIt)
{
    auto held = Unread(5);
    held->SetReaded();
    // Both mails are read; this mark is the only difference between them, so it alone decides that
    // the bulk save passes over mail 5 and reports mail 3.
    held->SetDisableBulk();
    auto taken = Unread(3);
    taken->SetReaded();
    Hold({held, taken});
    Answer({});
    ASSERT_TRUE(User::SaveMail(true));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Commands("Read"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{5}));
}

TEST_F(UserMailRequestTest, FailedListDropsTheUnreadMailsWithoutWritingTheFile)
{
    auto read = Unread(8);
    read->SetReaded();
    Hold({Unread(9), read});
    Answer({}, "Err:100");
    auto list = HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(list->IsError());
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{8}));
    // A successful list saves the mailbox. After a failed one the drop of mail 9 is in memory
    // only, so neither file may have appeared.
    EXPECT_FALSE(FileSystem::Current()->IsFileExists("sv1_pl_mbox8885_org")) << "no file was written";
    EXPECT_FALSE(FileSystem::Current()->IsFileExists("sv1_pl_mbox8885"));
}

TEST_F(UserMailRequestTest, HistoryPassesReadMailsOrAbsentOnFailure)
{
    // The middle row has an id that is no number. It is left out and the rest of the answer still
    // counts, so three rows give two mails.
    Answer({{"0", Row(12)}, {"1", {{"message_id", "x"}}}, {"2", Row(10)}});
    User::MailList got;
    bool called = false;
    UserMailRequest::ReqMailHistory(20, [&](User::MailList list) {
        called = true;
        got = std::move(list);
    });
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(called);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 2u);
    // MailFromRow makes mails unread and changed, so the history answer has to turn both marks
    // round before it hands the list on.
    EXPECT_TRUE(got->front()->IsReaded());
    EXPECT_FALSE(got->front()->IsChanged());
    EXPECT_EQ(Calls("mail.php").back().params.value("mail_top", ""), "20");
    // History goes to the callback alone: even with no mailbox loaded, it does not create one.
    EXPECT_FALSE(User::Mail());

    Answer({}, "Err:100");
    called = false;
    // Starts from a list that is present, so the null found at the end must have come from the
    // callback and cannot be left over.
    got = std::make_shared<std::vector<std::shared_ptr<MailData>>>();
    UserMailRequest::ReqMailHistory(0, [&](User::MailList list) {
        called = true;
        got = std::move(list);
    });
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
}

TEST_F(UserMailRequestTest, SendWritesTheLineMarksAsTwoCharacters)
{
    // The account name opens the message, so it is set to a known text before the request is made.
    ASSERT_TRUE(WorldData::ChangeAccount("abc", "secret"));
    HttpRequest::Make<UserMailRequest>("friend", "Hi", "Bye", 0, 0, ArticleType::Item);
    ASSERT_TRUE(Idle());
    const auto calls = Calls("mail.php");
    ASSERT_EQ(calls.size(), 1u);
    const std::string message = calls[0].params.value("mail_msg", "");
    EXPECT_EQ(message, R"(abc\nHi\nBye\n)");
    // 3 for "abc", 2 for "Hi", 3 for "Bye" and three marks of 2 characters make 14. Real line
    // breaks would give 11.
    EXPECT_EQ(message.size(), 14u);
    EXPECT_EQ(calls[0].params.value("attach_type", ""), "Item");
    EXPECT_EQ(calls[0].params.value("mail_to", ""), "friend");
}

// A charged gift waits for the read confirmation, then reaches the player without an item write.
TEST_F(UserMailRequestTest, ChargedGiftArrivesWithTheReadConfirmationAndSurvivesARestart)
{
    AddItemRow(3201, {{"name", "Coin"}, {"type", "Currency"}, {"category", "Charges"}});
    testing::MakeSmallKingdom(20261227);
    User::ResetUserData();
    const uint32_t me = WorldData::MyAccountNumber();
    const uint32_t gift = fixture.Server().WithState([&](devserver::DevServerState& state) {
        return devserver::AddMail(state, me, {{"item_id", "3201"}, {"item_count", "4"}, {"attach_type", "Item"},
                                              {"message_text", "Shop\\nA gift\\nEnjoy"}});
    });
    const uint32_t plain = fixture.Server().WithState(
        [&](devserver::DevServerState& state) { return devserver::AddMail(state, me, {{"message_text", "Ann\\nHi\\nBye"}}); });
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    // The plain mail was added after the gift and stands before it: the newest mail is at the
    // front.
    ASSERT_EQ(Ids(), (std::vector<uint32_t>{plain, gift}));
    std::shared_ptr<MailData> mail = User::FindMail(gift);
    // The case depends on this: the gift has to be one whose giving is delayed, or the wait for
    // the confirmation would not be tested.
    ASSERT_TRUE(User::IsEnableGiftDelay(mail->Item()));

    // Forgets the calls made so far, so the later check for write.php covers just what the read
    // sets off.
    fixture.Server().ClearReceived();
    ASSERT_TRUE(User::SetReadedMail(gift, false));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(User::GetReadedBulkMailCount(), 1);
    ASSERT_TRUE(User::Item());
    auto held = std::find_if(User::Item()->begin(), User::Item()->end(), [](const auto& row) { return row->ItemId() == 3201; });
    ASSERT_NE(held, User::Item()->end());
    EXPECT_EQ((*held)->Count(), 4);
    EXPECT_TRUE(Calls("write.php").empty()) << "the server credited the gift itself";
    // The server's own table has the row although no write was sent, so the device and the server
    // each added the gift once.
    EXPECT_EQ(Stored("user_item").size(), 1u);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{plain}));

    // The next run starts from the file.
    User::ResetUserData();
    EXPECT_EQ(User::LoadMail(), 1);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{plain}));
    EXPECT_EQ(User::FindMail(plain)->Subject(), "Hi");

    // The server lists only the mail still unread; history has the read one.
    User::MailList history;
    // An id of 0 sets no upper bound, so the history covers all read mails.
    UserMailRequest::ReqMailHistory(0, [&](User::MailList list) { history = std::move(list); });
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front()->MessageId(), gift);
}

TEST_F(UserMailRequestTest, DevelopmentServerDeliversAndDeletes)
{
    const uint32_t me = WorldData::MyAccountNumber();
    // The receiver must exist before the send. The same send to "nobody", which has no account,
    // comes back with the unknown receiver code.
    fixture.Server().WithState([](devserver::DevServerState& state) { state.CreateAccount("friend", "pw"); });
    HttpRequest::Make<UserMailRequest>("friend", "Hi", "Bye", 0, 0, ArticleType::Item);
    auto unknown = HttpRequest::Make<UserMailRequest>("nobody", "Hi", "Bye", 0, 0, ArticleType::Item);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(unknown->ResultCode(), std::string(devserver::MailCode::UnknownReceiver));
    const engine::JsonValue friendBox = fixture.Server().WithState([](devserver::DevServerState& state) {
        return state.FindByName("friend")->tables.value("user_mailbox", engine::JsonValue::object());
    });
    ASSERT_EQ(friendBox.size(), 1u);
    // The server stores the text as the sender's request built it, opened by that account's name,
    // "player".
    EXPECT_EQ(friendBox.begin()->value("message_text", ""), R"(player\nHi\nBye\n)");

    const uint32_t id = fixture.Server().WithState(
        [&](devserver::DevServerState& state) { return devserver::AddMail(state, me, {{"message_text", "A\\nB"}}); });
    // Brings the new mail into the local mailbox, so that the delete has something to take out
    // there as well as on the server.
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(User::DeleteMail(id));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(User::Mail()->empty());
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(User::Mail()->empty()) << "a deleted mail is not listed again";
}

} // namespace
} // namespace kingdom::user_mail_request_test

namespace kingdom::user_mail_request_test {
namespace {

// A gift given on the device whose read the server never learnt: the next list brings the mail back,
// and it counts as read, is reported again and gives nothing; the mark outlives a restart in the file.
TEST_F(UserMailRequestTest, AGivenGiftWhoseReadFailedIsNotGivenAgain)
{
    // The script holds this flag by reference, so setting it to false later makes reads succeed
    // without a new registration.
    bool readFails = true;
    fixture.Server().Register("mail.php", ScriptAccess::User, [&readFails](const ScriptCall& call, devserver::DevServerState&) {
        const std::string command = call.params.value("mail_cmd", "");
        if (command == "Read") {
            const std::string id = call.params.value("mail_id", "");
            return readFails ? ScriptReply::Error("9999") : ScriptReply::Ok({{id, {{"message_id", id}}}});
        }
        if (command == "List") {
            // Lists mail 6 as unread every time and sends its row again, as a server does that
            // never learnt of the read.
            return ScriptReply::Ok({{"unreadList", {{"0", "6"}}}, {"6", Row(6)}});
        }
        return ScriptReply::Ok();
    });
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Ids(), (std::vector<uint32_t>{6}));

    // The mark is set before the read is reported, so it is already there when the report fails.
    User::SetGiftGiven(6);
    ASSERT_TRUE(User::SetReadedMail(6, false));
    ASSERT_TRUE(Idle());
    // The mail leaves the box even though its read failed. Only the mark remembers it, which is
    // why the mark must outlive the mail.
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(User::IsGiftGiven(6)) << "the server did not confirm the read";

    // A new run reads the mark back from the mailbox file.
    User::ResetUserData();
    // The reset clears the mark in memory, so finding it again after LoadMail proves that it came
    // from the file.
    EXPECT_FALSE(User::IsGiftGiven(6));
    User::LoadMail();
    EXPECT_TRUE(User::IsGiftGiven(6));

    readFails = false;
    HttpRequest::Make<UserMailRequest>();
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Ids().empty()) << "listed again, it counts as read and leaves the box";
    EXPECT_FALSE(User::IsUnreadMail());
    // The first entry is the failed read and the second the one sent after the new list. A failed
    // read is not sent again by itself, or there would be more than two.
    EXPECT_EQ(Commands("Read"), (std::vector<std::string>{"6", "6"}));
    EXPECT_FALSE(User::IsGiftGiven(6)) << "the confirmation ends the mark";
}

} // namespace
} // namespace kingdom::user_mail_request_test
