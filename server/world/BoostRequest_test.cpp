// Tests of the boost report, the skip report and the user-table write parameters against the development server.
#include "server/world/BoostRequest.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "core/util/DateTime.h"
#include "server/account/CreateRequest.h"
#include "server/account/SaveSkipRequest.h"
#include "server/account/TovikGem.h"
#include "server/world/WriteRequest.h"
#include "testing/ServerGameFixture.h"
#include "world/registry/WorldData.h"

namespace kingdom::boost_request_test {
namespace {

// The write base with a table of its own, to see the parameters it sends.
class TestWriteRequest : public WriteRequest {
public:
    // The rows become parameters before the base exists, which works because makeParam is static;
    // the last test calls it directly as well. Both delegates are null, since the test only reads
    // Param().
    explicit TestWriteRequest(const Rows& rows) : WriteRequest(makeParam("user_item", rows), nullptr, nullptr) {}
};

// GoogleTest builds a new object of this class for each test, so each one begins with its own
// fixture and a newly created account.
class ReportRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture.Started()) << fixture.Server().Error();
        ASSERT_TRUE(fixture.WaitTitleStarted());
        auto create = HttpRequest::Make<CreateRequest>("booster", "secret", nullptr, nullptr);
        ASSERT_TRUE(fixture.RunUntil([&] { return create->IsFinished(); }));
        // A failed assertion in SetUp keeps the test body from running, so no test sends its
        // report without the account.
        ASSERT_FALSE(create->IsError());
    }

    template <class T>
    void Finish(const std::shared_ptr<T>& request)
    {
        // A failed assertion here leaves only this function; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
    }

    static std::string Text(const std::optional<DateTime>& date)
    {
        // An absent date becomes "none", so it can be compared and printed like a stored one.
        return date ? GameSystem::Date2String(*date) : std::string("none");
    }

    testing::ServerGameFixture fixture;
};

TEST_F(ReportRequestTest, TheBoostAnswerSetsThePeriodOnlyWithItsEnd)
{
    auto boost = HttpRequest::Make<BoostRequest>(DateTime(2024, 1, 1, 10, 0, 0), DateTime(2024, 1, 2, 10, 30, 0));
    EXPECT_EQ(boost->Param().at("now_boost"), "2024-01-01 10:00:00");
    EXPECT_EQ(boost->Param().at("new_boost"), "2024-01-02 10:30:00");
    Finish(boost);
    ASSERT_FALSE(boost->IsError());
    EXPECT_EQ(Text(WorldData::BoostLimitDate()), "2024-01-02 10:30:00");
    // Kept as text before the second report, because the time comes from the answer and cannot be
    // written down in advance.
    const std::string update = Text(WorldData::BoostUpdateDate());
    EXPECT_NE(update, "none");

    // An answer with an update time but no end changes neither.
    fixture.Server().Register("boost.php", devserver::ScriptAccess::User,
                              [](const devserver::ScriptCall&, devserver::DevServerState&) {
                                  // A time in 2030 would show at once if it were stored without an
                                  // end beside it.
                                  return devserver::ScriptReply::Ok({{"boost_update_date", "2030-05-05 05:05:05"}});
                              });
    // This report asks for 2024-01-03, yet the limit must stay at 2024-01-02 10:30, which shows
    // that the answer sets the limit and not the request.
    auto second = HttpRequest::Make<BoostRequest>(DateTime(2024, 1, 2, 10, 30, 0), DateTime(2024, 1, 3, 0, 0, 0));
    Finish(second);
    ASSERT_FALSE(second->IsError());
    EXPECT_EQ(Text(WorldData::BoostLimitDate()), "2024-01-02 10:30:00");
    EXPECT_EQ(Text(WorldData::BoostUpdateDate()), update);
}

TEST_F(ReportRequestTest, FailedReportsStoreTheirCodes)
{
    const auto refuse = [](const devserver::ScriptCall&, devserver::DevServerState&) {
        return devserver::ScriptReply::Error(devserver::ServerCode::BadRequest);
    };
    fixture.Server().Register("boost.php", devserver::ScriptAccess::User, refuse);
    fixture.Server().Register("skip.php", devserver::ScriptAccess::User, refuse);
    GameSystem* system = GameSystem::Instance();

    auto boost = HttpRequest::Make<BoostRequest>(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
    Finish(boost);
    EXPECT_TRUE(boost->IsError());
    // Checked before the skip report goes out, because both failures are stored in the same code
    // and the later one replaces the earlier.
    EXPECT_EQ(system->IsHttpFailed(), GameSystem::HttpErrorCode::BoostSaveFailed);
    EXPECT_FALSE(WorldData::BoostLimitDate());

    // Counts calls instead of setting a flag, so a callback that runs twice is noticed too.
    int ng = 0;
    auto skip = HttpRequest::Make<SaveSkipRequest>(nullptr, [&](HttpRequest*) { ++ng; });
    Finish(skip);
    EXPECT_TRUE(skip->IsError());
    EXPECT_EQ(ng, 1);
    EXPECT_EQ(system->IsHttpFailed(), GameSystem::HttpErrorCode::SkipSaveFailed);
}

TEST_F(ReportRequestTest, TheWriteBaseSendsTheTableItsRowsAsJsonTextAndTheGemBalance)
{
    // Without rows the request still carries its table name, the balance and the common
    // parameters.
    const TestWriteRequest empty{WriteRequest::Rows{}};
    EXPECT_EQ(empty.Param().at("target"), "user_item");
    EXPECT_EQ(empty.Param().at("zandaka"), std::to_string(TovikGem::GetGemCount()));
    EXPECT_TRUE(empty.Param().contains(std::string(HttpRequest::key_server_sys_ver)));

    WriteRequest::Rows rows;
    rows["10"] = {{"item_id", "10"}, {"count", 3}};
    // A bare string is a row as well; as JSON text it keeps its quotes, seven characters for
    // plain.
    rows["11"] = "plain";
    const RequestParams params = WriteRequest::makeParam("user_item", rows);
    EXPECT_EQ(params.at("10"), R"({"item_id":"10","count":3})");
    EXPECT_EQ(params.at("11"), R"("plain")");
    // The rows follow the table name, in their order.
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) {
        keys.push_back(key);
    }
    // Stops here when there are fewer than three keys, since keys.end() - 3 would then point
    // before the start.
    ASSERT_GE(keys.size(), 3u);
    // Only the last three are compared, so other parameters may come first. Sorted keys would put
    // "10" ahead of "target", so this holds only while the parameters keep the order in which they
    // were added.
    EXPECT_EQ((std::vector<std::string>(keys.end() - 3, keys.end())), (std::vector<std::string>{"target", "10", "11"}));
}

} // namespace
} // namespace kingdom::boost_request_test
