// Tests of the limited-sale purchase: its answer rules, its retries and the purchase road through the development server.
#include "server/user/UserSaleBuyRequest.h"

#include <gtest/gtest.h>

#include "core/system/GameSystem.h"
#include "server/account/TovikGem.h"
#include "server/user/UserItem.h"
#include "server/user/UserSale.h"
#include "server/user/UserServerFixture.h"
#include "devserver/DevServerState.h"
#include "devserver/GemScripts.h"

namespace kingdom::user_sale_buy_request_test {
namespace {

using devserver::DevServerState;
using devserver::ScriptAccess;
using devserver::ScriptCall;
using devserver::ScriptReply;

// Runs purchases against the in-process server and checks the gem balance, the item and sale lists
// and the calls received. Most tests set the same balance on device and server, replace the
// script's answer with a fixed one, buy, and wait until the queue is idle. The last test instead
// uses the server's own sale script, so its prices and stored rows come from there. Buy reports
// two things: its return value says whether the callback ran, and the delivered member what it was
// told.
class UserSaleBuyRequestTest : public testing::UserServerFixture {
protected:
    void Answer(engine::JsonValue result)
    {
        // The answer is captured by value because the handler outlives this call and may serve
        // several sends.
        fixture.Server().Register("sale.php", ScriptAccess::User,
                                  [result](const ScriptCall&, DevServerState&) { return ScriptReply::Ok(result); });
    }
    // Buys and waits; whether the ok action ran (and what it was told in delivered).
    bool Buy(uint32_t shop = 9001, int32_t count = 1)
    {
        // The flags are shared with the callback, so a request still alive after a failed wait
        // cannot write to locals that are gone.
        auto ran = std::make_shared<bool>(false);
        auto told = std::make_shared<bool>(false);
        EXPECT_TRUE(UserSaleBuyRequest::BuyChages7744(shop, count, [ran, told](bool delivered) {
            *ran = true;
            *told = delivered;
        }));
        EXPECT_TRUE(Idle());
        // Also false when the callback did not run, so delivered means something only when Buy
        // returned true.
        delivered = *told;
        return *ran;
    }
    bool delivered = false;
    static engine::JsonValue Purchase()
    {
        // Consistent with a device balance of exactly 500: 500 - 100 = 400. The numbers are
        // strings because the row readers accept nothing else.
        return {{"pay", "100"}, {"left", "400"}, {"cgi_key", "x"}, {"what", "55"}, {"count", "3"}};
    }
};

TEST_F(UserSaleBuyRequestTest, AnAnswerThatAgreesWithTheBalanceAddsTheArticle)
{
    SetGemBalance(500);
    // Item 55 is already held once, so the test can tell replacing from adding: the result must be
    // 3, not 4. The old row is removed and the new one appended, which leaves 56 in front.
    User::SetItem(std::make_shared<std::vector<std::shared_ptr<UserItem>>>(
        std::vector<std::shared_ptr<UserItem>>{std::make_shared<UserItem>(55, 1), std::make_shared<UserItem>(56, 2)}));
    Answer(Purchase());
    EXPECT_TRUE(Buy());
    EXPECT_TRUE(delivered);
    EXPECT_EQ(TovikGem::GetGemCount(), 400);
    ASSERT_EQ(User::Item()->size(), 2u);
    const UserItem& row = *User::Item()->back();
    EXPECT_EQ(row.ItemId(), 55u);
    EXPECT_EQ(row.Count(), 3);
    EXPECT_TRUE(row.IsChanged());
    EXPECT_EQ(User::Item()->front()->ItemId(), 56u);
    const auto calls = Calls("sale.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.value("master_shop_id", ""), "9001");
    EXPECT_EQ(calls[0].params.value("buy_count", ""), "1");
    // The balance from before the purchase, since the parameters are built before the answer
    // lowers it to 400.
    EXPECT_EQ(calls[0].params.value("zandaka", ""), "500");
}

TEST_F(UserSaleBuyRequestTest, BalancesThatDisagreeChangeNothingButRunTheOkAction)
{
    // 450 - 100 is 350, not the 400 of the answer, so the purchase is not applied.
    SetGemBalance(450);
    Answer(Purchase());
    EXPECT_TRUE(Buy());
    EXPECT_FALSE(delivered) << "the ok action learns that nothing came";
    EXPECT_EQ(TovikGem::GetGemCount(), 450);
    // The item list is created only when a purchase is applied, so its absence shows that this
    // step was not reached.
    EXPECT_FALSE(User::Item());
}

TEST_F(UserSaleBuyRequestTest, AMalformedAnswerChangesNothingAndRunsNothing)
{
    struct Case {
        const char* what;
        engine::JsonValue answer;
    };
    std::vector<Case> cases = {{"without cgi_key", Purchase()}, {"item 0", Purchase()}, {"count 0", Purchase()},
                               {"price 0", Purchase()},          {"unreadable left", Purchase()}};
    cases[0].answer.erase("cgi_key");
    cases[1].answer["what"] = "0";
    cases[2].answer["count"] = "0";
    cases[3].answer["pay"] = "0";
    // With a price of 0 the balances would agree at 500, so only the rule that the price must be
    // positive can reject this case.
    cases[3].answer["left"] = "500";
    cases[4].answer["left"] = "four";
    for (const Case& c : cases) {
        SetGemBalance(500);
        Answer(c.answer);
        EXPECT_FALSE(Buy()) << c.what;
        EXPECT_EQ(TovikGem::GetGemCount(), 500) << c.what;
        EXPECT_FALSE(User::Item()) << c.what;
    }
}

TEST_F(UserSaleBuyRequestTest, ASaleCountReplacesTheSaleRow)
{
    SetGemBalance(500);
    // The held count of 1 must become the answer's 2, not the sum 3, and the list must still have
    // one row.
    User::SetSale(std::make_shared<std::vector<std::shared_ptr<UserSale>>>(
        std::vector<std::shared_ptr<UserSale>>{std::make_shared<UserSale>(7, 1)}));
    engine::JsonValue answer = Purchase();
    answer["sale_id"] = "7";
    answer["sale_cnt"] = "2";
    Answer(answer);
    EXPECT_TRUE(Buy());
    ASSERT_EQ(User::Sale()->size(), 1u);
    EXPECT_EQ(User::CountSale(7), 2);
    EXPECT_TRUE(User::Sale()->front()->IsChanged());
}

TEST_F(UserSaleBuyRequestTest, APurchaseIsSentTenTimesThenStoresItsCode)
{
    SetGemBalance(500);
    fixture.Server().Register("sale.php", ScriptAccess::User,
                              [](const ScriptCall&, DevServerState&) { return ScriptReply::Error("Err:500"); });
    EXPECT_FALSE(Buy());
    // The limit counts the first send too: one original and nine repeats.
    EXPECT_EQ(Calls("sale.php").size(), 10u);
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::ItemSaveFailed);
}

// The player buys the premium ticket of the gem shop twice in its sale 5 (limit 1) and then sale 7.
TEST_F(UserSaleBuyRequestTest, TheDevelopmentServerSellsFromItsOpenSale)
{
    SetGemBalance(500);
    EXPECT_TRUE(Buy(9001));
    EXPECT_TRUE(delivered);
    // 500 - 70 = 430. The callback reports delivery only if the server's remaining balance matches
    // this subtraction.
    EXPECT_EQ(TovikGem::GetGemCount(), 430) << "sale 5 sells at 70";
    EXPECT_EQ(User::CountSale(5), 1);
    EXPECT_TRUE(Buy(9001));
    // 430 - 90 = 340: the second purchase moves on to the next open sale.
    EXPECT_EQ(TovikGem::GetGemCount(), 340) << "sale 5 is used up; sale 7 sells at 90";
    EXPECT_EQ(User::CountSale(7), 1);
    ASSERT_TRUE(User::Item());
    // The server answers with the total held, so two purchases of one give a single row of 2, on
    // the device and in the stored table.
    EXPECT_EQ(User::Item()->back()->Count(), 2);
    const engine::JsonValue items = Stored("user_item");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.begin()->value("count", ""), "2");
    EXPECT_EQ(Stored("user_sale").size(), 2u);

    // Other currencies and too few gems are refused with a code.
    EXPECT_FALSE(Buy(101));
    // Two successful purchases with one send each, plus ten sends of the refused one.
    EXPECT_EQ(Calls("sale.php").size(), 12u) << "an error answer is sent again (10 sends)";
    EXPECT_EQ(StoredCode(), GameSystem::HttpErrorCode::ItemSaveFailed);
    SetGemBalance(20);
    EXPECT_FALSE(Buy(9001));
    // A refused purchase takes nothing, so the 20 gems remain.
    EXPECT_EQ(TovikGem::GetGemCount(), 20);
}

} // namespace
} // namespace kingdom::user_sale_buy_request_test
