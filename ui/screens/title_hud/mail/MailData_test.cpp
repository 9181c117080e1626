// Tests of the mail record: the text parts, the derived values, the record bytes and the mailbox file.
#include "ui/screens/title_hud/mail/MailData.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/resources/SystemTextExt.h"
#include "core/storage/FileSystem.h"
#include "platform/engine/Debug.h"
#include "server/http/HttpSystem.h"
#include "server/user/User.h"
#include "testing/GameFixture.h"
#include "testing/RecordFileFixture.h"

namespace kingdom::mail_data_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void PutU32(Bytes& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

// A text is a presence byte, a one-byte length and its characters; an empty one is a single 0. The
// length is cut to eight bits, so this helper is good for at most 255 characters.
void PutText(Bytes& out, const std::string& text)
{
    if (text.empty()) {
        out.push_back(0);
        return;
    }
    out.push_back(1);
    out.push_back(static_cast<uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Lays out the record by hand, without Save8885, so a change of the written layout shows up as a
// difference. With three empty texts it gives 16 + 2 + 3 + 4 = 25 bytes, the value of
// LeastRecordBytes.
Bytes Record(uint32_t id, uint32_t item, uint32_t count, int32_t kind, bool read, bool readonly, const std::string& text,
             const std::string& date, const std::string& limit, uint32_t receiver)
{
    Bytes out;
    PutU32(out, id);
    PutU32(out, item);
    PutU32(out, count);
    PutU32(out, static_cast<uint32_t>(kind));
    out.push_back(read ? 1 : 0);
    out.push_back(readonly ? 1 : 0);
    PutText(out, text);
    PutText(out, date);
    PutText(out, limit);
    PutU32(out, receiver);
    return out;
}

constexpr uint32_t Account = 42;

// A booted game whose request queue holds the account number 42.
class MailDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        // Create stamps each mail with the current account and Load8885 refuses other receivers,
        // so the account must be known before a test makes or loads mails.
        game.System()->HttpManager()->UpdateUserInfoPair(std::to_string(Account), "key");
        User::ResetClassState();
    }
    // User's state is shared by the whole process, so it is cleared on both sides of a test to
    // keep one box from leaking into the next.
    void TearDown() override { User::ResetClassState(); }

    std::filesystem::path MailboxPath() const
    {
        return std::filesystem::path(FileSystem::Current()->FilePath()) / "sv1_pl_mbox8885_org";
    }
    void WriteMailbox(const Bytes& bytes) const
    {
        // Binary mode matters: a text stream may translate line-end bytes on some platforms and so
        // shift the record.
        std::ofstream out(MailboxPath(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes ReadMailbox() const
    {
        std::ifstream in(MailboxPath(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Has no attachment, since id and count are 0. The texts passed in carry a backslash and an
    // 'n', not a real line break.
    static std::shared_ptr<MailData> Mail(uint32_t id, const std::string& text, std::string limit = "")
    {
        return MailData::Create(id, text, 0, 0, ArticleType::Item, false, "2030-05-01 10:00:00", limit);
    }

    testing::GameFixture game;
};

TEST_F(MailDataTest, TextSplitsAtTheTwoCharacterMarks)
{
    // Three marks make four lines; the last two come back as one body joined by a real line break.
    auto mail = Mail(1, "Bob\\nHello\\nline one\\nline two");
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->Sender(), "Bob");
    EXPECT_EQ(mail->Subject(), "Hello");
    EXPECT_EQ(mail->Body(), "line one\nline two");
    EXPECT_FALSE(mail->IsDisableReply());

    // With a single line the later keys are never put in the map, so they read as absent rather
    // than empty.
    auto shortMail = Mail(2, "Bob");
    EXPECT_EQ(shortMail->Subject(), std::nullopt);
    EXPECT_EQ(shortMail->Body(), std::nullopt);
}

TEST_F(MailDataTest, ConstructorRulesForSenderDateAndText)
{
    // The leading mark makes the sender line empty. That brings in the notice text and turns
    // replies off although false is passed for disableReply.
    auto notice = MailData::Create(3, std::string("\\nNews\\nBody"), 0, 0, ArticleType::Item, false, "", "");
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->IsDisableReply());
    EXPECT_EQ(notice->Sender(), SystemTextExt::GetText(SystemText::Notice));
    EXPECT_EQ(notice->StrMailData(), "\\nNews\\nBody"); // the stored text stays
    EXPECT_EQ(notice->Date(), "1967-01-11 06:35:00");
    EXPECT_TRUE(notice->IsChanged());
    EXPECT_EQ(notice->ReceiverId(), Account);
    EXPECT_TRUE(notice->IsMyMail());

    EXPECT_EQ(MailData::Create(4, std::nullopt, 0, 0, ArticleType::Item, false, "", ""), nullptr);
}

TEST_F(MailDataTest, LimitsAndAttachments)
{
    auto open = Mail(1, "a\\nb", "");
    // No mark is set on this mail; the past limit alone makes it count as read and excluded from
    // bulk handling.
    auto lapsed = Mail(2, "a\\nb", "2001-01-01 00:00:00");
    auto explicitUnlimited = Mail(3, "a\\nb", "2037-12-31 23:59:59");
    EXPECT_TRUE(open->IsEmptyLimit());
    EXPECT_TRUE(explicitUnlimited->IsEmptyLimit());
    EXPECT_EQ(open->LimitDate(), "2037-12-31 23:59:59");
    EXPECT_FALSE(lapsed->IsEnableLimit());
    EXPECT_TRUE(lapsed->IsReaded());
    EXPECT_TRUE(lapsed->IsDisableBulk());
    EXPECT_FALSE(open->IsReaded());

    struct Case {
        ArticleType kind;
        uint32_t id, count;
        bool gift;
        int32_t gem;
    };
    // The pairs show which number counts for each kind: the item fails on count 0, the weapon
    // passes with it, the skill fails on id 0. The last case shows that Gem() still reports -1
    // where IsGift() says no.
    for (const Case& c : {Case{ArticleType::Item, 5, 0, false, 0}, Case{ArticleType::Item, 5, 2, true, 0},
                          Case{ArticleType::Weapon, 5, 0, true, 0}, Case{ArticleType::Skill, 0, 3, false, 0},
                          Case{ArticleType::Money, 0, 30, true, 30}, Case{ArticleType::Money, 0, 0xFFFFFFFFu, false, -1}}) {
        auto mail = MailData::Create(9, std::string("x"), c.id, c.count, c.kind, false, "", "");
        EXPECT_EQ(mail->IsGift(), c.gift) << static_cast<int>(c.kind) << " " << c.id << " " << c.count;
        EXPECT_EQ(mail->Gem(), c.gem);
    }
}

TEST_F(MailDataTest, RecordBytesFollowTheLayout)
{
    // Four different bytes in the id make a wrong byte order visible.
    auto mail = MailData::Create(0x01020304, std::string("Bob\\nHi"), 4700, 5, ArticleType::Weapon, true,
                                 "2030-05-01 10:00:00", "");
    mail->SetReaded();
    const Bytes written = CaptureWrite([&] { mail->Save8885(); });
    EXPECT_EQ(written, Record(0x01020304, 4700, 5, 1, true, true, "Bob\\nHi", "2030-05-01 10:00:00", "", Account));
    EXPECT_FALSE(mail->IsChanged());
}

TEST_F(MailDataTest, TextOfMaximumLengthRoundTrips)
{
    // One letter, the two-character mark and 252 more make 255, the largest length a single byte
    // can hold.
    const std::string text = "S\\n" + std::string(252, 'x');
    ASSERT_EQ(text.size(), 255u);
    auto mail = Mail(7, text);
    const Bytes written = CaptureWrite([&] { mail->Save8885(); });
    // Load8885 takes no source of its own and reads what SaveManager has open, so the bytes are
    // opened before it and disposed of after it.
    SaveManagerTestAccess::OpenRead(written);
    auto loaded = MailData::Load8885();
    EXPECT_TRUE(SaveManager::Dispose());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->StrMailData(), text);
    EXPECT_EQ(loaded->MessageId(), 7u);
}

TEST_F(MailDataTest, LoadSkipsAnotherAccountsRecordAndReturnsTheHeader)
{
    Bytes file;
    // The count covers all three records, and LoadMail returns it as it stands although the box
    // ends up with two. The refused record sits in the middle, so mail 7 comes out right only if
    // that record was read to its end.
    PutU32(file, 3);
    for (const Bytes& record : {Record(9, 0, 0, 0, false, false, "a\\nb", "2030-01-01 00:00:00", "", Account),
                                Record(8, 0, 0, 0, false, false, "a\\nb", "2030-01-01 00:00:00", "", Account + 1),
                                Record(7, 0, 0, 0, true, false, "a\\nb", "2030-01-01 00:00:00", "", Account)}) {
        file.insert(file.end(), record.begin(), record.end());
    }
    WriteMailbox(file);
    EXPECT_EQ(User::LoadMail(), 3);
    ASSERT_TRUE(User::Mail());
    ASSERT_EQ(User::Mail()->size(), 2u);
    EXPECT_EQ(User::Mail()->at(0)->MessageId(), 9u);
    EXPECT_EQ(User::Mail()->at(1)->MessageId(), 7u);
    EXPECT_TRUE(User::Mail()->at(1)->ReadedFlag());
}

// Damaged files: a count that the bytes left cannot hold, a text of length 0, a given-gift count
// past the end. Each is refused whole with a warning, the file is left as it was, and the gifts the
// game already knows as given stay known.
TEST_F(MailDataTest, ADamagedFileIsRefusedAndLeftAsItIs)
{
    const Bytes good = Record(9, 0, 0, 0, false, false, "a\\nb", "2030-01-01 00:00:00", "", Account);
    // The input that once spun the reader for seconds: 257 records announced in 41 bytes.
    const std::string text = "hello\x13" "2020-0";
    Bytes spinning{0x01, 0x01, 0x00, 0x00, 0x44, 0x11, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                   0x00, 0x00, 0x00, 0x05, 0x01, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00};
    // The text literal is written in two pieces because a hex escape takes in every hex digit
    // after it, so \x13 followed directly by 2020 would be one escape.
    spinning.insert(spinning.end(), text.begin(), text.end());
    spinning.insert(spinning.end(), {0x00, 0x00, '1'});
    ASSERT_EQ(spinning.size(), 41u);
    Bytes emptyText;
    PutU32(emptyText, 2);
    emptyText.insert(emptyText.end(), good.begin(), good.end());
    Bytes cut = Record(8, 0, 0, 0, false, false, "a\\nb", "2030-01-01 00:00:00", "", Account);
    // Four numbers take bytes 0 to 15, the two flags 16 and 17, the text's presence byte is 18 and
    // its length 19. The presence byte still says that a text follows.
    cut[19] = 0; // the text's length byte
    emptyText.insert(emptyText.end(), cut.begin(), cut.end());
    Bytes givenPastTheEnd;
    PutU32(givenPastTheEnd, 1);
    givenPastTheEnd.insert(givenPastTheEnd.end(), good.begin(), good.end());
    // Announces 1000 given ids, but only one follows.
    PutU32(givenPastTheEnd, 1000);
    PutU32(givenPastTheEnd, 9);

    for (const auto& [name, file] : {std::pair{"count of 257 in 41 bytes", spinning}, std::pair{"text of length 0", emptyText},
                                     std::pair{"given ids past the end", givenPastTheEnd}}) {
        SCOPED_TRACE(name);
        // The reset drops what the previous pass left, so it has to come before gift 77 is marked
        // as given. None of the files names 77, so it can only stay known if a refused load leaves
        // the given ids alone.
        User::ResetUserData();
        User::SetGiftGiven(77);
        WriteMailbox(file);
        // Taken after the test's own write and before the load: rewriting the same bytes would
        // pass the content check, but the time would change.
        const auto written = std::filesystem::last_write_time(MailboxPath());
        // The capture has to exist before LoadMail runs, or the warning would be missed.
        engine::Debug::Capture log;
        EXPECT_EQ(User::LoadMail(), 0);
        ASSERT_TRUE(User::Mail());
        EXPECT_TRUE(User::Mail()->empty());
        EXPECT_TRUE(log.Contains(engine::Debug::Level::Warning, "\"pl_mbox8885\" is damaged"));
        EXPECT_EQ(ReadMailbox(), file);
        EXPECT_EQ(std::filesystem::last_write_time(MailboxPath()), written);
        EXPECT_TRUE(User::IsGiftGiven(77));
        // Id 9 is the one entry present behind the count of 1000, so this fails if a half-read
        // list is taken over.
        EXPECT_FALSE(User::IsGiftGiven(9));
    }
}

// The ids of gifts given but not yet confirmed survive every save and load of the box.
TEST_F(MailDataTest, GivenGiftIdsSurviveThreeSaveAndLoadRounds)
{
    User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::vector{Mail(5, "a\\nb"), Mail(4, "a\\nc")}));
    User::SetGiftGiven(5);
    // No mail in the box has id 12, which shows that given ids are stored on their own and not as
    // a mark on a mail.
    User::SetGiftGiven(12);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(User::SaveMail(false));
        User::ResetUserData();
        // Makes sure the reset really forgot the id; otherwise the checks after the load could
        // pass on what was still in memory.
        ASSERT_FALSE(User::IsGiftGiven(5));
        EXPECT_EQ(User::LoadMail(), 2);
        EXPECT_EQ(User::Mail()->size(), 2u);
        EXPECT_TRUE(User::IsGiftGiven(5));
        EXPECT_TRUE(User::IsGiftGiven(12));
    }
}

TEST_F(MailDataTest, AnEmptyBoxIsFourZeroBytesAndLoadsEmpty)
{
    auto mail = Mail(5, "a\\nb");
    // A mail marked as deleted is left out of the save, so just the record count of 0 remains, and
    // with no given ids nothing follows it.
    mail->SetDelete();
    User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::vector{mail}));
    ASSERT_TRUE(User::SaveMail(false));
    EXPECT_EQ(ReadMailbox(), (Bytes{0, 0, 0, 0}));
    // Dropping the box first means the empty list checked below comes from the load.
    User::SetMail(nullptr);
    EXPECT_EQ(User::LoadMail(), 0);
    ASSERT_TRUE(User::Mail());
    EXPECT_TRUE(User::Mail()->empty());
}

TEST_F(MailDataTest, SaveWritesNewestFirstAndLoadsBack)
{
    // The ids 3, 11, 5 are in neither rising nor falling order, so 11, 5, 3 after the load proves
    // the sort.
    auto list = std::make_shared<std::vector<std::shared_ptr<MailData>>>(
        std::vector{Mail(3, "a\\nthree"), Mail(11, "a\\neleven"), Mail(5, "a\\nfive")});
    User::SetMail(list);
    ASSERT_TRUE(User::SaveMail(false));
    EXPECT_FALSE(User::isChangeMail());
    User::SetMail(nullptr);
    EXPECT_EQ(User::LoadMail(), 3);
    std::vector<uint32_t> ids;
    for (const auto& mail : *User::Mail()) {
        ids.push_back(mail->MessageId());
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{11, 5, 3}));
    // The result is the id at the end of the sorted list, here the lowest, not the highest.
    EXPECT_EQ(User::FindLastMailID(), 3u);
}

TEST_F(MailDataTest, EarlierMailboxIsTakenOverAndRemovedByTheNextSave)
{
    auto mine = Mail(4, "a\\nmine");
    auto other = Mail(6, "a\\nother");
    engine::SerialObject otherObject = other->GetObjectData();
    // Create stamps the current account on both mails, so the foreign receiver has to be written
    // into the serialized object.
    otherObject.members.insert_or_assign("receiverId", engine::SerialValue(Account + 1));
    ASSERT_TRUE(FileSystem::Current()->WriteCryptoObj(
        User::mailFile, engine::SerialValue(engine::SerialValue::List{mine->GetObjectData(), otherObject})));
    // The other account's mail is not counted here, whereas the count returned for the record file
    // includes refused records.
    EXPECT_EQ(User::LoadMail(), 1);
    ASSERT_EQ(User::Mail()->size(), 1u);
    EXPECT_EQ(User::Mail()->front()->MessageId(), 4u);
    // Loading leaves the earlier file in place; it goes once the box has been saved in the record
    // form.
    ASSERT_TRUE(FileSystem::Current()->IsFileExists(User::mailFile));
    ASSERT_TRUE(User::SaveMail(false));
    EXPECT_FALSE(FileSystem::Current()->IsFileExists(User::mailFile));
    EXPECT_TRUE(std::filesystem::exists(MailboxPath()));
}

TEST_F(MailDataTest, FailedWriteKeepsTheChangedMarks)
{
    auto mail = Mail(5, "a\\nb");
    User::SetMail(std::make_shared<std::vector<std::shared_ptr<MailData>>>(std::vector{mail}));
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directories(MailboxPath());
    EXPECT_FALSE(User::SaveMail(false));
    // The mark must outlast the failure, or the unsaved mail would look stored and a later save
    // could pass it over.
    EXPECT_TRUE(mail->IsChanged());
    // The folder has to go before the retry, which then writes the file and clears the mark.
    std::filesystem::remove_all(MailboxPath());
    EXPECT_TRUE(User::SaveMail(false));
    EXPECT_FALSE(mail->IsChanged());
}

} // namespace
} // namespace kingdom::mail_data_test
