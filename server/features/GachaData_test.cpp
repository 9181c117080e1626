// Tests of a gacha draw: the article rules, the tickets taken, the callbacks and the draw road through the development server.
#include "server/features/GachaData.h"

#include <gtest/gtest.h>

#include "server/features/GachaRequest.h"
#include "server/user/UserItem.h"
#include "server/user/UserServerFixture.h"
#include "devserver/DevServerState.h"
#include "ui/screens/title_hud/mail/MailData.h"

namespace kingdom::gacha_data_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Runs real draws against the development server and checks the callbacks, the local ticket count
// and the parameters sent. A test first sets the local tickets or a scripted answer, then calls
// Draw, which creates the GachaData, waits for the traffic to end and returns what the callbacks
// recorded. The last test leaves "gacha.php" unscripted, so its stored tables can be checked as
// well.
constexpr uint32_t Ticket = 4801;

class GachaDataTest : public testing::UserServerFixture {
protected:
    void HoldTickets(int32_t count)
    {
        // Replaces the whole local item table with a single row, which is why Tickets() may read
        // front().
        User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
            std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(Ticket, count)}));
    }
    void Answer(engine::JsonValue result, std::string code = "Done.")
    {
        // The result and code are captured by value, because the handler runs after Answer has
        // returned.
        fixture.Server().Register("gacha.php", ScriptAccess::User, [result, code](const ScriptCall&, DevServerState&) {
            ScriptReply reply = ScriptReply::Ok(result);
            reply.code = code;
            return reply;
        });
    }
    struct Outcome {
        int oks = 0;
        int ngs = 0;
        std::vector<ArticleData> articles;
    };
    // Draws and waits; what the callbacks got.
    std::shared_ptr<Outcome> Draw(int32_t count, std::optional<std::string> gachaId)
    {
        // Both callbacks share the outcome, so it stays valid for them after Draw has returned.
        auto outcome = std::make_shared<Outcome>();
        gacha = GachaData::Create(
            Ticket, count, std::move(gachaId),
            [outcome](std::vector<ArticleData> list) {
                ++outcome->oks;
                outcome->articles = std::move(list);
            },
            [outcome] { ++outcome->ngs; });
        // The draw must still be waiting here; an answer delivered inside Create would fail this
        // check.
        EXPECT_FALSE(gacha->IsFinished());
        EXPECT_TRUE(Idle());
        return outcome;
    }
    int32_t Tickets() const { return User::Item()->front()->Count(); }

    // Holds the draw while it runs, as its callbacks keep just a weak reference. The next Draw
    // replaces it.
    std::shared_ptr<GachaData> gacha;
};

TEST_F(GachaDataTest, OnlyUsableEntriesBecomeArticlesAndTheTicketsAreTaken)
{
    HoldTickets(12);
    // Just "b" is usable: "a" has count 0, "c" has no kind, "d" has id 0 and the id of "e" is not
    // a number.
    Answer({{"gacha",
             {{"a", {{"kind", "Item"}, {"item", "55"}, {"count", "0"}}},
              {"b", {{"kind", "Weapon"}, {"weapon", "101"}}},
              {"c", engine::JsonValue::object()},
              {"d", {{"kind", "Skill"}, {"skill", "0"}}},
              {"e", {{"kind", "Item"}, {"item", "x"}, {"count", "2"}}}}}});
    const auto outcome = Draw(10, "GachaTailor0");
    EXPECT_EQ(outcome->oks, 1);
    EXPECT_EQ(outcome->ngs, 0);
    EXPECT_EQ(outcome->articles, (std::vector<ArticleData>{ArticleData(ArticleType::Weapon, 101, 1)}));
    // 12 held less the 10 drawn, although one article arrived: the cost follows the count asked
    // for, not the prizes.
    EXPECT_EQ(Tickets(), 2);
    EXPECT_FALSE(gacha->Request()) << "the request is dropped";
    EXPECT_EQ(gacha->getCond(), HttpRequest::ReqCondition::Wait) << "a success leaves the draw's own condition";

    const auto calls = Calls("gacha.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.value("ticket_count", ""), "10");
    EXPECT_EQ(calls[0].params.value("gacha_id", ""), "GachaTailor0");
    // A named gacha is sent in place of the ticket's id.
    EXPECT_FALSE(calls[0].params.contains("ticket_id"));
}

TEST_F(GachaDataTest, NoUsableArticleEndsInNgAndTakesNoTicket)
{
    struct Case {
        const char* what;
        engine::JsonValue answer;
        std::string code;
    };
    // The first two answers succeed as requests but hold no usable article; the third fails by its
    // code. All must end alike.
    const std::vector<Case> cases = {
        {"money only", {{"gacha", {{"0", {{"kind", "Money"}, {"count", "100"}}}, {"1", {{"kind", "Money"}}}}}}, "Done."},
        {"no gacha", engine::JsonValue::object(), "Done."},
        {"an error", engine::JsonValue::object(), "Err:500"},
    };
    for (const Case& c : cases) {
        // Refilled for each case, so that a ticket lost in one cannot hide in the next.
        HoldTickets(12);
        Answer(c.answer, c.code);
        const auto outcome = Draw(3, std::nullopt);
        EXPECT_EQ(outcome->oks, 0) << c.what;
        EXPECT_EQ(outcome->ngs, 1) << c.what;
        EXPECT_EQ(Tickets(), 12) << c.what;
        EXPECT_TRUE(gacha->IsError()) << c.what;
    }
    const auto calls = Calls("gacha.php");
    // An assertion and not an expectation, since back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().params.value("ticket_id", ""), std::to_string(Ticket));
    EXPECT_FALSE(calls.back().params.contains("gacha_id"));
}

TEST_F(GachaDataTest, WithoutATicketRowTheArticlesStillArrive)
{
    // No tickets are set up here, so the local item table stays null and the ticket step is
    // skipped.
    Answer({{"gacha", {{"0", {{"kind", "Skill"}, {"skill", "7"}}}}}});
    const auto outcome = Draw(1, "GachaTailor0");
    EXPECT_EQ(outcome->articles, (std::vector<ArticleData>{ArticleData(ArticleType::Skill, 7, 1)}));
    EXPECT_FALSE(User::Item());
}

// The server takes two tickets, draws two prizes and mails them; the mailbox list brings them.
TEST_F(GachaDataTest, TheDevelopmentServerDrawsAndMailsThePrizes)
{
    HoldTickets(5);
    // The server keeps its own rows, apart from the local table, so both sides must start at 5
    // tickets.
    fixture.Server().WithState([&](DevServerState& state) {
        state.FindById(AccountId())->tables["user_item"] = {
            {"1", {{"item_id", std::to_string(Ticket)}, {"count", "5"}, {"repayment", "0"}}}};
        return 0;
    });
    const auto outcome = Draw(2, "GachaTailor0");
    ASSERT_EQ(outcome->oks, 1);
    EXPECT_EQ(outcome->articles.size(), 2u);
    // Both sides take the two tickets on their own, 5 - 2 = 3, and have to agree.
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Stored("user_item")["1"].value("count", ""), "3");
    const engine::JsonValue mailbox = Stored("user_mailbox");
    EXPECT_EQ(mailbox.size(), 2u);
    for (const auto& [key, mail] : mailbox.items()) {
        EXPECT_FALSE(mail.value("attach_type", "").empty());
    }

    // Both sides now hold 3, and a draw of 4 has to come back through the error callback.
    const auto refused = Draw(4, std::nullopt);
    EXPECT_EQ(refused->ngs, 1) << "three tickets are not four";
}

} // namespace
} // namespace kingdom::gacha_data_test
