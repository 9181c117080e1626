// Tests of a failed request's cause line: what it names, and that an unreadable answer never puts raw bytes into it.
#include "server/http/RequestFailure.h"

#include <cstdint>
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
