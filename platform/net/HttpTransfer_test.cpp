// Transfers against a loopback server: what a POST carries, answers and error statuses, the
// time-out, offline sends, aborts and the per-frame poller component.
#include "platform/net/HttpTransfer.h"

#include "platform/engine/Debug.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/net/Http.h"
#include "platform/net/HttpPoller.h"
#include "platform/net/Network.h"
#include "testing/LoopbackServer.h"

namespace engine::http_transfer_test {
namespace {

using Clock = std::chrono::steady_clock;

// The sizes are compared first because the three-iterator std::equal reads as many characters from
// b as a holds.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// What a handler saw of one request.
struct Seen {
    // Handlers store plain copies here, so a test can read a request after its httplib object is
    // gone.
    std::string method;
    std::string path;
    // The body as it came over the wire, still percent-encoded; params holds the decoded fields.
    std::string body;
    // A name sent twice appears twice, which lets HeaderCount tell a replaced header from a
    // repeated one.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> params;

    // Counts the entries under a name in any letter case, as HTTP header names are
    // case-insensitive.
    size_t HeaderCount(const std::string& name) const
    {
        size_t n = 0;
        for (const auto& [k, v] : headers) {
            n += SameName(k, name) ? 1 : 0;
        }
        return n;
    }
    // Gives the first match. A missing header and one with an empty value both read as an empty
    // string; HeaderCount tells them apart.
    std::string Header(const std::string& name) const
    {
        for (const auto& [k, v] : headers) {
            if (SameName(k, name)) {
                return v;
            }
        }
        return {};
    }
};

// A loopback port that was free a moment ago and has no listener now.
int ClosedPort()
{
    // The socket is bound but never listens, so after the close a connection to its port is
    // refused rather than left hanging. Returns -1 when any step fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system to pick a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    return port;
}

// A loopback server on a free port with a few fixed routes, stopped at the end of each test.
class HttpTransferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Network::Reset();
        // The routes capture the fixture, so their handlers share its mutex, flag and list with
        // the test thread.
        server.Server().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The prefix shows that the text came from the server and is not the request body
            // handed back by the client.
            res.set_content("answer:" + req.body, "text/plain");
        });
        server.Server().Get("/binary", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The explicit length of 10 (four bytes and six letters) keeps the zero byte from
            // ending the string. The literal is split because the b of "bundle" would otherwise be
            // read as another hex digit of \xff.
            res.set_content(std::string("\x00\x01\xfe\xff" "bundle", 10), "application/octet-stream");
        });
        server.Server().Get("/large", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(std::string(LargeSize, 'x'), "application/octet-stream");
        });
        server.Server().Get("/moved", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The redirect stays on this server, so a client that follows it leaves two records:
            // /moved and then /binary.
            res.set_redirect("/binary");
        });
        const auto status = [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The first capture group holds the digits of the path, so /status/503 is answered
            // with status 503.
            res.status = std::stoi(req.matches[1]);
            res.set_content("status page", "text/plain");
        };
        server.Server().Get("/status/(\\d+)", status);
        // The same handler serves both methods: the error cases post a form, the 204 case uses
        // GET.
        server.Server().Post("/status/(\\d+)", status);
        // Hangs until the test ends (or 10 s pass), so the client's time-out must end the transfer.
        server.Server().Post("/hang", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::unique_lock lock(mutex);
            // Waiting gives up the mutex, so other handlers can record and the test can read the
            // list meanwhile. The flag is tested before sleeping, so a handler that arrives after
            // the release returns at once.
            released.wait_for(lock, std::chrono::seconds(10), [this] { return stopping; });
            res.set_content("late", "text/plain");
        });
        ASSERT_TRUE(server.Start());
    }

    void TearDown() override
    {
        Http::Reset(); // also closes the kept-alive connections, so the server stops at once
        {
            // The flag changes under the mutex, so a handler cannot test it, miss the notification
            // and then sleep on for its full 10 s.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        released.notify_all();
        // Comes after the release, so that no handler is still held in its wait when the server is
        // stopped.
        server.Stop();
        Network::Reset();
    }

    // Runs on the server's threads. The copy is built without the lock, which is held just for the
    // append.
    void Record(const httplib::Request& req)
    {
        Seen s{req.method, req.path, req.body, {}, {}};
        for (const auto& [k, v] : req.headers) {
            s.headers.emplace_back(k, v);
        }
        for (const auto& [k, v] : req.params) {
            s.params.emplace_back(k, v);
        }
        std::lock_guard lock(mutex);
        seen.push_back(std::move(s));
    }
    // Returns a copy, so a test can walk the requests without the lock and without seeing later
    // arrivals.
    std::vector<Seen> SeenRequests()
    {
        std::lock_guard lock(mutex);
        return seen;
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(server.Port()) + path; }

    // Polls as a frame loop would until the transfer is done; false when it is still running after
    // the bound.
    static bool PollUntilDone(const HttpTransfer& t, std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        // The steady clock keeps the bound correct when the system time is changed during a test.
        const auto deadline = Clock::now() + bound;
        // Tests for the end before polling, so a transfer that already failed inside Send returns
        // without a poll. The 1 ms sleep gives the server's threads time to work.
        while (!t.IsDone() && Clock::now() < deadline) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return t.IsDone();
    }

    // 3 * 1024 * 1024 is 3145728 bytes.
    static constexpr size_t LargeSize = 3 * 1024 * 1024;

    // Declared first and therefore destroyed last, so TearDown has to stop it before the members
    // its handlers use go away.
    kingdom::testing::LoopbackServer server;
    // Guards both stopping and seen.
    std::mutex mutex;
    std::condition_variable released;
    // Goes from false to true once; each test gets a new fixture and so starts with false.
    bool stopping = false;
    // In order of arrival at Record.
    std::vector<Seen> seen;
};

// Checks one form post at both ends: the state of the transfer before and after sending, then the
// request as the server saw it.
TEST_F(HttpTransferTest, PostDeliversFieldsAndHeadersInOrder)
{
    HttpForm form;
    form.AddField("acc", "U2FsdGVk+/x==");
    form.AddField("lang", "en");
    auto t = HttpTransfer::Post(Url("/echo"), form);
    // The form's own header first, then the same name again (replacing it) and a custom one.
    EXPECT_TRUE(t->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded"));
    EXPECT_TRUE(t->SetRequestHeader("X-VESSGARD", "VessgardApplication"));
    // Two and not three: setting Content-Type replaced the entry the form had brought, and
    // X-VESSGARD added one.
    ASSERT_EQ(t->RequestHeaders().size(), 2u);
    EXPECT_FALSE(t->IsDone());
    EXPECT_EQ(t->Progress(), 0.0f);

    ASSERT_TRUE(t->Send());
    EXPECT_TRUE(t->IsSent());
    EXPECT_FALSE(t->SetRequestHeader("Late", "1")) << "headers are fixed once sent";
    // Fatal on failure, because the result, code and text below mean nothing while the transfer is
    // running.
    ASSERT_TRUE(PollUntilDone(*t));

    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(t->Error(), "");
    EXPECT_EQ(t->ResponseCode(), 200);
    // In the value, + becomes %2B, / becomes %2F and each = becomes %3D. The = after a field name
    // and the & between fields stay bare, as they separate.
    const std::string body = "acc=U2FsdGVk%2B%2Fx%3D%3D&lang=en";
    EXPECT_EQ(t->Text(), "answer:" + body);
    EXPECT_EQ(t->Progress(), 1.0f);
    EXPECT_EQ(t->UploadProgress(), 1.0f);
    // A finished transfer leaves the running set without any call from its owner.
    EXPECT_EQ(Http::RunningCount(), 0u);

    const auto requests = SeenRequests();
    ASSERT_EQ(requests.size(), 1u);
    const Seen& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    // This raw comparison is what proves the field order.
    EXPECT_EQ(r.body, body);
    EXPECT_EQ(r.HeaderCount("Content-Type"), 1u);
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.Header("X-VESSGARD"), "VessgardApplication");
    // An Expect header would have the client hold the body back for an interim answer, at the cost
    // of an extra wait.
    EXPECT_EQ(r.HeaderCount("Expect"), 0u);
    // The server decodes the fields back to what was given.
    ASSERT_EQ(r.params.size(), 2u);
    EXPECT_EQ(r.params[0], (std::pair<std::string, std::string>{"acc", "U2FsdGVk+/x=="}));
    EXPECT_EQ(r.params[1], (std::pair<std::string, std::string>{"lang", "en"}));
}

// The outcome must be that of the last request in the chain: status 200 and the body of /binary,
// not the redirect's own answer.
TEST_F(HttpTransferTest, GetKeepsBinaryBodiesAndFollowsRedirects)
{
    auto t = HttpTransfer::Get(Url("/moved"));
    EXPECT_TRUE(t->SetRequestHeader("X-Probe", "a b"));
    ASSERT_TRUE(t->Send());
    ASSERT_TRUE(PollUntilDone(*t));
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(t->ResponseCode(), 200);
    const std::vector<uint8_t> expected = {0x00, 0x01, 0xfe, 0xff, 'b', 'u', 'n', 'd', 'l', 'e'};
    EXPECT_EQ(std::vector<uint8_t>(t->Bytes().begin(), t->Bytes().end()), expected);
    // The ten bytes of the final body; nothing from the redirect answer is added to the count.
    EXPECT_EQ(t->DownloadedBytes(), expected.size());

    const auto requests = SeenRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/moved");
    EXPECT_EQ(requests[1].path, "/binary");
    EXPECT_EQ(requests[1].method, "GET");
    // A custom header goes along to the redirect's target and keeps the space inside its value.
    EXPECT_EQ(requests[1].Header("X-Probe"), "a b");
}

// Polls without sleeping, to look at the progress as often as possible while the 3 MiB arrive.
TEST_F(HttpTransferTest, LargeDownloadReportsItsSize)
{
    auto t = HttpTransfer::Get(Url("/large"));
    ASSERT_TRUE(t->Send());
    float lastProgress = 0.0f;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!t->IsDone() && Clock::now() < deadline) {
        Http::Poll();
        // Compared after each poll, so equal values pass and just a step back fails.
        EXPECT_GE(t->Progress(), lastProgress) << "progress never goes back";
        EXPECT_LE(t->Progress(), 1.0f);
        lastProgress = t->Progress();
    }
    ASSERT_TRUE(t->IsDone());
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(t->Text().size(), LargeSize);
    EXPECT_EQ(t->DownloadedBytes(), LargeSize);
    EXPECT_EQ(t->Progress(), 1.0f);
}

// A status of 400 or above ends as ProtocolError, yet the transfer still has a code, an error line
// and a body.
TEST_F(HttpTransferTest, ErrorStatusesAreReportedWithTheirCode)
{
    struct Case {
        int status;
        std::string error;
    };
    // The expected error line is the status code, a space and the standard reason phrase.
    const Case cases[] = {{404, "404 Not Found"}, {500, "500 Internal Server Error"}, {503, "503 Service Unavailable"}};
    for (const Case& c : cases) {
        HttpForm form;
        form.AddField("k", "v");
        // A new transfer for each case, since one that was sent cannot be sent again.
        auto t = HttpTransfer::Post(Url("/status/" + std::to_string(c.status)), form);
        ASSERT_TRUE(t->Send());
        ASSERT_TRUE(PollUntilDone(*t)) << c.status;
        EXPECT_EQ(t->GetResult(), HttpTransfer::Result::ProtocolError) << c.status;
        EXPECT_EQ(t->ResponseCode(), c.status);
        EXPECT_EQ(t->Error(), c.error);
        EXPECT_EQ(t->Text(), "status page") << "the error page's body is kept";
    }
    // A path the server does not know.
    auto t = HttpTransfer::Get(Url("/nowhere"));
    ASSERT_TRUE(t->Send());
    ASSERT_TRUE(PollUntilDone(*t));
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::ProtocolError);
    // No route matches, so this 404 comes from the server library itself and no handler records
    // the request.
    EXPECT_EQ(t->ResponseCode(), 404);
    EXPECT_EQ(t->Error(), "404 Not Found");
    // Statuses below 400 are answers.
    auto ok = HttpTransfer::Get(Url("/status/204"));
    ASSERT_TRUE(ok->Send());
    ASSERT_TRUE(PollUntilDone(*ok));
    EXPECT_EQ(ok->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(ok->ResponseCode(), 204);
    EXPECT_EQ(ok->Error(), "");
}

// The route answers after 10 s at the earliest unless released, so the 0.3 s limit must be what
// ends the transfer.
TEST_F(HttpTransferTest, TimeOutEndsAHungTransfer)
{
    HttpForm form;
    form.AddField("acc", "x");
    auto t = HttpTransfer::Post(Url("/hang"), form);
    EXPECT_EQ(t->Timeout(), HttpTransfer::DefaultTimeoutSeconds);
    t->SetTimeout(0.0f); // ignored
    t->SetTimeout(-1.0f);
    // Zero and negative values leave the former limit of 30 s in place; they do not mean "no
    // limit".
    EXPECT_EQ(t->Timeout(), 30.0f);
    t->SetTimeout(0.3f);
    EXPECT_EQ(t->Timeout(), 0.3f);

    const auto start = Clock::now();
    ASSERT_TRUE(t->Send());
    // The 8 s bound is shorter than the handler's 10 s wait, so a late answer cannot make this
    // pass.
    ASSERT_TRUE(PollUntilDone(*t, std::chrono::seconds(8)));
    const auto elapsed = Clock::now() - start;
    // 10 ms below the 300 ms limit, which leaves room for timer rounding.
    EXPECT_GE(elapsed, std::chrono::milliseconds(290));
    EXPECT_LT(elapsed, std::chrono::seconds(5));
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::TimedOut);
    EXPECT_NE(t->Error().find("timed out"), std::string::npos) << t->Error();
    // No status line arrived, so the code stays 0.
    EXPECT_EQ(t->ResponseCode(), 0);
    EXPECT_EQ(Http::RunningCount(), 0u);
    // The handler records the request before it starts to wait, so the count is 1 even though no
    // answer was sent.
    EXPECT_EQ(SeenRequests().size(), 1u) << "the request did reach the server";
}

// Offline, Send returns false and the transfer is already done, with its result and error set
// before any poll.
TEST_F(HttpTransferTest, UnreachableNetworkFailsAtOnceWithoutSending)
{
    Network::SetReachability(NetworkReachability::NotReachable);
    HttpForm form;
    form.AddField("acc", "x");
    auto post = HttpTransfer::Post(Url("/echo"), form);
    auto get = HttpTransfer::Get(Url("/binary"));
    EXPECT_FALSE(post->Send());
    EXPECT_FALSE(get->Send());
    for (const auto& t : {post, get}) {
        EXPECT_TRUE(t->IsDone());
        EXPECT_EQ(t->GetResult(), HttpTransfer::Result::ConnectionError);
        EXPECT_EQ(t->Error(), "NotReachable");
        EXPECT_EQ(t->ResponseCode(), 0);
    }
    EXPECT_EQ(Http::RunningCount(), 0u);
    // About 50 ms of polling, so that a request which had been queued after all would have time to
    // show up at the server.
    for (int i = 0; i < 50; ++i) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(SeenRequests().empty());

    // Carrier data counts as reachable; a sent transfer cannot be sent again.
    Network::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // Being online again does not revive the failed transfer; a retry needs a new one, as below.
    EXPECT_FALSE(post->Send());
    auto again = HttpTransfer::Post(Url("/echo"), form);
    ASSERT_TRUE(again->Send());
    ASSERT_TRUE(PollUntilDone(*again));
    EXPECT_EQ(again->GetResult(), HttpTransfer::Result::Success);
    // Just the retry reached the server; the two offline transfers left no record.
    EXPECT_EQ(SeenRequests().size(), 1u);
}

// Covers the result of a refused connection and how often it is logged for the same server, then
// addresses that are no HTTP URLs.
TEST_F(HttpTransferTest, RefusedConnectionIsAConnectionError)
{
    const int closedPort = ClosedPort();
    ASSERT_GT(closedPort, 0);
    const std::string address = "http://127.0.0.1:" + std::to_string(closedPort) + "/x";
    // Lives to the end of the test, so the counts below cover both refused transfers together.
    const Debug::Capture log;
    auto t = HttpTransfer::Get(address);
    // Send succeeds here, unlike offline: the refusal becomes known only while polling.
    ASSERT_TRUE(t->Send());
    ASSERT_TRUE(PollUntilDone(*t));
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::ConnectionError);
    EXPECT_FALSE(t->Error().empty());
    EXPECT_EQ(t->ResponseCode(), 0);
    // The log names the address and the cause, at error level.
    EXPECT_TRUE(log.Contains(Debug::Level::Error, "'" + address + "' cannot be reached: " + t->Error()));
    // The same server down again is not told at error level once more until it has answered.
    auto again = HttpTransfer::Get(address + "/again");
    ASSERT_TRUE(again->Send());
    ASSERT_TRUE(PollUntilDone(*again));
    EXPECT_EQ(again->GetResult(), HttpTransfer::Result::ConnectionError);
    // Still 1 after two failures: the second address has another path but the same host and port,
    // so its message went out at the plain log level.
    EXPECT_EQ(log.Count(Debug::Level::Error), 1u);
    EXPECT_TRUE(log.Contains(Debug::Level::Log, "'" + address + "/again' cannot be reached"));

    // Addresses the facility does not speak fail the same way, without touching the file system.
    for (const std::string url : {"file:///etc/hostname", "", "not a url"}) {
        auto bad = HttpTransfer::Get(url);
        // The return value is left open, as the address may be turned down in Send or later;
        // either way the transfer must end as a connection error.
        bad->Send();
        ASSERT_TRUE(PollUntilDone(*bad)) << url;
        EXPECT_EQ(bad->GetResult(), HttpTransfer::Result::ConnectionError) << url;
        EXPECT_FALSE(bad->Error().empty()) << url;
        EXPECT_EQ(bad->Text(), "") << url;
    }
}

// Two ways to end a transfer early: Abort ends it inside the call, while dropping the last handle
// ends it at the next poll.
TEST_F(HttpTransferTest, AbortAndAbandonEndRunningTransfers)
{
    HttpForm form;
    auto aborted = HttpTransfer::Post(Url("/hang"), form);
    ASSERT_TRUE(aborted->Send());
    auto abandoned = HttpTransfer::Post(Url("/hang"), form);
    ASSERT_TRUE(abandoned->Send());
    // A weak pointer watches the object without keeping it alive.
    std::weak_ptr<HttpTransfer> watch = abandoned;
    EXPECT_EQ(Http::RunningCount(), 2u);
    // Gives both requests about 20 ms to get under way, so running transfers are ended and not
    // just queued ones.
    for (int i = 0; i < 20; ++i) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->GetResult(), HttpTransfer::Result::Aborted);
    EXPECT_FALSE(aborted->Error().empty());
    aborted->Abort(); // a second abort changes nothing
    EXPECT_EQ(aborted->GetResult(), HttpTransfer::Result::Aborted);
    // The aborted transfer has left the running set without a poll; the abandoned one is still in
    // it.
    EXPECT_EQ(Http::RunningCount(), 1u);

    // Drops the test's own handle; from here just the facility holds the transfer.
    abandoned.reset();
    EXPECT_FALSE(watch.expired()) << "the facility keeps it until the next poll";
    Http::Poll();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(Http::RunningCount(), 0u);
}

// Needs no server, so it does without the fixture: the headers are checked when they are set and
// nothing is sent.
TEST(HttpTransferHeadersTest, HeaderNamesAndValuesAreChecked)
{
    auto t = HttpTransfer::Get("http://127.0.0.1:1/");
    EXPECT_TRUE(t->SetRequestHeader("X-One", "1"));
    EXPECT_TRUE(t->SetRequestHeader("x-one", "2")) << "the same name in another case replaces it";
    EXPECT_TRUE(t->SetRequestHeader("X-Empty", ""));
    EXPECT_FALSE(t->SetRequestHeader("", "v"));
    EXPECT_FALSE(t->SetRequestHeader("Bad Name", "v"));
    EXPECT_FALSE(t->SetRequestHeader("Bad:Name", "v"));
    // The line break would end this header and let the rest of the value pass as a second one, so
    // the value is refused.
    EXPECT_FALSE(t->SetRequestHeader("X-Inject", "a\r\nX-Evil: 1"));
    // The length of 3 keeps the zero byte and the b in the string; without it the value would be a
    // plain "a".
    EXPECT_FALSE(t->SetRequestHeader("X-Nul", std::string("a\0b", 3)));
    // Replacing keeps the first spelling and place: X-One holds "2" and still comes before
    // X-Empty. The five refused calls left nothing behind.
    const HttpHeaders expected = {{"X-One", "2"}, {"X-Empty", ""}};
    EXPECT_EQ(t->RequestHeaders(), expected);
}

// The component polls the facility once a frame, so a frame loop alone finishes a transfer.
TEST_F(HttpTransferTest, PollerComponentDrivesTransfersFromTheFrameLoop)
{
    Runtime runtime;
    GameObject* host = GameObject::Create("GameSystem");
    host->AddComponent<HttpPoller>();
    HttpForm form;
    form.AddField("lang", "en");
    auto t = HttpTransfer::Post(Url("/echo"), form);
    ASSERT_TRUE(t->Send());
    int frames = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!t->IsDone() && Clock::now() < deadline) {
        // The loop has no Http::Poll of its own, so the component's update is what moves the
        // transfer. The step is game time; the sleep below gives the server real time.
        runtime.Step(1.0f / 60.0f);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(t->IsDone());
    // The transfer cannot have ended inside Send, so at least one frame ran.
    EXPECT_GT(frames, 0);
    EXPECT_EQ(t->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(t->Text(), "answer:lang=en");
}

// A stop asked while a poll awaits a server that does not answer ends the awaiting at once: the poll
// returns with the transfer still running, long before its time-out, and later polls do not wait.
TEST_F(HttpTransferTest, AStopEndsTheAwaitingOfAnAnswerThatDoesNotCome)
{
    Http::SetAwaitAnswers(true);
    HttpForm form;
    form.AddField("n", "1");
    auto hung = HttpTransfer::Post(Url("/hang"), form);
    ASSERT_TRUE(hung->Send());
    // The 100 ms delay lets the main thread get into the blocking poll before the stop is asked
    // for.
    std::thread stop([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Http::StopAwaiting();
    });
    // Blocks until the other thread asks for the stop; without it this would last until the
    // default time-out of 30 s.
    Http::Poll();
    stop.join();
    EXPECT_FALSE(hung->IsDone()) << "the 30 s time-out did not end it: the stop did";
    EXPECT_EQ(Http::RunningCount(), 1u);
    Http::Poll();
    // The stop stays in force after the poll it ended: this second poll returned too, with the
    // transfer still running.
    EXPECT_FALSE(hung->IsDone());
    // The reset lets a later run await answers again.
    Http::Reset();
    // The mode has to be switched on again because the reset turned it off.
    Http::SetAwaitAnswers(true);
    auto echo = HttpTransfer::Post(Url("/echo"), form);
    ASSERT_TRUE(echo->Send());
    Http::Poll();
    EXPECT_EQ(echo->Text(), "answer:n=1");
    Http::Reset();
}

// Awaiting answers: one poll ends every running transfer, however slow the server, so a frame loop
// takes each answer in the frame after its request; a hung server is still ended by the time-out.
TEST_F(HttpTransferTest, AwaitedAnswersEndWithinOnePoll)
{
    server.Server().Post("/slow", [](const httplib::Request& req, httplib::Response& res) {
        // Long enough that one poll without awaiting cannot see the answer, which the last part of
        // the test relies on.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        res.set_content("slow:" + req.body, "text/plain");
    });
    Http::SetAwaitAnswers(true);
    ASSERT_TRUE(Http::AwaitAnswers());
    HttpForm form;
    form.AddField("n", "1");
    auto slow = HttpTransfer::Post(Url("/slow"), form);
    auto echo = HttpTransfer::Post(Url("/echo"), form);
    auto hung = HttpTransfer::Post(Url("/hang"), form);
    // Bounds the awaiting poll below: with the default limit it would last 30 s.
    hung->SetTimeout(0.3f);
    ASSERT_TRUE(slow->Send());
    ASSERT_TRUE(echo->Send());
    ASSERT_TRUE(hung->Send());
    // One call covers all three: the echo answers at once, the slow route after 150 ms, and the
    // hung one is cut off at 300 ms.
    Http::Poll();
    EXPECT_EQ(slow->GetResult(), HttpTransfer::Result::Success);
    EXPECT_EQ(slow->Text(), "slow:n=1");
    EXPECT_EQ(echo->Text(), "answer:n=1");
    EXPECT_EQ(hung->GetResult(), HttpTransfer::Result::TimedOut);
    EXPECT_EQ(Http::RunningCount(), 0u);

    // The reset ends the awaiting: transfers run on across polls again.
    Http::Reset();
    EXPECT_FALSE(Http::AwaitAnswers());
    auto later = HttpTransfer::Post(Url("/slow"), form);
    ASSERT_TRUE(later->Send());
    Http::Poll();
    // Same route as before, but now the poll returns while the server is still in its 150 ms
    // sleep.
    EXPECT_FALSE(later->IsDone());
    ASSERT_TRUE(PollUntilDone(*later));
    EXPECT_EQ(later->GetResult(), HttpTransfer::Result::Success);
}

} // namespace
} // namespace engine::http_transfer_test
