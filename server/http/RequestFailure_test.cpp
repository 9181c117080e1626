// Tests of a failed request's cause line: what it names, and that an unreadable answer never puts raw bytes into it.
#include "server/http/RequestFailure.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "server/http/HttpRequest.h"

namespace kingdom::request_failure_test {
namespace {

class LoginLike : public HttpRequest {
public:
    LoginLike() : HttpRequest({}, nullptr, nullptr) {}
    std::string_view File() const override { return "login.php"; }
};

bool OnlyPrintableAscii(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e) {
            return false;
        }
    }
    return true;
}

// Answers that are no envelope (random bytes, control characters, quotes and backslashes, a text
// with a line break) give a short cause of printable ASCII only, with the request, the code and the
// answer's size.
TEST(RequestFailureCause, AnUnreadableAnswerIsToldByItsSizeAndEscapedHead)
{
    constexpr uint32_t seed = 777;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::minstd_rand random(seed);
    std::string noise(777, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xff);
    }
    noise[0] = '_'; // not the envelope's leading "."
    struct Case {
        const char* what;
        std::string body;
        std::string head; // what the cause shows of it
    };
    const Case cases[] = {
        {"777 random bytes", noise, ""},
        {"control characters and quotes", std::string("a\"b\\c\x01\x7f\n", 8), "\"a\\\"b\\\\c\\x01\\x7f\\x0a\""},
        {"an error page", "<html><body>502 Bad Gateway</body></html>", "\"<html><body>502 Bad Gateway</bod...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoginLike request;
        request.Parse(HttpRequest::Answer{"", c.body});
        ASSERT_EQ(RequestFailure::Classify(request), RequestFailure::Kind::BadAnswer);
        const std::string cause = RequestFailure::Describe(request);
        EXPECT_TRUE(OnlyPrintableAscii(cause)) << cause;
        EXPECT_LE(cause.size(), 200u) << cause;
        EXPECT_EQ(cause.rfind("login.php: unreadable answer: Err:997, " + std::to_string(c.body.size()) + " bytes: ", 0), 0u)
            << cause;
        if (!c.head.empty()) {
            EXPECT_EQ(cause.substr(cause.size() - c.head.size()), c.head) << cause;
        }
    }
}

// A transfer that got an answer with an error status is told as the server's answer; one that got no
// answer as a server that cannot be reached, whatever kept it from answering.
TEST(RequestFailureCause, AnErrorStatusIsAnAnswerAndNoAnswerIsAServerOutOfReach)
{
    struct Case {
        std::optional<HttpRequest::Answer> answer;
        const char* cause;
    };
    const Case cases[] = {
        {HttpRequest::Answer{"500 Internal Server Error", ""}, "login.php: the server answered 500: Err:999 \"500 Internal Server Error\""},
        {HttpRequest::Answer{"503 Service Unavailable", "<html>busy</html>"},
         "login.php: the server answered 503: Err:999 \"503 Service Unavailable\""},
        {HttpRequest::Answer{"Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't connect to server", ""},
         "login.php: the server cannot be reached: Err:999 \"Failed to connect to 127.0.0.1 port 9 after 0 ms: Couldn't "
         "connect to server\""},
        {HttpRequest::Answer{"Operation timed out after 30000 milliseconds with 0 bytes received", ""},
         "login.php: the server cannot be reached: Err:999 \"Operation timed out after 30000 milliseconds with 0 bytes "
         "received\""},
        {HttpRequest::Answer{"404", ""}, "login.php: the server answered 404: Err:999 \"404\""},
        {std::nullopt, "login.php: the server cannot be reached: Err:999 \"NotReachable\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        LoginLike request;
        request.Parse(c.answer);
        ASSERT_EQ(RequestFailure::Classify(request), RequestFailure::Kind::Connection);
        EXPECT_EQ(RequestFailure::Describe(request), c.cause);
    }
}

// A server's own message is escaped and cut the same way; a readable one reads as sent.
TEST(RequestFailureCause, AMessageIsShownEscapedAndCut)
{
    EXPECT_EQ(RequestFailure::Printable("password missmatch", 120), "password missmatch");
    EXPECT_EQ(RequestFailure::Printable("caf\xc3\xa9", 120), "caf\\xc3\\xa9");
    EXPECT_EQ(RequestFailure::Printable(std::string(200, 'x'), 120), std::string(120, 'x') + "...");
    EXPECT_EQ(RequestFailure::Printable("ab\x01", 5), "ab...") << "an escape is never cut in two";
}

} // namespace
} // namespace kingdom::request_failure_test
