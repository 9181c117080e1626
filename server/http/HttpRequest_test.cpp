// Tests of the request base against the development server over loopback: the body, the answer envelope and its failures.
#include "server/http/HttpRequest.h"

#include <gtest/gtest.h>

#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "platform/net/Network.h"
#include "server/account/AccountData.h"
#include "server/account/SaveSkipRequest.h"
#include "server/http/HttpSystem.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::http_request_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptReply;
using engine::JsonValue;

// A request of any script that counts its handler calls.
class ScriptRequest : public HttpRequest {
public:
    // Both delegates default to null, so tests that only look at the counters pass none.
    ScriptRequest(std::string file, RequestParams params, SuccessDelegate ok = nullptr, ErrorDelegate ng = nullptr)
        : HttpRequest(std::move(params), std::move(ok), std::move(ng)), file(std::move(file))
    {
    }
    std::string_view File() const override { return file; }
    int successes = 0;
    int errors = 0;

protected:
    void success() override
    {
        // Counts first and then runs the base handler, so the counters add to the normal handling
        // instead of replacing it.
        ++successes;
        HttpRequest::success();
    }
    void error() override
    {
        ++errors;
        HttpRequest::error();
    }

private:
    std::string file;
};

// Each test gets its own server and game through the fixture member, so scripts registered and
// server state changed in one test do not reach the next.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // The title has to be up before a test sends anything, since the tests use the game system
        // and its queue at once.
        ASSERT_TRUE(fixture.WaitTitleStarted());
    }

    // Runs one request to its end. Make alone is enough to have the queue process it, so a script
    // answer must be registered before this call.
    std::shared_ptr<ScriptRequest> Send(std::string file, RequestParams params = {})
    {
        auto request = HttpRequest::Make<ScriptRequest>(std::move(file), std::move(params));
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one. After a timeout the caller still gets the request,
        // unfinished.
        EXPECT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
        return request;
    }
    void Answer(std::string script, ScriptReply reply)
    {
        // The reply is captured by value, so it outlives this call and the script gives the same
        // answer however often it is asked.
        fixture.Server().Register(std::move(script), ScriptAccess::Open,
                                  [reply](const devserver::ScriptCall&, devserver::DevServerState&) { return reply; });
    }
    testing::GameFixture& game() { return fixture.Game(); }
    HttpSystem& queue() { return *game().System()->HttpManager(); }

    testing::ServerGameFixture fixture;
};

TEST_F(HttpRequestTest, TheServerReceivesTheParametersInOrderAndTheAnswerIsDecoded)
{
    Answer("echo.php", ScriptReply::Ok({{"n", 5}, {"flag", true}, {"nested", {{"k", 1}}}, {"user_id", "77"}, {"crypt_key", "K1"}}));
    // The names are deliberately not in alphabetical order: b, a, z would arrive as a, b, z if any
    // step on the way sorted them. The parameter without a value checks that it travels as a JSON
    // null and is not dropped.
    auto request = Send("echo.php", RequestParams{{"b", "2"}, {"a", "1"}, {"z", std::nullopt}});

    const auto received = fixture.Server().Received();
    ASSERT_EQ(received.size(), 1u);
    std::vector<std::string> keys;
    for (auto it = received[0].params.begin(); it != received[0].params.end(); ++it) {
        keys.push_back(it.key());
    }
    // The version entry is not among the parameters passed above; it is added on the way and comes
    // last.
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "z", "$_sys_ver_$"}));
    // Checked first because the next line dereferences the optional.
    ASSERT_TRUE(WorldData::AppVersion().has_value());
    EXPECT_EQ(received[0].params["$_sys_ver_$"], *WorldData::AppVersion());
    EXPECT_EQ(received[0].params["b"], "2");
    EXPECT_TRUE(received[0].params["z"].is_null());
    EXPECT_EQ(received[0].lang, "en");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].customHeader, "VessgardApplication");

    EXPECT_EQ(request->Condition(), HttpRequest::ReqCondition::Done);
    EXPECT_EQ(request->ResultCode(), "Done.");
    EXPECT_EQ(request->successes, 1);
    ASSERT_NE(request->Response(), nullptr);
    // Scalars arrive as texts; the user info pair is taken out of the answer.
    EXPECT_EQ((*request->Response())["n"], "5");
    EXPECT_EQ((*request->Response())["flag"], "true");
    EXPECT_EQ((*request->Response())["nested"]["k"], "1");
    EXPECT_FALSE(request->Response()->contains("user_id"));
    EXPECT_EQ(queue().UserNumberOnServer(), "77");
    EXPECT_EQ(queue().CryptKeyOnServer(), "K1");
    EXPECT_TRUE(game().System()->IsReceivedServerDate());
}

TEST_F(HttpRequestTest, TheSecondRequestCarriesTheCryptKeyOfTheFirstAnswer)
{
    Answer("first.php", ScriptReply::Ok({{"user_id", "5"}, {"crypt_key", "K2"}}));
    Answer("second.php", ScriptReply::Ok());
    // Both requests are created before the first answer exists, so the second one is queued
    // holding the outdated key "old".
    auto first = HttpRequest::Make<ScriptRequest>("first.php", RequestParams{{"user_id", std::nullopt}, {"crypt_key", std::nullopt}});
    auto second = HttpRequest::Make<ScriptRequest>("second.php", RequestParams{{"user_id", "5"}, {"crypt_key", "old"}});
    // Waiting for the second is enough: the queue handles requests in order, so the first has
    // finished by then.
    ASSERT_TRUE(fixture.RunUntil([&] { return second->IsFinished(); }));
    const auto received = fixture.Server().Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].script, "first.php");
    // connectWWW swaps in the queue's current key only when it builds the POST. By then the first
    // answer has set K2, so "old" never reaches the server, while user_id is sent as given.
    EXPECT_EQ(received[1].params["crypt_key"], "K2");
    EXPECT_EQ(received[1].params["user_id"], "5");
}

TEST_F(HttpRequestTest, AnUnacceptedServerStampEndsInMaintenanceAndTheVersionUpScene)
{
    // With this stamp the server's otherwise good answer is refused: the request ends with Err:996
    // and runs the error handler, not the success one.
    fixture.Server().WithState([](devserver::DevServerState& s) { s.serverStamp = "1111111111"; });
    Answer("echo.php", ScriptReply::Ok());
    auto request = Send("echo.php");
    EXPECT_EQ(request->ResultCode(), "Err:996");
    EXPECT_TRUE(request->IsError());
    EXPECT_TRUE(request->IsMaintenance());
    EXPECT_EQ(request->errors, 1);
    EXPECT_EQ(request->successes, 0);
    // The scene change follows some frames after the request has finished, so it is waited for
    // rather than read at once.
    EXPECT_TRUE(fixture.RunUntil([&] { return game().SceneName() == "VersionUP"; }));
}

TEST_F(HttpRequestTest, BrokenAnswersEndInTheirErrorCodes)
{
    // One broken answer and what the request must report for it. An empty optional means that the
    // request must hold no value there, not that the field goes unchecked.
    struct Case {
        const char* script;
        ScriptReply reply;
        const char* code;
        std::optional<std::string> message;
        std::optional<std::string> serverVersion;
    };
    // Err:998 is an object without the server's info part, with 0.0.0 as the version. Err:997 is
    // an answer that is no JSON object: plain text becomes the message, an array leaves none. The
    // last two carry the server's own code, and a text result beside it becomes the message.
    const std::vector<Case> cases = {
        {"noinfo.php", ScriptReply::Raw({{"result", JsonValue::object()}}), "Err:998", std::nullopt, "0.0.0"},
        {"plain.php", ScriptReply::Plain("just text"), "Err:997", "just text", std::nullopt},
        {"notobject.php", ScriptReply::Raw(JsonValue::array({1, 2})), "Err:997", std::nullopt, std::nullopt},
        {"texterror.php", [] { ScriptReply r = ScriptReply::Error("Err:123"); r.result = "refused"; return r; }(),
         "Err:123", "refused", "2610011724"},
        {"servercode.php", ScriptReply::Error("Err:321"), "Err:321", std::nullopt, "2610011724"},
    };
    for (const Case& c : cases) {
        // Names the script in each failure message, as all the cases share the same expectations.
        SCOPED_TRACE(c.script);
        Answer(c.script, c.reply);
        auto request = Send(c.script);
        EXPECT_EQ(request->Condition(), HttpRequest::ReqCondition::Error);
        EXPECT_EQ(request->ResultCode(), c.code);
        EXPECT_EQ(request->ErrorMessage(), c.message);
        EXPECT_EQ(request->ServerVersion(), c.serverVersion);
        EXPECT_EQ(request->errors, 1);
        EXPECT_EQ(request->successes, 0);
    }
}

TEST_F(HttpRequestTest, ATransportErrorEndsWithErr999AndTheTransportText)
{
    // Nothing is registered under this name, so the transfer itself fails. finishWWW passes on the
    // transport's error text, which is where the 404 comes from.
    auto request = Send("not-a-script.php");
    EXPECT_EQ(request->ResultCode(), "Err:999");
    ASSERT_TRUE(request->ErrorMessage());
    EXPECT_NE(request->ErrorMessage()->find("404"), std::string::npos);
    // The request did go out, so it does not count as aborted, unlike one refused while offline,
    // although both end with Err:999.
    EXPECT_FALSE(request->IsAbortCondition());
    EXPECT_EQ(request->errors, 1);
}

TEST_F(HttpRequestTest, ScriptsNotBuiltAnswerWithAnErrorCode)
{
    // A script the server knows but has no handler for still gets a proper answer with a code,
    // whereas an unknown name fails as a 404 in the transport.
    fixture.Server().Unregister("gacha.php");
    auto request = Send("gacha.php");
    EXPECT_EQ(request->ResultCode(), "Err:501");
    EXPECT_TRUE(request->IsError());
}

TEST_F(HttpRequestTest, OfflineEveryRequestEndsNotReachableWithoutBeingSent)
{
    // Set after the start-up, which needs the connection. From here on connectWWW hands each
    // request an empty answer instead of building a transfer.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    auto first = HttpRequest::Make<ScriptRequest>("echo.php", RequestParams{});
    auto second = HttpRequest::Make<ScriptRequest>("kpi.php", RequestParams{});
    // Waits for the queue to empty, which takes in both requests: each one fails at the head and
    // is removed in a later pass.
    ASSERT_TRUE(fixture.RunUntil([&] { return !queue().IsCommunication(); }));
    for (const auto& r : {first, second}) {
        EXPECT_EQ(r->ResultCode(), "Err:999");
        EXPECT_EQ(r->ErrorMessage(), "NotReachable");
        EXPECT_TRUE(r->IsAbortCondition());
        // This holds for kpi.php too: its handlers stay silent once an answer arrives, but an
        // unsent request still reports its error.
        EXPECT_EQ(r->errors, 1);
    }
    EXPECT_TRUE(fixture.Server().Received().empty());
}

TEST_F(HttpRequestTest, UsageEventsEndDoneWhateverTheAnswerAndCallNothing)
{
    // An error code is used on purpose, since a good answer would end as Done in any case.
    Answer("kpi.php", ScriptReply::Error("Err:555"));
    auto request = Send("kpi.php");
    EXPECT_EQ(request->Condition(), HttpRequest::ReqCondition::Done);
    EXPECT_EQ(request->ResultCode(), "Done.");
    // Neither counter can go below zero, so a sum of 0 proves that no handler ran.
    EXPECT_EQ(request->successes + request->errors, 0);
}

TEST_F(HttpRequestTest, ANoDataReportTakesItsUserPairAndARecoveryDeletesTheLocalSave)
{
    // The answer is not JSON as a whole; the user pair sits in an object embedded in the text and
    // has to be picked out of it.
    Answer("recov2.php",
           ScriptReply::Plain("no data\norg[utf8]=response[JSON]={\"result\":{\"user_id\":\"123\",\"crypt_key\":\"KK\"}}\n"));
    FileSystem* files = FileSystem::Current();
    ASSERT_NE(files, nullptr);
    const std::string worldFile = FileSystem::getSaveFolder() + "ws_info";
    const std::vector<uint8_t> bytes = {1, 2, 3};
    // The file must exist beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(files->WriteFile(worldFile, bytes));

    auto request = Send("recov2.php");
    // Taking the pair does not turn the report into a success: it still ends as an undecodable
    // answer.
    EXPECT_EQ(request->ResultCode(), "Err:997");
    EXPECT_EQ(request->errors, 1);
    EXPECT_EQ(queue().UserNumberOnServer(), "123");
    EXPECT_EQ(queue().CryptKeyOnServer(), "KK");
    EXPECT_FALSE(files->IsFileExists(worldFile));
}

TEST_F(HttpRequestTest, AUserIdOfZeroLeavesThePairAndTheKeys)
{
    // Starts from a known pair, so that an overwrite by "0" and "new" would show.
    queue().UpdateUserInfoPair("9", "old");
    Answer("echo.php", ScriptReply::Ok({{"user_id", "0"}, {"crypt_key", "new"}}));
    auto request = Send("echo.php");
    EXPECT_EQ(queue().UserNumberOnServer(), "9");
    EXPECT_EQ(queue().CryptKeyOnServer(), "old");
    // The two entries are removed from the answer only when the pair is taken, so here they stay.
    EXPECT_TRUE(request->Response()->contains("user_id"));
    EXPECT_TRUE(request->Response()->contains("crypt_key"));
}

TEST_F(HttpRequestTest, AMaintenanceNoticeIsStoredAndCallsNoHandler)
{
    Answer("echo.php", ScriptReply::Plain("MAINTENANCE=2030-01-02 03:04:05,http://example.invalid/m\n"));
    // The request finishes even though no handler runs; otherwise this call would time out.
    auto request = Send("echo.php");
    EXPECT_EQ(request->errors + request->successes, 0);
    EXPECT_TRUE(request->IsMaintenance());
    auto notice = FileSystem::Current()->ReadCryptoObj("maintenance", true);
    ASSERT_TRUE(notice);
    const auto* object = notice->Get<std::shared_ptr<engine::SerialObject>>();
    // Get gives a pointer to a shared pointer, so both levels are checked before use.
    ASSERT_TRUE(object && *object);
    EXPECT_EQ((*object)->members.at("end_maintenance").ToString(), "2030-01-02 03:04:05");
    EXPECT_EQ((*object)->members.at("url_maintenance").ToString(), "http://example.invalid/m");
    EXPECT_TRUE(fixture.RunUntil([&] { return game().SceneName() == "Maintenance"; }));
}

TEST_F(HttpRequestTest, AnAnswerOfOnlyACommentWithAPairIsAWarning)
{
    // Once the pair is taken out, the comment is the only entry left in the answer.
    Answer("echo.php", ScriptReply::Ok({{"user_id", "3"}, {"crypt_key", "c"}, {"comment", "be careful"}}));
    auto request = Send("echo.php");
    EXPECT_EQ(request->WarningComment(), "be careful");
    // A warning goes through the error handler although the result code stays "Done."
    EXPECT_EQ(request->errors, 1);
    EXPECT_EQ(request->ResultCode(), "Done.");
}

// The common parameters carry the skip state once after it changed, then only the user info pair.
TEST_F(HttpRequestTest, TheSkipStateTravelsInTheCommonParametersOnceAfterAChange)
{
    Answer("skip.php", ScriptReply::Ok());
    Answer("plain.php", ScriptReply::Ok());
    ASSERT_TRUE(WorldData::SaveAccount("frank", "pw", 10, std::nullopt, false, std::string("2026-01-02 03:04:05")));
    const std::shared_ptr<AccountData> account = WorldData::Account();
    ASSERT_NE(account, nullptr);
    // The account starts with 10 skips, so taking 3 leaves the 7 expected in skip_count below.
    ASSERT_TRUE(account->DecSkipCount(3)); // sends a skip report built on the common parameters
    ASSERT_EQ(account->ReqSaveSkips().size(), 1u);
    const auto report = account->ReqSaveSkips()[0];
    ASSERT_TRUE(fixture.RunUntil([&] { return report->IsFinished(); }));
    // Built only after the report has finished, so the changed skip state has already travelled
    // and only the user pair is left.
    Send("plain.php", WorldData::MakeSkipParam());

    const auto received = fixture.Server().Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].script, "skip.php");
    EXPECT_EQ(received[0].params["skip_count"], "7");
    ASSERT_TRUE(received[0].params.contains("skip_date"));
    EXPECT_EQ(received[0].params["skip_date"].get<std::string>().size(), 19u); // "yyyy-MM-dd HH:mm:ss"
    EXPECT_TRUE(received[0].params.contains("user_id"));
    EXPECT_TRUE(received[0].params.contains("crypt_key"));
    EXPECT_EQ(received[1].script, "plain.php");
    EXPECT_FALSE(received[1].params.contains("skip_count"));
    EXPECT_FALSE(received[1].params.contains("skip_date"));
    EXPECT_TRUE(received[1].params.contains("user_id"));
}

TEST_F(HttpRequestTest, TheServiceModeSetsThePendingFlag)
{
    Answer("echo.php", ScriptReply::Ok());
    EXPECT_TRUE(WorldData::IsPending()); // true at start
    const struct {
        // The flag starts as true, so the first Release shows it being cleared. The second Release
        // follows Pending and shows that it can be cleared again.
        const char* mode;
        bool pending;
    } cases[] = {{"Release", false}, {"Pending", true}, {"Release", false}, {"Something", false}};
    for (const auto& c : cases) {
        fixture.Server().WithState([&](devserver::DevServerState& s) { s.serviceMode = c.mode; });
        Send("echo.php");
        EXPECT_EQ(WorldData::IsPending(), c.pending) << c.mode;
    }
}

TEST_F(HttpRequestTest, ServiceModeAndInfoSwitches)
{
    fixture.Server().WithState([](devserver::DevServerState& s) {
        s.cacheMode = "disable";
        s.serviceMode = "Maintenance";
    });
    // The answer is an error on purpose: the service mode and cache switch are applied even so.
    Answer("echo.php", ScriptReply::Error("Err:400"));
    auto request = Send("echo.php");
    EXPECT_TRUE(request->IsMaintenance());
    EXPECT_EQ(HttpRequest::CacheFlag(), HttpRequest::resCacheFlag::cacheDisable);
    // The cache flag belongs to the class, not to the request, so it would carry over into later
    // tests in the same process.
    HttpRequest::ResetClassState();
}

} // namespace
} // namespace kingdom::http_request_test
