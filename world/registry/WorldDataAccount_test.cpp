// Tests of the registry's account: what "ws_account" keeps, the login pairs, the guest test, the accessors and the gift-check dates.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/account/AccountData.h"
#include "server/account/LoginRequest.h"
#include "server/features/BonusRequest.h"
#include "testing/StorageFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::world_data_account_test {
namespace {

const std::string Account = std::string(WorldData::FileNameAccount);

class WorldDataAccountTest : public testing::StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        WorldData::Reset();
    }
    void TearDown() override
    {
        WorldData::Reset();
        StorageFixture::TearDown();
    }
    static RequestParams Pair(const std::string& name, const std::string& pass)
    {
        return {{"user_name", name}, {"user_pass", pass}};
    }
    static bool Save(const std::string& name, const std::string& pass = "pw")
    {
        return WorldData::SaveAccount(name, pass, 5, std::string("nick"), true, std::nullopt);
    }
    static void FillGiftDates()
    {
        WorldData::UpdateGiftCheckDate(BonusRequest::GiftMode::MonthlyCheck);
        WorldData::UpdateGiftCheckDate(BonusRequest::GiftMode::OfflineCheck);
        ASSERT_TRUE(WorldData::CacheDateGiftCheck());
        ASSERT_EQ(WorldData::CacheDateGiftCheck()->size(), 2u);
    }
};

TEST_F(WorldDataAccountTest, AGuestNameHasSixCharactersBeginningWithGuest)
{
    EXPECT_FALSE(WorldData::IsGuestAccount()) << "no account";
    struct Case {
        std::string name;
        bool guest;
    };
    const std::vector<Case> cases = {
        {"Guest", false},          {"Guest1", true},     {"Guest\xC3\x85", true}, // "GuestÅ": 6 characters, 7 bytes
        {"guest1", false},         {"Gues1t", false},    {"GuestGuest", true},
        {"\xC3\x85Guest", false},  {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Save(c.name));
        EXPECT_EQ(WorldData::IsGuestAccount(), c.guest);
    }
}

TEST_F(WorldDataAccountTest, OnlyNameAndPasswordOutliveARestart)
{
    ASSERT_TRUE(Save("alice", "secret"));
    ASSERT_TRUE(WorldData::SaveAccount(7, std::string("key7")));
    EXPECT_EQ(WorldData::MyAccountID(), 7u);
    EXPECT_EQ(WorldData::MyNickname(), "nick");
    EXPECT_TRUE(WorldData::IsAccountStaff());
    EXPECT_EQ(WorldData::GetAccountPair(), (RequestParams{{"user_id", "7"}, {"crypt_key", "key7"}}));
    EXPECT_EQ(WorldData::LoadLocalAccount(), (RequestParams{{"user_id", "7"}, {"crypt_key", "key7"}}))
        << "a held account is not read again";

    WorldData::Reset();
    Restart();
    EXPECT_EQ(WorldData::Account(), nullptr);
    EXPECT_EQ(WorldData::LoadLocalAccount(), Pair("alice", "secret"));
    EXPECT_EQ(WorldData::MyAccountName(), "alice");
    EXPECT_EQ(WorldData::MyAccountPass(), "secret");
    EXPECT_EQ(WorldData::MyAccountID(), 0u);
    EXPECT_EQ(WorldData::MyNickname(), "");
    EXPECT_FALSE(WorldData::IsAccountStaff());
    EXPECT_EQ(WorldData::GetAccountPair(), Pair("alice", "secret"));
}

TEST_F(WorldDataAccountTest, WithoutAnAccountTheAccessorsGiveNothing)
{
    EXPECT_EQ(WorldData::LoadLocalAccount(), std::nullopt) << "no file";
    EXPECT_EQ(WorldData::MyAccountName(), std::nullopt);
    EXPECT_EQ(WorldData::MyAccountPass(), std::nullopt);
    EXPECT_EQ(WorldData::MyNickname(), std::nullopt);
    EXPECT_EQ(WorldData::MyLobiName(), std::nullopt);
    EXPECT_EQ(WorldData::LobiEncryptedExternalId(), std::nullopt);
    EXPECT_EQ(WorldData::LobiEncryptIv(), std::nullopt);
    EXPECT_EQ(WorldData::GetAccountPair(), std::nullopt);
    EXPECT_EQ(WorldData::MyAccountID(), 0u);
    EXPECT_FALSE(WorldData::IsAccountStaff());
    EXPECT_FALSE(WorldData::SaveAccount(7, std::string("key")));
    EXPECT_FALSE(WorldData::DecSkipCount(1));
    EXPECT_FALSE(WorldData::AddSkipCount(1));
    WorldData::UpdateNickname(std::string("nick"));
    EXPECT_EQ(WorldData::Account(), nullptr);

    // A rename needs an account: nothing is written.
    EXPECT_FALSE(WorldData::ChangeAccount("bob", "pw"));
    EXPECT_FALSE(Exists(Account));

    // An unreadable file is no account either.
    WriteRaw(Account, "not an object");
    EXPECT_EQ(WorldData::LoadLocalAccount(), std::nullopt);
    EXPECT_EQ(WorldData::Account(), nullptr);
}

TEST_F(WorldDataAccountTest, TheLoginKeyNeedsAnAccountANumberAndAKeyAndIsNotWritten)
{
    ASSERT_TRUE(Save("carol"));
    const std::optional<std::string> stored = ReadRaw(Account);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(WorldData::SaveAccount(0, std::string("key")));
    EXPECT_FALSE(WorldData::SaveAccount(9, std::string()));
    EXPECT_FALSE(WorldData::SaveAccount(9, std::nullopt));
    EXPECT_EQ(WorldData::GetAccountPair(), Pair("carol", "pw"));
    EXPECT_TRUE(WorldData::SaveAccount(9, std::string("key9")));
    EXPECT_EQ(WorldData::MyAccountID(), 9u);
    EXPECT_EQ(WorldData::Account()->OneTimePass(), "key9");
    EXPECT_EQ(ReadRaw(Account), stored);
    // The outside service's fields live only in memory and start empty.
    EXPECT_EQ(WorldData::MyLobiName(), "");
    EXPECT_EQ(WorldData::LobiEncryptedExternalId(), "");
    EXPECT_EQ(WorldData::LobiEncryptIv(), "");
}

TEST_F(WorldDataAccountTest, TheGuestPairLeavesTheHeldAccountAndItsFileAlone)
{
    ASSERT_TRUE(Save("dave"));
    const std::shared_ptr<AccountData> held = WorldData::Account();
    const std::optional<std::string> stored = ReadRaw(Account);
    EXPECT_EQ(WorldData::LoadGuestAccount(), Pair("anonymous", LoginRequest::AnonymousPass()));
    EXPECT_EQ(WorldData::Account(), held);
    EXPECT_EQ(WorldData::MyAccountName(), "dave");
    EXPECT_EQ(ReadRaw(Account), stored);
}

TEST_F(WorldDataAccountTest, ARenameRewritesTheFileAndReportsTheWrite)
{
    ASSERT_TRUE(Save("erin"));
    EXPECT_TRUE(WorldData::ChangeAccount("frank", "new"));
    WorldData::Reset();
    EXPECT_EQ(WorldData::LoadLocalAccount(), Pair("frank", "new"));

    // Without the file store the write fails, and the rename says so.
    StopFileSystem();
    EXPECT_FALSE(WorldData::ChangeAccount("gina", "other"));
    EXPECT_EQ(WorldData::MyAccountName(), "gina");
    EXPECT_FALSE(Save("hank"));
}

TEST_F(WorldDataAccountTest, EveryChangeOfAccountDropsTheGiftCheckDates)
{
    ASSERT_TRUE(Save("ivan"));
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"LoadLocalAccount", [] { WorldData::LoadLocalAccount(); }},
        {"LoadGuestAccount", [] { WorldData::LoadGuestAccount(); }},
        {"SaveAccount", [] { Save("judy"); }},
        {"ResetDateGiftCheck", [] { WorldData::ResetDateGiftCheck(); }},
        {"CacheClear", [] { WorldData::CacheClear(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        FillGiftDates();
        change();
        EXPECT_EQ(WorldData::CacheDateGiftCheck(), std::nullopt);
    }
    // The last one also forgot the account; its file stays for the next start.
    EXPECT_EQ(WorldData::Account(), nullptr);
    EXPECT_EQ(WorldData::LoadLocalAccount(), Pair("judy", "pw"));
}

TEST_F(WorldDataAccountTest, TheNicknameAndTheSkipCounterGoToTheAccount)
{
    ASSERT_TRUE(WorldData::SaveAccount("kate", "pw", 0, std::nullopt, false, std::string("2026-01-02 03:04:05")));
    EXPECT_EQ(WorldData::MyNickname(), "");
    WorldData::SetMyNickname(std::string("Kat"));
    EXPECT_EQ(WorldData::MyNickname(), "Kat");
    WorldData::UpdateNickname(std::nullopt);
    EXPECT_EQ(WorldData::MyNickname(), "");

    EXPECT_FALSE(WorldData::DecSkipCount(1)) << "none left";
    EXPECT_TRUE(WorldData::AddSkipCount(3));
    EXPECT_EQ(WorldData::Account()->CurLeftSkip(), 3);
    EXPECT_TRUE(WorldData::DecSkipCount(1));
    EXPECT_EQ(WorldData::Account()->CurLeftSkip(), 2);
}

} // namespace
} // namespace kingdom::world_data_account_test
