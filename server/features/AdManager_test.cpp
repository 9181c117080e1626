// Tests of the rewarded adverts: the single instance, the reward and failure paths, the load limit, and a view paying for a shop row through the development server.
#include "server/features/AdManager.h"

#include <gtest/gtest.h>

#include "core/media/AudioSystem.h"
#include "core/resources/SystemTextExt.h"
#include "core/util/StringExt.h"
#include "master/Master.h"
#include "master/MasterShop.h"
#include "people/citizen/HumanData.h"
#include "platform/device/AdConsent.h"
#include "platform/device/RewardedAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "server/features/AdShowRequest.h"
#include "server/user/UserServerFixture.h"
#include "testing/GameFixture.h"
#include "testing/SmallKingdom.h"
#include "app/UiHelper.h"
#include "devserver/AdScripts.h"
#include "world/registry/WorldData.h"

namespace kingdom::ad_manager_test {
namespace {

using Ads = engine::RewardedAds;

// The quotient is cut to a whole number, so a wait can be up to one frame short of the asked time.
// The waits around the 5 s limit (3, 5.5 and 6 s) therefore keep at least half a second away from
// it.
int Frames(float seconds) { return static_cast<int>(seconds / testing::GameFixture::FrameSeconds); }

// Each test gets its own game and its own two counters, because gtest builds a new fixture object
// per test. A view ends in at most one of the two: oks counts paid views, ngs counts views that
// ended without a reward. A test reads them only after running frames, since the outcome is
// settled in later frames and not inside Show.
class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Booted());
        // The first scene change is over (its end releases the world's Background pause).
        ASSERT_TRUE(game.RunUntil([&] { return game.SceneName() == "Title"; }, 600));
        // The scene name alone does not tell that the change is over. Without these extra frames
        // the Background pause of the change could still be held, and the checks of IsBackground
        // would read that pause instead of the advert's.
        game.RunFrames(60);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use Instance()
        // without checking it again.
        ASSERT_TRUE(AdManager::Instance());
        ASSERT_EQ(AdManager::Instance()->Condition(), AdManager::adCond::ready);
    }
    // The callbacks raise members of the fixture and not locals, because they run frames after
    // this method has returned.
    void Show()
    {
        AdManager::Show([this] { ++oks; }, [this] { ++ngs; });
    }
    // A fresh manager on a new object, after the booted one is gone; the service as the test set it.
    AdManager* Replace()
    {
        // The old manager has to be gone before the new one is added: while one lives, a second
        // destroys itself, as the first test shows.
        engine::Destroy(AdManager::Instance());
        game.RunFrames(1);
        EXPECT_EQ(AdManager::Instance(), nullptr);
        AdManager* manager = engine::GameObject::Create("Ads")->AddComponent<AdManager>();
        // The new manager begins its work within this frame, which may already include a load.
        // Tests that count loads therefore take their base before they call Replace.
        game.RunFrames(1);
        return manager;
    }

    testing::GameFixture game;
    int oks = 0;
    int ngs = 0;
};

TEST_F(AdManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsServing)
{
    AdManager* first = AdManager::Instance();
    // The Ref turns false once its component is destroyed; a raw pointer would keep its old value
    // and could not show it.
    engine::Ref<AdManager> second = engine::GameObject::Create("Ads")->AddComponent<AdManager>();
    game.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(Ads::LoadCount(), 1) << "the copy loads nothing";

    Show();
    ASSERT_TRUE(Ads::Showing());
    EXPECT_TRUE(first->IsPauseAds());
    EXPECT_TRUE(WorldData::IsBackground()) << "the world pauses while the advert shows";
    EXPECT_EQ(Ads::Showing()->UnitId(), "dev-rewarded-unit");
    EXPECT_EQ(Ads::Showing()->Keywords(), std::vector<std::string>{"kingdom"});
}

// The reward may come after the close: within 5 s it pays, later the view has failed already.
TEST_F(AdManagerTest, ARewardAfterTheClosePaysOnlyWithinFiveSeconds)
{
    struct Case {
        float after;
        int oks;
        int ngs;
    };
    // With 3.0 the reward arrives inside the wait, so oks becomes 1 and ngs stays 0. With 6.0 the
    // wait has run out and ngs is already 1 when the reward arrives, so oks stays 0. Both views
    // run in one game, so the second also needs the advert that was loaded after the first.
    for (const Case c : {Case{3.0f, 1, 0}, Case{6.0f, 0, 1}}) {
        oks = ngs = 0;
        Show();
        ASSERT_TRUE(Ads::CloseShowing());
        game.RunFrames(Frames(c.after));
        Ads::GrantLateReward();
        game.RunFrames(2);
        EXPECT_EQ(oks, c.oks) << c.after;
        EXPECT_EQ(ngs, c.ngs) << c.after;
        EXPECT_FALSE(WorldData::IsBackground()) << c.after;
        EXPECT_FALSE(AdManager::Instance()->IsPauseAds());
    }
    // The late reward did not pay for the next advert, skipped here.
    oks = ngs = 0;
    Show();
    ASSERT_TRUE(Ads::SkipShowing());
    // This passes the 5 s limit, so the skipped view must have failed by now. A reward left over
    // from the 6 s case would show up here as an oks of 1.
    game.RunFrames(Frames(5.5f));
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(ngs, 1);
}

TEST_F(AdManagerTest, ARewardBeforeTheCloseWaitsForTheClose)
{
    Show();
    ASSERT_TRUE(Ads::GrantReward());
    // Ten seconds is twice the wait for a late reward. Nothing may be reported yet, because that
    // wait counts from the close and the advert is still open.
    game.RunFrames(Frames(10.0f));
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(WorldData::IsBackground());
    ASSERT_TRUE(Ads::CloseShowing());
    // One frame is enough here: the reward is already known at the close, so there is nothing to
    // wait for.
    game.RunFrames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(ngs, 0);
    EXPECT_FALSE(WorldData::IsBackground());
    // This goes past the 5 s limit after the close. A wait still running by mistake would add a
    // failure, and the sum would be 2.
    game.RunFrames(Frames(6.0f));
    EXPECT_EQ(oks + ngs, 1) << "each callback runs once";
    EXPECT_EQ(Ads::LoadCount(), 2) << "the next advert was loaded";
}

TEST_F(AdManagerTest, AFailureToShowEndsAsAnUnrewardedView)
{
    Show();
    ASSERT_TRUE(Ads::FailShowing("no screen"));
    // The failure is reported after a single frame, so a view that never appeared does not go
    // through the 5 s wait for a late reward.
    game.RunFrames(1);
    EXPECT_EQ(ngs, 1);
    EXPECT_FALSE(WorldData::IsBackground());
}

TEST_F(AdManagerTest, TwelveLoadsInARowAreNeverStartedAndARewardStartsTheCountAgain)
{
    Ads::SetLoadError("no fill");
    // The booted manager has loaded already, so the test compares differences from this base and
    // not totals.
    const int base = Ads::LoadCount();
    AdManager* manager = Replace();
    // Stops as soon as the fifth failing load has started, so that the sixth can be let through.
    // The 20 frames are only the upper bound of the wait.
    game.RunUntil([&] { return Ads::LoadCount() - base == 5; }, 20);
    ASSERT_EQ(Ads::LoadCount() - base, 5);
    Ads::SetLoadError("");
    game.RunFrames(1);
    ASSERT_EQ(Ads::LoadCount() - base, 6);
    Show();
    ASSERT_TRUE(Ads::Showing());
    Ads::SetLoadError("no fill");
    // Taken before the view ends, so the load that follows the reward is counted too.
    const int beforeReward = Ads::LoadCount();
    ASSERT_TRUE(Ads::FinishShowing());
    // Far more frames than the loads need, so a missing limit would show as a number above 11. If
    // the six loads before the reward still counted, fewer than 11 could follow. The counter
    // itself ends at 12, one more than the loads started.
    game.RunFrames(40);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(Ads::LoadCount() - beforeReward, 11) << "the reward started the count again";
    EXPECT_EQ(manager->RetryErrorCount(), 12);

    // Without a loaded advert a show is ignored, and no callback ever runs.
    oks = 0;
    Show();
    // Longer than the 5 s after which an unrewarded view fails, so a wait started by the ignored
    // show would have raised ngs.
    game.RunFrames(Frames(8.0f));
    EXPECT_FALSE(Ads::Showing());
    EXPECT_EQ(oks + ngs, 0);
    EXPECT_FALSE(WorldData::IsBackground());
}

TEST_F(AdManagerTest, ShowWithNothingLoadedNeverCallsBack)
{
    Ads::SetLoadError("no fill");
    const int base = Ads::LoadCount();
    Replace();
    game.RunFrames(30);
    // No reward comes between here, so this is the plain limit: 11 loads start and the twelfth
    // does not, although 30 frames have passed.
    EXPECT_EQ(Ads::LoadCount() - base, 11);
    Show();
    // A purchase with no row takes the same path: with nothing loaded it shows no advert and runs
    // no callback.
    AdManager::BuyItem(nullptr);
    game.RunFrames(Frames(8.0f));
    EXPECT_EQ(oks + ngs, 0);
    EXPECT_FALSE(Ads::Showing());
}

// While consent is required the form shows, and again after a dismissal without consent.
TEST_F(AdManagerTest, TheConsentFormShowsWhileConsentIsRequired)
{
    // The consent state is set before Replace, so that the new manager meets it when it starts.
    engine::AdConsent::SetStatus(engine::AdConsent::Status::Required);
    engine::AdConsent::SetFormAvailable(true);
    Replace();
    EXPECT_FALSE(engine::AdConsent::LastUnderAgeTag());
    ASSERT_TRUE(engine::AdConsent::IsFormShowing());
    ASSERT_TRUE(engine::AdConsent::DismissForm(false));
    game.RunFrames(1);
    EXPECT_TRUE(engine::AdConsent::IsFormShowing()) << "still required: shown again";
    ASSERT_TRUE(engine::AdConsent::DismissForm(true));
    game.RunFrames(1);
    EXPECT_FALSE(engine::AdConsent::IsFormShowing());
}

// ---- A view paying for a shop row, with the development server ----

constexpr uint32_t AdShopId = 9003; // an advert-paid item row of the server's shop table
// The item that the row grants. SetUp adds its master row, and AddRow names it as the article.
constexpr uint32_t AdItem = 4603;

// Joins the device side with the development server. The shop row exists on both: the server
// checks the id it receives against its own table, while the device takes the item and the amount
// from the row that AddRow puts into Master. The two must agree on the id, or the server answers
// with an error.
class AdServerTest : public testing::UserServerFixture {
protected:
    void SetUp() override
    {
        // Has to come before the base's SetUp, because the login made there brings the day's count
        // to the device. Set later, the first check for 3 would read another number.
        fixture.Server().WithState([](devserver::DevServerState& state) {
            state.adsPerDay = 3;
            return 0;
        });
        UserServerFixture::SetUp();
        // The grant needs a player with a bag; AdShowRequest adds nothing when there is no player
        // data.
        testing::MakeSmallKingdom(20240616);
        ASSERT_TRUE(WorldData::PlayerData());
        ASSERT_TRUE(AdManager::Instance());
        AddItemRow(AdItem, {{"name", "Amber"}});
    }
    // The values are given as strings, numbers too. Only the amount and the currency vary, so a
    // test picks the wording of the alert through num: 1 gives the short message, more than 1 the
    // one with the amount.
    void AddRow(int32_t num, std::string currency = "Ad")
    {
        auto row = MasterShop::FromJson({{"id", std::to_string(AdShopId)}, {"article_type", "Item"},
                                         {"article_id", std::to_string(AdItem)}, {"num", std::to_string(num)},
                                         {"shop_no", "125"}, {"price", "1"}, {"currency", std::move(currency)}});
        ASSERT_TRUE(row);
        Master::AddShopRecord(*row);
    }
    static std::string Text(SystemText id) { return SystemTextExt::GetText(id).value_or(""); }
};

TEST_F(AdServerTest, ARewardedViewForARowLowersTheCountAndGrantsTheItem)
{
    ASSERT_EQ(AdManager::LeftCount(), 3) << "the login's answer brought the count";
    AddRow(1);
    const MasterShop* shop = Master::FindMasterShop(AdShopId);
    ASSERT_TRUE(shop);
    HumanData& player = *WorldData::PlayerData();
    // The bag is compared with what it held before, so the test does not depend on what the small
    // kingdom starts with.
    const int32_t held = player.CountItem(AdItem);

    AdManager::BuyItem(shop);
    ASSERT_TRUE(engine::RewardedAds::FinishShowing());
    // In this frame the manager handles the reward: the stored count goes from 3 to 2 and the
    // request starts, with no answer yet.
    fixture.Game().RunFrames(1);
    EXPECT_EQ(AdManager::StoredLeftCount(), 2) << "lowered at once";
    EXPECT_TRUE(AdManager::IsCommunication());
    // LeftCount reports 0 while a request runs, although 2 are stored, so a caller that asks it
    // sees no advert to spend until the answer is in.
    EXPECT_EQ(AdManager::LeftCount(), 0) << "while ad.php runs";
    ASSERT_TRUE(fixture.RunUntil([] { return !AdManager::IsCommunication(); }));
    EXPECT_EQ(AdManager::LeftCount(), 2) << "the answer's count";
    EXPECT_EQ(player.CountItem(AdItem), held + 1);

    const auto calls = Calls("ad.php");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params.value("ad_shop", ""), "9003");
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->MessageText(), shop->Name().value_or("") + Text(SystemText::LoginBonusItemGet));
    const auto& played = fixture.Game().System()->AudioManager()->PlayedSE();
    // Searches the whole list, because other sounds may have been played before this one.
    EXPECT_NE(std::find(played.begin(), played.end(), "se_buy"), played.end());
}

TEST_F(AdServerTest, FivePiecesShowTheAmountAfterTheFullWidthCross)
{
    AddRow(5);
    const MasterShop* shop = Master::FindMasterShop(AdShopId);
    // Sent directly, without an advert, so this checks only what the answer does on the device.
    auto request = HttpRequest::Make<AdShowRequest>(shop);
    ASSERT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
    ASSERT_FALSE(request->IsError());
    AlertPanel* alert = testing::UiHelper::TopAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->MessageText(), shop->Name().value_or("") + "Ｘ" +
                                        StringExt::FormatText(Text(SystemText::AmountFormat), {"5"}) +
                                        Text(SystemText::LoginBonusItemGet));
}

// The server counts the day's adverts; none left, or a row not paid by advert, is an error.
TEST_F(AdServerTest, TheServerRefusesWhenNoneAreLeftOrTheRowIsNotPaidByAdvert)
{
    AddRow(1);
    const MasterShop* shop = Master::FindMasterShop(AdShopId);
    HumanData& player = *WorldData::PlayerData();
    // The day starts with 3, and each accepted request lowers it by one: the answers bring 2, 1
    // and 0. The request after the loop is the fourth and must be refused.
    for (int left = 2; left >= 0; --left) {
        auto request = HttpRequest::Make<AdShowRequest>(shop);
        ASSERT_TRUE(fixture.RunUntil([&] { return request->IsFinished(); }));
        EXPECT_FALSE(request->IsError());
        EXPECT_EQ(AdManager::LeftCount(), left);
    }
    // Read after the three grants, so a difference could come only from the refused request.
    const int32_t held = player.CountItem(AdItem);
    auto refused = HttpRequest::Make<AdShowRequest>(shop);
    ASSERT_TRUE(fixture.RunUntil([&] { return refused->IsFinished(); }));
    EXPECT_TRUE(refused->IsError());
    EXPECT_EQ(refused->ResultCode(), std::optional<std::string>(devserver::AdCode::NoneLeft));
    EXPECT_EQ(player.CountItem(AdItem), held);

    // The count is already 0 here, yet the answer is NotAdRow and not NoneLeft: the server looks
    // at the row before it looks at the count.
    auto noRow = HttpRequest::Make<AdShowRequest>(nullptr);
    ASSERT_TRUE(fixture.RunUntil([&] { return noRow->IsFinished(); }));
    EXPECT_EQ(noRow->ResultCode(), std::optional<std::string>(devserver::AdCode::NotAdRow));
    EXPECT_FALSE(Calls("ad.php").back().params.contains("ad_shop")) << "no key for a missing row";
}

} // namespace
} // namespace kingdom::ad_manager_test
