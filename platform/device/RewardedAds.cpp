// The advertising service's state: initialisation, loads and the advert on screen.
#include "platform/device/RewardedAds.h"

namespace engine {

namespace {
// Simulates an advertising service around one shared state. Initialize has to complete before Load
// hands out an advert; Show then puts it in the single on-screen slot, and the calls that grant,
// close or fail act on that slot and run the advert's handlers synchronously. The slot is emptied
// before a closed or failed handler runs, so such a handler may show another advert straight away.
struct AdsState {
    bool initialized = false;
    bool holdInitialization = false;
    std::vector<std::function<void()>> pendingInitialization;
    std::string loadError;
    int loadCount = 0;
    std::shared_ptr<RewardedAds::Ad> showing;
    // Survives the close, so GrantLateReward can still reach the reward handler; the next
    // successful Show or Reset replaces it.
    std::shared_ptr<RewardedAds::Ad> lastShown;
};

AdsState& adsState()
{
    static AdsState state;
    return state;
}
} // namespace

void RewardedAds::Ad::Show(std::function<void(const Reward&)> rewardHandler)
{
    if (!CanShowAd() || adsState().showing) {
        if (onFailed) {
            // The order of the tests picks the text: an advert shown twice hears "another ad is
            // showing" while the screen is taken, even by itself, and "already shown" once it is
            // free.
            onFailed(destroyed ? "the ad was destroyed" : adsState().showing ? "another ad is showing" : "the ad was already shown");
        }
        return;
    }
    shown = true;
    onReward = std::move(rewardHandler);
    // The service holds the advert while it shows; the caller may drop its own handle.
    adsState().showing = shared_from_this();
    adsState().lastShown = adsState().showing;
}

void RewardedAds::Ad::Destroy()
{
    destroyed = true;
    if (adsState().showing.get() == this) {
        adsState().showing.reset();
    }
}

void RewardedAds::Initialize(std::function<void()> onComplete)
{
    AdsState& s = adsState();
    // The hold is tested first, so the callback is queued even when the service is already
    // initialised.
    if (s.holdInitialization) {
        s.pendingInitialization.push_back(std::move(onComplete));
        return;
    }
    s.initialized = true;
    if (onComplete) {
        onComplete();
    }
}

bool RewardedAds::IsInitialized() { return adsState().initialized; }

void RewardedAds::Load(std::string unitId, std::vector<std::string> keywords, LoadCallback onLoaded)
{
    AdsState& s = adsState();
    // Counted before the checks, so failed loads are included.
    ++s.loadCount;
    if (!s.loadError.empty() || !s.initialized) {
        const std::string error = s.initialized ? s.loadError : "the service is not initialised";
        if (onLoaded) {
            onLoaded(nullptr, error);
        }
        return;
    }
    // Ad's constructor is private and open to this class as a friend; make_shared could not call
    // it.
    auto ad = std::shared_ptr<Ad>(new Ad());
    ad->unitId = std::move(unitId);
    ad->keywords = std::move(keywords);
    if (onLoaded) {
        onLoaded(ad, {});
    }
}

void RewardedAds::SetHoldInitialization(bool hold) { adsState().holdInitialization = hold; }

bool RewardedAds::CompleteInitialization()
{
    AdsState& s = adsState();
    // The hold ends even when nothing was queued, but then the service is not marked initialised
    // by this call.
    s.holdInitialization = false;
    if (s.pendingInitialization.empty()) {
        return false;
    }
    s.initialized = true;
    // The queue is moved out first, so a callback that calls Initialize or Reset can't disturb the
    // loop.
    auto callbacks = std::move(s.pendingInitialization);
    s.pendingInitialization.clear();
    for (auto& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
    return true;
}

void RewardedAds::SetLoadError(std::string error) { adsState().loadError = std::move(error); }

int RewardedAds::LoadCount() { return adsState().loadCount; }

std::shared_ptr<RewardedAds::Ad> RewardedAds::Showing() { return adsState().showing; }

bool RewardedAds::GrantReward()
{
    // This local handle keeps the advert alive if its handler destroys it or resets the service.
    auto ad = adsState().showing;
    if (!ad) {
        return false;
    }
    if (ad->onReward) {
        ad->onReward(Reward{});
    }
    return true;
}

bool RewardedAds::GrantLateReward()
{
    auto ad = adsState().lastShown;
    if (!ad) {
        return false;
    }
    if (ad->onReward) {
        ad->onReward(Reward{});
    }
    return true;
}

bool RewardedAds::CloseShowing()
{
    auto ad = adsState().showing;
    if (!ad) {
        return false;
    }
    adsState().showing.reset();
    if (ad->onClosed) {
        ad->onClosed();
    }
    return true;
}

// If the reward handler destroys the advert, nothing is left to close and the result is false.
bool RewardedAds::FinishShowing() { return GrantReward() && CloseShowing(); }

bool RewardedAds::SkipShowing() { return CloseShowing(); }

bool RewardedAds::FailShowing(const std::string& error)
{
    auto ad = adsState().showing;
    if (!ad) {
        return false;
    }
    adsState().showing.reset();
    if (ad->onFailed) {
        ad->onFailed(error.empty() ? std::string("failure") : error);
    }
    return true;
}

// Queued callbacks and both advert handles are dropped without running a handler.
void RewardedAds::Reset() { adsState() = AdsState{}; }

} // namespace engine
