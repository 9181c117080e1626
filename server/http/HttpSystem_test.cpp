// Tests of the request queue against the development server: timing, order, and the retry rule of writing requests.
#include "server/http/HttpSystem.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "platform/net/Network.h"
#include "server/http/HttpRequest.h"
#include "testing/ServerGameFixture.h"

namespace kingdom::http_system_test {
namespace {

using devserver::ScriptAccess;
using devserver::ScriptReply;

// Brings only a script name and its delegates, so the outcome is handled by the base class. The
// ordering tests record in the error delegate alone, so they count on skip.php ending each request
// as a failure.
class PlainRequest : public HttpRequest {
public:
    PlainRequest(std::string file, SuccessDelegate ok = nullptr, ErrorDelegate ng = nullptr)
        : HttpRequest(RequestParams{}, std::move(ok), std::move(ng)), file(std::move(file))
    {
    }
    std::string_view File() const override { return file; }

private:
    std::string file;
};

// A writing request under the retry rule: it keeps its argument and is remade with a lower count.
class WritingRequest : public HttpRequest {
public:
    // The base class is initialised before the members, so the parameter map copies the argument
    // before it is moved into retryArg. Both then hold the same text.
    WritingRequest(std::string argument, int32_t retryCount, ErrorDelegate ng)
        : HttpRequest(RequestParams{{"what", argument}}, nullptr, ng), retryArg(std::move(argument)), retryCount(retryCount)
    {
    }
    std::string_view File() const override { return "premium.php"; }

protected:
    void success() override
    {
        // An empty argument makes the second value passed to retryWriting false, so an error that
        // came after a success would not ask for another write.
        retryArg.clear();
        HttpRequest::success();
    }
    void error() override
    {
        // The remade request takes over the argument and the error callback. When retryWriting
        // returns true this one must return without failWriting, or the caller would hear of a
        // failure while a retry is still under way.
        if (retryWriting(retryCount, !retryArg.empty(), [this](int32_t count) {
                return std::make_shared<WritingRequest>(retryArg, count, ErrorCallback());
            })) {
            return;
        }
        failWriting(static_cast<int32_t>(GameSystem::HttpErrorCode::PremiumFailed));
    }

private:
    std::string retryArg;
    int32_t retryCount;
};

class HttpSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        // The writing request stands for any writing kind: its script always fails.
        fixture.Server().Unregister("premium.php");
    }
    testing::GameFixture& game() { return fixture.Game(); }
    HttpSystem& queue() { return *game().System()->HttpManager(); }
    // Counts what reached the server, not the requests made, so remade requests show up as
    // separate sends. Each comparison adds 1 or 0.
    size_t Sent(std::string_view script)
    {
        size_t n = 0;
        for (const auto& call : fixture.Server().Received()) {
            n += call.script == script;
        }
        return n;
    }
    testing::ServerGameFixture fixture;
};

// Pins the handover frame by frame: the finished head leaves on the next frame with the second
// still idle, and the second goes out on the frame after that.
TEST_F(HttpSystemTest, AnAnswerIsHandledTheRequestLeavesNextFrameAndTheNextStartsAfter)
{
    std::vector<std::string> order;
    auto first = HttpRequest::Make<PlainRequest>("skip.php", nullptr, [&](HttpRequest*) { order.push_back("first"); });
    auto second = HttpRequest::Make<PlainRequest>("skip.php", nullptr, [&](HttpRequest*) { order.push_back("second"); });
    EXPECT_EQ(queue().QueueCount(), 2u);

    // Only the head is ever in flight.
    ASSERT_TRUE(fixture.RunUntil([&] {
        // The check sits in the predicate so that it is repeated through the whole wait. It has to
        // be an EXPECT, since a gtest ASSERT cannot be used in a lambda that returns a value.
        EXPECT_NE(second->Condition(), HttpRequest::ReqCondition::Wait) << "sent before the first was handled";
        return first->IsFinished();
    }));
    // Being finished does not yet take a request out of the queue: it still counts here, and the
    // queue still reports communication.
    EXPECT_EQ(queue().QueueCount(), 2u);
    EXPECT_TRUE(queue().IsCommunication());
    game().RunFrames(1);
    EXPECT_EQ(queue().QueueCount(), 1u);
    EXPECT_EQ(second->Condition(), HttpRequest::ReqCondition::Idle);
    game().RunFrames(1);
    EXPECT_EQ(second->Condition(), HttpRequest::ReqCondition::Wait);
    ASSERT_TRUE(fixture.RunUntil([&] { return !queue().IsCommunication(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

// The inner request is made while the second is already queued, so it has to come third even
// though its maker ran first.
TEST_F(HttpSystemTest, ARequestMadeInAHandlerJoinsTheEndOfTheQueue)
{
    std::vector<std::string> order;
    std::shared_ptr<HttpRequest> inner;
    auto first = HttpRequest::Make<PlainRequest>("skip.php", nullptr, [&](HttpRequest*) {
        order.push_back("first");
        inner = HttpRequest::Make<PlainRequest>("skip.php", nullptr, [&](HttpRequest*) { order.push_back("inner"); });
    });
    auto second = HttpRequest::Make<PlainRequest>("skip.php", nullptr, [&](HttpRequest*) { order.push_back("second"); });
    // The pointer is null until the first handler has run, so it is tested before IsFinished is
    // called.
    ASSERT_TRUE(fixture.RunUntil([&] { return inner && inner->IsFinished(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "inner"}));
}

// The count includes the first send: 10 means one original and nine remakes. The callback is
// handed from one to the next, and only the last one, which gives up, calls it.
TEST_F(HttpSystemTest, AWritingRequestIsSentTenTimesInAllThenGivesUp)
{
    int callbacks = 0;
    HttpRequest::Make<WritingRequest>("ticket", 10, [&](HttpRequest*) { ++callbacks; });
    // Waits for the callback and for an idle queue, because a handler runs while its request is
    // still queued.
    ASSERT_TRUE(fixture.RunUntil([&] { return callbacks > 0 && !queue().IsCommunication(); }));
    EXPECT_EQ(Sent("premium.php"), 10u);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(game().System()->IsHttpFailed(), GameSystem::HttpErrorCode::PremiumFailed);
    EXPECT_EQ(game().System()->MsgAssetBundleFailed(), "Err:501");
}

// The count would allow ten sends, so the single one shows that maintenance ends the retries at
// once.
TEST_F(HttpSystemTest, AWritingRequestIsNotRetriedDuringMaintenance)
{
    fixture.Server().WithState([](devserver::DevServerState& s) { s.serviceMode = "Maintenance"; });
    int callbacks = 0;
    HttpRequest::Make<WritingRequest>("ticket", 10, [&](HttpRequest*) { ++callbacks; });
    ASSERT_TRUE(fixture.RunUntil([&] { return callbacks > 0 && !queue().IsCommunication(); }));
    EXPECT_EQ(Sent("premium.php"), 1u);
    // While maintenance holds no error text is stored.
    EXPECT_FALSE(game().System()->MsgAssetBundleFailed().has_value());
}

TEST_F(HttpSystemTest, AWritingRequestWaitsOfflineWithoutSpendingItsCount)
{
    // Reachability is set through a static call, not through the fixture, so the test has to set
    // it back itself, as it does below.
    engine::Network::SetReachability(engine::NetworkReachability::NotReachable);
    int callbacks = 0;
    HttpRequest::Make<WritingRequest>("ticket", 3, [&](HttpRequest*) { ++callbacks; });
    game().RunFrames(60);
    // After 60 frames the request has neither failed nor been given up: it is held in the network
    // wait, which does not count as communication.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(queue().WaitingForNetworkCount(), 1u);
    EXPECT_FALSE(queue().IsCommunication());

    engine::Network::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(fixture.RunUntil([&] { return callbacks > 0 && !queue().IsCommunication(); }));
    // All three sends still happen, so the time offline took nothing from the count.
    EXPECT_EQ(Sent("premium.php"), 3u);
}

TEST_F(HttpSystemTest, StopDropsWaitingRequestsAndStartTwiceChangesNothing)
{
    queue().StartHttpQueue();
    EXPECT_TRUE(queue().IsEnableHttpQueue());
    // The test keeps its own pointer, so the condition can still be read after the queue has
    // dropped the request. It stays Idle because it was never sent.
    auto request = HttpRequest::Make<PlainRequest>("skip.php");
    queue().StopHttpQueue();
    game().RunFrames(3);
    EXPECT_EQ(queue().QueueCount(), 0u);
    EXPECT_EQ(request->Condition(), HttpRequest::ReqCondition::Idle);
    EXPECT_TRUE(fixture.Server().Received().empty());
}

TEST_F(HttpSystemTest, TheSaveTextLeavesTheParametersOnceSent)
{
    // Built with make_shared instead of Make, so that the parameters can be filled in before
    // Enqueue puts it in the queue.
    auto request = std::make_shared<PlainRequest>("save2.php");
    request->Param()["user_id"] = "1";
    request->Param()["crypt_key"] = "k";
    request->Param()["savedata"] = "big";
    HttpRequest::Enqueue(request);
    ASSERT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
    // The large text is gone from the request, yet the server received it, so it is dropped only
    // after the body has been built. The two identity parameters stay.
    EXPECT_FALSE(request->Param().contains("savedata"));
    EXPECT_TRUE(request->Param().contains("user_id"));
    EXPECT_TRUE(request->Param().contains("crypt_key"));
    const auto received = fixture.Server().Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].params["savedata"], "big");
}

} // namespace
} // namespace kingdom::http_system_test
