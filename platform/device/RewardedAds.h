// The desktop stand-in of the rewarded-video advertising service: initialise, load, show, and the test's hand on each.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// On the phone the service calls back on threads of its own at times of its choosing; here every
// callback runs inside the call that causes it: Initialize and Load answer at once (unless a test
// holds the initialisation back), and a shown advert ends only when the test finishes, skips or
// fails it. Listeners must therefore only store what happened, as they must on the phone.
class RewardedAds {
public:
    struct Reward {
        std::string type = "coins";
        double amount = 1;
    };

    class Ad : public std::enable_shared_from_this<Ad> {
    public:
        // Loaded, not shown yet and not destroyed.
        bool CanShowAd() const { return !shown && !destroyed; }
        // Shows the advert full screen; onReward runs when the service grants the reward. An advert
        // that cannot be shown reports through the failed handler instead.
        void Show(std::function<void(const Reward&)> onReward);
        void SetOnFullScreenClosed(std::function<void()> handler) { onClosed = std::move(handler); }
        void SetOnFullScreenFailed(std::function<void(const std::string&)> handler) { onFailed = std::move(handler); }
        // Releases it; a showing advert leaves the screen without callbacks.
        void Destroy();

        const std::string& UnitId() const { return unitId; }
        const std::vector<std::string>& Keywords() const { return keywords; }

    private:
        friend class RewardedAds;
        Ad() = default;

        std::string unitId;
        std::vector<std::string> keywords;
        bool shown = false;
        bool destroyed = false;
        std::function<void(const Reward&)> onReward;
        std::function<void()> onClosed;
        std::function<void(const std::string&)> onFailed;
    };

    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();
    // Loads a rewarded advert for the unit; the callback gets the advert, or null and an error text.
    static void Load(std::string unitId, std::vector<std::string> keywords, LoadCallback onLoaded);

    // The test's hand on the service.
    // Keeps Initialize from completing until CompleteInitialization().
    static void SetHoldInitialization(bool hold);
    static bool CompleteInitialization();
    // While not empty, every load fails with this text.
    static void SetLoadError(std::string error);
    static int LoadCount();
    // The advert on screen, or null.
    static std::shared_ptr<Ad> Showing();
    // The service grants the showing advert's reward; the advert stays on screen.
    static bool GrantReward();
    // The service reports the reward of the last shown advert after it closed, as it may on the
    // phone; false when no advert was shown.
    static bool GrantLateReward();
    // The player closes the showing advert.
    static bool CloseShowing();
    // Watched to the end: the reward, then the close.
    static bool FinishShowing();
    // Closed before the reward.
    static bool SkipShowing();
    // The full-screen content failed to show.
    static bool FailShowing(const std::string& error);

    static void Reset();
};

} // namespace engine
