// Tests of the account requests against the development server: guest login, create, typed login, rename, remove, logout.
#include "server/account/LoginRequest.h"

#include <gtest/gtest.h>

#include "core/system/AppSettings.h"
#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "platform/engine/PlayerPrefs.h"
#include "server/account/AccRemoveRequest.h"
#include "server/account/AccRenameRequest.h"
#include "server/account/CreateRequest.h"
#include "server/account/LogoutRequest.h"
#include "server/account/TovikGem.h"
#include "server/account/AccountData.h"
#include "server/http/HttpSystem.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::login_request_test {
namespace {

// Runs the account requests end to end: each test starts a game against a development server and
// compares the request's result code, the server's accounts and what the client kept in WorldData,
// the preferences and the HTTP queue. Requests finish asynchronously, so a test calls Finish
// before it reads a result. Accounts shows the server's side and LastParams shows what was really
// sent. Steps inside a test build on each other, because the session and the login key carry over
// from one request to the next.
class AccountRequestTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a started
    // server and title screen.
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.WaitTitleStarted());
    }
    template <class T>
    void Finish(const std::shared_ptr<T>& request)
    {
        // A failed ASSERT returns only from this helper and not from the calling test, so callers
        // check ResultCode themselves.
        ASSERT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
    }
    HttpSystem& queue() { return *fixture.Game().System()->HttpManager(); }
    std::vector<devserver::DevAccount> Accounts()
    {
        // The lambda returns by value, so the result is a snapshot that does not follow later
        // requests.
        return fixture.Server().WithState([](devserver::DevServerState& s) { return s.Accounts(); });
    }
    engine::JsonValue LastParams(std::string_view script)
    {
        // The loop goes through the whole log without stopping, so the latest call of the script
        // wins. A script that was not called gives a null value, which contains no keys.
        engine::JsonValue found;
        for (const auto& call : fixture.Server().Received()) {
            if (call.script == script) {
                found = call.params;
            }
        }
        return found;
    }
    testing::ServerGameFixture fixture;
};

// A first start logs in as the guest; the server makes an account whose pair the game then uses.
TEST_F(AccountRequestTest, GuestLoginThenCreateThenTypedLoginThenRenameAndRemove)
{
    const RequestParams guest{{"user_name", std::string(LoginRequest::AnonymousName)},
                              {"user_pass", LoginRequest::AnonymousPass()}};
    EXPECT_EQ(LoginRequest::AnonymousPass(), AppSettings::GuestPassword());
    int ok = 0;
    auto login = HttpRequest::Make<LoginRequest>(guest, [&](HttpRequest*) { ++ok; }, nullptr);
    Finish(login);
    ASSERT_EQ(login->ResultCode(), "Done.") << login->ErrorMessage().value_or("");
    EXPECT_EQ(ok, 1);
    engine::JsonValue sent = LastParams("login.php");
    EXPECT_EQ(sent["user_name"], "anonymous");
    // makeParam reads the device balance while the request is being built, before this login's
    // answer can set one.
    EXPECT_EQ(sent["local_gem"], "0");
    EXPECT_TRUE(sent.contains("user_uniq"));
    EXPECT_FALSE(sent.contains("user_id")); // the login carries no user info pair
    ASSERT_EQ(Accounts().size(), 1u);
    const devserver::DevAccount generated = Accounts()[0];
    // The queue must now hold the generated account's number and key, since later requests in this
    // test act for the logged-in user.
    EXPECT_EQ(queue().UserNumberOnServer(), std::to_string(generated.id));
    EXPECT_EQ(queue().CryptKeyOnServer(), generated.cryptKey);
    EXPECT_EQ(engine::PlayerPrefs::GetString("login_key"), generated.loginKey);
    EXPECT_TRUE(TovikGem::IsReady());

    auto create = HttpRequest::Make<CreateRequest>("alice", "secret", nullptr, nullptr);
    Finish(create);
    ASSERT_EQ(create->ResultCode(), "Done.");
    // The generated guest account stays beside the created one: 1 + 1 = 2.
    EXPECT_EQ(Accounts().size(), 2u);

    // A typed login waits with its account until the screen flushes it.
    const std::string storedKey = engine::PlayerPrefs::GetString("login_key");
    // The key is read before the typed login, because that login's answer can replace the
    // preference; the check further down needs the key as it was when the request was built.
    EXPECT_FALSE(storedKey.empty());
    auto typed = HttpRequest::Make<LoginRequest>("alice", "secret", nullptr, nullptr);
    Finish(typed);
    ASSERT_EQ(typed->ResultCode(), "Done.");
    EXPECT_TRUE(typed->IsPanel());
    EXPECT_TRUE(typed->EnableSaveAccount());
    // The flush clears the waiting flag, which is how the test sees that the account was handed
    // over.
    typed->FlushSaveAccountCache();
    EXPECT_FALSE(typed->EnableSaveAccount());
    EXPECT_EQ(LastParams("login.php")["login_key"], storedKey); // the stored login key travels

    // Taken before the rename: the request must carry this key, while the queue must hold a
    // different one after the answer.
    const std::string keyBefore = queue().CryptKeyOnServer().value_or("");
    auto rename = HttpRequest::Make<AccRenameRequest>("bob", "hidden", nullptr, nullptr);
    Finish(rename);
    ASSERT_EQ(rename->ResultCode(), "Done.");
    EXPECT_NE(queue().CryptKeyOnServer().value_or(""), keyBefore); // the answer rolled the key
    EXPECT_EQ(LastParams("rename.php")["crypt_key"], keyBefore);

    // The rename replaced both name and password, so the former pair must no longer log in.
    auto wrong = HttpRequest::Make<LoginRequest>("alice", "secret", nullptr, nullptr);
    Finish(wrong);
    EXPECT_EQ(wrong->ResultCode(), "Err:102");

    auto relog = HttpRequest::Make<LoginRequest>("bob", "hidden", nullptr, nullptr);
    Finish(relog);
    ASSERT_EQ(relog->ResultCode(), "Done.");
    // The number comes from the login just made, so it belongs to the renamed account. The "0"
    // fallback gives stoul digits to parse when no number is held.
    const uint32_t bob = static_cast<uint32_t>(std::stoul(queue().UserNumberOnServer().value_or("0")));
    auto remove = HttpRequest::Make<AccRemoveRequest>(bob, "bob", "hidden", nullptr, nullptr);
    Finish(remove);
    ASSERT_EQ(remove->ResultCode(), "Done.");
    // Of the two accounts the created one, since renamed, is gone and the guest's generated one
    // remains.
    EXPECT_EQ(Accounts().size(), 1u);
    EXPECT_EQ(LastParams("rem0ve.php")["del_uid"], std::to_string(bob));
}

// The title screen's path: no stored account, so the guest logs in and the generated account is
// stored; a create replaces it; a later start logs in with the account read back from its file.
TEST_F(AccountRequestTest, TheStoredAccountFollowsGuestLoginAndCreateAndServesTheNextLogin)
{
    // Before the first login there is neither a file nor an account in memory, so the getters must
    // give their empty values instead of failing.
    EXPECT_EQ(WorldData::LoadLocalAccount(), std::nullopt);
    EXPECT_EQ(WorldData::MyAccountName(), std::nullopt);
    EXPECT_EQ(WorldData::MyAccountNumber(), 0u);
    EXPECT_EQ(WorldData::GetLeftSkipCount(), 0);
    const RequestParams guest = WorldData::LoadGuestAccount();
    EXPECT_EQ(guest, (RequestParams{{"user_name", "anonymous"}, {"user_pass", LoginRequest::AnonymousPass()}}));
    EXPECT_EQ(WorldData::Account(), nullptr); // the guest is not kept

    // No callbacks are passed: a title-screen login stores its account inside success(), without a
    // flush.
    auto login = HttpRequest::Make<LoginRequest>(guest, nullptr, nullptr);
    Finish(login);
    ASSERT_EQ(login->ResultCode(), "Done.") << login->ErrorMessage().value_or("");
    ASSERT_EQ(Accounts().size(), 1u);
    const devserver::DevAccount generated = Accounts()[0];
    // Checked with ASSERT because the lines below dereference the pointer.
    ASSERT_NE(WorldData::Account(), nullptr);
    EXPECT_EQ(WorldData::MyAccountName(), generated.name);
    EXPECT_TRUE(WorldData::IsGuestAccount()) << "the generated name " << generated.name << " is a guest's";
    EXPECT_EQ(WorldData::Account()->UserPass(), generated.pass);
    EXPECT_EQ(WorldData::MyAccountNumber(), generated.id);
    // The count travels as text in "skip_count", is parsed by applyCommonAnswer and reaches
    // WorldData through saveAccount.
    EXPECT_EQ(WorldData::GetLeftSkipCount(), generated.skipCount);

    auto create = HttpRequest::Make<CreateRequest>("grace", "secret", nullptr, nullptr);
    Finish(create);
    ASSERT_EQ(create->ResultCode(), "Done.");
    EXPECT_EQ(WorldData::MyAccountName(), "grace");
    EXPECT_FALSE(WorldData::IsGuestAccount());

    // A new start: the account comes back from "ws_account".
    WorldData::Reset();
    // Reset empties the memory but not the file, so the account is gone here and found again by
    // the load that follows.
    EXPECT_EQ(WorldData::Account(), nullptr);
    const std::optional<RequestParams> stored = WorldData::LoadLocalAccount();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, (RequestParams{{"user_name", "grace"}, {"user_pass", "secret"}}));
    // The loaded pair goes in unchanged, through the same constructor that took the guest's
    // parameters.
    auto relog = HttpRequest::Make<LoginRequest>(*stored, nullptr, nullptr);
    Finish(relog);
    ASSERT_EQ(relog->ResultCode(), "Done.");
    EXPECT_EQ(LastParams("login.php")["user_name"], "grace");
    EXPECT_EQ(WorldData::MyAccountName(), "grace");
    // Logging in with a stored account creates none: there are still the generated one and the
    // created one.
    EXPECT_EQ(Accounts().size(), 2u);

    // A rename rewrites the stored file.
    WorldData::ChangeAccount("heidi", "other");
    // The account was changed on the device without a request; the reset makes the next read come
    // from the file.
    WorldData::Reset();
    EXPECT_EQ(WorldData::LoadLocalAccount(), (RequestParams{{"user_name", "heidi"}, {"user_pass", "other"}}));
}

TEST_F(AccountRequestTest, TheBoostDatesOfAnAnswerAreKeptAndTheZeroDateMeansNone)
{
    WorldData::InitBoostCom(std::string("2026-03-04 05:06:07"));
    ASSERT_TRUE(WorldData::BoostLimitDate().has_value());
    EXPECT_EQ(GameSystem::Date2String(*WorldData::BoostLimitDate()), "2026-03-04 05:06:07");
    // Four forms of no date: an absent value, an empty text, the zero date and a text that is not
    // a date.
    for (const std::optional<std::string>& none :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("0000-00-00 00:00:00"),
          std::optional<std::string>("garbage")}) {
        // A real date is set in each round, so the empty result proves that the second call
        // cleared it.
        WorldData::UpdateBoostCom(std::string("2026-03-04 05:06:07"));
        WorldData::UpdateBoostCom(none);
        EXPECT_EQ(WorldData::BoostUpdateDate(), std::nullopt) << none.value_or("null");
    }
    WorldData::Reset();
    EXPECT_EQ(WorldData::BoostLimitDate(), std::nullopt);
}

TEST_F(AccountRequestTest, TheBoostRunsUntilItsEndAndCountsAtMostAnHour)
{
    // One clock reading serves as the base for the dates below, which are offsets from it in
    // seconds.
    const DateTime now = fixture.Game().System()->GetNowDateTime();
    EXPECT_FALSE(WorldData::IsBoost()) << "no boost date";
    WorldData::InitBoostCom(GameSystem::Date2String(now.AddSeconds(1800)));
    // The rest is counted in hours: 1800 s / 3600 = 0.5. The tolerance of 0.01 hours, or 36 s,
    // absorbs the time that passes after the clock was read.
    EXPECT_NEAR(WorldData::LeftBoost(), 0.5f, 0.01f);
    EXPECT_TRUE(WorldData::IsBoost());
    // Five hours lie ahead, yet the result must be 1.0.
    WorldData::InitBoostCom(GameSystem::Date2String(now.AddSeconds(5 * 3600)));
    EXPECT_FLOAT_EQ(WorldData::LeftBoost(), 1.0f) << "capped at an hour";
    // An end ten seconds in the past means the boost is over, although a date is still set.
    WorldData::InitBoostCom(GameSystem::Date2String(now.AddSeconds(-10)));
    EXPECT_FALSE(WorldData::IsBoost());
    WorldData::InitBoostCom(std::string("0000-00-00 00:00:00"));
    EXPECT_FALSE(WorldData::IsBoost());
}

TEST_F(AccountRequestTest, LogoutEndsTheSessionAndAnOldKeyIsRefused)
{
    auto create = HttpRequest::Make<CreateRequest>("carol", "pw", nullptr, nullptr);
    Finish(create);
    ASSERT_EQ(create->ResultCode(), "Done.");
    auto logout = HttpRequest::Make<LogoutRequest>(nullptr, nullptr);
    Finish(logout);
    EXPECT_EQ(logout->ResultCode(), "Done.");
    // The rename serves as a probe: it needs a session, so after the logout the server must answer
    // it with an error code.
    auto rename = HttpRequest::Make<AccRenameRequest>("dave", "pw", nullptr, nullptr);
    Finish(rename);
    EXPECT_EQ(rename->ResultCode(), "Err:101");
}

TEST_F(AccountRequestTest, ANameInUseCannotBeCreated)
{
    auto first = HttpRequest::Make<CreateRequest>("erin", "pw", nullptr, nullptr);
    auto second = HttpRequest::Make<CreateRequest>("erin", "other", nullptr, nullptr);
    // Both requests are made before either has finished. Waiting for the second alone is enough as
    // long as the queue serves them in order, which the check of the first one's result relies on.
    Finish(second);
    EXPECT_EQ(first->ResultCode(), "Done.");
    EXPECT_EQ(second->ResultCode(), "Err:103");
}

} // namespace
} // namespace kingdom::login_request_test
