// The advertising stand-in: held initialisation, loads that succeed or fail, and a shown advert
// that the test finishes, skips, fails or rewards and closes apart.
#include "platform/device/RewardedAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::rewarded_ads_test {
namespace {

// Records what the service reported, as a listener that only stores flags would.
struct Listener {
    std::vector<std::string> events;
    // Load keeps no handle of its own, so without this one the advert would be gone once the
    // callback returns.
    std::shared_ptr<RewardedAds::Ad> ad;

    // The callback runs inside RewardedAds::Load, so events and ad are settled on return. The
    // lambdas capture this, so the listener must outlive any call that can still reach its
    // handlers.
    void Load()
    {
        RewardedAds::Load("unit-1", {"game"}, [this](std::shared_ptr<RewardedAds::Ad> loaded, const std::string& error) {
            if (!loaded) {
                events.push_back("load failed: " + error);
                return;
            }
            events.push_back("loaded");
            ad = loaded;
            // Both handlers are attached before Show, because Show reports a refusal through the
            // failed one.
            ad->SetOnFullScreenClosed([this] { events.push_back("closed"); });
            ad->SetOnFullScreenFailed([this](const std::string& e) { events.push_back("failed: " + e); });
        });
    }
    // Needs a successful Load first, since ad is null until then.
    void Show()
    {
        ad->Show([this](const RewardedAds::Reward&) { events.push_back("reward"); });
    }
};

class RewardedAdsTest : public ::testing::Test {
protected:
    // The static state holds the last shown advert, whose handlers point into listeners that end
    // with the test body, so it is cleared on both sides of each test.
    void SetUp() override { RewardedAds::Reset(); }
    void TearDown() override { RewardedAds::Reset(); }
};

TEST_F(RewardedAdsTest, InitialisationCanBeHeldBack)
{
    int completed = 0;
    RewardedAds::SetHoldInitialization(true);
    RewardedAds::Initialize([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(RewardedAds::IsInitialized());
    Listener early;
    // A load doesn't wait for the held initialisation; it fails at once.
    early.Load();
    EXPECT_EQ(early.events, (std::vector<std::string>{"load failed: the service is not initialised"}));

    // Runs the queued callback and also lifts the hold, which is why the later Initialize answers
    // within its own call.
    EXPECT_TRUE(RewardedAds::CompleteInitialization());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(RewardedAds::IsInitialized());
    EXPECT_FALSE(RewardedAds::CompleteInitialization()) << "nothing is held any more";

    RewardedAds::Initialize([&] { ++completed; });
    EXPECT_EQ(completed, 2) << "an unheld initialisation answers at once";
}

TEST_F(RewardedAdsTest, ShownAdvertsEndAsTheTestDecides)
{
    // An empty callback is accepted; the tests below need only the initialised flag.
    RewardedAds::Initialize({});
    struct Case {
        const char* name;
        // A plain function pointer fits the static methods and also the lambda below, which
        // captures nothing and so converts.
        bool (*end)();
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"finished", &RewardedAds::FinishShowing, {"loaded", "reward", "closed"}},
        {"skipped", &RewardedAds::SkipShowing, {"loaded", "closed"}},
        {"failed", [] { return RewardedAds::FailShowing("internal error"); }, {"loaded", "failed: internal error"}},
    };
    for (const Case& c : cases) {
        // Each case loads its own advert, because one can be shown only once.
        Listener listener;
        listener.Load();
        ASSERT_TRUE(listener.ad) << c.name;
        EXPECT_EQ(listener.ad->UnitId(), "unit-1");
        EXPECT_EQ(listener.ad->Keywords(), (std::vector<std::string>{"game"}));
        EXPECT_TRUE(listener.ad->CanShowAd());
        listener.Show();
        EXPECT_EQ(RewardedAds::Showing(), listener.ad) << c.name;
        EXPECT_FALSE(listener.ad->CanShowAd());
        EXPECT_TRUE(c.end()) << c.name;
        EXPECT_EQ(listener.events, c.events) << c.name;
        EXPECT_EQ(RewardedAds::Showing(), nullptr) << c.name;
        // The first call emptied the screen. In the finished case GrantReward already returns
        // false, so CloseShowing isn't reached.
        EXPECT_FALSE(c.end()) << c.name << ": nothing is showing any more";
    }
    EXPECT_EQ(RewardedAds::LoadCount(), 3);
}

TEST_F(RewardedAdsTest, RewardAndCloseCanComeApartAndAShownAdvertIsSpent)
{
    RewardedAds::Initialize({});
    Listener listener;
    listener.Load();
    listener.Show();
    EXPECT_TRUE(RewardedAds::GrantReward());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded", "reward"}));
    EXPECT_NE(RewardedAds::Showing(), nullptr) << "still on screen until closed";
    EXPECT_TRUE(RewardedAds::CloseShowing());
    EXPECT_EQ(listener.events, (std::vector<std::string>{"loaded", "reward", "closed"}));
    EXPECT_FALSE(RewardedAds::GrantReward()) << "nothing on screen";
    // GrantReward needs an advert on screen, while this call uses the last shown one. The service
    // doesn't record that the reward was granted before, so the handler runs a second time.
    EXPECT_TRUE(RewardedAds::GrantLateReward()) << "the closed advert's reward may still come";
    EXPECT_EQ(listener.events.back(), "reward");

    // The screen is free by now, so the message names the spent advert and not another one
    // showing.
    listener.Show(); // the same advert again
    EXPECT_EQ(listener.events.back(), "failed: the ad was already shown");
    EXPECT_EQ(RewardedAds::Showing(), nullptr);

    // Destroying a showing advert takes it off the screen without callbacks.
    Listener other;
    other.Load();
    other.Show();
    other.ad->Destroy();
    EXPECT_EQ(RewardedAds::Showing(), nullptr);
    EXPECT_EQ(other.events, (std::vector<std::string>{"loaded"}));

    // The service is still initialised, so the load error's own text reaches the listener.
    RewardedAds::SetLoadError("No fill");
    Listener unlucky;
    unlucky.Load();
    EXPECT_EQ(unlucky.events, (std::vector<std::string>{"load failed: No fill"}));
    // The failed load counts too: listener, other and unlucky make three.
    EXPECT_EQ(RewardedAds::LoadCount(), 3);
}

} // namespace
} // namespace engine::rewarded_ads_test
